/*
 * Finds where lines, rays, segments and polylines cross, and where parallel segments overlap. The
 * work is layered: the slope form gives the crossing of two lines, a range test limits it to
 * segments, and an edge walk repeats this along a polyline. Points come out in the order of that
 * walk, either in arrays resized for the caller or in fixed arrays of 10, where the walk ends once
 * they are full.
 */
#include "foundation/geometry_intersect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/geometry_common.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"

namespace {

constexpr double kTol = 0.00001;  // vertical and parallel tests
constexpr int kFixedPoints = 10;

using Points = std::vector<double>;

// Calls visit(i, j) for the edges (P_i, P_i+1), and for a closed polyline also
// (P_n-1, P_0); stops early when visit returns false.
template <class Visit>
void For_Each_Edge(int n, int closed, Visit visit) {
    // A false from visit also skips the closing edge. With closed set, n = 2 gives the same edge
    // twice, once in each direction, and n = 1 an edge from the point to itself.
    for (int i = 0; i + 1 < n; ++i)
        if (!visit(i, i + 1)) return;
    if (closed && n >= 1) visit(n - 1, 0);
}

// Crossing of line A with the segment B by Plane_Line_Segment_Intersect,
// with the range test on B at the given decimals.
int Line_Segment(double* X, double* Y, const double xa[2], const double ya[2], const double xb[2],
                 const double yb[2], int decimals) {
    // The result is 1 for a crossing on B, 2 when B runs along line A and 0 otherwise. After a
    // failed range test X and Y still hold the crossing of the two lines.
    const Slope_Line a = Plane_Slope_Form(xa[0], ya[0], xa[1], ya[1]);
    const Slope_Line b = Plane_Slope_Form(xb[0], yb[0], xb[1], yb[1]);
    if (!Plane_Slope_Crossing(a, xa[0], b, xb[0], X, Y)) {
        *X = *Y = 0.0;
        const Line_Direction d = Plane_Line_Direction(xa[0], ya[0], xa[1], ya[1]);
        const double off = std::fabs(d.c * (yb[0] - ya[1]) + d.s * (xa[1] - xb[0]));
        return Round_To_Decimals(off, 8) == 0.0 ? 2 : 0;
    }
    return Plane_In_Range(*X, xb[0], xb[1], decimals) && Plane_In_Range(*Y, yb[0], yb[1], decimals)
               ? 1
               : 0;
}

// Crossing points of line A with the polyline; a point is taken when it
// differs at `decimals` from the point taken before it.
template <class Take>
void Line_Points(int n, const double x[], const double y[], int closed, const double xa[2],
                 const double ya[2], int decimals, Take take) {
    bool any = false;
    double last_x = 0.0, last_y = 0.0;
    For_Each_Edge(n, closed, [&](int i, int j) {
        const double xb[2] = {x[i], x[j]}, yb[2] = {y[i], y[j]};
        double X, Y;
        // The range test uses 8 decimals; the parameter decimals only decides whether a point
        // repeats the one taken last, as when two successive edges meet on line A. An edge lying
        // along line A gives 2 and adds no point.
        const int r = Line_Segment(&X, &Y, xa, ya, xb, yb, 8);
        bool taken = false;
        if (r == 1 && (!any || !Plane_Points_Coincide(X, Y, last_x, last_y, decimals))) {
            any = taken = true;
            last_x = X, last_y = Y;
        }
        return take(X, Y, taken);
    });
}

// A polyline of n points, closed or open.
struct Polyline {
    int n;
    const double* x;
    const double* y;
    int closed;
};

// The crossings of the polyline with the segment (x1, y1) to (x2, y2), in
// the polyline's order; on a closed one the last is dropped where it
// repeats the first.
void Segment_Points(const Polyline& line, double x1, double y1, double x2, double y2, Points& px,
                    Points& py) {
    const int n = line.n, closed = line.closed;
    const double* x = line.x;
    const double* y = line.y;
    px.clear(), py.clear();
    For_Each_Edge(n, closed, [&](int i, int j) {
        double X, Y;
        if (Plane_Segments_Intersect(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &X, &Y) == 1)
            px.push_back(X), py.push_back(Y);
        return true;
    });
    // The closing edge and the first edge share P_0, so a crossing there can stand at both ends of
    // the list. The size test keeps a single point from being compared with itself.
    if (closed && px.size() >= 2 && px.back() == px.front() && py.back() == py.front())
        px.pop_back(), py.pop_back();
}

}  // namespace

// Here 0 means that a crossing was found, the reverse of the segment functions, which return 1 for
// a hit.
int Plane_Lines_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* X, double* Y) {
    if (Plane_Slope_Crossing(Plane_Slope_Form(x1, y1, x2, y2), x1, Plane_Slope_Form(x3, y3, x4, y4),
                             x3, X, Y))
        return 0;
    *X = *Y = 0.0;
    return 1;
}

int Plane_Segments_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* X, double* Y) {
    if (Plane_Lines_Intersect(x1, y1, x2, y2, x3, y3, x4, y4, X, Y) != 0) return 0;
    // Both coordinates are tested because a vertical segment has no extent in x and a horizontal
    // one none in y; one range alone would let points beyond its ends pass.
    return Plane_In_Range(*X, x1, x2, 5) && Plane_In_Range(*Y, y1, y2, 5) &&
                   Plane_In_Range(*X, x3, x4, 5) && Plane_In_Range(*Y, y3, y4, 5)
               ? 1
               : 0;
}

int Plane_Ray_Segment_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double* X, double* Y) {
    // The ray is cut at 1000 times the largest coordinate, with 1000 as the least value put in, so
    // that the segment test can serve for it.
    const double reach = 1000.0 * std::max({1000.0, x1, y1, x2, y2, x3, y3, x4, y4});
    double fx, fy;
    Plane_Point_Along_Line(x1, y1, x2, y2, reach, 0, &fx, &fy);
    return Plane_Segments_Intersect(x1, y1, fx, fy, x3, y3, x4, y4, X, Y);
}

int Plane_Line_Segment_Intersect(double* X, double* Y, const double xa[2], const double ya[2],
                                 const double xb[2], const double yb[2]) {
    return Line_Segment(X, Y, xa, ya, xb, yb, 8);
}

int Plane_Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* xlo, double* ylo, double* xhi,
                           double* yhi) {
    struct Box {
        double xl, xu, yl, yu, slope;
    };
    auto box = [](double xa, double ya, double xb, double yb) {
        Box b{std::min(xa, xb), std::max(xa, xb), std::min(ya, yb), std::max(ya, yb), 1e100};
        if (b.xu - b.xl >= kTol) b.slope = (b.yu - b.yl) / (b.xu - b.xl);
        return b;
    };
    const Box a = box(x1, y1, x2, y2), b = box(x3, y3, x4, y4);
    // Upright segments carry the same constant 1e100, so the exact comparison is enough for them.
    if (!(a.slope == 1e100 && b.slope == 1e100) && !(std::fabs(a.slope - b.slope) < kTol)) return 0;
    if (a.xu < b.xl || b.xu < a.xl) return 0;
    *xlo = std::max(a.xl, b.xl);
    *xhi = std::min(a.xu, b.xu);
    // A horizontal pair must have exactly the same y: (0, 0) to (4, 0) and (3, 0) to (9, 0)
    // overlap from (3, 0) to (4, 0). xlo and xhi are already stored when one of the y tests
    // returns 0.
    if (-kTol < a.slope && a.slope < kTol) {
        if (a.yl != b.yl) return 0;
        *ylo = *yhi = a.yl;
    } else {
        if (a.yu < b.yl || b.yu < a.yl) return 0;
        *ylo = std::max(a.yl, b.yl);
        *yhi = std::min(a.yu, b.yu);
    }
    return 1;
}

int Plane_Polyline_Line_Points(int n, const double x[], const double y[], int closed,
                               const double xa[2], const double ya[2], double** px, double** py) {
    Points ox, oy;
    Line_Points(n, x, y, closed, xa, ya, 6, [&](double X, double Y, bool taken) {
        if (taken) ox.push_back(X), oy.push_back(Y);
        return true;
    });
    return Plane_Return_Points(ox, oy, px, py);
}

int Plane_Polyline_Line_Points_Fixed(int n, const double x[], const double y[], int closed,
                                     const double xa[2], const double ya[2], double px[10],
                                     double py[10]) {
    int count = 0;
    Line_Points(n, x, y, closed, xa, ya, 5, [&](double X, double Y, bool taken) {
        px[count] = X, py[count] = Y;  // the candidate goes into the next free slot
        if (taken) ++count;
        // Stopping at 10 keeps the next candidate from being written to cell 10. The cell at count
        // may hold a candidate that was not taken.
        return count < kFixedPoints;
    });
    return count;
}

int Plane_Polyline_Segment_Points(int n, const double x[], const double y[], int closed, double x1,
                                  double y1, double x2, double y2, double** px, double** py) {
    Points ox, oy;
    Segment_Points({n, x, y, closed}, x1, y1, x2, y2, ox, oy);
    return Plane_Return_Points(ox, oy, px, py);
}

int Plane_Polyline_Segment_Points_Fixed(int n, const double x[], const double y[], int closed,
                                        double x1, double y1, double x2, double y2, double px[10],
                                        double py[10]) {
    int count = 0;
    For_Each_Edge(n, closed, [&](int i, int j) {
        // The intersection is written straight into the next free cell, also on a miss, so cells
        // from count on have no meaning. A repeat of the first point by the closing edge is kept
        // here, while Segment_Points drops it.
        if (Plane_Segments_Intersect(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &px[count],
                                     &py[count]) == 1)
            ++count;
        return count < kFixedPoints;
    });
    return count;
}

int Plane_Polylines_Intersections(int na, const double xa[], const double ya[], int closed_a,
                                  int nb, const double xb[], const double yb[], int closed_b,
                                  double** px, double** py) {
    Points ox, oy, ex, ey;
    const Polyline b{nb, xb, yb, closed_b};
    For_Each_Edge(na, closed_a, [&](int i, int j) {
        Segment_Points(b, xa[i], ya[i], xa[j], ya[j], ex, ey);
        for (size_t k = 0; k < ex.size(); ++k) {
            // A vertex of A that lies on B can be found by both edges that meet there; the second
            // find is dropped when it is exactly equal to the last point stored. Only the first
            // point of each edge is tested.
            if (k == 0 && !ox.empty() && ex[0] == ox.back() && ey[0] == oy.back()) continue;
            ox.push_back(ex[k]), oy.push_back(ey[k]);
        }
        return true;
    });
    return Plane_Return_Points(ox, oy, px, py);
}
