// Surroundings of a fuzz target: the input as the open file the reader is
// given, a sink for what the writers and checks write, and the message
// window turned away from standard error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// What a writer writes, as text.
template <class Writer>
std::string Written(Writer write) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    if (!f) return {};
    write(f);
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// A failed read that changed the record is a finding like a crash.
inline void Unchanged_Or_Trap(const std::string& before, const std::string& after) {
    if (before != after) {
        std::fprintf(stderr, "a failed read changed the record\n");
        __builtin_trap();
    }
}

// Messages of the readers go to the sink instead of standard error.
inline void Quiet_Messages() {
    static const bool once = (Set_Headless_Message_Stream(Sink()), true);
    (void)once;
}

// The folders the environment names (DRAM, DATA, EXEC, TEMP) and a working
// directory for the position's files, made once per process below a fresh
// temporary folder; the process works in `work` from then on.
struct Place {
    std::filesystem::path dram, data, exec, temp, work;
};

inline const Place& Private_Place() {
    static const Place place = [] {
        char pattern[] = "/tmp/jd-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        const std::filesystem::path root = made ? made : "/tmp/jd-fuzz";
        Place p{root / "dram", root / "data", root / "exec", root / "temp", root / "work"};
        for (const auto& [name, dir] : {std::pair{"DRAM", p.dram}, std::pair{"DATA", p.data},
                                        std::pair{"EXEC", p.exec}, std::pair{"TEMP", p.temp}}) {
            std::filesystem::create_directories(dir);
            setenv(name, dir.c_str(), 1);
        }
        std::filesystem::create_directories(p.work);
        std::filesystem::current_path(p.work);
        return p;
    }();
    return place;
}

// Writes the bytes as the file (folders made as needed).
inline void Put_File(const std::filesystem::path& path, const void* data, size_t size) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

inline void Put_File(const std::filesystem::path& path, const std::string& text) {
    Put_File(path, text.data(), text.size());
}

}  // namespace fuzz
