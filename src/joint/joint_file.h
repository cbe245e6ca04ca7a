// The joint text file: one text format for the position's input file, the
// exchange file of export and import, and the viewer file.  Written in the
// record version kJoint_File_Version and the connection-block version
// kJoint_Block_Version (loads section version 6); every older version is
// read and brought up to date.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "components/joint_model/joint_records.h"

inline constexpr int kJoint_File_Version = 18;
inline constexpr int kJoint_Block_Version = 47;

// Who reads the file: 0 the position's input file, 1 the exchange file,
// 2 the viewer file.  Set by the caller before every Joint_Read.
enum : int { kJoint_File_Input = 0, kJoint_File_Exchange = 1, kJoint_File_Viewer = 2 };
extern int Joint_File_Kind;

// 0 written, 1 at the first write that failed.  The record is not changed
// except that the load names are trimmed to what the file holds.
[[nodiscard]] int Joint_Write(FILE* file, Joint_Record* joint);
// 0 read, 1 failed, 2 new position (first value negative: the record gets
// the standard joint of the application).  The record changes only when
// the result is 0 or 2; a file that fails part-way leaves it as it was.
// Counts are bounded before they index anything: more than 20 bolt rows or
// tension-plate rows, a joint type, side or connection kind out of range
// refuse the file.
[[nodiscard]] int Joint_Read(FILE* file, Joint_Record* joint);
// The notes of the last read of a file on its bolt records that count (a
// table size written with another size's d or A_s: the size's values are
// computed), as far as they still hold for `joint` (the record has the
// bolt of the size it had when read).
std::vector<std::string> Joint_Read_Bolt_Notes(const Joint_Record* joint);
// Beam part of one side in the given block version: 0 read, 1 failed.
[[nodiscard]] int Joint_Side_Read_Beam(FILE* file, Beam_Member* beam, int version);

// The line after the joint in the viewer file: where a column web plate of
// open length must reach as the design program's computation found it (the
// column's derived web_plate_reach_top and _bottom, both 0 where none was
// found), which the viewer cannot compute itself.  0 written, 1 failed.
[[nodiscard]] int Joint_Write_Viewer_Reach(FILE* file, const Joint_Connection* c);
// Reads that line where the file continues with it after Joint_Read: 1 read
// into the column of `c`; 0 no such line, or values not finite, beyond
// kJoint_Viewer_Reach_Max or with the bottom edge above the top edge (`c`
// unchanged).
int Joint_Read_Viewer_Reach(FILE* file, Joint_Connection* c);
inline constexpr double kJoint_Viewer_Reach_Max = 100000.0;  // mm

// Line of the viewer file while no viewer window is wanted: it reads as a
// version newer than the program and so ends the viewer.
inline constexpr const char* kJoint_Viewer_End_Line = " 9999\n";
