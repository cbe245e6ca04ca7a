// The part views after the joint drawing: the details of an end plate with
// its heading and labels, the plan views of cover plates with their titles.
#include <gtest/gtest.h>

#include <string>

#include "drawing/column_beam_details.h"
#include "drawing/cover_plate_view.h"
#include "drawing_fixture.h"
#include "platform/cp850.h"

namespace {

using annex_test::Written_By;

// A side drawn alone is followed by the details of its end plate, headed
// by the section it shows; a welded side has none, and the drawing of all
// sides of a two-sided joint has no part views.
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
    EXPECT_FALSE(Has(Draw(&j.r, 0).text, "Details"));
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

}  // namespace
