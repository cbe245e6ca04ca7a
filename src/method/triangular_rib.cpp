/*
 * Finds the force F that a triangular rib adds by narrowing it down through several limits. Von
 * Mises at the column edge and at the beam edge gives two pairs of F and H, both with H/F =
 * e_1/e_2. The pair with the smaller resultant governs, and the welds may scale it down further.
 * The rib must then pass a stiffener check carrying that F, otherwise the result is 0. Level 2
 * prints the derivation, lower levels only the outcome.
 */
#include "method/triangular_rib.h"

#include <cmath>

#include "foundation/ctools.h"
#include "method/rib_weld_hook.h"
#include "parts/material.h"
#include "parts/profile_file.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile.h"
#include "parts/weld_connection.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

namespace {

// Edge section of length l and thickness t loaded by a normal force N and a
// shear force along it of N times k: von Mises sigma² + 3 tau² = f² gives
// the largest N.
double Edge_Normal_Force(double f, double l, double t, double k) {
    // With k = 1 the shear equals the normal force and N is half of f l t: f = 235, l = 100 and t
    // = 10 give 117500 N.
    return f * l * t / std::sqrt(1.0 + 3.0 * Square(k));
}

// The print list's left indent raised by 0.3 cm while the rib's derivation
// runs; every raise is taken back on the way out.
struct Indent {
    // Read once at construction, so the destructor restores this value on early returns too.
    double base = OLI_Get_Left_Indent();
    int raised = 0;
    void Raise() {
        ++raised;
        OLI_Set_Left_Indent(base + 0.3 * raised);
    }
    void Lower() {
        // The count stops at zero, so a surplus Lower leaves the indent at base.
        if (raised > 0) --raised;
        OLI_Set_Left_Indent(base + 0.3 * raised);
    }
    ~Indent() { OLI_Set_Left_Indent(base); }
};

}  // namespace

double Triangular_Rib_Resistance(const Plate* rib, FILE* file, int level, double r, double a_w,
                                 double gamma_M0, double gamma_M2) {
    if (!rib) return 0.0;
    const double t = rib->t, b_R = rib->b, l_R = rib->l;
    const double l_1 = b_R - r;  // free leg along the beam
    const double l_2 = l_R - r;  // free leg along the column
    const double L = std::fmin(b_R, l_R) - r;
    // Both free legs are at least L long, so past this check neither edge has zero length.
    if (L < 0.001) return 0.0;
    const double e_1 = r + l_2 / 2.0;
    // For b_R = 100, l_R = 150 and r = 20 the legs are l_1 = 80 and l_2 = 130, which gives e_1 =
    // 85 and e_2 = 73.33.
    const double e_2 = r + 0.6666666666666666 * l_1;
    const double f = Div_Values(rib->material.f_y, gamma_M0);
    const bool print = file && level >= 1;
    FILE* detail = file && level >= 2 ? file : nullptr;
    const char* P = OLI_Line_Prefix;

    Indent indent;
    auto ineffective = [&]() {
        // One or two raises are open at this point, depending on how far the derivation got; two
        // Lowers cover both cases.
        if (detail) indent.Lower(), indent.Lower();
        if (file)
            OLI_Printf(file, "%sDreieckrippe unwirksam %s\n", P, Markup_Warning_Exclamation());
        return 0.0;
    };
    if (print) OLI_Printf(file, "%s╬_Dreieckrippe\n"_cp, P);
    if (detail) indent.Raise();

    // Two fillet welds of the effective length L.
    double S_w = 0.0;
    // Without a weld S_w stays 0, which the comparison further down takes as no weld limit.
    if (a_w > 0.001) {
        Safety_Factors factors;
        Safety_Factors_Init(&factors);
        factors.gamma_M2 = gamma_M2;
        Weld_Connection w;
        Weld_Connection_Init(&w);
        w.seam.kind = kWeld_Fillet;
        w.seam.a = a_w;
        Plate_Copy(rib, &w.plate1);
        Plate_Copy(rib, &w.plate2);
        w.l_eff = L;
        w.factors = &factors;
        if (Weld_Seam_Resistance_Per_Length(&w, detail, detail ? 1 : 0) != 0) return ineffective();
        // L is in mm and F_w_Rd per metre, hence the 1000: 800000 N/m over L = 80 gives 2 * 800000
        // * 0.08 = 128000 N.
        S_w = 2.0 * w.F_w_Rd * L / 1000.0;
        if (detail)
            OLI_Printf(detail,
                       "%sZulässige Schnittgröße aus den Schweißnähten S╬\\w╬r = %.2lf kN\n"_cp, P,
                       S_w * 0.001);
    }

    // Edge on the column: F_1 normal, H_1 = F_1 e_1/e_2 along it.
    const double F_1 = Edge_Normal_Force(f, l_2, t, e_1 / e_2);
    const double H_1 = F_1 * e_1 / e_2;
    const double S_1 = std::sqrt(Square(F_1) + Square(H_1));
    // Edge on the beam: H_2 normal, F_2 = H_2 e_2/e_1 along it.
    const double H_2 = Edge_Normal_Force(f, l_1, t, e_2 / e_1);
    const double F_2 = H_2 * e_2 / e_1;
    const double S_2 = std::sqrt(Square(F_2) + Square(H_2));
    if (detail) {
        OLI_Printf(
            detail,
            "%sZulässige Schnittgrößen an der Stütze F╬\\1╬r = %.2lf kN,  H╬\\1╬r = %.2lf kN  "
            "ê  S╬\\1╬r = %.2lf kN\n"_cp,
            P, F_1 * 0.001, H_1 * 0.001, S_1 * 0.001);
        OLI_Printf(detail,
                   "%sZulässige Schnittgrößen am Träger F╬\\2╬r = %.2lf kN,  H╬\\2╬r = %.2lf kN  "
                   "ê  S╬\\2╬r = %.2lf kN\n"_cp,
                   P, F_2 * 0.001, H_2 * 0.001, S_2 * 0.001);
    }
    // The smaller resultant governs; on a tie the beam edge is taken.
    const bool beam_edge = Square(S_2) <= Square(S_1);
    double F = beam_edge ? F_2 : F_1;
    double H = beam_edge ? H_2 : H_1;
    double S = beam_edge ? S_2 : S_1;
    // F and H shrink by the same factor, so their ratio holds: F = 30, H = 40, S = 50 with S_w =
    // 25 become 15, 20 and 25.
    if (S_w >= 0.001 && S_w <= S) {
        F *= S_w / S;
        H *= S_w / S;
        S = S_w;
    }
    if (detail)
        OLI_Printf(
            detail,
            "%sMaximal zulässige Schnittgrößen F = %.2lf kN,  H = %.2lf kN,  S = %.2lf kN\n"_cp, P,
            F * 0.001, H * 0.001, S * 0.001);
    if (F < 0.001 || H < 0.001) return ineffective();

    if (detail) {
        OLI_Printf(detail, "%sNachweise für F = %.2lf kN:\n"_cp, P, F * 0.001);
        indent.Raise();
    }
    Plate model_plate;
    Plate_Init(&model_plate);
    Material_Copy(&rib->material, &model_plate.material);
    model_plate.t = t;
    // The legs swap roles here: the model plate's width is the leg on the column, its length the
    // leg on the beam.
    model_plate.b = l_R;
    model_plate.l = b_R;
    Steel_Profile model;
    Set_Default_Profile_HE280A(&model);
    // The rib's own values replace the defaults, so they must be set after them. For b_R = 100 and
    // t = 10 the depth is 180.
    model.d1 = 1.5 * (b_R + 2.0 * t);
    model.d2 = t;
    model.d4 = t;
    model.d6 = t;
    model.rolled = 0;
    Material_Copy(&rib->material, &model.material);
    double U = 0.0;
    const int failed = Rib_Weld_Check_Call(&model, 3, 1, 0, F, 1, &model_plate, r, a_w, a_w, 0.0,
                                           gamma_M0, gamma_M2, &U, nullptr, detail, detail ? 1 : 0);
    // The 0.001 above full utilisation absorbs rounding: U = 1.0005 passes, U = 1.002 makes the
    // rib ineffective.
    if (failed != 0 || U > 1.001) return ineffective();

    if (detail) {
        indent.Lower();
        OLI_Printf(detail, "%s╬HZusatztragfähigkeit durch eine Dreieckrippe \n"_cp, P);
        indent.Raise();
        OLI_Printf(detail, "%súF╬\\c,f,Rd╬r = F = %.2lf kN\n"_cp, P, F * 0.001);
    } else if (print) {
        OLI_Printf(
            file, "%sZusatztragfähigkeit durch eine Dreieckrippe úF╬\\c,f,Rd╬r = F = %.2lf kN\n"_cp,
            P, F * 0.001);
    } else if (file) {
        OLI_Printf(file, "úF╬\\c,f,Rd╬r = F = %.2lf kN\n"_cp, F * 0.001);
    }
    return F;
}
