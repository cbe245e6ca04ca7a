// Initial state of a joint record by application number.
#include <gtest/gtest.h>

#include <cstring>

#include "joint/joint_connection.h"
#include "joint_test.h"

namespace {

// Runs the initialisers of a joint record, its connection and a single side and compares what they
// leave with fixed expectations. An Application object comes first wherever the outcome depends on
// the application number, because Joint_Init, Joint_Connection_Init and Joint_Type_For_Application
// are not given that number as an argument. Init_Case holds the values that differ between the
// tabled applications, while values common to them are written straight into the test body. Whole
// blocks are compared byte by byte, single settings field by field.
struct Init_Case {
    int application;
    int joint_type;
    int right_kind;
    int further_settings;
    int component_method;
    int check_welds;
    int haunch_checks;
    int stiffener_checks;
    int buckling_check;
    int bolt_size;  // of the uniform bolt
};

TEST(Joint_Init, Options_And_Connection_By_Application) {
    const Init_Case cases[] = {
        {153, kJoint_Beam_Column, kConnection_Welded, 0, 1, 1, 0, 1, 1, 6},
        {154, kJoint_Frame_Corner, kConnection_Welded, 0, 1, 1, 0, 1, 1, 6},
        {161, kJoint_Beam_Splice, kConnection_End_Plate, 0, 1, 1, 1, 0, 0, 6},
        {165, kJoint_Beam_Splice, kConnection_Cover_Plates, 1, 0, 0, 0, 0, 0, 5},
    };
    for (const Init_Case& c : cases) {
        SCOPED_TRACE(c.application);
        Application app(c.application);
        // The braces zero the record, so the non-zero values expected below come from Joint_Init,
        // apart from governing_combination.
        Joint_Record r{};
        r.governing_combination = 7;  // not Joint_Init's business
        Joint_Init(&r);
        EXPECT_EQ(r.selected_components, 0xC0EFF);
        EXPECT_EQ(r.loads.count, 1);
        EXPECT_STREQ(r.loads.node_loads[0].name, " ");
        EXPECT_EQ(r.results, nullptr);
        EXPECT_EQ(r.result_count, 0);
        EXPECT_EQ(r.governing_combination, 7);
        EXPECT_EQ(r.safety_factors.standard, 1);
        EXPECT_GT(r.safety_factors.gamma_M2, 1.0);
        EXPECT_EQ(r.connection.joint_type, c.joint_type);
        EXPECT_EQ(r.connection.joint_side, kSide_Right);
        EXPECT_EQ(r.connection.right.connection_kind, c.right_kind);
        EXPECT_EQ(r.further_settings, c.further_settings);
        EXPECT_EQ(r.component_method, c.component_method);
        EXPECT_EQ(r.check_welds, c.check_welds);
        EXPECT_EQ(r.haunch_checks, c.haunch_checks);
        EXPECT_EQ(r.stiffener_checks, c.stiffener_checks);
        EXPECT_EQ(r.buckling_check, c.buckling_check);
        EXPECT_EQ(r.column_web_panel, 1);
        EXPECT_EQ(r.uniform_bolt.size, c.bolt_size);
        EXPECT_EQ(r.print_options.extra_info, 0);
        EXPECT_EQ(r.print_options.nad_parameters, 0);
        const bool cover = c.right_kind == kConnection_Cover_Plates;
        // Both options are compared as truth values and have to flip together: the cover-plate row
        // needs sketches at 0 and intermediate results on, the other rows the reverse.
        EXPECT_EQ(r.print_options.sketches == 0, cover);
        EXPECT_EQ(r.print_options.intermediate_results == 0, !cover);
        EXPECT_EQ(r.connection.right.has_thermal_layer, c.application == 161 ? 1 : 0);
        if (cover) {
            EXPECT_EQ(r.connection.right.bolt.size, 5);
            for (const Splice_Plate_Set* s :
                 {&r.connection.cover_plates_top, &r.connection.cover_plates_web,
                  &r.connection.cover_plates_bottom}) {
                EXPECT_EQ(s->left.bolt.size, 5);
                EXPECT_EQ(s->right.bolt.size, 5);
                EXPECT_EQ(s->right.bolt.grade, r.uniform_bolt.grade);
            }
        }
        // r is a plain record, so it is released by hand; a failed EXPECT does not end the pass,
        // and this line is still reached.
        Joint_Release(&r);
    }
}

TEST(Joint_Init, Clears_Results_Of_The_Last_Computation) {
    Application app(153);
    Joint j;
    j->loads.count = 3;
    // The array is sized from loads.count, so with 3 the valid indices are 0 to 2 and index 3
    // gives null.
    Joint_Results_Alloc(&j.r);
    ASSERT_EQ(j->result_count, 3);
    ASSERT_NE(Joint_Result_Of(&j.r, 2), nullptr);
    EXPECT_EQ(Joint_Result_Of(&j.r, 3), nullptr);
    Joint_Init(&j.r);
    EXPECT_EQ(j->results, nullptr);
    EXPECT_EQ(Joint_Result_Of(&j.r, 0), nullptr);
    EXPECT_EQ(j->loads.count, 1);
}

// A fresh record's connection is the connection's defaults byte for byte
// in every application but the cover-plate splice (whose bolts are the
// uniform bolt): the joint file's reader reads onto it as it stands.
TEST(Joint_Init, Connection_Is_Its_Defaults_But_In_A_Cover_Plate_Splice) {
    for (int application : {0, 150, 152, 153, 154, 155, 161, 162, 164, 165, 166, 167, 168, 180}) {
        SCOPED_TRACE(application);
        Application app(application);
        Joint j;
        Joint_Connection defaults;
        Joint_Connection_Init(&defaults);
        const bool cover = j->connection.right.connection_kind == kConnection_Cover_Plates;
        EXPECT_EQ(cover, application == 165 || application == 167);
        if (!cover) {
            // memcmp looks at padding as well, so two separately built connections match only if
            // the initialisation gives the padding fixed values too.
            EXPECT_EQ(std::memcmp(&defaults, &j->connection, sizeof defaults), 0);
        }
    }
}

TEST(Joint_Connection, Fresh_Side_Defaults) {
    Joint_Side s;
    Joint_Side_Clear(&s);
    EXPECT_EQ(s.row_count, 1);
    EXPECT_EQ(s.bolts_per_row, 2);
    EXPECT_EQ(s.tension_rows_top + s.tension_rows_bottom + s.shear_rows_top + s.shear_rows_bottom,
              4);
    EXPECT_DOUBLE_EQ(s.thermal_layer.t, 10.0);
    EXPECT_DOUBLE_EQ(s.thermal_layer.material.E, 0.0);
    EXPECT_DOUBLE_EQ(s.thermal_layer_gamma, 1.0);
    EXPECT_DOUBLE_EQ(s.weld_web.angle, 90.0);
    // Entry 19 lies far beyond the one row in use: the defaults fill unused rows too, so raising
    // row_count later finds a bolt kind there.
    EXPECT_EQ(s.row_bolt_kind[19], 1);
}

TEST(Joint_Connection, Type_For_Application) {
    struct Case {
        int application, type, side, kind;
        int want_type, want_side, want_kind, want_variant;
    };
    // Under 154 a beam-column joint with both sides becomes a T joint and its variant falls back
    // from 2 to 1, while with one side it becomes a frame corner and keeps variant 2. Under 153 a
    // splice stays a splice but is moved to the right side and from cover plates to an end plate;
    // under 165 the beam-column joint is turned into a right-sided cover-plate splice.
    const Case cases[] = {
        {154, kJoint_Beam_Column, kSide_Both, 0, kJoint_T_Joint, kSide_Both, 0, 1},
        {154, kJoint_Beam_Column, kSide_Left, 0, kJoint_Frame_Corner, kSide_Left, 0, 2},
        {153, kJoint_Frame_Corner, kSide_Left, 0, kJoint_Beam_Column, kSide_Left, 0, 2},
        {153, kJoint_Beam_Splice, kSide_Both, kConnection_Cover_Plates, kJoint_Beam_Splice,
         kSide_Right, kConnection_End_Plate, 2},
        {165, kJoint_Beam_Column, kSide_Both, 0, kJoint_Beam_Splice, kSide_Right,
         kConnection_Cover_Plates, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        Application app(c.application);
        Joint_Connection conn;
        Joint_Connection_Init(&conn);
        conn.joint_type = c.type;
        conn.joint_side = c.side;
        conn.variant = 2;
        conn.right.connection_kind = c.kind;
        Joint_Type_For_Application(&conn);
        EXPECT_EQ(conn.joint_type, c.want_type);
        EXPECT_EQ(conn.joint_side, c.want_side);
        EXPECT_EQ(conn.right.connection_kind, c.want_kind);
        EXPECT_EQ(conn.variant, c.want_variant);
    }
}

TEST(Joint_Connection, Side_Init_Copies_Only_The_Beam) {
    Joint_Side source, target;
    Joint_Side_Clear(&source);
    Joint_Side_Clear(&target);
    source.beam.haunch_length = 800.0;
    source.beam.profile.d1 = 300.0;
    // 7 differs from the default of 1, so a call that cleared or copied more than the beam would
    // show here.
    target.row_count = 7;
    std::memset(static_cast<void*>(&target.beam), 0x5a, sizeof target.beam);  // stale bytes
    Joint_Side_Init(&source.beam, &target.beam);
    EXPECT_DOUBLE_EQ(target.beam.haunch_length, 800.0);
    EXPECT_DOUBLE_EQ(target.beam.profile.d1, 300.0);
    EXPECT_EQ(target.row_count, 7);
    // Every byte of the source's beam but the profiles' links, which are
    // this program's.
    Beam_Member expected;
    std::memcpy(static_cast<void*>(&expected), &source.beam, sizeof expected);
    expected.profile.manager_profile = target.beam.profile.manager_profile;
    expected.face_profile.manager_profile = target.beam.face_profile.manager_profile;
    EXPECT_EQ(std::memcmp(&expected, &target.beam, sizeof expected), 0);
    // A null source clears the target beam instead of leaving it, so the 800 becomes 0; the row
    // count next to it still holds.
    Joint_Side_Init(nullptr, &target.beam);
    EXPECT_DOUBLE_EQ(target.beam.haunch_length, 0.0);
    EXPECT_EQ(target.row_count, 7);
    Joint_Side_Init(&source.beam, nullptr);  // nothing
}

}  // namespace
