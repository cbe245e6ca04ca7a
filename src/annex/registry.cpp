// Application registry: the registry files APP<nnnn>.DEF of the installed
// applications, the entry of the running application, and which Eurocode
// parts and clauses it uses.
#include "annex/registry.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "annex/nad.h"
#include "foundation/textfields.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"

int NAD_All_Rules = 0;

namespace {

constexpr unsigned char kOpenQuote = 0xAE;
constexpr unsigned char kCloseQuote = 0xAF;
constexpr int kTextSize = 55;   // names and group texts: 54 characters
constexpr int kWordSize = 100;  // part words: 99 characters

struct Registry_State {
    std::vector<NAD_Application> entries;
    bool scanned = false;
    bool current = false;
    int current_index = 0;
    int cached_number = -1;
};

Registry_State& Registry() {
    static Registry_State state;
    return state;
}

// A word longer than its field is cut: its rest is not the next word.
void Skip_Rest_Of_Word(FILE* f) {
    int c;
    while ((c = std::fgetc(f)) != EOF && !std::isspace(c)) {
    }
    if (c != EOF) std::ungetc(c, f);
}

// The quoted text on a line after the key line, "" when there is none.
std::string Read_Text_After_Key(FILE* f, const char* key, bool* found) {
    *found = Find_Line_Key(f, key, 1) == 1;
    char text[kTextSize] = "";
    if (*found) Read_Delimited_String(f, text, kTextSize, kOpenQuote, kCloseQuote);
    return text;
}

// Reads one registry file into an entry; false when the file is to be ignored.
bool Read_Registry_File(FILE* f, const char* folder, int number, NAD_Application& entry) {
    std::rewind(f);
    int n = 0;
    Seek_NAD_Section_Key(f, "#NADS", nullptr, &n);
    if (n == 0) return false;
    entry = NAD_Application{};
    if (n < 0) {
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
    if (Find_Line_Key(f, "#GROUP", 1) == 1) {
        Skip_Rest_Of_Line(f);
        char text[kTextSize] = "";
        Read_Delimited_String(f, text, kTextSize, kOpenQuote, kCloseQuote);
        entry.group_text = text;
    }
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
        if (static_cast<int>(state.entries.size()) >= kNAD_Registry_Capacity) break;
        int number = 0;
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
    if (state.scanned) return;
    const char* exec = WRXGetEnv("EXEC");
    if (!exec || !*exec) return;
    const std::string root = exec;
    DOS_Find_Record folder{};
    if (DOSFindFirstDirectory((root + "\\*.*").c_str(), &folder) != 0) {
        DOSFindClose(&folder);
        return;
    }
    do {
        Scan_Folder(root, folder.name, state);
    } while (DOSFindNext(&folder) == 0);
    DOSFindClose(&folder);
    state.cached_number = -1;
    Find_Current_Application();
    state.scanned = true;
}

const std::vector<NAD_Application>& NAD_Registry() {
    return Registry().entries;
}

int Find_Current_Application() {
    Registry_State& state = Registry();
    if (state.cached_number >= 0) return state.cached_number;
    const int number = CurOb_Application_Number();
    if (number != 0) {
        for (size_t i = 0; i < state.entries.size(); ++i) {
            if (state.entries[i].application_number != number) continue;
            state.current = true;
            state.current_index = static_cast<int>(i);
            state.cached_number = number;
            NAD_All_Rules = 0;
            return number;
        }
    }
    state.current = false;
    state.current_index = 0;
    state.cached_number = 0;
    NAD_All_Rules = 1;
    return 0;
}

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
    NAD_All_Rules = 0;
}
