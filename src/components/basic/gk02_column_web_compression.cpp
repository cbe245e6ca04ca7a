/*
 * Computes the resistance F_c_wc_Rd of a column web under transverse compression in N, printing
 * each step in German when a file is given. Gk02_Compute chains the helpers: effective width, web
 * thickness with plates, reduction for longitudinal stress, plate buckling and shear interaction,
 * which Web_Resistance combines. The stiffener length decides between two routes: shorter web
 * stiffeners act beforehand by removing the buckling reduction, full transverse stiffeners act
 * afterwards as a compression member that may replace the result. Gk02_Check_Input must run first
 * when the section comes from a profile, since it fills the web dimensions the calculation reads.
 */
#include "components/basic/gk02_column_web_compression.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "components/column_web.h"
#include "components/component_records.h"
#include "components/component_shared.h"
#include "foundation/constants.h"
#include "parts/buckling_premises.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 2";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // This order is the file layout, so fields must not be moved or regrouped. The results
    // b_eff_c_wc and F_c_wc_Rd are not stored and have to be computed again after a read.
    io.Line("A_vc d_wc t_wc b_eff_t_wc sigma_com_Ed gamma_M0 gamma_M1 beta", r.A_vc, r.d_wc, r.t_wc,
            r.b_eff_t_wc, r.sigma_com_Ed, r.gamma_M0, r.gamma_M1, r.beta);
    io.Count(r.web_plates, kGk02_Max_Web_Plates);
    io.Line("a_s", r.a_s);
    io.Line("connection t_fb a t_fc s_c s_p", r.connection, r.t_fb, r.a, r.t_fc, r.s_c, r.s_p);
    io.Part(r.column_material);
    io.Part(r.web_plate);
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) {
        io.Line("stiffeners", r.stiffeners);
        io.Part(r.stiffener);
    }
    if (io.Since(4)) {
        // The constant 0 after d_st is part of the version 4 layout. Dropping it would shift the
        // profile fields that follow.
        io.Items("d_st", r.d_st);
        io.Fixed("unused", 0);
    }
    if (io.Since(5)) {
        io.Line("profile_source", r.profile_source);
        io.Part(r.column_profile);
    }
    // The newest field comes last. Another one goes below it behind its own Since, together with a
    // higher kGk02_File_Version.
    if (io.Since(6)) io.Line("c_st", r.c_st);
};

constexpr Record_Text kText{kGk02_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk02, kText)

namespace {

// Serves two purposes: it turns a weld throat into a leg in Effective_Width and is the panel ratio
// a/h_wc at which Transverse_Stiffeners changes formula.
constexpr double kSqrt2 = 1.4142135623730951;

const char* Pre() {
    return OLI_Line_Prefix;
}

void Annex_Factors(Gk02_Record* r) {
    Annex_Factors_Into(r->standard, {.gamma_M0 = &r->gamma_M0, .gamma_M1 = &r->gamma_M1});
}

// b_eff,c,wc of 6.2.6.2(1) by connection kind, printed; 0 for an unknown kind.
double Effective_Width(const Gk02_Record* r, FILE* file, int level) {
    const char* x = Times_Sign;
    // The load spreads through the column flange and the root radius in every connection kind, so
    // this part is shared. With t_fc = 13 and s_c = 24 it is 185 mm.
    const double m = 5.0 * (r->t_fc + r->s_c);
    double b = 0.0;
    switch (r->connection) {
        case kGk02_Welded_Flange:
            b = r->t_fb + 2.0 * kSqrt2 * r->a + m;
            break;
        case kGk02_End_Plate:
            // The end plate adds its own spread s_p. With t_fb = 10, a = 7, m = 185 and s_p = 40
            // the width is 10 + 19.8 + 185 + 40 = 254.8 mm.
            b = r->t_fb + 2.0 * kSqrt2 * r->a + m + r->s_p;
            break;
        case kGk02_Flange_Cleats:
            // For cleats the same two fields carry other quantities: t_fb is the cleat thickness
            // and a its root radius, not a weld throat. A 10 mm cleat with a radius of 12 and m =
            // 185 gives 20 + 7.2 + 185 = 212.2 mm.
            b = 2.0 * r->t_fb + 0.6 * r->a + m;
            break;
        default:
            // Gk02_Compute takes a width of 0 as a failure, so an unknown kind ends the
            // calculation there.
            return 0.0;
    }
    if (!file || level < 1) return b;
    const bool detailed = level >= 2;
    // Without a weld the throat term is 0 and the width is the same sum; the two branches differ
    // only in the wording and the symbols printed.
    if (r->connection == kGk02_Welded_Flange && r->a >= 0.001) {
        OLI_Printf(file,
                   "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = t╬\\f,b╬r + "
                   "2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\f,c╬r+s╬\\c╬r) = %.1lf mm"_cp,
                   Pre(), x, x, x, b);
        if (detailed)
            OLI_Printf(file, ",\n%s  a╬\\b╬r = %.1lf mm,  s╬\\c╬r = %.1lf mm"_cp, Pre(), r->a,
                       r->s_c);
    } else if (r->connection == kGk02_Welded_Flange) {
        // Web of a haunched beam: s_s = t_fb, s = s_c.
        OLI_Printf(file,
                   "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = s╬\\s╬r + "
                   "5%s(t╬\\f,b╬r+s) = %.1lf mm"_cp,
                   Pre(), x, b);
        if (detailed) OLI_Printf(file, ",  s╬\\s╬r = %.1lf mm,  s = %.1lf mm"_cp, r->t_fb, r->s_c);
    } else if (r->connection == kGk02_End_Plate) {
        OLI_Printf(file,
                   "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = t╬\\f,b╬r + "
                   "2%s2╬/1/2╬r%sa╬\\p╬r + 5%s(t╬\\f,c╬r+s╬\\c╬r) + s╬\\p╬r = %.1lf mm"_cp,
                   Pre(), x, x, x, b);
        if (detailed)
            OLI_Printf(file,
                       ",\n%s  a╬\\p╬r = %.1lf mm,  s╬\\c╬r = %.1lf mm,  s╬\\p╬r = %.1lf mm"_cp,
                       Pre(), r->a, r->s_c, r->s_p);
    } else {
        OLI_Printf(file,
                   "%swirksame Breite des Stützenstegs für Querdruck b╬\\eff,c╬r = 2%st╬\\a╬r + "
                   "0.6%sr╬\\a╬r + 5%s(t╬\\f,c╬r+s╬\\c╬r) = %.1lf mm"_cp,
                   Pre(), x, x, x, b);
        if (detailed) OLI_Printf(file, ",  s╬\\c╬r = %.1lf mm"_cp, r->s_c);
    }
    OLI_Printf(file, "\n");
    return b;
}

// t_w = t_wc + 0.5 n t_s (6.2.6.2(6)), printed.
double Effective_Web_Thickness(const Gk02_Record* r, FILE* file, int level) {
    const int n = r->web_plates;
    if (n < 1) return r->t_wc;
    // The plate counts with no more than the web thickness, which is what the note on t_s > t_wc
    // in the detailed printout tells the reader.
    const double t_s = Counted_Web_Plate_Thickness(r->web_plate.t, r->t_wc);
    // Each plate adds half its counted thickness: with t_wc = 8 and t_s = 8, one plate gives 12 mm
    // and two give 16 mm.
    const double t_w = r->t_wc + 0.5 * n * t_s;
    if (!file || level < 1) return t_w;
    constexpr Printf_Format<int, const char*> heading =
        "Verstärkung des Stegs durch %d Stegblech%s"_cp;
    const char* plural = n > 1 ? "e" : "";
    Indent_Scope in;
    OLI_Printf(file, "%s", Pre());
    // In detail the heading stands on its own line and the result is indented below it. At level 1
    // both share one line, which is why the prefix is printed before the branch and again only
    // inside the detailed one.
    if (level >= 2) {
        OLI_Printf(file, "%s", "╬H"_cp);
        OLI_Printf(file, heading, n, plural);
        OLI_Printf(file, "\n");
        in.Add(file);
        if (r->web_plate.t > r->t_wc + 0.1)
            OLI_Printf(file,
                       "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp,
                       Pre(), r->t_wc);
        OLI_Printf(file, "%s", Pre());
    } else {
        OLI_Printf(file, heading, n, plural);
        OLI_Printf(file, ": ");
    }
    OLI_Printf(file, "wirksame Stegdicke t╬\\w╬r = t╬\\w╬r+0.5%s%d%st╬\\s╬r = %.1lf mm\n"_cp,
               Times_Sign, n, Times_Sign, t_w);
    return t_w;
}

// k_wc of 6.2.6.2(2) for the longitudinal compression stress, printed.
double Longitudinal_Stress_Factor(const Gk02_Record* r, double f_y, FILE* file, int level) {
    const double sigma = r->sigma_com_Ed;
    const double limit = 0.7 * f_y;
    const bool reduced = sigma > limit;
    // The two pieces meet at the limit, where 1.7 - 0.7 = 1.0, so there is no jump. With f_y = 235
    // a stress of 188 N/mm² exceeds 164.5 and gives 1.7 - 0.8 = 0.9. Tension is negative here and
    // therefore never reduces the web.
    const double k_raw = reduced ? 1.7 - sigma / f_y : 1.0;
    // Above 1.7 f_y the formula turns negative. Holding it at 0 keeps the resistance from changing
    // sign.
    const double k = k_raw < 0.0 ? 0.0 : k_raw;
    if (!file || level < 1) return k;
    Indent_Scope in;
    if (level >= 2) Component_Heading(file, "Längsdruckspannung im Steg"_cp, in);
    if (!reduced) {
        if (sigma > 0.001)
            OLI_Printf(file,
                       "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  für ╠╬\\com,Ed╬r = %.1lf N/mm² ¾ "
                       "0.7%sf╬\\y,w╬r = %.1lf N/mm²\n"_cp,
                       Pre(), k, sigma, Times_Sign, limit);
        else if (sigma > -0.001)
            OLI_Printf(file, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r = 0)\n"_cp,
                       Pre(), k);
        else
            OLI_Printf(file,
                       "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r < 0 "
                       "(Zugspannungen))\n"_cp,
                       Pre(), k);
        return k;
    }
    OLI_Printf(file, "%sAbminderungsbeiwert", Pre());
    if (level >= 2) {
        OLI_Printf(file, " für ╠╬\\com,Ed╬r = %.1lf N/mm² > 0.7%sf╬\\y,w╬r = %.1lf N/mm²:"_cp,
                   sigma, Times_Sign, limit);
        if (k_raw < 0.0) OLI_Printf(file, "\n%s ", Pre());
    }
    // Prints the unlimited value so that the reader sees why it is replaced by 0 in the next step.
    OLI_Printf(file, " k╬\\w╬r = 1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = %.3lf"_cp, k_raw);
    if (k_raw < 0.0) OLI_Printf(file, " < 0  ê  k╬\\w╬r = 0 %s"_cp, Markup_Error_Exclamation());
    OLI_Printf(file, "\n");
    return k;
}

// Web stiffeners shorter than the web (EN 1993-1-5 6): true when they make
// web buckling irrelevant (lambda_F <= 0.5).
bool Web_Stiffeners_Act(const Gk02_Record* r, double h_wc, double t_w, double b_eff, double f_y,
                        double E, FILE* file, int level) {
    const char* x = Times_Sign;
    const bool lines = file && level >= 1;
    const bool detailed = file && level >= 2;
    Indent_Scope in;
    Component_Block(file, level, "Verstärkung des Stegs durch Stegsteifen"_cp, ":\n", in);
    const Plate& st = r->stiffener;
    // Stiffeners must cover at least half the depth between the flanges, less 0.1 mm for rounding:
    // for h_wc = 244 a length of 122 mm is enough.
    if (!(st.l > h_wc / 2.0 - 0.1)) {
        if (lines)
            OLI_Printf(file,
                       "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm = %.2lf%sh╬\\w╬r: "
                       "Stegsteifen nicht wirksam !\n"_cp,
                       Pre(), h_wc / 2.0, 0.5, x);
        return false;
    }
    // A nonzero return means that the stiffener plate itself is too slender, and then it gives the
    // web no support.
    if (Check_Stiffener_Buckling_Premise(st.b, st.t, st.material.f_y, 0.0, 0.0, file, level))
        return false;
    // Patch loading: without a panel length the loaded length is b_eff
    // (min(b_eff, 0) would declare any web safe against buckling).
    const double a = r->d_st;
    const bool panel = a >= 0.1;
    // Closer stiffeners raise the buckling value: a spacing equal to h_wc gives 6 + 2 = 8. Without
    // a spacing the second term drops out and 6 remains, the value for a very long panel.
    const double k_F = panel ? 6.0 + 2.0 * (h_wc / a) * (h_wc / a) : 6.0;
    const double l_y = panel ? std::min(b_eff, a) : b_eff;
    const double F_cr = 0.9 * k_F * E * t_w * t_w * t_w / h_wc;
    // With h_wc = 244, b_eff = 254.8, t_w = 8, f_y = 235, E = 210000 and no spacing, F_cr is about
    // 2380 kN and the yield load 479 kN. That gives lambda_F = 0.449, so buckling is ruled out.
    const double lambda_F = std::sqrt(l_y * t_w * f_y / F_cr);
    if (lines) {
        OLI_Printf(file, "%sBeulwert k╬\\F╬r"_cp, Pre());
        if (a > 0.1) OLI_Printf(file, " = %s+2%s(h╬\\w╬r/d╬\\st╬r)²"_cp, "6", x);
        OLI_Printf(file, " = %.3lf", k_F);
        if (detailed && a > 0.1)
            OLI_Printf(file, ",  h╬\\w╬r = %.1lf mm,  d╬\\st╬r = %.1lf mm"_cp, h_wc, a);
        OLI_Printf(file, "\n");
        OLI_Printf(file, "%sbezogener Schlankheitsgrad ┼╬\\F╬r"_cp, Pre());
        OLI_Printf(file, " = (l╬\\y╬r%st╬\\w╬r%sf╬\\y,w╬r/F╬\\cr╬r)╬/1/2╬r"_cp, x, x);
        OLI_Printf(file, " = %.3lf", lambda_F);
        if (detailed) {
            OLI_Printf(file, ",  F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\w╬r·/h╬\\w╬r = %.1lf kN"_cp, x, x,
                       x, F_cr * 0.001);
            OLI_Printf(file, ",  l╬\\y╬r = min(b╬\\eff,c╬r,d╬\\st╬r) = %.1lf mm"_cp, l_y);
        }
        OLI_Printf(file, "\n");
    }
    if (lambda_F < 0.5 + 0.001) {
        if (lines) OLI_Printf(file, "%s┼╬\\F╬r ¾ 0.5: Stegbeulen nicht relevant\n"_cp, Pre());
        return true;
    }
    // This message depends on file alone, so it appears at level 0 too. Gk02_Compute then goes on
    // with the ordinary buckling reduction as if there were no stiffeners.
    if (file)
        OLI_Printf(file,
                   "%s┼╬\\F╬r > 0.5: Stegsteifen nicht wirksam, als zwischenliegende "
                   "Quersteifen anordnen !\n"_cp,
                   Pre());
    return false;
}

// Length of acting web stiffeners against the force they take in: 1 when
// they are too short.
int Web_Stiffener_Length(const Gk02_Record* r, double t_w, double F, double f_y, FILE* file,
                         int level) {
    double c = r->c_st;
    // Without an entered cut-out, 1.5 times the corner leg is assumed. The factor 2.1213 is 1.5
    // sqrt(2) and applies to the weld throat of a welded profile: a_u = 5 gives 10.6 mm, while a
    // rolled radius of 24 gives 36 mm.
    if (c <= 0.001) {
        const Steel_Profile& p = r->column_profile;
        if (r->profile_source == 1)
            c = p.rolled ? 1.5 * p.r : 2.121320343559643 * p.a_u;
        else
            c = 1.5 * r->s_c;
    }
    Indent_Scope in;
    Component_Block(file, level, "Länge der Steifen"_cp, ":  ", in);
    // The return value is handed on unchanged and becomes the status of Gk02_Compute if the
    // resistance itself is in order.
    return Stiffener_Weld_Min_Length(1, &r->stiffener, c, t_w, F, f_y, r->gamma_M0, "w", file,
                                     level);
}

// The resistance of the unstiffened web (6.9), printed.
double Web_Resistance(const Gk02_Record* r, double omega, double k_wc, double rho, double b_eff,
                      double t_w, double f_y, FILE* file, int level) {
    // F1 is the yield limit with gamma_M0 and F2 the buckling limit with rho and gamma_M1. If the
    // common product is 400 kN, rho = 0.8, gamma_M0 = 1.0 and gamma_M1 = 1.1, F1 is 400 kN and F2
    // 290.9 kN, so buckling governs. The numbers are settled before any printing, so a silent call
    // returns the same value.
    const double F1 = omega * k_wc * b_eff * t_w * f_y / r->gamma_M0;
    const double F2 = omega * k_wc * rho * b_eff * t_w * f_y / r->gamma_M1;
    const double F = std::min(F1, F2);
    if (!file) return F;
    const char* x = Times_Sign;
    const bool plain = r->web_plates < 1 && !r->stiffeners;
    Indent_Scope in;
    Component_Block(
        file, level,
        plain ? "Tragfähigkeit eines nicht ausgesteiften Stegs mit Querdruckbeanspruchung"_cp
              : "Tragfähigkeit eines Stegs mit Querdruckbeanspruchung"_cp,
        ":\n", in, 0);
    if (!Beta_In_Range(r->beta)) Print_Omega_Not_Applied(file);
    // When acting web stiffeners make both values equal, rounding could still separate them
    // slightly. The tolerance of 0.001 N then prevents either line from being marked as governing.
    const bool differ = std::fabs(F1 - F2) > 0.001;
    const bool second_governs = differ && F2 < F1;
    const char* governs = " (maßgebend)"_cp;
    auto line_1 = [&](bool mark) {
        OLI_Printf(file,
                   "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / "
                   "└╬\\M0╬r = %.2lf kN"_cp,
                   Pre(), x, x, x, x, F1 * 0.001);
        if (level >= 2) OLI_Printf(file, ",  f╬\\y,w╬r = %.1lf N/mm²"_cp, f_y);
        OLI_Printf(file, "%s\n", mark ? governs : "");
    };
    auto line_2 = [&](bool mark) {
        OLI_Printf(file,
                   "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%s╦%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / "
                   "└╬\\M1╬r = %.2lf kN"_cp,
                   Pre(), x, x, x, x, x, F2 * 0.001);
        OLI_Printf(file, "%s\n", mark ? governs : "");
    };
    // From level 1 on both limits are shown if they differ; at level 0 just the smaller one is
    // printed.
    if (level >= 1) {
        line_1(differ && !second_governs);
        if (differ) line_2(second_governs);
    } else if (second_governs) {
        line_2(true);
    } else {
        line_1(differ);
    }
    return F;
}

// Print of a stiffener check's heading and lines (EN 1993-1-5 9.x).
struct Stiffener_Section {
    // Lengths are in mm and forces in N. Transverse_Stiffeners fills these values in stages:
    // Print_Stiffness runs when only this first group is set, and Print_Buckling_Resistance needs
    // the last group as well.
    double A_st, I_st, I_min, ratio;
    double I_T, I_p, torsion_limit;
    double i, lambda_1, lambda_bar, Phi, chi, F_st;
    int cls;
};

// The stiffness requirement of the stiffeners, EN 1993-1-5 9.3.3(3):
// I_st against I_st,min for the panel of length a and depth h_wc.
void Print_Stiffness(const Stiffener_Section& s, double a, double h_wc, bool short_panel,
                     bool too_soft, FILE* file, int level) {
    const char* x = Times_Sign;
    const bool lines = level >= 1;
    const bool detailed = level >= 2;
    Indent_Scope in;
    Component_Block(file, level, "Mindestanforderung an das Trägheitsmoment der Steifen"_cp, ":\n",
                    in);
    if (lines) {
        OLI_Printf(file, "%sLänge des Beulfelds (Abstand der Steifen) a = %.1lf mm\n"_cp, Pre(), a);
        OLI_Printf(file, "%sSteghöhe zwischen den Flanschen h╬\\wc╬r"_cp, Pre());
        if (detailed) OLI_Printf(file, " = d╬\\c╬r+2%ss╬\\c╬r"_cp, x);
        OLI_Printf(file, " = %.1lf mm\n", h_wc);
        OLI_Printf(file, "%sTrägheitsmoment der Steifen I╬\\st╬r"_cp, Pre());
        if (detailed) OLI_Printf(file, " = (2%sb╬\\st╬r+t╬\\wc╬r)·%st╬\\st╬r / 12"_cp, x, x);
        OLI_Printf(file, " = %.2lf cm╬/4╬r\n"_cp, s.I_st * 1e-4);
        // short_panel comes from the caller, so the printed formula is the one that produced
        // I_min. A missing spacing arrives here as the ratio sqrt(2) and prints the long-panel
        // form.
        if (short_panel) {
            OLI_Printf(file,
                       "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf < 2╬/1/2╬r:  "
                       "I╬\\st,min╬r"_cp,
                       Pre(), s.ratio);
            if (detailed) OLI_Printf(file, " = 1.5%s(h╬\\wc╬r%st╬\\wc╬r)· / a²"_cp, x, x);
        } else {
            OLI_Printf(file,
                       "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf ‗ 2╬/1/2╬r:  "
                       "I╬\\st,min╬r"_cp,
                       Pre(), s.ratio);
            if (detailed) OLI_Printf(file, " = 0.75%sh╬\\wc╬r%st╬\\wc╬r·"_cp, x, x);
        }
        OLI_Printf(file, " = %.2lf cm╬/4╬r"_cp, s.I_min * 1e-4);
        OLI_Printf(file, " %s I╬\\st╬r"_cp, Relation_Sign_Le(s.I_min, s.I_st));
    } else {
        OLI_Printf(file, "%sI╬\\st,min╬r = %.2lf cm╬/4╬r"_cp, Pre(), s.I_min * 1e-4);
        OLI_Printf(file, " %s %.2lf cm╬/4╬r = I╬\\st╬r"_cp, Relation_Sign_Le(s.I_min, s.I_st),
                   s.I_st * 1e-4);
    }
    // The mark follows the caller's decision and its tolerance, not a second comparison made here.
    OLI_Printf(file, "  %s\n", too_soft ? Markup_Not_Ok() : Markup_Ok());
}

// The buckling resistance of the stiffened web as a compression member,
// EN 1993-1-5 9.4 with EN 1993-1-1 6.3.1, curve c.
void Print_Buckling_Resistance(const Stiffener_Section& s, double h_wc, FILE* file, int level) {
    const char* x = Times_Sign;
    const bool lines = level >= 1;
    const bool detailed = level >= 2;
    // The class changes only labels. The effective area is printed as equal to A_st, and F_st was
    // already computed with A_st.
    const bool class4 = s.cls == 4;
    Indent_Scope in;
    Component_Block(file, level,
                    "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung"_cp, ":  ",
                    in);
    if (!lines) {
        OLI_Printf(file, "%sF╬\\c,w,Rd╬r = %.1lf kN\n"_cp, Pre(), s.F_st * 0.001);
    } else {
        OLI_Printf(file, "%sFläche der Steifen einschl. Steg A╬\\st╬r"_cp, Pre());
        if (detailed) OLI_Printf(file, " = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r"_cp, x, x);
        OLI_Printf(file, " = %.2lf cm²\n"_cp, s.A_st * 0.01);
        if (class4)
            OLI_Printf(file, "%seffektive Fläche der Steifen A╬\\eff╬r = A╬\\st╬r = %.2lf cm²\n"_cp,
                       Pre(), s.A_st * 0.01);
        if (detailed) {
            OLI_Printf(file, "%sTrägheitsradius der Steifen i"_cp, Pre());
            OLI_Printf(file, "%s", " = (I╬\\st╬r / A╬\\st╬r)╬/1/2╬r"_cp);
            OLI_Printf(file, " = %.1lf mm\n", s.i);
            OLI_Printf(file, "%sKnicklänge der Steifen L╬\\cr╬r"_cp, Pre());
            OLI_Printf(file, "%s", " = h╬\\wc╬r"_cp);
            OLI_Printf(file, " = %.1lf mm\n", h_wc);
        }
        OLI_Printf(file, "%sSchlankheitsgrad ┼"_cp, Pre());
        if (detailed) {
            if (class4)
                OLI_Printf(file, " = (A╬\\eff╬r/A╬\\st╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)"_cp, x,
                           x);
            else
                OLI_Printf(file, " = L╬\\cr╬r / (i%s┼╬\\1╬r)"_cp, x);
        }
        OLI_Printf(file, " = %.3lf", s.lambda_bar);
        if (detailed)
            OLI_Printf(file, "  mit ┼╬\\1╬r = ╔%s(E╬\\st╬r/f╬\\y,st╬r)╬/1/2╬r = %.1lf"_cp, x,
                       s.lambda_1);
        OLI_Printf(file, "\n");
        // Has to match the threshold 0.2 + 0.001 in Transverse_Stiffeners. Below it Phi is never
        // computed and would be printed as 0.
        if (s.lambda_bar >= 0.201) {
            OLI_Printf(file,
                       "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende "
                       "Biegeknickrichtung ╝"_cp,
                       Pre());
            if (detailed) OLI_Printf(file, "%s", " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)"_cp);
            OLI_Printf(file, " = %.3lf ¾ 1\n"_cp, s.chi);
            if (detailed)
                OLI_Printf(file,
                           "  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für "
                           "Knicklinie 'c'\n"_cp,
                           x, x, s.Phi, 0.49);
        } else {
            OLI_Printf(file, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n"_cp, Pre(), s.chi);
        }
        OLI_Printf(file, "%sBemessungswert für die Beanspruchbarkeit auf Biegeknicken "_cp, Pre());
        OLI_Printf(file, "%s", "F╬\\c,w,Rd╬r"_cp);
        if (detailed)
            OLI_Printf(file, " = ╝%sA╬\\%s╬r%sf╬\\y,st╬r / └╬\\M1╬r"_cp, x, class4 ? "eff" : "st",
                       x);
        OLI_Printf(file, " = %.1lf kN\n", s.F_st * 0.001);
    }
}

// Full transverse stiffeners: stiffness, torsional buckling and buckling
// resistance as a compression member; returns the larger of F_unstiffened
// and the stiffeners' resistance (F_unstiffened when they are not
// effective).
double Transverse_Stiffeners(const Gk02_Record* r, double F_unstiffened, double h_wc, double t_w,
                             FILE* file, int level) {
    const char* x = Times_Sign;
    const bool lines = file && level >= 1;
    const bool detailed = file && level >= 2;
    const Plate& st = r->stiffener;
    const double b = st.b, t = st.t, f_y = st.material.f_y, E = st.material.E;
    const double a = r->d_st;
    if (file)
        OLI_Printf(file, "%s%sVerstärkung des Stegs durch Quersteifen:\n"_cp, Pre(),
                   level >= 2 ? "╬H"_cp : "");
    // The outcome is kept and not acted on at once, so that the stiffness and torsion checks are
    // also printed before the stiffeners are rejected.
    const bool premise_fails =
        Check_Stiffener_Buckling_Premise(b, t, f_y, 0.0, 0.0, file, level) != 0;

    // Stiffness, EN 1993-1-5 9.3.3(3).
    Stiffener_Section s{};
    // Without a spacing the ratio is set to the limit itself. That selects the long-panel formula
    // below, which does not divide by a.
    s.ratio = a < 0.001 ? kSqrt2 : a / h_wc;
    // Both stiffeners and the web between them act as one section. With b = 100, t = 10 and t_w =
    // 8 the width is 208 mm and I_st = 749.9 cm^4. t_w is the effective thickness, so web plates
    // are included.
    const double w = 2.0 * b + t_w;
    s.I_st = w * w * w * t / 12.0;
    const double t3 = t_w * t_w * t_w;
    const bool short_panel = s.ratio < kSqrt2 - 0.001;
    // Both formulas agree at a = sqrt(2) h_wc, where 1.5 h_wc³/a² becomes 0.75 h_wc. For a long
    // panel with h_wc = 244 and t_w = 8 the minimum is 93696 mm^4, or 9.4 cm^4.
    s.I_min = short_panel ? 1.5 * h_wc * h_wc * h_wc * t3 / (a * a) : 0.75 * h_wc * t3;
    const bool too_soft = s.I_min - 0.001 > s.I_st;
    if (file) Print_Stiffness(s, a, h_wc, short_panel, too_soft, file, level);

    // Torsional buckling, EN 1993-1-5 9.2.1(8): I_p is the polar second
    // moment of the stiffener alone about its edge fixed to the web, not
    // about its centroid (which would admit stiffeners twice as slender).
    s.I_T = b * t * t * t / 3.0;
    // With b = 100 and t = 10, I_T is 33333 and I_p 3366667 mm^4, a ratio of 0.0099. For f_y = 235
    // and E = 210000 the limit is 0.0059, so this stiffener passes.
    s.I_p = (b * t * t * t + t * b * b * b) / 3.0;
    s.torsion_limit = 5.3 * f_y / E;
    // A stiffener without width or thickness has I_p = 0. The ratio 0 then falls below the limit
    // and the stiffener is rejected, with no division by zero.
    const double torsion_ratio = s.I_p > 0.0 ? s.I_T / s.I_p : 0.0;
    // The ratio is of the order 0.01: a tolerance of 0.001 would admit
    // stiffeners some 10 % more slender than the clause, so only rounding.
    const bool twists = torsion_ratio < s.torsion_limit * (1.0 - 1e-9);
    if (file) {
        Indent_Scope in;
        Component_Block(file, level, "Anforderung an die Steifen zur Vermeidung von Drillknicken",
                        ":\n", in);
        if (lines) {
            OLI_Printf(file, "%sTorsionsträgheitsmoment der Steifen I╬\\T╬r"_cp, Pre());
            if (detailed) OLI_Printf(file, " ¸ b╬\\st╬r%st╬\\st╬r· / 3"_cp, x);
            OLI_Printf(file, " = %.2lf cm╬/4╬r\n"_cp, s.I_T * 1e-4);
            OLI_Printf(file, "%spolares Trägheitsmoment der Steifen I╬\\p╬r"_cp, Pre());
            if (detailed)
                OLI_Printf(file, " = b╬\\st╬r%st╬\\st╬r· / 3 + t╬\\st╬r%sb╬\\st╬r· / 3"_cp, x, x);
            OLI_Printf(file, " = %.2lf cm╬/4╬r\n"_cp, s.I_p * 1e-4);
        }
        OLI_Printf(file, "%sI╬\\T╬r / I╬\\p╬r ¸ %.3lf %s %.3lf = 5.3%sf╬\\y,st╬r/E╬\\st╬r"_cp,
                   Pre(), torsion_ratio, Relation_Sign_Ge(torsion_ratio, s.torsion_limit),
                   s.torsion_limit, x);
        OLI_Printf(file, "  %s\n", twists ? Markup_Not_Ok() : Markup_Ok());
    }

    // One failed requirement is enough to discard the stiffeners entirely; there is no partial
    // credit, and the web keeps its own resistance.
    if (premise_fails || too_soft || twists) {
        if (file) OLI_Printf(file, "%s ê Quersteifen nicht wirksam !\n"_cp, Pre());
        return F_unstiffened;
    }

    // Buckling resistance, EN 1993-1-5 9.4 with EN 1993-1-1 6.3.1, curve c.
    s.A_st = w * t;
    s.i = std::sqrt(s.I_st / s.A_st);
    s.lambda_1 = kPi * std::sqrt(E / f_y);
    // The full depth h_wc is taken as buckling length. For the section of 208 by 10 mm, i is 60
    // mm, and with h_wc = 244 and lambda_1 = 93.9 the slenderness is 0.043, so chi stays 1.
    s.lambda_bar = h_wc / (s.i * s.lambda_1);
    s.chi = 1.0;
    if (!(s.lambda_bar < 0.2 + 0.001)) {
        // 0.49 is the imperfection factor of curve c. A slenderness of 1.0 gives Phi = 1.196 and
        // chi = 0.54.
        s.Phi = 0.5 * (1.0 + 0.49 * (s.lambda_bar - 0.2) + s.lambda_bar * s.lambda_bar);
        s.chi =
            std::min(1.0, 1.0 / (s.Phi + std::sqrt(s.Phi * s.Phi - s.lambda_bar * s.lambda_bar)));
    }
    s.F_st = s.chi * s.A_st * f_y / r->gamma_M1;
    // Called with a null file, since only the class is wanted here, for the labels in
    // Print_Buckling_Resistance.
    s.cls = Check_Plate_Ratio(1, b, t, f_y, 0.0, 0.0, nullptr, 0);
    if (file) Print_Buckling_Resistance(s, h_wc, file, level);

    // Taking the larger value means that adding effective stiffeners can never lower the
    // resistance.
    const double F = std::max(F_unstiffened, s.F_st);
    if (file) {
        Indent_Scope in;
        Component_Block(file, level, "Maximale Tragfähigkeit"_cp, ":\n", in);
        OLI_Printf(file, "%sF╬\\c,w,Rd╬r = %.1lf kN"_cp, Pre(), F * 0.001);
        if (F_unstiffened > s.F_st + 0.1)
            OLI_Printf(file, "%s", "  (Tragfähigkeit ohne Quersteifen)"_cp);
        else if (F_unstiffened < s.F_st - 0.1)
            OLI_Printf(file, "%s", "  (Tragfähigkeit mit Quersteifen)"_cp);
        OLI_Printf(file, "\n");
    }
    return F;
}

}  // namespace

Component_Status Gk02_Compute(Gk02_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    // The results are reset before the first early return, so a failed run does not keep the
    // numbers of the previous one.
    Gk02_Clear_Results(r);
    const bool detailed = file && level >= 2;
    const double f_y = r->column_material.f_y;
    const double E = r->column_material.E;
    // Adds the root radius or weld leg at both ends to get the depth between the flanges: 196 + 2
    // x 24 = 244 mm. The stiffener checks use this depth, while plate buckling uses the clear
    // depth d_wc.
    const double h_wc = r->d_wc + 2.0 * r->s_c;
    const double l_st = r->stiffener.l;
    // A length of 0 means that none was entered and counts as full depth, as does a length within
    // 0.1 mm of h_wc or above it. Anything shorter is treated as a web stiffener.
    const bool transverse = r->stiffeners && (l_st < 0.1 || l_st > h_wc - 0.1);
    const bool web_stiffeners = r->stiffeners && !transverse;

    // Held in an optional because its indentation must end in the middle of the function, before
    // the section on transverse stiffeners begins, and not at a closing brace.
    std::optional<Indent_Scope> unstiffened;
    unstiffened.emplace();
    if (transverse)
        Component_Block(file, level, "Tragfähigkeit ohne Quersteifen"_cp, ":\n", *unstiffened);

    double b_eff = 0.0;
    {
        Indent_Scope in;
        if (detailed) Component_Heading(file, "wirksame Breite", in);
        b_eff = Effective_Width(r, file, level);
    }
    // Stored before the test, so an unknown connection leaves a width of 0 in the record along
    // with the failed status.
    r->b_eff_c_wc = b_eff;
    if (b_eff < 0.001) return kComponent_Failed;

    const double t_w = Effective_Web_Thickness(r, file, level);
    const double k_wc = Longitudinal_Stress_Factor(r, f_y, file, level);

    // The order of the operands matters: Web_Stiffeners_Act also prints, so it must not be called
    // unless there are shorter stiffeners.
    const bool stiffened =
        web_stiffeners && Web_Stiffeners_Act(r, h_wc, t_w, b_eff, f_y, E, file, level);
    double rho = 0.0;
    if (stiffened) {
        // F2 equals F1: web buckling does not reduce the resistance.
        rho = r->gamma_M1 / r->gamma_M0;
    } else {
        Indent_Scope in;
        if (detailed) Component_Heading(file, "Plattenbeulen", in);
        rho = Web_Buckling_Rho(b_eff, r->d_wc, E, t_w, f_y, file, level);
    }

    // Passes on the shear area without plates together with the plate data, and beta, which
    // controls how far shear in the panel lowers the resistance.
    const double omega = Column_Web_Omega(b_eff, t_w, r->A_vc, r->web_plates, r->web_plate.b,
                                          r->web_plate.t, r->t_wc, r->beta, file, level);
    if (omega < 0.001) return kComponent_Failed;

    r->F_c_wc_Rd = Web_Resistance(r, omega, k_wc, rho, b_eff, t_w, f_y, file, level);

    int status = kComponent_Computed;
    if (transverse) {
        // Ends the indented part about the web without stiffeners. The call below receives that
        // result as its fallback and returns the larger of the two.
        unstiffened.reset();
        r->F_c_wc_Rd = Transverse_Stiffeners(r, r->F_c_wc_Rd, h_wc, t_w, file, level);
    } else if (stiffened) {
        // Runs last because the required stiffener length depends on the final force.
        status = Web_Stiffener_Length(r, t_w, r->F_c_wc_Rd, f_y, file, level);
    }
    const Component_Status verdict = Component_Verdict(r->F_c_wc_Rd, file);
    // A verdict other than computed takes precedence; the length check of the stiffeners shows in
    // the status only when the resistance is usable.
    return verdict != kComponent_Computed ? verdict : status;
}

Gk02_Record* Gk02_Clear_Results(Gk02_Record* r) {
    if (r) {
        // The effective width counts as a result as well, although Gk02_Check_Input also hands it
        // to the web plate check.
        r->b_eff_c_wc = 0.0;
        r->F_c_wc_Rd = 0.0;
    }
    return r;
}

void Gk02_Init(Gk02_Record* r) {
    if (!r) return;
    Column_Web_Record_Init(r);
}

void Gk02_Copy(const Gk02_Record* src, Gk02_Record* dst) {
    Component_Copy(src, dst, Gk02_Init, Gk02_Clear_Results);
}

void Gk02_Set_Safety_Factors(Gk02_Record* r) {
    if (!r) return;
    Annex_Factors(r);
    // The web plate has no material input of its own and takes that of the column. Call this after
    // Gk02_Check_Input, which may replace the column material with the profile's.
    Material_Copy(&r->column_material, &r->web_plate.material);
}

int Gk02_Check_Input(Gk02_Record* r, FILE* file, int info, int messages) {
    // A null record counts as having no fault. Otherwise the result is 1 for a fault and 0 for
    // none, and the record itself is changed where the values come from a profile.
    if (!r) return 0;
    int fault = 0;
    if (r->profile_source == 1)
        Column_Web_From_Profile(&r->column_profile, &r->d_wc, &r->t_wc, &r->t_fc, &r->s_c, &r->A_vc,
                                &r->column_material);
    // Only the web plate's length is cleared. The stiffener's must stay, because Gk02_Compute uses
    // it to tell web stiffeners from transverse ones.
    r->web_plate.l = 0.0;
    // s_p is demanded for an end plate alone, as no other kind uses it. The weld or radius a and
    // the corner leg s_c may be 0.
    if (r->d_wc < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01 || r->t_fb < 0.01 || r->t_fc < 0.01 ||
        (r->connection == kGk02_End_Plate && r->s_p < 0.01))
        fault = 1;
    fault |= Material_Check(&r->column_material, r->t_wc, file, messages, "Steg: ");
    if (r->web_plates > 0) {
        fault |= Plate_Check(&r->web_plate, file, messages, kPlate_Thickness | kPlate_Width,
                             "Stegblech: ");
        // b_eff_c_wc is whatever the last Gk02_Compute stored, and 0 once the results have been
        // cleared.
        fault |= Web_Plates_Check(&r->web_plate, r->a_s, r->t_wc, r->d_wc, &r->column_material,
                                  r->b_eff_t_wc, r->b_eff_c_wc, 0.0, 0, file, messages, info) != 0;
    }
    if (r->stiffeners) {
        fault |= Plate_Check(&r->stiffener, file, messages,
                             kPlate_Thickness | kPlate_Width | kPlate_Material, "Stegsteifen: ");
        if (r->d_st < 0.01) fault = 1;
    }
    return fault ? 1 : 0;
}

void Gk02_Set_Defaults(Gk02_Record* r) {
    if (!r) return;
    Gk02_Init(r);
    Material_Init_Default(&r->column_material);
    r->profile_source = 1;
    Set_Default_Profile_HE280A(&r->column_profile);
    // Needed here for copying the profile values into the record. Its fault result is ignored, as
    // the connection data are only filled in afterwards.
    Gk02_Check_Input(r, nullptr, 0, 0);
    r->connection = kGk02_End_Plate;
    r->web_plates = 0;
    r->stiffeners = 0;
    r->t_fb = 10.0;
    r->a = 7.0;
    r->s_p = 40.0;
    // Must follow the profile transfer, which sets f_y. At 0.8 f_y the limit of 0.7 f_y is
    // exceeded, so the default record shows a reduction of k_wc to 0.9.
    r->sigma_com_Ed = 0.8 * r->column_material.f_y;
    r->beta = 1.0;
    Annex_Factors(r);
    Material_Copy(&r->column_material, &r->web_plate.material);
}

void Gk02_Print_Input(const Gk02_Record* r, FILE* file, int part_print) {
    if (!r || !file) return;
    const bool plates = r->web_plates > 0;
    {
        OLI_Printf(file, "%sStütze:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        if (r->profile_source == 1) {
            Print_Profile_Parameters(&r->column_profile, file, 1, part_print, 5);
        } else if (r->profile_source == 0) {
            OLI_Printf(file, "%sSteghöhe zwischen den Ausrundungen d╬\\w,c╬r = %.1lf mm\n"_cp,
                       Pre(), r->d_wc);
            OLI_Printf(file, "%sStegdicke t╬\\w,c╬r = %.1lf mm\n"_cp, Pre(), r->t_wc);
            OLI_Printf(file, "%sFlanschdicke t╬\\f,c╬r = %.1lf mm\n"_cp, Pre(), r->t_fc);
            OLI_Printf(file,
                       "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = "
                       "%.1lf mm\n"_cp,
                       Pre(), r->s_c);
            Material_Print(&r->column_material, file, 4, part_print, "");
            OLI_Printf(file, "%sSchubfläche %sA╬\\vc╬r = %.1lf mm²\n"_cp, Pre(),
                       plates ? "(ohne Verstärkung) "_cp : "", r->A_vc);
        }
        if (plates && r->b_eff_t_wc > 0.1)
            OLI_Printf(file, "%seffektive Stegbreite aus Querzug b╬\\eff,t╬r = %.1lf mm\n"_cp,
                       Pre(), r->b_eff_t_wc);
    }
    if (r->connection == kGk02_End_Plate) {
        OLI_Printf(file, "%sTräger:\n"_cp, Pre());
        {
            Indent_Scope in;
            in.Add(file);
            OLI_Printf(file, "%sFlanschdicke t╬\\f,b╬r = %.1lf mm\n"_cp, Pre(), r->t_fb);
            OLI_Printf(file,
                       "%sSchweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = "
                       "%.1lf mm\n"_cp,
                       Pre(), r->a);
        }
        // s_p is stored as the full spread and shown as twice its half: 40 mm prints as 2 x 20.0 =
        // 40.0 mm.
        OLI_Printf(file,
                   "%sAusbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2%s%.1lf = %.1lf mm\n"_cp,
                   Pre(), Times_Sign, r->s_p / 2.0, r->s_p);
    } else if (r->connection == kGk02_Flange_Cleats) {
        OLI_Printf(file, "%sWinkel:\n", Pre());
        Indent_Scope in;
        in.Add(file);
        // For cleats t_fb and a are printed as thickness and root radius, matching their use in
        // Effective_Width.
        OLI_Printf(file, "%sBlechdicke t╬\\a╬r = %.1lf mm\n"_cp, Pre(), r->t_fb);
        OLI_Printf(file, "%sAusrundungsradius:  r╬\\a╬r = %.1lf mm\n"_cp, Pre(), r->a);
    } else if (r->connection == kGk02_Welded_Flange) {
        OLI_Printf(file, "%sTräger:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, "%sFlanschdicke t╬\\f,b╬r = %.1lf mm\n"_cp, Pre(), r->t_fb);
        // No weld line for a throat up to 0.1 mm, the case in which the flange bears on the web
        // without a weld.
        if (r->a > 0.1)
            OLI_Printf(file,
                       "%sSchweißnaht zwischen Trägerdruck- und Stützenflansch:  a╬\\b╬r = "
                       "%.1lf mm\n"_cp,
                       Pre(), r->a);
    }
    if (plates) Print_Column_Web_Plates(&r->web_plate, r->web_plates, r->a_s, file, part_print);
    if (r->stiffeners) {
        OLI_Printf(file, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        // The length is listed only if one was entered; without it the stiffeners count as running
        // over the full depth.
        const int mask = kPlate_Thickness | kPlate_Width | kPlate_Material |
                         (r->stiffener.l > 0.1 ? kPlate_Length : 0);
        Plate_Print_Dimensions(&r->stiffener, file, mask, part_print, "st");
        OLI_Printf(file, "%sAbstand der Steifen d╬\\st╬r = %.1lf mm\n"_cp, Pre(), r->d_st);
        if (r->c_st > 0.1)
            OLI_Printf(file, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, Pre(),
                       r->c_st);
    } else {
        OLI_Printf(file,
                   "%smaximale Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = %.1lf N/mm²\n"_cp,
                   Pre(), r->sigma_com_Ed);
        OLI_Printf(file, "%sÜbertragungsparameter ╗ = %.2lf\n"_cp, Pre(), r->beta);
    }
    Print_Partial_Factors(
        file, "Sicherheitsbeiwerte:  ", {{"M0", r->gamma_M0}, {"M1", r->gamma_M1}}, r->standard);
}
