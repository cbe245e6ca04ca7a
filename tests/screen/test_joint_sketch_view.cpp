// Connection views of the screen joint sketch at 1 pixel per mm: the view of
// the example joint's right side stands at x1 + 10 + R(W/2), W = 200 (the end
// plate's width).  The calls of the view pass are those that a drawing logs
// beyond the preview of the same joint.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "joint/splice_sets.h"
#include "printlist/oli_colours.h"
#include "screen/joint_sketch_fixture.h"
#include "screen/joint_sketch_view.h"

namespace {

using namespace joint_sketch_test;

Bolt M20() {
    Bolt b{};
    b.d = 20, b.e = 37, b.t_k = 13, b.t_m = 16, b.t_p = 4, b.d_p = 37, b.washers = 1;
    return b;
}

class ViewSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        for (Joint_Side* s : {&c.right, &c.left}) s->bolt = M20();
    }
    // Lines of the view pass: the drawing beyond its preview.
    std::vector<std::string> View(int x1 = 0, int x2 = 2000, int y2 = 2000) {
        elevation_.reset();
        Sketch_Set_View(1, selector);
        log_.Clear();
        Joint_Draw_Sketch(x1, 0, x2, y2, 1.0, &c);
        const size_t n = Log().size();
        Sketch_Set_View(0, selector);
        log_.Clear();
        result = Joint_Draw_Sketch(x1, 0, x2, y2, 1.0, &c);
        return std::vector<std::string>(Log().begin() + std::min(n, Log().size()), Log().end());
    }
    static std::vector<std::string> Texts(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines) {
            if (l.rfind("pxText ", 0) && l.rfind("pxBTxt ", 0)) continue;
            const size_t a = l.find('"'), b = l.find('"', a + 1);
            out.push_back(l.substr(a + 1, b - a - 1));
        }
        return out;
    }
    std::vector<Box> Fills(const std::vector<std::string>& lines, const std::string& tag) {
        std::vector<Box> out;
        for (const std::string& l : lines)
            if (l.rfind("pxFill ", 0) == 0 && l.find(tag) != std::string::npos)
                out.push_back(Bounds(Points_Of(l)));
        return out;
    }
    // Centres of the bolts seen end-on: their outer circles (washers), the
    // bolt-coloured fills of sixteen corners.
    std::set<std::pair<int, int>> End_Bolts(const std::vector<std::string>& lines) {
        std::set<std::pair<int, int>> out;
        for (const std::string& l : lines) {
            if (l.rfind("pxFill ", 0) || l.find(Tag(219, 232, 219)) == std::string::npos) continue;
            const Pts p = Points_Of(l);
            const Box b = Bounds(p);
            if (p.size() == 16 && b.x1 - b.x0 >= 30)
                out.insert({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2});
        }
        return out;
    }
    int selector = 0;
    int result = 0;
};

TEST_F(ViewSketch, SidesAndPlacesOfTheViews) {
    // Each end plate view writes one "bp"; its text stands 6 left of the
    // view centre (the plate spans x_c - 100 .. x_c + 100).  The view is as
    // wide as its widest part, the column strip of 300.
    auto bp_x = [&](const std::vector<std::string>& lines) {
        std::vector<int> xs;
        for (const std::string& l : lines)
            if (l.rfind("pxText ", 0) == 0 && l.find("\"bp\"") != std::string::npos)
                xs.push_back(Numbers_Of(l)[0]);
        return xs;
    };
    // Right only: x_c = 0 + 10 + 0 + 150.
    EXPECT_EQ(bp_x(View()), std::vector<int>{154});
    // Two-sided, selector 1: the left view only, x_c = 1000 + 10 + 0 - 150.
    c.joint_side = kSide_Both;
    selector = 1;
    EXPECT_EQ(bp_x(View(1000, 3000)), std::vector<int>{854});
    selector = 2;
    EXPECT_EQ(bp_x(View(1000, 3000)), (std::vector<int>{1154, 854}));
    // The preview draws no view and returns the same height.
    Sketch_Set_View(1, 0);
    c.joint_side = kSide_Right;
    log_.Clear();
    const int preview = Joint_Draw_Sketch(0, 0, 2000, 2000, 1.0, &c);
    EXPECT_TRUE(bp_x(Log()).empty());
    View();
    EXPECT_EQ(preview, result);
}

TEST_F(ViewSketch, DiagonalCornerLeavesTheFaceProfiles) {
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 3;
    c.joint_side = kSide_Right;
    c.intermediate_plate.t = 20, c.intermediate_plate.b = 200;
    c.right.end_plate_angle = c.left.end_plate_angle = 45;
    c.right.row_count = 2, c.right.row_pitches[0] = 100;
    const Joint_Connection before = c;
    const auto lines = View();
    EXPECT_EQ(std::memcmp(&before.right.beam.face_profile, &c.right.beam.face_profile,
                          sizeof(Steel_Profile)),
              0);
    EXPECT_EQ(c.right.beam.face_profile.d1, 400);
    // The view itself took the stretched profile: "hpu" spans
    // hpu - (10 / tan 45) = 40 below the face profile of 400 / sin 45 = 566.
    bool found = false;
    for (const std::string& l : lines)
        if (l.rfind("pxText ", 0) == 0 && l.find("\"hpu\"") != std::string::npos) found = true;
    EXPECT_TRUE(found);
}

TEST_F(ViewSketch, EndPlateBoltsByRowType) {
    // bp 200, e2 30, w2 40: inner bolts at x_c -+ 30, outer at x_c -+ 70,
    // x_c = 10 + 150 (the column strip 300 wide).
    Joint_Side& s = c.right;
    s.bolts_per_row = 4, s.edge_e2 = 30, s.inner_pitch_w2 = 40;
    s.row_count = 3, s.first_row_edge = 40, s.row_pitches[0] = 100, s.row_pitches[1] = 100;
    s.row_bolts[0] = 4, s.row_bolts[1] = 2, s.row_bolts[2] = 2;
    s.row_bolt_kind[0] = 0, s.row_bolt_kind[1] = 0, s.row_bolt_kind[2] = 1;
    const auto bolts = End_Bolts(View());
    std::map<int, std::set<int>> rows;
    for (auto [x, y] : bolts) rows[y].insert(x);
    ASSERT_EQ(rows.size(), 3u);
    auto it = rows.begin();
    const int y0 = it->first;
    EXPECT_EQ(it->second, (std::set<int>{90, 130, 190, 230}));
    ++it;
    EXPECT_EQ(it->first, y0 + 100);
    EXPECT_EQ(it->second, (std::set<int>{90, 230}));
    ++it;
    EXPECT_EQ(it->second, (std::set<int>{130, 190}));

    // One row: one row of bolts at e_o below the plate's top, no pitch.
    s.row_count = 1, s.bolts_per_row = 2;
    const auto one = End_Bolts(View());
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one.begin()->second, y0);
}

TEST_F(ViewSketch, FlangeAnglesShowLegBoltsAlone) {
    Joint_Side& s = c.right;
    s.connection_kind = kConnection_Flange_Angles;
    s.angle_profile = Make_Profile(6, {100, 10, 100, 10});
    s.angle_length = 180, s.edge_e2 = 40, s.first_row_edge = 50;
    for (int rows : {0, 2}) {
        s.angle_rows = rows;
        const auto lines = View();
        EXPECT_EQ(End_Bolts(lines).size(), 4u) << rows;
        // Side-view bolts add their shanks (2 R(d/2) = 20 wide), through
        // the angle leg and the beam flange: four of them.
        int shanks = 0;
        for (const std::string& l : lines) {
            if (l.rfind("pxRect ", 0) || l.find(Tag(219, 232, 219)) == std::string::npos) continue;
            const std::vector<int> n = Numbers_Of(l);
            if (std::abs(n[2] - n[0]) == 20) ++shanks;
        }
        EXPECT_EQ(shanks, rows > 0 ? 4 : 0) << rows;
    }
}

// Weld boxes of the beam end: the 192/192/214 fills of the weld's height.
std::set<std::tuple<int, int, int, int>> Weld_Boxes(const std::vector<Box>& fills, int h) {
    std::set<std::tuple<int, int, int, int>> out;
    for (const Box& b : fills)
        if (b.y1 - b.y0 == h) out.insert({b.x0, b.y0, b.x1, b.y1});
    return out;
}

TEST_F(ViewSketch, FlangeWeldsBesideTheWeb) {
    // Rolled 400 x 8.6 with 180 x 13.5 flanges and r 21: the web with its
    // corner legs reaches R(4.3) + 21 = 25 either side of x_c = 160 (the
    // view as wide as the column strip, 300); y_t =
    // 100.  Welds a = 5 at a square end: height R(5 sqrt 2) = 7; the top one
    // 180 long (ends at 70 and 250), the bottom one without a length as long
    // as the flange it joins, 180 too, not the column's 300: a weld does not
    // run past its flange.  Inside the flanges (R(13.5) = 14 thick) two
    // boxes run from the ends to the web.
    for (Joint_Side* s : {&c.right, &c.left}) s->beam.face_profile.r = 21;
    c.right.weld_flange_top.l = 180;
    using B = std::tuple<int, int, int, int>;
    EXPECT_EQ(Weld_Boxes(Fills(View(), Tag(192, 192, 214)), 7),
              (std::set<B>{{70, 93, 250, 100},
                           {70, 114, 135, 121},
                           {185, 114, 250, 121},
                           {70, 500, 250, 507},
                           {70, 479, 135, 486},
                           {185, 479, 250, 486}}));
    // A top weld that ends at the web's corner legs has no inner boxes; one
    // pixel beyond gives boxes of one pixel.
    const std::vector<std::tuple<double, std::set<B>>> cases = {
        {50, {{135, 93, 185, 100}}},
        {52, {{134, 93, 186, 100}, {134, 114, 135, 121}, {185, 114, 186, 121}}}};
    for (auto [l, want] : cases) {
        c.right.weld_flange_top.l = l;
        std::set<B> top;
        for (const B& b : Weld_Boxes(Fills(View(), Tag(192, 192, 214)), 7))
            if (std::get<1>(b) < 300) top.insert(b);
        EXPECT_EQ(top, want) << l;
    }
    // An end plate 6 above the top flange (less than the weld's 7) takes no
    // weld above it; the welds inside the flange stay, 44 higher with the
    // drawing's top (y_t 56).
    c.right.weld_flange_top.l = 180;
    c.right.end_plate_top = 6;
    std::set<B> top;
    for (const B& b : Weld_Boxes(Fills(View(), Tag(192, 192, 214)), 7))
        if (std::get<1>(b) < 300) top.insert(b);
    EXPECT_EQ(top, (std::set<B>{{70, 70, 135, 77}, {185, 70, 250, 77}}));
}

// A rolled beam over a haunch of L_v 500 at 20 degrees: h_v = 500 tan 20 =
// 181.985, face depth 582; haunch web 8 with a_v 4 (welded T), flange
// 150 x 10.
class RolledHaunchView : public ViewSketch {
  protected:
    void SetUp() override {
        ViewSketch::SetUp();
        Beam_Member& b = c.right.beam;
        b.profile.r = 21;
        b.has_haunch = 1;
        b.haunch_length = 500, b.haunch_angle = 20;
        b.haunch_web_thickness = 8, b.haunch_flange_width = 150, b.haunch_flange_thickness = 10;
        b.haunch_weld = 4, b.haunch_rolled = 0;
        b.face_profile = Make_Profile(4, {582, 8.6, 180, 13.5, 150, 10.64});
        c.right.weld_web.a = 4;
        c.right.end_plate.l = 682;
    }
    // Bounds of the light blue sections: beam and haunch T, by width.
    std::map<int, Box> Sections(const std::vector<std::string>& lines) {
        std::map<int, Box> out;
        for (const std::string& l : lines) {
            if (l.rfind("pxFill ", 0) || l.find(Tag(196, 196, 255)) == std::string::npos) continue;
            const Box b = Bounds(Points_Of(l));
            auto [it, fresh] = out.try_emplace(b.x1 - b.x0, b);
            Box& m = it->second;
            m.y0 = std::min(m.y0, b.y0), m.y1 = std::max(m.y1, b.y1);
        }
        return out;
    }
};

TEST_F(RolledHaunchView, BeamOverItsHaunchWithWebWelds) {
    const auto lines = View();
    auto sections = Sections(lines);
    // The beam 180 wide from y_t 100 down 400; the T 150 wide hanging from
    // the face's bottom 682 up by R(182).
    ASSERT_TRUE(sections.count(180) && sections.count(150));
    EXPECT_EQ(std::make_pair(sections[180].y0, sections[180].y1), std::make_pair(100, 500));
    EXPECT_EQ(std::make_pair(sections[150].y0, sections[150].y1), std::make_pair(500, 682));
    // Web welds a_w 4: R(4 sqrt 2) = 6 wide against the web (R(4.3) = 4
    // from x_c 160, the view as wide as the column strip), from the
    // flange's underside plus r (100 + 14 + 21) down the clear web
    // 400 - 27 - 42 = 331.  The bottom flange weld beside the haunch's web:
    // R(4) + R(4 sqrt 2) = 10 from x_c, inside the haunch flange of
    // R(10 / cos 20) = 11, along that flange's 150 (85 to 235).
    using B = std::tuple<int, int, int, int>;
    std::set<B> webs, bottom;
    for (const Box& b : Fills(lines, Tag(192, 192, 214))) {
        if (b.y1 - b.y0 == 331) webs.insert({b.x0, b.y0, b.x1, b.y1});
        if (b.y1 - b.y0 == 7 && b.y0 > 600) bottom.insert({b.x0, b.y0, b.x1, b.y1});
    }
    EXPECT_EQ(webs, (std::set<B>{{150, 135, 156, 466}, {164, 135, 170, 466}}));
    EXPECT_EQ(bottom,
              (std::set<B>{{85, 682, 235, 689}, {85, 664, 150, 671}, {170, 664, 235, 671}}));

    // Haunch along both flanges: the beam moves down by R(h_v), a second T
    // stands on y_t; a welded beam takes the plain face section, no web welds.
    c.right.beam.haunch_both_flanges = 1;
    sections = Sections(View());
    ASSERT_TRUE(sections.count(180) && sections.count(150));
    EXPECT_EQ(std::make_pair(sections[180].y0, sections[180].y1), std::make_pair(282, 682));
    EXPECT_EQ(std::make_pair(sections[150].y0, sections[150].y1), std::make_pair(100, 682));
    c.right.beam.haunch_both_flanges = 0;
    c.right.beam.profile.rolled = 0;
    const auto welded = View();
    EXPECT_FALSE(Sections(welded).count(150));
    for (const Box& b : Fills(welded, Tag(192, 192, 214))) EXPECT_NE(b.y1 - b.y0, 331);
}

TEST(RibChamfer, OwnValueOrOneAndAHalfRootTwoThroats) {
    const std::vector<std::tuple<double, double, double>> cases = {
        {0.0, 4.0, 8.485}, {0.05, 5.0, 10.607}, {12.0, 4.0, 12.0}};
    for (auto [own, throat, want] : cases)
        EXPECT_NEAR(Sketch_Rib_Chamfer(own, throat), want, 0.001) << own << " " << throat;
}

TEST_F(ViewSketch, RibsAboveOnlyInBeamToColumnJoints) {
    for (Joint_Side* s : {&c.right, &c.left}) {
        s->rib = 1;
        s->rib_plate.t = 10, s->rib_plate.l = 80, s->rib_weld = 4;
    }
    const std::vector<std::tuple<int, int, size_t>> cases = {
        {kJoint_Beam_Column, 1, 2}, {kJoint_Frame_Corner, 1, 1}, {kJoint_T_Joint, 1, 1}};
    for (auto [type, variant, ribs] : cases) {
        c.joint_type = type, c.variant = variant;
        size_t n = 0;
        for (const Box& b : Fills(View(), Tag(224, 224, 224)))
            if (b.x1 - b.x0 == 10 && b.y1 - b.y0 == 80) ++n;
        EXPECT_EQ(n, ribs) << type;
    }
}

TEST_F(ViewSketch, DimensionChains) {
    Joint_Side& s = c.right;
    s.edge_e2 = 30, s.inner_pitch_w2 = 40, s.row_count = 5;
    for (int i = 0; i < 4; ++i) s.row_pitches[i] = 80;
    s.bolts_per_row = 4;
    EXPECT_EQ(Texts(View()), (std::vector<std::string>{"e2", "w2", "e2", "w2", "bp"}));
    s.bolts_per_row = 2;
    EXPECT_EQ(Texts(View()), (std::vector<std::string>{"e2", "e2", "bp"}));

    c.joint_type = kJoint_Frame_Corner, c.variant = 3;
    c.intermediate_plate.t = 20;
    s.end_plate_angle = 45;
    s.first_row_edge = 40;
    EXPECT_EQ(Texts(View()), (std::vector<std::string>{"e2", "e2", "bp", "hpo", "hpu", "eo", "p1-2",
                                                       "p2-3", "p3-4", "p4-5"}));

    // Head plate of a frame corner of variant 1: "ez2" only when bolted.
    c.variant = 1;
    c.head_plate_thickness = 20, c.tension_plate_width = 300, c.tension_plate_edge = 40;
    c.tension_plate_bolt = M20();
    c.has_tension_plate = 0;
    auto count = [](const std::vector<std::string>& t, const char* w) {
        return std::count(t.begin(), t.end(), std::string(w));
    };
    EXPECT_EQ(count(Texts(View()), "ez2"), 0);
    c.has_tension_plate = 1;
    EXPECT_EQ(count(Texts(View()), "ez2"), 2);
}

// ---- Cover plates ---------------------------------------------------------------

Splice_Plate_Set Flange_Set(int n2_left, int n2_right) {
    Splice_Plate_Set set;
    Splice_Plate_Set_Init(&set);
    set.outer_present = 1;
    set.outer.t = 15, set.outer.b = 180, set.outer.l = 500;
    for (Splice_Bolt_Group* g : {&set.left, &set.right}) {
        g->rows = 2, g->e1 = 40, g->p1 = 70, g->e2 = 25, g->p2 = 40, g->bolt = M20();
    }
    set.left.cols = n2_left, set.right.cols = n2_right;
    return set;
}

class CoverSketch : public ViewSketch {
  protected:
    void SetUp() override {
        ViewSketch::SetUp();
        c.joint_type = kJoint_Beam_Splice;
        c.joint_side = kSide_Right;
        c.right.connection_kind = c.left.connection_kind = kConnection_Cover_Plates;
        c.cover_plates_top = Flange_Set(1, 3);
        c.cover_plates_bottom = Flange_Set(2, 1);
        Splice_Plate_Set_Init(&c.cover_plates_web);
    }
};

TEST_F(CoverSketch, SectionBoltsFollowTheirBeamSide) {
    // Top flange: the right beam's group, n2 = 3: six bolts whose heads
    // stand above the top plate; bottom flange: the left group, n2 = 2: four
    // bolts whose nuts hang below the bottom plate.
    const auto lines = View();
    const auto plates = Fills(lines, Tag(192, 192, 214));
    ASSERT_FALSE(plates.empty());
    int top = INT_MAX, bottom = INT_MIN;
    for (const Box& b : plates)
        if (b.x1 - b.x0 == 180) top = std::min(top, b.y0), bottom = std::max(bottom, b.y1);
    // The legend's plans below the rectangle (y2 2000) show bolts as well.
    std::set<int> above, below;
    for (const Box& b : Fills(lines, Tag(219, 232, 219))) {
        if (b.y1 <= top) above.insert((b.x0 + b.x1) / 2);
        if (b.y0 >= bottom && b.y1 < 2000) below.insert((b.x0 + b.x1) / 2);
    }
    // x_c 100: bolts at 25 from the edges (10, 190), then 40 inward.
    EXPECT_EQ(above, (std::set<int>{35, 75, 115, 85, 125, 165}));
    EXPECT_EQ(below, (std::set<int>{35, 75, 125, 165}));
}

TEST_F(CoverSketch, SectionWithoutTopOuterPlate) {
    Splice_Plate_Set& top = c.cover_plates_top;
    top.outer.t = 0, top.dt_outer = 5;
    top.inner_present = 1, top.inner.t = 10, top.inner.b = 70;
    const auto lines = View();
    EXPECT_TRUE(Fills(lines, Tag(224, 224, 224)).empty());
    // Of the 180 wide outer plates only the bottom one remains, and the
    // inner plates (70 wide) go with the outer one.  The top-flange bolts
    // still stand on y_t, the beam's top: their heads lie above it.
    int outer = 0, inner = 0;
    for (const Box& b : Fills(lines, Tag(192, 192, 214))) {
        outer += b.x1 - b.x0 == 180;
        inner += b.x1 - b.x0 == 70;
    }
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    int beam_top = INT_MAX;
    for (const Box& b : Fills(lines, Tag(196, 196, 255))) beam_top = std::min(beam_top, b.y0);
    std::set<int> heads;
    for (const Box& b : Fills(lines, Tag(219, 232, 219)))
        if (b.y1 <= beam_top) heads.insert((b.x0 + b.x1) / 2);
    EXPECT_EQ(heads, (std::set<int>{35, 75, 115, 85, 125, 165}));
}

TEST_F(CoverSketch, FlatBarIsCentred) {
    for (Joint_Side* s : {&c.right, &c.left})
        s->beam.profile = s->beam.face_profile = Make_Profile(1, {300, 20});
    c.cover_plates_top.outer_present = c.cover_plates_bottom.outer_present = 0;
    c.cover_plates_top.outer.t = c.cover_plates_bottom.outer.t = 0;
    // W = 20: x_c = 10 + R(10) = 20, the bar from 10 to 30.
    const auto bars = Fills(View(), Tag(196, 196, 255));
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].x0, 10);
    EXPECT_EQ(bars[0].x1, 30);
}

class PlanView : public Px_Log_Test {};

TEST_F(PlanView, OutlineBeamEndsAndLowerEdge) {
    Splice_Plate_Set set = Flange_Set(1, 1);
    set.outer_present = 0, set.inner_present = 1;
    int y = 100;
    Draw_Cover_Plate_Plan(400, &y, &set, 1.0, 10.0);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(y, 100);

    set.outer_present = 1, set.inner_present = 0;
    set.outer.b = 25;
    // One beam-end line for a gap up to 0.1 mm, at x - R(gap / 2).
    const std::vector<std::tuple<double, std::vector<int>>> cases = {{0.1, {400}},
                                                                     {10.0, {395, 405}}};
    for (auto [gap, xs] : cases) {
        log_.Clear();
        y = 100;
        Draw_Cover_Plate_Plan(400, &y, &set, 1.0, gap);
        // Lower edge y0 + R(12.5) + R(12.5), one more than y0 + 25.
        EXPECT_EQ(y, 126) << gap;
        // Dashed lines across the plate, upper to lower edge.
        std::vector<int> dashed;
        for (const std::string& l : Calls("pxTkLn")) {
            const std::vector<int> n = Numbers_Of(l);
            if (l.find(" s=4") != std::string::npos && n[0] == n[2] && n[1] == 100 && n[3] == 126)
                dashed.push_back(n[0]);
        }
        EXPECT_EQ(dashed, xs) << gap;
    }
}

TEST_F(CoverSketch, LegendTitlesAndPlans) {
    // y2 600 at a fixed scale; the flange plates are 180 wide.
    auto titles = [&] {
        std::vector<std::vector<int>> out;
        for (const std::string& l : View(0, 800, 600))
            if (l.rfind("pxBTxt ", 0) == 0) {
                const std::vector<int> n = Numbers_Of(l);
                out.push_back({n[0], n[1]});
            }
        return out;
    };
    auto plans = [&] { return Fills(Log(), Tag(192, 192, 214)); };
    // Equal sets: one title of both in one text, one plan. The title stands
    // over the plan's left edge, here 10 - 500 / 2 = -240, kept at the
    // frame's x1 + 10.
    c.cover_plates_bottom = c.cover_plates_top;
    EXPECT_EQ(titles(), (std::vector<std::vector<int>>{{10, 620}}));
    EXPECT_EQ(Texts(Log()).back(), "Obergurtlasche = Untergurtlasche");
    size_t n = 0;
    for (const Box& b : plans())
        if (b.y0 == 630) ++n;
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(result, 630 + 180 + 10);
    // Different sets: the second title at the end of the first plan + 10 + 10.
    c.cover_plates_bottom = Flange_Set(2, 1);
    EXPECT_EQ(titles(), (std::vector<std::vector<int>>{{10, 620}, {10, 830}}));
    EXPECT_EQ(result, 840 + 180 + 10);
    // Only a bottom set: its title at y2 + 20, its plan from y2 + 30.
    c.cover_plates_top.outer_present = 0;
    EXPECT_EQ(titles(), (std::vector<std::vector<int>>{{10, 620}}));
    bool plan_at = false;
    for (const Box& b : plans()) plan_at |= b.y0 == 630 && b.x1 - b.x0 == 500;
    EXPECT_TRUE(plan_at);
    // A side of another kind has no legend.
    c.right.connection_kind = kConnection_End_Plate;
    c.joint_type = kJoint_Beam_Splice;
    EXPECT_TRUE(titles().empty());
    EXPECT_EQ(result, 600);
}

}  // namespace
