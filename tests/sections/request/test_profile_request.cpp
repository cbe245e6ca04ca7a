// Profile section values: catalogue, parametric, solid and by-value
// sections, the kept request and its reset.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "jd_test_paths.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_manager.h"
#include "sections/request/plate_limits.h"
#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

class ProfileValues : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("DATA", JD_DATA_DIR, 1);
        Profil_Clear_Cache();
        Reset_Profile_Key();
        Catalogue_Value_Mask = 0x1e01e;
    }
    void TearDown() override {
        Reset_Profile_Key();
        Catalogue_Value_Mask = 30;
        Reset_Profile_Manager_State();
        Profil_Clear_Cache();
        DWQB_Outline_Option = 0;
        unsetenv("DATA");
        unsetenv("EXEC");
    }

    Section_Request request{};
    Profile_Name_Record name{' ', {' ', ' ', ' '}, {}};
    Section_Dimension_Record dims{};

    void Catalogue(const char* profile, char mark = ' ') {
        request = {};
        request.catalogue_number = 1;
        name.mark = mark;
        std::snprintf(name.name, sizeof name.name, "%-35s", profile);
    }
    void Parametric(int32_t code, std::initializer_list<float> r) {
        request = {};
        request.request_code = code;
        std::memset(name.name, 0, sizeof name.name);
        dims = {};
        std::copy(r.begin(), r.end(), dims.r);
    }
    int Calc(int orientation_case, const double* position = nullptr) {
        return Profile_Section_Values_Calc(position, &request, &name, &dims, orientation_case,
                                           nullptr, nullptr);
    }
    static double V(int k) { return DWQB_Value(DWQB_Global_Section.values, k); }
};

// IPE 300 (steel makers' table): A 53.8 cm², I_y 8360 cm⁴, W_el,y 557 cm³,
// I_z 604 cm⁴, I_T 19.9 cm⁴, I_w 0.126 dm⁶; h 300, b 150, t_w 7.1,
// t_f 10.7, r 15 mm.
TEST_F(ProfileValues, CatalogueProfileTakesTheCatalogueValues) {
    Catalogue("IPE300");
    ASSERT_LE(Calc(2), 0);
    EXPECT_EQ(Current_Section_Global.orientation_case, 2);
    EXPECT_NEAR(V(1), 53.8, 1e-4);
    EXPECT_NEAR(V(15), 8360, 1e-2);
    EXPECT_NEAR(V(16), 604, 1e-2);
    EXPECT_NEAR(V(17), 557, 1e-2);
    EXPECT_NEAR(V(18), -557, 1e-2);
    EXPECT_NEAR(V(9), 19.9, 1e-4);
    EXPECT_NEAR(V(30), 126000, 1);
    EXPECT_NEAR(V(2), 0, 1e-6);  // the model is centred on its outline
    EXPECT_NEAR(V(3), 0, 1e-6);
    // Flange c/t = (b/2 - t_w/2 - r)/t_f, web (h - 2 t_f - 2 r)/t_w.
    const Current_Section& cs = Current_Section_Global;
    EXPECT_EQ(cs.part_count, 5);
    EXPECT_EQ(cs.point_count, 165);
    EXPECT_NEAR(cs.parts[0].c_t, (7.5 - 0.355 - 1.5) / 1.07, 1e-5);
    EXPECT_NEAR(cs.parts[2].c_t, (30 - 2.14 - 3) / 0.71, 1e-5);
    EXPECT_STREQ(DWQB_Global_Section.name, "IPE300");

    // Turned by the mark: the model lies with its web along y and the
    // catalogue moduli change axes.
    Catalogue("IPE300", '-');
    ASSERT_LE(Calc(2), 0);
    EXPECT_NEAR(V(15), 604, 1e-2);
    EXPECT_NEAR(V(16), 8360, 1e-2);
    EXPECT_NEAR(V(19), 557, 1e-2);
    EXPECT_NEAR(V(46) - V(45), 30, 1e-3);  // extent in y is the height
}

// IPE 300 in S355 under uniform compression: flange c/t 5.28 against 9 eps,
// web c/t 35.0 against 33 eps (EN 1993-1-1 Table 5.2).
TEST_F(ProfileValues, PlatePartsOfTheCurrentSection) {
    Catalogue("IPE300");
    ASSERT_LE(Calc(2), 0);
    Calc_Section_Stress_Extremes(-1000, 0, 0, 0, 0, 0, 0, 0);
    const double e = std::sqrt(235.0 / 355.0);
    const double flange = (7.5 - 0.355 - 1.5) / 1.07, web = (30 - 2.14 - 3) / 0.71;
    Parts_Plate_Request q{PLATE_RULE_EN1993, 0, 355, 210000, 0, 0, nullptr};
    Parts_Plate_Result r;
    ASSERT_EQ(Parts_Plate_Buckling_Check(&q, &r), 1);
    EXPECT_NEAR(r.value[0], flange / (9 * e), 1e-5);
    EXPECT_NEAR(r.value[3], web / (33 * e), 1e-5);
    EXPECT_NEAR(r.value[5], web / (42 * e), 1e-5);
    EXPECT_NEAR(r.value[6], web / (33 * e), 1e-5);
    EXPECT_NEAR(r.value[12], e, 1e-12);
    // Tension: no part is limited.
    Calc_Section_Stress_Extremes(1000, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Parts_Plate_Buckling_Check(&q, &r), 1);
    for (double v : r.value) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Parts_Plate_Buckling_Check(nullptr, &r), 0);
}

TEST_F(ProfileValues, ARepeatedRequestIsAnsweredFromTheKeptKey) {
    Catalogue("IPE300");
    ASSERT_LE(Calc(2), 0);
    DWQB_Value(DWQB_Global_Section.values, 1) = -1;  // marks the kept model
    EXPECT_EQ(Calc(3), 0);
    EXPECT_EQ(V(1), -1);
    EXPECT_EQ(Current_Section_Global.orientation_case, 3);

    // A request that succeeded with orientation case 0 is a success the next
    // time too.
    Reset_Profile_Key();
    ASSERT_LE(Calc(0), 0);
    EXPECT_NEAR(V(1), 53.8, 1e-4);
    EXPECT_EQ(Calc(0), 0);
    EXPECT_EQ(Calc(2), 0);
    EXPECT_EQ(Current_Section_Global.orientation_case, 2);

    // After a reset the same request recomputes.
    DWQB_Value(DWQB_Global_Section.values, 1) = -1;
    Reset_Profile_Key();
    ASSERT_LE(Calc(2), 0);
    EXPECT_NEAR(V(1), 53.8, 1e-4);

    // Any other use of the global model needs no reset: the request sees
    // that the model has changed since and recomputes.
    DWQB_Init_Model();
    ASSERT_EQ(V(1), 0);
    ASSERT_LE(Calc(2), 0);
    EXPECT_NEAR(V(1), 53.8, 1e-4);

    // The same profile at a position: moved, the catalogue not read again
    // (DATA is gone), the centroid placed at R(alpha) (0 + d).
    unsetenv("DATA");
    Profil_Clear_Cache();
    const double position[3] = {5, 0, std::numbers::pi / 2};
    ASSERT_LE(Calc(2, position), 0);
    EXPECT_NEAR(V(1), 53.8, 1e-4);
    EXPECT_NEAR(V(2), 0, 1e-6);
    EXPECT_NEAR(V(3), 5, 1e-6);
}

TEST_F(ProfileValues, AFailedRequestIsNotRepeated) {
    // A parametric code without a shape name gives an empty model.
    Parametric(50, {1, 2, 3, 4});
    const int first = Calc(2);
    EXPECT_GT(first, 0);
    EXPECT_EQ(Current_Section_Global.orientation_case, 0);
    EXPECT_EQ(Calc(2), 1);
    // An unknown catalogue name: zero values, the calculation fails; the
    // print list says so.
    Catalogue("XYZ999");
    FILE* print = std::tmpfile();
    ASSERT_NE(print, nullptr);
    EXPECT_GT(Profile_Section_Values_Calc(nullptr, &request, &name, &dims, 2, nullptr, print), 0);
    std::rewind(print);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, print), nullptr);
    EXPECT_STREQ(line, " Profil nicht bekannt.\n");
    std::fclose(print);
    EXPECT_EQ(Profile_Section_Values(nullptr, &name, &dims, 2, nullptr, nullptr), 1);
}

TEST_F(ProfileValues, ParametricIWithShapeFormulas) {
    // h 40, b 20, t_w 1, t_f 2: A = 116 and I_T = 114.903 from the formulas
    // (the thin-walled lines alone overlap at the junctions: A = 118).
    Parametric(1, {40, 20, 1, 2});
    ASSERT_LE(Calc(2), 0);
    EXPECT_NEAR(V(1), 116, 1e-9);
    EXPECT_NEAR(V(9), 114.903, 5e-4);
    EXPECT_NEAR(V(15), (20 * 64000.0 - 19 * 46656.0) / 12, 1e-6);
    EXPECT_NEAR(Current_Section_Global.parts[0].c_t, (10 - 0.5 - 1) / 2, 1e-9);

    Catalogue_Value_Mask = 30;
    Reset_Profile_Key();
    ASSERT_LE(Calc(2), 0);
    EXPECT_NEAR(V(1), 118, 1e-9);
}

TEST_F(ProfileValues, SolidsAndSectionsByValuesGetCornerPoints) {
    // Flat bar 10 x 2 (code 11: sizes r1 x r0): a section by values, case 1 -> 5.
    Parametric(11, {2, 10});
    ASSERT_EQ(Calc(1), 0);
    const Current_Section& cs = Current_Section_Global;
    EXPECT_EQ(cs.orientation_case, 5);
    EXPECT_EQ(cs.point_count, 4);
    EXPECT_NEAR(V(1), 20, 1e-5);
    EXPECT_NEAR(V(15), 10 * 8 / 12.0, 1e-4);  // b h³/12 with h = 2
    EXPECT_NEAR(cs.points.y[0], 5, 1e-6);
    EXPECT_NEAR(cs.points.z[0], 1, 1e-6);
    EXPECT_NEAR(cs.points.c_N[0], 1 / 20.0, 1e-7);
    EXPECT_NEAR(cs.points.c_Vz[2], 1.5 / 20.0, 1e-7);
    EXPECT_NEAR(cs.points.t[1], 2, 1e-6);
    EXPECT_NEAR(V(49), 2, 1e-6);

    // A section by its values only (A 0.01 m², I 1e-4 m⁴, W 1e-3 and 2e-3
    // m³), case 3: two points on the axis with 1/A, 1/W+ and 1/W-.
    Parametric(-1, {0.01f, 1e-4f, 1e-3f, 2e-3f});
    ASSERT_EQ(Calc(3), 0);
    EXPECT_EQ(cs.point_count, 2);
    EXPECT_NEAR(V(1), 100, 1e-3);
    EXPECT_NEAR(cs.points.c_N[1], 0.01, 1e-7);
    EXPECT_NEAR(cs.points.c_My[0], 1 / 2000.0, 1e-9);
    EXPECT_NEAR(cs.points.c_My[1], -1 / 1000.0, 1e-9);
}

// With the new profile manager the model comes from the profile library's
// outline (rolled fillets and all); the plate parts are derived from it.
TEST_F(ProfileValues, CatalogueProfileFromTheOutlineOfTheProfileLibrary) {
    namespace fs = std::filesystem;
    const fs::path exec = fs::temp_directory_path() / ("jd_s6_exec_" + std::to_string(getpid()));
    fs::create_directories(exec);
    std::ofstream(exec / "Stahlkat.exe") << "#!/bin/sh\n";
    chmod((exec / "Stahlkat.exe").c_str(), 0755);
    setenv("EXEC", exec.c_str(), 1);
    Use_New_Profile_Manager();
    ASSERT_EQ(New_Profile_Manager_Available(), 1);
    EXPECT_EQ(&DWQB_Composite_Switch, &DWQB_Outline_Option);
    EXPECT_EQ(DWQB_Composite_Switch, 1);  // every calculation on the outline

    Catalogue("IPE300");
    const int result = Calc(2);
    fs::remove_all(exec);
    ASSERT_LE(result, 0);
    EXPECT_EQ(Current_Section_Global.orientation_case, 2);
    EXPECT_NEAR(V(1), 53.8, 1e-4);
    EXPECT_NEAR(V(15), 8360, 1e-2);
    double fillets = 0;  // root radii come with the outline, not with the shape table
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        for (int k = 2; k < 6; ++k) fillets += l->plate[k];
    EXPECT_GT(fillets, 0.0);
    // The derived flange and web parts measure c as EN 1993-1-1 Table 5.2.
    const Current_Section& cs = Current_Section_Global;
    int outstands = 0, internal = 0;
    for (int i = 0; i < cs.part_count; ++i) {
        const Current_Section_Part_Data& part = cs.parts[i];
        if (part.support_kind == 0 || part.support_kind == 1) {
            ++outstands;
            EXPECT_NEAR(part.c_t, (7.5 - 0.355 - 1.5) / 1.07, 0.05) << i;
        } else if (part.support_kind == 2) {
            ++internal;
            EXPECT_NEAR(part.c_t, (30 - 2.14 - 3) / 0.71, 0.05) << i;
        }
    }
    EXPECT_EQ(outstands, 4);
    EXPECT_EQ(internal, 1);
}

// A section of the cross-section program: an angle of two plates read from
// its block in SILOX.EIN, name kept, parts derived after the calculation.
TEST_F(ProfileValues, SectionOfTheCrossSectionProgram) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(
        "\n#Q000001\n 1 0 /\n 'Winkel' /\n 3 /\n 1 0 0 /\n 2 0 10 /\n 3 8 10 /\n"
        " 2 /\n 1 1 2 1 /\n 2 2 3 1 /\n",
        f);
    request = {};
    request.request_code = PROFILE_REQUEST_IMPORTED;
    std::snprintf(name.name, sizeof name.name, "    #Q000001");
    ASSERT_LE(Profile_Section_Values_Calc(nullptr, &request, &name, &dims, 2, f, nullptr), 0);
    EXPECT_STREQ(DWQB_Global_Section.name, "Winkel");
    EXPECT_NEAR(V(1), 18, 1e-9);
    EXPECT_EQ(Current_Section_Global.orientation_case, 2);
    EXPECT_EQ(Current_Section_Global.part_count, 2);
    for (int i = 0; i < 2; ++i) {
        const int kind = Current_Section_Global.parts[i].support_kind;
        EXPECT_TRUE(kind == 0 || kind == 1) << i << ": " << kind;
    }
    // A block that is not in the file fails, and so does its repetition.
    std::snprintf(name.name, sizeof name.name, "#Q000002");
    EXPECT_EQ(Profile_Section_Values_Calc(nullptr, &request, &name, &dims, 2, f, nullptr), 1);
    EXPECT_EQ(Current_Section_Global.orientation_case, 0);
    EXPECT_EQ(Profile_Section_Values_Calc(nullptr, &request, &name, &dims, 2, f, nullptr), 1);
    std::fclose(f);
}

TEST_F(ProfileValues, ParametricValuesAndNames) {
    float v[36] = {};
    char name_out[36] = {};
    const float r[8] = {30, 8, 1, 1.5f, 5, 6, 7, 8};
    EXPECT_EQ(Parametric_Profile_Values(6, v, r, name_out), 4);
    EXPECT_STREQ(name_out, "Z-Querschnitt  ");
    EXPECT_EQ(v[1], 15.0f);  // overall width 2 b - t_w
    EXPECT_EQ(Parametric_Profile_Values(9, v, r, name_out), 8);
    EXPECT_STREQ(name_out, "Q23");
    EXPECT_EQ(v[7], 8.0f);
    EXPECT_EQ(Parametric_Profile_Values(13, v, r, name_out), 6);
    std::strcpy(name_out, "kept");
    EXPECT_EQ(Parametric_Profile_Values(42, v, r, name_out), 4);
    EXPECT_STREQ(name_out, "kept");
}

}  // namespace
