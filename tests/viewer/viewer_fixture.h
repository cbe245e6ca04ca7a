// Fixture of the viewer tests: a scratch folder, the example positions and
// the environment the viewer reads its data from.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "jd_test_paths.h"

namespace viewer_test {

namespace fs = std::filesystem;

// The input file of an example position of examples/.
inline fs::path Example(const std::string& name) {
    return fs::path(JD_SOURCE_DIR) / "examples" / name / "P001_01.INP";
}

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class Viewer_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("viewer_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("DATA", JD_DATA_DIR, 1);
        setenv("WRX_APPLICATION_NUMBER", "153", 1);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace viewer_test
