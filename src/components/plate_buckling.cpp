/*
 * Evaluates elastic critical stresses of a flat panel and the reduction factors that follow from
 * slenderness. Buckling_Sigma_E is the common base: the functions for normal stress and for shear
 * each multiply it by their buckling factor. For shear the chain runs on from the critical stress
 * through the slenderness to Buckling_Chi_W, which reads eta from the national parameters;
 * Buckling_Rho and Buckling_Panel_Factor work from their arguments alone. Printing only
 * accompanies the calculation and does not change a result.
 */
#include "components/plate_buckling.h"

#include <algorithm>
#include <cmath>

#include "annex/nad.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// The program-wide prefix may be null, which must not reach a %s.
const char* Pre() {
    return Print_Line_Prefix ? Print_Line_Prefix : "";
}

// Finishes a line the caller has left open, so the line break is written at whatever level.
void Print_Sigma_E(FILE* file, int level, double sigma_e) {
    if (level == 1)
        OLI_Printf(file, ",   ╠╬\\E╬r = %.1lf N/mm²"_cp, sigma_e);
    else if (level >= 2)
        OLI_Printf(file, "  mit ╠╬\\E╬r = (╔²%sE%st²)/(12%s(1-ã)%sb²) = %.1lf N/mm²"_cp, Times_Sign,
                   Times_Sign, Times_Sign, Times_Sign, sigma_e);
    OLI_Printf(file, "\n");
}

// A missing parameter set or an eta below 0.001 counts as not given and becomes 1.0, which also
// keeps the division 0.83 / eta in Buckling_Chi_W finite.
double Eta() {
    const EC3_Params* ec3 = NAD_Get_EC3();
    return (ec3 && ec3->ec3_8.eta >= 0.001) ? ec3->ec3_8.eta : 1.0;
}

}  // namespace

double Buckling_Sigma_E(const Plate* p) {
    if (!p || p->b < 0.001) return 0.0;
    const double nu = p->material.nu;
    // The constant is pi² / 12. Example: E = 210000, nu = 0.3, t = 10, b = 1000 give 19.0 N/mm².
    return p->material.E * 0.8224670334241132 * p->t * p->t / ((1.0 - nu * nu) * p->b * p->b);
}

double Buckling_Factor_K_Sigma(const Plate* plate, int internal, double* psi_out, double sigma_a,
                               double sigma_b, FILE* file, int level) {
    // For an outstand panel the order of the stresses matters: sigma_b belongs to the free edge,
    // where the larger compression gives the low factors, and sigma_a to the supported edge. An
    // internal panel gives the same k either way round.
    const bool larger_at_b = sigma_b > sigma_a;
    const double num = larger_at_b ? sigma_a : sigma_b, den = larger_at_b ? sigma_b : sigma_a;
    // The smaller stress over the larger, so psi is at most 1 when the larger is compression. Two
    // zero stresses count as uniform, psi = 1.
    const double psi = std::fabs(den) > 1e-12 ? num / den : 1.0;
    double k;
    if (internal) {
        // Example: stresses 200 and -100 give psi = -0.5 and k = 7.81 + 3.145 + 2.445 = 13.4. A
        // psi of exactly 0 uses the second formula, k = 7.81.
        if (psi > 0.0)
            k = 8.2 / (1.05 + psi);
        else if (psi > -1.0)
            k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
        else if (psi > -3.0)
            k = 5.98 * (1.0 - psi) * (1.0 - psi);
        else
            k = 23.92;
    } else if (larger_at_b) {
        if (psi > 0.0)
            k = 0.57 - 0.14 * psi;
        else if (psi > -1.0)
            k = 0.57 - 0.28 * psi;
        else if (psi > -3.0)
            k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        else
            k = 1.83;
    } else {
        if (psi > 0.0)
            k = 0.578 / (psi + 0.34);
        else if (psi > -1.0)
            k = 1.7 - 5.0 * psi + 17.1 * psi * psi;
        else
            k = 23.8;
    }
    if (psi_out) *psi_out = psi;
    // A null plate or one without width gives 0 here and so a result of 0, but psi has already
    // been handed out.
    const double sigma_e = Buckling_Sigma_E(plate);
    const double sigma_cr = k * sigma_e;
    if (file && level > 0) {
        OLI_Printf(file, "%s", Pre());
        OLI_Printf(file, "%s",
                   internal ? "zweiseitig gestütztes Blechfeld: "_cp
                            : "einseitig gestütztes Blechfeld: "_cp);
        OLI_Printf(file, "Spannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = %.3lf  ê  "_cp, psi);
        OLI_Printf(file, "Beulwert k╬\\╠╬r = %.2lf"_cp, k);
        OLI_Printf(file, "\n");
        OLI_Printf(file, "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp,
                   Pre(), Times_Sign, sigma_cr);
        Print_Sigma_E(file, level, sigma_e);
    }
    return sigma_cr;
}

double Buckling_Rho(int internal, FILE* file, int level, double lambda_p, double psi) {
    // Up to this slenderness there is no reduction; for psi = 1 the internal limit is 0.5 +
    // sqrt(0.03) = 0.673. The max keeps the root real for psi above about 1.55. An outstand panel
    // ignores psi.
    const double limit = internal ? 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * psi)) : 0.748;
    const bool full = lambda_p <= limit;
    double rho = 1.0;
    if (!full) {
        // lambda_p is above 0.5 here, so the division cannot meet zero. Example: lambda_p = 1 with
        // psi = 1 gives 1 - 0.22 = 0.78 for an internal panel and 0.812 for an outstand.
        const double reduced = internal ? (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p)
                                        : (lambda_p - 0.188) / (lambda_p * lambda_p);
        rho = std::min(1.0, reduced);
    }
    if (file && level > 0) {
        OLI_Printf(file, "%s", Pre());
        OLI_Printf(file, "Abminderungsfaktor ");
        const char* sign = Relation_Sign_Le(lambda_p, limit);
        if (internal)
            OLI_Printf(file, "für ┼╬\\p╬r %s 0.5 + (0.085-0.055%s©)╬/1/2╬r = %.3lf:  ╦ = "_cp, sign,
                       Times_Sign, limit);
        else
            OLI_Printf(file, "für ┼╬\\p╬r %s 0.748:  ╦ = "_cp, sign);
        if (!full) {
            if (internal)
                OLI_Printf(file, "(┼╬\\p╬r-0.055%s(3+©))/┼╬\\p╬r² = %.3lf ¾ "_cp, Times_Sign, rho);
            else
                OLI_Printf(file, "(┼╬\\p╬r-0.188)/┼╬\\p╬r² = %.3lf ¾ "_cp, rho);
        }
        OLI_Printf(file, "1");
        OLI_Printf(file, "\n");
    }
    return rho;
}

double Buckling_K_Tau(const Plate* plate, FILE* file, int level) {
    if (!plate || plate->b < 0.001) return 0.0;
    const double alpha = plate->l / plate->b;
    const bool long_panel = alpha > 1.001;
    // A panel without length gets k = 0 instead of a division by zero. Both formulas give 9.34 at
    // alpha = 1, so the tolerance of 0.001 causes no noticeable step. Example: l = 2000, b = 1000
    // give 5.34 + 4 / 4 = 6.34.
    const double k = alpha < 1e-9 ? 0.0
                     : long_panel ? 5.34 + 4.0 / (alpha * alpha)
                                  : 4.0 + 5.34 / (alpha * alpha);
    const double sigma_e = Buckling_Sigma_E(plate);
    const double tau_cr = k * sigma_e;
    if (file && level > 0) {
        OLI_Printf(file, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r"_cp, Pre(), alpha,
                   long_panel ? ">" : "¾"_cp);
        OLI_Printf(file, "%s",
                   long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²"_cp : " = 4 + 5.34/(a/h╬\\w╬r)²"_cp);
        OLI_Printf(file, " = %.2lf", k);
        if (level >= 2)
            OLI_Printf(file, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm"_cp, plate->l, plate->b);
        OLI_Printf(file, "\n");
        OLI_Printf(file,
                   "%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp,
                   Pre(), Times_Sign, tau_cr);
        Print_Sigma_E(file, level, sigma_e);
    }
    return tau_cr;
}

// Returns chi_w, not the slenderness, which appears only in the print.
double Buckling_Lambda_W(const Plate* plate, int rigid_end_post, FILE* file, int level,
                         double gate) {
    if (gate < 0.001 || !plate) return 0.0;
    // Called silently, so a caller wanting the derivation of tau_cr has to print Buckling_K_Tau
    // itself.
    const double tau_cr = Buckling_K_Tau(plate, nullptr, 0);
    const double f_yw = plate->material.f_y;
    // Example: f_yw = 235 and tau_cr = 120.3 give 0.76 * 1.398 = 1.06, from which Buckling_Chi_W
    // makes 0.83 / 1.06 = 0.78 with eta = 1.
    const double lambda_w = tau_cr > 0.001 ? 0.76 * std::sqrt(f_yw / tau_cr) : 0.0;
    if (file && level > 0) {
        OLI_Printf(file,
                   "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\yw╬r/Í╬\\cr,p╬r) = %.3lf"_cp,
                   Pre(), Times_Sign, lambda_w);
        if (level >= 2) OLI_Printf(file, ",  f╬\\yw╬r = %.1lf N/mm²"_cp, f_yw);
        OLI_Printf(file, "\n");
    }
    return Buckling_Chi_W(rigid_end_post, file, level, lambda_w);
}

double Buckling_Chi_W(int rigid_end_post, FILE* file, int level, double lambda_w) {
    const double eta = Eta();
    const bool print = file && level > 0;
    // Only the start of the line is written here; the branch taken below completes it and must end
    // it.
    if (print) {
        OLI_Printf(file, "%s", Pre());
        OLI_Printf(file, "Abminderungsfaktor ");
    }
    double chi;
    // At the limit 0.83 / lambda_w equals eta, so the first two ranges join and the tolerance of
    // 0.001 hardly shows.
    if (lambda_w < 0.83 / eta - 0.001) {
        chi = eta;
        if (print)
            OLI_Printf(file, "für ┼╬\\w╬r < 0.83/┴ = %.3lf:  ╝╬\\w╬r = %.3lf = ┴\n"_cp, 0.83 / eta,
                       chi);
    } else if (lambda_w <= 1.08 - 0.001) {
        chi = 0.83 / lambda_w;
        if (print)
            OLI_Printf(file,
                       "für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n"_cp,
                       0.83 / eta, chi);
    } else {
        // The end post matters only in this range. Example: lambda_w = 1.5 gives 1.37 / 2.2 =
        // 0.623 with a rigid end post and 0.553 without.
        chi = rigid_end_post ? 1.37 / (0.7 + lambda_w) : 0.83 / lambda_w;
        if (print) {
            OLI_Printf(file, "%s", "für ┼╬\\w╬r ‗ 1.08:  "_cp);
            OLI_Printf(file,
                       rigid_end_post
                           ? Printf_Format<double>("╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = %.3lf"_cp)
                           : Printf_Format<double>("╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf"_cp),
                       chi);
            OLI_Printf(file, "\n");
        }
    }
    return chi;
}

double Buckling_Panel_Factor(int kind, double* kappa_out, double alpha_0, double b_0, double t,
                             double L_e) {
    // This exit leaves *kappa_out untouched, so the caller must not read it after a 0 that comes
    // from missing dimensions.
    if (t < 0.001 || L_e < 0.001 || b_0 < 0.001) return 0.0;
    // An alpha_0 below 0.001 means not given and counts as 1. Together with the check above this
    // keeps kappa positive for the divisions below.
    const double kappa = (alpha_0 < 0.001 ? b_0 : alpha_0 * b_0) / L_e;
    if (kappa_out) *kappa_out = kappa;
    // EN 1993-1-5 Table 3.1.
    double beta_1, beta_2;
    // Up to 0.021 the full width counts. Example for the middle range: b_0 = 1000 and L_e = 5000
    // give kappa = 0.2, beta_1 = 1 / 1.256 = 0.796 and beta_2 = 1 / 2.252 = 0.444.
    if (kappa < 0.02 + 0.001) {
        beta_1 = beta_2 = 1.0;
    } else if (kappa < 0.7 + 0.001) {
        beta_1 = 1.0 / (1.0 + 6.4 * kappa * kappa);
        beta_2 = 1.0 / (1.0 + 6.0 * (kappa - 1.0 / (2500.0 * kappa)) + 1.6 * kappa * kappa);
    } else {
        beta_1 = 1.0 / (5.9 * kappa);
        beta_2 = 1.0 / (8.6 * kappa);
    }
    switch (kind) {
        case 0:
            // The condition caps the bracket at 1, so an end support never gets more than beta_1.
            // With kappa = 0.2 it is 0.796 * (0.55 + 0.125) = 0.537.
            return 0.025 / kappa <= 0.45 ? beta_1 * (0.55 + 0.025 / kappa) : beta_1;
        case 1:
            return beta_1;
        case 2:
            return beta_2;
        default:
            return 0.0;
    }
}
