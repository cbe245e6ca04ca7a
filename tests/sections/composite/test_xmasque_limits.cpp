// Strain extremes, limit strain states, strain utilisation and the
// strain-limit hull of the composite section model.  Concrete to EN 1992-1-1
// (ε_c2 = −2 ‰, ε_cu2 = −3.5 ‰) with reinforcement limited at 25 ‰.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sections/composite/internal/xmasque_hull_context.h"
#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_build.h"
#include "sections/composite/xmasque_calc.h"

using xmb::kPi;
using xmb::Section;
using xmb::Strain_At;

namespace {

// Reinforced rectangle: concrete y 0..0.5, z 0..0.3, bars of 10 cm² at
// y = 0.05 and y = 0.45.
struct Reinforced : Section {
    static constexpr double kAs = 0.001;
    Reinforced() {
        Rectangle(Builtin("C30/37"), 0, 0.5, 0, 0.3);
        const double bars[2][3] = {{0.05, 0.15, kAs}, {0.45, 0.15, kAs}};
        Bars(Builtin("BSt 500 SA"), bars, 2);
    }
};

XMasque_Strain_State Limit(Composite_Section_Model* m, double theta, double t) {
    const double in[2] = {theta, t};
    XMasque_Strain_State s{};
    EXPECT_EQ(XMasque_Limit_State(m, in, &s), 1);
    return s;
}

}  // namespace

TEST(XMasqueLimitStates, FibreStrainsAlongTheParameter) {
    Reinforced s;
    struct Case {
        double t, lower, upper_y, upper;
    };
    // Lower fibre: concrete edge y = 0; upper fibre: concrete edge 0.5 up to
    // t = 5, the outermost bar 0.45 from t = 6.
    const Case cases[] = {{0, -2, 0.5, -2},       {2.5, -2.75, 0.5, -1}, {5, -3.5, 0.5, 0},
                          {11, -3.5, 0.45, 12.5}, {16, -3.5, 0.45, 25},  {24.5, 10.75, 0.45, 25},
                          {33, 25, 0.45, 25},     {-3, -2, 0.5, -2},     {40, 25, 0.45, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const XMasque_Strain_State st = Limit(s.m, 0, c.t);
        EXPECT_NEAR(Strain_At(st, 0), c.lower, 1e-12);
        EXPECT_NEAR(Strain_At(st, c.upper_y), c.upper, 1e-12);
    }
    EXPECT_NEAR(Strain_At(Limit(s.m, 0, 5.0000001), 0), -3.5, 1e-12);
    // Turned by π the section is seen from the other side: the concrete edge
    // y = 0.5 is the lower fibre at y' = −0.5.
    const XMasque_Strain_State turned = Limit(s.m, kPi, 11);
    EXPECT_NEAR(Strain_At(turned, -0.5), -3.5, 1e-9);
    EXPECT_NEAR(Strain_At(turned, -0.05), 12.5, 1e-9);
    EXPECT_EQ(s.m->frame.angle, 0.0);
    // Type-1 groups without extent give the zero state.
    Section flat;
    const double bars[1][3] = {{0.2, 0.0, 0.01}};
    flat.Bars(flat.Builtin("C30/37"), bars, 1);
    const XMasque_Strain_State zero = Limit(flat.m, 0, 11);
    EXPECT_EQ(zero.eps0, 0.0);
    EXPECT_EQ(zero.kappa, 0.0);
}

TEST(XMasqueLimitStates, FibreStrainsAndForces) {
    Reinforced s;
    const double in[3] = {0, -3.5, 0.0};
    XMasque_Strain_State st;
    ASSERT_EQ(XMasque_State_From_Fibre_Strains(s.m, in, 0, &st), 1);
    EXPECT_NEAR(Strain_At(st, 0), -3.5, 1e-12);  // concrete edge
    EXPECT_NEAR(Strain_At(st, 0.45), 0, 1e-12);  // outermost bar

    // Uniform −2 ‰: the concrete at f_cd, the bars at −2/2.5 of their yield.
    XMasque_Forces f;
    const double at_zero[2] = {0, 0};
    ASSERT_EQ(XMasque_Limit_State_Forces(s.m, at_zero, 1.0, &f), 1);
    EXPECT_NEAR(f.N, -30000 * 0.15 - 2 * 0.8 * 500000 * Reinforced::kAs, 1e-6);

    // Zones of the state −3.5 ‰ at y = 0, 4 ‰ at y = 0.5: the compression
    // block of the parabola-rectangle diagram (α_R = 17/21, k_a = 99/238 of
    // the depth x) with the upper bar yielding at −2.75 ‰, and the lower bar
    // yielding at 3.25 ‰.
    const XMasque_Strain_State z = {0, -3.5, 15, 0};
    double zone[6];
    ASSERT_EQ(XMasque_Zone_Resultants(s.m, &z, 1.0, zone), 1);
    const double x = 3.5 / 15, Fc = -17.0 / 21 * 0.3 * x * 30000;
    const double Fs = -500000 * Reinforced::kAs;
    EXPECT_NEAR(zone[0], 500000 * Reinforced::kAs, 1e-9);
    EXPECT_NEAR(zone[1], 0.45, 1e-12);
    EXPECT_NEAR(zone[2], 0.15, 1e-12);
    EXPECT_NEAR(zone[3], Fc + Fs, 1e-9);
    EXPECT_NEAR(zone[4], (Fc * 99.0 / 238 * x + Fs * 0.05) / (Fc + Fs), 1e-12);
    EXPECT_NEAR(zone[5], 0.15, 1e-12);
    // The full laws are back.
    XMasque_Forces full;
    XMasque_Element_Integrals(s.m, &z, 1.0, &full);
    EXPECT_NEAR(full.N, zone[0] + zone[3], 1e-9);
}

TEST(XMasqueLimitStates, DerivativesOfTheParameter) {
    // Discs are the same in every direction: the parameter depends on the
    // strain and the curvature only through t.  For 6 < t < 16 the state turns
    // about −3.5 ‰ at the concrete edge −0.5 and reaches 0.1·(t − 6)·25 ‰ at
    // the steel edge 0.4: dκ/dt = 2.5/0.9, dε0/dt = 0.5·dκ/dt.
    Section s;
    s.Disc(s.Builtin("C30/37"), 0, 0, 0.5);
    s.Disc(s.Builtin("BSt 500 SA"), 0, 0, 0.4);
    const double in[2] = {0.3, 10};
    double d[4] = {9, 9, 9, 9};
    ASSERT_EQ(XMasque_Limit_State_Derivatives(s.m, in, 0, d), 1);
    const double dk = 2.5 / 0.9;
    EXPECT_EQ(d[0], 0.0);
    EXPECT_NEAR(d[1], 1 / (0.5 * dk), 1e-6);
    EXPECT_NEAR(d[2], 1 / dk, 1e-6);
    EXPECT_EQ(d[3], 0.0);
}

TEST(XMasqueStrainExtremes, ClassesAndGroupKinds) {
    Section s;
    XMasque_Law* steel = s.Builtin("BSt 500 SA");
    s.Disc(steel, 1.0, 0.0, 0.25);
    XMasque_Group* area = s.Add(XMasque_New_Area_Group(0, steel));
    XMasque_Node* a = s.Node(2, 0);
    XMasque_Node* b = s.Node(3, 0);
    XMasque_Group_Add_Item(area, s.Edge(a, b, 5.0));  // the bulge does not count
    XMasque_Group_Add_Item(area, s.Edge(b, a, 5.0));
    const XMasque_Strain_State st = {0, 1, 2, 0};
    XMasque_Extremes r;
    ASSERT_EQ(XMasque_Get_Strain_Extremes(s.m, &st, &r), 1);
    // Only type-2 groups: both classes report them.
    EXPECT_NEAR(r.min2, 1 + 2 * 0.75, 1e-12);
    EXPECT_NEAR(r.max2, 1 + 2 * 3, 1e-12);
    EXPECT_NEAR(r.y_min2, 0.75, 1e-12);
    EXPECT_NEAR(r.y_max2, 3, 1e-12);
    EXPECT_EQ(r.min1, r.min2);
    EXPECT_EQ(r.max1, r.max2);
    EXPECT_EQ(r.y_max1, r.y_max2);
    // Pre-strain of the law joins the extremes only with the model's switch.
    XMasque_Law_Params p = steel->params;
    p.epsV = 1.0;
    XMasque_Copy_Law_Params(s.m, steel, &p);
    XMasque_Strain_Extremes(s.m, &st, &r);
    EXPECT_NEAR(r.max2, 7, 1e-12);
    s.m->flags |= XMASQUE_USE_INITIAL;
    XMasque_Strain_Extremes(s.m, &st, &r);
    EXPECT_NEAR(r.min2, 3.5, 1e-12);
    EXPECT_NEAR(r.max2, 8, 1e-12);

    Section none;
    none.Disc(none.Law(7, xmb::Unit_Linear_Params()), 0, 0, 1);
    ASSERT_EQ(XMasque_Strain_Extremes(none.m, &st, &r), 1);
    EXPECT_EQ(r.min1, 0.0);
    EXPECT_EQ(r.max1, 0.0);
    EXPECT_EQ(r.min2, 0.0);
    EXPECT_EQ(r.max2, 0.0);
    EXPECT_EQ(XMasque_Get_Strain_Extremes(none.m, nullptr, &r), 0);
}

// The extents of a group along y' are those of every start and end node in
// the order of the edges, bit for bit: of equal extremes (here +0 and −0)
// the first one taken stays, whether the edges form an outline or not.  (In
// the frame at 0, y' = 1·y + 0·z keeps −0 only where z < 0.)
TEST(XMasqueGroupRange, FirstOfEqualExtremesStays) {
    struct Case {
        double corners[4][2];
        double lo, hi;
        bool negative_zero;  // the sign of the lower extent
    } cases[] = {
        {{{0.0, -2}, {2, -2}, {2, -1}, {-0.0, -1}}, 0.0, 2, false},
        {{{-0.0, -2}, {2, -2}, {2, -1}, {0.0, -1}}, 0.0, 2, true},
        {{{1, -2}, {-0.0, -2}, {0.0, -1}, {3, -1}}, 0.0, 3, true},
        {{{-1.5, -2}, {-2.5, -2}, {-0.5, -1}, {-2.5, -1}}, -2.5, -0.5, true},
    };
    for (const Case& c : cases) {
        Section s;
        XMasque_Law* steel = s.Builtin("BSt 500 SA");
        XMasque_Group* outline = s.Polygon(steel, c.corners, 4);
        // The same nodes as loose edges, end before start.
        XMasque_Group* loose = s.Add(XMasque_New_Area_Group(0, steel));
        for (int i = 0; i < 4; i += 2) {
            const XMasque_Edge* e = XMasque_Area_Group_Get(outline, i);
            XMasque_Group_Add_Item(loose, s.Edge(e->end, e->start));
        }
        ASSERT_EQ(XMasque_Update_Model(s.m, 0), 1);
        double lo = 0, hi = 0;
        ASSERT_EQ(XMasque_Group_Range(outline, &lo, &hi), 1);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        EXPECT_EQ(std::signbit(lo), c.negative_zero) << c.corners[0][0];
        ASSERT_EQ(XMasque_Group_Range(loose, &lo, &hi), 1);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

// While a memo lives, the extents of every kind of group are those of a new
// measurement, frame by frame, also after a group got another edge.
TEST(XMasqueGroupRange, MemoGivesTheExtentsOfANewMeasurement) {
    Section s;
    XMasque_Law* steel = s.Builtin("BSt 500 SA");
    const double corners[5][2] = {{0.1, -0.2}, {0.4, -0.25}, {0.5, 0.3}, {-0.0, 0.35}, {-0.3, 0}};
    XMasque_Group* area = s.Polygon(steel, corners, 5);
    const double bars[3][3] = {{0.05, 0.1, 1e-4}, {-0.45, 0.2, 1e-4}, {0.2, -0.4, 1e-4}};
    const XMasque_Group* groups[] = {area, s.Bars(steel, bars, 3),
                                     s.Plate(steel, -0.2, 0.5, 0.3, 0.45, 0.01),
                                     s.Disc(steel, 0.7, -0.1, 0.05)};
    const double frames[] = {0, kPi / 2, 0.3, kPi, kPi / 2, -1.1, 0};
    XMasque_Integrals_Memo memo;
    for (int round = 0; round < 2; ++round) {
        if (round == 1)  // one more edge: the area group is listed anew
            XMasque_Group_Add_Item(area, s.Edge(s.Node(0.9, 0.9), s.Node(-0.8, 0.1)));
        for (double angle : frames) {
            Geom_Set_Frame(s.m, 0.01, -0.02, angle, 0);
            ASSERT_EQ(XMasque_Update_Model(s.m, 0), 1);
            for (int twice = 0; twice < 2; ++twice)
                for (const XMasque_Group* g : groups) {
                    double lo = 1, hi = 2, memo_lo = 3, memo_hi = 4;
                    ASSERT_EQ(XMasque_Group_Range(g, &lo, &hi), 1);
                    ASSERT_EQ(XMasque_Memo_Group_Range(g, &memo_lo, &memo_hi), 1);
                    EXPECT_EQ(std::bit_cast<uint64_t>(memo_lo), std::bit_cast<uint64_t>(lo))
                        << angle << " kind " << g->kind;
                    EXPECT_EQ(std::bit_cast<uint64_t>(memo_hi), std::bit_cast<uint64_t>(hi))
                        << angle << " kind " << g->kind;
                }
        }
    }
    EXPECT_EQ(memo.node_lists.size(), 4u);  // points, lines, the area group twice
}

// The memo's extent over the listed nodes, taken for the even and the odd
// nodes side by side, is the walk in order bit for bit: of equal extremes
// the first stays (+0 before −0 or after it, in either half, at either
// end), the last node of an odd list counts, NaN never enters.  Each case
// is one open chain of edges, so that the nodes are listed in the order
// given; at z = −1 in the frame at 0, y' = y + (0·(−1) = −0) keeps every
// sign.
TEST(XMasqueGroupRange, ExtentInTwoHalvesIsTheWalkInOrder) {
    const double nan = std::nan("");
    struct Case {
        std::vector<double> y;
        double lo, hi;  // worked by hand: the first of the least and largest
        bool lo_negative, hi_negative;
    } cases[] = {
        {{1, -0.0, 0.0, 3, 2, 1}, 0.0, 3, true, false},
        {{1, 0.0, -0.0, 3, 2}, 0.0, 3, false, false},
        {{-2, -0.0, -3, 0.0}, -3, 0.0, true, true},
        {{-2, 0.0, -3, -0.0, -1}, -3, 0.0, true, false},
        {{0.5, 0.25, 0.25, 0.75, 0.125}, 0.125, 0.75, false, false},
        {{nan, 2, nan, -1, 4, nan}, -1, 4, true, false},
        {{5, 5}, 5, 5, false, false},
        {{0.0, -0.0, 0.0}, 0.0, 0.0, false, false},
    };
    for (const Case& c : cases) {
        Section s;
        XMasque_Group* g = s.Add(XMasque_New_Area_Group(0, s.Builtin("BSt 500 SA")));
        XMasque_Node* last = s.Node(c.y[0], -1);
        for (std::size_t i = 1; i < c.y.size(); ++i) {
            XMasque_Node* next = s.Node(c.y[i], -1);
            XMasque_Group_Add_Item(g, s.Edge(last, next));
            last = next;
        }
        ASSERT_EQ(XMasque_Update_Model(s.m, 0), 1);
        double lo = 1, hi = 2, memo_lo = 3, memo_hi = 4;
        ASSERT_EQ(XMasque_Group_Range(g, &lo, &hi), 1);
        {
            XMasque_Integrals_Memo memo;
            ASSERT_EQ(XMasque_Memo_Group_Range(g, &memo_lo, &memo_hi), 1);
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(memo_lo), std::bit_cast<uint64_t>(lo)) << c.y.size();
        EXPECT_EQ(std::bit_cast<uint64_t>(memo_hi), std::bit_cast<uint64_t>(hi)) << c.y.size();
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        EXPECT_EQ(std::signbit(lo), c.lo_negative) << c.y.size();
        EXPECT_EQ(std::signbit(hi), c.hi_negative) << c.y.size();
    }
}

TEST(XMasqueStrainUtilisation, LimitStatesUseTheLimitsFully) {
    Section s;
    s.Rectangle(s.Builtin("C30/37"), 0, 0.5, 0, 0.3);
    for (double t : {0.0, 1.0, 2.5, 4.0, 5.0}) {
        SCOPED_TRACE(t);
        const XMasque_Strain_State st = Limit(s.m, 0, t);
        double u[3];
        ASSERT_EQ(XMasque_Strain_Utilisation(s.m, &st, u), 1);
        EXPECT_NEAR(u[1], 1.0, 1e-12);
        EXPECT_EQ(u[2], u[1]);
    }
    // Half the strains: utilisation one half on the edge −1.75 ‰.
    const XMasque_Strain_State half = {0, -1.75, 3.5, 0};
    double u[3];
    XMasque_Strain_Utilisation(s.m, &half, u);
    EXPECT_NEAR(u[1], 0.5, 1e-12);
    const XMasque_Strain_State zero = {0, 0, 0, 0};
    XMasque_Strain_Utilisation(s.m, &zero, u);
    EXPECT_EQ(u[0], 0.0);
    EXPECT_EQ(u[1], 0.0);
    EXPECT_EQ(u[2], 0.0);
    // Reinforcement: strains over its limit of ±25 ‰, each against both
    // limits (the ratio to the other side's limit is negative).
    Section r;
    const double bars[2][3] = {{0.05, 0, 0.001}, {0.45, 0, 0.001}};
    r.Bars(r.Builtin("BSt 500 SA"), bars, 2);
    const XMasque_Strain_State steel = {0, -10, 100, 0};  // bars at −5 and 35 ‰
    XMasque_Strain_Utilisation(r.m, &steel, u);
    EXPECT_NEAR(u[1], 35.0 / 25, 1e-12);
    EXPECT_NEAR(u[0], -35.0 / 25, 1e-12);
}

TEST(XMasqueHull, TwoBarsAndTheirDiagonal) {
    Section s;
    const double bars[2][3] = {{-1, 0, 0.001}, {1, 0, 0.001}};
    s.Bars(s.Builtin("BSt 500 SA"), bars, 2);
    ASSERT_EQ(Convex_Hull(s.m), 1);
    const XMasque_Hull& h = *s.m->hull;
    ASSERT_EQ(h.n_lowest, 2);
    ASSERT_EQ(h.n_highest, 2);
    EXPECT_EQ(h.lowest[0].y, -1.0);
    EXPECT_EQ(h.lowest[0].value, -25.0);
    EXPECT_EQ(h.highest[1].value, 25.0);
    EXPECT_EQ(h.slopes[1], 25.0);
    struct Case {
        double t, e0, k;
    };
    for (const Case& c :
         {Case{0, -25, 0}, Case{16, 0, 25}, Case{33, 25, 0}, Case{8, -12.5, 12.5}}) {
        SCOPED_TRACE(c.t);
        const double req[2] = {0, c.t};
        XMasque_Strain_State st;
        ASSERT_EQ(XMasque_Hull_Strain_State(s.m, req, &st), 1);
        EXPECT_NEAR(st.eps0, c.e0, 1e-12);
        EXPECT_NEAR(st.kappa, c.k, 1e-12);
    }
    // The limit-state variant takes its states from the hull.
    XMasque_Set_Limit_Variant(s.m, 1);
    EXPECT_NEAR(Limit(s.m, 0, 16).kappa, 25.0, 1e-12);
}

// One fibre point at y' = 2 under the pre-strain plane 1 + 0.5 y' + 0.25 z'
// (z' = 4: 3): a law limited on both sides (±25) gives the lowest value
// -28 and the highest 22; a compression-limited law only the lowest, and it
// widens the compressed range.  A full hull fails the context.
TEST(XMasqueHull, AddHullPointTakesThePreStrainOff) {
    XMasque_Hull_Point lowest[1], highest[1];
    XMasque_Hull h{};
    h.lowest = lowest;
    h.highest = highest;
    h.capacity = 1;
    XMasque_Hull_Context c;
    c.hull = &h;
    c.pre[0] = 1.0, c.pre[1] = 0.5, c.pre[2] = 0.25;
    c.lowest = -25.0, c.highest = 25.0;
    c.symmetric = true;
    XMasque_Add_Hull_Point(c, 2.0, 4.0);
    ASSERT_EQ(h.n_lowest, 1);
    ASSERT_EQ(h.n_highest, 1);
    EXPECT_EQ(lowest[0].y, 2.0);
    EXPECT_EQ(lowest[0].value, -28.0);
    EXPECT_EQ(highest[0].value, 22.0);
    EXPECT_FALSE(c.any_compression);
    XMasque_Add_Hull_Point(c, 3.0, 0.0);
    EXPECT_TRUE(c.failed);
    EXPECT_EQ(h.n_lowest, 1);

    h.n_lowest = h.n_highest = 0;
    c.failed = false;
    c.symmetric = false;
    XMasque_Add_Hull_Point(c, -1.0, 0.0);
    EXPECT_EQ(h.n_lowest, 1);
    EXPECT_EQ(h.n_highest, 0);
    EXPECT_EQ(lowest[0].value, -25.5);
    EXPECT_TRUE(c.any_compression);
    EXPECT_EQ(c.y_min, -1.0);
    EXPECT_EQ(c.y_max, -1.0);
}

TEST(XMasqueHull, UnequalHighestLimitsTurnAboutTheRightVertex) {
    // Bars limited at 25 ‰ at y = ±1 and at 10 ‰ at y = 0: the diagonal runs
    // from −25 at y = −1 to 25 at y = 1; uniform tension may reach only 10 ‰.
    Section s;
    const double outer[2][3] = {{-1, 0, 0.001}, {1, 0, 0.001}};
    const double inner[1][3] = {{0, 0, 0.001}};
    s.Bars(s.Builtin("BSt 500 SA"), outer, 2);
    XMasque_Law_Params p = XMasque_Find_Builtin_Law("BSt 500 SA")->params;
    p.epsu = 10;
    s.Bars(s.Law(2, p), inner, 1);
    struct Case {
        double t, e0, k;
    };
    // k = 25 − 25·(t − 16)/17 above t = 16; below slope 15 the line turns
    // about (0, 10), above it about (1, 25).
    const Case cases[] = {{0, -10, 0},        {8, -10, 12.5},   {16, 0, 25},
                          {18.04, 3.0, 22.0}, {24.5, 10, 12.5}, {33, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const double req[2] = {0, c.t};
        XMasque_Strain_State st;
        ASSERT_EQ(XMasque_Hull_Strain_State(s.m, req, &st), 1);
        EXPECT_NEAR(st.kappa, c.k, 1e-9);
        EXPECT_NEAR(st.eps0, c.e0, 1e-9);
        for (double y : {-1.0, 1.0}) EXPECT_LE(Strain_At(st, y), 25 + 1e-12);
        EXPECT_LE(Strain_At(st, 0), 10 + 1e-12);
    }
}

TEST(XMasqueHull, ConcretePivotCirclesAndCaching) {
    Section s;
    s.Rectangle(s.Builtin("C30/37"), 0, 7, 0, 1);
    ASSERT_EQ(Convex_Hull(s.m), 1);
    const XMasque_Hull* h = s.m->hull;
    ASSERT_EQ(h->n_lowest, 3);
    const double hull[3][2] = {{0, -3.5}, {3, -2}, {7, -3.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(h->lowest[i].y, hull[i][0], 1e-12);
        EXPECT_NEAR(h->lowest[i].value, hull[i][1], 1e-12);
    }
    EXPECT_EQ(h->lowest[1].node, nullptr);  // the pivot
    EXPECT_EQ(h->lowest_top, 1);
    EXPECT_EQ(h->n_highest, 0);
    EXPECT_EQ(h->diag_lowest, -1);

    // Built once while nothing changes; a turned frame builds it again.
    s.m->hull->slopes[0] = 99;
    EXPECT_EQ(XMasque_Get_Hull(s.m), 1);
    EXPECT_EQ(s.m->hull->slopes[0], 99.0);
    Geom_Set_Frame(s.m, 0, 0, 0.5, 0);
    XMasque_Update_Model(s.m, 0);
    EXPECT_EQ(XMasque_Get_Hull(s.m), 1);
    EXPECT_EQ(s.m->hull->slopes[0], 0.0);
    EXPECT_EQ(s.m->hull->angle, 0.5);

    Section discs;
    discs.Disc(discs.Builtin("C30/37"), 0, 0, 1);
    ASSERT_EQ(Convex_Hull(discs.m), 1);
    EXPECT_EQ(discs.m->hull->lowest_top, -1);
    EXPECT_EQ(discs.m->hull->highest_bottom, -1);
    const double req[2] = {0, 20};
    XMasque_Strain_State st = {1, 1, 1, 1};
    ASSERT_EQ(XMasque_Hull_Strain_State(discs.m, req, &st), 1);
    EXPECT_EQ(st.eps0, 0.0);
}

TEST(XMasqueIntegration, TangentIsTheDerivativeOfTheResultants) {
    // Concrete and reinforcement in a skew strain plane: T[k][j] = ∂R_j/∂q_k
    // with q = (ε0, gy, gz), checked by central differences.
    Reinforced s;
    const XMasque_Strain_Components q = {-1.0, 9.0, -4.0, 0.0};
    auto forces = [&](const XMasque_Strain_Components& c) {
        XMasque_Strain_State st;
        XMasque_Strain_To_Polar(&c, &st);
        XMasque_Integrals r;
        XMasque_Element_Integrals_All(s.m, &st, 1.0, &r);
        return r;
    };
    const XMasque_Integrals r = forces(q);
    const double h = 1e-6;
    for (int k = 0; k < 3; ++k) {
        XMasque_Strain_Components up = q, down = q;
        (&up.eps0)[k] += h;
        (&down.eps0)[k] -= h;
        const XMasque_Integrals a = forces(up), b = forces(down);
        const double* ra = &a.forces.N;
        const double* rb = &b.forces.N;
        for (int j = 0; j < 3; ++j) {
            const double fd = (ra[j] - rb[j]) / (2 * h);
            EXPECT_NEAR(xmb::T(r, k, j), fd, 1e-5 * (1 + std::fabs(fd))) << k << j;
        }
    }
}
