// Start-up of the design program's shell: hands the shell's program-wide
// values to the modules below it, which cannot include the shell.
#pragma once

// Registers the refresh mode, the print-list name, the version-file reader
// and the message lists with the print-list writer, the drawn message box
// and the status-line painter with the dialogs, the program's stdio
// table with the environment, and the active annex's EN 1992 record with the
// concrete materials.  Called once by main after Position_Set_Identity.
void Shell_Register_Services();
