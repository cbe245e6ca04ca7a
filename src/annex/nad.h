// National annexes (national application documents, NAD).
//
// A national annex is a named set of parameters, one record per Eurocode
// part.  This module keeps the list of annexes that can be chosen (the two
// built-in annexes and the user's numbered annex files), the name of the
// current annex and the one active NAD_Record, and reads and writes NAD files:
//
//     NAD/Version 1
//
//      <flag index> «<name>» <variant>
//
//
//     #EC0
//     <EN 1990 body> ... #EC2, #EC3, #EC5, #EC6, #EC9 likewise
//
// Built-in annexes: <DATA>\NAD\Standard.NAD and <DATA>\NAD\Deutschland.NAD;
// user annexes: <DRAM>\NADS\<n>.NAD, n = 1, 2, 3 ...
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "annex/ec0.h"
#include "annex/ec1.h"
#include "annex/ec2.h"
#include "annex/ec3.h"
#include "annex/ec5.h"
#include "annex/ec6.h"
#include "annex/ec9.h"

// Names of the two built-in annexes as the list shows them.
inline constexpr const char* kNAD_Name_Standard = "EC-Standardparameter";
inline constexpr const char* kNAD_Name_Germany = "Deutschland";
inline constexpr int kNAD_Flag_Standard = 19;
inline constexpr int kNAD_Flag_Germany = 18;
// The version in the first line of a NAD file ("NAD/Version 1").
inline constexpr int kNAD_File_Version = 1;
// The largest flag index a NAD file may hold (the bitmap row is checked
// again where the flag is drawn).
inline constexpr int kNAD_Max_Flag_Index = 999;
// Capacity of the annex list (two built-ins and up to 298 user files).
inline constexpr int kNAD_List_Capacity = 300;
// Size of the record's name field: 27 characters and the terminating zero.
inline constexpr int kNAD_Name_Size = 28;

// One entry of the annex list.
struct NAD_Entry {
    std::string name;     // as shown in the selection list (at most 27 characters)
    int32_t flag_index;   // row of the annex's flag in the flag bitmap
    int32_t file_number;  // 0 built-in; n >= 1 user annex file n.NAD
};

// The parameters of one annex.
struct NAD_Record {
    int32_t flag_index;  // -1 before the first reset, 19 after a reset
    int32_t user_file;   // 1 when loaded from a user annex file
    int32_t variant;     // 0 standard rules, nonzero the second rule set
    char name[kNAD_Name_Size];
    EC0_Params ec0;  // EN 1990
    EC1_Params ec1;  // EN 1991, not stored in NAD files
    EC2_Params ec2;  // EN 1992-1-1
    EC3_Params ec3;  // EN 1993
    EC5_Params ec5;  // EN 1995-1-1
    EC6_Params ec6;  // EN 1996-1-1
    EC9_Params ec9;  // EN 1999-1-1
};

// ------------------------------------------------------------ annex list

// Rebuilds the annex list; the current annex name, or none when DRAM is not
// set.  Without a current name, "Deutschland" becomes current (not active).
const char* Scan_NAD_List();
// The list of the last scan.
const std::vector<NAD_Entry>& NAD_List();

// The current annex name, none before one is chosen.
const char* NAD_Current_Name();
// Replaces the current annex name (none: no annex chosen); does not activate.
void NAD_Set_Current_Name(const char* name);

// Makes the annex of the current name active: resets every part to its
// defaults and loads the annex file.  A name not in the list falls back to
// "Deutschland" silently.  1 when the annex file was read, 0 otherwise
// (said as a read fault naming the file).
int NAD_Activate();
// 1 when the last activation read the values of its annex file, 0 when it
// did not (or none ran).  After a failed activation outside a refresh the
// current annex is "EC-Standardparameter" with the built-in recommended
// values, and the message window said so; in a refresh the name stays and
// the program must not compute under it.
int NAD_Active_Values_Read();
// What was wrong with the annex file of the last failed activation ("<file>:
// Datei fehlt oder ist nicht lesbar"), empty after a successful one.
const char* NAD_Load_Fault();

// Resets a record to the defaults of every part ("EC-Standard", flag 19).
void NAD_Record_Defaults(NAD_Record* record);

// Getters; the first of them activates the default annex "Deutschland".
const char* NAD_Get_Name();
const char* NAD_Get_Display_Name();  // user annexes with " (benutzerdefiniert)"
int NAD_Get_Flag_Index();
int NAD_Get_Variant();
EC0_Params* NAD_Get_EC0();
EC1_Params* NAD_Get_EC1();
EC2_Params* NAD_Get_EC2();
EC3_Params* NAD_Get_EC3();
EC5_Params* NAD_Get_EC5();
EC6_Params* NAD_Get_EC6();
EC9_Params* NAD_Get_EC9();

// Loads the EN 1991 tables of the built-in value set "DIN 1055-(4+5)" into
// the active record.
void NAD_Load_EC1_DIN_1055();

// A run that holds the annex files (a position read, computed and written)
// looks for them and reads them once: the annex list, the places of the
// files and the bytes of an annex file as the run first found them serve
// every later activation in it (the default annex, then the position's).
// An annex file written in the run is looked for again; the next run looks
// anew, so a file changed between two runs is seen.  Holds nest.
void NAD_Hold_Files();
void NAD_Release_Files();

// Returns the module to its state at process start: no list, no current
// name, the active record never reset.
void NAD_Forget_State();

// ------------------------------------------------------------ NAD files

// Writes the record as a NAD file into an open stream.
void NAD_Write_File(FILE* stream, const NAD_Record* record);
// Reads a NAD file into the record; 1 when the stream begins with a NAD
// header of a version up to kNAD_File_Version and every section found was
// read to its end, 0 otherwise (said as a read fault, except for a stream
// without the header; the record is then left as it was).
int NAD_Read_File(FILE* stream, NAD_Record* record);
// Loads user annex file n (n >= 1) or the built-in annex of the name (n = 0)
// into the record and gives the annex variant to the parts.  1 on success;
// a file that is missing, unreadable or no annex file is named in the
// message window (standard error when headless) with what is wrong.
int NAD_Load(int file_number, const char* builtin_name, NAD_Record* record);
// Writes the record to user annex file n (n >= 1), or deletes that file when
// the record is none.  0 on success, nonzero when the file could not be
// written or deleted.
int NAD_Save(int file_number, const NAD_Record* record);
// Writes the active record to <path_stem>_EC2.NAD.  0 on success.
int NAD_Write_Copy(const char* path_stem);

// Reads on from the current position to the line that begins with the key:
// 1 found (the stream stands after that line; a number following the key is
// stored into *number when one is given), 2 a line beginning with the stop
// key came first, 0 end of file; for 2 and 0 the stream is put back.
int Seek_NAD_Section_Key(FILE* stream, const char* key, const char* stop_key, int* number);

// Creates the user annex folder and converts the older annex list once.
void Safeguard_Proper_Version();
