// The exchange file XPRT.TMP as the cross-section program gives it back:
// read as a new section of the list, its blocks and values queried and
// printed, SILOX.EIN written from it and its section values computed, the
// conversion file written.
#include <cstddef>
#include <cstdint>

#include "foundation/wrxbase.h"
#include "fuzz_input.h"
#include "section_values.h"
#include "sections/imported/imported_print.h"
#include "sections/imported/qimport.h"
#include "sections/imported/qimport_geometry.h"
#include "sections/imported/silox_ein.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Private_Place();
    Set_Base_Dir("P001");
    fuzz::Put_File(QImport_Exchange_Path(), data, size);
    Imported_Section* s = QImport_New_Section();
    QImport_Read_Exchange(s);
    Section_Ref_Add(s, 1);
    int count = 0;
    char line[80];
    for (const char* block : {"NODES", "LINES", "NEWLINES", "FEMVALUES", "POLYS", "VALUES"})
        if (QImport_Find_Block(s, block, &count))
            for (int i = 0; i < 4 && QImport_Next_Line_Copy(line, sizeof line); ++i) {
            }
    double value = 0;
    for (const char* key : {".A__", ".I11", ".IT_"}) QImport_Read_Values(s, key, &value);
    QImport_Load_Lines(s);
    QImport_Load_Polygons(s);
    QImport_Print_Section(fuzz::Sink(), s, 1);
    Write_SILOX_EIN();
    fuzz::Imported_Section_Values(1);
    QImport_Write_Conversion_File(-1);
    QImport_Geometry_Forget(s);
    Section_Ref_Add(s, -1);
    while (QImport_Section_Count() > 0) QImport_Free_Section(QImport_Section_By_Number(1));
    return 0;
}
