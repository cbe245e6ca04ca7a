// Texts of the member check through the check hook, and corner stresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "checks/member_texts.h"
#include "checks/tsv_ex.h"
#include "jd_test_paths.h"
#include "platform/cp850.h"
#include "printlist/print_file.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/request/dwqb_composite.h"
#include "sections/request/nchwdata.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Flat bar 10 x 1 cm of grade 5 (S235), as the member check keeps it.
struct Flat_Bar {
    Section_Request request{};
    Profile_Values values{};
    Profile_Name_Record name{};
    Flat_Bar() {
        name.mark = ' ';
        request.reserved0 = 2;
        request.request_code = PROFILE_REQUEST_FLAT_BAR;
        request.grade_id = 5;
        values.r[0] = 10, values.r[1] = 1;
    }
} Bar;

int32_t Hook(int32_t member, void** request, void** values, void** name) {
    if (member != 7) return 0;
    *request = &Bar.request;
    *values = &Bar.values;
    *name = &Bar.name;
    return 1;
}

TEST(MemberTexts, WrittenOnlyWithHookAndFile) {
    const int32_t opts[2] = {kCheck_EN1993, 0};
    Print_File pf;
    FILE* before = Check_Set_Text_File(pf.f);
    Print_Section_Geometry(opts, 7, 0);  // no hook registered
    EXPECT_EQ(pf.Text(), "");

    const Check_Hook_Fn saved = Set_Check_Hook(Hook);
    Print_Section_Geometry(opts, 3, 0);  // no data for this member
    EXPECT_EQ(pf.Text(), "");
    Print_Section_Geometry(opts, 7, 0);
    Print_Material_Line(opts, 7);
    Print_Plastic_Proof(opts, 7, 1.1, 0x10);
    // The partial-internal-forces method limits M_y by 0.8 alpha_pl,y = 1.2.
    Bar.values.part_block.slot[14] = 1.5f;
    Bar.values.part_block.slot[15] = 1.1f;
    Print_Plastic_Proof(opts, 7, 1.0, kSel_TSV_I);
    Set_Check_Hook(saved);
    Check_Set_Text_File(before);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "Querschnitts-Typ 11:  Flacheisen")) << t;
    EXPECT_TRUE(Contains(t, "Querschnittsgeometrie:  h = 10.0 cm,  b = 1.0 cm"));
    EXPECT_TRUE(Contains(t, "Querschnittswerte:  A = 10.0 cm╬/2╬r"_cp));
    EXPECT_TRUE(Contains(t, "Material (EN 1993):  Stahl"));
    EXPECT_TRUE(Contains(t, "Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10"_cp));
    EXPECT_TRUE(Contains(t, ",  Ausnutzung aus ╠╬\\v╬r\n"_cp));
    EXPECT_TRUE(Contains(t, "Teilschnittgrößenverfahren mit Umlagerung"_cp));
    EXPECT_TRUE(Contains(t, "k╬\\My╬r = 1.200,  k╬\\Mz╬r = 1.000"_cp)) << t;
}

TEST(MemberTexts, CornerStresses) {
    double s[4] = {-1, -1, -1, -1};
    Flat_Bar b;
    // Request state 0: nothing, zeros.
    b.request.reserved0 = 0;
    EXPECT_EQ(Section_Corner_Stresses(100, 1, 0, &b.request, &b.name, &b.values, &s[0], &s[1],
                                      &s[2], &s[3], 0, nullptr, nullptr),
              0);
    EXPECT_EQ(s[0] + s[1] + s[2] + s[3], 0);
    // 10 x 1 cm under N = 100 kN and M_y = 1 kNm: 100 MN/m² from N, 1e-3 /
    // 16.67e-6 = 60 MN/m² from M_y (tension at the bottom).
    b.request.reserved0 = 2;
    ASSERT_EQ(Section_Corner_Stresses(100, 1, 0, &b.request, &b.name, &b.values, &s[0], &s[1],
                                      &s[2], &s[3], 0, nullptr, nullptr),
              1);
    EXPECT_NEAR(s[0], 160, 1e-3);
    EXPECT_NEAR(s[1], 160, 1e-3);
    EXPECT_NEAR(s[2], 40, 1e-3);
    EXPECT_NEAR(s[3], 40, 1e-3);
    // A section given by A = 0.01 m², W_o = W_u = 0.001 m³.
    Flat_Bar v;
    v.request.request_code = PROFILE_REQUEST_BY_VALUES;
    v.values.r[0] = 0.01f, v.values.r[2] = 0.001f, v.values.r[3] = 0.001f;
    ASSERT_EQ(Section_Corner_Stresses(100, 10, 0, &v.request, &v.name, &v.values, &s[0], &s[1],
                                      &s[2], &s[3], 0, nullptr, nullptr),
              1);
    EXPECT_NEAR(s[0], 20, 1e-4);
    EXPECT_NEAR(s[2], 0, 1e-4);
}

TEST(MemberTexts, TurnedCatalogueProfile) {
    // IPE 300 turned by 90 degrees: the plane case names the turn, the full
    // case the bending axis z.
    setenv("DATA", JD_DATA_DIR, 1);
    static Section_Request request{};
    static Profile_Values values{};
    static Profile_Name_Record name{};
    request.reserved0 = 2;
    request.catalogue_number = 1;
    name.mark = '-';
    std::snprintf(name.name, sizeof name.name, "%-35s", "IPE300");
    const Check_Hook_Fn saved = Set_Check_Hook([](int32_t, void** r, void** v, void** n) {
        *r = &request, *v = &values, *n = &name;
        return 1;
    });
    const int32_t opts[2] = {kCheck_EN1993, 0};
    struct Case {
        int full;
        const char* shown;
        const char* not_shown;
    } cases[] = {
        {0, "Profil IPE300 (90° gedreht)\n"_cp, "Biegung um die"},
        {1, "Profil IPE300, Biegung um die z-Achse\n", "gedreht"},
    };
    for (const Case& c : cases) {
        Print_File pf;
        FILE* before = Check_Set_Text_File(pf.f);
        Print_Section_Geometry(opts, 1, c.full);
        Check_Set_Text_File(before);
        const std::string t = pf.Text();
        EXPECT_TRUE(Contains(t, c.shown)) << t;
        EXPECT_FALSE(Contains(t, c.not_shown)) << t;
    }
    Set_Check_Hook(saved);
    Reset_Profile_Key();
    Profil_Clear_Cache();
    unsetenv("DATA");
}

TEST(MemberTexts, FireCaseShowsTheReducedStrengthWithoutATemperature) {
    // S235, t_max 10 mm, k_y,fi = 0.47: f_y,k,fi = 235 0.47 = 110.45 MN/m².
    // The records keep no steel temperature, so the line names none.
    struct Case {
        int32_t fire_allowed;  // opts[1] bit 0x10000
        const char* want;
    };
    const Case cases[] = {
        {0x10000,
         "Brandfall:  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = 235 * 0.4700 MN/m╬/2╬r = 110.45 "
         "MN/m╬/2╬r\n"},
        {0, ",  f╬\\y,k╬r = 235 MN/m╬/2╬r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fire_allowed);
        const int32_t opts[2] = {kCheck_EN1993, c.fire_allowed};
        Print_File pf;
        FILE* before = Check_Set_Text_File(pf.f);
        const Check_Hook_Fn saved = Set_Check_Hook(Hook);
        Bar.values.option[3] = 0x2000;
        Bar.values.k_y = 0.47f;
        Print_Section_Material(opts, 7, 0);
        Bar.values.option[3] = 0;
        Bar.values.k_y = 0;
        Set_Check_Hook(saved);
        Check_Set_Text_File(before);
        const std::string t = pf.Text();
        EXPECT_TRUE(Contains(t, *cp850::From_Utf8(c.want))) << t;
        EXPECT_FALSE(Contains(t, "°C"_cp)) << t;
    }
}

TEST(MemberTexts, PartialSectionHeadersAndStrainIteration) {
    // The block of the partial-internal-forces method, as its preparation
    // leaves it (cm, from the web centre at (0, 0)).
    struct Case {
        const char* what;
        int kind;
        float slot[14];
        std::vector<const char*> want;  // lines, behind the line prefix
    };
    const Case cases[] = {
        {"flat bar",
         15,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 1},
         {"Flachstahl-Querschnitt:  h = 10.00 cm,  b = 1.00 cm\n"}},
        {"tube",
         1,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16.83f, 0.5f},
         {"Rohr-Querschnitt:  d = 16.83 cm,  t = 0.50 cm\n"}},
        {"round bar",
         14,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2},
         {"Rundstahl-Querschnitt:  d = 4.00 cm\n"}},
        {"ring",
         14,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0.5f},
         {"Kreisring-Querschnitt:  d╬\\a╬r = 4.00 cm,  d╬\\i╬r = 3.00 cm\n"}},
        {"I section",
         3,
         {0, 0, 0, -14, 0, 0, 0, 14, 30, 2, 28, 1, 20, 1.5f},
         {"3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel ║ = 0.00 "
          "°:\n",
          " b╬\\o╬r = 30.00 cm,  t╬\\o╬r = 2.00 cm,  y╬\\o╬r = 0.00 cm,  z╬\\o╬r = -14.00 cm\n",
          " h╬\\s╬r = 28.00 cm,  t╬\\s╬r = 1.00 cm\n",
          " b╬\\u╬r = 20.00 cm,  t╬\\u╬r = 1.50 cm,  y╬\\u╬r = 0.00 cm,  z╬\\u╬r = 14.00 cm\n"}},
        {"web only",
         2,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 1, 20, 1.5f},
         {"2-Blech Querschnitt", " h╬\\s╬r = 28.00 cm", " b╬\\u╬r = 20.00 cm"}},
    };
    const int32_t opts[2] = {kCheck_EN1993, 0};
    const Check_Hook_Fn saved = Set_Check_Hook(Hook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Print_File pf;
        FILE* before = Check_Set_Text_File(pf.f);
        Bar.values.option[0] = 3;  // partial-internal-forces method
        Bar.values.part_block.code = SECTION_PART_PREPARED | c.kind;
        std::copy(c.slot, c.slot + 14, Bar.values.part_block.slot);
        Print_Section_Material(opts, 7, 0);
        Check_Set_Text_File(before);
        for (const char* line : c.want)
            EXPECT_TRUE(Contains(pf.Text(), *cp850::From_Utf8(line))) << line << "\n" << pf.Text();
        if (c.kind == 2) {
            EXPECT_FALSE(Contains(pf.Text(), "o╬r = "_cp)) << "no top flange";
        }
    }
    Bar.values.option[0] = 0;
    Bar.values.part_block = {};

    // The strain iteration names its shear iteration and tolerance.
    Print_File pf;
    FILE* before = Check_Set_Text_File(pf.f);
    Bar.values.part_block.code = SECTION_PART_PREPARED;
    Bar.values.part_block.slot[2] = 0.001f;
    Print_Plastic_Proof(opts, 7, 1.0, kSel_Plastic_Limit | kSel_No_Alpha_Limit);
    Bar.values.part_block.code = SECTION_PART_PREPARED | 0x2;
    Print_Plastic_Proof(opts, 7, 1.0, kSel_Plastic_Limit | kSel_No_Alpha_Limit);
    Print_Plastic_Proof(opts, 7, 1.0, kSel_Interaction);
    Bar.values.part_block = {};
    Check_Set_Text_File(before);
    Set_Check_Hook(saved);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t,
                         "Plastischer Querschnittsnachweis: Dehnungsiteration, Iteration der "
                         "Schubausnutzung (tol = 0.001):\n"))
        << t;
    EXPECT_TRUE(Contains(
        t,
        "Plastischer Querschnittsnachweis: Dehnungsiteration, ohne Iteration der Schubausnutzung:\n"))
        << t;
    // EN 1993-1-1 names no element of DIN 18800.
    EXPECT_TRUE(Contains(t, " Keine Begrenzung der Grenzbiegemomente.\n")) << t;
    EXPECT_TRUE(Contains(t, "Plastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion ")) << t;
}

TEST(MemberTexts, PlateLimitForcesOfThePartialInternalForcesMethod) {
    // S235, gamma_M = 1: f_yd = 235 N/mm².
    // Tube d = 20 cm, t = 1 cm (r_a 10, r_i 9; r_a² - r_i² = 19 cm², r_a³ -
    // r_i³ = 271 cm³): V_pl = 2 19 235 / sqrt 3 x 0.1 = 515.6 kN, M_pl,xp =
    // 2 pi/3 271 235 / sqrt 3 x 0.001 = 77.01 kNm, N_pl = pi 19 235 x 0.1 =
    // 1402.7 kN, M_pl = 4/3 271 235 x 0.001 = 84.91 kNm.
    // Flat bar 12 x 2 cm: N_pl = 235 24 x 0.1 = 564.0 kN, V_pl = 325.6 kN,
    // M_pl,xp = 2² (24 - 2) 235 / (4 sqrt 3) x 0.001 = 2.98 kNm, M_y,pl =
    // 12² 2 235/4 x 0.001 = 16.92 kNm, M_z,pl = 2² 12 235/4 x 0.001 = 2.82 kNm.
    struct Case {
        int kind;
        float h_s, t_s;
        const char* want;
    };
    const Case cases[] = {
        {1, 20, 1,
         " V╬\\pl╬r = 515.6 kN,  M╬\\pl,xp╬r = 77.01 kNm,  N╬\\pl╬r = 1402.7 kN,  M╬\\pl╬r = "
         "84.91 kNm\n"},
        {15, 12, 2,
         " V╬\\pl╬r = 325.6 kN,  M╬\\pl,xp╬r = 2.98 kNm,  N╬\\pl╬r = 564.0 kN,  M╬\\y,pl╬r = "
         "16.92 kNm,  M╬\\z,pl╬r = 2.82 kNm\n"},
    };
    const int32_t opts[2] = {kCheck_EN1993, 0};
    const Check_Hook_Fn saved = Set_Check_Hook(Hook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Print_File pf;
        FILE* before = Check_Set_Text_File(pf.f);
        Bar.values.part_block.code = SECTION_PART_PREPARED | c.kind;
        Bar.values.part_block.slot[10] = c.h_s;
        Bar.values.part_block.slot[11] = c.t_s;
        Print_Plastic_Proof(opts, 7, 1.0, kSel_TSV_I | kSel_No_Alpha_Limit);
        Check_Set_Text_File(before);
        EXPECT_TRUE(Contains(pf.Text(), *cp850::From_Utf8(c.want))) << pf.Text();
    }
    Bar.values.part_block = {};
    Set_Check_Hook(saved);
}

// The general thin-walled method lists the lines of its model in the proof
// header: the line-by-line client gives two lines (3a, 4) with their centre,
// warping ordinate, thickness, width and angle (0.5 rad = 28.65°).
TEST(MemberTexts, GeneralMethodListsTheLinesOfTheSection) {
    struct Client {
        int model = 0;
        DWQB_Client table{
            [](const double*, void* u) {
                return reinterpret_cast<Composite_Section_Model*>(&static_cast<Client*>(u)->model);
            },
            [](const intptr_t w[6], void*) -> int {
                auto** collect = reinterpret_cast<TSV_Ex_Line_List**>(w[5]);
                if (collect) {
                    *collect = TSV_Ex_Lines_Alloc(nullptr, 2);
                    (*collect)->count = 2;
                    TSV_Ex_Line* rows = (*collect)->rows;
                    rows[0] = TSV_Ex_Line{};
                    rows[0].id = 3, rows[0].sub_index = 0;
                    rows[0].y_s = 1.5, rows[0].z_s = -2.0, rows[0].w_s = 12.25;
                    rows[0].t = 1.2, rows[0].b = 20.0, rows[0].angle = 0.5;
                    rows[1] = TSV_Ex_Line{};
                    rows[1].id = 4, rows[1].sub_index = -1;
                }
                reinterpret_cast<TSV_Ex_Result*>(w[4])->flags |= kTSV_Ex_Complete;
                return 1;
            },
            [](Composite_Section_Model*, void*) {}, this};
    } client;
    struct Scope {
        DWQB_Client* previous;
        ~Scope() {
            DWQB_Clear_Model();
            DWQB_Set_Client(previous);
            DWQB_Global_Section.flags &= ~DWQB_FLAG_OUTLINE;
        }
    } scope{DWQB_Set_Client(&client.table)};
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;  // a section outline to model
    const int32_t opts[2] = {kCheck_EN1993, 0};
    const Check_Hook_Fn saved = Set_Check_Hook(Hook);
    Print_File pf;
    FILE* before = Check_Set_Text_File(pf.f);
    Print_Plastic_Proof(opts, 7, 1.0, kSel_TSV_Ex | kSel_No_Alpha_Limit);
    Check_Set_Text_File(before);
    Set_Check_Hook(saved);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "erweitertes Teilschnittgrößenverfahren:\n"_cp)) << t;
    EXPECT_TRUE(Contains(t, " Linien des Querschnitts:\n")) << t;
    EXPECT_TRUE(Contains(t,
                         "  3a:  y╬\\s╬r = 1.50 cm,  z╬\\s╬r = -2.00 cm,  w╬\\s╬r = 12.25 "
                         "cm╬/2╬r,  t = 1.20 cm,  b = 20.00 cm,  ║ = 28.65 °\n"_cp))
        << t;
    EXPECT_TRUE(Contains(t, "  4:   y╬\\s╬r = 0.00 cm"_cp)) << t;
    EXPECT_LT(t.find("Linien des Querschnitts"), t.find("Keine Begrenzung")) << t;
}

// Plate by plate for a three-plate section (S235, gamma_M = 1; b x t in cm):
// top flange 30 x 2: V_pl = 60 235/sqrt3 x 0.1 = 814.1 kN, M_pl,xp = 2²
// (60 - 2)/4 235/sqrt3 x 0.001 = 7.87 kNm, N_pl = 1410.0 kN, M_pl = 30² 2/4
// 235 x 0.001 = 105.75 kNm, I_T,o = 30 2³ = 240 of 240 + 28 + 67.5 (0.72);
// web 28 x 1 and bottom flange 20 x 1.5 likewise.  Without the top flange
// (two plates) the shares are those of web and bottom flange alone.
TEST(MemberTexts, PlateLimitForcesOfFlangedSections) {
    struct Case {
        int kind;
        std::vector<const char*> want;
        bool top;
    };
    const Case cases[] = {
        {3,
         {" plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n",
          "  V╬\\pl,o╬r = 814.1,  M╬\\pl,xp,o╬r = 7.87,  N╬\\pl,o╬r = 1410.0,  M╬\\pl,o╬r = "
          "105.75,  I╬\\T,o╬r/I╬\\T╬r = 0.72\n",
          "  V╬\\pl,s╬r = 379.9,  M╬\\pl,xp,s╬r = 1.87,  N╬\\pl,s╬r = 658.0,  M╬\\pl,s╬r = "
          "46.06,  I╬\\T,s╬r/I╬\\T╬r = 0.08\n",
          "  V╬\\pl,u╬r = 407.0,  M╬\\pl,xp,u╬r = 2.94,  N╬\\pl,u╬r = 705.0,  M╬\\pl,u╬r = "
          "35.25,  I╬\\T,u╬r/I╬\\T╬r = 0.20\n"},
         true},
        {2,
         {"N╬\\pl,s╬r = 658.0,  M╬\\pl,s╬r = 46.06,  I╬\\T,s╬r/I╬\\T╬r = 0.29\n",
          "N╬\\pl,u╬r = 705.0,  M╬\\pl,u╬r = 35.25,  I╬\\T,u╬r/I╬\\T╬r = 0.71\n"},
         false},
    };
    const int32_t opts[2] = {kCheck_EN1993, 0};
    const Check_Hook_Fn saved = Set_Check_Hook(Hook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const float slot[14] = {
            0, 0, 0, -14, 0, 0, 0, 14, c.top ? 30.0f : 0.0f, c.top ? 2.0f : 0.0f, 28, 1, 20, 1.5f};
        Print_File pf;
        FILE* before = Check_Set_Text_File(pf.f);
        Bar.values.part_block.code = SECTION_PART_PREPARED | c.kind;
        std::copy(slot, slot + 14, Bar.values.part_block.slot);
        Print_Plastic_Proof(opts, 7, 1.0, kSel_TSV_I | kSel_No_Alpha_Limit);
        Check_Set_Text_File(before);
        const std::string t = pf.Text();
        for (const char* line : c.want)
            EXPECT_TRUE(Contains(t, *cp850::From_Utf8(line))) << line << "\n" << t;
        EXPECT_EQ(Contains(t, "pl,o╬r"_cp), c.top) << t;
    }
    Bar.values.part_block = {};
    Set_Check_Hook(saved);
}

}  // namespace
