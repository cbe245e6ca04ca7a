// Plate outlines of the thin-walled model: every line owns a closed contour
// of ten edges around its strip, closed at each node by an end cut (a free
// end) or by its share of the corner with the neighbouring line, fillets
// included.
//
// Edge order around a line: start node -> 0 -> 1 -> 2 (face d = -1) -> 3 ->
// 4 -> end node -> 5 -> 6 -> 7 (face d = +1) -> 8 -> 9 -> start node.
#pragma once

#include "sections/thinwalled/dwqb_geometry.h"
#include "sections/thinwalled/dwqb_model.h"

// Direction codes of a line at a node: 5 traversed forward, 10 backward.
enum { DWQB_FORWARD = 5, DWQB_BACKWARD = 10 };

// Line plate data (DWQB_Line::plate): cut angles at start and end, then the
// corner radii start face +1, start face -1, end face +1, end face -1.
enum {
    DWQB_PLATE_CUT_START,
    DWQB_PLATE_CUT_END,
    DWQB_PLATE_RADIUS_START_LEFT,
    DWQB_PLATE_RADIUS_START_RIGHT,
    DWQB_PLATE_RADIUS_END_LEFT,
    DWQB_PLATE_RADIUS_END_RIGHT
};

// An edge takes part in the outline: set and not excluded.
inline bool DWQB_Edge_Used(const DWQB_Outline_Edge& e) {
    return (e.flags & DWQB_EDGE_SET) && !(e.flags & DWQB_EDGE_UNSET);
}

// A radius up to this is a sharp corner; so is an end cut angle.
inline constexpr double DWQB_SHARP = 1e-6;

// Builds the outlines of all lines; needs the winged-edge links.
void _Set_Line_Outlines();
// The edges of line A (into the node) and line B (out of it) at one node;
// either line may be absent (a free end).
void _Line_Outline(DWQB_Node* node, DWQB_Line* a, int code_a, int a_first, int a_second,
                   DWQB_Line* b, int code_b, int b_first, int b_second);
// Moves *s to where face d of the line meets the ray from the node in the
// direction (-sin rot, cos rot); 0 (s unchanged) when they do not meet.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node* node, const DWQB_Line* line, double* s, double rot,
                                double d);
// Point of an outline edge at edge parameter s in [-1, 1].
void DWQB_Line_Value_At(double s, const DWQB_Outline_Edge* edge, double* y, double* z);
// An outline edge prepared for its points: DWQB_Line_Value_At at many
// parameters with the geometry of an arc edge set up once.
struct DWQB_Edge_Points {
    const DWQB_Outline_Edge* edge;
    DWQB_Line_Geometry arc;  // an arc edge without a face line
};
void DWQB_Edge_Points_Init(DWQB_Edge_Points* points, const DWQB_Outline_Edge* edge);
void DWQB_Edge_Point_At(const DWQB_Edge_Points* points, double s, double* y, double* z);
// DWQB_Edge_Point_At inline, for the loops over the points of an edge.
inline void DWQB_Edge_Point_Of(const DWQB_Edge_Points& points, double s, double& y, double& z) {
    const DWQB_Outline_Edge* e = points.edge;
    y = z = 0;
    if (e && !(e->flags & DWQB_EDGE_ARC)) {
        y = ((e->y1 + e->y2) + s * (e->y2 - e->y1)) / 2;
        z = ((e->z1 + e->z2) + s * (e->z2 - e->z1)) / 2;
    } else if (e && e->face_line) {
        const double sigma = ((e->s1 + e->s2) + s * (e->s2 - e->s1)) / 2;
        const double delta = ((e->d1 + e->d2) + s * (e->d2 - e->d1)) / 2;
        DWQB_Line_Point_Of(e->face_line->geometry, sigma, delta, y, z);
    } else if (e) {
        DWQB_Line_Point_Of(points.arc, s, 0, y, z);
    }
}
// The chord points of the arc edges of the last solve: the polygon
// integrals walk them first (s = -1, -1 + 2i/m for 0 < i < m, 1 with m the
// edge's chord count) and keep them; the outline extremes and the
// composite model read them again.  An entry serves only the edge it was
// kept for with the same contents (and the same geometry of its face line,
// where it has one): its points are then those DWQB_Edge_Point_At gives.
struct DWQB_Arc_Points {
    const double* y;
    const double* z;
    int count;  // m + 1
};
void DWQB_Clear_Arc_Points();
// Room for the count points of the edge, to be filled before the next call.
struct DWQB_Arc_Point_Room {
    double* y;
    double* z;
};
DWQB_Arc_Point_Room DWQB_Keep_Arc_Points(const DWQB_Outline_Edge* edge, int count);
// The kept points of the edge, or count 0.
DWQB_Arc_Points DWQB_Find_Arc_Points(const DWQB_Outline_Edge* edge);

// Rise of a fillet arc of radius r over a chord c (positive r: convex corner).
double DWQB_Fillet_Rise(double r, double c);
// Chords of a fillet arc: 0 for a flat arc, else at least 20.
int DWQB_Fillet_Segments(double c, double rise);
