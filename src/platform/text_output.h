// Code page 850 text written for people (standard error, dumps) as UTF-8.
#pragma once

#include <cstdio>
#include <string_view>

// Writes the code page 850 bytes of `text` to `out` as UTF-8.
void Write_Cp850_As_Utf8(FILE* out, std::string_view text);
