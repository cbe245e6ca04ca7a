// The text-field primitives every reader is built on, one after the other
// on the same input until it ends.
#include <cstddef>
#include <cstdint>

#include "foundation/text_services.h"
#include "foundation/textfields.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    char quoted[100], small[8], guillemets[Guillemet_Text_Size], line[64];
    for (int round = 0; round < 64 && !std::feof(in.f); ++round) {
        Read_Quoted_String(in.f, quoted);
        Read_Delimited_String(in.f, small, sizeof small, '(', ')');
        Read_Guillemet_String(in.f, guillemets);
        Read_Line(in.f, line, sizeof line);
    }
    return 0;
}
