// A steel cross-section as thin plate strips: nodes in the section plane and
// lines between them, each with its thickness at both ends, the angles of
// its end faces, fillet radii at its four corners and an optional circular
// rise.  y runs horizontally, z downwards (z = 0 at the top of a profile).
// For a line from its start to its end node with direction (dy, dz), side A
// lies towards (-dz, dy), side B towards (dz, -dy).
//
// The outline of every plate (with fillets) is computed by the thin-walled
// solver: Build_Line_Model_Outline (sections/drawing/profil_line_model.h).
#pragma once

#include <vector>

struct Line_Model_Node {
    int references = 0;  // lines that start or end here; 0: not passed to the solver
    double y = 0, z = 0;
};

struct Line_Model_Line {
    int start = 0, end = 0;  // node indexes
    int outline_count = 0;
    double t_start = 0, t_end = 0;
    double angle_start = 0, angle_end = 0;  // end-face angles, degrees
    double radius_a_start = 0, radius_a_end = 0, radius_b_start = 0, radius_b_end = 0;
    double rise = 0;  // arc height over the chord; > 0 bulges to side A
    std::vector<double> outline_y, outline_z;
};

struct Line_Model {
    int node_count = 0;
    int line_count = 0;
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;  // outline box
    Line_Model_Node** nodes = nullptr;                  // into one block starting at nodes[0]
    Line_Model_Line** lines = nullptr;                  // into one block starting at lines[0]
};

// A model of n nodes and m lines (both at least 1), all zero.
Line_Model* New_Line_Model(int n, int m);
// 1, or 0 for no model or an index outside 0..n-1.
int Set_Line_Model_Node(Line_Model* model, int index, double y, double z);
// Stores a line and counts it at both nodes: 1, or 0 (nothing changed) for
// no model, an index outside 0..m-1 or a node index outside 0..n-1.
int Set_Line_Model_Line(Line_Model* model, int index, int start, int end, double rise,
                        double t_start, double t_end, double angle_start, double angle_end,
                        double radius_a_start, double radius_a_end, double radius_b_start,
                        double radius_b_end);
// Releases the model and everything it owns; NULL is accepted.  Returns 0.
int Free_Line_Model(Line_Model* model);
