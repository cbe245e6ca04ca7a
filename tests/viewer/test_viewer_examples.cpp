// Every example joint as the viewer draws it, at the window's default size
// and a large one, read from its primitives as an engineer reads the
// picture: nothing outside the picture, no label written over another,
// every bolt of the input once in each view that shows its row, the
// flange welds of the end view no longer than the flanges they join, and
// the drawing as large as the window lets it be, in its middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/joint_model/joint_records.h"
#include "joint/joint_record.h"
#include "joint/splice_sets.h"
#include "platform/px_canvas.h"
#include "platform/px_graphics.h"
#include "screen/joint_sketch.h"
#include "viewer/viewer.h"
#include "viewer_fixture.h"

namespace {

using namespace viewer_test;

constexpr std::uint32_t kBolt = 0xDBE8DB;    // 219, 232, 219
constexpr std::uint32_t kPlate = 0xC0C0D6;   // 192, 192, 214: plates and welds
constexpr std::uint32_t kFlange = 0xC4C4FF;  // 196, 196, 255: profile sections
constexpr std::uint32_t kGrey = 0x828282;    // 130, 130, 130: weld outlines

struct Box {
    int x0, y0, x1, y1;
};

Box Box_Of(const std::vector<Px_Point>& p) {
    Box b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Px_Point& q : p)
        b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
    return b;
}

struct Shape {
    enum Kind { kRect, kPolygon, kLine, kArc, kText } kind;
    std::uint32_t rgb;
    Box box;
    std::vector<Px_Point> points;  // polygons
    std::string text;
    bool turned = false;  // text not on a horizontal baseline
    bool styled = false;  // a line not drawn solid (system lines)
};

// Keeps each primitive with the box it covers.
class Capture : public Px_Canvas {
  public:
    std::vector<Shape> shapes;
    void Fill_Rect(const Px_State& s, int x1, int y1, int x2, int y2) override {
        shapes.push_back({Shape::kRect, s.rgb, {x1, y1, x2, y2}, {}, {}});
    }
    void Fill_Polygon(const Px_State& s, std::span<const Px_Point> p) override {
        if (p.empty()) return;
        std::vector<Px_Point> v(p.begin(), p.end());
        shapes.push_back({Shape::kPolygon, s.rgb, Box_Of(v), v, {}});
    }
    void Stroke_Line(const Px_State& s, Px_Point a, Px_Point b, int) override {
        shapes.push_back({Shape::kLine, s.rgb, Box_Of({a, b}), {a, b}, {}});
        shapes.back().styled = s.line_style != 0;
    }
    void Stroke_Arc(const Px_State& s, Px_Point c, int rx, int ry, double, double) override {
        shapes.push_back({Shape::kArc, s.rgb, {c.x - rx, c.y - ry, c.x + rx, c.y + ry}, {}, {}});
    }
    void Draw_Glyphs(const Px_State& s, const Px_Glyph_Run& run) override {
        double w = 0;
        std::string text;
        for (const Px_Glyph& g : run.glyphs) w += g.advance, text += char(g.byte);
        // The ink of a line of text: ascent above the baseline, descent below.
        const Box b{int(run.x), int(run.y - 0.75 * run.size), int(run.x + w) - 1,
                    int(run.y + 0.2 * run.size)};
        Shape t{Shape::kText, s.rgb, b, {}, text};
        t.turned = std::abs(run.angle) > 1e-6;
        shapes.push_back(t);
    }
};

// A bolt seen along its axis is a regular hexagon (its corners at 0, 60,
// ... 300 degrees from the bottom); one seen from the side has a head and a
// nut, each an octagon.
bool Regular_Hexagon(const Shape& s) {
    const auto& p = s.points;
    return s.kind == Shape::kPolygon && s.rgb == kBolt && p.size() == 6 && p[0].x == p[3].x &&
           p[1].x == p[2].x && p[4].x == p[5].x && p[1].y == p[5].y && p[2].y == p[4].y;
}
struct Bolt_Count {
    int end_views = 0, side_views = 0;
};
Bolt_Count Bolts_In(const std::vector<Shape>& shapes) {
    Bolt_Count n;
    int octagons = 0;
    for (const Shape& s : shapes) {
        if (Regular_Hexagon(s)) ++n.end_views;
        if (s.kind == Shape::kPolygon && s.rgb == kBolt && s.points.size() == 8) ++octagons;
    }
    n.side_views = octagons / 2;
    return n;
}

int Rows(const Joint_Side& s) {
    return std::clamp(s.row_count, 0, kJoint_Max_Rows);
}

// What the input asks to be seen.  The elevation shows each bolt row from
// the side (a splice's bolts once for both ends); the connection view shows
// the bolts of an end plate or of the angles' column legs end-on, those of
// a flange through its thickness from the side, and below a cover-plate
// splice the plan of its flange plates end-on.
struct Expected {
    Bolt_Count elevation, view;
};
// A two-sided joint shows each side's bolts at its own connection.
Expected Expect(const Joint_Connection& c) {
    Expected e;
    const int sides = c.joint_side == kSide_Both ? 2 : 1;
    const Joint_Side& s = c.right;
    switch (s.connection_kind) {
        case kConnection_End_Plate: {
            e.elevation.side_views = Rows(s);
            const bool four = s.bolts_per_row == 4;
            for (int r = 0; r < Rows(s); ++r)
                e.view.end_views += four && s.row_bolts[r] == 4 ? 4 : 2;
            break;
        }
        case kConnection_Flange_Angles: {
            const int flange = std::max(s.angle_rows, 0);
            e.elevation.side_views = 2 + 2 * flange;  // each angle: column leg, flange leg
            e.view.end_views = 4;                     // two per column leg
            e.view.side_views = flange > 0 ? 4 : 0;   // two per flange leg
            break;
        }
        case kConnection_Cover_Plates: {
            const Splice_Plate_Set &T = c.cover_plates_top, &W = c.cover_plates_web,
                                   &B = c.cover_plates_bottom;
            auto along = [](const Splice_Plate_Set& p) { return p.left.rows + p.right.rows; };
            auto all = [](const Splice_Plate_Set& p) {
                return p.left.rows * p.left.cols + p.right.rows * p.right.cols;
            };
            e.elevation.side_views = along(T) + along(B);
            e.elevation.end_views = all(W);
            e.view.side_views = 2 * T.right.cols + 2 * B.left.cols + W.right.cols;
            e.view.end_views = 2 * all(T);
            if (!Splice_Plate_Set_Equal(&T, &B)) e.view.end_views += 2 * all(B);
            break;
        }
        default:
            break;
    }
    for (Bolt_Count* n : {&e.elevation, &e.view}) n->end_views *= sides, n->side_views *= sides;
    return e;
}

bool Inside(const Box& b, int w, int h) {
    return b.x0 >= 0 && b.y0 >= 0 && b.x1 < w && b.y1 < h;
}
bool Overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
// Whether the segment from a to b runs through the inside of the box
// (its edges left out), by steps of a pixel.
bool Crosses(Px_Point a, Px_Point b, const Box& box) {
    const int n = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    for (int i = 0; i <= n; ++i) {
        const double x = a.x + double(b.x - a.x) * i / n, y = a.y + double(b.y - a.y) * i / n;
        if (x > box.x0 && x < box.x1 && y > box.y0 && y < box.y1) return true;
    }
    return false;
}

// Dimension lines: black lines with a dot (a circle of radius 2) at both ends.
std::vector<const Shape*> Dimension_Lines(const std::vector<Shape>& shapes) {
    std::vector<Px_Point> dots;
    for (const Shape& s : shapes)
        if (s.kind == Shape::kArc && s.rgb == 0 && s.box.x1 - s.box.x0 == 4)
            dots.push_back({s.box.x0 + 2, s.box.y0 + 2});
    auto dot = [&](Px_Point p) {
        return std::any_of(dots.begin(), dots.end(),
                           [&](Px_Point d) { return d.x == p.x && d.y == p.y; });
    };
    std::vector<const Shape*> out;
    for (const Shape& s : shapes)
        if (s.kind == Shape::kLine && s.rgb == 0 && dot(s.points[0]) && dot(s.points[1]))
            out.push_back(&s);
    return out;
}

std::string Str(const Box& b) {
    return std::to_string(b.x0) + "," + std::to_string(b.y0) + " - " + std::to_string(b.x1) + "," +
           std::to_string(b.y1);
}

class ViewerExamples : public Viewer_Test {
  protected:
    // The picture as --png paints it, and the elevation alone (the preview
    // of the same joint) for the bolts that only the elevation shows.
    void Paint(const Joint_Record& joint, int w, int h, std::vector<Shape>* all,
               std::vector<Shape>* elevation) {
        Capture canvas;
        Px_Canvas* old = Px_Set_Canvas(&canvas);
        Px_Reset_State();
        pxView(0, 0, w - 1, h - 1);
        Viewer_Paint(&joint, 0, 0, w - 1, h - 1);
        *all = canvas.shapes;
        canvas.shapes.clear();
        Sketch_Set_View(1, joint.connection.joint_side);
        Joint_Draw_Sketch(kViewer_Ruler_Band, kViewer_Ruler_Band, w - 1, h - 1, 0.0,
                          &joint.connection);
        *elevation = canvas.shapes;
        Px_Set_Canvas(old);
    }
};

TEST_F(ViewerExamples, EveryExampleReadsRightAtBothSizes) {
    const char* const examples[] = {
        "153-end-plate",           "153-flange-angles", "153-welded",      "153-inclined-end-plate",
        "154-frame-corner-haunch", "161-thermal-layer", "165-cover-plates"};
    struct Size {
        int w, h;
    };
    for (const char* name : examples) {
        setenv("WRX_APPLICATION_NUMBER", std::string(name).substr(0, 3).c_str(), 1);
        Joint_Record joint{};
        ASSERT_EQ(Viewer_Read_File(Example(name).c_str(), &joint), kViewer_Read_Ok) << name;
        for (int two_sided = 0; two_sided < 2; ++two_sided)
            for (const Size z : {Size{800, 600}, Size{1600, 1000}}) {
                // A beam-to-column example is also drawn as a two-sided joint:
                // the same beam and connection on the left, its top 40 mm higher.
                Joint_Connection& c = joint.connection;
                if (two_sided && c.joint_type != kJoint_Beam_Column) break;
                if (two_sided)
                    c.joint_side = kSide_Both, c.left = c.right, c.beam_level_offset = -40;
                SCOPED_TRACE(std::string(name) + (two_sided ? " two-sided " : " ") +
                             std::to_string(z.w) + "x" + std::to_string(z.h));
                std::vector<Shape> all, elevation;
                Paint(joint, z.w, z.h, &all, &elevation);

                for (const Shape& s : all)
                    EXPECT_TRUE(Inside(s.box, z.w, z.h))
                        << "outside: " << s.kind << " " << Str(s.box) << " " << s.text;

                std::vector<const Shape*> labels;
                for (const Shape& s : all)
                    if (s.kind == Shape::kText && !s.turned && s.box.x0 >= kViewer_Ruler_Band &&
                        s.box.y0 >= kViewer_Ruler_Band)
                        labels.push_back(&s);
                for (size_t i = 0; i < labels.size(); ++i)
                    for (size_t j = i + 1; j < labels.size(); ++j)
                        EXPECT_FALSE(Overlap(labels[i]->box, labels[j]->box))
                            << "\"" << labels[i]->text << "\" " << Str(labels[i]->box) << " and \""
                            << labels[j]->text << "\" " << Str(labels[j]->box);

                // A flange plate's plan has its title over its left edge,
                // one text ("Obergurtlasche = Untergurtlasche" for equal
                // sets) in the font of the other labels.
                for (const Shape* l : labels) {
                    if (l->text.find("gurtlasche") == std::string::npos) continue;
                    EXPECT_EQ(l->text.rfind("= ", 0), std::string::npos) << l->text;
                    const Shape* plan = nullptr;
                    for (const Shape& p : all)
                        if (p.kind == Shape::kPolygon && p.rgb == kPlate && p.box.y0 > l->box.y1 &&
                            p.box.y0 <= l->box.y1 + 15 && (!plan || p.box.y0 < plan->box.y0))
                            plan = &p;
                    ASSERT_NE(plan, nullptr) << "no plan under \"" << l->text << "\"";
                    EXPECT_NEAR(l->box.x0, std::max(plan->box.x0, 0), 2)
                        << "\"" << l->text << "\" " << Str(l->box) << " over " << Str(plan->box);
                }

                // No dimension text stands on a system line.
                for (const Shape& line : all) {
                    if (line.kind != Shape::kLine || !line.styled) continue;
                    for (const Shape* l : labels) {
                        EXPECT_FALSE(l->rgb == 0 && Crosses(line.points[0], line.points[1], l->box))
                            << "\"" << l->text << "\" " << Str(l->box) << " on the system line "
                            << Str(line.box);
                    }
                }

                // No label is written over a dimension line or its dots.
                for (const Shape* line : Dimension_Lines(all))
                    for (const Shape* l : labels) {
                        // Clear of the line by two pixels to either side.
                        const Box b{l->box.x0 - 2, l->box.y0, l->box.x1 + 2, l->box.y1};
                        bool over = Crosses(line->points[0], line->points[1], b);
                        for (Px_Point d : line->points)
                            over |= Overlap(b, {d.x - 2, d.y - 2, d.x + 2, d.y + 2});
                        EXPECT_FALSE(over) << "\"" << l->text << "\" " << Str(b)
                                           << " over the dimension line " << Str(line->box);
                    }

                // The drawing fills the room inside the rulers in one
                // direction, stands in the middle of the other one and
                // covers at least half of it.
                Box used{z.w, z.h, -1, -1};
                for (size_t i = 1; i < all.size(); ++i) {  // after the cleared window
                    const Box& b = all[i].box;
                    if (b.x0 < kViewer_Ruler_Band || b.y0 < kViewer_Ruler_Band) continue;
                    used = {std::min(used.x0, b.x0), std::min(used.y0, b.y0),
                            std::max(used.x1, b.x1), std::max(used.y1, b.y1)};
                }
                const int room_w = z.w - kViewer_Ruler_Band, room_h = z.h - kViewer_Ruler_Band;
                const int w = used.x1 - used.x0 + 1, h = used.y1 - used.y0 + 1;
                EXPECT_TRUE(w >= 0.97 * room_w || h >= 0.97 * room_h) << "used " << Str(used);
                EXPECT_NEAR(used.x0 - kViewer_Ruler_Band, z.w - 1 - used.x1, 2) << Str(used);
                EXPECT_NEAR(used.y0 - kViewer_Ruler_Band, z.h - 1 - used.y1, 2) << Str(used);
                EXPECT_GE(double(w) * h, 0.5 * room_w * room_h) << "used " << Str(used);

                const Expected want = Expect(joint.connection);
                const Bolt_Count whole = Bolts_In(all), own = Bolts_In(elevation);
                EXPECT_EQ(own.side_views, want.elevation.side_views) << "elevation, from the side";
                EXPECT_EQ(own.end_views, want.elevation.end_views) << "elevation, end-on";
                EXPECT_EQ(whole.side_views - own.side_views, want.view.side_views) << "view, side";
                EXPECT_EQ(whole.end_views - own.end_views, want.view.end_views) << "view, end-on";

                // A weld of the end view (a plate-coloured box outlined grey)
                // lies along a profile section, within its width.
                std::vector<Box> sections;
                for (const Shape& s : all)
                    if (s.kind == Shape::kPolygon && s.rgb == kFlange) sections.push_back(s.box);
                for (size_t i = 0; i + 4 < all.size(); ++i) {
                    const Shape& r = all[i];
                    if (r.kind != Shape::kPolygon || r.rgb != kPlate || r.points.size() != 4)
                        continue;
                    bool outlined = true;
                    for (size_t k = 1; k <= 4; ++k)
                        outlined &= all[i + k].kind == Shape::kLine && all[i + k].rgb == kGrey;
                    if (!outlined) continue;
                    const int h = r.box.y1 - r.box.y0 + 2;
                    const bool along =
                        std::any_of(sections.begin(), sections.end(), [&](const Box& p) {
                            return r.box.x0 >= p.x0 - 1 && r.box.x1 <= p.x1 + 1 &&
                                   r.box.y0 >= p.y0 - h && r.box.y1 <= p.y1 + h;
                        });
                    EXPECT_TRUE(along) << "weld " << Str(r.box) << " beside no flange";
                }
            }
        Joint_Release(&joint);
    }
}

}  // namespace
