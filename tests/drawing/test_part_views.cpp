// The part views after the joint drawing: the details of an end plate with
// its heading and labels, the plan views of cover plates with their titles.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "drawing/column_beam_details.h"
#include "drawing/cover_plate_view.h"
#include "drawing/part_views.h"
#include "drawing_fixture.h"
#include "platform/cp850.h"

namespace {

using annex_test::Written_By;

// A side drawn alone is followed by the details of its end plate, headed
// by the section it shows; a welded side has no end-plate details but the
// section through its welded beam, and the drawing of all sides of a
// two-sided joint has no part views.
TEST_F(Joint_Drawing_Test, End_Plate_Details_After_The_Drawing) {
    const std::string one = Draw(&j.r, 0).text;
    EXPECT_EQ(Count(one, "Details ╬S(Schnitt A - A)\n"_cp), 1u);
    EXPECT_TRUE(Has(one,
                    "\xAE"
                    "oben Zug\xAF"));
    EXPECT_TRUE(Has(one,
                    "\xAE"
                    "unten Zug\xAF"));

    j->connection.joint_side = kSide_Both;
    j->connection.left = j->connection.right;
    EXPECT_TRUE(Has(Draw(&j.r, 1).text, "Details ╬S(Schnitt B - B)\n"_cp));
    EXPECT_FALSE(Has(Draw(&j.r, 2).text, "Details"));

    Joint_Reset(&j.r);
    j->connection.right.connection_kind = kConnection_Welded;
    const std::string welded = Draw(&j.r, 0).text;
    EXPECT_FALSE(Has(welded, "oben Zug"));
    EXPECT_EQ(Count(welded, "Details ╬S(Schnitt A - A)\n"_cp), 1u);
}

// The front view's chains under the plate: e2, the bolt columns and e2,
// then the plate width; four bolts per row put two more columns w2 inside.
TEST_F(Joint_Drawing_Test, End_Plate_Details_Chains_And_Bolts) {
    Joint_Side& s = j->connection.right;
    s.end_plate.b = 240.0;
    s.edge_e2 = 45.0;
    OLI_End_Text(nullptr);
    const std::string text = Written_By([&](FILE* f) {
        EXPECT_GT(
            Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 10.0, 0, nullptr, f, 6, 0),
            2.0);
    });
    EXPECT_EQ(Count(text,
                    "\xAE"
                    "45\xAF"),
              2u);
    EXPECT_EQ(Count(text,
                    "\xAE"
                    "150\xAF"),
              1u);
    EXPECT_EQ(Count(text,
                    "\xAE"
                    "240\xAF"),
              1u);
    // Bolt end views: one hexagon each; rows x 2 or x 4.
    const size_t two = Count(text, " 18 6 ");
    EXPECT_GT(two, 0u);
    s.bolts_per_row = 4;
    const std::string four = Written_By([&](FILE* f) {
        Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 10.0, 0, nullptr, f, 6, 0);
    });
    EXPECT_EQ(Count(four, " 18 6 "), 2 * two);
}

// The chain of the rows beside the plate closes at its lower edge: 47 to
// the first row, the pitch 213, and 337 - 47 - 213 = 77 from the last row
// to the edge, beside the plate length 337.
TEST_F(Joint_Drawing_Test, End_Plate_Details_Row_Chain_Closes_At_The_Edge) {
    Joint_Side& s = j->connection.right;
    s.end_plate.l = 337.0;
    s.row_count = 2;
    s.first_row_edge = 47.0;
    s.row_pitches[0] = 213.0;
    OLI_End_Text(nullptr);
    const std::string text = Written_By([&](FILE* f) {
        Plot_Column_Beam_Details(16, 43, &j->connection, 0.0, 0.0, 10.0, 0, nullptr, f, 6, 0);
    });
    for (const char* number : {"47", "213", "77", "337"})
        EXPECT_EQ(Count(text, "\xAE" + std::string(number) + "\xAF"), 1u) << number;
}

// The section through a welded beam at the column face: the HE280A beam
// (b = 280) on a column flange widened to 300 shows 10, 280, 10 under it
// and the flange's 300 below; the flanges 13 and the clear web 270 - 26 =
// 244 beside it, the depth 270 beyond.  Without a file nothing is drawn.
TEST_F(Joint_Drawing_Test, Face_Section_Of_A_Welded_Beam) {
    auto dim = [](const char* value) { return "\xAE" + std::string(value) + "\xAF"; };
    Joint_Connection& c = j->connection;
    c.right.connection_kind = kConnection_Welded;
    c.column.profile.d3 = c.column.profile.d5 = 300.0;
    c.right.beam.face_profile = c.right.beam.profile;
    c.right.weld_flange_top.a = c.right.weld_flange_bottom.a = c.right.weld_web.a = 5.0;
    OLI_End_Text(nullptr);
    double W = 0.0;
    const std::string text =
        Written_By([&](FILE* f) { W = Plot_Detail_Section_AB(5, 34, &c, 10.0, 0, nullptr, f); });
    EXPECT_NEAR(W, 300.0 / 10.0 + 2.0, 1e-9);
    EXPECT_EQ(Count(text, "Details ╬S(Schnitt A - A)\n"_cp), 1u);
    for (const auto& [value, n] :
         {std::pair{"10", 2u}, std::pair{"280", 1u}, std::pair{"300", 1u}, std::pair{"13", 2u},
          std::pair{"244", 1u}, std::pair{"270", 1u}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Count(text, dim(value)), n);
    }
    EXPECT_EQ(Plot_Detail_Section_AB(5, 34, &c, 10.0, 0, nullptr, nullptr), 0.0);
    c.right.connection_kind = kConnection_End_Plate;
    EXPECT_EQ(Written_By([&](FILE* f) { Plot_Detail_Section_AB(5, 34, &c, 10.0, 0, nullptr, f); }),
              "");
}

// The end-plate splice in the welded beam of a frame corner of variant 1:
// a plate 200 wide with e2 = 40 and its rows at eo = 50 and p = 150 on a
// 300 long plate reads 40, 120, 40 and 200 above, 50, 150, 100 and 300
// beside it, headed "Stirnblechstoß".  Other joints get no such view.
TEST_F(Joint_Drawing_Test, End_Plate_Splice_View_Of_A_Frame_Corner) {
    auto dim = [](const char* value) { return "\xAE" + std::string(value) + "\xAF"; };
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 1;
    c.right.connection_kind = kConnection_Welded;
    Beam_Member& b = c.right.beam;
    b.has_end_plate_splice = 1;
    b.splice_end_plate.b = 200.0;
    b.splice_end_plate.l = 300.0;
    b.splice_edge_e2 = 40.0;
    b.splice_end_eo = 50.0;
    b.splice_pitch = 150.0;
    OLI_End_Text(nullptr);
    auto view = [&] {
        return Written_By(
            [&](FILE* f) { Plot_End_Plate_Splice_View(16, 43, &c, 4.0, 10.0, 0, nullptr, f); });
    };
    const std::string text = view();
    EXPECT_EQ(Count(text, "\xAE" + std::string("Stirnblechstoß"_cp) + "\xAF"), 1u);
    for (const auto& [value, n] :
         {std::pair{"40", 2u}, std::pair{"120", 1u}, std::pair{"200", 1u}, std::pair{"50", 1u},
          std::pair{"150", 1u}, std::pair{"100", 1u}, std::pair{"300", 1u}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Count(text, dim(value)), n);
    }
    EXPECT_TRUE(Has(Draw(&j.r, 0).text, "Stirnblechstoß"_cp)) << "after the joint drawing";
    c.variant = 2;
    EXPECT_EQ(view(), "");
}

// The further views of the details: the section beside the front view for
// the detailed print levels, and on a diagonal frame corner the plates on
// the column ("Stütze") and under the beam ("Träger").
TEST_F(Joint_Drawing_Test, Further_Detail_Views_By_Mode) {
    Joint_Connection& c = j->connection;
    OLI_End_Text(nullptr);
    auto blocks = [&](int mode) {
        const std::string text = Written_By([&](FILE* f) {
            Plot_Column_Beam_Details(16, 43, &c, 0.0, 0.0, 10.0, 0, nullptr, f, mode, 0);
        });
        return std::pair{Count(text, "#SHOWGRAFIC"), text};
    };
    EXPECT_EQ(blocks(6).first, 1u);
    EXPECT_EQ(blocks(14).first, 2u);
    EXPECT_FALSE(Has(blocks(22).second, "Stütze"_cp)) << "not a frame corner";
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 3;
    const auto [n, text] = blocks(22);
    EXPECT_EQ(n, 3u);
    EXPECT_TRUE(Has(text, "\xAE" + std::string("Stütze"_cp) + "\xAF"));
    EXPECT_TRUE(Has(text, "\xAE" + std::string("Träger"_cp) + "\xAF"));
    EXPECT_TRUE(Has(text, "Details ╬S(Schnitt B-B)\n"_cp));
}

}  // namespace
