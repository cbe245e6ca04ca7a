// Position services of the design program's shell.
//
// The environment starts jointdesign for one position of a component:
//   jointdesign <component id> <icon id> <file id> <position id> [-refresh]
// The component identifier is the path prefix of every position file (the
// base directory keeps it); the file id numbers the file names ("_%02d"), the
// position id the plot file ("%s%04d.SPF").  These program-wide values are
// set once at start by Position_Set_Identity and read everywhere else.
#pragma once

#include <cstdio>

// 1 when the program was started with "-refresh": no window, no message
// boxes; compute the print list and end.
extern int Refresh_Mode;

// Row spacing of the input pages and dialogs, in pixels.
inline constexpr int Page_Row_Height = 22;
// Spacing of radio-button rows in the pages and dialogs, in pixels.
inline constexpr int Page_Radio_Height = 18;

// Longest component identifier the environment hands over.
inline constexpr int Component_Id_Max = 11;

// The component identifier (the path prefix of the position files).
extern char Component_Id[Component_Id_Max + 1];
// The position's print list relative to the base directory (the component
// prefix): "_%02d.OLI" with the file id, so that the prefix P001 and file id 1
// name P001_01.OLI.
extern char Print_List_Name[16];
// The position's plot file, "%s%04d.SPF" from the component identifier and
// the position id (a full name, not relative to the base).
extern char Position_Plot_File_Name[Component_Id_Max + 16];
// Position number and title read from the position title file.
extern char Position_Number[64];
extern char Position_Title[256];

// "_%02d" with the current file id ("_07" for 7), in a static text that the
// next call overwrites.
const char* Position_File_Suffix();

// Every parameter group counts as used by this program.
int Count_One(int group);

// Checks a component identifier handed over on the command line: 1..11
// characters, printable, no path separator, no drive colon and no "..".
// Returns 0 when it is acceptable; otherwise 1 and, when message is not
// NULL, a German reason in it (code page 850, at most size-1 bytes).
int Check_Component_Id(const char* id, char* message, int size);

// Sets the program-wide identity of the position: component identifier, file
// id (0..99), position id (0..9999) and refresh mode, and builds the file
// names above.  Returns 0, or 1 when the identifier or an id is refused (the
// names are then left empty); the reason goes to message as above.
int Position_Set_Identity(const char* component_id, int file_id, int position_id, int refresh,
                          char* message, int size);

// Name of the position title file: the first four characters of the
// component identifier followed by "_%02d.TXT" with the file id.
const char* Position_Title_File_Name();

// Reads the position title file into Position_Number and Position_Title.
// Two layouts: one line "number:title", or three lines of which the second
// holds the number and the third the title.  Leading and trailing blanks
// are removed.  Returns 0 when the file was read, 1 when it is missing or
// empty (number and title are then empty).
int Position_Read_Title();
// The same from an open file (for tests and callers that opened it).
int Position_Read_Title_From(std::FILE* file);
