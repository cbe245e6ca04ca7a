// Small thin-walled models and outline measures shared by the topology,
// outline and plate-part tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/internal/dwqb_topology.h"

namespace dwqb_test {

class Model : public ::testing::Test {
  protected:
    void SetUp() override { DWQB_Init_Model(); }
    void TearDown() override { DWQB_Init_Model(); }
};

// A plate line with constant thickness and the six plate data reals.
inline void Plate(int id, int from, int to, double t, double cut_start = 0, double cut_end = 0,
                  double r_start_left = 0, double r_start_right = 0, double r_end_left = 0,
                  double r_end_right = 0, double rise = 0) {
    const double p[9] = {
        t, t, rise, cut_start, cut_end, r_start_left, r_start_right, r_end_left, r_end_right};
    DWQB_Add_Line(id, 0, from, to, p);
}

// Closed box 10 x 5 of four lines counter-clockwise from node 1 at (0, 0),
// t = 1: the cell lies on the left of every line.
inline void Box() {
    const double yz[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    for (int i = 0; i < 4; ++i) DWQB_Add_Node(i + 1, yz[i][0], yz[i][1]);
    for (int i = 0; i < 4; ++i) Plate(i + 1, i + 1, i == 3 ? 1 : i + 2, 1);
}

// Rolled I-section on its centre lines: nodes 1 (bottom web node), 2 (top
// web node), 3/4 bottom flange tips (left/right), 5/6 top flange tips; web
// line 1 from node 1 to 2, flange halves 2 to 5 start at the web nodes.
inline void I_Section(double h, double b, double tw, double tf, double r) {
    double z = (h - tf) / 2;
    DWQB_Add_Node(1, 0, -z);
    DWQB_Add_Node(2, 0, z);
    DWQB_Add_Node(3, -b / 2, -z);
    DWQB_Add_Node(4, b / 2, -z);
    DWQB_Add_Node(5, -b / 2, z);
    DWQB_Add_Node(6, b / 2, z);
    Plate(1, 1, 2, tw, 0, 0, r, r, r, r);
    Plate(2, 1, 3, tf, 0, 0, r, r);
    Plate(3, 1, 4, tf, 0, 0, r, r);
    Plate(4, 2, 5, tf, 0, 0, r, r);
    Plate(5, 2, 6, tf, 0, 0, r, r);
}

inline bool Edge_In_Use(const DWQB_Outline_Edge& e) {
    return (e.flags & DWQB_EDGE_SET) && !(e.flags & DWQB_EDGE_UNSET);
}

// Area of a line's outline polygon (arcs in twice their segment count of chords).
inline double Outline_Area(const DWQB_Line* l) {
    double area = 0;
    for (const DWQB_Outline_Edge& e : l->outline) {
        if (!Edge_In_Use(e)) continue;
        int m = (e.flags & DWQB_EDGE_ARC) ? 2 * e.segments : 1;
        if (m < 1) m = 1;
        double y0, z0;
        DWQB_Line_Value_At(-1, &e, &y0, &z0);
        for (int i = 1; i <= m; ++i) {
            double y, z;
            DWQB_Line_Value_At(i == m ? 1.0 : -1 + 2.0 * i / m, &e, &y, &z);
            area += DWQB_Tri_Int_Zn(0, y0, z0, y, z);
            y0 = y;
            z0 = z;
        }
    }
    return area;
}

inline double Total_Outline_Area() {
    double a = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) a += Outline_Area(l);
    return a;
}

// Every edge ends where the next one starts: the ten edges close the contour.
inline void Expect_Closed_Contour(const DWQB_Line* l) {
    for (int k = 0; k < 10; ++k) {
        const DWQB_Outline_Edge& e = l->outline[k];
        const DWQB_Outline_Edge& f = l->outline[(k + 1) % 10];
        ASSERT_TRUE(e.flags & DWQB_EDGE_SET) << "line " << l->id << " edge " << k;
        double y, z, y1, z1;
        DWQB_Line_Value_At(1, &e, &y, &z);
        DWQB_Line_Value_At(-1, &f, &y1, &z1);
        EXPECT_NEAR(y, y1, 1e-6) << "line " << l->id << " edge " << k;
        EXPECT_NEAR(z, z1, 1e-6) << "line " << l->id << " edge " << k;
    }
}

// Winged edges and outlines of the current model; returns what was printed.
inline std::string Build_Outlines() {
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return testing::internal::GetCapturedStdout();
}

}  // namespace dwqb_test
