// SILOX.EIN beside the position's files: a section block read into the
// thin-walled model as the section request reads it (with the "zuviele"
// notes printed), then the section values of the first two sections.
#include "sections/imported/silox_ein.h"

#include <cstddef>
#include <cstdint>

#include "foundation/textfields.h"
#include "foundation/wrxbase.h"
#include "fuzz_input.h"
#include "section_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Private_Place();
    Set_Base_Dir("P001");
    fuzz::Put_File(Make_Base_Path_Static("SILOX.EIN"), data, size);
    if (FILE* file = Open_SILOX_EIN("r")) {
        int part_numbers[SILOX_MAX_ITEMS];
        double plates[9 * SILOX_MAX_ITEMS];
        int flags = 0;
        if (Find_Line_Key(file, "#Q000001", 1))
            Read_SILOX_EIN_Section(file, fuzz::Sink(), part_numbers, plates, &flags);
        std::fclose(file);
    }
    fuzz::Imported_Section_Values(1);
    fuzz::Imported_Section_Values(2);
    return 0;
}
