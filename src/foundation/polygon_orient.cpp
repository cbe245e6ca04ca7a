/*
 * Orientation is decided by the sign of the shoelace area and changed by reversing both arrays
 * together. The two vertex filters share one compacting helper and differ only in the test they
 * hand it.
 */
#include "foundation/polygon_orient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/geometry_common.h"

namespace {

long double Signed_Area(int n, const double x[], const double y[]) {
    long double a = 0.0L;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        // The triangle (0,0), (4,0), (0,3) sums to 0 + 6 + 0 = 6, positive for counter-clockwise
        // order.
        a += 0.5L * ((long double)x[i] * y[j] - (long double)y[i] * x[j]);
    }
    return a;
}

// Brings the polygon into the orientation asked for; bit 0 of the flag asks
// for counter-clockwise order.
void Plane_Polygon_Orient(int n, double x[], double y[], int flag) {
    if (n <= 0) return;
    const long double a = Signed_Area(n, x, y);
    if ((a < 0.0L && (flag & 1)) || (a > 0.0L && !(flag & 1))) {
        // Reversing also moves the starting vertex to the end, so indices held from before no
        // longer fit.
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
}

// Keeps the vertices for which keep(i) holds at the front of the arrays;
// with none kept the arrays stay as they were.
template <class Keep>
int Keep_Vertices(int n, double x[], double y[], Keep keep) {
    std::vector<char> kept(std::max(n, 0));
    // All decisions fall before any vertex moves, because keep(i) reads neighbours from the arrays
    // that the next loop overwrites.
    for (int i = 0; i < n; ++i) kept[i] = keep(i);
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (kept[i]) x[k] = x[i], y[k] = y[i], ++k;
    return k;
}

}  // namespace

void Plane_Polygon_Counterclockwise(int n, double x[], double y[]) {
    Plane_Polygon_Orient(n, x, y, 1);
}

void Plane_Polygon_Clockwise(int n, double x[], double y[]) {
    Plane_Polygon_Orient(n, x, y, 0);
}

void Plane_Polygon_Flip_Y(int n, const double x[], const double y[], double h, double xo[],
                          double yo[]) {
    for (int i = 0; i < n; ++i) {
        xo[i] = x[i];
        yo[i] = h - y[i];
    }
    // Mirroring turns the direction round, so a counter-clockwise input comes out in reversed
    // point order.
    Plane_Polygon_Orient(n, xo, yo, 1);
}

void Plane_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]) {
    x[0] = x[3] = cx - w / 2;
    x[1] = x[2] = cx + w / 2;
    y[0] = y[1] = cy - h / 2;
    y[2] = y[3] = cy + h / 2;
}

int Plane_Points_Bounds(int n, const double x[], const double y[], double* xmin, double* ymin,
                        double* xmax, double* ymax) {
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    for (int i = 0; i < n; ++i) {
        if (x[i] < *xmin) *xmin = x[i];
        if (x[i] > *xmax) *xmax = x[i];
        if (y[i] < *ymin) *ymin = y[i];
        if (y[i] > *ymax) *ymax = y[i];
    }
    return 0;
}

int Plane_Polygon_Drop_Reflex(int n, double x[], double y[]) {
    return Keep_Vertices(n, x, y, [&](int i) {
        const int p = i == 0 ? n - 1 : i - 1, q = i == n - 1 ? 0 : i + 1;
        // The cross product of the incoming and outgoing edges is positive for a left turn, so the
        // polygon must run counter-clockwise for reflex corners to be the ones dropped.
        return (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]) >= 0.0;
    });
}

int Plane_Polygon_Drop_Duplicates(int n, double x[], double y[]) {
    return Keep_Vertices(n, x, y, [&](int i) {
        const int q = i == n - 1 ? 0 : i + 1;
        // Of a run of equal points the last survives, and a closing point that repeats the first
        // is dropped. If all coincide, the result is 0.
        return !Plane_Points_Coincide(x[i], y[i], x[q], y[q], 5);
    });
}
