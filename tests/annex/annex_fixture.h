// Hermetic surroundings for the annex tests: private DRAM, DATA and EXEC
// directories and the module state of a fresh process.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "annex/nad.h"
#include "annex/registry.h"
#include "jd_test_paths.h"
#include "platform/temp_dir.h"

namespace annex_test {

namespace fs = std::filesystem;

// Text of a file, "" when it cannot be read.
inline std::string Read_Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void Write_Text(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Everything a stream writer wrote, as text.
template <typename Writer>
std::string Written_By(Writer writer) {
    FILE* f = std::tmpfile();
    writer(f);
    std::string text(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
}

// A record's version line as the text writers put it: " 2\n".
inline std::string Version_Line(int version) {
    return " " + std::to_string(version) + "\n";
}

// The line of the text that holds `part`, "" when none does.
inline std::string Line_With(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos) return "";
    const std::size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// A stream that reads the text.
inline FILE* Stream_Of(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// The built-in annex files written by the build.
inline fs::path Built_Data_Dir() {
    return fs::path(JD_DATA_DIR);
}

class Annex_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = temp_.Path();
        dram_ = root_ / "dram";
        data_ = root_ / "data";
        exec_ = root_ / "exec";
        fs::create_directories(dram_);
        fs::create_directories(data_ / "NAD");
        fs::create_directories(exec_);
        ::setenv("DRAM", dram_.c_str(), 1);
        ::setenv("DATA", data_.c_str(), 1);
        ::setenv("EXEC", exec_.c_str(), 1);
        NAD_Forget_State();
        NAD_Registry_Forget_State();
    }
    void TearDown() override {
        NAD_Forget_State();
        NAD_Registry_Forget_State();
        ::unsetenv("DRAM");
        ::unsetenv("DATA");
        ::unsetenv("EXEC");
    }
    // Copies the built-in annex files of the build into this test's DATA.
    void Install_Builtin_Annexes() {
        for (const char* name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(Built_Data_Dir() / "NAD" / name, data_ / "NAD" / name);
    }

    Temp_Dir temp_;  // removed with the fixture
    fs::path root_, dram_, data_, exec_;
};

}  // namespace annex_test
