#include <gtest/gtest.h>

#include <string>

#include "jointchecks/face_section_check.h"
#include "jointchecks/joint_fixture.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Flat bar 200 x 20, S235: A = 4000 mm², I = 20 * 200³/12 = 13.33e6 mm⁴,
// W = 133 333 mm³; 20 kNm give 150 N/mm², U = 150/235 = 0.6383.
Steel_Profile Flat_Bar() {
    Steel_Profile p{};
    p.type = kType_Flat_Bar;
    p.d1 = 200.0, p.d2 = 20.0;
    p.A = 4000.0;
    p.I_y = 20.0 * 200.0 * 200.0 * 200.0 / 12.0;
    p.material.f_y = 235.0;
    p.material.f_u = 360.0;
    return p;
}

constexpr double kU_20kNm = 150.0 / 235.0;

struct Faces {
    Joint j;
    Faces() {
        j->checks_done = 1;
        j->face_section_with_column = 1;
        j->connection.column.profile = Flat_Bar();
        rs().beam.face_profile = Flat_Bar();
        rs().beam.profile = Flat_Bar();
    }
    Joint_Result_Side& rs() { return j.Side(0); }
    int Check(FILE* file = nullptr) {
        return Face_Cross_Section_Check(&j.r, 0, j->current, file, 1);
    }
};

}  // namespace

// Column below 20 kNm, above 10 kNm (the larger stays), beam 30 kNm at the
// end-plate face: U_sigma,c = 0.638, U_sigma,b = 0.957 = max U.
TEST(Face_Cross_Section_Check, Sections_Store_Their_Utilisations) {
    Faces f;
    f.rs().c.M = -20e6;  // EC3 signs: passed as -M in the statics convention
    f.rs().c2.M = 10e6;
    f.rs().M_d_plate = 30e6;
    Print_Capture out;
    EXPECT_EQ(f.Check(out.file()), 0);
    EXPECT_NEAR(f.rs().face_column.U_stress, kU_20kNm, 1e-6);
    EXPECT_NEAR(f.rs().face_beam.U_stress, 1.5 * kU_20kNm, 1e-6);
    EXPECT_NEAR(f.rs().U, 1.5 * kU_20kNm, 1e-6);
    EXPECT_NEAR(f.j->current->max_utilisation, 1.5 * kU_20kNm, 1e-6);
    const std::string text = out.Text();
    for (const char* label : {"Querschnittstragfähigkeit im Anschnitt"_cp, "Stütze unten"_cp,
                              "Stütze oben"_cp, "Träger"_cp})
        EXPECT_TRUE(Has(text, label)) << label << "\n" << text;
}

// Without "einschl. Stütze" only the beam is checked, and without a haunch
// its label is not written; no forces at all: only the heading, result 0.
TEST(Face_Cross_Section_Check, Column_Option_And_Unloaded_Sections) {
    {
        Faces f;
        f.j->face_section_with_column = 0;
        f.rs().c.M = -20e6;
        f.rs().M_d_plate = 20e6;
        Print_Capture out;
        EXPECT_EQ(f.Check(out.file()), 0);
        EXPECT_EQ(f.rs().face_column.U_stress, 0.0);
        EXPECT_NEAR(f.rs().face_beam.U_stress, kU_20kNm, 1e-6);
        const std::string text = out.Text();
        EXPECT_FALSE(Has(text, "Stütze"_cp)) << text;
        EXPECT_FALSE(Has(text, "Träger"_cp)) << text;
    }
    {
        Faces f;
        Print_Capture out;
        EXPECT_EQ(f.Check(out.file()), 0);
        EXPECT_EQ(f.rs().U, 0.0);
        EXPECT_FALSE(Has(out.Text(), "Stütze"_cp));
    }
}

// A column below that cannot be verified skips the column above; the beam
// is still checked and stored, and both maxima become -1.0.
TEST(Face_Cross_Section_Check, Failed_Column_Below_Fails_The_Side) {
    Faces f;
    f.j->connection.column.profile.type = kType_Default;
    f.rs().c.M = -20e6;
    f.rs().c2.M = 20e6;
    f.rs().M_d_plate = 20e6;
    Print_Capture out;
    EXPECT_EQ(f.Check(out.file()), 1);
    EXPECT_NEAR(f.rs().face_beam.U_stress, kU_20kNm, 1e-6);
    EXPECT_EQ(f.rs().U, -1.0);
    EXPECT_EQ(f.j->current->max_utilisation, -1.0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Der Nachweis kann nicht geführt werden"_cp)) << text;
    EXPECT_FALSE(Has(text, "Stütze oben"_cp)) << text;
}
