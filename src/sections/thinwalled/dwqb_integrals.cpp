// Section integrals, second moments and principal axes of the thin-walled
// section solver.
#include "sections/thinwalled/dwqb_integrals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "sections/thinwalled/internal/dwqb_numeric.h"

DWQB_Working_State DWQB_Work = {};

namespace {

constexpr double Pi = std::numbers::pi;

// x^k of the small integer exponents below: x^0 and x^1 without a call
// (std::pow gives exactly 1 and x for them), the others through std::pow.
double Power(double x, int k) {
    return k == 0 ? 1.0 : k == 1 ? x : std::pow(x, k);
}

// An edge from P1 to P2 for the triangle integrals: its midpoint (ym, zm),
// half its extent (dy, dz), half the cross product P1 x P2, and the powers
// of ym and dy up to degree na and of zm and dz up to nb, each computed once
// for all the integrals of the edge.
struct Edge_Terms {
    double ym, zm, dy, dz, c;
    double p_ym[6], p_dy[6], p_zm[6], p_dz[6];

    Edge_Terms(double y1, double z1, double y2, double z2, int na, int nb)
        : ym((y1 + y2) / 2),
          zm((z1 + z2) / 2),
          dy((y2 - y1) / 2),
          dz((z2 - z1) / 2),
          c(ym * dz - dy * zm) {
        for (int k = 0; k <= na; ++k) {
            p_ym[k] = Power(ym, k);
            p_dy[k] = Power(dy, k);
        }
        for (int k = 0; k <= nb; ++k) {
            p_zm[k] = Power(zm, k);
            p_dz[k] = Power(dz, k);
        }
    }

    // The terms of DWQB_Poly_Add_Edge, degrees 2 in y and 3 in z.  The
    // compiler puts ym * ym and dy * dy in place of std::pow(x, 2) in the
    // loops above (it does so for the exponent 2.0), and calls pow for the
    // powers of zm and dz: the same values here.  Of the powers of dz the
    // cube is never read: the triangles of degree 3 in z take dz only in
    // the even powers (Edge_Mean skips the odd sums i + j), so it is left
    // NaN.
    // Without the cubic integrals the cube of zm is not formed either (NaN).
    template <bool cubic>
    struct Poly_Degrees {};
    template <bool cubic>
    Edge_Terms(double y1, double z1, double y2, double z2, Poly_Degrees<cubic>)
        : ym((y1 + y2) / 2),
          zm((z1 + z2) / 2),
          dy((y2 - y1) / 2),
          dz((z2 - z1) / 2),
          c(ym * dz - dy * zm),
          p_ym{1.0, ym, ym * ym},
          p_dy{1.0, dy, dy * dy},
          p_zm{1.0, zm},
          p_dz{1.0, dz} {
        if constexpr (cubic) {
            const DWQB_Powers z = DWQB_Pow_2_3(zm);
            p_zm[2] = z.x2;
            p_zm[3] = z.x3;
        } else {
            p_zm[2] = DWQB_Pow_2(zm);  // the square of DWQB_Pow_2_3, bit for bit
            p_zm[3] = std::numeric_limits<double>::quiet_NaN();
        }
        p_dz[2] = DWQB_Pow_2(dz);
        p_dz[3] = std::numeric_limits<double>::quiet_NaN();
    }
};

// Mean over x in [-1, 1] of (ym + x dy)^a (zm + x dz)^b: only the even
// powers of x remain, x^k with mean 1/(k + 1).  The degrees are template
// arguments so that the sums unroll with their binomial factors as
// constants (the same products and quotients in the same order).
constexpr int Binomial[6][6] = {{1},          {1, 1},          {1, 2, 1},
                                {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1}};

template <int a, int b>
double Edge_Mean(const Edge_Terms& e) {
    double sum = 0;
#pragma GCC unroll 6
    for (int i = 0; i <= a; ++i) {
#pragma GCC unroll 6
        for (int j = 0; j <= b; ++j) {
            if ((i + j) % 2) continue;
            sum += Binomial[a][i] * e.p_ym[a - i] * e.p_dy[i] * Binomial[b][j] * e.p_zm[b - j] *
                   e.p_dz[j] / (i + j + 1);
        }
    }
    return sum;
}

// Integral of y^a z^b over the triangle (origin, P1, P2): 2c/(a + b + 2)
// times the mean along the edge; a and b within the powers of the terms.
template <int a, int b>
double Triangle(const Edge_Terms& e) {
    return 2 * e.c / (a + b + 2) * Edge_Mean<a, b>(e);
}

// The triangle integrals of every degree pair up to 5, by a = k / 6, b = k % 6.
using Triangle_Function = double (*)(const Edge_Terms&);
constexpr auto Triangle_Table = []<int... k>(std::integer_sequence<int, k...>) {
    return std::array<Triangle_Function, sizeof...(k)>{&Triangle<k / 6, k % 6>...};
}
(std::make_integer_sequence<int, 36>{});

double Triangle(int a, int b, double y1, double z1, double y2, double z2) {
    if (a < 0 || b < 0 || a > 5 || b > 5) return 0;  // beyond the binomial table
    return Triangle_Table[6 * a + b](Edge_Terms(y1, z1, y2, z2, a, b));
}

}  // namespace

double DWQB_Tri_Int_Zn(int n, double y1, double z1, double y2, double z2) {
    return Triangle(0, n, y1, z1, y2, z2);
}
double DWQB_Tri_Int_YZn(int n, double y1, double z1, double y2, double z2) {
    return Triangle(1, n, y1, z1, y2, z2);
}
double DWQB_Tri_Int_Y2Zn(int n, double y1, double z1, double y2, double z2) {
    return Triangle(2, n, y1, z1, y2, z2);
}
double DWQB_Tri_Int_Y3(double y1, double z1, double y2, double z2) {
    double ym = (y1 + y2) / 2, zm = (z1 + z2) / 2, dy = (y2 - y1) / 2, dz = (z2 - z1) / 2;
    double c = ym * dz - dy * zm;
    return 0.4 * c * ym * (ym * ym + dy * dy);
}

namespace {

// The six integrals up to the second degree of an edge, written out: the
// terms of Triangle<a, b> for a + b <= 2 as the sums above form them (the
// binomial factors, the powers x^0 and the divisor 1 are exact factors of
// 1), in their order.
[[gnu::always_inline]] inline void Add_Plane_Terms(double* I, double y1, double z1, double y2,
                                                   double z2) {
    const double ym = (y1 + y2) / 2, zm = (z1 + z2) / 2, dy = (y2 - y1) / 2, dz = (z2 - z1) / 2;
    const double c2 = 2 * (ym * dz - dy * zm);
    const double zm2 = DWQB_Pow_2(zm), dz2 = DWQB_Pow_2(dz);
    I[0] += c2 / 2;
    I[1] += c2 / 3 * (0.0 + ym);
    I[2] += c2 / 3 * (0.0 + zm);
    I[3] += c2 / 4 * ((0.0 + ym * ym) + dy * dy / 3);
    I[4] += c2 / 4 * ((0.0 + ym * zm) + dy * dz / 3);
    I[5] += c2 / 4 * ((0.0 + zm2) + dz2 / 3);
}

template <DWQB_Poly_Degrees degrees>
[[gnu::always_inline]] inline void Add_Edge(DWQB_Poly_Integrals* acc, int* initialised, double y1,
                                            double z1, double y2, double z2) {
    constexpr bool plane = degrees != DWQB_Poly_Degrees::Cubic;
    constexpr bool cubic = degrees != DWQB_Poly_Degrees::Up_To_Second;
    double* I = acc->integrals;
    if constexpr (!cubic) {
        Add_Plane_Terms(I, y1, z1, y2, z2);
    } else {
        const Edge_Terms e(y1, z1, y2, z2, Edge_Terms::Poly_Degrees<cubic>{});
        if constexpr (plane) {
            I[0] += Triangle<0, 0>(e);
            I[1] += Triangle<1, 0>(e);
            I[2] += Triangle<0, 1>(e);
            I[3] += Triangle<2, 0>(e);
            I[4] += Triangle<1, 1>(e);
            I[5] += Triangle<0, 2>(e);
        }
        I[6] += DWQB_Tri_Int_Y3(y1, z1, y2, z2);
        I[7] += Triangle<2, 1>(e);
        I[8] += Triangle<1, 2>(e);
        I[9] += Triangle<0, 3>(e);
    }
    if constexpr (!plane) return;
    if (!*initialised) {
        acc->y_min = y1;
        acc->y_max = y2;
        acc->z_min = z1;
        acc->z_max = z2;
        *initialised = 1;
    } else {
        acc->y_min = std::min({acc->y_min, y1, y2});
        acc->y_max = std::max({acc->y_max, y1, y2});
        acc->z_min = std::min({acc->z_min, z1, z2});
        acc->z_max = std::max({acc->z_max, z1, z2});
    }
}

template <DWQB_Poly_Degrees degrees>
void Add_Chain(DWQB_Poly_Integrals* acc, int* initialised, const double* y, const double* z,
               int count) {
    for (int i = 1; i < count; ++i)
        Add_Edge<degrees>(acc, initialised, y[i - 1], z[i - 1], y[i], z[i]);
}

}  // namespace

void DWQB_Poly_Add_Edge(DWQB_Poly_Integrals* acc, int* initialised, double y1, double z1, double y2,
                        double z2, DWQB_Poly_Degrees degrees) {
    switch (degrees) {
        case DWQB_Poly_Degrees::Up_To_Second:
            return Add_Edge<DWQB_Poly_Degrees::Up_To_Second>(acc, initialised, y1, z1, y2, z2);
        case DWQB_Poly_Degrees::Cubic:
            return Add_Edge<DWQB_Poly_Degrees::Cubic>(acc, initialised, y1, z1, y2, z2);
        default:
            return Add_Edge<DWQB_Poly_Degrees::All>(acc, initialised, y1, z1, y2, z2);
    }
}

void DWQB_Poly_Add_Chain(DWQB_Poly_Integrals* acc, int* initialised, const double* y,
                         const double* z, int count, DWQB_Poly_Degrees degrees) {
    switch (degrees) {
        case DWQB_Poly_Degrees::Up_To_Second:
            return Add_Chain<DWQB_Poly_Degrees::Up_To_Second>(acc, initialised, y, z, count);
        case DWQB_Poly_Degrees::Cubic:
            return Add_Chain<DWQB_Poly_Degrees::Cubic>(acc, initialised, y, z, count);
        default:
            return Add_Chain<DWQB_Poly_Degrees::All>(acc, initialised, y, z, count);
    }
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void* record) {
    auto* r = static_cast<DWQB_Shear_Constants_Record*>(record);
    r->sums[0] += DWQB_Tri_Int_Zn(0, y1, z1, y2, z2);
    r->sums[1] += DWQB_Tri_Int_YZn(0, y1, z1, y2, z2);
    r->sums[2] += DWQB_Tri_Int_Zn(1, y1, z1, y2, z2);
    if (r->initialised) {
        double jump = std::fabs(y1 - r->y_prev) + std::fabs(z1 - r->z_prev);
        if (jump > 1e-6)
            DWQB_Trace(
                "Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                r->line ? r->line->id : 0, r->parameter, jump, r->parameter, r->y_prev, r->z_prev,
                s1, y1, z1);
    }
    r->initialised = 1;
    r->y_prev = y2;
    r->z_prev = z2;
    return 1;
}

void DWQB_Line_Strip_Integrals(const DWQB_Line* line, double s, double* A_out, double* Sy,
                               double* Sz, double* yy, double* zz, double* yz) {
    double A = 0, sy = 0, sz = 0, iyy = 0, izz = 0, iyz = 0;
    if (line) {
        const DWQB_Line_Geometry& g = line->geometry;
        double t_m = (line->t_start + line->t_end) / 2, dt = line->t_end - line->t_start;
        double f = (s + 1) / 2, L_p = f * g.length;
        double t_p = t_m + (s - 1) * dt / 4;
        A = t_p * L_p;
        double rho = t_p != 0 ? (dt / 2) * f / t_p : 0.0;
        double cy = g.centre_y, cz = g.centre_z;
        if (g.segments < 1) {  // straight strip
            double cd = g.cos_direction, sd = g.sin_direction;
            double py = cy + (f - 1) * (g.length / 2) * cd;
            double pz = cz + (f - 1) * (g.length / 2) * sd;
            double Q = A * L_p * rho / 6;  // taper moment about the portion's centre
            double J = A * L_p * L_p / 12;
            sy = A * py + cd * Q;
            sz = A * pz + sd * Q;
            iyy = A * py * py + 2 * py * cd * Q + cd * cd * J;
            izz = A * pz * pz + 2 * pz * sd * Q + sd * sd * J;
            iyz = A * py * pz + (py * sd + pz * cd) * Q + cd * sd * J;
        } else {  // circular arc
            double R = g.radius, phi = g.half_angle;
            double theta = f * phi, psi = phi - theta;
            double k1, k2, g1, g2;
            if (std::fabs(theta) >= 1e-6) {
                k1 = std::sin(theta) / theta;
                k2 = std::sin(2 * theta) / (2 * theta);
                g1 = (k1 - std::cos(theta)) / theta;
                g2 = (k2 - std::cos(2 * theta)) / (2 * theta);
            } else {
                double th2 = theta * theta;
                k1 = 1 - th2 / 6;
                k2 = 1 - 2 * th2 / 3;
                g1 = theta / 3 * (1 - th2 / 10);
                g2 = 2 * theta / 3 * (1 - 0.4 * th2);
            }
            double uy = std::cos(g.direction + psi), uz = std::sin(g.direction + psi);
            double my = -uz, mz = uy;
            double srel_y = R * A * k1 * my + R * A * rho * g1 * uy;
            double srel_z = R * A * k1 * mz + R * A * rho * g1 * uz;
            double half = A * R * R / 2;
            double along_u = half * (1 - k2), along_m = half * (1 + k2), mixed = half * rho * g2;
            double jyy = along_u * uy * uy + along_m * my * my + 2 * mixed * uy * my;
            double jzz = along_u * uz * uz + along_m * mz * mz + 2 * mixed * uz * mz;
            double jyz = along_u * uy * uz + along_m * my * mz + mixed * (uy * mz + uz * my);
            sy = A * cy + srel_y;
            sz = A * cz + srel_z;
            iyy = jyy + 2 * cy * srel_y + A * cy * cy;
            izz = jzz + 2 * cz * srel_z + A * cz * cz;
            iyz = jyz + cy * srel_z + cz * srel_y + A * cy * cz;
        }
    }
    if (A_out) *A_out = A;
    if (Sy) *Sy = sy;
    if (Sz) *Sz = sz;
    if (yy) *yy = iyy;
    if (zz) *zz = izz;
    if (yz) *yz = iyz;
}

void DWQB_Rect_Integrals(double y1, double y2, double z1, double z2, double t, double* zz12,
                         double* yy12, double* yz12) {
    double szz = 0, syy = 0, syz = 0;
    double L = std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
    if (L > 0) {
        double ny = -(z2 - z1) / L * t / 2, nz = (y2 - y1) / L * t / 2;
        const double y[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
        const double z[4] = {z1 - nz, z2 - nz, z2 + nz, z1 + nz};
        for (int i = 0; i < 4; ++i) {
            int k = (i + 1) % 4;
            double a = y[i] * z[k] - y[k] * z[i];
            szz += a * (z[i] * z[i] + z[i] * z[k] + z[k] * z[k]);
            syy += a * (y[i] * y[i] + y[i] * y[k] + y[k] * y[k]);
            syz += a * (y[i] * z[i] + y[k] * z[k] + (y[i] * z[k] + y[k] * z[i]) / 2);
        }
    }
    if (zz12) *zz12 = szz;
    if (yy12) *yy12 = syy;
    if (yz12) *yz12 = syz;
}

void DWQB_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_eta,
                         double* I_zeta) {
    if (std::fabs(I_yz) <= 1e-6 * (std::fabs(I_z) + std::fabs(I_y))) {
        *alpha = 0;
        *I_eta = I_y;
        *I_zeta = I_z;
        return;
    }
    double beta = std::atan2(-2 * I_yz, I_y - I_z);
    double a = beta / 2;
    double R = std::sqrt((I_y - I_z) * (I_y - I_z) + 4 * I_yz * I_yz);
    double I_max = (I_y + I_z + R) / 2, I_min = (I_y + I_z - R) / 2;
    double eta = I_max, zeta = I_min;
    if (beta >= Pi) {
        a -= Pi;
        eta = I_min;
        zeta = I_max;
    } else if (beta <= -Pi) {
        a += Pi;
        eta = I_min;
        zeta = I_max;
    }
    if (a < -Pi / 4 || a > Pi / 4) {
        std::swap(eta, zeta);
        a += a < -Pi / 4 ? Pi / 2 : -Pi / 2;
    }
    *alpha = a;
    *I_eta = eta;
    *I_zeta = zeta;
}

void DWQB_Part_Principal_Values(const double integrals[10], DWQB_Part_Principal* out) {
    DWQB_Part_Principal& p = *out;
    p = {};
    p.A = integrals[0];
    p.Sy = integrals[1];
    p.Sz = integrals[2];
    p.yy = integrals[3];
    p.yz = integrals[4];
    p.zz = integrals[5];
    p.I_y = p.zz;
    p.I_z = p.yy;
    p.I_yz = p.yz;
    if (p.A > 0) {
        p.y_s = p.Sy / p.A;
        p.z_s = p.Sz / p.A;
        p.I_y = p.zz - p.z_s * p.z_s * p.A;
        p.I_z = p.yy - p.y_s * p.y_s * p.A;
        p.I_yz = p.yz - p.y_s * p.z_s * p.A;
    }
    DWQB_Principal_Axes(p.I_y, p.I_z, p.I_yz, &p.alpha, &p.I_eta, &p.I_zeta);
}

namespace {

// Thin-line (linear along the chord) second integrals of one line about (y0, z0).
void Add_Thin_Line(double A_l, double y1, double z1, double y2, double z2, double sums[3]) {
    sums[0] += A_l * (z1 * z1 + z1 * z2 + z2 * z2) / 3;
    sums[1] += A_l * (y1 * y1 + y1 * y2 + y2 * y2) / 3;
    sums[2] += A_l * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6;
}

void Add_Rectangle(const DWQB_Line* l, double y0, double z0, double sums[3]) {
    double zz, yy, yz;
    DWQB_Rect_Integrals(l->start->y - y0, l->end->y - y0, l->start->z - z0, l->end->z - z0,
                        l->mean_thickness, &zz, &yy, &yz);
    sums[0] += zz / 12;
    sums[1] += yy / 12;
    sums[2] += yz / 12;
}

double Chord_Area(const DWQB_Line* l) {
    double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
    return l->mean_thickness * std::sqrt(dy * dy + dz * dz);
}

double Modulus(double I, double distance) {
    return std::fabs(distance) > 0.001 ? I / distance : 0.0;
}

}  // namespace

void DWQB_Calc_Second_Moments() {
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    const bool exact = DWQB_Work.exact_strips != 0;
    const bool given = (DWQB_Work.flags & DWQB_FLAG_GIVEN_AXES) != 0;
    const double yw = DWQB_Work.y_w, zw = DWQB_Work.z_w;

    // Sums (integral z², y², y z) about the origin and about the working centroid.
    double thin0[3] = {}, thin_w[3] = {}, rect0[3] = {}, rect_w[3] = {};
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        double A_l = Chord_Area(l);
        double y1 = l->start->y, z1 = l->start->z, y2 = l->end->y, z2 = l->end->z;
        Add_Thin_Line(A_l, y1, z1, y2, z2, thin0);
        Add_Thin_Line(A_l, y1 - yw, z1 - zw, y2 - yw, z2 - zw, thin_w);
        if (exact) {
            Add_Rectangle(l, 0, 0, rect0);
            Add_Rectangle(l, yw, zw, rect_w);
        }
    }
    DWQB_Work.thin_I_y = thin_w[0];
    DWQB_Work.thin_I_z = thin_w[1];
    DWQB_Work.thin_I_yz = thin_w[2];

    if (!given) {
        const double* origin = exact ? rect0 : thin0;
        const double* centre = exact ? rect_w : thin_w;
        v.I_y0 = origin[0];
        v.I_z0 = origin[1];
        v.I_yz0 = origin[2];
        v.I_y = centre[0];
        v.I_z = centre[1];
        v.I_yz = centre[2];
        DWQB_Principal_Axes(v.I_y, v.I_z, v.I_yz, &v.alpha, &v.I_eta, &v.I_zeta);
    } else if (v.alpha == 0 && v.y_s == 0 && v.z_s == 0) {
        v.I_y = v.I_y0 = v.I_eta;
        v.I_z = v.I_z0 = v.I_zeta;
        v.I_yz = v.I_yz0 = 0;
    } else {
        double co = std::cos(v.alpha), si = std::sin(v.alpha);
        v.I_y = v.I_eta * co * co + v.I_zeta * si * si;
        v.I_z = v.I_eta * si * si + v.I_zeta * co * co;
        v.I_yz = (v.I_zeta - v.I_eta) * co * si;
        v.I_y0 = v.I_y + v.A * v.z_s * v.z_s;
        v.I_z0 = v.I_z + v.A * v.y_s * v.y_s;
        v.I_yz0 = v.I_yz + v.A * v.y_s * v.z_s;
    }
    v.I_p = v.I_eta + v.I_zeta;

    // Principal coordinates of the nodes and their extremes.
    const double co = std::cos(v.alpha), si = std::sin(v.alpha);
    auto eta_of = [&](double y, double z) { return (y - v.y_s) * co + (z - v.z_s) * si; };
    auto zeta_of = [&](double y, double z) { return (z - v.z_s) * co - (y - v.y_s) * si; };
    bool first = true;
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    auto widen = [&](double eta, double zeta) {
        if (first) {
            eta_min = eta_max = eta;
            zeta_min = zeta_max = zeta;
            first = false;
            return;
        }
        eta_min = std::min(eta_min, eta);
        eta_max = std::max(eta_max, eta);
        zeta_min = std::min(zeta_min, zeta);
        zeta_max = std::max(zeta_max, zeta);
    };
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        n->results[0] = eta_of(n->y, n->z);
        n->results[1] = zeta_of(n->y, n->z);
        widen(n->results[0], n->results[1]);
    }
    if (exact) {  // the rectangle corners of every strip
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
            if (!l->start || !l->end) continue;
            double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
            double L = std::sqrt(dy * dy + dz * dz);
            if (L <= 0) continue;
            double h = l->mean_thickness / 2;
            double ny = -dz / L, nz = dy / L;
            double n_eta = (ny * co + nz * si) * h, n_zeta = (nz * co - ny * si) * h;
            for (const DWQB_Node* n : {l->start, l->end}) {
                widen(n->results[0] + n_eta, n->results[1] + n_zeta);
                widen(n->results[0] - n_eta, n->results[1] - n_zeta);
            }
        }
    }
    if (!given) {
        v.W_eta_top = Modulus(v.I_eta, zeta_max);
        v.W_eta_bottom = Modulus(v.I_eta, zeta_min);
        v.W_zeta_right = Modulus(v.I_zeta, eta_max);
        v.W_zeta_left = Modulus(v.I_zeta, eta_min);
    }
    if (std::fabs(v.I_eta) < 0.0001 || std::fabs(v.I_zeta) < 0.0001) DWQB_Status = DWQB_SINGULAR;

    // Asymmetry integrals (12 times integral zeta (eta² + zeta²) dA and eta (...) dA).
    double s_zeta = 0, s_eta = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        double A_l = Chord_Area(l);
        double e1 = l->start->results[0], z1 = l->start->results[1];
        double e2 = l->end->results[0], z2 = l->end->results[1];
        s_zeta += A_l * (2 * (z2 * e2 * e2 + z1 * e1 * e1) +
                         ((e1 + e2) * (e1 + e2) + 3 * (z1 * z1 + z2 * z2)) * (z1 + z2));
        s_eta += A_l * (2 * (e2 * z2 * z2 + e1 * z1 * z1) +
                        ((z1 + z2) * (z1 + z2) + 3 * (e1 * e1 + e2 * e2)) * (e1 + e2));
    }
    v.r_zeta.value = std::fabs(v.I_eta) > 0.001 ? s_zeta / 12 / v.I_eta : 0.0;
    v.r_eta.value = std::fabs(v.I_zeta) > 0.001 ? s_eta / 12 / v.I_zeta : 0.0;
}
