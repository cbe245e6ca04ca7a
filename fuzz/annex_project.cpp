// The annex keys of a project file: the key block "ACTIV_NADNAME" of a
// joint's file and the older key "ACTIV_NAD_EC2" with its parameter block;
// the annex named is made current and the key written back.
#include <cstddef>
#include <cstdint>

#include "annex/nad.h"
#include "annex/nad_legacy.h"
#include "annex/nad_project.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Private_Place();
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    NAD_Forget_State();
    NAD_Legacy_Forget_State();
    NAD_Read_Project(in.f);
    NAD_Write_Project(fuzz::Sink());
    std::rewind(in.f);
    if (NAD_Read_Legacy_Project(in.f)) NAD_Set(NAD_Legacy_Name());
    NAD_Write_Project(fuzz::Sink());
    return 0;
}
