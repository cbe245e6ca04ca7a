// Plastic interaction of simple section models.
#include "sections/request/plastic_interaction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Finds the bending moment a simplified section can still carry beside a given normal force and
// shear force, and how far the section is used. Each model first forms the shear ratio v and the
// normal force ratio n, stops early when one is used up, and otherwise reduces the plastic moment
// to M_lim. The common tail then compares M with that limit. What each entry of values means
// depends on the model.
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kCap = 1.25e-6;  // 1.25 f_yd W_el in the unit of M

}  // namespace

double Copy_Sign(double a, double b) {
    return b >= 0 ? std::fabs(a) : -std::fabs(a);
}

int32_t Plastic_Interaction_By_Type(double N, double M, double V, const double values[6],
                                    int32_t model, double* limit_moment, int32_t* exceeded,
                                    double* utilisation, double report[2]) {
    double U = 0;
    if (model < 1 || model > 5 || !values) {
        if (utilisation) *utilisation = 0;
        return -1;
    }
    double M_lim = M;
    // These defaults survive an early stop: codes 1 to 4 leave the limit moment at M and the
    // exceeded flag at 0, so callers must look at the return code first.
    if (limit_moment) *limit_moment = M;
    if (exceeded) *exceeded = 0;
    if (utilisation) *utilisation = -1;
    auto stop = [&](int32_t code, double ratio, double limit, double u) {
        if (utilisation) *utilisation = u;
        if (report) {
            report[0] = ratio;
            report[1] = limit;
        }
        return code;
    };
    const double* x = values;
    const double f = x[4];
    double n = 0, v = 0;
    switch (model) {
        case INTERACTION_DOUBLY_SYMMETRIC_I: {
            n = std::fabs(N) / (x[0] * f);
            v = kSqrt3 * std::fabs(V) / (f * x[1] * x[2]);
            const double M_pl = x[3] * f;
            if (n > 1) return stop(1, n, 1, n);
            // The formulas hold up to v = 0.9.
            if (v > 0.9) return stop(2, v, 0.9, v / 0.9);
            if (n <= 0.1)
                M_lim = v <= 0.33 ? M_pl : M_pl * (1 - 0.37 * v) / 0.88;
            else
                M_lim = v <= 0.33 ? M_pl * (1 - n) / 0.9 : 1.25 * M_pl * (1 - 0.89 * n - 0.33 * v);
            break;
        }
        case INTERACTION_THREE_PART_I: {
            v = kSqrt3 * std::fabs(V) / (x[2] * f);
            if (v > 1) return stop(2, v, 1, v);
            // Above a third of the shear resistance the web counts with a reduced area; v = 0.6
            // leaves 0.8 of it.
            const double A_w = v <= 0.33333 ? x[2] : std::sqrt(1 - v * v) * x[2];
            const double A = x[0] + x[1] + A_w;
            const double N_pl = f * A;
            // The sign is turned, so a negative N gives a positive n; the branches below depend on
            // it.
            n = -N / N_pl;
            if (std::fabs(n) > 1) return stop(3, n, 1, n);
            double a = x[0] / A, b = x[1] / A;
            // Swapping the flange shares lets one set of formulas serve both senses of bending.
            if (M < 0) std::swap(a, b);
            const double w = A_w / A;
            double k;
            // The branches place the neutral axis in flange b, in the web or in flange a. With a =
            // b = 0.3, w = 0.4 and n = 0 the web branch gives k = 0.5 - 0.1 = 0.4. Without a web
            // the outer two ranges meet, which keeps the division by w out of reach.
            if (n >= 1 - 2 * b)
                k = (a + w / 2) * (1 - n);
            else if (n > 2 * a - 1)
                k = (1 - n) * (a + w / 2) + (n - 1 + 2 * b) * (1 - 2 * b - n) / (4 * w);
            else
                k = (b + w / 2) * (1 + n);
            M_lim = x[3] * N_pl * k;
            break;
        }
        case INTERACTION_FLANGES_AND_WEB: {
            v = kSqrt3 * std::fabs(V) / (x[1] * f);
            if (v > 1) return stop(2, v, 1, v);
            const double A_w = v <= 0.33333 ? x[1] : std::sqrt(1 - v * v) * x[1];
            const double A = x[0] - x[1] + A_w;
            n = std::fabs(N) / (f * A);
            if (n > 1) return stop(1, n, 1, n);
            const double w = A_w / A;
            const double M_pl = f * A * (2 - w) * x[2] / 4;
            // Both formulas meet at n = w: for w = n = 0.5 each gives 2/3 of M_pl.
            M_lim = n <= w ? M_pl * (1 - n * n / (w * (2 - w))) : M_pl * (1 - n) / (1 - w / 2);
            break;
        }
        case INTERACTION_TWO_STRIPS: {
            v = kSqrt3 / 2 * std::fabs(V) / (x[0] * f);
            if (v > 1) return stop(2, v, 1, v);
            const double rho = v <= 0.25 ? 1.0 : std::sqrt(1 - v * v);
            const double A = 2 * rho * x[0] + x[1];
            const double N_pl = f * A;
            n = std::fabs(N) / N_pl;
            if (n > 0.999) return stop(1, n, 1, n);
            const double a = x[1] / A;
            const double M_0 = N_pl * (1 - a) * x[2] / 4;
            const double r = (n - a) / (1 - a);
            // Up to n = a the part x[1] carries the normal force alone and the moment stays whole;
            // beyond that the strips lose r squared.
            M_lim = n <= a ? M_0 : M_0 * (1 - r * r);
            M_lim = std::min(M_lim, kCap * f * x[5]);
            break;
        }
        case INTERACTION_ROUND_TUBE: {
            v = kSqrt3 / 2 * std::fabs(V) / (x[0] * x[1] * f);
            if (v > 1) return stop(2, v, 1, v);
            const double rho = v <= 0.25 ? 1.0 : std::sqrt(1 - v * v);
            const double N_pl = rho * std::numbers::pi * x[0] * x[1] * f;
            n = std::fabs(N) / N_pl;
            if (n > 1) return stop(1, n, 1, n);
            const double M_pl = N_pl * x[0] / std::numbers::pi;
            const double m = std::fabs(M) / M_pl;
            // Bending is tested against the moment reduced by shear only, before the normal force
            // lowers it.
            if (m > 1) return stop(4, m, 1, m);
            M_lim = std::min(M_pl * std::cos(std::numbers::pi * n / 2), kCap * f * x[5]);
            break;
        }
    }
    const double lim = std::fabs(M_lim);
    int32_t over = std::fabs(M) > lim ? 1 : 0;
    double m = 0;
    // A zero limit must not be divided by: no moment then counts as 0, any other as infinite use.
    if (lim != 0)
        m = std::fabs(M) / lim;
    else if (M != 0)
        m = std::numeric_limits<double>::infinity();
    U = std::max({m, std::fabs(n), v});
    // Reaching a limit exactly also counts as exceeded, whichever of the three ratios governs.
    if (U >= 1) over = 1;
    if (limit_moment) *limit_moment = Copy_Sign(lim, M);
    if (exceeded) *exceeded = over;
    if (utilisation) *utilisation = U;
    return 0;
}
