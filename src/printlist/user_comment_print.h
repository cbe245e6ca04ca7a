// The user's remarks in the print list: wrapped beside a small logo, or
// wrapped alone.  A NULL text, an empty one, and one that is only a blank
// or only a line feed write nothing at all.
#pragma once

#include <cstdio>

// The logo, then the text level with it, indented 1.4 cm, wrapped to 600
// pixels.
void Print_User_Comment_With_Logo(FILE* file, const char* text);
// The text wrapped to 675 pixels.
void Print_User_Comment(FILE* file, const char* text);
