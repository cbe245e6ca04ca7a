// The print options' section of the position file, read and written back.
#include "printlist/print_options.h"

#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    Print_Options options;
    Print_Options_Defaults(&options);
    if (Print_Options_Read(in.f, &options) == 0) Print_Options_Write(fuzz::Sink(), &options);
    Print_Options_Defaults(&options);  // frees the preface
    return 0;
}
