// Temporary backup of a position.
//
// While the user edits, the caller's data are written into "<dir><name>.bak";
// a backup still there at the next start means the last editing ended
// irregularly, and the user is offered to load it.  "<dir><name>.clcbak"
// keeps the data of the last calculation, and "<dir><name>.cmp" takes the
// current data to compare them byte by byte with any of the other files.
// The data are read and written by the caller's two functions (0 success).
//
// A path that does not fit its 287 characters switches the backup off for
// the run instead of naming a cut file.
#pragma once

#include <cstdio>

constexpr int kBackupPathSize = 288;

using Backup_Read_Function = int (*)(FILE* file);
using Backup_Write_Function = int (*)(FILE* file);
// Reads the open file and closes it.
using Backup_Path_Reader = int (*)(FILE* file, const char* path);

void Init_Temp_Backup(Backup_Read_Function read, Backup_Write_Function write, const char* directory,
                      const char* name, const char* first_file, const char* second_file);
void Init_Temp_Backup_In_Dir(Backup_Read_Function read, Backup_Write_Function write,
                             const char* directory, const char* name, const char* first_file,
                             const char* second_file);
void Disable_Temp_Backup();
void Switch_Off_Temp_Backup();
int Temp_Backup_Exists();
// 1 when disabled, without write function or when the file does not open;
// else the write function's result.
int Write_Temp_Backup();
int Write_Calc_Backup();
int Write_Backup_File(const char* path);
FILE* Open_Temp_Backup();
int Read_File_With(Backup_Path_Reader function, const char* path);
// function(file) on the opened backup (the function closes it); 1 when it
// does not exist or cannot be opened.
int Read_Temp_Backup_With(Backup_Read_Function function);
int Read_Calc_Backup_With(Backup_Read_Function function);
// 0 when both files open and hold the same bytes; 1 otherwise or disabled.
int Files_Differ(const char* path1, const char* path2);
int Compare_Files(const char* path1, const char* path2);
int Data_Differs_From_File(const char* path);
int Data_Differs_From_Temp_Backup();
int Data_Differs_From_First_File();
int Calc_Backup_Outdated();
int Remove_Temp_Backup();
int Remove_Calc_Backup();
int Remove_Backup_Files();
// At the start of editing: asks whether a leftover backup is to be loaded.
// 1 only when the user chose it and it could not be read; that backup is
// then kept.
int Offer_Temp_Backup();
int File_Exists(const char* path);
// 0 copied, 1 when either file does not open.
int Copy_File(const char* target, const char* source);
int Copy_Base_File_Pair(const char* target_name, const char* source_name);

// The three backup paths (empty while not initialised).
const char* Temp_Backup_Path();
const char* Calc_Backup_Path();
const char* Compare_File_Path();
