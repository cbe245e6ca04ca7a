// The files that carry a whole joint: the position's input file and the
// exchange file of export and import, each followed by the national-annex
// key of the project.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

inline constexpr const char* kJoint_Exchange_File_Name = "X7-EC3KX#export.dat";

// Exit code of a refresh run whose input file cannot be read: the code of a
// run that has refreshed nothing (1 is kept for "refreshed").
inline constexpr int kRefresh_Unreadable_Exit_Code = 0;

// The exchange file in the directory named by TEMP, opened without
// following a link; an existing file that is not a regular file of the
// user's own is refused.  Writing creates it readable by the user only.
// Null when TEMP is not set or the file cannot be opened.
FILE* Joint_Exchange_File_Open(int for_writing);

// Writes the joint and the annex key into the exchange file; the user is
// told whether the export succeeded.  0 exported, 1 failed.
int Export_Joint_Data(Joint_Record* joint);
// Reads the exchange file into the joint (file kind 1) and the annex key
// after it.  0 read (also a new position), 1 failed: the file could not be
// opened (the joint stays as it was) or not be read (the "Lesefehler" box,
// then the standard joint).
int Import_Joint_Data(Joint_Record* joint);
// Reads the position's input file (file kind 0) and the annex key after it.
// 0 read, 2 new position, 3 no such file (the record gets its defaults),
// 1 unreadable: the "Lesefehler" box and the standard joint, except in the
// refresh run, which shows nothing and must end with
// kRefresh_Unreadable_Exit_Code.
// A position read in mode 4 starts with its load tables stored
// (Loads_Start_Position).
[[nodiscard]] int Read_Input_File(const char* path, Joint_Record* joint);
