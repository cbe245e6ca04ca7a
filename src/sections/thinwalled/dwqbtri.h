// Triangulation of the plate outlines of the calculated thin-walled model
// (outline mode) and the stresses at its nodes.  Every line's region (its
// strip with its share of the corners and fillets) is covered with
// triangles; every node carries the line's unit stress coefficients at its
// position, so that stresses for any internal forces follow afterwards.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_model.h"

struct DWQB_Triangle_Node {
    int32_t index;
    int32_t line_position;  // in the line-id table of the global section
    int32_t line_id;
    double y, z;
    double omega;           // warping ordinate about the shear centre
    double s, d;            // local coordinates on the line
    double normal[3];       // per N, M1, M2
    double shear[3];        // per V1, V2, M_t
    double warping_normal;  // per bimoment
    double warping_shear;   // per warping torsion moment
};

struct DWQB_Triangle {
    int32_t index;
    int32_t line_position;
    int32_t line_id;
    int32_t nodes[3];
};

struct DWQB_Triangulation {
    int32_t node_count;
    int32_t triangle_count;
    DWQB_Triangle_Node* nodes;
    DWQB_Triangle* triangles;
    int32_t node_capacity;
    int32_t triangle_capacity;
};

struct DWQB_Triangulation_Options {
    int32_t face_rows_min = 10;
    int32_t face_rows_max = 20;
    int32_t corner_rows_min = 1;
    int32_t corner_rows_max = 10;
    int32_t order = 1;  // 2: every triangle in 4, 3: in 9
    int32_t flags = 0;  // bit 0: shear lines too
};

// Reference systems of the stress coefficients, as DWQB_Line_Stresses takes them.
struct DWQB_Stress_Parameters {
    int32_t force_system = 0;
    double e = 0, f = 0;
    int32_t direction_mode = 0;
    double angle = 0;
    int32_t pole_system = 0;
    double h = 0, l = 0;
};

// The triangulation of the current calculated model, or null outside
// outline mode or on any failure.  Options null: the defaults.
DWQB_Triangulation* DWQB_Triangulate_Outline(const DWQB_Stress_Parameters* stress,
                                             const DWQB_Triangulation_Options* options);
void DWQB_Free_Triangulation(DWQB_Triangulation* t);

// Steps of the triangulation.
int DWQB_Tri_Add_Triangle(DWQB_Triangulation* t, int line_position, int line_id, int a, int b,
                          int c);
int DWQB_Tri_Add_Node_At(DWQB_Triangulation* t, int line_position, int line_id,
                         const DWQB_Line* line, double s, double d,
                         const DWQB_Stress_Parameters* stress);
int DWQB_Tri_Add_Edge_Node(DWQB_Triangulation* t, int line_position, int line_id,
                           const DWQB_Outline_Edge* edge, double u,
                           const DWQB_Stress_Parameters* stress);
int DWQB_Tri_Add_Subdivided(DWQB_Triangulation* t, int line_position, int line_id, int a, int b,
                            int c, int order, const DWQB_Stress_Parameters* stress);
// A strip between two triples (left, middle, right; -1 = to be made) along
// a left edge (from the start's left to the end's left node) and a right
// edge (from the end's right to the start's right node), either may be null.
int DWQB_Tri_Strip(DWQB_Triangulation* t, const DWQB_Line* line, int line_position, int line_id,
                   const DWQB_Stress_Parameters* stress, int start[3], int end[3],
                   const DWQB_Outline_Edge* left, const DWQB_Outline_Edge* right, int rows_min,
                   int rows_max, int order);

// ---- stresses at the nodes ----------------------------------------------
// forces: N, M1, M2, V1, V2, M_t, B, M_omega; out: sigma, tau, sqrt(sigma² + 3 tau²).

int DWQB_Node_Stress(const DWQB_Triangle_Node* node, const double forces[8], double out[3]);
// Extremes over all nodes; 0 (outputs zeroed) without triangulation,
// forces or node array.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation* t,
                                                  const double forces[8], double minimum[3],
                                                  double maximum[3]);
// Extremes over the nodes of one line position / line id; no such node:
// zeros and 1.
int DWQB_Line_Position_Stress_Range(const DWQB_Triangulation* t, int line_position,
                                    const double forces[8], double minimum[3], double maximum[3]);
int DWQB_Line_Id_Stress_Range(const DWQB_Triangulation* t, int line_id, const double forces[8],
                              double minimum[3], double maximum[3]);
int DWQB_Node_Has_Line_Position(const DWQB_Triangle_Node* node, const void* key);
int DWQB_Node_Has_Line_Id(const DWQB_Triangle_Node* node, const void* key);
