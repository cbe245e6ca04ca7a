/*
 * Computes area, centroid, perimeter, moments and an equivalent rectangle of a polygon from sums
 * over its edges. Apart from the perimeter, the values come from one edge sum that differs only in
 * its weight and divisor. Moments refer to the origin of the coordinates passed in, so the
 * rectangle function first shifts the corners to the centroid and then calls the others on the
 * shifted arrays.
 */
#include "foundation/polygon_section.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sum over the edges i -> i+1 (the last back to the first) of the cross term
// c_i = x_i y_(i+1) - x_(i+1) y_i times a weight of the two end points.
template <class Weight>
double Edge_Sum(int n, const double xs[], const double ys[], Weight weight) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        // Twice the signed area of the triangle formed by the origin and the edge. For the corners
        // (0, 0), (3, 0), (0, 3) the terms are 0, 9 and 0, giving an area of 4.5.
        const double c = xs[i] * ys[j] - xs[j] * ys[i];
        sum += c * weight(xs[i], ys[i], xs[j], ys[j]);
    }
    return sum;
}

double Signed_Area(int n, const double xs[], const double ys[]) {
    return 0.5 * Edge_Sum(n, xs, ys, [](double, double, double, double) { return 1.0; });
}

}  // namespace

double Polygon_Area(int n, const double xs[], const double ys[]) {
    return n <= 0 ? 0.0 : std::fabs(Signed_Area(n, xs, ys));
}

int Polygon_Centroid(int n, const double xs[], const double ys[], double* x, double* y) {
    if (n < 1) {
        *x = *y = kNaN;
        return 0;
    }
    // The area keeps its sign so that it cancels the sign of the sums, and both orientations give
    // the same centroid. The triangle above yields x = 9 * 3 / 27 = 1. An area of exactly zero
    // leaves no finite result.
    const double a6 = 6.0 * Signed_Area(n, xs, ys);
    *x = Edge_Sum(n, xs, ys, [](double x0, double, double x1, double) { return x0 + x1; }) / a6;
    *y = Edge_Sum(n, xs, ys, [](double, double y0, double, double y1) { return y0 + y1; }) / a6;
    return 0;
}

Polygon_Point Polygon_Centroid_Point(int n, const double xs[], const double ys[]) {
    Polygon_Point p;
    Polygon_Centroid(n, xs, ys, &p.x, &p.y);
    return p;
}

double Polygon_Perimeter(int n, const double xs[], const double ys[]) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        sum += std::hypot(xs[j] - xs[i], ys[j] - ys[i]);
    }
    return sum;
}

double Polygon_Moment_Sx(int n, const double xs[], const double ys[]) {
    // Equals signed area times centroid y, but needs no division by the area, so it stays finite
    // for a flat polygon.
    return Edge_Sum(n, xs, ys, [](double, double y0, double, double y1) { return y0 + y1; }) / 6.0;
}

double Polygon_Moment_Sy(int n, const double xs[], const double ys[]) {
    return Edge_Sum(n, xs, ys, [](double x0, double, double x1, double) { return x0 + x1; }) / 6.0;
}

double Polygon_Inertia_Ix(int n, const double xs[], const double ys[]) {
    // Taken about the x axis through the origin, not through the centroid. The same triangle gives
    // 9 * 9 / 12 = 6.75.
    return Edge_Sum(
               n, xs, ys,
               [](double, double y0, double, double y1) { return y0 * y0 + y0 * y1 + y1 * y1; }) /
           12.0;
}

double Polygon_Inertia_Iy(int n, const double xs[], const double ys[]) {
    return Edge_Sum(
               n, xs, ys,
               [](double x0, double, double x1, double) { return x0 * x0 + x0 * x1 + x1 * x1; }) /
           12.0;
}

double Polygon_Inertia_Ixy(int n, const double xs[], const double ys[]) {
    return Edge_Sum(n, xs, ys,
                    [](double x0, double y0, double x1, double y1) {
                        return 2.0 * x0 * y0 + x0 * y1 + x1 * y0 + 2.0 * x1 * y1;
                    }) /
           24.0;
}

int Polygon_Equivalent_Rectangle(int n, double xs[], double ys[], double* a, double* b,
                                 double* angle) {
    if (n < 1) {
        *a = *b = *angle = kNaN;
        return 0;
    }
    double cx, cy;
    Polygon_Centroid(n, xs, ys, &cx, &cy);
    // Without this shift the moments below would include the offset of the polygon from the
    // origin.
    for (int i = 0; i < n; ++i) {
        xs[i] -= cx;
        ys[i] -= cy;
    }
    const double area = Polygon_Area(n, xs, ys);
    const double ix = Polygon_Inertia_Ix(n, xs, ys);
    const double iy = Polygon_Inertia_Iy(n, xs, ys);
    const double ixy = Polygon_Inertia_Ixy(n, xs, ys);

    // Equal ix and iy with a nonzero ixy divide to an infinity, which atan turns into a quarter
    // turn, so phi becomes pi/4 in size.
    const double phi = 0.5 * std::atan(2.0 * ixy / (ix - iy));
    *angle = phi;
    const double s = ix + iy, d = ix - iy;
    // A clockwise polygon makes i1 and i2 both negative; their ratio, the only use made of them,
    // is unaffected. For a rectangle 2 wide and 4 high they are 10.67 and 2.67, so b = sqrt(8 * 2)
    // = 4 and a = 2.
    const double i1 = (s + d * std::cos(2.0 * phi)) / 2.0 + ixy * std::sin(2.0 * phi);
    const double i2 = (s - d * std::cos(2.0 * phi)) / 2.0 - ixy * std::sin(2.0 * phi);
    *b = std::sqrt(area * std::sqrt(i1 / i2));
    *a = area / *b;
    return 0;
}
