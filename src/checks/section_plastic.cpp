// Plastic cross-section resistance in closed form (see section_plastic.h).
#include "checks/section_plastic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "parts/buckling_premises.h"
#include "parts/composed_section.h"
#include "parts/material.h"
#include "parts/profile_bridge.h"
#include "parts/section_class.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

enum class Shape { I, Hollow, Tube, Flat };

double Clamp_One(double u) {
    return u > 1.0 && u < 1.001 ? 1.0 : u;
}

// Subscript history of a resistance: "pl," then "T,", "V,", "N," as the
// reductions are applied.  Rd() is the text before "Rd"; Bare() drops the
// last comma for the formats that write their own.
struct History {
    std::string text = "pl,";
    const char* Rd() const { return text.c_str(); }
    std::string Bare() const { return text.substr(0, text.size() - 1); }
};

struct Printer {
    FILE* file;
    int level;
    const char* pre;
    explicit operator bool() const { return file != nullptr; }
    // A text as it stands (never read as a format).
    void operator()(const char* text) const {
        if (file) OLI_Printf(file, "%s", text);
    }
    template <class A, class... Args>
    void operator()(Printf_Format<A, Args...> format, A a, Args... args) const {
        if (file) OLI_Printf(file, format, a, args...);
    }
    // "Nachweis: <what> = U  <=  1  ok"
    void Proof(const char* what, double U) const {
        if (!file) return;
        OLI_Printf(file, "%s", pre);
        if (level >= 1) OLI_Printf(file, "%s", "Nachweis: ");
        OLI_Printf(file, "%s", what);
        OLI_Printf(file, " = %.3lf  %s  1  %s╬r"_cp, U, Relation_Sign_Le(U, 1),
                   U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
        OLI_Printf(file, "\n");
    }
    void Title(const char* title) const {
        if (file && level >= 1) OLI_Printf(file, "%s╬_%s"_cp, pre, title);
    }
};

// One entry of a force or resistance list: separator empty before the
// first entry, ", " after it, a line break before the fifth.
struct List {
    const Printer& p;
    int written = 0;
    const char* Sep() {
        const char* sep = written == 0 ? "" : ", ";
        if (written == 4) {
            p("\n%s  ", p.pre);
            sep = "";
        }
        ++written;
        return sep;
    }
};

// A refusal: the check is not possible for this profile or these forces.
void Refuse(const Printer& P, Printf_Format<const char*, const char*> text) {
    if (P.level >= 1) P(text, P.pre, Markup_Error_Exclamation());
}

// Forces below the noise of a load combination count as zero.
void Remove_Noise(Cross_Section_Forces& f) {
    auto noise = [](double& v, double limit) {
        if (std::fabs(v) < limit) v = 0.0;
    };
    noise(f.N, 10), noise(f.V_y, 10), noise(f.V_z, 10);
    noise(f.M_y, 100), noise(f.M_z, 100), noise(f.T_t, 100), noise(f.T_w, 100), noise(f.B, 1000);
}

bool All_Zero(const Cross_Section_Forces& f) {
    return std::max({std::fabs(f.N), std::fabs(f.M_y), std::fabs(f.M_z), std::fabs(f.V_y),
                     std::fabs(f.V_z), std::fabs(f.T_t), std::fabs(f.T_w), std::fabs(f.B)}) < 0.001;
}

// The shape of a profile the closed form covers; false (and the refusal
// printed) for any other.
bool Admitted_Shape(const Steel_Profile& p0, const Printer& P, Shape& shape) {
    if (p0.source == kProfile_Imported) {
        Refuse(P, "%sX7-SILOX-Profil: Berechnung nicht möglich %s\n"_cp);
        return false;
    }
    if (Profile_Types_Match(4, p0.type))
        shape = Shape::I;
    else if (p0.type == kType_Rectangular_Hollow)
        shape = Shape::Hollow;
    else if (p0.type == kType_Tube)
        shape = Shape::Tube;
    else if (p0.type == kType_Flat_Bar)
        shape = Shape::Flat;
    else {
        Refuse(P, "%sBerechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich %s\n"_cp);
        return false;
    }
    auto differ = [](double a, double b) {
        return std::fabs(a - b) > 0.1 * std::max(std::fabs(a), std::fabs(b));
    };
    if (shape == Shape::I && (differ(p0.d3, p0.d5) || differ(p0.d4, p0.d6))) {
        Refuse(P,
               "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich "
               "%s\n"_cp);
        return false;
    }
    return true;
}

// One plastic check: the forces, the plastic values and the resistances as
// the proofs of EN 1993-1-1 6.2 reduce them one after the other.
struct Plastic_Check {
    Printer P;
    int detail;
    Shape shape;
    double gamma_M;
    const char* g;  // subscript of gamma: "0" or ",fi"
    const char* x = Times_Sign;
    bool tube = shape == Shape::Tube;

    double N = 0, M_y = 0, M_z = 0, V_y = 0, V_z = 0, T_t = 0, T_w = 0, B = 0;
    bool both_V = false, both_M = false;  // a tube's two components joined
    bool has_N = false, has_Vy = false, has_Vz = false, has_My = false, has_Mz = false,
         has_T = false;

    double h = 0, t_w = 0, b_fo = 0, t_fo = 0, b_fu = 0, t_fu = 0, f_y = 0, E = 0;
    Steel_Profile q{};  // with its plastic moduli
    double A = 0, N_pl = 0, M_pl_y = 0, M_pl_z = 0, V_pl_z = 0, V_pl_y = 0;

    History hN{}, hVz{}, hVy{}, hMy{}, hMz{};
    double tau_Rd = 0, tau_t = 0;
    double V_Rd_z = 0, V_Rd_y = 0;
    double rho_z = 0, rho_y = 0;
    bool cap_z = false, cap_y = false;
    double A_w = 0, A_f = 0, A_V = 0, N_Rd = 0;
    bool reduced = false;  // N_Rd reduced by shear
    double n = 0;          // |N_Ed| / N_Rd
    double M_Rd_y = 0, M_Rd_z = 0;
    double U_resistance = 0;

    void Set_Forces(const Cross_Section_Forces& f);
    void Set_Geometry(const Steel_Profile& p0);
    void Print_Forces() const;
    bool Premises(const Steel_Profile* profile, int switch_b, FILE* file);
    void Plastic_Values(const Steel_Profile& p0);
    void Proofs();
    bool Over(double u) {
        U_resistance = std::max(U_resistance, u);
        return u > 1.0;
    }
    double Torsion();
    void Shear_Reduced_By_Torsion();
    double Shear();
    void Shear_Reduction_Factors();
    void Normal_Force_Reduced_By_Shear();
    double Normal_Force();
    void Bending_Reduced_By_Shear();
    void Bending_Reduced_By_Normal_Force();
    void Normal_Force_Factors_I(const char* nb, const char* red, double& f_Ny, double& f_Nz);
    double Bending();
};

// A tube carries the resultants.
void Plastic_Check::Set_Forces(const Cross_Section_Forces& f) {
    N = f.N, M_y = f.M_y, M_z = f.M_z, V_y = f.V_y, V_z = f.V_z, T_t = f.T_t, T_w = f.T_w, B = f.B;
    if (tube) {
        both_V = std::fabs(V_y) > 10 && std::fabs(V_z) > 10;
        both_M = std::fabs(M_y) > 100 && std::fabs(M_z) > 100;
        V_z = std::hypot(V_y, V_z), V_y = 0.0;
        M_y = std::hypot(M_y, M_z), M_z = 0.0;
    }
    has_N = std::fabs(N) > 10, has_Vy = std::fabs(V_y) > 10, has_Vz = std::fabs(V_z) > 10;
    has_My = std::fabs(M_y) > 100, has_Mz = std::fabs(M_z) > 100, has_T = std::fabs(T_t) > 100;
}

void Plastic_Check::Set_Geometry(const Steel_Profile& p0) {
    h = p0.d1, t_w = p0.d2;
    b_fo = p0.d3, t_fo = p0.d4;
    b_fu = shape == Shape::I ? p0.d5 : p0.d3, t_fu = shape == Shape::I ? p0.d6 : p0.d4;
    f_y = p0.material.f_y, E = p0.material.E;
}

void Plastic_Check::Print_Forces() const {
    if (P && detail >= 1) {
        if (both_V || both_M) {
            P("%sKreis-Hohlprofil:  ", P.pre);
            if (both_V) P("V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN"_cp, V_z * 0.001);
            if (both_V && both_M) P(", ");
            if (both_M) P("M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm"_cp, M_y * 1e-6);
            P("\n");
        }
        P("%s%s%s", P.pre, "plastischer Spannungsnachweis", " für  "_cp);
        List l{P};
        if (has_N) P("%sN╬\\Ed╬r = %.2lf kN"_cp, l.Sep(), N * 0.001);
        if (has_My) {
            if (tube)
                P("%sM╬\\Ed╬r = %.2lf kNm"_cp, l.Sep(), M_y * 1e-6);
            else
                P("%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, l.Sep(), "y", M_y * 1e-6);
        }
        if (has_Vz) {
            if (tube)
                P("%sV╬\\Ed╬r = %.2lf kN"_cp, l.Sep(), V_z * 0.001);
            else
                P("%sV╬\\%s,Ed╬r = %.2lf kN"_cp, l.Sep(), "z", V_z * 0.001);
        }
        if (has_Mz) P("%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, l.Sep(), "z", M_z * 1e-6);
        if (has_Vy) P("%sV╬\\%s,Ed╬r = %.2lf kN"_cp, l.Sep(), "y", V_y * 0.001);
        if (has_T) P("%sT╬\\t,Ed╬r = %.2lf kNm"_cp, l.Sep(), T_t * 1e-6);
        if (std::fabs(T_w) > 100) P("%sM╬\\ð,Ed╬r = %.2lf kNm"_cp, l.Sep(), T_w * 1e-6);
        if (std::fabs(B) > 1000) P("%sB╬\\Ed╬r = %.2lf kNm²"_cp, l.Sep(), B * 1e-9);
        P("\n");
    }
}

// The class and shear-buckling premises of an I-profile and the warping
// torsion the closed form leaves out; false (and the refusal printed) when
// the check is not possible.
bool Plastic_Check::Premises(const Steel_Profile* profile, int switch_b, FILE* file) {
    if (shape == Shape::I) {
        int fails = 0;
        FILE* f1 = detail >= 1 ? file : nullptr;
        if (has_N || has_My || has_Mz)
            fails |=
                Check_Section_Class_Method(profile, 1, -N, -M_y, -M_z, gamma_M, switch_b, 0, f1, 1);
        if (has_Vy || has_Vz) fails |= Check_Shear_Buckling(h - t_fo - t_fu, t_w, f_y, E, f1, 1);
        if (fails) {
            Refuse(P, "%sNachweis nicht möglich %s\n"_cp);
            return false;
        }
    }
    if (tube || shape == Shape::Flat) {
        if (std::fabs(T_w) > 100 || std::fabs(B) > 1000) {
            if (detail >= 1)
                P("%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                  "berücksichtigt.\n"_cp,
                  P.pre, tube ? "Hohlprofil" : "Flachstahl");
        }
        T_w = B = 0.0;
    } else if (std::fabs(T_w) > 0.001 || std::fabs(B) > 0.001) {
        Refuse(P, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich %s\n"_cp);
        return false;
    }
    return true;
}

void Plastic_Check::Plastic_Values(const Steel_Profile& p0) {
    q = p0;
    Set_Plastic_Moduli_Flag(1);
    Compute_Profile_Values(&q, nullptr, 0, "");
    Set_Plastic_Moduli_Flag(0);
    A = q.A;
    N_pl = A * f_y / gamma_M;
    M_pl_y = q.W_pl_y * f_y / gamma_M, M_pl_z = q.W_pl_z * f_y / gamma_M;
    V_pl_z = q.A_vz * f_y / (kSqrt3 * gamma_M);
    V_pl_y = q.A_vy * f_y / (kSqrt3 * gamma_M);
    if (P) {
        P("%s%s", P.pre, "plastische Kenngrößen: "_cp);
        List l{P};
        if (has_N)
            P("%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN"_cp, l.Sep(), x, g, N_pl * 0.001);
        if (has_My) {
            if (tube)
                P("%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, l.Sep(), x, g,
                  M_pl_y * 1e-6);
            else
                P("%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, l.Sep(), x, g,
                  M_pl_y * 1e-6);
        }
        if (has_Vz) {
            if (tube)
                P("%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, l.Sep(),
                  x, x, g, V_pl_z * 0.001);
            else
                P("%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp,
                  l.Sep(), x, x, g, V_pl_z * 0.001);
        }
        if (has_Mz)
            P("%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, l.Sep(), x, g,
              M_pl_z * 1e-6);
        if (has_Vy)
            P("%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, l.Sep(), x,
              x, g, V_pl_y * 0.001);
        P("\n");
    }
}

// The proofs in the order of EN 1993-1-1 6.2; the first utilisation above 1
// ends them.
void Plastic_Check::Proofs() {
    if (Over(Torsion())) return;
    Shear_Reduced_By_Torsion();
    if (Over(Shear())) return;
    Shear_Reduction_Factors();
    Normal_Force_Reduced_By_Shear();
    if (Over(Normal_Force())) return;
    Bending_Reduced_By_Shear();
    Bending_Reduced_By_Normal_Force();
    Over(Bending());
}

// Torsion, EN 1993-1-1 6.2.7.
double Plastic_Check::Torsion() {
    tau_Rd = Div_By_Sqrt3(f_y, gamma_M);
    if (!has_T) return 0.0;
    double W_t = 0.0;
    switch (shape) {
        case Shape::Tube: {
            const double r_m = (h - t_w) / 2;
            W_t = 2 * std::numbers::pi * t_w * r_m * r_m;
            break;
        }
        case Shape::Hollow: {
            const double hh = h - t_fo, bb = b_fo - t_w;
            double A_m = hh * bb;
            if (q.rolled) {
                double c_o = 0, c_u = 0, c_2 = 0;
                Get_Profile_Corner_Legs(&q, &c_o, &c_u, &c_2);
                const double r = (c_o + c_u) / 2;
                A_m = r * (std::numbers::pi * r + 2 * (bb - 2 * r)) + (hh - 2 * r) * bb;
            }
            W_t = 2 * std::min(t_w, t_fo) * A_m;
            break;
        }
        case Shape::Flat:
            Rect_Torsion_Values(t_w, h, &W_t);
            break;
        case Shape::I:
            W_t = q.I_T / std::max({t_fo, t_fu, t_w});
            break;
    }
    tau_t = W_t > 0 ? std::fabs(T_t) / W_t : 0.0;
    double U_T = tau_Rd > 0 ? tau_t / tau_Rd : 0.0;
    if (std::fabs(tau_t - tau_Rd) < 0.01) U_T = 1.0;
    U_T = Clamp_One(U_T);
    if (P) {
        P.Title("Torsion\n");
        const char* min = tube ? "" : "min ";
        P("%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/%sW╬\\t╬r = %.2lf N/mm²"_cp, P.pre, min, tau_t);
        if (detail >= 2) P(",  %sW╬\\t╬r = %.2lf cm·"_cp, min, W_t * 0.001);
        P("\n");
        P.Proof("Í╬\\t,Ed╬r/Í╬\\Rd╬r"_cp, U_T);
    }
    return U_T;
}

// Shear resistance reduced by torsion, EN 1993-1-1 6.2.7(9).
void Plastic_Check::Shear_Reduced_By_Torsion() {
    V_Rd_z = V_pl_z, V_Rd_y = V_pl_y;
    if (has_T && (has_Vy || has_Vz)) {
        double f_z, f_y_fac, tau_z = tau_t, tau_y = tau_t, W_z = 0, W_y = 0;
        auto root = [](double v) { return v > 0 ? std::sqrt(v) : 0.0; };
        if (shape == Shape::I) {
            tau_z = q.I_T > 0 ? std::fabs(T_t) * t_w / q.I_T : 0.0;
            tau_y = q.I_T > 0 ? std::fabs(T_t) * std::max(t_fo, t_fu) / q.I_T : 0.0;
            W_z = t_w > 0 ? q.I_T / t_w : 0.0;
            W_y = std::max(t_fo, t_fu) > 0 ? q.I_T / std::max(t_fo, t_fu) : 0.0;
            f_z = root(1 - tau_z / (1.25 * tau_Rd));
            f_y_fac = root(1 - tau_y / tau_Rd);
        } else if (shape == Shape::Flat) {
            f_z = f_y_fac = root(1 - tau_t / tau_Rd);
        } else {
            f_z = f_y_fac = std::max(0.0, 1 - tau_t / tau_Rd);
        }
        V_Rd_z = f_z * V_pl_z;
        V_Rd_y = f_y_fac * V_pl_y;
        hVz.text += "T,", hVy.text += "T,";
        if (P) {
            auto line = [&](bool z_dir) {
                const double f = z_dir ? f_z : f_y_fac;
                const char* d = z_dir ? "z" : "y";
                if (tube) {
                    P("%sAbminderung:  ", P.pre);
                    P("f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f);
                    P("  ê  V╬\\T,Rd╬r = %.2lf kN\n"_cp, V_Rd_z * 0.001);
                    return;
                }
                P("%sAbminderung V╬\\%s╬r:  "_cp, P.pre, d);
                P("%sÍ╬\\t,%s,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,%s╬r = %.2lf N/mm²"_cp, "", d, d,
                  z_dir ? tau_z : tau_y);
                if (detail >= 2 && shape == Shape::I)
                    P(",  W╬\\t,%s╬r = %.2lf cm·"_cp, d, (z_dir ? W_z : W_y) * 0.001);
                P(",  f╬\\T,%s╬r = "_cp, d);
                if (shape == Shape::I && z_dir)
                    P("(1 - Í╬\\t,z,Ed╬r/%s)╬/1/2╬r"_cp, Fmt_Static("(1.25%sÍ╬\\Rd╬r)"_cp, x));
                else if (shape == Shape::I || shape == Shape::Flat)
                    P(z_dir ? "(1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r"_cp
                            : "(1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r"_cp);
                else
                    P(z_dir ? "1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r"_cp : "1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r"_cp);
                P(" = %.3lf", f);
                P("  ê  V╬\\T,%s,Rd╬r = %.2lf kN\n"_cp, d, (z_dir ? V_Rd_z : V_Rd_y) * 0.001);
            };
            if (has_Vz) line(true);
            if (has_Vy) line(false);
        }
    }
}

// Shear, EN 1993-1-1 6.2.6.
double Plastic_Check::Shear() {
    if (!(has_Vy || has_Vz)) return 0.0;
    P.Title(has_T ? "Querkraft und Torsion\n" : "Querkraft\n");
    double U_V = 0.0;
    if (has_Vz) {
        const double u = Clamp_One(V_Rd_z > 0 ? std::fabs(V_z) / V_Rd_z : 1000.0);
        if (tube)
            P.Proof(Fmt_Static("V╬\\Ed╬r/V╬\\%s,Rd╬r"_cp, hVz.Bare().c_str()), u);
        else
            P.Proof(Fmt_Static("|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r"_cp, hVz.Rd()), u);
        U_V = std::max(U_V, u);
    }
    if (has_Vy) {
        const double u = Clamp_One(V_Rd_y > 0 ? std::fabs(V_y) / V_Rd_y : 1000.0);
        P.Proof(Fmt_Static("|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r"_cp, hVy.Rd()), u);
        U_V = std::max(U_V, u);
    }
    return U_V;
}

// Reduction factor rho of EN 1993-1-1 6.2.8 (6.2.10 for torsion).
void Plastic_Check::Shear_Reduction_Factors() {
    auto rho_of = [](double V, double V_Rd, bool& capped) {
        if (!(std::fabs(V) > 0.5 * V_Rd)) return 0.0;
        const double r = std::pow(std::fabs(V) / (0.5 * V_Rd) - 1, 2);
        capped = r > 1.0;
        return std::min(r, 1.0);
    };
    if (has_Vy || has_Vz) {
        if (has_Vz) rho_z = rho_of(V_z, V_Rd_z, cap_z);
        if (has_Vy) rho_y = rho_of(V_y, V_Rd_y, cap_y);
        if (P && (rho_z > 0 || rho_y > 0 || detail >= 2)) {
            auto line = [&](bool z_dir) {
                const double V = z_dir ? V_z : V_y, V_Rd = z_dir ? V_Rd_z : V_Rd_y;
                const double rho = z_dir ? rho_z : rho_y;
                const char* hist = z_dir ? hVz.Rd() : hVy.Rd();
                const char* rs = Relation_Sign_Le(0.5 * V_Rd, std::fabs(V));
                if (tube) {
                    P("%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN"_cp, 0.5, x, hist,
                      0.5 * V_Rd * 0.001, rs, std::fabs(V) * 0.001);
                    if (rho > 0)
                        P(":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf"_cp, 0.5, x, hist,
                          rho);
                    else
                        P(":  ╦ = %.0lf  (keine Abminderung)"_cp, 0.0);
                    if (cap_z) P(" > 1  ê  ╦ = 1"_cp);
                    P("\n");
                    return;
                }
                P("%s", P.pre);
                if (shape == Shape::I)
                    P(z_dir ? "Steg:  " : "Flansche:  ");
                else
                    P(z_dir ? "z-Ri:  " : "y-Ri:  ");
                const char* a = z_dir ? "z" : "y";
                P("%.1lf%sV╬\\%s%s,Rd╬r = %.2lf kN  %s  |V╬\\%s,Ed╬r| = %.2lf kN"_cp, 0.5, x, hist,
                  a, 0.5 * V_Rd * 0.001, rs, a, std::fabs(V) * 0.001);
                if (rho > 0)
                    P(":  ╦╬\\%s╬r = (|V╬\\%s,Ed╬r|/(%.1lf%sV╬\\%s%s,Rd╬r) - 1)² = %.3lf"_cp, a, a,
                      0.5, x, hist, a, rho);
                else
                    P(":  ╦╬\\%s╬r = %.0lf  (keine Abminderung)"_cp, a, 0.0);
                if (z_dir ? cap_z : cap_y) P(" > 1  ê  ╦╬\\%s╬r = 1"_cp, a);
                P("\n");
            };
            if (tube) {
                P("%sAbminderungsfaktor für "_cp, P.pre);
                line(true);
            } else {
                P("%sAbminderungsfaktoren:\n", P.pre);
                if (has_Vz) line(true);
                if (has_Vy) line(false);
            }
        }
    } else if (has_T) {
        const double ratio = tau_Rd > 0 ? tau_t / tau_Rd : 0.0;
        rho_z = rho_y = 1 - std::sqrt(std::max(0.0, 1 - ratio * ratio));
        if (P) {
            P("%sAbminderungsfaktor%s%s", P.pre, tube ? "" : "en",
              tube ? ":  ╦ = "_cp : ":  ╦╬\\y╬r = ╦╬\\z╬r = "_cp);
            if (rho_z > 0)
                P("1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf"_cp, rho_z);
            else
                P("%.0lf  (keine Abminderung)", 0.0);
            P("\n");
        }
    }
}

// Normal force with shear.
void Plastic_Check::Normal_Force_Reduced_By_Shear() {
    const double h_w = shape == Shape::I ? h - t_fo - t_fu : h - 2 * t_fo;
    A_w = shape == Shape::I ? h_w * t_w : 2 * h_w * t_w;
    A_f = shape == Shape::I ? b_fo * t_fo + b_fu * t_fu : 2 * b_fo * t_fo;
    A_V = A, N_Rd = N_pl;
    reduced = has_N && (rho_z > 0 || rho_y > 0);
    if (reduced) {
        hN.text += "V,";
        double dA_w = 0, dA_f = 0;
        if (tube) {
            A_V = A * (1 - rho_z);
        } else if (shape == Shape::Flat) {
            A_V = A * (1 - std::max(rho_y, rho_z));
        } else {
            dA_w = rho_z * A_w, dA_f = rho_y * A_f;
            A_V = A - dA_w - dA_f;
        }
        N_Rd = A_V * f_y / gamma_M;
        if (P) {
            P.Title(has_T ? "Normalkraft und Querkraft/Torsion\n" : "Normalkraft und Querkraft\n");
            if (tube) {
                P("%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp, P.pre,
                  hN.Rd(), "", x, x, N_Rd * 0.001);
            } else {
                if (detail >= 2 && shape != Shape::Flat) {
                    if (rho_z > 0)
                        P("%súA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²\n"_cp,
                          P.pre, x, dA_w * 0.01, A_w * 0.01);
                    if (rho_y > 0)
                        P("%súA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²\n"_cp,
                          P.pre, x, dA_f * 0.01, A_f * 0.01);
                }
                P("%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, P.pre, hN.Rd(),
                  "red", x, N_Rd * 0.001);
                if (detail >= 2) {
                    P(",  A╬\\%s╬r = A"_cp, "red");
                    if (shape == Shape::Flat || rho_z > 0) P(" - úA╬\\w╬r"_cp);
                    if (shape != Shape::Flat && rho_y > 0) P(" - úA╬\\f╬r"_cp);
                    P(" = %.2lf cm²\n"_cp, A_V * 0.01);
                } else {
                    P("\n");
                }
            }
        }
    }
}

// Normal force.
double Plastic_Check::Normal_Force() {
    if (!has_N) return 0.0;
    const double U_N = Clamp_One(N_Rd > 0 ? std::fabs(N) / N_Rd : 1000.0);
    if (!reduced) P.Title("Normalkraft\n");
    P.Proof(Fmt_Static("|N╬\\Ed╬r|/N╬\\%sRd╬r"_cp, hN.Rd()), U_N);
    // With shear a normal force above N_V,Rd ends the check with its
    // utilisation above 1 like any other.
    n = U_N;
    return U_N;
}

// Bending with shear.
void Plastic_Check::Bending_Reduced_By_Shear() {
    M_Rd_y = M_pl_y, M_Rd_z = M_pl_z;
    const bool reduce_My = has_My && rho_z > 0, reduce_Mz = has_Mz && rho_y > 0;
    if (reduce_My || reduce_Mz) {
        P.Title(has_T ? "Biegung und Querkraft/Torsion\n" : "Biegung und Querkraft\n");
        const double z_s = shape == Shape::I ? q.z_s : h / 2;
        const double W_pl_y_f = b_fo * t_fo * (z_s - t_fo / 2) + b_fu * t_fu * (h - z_s - t_fu / 2);
        const double W_pl_w = q.W_pl_y - W_pl_y_f;
        const double W_pl_z_f = (b_fo * b_fo * t_fo + b_fu * b_fu * t_fu) / 4;
        // A flat bar's whole modulus about the axis, reduced by rho of the
        // shear across it.
        auto flat_modulus = [&](const char* axis, const char* across, double W_pl, double rho) {
            const double W_V = (1 - rho) * W_pl;
            P("%s%s-Ri:  W╬\\V,%s╬r = (1-╦╬\\%s╬r)%sW╬\\pl,%s╬r = %.2lf cm·\n"_cp, P.pre, across,
              axis, across, x, axis, W_V * 0.001);
            return W_V;
        };
        // The modulus about the axis less rho of the shear across it times
        // the modulus of the part that shear loads (of an I or hollow
        // section); the caller ends the line with how that part's follows.
        auto part_modulus = [&](const char* axis, const char* across, const char* label,
                                const char* part, double W_pl, double rho, double W_part) {
            const double W_V = W_pl - rho * W_part;
            P("%s%s", P.pre, label);
            P("W╬\\V,%s╬r = W╬\\pl,%s╬r - ╦╬\\%s╬r%sW╬\\pl,%s╬r = %.2lf cm·"_cp, axis, axis, across,
              x, part, W_V * 0.001);
            return W_V;
        };
        // The moment resistance about the axis of the reduced modulus.
        auto moment = [&](const char* axis, const char* hist, double W_V) {
            const double M_Rd = W_V * f_y / gamma_M;
            P("%s  ê  M╬\\%s%s,Rd╬r = W╬\\V,%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, P.pre, hist,
              axis, axis, x, M_Rd * 1e-6);
            return M_Rd;
        };
        if (reduce_My) {
            hMy.text += "V,";
            double W_V;
            if (tube) {
                W_V = q.W_pl_y * (1 - rho_z);
                M_Rd_y = W_V * f_y / gamma_M;
                P("%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, P.pre,
                  hMy.Rd(), x, x, M_Rd_y * 1e-6);
            } else {
                if (shape == Shape::Flat) {
                    W_V = flat_modulus("y", "z", q.W_pl_y, rho_z);
                } else {
                    W_V = part_modulus("y", "z", shape == Shape::I ? "Steg:  " : "z-Ri:  ", "w",
                                       q.W_pl_y, rho_z, W_pl_w);
                    P(",  W╬\\pl,w╬r = W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = "
                      "2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·\n"_cp,
                      W_pl_w * 0.001, x, x, x, W_pl_y_f * 0.001);
                }
                M_Rd_y = moment("y", hMy.Rd(), W_V);
            }
        }
        if (reduce_Mz) {
            hMz.text += "V,";
            double W_V;
            if (shape == Shape::Flat) {
                W_V = flat_modulus("z", "y", q.W_pl_z, rho_y);
            } else {
                W_V = part_modulus("z", "y", shape == Shape::I ? "Flansche:  " : "y-Ri:  ", "z,f",
                                   q.W_pl_z, rho_y, W_pl_z_f);
                P(",  W╬\\pl,z,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n"_cp, x, x, x,
                  W_pl_z_f * 0.001);
            }
            M_Rd_z = moment("z", hMz.Rd(), W_V);
        }
    }
}

// Bending with normal force, EN 1993-1-1 6.2.9.1.
void Plastic_Check::Bending_Reduced_By_Normal_Force() {
    if (has_N && (has_My || has_Mz)) {
        double f_Ny = 1.0, f_Nz = 1.0;
        const std::string nb = hN.Bare();
        const char* red = reduced ? "red" : "";
        P.Title("Biegung und Normalkraft\n");
        const bool lvl2 = detail >= 2;
        auto cap = [&](double f, const char* name) {
            if (f > 1.0) {
                if (P && lvl2) P("  ê f╬\\N,%s╬r = 1"_cp, name);
                return 1.0;
            }
            return f;
        };
        switch (shape) {
            case Shape::Flat:
            case Shape::Tube: {
                const double f = shape == Shape::Flat ? 1 - n * n : 1 - std::pow(n, 1.7);
                if (P && lvl2) {
                    P("%sAbminderung M╬\\y╬r:  "_cp, P.pre);
                    P("f╬\\N,y╬r = 1-%s = %.3lf  %s  1"_cp,
                      shape == Shape::Flat ? "n²"_cp : "n╬/1.7╬r"_cp, f, Relation_Sign_Le(f, 1));
                }
                f_Ny = cap(f, "y");
                if (P && lvl2) P(",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf\n"_cp, nb.c_str(), n);
                if (shape == Shape::Flat) {
                    if (P && lvl2 && has_Mz) {
                        P("%sAbminderung M╬\\z╬r:  "_cp, P.pre);
                        P("f╬\\N,z╬r = 1-n² = %.3lf  %s  1\n"_cp, f, Relation_Sign_Le(f, 1));
                    }
                    f_Nz = std::min(f, 1.0);
                }
                break;
            }
            case Shape::Hollow: {
                const double a_w = std::min(0.5, (A - 2 * b_fo * t_fo) / A);
                const double a_f = std::min(0.5, (A - 2 * h * t_w) / A);
                const double fy_ = (1 - n) / (1 - 0.5 * a_w), fz_ = (1 - n) / (1 - 0.5 * a_f);
                // 6.2.9.1(5): the webs' share a_w for M_y, the flanges' a_f for M_z.
                auto line = [&](const char* axis, const char* part, double f, double a) {
                    P("%sAbminderung M╬\\%s╬r:  "_cp, P.pre, axis);
                    P("f╬\\N,%s╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp, axis, x, f,
                      Relation_Sign_Le(f, 1));
                    P(",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = "
                      "%.3lf ¾ 0.5\n"_cp,
                      nb.c_str(), n, red, part, red, a);
                };
                if (P && lvl2 && has_My) line("y", "f", fy_, a_w);
                f_Ny = std::min(fy_, 1.0);
                if (P && lvl2 && has_Mz) line("z", "w", fz_, a_f);
                f_Nz = std::min(fz_, 1.0);
                break;
            }
            case Shape::I:
                Normal_Force_Factors_I(nb.c_str(), red, f_Ny, f_Nz);
                break;
        }
        // The moment resistance about the axis, reduced by f_N.
        auto reduced = [&](const char* axis, const char* hist, double M_Rd, double f_N) {
            P("%sM╬\\%s%s,Rd╬r = M╬\\pl,%s,Rd╬r%sf╬\\N,%s╬r = %.2lf kNm"_cp, P.pre, hist, axis,
              axis, x, axis, M_Rd * 1e-6);
            if (detail == 1) P(",  f╬\\N,%s╬r = %.3lf"_cp, axis, f_N);
            P("\n");
        };
        if (has_My) {
            hMy.text += "N,";
            M_Rd_y *= f_Ny;
            reduced("y", hMy.Rd(), M_Rd_y, f_Ny);
        }
        if (has_Mz) {
            hMz.text += "N,";
            M_Rd_z *= f_Nz;
            reduced("z", hMz.Rd(), M_Rd_z, f_Nz);
        }
    }
}

// The factors f_N,y and f_N,z of an I-profile, EN 1993-1-1 6.2.9.1(4), (5).
void Plastic_Check::Normal_Force_Factors_I(const char* nb, const char* red, double& f_Ny,
                                           double& f_Nz) {
    const bool lvl2 = detail >= 2;
    const double A_w_r = A_w * (1 - rho_z), A_f_r = A_f * (1 - rho_y);
    const double a = std::min(0.5, (A_V - A_f_r) / A_V);
    if (has_My) {
        const double N_lim = std::min(0.25 * N_Rd, 0.5 * A_w_r * f_y / gamma_M);
        if (P && lvl2) {
            P("%sAbminderung M╬\\y╬r:  "_cp, P.pre);
            P("N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = "
              "%.2lf kN"_cp,
              x, hN.Rd(), x, x, N_lim * 0.001);
            P(",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, x);
            if (rho_z > 0) P("%s(1-╦╬\\z╬r)"_cp, x);
            P("\n");
        }
        if (std::fabs(N) > N_lim) {
            const double f = (1 - n) / (1 - 0.5 * a);
            if (P && lvl2) {
                P("%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  "
                  "%s  1"_cp,
                  P.pre, x, f, Relation_Sign_Le(f, 1));
                P(",  n = |N╬\\Ed╬r|/N╬\\%s,Rd╬r = %.3lf,  a = "
                  "(A╬\\%s╬r-A╬\\f╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n"_cp,
                  nb, n, red, red, a);
                P("%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r"_cp, P.pre, x, x);
                if (rho_y > 0) P("%s(1-╦╬\\y╬r)"_cp, x);
                P(" = %.2lf cm²"_cp, A_f_r * 0.01);
                P(",  A╬\\%s╬r = %.2lf cm²\n"_cp, red, A_V * 0.01);
            }
            f_Ny = std::min(f, 1.0);
        } else if (P && lvl2) {
            P("%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  \n"_cp, P.pre);
        }
    }
    if (has_Mz) {
        const double N_lim = A_w_r * f_y / gamma_M;
        if (P && lvl2) {
            P("%sAbminderung M╬\\z╬r:  "_cp, P.pre);
            P("N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN"_cp, x, N_lim * 0.001);
            P(",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, x);
            if (rho_z > 0) P("%s(1-╦╬\\z╬r)"_cp, x);
            P(" = %.2lf cm²\n"_cp, A_w_r * 0.01);
        }
        if (std::fabs(N) > N_lim && n > a) {
            const double r = (n - a) / (1 - a);
            const double f = 1 - r * r;
            if (P && lvl2)
                P("%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² "
                  "= %.3lf  %s  1\n"_cp,
                  P.pre, f, Relation_Sign_Le(f, 1));
            f_Nz = std::min(f, 1.0);
        } else if (P && lvl2) {
            P("%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  \n"_cp, P.pre);
        }
    }
}

// Bending, biaxial after EN 1993-1-1 6.2.9.1(6).
double Plastic_Check::Bending() {
    if (!(has_My || has_Mz)) return 0.0;
    double alpha = 1.0, beta = 1.0;
    switch (shape) {
        case Shape::Flat:
            break;
        case Shape::Tube:
            alpha = beta = 2.0;
            break;
        case Shape::Hollow: {
            const double e = 1.66 / (1 - 1.13 * n * n);
            alpha = beta = e < 1.0 ? 1.0 : std::min(e, 6.0);
            break;
        }
        case Shape::I:
            alpha = 2.0;
            beta = n < 0.2 ? 1.0 : 5 * n;
            break;
    }
    const double ty = !has_My           ? 0.0
                      : M_Rd_y <= 0.001 ? 1000.0
                                        : std::pow(std::fabs(M_y) / M_Rd_y, alpha);
    const double tz = !has_Mz           ? 0.0
                      : M_Rd_z <= 0.001 ? 1000.0
                                        : std::pow(std::fabs(M_z) / M_Rd_z, beta);
    double U_M = Clamp_One(ty + tz);
    if (U_M < 0) U_M = 0.0;
    if (P) {
        if (!(has_My && has_Mz)) {
            P.Proof(has_My ? Fmt_Static("|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r"_cp, hMy.Rd())
                           : Fmt_Static("|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp, hMz.Rd()),
                    U_M);
        } else {
            P.Title("Biegung\n");
            P("%s", P.pre);
            if (detail >= 1) P("Nachweis: ");
            if (shape == Shape::Flat)
                P("|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp, hMy.Rd(), hMz.Rd());
            else
                P("(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r"_cp,
                  hMy.Rd(), hMz.Rd());
            if (detail >= 1) P(" = %.3lf + %.3lf", ty, tz);
            P(" = %.3lf  %s  1  %s╬r\n"_cp, U_M, Relation_Sign_Le(U_M, 1),
              U_M <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
            if (detail >= 1 && shape != Shape::Flat) {
                P("%s  mit ║ = %.2lf,  ╗ = %.2lf"_cp, P.pre, alpha, beta);
                if (shape == Shape::I) P(" = 5%sn ‗ 1"_cp, x);
                P("\n");
            }
        }
    }
    return U_M;
}

}  // namespace

int Check_Section_Plastic(const Steel_Profile* profile, const Plastic_Check_Options& options,
                          Cross_Section_Forces f, Cross_Section_Utilisation* result, FILE* file,
                          int detail) {
    Cross_Section_Utilisation r;
    auto finish = [&](int code) {
        if (result) *result = r;
        return code;
    };
    const Printer P{file, detail, Print_Line_Prefix};
    if (!profile) return finish(kPlastic_Not_Possible);
    Remove_Noise(f);
    if (options.checks && All_Zero(f)) {
        if (detail >= 1)
            P("%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, P.pre,
              Markup_Warning_Exclamation());
        return finish(kPlastic_Checked);
    }
    Shape shape;
    if (!Admitted_Shape(*profile, P, shape)) return finish(kPlastic_Not_Possible);
    if (options.checks && options.class_utilisation && shape != Shape::Flat) {
        r.U_ct = Section_Class_Utilisation(profile, 0, -f.N, -f.M_y, -f.M_z, options.gamma_M,
                                           options.switch_b, options.fire, file, detail);
        r.U = std::max(r.U, r.U_ct);
    }

    Plastic_Check c{P, detail, shape, options.gamma_M, options.fire ? ",fi" : "0"};
    c.Set_Forces(f);
    c.Set_Geometry(*profile);
    c.Print_Forces();
    if (options.checks && !c.Premises(profile, options.switch_b, file))
        return finish(kPlastic_Not_Possible);
    c.Plastic_Values(*profile);
    if (!options.checks) return finish(kPlastic_Checked);
    c.Proofs();
    r.U_resistance = c.U_resistance;
    r.U = std::max(r.U, r.U_resistance);
    return finish(kPlastic_Checked);
}

int Check_Section_Plastic(const Steel_Profile* profile, double gamma_M, int switch_b, int fire,
                          int checks, double N, double M_y, double M_z, double V_y, double V_z,
                          double T_t, double T_w, double B, double* U_out, double* U_res_out,
                          double* U_ct_out, FILE* file, int detail) {
    Cross_Section_Utilisation r;
    const int code =
        Check_Section_Plastic(profile, {gamma_M, switch_b, fire, checks, U_ct_out != nullptr},
                              {N, M_y, M_z, V_y, V_z, T_t, T_w, B}, &r, file, detail);
    if (U_out) *U_out = r.U;
    if (U_res_out) *U_res_out = r.U_resistance;
    if (U_ct_out) *U_ct_out = r.U_ct;
    return code;
}
