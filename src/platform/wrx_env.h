// The environment of the running position, headless.
//
// What the environment's shell passes to a program it starts comes here from
// environment variables:
//
//   WRX_APPLICATION_NUMBER  application number (1..99999), default 153
//   WRX_OBJECT_ID           object identifier of the current object, default 0
//   WRX_BASICNAME, WRX_FILERNAME, WRX_SUFFIXNAME, WRX_PROGRAMNAME,
//   WRX_PROGRAMSTRING, WRX_VERSIONSTRING
//                           texts of the current object, NULL when not set
//   WRX_PROGRAMPATH         program directory, default the value of "EXEC"
//   WRX_PRIVAT_DATAPATH     private data directory, default the value of "DRAM"
//   WRX_USER_SETTINGS       the user settings file; default "wrxuser.ini" in
//                           the directory named by "DRAM"
//
// Every text is outside input: a value longer than WRX_MAX_ENV_TEXT bytes
// counts as not set.
#pragma once

inline constexpr int WRX_MAX_ENV_TEXT = 260;
inline constexpr int WRX_DEFAULT_APPLICATION = 153;

// The variable's text, or NULL when it is not set (or too long).
const char* WRXGetEnv(const char* name);

// Waits `ms` milliseconds (nothing for 0 or less).
void WRXSleep(int ms);
// Milliseconds of a monotonic wall clock since an arbitrary start; it never
// goes back, and counts while the program waits (unlike processor time).
double WRX_Clock_Ms(void);

// User setting `name` from the settings file, copied into `buffer` of `size`
// bytes.  Returns 0 when the setting exists and fits, 1 otherwise (the buffer
// then holds the empty text when it has room for it).
//
// Settings file: one setting a line, "name=value"; names compare without
// regard to case, blanks around name and value are dropped; lines beginning
// with '#' or ';', empty lines and lines without '=' are skipped; a line
// longer than 1023 bytes is skipped.  The first line with the name counts.
int WRXGetUserString(const char* name, char* buffer, int size);

// The current object.
int CurOb_Application_Number(void);
int CurOb_Object_Id(void);
const char* CurOb_Basicname(void);
const char* CurOb_Filername(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);
const char* CurOb_Programpath(void);
const char* CurOb_Privat_Datapath(void);
