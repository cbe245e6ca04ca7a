// The position title file beside the position's files (P001_01.TXT): read
// as the program starts, then written into the head of the print list.
#include <cstddef>
#include <cstdint>

#include "app/position.h"
#include "app/shell_services.h"
#include "foundation/wrxbase.h"
#include "fuzz_input.h"
#include "printlist/print_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Private_Place();
    static const bool identity = [] {
        char message[160];
        Position_Set_Identity("P001", 1, 1, 1, message, sizeof message);
        Set_Base_Dir(Component_Id);
        Shell_Register_Services();
        return true;
    }();
    (void)identity;
    fuzz::Put_File(Position_Title_File_Name(), data, size);
    if (Position_Read_Title() != 0) return 0;
    if (FILE* list = Write_Print_List_Header(Position_Number, Position_Title, 0, 0.0, 0))
        Close_Print_List(list);
    return 0;
}
