/*
 * Interpolates linearly by finding the two neighbouring keys around the argument and running a
 * straight line through their values. The 2D lookup builds on the column lookup: it picks two
 * columns, interpolates each over the rows, then interpolates between the two results. The
 * polyline lookup sorts point indices first, so its points may come in any order. Nothing is kept
 * between calls.
 */
#include "foundation/interpolation.h"

#include <cmath>
#include <vector>

#include "foundation/numeric.h"

namespace {

constexpr double kTol = 0.00001;
constexpr double kInfinite = 1e100;

double Vertical_Step(double x) {
    return x >= 0.0 ? kInfinite : -kInfinite;
}

bool Nearly_Equal(double a, double b) {
    return -kTol < a - b && a - b < kTol;
}

}  // namespace

double Table_Column_Interpolate(const double table[], int n, int stride, double x, int kc, int vc,
                                int extrapolate) {
    auto key = [&](int i) { return table[i * stride + kc]; };
    auto value = [&](int i) { return table[i * stride + vc]; };
    if (n < 2) return n == 1 ? value(0) : 0.0;  // no bracket: keep within the table
    const bool ascending = key(n - 1) > key(0);

    // Stops at the first row whose key reaches x, else at the last row, so an x outside the range
    // lands on an end bracket, ready for extrapolation. With keys 0, 10, 20, values 0, 5, 9 and x
    // = 15, hi becomes 2 and the result is 5 + 4 / 10 * 5 = 7.
    int hi = 1;
    while (hi < n - 1 && !(ascending ? x <= key(hi) : key(hi) <= x)) ++hi;
    int lo = hi - 1;
    if (!extrapolate) {
        const bool before = ascending ? x < key(0) - kTol : x > key(0) + kTol;
        const bool after = ascending ? x > key(n - 1) + kTol : x < key(n - 1) - kTol;
        // Putting both ends on one row makes v_lo equal v_hi, so the test below returns the end
        // value before the key difference of zero is divided by.
        if (before) lo = hi = 0;
        if (after) lo = hi = n - 1;
    }

    const double v_lo = value(lo), v_hi = value(hi);
    if (Nearly_Equal(v_lo, v_hi)) return v_lo;
    if (key(lo) == key(hi)) return Vertical_Step(x);
    return v_lo + (v_hi - v_lo) / (key(hi) - key(lo)) * (x - key(lo));
}

double Table_Interpolate_2D(const double table[], int rows, int cols, double xr, double xc,
                            int extrapolate) {
    const double* keys = table + 1;  // C_0 .. C_(cols-1)
    // Each row is cols + 1 doubles wide with its key first, so the value for column key j sits at
    // offset j + 1.
    const double* value_rows = table + cols + 1;
    if (cols < 2)  // a single column: interpolate over the rows only
        return cols == 1 ? Table_Column_Interpolate(value_rows, rows, 2, xr, 0, 1, extrapolate)
                         : 0.0;
    const bool descending = keys[0] > keys[1];

    int lo = 0, hi = 1;
    if (cols > 2 && (descending ? keys[1] > xc : xc > keys[1])) {
        hi = 2;
        while (hi < cols - 1 && !(descending ? keys[hi] <= xc : xc <= keys[hi])) ++hi;
        lo = hi - 1;
    }
    if (!extrapolate) {
        const bool before = descending ? xc > keys[0] + kTol : xc < keys[0] - kTol;
        const bool after = descending ? xc < keys[cols - 1] - kTol : xc > keys[cols - 1] + kTol;
        if (before) lo = hi = 0;
        if (after) lo = hi = cols - 1;
    }

    const double a =
        Table_Column_Interpolate(value_rows, rows, cols + 1, xr, 0, lo + 1, extrapolate);
    const double b =
        Table_Column_Interpolate(value_rows, rows, cols + 1, xr, 0, hi + 1, extrapolate);
    if (Nearly_Equal(a, b)) return a;
    if (keys[lo] == keys[hi]) return a == b ? b : Vertical_Step(xc);
    return a + (b - a) / (keys[hi] - keys[lo]) * (xc - keys[lo]);
}

double Interpolate_Table(int n, const double xs[], const double ys[], double x) {
    if (n < 1) return 0.0;
    if (n == 1) return ys[0];
    std::vector<int> order(n);
    Sort_Index_Doubles_Asc(xs, order.data(), n);
    // Points with equal x keep their input order, pair by pair.
    for (int i = 0; i + 1 < n; ++i)
        if (Round_To_Decimals(std::fabs(xs[order[i]] - xs[order[i + 1]]), 4) == 0.0 &&
            order[i] > order[i + 1])
            std::swap(order[i], order[i + 1]);

    int a = order[0], b = order[1];
    if (x > xs[order[0]]) {
        a = order[n - 2], b = order[n - 1];
        // The first matching pair wins: with points (0, 0), (1, 5), (1, 8), (2, 9), x = 1 gives 5,
        // the value before the step.
        for (int i = 0; i + 1 < n; ++i) {
            if (xs[order[i]] <= x && x <= xs[order[i + 1]]) {
                a = order[i], b = order[i + 1];
                break;
            }
        }
    }
    if (xs[a] != xs[b]) return ys[a] + (ys[b] - ys[a]) / (xs[b] - xs[a]) * (x - xs[a]);
    return ys[a] == ys[b] ? ys[a] : Vertical_Step(x);
}
