// Tension and punching shear resistance (EN 1993-1-8 Table 3.4), slip
// resistance in the ultimate limit state (3.9) and block tearing (3.10.2).
#include <algorithm>

#include "checks/bolted_check_rule.h"
#include "checks/fastener_resistance.h"
#include "parts/bolt_preload.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

int Print_Bolt_Tension_Resistance(Bolted_Connection* r, FILE* file, int detail) {
    if (!r || r->bolt.kind == kBolt_Injection) return 0;
    // Follows the injection test, so for that kind the stored value stays as it was.
    r->results.f_t_rd = 0.0;
    if (!r->safety_factors) return 1;
    const bool rivet = r->bolt.kind == kBolt_Rivet;
    if (file) {
        OLI_Printf(file, "%s", Print_Line_Prefix);
        if (detail > 0)
            OLI_Printf(file, "Zugtragfähigkeit %s%s "_cp, rivet ? "eines Niets" : "einer Schraube",
                       detail == 1 ? "" : ": ");
    }
    // Receives the file so that its text lands in the line opened above; the line break is
    // therefore written afterwards.
    const double F =
        Bolt_Tension_Resistance(&r->bolt, r->tension_rupture, r->safety_factors->gamma_M2,
                                r->safety_factors->gamma_M7, file, detail);
    if (file) OLI_Printf(file, "\n");
    r->results.f_t_rd = F;
    return F < -0.001 ? 1 : 0;
}

int Punching_Shear_Resistance(Bolted_Connection* r, FILE* file, int detail) {
    if (!r) return 0;
    const Bolt& b = r->bolt;
    if (b.kind == kBolt_Rivet || b.blind_hole) return 0;
    // Rivets and blind holes have returned before this and leave the stored value alone; from here
    // on an early exit leaves 0.
    r->results.b_p_rd = 0.0;
    if (!r->safety_factors) return 1;
    const double gamma_M2 = r->safety_factors->gamma_M2;
    if (gamma_M2 < 0.001) return 0;

    // The plate under head or nut: the outer plates of a two-shear
    // connection, else the one with the smaller t f_u.
    const Plate& p1 = r->plate1;
    const Plate& p2 = r->plate2;
    // What counts is thickness times strength, not thickness alone: plate 1 with 10 x 360 = 3600
    // is chosen over plate 2 with 8 x 490 = 3920. Equal products select plate 2.
    const Plate& plate =
        (r->shear_planes == 2 || p2.t * p2.material.f_u <= p1.t * p1.material.f_u) ? p2 : p1;
    // Mean of the two head dimensions s and e. A countersunk bolt uses its own d_m instead when
    // that is smaller.
    double d_m = (b.s + b.e) / 2.0;
    if (b.kind == kBolt_Screw && b.countersunk) d_m = std::min(d_m, b.d_m);
    const double t_p = plate.t, f_u = plate.material.f_u;
    // s = 30 and e = 33 give d_m = 31.5; with t_p = 10, f_u = 360 and gamma_M2 = 1.25, B is 171003
    // N, printed as 171.00 kN.
    const double B = 1.8849555921538759 * d_m * t_p * f_u / gamma_M2;  // 0.6 pi

    if (file && detail >= 1) {
        OLI_Printf(
            file,
            "%sDurchstanztragfähigkeit%s B╬\\p,Rd╬r = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r)) / └╬\\M2╬r = %.2lf kN"_cp,
            Print_Line_Prefix, detail == 1 ? "" : ": ", Times_Sign, Times_Sign, Times_Sign,
            Times_Sign, B * 0.001);
        if (detail == 1) {
            OLI_Printf(file, ",  t╬\\p╬r = %.1lf mm"_cp, t_p);
        } else {
            OLI_Printf(file, ",  d╬\\m╬r = %.1lf mm"_cp, d_m);
            OLI_Printf(file, ",  t╬\\p╬r = %.1lf mm"_cp, t_p);
            OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
        }
        OLI_Printf(file, "\n");
    }
    r->results.b_p_rd = B;
    return B < -0.001 ? 1 : 0;
}

double Slip_Hole_Factor(int hole_type) {
    // Indexed by hole_type: normal, oversize, short slot across and along the force, long slot
    // across and along. The order must match the cases of Hole_Text and Print_Hole_Type. An index
    // outside the table gives 1.0, the value of a normal hole.
    static const double k_s[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
    return hole_type >= 0 && hole_type < 6 ? k_s[hole_type] : 1.0;
}

namespace {

void Print_Hole_Type(const Bolt& b, double k_s, FILE* file) {
    OLI_Printf(file, "%s", Print_Line_Prefix);
    switch (b.hole_type) {
        case 1:
            OLI_Printf(file, "%s", "Übergroßes Loch"_cp);
            break;
        case 2:
        case 3:
            OLI_Printf(file, "Kurzes Langloch %s zur Kraftrichtung", b.hole_type == 2 ? "s" : "p");
            break;
        case 4:
        case 5:
            OLI_Printf(file, "Großes Langloch %s zur Kraftrichtung"_cp,
                       b.hole_type == 4 ? "s" : "p");
            break;
        default:
            OLI_Printf(file, "Normales Lochspiel");
            break;
    }
    OLI_Printf(file, "  ê  Beiwert k╬\\s╬r = %.2lf\n"_cp, k_s);
}

}  // namespace

int Slip_Resistance_ULS(Bolted_Connection* r, FILE* file, int detail) {
    if (!r) return 0;
    const Bolt& b = r->bolt;
    if (b.kind == kBolt_Rivet) return 0;
    // Both values are cleared before the slip and partial-factor tests, so a refused bolt leaves
    // zeros. f_p_c is shared with Slip_Resistance_SLS, which overwrites it when it runs later.
    r->results.f_p_c = r->results.f_s_rd = 0.0;
    if (!b.slip_resistant) {
        Print_Error_Line(file, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    if (!r->safety_factors) return 1;
    const double gamma_M3 = r->safety_factors->gamma_M3;

    const int n = r->shear_planes;
    const double mu = Slip_Factor_Mu(r->slip_class);
    const double k_s = Slip_Hole_Factor(b.hole_type);
    // Preload (3.6.1(2)); a given preload only below the computed one.
    const double computed = Preload_Force(b.f_ub, b.A_s, 0.0, nullptr, 0);
    // With 110000 N computed, an entered 90000 N is used, while 120000 N is ignored in favour of
    // the computed value. The 0.1 N margin accepts an entry equal to the computed preload.
    const bool given = b.F_pC_given > 0.001 && b.F_pC_given < computed + 0.1;
    const double F_pC = given ? b.F_pC_given : computed;
    r->results.f_p_c = F_pC;

    // Category C in combined shear and tension (3.9.2).
    const bool combined =
        b.kind == kBolt_Screw && r->with_forces && r->f_t_ed > 0.001 && r->tension_category >= 1;
    // 90000 N preload and 20000 N tension leave 74000 N; with k_s = 1.0, n = 1, mu = 0.4 and
    // gamma_M3 = 1.25 this gives 23680 N. Once the tension exceeds 1.25 F_p,C the result is
    // negative and the function returns 1.
    const double force = combined ? F_pC - 0.8 * r->f_t_ed : F_pC;
    const double F = gamma_M3 < 0.001 ? 0.0 : k_s * n * mu * force / gamma_M3;
    r->results.f_s_rd = F;

    if (file && detail >= 1) {
        const char* pre = Print_Line_Prefix;
        if (detail >= 2) {
            OLI_Printf(file, "%sBemessungswert des Gleitwiderstands:\n", pre);
            Print_Hole_Type(b, k_s, file);
            OLI_Printf(file, "%sAnzahl Reibflächen n = %d\n"_cp, pre, n);
        }
        OLI_Printf(file, "%sVorspannkraft ", pre);
        // An entered preload is printed directly. Otherwise Preload_Force runs a second time, now
        // with the file, because the first call was made without output.
        if (given)
            OLI_Printf(file, "F╬\\p,C╬r = %.1lf kN"_cp, F_pC * 0.001);
        else
            Preload_Force(b.f_ub, b.A_s, 0.0, file, detail);
        OLI_Printf(file, "\n");
        static constexpr Slip_Texts kTexts = {
            "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n",
            "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = %.2lf kN"_cp,
            "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = %.2lf kN"_cp};
        Print_Slip_Result(file, detail, kTexts, combined, F, k_s, n);
    }
    return F < -0.001 ? 1 : 0;
}

// Prints the result line for both the ultimate and the serviceability check. The texts are format
// strings chosen at run time, so their placeholders must match the arguments here: prefix and
// colon for the combined title; prefix, four signs and the value for the combined formula; prefix,
// colon, three signs and the value for the plain one.
void Print_Slip_Result(FILE* file, int detail, const Slip_Texts& texts, bool combined, double F,
                       double k_s, int n) {
    if (!file || detail < 1) return;
    const char* pre = Print_Line_Prefix;
    const char* colon = detail == 1 ? "" : ": ";
    if (combined) {
        OLI_Printf(file, texts.combined_title, pre, colon);
        OLI_Printf(file, texts.combined_formula, pre, Times_Sign, Times_Sign, Times_Sign,
                   Times_Sign, F * 0.001);
    } else {
        OLI_Printf(file, texts.plain_formula, pre, colon, Times_Sign, Times_Sign, Times_Sign,
                   F * 0.001);
    }
    // At detail 1 the callers print no derivation lines for k_s and n, so both are appended to the
    // result.
    if (detail == 1) OLI_Printf(file, ",  k╬\\s╬r = %.2lf,  n = %d"_cp, k_s, n);
    OLI_Printf(file, "\n");
}

// Adds tension rupture on the net area and shear yielding on A_nv. Example: t = 10, l_nt = 50,
// l_nv = 100, f_y = 235, f_u = 360, gamma_M0 = 1.0, gamma_M2 = 1.25: 144000 + 135677 = 279677 N
// when concentric. An eccentric load halves the first part, leaving 207677 N.
double Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double f_y,
                                double f_u, double gamma_M0, double gamma_M2, FILE* file,
                                int detail) {
    // Unset partial factors give 0 without any text, so the caller sees no resistance rather than
    // an infinite one.
    if (gamma_M0 < 0.001 || gamma_M2 < 0.001) return 0.0;
    constexpr double kInv_Sqrt3 = 0.5773502691896258;
    const double A_nt = t * l_nt, A_nv = t * l_nv;
    const double tension = (concentric ? 1.0 : 0.5) * f_u * A_nt / gamma_M2;
    const double V = tension + f_y * A_nv * kInv_Sqrt3 / gamma_M0;
    if (file && detail >= 1) {
        const char* pre = Print_Line_Prefix;
        if (detail >= 2)
            OLI_Printf(file, "%s%s:\n", pre,
                       concentric
                           ? "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung"
                           : "Schraubengruppe unter exzentrischer Belastung");
        if (concentric)
            OLI_Printf(
                file,
                "%sSchubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                pre, Times_Sign, Times_Sign, V * 0.001);
        else
            OLI_Printf(
                file,
                "%sSchubwiderstand V╬\\eff,Rd╬r = (0.5%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                pre, Times_Sign, Times_Sign, Times_Sign, V * 0.001);
        if (detail >= 2)
            OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²,  f╬\\y╬r = %.1lf N/mm²"_cp, f_u, f_y);
        OLI_Printf(file, "\n");
    }
    return V;
}
