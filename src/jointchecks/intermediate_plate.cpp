// Check of the intermediate plate of a welded beam splice or a diagonal
// frame corner: the plate between two member ends welded to its faces,
// under the flange forces' components across it (EN 1993-1-1 6.2.3, 6.2.4)
// and the web shear (6.2.6) with the web welds (EN 1993-1-8 4.5.3).
#include <algorithm>
#include <cmath>

#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "jointchecks/check_lines.h"
#include "jointchecks/stiffener_checks.h"
#include "parts/plate.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

// 2/sqrt(3): two fillet welds loaded along their axes by the first
// condition of the directional method.
constexpr double kTwo_By_Sqrt3 = 1.1547005383792517;

struct Zp_Check {
    Joint_Record* joint;
    Joint_Result* element[2];
    FILE* file;
    int level;
    bool formed = false;  // a utilisation was formed in this call
    double U_zp = 0.0;    // the largest of the parts
    int result = 0;
};

// The plate in the plate component with the joint's partial factors.
void Plate_Record(const Zp_Check& k, Gk09_Record* g) {
    const Joint_Connection& c = k.joint->connection;
    const Plate& p = c.intermediate_plate;
    Gk09_Init(g);
    g->standard = 0;
    g->gamma_M0 = k.joint->safety_factors.gamma_M0;
    g->gamma_M2 = k.joint->safety_factors.gamma_M2;
    Material_Copy(&p.material, &g->material);
    g->t = p.t;
    g->b = p.b;
    g->l = p.l - c.intermediate_plate_top - c.intermediate_plate_bottom;
}

// Input check and computation; the resistance, or -1 after a failed input
// check (the data-check line is written).
double Plate_Compute(Zp_Check& k, Gk09_Record* g) {
    if (Gk09_Check_Input(g, k.file, 1, 0)) {
        Print_Datacheck_Error(k.file, "");
        k.result = 1;
        return -1.0;
    }
    if (Gk09_Compute(g, k.level >= 2 ? k.file : nullptr, k.level > 1 ? 1 : 0) !=
        kComponent_Computed)
        k.result = 1;
    if (g->compression) return g->N_c_Rd;
    if (g->tension) return g->N_t_Rd;
    return g->V_Rd;
}

// U of one part into both elements and their maxima; the field keeps the
// larger of the two parts.
void Store(Zp_Check& k, double U) {
    if (!k.formed)
        k.U_zp = U;
    else
        Raise_Utilisation(&k.U_zp, U);
    k.formed = true;
    for (Joint_Result* e : k.element) e->side[0].U_intermediate_plate = k.U_zp;
    for (Joint_Result* e : k.element) {
        Raise_Utilisation(&e->side[0].U, k.U_zp);
        Raise_Utilisation(&e->max_utilisation, e->side[0].U);
    }
}

void Judge_Part(Zp_Check& k, double E, double R, Check_Verdict_Format verdict,
                Check_Verdict_Format verdict_0) {
    double U = 0.0;
    if (R <= 0.001 || !Check_Utilisation(E, R, &U)) return;
    Print_Check_Verdict(k.file, k.level >= 1 ? verdict : verdict_0, E * 0.001, R * 0.001, E, R, U);
    Store(k, U);
}

// "Nachweis nicht erforderlich" for a part without load; true then.
bool Not_Required(const Zp_Check& k, double E) {
    if (E > 0.001) {
        if (k.file && k.level >= 1) OLI_Printf(k.file, "\n");
        return false;
    }
    if (k.file) {
        if (k.level >= 1)
            OLI_Printf(k.file, "%s", "  ê  "_cp);
        else
            OLI_Printf(k.file, "%s", Pre());
        OLI_Printf(k.file, "Nachweis nicht erforderlich %s\n", Markup_Warning_Exclamation());
    }
    return true;
}

void Normal_Force(Zp_Check& k) {
    FILE* f = k.file;
    const Joint_Result_Side& a = k.element[0]->side[0];
    const Joint_Result_Side& b = k.element[1]->side[0];
    const double sum_t = a.V_bt + b.V_bt, sum_c = a.V_bc + b.V_bc;
    // Positive: compression in the plate.
    const double F = std::fabs(sum_t) >= std::fabs(sum_c) ? sum_t : sum_c;
    if (f && k.level >= 1) {
        OLI_Printf(f, "%s╬HNormalkraft:╬r lokale Beanspruchung F╬\\zp,Ed╬r"_cp, Pre());
        if (k.level >= 2) OLI_Printf(f, "%s", " = max(▓V╬\\b,t╬r,▓V╬\\b,c╬r)"_cp);
        OLI_Printf(f, " = %.2lf kN", std::fabs(F) * 0.001);
    }
    if (Not_Required(k, std::fabs(F))) return;
    Gk09_Record g;
    Plate_Record(k, &g);
    g.compression = F > 0.0;
    g.tension = F < 0.0;
    g.b_net = g.b;
    g.cls = 3;
    const double R = Plate_Compute(k, &g);
    if (R < 0.0) return;
    if (f && k.level >= 1)
        OLI_Printf(f, "%sTragfähigkeit des Zwischenblechs:  F╬\\zp,Rd╬r = %.2lf kN\n"_cp, Pre(),
                   R * 0.001);
    Judge_Part(k, std::fabs(F), R,
               "%sNachweis:  F╬\\zp,Ed╬r = %.1lf kN  %s  F╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = "
               "%.3lf  %s  1  %s\n"_cp,
               "%sF╬\\zp,Ed╬r = %.1lf kN  %s  F╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = %.3lf  %s  1  "
               "%s\n"_cp);
}

// F_w,Rd of the two web welds of element i; 0 when it has none.
double Web_Weld_Resistance(const Zp_Check& k, int i) {
    const Joint_Connection& c = k.joint->connection;
    const Joint_Result_Side& s = k.element[i]->side[0];
    const double a = s.weld_web.a;
    if (a <= 0.1) return 0.0;
    const Steel_Profile& p = s.beam.profile;
    const double l_eff = c.intermediate_plate.l - c.intermediate_plate_top -
                         c.intermediate_plate_bottom - p.d4 - p.d6;
    Plate web;
    Plate_Init(&web);
    Material_Copy(&p.material, &web.material);
    web.t = p.d2;
    const double gamma_M2 = k.joint->safety_factors.gamma_M2;
    FILE* detail = k.level >= 2 ? k.file : nullptr;
    const bool simplified = k.joint->weld_method == 1;
    double F = 0.0;
    if (simplified)
        F = 2.0 * a * l_eff *
            Weld_Shear_Strength(&c.intermediate_plate, &web, gamma_M2, detail, k.level);
    else
        F = a * kTwo_By_Sqrt3 *
            Weld_Strength_Condition1(&c.intermediate_plate, &web, gamma_M2, detail, k.level) *
            l_eff;
    FILE* f = k.file;
    if (f && k.level >= 1) {
        OLI_Printf(f, "%sSchweißnähte %s:  F╬\\w,Rd╬r"_cp, Pre(),
                   i == 0 ? "am Träger"_cp : "an der Stütze"_cp);
        if (k.level >= 2) {
            const char* x = Times_Sign;
            if (simplified)
                OLI_Printf(f, " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r"_cp, x, x, x);
            else
                OLI_Printf(f, " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r"_cp, x, x, x);
        }
        OLI_Printf(f, " = %.2lf kN\n", F * 0.001);
    }
    return F;
}

void Shear(Zp_Check& k) {
    FILE* f = k.file;
    const double V =
        std::max(std::fabs(k.element[0]->side[0].V_bw), std::fabs(k.element[1]->side[0].V_bw));
    if (f && k.level >= 1) {
        if (k.level >= 2) OLI_Add_Space_Before(0.3);
        OLI_Printf(f, "%s╬HQuerkraft:╬r lokale Beanspruchung V╬\\zp,Ed╬r"_cp, Pre());
        if (k.level >= 2) OLI_Printf(f, "%s", " = |V╬\\b,w╬r|"_cp);
        OLI_Printf(f, " = %.2lf kN", V * 0.001);
    }
    if (Not_Required(k, V)) return;
    Gk09_Record g;
    Plate_Record(k, &g);
    g.shear = 1;
    double R = Plate_Compute(k, &g);
    if (R < 0.0) return;
    if (f && k.level >= 1) OLI_Printf(f, "%sBlech:  V╬\\zp,Rd╬r = %.2lf kN\n"_cp, Pre(), R * 0.001);
    for (int i = 0; i < 2; ++i) {
        if (k.element[i]->side[0].weld_web.a <= 0.1) continue;
        R = std::min(R, Web_Weld_Resistance(k, i));
    }
    if (f && k.level >= 1)
        OLI_Printf(f, "%sTragfähigkeit des Zwischenblechs:  V╬\\zp,Rd╬r = %.2lf kN\n"_cp, Pre(),
                   R * 0.001);
    Judge_Part(k, V, R,
               "%sNachweis:  V╬\\zp,Ed╬r = %.1lf kN  %s  V╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = "
               "%.3lf  %s  1  %s\n"_cp,
               "%sV╬\\zp,Ed╬r = %.1lf kN  %s  V╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = %.3lf  %s  1  "
               "%s\n"_cp);
}

}  // namespace

int Intermediate_Plate_Check(Joint_Record* joint, Joint_Result* first, Joint_Result* second,
                             FILE* file, int level) {
    if (!joint || !first || !second) return 1;
    Zp_Check k{};
    k.joint = joint;
    k.element[0] = first;
    k.element[1] = second;
    k.file = file;
    k.level = level;
    if (file) {
        Check_Heading(file, "Nachweis des Zwischenblechs");
        OLI_Add_Space_Before(0.3);
    }
    Normal_Force(k);
    Shear(k);
    return k.result;
}
