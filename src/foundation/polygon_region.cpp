/*
 * Answers region questions about closed polygons by casting rays, cutting edges and sampling a
 * grid. The point test is the base: the length and grid functions reach it through a yes/no
 * wrapper, so an undecided result counts there as outside. The clip function stands apart and
 * decides by the side of the line on which a vertex lies. The area function forwards to the grid
 * function and drops the extents. Nothing is remembered between calls, and the clip function alone
 * resizes memory that the caller owns.
 */
#include "foundation/polygon_region.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/geometry_common.h"
#include "foundation/geometry_intersect.h"
#include "foundation/memory.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"

namespace {

// Serves both as a length (x differences, distance from an edge) and as a difference of slopes, so
// a new value shifts all of these tests together.
constexpr double kTol = 0.00001;
// Turns of the ray before the point-in-polygon test gives up.  Each turn
// doubles the height of the far point, so a ray through a vertex by
// coincidence leaves it at the next turn; only a degenerate input keeps
// hitting vertices.
constexpr int kMaxRayTurns = 60;

// The ends may come in either order, and both belong to the range.
bool Between(double v, double a, double b) {
    return (a <= v && v <= b) || (b <= v && v <= a);
}

double Distance(double xa, double ya, double xb, double yb) {
    return std::hypot(xb - xa, yb - ya);
}

bool Inside(int n, const double x[], const double y[], double px, double py) {
    return Plane_Point_In_Polygon(n, x, y, px, py) > 0;  // the outline counts as inside
}

}  // namespace

int Plane_Point_In_Polygon(int n, const double x[], const double y[], double px, double py) {
    if (n < 1) return 0;
    // Far point of the ray: beyond every vertex.
    const double x_top = x[Index_Of_Extreme(n, x, 1)], y_top = y[Index_Of_Extreme(n, y, 1)];
    // Doubling moves past the largest coordinate only when that is positive, so 0.5 or less takes
    // 1.0 instead. Either way the far point lies at least 0.5 beyond it.
    const double xf = x_top > 0.5 ? 2.0 * x_top : 1.0;
    double yf = y_top > 0.5 ? 2.0 * y_top : 1.0;
    // Here the ray would be vertical and the slope below would divide by almost zero. The point is
    // already right of every vertex, hence outside.
    if (-kTol < px - xf && px - xf < kTol) return 0;

    // Unit square with the point (0.5, 0.25): the far point is (2, 2), so m = 1.167 and q =
    // -0.333. The bottom edge is met at x = 0.286, behind the point, and the right edge at y =
    // 0.833, which counts. The top edge would be met at x = 1.143, past its end. One crossing is
    // odd, so the result is 1.
    for (int turn = 0; turn <= kMaxRayTurns; ++turn, yf *= 2.0) {
        const double m = (yf - py) * (1.0 / (xf - px));
        const double q = py - px * m;
        int count = 0;
        bool through_vertex = false;
        for (int i = 1; i <= n && !through_vertex; ++i) {
            const double x1 = x[i - 1], y1 = y[i - 1];
            const double x2 = x[i % n], y2 = y[i % n];
            double cx, cy;
            if (std::fabs(x1 - x2) >= kTol) {
                const double me = (y2 - y1) / (x2 - x1);
                // An edge parallel to the ray is passed over, since me - m is the divisor of the
                // next step.
                if (-kTol < me - m && me - m < kTol) continue;
                cx = (q - y1 + me * x1) / (me - m);
                cy = (y1 - me * x1) + me * cx;
            } else {
                // A vertical edge has no finite slope, so its x is put into the equation of the
                // ray.
                cx = x1;
                cy = m * x1 + q;
            }
            // Two edges share each vertex, so a hit there could be counted twice and spoil the
            // parity. The comparison is exact; a near miss is handled as an ordinary crossing.
            const bool hit_first = cx == x1 && cy == y1;
            const bool hit_second = (cx == x1 && x1 == x2 && cy == y2) || (cx == x2 && cy == y2);
            if (hit_first || hit_second) {
                const double hx = hit_first ? x1 : x2, hy = hit_first ? y1 : y2;
                if (hx == px && hy == py) return 2;
                through_vertex = true;  // turn the ray and cast it again
                continue;
            }
            if (cx != x1 && cx != x2 && !Between(cx, x1, x2)) continue;
            if (!Between(cy, y1, y2)) continue;
            const Line_Direction d = Plane_Line_Direction(x1, y1, x2, y2);
            if (std::fabs(d.c * (py - y2) + d.s * (x2 - px)) < kTol) return 2;
            // The crossing was computed with the full line, so the half behind the point is
            // dropped here. The far point lies to the upper right of any point inside.
            if (cx >= px && cy >= py) ++count;
        }
        if (!through_vertex) return count % 2 == 1 ? 1 : 0;
    }
    return kPointInPolygonUndecided;
}

int Plane_Polygon_Clip_Line(int n, const double x[], const double y[], const double xs[2],
                            const double ys[2], int* count, double** px, double** py) {
    *count = 0;
    if (n <= 0) return 0;
    // Each pass of the loop writes at most two points, the start vertex and one crossing on the
    // edge that follows it.
    const std::size_t bytes = 2 * std::size_t(n) * sizeof(double);
    *px = static_cast<double*>(Mem_Realloc_Or_Exit(*px, bytes, 0));
    *py = static_cast<double*>(Mem_Realloc_Or_Exit(*py, bytes, 0));
    const double t = Plane_Line_Angle(xs[0], ys[0], xs[1], ys[1]);
    const double c = std::cos(t), s = std::sin(t);
    int crossed = 0;
    for (int i = 0; i < n; ++i) {
        // Cross product of the line's direction with the vector from its first point to the
        // vertex, positive on the left. For the line (0, 0) -> (1, 0) the vertex (3, 2) gives 2
        // and is kept. Rounding makes a vertex on the line come out as 0, so it is not taken as a
        // left one.
        if (Round_To_Decimals((y[i] - ys[0]) * c + (xs[0] - x[i]) * s, 4) > 0.0) {
            (*px)[*count] = x[i];
            (*py)[*count] = y[i];
            ++*count;
        }
        const int j = i + 1 < n ? i + 1 : 0;
        const double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]};
        double X, Y;
        if (Plane_Line_Segment_Intersect(&X, &Y, xs, ys, ex, ey) == 1) {
            (*px)[*count] = X;
            (*py)[*count] = Y;
            ++*count;
            crossed = 1;
        }
    }
    return crossed;
}

double Plane_Polygon_Length_Inside(int na, const double xa[], const double ya[], int nb,
                                   const double xb[], const double yb[]) {
    if (na < 1) return 0.0;
    double sum = 0.0;
    // Starting from the last vertex makes the closing edge the first one handled. Each vertex is
    // then tested once as the current end and its flag carried over to the next edge.
    double prev_x = xa[na - 1], prev_y = ya[na - 1];
    bool prev_in = Inside(nb, xb, yb, prev_x, prev_y);
    std::vector<double> qx, qy;
    for (int i = 0; i < na; ++i) {
        const double cur_x = xa[i], cur_y = ya[i];
        const bool cur_in = Inside(nb, xb, yb, cur_x, cur_y);
        const Slope_Line edge = Plane_Slope_Form(prev_x, prev_y, cur_x, cur_y);
        qx.clear(), qy.clear();
        for (int k = 0; k < nb; ++k) {
            const int l = k + 1 < nb ? k + 1 : 0;
            double X, Y;
            if (!Plane_Slope_Crossing(edge, prev_x, Plane_Slope_Form(xb[k], yb[k], xb[l], yb[l]),
                                      xb[k], &X, &Y))
                continue;
            // A crossing has to lie within the extent of both edges, in x as well as in y.
            if (Plane_In_Range(X, xb[k], xb[l], 5) && Plane_In_Range(Y, yb[k], yb[l], 5) &&
                Plane_In_Range(X, prev_x, cur_x, 5) && Plane_In_Range(Y, prev_y, cur_y, 5))
                qx.push_back(X), qy.push_back(Y);
        }
        // A crossing at the first vertex of B is found by its first edge and again by its last.
        // Kept twice, it would upset the alternation of the pieces.
        if (qx.size() >= 2 && qx.back() == qx.front() && qy.back() == qy.front())
            qx.pop_back(), qy.pop_back();

        const int k = int(qx.size());
        if (k == 0) {
            if (prev_in && cur_in) sum += Distance(prev_x, prev_y, cur_x, cur_y);
        } else {
            // The crossings in the order found cut the edge into pieces that
            // lie alternately inside and outside.
            if (prev_in) sum += Distance(prev_x, prev_y, qx[0], qy[0]);
            // With the start inside, q0-q1 is outside and q1-q2 is the next inside piece, hence j
            // = 2. With the start outside, q0-q1 is already inside, hence j = 1.
            for (int j = prev_in ? 2 : 1; j < k; j += 2)
                sum += Distance(qx[j - 1], qy[j - 1], qx[j], qy[j]);
            if (cur_in) sum += Distance(qx[k - 1], qy[k - 1], cur_x, cur_y);
        }
        prev_x = cur_x, prev_y = cur_y, prev_in = cur_in;
    }
    return sum;
}

int Plane_Polygons_Overlap_Grid(int na, const double xa[], const double ya[], int nb,
                                const double xb[], const double yb[], double* area, double* width,
                                double* height) {
    // The limits start reversed, so the first vertex replaces them all.
    double x_lo = 1e100, y_lo = 1e100, x_hi = -1e100, y_hi = -1e100;
    auto widen = [&](int n, const double x[], const double y[]) {
        for (int i = 0; i < n; ++i) {
            x_lo = std::min(x_lo, x[i]), x_hi = std::max(x_hi, x[i]);
            y_lo = std::min(y_lo, y[i]), y_hi = std::max(y_hi, y[i]);
        }
    };
    widen(na, xa, ya);
    widen(nb, xb, yb);
    const double w = x_hi - x_lo, h = y_hi - y_lo;
    int rows, cols;
    // The shorter side gets 100 cells and the longer one proportionally more. A 3 x 2 box gives
    // 150 columns of 100 rows with square cells; from a ratio of 2 on, the cap of 200 stretches
    // the cells.
    auto cells = [](double ratio) {
        const double v = std::min(100.0 * ratio, 200.0);
        // When all vertices coincide the ratio is 0/0; the zero returned then skips the sampling.
        return std::isfinite(v) ? int(std::trunc(v)) : 0;
    };
    if (w > h) {
        rows = 100;
        cols = cells(w / h);
    } else {
        cols = 100;
        rows = cells(h / w);
    }

    *area = 0.0;
    double cx_lo = 1e100, cy_lo = 1e100, cx_hi = -1e100, cy_hi = -1e100;
    if (rows >= 1 && cols >= 1) {
        const double cw = w / cols, ch = h / rows;
        for (int r = 0; r < rows; ++r) {
            // Cells are judged by their centre alone, so a common part narrower than a cell can be
            // missed.
            const double cy = y_lo + ch / 2 + r * ch;
            for (int c = 0; c < cols; ++c) {
                const double cx = x_lo + cw / 2 + c * cw;
                if (!Inside(na, xa, ya, cx, cy) || !Inside(nb, xb, yb, cx, cy)) continue;
                *area += cw * ch;
                // Centres are recorded, not cell borders, so a single common cell yields a width
                // and height of 0.
                cx_lo = std::min(cx_lo, cx), cx_hi = std::max(cx_hi, cx);
                cy_lo = std::min(cy_lo, cy), cy_hi = std::max(cy_hi, cy);
            }
        }
    }
    *width = cx_hi - cx_lo;
    *height = cy_hi - cy_lo;
    return *area > 0.0 ? 1 : 0;
}

double Plane_Polygons_Overlap_Area(int na, const double xa[], const double ya[], int nb,
                                   const double xb[], const double yb[]) {
    double area, width, height;
    return Plane_Polygons_Overlap_Grid(na, xa, ya, nb, xb, yb, &area, &width, &height) == 1 ? area
                                                                                            : 0.0;
}
