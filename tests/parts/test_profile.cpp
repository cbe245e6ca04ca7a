// Steel profile record, profile-manager link and section values.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "parts/composed_section.h"
#include "parts/profile_bridge.h"
#include "parts/profile_file.h"
#include "parts/profile_link.h"
#include "parts/profile_model.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "profile_fixture.h"
#include "sections/grades/grades_steel.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

using profile_test::Services_Scope;

Steel_Profile Parametrised(int type, std::initializer_list<double> d, int rolled = 1) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = type;
    double* dims[6] = {&p.d1, &p.d2, &p.d3, &p.d4, &p.d5, &p.d6};
    int i = 0;
    for (double v : d) *dims[i++] = v;
    p.rolled = rolled;
    Material_Init_Default(&p.material);
    return p;
}

std::string Name(const Steel_Profile& p) {
    return std::string(p.name, strnlen(p.name, 39));
}

// One row per shape type: the families and flange sets decide the thickness
// range, and a type out of range reads as no shape.
TEST(SteelProfile, TypeRowsDecideThicknessRange) {
    Services_Scope services;
    // d2 web 7, d4 flange 5, d6 lower flange 9: the one-flange shapes range
    // over d2 and d4, the two-flange set over d2, d4 and d6; bars and tubes
    // have one thickness.
    const double range[kProfile_Types][2] = {{0, 0}, {7, 7}, {100, 100}, {7, 5}, {9, 5}, {9, 5},
                                             {7, 5}, {9, 5}, {7, 5},     {7, 7}, {9, 5}, {7, 5},
                                             {7, 5}, {9, 5}, {7, 5},     {7, 5}, {9, 5}, {7, 5}};
    for (int type = 0; type < kProfile_Types; ++type) {
        const Steel_Profile p = Parametrised(type, {100, 7, 30, 5, 50, 9});
        EXPECT_EQ(Get_Profile_Max_Thickness(&p), range[type][0]) << type;
        EXPECT_EQ(Get_Profile_Min_Thickness(&p), range[type][1]) << type;
        EXPECT_EQ(Profile_Has_Two_Flanges(type), range[type][0] == 9) << type;
    }
    for (int type : {-1, kProfile_Types}) {
        EXPECT_EQ(Profile_Family_Of(type), kFamily_None);
        EXPECT_EQ(Profile_Types_Match(type, type), 1);
    }
    EXPECT_STREQ(Profile_Traits(kType_Half_I).print_name, "\xABI-Profil");
    EXPECT_STREQ(Profile_Traits(kType_Box).dimension[4], "b_fu");
}

TEST(SteelProfile, FamiliesCornersTaperAndNames) {
    Services_Scope services;
    struct {
        int family, type, match;
    } const matches[] = {{9, 8, 1},   {8, 9, 0}, {4, 13, 1}, {12, 6, 1},
                         {11, 15, 1}, {3, 3, 1}, {4, 16, 0}};
    for (const auto& m : matches)
        EXPECT_EQ(Profile_Types_Match(m.family, m.type), m.match) << m.family << " " << m.type;

    // Welded I: c_o = sqrt(2) 33 = 46.7 would need 103.3 mm of flange.
    Steel_Profile p = Parametrised(4, {300, 10, 100, 15, 200, 15}, 0);
    p.a_o = 33, p.a_u = 5;
    double c_o = -1, c_u = -1, c_2 = -1;
    Get_Profile_Corner_Legs(&p, &c_o, &c_u, &c_2);
    EXPECT_EQ(c_o, 0.0);
    EXPECT_NEAR(c_u, 5 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(c_2, 0.0);
    p.full_penetration_lower = 1;
    Get_Profile_Corner_Legs(&p, nullptr, &c_u, nullptr);
    EXPECT_EQ(c_u, 0.0);

    Steel_Profile trapezoid = Parametrised(17, {200, 10, 100, 10, 300}, 0);
    EXPECT_NEAR(Get_Profile_Taper_Angle(&trapezoid), 0.4636476, 1e-6);
    EXPECT_EQ(Get_Profile_Taper_Angle(&p), 0.0);
    EXPECT_EQ(Get_Profile_Max_Thickness(&p), 15.0);
    EXPECT_EQ(Get_Profile_Min_Thickness(&p), 10.0);

    struct {
        const char* in;
        const char* out;
    } const names[] = {{"HEA280", "HE280A"}, {"heb300  ", "HE300B  "}, {"HEM1000", "HE1000M"},
                       {"HE280A", "HE280A"}, {"IPE300", "IPE300"},     {"HEAA", "HEAA"}};
    for (const auto& n : names) {
        char name[40];
        std::snprintf(name, sizeof name, "%s", n.in);
        Normalise_HE_Name(name);
        EXPECT_STREQ(name, n.out);
    }

    int type = 0;
    EXPECT_EQ(Find_Profile_In_Library("HE280A", &type), 1);
    EXPECT_EQ(type, 5);
    type = 0;
    EXPECT_EQ(Find_Profile_In_Library("T100", &type), 1);
    EXPECT_EQ(type, 11);
    type = 3;
    EXPECT_EQ(Find_Profile_In_Library("HE280A", &type), 0);
    type = 0;
    EXPECT_EQ(Find_Profile_In_Library("XYZ", &type), 0);
}

TEST(SteelProfile, CopyKeepsTheRunsManagerFlagAndEqualityTolerates0_01) {
    Services_Scope services;
    Steel_Profile a = Parametrised(4, {300, 10, 200, 15, 200, 15});
    a.manager_profile = 1;  // read from a file written with the new manager
    a.A = 123;
    Steel_Profile b;
    Copy_Profile(&a, &b);
    EXPECT_EQ(b.manager_profile, 0);
    EXPECT_EQ(b.A, 123);
    EXPECT_TRUE(Profiles_Equal(&a, &b));
    b.d3 += 0.009;
    b.A = 0;  // section values are not compared
    EXPECT_TRUE(Profiles_Equal(&a, &b));
    b.d3 += 0.01;
    EXPECT_FALSE(Profiles_Equal(&a, &b));
    EXPECT_FALSE(Profiles_Equal(&a, nullptr));
}

TEST(ProfileValues, FlatBarAndClosedFormsOfAWeldedI) {
    Services_Scope services;
    Annex_Rules rules(0);
    Steel_Profile bar = Parametrised(1, {100, 10}, 0);
    EXPECT_EQ(Compute_Profile_Values(&bar, nullptr, 0, nullptr), 0);
    EXPECT_EQ(bar.rolled, 1);
    EXPECT_DOUBLE_EQ(bar.d_w, 100);
    EXPECT_DOUBLE_EQ(bar.A, 1000);
    EXPECT_DOUBLE_EQ(bar.A_vz, 1000);
    EXPECT_DOUBLE_EQ(bar.A_vy, 1000);
    EXPECT_DOUBLE_EQ(bar.U, 220);
    EXPECT_NEAR(bar.I_y, 10 * 100.0 * 100 * 100 / 12, 1e-6);
    EXPECT_DOUBLE_EQ(bar.material.f_y, 235);  // checked for 10 mm

    // Welded I 300 x 10, flanges 200 x 15: plates only, no weld area.
    Steel_Profile I = Parametrised(4, {300, 10, 200, 15, 200, 15}, 0);
    I.a_o = I.a_u = 5;
    EXPECT_EQ(Compute_Profile_Values(&I, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(I.A, 2 * 200 * 15 + 270 * 10);
    EXPECT_NEAR(
        I.I_y, 10 * 270.0 * 270 * 270 / 12 + 2 * (200 * 15.0 * 15 * 15 / 12 + 3000 * 142.5 * 142.5),
        1e-6);
    EXPECT_NEAR(I.I_z, 2 * 15 * 200.0 * 200 * 200 / 12 + 270 * 10.0 * 10 * 10 / 12, 1e-6);
    EXPECT_DOUBLE_EQ(I.z_s, 150);
    EXPECT_DOUBLE_EQ(I.A_vz, 270 * 10);  // h_w t_w
    EXPECT_DOUBLE_EQ(I.A_vy, 2 * 200 * 15);
    EXPECT_NEAR(I.d_w, 300 - 30 - 2 * 5 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(I.c_fo, 95 - 5 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(I.symmetric, 1);
    EXPECT_DOUBLE_EQ(I.U, 2 * (300 + 200 + 200 - 10));
}

TEST(ProfileValues, PerimeterRunsOnceRoundTheOutline) {
    // Welded shapes, so no fillet corners: every face counted once.
    Services_Scope services;
    struct {
        int type;
        std::initializer_list<double> d;
        double U;
    } const cases[] = {
        {3, {100, 10, 100, 10}, 400},     // angle: 2 (l1 + l2)
        {12, {200, 8.5, 75, 11.5}, 683},  // channel: 2 h + 4 l - 2 t_w
        {11, {100, 11, 100, 11}, 400},    // tee: 2 (h + b_f)
        {8, {200, 10, 100, 10}, 600},     // hollow section: 2 (h + b)
    };
    for (const auto& c : cases) {
        Steel_Profile p = Parametrised(c.type, c.d, 0);
        EXPECT_EQ(Compute_Profile_Values(&p, nullptr, 0, nullptr), 0) << c.type;
        EXPECT_NEAR(p.U, c.U, 1e-9) << c.type;
    }
}

TEST(ProfileValues, RolledFilletsOfHE280A) {
    // 2 b t_f + (h - 2 t_f) t_w + 4 (1 - pi/4) r² = 9726.4 mm² (tables: 97.3 cm²).
    Services_Scope services;
    Steel_Profile p = Parametrised(5, {270, 8, 280, 13, 280, 13});
    p.r = 24;
    EXPECT_EQ(Compute_Profile_Values(&p, nullptr, 0, nullptr), 0);
    const double fillets = 4 * (1 - M_PI / 4) * 24 * 24;
    EXPECT_NEAR(p.A, 2 * 280 * 13 + 244 * 8 + fillets, 1e-6);
    EXPECT_NEAR(p.A, 9730, 10);
    // EN 1993-1-1 6.2.6(3): A - 2 b t_f + (t_w + 2 r) t_f.
    EXPECT_NEAR(p.A_vz, p.A - 2 * 280 * 13 + (8 + 2 * 24) * 13, 1e-6);
    EXPECT_NEAR(p.d_w, 270 - 26 - 48, 1e-12);
    EXPECT_NEAR(p.c_fo, (280 - 8) / 2.0 - 24, 1e-12);
    EXPECT_NEAR(p.I_y, 13670e4, 0.02 * 13700e4);
}

TEST(ProfileValues, DimensionFaultsThroatsAndHotFinish) {
    Services_Scope services;
    Annex_Rules rules(0);
    struct {
        int type;
        std::initializer_list<double> d;
        int fault;
    } const cases[] = {
        {3, {100, 50, 40, 10}, 1},  // l2 < t1
        {3, {100, 50, 50, 10}, 0},
        {16, {250, 10, 300, 15, 200, 15}, 1},  // h < 3 |b_fo - b_fu|
        {16, {300, 10, 300, 15, 200, 15}, 0},
        {4, {20, 10, 200, 15, 200, 15}, 1},  // h < t_fo + t_fu
        {9, {88.9, 50}, 1},                  // d < 2 t
    };
    for (const auto& c : cases) {
        Steel_Profile p = Parametrised(c.type, c.d, 0);
        Print_File f;
        EXPECT_EQ(Compute_Profile_Values(&p, f.f, 0, "Stütze: "_cp), c.fault) << c.type;
        EXPECT_EQ(Contains(f.Text(), "Stütze: Fehler bei der Querschnittsbeschreibung "_cpv),
                  c.fault == 1);
    }

    Steel_Profile I = Parametrised(4, {300, 10, 200, 15, 200, 15}, 0);
    I.a_o = 2.5, I.a_u = 0.005;
    Print_File f;
    Compute_Profile_Values(&I, f.f, 0, "");
    EXPECT_EQ(I.a_o, 3.0);
    EXPECT_EQ(I.a_u, 0.005);
    EXPECT_TRUE(Contains(
        f.Text(), "wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt.\n"_cpv));
    EXPECT_FALSE(Contains(f.Text(), "a╬\\u╬r <"_cpv));
    // The lower throat likewise (its note without the full stop); a full
    // penetration weld takes half the web, 10/2 = 5 mm.
    Steel_Profile J = Parametrised(4, {300, 10, 200, 15, 200, 15}, 0);
    J.a_o = 2.0, J.full_penetration_upper = 1, J.a_u = 2.0;
    Print_File h;
    Compute_Profile_Values(&J, h.f, 0, "");
    EXPECT_EQ(J.a_o, 5.0);
    EXPECT_EQ(J.a_u, 3.0);
    EXPECT_TRUE(Contains(
        h.Text(), "wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt\n"_cpv));
    EXPECT_FALSE(Contains(h.Text(), "a╬\\o╬r <"_cpv));

    for (const char* name : {"R 88.9 x 5.0(w)", "R 88.9 x 5.0(k)"}) {
        Steel_Profile tube = Parametrised(9, {88.9, 5});
        tube.source = kProfile_Catalogue;
        std::snprintf(tube.name, sizeof tube.name, "%-39s", name);
        EXPECT_EQ(Compute_Profile_Values(&tube, nullptr, 0, nullptr), 0);
        EXPECT_EQ(tube.hot_finished, name[13] == 'w' ? 1 : 0) << name;
        EXPECT_NEAR(tube.A, M_PI * 5 * 83.9, 1e-9);
    }

    Steel_Profile unnamed = Parametrised(4, {300, 10, 200, 15, 200, 15});
    unnamed.source = kProfile_Catalogue;
    std::snprintf(unnamed.name, sizeof unnamed.name, "%-39s", "H E");
    Print_File g;
    EXPECT_EQ(Compute_Profile_Values(&unnamed, g.f, 0, ""), 1);
    EXPECT_TRUE(Contains(g.Text(), "Fehler bei der Profilauswahl "));
}

TEST(ProfileLink, CatalogueFill) {
    Services_Scope services;
    Profile_Manager_Link link;
    Profile_Manager_Link_Init(&link);
    Profile_Manager_Link_Set_Name(&link, "HE280A0   ");
    EXPECT_EQ(std::string(link.name), "HE280A0" + std::string(32, ' '));
    Steel_Profile p;
    Init_Profile(&p);
    Profile_From_Manager_Link(&link, &p);
    EXPECT_NEAR(p.r, 13.0, 1e-5);  // no catalogue radius: r = t_f
    EXPECT_NEAR(p.d1, 270, 1e-4);
    EXPECT_NEAR(p.d3, 280, 1e-4);
    EXPECT_NEAR(p.d5, 280, 1e-4);
    EXPECT_NEAR(p.y_s, -140, 1e-4);
    EXPECT_NEAR(p.z_s, 135, 1e-4);
    EXPECT_EQ(p.rolled, 1);

    Profile_Manager_Link_Set_Name(&link, "L150X100X10");
    Profile_From_Manager_Link(&link, &p);
    EXPECT_EQ(p.r2, 0.0);     // negative second radius
    EXPECT_EQ(p.alpha, 0.0);  // tangent 0
    EXPECT_EQ(p.I_yz, 0.0);

    // An unknown name: the link keeps its name; the profile is empty, "???".
    Profile_Manager_Link_Set_Name(&link, "HE999Z");
    EXPECT_EQ(std::string(link.name), "L150X100X10" + std::string(28, ' '));
    Profile_Manager_Link_Init(&link);
    Profile_Manager_Link_Set_Name(&link, "HE999Z");
    p.source = kProfile_Catalogue;
    p.type = 5;
    Profile_From_Manager_Link(&link, &p);
    EXPECT_EQ(Name(p), "???" + std::string(36, ' '));
    EXPECT_EQ(p.d1, 0.0);
    Print_File f;
    EXPECT_EQ(Compute_Profile_Values(&p, f.f, 0, ""), 1);
    EXPECT_TRUE(Contains(f.Text(), "Fehler bei der Querschnittsbeschreibung"));
}

// The manager's entry is searched only where a service reads the shear
// centre from it; a name is cut to its 39 characters.
int Entries_Searched = 0;
const void* Counted_Entry(const char*) {
    ++Entries_Searched;
    static const int entry = 0;
    return &entry;
}
double Entry_Shear_Centre(const void*) {
    return 1.25;  // cm
}

TEST(ProfileLink, ManagerEntryOnlyForTheShearCentre) {
    Services_Scope services;
    Profile_Services& s = Profile_Library_Services();
    s.find_profile = Counted_Entry;
    Entries_Searched = 0;
    Profile_Manager_Link link;
    Profile_Manager_Link_Init(&link);
    Profile_Manager_Link_Set_Name(&link, "HE280A");
    EXPECT_EQ(Entries_Searched, 0);
    EXPECT_EQ(link.profile_entry, nullptr);
    Steel_Profile p;
    Init_Profile(&p);
    Profile_From_Manager_Link(&link, &p);
    EXPECT_EQ(p.y_M, 0.0);

    s.entry_shear_centre = Entry_Shear_Centre;
    Profile_Manager_Link_Set_Name(&link, "HE280A");
    EXPECT_EQ(Entries_Searched, 1);
    Profile_From_Manager_Link(&link, &p);
    EXPECT_EQ(p.y_M, 12.5);  // 1.25 cm

    // 45 characters: the 39 first ("HE280A" and 33 blanks) name HE280A.
    Profile_Manager_Link_Set_Name(&link, ("HE280A" + std::string(33, ' ') + "XXXXXX").c_str());
    EXPECT_EQ(link.value_record, 1);
    EXPECT_EQ(std::string(link.name), "HE280A" + std::string(33, ' '));
    Profile_From_Manager_Link(&link, &p);
    EXPECT_EQ(std::string(p.name), "HE280A" + std::string(33, ' '));
}

TEST(ProfileModel, HE280AFromTheCatalogue) {
    Services_Scope services;
    Steel_Profile p;
    Set_Default_Profile_HE280A(&p);
    EXPECT_EQ(p.source, kProfile_Catalogue);
    EXPECT_EQ(p.type, 5);
    EXPECT_STREQ(p.name, "HE280A");
    EXPECT_NEAR(p.y_s, -140, 1e-9);
    EXPECT_NEAR(p.z_s, 135, 1e-9);

    // Six nodes, five lines; radius 24 at the web node of the flange lines
    // on the web side, and at all four corner positions of the web.
    int nodes = 0, lines = 0;
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) ++nodes;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) ++lines;
    EXPECT_EQ(nodes, 6);
    EXPECT_EQ(lines, 5);
    const double expected[5][4] = {
        {0, 0, 0, 2.4}, {0, 0, 2.4, 0}, {0, 0, 2.4, 0}, {0, 0, 0, 2.4}, {2.4, 2.4, 2.4, 2.4}};
    int i = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l && i < 5; l = l->next, ++i)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(l->plate[2 + k], expected[i][k], 1e-6) << i;

    // I_T of the model, raised by 1.3 since r = 24 > 13.
    const double model = (2 * 28 * 1.3 * 1.3 * 1.3 + 25.7 * 0.8 * 0.8 * 0.8) / 3;
    EXPECT_NEAR(p.I_T, model * 1e4 * 1.3, 1e-6 * p.I_T);

    // Welded: no radii, no factor.
    p.source = kProfile_Parametrised;
    p.rolled = 0;
    p.a_o = p.a_u = 0;
    Compute_Profile_Values(&p, nullptr, 0, nullptr);
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(l->plate[2 + k], 0.0);
    EXPECT_NEAR(p.I_T, model * 1e4, 1e-6 * p.I_T);
}

TEST(ProfileModel, StockyBarsGetClosedForms) {
    Services_Scope services;
    Steel_Profile bar = Parametrised(1, {40, 10});
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&bar, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(bar.A, 400);
    EXPECT_DOUBLE_EQ(bar.I_y, 40.0 * 40 * 40 * 10 / 12);
    EXPECT_DOUBLE_EQ(bar.I_z, 40.0 * 10 * 10 * 10 / 12);
    EXPECT_DOUBLE_EQ(bar.y_s, -5);
    EXPECT_DOUBLE_EQ(bar.z_s, 20);
    EXPECT_NEAR(bar.I_T, Rect_Torsion_Values(40, 10, nullptr), 1e-9);

    bar.d1 = 100;  // ratio 10: the model (one line)
    Compute_Section_Values_Thin_Walled(&bar, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(bar.A, 1000, 1e-9);
    EXPECT_NEAR(bar.I_T, 100 * 1000 / 3.0, 1e-6);
    EXPECT_NEAR(bar.y_s, -5, 1e-9);

    Plastic_Moduli_Flag = 1;
    Steel_Profile round = Parametrised(2, {40});
    Compute_Section_Values_Thin_Walled(&round, nullptr, nullptr, 0, 0, nullptr);
    Plastic_Moduli_Flag = 0;
    EXPECT_NEAR(round.A, M_PI * 400, 1e-9);
    EXPECT_NEAR(round.I_T, M_PI * 160000 / 2, 1e-6);
    EXPECT_NEAR(round.W_pl_y, 4 * 8000 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(round.y_s, -20);
    EXPECT_DOUBLE_EQ(round.z_s, 20);
}

// Web lines (z of their ends, mm) of the last model.
std::vector<std::pair<double, double>> Web_Lines() {
    std::vector<std::pair<double, double>> out;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        if (l->start->y == 0.0 && l->end->y == 0.0)
            out.push_back({l->start->z * 10, l->end->z * 10});
    return out;
}

TEST(ProfileModel, WebHolesPointsAndBounds) {
    Services_Scope services;
    Steel_Profile p = Parametrised(4, {300, 10, 200, 13, 200, 13}, 0);
    Section_Hole_Row rows[3] = {};
    Section_Hole_Geometry holes[3] = {};
    for (auto& r : rows) r.last_hole = -1;
    rows[0].last_hole = 1;
    rows[0].spacing[0] = 77;
    holes[0].diameter[0] = holes[0].diameter[1] = 22;
    holes[0].position[0] = 60, holes[0].position[1] = 120;
    Section_Point points[2] = {};
    points[0] = Section_Point{1, kPoint_Web, 0, 0, 80, 0, 0, 0};
    points[1] = Section_Point{2, kPoint_Web, 0, 0, 65, 0, 0, 0};  // inside the first hole
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&p, rows, holes, 0, 1, points), 0);
    const auto web = Web_Lines();
    ASSERT_EQ(web.size(), 4u);
    const double ends[4][2] = {{6.5, 49}, {71, 90}, {90, 109}, {131, 293.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(web[i].first, ends[i][0], 1e-9);
        EXPECT_NEAR(web[i].second, ends[i][1], 1e-9);
    }
    EXPECT_EQ(points[0].line, 6);  // the web piece from 71 to 90
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&p, rows, holes, 0, 2, points), 1);

    // A flange point outside the flange stays on no line.
    Section_Point far{1, kPoint_Top_Flange, 0, 500, 6.5, 0, 0, 0};
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&p, nullptr, nullptr, 0, 1, &far), 1);

    // More holes or points than the arrays hold are refused.
    rows[0].last_hole = kSection_Max_Holes;
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&p, rows, holes, 0, 0, nullptr), 1);
    rows[0].last_hole = 1;
    Section_Point many[kSection_Max_Points + 1] = {};
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&p, rows, holes, 0, kSection_Max_Points + 1, many),
              1);
}

TEST(LibraryBridge, RectangleTorsion) {
    struct {
        double a, b, alpha, beta;
    } const cases[] = {{10, 10, 0.14, 0.208},
                       {50, 10, 0.290, 0.2905},
                       {10, 100, 0.313, 0.313},
                       {200, 10, 0.333, 0.333},
                       {15, 10, 0.196, 0.231}};
    for (const auto& c : cases) {
        double W_T = 0;
        const double h = std::fmax(c.a, c.b), t = std::fmin(c.a, c.b);
        EXPECT_NEAR(Rect_Torsion_Values(c.a, c.b, &W_T), c.alpha * h * t * t * t, 1e-9) << c.a;
        EXPECT_NEAR(W_T, c.beta * h * t * t, 1e-9) << c.a;
    }
    EXPECT_NEAR(Rect_Torsion_Values(10, 10, nullptr), 1400, 1e-9);
    double W_T = -1;
    EXPECT_EQ(Rect_Torsion_Values(0.0005, 10, &W_T), 0.0);
    EXPECT_EQ(W_T, -1);
}

}  // namespace

namespace {

TEST(ProfileModel, ChannelStandingBetweenHolesClosesACell) {
    Services_Scope services;
    Steel_Profile bar = Parametrised(1, {300, 10});
    Section_Hole_Row rows[3] = {};
    Section_Hole_Geometry holes[3] = {};
    for (auto& r : rows) r.last_hole = -1;
    rows[0].last_hole = 1;
    rows[0].spacing[0] = 150;
    holes[0].diameter[0] = holes[0].diameter[1] = 22;
    holes[0].position[0] = 50, holes[0].position[1] = 250;
    Steel_Profile& u = rows[0].part_profile;
    u = Parametrised(12, {100, 6, 50, 8.5});
    u.r = 8.5;
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&bar, rows, holes, 0, 0, nullptr), 0);

    struct Segment {
        double y1, z1, y2, z2, t;
    };
    std::vector<Segment> lines;
    std::vector<std::array<double, 4>> radii;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        lines.push_back(
            {l->start->y * 10, l->start->z * 10, l->end->y * 10, l->end->z * 10, l->t_start * 10});
        radii.push_back({l->plate[2] * 10, l->plate[3] * 10, l->plate[4] * 10, l->plate[5] * 10});
    }
    // The bar: 0-39, 61-104.25, 104.25-150, 150-195.75, the channel, then
    // 195.75-239 and 261-300; the channel's web stands 50.75 from the bar's axis.
    ASSERT_EQ(lines.size(), 9u);
    const Segment expected[9] = {{0, 0, 0, 39, 10},
                                 {0, 61, 0, 104.25, 10},
                                 {0, 104.25, 0, 150, 10},
                                 {0, 150, 0, 195.75, 10},
                                 {0, 195.75, 50.75, 195.75, 8.5},
                                 {50.75, 195.75, 50.75, 104.25, 6},
                                 {50.75, 104.25, 0, 104.25, 8.5},
                                 {0, 195.75, 0, 239, 10},
                                 {0, 261, 0, 300, 10}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(lines[i].y1, expected[i].y1, 1e-9) << i;
        EXPECT_NEAR(lines[i].z1, expected[i].z1, 1e-9) << i;
        EXPECT_NEAR(lines[i].y2, expected[i].y2, 1e-9) << i;
        EXPECT_NEAR(lines[i].z2, expected[i].z2, 1e-9) << i;
        EXPECT_NEAR(lines[i].t, expected[i].t, 1e-9) << i;
    }
    // Root radii inside the cell at the two corners of the channel web.
    const std::array<double, 4> web_radii{0, 8.5, 0, 8.5};
    EXPECT_EQ(radii[5], web_radii);
    EXPECT_NEAR(radii[4][2] + radii[4][3], 8.5, 1e-12);
    EXPECT_NEAR(radii[6][0] + radii[6][1], 8.5, 1e-12);
}

}  // namespace

namespace {

TEST(LibraryBridge, GradeCodesAndTheUserGrade) {
    Material m;
    Material_Init_Default(&m);  // S235
    EXPECT_EQ(Material_Grade_Code(&m), Steel_Grade_Library_Id(m.grade) | 0x10000);
    EXPECT_EQ(Register_Material_User_Grade(&m), 0);  // a table grade needs none

    m.user_defined = 1;
    m.f_y = 300, m.f_u = 420, m.beta_w = 0.85, m.alpha_T = 1.2;
    const int code = Register_Material_User_Grade(&m);
    EXPECT_EQ(code, 0x18000 | kEN_User_Grade_Id);
    const Steel_Grade_Record row = StGuete_Copy_Record(code);
    EXPECT_STREQ(row.name, "frei");
    EXPECT_EQ(row.f_y, 300);
    EXPECT_EQ(row.f_y_red, 300);
    EXPECT_EQ(row.f_u, 420);
    EXPECT_EQ(row.weld_factor, 0.85);
    EXPECT_EQ(row.t_limit, 40);
    EXPECT_EQ(row.t_max, 80);
    EXPECT_NEAR(row.alpha_T, 1.2e-5, 1e-18);

    m.kind = 1;  // DIN values
    EXPECT_EQ(Material_Grade_Code(&m), kDIN_User_Grade_Id | 0x8000);
    m.kind = 2;
    EXPECT_EQ(Material_Grade_Code(&m), -1);
}

}  // namespace

// The cached section values are exactly what a fresh solve gives, the
// plastic moduli are kept apart from the elastic run of the same profile, a
// profile carrying the values of an earlier call is the same profile, and a
// changed profile is solved anew.  Welded I 300 x 10 with flanges 200 x 15:
// W_pl,y = 2 * 200 * 15 * 142.5 + 10 * 135² = 1 037 250 mm³ (the numerical
// plastic solution within 0.02 %).
TEST(Profile_Values_Cache, Same_Values_As_A_Fresh_Solve) {
    Steel_Profile I = Parametrised(4, {300, 10, 200, 15, 200, 15}, 0);
    I.a_o = I.a_u = 5;
    for (int plastic : {1, 0, 1}) {
        Set_Plastic_Moduli_Flag(plastic);
        Clear_Profile_Values_Cache();
        Steel_Profile fresh = I, cached = I;
        EXPECT_EQ(Compute_Profile_Values(&fresh, nullptr, 0, nullptr), 0);
        EXPECT_EQ(Compute_Profile_Values(&cached, nullptr, 0, nullptr), 0);
        Steel_Profile again = cached;  // with the values of the last call
        EXPECT_EQ(Compute_Profile_Values(&again, nullptr, 0, nullptr), 0);
        for (const Steel_Profile* p : {&cached, &again}) {
            EXPECT_EQ(std::memcmp(p, &fresh, sizeof fresh), 0);
            EXPECT_EQ(p->W_pl_y, fresh.W_pl_y);
        }
        if (plastic)
            EXPECT_NEAR(cached.W_pl_y, 2 * 200 * 15 * 142.5 + 10 * 135.0 * 135.0, 200.0);
        else
            EXPECT_EQ(cached.W_pl_y, 0.0);
    }
    Set_Plastic_Moduli_Flag(0);
    Steel_Profile deeper = I;
    deeper.d1 = 400;
    EXPECT_EQ(Compute_Profile_Values(&deeper, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(deeper.A, 2 * 200 * 15 + 370 * 10);
    Clear_Profile_Values_Cache();
}

// W_pl,y alone (the beam flange in compression, EN 1993-1-8 6.2.6.7): the
// bytes of the request for both moduli but W_pl,z, which stays 0 as without
// the flag; a kept solve of both answers it, a kept W_pl,y alone does not
// answer a request for both.  Welded I 300 x 10 with flanges 200 x 15:
// W_pl,y = 2 * 200 * 15 * 142.5 + 10 * 135² = 1 037 250 mm³ and
// W_pl,z = 2 * 15 * 200² / 4 + 270 * 10² / 4 = 306 750 mm³ (the numerical
// plastic solutions within 0.02 % and 0.05 %).
TEST(Profile_Values_Cache, Major_Modulus_Alone_Is_That_Of_Both) {
    Steel_Profile I = Parametrised(4, {300, 10, 200, 15, 200, 15}, 0);
    I.a_o = I.a_u = 5;
    const auto computed = [&I](int plastic) {
        Set_Plastic_Moduli_Flag(plastic);
        Steel_Profile p = I;
        EXPECT_EQ(Compute_Profile_Values(&p, nullptr, 0, ""), 0);
        return p;
    };
    Clear_Profile_Values_Cache();
    const Steel_Profile both = computed(kPlastic_Moduli_Both);
    EXPECT_NEAR(both.W_pl_y, 1037250.0, 200.0);
    EXPECT_NEAR(both.W_pl_z, 306750.0, 160.0);
    const Steel_Profile major_kept = computed(kPlastic_Modulus_Major);
    EXPECT_EQ(Profile_Values_Cached(), 1u);  // answered by the solve of both
    Clear_Profile_Values_Cache();
    const Steel_Profile major = computed(kPlastic_Modulus_Major);
    EXPECT_EQ(major.W_pl_z, 0.0);
    Steel_Profile expected = both;
    expected.W_pl_z = 0.0;
    for (const Steel_Profile* p : {&major, &major_kept})
        EXPECT_EQ(std::memcmp(p, &expected, sizeof expected), 0);
    // Both asked for after W_pl,y alone: solved anew, the bytes of both.
    const Steel_Profile both_after = computed(kPlastic_Moduli_Both);
    EXPECT_EQ(Profile_Values_Cached(), 2u);
    EXPECT_EQ(std::memcmp(&both_after, &both, sizeof both), 0);
    Set_Plastic_Moduli_Flag(0);
    Clear_Profile_Values_Cache();
}

// The dimensions alone, as a drawing of the outline takes them: every
// field up to the flange outstands as the full computation leaves it (the
// lower flange of a T set, a welded throat of 2 mm raised to the minimum
// of 3 mm), no section value computed and no solve kept.
TEST(ProfileValues, CompletedDimensionsAreThoseOfTheFullComputation) {
    Services_Scope services;
    Annex_Rules rules(0);
    const struct {
        int type;
        std::initializer_list<double> d;
        int rolled;
    } shapes[] = {
        {11, {200, 10, 180, 15}, 0},
        {4, {300, 10, 200, 15, 200, 15}, 0},
        {5, {280, 10.5, 280, 18, 280, 18}, 1},
        {3, {100, 10, 80, 8}, 1},
    };
    for (const auto& shape : shapes) {
        Clear_Profile_Values_Cache();
        Steel_Profile completed = Parametrised(shape.type, shape.d, shape.rolled);
        if (!shape.rolled) completed.a_o = completed.a_u = 2.0;
        Steel_Profile computed = completed;
        EXPECT_EQ(Complete_Profile_Dimensions(&completed, nullptr, 0, ""), 0) << shape.type;
        EXPECT_EQ(Profile_Values_Cached(), 0u) << shape.type;
        EXPECT_EQ(completed.A, 0.0) << shape.type;
        EXPECT_EQ(Compute_Profile_Values(&computed, nullptr, 0, ""), 0) << shape.type;
        EXPECT_EQ(std::memcmp(&completed, &computed, offsetof(Steel_Profile, A_vy)), 0)
            << shape.type;
        EXPECT_EQ(completed.a_o, shape.rolled ? 0.0 : 3.0) << shape.type;
    }
    Clear_Profile_Values_Cache();
}

// Every section value a hit hands out is the one the first computation
// left, for the shapes whose closed-form sums keep some of the solve's
// values (the flat bar its centroid, the I its y_s) and those that replace
// them (round bar, tube, angle, Z, box, trapezoid): a hit must leave the
// same bytes as the computation, with or without plastic moduli.
TEST(Profile_Values_Cache, Every_Shape_Hit_Leaves_The_Computed_Bytes) {
    const struct {
        int type;
        std::initializer_list<double> d;
    } shapes[] = {
        {1, {200, 12}},
        {2, {40}},
        {3, {100, 10, 80, 8}},
        {5, {280, 10.5, 280, 18, 280, 18}},
        {9, {168.3, 8}},
        {12, {200, 8.5, 75, 11.5}},
        {14, {200, 8, 140, 10}},
        {16, {400, 10, 300, 20, 300, 20}},
        {17, {300, 10, 200, 15, 400}},
    };
    for (int plastic : {0, 1}) {
        Set_Plastic_Moduli_Flag(plastic);
        for (const auto& shape : shapes) {
            Clear_Profile_Values_Cache();
            const Steel_Profile input = Parametrised(shape.type, shape.d);
            Steel_Profile first = input, hit = input;
            EXPECT_EQ(Compute_Profile_Values(&first, nullptr, 0, ""), 0) << shape.type;
            const std::size_t solved = Profile_Values_Cached();
            EXPECT_EQ(Compute_Profile_Values(&hit, nullptr, 0, ""), 0) << shape.type;
            EXPECT_EQ(Profile_Values_Cached(), solved) << shape.type;
            EXPECT_EQ(std::memcmp(&hit, &first, sizeof first), 0) << shape.type;
        }
    }
    Set_Plastic_Moduli_Flag(0);
    Clear_Profile_Values_Cache();
}

// The solve reads the dimensions, not where they came from: a catalogue
// IPE 330 and the same profile with its dimensions as typed in (the model
// of the other moment sign makes one of the other) give the same bytes from fresh solves and
// share one kept solve; a changed flange thickness is solved anew.
TEST(Profile_Values_Cache, Catalogue_And_Typed_Dimensions_Share_One_Solve) {
    Steel_Profile typed = Parametrised(4, {330, 7.5, 160, 11.5, 160, 11.5});
    typed.r = 18;
    std::snprintf(typed.name, sizeof typed.name, "%-39s", "IPE330");
    Steel_Profile catalogue = typed;
    catalogue.source = kProfile_Catalogue;
    for (int plastic : {0, 1}) {
        Set_Plastic_Moduli_Flag(plastic);
        Steel_Profile fresh[2] = {typed, catalogue};
        for (Steel_Profile& p : fresh) {
            Clear_Profile_Values_Cache();
            EXPECT_EQ(Compute_Profile_Values(&p, nullptr, 0, ""), 0);
        }
        EXPECT_EQ(
            std::memcmp(&fresh[0].A_vy, &fresh[1].A_vy,
                        offsetof(Steel_Profile, manager_profile) - offsetof(Steel_Profile, A_vy)),
            0);
        EXPECT_EQ(fresh[0].W_pl_y > 0.0, plastic == 1);
        Steel_Profile kept = catalogue;  // the typed one's solve is kept
        EXPECT_EQ(Profile_Values_Cached(), 1u);
        Clear_Profile_Values_Cache();
        Steel_Profile first = typed;
        EXPECT_EQ(Compute_Profile_Values(&first, nullptr, 0, ""), 0);
        EXPECT_EQ(Compute_Profile_Values(&kept, nullptr, 0, ""), 0);
        EXPECT_EQ(Profile_Values_Cached(), 1u);
        EXPECT_EQ(std::memcmp(&kept, &fresh[1], sizeof kept), 0);
        Steel_Profile thicker = catalogue;
        thicker.d4 = thicker.d6 = 12.5;
        EXPECT_EQ(Compute_Profile_Values(&thicker, nullptr, 0, ""), 0);
        EXPECT_EQ(Profile_Values_Cached(), 2u);
        EXPECT_GT(thicker.I_y, kept.I_y);
    }
    Set_Plastic_Moduli_Flag(0);
    Clear_Profile_Values_Cache();
}

// A cached profile still reports what the computation reports: the raised
// throat a_o = 2 mm -> 3 mm of a welded I is printed on every call.
TEST(Profile_Values_Cache, Prints_On_Every_Call) {
    Steel_Profile I = Parametrised(4, {300, 10, 200, 15, 200, 15}, 0);
    I.a_o = I.a_u = 2;
    Clear_Profile_Values_Cache();
    std::string printed[2];
    for (std::string& text : printed) {
        Steel_Profile p = I;
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Compute_Profile_Values(&p, f, 0, ""), 0);
        EXPECT_DOUBLE_EQ(p.a_o, 3.0);
        std::rewind(f);
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    // The first write to a stream also opens its paragraph.
    for (const std::string& text : printed)
        EXPECT_NE(text.find(" wirksame Nahtdicke a"), std::string::npos) << text;
    EXPECT_EQ(printed[0].substr(printed[0].size() - printed[1].size()), printed[1]);
    Clear_Profile_Values_Cache();
}

namespace {

int Solves = 0;

int Counted_Solve() {
    ++Solves;
    return DWQB_Calc();
}

Steel_Profile Held_Values(Steel_Profile p, int plastic, int mirror = 0) {
    Set_Plastic_Moduli_Flag(plastic);
    EXPECT_EQ(Compute_Section_Values_Thin_Walled(&p, nullptr, nullptr, mirror, 0, nullptr), 0);
    Set_Plastic_Moduli_Flag(0);
    return p;
}

// The solver counted (Counted_Solve) and nothing held for the scope of a
// test; the library's services as they were after it.
struct Counted_Solves {
    Profile_Services saved = Profile_Library_Services();
    Counted_Solves() {
        Profile_Library_Services().solve_model = Counted_Solve;
        Forget_Held_Solve();
    }
    ~Counted_Solves() { Profile_Library_Services() = saved; }
    Counted_Solves(const Counted_Solves&) = delete;
    Counted_Solves& operator=(const Counted_Solves&) = delete;
};

// IPE 300 as typed in, rolled (r = 15 mm).
Steel_Profile Rolled_Ipe_300() {
    Steel_Profile ipe = Parametrised(4, {300, 7.1, 150, 10.7, 150, 10.7});
    ipe.r = 15;
    return ipe;
}

}  // namespace

// The model still holding the solve of a geometry answers the next request
// of it in place (a beam's elastic values, then its plastic moduli): the
// same bytes as the request after another section's solve, one solve
// fewer.  Rolled IPE 300 (r = 15 mm): W_pl,y = 628.4 cm³ in the tables.
TEST(ProfileModel, HeldSolveGivesTheBytesOfANewSolve) {
    const Counted_Solves counted;
    const Steel_Profile ipe = Rolled_Ipe_300();
    Steel_Profile he = Parametrised(4, {240, 10, 240, 17, 240, 17});
    he.r = 21;
    Solves = 0;
    Held_Values(ipe, 0);
    const Steel_Profile held = Held_Values(ipe, 1);
    EXPECT_EQ(Solves, 1);
    Held_Values(he, 0);
    const Steel_Profile fresh = Held_Values(ipe, 1);
    EXPECT_EQ(Solves, 3);
    EXPECT_EQ(std::memcmp(&held, &fresh, sizeof held), 0);
    EXPECT_NEAR(held.W_pl_y, 628.4e3, 0.005 * 628.4e3);

    // What the model is built from or whatever changed it: solved anew.
    Steel_Profile renamed = ipe;
    std::memcpy(renamed.name, "IPE300", 6);
    renamed.material.f_y40 = 35.5;
    Steel_Profile thicker = ipe;
    thicker.d2 = 7.2;
    const struct {
        const char* what;
        void (*step)(const Steel_Profile&, const Steel_Profile&, const Steel_Profile&);
        int solves;
    } cases[] = {
        {"the same geometry", [](auto& p, auto&, auto&) { Held_Values(p, 0); }, 0},
        {"name and material", [](auto&, auto& r, auto&) { Held_Values(r, 0); }, 0},
        {"another web", [](auto&, auto&, auto& t) { Held_Values(t, 0); }, 1},
        {"a changed model", [](auto& p, auto&, auto&) { DWQB_Model_Changed(), Held_Values(p, 0); },
         1},
        {"mirrored", [](auto& p, auto&, auto&) { Held_Values(p, 0, 1); }, 1},
        {"a new position",
         [](auto& p, auto&, auto&) { Clear_Profile_Values_Cache(), Held_Values(p, 0); }, 1},
    };
    Held_Values(ipe, 0);
    for (const auto& c : cases) {
        const int before = Solves;
        c.step(ipe, renamed, thicker);
        EXPECT_EQ(Solves - before, c.solves) << c.what;
        Held_Values(ipe, 0);  // the IPE solved again where a case left another model
    }
}

// A section derived from a member (the cut of an IPE 300 inclined by 20
// degrees: h, t_f / cos 20 degrees) solved beside the member's model leaves
// the member solved: its plastic moduli without a solve, the bytes of a
// fresh solve; the cut is then taken back unsolved again.  A changed member
// is solved anew.
TEST(ProfileModel, SideSolveKeepsTheMemberSolved) {
    const Counted_Solves counted;
    const Steel_Profile ipe = Rolled_Ipe_300();
    Steel_Profile cut = ipe;
    const double c = std::cos(20.0 * std::numbers::pi / 180.0);
    cut.d1 /= c;
    cut.d4 /= c;
    cut.d6 /= c;
    Solves = 0;
    Held_Values(ipe, 0);
    Begin_Side_Solves();
    const Steel_Profile cut_beside = Held_Values(cut, 0);
    End_Side_Solves();
    const Steel_Profile kept = Held_Values(ipe, 1);
    EXPECT_EQ(Solves, 2);
    const Steel_Profile cut_kept = Held_Values(cut, 0);
    EXPECT_EQ(Solves, 2);

    Forget_Held_Solve();
    const Steel_Profile fresh = Held_Values(ipe, 1);
    const Steel_Profile cut_fresh = Held_Values(cut, 0);
    EXPECT_EQ(Solves, 4);
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0);
    EXPECT_EQ(std::memcmp(&cut_beside, &cut_fresh, sizeof cut_fresh), 0);
    EXPECT_EQ(std::memcmp(&cut_kept, &cut_fresh, sizeof cut_fresh), 0);
    EXPECT_NEAR(kept.W_pl_y, 628.4e3, 0.005 * 628.4e3);
    // The cut's flanges: t_f' = 10.7 / cos 20 = 11.39 mm at a lever
    // (319.25 - 11.39) / 2 instead of (300 - 10.7) / 2: I_y x 1.064 x
    // (307.86 / 289.3)^2 = 1.205; the web x (296.5 / 278.6)^3 = 1.205 too.
    EXPECT_NEAR(cut_fresh.I_y / fresh.I_y, 1.205, 0.01);

    Steel_Profile thicker = ipe;
    thicker.d2 = 7.2;
    Held_Values(ipe, 0);
    Begin_Side_Solves();
    Held_Values(cut, 0);
    End_Side_Solves();
    const int before = Solves;
    const Steel_Profile changed = Held_Values(thicker, 1);
    EXPECT_EQ(Solves - before, 1);
    Forget_Held_Solve();
    const Steel_Profile changed_fresh = Held_Values(thicker, 1);
    EXPECT_EQ(std::memcmp(&changed, &changed_fresh, sizeof changed), 0);
    EXPECT_GT(changed.W_pl_y, fresh.W_pl_y);
    Forget_Held_Solve();
}
