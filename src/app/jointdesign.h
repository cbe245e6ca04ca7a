// The start of the design program: command line, environment, position
// files and the refresh run.
#pragma once

#include "platform/applications.h"

// Exit codes: 1 when saved or refreshed, 0 otherwise.
inline constexpr int kExit_Done = 1;
inline constexpr int kExit_Nothing = 0;

// The whole program: argv as the environment passes it.  Returns the exit
// code.
int Jointdesign_Main(int argc, char** argv);

// The refresh run of the position set by Position_Set_Identity: removes the
// files a killed run left beside the print list and plot file, reads the
// input file, computes the joint into a new print list, removes the import
// log's backup.  Returns the exit code.
int Jointdesign_Refresh();

// The one joint record of the program.
struct Joint_Record;
Joint_Record* Program_Joint();

// Computes the joint into the position's print list (and the plot file, as
// its print options ask).  Both are written beside their names and put in
// place together, the plot file first, once both are whole.  0 written; 1
// when the list or the plot file could not be written (the user is told):
// the earlier list and plot file then stay as they were.
int Write_Position_Print_List(Joint_Record* joint);

// Names of the position files relative to the base (the component
// identifier): "_%02d.INP", the import log "_%02d.EXP" and its backup
// "_%02d_TMP.EXP".  Static texts, one for each name, overwritten by the next
// call of the same function.
const char* Input_File_Name();
const char* Import_Log_Name();
const char* Import_Log_Backup_Name();
