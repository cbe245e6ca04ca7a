// Base directory of the position, file names relative to it, temporary files
// and the line readers of numbers.
//
// The base is a path prefix, not a directory: the component identifier P001
// joined with "_01.INP" names P001_01.INP.  A joined path has at most 260
// characters; a longer one does not fit and the operation fails.
#pragma once

#include <sys/stat.h>

#include <cstdio>

constexpr int kMaxPath = 260;

// Stores at most 260 characters of base (NULL: empty) and derives its parent.
const char* Set_Base_Dir(const char* base);
const char* Get_Base_Dir();
const char* Get_Base_Parent_Dir();

// Base + relative (NULL: the base alone) into destination of size bytes;
// NULL when destination is NULL or the path does not fit (destination then
// holds the first size-1 characters).
char* Make_Base_Path(char* destination, const char* relative, int size);
// The same into one shared buffer, valid until the next call of
// Make_Base_Path_Static, Base_File_Exists or Remove_Base_File.
const char* Make_Base_Path_Static(const char* relative);
FILE* Fopen_Base(const char* relative, const char* mode);
// Opens an output that replaces the file only when it is whole: close it with
// Replacing_Commit (platform/replacing_output.h).  NULL when it cannot be
// created or the path does not fit.
FILE* Fopen_Base_Replacing(const char* relative);
// The native path that Fopen_Base_Replacing and Fopen_Base write under, into
// destination of size bytes; NULL when it does not fit.  `own`, where given,
// receives the name's status as WRX_Native_Path_Status gives it.
char* Make_Native_Base_Path(char* destination, const char* relative, int size,
                            struct stat* own = nullptr);
int Base_File_Exists(const char* relative);              // 1 exists, else 0
int Remove_Base_File(const char* relative);              // 0 removed, 1 not
int Rename_Base_File(const char* from, const char* to);  // 1 renamed, else 0
// 1 when the environment's copy (flag passed through: fail if the target
// exists) succeeded, 0 when not or a path does not fit.
int Copy_Base_File(const char* from, const char* to, int flag);
// Removes the files matching the pattern ("*" and "?"); their number, -1
// when the joined pattern does not fit.
int Remove_Base_Files(const char* pattern);

// Relative names may use "\\" between their parts; files are opened, tested,
// renamed and removed under the native form of the joined path.

// A fresh temporary file in the program's private directory under TEMP,
// created empty with mode 0600 (the name is never reused by another
// process); its path goes into buffer (at least 261 bytes).  NULL on failure.
char* Make_Temp_Name(char* buffer);
// Opens a fresh temporary file in one of 5 slots; NULL when all are in use or
// the file cannot be created.
FILE* Open_Temp_File(const char* mode);
// Closes a file of Open_Temp_File and removes it: 1 when closed without error,
// 0 when it is not one of the table's or the close failed.
int Close_Temp_File(FILE* file);
// Removes the private directories that killed runs left in folder (NULL:
// TEMP): named "WRX_" and six letters or digits, this user's, holding only
// the program's own files and their lock file, which no running process
// holds.  Anything else stays.  The number removed.
int Remove_Temp_Leftovers(const char* folder);

// Reads one line (at most 199 characters a piece) and fills count values;
// values missing or not convertible are 0.  1 when a line was read, else 0
// (all values 0).  Integers as "%i": 0x10 is 16, 010 is 8.
int Read_Reals_Line(FILE* file, double* values, int count);
int Read_Ints_Line(FILE* file, int* values, int count);
// Reads up to count values across line ends; the rest become 0.  The number read.
int Scan_Reals(FILE* file, double* values, int count);
int Scan_Ints(FILE* file, int* values, int count);
