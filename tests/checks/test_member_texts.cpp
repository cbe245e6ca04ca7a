// Texts of the member check through the check hook, and corner stresses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "checks/member_texts.h"
#include "jd_test_paths.h"
#include "platform/cp850.h"
#include "printlist/print_file.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/request/nchwdata.h"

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

}  // namespace
