// The VERSION file of a program module, <EXEC>\<module>\VERSION, read for
// the head of the print list.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "annex/design_code.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    fuzz::Put_File(place.exec / "X7-EC3KX" / "VERSION", data, size);
    if (char* text = Read_Version_File("X7-EC3KX")) {
        const size_t n = std::strlen(text);
        if (n > 0) text[n - 1] = ' ';  // the caller may change characters
        std::fprintf(fuzz::Sink(), "%s\n", text);
    }
    return 0;
}
