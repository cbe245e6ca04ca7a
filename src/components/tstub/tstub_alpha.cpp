// The curves of Figure 6.11 are modelled by one family over alpha = a:
//   k(a) = 1.25/(a - 2.75)   level of the flat part,
//   x(a) = 0.5 a k(a)        lambda_2 where the flat part begins,
//   lambda_1 = k + (1 - k) ((x - lambda_2)/x)^(a/sqrt2) for lambda_2 < x.
// alpha is found by bisection in [4.45, 8]; should that fail, from the
// digitised chart, and outside the chart by a search along a.
//
// The family lies above the curves of the figure where lambda_2 is small
// (at lambda_1 = 0.45, lambda_2 = 0.23 it gives 7.43 where the figure gives
// 7.18), and a larger alpha is a longer effective length.  So the value of
// the digitised chart is taken where it is the smaller: below lambda_2 = 0.1
// the chart's first row (alpha grows as lambda_2 falls, so that row is on
// the safe side), beyond 1.4 its last (the curves are flat there).
#include "components/tstub/tstub_alpha.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "checks/bolted_check_rule.h"
#include "foundation/ctools.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kExponent_Per_Alpha = 0.7071067811865475;  // 1/sqrt2

// The curve of the family for a, with the power term only where
// lambda_2 < x(a) - margin.
double Family_Lambda_1(double a, double lambda_2, double margin) {
    const double k = 1.25 / (a - 2.75);
    const double x = 0.5 * a * k;
    if (!(x - margin > lambda_2)) return k;
    return k + (1.0 - k) * std::pow((x - lambda_2) / x, a * kExponent_Per_Alpha);
}

// The limiting curves alpha = 4.45 and alpha = 8.
double Lambda_1_At_4_45(double lambda_2) {
    return 0.7352941176470588 +
           0.26470588235294124 *
               std::pow((1.6360294117647058 - lambda_2) * 0.6112359550561798, 3.1466251762801365);
}
double Lambda_1_At_8(double lambda_2) {
    if (lambda_2 >= 0.9523809523809523) return 0.23809523809523808;
    return 0.23809523809523808 +
           0.7619047619047619 * std::pow((0.9523809523809523 - lambda_2) * 1.05, 5.65685424949238);
}

// Digitised chart: lambda_1 of the curves (columns) at lambda_2 = 0.1 i.
constexpr int kCurves = 9;
constexpr int kRows = 15;
constexpr double Chart_Alpha[kCurves] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};
constexpr double Chart[kRows][kCurves] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.50, 0.60, 0.68, 0.73, 0.80, 0.84, 0.90, -1},
    {0.29, 0.40, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.30, 0.40, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.40, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.70, 0.73},
};

double Chart_Alpha_Factor(double lambda_1, double lambda_2) {
    const double l1 = std::max(lambda_1, 0.23);
    int i = 14;
    for (int j = 1; j <= 13; ++j)
        if (lambda_2 < 0.1 * j) {
            i = j;
            break;
        }
    double value[kCurves];
    bool has[kCurves];
    for (int c = 0; c < kCurves; ++c) {
        has[c] = Chart[i - 1][c] >= 0.0 && Chart[i][c] >= 0.0;
        value[c] = 0.0;
        if (has[c])
            Interpolate_Linear_2(0.1 * (i - 1), Chart[i - 1][c], 0.1 * i, Chart[i][c], lambda_2,
                                 &value[c]);
    }
    double alpha = 4.45;
    for (int c = 0; c < kCurves; ++c) {
        if (!has[c]) continue;
        if (std::fabs(value[c] - l1) < 0.01) {
            alpha = Chart_Alpha[c];
            break;
        }
        if (value[c] > l1) {
            if (c == 0) {
                alpha = 8.0;  // below the alpha = 8 curve
                break;
            }
            if (has[c - 1] && value[c - 1] > 0.01) {
                Interpolate_Linear_2(value[c - 1], Chart_Alpha[c - 1], value[c], Chart_Alpha[c], l1,
                                     &alpha);
                break;
            }
        }
    }
    return std::min(std::max(alpha, 4.45), 8.0);
}

// Search along a from 2.76 in steps of 0.0001; -1 when no curve comes
// within 0.001 of lambda_1.
double Searched_Alpha_Factor(double lambda_1, double lambda_2) {
    double best = -1.0, best_d = 0.0;
    for (int j = 0; j < 100000; ++j) {
        const double a = 2.76 + 0.0001 * j;
        const double d = std::fabs(Family_Lambda_1(a, lambda_2, 0.001) - lambda_1);
        if (d < 0.0001) return a;
        if (best < 0.0 || d < best_d) {
            best = a;
            best_d = d;
        }
    }
    return best_d < 0.001 ? best : -1.0;
}

struct Alpha_Value {
    double alpha;
    const char* label;  // where the value comes from, for the print list
};

Alpha_Value Compute_Alpha(double lambda_1, double lambda_2) {
    double alpha = -1.0;
    bool fallback = false;
    const char* label = " (berechnet)";
    const double upper =
        lambda_2 < 1.6360294117647058 ? Lambda_1_At_4_45(lambda_2) : 0.7352941176470588;
    if (lambda_1 >= upper) {
        alpha = 4.45;
    } else if (lambda_1 <= Lambda_1_At_8(lambda_2)) {
        alpha = 8.0;
    } else {
        double low = 4.45, high = 8.0;
        for (int step = 0; step < 100; ++step) {
            const double mid = 0.5 * (low + high);
            const double l1 = Family_Lambda_1(mid, lambda_2, 0.0);
            if (std::fabs(l1 - lambda_1) / lambda_1 < 0.001) {
                alpha = mid;
                break;
            }
            if (l1 <= lambda_1)
                high = mid;
            else
                low = mid;
        }
        if (alpha < 0.0) {
            fallback = true;
            if (lambda_1 > 0.9 || lambda_2 < 0.02 || lambda_2 > 1.4) {
                alpha = Searched_Alpha_Factor(lambda_1, lambda_2);
                label = " (n. Wagenknecht)";
            } else {
                alpha = Chart_Alpha_Factor(lambda_1, lambda_2);
                label = " (s. Bild 6.11)";
            }
        }
    }

    // EN 1993-1-8 Figure 6.11: the figure's value where it is the smaller.
    if (!fallback) {
        const double chart = Chart_Alpha_Factor(lambda_1, std::clamp(lambda_2, 0.1, 1.4));
        if (chart < alpha - 1e-9) {
            alpha = chart;
            label = " (s. Bild 6.11)";
        }
    }
    return Alpha_Value{alpha, label};
}

// alpha depends on lambda_1 and lambda_2 alone, and the rows of a joint ask
// for the same few pairs on every side of every load combination: the
// pairs asked for last, compared bit for bit.
Alpha_Value Alpha_Of(double lambda_1, double lambda_2) {
    struct Entry {
        std::uint64_t lambda_1, lambda_2;
        Alpha_Value value;
    };
    constexpr int kEntries = 16;
    thread_local Entry memo[kEntries];
    thread_local int used = 0, next = 0;
    const auto l1 = std::bit_cast<std::uint64_t>(lambda_1);
    const auto l2 = std::bit_cast<std::uint64_t>(lambda_2);
    for (int i = 0; i < used; ++i)
        if (memo[i].lambda_1 == l1 && memo[i].lambda_2 == l2) return memo[i].value;
    const Alpha_Value v = Compute_Alpha(lambda_1, lambda_2);
    memo[next] = Entry{l1, l2, v};
    next = (next + 1) % kEntries;
    used = std::max(used, next == 0 ? kEntries : next);
    return v;
}

}  // namespace

double TStub_Alpha_Factor(FILE* file, int level, double m, double e, double m_2) {
    if (m < 0.001 || e < 0.001) return -1.0;
    const double lambda_1 = m / (m + e);
    const double lambda_2 = m_2 / (m + e);
    const bool show = file && level >= 1;
    Indent_Scope in;
    if (show) {
        OLI_Printf(file, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche"_cp,
                   OLI_Line_Prefix);
        if (level >= 2) {
            OLI_Printf(file, ":\n");
            in.Add(file);
            OLI_Printf(file,
                       "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = "
                       "%.3lf"_cp,
                       OLI_Line_Prefix, lambda_1, lambda_2);
        }
    }

    const auto [alpha, label] = Alpha_Of(lambda_1, lambda_2);
    if (!file) return alpha;
    if (alpha >= 0.0) {
        if (show)
            OLI_Printf(file, "%s ║ = %.2lf%s\n"_cp, level >= 2 ? "  ê "_cp : "", alpha, label);
    } else if (level <= 0) {
        OLI_Printf(file, "%sBeiwert ║ "_cp, OLI_Line_Prefix);
        OLI_Printf(file, "%s", "für ausgesteifte Stützenflansche/Stirnbleche "_cp);
        OLI_Printf(file, "nicht ermittelbar !\n");
    } else {
        OLI_Printf(file, "\n");
        OLI_Printf(file, "%sBeiwert ║ "_cp, OLI_Line_Prefix);
        OLI_Printf(file, "nicht ermittelbar !\n");
    }
    return alpha;
}
