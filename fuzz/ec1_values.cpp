// The value blocks of the wind and snow tables: the input as the built-in
// value file <DATA>\NAD\WUSL-Tabs.val, loaded for the standard and the
// German annex into the tables of a sound definition file, then written to
// the user's value file and loaded back from it.
#include <cstddef>
#include <cstdint>

#include "annex/ec1.h"
#include "ec1_tables.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    static const bool definitions =
        (fuzz::Put_File(place.data / "NAD" / "WUSL-Tabs.def", fuzz::kEC1_Definitions), true);
    (void)definitions;
    fuzz::Put_File(place.data / "NAD" / "WUSL-Tabs.val", data, size);
    EC1_Params params{};
    if (EC1_Read_Table_Definitions(&params) == 0) return 0;
    EC1_Params before = params;
    EC1_Defaults(&params);
    if (!EC1_Load(0, "Deutschland", &params)) return 0;
    EC1_Write_Body(fuzz::Sink(), &params);
    EC1_Write_User_File(0, "Deutschland", &params);
    EC1_Params user = before;
    EC1_Load(1, "Deutschland", &user);
    (void)EC1_Compare(&user, &params);
    EC1_Copy(&before, &params);
    return 0;
}
