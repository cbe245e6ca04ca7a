// Line geometry of the thin-walled section solver.
#include "sections/thinwalled/dwqb_geometry.h"

#include <cmath>
#include <cstring>

// Describes a plate strip or auxiliary curve by a chord frame and, for arcs, a signed radius and
// half angle, and converts between local parameters (s, d) and section coordinates.
// DWQB_Set_Line_Geometry must fill the record first, because the other functions rely on its
// derived fields and take a segment count of at least 1 as the sign of an arc. This shared context
// hands two curves to the residual function of an iterative solver, whose signature has no room
// for them, so it must be set before solving and left alone until the solve ends.
DWQB_Intersect_Context DWQB_Intersect = {};

namespace {

bool Is_Arc(const DWQB_Line_Geometry* g) {
    return g->segments >= 1;
}

// Distance of the point (s, d) from the centre, signed like the radius
// (for a straight strip: the offset from the middle line).
double Offset_Radius(const DWQB_Line_Geometry* g, double s, double d) {
    // The half thickness at s times d is added to the signed radius, so positive d moves to the
    // same side of the curve whichever way it bends.
    double r = g->radius;
    if (d != 0.0) r += (g->half_thickness_slope * s + g->half_thickness_mean) * d;
    return r;
}

// Local (along, across) of the chord frame into section coordinates.
void To_Section(const DWQB_Line_Geometry* g, double along, double across, double* y, double* z) {
    double c = g->cos_direction, s = g->sin_direction;
    if (y) *y = along * c - across * s;
    if (z) *z = along * s + across * c;
}

}  // namespace

void DWQB_Set_Line_Geometry(double y1, double z1, double y2, double z2, double rise, double t1,
                            double t2, double tol, DWQB_Line_Geometry* g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->tolerance = DWQB_GEOMETRY_TOLERANCE;
    g->cos_direction = 1.0;
    g->y1 = y1;
    g->z1 = z1;
    g->y2 = y2;
    g->z2 = z2;
    g->rise = rise;
    g->centre_y = (y1 + y2) / 2;
    g->centre_z = (z1 + z2) / 2;
    // With t1 = 1 and t2 = 2 the mean is 0.75 and the slope 0.25, so the half thickness is 0.5 at
    // s = -1 and 1.0 at s = +1.
    g->half_thickness_mean = (t1 + t2) / 4;
    g->half_thickness_slope = (t2 - t1) / 4;

    double dy = y2 - y1, dz = z2 - z1;
    double c2 = dy * dy + dz * dz;
    double c = std::sqrt(c2);
    g->length = c;
    // Stopping here avoids dividing by a zero chord; half_chord and segments stay 0, so the strip
    // evaluates as a straight one of no length.
    if (!(c2 > 0.0)) return;  // coincident nodes: length 0, direction (1, 0)
    g->direction = std::atan2(dz, dy);
    g->cos_direction = dy / c;
    g->sin_direction = dz / c;

    if (std::fabs(rise) <= tol * c) {  // straight strip
        g->half_chord = c / 2;
        return;
    }
    // A chord of 2 with rise 1 gives q = 8, cos_phi = 0, a half angle of pi/2 and radius 1: a half
    // circle centred on the chord midpoint.
    double q = c2 + 4 * rise * rise;
    double cos_phi = (c2 - 4 * rise * rise) / q;
    double phi0 = std::atan2(std::sqrt(1 - cos_phi * cos_phi), cos_phi);
    g->half_angle = rise < 0 ? -phi0 : phi0;
    g->radius = q / (8 * rise);
    // Moves the centre from the chord midpoint along the left normal by rise - radius, so that the
    // arc's middle point lies exactly the rise away from the chord.
    double shift = (rise - g->radius) / c;
    g->centre_y += shift * -dz;
    g->centre_z += shift * dy;
    // A finer tolerance gives more chords: a half angle of pi/2 with tol = 0.001 gives k = 10 and
    // 20 segments. The minimum of 1 is needed because 0 would mark the arc as straight.
    int k = static_cast<int>(phi0 / 2 / std::sqrt(6 * tol));
    g->segments = k < 1 ? 1 : 2 * k;
    g->length = std::fabs(2 * g->radius * g->half_angle);
}

void DWQB_Eval_Line_Function(const DWQB_Line_Geometry* g, double s, double d, double* y,
                             double* z) {
    double py = 0, pz = 0;
    if (g) DWQB_Line_Point_Of(*g, s, d, py, pz);
    if (y) *y = py;
    if (z) *z = pz;
}

void DWQB_Line_Tangent(const DWQB_Line_Geometry* g, double s, double d, double* dy_ds,
                       double* dz_ds) {
    if (!g) {
        if (dy_ds) *dy_ds = 0;
        if (dz_ds) *dz_ds = 0;
        return;
    }
    // Change of the offset per unit of s; it adds a component across the line wherever the
    // thickness varies and d is not 0.
    double slope = g->half_thickness_slope * d;
    double along, across;
    if (Is_Arc(g)) {
        double r = Offset_Radius(g, s, d);
        double a = s * g->half_angle;
        // Product rule on r sin(a) and r cos(a), where both the radius and the angle depend on s.
        along = g->half_angle * r * std::cos(a) + slope * std::sin(a);
        across = slope * std::cos(a) - g->half_angle * r * std::sin(a);
    } else {
        along = g->half_chord;
        across = slope;
    }
    To_Section(g, along, across, dy_ds, dz_ds);
}

void DWQB_Line_Local_Coords(const DWQB_Line_Geometry* g, double y, double z, double* s, double* d) {
    double rs = 0, rd = 0;
    if (g) {
        double dy = y - g->centre_y, dz = z - g->centre_z;
        double u = dy * g->cos_direction + dz * g->sin_direction;
        double v = dz * g->cos_direction - dy * g->sin_direction;
        if (Is_Arc(g)) {
            double rho = std::sqrt(dy * dy + dz * dz);
            // On an arc with negative radius the points lie opposite to the angle's direction, so
            // both coordinates are flipped. For radius -1 the middle point (0, -1) becomes (0, 1)
            // and gives angle 0 instead of pi.
            if (g->radius < 0) {
                u = -u;
                v = -v;
                rho = -rho;
            }
            double angle = (u == 0 && v == 0) ? 0.0 : std::atan2(u, v);
            rs = g->half_angle != 0 ? angle / g->half_angle : 0.0;
            // s must be known first, as the thickness that scales d depends on it. Neither result
            // is limited to -1 to 1, and zero thickness gives d = 0.
            double h = g->half_thickness_slope * rs + g->half_thickness_mean;
            rd = h != 0 ? (rho - g->radius) / h : 0.0;
        } else if (g->half_chord > 0) {
            rs = u / g->half_chord;
            double h = g->half_thickness_slope * rs + g->half_thickness_mean;
            rd = h != 0 ? v / h : 0.0;
        }
    }
    if (s) *s = rs;
    if (d) *d = rd;
}

void DWQB_Intersect_Residual(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                             int* iflag) {
    const DWQB_Intersect_Context& c = DWQB_Intersect;
    if (*iflag == 1) {
        double ya = 0, za = 0, yb = 0, zb = 0;
        DWQB_Eval_Line_Function(c.curve_a, x[0], c.d_a, &ya, &za);
        DWQB_Eval_Line_Function(c.curve_b, x[1], c.d_b, &yb, &zb);
        fvec[0] = ya - yb;
        fvec[1] = za - zb;
        // A negative iflag tells the solver to stop. The comparison uses the squared distance, so
        // a tolerance of 1e-6 accepts a gap of 0.001.
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tolerance) *iflag = -1;
    } else if (*iflag == 2) {
        int ld = *ldfjac;
        double ty = 0, tz = 0;
        DWQB_Line_Tangent(c.curve_a, x[0], c.d_a, &ty, &tz);
        // The Jacobian is stored by columns: the derivatives by x[0] come first, those by x[1]
        // start at ld. The second column is negative because curve B is subtracted in the
        // residual.
        fjac[0] = ty;
        fjac[1] = tz;
        ty = tz = 0;
        DWQB_Line_Tangent(c.curve_b, x[1], c.d_b, &ty, &tz);
        fjac[ld] = -ty;
        fjac[ld + 1] = -tz;
    }
}

int DWQB_Walk_Line_Segments(const DWQB_Line_Geometry* g, int n, DWQB_Segment_Callback callback,
                            void* user) {
    if (!g || !callback) return 0;
    // A straight strip has 0 segments and is walked as a single chord.
    if (n < 0) n = g->segments;
    if (n < 1) n = 1;
    double y_prev = g->y1, z_prev = g->z1, s_prev = -1.0;
    int result = 1;
    for (int i = 1; i <= n; ++i) {
        // The last chord ends at the stored end point rather than an evaluated one, so
        // neighbouring lines meet without rounding gaps. With n = 4 the chords end at s = -0.5, 0,
        // 0.5 and 1.
        double y = g->y2, z = g->z2, s = 1.0;
        if (i < n) {
            s = i * (2.0 / n) - 1;
            DWQB_Eval_Line_Function(g, s, 0.0, &y, &z);
        }
        result = callback(y_prev, z_prev, y, z, s_prev, s, user);
        // A zero from the callback ends the walk at once; otherwise the value of the last call is
        // returned.
        if (result == 0) return 0;
        y_prev = y;
        z_prev = z;
        s_prev = s;
    }
    return result;
}
