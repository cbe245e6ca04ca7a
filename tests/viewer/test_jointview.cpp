// jointview as a program: command line, environment and exit codes.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "viewer/viewer.h"
#include "viewer_fixture.h"

namespace {

using namespace viewer_test;

// Runs jointview in `dir` with `args` and exactly the environment `env`.
int Start(const fs::path& dir, const std::vector<std::string>& args,
          const std::vector<std::string>& env) {
    const pid_t pid = fork();
    // The child leaves only through execve or _exit, so it never returns into the test runner or
    // flushes output buffers copied from the parent.
    if (pid == 0) {
        // Relative names such as out.png and P001_01.tmp resolve in the test's directory because
        // the change of directory comes before execve.
        if (chdir(dir.c_str()) != 0) _exit(127);
        // Descriptor 2 is made a copy of stdout, so messages from both streams land in run.log,
        // which "w" empties on each start.
        if (!std::freopen((dir / "run.log").c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0)
            _exit(127);
        std::vector<char*> argv{const_cast<char*>(JOINTVIEW_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        // The program sees envp alone and inherits nothing from the test's environment. execve
        // returns only on failure, and 127 then reports it.
        execve(JOINTVIEW_EXE, argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no real exit status (0 to 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from a PNG file's header; 0 0 when it is not one.
std::pair<int, int> Png_Size(const fs::path& p) {
    const std::string s = Slurp(p);
    // Width and height end at byte 24: 8 of signature, 4 of chunk length, 4 of chunk type, then 4
    // for each number.
    if (s.size() < 24 || s.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be = [&](size_t at) {
        int v = 0;
        // Most significant byte first: 00 00 03 20 gives 3 * 256 + 32 = 800. Without the cast,
        // bytes from 0x80 up could turn negative.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
        return v;
    };
    return {be(16), be(20)};
}

class Jointview : public Viewer_Test {};

TEST_F(Jointview, CommandLinesAndExitCodes) {
    const std::string example = Example("153-end-plate").string();
    const std::string data = "DATA=" JD_DATA_DIR;
    const std::string d = dir_.string();
    // DISPLAY is left out, so a desktop running the test does not lend its own.
    const std::vector<std::string> window_env = {"EXEC=" + d, "DRAM=" + d, "TEMP=" + d, data};
    Write(dir_ / "P001_01.tmp", Slurp(example));
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        int code;
        std::pair<int, int> png;  // size of out.png afterwards, 0 0 none
    };
    const Case cases[] = {
        {"default size", {"--png", "out.png", example}, {data}, 0, {800, 600}},
        {"given size", {"--png", "out.png", example, "320", "200"}, {data}, 0, {320, 200}},
        {"missing file", {"--png", "out.png", "P009_01.INP"}, {data}, kViewer_Exit_Failed, {0, 0}},
        {"size too small",
         {"--png", "out.png", example, "8", "200"},
         {data},
         kViewer_Exit_Usage,
         {0, 0}},
        {"size not a number",
         {"--png", "out.png", example, "320", "2e2"},
         {data},
         kViewer_Exit_Usage,
         {0, 0}},
        {"no DATA", {"--png", "out.png", example}, {}, kViewer_Exit_Usage, {0, 0}},
        {"no arguments", {}, window_env, kViewer_Exit_Usage, {0, 0}},
        {"window without EXEC", {"P001_01.tmp", "Position~1"}, {data}, kViewer_Exit_Usage, {0, 0}},
        // No display: a message, and the file stays for the next viewer.
        {"window without display", {"P001_01.tmp", "Position~1"}, window_env, 0, {0, 0}},
    };
    for (const Case& k : cases) {
        // Otherwise the 320 by 200 picture of the second case would still be found after "missing
        // file", which expects none.
        fs::remove(dir_ / "out.png");
        EXPECT_EQ(Start(dir_, k.args, k.env), k.code) << k.name << "\n" << Slurp(dir_ / "run.log");
        EXPECT_EQ(Png_Size(dir_ / "out.png"), k.png) << k.name;
    }
    // Two cases name this file on the command line, and it must outlast both unchanged.
    EXPECT_EQ(Slurp(dir_ / "P001_01.tmp"), Slurp(example));
}

}  // namespace
