// SILOX.EIN: the sections imported from the cross-section program X7-SILOX,
// transcribed from the imported-section list into one text file beside the
// position's files, one block per section, read back block by block into the
// thin-walled model.
//
// One block ("%f" values, every data line ends with " /"):
//   "\n#Q%06d\n"                 key: the section's position in the list
//   " kind detail /"             detail 1 when the cross-section program is installed
//   " 'name' /"
//   kind 1: " n /" and n lines " number y z /"                    (NODES, cm)
//           " m /" and m lines " number start end t /"            (LINES)
//           detail 1: " m /" and m lines " part number start end t1 t2 rise
//                     p6 p7 p8 p9 angle1 angle2 /"                 (NEWLINES, radians)
//           detail 1: " code f1 .. f8 /"                         (FEMVALUES)
//   kind 2: " k /", then k + 1 polygons " p /" with p lines " number v1 v2 v3 /"
// A block missing from the section's text is written " -1" and ends the
// section (NEWLINES: FEMVALUES still follows).
#pragma once

#include <cstdio>

inline constexpr int SILOX_MAX_ITEMS = 100;  // nodes and lines of one section

// Sets the file name (at most 99 characters, taken relative to the position's
// base).  Returns the name, or null when name is null or is no plain file
// name (a path separator or ".."); the old name then stays.
const char* Set_SILOX_EIN_Name(const char* name);
FILE* Open_SILOX_EIN(const char* mode);
// Writes the file from the imported-section list; tells the user when it
// cannot be created.
void Write_SILOX_EIN();
// Reads the block at which file stands (behind its key line) into the
// thin-walled model's section record: name, kind, flags, node and line
// arrays.  part_numbers gets one integer per line, plates nine reals per
// line (the plate reals of DWQB_Add_Line), flags_out the flags of the given
// section values.  0 on success, 1 on failure; "zuviele" messages go to
// print when it is not null.
int Read_SILOX_EIN_Section(FILE* file, FILE* print, int* part_numbers, double* plates,
                           int* flags_out);
