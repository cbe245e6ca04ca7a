/*
 * Converts points between global and local frames, measures angles between directions, and moves
 * or projects points relative to a line. The functions that construct points on or beside a line
 * take its direction from Plane_Line_Direction, express the points as (u, w) in a Line_Frame,
 * change one of the two coordinates and convert back. Point arrays are overwritten in place, so
 * both old coordinates of a point have to be read before either is stored. The only state kept
 * between calls is the last turn's cosine and sine, one pair per thread.
 */
#include "foundation/plane.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/constants.h"
#include "foundation/numeric.h"

namespace {

using ext = long double;

bool Nearly_Zero(ext d) {
    return d > -kPlaneTolerance && d < kPlaneTolerance;
}

// The arctangent covers only directions to the right, so a half turn is added for those to the
// left: (-1, -1) gives 45 + 180 = 225 degrees. Callers must rule out a dx near zero first, because
// it is the divisor.
ext Atan_Direction(ext dx, ext dy, bool backwards) {
    ext t = std::atan(dy / dx);
    return backwards ? t + ext(kPi) : t;
}

// cos and sin of an angle in extended precision.  A drawing turns point
// after point by one angle: the last angle's pair is kept (keyed on its
// bits, so -0 and +0 stay apart) and handed out again, the same values.
struct Turn {
    ext c, s;
};

Turn Turn_Of(double a) {
    // Needed besides last_bits, whose initial 0 is also the bit pattern of +0.0: a first call with
    // angle 0 would otherwise return the empty pair.
    thread_local bool known = false;
    thread_local std::uint64_t last_bits = 0;
    thread_local Turn last{};
    const auto bits = std::bit_cast<std::uint64_t>(a);
    if (!known || bits != last_bits) {
        last = {std::cos(ext(a)), std::sin(ext(a))};
        last_bits = bits;
        known = true;
    }
    return last;
}

int Round_Half_Away(double v) {
    // The conversion to int cuts towards zero, so the half is added in the direction of the sign:
    // -2.5 becomes -3. The result must fit an int.
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}

// Line coordinates (u, w) of a point and back.
struct Line_Frame {
    // The frame is turned but not shifted, so w is the line's own offset from the global origin
    // and equal for all points on it.
    Line_Direction d;
    ext U(ext x, ext y) const { return d.c * x + d.s * y; }
    ext W(ext x, ext y) const { return d.c * y - d.s * x; }
    double X(ext u, ext w) const { return double(d.c * u - d.s * w); }
    double Y(ext u, ext w) const { return double(d.s * u + d.c * w); }
};

}  // namespace

Line_Direction Plane_Line_Direction(double x1, double y1, double x2, double y2) {
    ext dx = ext(x2) - x1;
    if (Nearly_Zero(dx)) {
        if (y2 > y1) return {6.123233995736766e-17, 1.0};
        return {-1.8369701987210297e-16, -1.0};
    }
    ext t = Atan_Direction(dx, ext(y2) - y1, x2 < x1);
    return {double(std::cos(t)), double(std::sin(t))};
}

void Plane_Points_To_Local(double* x, double* y, int n, double x0, double y0, double a, double s) {
    const auto [ca, sa] = Turn_Of(a);
    for (int i = 0; i < n; ++i) {
        // With the origin at (0, 0), a quarter turn and s = 2, the point (0, 3) becomes (6, 0).
        const ext dx = ext(x[i]) - x0, dy = ext(y[i]) - y0;
        x[i] = double((ca * dx + sa * dy) * s);
        y[i] = double((ca * dy - sa * dx) * s);
    }
}

void Plane_Points_To_Global(double* x, double* y, int n, double x0, double y0, double a, double s) {
    const auto [ca, sa] = Turn_Of(a);
    // Undoes Plane_Points_To_Local in reverse order: unscale, turn back, then shift. The scale
    // must not be 0.
    const ext inv = 1.0L / s;
    for (int i = 0; i < n; ++i) {
        const ext u = x[i] * inv, w = y[i] * inv;
        x[i] = double(ca * u - sa * w + x0);
        y[i] = double(sa * u + ca * w + y0);
    }
}

void Plane_Points_To_Local_Int(double* x, double* y, int n, double x0, double y0, double a,
                               double s, int* ix, int* iy) {
    // x and y are left holding the unrounded local values.
    Plane_Points_To_Local(x, y, n, x0, y0, a, s);
    for (int i = 0; i < n; ++i) {
        ix[i] = Round_Half_Away(x[i]);
        iy[i] = Round_Half_Away(y[i]);
    }
}

double Plane_Line_Angle(double x1, double y1, double x2, double y2) {
    const ext dx = ext(x2) - x1;
    if (Nearly_Zero(dx)) return y2 > y1 ? kHalfPi : kThreeHalfPi;
    // Directions down to the right come out negative, (1, -1) as -45 degrees, where
    // Plane_Line_Angle_Full gives 315.
    return double(Atan_Direction(dx, ext(y2) - y1, x1 > x2));
}

double Plane_Line_Angle_Full(double x1, double y1, double x2, double y2) {
    const ext dx = ext(x2) - x1, dy = ext(y2) - y1;
    if (Nearly_Zero(dx)) return dy > 0 ? kHalfPi : kThreeHalfPi;
    // Without this, a dy just below zero on a line to the right would give nearly a full turn
    // instead of 0.
    if (Nearly_Zero(dy)) return dx > 0 ? 0.0 : kPi;
    ext t = std::atan2(dy, dx);
    return double(t < 0 ? t + ext(kTwoPi) : t);
}

double Plane_Vector_Angle(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4) {
    const ext ax = ext(x2) - x1, ay = ext(y2) - y1, bx = ext(x4) - x3, by = ext(y4) - y3;
    const ext norms = (ax * ax + ay * ay) * (bx * bx + by * by);
    if (norms <= 0) return 0.0;  // a direction without length
    ext c = (ax * bx + ay * by) / std::sqrt(norms);
    // Rounding can push the cosine of parallel directions slightly past 1, and the root below
    // would then be taken of a negative number.
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    return double(std::atan2(std::sqrt(1 - c * c), c));
}

double Plane_Bisector_Degrees(double a, double b) {
    while (Round_To_Decimals(a, 3) < 0) a += 360;
    while (Round_To_Decimals(b, 3) < 0) b += 360;
    if (b > a) Swap_Doubles(&a, &b);
    const double high = a, low = b;
    double m = double(ext(high) - (ext(high) - low) / 2);
    // A gap above 180 means the midpoint lies in the larger angle, so the opposite direction is
    // taken: 350 and 10 give 180, then 0. For 200 and 10 it is 105, then -75, which the loop below
    // turns into 285.
    if (Round_To_Decimals(high - low - 180, 3) > 0) m -= 180;
    while (Round_To_Decimals(m, 3) < 0) m += 360;
    return m;
}

double Plane_Bisector_Converted(double a, double b) {
    return Plane_Bisector_Degrees(a / kRadians_Per_Degree, b / kRadians_Per_Degree) *
           kRadians_Per_Degree;
}

// Values that round to 0 at 4 decimals, such as -0.00001, come back unchanged and still slightly
// negative.
double Plane_Angle_Nonnegative(double a) {
    while (Round_To_Decimals(a, 4) < 0) a = a + kTwoPi;
    return a;
}

double Plane_Points_Width(int n, const double* x, const double* y, double a) {
    if (n <= 0) return 2e100;
    const ext ca = std::cos(ext(a)), sa = std::sin(ext(a));
    ext lo = 1e100L, hi = -1e100L;
    for (int i = 0; i < n; ++i) {
        ext v = x[i] * ca + y[i] * sa;
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    return double(std::fabs(hi - lo));
}

double Plane_Mirror_Coordinate(double v, double m) {
    return 2 * m - v;
}

void Plane_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                            double* X, double* Y) {
    const Line_Frame f{Plane_Line_Direction(x1, y1, x2, y2)};
    const ext w = f.W(x1, y1);
    const ext u = from_end ? f.U(x2, y2) : f.U(x1, y1);
    *X = f.X(u + d, w);
    *Y = f.Y(u + d, w);
}

int Plane_Point_Beyond_Segment(double x1, double y1, double x2, double y2, double d, double* X,
                               double* Y) {
    // A negative d leads from P2 back towards P1; the point is stored whether or not it passes the
    // other end.
    Plane_Point_Along_Line(x1, y1, x2, y2, d, d > 0 ? 0 : 1, X, Y);
    const ext dx = ext(x1) - x2, dy = ext(y1) - y2;
    return std::fabs(d) > std::sqrt(dx * dx + dy * dy) ? 1 : 0;
}

void Plane_Segment_Shift(double* x1, double* y1, double* x2, double* y2, double d) {
    // Taken once before the loop, since the first pass already overwrites P1.
    const Line_Frame f{Plane_Line_Direction(*x1, *y1, *x2, *y2)};
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        const ext u = f.U(*x, *y), w = f.W(*x, *y) + d;
        *x = f.X(u, w);
        *y = f.Y(u, w);
    }
}

void Plane_Project_Points_On_Line(int n, double* x, double* y, double x1, double y1, double x2,
                                  double y2) {
    const Line_Frame f{Plane_Line_Direction(x1, y1, x2, y2)};
    const ext w0 = f.W(x1, y1);
    for (int i = 0; i < n; ++i) {
        const ext u = f.U(x[i], y[i]);
        x[i] = f.X(u, w0);
        y[i] = f.Y(u, w0);
    }
}

double Plane_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2) {
    const Line_Direction d = Plane_Line_Direction(x1, y1, x2, y2);
    // This is |w| measured from P2, so the line counts as endless in both directions. Coinciding
    // points act as a vertical line, leaving |px - x2|.
    return double(std::fabs(d.c * (ext(py) - y2) - d.s * (ext(px) - x2)));
}

int Plane_Point_On_Line_Y(double x1, double y1, double x2, double y2, double x, double y, int n) {
    double line_y;
    if (x2 == x1)
        line_y = y1 == y2 ? y2 : (x >= 0 ? 1e100 : -1e100);
    else
        line_y = double(ext(y1) + (ext(y2) - y1) / (ext(x2) - x1) * (ext(x) - x1));
    // With n = 2 a difference of 0.004 still counts as equal, while 0.006 rounds to 0.01 and does
    // not.
    return Round_To_Decimals(std::fabs(line_y - y), n) == 0 ? 1 : 0;
}
