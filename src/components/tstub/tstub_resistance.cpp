// Design tension resistance of the equivalent T-stub, EN 1993-1-8 6.2.4
// Table 6.2, with the three published methods for four bolts per row
// (AIF project 15059, B. Schmidt, Wagenknecht), the weld check and the
// check F_T,Ed <= F_T,Rd.
#include <algorithm>
#include <cmath>

#include "checks/bolted_check_rule.h"
#include "components/tstub/tstub.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/text_utils.h"

namespace {

// Computes the design tension resistance of one equivalent T-stub and, when loads are given, its
// utilisation. TStub_Resistance fills a zeroed Work record and takes it through fixed steps:
// distance n, plastic moments, bolt tension, the question of prying forces, the failure modes,
// then the limits from beam flange and weld. A step reads what earlier steps left in Work, and a
// value still at 0 often means that a part does not exist, so the order matters. Results go into
// the TStub record, whose F_T_Rd is lowered step by step. Forces are kept in N and moments in Nmm;
// they are scaled to kN and kNm for printing.
constexpr double kSqrt2 = 1.4142135623730951;

// Working values of one computation.
struct Work {
    TStub* t;
    FILE* list;  // print list
    FILE* file;  // print list, level 1 or more
    int level;
    bool four;        // four bolts per row
    bool end_plate;   // kind 1 (four bolts: between the flanges)
    // Either f_y with gamma_M0 or f_u with gamma_M2; both follow the same switch, so they cannot
    // be mixed.
    double f, gamma;  // strength and factor of the plastic moments
    // n_1 and n_2 are set for four-bolt methods 0 and 2, m_s and n_s for method 1. An m_s left at
    // 0 means that there is no flange part.
    double m, n, n_1, n_2, m_s, n_s;
    // M_st_1, M_st_2 and M_bp stay 0 unless a stiffener or a backing plate takes part.
    double M_1, M_2, M_st_1, M_st_2, M_bp;
    double F_t, sum_F_t;
    // Set by Bolt_Eccentricity for the alternative method, else 0.
    double e_w, e_prime;
    double eta_F, eta_S, rho_Fi, rho_Fa;
    // F_4 belongs to four-bolt method 2; at 0 it switches the additional condition for mode 3 off.
    double F_1, F_2, F_3, F_4;
};

bool Detailed(const Work& w) {
    return w.file && w.level >= 2;
}

const char* Ultimate_Or(const TStub* t, const char* yield, const char* ultimate) {
    return t->ultimate ? ultimate : yield;
}

void Print_Method_Line(const Work& w) {
    if (!Detailed(w)) return;
    OLI_Printf(w.file, "%sBerechnung mit dem %sVerfahren\n", OLI_Line_Prefix,
               w.t->method == 1 ? "alternativen " : "Standard-");
}

// Distance n (two bolts per row; kind 2; the four-bolt methods in kind 1).
void Distance_N(Work& w) {
    const TStub* t = w.t;
    const char* x = Times_Sign;
    if (!w.four || !w.end_plate) {
        // With m = 30 and e_min = 40 the limit 1.25 m = 37.5 governs; with e_min = 35 the edge
        // distance does.
        w.n = std::min(t->e_min, 1.25 * w.m);
        if (Detailed(w))
            OLI_Printf(w.file,
                       "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = "
                       "%.1lf mm\n"_cp,
                       OLI_Line_Prefix, x, w.n, t->e_min, w.m);
        return;
    }
    if (t->four_bolt_method == 1) {
        w.n = 1.25 * w.m;
        if (Detailed(w))
            OLI_Printf(w.file, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", OLI_Line_Prefix, x, w.n,
                       w.m);
        // Without m_2 both m_s and n_s stay 0, and the flange part of modes 1 and 2 is left out,
        // which also avoids a division by 0.
        if (t->m_2 > 0.001) {
            w.m_s = t->m_2;
            w.n_s = 1.25 * w.m_s;
            if (Detailed(w))
                OLI_Printf(w.file,
                           "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf "
                           "mm\n"_cp,
                           OLI_Line_Prefix, x, w.n_s, w.m_s);
        }
        return;
    }
    // With w = 60, e_min = 40 and m = 36 the limit 1.25 m is 45: n = min(45, 100) = 45, n_1 = 60
    // and n_2 = min(40, 105) = 40.
    w.n_1 = t->w;
    w.n = std::min(1.25 * w.m, t->w + t->e_min);
    w.n_2 = std::min(t->e_min, 1.25 * w.m + w.n_1);
    if (Detailed(w)) {
        OLI_Printf(w.file, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, w.m, x, w.n);
        OLI_Printf(w.file,
                   "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf "
                   "mm,  e╬\\min╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, w.n_1, x, w.n_2, t->e_min);
    }
}

// The plastic moments of one plate (flange or stiffener) with their lines.
void Print_Moments(const Work& w, const char* plate, const char* strength, double t_plate, double f,
                   double M_1, double M_2) {
    if (!w.file) return;
    const TStub* t = w.t;
    const char* x = Times_Sign;
    const char* g = Ultimate_Or(t, "└╬\\M0╬r"_cp, "└╬\\M2╬r"_cp);
    // Thickness, strength and factor hold for both modes, so they are appended to the first line
    // alone.
    auto details = [&] {
        if (Detailed(w))
            OLI_Printf(w.file, ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  %s = %.2lf"_cp,
                       plate, t_plate, strength, f, g, w.gamma);
        OLI_Printf(w.file, "\n");
    };
    // The first letter of the plate index tells the flange (f) from the stiffener (st) and so
    // picks the index of the moment.
    const char* pl = plate[0] == 'f' ? "pl" : "pl,st";
    // Lengths less than 0.1 mm apart share one printed line, which shows M_1; the calculation goes
    // on with both moments.
    if (std::fabs(t->sum_l_eff_1 - t->sum_l_eff_2) < 0.1) {
        OLI_Printf(w.file,
                   "%sfür Modus 1+2:  M╬\\%s,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / "
                   "%s = %.2lf kNm"_cp,
                   OLI_Line_Prefix, pl, x, x, plate, x, strength, g, M_1 * 1e-6);
        details();
        return;
    }
    OLI_Printf(w.file,
               "%sfür Modus 1:  M╬\\%s,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / %s "
               "= %.2lf kNm"_cp,
               OLI_Line_Prefix, pl, x, x, plate, x, strength, g, M_1 * 1e-6);
    details();
    OLI_Printf(w.file,
               "%sfür Modus 2:  M╬\\%s,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / %s "
               "= %.2lf kNm\n"_cp,
               OLI_Line_Prefix, pl, x, x, plate, x, strength, g, M_2 * 1e-6);
}

void Plastic_Moments(Work& w) {
    TStub* t = w.t;
    const double t_f = t->flange.t;
    // For a length of 200 mm, t_f = 20 mm, f = 235 N/mm² and gamma = 1.0 this gives 0.25 · 200 ·
    // 400 · 235 = 4,700,000 Nmm, printed as 4.70 kNm.
    w.M_1 = 0.25 * t->sum_l_eff_1 * t_f * t_f * w.f / w.gamma;
    w.M_2 = 0.25 * t->sum_l_eff_2 * t_f * t_f * w.f / w.gamma;
    Indent_Scope in;
    if (Detailed(w)) {
        OLI_Printf(w.file, "%saufnehmbare plastische Momente:\n", OLI_Line_Prefix);
        in.Add(w.file);
    }
    Print_Moments(w, "f", t->ultimate ? "u" : "y", t_f, w.f, w.M_1, w.M_2);

    // B. Schmidt, IH2: the stiffener or beam flange next to the row.
    if (w.four && t->four_bolt_method == 1 && t->inner && t->stiffener && t->ih2) {
        // The stiffener's moments take the effective lengths and the partial factor of the flange
        // but its own thickness and strength. If the condition fails they stay 0, and modes 1 and
        // 2 then use the flange's moment alone.
        const Material& s = t->stiffener_plate.material;
        const double f_st = t->ultimate ? s.f_u : s.f_y;
        const double t_st = t->stiffener_plate.t;
        w.M_st_1 = 0.25 * t->sum_l_eff_1 * t_st * t_st * f_st / w.gamma;
        w.M_st_2 = 0.25 * t->sum_l_eff_2 * t_st * t_st * f_st / w.gamma;
        Print_Moments(w, "st", t->ultimate ? "u,st" : "y,st", t_st, f_st, w.M_st_1, w.M_st_2);
    }

    // The backing plate is counted with the flange's l_eff,1 and the flange's strength. Its moment
    // is used in mode 1 of two-bolt rows, hence the same conditions here as there.
    if (!w.four && t->kind == kTStub_Column_Flange && t->backing) {
        w.M_bp = 0.25 * t->sum_l_eff_1 * t->t_bp * t->t_bp * w.f / w.gamma;
        if (w.file) {
            const char* x = Times_Sign;
            // f_y and γ_M0, or f_u and γ_M2 in the ultimate reading.
            const char* f = Ultimate_Or(t, "y", "u");
            const char* m = Ultimate_Or(t, "0", "2");
            OLI_Printf(w.file,
                       "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%s"
                       "t╬\\bp╬r╬/2╬r%sf╬\\%s╬r) / └╬\\M%s╬r = %.2lf kNm"_cp,
                       OLI_Line_Prefix, x, x, x, f, m, w.M_bp * 1e-6);
            if (Detailed(w))
                OLI_Printf(w.file, ",  f╬\\%s╬r = %.1lf N/mm²,  └╬\\M%s╬r = %.2lf"_cp, f, w.f, m,
                           w.gamma);
            OLI_Printf(w.file, "\n");
        }
    }
}

void Bolts(Work& w, double gamma_M2, double gamma_M7) {
    TStub* t = w.t;
    Indent_Scope in;
    if (Detailed(w)) {
        OLI_Printf(w.file, "%sBemessungswert der Zugtragfähigkeit:\n"_cp, OLI_Line_Prefix);
        in.Add(w.file);
        OLI_Printf(w.file, "%sZugtragfähigkeit einer Schraube:  "_cp, OLI_Line_Prefix);
    } else if (w.file) {
        OLI_Printf(w.file, "%s", OLI_Line_Prefix);
    }
    w.F_t = Bolt_Tension_Resistance(&t->bolt, t->ultimate, gamma_M2, gamma_M7, w.file, w.level);
    if (w.file) OLI_Printf(w.file, "\n");
    // Two bolts per row, three rows and 90 kN per bolt give 540 kN. F_t is kept beside the sum
    // because mode 2 of four-bolt method 1 works with single bolts.
    w.sum_F_t = t->n_sr * t->n_b * w.F_t;
    if (w.file) {
        OLI_Printf(w.file, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN"_cp,
                   OLI_Line_Prefix, t->n_sr, Times_Sign, Times_Sign, w.sum_F_t * 0.001);
        if (Detailed(w)) OLI_Printf(w.file, ",  n╬\\b╬r = %d"_cp, t->n_b);
        OLI_Printf(w.file, "\n");
    }
}

// B. Schmidt's weighting factors of the flange and the web part.
void Weighting_Factors(Work& w) {
    const TStub* t = w.t;
    // Without end_plate the split into flange and web part is not used: modes 1 and 2 return
    // before they reach the factors.
    if (!w.end_plate) {
        w.rho_Fa = 1.0;
        return;
    }
    const double m = w.m, m_2 = t->m_2, b = t->w;
    // These three distances stand in denominators; if one is missing, both factors stay 0.
    const bool eta = b >= 0.001 && m_2 >= 0.001 && m >= 0.001;
    if (eta) {
        // The parts share the load by 1/l³ of their yield lines. For m_2 = 40, m = 40 and b = 80,
        // a is 3.125e-5 and s about 1.620e-5, so eta_F = 0.659 and eta_S = 0.341. Together they
        // make 1.
        const double a = 2.0 / (m_2 * m_2 * m_2);
        const double s = 1.0 / std::pow(m + b, 3.0) + 1.0 / (m * m * m);
        w.eta_F = a / (a + s);
        w.eta_S = s / (a + s);
    }
    // With b_p = 300, b = 60 and e = 40 the inner width w_1 is 100; for b_st = 200 the inner share
    // is (100 + 60) / 200 = 0.8 and the outer one 0.2.
    const double w_1 = t->b_p - 2.0 * (b + t->e);
    const bool rho = b >= 0.001 && t->b_st >= 0.001 && w_1 >= 0.001;
    if (rho) {
        w.rho_Fi = (w_1 + b) / t->b_st;
        w.rho_Fa = 1.0 - w.rho_Fi;
    }
    if (!Detailed(w)) return;
    // Turns the current left indent into steps of 0.3, so the tab stops move along with the
    // indent.
    const double q = OLI_Get_Left_Indent() / 0.3;
    if (eta) {
        const double tabs[2] = {q + 22.0, q + 31.0};
        OLI_Set_Tabs(2, nullptr, tabs, 2);
        OLI_Printf(w.file, "%sGewichtungsfaktoren für den "_cp, OLI_Line_Prefix);
        OLI_Printf(w.file,
                   "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n"_cp,
                   w.eta_F);
        OLI_Printf(w.file,
                   "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n"_cp,
                   w.eta_S);
        if (w.level >= 3)
            OLI_Printf(w.file,
                       "╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm,  "
                       "l╬\\4╬r = m = %.1lf mm\n"_cp,
                       m_2, m + b, m);
    }
    if (rho) {
        const double tabs[2] = {q + 22.0, q + 35.0};
        OLI_Set_Tabs(2, nullptr, tabs, 2);
        OLI_Printf(w.file, "%sGewichtungsfaktoren für den "_cp, OLI_Line_Prefix);
        OLI_Printf(w.file,
                   "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n"_cp,
                   w.rho_Fi);
        OLI_Printf(w.file, "╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n"_cp, w.rho_Fa);
        if (w.level >= 3)
            OLI_Printf(w.file,
                       "╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  "
                       "b╬\\st╬r = %.1lf mm\n"_cp,
                       Times_Sign, w_1, b, t->b_st);
    }
}

// A formula line of a mode: prefix, text, line end.
template <class... Args>
void Mode_Line(const Work& w, Printf_Format<Args...> format, Args... args) {
    if (!w.file) return;
    OLI_Printf(w.file, "%s", OLI_Line_Prefix);
    OLI_Printf(w.file, format, args...);
    OLI_Printf(w.file, "\n");
}

// A mode made of a flange part and a web part, with its sum line.
template <class F, class S>
void Part_Lines(const Work& w, F flange_line, S web_line,
                Printf_Format<const char*, double> sum_format, double sum) {
    // The two callbacks print through w.file without testing it, so this return also protects
    // them. They write just the formula; prefix and line end are added here.
    if (!w.file) return;
    OLI_Printf(w.file, "%s", OLI_Line_Prefix);
    if (Detailed(w)) OLI_Printf(w.file, "%s", "in Flanschrichtung ╬t"_cp);
    flange_line();
    OLI_Printf(w.file, "\n%s", OLI_Line_Prefix);
    if (Detailed(w)) OLI_Printf(w.file, "%s", "in Stegrichtung ╬t"_cp);
    web_line();
    OLI_Printf(w.file, "\n");
    OLI_Printf(w.file, sum_format, OLI_Line_Prefix, sum * 0.001);
}

// Mode heading at the block indent, its lines 0.3 cm further in at level 2.
class Mode_Block {
  public:
    Mode_Block(const Work& w, const char* heading) {
        if (!w.file) return;
        OLI_Printf(w.file, "%s%s", OLI_Line_Prefix, heading);
        // The member holds the indent, so the block has to stay alive in the mode function until
        // its last formula line is printed.
        if (Detailed(w)) in_.Add(w.file);
    }

  private:
    Indent_Scope in_;
};

// Mode 1 of a row with two bolts: EN 1993-1-8 Table 6.2 method 1, or
// method 2 with the bolts' e_w, each with a backing plate's M_bp,Rd.
void Mode_1_Two_Bolts(Work& w) {
    const TStub* t = w.t;
    const char* x = Times_Sign;
    const double m = w.m, n = w.n, M = w.M_1;
    const bool alternative = t->method == 1;
    const bool backing = t->kind == kTStub_Column_Flange && t->backing;
    // The standard method needs just m. With M = 4.7 kNm and m = 40 mm the mode gives 470 kN; a
    // backing plate with 1.2 kNm raises it to (18.8 + 2.4) / 0.04 = 530 kN.
    if (!alternative) {
        if (backing) {
            w.F_1 = (4.0 * M + 2.0 * w.M_bp) / m;
            Mode_Line(w, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN"_cp, x, x,
                      w.F_1 * 0.001);
        } else {
            w.F_1 = 4.0 * M / m;
            Mode_Line(w, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN"_cp, x, w.F_1 * 0.001);
        }
        return;
    }
    const double e_w = w.e_w;
    // For e_w = 0 both formulas below fall back to the standard ones, since n then cancels out.
    // The larger e_w gets, the smaller this denominator becomes.
    const double denominator = 2.0 * m * n - e_w * (m + n);
    if (backing) {
        w.F_1 = ((8.0 * n - 2.0 * e_w) * M + 4.0 * n * w.M_bp) / denominator;
        Mode_Line(w,
                  "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / "
                  "(2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN"_cp,
                  x, x, x, x, x, x, x, x, w.F_1 * 0.001);
    } else {
        // With m = 40, n = 45 and e_w = 8 the denominator is 3600 - 680 = 2920 and the factor of M
        // is 344. For M = 4.7 kNm that makes 553.7 kN against 470 kN by the standard method.
        w.F_1 = (8.0 * n - 2.0 * e_w) * M / denominator;
        Mode_Line(w,
                  "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) "
                  "= %.2lf kN"_cp,
                  x, x, x, x, x, x, w.F_1 * 0.001);
    }
}

void Mode_1(Work& w) {
    const TStub* t = w.t;
    const char* x = Times_Sign;
    const double m = w.m, n = w.n, M = w.M_1;
    Mode_Block block(w, "Modus 1: Vollständiges Fließen des T-Stummelflanschs\n"_cp);
    const bool alternative = t->method == 1;
    if (!w.four) {
        Mode_1_Two_Bolts(w);
        return;
    }
    switch (t->four_bolt_method) {
        case 0: {
            // One formula serves both methods here: Bolt_Eccentricity runs for the alternative
            // method alone, so under the standard method e_w is 0 and the result becomes 8 n M /
            // (2 m n) = 4 M / m.
            const double e_w = w.e_w;
            w.F_1 = (8.0 * n - 2.0 * e_w) * M / (2.0 * m * n - e_w * (m + n));
            Mode_Line(
                w,
                "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) "
                "= %.2lf kN"_cp,
                x, x, x, x, x, x, w.F_1 * 0.001);
            return;
        }
        // Method 1 leaves the switch and goes on below, where flange and web part are treated
        // separately.
        case 1:
            break;
        default:
            // The remaining method has no alternative form in mode 1, so t->method makes no
            // difference here.
            w.F_1 = 4.0 * M / m;
            Mode_Line(w, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN"_cp, x, w.F_1 * 0.001);
            return;
    }
    // B. Schmidt.
    const double e_p = w.e_prime;
    if (!w.end_plate) {
        if (!alternative) {
            w.F_1 = 4.0 * M / m;
            Mode_Line(w, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN"_cp, x, w.F_1 * 0.001);
        } else {
            // With m = 40, n = 50, e' = 10 and M = 4.7 kNm the factor is 3.8 and the lever arm 40
            // - 9 = 31 mm, which gives 576.1 kN; e' = 0 leads back to 4 M / m = 470 kN.
            w.F_1 = M * (4.0 - e_p / n) / (m - (m + n) * e_p / (2.0 * n));
            Mode_Line(w,
                      "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = "
                      "%.2lf kN"_cp,
                      x, x, x, w.F_1 * 0.001);
        }
        return;
    }
    const double m_s = w.m_s, n_s = w.n_s;
    const bool flange_part = m_s > 0.001;
    double F_F = 0.0, F_S = 0.0;
    if (!alternative) {
        // With a stiffener two of the four moments are limited to the weaker of the two plates: M
        // = 4.7 and M_st_1 = 3.0 kNm give 9.4 + 6.0 = 15.4 instead of 18.8 kNm.
        const bool with_st = w.M_st_1 > 0.001;
        if (flange_part)
            F_F = with_st ? w.eta_F * (2.0 * M + 2.0 * std::min(M, w.M_st_1)) / m_s
                          : w.eta_F * 4.0 * M / m_s;
        // The web part uses the full four moments of the plate, weighted with eta_S; the
        // stiffener's moment does not enter it.
        F_S = w.eta_S * 4.0 * M / m;
        w.F_1 = F_F + F_S;
        Part_Lines(
            w,
            [&] {
                if (with_st)
                    OLI_Printf(w.file,
                               "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,"
                               "M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r = %.2lf kN"_cp,
                               x, x, x, F_F * 0.001);
                else
                    OLI_Printf(w.file,
                               "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf "
                               "kN"_cp,
                               x, x, F_F * 0.001);
            },
            [&] {
                OLI_Printf(w.file, "F╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN"_cp,
                           x, x, F_S * 0.001);
            },
            "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n"_cp, w.F_1);
        return;
    }
    // n_s stands in a denominator and is tested with m_s. In this alternative form the flange part
    // uses the plate's moment alone, without the comparison with M_st_1.
    if (flange_part && n_s > 0.001)
        F_F = w.eta_F * M * (4.0 - e_p / n_s) / (m_s - (m_s + n_s) * e_p / (2.0 * n_s));
    F_S = w.eta_S * M * (4.0 - e_p / n) / (m - (m + n) * e_p / (2.0 * n));
    w.F_1 = F_F + F_S;
    Part_Lines(
        w,
        [&] {
            OLI_Printf(w.file,
                       "F╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - "
                       "((m╬\\s╬r+n╬\\s╬r)%se') / (2%sn╬\\s╬r)) = %.2lf kN"_cp,
                       x, x, x, x, F_F * 0.001);
        },
        [&] {
            OLI_Printf(w.file,
                       "F╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / "
                       "2%sn) = %.2lf kN"_cp,
                       x, x, x, x, F_S * 0.001);
        },
        "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n"_cp, w.F_1);
}

void Mode_2(Work& w) {
    const TStub* t = w.t;
    const char* x = Times_Sign;
    const double m = w.m, n = w.n, M = w.M_2, S = w.sum_F_t;
    Mode_Block block(w,
                     "Modus 2: Schraubenversagen gleichzeitig mit Fließen des "
                     "T-Stummelflanschs\n"_cp);
    if (!w.four || !w.end_plate) {
        // Plate and bolts share the load: with M_2 = 4.7 kNm, S = 360 kN, n = 45 and m = 40 the
        // sum is 9.4 + 16.2 = 25.6 kNm, divided by 85 mm, which is 301.2 kN.
        w.F_2 = (2.0 * M + n * S) / (m + n);
        Mode_Line(w, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN"_cp, x,
                  x, w.F_2 * 0.001);
        return;
    }
    const double n_1 = w.n_1, n_2 = w.n_2;
    if (t->four_bolt_method == 0) {
        // Two mechanisms compete, and the smaller one counts. F_p works with M_2 and both
        // distances n_1 and n_2, F_np with M_1 and n_1 alone. With M_1 = M_2 = 4.7 kNm, S = 720
        // kN, m = 36, n_1 = 60 and n_2 = 40, F_p is 51.16 kNm / 136 mm = 376.2 kN and F_np is 31.0
        // kNm / 96 mm = 322.9 kN, so F_np governs.
        const double F_p =
            (2.0 * M + 0.5 * S * (n_1 * n_1 + 2.0 * n_2 * n_2 + 2.0 * n_1 * n_2) / (n_1 + n_2)) /
            (m + n_1 + n_2);
        const double F_np = (2.0 * w.M_1 + 0.5 * S * n_1) / (m + n_1);
        w.F_2 = std::min(F_p, F_np);
        if (w.file) {
            OLI_Printf(w.file,
                       "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+"
                       "2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/(n╬\\1╬r+n╬\\2╬r)) / "
                       "(m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, x, x, x, x, x, x, F_p * 0.001);
            OLI_Printf(w.file,
                       "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / "
                       "(m+n╬\\1╬r) = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, x, x, x, F_np * 0.001);
            OLI_Printf(w.file,
                       "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, w.F_2 * 0.001);
        }
        return;
    }
    if (t->four_bolt_method == 2) {
        // The bracket lowers the bolts' share as n_1 grows against n_2. With n_1 = 60 and n_2 = 40
        // it is 3.6 - 0.96 = 2.64; for S = 720 kN, M_2 = 4.7 kNm and m = 36 the mode gives 56.92
        // kNm / 136 mm = 418.5 kN.
        w.F_2 =
            (2.0 * M + (n_1 + n_2) * 0.25 * S * (3.6 - 1.6 * n_1 / (n_1 + n_2))) / (m + n_1 + n_2);
        Mode_Line(w,
                  "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - "
                  "1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN"_cp,
                  x, x, x, x, x, w.F_2 * 0.001);
        return;
    }
    // B. Schmidt.
    const double m_s = w.m_s, n_s = w.n_s, F_t = w.F_t;
    const bool with_st = w.M_st_2 > 0.001;
    // The smaller moment of plate and stiffener limits the flange part; without a stiffener the
    // comparison with 0 would wipe the moment out, hence the test.
    const double M_F = with_st ? std::min(M, w.M_st_2) : M;
    // The web part takes the inner share of the flange's weight besides its own, the flange part
    // the outer share. As the eta pair and the rho pair both add up to 1, the two parts together
    // use M once. Each part counts two bolts, so F_t stands here and not the sum.
    const double F_S = 2.0 * ((w.rho_Fi * w.eta_F + w.eta_S) * M + n * F_t) / (m + n);
    const double F_F = n_s > 0.001 && m_s > 0.001
                           ? 2.0 * (w.rho_Fa * w.eta_F * M_F + n_s * F_t) / (m_s + n_s)
                           : 0.0;
    w.F_2 = F_F + F_S;
    Part_Lines(
        w,
        [&] {
            using Format = Printf_Format<const char*, const char*, const char*, const char*,
                                         const char*, double>;
            // Both texts take five signs and one number, so one argument list serves either of
            // them.
            OLI_Printf(
                w.file,
                with_st ? Format("F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s"
                                 "╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) "
                                 "= %.2lf kN"_cp)
                        : Format("F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + "
                                 "2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN"_cp),
                x, x, x, x, x, F_F * 0.001);
        },
        [&] {
            OLI_Printf(w.file,
                       "F╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + "
                       "2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN"_cp,
                       x, x, x, x, x, F_S * 0.001);
        },
        "%sF╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n"_cp, w.F_2);
}

void Mode_3(Work& w) {
    const TStub* t = w.t;
    const char* x = Times_Sign;
    Mode_Block block(w, "Modus 3: Schraubenversagen\n");
    const int method = t->four_bolt_method;
    // Four-bolt methods 0 and 2 count the bolts with 90 percent when end_plate is set: four bolts
    // of 180 kN give 648 instead of 720 kN. Method 1 and rows of two bolts keep the full sum.
    const bool reduced = w.four && w.end_plate && (method == 0 || method == 2);
    w.F_3 = reduced ? 0.9 * w.sum_F_t : w.sum_F_t;
    // With M_1 = 4.7 kNm, m = 36 and n_1 = 60 the first form gives 16.92 kNm / 112.8 mm = 150 kN.
    // The value is computed here but judged in TStub_Resistance, once it is known whether mode 3
    // governs.
    if (w.four && method == 2)
        w.F_4 = w.end_plate ? 3.6 * w.M_1 / (1.8 * w.m + 0.8 * w.n_1) : 2.0 * w.M_1 / w.m;
    if (!w.file) return;
    char factor[16];
    std::snprintf(factor, sizeof factor, "%s%s", reduced ? "0.9" : "", reduced ? x : "");
    OLI_Printf(w.file, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN"_cp, OLI_Line_Prefix, factor,
               w.F_3 * 0.001);
    if (w.F_4 > 0.001) {
        if (w.end_plate)
            OLI_Printf(w.file,
                       ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf "
                       "kN"_cp,
                       x, x, x, w.F_4 * 0.001);
        else
            OLI_Printf(w.file, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN"_cp, x,
                       w.F_4 * 0.001);
    }
    OLI_Printf(w.file, "\n");
}

// Tension of the beam flange (and web) next to four-bolt rows, B. Schmidt.
void Beam_Flange_Limit(Work& w, bool l_stub, double gamma_M0) {
    TStub* t = w.t;
    // This limit belongs to four-bolt method 1. With end_plate set it also needs a marked
    // stiffener or flange beside the row.
    if (!(w.four && t->four_bolt_method == 1)) return;
    if (w.end_plate && !t->stiffener) return;
    const char* x = Times_Sign;
    const char* half = l_stub ? "/2" : "";
    const double t_st = t->stiffener_plate.t, f_y = t->stiffener_plate.material.f_y;
    // An L-stub has half the width; its F_T_Rd was halved before this call, so the areas compared
    // with it are halved too.
    double A_F = t->b_st * t_st;
    if (l_stub) A_F *= 0.5;
    const char* missing =
        "Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht "
        "durchgeführt werden!\n"_cp;
    // An area of 0 would give a limit of 0 and wipe out the resistance. The limit is skipped
    // instead, with a line in the list, and F_T_Rd stays as it is.
    if (A_F <= 0.001) {
        if (w.file) OLI_Printf(w.file, "%sA╬\\F╬r = 0: %s"_cp, OLI_Line_Prefix, missing);
        return;
    }
    double A_S = 0.0;
    if (w.end_plate) {
        // The web's share reads l_eff_R and eta_S, so the caller has to set the length first. Four
        // bolts per row count as prying, and on that path Weighting_Factors has already run.
        A_S = t->l_eff_R * w.eta_S * t->t_w;
        if (l_stub) A_S *= 0.5;
        if (A_S <= 0.001) {
            if (w.file) OLI_Printf(w.file, "%sA╬\\S╬r = 0: %s"_cp, OLI_Line_Prefix, missing);
            return;
        }
    }
    // With A_F = 3000 mm², A_S = 612 mm², f_y = 235 N/mm² and gamma_M0 = 1.0 the limit is 3612 ·
    // 235 = 848.8 kN.
    const double limit = (A_F + A_S) * f_y / gamma_M0;
    if (w.file) {
        if (w.end_plate)
            OLI_Printf(w.file,
                       "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = "
                       "(A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN"_cp,
                       OLI_Line_Prefix, x, limit * 0.001);
        else
            OLI_Printf(w.file,
                       "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = "
                       "(A╬\\F╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                       OLI_Line_Prefix, x, limit * 0.001);
        OLI_Printf(w.file, " %s F╬\\T,Rd╬r"_cp, Relation_Sign_Le(limit, t->F_T_Rd));
        if (t->F_T_Rd > limit)
            OLI_Printf(w.file, "  ê  F╬\\T,Rd╬r = %.1lf kN"_cp, limit * 0.001);
        else
            OLI_Printf(w.file, "  %s", Markup_Ok());
        OLI_Printf(w.file, "\n");
        if (Detailed(w)) {
            if (w.end_plate) {
                OLI_Printf(w.file,
                           "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = "
                           "l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²"_cp,
                           OLI_Line_Prefix, x, half, A_F, x, x, half, A_S);
                OLI_Printf(w.file, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n"_cp, x,
                           t->l_eff_R, x, w.eta_S, t->l_eff_R * w.eta_S);
                OLI_Printf(w.file,
                           "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf "
                           "N/mm²,  t╬\\w╬r = %.1lf mm"_cp,
                           OLI_Line_Prefix, t->b_st, t_st, f_y, t->t_w);
            } else {
                OLI_Printf(w.file, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²"_cp,
                           OLI_Line_Prefix, x, half, A_F);
                OLI_Printf(w.file,
                           ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf "
                           "N/mm²"_cp,
                           t->b_st, t_st, f_y);
            }
            OLI_Printf(w.file, "\n");
        }
    }
    // Lowered after the printing, because the lines above compare the limit with the resistance
    // before it.
    t->F_T_Rd = std::min(t->F_T_Rd, limit);
}

void Weld_Check(Work& w, bool show, double gamma_M2) {
    TStub* t = w.t;
    // A throat thickness of up to 0.1 counts as no weld, and F_T_Rd is then not limited.
    if (t->weld_check_off || t->a_st <= 0.1) return;
    const char* x = Times_Sign;
    const bool shear = t->weld_formula == 1;
    const double f =
        shear
            ? Weld_Shear_Strength(&t->flange, &t->stiffener_plate, gamma_M2, w.file, w.level)
            : Weld_Strength_Condition1(&t->flange, &t->stiffener_plate, gamma_M2, w.file, w.level);
    // Two seams carry the force: the shear formula counts both in full, the other one with 2/√2 =
    // √2. At an equal strength of 200 N/mm², a = 5 mm and a length of 200 mm these would be 400
    // and 282.8 kN.
    const double F_w = (shear ? 2.0 : kSqrt2) * f * t->a_st * t->l_eff_R;
    // Uses the full print list and not w.file, so that a stand-alone check shows the weld at level
    // 0 as well.
    FILE* file = show ? w.list : nullptr;
    if (file) {
        OLI_Printf(file, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r"_cp, OLI_Line_Prefix);
        if (w.level < 1)
            ;
        else if (shear)
            OLI_Printf(file, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"_cp, x, x, x);
        else
            OLI_Printf(file, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r"_cp, x, x, x);
        OLI_Printf(file, " = %.2lf kN", F_w * 0.001);
        // The margin of 0.01 N decides which text appears; the minimum at the end compares
        // exactly.
        if (t->F_T_Rd - 0.01 > F_w) {
            if (Detailed(w))
                OLI_Printf(file, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm"_cp, t->a_st, t->l_eff_R);
            OLI_Printf(file,
                       "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = "
                       "F╬\\T,w,Rd╬r = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, F_w * 0.001);
        } else {
            OLI_Printf(file, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, t->F_T_Rd * 0.001);
        }
    }
    t->F_T_Rd = std::min(t->F_T_Rd, F_w);
}

// The check F_T,Ed <= F_T,Rd.  F_T,Rd of 0 under load cannot carry it: the
// check fails with its flags set.
void Load_Check(TStub* t, FILE* file, int level) {
    // Keeps the loop within kTStub_Max_Rows entries and reads the first row even if n_b is 0.
    const int n_b = std::clamp(t->n_b, 1, kTStub_Max_Rows);
    double F_Ed = 0.0;
    // F_t_Ed is the force per bolt of a row: two bolts per row with 50 and 40 kN give 100 + 80 =
    // 180 kN.
    for (int i = 0; i < n_b; ++i) F_Ed += t->n_sr * t->F_t_Ed[i];
    // Without tension there is nothing to check; flags and U_max keep their values.
    if (F_Ed <= 0.001) return;
    const bool one_bolt = t->kind == kTStub_Extended_Part && t->n_sr == 2 && t->one_bolt;
    double F_Rd = t->F_T_Rd;
    int count = t->n_sr;
    // Load and resistance are halved alike, so the utilisation stays the same and just the printed
    // forces refer to one bolt.
    if (one_bolt) {
        F_Ed *= 0.5;
        F_Rd *= 0.5;
        count = 1;
    }
    Indent_Scope in;
    if (file && level >= 1) {
        OLI_Printf(file, "%s╬HNachweis"_cp, OLI_Line_Prefix);
        if (one_bolt) OLI_Printf(file, "%s", " für nur eine Schraube im Überstand"_cp);
        OLI_Printf(file, "\n");
        in.Add(file);
    }
    if (F_Rd < 0.001) {
        if (file) {
            if (F_Rd < -0.001)
                OLI_Printf(file, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n"_cp, OLI_Line_Prefix,
                           Markup_Error_Exclamation());
            else
                OLI_Printf(file, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                           OLI_Line_Prefix, Markup_Warning_Exclamation());
        }
        t->result_flags |= 1;
        // The value -1 stands for a utilisation that cannot be given; the summary reads it as not
        // passed.
        t->U_max = -1.0;
        return;
    }
    double U = F_Ed / F_Rd;
    // An excess below 0.1 percent is taken as 1: U = 1.0005 is printed as fulfilled and sets no
    // flag, while U = 1.001 stays and sets it below.
    if (U > 1.0 && U < 1.001) U = 1.0;
    if (file) {
        OLI_Printf(file, "%sF╬\\T,Ed╬r = "_cp, OLI_Line_Prefix);
        OLI_Printf(file, "%d%s%sF╬\\t,Ed╬r = "_cp, count, Times_Sign, t->n_b > 1 ? "▓"_cp : "");
        OLI_Printf(file, "%.1lf kN", F_Ed * 0.001);
        OLI_Printf(file, "  %s  F╬\\T,Rd╬r"_cp, Relation_Sign_Le(F_Ed, F_Rd));
        if (one_bolt && level >= 1) OLI_Printf(file, "/%d", t->n_sr);
        OLI_Printf(file, " = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1"_cp, F_Rd * 0.001, U,
                   Relation_Sign_Le(U, 1.0));
        OLI_Printf(file, "  %s\n", U > 1.0 ? Markup_Not_Ok() : Markup_Ok());
    }
    if (U >= 1.001) t->result_flags |= 1;
    // A negative U_max marks a failure and must not be covered by a later utilisation.
    if (t->U_max >= 0.0) t->U_max = std::max(t->U_max, U);
}

void Summary(const TStub* t, FILE* file, int level) {
    if (!(t->loads && t->summary && file)) return;
    TStub_Print_Summary(file, level, t->U_max, (t->result_flags & 1) != 0);
}

int Failure_End(TStub* t, FILE* file, int level) {
    // Flag and U_max come first because the summary prints from them. The returned 1 lets the
    // caller pass the failure straight on.
    t->result_flags |= 1;
    t->U_max = -1.0;
    Summary(t, file, level);
    return 1;
}

// Whether prying forces can develop (EN 1993-1-8 Table 6.2): always with
// four bolts in a row or preloaded bolts, else when the bolts' elongation
// length L_b is at most L_b*.  clamp is the clamping length of the bolts.
bool Prying_Forces(Work& w, double clamp) {
    TStub* t = w.t;
    FILE* file = w.list;
    const int level = w.level;
    const double t_f = t->flange.t;
    bool prying = true;
    if (w.four) {
        if (Detailed(w))
            OLI_Printf(file, "%s%s", OLI_Line_Prefix,
                       t->bolt.preloaded
                           ? "Abstützkräfte treten bei vorgespannten Schrauben immer auf !\n"_cp
                           : "Abstützkräfte treten immer auf !\n"_cp);
        Print_Method_Line(w);
    } else if (t->bolt.preloaded) {
        if (Detailed(w))
            OLI_Printf(file, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"_cp,
                       OLI_Line_Prefix);
        Print_Method_Line(w);
    } else {
        // This call has no print list and just delivers the length; at level 2 the call below
        // repeats it to write the lines.
        const double L_b = Bolt_Elongation_Length(&t->bolt, clamp, nullptr, std::max(level - 1, 0));
        // With m = 40, A_s = 245, one row, a length of 200 and t_f = 20 the limit is 8.8 · 64000 ·
        // 245 / (200 · 8000) = 86.2 mm. Bolts with L_b = 60 then allow prying, those with L_b =
        // 100 do not. The caller has made sure that the sum of the lengths is not 0.
        const double L_b_star =
            8.8 * w.m * w.m * w.m * t->bolt.A_s * t->n_b / (t->sum_l_eff_1 * t_f * t_f * t_f);
        if (Detailed(w)) {
            Bolt_Elongation_Length(&t->bolt, clamp, file, 2);
            const char* x = Times_Sign;
            OLI_Printf(file,
                       "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / "
                       "(▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm"_cp,
                       OLI_Line_Prefix, x, x, x, x, L_b_star);
            OLI_Printf(file, ",  n╬\\b╬r = %d"_cp, t->n_b);
            OLI_Printf(file, "\n");
        }
        // The small margin lets equal lengths count as prying.
        if (L_b < L_b_star + 0.001) {
            if (w.file && L_b > 0.001)
                OLI_Printf(file,
                           "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  "
                           "Abstützkräfte können auftreten !\n"_cp,
                           OLI_Line_Prefix, L_b, L_b_star);
            // A length of about 0 leaves nothing to compare, so the list states that prying occurs
            // instead of showing the comparison.
            if (L_b <= 0.001) {
                if (Detailed(w))
                    OLI_Printf(file, "%sAbstützkräfte treten immer auf !\n"_cp, OLI_Line_Prefix);
                Print_Method_Line(w);
            }
        } else {
            prying = false;
            if (w.file && L_b_star > 0.001) {
                OLI_Printf(file, "%s", OLI_Line_Prefix);
                OLI_Printf(file, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  "_cp, L_b,
                           L_b_star);
                OLI_Printf(file, "%s", "keine Abstützkräfte !\n"_cp);
            }
        }
    }
    return prying;
}

// The T-stub's resistance without prying forces (EN 1993-1-8 Table 6.2):
// modes 1 and 2 together, mode 3.
double Without_Prying(const Work& w) {
    // M_1 = 4.7 kNm and m = 40 mm give 2 M / m = 235 kN, half of what mode 1 of the standard
    // method gives with prying. The bolts enter with their full sum in mode 3.
    FILE* file = w.list;
    // EN 1993-1-8 Table 6.2, no prying forces.
    const double F_12 = 2.0 * w.M_1 / w.m;
    const double F_3 = w.sum_F_t;
    if (w.file) {
        Indent_Scope in;
        OLI_Printf(file,
                   "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. "
                   "gleichzeitig mit Schraubenversagen\n"_cp,
                   OLI_Line_Prefix);
        if (Detailed(w)) in.Add(file);
        OLI_Printf(file, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n"_cp,
                   OLI_Line_Prefix, Times_Sign, F_12 * 0.001);
    }
    if (w.file) {
        Indent_Scope in;
        OLI_Printf(file, "%sModus 3: Schraubenversagen\n", OLI_Line_Prefix);
        if (Detailed(w)) in.Add(file);
        OLI_Printf(file, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n"_cp, OLI_Line_Prefix,
                   F_3 * 0.001);
    }
    return std::min(F_12, F_3);
}

// The eccentricity of the bolt's force for the alternative method 1:
// e_w of one bolt's washer or head, e' of four bolts in a row.
void Bolt_Eccentricity(Work& w) {
    const TStub* t = w.t;
    FILE* file = w.list;
    // Two bolts use the diameter d_p: 37 mm gives e_w = 9.25 mm. Four-bolt method 2 matches none
    // of the branches and keeps both values at 0, as its formulas do not use them.
    if (!w.four) {
        w.e_w = 0.25 * t->bolt.d_p;
        if (Detailed(w))
            OLI_Printf(file,
                       "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = "
                       "%.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, t->bolt.d_p, w.e_w);
    } else if (t->four_bolt_method == 1) {
        // With d = 20, delta_d = 2, s = 30 and e = 33 the hole measures 22 mm and e' is 5.5 + 63 /
        // 8 = 13.4 mm.
        const double d_0 = t->bolt.d + t->bolt.delta_d;
        w.e_prime = 0.25 * d_0 + (t->bolt.s + t->bolt.e) / 8.0;
        if (Detailed(w))
            OLI_Printf(file,
                       "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf "
                       "mm\n"_cp,
                       OLI_Line_Prefix, w.e_prime);
    } else if (t->four_bolt_method == 0) {
        // Takes the bolt's e where two-bolt rows take d_p.
        w.e_w = 0.25 * t->bolt.e;
        if (Detailed(w))
            OLI_Printf(file,
                       "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = "
                       "%.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, t->bolt.e, w.e_w);
    }
}

}  // namespace

void TStub_Print_Summary(FILE* file, int level, double U_max, bool failed) {
    if (!file) return;
    if (level < 1) {
        // At level 0 the summary speaks up just for a failure; a passed check adds no verdict
        // line.
        if (U_max < -0.001 || U_max > 1.0 || failed) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(file, "%s╬B%s\n"_cp, OLI_Line_Prefix, Markup_Capacity_Not_Given());
        }
    } else {
        // A utilisation of about 0 or of 999.999 and more gets no line of its own, and the same
        // holds for the failure value -1. The verdict below is printed all the same.
        if (U_max > 0.001 && U_max < 999.999) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(file, "%s", OLI_Line_Prefix);
            OLI_Printf(file, "%s",
                       level >= 2 ? "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp
                                  : "maximale Ausnutzung U╬\\max╬r"_cp);
            OLI_Printf(file, " = %.3lf  %s  1  %s\n", U_max, Relation_Sign_Le(U_max, 1.0),
                       U_max > 1.0 ? Markup_Not_Ok() : Markup_Ok());
        }
        OLI_Add_Space_Before(0.3);
        // Both signs have to agree: a U_max between 0 and 1 does not pass when the failure flag is
        // set.
        const bool passed = U_max >= -0.001 && U_max <= 1.0 && !failed;
        OLI_Printf(file, "%s╬B%s\n"_cp, OLI_Line_Prefix,
                   passed ? Markup_Check_Passed() : Markup_Capacity_Not_Given());
    }
    Print_EC3_Condition_Hint(file);
}

// Returns 1 for a null record, when the resistance cannot be determined or when the load check
// fails, else 0. The results are zeroed first, so a failing call leaves no values of an earlier
// one behind.
int TStub_Resistance(TStub* t, FILE* file, int level, int component) {
    if (!t) return 1;
    t->result_flags = 0;
    t->F_T_Rd = t->l_eff_R = t->eta_F = t->reserved = t->U_max = 0.0;
    const double t_f = t->flange.t;
    // Without a second plate (t_2 up to 0.1) the flange is counted twice: t_f = 20 gives 40, with
    // t_2 = 15 it gives 35. A backing plate adds its thickness for two bolts per row.
    double clamp = t_f + (t->t_2 <= 0.1 ? t_f : t->t_2);
    if (t->n_sr == 2 && t->backing) clamp += t->t_bp;
    // The L-stub option takes effect with given lengths or for kTStub_Extended_Part; otherwise it
    // is ignored.
    const bool l_stub = t->l_stub && (t->lengths_given || t->kind == kTStub_Extended_Part);

    if (TStub_Check_Dimensions(t, file, !In_Refresh_Mode(), 1)) {
        // Within a component the caller reports the failure itself, so neither the flag nor a
        // summary is produced here.
        if (component) return 1;
        return Failure_End(t, file, level);
    }
    const Safety_Factors* sf = t->safety_factors;
    // Missing factors become 0, which the test before the plastic moments turns into a failure
    // before anything is divided by them.
    const double gamma_M0 = sf ? sf->gamma_M0 : 0.0;
    const double gamma_M2 = sf ? sf->gamma_M2 : 0.0;
    const double gamma_M7 = sf ? sf->gamma_M7 : 0.0;

    // The zeroing is relied on: M_st_1, M_bp, m_s, e_w and F_4 are set under conditions, and later
    // steps read 0 as not present.
    Work w{};
    w.t = t;
    w.list = file;
    // Two pointers separate the detail levels: list prints from level 0 on, file is null below
    // level 1.
    w.file = file && level >= 1 ? file : nullptr;
    w.level = level;
    w.four = t->n_sr == 4;
    // True for each kind except kTStub_Extended_Part, so for the column flange as well.
    w.end_plate = t->kind != kTStub_Extended_Part;
    w.m = t->m_R;
    w.f = t->ultimate ? t->flange.material.f_u : t->flange.material.f_y;
    w.gamma = t->ultimate ? gamma_M2 : gamma_M0;

    {
        // The braces end the indent before the load check, whose heading stands further out again.
        Indent_Scope block;
        if (w.file) {
            OLI_Printf(file, "%s", OLI_Line_Prefix);
            if (level == 1)
                OLI_Printf(file, "Grenzzugkraft des T-Stummelflanschs:");
            else
                OLI_Printf(file, "%s", "╬HGrenzzugkraft des T-Stummelflanschs"_cp);
            OLI_Printf(file, "\n");
            block.Add(file);
        }
        // Contains no division, so it may run before the inputs are tested and its lines still
        // appear when the test fails.
        Distance_N(w);
        // Without a partial factor for the plastic moments nothing can be
        // determined either.
        if (t->sum_l_eff_1 < 0.001 || t->sum_l_eff_2 < 0.001 || t->e_min < 0.001 || w.m < 0.001 ||
            w.gamma < 0.001)
            return Failure_End(t, file, level);
        // From here on the sums of lengths, m and gamma are known not to be 0, and the later steps
        // divide by them.
        Plastic_Moments(w);
        Bolts(w, gamma_M2, gamma_M7);

        const bool prying = Prying_Forces(w, clamp);

        const char* min_text = " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)"_cp;
        if (!prying) {
            t->F_T_Rd = Without_Prying(w);
            min_text = " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)"_cp;
        } else {
            // Eccentricity and weighting factors have to be in place before Mode_1 and Mode_2,
            // which read them without asking whether they were set.
            if (t->method == 1) Bolt_Eccentricity(w);
            if (w.four && t->four_bolt_method == 1) Weighting_Factors(w);
            if (w.file) {
                const double q = (OLI_Get_Left_Indent() + (level >= 2 ? 0.3 : 0.0)) / 0.3;
                const double tabs[2] = {q + 15.0, q + 27.0};
                OLI_Set_Tabs(2, nullptr, tabs, 2);
            }
            Mode_1(w);
            Mode_2(w);
            Mode_3(w);
            t->F_T_Rd = std::min({w.F_1, w.F_2, w.F_3});
            // The extra condition applies when mode 3 governs. With F_1 = 700, F_2 = 680, F_3 =
            // 648 and F_4 = 600 the result is 600; with F_2 = 640 mode 2 governs and F_4 is not
            // considered.
            if (w.F_3 < std::min(w.F_1, w.F_2) && w.F_4 > 0.001) {
                t->F_T_Rd = std::min(w.F_3, w.F_4);
                if (w.file)
                    OLI_Printf(file,
                               "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  "
                               "F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = %.2lf kN\n"_cp,
                               OLI_Line_Prefix, t->F_T_Rd * 0.001);
            }
        }
        // Must stand before Beam_Flange_Limit and Weld_Check, which both take their length from
        // l_eff_R.
        t->l_eff_R = t->sum_l_eff_1;
        if (w.four && t->four_bolt_method == 1 && w.end_plate) t->eta_F = w.eta_F;
        if (l_stub) {
            // The modes are calculated for the full T-stub and halved once here, before the limits
            // of flange and weld.
            t->F_T_Rd *= 0.5;
            if (w.file)
                OLI_Printf(file, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n"_cp,
                           OLI_Line_Prefix);
        }
        // At level 0 a component prints its own result, so the line of its T-stub is left out.
        const bool show = file && !(component && level == 0);
        if (show) {
            OLI_Printf(file, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r"_cp,
                       OLI_Line_Prefix);
            if (level >= 1) OLI_Printf(file, "%s", min_text);
            OLI_Printf(file, " = %.2lf kN\n", t->F_T_Rd * 0.001);
        }
        // The flange comes before the weld, so the weld is compared with a resistance already
        // limited by the flange.
        Beam_Flange_Limit(w, l_stub, gamma_M0);
        Weld_Check(w, show, gamma_M2);
    }

    // Runs last because it needs the resistance after all the reductions.
    if (t->loads) {
        Indent_Scope check;
        Load_Check(t, file, level);
    }
    Summary(t, file, level);
    return t->result_flags & 1;
}

void TStub_Print_Four_Bolt_Note(int method, int connection, FILE* file, int level) {
    if (!file) return;
    OLI_Set_Tab(2, 12.0);
    // Other connection values get no heading and no tab, just the general note on four bolts per
    // row.
    const bool ih = connection == 0 || connection == 1;
    if (connection == 1) {
        OLI_Printf(file, "%sIH2-Anschluss: ", OLI_Line_Prefix);
        if (level >= 2)
            OLI_Printf(file, "%s",
                       "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer "
                       "Schraubenreihe mit Zugbelastung\n"_cp);
    } else if (connection == 0) {
        OLI_Printf(file, "%sIH4-Anschluss: ", OLI_Line_Prefix);
        if (level >= 2)
            OLI_Printf(file, "%s",
                       "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei "
                       "Schraubenreihen mit Zugbelastung\n"_cp);
    }
    char prefix[64];
    // After a connection heading the tab lines the note up with the description printed above it.
    std::snprintf(prefix, sizeof prefix, "%s%s", OLI_Line_Prefix, ih ? "╬t"_cp : "");
    OLI_Printf(file,
               "%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r "
               "behandelt.\n"_cp,
               prefix);
    OLI_Printf(file, "%sDie Bemessung erfolgt nach %s.\n", OLI_Line_Prefix,
               TStub_Four_Bolt_Reference(method));
    OLI_Add_Space_Before(0.3);
}
