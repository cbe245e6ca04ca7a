/*
 * Turns the dimensions of a rolled profile into exact section values and reads the table rows that
 * supply them. A row becomes dimensions in cm, the dimensions become a closed polygon with a
 * radius per corner, and the polygon becomes a chain of straight and circular pieces. Area
 * integrals, extents and plastic moduli are then computed from that one chain. The integrals may
 * run in either direction around the outline, because the sign of the area is used to correct
 * them. An unknown series passes through as family 0, gives an empty outline and ends in a return
 * of 0.
 */
#include "sections/catalogue/profil_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

#include "foundation/constants.h"
#include "sections/thinwalled/dwqb_integrals.h"

namespace {

struct Vertex {
    double y, z, r;  // corner radius r (0: sharp)
};

// A boundary piece: a straight edge or a circular arc (centre, radius, start
// angle, signed sweep).
struct Piece {
    // Tells which fields count: an edge uses y1 to z2, an arc uses only the centre, radius and
    // angles.
    bool arc;
    double y1, z1, y2, z2;
    // Angles run from the y axis towards the z axis, so an arc point is (cy + radius cos θ, cz +
    // radius sin θ) and a positive sweep is a left turn.
    double cy, cz, radius, theta0, sweep;
};

// Finds for corner i the points where the rounding leaves the incoming edge and joins the outgoing
// one, then chains arc i and the edge to corner i + 1, so the pieces follow one another around the
// outline. A rounded corner must differ from both neighbours, since the edge lengths are divisors,
// and the roundings must fit on their edges.
std::vector<Piece> Rounded_Boundary(const std::vector<Vertex>& v) {
    const size_t n = v.size();
    std::vector<double> in_y(n), in_z(n), out_y(n), out_z(n);
    std::vector<Piece> arcs(n);
    for (size_t i = 0; i < n; ++i) {
        const Vertex& p = v[(i + n - 1) % n];
        const Vertex& c = v[i];
        const Vertex& q = v[(i + 1) % n];
        in_y[i] = out_y[i] = c.y;
        in_z[i] = out_z[i] = c.z;
        arcs[i].arc = false;
        // A sharp corner keeps both tangent points at the vertex, so the adjoining edges meet
        // there without an arc.
        if (c.r <= 0) continue;
        double d1y = c.y - p.y, d1z = c.z - p.z, d2y = q.y - c.y, d2z = q.z - c.z;
        const double l1 = std::hypot(d1y, d1z), l2 = std::hypot(d2y, d2z);
        d1y /= l1, d1z /= l1, d2y /= l2, d2z /= l2;
        // Signed angle from cross and dot product: going along +y and then +z gives +π/2, the
        // reverse bend -π/2.
        const double turn = std::atan2(d1y * d2z - d1z * d2y, d1y * d2y + d1z * d2z);
        // Distance from the vertex to the tangent points; at a right angle it equals the radius.
        const double L = c.r * std::tan(std::fabs(turn) / 2);
        in_y[i] = c.y - d1y * L, in_z[i] = c.z - d1z * L;
        out_y[i] = c.y + d2y * L, out_z[i] = c.z + d2z * L;
        const double side = turn > 0 ? 1 : -1;  // centre to the left of a left turn
        Piece& a = arcs[i];
        a.arc = true;
        a.cy = in_y[i] - side * d1z * c.r;
        a.cz = in_z[i] + side * d1y * c.r;
        a.radius = c.r;
        a.theta0 = std::atan2(in_z[i] - a.cz, in_y[i] - a.cy);
        // The tangent turns along the arc by exactly the angle between the two edges, so the turn
        // is also the sweep.
        a.sweep = turn;
    }
    std::vector<Piece> pieces;
    for (size_t i = 0; i < n; ++i) {
        const size_t k = (i + 1) % n;
        if (arcs[i].arc) pieces.push_back(arcs[i]);
        pieces.push_back({false, out_y[i], out_z[i], in_y[k], in_z[k], 0, 0, 0, 0, 0});
    }
    return pieces;
}

// Gauss-Legendre nodes and weights on [-1, 1].
struct Gauss_Rule {
    static constexpr int N = 20;
    double x[N], w[N];
    Gauss_Rule() {
        for (int i = 0; i < N; ++i) {
            // Cosine estimate of root i of the Legendre polynomial of degree N, close enough for
            // Newton to reach that root; the nodes run from near 1 down to near -1.
            double t = std::cos(kPi * (i + 0.75) / (N + 0.5)), dp = 1;
            for (int it = 0; it < 100; ++it) {
                double p0 = 1, p1 = t;
                // Three-term recurrence; after the loop p1 holds the polynomial of degree N at t
                // and p0 the one of degree N - 1, both needed for the derivative.
                for (int k = 2; k <= N; ++k) {
                    const double p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
                    p0 = p1, p1 = p2;
                }
                dp = N * (t * p1 - p0) / (t * t - 1);
                const double step = p1 / dp;
                t -= step;
                if (std::fabs(step) < 1e-16) break;
            }
            x[i] = t;
            w[i] = 2 / ((1 - t * t) * dp * dp);
        }
    }
};

// Boundary integrals of Q dz for A, ∫y, ∫z, ∫y², ∫z², ∫yz (Green's theorem).
void Add_Integrand(double y, double z, double dz, double s[6]) {
    // Each factor of dz is an antiderivative in y of the wanted integrand, for instance y²/2 for
    // y. On the unit square at the origin only the edge y = 1 contributes, giving s[0] = 1 and
    // s[1] = 1/2.
    s[0] += y * dz;
    s[1] += y * y / 2 * dz;
    s[2] += y * z * dz;
    s[3] += y * y * y / 3 * dz;
    s[4] += y * z * z * dz;
    s[5] += y * y * z / 2 * dz;
}

void Integrate(const std::vector<Piece>& pieces, double s[6]) {
    // Built on the first call and reused afterwards.
    static const Gauss_Rule rule;
    for (int k = 0; k < 6; ++k) s[k] = 0;
    for (const Piece& p : pieces) {
        for (int i = 0; i < Gauss_Rule::N; ++i) {
            // Maps the node from [-1, 1] to the piece parameter 0 to 1; the weight is halved with
            // the interval.
            const double u = (rule.x[i] + 1) / 2, w = rule.w[i] / 2;
            if (p.arc) {
                const double th = p.theta0 + u * p.sweep;
                Add_Integrand(p.cy + p.radius * std::cos(th), p.cz + p.radius * std::sin(th),
                              p.radius * std::cos(th) * p.sweep * w, s);
            } else {
                Add_Integrand(p.y1 + u * (p.y2 - p.y1), p.z1 + u * (p.z2 - p.z1), (p.z2 - p.z1) * w,
                              s);
            }
        }
    }
    // A clockwise outline, such as the one for angles, gives a negative area; the six integrals
    // change sign together.
    if (s[0] < 0)
        for (int k = 0; k < 6; ++k) s[k] = -s[k];
}

// Least and greatest of dy * y + dz * z over the boundary.
void Extent(const std::vector<Piece>& pieces, double dy, double dz, double* lo, double* hi) {
    bool first = true;
    auto widen = [&](double y, double z) {
        const double v = dy * y + dz * z;
        // The first point seeds both limits, so the caller's initial values do not matter.
        if (first) *lo = *hi = v, first = false;
        *lo = std::min(*lo, v), *hi = std::max(*hi, v);
    };
    for (const Piece& p : pieces) {
        if (!p.arc) {
            widen(p.y1, p.z1);
            widen(p.y2, p.z2);
            continue;
        }
        const double t1 = p.theta0 + p.sweep;
        widen(p.cy + p.radius * std::cos(p.theta0), p.cz + p.radius * std::sin(p.theta0));
        widen(p.cy + p.radius * std::cos(t1), p.cz + p.radius * std::sin(t1));
        const double a = std::min(p.theta0, t1), b = std::max(p.theta0, t1);
        // Inside an arc an extreme can lie only where the radius is parallel to (dy, dz), at this
        // angle or the opposite one. Starting two full turns lower catches every equivalent angle
        // within the arc's range.
        for (double star : {std::atan2(dz, dy), std::atan2(dz, dy) + kPi})
            for (double t = star - 4 * kPi; t <= b; t += 2 * kPi)
                if (t >= a) widen(p.cy + p.radius * std::cos(t), p.cz + p.radius * std::sin(t));
    }
}

// The boundary with y and z exchanged (a mirror: the orientation turns).
std::vector<Piece> Exchanged(const std::vector<Piece>& pieces) {
    std::vector<Piece> out = pieces;
    for (Piece& p : out) {
        std::swap(p.y1, p.z1);
        std::swap(p.y2, p.z2);
        std::swap(p.cy, p.cz);
        // Mirroring at the line y = z takes the angle θ to π/2 - θ, so an arc starting at 0 now
        // starts at π/2 and sweeps the other way.
        p.theta0 = kPi / 2 - p.theta0;
        p.sweep = -p.sweep;
    }
    return out;
}

// Area and first moment (integral of z dA) of the part z <= c of the region,
// from the boundary pieces in that half-plane: the cut itself runs along
// dz = 0 and adds nothing to the boundary integrals of y dz and y z dz.
void Integrals_Below(const std::vector<Piece>& pieces, double c, double* area, double* moment) {
    static const Gauss_Rule rule;
    double a = 0, m = 0;
    auto add = [&](double y, double z, double dz) {
        a += y * dz;
        m += y * z * dz;
    };
    for (const Piece& p : pieces) {
        if (!p.arc) {
            // Part of the edge that lies below the cut, as a parameter range. An edge rising from
            // z = -10 to 0 with c = -4 has tc = 0.6 and keeps 0 to 0.6; a falling edge keeps tc to
            // 1.
            double t0 = 0, t1 = 1;
            const double dz = p.z2 - p.z1;
            // A level edge adds nothing to integrals over dz and would divide by zero below.
            if (dz == 0) continue;
            const double tc = (c - p.z1) / dz;  // where the edge crosses z = c
            if (dz > 0)
                t1 = std::min(t1, tc);
            else
                t0 = std::max(t0, tc);
            if (t1 <= t0) continue;
            for (int i = 0; i < Gauss_Rule::N; ++i) {
                const double u = t0 + (t1 - t0) * (rule.x[i] + 1) / 2;
                add(p.y1 + u * (p.y2 - p.y1), p.z1 + u * dz, dz * (t1 - t0) * rule.w[i] / 2);
            }
            continue;
        }
        // Split the arc where it crosses z = c and keep the parts below.
        const double lo = std::min(p.theta0, p.theta0 + p.sweep);
        const double hi = std::max(p.theta0, p.theta0 + p.sweep);
        std::vector<double> cuts = {lo, hi};
        const double x = (c - p.cz) / p.radius;
        // Otherwise the full circle does not pass through z = c, and the arc stays in one piece.
        if (std::fabs(x) < 1)
            for (double base : {std::asin(x), kPi - std::asin(x)})
                for (double t = base - 4 * kPi; t < hi; t += 2 * kPi)
                    if (t > lo) cuts.push_back(t);
        std::sort(cuts.begin(), cuts.end());
        // The cuts are sorted upwards, so the sense of the sweep has to be put back into dz.
        const double direction = p.sweep < 0 ? -1 : 1;
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double a0 = cuts[k], a1 = cuts[k + 1];
            // Between neighbouring cuts the arc does not cross z = c, so its midpoint decides for
            // the whole part.
            if (p.cz + p.radius * std::sin((a0 + a1) / 2) > c) continue;
            for (int i = 0; i < Gauss_Rule::N; ++i) {
                const double th = a0 + (a1 - a0) * (rule.x[i] + 1) / 2;
                add(p.cy + p.radius * std::cos(th), p.cz + p.radius * std::sin(th),
                    direction * p.radius * std::cos(th) * (a1 - a0) * rule.w[i] / 2);
            }
        }
    }
    *area = a;
    *moment = m;
}

// Plastic modulus about the axis parallel to y (integral of |z - z_pl| dA,
// z_pl halving the area), found by bisection to rounding.
double Plastic_Modulus(const std::vector<Piece>& pieces) {
    double z_lo = 0, z_hi = 0;
    Extent(pieces, 0, 1, &z_lo, &z_hi);
    double A, M;
    Integrals_Below(pieces, z_hi + 1, &A, &M);
    const double sign = A < 0 ? -1 : 1;
    A *= sign, M *= sign;
    double a = z_lo, b = z_hi, M_below = 0;
    for (int i = 0; i < 200 && b - a > 1e-13 * (z_hi - z_lo); ++i) {
        const double c = (a + b) / 2;
        double A_c, M_c;
        Integrals_Below(pieces, c, &A_c, &M_c);
        (sign * A_c < A / 2 ? a : b) = c;
        M_below = sign * M_c;
    }
    // With equal areas on both sides the z_pl terms cancel. A rectangle 1 wide from z = -2 to 0
    // has M = -2 and M_below = -1.5, giving 1 = b h²/4.
    return M - 2 * M_below;
}

// Lists the corners in order around the section, r1 at the roots and r2 at the flange or leg tips.
std::vector<Vertex> Outline_Of(const Rolled_Section_Dimensions& d) {
    const double h = d.h, b = d.b, tw = d.t_w, tf = d.t_f, r1 = d.r1, r2 = d.r2;
    switch (d.family) {
        case 'D': {
            // Left and right web faces, centred in the flange: b = 10 and t_w = 0.6 give -5.3 and
            // -4.7.
            const double yl = -b / 2 - tw / 2, yr = -b / 2 + tw / 2;
            return {{-b, -h, 0},   {0, -h, 0},    {0, -h + tf, r2},  {yr, -h + tf, r1},
                    {yr, -tf, r1}, {0, -tf, r2},  {0, 0, 0},         {-b, 0, 0},
                    {-b, -tf, r2}, {yl, -tf, r1}, {yl, -h + tf, r1}, {-b, -h + tf, r2}};
        }
        case 'U': {
            // Flange thickness at the distance e from the back of the web: t_f at
            // the reference distance (b / 2, or the middle of the inner face).
            auto t = [&](double e) { return tf + d.slope / 100 * (d.t_f_at - e); };
            // With slope 8, t_f_at = 5, b = 10 and t_w = 1 the flange is t_f - 0.4 thick at the
            // tip and t_f + 0.32 at the web; slope 0 gives t_f throughout.
            return {{0, -h, 0},          {0, 0, 0},         {-b, 0, 0},
                    {-b, -t(b), r2},     {-tw, -t(tw), r1}, {-tw, -h + t(tw), r1},
                    {-b, -h + t(b), r2}, {-b, -h, 0}};
        }
        case 'L':
            return {{0, 0, 0},      {0, -h, 0},    {-tw, -h, r2},
                    {-tw, -tf, r1}, {-b, -tf, r2}, {-b, 0, 0}};
        default:
            return {};
    }
}

// An empty cell becomes -1, the mark of a missing value; a missing main dimension therefore fails
// the positive test in Rolled_Section_Values_Of.
double Field(const std::string& s) {
    return s.empty() ? -1.0 : std::atof(s.c_str());
}

}  // namespace

int Rolled_Section_Values_Of(const Rolled_Section_Dimensions& d, Rolled_Section_Values* out) {
    const std::vector<Vertex> outline = Outline_Of(d);
    // Leaves the output untouched on failure.
    if (outline.empty() || d.h <= 0 || d.b <= 0 || d.t_w <= 0 || d.t_f <= 0) return 0;
    const std::vector<Piece> pieces = Rounded_Boundary(outline);
    double s[6];
    Integrate(pieces, s);
    Rolled_Section_Values& v = *out;
    v = {};
    v.A = s[0];
    v.y_s = s[1] / v.A;
    v.z_s = s[2] / v.A;
    // The integrals refer to the frame's origin; the parallel-axis terms move them to the
    // centroid.
    v.I_z = s[3] - v.A * v.y_s * v.y_s;
    v.I_y = s[4] - v.A * v.z_s * v.z_s;
    v.I_yz = s[5] - v.A * v.y_s * v.z_s;
    DWQB_Principal_Axes(v.I_y, v.I_z, v.I_yz, &v.alpha, &v.I_xi, &v.I_eta);
    const double co = std::cos(v.alpha), si = std::sin(v.alpha);
    // Centroid in the turned axes. The extents are measured from the origin, so it is subtracted
    // from them afterwards.
    const double c_xi = v.y_s * co + v.z_s * si, c_eta = v.z_s * co - v.y_s * si;
    Extent(pieces, co, si, &v.xi_min, &v.xi_max);
    Extent(pieces, -si, co, &v.eta_min, &v.eta_max);
    v.xi_min -= c_xi, v.xi_max -= c_xi, v.eta_min -= c_eta, v.eta_max -= c_eta;
    v.W_pl_y = Plastic_Modulus(pieces);
    // Exchanging y and z lets the same bisection find the line parallel to z.
    v.W_pl_z = Plastic_Modulus(Exchanged(pieces));
    return 1;
}

std::vector<Rolled_Section_Row> Read_Rolled_Section_Table(const char* path) {
    std::vector<Rolled_Section_Row> rows;
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return rows;
    while (std::getline(in, line)) {
        // Removes the carriage return of a Windows line end, which would otherwise stay in the
        // last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');) f.push_back(cell);
        // Splitting yields no cell after a final comma, so an empty last value is added here;
        // without it such a row would fall short of 18 fields.
        if (line.size() && line.back() == ',') f.push_back("");
        if (f.size() < 18) continue;
        // The cells fill the row by position, so the column order must match the member order of
        // Rolled_Section_Row.
        rows.push_back({f[0], f[1], Field(f[2]), Field(f[3]), Field(f[4]), Field(f[5]), Field(f[6]),
                        Field(f[7]), Field(f[8]), Field(f[9]), Field(f[10]), Field(f[11]),
                        Field(f[12]), Field(f[13]), Field(f[14]), Field(f[15]), Field(f[16]),
                        Field(f[17])});
    }
    return rows;
}

Rolled_Section_Dimensions Rolled_Section_Dimensions_Of(const Rolled_Section_Row& row) {
    Rolled_Section_Dimensions d;
    const std::string& s = row.series;
    if (s == "IPE" || s == "HE" || s == "HD" || s == "HL" || s == "HP")
        d.family = 'D';
    else if (s == "UPN" || s == "UPE")
        d.family = 'U';
    else if (s == "L")
        d.family = 'L';
    d.h = row.h / 10, d.b = row.b / 10, d.t_w = row.t_w / 10, d.t_f = row.t_f / 10;
    // A missing radius (-1) becomes 0, a sharp corner.
    d.r1 = std::max(row.r1, 0.0) / 10, d.r2 = std::max(row.r2, 0.0) / 10;
    d.t_f_at = d.b / 2;
    if (s == "UPN") {
        d.slope = row.h <= 300 ? 8 : 5;
        // Midpoint between the web face and the flange tip: b = 10 and t_w = 1.4 give 5.7.
        if (row.h > 300) d.t_f_at = (d.b + d.t_w) / 2;
    }
    return d;
}
