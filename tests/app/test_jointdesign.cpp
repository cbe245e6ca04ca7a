// The program as the environment starts it: command line, environment,
// exit codes and the files of a refresh run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "jd_test_paths.h"
#include "oliview/oli_pdf.h"
#include "platform/cp850.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string out;  // standard output and standard error
};

// Runs jointdesign in `dir` with `args` and the environment `env`
// ("NAME=value"; EXEC and DATA only where given).
Result Start(const fs::path& dir, const std::vector<std::string>& args,
             const std::vector<std::string>& env) {
    const fs::path log = dir / "run.log";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        FILE* f = std::freopen(log.c_str(), "w", stdout);
        if (f == nullptr || dup2(fileno(stdout), 2) < 0) _exit(127);
        std::vector<char*> argv{const_cast<char*>(JOINTDESIGN_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        execve(JOINTDESIGN_EXE, argv.data(), envp.data());
        _exit(127);
    }
    Result r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log, std::ios::binary);
    r.out.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Jointdesign : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("jointdesign_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tmp");
        env_ = {"EXEC=" + dir_.string(), "DATA=" JD_DATA_DIR, "DRAM=" + dir_.string(),
                "TEMP=" + (dir_ / "tmp").string(), "WRX_APPLICATION_NUMBER=153"};
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::vector<std::string> env_;
};

TEST_F(Jointdesign, FewerThanFourArgumentsPrintUsageAndEndWithZero) {
    const Result r = Start(dir_, {"P001", "1", "1"}, env_);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("usage: "), std::string::npos);
    EXPECT_NE(r.out.find(" Bauteilkennung Icon-Id File-Id Pos-Id\n"), std::string::npos);
}

TEST_F(Jointdesign, RefusedStartsEndWithZeroAndWriteNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool without_exec;
    } cases[] = {
        {"no EXEC", {"P001", "1", "1", "1", "-refresh"}, true},
        {"separator", {"../P001", "1", "1", "1", "-refresh"}, false},
        {"directory", {"a/b", "1", "1", "1", "-refresh"}, false},
        {"12 characters", {"P00123456789", "1", "1", "1", "-refresh"}, false},
        {"file id not a number", {"P001", "1", "x1", "1", "-refresh"}, false},
        {"file id beyond 99", {"P001", "1", "100", "1", "-refresh"}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> env = env_;
        if (c.without_exec) env.erase(env.begin());
        const Result r = Start(dir_, c.args, env);
        EXPECT_EQ(r.code, 0) << c.what;
        EXPECT_FALSE(r.out.empty()) << c.what;
        EXPECT_FALSE(fs::exists(dir_ / "P001_01.OLI")) << c.what;
    }
}

TEST_F(Jointdesign, RefreshOfANewPositionWritesTheDefaultJointAndEndsWithOne) {
    std::ofstream(dir_ / "P001_01_TMP.EXP") << "backup\n";
    const Result r = Start(dir_, {"P001", "7", "1", "12", "-refresh"}, env_);
    EXPECT_EQ(r.code, 1) << r.out;
    const std::string list = Slurp(dir_ / "P001_01.OLI");
    EXPECT_NE(list.find("#END_OF_TEXT"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "P001_01_TMP.EXP"));
    // The same position twice gives the same bytes.
    const Result again = Start(dir_, {"P001", "7", "1", "12", "-refresh"}, env_);
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(Slurp(dir_ / "P001_01.OLI"), list);
}

// The backup of the import log that a refresh removes at its end is the
// one the position had when the refresh began, in whatever case it stands
// at the end; one that another program makes while the refresh runs stays.
// The input file is a pipe here: the refresh waits for it after its start,
// and the files change while it waits.
TEST_F(Jointdesign, ARefreshRemovesTheBackupThePositionHadWhenItBegan) {
    const std::string input =
        Slurp(fs::path(JD_SOURCE_DIR) / "examples" / "153-end-plate" / "P001_01.INP");
    struct Case {
        const char* what;
        const char* before;  // the backup at the start ("": none)
        const char* during;  // its name after the change in the run
        bool kept;
    } cases[] = {
        {"there at the start, in another case", "p001_01_Tmp.exp", "p001_01_Tmp.exp", false},
        {"renamed in the run", "P001_01_TMP.EXP", "p001_01_tmp.EXP", false},
        {"made in the run", "", "P001_01_TMP.EXP", true},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tmp");
        if (*c.before) std::ofstream(dir_ / c.before) << "backup\n";
        ASSERT_EQ(mkfifo((dir_ / "P001_01.INP").c_str(), 0600), 0);
        Result r;
        std::thread run([&] { r = Start(dir_, {"P001", "7", "1", "12", "-refresh"}, env_); });
        const int pipe = open((dir_ / "P001_01.INP").c_str(), O_WRONLY);  // the run reads now
        if (!*c.before)
            std::ofstream(dir_ / c.during) << "backup\n";
        else if (std::string(c.before) != c.during)
            fs::rename(dir_ / c.before, dir_ / c.during);
        EXPECT_EQ(write(pipe, input.data(), input.size()), ssize_t(input.size()));
        close(pipe);
        run.join();
        EXPECT_EQ(r.code, 1) << c.what << r.out;
        EXPECT_EQ(fs::exists(dir_ / c.during), c.kept) << c.what;
    }
}

// The print list opens with its header: the entry of the table of contents
// that names the position (from the position title file), before any text.
// The page break is the environment's: none in the file.
TEST_F(Jointdesign, ThePrintListBeginsWithTheHeaderOfThePosition) {
    std::ofstream(dir_ / "P001_01.TXT", std::ios::binary) << "12: Sto\xE1\n";
    const Result r = Start(dir_, {"P001", "7", "1", "12", "-refresh"}, env_);
    EXPECT_EQ(r.code, 1) << r.out;
    const std::string list = Slurp(dir_ / "P001_01.OLI");
    const std::size_t contents = list.find("#CONTENTS\n POS. 12: Sto\xE1\n");
    EXPECT_NE(contents, std::string::npos) << list.substr(0, 300);
    EXPECT_LT(contents, list.find("#SHOWPARA"));
    EXPECT_EQ(list.find("#NEWPAGE"), std::string::npos);
}

// A title file in another encoding reaches the contents entry in code page
// 850 (a UTF-16 title with its mark, a UTF-8 one), a character the page
// lacks as "?" and said, one with a mark that does not decode refused with
// a message; a markup byte of the title is text ("╬╬"), not a command
// (a Latin-1 "Î" is the byte 0xCE, which opened "╬B", bold red).
TEST_F(Jointdesign, TitleFilesInOtherEncodingsReachTheHeader) {
    // "12: Stütze" in UTF-16, little-endian, after its mark.
    std::string utf16le = "\xFF\xFE";
    for (const char16_t u : std::u16string(u"12: St\u00FCtze\r\n"))
        utf16le += {char(u & 0xFF), char(u >> 8)};
    struct Case {
        const char* what;
        std::string title_file;
        std::string contents;  // the entry after "#CONTENTS\n"
        const char* said;      // in the run's messages; null: nothing about the title
    };
    const Case cases[] = {
        {"UTF-16LE with its mark", utf16le, " POS. 12: St\x81tze\n", nullptr},
        {"UTF-8 without a mark", "12: Tr\xC3\xA4ger\n", " POS. 12: Tr\x84ger\n", nullptr},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF"
         "12: Tr\xC3\xA4ger\n",
         " POS. 12: Tr\x84ger\n", nullptr},
        {"a character the page lacks", "12: 5 \xE2\x82\xAC\n", " POS. 12: 5 ?\n",
         "1 Zeichen ohne Entsprechung in Codepage 850, als \"?\" gesetzt (das erste U+20AC)"},
        {"UTF-16 that does not decode",
         std::string("\xFF\xFE"
                     "1\0"
                     "2",
                     5),
         "\n", "ist als UTF-16LE gekennzeichnet, aber so nicht lesbar"},
        {"Latin-1 \"\xCE\" before a code letter",
         "12: \xCE"
         "Bau\n",
         " POS. 12: \xCE\xCE"
         "Bau\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir_ / "P001_01.TXT", std::ios::binary) << c.title_file;
        const Result r = Start(dir_, {"P001", "7", "1", "12", "-refresh"}, env_);
        EXPECT_EQ(r.code, 1) << r.out;
        const std::string list = Slurp(dir_ / "P001_01.OLI");
        EXPECT_NE(list.find("#CONTENTS\n" + c.contents), std::string::npos) << list.substr(0, 300);
        if (c.said)
            EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        else
            EXPECT_EQ(r.out.find("Titeldatei"), std::string::npos) << r.out;
    }
}

// A machine without the DRAM folder has no user annexes; the run is the
// same and says nothing on standard output.
TEST_F(Jointdesign, WithoutDramARefreshSaysNothing) {
    std::vector<std::string> env;
    for (const std::string& e : env_)
        if (e.rfind("DRAM=", 0) != 0) env.push_back(e);
    const Result r = Start(dir_, {"P001", "7", "1", "12", "-refresh"}, env);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::exists(dir_ / "P001_01.OLI"));
}

// A new position (the one line " -1"): the refresh computes the standard
// joint of the application into the print list and leaves the input file
// as it was; only saving from the window writes the standard joint.
TEST_F(Jointdesign, ARefreshOfANewPositionComputesTheStandardJointAndWritesNoInput) {
    std::ofstream(dir_ / "P001_01.INP", std::ios::binary) << " -1\n";
    const Result r = Start(dir_, {"P001", "1", "1", "1", "-refresh"}, env_);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_EQ(Slurp(dir_ / "P001_01.INP"), " -1\n");
    const std::string list = Slurp(dir_ / "P001_01.OLI");
    EXPECT_NE(list.find("Eingabeprotokoll"), std::string::npos);
    EXPECT_NE(list.find("HE280A"), std::string::npos);  // the standard joint's column
}

TEST_F(Jointdesign, UnreadableInputFileEndsWithTheFailureCode) {
    std::ofstream(dir_ / "P001_01.INP") << "\xff\xfe not a joint\n";
    const Result r = Start(dir_, {"P001", "1", "1", "1", "-refresh"}, env_);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Lesefehler"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "P001_01.OLI"));
}

TEST_F(Jointdesign, WithoutRefreshTheProgramSaysSoAndEndsWithZero) {
    const Result r = Start(dir_, {"P001", "1", "1", "1"}, env_);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("-refresh"), std::string::npos);
}

// Three joints written from docs/input-file-format.md alone (no example
// copied), refreshed as the environment refreshes them, each to its
// verdict with no data-check error, and with values worked by hand:
// - flush end plate HE 260 B / IPE 330, S355, M20 10.9, M = 70 kNm:
//   F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.40 kN (EN 1993-1-8 Table 3.4);
//   beam flange in compression M_c,Rd = 804.25 cm3 * 355 = 285.51 kNm,
//   F_c,fb,Rd = 285.51 / (330 - 11.5) mm = 896.41 kN (6.2.6.7);
// - welded HE 300 A / IPE 300, S235, LK1 M = 60 kNm governing:
//   M_c,Rd = 628.29 cm3 * 235 = 147.65 kNm, F_c,fb,Rd = 147.65 / 289.3 mm
//   = 510.36 kN; the column web's 338.6 kN governs, M_j,Rd = 338.6 * 0.2893
//   = 98.0 kNm and U = 60 / 98.0 = 0.613;
// - cover-plate splice IPE 400, S355, node forces M = 150 kNm: flange
//   force by the stiffness split (flanges 180 x 13.5 at +-193.25 mm, web
//   8.6 x 373, I = 218.77e6 mm4) N_f = 150e6 * 193.25 * 2430 / I =
//   321.99 kN; flange plate 12 x 180 less two holes of 22 mm:
//   N_u,Rd = 0.9 * 1632 * 490 / 1.25 = 575.77 kN, U = 0.559; per bolt
//   321.99 / 6 = 53.66 kN against F_v,Rd = 0.6 * 1000 * 314.16 / 1.25 =
//   150.80 kN.
TEST_F(Jointdesign, JointsWrittenFromTheDocumentReachTheirVerdicts) {
    const struct {
        const char* file;
        const char* application;
        std::vector<const char*> values;
    } joints[] = {
        {"flush-end-plate.INP",
         "153",
         {"max U = 0.522", "= 176.40 kN,  k╬\\2╬r = 0.90"_cp,
          "F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = 896.41 kN"_cp}},
        {"welded.INP",
         "153",
         {"max U = 0.613", "= 147.65 kNm", "(h - t╬\\f╬r) = 510.36 kN"_cp,
          "M╬\\j,Rd╬r = F╬\\Rd╬r╬/.╬rz = 98.0 kNm"_cp}},
        {"cover-plates.INP",
         "165",
         {"max U = 0.689", "N╬\\fu╬r = 321.99 kN"_cp, "N╬\\t,Rd╬r = 575.77 kN"_cp, "U = 0.559",
          "T╬\\1╬r = 53.66 kN  bei 6 Schrauben"_cp, "F╬\\v,Rd╬r = 150.80 kN"_cp}},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(j.file);
        fs::copy_file(fs::path(JD_SOURCE_DIR) / "tests/app/data" / j.file, dir_ / "P001_01.INP",
                      fs::copy_options::overwrite_existing);
        std::vector<std::string> env = env_;
        env.back() = std::string("WRX_APPLICATION_NUMBER=") + j.application;
        const Result r = Start(dir_, {"P001", "0", "1", "1", "-refresh"}, env);
        EXPECT_EQ(r.code, 1) << r.out;
        const std::string list = Slurp(dir_ / "P001_01.OLI");
        for (const char* v : j.values) EXPECT_NE(list.find(v), std::string::npos) << v;
        EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos);
        EXPECT_EQ(list.find("H!!"), std::string::npos) << "an error or warning in the print list";
    }
}

// The splice computes with node forces only: the same joint with its
// forces in the face-force array (input mode 0) says so in place of the
// checks, not "keine Belastung vorhanden".
TEST_F(Jointdesign, ASpliceWithFaceForcesNamesTheArrayItDoesNotUse) {
    std::string text = Slurp(fs::path(JD_SOURCE_DIR) / "tests/app/data/cover-plates.INP");
    // Loads: the mode line " 1 1 0 0", then the three arrays of one
    // combination (name line, force line): the node forces move to the first.
    std::vector<std::string> lines;
    for (size_t b = 0, e; b < text.size(); b = e + 1) {
        e = text.find('\n', b);
        lines.push_back(text.substr(b, e - b));
    }
    ASSERT_EQ(lines[9], " 1 1 0 0");
    lines[9] = " 0 1 0 0";
    std::swap(lines[11], lines[13]);
    std::ofstream out(dir_ / "P001_01.INP", std::ios::binary);
    for (const std::string& l : lines) out << l << '\n';
    out.close();
    std::vector<std::string> env = env_;
    env.back() = "WRX_APPLICATION_NUMBER=165";
    const Result r = Start(dir_, {"P001", "0", "1", "1", "-refresh"}, env);
    EXPECT_EQ(r.code, 1) << r.out;
    const std::string list = Slurp(dir_ / "P001_01.OLI");
    EXPECT_NE(list.find("in der Tabelle der Eingabeart 0"), std::string::npos);
    EXPECT_NE(list.find("nur mit Knotenschnittgr"
                        "\x94\xe1"
                        "en (Eingabeart 1)"),
              std::string::npos);
    EXPECT_EQ(list.find("keine Belastung vorhanden"), std::string::npos);
}

// A refused input file names where the reading stopped, and a file of a
// newer version says so (in the refresh run, where no message box opens).
TEST_F(Jointdesign, ARefusedInputFileNamesTheLineAndANewerVersion) {
    const std::string text = Slurp(fs::path(JD_SOURCE_DIR) / "tests/app/data/welded.INP");
    const struct {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"newer", " 19" + text.substr(text.find('\n')),
         "Dateiversion 19 ist neuer als die des Programms (18)"},
        {"cut", text.substr(0, text.find("\n 47\n") + 5), "(Zeile 24)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir_ / "P001_01.INP", std::ios::binary) << c.text;
        const Result r = Start(dir_, {"P001", "0", "1", "1", "-refresh"}, env_);
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
    }
}

// Every example at every result level and detail of the print options,
// rendered as the viewer renders it: no line of text stands over another
// (the note beside a sketch over the result lines below it, once).  The
// examples' own print options are one of these; the others are set in the
// print options' line of the input file.
class Result_Levels : public Jointdesign, public ::testing::WithParamInterface<std::string> {};

// Whether two text lines of a page cover each other: most of the lower
// one's height and most of the shorter one's width.
bool Over(const Oliview_Item& a, const Oliview_Item& b) {
    const double h = std::min(a.y2 - a.y1, b.y2 - b.y1);
    const double w = std::min(a.x2 - a.x1, b.x2 - b.x1);
    const double over_y = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
    const double over_x = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
    return h > 0 && w > 0.7 && over_y > 0.6 * h && over_x > 0.5 * w;
}

TEST_P(Result_Levels, NoPageHasTextOverText) {
    const fs::path example = fs::path(JD_SOURCE_DIR) / "examples" / GetParam();
    const std::string input = Slurp(example / "P001_01.INP");
    // The print options: the line " 7" (their version) and the 15 values
    // after it; result_level is the 5th, intermediate_results the 10th,
    // sketches the 11th, detailed_combination the 12th.
    const size_t head = input.find("\n 7\n");
    ASSERT_NE(head, std::string::npos);
    const size_t begin = head + 4, end = input.find('\n', begin);
    std::vector<std::string> values;
    for (size_t b = begin; b < end;) {
        const size_t e = std::min(input.find(' ', b + 1), end);
        values.push_back(input.substr(b + 1, e - b - 1));
        b = e;
    }
    ASSERT_EQ(values.size(), 15u);
    std::vector<std::string> env = env_;
    env.back() = "WRX_APPLICATION_NUMBER=" + GetParam().substr(0, 3);
    ::setenv("DATA", JD_DATA_DIR, 1);
    struct Options {
        int level, intermediate, sketches, detailed;
    };
    std::vector<Options> all;
    for (int level = 0; level <= 4; ++level)
        for (int intermediate : {0, 1})
            for (int sketches : {0, 1})
                for (int detailed : level == 3 ? std::vector<int>{0, 1, -1} : std::vector<int>{0})
                    all.push_back({level, intermediate, sketches, detailed});
    for (const Options& o : all) {
        const std::string what = "result_level " + std::to_string(o.level) + ", intermediate " +
                                 std::to_string(o.intermediate) + ", sketches " +
                                 std::to_string(o.sketches) + ", detailed " +
                                 std::to_string(o.detailed);
        SCOPED_TRACE(what);
        values[4] = std::to_string(o.level);
        values[9] = std::to_string(o.intermediate);
        values[10] = std::to_string(o.sketches);
        values[11] = std::to_string(o.detailed);
        std::string line;
        for (const std::string& v : values) line += " " + v;
        std::ofstream(dir_ / "P001_01.INP", std::ios::binary)
            << input.substr(0, begin) + line + input.substr(end);
        const Result r = Start(dir_, {"P001", "0", "1", "1", "-refresh"}, env);
        ASSERT_EQ(r.code, 1) << r.out;
        std::string message;
        Oliview_Report report;
        ASSERT_EQ(
            Oliview_Print_List_To_Pdf((dir_ / "P001_01.OLI").c_str(),
                                      (dir_ / "P001_01.pdf").c_str(), nullptr, &message, &report),
            kOliview_Done)
            << message;
        std::vector<const Oliview_Item*> texts;
        for (const Oliview_Item& item : report.items)
            if (item.kind == Oliview_Item::Text) texts.push_back(&item);
        int said = 0;
        for (size_t i = 0; i < texts.size() && said < 3; ++i)
            for (size_t k = i + 1; k < texts.size() && said < 3; ++k)
                if (texts[i]->page == texts[k]->page && Over(*texts[i], *texts[k])) {
                    ADD_FAILURE() << "page " << texts[i]->page << ": the text of line "
                                  << texts[i]->line << " and of line " << texts[k]->line
                                  << " of the print list over each other";
                    ++said;
                }
    }
    ::unsetenv("DATA");
}

// Every example folder (the application number leads its name).
std::vector<std::string> Example_Names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(JD_SOURCE_DIR) / "examples"))
        if (e.is_directory() && fs::exists(e.path() / "P001_01.INP"))
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Examples, Result_Levels, ::testing::ValuesIn(Example_Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return "E" + name;
                         });

}  // namespace
