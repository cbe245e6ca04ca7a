// The user settings file <DRAM>\wrxuser.ini: the settings the program asks
// for, each into a field of the size its caller gives.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "platform/wrx_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    fuzz::Put_File(place.dram / "wrxuser.ini", data, size);
    char small[21], large[261];
    for (const char* name : {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                             "UseSheetJumpShortKey"})
        if (WRXGetUserString(name, small, sizeof small) == 0)
            std::fprintf(fuzz::Sink(), "%s", small);
    if (WRXGetUserString("a", large, sizeof large) == 0) std::fprintf(fuzz::Sink(), "%s", large);
    if (WRXGetUserString("UseSheetOkShortKey", small, 1) == 0)
        std::fprintf(fuzz::Sink(), "%s", small);
    return 0;
}
