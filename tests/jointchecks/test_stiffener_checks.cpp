#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jointchecks/joint_fixture.h"
#include "jointchecks/stiffener_checks.h"
#include "method/rib_weld_hook.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

Plate Steel_Plate(double t, double b, double l) {
    Plate p;
    Plate_Init(&p);
    Material_Init_Default(&p.material);
    p.t = t, p.b = b, p.l = l;
    return p;
}

// A welded beam (face section h 400, flanges 15, z_s 200: z_b = 385,
// z_bo = z_bu = 192.5) on a stiffened column with flanges 20 mm thick
// (ds = 10 mm); M_d = 50 kNm, N_d = 10 kN, V_d = 80 kN at the face.
struct Stiffened : Joint {
    explicit Stiffened(double t_st = 12.0) {
        Joint_Connection& c = r.connection;
        c.right.connection_kind = kConnection_Welded;
        Steel_Profile& col = c.column.profile;
        col.d4 = col.d6 = 20.0;
        Material_Init_Default(&col.material);
        c.column.stiffeners = 1;
        c.column.stiffener_plate = Steel_Plate(t_st, 0.0, 0.0);
        c.column.stiffener_weld_flange = c.column.stiffener_weld_web = 5.0;
        c.column.stiffener_cope = 20.0;
        r.weld_method = 1;
        r.safety_factors.gamma_M0 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        Joint_Result_Side& s = Right();
        Steel_Profile& f = s.beam.face_profile;
        f = joint_fixture::I_Section();
        f.d1 = 400.0, f.d4 = f.d6 = 15.0, f.z_s = 200.0;
        s.beam.profile = f;
        s.d.N = 10e3, s.d.M = 50e6, s.d.V = 80e3;
    }
    Joint_Result_Side& Right() { return r.current->side[0]; }
    std::string Run(int level, int* status = nullptr) {
        Print_Capture pc;
        const int result = Stiffeners_Check(&r, 0, r.current, 0, pc.file(), level);
        if (status) *status = result;
        return pc.Text();
    }
};

}  // namespace

// N_R,t = (-10 . 192.5 + 50000 + 80 . 10)/385 = 126.95 kN and N_R,c =
// (10 . 192.5 + 50000 + 80 . 10)/385 = 136.95 kN; both stiffeners are
// checked and their utilisation reaches the side and the combination.
TEST(Stiffeners_Check, Flange_Forces_And_Stiffeners) {
    Stiffened j;
    int status = -1;
    const std::string text = j.Run(2, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Has(text, "Nachweis der Stegsteifen"));
    EXPECT_TRUE(Has(text, ") / z = 126.95 kN"));
    EXPECT_TRUE(Has(text, ") / z = 136.95 kN"));
    EXPECT_TRUE(Has(text, ",  ús = t╬\\fc╬r/2 = 10.0 mm"_cp));
    EXPECT_TRUE(Has(text, "Drucksteife (unten)"));
    EXPECT_TRUE(Has(text, "Zugsteife (oben)"));
    EXPECT_TRUE(Has(text, "F╬\\c,Ed╬r = N╬\\R,c╬r = 136.95 kN"_cp));
    const Joint_Result_Side& s = j.Right();
    EXPECT_GT(s.U_ss, 0.0);
    EXPECT_GE(s.U, s.U_ss);
    EXPECT_GE(j->current->max_utilisation, s.U_ss);
    // Without a print list the same utilisation.
    const double U = s.U_ss;
    j.Right().U_ss = 0.0;
    EXPECT_EQ(Stiffeners_Check(&j.r, 0, j->current, 0, nullptr, 2), 0);
    EXPECT_DOUBLE_EQ(j.Right().U_ss, U);
}

// Without a lever arm (flanges as thick as the section is deep: z = 0) the
// tension stiffener takes the side's tension flange force N_b,t = 120 kN;
// N_R,c is 0, so no compression stiffener is listed.
TEST(Stiffeners_Check, Lever_Arm_Below_0_001_Takes_The_Flange_Force) {
    Stiffened j;
    Steel_Profile& f = j.Right().beam.face_profile;
    f.d1 = 15.0, f.z_s = 7.5;
    j.Right().beam.profile = f;
    j.Right().N_bt = 120e3;
    int status = -1;
    const std::string text = j.Run(2, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Has(text, "N╬\\R,t╬r = N╬\\t╬r = 120.00 kN\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "F╬\\t,Ed╬r = N╬\\R,t╬r = 120.00 kN"_cp)) << text;
    EXPECT_FALSE(Has(text, "Drucksteife (unten)")) << text;
    EXPECT_FALSE(Has(text, ") / z = ")) << text;
}

// Intermediate stiffener at d_st,z below the first stiffener level, d_st =
// 400 mm, z_t = z = 385 mm, N_R,t = 126.948 kN:
// - d_st,z 200: N_R,z = 126.948 (400 - 385)/200 = 9.52 kN, N_R,t = 117.43 kN;
// - with l_st,z 150 of l_st 300 half of it: 4.76 kN, N_R,t = 122.19 kN;
// - d_st,z 380 (|z_t - d_st,z| = 5 < t_st 12): the whole force, N_R,t = 0;
// - d_st,z 420 (z_t <= d_st,z: not between the flanges' forces): nothing.
TEST(Stiffeners_Check, Intermediate_Stiffener_Shares_The_Tension_Force) {
    struct Case {
        double position, length;
        const char* N_Rz_line;  // nullptr: no intermediate stiffener force
        bool tension_stiffener;
    };
    const Case cases[] = {
        {200.0, 0.0, " = 9.52 kN  ê  N╬\\R,t╬r = 117.43 kN\n"_cp, true},
        {200.0, 150.0, " ╬/.╬r l╬\\st,z╬r/l╬\\st╬r = 4.76 kN  ê  N╬\\R,t╬r = 122.19 kN\n"_cp, true},
        {380.0, 0.0, " = 126.95 kN  ê  N╬\\R,t╬r = 0.00 kN\n"_cp, false},
        {420.0, 0.0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Stiffened j;
        Column_Member& col = j->connection.column;
        col.stiffener_distance = 400.0;
        col.stiffener_plate.l = 300.0;
        Joint_Side& s = j->connection.right;
        s.has_intermediate_stiffeners = 1;
        s.intermediate_stiffeners_given = 1;
        s.intermediate_stiffener_position = c.position;
        s.intermediate_stiffener_length = c.length;
        const std::string text = j.Run(2);
        EXPECT_EQ(Has(text, "F╬\\z,Ed╬r"_cp), c.N_Rz_line != nullptr) << text;
        if (c.N_Rz_line) {
            EXPECT_TRUE(Has(text, "N╬\\R,z╬r = N╬\\R,t╬r ╬/.╬r (d╬\\st╬r-z)/d╬\\st,z╬r"_cp))
                << text;
            EXPECT_TRUE(Has(text, c.N_Rz_line)) << text;
        }
        EXPECT_EQ(Has(text, "Zugsteife (oben)"), c.tension_stiffener) << text;
        EXPECT_TRUE(Has(text, "Drucksteife (unten)")) << text;
    }
}

// A beam inclined by 10 degrees (no haunch): the flange forces lean by the
// angles of the table.  z_t = 385 - 10 tan 10° = 383.24 mm, N_R,t =
// 48875 / (383.24 cos 10°) = 129.50 kN; z_c = 386.76 mm, N_R,c = 52725 /
// (386.76 cos 10°) = 138.43 kN; the stiffeners are l_st / cos 10° long.
// Only the frame-corner flag leans them (not mirrored: both sides; mirrored:
// both sides where the beam meets the face unhaunched).
TEST(Stiffeners_Check, Inclined_And_Mirrored_Angle_Table) {
    struct Case {
        int frame_corner, mirrored;
        bool tension_leans, compression_leans;
    };
    const Case cases[] = {
        {0, 0, false, false},
        {1, 0, true, true},
        {0, 1, false, false},
        {1, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame_corner * 10 + c.mirrored);
        Stiffened j;
        Beam_Member& b = j.Right().beam;
        b.inclined = 1;
        b.beam_angle = 10.0;
        j.Right().mirrored = c.mirrored;
        Print_Capture pc;
        Stiffeners_Check(&j.r, 0, j->current, c.frame_corner, pc.file(), 2);
        const std::string text = pc.Text();
        EXPECT_EQ(Has(text, ") / (z╬/.╬rcos(║╬\\t╬r)) = 129.50 kN  (geneigt)"_cp), c.tension_leans)
            << text;
        EXPECT_EQ(Has(text, ") / z = 126.95 kN"), !c.tension_leans) << text;
        EXPECT_EQ(Has(text, ") / (z╬/.╬rcos(║╬\\c╬r)) = 138.43 kN  (geneigt)"_cp),
                  c.compression_leans)
            << text;
        EXPECT_EQ(Has(text, ") / z = 136.95 kN"), !c.compression_leans) << text;
        if (c.tension_leans) {
            EXPECT_TRUE(Has(text, "= 129.50 kN, l╬\\st╬r/cos(║╬\\t╬r) = 233.5 mm  (geneigt)"_cp))
                << text;
        }
    }
}

// The plates that stand in for stiffeners, and stiffeners that are missing.
// A welded frame corner (variant 1) without column stiffeners takes the
// beam's tension flange force with its tension plate ("Zugblech", t = 25
// mm, b = b_fb = 280 mm): U = 126.95 / (25 280 235) = 0.0772; in
// compression (M_d = -50 kNm: N_R,t = (-1.925 - 50 + 0.8)/0.385 = -132.79
// kN) only its buckling premise is checked (c/t = 11.2 <= 14 ε: class 3).  In the mirrored model
// the corner needs a compression stiffener it does not have; with column stiffeners and an
// effective head plate the head plate takes N_R,c.  A T-joint of variant 2 has neither side plate
// of the column.
TEST(Stiffeners_Check, Head_Plate_Tension_Plate_And_Missing_Stiffeners) {
    struct Case {
        const char* what;
        int joint_type, variant, stiffeners, mirrored, head_plate;
        double M_d;
        int status;
        std::vector<const char*> lines;
        std::vector<const char*> absent;
        double U_ss;  // < -2: only its sign is checked (> 0)
    };
    const Case cases[] = {
        {"tension plate",
         kJoint_Frame_Corner,
         1,
         0,
         0,
         0,
         50e6,
         0,
         {"Nachweis der Stegsteifen / des Zugblechs"_cp, "╬HZugblech\n"_cp,
          "F╬\\t,Ed╬r = N╬\\R,t╬r = 126.95 kN\n"_cp},
         {"Drucksteife", "keine"},
         126948.05 / (25.0 * 280.0 * 235.0)},
        {"compressed tension plate",
         kJoint_Frame_Corner,
         1,
         0,
         0,
         0,
         -50e6,
         0,
         {"╬HZugblech\n"_cp, "F╬\\t,Ed╬r = N╬\\R,t╬r = -132.79 kN\n"_cp,
          "F╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis"_cp},
         {"Drucksteife", "keine"},
         0.0},
        {"mirrored corner",
         kJoint_Frame_Corner,
         1,
         0,
         1,
         0,
         50e6,
         1,
         {"╬HDrucksteife (unten)\n"_cp, "keine Drucksteifen vorhanden", "╬HZugsteife (oben)\n"_cp},
         {"Kopfplatte", "keine Zugsteifen"},
         -1.0},
        {"head plate",
         kJoint_Beam_Column,
         1,
         1,
         1,
         1,
         50e6,
         0,
         {"╬HKopfplatte (Druck)\n"_cp, "F╬\\c,Ed╬r = N╬\\R,c╬r = 136.95 kN\n"_cp},
         {"Drucksteife (unten)", "keine"},
         -3.0},
        {"T-joint lying",
         kJoint_T_Joint,
         2,
         1,
         0,
         0,
         50e6,
         1,
         {"keine Drucksteifen vorhanden", "keine Zugsteifen vorhanden"},
         {"Fehler beim Nachweis"},
         -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stiffened j;
        Joint_Connection& jc = j->connection;
        jc.joint_type = c.joint_type;
        jc.variant = c.variant;
        jc.column.stiffeners = c.stiffeners;
        jc.head_plate_effective = c.head_plate;
        jc.head_plate_thickness = 15.0;
        jc.tension_plate = Steel_Plate(25.0, 0.0, 0.0);
        jc.column.profile.d_w = 270.0 - 2.0 * 20.0 - 2.0 * 24.0;  // h - 2 t_f - 2 r
        j.Right().mirrored = c.mirrored;
        j.Right().d.M = c.M_d;
        int status = -1;
        const std::string text = j.Run(2, &status);
        EXPECT_EQ(status, c.status) << text;
        for (const char* line : c.lines) EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
        for (const char* line : c.absent) EXPECT_FALSE(Has(text, line)) << line << "\n" << text;
        if (c.U_ss < -2.0)
            EXPECT_GT(j.Right().U_ss, 0.0);
        else
            EXPECT_NEAR(j.Right().U_ss, c.U_ss, 1e-6);
    }
}

// A stiffener thinner than 2.5 mm is not checked; 2.5 mm is.
TEST(Stiffeners_Check, Thin_Stiffeners_Are_Not_Checked) {
    for (double t : {2.0, 2.5}) {
        Stiffened j(t);
        const std::string text = j.Run(1);
        EXPECT_EQ(Has(text, "Drucksteife (unten)"), t > 2.4) << t;
    }
}

// A joint without column stiffeners, haunch stiffener or rib has nothing
// to check and writes nothing.
TEST(Stiffeners_Check, Nothing_To_Check) {
    Stiffened j;
    j->connection.column.stiffeners = 0;
    int status = -1;
    const std::string text = j.Run(2, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(text.empty()) << text;
    EXPECT_EQ(j.Right().U_ss, 0.0);
}

// The triangular rib takes 20 % of N_R,c and is checked also while the
// diagonal stiffener is in tension.
TEST(Stiffeners_Check, Triangular_Rib_Whatever_The_Diagonal) {
    Stiffened j;
    Column_Member& col = j->connection.column;
    col.stiffeners = 2;
    col.diagonal_present = 1;
    col.diagonal_angle = 45.0;
    col.diagonal_plate = Steel_Plate(10.0, 100.0, 300.0);
    j.Right().c.M = -500e6;
    j.Right().rib = 1;
    Joint_Side& s = j->connection.right;
    s.rib_plate = Steel_Plate(10.0, 80.0, 100.0);
    s.rib_weld = 4.0;
    s.rib_cope = 15.0;
    const std::string text = j.Run(2);
    EXPECT_TRUE(Has(text, " < 0 (Zugkraft)"));
    EXPECT_TRUE(Has(text, "Dreieckrippe (Druck)"));
    EXPECT_TRUE(Has(text, "Annahme: F╬\\c,Ed╬r = 20%"_cp));
    EXPECT_TRUE(Has(text, "Schweißnähte an der Stütze"_cp));
    EXPECT_FALSE(Has(text, "wird nicht nachgewiesen"));
}

// The component method reaches the rib check through its hook once the
// joint checks have registered it.
TEST(Stiffeners_Check, Registers_The_Rib_Check) {
    Stiffener_Checks_Register();
    Steel_Profile p = joint_fixture::I_Section();
    Material_Init_Default(&p.material);
    const Plate rib = Steel_Plate(10.0, 80.0, 0.0);
    double U_hook = -5.0, U = -5.0;
    const int hook = Rib_Weld_Check_Call(&p, 1, 1, 0, 100e3, 2, &rib, 20.0, 4.0, 4.0, 0.0, 1.0,
                                         1.25, &U_hook, nullptr, nullptr, 0);
    EXPECT_EQ(hook, Check_Rib_Welds(&p, 1, 1, 0, 100e3, 2, &rib, 20.0, 4.0, 4.0, 0.0, 1.0, 1.25, &U,
                                    nullptr, nullptr, 0));
    EXPECT_GT(U_hook, 0.0);
    EXPECT_DOUBLE_EQ(U_hook, U);
}

// A frame corner's top stiffener with the first bolt row below the end
// plate's overhang: the plate accessor gives it no welds, yet the stiffener
// carries F_t,Ed = N_R,t = 124.87 kN into the column through its welds
// (EN 1993-1-8 4.5.3), so the welds entered (a_f = a_w = 5 mm, cope 20 mm)
// are checked as those of the bottom stiffener.  Per rib F = 0.5 . 124.87 .
// (280 - 2 . 24 - 8)/280 = 49.95 kN, H = F . 78/230 = 16.94 kN; b_1 =
// (280 - 8)/2 - 20 = 116 mm, l_1 = 230 - 2 . 20 = 190 mm; fillets on both
// faces, f_1w,d = f_u/(beta_w gamma_M2) = 360/(0.8 . 1.25) = 360 N/mm2:
// - flange: F/(2 b_1) = 215.29 kN/m, sigma_perp = 43.06 N/mm2, H/(2 b_1) =
//   73.01 kN/m, tau_par = 14.60, sigma_1 = sqrt(43.06^2 + 3 . 14.60^2) = 49.94;
// - web: F/(2 l_1) = 131.44 kN/m, tau_par = 26.29, sigma_1 = sqrt3 . 26.29 =
//   45.53 N/mm2.
TEST(Stiffeners_Check, Top_Stiffener_Of_A_Frame_Corner_Keeps_Its_Welds) {
    Stiffened j;
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner, c.variant = 1;
    c.right.connection_kind = kConnection_End_Plate;
    c.right.end_plate_top = 80.0, c.right.first_row_edge = 100.0;
    j->weld_method = 0;
    const std::string text = j.Run(2);
    const size_t top = text.find("Zugsteife (oben)");
    ASSERT_NE(top, std::string::npos) << text;
    const std::string block = text.substr(top);
    EXPECT_TRUE(Has(block, "F = 0.5"));
    EXPECT_TRUE(Has(block, " = 49.95 kN,  H = F")) << block;
    EXPECT_TRUE(Has(block, "F / (2╬/.╬rb╬\\1╬r) = 215.29 kN/m"_cp)) << block;
    EXPECT_TRUE(Has(block, "╠╬\\1,w,Ed╬r = 49.94 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²"_cp));
    EXPECT_TRUE(Has(block, "╠╬\\2,w,Ed╬r = 43.06 N/mm²"_cp)) << block;
    EXPECT_TRUE(Has(block, "F / (2╬/.╬rl╬\\1╬r) = 131.44 kN/m"_cp)) << block;
    EXPECT_TRUE(Has(block, "╠╬\\1,w,Ed╬r = 45.53 N/mm²"_cp)) << block;
}
