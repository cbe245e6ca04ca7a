/*
 * Starts real programs through WRXSpawnv and follows them with CheckWRXProcess, which returns 1
 * once the process has ended and then hands out its exit code. Mode 0 waits for the end, modes 1
 * and 2 return while the program still runs, and -1 reports that nothing was started. Small shell
 * scripts in a temporary directory serve as the programs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/wrx_env.h"
#include "platform/wrx_process.h"
#include "temp_dir.h"

namespace {

std::string Script(const Temp_Dir& dir, const std::string& name, const std::string& body) {
    std::string path = dir.Write(name, "#!/bin/sh\n" + body);
    // The kernel only executes a file with its execute bit set; without this the script would
    // count as not startable.
    chmod(path.c_str(), 0755);
    return path;
}

TEST(Processes, ModeZeroReturnsWhenTheProgramHasEnded) {
    struct Case {
        const char* program;
        int exit_code;
    };
    const Case cases[] = {{"/bin/true", 0}, {"/bin/false", 1}};
    for (const auto& c : cases) {
        const char* argv[] = {c.program, nullptr};
        int id = WRXSpawnv(0, c.program, argv);
        ASSERT_GT(id, 0) << c.program;
        // Starts at a value that is not expected back, so a code left unwritten shows up as a
        // failure.
        int code = -2;
        EXPECT_EQ(CheckWRXProcess(id, &code), 1) << c.program;
        EXPECT_EQ(code, c.exit_code) << c.program;
    }
}

TEST(Processes, ArgumentsReachTheProgramAsTheyStand) {
    Temp_Dir dir;
    std::string out = dir / "args.txt";
    // The script writes its own name and its arguments, one per line in brackets, to the file
    // named by its first argument. Brackets make an empty argument visible.
    std::string tool =
        Script(dir, "tool", "for a in \"$0\" \"$@\"; do echo \"[$a]\"; done > \"$1\"\n");
    std::string bad = dir / "injected";
    // A shell would split this at the blanks and run touch twice; passed on as it stands it
    // remains one argument.
    std::string hostile = "a b; touch " + bad + " $(touch " + bad + ")";
    const char* argv[] = {"TOOL", out.c_str(), hostile.c_str(), "", nullptr};
    ASSERT_GT(WRXSpawnv(0, tool.c_str(), argv), 0);
    // The first line shows the script's path and not "TOOL": for a #! script the kernel hands the
    // interpreter that path as $0.
    EXPECT_EQ(Temp_Dir::Read(out), "[" + tool + "]\n[" + out + "]\n[" + hostile + "]\n[]\n");
    struct stat st;
    EXPECT_NE(stat(bad.c_str(), &st), 0) << "no command processor may run the arguments";
}

TEST(Processes, EnvironmentPathsFindTheProgram) {
    // "%s\\jointview_%-d.exe" built from the program directory finds "jointview_153".
    Temp_Dir dir;
    Script(dir, "Bin/jointview_153", "exit 7\n");
    // Differs from the file on disk in its separators, its letter case and the added .exe.
    std::string path = dir.Path() + "\\bin\\JOINTVIEW_153.exe";
    int id = WRXSpawnv(0, path.c_str(), nullptr);
    ASSERT_GT(id, 0);
    int code = -2;
    EXPECT_EQ(CheckWRXProcess(id, &code), 1);
    EXPECT_EQ(code, 7);
}

TEST(Processes, MissingProgramIsNotStarted) {
    Temp_Dir dir;
    std::string not_executable = dir.Write("plain.txt", "text\n");
    // An absolute path that does not exist, a bare name, a file without execute permission, a
    // directory and an empty name.
    const char* missing[] = {"/nonexistent/Planschau.exe", "Kraftwahl.exe", not_executable.c_str(),
                             dir.Path().c_str(), ""};
    for (int mode = 0; mode <= 2; ++mode)
        for (const char* program : missing)
            EXPECT_EQ(WRXSpawnv(mode, program, nullptr), -1) << mode << " " << program;
    EXPECT_EQ(WRXSpawnv(0, nullptr, nullptr), -1);
    EXPECT_EQ(WRXSpawnv(3, "/bin/true", nullptr), -1);  // no such mode
}

TEST(Processes, ModesOneAndTwoReturnAtOnce) {
    Temp_Dir dir;
    std::string gate = dir / "gate";
    // The script runs until the gate file appears, so the test decides when it ends and needs no
    // guessed delay.
    std::string tool = Script(dir, "wait", "while [ ! -f \"$1\" ]; do sleep 0.01; done\nexit 4\n");
    for (int mode = 1; mode <= 2; ++mode) {
        // Removes the gate of the round before; otherwise the second process would end at once and
        // not be seen running.
        std::remove(gate.c_str());
        const char* argv[] = {tool.c_str(), gate.c_str(), nullptr};
        int id = WRXSpawnv(mode, tool.c_str(), argv);
        ASSERT_GT(id, 0);
        EXPECT_EQ(CheckWRXProcess(id, nullptr), 0) << "still waiting for its gate";
        dir.Write("gate", "");
        // The polls are bounded: 500 waits of 10 ms give up after about five seconds instead of
        // hanging.
        int code = -2, polls = 0;
        while (!CheckWRXProcess(id, &code) && polls++ < 500) WRXSleep(10);
        EXPECT_EQ(code, 4);
        EXPECT_EQ(CheckWRXProcess(id, &code), 1);  // stays ended
        EXPECT_EQ(code, 4);
    }
}

TEST(Processes, UnknownIdentifiersCountAsEnded) {
    int code = 0;
    EXPECT_EQ(CheckWRXProcess(-1, &code), 1);  // the viewer was never started
    EXPECT_EQ(code, -1);
    EXPECT_EQ(CheckWRXProcess(1, &code), 1);  // not a child of this program
    EXPECT_EQ(FindWRXWindow("WRX - Profilmanager", 19), 0);
}

}  // namespace
