// Cross-section resistance after EN 1993-1-1 6.2 (see section_resistance.h).
#include "checks/section_resistance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "checks/section_check.h"
#include "parts/profile_bridge.h"
#include "parts/section_class.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "sections/grades/grades_steel.h"
#include "sections/request/section_desc.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// Set by Set_Suffix_Number and read by Suffix_Text; the value stays in force until the next set.
int g_suffix_number = 0;

// A utilisation just above 1 counts as 1.
double Clamp_One(double u) {
    // 1.0005 becomes 1 and so passes the test u <= 1, while 1.001 and above stay as they are and
    // fail it.
    return u > 1.0 && u < 1.001 ? 1.0 : u;
}

// A null pointer means that the caller does not want this value.
void Put(double* out, double value) {
    if (out) *out = value;
}

// Forces in kN, moments in kNm, B in kNm². The entry points fill it by position, so a changed
// member order must be followed there; as each member is a double, a mix-up would compile.
struct Forces {
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

// Each pointer may be null. A null U_ct also has an effect on the work done: a bar then skips the
// class check, and the thin-walled route drops the c/t values from its print.
struct Outputs {
    double* U;
    double* U_proof;
    double* U_ct;
    double* sigma_max;
    double* sigma_min;
    double* tau;
    double* sigma_v;
    double* M_pl;
};

// The line of forces above `limit`, in the order N, M_y, V_z, M_z, V_y, T_t
// (and T_w, B); the axis letters empty when `no_axes`.
void Print_Force_List_Closed(FILE* file, const Forces& f, bool no_axes) {
    auto axes = [no_axes](const char* with, const char* without) {
        return no_axes ? without : with;
    };
    struct Entry {
        const char* symbol;
        double value;
        const char* unit;
    } entries[] = {
        {"N╬\\Ed╬r"_cp, f.N, "kN"},
        {axes("M╬\\y,Ed╬r"_cp, "M╬\\,Ed╬r"_cp), f.M_y, "kNm"},
        {axes("V╬\\z,Ed╬r"_cp, "V╬\\,Ed╬r"_cp), f.V_z, "kN"},
        {axes("M╬\\z,Ed╬r"_cp, "M╬\\,Ed╬r"_cp), f.M_z, "kNm"},
        {axes("V╬\\y,Ed╬r"_cp, "V╬\\,Ed╬r"_cp), f.V_y, "kN"},
        {"T╬\\t,Ed╬r"_cp, f.T_t, "kNm"},
    };
    int written = 0;
    for (const Entry& e : entries) {
        // Skipped entries are not counted, so separators and the line break depend on what is
        // really printed.
        if (std::fabs(e.value) <= 0.001) continue;
        const char* sep = written == 0 ? "" : ", ";
        // The fifth printed entry opens a new line with the line prefix and therefore drops its
        // comma. With six entries at most, one break is enough.
        if (written == 4) {
            OLI_Printf(file, "\n%s  ", Print_Line_Prefix);
            sep = "";
        }
        OLI_Printf(file, "%s%s = %.2lf %s", sep, e.symbol, e.value, e.unit);
        ++written;
    }
    OLI_Printf(file, "\n");
}

// Closed-form check of a flat (type 1) or round bar (type 2), method 0.
int Check_Bar(const Steel_Profile* p, double gamma_M0, int switch_b, int switch_c, Forces f,
              const Outputs& out, FILE* file, int detail) {
    const bool round = p->type == kType_Round_Bar;
    const double f_yd = p->material.f_y / gamma_M0;
    const double A = p->A;
    // The factor 1000 turns kN into N: 100 kN on 2000 mm² gives 50 N/mm². A zero area yields
    // stress 0 instead of a division by zero.
    const double sigma_N = A > 0 ? f.N * 1000.0 / A : 0.0;
    double sigma_M, tau, W_T = 0.0;
    // Resultant of the two shear forces, used for both shapes: 3 kN and 4 kN give 5 kN.
    const double V = std::sqrt(f.V_y * f.V_y + f.V_z * f.V_z);
    if (round) {
        const double M = std::sqrt(f.M_y * f.M_y + f.M_z * f.M_z);
        // A circle bends alike about every axis, so the resultant moment acts with the radius
        // d1/2. The factor 1e6 turns kNm into N mm: 0.1 kNm on a bar of 20 mm with I_y = 7854 mm⁴
        // gives about 127 N/mm².
        sigma_M = p->I_y > 0 ? M * p->d1 / 2 / p->I_y * 1e6 : 0.0;
        // The peak shear stress of a solid circle is 4/3 of V/A, here combined with 1000 for kN to
        // N.
        tau = A > 0 ? V * (4000.0 / 3.0) / A : 0.0;
        const double r = p->d1 / 2;
        // Elastic torsion modulus of a solid circle, pi r³ / 2.
        W_T = std::numbers::pi / 2 * r * r * r;
        // The print shows the resultants about the one axis.
        f.M_y = M, f.M_z = 0, f.V_z = V, f.V_y = 0;
    } else {
        // The moments about both axes reach their peaks together at a corner of the rectangle, so
        // their stresses are added as absolute values. d1 is the depth that goes with I_y, d2 the
        // one with I_z.
        sigma_M = 0.0;
        if (p->I_y > 0) sigma_M += std::fabs(f.M_y) * p->d1 / 2 / p->I_y;
        if (p->I_z > 0) sigma_M += std::fabs(f.M_z) * p->d2 / 2 / p->I_z;
        sigma_M *= 1e6;
        // Parabolic shear distribution of a rectangle: the peak is 1.5 V/A, times 1000 for kN to
        // N.
        tau = A > 0 ? V * 1500.0 / A : 0.0;
        Rect_Torsion_Values(p->d2, p->d1, &W_T);
    }
    // sigma_M is never negative here, so sigma1 is the algebraic maximum and sigma2 the minimum:
    // sigma_N = 50 and sigma_M = 127 give 177 and -77 N/mm².
    const double sigma1 = sigma_N + sigma_M, sigma2 = sigma_N - sigma_M;
    const double sigma = std::max(std::fabs(sigma1), std::fabs(sigma2));
    // Torsion raises the shear stress whatever its sign. The peaks of bending, shear and torsion
    // are then combined as if they met in one point, which can overestimate the stress but not
    // underestimate it: sigma = 100 and tau = 50 give sigma_v = 132.3 N/mm².
    if (W_T > 0.001) tau += std::fabs(f.T_t) * 1e6 / W_T;
    // EN 1993-1-1 6.2.1(5): normal and shear stress combined by von Mises.
    const double sigma_v = std::sqrt(sigma * sigma + 3.0 * tau * tau);

    double U_ct = 0.0;
    // The class check runs only if its utilisation is wanted. It takes N and N mm with the signs
    // reversed, and for a round bar it sees the resultant moment that was put into M_y above.
    if (out.U_ct)
        Check_Section_Class(p, -f.N * 1000.0, -f.M_y * 1e6, -f.M_z * 1e6, gamma_M0, switch_b,
                            switch_c, nullptr, nullptr, nullptr, 3, &U_ct, file, detail, "");
    double U = f_yd > 0 ? sigma_v / f_yd : 0.0;
    // Clamped before printing, so that the printed figure, the verdict and the returned value
    // agree.
    U = Clamp_One(U);
    U_ct = Clamp_One(U_ct);
    if (U_ct < 0) U_ct = 0.0;

    if (file) {
        const char* pre = Print_Line_Prefix;
        if (detail >= 1) {
            OLI_Printf(file, "%s%s%s", pre, "elastischer Spannungsnachweis", " für  "_cp);
            // For a round bar only M_y and V_z are still set, and they hold the resultants, so the
            // axis letters are left out.
            Print_Force_List_Closed(file, f, round);
        }
        if (detail >= 2) {
            OLI_Printf(file, "%selastische Spannungen: ", pre);
            OLI_Printf(file,
                       "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max "
                       "╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                       sigma2, sigma1, tau, sigma_v);
            if (out.U) {
                OLI_Printf(file, "%szul. %s", pre, "Vergleichsspannung: ");
                OLI_Printf(file, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, f_yd);
            }
        }
        OLI_Set_Tab(2, 8.0);
        OLI_Printf(file, "%s", pre);
        if (detail >= 1) OLI_Printf(file, "%s", "Nachweis: ╬t"_cp);
        OLI_Printf(file,
                   "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  "
                   "%s\n"_cp,
                   sigma_v, Relation_Sign_Le(sigma_v, f_yd), f_yd, detail >= 2 ? "╬\\╠v╬r"_cp : "",
                   U, Relation_Sign_Le(U, 1), U <= 1 ? Markup_Ok() : Markup_Not_Ok());
        // This second line sets both utilisations side by side and is needed only if there is a
        // c/t value to compare with.
        if (U > 0.001 && U_ct > 0.001) {
            OLI_Printf(file, "%s", pre);
            if (detail >= 1) OLI_Printf(file, "%s", "Ausnutzungen: Tragfähigkeit "_cp);
            OLI_Printf(file, "U╬\\╠╬r = %.3lf"_cp, U);
            OLI_Printf(file, "  %s  1  %s╬r"_cp, Relation_Sign_Le(U, 1),
                       U <= 1 ? Markup_Ok() : Markup_Not_Ok());
            OLI_Printf(file, ",  ");
            if (detail >= 1) OLI_Printf(file, "%s", "c/t-Verhältnis "_cp);
            OLI_Printf(file, "U╬\\c/t╬r = %.3lf"_cp, U_ct);
            OLI_Printf(file, "  %s  1  %s╬r"_cp, Relation_Sign_Le(U_ct, 1),
                       U_ct <= 1 ? Markup_Ok() : Markup_Not_Ok());
            OLI_Printf(file, "\n");
        }
        // Clears the tab stop set for the proof lines so that later output does not inherit it.
        OLI_Clear_Tabs();
    }
    // U is the governing value of stress and c/t, whereas U_proof below is the stress utilisation
    // alone.
    Put(out.U, std::max(U, U_ct));
    Put(out.U_proof, U);
    Put(out.U_ct, U_ct);
    Put(out.sigma_max, sigma1);
    Put(out.sigma_min, sigma2);
    Put(out.tau, tau);
    Put(out.sigma_v, sigma_v);
    // The elastic bar check has no plastic moment; the 0 replaces whatever the caller's variable
    // held.
    Put(out.M_pl, 0.0);
    return kResistance_Checked;
}

// ---- Thin-walled route ---------------------------------------------------------

void Print_Heading(FILE* file, int method, int checks, const Forces& f) {
    OLI_Set_Tab(2, 1.5);
    // The title is put together from pieces: method 0 with checks gives "elastischer
    // Spannungsnachweis", method 2 without checks "plastische Spannungen".
    OLI_Printf(file, "%s%s%s%s%s", Print_Line_Prefix, method < 1 ? "e" : "p", "lastische",
               checks ? "r Spannungsnachweis" : " Spannungen", " für  "_cp);
    struct Entry {
        const char* symbol;
        double value;
        const char* unit;
    } entries[] = {
        {"N", f.N, "kN"},
        {"M╬\\y╬r"_cp, f.M_y, "kNm"},
        {"V╬\\z╬r"_cp, f.V_z, "kN"},
        {"M╬\\z╬r"_cp, f.M_z, "kNm"},
        {"V╬\\y╬r"_cp, f.V_y, "kN"},
        {"T╬\\t╬r"_cp, f.T_t, "kNm"},
        {"T╬\\ð╬r"_cp, f.T_w, "kNm"},
        {"B", f.B, "kNm²"_cp},
    };
    int written = 0;
    // Remembers that the line has just been ended after the fourth entry, so that exactly four
    // printed entries are not followed by an empty line.
    bool at_break = false;
    for (const Entry& e : entries) {
        if (std::fabs(e.value) <= 0.01) continue;
        // The fifth entry starts the second line and those after it follow by tab, so from there
        // on a tab takes the place of the comma.
        const char* sep = written == 0 ? "" : written < 4 ? ", " : "╬t"_cp;
        OLI_Printf(file, "%s%s = %.2lf %s", sep, e.symbol, e.value, e.unit);
        ++written;
        at_break = false;
        if (written == 4) {
            OLI_Printf(file, "\n");
            at_break = true;
        }
    }
    if (!at_break) OLI_Printf(file, "\n");
}

// True for a value noticeably different from 0, of either sign. It decides whether something is
// worth printing and says nothing about a proof being met.
bool Passes(double v) {
    return std::fabs(v) > 0.001;
}

// A utilisation of exactly 1 is accepted. Values such as 1.0005 have to go through Clamp_One
// first, or they are reported as failed.
const char* Verdict(double u) {
    return u <= 1 ? Markup_Ok() : Markup_Not_Ok();
}

void Print_Ct_Block(FILE* file, const Section_Check_Result& r, int detail, bool tube) {
    const char* pre = Print_Line_Prefix;
    OLI_Set_Tab(2, 10.0);
    if (detail >= 2) OLI_Add_Space_Before(0.3);
    OLI_Printf(file, "%s%s%s", pre, "c/t-Verhältnis"_cp, ": "_cp);
    // The first line continues behind the heading already printed; later ones begin with the line
    // prefix and reach the same column by the tab.
    auto line = [&](const char* what, double u, bool first) {
        if (!first) OLI_Printf(file, "%s", pre);
        OLI_Printf(file, "%s", "╬t"_cp);
        if (what) OLI_Printf(file, "%s", what);
        OLI_Printf(file, "%s", "Ausnutzung U╬\\c/t╬r"_cp);
        OLI_Printf(file, " = %.3lf", u);
        OLI_Printf(file, "  %s  1  %s╬r"_cp, Relation_Sign_Le(u, 1), Verdict(u));
        OLI_Printf(file, "\n");
    };
    bool first = true;
    if (r.U_ct2 > 0.01) {
        // For a tube the label is left out, since a support on one side has no meaning for a
        // closed round wall.
        line(tube ? nullptr : "einseitig gestützt: "_cp, r.U_ct2, first);
        first = false;
    }
    if (r.U_ct1 > 0.01) {
        line("beidseitig gestützt: "_cp, r.U_ct1, first);
        first = false;
    }
    // The total is printed only if there are two separate values to sum up, and not at detail 1.
    if (r.U_ct2 > 0.01 && r.U_ct1 > 0.01 && detail != 1 && r.U_ct > 0.01)
        line("gesamt: ", r.U_ct, first);
    OLI_Clear_Tabs();
}

void Print_Stress_Point(FILE* file, const char* label, const Section_Check_Point& p,
                        double tau_shown) {
    // The check result holds cm and kN/cm², so the factor 10 gives mm and N/mm². tau_shown is
    // passed apart from the point because the line for the largest shear stress shows the
    // magnitude, the others the signed value.
    OLI_Printf(file,
               "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², "
               "╠╬\\v╬r = %.2lf N/mm²\n"_cp,
               Print_Line_Prefix, label, 10 * p.y, 10 * p.z, 10 * p.sigma, 10 * tau_shown,
               10 * p.sigma_v);
}

// One line of the elastic check after a tab: the stress against its
// strength and the utilisation, values in N/mm².
void Print_Stress_Ratio(FILE* file, const char* stress, double s, const char* strength, double Rd,
                        const char* ratio, double U) {
    OLI_Printf(file, "╬t%s = %.2lf N/mm²  %s  %s = %.2lf N/mm²  ê  %s = %.3lf  %s  1  %s\n"_cp,
               stress, s, Relation_Sign_Le(s, Rd), strength, Rd, ratio, U, Relation_Sign_Le(U, 1),
               Verdict(U));
}

void Print_Elastic(FILE* file, const Section_Check_Result& r, int detail, int section_type) {
    const char* pre = Print_Line_Prefix;
    const Section_Check_Point* pt = r.points;
    if (detail >= 2) {
        // The largest magnitude may belong to the negative end: extremes of -18 and 12 kN/cm² give
        // 18, printed as 180 N/mm².
        const double s =
            std::max(std::fabs(pt[kPoint_Sigma_Min].sigma), std::fabs(pt[kPoint_Sigma_Max].sigma));
        const double t =
            std::max(std::fabs(pt[kPoint_Tau_Min].tau), std::fabs(pt[kPoint_Tau_Max].tau));
        OLI_Printf(file, "%selastische Spannungen: ", pre);
        OLI_Printf(file, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²"_cp, 10 * s, 10 * t);
        OLI_Printf(file, ",  max ╠╬\\v╬r = %.2lf N/mm²"_cp, 10 * pt[kPoint_Sigma_V].sigma_v);
        OLI_Printf(file, "\n");
    }
    // Kept so that the indent can be put back after the point lines, which are set 0.3 further in.
    const double indent = OLI_Get_Left_Indent();
    const bool detailed = detail >= 2;
    if (detailed) {
        const double tabs[2] = {9.0, 35.0};
        OLI_Set_Tabs(2, nullptr, tabs, 2);
        OLI_Set_Left_Indent(indent + 0.3);
        // Rectangular hollow sections and flat bars get no lines with the place of the extreme
        // stresses, only the summary and the proof.
        if (section_type != SECTION_TYPE_RHS && section_type != SECTION_TYPE_FLAT_BAR) {
            if (Passes(pt[kPoint_Sigma_Max].sigma))
                Print_Stress_Point(file, "max ╠╬\\x╬r"_cp, pt[kPoint_Sigma_Max],
                                   pt[kPoint_Sigma_Max].tau);
            if (Passes(pt[kPoint_Sigma_Min].sigma))
                Print_Stress_Point(file, "min ╠╬\\x╬r"_cp, pt[kPoint_Sigma_Min],
                                   pt[kPoint_Sigma_Min].tau);
            // Takes the shear extreme of larger magnitude; on a tie the maximum is used.
            const Section_Check_Point& tp =
                std::fabs(pt[kPoint_Tau_Max].tau) >= std::fabs(pt[kPoint_Tau_Min].tau)
                    ? pt[kPoint_Tau_Max]
                    : pt[kPoint_Tau_Min];
            if (Passes(tp.tau)) Print_Stress_Point(file, "max Í"_cp, tp, std::fabs(tp.tau));
            Print_Stress_Point(file, "max ╠╬\\v╬r"_cp, pt[kPoint_Sigma_V], pt[kPoint_Sigma_V].tau);
        }
        OLI_Set_Left_Indent(indent);
        OLI_Clear_Tabs();
        OLI_Printf(file, "%szul. ", pre);
        // The names printed here and the strengths printed after them depend on the same
        // conditions, so the two lists stay in step. A change to one must be made to the other.
        if (r.U_sigma > 0.001) OLI_Printf(file, "Normal-, ");
        if (r.U_tau > 0.001) OLI_Printf(file, "Schub-, ");
        OLI_Printf(file, "Vergleichsspannung: ");
        if (r.U_sigma > 0.001) OLI_Printf(file, "╠╬\\x,Rd╬r = %.1lf N/mm²,  "_cp, 10 * r.sigma_Rd);
        if (r.U_tau > 0.001) OLI_Printf(file, "Í╬\\Rd╬r = %.1lf N/mm²,  "_cp, 10 * r.tau_Rd);
        OLI_Printf(file, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, 10 * r.sigma_v_Rd);
    }
    OLI_Set_Tab(2, 8.0);
    OLI_Printf(file, "%sNachweis: ", pre);
    // Set once a line for normal or shear stress has been written. The first ratio then stands
    // directly behind "Nachweis: ", later ones need the prefix, the von Mises ratio gets a
    // subscript of its own, and a total line follows.
    bool before = false;
    if (detailed && r.U_sigma > 0.001) {
        Print_Stress_Ratio(file, "max |╠╬\\x╬r|"_cp, std::fabs(pt[kPoint_Sigma_Abs].sigma) * 10,
                           "╠╬\\x,Rd╬r"_cp, 10 * r.sigma_Rd, "U╬\\╠x╬r"_cp, r.U_sigma);
        before = true;
    }
    if (detailed && r.U_tau > 0.001) {
        if (before) OLI_Printf(file, "%s", pre);
        Print_Stress_Ratio(file, "max Í"_cp, std::fabs(pt[kPoint_Tau_Abs].tau) * 10, "Í╬\\Rd╬r"_cp,
                           10 * r.tau_Rd, "U╬\\Í╬r"_cp, r.U_tau);
        before = true;
    }
    if (before) OLI_Printf(file, "%s", pre);
    Print_Stress_Ratio(file, "╠╬\\v╬r"_cp, pt[kPoint_Sigma_V].sigma_v * 10, "╠╬\\v,Rd╬r"_cp,
                       10 * r.sigma_v_Rd, before ? "U╬\\╠v╬r"_cp : "U╬\\╠╬r"_cp, r.U_v);
    // With the von Mises ratio alone there is nothing to sum up, so the total appears only after
    // separate ratios.
    if (before)
        OLI_Printf(file, "%s╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n"_cp, pre, r.U_el,
                   Relation_Sign_Le(r.U_el, 1), Verdict(r.U_el));
    OLI_Clear_Tabs();
}

// The values of one plate of the partial-internal-forces method: shear
// force, torsion and shear utilisation, the flange bending (none in a web)
// with its utilisation and reduction, the limit normal forces.
struct TSV_Plate {
    // V is in kN, T in kN cm and U_tau is a ratio. The print turns the moments into kNm with the
    // factor 0.01.
    double V, T, U_tau;
    bool bending;
    // M_Sa is the flange moment in kN cm. U_MS refers to the strength reduced by rho, so the
    // stress is U_MS * rho * f.
    double M_Sa, U_MS, rho;
    double N_max, N_min;
};

// The line of one plate; the strengths tau_R and f from t.
void Print_TSV_Plate(FILE* file, const char* head, const char* sub, const TSV_Plate& plate,
                     const TSV_Result& t) {
    const double V = plate.V, T = plate.T, U_tau = plate.U_tau, tau_R = t.tau_R;
    const bool bending = plate.bending;
    const double M_Sa = plate.M_Sa, U_MS = plate.U_MS, rho = plate.rho, f = t.f;
    const double N_max = plate.N_max, N_min = plate.N_min;
    const char* pre = Print_Line_Prefix;
    OLI_Printf(file, "%s%s", pre, head);
    bool first = true;
    // The first item stays behind the plate's head; each later one begins a new line at the tab.
    // Items that share a line write a comma instead of calling this.
    auto next = [&] {
        if (!first) OLI_Printf(file, "\n%s ╬t"_cp, pre);
        first = false;
    };
    bool force = false;
    if (Passes(V)) {
        next();
        OLI_Printf(file, "Querkraft V╬\\%s╬r = %.2lf kN"_cp, sub, V);
        force = true;
    }
    if (Passes(T)) {
        if (force)
            OLI_Printf(file, ", ");
        else
            next();
        OLI_Printf(file, "Torsion T╬\\p%s╬r = %.2lf kNm"_cp, sub, T * 0.01);
        force = true;
    }
    // A flange shows its shear stress only together with a shear force or torsion printed before;
    // the web shows it on its own as well.
    if (U_tau > 0.001 && (force || !bending)) {
        if (force)
            OLI_Printf(file, ", ");
        else
            next();
        // The stress is recovered from the utilisation, since only that is stored: U_tau = 0.5
        // with tau_R = 13.5 kN/cm² gives 67.5 N/mm².
        OLI_Printf(file, "Schubspg. Í╬\\%s╬r = %.2lf N/mm²"_cp, sub, 10 * U_tau * tau_R);
        OLI_Printf(file, "  ê  U╬\\Í,%s╬r = %.3lf"_cp, sub, U_tau);
    }
    if (bending && Passes(M_Sa)) {
        next();
        OLI_Printf(file, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm"_cp, sub, M_Sa * 0.01);
        OLI_Printf(file, ", ");
        // A flange moment without a utilisation means that no ratio could be stated, so the
        // message that no further load can be taken replaces it.
        if (U_MS > 0.001) {
            // Example: U_MS = 0.4, rho = 0.9 and f = 23.5 kN/cm² give 84.6 N/mm².
            OLI_Printf(file, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²"_cp, sub, 10 * U_MS * rho * f);
            OLI_Printf(file, "  ê  U╬\\╠,%s╬r = %.3lf"_cp, sub, U_MS);
        } else {
            OLI_Printf(file, "keine weitere Lastaufnahme möglich %s"_cp,
                       Markup_Error_Exclamation());
        }
    }
    if (Passes(N_max) || Passes(N_min)) {
        next();
        OLI_Printf(file, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN"_cp,
                   sub, N_max, sub, N_min);
    }
    OLI_Printf(file, "\n");
}

void Print_TSV(FILE* file, const Section_Check_Result& r, int detail) {
    const TSV_Result& t = r.tsv;
    const char* pre = Print_Line_Prefix;
    OLI_Set_Tab(2, 10.0);
    if (detail >= 2) {
        OLI_Printf(file,
                   "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf "
                   "N/mm²\n"_cp,
                   pre, 10 * t.f, 10 * t.tau_R);
        // A plate is left out entirely if its forces, moments and limit forces are all close to 0;
        // a utilisation alone does not bring it into the list.
        if (Passes(t.V_o) || Passes(t.M_xp_o) || Passes(t.M_Sa_o) || Passes(t.N_o_max) ||
            Passes(t.N_o_min))
            Print_TSV_Plate(file, "Obergurt: ╬t"_cp, "O",
                            {t.V_o, t.M_xp_o, t.U_tau_o, true, t.M_Sa_o, t.U_MS_o, t.rho_o,
                             t.N_o_max, t.N_o_min},
                            t);
        if (Passes(t.V_u) || Passes(t.M_xp_u) || Passes(t.M_Sa_u) || Passes(t.N_u_max) ||
            Passes(t.N_u_min))
            Print_TSV_Plate(file, "Untergurt: ╬t"_cp, "U",
                            {t.V_u, t.M_xp_u, t.U_tau_u, true, t.M_Sa_u, t.U_MS_u, t.rho_u,
                             t.N_u_max, t.N_u_min},
                            t);
        // The web has no flange bending, hence false and three zeros. Its positive and negative
        // plastic normal forces take the places of N_max and N_min.
        if (Passes(t.V_s) || Passes(t.M_xp_s) || Passes(t.N_pl_s) || Passes(t.N_pl_s_neg))
            Print_TSV_Plate(file, "Steg: ╬t"_cp, "S",
                            {t.V_s, t.M_xp_s, t.U_tau_s, false, 0, 0, 0, t.N_pl_s, t.N_pl_s_neg},
                            t);
    }
    if (Passes(t.N) || Passes(t.M_y_s)) {
        OLI_Printf(file, "%sHauptbieg.: ╬t"_cp, pre);
        // Tells the moment below whether the line already holds the normal force; if so, the
        // moment moves to a new line under the tab.
        bool n_piece = false;
        if (Passes(t.N)) {
            OLI_Printf(file, "N = %.2lf kN", t.N);
            n_piece = true;
            if (Passes(t.N_min) || Passes(t.N_max)) {
                OLI_Printf(file, ", ");
                OLI_Printf(file, "Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN"_cp,
                           t.N_max, t.N_min);
                if (t.U_N > 0.001) OLI_Printf(file, "  ê  U╬\\N╬r = %.3lf"_cp, t.U_N);
            }
        }
        if (Passes(t.M_y_s)) {
            if (n_piece) OLI_Printf(file, "%s", "\n ╬t"_cp);
            OLI_Printf(file, "M╬\\y╬r = %.2lf kNm"_cp, t.M_y_s * 0.01);
            OLI_Printf(file, ", ");
            // If both limit moments vanish while a moment acts, nothing is left to compare it
            // with, and the message takes the place of the ratio.
            if (Passes(t.M_max_s) || Passes(t.M_min_s)) {
                OLI_Printf(file, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm"_cp,
                           t.M_max_s * 0.01, t.M_min_s * 0.01);
                if (t.U_My > 0.001) OLI_Printf(file, "  ê  U╬\\My╬r = %.3lf"_cp, t.U_My);
            } else {
                OLI_Printf(file, "keine weitere Lastaufnahme möglich %s"_cp,
                           Markup_Error_Exclamation());
            }
        }
        OLI_Printf(file, "\n");
    }
    // Stands outside the conditions above, so the total is printed at detail 1 too.
    OLI_Printf(file, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf", pre, t.U);
    OLI_Printf(file, "  %s  1  %s", Relation_Sign_Le(t.U, 1), Verdict(t.U));
    OLI_Printf(file, "\n");
    OLI_Clear_Tabs();
}

}  // namespace

// The member check on the section model at mid-length, and its print.
[[gnu::noinline]] static int Check_Section_Thin_Walled(const Section_Desc_Record* model, int method,
                                                       int checks, double gamma_M0, int tube,
                                                       const Forces& f, const Outputs& out,
                                                       FILE* file, int detail) {
    Section_Request request{};
    Profile_Values values{};
    Profile_Name_Record name{};
    name.mark = ' ';
    request.reserved0 = -1;  // state: not converted
    request.request_code = -1;
    // If the section cannot be formed, the request keeps its -1 marks and the options stay 0. The
    // call below is still made, and its status word decides what happens.
    if (Section_Desc_At(model, 0.5, &request, &values, &name)) {
        request.reserved0 = 2;
        values.option[0] = method < 1 ? 2 : 3;
        values.option[1] = 1;       // c/t classification
        values.option[2] = 4;       // sigma_v proof
        values.option[3] = 0x1000;  // no alpha_pl limitation
        if (method >= 1) {
            // For a plastic method the section is first offered to the I-section routine. Any
            // answer other than kTSV_Prepared becomes the new selection and replaces the 3 set
            // above.
            const int answer = TSV_Calc_I_Section(1, &request, &values, &name, 0);
            if (answer != kTSV_Prepared) values.option[0] = answer;
        }
    }
    const bool heading = file && detail >= 1;
    // Printed before the check, so that a refusal also appears under its heading with the forces
    // it concerns.
    if (heading) Print_Heading(file, method, checks, f);

    const int32_t opts[2] = {kCheck_EN1993, 0};
    // Slots are counted from 1 and o[0] stays unused: 1 and 2 are the normal stresses, 3 the shear
    // stress, 4 sigma_v and 6 the limit moment.
    double o[10] = {};
    Section_Check_Result r{};
    // The forces go in the order N, V_y, V_z, T_t, M_y, M_z, T_w, B, which differs from the order
    // in Forces.
    const int32_t word =
        Section_Check_Call(opts, f.N, f.V_y, f.V_z, f.T_t, f.M_y, f.M_z, f.T_w, f.B, &request,
                           &name, &values, gamma_M0, &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                           &o[7], &o[8], &o[9], 0, 1, nullptr, nullptr, &r);
    // On this exit none of the caller's results has been written, so they keep their former
    // values.
    if (!(word & kResistance_Checked)) {
        if (heading) OLI_Printf(file, "%sNachweis wurde nicht geführt\n"_cp, Print_Line_Prefix);
        return 0;
    }

    // Solid bars modelled as boxes, overhangs of plate-built boxes.
    const bool plastic_sel =
        (r.sel_final & (kSel_Interaction | kSel_Plastic_Limit | kSel_TSV_Ex | kSel_TSV_I)) != 0;
    const double* d = model->start;
    // U_ct2 is dropped if d[2] is smaller than d[1] plus half of d[6]: 20, 1 and 20 for d[1], d[6]
    // and d[2] give 204.999 > 200. The 0.001 keeps the value when both sides are equal.
    if (model->type == SECTION_TYPE_Q24 && 10 * d[1] + 5 * d[6] - 0.001 > 10 * d[2]) r.U_ct2 = 0.0;
    // Twice d[6] equal to d[0] or d[1] means that the walls meet and the box is solid, as with
    // d[6] = 1 and d[1] = 2. The c/t values are then halved, but not for a plastic selection.
    if (model->type == SECTION_TYPE_RHS && !plastic_sel &&
        (std::fabs(20 * d[6] - 10 * d[1]) < 0.001 || std::fabs(20 * d[6] - 10 * d[0]) < 0.001)) {
        r.U_ct1 *= 0.5, r.U_ct2 *= 0.5, r.U_ct *= 0.5;
    }
    // Formed anew because the corrections above may have lowered the parts; the old maxima would
    // still contain the uncorrected values.
    r.U_ct = std::max(r.U_ct1, r.U_ct2);
    r.U_total = std::max({r.U_ct, r.U_proof, r.U_b});
    const bool tsv = (r.sel_final & kSel_TSV_I) != 0;
    const bool elastic = (r.sel_final & kSel_Elastic_Any) != 0;
    // Clamping comes before both the output and the print, so the caller and the print list see
    // the same figures.
    if (tsv) {
        for (double* u : {&r.tsv.U_tau, &r.tsv.U_tau_o, &r.tsv.U_tau_u, &r.tsv.U_tau_s, &r.tsv.U_MS,
                          &r.tsv.U_MS_o, &r.tsv.U_MS_u, &r.tsv.U_N, &r.tsv.U_My, &r.tsv.U})
            *u = Clamp_One(*u);
    }
    if (elastic)
        for (double* u : {&r.U_sigma, &r.U_tau, &r.U_v, &r.U_el}) *u = Clamp_One(*u);
    for (double* u : {&r.U_ct1, &r.U_ct2, &r.U_ct, &r.U_proof, &r.U_total}) *u = Clamp_One(*u);
    // Utilisations that were not asked for disappear from the print. U_total was formed earlier
    // and still contains their share.
    if (!out.U_proof) r.U_proof = 0.0;
    if (!out.U_ct) r.U_ct1 = r.U_ct2 = r.U_ct = 0.0;
    // Without checks only the plastic values count: utilisations and stresses are reported as 0,
    // while the limit moment in o[6] is kept.
    if (!checks) {
        for (double* u : {&r.U_sigma, &r.U_tau, &r.U_v, &r.U_el, &r.U_ct1, &r.U_ct2, &r.U_proof,
                          &r.U_ct, &r.U_b, &r.U_total})
            *u = 0.0;
        o[1] = o[2] = o[3] = o[4] = 0.0;
    }
    Put(out.U, r.U_total);
    Put(out.U_proof, r.U_proof);
    Put(out.U_ct, r.U_ct);
    // The two normal stresses are sorted here, so the caller gets the maximum and minimum
    // whichever slot they came in.
    Put(out.sigma_max, std::max(o[1], o[2]));
    Put(out.sigma_min, std::min(o[1], o[2]));
    Put(out.tau, o[3]);
    Put(out.sigma_v, o[4]);
    Put(out.M_pl, o[6]);

    int32_t result = word;
    // A plastic method that ended in an elastic proof also reports the limit-moment flag. This
    // goes into result; word remains as the check returned it.
    if (method >= 1 && !(word & kResistance_Limit_Moment) && elastic)
        result |= kResistance_Limit_Moment;

    // The results have been handed over by now; what follows only prints and picks the return
    // value.
    if (!file) return result;
    const char* pre = Print_Line_Prefix;
    if (word & kResistance_Not_Verifiable) {
        OLI_Printf(file, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", pre,
                   Markup_Error_Exclamation());
        return word;
    }
    // A plastic request without a plastic selection is reported in the print. If an elastic proof
    // was made instead, the output goes on with it, otherwise it ends here.
    if (method != 0 && !plastic_sel) {
        OLI_Printf(file, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", pre);
        if (elastic) OLI_Printf(file, " %s", Markup_Error_Exclamation());
        OLI_Printf(file, "\n");
        if (!elastic) return word;
    }
    if (!checks) {
        OLI_Printf(file, "%s", pre);
        if (result & kResistance_Limit_Moment) {
            if (detail >= 1) OLI_Printf(file, "plastisches Grenzmoment: ");
            OLI_Printf(file, "M╬\\pl,N,Q╬r = %.2lf kNm\n"_cp, o[6]);
        }
        return word;
    }
    if (detail <= 0) {
        // Short form on one line: stress and c/t utilisation with their verdicts, and no line at
        // all if both are practically 0.
        if (r.U_proof > 0.001 || r.U_ct > 0.001) {
            OLI_Printf(file, "%s", pre);
            if (r.U_proof > 0.001) {
                OLI_Printf(file, "U╬\\╠╬r = %.3lf"_cp, r.U_proof);
                OLI_Printf(file, "  %s  1  %s╬r"_cp, Relation_Sign_Le(r.U_proof, 1),
                           Verdict(r.U_proof));
                if (r.U_ct > 0.001) OLI_Printf(file, ",  ");
            }
            if (r.U_ct > 0.001) {
                OLI_Printf(file, "U╬\\c/t╬r = %.3lf"_cp, r.U_ct);
                OLI_Printf(file, "  %s  1  %s╬r"_cp, Relation_Sign_Le(r.U_ct, 1), Verdict(r.U_ct));
            }
            OLI_Printf(file, "\n");
        }
        return result;
    }
    // The partial-internal-forces print has priority; the elastic one is used only if that method
    // was not selected.
    if (tsv)
        Print_TSV(file, r, detail);
    else if (elastic)
        Print_Elastic(file, r, detail, model->type);
    if (r.U_ct1 > 0.01 || r.U_ct2 > 0.01) Print_Ct_Block(file, r, detail, tube != 0);
    return result;
}

// Affects each later Suffix_Text call until it is called again.
void Set_Suffix_Number(int number) {
    g_suffix_number = number;
}

// The text lives in one static buffer that the next call overwrites, so a caller that keeps it
// must copy it. 7 gives "_7"; the longest int needs 13 characters with the terminator and fits.
const char* Suffix_Text() {
    static char text[16];
    std::snprintf(text, sizeof text, "_%d", g_suffix_number);
    return text;
}

namespace {

// The check with the forces f (kN, kNm, kNm²) and the results wanted in out.
int Section_Resistance(const Steel_Profile* profile, const Section_Resistance_Options& o, Forces f,
                       const Outputs& out, FILE* file, int detail) {
    if (!profile) return 0;
    const double gamma_M0 = o.gamma_M0;
    const int checks = o.checks, method = o.method;
    // Force noise.
    for (double* v : {&f.N, &f.V_y, &f.V_z})
        if (std::fabs(*v) < 0.01) *v = 0.0;
    // The limits follow the units: forces below 0.01 kN, that is 10 N, become 0, moments below
    // 0.0001 kNm, that is 0.1 N m. f is a copy, so the caller's forces do not change.
    for (double* v : {&f.M_y, &f.M_z, &f.T_t, &f.T_w})
        if (std::fabs(*v) < 0.0001) *v = 0.0;
    if (std::fabs(f.B) < 0.000001) f.B = 0.0;
    const bool print = file && detail >= 1;
    // Only a check can be skipped for lack of load; with checks off the plastic values are still
    // wanted at zero forces.
    if (checks) {
        bool loaded = false;
        for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B})
            loaded = loaded || std::fabs(v) >= 0.001;
        // This limit is coarser than the noise limit for moments: 0.0005 kNm survives the step
        // above but still counts as no load. The return leaves the results unwritten.
        if (!loaded) {
            if (print)
                OLI_Printf(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp,
                           Print_Line_Prefix, Markup_Warning_Exclamation());
            return 0;
        }
    }
    const int type = profile->type;
    const bool imported = profile->source == kProfile_Imported;

    // Prints the reason from detail 1 on and yields 0, so that a branch can refuse and return in
    // one statement.
    auto refuse = [&](Printf_Format<const char*, const char*> text) {
        if (print) OLI_Printf(file, text, Print_Line_Prefix, Markup_Error_Exclamation());
        return 0;
    };
    // EN 1993-1-1 6.2.7(7): warping torsion of hollow sections and bars neglected.
    auto warping_rule = [&] {
        // Changes f itself, which the check functions read later, so it has to run before them.
        // The note is printed only if there was something to neglect.
        if (std::fabs(f.T_w) > 0.0001 || std::fabs(f.B) > 0.000001) {
            f.T_w = f.B = 0.0;
            if (print) {
                // The last case stands for round bars without testing for them; this holds because
                // the rule is called only for tubes, flat bars and round bars.
                const char* what = type == kType_Tube       ? "Hohlprofil"
                                   : type == kType_Flat_Bar ? "Flachstahl"
                                                            : "Rundstahl";
                OLI_Printf(file,
                           "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                           "berücksichtigt.\n"_cp,
                           Print_Line_Prefix, what);
            }
        }
    };
    auto thin_walled = [&](int model, int code) -> int {
        Section_Desc_Record* record = Profile_To_Thin_Walled_Section(profile, model);
        if (!record) return 0;
        // The section model works from the grade code, the profile from its own f_y. If they
        // differ by more than 1 N/mm², for example 345 against 355, the result would rest on
        // another strength, so the check is not run and the difference is returned as a status.
        const double f_y = StGuete_Get_fy(Material_Grade_Code(&profile->material),
                                          Get_Profile_Max_Thickness(profile));
        if (std::fabs(f_y - profile->material.f_y) > 1.0) return kResistance_Grade_Differs;
        return Check_Section_Thin_Walled(record, code, checks, gamma_M0, type == kType_Tube, f, out,
                                         file, detail);
    };
    const bool bar = type == kType_Flat_Bar || type == kType_Round_Bar;
    // Imported profiles are left out, so their warping torsion is kept whatever their type.
    const bool bar_or_tube = (bar || type == kType_Tube) && !imported;
    constexpr Printf_Format<const char*, const char*> plastic_refusal =
        "%splastischer Nachweis für dieses Profil nicht möglich %s\n"_cp;

    // A negative method runs as method 2 and comes before the refusals below, so bars pass through
    // here as well.
    if (method < 0) {
        if (bar_or_tube) warping_rule();
        return thin_walled(0, 2);
    }
    // Elastic check: bars that are not imported use the closed form, the other profiles the
    // thin-walled model. The test for imported must come first, or an imported bar would end up in
    // the closed form.
    if (method == 0) {
        if (bar_or_tube) warping_rule();
        if (imported) return thin_walled(1, 0);
        if (bar) return Check_Bar(profile, gamma_M0, o.switch_b, o.switch_c, f, out, file, detail);
        return thin_walled(1, 0);
    }
    // From here on the method is positive. Imported profiles are refused for method 1 only and
    // skip the rules by type that follow.
    if (imported) {
        if (method == 1) return refuse("%sX7-SILOX-Profil: Nachweis nicht möglich %s\n"_cp);
        return thin_walled(0, method);
    }
    if (type == kType_Round_Bar) return refuse(plastic_refusal);
    // Must stand before the refusal of flat bars, because method 3 accepts them; round bars have
    // already been turned away.
    if (method == 3) {
        if (type == kType_Tube || type == kType_Flat_Bar) warping_rule();
        return thin_walled(0, method);
    }
    if (type == kType_Flat_Bar) return refuse(plastic_refusal);
    // Method 1 does not take hollow sections. The tube is tested through Profile_Types_Match, not
    // by plain equality as elsewhere in this function.
    if (method == 1 && (type == kType_Rectangular_Hollow || Profile_Types_Match(kType_Tube, type)))
        return refuse(plastic_refusal);
    if (type == kType_Tube) warping_rule();
    return thin_walled(0, method);
}

}  // namespace

int Check_Section_Resistance(const Steel_Profile* profile, const Section_Resistance_Options& o,
                             const Cross_Section_Forces& forces, Section_Resistance_Result* result,
                             FILE* file, int detail) {
    const Forces f{forces.N,   forces.M_y, forces.M_z, forces.V_y,
                   forces.V_z, forces.T_t, forces.T_w, forces.B};
    // Stands in for a missing result, so the pointers below are never null; through this entry
    // U_proof and U_ct therefore always count as wanted.
    Section_Resistance_Result unused;
    Section_Resistance_Result& r = result ? *result : unused;
    // Filled by position, so the order has to match the members of Outputs.
    const Outputs out{&r.U,         &r.U_proof, &r.U_ct,    &r.sigma_max,
                      &r.sigma_min, &r.tau,     &r.sigma_v, &r.M_pl_N_Q};
    return Section_Resistance(profile, o, f, out, file, detail);
}

int Check_Section_Resistance(const Steel_Profile* profile, double gamma_M0, int switch_b,
                             int switch_c, int checks, int method, double N, double M_y, double M_z,
                             double V_y, double V_z, double T_t, double T_w, double B, double* U,
                             double* U_proof, double* U_ct, double* sigma_max, double* sigma_min,
                             double* tau, double* sigma_v, double* M_pl_N_Q, FILE* file,
                             int detail) {
    // Here the caller's pointers go through unchanged, and a null one also tells the check what is
    // not wanted. The targets are not preset: after an early return they still hold their former
    // values.
    const Outputs out{U, U_proof, U_ct, sigma_max, sigma_min, tau, sigma_v, M_pl_N_Q};
    return Section_Resistance(profile, {gamma_M0, switch_b, switch_c, checks, method},
                              {N, M_y, M_z, V_y, V_z, T_t, T_w, B}, out, file, detail);
}
