// Section-wide warping ordinates and warping constant of the line model,
// against thin-walled hand calculations and the HE 280 A catalogue value.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_tree_fixture.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_warping.h"

namespace {

class Section_Warping : public dwqb_test::Model {
  protected:
    // What the line-mode driver has before the warping step: lengths, the
    // working centroid and area, the nodes about the centroid, the cells;
    // the shear centre and the torsion constant are given here.
    void Prepare(double y_M, double z_M, double I_t) {
        double A = 0, Sy = 0, Sz = 0;
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
            l->length = std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
            double a = l->length * l->mean_thickness;
            A += a;
            Sy += a * (l->start->y + l->end->y) / 2;
            Sz += a * (l->start->z + l->end->z) / 2;
        }
        DWQB_Section_Values& v = DWQB_Global_Section.values;
        v = {};
        v.A = DWQB_Work.area = A;
        v.y_s = DWQB_Work.y_w = Sy / A;
        v.z_s = DWQB_Work.z_w = Sz / A;
        v.y_M = y_M;
        v.z_M = z_M;
        v.I_t = I_t;
        for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
            n->results[0] = n->y - v.y_s;
            n->results[1] = n->z - v.z_s;
        }
        DWQB_Find_Cells();
    }
};

TEST_F(Section_Warping, ISectionFlangeTipsAndWarpingConstant) {
    const double h = 40, b = 20, tw = 1, tf = 2;
    dwqb_test::I_Centre_Lines(h, b, tw, tf, 3, -4);
    Prepare(3, -4, 0);
    DWQB_Calc_Warping();
    const DWQB_Section_Values& v = DWQB_Global_Section.values;
    EXPECT_NEAR(v.I_omega, tf * b * b * b * h * h / 24, 1e-6);
    EXPECT_NEAR(v.omega_max, b * h / 4, 1e-9);
    EXPECT_NEAR(v.omega_min, -b * h / 4, 1e-9);
    const DWQB_Line* web = DWQB_Find_Line(1);
    EXPECT_NEAR(web->omega_start, 0, 1e-9);
    EXPECT_NEAR(web->omega_end, 0, 1e-9);
    for (int id = 2; id <= 5; ++id)
        EXPECT_NEAR(std::fabs(DWQB_Find_Line(id)->omega_end), b * h / 4, 1e-9) << id;
    EXPECT_NEAR(v.I_omega_S, v.I_omega, 1e-9);  // shear centre = centroid
    EXPECT_NEAR(v.r_omega, 0, 1e-9);            // doubly symmetric
}

TEST_F(Section_Warping, GivenWarpingConstantScalesTheOrdinates) {
    dwqb_test::I_Centre_Lines(40, 20, 1, 2, 0, 0);
    Prepare(0, 0, 0);
    DWQB_Calc_Warping();
    const double I_w = DWQB_Global_Section.values.I_omega;
    const double tip = DWQB_Find_Line(2)->omega_end;
    DWQB_Global_Section.flags = DWQB_FLAG_GIVEN_IW;
    DWQB_Work.flags = DWQB_FLAG_GIVEN_IW;
    DWQB_Global_Section.values.I_omega = 2 * I_w;
    DWQB_Calc_Warping();
    DWQB_Global_Section.flags = DWQB_Work.flags = 0;
    EXPECT_NEAR(DWQB_Global_Section.values.I_omega, 2 * I_w, 1e-9);
    EXPECT_NEAR(DWQB_Find_Line(2)->omega_end, tip * std::sqrt(2.0), 1e-9);
}

TEST_F(Section_Warping, SingleStraightLineDoesNotWarp) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 5);
    dwqb_test::Plate(1, 1, 2, 1);
    Prepare(5, 2.5, 10.0 * std::sqrt(125.0) / 3);
    DWQB_Calc_Warping();
    EXPECT_EQ(DWQB_Global_Section.values.I_omega, 0);
    EXPECT_EQ(DWQB_Global_Section.values.r_omega, 0);
}

// Closed box 10 x 5, t = 1, with the cell's circulation
// psi = 2 A_m / (integral ds/t), signed by the cell's own orientation.
TEST_F(Section_Warping, ClosedTubeOrdinatesAreContinuous) {
    const double b = 10, h = 5, t = 1;
    dwqb_test::Box();
    const double I_t = 4 * (b * h) * (b * h) * t / (2 * (b + h));
    Prepare(b / 2, h / 2, I_t);
    ASSERT_EQ(DWQB_Cells.count, 1);
    double twice_area = 0, flexibility = 0;
    DWQB_Begin_Cell_Lines(0, -1);
    int sign;
    while (DWQB_Line* l = DWQB_Next_Cell_Line(&sign)) {
        const DWQB_Node* a = sign > 0 ? l->start : l->end;
        const DWQB_Node* c = sign > 0 ? l->end : l->start;
        twice_area += a->y * c->z - c->y * a->z;
        flexibility += l->length / l->mean_thickness;
    }
    DWQB_Cells.psi[0] = twice_area / flexibility;
    DWQB_Calc_Warping();
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        const DWQB_Line* next = l->next ? l->next : DWQB_Model.line_head;
        EXPECT_NEAR(l->omega_end, next->omega_start, 1e-9) << l->id;
        EXPECT_NEAR(std::fabs(l->cell_torsion), 2 * b * h * t / (2 * (b + h)) / I_t, 1e-12);
    }
    EXPECT_NEAR(DWQB_Global_Section.values.I_omega,
                t * b * b * h * h * (b - h) * (b - h) / (24 * (b + h)), 1e-6);
}

// HE 280 A (h 270, b 280, t_w 8, t_f 13 mm): catalogue I_w = 0.785 dm⁶
// (section table of rolled sections, rounded to three figures); the centre
// lines lie h - t_f apart.
TEST_F(Section_Warping, HE280AWarpingConstantMatchesTheCatalogue) {
    const double h = 27.0 - 1.3, b = 28.0, tw = 0.8, tf = 1.3;
    const double catalogue = 0.785e6;  // cm⁶
    dwqb_test::I_Centre_Lines(h, b, tw, tf, 0, 0);
    Prepare(0, 0, 0);
    DWQB_Calc_Warping();
    EXPECT_NEAR(DWQB_Global_Section.values.I_omega / catalogue, 1, 1e-3);

    // The outline-mode tree gives the same constant.
    dwqb_test::Result_Tree tree;
    tree.Build(dwqb_test::I_Order);
    tree.Calculate();
    EXPECT_NEAR(DWQB_Section_Shear_Centre.I_omega / catalogue, 1, 1e-3);
}

TEST_F(Section_Warping, PartOrdinatesThatCannotBeReachedAreReported) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 20, 0);
    DWQB_Add_Node(4, 30, 0);
    dwqb_test::Plate(1, 1, 2, 1);
    dwqb_test::Plate(2, 3, 4, 1);
    dwqb_test::Result_Tree tree;
    tree.Build({{1, DWQB_ITEM_FORWARD}, {2, DWQB_ITEM_FORWARD}});
    tree.Block(2).omega_start = 7;
    tree.Block(2).omega_end = 9;
    testing::internal::CaptureStdout();
    _Calc_Part_Warping(tree.Root().child_count ? DWQB_Part_Children(&tree.Root())[0] : nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Calc_Part_Warping: mlines(=1) != nlines(=2)\n");
    EXPECT_EQ(tree.Block(2).omega_start, 7);  // kept unshifted
}

}  // namespace
