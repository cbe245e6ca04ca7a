// The scaled joint drawing: scale and window, the plot file, the fastener
// label, the profile sketch in place of a drawing and the flange-angle
// detail.  Graphics are tested by invariants: every entity lies inside the
// window, the expected texts are present.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "annex/annex_fixture.h"
#include "drawing/detail_section.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_frame.h"
#include "drawing_fixture.h"
#include "elevation_codes.h"
#include "foundation/plotfile.h"
#include "joint/joint_defaults.h"
#include "joint/joint_test.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "platform/capture.h"
#include "platform/cp850.h"
#include "platform/temp_dir.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_stream.h"

namespace {

using annex_test::Written_By;

// The window line of the first graphic block, in paper cm: x1 x2 y1 y2.
bool Window_Of(const std::string& text, double w[4]) {
    const size_t at = text.find("#SHOWGRAFIC");
    if (at == std::string::npos) return false;
    std::istringstream in(text.substr(at));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line != "-1") {
    }
    return static_cast<bool>(in >> w[0] >> w[1] >> w[2] >> w[3]);
}

// Everything drawn lies inside the window of the block.
void Expect_Inside_Window(const Drawn& d) {
    double w[4];
    ASSERT_TRUE(Window_Of(d.text, w)) << d.text.substr(0, 200);
    double x0, y0, x1, y1;
    Oli_Get_Bounding_Box(&x0, &y0, &x1, &y1);
    ASSERT_LE(x0, x1);
    const double k = 1.0 / d.R;  // paper cm per drawing unit
    const double tol = 1e-6;
    EXPECT_GE(x0 * k, std::min(w[0], w[1]) - tol);
    EXPECT_LE(x1 * k, std::max(w[0], w[1]) + tol);
    EXPECT_GE(y0 * k, std::min(w[2], w[3]) - tol);
    EXPECT_LE(y1 * k, std::max(w[2], w[3]) + tol);
}

TEST_F(Joint_Drawing_Test, Default_Joint_Automatic_Scale_Fits_The_Window) {
    const Drawn d = Draw(&j.r, 2);
    ASSERT_GT(d.R, 0.0);
    // The automatic scale is a standard one, and the drawing says which.
    EXPECT_DOUBLE_EQ(d.R, 10.0 * Joint_Drawing_Standard_Scale(0.1 * d.R));
    EXPECT_TRUE(Has(d.text, "#SHOWGRAFIC"));
    EXPECT_TRUE(Has(d.text, " 8 6\n 7 9\n 4 1\n 38 0   0\n")) << d.text.substr(0, 300);
    char note[40];
    Joint_Drawing_Scale_Note(d.R, note, sizeof note);
    EXPECT_TRUE(Has(d.text, note)) << note;
    EXPECT_TRUE(Has(d.text, "HE280A")) << "profile names";
    Expect_Inside_Window(d);
}

TEST_F(Joint_Drawing_Test, Fixed_Scale_Gives_R_And_The_Note) {
    const Drawn d = Draw(&j.r, 0, 20.0);
    EXPECT_DOUBLE_EQ(d.R, 200.0);
    EXPECT_TRUE(Has(d.text, "Maßstab 1:20.0"_cp));
    Expect_Inside_Window(d);
}

TEST_F(Joint_Drawing_Test, Plot_File_Of_Each_Connection_Kind_Is_Complete) {
    for (int kind : {kConnection_End_Plate, kConnection_Welded, kConnection_Flange_Angles}) {
        SCOPED_TRACE(kind);
        j->connection.right.connection_kind = kind;
        const Drawn d = Draw(&j.r, 0, 0.0, 1);
        ASSERT_GT(d.R, 0.0);
        Expect_Inside_Window(d);
        const std::string plot = Temp_Dir::Read(plot_name);
        EXPECT_TRUE(Has(plot, "*ENTITIES")) << plot.substr(0, 200);
        EXPECT_TRUE(Has(plot, "12: Rahmenecke"));
        ASSERT_GE(plot.size(), 6u);
        EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n");
        EXPECT_FALSE(Plot_Is_Open());
    }
}

TEST_F(Joint_Drawing_Test, Plot_File_That_Cannot_Be_Created_Is_Reported) {
    const std::string bad = dir / "missing/dir/P.SPF";
    Register_Position_Plot(bad.c_str(), "1", "T");
    Message_Capture messages;
    const Drawn d = Draw(&j.r, 0, 0.0, 1);
    EXPECT_GT(d.R, 0.0);
    EXPECT_TRUE(Has(d.text, "#SHOWGRAFIC")) << "the print list is written all the same";
    EXPECT_TRUE(Has(messages.Text(), "Plotdatei")) << messages.Text();
}

TEST_F(Joint_Drawing_Test, Fastener_Label_By_Grade_And_Bolt) {
    struct Case {
        int uniform, user_strengths, user_dimensions, kind;
        const char* label;
    };
    const Case cases[] = {
        {1, 0, 0, kConnection_End_Plate, "S355,M20,10.9(HV)"},
        {0, 0, 0, kConnection_End_Plate, "M20,10.9(HV)"},
        {0, 1, 0, kConnection_End_Plate, "M20"},
        {1, 0, 1, kConnection_End_Plate, "S355"},
        {0, 0, 0, kConnection_Welded, ""},
        {1, 0, 0, kConnection_Welded, "S355"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Joint_Reset(&j.r);
        j->uniform_grade = c.uniform;
        j->uniform_material.user_defined = 0;
        j->uniform_material.grade = 0;
        while (std::string(Steel_Grade_Name(0, j->uniform_material.grade)) != "S355")
            ++j->uniform_material.grade;
        Joint_Side& s = j->connection.right;
        s.connection_kind = c.kind;
        Bolt_Init_Default(&s.bolt);
        s.bolt.user_strengths = c.user_strengths;
        s.bolt.user_dimensions = c.user_dimensions;
        char text[64];
        Joint_Fastener_Label_Text(&j.r, 0, text, sizeof text);
        EXPECT_STREQ(text, c.label);
        // Drawn under the elevation of one side alone, never with both sides.
        if (*c.label) {
            EXPECT_TRUE(Has(Draw(&j.r, 0).text, c.label));
            j->connection.joint_side = kSide_Both;
            j->connection.left = j->connection.right;
            EXPECT_FALSE(Has(Draw(&j.r, 2).text, c.label));
        }
    }
}

TEST_F(Joint_Drawing_Test, Two_Sided_Joint_Is_Wider_And_Keeps_The_Window) {
    const double R_one = Draw(&j.r, 0).R;
    j->connection.joint_side = kSide_Both;
    j->connection.left = j->connection.right;
    for (int side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        const Drawn d = Draw(&j.r, side);
        ASSERT_GT(d.R, 0.0);
        Expect_Inside_Window(d);
        if (side == 0) {
            EXPECT_DOUBLE_EQ(d.R, R_one) << "the right side alone as before";
        }
        if (side == 2) {
            EXPECT_GT(d.R, R_one) << "both sides need a smaller scale";
        }
    }
}

TEST_F(Joint_Drawing_Test, Beam_Level_Offset_Lowers_One_Side) {
    j->connection.joint_side = kSide_Both;
    j->connection.left = j->connection.right;
    const Drawn level = Draw(&j.r, 2, 20.0);
    j->connection.beam_level_offset = -50.0;
    const Drawn low = Draw(&j.r, 2, 20.0);
    Expect_Inside_Window(low);
    double w0[4], w1[4];
    ASSERT_TRUE(Window_Of(level.text, w0));
    ASSERT_TRUE(Window_Of(low.text, w1));
    // H grows by 50 mm: the window's lower edge moves down by 50 mm of the object.
    EXPECT_NEAR((w1[2] - w0[2]) * 200.0, 50.0, 1e-3);
    j->connection.beam_level_offset = 0.005;
    double w2[4];
    ASSERT_TRUE(Window_Of(Draw(&j.r, 2, 20.0).text, w2));
    EXPECT_DOUBLE_EQ(w2[2], w0[2]) << "an offset below 0.01 mm changes nothing";
}

// Weld leaders by joint and execution, with throats of 5 mm: end plate with
// overhangs (outer and inner seam per flange and the web), welded to the
// column (one leader per flange and the web), a fillet-welded splice (one
// per flange and the web), a full-penetration splice (none).  Every variant
// completes its plot file; those with the column beside the beam stay inside
// their window.
TEST_F(Joint_Drawing_Test, Weld_Leaders_And_Window_By_Joint) {
    struct Case {
        int joint_type, variant, kind, execution;
        int leaders;  // -1: not counted
        bool window;
    };
    const Case cases[] = {
        {kJoint_Beam_Column, 1, kConnection_End_Plate, 0, 5, true},
        {kJoint_Beam_Column, 1, kConnection_Welded, 0, 3, true},
        {kJoint_Beam_Splice, 1, kConnection_Welded, 0, 3, true},
        {kJoint_Beam_Splice, 1, kConnection_Welded, 1, 0, true},
        {kJoint_Beam_Splice, 1, kConnection_End_Plate, 0, -1, true},
        {kJoint_Frame_Corner, 1, kConnection_Welded, 0, -1, true},
        {kJoint_T_Joint, 1, kConnection_End_Plate, 0, -1, true},
        {kJoint_Frame_Corner, 2, kConnection_Welded, 0, -1, false},
        {kJoint_Frame_Corner, 2, kConnection_End_Plate, 0, -1, true},
        {kJoint_T_Joint, 2, kConnection_Welded, 0, -1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.joint_type << "/" << k.variant << " kind " << k.kind
                                        << " execution " << k.execution);
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        c.joint_type = k.joint_type;
        c.variant = k.variant;
        Joint_Side& s = c.right;
        s.connection_kind = k.kind;
        s.weld_execution = k.execution;
        for (Weld_Seam* w : {&s.weld_flange_top, &s.weld_web, &s.weld_flange_bottom}) w->a = 5.0;
        const Drawn d = Draw(&j.r, 2, 0.0, 1);
        ASSERT_GT(d.R, 0.0);
        if (k.window) Expect_Inside_Window(d);
        if (k.leaders >= 0) {
            EXPECT_EQ(Count(d.text, "a5"), size_t(k.leaders));
        }
        const std::string plot = Temp_Dir::Read(plot_name);
        ASSERT_GE(plot.size(), 6u);
        EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n");
    }
}

// A graphic text of the print list stands between the bytes 0xAE and 0xAF.
std::string Graphic_Text(const std::string& text) {
    return "\xAE" + text + "\xAF";
}

TEST_F(Joint_Drawing_Test, Column_Web_Reinforcement_Note) {
    struct Case {
        int count;
        double t;
        const char* note;
    };
    for (const Case& k : {Case{1, 8.0, "Stegblechverstärkung (einseitig), t = 8.0 mm"_cp},
                          Case{2, 10.0, "Stegblechverstärkung (beidseitig), t = 10.0 mm"_cp}}) {
        SCOPED_TRACE(k.count);
        Column_Member& col = j->connection.column;
        col.web_plate_count = k.count;
        col.web_plate.t = k.t;
        const Drawn d = Draw(&j.r, 0);
        EXPECT_TRUE(Has(d.text, Graphic_Text(k.note))) << "in small text";
        Expect_Inside_Window(d);
    }
    j->connection.column.web_plate_count = 0;
    EXPECT_FALSE(Has(Draw(&j.r, 0).text, "Stegblech"));
}

// Column stiffeners at both beam flanges, in the stiffener colour; a
// two-sided stiffened column stays inside its window.
TEST_F(Joint_Drawing_Test, Stiffened_Two_Sided_Column) {
    const std::string light_grey = "50 224 224 224\n";
    EXPECT_FALSE(Has(Draw(&j.r, 0).text, light_grey));
    j->connection.joint_side = kSide_Both;
    j->connection.left = j->connection.right;
    Column_Member& col = j->connection.column;
    col.stiffeners = 1;
    col.stiffener_plate.t = 12.0;
    col.stiffener_weld_flange = col.stiffener_weld_web = 5.0;
    col.stiffener_top_position = 6.5;
    col.stiffener_distance = 257.0;
    for (int side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        const Drawn d = Draw(&j.r, side);
        EXPECT_TRUE(Has(d.text, light_grey));
        Expect_Inside_Window(d);
    }
}

// A haunch of 600 mm under a horizontal and an inclined beam, on one and
// on both flanges: the drawing grows with it and stays inside its window.
TEST_F(Joint_Drawing_Test, Haunched_Beam_Fits) {
    struct Case {
        double beam_angle, haunch_angle;
        int both;
    };
    for (const Case& k : {Case{0.0, 15.0, 0}, Case{5.0, 20.0, 0}, Case{0.0, 15.0, 1}}) {
        SCOPED_TRACE(k.beam_angle);
        Joint_Reset(&j.r);
        Beam_Member& b = j->connection.right.beam;
        b.beam_angle = k.beam_angle;
        b.inclined = std::fabs(k.beam_angle) > 0.1;
        b.haunch_angle = k.haunch_angle;
        b.has_haunch = 1;
        b.haunch_both_flanges = k.both;
        b.haunch_length = 600.0;
        b.haunch_flange_thickness = 15.0;
        const Drawn d = Draw(&j.r, 0);
        ASSERT_GT(d.R, 0.0);
        Expect_Inside_Window(d);
    }
}

// Text keeps its height on paper: at a fixed 1:20 (R = 200) the beam (its
// end plate welded with a = 8 at the flanges, a = 5 at the web) is
// drawn 2.6 cm long at least, so that its name (right-aligned 0.2 cm short
// of its far end, 0.16 cm a character) stands clear of the weld labels at
// its end face, and the fastener label under the joint (0.15 cm a
// character from x_f + 0.2 cm) ends 0.2 cm before the end view, whose
// column strip (b = 280 mm, 1.4 cm wide) is centred under "Schnitt A-A".  The
// codes carry paper centimetres.
TEST_F(Joint_Drawing_Test, Labels_Apart_At_A_Small_Fixed_Scale) {
    Joint_Side& s = j->connection.right;
    s.weld_flange_top.a = s.weld_flange_bottom.a = 8.0;
    s.weld_web.a = 5.0;
    const Drawn d = Draw(&j.r, 0, 20.0);
    ASSERT_DOUBLE_EQ(d.R, 200.0);
    double weld_x = -1e100, name_x = 1e100, view_x = 1e100, label_end = -1e100;
    for (const Code_Text& t : Texts_Of(First_Block(d.text))) {
        const double n = double(t.text.size());
        if (t.text.rfind("a", 0) == 0) weld_x = std::max(weld_x, t.x);
        if (t.text == "HE280A" && t.x > 1.4) name_x = std::min(name_x, t.x - 0.16 * n);
        if (t.text == "Schnitt A-A") view_x = t.x - 0.7;
        if (t.text.find(",M") != std::string::npos) label_end = t.x + 0.15 * n;
    }
    ASSERT_LT(name_x, 1e100) << "the beam's name";
    ASSERT_GT(weld_x, 0.0) << "the weld labels";
    ASSERT_GT(label_end, -1e100) << "the fastener label";
    EXPECT_GT(name_x, weld_x + 0.5) << "the beam's name clear of the weld labels";
    EXPECT_LE(label_end + 0.2, view_x + 1e-6) << "the fastener label before the end view";
}

// A haunch of 900 mm at 24 degrees with a 12.7 mm flange under a beam drawn
// at 1:10 (R = 100, the codes in paper cm), horizontal or rising at 5
// degrees: the haunch is cut at the side's end, a break line at x_c.  Its
// number "24°" and the line under it (0.5 cm) stand inside the drawn beam,
// ending 0.3 cm before the break line (the number, 0.15 cm a character,
// is no longer than the line).  The flange's dimension (lines, "12" and
// the raised "7") lies beyond the section marker's stroke at x_f + R + t_p
// = x_f + 1.2 cm, 0.2 cm clear of it, instead of across it.
TEST_F(Joint_Drawing_Test, Haunch_Number_And_Flange_Dimension_Clear_Of_Lines) {
    for (const double beam_angle : {0.0, 5.0}) {
        SCOPED_TRACE(beam_angle);
        Joint_Reset(&j.r);
        Beam_Member& b = j->connection.right.beam;
        b.beam_angle = beam_angle;
        b.inclined = beam_angle > 0.1;
        b.haunch_angle = 24.0;
        b.has_haunch = 1;
        b.haunch_length = 900.0;
        b.haunch_flange_thickness = 12.7;
        const Drawn d = Draw(&j.r, 0, 10.0);
        ASSERT_DOUBLE_EQ(d.R, 100.0);
        const std::string codes = First_Block(d.text);
        const std::vector<Code_Text> texts = Texts_Of(codes);
        const auto number = std::find_if(texts.begin(), texts.end(),
                                         [](const Code_Text& t) { return t.text == "24°"_cp; });
        ASSERT_NE(number, texts.end());
        // The break line at x_c = x_f + t_p + l_b (l_b = h_c = 270 mm).
        const double x_f = 2.7, x_m = x_f + 1.2, x_c = x_f + 0.2 + 2.7;
        ASSERT_FALSE(Vertical_At(Of_Kind(Entities_Of(codes), 'L', kBlack), x_c).empty());
        EXPECT_LE(number->x + 0.5 + 0.3, x_c + 1e-6) << "the number before the break line";
        EXPECT_GT(number->x, x_m + 0.2) << "and beyond the section marker";
        // The dimension's codes follow the number: its lines and texts.
        const size_t from = codes.find("\xAE" + std::string("24°"_cp) + "\xAF");
        const size_t to = codes.find(
            "\xAE"
            "7\xAF",
            from);
        ASSERT_NE(to, std::string::npos) << "the raised 7 of 12.7";
        std::istringstream in(codes.substr(from, to - from + 4));
        int seen = 0;
        for (std::string line; std::getline(in, line);) {
            std::istringstream ls(line);
            int code = 0;
            double x1 = 0.0, y1 = 0.0, x2 = 0.0;
            if (!(ls >> code >> x1 >> y1) || (code != 1 && code != 10 && code != 3)) continue;
            ++seen;
            EXPECT_GT(x1, x_m + 0.2) << line;
            if (code == 1 && ls >> x2) {
                EXPECT_GT(x2, x_m + 0.2) << line;
            }
        }
        EXPECT_GE(seen, 4) << "the dimension's lines and texts";
    }
}

// Section markers point to the end views: "A" on the right side, "B" on the
// left side of a two-sided joint, drawn with the right one or alone: the
// report names one cut alike on every page (its part views "B - B" too).
TEST_F(Joint_Drawing_Test, Section_Markers_By_Side) {
    j->connection.joint_side = kSide_Both;
    j->connection.left = j->connection.right;
    struct Case {
        int side;
        bool a, b;
    };
    for (const Case& k : {Case{2, true, true}, Case{0, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(k.side);
        const std::string text = Draw(&j.r, k.side).text;
        EXPECT_EQ(Has(text, Graphic_Text("A")), k.a);
        EXPECT_EQ(Has(text, Graphic_Text("B")), k.b);
        if (k.side == 1) {
            EXPECT_TRUE(Has(text, "Details ╬S(Schnitt B - B)\n"_cp));
        }
    }
}

// Force points: blue at the faces for modes 0, 2 and 4, red at the system
// axes' intersection for mode 1, none for mode 3 and -1.
TEST_F(Joint_Drawing_Test, Force_Reference_Points_By_Input_Mode) {
    const std::string red = "50 255 50 50\n";
    for (int mode : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        const Drawn d = Draw(&j.r, 0, 0.0, 0, mode);
        EXPECT_EQ(Has(First_Block(d.text), red), mode == 1);
        Expect_Inside_Window(d);
    }
}

TEST_F(Joint_Drawing_Test, Flange_Angles_Name_Their_Legs_On_One_Side_Only) {
    j->connection.right.connection_kind = kConnection_Flange_Angles;
    const Drawn one = Draw(&j.r, 0);
    EXPECT_TRUE(Has(one.text, "Schenkel 1"));
    EXPECT_TRUE(Has(one.text, "Schenkel 2"));
    j->connection.joint_side = kSide_Both;
    j->connection.left = j->connection.right;
    const Drawn both = Draw(&j.r, 2);
    EXPECT_FALSE(Has(both.text, "Schenkel"));
    Expect_Inside_Window(both);
}

TEST_F(Joint_Drawing_Test, Column_Of_Another_Kind_Gives_The_Beam_Profile_Sketch) {
    j->connection.column.profile.type = kType_Flat_Bar;
    const Drawn d = Draw(&j.r, 0);
    EXPECT_TRUE(Has(d.text, "Trägerprofil:\n"_cp));
    EXPECT_GT(d.R, 0.0) << "the scale of the profile sketch";
    EXPECT_FALSE(Has(d.text, "Schenkel"));
}

TEST_F(Joint_Drawing_Test, Turned_End_Plate_Shows_Its_Rounded_Angle) {
    struct Case {
        double angle;
        const char* text;
    };
    for (const Case& c : {Case{84.5, "85°"_cp}, Case{84.4, "84°"_cp}}) {
        SCOPED_TRACE(c.angle);
        j->connection.joint_type = kJoint_Frame_Corner;
        j->connection.variant = 3;
        j->connection.right.end_plate_angle = c.angle;
        const Drawn d = Draw(&j.r, 0);
        EXPECT_TRUE(Has(d.text, c.text)) << "angle text";
    }
}

TEST_F(Joint_Drawing_Test, Flange_Angle_Detail_In_The_Print_List) {
    Joint_Connection& c = j->connection;
    OLI_End_Text(nullptr);
    EXPECT_EQ(Written_By([&](FILE* f) {
                  EXPECT_EQ(Plot_Detail_Section(16, 43, &c, 0.0, 0.0, 0.0, 0, f, 6), 0.0);
              }),
              "")
        << "an end-plate side has no angle detail";

    c.right.connection_kind = kConnection_Flange_Angles;
    c.left = c.right;
    struct Case {
        int joint_side, pass;
        const char* name;
    };
    for (const Case& k : {Case{kSide_Right, 0, "A - A"}, Case{kSide_Left, 1, "A - A"},
                          Case{kSide_Both, 1, "B - B"}, Case{kSide_Both, 0, "A - A"}}) {
        SCOPED_TRACE(k.name);
        c.joint_side = k.joint_side;
        double width = 0.0;
        const std::string text = Written_By(
            [&](FILE* f) { width = Plot_Detail_Section(16, 43, &c, 0.0, 0.0, 0.0, k.pass, f, 6); });
        EXPECT_TRUE(Has(text, std::string("Details ╬S(Schnitt "_cp) + k.name + ")\n")) << text;
        EXPECT_GT(width, 2.0);
    }
}

// A cover-plate splice shows both beams with the cover plates between them
// inside its window; a top filler of -3 mm lies on beam 1 only, left of the
// splice line from the gap to the end of the outer plate, 3 mm thick.
TEST_F(Joint_Drawing_Test, Cover_Plate_Splice_With_A_Filler_On_Beam_1) {
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Splice;
    c.right.connection_kind = kConnection_Cover_Plates;
    Splice_Plate_Set& top = c.cover_plates_top;
    ASSERT_TRUE(top.outer_present);
    for (double f : {0.0, -3.0}) {
        SCOPED_TRACE(f);
        top.dt_outer = f;
        const Drawn d = Draw(&j.r, 0, 0.1);
        ASSERT_DOUBLE_EQ(d.R, 1.0);
        EXPECT_TRUE(Has(d.text, "HE280A"));
        std::vector<Entity> fillers;
        for (const Entity& e : Of_Kind(Entities_Of(d.text), 'P', Rgb{224, 224, 224}))
            if (e.Corners() == 4) fillers.push_back(e);
        ASSERT_EQ(fillers.size(), f < 0.0 ? 1u : 0u);
        if (fillers.empty()) continue;
        const Entity& e = fillers[0];
        double x0 = 1e100, x1 = -1e100, y0 = 1e100, y1 = -1e100;
        for (int i = 0; i < 4; ++i) {
            x0 = std::min(x0, e.X(i)), x1 = std::max(x1, e.X(i));
            y0 = std::min(y0, e.Y(i)), y1 = std::max(y1, e.Y(i));
        }
        EXPECT_NEAR(x1 - x0, (top.outer.l - c.beam_gap) / 2.0, 1e-3);
        EXPECT_NEAR(y1 - y0, 3.0, 1e-3);
    }
    Expect_Inside_Window(Draw(&j.r, 0));
}

}  // namespace
