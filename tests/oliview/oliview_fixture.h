// Fixture of the renderer tests: a scratch folder, the example print lists
// and the text of a PDF as poppler's pdftotext extracts it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "jd_test_paths.h"

namespace oliview_test {

namespace fs = std::filesystem;

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The example positions that carry a print list.
inline std::vector<fs::path> Example_Lists() {
    std::vector<fs::path> lists;
    for (const auto& entry : fs::directory_iterator(fs::path(JD_SOURCE_DIR) / "examples"))
        if (fs::exists(entry.path() / "P001_01.OLI")) lists.push_back(entry.path() / "P001_01.OLI");
    std::sort(lists.begin(), lists.end());
    return lists;
}

inline bool Have_Pdftotext() {
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

// pdftotext's output (UTF-8) of a PDF; with bbox its word boxes as XHTML.
inline std::string Pdf_Text(const fs::path& pdf, bool bbox = false) {
    const fs::path out = pdf.string() + (bbox ? ".html" : ".txt");
    const pid_t pid = fork();
    if (pid == 0) {
        if (bbox)
            execlp("pdftotext", "pdftotext", "-q", "-bbox", pdf.c_str(), out.c_str(), nullptr);
        else
            execlp("pdftotext", "pdftotext", "-q", "-layout", pdf.c_str(), out.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return Slurp(out);
}

class Oliview_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("oliview_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace oliview_test
