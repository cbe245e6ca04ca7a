// Values of the profile model's solve that no reader takes today, the
// asymmetry integrals r_eta, r_zeta, the ranges of k_y, k_z and the unit
// shear ranges: formed on request only, and then bit for bit those of the
// eager formulation (all ten polygon integrals of every outline edge, the
// whole walk over the outline points, the coefficient walks).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "parts/profile_model.h"
#include "parts/steel_profile.h"
#include "profile_fixture.h"
#include "sections/grades/grades_steel.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_results.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"

namespace {

using profile_test::Services_Scope;
using Integrals = std::array<double, DWQB_INT_COUNT>;

Steel_Profile Profile(int type, std::initializer_list<double> d, int rolled, double r = 0,
                      double r2 = 0) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = type;
    double* dims[6] = {&p.d1, &p.d2, &p.d3, &p.d4, &p.d5, &p.d6};
    int i = 0;
    for (double v : d) *dims[i++] = v;
    p.rolled = rolled;
    p.r = r;
    p.r2 = r2;
    Material_Init_Default(&p.material);
    return p;
}

bool Same_Bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Is_Entry(const DWQB_Part* e) {
    return e && (e->kind == DWQB_PART_LINE || e->kind == DWQB_PART_SHEAR_LINE) &&
           e->child_count == 1 && e->children;
}

// The ten outline integrals and the box of a line as the solve formed them
// before: every used edge in order, an arc edge over its twice-segment-count
// chords, each chord with all ten integrals.
DWQB_Poly_Integrals Former_Line_Integrals(const DWQB_Line* l) {
    DWQB_Poly_Integrals acc = {};
    int started = 0;
    for (const DWQB_Outline_Edge& e : l->outline) {
        if (!DWQB_Edge_Used(e)) continue;
        if (!(e.flags & DWQB_EDGE_ARC)) {
            DWQB_Poly_Add_Edge(&acc, &started, e.y1, e.z1, e.y2, e.z2);
            continue;
        }
        const int m = e.segments > 0 ? 2 * e.segments : 1;
        DWQB_Edge_Points points;
        DWQB_Edge_Points_Init(&points, &e);
        double y0, z0;
        DWQB_Edge_Point_Of(points, -1.0, y0, z0);
        for (int i = 1; i <= m; ++i) {
            double y, z;
            DWQB_Edge_Point_Of(points, i == m ? 1.0 : -1 + 2.0 * i / m, y, z);
            DWQB_Poly_Add_Edge(&acc, &started, y0, z0, y, z);
            y0 = y;
            z0 = z;
        }
    }
    return acc;
}

// The integrals of a group: its children's summed from zero, shear lines
// left out.
Integrals Former_Group_Integrals(const DWQB_Part* g) {
    Integrals sum = {};
    const DWQB_Part* const* children = DWQB_Part_Children(g);
    for (int i = 0; i < g->child_count; ++i) {
        const DWQB_Part* c = children[i];
        if (!c || c->kind == DWQB_PART_SHEAR_LINE) continue;
        Integrals term = {};
        if (c->kind == DWQB_PART_GROUP) {
            term = Former_Group_Integrals(c);
        } else {
            const DWQB_Poly_Integrals acc = Former_Line_Integrals(DWQB_Part_Line(c));
            std::copy(acc.integrals, acc.integrals + DWQB_INT_COUNT, term.begin());
        }
        for (int k = 0; k < DWQB_INT_COUNT; ++k) sum[k] += term[k];
    }
    return sum;
}

// r_eta and r_zeta from the ten integrals of the section, as the part values
// formed them.
void Former_Asymmetry(const Integrals& I, double* r_eta, double* r_zeta) {
    const double A = I[DWQB_INT_A];
    double ys = 0, zs = 0, I_y = 0, I_z = 0, I_yz = 0, S_y = 0, S_z = 0;
    if (A > 0) {
        ys = I[DWQB_INT_Y] / A;
        zs = I[DWQB_INT_Z] / A;
        I_y = I[DWQB_INT_ZZ] - zs * zs * A;
        I_z = I[DWQB_INT_YY] - ys * ys * A;
        I_yz = I[DWQB_INT_YZ] - ys * zs * A;
        double yyy = I[DWQB_INT_YYY] - 3 * ys * I[DWQB_INT_YY] + 2 * A * ys * ys * ys;
        double yzz =
            I[DWQB_INT_YZZ] - 2 * zs * I[DWQB_INT_YZ] - ys * I[DWQB_INT_ZZ] + 2 * A * ys * zs * zs;
        double zzz = I[DWQB_INT_ZZZ] - 3 * zs * I[DWQB_INT_ZZ] + 2 * A * zs * zs * zs;
        double yyz =
            I[DWQB_INT_YYZ] - 2 * ys * I[DWQB_INT_YZ] - zs * I[DWQB_INT_YY] + 2 * A * zs * ys * ys;
        S_y = yyy + yzz;
        S_z = zzz + yyz;
    }
    double alpha, I_eta, I_zeta;
    DWQB_Principal_Axes(I_y, I_z, I_yz, &alpha, &I_eta, &I_zeta);
    if (alpha != 0) {
        double co = std::cos(alpha), si = std::sin(alpha);
        double s_eta = S_y * co + S_z * si;
        S_z = S_z * co - S_y * si;
        S_y = s_eta;
    }
    *r_eta = I_zeta > 0 ? S_y / I_zeta : 0.0;
    *r_zeta = I_eta > 0 ? S_z / I_eta : 0.0;
}

// Asks for r_eta, r_zeta of the solve in use and compares them, the cubic
// integrals of its part tree and the values by number with the former
// formulation over the same tree.
void Expect_Formed_As_Former() {
    ASSERT_NE(DWQB_Result_Root, nullptr);
    const Integrals I = Former_Group_Integrals(DWQB_Result_Root);
    double r_eta, r_zeta;
    Former_Asymmetry(I, &r_eta, &r_zeta);
    double asked_zeta = 0, asked_eta = 0;
    EXPECT_EQ(DWQB_Asymmetry_Values(&asked_zeta, &asked_eta), 1);
    EXPECT_TRUE(Same_Bits(asked_eta, r_eta)) << asked_eta << " " << r_eta;
    EXPECT_TRUE(Same_Bits(asked_zeta, r_zeta)) << asked_zeta << " " << r_zeta;
    for (int k = 0; k < DWQB_INT_COUNT; ++k) {
        EXPECT_TRUE(Same_Bits(DWQB_Result_Root->outline[k], I[k])) << k;
    }
    EXPECT_TRUE(Same_Bits(DWQB_Value(DWQB_Global_Section.values, 21), r_zeta));
    EXPECT_TRUE(Same_Bits(DWQB_Value(DWQB_Global_Section.values, 22), r_eta));
    const double* pv = DWQB_Section_Part_Values.value;
    EXPECT_TRUE(Same_Bits(pv[DWQB_PV_R_ETA], r_eta));
    EXPECT_TRUE(Same_Bits(pv[DWQB_PV_R_ZETA], r_zeta));

    // Every part value, the ranges of k_y and k_z formed with them, as the
    // part values of the whole walk give them.
    DWQB_Part_Values former;
    DWQB_Part_Values_Calc(&former, DWQB_Result_Root->outline, DWQB_Result_Root->extremes,
                          DWQB_Result_Root);
    for (int k = 0; k < DWQB_PV_COUNT; ++k) {
        EXPECT_TRUE(Same_Bits(pv[k], former.value[k])) << k;
        EXPECT_TRUE(Same_Bits(DWQB_Section_Working_Values.value[k], former.value[k])) << k;
    }

    // The unit shear ranges, formed with them: those of the stress and the
    // flow walks over the lines in direction mode 2 (values 39 to 44: psi,
    // q and tau, least and greatest).
    double lo[5], hi[5], flo[5], fhi[5];
    ASSERT_EQ(DWQB_Coefficient_Extremes(2, 11, 0, 1, lo, hi), 1);
    ASSERT_EQ(DWQB_Coefficient_Extremes(2, 11, 0, 0, flo, fhi), 1);
    const double walks[6] = {lo[2],
                             hi[2],
                             -std::max(fhi[0], fhi[1]),
                             -std::min(flo[0], flo[1]),
                             -std::max(hi[0], hi[1]),
                             -std::min(lo[0], lo[1])};
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(Same_Bits(DWQB_Value(DWQB_Global_Section.values, 39 + k), walks[k])) << k;
    }
}

struct Case {
    const char* name;
    Steel_Profile profile;
    bool web_holes;
};

// Rolled I with root radii, welded plate I (one flange narrower), a web
// with two bolt holes (three parts), a rolled angle (turned principal
// axes), a tube (arc lines) and a rectangular hollow section (a cell).
std::vector<Case> Cases() {
    return {
        {"rolled I", Profile(kType_I, {300, 11, 300, 19, 300, 19}, 1, 27), false},
        {"welded plate I", Profile(kType_I, {500, 10, 250, 20, 180, 15}, 0), false},
        {"I with web holes", Profile(kType_I, {300, 10, 200, 13, 200, 13}, 0), true},
        {"rolled angle", Profile(kType_Angle, {100, 10, 50, 10}, 1, 8, 4), false},
        {"tube", Profile(kType_Tube, {219.1, 8}, 1), false},
        {"hollow section", Profile(kType_Rectangular_Hollow, {200, 8, 100, 8}, 1, 12), false},
    };
}

// The library's solver in outline mode, as the program runs it.
class SectionAsymmetry : public ::testing::Test {
  protected:
    void SetUp() override { DWQB_Outline_Option = 1; }
    void TearDown() override {
        DWQB_Outline_Option = outline_;
        Forget_Held_Solve();
    }
    Services_Scope services_{false, true};

  private:
    int32_t outline_ = DWQB_Outline_Option;
};

TEST_F(SectionAsymmetry, FormedOnRequestBitForBitAsTheFullIntegrals) {
    for (Case c : Cases()) {
        SCOPED_TRACE(c.name);
        Forget_Held_Solve();
        Section_Hole_Row rows[3] = {};
        Section_Hole_Geometry holes[3] = {};
        for (auto& r : rows) r.last_hole = -1;
        if (c.web_holes) {
            rows[0].last_hole = 1;
            rows[0].spacing[0] = 77;
            holes[0].diameter[0] = holes[0].diameter[1] = 22;
            holes[0].position[0] = 60, holes[0].position[1] = 120;
        }
        ASSERT_EQ(Compute_Section_Values_Thin_Walled(&c.profile, c.web_holes ? rows : nullptr,
                                                     c.web_holes ? holes : nullptr, 0, 0, nullptr),
                  0);
        ASSERT_NE(DWQB_Result_Root, nullptr);
        ASSERT_NE(DWQB_All_Lines, nullptr);
        if (c.web_holes) {
            EXPECT_EQ(DWQB_Result_Root->child_count, 3);
        }

        // Not asked for yet: nothing but NaN to read.
        const DWQB_Section_Values& v = DWQB_Global_Section.values;
        EXPECT_TRUE(std::isnan(v.r_zeta.value));
        EXPECT_TRUE(std::isnan(v.r_eta.value));
        EXPECT_TRUE(std::isnan(v.tau_max.value));
        EXPECT_TRUE(std::isnan(v.psi_min.value));
        EXPECT_TRUE(std::isnan(DWQB_Section_Part_Values.value[DWQB_PV_R_ETA]));
        EXPECT_TRUE(std::isnan(DWQB_Section_Part_Values.value[DWQB_PV_KZ_MAX]));
        EXPECT_TRUE(std::isnan(DWQB_Result_Root->outline[DWQB_INT_YYY]));

        // The integrals up to the second degree and the box are those of
        // the full formulation.
        for (int i = 0; i < DWQB_All_Lines->child_count; ++i) {
            const DWQB_Part* e = DWQB_Part_Children(DWQB_All_Lines)[i];
            if (!Is_Entry(e)) continue;
            const DWQB_Poly_Integrals former = Former_Line_Integrals(DWQB_Part_Line(e));
            for (int k = 0; k < DWQB_INT_YYY; ++k) {
                EXPECT_TRUE(Same_Bits(e->outline[k], former.integrals[k])) << i << " " << k;
            }
            const double box[4] = {former.y_min, former.y_max, former.z_min, former.z_max};
            for (int k = 0; k < 4; ++k) {
                EXPECT_TRUE(Same_Bits(e->extremes[k], box[k])) << k;
            }
        }

        Expect_Formed_As_Former();
        // The result record: r minus twice the shear centre's distance.
        DWQB_Section_Result record;
        ASSERT_EQ(DWQB_Get_Result_Record(&record), 1);
        EXPECT_TRUE(Same_Bits(record.r_eta, v.r_eta.value - 2 * record.eta_M));
        EXPECT_TRUE(Same_Bits(record.r_zeta, v.r_zeta.value - 2 * record.zeta_M));
    }
}

// A section solved beside the one in use (an inclined cut between a
// member's elastic values and its plastic moduli) and the member taken back:
// each forms the values of its own solve.
TEST_F(SectionAsymmetry, EachSolveOfTheTwoStatesFormsItsOwn) {
    Steel_Profile member = Profile(kType_I, {500, 10, 250, 20, 180, 15}, 0);
    Steel_Profile cut = Profile(kType_Angle, {100, 10, 50, 10}, 1, 8, 4);
    ASSERT_EQ(Compute_Section_Values_Thin_Walled(&member, nullptr, nullptr, 0, 0, nullptr), 0);
    Begin_Side_Solves();
    ASSERT_EQ(Compute_Section_Values_Thin_Walled(&cut, nullptr, nullptr, 0, 0, nullptr), 0);
    Expect_Formed_As_Former();
    const double cut_r_eta = DWQB_Global_Section.values.r_eta.value;
    End_Side_Solves();
    EXPECT_TRUE(std::isnan(DWQB_Global_Section.values.r_eta.value));
    Expect_Formed_As_Former();
    const double member_r_zeta = DWQB_Global_Section.values.r_zeta.value;

    // The same bits as from solves of their own.
    Forget_Held_Solve();
    ASSERT_EQ(Compute_Section_Values_Thin_Walled(&cut, nullptr, nullptr, 0, 0, nullptr), 0);
    double r_zeta, r_eta;
    EXPECT_EQ(DWQB_Asymmetry_Values(&r_zeta, &r_eta), 1);
    EXPECT_TRUE(Same_Bits(r_eta, cut_r_eta));
    ASSERT_EQ(Compute_Section_Values_Thin_Walled(&member, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(DWQB_Asymmetry_Values(&r_zeta, &r_eta), 1);
    EXPECT_TRUE(Same_Bits(r_zeta, member_r_zeta));
}

TEST_F(SectionAsymmetry, ValuesAskedForAfterTheModelIsClearedStayUnformed) {
    Forget_Held_Solve();
    Steel_Profile p = Profile(kType_I, {500, 10, 250, 20, 180, 15}, 0);
    ASSERT_EQ(Compute_Section_Values_Thin_Walled(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    DWQB_Clear_Model();  // the part tree goes with the lines
    double r_zeta = 0, r_eta = 0;
    EXPECT_EQ(DWQB_Asymmetry_Values(&r_zeta, &r_eta), 0);
    EXPECT_TRUE(std::isnan(r_zeta));
    EXPECT_TRUE(std::isnan(r_eta));
}

}  // namespace
