// The separate graphics window of the design program: jointview, started
// from the environment's program directory (EXEC) and fed through the
// viewer file, named like the input file with the extension "tmp".
//
// While the joint's option separate_window is on, every change rewrites the
// viewer file with the joint (the joint text format, then the line of the
// column web plate's reach, Joint_Write_Viewer_Reach) and starts the
// viewer, or raises it when it still runs.  The viewer reads the
// file and deletes it; the line " 9999" ends it.
#pragma once

#include <cstddef>

#include "components/joint_model/joint_records.h"

// The program file of the viewer in the EXEC directory.
inline constexpr const char* kViewer_Program = "jointview";

// "_%02d.tmp" relative to the base (static text, overwritten by the next call).
const char* Viewer_File_Name();

// The window title handed to the viewer: the text with every blank written
// as '~' (a title that stays one word), cut to size - 1 bytes.
void Viewer_Title(const char* text, char* title, std::size_t size);

// With separate_window on: writes the joint into the viewer file and starts
// or raises the viewer, titled by `title` (blanks become '~').  With it off:
// a viewer started before is ended.  0 done; 1 when the file could not be
// written or the viewer not be started (the user is told once).
int Update_Graphics_Viewer(Joint_Record* joint, const char* title);

// Ends a viewer that this program started (" 9999" into the viewer file).
void End_Graphics_Viewer();

// The process of the viewer started last, -1 none (tests).
int Graphics_Viewer_Process();
// Forgets the viewer process and the one-time messages (tests).
void Graphics_Viewer_Reset();
