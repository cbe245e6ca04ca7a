/*
 * Starts helper programs from the EXEC directory, waits behind a small box while their window is
 * open, and turns the answer files they leave in TEMP into data for the caller. A component choice
 * names an export file, if need be extracted from an archive; the section-force tool runs on that
 * file, and its answer is parsed into one import record that the getters read. That record, the
 * last component choice, the animation and the viewer's process id are file-level state, so a new
 * import replaces the results of the one before. An import must have succeeded before the getters
 * give data, and pointers from them end with the next import or with Free_Cut_Results. The photo
 * viewer is the exception to the waiting: it is started and left running.
 */
#include "dialogs/tool_clients.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/files/environment_file.h"
#include "foundation/text_services.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_process.h"
#include "platform/wrx_sheets.h"

// Handed to posix_spawnp so that 7z runs with this program's environment.
extern char** environ;

namespace {

// The second line of a busy message whose first names the tool.
const char* const kBusy_Close = "ist bereits aktiv. Bitte schließen Sie"_cp;

void Not_Installed(const char* name) {
    char line[300];
    std::snprintf(line, sizeof line, "- %s -", name);
    Init_Message();
    Set_Message_Title("Installationsproblem");
    Fill_Message("Das WRX-Werkzeug");
    Fill_Message(line);
    Fill_Message("ist nicht installiert!");
    Draw_Message();
}

// The wait box of Start_Tool_And_Wait: ten squares, one of them filled.
struct Wait_Box {
    // The centre of the screen; the box and its squares are all placed relative to it, so Show and
    // Remove address the same rectangle.
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int black = 0, white = 0, blue = 0;
    int current = 0;

    // Squares are 23 pixels apart and 15 wide, which leaves a gap of 8: k = 0 starts at cx - 110,
    // and k = 9 at cx + 97 ends at cx + 112, inside the box edge at cx + 130.
    void Square(int k, int fill, int frame) const {
        const int x = cx - 110 + 23 * k;
        pxFgc(fill);
        pxRect(x, cy, x + 15, cy + 15);
        pxFgc(frame);
        pxLine(x, cy, x + 15, cy);
        pxLine(x + 15, cy, x + 15, cy + 15);
        pxLine(x + 15, cy + 15, x, cy + 15);
        pxLine(x, cy + 15, x, cy);
    }
    void Show(const Tool_Description& tool) const {
        // The background must be saved before the first drawing, since Remove puts back exactly
        // this rectangle.
        Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
        pxFgc(white);
        pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
        pxFgc(black);
        pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
        pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
        pxLine(cx + 130, cy + 30, cx - 130, cy + 30);
        pxLine(cx - 130, cy + 30, cx - 130, cy - 30);
        Pop_RFont(4096);
        if (tool.wait_text) {
            pxText(cx + tool.text_x, cy - 10, tool.wait_text, tool.wait_length);
            // The same text once more, one pixel to the right, thickens the strokes.
            pxText(cx + tool.text_x + 1, cy - 10, tool.wait_text, tool.wait_length);
        }
        Push_RFont();
        pxFgc(blue);
        for (int k = 0; k < 10; ++k) {
            const int x = cx - 110 + 23 * k;
            pxLine(x, cy, x + 15, cy);
            pxLine(x + 15, cy, x + 15, cy + 15);
            pxLine(x + 15, cy + 15, x, cy + 15);
            pxLine(x, cy + 15, x, cy);
        }
    }
    // Empties the current square, then fills the next, so two squares are redrawn for each step.
    // Show leaves all ten unfilled and current is 0, so the first call fills square 1; after
    // square 9 the modulo leads back to 0.
    void Advance() {
        Square(current, white, blue);
        current = (current + 1) % 10;
        Square(current, blue, black);
        pxFlsh();
    }
    void Remove() const { Restore_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30); }
};

// The description of a tool whose busy message is the two lines, the
// lengths taken from the title and the wait text.
Tool_Description Describe_Tool(const char* title, const char* executable,
                               const char* const* arguments, const char* busy_line_1,
                               const char* busy_line_2, const char* wait_text, int text_x) {
    // The description stores the pointers and copies no text, so title, arguments and messages
    // must live until the tool has been waited for. The callers' local arrays do, because
    // Start_Tool_And_Wait returns after the wait. title and wait_text must not be NULL, as their
    // lengths are measured here.
    Tool_Description tool;
    tool.title = title;
    tool.title_length = int(std::strlen(title));
    tool.executable = executable;
    tool.arguments = arguments;
    tool.busy_line_1 = busy_line_1;
    tool.busy_line_2 = busy_line_2;
    tool.wait_text = wait_text;
    tool.wait_length = int(std::strlen(wait_text));
    tool.text_x = text_x;
    return tool;
}

}  // namespace

int Start_Tool_And_Wait(const Tool_Description& tool) {
    Wait_Box box;
    box.black = Nearest_RGB_Color(0, 0, 0);
    box.white = Nearest_RGB_Color(255, 255, 255);
    box.blue = Nearest_RGB_Color(0, 128, 255);
    // Tested before anything is started or drawn: a second instance would have the same title, and
    // the wait loop below could not tell the two apart.
    if (FindWRXWindow(tool.title, tool.title_length)) {
        Init_Message();
        if (tool.busy_line_1) Fill_Message(tool.busy_line_1);
        if (tool.busy_line_2) Fill_Message(tool.busy_line_2);
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        return 0;
    }
    const std::string path = Environment_File_Path("EXEC", tool.executable);
    if (path.empty()) return 0;
    // By convention the program's own path comes first, then the tool's arguments, then the
    // closing NULL. The vector borrows path's characters, so path must not change before the
    // start.
    std::vector<const char*> argv{path.c_str()};
    if (tool.arguments)
        for (const char* const* a = tool.arguments; *a; ++a) argv.push_back(*a);
    argv.push_back(nullptr);
    // Writes out the buffers of all open output streams, so that the tool finds complete data in
    // files this program has written.
    std::fflush(nullptr);
    // A file that is missing or not executable takes the same way as a failed start: the id
    // becomes -1 and the message below follows.
    const int id = access(path.c_str(), X_OK) == 0 ? WRXSpawnv(1, path.c_str(), argv.data()) : -1;
    if (id <= 0) {
        Not_Installed(tool.executable);
        return 1;
    }
    // Ties the title to the process id, so that FindWRXWindow can find the tool by its title. The
    // title is cut to title_length, the same length used in the searches.
    Register_WRX_Tool_Window(std::string(tool.title, size_t(tool.title_length)).c_str(), id);

    box.Show(tool);
    setMouseCursor(6);
    bool open = false;
    // Up to 30 looks 100 ms apart, about 3 s. If the window does not appear, open stays false, the
    // loop below is skipped and the box is removed at once.
    for (int i = 0; i < 30 && !open; ++i) {
        open = FindWRXWindow(tool.title, tool.title_length) != 0;
        if (!open) WRXSleep(100);
    }
    // Each round moves the filled square one place and sleeps 120 ms, so a full pass over the ten
    // squares takes about 1.2 s. The end of the tool is noticed at the next round.
    while (open && FindWRXWindow(tool.title, tool.title_length)) {
        box.Advance();
        WRX_Message message{};
        GetWRXMessage(WRX_MSG_POLL, &message);  // keep the window system answering
        WRXSleep(120);
    }
    setMouseCursor(0);
    box.Remove();
    return 1;
}

// ---- Wait animation ----------------------------------------------------------

namespace {

struct Animation {
    int x = 0, y = 0;
    int frame = -1;
    // Earliest time of the next frame. The steady clock is used because setting the system time
    // does not move it.
    std::chrono::steady_clock::time_point next;
};
Animation animation;
std::atomic<bool> animation_running{false};

// Restoring the background erases the previous frame; saving it again keeps a copy for the next
// frame or for Stop_Wait_Animation. A saved rectangle must therefore exist before the first call.
// The buffering mode is set aside during the drawing and put back before the flush.
void Draw_Animation_Frame() {
    const Animation& a = animation;
    const int buffering = pxBuff(-1);
    Restore_Screen_Rectangle(a.x, a.y, a.x + 83, a.y + 83);
    Save_Screen_Rectangle(a.x, a.y, a.x + 83, a.y + 83);
    // The frames lie side by side in the bitmap, 84 pixels wide with one pixel between them: frame
    // 0 starts at column 1, frame 1 at 86 and frame 11 at 936.
    pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * a.frame, 1, 84, 84, a.x, a.y, a.x + 83,
                                a.y + 83, 0, 0, 255, 255, 0);
    pxBuff(buffering);
    pxFlsh();
}

}  // namespace

int Start_Wait_Animation(int x, int y) {
    if (animation_running) return -1;
    // One negative coordinate is enough to centre both. Half of the 84 pixels, less one, is
    // subtracted from the screen centre.
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    animation.x = x;
    animation.y = y;
    animation.frame = 0;
    // Must come before Draw_Animation_Frame, which begins by restoring this rectangle.
    Save_Screen_Rectangle(x, y, x + 83, y + 83);
    animation_running = true;
    Draw_Animation_Frame();
    animation.next = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    return 1;
}

// May be called as often as wanted, since calls before the due time return without drawing. The
// next due time counts from now and not from the missed one, so a call that comes 350 ms late
// advances one frame and does not race through the skipped ones.
void Step_Wait_Animation(void) {
    if (!animation_running) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < animation.next) return;
    animation.frame = (animation.frame + 1) % 12;
    Draw_Animation_Frame();
    animation.next = now + std::chrono::milliseconds(100);
}

void Stop_Wait_Animation(void) {
    // The exchange lets one call per start pass, so a repeated stop does not restore an old
    // background over newer drawing.
    if (!animation_running.exchange(false)) return;
    Restore_Screen_Rectangle(animation.x, animation.y, animation.x + 83, animation.y + 83);
    pxFlsh();
    animation.frame = -1;
}

int Wait_Animation_Frame(void) {
    return animation_running ? animation.frame : -1;
}

// ---- Component selection -----------------------------------------------------

namespace {

// The one answer record of Run_Component_Selection_Tool. Callers get a pointer to it, and the next
// run overwrites it, so whoever needs the choice longer must copy it, as Export_File_Of does.
Component_Selection selection;

// One answer text into a field: « ... » (at most 255 bytes read), cut to
// the field; anything else leaves the field as it is.
template <size_t N>
void Read_Field(FILE* file, char (&field)[N]) {
    char text[Guillemet_Text_Size];
    const int n = Read_Guillemet_String(file, text);
    if (n < 0) return;
    // One byte is kept for the closing zero: a text of 50 bytes for a field of 40 is cut to 39. An
    // empty text has n = 0 and clears the field.
    const size_t len = std::min(size_t(n), N - 1);
    std::memcpy(field, text, len);
    field[len] = 0;
}

}  // namespace

// Passes the mode as decimal text, waits for the tool and reads its answer file. The result is
// NULL when the answer path cannot be formed, the tool is already open, or there is no answer file
// to open.
Component_Selection* Run_Component_Selection_Tool(int mode) {
    char mode_text[16];
    std::snprintf(mode_text, sizeof mode_text, "%d", mode);
    const char* args[] = {mode_text, nullptr};
    const Tool_Description tool = Describe_Tool(
        "WRX - Bauteilauswahl", "WROSelct.exe", args, "Das WRX-Werkzeug zur Auswahl von Bauteilen",
        kBusy_Close, "Bitte wählen Sie ein Bauteil aus"_cp, -110);
    const std::string answer = Environment_File_Path("TEMP", "WROSelct.tmp");
    if (answer.empty()) return nullptr;
    if (!Start_Tool_And_Wait(tool)) return nullptr;
    FILE* file = std::fopen(answer.c_str(), "rb");
    if (!file) return nullptr;
    Component_Selection& s = selection;
    // The archive part of the answer is optional, so it is cleared first; otherwise an archive
    // from an earlier choice would still seem to apply.
    s.archive_flag = 0;
    s.archive_path[0] = 0;
    if (std::fscanf(file, "%d%d", &s.first_number, &s.second_number) == 2) {
        // The calls follow the order of the texts in the file; changing their order would put
        // texts into the wrong fields.
        Read_Field(file, s.component_name);
        Read_Field(file, s.text2);
        Read_Field(file, s.last_action);
        Read_Field(file, s.export_stem);
        Read_Field(file, s.text5);
        Read_Field(file, s.text6);
        int flag = 0;
        if (std::fscanf(file, "%d", &flag) == 1 && flag != 0) {
            s.archive_flag = flag;
            Read_Field(file, s.archive_path);
        }
    }
    std::fclose(file);
    // The answer is used up once read, so that it cannot be taken for the answer of a later run.
    std::remove(answer.c_str());
    return &s;
}

namespace {

// Refuses an empty name, a leading slash or backslash, a drive such as "C:" and any "..". The last
// is a plain text search, so a harmless name like "a..b" is refused too.
bool Member_Refused(const char* member) {
    if (!member || !*member || member[0] == '/' || member[0] == '\\') return true;
    if (std::strlen(member) > 1 && member[1] == ':') return true;
    return std::strstr(member, "..") != nullptr;
}

// The path in the platform's own form, or an empty string when it cannot be converted, which
// callers test as failure.
std::string Native(const char* path) {
    char out[WRX_MAX_PATH + 1];
    return WRX_Native_Path(path, out, sizeof out) ? std::string(out) : std::string();
}

// Runs 7z with the argument vector, its output into `protocol`; its exit
// status, or -1 when it could not run.
int Run_7z(const std::vector<std::string>& args, const std::string& protocol) {
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlive the start. The cast is needed
    // because posix_spawnp takes pointers to non-const characters.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions are carried out in the order added: output must go to the protocol first, so
    // that the duplicate made for the error output leads there as well. Input comes from
    // /dev/null, so a question from 7z meets end of file instead of waiting for a user.
    posix_spawn_file_actions_addopen(&actions, 1, protocol.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "7z", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    pid_t r;
    do {
        // A signal can interrupt the wait while the child still runs, so the call is repeated. A
        // child ended by a signal has no exit status and gives -1.
        r = waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    return r == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Extracts into a fresh directory below TEMP and then moves the one resulting file to the target,
// so a failed or partial extraction leaves the target as it was. The preconditions are tested
// first, each with its own code, before the cursor is changed.
int Extract_From_7z_Archive(const char* archive, const char* member, const char* target_dir) {
    const std::string archive_native = archive ? Native(archive) : std::string();
    if (archive_native.empty() || access(archive_native.c_str(), R_OK) != 0) return 1;
    const std::string target = target_dir ? Native(target_dir) : std::string();
    if (target.empty() || access(target.c_str(), W_OK) != 0) return 2;
    if (!std::getenv("EXEC")) return 3;
    const char* temp = std::getenv("TEMP");
    if (!temp) return 4;
    if (Member_Refused(member)) return 5;
    const std::string temp_native = Native(temp);
    if (temp_native.empty()) return 4;

    const int cursor = currentMouseCursor();
    setMouseCursor(6);
    int result = 5;
    std::string work = temp_native + "/7zXXXXXX";
    if (mkdtemp(work.data())) {  // a private directory (0700)
        // "e" extracts without the stored directories, so the file lands directly in the work
        // directory. "-o" and its directory must form one argument, and "-y" answers the questions
        // of 7z with yes.
        const int rc = Run_7z({"7z", "e", archive_native, member, "-o" + work, "-y"},
                              temp_native + "/7zprot.txt");
        namespace fs = std::filesystem;
        std::error_code ec;
        std::vector<fs::path> files;
        // is_regular_file follows symbolic links, hence the extra test that leaves links out.
        for (const auto& entry : fs::directory_iterator(work, ec))
            if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) files.push_back(entry.path());
        // The directory was empty, so what it holds now comes from this run. A member pattern that
        // matches two files counts as failure, like none at all.
        if (rc == 0 && files.size() == 1) {
            // An existing file of that name in the target is replaced. Renaming does not work
            // across file systems; ec is then set and the result stays 5.
            fs::rename(files[0], fs::path(target) / files[0].filename(), ec);
            if (!ec) result = 0;
        }
        // Removes the work directory with whatever was not moved, after success and failure alike.
        fs::remove_all(work, ec);
    }
    setMouseCursor(cursor);
    return result;
}

// ---- Section-force selection -------------------------------------------------

namespace {

// Size of the cut_objects table; the multi-cut import refuses a larger n before it indexes the
// table.
constexpr int kMaxCuts = 10;
constexpr int kMaxSets = 100000;   // bound of an answer's set count
constexpr int kMaxValues = 10000;  // bound of an answer's values per set

// State of the last import. The getters deliver nothing until success is set, which happens after
// all sets have been read. cuts counts the export objects read and stays 0 after a single import.
// last is NULL or points to last_copy, and both survive Free_Cut_Results so that the next import
// can offer the same component again.
struct Cut_Import {
    std::vector<BeamCut_Result> sets;
    int values_per_set = 0;
    int success = 0;
    int cuts = 0;
    WRXExport_Object* cut_objects[kMaxCuts] = {};
    int set_counts[16] = {};
    Component_Selection* last = nullptr;
    Component_Selection last_copy;
};
Cut_Import import;

// A set owns its arrays through plain pointers and has no destructor, so it must pass through here
// before the vector drops it. Resetting it to the defaults makes a second call harmless.
void Free_Set(BeamCut_Result& r) {
    delete[] r.values;
    for (char* t : {r.text1, r.text2, r.info1, r.info2, r.info3, r.info4, r.info5}) delete[] t;
    r = BeamCut_Result{};
}

char* Copy_Text(const char* text, int n) {
    // An empty text becomes NULL, so the getters do not distinguish it from a missing one.
    if (n <= 0) return nullptr;
    char* copy = new char[size_t(n) + 1];
    std::memcpy(copy, text, size_t(n));
    copy[n] = 0;
    return copy;
}

// One set: values, "%d%f" id and factor, two guillemet texts.
bool Read_Set(FILE* file, BeamCut_Result& r, int values) {
    // Each array is stored in the set as soon as it is allocated. When a later read fails, the
    // importer's Free_Cut_Results therefore finds and releases it.
    r.values = new float[size_t(values)]();
    for (int i = 0; i < values; ++i)
        if (std::fscanf(file, "%f", &r.values[i]) != 1) return false;
    if (std::fscanf(file, "%d%f", &r.id, &r.factor) != 2) return false;
    char text[Guillemet_Text_Size];
    int n = Read_Guillemet_String(file, text);
    if (n < 0) return false;
    r.text1 = Copy_Text(text, n);
    n = Read_Guillemet_String(file, text);
    if (n < 0) return false;
    r.text2 = Copy_Text(text, n);
    return true;
}

const BeamCut_Result* Set_At(int set) {
    if (!import.success || set < 0 || set >= int(import.sets.size())) return nullptr;
    return &import.sets[size_t(set)];
}

// The export file of the component (asked for when none is given); empty
// when there is none.  `extracted` is set when it was taken from an archive.
std::string Export_File_Of(Component_Selection* component, bool& extracted) {
    extracted = false;
    // The choice is copied, so the caller's record may change or vanish afterwards. Without a
    // component the user may keep the previous one; if there is none, or the user declines, the
    // selection tool is run.
    if (component) {
        import.last_copy = *component;
        import.last = &import.last_copy;
    } else {
        bool same = false;
        if (import.last) {
            char line[64];
            std::snprintf(line, sizeof line, "(%s)", import.last->component_name);
            Init_Message();
            Fill_Message("Gleiches Bauteil");
            Fill_Message(line);
            Fill_Message("wie zuvor?");
            same = Answer_is_Yes(1) != 0;
        }
        if (!same) {
            Component_Selection* chosen = Run_Component_Selection_Tool(3);
            // When the selection fails, last still holds the earlier component, which can be
            // offered again next time.
            if (!chosen) return {};
            import.last_copy = *chosen;
            import.last = &import.last_copy;
        }
    }
    const Component_Selection& c = *import.last;
    // Without an archive the export file is the stem plus the extension: "P1" gives "P1.EX2". With
    // one, the member is extracted to TEMP and that copy is named.
    if (!c.archive_flag) return std::string(c.export_stem) + ".EX2";
    const char* temp = WRXGetEnv("TEMP");
    if (!temp || Extract_From_7z_Archive(c.archive_path, "AAAA.EX2", temp) != 0) return {};
    extracted = true;
    return std::string(temp) + "\\AAAA.EX2";
}

// Runs the tool on the component's export file; the answer file, or NULL
// when the tool did not run or left none.  A stale answer is removed first.
FILE* Run_For_Answer(Component_Selection* component, int a, int b, int c, int e, int n,
                     const char* const* names) {
    const std::string answer = Environment_File_Path("TEMP", "Kraftwahl.res");
    if (answer.empty()) return nullptr;
    bool extracted = false;
    const std::string export_file = Export_File_Of(component, extracted);
    if (export_file.empty()) return nullptr;
    // Start_Tool_And_Wait also returns 1 when the tool could not be started. Without this removal,
    // fopen below would then deliver the answer of an earlier run.
    std::remove(answer.c_str());
    const int ran = Run_Section_Force_Selection_Tool(export_file.c_str(), a, b, c, e, n, names);
    // Deletes the copy taken from the archive, while a component's own export file is kept. The
    // path is built with a backslash and has to be converted for remove.
    if (extracted) std::remove(Native(export_file.c_str()).c_str());
    return ran ? std::fopen(answer.c_str(), "rb") : nullptr;
}

}  // namespace

int Run_Section_Force_Selection_Tool(const char* export_file, int a, int b, int c, int e, int n,
                                     const char* const* cut_names) {
    // The texts are completed before any pointer to them is taken, because a growing vector moves
    // its strings and would leave earlier pointers invalid. Example: n = 2 with names gives the
    // file, four numbers, the 2 and two names, 8 arguments in all; n = 0 gives the first five.
    std::vector<std::string> texts{export_file ? export_file : ""};
    for (int v : {a, b, c, e}) texts.push_back(std::to_string(v));
    if (n != 0) texts.push_back(std::to_string(n));
    for (int i = 0; i < n && cut_names; ++i) texts.push_back(cut_names[i] ? cut_names[i] : "");
    std::vector<const char*> args;
    for (const std::string& t : texts) args.push_back(t.c_str());
    args.push_back(nullptr);
    // The title is split after \xDF because the following "e" is itself a hexadecimal digit and
    // would be read as part of the escape.
    const Tool_Description tool = Describe_Tool(
        "WRX - Schnittgr\xF6\xDF"
        "enauswahl",  // Windows ANSI: a window title
        "Kraftwahl.exe", args.data(), "Das WRX-Werkzeug zur Auswahl von Schnittgrößen-"_cp,
        "sätzen ist bereits aktiv. Bitte schließen Sie"_cp, "Bitte wählen Sie Schnittgrößen aus"_cp,
        -110);
    return Start_Tool_And_Wait(tool);
}

int Section_Force_Tool_Installed(void) {
    const std::string path = Environment_File_Path("EXEC", "Kraftwahl.exe");
    return !path.empty() && access(path.c_str(), X_OK) == 0 ? 1 : 0;
}

int Import_BeamCutMultiResults0(Component_Selection* component, int a, int b, int c, int e, int n,
                                const char* const* cut_names) {
    // The old results go first, so after a failed import the getters return nothing rather than
    // data of an earlier one.
    Free_Cut_Results();
    if (n > kMaxCuts) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;  // the tables hold 10 cuts
    }
    FILE* file = Run_For_Answer(component, a, b, c, e, n, cut_names);
    if (!file) return 0;
    int m = 0, total = 0;
    // The answer must report the same number of cuts as was asked for, since n controls the
    // reading from here on.
    bool ok = n > 0 && Find_Keyword_Line("MULTICUT", file, nullptr) &&
              std::fscanf(file, "%d", &m) == 1 && m == n;
    for (int i = 0; ok && i < n; ++i) {
        import.cut_objects[i] = Read_WRXExport_Object(file);
        ok = import.cut_objects[i] != nullptr;
        if (ok) import.cuts = i + 1;
    }
    ok = ok && Find_Keyword_Line("RESULTS", file, nullptr);
    // Each count is limited to 100000 before it is added, so ten cuts reach at most 1000000 and
    // the sum cannot overflow. The total is then held to the same limit, and a total of 0 counts
    // as failure.
    for (int i = 0; ok && i < n; ++i) {
        ok = std::fscanf(file, "%d", &import.set_counts[i]) == 1 && import.set_counts[i] >= 0 &&
             import.set_counts[i] <= kMaxSets;
        total += ok ? import.set_counts[i] : 0;
    }
    ok = ok && total > 0 && total <= kMaxSets;
    if (ok) {
        import.values_per_set = 6 * n;
        import.sets.resize(size_t(total));
        // Each set holds six values per cut, so n = 3 means 18 floats to read. Reading stops at
        // the first incomplete set, and everything read so far is released below.
        for (int s = 0; ok && s < total; ++s)
            ok = Read_Set(file, import.sets[size_t(s)], import.values_per_set);
    }
    std::fclose(file);
    if (!ok) {
        Free_Cut_Results();
        return 0;
    }
    import.success = 1;
    return total;
}

int Import_BeamCutMultiResults_Prompted(int a, int b, int c, int e, int n,
                                        const char* const* cut_names) {
    return Import_BeamCutMultiResults0(nullptr, a, b, c, e, n, cut_names);
}

int Import_BeamCutResults(Component_Selection* component, int a, int b, int c, int e) {
    Free_Cut_Results();
    FILE* file = Run_For_Answer(component, a, b, c, e, 0, nullptr);
    if (!file) return 0;
    int v = 0, count = 0, values = 0;
    // The leading blank in the format skips white space before "V:". The limits on both counts are
    // checked before they determine any allocation.
    bool ok = std::fscanf(file, " V:%d", &v) == 1 &&
              std::fscanf(file, "%d%d", &count, &values) == 2 && count > 0 && count <= kMaxSets &&
              values > 0 && values <= kMaxValues;
    if (ok) {
        import.values_per_set = values;
        import.sets.resize(size_t(count));
        for (int s = 0; ok && s < count; ++s) ok = Read_Set(file, import.sets[size_t(s)], values);
    }
    if (!ok) {
        std::fclose(file);
        Free_Cut_Results();
        return 0;
    }
    import.success = 1;
    // The info part is optional: the sets are already valid, and a missing or broken part does not
    // undo the import. It is read when its count equals the number of sets.
    int k = 0;
    if (std::fscanf(file, "%d Info", &k) == 1 && k == count) {
        char text[Guillemet_Text_Size];
        bool more = true;
        for (BeamCut_Result& r : import.sets)
            for (char** info : {&r.info1, &r.info2, &r.info3, &r.info4, &r.info5}) {
                // After the first failed read, more stays false and the remaining fields stay
                // NULL. If the seventh text fails, set 0 has been read in full and set 1 up to
                // info1.
                const int n = more ? Read_Guillemet_String(file, text) : -1;
                if (n < 0)
                    more = false;
                else
                    *info = Copy_Text(text, n);
            }
    }
    std::fclose(file);
    return count;
}

int Import_BeamCutResults_Prompted(int a, int b, int c, int e) {
    return Import_BeamCutResults(nullptr, a, b, c, e);
}

// The caller's array must have room for values_per_set floats, which is 6 * n after a multi-cut
// import and the number given in the answer after a single one.
int Get_Cut_Result_Values(int set, float* values) {
    const BeamCut_Result* r = Set_At(set);
    if (!r || !values) return 0;
    std::memcpy(values, r->values, sizeof(float) * size_t(import.values_per_set));
    return 1;
}

int Get_Cut_Result_Id(int set) {
    // An invalid set also gives 0, so the result alone does not tell it from a set whose id is 0;
    // the factor getter behaves alike.
    const BeamCut_Result* r = Set_At(set);
    return r ? r->id : 0;
}

double Get_Cut_Result_Factor(int set) {
    const BeamCut_Result* r = Set_At(set);
    return r ? r->factor : 0;
}

// Defines one getter for each text field. The returned text still belongs to the set and must not
// be freed by the caller; NULL means an invalid set or a text that is empty or missing.
#define CUT_TEXT_GETTER(name, field)           \
    const char* name(int set) {                \
        const BeamCut_Result* r = Set_At(set); \
        return r ? r->field : nullptr;         \
    }
CUT_TEXT_GETTER(Get_Cut_Result_Text1, text1)
CUT_TEXT_GETTER(Get_Cut_Result_Text2, text2)
CUT_TEXT_GETTER(Get_Cut_Result_Info, info1)
CUT_TEXT_GETTER(Get_Cut_Result_Info2, info2)
CUT_TEXT_GETTER(Get_Cut_Result_Info3, info3)
CUT_TEXT_GETTER(Get_Cut_Result_Info4, info4)
CUT_TEXT_GETTER(Get_Cut_Result_Info5, info5)
#undef CUT_TEXT_GETTER

WRXExport_Object* Get_Multicut_Name(int cut) {
    // The object remains owned by the import record and is released with it. After a single import
    // cuts is 0, so every index gives NULL.
    return import.success && cut >= 0 && cut < import.cuts ? import.cut_objects[cut] : nullptr;
}

int Get_Multicut_Set_Count(int cut) {
    return import.success && cut >= 0 && cut < import.cuts ? import.set_counts[cut] : 0;
}

// Refers to the last component chosen, not to the results, so it stays available after
// Free_Cut_Results and after an import that failed later on.
const char* Get_Selected_Export_Stem(void) {
    return import.last ? import.last->export_stem : nullptr;
}

void Free_Cut_Results(void) {
    for (BeamCut_Result& r : import.sets) Free_Set(r);
    import.sets.clear();
    // Goes through the whole table instead of stopping at cuts, and clears each pointer, so the
    // function may be called repeatedly and after a partial import.
    for (WRXExport_Object*& o : import.cut_objects) {
        if (o) Free_WRXExport_Object(o);
        o = nullptr;
    }
    for (int& k : import.set_counts) k = 0;
    import.cuts = 0;
    import.values_per_set = 0;
    import.success = 0;
}

// ---- Plan tool and photo viewer ----------------------------------------------

int Run_Plan_Tool(const char* first, const char* second) {
    // A NULL second argument ends the list early: with first alone, the tool receives one
    // argument. A NULL first is passed as an empty text to keep its place.
    const char* args[] = {first ? first : "", second, nullptr};
    const Tool_Description tool = Describe_Tool("WRX - Planbearbeitung", "Planschau.exe", args,
                                                "Das WRX-Werkzeug zur Planbearbeitung", kBusy_Close,
                                                "Warte auf Ende des Planerstellungsmoduls", -130);
    return Start_Tool_And_Wait(tool);
}

int Run_Plan_Editing_Tool(const char* first) {
    return Run_Plan_Tool(first, nullptr);
}

namespace {
// Process id of the viewer last started, -1 before the first successful start.
int viewer_id = -1;
}

void Show_Photo_Viewer(const char* picture) {
    // While that process is still running its window is shown again and no second viewer is
    // started; the picture is passed on at a new start.
    if (viewer_id >= 0 && CheckWRXProcess(viewer_id, nullptr) != 1) {
        ShowWRXProcessWindow(viewer_id, 4);
        return;
    }
    if (!WRXGetEnv("EXEC")) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das EXEC-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        Draw_Message();
        return;
    }
    const std::string path = Environment_File_Path("EXEC", "BILDAX.EXE");
    const char* argv[] = {path.c_str(), picture ? picture : "", nullptr};
    // No wait follows, so the caller continues while the viewer is open. The id is stored when the
    // start succeeded; otherwise the old value remains and the message appears.
    const int id =
        !path.empty() && access(path.c_str(), X_OK) == 0 ? WRXSpawnv(2, path.c_str(), argv) : -1;
    if (id > 0)
        viewer_id = id;
    else
        Not_Installed("BILDAX");
}
