// A print list in a temporary file and the text written into it.
#pragma once

#include <cstdio>
#include <string>

#include "printlist/oli_stream.h"

class Print_Capture {
  public:
    Print_Capture() : file_(std::tmpfile()) {}
    ~Print_Capture() { std::fclose(file_); }
    FILE* file() { return file_; }
    // Everything written so far (code page 850 bytes).
    std::string Text() {
        OLI_End_Text(file_);
        std::fflush(file_);
        std::string out;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) out += char(c);
        return out;
    }

  private:
    FILE* file_;
};
