// Slip resistance in the serviceability limit state (EN 1993-1-8 3.9),
// angles in tension connected by one leg with one row of bolts (3.10.3) and
// the thread engagement depth of a bolt in a blind hole.
#include <cmath>

#include "checks/bolted_check_rule.h"
#include "checks/fastener_resistance.h"
#include "foundation/ctools.h"
#include "parts/bolt_preload.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Hole type as EN 1993-1-8 Table 3.6 names it.
const char* Hole_Text(int hole_type) {
    // The cases follow the index order of the k_s table in Slip_Hole_Factor, so the printed name
    // and the factor belong together. An index outside 1 to 5 gets the normal-clearance text here,
    // and an index outside that table gets the factor 1.0 there.
    switch (hole_type) {
        case 1:
            return "Übergroßes Loch"_cp;
        case 2:
            return "Kurzes Langloch, Längsachse quer zur Kraftrichtung"_cp;
        case 3:
            return "Kurzes Langloch, Längsachse parallel zur Kraftrichtung"_cp;
        case 4:
            return "Großes Langloch, Längsachse quer zur Kraftrichtung"_cp;
        case 5:
            return "Großes Langloch, Längsachse parallel zur Kraftrichtung"_cp;
        default:
            return "Normales Lochspiel";
    }
}

}  // namespace

int Slip_Resistance_SLS(Bolted_Connection* r, FILE* file, int detail) {
    if (!r) return 0;
    const Bolt& b = r->bolt;
    if (b.kind == kBolt_Rivet) return 0;
    // Cleared before the early returns below, so a bolt without preload or a record without
    // partial factors keeps no values of an earlier run. Slip_Resistance_ULS writes the same
    // f_p_c, which therefore holds the preload of whichever check ran last.
    r->results.f_p_c = r->results.f_s_rd_ser = 0.0;
    if (!b.slip_resistant) {
        Print_Error_Line(file, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    if (!r->safety_factors) return 1;
    const double gamma_M3_ser = r->safety_factors->gamma_M3_ser;
    const int n = r->shear_planes;
    const double k_s = Slip_Hole_Factor(b.hole_type);
    const double mu = Slip_Factor_Mu(r->slip_class);
    const bool print = file && detail >= 1;
    const char* pre = Print_Line_Prefix;

    if (file && detail >= 2) {
        OLI_Printf(file, "%sBemessungswert des Gleitwiderstands im GZG:\n", pre);
        OLI_Printf(file, "%s%s", pre, Hole_Text(b.hole_type));
        OLI_Printf(file, "  ê  Beiwert k╬\\s╬r = %.2lf\n"_cp, k_s);
        OLI_Printf(file, "%sAnzahl Reibflächen n = %d\n"_cp, pre, n);
    }
    if (print) OLI_Printf(file, "%sVorspannkraft ", pre);
    const double F_pC = Preload_Force(b.f_ub, b.A_s, 0.0, print ? file : nullptr, detail);
    if (print) OLI_Printf(file, "\n");
    r->results.f_p_c = F_pC;

    // Tension reduces the clamping force of a bolt (3.9.2).
    const bool combined =
        b.kind == kBolt_Screw && r->with_forces && r->f_t_ed_ser > 0.001 && r->tension_category > 0;
    // With F_pC = 100000 N and F_t,Ed,ser = 25000 N a clamping force of 80000 N is left. Tension
    // above 1.25 F_pC makes it negative, and the negative F then leads to the return value 1.
    const double force = combined ? F_pC - 0.8 * r->f_t_ed_ser : F_pC;
    // An unset gamma_M3,ser gives 0 instead of a division by zero and is not reported as an error.
    // For k_s = 1.0, n = 2, mu = 0.5, a force of 80000 N and gamma = 1.1, F is 72727 N, printed as
    // 72.73 kN.
    const double F = gamma_M3_ser < 0.001 ? 0.0 : k_s * n * mu * force / gamma_M3_ser;
    r->results.f_s_rd_ser = F;

    static constexpr Slip_Texts kTexts = {
        "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n",
        "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = %.2lf kN"_cp,
        "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3,ser╬r = %.2lf kN"_cp};
    Print_Slip_Result(file, detail, kTexts, combined, F, k_s, n);
    return F < -0.001 ? 1 : 0;
}

int Angle_One_Leg_Resistance(Bolted_Connection* r, FILE* file, int detail) {
    if (!r) return 0;
    const Bolt& b = r->bolt;
    if (b.kind == kBolt_Rivet) return 0;
    r->results.n_u_rd = 0.0;
    if (!r->safety_factors) return 1;
    const double gamma_M2 = r->safety_factors->gamma_M2;
    const double d0 = b.d + (b.hole_type == 1 ? b.oversize : b.delta_d);
    const double t = r->plate1.t, f_u = r->plate1.material.f_u;
    const int n = r->angle_bolts_per_row;
    const double p1 = r->p1;
    const char* pre = Print_Line_Prefix;
    if (file && detail >= 2) {
        OLI_Printf(
            file,
            "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n"_cp,
            pre);
        OLI_Printf(file, "%sAnschluss mit %d Schraube(n):\n", pre, n);
    }

    double N = 0.0;
    // A single bolt, or a row without a usable spacing, takes the net width beside the hole.
    // Example: e2 = 35, d0 = 18, t = 8, f_u = 360 and gamma_M2 = 1.25 give 2 x 26 x 8 x 360 / 1.25
    // = 119808 N. An e2 below d0/2 turns N negative.
    if (n <= 1 || p1 < 0.001) {
        if (gamma_M2 >= 0.001) N = 2.0 * (r->e2 - 0.5 * d0) * t * f_u / gamma_M2;
        if (file && detail >= 1)
            OLI_Printf(
                file,
                "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                pre, Times_Sign, Times_Sign, Times_Sign, Times_Sign, N * 0.001);
    } else {
        // Reduction factor beta_2 (two bolts) or beta_3 (three or more) of
        // Table 3.8, linear between p1 = 2.5 d0 and 5 d0.
        const bool two = n == 2;
        const double low = two ? 0.4 : 0.5;
        double beta;
        // With d0 = 18 the limits are 45 and 90 mm; p1 = 60 lies a third of the way between them,
        // so beta is 0.5 for two bolts and 0.567 for three. The 0.001 margins send the end points
        // to the fixed values and keep a zero-length interval out of the interpolation, even for
        // d0 = 0.
        if (p1 < 2.5 * d0 + 0.001)
            beta = low;
        else if (p1 > 5.0 * d0 - 0.001)
            beta = 0.7;
        else
            Interpolate_Linear(2.5 * d0, low, 5.0 * d0, 0.7, p1, &beta);
        // The net area is taken from the record as it stands; d0 affects just beta in this branch.
        if (gamma_M2 >= 0.001) N = beta * r->a_net_angle * f_u / gamma_M2;
        if (file && detail >= 2)
            OLI_Printf(file, "%sAbminderungsbeiwert ╗╬\\%c╬r = %.2lf für p╬\\1╬r = %.1lf mm\n"_cp,
                       pre, two ? '2' : '3', beta, p1);
        if (file && detail >= 1)
            OLI_Printf(
                file,
                "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\%c╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp,
                pre, two ? '2' : '3', Times_Sign, Times_Sign, N * 0.001);
    }
    if (file && detail >= 1) {
        if (detail >= 2) OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
        OLI_Printf(file, "\n");
    }
    r->results.n_u_rd = N;
    return N < -0.001 ? 1 : 0;
}

// The required depth is a multiple of the bolt diameter: 1.0 d for 4.6 in
// S235 up to about 1.6 d for 8.8 in S235.
int Blind_Hole_Depth_Check(double f_u, double f_ub, double d, double e, FILE* file, int detail) {
    const char* pre = Print_Line_Prefix;
    // Equal strengths are refused as well, so past this point f_ub exceeds f_u.
    if (f_ub < f_u + 0.001) {
        if (file)
            OLI_Printf(file, "%sf╬\\u╬r > f╬\\ub╬r: Ð nicht ermittelbar %s\n"_cp, pre,
                       Markup_Error_Exclamation());
        return 1;
    }
    // f_u is a divisor below, and d = 0 would give a required depth of 0 that e = 0 already meets.
    if (f_u < 0.001 || d < 0.001) {
        if (file)
            OLI_Printf(file, "%sÐ nicht ermittelbar %s\n"_cp, pre, Markup_Error_Exclamation());
        return 1;
    }
    // For f_u = 360, f_ub = 800 and d = 16 this is 1.667 x 0.94 x 16 = 25.07 mm. The printed term
    // 0.4 f_ub/500 equals 0.0008 f_ub.
    double e_req = 600.0 / f_u * (0.3 + 0.0008 * f_ub) * d;
    bool failed = e < e_req;
    // A shortfall below 0.01 mm passes; e_req is then lowered to e so that the printed relation
    // agrees with the verdict.
    if (failed && e_req < e + 0.01) {
        e_req = e;
        failed = false;
    }
    if (!file) return failed ? 1 : 0;
    OLI_Printf(file, "%sÐ"_cp, pre);
    if (detail >= 1)
        OLI_Printf(file, " = 600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)%sd"_cp, Times_Sign, Times_Sign,
                   Times_Sign);
    OLI_Printf(file, " = %.2lf mm", e_req);
    // Without an entered depth the brief print stops at the required value; the return value still
    // comes from the comparison above.
    if (detail == 0 && e <= 0.01) {
        OLI_Printf(file, "\n");
    } else {
        OLI_Printf(file, "  %s  úe = %.1lf mm  %s"_cp, Relation_Sign_Le(float(e_req), float(e)), e,
                   failed ? Markup_Not_Ok() : Markup_Ok());
        if (detail >= 2)
            OLI_Printf(file, "╬r, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm², d = %.1lf mm"_cp,
                       f_u, f_ub, d);
        OLI_Printf(file, "\n");
    }
    return failed ? 1 : 0;
}
