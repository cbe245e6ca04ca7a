#include <gtest/gtest.h>

#include <string>

#include "jointchecks/joint_checks.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/side_checks.h"
#include "method/component_driver.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The fixture's beam (A 9730 mm², f_y 235, gamma_M0 1.0): N_pl,Rd =
// 2286.55 kN, 5 % = 114.33 kN; welded to the column, the centre of
// compression lies z_bu = 135 - 6.5 = 128.5 mm below the centroid.
struct Side {
    Joint j;
    Side() {
        j->connection.right.connection_kind = kConnection_Welded;
        j->welds_with_shear = 1;
        Joint_Result_Side& r = rs();
        r.beam = j->connection.right.beam;
        r.M_j_Rd = 150e6;
        r.N_j_t_Rd = 400e3;
        r.N_j_c_Rd = 1200e3;
        r.any_component_listed = r.tension_zone_listed = 1;
    }
    Joint_Result_Side& rs() { return j.Side(0); }
    // Face forces of the side, EC3 signs (N > 0 compression).
    void Forces(double N, double M, double V = 0.0) {
        rs().d.N = N, rs().d.M = M, rs().d.V = V;
        j.Set(0, N, M, V);
    }
    int Check(FILE* file = nullptr, int level = 2) {
        return Joint_Resistance_Checks(&j.r, 0, j->current, nullptr, file, level);
    }
};

std::string Verdict(const char* head, double u) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s = %.3f  %s  1  %s\n", head, u,
                  Relation_Sign_Le(float(u), 1.0f), u <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
    return buf;
}

}  // namespace

// Bending with normal force after EN 1993-1-8 6.2.7.1, by hand:
//  - N = 100 kN < 5 % N_pl,Rd: neglected (6.2.7.1(2)), M_Ed = M_d = 100 kNm
//    whatever the sign of N (not 100 - 100 * 0.1285 = 87.15 kNm about the
//    centre of compression, which a compression force would lower),
//    U = 100/150 = 0.667;
//  - N = 120 kN > 114.33 kN: M_Ed = M_d, U = 120/1200 + 100/150 = 0.767;
//  - tension side without a listed moment component: N/N_j,t,Rd = 200/400;
//  - M_d = 100.05 kNm on M_j,Rd = 100 kNm: 1.0005 is stored as exactly 1;
//    100.12 kNm stays 1.0012 and is "nicht ok".
TEST(Joint_Resistance_Checks, Bending_And_Normal_Force) {
    const struct Case {
        const char* what;
        int load_case;
        int listed;
        double N, M, M_j_Rd;
        double U_m;
        const char* line;  // verdict line head, the whole line is compared
        bool sum;
    } cases[] = {
        {"N below 5 %", 0, 1, 100e3, 100e6, 150e6, 100.0 / 150.0, "M╬\\Ed╬r/M╬\\j,Rd╬r"_cp, false},
        {"tension below 5 %", 0, 1, -100e3, 100e6, 150e6, 100.0 / 150.0, "M╬\\Ed╬r/M╬\\j,Rd╬r"_cp,
         false},
        {"N above 5 %", 0, 1, 120e3, 100e6, 150e6, 0.1 + 100.0 / 150.0, nullptr, true},
        {"tension without moment component", 2, 0, -200e3, 50e6, 150e6, 0.5,
         "N╬\\Ed╬r/N╬\\j,t,Rd╬r"_cp, false},
        {"1.0005 is 1", 0, 1, 0.0, 100.05e6, 100e6, 1.0, "M╬\\Ed╬r/M╬\\j,Rd╬r"_cp, false},
        {"1.0012 stays", 0, 1, 0.0, 100.12e6, 100e6, 1.0012, "M╬\\Ed╬r/M╬\\j,Rd╬r"_cp, false},
    };
    for (const Case& k : cases) {
        Side s;
        s.rs().load_case = k.load_case;
        s.rs().any_component_listed = k.listed;
        s.rs().M_j_Rd = k.M_j_Rd;
        s.Forces(k.N, k.M);
        Print_Capture out;
        EXPECT_EQ(s.Check(out.file()), 0) << k.what;
        EXPECT_NEAR(s.rs().U_m, k.U_m, 1e-9) << k.what;
        EXPECT_NEAR(s.rs().U, k.U_m, 1e-9) << k.what;
        EXPECT_NEAR(s.j->current->max_utilisation, k.U_m, 1e-9) << k.what;
        const std::string text = out.Text();
        if (k.sum) {
            char buf[200];
            Checked_Snprintf(
                buf, sizeof buf,
                "N╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.100 + 0.667 = 0.767  <  1  %s\n"_cp,
                Markup_Ok());
            EXPECT_TRUE(Has(text, buf)) << k.what << "\n" << text;
        } else {
            EXPECT_TRUE(Has(text, Verdict(k.line, k.U_m))) << k.what << "\n" << text;
        }
        if (k.load_case == 0 && k.N != 0.0) {
            EXPECT_TRUE(Has(text, "M╬\\Ed╬r = M╬\\d╬r = 100.00 kNm\n"_cp)) << k.what << text;
        }
    }
}

// A moment without M_j,Rd cannot be checked: U_m = -1.0, failure bit 0,
// both maxima negative, and the shear checks are not made.
TEST(Joint_Resistance_Checks, Missing_Resistance_Is_An_Error) {
    Side s;
    s.rs().M_j_Rd = 0.0;
    s.rs().V_j_Rd = 100e3;
    s.Forces(0.0, 50e6, 20e3);
    Print_Capture out;
    EXPECT_EQ(s.Check(out.file()), kCheck_Fail_Joint_Resistance);
    EXPECT_EQ(s.rs().U_m, -1.0);
    EXPECT_EQ(s.rs().U_v, 0.0);
    EXPECT_EQ(s.rs().U, -1.0);
    EXPECT_EQ(s.j->current->max_utilisation, -1.0);
    EXPECT_TRUE(Has(out.Text(), "Tragfähigkeit nicht vorhanden"_cp));
}

// The bolt shear line stands at every detail level, also without a shear
// force (U_v = 0/100 = 0.000), its heading at detail 2 and more.
TEST(Joint_Resistance_Checks, Bolt_Shear_Line_Without_Shear_Force) {
    for (int level : {0, 1, 2}) {
        Side s;
        s.rs().V_j_Rd = 100e3;
        s.Forces(0.0, 50e6);
        Print_Capture out;
        EXPECT_EQ(s.Check(out.file(), level), 0) << level;
        EXPECT_EQ(s.rs().U_v, 0.0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, Verdict("V╬\\Ed╬r/V╬\\j,Rd╬r"_cp, 0.0))) << level << "\n" << text;
        EXPECT_EQ(Has(text, "Abscher-/Lochleibungstragfähigkeit bei 100%-iger"_cp), level >= 2)
            << level;
    }
}

// Bolt shear of an end plate reduced for the tension in the bolts
// (EN 1993-1-8 Table 3.4): rows of F_v,Rd = 100 kN, F_tr,Rd = 140 and 70 kN,
// sum F_t,Rd = 280 kN.  With U_m = 0.90: t = 0.9 * 140/(1.4 * 280) = 0.3214,
// 0.9 * 70/392 = 0.1607, V_j,Rd = 67.86 + 83.93 = 151.79 kN and
// U_v = 100/151.79 = 0.6588.  U_m = 0.95 keeps U_v = 100/200.  A row with
// F_tr,Rd = 500 kN has t = 1.148 > 1 and no shear left.  More shear rows than
// rows are refused.
TEST(Joint_Resistance_Checks, Bolt_Shear_Reduced_For_Tension) {
    const struct Case {
        double M, F_tr_1;
        int shear_rows;
        double V_j_Rd, U_v;
    } cases[] = {
        {90e6, 140e3, 2, 100e3 * (1 - 126.0 / 392) + 100e3 * (1 - 63.0 / 392),
         100e3 / (100e3 * (1 - 126.0 / 392) + 100e3 * (1 - 63.0 / 392))},
        {95e6, 140e3, 2, 200e3, 0.5},
        {90e6, 500e3, 2, 100e3 * (1 - 63.0 / 392), 100e3 / (100e3 * (1 - 63.0 / 392))},
        {90e6, 140e3, 3, 200e3, -1.0},
    };
    for (const Case& k : cases) {
        Side s;
        Joint_Side& side = s.j->connection.right;
        side.connection_kind = kConnection_End_Plate;
        side.row_count = 2;
        Joint_Result_Side& r = s.rs();
        r.M_j_Rd = 100e6;
        r.V_j_Rd = 200e3;
        r.shear_rows = k.shear_rows;
        r.F_v_Rd_row[0] = r.F_v_Rd_row[1] = 100e3;
        r.F_tr_Rd[0] = k.F_tr_1;
        r.F_tr_Rd[1] = 70e3;
        r.F_t_row_Rd = 280e3;
        s.Forces(0.0, k.M, 100e3);
        Print_Capture out;
        s.Check(out.file(), 2);
        EXPECT_NEAR(r.V_j_Rd, k.V_j_Rd, 1e-6) << k.M << " " << k.F_tr_1;
        EXPECT_NEAR(r.U_v, k.U_v, 1e-9) << k.M << " " << k.F_tr_1;
        if (k.M < 91e6 && k.shear_rows == 2) {
            EXPECT_TRUE(Has(out.Text(), "bei nur 90.0%-iger Ausnutzung der Biegetragfähigkeit"_cp));
        }
    }
}

// Shear of end plate and column flange from the web shear V_b,w = 50 kN.
TEST(Joint_Resistance_Checks, Shear_Checks_Of_Plate_And_Flange) {
    Side s;
    s.rs().V_bw = 50e3;
    s.rs().V_ep_Rd = 200e3;
    s.rs().V_cf_Rd = 100e3;
    s.Forces(0.0, 30e6);
    Print_Capture out;
    s.Check(out.file(), 1);
    EXPECT_NEAR(s.rs().U_ep, 0.25, 1e-12);
    EXPECT_NEAR(s.rs().U_cf, 0.5, 1e-12);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, Verdict("V╬\\b,w,Ed╬r/V╬\\ep,Rd╬r"_cp, 0.25))) << text;
    EXPECT_TRUE(Has(text, Verdict("V╬\\b,w,Ed╬r/V╬\\cf,Rd╬r"_cp, 0.5))) << text;
}

// With the M-N-V interaction the stored U_MNV is the check; U_v stays.
// When the interaction failed, the side was assembled without it (M_j,Rd
// given): the bending check is made, not a U_MNV of 0.
TEST(Joint_Resistance_Checks, MNV_Utilisation_Is_Shown) {
    for (int level : {0, 2}) {
        Side s;
        s.j->connection.right.connection_kind = kConnection_End_Plate;
        s.j->connection.mnv_interaction = 1;
        s.rs().M_j_Rd = s.rs().N_j_t_Rd = s.rs().N_j_c_Rd = 0.0;
        s.rs().U_m = 0.8;
        s.rs().U_v = 0.3;
        s.rs().V_j_Rd = 10e3;  // would give 2.0 without the interaction
        s.Forces(-20e3, 80e6, 20e3);
        Print_Capture out;
        s.Check(out.file(), level);
        EXPECT_EQ(s.rs().U_m, 0.8);
        EXPECT_EQ(s.rs().U_v, 0.3);
        EXPECT_TRUE(Has(out.Text(), Verdict("U╬\\MNV╬r"_cp, 0.8))) << out.Text();
    }
    Side s;
    s.j->connection.right.connection_kind = kConnection_End_Plate;
    s.j->connection.mnv_interaction = 1;
    s.Forces(0.0, 75e6);
    Print_Capture out;
    s.Check(out.file(), 1);
    EXPECT_NEAR(s.rs().U_m, 0.5, 1e-12);
    EXPECT_FALSE(Has(out.Text(), "MNV")) << out.Text();
}

// ---- Joint_Checks ------------------------------------------------------------

namespace {

struct Checked : Side {
    Checked() {
        j->component_method = 1;
        j->print_options.result_level = 1;
    }
    int Run(FILE* file, int side = 0) {
        return Joint_Checks(&j.r, side, j->current, j->connection.joint_type, nullptr, file,
                            j->print_options.result_level, 0);
    }
};

}  // namespace

// The verdict: max U with "ok" up to exactly 1.000 and no failure line; a
// check above 1 is listed.
TEST(Joint_Checks, Verdict_Lists_Exceeded_Checks) {
    const struct {
        double M;
        bool failure_line;
    } cases[] = {{150e6, false}, {180e6, true}};
    for (const auto& k : cases) {
        Checked s;
        s.Forces(0.0, k.M);
        Print_Capture out;
        EXPECT_EQ(s.Run(out.file()), 0);
        const double U = k.M / 150e6;
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Nachweisergebnis")) << text;
        EXPECT_TRUE(Has(text, Verdict("Maximale Ausnutzung: max U", U))) << text;
        EXPECT_EQ(Has(text, "Versagen beim Nachweis für Biegung: U = 1.200\n"_cp), k.failure_line)
            << text;
    }
}

// Every utilisation the verdict reads reaches max U, also one that an
// earlier step left in the side's block and no check of this run entered:
// the c/t ratio of a face section (a section of a higher class than the
// elastic check admits; its failure line names it for the beam and the
// haunch as for the column) and the flange weld of component 4.  M_d = 90
// kNm on M_j,Rd = 150 kNm: U_m = 0.600.
TEST(Joint_Checks, Every_Utilisation_Of_The_Verdict_Reaches_Max_U) {
    const struct {
        const char* what;
        void (*set)(Joint_Result_Side&);
        double U;
        const char* line;
    } cases[] = {
        {"beam c/t",
         [](Joint_Result_Side& r) { r.face_beam.U_stress = 0.5, r.face_beam.U_ct = 1.2; }, 1.2,
         "Versagen beim Nachweis des Trägerquerschnitts: U = 0.500,  U╬\\c/t╬r = 1.200"_cp},
        {"haunch c/t",
         [](Joint_Result_Side& r) { r.face_haunch.U_stress = 0.4, r.face_haunch.U_ct = 1.1; }, 1.1,
         "Versagen beim Nachweis des Trägerquerschnitts am Anschnitt Voute-Träger: U = 0.400,  "
         "U╬\\c/t╬r = 1.100"_cp},
        {"column c/t",
         [](Joint_Result_Side& r) { r.face_column.U_stress = 0.3, r.face_column.U_ct = 1.05; },
         1.05, "Versagen beim Nachweis des Stützenquerschnitts: U = 0.300,  U╬\\c/t╬r = 1.050"_cp},
        {"weld of component 4", [](Joint_Result_Side& r) { r.U_sb = 1.013; }, 1.013,
         "Versagen beim Nachweis der Schweißnähte: U = 1.013"_cp},
    };
    for (const auto& k : cases) {
        Checked s;
        k.set(s.rs());
        s.Forces(0.0, 90e6);
        Print_Capture out;
        EXPECT_EQ(s.Run(out.file()), 0) << k.what;
        EXPECT_NEAR(s.rs().U_m, 0.6, 1e-12) << k.what;
        EXPECT_DOUBLE_EQ(s.rs().U, k.U) << k.what;
        EXPECT_DOUBLE_EQ(s.j->current->max_utilisation, k.U) << k.what;
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, Verdict("Maximale Ausnutzung: max U", k.U))) << k.what << text;
        EXPECT_TRUE(Has(text, k.line)) << k.what << text;
    }
}

// Errors win: a utilisation of -1.0 (no M_j,Rd) and one of 1.2 (the
// separation layer) give max U = -1.0 and the error lines, not the failure
// lines; -0.05 (from the separation layer) is an error as well, never
// "max U = -0.050 < 1 ok".
TEST(Joint_Checks, Errors_Win_The_Verdict) {
    {
        Checked s;
        s.rs().M_j_Rd = 0.0;
        s.rs().U_layer = 1.2;
        s.Forces(0.0, 50e6);
        Print_Capture out;
        EXPECT_EQ(s.Run(out.file()), 1);
        EXPECT_EQ(s.rs().U, -1.0);
        EXPECT_EQ(s.j->current->max_utilisation, -1.0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Fehler bei der Berechnung")) << text;
        EXPECT_TRUE(Has(text, "Fehler bei Berechnung der Biegetragfähigkeit"_cp)) << text;
        EXPECT_FALSE(Has(text, "Versagen")) << text;
        EXPECT_FALSE(Has(text, "Maximale Ausnutzung")) << text;
    }
    for (int level : {0, 1}) {
        Checked s;
        s.j->print_options.result_level = level;
        s.rs().U_layer = -0.05;
        s.Forces(0.0, 30e6);
        Print_Capture out;
        s.Run(out.file());
        EXPECT_EQ(s.rs().U, -0.05);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Fehler bei der Berechnung")) << text;
        EXPECT_FALSE(Has(text, "Maximale Ausnutzung")) << text;
    }
}

// An unloaded combination is skipped with and without a print list: the
// results never depend on the file.
TEST(Joint_Checks, Unloaded_Combination_Is_Skipped_Silently_Too) {
    for (bool with_file : {true, false}) {
        Checked s;
        s.rs().d.M = 100e6;  // stale value in the result block; the loads are empty
        Print_Capture out;
        EXPECT_EQ(s.Run(with_file ? out.file() : nullptr), 0);
        EXPECT_EQ(s.rs().U_m, 0.0) << with_file;
        EXPECT_EQ(s.rs().U, 0.0) << with_file;
        if (with_file) {
            const std::string text = out.Text();
            EXPECT_TRUE(
                Has(text, "keine Belastung vorhanden  ê  Nachweise werden nicht geführt"_cp));
            EXPECT_FALSE(Has(text, "Nachweisergebnis"));
        }
    }
}

// The separation layer and the intermediate plate belong to the right side:
// the left side never reports them.
TEST(Joint_Checks, Left_Side_Has_No_Layer_Or_Intermediate_Plate) {
    Checked s;
    s.j->connection.joint_type = kJoint_Beam_Splice;
    s.j->connection.joint_side = kSide_Both;
    s.j->connection.right.has_thermal_layer = 1;
    s.j->connection.intermediate_plate.t = 10.0;
    Joint_Result_Side& left = s.j.Side(1);
    left.beam = s.j->connection.left.beam;
    left.M_j_Rd = 150e6;
    left.d.M = 60e6;
    s.j.Set(1, 0.0, 60e6, 0.0);
    Print_Capture out;
    EXPECT_EQ(s.Run(out.file(), 1), 0);
    EXPECT_NEAR(left.U, 0.4, 1e-12);
    const std::string text = out.Text();
    EXPECT_FALSE(Has(text, "Trennschicht")) << text;
    EXPECT_FALSE(Has(text, "Zwischenblech")) << text;
}
