// Application registry: the registry files APP<nnnn>.DEF of the installed
// applications, the entry of the running application, and which Eurocode
// parts and clauses it uses.
#include "annex/registry.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "foundation/textfields.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_sheets.h"

// Kept in step with the registry's current entry: a lookup without a match or the choice "alle
// Regeln darstellen" sets 1, a matched or chosen application 0.
int NAD_All_Rules = 0;

namespace {

constexpr unsigned char kOpenQuote = 0xAE;
constexpr unsigned char kCloseQuote = 0xAF;
constexpr int kTextSize = 55;   // names and group texts: 54 characters
constexpr int kWordSize = 100;  // part words: 99 characters

// One state shared by the scan, the queries and the options sheet. current_index counts only while
// current is 1, and the sheet_ fields are a separate draft of these two that takes effect with
// "ok".
struct Registry_State {
    std::vector<NAD_Application> entries;
    bool scanned = false;
    // The program folder was listed and held no folder: not listed again
    // (a scan that found folders is not repeated either); the registry
    // stays unscanned, as before.
    bool no_folders = false;
    int current = 0;  // 1 when an entry is current (a radio group of the options sheet)
    int current_index = 0;
    // -1 means not looked up yet, 0 no application, otherwise the number of the current entry.
    int cached_number = -1;
    // The options sheet: its centre, and the choice its radio buttons show
    // (taken over by "ok"; kept for the next opening after a cancel).
    bool sheet_used = false;
    int sheet_x = 0, sheet_y = 0;
    int sheet_current = 0, sheet_index = 0;
};

Registry_State& Registry() {
    static Registry_State state;
    return state;
}

// A word longer than its field is cut: its rest is not the next word.
void Skip_Rest_Of_Word(FILE* f) {
    int c;
    // Of a word of 120 characters fscanf has taken 99, and the other 21 are skipped here. After a
    // shorter word the next character is already white space and the loop ends at once.
    while ((c = std::fgetc(f)) != EOF && !std::isspace(c)) {
    }
    if (c != EOF) std::ungetc(c, f);
}

// The quoted text on a line after the key line, "" when there is none.
std::string Read_Text_After_Key(FILE* f, const char* key, bool* found) {
    *found = Find_Line_Key(f, key, 1) == 1;
    // Starts empty for a missing key. found reports the key line, not the text, so a key without
    // quoted text does not bring in the caller's default.
    char text[kTextSize] = "";
    if (*found) Read_Delimited_String(f, text, kTextSize, kOpenQuote, kCloseQuote);
    return text;
}

// Reads one registry file into an entry; false when the file is to be ignored.
bool Read_Registry_File(FILE* f, const char* folder, int number, NAD_Application& entry) {
    std::rewind(f);
    int n = 0;
    // n starts at 0, so a file in which the key leaves it untouched is ignored just like one with
    // "#NADS 0".
    Seek_NAD_Section_Key(f, "#NADS", nullptr, &n);
    if (n == 0) return false;
    entry = NAD_Application{};
    if (n < 0) {
        // The negative value is only a marker and is replaced by a mask built from the words. A
        // word sets its bit when it is longer than one character or exactly "1": the words "0 1
        // 1011" and then the end of the file set bits 1 and 2, so n is 6.
        n = 0;
        for (int k = 0; k < 10; ++k) {
            char word[kWordSize];
            if (std::fscanf(f, "%99s", word) != 1) break;
            Skip_Rest_Of_Word(f);
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                n |= 1 << k;
                entry.part_word[k] = word;
            }
        }
        entry.detail_flag = 1;
    } else {
        entry.detail_flag = 0;
    }
    bool found = false;
    entry.name = Read_Text_After_Key(f, "#NAME", &found);
    if (!found) entry.name = std::string(folder).substr(0, kTextSize - 1);
    entry.group_text = Read_Text_After_Key(f, "#SERVICE", &found);
    if (!found) entry.group_text = "Bauteil";
    // Read last, so "#GROUP" wins over "#SERVICE" and over the default text.
    if (Find_Line_Key(f, "#GROUP", 1) == 1) {
        Skip_Rest_Of_Line(f);
        char text[kTextSize] = "";
        Read_Delimited_String(f, text, kTextSize, kOpenQuote, kCloseQuote);
        entry.group_text = text;
    }
    // Without the cast a byte above 127 could reach toupper as a negative value, for which its
    // behaviour is undefined.
    for (char& c : entry.name) c = char(std::toupper(static_cast<unsigned char>(c)));
    entry.part_mask = n;
    entry.application_number = number;
    return true;
}

// The registry files of one application folder.
void Scan_Folder(const std::string& exec, const char* folder, Registry_State& state) {
    const std::string pattern = exec + "\\" + folder + "\\APP*.DEF";
    DOS_Find_Record file{};
    for (int found = DOSFindFirstFile(pattern.c_str(), &file); found == 0;
         found = DOSFindNext(&file)) {
        // Leaves by break, not by return, so that the search is still closed below.
        if (static_cast<int>(state.entries.size()) >= kNAD_Registry_Capacity) break;
        int number = 0;
        // The length is checked before the first three characters are stepped over. "APP0123.DEF"
        // gives 123; at most four digits are read, and a name without a positive number is passed
        // over.
        if (std::strlen(file.name) < 4 || std::sscanf(file.name + 3, "%4d", &number) != 1 ||
            number <= 0)
            continue;
        const std::string path = exec + "\\" + folder + "\\" + file.name;
        char native[4096];
        if (!WRX_Native_Path(path.c_str(), native, sizeof native)) continue;
        FILE* f = std::fopen(native, "r");
        if (!f) continue;
        NAD_Application entry;
        if (Read_Registry_File(f, folder, number, entry)) state.entries.push_back(std::move(entry));
        std::fclose(f);
    }
    DOSFindClose(&file);
}

int Count_Groups(std::initializer_list<int> groups) {
    // Every parameter group counts as used by this program.
    return static_cast<int>(groups.size());
}

}  // namespace

void Scan_Application_Registry() {
    Registry_State& state = Registry();
    // Either flag ends scanning for good. Without EXEC neither gets set, so a later call tries
    // again.
    if (state.scanned || state.no_folders) return;
    const char* exec = WRXGetEnv("EXEC");
    if (!exec || !*exec) return;
    const std::string root = exec;
    DOS_Find_Record folder{};
    if (DOSFindFirstDirectory((root + "\\*.*").c_str(), &folder) != 0) {
        DOSFindClose(&folder);
        // Every annex getter asks; a folder that is there but holds no
        // folder (the build's bin/) is not listed for each of them.
        state.no_folders = WRX_Folder_Holds_File(root.c_str()) != 0;
        return;
    }
    // The first hit is already in folder, hence the test at the end. Scan_Folder searches with a
    // record of its own, so this search can continue after it.
    do {
        Scan_Folder(root, folder.name, state);
    } while (DOSFindNext(&folder) == 0);
    DOSFindClose(&folder);
    // A lookup made before the scan may have cached 0 from the empty list; -1 makes
    // Find_Current_Application search the entries just read.
    state.cached_number = -1;
    Find_Current_Application();
    state.scanned = true;
}

bool Application_Registry_Scanned() {
    return Registry().scanned;
}

bool Application_Registry_Settled() {
    const Registry_State& state = Registry();
    return state.scanned || state.no_folders;
}

const std::vector<NAD_Application>& NAD_Registry() {
    return Registry().entries;
}

// The result is cached, the 0 for "none" included, and CurOb_Application_Number is not asked again
// until the cache is back at -1. If several entries share a number, the first one is taken.
int Find_Current_Application() {
    Registry_State& state = Registry();
    if (state.cached_number >= 0) return state.cached_number;
    const int number = CurOb_Application_Number();
    if (number != 0) {
        for (size_t i = 0; i < state.entries.size(); ++i) {
            if (state.entries[i].application_number != number) continue;
            state.current = 1;
            state.current_index = static_cast<int>(i);
            state.cached_number = number;
            NAD_All_Rules = 0;
            return number;
        }
    }
    state.current = 0;
    state.current_index = 0;
    state.cached_number = 0;
    NAD_All_Rules = 1;
    return 0;
}

// Answers 1 wherever there is no detail to go by: no current entry, a part outside 0 to 9, or a
// part without a stored word, as after a positive "#NADS" mask. part_mask itself is not consulted.
// With the word "101", positions 0 and 2 give 1, while position 1 and those past the end give 0.
int NAD_Part_Used(int part, int position) {
    const Registry_State& state = Registry();
    if (!state.current) return 1;
    if (part < 0 || part > 9) return 1;
    const auto& word = state.entries[state.current_index].part_word[part];
    if (!word) return 1;
    if (position < 0 || position >= static_cast<int>(word->size())) return 0;
    return (*word)[position] != '0' ? 1 : 0;
}

int NAD_Registry_Detail() {
    const Registry_State& state = Registry();
    return state.current ? state.entries[state.current_index].detail_flag : 1;
}

// This function and its siblings return only the length of their list, 16 here; the group numbers
// do not leave the function.
int NAD_Groups_Used_EC2() {
    return Count_Groups({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}
int NAD_Groups_Used_EC3() {
    return Count_Groups({211, 212, 213, 214});
}
int NAD_Groups_Used_EC5() {
    return Count_Groups({221, 222, 224, 225});
}
int NAD_Groups_Used_EC6() {
    return Count_Groups({});
}
int NAD_Groups_Used_EC9() {
    return Count_Groups({261, 262});
}
int NAD_Groups_Used_Extra() {
    return Count_Groups({988, 989, 998, 999});
}

void NAD_Registry_Forget_State() {
    Registry() = Registry_State{};
    NAD_Forget_Prepared_Annex();
    NAD_All_Rules = 0;
}

// ---- The sheet "Darstellungsoptionen" ------------------------------------------

namespace {

constexpr int kOptionFont = 0x41003;
constexpr int kEntryFont = 0x11000;
constexpr int kCodeOptions = 1, kCodeButtons = 2, kCodeBreak = 9;
constexpr int kChoiceOk = 2;

// The buttons work directly on the draft: the upper two stand for 0 and 1 in sheet_current, each
// entry's button for its index in sheet_index. The state is static, so these addresses outlive the
// sheet.
void Build_Options(int slot, Registry_State& state, int grey) {
    Add_Radio_Button_to_View_Area(slot, 30, 20, "alle Regeln darstellen", kOptionFont, BLACK_CI, 0,
                                  &state.sheet_current, nullptr);
    Add_Radio_Button_to_View_Area(slot, 30, 38, "Darstellung optimieren für"_cp, kOptionFont,
                                  BLACK_CI, 1, &state.sheet_current, nullptr);
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
        const NAD_Application& entry = state.entries[i];
        const int y = 58 + 18 * static_cast<int>(i);
        Add_Radio_Button_to_View_Area(slot, 50, y, entry.name.c_str(), kEntryFont, BLACK_CI,
                                      static_cast<int>(i), &state.sheet_index,
                                      &state.sheet_current);
        const std::string group = "(" + entry.group_text + ")";
        Add_Text_to_View_Area(slot, 120, y, group.c_str(), kOptionFont, grey, 0);
    }
    Update_View_Area(slot);
}

}  // namespace

int NAD_Display_Options_Sheet() {
    Registry_State& state = Registry();
    static const int grey = Nearest_RGB_Color(150, 150, 150);
    static const int pale = Nearest_RGB_Color(255, 251, 240);
    if (!state.sheet_used) {
        state.sheet_used = true;
        state.sheet_x = NPIXEL_X / 2;
        state.sheet_y = NPIXEL_Y / 2;
        state.sheet_current = state.current;
        state.sheet_index = state.current_index;
    }
    const int count = static_cast<int>(state.entries.size());
    // Each entry adds 18 pixels, the row step of Build_Options. On a screen 600 high, 22 entries
    // give 526 and fit; 23 give 544, which reaches the limit of 541, and the sheet takes the full
    // height.
    int h = 18 * count + 130;
    if (h >= NPIXEL_Y - 59) h = NPIXEL_Y;
    int x1 = state.sheet_x - 160, y1 = state.sheet_y - h / 2;
    int x2 = state.sheet_x + 159, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Undoes the subtraction above with the same rounded h / 2, so a sheet that was not shifted
    // keeps its centre.
    state.sheet_x = x1 + 160;
    state.sheet_y = y1 + h / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, 1);
    const int option_escape =
        Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 0, kCodeOptions);
    Set_Escape_Area_to_MouseMoveEvent(option_escape, 1);
    const int options = Create_View_Area(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
    const int button_escape =
        Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 0, kCodeButtons);
    Set_Escape_Area_to_MouseMoveEvent(button_escape, 1);
    const int buttons = Create_View_Area(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
    Set_View_Area_Frameflag(buttons, 0);
    Set_Windows_Break_Button(kCodeBreak);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    if (count == 0) state.sheet_current = state.current = 0;
    Build_Options(options, state, grey);
    // 1 is "abbrechen", 2 is "ok"; a closed window leaves 0 and counts as a cancel.
    int choice = 0;
    Add_Image_Button_to_View_Area(buttons, 240, 1, 20, 20, "NAD\\Buttons.bmp", 435, pale, 0,
                                  "abbrechen", 1, &choice, nullptr);
    Add_Image_Button_to_View_Area(buttons, 262, 1, 20, 21, "NAD\\Buttons.bmp", 458, pale, 0, "ok",
                                  kChoiceOk, &choice, nullptr);
    Update_View_Area(buttons);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCodeOptions) {
            // Changes only the draft fields; the queries go on using current and current_index.
            Edit_View_Area(options);
        } else if (code == kCodeButtons) {
            if (Edit_View_Area(buttons) && choice) break;
        } else if (code == kCodeBreak || code == 0) {  // 0: the window was closed
            break;
        }
    }
    state.sheet_x += dx;
    state.sheet_y += dy;
    Free_View_Area(options);
    Free_View_Area(buttons);
    Undefine_Prop_Sheet();
    if (choice != kChoiceOk) return 0;
    // The cached number is set together with the choice, so Find_Current_Application returns the
    // chosen application and does not look up the running one again.
    state.current = state.sheet_current;
    state.current_index = state.sheet_index;
    // An index outside the entries falls back to showing all rules.
    if (state.current && state.current_index >= 0 && state.current_index < count) {
        state.cached_number = state.entries[std::size_t(state.current_index)].application_number;
        NAD_All_Rules = 0;
    } else {
        state.current = 0;
        state.cached_number = 0;
        NAD_All_Rules = 1;
    }
    return 1;
}
