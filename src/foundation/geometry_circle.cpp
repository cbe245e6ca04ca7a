/*
 * Intersects lines, segments, rays and polylines with a circle and measures the overlap of two
 * circles. The line routine does the geometry; the segment routine filters its two points by
 * range, and the ray and polyline routines reduce their work to segments. The line and segment
 * tests round to 5 decimals, while the overlap of circles compares exactly.
 */
#include "foundation/geometry_circle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/geometry_common.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"

namespace {

// v within e0..e1 at 5 decimals, in either order of the ends.
bool In_Range(double v, double e0, double e1) {
    return (Round_To_Decimals(e0 - v, 5) <= 0.0 && Round_To_Decimals(v - e1, 5) <= 0.0) ||
           (Round_To_Decimals(e0 - v, 5) >= 0.0 && Round_To_Decimals(v - e1, 5) >= 0.0);
}

}  // namespace

int Plane_Point_Circle_Position(double x, double y, double r, double cx, double cy) {
    const double e = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
    // The rim test comes first, so a point just inside or outside still counts as on the circle:
    // with r = 5 a distance of 4.999999 gives 2.
    if (Round_To_Decimals(std::fabs(e), 5) == 0.0) return 2;
    return Round_To_Decimals(e, 5) < 0.0 ? 1 : 0;
}

int Plane_Line_Circle_Intersect(double cx, double cy, double r, const double xa[2],
                                const double ya[2], double px[2], double py[2]) {
    // Work in the line frame of A0 -> A1: u along the line, w across it.
    const Line_Direction d = Plane_Line_Direction(xa[0], ya[0], xa[1], ya[1]);
    const double t = Plane_Line_Angle(xa[0], ya[0], xa[1], ya[1]);
    // Turning the axes by the line's direction makes w the same all along the line, so uc is the
    // foot of the perpendicular from the centre. For r = 5 at (0, 0) and the line y = 3 drawn
    // towards +x, uc = 0, |e| = 3 and h = 4, which gives (-4, 3) and (4, 3).
    const double uc = d.c * cx + d.s * cy, wc = d.c * cy - d.s * cx;
    const double u0 = d.c * xa[0] + d.s * ya[0], w0 = d.c * ya[0] - d.s * xa[0];
    const double u1 = d.c * xa[1] + d.s * ya[1], w1 = d.c * ya[1] - d.s * xa[1];
    const Line_Direction phi = Plane_Line_Direction(u0, w0, u1, w1);
    const double e = phi.c * (wc - w1) + phi.s * (u1 - uc);  // signed distance of the centre

    if (Round_To_Decimals(std::fabs(e) - r, 5) > 0.0) return 0;
    const double sin_back = std::sin(-t);
    auto back = [&](double u, double w, int k) {
        px[k] = d.c * u + sin_back * w;
        py[k] = d.c * w - sin_back * u;
    };
    if (Round_To_Decimals(std::fabs(std::fabs(e) - r), 5) == 0.0) {
        back(uc, w0, 0);
        back(uc, w0, 1);
        return 1;
    }
    // The two tests above leave only |e| < r, so the root is real. Taking uc - h first gives the
    // order along A0 -> A1, on which the end-point test of the segment routine relies.
    const double h = std::sqrt(r * r - e * e);
    back(uc - h, w0, 0);
    back(uc + h, w0, 1);
    return 2;
}

int Plane_Segment_Circle_Intersect(double cx, double cy, double r, const double xa[2],
                                   const double ya[2], int end_points, double px[2], double py[2]) {
    px[0] = px[1] = py[0] = py[1] = 0.0;
    double qx[2], qy[2];
    // A tangent line returns 1 and so gives no point here; only a pair of crossings goes on to the
    // range test.
    if (Plane_Line_Circle_Intersect(cx, cy, r, xa, ya, qx, qy) < 2) return 0;
    int count = 0;
    for (int k = 0; k < 2; ++k) {
        if (!In_Range(qx[k], xa[0], xa[1]) || !In_Range(qy[k], ya[0], ya[1])) continue;
        if (!end_points && Plane_Points_Coincide(qx[k], qy[k], xa[k], ya[k], 5)) continue;
        px[count] = qx[k];
        py[count] = qy[k];
        ++count;
    }
    return count;
}

int Plane_Segment_Circle_Points(double cx, double cy, double r, const double xa[2],
                                const double ya[2], double px[2], double py[2]) {
    return Plane_Segment_Circle_Intersect(cx, cy, r, xa, ya, 1, px, py);
}

int Plane_Ray_Circle_Intersect(double cx, double cy, double r, const double xa[2],
                               const double ya[2], double px[2], double py[2]) {
    // The ray becomes a long segment: its length is at least 1,000,000, or 2,500,000 when the
    // largest coordinate is 2500.
    const double reach = 1000.0 * std::max({1000.0, xa[0], xa[1], ya[0], ya[1]});
    double sx[2] = {xa[0], 0.0}, sy[2] = {ya[0], 0.0};
    Plane_Point_Along_Line(xa[0], ya[0], xa[1], ya[1], reach, 0, &sx[1], &sy[1]);
    return Plane_Segment_Circle_Intersect(cx, cy, r, sx, sy, 1, px, py);
}

int Plane_Polyline_Circle_Points(int n, const double x[], const double y[], double cx, double cy,
                                 double r, double** px, double** py) {
    std::vector<double> ox, oy;
    for (int i = 0; i + 1 < n; ++i) {
        const double xa[2] = {x[i], x[i + 1]}, ya[2] = {y[i], y[i + 1]};
        double qx[2], qy[2];
        // End points are counted, so a vertex on the circle can be entered by both edges that
        // share it.
        const int k = Plane_Segment_Circle_Intersect(cx, cy, r, xa, ya, 1, qx, qy);
        ox.insert(ox.end(), qx, qx + k);
        oy.insert(oy.end(), qy, qy + k);
    }
    return Plane_Return_Points(ox, oy, px, py);
}

int Plane_Polyline_Circle_Points_Fixed(int n, const double x[], const double y[], double cx,
                                       double cy, double r, double px[11], double py[11]) {
    int count = 0;
    // Each call clears two cells from px + count before it stores points. With count at most 9 the
    // last of these is cell 10, hence the 11 places.
    for (int i = 0; i + 1 < n && count <= 9; ++i) {
        const double xa[2] = {x[i], x[i + 1]}, ya[2] = {y[i], y[i + 1]};
        count += Plane_Segment_Circle_Intersect(cx, cy, r, xa, ya, 1, px + count, py + count);
    }
    return count;
}

int Plane_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                         double* chord) {
    *area = *depth = *chord = 0.0;
    const double t = r1 + r2 - d;
    if (t < 0.0) return 0;
    *depth = t;
    // One circle wholly inside the other.
    if (r2 >= r1 + d) {
        *area = M_PI * r1 * r1;
        *depth = *chord = 2.0 * r1;
        return 1;
    }
    if (r1 >= r2 + d) {
        *area = M_PI * r2 * r2;
        *depth = *chord = 2.0 * r2;
        return 1;
    }
    // Lens: the triangle of the two centres and a crossing point gives the chord.
    const double s = (r1 + r2 + d) / 2.0;
    // Any d <= 0 has met one of the containment tests, so the division by d is defined. The
    // triangle's area follows from Heron's formula: r1 = r2 = 5 and d = 6 give s = 8, tri = 12, a
    // chord of 8 and an overlap area of about 22.36.
    const double tri = std::sqrt(s * (s - r1) * (s - r2) * (s - d));
    *chord = 4.0 * tri / d;
    const double h = *chord / 2.0;
    const double alpha = 2.0 * std::atan2(h / r1, std::sqrt(1.0 - (h / r1) * (h / r1)));
    const double beta = 2.0 * std::atan2(h / r2, std::sqrt(1.0 - (h / r2) * (h / r2)));
    const double s1 = r1 * r1 / 2.0 * (alpha - std::sin(alpha));
    const double s2 = r2 * r2 / 2.0 * (beta - std::sin(beta));
    *area = s1 + s2;
    const double reach = std::sqrt(d * d + h * h);
    // alpha and beta are at most pi, so s1 and s2 are the smaller segments cut off by the chord.
    // When reach is below the larger radius, both centres lie on the same side of the chord, and
    // the smaller circle contributes its larger segment, its full area less the small one.
    if (r1 > r2 && r1 > reach) {
        *area = s1 + M_PI * r2 * r2 - s2;
        *depth = r2 + 2.0 * r1 * std::pow(std::sin(alpha / 4.0), 2);
    } else if (r2 > r1 && r2 > reach) {
        *area = s2 + M_PI * r1 * r1 - s1;
        *depth = r1 + 2.0 * r2 * std::pow(std::sin(beta / 4.0), 2);
    }
    return 1;
}

double Plane_Circle_Overlap_Area(double r1, double r2, double d) {
    double area, depth, chord;
    Plane_Circle_Overlap(r1, r2, d, &area, &depth, &chord);
    return area;
}

int Plane_Equal_Area_Polygon(double r, double cx, double cy, int n, double x[], double y[]) {
    if (n <= 0) return 0;
    if (n < 3) return 1;
    const double phi = 2.0 * M_PI / n;
    // A regular n-gon of circumradius R has the area n/2 R^2 sin(phi); setting this equal to pi
    // r^2 gives R. For n = 4 it is 1.2533 r, and 2 R^2 = 3.1416 r^2.
    const double big_r = r * std::sqrt(phi / std::sin(phi));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + big_r * std::cos(i * phi);
        y[i] = cy + big_r * std::sin(i * phi);
    }
    return 0;
}
