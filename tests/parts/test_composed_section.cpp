// Net sections with bolt holes and the stresses in their section points,
// solved by the thin-walled section solver.
#include <cmath>
#include <cstring>
#include <utility>

#include "parts/composed_section.h"
#include "parts/profile_services.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "section_test.h"

namespace {

using section_test::Real_Solver;

// A record holding a flat bar h x t (S235) with active web points at the given z.
void Flat_Bar(Section_Parts_Record* r, double h, double t, std::initializer_list<double> z) {
    Init_Section_Parts_Record(r);
    r->profile.type = 1;
    r->profile.d1 = h, r->profile.d2 = t;
    Material_Init_Default(&r->profile.material);
    for (double zi : z) {
        Section_Point& pt = r->points[r->n_points];
        pt.number = r->n_points + 1;
        pt.part_bits = kPoint_Web;
        pt.z = zi;
        ++r->n_points;
    }
}

TEST(Composed_Section, InitialisedRecordIsThePlainProfile) {
    Section_Parts_Record r;
    std::memset(&r, 0x5A, sizeof r);
    Init_Section_Parts_Record(&r);
    EXPECT_EQ(r.profile.type, 0);
    EXPECT_EQ(r.n_points, 0);
    EXPECT_EQ(r.mirror, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.rows[k].last_hole, 0);
        EXPECT_EQ(r.rows[k].part_profile.type, 0);
        EXPECT_EQ(r.holes[k].diameter[0], 0.0);
        EXPECT_EQ(r.rows[k].spacing[19], 0.0);
    }
    EXPECT_EQ(r.points[49].number, 0);
    EXPECT_EQ(r.points[49].v, 0.0);

    Section_Forces f;
    std::memset(&f, 0x5A, sizeof f);
    Clear_Section_Forces(&f);
    EXPECT_EQ(f.N, 0.0);
    EXPECT_EQ(f.M_T, 0.0);
    EXPECT_EQ(Set_Plastic_Moduli_Flag(1), 1);
    EXPECT_EQ(Plastic_Moduli_Flag, 1);
    EXPECT_EQ(Set_Plastic_Moduli_Flag(0), 0);
}

TEST(Composed_Section, AxialForceGivesTheSameStressInEveryPoint) {
    Real_Solver solver;
    // 500 x 10 flat bar: 50 cm²; N 100 kN gives 20 N/mm².
    Section_Parts_Record r;
    Flat_Bar(&r, 500, 10, {50, 250, 480});
    ASSERT_EQ(Determine_Section_Properties(&r, nullptr, nullptr), 0);
    EXPECT_NEAR(r.profile.A, 5000, 1e-6);
    Section_Forces f;
    Clear_Section_Forces(&f);
    f.N = 100000;
    ASSERT_EQ(Determine_Section_Properties(&r, &f, nullptr), 0);
    for (int i = 0; i < r.n_points; ++i) {
        EXPECT_NEAR(r.points[i].sigma, 20.0, 1e-9) << i;
        EXPECT_NEAR(r.points[i].tau, 0.0, 1e-9) << i;
        EXPECT_NEAR(r.points[i].v, 20.0, 1e-9) << i;
    }

    // M_y 100 kNm on I_y = 10 * 500³ / 12: sigma = M z / I_y, opposite at the
    // two ends, 0 at the centroid; the axial stress adds.
    f.M_y = 100e6;
    ASSERT_EQ(Determine_Section_Properties(&r, &f, nullptr), 0);
    const double I_y = 10 * 500.0 * 500 * 500 / 12;
    EXPECT_NEAR(r.points[1].sigma, 20.0, 1e-6);
    EXPECT_NEAR(std::fabs(r.points[0].sigma - 20.0), 100e6 * 200 / I_y, 1e-6);
    EXPECT_NEAR(r.points[0].sigma - 20.0, -(r.points[2].sigma - 20.0) * 200 / 230, 1e-6);

    // All six forces below 0.001: the points keep their last results.
    const double kept = r.points[0].sigma;
    Clear_Section_Forces(&f);
    f.M_T = 0.0009;
    EXPECT_EQ(Determine_Section_Properties(&r, &f, nullptr), 0);
    EXPECT_EQ(r.points[0].sigma, kept);
}

TEST(Composed_Section, HolesInTheNetSection) {
    Real_Solver solver;
    // A hole of 22 mm at z = 100 in a 500 x 10 bar: net area 4780 mm².
    Section_Parts_Record r;
    Flat_Bar(&r, 500, 10, {});
    r.holes[kSection_Web].diameter[0] = 22;
    r.holes[kSection_Web].position[0] = 100;
    Steel_Profile net = r.profile;
    Print_File p;
    ASSERT_EQ(Print_Section_Properties(&r, &net, p.f, 1, 0), 0);
    EXPECT_NEAR(net.A, 4780, 1e-6);
    const double z_s = (89 * 44.5 + 389 * 305.5) / 478;
    EXPECT_NEAR(net.z_s, z_s, 1e-6);
    EXPECT_TRUE(Contains(
        p.Text(),
        Fmt_Static("Querschnittswerte: A = 47.80 cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = "_cp, z_s)));
    EXPECT_TRUE(Contains(p.Text(), "y╬\\s╬r = 0.0 mm, I╬\\z╬r = "_cpv));

    // mode 2: the heading on a line of its own; mode 0 prints nothing.
    Print_File q;
    ASSERT_EQ(Print_Section_Properties(&r, &net, q.f, 2, 0), 0);
    EXPECT_TRUE(Contains(q.Text(), "╬_Querschnittswerte\n A = 47.80 cm²"_cpv));
    Print_File none;
    ASSERT_EQ(Print_Section_Properties(&r, &net, none.f, 0, 0), 0);
    EXPECT_EQ(none.Text(), "");

    // A point inside the hole lies on no line: the geometry step fails.
    r.points[0] = {1, kPoint_Web, 0, 0.0, 100.0, 0, 0, 0};
    r.n_points = 1;
    Print_File e;
    EXPECT_EQ(Determine_Section_Properties(&r, nullptr, e.f), 1);
    EXPECT_TRUE(Contains(e.Text(), "Querschnittswerte nicht ermittelbar "_cpv));
    EXPECT_TRUE(Contains(e.Text(), "╬H!!"_cpv));
    // More points than the record holds.
    r.n_points = kSection_Max_Points + 1;
    EXPECT_EQ(Determine_Section_Properties(&r, nullptr, nullptr), 1);
}

TEST(Composed_Section, SymmetricFlangeHolesKeepTheCentroid) {
    Real_Solver solver;
    Section_Parts_Record r;
    Init_Section_Parts_Record(&r);
    Steel_Profile& p = r.profile;  // welded 270 x 280, t_w 8, t_f 13
    p.type = 4;
    p.d1 = 270, p.d2 = 8, p.d3 = 280, p.d4 = 13, p.d5 = 280, p.d6 = 13;
    Material_Init_Default(&p.material);
    for (int k : {kSection_Top_Flange, kSection_Bottom_Flange}) {
        r.holes[k].diameter[0] = 22;
        r.holes[k].position[0] = 60;
    }
    Steel_Profile net = p;
    Print_File f;
    ASSERT_EQ(Print_Section_Properties(&r, &net, f.f, 1, 1), 0);
    // Plates of the outline (web between the flanges) less four holes of 22 x 13.
    EXPECT_NEAR(net.A, 2 * 280 * 13 + 244 * 8 - 4 * 22 * 13, 1e-6);
    EXPECT_TRUE(Contains(f.Text(), "y╬\\s╬r = 0.0 mm, I╬\\z╬r"_cpv));
    EXPECT_FALSE(Contains(f.Text(), "W╬\\pl,y"_cpv));  // plastic switch off

    // With the switch on and the plastic moduli delivered, the W_pl line.
    Profile_Library_Services().composite_values = [](double b[8][11]) {
        b[0][3] = 900.0, b[1][3] = 300.0;
        return 1;
    };
    Set_Plastic_Moduli_Flag(1);
    Print_File g;
    ASSERT_EQ(Print_Section_Properties(&r, &net, g.f, 1, 1), 0);
    Set_Plastic_Moduli_Flag(0);
    EXPECT_TRUE(
        Contains(g.Text(), "W╬\\pl,y╬r = 900.00 cm╬/3╬r, W╬\\pl,z╬r = 300.00 cm╬/3╬r\n"_cpv));
}

// A record stepped before is taken from the cache, and what its geometry
// step leaves for the force steps is its own: after another record's step
// the force step of the first gives its stresses, not the other's.  500 x 10
// bar under N = 100 kN: 100000 / 5000 = 20 N/mm², with a hole of 22 mm
// 100000 / 4780 = 20.92 N/mm².
TEST(Composed_Section, RepeatedGeometryStepsKeepTheirOwnStresses) {
    Real_Solver solver;
    Clear_Net_Section_Cache();
    Section_Parts_Record plain, holed;
    Flat_Bar(&plain, 500, 10, {50, 250, 480});
    Flat_Bar(&holed, 500, 10, {50, 250, 480});
    holed.holes[kSection_Web].diameter[0] = 22;
    holed.holes[kSection_Web].position[0] = 100;
    Section_Forces f;
    Clear_Section_Forces(&f);
    f.N = 100000;
    Section_Parts_Record first = plain;
    ASSERT_EQ(Determine_Section_Properties(&first, nullptr, nullptr), 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [record, sigma] :
             {std::pair{&holed, 100000 / 4780.0}, std::pair{&plain, 20.0}}) {
            Section_Parts_Record r = *record;
            ASSERT_EQ(Determine_Section_Properties(&r, nullptr, nullptr), 0);
            if (record == &plain) {
                EXPECT_EQ(std::memcmp(&r, &first, sizeof r), 0);
            }
            ASSERT_EQ(Determine_Section_Properties(&r, &f, nullptr), 0);
            for (int i = 0; i < r.n_points; ++i)
                EXPECT_NEAR(r.points[i].sigma, sigma, 1e-9) << pass << " " << i;
        }
    }
    Clear_Net_Section_Cache();
}

TEST(Composed_Section, PlasticModuliThroughTheSwitch) {
    // Welded I 300 x 200 x 15, web 6 (no welds modelled): W_pl,y = 2 * 200 * 15
    // * 142.5 + 6 * 270² / 4 = 964.35 cm³, W_pl,z = 2 * 15 * 200² / 4 + 270 * 6² / 4.
    Section_Parts_Record r;
    Init_Section_Parts_Record(&r);
    Steel_Profile& p = r.profile;
    p.type = 4;
    p.d1 = 300, p.d2 = 6, p.d3 = 200, p.d4 = 15, p.d5 = 200, p.d6 = 15;
    Material_Init_Default(&p.material);
    Steel_Profile net = p;
    Set_Plastic_Moduli_Flag(1);
    Print_File f;
    const int rc = Print_Section_Properties(&r, &net, f.f, 1, 1);
    Set_Plastic_Moduli_Flag(0);
    ASSERT_EQ(rc, 0);
    // Within the accuracy of the composite section's strain-plane solution.
    EXPECT_NEAR(net.W_pl_y, 964350, 1e-3 * 964350);
    EXPECT_NEAR(net.W_pl_z, 300000 + 2430, 1e-3 * 302430);
    EXPECT_TRUE(
        Contains(f.Text(), Fmt_Static("W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r\n"_cp,
                                      net.W_pl_y * 0.001, net.W_pl_z * 0.001)));
}

}  // namespace
