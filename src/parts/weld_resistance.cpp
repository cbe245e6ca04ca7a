// Resistance of a welded connection to EN 1993-1-8 4.5.3: forces per
// length on the effective throat area, simplified method (4.5.3.3),
// directional method (4.5.3.2), butt welds (4.7), plug welds (4.3.6) and
// fillet welds with packing plates.  Every step writes its derivation.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/constants.h"
#include "parts/safety_factors.h"
#include "parts/weld_connection.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Turns the tensile strength f_u into a shear strength. Shear_Strength passes it as the factor on
// f_u, whereas the two conditions of the directional method pass 1.0 and 0.9 instead.
constexpr double kInv_Sqrt3 = 0.5773502691896258;
constexpr double kIndent = 0.3;     // cm, block indent after a heading
constexpr const char* kPerp = "s";  // subscript "senkrecht"
constexpr const char* kPar = "p";   // subscript "parallel"

// Result codes of Weld_Connection_Resistance.
constexpr int kResistance_Negative = 1;
// Kept apart from the negative result because the fault has already been reported when this code
// comes back. Check_Seam_Simplified then returns at once, while a negative resistance goes on to
// Check_Force_Against_Resistance, which prints its own fault line.
constexpr int kResistance_Not_Applicable = 2;

// The test on file is part of the result, so a block guarded by a true value may write to file
// without testing it again. With a null file every mode counts as not detailed.
bool Detailed(FILE* file, int mode) {
    return file && mode >= 2;
}

const char* Text(const char* s) {
    return s ? s : "";
}

// Changes the current indent by a relative amount, so each call with a positive value needs a
// matching negative call before the block ends. Otherwise everything printed afterwards stays
// shifted.
void Indent(double cm) {
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + cm);
}

// Slot and plug welds are taken to work in shear alone. Forces_Per_Length sets their normal force
// F_N to 0, and the resultant and the directional stresses leave out the part perpendicular to the
// throat.
bool Is_Hole_Weld(const Weld_Seam& w) {
    return w.kind == kWeld_Slot || w.kind == kWeld_Plug;
}

// gamma_M2 of the connection; standard factors are refreshed from the
// national annex first.  0 without factors.
double Connection_Gamma_M2(Weld_Connection* c) {
    Safety_Factors* sf = c->factors;
    if (!sf) return 0.0;
    if (sf->standard) {
        // The order of the nine values is the contract with Safety_Factors_From_NA: gamma_M3_ser
        // stands last, after gamma_M7, and the block below must write back in the same order. The
        // array starts from the current values, so an entry that the call does not touch keeps
        // what it had.
        double g[9] = {sf->gamma_M0, sf->gamma_M1,     sf->gamma_M2, sf->gamma_M3,    sf->gamma_M4,
                       sf->gamma_M5, sf->gamma_M6_ser, sf->gamma_M7, sf->gamma_M3_ser};
        Safety_Factors_From_NA(sf->kind, g);
        // The refreshed values go into the caller's own record, because factors is a pointer. Each
        // connection that points to the same record sees them too.
        sf->gamma_M0 = g[0];
        sf->gamma_M1 = g[1];
        sf->gamma_M2 = g[2];
        sf->gamma_M3 = g[3];
        sf->gamma_M4 = g[4];
        sf->gamma_M5 = g[5];
        sf->gamma_M6_ser = g[6];
        sf->gamma_M7 = g[7];
        sf->gamma_M3_ser = g[8];
    }
    return sf->gamma_M2;
}

// What a design strength is formed from: the governing material values, the partial factor, and
// whether a strength may be formed from them at all. While applies is false, the users of this
// record set their strengths to 0 and report it.
struct Weld_Strength_Data {
    double f_u = 0.0;
    double beta_w = 0.0;
    double gamma_M2 = 0.0;
    bool applies = false;
};

// Per point of a weld group: plates up to 40 mm (the common case) take the
// governing plate's own f_u and beta_w in line, as Weld_Governing_Strength
// gives them (no annex rule applies to them).
Weld_Strength_Data Strength_Data(Weld_Connection* c) {
    Weld_Strength_Data s;
    // The margin of 0.001 keeps a plate entered as 40 mm on this branch despite rounding. Both
    // plates must meet the limit; one thicker plate sends the pair through
    // Weld_Governing_Strength.
    if (c->plate1.t <= 40.001 && c->plate2.t <= 40.001) {
        const Material& m1 = c->plate1.material;
        const Material& m2 = c->plate2.material;
        // The weaker plate governs, and beta_w is taken from that same material rather than chosen
        // separately. With f_u = 360 in plate 1 and 510 in plate 2, plate 1 supplies both values.
        // Equal strengths also take plate 1.
        const Material& governing = m2.f_u < m1.f_u ? m2 : m1;
        s.f_u = governing.f_u;
        s.beta_w = governing.beta_w;
    } else {
        Weld_Governing_Strength(&c->plate1, &c->plate2, &s.f_u, &s.beta_w);
    }
    s.gamma_M2 = Connection_Gamma_M2(c);
    // The test needs beta_w and gamma_M2 together, so it comes after both are known. A connection
    // without factors arrives here with gamma_M2 = 0.
    s.applies = Weld_Design_Strength_Applies(s.beta_w, s.gamma_M2) != 0;
    return s;
}

// Forms f_vw,d, stores it in the connection and returns it. The result 0 alone does not tell why,
// so applies is set on both paths. Callers that want to word the message themselves pass a null
// file and look at applies afterwards.
double Shear_Strength(Weld_Connection* c, FILE* file, bool* applies) {
    const Weld_Strength_Data s = Strength_Data(c);
    *applies = s.applies;
    if (!s.applies) {
        c->f_vw_d = 0.0;
        Weld_Print_Not_Applicable(file, "Scherfestigkeit");
        return 0.0;
    }
    // By the formula printed below, f_u = 360 N/mm², beta_w = 0.8 and gamma_M2 = 1.25 give 360 x
    // 0.57735 / (0.8 x 1.25) = 207.85 N/mm².
    c->f_vw_d = Weld_Design_Strength(s.f_u, kInv_Sqrt3, s.beta_w, s.gamma_M2);
    if (file) {
        OLI_Printf(
            file,
            "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²"_cp,
            OLI_Line_Prefix, Times_Sign, c->f_vw_d);
        OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, s.f_u, s.beta_w);
        OLI_Printf(file, "\n");
    }
    return c->f_vw_d;
}

// The verdict line: prefix, E, relation sign, R, subscript of U, U, relation sign.
using Verdict_Format =
    Printf_Format<const char*, double, const char*, double, const char*, double, const char*>;

// Verdict line U = E/R for R > 0; 1 < U < 1.001 counts as 1.
void Verdict_Line(Weld_Connection* c, FILE* file, Verdict_Format format, double scale, double E,
                  double R, const char* u_subscript) {
    // E and R must be in the same unit, as scale affects the printed values alone. The callers
    // send R below 0.001 elsewhere first, so the division is defined.
    double U = E / R;
    // The rounded value is the one stored, not just the one printed. A ratio of 1.0004 therefore
    // becomes 1.0 here and also passes the test U_max > 1.0 in Print_Verdict_Block.
    if (U > 1.0 && U < 1.001) U = 1.0;
    if (file) {
        OLI_Printf(file, format, OLI_Line_Prefix, E * scale, Relation_Sign_Le(float(E), float(R)),
                   R * scale, Text(u_subscript), U, Relation_Sign_Le(float(U), 1.0f));
        OLI_Printf(file, "  %s\n", U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
    }
    // U_max collects the greatest ratio over both conditions and over both welds of an oblique
    // joint. This relies on Clear_Results having set it to 0 at the start of the computation.
    c->U_max = std::max(c->U_max, U);
}

// The three formats take the same seven arguments in the order in which Verdict_Line passes them.
// This one prints kN/m from values in N/m and so goes with scale 0.001; the two stress formats go
// with scale 1.
constexpr Verdict_Format kForce_Verdict =
    "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  U╬\\%s╬r = %.3lf  %s  1"_cp;
constexpr Verdict_Format kCondition1_Verdict =
    "%s╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1"_cp;
constexpr Verdict_Format kCondition2_Verdict =
    "%s╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1"_cp;

void Hint_Line(FILE* file, Printf_Format<const char*, const char*> format) {
    if (file) OLI_Printf(file, format, OLI_Line_Prefix, Markup_Warning_Exclamation());
}

// Check of a force per length against the resistance F_w,Rd; 1 on an error.
int Check_Force_Against_Resistance(Weld_Connection* c, FILE* file, const char* u_subscript) {
    // The resistance falls into three bands: below -0.001 is an error, within 0.001 of zero no
    // ratio is formed and U_max stays as it was, and above that the utilisation is computed. The
    // middle band keeps Verdict_Line from dividing by zero.
    if (c->F_w_Rd < -0.001) {
        Print_Fault_Line(file, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"_cp);
        return 1;
    }
    if (c->F_w_Rd < 0.001) {
        Hint_Line(file, "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp);
        return 0;
    }
    Verdict_Line(c, file, kForce_Verdict, 0.001, c->F_w_Ed_result, c->F_w_Rd, u_subscript);
    return 0;
}

// Condition n (1 or 2) of the directional method: stress E against the
// design strength f; 1 on an error.  Printed false: without the print
// branches (file taken as null).
template <bool Printed = true>
int Check_Condition(Weld_Connection* c, FILE* file, int n, double E, double f,
                    const char* u_subscript) {
    // With file fixed to null in this instance, the compiler can drop the print branches below.
    // The computation is the same in both instances, so a change to the bands or to the ratio
    // reaches the silent check as well.
    if constexpr (!Printed) file = nullptr;
    if (f < -0.001) {
        Print_Fault_Line(file, "%s╬HFehler╬r: f╬\\%dw,d╬r < 0 %s\n"_cp, n);
        return 1;
    }
    if (f < 0.001) {
        if (file)
            OLI_Printf(file, "%sf╬\\%dw,d╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                       OLI_Line_Prefix, n, Markup_Warning_Exclamation());
        return 0;
    }
    Verdict_Line(c, file, n == 1 ? kCondition1_Verdict : kCondition2_Verdict, 1.0, E, f,
                 u_subscript);
    return 0;
}

// Prints a list of terms separated by sep (last_sep before the last of
// four), after the opening text.
void Print_List(FILE* file, const char* opening, const std::vector<std::string>& items,
                const char* sep, const char* last_sep = nullptr) {
    // An empty list prints nothing, not even the opening text, so callers may pass whatever terms
    // remained after dropping the zero ones.
    if (items.empty()) return;
    OLI_Printf(file, "%s%s", OLI_Line_Prefix, opening);
    for (size_t i = 0; i < items.size(); ++i) {
        // Index 3 is the fourth item, so last_sep appears only when all four forces of Half_Forces
        // are present. The caller uses it there to break a long line. The other lists hold at most
        // three items and pass no last_sep.
        const char* s = i == 0 ? "" : (last_sep && i == 3) ? last_sep : sep;
        OLI_Printf(file, "%s%s", s, items[i].c_str());
    }
    OLI_Printf(file, "\n");
}

// The halves of the forces of plate 2 above 0.01 that each of two welds takes.
std::vector<std::string> Half_Forces(double N, double M_s, double V_p, double V_s) {
    // The factor 0.0005 joins the halving with the step from N to kN or from N·m to kNm: N =
    // 100000 N is listed as 50 kN. The caller passes 0 for a force that is not to be listed as
    // halved.
    std::vector<std::string> items;
    if (std::fabs(N) > 0.01)
        items.emplace_back(Fmt_Static("N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, N * 0.0005));
    if (std::fabs(M_s) > 0.01)
        items.emplace_back(
            Fmt_Static("M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, kPerp, kPerp, M_s * 0.0005));
    const std::pair<const char*, double> shear[] = {{kPar, V_p}, {kPerp, V_s}};
    for (const auto& [sub, V] : shear)
        if (std::fabs(V) > 0.01)
            items.emplace_back(
                Fmt_Static("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, sub, sub, V * 0.0005));
    return items;
}

// One throat force across the seam from F_N,Ed and F_V⊥,Ed: the stress
// letter (sigma or tau), the angle functions of the two terms and the sign
// between them.
void Print_Throat_Force(FILE* file, const char* stress, const char* trig_N, const char* sign,
                        const char* trig_V, double F_Vs, double F) {
    // F comes in N/m from the connection, while F_Vs is in kN/m from Throat_Load. Only F is
    // therefore scaled when printed, and the two thresholds of 0.001 stand for different
    // magnitudes.
    if (std::fabs(F) < 0.001) {
        OLI_Printf(file, "%sF╬\\Ed╬r(%s╬\\%s╬r) = 0\n"_cp, OLI_Line_Prefix, stress, kPerp);
        return;
    }
    OLI_Printf(file, "%sF╬\\Ed╬r(%s╬\\%s╬r) = F╬\\N,Ed╬r%s%s(║)"_cp, OLI_Line_Prefix, stress, kPerp,
               Times_Sign, trig_N);
    // F_Vs is built from an absolute value and so is not negative, which is why a plain comparison
    // is enough to leave out an absent term.
    if (F_Vs > 0.001)
        OLI_Printf(file, " %s F╬\\V%s,Ed╬r%s%s(║)"_cp, sign, kPerp, Times_Sign, trig_V);
    OLI_Printf(file, " = %.2lf kN/m\n", F * 0.001);
}

// Components of the throat forces, printed in full (the rule behind each).
void Print_Throat_Components(const Weld_Connection* c, FILE* file, double theta, double F_Vs) {
    OLI_Printf(
        file,
        "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n"_cp,
        OLI_Line_Prefix, theta * 180.0 / kPi);
    // The functions and signs given here spell out the formulas of Throat_Load::Resolve_On_Throat.
    // A change to the resolution there must be repeated in these two calls, or the printed
    // derivation no longer matches the numbers.
    Print_Throat_Force(file, "╠"_cp, "sin", "+", "cos", F_Vs, c->F_sigma_perp);
    Print_Throat_Force(file, "Í"_cp, "cos", "-", "sin", F_Vs, c->F_tau_perp);
    if (std::fabs(c->F_tau_par) < 0.001)
        OLI_Printf(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n"_cp, OLI_Line_Prefix, kPar);
    else
        OLI_Printf(file, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"_cp, OLI_Line_Prefix,
                   kPar, kPar, c->F_tau_par * 0.001);
}

// Plug weld (EN 1993-1-8 4.3.6, 4.5.3.3): resistance of the weld area per
// length of its outline.  1 on an error.
int Check_Plug(Weld_Connection* c, FILE* file, int mode, const char* u_subscript) {
    // Works on the area of the filled hole instead of a throat along a length: the force per
    // length comes first, then A_w, then the shear strength, and last the resistance spread over
    // the outline so that it compares with F_w,Ed.
    const Weld_Seam& w = c->seam;
    const bool detailed = Detailed(file, mode);
    if (c->with_loads) {
        if (c->input_mode == 2) {
            c->F_w_Ed_result = 1000.0 * c->sigma_w_Ed * w.a;
        } else if (Weld_Resultant_Force(c, file, mode)) {
            // Marks the forces as unknown for the moment. The error return makes
            // Weld_Connection_Compute replace this value by -1.
            c->U_max = 1000.0;
            return 1;
        }
    }
    // The straight part of an elongated hole. For a round hole, or a length entered smaller than
    // the diameter, it is 0, and the area and outline formulas reduce to those of a circle.
    const double excess = std::max(0.0, w.l - w.d);
    // Circle plus rectangle: d = 20 mm and l = 50 mm give an excess of 30 mm and A_w = 20 x
    // (15.708 + 30) = 914.2 mm². The print line turns mm² into cm² with 0.01.
    c->A_w = w.d * (kPi * w.d / 4.0 + excess);
    if (file && mode >= 1)
        OLI_Printf(file,
                   "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n"_cp,
                   OLI_Line_Prefix, Times_Sign, Times_Sign, c->A_w * 0.01);
    bool applies = false;
    Shear_Strength(c, detailed ? file : nullptr, &applies);
    // Circumference of the two half circles plus the two straight sides: for d = 20 mm and l = 50
    // mm, 62.83 + 60 = 122.83 mm. A zero outline is refused below because the resistance is
    // divided by it.
    const double outline = kPi * w.d + 2.0 * excess;
    if (!applies || outline < 0.001) {
        // In detailed mode Shear_Strength has already printed its own message when the method does
        // not apply. This line is then left out, and it appears there only for the zero outline.
        if (!detailed || applies)
            Weld_Print_Not_Applicable(file, "Tragfähigkeit bezogen auf die Nahtlänge"_cp);
        c->F_w_Rd = 0.0;
        return 1;
    }
    // N/mm² x mm² / mm gives N/mm, and the factor 1000 makes it N/m. With A_w = 914.2 mm², f_vw,d
    // = 207.85 N/mm² and an outline of 122.83 mm the result is about 1547 kN/m.
    c->F_w_Rd = 1000.0 * c->A_w * c->f_vw_d / outline;
    if (file && mode >= 1) {
        OLI_Printf(file,
                   "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/"
                   "(╔%sd+2%s(l-d)) = %.2lf kN/m"_cp,
                   OLI_Line_Prefix, Times_Sign, Times_Sign, Times_Sign, c->F_w_Rd * 0.001);
        if (mode == 1) OLI_Printf(file, ",  f╬\\vw,d╬r = %.2lf N/mm²"_cp, c->f_vw_d);
        OLI_Printf(file, "\n");
    }
    // A zero force skips the comparison, so U_max stays 0 and the weld is reported without a
    // utilisation.
    if (c->with_loads && c->F_w_Ed_result > 0.001)
        return Check_Force_Against_Resistance(c, file, u_subscript);
    return 0;
}

// Packing plate between the plates (fillet welds): the weld throat needed to
// bridge the packing, or separate welds when the packing is thick enough.
void Check_Packing(Weld_Connection* c, FILE* file, int mode) {
    // Must run after the seam check, since the throat needed here is scaled from U_max. It goes
    // from the needed throat to the leg length, compares that with the packing thickness and then
    // sets the throat the weld must have.
    const Weld_Seam& w = c->seam;
    const bool detailed = Detailed(file, mode);
    if (file) {
        OLI_Printf(file, "%s╬HSchweißen mit Futterblechen\n"_cp, OLI_Line_Prefix);
        Indent(kIndent);
    }
    double theta = w.angle * kPi / 180.0;
    // An oblique joint welded on both sides has one weld at the angle and one at its supplement.
    // The smaller of the two is used here, so 120° is treated as 60°.
    if (c->sides == 0 && w.angle > 90.0) theta = kPi - theta;
    if (detailed && std::fabs(theta - kPi / 2.0) > 0.001)
        OLI_Printf(file, "%sminimaler Neidungswinkel ┌ = %.0lf°\n"_cp, OLI_Line_Prefix,
                   theta * 180.0 / kPi);
    // For a fillet with equal legs, throat = leg x cos(theta/2). The same factor converts in both
    // directions below; at 90° it is 0.7071.
    const double cos_half = std::cos(theta / 2.0);

    double a_req = w.a;
    // The throat that would be just used up by the forces: a = 6 mm at U_max = 0.8 needs 4.8 mm.
    // Without a utilisation, as when only resistances are asked for, the existing throat counts as
    // the needed one.
    if (c->U_max >= 0.001) {
        a_req = w.a * c->U_max;
        if (detailed)
            OLI_Printf(file,
                       "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  "
                       "U╬\\max╬r = %.3lf\n"_cp,
                       OLI_Line_Prefix, Times_Sign, a_req, c->U_max);
    } else if (detailed) {
        OLI_Printf(file, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n"_cp, OLI_Line_Prefix,
                   a_req);
    }
    // Raises the needed throat to at least 3 mm, however low the utilisation. The limit of 2.999
    // keeps a value of 3.0 with a rounding error from printing a pointless correction.
    if (a_req < 2.999) {
        if (detailed)
            OLI_Printf(file,
                       "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, a_req, 3.0, 3.0);
        a_req = 3.0;
    }
    // Leg length that belongs to the needed throat: 4.8 mm at 90° gives 4.8 / 0.7071 = 6.79 mm. It
    // is the measure that decides whether the packing is thick enough to be welded on its own.
    const double a1 = a_req / cos_half;
    if (detailed)
        OLI_Printf(file,
                   "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = "
                   "%.1lf mm,  cos(┌/2) = %.3lf\n"_cp,
                   OLI_Line_Prefix, a1, cos_half);

    // A packing as thick as the leg can take a full weld on each side, so separate welds of the
    // throat a_req are enough. With a leg of 6.79 mm, an 8 mm packing is on this branch and a 4 mm
    // packing is not.
    const bool separate = c->t_p >= a1 - 0.001;
    double required = 0.0;
    if (separate) {
        required = a_req;
        if (file && mode >= 1) {
            if (mode == 1) {
                OLI_Printf(file, "%s", OLI_Line_Prefix);
            } else {
                OLI_Printf(
                    file,
                    "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp,
                    OLI_Line_Prefix);
                OLI_Printf(file, "%s  ", OLI_Line_Prefix);
            }
            OLI_Printf(file,
                       "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte "
                       "der Dicke 2 x a╬\\erf╬r = %.1lf mm.\n"_cp,
                       a_req);
        }
    } else {
        // A thin packing is bridged by one weld whose leg grows by the packing thickness. With a
        // leg of 6.79 mm, t_p = 4 mm and 90° the throat becomes (6.79 + 4) x 0.7071 = 7.63 mm.
        required = (a1 + c->t_p) * cos_half;
        if (detailed)
            OLI_Printf(file,
                       "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp,
                       OLI_Line_Prefix);
        if (file && mode >= 1) {
            OLI_Printf(file, "%s%s", OLI_Line_Prefix, mode == 1 ? "" : "  ");
            OLI_Printf(file,
                       "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = "
                       "%.1lf mm\n"_cp,
                       Times_Sign, required);
        }
    }

    if (c->with_loads) {
        // Compares throats, not forces: a needed 7.63 mm against an existing 6 mm gives 1.27 and
        // fails. A missing throat gets 1000, which avoids the division and fails as well. The
        // ratio stays local and does not enter U_max.
        const double U = w.a > 0.001 ? required / w.a : 1000.0;
        const bool passes = U <= 1.0 || U < 1.001;
        // This bit is the sole trace of a throat too small for the packing, because U_max keeps
        // its value from the seam check. Print_Verdict_Block reads the bit for its verdict. The
        // plain assignment loses nothing, since the caller comes here only while failure is 0.
        if (!passes) c->failure = kWeld_Input_Error;
        if (file) {
            OLI_Printf(file, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp,
                       OLI_Line_Prefix, w.a, Relation_Sign_Le(float(w.a), float(required)),
                       required);
            OLI_Printf(file, "  %s\n", passes ? Markup_Ok() : Markup_Not_Ok());
        }
    } else if (file && mode == 0) {
        OLI_Printf(file, "%s%sa╬\\erf╬r = %.1lf mm\n"_cp, OLI_Line_Prefix, separate ? "2 x " : "",
                   required);
    }
    if (file) Indent(-kIndent);
}

// Closing block: maximum utilisation and verdict.
void Print_Verdict_Block(const Weld_Connection* c, FILE* file, int mode) {
    // The limits keep the marker values out of the print: -1 for a fault, 0 for nothing checked
    // and 1000 for unknown forces are not utilisations.
    if (mode >= 1 && c->U_max > 0.001 && c->U_max < 999.999) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        if (mode == 1)
            OLI_Printf(file, "%s", "maximale Ausnutzung U╬\\max╬r"_cp);
        else
            OLI_Printf(file, "%s", "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp);
        OLI_Printf(file, " = %.3lf  %s  1  %s\n", c->U_max, Relation_Sign_Le(float(c->U_max), 1.0f),
                   c->U_max <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
    }
    // Three separate reasons for failure: the utilisation is exceeded, it holds the fault marker
    // -1, or the input-error bit is set. The last one catches the packing check, which can fail
    // with U_max below 1.
    const bool fails = c->U_max > 1.0 || c->U_max < -0.001 || (c->failure & kWeld_Input_Error);
    // Inside a larger check (a stiffener's welds) a passed weld says so on
    // its own lines; "Nachweis erbracht" there would read as the verdict
    // of the whole block.
    if (c->print_verdict == 2 && !fails) {
        Print_EC3_Condition_Hint(file);
        return;
    }
    OLI_Add_Space_Before(0.3);
    OLI_Printf(file, "%s╬B%s\n"_cp, OLI_Line_Prefix,
               fails ? Markup_Capacity_Not_Given() : Markup_Check_Passed());
    Print_EC3_Condition_Hint(file);
}

// Resets results and leaves input fields alone. F_w_Ed, sigma_w_Ed, the throat forces and the
// three stresses may have been given by the caller, depending on input_mode, so they must not be
// cleared here. The zero in U_max is the start value for the maximum in Verdict_Line.
void Clear_Results(Weld_Connection* c) {
    c->failure = 0;
    c->sigma_1_w_Ed = c->sigma_2_w_Ed = 0.0;
    c->f_1w_d = c->f_2w_d = 0.0;
    c->F_w_Ed_result = c->F_w_Rd = 0.0;
    c->f_vw_d = 0.0;
    c->A_w = 0.0;
    c->U_max = 0.0;
}

void Print_Angle_Line(FILE* file, int mode, double angle) {
    if (file)
        OLI_Printf(file, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n"_cp, OLI_Line_Prefix,
                   Detailed(file, mode) ? "╬H"_cp : "", angle);
}

// The checks of the seam by kind; 1 on an error.
int Check_By_Kind(Weld_Connection* c, FILE* file, int mode, const char* u_subscript) {
    Weld_Seam& w = c->seam;
    const bool detailed = Detailed(file, mode);
    // A copy, since w refers to the caller's seam and its angle is changed for the individual
    // checks below. Each branch that changes it puts this value back before leaving.
    const double angle = w.angle;
    int error = 0;
    switch (w.kind) {
        case kWeld_Fillet:
            if (detailed)
                OLI_Printf(file, "%s╬HTragfähigkeit einer Kehlnaht\n"_cp, OLI_Line_Prefix);
            if (detailed) Indent(kIndent);
            // At 90° both welds are alike and at an angle near 0 there is no inclined pair, so one
            // check covers both. At 60° the loop checks 60° and 120°.
            if (c->sides == 0 && angle > 0.1 && std::fabs(angle - 90.0) > 0.001) {
                // Both welds of an oblique joint, each with its own angle.
                for (double a : {angle, 180.0 - angle}) {
                    Print_Angle_Line(file, mode, a);
                    w.angle = a;
                    // The results are joined with |=, so the second weld is checked and printed
                    // even after an error in the first. U_max keeps the larger utilisation of the
                    // two.
                    error |= Weld_Check_Seam(c, file, mode, u_subscript);
                }
                w.angle = angle;
            } else {
                error = Weld_Check_Seam(c, file, mode, u_subscript);
            }
            break;
        case kWeld_Slot:
            if (detailed)
                OLI_Printf(file, "%s╬HTragfähigkeit einer Schlitznaht\n"_cp, OLI_Line_Prefix);
            if (detailed) Indent(kIndent);
            error = Weld_Check_Seam(c, file, mode, u_subscript);
            break;
        case kWeld_Butt:
            if (detailed) {
                OLI_Printf(file, "%s╬HTragfähigkeit einer %sdurchgeschweißten Stumpfnaht\n"_cp,
                           OLI_Line_Prefix, w.full_penetration ? "" : "nicht ");
                Indent(kIndent);
            }
            // A butt weld is checked with the supplement of the entered angle: 60° becomes 120°.
            // In Resolve_On_Throat this leaves the sine as it is and reverses the sign of the
            // cosine, and so the direction in which F_V⊥ adds to F_N.
            if (angle > 0.1) w.angle = 180.0 - angle;
            // The pair is needed only for partial penetration from both sides. A fully penetrated
            // weld and a weld on one side are a single section and get one check with the angle
            // set above.
            if (!w.full_penetration && c->sides == 0 && angle > 0.1 &&
                std::fabs(angle - 90.0) > 0.001) {
                for (double a : {180.0 - angle, angle}) {
                    Print_Angle_Line(file, mode, a);
                    w.angle = a;
                    error |= Weld_Check_Butt(c, file, mode, u_subscript);
                }
            } else {
                error = Weld_Check_Butt(c, file, mode, u_subscript);
            }
            // Restores the entered angle after either path, as the supplement was written to the
            // seam before the branch.
            w.angle = angle;
            break;
        case kWeld_Plug:
            if (detailed) {
                OLI_Printf(file, "%s╬HTragfähigkeit von Lochschweißungen\n"_cp, OLI_Line_Prefix);
                Indent(kIndent);
            }
            error = Check_Plug(c, file, mode, u_subscript);
            break;
        default:
            // Leaves before the indent is taken back, which fits because this branch has not set
            // one. An unlisted kind is not treated as an error.
            return 0;
    }
    if (detailed) Indent(-kIndent);
    return error;
}

}  // namespace

// ---- Shear strength and resistance per length ------------------------------------

double Weld_Connection_Shear_Strength(Weld_Connection* c, FILE* file) {
    if (!c) return 0.0;
    bool applies = false;
    return Shear_Strength(c, file, &applies);
}

int Weld_Connection_Resistance(Weld_Connection* c, FILE* file, int mode) {
    if (!c) return kResistance_Not_Applicable;
    bool applies = false;
    // The strength line is printed separately only in the full derivation. In mode 1 its value is
    // appended to the resistance line further down, and in the modes below 2 the message for a
    // method that does not apply is printed here instead of inside the call.
    Shear_Strength(c, mode >= 2 ? file : nullptr, &applies);
    if (!applies) {
        if (mode < 2) Weld_Print_Not_Applicable(file, "Scherfestigkeit");
        c->F_w_Rd = 0.0;
        return kResistance_Not_Applicable;
    }
    // N/mm² x mm gives N/mm, and the factor 1000 gives N/m: 207.85 N/mm² on a throat of 5 mm is
    // about 1039 kN/m.
    c->F_w_Rd = c->f_vw_d * c->seam.a * 1000.0;
    if (file && mode > 0) {
        OLI_Printf(file, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa"_cp,
                   OLI_Line_Prefix, Times_Sign);
        OLI_Printf(file, " = %.2lf kN/m", c->F_w_Rd * 0.001);
        if (mode == 1) {
            OLI_Printf(file, ",  f╬\\vw,d╬r = %.2lf N/mm²"_cp, c->f_vw_d);
            OLI_Printf(file, ",  a = %.1lf mm", c->seam.a);
        }
        OLI_Printf(file, "\n");
    }
    return c->F_w_Rd < -0.001 ? kResistance_Negative : 0;
}

int Weld_Seam_Resistance_Per_Length(Weld_Connection* c, FILE* file, int mode) {
    if (!c) return 0;
    // Cleared before the kind is tested, so other kinds return 0 with zero results rather than
    // with values from an earlier computation. For the two kinds handled, the code of
    // Weld_Connection_Resistance is passed on, so a failure may be 1 or 2.
    Clear_Results(c);
    if (c->seam.kind != kWeld_Fillet && c->seam.kind != kWeld_Butt) return 0;
    return Weld_Connection_Resistance(c, file, mode);
}

// ---- Forces on the throat ----------------------------------------------------------

namespace {

// The forces of one weld per length and how they were formed.
struct Throat_Load {
    // The moments are copied from the connection in N·m. The factors 500, 1000 and 6000 in
    // Forces_Per_Length contain the step to N·mm, so converting the moments beforehand would count
    // it twice.
    double N, M_p, M_s, V_p, V_s;  // N, N mm
    double L, t2;                  // effective length, thickness of plate 2
    // Apart from a full butt weld there are three load cases: both_sides takes the harder loaded
    // weld of two, older takes one side of a pair, and with neither set a true one-sided weld
    // carries everything, including its eccentricity.
    bool full_butt, hole, both_sides, older;
    // In N·mm, unlike M_p and M_s, so that dividing by the throat in mm gives a force in N.
    double dM;  // root moment from the load eccentricity of a one-sided weld
    bool dM_used;
    // Forces in N divided by a length in mm give N/mm, which is the same number as kN/m.
    // Resolve_On_Throat multiplies by 1000 to reach the N/m of the connection.
    double F_N = 0.0, F_Vp = 0.0, F_Vs = 0.0;  // kN/m

    // The three methods are called in this order: the forces per length are set first, the second
    // reads them and stores the throat forces in the connection, and the print uses both.
    void Forces_Per_Length(const Weld_Connection* c, FILE* file, bool detailed);
    double Resolve_On_Throat(Weld_Connection* c) const;
    void Print(const Weld_Connection* c, FILE* file, int mode, bool detailed, double theta) const;
};

// Forces per length of the weld (kN/m): F_N normal to the weld's length,
// F_Vp and F_Vs the shear along and across it; for a weld on both sides
// the forces of one of them, listed in detail.
void Throat_Load::Forces_Per_Length(const Weld_Connection* c, FILE* file, bool detailed) {
    const Weld_Seam& w = c->seam;
    if (full_butt) {
        // Elastic bending over the thickness, written as an equivalent force 6 M / t2 so that it
        // can be added to N with its sign. M_p = 50 N·m and t2 = 10 mm give 30000 N. A negligible
        // moment skips the division, because t2 = 0 is let through in that case.
        const double moment = std::fabs(M_p) > 0.001 ? 6000.0 * M_p / t2 : 0.0;
        // The moment M_s bends the weld along its length and adds 6 M / L as a force, taken
        // absolutely because one end is loaded more in either direction. N = 50000 N with 30000 N
        // from M_p, M_s = 100 N·m and L = 100 mm give (80000 + 6000) / 100 = 860 kN/m.
        F_N = (std::fabs(N + moment) + 6000.0 * std::fabs(M_s) / L) / L;
        F_Vp = std::fabs(V_p) / L;
        F_Vs = std::fabs(V_s) / L;
    } else {
        double F = 0.0, M = 0.0, Vp = 0.0, Vs = 0.0;
        const double M_p_t2 = std::fabs(M_p) > 0.001 ? 1000.0 * M_p / t2 : 0.0;
        if (both_sides) {
            // M_p acts as a pair of forces at the distance t2, pulling one weld and pressing the
            // other, while N is shared equally. Adding the absolute values gives the harder loaded
            // weld: N = 50000 N, M_p = 100 N·m and t2 = 10 mm yield 10000 + 25000 = 35000 N.
            F = std::fabs(M_p_t2) + std::fabs(N) / 2.0;
            // 1000 / 2: the step to N·mm and the half that falls to each weld.
            M = 500.0 * std::fabs(M_s);
            Vp = std::fabs(V_p) / 2.0;
            Vs = std::fabs(V_s) / 2.0;
            if (detailed) {
                const std::string break_sep = std::string(",\n") + OLI_Line_Prefix;
                Print_List(file, "je Naht: ", Half_Forces(N, M_s, V_p, V_s), ", ",
                           break_sep.c_str());
            }
        } else if (older) {
            if (file) Hint_Line(file, "%szweiseitige Naht, nur eine Seite wird betrachtet %s\n");
            // Zeros are passed for the shear forces because this case puts them on the considered
            // weld in full below. Listing halves of them would contradict the computation.
            if (detailed) Print_List(file, "je Naht: ", Half_Forces(N, M_s, 0.0, 0.0), ",  ");
            // The sign of the couple depends on the side, so the moment can relieve the considered
            // weld. N = 50000 N, M_p = 100 N·m and t2 = 10 mm give 35000 N on the left and 15000 N
            // on the right.
            F = std::fabs(c->sides == 1 ? N / 2.0 + M_p_t2 : N / 2.0 - M_p_t2);
            M = 500.0 * std::fabs(M_s);
            Vp = std::fabs(V_p);
            Vs = std::fabs(V_s);
        } else {
            // The root moment is spread over the throat as an extra force dM / a. M_p has no term
            // of its own in this case, since it is already contained in dM.
            F = dM_used ? std::fabs(N + dM / w.a) : std::fabs(N);
            M = 1000.0 * std::fabs(M_s);
            Vp = std::fabs(V_p);
            Vs = std::fabs(V_s);
        }
        // The part 6 M / L is the peak at the end of the weld from bending along its length. All
        // parts are divided by the effective length, which Weld_Throat_Forces has checked to be
        // above zero.
        F_N = hole ? 0.0 : (6.0 * M / L + F) / L;
        F_Vp = Vp / L;
        F_Vs = Vs / L;
    }
}

// The forces resolved on the throat plane (N/m); returns the angle between
// F_N and the throat plane.
double Throat_Load::Resolve_On_Throat(Weld_Connection* c) const {
    const Weld_Seam& w = c->seam;
    // Angle between the force F_N and the throat plane.
    double theta = w.kind == kWeld_Butt ? w.angle * kPi / 180.0 : w.angle * kPi / 360.0;
    double sin_t = std::sin(theta), cos_t = std::cos(theta);
    // Plates in one line: F_N then stands at right angles to the throat and goes entirely into
    // F_sigma_perp, while F_Vs goes into F_tau_perp.
    if (w.angle < 0.1) {
        theta = kPi / 2.0;
        sin_t = 1.0;
        cos_t = std::cos(kPi / 2.0);
    }
    // F_N = 350 kN/m at 45° without shear gives about 247.5 kN/m for each of the two components,
    // stored as 247487 N/m. F_tau_perp can turn out negative; the later steps square it or take
    // its absolute value.
    c->F_sigma_perp = 1000.0 * (F_N * sin_t + F_Vs * cos_t);
    c->F_tau_perp = 1000.0 * (F_N * cos_t - F_Vs * sin_t);
    c->F_tau_par = 1000.0 * F_Vp;
    return theta;
}

// The forces on the throat in the print list: their derivation in detail,
// else (mode 1) their list.
void Throat_Load::Print(const Weld_Connection* c, FILE* file, int mode, bool detailed,
                        double theta) const {
    if (detailed) {
        OLI_Printf(file, "%sBemessungswerte der %smaximalen Kräfte:\n"_cp, OLI_Line_Prefix,
                   full_butt ? "" : "im Wurzelpunkt wirkenden ");
        // The eccentricity is mentioned only for the one-sided case that takes it into account.
        // The printed sign before M_p follows the formula for dM in Weld_Throat_Forces, minus for
        // the left weld and plus for the right.
        if (!full_butt && !both_sides && !older) {
            if (dM_used)
                OLI_Printf(file,
                           "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s "
                           "M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                           OLI_Line_Prefix, kPar, Times_Sign, c->sides == 1 ? "-" : "+", kPar,
                           dM * 1e-6);
            else
                OLI_Printf(file,
                           "%sMoment aus Lastexzentrizität braucht nicht berücksichtigt zu werden "
                           "(kein Zug in der Nahtwurzel)\n"_cp,
                           OLI_Line_Prefix);
        }
        if (F_N > 0.001) {
            std::vector<std::string> terms;
            // The terms collected here must name exactly what Forces_Per_Length has added up for
            // the same case, because the sum printed after them is F_N itself and is not
            // recomputed from the terms.
            const bool with_M_p = std::fabs(M_p) > 0.001;
            if (std::fabs(N) > 0.001) terms.emplace_back(older ? "N╬\\Ed╬r/2"_cp : "N╬\\Ed╬r"_cp);
            if (full_butt && with_M_p) {
                terms.emplace_back(Fmt_Static("M╬\\%s,Ed╬r%s6/t╬\\2╬r"_cp, kPar, Times_Sign));
            } else if (both_sides && with_M_p) {
                terms.emplace_back(Fmt_Static("M╬\\%s,Ed╬r/t╬\\2╬r"_cp, kPar));
            } else if (older && with_M_p) {
                const std::string term =
                    Fmt_Static(" %s M╬\\%s,Ed╬r/t╬\\2╬r"_cp, c->sides == 1 ? "+" : "-", kPar);
                // This term carries its own sign, which may be a minus, so it is attached to the N
                // term. As a separate entry it would get another " + " in front of it from the
                // loop below.
                if (terms.empty())
                    terms.push_back(term);
                else
                    terms.back() += term;
            } else if (dM_used) {
                terms.emplace_back(Fmt_Static("úM╬\\%s,Ed╬r/a"_cp, kPar));
            }
            if (std::fabs(M_s) > 0.001)
                terms.emplace_back(Fmt_Static("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, kPerp, Times_Sign));
            // M_p counts only in the cases that use it directly. In the one-sided case it shows
            // through dM_used, so a moment that does not pull on the root leaves the short form N
            // / l_eff.
            const bool moments = std::fabs(M_s) > 0.001 || dM_used ||
                                 (with_M_p && (full_butt || both_sides || older));
            OLI_Printf(file, "%sF╬\\N,Ed╬r = "_cp, OLI_Line_Prefix);
            if (!moments) {
                OLI_Printf(file, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, F_N);
            } else {
                OLI_Printf(file, "(");
                for (size_t i = 0; i < terms.size(); ++i)
                    OLI_Printf(file, "%s%s", i ? " + " : "", terms[i].c_str());
                OLI_Printf(file, ")");
                OLI_Printf(file, " / l╬\\eff╬r = %.2lf kN/m\n"_cp, F_N);
            }
        }
        if (F_Vp > 0.001)
            OLI_Printf(file, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp,
                       OLI_Line_Prefix, kPar, kPar, F_Vp);
        if (F_Vs > 0.001)
            OLI_Printf(file, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp,
                       OLI_Line_Prefix, kPerp, kPerp, F_Vs);
        Print_Throat_Components(c, file, theta, F_Vs);
    } else if (file && mode == 1) {
        // The one-line form lists the components that are not zero. If all vanish, Print_List
        // writes nothing.
        std::vector<std::string> items;
        if (std::fabs(c->F_sigma_perp) > 0.001)
            items.emplace_back(
                Fmt_Static("F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m"_cp, kPerp, c->F_sigma_perp * 0.001));
        if (std::fabs(c->F_tau_perp) > 0.001)
            items.emplace_back(
                Fmt_Static("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, kPerp, c->F_tau_perp * 0.001));
        if (std::fabs(c->F_tau_par) > 0.001)
            items.emplace_back(
                Fmt_Static("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, kPar, c->F_tau_par * 0.001));
        Print_List(file, "Kräfte auf der wirksamen Nahtfläche: "_cp, items, ", ");
    }
}

}  // namespace

int Weld_Throat_Forces(Weld_Connection* c, FILE* file, int mode) {
    if (!c) return 1;
    const Weld_Seam& w = c->seam;
    const bool detailed = Detailed(file, mode);
    // The effective length is set by Weld_Connection_Check_Input, so that has to run before this
    // function unless the caller has filled in l_eff.
    const double L = c->l_eff;
    const double t2 = c->plate2.t;
    const double N = c->N_Ed, M_p = c->M_p_Ed;
    const bool full_butt = w.kind == kWeld_Butt && w.full_penetration;
    const bool hole = Is_Hole_Weld(w);
    const bool both_sides = c->sides <= 0;
    // Without the eccentricity option a weld on one side is read as one half of a two-sided weld,
    // taking half of N. With the option set it is a real one-sided weld that carries all of N.
    const bool older = !both_sides && !(c->flags & kWeld_Load_Eccentricity);

    // Common exit for input that would lead to a division by zero. It clears the three throat
    // forces so that no values from an earlier run remain, and in detailed mode it prints the
    // heading first to give the fault line its context.
    auto fail = [&](Printf_Format<const char*, const char*> format) {
        if (file) {
            if (detailed)
                OLI_Printf(
                    file,
                    "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"_cp,
                    OLI_Line_Prefix);
            Print_Fault_Line(file, format);
        }
        c->F_sigma_perp = c->F_tau_perp = c->F_tau_par = 0.0;
        return 1;
    };
    if (L < 0.001) return fail("%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n"_cp);

    // Moment at the weld root from the load eccentricity of a one-sided weld.
    double dM = 0.0;
    bool dM_used = false;
    if (!full_butt && !both_sides && !older) {
        // N acts at half the plate thickness from the root, and M_p counts against it on the left
        // and with it on the right. With t2 = 10 mm, N = 50000 N and M_p = 100 N·m this is 250000
        // - 100000 = 150000 N·mm left and 350000 N·mm right.
        dM = c->sides == 1 ? t2 * N / 2.0 - 1000.0 * M_p : t2 * N / 2.0 + 1000.0 * M_p;
        // Only a moment that puts tension on the root is used. A negative one is dropped rather
        // than credited as relief.
        dM_used = dM > 0.001;
    }
    // The lever arm t2 of M_p and the throat a of the root moment divide.
    const bool needs_t2 = std::fabs(M_p) > 0.001 && (full_butt || both_sides || older);
    if (needs_t2 && t2 < 0.001)
        return fail("%sBlechdicke t╬\\2╬r = 0  ê  Kräfte nicht ermittelbar %s\n"_cp);
    if (dM_used && w.a < 0.001)
        return fail("%swirksame Nahtdicke = 0  ê  Kräfte nicht ermittelbar %s\n"_cp);

    // The values fill the members in the order of their declaration. Most neighbours share a type,
    // so moving a member without moving its value here would still compile and would mix up the
    // forces.
    Throat_Load t{N,         M_p,  c->M_s_Ed,  c->V_p_Ed, c->V_s_Ed, L,      t2,
                  full_butt, hole, both_sides, older,     dM,        dM_used};
    t.Forces_Per_Length(c, file, detailed);
    const double theta = t.Resolve_On_Throat(c);
    t.Print(c, file, mode, detailed, theta);
    return 0;
}

namespace {

constexpr const char* kResultant_Heading =
    "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"_cp;

// Input mode 0: the resultant of the forces on the throat.
int Resultant_Of_Throat_Forces(Weld_Connection* c, FILE* file, int mode) {
    const bool detailed = Detailed(file, mode);
    const double a = c->seam.a;
    // Fills the throat forces in the connection, from which the resultant is then formed. It
    // prints its own fault line, so nothing is added here on failure.
    if (Weld_Throat_Forces(c, file, mode)) {
        c->F_w_Ed_result = 0.0;
        return 1;
    }
    const bool hole = Is_Hole_Weld(c->seam);
    // Hole welds leave the normal component out because F_V⊥ can still produce one on the inclined
    // throat even though their F_N is 0.
    const double s2 = hole ? 0.0 : c->F_sigma_perp * c->F_sigma_perp;
    const double F =
        std::sqrt(s2 + c->F_tau_perp * c->F_tau_perp + c->F_tau_par * c->F_tau_par) * 0.001;
    if (file && mode >= 1) {
        if (detailed) OLI_Printf(file, kResultant_Heading, OLI_Line_Prefix);
        OLI_Printf(file, "%s%s", OLI_Line_Prefix, detailed ? "" : "resultierende Nahtkraft: ");
        if (hole)
            OLI_Printf(file, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r"_cp,
                       kPerp, kPar);
        else
            OLI_Printf(file,
                       "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + "
                       "F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r"_cp,
                       kPerp, kPerp, kPar);
        OLI_Printf(file, " = %.2lf kN/m\n", F);
    }
    // A missing throat is acceptable as long as there is no force to carry; the stress is then 0.
    // A force without a throat goes on to the fault below.
    if (a >= 0.001 || F <= 0.001) {
        c->sigma_w_Ed = a >= 0.001 ? F / a : 0.0;
        // Also overwrites F_w_Ed and, above, sigma_w_Ed. In this input mode they are results,
        // while in the other two modes one of them is the given value.
        c->F_w_Ed = c->F_w_Ed_result = 1000.0 * F;
        return 0;
    }
    if (detailed) OLI_Printf(file, kResultant_Heading, OLI_Line_Prefix);
    Print_Fault_Line(file, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n"_cp);
    c->F_w_Ed_result = 0.0;
    return 1;
}

// Input mode 1: the force per length as given.
int Resultant_As_Given(Weld_Connection* c, FILE* file, int mode) {
    const double a = c->seam.a;
    // Here the throat is needed only for the stress, but a given force without a throat is refused
    // as in the other input modes.
    if (a < 0.001 && c->F_w_Ed > 0.001) {
        Print_Fault_Line(file, "%swirksame Nahtdicke = 0  ê  Kraft nicht wirksam %s\n"_cp);
        c->F_w_Ed_result = 0.0;
        return 1;
    }
    c->F_w_Ed_result = c->F_w_Ed;
    if (file && mode > 0 && c->seam.l_w > 0.1) {
        OLI_Printf(file, "%s%s", OLI_Line_Prefix,
                   mode == 1 ? "Nahtkraft "
                             : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden "
                               "Kraft "_cp);
        OLI_Printf(file, "F╬\\w,Ed╬r = %.2lf kN/m\n"_cp, c->F_w_Ed * 0.001);
    }
    // 0.001 turns N/m into N/mm: 350000 N/m on a throat of 5 mm is 70 N/mm².
    c->sigma_w_Ed = a >= 0.001 ? 0.001 * c->F_w_Ed / a : 0.0;
    return 0;
}

// Input mode 2: the force per length from the given stress.
int Resultant_Of_Stress(Weld_Connection* c, FILE* file, int mode) {
    const bool detailed = Detailed(file, mode);
    const double a = c->seam.a;
    if (a < 0.001 && c->sigma_w_Ed > 0.001) {
        Print_Fault_Line(file, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n"_cp);
        return 1;
    }
    // N/mm² x mm gives N/mm, and 1000 gives N/m: 70 N/mm² on a throat of 5 mm is 350000 N/m.
    const double F = 1000.0 * c->sigma_w_Ed * a;
    c->F_w_Ed_result = c->F_w_Ed = F;
    if (file && mode >= 1) {
        if (detailed) {
            OLI_Printf(file, kResultant_Heading, OLI_Line_Prefix);
            OLI_Printf(file, "%s", OLI_Line_Prefix);
        } else {
            OLI_Printf(file, "%sresultierende Nahtkraft ", OLI_Line_Prefix);
        }
        OLI_Printf(file, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa"_cp, Times_Sign);
        OLI_Printf(file, " = %.2lf kN/m\n", F * 0.001);
    }
    return 0;
}

}  // namespace

int Weld_Resultant_Force(Weld_Connection* c, FILE* file, int mode) {
    if (!c) return 1;
    // The three modes are alternatives with one common result: F_w_Ed_result in N/m, the value
    // that the simplified check compares with F_w,Rd. An unlisted mode leaves it as it was and
    // reports no error.
    switch (c->input_mode) {
        case 0:
            return Resultant_Of_Throat_Forces(c, file, mode);
        case 1:
            return Resultant_As_Given(c, file, mode);
        case 2:
            return Resultant_Of_Stress(c, file, mode);
        default:
            return 0;
    }
}

// ---- Checks --------------------------------------------------------------------

namespace {

// Simplified method, EN 1993-1-8 4.5.3.3: the resultant force per length
// against F_w,Rd.
int Check_Seam_Simplified(Weld_Connection* c, FILE* file, int mode, const char* u_subscript) {
    // The force is determined before the resistance, which also sets the order of the printed
    // derivation. If it cannot be found, the resistance is not computed at all.
    if (c->with_loads && Weld_Resultant_Force(c, file, mode)) {
        c->U_max = 1000.0;
        return 1;
    }
    const int resistance = Weld_Connection_Resistance(c, file, mode);
    if (!c->with_loads) {
        // Weld_Connection_Resistance prints nothing of its value in mode 0, so without loads the
        // result would not appear anywhere. The line is left out when the method does not apply,
        // as the message is already there.
        if (file && mode == 0 && resistance != kResistance_Not_Applicable)
            OLI_Printf(file, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"_cp,
                       OLI_Line_Prefix, c->F_w_Rd * 0.001);
        return resistance ? 1 : 0;
    }
    // A negative resistance is let through on purpose of the flow: Check_Force_Against_Resistance
    // below finds it again, prints the fault and returns the error.
    if (resistance == kResistance_Not_Applicable) return 1;
    // A force per length or a stress entered by the caller may be negative. The resultant formed
    // in input mode 0 is a square root and cannot be.
    if (c->F_w_Ed_result < -0.001) {
        Print_Fault_Line(file, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n"_cp);
        return 1;
    }
    return Check_Force_Against_Resistance(c, file, u_subscript);
}

constexpr const char* kStress_Heading =
    "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"_cp;

// The stresses on the weld's throat: each with its derivation in detail,
// the non-zero ones in a list at mode 1.
void Print_Throat_Stresses(const Weld_Connection* c, FILE* file, int mode, bool detailed) {
    // The three stresses share one printed line, so a zero is written out as "= 0" instead of
    // being left out as in the one-line list of mode 1.
    if (detailed) {
        OLI_Printf(file, kStress_Heading, OLI_Line_Prefix);
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        if (c->sigma_perp >= 0.001)
            OLI_Printf(file, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.2lf N/mm²,"_cp, kPerp, kPerp,
                       c->sigma_perp);
        else
            OLI_Printf(file, "╠╬\\%s╬r = 0,"_cp, kPerp);
        if (c->tau_perp >= 0.001)
            OLI_Printf(file, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²,"_cp, kPerp, kPerp,
                       c->tau_perp);
        else
            OLI_Printf(file, " Í╬\\%s╬r = 0,"_cp, kPerp);
        if (c->tau_par >= 0.001)
            OLI_Printf(file, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²\n"_cp, kPar, kPar,
                       c->tau_par);
        else
            OLI_Printf(file, " Í╬\\%s╬r = 0\n"_cp, kPar);
    } else if (file && mode == 1) {
        std::vector<std::string> items;
        if (c->sigma_perp > 0.001)
            items.emplace_back(Fmt_Static("╠╬\\%s╬r = %.2lf N/mm²"_cp, kPerp, c->sigma_perp));
        if (c->tau_perp > 0.001)
            items.emplace_back(Fmt_Static("Í╬\\%s╬r = %.2lf N/mm²"_cp, kPerp, c->tau_perp));
        if (c->tau_par > 0.001)
            items.emplace_back(Fmt_Static("Í╬\\%s╬r = %.2lf N/mm²"_cp, kPar, c->tau_par));
        Print_List(file, "Spannungen auf der wirksamen Nahtfläche:  "_cp, items, ", ");
    }
}

// Directional method, EN 1993-1-8 4.5.3.2(6): the two conditions on the
// stresses of the throat.  Printed false: the silent check of many a load
// combination, built without the print branches (file taken as null).
template <bool Printed>
int Directional_Conditions(Weld_Connection* c, FILE* file, int mode, const char* u_subscript) {
    // A null file makes detailed false further down and closes the print branches in this
    // instance. The arithmetic stays common to both, so the silent and the printed check give the
    // same utilisation.
    if constexpr (!Printed) file = nullptr;
    const Weld_Seam& w = c->seam;
    const bool detailed = Detailed(file, mode);
    const Weld_Strength_Data s = Strength_Data(c);
    if (!s.applies) {
        c->f_1w_d = c->f_2w_d = 0.0;
        Weld_Print_Not_Applicable(file, "Tragfähigkeit einer Schweißnaht"_cp);
        return 1;
    }
    // Condition 1 uses the full f_u with beta_w. Condition 2 has no beta_w, so 1.0 is passed in
    // its place together with the factor 0.9. For f_u = 360 N/mm², beta_w = 0.8 and gamma_M2 =
    // 1.25 the limits are 360 and 259.2 N/mm².
    c->f_1w_d = Weld_Design_Strength(s.f_u, 1.0, s.beta_w, s.gamma_M2);
    c->f_2w_d = Weld_Design_Strength(s.f_u, 0.9, 1.0, s.gamma_M2);

    // Neither of these two printers tests file, so they may be called only from a branch that has
    // established it, either through detailed or through file itself.
    auto print_f1 = [&]() {
        OLI_Printf(file, "%sTragfähigkeit einer Schweißnaht (Bed.1):  "_cp, OLI_Line_Prefix);
        OLI_Printf(file, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²"_cp, Times_Sign,
                   c->f_1w_d);
        if (mode != 1)
            OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, s.f_u, s.beta_w);
        OLI_Printf(file, "\n");
    };
    auto print_f2 = [&]() {
        OLI_Printf(file, "%sTragfähigkeit einer Schweißnaht (Bed.2):  "_cp, OLI_Line_Prefix);
        OLI_Printf(file, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.2lf N/mm²"_cp, Times_Sign,
                   c->f_2w_d);
        if (mode != 1) OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²"_cp, s.f_u);
        OLI_Printf(file, "\n");
    };

    // Without loads the strengths are the whole result. The function returns before any stress is
    // formed, and U_max stays 0.
    if (!c->with_loads) {
        if (detailed) {
            OLI_Printf(file, "%sBedingung 1:\n", OLI_Line_Prefix);
            print_f1();
            OLI_Printf(file, "%sBedingung 2:\n", OLI_Line_Prefix);
            print_f2();
        } else if (file && mode == 1) {
            print_f1();
            print_f2();
        } else if (file) {
            OLI_Printf(file, "%sTragfähigkeiten einer Schweißnaht:"_cp, OLI_Line_Prefix);
            OLI_Printf(file, "  f╬\\1w,d╬r = %.2lf N/mm²"_cp, c->f_1w_d);
            OLI_Printf(file, ", f╬\\2w,d╬r = %.2lf N/mm²"_cp, c->f_2w_d);
            OLI_Printf(file, "\n");
        }
        return 0;
    }

    // Common exit when the stresses cannot be formed: it clears them, so none remain from an
    // earlier load case, and returns the error. Weld_Connection_Compute then replaces the 1000 by
    // -1.
    auto no_stresses = [&]() {
        c->sigma_perp = c->tau_perp = c->tau_par = 0.0;
        c->sigma_1_w_Ed = 0.0;
        c->U_max = 1000.0;
        return 1;
    };
    if (c->input_mode == 0 && Weld_Throat_Forces(c, file, mode)) return no_stresses();
    // Mode 0 has just filled the throat forces and mode 1 has them as input, so both continue
    // alike. In mode 2 the three stresses are themselves the input and this block must not touch
    // them.
    if (c->input_mode == 0 || c->input_mode == 1) {
        const bool forces = std::fabs(c->F_sigma_perp) > 0.001 ||
                            std::fabs(c->F_tau_perp) > 0.001 || std::fabs(c->F_tau_par) > 0.001;
        if (w.a < 0.001 && forces) {
            if (detailed) OLI_Printf(file, kStress_Heading, OLI_Line_Prefix);
            Print_Fault_Line(file,
                             "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n"_cp);
            return no_stresses();
        }
        // Joins the step from N/m to N/mm with the division by the throat: 247487 N/m on 5 mm
        // gives 49.5 N/mm². Without a throat the forces are known to be negligible at this point,
        // and 0 avoids the division.
        const double k = w.a >= 0.001 ? 0.001 / w.a : 0.0;
        c->sigma_perp = Is_Hole_Weld(w) ? 0.0 : k * std::fabs(c->F_sigma_perp);
        c->tau_perp = k * std::fabs(c->F_tau_perp);
        c->tau_par = k * std::fabs(c->F_tau_par);
        if (c->input_mode == 1 && detailed) {
            std::vector<std::string> items;
            // 10 N/m is 0.01 kN/m, the last digit printed; smaller forces would show as 0.00.
            if (std::fabs(c->F_sigma_perp) > 10.0)
                items.emplace_back(
                    Fmt_Static("F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(╠╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp,
                               kPerp, kPerp, c->F_sigma_perp * 0.001));
            if (std::fabs(c->F_tau_perp) > 10.0)
                items.emplace_back(
                    Fmt_Static("F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp,
                               kPerp, kPerp, c->F_tau_perp * 0.001));
            if (std::fabs(c->F_tau_par) > 10.0)
                items.emplace_back(
                    Fmt_Static("F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp,
                               kPar, kPar, c->F_tau_par * 0.001));
            Print_List(file, "bezogene Nahtkräfte: "_cp, items, ", ");
        }
    }

    if constexpr (Printed) Print_Throat_Stresses(c, file, mode, detailed);

    // Condition 1: sqrt(sigma² + 3 (tau_perp² + tau_par²)) <= f_u / (beta_w gamma_M2).
    c->sigma_1_w_Ed = std::sqrt(c->sigma_perp * c->sigma_perp +
                                3.0 * (c->tau_perp * c->tau_perp + c->tau_par * c->tau_par));
    if (detailed) {
        OLI_Printf(file, "%sBedingung 1:\n", OLI_Line_Prefix);
        OLI_Printf(
            file,
            "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n"_cp,
            OLI_Line_Prefix, kPerp, Times_Sign, kPerp, kPar, c->sigma_1_w_Ed);
        print_f1();
    }
    // The error is kept rather than returned, so that the second condition is still evaluated and
    // printed.
    int error = Check_Condition<Printed>(c, file, 1, c->sigma_1_w_Ed, c->f_1w_d, u_subscript);

    // Condition 2: sigma_perp <= 0.9 f_u / gamma_M2.
    c->sigma_2_w_Ed = std::fabs(c->sigma_perp);
    // Without a normal stress the second condition is met by itself, and its lines are left out of
    // the print.
    if (c->sigma_2_w_Ed <= 0.001) return error;
    if (detailed) {
        OLI_Printf(file, "%sBedingung 2:\n", OLI_Line_Prefix);
        OLI_Printf(file, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.2lf N/mm²\n"_cp, OLI_Line_Prefix, kPerp,
                   c->sigma_2_w_Ed);
        print_f2();
    }
    // The plain | evaluates the check in any case. A || would skip condition 2 after an error in
    // condition 1.
    return error | Check_Condition<Printed>(c, file, 2, c->sigma_2_w_Ed, c->f_2w_d, u_subscript);
}

int Check_Seam_Directional(Weld_Connection* c, FILE* file, int mode, const char* u_subscript) {
    return Directional_Conditions<true>(c, file, mode, u_subscript);
}

}  // namespace

int Weld_Check_Seam(Weld_Connection* c, FILE* file, int mode, const char* u_subscript) {
    if (!c) return 1;
    // The directional option selects the method for fillet, slot and partial-penetration butt
    // welds alike. Both methods return 1 on an error and leave the utilisation in U_max.
    if (!(c->flags & kWeld_Directional)) return Check_Seam_Simplified(c, file, mode, u_subscript);
    return Check_Seam_Directional(c, file, mode, u_subscript);
}

int Weld_Check_Butt(Weld_Connection* c, FILE* file, int mode, const char* u_subscript) {
    if (!c) return 1;
    Weld_Seam& w = c->seam;
    // Plates in one line are joined over the thinner of the two, so 10 mm on 15 mm gives 10 mm. In
    // an angled joint the connected plate 2 sets the thickness.
    const double t = w.angle < 0.001 ? std::min(c->plate1.t, c->plate2.t) : c->plate2.t;
    bool full = w.full_penetration != 0;
    // Two welds that meet in the middle, or one weld through the whole plate, are full penetration
    // even if not entered as such. For t = 10 mm this is a throat of 5 mm on both sides or of 10
    // mm on one side.
    if (!full && ((c->sides == 0 && std::fabs(w.a - t / 2.0) < 0.001) ||
                  (c->sides >= 1 && std::fabs(w.a - t) < 0.001))) {
        full = true;
        if (Detailed(file, mode))
            OLI_Printf(file, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"_cp, OLI_Line_Prefix,
                       w.a);
    }
    if (!full) return Weld_Check_Seam(c, file, mode, u_subscript);

    // A fully penetrated weld is checked as one weld with the throat t.
    const int sides_saved = c->sides;
    const double a_saved = w.a;
    c->sides = 1;
    w.a = t;
    int result = 0;
    if (c->flags & kWeld_Directional) {
        result = Weld_Check_Seam(c, file, mode, u_subscript);
    } else {
        bool forces_known = true;
        if (c->with_loads) {
            if (c->input_mode == 2) {
                // Taken with t rather than the entered throat, since the given stress is meant for
                // the full section here.
                c->F_w_Ed_result = 1000.0 * c->sigma_w_Ed * t;
            } else if (Weld_Resultant_Force(c, file, mode)) {
                // Forces of plate 2 or a given force per length alike.
                c->U_max = 1000.0;
                result = 1;
                forces_known = false;
            }
        }
        if (forces_known) {
            const int resistance = Weld_Connection_Resistance(c, file, mode);
            if (resistance != kResistance_Not_Applicable && c->with_loads &&
                c->F_w_Ed_result > 0.001)
                Check_Force_Against_Resistance(c, file, u_subscript);
            result = resistance ? 1 : 0;
        }
    }
    c->sides = sides_saved;
    w.a = a_saved;
    return result;
}

// ---- Whole computation ------------------------------------------------------------

namespace {

// A silent check of a fillet weld by the directional method on given
// throat stresses or forces per length (the point checks of a weld group
// and the welds of stiffeners: many a load combination): the input check
// and the conditions of the directional method without a file and without
// the dispatch by kind.
// Only for one weld of the seam (no oblique pair) without packing.
bool Silent_Directional_Fillet(const Weld_Connection& c, FILE* file) {
    // Each condition excludes a step that the short path leaves out: printing, deriving forces
    // from plate 2, the packing check, other kinds or methods, and the second weld of an oblique
    // joint. A new step in the general path for such a fillet weld needs a matching condition
    // here.
    return !file && c.with_loads && (c.input_mode == 1 || c.input_mode == 2) && !c.packing &&
           c.seam.kind == kWeld_Fillet && (c.flags & kWeld_Directional) &&
           !(c.flags & kWeld_No_Computation) &&
           !(c.sides == 0 && c.seam.angle > 0.1 && std::fabs(c.seam.angle - 90.0) > 0.001);
}

int Compute_Silent_Directional_Fillet(Weld_Connection* c, int mode, int messages) {
    // The caller branches off before its own clearing, so the results have to be reset here. U_max
    // must start from 0 for the maximum.
    Clear_Results(c);
    const bool faulty =
        !c->input_checked && Weld_Connection_Check_Input(c, nullptr, messages, mode >= 2);
    if (faulty || Directional_Conditions<false>(c, nullptr, 0, nullptr)) {
        // An input fault sets its own bit alone, and a failed check sets both, as in the general
        // path. Callers can thus read failure in the same way whichever path was taken.
        c->failure |= faulty ? kWeld_Input_Error : kWeld_Input_Error | kWeld_Check_Failed;
        c->U_max = -1.0;
        return 1;
    }
    return c->U_max < -0.1 ? 1 : 0;
}

}  // namespace

int Weld_Connection_Compute(Weld_Connection* c, FILE* file, int mode, int messages,
                            const char* u_subscript) {
    if (!c) return 1;
    // Tried first, and complete in itself: it clears the results, checks the input and sets
    // failure and U_max. The label of U is dropped because nothing is printed.
    if (Silent_Directional_Fillet(*c, file))
        return Compute_Silent_Directional_Fillet(c, mode, messages);
    Clear_Results(c);
    // A verdict needs forces to judge, the caller's wish for it and a file. It is decided once
    // because three exits below print it.
    const bool verdict = c->with_loads && c->print_verdict && file;

    // The input check also prepares the sides, the penetration depth and l_eff. A caller that sets
    // input_checked must therefore have had those values prepared already.
    if (!c->input_checked && Weld_Connection_Check_Input(c, file, messages, mode >= 2)) {
        c->failure |= kWeld_Input_Error;
        c->U_max = -1.0;
        if (verdict) Print_Verdict_Block(c, file, mode);
        return 1;
    }

    if (!(c->flags & kWeld_No_Computation)) {
        if (Check_By_Kind(c, file, mode, u_subscript)) {
            c->failure |= kWeld_Input_Error | kWeld_Check_Failed;
            // Replaces whatever the checks have left in U_max, including a ratio from a first weld
            // that passed or the 1000 for unknown forces, so that a fault is not mistaken for a
            // utilisation.
            c->U_max = -1.0;
            if (verdict) Print_Verdict_Block(c, file, mode);
            return 1;
        }
        // Comes after the seam check because it scales the throat with the U_max found there.
        if (c->seam.kind == kWeld_Fillet && c->packing && !c->failure) Check_Packing(c, file, mode);
    }

    if (verdict) Print_Verdict_Block(c, file, mode);
    // The return value reports faults, not an overloaded weld: U_max = 1.3 still returns 0, and so
    // does a throat too small for the packing. Callers have to look at U_max and failure for the
    // outcome.
    return c->U_max < -0.1 ? 1 : 0;
}
