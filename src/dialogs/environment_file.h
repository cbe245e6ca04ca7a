// Files in the directories that the environment names ("DATA", "EXEC",
// "TEMP"): "<dir>\\<name>" mapped to this file system.
#pragma once

#include <cstdio>
#include <string>

// The native path of <value of variable>\<name>; empty when the variable is
// not set or the path does not fit.
std::string Environment_File_Path(const char* variable, const char* name);

// Opens that file with the given fopen mode; NULL when the variable is not
// set, the path does not fit or the file does not open.
FILE* Open_Environment_File(const char* variable, const char* name, const char* mode);
