#include "foundation/polygon_tools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/ctools.h"
#include "foundation/polygon_section.h"

namespace {

constexpr double kEps = 1e-6;
// Tolerance of the inside tests of Intersect_Polygons (points on the outline
// count as inside).
constexpr double kInsideTol = 0.01;

double Shoelace(int n, const double x[], const double y[]) {
    double a = 0.0;
    for (int i = 0, p = n - 1; i < n; p = i++) a += x[p] * y[i] - y[p] * x[i];
    return a / 2.0;
}

double Sign(double v) {
    return v < 0.0 ? -1.0 : 1.0;
}

bool Coincide(double xa, double ya, double xb, double yb) {
    return std::fabs(xa - xb) < kEps && std::fabs(ya - yb) < kEps;
}

// A polygon copied so that it runs clockwise.
struct Clockwise_Polygon {
    std::vector<double> x, y;
    Clockwise_Polygon(int n, const double xs[], const double ys[]) : x(xs, xs + n), y(ys, ys + n) {
        if (Shoelace(n, xs, ys) > kEps) {
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
    }
    int size() const { return int(x.size()); }
};

}  // namespace

int Point_In_Polygon(int n, const double x[], const double y[], double px, double py, double tol) {
    if (n < 1) return 0;
    const int on_outline = tol > -kEps ? 1 : 0;
    int counter = -1;
    for (int i = 0, p = n - 1; i < n; p = i++) {
        if (std::fabs(py - y[p]) < tol) {
            if (std::fabs(py - y[i]) < tol && std::fabs(y[p] - y[i]) < tol) {
                // Horizontal edge at the level of the point.
                if ((x[p] - tol < px && px < x[i] + tol) || (x[i] - tol < px && px < x[p] + tol))
                    return on_outline;
                continue;
            }
            if (std::fabs(px - x[p]) < tol) return on_outline;
        }
        const int lo = y[p] > y[i] ? i : p;
        const int hi = lo == i ? p : i;
        if (y[lo] + tol <= py && py <= y[hi] + tol) {
            const double c = (x[lo] - px) * (y[hi] - py) - (x[hi] - px) * (y[lo] - py);
            if (std::fabs(c) <= kEps) return on_outline;
            if (c < -kEps) counter = -counter;  // the edge crosses left of the point
        }
    }
    return counter == 1 ? 1 : 0;
}

int Offset_Polygon(int n, double x[], double y[], double d) {
    if (n <= 0 || n > kOffsetPolygonMaxPoints) return 1;
    const double area = Shoelace(n, x, y);
    if (std::fabs(area) <= kEps) return 1;
    const double s = area > 0.0 ? -1.0 : 1.0;

    const int last = n - 1;
    int start = 0;
    while (start < n && Coincide(x[start], y[start], x[last], y[last])) ++start;
    if (start == n) return 1;

    // Displacements are computed from the given points and written back at
    // the end, so that a refusal leaves the caller's arrays unchanged.
    std::vector<double> nx(x, x + n), ny(y, y + n);
    int p = last;
    int run = -1;  // first point of a run of coinciding points, -1 when none
    for (int c = start; c <= last; ++c) {
        const int q = c < last ? c + 1 : 0;
        if (Coincide(x[q], y[q], x[c], y[c])) {
            if (run < 0) run = c;
            continue;
        }
        double px = x[p], py = y[p], qx = x[q], qy = y[q];
        const double dx_chord = qx - px, dy_chord = qy - py;
        if (std::fabs(dx_chord) < kEps && std::fabs(dy_chord) < kEps) return 1;
        double mx = 0.0, my = 0.0;
        if (std::fabs(dx_chord) < kEps) {
            mx = d * s * Sign(py - qy);
        } else if (std::fabs(dy_chord) < kEps) {
            my = d * s * Sign(qx - px);
        } else {
            // Make the chord symmetric about c: the farther neighbour is pulled
            // in to the distance of the nearer one.
            const double lp = std::hypot(px - x[c], py - y[c]);
            const double ln = std::hypot(qx - x[c], qy - y[c]);
            if (ln > lp) {
                qx = x[c] + (qx - x[c]) * lp / ln;
                qy = y[c] + (qy - y[c]) * lp / ln;
            } else if (lp > ln) {
                px = x[c] + (px - x[c]) * ln / lp;
                py = y[c] + (py - y[c]) * ln / lp;
            }
            const double cx = qx - px, cy = qy - py;
            if (std::fabs(cx) < kEps) return 1;
            const double m = -cy / cx;
            const double r = std::sqrt(1.0 + m * m);
            const double sigma = s * Sign(cx);
            mx = sigma * d * m / r;
            my = sigma * d / r;
        }
        for (int k = run < 0 ? c : run; k <= c; ++k) {
            nx[k] = x[c] + mx;
            ny[k] = y[c] + my;
        }
        run = -1;
        p = c;
    }
    std::copy(nx.begin(), nx.end(), x);
    std::copy(ny.begin(), ny.end(), y);
    return 0;
}

void Polygon_Section_Values(int n, const double x[], const double y[], double* xs, double* ys,
                            double* area, double* perimeter) {
    const double a = n > 0 ? Shoelace(n, x, y) : 0.0;
    double cx = 0.0, cy = 0.0;
    if (std::fabs(a) > kEps) Polygon_Centroid(n, x, y, &cx, &cy);
    if (xs) *xs = cx;
    if (ys) *ys = cy;
    if (area) *area = std::fabs(a);
    if (perimeter) *perimeter = n > 1 ? Polygon_Perimeter(n, x, y) : 0.0;
}

int Intersect_Polygons(const double x1[], const double y1[], int n1, const double x2[],
                       const double y2[], int n2, double xr[], double yr[], int* nr, int maxr) {
    for (int i = 0; i < maxr; ++i) xr[i] = yr[i] = 0.0;
    *nr = 0;
    if (n1 <= 0 || n2 <= 0 || maxr <= 0) return Intersect_Polygons_Done;

    const Clockwise_Polygon poly[2] = {{n1, x1, y1}, {n2, x2, y2}};
    // inside[k][i]: point i of polygon k lies in the other polygon.
    std::vector<char> inside[2];
    int inside_count[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const Clockwise_Polygon& a = poly[k];
        const Clockwise_Polygon& b = poly[1 - k];
        for (int i = 0; i < a.size(); ++i) {
            inside[k].push_back(char(
                Point_In_Polygon(b.size(), b.x.data(), b.y.data(), a.x[i], a.y[i], kInsideTol)));
            inside_count[k] += inside[k].back();
        }
    }

    // One polygon wholly in the other: the result is that polygon.
    for (int k = 1; k >= 0; --k) {
        if (inside_count[1 - k] == 0 && inside_count[k] == poly[k].size()) {
            if (poly[k].size() > maxr) return Intersect_Polygons_No_Room;
            std::copy(poly[k].x.begin(), poly[k].x.end(), xr);
            std::copy(poly[k].y.begin(), poly[k].y.end(), yr);
            *nr = poly[k].size();
            return Intersect_Polygons_Done;
        }
    }

    // Trace the outline: walk along one polygon while its points lie in the
    // other, change to the other polygon where the walk leaves it.
    int cur = -1, at = 0;
    for (int k = 0; k < 2 && cur < 0; ++k) {
        const auto it = std::find(inside[k].begin(), inside[k].end(), 1);
        if (it != inside[k].end()) cur = k, at = int(it - inside[k].begin());
    }
    if (cur < 0) return Intersect_Polygons_Done;

    std::vector<double> tx{poly[cur].x[at]}, ty{poly[cur].y[at]};
    int search_from[2] = {0, 0};  // first edge searched when the walk leaves a polygon
    while (int(tx.size()) < maxr) {
        const Clockwise_Polygon& a = poly[cur];
        const Clockwise_Polygon& b = poly[1 - cur];
        const int next = (at + 1) % a.size();
        if (inside[cur][next]) {
            tx.push_back(a.x[next]);
            ty.push_back(a.y[next]);
            at = next;
            continue;
        }
        int crossed = -1;
        double cx = 0.0, cy = 0.0;
        for (int k = 0; k < b.size() && crossed < 0; ++k) {
            const int e = (search_from[1 - cur] + k) % b.size();
            const int f = (e + 1) % b.size();
            if (Intersect_Segments(a.x[at], a.y[at], a.x[next], a.y[next], b.x[e], b.y[e], b.x[f],
                                   b.y[f], &cx, &cy) == 0)
                crossed = e;
        }
        // An edge that leaves the other polygon without crossing its outline
        // (touching or collinear edges) would be tried forever.
        if (crossed < 0) return Intersect_Polygons_No_Crossing;
        tx.push_back(cx);
        ty.push_back(cy);
        search_from[cur] = next;
        cur = 1 - cur;
        at = crossed;
    }

    // Copy up to the first point that repeats one already copied.
    int count = 0;
    for (size_t i = 0; i < tx.size(); ++i) {
        bool repeats = false;
        for (int j = 0; j < count && !repeats; ++j)
            repeats =
                std::fabs(tx[i] - xr[j]) <= kInsideTol && std::fabs(ty[i] - yr[j]) <= kInsideTol;
        if (repeats) break;
        xr[count] = tx[i];
        yr[count] = ty[i];
        ++count;
    }
    *nr = count;
    return Intersect_Polygons_Done;
}
