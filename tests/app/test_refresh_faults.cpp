// Faults of the environment during a refresh never cost the earlier result:
// a full disk, a file that may not grow, a kill at a chosen write or a full
// plot target leave the earlier print list and plot file byte for byte as
// they were, the one beside the other, and the run says which file and why
// and does not end with the success code.  A signal that ends the run and
// the next refresh leave no file beside them.  A national annex whose file
// cannot be read lends its name to no result.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jd_test_paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSuccess = 1;  // the exit code of a refresh that computed its position

struct Run_Result {
    int status = 0;
    std::string out;  // standard output and standard error
    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// How the environment treats the run: the largest file it may write (0: no
// limit) and whether crossing it kills the program (the signal's default)
// or fails the write.
struct Limits {
    rlim_t file_size = 0;
    bool killed = false;
};

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Refresh_Faults : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("refresh_faults_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tmp");
        const fs::path example = fs::path(JD_SOURCE_DIR) / "examples" / "153-end-plate";
        for (const char* f : {"P001_01.INP", "P001_01.TXT"}) fs::copy_file(example / f, dir_ / f);
        env_ = {"EXEC=" + dir_.string(), "DATA=" JD_DATA_DIR, "DRAM=" + dir_.string(),
                "TEMP=" + (dir_ / "tmp").string(), "WRX_APPLICATION_NUMBER=153"};
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Starts a refresh in a child, with the signals at their defaults.
    pid_t Start(const Limits& limits = {}) const {
        const fs::path log = dir_ / "tmp" / "run.log";
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(127);
            FILE* f = std::freopen(log.c_str(), "w", stdout);
            if (f == nullptr || dup2(fileno(stdout), 2) < 0) _exit(127);
            for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            if (limits.file_size > 0) {
                std::signal(SIGXFSZ, limits.killed ? SIG_DFL : SIG_IGN);
                const rlimit no_core{0, 0}, size{limits.file_size, limits.file_size};
                setrlimit(RLIMIT_CORE, &no_core);
                setrlimit(RLIMIT_FSIZE, &size);
            }
            const char* argv[] = {JOINTDESIGN_EXE, "P001", "0", "1", "1", "-refresh", nullptr};
            std::vector<char*> envp;
            for (const auto& e : env_) envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
            execve(JOINTDESIGN_EXE, const_cast<char**>(argv), envp.data());
            _exit(127);
        }
        return pid;
    }

    Run_Result Finish(pid_t pid) const {
        Run_Result r;
        waitpid(pid, &r.status, 0);
        r.out = Slurp(dir_ / "tmp" / "run.log");
        return r;
    }

    Run_Result Refresh(const Limits& limits = {}) const { return Finish(Start(limits)); }

    // The earlier result: a refresh that computed the position.
    void Refresh_Whole() {
        const Run_Result r = Refresh();
        ASSERT_TRUE(r.Exited(kSuccess)) << r.out;
        list_ = Slurp(dir_ / "P001_01.OLI");
        plot_ = Slurp(dir_ / "P0010001.SPF");
        ASSERT_NE(list_.find("Nachweis erbracht"), std::string::npos);
        ASSERT_NE(plot_.find("*EOI"), std::string::npos);
    }

    // Another title: the next result differs from the earlier one in both
    // files (the list's heading, the plot file's title).
    void Retitle() const { std::ofstream(dir_ / "P001_01.TXT", std::ios::binary) << kNew_Title; }

    // The result of the new title: both files new, the one beside the other.
    void Expect_New_Result(const std::string& what) const {
        const std::string list = Slurp(dir_ / "P001_01.OLI"), plot = Slurp(dir_ / "P0010001.SPF");
        EXPECT_NE(list.find(kNew_Title_Text), std::string::npos) << what;
        EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos) << what;
        EXPECT_NE(plot.find(kNew_Title_Text), std::string::npos) << what;
        EXPECT_NE(plot.find("*EOI"), std::string::npos) << what;
    }

    void Expect_Earlier_Result(const std::string& what) const {
        EXPECT_TRUE(Slurp(dir_ / "P001_01.OLI") == list_) << what << ": the print list changed";
        EXPECT_TRUE(Slurp(dir_ / "P0010001.SPF") == plot_) << what << ": the plot file changed";
    }

    // Files a failed write left beside the print list or the plot file.
    int Partial_Files() const {
        return int(Beside("P001_01.OLI").size() + Beside("P0010001.SPF").size());
    }

    std::vector<fs::path> Beside(const std::string& name) const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind(name + ".", 0) == 0) found.push_back(e.path());
        return found;
    }

    static constexpr const char* kNew_Title = "1.02:Zweiter Riegel\n";
    static constexpr const char* kNew_Title_Text = "Zweiter Riegel";

    fs::path dir_;
    std::vector<std::string> env_;
    std::string list_, plot_;
};

// A file system that takes no more than so many bytes of a file: the write
// that crosses it fails (EFBIG, as a full disk fails with ENOSPC).  The
// limits lie in the print list (250 kB) and in the plot file (200 kB), which
// is written while the list is open; at 230 kB the plot file is whole and
// the list fails.  The runs have another title, so that a new file beside an
// earlier one shows.
TEST_F(Refresh_Faults, AFailedWriteLeavesTheEarlierPrintListAndPlotFile) {
    Refresh_Whole();
    Retitle();
    for (rlim_t limit : {4096, 40000, 120000, 199000, 230000}) {
        const std::string what = "limit " + std::to_string(limit);
        const Run_Result r = Refresh({limit, false});
        ASSERT_TRUE(WIFEXITED(r.status)) << what;
        EXPECT_FALSE(r.Exited(kSuccess)) << what << "\n" << r.out;
        Expect_Earlier_Result(what);
        EXPECT_EQ(Partial_Files(), 0) << what;
        // Which file and why, in German.
        EXPECT_NE(r.out.find("kann nicht geschrieben werden"), std::string::npos) << what << r.out;
        EXPECT_TRUE(r.out.find("P001_01.OLI") != std::string::npos ||
                    r.out.find("P0010001.SPF") != std::string::npos)
            << what << r.out;
        EXPECT_NE(r.out.find("die Datei wird zu gro"), std::string::npos) << what << r.out;
        EXPECT_NE(r.out.find("bleibt unver"), std::string::npos) << what << r.out;
    }
    // Room again: the next refresh replaces both files.
    const Run_Result r = Refresh();
    EXPECT_TRUE(r.Exited(kSuccess)) << r.out;
    Expect_New_Result("room again");
    EXPECT_EQ(Partial_Files(), 0);
}

// Killed at a chosen write (the signal of a file grown beyond its limit):
// whatever the moment, the earlier files stay whole, the one beside the
// other; at 210 kB and 240 kB the plot file is whole and waits beside its
// name for the list.  The next refresh removes what the kills left.
TEST_F(Refresh_Faults, AKillAtAnyWriteLeavesTheEarlierPrintListAndPlotFile) {
    Refresh_Whole();
    Retitle();
    for (rlim_t limit : {1, 4096, 100000, 199000, 210000, 240000}) {
        const std::string what = "killed at " + std::to_string(limit);
        const Run_Result r = Refresh({limit, true});
        ASSERT_TRUE(WIFSIGNALED(r.status)) << what << "\n" << r.out;
        EXPECT_EQ(WTERMSIG(r.status), SIGXFSZ) << what;
        Expect_Earlier_Result(what);
    }
    EXPECT_GT(Partial_Files(), 0);  // a kill leaves its files beside the names
    const Run_Result r = Refresh();
    EXPECT_TRUE(r.Exited(kSuccess)) << r.out;
    Expect_New_Result("after the kills");
    EXPECT_EQ(Partial_Files(), 0);
}

// The plot file on a full device: said with the file and the reason, and
// the run does not end with the success code (it ended 1, silently).  The
// list, written whole, does not replace the earlier one without its plot
// file.
TEST_F(Refresh_Faults, AFullPlotTargetIsSaidAndFailsTheRun) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    Refresh_Whole();
    fs::remove(dir_ / "P0010001.SPF");
    ASSERT_EQ(symlink("/dev/full", (dir_ / "P0010001.SPF").c_str()), 0);
    Retitle();
    const Run_Result r = Refresh();
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_FALSE(r.Exited(kSuccess)) << r.out;
    EXPECT_NE(r.out.find("Die Plotdatei P0010001.SPF kann nicht geschrieben werden: kein Platz"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Die Ausgabeliste P001_01.OLI wird ohne ihre Plotdatei nicht ersetzt"),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(fs::is_symlink(dir_ / "P0010001.SPF"));
    EXPECT_TRUE(Slurp(dir_ / "P001_01.OLI") == list_);
    EXPECT_EQ(Partial_Files(), 0);
}

// SIGTERM, SIGINT or SIGHUP while a refresh writes: the files beside the
// names are removed and the run ends with the signal.  The run is stopped
// at a point by making one output a named pipe that is read no further (4
// kB, its writes then block): in the plot file with the list beside its
// name; in the list with the plot file open beside its name; in the list
// with the plot file whole and waiting beside its name.
TEST_F(Refresh_Faults, ASignalRemovesTheFilesBesideAndEndsTheRefreshWithIt) {
    struct Point {
        const char* what;
        const char* pipe;     // the output that is a named pipe
        const char* waiting;  // the output that stands beside its name
        bool whole;           // ... written whole
        int signal;
    };
    const Point points[] = {
        {"in the plot file", "P0010001.SPF", "P001_01.OLI", false, SIGTERM},
        {"in the list, the plot file open", "P001_01.OLI", "P0010001.SPF", false, SIGINT},
        {"in the list, the plot file whole", "P001_01.OLI", "P0010001.SPF", true, SIGHUP},
    };
    Refresh_Whole();
    Retitle();
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        const fs::path pipe = dir_ / p.pipe;
        fs::remove(pipe);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
        const int in = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(in, 0);
        fcntl(in, F_SETPIPE_SZ, 4096);
        const int room = fcntl(in, F_GETPIPE_SZ);
        const pid_t pid = Start();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool stopped = false;  // the point is reached and the pipe full
        char bytes[4096];
        while (!stopped && std::chrono::steady_clock::now() < end) {
            const std::vector<fs::path> waiting = Beside(p.waiting);
            const bool reached =
                waiting.size() == 1 && (!p.whole || Slurp(waiting[0]).ends_with("*EOI\n\n"));
            int queued = 0;
            ioctl(in, FIONREAD, &queued);
            stopped = reached && queued >= room;
            if (!reached && read(in, bytes, sizeof bytes) <= 0) usleep(1000);
            if (reached && !stopped) usleep(1000);
        }
        EXPECT_TRUE(stopped);
        kill(pid, p.signal);
        const Run_Result r = Finish(pid);
        close(in);
        ASSERT_TRUE(WIFSIGNALED(r.status)) << r.out;
        EXPECT_EQ(WTERMSIG(r.status), p.signal);
        EXPECT_EQ(Partial_Files(), 0);
        const bool list_piped = std::string(p.pipe) == "P001_01.OLI";
        EXPECT_TRUE(Slurp(dir_ / p.waiting) == (list_piped ? plot_ : list_));
        fs::remove(pipe);
        std::ofstream(pipe, std::ios::binary) << (list_piped ? list_ : plot_);
    }
}

// What a killed run left beside the position's print list and plot file
// ("<name>." and six letters or digits) goes with the next refresh; a file
// named like it but not so, and the leftovers of other names, stay.
TEST_F(Refresh_Faults, TheNextRefreshRemovesWhatAKilledRunLeftAndNothingElse) {
    Refresh_Whole();
    const char* left[] = {"P001_01.OLI.a1B2c3", "P0010001.SPF.ZZ9yy0"};
    const char* foreign[] = {"P001_01.OLI.a1B2c",      "P001_01.OLI.a1B2c34", "P001_01.OLI.a1B-c3",
                             "P001_01.OLI.a1B2c3.bak", "XP001_01.OLI.a1B2c3", "P001_01.OLIXa1B2c3",
                             "P001_02.OLI.a1B2c3",     "P0010002.SPF.ZZ9yy0", "P001_01.INP.a1B2c3"};
    for (const char* name : left) std::ofstream(dir_ / name) << "partial";
    for (const char* name : foreign) std::ofstream(dir_ / name) << "foreign";
    const Run_Result r = Refresh();
    EXPECT_TRUE(r.Exited(kSuccess)) << r.out;
    for (const char* name : left) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    for (const char* name : foreign) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
    Expect_Earlier_Result("the same input");
}

// The position's annex is "Deutschland": a built-in annex file that is
// missing, empty, cut short or holds a factor no annex can give stops the
// refresh before it computes; the message and the print list say which
// annex and file and what is wrong, and nothing is "Nachweis erbracht".
TEST_F(Refresh_Faults, AnUnreadableAnnexStopsTheRefreshBeforeItComputes) {
    const fs::path data = dir_ / "data";
    fs::create_directories(data / "NAD");
    for (const auto& e : fs::directory_iterator(JD_DATA_DIR))
        if (e.path().filename() != "NAD") fs::create_symlink(e.path(), data / e.path().filename());
    fs::copy_file(fs::path(JD_DATA_DIR) / "NAD" / "Standard.NAD", data / "NAD" / "Standard.NAD");
    const std::string whole = Slurp(fs::path(JD_DATA_DIR) / "NAD" / "Deutschland.NAD");
    std::string small_factor = whole;
    const std::string factors = " 5 1.000000 1.100000 1.250000";
    small_factor.replace(small_factor.find(factors), factors.size(), " 5 1.000000 0.001 1.250000");
    // EN 1990: psi1 of category A (F58); EN 1999: gamma_M1 of aluminium.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    const std::string psi = with("\n 0.70 0.50 0.30\n", "\n 0.70 nan 0.30\n");
    const std::string aluminium = with(" 1.100000 1.100000 1.250000 1.250000", " 1.1 0 1.25 1.25");
    env_[1] = "DATA=" + data.string();
    struct Case {
        const char* what;
        const char* text;  // null: no file
        const char* said;
    };
    const std::string cut = whole.substr(0, whole.size() / 3);
    const Case cases[] = {
        {"missing", nullptr, "Deutschland.NAD: Datei fehlt"},
        {"empty", "", "Deutschland.NAD: keine Datei eines nationalen Anhangs"},
        {"cut short", cut.c_str(), "Deutschland.NAD"},
        {"gamma_M1 0.001", small_factor.c_str(), "gamma_M1 = 0.001 liegt nicht zwischen 1 und 2"},
        {"EN 1990 psi1 nan", psi.c_str(), "#EC0: F58 (psi) = nan: keine endliche Zahl"},
        {"EN 1999 gamma_M1 0", aluminium.c_str(),
         "#EC9: gamma_M1 = 0 liegt nicht zwischen 1 und 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(data / "NAD" / "Deutschland.NAD");
        if (c.text) std::ofstream(data / "NAD" / "Deutschland.NAD", std::ios::binary) << c.text;
        const Run_Result r = Refresh();
        ASSERT_TRUE(WIFEXITED(r.status));
        EXPECT_FALSE(r.Exited(kSuccess)) << r.out;
        EXPECT_NE(r.out.find("kann nicht gelesen werden; die Position wird nicht berechnet"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        // The run reads the annex file twice (the default annex, then the
        // position's): its fault is said once.
        size_t faults = 0;
        for (size_t at = 0; (at = r.out.find("Lesefehler", at)) != std::string::npos; ++at)
            ++faults;
        EXPECT_EQ(faults, 1u) << r.out;
        const std::string list = Slurp(dir_ / "P001_01.OLI");
        EXPECT_NE(list.find("nationaler Anhang nicht lesbar"), std::string::npos);
        EXPECT_NE(list.find(c.said), std::string::npos);
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
        EXPECT_EQ(list.find("NA: Deutschland"), std::string::npos);
    }
    // The whole file: computed under its name.
    std::ofstream(data / "NAD" / "Deutschland.NAD", std::ios::binary) << whole;
    const Run_Result r = Refresh();
    EXPECT_TRUE(r.Exited(kSuccess)) << r.out;
    EXPECT_NE(Slurp(dir_ / "P001_01.OLI").find("Nachweis erbracht"), std::string::npos);
}

// DATA set but empty names no directory: as unset, the run is refused and
// the earlier result stays.
TEST_F(Refresh_Faults, AnEmptyDataDirectoryIsAsUnset) {
    Refresh_Whole();
    env_[1] = "DATA=";
    const Run_Result r = Refresh();
    EXPECT_TRUE(r.Exited(0)) << r.out;
    EXPECT_NE(r.out.find("EXEC und DATA m"), std::string::npos) << r.out;
    Expect_Earlier_Result("DATA empty");
}

}  // namespace
