// The national annex of a project: the key block that a joint's project
// file carries after its data,
//
//     ""  ""  "ACTIV_NADNAME"  "«<annex name>»"
//
// and making a named annex current and active.
#pragma once

#include <cstdio>

// Name of the local annex of older projects; it stands for "Deutschland".
inline constexpr const char* kNAD_Name_Local = "lokale Definitionen";

// Makes the named annex current and active; none: "Deutschland".  An annex
// that is no longer listed falls back to "Deutschland" and the user is told
// which annex is used instead: with a window on the warning sheet (from
// which the selection sheet may follow), in refresh mode and headless by a
// note.  1 when the annex file of "Deutschland" was read for no name, the
// selection sheet's result when the warning opened it, else 0.
int NAD_Set(const char* name);
// Reads the key block from the stream (searched from its start) and makes
// its annex current; without the key or a name, "Deutschland", silently.
void NAD_Read_Project(FILE* stream);
// Appends the key block of the current annex ("Deutschland" when none is).
void NAD_Write_Project(FILE* stream);
// The shell's entry after writing a joint file: NAD_Write_Project.
void NAD_Save_To_Project(FILE* stream);
// Called once by the shell after setting up the graphics; does nothing.
void Do_Nothing();
