// Text section of a steel profile in the joint file, and the catalogue
// defaults.
#include <cstring>
#include <string>

#include "jd_test_paths.h"
#include "parts/profile_bridge.h"
#include "parts/profile_file.h"
#include "parts/profile_link.h"
#include "parts/profile_model.h"
#include "parts/steel_profile_values.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "platform/fresh_process.h"
#include "profile_fixture.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

using profile_test::Services_Scope;

Steel_Profile Parametrised_Bar(double h, double t) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = 1;
    p.d1 = h, p.d2 = t;
    p.rolled = 1;
    Material_Init_Default(&p.material);
    return p;
}

std::string Material_Text() {
    Material m;
    Material_Init_Default(&m);
    return Written_By([&](FILE* f) { EXPECT_EQ(Material_Write(f, &m), 0); });
}

// A section of the given version: a flat bar (source, type as given) with
// r2 7, stored manager flag, overhangs 3 and 4, both full-penetration flags
// and the hot-finished flag set where the version carries them.
std::string Section_Text(int version, int source = 0, int type = 1, int stored_flag = 0) {
    std::string s = " " + std::to_string(version) + "\n";
    s += " " + std::to_string(source) + " " + std::to_string(type) +
         " 100.000000 10.000000 0.000000 0.000000 0.000000 0.000000 1 5.000000 0.000000 "
         "0.000000\n";
    if (version >= 1) s += " Blech~100~x~10\n";
    s += Material_Text();
    if (version >= 3) s += " 7.000000";
    if (version >= 4) s += " " + std::to_string(stored_flag);
    if (version >= 5) s += "\n 3.000000 4.000000";
    if (version >= 6) s += " 1 1";
    if (version >= 10) s += "\n 1";
    return s + "\n";
}

TEST(ProfileFile, RoundTripOfVersion10) {
    Services_Scope services;
    Steel_Profile p;
    Init_Profile(&p);
    p.source = kProfile_Parametrised;
    p.type = 16;
    p.d1 = 300, p.d2 = 10, p.d3 = 300, p.d4 = 15, p.d5 = 200, p.d6 = 20, p.d7 = 5, p.d8 = 6;
    p.a_o = 4, p.a_u = 5, p.r2 = 1.5;
    p.full_penetration_upper = 1;
    p.hot_finished = 1;
    std::memcpy(p.name, "Kasten 1", 8);
    Material_Init_Default(&p.material);
    Steel_Profile back;
    Init_Profile(&back);
    const std::string text =
        Round_Trip<Steel_Profile>(p, back, Write_Profile, Read_Profile, Profiles_Equal);
    EXPECT_EQ(text.substr(0, 4), Version_Line(kProfile_File_Version));
    EXPECT_TRUE(Contains(text, " Kasten~1~~~"));
    EXPECT_EQ(back.hot_finished, 1);
    EXPECT_EQ(back.d8, 6);
}

TEST(ProfileFile, EveryVersionReads) {
    Services_Scope services;
    for (int version = 0; version <= kProfile_File_Version; ++version) {
        Read_Stream in(Section_Text(version) + " 42\n");
        Steel_Profile p;
        ASSERT_EQ(Read_Profile(in.f, &p), 0) << version;
        EXPECT_EQ(p.type, 1) << version;
        EXPECT_EQ(p.d1, 100);
        EXPECT_EQ(p.r, 5);
        EXPECT_EQ(std::string(p.name, 39), std::string(version >= 1 ? "Blech 100 x 10" : "") +
                                               std::string(version >= 1 ? 25 : 39, ' '));
        EXPECT_EQ(p.r2, version >= 3 ? 7 : 0) << version;
        EXPECT_EQ(p.d7, version >= 5 ? 3 : 0) << version;
        EXPECT_EQ(p.full_penetration_lower, version >= 6 ? 1 : 0) << version;
        EXPECT_EQ(p.hot_finished, version >= 10 ? 1 : 0) << version;
        int next = 0;  // the section ends where its version ends
        EXPECT_EQ(std::fscanf(in.f, "%d", &next), 1);
        EXPECT_EQ(next, 42) << version;
    }
    // Before version 2 the shape list had no round bar: stored type 3 is the I.
    for (int stored : {0, 1, 3}) {
        Read_Stream in(Section_Text(1, 0, stored));
        Steel_Profile p;
        ASSERT_EQ(Read_Profile(in.f, &p), 0);
        EXPECT_EQ(p.type, stored >= 2 ? stored + 1 : stored);
    }
    Read_Stream newer(Section_Text(11));
    Steel_Profile p;
    EXPECT_EQ(Read_Profile(newer.f, &p), 1);
    Read_Stream truncated(Section_Text(10).substr(0, 40));
    EXPECT_EQ(Read_Profile(truncated.f, &p), 1);
}

TEST(ProfileFile, NameBoundedByItsField) {
    Services_Scope services;
    std::string text = Section_Text(10);
    const std::string name = " Blech~100~x~10\n";
    text.replace(text.find(name), name.size(), " " + std::string(60, 'X') + "\n");
    Read_Stream in(text);
    Steel_Profile p;
    Init_Profile(&p);
    const Steel_Profile before = p;
    Message_Capture messages;
    // The name takes 39 bytes; the rest of the word is no material section,
    // and the failed read leaves the record as it was.
    EXPECT_EQ(Read_Profile(in.f, &p), 1);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
    EXPECT_NE(messages.Text().find("Lesefehler: Materialdaten: Versionsnummer fehlt"),
              std::string::npos)
        << messages.Text();
}

TEST(ProfileFile, CatalogueProfileOfTheNewManagerReadWithoutIt) {
    // The note is shown once a run: seen in a run of its own.
    Run_In_Fresh_Process([] {
        Services_Scope services;
        ASSERT_EQ(Profile_Manager_Link_Init(nullptr), 0);  // no new profile manager here
        Message_Capture messages;
        for (int i = 0; i < 2; ++i) {
            Read_Stream in(Section_Text(4, 1, 5, 1));
            Steel_Profile p;
            ASSERT_EQ(Read_Profile(in.f, &p), 0);
            EXPECT_EQ(p.source, kProfile_Parametrised);
            EXPECT_EQ(p.d1, 100);
            EXPECT_EQ(p.manager_profile, 0);
        }
        const std::string shown = messages.Text();
        const std::string note = "Der neue Profilmanager ist nicht verfügbar.";
        ASSERT_NE(shown.find(note), std::string::npos);
        EXPECT_EQ(shown.find(note, shown.find(note) + 1), std::string::npos);  // once a run
    });
}

TEST(ProfileFile, CatalogueDefaults) {
    Services_Scope services;
    Steel_Profile p;
    Set_Default_Angle_L150x100x10(&p);
    EXPECT_STREQ(p.name, "L150X100X10");
    EXPECT_EQ(p.type, 3);
    EXPECT_NEAR(p.d1, 150, 1e-4);
    EXPECT_NEAR(p.d3, 100, 1e-4);
    EXPECT_GT(p.A, 0);

    Set_Default_Flat_Bar_100x10(&p);
    EXPECT_EQ(p.source, kProfile_Parametrised);
    EXPECT_EQ(p.A, 1000);

    // Old files: a catalogue profile rebuilt from its name, material kept.
    Steel_Profile old;
    Init_Profile(&old);
    old.type = 5;
    Material_Init_Default(&old.material);
    old.material.grade = 3;
    EXPECT_EQ(Set_Profile_From_Library(&old, "HE280A"), 0);
    EXPECT_EQ(old.material.grade, 3);
    EXPECT_NEAR(old.d1, 270, 1e-4);
    EXPECT_EQ(Set_Profile_From_Library(&old, "HE999Z"), 1);

    Plate plate;
    Plate_Init(&plate);
    plate.t = 12, plate.b = 150;
    Profile_From_Plate(&plate, &p);
    EXPECT_EQ(p.type, 1);
    EXPECT_DOUBLE_EQ(p.A, 1800);
    EXPECT_DOUBLE_EQ(Profile_Net_Area(&p, 0, 2, 22, 12), 1800 - 2 * 22 * 12);
}

}  // namespace

namespace {

TEST(ProfileFile, DefaultsFromTheShippedCatalogue) {
    Services_Scope services(true);
    setenv("DATA", JD_DATA_DIR, 1);
    Steel_Profile p;
    Set_Default_Profile_HE280A(&p);
    EXPECT_STREQ(p.name, "HE280A");
    EXPECT_NEAR(p.d1, 270, 1e-4);
    EXPECT_NEAR(p.d2, 8, 1e-4);
    EXPECT_NEAR(p.d3, 280, 1e-4);
    EXPECT_NEAR(p.d4, 13, 1e-4);
    EXPECT_NEAR(p.r, 24, 1e-4);
    EXPECT_NEAR(p.A, 9730, 10);  // tables: 97.3 cm²
    EXPECT_NEAR(p.z_s, 135, 1e-4);

    // Old files name profiles the way the old catalogue spelt them.
    Steel_Profile old;
    Init_Profile(&old);
    EXPECT_EQ(Set_Profile_From_Library(&old, "L150X100X10"), 0);
    EXPECT_EQ(old.type, 3);
    EXPECT_NEAR(old.d1, 150, 1e-4);
    EXPECT_NEAR(old.d3, 100, 1e-4);
    EXPECT_NEAR(old.d2, 10, 1e-4);
    unsetenv("DATA");
}

}  // namespace

namespace {

TEST(ProfileFile, HE280AWithTheThinWalledSolver) {
    Services_Scope services(true, true);
    setenv("DATA", JD_DATA_DIR, 1);
    // The solver's model is read below: solve it here, not from the values
    // an earlier test of this process left in the cache.
    Clear_Profile_Values_Cache();
    Steel_Profile p;
    Set_Default_Profile_HE280A(&p);
    ASSERT_GT(DWQB_Global_Section.values.A, 0);
    EXPECT_NEAR(p.y_s, -140, 1e-6);
    EXPECT_NEAR(p.z_s, 135, 1e-6);
    EXPECT_NEAR(p.I_y, 13700e4, 0.01 * 13700e4);  // tables: 13700 cm⁴
    EXPECT_NEAR(p.I_z, 4760e4, 0.01 * 4760e4);    // tables: 4760 cm⁴
    // The model's torsion constant raised by 1.3 for fillets of r = 24 > 13
    // (tables: 63.5 cm⁴).
    EXPECT_NEAR(p.I_T, DWQB_Global_Section.values.I_t * 1e4 * 1.3, 1e-6 * p.I_T);
    EXPECT_NEAR(p.I_T, 63.5e4, 0.1 * 63.5e4);
    EXPECT_NEAR(p.y_M, 0, 1e-6);
    EXPECT_NEAR(p.alpha, 0, 1e-6);
    unsetenv("DATA");
}

}  // namespace

namespace {

TEST(ProfileFile, PlasticModuliOfTheSolver) {
    // A rectangle 100 x 10: W_pl,y = 10 100² / 4, W_pl,z = 100 10² / 4.
    Services_Scope services(false, true);
    Steel_Profile bar = Parametrised_Bar(100, 10);
    Plastic_Moduli_Flag = 1;
    const int result = Compute_Section_Values_Thin_Walled(&bar, nullptr, nullptr, 0, 0, nullptr);
    Plastic_Moduli_Flag = 0;
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(bar.A, 1000, 1e-6);
    EXPECT_NEAR(bar.W_pl_y, 25000, 0.001 * 25000);
    EXPECT_NEAR(bar.W_pl_z, 2500, 0.001 * 2500);
}

}  // namespace

namespace {

TEST(ProfileFile, DescriptionForTheSectionLibrary) {
    Services_Scope services(true, true);
    setenv("DATA", JD_DATA_DIR, 1);
    Steel_Profile I = Parametrised_Bar(300, 10);
    I.type = 4;
    I.d3 = I.d5 = 200, I.d4 = I.d6 = 15;
    I.rolled = 0;
    ASSERT_NE(Profile_To_Thin_Walled_Section(&I, 0), nullptr);
    EXPECT_NEAR(DWQB_Global_Section.values.A, 87.0, 0.01);  // cm²

    // N = 100 kN on 87 cm²: sigma = 11.49 N/mm² everywhere.
    const double forces[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    double s1 = 0, s2 = -1, s3 = 0, s4 = 0;
    EXPECT_EQ(Profile_Section_Stresses(&I, forces, &s1, &s2, &s3, &s4), 0);
    EXPECT_NEAR(s1, 1000.0 / 87, 0.01);
    EXPECT_NEAR(s2, 0, 1e-9);
    EXPECT_NEAR(s3, 1000.0 / 87, 0.01);

    Steel_Profile he;
    Set_Default_Profile_HE280A(&he);
    ASSERT_NE(Profile_To_Thin_Walled_Section(&he, 0), nullptr);
    EXPECT_NEAR(DWQB_Global_Section.values.A, 97.3, 0.05);  // the catalogue's area

    Steel_Profile none = I;
    none.type = 0;
    EXPECT_EQ(Profile_To_Thin_Walled_Section(&none, 0), nullptr);
    EXPECT_EQ(Profile_Section_Stresses(&none, forces, &s1, &s2, &s3, &s4), 1);
    EXPECT_EQ(s1, 0.0);
    unsetenv("DATA");
}

}  // namespace
