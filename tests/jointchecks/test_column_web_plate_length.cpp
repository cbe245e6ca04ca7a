// The length of a supplementary column web plate computed from end to end:
// stated and checked once, against the reach through the effective widths
// of the web in tension and in compression (EN 1993-1-8 6.2.6.1(10),
// Figure 6.5), worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad.h"
#include "annex/registry.h"
#include "components/joint_model/joint_geometry.h"
#include "jd_test_paths.h"
#include "joint/exchange_file.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "jointchecks/joint_fixture.h"
#include "parts/material.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

Steel_Profile Rolled_I(double h, double b, double t_w, double t_f, double r) {
    Steel_Profile p{};
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.d1 = h, p.d2 = t_w, p.d3 = b, p.d4 = t_f, p.d5 = b, p.d6 = t_f;
    p.rolled = 1;
    p.r = r;
    Material_Init_Default(&p.material);  // S235
    Compute_Profile_Values(&p, nullptr, 0, "");
    return p;
}

// HE 240 B column (t_fc 17, r 21) with an IPE 360 (t_f 12.7) welded to its
// flange, a_f = 7 mm, a_w = 4 mm, S235; a web plate t_s = 10 mm, a_s = 8 mm.
// M = 110 kNm hogging, V = 120 kN at the face.
struct Welded_Web_Plate : Joint {
    Joint_Record calc{}, stage2{};
    Face_Force_Block faces{};
    Joint_Run_Context run{calc, stage2, faces};
    Welded_Web_Plate() : Joint(kJoint_Beam_Column, kSide_Right) {
        Joint_Connection& c = r.connection;
        c.column.profile = Rolled_I(240.0, 240.0, 10.0, 17.0, 21.0);
        c.column.web_plate_count = 1;
        c.column.web_plate.t = 10.0;
        Material_Init_Default(&c.column.web_plate.material);
        c.column.web_plate_weld = 8.0;
        Joint_Side& s = c.right;
        s = Joint_Side{};
        s.connection_kind = kConnection_Welded;
        s.beam.profile = s.beam.face_profile = Rolled_I(360.0, 170.0, 8.0, 12.7, 18.0);
        s.weld_flange_top.a = s.weld_flange_bottom.a = 7.0;
        s.weld_web.a = 4.0;
        r.safety_factors.gamma_M1 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        r.checks_enabled = 1;
        Set(0, 0.0, 110e6, 120e3);
    }
    ~Welded_Web_Plate() {
        Joint_Release(&calc);
        Joint_Release(&stage2);
        Oli_Heading_Level = 0;
    }
    std::string Compute() {
        Print_Capture out;
        Compute_Joint_On(run, &r, out.file());
        return out.Text();
    }
};

// An example's input read with the catalogue and annex of the build; the
// annex it loads is forgotten again, so later tests take the recommended
// values as before.
struct Example_Scope {
    explicit Example_Scope(const char* application) {
        setenv("DATA", JD_DATA_DIR, 1);
        setenv("WRX_APPLICATION_NUMBER", application, 1);
    }
    ~Example_Scope() {
        unsetenv("DATA");
        unsetenv("WRX_APPLICATION_NUMBER");
        NAD_Forget_State();
        NAD_Registry_Forget_State();
    }
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Each flange's zone in the web, b_eff,c,wc (eq. 6.11) = b_eff,t,wc (eq.
// 6.16) = t_fb + 2 sqrt2 a_f + 5 (t_fc + r) = 12.7 + 19.80 + 190 = 222.5 mm,
// is centred on its flange; the flanges lie z = h - t_fb = 360 - 12.7 =
// 347.3 mm apart.  The plate must run from the outer edge of the one to the
// outer edge of the other: z + (b_eff,t + b_eff,c)/2 = 347.3 + 222.5 =
// 569.8 mm, not b_eff,c + b_eff,t = 445.0 mm.  Left open (the standard
// settings always leave it open), it is stated once, with the clear length
// at the beam (360 mm) it must also reach, and the data check no longer
// checks the clear length as if it were the plate's.  Given: 500 mm fails
// with the dimension error, 570 mm passes.
TEST(Column_Web_Plate_Length, Through_The_Effective_Widths_Of_Tension_And_Compression) {
    const std::string stated =
        "erforderliche Länge des Stegblechs l╬\\s╬r = z+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = 569.8 mm > "
        "min l╬\\s╬r = 360.0 mm,  z = 347.3 mm,  b╬\\eff,t╬r = 222.5 mm,  b╬\\eff,c╬r = 222.5 mm  "_cp +
        std::string(Markup_Ok());
    const std::string checked =
        "Stegblechlänge l╬\\s╬r = %s erforderliche Länge "
        "z+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = 569.8 mm"_cp;
    const struct {
        double l_s;  // 0: left open
        const char* line;
        bool fails;
    } cases[] = {
        {0.0, nullptr, false},
        {500.0, "500.0 mm <", true},
        {570.0, "570.0 mm >", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.l_s);
        Welded_Web_Plate j;
        j->further_settings = k.l_s > 0.0 ? 1 : 0;
        j->connection.column.web_plate.l = k.l_s;
        j->print_options.result_level = 2;
        const std::string text = j.Compute();
        ASSERT_EQ(j->input_error, k.fails ? 1 : 0) << text;
        EXPECT_EQ(Has(text, "Fehler in den Abmessungen des Stegblechs"_cp), k.fails) << text;
        EXPECT_FALSE(Has(text, "b╬\\eff,c╬r+b╬\\eff,t╬r"_cp));
        if (k.l_s <= 0.0) {
            EXPECT_TRUE(Has(text, stated)) << text;
            EXPECT_FALSE(Has(text, "min l╬\\s╬r = 360.00 mm"_cp)) << text;
            EXPECT_FALSE(Has(text, "Länge des Stegblechs l╬\\s╬r = 360.0 mm"_cp)) << text;
            EXPECT_LT(j->connection.column.web_plate.l, 0.1);
            continue;
        }
        std::string line = checked;
        line.replace(line.find("%s"), 2, k.line);
        EXPECT_TRUE(Has(text, line + ",  z = 347.3 mm")) << text;
        EXPECT_TRUE(Has(text, std::string(k.fails ? Markup_Not_Ok() : Markup_Ok()))) << text;
    }
}

// The extended end plate of the 153-end-plate example (IPE 400 on HE 300 B,
// S355; t_p 25, row 1 45 mm above the beam, bolt gauge w = 120 mm) with a web
// plate of 11 mm (a_s 8 mm).  The tension zone is the column flange T-stub of
// row 1 alone, centred on the row, h_1 = 45 + 400 - 13.5/2 = 438.25 mm from
// the centre of compression: m = (120 - 11)/2 - 0.8 27 = 32.9 mm, e = (300 -
// 120)/2 = 90 mm, l_eff = min(2 pi m, 4m + 1.25e) = min(206.72, 244.1) =
// 206.72 mm (Table 6.4, inner row).  The compression zone b_eff,c,wc = t_fb
// + 2 sqrt2 a_p + 5 (t_fc + s) + s_p = 13.5 + 22.63 + 230 + 38.69 = 304.82
// mm (s_p = t_p + the 25 mm projection less sqrt2 a_p), centred on the lower
// flange.  Reach 438.25 + (206.72 + 304.82)/2 = 694.0 mm.  With the column
// ending e_1 = 60 mm above row 1, the row's end patterns give l_eff =
// min(2 pi m, pi m + 2e_1, 4m + 1.25e, 2m + 0.625e + e_1) = min(206.72,
// 223.4, 244.1, 182.05) = 182.05 mm, whose half (91.0 mm) would pass the
// column end: the zone stops there, 438.25 + 60 + 152.41 = 650.7 mm.  A
// plate given 650 mm on the continuous column fails.
TEST(Column_Web_Plate_Length, Bolted_Row_Through_The_Column_Flange_T_Stub) {
    const Example_Scope example("153");
    const std::string values =
        ",  h╬\\1╬r = 438.2 mm,  b╬\\eff,t╬r = %s mm,  b╬\\eff,c╬r = 304.8 mm"_cp;
    const struct {
        double e_1, l_s;
        const char *line, *b_t, *tail;
        bool fails;
    } cases[] = {
        {0.0, 0.0,
         "erforderliche Länge des Stegblechs l╬\\s╬r = h╬\\1╬r+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = "
         "694.0 mm > min l╬\\s╬r = 400.0 mm"_cp,
         "206.7", "", false},
        {60.0, 0.0,
         "erforderliche Länge des Stegblechs l╬\\s╬r = h╬\\1╬r+e╬\\1╬r+b╬\\eff,c╬r/2 = 650.7 mm "
         "> min l╬\\s╬r = 400.0 mm"_cp,
         "182.1", ",  e╬\\1╬r = 60.0 mm"_cp, false},
        {0.0, 650.0,
         "Stegblechlänge l╬\\s╬r = 650.0 mm < erforderliche Länge "
         "h╬\\1╬r+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = 694.0 mm"_cp,
         "206.7", "", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        Joint j;
        Joint_Record calc{}, stage2{};
        Face_Force_Block faces{};
        Joint_Run_Context run{calc, stage2, faces};
        const std::string input =
            std::string(JD_SOURCE_DIR) + "/examples/153-end-plate/P001_01.INP";
        ASSERT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
        j->further_settings = 1;  // keeps the column end and a given length
        Joint_Connection& c = j->connection;
        c.right.column_end_e1 = k.e_1;
        c.column.web_plate_count = 1;
        c.column.web_plate.t = 11.0;
        c.column.web_plate.l = k.l_s;
        Material_Copy(&c.column.profile.material, &c.column.web_plate.material);
        c.column.web_plate_weld = 8.0;
        j->print_options.result_level = 2;
        Print_Capture out;
        Compute_Joint_On(run, &j.r, out.file());
        const std::string text = out.Text();
        std::string line =
            k.line + values + k.tail + "  " + std::string(k.fails ? Markup_Not_Ok() : Markup_Ok());
        line.replace(line.find("%s"), 2, k.b_t);
        EXPECT_TRUE(Has(text, line)) << text;
        EXPECT_EQ(Has(text, "Fehler in den Abmessungen des Stegblechs"_cp), k.fails);
        EXPECT_EQ(j->input_error, k.fails ? 1 : 0);
        Joint_Release(&calc);
        Joint_Release(&stage2);
    }
}

namespace {

// The 153-end-plate example with the web plate of the bolted test above,
// its length left open.
void Bolted_Web_Plate(Joint& j) {
    const std::string input = std::string(JD_SOURCE_DIR) + "/examples/153-end-plate/P001_01.INP";
    ASSERT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
    Joint_Connection& c = j->connection;
    c.column.web_plate_count = 1;
    c.column.web_plate.t = 11.0;
    c.column.web_plate.l = 0.0;
    Material_Copy(&c.column.profile.material, &c.column.web_plate.material);
    c.column.web_plate_weld = 8.0;
}

// The rectangles (width, height in mm, top edge in paper cm) of the first
// drawing of a print list, drawn at the scale it states ("Maßstab 1:n":
// 10 n mm per paper cm).
struct Drawn_Rectangle {
    double w, h, y_top;
};
std::vector<Drawn_Rectangle> First_Drawing_Rectangles(const std::string& text) {
    std::vector<Drawn_Rectangle> out;
    const size_t from = text.find("#SHOWGRAFIC");
    if (from == std::string::npos) return out;
    const size_t to = text.find("#SHOWGRAFIC", from + 1);
    const std::string block = text.substr(from, to == std::string::npos ? to : to - from);
    const std::string scale = "«Maßstab 1:"_cp;
    const size_t at = block.find(scale);
    if (from == std::string::npos || at == std::string::npos) return out;
    const double mm = 10.0 * std::atof(block.c_str() + at + scale.size());
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
        double x[4], y[4];
        if (std::sscanf(line.c_str(), " 18 4 %lf %lf %lf %lf %lf %lf %lf %lf", &x[0], &y[0], &x[1],
                        &y[1], &x[2], &y[2], &x[3], &y[3]) != 8)
            continue;
        const auto [x0, x1] = std::minmax({x[0], x[1], x[2], x[3]});
        const auto [y0, y1] = std::minmax({y[0], y[1], y[2], y[3]});
        out.push_back({(x1 - x0) * mm, (y1 - y0) * mm, y0});
    }
    return out;
}

}  // namespace

// The print-list drawing (and with it the plot file and the screen sketch)
// comes before the computation, yet must show the plate as long as the
// list states it, 694.0 mm by hand above, not the clear length 400 mm.  It
// lies from the row's zone to the compression zone: row 1 stands 45 mm
// above the beam's top edge (h_1 = 438.25 mm above the lower flange's middle
// at 400 - 6.75 = 393.25 mm), so the plate runs from 45 + 206.72/2 = 148.36
// mm above the top edge to 393.25 + 304.82/2 = 545.66 mm below it; its
// width b_s = d_c = 300 - 2 (19 + 27) = 208 mm.  A welded side (the geometry
// places it) and a given length need no computation; the record is not
// changed.
TEST(Column_Web_Plate_Length, Bolted_Plate_Drawn_At_The_Stated_Length) {
    const Example_Scope example("153");
    Joint j;
    Bolted_Web_Plate(j);
    double top = 0.0, bottom = 0.0;
    ASSERT_EQ(Joint_Column_Web_Plate_Reach(&j.r, &top, &bottom), 1);
    EXPECT_NEAR(top, -148.36, 0.01);
    EXPECT_NEAR(bottom, 545.66, 0.01);
    EXPECT_EQ(j->connection.column.web_plate_reach_bottom, 0.0);
    EXPECT_EQ(j->connection.column.web_plate.l, 0.0);

    Joint_Record calc{}, stage2{};
    Face_Force_Block faces{};
    Joint_Run_Context run{calc, stage2, faces};
    j->print_options.graphics = 1;
    Print_Capture out;
    Compute_Joint_On(run, &j.r, out.file());
    const std::string text = out.Text();
    ASSERT_TRUE(Has(text,
                    "erforderliche Länge des Stegblechs l╬\\s╬r = "
                    "h╬\\1╬r+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = 694.0 mm"_cp));
    const std::vector<Drawn_Rectangle> drawn = First_Drawing_Rectangles(text);
    int plates = 0, clear = 0;
    for (const Drawn_Rectangle& r : drawn) {
        if (std::fabs(r.w - 208.0) > 0.05) continue;
        plates += std::fabs(r.h - 694.02) < 0.05;
        clear += std::fabs(r.h - 400.0) < 0.05;
    }
    EXPECT_EQ(plates, 1) << text.substr(0, 20000);
    EXPECT_EQ(clear, 0);
    Joint_Release(&calc);
    Joint_Release(&stage2);

    Welded_Web_Plate welded;
    EXPECT_EQ(Joint_Column_Web_Plate_Reach(&welded.r, &top, &bottom), 0);
    Joint given;
    Bolted_Web_Plate(given);
    given->connection.column.web_plate.l = 700.0;
    EXPECT_EQ(Joint_Column_Web_Plate_Reach(&given.r, &top, &bottom), 0);
}

// One plate on the web serves both beams: it must reach through the zones
// of each, and the drawing draws their envelope.  IPE 360 right (as above,
// from 6.35 - 111.25 = -104.90 to 360 - 6.35 + 111.25 = 464.90 mm below
// its top edge, 569.8 mm), IPE 330 left 50 mm higher (t_f 11.5, b_eff =
// 11.5 + 19.80 + 190 = 221.30 mm, z = 318.5: from -50 + 5.75 - 110.65 =
// -154.90 to -50 + 330 - 5.75 + 110.65 = 384.90, 539.8 mm): the plate from
// -154.90 to 464.90, 619.8 mm, longer than either side's own.  Each side
// states its own and that envelope as the plate's length, which the
// drawing shows; a given 600 mm passes each side's own and fails the
// envelope.
TEST(Column_Web_Plate_Length, Two_Sided_Envelope_Stated_As_Drawn) {
    const std::string envelope =
        "Länge des Stegblechs als Hüllende beider Anschlussseiten und aller Lastkombinationen: "
        "l╬\\s╬r = 619.8 mm (so gezeichnet)"_cp;
    for (const double l_s : {0.0, 600.0}) {
        SCOPED_TRACE(l_s);
        Welded_Web_Plate j;
        Joint_Connection& c = j->connection;
        c.joint_side = kSide_Both;
        c.left = c.right;
        c.left.beam.profile = c.left.beam.face_profile = Rolled_I(330.0, 160.0, 7.5, 11.5, 18.0);
        c.beam_level_offset = -50.0;
        j.Set(1, 0.0, 44e6, 60e3);
        j->further_settings = l_s > 0.0 ? 1 : 0;
        c.column.web_plate.l = l_s;
        j->print_options.result_level = 2;
        const std::string text = j.Compute();
        double top = 0.0, bottom = 0.0;
        ASSERT_EQ(Column_Web_Plate_Span(&c, &top, &bottom), 1);
        EXPECT_NEAR(bottom - top, 619.799, 0.01);
        if (l_s <= 0.0) {
            EXPECT_EQ(j->input_error, 0) << text;
            EXPECT_TRUE(Has(text, "z+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = 569.8 mm"_cp)) << text;
            EXPECT_TRUE(Has(text, "z+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = 539.8 mm"_cp)) << text;
            const size_t first = text.find(envelope);
            ASSERT_NE(first, std::string::npos) << text;
            EXPECT_NE(text.find(envelope, first + 1), std::string::npos) << "both sides";
        } else {
            EXPECT_EQ(j->input_error, 1) << text;
            EXPECT_TRUE(Has(text,
                            "Stegblechlänge l╬\\s╬r = 600.0 mm > erforderliche Länge "
                            "z+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 = 569.8 mm"_cp))
                << text;
            EXPECT_TRUE(Has(text,
                            "Stegblechlänge l╬\\s╬r = 600.0 mm < erforderliche Länge beider "
                            "Anschlussseiten und aller Lastkombinationen = 619.8 mm  "_cp +
                                std::string(Markup_Not_Ok())))
                << text;
        }
    }
}

// A frame corner or T-joint ends the column at the beam's top: the plate
// runs from the outer edge of the lower zone to the column's end, which
// cuts the upper zone.  IPE 360 welded flush with the top of an HE 240 B
// (a_f = 7 mm): b_eff,c = b_eff,t = 222.5 mm as above, z = 347.3 mm; the
// tension zone above the top flange's centre stops at the column's end
// t_fb/2 = 6.35 mm above it: 6.35 + 347.3 + 222.5/2 = 464.9 mm (the sum of
// the widths, 445.0 mm, asked less; a given 450 mm fails, 465 mm passes).
// Under a sagging moment the compression zone at the top is the one cut:
// 222.5/2 + 347.3 + 6.35 = 464.9 mm.  A T-joint's welded tension flange at
// the column's end has the one-sided width 12.7 + sqrt2 7 + 2.5 (17 + 21) =
// 117.6 mm (its half still beyond the end): 464.9 mm.  IPE 600 (t_f 19) on
// HE 300 B (t_fc 19, r 27), a_f = 8 mm: b_eff = 19 + 2 sqrt2 8 + 5 (19 +
// 27) = 271.63 mm each, z = 581 mm, 9.5 + 581 + 135.81 = 726.3 mm (543.3 mm
// the sum).
TEST(Column_Web_Plate_Length, Frame_Corner_And_T_Joint_Up_To_The_Column_End) {
    const struct {
        int type;
        bool deep;  // IPE 600 on HE 300 B
        double M, l_s;
        const char* line;
        const char* values;
        bool fails;
    } cases[] = {
        {kJoint_Frame_Corner, false, 110e6, 0.0,
         "erforderliche Länge des Stegblechs l╬\\s╬r = z+e+b╬\\eff,c╬r/2 = 464.9 mm > min "
         "l╬\\s╬r = 336.0 mm",
         "z = 347.3 mm,  b╬\\eff,t╬r = 222.5 mm,  b╬\\eff,c╬r = 222.5 mm,  e = 6.3 mm", false},
        {kJoint_Frame_Corner, false, 110e6, 450.0,
         "Stegblechlänge l╬\\s╬r = 450.0 mm < erforderliche Länge z+e+b╬\\eff,c╬r/2 = 464.9 mm",
         "z = 347.3 mm", true},
        {kJoint_Frame_Corner, false, 110e6, 465.0,
         "Stegblechlänge l╬\\s╬r = 465.0 mm > erforderliche Länge z+e+b╬\\eff,c╬r/2 = 464.9 mm",
         "z = 347.3 mm", false},
        {kJoint_Frame_Corner, false, -110e6, 0.0,
         "erforderliche Länge des Stegblechs l╬\\s╬r = b╬\\eff,t╬r/2+z+e = 464.9 mm",
         "z = 347.3 mm", false},
        {kJoint_T_Joint, false, 110e6, 0.0, "z+e+b╬\\eff,c╬r/2 = 464.9 mm",
         "b╬\\eff,t╬r = 117.6 mm,  b╬\\eff,c╬r = 222.5 mm", false},
        {kJoint_Frame_Corner, true, 400e6, 0.0, "z+e+b╬\\eff,c╬r/2 = 726.3 mm",
         "z = 581.0 mm,  b╬\\eff,t╬r = 271.6 mm,  b╬\\eff,c╬r = 271.6 mm,  e = 9.5 mm", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.line) + " " + std::to_string(k.M));
        Welded_Web_Plate j;
        Joint_Connection& c = j->connection;
        c.joint_type = k.type;
        c.variant = 1;
        if (k.deep) {
            c.column.profile = Rolled_I(300.0, 300.0, 11.0, 19.0, 27.0);
            c.column.web_plate.t = 11.0;
            c.right.beam.profile = c.right.beam.face_profile =
                Rolled_I(600.0, 220.0, 12.0, 19.0, 24.0);
            c.right.weld_flange_top.a = c.right.weld_flange_bottom.a = 8.0;
        }
        if (k.type == kJoint_T_Joint) {
            c.joint_side = kSide_Both;
            c.left = c.right;
            j.Set(1, 0.0, k.M, 120e3);
        }
        j.Set(0, 0.0, k.M, 120e3);
        j->further_settings = k.l_s > 0.0 ? 1 : 0;
        c.column.web_plate.l = k.l_s;
        j->print_options.result_level = 2;
        const std::string text = j.Compute();
        const size_t at = text.find(cp850::From_Utf8(k.line).value());
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_TRUE(Has(line, cp850::From_Utf8(k.values).value())) << line;
        EXPECT_TRUE(Has(line, std::string(k.fails ? Markup_Not_Ok() : Markup_Ok()))) << line;
        EXPECT_EQ(Has(text, "Fehler in den Abmessungen des Stegblechs"_cp), k.fails) << text;
        EXPECT_EQ(j->input_error, k.fails ? 1 : 0);
        EXPECT_FALSE(Has(text, "b╬\\eff,c╬r+b╬\\eff,t╬r"_cp));
    }
}

// The bolted side of the test above on a frame corner (read as one of
// application 154): the column ends at the end plate's top edge, e_1' = e_o
// = 45 mm above row 1 (h_p,o = 90 mm).  Row 1's T-stub is an end row: l_eff
// = min(2 pi m, pi m + 2 e_1, 4m + 1.25e, 2m + 0.625e + e_1) = min(206.72,
// 193.36, 244.1, 65.8 + 56.25 + 45 = 167.05) = 167.05 mm, whose half (83.5
// mm) passes the column's end: h_1 + e_1 + b_eff,c/2 = 438.25 + 45 + 152.41
// = 635.7 mm (the sum of the widths 471.9 mm).
TEST(Column_Web_Plate_Length, Bolted_Frame_Corner_Up_To_The_Column_End) {
    const Example_Scope example("154");
    Joint j;
    Bolted_Web_Plate(j);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 1;
    c.joint_side = kSide_Right;
    j->further_settings = 1;
    j.Set(0, 0.0, 200e6, 100e3);
    Joint_Record calc{}, stage2{};
    Face_Force_Block faces{};
    Joint_Run_Context run{calc, stage2, faces};
    j->print_options.result_level = 2;
    Print_Capture out;
    Compute_Joint_On(run, &j.r, out.file());
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text,
                    "erforderliche Länge des Stegblechs l╬\\s╬r = h╬\\1╬r+e+b╬\\eff,c╬r/2 = "
                    "635.7 mm"_cp))
        << text;
    EXPECT_TRUE(Has(text,
                    "h╬\\1╬r = 438.2 mm,  b╬\\eff,t╬r = 167.1 mm,  b╬\\eff,c╬r = 304.8 mm,  "
                    "e = 45.0 mm bis zum Stützenende"_cp))
        << text;
    Joint_Release(&calc);
    Joint_Release(&stage2);
}

// The drawings draw a frame corner's plate of open length as long as the
// list states it, from the column's end: the welded corner above, flush
// with the beam's top (0 mm), to 360 - 6.35 + 111.25 = 464.9 mm below it,
// b_s = d_c = 240 - 2 (17 + 21) = 164 mm wide (not the clear length 360 -
// 2 * 12.7 = 334.6 mm); the bolted one from the column's end at the end
// plate's top edge, 90 mm above the beam's top (row 1 45 mm above it, e_1'
// = 45 mm), through 635.7 mm.  The record is not changed.
TEST(Column_Web_Plate_Length, Frame_Corner_Plate_Drawn_At_The_Stated_Length) {
    Welded_Web_Plate j;
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 1;
    double top = 1.0, bottom = 0.0;
    ASSERT_EQ(Joint_Column_Web_Plate_Reach(&j.r, &top, &bottom), 1);
    EXPECT_NEAR(top, 0.0, 0.01);
    EXPECT_NEAR(bottom, 464.9, 0.01);
    EXPECT_EQ(c.column.web_plate_reach_bottom, 0.0);
    j->print_options.graphics = j->print_options.input_parameters = 1;
    j->print_options.result_level = 2;
    const std::string text = j.Compute();
    ASSERT_TRUE(Has(text, "z+e+b╬\\eff,c╬r/2 = 464.9 mm"_cp)) << text;
    int plates = 0, clear = 0;
    for (const Drawn_Rectangle& r : First_Drawing_Rectangles(text)) {
        if (std::fabs(r.w - 164.0) > 0.05) continue;
        plates += std::fabs(r.h - 464.9) < 0.05;
        clear += std::fabs(r.h - 334.6) < 0.05;
    }
    EXPECT_EQ(plates, 1) << text.substr(0, 20000);
    EXPECT_EQ(clear, 0);

    const Example_Scope example("154");
    Joint bolted;
    Bolted_Web_Plate(bolted);
    Joint_Connection& b = bolted->connection;
    b.joint_type = kJoint_Frame_Corner;
    b.variant = 1;
    b.joint_side = kSide_Right;
    bolted.Set(0, 0.0, 200e6, 100e3);
    ASSERT_EQ(Joint_Column_Web_Plate_Reach(&bolted.r, &top, &bottom), 1);
    EXPECT_NEAR(top, -90.0, 0.01);
    EXPECT_NEAR(bottom - top, 635.7, 0.05);
}
