// Web buckling of the node panel ("Beulnachweis") to EN 1993-1-5: the
// column web between the transverse stiffeners and the beam web inside a
// haunch.  Where the class premise (EN 1993-1-1 5.5) or the shear premise
// h_w/t_w <= 72 eps/eta (EN 1993-1-5 5.1(2)) asks for it, the panel is
// verified by the effective cross-section method (plate buckling on
// effective widths 4.4, shear buckling 5, interaction 7.1, flange-induced
// web buckling 8) or by the reduced-stress method (10).

#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "components/plate_buckling.h"
#include "foundation/ctools.h"
#include "foundation/ubase.h"
#include "jointchecks/node_panel_checks.h"
#include "jointchecks/node_panel_common.h"
#include "parts/buckling_premises.h"
#include "parts/composed_section.h"
#include "parts/section_class.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"
#include "printlist/oli_symbols.h"
#include "sketches/plot_primitives.h"
#include "sketches/profile_plot.h"

namespace {

// Leg of an equal-sided fillet weld from its throat: a throat of 5 mm gives a leg of 7.07 mm, the
// length the weld takes away from the flat part of the web.
constexpr double kSqrt2 = 1.4142135623730951;

const char* Pre() {
    return OLI_Line_Prefix;
}

// Ratios between 1 and 1.001 count as 1.
double Snap(double U) {
    // Takes rounding noise out of the verdict: 1.0005 becomes 1.0 and passes, while 1.001 itself
    // stays and fails. Values up to 1, negative ones included, pass through unchanged.
    return U > 1.0 && U < 1.001 ? 1.0 : U;
}

void Verdict(FILE* f, double U) {
    // The sign is chosen in float, the ok mark by a strict comparison in double. The two agree
    // near 1 because the callers pass U through Snap first; a new caller has to do the same.
    OLI_Printf(f, " = %.3lf  %s  1  %s\n", U, Relation_Sign_Le(float(U), 1.0f),
               U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
}

// Has to follow a change of thickness or width, because the checks read A, I_y, z_s and W_pl_y,
// which are derived from the dimensions, straight from the profile afterwards.
void Recompute(Steel_Profile* p) {
    Compute_Profile_Values(p, nullptr, 0, nullptr);
}

// Corner legs of the web: root radius or sqrt(2) times the weld throat.
struct Corners {
    // Top and bottom leg. They differ only for a welded section with unequal welds; a rolled one
    // has its single root radius at both ends.
    double r_o, r_u;
};

Corners Corners_Of(const Steel_Profile& p) {
    if (p.rolled) return {p.r, p.r};
    return {kSqrt2 * p.a_o, kSqrt2 * p.a_u};
}

// Common start of both methods: the web plates, the stresses at the
// flange centres and the early exit without compression or shear.
struct Start {
    // Derivations are printed only from detail 2 on and only with a file, so code that tests this
    // flag needs no separate test of the file.
    bool print;
    // Kept from before the thickening: Shear_Buckling adds its own share of the web plates to it,
    // and starting from the thickened web would count the plates twice.
    double t_w0;  // web thickness of the caller's profile
    double sigma_o, sigma_u, tau;
    Corners k;
    // Clear depth between the flanges, used as h_w for shear and flange-induced buckling. The
    // plate buckling of the web uses d_w of the profile instead.
    double d;  // h - (t_fo + t_fu)
};

// One panel check by either method: the caller's profile (its web
// thickened by the web plates while the check runs), the web plates, the
// panel length and forces, the partial factors, the print list and the
// common start.
struct Panel_Run {
    // Not owned. Its web thickness changes while the check runs, so code that needs the original
    // value must take it from the common start.
    Steel_Profile* profile;
    int n_s;     // web plates
    // Common_Start fills in a missing value here. As Method_Frame holds the run by value, the
    // number passed in by the caller is left alone.
    double t_s;  // their thickness (the web's where none is given)
    double a;    // panel length
    // Compression is positive in N. A positive M compresses the bottom flange and pulls the top
    // one; the sign of V does not matter, as the checks take its magnitude.
    double N, M, V;
    double gamma_M0, gamma_M1;
    FILE* file;
    int detail;
    Start s{};
};

// false: nothing endangered ("keine Beulgefahr").
bool Common_Start(Panel_Run& run, const char* heading) {
    Steel_Profile* p = run.profile;
    Start* s = &run.s;
    const int n_s = run.n_s;
    double* t_s = &run.t_s;
    const double N = run.N, M = run.M, V = run.V;
    FILE* file = run.file;
    const int detail = run.detail;
    s->print = file && detail >= 2;
    // Web thickness, corner legs and clear depth are recorded before the web plates are added
    // below; the stresses further down are meant for the thickened section and come after it.
    s->t_w0 = p->d2;
    s->k = Corners_Of(*p);
    s->d = p->d1 - (p->d4 + p->d6);
    if (s->print) OLI_Printf(file, "%s╬H%s\n"_cp, Pre(), heading);
    if (n_s > 0) {
        // A missing plate thickness falls back to that of the web. This must happen before the
        // next statement thickens the web, or the plates would get the increased value.
        if (*t_s < 0.001) *t_s = p->d2;
        // Half the thickness counts for each plate: a 10 mm web with one 8 mm plate becomes 14 mm,
        // with two plates 18 mm. Shear_Buckling uses a different rule.
        p->d2 += 0.5 * n_s * *t_s;
        Recompute(p);
        if (s->print)
            OLI_Printf(file,
                       "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = "
                       "%.1lf mm (analog Gk 2: út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n"_cp,
                       Pre(), n_s, p->d2, Times_Sign);
    }
    const double h = p->d1;
    // The lever arm runs from the centroid to the middle of the flange, with z_s measured from the
    // top. For h = 300, z_s = 150 and 10 mm flanges it is -145 mm here and +145 mm at the bottom,
    // so the moment acts with opposite signs.
    s->sigma_o = N / p->A + M / p->I_y * (p->d4 / 2.0 - p->z_s);
    s->sigma_u = N / p->A + M / p->I_y * (h - p->z_s - p->d6 / 2.0);
    // Shear stress by magnitude; a section without a shear area counts as free of shear instead of
    // dividing by zero.
    s->tau = p->A_vz > 0.0 ? std::fabs(V) / p->A_vz : 0.0;
    // The stresses are compared with their sign, not by magnitude: a flange in tension is negative
    // and cannot buckle, so even a high tensile stress leads to this exit when shear is negligible
    // too.
    if (s->sigma_o < 0.001 && s->tau < 0.001 && s->sigma_u < 0.001) {
        if (file) {
            OLI_Printf(file,
                       "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf "
                       "N/mm²  ê  keine Beulgefahr %s\n"_cp,
                       Pre(), s->sigma_o, s->sigma_u, s->tau, Markup_Warning_Exclamation());
            if (detail >= 1) OLI_Add_Space_Before(0.3);
        }
        // Method_Frame turns this into a successful return with a utilisation of 0.
        return false;
    }
    if (s->print)
        OLI_Printf(file, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n"_cp, Pre());
    return true;
}

// Web-edge stresses (at the ends of the straight web) of a profile.
void Web_Edge_Stresses(const Steel_Profile& p, const Corners& k, double N, double M,
                       double* sigma_1, double* sigma_2) {
    *sigma_1 = N / p.A + M / p.I_y * (p.d4 - p.z_s + k.r_o);
    *sigma_2 = N / p.A + M / p.I_y * (p.d1 - k.r_u - (p.z_s + p.d6));
}

// One part of the effective cross-section: its label, then the effective
// width (EN 1993-1-5 4.4) with its derivation indented.
double Effective_Width(FILE* file, int detail, const char* label, const Plate& plate, int internal,
                       double s1, double s2, int short_panel, double gamma_M0, double* b_e1,
                       double* b_t) {
    if (file) {
        OLI_Printf(file, "%s%s", Pre(), label);
        if (detail >= 1) {
            OLI_Printf(file, "\n");
            // The indent is moved by a relative step and taken back after the check under the same
            // condition, so it nests inside whatever indent the caller has set.
            OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3);
        }
    }
    const double b = Buckling_Effective_Width_Check(&plate, 2, 0.0, internal, s1, s2, short_panel,
                                                    gamma_M0, b_e1, b_t, file, detail);
    if (file && detail >= 1) OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3);
    return b;
}

// Handed from Plate_Buckling to the interaction check, which needs the plate utilisation, the
// state of the web and the effective flange widths but not the reduced web.
struct Plate_Buckling_Result {
    // When set, U_p is still 0, because the failing paths return before the utilisation is
    // computed.
    bool failed;  // class, part, compression flange or flange-induced buckling
    double U_p;
    // True as soon as one end of the straight web has a compressive stress of 0.001 N/mm² or more.
    // It decides how Interaction obtains eta_1 and its limit.
    bool web_compressed;
    double b_eff_o, b_eff_u;  // effective flange widths (gross for a skipped flange)
};

// Input is in N and mm. The factors convert for print: 0.01 to cm², 1e-3 to cm³, 1e-4 to cm⁴,
// 0.001 to kN and 1e-6 to kNm, so 136300000 N mm appears as 136.30 kNm.
void Print_Resistances(FILE* file, int detail, bool sketch, double z_s, double A, double I,
                       double W, double N_Rd, double M_Rd) {
    if (sketch) {
        OLI_End_Text(file);
        // Remembers the height in slot 1, to which Effective_Section_Sketch returns so that the
        // drawing stands beside this text. Reserving 5 cm matches the height limit given to the
        // drawing scale there.
        OLI_storeYPosition(file, 1);
        OLI_reserveSpaceCM(file, 5.0);
    }
    if (detail >= 1) {
        OLI_Printf(file, "Traglasten bezogen auf den reduzierten Querschnitt:\n");
        const double indent = OLI_Get_Left_Indent();
        OLI_Set_Left_Indent(indent + 0.3);
        // Quantities that are zero or negative are left out rather than printed as 0.00.
        if (z_s > 0.001)
            OLI_Printf(file, "%sSchwerpunktabstand von oben z╬\\s,eff╬r = %.1lf mm\n"_cp, Pre(),
                       z_s);
        if (A > 0.001)
            OLI_Printf(file, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n"_cp, Pre(), A * 0.01);
        if (I > 0.001)
            OLI_Printf(file, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n"_cp, Pre(),
                       I * 1e-4);
        if (W > 0.001)
            OLI_Printf(file, "%selastisches Widerstandsmoment W╬\\y,eff╬r = %.2lf cm·\n"_cp, Pre(),
                       W * 1e-3);
        OLI_Set_Left_Indent(indent);
        OLI_Set_Tab(2, 11.0);
    }
    OLI_Printf(file, "%s", Pre());
    if (detail >= 1) OLI_Printf(file, "Traglasten ");
    bool first = true;
    if (N_Rd > 0.001) {
        if (detail >= 1) OLI_Printf(file, "%s", "╬t"_cp);
        OLI_Printf(file, "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M0╬r = %.2lf kN"_cp, Times_Sign,
                   N_Rd * 0.001);
        first = false;
    }
    if (M_Rd > 0.001) {
        // With a sketch the two resistances stand one below the other, as the drawing takes the
        // space from 9 cm on; without one they share a line.
        if (!first) OLI_Printf(file, "%s", sketch ? "\n" : ",  ");
        if (detail >= 1) OLI_Printf(file, "%s", "╬t"_cp);
        OLI_Printf(file, "M╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M0╬r = %.2lf kNm"_cp, Times_Sign,
                   M_Rd * 1e-6);
    }
    OLI_Printf(file, "\n");
    // Clears the tab stop set above for the resistances, so that it does not act on later text.
    if (detail >= 1) OLI_Set_Tab(2, 0.0);
    if (sketch) OLI_End_Text(file);
}

// The effective section beside the resistances (after Print_Resistances
// with the sketch): the section q with its effective flange widths, the
// web's ineffective zone d_h about z_h as a white strip, the centroid axes
// at z_s,eff and its distance from the top; when the centroid has moved
// (more than 0.1 mm from z_s of q) two dimension lines place the zone.
void Effective_Section_Sketch(FILE* file, const Steel_Profile& q, double z_eff, double d_h,
                              double z_h) {
    // The wider flange sets the drawing width, since the effective widths of the two flanges may
    // differ.
    const double w = std::max(q.d3, q.d5), h = q.d1, t_w = q.d2;
    OLI_restoreYPosition(file, 1);
    OLI_setMarginsCM(file, 1, 9.0f, 0.0f);
    // A section below 1 mm in width or height gives no usable scale. Only the drawing is skipped;
    // the margin and position calls after it still run.
    if (w >= 1.0 && h >= 1.0) {
        const double f = Choose_Drawing_Scale(w, h, 3.8, 5.0, 1);
        const double Q = 1.0 / f;  // drawing mm per paper cm
        Oli_Grafic_Begin(file, -0.4 * Q, h + 0.4 * Q, w + 1.6 * Q, -0.4 * Q, f, f, 0.0, nullptr);
        Oli_Set_Extended_Codes(1);
        Oli_Code_8(6);
        Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
        Oli_Pen_Code(1);
        Plot_Solid_Line();
        Oli_Set_Dimension_Style(8);
        Plot_Set_Style_Color(Style_Black);
        Profile_Plot_Params params;
        Init_Profile_Plot_Params(&params);
        params.x = w / 2.0;
        params.y = 0.0;
        params.scale = Q;
        params.fill_row = Style_Light_Blue;
        params.pen = 1;
        params.outline_row = Style_Black;
        params.profile = &q;
        Plot_Profile(&params, file, 0, 0, 0);
        // z_h is the middle of the ineffective zone, so its edges lie half a depth to either side:
        // z_h = 234 and d_h = 150 give 159 and 309 mm from the top.
        const double z_1 = z_h - d_h / 2.0, z_2 = z_h + d_h / 2.0;
        if (d_h > 0.001)
            Plot_Rectangle(w / 2.0 - t_w / 2.0, z_1, w / 2.0 + t_w / 2.0, z_2, Style_White, 0, 1,
                           Style_Black);
        Oli_Labelled_Marker(w / 2.0, z_eff, "z", "y", 0.5, 1.5707963267948966);
        Plot_Set_Style_Color(Style_Black);
        const double x_1 = w + 0.6 * Q, x_2 = w + 1.2 * Q;
        Oli_Dimension_Line_Mm(x_1, 0.0, x_1, z_eff, 0.1, -2);
        if (d_h > 0.001 && std::fabs(z_eff - q.z_s) > 0.1) {
            Oli_Dimension_Line_Mm(x_2, 0.0, x_2, z_1, 0.1, -2);
            Oli_Dimension_Line_Mm(x_2, z_1, x_2, z_2, 0.1, 2);
        }
        Oli_Grafic_End();
    }
    // Takes back the 9 cm margin set for the drawing; otherwise the text that follows would stay
    // in the narrow column beside it.
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setYPositionCM(file, 1, -0.5f);
}

// The utilisation eta_1 = N/N_Rd + |M|/M_Rd of EN 1993-1-5 4.6 on the
// effective section (never below 0), with its print.
double Plate_Utilisation(FILE* file, int detail, double N, double M, double N_Rd, double M_Rd) {
    // n and m only choose which terms are printed. The sum below is formed from the ratios
    // themselves, so a term too small to print still counts.
    const bool n = std::fabs(N) > 0.001 && N_Rd > 0.001;
    const bool m = std::fabs(M) > 0.001 && M_Rd > 0.001;
    // N keeps its sign while M enters by magnitude, so tension relieves the section: N/N_Rd = -0.2
    // with |M|/M_Rd = 0.5 gives 0.3.
    const double u_n = N_Rd > 0.001 ? N / N_Rd : 0.0;
    const double u_m = M_Rd > 0.001 ? std::fabs(M) / M_Rd : 0.0;
    double U = Snap(u_n + u_m);
    // Dominant tension can make the sum negative, for example -0.4 + 0.1. That means no plate
    // buckling demand and must not look like an error value to callers that test for negative
    // utilisations.
    if (U < 0.0) U = 0.0;
    if (file) {
        OLI_Printf(file, "%sNachweis: ", Pre());
        if (n) OLI_Printf(file, "%s", "N╬\\Ed╬r/N╬\\Rd╬r"_cp);
        if (n && m) OLI_Printf(file, "+");
        if (m) OLI_Printf(file, "%s", "M╬\\Ed╬r/M╬\\Rd╬r"_cp);
        if (detail >= 1 && (n || m)) {
            OLI_Printf(file, " = ");
            if (n) OLI_Printf(file, "%.3lf", u_n);
            if (n && m) OLI_Printf(file, " + ");
            if (m) OLI_Printf(file, "%.3lf", u_m);
        }
        Verdict(file, U);
    }
    return U;
}

// The check against flange-induced web buckling (EN 1993-1-5 8): the web's
// slenderness h_w/t_w against k E/f_y (A_w/A_fc)^1/2 for the class cls.
struct Flange_Induced {
    // Lengths in mm and areas in mm². The order of the members matters, as Plate_Buckling fills
    // the struct by position.
    double ratio, limit, kf, h_w, A_w, A_fc;
    int cls;
    // Decided by the caller with a tolerance and passed along, so the mark printed is the one the
    // check acts on.
    bool ok;
};

void Print_Flange_Induced(FILE* file, int detail, const Flange_Induced& v) {
    OLI_Printf(file,
               "h╬\\w╬r/t╬\\w╬r = %.2lf  %s  (k%sE)/(f╬\\y╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r) = "
               "%.2lf  %s"_cp,
               v.ratio, Relation_Sign_Le(float(v.ratio), float(v.limit)), Times_Sign, Times_Sign,
               v.limit, v.ok ? Markup_Ok() : Markup_Not_Ok());
    if (detail >= 1) OLI_Printf(file, "  mit k = %.2lf", v.kf);
    if (detail >= 2) {
        OLI_Printf(file, " für Q-Klasse %d,"_cp, v.cls);
        OLI_Printf(file, "\n%s  h╬\\w╬r = %.1lf mm,"_cp, Pre(), v.h_w);
    }
    if (detail >= 1)
        OLI_Printf(file, "  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²"_cp, v.A_w * 0.01,
                   v.A_fc * 0.01);
    OLI_Printf(file, "\n");
}

// Plate buckling on the effective cross-section (EN 1993-1-5 4.4, 4.6)
// with the flange-induced web buckling check (8).
Plate_Buckling_Result Plate_Buckling(const Panel_Run& run, bool sketch) {
    const Steel_Profile& p = *run.profile;
    const Start& s = run.s;
    const double a = run.a, N = run.N, M = run.M, gamma_M0 = run.gamma_M0;
    FILE* file = run.file;
    const int detail = run.detail;
    // Both widths start at the gross value, so a flange skipped for lack of stress keeps its full
    // width in the section built below.
    Plate_Buckling_Result r{false, 0.0, false, p.d3, p.d5};
    if (file) OLI_Printf(file, "%s╬_Plattenbeulen\n"_cp, Pre());
    const Corners& k = s.k;
    const double h = p.d1, t_w = p.d2, t_fo = p.d4, t_fu = p.d6;
    const double h_w = p.d_w;
    // Marks a panel shorter than it is deep, such as a = 500 with h_w = 600 (0.83). The test for a
    // positive depth avoids a division by zero.
    const int short_panel = h_w > 0.0 && a / h_w < 0.999 ? 1 : 0;
    bool ineffective = false;
    Plate plate{};
    plate.material = p.material;
    plate.l = a;
    double b_e1 = 0.0, b_t = 0.0;
    // Handles one flange and writes its effective width. It works on the shared plate record, so
    // thickness and width are set anew on each call while material and length stay.
    auto flange = [&](const char* label, double t_f, double c_rolled, double b_f, double r,
                      double sigma, double* b_eff) {
        if (std::fabs(sigma) <= 0.001) return;
        plate.t = t_f;
        // The outstand on one side of the web. For a welded flange of 300 mm with a 10 mm web and
        // 7 mm weld legs this is 145 - 7 = 138 mm; t_w is the thickened web here.
        plate.b = p.rolled ? c_rolled : (b_f - t_w) / 2.0 - r;
        const double c_eff = Effective_Width(file, detail, label, plate, 0, sigma, sigma,
                                             short_panel, gamma_M0, &b_e1, &b_t);
        // Only noted here: the remaining parts are still calculated and printed, and the failure
        // is reported together with the section class further down.
        if (c_eff < 0.001) ineffective = true;
        *b_eff = 2.0 * (c_eff + r) + t_w;
    };
    flange("Flansch unten: ", t_fu, p.c_fu, p.d5, k.r_u, s.sigma_u, &r.b_eff_u);
    flange("Flansch oben: ", t_fo, p.c_fo, p.d3, k.r_o, s.sigma_o, &r.b_eff_o);

    // The section with the effective flanges.
    Steel_Profile q;
    // The reduction is done on a copy, because the run's profile is needed unreduced for the
    // section class and by the shear check afterwards.
    Copy_Profile(&p, &q);
    // Differences of up to 0.001 mm count as no reduction, and the values already computed for the
    // profile are then used as they are.
    const bool reduced = r.b_eff_o < p.d3 - 0.001 || r.b_eff_u < p.d5 - 0.001;
    if (reduced) {
        // The copy no longer has the flange widths of the original section, so it is marked as
        // described by its own dimensions before its values are recomputed.
        q.source = kProfile_Parametrised;
        q.d3 = r.b_eff_o;
        q.d5 = r.b_eff_u;
        Recompute(&q);
    }
    double sigma_1, sigma_2;
    if (reduced) {
        const double M2 = M + N * (q.z_s - p.z_s);
        Web_Edge_Stresses(q, k, N, M2, &sigma_1, &sigma_2);
    } else {
        Web_Edge_Stresses(p, k, N, M, &sigma_1, &sigma_2);
    }
    // The plate record is reused for the web; material and panel length remain from the flanges.
    plate.t = t_w;
    plate.b = h_w;
    double web_e1 = 0.0, web_t = 0.0;
    const double web_c = Effective_Width(file, detail, "Steg: ", plate, 1, sigma_2, sigma_1,
                                         short_panel, gamma_M0, &web_e1, &web_t);
    if (web_c < 0.001) ineffective = true;
    r.web_compressed = !(sigma_1 < 0.001 && sigma_2 < 0.001);

    // Flange-induced web buckling (EN 1993-1-5 8).
    if (file) OLI_Printf(file, "%sflanschinduziertes Stegbeulen: ", Pre());
    // The class belongs to the section with its full flanges and the thickened web, not to the
    // effective copy q, and it only selects the factor k below.
    const int cls = Check_Section_Class(&p, N, M, 0.0, gamma_M0, 1, 0, nullptr, nullptr, nullptr, 0,
                                        nullptr, nullptr, 0, "");
    // Common failure exit: prints the reason, sets the flag and returns a copy of the result.
    // Where the line with the check's label is still open, the caller ends it first.
    auto fail = [&](const char* text) {
        if (file) OLI_Printf(file, "%s%s %s\n", Pre(), text, Markup_Error_Exclamation());
        r.failed = true;
        return r;
    };
    // A part without any effective width ends here as well, under the same message as a class
    // outside 1 to 4, before its numbers enter a quotient.
    if (cls < 1 || cls > 4 || ineffective) {
        if (file) OLI_Printf(file, "\n");
        return fail("Querschnittsklasse nicht ermittelbar");
    }
    // Classes 3 and 4 share 0.55. A lower class means more plastic strain in the flange and hence
    // a smaller admissible web slenderness.
    const double kf = cls == 1 ? 0.3 : cls == 2 ? 0.4 : 0.55;
    const double A_w = s.d * t_w;
    // The flange areas use the effective widths, so a slender compression flange counts with its
    // reduced area only.
    const double A_fo = r.b_eff_o * t_fo, A_fu = r.b_eff_u * t_fu;
    double A_fc;
    // With both ends of the web compressed, the end with the higher stress names the compression
    // flange: 100 N/mm² at the top against 40 at the bottom selects the top one. With one end in
    // tension, the compressed end decides.
    if (sigma_1 > 0.001 && sigma_2 > 0.001) {
        if (std::fabs(sigma_1 - sigma_2) < 0.001)
            A_fc = std::min(A_fo, A_fu);
        else
            A_fc = sigma_1 > sigma_2 ? A_fo : A_fu;
    } else if (sigma_1 > 0.0) {
        A_fc = A_fo;
    } else if (sigma_2 > 0.0) {
        A_fc = A_fu;
    } else {
        if (file) OLI_Printf(file, "\n");
        return fail("kein Druckflansch vorhanden");
    }
    // A material without a modulus is treated as steel with 210000 N/mm², so the limit does not
    // become zero.
    const double E = p.material.E > 0.001 ? p.material.E : 210000.0;
    const double f_y = p.material.f_y;
    // For class 3, f_y = 235 and equal areas of web and flange this gives 0.55 x 210000 / 235 =
    // 491.5.
    const double limit = kf * E / f_y * std::sqrt(A_w / A_fc);
    double ratio = s.d / t_w;
    // The check passes up to 0.001 above the limit. The next line then sets the ratio to the
    // limit, so that the printed relation sign cannot contradict the ok mark.
    const bool ok = ratio <= limit + 0.001;
    if (std::fabs(ratio - limit) <= 0.001) ratio = limit;
    if (file) Print_Flange_Induced(file, detail, {ratio, limit, kf, s.d, A_w, A_fc, cls, ok});
    // A web that can buckle into the flange makes the effective section meaningless, so the
    // resistances and the utilisation are not computed.
    if (!ok) return fail("flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden");

    // The effective section: the ineffective zone of the web removed.
    const double d_h = std::max(0.0, q.d_w - web_t - web_c);
    // Area of the gap between the effective parts of the web. For a web of 800 mm with 300 mm in
    // tension and 350 mm effective in compression, d_h is 150 mm, and at 8 mm thickness 1200 mm²
    // are lost.
    const double dA = t_w * d_h;
    // The more compressed end of the web. The effective strip web_e1 is measured from there, and
    // the edge distance of W_eff is taken to the same side.
    const bool top = sigma_1 > sigma_2;
    // Middle of the gap from the top of the section: with a 12 mm flange, a 7 mm leg, a 140 mm
    // strip and a 150 mm gap it is 12 + 7 + 140 + 75 = 234 mm. From the bottom the same parts are
    // subtracted from h.
    const double z_h =
        top ? t_fo + k.r_o + web_e1 + d_h / 2.0 : h - k.r_u - t_fu - web_e1 - d_h / 2.0;
    const double A_eff = q.A - dA;
    // Removing area moves the centroid away from the gap: A = 10000 mm² at 400 mm less 1200 mm² at
    // 234 mm gives 3719200 / 8800 = 422.6 mm.
    const double z_eff = (q.A * q.z_s - dA * z_h) / A_eff;
    // Parallel-axis theorem about the new centroid: the removed zone lies
    // (z_h - z_s) from the old one, which moves by dA (z_h - z_s)/A_eff.
    const double e = z_h - q.z_s;
    // The last term joins two effects, the loss dA e² and the shift of the axis dA² e² / A_eff.
    // Their sum is dA e² A / A_eff, which is why both the full and the reduced area appear.
    const double I_eff = q.I_y - t_w * d_h * d_h * d_h / 12.0 - dA * e * e * q.A / A_eff;
    // The more compressed side governs, so the distance is z_eff for the top edge and h - z_eff
    // for the bottom edge.
    const double W_eff = top ? I_eff / z_eff : I_eff / (h - z_eff);
    const double N_Rd = A_eff * f_y / gamma_M0, M_Rd = W_eff * f_y / gamma_M0;
    if (file) {
        Print_Resistances(file, detail, sketch, z_eff, A_eff, I_eff, W_eff, N_Rd, M_Rd);
        if (sketch) Effective_Section_Sketch(file, q, z_eff, d_h, z_h);
    }

    // EN 1993-1-5 4.6: eta_1 = N/N_Rd + |M|/M_Rd.
    if (N_Rd > 0.001 || M_Rd > 0.001) r.U_p = Plate_Utilisation(file, detail, N, M, N_Rd, M_Rd);
    return r;
}

// eta_1 = M_Ed/M_pl,Rd and its limit eta_1,lim = M_f,Rd/M_pl,Rd of
// EN 1993-1-5 7.1 for a compressed web, on the section with the effective
// flanges, M_pl,Rd and M_f,Rd reduced for a compression force.
void Compressed_Web_Etas(const Panel_Run& run, const Plate_Buckling_Result& pb, double* eta_1_out,
                         double* eta_1_lim_out) {
    const Steel_Profile& p = *run.profile;
    const Start& s = run.s;
    const double N = run.N, M = run.M, gamma_M0 = run.gamma_M0;
    FILE* file = run.file;
    const int detail = run.detail;
    Steel_Profile q;
    Copy_Profile(&p, &q);
    q.source = kProfile_Parametrised;
    // Only the flanges are reduced. The web keeps its full depth here, unlike in the effective
    // section of Plate_Buckling, as EN 1993-1-5 7.1 bases M_pl,Rd on a fully effective web.
    q.d3 = pb.b_eff_o;
    q.d5 = pb.b_eff_u;
    // The flag is state outside this function that governs the next recomputation. It is set for
    // this one call and cleared right after it, so that later profile calculations are not
    // affected; W_pl_y is read below.
    Set_Plastic_Moduli_Flag(kPlastic_Modulus_Major);
    Recompute(&q);
    Set_Plastic_Moduli_Flag(0);
    const double f_y = q.material.f_y, t_w = q.d2;
    const bool print = s.print;
    double M_pl = q.W_pl_y * f_y / gamma_M0;
    if (print)
        OLI_Printf(file, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm"_cp, Pre(),
                   Times_Sign, M_pl * 1e-6);
    bool n_reduced = false;
    double N_c_lim = 0.0;
    // Only compression reduces the plastic moment. Tension and forces up to 0.1 N leave it
    // unchanged.
    if (N > 0.1) {
        const double N_pl = q.A * f_y / gamma_M0;
        // Below this force the reduction may be ignored. With N_pl = 2000 kN and a web of 300 x 10
        // mm at 235 N/mm² the two bounds are 500 kN and 352.5 kN, so 352.5 kN applies.
        N_c_lim = std::min(0.25 * N_pl, 0.5 * s.d * t_w * f_y / gamma_M0);
        if (print) {
            OLI_Printf(file, ",  N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, Times_Sign,
                       N_pl * 0.001);
            OLI_Printf(file,
                       ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/"
                       "└╬\\M0╬r = %.2lf kN\n"_cp,
                       Times_Sign, Times_Sign, Times_Sign, Times_Sign, N_c_lim * 0.001);
        }
        if (N > N_c_lim + 0.001) {
            const double n = N / N_pl;
            // Share of the web in the area, capped at 0.5. The flange areas are subtracted one by
            // one, so unequal flanges are covered although the printed formula shows two equal
            // ones.
            const double a_f = std::min((q.A - q.d3 * q.d4 - q.d5 * q.d6) / q.A, 0.5);
            // With n = 0.5 and a = 0.4 the factor is 0.5 / 0.8 = 0.625; with n = 0.15 it would be
            // 1.06.
            const double f_N = (1.0 - n) / (1.0 - 0.5 * a_f);
            if (print) {
                OLI_Printf(file,
                           "%sN╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  "
                           "1"_cp,
                           Pre(), Times_Sign, f_N, Relation_Sign_Le(float(f_N), 1.0f));
                OLI_Printf(file,
                           ",  n = N╬\\Ed╬r/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = "
                           "%.3lf ¾ 0.5\n"_cp,
                           n, Times_Sign, Times_Sign, a_f);
            }
            // A factor of 1 or more must not raise the plastic moment, so it is only printed and
            // M_pl stays as it is.
            if (f_N < 1.0) {
                M_pl *= std::max(f_N, 0.0);
                n_reduced = true;
                if (print)
                    OLI_Printf(file, "%s ê M╬\\pl,Rd╬r = M╬\\pl,Rd╬r%sf╬\\N,pl╬r = %.2lf kNm\n"_cp,
                               Pre(), Times_Sign, M_pl * 1e-6);
            }
        }
    } else if (print) {
        // Ends the line begun with M_pl,Rd, which the branch for compression continues with
        // N_pl,Rd instead.
        OLI_Printf(file, "\n");
    }
    const double A_f1 = q.d3 * q.d4, A_f2 = q.d5 * q.d6;
    // Moment carried by the flanges alone: the weaker flange limits the couple, and the lever arm
    // joins the flange centres. 2000 mm² with 290 mm at 235 N/mm² gives 136.3 kNm for a partial
    // factor of 1.
    double M_f = std::min(A_f1, A_f2) * (q.d1 - (q.d4 + q.d6) / 2.0) * f_y / gamma_M0;
    if (print) {
        OLI_Printf(file,
                   "%sM╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h-(t╬\\fo╬r+t╬\\fu╬r)/2)%sf╬\\y╬r/"
                   "└╬\\M0╬r = %.2lf kNm"_cp,
                   Pre(), Times_Sign, Times_Sign, M_f * 1e-6);
        OLI_Printf(file,
                   ",  A╬\\f1╬r = b╬\\fo╬r%st╬\\fo╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\fu╬r%st╬\\fu╬r "
                   "= %.2lf cm²\n"_cp,
                   Times_Sign, A_f1 * 0.01, Times_Sign, A_f2 * 0.01);
    }
    bool f_reduced = false;
    if (N > 0.1) {
        // Share of the flange capacity used up by the axial force: 235 kN on two flanges of 2000
        // mm² at 235 N/mm² (940 kN) is 0.25, which leaves 75 percent of M_f.
        const double ratio = N / ((A_f1 + A_f2) * f_y / gamma_M0);
        const double f_Nf = 1.0 - ratio;
        // When N exceeds what both flanges can carry, nothing is left for the moment. The limit
        // eta_1,lim is then 0 and Interaction does not take its early exit.
        M_f = ratio > 1.0 ? 0.0 : M_f * f_Nf;
        f_reduced = true;
        if (print) {
            OLI_Printf(file,
                       "%sN╬\\Ed╬r > 0: f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/"
                       "└╬\\M0╬r) = %.3lf  %s  1"_cp,
                       Pre(), Times_Sign, f_Nf, Relation_Sign_Le(float(f_Nf), 1.0f));
            OLI_Printf(file, "  ê M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n"_cp, Times_Sign,
                       M_f * 1e-6);
        }
    }
    const double eta_1 = M_pl > 0.0 ? std::fabs(M) / M_pl : 0.0;
    const double eta_1_lim = M_pl > 0.0 ? M_f / M_pl : 0.0;
    *eta_1_out = eta_1;
    *eta_1_lim_out = eta_1_lim;
    if (file && detail >= 1) {
        OLI_Printf(file,
                   "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.3lf  %s  "
                   "┴╬\\1,lim╬r = M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf"_cp,
                   Pre(), eta_1, Relation_Sign_Ge(float(eta_1), float(eta_1_lim)), eta_1_lim);
        // At detail 1 the derivation above was not printed, so the two moments are added here with
        // a note on whether the axial force is included.
        if (detail == 1) {
            OLI_Printf(file, "\n%s  mit M╬\\pl,Rd╬r = %.1lf kNm"_cp, Pre(), M_pl * 1e-6);
            if (n_reduced) {
                OLI_Printf(file, " (einschl. Normalkraft)");
            } else if (N > 0.1) {
                OLI_Printf(file, " (ohne Normalkraft");
                if (N_c_lim > 0.1) OLI_Printf(file, ", da N╬\\Ed╬r < %.2lf kN"_cp, N_c_lim * 0.001);
                OLI_Printf(file, ")");
            }
            OLI_Printf(file, ",  M╬\\f,Rd╬r = %.1lf kNm %s"_cp, M_f * 1e-6,
                       f_reduced ? "(einschl. Normalkraft)" : "");
        }
        OLI_Printf(file, "\n");
    }
}

// EN 1993-1-5 7.1: eta_1 + (1 - M_f,Rd/M_pl,Rd)(2 eta_3 - 1)^2 <= 1 with
// eta_1 = M_Ed/M_pl,Rd >= M_f,Rd/M_pl,Rd and eta_3 = V_Ed/V_bw,Rd > 0.5.
double Interaction(const Panel_Run& run, const Plate_Buckling_Result& pb, double V_bw_Rd) {
    const double V = run.V;
    FILE* file = run.file;
    const int detail = run.detail;
    // The interaction refers to the resistance of the web alone, V_bw,Rd, not to V_b,Rd with the
    // flange contribution that Shear_Buckling verifies against.
    const double eta_3 = V_bw_Rd > 0.0 ? std::fabs(V) / V_bw_Rd : 0.0;
    // The limit of 0.5 carries a tolerance of 0.001. Returning 0 leaves the larger of the plate
    // and shear utilisations standing in the caller.
    if (eta_3 <= 0.501) {
        if (file && detail >= 1)
            OLI_Printf(file,
                       "%s╬_Interaktion╬r nicht erforderlich, da Ausnutzung aus Schubbeulen des "
                       "Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  ¾  0.5 %s\n"_cp,
                       Pre(), eta_3, Markup_Warning_Exclamation());
        return 0.0;
    }
    if (file) {
        OLI_Printf(file, "%s╬_Interaktion\n"_cp, Pre());
        if (detail >= 1)
            OLI_Printf(file,
                       "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = "
                       "%.3lf  >  0.5\n"_cp,
                       Pre(), eta_3);
    }
    double eta_1, eta_1_lim;
    // Without compression in the web the plate utilisation itself serves as eta_1. The zero limit
    // keeps the full shear term in the formula and rules out the exit below.
    if (!pb.web_compressed) {
        eta_1 = pb.U_p;
        eta_1_lim = 0.0;
        if (file)
            OLI_Printf(file,
                       "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (┴╬\\1,lim╬r = 0)\n"_cp,
                       Pre(), eta_1);
    } else {
        Compressed_Web_Etas(run, pb, &eta_1, &eta_1_lim);
    }
    // A moment below the flange moment can be carried by the flanges alone, which leaves the web
    // to the shear force.
    if (eta_1 < eta_1_lim) {
        if (file) {
            OLI_Printf(file, "%s", Pre());
            // From detail 1 on, both values have already been printed by Compressed_Web_Etas.
            if (detail == 0)
                OLI_Printf(file, "┴╬\\1╬r = %.3lf  <  ┴╬\\1,lim╬r = %.3lf  ê  "_cp, eta_1,
                           eta_1_lim);
            OLI_Printf(file, "Nachweis nicht erforderlich %s\n", Markup_Warning_Exclamation());
        }
        return 0.0;
    }
    // With eta_1 = 0.7, a limit of 0.5 and eta_3 = 0.8 the sum is 0.7 + 0.5 x 0.6² = 0.88. The
    // squared term vanishes at eta_3 = 0.5, so the check sets in without a jump.
    const double U = Snap(eta_1 + (1.0 - eta_1_lim) * (2.0 * eta_3 - 1.0) * (2.0 * eta_3 - 1.0));
    if (file) {
        OLI_Printf(file, "%sNachweis: ", Pre());
        OLI_Printf(file, "┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)²"_cp, Times_Sign, Times_Sign);
        Verdict(file, U);
    }
    return U;
}

// Shear buckling (EN 1993-1-5 5).  V_bw,Rd to *V_bw_Rd; the utilisation.
double Shear_Buckling(const Panel_Run& run, double* V_bw_Rd) {
    const Steel_Profile& p = *run.profile;
    const Start& s = run.s;
    FILE* file = run.file;
    const int detail = run.detail;
    const double M = std::fabs(run.M), V = run.V;
    if (file) OLI_Printf(file, "%s╬_Schubbeulen\n"_cp, Pre());
    // Starts from the web before thickening and adds one plate at full thickness, however many
    // there are: a 10 mm web with 8 mm plates counts as 18 mm for one plate and for two.
    double t_w = s.t_w0;
    if (run.n_s > 0) {
        t_w += run.t_s;
        if (s.print)
            OLI_Printf(
                file,
                "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf "
                "mm (analog Gk 1: út╬\\w╬r = t╬\\s╬r)\n"_cp,
                Pre(), t_w);
    }
    Plate web{}, fo{}, fu{};
    web.material = fo.material = fu.material = p.material;
    web.t = t_w, web.b = s.d, web.l = run.a;
    // The flanges enter with their gross widths; the effective widths found by Plate_Buckling are
    // not used here.
    fo.t = p.d4, fo.b = p.d3;
    fu.t = p.d6, fu.b = p.d5;
    // M_Ed against M_f,Rd (5.4(1)) by its magnitude: a hogging moment uses
    // the flanges as much as a sagging one.
    const double V_b_Rd = Buckling_Shear_Resistance(&web, &fo, &fu, 1, run.N, M, run.gamma_M0,
                                                    run.gamma_M1, V_bw_Rd, file, detail);
    if (V_b_Rd <= 0.001) return 0.0;
    const double U = Snap(std::fabs(V) / V_b_Rd);
    if (file) {
        OLI_Printf(file, "%sNachweis: %s", Pre(), "V╬\\Ed╬r/V╬\\b,Rd╬r"_cp);
        Verdict(file, U);
    }
    return U;
}

}  // namespace

namespace {

// The frame of both methods: U cleared, the caller's profile restored on
// every path, the common start; body(run) gives the result and the
// utilisation.  1 also when U ends below -0.001.
template <class Body>
int Method_Frame(Panel_Run run, double* U, const char* heading, Body body) {
    // Cleared before the early returns, so the caller never reads a value left over from another
    // panel.
    if (U) *U = 0.0;
    if (!run.profile) return 1;
    // Must exist before Common_Start, which thickens the web of this profile. The later returns
    // then need no cleanup of their own.
    node_panel::Profile_Guard guard(run.profile);
    if (!Common_Start(run, heading)) return 0;
    double u = 0.0;
    const int rc = body(run, &u);
    if (U) *U = u;
    return rc || u < -0.001 ? 1 : 0;
}

}  // namespace

int Web_Buckling_Effective_Area(Steel_Profile* profile, int n_s, int class_flag, double t_s,
                                double a, double N, double M, double V, double gamma_M0,
                                double gamma_M1, int shear_flag, double* U, FILE* file, int detail,
                                int sketch) {
    // Plate buckling runs first because the interaction needs its result. A failure there is
    // remembered, but the shear check still runs and prints, and the highest of the utilisations
    // counts.
    auto body = [&](const Panel_Run& run, double* u) {
        int rc = 0;
        // Stands in when the class premise does not ask for plate buckling: the utilisation of 0
        // then keeps the interaction check from running.
        Plate_Buckling_Result pb{false, 0.0, false, profile->d3, profile->d5};
        if (class_flag) {
            pb = Plate_Buckling(run, sketch != 0);
            if (pb.failed) rc = 1;
            *u = pb.U_p;
        }
        if (shear_flag) {
            double V_bw_Rd = 0.0;
            const double U_v = Shear_Buckling(run, &V_bw_Rd);
            *u = std::max(*u, U_v);
            // Interaction is only meaningful when both separate checks have given a utilisation;
            // it can raise the result but not lower it.
            if (U_v > 0.001 && pb.U_p > 0.001) *u = std::max(*u, Interaction(run, pb, V_bw_Rd));
        }
        return rc;
    };
    return Method_Frame({profile, n_s, t_s, a, N, M, V, gamma_M0, gamma_M1, file, detail}, U,
                        "Verfahren der wirksamen Querschnittsflächen"_cp, body);
}

int Web_Buckling_Reduced_Stress(Steel_Profile* profile, int n_s, int class_flag, double t_s,
                                double a, double N, double M, double V, double gamma_M0,
                                double gamma_M1, int shear_flag, double* U, FILE* file,
                                int detail) {
    // One check covers direct stress and shear together, so no separate interaction follows. The
    // premise flags act by setting the stresses they do not ask for to zero.
    auto body = [&](const Panel_Run& run, double* u) {
        const Start& s = run.s;
        double sigma_1, sigma_2;
        // The body runs after Common_Start, so the profile already has the thickened web and the
        // edge stresses, like the shear stress, refer to it.
        Web_Edge_Stresses(*profile, s.k, N, M, &sigma_1, &sigma_2);
        if (sigma_1 > 0.001 || s.tau > 0.001 || sigma_2 > 0.001) {
            Plate web{};
            web.material = profile->material;
            web.t = profile->d2;
            // The plate is the straight web between the corners, while the clear depth between the
            // flanges is passed to the check separately.
            web.b = profile->d_w;
            web.l = a;
            const int short_panel = web.b > 0.0 && a / web.b < 0.999 ? 1 : 0;
            *u = std::max(*u,
                          Buckling_Reduced_Stress_Check(
                              &web, s.d, 1, class_flag ? sigma_1 : 0.0, class_flag ? sigma_2 : 0.0,
                              shear_flag ? s.tau : 0.0, short_panel, gamma_M1, file, detail));
        }
        return 0;
    };
    return Method_Frame({profile, n_s, t_s, a, N, M, V, gamma_M0, gamma_M1, file, detail}, U,
                        "Methode der reduzierten Spannungen"_cp, body);
}

// ---- The panels of a joint side ------------------------------------------------

namespace {

struct Buckling_Context : node_panel::Side_Panel {
    bool effective;  // effective cross-section method, else reduced stresses
    // Separates the first panel that yields a utilisation, which replaces what an earlier call
    // left in the result, from a second one, which is combined with it.
    bool written;    // U_sc written in this call
};

void Panel_Heading(const Buckling_Context& k, const char* word) {
    FILE* f = k.file;
    if (!f) return;
    // For the reduced stresses only the web is checked, and the suffix completes the German
    // compound: Stütze becomes Stützensteg, Träger becomes Trägersteg. The first letter picks the
    // form, so another word starting with S would need its own case.
    const char* suffix = k.effective ? "" : (word[0] == 'S' ? "nsteg" : "steg");
    if (k.level <= 0) {
        OLI_Printf(f, "%s%s%s:\n", Pre(), word, suffix);
    } else {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(f, "%s╬H%s%s\n"_cp, Pre(), word, suffix);
    }
}

struct Panel_Values {
    const Steel_Profile* class_profile;
    // Receives the web plates during the check, so it should point to a working copy and not to
    // the profile stored in the joint.
    Steel_Profile* method_profile;
    int n_s;
    double t_s;
    double a;      // panel length
    double depth;  // web depth of the shear premise
    double N, M, V;
};

// Premises, method and bookkeeping of one panel; 1 on a failure.
int Check_Panel(Buckling_Context& k, Panel_Values& v) {
    Joint_Record& j = *k.joint;
    const double gM0 = j.safety_factors.gamma_M0, gM1 = j.safety_factors.gamma_M1;
    const int method = j.elastic_plastic;
    FILE* f = k.file;
    const int d = k.level;
    const Steel_Profile& cp = *v.class_profile;
    const int class_flag =
        k.effective ? Check_Plate_Buckling_Class(&cp, method, v.N, v.M, 0.0, gM0, f, d)
                    : Check_Web_Plate_Buckling_Class(&cp, method, v.N, v.M, 0.0, gM0, f, d);
    const Steel_Profile& mp = *v.method_profile;
    // Tests the web without its web plates, as the thickness is increased only inside the method
    // called below.
    const int shear_flag =
        Check_Shear_Buckling(v.depth, mp.d2, mp.material.f_y, mp.material.E, f, d);
    // With neither premise asking for a check the panel is fine. U_sc and the written mark are
    // left untouched, so a following panel still counts as the first.
    if (!class_flag && !shear_flag) return 0;
    double U = 0.0;
    int rc = k.effective
                 ? Web_Buckling_Effective_Area(v.method_profile, v.n_s, class_flag, v.t_s, v.a, v.N,
                                               v.M, v.V, gM0, gM1, shear_flag, &U, f, d,
                                               j.print_options.sketches)
                 : Web_Buckling_Reduced_Stress(v.method_profile, v.n_s, class_flag, v.t_s, v.a, v.N,
                                               v.M, v.V, gM0, gM1, shear_flag, &U, f, d);
    // The field keeps the larger of two panels of one call; an error stays.
    double& U_sc = k.rs->U_sc;
    // A column panel with 0.7 followed by a beam panel with 0.9 leaves 0.9. A negative value is
    // stored directly and then blocks the maximum, so a later good panel cannot hide it.
    if (!k.written || U < -0.001)
        U_sc = U;
    else if (U_sc > -0.001)
        U_sc = std::max(U_sc, U);
    k.written = true;
    if (node_panel::Enter_Utilisation(k.rs, k.result, U)) rc = 1;
    return rc;
}

// Length a of the column panel between the stiffeners.
double Column_Panel_Length(const Buckling_Context& k) {
    const Joint_Connection& c = *k.c;
    const Steel_Profile& pc = c.column.profile;
    const Beam_Member& B = *k.B;
    const int w = k.rs->mirrored;
    // A beam that is not inclined gives zero here, so the tangent terms below vanish and the
    // cosines become 1.
    const double theta = B.inclined ? B.beam_angle * kRadians_Per_Degree : 0.0;
    Plate plate;
    int present = 0;
    double t1 = 0.0;
    if (k.S->connection_kind == kConnection_Welded) {
        Joint_Get_Side_Plate(k.c, k.side, w, &present, nullptr, nullptr, nullptr, &plate);
        t1 = present ? plate.t : 0.0;
    }
    // Cleared before the second query, so that the answer for the first plate cannot be taken for
    // this one.
    present = 0;
    Joint_Get_Side_Plate_Ext(k.c, k.side, w, &present, nullptr, nullptr, nullptr, &plate);
    const double t2 = present ? plate.t : 0.0;
    if (k.S->connection_kind == kConnection_End_Plate)
        return Joint_Lever_Arm_By_Type(k.c, k.side, k.rs, nullptr, nullptr, nullptr, 0) - 0.5 * t2;
    const double d_st = c.column.stiffener_distance;
    // Clear length between the plates: half of both thicknesses is deducted, widened by the slope.
    // With 400 mm distance, two 10 mm plates and no slope 390 mm remain.
    if (c.column.stiffener_layout) return d_st - 0.5 * (t2 + t1) / std::cos(theta);
    const double d_c = pc.d1 - (pc.d4 + pc.d6);
    const double Y = d_st + 0.5 * pc.d6 * std::tan(theta) - 0.5 * (t2 + t1 / std::cos(theta));
    // The sloping edge makes the panel a trapezoid, and Y and Z are its lengths at the two
    // flanges. At 15 degrees and 270 mm clear depth they differ by 72.3 mm.
    const double Z = Y - d_c * std::tan(theta);
    // Beyond 10 degrees the longer side stands for the panel, otherwise the shorter one. The angle
    // is taken by magnitude, so beams sloping up and down are treated alike.
    return std::fabs(B.beam_angle) > 10.001 && B.inclined ? std::max(Y, Z) : std::min(Y, Z);
}

// Length a and web depth of the beam panel inside the haunch.
void Beam_Panel_Geometry(const Beam_Member& B, double* a, double* depth) {
    const Steel_Profile& pb = B.profile;
    const Steel_Profile& pv = B.face_profile;
    const double d_b = pb.d1 - (pb.d4 + pb.d6), d_v = pv.d1 - (pv.d4 + pv.d6);
    const double ab = B.beam_angle * kRadians_Per_Degree;
    // Without a haunch its edge takes the slope of the beam, which keeps the formulas below
    // usable.
    const double av = B.has_haunch ? B.haunch_angle * kRadians_Per_Degree : ab;
    const double P = B.haunch_length - std::sin(ab) * pb.d4;
    // Length along the beam, shortened on one side by the slope of the end over the web depth. For
    // a horizontal beam it equals the haunch length.
    const double Q1 = P / std::cos(ab) - d_b * std::tan(ab);
    const double Q2 = P / std::cos(B.has_haunch ? av : ab);
    *a = std::min(Q1, Q2);
    *depth = std::min(d_b, d_v);
    // The angle between haunch and beam decides first. With a haunch of 600 mm at 20 degrees on a
    // horizontal beam the lengths are 600 and 638.5 mm, and the larger is used together with the
    // larger depth.
    if (B.has_haunch && std::fabs(B.haunch_angle - B.beam_angle) > 10.001) {
        *a = std::max(Q1, Q2);
        *depth = std::max(d_b, d_v);
    } else if (B.inclined && std::fabs(B.beam_angle) > 10.001) {
        *a = std::max(Q1, Q2);
        *depth = d_b;
    }
}

}  // namespace

int Web_Buckling_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file, int level) {
    // The side is checked before it is used to look up the data of that side.
    if (!joint || !result || (side != 0 && side != 1)) return 1;
    const Joint_Connection& c = joint->connection;
    Buckling_Context k{};
    // Fills only the inherited part of the context. The two own members stay false from the
    // initialisation, and the method is set next.
    static_cast<node_panel::Side_Panel&>(k) =
        node_panel::Side_Panel_Of(joint, side, result, file, level);
    k.effective = joint->buckling_method == 1;
    const Beam_Member& B = *k.B;
    const Column_Member& col = c.column;

    // The column panel needs a stiffener over the full depth as its border. A diagonal stiffener
    // excludes the check, since it carries the force past the panel.
    const bool column_bounded =
        col.stiffeners >= 1 && col.stiffener_full_depth && !col.diagonal_present;
    const bool welded = k.S->connection_kind == kConnection_Welded;
    const bool beam_bounded =
        (B.has_haunch && B.stiffeners && B.stiffener_full_depth) ||
        (c.joint_type == kJoint_Frame_Corner && c.variant == 1 && welded && B.has_end_plate_splice);
    const bool beam_panel = joint->haunch_checks && B.has_haunch && !B.profile.rolled;
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    // At a splice only the beam panel can be checked. Leaving before the heading is printed avoids
    // an empty section in the list.
    if (splice && !(beam_panel && beam_bounded)) return 0;
    // Has to stay alive while the column panel is measured, because Column_Panel_Length asks for
    // the lever arm of an end-plate connection.
    node_panel::Lever_Arm_Mode_Scope lever_arm_mode;

    if (file) {
        OLI_End_Text(file);
        Oli_Heading(file, Oli_Heading_Level, "Beulnachweis");
    }
    // The starting indent is kept as an absolute value, so switching the body indent off returns
    // to it exactly, whatever was printed in between.
    const double indent = OLI_Get_Left_Indent();
    auto body_indent = [&](bool on) {
        if (level >= 2) OLI_Set_Left_Indent(on ? indent + 0.3 : indent);
    };
    // Collects failures of both panels: a refused column panel does not stop the beam panel from
    // being checked.
    int rc = 0;

    if (!splice) {
        Panel_Heading(k, "Stütze"_cp);
        body_indent(true);
        if (column_bounded) {
            node_panel::Stiffener_Requirement_Line(k);
            Steel_Profile column;
            // Working copy for the method; the premises are still tested on the profile stored in
            // the joint.
            Copy_Profile(&col.profile, &column);
            const Steel_Profile& pc = col.profile;
            Panel_Values v{&pc,
                           &column,
                           col.web_plate_count,
                           col.web_plate.t,
                           Column_Panel_Length(k),
                           pc.d1 - (pc.d4 + pc.d6),
                           k.rs->c.N,
                           k.rs->c.M,
                           k.rs->c.V};
            // Written as a negated comparison so that a length that is not a number is refused as
            // well as one that is zero or negative.
            if (!(v.a > 0.1)) {
                node_panel::Print_Refusal(file, "Beulfeld mit Länge = 0 (Abmessungen prüfen)"_cp);
                rc = 1;
            } else if (Check_Panel(k, v)) {
                rc = 1;
            }
        } else if (col.diagonal_present) {
            // Not an error: the return code stays 0 and no utilisation is entered for the column.
            if (file)
                OLI_Printf(file,
                           "%sKraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht "
                           "erforderlich %s\n"_cp,
                           Pre(), Markup_Warning_Exclamation());
            node_panel::Stiffener_Requirement_Line(k);
        } else {
            // Without borders the column panel has no defined length. This counts as a failure,
            // whereas the same situation in the beam further down gives only a notice.
            node_panel::Print_Refusal(file, "keine Steifen zur Begrenzung des Beulfelds vorhanden");
            rc = 1;
        }
        body_indent(false);
    }

    if (beam_panel) {
        Panel_Heading(k, "Träger"_cp);
        body_indent(true);
        if (beam_bounded) {
            node_panel::Stiffener_Requirement_Line(k);
            double a = 0.0, depth = 0.0;
            Beam_Panel_Geometry(B, &a, &depth);
            Steel_Profile beam;
            // The class premise uses the face profile in both cases; the copy for the method is
            // the face profile only for a welded connection and the beam's own section otherwise.
            Copy_Profile(welded ? &B.face_profile : &B.profile, &beam);
            // No web plates are considered in the beam, hence the two zeros. The reversed sign of
            // V has no effect on the utilisation, as both methods work with its magnitude.
            Panel_Values v{&B.face_profile, &beam,     0,         0.0,       a,
                           depth,           k.rs->d.N, k.rs->d.M, -k.rs->d.V};
            // Both dimensions come from differences of lengths and can vanish or turn negative for
            // unsuitable input, so the depth is tested along with the length.
            if (!(a > 0.1) || !(depth > 0.1)) {
                node_panel::Print_Refusal(file, "Beulfeld mit Länge = 0 (Abmessungen prüfen)"_cp);
                rc = 1;
            } else if (Check_Panel(k, v)) {
                rc = 1;
            }
        } else if (file) {
            OLI_Printf(file,
                       "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  Nachweis wird "
                       "nicht geführt %s\n"_cp,
                       Pre(), Markup_Warning_Exclamation());
        }
        body_indent(false);
    }
    if (file) OLI_Add_Space_Before(0.3);
    return rc;
}
