// The older annex list <DRAM>\NADs-EC2.DEF: read as the list of the older
// projects, and converted once into user annex files, which are then listed
// and loaded.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "annex/nad.h"
#include "annex/nad_legacy.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    fuzz::Put_File(place.dram / "NADs-EC2.DEF", data, size);
    std::error_code ignored;
    std::filesystem::remove_all(place.dram / "NADS", ignored);

    NAD_Legacy_Forget_State();
    Load_Legacy_NAD_List();
    (void)NAD_Legacy_Name();
    (void)Legacy_NAD_Count();

    NAD_Forget_State();
    Safeguard_Proper_Version();
    Scan_NAD_List();
    for (const NAD_Entry& entry : NAD_List()) {
        if (entry.file_number < 1) continue;
        static NAD_Record record;
        NAD_Record_Defaults(&record);
        if (NAD_Load(entry.file_number, nullptr, &record)) NAD_Write_File(fuzz::Sink(), &record);
        break;  // one converted file shows what the conversion wrote
    }
    return 0;
}
