// The text form of a member's cross-section description, read, written
// back, and its section values at both ends; a failed read must leave the
// record as it was.
#include "sections/request/section_desc.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    Section_Desc_Record record;
    Section_Desc_Init(&record);
    Section_Desc_Set_Profile(&record, 2, 1, "HEA200");
    const auto written = [&](FILE* f) { Section_Desc_Write(f, &record); };
    const std::string before = fuzz::Written(written);
    if (Section_Desc_Read(in.f, &record) == SECTION_DESC_READ_FAILED) {
        fuzz::Unchanged_Or_Trap(before, fuzz::Written(written));
    } else {
        Section_Desc_Write(fuzz::Sink(), &record);
        for (double x : {0.0, 1.0}) Section_Desc_Values(&record, x, nullptr, 0);
    }
    Section_Desc_Release(&record);
    return 0;
}
