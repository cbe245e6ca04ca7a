// N_j,t,Rd is the joint's tension resistance with no moment applied (EN
// 1993-1-8 6.2.7.1(3)): one value of the side, the smaller of the models of
// the two signs of the moment.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/nad.h"
#include "annex/registry.h"
#include "jd_test_paths.h"
#include "joint/exchange_file.h"
#include "joint/loads.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "jointchecks/tension_other_sign.h"
#include "method/component_driver.h"
#include "method/component_fixture.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using component_fixture::Side_Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string Other_Sign_Line(const char* kN) {
    return "N╬\\j,t,Rd╬r = "_cp + std::string(kN) +
           " kN maßgebend (Moment mit umgekehrtem Vorzeichen; Zugtragfähigkeit ohne Moment, "
           "EC 3-1-8, 6.2.7.1(3))"_cp;
}

// The 153-end-plate example (README: N_j,t,Rd 1262.9 kN of the hogging
// model, 1197.5 kN of the sagging one, so 1197.5 kN), computed whole on run
// state of its own with the catalogue and annex of the build; the annex is
// forgotten again, so later tests take the recommended values as before.
struct Example_153 {
    joint_fixture::Joint j;
    Joint_Record calc{}, stage2{};
    Face_Force_Block faces{};
    Joint_Run_Context run{calc, stage2, faces};
    Example_153() {
        setenv("DATA", JD_DATA_DIR, 1);
        setenv("WRX_APPLICATION_NUMBER", "153", 1);
        const std::string input =
            std::string(JD_SOURCE_DIR) + "/examples/153-end-plate/P001_01.INP";
        EXPECT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
    }
    ~Example_153() {
        Joint_Release(&calc);
        Joint_Release(&stage2);
        Oli_Heading_Level = 0;
        unsetenv("DATA");
        unsetenv("WRX_APPLICATION_NUMBER");
        NAD_Forget_State();
        NAD_Registry_Forget_State();
    }
    // Combination i as N_d, M_d, V_d at the face [N, N mm].
    void Set(int i, double N, double M, double V) {
        Load_Section_Set(&Loads_Array_In_Force(&j->loads)[i], kLoad_Section_Beam, {N, M, V});
    }
    std::string Compute(bool printed) {
        Print_Capture out;
        Compute_Joint_On(run, &j.r, printed ? out.file() : nullptr);
        return printed ? out.Text() : std::string();
    }
    // The live block of the combination computed last.
    const Joint_Result_Side& Last() const { return calc.current->side[0]; }
};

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
        EXPECT_EQ(Has(text, Other_Sign_Line("670.3").c_str()), t.note) << text;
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

// Only a combination that reads N_j,t,Rd computes the other sign's model:
// where its print list shows it, or where a tension is checked against it.
// Each case computes the example without a print list and with both
// combinations printed in full; the results kept are the same byte for byte.
//   As given (combination 2: N_d = 25 kN compression): nothing reads the
//     value without a print list, it is not computed; the list shows
//     1197.5 kN (README).
//   Combination 2 with N_d = 300 kN tension, above 5 % of N_pl,Rd = 0.05 x
//     8446 x 355 / 1.0 = 149.9 kN, checked with M_d (EN 1993-1-8
//     6.2.7.1(3); the further settings keep the M-N-V interaction off):
//     computed without a print list too, U_m = 300 / N_j,t,Rd + 120 / M_j,Rd
//     with the other sign's value as the list shows it.
TEST(Tension_Other_Sign, Computed_Where_The_Combination_Reads_It) {
    for (const bool tension : {false, true}) {
        SCOPED_TRACE(tension ? "tension" : "as given");
        Example_153 quiet, printed;
        for (Example_153* x : {&quiet, &printed}) {
            x->j->print_options.result_level = 2;
            if (!tension) continue;
            x->j->further_settings = 1;
            x->Set(1, -300e3, 120e6, 95e3);
        }
        quiet.Compute(false);
        const std::string text = printed.Compute(true);
        const double other = printed.Last().N_j_t_Rd_other;
        ASSERT_GT(other, 1e3);
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.1f", other * 0.001);
        EXPECT_TRUE(Has(text, Other_Sign_Line(shown).c_str())) << text;
        if (!tension) {
            EXPECT_STREQ(shown, "1197.5");
        }
        EXPECT_EQ(quiet.Last().N_j_t_Rd_other, tension ? other : 0.0);
        ASSERT_EQ(quiet.j->result_count, 2);
        ASSERT_EQ(printed.j->result_count, 2);
        EXPECT_EQ(std::memcmp(quiet.j->results, printed.j->results, 2 * sizeof(Combination_Result)),
                  0);
        const Combination_Result_Side& kept = quiet.j->results[1].side[0];
        ASSERT_GT(kept.M_j_Rd, 1e6);
        if (tension) {
            EXPECT_NEAR(kept.U_m, 300e3 / other + 120e6 / kept.M_j_Rd, 1e-12);
        }
    }
}
