/*
 * Turns acting values and resistances into utilisations, keeps the largest and writes the verdict
 * lines of a splice check. Utilisation marks a missing resistance with -1.0, and Raise and the
 * verdict lines recognise that mark, so a failure travels through the maxima to the caller. The
 * record builders fill components 11 and 12; the resistance functions then check the input, draw
 * the sketch and compute, and a false result tells the caller not to read a resistance. Tabs and
 * left indent belong to the print list as shared state, so the order of the printing calls
 * matters. Without a file the numbers are still computed.
 */
#include "jointchecks/splice_common.h"

#include <algorithm>
#include <cmath>

#include "components/component_sketches.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/sketch_frame.h"
#include "sketches/component_sketch.h"

namespace splice {

const char* Pre() {
    return OLI_Line_Prefix;
}

void Space() {
    OLI_Add_Space_Before(0.3);
}

void Nachweis(FILE* file) {
    if (!file) return;
    OLI_Set_Tab(2, 9.0);
    OLI_Printf(file, "%sNachweis: ", Pre());
}

double Utilisation(double E, double R) {
    // The mark -1.0 avoids dividing by about zero and lies below both limits tested later, -0.001
    // and -0.1. E has to come in as a magnitude: E = -50 with R = 235 gives -0.21, which Raise and
    // Verdict take for a failure.
    if (R <= 0.001) return -1.0;
    const double U = E / R;
    // 1.0005 becomes 1.0 and so passes the U <= 1.0 test of the verdict lines; 1.001 stays as it
    // is and does not.
    return U > 1.0 && U < 1.001 ? 1.0 : U;
}

namespace {

void Verdict(FILE* file, Verdict_Format format, double E_shown, double R_shown, double U) {
    if (!file) return;
    if (U < -0.1) {
        OLI_Printf(file, "╬tWiderstand = 0 %s\n"_cp, Markup_Error_Exclamation());
        return;
    }
    // The signs compare values narrowed to float, while the verdict word tests U as a double.
    // format must take its six arguments in exactly this order.
    OLI_Printf(file, format, E_shown, Relation_Sign_Le(float(E_shown), float(R_shown)), R_shown, U,
               Relation_Sign_Le(float(U), 1.0f), U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
}

}  // namespace

void Verdict_kN(FILE* file, Verdict_Format format, double E, double R, double U) {
    Verdict(file, format, E * 0.001, R * 0.001, U);
}

void Verdict_Stress(FILE* file, Verdict_Format format, double E, double R, double U) {
    Verdict(file, format, E, R, U);
}

void Verdict_Total(FILE* file, double U) {
    if (!file) return;
    OLI_Printf(file, "╬tGesamt: max U = %.3lf  %s  1  %s\n"_cp, U, Relation_Sign_Le(float(U), 1.0f),
               U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
}

void Raise(double* maximum, double U) {
    // A failure is final: from a maximum of 0.8, U = -1.0 gives -1.0, and a later 1.2 no longer
    // changes it.
    if (*maximum < -0.1) return;
    if (U < -0.001 || U > *maximum) *maximum = U;
}

Indent::Indent(bool active) : active_(active) {
    // Works relative to the current indent, so nested scopes add up, two of them to 0.6 cm. The
    // destructor subtracts the step again instead of restoring a saved value; an indent set
    // absolutely inside the scope would be shifted on leaving it.
    if (active_) OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3);
}

Indent::~Indent() {
    if (active_) OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3);
}

double Sketch_Plate(FILE* file, const Gk09_Record* r, double fixed) {
    const Gk09_Sketch k = Sketch_Fields(r);
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    // The size comes first because Sketch_Begin needs the extents, and the drawing in turn needs
    // the scale S that Sketch_Begin returns.
    Sketch_Size_PlateTensionCompression(&k, &w1, &w2, &h);
    OLI_End_Text(file);
    const double S = Sketch_Begin(w1, 0.0, h, 0.6, 0.0, 0.0, 0.0, fixed, file);
    Sketch_Draw_PlateTensionCompression(&k, file, S, w1 / 2, 0.0, 0.6, 0.0, 1);
    Sketch_End(file);
    return S;
}

void Sketch_Bolts_Shear(FILE* file, const Gk11_Record* r) {
    const Gk11_Sketch k = Sketch_Fields(r);
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    Sketch_Size_BoltsShear(&k, &w1, &w2, &h);
    OLI_End_Text(file);
    const double S = Sketch_Begin(w1, 0.0, h, 0.0, 0.0, 0.0, 0.0, 0.0, file);
    Sketch_Draw_BoltsShear(&k, file, S, w1 / 2, 0.0, 0.0, 0.0, 1);
    Sketch_End(file);
}

double Sketch_Bearing(FILE* file, const Gk12_Record* r, double fixed) {
    const Gk12_Sketch k = Sketch_Fields(r);
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    Sketch_Size_PlateBearing(&k, &w1, &w2, &h);
    OLI_End_Text(file);
    const double S = Sketch_Begin(0.0, w2, h, 0.6, 0.6, 0.0, 0.0, fixed, file);
    // The offset contains S, so it can be formed only after Sketch_Begin.
    Sketch_Draw_PlateBearing(&k, file, S, 0.6 * S + w2, 0.0, 0.6, 0.6, 2);
    Sketch_End(file);
    return S;
}

double Shear_Verdict(FILE* file, const double* T, int n, double F_v_Rd, bool show_index) {
    int k_max = 0;
    // The strict comparison keeps the first of equal bolts: |T| = 40, 55, 55 gives k_max = 1,
    // shown as T_2.
    for (int k = 1; k < n; ++k)
        if (std::fabs(T[k]) > std::fabs(T[k_max])) k_max = k;
    const double T_max = n > 0 ? std::fabs(T[k_max]) : 0.0;
    const double U = n > 0 ? Utilisation(T_max, F_v_Rd) : 0.0;
    if (file) {
        Nachweis(file);
        OLI_Printf(file, "%s", "╬tF╬\\Ed╬r"_cp);
        if (show_index) OLI_Printf(file, " = T╬\\%d╬r"_cp, k_max + 1);
        Verdict_kN(file, " = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                   T_max, F_v_Rd, U);
        OLI_Printf(file, "\n");
    }
    return U;
}

bool Category_C(const Bolt& bolt) {
    return bolt.preloaded && bolt.slip_resistant;
}

int Splice_Slip_Class(const Joint_Connection& c) {
    // Input outside the table is moved to the nearest class, 7 to 3 and -1 to 0. The right side is
    // read even when the left one is being checked.
    return std::clamp(c.right.slip_class, 0, 3);
}

void Bolt_Shear_Record(Gk11_Record* g, const Splice_Bolt_Group& group, const Splice_Plate_Set& set,
                       double beam_gap, double t_p, int shear_planes, int slip_class,
                       double gamma_M2, double gamma_M3) {
    Gk11_Init(g);
    g->standard = 0;
    g->gamma_M2 = gamma_M2;
    g->gamma_M3 = gamma_M3;
    g->shear_plane_flags = group.option ? kGk11_Thread_In_Shear_Plane : 0;
    Bolt_Copy(&group.bolt, &g->bolt);
    g->shear_planes = shear_planes;
    g->n_s = 1;
    // Distance from the first to the last bolt row of one side: l = 400, beam_gap = 10, e1 = 40
    // and e1_joint = 45 give 195 - 85 = 110 mm.
    g->L_j = (set.outer.l - beam_gap) / 2 - (group.e1 + group.e1_joint);
    g->t_p = t_p;
    g->slip_class = slip_class;
}

void Bolt_Bearing_Record(Gk12_Record* r, const Splice_Bolt_Group& group, double gamma_M2) {
    Gk12_Init(r);
    r->standard = 0;
    r->gamma_M2 = gamma_M2;
    Bolt_Copy(&group.bolt, &r->bolt);
    r->n_s1 = r->n_s2 = 1;
}

bool Bolt_Shear_Resistance(Gk11_Record* g, FILE* file, int level, int extra, int sketches) {
    if (Gk11_Check_Input(g, file, extra, 0) != 0) {
        Print_Datacheck_Error(file, "");
        return false;
    }
    if (file && sketches)
        Sketch_Bolts_Shear(file, g);
    else if (file && level == 1)
        OLI_Printf(file, "%sAbschertragfähigkeit "_cp, Pre());
    // At level 0 the component runs without a file, so its resistance is still there for the
    // caller's verdict line.
    return Gk11_Compute(g, level > 0 ? file : nullptr, level > 1) == kComponent_Computed;
}

bool Bearing_Resistance(Gk12_Record* r, FILE* file, int level, int extra, int sketches,
                        double* scale) {
    if (Gk12_Check_Input(r, file, extra, 0) != 0) {
        Print_Datacheck_Error(file, "");
        return false;
    }
    // A tenth of the previous sketch's scale goes in and the new scale comes back, so a run of
    // bearing sketches depends on the order of the calls.
    if (file && sketches) *scale = Sketch_Bearing(file, r, 0.1 * *scale);
    return Gk12_Compute(r, level > 0 ? file : nullptr, level > 1) == kComponent_Computed;
}

Stresses Stress_Check(double sigma, double tau, double f_y, double gamma_M0) {
    Stresses s{};
    s.sigma = sigma;
    s.tau = tau;
    // With sigma = 100 and tau = 50 this is sqrt(10000 + 7500) = 132.3. If either stress is
    // missing, U_v becomes 0 and the single stresses decide.
    s.sigma_v = sigma > 0.001 && tau > 0.001 ? std::sqrt(sigma * sigma + 3 * tau * tau) : 0.0;
    s.sigma_Rd = Div_Values(f_y, gamma_M0);
    s.tau_Rd = Div_By_Sqrt3(f_y, gamma_M0);
    s.U_sigma = Utilisation(sigma, s.sigma_Rd);
    s.U_tau = Utilisation(tau, s.tau_Rd);
    s.U_v = Utilisation(s.sigma_v, s.sigma_Rd);
    // Starting from U_sigma and raising lets a failure in any of the three ratios reach U.
    s.U = s.U_sigma;
    Raise(&s.U, s.U_tau);
    Raise(&s.U, s.U_v);
    return s;
}

void Print_Stresses(FILE* file, int level, const Stresses& s, bool from_net_section,
                    const char* shear) {
    if (!file) return;
    const bool with_shear = s.U_tau > 0.001;
    if (level >= 1) {
        OLI_Printf(file, "%smaximale Normal%sspannung:  ╠╬\\x╬r = %.2lf N/mm²%s"_cp, Pre(),
                   with_shear ? "-, Schub" : "", s.sigma, from_net_section ? " (s.o.)" : "");
        if (with_shear) OLI_Printf(file, ",  Í = %s = %.2lf N/mm²"_cp, shear, s.tau);
        OLI_Printf(file, "\n");
        if (level != 1 && (with_shear || s.U_sigma > 0.001)) {
            OLI_Printf(file, "%szulässige Normal%s%sspannung: ╠╬\\Rd╬r = %.2lf N/mm²"_cp, Pre(),
                       s.U_v > 0.001 ? "-, Vergleichs" : "", with_shear ? "-, Schub" : "",
                       s.sigma_Rd);
            if (with_shear) OLI_Printf(file, ", Í╬\\Rd╬r = %.2lf N/mm²"_cp, s.tau_Rd);
            OLI_Printf(file, "\n");
        }
    }
    Nachweis(file);
    if (level >= 1) {
        if (s.U_sigma > 0.001 || s.U_sigma < -0.1)
            Verdict_Stress(file,
                           "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = "
                           "%.3lf  %s  1  %s\n"_cp,
                           s.sigma, s.sigma_Rd, s.U_sigma);
        if (s.U_tau > 0.001)
            Verdict_Stress(file,
                           "╬tÍ = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  "
                           "1  %s\n"_cp,
                           s.tau, s.tau_Rd, s.U_tau);
        if (s.U_v > 0.001)
            OLI_Printf(file,
                       "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  "
                       "1  %s\n"_cp,
                       s.sigma_v, Relation_Sign_Le(float(s.sigma_v), float(s.sigma_Rd)), s.sigma_Rd,
                       level >= 2 ? "╬\\╠v╬r"_cp : "", s.U_v, Relation_Sign_Le(float(s.U_v), 1.0f),
                       s.U_v <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
        // Level 1 ends with the single verdicts; the total follows them from level 2 on and stands
        // alone at level 0.
        if (level >= 2) {
            Verdict_Total(file, s.U);
            Space();
        }
    } else {
        Verdict_Total(file, s.U);
    }
}

}  // namespace splice
