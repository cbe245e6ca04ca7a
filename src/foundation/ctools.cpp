/*
 * Plane geometry, interpolation and small numeric helpers. The interpolations go through
 * Line_Value and In_Range, and the intersections of lines and segments through Determinant and
 * Intersection, so a change to one of these reaches several callers. Nearly all comparisons use a
 * tolerance instead of exact equality. Results go out through pointers while the return value is a
 * status, whose meaning differs: 1 is success for the interpolations, whereas 0 is success for the
 * roots and intersections.
 */
#include "foundation/ctools.h"

#include <cmath>

namespace {

constexpr double kEps = kCtoolsTolerance;

bool In_Range(double x, double x1, double x2, double value) {
    // The product is positive between the bounds in whichever order they come. The allowance
    // scales with the interpolated value, not with x: for bounds 0 and 10, x = 10.001 passes with
    // value 200 and fails with value 0.
    return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(value);
}

// The four cases of the linear interpolation; false when the line is
// vertical and x lies off it (value 0).
bool Line_Value(double x1, double y1, double x2, double y2, double x, double& y) {
    if (std::fabs(x2 - x1) >= kEps) {
        y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    } else if (std::fabs(x - x1) < kEps) {
        // x lies on a vertical line, where each y between the ends would fit; the mean is taken.
        y = (y1 + y2) * 0.5;
    } else if (std::fabs(y2 - y1) < kEps) {
        y = y1 + (x - x1);  // coinciding points: the offset is added
    } else {
        y = 0;
        return false;
    }
    return true;
}

// The line through (x1, y1) and (x2, y2) and the one through (x3, y3) and
// (x4, y4).
struct Line_Pair {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

double Determinant(const Line_Pair& l) {
    // Cross product of the two directions. It vanishes for parallel lines and also when either
    // pair of points coincides.
    return (l.x3 - l.x4) * (l.y2 - l.y1) + (l.y4 - l.y3) * (l.x2 - l.x1);
}

// Their intersection, det their determinant (not 0).
void Intersection(const Line_Pair& l, double det, double& x, double& y) {
    const auto [x1, y1, x2, y2, x3, y3, x4, y4] = l;
    x = ((y4 * x3 - y3 * x4) * (x2 - x1) + (x2 * y1 - x1 * y2) * (x4 - x3)) / det;
    y = ((y3 * x4 - y4 * x3) * (y1 - y2) + (x1 * y2 - x2 * y1) * (y3 - y4)) / det;
}

}  // namespace

double Square(double x) {
    return x * x;
}

double Cube(double x) {
    return x * (x * x);
}

int Sign_Eps(double x) {
    return x < -kEps ? -1 : x > kEps ? 1 : 0;
}

double Round_To_Step(double a, double step) {
    if (step == 0) step = 1;
    const double sign = a < 0 ? -1 : 1;
    // Adding 5/9 rounds up from a remainder of 4/9 of the step: with step 1, 2.45 becomes 3 and
    // 2.44 becomes 2. Working on the magnitude makes negative values mirror positive ones.
    return sign * std::trunc(std::fabs(a) / step + 0.5555555555555556) * step;
}

double Point_Distance(double x1, double y1, double x2, double y2) {
    const double sum = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return sum > 0 ? std::sqrt(sum) : 0;
}

void Exchange_Doubles(double* a, double* b) {
    const double t = *a;
    *a = *b;
    *b = t;
}

// Solves x² + p x + q = 0 with the larger root first: p = -5, q = 6 gives 3 and 2. Without real
// roots both cells become 0 and the result is 1.
int Quadratic_Roots(double p, double q, double* r1, double* r2) {
    const double d = p * p / 4 - q;
    if (d < 0) {
        *r1 = *r2 = 0;
        return 1;
    }
    *r1 = -p / 2 + std::sqrt(d);
    *r2 = -p / 2 - std::sqrt(d);
    return 0;
}

int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y) {
    double v;
    if (!Line_Value(x1, y1, x2, y2, x, v)) {
        *y = 0;
        return 0;
    }
    *y = v;
    // Outside the range the extrapolated value is still stored: the line (0, 0) to (10, 20) at x =
    // 15 gives y = 30 with result 0.
    return In_Range(x, x1, x2, v) ? 1 : 0;
}

int Interpolate_Linear_2(double x1, double y1, double x2, double y2, double x, double* y) {
    return Interpolate_Linear(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Lines(double s1, double ua1, double ub1, double va1, double vb1, double s2,
                              double ua2, double ub2, double va2, double vb2, double s, double* v,
                              double* u, int mode) {
    // Known value k along each line, sought value on line i at k.
    const bool find_v = mode == 1;
    // Mode 1 reads *u and writes *v, any other mode the reverse. The value is first found on each
    // line at k, then interpolated between s1 and s2: 10 at s1 = 0 and 20 at s2 = 2 give 12.5 at s
    // = 0.5.
    const double k = find_v ? *u : *v;
    double r1, r2;
    bool ok1 =
        find_v ? Line_Value(ua1, va1, ub1, vb1, k, r1) : Line_Value(va1, ua1, vb1, ub1, k, r1);
    // When k misses either line the function leaves both cells untouched, unlike the later exits,
    // which store a value.
    if (!ok1 || !(find_v ? In_Range(k, ua1, ub1, r1) : In_Range(k, va1, vb1, r1))) return 0;
    bool ok2 =
        find_v ? Line_Value(ua2, va2, ub2, vb2, k, r2) : Line_Value(va2, ua2, vb2, ub2, k, r2);
    if (!ok2 || !(find_v ? In_Range(k, ua2, ub2, r2) : In_Range(k, va2, vb2, r2))) return 0;
    double r;
    double* out = find_v ? v : u;
    if (!Line_Value(s1, r1, s2, r2, s, r)) {  // s1 = s2, s off them, different values
        *out = 0;
        return 0;
    }
    *out = r;
    return In_Range(s, s1, s2, r) ? 1 : 0;
}

double Simpson_Integral(double a, double b, int n, const double* values) {
    if (b == a || n <= 0) return 0;
    if (n == 1) return values[0];
    if (n == 2) return (values[0] + values[1]) * 0.5;
    // Simpson's rule needs an even number of intervals. Five values give m = 4 and the weights 1,
    // 4, 2, 4, 1.
    const int m = (n - 1) / 2 * 2;
    const double h = (b - a) / m;
    double sum = values[0] + values[m];
    for (int i = 1; i < m; ++i) sum += (i % 2 ? 4 : 2) * values[i];
    return h / 3 * sum;
}

double Choose_Drawing_Scale(double a, double b, double c, double d, int exact) {
    const double f = c > 0.999 ? 100 * a / c : 0;
    const double g = d > 0.999 ? 100 * b / d : 0;
    // The larger of the two percentages governs, so the drawing fits both ways. Adding 0.999
    // rounds up but forgives an excess below 0.001.
    int n = int((f > g ? f : g) + 0.999);
    // A drawing without extent, or a box without size, has no percentage:
    // it is drawn at 100 as the snapped scale does, never divided by zero.
    if (n < 1) n = 1;
    // Snapping only goes upwards, so the fit is kept: 13 becomes 15, and above 30 the next
    // multiple of 5 is taken, 31 becoming 35.
    if (!exact) {
        static const int kSteps[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
        if (n <= 30) {
            for (int step : kSteps)
                if (step >= n) {
                    n = step;
                    break;
                }
        } else {
            n = (n + 4) / 5 * 5;
        }
    }
    return 100.0 / n;
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y) {
    const Line_Pair lines{x1, y1, x2, y2, x3, y3, x4, y4};
    const double det = Determinant(lines);
    if (std::fabs(det) < kEps) {
        *x = *y = 0;
        return 1;
    }
    Intersection(lines, det, *x, *y);
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double* x, double* y) {
    *x = *y = 0;
    const Line_Pair lines{x1, y1, x2, y2, x3, y3, x4, y4};
    const double det = Determinant(lines);
    // Parallel segments give 1 with the point left at 0; -1 means that the lines meet outside a
    // segment, also with the point at 0.
    if (std::fabs(det) < kEps) return 1;
    double px, py;
    Intersection(lines, det, px, py);
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const bool vertical1 = std::fabs(dx1) < kEps, vertical2 = std::fabs(dx2) < kEps;
    auto store = [&] {
        *x = px;
        *y = py;
    };
    // Possible despite the determinant test, since long segments lift the determinant above the
    // tolerance. Both dx are too small to divide by.
    if (vertical1 && vertical2) {
        store();
        return 1;
    }
    double s, t;
    if (!vertical1 && !vertical2) {
        // s is the position along segment 2 and t along segment 1, each 0 at the start and 1 at
        // the end. The diagonals (0, 0)-(4, 4) and (0, 4)-(4, 0) have det = -32 and s = t = 0.5.
        s = (dy1 * (x3 - x1) - (y3 - y1) * dx1) / det;
        t = (dx2 * s + (x3 - x1)) / dx1;
    } else if (vertical1) {
        s = (x1 - x3) / dx2;
        t = (dy2 * s + (y3 - y1)) / dy1;
    } else {
        t = (x3 - x1) / dx1;
        s = ((y1 - y3) + dy1 * t) / dy2;
    }
    auto outside = [](double p) { return p < -kEps || p > 1.000001; };
    // Must come before the common test: t was divided by a dy1 near zero and means nothing here,
    // so only s is examined.
    if (vertical1 && std::fabs(dy1) < kEps) {  // segment 1 is a point
        if (outside(s)) return -1;
        store();
        return std::fabs((y1 - y3) / dy2 - s) > kEps ? 1 : 0;
    }
    if (vertical2 && std::fabs(dy2) < kEps) {  // segment 2 is a point
        if (outside(t)) return -1;
        store();
        return std::fabs((y3 - y1) / dy1 - t) > kEps ? 1 : 0;
    }
    if (outside(t) || outside(s)) return -1;
    store();
    return 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
    auto overlap = [](double a1, double a2, double b1, double b2) {
        const double lo1 = std::fmin(a1, a2), hi1 = std::fmax(a1, a2);
        const double lo2 = std::fmin(b1, b2), hi2 = std::fmax(b1, b2);
        return hi1 >= lo2 + kEps && lo1 <= hi2 - kEps;
    };
    if (!overlap(x1, x2, x3, x4) || !overlap(y1, y2, y3, y4)) return 0;
    const double e = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(e) < kEps) return 0;
    // b and m are the positions along segments 1 and 2 multiplied by e. Comparing them with e
    // saves the division, but the inequalities turn round when e is negative.
    const double b = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    const double m = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    if (e > 0) return kEps <= b && b <= e && kEps <= m && m <= e;
    return e <= b && b <= -kEps && e <= m && m <= -kEps;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol) {
    if (std::fabs(x2 - x1) < tol)
        return std::fabs(x3 - x1) < tol && std::fabs(y2 - y1) >= tol && tol > 0;
    if (std::fabs(y2 - y1) < tol) return std::fabs(y3 - y1) < tol && tol > 0;
    // Compares fractions of the length, not distances, hence the tighter tolerance. The line is
    // unbounded: a point beyond the ends also counts.
    return std::fabs((x3 - x1) / (x2 - x1) - (y3 - y1) / (y2 - y1)) < tol / 100;
}

int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double tol) {
    const double from_start = Point_Distance(x1, y1, x3, y3);
    // Distance alone cannot tell a point behind the start from one ahead of it; the sign of the
    // fractions in the last line does.
    if (!(from_start > tol && from_start < Point_Distance(x1, y1, x2, y2) - tol)) return 0;
    double r1, r2;
    if (std::fabs(x2 - x1) < tol) {
        if (std::fabs(x3 - x1) >= tol || std::fabs(y2 - y1) < tol) return 0;
        r1 = r2 = (y3 - y1) / (y2 - y1);
    } else if (std::fabs(y2 - y1) < tol) {
        if (std::fabs(y3 - y1) >= tol) return 0;
        r1 = r2 = (x3 - x1) / (x2 - x1);
    } else {
        r1 = (x3 - x1) / (x2 - x1);
        r2 = (y3 - y1) / (y2 - y1);
        if (std::fabs(r1 - r2) >= tol / 100) return 0;
    }
    return std::fmin(r1, r2) > -kEps && std::fmax(r1, r2) < 1.000001;
}

double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py) {
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    if (l2 != 0) {
        const double u = (dy * (py - y1) + dx * (px - x1)) / l2, l = std::sqrt(l2);
        const double along = std::fabs(u) * l;
        // along has lost its sign, so u must be tested too. With the foot beyond or within 0.001
        // of an end, the distance to the nearer end counts: for (0, 0)-(10, 0), the point (4, 3)
        // gives 3 and (13, 4) gives 5.
        if (along > 0.001 && along < l - 0.001 && u >= -kEps && u <= 1.000001)
            return std::fabs(dy * (px - x1) - dx * (py - y1)) / l;
    }
    return std::fmin(Point_Distance(x1, y1, px, py), Point_Distance(x2, y2, px, py));
}

int Intersect_Circles(double xa, double ya, double ra, double xb, double yb, double rb, int side,
                      double* x, double* y) {
    const double d2 = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya);
    if (d2 < 1e-12) return 1;
    const double d = std::sqrt(d2);
    // a runs from the first centre to the common chord and o is half the chord squared. Centres
    // (0, 0) and (6, 0) with radii 5 give a = 3 and o = 16, so the points are (3, 4) for a set
    // side and (3, -4) otherwise.
    const double a = (d2 + ra * ra - rb * rb) / (2 * d);
    const double o = ra * ra - a * a;
    // The circles lie apart or one inside the other; the cells are not written.
    if (o < 0) return 1;
    const double ex = (xb - xa) / d, ey = (yb - ya) / d;
    double px = xa + a * ex, py = ya + a * ey;
    if (o > 1e-12) {
        const double w = std::sqrt(o);
        px += side ? -ey * w : ey * w;
        py += side ? ex * w : -ex * w;
    }
    if (x) *x = px;
    if (y) *y = py;
    return 0;
}
