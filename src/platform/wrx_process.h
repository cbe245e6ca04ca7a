// Programs started by the environment's process calls, headless.
#pragma once

// Starts the program `path` (mapped as by WRX_Native_Path) with the argument
// vector `argv` (ended by NULL; argv[0] is passed as given; NULL passes the
// path alone).  No command processor is involved.
//   mode 0: returns when the program has ended;
//   mode 1: returns at once (a tool that the caller awaits);
//   mode 2: returns at once (a viewer that runs beside the program).
// Returns the process identifier (> 0), or -1 when the program cannot be
// started (missing, not executable, unknown mode).
int WRXSpawnv(int mode, const char* path, const char* const argv[]);

// 1 when the process `id` has ended (also for an identifier below 1 or a
// process this program did not start), 0 while it runs.  When it has ended
// and `exit_code` is given, *exit_code is its exit status (128 + signal
// number when a signal ended it, -1 when unknown).
int CheckWRXProcess(int id, int* exit_code);

// Brings the process's window up; headless there is none.  Returns 0.
int ShowWRXProcessWindow(int id, int how);

// Non-zero while a window whose title matches `title` over `n` characters
// exists.  Headless the windows are those of the tools this program started:
// a tool's window counts as open while the process registered under its
// title runs.
int FindWRXWindow(const char* title, int n);

// Registers the process `id` (from WRXSpawnv) as the owner of the window
// titled `title` (a later registration of the same title replaces it).
void Register_WRX_Tool_Window(const char* title, int id);
