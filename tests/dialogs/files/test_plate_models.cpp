// Line models of sections built from plates.
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/files/line_model.h"
#include "dialogs/files/plate_models.h"

namespace {

// Lets the unique_ptr release a model through Free_Line_Model, also when a failed ASSERT leaves
// the test early.
struct Free {
    void operator()(Line_Model* m) const { Free_Line_Model(m); }
};
using Model = std::unique_ptr<Line_Model, Free>;

}  // namespace

// Height 20, width 16, flange 1.2 and web 0.8: the junction lies at half the width, y = 8, and on
// the flange midline, z = 1.2 / 2 = 0.6. The web runs down to the full height, z = 20.
TEST(PlateModels, TeeJunctionCarriesThreeLinesAndTheTipsOne) {
    Model m(Build_Tee_Model(20, 16, 1.2, 0.8));
    ASSERT_EQ(m->node_count, 4);
    ASSERT_EQ(m->line_count, 3);
    // References count the line ends meeting at a node, so they add up to twice the lines: 1 + 3 +
    // 1 + 1 = 2 * 3.
    const int refs[4] = {1, 3, 1, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m->nodes[i]->references, refs[i]) << i;
    EXPECT_DOUBLE_EQ(m->nodes[1]->y, 8);
    EXPECT_DOUBLE_EQ(m->nodes[1]->z, 0.6);
    EXPECT_DOUBLE_EQ(m->nodes[3]->z, 20);
    EXPECT_DOUBLE_EQ(m->lines[2]->t_start, 0.8);
    EXPECT_DOUBLE_EQ(m->lines[2]->t_end, 0.8);
}

// The wider flange spans the whole width from y = 0 and the web stands at its middle, so flanges
// of 20 and 30 give y = 15 whichever of them is on top.
TEST(PlateModels, WeldedISectionPutsTheWebAtHalfTheWiderFlange) {
    struct Case {
        double b_t, b_b, y_web;
    } cases[] = {{20, 20, 10}, {20, 30, 15}, {30, 20, 15}};
    for (const Case& c : cases) {
        Model m(Build_Welded_I_Model(40, c.b_t, c.b_b, 2, 1.5, 1));
        ASSERT_EQ(m->node_count, 6);
        EXPECT_DOUBLE_EQ(m->nodes[1]->y, c.y_web) << c.b_t << " " << c.b_b;
        EXPECT_DOUBLE_EQ(m->nodes[4]->y, c.y_web);
        // Top flange centred over the web, bottom flange likewise.
        EXPECT_DOUBLE_EQ(m->nodes[0]->y - m->nodes[2]->y, c.b_t);
        EXPECT_DOUBLE_EQ(m->nodes[3]->y - m->nodes[5]->y, c.b_b);
        // Half the bottom flange thickness of 1.5 above the lower edge.
        EXPECT_DOUBLE_EQ(m->nodes[4]->z, 40 - 0.75);
        EXPECT_EQ(m->nodes[1]->references, 3);
    }
}

TEST(PlateModels, TubeIsTwoHalfCirclesWhenRoundElseFourArcs) {
    Model round(Build_Tube_Model(20, 20, 1));
    ASSERT_EQ(round->node_count, 2);
    ASSERT_EQ(round->line_count, 2);
    EXPECT_DOUBLE_EQ(round->nodes[0]->y, 19.5);
    EXPECT_DOUBLE_EQ(round->nodes[1]->y, 0.5);
    // The midline diameter is 20 - 1 = 19. A rise as large as the radius, 9.5, makes each arc a
    // half circle.
    for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(round->lines[i]->rise, -9.5);
    // The arcs start at opposite nodes; with rises of the same sign they bulge to opposite sides
    // and close the ring.
    EXPECT_EQ(round->lines[0]->start, 1 - round->lines[1]->start);

    Model oval(Build_Tube_Model(20, 30, 1));
    ASSERT_EQ(oval->node_count, 4);
    ASSERT_EQ(oval->line_count, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(oval->lines[i]->rise, 0) << i;
        EXPECT_EQ(oval->nodes[i]->references, 2);
    }
}

// The limit is half the web thickness, 1 / 2 = 0.5. Up to it the plates end at the webs and four
// lines close the box; just beyond it each plate gains two overhangs, giving 2 * 3 plate lines and
// 2 webs.
TEST(PlateModels, BoxSectionWithWebsOnTheEdgesHasFourNodes) {
    struct Case {
        double w;
        int nodes, lines;
    } cases[] = {{0.5, 4, 4}, {0.50001, 8, 8}, {3, 8, 8}};
    for (const Case& c : cases) {
        Model m(Build_Box_Section_Model(30, 20, 1.5, 1, c.w));
        EXPECT_EQ(m->node_count, c.nodes) << c.w;
        EXPECT_EQ(m->line_count, c.lines) << c.w;
    }
    Model edge(Build_Box_Section_Model(30, 20, 1.5, 1, 0.5));
    EXPECT_DOUBLE_EQ(edge->nodes[0]->y, 20);  // webs on the outer edges
    EXPECT_DOUBLE_EQ(edge->nodes[1]->y, 0);
}

TEST(PlateModels, BoxGirderNodesAndLines) {
    // h, b, t_t, t_b, t_w, w, o, l
    struct Case {
        // In the full case the top plate has 4 nodes and 3 lines, each web foot has an overhang
        // and an inner part (6 nodes, 4 lines), and the 2 webs make it 10 and 9. The foot lies at
        // 100 - 1 / 2 = 99.5 on a bottom plate's midline, but at 100 where there is no such plate.
        double w, o, l;
        int nodes, lines;
        double web_foot;
    } cases[] = {
        {5, 3, 10, 10, 9, 99.5},   // full: overhangs, inner parts
        {0.5, 0.5, 1, 4, 3, 100},  // webs on the edges, no bottom plates
        {5, 0.5, 6, 8, 7, 99.5},   // plates inside the webs only
        {5, 3, 3.5, 8, 7, 99.5},   // no inner part: l <= o + t_w / 2
    };
    for (const Case& c : cases) {
        Model m(Build_Box_Girder_Model(100, 60, 2, 1, 1, c.w, c.o, c.l));
        EXPECT_EQ(m->node_count, c.nodes) << c.w << " " << c.o << " " << c.l;
        EXPECT_EQ(m->line_count, c.lines);
        // The right web runs from the top plate down to the web foot.
        const int top = c.w > 0.5 ? 4 : 2;
        // The lines of the top plate come first, one fewer than its nodes, so index top - 1 is the
        // first line after them.
        const Line_Model_Line& web = *m->lines[top - 1];
        EXPECT_DOUBLE_EQ(m->nodes[web.end]->z, c.web_foot);
        EXPECT_DOUBLE_EQ(m->nodes[web.end]->y, c.w > 0.5 ? 60 - c.w : 59.5);
    }
}

TEST(PlateModels, RaisedBottomBoxKeepsTheWebsDownToTheFoot) {
    Model raised(Build_Box_Raised_Bottom_Model(50, 30, 2, 1, 1, 4, 6));
    ASSERT_EQ(raised->node_count, 8);
    ASSERT_EQ(raised->line_count, 8);
    EXPECT_DOUBLE_EQ(raised->nodes[4]->z, 44);  // bottom plate at h - d
    EXPECT_DOUBLE_EQ(raised->nodes[6]->z, 50);  // lower web ends
    // Here the bottom plate, the web above and the web's lower end meet.
    EXPECT_EQ(raised->nodes[4]->references, 3);
    // With both distances at half a thickness, overhangs and lower web ends vanish and a plain
    // ring of four lines is left.
    Model flush(Build_Box_Raised_Bottom_Model(50, 30, 2, 1, 1, 0.5, 0.5));
    ASSERT_EQ(flush->node_count, 4);
    ASSERT_EQ(flush->line_count, 4);
    EXPECT_DOUBLE_EQ(flush->nodes[2]->z, 49.5);
    EXPECT_DOUBLE_EQ(flush->nodes[0]->y, 29.5);
}

TEST(PlateModels, OpenSectionsOnTheirMidlines) {
    Model channel(Build_Channel_Model(20, 8, 1, 0.6));
    EXPECT_EQ(channel->line_count, 3);
    // Web midline: 8 - 0.6 / 2.
    EXPECT_DOUBLE_EQ(channel->nodes[0]->y, 7.7);
    Model angle(Build_Angle_Model(10, 6, 1, 0.8));
    EXPECT_EQ(angle->line_count, 2);
    EXPECT_DOUBLE_EQ(angle->nodes[1]->z, 9.5);
    EXPECT_EQ(angle->nodes[1]->references, 2);
    Model z(Build_Z_Model(20, 10, 1, 0.8));
    // The web stands at half the overall width of 10, and the lower flange runs from it to y = 0.
    EXPECT_DOUBLE_EQ(z->nodes[2]->y, 5);
    EXPECT_DOUBLE_EQ(z->nodes[3]->y, 0);
    Model flat(Build_Flat_Model(12, 2));
    EXPECT_EQ(flat->node_count, 2);
    EXPECT_DOUBLE_EQ(flat->nodes[1]->z, 12);
    Model box(Build_Hollow_Box_Model(20, 10, 1, 0.5));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box->nodes[i]->references, 2);
}
