// Line geometry of the thin-walled section solver: straight and circular-arc
// plate strips with linearly varying thickness, and the point functions on them.
#pragma once

#include <cmath>
#include <cstdint>

// Geometry of one strip (or of an auxiliary curve: fillet arc, cut ray).
// Local parameter s: -1 at the start point, +1 at the end point. Position
// across the thickness d: 0 middle line, +1 left face, -1 right face (looking
// from start to end).
struct DWQB_Line_Geometry {
    double y1, z1;                // start point
    double y2, z2;                // end point
    double rise;                  // arc rise, positive to the left of the chord; 0 straight
    double half_thickness_mean;   // (t1 + t2) / 4
    double half_thickness_slope;  // (t2 - t1) / 4, per unit of s
    double length;                // chord (straight) or arc length
    double half_chord;            // c / 2 for a straight strip, 0 for an arc
    double centre_y, centre_z;    // chord midpoint (straight) or circle centre (arc)
    double radius;                // signed radius (sign of the rise), 0 straight
    double direction;             // chord angle theta
    double half_angle;            // signed half opening angle phi, 0 straight
    double cos_direction;
    double sin_direction;
    double tolerance;  // 0.001: a rise up to tolerance * chord is straight
    int32_t segments;  // chords approximating an arc; 0 = straight strip
};

// The two curves of an outline intersection: P_A(sA, dA) = P_B(sB, dB).
struct DWQB_Intersect_Context {
    const DWQB_Line_Geometry* curve_a;
    const DWQB_Line_Geometry* curve_b;
    double d_a;
    double d_b;
    double tolerance;  // on the squared distance of the two points
};
extern DWQB_Intersect_Context DWQB_Intersect;

// Tolerance of the straightness test that every caller passes.
inline constexpr double DWQB_GEOMETRY_TOLERANCE = 0.001;

void DWQB_Set_Line_Geometry(double y1, double z1, double y2, double z2, double rise, double t1,
                            double t2, double tol, DWQB_Line_Geometry* g);
void DWQB_Eval_Line_Function(const DWQB_Line_Geometry* g, double s, double d, double* y, double* z);
// The point (s, d) of DWQB_Eval_Line_Function, inline for the loops over
// many points of one curve: the radius offset by d across the thickness,
// the chord frame turned into section coordinates.
inline void DWQB_Line_Point_Of(const DWQB_Line_Geometry& g, double s, double d, double& y,
                               double& z) {
    double r = g.radius;
    if (d != 0.0) r += (g.half_thickness_slope * s + g.half_thickness_mean) * d;
    double along, across;
    if (g.segments >= 1) {
        const double a = s * g.half_angle;
        along = r * std::sin(a);
        across = r * std::cos(a);
    } else {
        along = s * g.half_chord;
        across = r;
    }
    const double py = along * g.cos_direction - across * g.sin_direction;
    const double pz = along * g.sin_direction + across * g.cos_direction;
    y = g.centre_y + py;
    z = g.centre_z + pz;
}
void DWQB_Line_Tangent(const DWQB_Line_Geometry* g, double s, double d, double* dy_ds,
                       double* dz_ds);
void DWQB_Line_Local_Coords(const DWQB_Line_Geometry* g, double y, double z, double* s, double* d);

// User function of the hybrid method (Solve_Hybrj convention) for the curves
// in DWQB_Intersect; x = (sA, sB).
void DWQB_Intersect_Residual(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                             int* iflag);

// Callback of the segment walk: one chord of the middle line; non-zero continues.
using DWQB_Segment_Callback = int (*)(double y_from, double z_from, double y_to, double z_to,
                                      double s_from, double s_to, void* user);
// n < 0: the geometry's own segment count; fewer than 1 counts as 1.
int DWQB_Walk_Line_Segments(const DWQB_Line_Geometry* g, int n, DWQB_Segment_Callback callback,
                            void* user);
