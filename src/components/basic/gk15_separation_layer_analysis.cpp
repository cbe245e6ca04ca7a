// Analysis of the thermal separation layer of basic component 15: elastic
// stresses of the rectangular layer under the characteristic forces and the
// bolt preload, the bolt tension where the layer would be in tension, the
// effective compressed length h_m (twice the distance of the compression
// resultant from the compressed edge), the mean compressive stress against
// the permissible stress of the elastomer bearing from its shape factor, and
// the bolts of the compressed zone checked as pins for the shear acting over
// the layer thickness.
#include <algorithm>
#include <cmath>
#include <optional>

#include "checks/bolted_check_rule.h"
#include "checks/bolted_connection.h"
#include "checks/bolted_connection_check.h"
#include "components/basic/gk15_separation_layer.h"
#include "foundation/constants.h"
#include "parts/safety_factors.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

const char* Plural_E(int n) {
    return n == 1 ? "" : "n";
}

// Pins of the bolt check: shear, bearing in the end plate and bending of a
// bolt through the layer with the moment given; the second plate (the
// supporting member) is not known here and stays unchecked.
constexpr uint32_t kLayer_Bolt_Checks =
    kBC_Pin_Through_Layer | kBC_Pin_Moment_Given | kBC_Plate2_Unchecked;

// Strengths of S235 (EN 1993-1-1 Table 3.1, t <= 40 mm) for an end plate
// whose steel the caller did not give.
constexpr double kFallback_f_y = 235.0, kFallback_f_u = 360.0;

// Bolt check (the layer's shear V_Ed over n_d bolts, M_Ed = F_Ed t_e); 0
// when it passes.  Stores the utilisation.
int Bolt_Check_Through_Layer(Gk15_Record* r, int n_d, FILE* file, int level) {
    const char* pre = OLI_Line_Prefix;
    Indent_Scope indent;
    if (file && level >= 1) {
        OLI_Printf(file, "%s%sNachweis der Schrauben:\n", pre, level >= 2 ? "╬H"_cp : "");
        indent.Add(file);
    }
    if (file && r->F_pC > 0.1)
        OLI_Printf(file,
                   "%s╬SDie Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht "
                   "berücksichtigt.\n"_cp,
                   pre);
    if (file && level >= 2)
        OLI_Printf(file, "%sBemessungsgröße V╬\\Ed╬r = %.2lf kN\n"_cp, pre, r->V_Ed * 0.001);
    if (n_d <= 0) {
        n_d = 1;
        if (file)
            OLI_Printf(file,
                       "%skeine Schraube im Druckbereich der Trennschicht  ê  Nachweis für "
                       "n╬\\d╬r = %d Schraubenreihe.\n"_cp,
                       pre, n_d);
    }
    const double F_Ed = std::fabs(r->V_Ed) / n_d;
    const double M_Ed = F_Ed * r->layer.t;
    const double d_s = 2.0 * std::sqrt(r->bolt.A_s / kPi);
    if (file) {
        OLI_Printf(file, "%sAbscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = %.1lf kN\n"_cp, pre,
                   F_Ed * 0.001);
        OLI_Printf(file, "%sBiegemoment:  M╬\\Ed╬r = V╬\\Ed╬r %s t╬\\e╬r / n╬\\d╬r = %.2lf kNm"_cp,
                   pre, Times_Sign, M_Ed * 1e-6);
        if (level >= 1) OLI_Printf(file, ", t╬\\e╬r = %.1lf mm, n╬\\d╬r = %d"_cp, r->layer.t, n_d);
        OLI_Printf(file, "\n");
        if (level >= 2) {
            OLI_Printf(file, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n"_cp,
                       pre);
            OLI_Printf(
                file,
                "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A╬\\s╬r/╔)╬/1/2╬r = %.2lf mm\n"_cp,
                pre, Times_Sign, d_s);
        }
    }

    Safety_Factors sf{};
    sf.gamma_M0 = r->gamma_M0;
    sf.gamma_M2 = r->gamma_M2;
    Bolted_Connection c;
    Init_Bolted_Connection(&c);
    Bolt& pin = c.bolt;
    Bolt_Copy(&r->bolt, &pin);
    pin.kind = kBolt_Pin;
    pin.pin_diameter = d_s;
    pin.d0 = r->bolt.d + r->bolt.delta_d;
    // The pin steel is the bolt's: f_yb and f_ub.
    pin.material_choice = 2;
    pin.material.user_defined = 1;
    pin.material.f_y40 = pin.material.f_y80 = pin.material.f_y_over80 = r->bolt.f_yb;
    pin.material.f_u40 = pin.material.f_u80 = pin.material.f_u_over80 = r->bolt.f_ub;
    pin.material.f_y = r->bolt.f_yb;
    pin.material.f_u = r->bolt.f_ub;
    if (pin.material.E < 0.001) pin.material.E = 210000.0;
    // The bolt bears in the end plate as a pin in its eye bar (Table 3.10:
    // F_b,Rd = 1.5 t d f_y / gamma_M0 with the smaller f_y of plate and bolt
    // and the stress-area diameter), which needs no edge distances.
    const bool given = r->f_y_p > 0.001 && r->f_u_p > 0.001;
    const double f_y_p = given ? r->f_y_p : kFallback_f_y;
    const double f_u_p = given ? r->f_u_p : kFallback_f_u;
    for (Plate* p : {&c.plate1, &c.plate2}) {
        p->t = r->t_p;
        Material& m = p->material;
        m.user_defined = 1;
        m.f_y40 = m.f_y80 = m.f_y_over80 = m.f_y = f_y_p;
        m.f_u40 = m.f_u80 = m.f_u_over80 = m.f_u = f_u_p;
    }
    c.safety_factors = &sf;
    c.flags = kLayer_Bolt_Checks;
    c.f_v_ed = F_Ed;
    c.m_ed = M_Ed;
    c.with_forces = 1;
    const int failed = Check_Bolted_Connection(&c, file, level);
    r->U_bolts = c.results.u_max;
    return failed;
}

// One analysis of the layer: the record, the actions on the layer's centre
// line, its elastic edge stresses and compressed zone, and what each step
// of Gk15_Layer_Analysis adds.
struct Layer_Analysis {
    Gk15_Record* r;
    FILE* file;
    int level;
    const char* pre = OLI_Line_Prefix;
    const char* x = Times_Sign;
    double N = r->N, M = r->M, F_pC = r->F_pC;
    double t_e = r->layer.t, b_e = r->layer.b, l_e = r->layer.l;
    int n_s = std::clamp(r->n_s, 0, kGk15_Max_Rows);
    int n_sr = r->n_sr;
    double e = r->z_se - l_e / 2.0;
    double M_l = M + N * e;
    double P = n_sr * n_s * F_pC;
    double N_t = N + P;
    double y[kGk15_Max_Rows] = {};
    double sum_y = 0.0;
    double sigma_o = 0.0, sigma_u = 0.0;
    // 4. Compressed zone.
    double z_0 = l_e / 2.0, h_0 = l_e;
    bool top = true;  // the top edge is the compressed one
    bool alike = false;
    double z_t = 0.0, turn = 1.0;
    // 5. Bolt tension.
    double sum_F = 0.0, sum_Fy = 0.0, M_p = 0.0;
    bool bolt_tension = true;
    // 6., 7. Effective compressed length and mean compressive stress.
    double N_1 = 0.0, moment = 0.0, h_m = 0.0, sigma_m = 0.0;
    bool preload = false, preload_moment = false;
    // 8. Bolts in the compressed zone.
    int rows_d = 0, n_d = 0;
    double U = 0.0;
    // Indent of the current derivation block, taken back when it ends.
    std::optional<Indent_Scope> block{};

    void Bolt_Tension();
    bool Compressed_Length();
    void Mean_Stress();
    void Rows_In_Compression();
    void Layer_Check();
};

void Layer_Analysis::Bolt_Tension() {
    // 5. Bolt tension where the layer would be in tension.
    if (file && level >= 2) {
        OLI_Printf(file, "%s╬Heffektive Trennschichtlänge:\n"_cp, pre);
        block.emplace().Add(file);
        OLI_Printf(
            file,
            "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) "_cp, pre,
            e);
        const bool with_N = std::fabs(N) > 0.001;
        if (with_N) OLI_Printf(file, "N = %.2lf kN", N * 0.001);
        if (std::fabs(M_l) > 0.001) {
            if (with_N) OLI_Printf(file, ",  ");
            OLI_Printf(file, "M = %.2lf kNm", M_l * 1e-6);
        }
        OLI_Printf(file, "\n");
    }
    auto in_tension_zone = [&](double y_r) { return top ? y_r > z_0 : y_r < z_0; };
    sum_F = 0.0, sum_Fy = 0.0;
    bool bolt_tension = true;
    if (!r->uniform) {
        for (int i = 0; i < n_s; ++i)
            if (in_tension_zone(y[i]) && r->F_r[i] > 0.001) {
                sum_F += r->F_r[i];
                sum_Fy += r->F_r[i] * y[i];
            }
        if (file && level >= 2)
            OLI_Printf(
                file,
                "%sSchraubenzugkraft ▓F╬\\r,i╬r = %.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf "
                "kNm\n"_cp,
                pre, sum_F * 0.001, x, sum_Fy * 1e-6);
    } else {
        double T =
            (z_0 - z_t) * N_t / l_e + 6.0 * M_l * (z_0 * z_0 - z_t * z_t) / (l_e * l_e * l_e);
        T *= turn;
        int rows = 0;
        double y_sum = 0.0;
        for (int i = 0; i < n_s; ++i)
            if (in_tension_zone(y[i])) {
                ++rows;
                y_sum += y[i];
            }
        if (T <= 0.001 || rows == 0) {
            bolt_tension = false;
        } else {
            sum_F = T;
            sum_Fy = T * y_sum / rows;
        }
        if (file && level >= 2) {
            OLI_Printf(
                file,
                "%selastische Spannungen%s oben/unten ╠╬\\o╬r = %.2lf N/mm²,  ╠╬\\u╬r = %.2lf "
                "N/mm²\n"_cp,
                pre, F_pC > 0.001 ? " (einschl. Vorspannung)" : "", sigma_o, sigma_u);
            OLI_Printf(file, "%sNulldurchgang bzgl. der Trennschichtachse z╬\\0╬r = %.1lf mm"_cp,
                       pre, z_0);
            if (z_0 >= l_e / 2.0)
                OLI_Printf(file, "  ‗  %.1lf mm  (überdrückt)"_cp, l_e / 2.0);
            else if (z_0 <= -l_e / 2.0)
                OLI_Printf(file, "  ¾  %.1lf mm  (überdrückt)"_cp, -l_e / 2.0);
            OLI_Printf(file, "\n");
            if (bolt_tension) {
                if (rows < n_s)
                    OLI_Printf(file, "%sAnnahme: Schraubenzugkräfte gleichmäßig verteilt\n"_cp,
                               pre);
                OLI_Printf(file,
                           "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) "
                           "▓F╬\\r,i╬r = %.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.2lf kNm\n"_cp,
                           pre, rows, Plural_E(rows), sum_F * 0.001, x, sum_Fy * 1e-6);
            }
        }
    }
    M_p = n_sr * F_pC * sum_y;
    if (std::fabs(sum_y) <= 0.1 || !bolt_tension) M_p = 0.0;
    if (file && level >= 2 && F_pC > 0.001) {
        OLI_Printf(file, "%sVorspannkraft insgesamt ▓F╬\\p,C╬r = n%s%d%sF╬\\p,C╬r = %.1lf kN"_cp,
                   pre, x, n_sr * n_s, x, P * 0.001);
        if (std::fabs(M_p) > 0.0)
            OLI_Printf(file, ",  %d%sF╬\\p,C╬r%s▓z╬\\r,i╬r = %.1lf kNm"_cp, n_sr, x, x, M_p * 1e-6);
        OLI_Printf(file, "\n");
    }
}

// false (the fault printed) when no compressed length is left.
bool Layer_Analysis::Compressed_Length() {
    // 6. Effective compressed length.
    N_1 = N_t + sum_F;
    moment = M_l + sum_Fy + M_p;
    h_m = std::fabs(N_1) <= 0.001 ? h_0 : turn * (2.0 * z_t + 2.0 * moment / N_1);
    preload = F_pC > 0.001;
    preload_moment = std::fabs(M_p) > 0.0;
    if (file && level >= 1) {
        OLI_Printf(file, "%seffektive Trennschichtlänge h╬\\m╬r"_cp, pre);
        if (level == 1) {
            OLI_Printf(file, " = %.1lf mm", h_m);
        } else {
            OLI_Printf(file, " = %s2%s(z + (M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)"_cp, top ? "" : "-", x, x);
            if (preload_moment) OLI_Printf(file, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r"_cp, n_sr, x, x);
            OLI_Printf(file, "%s", ")/(N+▓F╬\\r,i╬r"_cp);
            if (preload) OLI_Printf(file, "%s", "+▓F╬\\p,C╬r"_cp);
            OLI_Printf(file, "))");
            OLI_Printf(file, " = %.1lf mm", h_m);
            OLI_Printf(file, ",  z = %.1lf mm", z_t);
        }
        OLI_Printf(file, "\n");
    }
    if (h_m > h_0 + 0.01) {
        h_m = h_0;
        if (file && level >= 1)
            OLI_Printf(file, "%sh╬\\m╬r > h╬\\0╬r  ê  h╬\\m╬r = h╬\\0╬r = %.1lf mm\n"_cp, pre, h_m);
    }
    if (h_m < 0.001) {
        if (file)
            OLI_Printf(file, "%sh╬\\m╬r ¾ 0  ê  Fehler: kein Druckbereich vorhanden %s\n"_cp, pre,
                       Markup_Error_Exclamation());
        return false;
    }
    return true;
}

void Layer_Analysis::Mean_Stress() {
    // 7. Mean compressive stress N' / (b_e h_m), h_m before the limit of 6.
    const double bracket = turn * (z_t * N_1 + moment);
    sigma_m = std::fabs(bracket) <= 0.001 || b_e <= 0.0 ? 0.0 : N_1 * N_1 / (2.0 * b_e * bracket);
    if (file && level >= 1) {
        OLI_Printf(file, "%smittlere Druckspannung ╠╬\\m╬r"_cp, pre);
        if (level >= 2) {
            OLI_Printf(file, " = %s(N+▓F╬\\r,i╬r"_cp, "");
            if (preload) OLI_Printf(file, "%s", "+▓F╬\\p,C╬r"_cp);
            OLI_Printf(file, ")² / (b╬\\e╬r%s[2%sz%s(N+▓F╬\\r,i╬r"_cp, x, x, x);
            if (preload) OLI_Printf(file, "%s", "+▓F╬\\p,C╬r"_cp);
            OLI_Printf(file, ") + 2%s(M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)"_cp, x, x);
            if (preload_moment) OLI_Printf(file, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r"_cp, n_sr, x, x);
            OLI_Printf(file, ")])");
        }
        OLI_Printf(file, " = %.2lf N/mm²\n"_cp, sigma_m);
    }
    block.reset();
}

void Layer_Analysis::Rows_In_Compression() {
    // 8. Bolts in the effective compressed zone.
    rows_d = 0;
    for (int i = 0; i < n_s; ++i) {
        bool in = false;
        if (alike && sigma_o <= -0.001 && sigma_u <= -0.001)
            in = std::fabs(y[i]) < h_m / 2.0 - 0.001;
        else if (top)
            in = y[i] < h_m - (l_e / 2.0 + 0.001);
        else
            in = y[i] > (l_e / 2.0 + 0.001) - h_m;
        if (in) ++rows_d;
    }
    n_d = rows_d * n_sr;
}

void Layer_Analysis::Layer_Check() {
    // 9. Layer check with the shape factor of the bearing.
    const double d_0 = r->bolt.d + r->bolt.delta_d;
    const double A_s = kPi * d_0 * d_0 / 4.0, U_s = kPi * d_0;
    const double denominator = t_e * (2.0 * (h_m + b_e) + n_d * U_s);
    double S = 0.0, sigma_zul = 1.0 / 0.7;
    if (std::fabs(denominator) > 0.001) {
        S = (h_m * b_e - n_d * A_s) / denominator;
        sigma_zul = (S * S + S + 1.0) / 0.7;
    }
    const double sigma_free = sigma_zul;
    sigma_zul = std::min(sigma_zul, 30.0);
    U = sigma_zul > 0.0 ? sigma_m / sigma_zul : 0.0;
    if (U > 1.0 && U <= 1.001) U = 1.0;
    r->f_e = sigma_zul;
    r->U_layer = U;
    if (file) {
        if (level >= 1) {
            OLI_Printf(file, "%s%sNachweis der Trennschicht:\n", pre, level >= 2 ? "╬H"_cp : "");
            block.emplace().Add(file);
        }
        if (level >= 2) {
            OLI_Printf(file,
                       "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) "
                       "n╬\\d╬r = %d\n"_cp,
                       pre, rows_d, Plural_E(rows_d), n_d);
            OLI_Printf(file, "%sFormfaktor S", pre);
            OLI_Printf(file,
                       " = (h╬\\m╬r%sb╬\\e╬r-n╬\\d╬r%sA╬\\s╬r) / (t╬\\e╬r%s(2%s(h╬\\m╬r+b╬\\e╬r)+"
                       "n╬\\d╬r%sU╬\\s╬r))"_cp,
                       x, x, x, x, x);
            OLI_Printf(file, " = %.3lf", S);
            OLI_Printf(
                file, ",  A╬\\s╬r = ╔%s(d+úd)²/4 = %.1lf mm²,  U╬\\s╬r = ╔%s(d+úd) = %.1lf mm\n"_cp,
                x, A_s, x, U_s);
            OLI_Printf(file, "%szulässige mittlere Druckspannung ╠╬\\m,zul╬r"_cp, pre);
            OLI_Printf(file, " = (S²+S+1)/0.7 = %.2lf N/mm²  %s  30 N/mm²"_cp, sigma_free,
                       Relation_Sign_Le(float(sigma_free), 30.0f));
            if (sigma_free > 30.0) OLI_Printf(file, "  ê  ╠╬\\m,zul╬r = %.2lf N/mm²"_cp, sigma_zul);
            OLI_Printf(file, "\n");
            OLI_Printf(file, "%sAuslastung der Trennschicht", pre);
            OLI_Printf(file, "%s", " ╠╬\\m╬r/╠╬\\m,zul╬r ="_cp);
        } else if (level == 1) {
            OLI_Printf(file, "%sFormfaktor S", pre);
            OLI_Printf(file, " = %.3lf", S);
            OLI_Printf(file, " für %d Schrauben im Druckbereich\n"_cp, n_d);
            OLI_Printf(file, "%szulässige mittlere Druckspannung ╠╬\\m,zul╬r"_cp, pre);
            OLI_Printf(file, " = %.2lf N/mm²\n"_cp, sigma_zul);
            OLI_Printf(file, "%sAuslastung der Trennschicht", pre);
            OLI_Printf(file, "%s", " ╠╬\\m╬r/╠╬\\m,zul╬r ="_cp);
        } else {
            OLI_Printf(file, "%s ╠╬\\m╬r/╠╬\\m,zul╬r ="_cp, pre);
        }
        OLI_Printf(file, " %.3lf  %s  1  %s\n", U, Relation_Sign_Le(float(U), 1.0f),
                   U > 1.001 ? Markup_Not_Ok() : Markup_Ok());
    }
}

}  // namespace

double Gk15_Layer_Analysis(Gk15_Record* r, FILE* file, int level) {
    if (!r) return -1.0;
    // 1. No load at all.
    if (std::fabs(r->N) < 0.001 && std::fabs(r->M) < 0.001 && r->F_pC < 0.001) return 0.0;

    // 2. Actions on the layer's centre line.
    Layer_Analysis a{r, file, level};
    const double l_e = a.l_e, b_e = a.b_e;
    for (int i = 0; i < a.n_s; ++i) {
        a.y[i] = r->z_r[i] + a.e;
        a.sum_y += a.y[i];
    }

    // 3. Elastic edge stresses of the rectangle b_e x l_e.
    const double A = b_e * l_e;
    const double sigma_0 = A > 0.0 ? -a.N_t / A : 0.0;
    const double k = l_e > 0.0 && b_e > 0.0 ? 12.0 * a.M_l / (b_e * l_e * l_e * l_e) : 0.0;
    double& sigma_o = a.sigma_o;
    double& sigma_u = a.sigma_u;
    sigma_o = sigma_0 + k * l_e / 2.0;
    sigma_u = sigma_0 - k * l_e / 2.0;
    if (std::fabs(k * l_e) < 0.01) sigma_o = sigma_u = 0.5 * (sigma_o + sigma_u);

    // 4. Compressed zone.
    const bool tension_only = !(sigma_o <= -0.001 || sigma_u <= -0.001);
    a.alike = std::fabs(sigma_o - sigma_u) <= 0.001;
    if (!tension_only && !a.alike) {
        a.z_0 = sigma_o / (sigma_o - sigma_u) * l_e - l_e / 2.0;
        a.top = sigma_o < sigma_u;
        a.h_0 = std::clamp(a.top ? a.z_0 + l_e / 2.0 : l_e / 2.0 - a.z_0, 0.0, l_e);
    }
    a.z_t = a.top ? l_e / 2.0 : -l_e / 2.0;
    a.turn = a.top ? 1.0 : -1.0;
    r->U_layer = 0.0;
    r->U_bolts = 0.0;
    if (tension_only || a.h_0 < 0.001) {
        if (file && level >= 1)
            OLI_Printf(file,
                       "%sTrennschicht überzogen:%s effektive Trennschichtlänge h╬\\m╬r = 0\n"_cp,
                       a.pre,
                       tension_only ? " nur Zugspannungen vorhanden  ê "_cp
                                    : " keine Druckzone vorhanden  ê "_cp);
        if (std::fabs(r->V_Ed) <= 0.001) return 0.0;
        return Bolt_Check_Through_Layer(r, a.n_s, file, level) ? -1.0 : 0.0;
    }

    a.Bolt_Tension();
    if (!a.Compressed_Length()) return -1.0;
    a.Mean_Stress();
    a.Rows_In_Compression();
    a.Layer_Check();
    if (a.U > 1.001) return -1.0;

    // 10. Bolts in the compressed zone under the shear over the layer.
    if (std::fabs(r->V_Ed) > 0.001) {
        a.block.reset();
        if (Bolt_Check_Through_Layer(r, a.n_d, file, level)) return -1.0;
    }
    return a.h_m;
}
