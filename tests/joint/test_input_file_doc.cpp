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
