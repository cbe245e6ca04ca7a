// docs/input-file-format.md and the range table of the data check kept in
// step: every field that the table bounds (and names in its messages) is
// named in the document, so that a user who reads a message finds the
// field and its range there.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "jd_test_paths.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The field names of the range table: the field of each Range call, the
// part records' names after "part + \": ", the pairs and name arrays.
std::set<std::string> Range_Table_Fields(const std::string& source) {
    std::set<std::string> names;
    const std::regex patterns[] = {
        std::regex(R"re(Range\(k,\s*[^,]+,\s*"([A-Za-z0-9_]+)")re"),
        std::regex(R"re(\+ ": ([a-z0-9_]+)")re"),
        std::regex(R"re(std::pair\{"([a-z0-9_]+)")re"),
    };
    for (const std::regex& re : patterns)
        for (std::sregex_iterator it(source.begin(), source.end(), re), end; it != end; ++it)
            names.insert((*it)[1]);
    const std::regex arrays(R"(kNames\[\d+\] = \{([^}]*)\})");
    const std::regex literal(R"re("([A-Za-z0-9_]+)")re");
    for (std::sregex_iterator it(source.begin(), source.end(), arrays), end; it != end; ++it) {
        const std::string list = (*it)[1];
        for (std::sregex_iterator l(list.begin(), list.end(), literal); l != end; ++l)
            names.insert((*l)[1]);
    }
    return names;
}

}  // namespace

TEST(Input_File_Document, Names_Every_Field_Of_The_Range_Table) {
    const std::string source = Slurp(JD_SOURCE_DIR "/src/joint/check_data_ranges.cpp");
    const std::string doc = Slurp(JD_SOURCE_DIR "/docs/input-file-format.md");
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(doc.empty());
    const std::set<std::string> fields = Range_Table_Fields(source);
    // The table's known fields are found (the parse still reads it).
    for (const char* known : {"edge_e2", "end_plate", "d1", "a_o", "r2", "e1", "N", "M"})
        EXPECT_EQ(fields.count(known), 1u) << known;
    EXPECT_GT(fields.size(), 60u);
    for (const std::string& f : fields)
        EXPECT_NE(doc.find("`" + f + "`"), std::string::npos)
            << f << " is bounded by the data check but not named in docs/input-file-format.md";
}

namespace {

// The fields the simple mode assigns: every "a->b.c = " and "a.b = " in the
// block of Joint_Prepare under `further_settings == 0`, as the last name of
// the chain with the part it belongs to for a one- or two-letter field
// ("web_plate" of "web_plate.b").
std::set<std::string> Prepared_Fields(const std::string& source) {
    std::set<std::string> names;
    const size_t from = source.find("if (joint->further_settings == 0) {");
    const size_t to = source.find("Joint_Register_Thicknesses(joint);", from);
    if (from == std::string::npos || to == std::string::npos) return names;
    const std::string block = source.substr(from, to - from);
    const std::regex chain(R"re(([A-Za-z_]\w*(?:(?:\.|->)[A-Za-z_]\w*)+)\s*=[^=])re");
    for (std::sregex_iterator it(block.begin(), block.end(), chain), end; it != end; ++it) {
        std::string c = (*it)[1];
        for (size_t at; (at = c.find("->")) != std::string::npos;) c.replace(at, 2, ".");
        const size_t last = c.rfind('.');
        std::string field = c.substr(last + 1);
        if (field.size() <= 2) {
            const std::string head = c.substr(0, last);
            field = head.substr(head.rfind('.') + 1) + "." + field;
        }
        names.insert(field);
    }
    return names;
}

}  // namespace

// Every value that the simple mode (`further_settings` 0) replaces is
// listed under "Values the program replaces", so that a written value that
// has no effect is found there with the switch that keeps it.
TEST(Input_File_Document, Lists_Every_Value_The_Simple_Mode_Replaces) {
    const std::string source = Slurp(JD_SOURCE_DIR "/src/joint/joint_operations.cpp");
    const std::string doc = Slurp(JD_SOURCE_DIR "/docs/input-file-format.md");
    const size_t from = doc.find("## Values the program replaces");
    ASSERT_NE(from, std::string::npos);
    const std::string section = doc.substr(from, doc.find("\n## ", from + 1) - from);
    const std::set<std::string> fields = Prepared_Fields(source);
    for (const char* known : {"checks_enabled", "groups_all_rel_row1", "slip_resistant",
                              "stiffener_plate.b", "packing_plate.l", "column_end_e1"})
        EXPECT_EQ(fields.count(known), 1u) << known;
    EXPECT_GT(fields.size(), 30u);
    for (const std::string& f : fields) {
        const size_t dot = f.find('.');
        const std::string part = dot == std::string::npos ? f : f.substr(0, dot);
        const std::string field = dot == std::string::npos ? f : f.substr(dot + 1);
        EXPECT_NE(section.find("`" + part + "`"), std::string::npos)
            << f << " is replaced with further_settings 0 but not listed in the document";
        EXPECT_NE(section.find("`" + field + "`"), std::string::npos) << f;
    }
}

// Every integer field of the joint file (a switch, choice or count) has
// its line in "Switches and choices", with its values.
TEST(Input_File_Document, Gives_Every_Switch_Its_Values) {
    const std::string source = Slurp(JD_SOURCE_DIR "/src/joint/joint_file.cpp");
    const std::string doc = Slurp(JD_SOURCE_DIR "/docs/input-file-format.md");
    const size_t from = doc.find("## Switches and choices");
    ASSERT_NE(from, std::string::npos);
    const std::string section = doc.substr(from, doc.find("\n## ", from + 1) - from);
    const std::regex item(R"re(io\.Int\([^;"]*"([a-z0-9_]+)")re");
    std::set<std::string> fields;
    for (std::sregex_iterator it(source.begin(), source.end(), item), end; it != end; ++it)
        fields.insert((*it)[1]);
    fields.erase("name");  // the comment's example
    EXPECT_GT(fields.size(), 70u);
    for (const char* known : {"further_settings", "uniform_bolts", "tstub_alternative", "rib"})
        EXPECT_EQ(fields.count(known), 1u) << known;
    for (const std::string& f : fields)
        EXPECT_NE(section.find("`" + f + "`"), std::string::npos)
            << f << " is an integer of the joint file without its line in the switch table";
}

// The data check makes the seams of an end-plate side fillet welds whatever
// kind the file writes: the replaced values name each seam the input log
// notes so (every n.Weld of the notes), with the kind field, and show the
// note as it is printed.
TEST(Input_File_Document, Lists_The_End_Plate_Seams_Made_Fillet_Welds) {
    const std::string check = Slurp(JD_SOURCE_DIR "/src/joint/check_data.cpp");
    const size_t end_plate = check.find("case kConnection_End_Plate:", check.find("Check_Welds("));
    ASSERT_NE(end_plate, std::string::npos);
    ASSERT_NE(check.substr(end_plate, 120).find("Fillet(*w)"), std::string::npos)
        << "the data check no longer makes the end plate's seams fillet welds";
    const std::string notes = Slurp(JD_SOURCE_DIR "/src/joint/joint_operations.cpp");
    const std::string doc = Slurp(JD_SOURCE_DIR "/docs/input-file-format.md");
    const size_t from = doc.find("## Values the program replaces");
    ASSERT_NE(from, std::string::npos);
    const std::string section = doc.substr(from, doc.find("\n## ", from + 1) - from);
    const std::regex weld(R"re(n\.Weld\(part,\s*"([a-z_]+)")re");
    std::set<std::string> seams;
    for (std::sregex_iterator it(notes.begin(), notes.end(), weld), end; it != end; ++it)
        seams.insert((*it)[1]);
    EXPECT_EQ(seams, (std::set<std::string>{"weld_flange_top", "weld_web", "weld_flange_bottom"}));
    for (const std::string& s : seams)
        EXPECT_NE(section.find("`" + s + "`"), std::string::npos) << s;
    EXPECT_NE(section.find("`kind`"), std::string::npos);
    EXPECT_NE(section.find("Stumpfnaht ê Kehlnaht a = "), std::string::npos);
}
