// Integration of the composite section model: closed forms of rectangles,
// discs and plates, plastic moduli to EN 1993-1-1, the tangent, the turn of the
// frame, the fourth component, linked laws, factors and the section values.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_build.h"
#include "sections/composite/xmasque_calc.h"

using xmb::kPi;
using xmb::Section;
using xmb::T;

namespace {

// First and second moments of the rectangle y 1..3, z −1..2 (hand values).
constexpr double kA = 6, kSy = 12, kSz = 3, kIyy = 26, kIzz = 6, kIyz = 6;

XMasque_Integrals Integrate(Composite_Section_Model* m, XMasque_Strain_State s) {
    XMasque_Integrals r;
    EXPECT_EQ(XMasque_Element_Integrals_All(m, &s, 1.0, &r), 1);
    return r;
}

}  // namespace

TEST(XMasqueIntegration, RectangleUniformStrainGivesMomentsAndTangent) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
        Section s;
        s.Rectangle(s.Law(2, xmb::Unit_Linear_Params()), 1, 3, -1, 2, reversed);
        const double sign = reversed ? -1 : 1, e0 = 0.7;
        const XMasque_Integrals r = Integrate(s.m, {0, e0, 0, 0});
        EXPECT_NEAR(r.forces.N, sign * e0 * kA, 1e-12);
        EXPECT_NEAR(r.forces.M1, sign * e0 * kSz, 1e-12);
        EXPECT_NEAR(r.forces.M2, -sign * e0 * kSy, 1e-12);
        EXPECT_EQ(r.forces.B, 0.0);
        // T[k][j] = ∫ a_k·g_j dA with a = (1, y, z), g = (1, z, −y).
        const double t[3][3] = {{kA, kSz, -kSy}, {kSy, kIyz, -kIyy}, {kSz, kIzz, -kIyz}};
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(T(r, k, j), sign * t[k][j], 1e-12) << k << j;
    }
}

TEST(XMasqueIntegration, CurvatureInBothDirectionsTurnsBackIntoTheFrame) {
    Section s;
    s.Rectangle(s.Law(2, xmb::Unit_Linear_Params()), 1, 3, -1, 2);
    const double k = 0.3;
    const XMasque_Integrals about_z = Integrate(s.m, {0, 0, k, 0});
    EXPECT_NEAR(about_z.forces.N, k * kSy, 1e-12);
    EXPECT_NEAR(about_z.forces.M1, k * kIyz, 1e-12);
    EXPECT_NEAR(about_z.forces.M2, -k * kIyy, 1e-12);
    const XMasque_Integrals about_y = Integrate(s.m, {kPi / 2, 0, k, 0});
    EXPECT_NEAR(about_y.forces.N, k * kSz, 1e-12);
    EXPECT_NEAR(about_y.forces.M1, k * kIzz, 1e-12);
    EXPECT_NEAR(about_y.forces.M2, -k * kIyz, 1e-12);
    // A linear law has the same tangent in every direction.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(about_y.tangent[i], about_z.tangent[i], 1e-12) << i;
    EXPECT_EQ(s.m->frame.angle, 0.0);
    // A negative curvature is the same plane as the opposite direction.
    const XMasque_Integrals negative = Integrate(s.m, {0, 0, -k, 0});
    EXPECT_NEAR(negative.forces.M2, k * kIyy, 1e-12);
}

TEST(XMasqueIntegration, DiscClosedForms) {
    const double r = 0.4, zc = -0.3, area = kPi * r * r, tol = 1e-10;
    for (double yc : {1.5, 0.1}) {  // wholly on one side of strain 0, and across it
        SCOPED_TRACE(yc);
        Section s;
        s.Disc(s.Law(2, xmb::Unit_Linear_Params()), yc, zc, r);
        // σ = ε = y'.
        const XMasque_Integrals lin = Integrate(s.m, {0, 0, 1, 0});
        const double Iyy = area * (yc * yc + r * r / 4), Izz = area * (zc * zc + r * r / 4);
        EXPECT_NEAR(lin.forces.N, area * yc, tol * area * yc);
        EXPECT_NEAR(lin.forces.M1, area * yc * zc, tol * area * yc * -zc);
        EXPECT_NEAR(lin.forces.M2, -Iyy, tol * Iyy);
        EXPECT_NEAR(T(lin, 0, 0), area, tol * area);
        EXPECT_NEAR(T(lin, 1, 2), -Iyy, tol * Iyy);
        EXPECT_NEAR(T(lin, 2, 1), Izz, tol * Izz);
        // Constant stress 1: the area and the moments of the centre, exactly.
        XMasque_Section_Values v;
        XMasque_Calc_Section_Values(s.m, XMASQUE_SEL_TYPE2_PLAIN, 1, &v);
        EXPECT_NEAR(v.A, area, 1e-15);
        EXPECT_NEAR(v.yc, yc, 1e-14);
        EXPECT_NEAR(v.zc, zc, 1e-14);
    }
    Section hole;
    hole.Disc(hole.Law(2, xmb::Rigid_Plastic_Params(1.0)), 0, 0, -r);
    EXPECT_NEAR(Integrate(hole.m, {0, 1, 0, 0}).forces.N, -area, 1e-15);
}

TEST(XMasqueIntegration, FullPlasticMomentsToEn1993) {
    const double f = 235e3, b = 0.2, h = 0.3, r = 0.1;
    struct Case {
        const char* name;
        double expected_M2;
    };
    // W_pl = h·b²/4 of a rectangle bent about z, d³/6 of a disc; M = −f·W_pl.
    const Case cases[] = {{"rectangle", -f * h * b * b / 4}, {"disc", -f * 8 * r * r * r / 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section s;
        XMasque_Law* law = s.Law(2, xmb::Rigid_Plastic_Params(f));
        if (c.name[0] == 'r')
            s.Rectangle(law, -b / 2, b / 2, -h / 2, h / 2);
        else
            s.Disc(law, 0, 0, r);
        const XMasque_Integrals p = Integrate(s.m, {0, 0, 1, 0});
        EXPECT_NEAR(p.forces.N, 0, 1e-9);
        EXPECT_NEAR(p.forces.M2, c.expected_M2, 1e-9);
        EXPECT_EQ(T(p, 1, 2), 0.0);  // constant stress has no tangent
    }
}

TEST(XMasqueIntegration, PlateAcrossYieldIsExact) {
    // BSt 500 S: E = 500000/2.381; curvature so that yield is reached at |y| = 0.5.
    Section s;
    XMasque_Law* steel = s.Builtin("BSt 500 S");
    const double t = 0.01, f = 500000, k = 2 * 2.381;
    s.Plate(steel, -1, 0, 1, 0, t);
    const XMasque_Integrals r = Integrate(s.m, {0, 0, k, 0});
    EXPECT_NEAR(r.forces.N, 0, 1e-9);
    EXPECT_NEAR(r.forces.M2, -t * f * 11.0 / 12.0, 1e-9);  // elastic core f/6, plastic rims 3f/4
    // Only the elastic core (2·E·∫y² over |y| <= 0.5) stiffens.
    EXPECT_NEAR(T(r, 1, 2), -t * 2 * (f / 2.381) * (0.125 / 3), 1e-6);

    double lines[3] = {0, 0, 0};
    XMasque_Integrate_Lines(&steel->table, XMasque_Get_Group(s.m, 0)->items, lines, 1.0);
    EXPECT_NEAR(lines[2], r.forces.M2, 1e-9);
}

TEST(XMasqueIntegration, FourthComponentOfPointGroup) {
    Section s;
    XMasque_Law* law = s.Law(2, xmb::Unit_Linear_Params());
    const double bars[3][3] = {{-1, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    XMasque_Group* g = s.Bars(law, bars, 3);
    const int32_t mode = XMasque_Get_Mode();
    XMasque_Set_Mode(XMASQUE_MODE_FOURTH);
    const XMasque_Group_Field phi = {0, 1, 0, XMASQUE_FIELD_ACTIVE, 0};  // φ = y
    XMasque_Set_Group_Field(g, &phi);
    XMasque_Options o{XMASQUE_OPT_FOURTH, 0, 0};
    XMasque_Set_Options(s.m, &o);
    // ε = −w·φ: σ = −0.5·y; ∫y dA = 2, ∫y² dA = 6.
    const XMasque_Integrals r = Integrate(s.m, {0, 0, 0, 0.5});
    EXPECT_NEAR(r.forces.N, -1.0, 1e-12);
    EXPECT_NEAR(r.forces.B, -3.0, 1e-12);
    EXPECT_NEAR(T(r, 0, 3), 2.0, 1e-12);
    EXPECT_NEAR(T(r, 3, 0), -2.0, 1e-12);
    EXPECT_NEAR(T(r, 3, 3), -6.0, 1e-12);
    XMasque_Section_Values v;
    XMasque_Calc_Section_Values(s.m, XMASQUE_SEL_TYPE2_PLAIN, 0, &v);
    EXPECT_NEAR(v.phi2, 6.0, 1e-12);
    XMasque_Set_Mode(mode);
    // Without the mode bit the field counts as absent.
    EXPECT_EQ(Integrate(s.m, {0, 0, 0, 0.5}).forces.N, 0.0);
}

TEST(XMasqueIntegration, WeightsLinksAndComponentFactors) {
    Section s;
    XMasque_Law* law = s.Law(2, xmb::Unit_Linear_Params());
    XMasque_Law* linked = s.Law(2, xmb::Unit_Linear_Params());
    XMasque_Group* g = s.Rectangle(law, 1, 3, -1, 2);
    const XMasque_Strain_State e = {0, 1, 0, 0};

    XMasque_Group_Options o = {0, 2.0}, old;
    XMasque_Set_Group_Options(&old, g, &o);
    EXPECT_NEAR(Integrate(s.m, e).forces.N, 2 * kA, 1e-12);
    o = {1, 2.0};  // the integration factor now applies to the type-2 law
    XMasque_Set_Group_Options(&old, g, &o);
    XMasque_Forces f;
    XMasque_Element_Integrals(s.m, &e, 0.5, &f);
    EXPECT_NEAR(f.N, kA, 1e-12);
    o = {0, 0.0};
    XMasque_Set_Group_Options(&old, g, &o);
    EXPECT_EQ(Integrate(s.m, e).forces.N, 0.0);
    o = {0, 1.0};
    XMasque_Set_Group_Options(&old, g, &o);

    XMasque_Set_Law_Link(law, linked, 0.0);
    EXPECT_NEAR(Integrate(s.m, e).forces.N, kA, 1e-12);
    XMasque_Set_Law_Link(law, linked, 0.5);
    EXPECT_NEAR(Integrate(s.m, e).forces.N, 1.5 * kA, 1e-12);
    XMasque_Set_Law_Link(law, nullptr, 0.0);

    const double factors[4] = {1, 1, 0, 0};
    XMasque_Set_Law_Factors(factors);
    double got[4];
    EXPECT_NE(XMasque_Get_Law_Factors(got), nullptr);
    const XMasque_Integrals r = Integrate(s.m, e);
    XMasque_Set_Law_Factors(nullptr);
    EXPECT_EQ(XMasque_Get_Law_Factors(got), nullptr);
    EXPECT_NEAR(r.forces.N, kA, 1e-12);
    EXPECT_NEAR(r.forces.M1, kSz, 1e-12);
    EXPECT_EQ(r.forces.M2, 0.0);
    EXPECT_EQ(T(r, 1, 2), 1e-6);  // switched-off components keep a regular tangent
    EXPECT_EQ(T(r, 3, 3), 1e-6);
    EXPECT_EQ(T(r, 1, 0), 0.0);
    EXPECT_NEAR(T(r, 2, 1), kIzz, 1e-12);
}

TEST(XMasqueIntegration, InitialStrainOfTheLaw) {
    Section s;
    XMasque_Law_Params p = xmb::Unit_Linear_Params();
    p.epsV = 0.5;
    s.Rectangle(s.Law(2, p), -1, 1, -0.5, 0.5);
    // The pre-strain adds to the state; the solver's factor scales it.
    EXPECT_NEAR(Integrate(s.m, {0, 0.25, 0, 0}).forces.N, 0.75 * 2, 1e-12);
    XMasque_Initial_Strain_Factor = 0.0;
    EXPECT_NEAR(Integrate(s.m, {0, 0.25, 0, 0}).forces.N, 0.25 * 2, 1e-12);
    XMasque_Initial_Strain_Factor = 1.0;
    // In a turned direction the pre-strain stays the same.
    EXPECT_NEAR(Integrate(s.m, {1.0, 0.25, 0, 0}).forces.N, 0.75 * 2, 1e-12);
    XMasque_Strain_State mean;
    EXPECT_EQ(XMasque_Mean_Initial_Strain(s.m, XMASQUE_SEL_TYPE2_PLAIN, &mean), 1);
    EXPECT_NEAR(mean.eps0, 0.5, 1e-12);
    EXPECT_NEAR(mean.kappa, 0.0, 1e-12);

    // An initial curvature along z (angle π/2): the group is integrated in a
    // frame turned onto its gradient and turned back.
    Section c;
    XMasque_Law_Params q = xmb::Unit_Linear_Params();
    q.init_curvature = 0.1;
    q.init_angle = kPi / 2;
    c.Rectangle(c.Law(2, q), 1, 3, -1, 2);
    const XMasque_Integrals r = Integrate(c.m, {0, 0, 0, 0});
    EXPECT_NEAR(r.forces.N, 0.1 * kSz, 1e-12);
    EXPECT_NEAR(r.forces.M1, 0.1 * kIzz, 1e-12);
    EXPECT_NEAR(r.forces.M2, -0.1 * kIyz, 1e-12);
    EXPECT_NEAR(T(r, 1, 2), -kIyy, 1e-12);
    EXPECT_NEAR(T(r, 0, 2), -kSy, 1e-12);
    EXPECT_EQ(c.m->frame.angle, 0.0);
}

TEST(XMasqueSectionValues, RectanglesAndPrincipalAxes) {
    {
        Section s;  // b = 0.4 along y, h = 0.2 along z, centred
        s.Rectangle(s.Law(2, xmb::Unit_Linear_Params()), -0.2, 0.2, -0.1, 0.1);
        XMasque_Section_Values v;
        EXPECT_EQ(XMasque_Calc_Section_Values(s.m, XMASQUE_SEL_TYPE2_PLAIN, 0, &v), 1);
        EXPECT_NEAR(v.A, 0.08, 1e-15);
        EXPECT_NEAR(v.yc, 0, 1e-15);
        EXPECT_NEAR(v.zc, 0, 1e-15);
        EXPECT_NEAR(v.Szz, 0.4 * 0.008 / 12, 1e-15);
        EXPECT_NEAR(v.Syy, 0.2 * 0.064 / 12, 1e-15);
        // Iz > Iy: the assignment follows the axes, not the size.
        EXPECT_EQ(v.I1, v.Szz);
        EXPECT_EQ(v.I2, v.Syy);
        EXPECT_EQ(v.angle, 0.0);
        // Other selections see nothing; level 1 stops after the centroid.
        EXPECT_EQ(XMasque_Calc_Section_Values(s.m, XMASQUE_SEL_TYPE1, 0, &v), 1);
        EXPECT_EQ(v.A, 0.0);
        XMasque_Group_Options o = {0, 2.0}, old;
        XMasque_Set_Group_Options(&old, XMasque_Get_Group(s.m, 0), &o);
        XMasque_Calc_Section_Values(s.m, XMASQUE_SEL_TYPE2_PLAIN, 1, &v);
        EXPECT_NEAR(v.A, 0.16, 1e-15);
        EXPECT_EQ(v.Szz, 0.0);
        EXPECT_EQ(v.I1, 0.0);
    }
    // Unequal angle of two rectangles: y 0..3 × z 0..1 and y 0..1 × z 1..2.
    // Centroid (1.25, 0.75); Iy = 13/12, Iz = 37/12, Iyz = −0.75 (hand values);
    // principal values (Iy + Iz ∓ 2.5)/2 with tan 2β = −2·Iyz/(Iy − Iz).
    Section s;
    XMasque_Law* law = s.Builtin("C30/37");
    s.Rectangle(law, 0, 3, 0, 1);
    s.Rectangle(law, 0, 1, 1, 2);
    XMasque_Section_Values v;
    XMasque_Calc_Section_Values(s.m, XMASQUE_SEL_TYPE1, 0, &v);
    EXPECT_NEAR(v.A, 4, 1e-12);
    EXPECT_NEAR(v.yc, 1.25, 1e-12);
    EXPECT_NEAR(v.zc, 0.75, 1e-12);
    EXPECT_NEAR(v.Szz - v.A * v.zc * v.zc, 13.0 / 12, 1e-12);
    EXPECT_NEAR(v.Syy - v.A * v.yc * v.yc, 37.0 / 12, 1e-12);
    EXPECT_NEAR(v.Syz - v.A * v.yc * v.zc, -0.75, 1e-12);
    EXPECT_NEAR(v.I1, 5.0 / 6, 1e-12);
    EXPECT_NEAR(v.I2, 10.0 / 3, 1e-12);
    EXPECT_NEAR(v.angle, -0.5 * std::atan(0.75), 1e-12);
    EXPECT_EQ(s.m->frame.angle, 0.0);
}
