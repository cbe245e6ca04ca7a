// Load combinations of a joint position (Joint_Loads): allocation, copy,
// conversion between the three input arrays, the test for an empty
// combination, the removal of empty combinations and the loads section of
// the joint text file.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

inline constexpr int kLoads_File_Version = 6;

// Mode, count (below 1 gives 1) and three fresh arrays of zero forces and
// names of a single blank; the flags become 0.  Null loads: nothing.
void Loads_Alloc(Joint_Loads* loads, int count, int mode);
// Frees the three arrays; count 0 afterwards (the record is then empty).
void Loads_Free(Joint_Loads* loads);
// Target := source (own arrays).  Either null: nothing.
void Loads_Copy(const Joint_Loads* source, Joint_Loads* target);
// Array `to` (0 first, 1 second, 2 third) anew from array `from`; the third
// array takes its names from the first.  `to` outside 0..2: nothing.
void Loads_Convert(Joint_Loads* loads, int from, int to);
// After the user edited the table of array `edited` (0 first, 1 second, 2
// third), all three arrays take its names and forces: the first from the
// edited one (unless it is the first), then the remaining ones from it.
// `edited` outside 0..2 or no loads: nothing.
void Loads_Store_Tables(Joint_Loads* loads, int edited);
// The table the input mode edits: 0 for modes 0 and 4, 1 for mode 1, 2 for
// mode 2; -1 for mode 3 (no table) and modes outside 0..4.
int Loads_Edited_Table(int input_mode);
// Start of a position: the tables of mode 4 are stored (made equal), and a
// beam splice (joint type 1) in mode 4 switches to mode 1.
void Loads_Start_Position(Joint_Loads* loads, int joint_type);
// The array that the input mode puts in force; null for mode 3 or outside 0..4.
Load_Combination* Loads_Array_In_Force(const Joint_Loads* loads);
// 1 when a force of combination `index` of the array in force exceeds 0.001.
int Load_Combination_Has_Forces(const Joint_Loads* loads, int index);
// Removes the combinations without forces from all three arrays alike; at
// least one combination stays.  Nothing for mode 3.
void Loads_Remove_Empty(Joint_Loads* loads);
// Loads section of the joint file (version 6): 0 written or read, 1 failed.
// The writer leaves every name trimmed to at most 40 characters.  A failed
// read says what was wrong and leaves the loads as they were; a negative or
// overflowing version, a count outside 0..kLoads_Max_Count and a mode
// outside 0..4 are refused.
[[nodiscard]] int Loads_Write(FILE* file, Joint_Loads* loads);
[[nodiscard]] int Loads_Read(FILE* file, Joint_Loads* loads);
