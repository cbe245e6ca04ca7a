#include "every_field.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "components/joint_model/joint_records.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "platform/wrx_messages.h"

namespace every_field {
namespace {

std::string Written(Joint_Record* j) {
    char* bytes = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&bytes, &size);
    const int failed = f ? Joint_Write(f, j) : 1;
    if (f) std::fclose(f);
    std::string text = failed ? std::string() : std::string(bytes, size);
    std::free(bytes);
    return text;
}

// The text as the writer gives it back after a read; empty when the reader
// refuses it.
std::string Read_And_Written(const std::string& text) {
    Joint_Record j{};
    Joint_Init(&j);
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    Joint_File_Kind = kJoint_File_Input;
    const int failed = f ? Joint_Read(f, &j) : 1;
    if (f) std::fclose(f);
    std::string back = failed ? std::string() : Written(&j);
    Joint_Release(&j);
    return back;
}

// The layout the numbering starts from: what decides which items the file
// holds.
void Layout(Joint_Record* j) {
    Joint_Reset(j);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = kSide_Both;
    c.variant = 2;
    c.column.web_plate_count = 2;
    c.column.profile.type = 2;  // a choice the numbering alone does not reach
    for (Joint_Side* s : {&c.right, &c.left}) {
        s->connection_kind = kConnection_Flange_Angles;
        s->beam.web_plate_count = 2;
        s->angle_rows = 2;
    }
    c.right.row_count = 4;
    c.left.row_count = 3;
    c.tension_plate_rows = 3;
    Loads_Alloc(&j->loads, 2, 2);
    const char* names[3][2] = {{"G", "W"}, {"Eigengewicht", "Wind"}, {"G-Ebene", "W-Ebene"}};
    Load_Combination* arrays[3] = {j->loads.face_axis_loads, j->loads.node_loads,
                                   j->loads.face_plane_loads};
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < 2; ++i) std::strcpy(arrays[a][i].name, names[a][i]);
}

struct Token {
    size_t at, size;
};

std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> tokens;
    for (size_t at = text.find_first_not_of(" \n"); at != std::string::npos;) {
        const size_t end = std::min(text.find_first_of(" \n", at), text.size());
        tokens.push_back({at, end - at});
        at = text.find_first_not_of(" \n", end);
    }
    return tokens;
}

bool Is_Integer(const std::string& t) {
    return !t.empty() && t.find_first_not_of("-0123456789") == std::string::npos;
}

bool Is_Real(const std::string& t) {
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    return !t.empty() && *end == '\0' && t.find('.') != std::string::npos;
}

std::vector<std::string> Candidates(const std::string& token, int n) {
    char real[64], narrow[64];
    std::snprintf(real, sizeof real, "%f", Real(n));
    std::snprintf(narrow, sizeof narrow, "%f", Narrow_Real(n));
    if (Is_Real(token)) return {real, narrow};
    if (Is_Integer(token)) return {std::to_string(Wide_Int(n)), "2", "1"};
    return {};
}

// Value i (from 0) of the text set to the first of its candidates that comes
// back as it stands, unless it holds that or a better one already; true
// when it changed.
bool Number_Value(std::string* text, size_t i) {
    const Token t = Tokens(*text)[i];
    const std::string now = text->substr(t.at, t.size);
    for (const std::string& value : Candidates(now, int(i) + 1)) {
        if (value == now) return false;
        std::string trial = *text;
        trial.replace(t.at, t.size, value);
        if (Read_And_Written(trial) == trial) {
            *text = trial;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> Values(const std::string& text) {
    std::vector<std::string> values;
    for (const Token& t : Tokens(text)) values.push_back(text.substr(t.at, t.size));
    return values;
}

std::string Text() {
    // The refusals of the trials are no news: their messages go nowhere.
    FILE* quiet = std::tmpfile();
    Set_Headless_Message_Stream(quiet);
    Joint_Record j{};
    Joint_Init(&j);
    Layout(&j);
    std::string text = Read_And_Written(Written(&j));
    Joint_Release(&j);
    // The version stays first; every later value in file order takes the
    // first candidate that comes back as it stands.  A value whose candidate
    // a later one decides (a grade beside the flag of the user's strengths)
    // takes it in the next pass.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 1; i < Tokens(text).size(); ++i)
            if (Number_Value(&text, i)) changed = true;
    }
    Set_Headless_Message_Stream(nullptr);
    if (quiet) std::fclose(quiet);
    return text;
}

}  // namespace every_field
