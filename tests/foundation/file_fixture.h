// Small helpers for tests that read or write through a FILE.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace test {

struct File_Closer {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, File_Closer>;

// An anonymous file holding bytes, positioned at its start.
inline File File_With(std::string_view bytes) {
    File f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    return f;
}

// Everything from the current position to the end.
inline std::string Rest_Of(FILE* f) {
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    return s;
}

// The whole content of a file written so far.
inline std::string Content_Of(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    return Rest_Of(f);
}

}  // namespace test
