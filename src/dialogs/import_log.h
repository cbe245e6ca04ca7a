// The internal-force import log of a position: a text file "<suffix>.EXP"
// in the base directory of the position files (suffix "_07" for position
// 7), in which the import of internal forces notes where they came from.
#pragma once

#include <cstdio>

// The position's file-name suffix comes from the program's shell, which
// registers its function at start; without one the suffix is "_00".
using Position_Suffix_Function = const char* (*)();
void Set_Import_Log_Suffix_Source(Position_Suffix_Function suffix);

// With remove non-zero removes the log and gives NULL; else opens it for
// reading (read non-zero) or for appending, created when missing.
FILE* Open_Import_Log_File(int remove, int read);
// Lines of the log (pieces of at most 199 characters), 0 without a log.
int Count_Import_Log_Lines(void);
// Draw callback of Show_Query_Box: the heading and the log's lines from
// (x, *y) down, 18 pixels a line; nothing without a log.
int* Draw_Import_Log(int area, int x, int* y, void* user);
// Height of the box that shows a log of `lines` lines.
int Import_Log_Box_Height(int lines);
