// Corners, normals and the screen picture of imported sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "sections/imported/qimport_geometry.h"

namespace {

using Lines = std::vector<std::string>;

// A section over its own copy of the text.
struct Section {
    // The text is moved into text_ before the body runs, so s.text points into this object's own
    // buffer. Copying or moving a Section would leave s.text on the buffer of the other one.
    explicit Section(int kind, std::string text) : text_(std::move(text)) {
        s.kind = kind;
        s.text = text_.data();
        // The length counts the terminating zero: "NODES 0\n" has 8 characters and gives 9.
        s.text_length = int(text_.size()) + 1;
    }
    // The body runs before text_ is destroyed, so the section is forgotten while its text still
    // exists.
    ~Section() { QImport_Geometry_Forget(&s); }  // as freeing a section does
    Imported_Section s{};
    std::string text_;
};

// One plate from (0, 0) to (10, 0) with thickness 2, so its outline runs over y = 0 to 10 and z =
// -1 to 1. A row under LINES holds number, start node, end node and thickness.
const char kPlate[] =
    "NODES 2\n1 0 0\n2 10 0\n"
    "LINES 1\n1 1 2 2\n";

TEST(QImportLines, PlateCornersNormalsAndBisectors) {
    Section sec(1, kPlate);
    ASSERT_EQ(QImport_Load_Lines(&sec.s), 1);
    EXPECT_EQ(QImport_Line_Corner_Count(&sec.s, 0), 4);
    EXPECT_EQ(QImport_Line_Corner_Count(&sec.s, 1), 0);
    const double c = std::sqrt(0.5);
    struct Case {
        double y, z, by, bz, ny, nz;
    };
    // Row k holds the corner, the outward unit bisector there and the normal of the edge that
    // leaves it. Corner 0 lies between normals (-1, 0) and (0, -1), whose sum scaled to length 1
    // is (-c, -c). Row 4 repeats row 0, because the index after the last corner closes the
    // outline.
    const Case want[5] = {{0, -1, -c, -c, 0, -1},
                          {10, -1, c, -c, 1, 0},
                          {10, 1, c, c, 0, 1},
                          {0, 1, -c, c, -1, 0},
                          {0, -1, -c, -c, 0, -1}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        int sign = 0;
        // The 7 put into p beforehand shows that the 0 expected in reserved is written by the call
        // and not left over.
        QImport_Vector p{7, 0, 0}, b{}, n{};
        ASSERT_EQ(QImport_Line_Corner(&sec.s, 0, k, 0, &sign, &p, &b), 1);
        ASSERT_EQ(QImport_Line_Edge_Normal(&sec.s, 0, k, 0, &n), 1);
        EXPECT_EQ(p.reserved, 0);
        EXPECT_EQ(sign, 1);
        EXPECT_NEAR(p.y, want[k].y, 1e-12);
        EXPECT_NEAR(p.z, want[k].z, 1e-12);
        EXPECT_NEAR(b.y, want[k].by, 1e-12);
        EXPECT_NEAR(b.z, want[k].bz, 1e-12);
        EXPECT_NEAR(n.y, want[k].ny, 1e-12);
        EXPECT_NEAR(n.z, want[k].nz, 1e-12);
    }
    QImport_Vector n{};
    // Indices 0 to 4 are accepted for four corners, the last being the closing one; 5 is the first
    // one refused.
    EXPECT_EQ(QImport_Line_Edge_Normal(&sec.s, 0, 5, 0, &n), 0);
    // Another section is not the current one.
    Section other(1, kPlate);
    // The queries answer for the section loaded last. This one has the same text but was not
    // loaded, so it has no corners.
    EXPECT_EQ(QImport_Line_Corner_Count(&other.s, 0), 0);
}

TEST(QImportLines, LoadsOnceAndFailsWhole) {
    Section sec(1, std::string(kPlate) + "VALUES\n.EY_ 5\n.EZ_ -1\n");
    ASSERT_EQ(QImport_Load_Lines(&sec.s), 1);
    QImport_Vector p{};
    // The sign and the bisector may be null when just the point is wanted.
    ASSERT_EQ(QImport_Line_Corner(&sec.s, 0, 0, 0, nullptr, &p, nullptr), 1);
    // Corner 0 is (0, -1) in the text. Less the centroid (5, -1) it becomes (-5, 0).
    EXPECT_DOUBLE_EQ(p.y, -5);  // relative to the centroid
    EXPECT_DOUBLE_EQ(p.z, 0);
    // The same section again: the text is not read again.
    sec.text_[6] = '3';
    // Character 6 is the node count, now 3 with two node rows behind it. The section points at
    // this same buffer, so the result 1 comes from the lines kept by the first load.
    EXPECT_EQ(QImport_Load_Lines(&sec.s), 1);

    // Each text has one fault, and any fault refuses the whole section. The thickness 0.81e308 is
    // still a finite double, so it has to be refused for its size and not as an infinity.
    const char* broken[] = {
        "LINES 1\n1 1 2 2\n",                                 // no nodes
        "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 2\n",         // node 3 missing
        "NODES 2\n1 0 0\n2 10 0\nLINES 2\n1 1 2 2\n",         // a line short
        "NODES 999999\n1 0 0\nLINES 1\n1 1 1 2\n",            // more than the text holds
        "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 0.81e308\n",  // no thickness of a plate
        "NODES 2\n1 0 0\n2 nan 0\nLINES 1\n1 1 2 2\n",        // a node nowhere
        "NODES 2\n1 0 0\n2 10 -inf\nLINES 1\n1 1 2 2\n",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        Section bad(1, text);
        EXPECT_EQ(QImport_Load_Lines(&bad.s), 0);
        // sec was current when the loop began. A failed load does not leave the earlier section in
        // place, so its corners are gone too.
        EXPECT_EQ(QImport_Line_Corner_Count(&sec.s, 0), 0);  // nothing current
    }
}

// Builds a POLYS block with one polygon, its points numbered from 1 and given as y, z and arc
// value. count_word is the index of the last polygon, not their number: 0 announces one polygon
// and 1 announces two.
std::string Polys(const std::vector<std::vector<double>>& points, int count_word) {
    std::string text =
        "POLYS " + std::to_string(count_word) + "\n" + std::to_string(points.size()) + "\n";
    for (size_t i = 0; i < points.size(); ++i) {
        // 80 characters are enough for any values: at most 20 digits for the number, three times a
        // space and 13 characters from %g, the line end and the terminating zero make 64.
        char line[80];
        std::snprintf(line, sizeof line, "%zu %g %g %g\n", i + 1, points[i][0], points[i][1],
                      points[i][2]);
        text += line;
    }
    return text;
}

TEST(QImportPolygons, SquareCornersBothWaysRound) {
    const std::vector<std::vector<double>> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<std::vector<double>> reversed = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    const double c = std::sqrt(0.5);
    // The same four points are run through in both directions. The direction decides the sign, 1
    // for the first list and -1 for the reversed one.
    for (int sign_want : {1, -1}) {
        Section sec(2, Polys(sign_want == 1 ? square : reversed, 0));
        ASSERT_EQ(QImport_Load_Polygons(&sec.s), 1);
        ASSERT_EQ(QImport_Polygon_Point_Count(&sec.s, 0), 4);
        for (int k = 0; k <= 4; ++k) {
            // Starts at 5, which is no valid sign, so a call that leaves it alone is noticed.
            int sign = 5;
            QImport_Vector p{}, b{};
            ASSERT_EQ(QImport_Polygon_Corner(&sec.s, 0, k, 0, &sign, &p, &b), 1);
            EXPECT_EQ(sign, sign_want) << k;
            // The point (1, 0) has index 1 in one list and 2 in the other, so it is found by its
            // coordinates. Its outward bisector is (c, -c); with sign -1 the vector comes out as
            // (-c, c), pointing inwards.
            if (p.y == 1 && p.z == 0) {
                EXPECT_NEAR(b.y, sign_want * c, 1e-12);  // outwards, turned round
                EXPECT_NEAR(b.z, -sign_want * c, 1e-12);
            }
        }
        EXPECT_EQ(QImport_Polygon_Corner(&sec.s, 0, 5, 0, nullptr, nullptr, nullptr), 0);
        QImport_Vector n{};
        ASSERT_EQ(QImport_Polygon_Edge_Normal(&sec.s, 0, 0, 0, &n), 1);
        // Corner index 4 closes the polygon and is accepted above, but a normal exists just for
        // the edges 0 to 3. The line query differs here and takes 4 as well.
        EXPECT_EQ(QImport_Polygon_Edge_Normal(&sec.s, 0, 4, 0, &n), 0);
    }
    // A repeated point: undecided, only the point written.
    Section dup(2, Polys({{0, 0, 0}, {0, 0, 0}, {1, 1, 0}}, 0));
    ASSERT_EQ(QImport_Load_Polygons(&dup.s), 1);
    int sign = 5;
    QImport_Vector p{}, b{9, 9, 9};
    // Point 1 lies on point 0, so the edge between them has no direction. The call still succeeds
    // and sets the sign to 0, while the 9s in b stay untouched.
    ASSERT_EQ(QImport_Polygon_Corner(&dup.s, 0, 1, 0, &sign, &p, &b), 1);
    EXPECT_EQ(sign, 0);
    EXPECT_EQ(b.y, 9);
}

TEST(QImportPolygons, ArcsAndCounts) {
    // A half circle on the chord (0, 0)-(2, 0): int(5 pi) = 15 points on the arc.
    Section arc(2, Polys({{0, 0, 0.5}, {2, 0, 0}, {1, -3, 0}}, 0));
    ASSERT_EQ(QImport_Load_Polygons(&arc.s), 1);
    ASSERT_EQ(QImport_Polygon_Point_Count(&arc.s, 0), 3 + 15);
    // The arc points follow the point that carries the arc value: index 0 is (0, 0), 1 to 15 lie
    // on the arc and 16 is (2, 0). The circle has its centre at (1, 0) and radius 1.
    for (int k = 1; k <= 15; ++k) {
        QImport_Vector p{};
        QImport_Polygon_Corner(&arc.s, 0, k, 0, nullptr, &p, nullptr);
        EXPECT_NEAR(std::hypot(p.y - 1, p.z), 1, 1e-12) << k;  // on the circle
    }

    // 150 counts as 99: polygons 0 to 99 are read and what follows is left.
    std::string text = "POLYS 150\n";
    // One polygon more than is read, so the result 100 shows the limit and not the end of the
    // text.
    for (int i = 0; i < 101; ++i) text += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
    Section many(2, text);
    EXPECT_EQ(QImport_Load_Polygons(&many.s), 100);

    const char* broken[] = {
        "POLYS 0\n3\n1 0 0 0\n2 1 0\n3 0 1 0\n",    // a point short of its arc value
        "POLYS 1\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n",  // the second polygon missing
        "POLYS 0\n2000000000\n1 0 0 0\n",           // more points than the text holds
        "NODES 0\n",
    };
    for (const char* t : broken) {
        Section bad(2, t);
        EXPECT_EQ(QImport_Load_Polygons(&bad.s), 0) << t;
        EXPECT_EQ(QImport_Polygon_Point_Count(&many.s, 0), 0);  // nothing current
    }
}

class QImportPicture : public ::testing::Test {
  protected:
    // Setting the viewport is itself recorded, so the log is cleared last and each test starts
    // with an empty one. The viewport 0 0 500 400 is what a drawing has to restore.
    void SetUp() override {
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        pxView(0, 0, 500, 400);
        log_.Clear();
    }
    void TearDown() override {
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

TEST_F(QImportPicture, PlatesAndPolygonsInTheirColours) {
    // 100 x 100 less 10 on each side: 80 pixels a unit about (60, 60).
    Section plates(1, "PICTURE 1\n-0.5 0 0.5 0 0.25\n");
    QImport_Draw_Picture(&plates.s, 10, 10, 110, 110, 10, 3);
    // The plate of length 1 and thickness 0.25 spans 60 ± 0.5·80 = 20 to 100 across and 60 ±
    // 0.125·80 = 50 to 70 down. A colour word is red + 256·green + 65536·blue: 255 + 251·256 +
    // 240·65536 = 15793151. The background is drawn before the viewport is narrowed, and the old
    // viewport comes back last.
    const Lines want = {"pxFgc 15793151",
                        "pxRect 10 10 110 110 c=255,251,240",
                        "pxView 10 10 110 110",
                        "pxFgc 12632192",
                        "pxFill 4 20 70 20 50 100 50 100 70 c=128,192,192",
                        "pxFgc 8413248",
                        "pxLine 20 70 20 50 c=64,96,128 s=0",
                        "pxLine 20 50 100 50 c=64,96,128 s=0",
                        "pxLine 100 50 100 70 c=64,96,128 s=0",
                        "pxLine 100 70 20 70 c=64,96,128 s=0",
                        "pxView 0 0 500 400"};
    EXPECT_EQ(log_.Lines(), want);

    log_.Clear();
    Section polys(2, "PICTURE 1\n3\n0 0\n0.5 0\n0 0.5\n3\n0.1 0.1\n0.2 0.1\n0.1 0.2\n");
    QImport_Draw_Picture(&polys.s, 10, 10, 110, 110, 10, 2);
    const Lines& got = log_.Lines();
    // Three opening lines, then six for each triangle (two colours, one fill, three edges) and the
    // restored viewport. The first triangle takes entries 3 to 8, the second 9 to 14.
    ASSERT_EQ(got.size(), 3u + 2 * 6 + 1);
    EXPECT_EQ(got[4], "pxFill 3 60 60 100 60 60 100 c=200,200,170");
    EXPECT_EQ(got[6], "pxLine 60 100 60 60 c=0,0,0 s=0");  // last to first, then in order
    EXPECT_EQ(got[10].substr(0, 9), "pxFill 3 ");
    EXPECT_NE(got[10].find("c=255,251,240"), std::string::npos);  // a hole
    EXPECT_EQ(got.back(), "pxView 0 0 500 400");
}

TEST_F(QImportPicture, StopsQuietlyAndRestoresTheViewport) {
    const struct {
        int kind, filter;
        const char* text;
        size_t lines;  // logged
    } cases[] = {
        {1, 2, "PICTURE 1\n-0.5 0 0.5 0 0.25\n", 2},          // other kind: only cleared
        {1, 3, "NODES 0\n", 2},                               // no picture
        {1, 3, "PICTURE 2\n-0.5 0 0.5 0 0.25\n", 3 + 7 + 1},  // second plate missing
        {2, 3, "PICTURE 0\n99999999\n0 0\n", 4},              // count beyond the text
        {2, 3, "PICTURE 0\n3\n0 0\n1\n", 4},                  // a point cannot be read
        {1, 3, "PICTURE 99999999\n", 2},
    };
    // Two lines mean that just the background was drawn. A whole plate adds the viewport and seven
    // lines, and restoring the viewport adds one more, also when reading stops half way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log_.Clear();
        Section sec(c.kind, c.text);
        QImport_Draw_Picture(&sec.s, 10, 10, 110, 110, 10, c.filter);
        EXPECT_EQ(log_.Lines().size(), c.lines);
        // With two lines the viewport was not narrowed, so there is no restoring line to look for.
        // The query below checks the viewport itself in both situations.
        if (c.lines > 2) {
            EXPECT_EQ(log_.Lines().back(), "pxView 0 0 500 400");
        }
        int v[4];
        pxQVwp(&v[0], &v[1], &v[2], &v[3]);
        EXPECT_EQ(v[2], 500);
    }
}

}  // namespace
