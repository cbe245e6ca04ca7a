#include "sections/catalogue/profil_manager.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/files/environment_file.h"
#include "dialogs/files/profile_database.h"
#include "foundation/text_services.h"
#include "platform/cp850.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_process.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

struct Manager_State {
    int use_new = 0;
    int available = -1;
    int formblick = -1;
    std::string default_name;  // empty: none
    std::string filter;
    bool has_default = false, has_filter = false;
} state;

char answer[101];
Profile_Value_Record value_record;

constexpr char kNewTitle[] = "WRX - Profilmanager 2.0";
constexpr char kOldTitle[] = "WRX - Profilmanager";

int Executable_Exists(const char* relative) {
    const std::string path = Existing_Environment_File_Path("EXEC", relative);
    return !path.empty() && access(path.c_str(), X_OK) == 0 ? 1 : 0;
}

bool New_In_Use() {
    return New_Profile_Manager_Available() == 1;
}

int Manager_Window_Open() {
    const char* title = New_In_Use() ? kNewTitle : kOldTitle;
    return FindWRXWindow(title, int(std::strlen(title)));
}

void Copy_Name(const char* name, char out[19]) {
    const size_t n = std::min<size_t>(std::strlen(name), 18);
    std::memcpy(out, name, n);
    out[n] = 0;
}

}  // namespace

int32_t& DWQB_Composite_Switch = DWQB_Outline_Option;

void Use_New_Profile_Manager() {
    state.use_new = 1;
    DWQB_Outline_Option = 1;
}

int New_Profile_Manager_Available() {
    if (!state.use_new) return 0;
    if (state.available < 0) state.available = Executable_Exists("Stahlkat.exe");
    return state.available;
}

int Formblick_Available() {
    if (state.formblick < 0) state.formblick = Executable_Exists("X7-Silox\\Formblick.exe");
    return state.formblick;
}

void Set_Profile_Manager_Default(const char* name) {
    state.has_default = name != nullptr;
    state.default_name = name ? name : "";
    std::replace(state.default_name.begin(), state.default_name.end(), ' ', '~');
}

void Set_Profile_Manager_Filter(const char* text) {
    state.has_filter = text != nullptr;
    state.filter = text ? text : "";
}

const char* Run_Profile_Manager(int mode) {
    if (!WRXGetEnv("EXEC")) return nullptr;
    if (Manager_Window_Open()) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv."_cp);
        Fill_Message("Bitte schließen Sie das Fenster"_cp);
        Fill_Message("und versuchen es erneut."_cp);
        Draw_Message();
        return nullptr;
    }
    if (mode == 0) {
        const std::string path = Environment_File_Path("EXEC", "PROFILE");
        if (!path.empty()) {
            const char* argv[] = {path.c_str(), nullptr};
            WRXSpawnv(1, path.c_str(), argv);
        }
        return nullptr;
    }
    const bool use_new = New_In_Use();
    const std::string path = Environment_File_Path("EXEC", use_new ? "Stahlkat" : "PROFILE");
    if (path.empty()) return nullptr;
    // Every argument is one entry of the vector; no command processor is involved.
    std::vector<std::string> args = {path, "TRANSFER"};
    if (use_new && state.has_default) args.push_back("DEFAULT=" + state.default_name);
    if (use_new && state.has_filter) args.push_back("FILTER=" + state.filter);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    WRXSpawnv(1, path.c_str(), argv.data());
    if (mode == 1) return nullptr;

    // Wait for the manager's window, then for as long as it stays open.
    // (The animated wait box belongs to the window library; this build has
    // no screen, so only the waiting remains.)
    bool seen = false;
    for (int i = 0; i < 30 && !(seen = Manager_Window_Open()); ++i) WRXSleep(100);
    while (seen && Manager_Window_Open()) WRXSleep(60);

    FILE* file = Open_Environment_File("TEMP", "PROFIL", "r");
    if (!file) return nullptr;
    char line[102] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    WRXRemoveFile(Environment_File_Path("TEMP", "PROFIL").c_str(), 0);
    if (!read) return nullptr;
    // Drop the line end only (a last line without one keeps its last character).
    line[std::strcspn(line, "\r\n")] = 0;
    std::snprintf(answer, sizeof answer, "%s", Trim_Blanks(line));
    return answer;
}

int Copy_Profile_Data(const char* name, Profile_Value_Record* record) {
    const ProfilData_Record* p = Find_Profile(name);
    if (!p) return 0;
    record->family = static_cast<char>(p->family);
    for (int i = 0; i <= 8; ++i) record->values[i] = p->values[i];
    for (int i = 10; i <= 27; ++i) record->values[i - 1] = p->values[i];
    // The alias may be longer than the record's name field: it is cut to 18 characters.
    Copy_Name(!p->alias.empty() ? p->alias.c_str() : "neues Profil   ", record->name);
    return 1;
}

namespace {

// The last name made a key and its key: a data check asks the values, the
// entry name and the row of one name in turn.
struct Last_Key {
    std::string name, key;
    bool set = false;
} last_key;

// The old catalogue's lookup key of a name: blanks trimmed, cut to 15
// characters, upper case; empty when nothing is left.
std::string Catalogue_Key(const char* name) {
    if (last_key.set && last_key.name == name) return last_key.key;
    std::string key = Trim_Blanks(name);
    key = key.substr(0, 15);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    last_key = Last_Key{name, key, true};
    return key;
}

// The first record of the old catalogue whose stored name begins with the
// key: its stored name (15 blank-padded bytes, upper case), values and type.
bool Old_Catalogue_Find(const std::string& key, std::string* stored_name,
                        float values[PROFIL_VALUE_COUNT], char type[5]) {
    char stored[PROFIL_NAME_SIZE];
    if (!Profil_Find_Prefix(key, stored, values, type)) return false;
    *stored_name = stored;
    return true;
}

}  // namespace

const Profile_Value_Record* Get_Profile_Data(const char* name) {
    if (!name) return nullptr;
    if (New_In_Use()) return Copy_Profile_Data(name, &value_record) ? &value_record : nullptr;

    std::string key = Catalogue_Key(name);
    if (key.empty()) return nullptr;
    std::string stored;
    float values[PROFIL_VALUE_COUNT];
    char type[5];
    if (!Old_Catalogue_Find(key, &stored, values, type)) return nullptr;
    std::copy(values, values + PROFILE_VALUE_RECORD_VALUES, value_record.values);
    value_record.family = type[3];
    key.resize(15, ' ');
    Copy_Name(key.c_str(), value_record.name);
    return &value_record;
}

int Profile_Catalogue_Entry_Name(const char* name, char* out, size_t size) {
    if (!name || !out || size == 0) return 0;
    out[0] = '\0';
    std::string entry;
    if (New_In_Use()) {
        // The database finds a name or alias only as a whole.
        if (!Find_Profile(name)) return 0;
        entry = Trim_Blanks(name);
    } else {
        const std::string key = Catalogue_Key(name);
        if (key.empty()) return 0;
        float values[PROFIL_VALUE_COUNT];
        char type[5];
        if (!Old_Catalogue_Find(key, &entry, values, type)) return 0;
        while (!entry.empty() && entry.back() == ' ') entry.pop_back();
    }
    // The entry cut to the room, and ended.
    const size_t n = std::min(entry.size(), size - 1);
    std::memcpy(out, entry.data(), n);
    out[n] = '\0';
    return 1;
}

int Profile_Catalogue_Row_Of(const char* name, Profile_Catalogue_Row* row) {
    if (!name || !row) return 0;
    *row = Profile_Catalogue_Row{};
    if (New_In_Use()) {
        if (!Find_Profile(name)) return 0;
        row->file = Environment_File_Path("DATA", "ProfilData.bin");
        return 1;
    }
    Profil_Row found;
    if (!Profil_Find_Prefix_Row(Catalogue_Key(name), &found)) return 0;
    row->file = Profil_Catalogue_Path();  // the file the row was found in
    row->record = found.record;
    row->duplicate = found.duplicate;
    return 1;
}

void Reset_Profile_Manager_State() {
    state = Manager_State{};
}
