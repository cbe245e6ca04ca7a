// Plate buckling checks of EN 1993-1-5: effective width (Section 4 with
// 4.5.4 and 3.2), shear buckling (Section 5) and the reduced stress method
// (Section 10).
#include <algorithm>
#include <cmath>

#include "annex/nad.h"
#include "components/plate_buckling.h"
#include "parts/buckling_premises.h"
#include "parts/section_class.h"
#include "platform/cp850.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// A shear stress yields at f_y / sqrt(3), so this constant turns f_y into the plastic shear
// resistance of the web and scales the utilisation of a plate under shear alone.
constexpr double kSqrt3 = 1.7320508075688772;

// Keeps a null prefix away from the %s of the print formats; an unset prefix prints as nothing.
const char* Pre() {
    return Print_Line_Prefix ? Print_Line_Prefix : "";
}

// The factor on the upper limit of V_b,Rd in Buckling_Shear_Resistance. Without EC3 parameters, or
// with an eta below 0.001, it falls back to 1.0, so an unset parameter cannot cut the shear
// resistance to zero.
double Eta() {
    const EC3_Params* ec3 = NAD_Get_EC3();
    return (ec3 && ec3->ec3_8.eta >= 0.001) ? ec3->ec3_8.eta : 1.0;
}

// Selects the shear lag method in Buckling_Effective_Width_Check. Without EC3 parameters it is 3,
// which is handled there in the same way as 0.
int Shear_Lag_Note() {
    const EC3_Params* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->ec3_8.shear_lag_note : 3;
}

// Moves the indent relative to its present value, so each call with a positive step needs a
// matching negative one on the same condition; otherwise the lines that follow stay shifted.
void Indent(FILE* file, double cm) {
    if (file) OLI_Set_Left_Indent(OLI_Get_Left_Indent() + cm);
}

// "Beanspruchbarkeit " and a shear resistance V (N) by its formula, whose
// four products are signed; the caller ends the line.
void Print_Resistance(
    FILE* file, Printf_Format<const char*, const char*, const char*, const char*, double> formula,
    double V) {
    OLI_Printf(file, "%s", Pre());
    OLI_Printf(file, "Beanspruchbarkeit ");
    // The four signs fill the products of the formula in order, so a format passed in must have
    // exactly four %s before its number. V comes in N and is printed in kN.
    OLI_Printf(file, formula, Times_Sign, Times_Sign, Times_Sign, Times_Sign, V * 0.001);
}

// Interaction of plate-like and column-like behaviour (4.5.4); rho_c.
double Column_Like(const Plate& p, double sigma_cr_p, double rho, FILE* file, int level) {
    const double E = p.material.E, nu = p.material.nu, f_y = p.material.f_y;
    const double a = p.l, t = p.t;
    // Without a length, a yield strength or a modulus there is no column to compare with, and the
    // divisions by a and f_y below would fail; the plate factor then stands unchanged.
    if (a < 0.001 || f_y < 0.001 || E < 0.001) return rho;
    // Euler stress of a plate strip of length a that is free along its long edges. With E =
    // 210000, nu = 0.3, t = 10 and a = 1000 it is about 19.0 N/mm². It falls with the square of a,
    // so column-like behaviour matters for short plates.
    const double sigma_cr_c = M_PI * M_PI * E * t * t / (12.0 * (1.0 - nu * nu) * a * a);
    if (sigma_cr_c <= 1.0) return rho;
    const bool print = file && level > 0;
    if (print) {
        OLI_Printf(file,
                   "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp,
                   Pre());
        if (level >= 2) Indent(file, 0.3);
        OLI_Printf(
            file,
            "%skritische Knickspannung ╠╬\\cr,c╬r = (╔²%sE%st²)/(12%s(1-ã)%sa²) = %.1lf N/mm²\n"_cp,
            Pre(), Times_Sign, Times_Sign, Times_Sign, Times_Sign, sigma_cr_c);
    }
    // The slenderness at which the Euler stress equals f_y: for E = 210000 and f_y = 235 it is
    // 93.9. With t = 10 the radius i is 2.89 mm, so a = 1000 gives lambda = 1000 / (2.89 * 93.9),
    // about 3.69.
    const double lambda_1 = M_PI * std::sqrt(E / f_y);
    const double i = t / std::sqrt(12.0);
    const double lambda = a / (i * lambda_1);
    if (print && level >= 2) {
        OLI_Printf(file,
                   "%sTrägheitsradius des Blechs i = (I╬\\p╬r / A╬\\p╬r)╬/1/2╬r = %.1lf mm\n"_cp,
                   Pre(), i);
        OLI_Printf(file, "%sKnicklänge des Blechs L╬\\cr╬r = %.1lf mm\n"_cp, Pre(), a);
        // The slenderness of the plate without stiffeners, EN 1993-1-5
        // 4.5.3(3), for a plate of class 4 too: the line shows the formula
        // of the value.
        OLI_Printf(file, "%sSchlankheitsgrad ┼"_cp, Pre());
        OLI_Printf(file, " = L╬\\cr╬r / (i%s┼╬\\1╬r)"_cp, Times_Sign);
        OLI_Printf(file, " = %.3lf", lambda);
        OLI_Printf(file, "  mit ┼╬\\1╬r = ╔%s(E╬\\p╬r/f╬\\y,p╬r)╬/1/2╬r = %.1lf\n"_cp, Times_Sign,
                   lambda_1);
    } else if (print) {
        OLI_Printf(file, "%sSchlankheitsgrad ┼ = %.3lf\n"_cp, Pre(), lambda);
    }
    double chi = 1.0;
    // Up to 0.2 the column is not reduced and chi keeps its 1.0. The 0.001 lets a value that is
    // 0.2 but for rounding still count as on the plateau.
    if (lambda < 0.2 + 0.001) {
        if (print) OLI_Printf(file, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n"_cp, Pre(), chi);
    } else {
        // Buckling curve with the imperfection factor 0.49. For lambda = 1.0, phi = 0.5 * (1 +
        // 0.392 + 1) = 1.196 and chi = 1 / (1.196 + 0.656) = 0.540. The root below stays real
        // because phi is not less than 0.5 * (1 + lambda²), which is at least lambda.
        const double phi = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
        chi = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
        if (print) {
            OLI_Printf(
                file, "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝"_cp,
                Pre());
            if (level >= 2) OLI_Printf(file, "%s", " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)"_cp);
            OLI_Printf(file, " = %.3lf ¾ 1\n"_cp, chi);
            if (level >= 2)
                OLI_Printf(
                    file,
                    "  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für Knicklinie 'c'\n"_cp,
                    Times_Sign, Times_Sign, phi, 0.49);
        }
    }
    // Measures how far the critical stress of the plate lies above that of the column: 0 means
    // pure column behaviour, 1 or more pure plate behaviour. The early return on sigma_cr_c keeps
    // this division valid.
    const double xi = sigma_cr_p / sigma_cr_c - 1.0;
    double rho_c;
    // A plate whose critical stress is below that of the column is treated as a column. The three
    // cases join without a jump, as the interpolation gives chi at xi = 0 and rho at xi = 1.
    if (xi < 0.0) {
        rho_c = chi;
    } else if (xi > 1.0) {
        rho_c = rho;
    } else {
        // For rho = 0.8, chi = 0.4 and xi = 0.5 the weight is 0.5 * 1.5 = 0.75, so rho_c = 0.4 *
        // 0.75 + 0.4 = 0.7.
        rho_c = (rho - chi) * xi * (2.0 - xi) + chi;
        if (print) {
            OLI_Printf(
                file,
                "%sendgültiger Abminderungsfaktor ╦ = ╦╬\\c╬r = (╦-ó╬\\c╬r)%sÐ%s(2-Ð) + ó╬\\c╬r = %.3lf"_cp,
                Pre(), Times_Sign, Times_Sign, rho_c);
            OLI_Printf(file, " mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf, 0 ¾ Ð ¾ 1\n"_cp, xi);
        }
    }
    // Takes back the indent set after the heading; the condition must stay the same as there.
    if (print && level >= 2) Indent(file, -0.3);
    return rho_c;
}

}  // namespace

// Finds the effective width of a plate with edge stresses sigma_1 and sigma_2, compression
// positive. The critical stress gives the slenderness, this gives rho, and rho is split over the
// compression zone; a positive L_e then adds shear lag. The result is the effective compression
// width. b_e1 and b_t_eff are optional outputs, and a null plate returns 0 without writing them.
double Buckling_Effective_Width_Check(const Plate* plate, int lag_kind, double L_e, int internal,
                                      double sigma_1, double sigma_2, int column_like, double gate,
                                      double* b_e1, double* b_t_eff, FILE* file, int level) {
    if (!plate) return 0.0;
    const double b = plate->b, t = plate->t;
    // With neither edge in compression nothing can buckle, so the full width is returned and b_e1
    // is set to it. b_t_eff is 0 here, although the whole width may be in tension: the width is
    // already in the return value.
    if (sigma_1 < 0.001 && sigma_2 < 0.001) {
        if (file && level >= 1) {
            OLI_Printf(
                file,
                "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp,
                Pre(), b, sigma_1, sigma_2);
            OLI_Printf(file, "%s", Pre());
            OLI_Printf(file, "wirksame Breite ");
            OLI_Printf(file, "%s", "b╬\\t,eff╬r"_cp);
            OLI_Printf(file, " = b");
            OLI_Printf(file, " = %.1lf mm\n", b);
        } else if (file) {
            OLI_Printf(file, "%s", Pre());
            OLI_Printf(file, "%s", "b╬\\t,eff╬r"_cp);
            OLI_Printf(file, " = %.1lf mm\n", b);
        }
        if (b_e1) *b_e1 = b;
        if (b_t_eff) *b_t_eff = 0.0;
        return b;
    }
    const bool print = file && level >= 1;
    if (print) {
        const bool tension = sigma_1 < -0.001 || sigma_2 < -0.001;
        OLI_Printf(file, "%s%s:  ", Pre(), tension ? "Beulfeld" : "Druckblech");
        OLI_Printf(
            file,
            "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp,
            plate->l, b, t, sigma_1, sigma_2);
    }
    // Passed by address to the critical stress routine; the split of the width and the reduction
    // factor below both depend on it, so that call has to come first.
    double psi = 1.0;
    const double sigma_cr =
        Buckling_Factor_K_Sigma(plate, internal, &psi, sigma_1, sigma_2, file, level);
    const double f_y = plate->material.f_y;
    // A gate below 0.001 sets the slenderness to zero, as does a vanishing critical stress, which
    // could not be divided by. Otherwise f_y = 235 and sigma_cr = 940 give sqrt(0.25) = 0.5.
    const double lambda_p = (sigma_cr < 0.001 || gate < 0.001) ? 0.0 : std::sqrt(f_y / sigma_cr);
    if (print) {
        OLI_Printf(file, "%s", Pre());
        OLI_Printf(file, "Beulschlankheitsgrad ");
        OLI_Printf(file, "┼╬\\p%s╬r = (f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r"_cp, "");
        OLI_Printf(file, " = %.3lf", lambda_p);
        OLI_Printf(file, "\n");
    }
    double rho = Buckling_Rho(internal, file, level, lambda_p, psi);
    // Replaces the plate factor by the interpolated one before the widths are formed, so that both
    // the compression width and its split follow from the final factor.
    if (column_like) rho = Column_Like(*plate, sigma_cr, rho, file, level);

    double b_c, b_t;
    // For psi >= 0 the whole width is in compression. Otherwise the zero line lies inside the
    // plate and rho acts on the compression zone only: b = 300, psi = -0.5 and rho = 0.8 give a
    // zone of 300 / 1.5 = 200, hence b_c = 160, and an unreduced tension part b_t = 100.
    if (psi >= 0.0) {
        b_c = rho * b;
        b_t = 0.0;
    } else {
        b_c = rho * b / (1.0 - psi);
        b_t = b * (-psi) / (1.0 - psi);
    }
    // An outstand has one supported edge, so its effective width stays in one piece.
    double e1 = b_c;
    if (internal) {
        // An internal plate keeps a strip at each edge. The share at the first edge is 0.5 for psi
        // = 1 and 0.4 for psi = 0; under a negative psi the quotient would drop further and is
        // held at 0.4. The second strip is the rest, b_c - e1.
        const double share = 2.0 / (5.0 - psi);
        e1 = share >= 0.5 ? 0.5 * b_c : std::max(share, 0.4) * b_c;
    }
    if (file) {
        OLI_Printf(file, "%s", Pre());
        if (level >= 2) {
            OLI_Printf(file, "wirksame Breite%s ", L_e > 0.001 ? " aus Plattenbeulen" : "");
            OLI_Printf(file, "%s", "b╬\\c,eff╬r"_cp);
            OLI_Printf(file, "%s", psi >= 0.0 ? " = ╦%sb"_cp : " = (╦%sb) / (1-©)"_cp);
        } else {
            OLI_Printf(file, "%s", "b╬\\c,eff╬r"_cp);
        }
        OLI_Printf(file, " = %.1lf mm", b_c);
        if (level >= 2 && internal)
            OLI_Printf(file, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)"_cp, e1, b_c - e1);
        if (b_t > 0.001) OLI_Printf(file, ",  b╬\\t,eff╬r = %.1lf mm"_cp, b_t);
        OLI_Printf(file, "\n");
    }
    // A positive L_e asks for shear lag on top of plate buckling; without it the width from
    // buckling is returned as it is.
    if (L_e > 0.001) {
        const int note = Shear_Lag_Note();
        double factor = 0.0;
        if (note == 3 || note == 0) {
            double kappa = 0.0;
            const double beta = Buckling_Panel_Factor(lag_kind, &kappa, 0.0, b, t, L_e);
            // The exponent kappa weakens the reduction, e.g. beta = 0.8 with kappa = 0.5 gives
            // 0.894. The maximum keeps the factor from falling below beta itself.
            factor = std::max(std::pow(beta, kappa), beta);
        } else if (note == 2) {
            // Root of the effective area over the gross area, taken before b_c is changed by the
            // factor: b = 400 with b_c = 225 and no tension part gives sqrt(0.5625) = 0.75. A
            // plate without area gives 0 instead of a division by zero.
            const double alpha_0 = (b * t > 0.0) ? std::sqrt((b_c + b_t) * t / (b * t)) : 0.0;
            factor = Buckling_Panel_Factor(lag_kind, nullptr, alpha_0, b, t, L_e);
        }
        // The factor acts on the returned width alone; b_e1 and b_t_eff keep their values from
        // plate buckling.
        b_c *= factor;
        if (file) {
            OLI_Printf(file, "%swirksame Breite aus Schubverzerrung b╬\\eff╬r"_cp, Pre());
            OLI_Printf(file, "%s", " = ╗╬\\ult╬r%sb╬\\c,eff╬r"_cp);
            OLI_Printf(file, " = %.1lf mm", b_c);
            if (level == 0) OLI_Printf(file, ",  ╗╬\\ult╬r = %.3lf"_cp, factor);
            OLI_Printf(file, "\n");
        }
    }
    if (b_e1) *b_e1 = e1;
    if (b_t_eff) *b_t_eff = b_t;
    return b_c;
}

namespace {

// The flanges' contribution V_bf,Rd of EN 1993-1-5 5.4(1) where M_Ed lies
// below M_f,Rd, else 0 (said when printed).
double Flange_Contribution(const Plate* web, const Plate* f1, const Plate* f2, double M_Ed,
                           double M_fRd, double gamma_M1, FILE* file, int level) {
    const double h_w = web->b, t_w = web->t, a = web->l, f_yw = web->material.f_y;
    const bool print = file && level >= 1;
    double V_bf = 0.0;
    // The flanges can help the web only with the moment capacity that M_Ed leaves unused. Moments
    // are in Nmm, so the 0.001 merely treats equal values as no reserve.
    if (M_fRd - 0.001 > M_Ed) {
        if (file && level >= 2)
            OLI_Printf(file, "%sM╬\\Ed╬r = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n"_cp, Pre(),
                       M_Ed * 1e-6, M_fRd * 1e-6);
        const Plate* flanges[2] = {f1, f2};
        double b_eff[2], c[2], strength[2];
        for (int i = 0; i < 2; ++i) {
            const Plate& f = *flanges[i];
            const double eps = Compute_Epsilon(f.material.f_y, f.material.E, nullptr);
            // The flange width that takes part is 15 * eps * t on each side of the web plus the
            // web thickness, but not more than the flange has. With t_w = 10, eps = 1 and t = 20
            // the bound is 610 mm, so a flange 300 mm wide counts in full.
            b_eff[i] = std::min(f.b, t_w + 30.0 * eps * f.t);
            const double den = t_w * h_w * h_w * f_yw;
            // Distance c of the plastic hinges in the flange, at least a quarter of the panel
            // length. For a = 2000, a flange 300 x 20, a web 1000 x 10 and equal strengths it is
            // 2000 * (0.25 + 0.0192) = 538.4 mm.
            c[i] =
                a * (0.25 + (den > 0.0 ? 1.6 * b_eff[i] * f.t * f.t * f.material.f_y / den : 0.0));
            strength[i] = b_eff[i] * f.t * f.material.f_y;
        }
        if (file && level >= 2) {
            for (int i = 0; i < 2; ++i) {
                const Plate& f = *flanges[i];
                const double eps = Compute_Epsilon(f.material.f_y, f.material.E, nullptr);
                OLI_Printf(
                    file,
                    "%sFlansch %d: t╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm %s 2%s15%st╬\\f╬r%s¥ + t╬\\w╬r = %.1lf mm,  a = %.1lf mm\n"_cp,
                    Pre(), i + 1, f.t, f.b, Relation_Sign_Le(f.b, t_w + 30.0 * eps * f.t),
                    Times_Sign, Times_Sign, Times_Sign, t_w + 30.0 * eps * f.t, a);
                OLI_Printf(
                    file,
                    "%s  c = a%s(0.25 + 1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = %.1lf mm\n"_cp,
                    Pre(), Times_Sign, Times_Sign, Times_Sign, Times_Sign, Times_Sign, Times_Sign,
                    c[i]);
            }
        }
        // The flange with the smaller yield force governs; on a tie the first one is taken.
        const int g = strength[1] < strength[0] ? 1 : 0;
        const Plate& f = *flanges[g];
        // The moment uses up the contribution by the square of its ratio. Continuing the 300 x 20
        // flange with c = 538.4, f_y = 235 and gamma_M1 = 1.1, V_bf is 47.6 kN without moment and
        // 0.75 of it, 35.7 kN, at half of M_f,Rd.
        const double ratio = M_fRd > 0.0 ? M_Ed / M_fRd : 1.0;
        V_bf = c[g] > 0.0 ? b_eff[g] * f.t * f.t * f.material.f_y / (c[g] * gamma_M1) *
                                (1.0 - ratio * ratio)
                          : 0.0;
        if (print) {
            Print_Resistance(
                file,
                "V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = %.2lf kN"_cp,
                V_bf);
            // The governing flange is named only where the yield forces differ; for equal flanges
            // the choice says nothing.
            if (std::fabs(strength[0] - strength[1]) > 0.001)
                OLI_Printf(file, "  (Flansch %d maßgeb.)"_cp, g + 1);
            OLI_Printf(file, "\n");
        }
    } else if (print) {
        OLI_Printf(file, "%s", Pre());
        OLI_Printf(file, "%s", "M╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit "_cp);
        OLI_Printf(file, "%s", "V╬\\bf,Rd╬r = 0\n"_cp);
    }
    return V_bf;
}

}  // namespace

// Shear resistance of a web with two flanges: the web part from chi_w plus the flange part left
// over by the moment, capped by the plastic limit. Forces are in N and moments in Nmm. It returns
// 0 for a missing plate or a partial factor below 0.001.
double Buckling_Shear_Resistance(const Plate* web, const Plate* f1, const Plate* f2,
                                 int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0,
                                 double gamma_M1, double* V_bw_Rd, FILE* file, int level) {
    // Cleared first, so that the early return below leaves the caller a defined value.
    if (V_bw_Rd) *V_bw_Rd = 0.0;
    if (!web || !f1 || !f2 || gamma_M0 < 0.001 || gamma_M1 < 0.001) return 0.0;
    const double eta = Eta();
    const double h_w = web->b, t_w = web->t, f_yw = web->material.f_y;
    // Characteristic plastic shear force, without a partial factor, since both the web part and
    // the cap are formed from it. A web 1000 x 10 with f_y = 235 gives about 1357 kN.
    const double V_pl = f_yw * h_w * t_w / kSqrt3;
    const bool print = file && level >= 1;
    if (print) {
        OLI_Printf(file, "%sBeitrag des Stegs:\n", Pre());
        Indent(file, 0.3);
    }
    const double chi_w = Buckling_Lambda_W(web, rigid_end_post, file, level, 1.0);
    const double V_bw = chi_w * V_pl / gamma_M1;
    if (print) {
        Print_Resistance(
            file,
            "V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%s└╬\\M1╬r) = %.2lf kN"_cp,
            V_bw);
        OLI_Printf(file, "\n");
        Indent(file, -0.3);
        OLI_Printf(file, "%sBeitrag der Flansche:\n", Pre());
        Indent(file, 0.3);
    }
    const double A_f1 = f1->b * f1->t, A_f2 = f2->b * f2->t;
    const double fy1 = f1->material.f_y, fy2 = f2->material.f_y;
    // The couple of the two flange forces, limited by the weaker flange, with the distance of the
    // flange centre lines as lever arm. Two flanges 300 x 20 with f_y = 235 on a web 1000 mm high
    // give 1.41e6 N * 1020 mm = 1438 kNm.
    const double M_fk = std::min(A_f1 * fy1, A_f2 * fy2) * (h_w + (f1->t + f2->t) / 2.0);
    double M_fRd = M_fk / gamma_M0;
    if (print) {
        OLI_Printf(file, "%saufnehmbares Moment ", Pre());
        if (level >= 2) OLI_Printf(file, "%s", "alleine der eff. Flächen der Flansche "_cp);
        OLI_Printf(file, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm"_cp, M_fRd * 1e-6);
        if (level >= 2) {
            OLI_Printf(file, "\n%s", Pre());
            OLI_Printf(
                file,
                "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r = %.2lf kNm"_cp,
                "", Times_Sign, Times_Sign, M_fk * 1e-6);
            OLI_Printf(
                file,
                ",  A╬\\f1╬r = b╬\\f1╬r%st╬\\f1╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\f2╬r%st╬\\f2╬r = %.2lf cm²"_cp,
                Times_Sign, A_f1 * 0.01, Times_Sign, A_f2 * 0.01);
            OLI_Printf(file, "\n");
        } else {
            OLI_Printf(file, ",  M╬\\f,k╬r = %.2lf kNm\n"_cp, M_fk * 1e-6);
        }
    }
    // An axial force takes flange strength away from the moment. Of a flange capacity of 2820 kN,
    // N_Ed = 705 kN at gamma_M0 = 1 uses w = 0.25 and leaves 0.75 of M_f,Rd. This has to be done
    // before Flange_Contribution compares M_Ed with it.
    if (N_Ed > 0.001) {
        const double capacity = A_f1 * fy1 + A_f2 * fy2;
        // Flanges without capacity get w = 2, which the next line turns into a moment resistance
        // of zero, as for an axial force beyond the capacity.
        const double w = capacity > 0.0 ? N_Ed * gamma_M0 / capacity : 2.0;
        M_fRd = w > 1.0 ? 0.0 : M_fRd * (1.0 - w);
        if (file && level >= 2) {
            OLI_Printf(
                file,
                "%sN╬\\Ed╬r > 0:  f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1"_cp,
                Pre(), Times_Sign, 1.0 - w, Relation_Sign_Ge(1.0 - w, 0.0));
            OLI_Printf(file, "  ê  M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n"_cp, Times_Sign,
                       M_fRd * 1e-6);
        }
    }
    const double V_bf = Flange_Contribution(web, f1, f2, M_Ed, M_fRd, gamma_M1, file, level);
    if (print) Indent(file, -0.3);
    // The cap on web and flanges together; eta above 1 lets it exceed the plastic shear force
    // divided by gamma_M1.
    const double limit = eta * V_pl / gamma_M1;
    const double sum = V_bw + V_bf;
    const double V_b = std::min(sum, limit);
    if (file) {
        OLI_Printf(file, "%s", Pre());
        if (level >= 1) OLI_Printf(file, "Bemessungswert der Beanspruchbarkeit ");
        OLI_Printf(file, "V╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = %.1lf kN"_cp, sum * 0.001);
        if (sum > limit + 0.001) {
            OLI_Printf(file, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n"_cp, ">",
                       V_b * 0.001);
            OLI_Printf(
                file,
                "%s  mit lim V╬\\b,Rd╬r = (┴%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%s└╬\\M1╬r) = %.2lf kN\n"_cp,
                Pre(), Times_Sign, Times_Sign, Times_Sign, Times_Sign, limit * 0.001);
        } else {
            OLI_Printf(file, "\n");
        }
    }
    // The web part is handed out as computed, before the cap on the sum, so it can be larger than
    // the returned resistance.
    if (V_bw_Rd) *V_bw_Rd = V_bw;
    return V_b;
}

namespace {

// The load factor alpha_cr of the plate's stability in the reduced stress
// method (EN 1993-1-5 Section 10) from alpha_cr,x = a_x and alpha_cr,tau =
// a_t (0: no such stress) with the stress ratio psi.
double Critical_Load_Factor(double psi, double a_x, double a_t, FILE* file, int level) {
    double inv = 0.0;
    if (a_x > 0.0) {
        // Solves for the reciprocal of alpha_cr. Without shear the root becomes (3 - psi) / (4 *
        // a_x), so the sum is 1 / a_x and the result is a_x for any psi up to 3. With psi = 1 and
        // a_x = a_t = 2, inv = 0.25 + 0.559 and alpha_cr is 1.236, below either single factor.
        const double q = (1.0 + psi) / (4.0 * a_x);
        inv = q + std::sqrt(q * q + (1.0 - psi) / (2.0 * a_x * a_x) +
                            (a_t > 0.0 ? 1.0 / (a_t * a_t) : 0.0));
    } else if (a_t > 0.0) {
        inv = 1.0 / a_t;
    }
    // Zero stands for a plate with neither critical factor; the caller tests for it before
    // dividing.
    const double alpha_cr = inv > 0.0 ? 1.0 / inv : 0.0;
    if (file) {
        OLI_Printf(file, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r"_cp, Pre());
        if (level >= 2)
            OLI_Printf(file,
                       " = 1 / ((1+©)/(4%s║╬\\cr,x╬r)+(((1+©)/(4%s║╬\\cr,x╬r))²+(1-©)/"
                       "(2%s║╬\\cr,x╬r²)+1/║╬\\cr,Í╬r²)╬/1/2╬r"_cp,
                       Times_Sign, Times_Sign, Times_Sign);
        OLI_Printf(file, " = %.3lf\n", alpha_cr);
        if (level >= 2) {
            OLI_Printf(file, "%s  mit ║╬\\cr,x╬r = "_cp, Pre());
            if (a_x > 0.0)
                OLI_Printf(file, "╠╬\\cr,p╬r/╠╬\\Ed╬r = %.3lf,  "_cp, a_x);
            else
                OLI_Printf(file, "0,  ");
            OLI_Printf(file, "%s", "║╬\\cr,Í╬r = "_cp);
            if (a_t > 0.0)
                OLI_Printf(file, "Í╬\\cr,p╬r/Í╬\\Ed╬r = %.3lf\n"_cp, a_t);
            else
                OLI_Printf(file, "0\n");
        }
    }
    return alpha_cr;
}

}  // namespace

// Utilisation by the reduced stress method: one load factor for yielding and one for stability
// give a common slenderness, from which the limit stresses for compression and shear follow.
// Compression is positive, and tau_Ed counts only when positive. Unless it returns early, it
// leaves plate->b set to h_w, so a caller that needs the old width must keep it.
double Buckling_Reduced_Stress_Check(Plate* plate, double h_w, int internal, double sigma_1,
                                     double sigma_2, double tau_Ed, int rigid_end_post,
                                     double gamma_M1, FILE* file, int level) {
    if (!plate) return 0.0;
    const double sigma_Ed = std::max(sigma_1, sigma_2);
    const bool compression = sigma_Ed >= 0.001;
    const bool shear = tau_Ed >= 0.001;
    // Tension or no stress at all cannot cause buckling; the utilisation is 0 and the plate is not
    // changed.
    if (!compression && !shear) {
        if (file) {
            OLI_Printf(file, "%sZugblech: a = %.1lf mm, b = %.1lf mm", Pre(), plate->l, plate->b);
            if (sigma_1 < -0.001) OLI_Printf(file, ", ╠╬\\1╬r = %.2lf N/mm²"_cp, sigma_1);
            if (sigma_2 < -0.001) OLI_Printf(file, ", ╠╬\\2╬r = %.2lf N/mm²"_cp, sigma_2);
            OLI_Printf(file, "\n");
            OLI_Printf(file, "%sBeulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n"_cp, Pre());
        }
        return 0.0;
    }
    const double f_y = plate->material.f_y;
    if (file) {
        OLI_Printf(file, "%s", Pre());
        OLI_Printf(file, "%s",
                   (sigma_1 < -0.001 || sigma_2 < -0.001) ? "Beulfeld: " : "Druckblech: ");
        OLI_Printf(file, "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm", plate->l, plate->b, plate->t);
        OLI_Printf(file, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²"_cp, sigma_1, sigma_2);
        OLI_Printf(file, ", Í = %.2lf N/mm²"_cp, tau_Ed);
        OLI_Printf(file, "\n%sBeulspannungen: ", Pre());
        OLI_Printf(file, "╠╬\\Ed╬r = %.2lf N/mm²"_cp, sigma_Ed);
        OLI_Printf(file, ",  Í╬\\Ed╬r = %.2lf N/mm²\n"_cp, tau_Ed);
    }
    // psi keeps 1.0 when there is no compression, as the critical stress routine is then not
    // called.
    double psi = 1.0, sigma_cr = 0.0, tau_cr = 0.0;
    if (compression) {
        if (file) OLI_Printf(file, "%s╬_Plattenbeulen\n"_cp, Pre());
        sigma_cr = Buckling_Factor_K_Sigma(plate, internal, &psi, sigma_1, sigma_2, file, level);
    }
    // Shear buckling works with h_w as the plate width. The assignment has to follow the call for
    // compression, which needs the original b.
    plate->b = h_w;
    if (shear) {
        if (file) OLI_Printf(file, "%s╬_Schubbeulen\n"_cp, Pre());
        tau_cr = Buckling_K_Tau(plate, file, level);
    }
    // The equivalent stress over f_y, squared. For sigma = 100, tau = 50 and f_y = 235 it is 0.181
    // + 0.136 = 0.317, so alpha_ult = 1.776. A sum up to 0.001 gives 0, and with it a slenderness
    // of zero.
    const double sum =
        f_y > 0.001 ? std::pow(sigma_Ed / f_y, 2) + 3.0 * std::pow(tau_Ed / f_y, 2) : 0.0;
    const double alpha_ult = sum > 0.001 ? 1.0 / std::sqrt(sum) : 0.0;
    if (file) {
        OLI_Printf(file, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r"_cp, Pre());
        if (level >= 2) {
            OLI_Printf(file, " = 1 / (");
            if (compression) OLI_Printf(file, "%s", "(╠╬\\Ed╬r/f╬\\y╬r)²"_cp);
            if (compression && shear) OLI_Printf(file, "+");
            if (shear) OLI_Printf(file, "3%s(Í╬\\Ed╬r/f╬\\y╬r)²"_cp, Times_Sign);
            OLI_Printf(file, "%s", ")╬/1/2╬r"_cp);
        }
        OLI_Printf(file, " = %.3lf\n", alpha_ult);
    }
    // A factor of 0 tells Critical_Load_Factor that this kind of stress is absent.
    const double a_x = (compression && sigma_cr > 0.001) ? sigma_cr / sigma_Ed : 0.0;
    const double a_t = (shear && tau_cr > 0.001) ? tau_cr / tau_Ed : 0.0;
    const double alpha_cr = Critical_Load_Factor(psi, a_x, a_t, file, level);
    // One slenderness serves both reductions: alpha_ult = 1.776 and alpha_cr = 1.236 give about
    // 1.20.
    const double lambda = alpha_cr > 0.001 ? std::sqrt(alpha_ult / alpha_cr) : 0.0;
    if (file)
        OLI_Printf(
            file,
            "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = %.3lf\n"_cp,
            Pre(), lambda);
    // tau_Rd is formed with the full f_y and without sqrt(3); the factor 3, or kSqrt3, in the
    // utilisation below makes up for that. The two places must be changed together.
    double sigma_Rd = 0.0, tau_Rd = 0.0;
    if (compression) sigma_Rd = Buckling_Rho(internal, file, level, lambda, psi) * f_y / gamma_M1;
    if (shear) tau_Rd = Buckling_Chi_W(rigid_end_post, file, level, lambda) * f_y / gamma_M1;
    if (file) {
        OLI_Printf(file, "%sGrenzbeulspannungen ", Pre());
        if (compression)
            OLI_Printf(file, "╠╬\\Rd╬r = ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, Times_Sign,
                       sigma_Rd);
        if (compression && shear) OLI_Printf(file, ",  ");
        if (shear)
            OLI_Printf(file, "Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, Times_Sign,
                       tau_Rd);
        OLI_Printf(file, "\n");
    }
    double U = 0.0;
    // Combined stresses add by squares: ratios of 0.6 and 0.4 give 0.36 + 3 * 0.16 = 0.84. A
    // single kind of stress is reported as a plain linear ratio.
    if (compression && shear && sigma_Rd > 0.0 && tau_Rd > 0.0)
        U = std::pow(sigma_Ed / sigma_Rd, 2) + 3.0 * std::pow(tau_Ed / tau_Rd, 2);
    else if (compression && sigma_Rd > 0.0)
        U = sigma_Ed / sigma_Rd;
    else if (shear && tau_Rd > 0.0)
        U = kSqrt3 * tau_Ed / tau_Rd;
    // An excess below 0.1 percent is taken as exactly 1, so that the verdict printed below, which
    // fails for U > 1, accepts it and the caller sees the same value.
    if (U > 1.0 && U < 1.001) U = 1.0;
    U = std::max(U, 0.0);
    if (file) {
        OLI_Printf(file, "%sNachweis: ", Pre());
        if (compression && shear) {
            OLI_Printf(file, "(╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²"_cp, Times_Sign);
        } else if (compression) {
            OLI_Printf(file, "%s", "╠╬\\Ed╬r/╠╬\\Rd╬r"_cp);
        } else {
            OLI_Printf(file, "3╬/1/2╬r%sÍ╬\\Ed╬r/Í╬\\Rd╬r"_cp, Times_Sign);
        }
        OLI_Printf(file, " = %.3lf  %s  1  %s\n", U, Relation_Sign_Le(U, 1.0),
                   U > 1.0 ? Markup_Not_Ok() : Markup_Ok());
    }
    return U;
}
