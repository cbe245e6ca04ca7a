// Captures what the headless message output writes.
#pragma once

#include <cstdio>
#include <string>

#include "platform/wrx_messages.h"

class Message_Capture {
  public:
    Message_Capture() : file_(std::tmpfile()) { Set_Headless_Message_Stream(file_); }
    ~Message_Capture() {
        Set_Headless_Message_Stream(nullptr);
        std::fclose(file_);
    }
    // Everything written so far (UTF-8).
    std::string Text() {
        std::fflush(file_);
        std::string out;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) out += char(c);
        return out;
    }

  private:
    FILE* file_;
};
