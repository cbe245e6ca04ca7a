// Exact section values of the rolled outlines against the steel makers'
// published values, and the computed catalogue values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "jd_test_paths.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_shapes.h"

namespace {

// One unit of the last figure of a published value: three significant
// figures, or fewer decimals where the makers print fewer ("7.6").
double Unit(double v) {
    double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 2);
    while (std::fabs(v / (unit * 10) - std::round(v / (unit * 10))) < 1e-9) unit *= 10;
    return unit;
}

}  // namespace

TEST(ProfilShapes, OutlineValuesAgreeWithThePublishedTable) {
    const auto rows = Read_Rolled_Section_Table(JD_SOURCE_DIR "/data/sources/rolled-sections.csv");
    ASSERT_EQ(rows.size(), 556u);
    int compared = 0;
    std::vector<std::string> off;
    for (const Rolled_Section_Row& row : rows) {
        Rolled_Section_Values g;
        ASSERT_EQ(Rolled_Section_Values_Of(Rolled_Section_Dimensions_Of(row), &g), 1) << row.name;
        struct {
            const char* what;
            double table, computed;
        } checks[] = {{"A", row.A, g.A},
                      {"I_y", row.I_y, g.I_y},
                      {"I_z", row.I_z, g.I_z},
                      {"W_pl,y", row.W_pl_y, g.W_pl_y},
                      {"W_pl,z", row.W_pl_z, g.W_pl_z}};
        for (const auto& c : checks) {
            // W_pl is not published for the angles; the makers' W_pl of the
            // channels follow their own convention (up to 15 % for UPE 400 about z).
            if (c.table < 0 || (c.what[0] == 'W' && row.series[0] == 'U')) continue;
            // The makers' own outline conventions (fillet and toe shapes)
            // add up to 0.6 % beyond the rounding.  The large angles from
            // L 250 x 17 and L 300 x 25 and HL 1100 A, B, M are published
            // from outlines other than their nominal ones (up to 2.1 %); the
            // table's I of L 200 x 16 reads 2430 cm⁴ where the outline gives
            // 2341 cm⁴ (the published value: digits transposed).
            const bool large = (row.series == "L" && row.h >= 250 && row.t_w >= 17) ||
                               row.name == "HL1100A" || row.name == "HL1100B" ||
                               row.name == "HL1100M";
            if (row.name == "L200X16" && c.what[0] == 'I') {
                EXPECT_NEAR(c.computed, 2341, 0.5);
                continue;
            }
            const double tolerance = Unit(c.table) + (large ? 0.025 : 0.006) * c.table;
            if (std::fabs(c.computed - c.table) > tolerance) off.push_back(row.name + " " + c.what);
        }
        ++compared;
    }
    EXPECT_EQ(compared, 556);
    for (const std::string& o : off) ADD_FAILURE() << o;
}

TEST(ProfilShapes, CentroidsAndPrincipalAxesOfChannelsAndAngles) {
    setenv("DATA", JD_DATA_DIR, 1);
    Profil_Clear_Cache();
    // Published values (cm): centroid distances e and tan alpha.
    struct Case {
        const char* name;
        int slot;
        double expected, tolerance;
    } cases[] = {
        {"UPN200", 7, 2.01, 0.005},  // e_y of UPN 200
        {"UPN320", 7, 2.60, 0.005},      {"UPE200", 7, 2.56, 0.005},
        {"L100X10", 6, 2.82, 0.005},                                        // e of L 100 x 10
        {"L100X10", 16, 1.95, 0.005},                                       // i_v
        {"L150X100X10", 6, 4.81, 0.005},                                    // e along the long leg
        {"L150X100X10", 7, 2.34, 0.005}, {"L150X100X10", 8, 0.439, 0.001},  // tan alpha
        {"L150X100X10", 13, 637, 0.5},                                      // I_u
        {"L150X100X10", 18, 114, 0.5},                                      // I_v
    };
    for (const Case& c : cases) {
        float v[PROFIL_VALUE_COUNT];
        char type[5];
        ASSERT_GT(Profil_Read_Values(c.name, v, type), 0) << c.name;
        EXPECT_NEAR(v[c.slot], c.expected, c.tolerance) << c.name << " value " << c.slot;
    }
    Profil_Clear_Cache();
    unsetenv("DATA");
}
