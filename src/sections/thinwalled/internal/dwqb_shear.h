// Part shear-flow step of the thin-walled section (outline mode): open
// static moments of every line, their assembly into the unit shear flows of
// transverse forces with the closed cells, the closed-cell torsion, the
// unit stress coefficients at a point and the walks over a line's outline.
#pragma once

#include "sections/thinwalled/dwqb_geometry.h"
#include "sections/thinwalled/dwqb_parts.h"

// Context of the part shear step.
struct DWQB_Shear_Context {
    // Section: area, centroid and second moments about the centroid (outline).
    double A, y_s, z_s, I_y, I_z, I_yz;
    // Current part: centreline centroid, principal angle and values; outline
    // second moments about the section centroid.
    double y_c, z_c, alpha, I_eta, I_zeta;
    double I_y_p, I_z_p, I_yz_p;
    // Sums of the shear assembly over the parts.
    double R[4];  // resultants of the unit flows
    double K[3];  // integrals q1²/t, q1 q2/t, q2²/t
    double C;     // closed-cell torsion sum
    int cells;
};

// The step over the result tree, then the sectorial step.
void DWQB_Part_Shear_Step();
int DWQB_Shear_Root_Pre(DWQB_Part* root, void* context);
int DWQB_Shear_Part_Pre(DWQB_Part* part, void* context);
int DWQB_Shear_Line_Item(DWQB_Part_Item* item, void* context);
int DWQB_Part_Shear_Post(DWQB_Part* part, void* context);
void DWQB_Part_Shear_Assembly(DWQB_Part* part, DWQB_Shear_Context* context);
// Solves the cell equations of a part (3: shear and torsion, 1: warping
// flow) and adds the circulations back to its lines; the number of cells.
// prepare, where given, runs first when the part has cells: it forms the
// line integrals that the equations take and nothing else does.
int DWQB_Solve_Part_Cells(DWQB_Part* part, int systems, void (*prepare)(DWQB_Part*) = nullptr);

void DWQB_Shear_Flow_Integrand(double* out, const DWQB_Line* line, int count, double s);

// Five coefficients at s: unit shear flows q1, q2 (rotated by the angle,
// plus the principal angle in direction mode 1), closed-cell torsion share,
// St. Venant value, 1/t; with per_thickness the first three and the St.
// Venant value as stresses.
int DWQB_Point_Coefficients(const DWQB_Line* line, int direction_mode, double s, int per_thickness,
                            double out[5], double angle = 0);
// The ranges over all line entries of the unit shear stresses q1/t, q2/t,
// the torsion stress share psi/t and the unit shear flows q1, q2 at the 11
// points of every line, in direction mode 2: minima and maxima as the two
// walks of DWQB_Coefficient_Extremes (2, 11, 0, 1 and 0) give them (their
// values 0, 1, 2, and 0, 1), in one walk.
void DWQB_Unit_Shear_Ranges(double low[5], double high[5]);
int DWQB_Unit_Shear_Flows_At(const DWQB_Line* line, double s, int direction_mode, double angle,
                             double out[5]);
int DWQB_Unit_Shear_Stresses_At(const DWQB_Line* line, double s, int direction_mode, double angle,
                                double out[5]);

// 1/A, zeta/I_eta, -eta/I_zeta at a point of the section.
void DWQB_Normal_Coefficients(double y, double z, double out[3]);
void DWQB_Line_Point(const DWQB_Line_Geometry* g, double s, double* y, double* z);

// Number of sub-rows of an arc of half opening angle phi (0 below 2).
int DWQB_Arc_Sub_Rows(double phi);

struct TSG_Node;
// Fills a zeroed partial-section row from a line of the last calculation;
// arcs of two or more segments get their sub-rows (allocated; none when
// the allocation fails). 0 without a line or its result block.
int DWQB_Line_Row(const DWQB_Line* line, TSG_Node* row);
// Entry callback (line, kind, row): zeroes and fills the row.
int DWQB_Line_Row_Cb(void* line, int kind, void* row);
// Item callback (item, TSG_List* with nodes, count, capacity): appends and
// fills the next row; 1 for an item without a line or without a list; 0
// when the list is full or has no rows, or the row cannot be filled.
int DWQB_Append_Line_Row(DWQB_Part_Item* item, void* rows);

// Walks the set outline edges of a line; 0 when the callback stopped.
int DWQB_Walk_Line_Outline(const DWQB_Line* line, DWQB_Segment_Callback callback, void* user);
