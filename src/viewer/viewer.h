// The joint viewer: a resizable window beside the design program that shows
// the joint's screen sketch with rulers, fed through the viewer file.
//
// The design program writes the viewer file (the joint part of the joint
// text file) whenever the joint changes and starts the viewer, or lets the
// running one find the new file; a file holding only the end line (a record
// version newer than any program reads) ends the viewer.  The viewer deletes
// every file it has read, so that a file it finds is always a new one.
#pragma once

#include "components/joint_model/joint_records.h"
#include "platform/cp850.h"

// Exit codes of jointview.
inline constexpr int kViewer_Exit_Ok = 0;          // ended by the end line or the user
inline constexpr int kViewer_Exit_Failed = 1;      // a file that cannot be read, no picture
inline constexpr int kViewer_Exit_Usage = 2;       // command line or environment refused
inline constexpr int kViewer_Exit_Unwritable = 3;  // the PNG file cannot be written

// Width of the rulers along the top and the left edge of the window, pixels.
inline constexpr int kViewer_Ruler_Band = 17;
// Size of the window at start and of the --png picture by default.
inline constexpr int kViewer_Default_Width = 800;
inline constexpr int kViewer_Default_Height = 600;
// Bounds of a --png picture's width and height.
inline constexpr int kViewer_Min_Size = 16;
inline constexpr int kViewer_Max_Size = 8192;
// Longest window title kept (bytes, code page 850).
inline constexpr int kViewer_Title_Max = 255;

// Results of Viewer_Read_File.
enum : int {
    kViewer_Read_Ok = 0,       // the joint was read (a new position: its defaults)
    kViewer_Read_Failed = 1,   // missing, or not a joint file of this program
    kViewer_Read_End_Line = 2  // the end line: a record version newer than 18
};

// Reads the joint of a viewer file, or the joint part of a position's input
// file, silently (file kind 2) into `joint`, which must hold valid pointers
// or nulls.  The joint is changed only when the result is kViewer_Read_Ok.
// The file is not deleted.
int Viewer_Read_File(const char* path, Joint_Record* joint);

// The sketch of the joint in the rectangle: the whole joint (both passes),
// the side selector following the joint's side mode, fitted to the
// rectangle.  Returns the height drawn (0: nothing but a notice, or none).
int Viewer_Draw_Joint(const Joint_Record* joint, int x1, int y1, int x2, int y2);

// Note under the sketch where a column web plate of open length on a bolted
// side is drawn at its clear length: the file gave no reach of the design
// program's computation (an input file read alone), which states it longer.
inline constexpr const char* kViewer_Clear_Length_Note =
    "Stegblech in lichter Länge gezeichnet, Länge siehe Druckliste"_cp;
bool Viewer_Clear_Length_Note(const Joint_Record* joint);

// The client area of the window, (x1, y1)-(x2, y2): cleared to the sketch
// background, the joint inside the rulers (above the note of
// Viewer_Clear_Length_Note where it applies), the rulers along the top and
// the left edge in millimetres from the joint's node.
void Viewer_Paint(const Joint_Record* joint, int x1, int y1, int x2, int y2);

// The same picture as the window shows, width x height pixels, drawn on the
// cairo canvas and written as a PNG file.  The joint file is read as by
// Viewer_Read_File and never deleted.  0 written; kViewer_Exit_Failed when
// the joint file cannot be read (no PNG is written), kViewer_Exit_Unwritable
// when the PNG cannot be written, kViewer_Exit_Usage for a size out of
// bounds.
int Viewer_Write_Png(const char* png_path, const char* joint_path, int width, int height);

// The window: reads the viewer file and deletes it, shows the joint, polls
// for a new file from the periodic function of the window and reads and
// deletes every one it finds, repaints the joint when the window is resized,
// and ends with the end line (kViewer_Exit_Ok), with a file that cannot be
// read (kViewer_Exit_Failed, a message) or when the user closes the window
// (kViewer_Exit_Ok).  `title`: the window title, blanks written as '~' (at
// most kViewer_Title_Max bytes are kept).  Runs on the window system
// installed (tests: the scripted headless one).
int Viewer_Run(const char* path, const char* title);

// The window title from the command line: '~' becomes a blank, at most
// kViewer_Title_Max bytes; `out` holds at least kViewer_Title_Max + 1 bytes.
void Viewer_Window_Title(const char* argument, char* out);

// The whole program:
//   jointview FILE TITLE                  the window (EXEC, DRAM, TEMP, DATA)
//   jointview --png OUT FILE [W H]        the picture as a PNG file (DATA)
// Returns the exit code.
int Jointview_Main(int argc, char** argv);
