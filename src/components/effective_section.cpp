/*
 * Starts from the gross section and cuts out the strips that buckle, first from the compression
 * flange, then from the web. Each cut shifts the centroid, and the web's stress ratio is taken
 * from the centroid left by the flange cut, so the two steps cannot be swapped. Heights are
 * measured downwards from the top edge.
 */
#include "components/effective_section.h"

#include <algorithm>
#include <cmath>

namespace {

// Section values (area, centroid from the top edge, I about the centroid)
// less a rectangular hole of area dA, centre z and own moment I_own.
struct Section {
    double A, z, I;
    // Both parallel-axis terms refer to the new centroid z2. Example: A = 100, z = 10, less 20 at
    // 5, gives A = 80 and z = 900/80 = 11.25. The hole must be smaller than A.
    void Remove(double dA, double z_hole, double I_own) {
        if (dA <= 0.0) return;
        const double A2 = A - dA;
        const double z2 = (A * z - dA * z_hole) / A2;
        I = I + A * (z - z2) * (z - z2) - (I_own + dA * (z_hole - z2) * (z_hole - z2));
        A = A2;
        z = z2;
    }
};

}  // namespace

double I_Section_Effective_Modulus(const Steel_Profile* p, double f_y, int bottom_in_compression) {
    if (!p || !Profile_Is_I_Family(p->type) || p->A <= 0.0 || p->I_y <= 0.0 || f_y <= 0.0)
        return 0.0;
    const double h = p->d1, t_w = p->d2;
    if (t_w <= 0.0 || h <= 0.0) return 0.0;
    const bool bottom = bottom_in_compression != 0;
    double c_o = 0.0, c_u = 0.0, c_2 = 0.0;
    Get_Profile_Corner_Legs(p, &c_o, &c_u, &c_2);
    const double eps = std::sqrt(235.0 / f_y);
    Section s{p->A, p->z_s, p->I_y};

    // Compression flange: two outstands, psi = 1, k_sigma = 0.43 (Table 4.2).
    const double b_f = bottom ? p->d5 : p->d3, t_f = bottom ? p->d6 : p->d4;
    const double leg = bottom ? c_u : c_o;
    const double c = (b_f - t_w - 2.0 * leg) / 2.0;
    if (c > 0.0 && t_f > 0.0) {
        const double lambda = (c / t_f) / (28.4 * eps * std::sqrt(0.43));
        const double rho =
            lambda > 0.748 ? std::min(1.0, (lambda - 0.188) / (lambda * lambda)) : 1.0;
        const double dA = 2.0 * (1.0 - rho) * c * t_f;
        s.Remove(dA, bottom ? h - t_f / 2.0 : t_f / 2.0, dA * t_f * t_f / 12.0);
    }

    // Web between the corners (internal element, Table 4.1).
    const double z_top = p->d4 + c_o, z_bottom = h - p->d6 - c_u;
    const double d_w = z_bottom - z_top;
    // Signed distances from the centroid, positive in compression; a negative s_2 means the far
    // edge is in tension.
    const double s_1 = bottom ? z_bottom - s.z : s.z - z_top;  // compressed edge
    const double s_2 = bottom ? z_top - s.z : s.z - z_bottom;
    if (d_w > 0.0 && s_1 > 0.0) {
        const double psi = s_2 / s_1;
        const double k = psi >= 0.0   ? 8.2 / (1.05 + psi)
                         : psi > -1.0 ? 7.81 - 6.29 * psi + 9.78 * psi * psi
                                      : 5.98 * (1.0 - psi) * (1.0 - psi);
        const double lambda = (d_w / t_w) / (28.4 * eps * std::sqrt(k));
        const double limit = 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * psi));
        const double rho = lambda > limit
                               ? std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda))
                               : 1.0;
        // The gap lies between two effective parts. Example: d_w = 1000, psi = -1, rho = 0.8 give
        // b_c = 500, b_eff = 400, b_e1 = 160 and a gap of 100 centred 210 from the compressed
        // edge.
        const double b_c = psi < 0.0 ? d_w / (1.0 - psi) : d_w;
        const double b_eff = rho * b_c;
        const double b_e1 = psi < 0.0 ? 0.4 * b_eff : 2.0 * b_eff / (5.0 - psi);
        const double gap = b_c - b_eff;
        const double z_gap = bottom ? z_bottom - b_e1 - gap / 2.0 : z_top + b_e1 + gap / 2.0;
        s.Remove(gap * t_w, z_gap, t_w * gap * gap * gap / 12.0);
    }
    return s.I / std::max(s.z, h - s.z);
}
