// Surroundings of a fuzz target: the input as the open file the reader is
// given, a sink for what the writers and checks write, and the message
// window turned away from standard error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/wrx_messages.h"

namespace fuzz {

// The input as a file opened for reading, at its start.
class Input_File {
  public:
    Input_File(const uint8_t* data, size_t size) : f(std::tmpfile()) {
        if (!f) return;
        std::fwrite(data, 1, size, f);
        std::rewind(f);
    }
    ~Input_File() {
        if (f) std::fclose(f);
    }
    Input_File(const Input_File&) = delete;
    Input_File& operator=(const Input_File&) = delete;
    FILE* f;
};

// A file that takes whatever is written (the print list, written-back
// sections, messages).
inline FILE* Sink() {
    static FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

// Messages of the readers go to the sink instead of standard error.
inline void Quiet_Messages() {
    static const bool once = (Set_Headless_Message_Stream(Sink()), true);
    (void)once;
}

}  // namespace fuzz
