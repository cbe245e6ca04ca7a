// The desktop's viewer and printer are started with an argument vector: a
// file name full of shell characters reaches them as one argument, as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "oliview/desktop.h"
#include "oliview_fixture.h"

namespace {

using namespace oliview_test;

// Puts fake programs in a scratch bin folder and lets them log their arguments, so the tests see
// what the desktop functions really pass on. The environment is shared by the whole process, so
// the changed search path and display variables are put back after each test.
class Desktop_Test : public Oliview_Test {
  protected:
    void SetUp() override {
        Oliview_Test::SetUp();
        for (const char* v : {"PATH", "DISPLAY", "WAYLAND_DISPLAY"}) {
            const char* old = std::getenv(v);
            // An optional tells an unset variable from an empty one, and the value is copied
            // because a later setenv may invalidate getenv's pointer.
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
        }
        bin_ = dir_ / "bin";
        fs::create_directories(bin_);
        log_ = dir_ / "args.log";
        setenv("ARGS_LOG", log_.c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        Oliview_Test::TearDown();
    }
    // A stand-in program that writes each argument on a line of its own.
    void Fake(const char* name, int exit_code) {
        const fs::path p = bin_ / name;
        // The log is written under a temporary name and then renamed, so once it exists it is
        // complete. The script needs mv, which is why the tests keep /usr/bin and /bin in PATH
        // while it runs.
        Write(p,
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ARGS_LOG.tmp\"\n"
              "mv \"$ARGS_LOG.tmp\" \"$ARGS_LOG\"\nexit " +
                  std::to_string(exit_code) + "\n");
        chmod(p.c_str(), 0755);
    }
    std::string Wait_For_Log() {
        // Polls for at most 500 times 10 ms, about 5 s of sleep; if the log never appears, the
        // result is an empty string.
        for (int i = 0; i < 500 && !fs::exists(log_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Slurp(log_);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    fs::path bin_, log_;
};

// Holds no line break, since the log separates arguments by lines.
const char* const kNasty = "/tmp/Pos 1; rm -rf ~ $(id) `id` 'a' \"b\" -x.pdf";

TEST_F(Desktop_Test, ViewerGetsTheFileAsOneArgument) {
    Fake("xdg-open", 0);
    // A relative entry of PATH is never searched.
    setenv("PATH", ("relative:" + bin_.string() + ":/usr/bin:/bin").c_str(), 1);
    setenv("DISPLAY", ":0", 1);
    EXPECT_EQ(Desktop_Find_Program("xdg-open"), (bin_ / "xdg-open").string());
    EXPECT_EQ(Desktop_Find_Program("../xdg-open"), "");
    EXPECT_EQ(Desktop_Open(kNasty), kDesktop_Done);
    EXPECT_EQ(Wait_For_Log(), std::string(kNasty) + "\n");

    // The fake viewer is still in PATH, so this result comes from the missing display alone.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(Desktop_Open("a.pdf"), kDesktop_No_Display);
    // One of the two display variables is enough to get as far as the search for the program.
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(Desktop_Open("a.pdf"), kDesktop_Missing);
}

TEST_F(Desktop_Test, PrinterGetsTheFileAfterTheEndOfOptions) {
    setenv("PATH", (bin_.string() + ":/usr/bin:/bin").c_str(), 1);
    Fake("lp", 0);
    // A value that neither run of the fake returns, so the 0 below must have been stored by the
    // call.
    int code = -5;
    EXPECT_EQ(Desktop_Print(kNasty, &code), kDesktop_Done);
    EXPECT_EQ(code, 0);
    // Read without waiting: the exit code is already known, so the fake has finished its log.
    EXPECT_EQ(Slurp(log_), std::string("--\n") + kNasty + "\n");
    Fake("lp", 1);  // no default printer
    EXPECT_EQ(Desktop_Print("a.pdf", &code), kDesktop_Failed);
    EXPECT_EQ(code, 1);
    fs::remove(bin_ / "lp");
    // Leaves out the system folders, where a real lp might be found.
    setenv("PATH", bin_.c_str(), 1);
    EXPECT_EQ(Desktop_Print("a.pdf", &code), kDesktop_Missing);
}

}  // namespace
