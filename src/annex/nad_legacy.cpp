// The older annex list and the older project key.
#include "annex/nad_legacy.h"

#include <cmath>
#include <cstring>
#include <list>

#include "annex/ec0.h"
#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "annex/nad_project.h"
#include "foundation/textfields.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

namespace {

constexpr int kLegacyNameLength = 25;

struct Legacy_State {
    std::list<NAD_Legacy_Entry> list;
    NAD_Legacy_Entry* current = nullptr;
    bool loaded = false;
};

Legacy_State& State() {
    static Legacy_State state;
    return state;
}

// The older arrangement of the EN 1990 building factors: F1 ... F56, then
// psi0 ... psi2 of each category.
void Default_Load_Factors(double (&factors)[kLegacy_Load_Factor_Count]) {
    EC0_Params ec0;
    EC0_Defaults(&ec0);
    for (int n = 1; n <= 56; ++n) factors[n - 1] = EC0_F(&ec0, n);
    for (int c = 0; c < 12; ++c)
        for (int j = 0; j < 3; ++j) factors[56 + 3 * c + j] = EC0_F(&ec0, 57 + 4 * c + j);
}

void Set_Part_Defaults(NAD_Legacy_Entry* e) {
    EC2_Defaults(&e->ec2);
    EC3_Defaults(&e->ec3);
    EC5_Defaults(&e->ec5);
}

int Read_Parts(FILE* s, NAD_Legacy_Entry* e) {
    return Read_Legacy_Parts(s, &e->ec2, &e->ec3, &e->ec5);
}

// Two annexes are the same annex only when every value agrees; a nonzero
// variant on both sides alone does not make them equal.
bool Same_Values(const NAD_Legacy_Entry& a, const NAD_Legacy_Entry& b) {
    if (EC2_Compare(&a.ec2, &b.ec2) != 0 || EC3_Compare(&a.ec3, &b.ec3) != 0 ||
        EC5_Compare(&a.ec5, &b.ec5) != 0)
        return false;
    for (int i = 0; i < kLegacy_Load_Factor_Count; ++i)
        if (std::fabs(a.load_factors[i] - b.load_factors[i]) > 0.0001) return false;
    return true;
}

void Ensure_Loaded() {
    if (!State().loaded) Load_Legacy_NAD_List();
}

}  // namespace

int Read_Legacy_Parts(FILE* s, EC2_Params* ec2, EC3_Params* ec3, EC5_Params* ec5) {
    // The EN 1992-1-1 body comes first and has no key: a block whose first
    // item is no number (a keyed body, the next block, the end) has none.
    fpos_t start;
    if (std::fgetpos(s, &start) != 0) return 1;
    double first = 0;
    const bool has_ec2 = std::fscanf(s, " %lf", &first) == 1;
    std::fsetpos(s, &start);
    if (has_ec2 && EC2_Read(s, ec2) < 0) return 1;
    return EC3_Read(s, ec3, 0) != 0 || EC5_Read(s, ec5, 0) != 0 ? 1 : 0;
}

void Legacy_Block_Refused(const std::string& list, const char* name) {
    const std::string block = list + ": \xAE" + name + "\xAF";
    Section_Read_Fault(block.c_str(), "unvollständig oder fehlerhaft, nicht übernommen"_cp);
}

NAD_Legacy_Entry* Legacy_New_Entry() {
    Legacy_State& state = State();
    NAD_Legacy_Entry& e = state.list.emplace_back();
    e.flag_index = 19;
    e.origin = 1;
    std::snprintf(e.name, sizeof e.name, "%s", "EC-Standardparameter");
    Set_Part_Defaults(&e);
    Default_Load_Factors(e.load_factors);
    state.current = &e;
    return &e;
}

void Legacy_Read_Load_Factors(FILE* s, NAD_Legacy_Entry* e) {
    if (!s || !e) return;
    fpos_t start;
    if (std::fgetpos(s, &start) != 0) return;
    char word[32];
    if (std::fscanf(s, "%31s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) {
        std::fsetpos(s, &start);
        return;
    }
    int groups = 0;
    if (std::fscanf(s, "%d", &groups) != 1) return;
    double* f = e->load_factors;
    auto read = [&](int first, int count) {
        for (int i = first; i < first + count; ++i)
            if (std::fscanf(s, "%lf", &f[i]) != 1) return false;
        return true;
    };
    // Persistent situation; with a positive count the accidental, earthquake
    // and serviceability situations; then the combination factors.
    if (!read(0, 14)) return;
    if (groups > 0 && !read(14, 42)) return;
    read(56, 36);
}

void Load_Legacy_NAD_List() {
    Legacy_State& state = State();
    state.list.clear();
    state.current = nullptr;
    Legacy_New_Entry()->origin = 0;
    const auto path = Legacy_NAD_List_Path();
    if (FILE* f = path ? std::fopen(path->c_str(), "r") : nullptr) {
        char line[200];
        int dropped = 0;  // blocks beyond what the annex list can hold
        while (std::fgets(line, sizeof line, f)) {
            if (std::strncmp(line, "#NAD", 4) != 0) continue;
            if (state.list.size() >= size_t(kNAD_List_Capacity)) {
                ++dropped;
                continue;
            }
            NAD_Legacy_Entry* e = Legacy_New_Entry();
            (void)std::fscanf(f, " %d", &e->flag_index);
            char name[kQuotedStringSize];
            Read_Quoted_String(f, name);
            std::snprintf(e->name, sizeof e->name, "%.*s", kLegacyNameLength, name);
            Set_Part_Defaults(e);
            // A damaged block would stand in the list half read: it is left out.
            if (Read_Parts(f, e) != 0) {
                Legacy_Block_Refused(*path, e->name);
                state.list.pop_back();
                continue;
            }
            Legacy_Read_Load_Factors(f, e);
        }
        std::fclose(f);
        if (dropped)
            PrintMessage("%s: %d Anhänge nicht übernommen (höchstens %d)"_cp, path->c_str(),
                         dropped, kNAD_List_Capacity);
    }
    state.current = &state.list.front();
    for (NAD_Legacy_Entry& e : state.list)
        if (e.flag_index == kNAD_Flag_Germany) {
            state.current = &e;
            break;
        }
    state.loaded = true;
}

int NAD_Read_Legacy_Project(FILE* s) {
    if (!s || !Find_Line_Key(s, "ACTIV_NAD_EC2", 1)) return 0;
    Ensure_Loaded();
    Legacy_State& state = State();
    NAD_Legacy_Entry& block = state.list.emplace_back();
    block.flag_index = 17;
    block.origin = 2;
    std::snprintf(block.name, sizeof block.name, "%s", kNAD_Name_Local);
    Set_Part_Defaults(&block);
    // A damaged block is said and left out: the current entry stays.
    if (Read_Parts(s, &block) != 0) {
        Section_Short_Read("ACTIV_NAD_EC2");
        state.list.pop_back();
        return 0;
    }
    Default_Load_Factors(block.load_factors);
    Legacy_Read_Load_Factors(s, &block);
    state.current = &block;
    for (NAD_Legacy_Entry& e : state.list) {
        if (&e == &block) break;
        if (Same_Values(block, e)) {
            state.current = &e;
            state.list.pop_back();
            break;
        }
    }
    return 1;
}

const char* NAD_Legacy_Name() {
    Ensure_Loaded();
    const NAD_Legacy_Entry* e = State().current;
    return e ? e->name : "*** unbekannt ***";
}

int Legacy_NAD_Count() {
    Ensure_Loaded();
    return int(State().list.size());
}

void NAD_Legacy_Forget_State() {
    Legacy_State& state = State();
    state.list.clear();
    state.current = nullptr;
    state.loaded = false;
}
