// Line models of catalogue profiles by family.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_outline.h"

namespace {

ProfilData_Record Profile(int family, double h, double b, double tw, double tf, double r1,
                          double r2, double slope = 0, int cls = 0) {
    ProfilData_Record p;
    p.family = family;
    p.profile_class = cls;
    p.values[0] = float(h), p.values[1] = float(b), p.values[2] = float(tw);
    p.values[3] = float(tf), p.values[26] = float(r1), p.values[27] = float(r2);
    p.values[37] = float(slope);
    return p;
}

}  // namespace

TEST(ProfileOutline, ISectionHasSixNodesFiveLinesAndRootRadiiAtTheWeb) {
    ProfilData_Record p = Profile('D', 27, 28, 0.8, 1.3, 2.4, 0);
    Line_Model* m = Build_Profile_Outline(&p);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->node_count, 6);
    ASSERT_EQ(m->line_count, 5);
    // Both flanges are split at the web, so nodes 1 and 4 each join two flange halves and the web.
    const int refs[6] = {1, 3, 1, 1, 3, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m->nodes[i]->references, refs[i]) << i;
    EXPECT_DOUBLE_EQ(m->nodes[1]->y, 14);
    EXPECT_NEAR(m->nodes[1]->z, 0.65, 1e-7);
    EXPECT_NEAR(m->nodes[4]->z, 27 - 0.65, 1e-6);
    const Line_Model_Line& web = *m->lines[2];
    EXPECT_EQ(web.start, 1);
    EXPECT_EQ(web.end, 4);
    EXPECT_NEAR(web.t_start, 0.8, 1e-7);
    // All four corners between web and flanges carry the root radius, on either side of the web
    // and at both of its ends.
    for (double r : {web.radius_a_start, web.radius_a_end, web.radius_b_start, web.radius_b_end})
        EXPECT_NEAR(r, 2.4, 1e-6);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_NEAR(m->lines[i]->t_start, 1.3, 1e-7);
        EXPECT_EQ(m->lines[i]->angle_start, 0);
    }
    EXPECT_EQ(Free_Line_Model(m), 0);
}

// The slope of 8 is in percent. The flange is 1.15 thick at half its width, thinner at the tip and
// thicker at the web.
TEST(ProfileOutline, TaperedChannelThickensTowardsTheWeb) {
    ProfilData_Record p = Profile('U', 20, 7.5, 0.85, 1.15, 1.15, 0.6, 8, 15);
    Line_Model* m = Build_Profile_Outline(&p);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->line_count, 3);
    const Line_Model_Line& top = *m->lines[0];
    const Line_Model_Line& bottom = *m->lines[2];
    EXPECT_LT(top.t_start, 1.15);
    EXPECT_GT(top.t_end, 1.15);
    // Only the inner face slopes, so the midline tilts by half the angle: atan(0.08) / 2 is about
    // 2.29 degrees.
    const double beta = std::atan(0.08) / 2 * 57.29577951308232;
    EXPECT_NEAR(top.angle_start, -beta, 1e-9);
    EXPECT_NEAR(bottom.angle_end, beta, 1e-9);
    // The top flange runs from tip to web and the bottom one from web to tip, so start and end
    // change places and the angle changes its sign.
    EXPECT_DOUBLE_EQ(bottom.t_start, top.t_end);
    // The flange midline passes through t_f / 2 at b / 2 from the tip.
    const double L = 7.5 - 0.425, f = 3.75 / L;
    EXPECT_NEAR(m->nodes[0]->z + f * (m->nodes[1]->z - m->nodes[0]->z), 0.575, 1e-6);
    Free_Line_Model(m);
}

// Callers must expect a null result, both for a family without a rule and for a null record.
TEST(ProfileOutline, FamiliesWithoutARuleGiveNone) {
    for (int family : {int('O'), int('G'), 0}) {
        ProfilData_Record p = Profile(family, 2, 2, 0.2, 0.2, 0, 0);
        EXPECT_EQ(Build_Profile_Outline(&p), nullptr) << char(family);
    }
    EXPECT_EQ(Build_Profile_Outline(nullptr), nullptr);
}

TEST(ProfileOutline, AnglesCarryOuterRadiiOnlyInClass60) {
    for (int cls : {32, 60}) {
        ProfilData_Record p = Profile('L', 10, 10, 1, 1, 1.2, 0.6, 0, cls);
        // This slot gives the outer radius at the corner, while the second radius of 0.6 rounds
        // the tip. Class 32 gets 0 for both but keeps the inner radius of 1.2.
        p.values[28] = 0.3f;
        Line_Model* m = Build_Profile_Outline(&p);
        ASSERT_EQ(m->line_count, 2);
        EXPECT_NEAR(m->lines[0]->radius_b_end, cls == 60 ? 0.3 : 0, 1e-7);
        EXPECT_NEAR(m->lines[0]->radius_b_start, cls == 60 ? 0.6 : 0, 1e-7);
        EXPECT_NEAR(m->lines[1]->radius_a_start, 1.2, 1e-6);
        Free_Line_Model(m);
    }
}

TEST(ProfileOutline, EllipseTangentPointLiesOnTheEllipseWithCommonTangent) {
    const double a = 7, b = 12;
    Ellipse_Tangent_Point e = Ellipse_Four_Centre_Point(a, b);
    EXPECT_GT(e.c, 0);
    EXPECT_LT(e.c, b);
    EXPECT_NEAR(e.c * e.c / (b * b) + e.r * e.r / (a * a), 1, 1e-12);
    // Radius of the circle centred on an axis that passes through the vertex and the point: with
    // height s = b - c and half chord r it is (s * s + r * r) / (2 * s). R_z is the same for the
    // other axis.
    const double R_y = ((b - e.c) * (b - e.c) + e.r * e.r) / (2 * (b - e.c));
    const double R_z = (e.c * e.c + (a - e.r) * (a - e.r)) / (2 * (a - e.r));
    // A zero cross product puts both centres and the point on one straight line, which is what
    // gives the two arcs a common tangent there.
    EXPECT_NEAR((R_y + e.c - b) * (R_z + e.r - a) - e.c * e.r, 0, 1e-9);
    EXPECT_DOUBLE_EQ(e.b_rest, b - e.c);
}

TEST(LineModel, SettersCheckIndexesAndCountReferences) {
    Line_Model* m = New_Line_Model(2, 2);
    EXPECT_EQ(Set_Line_Model_Node(m, 2, 0, 0), 0);
    EXPECT_EQ(Set_Line_Model_Node(nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Set_Line_Model_Line(m, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Line_Model_Line(m, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    // Rejected lines must not count: the first had a valid start node 0 but an end node 2 outside
    // 0..1.
    EXPECT_EQ(m->nodes[0]->references, 0);
    EXPECT_EQ(Set_Line_Model_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Set_Line_Model_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(m->nodes[0]->references, 2);  // set twice, counted twice
    EXPECT_EQ(Free_Line_Model(m), 0);
    EXPECT_EQ(Free_Line_Model(nullptr), 0);
}

TEST(ProfileOutline, NodeAndLineCountsOfEveryFamily) {
    struct Case {
        int family, nodes, lines;
    } cases[] = {{'D', 6, 5}, {'T', 4, 3}, {'U', 4, 3}, {'Z', 4, 3}, {'L', 3, 2},
                 {'R', 4, 4}, {'K', 2, 2}, {'E', 4, 4}, {'F', 2, 1}};
    for (const Case& c : cases) {
        ProfilData_Record p = Profile(c.family, 20, 10, 0.8, 1.2, 1.0, 0.5);
        Line_Model* m = Build_Profile_Outline(&p);
        ASSERT_NE(m, nullptr) << char(c.family);
        EXPECT_EQ(m->node_count, c.nodes) << char(c.family);
        EXPECT_EQ(m->line_count, c.lines) << char(c.family);
        int ends = 0;
        for (int i = 0; i < m->node_count; ++i) ends += m->nodes[i]->references;
        // Every line adds one reference at each of its two ends, so a line left unset would show
        // up here as a smaller sum.
        EXPECT_EQ(ends, 2 * c.lines) << char(c.family);
        Free_Line_Model(m);
    }
    // The circular hollow section: two half circles of the wall's midline.
    ProfilData_Record k = Profile('K', 4.24, 4.24, 0.12, 0.12, 0, 0);
    Line_Model* m = Build_Profile_Outline(&k);
    // Half the midline diameter of 4.24 - 0.12 = 4.12, hence a rise of -2.06.
    EXPECT_NEAR(m->lines[0]->rise, -(4.24 - 0.12) / 2, 1e-6);
    EXPECT_NEAR(m->nodes[0]->y - m->nodes[1]->y, 4.24 - 0.12, 1e-6);
    Free_Line_Model(m);
}
