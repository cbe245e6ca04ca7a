// c/t classification on the thin-walled model (see section_class_ct.h).
#include "checks/section_class_ct.h"

#include <cmath>

#include "checks/ct_limits.h"
#include "parts/profile_bridge.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// A ratio of zero or less counts as not met, so an undetermined class never passes; the upper
// bound tolerates rounding, so 1.0005 still passes.
bool Met(double u) {
    return u > 0.0 && u < 1.001;
}

void Print_Utilisation(FILE* file, const char* what, double u) {
    OLI_Printf(file, "%s", "╬t"_cp);
    if (what) OLI_Printf(file, "%s", what);
    OLI_Printf(file, "%s", "Ausnutzung U╬\\c/t╬r"_cp);
    OLI_Printf(file, " = %.3lf", u);
    OLI_Printf(file, "  %s  1  %s╬r"_cp, Relation_Sign_Le(u, 1),
               u <= 1 ? Markup_Ok() : Markup_Not_Ok());
}

}  // namespace

// Picks the class whose met utilisation is largest, and on a tie the lower class. With 1.2, 0.95,
// 0.7 the first is dropped to 0 and 0.95 gives class 2; with 1.2, 1.05, 0.8 only the third is met
// and gives 3. If none is met, three zeros included, the result is 4.
int Section_Class_From_ct(double U_1, double U_2, double U_3) {
    const double a = Met(U_1) ? U_1 : 0.0;
    if (a < U_2 && U_2 < 1.001) return a < U_3 && U_2 < U_3 && U_3 < 1.001 ? 3 : 2;
    if (a < U_3 && U_3 < 1.001) return 3;
    return Met(U_1) ? 1 : 4;
}

// Returns 1 only when the plate evaluation fails. A null profile, negligible forces or a
// negligible utilisation return 0 with *U left at 0, so callers must read 0 as "nothing to prove"
// as well as "done".
int Check_Section_Class_ct(const Steel_Profile* profile, double gamma_M, int switch_b, int fire,
                           double fire_factor, int method, double N, double M_y, double M_z,
                           double V_y, double V_z, double T_t, double T_w, double B, double* U,
                           FILE* file, int detail) {
    if (U) *U = 0.0;
    if (!profile) return 0;
    // Outside fire the factor is neutral; in fire a missing factor (below 0.001) falls back to
    // 0.85.
    const double k = !fire ? 1.0 : fire_factor < 0.001 ? 0.85 : fire_factor;
    Parts_ct_Input input{1,
                         (switch_b == 0 ? kCt_Eps_Sigma : 0) | (fire ? kCt_Eps_Factor : 0),
                         profile->material.f_y,
                         gamma_M,
                         k,
                         nullptr};
    auto noise = [](double& v, double limit) {
        if (std::fabs(v) < limit) v = 0.0;
    };
    noise(N, 0.01), noise(V_y, 0.01), noise(V_z, 0.01);
    noise(M_y, 0.0001), noise(M_z, 0.0001), noise(T_t, 0.0001), noise(T_w, 0.0001);
    noise(B, 0.000001);
    const double forces[8] = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
    // This threshold is coarser than the noise limits for moments and bimoment: a lone M_y of
    // 0.0005 survives the filter above yet counts as unloaded.
    bool loaded = false;
    for (double f : forces) loaded = loaded || std::fabs(f) >= 0.001;
    if (!loaded) {
        if (file && detail >= 1)
            OLI_Printf(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp,
                       Print_Line_Prefix, Markup_Warning_Exclamation());
        return 0;
    }
    // The library's order: N, V_y, V_z, T_t, M_y, M_z, T_w, B.
    Profile_Section_Stresses(profile, forces, nullptr, nullptr, nullptr, nullptr);
    Parts_ct_Result r;
    if (!Parts_Plate_Buckling(&input, &r)) return 1;
    // Values come in triples indexed by class minus 1: from 0 for parts held on one edge, from 3
    // for both edges, from 6 overall. A method below 1 thus reads value[8], class 3, any other
    // value[7], class 2.
    const int j = method < 1 ? 2 : 1;
    const double u = r.value[6 + j];
    if (u <= 0.001) return 0;
    if (U) *U = u;
    if (!file) return 0;

    const char* pre = Print_Line_Prefix;
    const bool tube = profile->type == kType_Tube;
    if (detail < 1) {
        OLI_Printf(file, "%s", pre);
        OLI_Printf(file, "U╬\\c/t╬r = %.3lf"_cp, u);
        OLI_Printf(file, "  %s  1  %s╬r"_cp, Relation_Sign_Le(u, 1),
                   u <= 1 ? Markup_Ok() : Markup_Not_Ok());
        OLI_Printf(file, "\n");
        return 0;
    }
    OLI_Set_Tab(2, 10.0);
    if (detail >= 2) {
        OLI_Printf(file, "%sQuerschnitt in Klasse %d", pre,
                   Section_Class_From_ct(r.value[6], r.value[7], r.value[8]));
        OLI_Printf(file, ",  Materialbeiwert ");
        const double eps =
            Compute_Epsilon(profile->material.f_y, fire ? profile->material.E : 0.0, file);
        if (fire && std::fabs(k - 1.0) > 0.01)
            OLI_Printf(file, ",  Brandfall: %.2lf%s¥ = %.3lf"_cp, k, Times_Sign, k * eps);
        OLI_Printf(file, "\n");
        OLI_Printf(file, "%sc/t-Nachweis: ", pre);
        bool first = true;
        // The first row continues the heading's line; later rows need their own prefix.
        auto group = [&](const char* what, double v) {
            if (v <= 0.001) return;
            if (!first) OLI_Printf(file, "%s", pre);
            Print_Utilisation(file, tube ? nullptr : what, v);
            OLI_Printf(file, "\n");
            first = false;
        };
        group("einseitig gestützt: "_cp, r.value[j]);
        group("beidseitig gestützt: "_cp, r.value[3 + j]);
        if (!first) OLI_Printf(file, "%s", pre);
    } else {
        OLI_Printf(file, "%sc/t-Nachweis: ", pre);
    }
    const bool both = r.value[j] > 0.001 && r.value[3 + j] > 0.001;
    Print_Utilisation(file, both && detail >= 2 && !tube ? "gesamt: " : nullptr, u);
    if (detail >= 2) OLI_Printf(file, "  (bzgl. Querschnittsklasse %d)", method < 1 ? 3 : 2);
    OLI_Printf(file, "\n");
    OLI_Clear_Tabs();
    return 0;
}
