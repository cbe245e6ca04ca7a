/*
 * Holds the slope-form line arithmetic, the rounded comparisons and the hand-over of point lists
 * on which the plane intersections rest. A line is first brought into slope form and then crossed
 * with another; a vertical line carries a flag, because its m and c are too large to compute with.
 */
#include "foundation/geometry_common.h"

#include <cmath>
#include <cstring>

#include "foundation/memory.h"
#include "foundation/numeric.h"

namespace {
constexpr double kTol = 0.00001;
constexpr double kInfiniteSlope = 1e100;
}  // namespace

Slope_Line Plane_Slope_Form(double xa, double ya, double xb, double yb) {
    if (-kTol < xa - xb && xa - xb < kTol) return {kInfiniteSlope, ya - xa * kInfiniteSlope, true};
    const double m = (yb - ya) / (xb - xa);
    return {m, ya - xa * m, false};
}

bool Plane_Slope_Crossing(const Slope_Line& a, double x1, const Slope_Line& b, double x3, double* X,
                          double* Y) {
    if ((a.vertical && b.vertical) || (-kTol < a.m - b.m && a.m - b.m < kTol)) return false;
    // A vertical line takes X from its own first point and Y from the other line, so the slope
    // 1e100 never enters the result.
    if (a.vertical) {
        *X = x1;
        *Y = b.m * x1 + b.c;
    } else if (b.vertical) {
        *X = x3;
        *Y = a.m * x3 + a.c;
    } else {
        *X = (b.c - a.c) / (a.m - b.m);
        *Y = a.m * *X + a.c;
    }
    return true;
}

bool Plane_In_Range(double v, double e1, double e2, int decimals) {
    return (Round_To_Decimals(e1 - v, decimals) <= 0.0 &&
            Round_To_Decimals(v - e2, decimals) <= 0.0) ||
           (Round_To_Decimals(e2 - v, decimals) <= 0.0 &&
            Round_To_Decimals(v - e1, decimals) <= 0.0);
}

bool Plane_Points_Coincide(double xa, double ya, double xb, double yb, int decimals) {
    return Round_To_Decimals(std::fabs(xa - xb), decimals) == 0.0 &&
           Round_To_Decimals(std::fabs(ya - yb), decimals) == 0.0;
}

int Plane_Return_Points(const std::vector<double>& xs, const std::vector<double>& ys, double** px,
                        double** py) {
    // *px and *py are read before they are set, so the caller must initialise them. Only xs is
    // counted; ys must have the same length.
    const int n = int(xs.size());
    if (n == 0) {
        Mem_Free_Null(px);
        Mem_Free_Null(py);
        return 0;
    }
    const std::size_t bytes = n * sizeof(double);
    *px = static_cast<double*>(Mem_Realloc_Or_Exit(*px, bytes, 0));
    *py = static_cast<double*>(Mem_Realloc_Or_Exit(*py, bytes, 0));
    std::memcpy(*px, xs.data(), bytes);
    std::memcpy(*py, ys.data(), bytes);
    return n;
}
