#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "jd_test_paths.h"
#include "joint/check_data.h"
#include "joint/exchange_file.h"
#include "joint/joint_connection.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file.h"
#include "joint/joint_test.h"
#include "joint/loads.h"
#include "joint/member_checks.h"
#include "joint/splice_sets.h"
#include "parts/profile_file.h"
#include "parts/profile_fixture.h"
#include "platform/cp850.h"
#include "platform/temp_dir.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"
#include "printlist/print_options.h"
#include "sections/catalogue/profil_catalogue.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The standard joint of an application, checked silently.
struct Standard_Joint {
    profile_test::Services_Scope services;
    Application application;
    Joint_Connection c{};
    explicit Standard_Joint(int number) : application(number) { Joint_Connection_Defaults(&c); }
};

// Runs the check twice: the second call on its own output changes nothing.
int Check_Twice(Joint_Connection& c, std::string* text = nullptr) {
    Print_Capture out;
    const int first = Joint_Check_Data(&c, 0, out.file(), 1, 0);
    const Joint_Connection after = c;
    const int second = Joint_Check_Data(&c, 0, nullptr, 0, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::memcmp(&after, &c, sizeof c), 0) << "the second call changed the record";
    if (text) *text = out.Text();
    return first;
}

}  // namespace

TEST(Joint_Defaults, Standard_Joint_Of_Beam_To_Column_Connections) {
    Standard_Joint j(153);
    const Joint_Connection& c = j.c;
    EXPECT_EQ(c.joint_type, kJoint_Beam_Column);
    EXPECT_STREQ(c.column.profile.name, "HE280A");
    for (const Joint_Side* s : {&c.right, &c.left}) {
        EXPECT_EQ(s->connection_kind, kConnection_End_Plate);
        EXPECT_STREQ(s->beam.profile.name, "HE280A");
        EXPECT_EQ(s->row_count, 3);
        EXPECT_DOUBLE_EQ(s->row_pitches[0], 90.0);
        EXPECT_DOUBLE_EQ(s->row_pitches[1], 170.0);
        EXPECT_DOUBLE_EQ(s->first_row_edge, 40.0);
        EXPECT_DOUBLE_EQ(s->end_plate.t, 20.0);
        EXPECT_DOUBLE_EQ(s->end_plate.b, 280.0);
        EXPECT_DOUBLE_EQ(s->end_plate_top, 80.0);
    }
    // Derived by the data check: l_p = 80 + 270 + 20, e_u = 370 - 40 - 260.
    EXPECT_DOUBLE_EQ(c.right.end_plate.l, 370.0);
    EXPECT_DOUBLE_EQ(c.right.last_row_edge, 70.0);
    EXPECT_DOUBLE_EQ(c.tension_plate_length, 470.0);
    Joint_Connection copy = c;
    EXPECT_EQ(Check_Twice(copy), 0);
}

TEST(Joint_Defaults, Standard_Frame_Corner) {
    Standard_Joint j(154);
    const Joint_Connection& c = j.c;
    EXPECT_EQ(c.joint_type, kJoint_Frame_Corner);
    EXPECT_EQ(c.joint_side, kSide_Right);
    EXPECT_EQ(c.right.row_count, 2);
    EXPECT_DOUBLE_EQ(c.right.row_pitches[0], 170.0);
    EXPECT_DOUBLE_EQ(c.right.first_row_edge, 70.0);
    EXPECT_DOUBLE_EQ(c.right.end_plate_top, 20.0);
    EXPECT_EQ(c.column.stiffeners, 1);
    EXPECT_DOUBLE_EQ(c.column.stiffener_plate.t, c.right.beam.profile.d4);
    EXPECT_DOUBLE_EQ(c.column.stiffener_weld_flange, 4.0);
    // The unused side is a copy of the used one.
    EXPECT_EQ(c.left.row_count, 2);
    Joint_Connection copy = c;
    EXPECT_EQ(Check_Twice(copy), 0);
}

TEST(Joint_Defaults, Reset_Opens_The_Viewer_And_Null_Records_Stay_Untouched) {
    profile_test::Services_Scope services;
    Application application(165);
    Joint joint;
    Joint_Reset(&joint.r);
    EXPECT_EQ(joint->separate_window, 1);
    EXPECT_EQ(joint->connection.right.connection_kind, kConnection_Cover_Plates);
    EXPECT_EQ(joint->partial_forces_method, 1);
    Joint_Defaults(nullptr);
    Joint_Reset(nullptr);
}

TEST(Joint_Copy, Takes_Input_And_Owns_Fresh_Results) {
    profile_test::Services_Scope services;
    Application application(153);
    Joint source;
    Joint_Reset(&source.r);
    source->selected_components = 0x3;
    source->equilibrium_control = 1;
    source->separate_window = 1;
    Loads_Alloc(&source->loads, 3, kLoads_Node);
    source->loads.node_loads[2].forces[1] = 5.0e7;
    Joint_Results_Alloc(&source.r);
    source->results[0].max_utilisation = 0.7;

    Joint target;
    Joint_Copy(&source.r, &target.r);
    EXPECT_EQ(target->selected_components, 0x3);
    EXPECT_EQ(target->equilibrium_control, 1);
    EXPECT_EQ(target->separate_window, 0);  // outside the copied option block
    EXPECT_DOUBLE_EQ(target->connection.right.row_pitches[1], 170.0);
    ASSERT_EQ(target->loads.count, 3);
    EXPECT_NE(target->loads.node_loads, source->loads.node_loads);
    EXPECT_DOUBLE_EQ(target->loads.node_loads[2].forces[1], 5.0e7);
    ASSERT_EQ(target->result_count, 3);
    EXPECT_NE(target->results, source->results);
    EXPECT_EQ(target->results[0].max_utilisation, 0.0);
    EXPECT_EQ(target->governing_combination, -1);
}

// A target that held a computation of its own (other options, loads,
// preface, results) ends as a fresh one: the copy takes every part whole,
// nothing of the target's former state reaches a reader.
TEST(Joint_Copy, A_Used_Target_Ends_As_A_Fresh_One) {
    profile_test::Services_Scope services;
    Application application(153);
    Joint source;
    Joint_Reset(&source.r);
    source->further_settings = 1;
    source->uniform_bolt.size = kBolt_M16;
    Loads_Alloc(&source->loads, 2, kLoads_Node);
    source->loads.node_loads[1].forces[4] = -3.0e4;
    source->loads.with_cantilever = 1;
    Print_Options_Set_Preface(&source->print_options, "Vorbemerkung");

    Joint used;
    Joint_Reset(&used.r);
    used->separate_window = 1;
    used->safety_factors.standard = 0;
    used->selected_components = 0x1;
    used->uniform_grade = 0;
    Loads_Alloc(&used->loads, 5, kLoads_Face_Axis_EC3);
    used->loads.unused_input_mode = 2;
    Print_Options_Set_Preface(&used->print_options, "alt");
    used->print_options.result_level = 5;
    Joint_Results_Alloc(&used.r);
    used->results[4].max_utilisation = 0.9;
    used->current->side[0].U = 1.2;
    used->governing_combination = 5;
    used->input_error = 1;

    Joint fresh;
    Joint_Copy(&source.r, &fresh.r);
    Joint_Copy(&source.r, &used.r);
    const auto written = [](Joint_Record* j) {
        char* text = nullptr;
        std::size_t size = 0;
        FILE* f = open_memstream(&text, &size);
        EXPECT_EQ(Joint_Write(f, j), 0);
        std::fclose(f);
        std::string s(text, size);
        std::free(text);
        return s;
    };
    EXPECT_EQ(written(&used.r), written(&fresh.r));
    EXPECT_EQ(used->separate_window, fresh->separate_window);
    EXPECT_EQ(used->loads.unused_input_mode, fresh->loads.unused_input_mode);
    EXPECT_STREQ(used->print_options.preface, "Vorbemerkung");
    ASSERT_EQ(used->result_count, 2);
    EXPECT_EQ(used->results[1].max_utilisation, 0.0);
    EXPECT_EQ(used->current->side[0].U, 0.0);
    EXPECT_EQ(used->governing_combination, -1);
    EXPECT_EQ(used->input_error, 0);
    EXPECT_EQ(std::memcmp(&used.r, &fresh.r, offsetof(Joint_Record, connection)), 0);
}

TEST(Joint_Check_Data, Rows_Pitches_And_Plate_Limits) {
    Standard_Joint j(153);
    Joint_Connection& c = j.c;
    c.joint_side = kSide_Right;
    c.right.row_pitches[0] = 80.0;
    c.right.row_pitches[1] = 0.0;
    std::string text;
    EXPECT_EQ(Check_Twice(c, &text), 0);
    EXPECT_DOUBLE_EQ(c.right.row_pitches[1], 80.0);
    EXPECT_TRUE(Has(text, "╬HDatencheck"_cp));

    // l_p = 300: e_o 50 and two pitches of 125 leave e_u = 0.
    c.right.end_plate_top = 10.0;
    c.right.end_plate_bottom = 20.0;
    c.right.beam.profile.d1 = 270.0;
    c.right.first_row_edge = 50.0;
    c.right.row_pitches[0] = c.right.row_pitches[1] = 125.0;
    EXPECT_EQ(Check_Twice(c, &text), 1);
    EXPECT_DOUBLE_EQ(c.right.last_row_edge, 0.0);
    EXPECT_TRUE(
        Has(text, "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!"_cp));

    // Four bolts per row only in a beam splice; counts stay inside the rows.
    Standard_Joint four(153);
    four.c.joint_side = kSide_Right;
    four.c.right.bolts_per_row = 4;
    four.c.right.inner_pitch_w2 = 40.0;
    four.c.right.edge_e2 = 30.0;
    four.c.right.row_count = 25;
    four.c.right.shear_rows_top = 30;
    EXPECT_EQ(Check_Twice(four.c, &text), 1);
    EXPECT_TRUE(Has(text, "4 Schrauben je Reihe können nur"_cp));
    EXPECT_EQ(four.c.right.row_count, kJoint_Max_Rows);
    EXPECT_LE(four.c.right.shear_rows_top, kJoint_Max_Rows);
}

// A welded joint without findings: the heading is closed by "ok" and
// stands not alone; an end plate's bolt distances follow the heading
// with no "ok" of the check's own.
TEST(Joint_Check_Data, Heading_Closed_By_Ok_Where_Nothing_Follows) {
    Standard_Joint j(153);
    Joint_Connection& c = j.c;
    c.joint_side = kSide_Right;
    std::string text;
    ASSERT_EQ(Check_Twice(c, &text), 0);
    EXPECT_TRUE(Has(text, "Schraubenabst\x84nde")) << text;
    const std::string ok_line = " " + std::string(Markup_Ok()) + "\n";
    EXPECT_FALSE(Has(text, ("Datencheck\n" + ok_line).c_str())) << text;
    c.right.connection_kind = kConnection_Welded;
    ASSERT_EQ(Check_Twice(c, &text), 0);
    EXPECT_TRUE(Has(text, ("\xCEHDatencheck\n" + ok_line).c_str())) << text;
}

TEST(Joint_Check_Data, Thermal_Separation_Layer) {
    const struct {
        double b_p, l_p_extra, t_p, t_e;
        int result;
        double t_after;
        const char* text;
    } cases[] = {
        // l_e x b_e = 1300 x 1000: a note; 1000 x 1300: an error.
        {1020.0, 1300.0, 25.0, 10.0, 0, 10.0, "Trennschichtlänge von 1200 mm ist überschritten"},
        {1320.0, 1000.0, 25.0, 10.0, 1, 10.0, "1200 x 1200 mm² ist überschritten"},
        {300.0, 0.0, 25.0, 30.0, 0, 25.0, "Datencheck"},
        {300.0, 0.0, 15.0, 30.0, 1, 20.0, "Trennschichtdicke ist größer als die Stirnblechdicke"},
    };
    for (const auto& t : cases) {
        Standard_Joint j(161);
        Joint_Connection& c = j.c;
        Joint_Side& s = c.right;
        ASSERT_EQ(c.joint_type, kJoint_Beam_Splice);
        ASSERT_EQ(s.has_thermal_layer, 1);
        s.end_plate.b = t.b_p;
        s.end_plate.t = t.t_p;
        s.thermal_layer.t = t.t_e;
        s.thermal_layer_edge = 10.0;
        if (t.l_p_extra > 0.0) s.end_plate_bottom = t.l_p_extra + 20.0 - 270.0 - s.end_plate_top;
        std::string text;
        EXPECT_EQ(Check_Twice(c, &text), t.result) << t.text;
        EXPECT_DOUBLE_EQ(s.thermal_layer.t, t.t_after) << t.text;
        EXPECT_TRUE(Has(text, cp850::From_Utf8(t.text).value().c_str())) << t.text;
    }
}

TEST(Joint_Check_Data, Intermediate_Stiffener_Moves_Clear_Of_The_Flange) {
    Standard_Joint j(153);
    Joint_Connection& c = j.c;
    c.joint_side = kSide_Right;
    c.column.stiffeners = 1;
    c.column.stiffener_plate.t = 12.0;
    c.right.intermediate_stiffeners_given = 1;
    c.right.intermediate_stiffener_position = 5.0;
    c.right.intermediate_stiffener_thickness = 10.0;
    EXPECT_EQ(Check_Twice(c), 0);
    EXPECT_EQ(c.right.has_intermediate_stiffeners, 1);
    EXPECT_DOUBLE_EQ(c.right.intermediate_stiffener_position, 30.0);
    EXPECT_EQ(c.right.flange_at_stiffener, 3);
}

// Backing plates, one centred on each bolt row behind the column flange,
// fit between the column stiffeners they lie between (EN 1993-1-8 6.2.4.3,
// Figure 6.3).  Standard joint: HE280A beam (h 270, t_f 13), rows 40 mm
// below the plate's top edge 80 mm above the beam, pitches 90 and 170 mm:
// y = -40, 50 and 220 mm below the beam's top.  Stiffeners 12 mm at the
// flange centres y = 6.5 and 263.5 mm: rows 2 and 3 lie between them, the
// clear space is 263.5 - 6.5 - 12 = 245 mm.
TEST(Joint_Check_Data, Backing_Plates_Fit_Between_The_Column_Stiffeners) {
    const struct {
        int stiffeners;
        double l_bp;
        int result;
        const char* text;  // expected in the list, or nothing
    } cases[] = {
        {1, 245.0, 0, nullptr},
        {1, 250.0, 1,
         "Geometrie nicht möglich: Anschluss rechts: packing_plate: l = 250 mm > "
         "d╬\\st╬r - t╬\\st╬r = 245 mm"},
        {0, 250.0, 0, nullptr},  // no stiffener to run through
    };
    for (const auto& t : cases) {
        Standard_Joint j(153);
        Joint_Connection& c = j.c;
        c.joint_side = kSide_Right;
        c.column.stiffeners = t.stiffeners;
        c.column.stiffener_plate.t = 12.0;
        c.right.has_packing = 1;
        c.right.packing_plate.t = 10.0;
        c.right.packing_plate.l = t.l_bp;
        std::string text;
        EXPECT_EQ(Check_Twice(c, &text), t.result) << t.l_bp;
        if (t.text)
            EXPECT_TRUE(Has(text, cp850::From_Utf8(t.text).value().c_str())) << text;
        else
            EXPECT_FALSE(Has(text, "packing_plate")) << text;
    }

    // Two beams, the left one 100 mm lower, with the additional stiffeners:
    // lines at 6.5, 106.5 (left top), 263.5 and 363.5 mm (left bottom).  The
    // right rows 50 and 220 lie in spaces of 100 - 12 = 88 and 157 - 12 =
    // 145 mm, the left rows 60, 150 and 320 mm in 88, 145 and 88 mm: a
    // plate of 90 mm is refused on both sides, one of 88 mm fits.
    for (const double l_bp : {88.0, 90.0}) {
        Standard_Joint j(153);
        Joint_Connection& c = j.c;
        c.joint_side = kSide_Both;
        c.beam_level_offset = 100.0;
        c.column.stiffeners = 1;
        c.column.extra_stiffeners = 1;
        c.column.stiffener_plate.t = 12.0;
        for (Joint_Side* s : {&c.right, &c.left}) {
            s->has_packing = 1;
            s->packing_plate.t = 10.0;
            s->packing_plate.l = l_bp;
        }
        std::string text;
        EXPECT_EQ(Check_Twice(c, &text), l_bp > 88.0 ? 1 : 0) << text;
        EXPECT_NEAR(c.column.extra_stiffener_top, 100.0, 1e-4);
        for (const char* side : {"rechts", "links"}) {
            const std::string line = std::string("Anschluss ") + side +
                                     ": packing_plate: l = 90 mm > d╬\\st╬r - t╬\\st╬r = 88 mm";
            EXPECT_EQ(Has(text, cp850::From_Utf8(line).value().c_str()), l_bp > 88.0)
                << side << "\n"
                << text;
        }
    }
}

TEST(Joint_Check_Data, Normalisation_By_Joint_Type) {
    Standard_Joint corner(154);
    corner.c.joint_side = kSide_Both;
    corner.c.variant = 3;
    corner.c.right.beam.beam_angle = -10.0;
    Check_Twice(corner.c);
    EXPECT_EQ(corner.c.joint_side, kSide_Right);
    EXPECT_DOUBLE_EQ(corner.c.right.beam.beam_angle, 0.0);
    EXPECT_DOUBLE_EQ(corner.c.left.beam.beam_angle, 0.0);

    Standard_Joint t_joint(154);
    t_joint.c.joint_type = kJoint_T_Joint;
    t_joint.c.variant = 4;
    Check_Twice(t_joint.c);
    EXPECT_EQ(t_joint.c.variant, 1);
    EXPECT_EQ(t_joint.c.joint_side, kSide_Both);

    Standard_Joint splice(153);
    splice.c.joint_type = kJoint_Beam_Splice;
    splice.c.right.beam.beam_angle = 80.0;
    splice.c.right.beam.haunch_angle = 80.0;
    Check_Twice(splice.c);
    EXPECT_DOUBLE_EQ(splice.c.right.beam.beam_angle, 70.0);
}

TEST(Joint_Check_Data, Cover_Plate_Splice_Of_Flat_Bars_Without_Web_Plates) {
    Standard_Joint j(165);
    Joint_Connection& c = j.c;
    c.beam_gap = 35.0;
    EXPECT_EQ(Check_Twice(c), 0);
    EXPECT_DOUBLE_EQ(c.beam_gap, 20.0);

    Set_Default_Flat_Bar_100x10(&c.right.beam.profile);
    c.cover_plates_web.outer_present = 0;
    std::string text;
    EXPECT_EQ(Check_Twice(c, &text), 1);
    EXPECT_TRUE(Has(text, "Laschenstoß: keine Laschen vorhanden!"_cp));
}

TEST(Beam_Geometry_Check, Haunch_Rules_And_Weld_Minimum) {
    profile_test::Services_Scope services;
    Beam_Member b;
    Beam_Member_Init(&b);
    Set_Default_Profile_HE280A(&b.profile);
    b.beam_angle = 10.0;
    b.haunch_angle = 5.0;
    b.haunch_length = 500.0;
    Print_Capture out;
    EXPECT_EQ(Beam_Geometry_Check(&b, 0, 0, 0, nullptr, out.file(), 1, 0), 0);
    EXPECT_DOUBLE_EQ(b.haunch_angle, 10.0);
    EXPECT_EQ(b.has_haunch, 0);
    std::string text = out.Text();
    EXPECT_TRUE(Has(
        text, "Träger: Voute: Differenzwinkel negativ (ú║v = ║v-║b = 5.0 - 10.0 = -5.0 < 0)"_cp));

    // A haunch length of 0.0005 mm removes the haunch silently.
    b.haunch_angle = 20.0;
    b.haunch_length = 0.0005;
    Print_Capture quiet;
    Beam_Geometry_Check(&b, 0, 0, 0, nullptr, quiet.file(), 1, 0);
    EXPECT_DOUBLE_EQ(b.haunch_angle, 10.0);
    EXPECT_FALSE(Has(quiet.Text(), "Voute"));

    // Stiffener welds: 2 mm becomes 3 mm, 0.005 mm (no weld) stays.
    Beam_Member s;
    Beam_Member_Init(&s);
    Set_Default_Profile_HE280A(&s.profile);
    s.stiffeners = 1;
    s.stiffener_plate.t = 10.0;
    s.stiffener_weld_flange = 2.0;
    s.stiffener_weld_web = 0.005;
    Print_Capture weld;
    Beam_Geometry_Check(&s, 0, 0, 0, nullptr, weld.file(), 1, 0);
    EXPECT_DOUBLE_EQ(s.stiffener_weld_flange, 3.0);
    EXPECT_DOUBLE_EQ(s.stiffener_weld_web, 0.005);
    EXPECT_TRUE(Has(weld.Text(), "Trägerrippe: wirksame Nahtdicke a╬\\st,f╬r < 3.0 mm"_cp));
}

TEST(Joint_Check_Data, Derived_Dimensions_Of_The_Connection) {
    // Column end: 0.4 mm is a column running on, 20 mm lies at the first row.
    const struct {
        double e1, e_o, expected;
    } ends[] = {{0.4, 45.0, 0.0}, {20.0, 45.0, 45.0}, {60.0, 45.0, 60.0}};
    for (const auto& t : ends) {
        Standard_Joint j(153);
        j.c.joint_side = kSide_Right;
        j.c.right.column_end_e1 = t.e1;
        j.c.right.first_row_edge = t.e_o;
        Check_Twice(j.c);
        EXPECT_DOUBLE_EQ(j.c.right.column_end_e1, t.expected) << t.e1;
    }

    // Packing plate on M20 bolts: 4 d square; a recessed overhang stops at 0.8 t_f.
    Standard_Joint j(153);
    Joint_Side& s = j.c.right;
    j.c.joint_side = kSide_Right;
    s.packing_plate.b = s.packing_plate.l = 0.0;
    s.end_plate_top = -20.0;  // HE280A: t_f = 13 mm
    s.first_row_edge = 60.0;
    Check_Twice(j.c);
    EXPECT_DOUBLE_EQ(s.packing_plate.b, 80.0);
    EXPECT_DOUBLE_EQ(s.packing_plate.l, 80.0);
    EXPECT_NEAR(s.end_plate_top, -0.8 * 13.0, 1e-5);  // catalogue values in float

    // Two beams of equal depth at one level: both flanges at the stiffeners.
    Standard_Joint two(153);
    two.c.joint_side = kSide_Both;
    two.c.column.stiffeners = 1;
    two.c.column.stiffener_plate.t = 12.0;
    EXPECT_EQ(Check_Twice(two.c), 0);
    EXPECT_EQ(two.c.right.flange_at_stiffener, 3);
    EXPECT_EQ(two.c.left.flange_at_stiffener, 3);
    EXPECT_NEAR(two.c.column.stiffener_distance, 270.0 - 13.0, 1e-5);

    // Mitred end plate of a frame corner of variant 3 with h_c = h_b.
    Standard_Joint corner(154);
    corner.c.variant = 3;
    Check_Twice(corner.c);
    EXPECT_NEAR(corner.c.right.end_plate_angle, 45.0, 1e-9);
}

TEST(Joint_Check_Data, Beam_Stiffeners_Of_A_Haunched_Horizontal_Frame_Corner) {
    // HE280A column (h_c 270, t_f 13) under the haunched beam, end plate 20;
    // haunch L_v 300, flange 10 thick.  d_st runs from the column's far face
    // to the haunch flange's inner face, e_v from the far flange's middle
    // line to the haunch flange's middle line, both where they meet the
    // beam's lower edge, t_p / tan(alpha_v - alpha_b) further out behind the
    // end plate.
    const struct {
        double alpha_v, d_st, e_v;
    } cases[] = {
        // 570 + 20 - 10 / sin 45; 263.5 + 300 + 20 - 5 / sin 45
        {45.0, 575.857864376269, 576.4289321881345},
        // 570 + 20 / tan 30 - 10 / sin 30; 563.5 + 20 / tan 30 - 5 / sin 30
        {30.0, 584.6410161513776, 588.1410161513776},
    };
    for (const auto& t : cases) {
        Standard_Joint j(154);
        j.c.variant = 2;
        Joint_Side& s = j.c.right;
        s.connection_kind = kConnection_End_Plate;
        s.end_plate.t = 20.0;
        Beam_Member& b = s.beam;
        b.has_haunch = 1;
        b.haunch_angle = t.alpha_v;
        b.haunch_length = 300.0;
        b.haunch_flange_thickness = 10.0;
        b.haunch_flange_width = b.profile.d3;
        b.haunch_web_thickness = b.profile.d2;
        Check_Twice(j.c);
        ASSERT_EQ(b.has_haunch, 1) << t.alpha_v;
        EXPECT_NEAR(b.stiffener_distance, t.d_st, 1e-5) << t.alpha_v;
        EXPECT_NEAR(b.stiffener_offset, t.e_v, 1e-5) << t.alpha_v;
    }
    // Without a haunch, and in a frame corner of variant 1, there is none.
    for (int variant : {1, 2}) {
        Standard_Joint j(154);
        j.c.variant = variant;
        Beam_Member& b = j.c.right.beam;
        if (variant == 1) b.has_haunch = 1, b.haunch_angle = 45.0, b.haunch_length = 300.0;
        Check_Twice(j.c);
        EXPECT_EQ(b.stiffener_offset, 0.0) << variant;
    }
}

TEST(Joint_Check_Data, Beam_Splice_Needs_No_Column) {
    Standard_Joint j(161);
    Init_Profile(&j.c.column.profile);
    std::string text;
    EXPECT_EQ(Check_Twice(j.c, &text), 0) << cp850::To_Utf8(text);
}

// Flange cleats: the bolt lines lie w = b_a - 2 e_2 apart, and the clearance
// to the column web is (w - (t_wc + d_x))/2 - c (HE 280 A: t_wc 8 mm,
// r 24 mm; M20 washer d_x 37 mm). With b_a 160: e_2 30 gives w = 100 and
// 3.5 mm of clearance; e_2 50 gives w = 60 and -16.5 mm.
TEST(Joint_Check_Data, Flange_Cleat_Bolts_Clear_Of_The_Column_Web) {
    const struct {
        double e_2;
        const char* note;  // nullptr: no note
    } cases[] = {
        {30.0, nullptr},
        {50.0, "úe╬\\wc╬r = -16.5 mm"_cp},
    };
    for (const auto& k : cases) {
        Standard_Joint j(153);
        Joint_Connection& c = j.c;
        c.joint_side = kSide_Right;
        Joint_Side& s = c.right;
        s.connection_kind = kConnection_Flange_Angles;
        Set_Default_Angle_L120x10(&s.angle_profile);
        s.angle_length = 160.0;
        s.edge_e2 = k.e_2;
        s.first_row_edge = 50.0;
        s.angle_rows = 1;
        s.angle_end_et = 50.0;
        std::string text;
        Check_Twice(c, &text);
        EXPECT_EQ(Has(text, "Schraubenabstände zum Stützensteg"_cp), k.note != nullptr) << k.e_2;
        if (k.note) {
            EXPECT_TRUE(Has(text, k.note)) << text;
        }
    }
}

// The largest pitch of EN 1993-1-8 Table 3.3 is min(14 t, 200 mm) with t the
// thinner of the joined parts: 200 mm for a 20 mm end plate on a 13 mm
// column flange (182 mm) and for the plate of a beam splice, which has no
// column (a limit of 0 would flag every pitch).
TEST(Joint_Check_Data, Largest_Pitch_From_The_Joined_Plates) {
    const struct {
        int type;
        const char* limit;
    } cases[] = {
        {kJoint_Beam_Column, "min(14╬/.╬rt, 200 mm) = 182.0 mm"_cp},
        {kJoint_Beam_Splice, "min(14╬/.╬rt, 200 mm) = 200.0 mm"_cp},
    };
    for (const auto& k : cases) {
        Standard_Joint j(153);
        Joint_Connection& c = j.c;
        c.joint_type = k.type;
        c.joint_side = kSide_Right;
        c.bolt_distance_check = 1;
        std::string text;
        Check_Twice(c, &text);
        EXPECT_TRUE(Has(text, k.limit)) << k.type << "\n" << text;
        EXPECT_FALSE(Has(text, "= 0.0 mm")) << k.type;
    }
}

// Flange angles: each angle has one bolt row on the column flange, so the
// data check takes its end distance e_1 (EN 1993-1-8 Table 3.3: 1.2 d_0
// <= e_1 <= 4 t + 40 mm) but no pitch: the distance between the top and
// the bottom angle's rows (2 (120 - 50) + h_b) lies across the beam, not
// within one plate, and is no p_1 against min(14 t, 200 mm).
TEST(Joint_Check_Data, Flange_Angles_Have_No_Pitch_Between_The_Angles) {
    Standard_Joint j(153);
    Joint_Connection& c = j.c;
    c.joint_side = kSide_Right;
    c.bolt_distance_check = 1;
    Joint_Side& s = c.right;
    s.connection_kind = kConnection_Flange_Angles;
    Set_Default_Angle_L120x10(&s.angle_profile);
    s.angle_length = 160.0;
    s.edge_e2 = 30.0;
    s.first_row_edge = 50.0;
    s.angle_rows = 1;
    s.angle_end_et = 50.0;
    std::string text;
    Check_Twice(c, &text);
    EXPECT_TRUE(Has(text, "oben-unten: ╬te╬\\1╬r = 50.0 mm"_cp)) << text;
    EXPECT_FALSE(Has(text, "oben-unten: ╬tp╬\\1╬r"_cp)) << text;
}

// Values no steel joint has are input errors named with field and value;
// the limits of the one table of ranges themselves are accepted.
TEST(Joint_Check_Data, Values_Outside_Their_Plausible_Ranges_Are_Errors) {
    struct Case {
        const char* what;
        void (*edit)(Joint_Connection&);
        const char* said;  // empty: no error
    };
    const Case cases[] = {
        {"end plate of 200 mm", [](Joint_Connection& c) { c.right.end_plate.t = 200.0; }, ""},
        {"end plate of 200.5 mm", [](Joint_Connection& c) { c.right.end_plate.t = 200.5; },
         "Anschluss rechts: end_plate: t = 200.5 mm (zulässig 0 ... 200 mm)"},
        {"end plate of -10 mm", [](Joint_Connection& c) { c.right.end_plate.t = -10.0; },
         "end_plate: t = -10 mm"},
        {"beam web 1e308",
         [](Joint_Connection& c) {
             c.right.beam.profile.source = kProfile_Parametrised;
             c.right.beam.profile.d2 = 1e308;
         },
         "Träger rechts: profile: d2 = 1e+308 mm (zulässig 0 ... 200 mm)"},
        {"column depth 2001 mm",
         [](Joint_Connection& c) {
             c.column.profile.source = kProfile_Parametrised;
             c.column.profile.d1 = 2001.0;
         },
         "Stütze: profile: d1 = 2001 mm"},
        {"web as thick as the section",
         [](Joint_Connection& c) {
             c.column.profile.source = kProfile_Parametrised;
             c.column.profile.d1 = 150.0;
             c.column.profile.d2 = 150.0;
         },
         "Stütze: profile: Wanddicken passen nicht in den Querschnitt"},
        {"edge distance not a number", [](Joint_Connection& c) { c.right.edge_e2 = std::nan(""); },
         "Anschluss rechts: edge_e2 = keine Zahl mm"},
        {"bolt pitch 10 m", [](Joint_Connection& c) { c.right.row_pitches[0] = 10000.0; }, ""},
        {"bolt pitch beyond 10 m", [](Joint_Connection& c) { c.right.row_pitches[0] = 1e5; },
         "Anschluss rechts: row_pitches = 100000 mm"},
        {"weld of 101 mm", [](Joint_Connection& c) { c.right.weld_web.a = 101.0; },
         "Anschluss rechts: weld_web: a = 101 mm"},
        {"preload of 1e10 N", [](Joint_Connection& c) { c.right.preload_force = 1e10; },
         "preload_force = 1e+10 N"},
        // Once printed with 309 digits.
        {"weld length 1e308", [](Joint_Connection& c) { c.right.weld_web.l_w = 1e308; },
         "Anschluss rechts: weld_web: l_w = 1e+308 mm"},
        {"weld length 10 m", [](Joint_Connection& c) { c.right.weld_web.l_w = 10000.0; }, ""},
        // beta_j of EN 1993-1-8 5.3(9) is at most 2.
        {"beta 1e308", [](Joint_Connection& c) { c.right.beta = 1e308; },
         "Anschluss rechts: beta = 1e+308"},
        {"beta 2.01", [](Joint_Connection& c) { c.right.beta = 2.01; }, "beta = 2.01"},
        {"beta 2", [](Joint_Connection& c) { c.right.beta = 2.0; }, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Standard_Joint j(153);
        k.edit(j.c);
        Print_Capture out;
        const int result = Joint_Check_Value_Ranges(&j.c, out.file(), 0);
        const std::string text = cp850::To_Utf8(out.Text().c_str());
        if (!*k.said) {
            EXPECT_EQ(result, 0) << text;
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(Has(text, "Unplausibler Wert") || Has(text, "passen nicht")) << text;
        EXPECT_TRUE(Has(text, k.said)) << text;
        // The whole data check fails with it.
        EXPECT_EQ(Joint_Check_Data(&j.c, 0, nullptr, 0, 0), 1);
    }
}

// A frame corner of variant 1 with the bolted tension plate of the
// defaults (two rows of M20, the plate as wide as the beam flange).
namespace {
void With_Tension_Plate(Joint_Connection& c) {
    c.variant = 1;
    c.has_tension_plate = 1;
    c.head_plate_thickness = 15.0;
    c.tension_plate_rows = 2;
    c.tension_plate_length = 200.0 + c.column.profile.d1;
    c.tension_plate_edge = 50.0;
    c.tension_plate_end = 40.0;
    c.tension_plate_pitches[0] = 80.0;
    Bolt_Init_Default(&c.tension_plate_bolt);
}
}  // namespace

// Geometry no joint can have, though every value lies in its range: a
// flange narrower than the web and its root radii, a bolt outside a ply it
// connects, a connection without the bolt row it needs.  Each is an error
// naming the part, the field and the value; the example positions as they
// are pass.
TEST(Joint_Check_Data, Impossible_Geometry_Is_Refused_With_Part_Field_And_Value) {
    struct Case {
        const char* example;
        const char* what;
        void (*edit)(Joint_Connection&);
        const char* said;  // empty: no error
    };
    const Case cases[] = {
        {"153-end-plate", "as it is", [](Joint_Connection&) {}, ""},
        {"153-flange-angles", "as it is", [](Joint_Connection&) {}, ""},
        // HE300B: t_w + 2 r = 11 + 2 * 27 = 65 mm.
        {"153-end-plate", "column flange 0.001 mm (fixture)",
         [](Joint_Connection& c) {
             c.column.profile.source = kProfile_Parametrised;
             c.column.profile.d3 = 0.001;
         },
         "Stütze: profile: d3 = 0.001 mm < t╬\\w╬r + 2 r = 65 mm"},
        {"153-end-plate", "no bolt row",
         [](Joint_Connection& c) { (c.joint_side == kSide_Left ? c.left : c.right).row_count = 0; },
         "row_count = 0"},
        {"153-end-plate", "bolt axis 5 mm from the end plate edge",
         [](Joint_Connection& c) { (c.joint_side == kSide_Left ? c.left : c.right).edge_e2 = 5.0; },
         "edge_e2 = 5 mm"},
        {"153-end-plate", "column flange narrower than the bolt gauge",
         [](Joint_Connection& c) {
             c.column.profile.source = kProfile_Parametrised;
             c.column.profile.d3 = c.column.profile.d5 = 70.0;
         },
         "Stütze: profile: d3 = 70 mm < w + 2 r╬\\b╬r"},
        {"153-flange-angles", "no bolt row on the beam flange (fixture)",
         [](Joint_Connection& c) {
             (c.joint_side == kSide_Left ? c.left : c.right).angle_rows = 0;
         },
         "angle_rows = 0"},
        {"153-flange-angles", "beam flange 0 mm (fixture)",
         [](Joint_Connection& c) {
             Steel_Profile& p = (c.joint_side == kSide_Left ? c.left : c.right).beam.profile;
             p.source = kProfile_Parametrised;
             p.d3 = 0.0;
         },
         ": profile: d3 = 0 mm"},
        // Box: two webs of 11 mm need a flange of at least 22 mm.
        {"153-end-plate", "box column flange narrower than its two webs (fixture)",
         [](Joint_Connection& c) {
             Steel_Profile& p = c.column.profile;
             p.source = kProfile_Parametrised;
             p.type = kType_Box;
             p.d3 = 20.0;
         },
         "Stütze: profile: d3 = 20 mm < 2 t╬\\w╬r = 22 mm"},
        // Rolled channel: t_w + r = 11 + 27 = 38 mm.
        {"153-end-plate", "channel column flange within its root radius (fixture)",
         [](Joint_Connection& c) {
             Steel_Profile& p = c.column.profile;
             p.source = kProfile_Parametrised;
             p.type = kType_U;
             p.d3 = 30.0;
         },
         "Stütze: profile: d3 = 30 mm < t╬\\w╬r + r = 38 mm"},
        // 165: IPE400 (t_w 8.6 mm), gap a = 10 mm, M20 (r_b = 10 mm, the
        // shank's: the hole d0 is derived later).  Flange plates 180 x 470
        // mm, per half flange 3 x 1 bolts, e1 = 40, p1 = 70, e2 = 45 mm; web
        // plates 190 x 410 mm, 3 x 3 bolts, e1 = 30, p1 = 60, e2 = 30,
        // p2 = 65 mm.
        {"165-cover-plates", "as it is", [](Joint_Connection&) {}, ""},
        {"165-cover-plates", "no bolt row in a group of the top set",
         [](Joint_Connection& c) { c.cover_plates_top.left.rows = 0; },
         "Laschen oben: left: rows = 0"},
        {"165-cover-plates", "bolt axis 5 mm from the end of the top plates",
         [](Joint_Connection& c) { c.cover_plates_top.right.e1 = 5.0; },
         "Laschen oben: right: e1 = 5 mm < r╬\\b╬r = 10 mm"},
        // a + 2 (e1 + 2 p1 + r_b) = 10 + 2 (40 + 140 + 10) = 390 mm.
        {"165-cover-plates", "top plates shorter than the bolt rows",
         [](Joint_Connection& c) { c.cover_plates_top.outer.l = 300.0; },
         "Laschen oben: outer: l = 300 mm < a + 2 (e╬\\1╬r + (n╬\\1╬r - 1) p╬\\1╬r + "
         "r╬\\b╬r) = 390 mm"},
        // 2 (e2 + r_b) + t_w = 2 (80 + 10) + 8.6 = 188.6 mm > 180 mm: the
        // bolts would stand in the web.
        {"165-cover-plates", "flange bolts moved onto the web",
         [](Joint_Connection& c) { c.cover_plates_bottom.left.e2 = 80.0; },
         "Laschen unten: outer: b = 180 mm < 2 (e╬\\2╬r + (n╬\\2╬r - 1) p╬\\2╬r + "
         "r╬\\b╬r) + t╬\\w╬r = 188.6 mm"},
        // e2 + 2 p2 + r_b = 30 + 160 + 10 = 200 mm > 190 mm.
        {"165-cover-plates", "web bolt columns beyond the web plates",
         [](Joint_Connection& c) { c.cover_plates_web.right.p2 = 80.0; },
         "Laschen Steg: outer: b = 190 mm < e╬\\2╬r + (n╬\\2╬r - 1) p╬\\2╬r + r╬\\b╬r = "
         "200 mm"},
        {"165-cover-plates", "overlapping holes along the web",
         [](Joint_Connection& c) { c.cover_plates_web.left.p1 = 15.0; },
         "Laschen Steg: left: p1 = 15 mm < 2 r╬\\b╬r = 20 mm"},
        // e2 + r_b = 45 + 10 = 55 mm > 40 mm.
        {"165-cover-plates", "inner plates narrower than the bolts' edge distance",
         [](Joint_Connection& c) {
             c.cover_plates_top.inner_present = 1;
             c.cover_plates_top.inner = c.cover_plates_top.outer;
             c.cover_plates_top.inner.b = 40.0;
         },
         "Laschen oben: inner: b = 40 mm < e╬\\2╬r + (n╬\\2╬r - 1) p╬\\2╬r + r╬\\b╬r = "
         "55 mm"},
        // The frame corner with a bolted tension plate on its IPE360 beam
        // (t_w 8 mm, b_f 170 mm): M20 (r_b = 10 mm), e_z2 = 50 mm, two rows
        // at e_z1 = 40 mm and p = 80 mm.
        {"154-frame-corner-haunch", "tension plate as the defaults give it", With_Tension_Plate,
         ""},
        {"154-frame-corner-haunch", "tension plate without a bolt row",
         [](Joint_Connection& c) {
             With_Tension_Plate(c);
             c.tension_plate_rows = 0;
         },
         "Zuglasche: tension_plate_rows = 0"},
        // 2 e_z2 + t_w + 2 r_b = 2 * 80 + 8 + 20 = 188 mm > b_z = b_f = 170 mm.
        {"154-frame-corner-haunch", "tension plate bolts on the beam web",
         [](Joint_Connection& c) {
             With_Tension_Plate(c);
             c.tension_plate_edge = 80.0;
         },
         "Zuglasche: tension_plate_width = 170 mm < 2 e╬\\z2╬r + t╬\\w╬r + 2 r╬\\b╬r = 188 mm"},
        // e_z1 + p + r_b = 40 + 80 + 10 = 130 mm.
        {"154-frame-corner-haunch", "tension plate shorter than its bolt rows",
         [](Joint_Connection& c) {
             With_Tension_Plate(c);
             c.tension_plate_length = 100.0;
         },
         "Zuglasche: tension_plate_length = 100 mm < e╬\\z1╬r + Summe p╬\\i╬r + r╬\\b╬r = "
         "130 mm"},
    };
    profile_test::Services_Scope services;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.example) + ": " + k.what);
        Application app(std::stoi(k.example));
        Joint j;
        const std::string input =
            std::string(JD_SOURCE_DIR) + "/examples/" + k.example + "/P001_01.INP";
        ASSERT_EQ(Read_Input_File(input.c_str(), &j.r), 0);
        k.edit(j.r.connection);
        Print_Capture out;
        const int result = Joint_Check_Data(&j.r.connection, 0, out.file(), 1, 0);
        const std::string text = cp850::To_Utf8(out.Text().c_str());
        if (!*k.said) {
            EXPECT_EQ(result, 0) << text;
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(Has(text, k.said)) << text;
    }
}

// Forces: |N|, |V| up to 1e9 N and |M| up to 1e12 N mm.
TEST(Joint_Check_Data, Forces_Outside_Their_Plausible_Ranges_Are_Errors) {
    Application app(153);
    Joint_Loads loads{};
    Loads_Alloc(&loads, 2, kLoads_Face_Axis_EC3);
    loads.face_axis_loads[0].forces[0] = -1e9;
    loads.face_axis_loads[0].forces[1] = 1e12;
    EXPECT_EQ(Loads_Check_Ranges(&loads, nullptr, 0), 0);
    loads.face_axis_loads[1].forces[1] = 1e308;
    loads.face_axis_loads[1].forces[5] = -2e9;
    Print_Capture out;
    EXPECT_EQ(Loads_Check_Ranges(&loads, out.file(), 0), 1);
    const std::string text = cp850::To_Utf8(out.Text().c_str());
    EXPECT_TRUE(Has(text, "Lk 2: M[1] = 1e+308 N mm")) << text;
    EXPECT_TRUE(Has(text, "Lk 2: V[2] = -2e+09 N")) << text;
    Loads_Free(&loads);
}

// The bolt distance groups of an end plate come before the stiffening
// elements: a second row at the beam flange (HE 280 A, flange 80 to 93 mm
// below the plate's edge; row 2 at 40 + 47 = 87 mm) is an error of its own
// and the group "Schraubenabstände am Stirnblech" is still written.  The
// tension plate's group follows the switch "Schraubenabstände überprüfen"
// (1) in the data check of every mode, not the mode of the check (the
// standard frame corner with a tension plate has its second row at a
// flange: an error of its own, after the groups).
TEST(Joint_Check_Data, Bolt_Distance_Groups_In_The_Order_Of_The_Steps) {
    const struct {
        int joint;              // standard joint of the application
        int distance_check;     // bolt_distance_check
        double pitch;           // first pitch, 0: as given
        int tension_plate;      // with a tension plate (frame corner)
        int result;             // of the data check
        const char* group;      // written
        const char* not_group;  // not written (nullptr: nothing)
    } cases[] = {
        {153, 1, 47.0, 0, 1, "╬_Schraubenabstände am Stirnblech"_cp, nullptr},
        {153, 1, 47.0, 0, 1, "Schraubenreihe 2 befindet sich in Höhe einer Steife"_cp, nullptr},
        {154, 1, 0.0, 1, 1, "╬_Schraubenabstände an der Zuglasche"_cp, nullptr},
        {154, 2, 0.0, 1, 1, "Schrauben", "╬_Schraubenabstände an der Zuglasche"_cp},
    };
    for (const auto& k : cases) {
        Standard_Joint j(k.joint);
        Joint_Connection& c = j.c;
        c.joint_side = kSide_Right;
        c.bolt_distance_check = k.distance_check;
        if (k.pitch > 0.0) c.right.row_pitches[0] = k.pitch;
        if (k.tension_plate) {
            c.variant = 1;
            c.has_tension_plate = 1;
            c.head_plate_thickness = 20.0;
        }
        std::string text;
        EXPECT_EQ(Check_Twice(c, &text), k.result) << k.joint << "\n" << cp850::To_Utf8(text);
        EXPECT_TRUE(Has(text, k.group)) << k.joint << "\n" << cp850::To_Utf8(text);
        if (k.not_group) {
            EXPECT_FALSE(Has(text, k.not_group)) << cp850::To_Utf8(text);
        }
        if (k.tension_plate) {
            EXPECT_EQ(c.has_tension_plate, 1);
        }
    }
}

// An inclined end-plate frame corner keeps its haunch through the data
// check: the rafter at 10 degrees with a haunch of 600 mm at 25 degrees
// (variants 1 and 2; variant 3, the mitred corner, has none).
TEST(Joint_Check_Data, Inclined_Haunched_Frame_Corner_Keeps_Its_Haunch) {
    const struct {
        int variant;
        double beam_angle;
        int haunch;  // kept after the check
    } cases[] = {{1, 10.0, 1}, {1, -10.0, 1}, {2, 10.0, 1}, {2, -10.0, 1}, {3, 10.0, 0}};
    for (const auto& k : cases) {
        Standard_Joint j(154);
        Joint_Connection& c = j.c;
        c.variant = k.variant;
        Beam_Member& b = c.right.beam;
        c.right.connection_kind = kConnection_End_Plate;
        b.beam_angle = k.beam_angle;
        b.haunch_angle = k.beam_angle + 15.0;
        b.haunch_length = 600.0;
        b.inclined = 1;
        b.has_haunch = 1;
        std::string text;
        Check_Twice(c, &text);
        EXPECT_EQ(c.right.beam.has_haunch, k.haunch) << k.variant << " " << k.beam_angle << "\n"
                                                     << cp850::To_Utf8(text);
        if (k.haunch) {
            EXPECT_DOUBLE_EQ(c.right.beam.haunch_angle, k.beam_angle + 15.0);
            EXPECT_EQ(c.right.beam.inclined, 1);
        }
    }
}

namespace {

void Set_Profile_Name(Steel_Profile& p, const char* name) {
    std::snprintf(p.name, sizeof p.name, "%s", name);
}

}  // namespace

// A catalogue profile is computed with the dimensions written in the file:
// the data check holds them against the catalogue entry of the name
// (HE 280 A: h = 270, t_w = 8, b = 280, t_f = 13, r = 24 mm).
TEST(Joint_Check_Data, Catalogue_Profiles_Are_What_Their_Names_Say) {
    struct Data_Dir {
        Data_Dir() { ::setenv("DATA", JD_DATA_DIR, 1); }
        ~Data_Dir() { ::unsetenv("DATA"); }
    };
    struct Case {
        const char* what;
        void (*edit)(Steel_Profile&);
        std::vector<const char*> said;  // empty: no catalogue error
    };
    const Case cases[] = {
        {"as in the catalogue", [](Steel_Profile&) {}, {}},
        {"written as HEA280", [](Steel_Profile& p) { Set_Profile_Name(p, "HEA280"); }, {}},
        {"a wrong depth",
         [](Steel_Profile& p) { p.d1 = 300.0; },
         {"Stütze: Profil HE280A: d1 (h) = 300 mm, im Profilkatalog 270 mm"}},
        {"the name alone",
         [](Steel_Profile& p) { p.d1 = p.d2 = p.d3 = p.d4 = p.d5 = p.d6 = p.r = 0.0; },
         {"d1 (h) = 0 mm, im Profilkatalog 270 mm", "d2 (t\\w) = 0 mm, im Profilkatalog 8 mm",
          "d6 (t\\fu) = 0 mm, im Profilkatalog 13 mm", "r (r) = 0 mm, im Profilkatalog 24 mm"}},
        {"an unknown name",
         [](Steel_Profile& p) { Set_Profile_Name(p, "HE285A"); },
         {"Stütze: Profil HE285A ist nicht im Profilkatalog"}},
        // The catalogue finds the first entry that begins with the name.
        {"the beginning of another name",
         [](Steel_Profile& p) { Set_Profile_Name(p, "IPE33"); },
         {"Stütze: Profil IPE33 ist nicht im Profilkatalog (dort IPE330)"}},
        {"parametrised",
         [](Steel_Profile& p) {
             p.source = kProfile_Parametrised;
             p.d1 = 300.0;
         },
         {}},
    };
    const Data_Dir data;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        profile_test::Services_Scope services(true, true);
        Application application(153);
        Joint_Connection c{};
        Joint_Connection_Defaults(&c);
        ASSERT_EQ(c.column.profile.source, kProfile_Catalogue);
        ASSERT_DOUBLE_EQ(c.column.profile.d1, 270.0);
        k.edit(c.column.profile);
        Print_Capture out;
        const int result = Joint_Check_Data(&c, 0, out.file(), 1, 0);
        std::string text = cp850::To_Utf8(out.Text().c_str());
        // The markup of indices, for reading: "t╬\w╬r" as "t\w".
        for (const char* m : {"╬r", "╬"})
            for (size_t at; (at = text.find(m)) != std::string::npos;) text.erase(at, strlen(m));
        if (k.said.empty()) {
            EXPECT_FALSE(Has(text, "Profilkatalog")) << text;
            continue;
        }
        EXPECT_EQ(result, 1);
        for (const char* s : k.said) EXPECT_TRUE(Has(text, s)) << s << "\n" << text;
    }
}

namespace {

// A DATA folder of its own: the shipped data with a catalogue PROFIL that a
// test damages.
struct Damaged_Catalogue_Dir {
    Temp_Dir dir;
    std::string shipped = Temp_Dir::Read(std::string(JD_DATA_DIR) + "/PROFIL");
    Damaged_Catalogue_Dir() {
        for (const auto& e : std::filesystem::directory_iterator(JD_DATA_DIR))
            if (e.path().filename() != "PROFIL")
                std::filesystem::create_symlink(e.path(), dir / e.path().filename().string());
        ::setenv("DATA", dir.Path().c_str(), 1);
        Write(shipped);
    }
    ~Damaged_Catalogue_Dir() {
        ::unsetenv("DATA");
        Profil_Clear_Cache();
    }
    // The record number (1-based) of the row stored under the name.
    long Record_Of(const std::string& name) const {
        std::string padded = name;
        padded.resize(16, ' ');
        for (size_t at = 0; at + 160 <= shipped.size(); at += 160)
            if (shipped.compare(at, 16, padded) == 0) return long(at / 160) + 1;
        return 0;
    }
    void Write(const std::string& bytes) const {
        dir.Write("PROFIL", bytes);
        Profil_Clear_Cache();
    }
};

// Value i (cm) of record k set to v, as the catalogue stores it.
void Set_Value(std::string& bytes, long k, int i, float v) {
    std::memcpy(&bytes[size_t(k - 1) * 160 + 16 + 4 * size_t(i)], &v, sizeof v);  // little-endian
}

}  // namespace

// A damaged catalogue is named as such, not blamed on the input: the row the
// column's HE 280 A takes (h = 27 cm, t_w = 0.8 cm, t_f = 1.3 cm) with a
// value that is not finite, a dimension that is not positive, or the name
// stored twice (the first row is taken) is refused with the catalogue file,
// the row, the field and the value, never with a number that is not finite.
TEST(Joint_Check_Data, A_Damaged_Catalogue_Row_Is_Named_As_Such) {
    const Damaged_Catalogue_Dir data;
    const long k = data.Record_Of("HE280A");
    ASSERT_GT(k, 1);
    const std::string file = data.dir / "PROFIL";
    const std::string row = "Datensatz " + std::to_string(k) + ", ";
    struct Case {
        const char* what;
        int value;  // catalogue value set (-1: a second row HE280A before the right one)
        float v;
        std::string said;
    };
    // The joint as its input file holds it, from the shipped catalogue.
    profile_test::Services_Scope services(true, true);
    Application application(153);
    Joint_Connection joint{};
    Joint_Connection_Defaults(&joint);
    ASSERT_DOUBLE_EQ(joint.column.profile.d1, 270.0);
    const float nan = std::nanf("");
    const Case cases[] = {
        {"h nan", 0, nan, row + "h ist keine endliche Zahl"},
        {"t_w negative", 2, -0.8f, row + "t_w = -8 mm ist negativ"},
        {"t_f zero", 3, 0.0f, row + "t_f = 0 mm ist nicht größer als 0"},
        {"root radius nan", 25, nan, row + "r1 ist keine endliche Zahl"},
        {"I_y infinite", 9, std::numeric_limits<float>::infinity(),
         row + "I_y ist keine endliche Zahl"},
        // A second row of the name, h = 30 cm, before the right one.
        {"stored twice", -1, 30.0f,
         "die Datensätze " + std::to_string(k) + " und " + std::to_string(k + 1) +
             " heißen beide HE280A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = data.shipped;
        if (c.value < 0) {
            bytes.insert(size_t(k - 1) * 160, data.shipped, size_t(k - 1) * 160, 160);
            Set_Value(bytes, k, 0, c.v);
        } else {
            Set_Value(bytes, k, c.value, c.v);
        }
        data.Write(bytes);
        Joint_Connection c_ = joint;
        Print_Capture out;
        EXPECT_EQ(Joint_Check_Data(&c_, 0, out.file(), 1, 0), 1);
        const std::string text = cp850::To_Utf8(out.Text().c_str());
        const std::string said =
            "Stütze: Profil HE280A: der Profilkatalog " + file + " ist beschädigt: " + c.said;
        EXPECT_TRUE(Has(text, said.c_str())) << said << "\n" << text;
        EXPECT_FALSE(Has(text, "im Profilkatalog")) << text;  // the input is not blamed
        EXPECT_FALSE(Has(text, "nan") || Has(text, "inf")) << text;
    }
    // A new position takes its profiles from the damaged row: the range
    // check refuses the value, and the row is named as damaged beside it.
    std::string bytes = data.shipped;
    Set_Value(bytes, k, 0, nan);
    data.Write(bytes);
    {
        Joint_Connection fresh{};
        Joint_Connection_Defaults(&fresh);
        Print_Capture out;
        EXPECT_EQ(Joint_Check_Data(&fresh, 0, out.file(), 1, 0), 1);
        const std::string text = cp850::To_Utf8(out.Text().c_str());
        EXPECT_TRUE(Has(text, "d1 = keine Zahl mm")) << text;
        const std::string said = "Stütze: Profil HE280A: der Profilkatalog " + file +
                                 " ist beschädigt: " + row + "h ist keine endliche Zahl";
        EXPECT_TRUE(Has(text, said.c_str())) << text;
    }
    // The shipped catalogue: no catalogue error.
    data.Write(data.shipped);
    Joint_Connection c = joint;
    Print_Capture out;
    Joint_Check_Data(&c, 0, out.file(), 1, 0);
    EXPECT_FALSE(Has(out.Text(), "Profilkatalog")) << out.Text();
}

// Equal flange plate sets (and equal bolt groups within a set) are reported
// once, but every group's bolt is checked: an HV set of class 10.9 is
// preloaded in each of them (EN 1993-1-8 3.1.2), so that the input print
// shows the bottom flange as it shows the top one.
TEST(Joint_Check_Data, Equal_Flange_Plate_Sets_Are_Checked_Alike) {
    Standard_Joint j(165);
    Joint_Connection& c = j.c;
    c.bolt_distance_check = 1;
    for (Splice_Plate_Set* set : {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
        for (Splice_Bolt_Group* g : {&set->left, &set->right}) {
            g->bolt.grade = 6;  // 10.9
            g->bolt.large_wrench = 1;
            g->bolt.preloaded = 0;
        }
    Splice_Plate_Set_Copy(&c.cover_plates_top, &c.cover_plates_bottom);
    ASSERT_TRUE(Splice_Bolt_Group_Equal(&c.cover_plates_top.left, &c.cover_plates_top.right));
    Check_Twice(c);
    for (const Splice_Plate_Set* set : {&c.cover_plates_top, &c.cover_plates_bottom})
        for (const Splice_Bolt_Group* g : {&set->left, &set->right})
            EXPECT_EQ(g->bolt.preloaded, 1);
    EXPECT_TRUE(Splice_Plate_Set_Equal(&c.cover_plates_top, &c.cover_plates_bottom));
}
