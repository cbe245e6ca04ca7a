// N_j,t,Rd is the joint's tension resistance with no moment applied (EN
// 1993-1-8 6.2.7.1(3)): one value of the side, the smaller of the models of
// the two signs of the moment.
#include <gtest/gtest.h>

#include <string>

#include "joint/loads.h"
#include "jointchecks/tension_other_sign.h"
#include "method/component_driver.h"
#include "method/component_fixture.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using component_fixture::Side_Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// The end plate of the fixture: rows 40 mm below the plate's top edge 80 mm
// above the 270 mm beam, pitches 90 and 170 mm (y = -40, 50, 220 mm below
// the beam's top), 20 mm below it.  Only the bolts are chosen (component
// 10, M20 10.9): each row takes lim F_t,Rd = 0.95 x 2 x 0.9 x 1000 x 245 /
// 1.25 = 0.95 x 352.8 = 335.16 kN.
//   M > 0: compression at the lower flange (y = 263.5), three rows with a
//     lever arm (303.5, 213.5, 43.5 mm): N_j,t,Rd = 3 x 335.16 = 1005.48 kN.
//   M < 0: compression at the upper flange (y = 6.5); the row 40 mm above
//     the beam lies beyond it and has no lever arm, two rows remain:
//     N_j,t,Rd = 2 x 335.16 = 670.32 kN.
// The side takes the smaller, 670.32 kN, under either sign.
TEST(Tension_Other_Sign, The_Smaller_Of_Both_Models_Holds_For_The_Side) {
    constexpr double kRow = 0.95 * 2.0 * 0.9 * 1000.0 * 245.0 / 1.25;
    const struct {
        double M;
        int mirrored;
        double own, other;
        bool note;
    } cases[] = {
        {100e6, 0, 3.0 * kRow, 2.0 * kRow, true},
        {-100e6, 1, 2.0 * kRow, 3.0 * kRow, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.M);
        Side_Joint j;
        j->component_method = 1;
        j->rotational_stiffness = 0;
        j->component_scope = 1;
        j->selected_components = Component_Bit(10);
        ASSERT_EQ(j.Prepare(t.M), 0);
        Joint_Result_Side& rs = j.Side(0);
        ASSERT_EQ(rs.mirrored, t.mirrored);
        ASSERT_TRUE(Tension_Resistance_Other_Sign_Applies(j.r, rs));
        Other_Sign_Probe kept;
        const double other = Tension_Resistance_Other_Sign(j.r, 0, 0, 1, rs.mirrored, kept);
        EXPECT_NEAR(other, t.other, 1.0);
        // The kept loads serve the next call as a fresh copy would: the
        // combination turned is given back, the record's loads untouched.
        EXPECT_EQ(Tension_Resistance_Other_Sign(j.r, 0, 0, 1, rs.mirrored, kept), other);
        EXPECT_EQ(Load_Section_Forces(*Loads_Array_In_Force(&j->loads), kLoad_Section_Beam).M, t.M);
        rs.N_j_t_Rd_other = other;
        Print_Capture out;
        ASSERT_EQ(Joint_Components_Driver(&j.r, 0, j->current, out.file(), 1, 0, 0, 0), 0);
        const std::string text = out.Text();
        EXPECT_NEAR(rs.N_j_t_Rd, 2.0 * kRow, 1.0);
        const std::string own =
            "= ▓F╬\\tr,Rd╬/*╬r = "_cp + std::string(t.M > 0 ? "1005.5" : "670.3");
        EXPECT_TRUE(Has(text, own.c_str())) << text;
        EXPECT_EQ(Has(text,
                      "N╬\\j,t,Rd╬r = 670.3 kN maßgebend (Moment mit umgekehrtem "
                      "Vorzeichen; Zugtragfähigkeit ohne Moment, EC 3-1-8, 6.2.7.1(3))"_cp),
                  t.note)
            << text;
    }
}

// A moment of neither sign has no other model to compare; nor has a side
// without the component method.
TEST(Tension_Other_Sign, Needs_A_Moment_And_The_Component_Method) {
    Side_Joint j;
    j->component_method = 1;
    ASSERT_EQ(j.Prepare(0.0, -100e3), 0);
    EXPECT_FALSE(Tension_Resistance_Other_Sign_Applies(j.r, j.Side(0)));
    ASSERT_EQ(j.Prepare(50e6), 0);
    EXPECT_TRUE(Tension_Resistance_Other_Sign_Applies(j.r, j.Side(0)));
    j->component_method = 0;
    EXPECT_FALSE(Tension_Resistance_Other_Sign_Applies(j.r, j.Side(0)));
}
