// Files in the directories that the environment names ("DATA", "EXEC",
// "TEMP"): "<dir>\\<name>" mapped to this file system.
#pragma once

#include <cstdio>
#include <string>

// The native path of <value of variable>\<name>; empty when the variable is
// not set or the path does not fit.
std::string Environment_File_Path(const char* variable, const char* name);
// The same path of a file that exists (as spelt or in another case); empty
// also for a missing one.
std::string Existing_Environment_File_Path(const char* variable, const char* name);

// Opens that file with the given fopen mode; NULL when the variable is not
// set, the path does not fit or the file does not open.
FILE* Open_Environment_File(const char* variable, const char* name, const char* mode);

// Opens a shipped catalogue of the DATA directory for reading. When it does
// not open, the message window says once per file and process which file it
// is and what is wrong (DATA not set, file missing, file not readable).
// `path`, where given, receives the path the file was looked for at.
FILE* Open_Catalogue_File(const char* name, std::string* path = nullptr);

// The length in bytes of an open catalogue that has read nothing yet: a
// regular file's status tells it (one call, the stream not moved); any
// other file is sought to its end and back.  -1 when neither tells.
long Catalogue_File_Size(FILE* file);

// Says once per file and process that the catalogue `name` is damaged and
// why (`what`, e.g. its length); the file name comes first.
void Say_Catalogue_Damaged(const char* name, const char* what);

// Forgets which catalogues were reported (a new DATA directory, tests).
void Forget_Catalogue_Reports();
