// A national-annex file, read into a record and written back.
#include <cstddef>
#include <cstdint>

#include "annex/nad.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    static NAD_Record record;
    NAD_Record_Defaults(&record);
    if (NAD_Read_File(in.f, &record)) NAD_Write_File(fuzz::Sink(), &record);
    return 0;
}
