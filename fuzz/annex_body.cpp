// One EN-part body of a user annex file: the input follows the header and
// the part's key in <DRAM>\NADS\1.NAD, the annex is loaded as the program
// loads it, written back and its parameters printed.  JD_FUZZ_EC picks the
// part (0, 2, 3, 5, 6 or 9).
#include <cstddef>
#include <cstdint>
#include <string>

#include "annex/ec2_print.h"
#include "annex/ec3_print.h"
#include "annex/nad.h"
#include "annex/nad_print.h"
#include "fuzz_input.h"

#define JD_STRINGIFY(x) #x
#define JD_KEY(n) "#EC" JD_STRINGIFY(n)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    std::string file =
        "NAD/Version 1\n\n 19 \xAE"
        "Fuzz\xAF 0\n\n\n" JD_KEY(JD_FUZZ_EC) "\n";
    file.append(reinterpret_cast<const char*>(data), size);
    fuzz::Put_File(place.dram / "NADS" / "1.NAD", file);
    static NAD_Record record;
    NAD_Record_Defaults(&record);
    if (!NAD_Load(1, nullptr, &record)) return 0;
    FILE* out = fuzz::Sink();
    NAD_Write_File(out, &record);
    // The print lists show the parameters of the active annex.
    *NAD_Get_EC0() = record.ec0;
    *NAD_Get_EC2() = record.ec2;
    *NAD_Get_EC3() = record.ec3;
    *NAD_Get_EC5() = record.ec5;
    *NAD_Get_EC6() = record.ec6;
    *NAD_Get_EC9() = record.ec9;
#if JD_FUZZ_EC == 0
    NAD_Print_EC0(out);
#elif JD_FUZZ_EC == 2
    EC2_Print_All(out);
#elif JD_FUZZ_EC == 3
    EC3_Print(out);
    EC3_1_Print(out);
    EC3_8_Print(out);
#elif JD_FUZZ_EC == 6
    EC6_Print(out);
#elif JD_FUZZ_EC == 9
    EC9_Print(out);
#endif
    return 0;
}
