// Cover plates of a beam splice in the joint elevation at 1 pixel per mm:
// flange plates edge-on with their bolts from the side, the web plate
// face-on with its bolts end-on, fillers in the gap of a contact joint.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "joint/splice_sets.h"
#include "jointchecks/cover_plate_splice.h"
#include "parts/steel_profile_values.h"
#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

Splice_Bolt_Group Group(int n1, int n2, double e1, double p1, double e2, double p2) {
    Splice_Bolt_Group g{};
    g.rows = n1, g.cols = n2, g.e1 = e1, g.p1 = p1, g.e2 = e2, g.p2 = p2;
    g.bolt.d = 20, g.bolt.e = 37, g.bolt.t_k = 13, g.bolt.t_m = 16, g.bolt.t_p = 4;
    g.bolt.d_p = 37, g.bolt.washers = 1;
    return g;
}

class CoverElevation : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        Splice();
    }
    void Splice() {
        c = Example_Joint();
        c.joint_type = kJoint_Beam_Splice;
        c.right.connection_kind = c.left.connection_kind = kConnection_Cover_Plates;
        for (Joint_Side* s : {&c.right, &c.left})
            Compute_Profile_Values(&s->beam.profile, nullptr, 0, "");
        for (Splice_Plate_Set* set :
             {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
            Splice_Plate_Set_Init(set);
        Splice_Plate_Set& T = c.cover_plates_top;
        T.outer_present = 1, T.outer.t = 15, T.outer.b = 180, T.outer.l = 500;
        T.left = T.right = Group(2, 2, 40, 70, 25, 40);
        c.cover_plates_bottom = T;
        Splice_Plate_Set& W = c.cover_plates_web;
        W.outer_present = 1, W.outer.t = 10, W.outer.b = 300, W.outer.l = 400;
        W.left = W.right = Group(2, 3, 40, 70, 50, 100);
    }
    struct Box {
        int x0, y0, x1, y1;
    };
    std::vector<Box> Plates() {
        std::vector<Box> out;
        for (const Pts& p : Fills_In(Tag(192, 192, 214))) {
            Box b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
            for (auto& q : p)
                b.x0 = std::min(b.x0, q.first), b.x1 = std::max(b.x1, q.first),
                b.y0 = std::min(b.y0, q.second), b.y1 = std::max(b.y1, q.second);
            out.push_back(b);
        }
        return out;
    }
    // Bolts end-on: centres of their washers (16 corners).
    std::set<std::pair<int, int>> End_Bolts() {
        std::set<std::pair<int, int>> out;
        for (const Pts& p : Fills_In(Tag(219, 232, 219))) {
            if (p.size() != 16) continue;
            out.insert({(Min_X(p) + Max_X(p)) / 2, (p[0].second + p[8].second) / 2});
        }
        return out;
    }
    // Shanks of the bolts from the side: x of the centre -> length.
    std::map<int, int> Shanks() {
        std::map<int, int> out;
        for (const std::string& l : Calls("pxRect"))
            if (l.find(Tag(219, 232, 219)) != std::string::npos) {
                const std::vector<int> n = Numbers_Of(l);
                out[(n[0] + n[2]) / 2] = std::abs(n[3] - n[1]);
            }
        return out;
    }
};

TEST_F(CoverElevation, WebPlateAndItsBoltPattern) {
    c.cover_plates_top.outer_present = c.cover_plates_bottom.outer_present = 0;
    c.contact_compression = 0, c.beam_gap = 10;
    Draw(2000, 2000, 1.0);
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 1u);
    const Box& w = plates[0];
    EXPECT_EQ(w.x1 - w.x0, 400);
    EXPECT_EQ(w.y1 - w.y0, 300);
    // Right beam from the right end inward: 400 - 40 and 400 - 40 - 70; left
    // beam mirrored; rows at 50, 150 and 250 below the top.
    std::set<std::pair<int, int>> want;
    for (int x : {40, 110, 290, 360})
        for (int y : {50, 150, 250}) want.insert({w.x0 + x, w.y0 + y});
    EXPECT_EQ(End_Bolts(), want);
    EXPECT_TRUE(Shanks().empty());
}

TEST_F(CoverElevation, FlangePlatesFillersAndPackings) {
    struct Case {
        const char* what;
        double t_top, p_top;
        int contact;
        double gap;
        size_t plates;            // 500 long: the flange plates (top outer and inner, bottom)
        size_t fillers;           // 10 wide: in the gap
        std::vector<int> shanks;  // lengths of the top bolts, right then left beam
    } cases[] = {
        // Top bolts through the outer plate 15, the flange R(13.5) = 14, the
        // inner plate 10, and the nut-side washer 4; a packing of 5 lengthens
        // the bolts of its own beam.
        {"plates", 15, 0, 0, 10, 3, 0, {43, 43}},
        {"packing on the left beam", 15, -5, 0, 10, 3, 0, {43, 48}},
        {"packing on the right beam", 15, 5, 0, 10, 3, 0, {48, 43}},
        {"thin top plate, contact gap 0.1", 0.001, 0, 1, 0.1, 1, 0, {}},
        {"thin top plate, contact gap 10", 0.001, 0, 1, 10, 1, 1, {}},
    };
    for (const Case& k : cases) {
        Splice();
        Splice_Plate_Set& T = c.cover_plates_top;
        T.outer.t = k.t_top, T.dt_outer = k.p_top;
        T.inner_present = 1, T.inner.t = 10, T.inner.b = 70;
        c.contact_compression = k.contact, c.beam_gap = k.gap;
        Draw(2000, 2000, 1.0);
        size_t plates = 0, fillers = 0;
        for (const Box& b : Plates()) {
            plates += b.x1 - b.x0 == 500;
            fillers += b.x1 - b.x0 == 10;
        }
        EXPECT_EQ(plates, k.plates) << k.what;
        EXPECT_EQ(fillers, k.fillers) << k.what;
        // Top bolts: shanks that start above the beam's underside.
        std::vector<int> right, left;
        int axis = 0;
        for (const Box& b : Plates())
            if (b.x1 - b.x0 == 400) axis = (b.x0 + b.x1) / 2;
        for (const std::string& l : Calls("pxRect")) {
            if (l.find(Tag(219, 232, 219)) == std::string::npos) continue;
            const std::vector<int> n = Numbers_Of(l);
            if (std::min(n[1], n[3]) > 200) continue;  // bottom flange bolts
            ((n[0] + n[2]) / 2 > axis ? right : left).push_back(std::abs(n[3] - n[1]));
        }
        std::vector<int> top;
        if (!right.empty()) top.push_back(right[0]);
        if (!left.empty()) top.push_back(left[0]);
        EXPECT_EQ(top, k.shanks) << k.what;
        EXPECT_EQ(right.size(), left.size()) << k.what;
    }
}

}  // namespace

// The beam right of the splice is the one the splice check reports as
// "rechts" (the second beam record), each beam drawn with its own profile:
// a 500 mm beam there and the 400 mm one on the left, web plates only.  Its
// axis lies the offset of the axes below the left one: the tops differ by
// dz = offset + z_s,left beam - z_s,right beam = offset + 200 - 250.
TEST_F(CoverElevation, RightOfTheSpliceIsTheBeamCheckedAsRechts) {
    c.cover_plates_top.outer_present = c.cover_plates_bottom.outer_present = 0;
    c.cover_plates_top.outer.t = c.cover_plates_bottom.outer.t = 0;
    c.contact_compression = 0, c.beam_gap = 10;
    c.left.beam.profile = Make_Profile(4, {500, 10.2, 200, 16, 200, 16});
    Compute_Profile_Values(&c.left.beam.profile, nullptr, 0, "");
    const Steel_Profile& rechts = Splice_Beam(c, kSplice_Rechts);
    const Steel_Profile& links = Splice_Beam(c, kSplice_Links);
    ASSERT_EQ(rechts.d1, 500);
    for (double offset : {0.0, 30.0}) {
        c.beam_height_offset = offset;
        Draw(2000, 2000, 1.0);
        const std::vector<Pts> webs = Web_Fills();
        ASSERT_EQ(webs.size(), 2u);
        const int x_f = std::max(Min_X(webs[0]), Min_X(webs[1])) - 5;  // half the gap
        const joint_sketch_test::Box right = Bounds(Min_X(webs[0]) > x_f ? webs[0] : webs[1]);
        const joint_sketch_test::Box left = Bounds(Min_X(webs[0]) > x_f ? webs[1] : webs[0]);
        EXPECT_EQ(right.y1 - right.y0, int(rechts.d1)) << offset;
        EXPECT_EQ(left.y1 - left.y0, int(links.d1)) << offset;
        EXPECT_EQ(right.y0 - left.y0, int(offset + links.z_s - rechts.z_s)) << offset;
        // Each beam's system line (2 pixels wide, broken) at its own centroid.
        std::vector<int> axes;  // y of the left beam's line (drawn first), then the right one's
        for (const std::string& l : Calls("pxTkLn"))
            if (l.find(" s=5") != std::string::npos && Numbers_Of(l)[4] == 2)
                axes.push_back(Numbers_Of(l)[1]);
        EXPECT_EQ(axes, (std::vector<int>{left.y0 + int(links.z_s), right.y0 + int(rechts.z_s)}))
            << offset;
    }
}
