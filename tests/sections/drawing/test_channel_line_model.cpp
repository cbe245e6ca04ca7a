// Line models of catalogue channels against the published section values.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_outline.h"
#include "sections/drawing/profil_line_model.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_results.h"

namespace {

struct Channel {
    const char* name;
    double h, b, t_w, t_f, r1, r2;  // mm
    double A, I_z, I_w;             // cm², cm⁴, cm⁶ (EN 10279 tables)
};

// UPN above 300 mm: flange slope 5 %, t_f measured at b/2.
const Channel kChannels[] = {
    {"UPN320", 320, 100, 14, 17.5, 17.5, 9, 75.8, 597, 96100},
    {"UPN350", 350, 100, 14, 16, 16, 8, 77.3, 570, 114000},
    {"UPN380", 380, 102, 13.5, 16, 16, 8, 80.4, 615, 146000},
    {"UPN400", 400, 110, 14, 18, 18, 9, 91.5, 846, 221000},
};

struct Values {
    double A, I_z, I_w;
};

// Section values of the line model of a channel of the given class.
Values Model_Values(const Channel& c, int profile_class) {
    ProfilData_Record p{};
    p.family = 'U';
    p.profile_class = profile_class;
    p.values[0] = float(c.h / 10), p.values[1] = float(c.b / 10), p.values[2] = float(c.t_w / 10);
    p.values[3] = float(c.t_f / 10), p.values[26] = float(c.r1 / 10),
    p.values[27] = float(c.r2 / 10);
    p.values[37] = 5.0f;
    Line_Model* m = Build_Profile_Outline(&p);
    EXPECT_NE(m, nullptr);
    if (!m) return {};
    Build_Line_Model_Outline(m);
    Free_Line_Model(m);
    DWQB_Section_Result r;
    EXPECT_EQ(DWQB_Get_Result_Record(&r), 1) << c.name;
    return {r.A, r.I_z, r.I_omega};
}

double Deviation(double model, double table) {
    return std::fabs(model / table - 1);
}

}  // namespace

TEST(ChannelLineModel, LargeChannelsTakeTheFlangeThicknessAtHalfTheWidth) {
    for (const Channel& c : kChannels) {
        // Class 0 measures t_f at the middle of the free flange, as for the
        // channels up to 300 mm.
        const Values uPN = Model_Values(c, 15), other = Model_Values(c, 0);
        EXPECT_LT(Deviation(uPN.A, c.A), Deviation(other.A, c.A)) << c.name;
        EXPECT_LT(Deviation(uPN.I_z, c.I_z), Deviation(other.I_z, c.I_z)) << c.name;
        EXPECT_LT(Deviation(uPN.I_w, c.I_w), Deviation(other.I_w, c.I_w)) << c.name;
        // Within 0.5 % of A, 1 % of I_z, 1.5 % of I_w (before: up to 0.8, 1.75, 2 %).
        EXPECT_LT(Deviation(uPN.A, c.A), 0.005) << c.name;
        EXPECT_LT(Deviation(uPN.I_z, c.I_z), 0.01) << c.name;
        EXPECT_LT(Deviation(uPN.I_w, c.I_w), 0.015) << c.name;
    }
}
