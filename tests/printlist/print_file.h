// A scratch print list for the tests: everything written into it is read
// back as bytes.
#pragma once

#include <cstdio>
#include <string>

#include "printlist/oli_stream.h"

struct Print_File {
    FILE* f = std::tmpfile();
    Print_File() { OLI_Reset_Stream(); }
    ~Print_File() {
        if (f) std::fclose(f);
    }
    Print_File(const Print_File&) = delete;
    Print_File& operator=(const Print_File&) = delete;

    std::string Text() const {
        std::fflush(f);
        std::string out;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
        return out;
    }
};

// The opening of the first paragraph block with default properties.
inline const std::string kParaHead = "\n#SHOWPARA\n0x0\n4\n-1\n";
