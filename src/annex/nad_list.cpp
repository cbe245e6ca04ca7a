// The list of national annexes, the current annex name and the one active
// NAD_Record with its getters.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "annex/registry.h"
#include "foundation/messages.h"
#include "platform/cp850.h"
#include "printlist/text_utils.h"

namespace {

constexpr const char* kBuiltinFile_Standard = "Standard";
constexpr const char* kBuiltinFile_Germany = "Deutschland";

NAD_Record Never_Reset_Record() {
    NAD_Record record{};
    record.flag_index = -1;
    record.user_file = -1;
    record.variant = -1;
    return record;
}

struct Annex_State {
    std::vector<NAD_Entry> list;
    std::optional<std::string> current_name;
    int active_flag_index = -1;
    NAD_Record record = Never_Reset_Record();
    bool first_reset = true;
    bool activated = false;  // an activation has run since the start
    // The last activation read the values of its annex file; else what was
    // wrong with the file.
    bool values_read = false;
    std::string load_fault;
    char display_name[64] = "";
    // The hold of the annex files the list was last scanned in (0: none)
    // and whether the user folder was there then.
    unsigned long scanned_hold = 0;
    bool scanned_user_folder = false;
};

Annex_State& State() {
    static Annex_State state;
    return state;
}

// The active record once a getter found nothing left to prepare (the
// registry read, the annex activated, its record reset); null again after
// anything that undoes one of these.  The checks call the getters many
// times per load combination.
NAD_Record* prepared_record = nullptr;

void Ensure_Builtin_Entries() {
    auto& list = State().list;
    if (list.size() >= 2) return;
    list.clear();
    list.push_back({kNAD_Name_Standard, kNAD_Flag_Standard, 0});
    list.push_back({kNAD_Name_Germany, kNAD_Flag_Germany, 0});
}

// Reads the header of user annex file n into a list entry; false when the
// file does not open.
bool Read_User_Entry(int n, NAD_Entry& entry) {
    const auto path = User_NAD_Path(n);
    FILE* f = path ? std::fopen(path->c_str(), "r") : nullptr;
    if (!f) return false;
    char first_line[200];
    char name[kNAD_Name_Size] = "";
    int flag_index = kNAD_Flag_Standard;
    if (std::fgets(first_line, sizeof first_line, f)) {
        (void)std::fscanf(f, " %d", &flag_index);
        Read_NAD_Name(f, name);
    }
    std::fclose(f);
    entry = {name, flag_index, n};
    return true;
}

// Step 3 of an activation: every part to its defaults; the EN 1991 table
// definitions are read at the first reset only.
void Reset_Active_Record() {
    Annex_State& state = State();
    if (state.first_reset) EC1_Read_Table_Definitions(&state.record.ec1);
    NAD_Record_Defaults(&state.record);
    state.first_reset = false;
}

// What every getter does first: the registry, then the default annex
// "Deutschland" on first use, then defaults for a record with no valid flag.
void Prepare_Active_Annex(bool part_getter) {
    if (prepared_record) return;
    Scan_Application_Registry();
    Annex_State& state = State();
    if (!state.current_name) {
        Scan_NAD_List();
        state.current_name = kNAD_Name_Germany;
        NAD_Activate();
    } else if (!state.activated) {
        // A name was chosen but never activated (a quiet default of the list
        // scan): the values handed out must be those of the named annex.
        Scan_NAD_List();
        NAD_Activate();
    }
    if (part_getter && state.record.flag_index < 0) Reset_Active_Record();
    if (state.activated && state.current_name && state.record.flag_index >= 0 &&
        Application_Registry_Settled())
        prepared_record = &state.record;
}

template <typename Part>
Part* Part_Of_Active(Part NAD_Record::*part) {
    if (prepared_record) return &(prepared_record->*part);
    Prepare_Active_Annex(true);
    return &(State().record.*part);
}

}  // namespace

NAD_Record* Active_NAD_Record() {
    return &State().record;
}

void NAD_Record_Defaults(NAD_Record* record) {
    if (!record) return;
    record->flag_index = kNAD_Flag_Standard;
    record->user_file = 0;
    record->variant = 0;
    std::snprintf(record->name, sizeof record->name, "%s", "EC-Standard");
    EC0_Defaults(&record->ec0);
    EC1_Defaults(&record->ec1);
    EC2_Defaults(&record->ec2);
    EC3_Defaults(&record->ec3);
    EC5_Defaults(&record->ec5);
    EC6_Defaults(&record->ec6);
    EC9_Defaults(&record->ec9);
}

const char* Scan_NAD_List() {
    Annex_State& state = State();
    // Scanned before in this hold of the annex files: the list stands.
    const unsigned long hold = NAD_Files_Hold_Number();
    if (hold != 0 && state.scanned_hold == hold && state.list.size() >= 2) {
        if (!state.scanned_user_folder) return nullptr;
        if (!state.current_name) state.current_name = kNAD_Name_Germany;
        return state.current_name->c_str();
    }
    const bool user_folder = Safeguard_User_NAD_Folder().has_value();
    Ensure_Builtin_Entries();
    state.list.resize(2);
    // The hold as it stands after the folder was made (a new number then).
    state.scanned_hold = NAD_Files_Hold_Number();
    state.scanned_user_folder = user_folder;
    if (!user_folder) return nullptr;
    // Every numbered file of the user folder, in ascending order; a missing
    // number (a deleted annex) hides none of the later files.
    for (int n : User_NAD_File_Numbers()) {
        if (static_cast<int>(state.list.size()) >= kNAD_List_Capacity) break;
        NAD_Entry entry;
        if (Read_User_Entry(n, entry)) state.list.push_back(std::move(entry));
    }
    if (!state.current_name) state.current_name = kNAD_Name_Germany;
    return state.current_name->c_str();
}

const std::vector<NAD_Entry>& NAD_List() {
    return State().list;
}

const char* NAD_Current_Name() {
    const auto& name = State().current_name;
    return name ? name->c_str() : nullptr;
}

void NAD_Forget_Prepared_Annex() {
    prepared_record = nullptr;
}

void NAD_Set_Current_Name(const char* name) {
    NAD_Forget_Prepared_Annex();
    auto& current = State().current_name;
    if (name)
        current = name;
    else
        current.reset();
}

int NAD_Activate() {
    NAD_Forget_Prepared_Annex();
    Annex_State& state = State();
    Ensure_Builtin_Entries();
    const NAD_Entry* found = nullptr;
    size_t index = 0;
    if (state.current_name) {
        for (; index < state.list.size(); ++index) {
            if (state.list[index].name == *state.current_name) {
                found = &state.list[index];
                break;
            }
        }
    }
    if (!found) {  // silent fall-back to the built-in German annex
        state.current_name = kNAD_Name_Germany;
        index = 1;
        found = &state.list[1];
    }
    state.active_flag_index = found->flag_index;
    const int file_number = found->file_number;
    const char* builtin = index == 0 ? kBuiltinFile_Standard : kBuiltinFile_Germany;
    Reset_Active_Record();
    state.activated = true;
    state.values_read = NAD_Load(file_number, builtin, &state.record) == 1;
    if (state.values_read) {
        state.load_fault.clear();
        return 1;
    }
    state.load_fault = NAD_Last_Load_Fault();
    // No joint is computed under the name of an annex whose values were not
    // read.  A refresh stops (the program asks NAD_Active_Values_Read); in
    // the window the built-in recommended values of EN 1993 stand under
    // their own name, and the user is told.
    if (!In_Refresh_Mode()) {
        const std::string wanted = *state.current_name;
        state.current_name = kNAD_Name_Standard;
        state.active_flag_index = kNAD_Flag_Standard;
        Message_Printf_Mode(kMessageWindow,
                            "Der nationale Anhang «%s» kann nicht gelesen werden; es gelten die "
                            "empfohlenen Werte «%s»."_cp,
                            wanted.c_str(), kNAD_Name_Standard);
    }
    return 0;
}

int NAD_Active_Values_Read() {
    return State().activated && State().values_read ? 1 : 0;
}

const char* NAD_Load_Fault() {
    return State().load_fault.c_str();
}

const char* NAD_Get_Name() {
    Prepare_Active_Annex(false);
    return State().current_name->c_str();
}

const char* NAD_Get_Display_Name() {
    const char* name = NAD_Get_Name();
    if (std::strcmp(name, kNAD_Name_Germany) == 0 || std::strcmp(name, kNAD_Name_Standard) == 0)
        return name;
    // The name is cut so that the suffix always fits the 64-byte text.
    char* display = State().display_name;
    static constexpr char kSuffix[] = " (benutzerdefiniert)";
    constexpr int kNameRoom = 64 - (sizeof kSuffix - 1) - 1;
    std::snprintf(display, 64, "%.*s%s", kNameRoom, name, kSuffix);
    return display;
}

int NAD_Get_Flag_Index() {
    Prepare_Active_Annex(false);
    return State().active_flag_index;
}

int NAD_Get_Variant() {
    Prepare_Active_Annex(true);
    return State().record.variant;
}

EC0_Params* NAD_Get_EC0() {
    return Part_Of_Active(&NAD_Record::ec0);
}
EC1_Params* NAD_Get_EC1() {
    return Part_Of_Active(&NAD_Record::ec1);
}
EC2_Params* NAD_Get_EC2() {
    return Part_Of_Active(&NAD_Record::ec2);
}
EC3_Params* NAD_Get_EC3() {
    return Part_Of_Active(&NAD_Record::ec3);
}
EC5_Params* NAD_Get_EC5() {
    return Part_Of_Active(&NAD_Record::ec5);
}
EC6_Params* NAD_Get_EC6() {
    return Part_Of_Active(&NAD_Record::ec6);
}
EC9_Params* NAD_Get_EC9() {
    return Part_Of_Active(&NAD_Record::ec9);
}

void NAD_Load_EC1_DIN_1055() {
    EC1_Load(0, "DIN 1055-(4+5)", &State().record.ec1);
}

void NAD_Forget_State() {
    NAD_Forget_Prepared_Annex();
    Annex_State& state = State();
    state.list.clear();
    state.current_name.reset();
    state.active_flag_index = -1;
    state.record = Never_Reset_Record();
    state.first_reset = true;
    state.activated = false;
    state.values_read = false;
    state.load_fault.clear();
    state.display_name[0] = '\0';
    state.scanned_hold = 0;
    state.scanned_user_folder = false;
    NAD_Forget_Last_Load();
}
