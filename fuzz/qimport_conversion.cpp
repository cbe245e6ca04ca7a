// The conversion file (.KWT) beside the position's files: the list of
// imported sections restored from it as a position opens, SILOX.EIN written
// anew, the sections printed and their section values computed, the list
// saved again.
#include <cstddef>
#include <cstdint>

#include "foundation/wrxbase.h"
#include "fuzz_input.h"
#include "section_values.h"
#include "sections/imported/imported_print.h"
#include "sections/imported/qimport.h"
#include "sections/request/section_desc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Private_Place();
    Set_Base_Dir("P001");
    fuzz::Put_File(QImport_Conversion_Path(-1), data, size);
    Section_Desc_Load_Imports();
    const int count = QImport_Section_Count();
    for (int n = 1; n <= count && n <= 3; ++n) {
        Imported_Section* s = QImport_Section_By_Number(n);
        Section_Ref_Add(s, 1);
        QImport_Print_Section(fuzz::Sink(), s, 1);
        fuzz::Imported_Section_Values(n);
    }
    Section_Desc_Save_Imports();  // drops the sections nobody holds
    while (QImport_Section_Count() > 0) QImport_Free_Section(QImport_Section_By_Number(1));
    return 0;
}
