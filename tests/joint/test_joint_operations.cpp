// Copies of the connection, the preparation before a computation and the
// profile kind check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "annex/annex_fixture.h"
#include "joint/joint_connection.h"
#include "joint/joint_operations.h"
#include "joint_test.h"
#include "parts/profile_link.h"
#include "platform/capture.h"
#include "platform/cp850.h"

namespace {

using annex_test::Written_By;

// Tests a profile kind check, the copying of connections and sides, and the step that readies a
// joint record for computation. The copy tests go from single fields to whole blocks: sources are
// filled with a byte pattern, an expected block is made from the source by hand, and the result
// must match it in each byte. The preparation tests move options away from their standard values
// and look at which of them Joint_Prepare puts back, depending on further_settings.
TEST(Profile_Type_Check, Admitted_Kinds) {
    const int kinds[] = {4, 3, -1};
    struct Case {
        int source, type;
        const int* list;
        int result;
    };
    const int empty[] = {-1};
    // A result of 1 means refused. With 4 and 3 listed, type 1 is refused, while 10 and 0 pass
    // without being listed. Type 1 passes too when the source is 2, or when the list is null or
    // holds nothing before its closing -1.
    const Case cases[] = {
        {0, 4, kinds, 0}, {0, 10, kinds, 0}, {0, 3, kinds, 0}, {0, 1, kinds, 1},
        {2, 1, kinds, 0}, {0, 0, kinds, 0},  {0, 1, empty, 0}, {0, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        Steel_Profile p;
        Init_Profile(&p);
        p.source = c.source;
        p.type = c.type;
        EXPECT_EQ(Profile_Type_Check(&p, c.list, nullptr, 0, nullptr), c.result)
            << c.source << " " << c.type;
    }
    EXPECT_EQ(Profile_Type_Check(nullptr, kinds, nullptr, 0, nullptr), 0);
}

TEST(Profile_Type_Check, Message_Leaves_The_Label_Alone) {
    const int kinds[] = {4, 3, -1};
    Steel_Profile p;
    Init_Profile(&p);
    p.type = 1;
    const std::string text = Written_By(
        [&](FILE* f) { EXPECT_EQ(Profile_Type_Check(&p, kinds, f, 0, "Winkelprofil: "), 1); });
    EXPECT_NE(text.find("Winkelprofil: Es sind nur Doppel-T-Profile, L-Profile zugelassen!\n"),
              std::string::npos);
    // A long label is cut in the message, not in the caller's text.
    char label[61];
    std::memset(label, 'x', 60);
    label[60] = '\0';
    Message_Capture messages;
    EXPECT_EQ(Profile_Type_Check(&p, kinds, nullptr, 1, label), 1);
    EXPECT_EQ(std::strlen(label), 60u);
    EXPECT_NE(messages.Text().find(std::string(49, 'x') + "Es sind nur"), std::string::npos);
}

TEST(Joint_Connection_Copy, Copies_Every_Part_And_Ignores_Null) {
    Application app(153);
    Joint_Connection source, target;
    Joint_Connection_Init(&source);
    Joint_Connection_Init(&target);
    target.variant = 3;
    Joint_Connection_Copy(nullptr, &target);
    EXPECT_EQ(target.variant, 3);  // not even initialised again

    source.joint_side = kSide_Both;
    source.left.row_count = 5;
    source.left.row_pitches[3] = 75.0;
    source.right.beam.profile.d1 = 450.0;
    source.column.profile.d1 = 300.0;
    source.tension_plate_rows = 2;
    source.tension_plate_pitches[1] = 80.0;
    source.tension_plate_pitches[5] = 99.0;  // beyond the rows: not copied
    source.cover_plates_web.left.rows = 4;
    source.mnv_interaction = 1;
    Joint_Connection_Copy(&source, &target);
    EXPECT_EQ(target.joint_side, kSide_Both);
    // The copy brings the source's default variant 1 over the 3 set before, which the null source
    // had left in place.
    EXPECT_EQ(target.variant, 1);
    EXPECT_EQ(target.left.row_count, 5);
    EXPECT_DOUBLE_EQ(target.left.row_pitches[3], 75.0);
    EXPECT_DOUBLE_EQ(target.right.beam.profile.d1, 450.0);
    EXPECT_DOUBLE_EQ(target.column.profile.d1, 300.0);
    EXPECT_DOUBLE_EQ(target.tension_plate_pitches[1], 80.0);
    EXPECT_DOUBLE_EQ(target.tension_plate_pitches[5], 0.0);
    EXPECT_EQ(target.cover_plates_web.left.rows, 4);
    EXPECT_EQ(target.mnv_interaction, 1);
}

// A copy is the source byte for byte (padding included), whatever the
// target held, but for the links of the profiles to the profile manager,
// which are this program's, and the tension plate's pitches beyond its rows
// (clamped to 0 .. kJoint_Max_Rows), which are 0.  Each byte of the source
// differs from its neighbours, so a piece copied from the wrong place shows.
TEST(Joint_Connection_Copy, Every_Byte_But_Links_And_Unused_Pitches) {
    Application app(153);
    // The value this program gives its profile links; a copied link must hold it instead of the
    // pattern bytes of the source.
    const int available = Profile_Manager_Link_Init(nullptr);
    const auto patterned = [](auto* record, int seed) {
        auto* bytes = reinterpret_cast<unsigned char*>(record);
        // The step of 7 modulo 251 gives 1, 8, 15 for seed 1 and wraps at byte 36, where 253
        // becomes 2. Source and target use seeds whose difference is no multiple of 251, so at
        // each position their bytes differ and one that was not copied is noticed.
        for (std::size_t at = 0; at < sizeof *record; ++at) bytes[at] = (at * 7 + seed) % 251;
    };
    const auto links = [](auto& to, int value) {
        to.beam.profile.manager_profile = value;
        to.beam.face_profile.manager_profile = value;
        to.angle_profile.manager_profile = value;
    };
    const auto same_bytes = [](const auto& a, const auto& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    // Counts below 0 and above the maximum are included because the pitches to copy follow from
    // the count: -2 must act as 0 there, and the maximum plus 7 as the maximum.
    for (const int rows : {-2, 0, 3, kJoint_Max_Rows, kJoint_Max_Rows + 7}) {
        SCOPED_TRACE(rows);
        auto source = std::make_unique<Joint_Connection>();
        auto target = std::make_unique<Joint_Connection>();
        auto expected = std::make_unique<Joint_Connection>();
        patterned(source.get(), 1);
        patterned(target.get(), 90);
        // Set after the pattern, which would otherwise leave arbitrary bytes in the count. The
        // copied field keeps the raw value, for example -2; the limits apply to the pitches alone.
        source->tension_plate_rows = rows;
        std::memcpy(static_cast<void*>(expected.get()), source.get(), sizeof *source);
        expected->column.profile.manager_profile = available;
        links(expected->right, available);
        links(expected->left, available);
        // With 3 rows the pitches from index 3 on are expected as 0, with -2 all of them, and with
        // the maximum or more none.
        for (int k = std::clamp(rows, 0, kJoint_Max_Rows); k < kJoint_Max_Rows; ++k)
            expected->tension_plate_pitches[k] = 0.0;
        Joint_Connection_Copy(source.get(), target.get());
        EXPECT_TRUE(same_bytes(*target, *expected));
    }
    // A side alone: the source's bytes but its three profile links.
    Joint_Side source, target, expected;
    patterned(&source, 3);
    patterned(&target, 77);
    std::memcpy(static_cast<void*>(&expected), &source, sizeof source);
    links(expected, available);
    Joint_Side_Copy(&source, &target);
    EXPECT_TRUE(same_bytes(target, expected));
    Joint_Side_Copy(&target, &target);  // onto itself: unchanged
    EXPECT_TRUE(same_bytes(target, expected));
}

TEST(Joint_Prepare, Simple_Mode_Sets_The_Standard_Options) {
    Application app(153);
    Joint j;
    j->further_settings = 0;
    j->component_scope = 1;
    j->connection.groups_all_rel_row1 = 0;
    j->connection.bolt_distance_check = 2;
    j->connection.right.packing_plate.b = 123.0;
    j->connection.right.beam.stiffener_plate.l = 500.0;
    j->uniform_bolt.size = 5;  // M16
    j->connection.right.bolt.size = 5;
    j->uniform_bolt.slip_resistant = 1;
    j->uniform_material.grade = 5;
    j->connection.right.end_plate.t = 50.0;
    Joint_Prepare(&j.r);
    EXPECT_EQ(j->component_scope, 0);
    // A fresh record for application 153 has haunch_checks at 0, so this 1 comes from the
    // preparation.
    EXPECT_EQ(j->haunch_checks, 1);
    EXPECT_EQ(j->connection.groups_all_rel_row1, 2);
    EXPECT_EQ(j->connection.bolt_distance_check, 1);
    EXPECT_EQ(j->connection.rows_individually, 1);
    // Packing plate 4 d of the side's bolt; the uniform bolt reaches the side.
    EXPECT_EQ(j->connection.right.bolt.size, 5);
    // 4 x 16 = 64 for the M16 bolt replaces the 123 entered above.
    EXPECT_DOUBLE_EQ(j->connection.right.packing_plate.b, 64.0);
    EXPECT_DOUBLE_EQ(j->connection.right.packing_plate.l, 64.0);
    EXPECT_DOUBLE_EQ(j->connection.right.beam.stiffener_plate.l, 0.0);
    EXPECT_EQ(j->uniform_bolt.slip_resistant, 0);
    // The uniform grade with the strengths of the end plate's thickness range.
    Material thick;
    // The expected strength is computed from the prepared uniform material for the same thickness
    // of 50, so the test holds no strength figure of its own.
    Material_For_Thickness(&j->uniform_material, &thick, 50.0);
    EXPECT_DOUBLE_EQ(j->connection.right.end_plate.material.f_y, thick.f_y);
    EXPECT_EQ(j->connection.materials_uniform_copy, 1);
    EXPECT_EQ(j->connection.bolts_uniform_copy, 1);
    for (const Splice_Plate_Set* s :
         {&j->connection.cover_plates_top, &j->connection.cover_plates_bottom})
        EXPECT_EQ(s->right.bolt.size, 5);
}

TEST(Joint_Prepare, Further_Settings_Keep_The_User_Options) {
    Application app(153);
    Joint j;
    j->further_settings = 1;
    j->component_scope = 1;
    j->connection.right.packing_plate.b = 123.0;
    Joint_Prepare(&j.r);
    // The two values that the simple mode overwrites, 1 and 123, have to survive when
    // further_settings is 1.
    EXPECT_EQ(j->component_scope, 1);
    EXPECT_DOUBLE_EQ(j->connection.right.packing_plate.b, 123.0);
}

}  // namespace
