// The design window on a virtual X server with a window manager, driven as
// a user drives it (xdotool): the annex selection sheet and the end menu
// open as finished dialogs (the panel behind their members, every button
// drawn over the lists) and each click reaches them, a press and its
// release sent at once; the sheet's "..." button says that the annex editor
// is missing and the sheet still closes; the remark editor closes at the
// first click on its confirm button after typing; a number field shows
// the digits typed before Return; a message box carries the program's title
// over the work area; and the graphics window of jointview opens beside the
// design window from the program folder that EXEC names.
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

// Last: X11 defines macros (None, Bool) that GoogleTest uses as names.
#include <gdk/gdkx.h>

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

// Whether `window` comes to hold the keyboard focus within 5 s.
bool Takes_The_Keys(long window, const fs::path& dir) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        if (std::atol(Xdotool({"getwindowfocus", "-f"}, dir).c_str()) == window) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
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

// Waits until `done` holds, at most `limit`; whether it held.
template <class F>
bool Eventually(F done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(100ms);
    }
}

// Whether a window manager runs on the display (EWMH's supporting check).
bool Window_Manager_Runs() {
    GdkScreen* screen = gdk_screen_get_default();
    return screen && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(
               screen, gdk_atom_intern_static_string("_NET_SUPPORTING_WM_CHECK"));
}

// The sheets as the headless tests place them on a 1280 x 1024 screen, in
// the coordinates of their client areas.
constexpr int kAnnexCancelX = 16 + 12, kAnnexButtonY = 261 + 12;
constexpr int kAnnexHelpX = 133 + 12, kAnnexMoreX = 237 + 12, kAnnexMoreY = 113 + 12;
// "Ausdrucksteuerung" (370 x 585, its page at 10, 42): "Vorbemerkungen",
// the drawing scale's field (page 195, 69: the text's baseline) and OK.
constexpr int kOptionsPrefaceX = 10 + 40, kOptionsPrefaceY = 42 + 42;
constexpr int kScaleX = 10 + 195, kScaleY = 42 + 69;
constexpr int kOptionsOkX = 790 - 455, kOptionsOkY = 780 - 220;
// The remark editor "Vorbemerkungen" (600 x 400): its text box and the
// confirm button.
constexpr int kRemarkTextX = 400 - 340, kRemarkTextY = 430 - 312;
constexpr int kRemarkConfirmX = 912 - 340, kRemarkConfirmY = 379 - 312;

class Design_Window_Manager : public ::testing::Test {
  protected:
    void SetUp() override {
        alarm(200);  // never hangs, whatever the display does
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display: run under scripts/with-xvfb";
        wm_ = On_Path("evilwm");
        if (wm_.empty() || On_Path("xdotool").empty())
            GTEST_SKIP() << "evilwm and xdotool are needed (scripts/install-deps)";
        ASSERT_TRUE(gdk_init_check(nullptr, nullptr)) << "the display does not open";
        dir_ = fs::temp_directory_path() / ("jointdesign_wm_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tmp");
        fs::copy_file(kExample / "P001_01.TXT", dir_ / "P001_01.TXT");
        fs::copy_file(kExample / "P001_01.INP", dir_ / "P001_01.INP");
        // evilwm's title font is the server's own "fixed": no font package
        // decides whether it starts.  A window manager that does not come
        // up fails the test: every test here is about windows it manages.
        wm_pid_ = Spawn({wm_, "-fn", "fixed"}, dir_, dir_ / "wm.log");
        ASSERT_TRUE(Eventually(Window_Manager_Runs, 20s))
            << "the window manager did not start: " << Read(dir_ / "wm.log");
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
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The joint drawn in the separate window of jointview as well.
    void With_Separate_Window() {
        std::string input = Read(dir_ / "P001_01.INP");
        const std::string options = "\n 0 0.000000 0 0 0 0\n";
        const std::size_t at = input.rfind(options);
        ASSERT_NE(at, std::string::npos) << "the option line of the example moved";
        input.replace(at, options.size(), "\n 0 0.000000 0 1 0 0\n");
        std::ofstream(dir_ / "P001_01.INP", std::ios::binary) << input;
    }
    // Starts the design program on the example position as the README
    // says: EXEC is the program folder the build put both programs in.
    void Start() {
        const fs::path exec = fs::path(JOINTDESIGN_EXE).parent_path();
        program_ = Spawn({JOINTDESIGN_EXE, "P001", "0", "1", "1"}, dir_, dir_ / "run.log",
                         {"EXEC=" + exec.string(), "DATA=" JD_DATA_DIR, "DRAM=" + dir_.string(),
                          "TEMP=" + (dir_ / "tmp").string(), "WRX_APPLICATION_NUMBER=153",
                          "NO_AT_BRIDGE=1", "GDK_BACKEND=x11"});
    }
    std::string Log() const { return Read(dir_ / "run.log"); }
    // Clicks a toolbar item of the main window.
    void Toolbar(long main, int command) {
        const Toolbar_Place p = Main_Toolbar_Place(command);
        Click(main, (p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2, dir_);
    }
    // Whether the window of the program with the title goes within 10 s.
    bool Gone(const std::string& title) {
        return Eventually([&] { return Find_Window(program_, title, dir_, 0ms) == 0; }, 10s);
    }
    // A message box of the program: its title is the program's name.
    long Message_Box() { return Find_Window(program_, "jointdesign", dir_); }
    // Confirms a message box with Return, as a user does.
    void Confirm(long box) {
        Xdotool({"windowactivate", "--sync", std::to_string(box)}, dir_);
        Xdotool({"key", "--clearmodifiers", "Return"}, dir_);
    }
    // Opens "Ausdrucksteuerung" from the main window.
    long Open_Print_Options() {
        const long main = Find_Window(program_, "Position.*", dir_);
        if (main == 0) return 0;
        Toolbar(main, kCommand_Print_Options);
        return Find_Window(program_, "Ausdrucksteuerung", dir_);
    }

    std::string wm_;
    fs::path dir_;
    pid_t wm_pid_ = -1, program_ = -1;
};

TEST_F(Design_Window_Manager, AnnexSheetAndEndMenuAreFinishedDialogsThatTakeEveryClick) {
    Start();
    const long main = Find_Window(program_, "Position.*", dir_);
    ASSERT_NE(main, 0) << Log();

    // The annex selection sheet (291 x 290): the panel beside the list and
    // the buttons; cancel, help, OK and "..." over the list, and the
    // picture button of the strip "Auswahl:".
    Toolbar(main, kCommand_Annex);
    const long annex = Find_Window(program_, "Nationale Anwendungsdokumente", dir_);
    ASSERT_NE(annex, 0) << Log();
    // It stands where the program put it, in the middle of the screen at
    // (495, 367), not under the pointer over the toolbar.
    Rect at;
    EXPECT_TRUE(Eventually(
        [&] {
            at = Geometry(annex, dir_);
            return std::abs(at.x - 495) <= 10 && std::abs(at.y - 367) <= 30;
        },
        5s))
        << "the sheet is at " << at.x << ", " << at.y;
    EXPECT_TRUE(Finished(annex, {{5, 150}, {285, 30}, {5, 257}},
                         {{"Abbrechen", 16, 261, 24},
                          {"Hilfe", 133, 261, 24},
                          {"OK", 250, 261, 24},
                          {"...", 237, 113, 24}},
                         dir_));
    Click(annex, kAnnexCancelX, kAnnexButtonY, dir_);
    EXPECT_TRUE(Gone("Nationale Anwendungsdokumente")) << "cancel was lost";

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
    EXPECT_EQ(Wait_For(program_, 20s), 1) << Log();
    program_ = -1;
    EXPECT_TRUE(fs::exists(dir_ / "P001_01.OLI"));
}

// The end menu stands in the middle of the main window wherever the user
// moved it and however large it is, not in the middle of the screen.
TEST_F(Design_Window_Manager, TheEndMenuStandsOnTheMainWindowWhereverItIs) {
    Start();
    const long main = Find_Window(program_, "Position.*", dir_);
    ASSERT_NE(main, 0) << Log();
    Xdotool({"windowsize", "--sync", std::to_string(main), "900", "700"}, dir_);
    Xdotool({"windowmove", "--sync", std::to_string(main), "300", "250"}, dir_);
    Rect m;
    ASSERT_TRUE(Eventually(
        [&] {
            m = Geometry(main, dir_);
            return m.width < 1000 && m.x >= 250;
        },
        5s))
        << "the main window did not move: " << m.x << ", " << m.y << ", " << m.width;
    std::this_thread::sleep_for(300ms);
    Toolbar(main, kCommand_End);
    const long end = Find_Window(program_, "BEARBEITUNG BEENDEN", dir_);
    ASSERT_NE(end, 0) << Log();
    Rect r;
    const bool placed = Eventually(
        [&] {
            r = Geometry(end, dir_);
            return std::abs(r.x + r.width / 2 - (m.x + m.width / 2)) <= 20 &&
                   std::abs(r.y + r.height / 2 - (m.y + m.height / 2)) <= 30;
        },
        5s);
    EXPECT_TRUE(placed) << "the end menu is at " << r.x << ", " << r.y << " (" << r.width << " x "
                        << r.height << "), the main window at " << m.x << ", " << m.y << " ("
                        << m.width << " x " << m.height << ")";
    Click(end, 30 + 12, r.height - 1 - 28 + 12, dir_);  // cancel
    EXPECT_TRUE(Gone("BEARBEITUNG BEENDEN"));
}

// "..." starts the annex editor, which this installation does not have: a
// message box says so; the sheet then still takes "?" and "Abbrechen".
TEST_F(Design_Window_Manager, TheMoreButtonSaysTheEditorIsMissingAndTheSheetStillCloses) {
    Start();
    const long main = Find_Window(program_, "Position.*", dir_);
    ASSERT_NE(main, 0) << Log();
    Toolbar(main, kCommand_Annex);
    const long annex = Find_Window(program_, "Nationale Anwendungsdokumente", dir_);
    ASSERT_NE(annex, 0) << Log();
    ASSERT_TRUE(Finished(annex, {{5, 150}}, {{"...", 237, 113, 24}}, dir_));

    Click(annex, kAnnexMoreX, kAnnexMoreY, dir_);
    const long missing = Message_Box();
    ASSERT_NE(missing, 0) << "no word on the missing editor: " << Log();
    EXPECT_NE(Log().find("Der Editor der Anwendungsdokumente ist nicht installiert"),
              std::string::npos)
        << Log();
    Confirm(missing);
    ASSERT_TRUE(Gone("jointdesign")) << "the message box stays";
    // The strip's editor button says the same; after either box the sheet
    // takes the keys again, not the main window behind it.
    EXPECT_TRUE(Takes_The_Keys(annex, dir_)) << "the keys did not return to the sheet";
    Click(annex, 12 + 251 + 4, 35 + 7 + 3, dir_);
    const long again = Message_Box();
    ASSERT_NE(again, 0) << "no word from the strip's editor button: " << Log();
    Confirm(again);
    ASSERT_TRUE(Gone("jointdesign")) << "the message box stays";
    EXPECT_TRUE(Takes_The_Keys(annex, dir_)) << "the keys did not return to the sheet";

    // Help answers with its box, and cancel closes the sheet.
    Click(annex, kAnnexHelpX, kAnnexButtonY, dir_);
    const long help = Find_Window(program_, "Hilfe", dir_);
    ASSERT_NE(help, 0) << "help was lost after \"...\": " << Log();
    Confirm(help);
    ASSERT_TRUE(Gone("Hilfe"));
    // The pointer rests on the strip "Auswahl:" (the sheet waits there for
    // its picture button), then jumps to cancel, which still closes it.
    Xdotool({"mousemove", "--window", std::to_string(annex), "40", "42"}, dir_);
    std::this_thread::sleep_for(500ms);
    Click(annex, kAnnexCancelX, kAnnexButtonY, dir_);
    EXPECT_TRUE(Gone("Nationale Anwendungsdokumente")) << "cancel was lost after \"...\"";
}

// After typing in the remark editor one click on its confirm button closes
// it and the text is the preface.
TEST_F(Design_Window_Manager, ConfirmAfterTypingClosesTheRemarkEditorAtTheFirstClick) {
    Start();
    const long options = Open_Print_Options();
    ASSERT_NE(options, 0) << Log();
    ASSERT_TRUE(Finished(options, {}, {}, dir_));
    Click(options, kOptionsPrefaceX, kOptionsPrefaceY, dir_);
    const long remark = Find_Window(program_, "Vorbemerkungen", dir_);
    ASSERT_NE(remark, 0) << Log();
    ASSERT_TRUE(Finished(remark, {}, {}, dir_));
    Click(remark, kRemarkTextX, kRemarkTextY, dir_);
    std::this_thread::sleep_for(300ms);
    Xdotool({"type", "--delay", "50", "Hinweis"}, dir_);
    std::this_thread::sleep_for(300ms);
    Click(remark, kRemarkConfirmX, kRemarkConfirmY, dir_);
    EXPECT_TRUE(Gone("Vorbemerkungen")) << "the first click on confirm was lost";
    // The sheet under it takes the keys again, not the main window.
    EXPECT_TRUE(Takes_The_Keys(options, dir_))
        << "the keys did not return to the sheet: " << Xdotool({"getwindowfocus", "-f"}, dir_);
    Click(options, kOptionsOkX, kOptionsOkY, dir_);
    EXPECT_TRUE(Gone("Ausdrucksteuerung"));
}

// A number field shows what is typed before Return: its drawing changes
// with every digit.
TEST_F(Design_Window_Manager, TypedDigitsShowInTheNumberFieldBeforeReturn) {
    Start();
    const long options = Open_Print_Options();
    ASSERT_NE(options, 0) << Log();
    ASSERT_TRUE(Finished(options, {}, {}, dir_));
    const auto field = [&] {
        const Rect w = Geometry(options, dir_);
        return Screenshot({w.x + kScaleX - 6, w.y + kScaleY - 13, 60, 18});
    };
    const auto changes_from = [&](const Shot& before) {
        return Eventually([&] { return field().pixels != before.pixels; }, 5s);
    };
    const Shot shown = field();
    ASSERT_FALSE(shown.pixels.empty());
    ASSERT_LT(shown.Black_Share(), 0.5) << "no field at the drawing scale";
    Click(options, kScaleX + 8, kScaleY - 4, dir_);
    std::this_thread::sleep_for(500ms);
    const Shot editing = field();
    Xdotool({"type", "7"}, dir_);
    EXPECT_TRUE(changes_from(editing)) << "the first digit does not show";
    const Shot one = field();
    Xdotool({"type", "5"}, dir_);
    EXPECT_TRUE(changes_from(one)) << "the second digit does not show";
    Xdotool({"key", "Return"}, dir_);
    Click(options, kOptionsOkX, kOptionsOkY, dir_);
    EXPECT_TRUE(Gone("Ausdrucksteuerung"));
}

// A message box has the program's title and stands over the work area of
// the window, not over its toolbar.
TEST_F(Design_Window_Manager, AMessageBoxHasTheProgramsTitleOverTheWorkArea) {
    Start();
    const long main = Find_Window(program_, "Position.*", dir_);
    ASSERT_NE(main, 0) << Log();
    Toolbar(main, kCommand_Help);
    const long box = Message_Box();
    ASSERT_NE(box, 0) << "no box titled with the program's name: " << Log();
    // The window manager may show it first where the pointer is.
    const Rect m = Geometry(main, dir_);
    const Toolbar_Place bar = Main_Toolbar_Place(kCommand_Help);
    Rect b;
    const bool placed = Eventually(
        [&] {
            b = Geometry(box, dir_);
            return b.y > m.y + bar.y2 && std::abs(b.x + b.width / 2 - (m.x + m.width / 2)) <= 20;
        },
        5s);
    EXPECT_TRUE(placed) << "the box is not in the middle of the window, below its toolbar: at "
                        << b.x << ", " << b.y << ", " << b.width << " x " << b.height;
    Confirm(box);
    EXPECT_TRUE(Gone("jointdesign"));
}

// The graphics window opens beside the design window: jointview stands in
// the program folder that EXEC names.
TEST_F(Design_Window_Manager, TheGraphicsWindowStartsFromTheProgramFolder) {
    EXPECT_EQ(fs::path(JOINTVIEW_EXE).parent_path(), fs::path(JOINTDESIGN_EXE).parent_path());
    With_Separate_Window();
    Start();
    ASSERT_NE(Find_Window(program_, "Position.*", dir_), 0) << Log();
    EXPECT_NE(Search({"--class", "jointview"}, dir_, 30s), 0) << Log();
    EXPECT_EQ(Log().find("kann nicht gestartet werden"), std::string::npos) << Log();
}

}  // namespace
