// Welded joints in cross-section: weld triangles, plates and packing plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "parts/weld_seam.h"
#include "sketch_fixture.h"
#include "sketches/weld_detail.h"

namespace {

void Expect_Corners(const std::string& line, const std::vector<Point>& expected) {
    const std::vector<Point> corners = Corners_Of(line);
    ASSERT_EQ(corners.size(), expected.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5);
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-5);
    }
}

class Weld_Detail_Test : public Sketch_Test {
  protected:
    Weld_Seam seam;
    void SetUp() override {
        Sketch_Test::SetUp();
        Weld_Seam_Defaults(&seam);
        seam.a = 5.0;
        seam.angle = 90.0;
    }
};

TEST_F(Weld_Detail_Test, TriangleCornersAndTurn) {
    Plot_Weld_Triangle(1, 0, 0, 10.0, 0.0, 0.0, 10.0, 8.0, 2.0, 0.0, 0.0, 0, 0, 0);
    std::string codes = Codes();
    Expect_Corners(Lines_Of(codes, " 18 3 ").at(0), {{-8, -8}, {-10, 0}, {0, 0}});
    EXPECT_EQ(Lines_Of(codes, " 20  34").size(), 1u);

    Restart();  // side 0 in mode 2, turned by 90 degrees about (0, 0)
    Plot_Weld_Triangle(0, 2, 0, 10.0, 0.0, 0.0, 10.0, 8.0, 2.0, 0.0, 0.0, 1, 0, 0);
    codes = Codes();
    Expect_Corners(Lines_Of(codes, " 18 3 ").at(0), {{8, 8}, {0, 10}, {0, 0}});
    EXPECT_EQ(Lines_Of(codes, " 20  43").size(), 1u);

    Restart();  // outline only: no fill, three lines
    Plot_Weld_Triangle(1, 0, 0, 10.0, 0.0, 0.0, 10.0, 8.0, 2.0, 0.0, 0.0, 0, 0, 1);
    codes = Codes();
    EXPECT_TRUE(Lines_Of(codes, " 18").empty());
    EXPECT_EQ(Lines_Of(codes, " 1 ").size(), 3u);

    Restart();  // slot and plug welds have no triangle
    Plot_Weld_Triangle(1, 1, 0, 10.0, 0.0, 0.0, 10.0, 8.0, 2.0, 0.0, 0.0, 0, 1, 0);
    EXPECT_EQ(Codes(), "");
}

TEST_F(Weld_Detail_Test, DoubleFilletAtARightAngle) {
    // a = 5 at a 90 degree corner: legs a sqrt 2 along both plates, the
    // throat a dimensioned from the corner of the left weld only.
    Plot_Weld_Detail(nullptr, 10.0, 0.0, 0.0, &seam, 0, 0.0, 10.0, 0);
    const std::string codes = Codes();
    const std::vector<std::string> welds = Lines_Of(codes, " 18 3 ");
    ASSERT_EQ(welds.size(), 2u);
    const double c = 5.0 * std::sqrt(2.0);
    Expect_Corners(welds[0], {{-5, -c}, {-5 - c, 0}, {-5, 0}});
    Expect_Corners(welds[1], {{5, -c}, {5 + c, 0}, {5, 0}});
    EXPECT_EQ(Texts_Of(codes).at(0), "5");
    EXPECT_EQ(Count_Of(codes, " 13 "), 2);  // one dimension: main and raised text
    EXPECT_NE(codes.rfind(" 4 1\n"), std::string::npos);

    // One weld on the right, the left one shown as an outline.
    Restart();
    Plot_Weld_Detail(nullptr, 10.0, 0.0, 0.0, &seam, 2, 0.0, 10.0, 1);
    EXPECT_EQ(Lines_Of(Codes(), " 18 3 ").size(), 1u);
}

TEST_F(Weld_Detail_Test, ButtWeldInLine) {
    seam.kind = kWeld_Butt;
    seam.angle = 0.0;
    seam.full_penetration = 1;
    Plot_Weld_Detail(nullptr, 10.0, 0.0, 0.0, &seam, 0, 0.0, 20.0, 0);
    std::string codes = Codes();
    std::vector<std::string> welds = Lines_Of(codes, " 18 3 ");
    ASSERT_EQ(welds.size(), 2u);  // half the thickness from each face
    Expect_Corners(welds[0], {{10, 0}, {0, 0}, {0, 10}});
    Expect_Corners(welds[1], {{10, 20}, {0, 20}, {0, 10}});
    EXPECT_TRUE(Texts_Of(codes).empty());  // full penetration: no leg dimension

    Restart();  // partial penetration from the lower face, the upper bevel outlined
    seam.full_penetration = 0;
    seam.a = 6.0;
    Plot_Weld_Detail(nullptr, 10.0, 0.0, 0.0, &seam, 1, 0.0, 20.0, 1);
    codes = Codes();
    welds = Lines_Of(codes, " 18 3 ");
    ASSERT_EQ(welds.size(), 1u);
    Expect_Corners(welds[0], {{6, 0}, {0, 0}, {0, 6}});
    EXPECT_GE(Lines_Of(codes, " 1 ").size(), 6u);  // the outlined bevel too

    Restart();  // a fillet weld in line draws nothing after the pen line
    seam.kind = kWeld_Fillet;
    Plot_Weld_Detail(nullptr, 10.0, 0.0, 0.0, &seam, 0, 0.0, 20.0, 0);
    EXPECT_EQ(Codes(), " 4 2\n");
}

TEST_F(Weld_Detail_Test, JointPlatesAndPackingPlate) {
    // Corner joint at 90 degrees, a = 5, t_a = 10, t_b = 10 at x = 0:
    // overhang L = max(1.2 a sqrt 2, 1.5 t_a) = 15.
    Plot_Weld_Joint_Plates(nullptr, 10.0, 0.0, 0.0, &seam, 0, 0.0, 10.0, 10.0, 1, 2, -30.0, -20.0,
                           30.0);
    std::string codes = Codes();
    std::vector<std::string> plates = Lines_Of(codes, " 18 4 ");
    ASSERT_EQ(plates.size(), 2u);
    Expect_Corners(plates[0], {{-20, 0}, {-20, 10}, {20, 10}, {20, 0}});
    Expect_Corners(plates[1], {{-5, 0}, {-5, -15}, {5, -15}, {5, 0}});
    std::vector<std::string> texts = Texts_Of(codes);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2"), texts.end());

    // A packing plate of 8 > a sqrt 2: margins 2 a on both sides, L = 25.
    Restart();
    Plot_Weld_Joint_Plates(nullptr, 10.0, 0.0, 0.0, &seam, 0, 8.0, 10.0, 10.0, 1, 2, -30.0, -40.0,
                           30.0);
    codes = Codes();
    plates = Lines_Of(codes, " 18 4 ");
    ASSERT_EQ(plates.size(), 3u);
    Expect_Corners(plates[0], {{-30, 0}, {-30, 10}, {30, 10}, {30, 0}});
    Expect_Corners(plates[1], {{-5, -8}, {-5, -33}, {5, -33}, {5, -8}});
    Expect_Corners(plates[2], {{-15, -8}, {-15, 0}, {15, 0}, {15, -8}});

    // Butt joint in line: two plates side by side, no closing pen line.
    Restart();
    seam.kind = kWeld_Butt;
    seam.angle = 0.0;
    Plot_Weld_Joint_Plates(nullptr, 10.0, 0.0, 0.0, &seam, 0, 0.0, 10.0, 12.0, 1, 2, -30.0, -20.0,
                           30.0);
    codes = Codes();
    plates = Lines_Of(codes, " 18 4 ");
    ASSERT_EQ(plates.size(), 2u);
    Expect_Corners(plates[0], {{-18, 0}, {-18, 10}, {0, 10}, {0, 0}});
    Expect_Corners(plates[1], {{18, 0}, {18, 12}, {0, 12}, {0, 0}});
    EXPECT_EQ(Lines_Of(codes, " 4 1").size(), 2u);  // the two thickness dimensions only
}

}  // namespace
