// The wind and snow table definitions <DATA>\NAD\WUSL-Tabs.def: read, the
// built-in values loaded into the tables defined, written back, compared
// and copied.
#include <cstddef>
#include <cstdint>

#include "annex/ec1.h"
#include "ec1_tables.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    static const bool values =
        (fuzz::Put_File(place.data / "NAD" / "WUSL-Tabs.val", fuzz::kEC1_Values), true);
    (void)values;
    fuzz::Put_File(place.data / "NAD" / "WUSL-Tabs.def", data, size);
    EC1_Params params{}, copy{};
    if (EC1_Read_Table_Definitions(&params) == 0) return 0;
    copy = params;
    EC1_Defaults(&params);
    EC1_Load(0, "Deutschland", &params);
    EC1_Set_Variant(&params, 1);
    EC1_Write_Body(fuzz::Sink(), &params);
    EC1_Copy(&copy, &params);
    (void)EC1_Compare(&copy, &params);
    return 0;
}
