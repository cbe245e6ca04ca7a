// The design window on a virtual X server with a window manager, driven as
// a user drives it (xdotool), with the graphics window of jointview open
// beside it: the annex selection sheet and the end menu open as finished
// dialogs (the panel behind their members, every button drawn over the
// lists) and each click reaches them, a press and its release sent at once.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/design_window.h"
#include "jd_test_paths.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kExample = fs::path(JD_SOURCE_DIR) / "examples" / "153-end-plate";

// A program on the path, empty when there is none.
std::string On_Path(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// Starts a program with the argument vector; its output goes to `log`.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& dir, const fs::path& log,
            const std::vector<std::string>& env = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        FILE* f = std::freopen(log.c_str(), "w", stdout);
        if (f == nullptr || dup2(fileno(stdout), 2) < 0) _exit(127);
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Waits for a child at most `limit`; its exit code, -1 when it did not end
// (it is then ended) or did not exit.
int Wait_For(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 || std::chrono::steady_clock::now() > end) break;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// xdotool with its arguments; its standard output.
std::string Xdotool(const std::vector<std::string>& args, const fs::path& dir) {
    std::vector<std::string> all{On_Path("xdotool")};
    all.insert(all.end(), args.begin(), args.end());
    const fs::path out = dir / "xdotool.out";
    const pid_t pid = Spawn(all, dir, out);
    Wait_For(pid, 5s);
    std::ifstream in(out);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The first shown window that meets every condition of xdotool's search;
// 0 when none appears in time.
long Search(const std::vector<std::string>& conditions, const fs::path& dir,
            std::chrono::milliseconds limit) {
    std::vector<std::string> args{"search", "--all", "--onlyvisible"};
    args.insert(args.end(), conditions.begin(), conditions.end());
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::string out = Xdotool(args, dir);
        if (!out.empty()) return std::atol(out.c_str());
        if (std::chrono::steady_clock::now() >= end) return 0;
        std::this_thread::sleep_for(50ms);
    }
}

// The window of a process whose title is `title`.
long Find_Window(pid_t pid, const std::string& title, const fs::path& dir,
                 std::chrono::milliseconds limit = 15s) {
    return Search({"--pid", std::to_string(pid), "--name", "^" + title + "$"}, dir, limit);
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The client area of a window on the screen.
Rect Geometry(long window, const fs::path& dir) {
    const std::string out = Xdotool({"getwindowgeometry", "--shell", std::to_string(window)}, dir);
    Rect r;
    auto value = [&](const char* key) {
        const std::size_t at = out.find(key);
        return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + std::strlen(key));
    };
    r.x = value("X=");
    r.y = value("Y=");
    r.width = value("WIDTH=");
    r.height = value("HEIGHT=");
    return r;
}

// A press and its release at a point of a window, sent together.
void Click(long window, int x, int y, const fs::path& dir) {
    Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
             "click", "1"},
            dir);
}

struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
    // The colours in a rectangle (width w, height h from x, y).
    std::set<std::uint32_t> Colours(int x, int y, int w, int h) const {
        std::set<std::uint32_t> c;
        for (int j = y; j < y + h && j < height; ++j)
            for (int i = x; i < x + w && i < width; ++i) c.insert(At(i, j));
        return c;
    }
    double Black_Share() const {
        std::size_t black = 0;
        for (std::uint32_t p : pixels)
            if (((p >> 16) & 0xFF) < 24 && ((p >> 8) & 0xFF) < 24 && (p & 0xFF) < 24) ++black;
        return pixels.empty() ? 1.0 : double(black) / double(pixels.size());
    }
};

// What the screen shows in a rectangle; kept in `keep` when given.
Shot Screenshot(const Rect& r, const char* keep = nullptr) {
    Shot shot;
    GdkWindow* root = gdk_get_default_root_window();
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(root, r.x, r.y, r.width, r.height);
    if (!pixbuf) return shot;
    if (keep) gdk_pixbuf_save(pixbuf, keep, "png", nullptr, nullptr);
    shot.width = gdk_pixbuf_get_width(pixbuf);
    shot.height = gdk_pixbuf_get_height(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const guchar* p = data + y * stride + x * channels;
            shot.pixels.push_back(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    g_object_unref(pixbuf);
    return shot;
}

std::uint32_t Panel_Colour() {
    int r = 0, g = 0, b = 0;
    pxQCR(GetWRXColor(WRX_Color_Panel), &r, &g, &b);
    return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// A button of a dialog: its rectangle in the client area.
struct Button {
    const char* name;
    int x, y, size;
};

// The dialog as finished: hardly any black, the panel at the given points
// and every button drawn (more than a flat patch, not the panel alone).
// Waits for the window to be drawn; false with the reason when it is not.
testing::AssertionResult Finished(long window, const std::vector<std::pair<int, int>>& panel,
                                  const std::vector<Button>& buttons, const fs::path& dir) {
    Shot shot;
    std::string why = "no screenshot";
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(100ms);
        shot = Screenshot(Geometry(window, dir));
        if (shot.pixels.empty()) continue;
        why.clear();
        if (shot.Black_Share() > 0.2) why = "the dialog is mostly black";
        for (const auto& [x, y] : panel)
            if (why.empty() && shot.At(x, y) != Panel_Colour())
                why = "no panel at " + std::to_string(x) + ", " + std::to_string(y);
        for (const Button& b : buttons) {
            if (!why.empty()) break;
            const auto colours = shot.Colours(b.x, b.y, b.size, b.size);
            if (colours.size() < 3 || (colours.size() < 6 && colours.count(Panel_Colour())))
                why = std::string("the button ") + b.name + " is not drawn";
        }
        if (why.empty()) return testing::AssertionSuccess();
    }
    // The screen as it was, for a look at what went wrong.
    Screenshot({0, 0, 1280, 1024}, "design_window_wm_failed.png");
    const Rect r = Geometry(window, dir);
    return testing::AssertionFailure() << why << " (window at " << r.x << ", " << r.y << ", "
                                       << r.width << " x " << r.height << ")";
}

class Design_Window_Manager : public ::testing::Test {
  protected:
    void SetUp() override {
        alarm(100);  // never hangs, whatever the display does
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display: run under xvfb-run";
        wm_ = On_Path("evilwm");
        if (wm_.empty() || On_Path("xdotool").empty())
            GTEST_SKIP() << "evilwm and xdotool are needed (scripts/install-deps)";
        if (!gdk_init_check(nullptr, nullptr)) GTEST_SKIP() << "the display does not open";
        dir_ = fs::temp_directory_path() / ("jointdesign_wm_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tmp");
        fs::create_directories(dir_ / "exec");
        fs::create_symlink(JOINTVIEW_EXE, dir_ / "exec" / "jointview");
        fs::copy_file(kExample / "P001_01.TXT", dir_ / "P001_01.TXT");
        // The joint drawn in the separate window of jointview as well.
        std::ifstream in(kExample / "P001_01.INP", std::ios::binary);
        std::string input{std::istreambuf_iterator<char>(in), {}};
        const std::string options = "\n 0 0.000000 0 0 0 0\n";
        const std::size_t at = input.rfind(options);
        ASSERT_NE(at, std::string::npos) << "the option line of the example moved";
        input.replace(at, options.size(), "\n 0 0.000000 0 1 0 0\n");
        std::ofstream(dir_ / "P001_01.INP", std::ios::binary) << input;
        wm_pid_ = Spawn({wm_}, dir_, dir_ / "wm.log");
    }
    void TearDown() override {
        for (pid_t pid : {program_, wm_pid_})
            if (pid > 0) Wait_For(pid, 0ms);
        // The viewer ends when it reads the end line that the design
        // program leaves when it ends; else with the virtual server.
        std::error_code error;  // the viewer may still remove its file
        if (!dir_.empty()) fs::remove_all(dir_, error);
        alarm(0);
    }

    // Starts the design program on the example position.
    void Start() {
        program_ = Spawn({JOINTDESIGN_EXE, "P001", "0", "1", "1"}, dir_, dir_ / "run.log",
                         {"EXEC=" + (dir_ / "exec").string(), "DATA=" JD_DATA_DIR,
                          "DRAM=" + dir_.string(), "TEMP=" + (dir_ / "tmp").string(),
                          "WRX_APPLICATION_NUMBER=153", "NO_AT_BRIDGE=1", "GDK_BACKEND=x11"});
    }
    std::string Log() const {
        std::ifstream in(dir_ / "run.log");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Clicks a toolbar item of the main window.
    void Toolbar(long main, int command) {
        const Toolbar_Place p = Main_Toolbar_Place(command);
        Click(main, (p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2, dir_);
    }

    std::string wm_;
    fs::path dir_;
    pid_t wm_pid_ = -1, program_ = -1;
};

TEST_F(Design_Window_Manager, AnnexSheetAndEndMenuAreFinishedDialogsThatTakeEveryClick) {
    Start();
    const long main = Find_Window(program_, "Position.*", dir_);
    ASSERT_NE(main, 0) << Log();
    // The graphics window beside it, which the design program started.
    ASSERT_NE(Search({"--class", "jointview"}, dir_, 15s), 0) << Log();

    // The annex selection sheet (291 x 290): the panel beside the list and
    // the buttons; cancel, help, OK and "..." over the list.
    Toolbar(main, kCommand_Annex);
    const long annex = Find_Window(program_, "Nationale Anwendungsdokumente", dir_);
    ASSERT_NE(annex, 0) << Log();
    EXPECT_TRUE(Finished(annex, {{5, 150}, {285, 30}, {5, 257}},
                         {{"Abbrechen", 16, 261, 24},
                          {"Hilfe", 133, 261, 24},
                          {"OK", 250, 261, 24},
                          {"...", 237, 113, 24}},
                         dir_));
    Click(annex, 16 + 12, 261 + 12, dir_);  // cancel
    const auto gone = std::chrono::steady_clock::now() + 5s;
    while (Find_Window(program_, "Nationale Anwendungsdokumente", dir_, 0ms) != 0 &&
           std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Find_Window(program_, "Nationale Anwendungsdokumente", dir_, 0ms), 0)
        << "cancel was lost";

    // The end menu: cancel at (30, bottom - 28), OK at (right - 50,
    // bottom - 28); OK saves and ends the program with 1.
    Toolbar(main, kCommand_End);
    const long end = Find_Window(program_, "BEARBEITUNG BEENDEN", dir_);
    ASSERT_NE(end, 0) << Log();
    const Rect r = Geometry(end, dir_);
    const int bottom = r.height - 1 - 28;
    EXPECT_TRUE(Finished(end, {{4, r.height - 6}, {15, bottom + 12}},
                         {{"Abbrechen", 30, bottom, 24}, {"OK", r.width - 50, bottom, 24}}, dir_));
    Click(end, r.width - 50 + 12, bottom + 12, dir_);
    EXPECT_EQ(Wait_For(program_, 10s), 1) << Log();
    program_ = -1;
    EXPECT_TRUE(fs::exists(dir_ / "P001_01.OLI"));
}

}  // namespace
