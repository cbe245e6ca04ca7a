// The print list that one call writes, read back as code page 850 text.
#pragma once

#include <cstdio>
#include <string>

#include "printlist/oli_stream.h"

template <class Write>
std::string Print_Capture(Write&& write) {
    std::FILE* f = std::tmpfile();
    write(f);
    OLI_End_Text(f);
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += char(ch);
    std::fclose(f);
    return text;
}

inline bool Has(const std::string& text, const char* piece) {
    return text.find(piece) != std::string::npos;
}
