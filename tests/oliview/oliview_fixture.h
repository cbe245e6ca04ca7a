// Fixture of the renderer tests: a scratch folder, the example print lists
// and the text of a PDF as poppler's pdftotext extracts it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "jd_test_paths.h"

namespace oliview_test {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so
// callers see a missing file and an empty one alike.
inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// caller's next step reads or runs it.
inline void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The example positions that carry a print list.
inline std::vector<fs::path> Example_Lists() {
    std::vector<fs::path> lists;
    for (const auto& entry : fs::directory_iterator(fs::path(JD_SOURCE_DIR) / "examples"))
        if (fs::exists(entry.path() / "P001_01.OLI")) lists.push_back(entry.path() / "P001_01.OLI");
    // directory_iterator gives entries in no specified order; sorting keeps the order of the lists
    // the same from run to run.
    std::sort(lists.begin(), lists.end());
    return lists;
}

// The shell's status is non-zero when the program is not found, so callers can skip their text
// checks instead of failing.
inline bool Have_Pdftotext() {
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

// pdftotext's output (UTF-8) of a PDF; with bbox its word boxes as XHTML.
inline std::string Pdf_Text(const fs::path& pdf, bool bbox = false) {
    // Each mode has its own suffix, so the plain text and the word boxes of one PDF can lie side
    // by side.
    const fs::path out = pdf.string() + (bbox ? ".html" : ".txt");
    const pid_t pid = fork();
    if (pid == 0) {
        if (bbox)
            execlp("pdftotext", "pdftotext", "-q", "-bbox", pdf.c_str(), out.c_str(), nullptr);
        else
            execlp("pdftotext", "pdftotext", "-q", "-layout", pdf.c_str(), out.c_str(), nullptr);
        // Reached only if execlp fails. _exit ends the child at once, without running the parent's
        // exit handlers or flushing its copied stdio buffers.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A failed run and a PDF without text both come back as an empty string.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return Slurp(out);
}

// A text line of a PDF as pdftotext -bbox-layout finds it (points from the
// page's top left corner).
struct Pdf_Line {
    // Counted from 1 once a page tag has been passed.
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;  // its words, UTF-8, one blank between them
};

inline std::string Unescape_Xml(std::string t) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // "&amp;" must stay last: "&amp;lt;" then becomes the literal "&lt;", whereas decoding it
    // first would turn it into "<". The search resumes one past the replaced character, so a new
    // "&" is not decoded again.
    for (const auto& [from, to] : entities)
        for (std::size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + 1))
            t.replace(at, std::strlen(from), to);
    return t;
}

inline std::vector<Pdf_Line> Pdf_Lines(const fs::path& pdf) {
    const fs::path out = pdf.string() + ".layout.html";
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("pdftotext", "pdftotext", "-q", "-bbox-layout", pdf.c_str(), out.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<Pdf_Line> lines;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return lines;
    const std::string html = Slurp(out);
    // The body uses [\s\S] because a dot does not match a line break here, and the lazy *? stops
    // at the nearest closing tag, so two lines are not merged into one.
    const std::regex line_re(
        "<line xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
        "yMax=\"([-0-9.]+)\">([\\s\\S]*?)</line>");
    const std::regex word_re(">([^<]*)</word>");
    int page = 0;
    std::size_t next_page = html.find("<page ");
    for (std::sregex_iterator it(html.begin(), html.end(), line_re), end; it != end; ++it) {
        // Matches come in document order, so passing every page tag that lies before the match
        // gives its page. If page 2 holds no lines, the first line of page 3 passes two tags and
        // still gets 3.
        while (next_page != std::string::npos && std::size_t(it->position()) > next_page) {
            ++page;
            next_page = html.find("<page ", next_page + 1);
        }
        Pdf_Line l;
        l.page = page;
        l.x1 = std::stod((*it)[1]), l.y1 = std::stod((*it)[2]);
        l.x2 = std::stod((*it)[3]), l.y2 = std::stod((*it)[4]);
        const std::string words = (*it)[5];
        for (std::sregex_iterator w(words.begin(), words.end(), word_re), e; w != e; ++w)
            l.text += (l.text.empty() ? "" : " ") + Unescape_Xml((*w)[1]);
        lines.push_back(l);
    }
    return lines;
}

class Oliview_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart, and the test's name
        // separates the tests within one of them.
        dir_ = fs::temp_directory_path() /
               ("oliview_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace oliview_test
