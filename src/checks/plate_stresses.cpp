// Plate point stresses and utilisations (see plate_stresses.h).
#include "checks/plate_stresses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sections/grades/grades_steel.h"

namespace {

// Turns the internal forces at a point of a plate into stresses at both faces, finds the largest
// von Mises stress through the thickness and relates the extremes to strength limits. Plate_Check
// is the full path: it calculates stresses for the plate's thickness, fetches the strengths of its
// grade, converts them and passes both to Plate_Stress_Utilisation. The functions return 0 when an
// input is missing and keep no state between calls.
constexpr double kHalfDegrees = 28.64788975654116;  // 90/pi

void Face(double s_x, double s_y, double tau, Plate_Face_Stresses& f) {
    f.sigma_x = s_x, f.sigma_y = s_y, f.tau_xy = tau;
    const double mid = (s_x + s_y) / 2;
    // Radius of the stress circle. Stresses of 8 and 2 with a shear of 4 give a centre of 5 and a
    // radius of 0.5 * sqrt(36 + 64) = 5, hence principal stresses of 10 and 0.
    const double r = 0.5 * std::sqrt((s_x - s_y) * (s_x - s_y) + 4 * tau * tau);
    f.sigma_1 = mid + r;
    f.sigma_2 = mid - r;
    f.angle = std::atan2(4 * tau, s_x - s_y) * kHalfDegrees;
}

// Real roots of z³ + p z + q = 0.
int Depressed_Cubic_Roots(double p, double q, double roots[3]) {
    const double D = q * q / 4 + p * p * p / 27;
    // The relative tolerance sends a discriminant that is positive by rounding alone to the
    // trigonometric branch, so that double roots are not lost.
    if (D > 1e-12 * (std::fabs(q * q / 4) + std::fabs(p * p * p / 27)) || p > 0) {
        const double s = std::sqrt(std::max(D, 0.0));
        roots[0] = std::cbrt(-q / 2 + s) + std::cbrt(-q / 2 - s);
        return 1;
    }
    if (p == 0) {
        roots[0] = std::cbrt(-q);
        return 1;
    }
    // Three real roots, trigonometric solution.
    const double m = 2 * std::sqrt(-p / 3);
    // Rounding can push the quotient just past 1, where acos returns no number.
    const double arg = std::clamp(3 * q / (p * m), -1.0, 1.0);
    const double phi = std::acos(arg) / 3;
    for (int k = 0; k < 3; ++k) roots[k] = m * std::cos(phi - 2 * std::numbers::pi * k / 3);
    return 3;
}

}  // namespace

int Plate_Point_Stresses(const Plate_Forces* forces, Plate_Stress_Result* result, double t) {
    if (!forces || !result) return 0;
    Plate_Stress_Result& r = *result;
    r = {};
    // A thickness of zero or less makes every stress 0, and the function still returns 1.
    const double k = t > 0 ? 100.0 / t : 0.0;
    r.sigma_x_m = 0.001 * k * forces->n_x;
    r.sigma_y_m = 0.001 * k * forces->n_y;
    r.tau_m = 0.001 * k * forces->n_xy;
    r.sigma_x_b = 0.006 * k * k * forces->m_x;
    r.sigma_y_b = 0.006 * k * k * forces->m_y;
    r.tau_b = 0.006 * k * k * forces->m_xy;
    r.tau_q_x = 0.0015 * k * forces->q_x;
    r.tau_q_y = 0.0015 * k * forces->q_y;
    for (int f = 0; f < 2; ++f) {
        // Face 0 lies at zeta = -1 and face 1 at +1, so bending enters with opposite signs.
        const double s = f == 0 ? -1.0 : 1.0;
        Face(r.sigma_x_m + s * r.sigma_x_b, r.sigma_y_m + s * r.sigma_y_b, r.tau_m + s * r.tau_b,
             r.face[f]);
    }
    r.tau_q = std::hypot(r.tau_q_x, r.tau_q_y);
    r.tau_max = r.tau_q;
    for (const Plate_Face_Stresses& f : r.face)
        r.tau_max = std::max(r.tau_max, 0.5 * (f.sigma_1 - f.sigma_2));

    // von Mises through the thickness: sigma_x = a0 + a1 zeta, sigma_y = b0
    // + b1 zeta, tau = c0 + c1 zeta, transverse shear tau_q (1 - zeta²).
    const double a0 = r.sigma_x_m, a1 = r.sigma_x_b, b0 = r.sigma_y_m, b1 = r.sigma_y_b;
    const double c0 = r.tau_m, c1 = r.tau_b, Q = r.tau_q * r.tau_q;
    const double A2 = a1 * a1 + b1 * b1 - a1 * b1 + 3 * c1 * c1;
    const double A1 = 2 * a0 * a1 + 2 * b0 * b1 - a0 * b1 - a1 * b0 + 6 * c0 * c1;
    const double A0 = a0 * a0 + b0 * b0 - a0 * b0 + 3 * c0 * c0;
    // Square of the von Mises stress; the terms with Q come from expanding 3 Q (1 - z²)².
    auto f2 = [&](double z) {
        return 3 * Q * z * z * z * z + (A2 - 6 * Q) * z * z + A1 * z + A0 + 3 * Q;
    };
    double best = f2(-1.0), zeta = -1.0;
    auto consider = [&](double z) {
        if (!(z > -1.0 && z < 1.0)) return;
        const double v = f2(z);
        // The relative margin lets ties keep the earlier position: pure bending, equal at both
        // faces, reports zeta = -1.
        if (v > best + 1e-6 * std::fabs(best)) best = v, zeta = z;
    };
    if (f2(1.0) > best + 1e-6 * std::fabs(best)) best = f2(1.0), zeta = 1.0;
    if (Q > 0) {
        double roots[3];
        // Zeros of the derivative, divided by 12 Q. Transverse shear alone gives p = -1 and q = 0
        // with roots 1, 0 and -1; the middle one yields 3 Q.
        const int n = Depressed_Cubic_Roots(2 * (A2 - 6 * Q) / (12 * Q), A1 / (12 * Q), roots);
        for (int i = 0; i < n; ++i) consider(roots[i]);
    } else if (A2 != 0) {
        consider(-A1 / (2 * A2));
    }
    r.sigma_v_max = std::sqrt(std::max(best, 0.0));
    r.zeta = zeta;
    return 1;
}

int Plate_Stresses_For(const Member_Plate* plate, const Plate_Forces* forces,
                       Plate_Stress_Result* result) {
    if (!plate || !forces || !result) return 0;
    return Plate_Point_Stresses(forces, result, 10.0 * plate->t);
}

int Plate_Stress_Utilisation(int32_t flags, const double limits[4],
                             const Plate_Stress_Result* result, Plate_Utilisation* u) {
    if (!limits || !result || !u) return 0;
    *u = {};
    // Starting from 0 means that a point wholly in tension has a compression utilisation of 0.
    double lowest = 0.0, highest = 0.0;
    for (const Plate_Face_Stresses& f : result->face)
        for (double s : {f.sigma_x, f.sigma_y, f.sigma_1, f.sigma_2}) {
            lowest = std::min(lowest, s);
            highest = std::max(highest, s);
        }
    // A limit of zero or less gives a utilisation of 0, so a missing strength never governs.
    auto ratio = [](double s, double limit) { return limit > 0 ? s / limit : 0.0; };
    auto take = [&](double U, double stress) {
        if (U > u->U_max) u->U_max = U, u->stress = stress;
    };
    const bool normal = flags & kPlate_U_Normal;
    if (normal && (flags & kPlate_U_Compression)) {
        u->U_compression = ratio(-lowest, limits[0]);
        take(u->U_compression, lowest);
    }
    if (normal && (flags & kPlate_U_Tension)) {
        u->U_tension = ratio(highest, limits[1]);
        take(u->U_tension, highest);
    }
    if (flags & kPlate_U_Shear) {
        u->U_shear = ratio(result->tau_max, limits[2]);
        take(u->U_shear, result->tau_max);
    }
    if (flags & kPlate_U_Von_Mises) {
        u->U_von_Mises = ratio(result->sigma_v_max, limits[3]);
        take(u->U_von_Mises, result->sigma_v_max);
    }
    u->U_normal = std::max(u->U_compression, u->U_tension);
    return 1;
}

int Plate_Check(const Member_Plate* plate, const Plate_Forces* forces, Plate_Stress_Result* result,
                Plate_Utilisation* utilisation) {
    if (!Plate_Stresses_For(plate, forces, result)) return 0;
    double limits[4];
    // On failure the stresses are already in result, while utilisation stays untouched.
    if (!StGuete_Get_Strengths(plate->grade, 10.0 * plate->t, 1.0, limits)) return 0;
    for (double& l : limits) l *= 0.1;  // N/mm² -> kN/cm²
    return Plate_Stress_Utilisation(kPlate_U_Normal | kPlate_U_Compression | kPlate_U_Tension |
                                        kPlate_U_Shear | kPlate_U_Von_Mises,
                                    limits, result, utilisation);
}
