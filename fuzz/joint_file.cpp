// The joint text file, read by the kind of reader JD_FUZZ_KIND names: 0 the
// position's input file <base>_01.INP, 1 the exchange file in TEMP, 2 the
// viewer file.  What was read is written back, checked and printed as the
// input part of the print list.  A viewer file that fails must leave the
// record as it was.
#include "joint/joint_file.h"

#include <cstddef>
#include <cstdint>

#include "foundation/wrxbase.h"
#include "fuzz_input.h"
#include "joint/check_data.h"
#include "joint/exchange_file.h"
#include "joint/input_print.h"
#include "joint/joint_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    [[maybe_unused]] const fuzz::Place& place = fuzz::Private_Place();
    Set_Base_Dir("P001");
    static Joint_Record joint;
    static const bool made = (Joint_Init(&joint), true);
    (void)made;
    Joint_Defaults(&joint);
    int result = 1;
#if JD_FUZZ_KIND == 0
    fuzz::Put_File(Make_Base_Path_Static("_01.INP"), data, size);
    char path[kMaxPath + 1];
    if (Make_Base_Path(path, "_01.INP", sizeof path)) result = Read_Input_File(path, &joint);
#elif JD_FUZZ_KIND == 1
    fuzz::Put_File(place.temp / kJoint_Exchange_File_Name, data, size);
    result = Import_Joint_Data(&joint);
#else
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    Joint_File_Kind = kJoint_File_Viewer;
    const auto written = [](FILE* f) { (void)Joint_Write(f, &joint); };  // a temporary file
    const std::string before = fuzz::Written(written);
    result = Joint_Read(in.f, &joint);
    if (result == 1) fuzz::Unchanged_Or_Trap(before, fuzz::Written(written));
#endif
    if (result != 0 && result != 2) return 0;
    FILE* out = fuzz::Sink();
    (void)Joint_Write(out, &joint);  // the sink takes every byte
    Joint_Check_Data(&joint.connection, 0, out, 2, 0);
    Joint_Print_Parameters(&joint.connection, out, 1);
    return 0;
}
