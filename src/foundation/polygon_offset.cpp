/*
 * Scaling, growing and pushing move points relative to the area centroid, the last two in
 * coordinates shifted to put it at the origin and shifted back at the end. The parallel offset
 * instead moves each segment along its left normal and sets corners where neighbouring moved lines
 * cross, reading the segments from a copy because the results overwrite the input. The
 * self-crossing count uses the same slope-form crossing, then checks that the point lies on both
 * segments.
 */
#include "foundation/polygon_offset.h"

#include <cmath>
#include <vector>

#include "foundation/geometry_common.h"
#include "foundation/memory.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "foundation/polygon_region.h"
#include "foundation/polygon_section.h"

namespace {

constexpr double kTol = 0.00001;
constexpr int kOffsetMaxPoints = 99;

struct Vec {
    double x, y;
};

// Offset vector of the segment a -> b: its left normal times d; a segment
// without length gets (d, 0).
Vec Offset_Of(double ax, double ay, double bx, double by, double d) {
    const double l2 = (by - ay) * (by - ay) + (bx - ax) * (bx - ax);
    if (l2 == 0.0) return {d, 0.0};
    const double l = std::sqrt(l2);
    // For (0,0) to (3,4) with d = 5, l is 5 and the result is (-4, 3).
    return {d * (ay - by) / l, d * (bx - ax) / l};
}

// Crossing of the line through p1, p2 with the line through p3, p4 in slope
// form; the midpoint of m1 and m2 when they are parallel.
Vec Corner(Vec p1, Vec p2, Vec p3, Vec p4, Vec m1, Vec m2) {
    Vec r;
    if (Plane_Slope_Crossing(Plane_Slope_Form(p1.x, p1.y, p2.x, p2.y), p1.x,
                             Plane_Slope_Form(p3.x, p3.y, p4.x, p4.y), p3.x, &r.x, &r.y))
        return r;
    // Where the path runs straight on, m1 and m2 agree and give the moved vertex; where it doubles
    // back, they lie on opposite sides and the midpoint is the unmoved vertex.
    return {(m1.x + m2.x) / 2.0, (m1.y + m2.y) / 2.0};
}

Vec Plus(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}

// Adds (sign) the centroid to every point.
void Shift_By_Centroid(int n, double x[], double y[], double cx, double cy, double sign) {
    for (int i = 0; i < n; ++i) {
        x[i] += sign * cx;
        y[i] += sign * cy;
    }
}

}  // namespace

int Plane_Polygon_Scale(int n, double x[], double y[], double f) {
    if (n <= 0) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        x[i] = (x[i] - cx) * f + cx;
        y[i] = (y[i] - cy) * f + cy;
    }
    return 0;
}

int Plane_Polygon_Grow_XY(int n, double x[], double y[], double dx, double dy) {
    if (n <= 0) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    Shift_By_Centroid(n, x, y, cx, cy, -1.0);
    // Away from the centroid on the vertex's side; a vertex on the centroid's
    // line stays, and a negative amount never carries a vertex across it.
    auto grow = [](double& v, double by) {
        const double side = Round_To_Decimals(v, 4);
        if (side == 0.0) return;
        const double moved = side < 0.0 ? v - by : v + by;
        const double moved_side = Round_To_Decimals(moved, 4);
        // A move that would cross is dropped whole, not cut short: v = 3 with by = -2 becomes 1,
        // but with by = -4 it stays 3.
        if (side < 0.0 ? moved_side <= 0.0 : moved_side >= 0.0) v = moved;
    };
    for (int i = 0; i < n; ++i) {
        grow(x[i], dx);
        grow(y[i], dy);
    }
    Shift_By_Centroid(n, x, y, cx, cy, 1.0);
    return 0;
}

int Plane_Polygon_Push_Vertices(int n, double x[], double y[], double d) {
    if (n <= 0) return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    Shift_By_Centroid(n, x, y, cx, cy, -1.0);
    double* cx_copy = nullptr;
    double* cy_copy = nullptr;
    // The angles and the inside test need the original outline, while x and y are overwritten
    // vertex by vertex.
    Mem_Dup_Doubles(n, &cx_copy, x);
    Mem_Dup_Doubles(n, &cy_copy, y);
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1, q = i == n - 1 ? 0 : i + 1;
        const double t1 = Plane_Line_Angle(cx_copy[p], cy_copy[p], cx_copy[i], cy_copy[i]);
        const double t2 = Plane_Line_Angle(cx_copy[q], cy_copy[q], cx_copy[i], cy_copy[i]);
        const double phi = (t1 + t2) / 2.0;
        // d is measured along the bisector, so the edges move less: at a right-angled corner by
        // about 0.71 d.
        const double vx = d * std::cos(phi), vy = d * std::sin(phi);
        // phi or phi + pi is the bisector: take the side that leads outside.
        const bool outside =
            Plane_Point_In_Polygon(n, cx_copy, cy_copy, cx_copy[i] + vx, cy_copy[i] + vy) == 0;
        x[i] = cx_copy[i] + (outside ? vx : -vx);
        y[i] = cy_copy[i] + (outside ? vy : -vy);
    }
    Mem_Free_Null(&cx_copy);
    Mem_Free_Null(&cy_copy);
    Shift_By_Centroid(n, x, y, cx, cy, 1.0);
    return 0;
}

void Plane_Polyline_Offset(double x[], double y[], int n, double d) {
    const int m = n < 0 ? -n : n;
    if (m < 2 || m > kOffsetMaxPoints) return;
    if (std::fabs(d) < kTol) d = 0.0;  // the lines stay; the corners are still recomputed
    const std::vector<Vec> g = [&] {
        std::vector<Vec> v(m);
        for (int i = 0; i < m; ++i) v[i] = {x[i], y[i]};
        return v;
    }();
    auto set = [&](int i, Vec p) { x[i] = p.x, y[i] = p.y; };
    auto at = [&](int i) { return Vec{x[i], y[i]}; };

    Vec prev = Offset_Of(g[0].x, g[0].y, g[1].x, g[1].y, d);
    set(0, Plus(g[0], prev));
    set(1, Plus(g[1], prev));
    if (m == 2) return;
    for (int i = 1; i <= m - 2; ++i) {
        const Vec o = Offset_Of(g[i].x, g[i].y, g[i + 1].x, g[i + 1].y, d);
        // a and b are the same vertex moved with the segment before and after it. at(i - 1) may
        // already be a mitred corner, but as a crossing it still lies on the earlier segment's
        // moved line.
        const Vec a = Plus(g[i], prev), b = Plus(g[i], o), c = Plus(g[i + 1], o);
        set(i, Corner(at(i - 1), a, b, c, a, b));
        set(i + 1, c);
        prev = o;
    }
    if (n < 0) return;
    // Closing segment from the last point back to the first.
    const Vec o = Offset_Of(g[m - 1].x, g[m - 1].y, g[0].x, g[0].y, d);
    // Point 0 still carries only the first segment's shift. The square (0,0), (4,0), (4,4), (0,4)
    // with d = 1 arrives here as (0,1), (3,1), (3,3), (0,3) and leaves as (1,1), (3,1), (3,3),
    // (1,3).
    const Vec last = Plus(g[m - 1], o), first = Plus(g[0], o);
    set(0, Corner(last, first, at(0), at(1), at(0), first));
    set(m - 1, Corner(at(m - 2), at(m - 1), last, first, at(m - 1), last));
}

int Plane_Polyline_Self_Crossings(int n, const double x[], const double y[], int closed) {
    if (n < 3) return 0;
    const int segments = closed ? n : n - 1;
    auto end = [&](int i) { return i + 1 < n ? i + 1 : 0; };
    int count = 0;
    for (int i = 0; i < segments; ++i) {
        const int i2 = end(i);
        const Slope_Line si = Plane_Slope_Form(x[i], y[i], x[i2], y[i2]);
        for (int j = i + 1; j < segments; ++j) {
            const int j2 = end(j);
            double cx, cy;
            // Parallel segments have no single crossing, so overlapping ones add nothing.
            if (!Plane_Slope_Crossing(si, x[i], Plane_Slope_Form(x[j], y[j], x[j2], y[j2]), x[j],
                                      &cx, &cy))
                continue;
            if (!Plane_In_Range(cx, x[i], x[i2], 5) || !Plane_In_Range(cy, y[i], y[i2], 5) ||
                !Plane_In_Range(cx, x[j], x[j2], 5) || !Plane_In_Range(cy, y[j], y[j2], 5))
                continue;
            // Neighbouring segments meet at an end of segment i, which must not count. The closed
            // path (0,0), (4,4), (4,0), (0,4) therefore gives 1, for the crossing at (2,2).
            if (Plane_Points_Coincide(cx, cy, x[i], y[i], 5) ||
                Plane_Points_Coincide(cx, cy, x[i2], y[i2], 5))
                continue;
            ++count;
        }
    }
    return count;
}
