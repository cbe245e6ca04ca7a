// The desktop's programs that show and print what oliview writes: the
// viewer (xdg-open) and the default printer of CUPS (lp).  They are started
// with an argument vector (no command processor: a file name is one
// argument, whatever it holds), found in the directories of PATH (absolute
// ones only).
#pragma once

#include <string>

// Outcomes of the two calls.
enum : int {
    kDesktop_Done = 0,
    kDesktop_No_Display = 1,  // no DISPLAY nor WAYLAND_DISPLAY
    kDesktop_Missing = 2,     // the program is not installed
    kDesktop_Failed = 3       // it could not be started or ended with an error
};

// The absolute path of an executable program named `name` (no slash) in
// PATH; empty when there is none.
std::string Desktop_Find_Program(const char* name);

// True when a window system is there to show a file.
bool Desktop_Has_Display();

// Opens the file with the desktop's viewer (xdg-open file), beside the
// program.
int Desktop_Open(const char* file);

// Sends the file to the default printer (lp -- file) and waits for lp;
// *exit_code (may be NULL) is lp's exit status when it ran.
int Desktop_Print(const char* file, int* exit_code);
