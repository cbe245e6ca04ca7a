#include <gtest/gtest.h>

#include <string>

#include "components/component_records.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// The capture holds line as one whole text line (led by its blank).
bool Has_Line(Print_Capture& out, const std::string& line) {
    return out.Text().find("\n " + line) != std::string::npos;
}

}  // namespace

TEST(Component_Records, Partial_Factor_Line) {
    // Factors not shown leave no separator behind; the mark follows the
    // last shown factor.
    Print_Capture one;
    Print_Partial_Factors(one.file(), "Sicherheitsbeiwert:  ", {{"M0", 1.0}}, 1);
    EXPECT_TRUE(Has_Line(one, "Sicherheitsbeiwert:  └╬\\M0╬r = 1.00  (genormt)\n"_cp));

    Print_Capture hidden;
    Print_Partial_Factors(hidden.file(),
                          "Materialsicherheitsbeiwert:  ", {{"M0", 1.1}, {"M2", 1.25, false}}, 0);
    EXPECT_TRUE(
        Has_Line(hidden, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.10  (benutzerdefiniert)\n"_cp));

    Print_Capture three;
    Print_Factors_M0_M2_M7(three.file(), 1.0, 1.25, 1.1, 1);
    EXPECT_TRUE(Has_Line(three,
                         "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25,  "
                         "└╬\\M7╬r = 1.10  (genormt)\n"_cp));
}
