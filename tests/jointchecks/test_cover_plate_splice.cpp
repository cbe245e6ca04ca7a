// Cover-plate splice of a beam: the frame of the check (sides, modes,
// results), the net-section stresses, the web splice and the flange splice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "joint/joint_record.h"
#include "joint/loads.h"
#include "joint/splice_sets.h"
#include "jointchecks/cover_plate_splice.h"
#include "jointchecks/splice_common.h"
#include "parts/bolt.h"
#include "parts/profile_services.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "sections/thinwalled/dwqb_calc.h"

namespace {

// The thin-walled solver of the section library for the net sections.
class Real_Solver {
  public:
    Real_Solver() : saved_(Profile_Library_Services()) {
        Profile_Library_Services().solve_model = DWQB_Calc;
    }
    ~Real_Solver() { Profile_Library_Services() = saved_; }

  private:
    Profile_Services saved_;
};

// A print list in memory.
struct Print_File {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    ~Print_File() {
        std::fclose(f);
        std::free(buffer);
    }
    std::string Text() {
        OLI_End_Text(f);
        std::fflush(f);
        return std::string(buffer, size);
    }
};

int Count(const std::string& text, std::string_view part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Welded I 400 x 180, t_w 8.6, t_f 13.5 (no weld throats), S235: A = 2 x
// 2430 + 373 x 8.6 = 8067.8 mm²; I_y = 2 (2430 x 193.25²) + 2 x 180 x
// 13.5³/12 + 8.6 x 373³/12 = 218.74e6 mm⁴.
Steel_Profile Beam(double f_y = 235.0) {
    Steel_Profile p;
    Init_Profile(&p);
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.d1 = 400, p.d2 = 8.6, p.d3 = 180, p.d4 = 13.5, p.d5 = 180, p.d6 = 13.5;
    Material& m = p.material;
    Material_Init_Default(&m);
    if (f_y != 235.0) {
        m.user_defined = 1;
        m.f_y40 = m.f_y80 = m.f_y_over80 = m.f_y = f_y;
        m.f_u40 = m.f_u80 = m.f_u_over80 = m.f_u = 490;
    }
    Compute_Profile_Values(&p, nullptr, 0, "");
    return p;
}

// A splice of two equal beams with the standard plate sets fitted to the
// flange width (flange plates 180 x 8 with inner plates 80 x 8, one bolt
// each side of the web, three columns; web plates 190 x 8 with 3 x 3
// bolts M20 10.9), gap 10 mm.
struct Splice {
    Joint_Record r{};
    Real_Solver solver;
    explicit Splice(bool plates = true) {
        Joint_Connection& c = r.connection;
        c.joint_type = kJoint_Beam_Splice;
        c.right.connection_kind = c.left.connection_kind = kConnection_Cover_Plates;
        c.right.beam.profile = Beam();
        c.left.beam.profile = Beam();
        c.beam_gap = 10.0;
        r.safety_factors.gamma_M0 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        r.safety_factors.gamma_M3 = 1.25;
        r.checks_enabled = 1;
        r.summary_flag = 1;
        r.splice_load_split = 0;
        r.print_options.result_level = 2;
        r.print_options.intermediate_results = 1;
        if (plates) {
            for (int k = 0; k < 3; ++k) Splice_Plate_Set_Defaults(Set(k), k);
            for (int k : {0, 2}) Set(k)->outer.b = 180, Set(k)->inner.b = 80;
            Derive();
        }
        Loads_Alloc(&r.loads, 1, kLoads_Face_Plane);
        Joint_Results_Alloc(&r);
        r.summary_flag = 1;  // the combination has loads (the allocation clears it)
    }
    ~Splice() { Joint_Release(&r); }
    Splice_Plate_Set* Set(int k) {
        Joint_Connection& c = r.connection;
        return k == 0 ? &c.cover_plates_top : k == 1 ? &c.cover_plates_web : &c.cover_plates_bottom;
    }
    // The distances the data check derives (edge and end distances, a_c, w).
    void Derive() {
        Joint_Connection& c = r.connection;
        for (int k = 0; k < 3; ++k)
            Splice_Check_Plate_Widths(Set(k), &c.right.beam.profile, &c.left.beam.profile,
                                      c.beam_height_offset, c.web_plate_offset, c.beam_gap, k,
                                      nullptr, 0, "");
    }
    Joint_Result& Result() { return *r.current; }
    // Face forces of both blocks (the second beam carries those of the first).
    void Forces(double N, double M, double V) {
        for (Joint_Result_Side& s : Result().side) s.d.N = N, s.d.M = M, s.d.V = V;
    }
    int Run(FILE* f, int lk = 0) { return Check_Cover_Plate_Splice(&r, lk, &Result(), f, 0); }
};

// ---- Frame of the check ------------------------------------------------------

TEST(Cover_Plate_Splice, Without_Plate_Sets_Only_The_Notice) {
    Splice s(false);
    s.Forces(0, 100e6, 80e3);
    Print_File p;
    EXPECT_EQ(s.Run(p.f), 1);
    const std::string t = p.Text();
    EXPECT_NE(t.find(Fmt_Static(" keine Laschen vorhanden  ê  kein Nachweis %s\n"_cp,
                                Markup_Error_Exclamation())),
              std::string::npos);
    EXPECT_EQ(Count(t, "\n "), 1) << t;  // the only line of text
    EXPECT_EQ(s.Result().side[0].splice.U_max, 0.0);
    EXPECT_EQ(s.Result().side[1].splice.U_max, 0.0);
    EXPECT_EQ(s.Run(nullptr), 1);
}

TEST(Cover_Plate_Splice, Axis_Offset_Decides_Between_One_And_Two_Sides) {
    struct Case {
        double dz;
        bool one_side;
    } cases[] = {{0.0, true}, {0.001, true}, {-0.001, true}, {0.0011, false}, {-0.0011, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dz);
        Splice s;
        s.r.connection.beam_height_offset = c.dz;
        s.Forces(0, 100e6, 0);  // M V = 0: the one-side mode keeps its layout
        Print_File p;
        EXPECT_EQ(s.Run(p.f), 0);
        const std::string t = p.Text();
        EXPECT_EQ(Count(t, "Es wird nur eine Trägerseite betrachtet.\n"_cpv), c.one_side ? 1 : 0);
        EXPECT_EQ(Count(t, "Versatzmoment"), c.one_side ? 0 : 1);
        EXPECT_EQ(Count(t, "Nachweisergebnis gesamt"), c.one_side ? 0 : 1);
        EXPECT_EQ(Count(t, "╬_Träger links\n"_cpv), c.one_side ? 1 : 0);
        EXPECT_EQ(Count(t, "╬_Träger rechts\n"_cpv), c.one_side ? 1 : 0);
        EXPECT_GT(s.Result().side[0].splice.U_max, 0.01);
        EXPECT_GT(s.Result().side[1].splice.U_max, 0.01);
    }
}

// A symmetric splice checks both beam ends: with M V = 0 in the titled
// layout of the one-side mode, otherwise (the ends carry different forces)
// as two numbered sides with the summary.
TEST(Cover_Plate_Splice, Symmetric_Splice_Checks_Both_Beam_Ends) {
    struct Case {
        double M0, V0, M1, V1;
        bool titled;
    } cases[] = {
        {100e6, 80e3, 100e6, 80e3, false},  {-100e6, 80e3, -100e6, 80e3, false},
        {100e6, 0, 100e6, 0, true},         {0, 80e3, 0, 80e3, true},
        {100e6, 80e3, -100e6, 80e3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M0 * c.V0);
        Splice s;
        Joint_Result_Side* b = s.Result().side;
        b[0].d.M = c.M0, b[0].d.V = c.V0, b[1].d.M = c.M1, b[1].d.V = c.V1;
        Print_File p;
        EXPECT_EQ(s.Run(p.f), 0);
        const std::string t = p.Text();
        // "rechts" writes into the second block, "links" into the first.
        EXPECT_GT(b[1].splice.U_max, 0.01);
        EXPECT_GT(b[0].splice.U_max, 0.01);
        EXPECT_DOUBLE_EQ(s.Result().max_utilisation,
                         std::max(b[0].splice.U_max, b[1].splice.U_max));
        EXPECT_EQ(Count(t, "Es wird nur eine Trägerseite betrachtet.\n"_cpv), c.titled ? 1 : 0);
        EXPECT_EQ(Count(t, "Nachweisergebnis gesamt"), c.titled ? 0 : 1);
    }
}

// Resultant of the most loaded web bolt at the end whose text follows
// `from` (N), read from the shear verdict of the web block.
double Web_Bolt_Resultant(const std::string& t, size_t from) {
    const size_t web = t.find("Schnittgrößen im Steg"_cpv, from);
    if (web == std::string::npos) return -1.0;
    const std::string_view key = "F╬\\Ed╬r = T╬\\"_cpv;
    const size_t at = t.find(key, web);
    if (at == std::string::npos) return -1.0;
    const size_t value = t.find("╬r = "_cpv, at + key.size());
    if (value == std::string::npos) return -1.0;
    const double T = std::strtod(t.c_str() + value + std::string_view("╬r = "_cpv).size(), nullptr);
    // The verdict names the bolt that carries it: its line of the point
    // table shows the same force.
    const std::string bolt = t.substr(at + key.size(), value - at - key.size());
    const std::string row = std::string("╬tT╬\\"_cpv) + bolt + Fmt_Static("╬r = %.2lf kN"_cp, T);
    if (t.find(row, web) > at) return -2.0;
    return T * 1e3;
}

// Symmetric splice under M = ±100 kNm and V = ±80 kN at the splice line
// (both blocks alike).  Profile split: web 8.6 x 373, flanges 2430 mm² at
// ±193.25 mm: I = 2 x 2430 x 193.25² + 2 x 180 x 13.5³/12 + 8.6 x 373³/12
// = 218.7647e6 mm⁴, M_w = 100 x 37.1915/218.7647 = 17.0007 kNm.  Web
// bolts 3 x 3 (p1 = 60, p2 = 65 mm), innermost columns a_c = 400 - 2 x
// 150 = 100 mm apart: the group centroid lies e = 50 + 60 = 110 mm from
// the splice line, where V acts.  One end's group carries |M_w| + |V| e =
// 25.8007 kNm at its centroid, the other's |M_w| - |V| e = 8.2007 kNm
// (EN 1993-1-8 3.12, elastic distribution), I_p = 6 x 60² + 6 x 65² =
// 46950 mm².  Corner bolt of the governing end: T_y = 25.8007e6 x 65 /
// 46950 = 35.720 kN, T_z = 80/9 + 25.8007e6 x 60/46950 = 41.861 kN, T =
// 55.03 kN; of the other end T_y = 11.353, T_z = 8.889 + 10.480 = 19.369,
// T = 22.45 kN.  In every sign combination both ends are printed and the
// larger one governs.
TEST(Cover_Plate_Splice, Both_Ends_Under_M_And_V_By_Hand) {
    for (double M : {100e6, -100e6})
        for (double V : {80e3, -80e3}) {
            SCOPED_TRACE(M * V);
            Splice s;
            s.Forces(0, M, V);
            Print_File p;
            ASSERT_EQ(s.Run(p.f), 0);
            const std::string t = p.Text();
            const size_t links = t.find("Träger links"_cpv);
            ASSERT_NE(links, std::string::npos) << t;
            const double T_rechts = Web_Bolt_Resultant(t, 0);
            const double T_links = Web_Bolt_Resultant(t, links);
            ASSERT_LT(t.find("Schnittgrößen im Steg"_cpv), links);  // rechts is printed first
            EXPECT_NEAR(std::max(T_rechts, T_links), 55.03e3, 10.0);
            EXPECT_NEAR(std::min(T_rechts, T_links), 22.45e3, 10.0);
            // The end the signs of M V used to pick alone (links for M V > 0)
            // is the one with the favourable bolt-group moment.
            EXPECT_EQ(T_rechts > T_links, M * V > 0);
            const Joint_Result& r = s.Result();
            EXPECT_DOUBLE_EQ(r.max_utilisation,
                             std::max(r.side[0].splice.U_max, r.side[1].splice.U_max));
            EXPECT_EQ(Count(t, "Nachweisergebnis gesamt"), 1);
        }
}

// "rechts" is the beam of the second Joint_Side with bolt group `right`,
// under the forces of block 0 and with its results in block 1; a positive
// packing belongs to it.
TEST(Cover_Plate_Splice, Side_Rechts_Is_The_Second_Beam) {
    Splice s;
    Joint_Connection& c = s.r.connection;
    c.left.beam.profile = Beam(355.0);  // the second Joint_Side
    EXPECT_EQ(&Splice_Beam(c, kSplice_Rechts), &c.left.beam.profile);
    EXPECT_EQ(&Splice_Beam(c, kSplice_Links), &c.right.beam.profile);
    EXPECT_EQ(&Splice_Group(c.cover_plates_web, kSplice_Rechts), &c.cover_plates_web.right);
    EXPECT_EQ(&Splice_Result_Block(s.Result(), kSplice_Rechts), &s.Result().side[1]);

    // Tension only: the beam flange stress U differs by f_y, 235 against 355.
    s.Result().side[0].d.N = -400e3;  // N = -N_face in the check
    s.Result().side[1].d.N = -400e3;
    EXPECT_EQ(s.Run(nullptr), 0);
    const double U_links = s.Result().side[0].splice.parts[0].slot[6];
    const double U_rechts = s.Result().side[1].splice.parts[0].slot[6];
    ASSERT_GT(U_links, 0.01);
    EXPECT_NEAR(U_rechts / U_links, 235.0 / 355.0, 1e-3);
}

TEST(Cover_Plate_Splice, Results_Of_A_Side_And_The_Governing_Element) {
    Splice s;
    s.Forces(0, 100e6, 80e3);
    Print_File p;
    ASSERT_EQ(s.Run(p.f), 0);
    const std::string t = p.Text();
    const Splice_Side_Results& r = s.Result().side[0].splice;
    // Doubly symmetric I under pure bending: no web normal force, equal
    // and opposite flange forces (N = -N_face, M = -M_face).
    EXPECT_NEAR(r.parts[1].slot[0], 0.0, 1.0);
    EXPECT_NEAR(r.parts[0].slot[0], -r.parts[2].slot[0], 1.0);
    EXPECT_GT(r.parts[0].slot[0], 0.0);  // M = -100 kNm: top flange in tension
    EXPECT_NEAR(r.parts[1].slot[2], 80e3, 1.0);
    double side_max = 0.0;
    for (const Splice_Part_Results& part : r.parts) {
        double m = 0.0;
        for (int k : {6, 7, 8, 9, 10}) m = std::max(m, part.slot[k]);
        EXPECT_DOUBLE_EQ(part.slot[11], m);
        side_max = std::max(side_max, m);
    }
    EXPECT_DOUBLE_EQ(r.U_max, side_max);
    EXPECT_GE(s.Result().max_utilisation, side_max);
    EXPECT_NE(t.find(Fmt_Static("Maximale Ausnutzung╬r:  max U╬\\links╬r = %.3lf"_cp, side_max)),
              std::string::npos)
        << t;
    // One result per beam end and the summary.
    EXPECT_EQ(Count(t, "Maximale Ausnutzung╬r:"_cpv), 2);
    EXPECT_EQ(Count(t, "Nachweisergebnis gesamt"), 1);
}

// The results page is filled by a silent run over the same result element
// before the print run: nothing of it may carry over.
TEST(Cover_Plate_Splice, A_Second_Run_Starts_From_Cleared_Results) {
    Splice s;
    s.r.print_options.result_level = 1;
    s.Forces(0, 100e6, 80e3);
    ASSERT_EQ(s.Run(nullptr), 0);
    const Splice_Side_Results first = s.Result().side[0].splice;
    Print_File p;
    ASSERT_EQ(s.Run(p.f), 0);
    // Level 1: the governing bolt's bearing block of each flange and the web,
    // at both beam ends.
    EXPECT_EQ(Count(p.Text(), "Minimale Lochleibungstragfähigkeit"_cpv), 6);
    EXPECT_DOUBLE_EQ(s.Result().side[0].splice.U_max, first.U_max);
    EXPECT_DOUBLE_EQ(s.Result().side[0].splice.parts[1].slot[10], first.parts[1].slot[10]);
}

// The beam-end check moves the side block's moment to the beam end for its
// own use only: the block's forces are those the other side is checked with.
TEST(Cover_Plate_Splice, Beam_End_Check_Leaves_The_Forces_Of_The_Other_Side) {
    Splice s;
    s.r.check_face_section = 1;
    s.r.checks_done = 1;
    s.r.connection.beam_height_offset = 5.0;  // two sides
    s.Derive();
    s.Forces(0, 100e6, 80e3);
    Print_File p;
    EXPECT_EQ(s.Run(p.f), 0) << p.Text();
    const Joint_Result& r = s.Result();
    for (const Joint_Result_Side& b : r.side) {
        EXPECT_EQ(b.d.M, 100e6);
        EXPECT_EQ(b.M_d_plate, 0.0);
        EXPECT_NEAR(b.splice.parts[1].slot[2], 80e3, 1.0);
    }
    EXPECT_NEAR(r.side[0].splice.parts[1].slot[1], r.side[1].splice.parts[1].slot[1], 1e3);
    EXPECT_NE(r.side[0].splice.parts[1].slot[1], 0.0);
}

// The beam end lies s/2 from the splice line: elastic stresses of the gross
// section (EN 1993-1-1 6.2.1(5)) under N and M + V s/2, s = 100 mm; A =
// 8067.8 mm², I_y = 218.7647e6 mm⁴, f_y = 235 N/mm², γ_M0 = 1.0.
TEST(Cover_Plate_Splice, Beam_End_Cross_Section_Under_The_Moment_At_The_Beam_End) {
    struct Case {
        const char* name;
        double N, M, V;  // face forces [N, N mm, N]
        double U;
    };
    const Case cases[] = {
        {"compression", 400e3, 0, 0, 400e3 / 8067.8 / 235},
        {"bending", 0, 100e6, 0, 100e6 * 200 / 218.7647e6 / 235},
        {"bending, V s/2 adds", 0, 100e6, 20e3, 101e6 * 200 / 218.7647e6 / 235},
        {"bending, V s/2 relieves", 0, -100e6, 20e3, 99e6 * 200 / 218.7647e6 / 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Splice s;
        s.r.check_face_section = 1;
        s.r.checks_done = 1;
        Joint_Connection& j = s.r.connection;
        j.beam_gap = 100.0;
        j.beam_height_offset = 5.0;  // two sides
        for (int k = 0; k < 3; ++k) s.Set(k)->outer.l = 500.0;
        s.Derive();
        s.Forces(c.N, c.M, c.V);
        Print_File p;
        s.Run(p.f);
        const Joint_Result& r = s.Result();
        for (const Joint_Result_Side& b : r.side) {
            EXPECT_NEAR(b.splice.U_face_stress, c.U, 5e-4);
            EXPECT_GT(b.splice.U_face_ct, 0.0);
            // Moved into the splice results, not left in the block.
            EXPECT_EQ(b.face_beam.U_stress, 0.0);
            EXPECT_EQ(b.face_beam.U_ct, 0.0);
        }
        EXPECT_GE(r.max_utilisation, c.U - 5e-4);
    }
}

TEST(Cover_Plate_Splice, Tabular_Level_Writes_No_Summary) {
    Splice s;
    s.r.connection.beam_height_offset = 5.0;
    s.Derive();
    s.Forces(0, 100e6, 80e3);
    for (int lk : {0, -1}) {
        Print_File p;
        EXPECT_EQ(s.Run(p.f, lk), 0);
        EXPECT_EQ(Count(p.Text(), "Nachweisergebnis gesamt"), lk >= 0 ? 1 : 0);
    }
}

// ---- Net-section stresses ----------------------------------------------------

TEST(Splice_Section_Stresses, Holes_Only_Where_The_Section_Is_Not_Compressed) {
    Splice s;
    const Joint_Connection& c = s.r.connection;
    Splice_Net_Stresses st{1, 2, 3};
    // Tiny forces: nothing computed, nothing written.
    Print_File none;
    EXPECT_EQ(Splice_Section_Stresses(&c, kSplice_Links, &st, 0.0005, 0.0009, 0, none.f, 2, 1), 0);
    EXPECT_EQ(st.web, 0.0);
    EXPECT_EQ(st.top, 0.0);
    EXPECT_EQ(st.bottom, 0.0);
    EXPECT_EQ(none.Text(), "");

    // Positive bending: the compressed top flange keeps its holes, the
    // bottom flange (2 holes of 22 x 13.5) and the web lose theirs, so the
    // net centroid moves up and the tension stress grows.
    const Steel_Profile& b = c.right.beam.profile;
    const double M = 100e6;
    Print_File p;
    ASSERT_EQ(Splice_Section_Stresses(&c, kSplice_Links, &st, 0.0, M, 0, p.f, 2, 1), 0);
    const double gross = M / b.I_y * (b.d1 - b.d6 / 2 - b.z_s);
    EXPECT_LT(st.top, 0.0);
    EXPECT_GT(st.bottom, gross * 1.02);
    EXPECT_GT(std::fabs(st.bottom), std::fabs(st.top));
    const std::string t = p.Text();
    EXPECT_EQ(Count(t, "Im Druckflansch oben brauchen"), 1);
    EXPECT_EQ(Count(t, "Im Druckflansch unten"), 0);
    EXPECT_EQ(Count(t, "Pkt. "), 6);
}

TEST(Splice_Section_Stresses, Web_Plate_Net_Section_By_Hand) {
    Splice s;
    const Joint_Connection& c = s.r.connection;
    // Plate 190 x 8 less three holes of 22: 8 (190 - 66) = 992 mm².
    Splice_Net_Stresses st{};
    ASSERT_EQ(Splice_Section_Stresses(&c, kSplice_Rechts, &st, 99.2e3, 0.0, 1, nullptr, 0, 0), 0);
    EXPECT_NEAR(st.web, 100.0, 1e-6);
    EXPECT_EQ(st.top, 0.0);
    EXPECT_EQ(st.bottom, 0.0);
}

TEST(Splice_Section_Stresses, Other_Shapes_Are_Refused_Silently) {
    Splice s;
    Joint_Connection& c = s.r.connection;
    c.right.beam.profile.type = kType_T;
    Splice_Net_Stresses st{};
    Print_File p;
    EXPECT_EQ(Splice_Section_Stresses(&c, kSplice_Links, &st, 1e5, 1e7, 0, p.f, 2, 1), 1);
    EXPECT_EQ(p.Text(), "");
}

// ---- Web splice ----------------------------------------------------------------

struct Web_Run {
    Splice s;
    Splice_Net_Stresses st{-50.0, 0, 0};
    Splice_Web_Input in{};
    Web_Run(double N_w, double M_w, double V_w, int level) {
        const Safety_Factors& f = s.r.safety_factors;
        in = {&s.r.connection,
              &st,
              &s.Result(),
              N_w,
              M_w,
              V_w,
              0.0,
              f.gamma_M0,
              f.gamma_M2,
              f.gamma_M3,
              kSplice_Links,
              1,
              nullptr,
              level,
              1,
              0,
              0,
              0};
    }
    Splice_Part_Results& Web() { return s.Result().side[0].splice.parts[1]; }
    int Run(FILE* f) {
        in.file = f;
        return Check_Splice_Web(&in);
    }
};

TEST(Splice_Web, Case_From_The_Ratio_Of_Moment_To_Normal_Force) {
    struct Case {
        double N_w, M_w;
        const char* kind;
    } cases[] = {
        {100e3, 20e6, "╬_Biegung\n"_cp},  // M/N = 200 mm > 0.1 x 190 mm
        {100e3, 1e6, "╬_Zug (Netto)\n"_cp},
        {-100e3, 1e6, "╬_Druck\n"_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Web_Run w(c.N_w, c.M_w, 0.0, 2);
        Print_File p;
        w.Run(p.f);
        const std::string t = p.Text();
        EXPECT_NE(t.find(c.kind), std::string::npos) << t;
        EXPECT_NE(t.find("Lastanteile: Je Lasche f╬\\a╬r = 50%\n"_cpv), std::string::npos);
    }
}

TEST(Splice_Web, Pure_Shear_Checks_Plates_And_Beam_Web_For_Shear_Only) {
    Web_Run w(0.0, 0.0, 200e3, 2);
    Print_File p;
    EXPECT_EQ(w.Run(p.f), 0);
    const std::string t = p.Text();
    EXPECT_EQ(Count(t, "╬HTräger\n"_cpv), 0);  // no stress block of the beam web
    EXPECT_EQ(w.Web().slot[3], 0.0);
    // Plate pair 2 x 8 x 190 x 235/sqrt(3) = 412.4 kN; beam web 8.6 x 190
    // x 235/sqrt(3) = 221.7 kN governs: U = 200/221.7.
    EXPECT_NEAR(w.Web().slot[7], 200e3 / (8.6 * 190 * 235 / std::sqrt(3.0)), 1e-3);
    // Bolts: 9 bolts, V at the joint centre line, lever to the group
    // centroid a_c/2 + p1 = a_c/2 + 60 mm.
    EXPECT_GT(w.Web().slot[9], 0.0);
    EXPECT_GT(w.Web().slot[10], 0.0);
}

TEST(Splice_Web, Level_One_Shows_Only_The_Governing_Bolt) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        Web_Run w(0.0, 20e6, 100e3, level);
        Print_File p;
        w.Run(p.f);
        const std::string t = p.Text();
        if (level == 1)
            EXPECT_EQ(Count(t, "Minimale Lochleibungstragfähigkeit"_cpv), 1) << t;
        else
            EXPECT_EQ(Count(t, "Minimale Lochleibungstragfähigkeit"_cpv), 9);
        EXPECT_GT(w.Web().slot[10], 0.0);
    }
}

// The web plates in tension (N_w = 300 kN, M_w/N_w = 3.3 mm < 0.1 x 190):
// the pair 2 x 190 x 8 less three holes of 22, A_net = 2 x 8 x 124 = 1984
// mm²: N_u,Rd = 0.9 x 1984 x 360/1.25 = 514.25 kN; with slip-resistant
// bolts (category C, EN 1993-1-8 3.4.1(1)c) also N_net,Rd = 1984 x 235 =
// 466.24 kN (EN 1993-1-1 6.2.3(4)), which governs.
TEST(Splice_Web, Plates_In_Tension_With_Slip_Resistant_Bolts) {
    struct Case {
        bool slip;
        double R;
    } cases[] = {{true, 466.24}, {false, 514.2528}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slip);
        Web_Run w(300e3, 1e6, 0.0, 2);
        Bolt& bolt = w.s.r.connection.cover_plates_web.left.bolt;
        bolt.slip_resistant = c.slip ? 1 : 0;
        ASSERT_EQ(Bolt_Check(&bolt, nullptr, 0), 0);
        Print_File p;
        w.Run(p.f);
        const std::string t = p.Text();
        EXPECT_NE(
            t.find(Fmt_Static("F╬\\t,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf"_cp, c.R, 300.0 / c.R)),
            std::string::npos)
            << t;
    }
}

TEST(Splice_Web, Groups_Beyond_50_Bolts_Are_Refused) {
    Web_Run w(0.0, 0.0, 100e3, 2);
    Splice_Bolt_Group& g = w.s.r.connection.cover_plates_web.left;
    g.rows = 6, g.cols = 9;  // 54 bolts
    Print_File p;
    EXPECT_EQ(w.Run(p.f), 1);
    EXPECT_NE(p.Text().find("Fehler beim Datencheck"), std::string::npos);
    // The data check refuses the group as well.
    Print_File d;
    EXPECT_EQ(Splice_Check_Plate_Widths(&w.s.r.connection.cover_plates_web, nullptr, nullptr, 0, 0,
                                        10, kSplice_Web, d.f, 0, "Steglasche: "),
              1);
    EXPECT_NE(d.Text().find("Anzahl der Schrauben 54 > max n = 50"), std::string::npos);
}

// ---- Flange splice ----------------------------------------------------------

// N_fo = 240 kN in tension on 2 x 3 x 1 bolts (40 kN each); outer plate
// 180 x 8, N_t,Rd = min(1440 x 235, 0.9 x 136 x 8 x 360/1.25) = 282.01 kN;
// inner plates 80 x 8, N_t,Rd = 0.9 x 58 x 8 x 360/1.25 = 120.27 kN;
// shares f_a = 1440/2720, f_i = 640/2720.  M20 10.9 through the shank:
// F_v,Rd = 0.6 x 1000 x 314.16/1.25 = 150.80 kN per shear plane.
TEST(Splice_Flange, Plates_And_Bolts_By_Hand) {
    struct Case {
        bool inner;
        double U_outer, U_inner, U_shear;
        const char* outer_title;
    } cases[] = {
        {true, 240 * (1440.0 / 2720) / 282.0096, 240 * (640.0 / 2720) / 120.26880,
         40 / (2 * 150.79645), "╬HAußenlasche\n"_cp},
        {false, 240 / 282.0096, 0.0, 40 / 150.79645, "╬HLasche\n"_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        Splice s;
        s.r.connection.cover_plates_top.inner_present = c.inner;
        Joint_Result& r = s.Result();
        r.side[0].splice.parts[0].slot[0] = 240e3;  // N_fo, tension
        Splice_Net_Stresses st{10, 100, -100};
        Print_File p;
        ASSERT_EQ(Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1,
                                    p.f, 2, 0, 0, 0),
                  0);
        const std::string t = p.Text();
        const Splice_Part_Results& top = r.side[0].splice.parts[0];
        EXPECT_NEAR(top.slot[6], 100.0 / 235.0, 1e-9);  // beam flange from the net section
        EXPECT_NEAR(top.slot[8], c.U_inner, 1e-4);
        EXPECT_NEAR(top.slot[9], c.U_shear, 1e-4);
        EXPECT_GT(top.slot[10], 0.0);
        // The outer plate and the beam flange of the plate width share the
        // slot: flange 180 x 13.5 less 2 holes of 22, N_t,Rd = min(2430 x
        // 235, 0.9 x 136 x 13.5 x 360/1.25) = 475.89 kN (EN 1993-1-1 6.2.3).
        EXPECT_NEAR(top.slot[7], std::max(c.U_outer, 240 / 475.8912), 1e-4);
        EXPECT_EQ(Count(t, c.outer_title), 1);
        EXPECT_EQ(Count(t, "Lastanteile"), c.inner ? 1 : 0);
    }
}

// Beam flange in tension, shown and used with the net section (EN 1993-1-1
// 6.2.3): 180 x 13.5 at the plate width, 2 holes d_0 = 22 (one bolt each
// side of the web): N_pl,Rd = 2430 x 235 = 571.05 kN, N_u,Rd = 0.9 x 1836
// x 360/1.25 = 475.89 kN.  N_f = 240 kN: the flange, U = 240/475.89 =
// 0.504, governs the slot over the outer plate, U = 240 x 1440/2720 /
// 282.01 = 0.451 (the gross flange, 571.05 kN, would not).
TEST(Splice_Flange, Beam_Flange_In_Tension_Through_Its_Holes) {
    Splice s;
    Joint_Result& r = s.Result();
    r.side[0].splice.parts[0].slot[0] = 240e3;
    Splice_Net_Stresses st{10, 100, -100};
    Print_File p;
    ASSERT_EQ(Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1, p.f, 2,
                                0, 0, 0),
              0);
    EXPECT_NEAR(r.side[0].splice.parts[0].slot[7], 240 / 475.8912, 1e-5);
    const std::string t = p.Text();
    const size_t flange = t.find("╬HTrägerflansch"_cpv);
    ASSERT_NE(flange, std::string::npos);
    const std::string block = t.substr(flange, t.find("╬HSchrauben"_cpv) - flange);
    EXPECT_NE(block.find("N╬\\u,Rd╬r = (0.9"_cpv), std::string::npos) << block;
    EXPECT_NE(block.find("= min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 475.89 kN"_cpv), std::string::npos)
        << block;
    EXPECT_NE(block.find("F╬\\t,Rd╬r = 475.89 kN  ê  U = 0.504"_cpv), std::string::npos) << block;
}

// The stress of the beam flange in tension under a web moment (EN
// 1993-1-1 6.2.5(4)): the holes may be left out where 0.9 A_f,net f_u/γ_M2
// >= A_f f_y/γ_M0.  Flange 180 x 13.5, f_y = 255, f_u = 490: A_f,net = 2430
// - 2 x 13.5 x 22 = 1836 mm², 0.9 x 1836 x 490/1.25 = 647.73 kN >= 2430 x
// 255 = 619.65 kN: the gross stress 240e3/2430 = 98.77 N/mm² replaces the
// net-section stress (100 N/mm² here).  The web moment decides, not the
// web shear force.
TEST(Splice_Flange, Flange_Stress_Without_Holes_Under_A_Web_Moment) {
    struct Case {
        double M_w, V_w, sigma;
    } cases[] = {{20e6, 0.0, 240e3 / 2430}, {0.0, 20e6, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M_w);
        Splice s;
        s.r.connection.left.beam.profile = Beam(255.0);
        s.r.connection.right.beam.profile = Beam(255.0);
        Joint_Result& r = s.Result();
        Splice_Part_Results* parts = r.side[0].splice.parts;
        parts[0].slot[0] = 240e3;
        parts[1].slot[1] = c.M_w;
        parts[1].slot[2] = c.V_w;
        Splice_Net_Stresses st{10, 100, -100};
        Print_File p;
        ASSERT_EQ(Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1,
                                    p.f, 1, 0, 0, 0),
                  0);
        EXPECT_NEAR(parts[0].slot[6], c.sigma / 255.0, 1e-6);
        EXPECT_EQ(Count(p.Text(), "kein Lochabzug"), c.M_w > 0 ? 1 : 0);
    }
}

// Bearing of the flange bolts (EN 1993-1-8 Table 3.4): plates 480 long,
// e1 = 40, p1 = 80, three columns: the last column lies e1,b = (480 -
// 10)/2 - 200 = 35 mm from the beam end, so the beam flange's end bolt
// has α_d = 35/66 = 0.530 against p1/3d_0 - 1/4 = 0.962 of the inner
// ones: F_b,Rd = 2.5 x 0.530 x 360 x 20 x 13.5/1.25 = 103.09 kN, below
// the plates there (outer and inner plate, α_d = 0.962: 110.8 + 93.9 kN)
// and below every other bolt (plate end bolt α_d = 40/66: 69.8 + 59.2 =
// 129.0 kN).  T = 240/6 = 40 kN: U = 40/103.09 = 0.388.
TEST(Splice_Flange, End_Bolt_Of_The_Beam_Flange_Governs_Bearing) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        Splice s;
        Splice_Plate_Set* top = s.Set(0);
        top->outer.l = 480.0;
        for (Splice_Bolt_Group* g : {&top->left, &top->right}) g->e1 = 40.0, g->p1 = 80.0;
        s.Derive();
        ASSERT_NEAR(top->left.e1_joint, 35.0, 1e-9);
        Joint_Result& r = s.Result();
        r.side[0].splice.parts[0].slot[0] = 240e3;
        Splice_Net_Stresses st{10, 100, -100};
        Print_File p;
        ASSERT_EQ(Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1,
                                    p.f, level, 0, 0, 1),
                  0);
        EXPECT_NEAR(r.side[0].splice.parts[0].slot[10], 40.0 / 103.0909, 1e-5);
        const std::string t = p.Text();
        EXPECT_NE(t.find("min F╬\\b,Rd╬r = 103.09 kN"_cpv), std::string::npos) << t;
    }
}

// Welded I of the IPE 300 sizes, 300 x 7.1 x 150 x 10.7 (no root radius),
// of the given steel; its flanges spliced by plates 150 x 12 of the same
// steel (no inner plates) with 2 x 1 bolts M20 10.9 per side of the web
// and beam, d_0 = 22 mm.  slip: the bolts preloaded and slip resistant.
void IPE300_Flange_Splice(Splice& s, double f_y, double f_u, bool slip) {
    auto steel = [&](Material& m) {
        Material_Init_Default(&m);
        m.user_defined = 1;
        m.f_y40 = m.f_y80 = m.f_y_over80 = m.f_y = f_y;
        m.f_u40 = m.f_u80 = m.f_u_over80 = m.f_u = f_u;
    };
    Joint_Connection& c = s.r.connection;
    for (Steel_Profile* p : {&c.right.beam.profile, &c.left.beam.profile}) {
        Init_Profile(p);
        p->source = kProfile_Parametrised;
        p->type = kType_I;
        p->d1 = 300, p->d2 = 7.1, p->d3 = 150, p->d4 = 10.7, p->d5 = 150, p->d6 = 10.7;
        steel(p->material);
        Compute_Profile_Values(p, nullptr, 0, "");
    }
    for (int k : {0, 2}) {
        Splice_Plate_Set* set = s.Set(k);
        set->inner_present = 0;
        set->outer.t = 12, set->outer.b = 150, set->outer.l = 330;
        steel(set->outer.material);
        for (Splice_Bolt_Group* g : {&set->left, &set->right}) {
            g->rows = 2, g->cols = 1, g->e1 = 40, g->p1 = 70, g->e2 = 35;
            g->bolt.slip_resistant = slip ? 1 : 0;
            ASSERT_EQ(Bolt_Check(&g->bolt, nullptr, 0), 0);
        }
    }
    s.Derive();
}

// Cover plates with slip-resistant bolts at the ultimate limit state
// (category C, EN 1993-1-8 3.4.1(1)c, Table 3.2): besides N_pl,Rd and
// N_u,Rd the net section must not yield, N_net,Rd = A_net f_y/γ_M0 (EN
// 1993-1-1 6.2.3(4)).  IPE 300 splice under N = 250 kN, M = 50 kNm, V =
// 80 kN; by the profile stiffnesses (centre lines) A = 2 x 1605 + 7.1 x
// 278.6 = 5188.06 mm², I = 2 x 1605 x 144.65² + 2 x 150 x 10.7³/12 + 7.1
// x 278.6³/12 = 79.990e6 mm⁴: tension flange N_f = 250 x 1605/5188.06 + 50e6
// x 144.65 x 1605/79.990e6 = 77.34 + 145.12 = 222.46 kN.
//   Plate 150 x 12, A = 1800, A_net = (150 - 2 x 22) x 12 = 1272 mm²:
//     S235: N_pl = 423.00, N_u = 0.9 x 1272 x 360/1.25 = 329.70, N_net =
//           1272 x 235 = 298.92 kN; U = 222.46/298.92 = 0.744
//     S275 (f_u 430): N_pl = 495.00, N_u = 393.81, N_net = 349.80 kN; U = 0.636
//   Beam flange at the plate width, A = 1605, A_net = 106 x 10.7 = 1134.2 mm²:
//     S235: N_pl = 377.18, N_u = 293.98, N_net = 266.54 kN; U = 0.835
//     S275: N_pl = 441.38, N_u = 351.15, N_net = 311.90 kN; U = 0.713
// Bearing-type bolts keep min(N_pl, N_u): 329.70 and 293.98 kN in S235.
TEST(Splice_Flange, Slip_Resistant_Bolts_Check_The_Net_Section_For_Yielding) {
    struct Case {
        double f_y, f_u;
        bool slip;
        double R_plate, R_flange;
    } cases[] = {
        {235, 360, true, 298.92, 266.537},
        {275, 430, true, 349.80, 311.905},
        {235, 360, false, 329.7024, 293.98464},
    };
    const double N_f = 222.4615e3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f_y << (c.slip ? " C" : " A"));
        Splice s;
        IPE300_Flange_Splice(s, c.f_y, c.f_u, c.slip);
        Joint_Result& r = s.Result();
        r.side[0].splice.parts[0].slot[0] = N_f;
        Splice_Net_Stresses st{10, 100, -100};
        Print_File p;
        ASSERT_EQ(Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1,
                                    p.f, 2, 0, 0, 0),
                  0);
        EXPECT_NEAR(r.side[0].splice.parts[0].slot[7], N_f / (c.R_flange * 1e3), 1e-5);
        const std::string t = p.Text();
        const size_t flange = t.find("╬HTrägerflansch"_cpv);
        ASSERT_NE(flange, std::string::npos) << t;
        const std::string plate = t.substr(0, flange), beam = t.substr(flange);
        EXPECT_NE(plate.find(Fmt_Static("F╬\\t,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf"_cp, c.R_plate,
                                        N_f / (c.R_plate * 1e3))),
                  std::string::npos)
            << plate;
        EXPECT_NE(beam.find(Fmt_Static("F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf"_cp, c.R_flange,
                                       N_f / (c.R_flange * 1e3))),
                  std::string::npos)
            << beam;
        // The net section's yield line where it is checked, in both plates.
        EXPECT_EQ(Count(t, "min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r, N╬\\net,Rd╬r)"_cpv), c.slip ? 2 : 0);
        EXPECT_EQ(
            Count(t, Fmt_Static("N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                                Times_Sign, c.R_plate)),
            c.slip ? 1 : 0);
    }
}

// The slip class of the faying surfaces reaches the splice's bolts (EN
// 1993-1-8 3.9.1, Table 3.7): F_s,Rd = k_s n μ F_p,C/γ_M3 with k_s = 1
// (normal holes), n = 1 (single shear without inner plates), F_p,C = 0.7 x
// 1000 x 245 = 171.5 kN (M20 10.9), γ_M3 = 1.25: 137.2 μ kN, for A to D
// 68.60, 54.88, 41.16, 27.44 kN.  N_f = 222.46 kN on 2 x 2 x 1 bolts: T =
// 55.62 kN.  The web bolts (double shear, n = 2) take the class too.
TEST(Splice_Flange, Slip_Class_Of_The_Splice_Bolts) {
    struct Case {
        int slip_class;
        const char* letter;
        double mu;
    } cases[] = {{0, "A", 0.5}, {1, "B", 0.4}, {2, "C", 0.3}, {3, "D", 0.2}};
    const double N_f = 222.4615e3, F_pC = 0.7 * 1000 * 245;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        Splice s;
        IPE300_Flange_Splice(s, 235, 360, true);
        s.r.connection.right.slip_class = c.slip_class;
        Joint_Result& r = s.Result();
        r.side[0].splice.parts[0].slot[0] = N_f;
        Splice_Net_Stresses st{10, 100, -100};
        Print_File p;
        Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1, p.f, 2, 0, 0,
                          0);
        const double F_s = 1.0 * 1 * c.mu * F_pC / 1.25;
        EXPECT_NEAR(r.side[0].splice.parts[0].slot[9], N_f / 4 / F_s, 1e-6);
        const std::string t = p.Text();
        EXPECT_EQ(
            Count(t, Fmt_Static("Schraubenkategorie C (Gleitflächenklasse %s):"_cp, c.letter)), 1)
            << t;
        EXPECT_NE(t.find(Fmt_Static("F╬\\v,Rd╬r = %.2lf kN"_cp, F_s * 1e-3)), std::string::npos)
            << t;

        Splice_Bolt_Group& web = s.r.connection.cover_plates_web.left;
        web.bolt.slip_resistant = 1;
        ASSERT_EQ(Bolt_Check(&web.bolt, nullptr, 0), 0);
        Print_File w;
        Splice_Web_Input in{&s.r.connection, &st, &r,  0.0, 0.0, 100e3, 0.0, 1.0, 1.25, 1.25,
                            kSplice_Links,   1,   w.f, 2,   0,   0,     0,   0};
        Check_Splice_Web(&in);
        const std::string tw = w.Text();
        EXPECT_EQ(
            Count(tw, Fmt_Static("Schraubenkategorie C (Gleitflächenklasse %s):"_cp, c.letter)), 1)
            << tw;
        EXPECT_NE(tw.find(Fmt_Static("F╬\\v,Rd╬r = %.2lf kN"_cp, 2 * F_s * 1e-3)),
                  std::string::npos)
            << tw;
    }
}

TEST(Splice_Flange, A_Resistance_Of_Zero_Is_A_Failure) {
    // Plates wider than the flange: the flange bolt's edge distance
    // (180 - 260)/2 + 50 = 10 mm gives k1 = 2.8 x 10/22 - 1.7 < 0, so the
    // flange's bearing resistance is not positive.
    Splice s;
    s.r.connection.cover_plates_top.outer.b = 260;
    Joint_Result& r = s.Result();
    r.side[0].splice.parts[0].slot[0] = 300e3;
    Splice_Net_Stresses st{10, 100, -100};
    Print_File p;
    EXPECT_EQ(Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1, p.f, 2,
                                0, 0, 0),
              1);
    EXPECT_NE(p.Text().find("Widerstand = 0"), std::string::npos);
}

TEST(Splice_Flange, Utilisation_Rules) {
    struct Case {
        double E, R, U;
    } cases[] = {
        {1.0005, 1.0, 1.0},    // above 1 and below 1.001: taken as 1
        {1.001, 1.0, 1.001},   // stays, and is "nicht ok"
        {50.0, 100.0, 0.5},    //
        {1.0, 0.001, -1.0},    // no resistance: a failure, never a division
        {1.0, -21.9e3, -1.0},  // a negative resistance likewise
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(splice::Utilisation(c.E, c.R), c.U) << c.E;
}

TEST(Splice_Flange, Contact_Without_Plates_Checks_The_Flange_Only) {
    struct Case {
        double stress;
        bool checked;
    } cases[] = {{-0.0011, true}, {-0.0009, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress);
        Splice s;
        s.r.connection.contact_compression = 1;
        s.r.connection.cover_plates_top.outer_present = 0;
        Joint_Result& r = s.Result();
        r.side[0].splice.parts[0].slot[0] = -300e3;
        Splice_Net_Stresses st{0, c.stress, 0};
        Print_File p;
        EXPECT_EQ(Check_Splice_Side(&s.r.connection, &st, &r, 1.0, 1.25, 1.25, kSplice_Links, 1,
                                    p.f, 2, 0, 0, 0),
                  0);
        const std::string t = p.Text();
        EXPECT_EQ(Count(t, "Druckkraftübertragung über Kontakt"_cpv), c.checked ? 1 : 0);
        EXPECT_EQ(Count(t, "Schrauben"), 0);
        if (!c.checked) {
            EXPECT_EQ(t, "");
        }
    }
}

}  // namespace
