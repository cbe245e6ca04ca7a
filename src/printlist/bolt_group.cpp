/*
 * Computes the elastic force distribution in a bolt group and prints it in print-list markup, and
 * also computes the material factor epsilon for steel. Bolt_Group_Properties sums weights,
 * centroid and second moments. Print_Bolt_Group_Max_Force calls it, moves the loads to the
 * centroid, finds the most loaded bolt and, given a file, writes the results. Inputs are in N, mm
 * and Nmm; the printed values are scaled to kN, kNm and cm².
 */
#include "printlist/bolt_group.h"

#include <cmath>

#include "foundation/numeric.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

// Holds the properties from the last force calculation that had a load. A call with all loads near
// zero returns before touching it, so the values of an earlier call then remain.
Bolt_Group_Values Bolt_Group_Result;

// Any output pointer may be null, and weights may be null for a weight of 1 per bolt. With n <= 0
// all results are 0. reference_kind 0 takes the second moments about the centroid, 1 about the
// origin, any other value about (y0, z0); ys and zs give the centroid in every case.
void Bolt_Group_Properties(int n, const double* y, const double* z, const double* weights,
                           double* ys, double* zs, double* total, double* sum_z2, double* sum_y2,
                           double* polar, int reference_kind, double y0, double z0) {
    double g = 0.0, sy = 0.0, sz = 0.0, syy = 0.0, szz = 0.0;
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            const double w = weights ? weights[i] : 1.0;
            g += w;
            sy += w * y[i];
            sz += w * z[i];
        }
        // Guards the division: at a smaller total weight, sy and sz stay plain weighted sums. Two
        // bolts at y = 0 and 100 with weight 1 give 100 / 2 = 50.
        if (g > 0.001) {
            sy /= g;
            sz /= g;
        }
        double ry = y0, rz = z0;
        if (reference_kind == 0) {
            ry = sy;
            rz = sz;
        } else if (reference_kind == 1) {
            ry = rz = 0.0;
        }
        // Needs a second pass because the reference point may be the centroid, known only after
        // the first.
        for (int i = 0; i < n; ++i) {
            const double w = weights ? weights[i] : 1.0;
            syy += w * (y[i] - ry) * (y[i] - ry);
            szz += w * (z[i] - rz) * (z[i] - rz);
        }
    }
    if (ys) *ys = sy;
    if (zs) *zs = sz;
    if (total) *total = g;
    if (sum_z2) *sum_z2 = szz;
    if (sum_y2) *sum_y2 = syy;
    if (polar) *polar = syy + szz;
}

namespace {

// A value as printed with the given decimals: one that rounds to zero is
// printed 0, not "-0.00".
double Shown(double v, int decimals) {
    // The limit is half of the last printed digit: with 2 decimals it is 0.005, so -0.004 becomes
    // 0 while -0.006 still prints as -0.01.
    return std::fabs(v) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : v;
}

void Print_Derivation(FILE* file, const Bolt_Group_Values& g, double vy, double vz, double m,
                      bool with_factors) {
    const char* p = OLI_Line_Prefix;
    const char* x = Times_Sign;
    OLI_Printf(file, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n"_cp, p,
               g.ys, g.zs);
    OLI_Printf(file,
               "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "
               "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n"_cp,
               p, x, g.area, g.ip / 100.0);
    OLI_Printf(file,
               "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "
               "M╬\\x╬r' = %.2lf kNm\n"_cp,
               p, vy / 1000.0, vz / 1000.0, m / 1.0e6);
    if (with_factors)
        OLI_Printf(file,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - "
                   "M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + "
                   "M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = (T╬\\y,i╬r² + "
                   "T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                   p, x, x, x, x);
    else
        OLI_Printf(file,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                   "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = "
                   "(T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                   p, x, x);
}

}  // namespace

// Returns the largest resultant bolt force in N, and the components of bolt k (counted from 0)
// through ty and tz. Both pointers are needed for a single bolt; otherwise the maximum is printed
// instead. factors weight the bolts and may be null.
double Print_Bolt_Group_Max_Force(int n, const double* y, const double* z, const double* factors,
                                  double vy, double vz, double mx, double y0, double z0, int k,
                                  int kind, double* ty, double* tz, double* t_max, FILE* file,
                                  int level) {
    if (ty) *ty = 0.0;
    if (tz) *tz = 0.0;
    if (t_max) *t_max = 0.0;
    // A bolt outside the group counts as not requested.
    if (!ty || !tz || k < 0 || k >= n) k = -1;
    if (std::fabs(vy) < 0.001 && std::fabs(vz) < 0.001 && std::fabs(mx) < 0.001) return 0.0;

    Bolt_Group_Values& g = Bolt_Group_Result;
    Bolt_Group_Properties(n, y, z, factors, &g.ys, &g.zs, &g.area, &g.sum_z2, &g.sum_y2, &g.ip, 0,
                          0.0, 0.0);
    // Kinds 1 and 2 let the moment act through one lever arm only, so the divisor must be the
    // matching single sum for the bolt forces to balance the moment.
    if (kind == 1) g.ip = g.sum_y2;
    if (kind == 2) g.ip = g.sum_z2;

    // Moves the loads from (y0, z0) to the centroid: vz = 10000 N acting 50 mm from it in y adds
    // or removes 500000 Nmm.
    const double m = mx + vz * (g.ys - y0) + vy * (z0 - g.zs);
    const bool moment_taken = g.ip > 0.001;
    double best = 0.0, ty_k = 0.0, tz_k = 0.0, t_k = 0.0;
    int best_i = 0;
    for (int i = 0; i < n; ++i) {
        const double f = factors ? factors[i] : 1.0;
        const double yi = y[i] - g.ys, zi = z[i] - g.zs;
        double tyi = vy / g.area, tzi = vz / g.area;
        // Two unweighted bolts at y = 0 and 100, z = 0, under mx = 1e6 Nmm alone have ip = 2 * 50²
        // = 5000, so each gets 1e6 / 5000 * 50 = 10000 N in z, with opposite signs.
        if (moment_taken) {
            if (kind != 1) tyi -= m / g.ip * zi;
            if (kind != 2) tzi += m / g.ip * yi;
        }
        // The area is the sum of the factors, so the scaled direct shares add up to vy and vz
        // again.
        tyi *= f;
        tzi *= f;
        const double ti = std::sqrt(tyi * tyi + tzi * tzi);
        // The strict comparison keeps the first of equally loaded bolts.
        if (ti > best) {
            best = ti;
            best_i = i;
        }
        if (i == k) {
            ty_k = tyi;
            tz_k = tzi;
            t_k = ti;
        }
    }
    if (k >= 0) {
        *ty = ty_k;
        *tz = tz_k;
    }

    if (file) {
        // The printed formulas use the full polar moment, so they are left out for kinds 1 and 2.
        if (level > 0 && kind <= 0) Print_Derivation(file, g, vy, vz, m, factors != nullptr);
        if (k >= 0) {
            const int no = k + 1;
            OLI_Printf(file, "%s%s %d: ╬t"_cp, OLI_Line_Prefix, "Punkt", no);
            OLI_Printf(file, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t"_cp, no,
                       Shown(y[k] - g.ys, 1), no, Shown(z[k] - g.zs, 1));
            const double ty_kn = Shown(ty_k / 1000.0, 2), tz_kn = Shown(tz_k / 1000.0, 2);
            // Without vy and moment only the z component can differ from zero, so one signed value
            // replaces the three; the next branch does the same for y.
            if (std::fabs(vy) < 0.001 && std::fabs(m) < 0.001)
                OLI_Printf(file, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n"_cp, no, no, tz_kn);
            else if (std::fabs(vz) < 0.001 && std::fabs(m) < 0.001)
                OLI_Printf(file, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n"_cp, no, no, ty_kn);
            else
                OLI_Printf(
                    file,
                    "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n"_cp, no,
                    ty_kn, no, tz_kn, no, t_k / 1000.0);
        } else if (best > 0.001) {
            OLI_Printf(file,
                       "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d "
                       "Schrauben\n"_cp,
                       OLI_Line_Prefix, best_i + 1, best / 1000.0, n);
        } else {
            OLI_Printf(file, "%sMaximale Beanspruchung nicht ermittelbar %s\n", OLI_Line_Prefix,
                       Markup_Error_Exclamation());
        }
        // The forces above then contain no share of the moment, which the hint tells the reader.
        if (!moment_taken && std::fabs(m) > 0.001) {
            char hint[200];
            Checked_Snprintf(hint, sizeof hint,
                             "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht "
                             "aufgenommen werden (n╬\\x╬r%sn╬\\z╬r < 2)"_cp,
                             m / 1.0e6, Times_Sign);
            Print_Hint_Line(file, hint);
        }
    }
    if (t_max) *t_max = best;
    return best;
}

// Returns 0 and prints nothing when fy is practically zero; a missing e becomes 210000. The
// printed text shows the modulus only if it differs by more than 1, while the calculation uses e
// as given.
double Compute_Epsilon(double fy, double e, FILE* file) {
    if (fy < 0.001) return 0.0;
    if (e < 0.001) e = 210000.0;
    const double eps = Epsilon_Factor(235.0, fy, 210000.0, e);
    if (file) {
        const bool e_differs = std::fabs(e - 210000.0) > 1.0;
        OLI_Printf(file, "%s", "\xBE");
        if (235.0 / fy > 0.1) {
            OLI_Printf(file, " = (235/%.0lf", fy);
            if (e_differs) OLI_Printf(file, "%s%.0lf/210000", Times_Sign, e);
            OLI_Printf(file, "%s", ")╬/0.5╬r"_cp);
        } else if (e_differs) {
            OLI_Printf(file, " = (%.0lf/210000%s", e, ")╬/0.5╬r"_cp);
        }
        OLI_Printf(file, " = %.3lf", eps);
    }
    return eps;
}
