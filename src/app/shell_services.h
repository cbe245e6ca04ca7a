// Start-up of the design program: every hook through which an earlier
// module calls a later one (or reads a value of the shell) is set here, and
// only here.  A module that needs such a hook declares its setter and a
// "registered" query in its own header; the table of shell_services.cpp
// names the hook, sets it and asks whether it is set.
#pragma once

#include <span>

struct Startup_Hook {
    const char* name;  // the hook, as the test reports it
    void (*set)();     // registers the later module's function or value
    bool (*is_set)();  // the earlier module's answer: registered?
};

// Every start-up hook, in the order Shell_Register_Services sets them.
std::span<const Startup_Hook> Startup_Hooks();

// Sets every start-up hook: the shell's refresh mode, print-list name, plot
// file and version-file reader; the print list's message lists, the drawn
// message box and the status-line painter; the program's stdio table; the
// bolted-connection drawing, the plastic limit of the member checks, the
// active annex's EN 1992 record and the rib-weld check of the joint checks.
// Called once by main after Position_Set_Identity.
void Shell_Register_Services();
