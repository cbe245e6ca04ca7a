/*
 * Checks formatted output to a file that may be null, debug and timing messages, string copying
 * and trimming, and the lookup of a program file. Debug output and timing keep their target
 * between calls and the lookup keeps its first answer, so these tests depend on the order of their
 * calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/file_fixture.h"
#include "foundation/ubase.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(FprintfIfOpen, NullFileWritesNothingOpenFileFormats) {
    EXPECT_EQ(Fprintf_If_Open(nullptr, "%d", 5), 0);
    test::File f(std::tmpfile());
    EXPECT_EQ(Fprintf_If_Open(f.get(), "%d", 5), 1);
    // The result counts the characters written: a blank, M_Ed, a blank, 12.35 and the line feed
    // make 12.
    EXPECT_EQ(Fprintf_If_Open(f.get(), " %s %.2f\n", "M_Ed", 12.345), 12);
    // Without conversions: the text as it stands, "%%" as '%'.
    EXPECT_EQ(Fprintf_If_Open(nullptr, " 30\n"), 0);
    EXPECT_EQ(Fprintf_If_Open(f.get(), " 30\n"), 4);
    EXPECT_EQ(Fprintf_If_Open(f.get(), "100%% "), 5);
    EXPECT_EQ(test::Content_Of(f.get()), "5 M_Ed 12.35\n 30\n100% ");
}

TEST(DebugOutput, OnFromStartOffAfterNull) {
    CaptureStdout();
    EXPECT_EQ(Debug_Printf("x=%d\n", 7), 4);
    EXPECT_EQ(GetCapturedStdout(), "x=7\n");

    CaptureStdout();
    Debug_Set_Output(nullptr);
    EXPECT_EQ(Debug_Printf("hidden\n"), 0);
    // The target outlasts the test, so it is put back for whatever prints next.
    Debug_Set_Output(stdout);
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST(Timing, MessagesOnlyWhileTimingIsOn) {
    CaptureStdout();
    Timing_Enable(nullptr);  // off already: silent
    Timer_Start(3);
    Timer_Stop(3, "nothing");
    EXPECT_EQ(GetCapturedStdout(), "");

    CaptureStdout();
    Timing_Enable(stdout);
    Timer_Start(3);
    Timer_Stop(3, "Knoten");
    // A null label drops the parentheses; the numbers 100 and -1 below are out of range and print
    // nothing. The expected 0.00 needs each stop to follow its start within about 5 ms.
    Timer_Stop(3, nullptr);
    Timer_Stop(100, "outside");
    Timer_Start(-1);
    Timing_Enable(nullptr);
    EXPECT_EQ(GetCapturedStdout(),
              "\n>> Rechenzeitmessung aktiviert\n"
              ">> Rechenzeit  3:       0.00 sec (Knoten)\n"
              ">> Rechenzeit  3:       0.00 sec\n"
              "\n>> Rechenzeitmessung deaktiviert\n");
}

TEST(StrCopyN, TerminatesInsideAndZeroFills) {
    char out[6];
    std::memset(out, 'x', sizeof out);
    Str_Copy_N(out, "abcdef", 4);
    // The size includes the zero: 4 keeps abc, and the x behind it must survive. Comparing with an
    // explicit length looks past the first zero, which a plain string comparison would not.
    EXPECT_EQ(std::string(out, 5), std::string("abc\0x", 5));
    std::memset(out, 'x', sizeof out);
    Str_Copy_N(out, "ab", 5);
    EXPECT_EQ(std::string(out, 6), std::string("ab\0\0\0x", 6));
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(Str_Copy_N(out, "ab", 0), out);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ(Str_Copy_N(nullptr, "ab", 3), nullptr);
}

TEST(StrTrimTrailingBlanks, Cases) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A line feed goes only together with blanks before it: "a  \n" becomes "a", but "a\n" stays.
    const Case cases[] = {
        {"a  \n", "a"}, {"a\n", "a\n"}, {"ab  ", "ab"}, {"   ", ""}, {"", ""}, {"a b", "a b"},
    };
    for (const auto& c : cases) {
        char buf[16];
        std::strcpy(buf, c.in);
        Str_Trim_Trailing_Blanks(buf);
        EXPECT_STREQ(buf, c.out) << '"' << c.in << '"';
    }
    Str_Trim_Trailing_Blanks(nullptr);
}

TEST(SectionProgram, LookedUpOnceUnderExec) {
    namespace fs = std::filesystem;
    const fs::path exec = fs::temp_directory_path() / ("jd_exec_" + std::to_string(getpid()));
    fs::create_directories(exec / "X7-SILOX");
    std::fclose(std::fopen((exec / "X7-SILOX" / "Sx.exe").c_str(), "w"));
    // EXEC must be set before the first lookup in this process, since a later change no longer
    // alters the answer.
    setenv("EXEC", exec.c_str(), 1);
    EXPECT_EQ(Section_Program_Present(), 1);
    fs::remove_all(exec);
    EXPECT_EQ(Section_Program_Present(), 1);  // the first answer is kept
    unsetenv("EXEC");
}

}  // namespace
