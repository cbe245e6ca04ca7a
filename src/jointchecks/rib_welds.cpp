/*
 * Checks ribs and stiffeners welded into a steel profile and returns the largest utilisation of
 * their plate sections and welds. Each of the two entry functions copies its arguments into a
 * working record, derives the contact width and the weld force, and then runs the section check
 * before the flange and web welds. The simplified method compares a force per length with the
 * resistance of the weld component, while the directional method hands the force components to a
 * welded connection that judges itself. Utilisations and failures gather in U_max and error of the
 * record, so a failed seam need not stop the remaining checks. The geometry has to be accepted
 * first, since the weld forces are divided by the contact lengths.
 */
#include "jointchecks/rib_welds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/bolted_check_rule.h"
#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "components/basic/gk19_weld.h"
#include "foundation/memo_scope.h"
#include "jointchecks/check_lines.h"
#include "parts/buckling_premises.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"
#include "parts/section_class.h"
#include "parts/steel_profile.h"
#include "parts/weld_connection.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

// The formats print kN and kN/m; Judge gets the factor 0.001 because forces are held in N and N/m.
constexpr Check_Verdict_Format kForce_Verdict =
    "%sF╬\\Ed╬r = %.2lf kN  %s  F╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp;
constexpr Check_Verdict_Format kWeld_Verdict =
    "%sF╬\\Ed╬r = %.2lf kN/m  %s  F╬\\Rd╬r = %.2lf kN/m  ê  U = %.3lf  %s  1  %s\n"_cp;

// 1.5 sqrt(2): the leg of a corner cut over a fillet weld of throat a.
constexpr double kWeld_Cut_Factor = 2.121320343559643;

// One check: U_max raised by U = E/R when both exceed 0.001, with the
// verdict line.  At the minimal level an unformed check closes its line.
void Judge(double E, double R, Check_Verdict_Format format, double shown_factor, double* U_max,
           FILE* file, int level) {
    // U stays 0 and U_max untouched when no utilisation can be formed, so an absent force does not
    // count as a passed check with a verdict.
    double U = 0.0;
    if (!Check_Utilisation(E, R, &U)) {
        if (file && level < 1) OLI_Printf(file, "\n");
        return;
    }
    *U_max = std::max({*U_max, U, 0.0});
    // The scaled pair supplies the printed numbers, for example 150000 N as 150.00 kN; the
    // unscaled pair goes along with it.
    Print_Check_Verdict(file, format, E * shown_factor, R * shown_factor, E, R, U);
}

// Heading of a check block: underlined from the standard level, ":  " at
// the minimal level; the detailed level indents the block.
void Block_Heading(FILE* file, int level, const char* name, const char* place,
                   Indent_Scope& indent) {
    // The indent scope belongs to the caller, so the indentation lasts for the caller's whole
    // block and not just for the heading.
    if (!file) return;
    OLI_Printf(file, "%s%s%s%s%s", Pre(), level >= 1 ? "╬_"_cp : "", name, place,
               level < 1 ? ":  " : "\n");
    if (level >= 2) indent.Add(file);
}

// A throat of 0.1 mm or less means that the weld is absent; with neither weld present there is no
// method to announce.
void Method_Sentence(FILE* file, int level, int method, double a_f, double a_w) {
    if (file && level >= 2 && (a_f > 0.1 || a_w > 0.1))
        OLI_Printf(file, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, Pre(),
                   method ? "richtungsbezogenen" : "vereinfachten");
}

// A plate section t x width of the given material in the plate component.
void Plate_Section(Gk09_Record* g, double gamma_M0, double gamma_M2, double t, double width,
                   const Material* material) {
    // Init comes first because it would overwrite the values set below. The kind of loading is
    // left open: the caller must still set tension, compression or shear.
    Gk09_Init(g);
    g->standard = 0;
    g->gamma_M0 = gamma_M0;
    g->gamma_M2 = gamma_M2;
    g->t = t;
    g->b = width;
    Material_Copy(material, &g->material);
}

// Input check and computation of the plate component; the resistance
// asked for, 0 and *error = 1 on a failure.
double Plate_Resistance(Gk09_Record* g, FILE* file, int level, int detail, int* error) {
    // *error is set but not cleared here, so a caller can collect failures over several calls.
    // After a failed computation the resistance field is still returned, and the flag alone tells
    // that it is not usable.
    if (Gk09_Check_Input(g, file, 0, 0)) {
        *error = 1;
        return 0.0;
    }
    if (Gk09_Compute(g, level > 0 ? file : nullptr, detail) != kComponent_Computed) *error = 1;
    if (g->tension) return g->N_t_Rd;
    if (g->compression) return g->N_c_Rd;
    return g->V_Rd;
}

// The weld component for one seam of the rib or stiffener (simplified
// method); plate 1 the rib, plate 2 the profile.
void Weld_Component(Gk19_Record* g, double gamma_M2, int method, const Material* first,
                    const Material* second) {
    // The component stands for one seam, hence one_sided. The callers match this by halving the
    // force over the two seams of a double fillet weld. Both pass method 0, because the
    // directional method goes through Weld_Connection_Setup instead.
    Gk19_Init(g);
    g->standard = 0;
    g->gamma_M2 = gamma_M2;
    g->directional = method ? 1 : 0;
    Weld_Seam_Set_Safety_Factors(&g->seam);
    Material_Copy(first, &g->plate1.material);
    Material_Copy(second, &g->plate2.material);
    g->packing = 0;
    g->t_p = 0.0;
    g->one_sided = 1;
}

// The welded connection for the directional method: given forces per
// length, strengths from both plates' materials; a part of the rib's
// check, it states a verdict of its own only where it fails.
void Weld_Connection_Setup(Weld_Connection* c, Safety_Factors* factors, double gamma_M2,
                           const Material* first, const Material* second) {
    // The connection keeps a pointer to `factors`, so that object must live as long as the
    // connection is used; the callers hold both as locals of one function.
    Weld_Connection_Init(c);
    Safety_Factors_Init(factors);
    factors->gamma_M2 = gamma_M2;
    c->factors = factors;
    Weld_Seam_Set_Safety_Factors(&c->seam);
    c->seam.kind = kWeld_Fillet;
    c->seam.full_penetration = 0;
    c->sides = 1;
    Material_Copy(first, &c->plate1.material);
    Material_Copy(second, &c->plate2.material);
    c->packing = 0;
    c->flags = kWeld_Directional;
    c->input_mode = 1;
    c->with_loads = 1;
    c->print_verdict = 2;
}

// Runs the welded connection; its utilisation raises U_max (the "no
// forces" marker 1000 and a failure -1 are no utilisations).
void Weld_Connection_Judge(Weld_Connection* c, double* U_max, FILE* file, int detail) {
    Weld_Connection_Compute(c, file, detail, 0, "");
    // NaN would fail both comparisons of the next branch and vanish without a trace, so a
    // non-finite value is passed on separately.
    if (!std::isfinite(c->U_max))
        Raise_Utilisation(U_max, c->U_max);  // an error, not dropped
    else if (c->U_max >= 0.0 && c->U_max < 999.0)
        *U_max = std::max(*U_max, c->U_max);
}

// "Nachweis" after the weld component's derivation above level 2; the
// verdict stands further in.
void Proof_Heading(FILE* file, int level, Indent_Scope& proof) {
    if (!file || level <= 2) return;
    OLI_Printf(file, "%s╬HNachweis\n"_cp, Pre());
    proof.Add(file);
}

// ---- Rib check ------------------------------------------------------------------

struct Rib {
    const Steel_Profile* p;
    int kind;
    int method;
    // Number of ribs that share the force F; at least 1, as the entry function refuses less.
    int m;
    const Plate* plate;
    // r_st chooses the corner cut: above 0.001 it is the cut itself, below -0.001 there is no cut,
    // and around 0 a default is derived from the profile. a_f and a_w are the weld throats at
    // flange and web.
    double r_st, a_f, a_w;
    double gamma_M0, gamma_M2;
    FILE* file;
    int level;
    int detail;  // of the weld checks

    double h, t_w, b_1f, t_f1, b_2f, t_f2;
    // Geometry from Derive in mm: b_R and l_R are the rib's width and length, r_R the corner cut,
    // b_1 and l_1 the contact lengths left at flange and web, e_F and e_H the lever arms of F and
    // H.
    double b_R, r_R, b_1, l_R, l_1, e_F, e_H;
    // F_rib is the force of one rib, H the force of the couple that balances its eccentricity, and
    // c_w the share of the force left to the welds beside contact.
    double F_rib, H, c_w;
    // True when the rib ends short of the second flange and is thus held by one flange and the
    // web.
    bool two_sided;
    bool width_given, length_given;
    // Set by Rib_Premises for ribs other than tension ribs; a tension rib keeps 0 and its section
    // check does not read it.
    int cls = 0;
    // Once set it stays set through the remaining checks and becomes the return value.
    int error = 0;
    double U_max = 0.0;

    const char* Label() const {
        return kind == kRib_Tension ? "t" : (kind == kRib_Diagonal ? "d" : "c");
    }
    const char* Place(bool flange) const {
        if (kind == kRib_Column_Beam) return flange ? " an der Stütze"_cp : " am Träger"_cp;
        return flange ? " am Flansch" : " am Steg";
    }
    // The share is applied between 0.001 and 0.999: 40 % contact gives 0.6. At either end of the
    // range the welds are given the full force.
    double Weld_Factor() const { return c_w > 0.001 && c_w < 0.999 ? c_w : 1.0; }
};

// Example, rolled, no rib sizes given: h = 300, t_w = 8, b_f = 150, t_f = 10, p.r = 15, F = 200
// kN, m = 2. Then b_R = 71, r_R = 22.5, b_1 = 48.5, l_R = 280, l_1 = 235, e_F = 46.75, e_H = 280,
// F_rib = 100 x 112/150 = 74.67 kN and H = 12.47 kN.
void Derive(Rib& r, double F, double contact_share) {
    const Steel_Profile& p = *r.p;
    r.h = p.d1, r.t_w = p.d2, r.b_1f = p.d3, r.t_f1 = p.d4, r.b_2f = p.d5, r.t_f2 = p.d6;
    const double clear = r.h - (r.t_f1 + r.t_f2);
    r.width_given = r.plate->b >= 0.1;
    // Without a given width the rib fills the outstand of the narrower flange; the lower bound 0
    // catches a web thicker than that flange, which Refuse_Geometry then rejects through b_1.
    r.b_R = r.width_given ? r.plate->b : std::max(0.0, (std::min(r.b_1f, r.b_2f) - r.t_w) / 2.0);
    if (r.r_st > 0.001)
        r.r_R = r.r_st;
    else if (r.r_st < -0.001)
        r.r_R = 0.0;
    else
        r.r_R = p.rolled ? 1.5 * p.r : kWeld_Cut_Factor * p.a_o;
    r.b_1 = r.b_R - r.r_R;
    r.length_given = r.plate->l >= 0.1;
    r.l_R = r.length_given ? r.plate->l : clear;
    // A rib shorter than the clear height between the flanges by more than 0.001 mm does not reach
    // the second flange.
    r.two_sided = r.l_R > 0.001 && r.l_R < clear - 0.001;
    // Two-sided, one corner meets a flange and is cut; three-sided, both are. A rib of 150 mm with
    // r_R = 22.5 keeps l_1 = 127.5 two-sided.
    r.l_1 = r.two_sided ? r.l_R - r.r_R : r.l_R - 2.0 * r.r_R;
    // Distance from the rib's edge at the web to the middle of the contact width at the flange,
    // where F is taken to act.
    r.e_F = r.b_R - 0.5 * r.b_1;
    // Three-sided, the couple H acts at the two flanges over the whole length. Two-sided, the web
    // takes H, with its resultant a third of l_1 in from the free end: 150 - 127.5/3 = 107.5 mm.
    r.e_H = r.two_sided ? r.l_R - r.l_1 / 3.0 : r.l_R;
    r.F_rib = F / r.m;
    // On a rolled profile the middle strip of the flange, t_w plus twice p.r wide, passes its part
    // of the force straight to the web; the ribs get the rest.
    if (p.rolled && r.b_2f > 0.001) r.F_rib *= (r.b_2f - 2.0 * p.r - r.t_w) / r.b_2f;
    // The test just avoids the division by zero here; the case itself is reported by
    // Refuse_Geometry.
    r.H = std::fabs(r.e_H) > 0.001 ? r.F_rib * r.e_F / r.e_H : 0.0;
    // Contact relieves the welds of a compression rib alone; tension and diagonal ribs put their
    // full force on them.
    r.c_w = r.kind == kRib_Compression ? 1.0 - contact_share : 1.0;
}

// Contact width, contact length and the couple's lever arm must be
// positive, else the rib forces are not defined.
int Refuse_Geometry(const Rib& r) {
    if (r.b_1 <= 0.001) {
        Print_Fault_Line(
            r.file, "%sRippe: b╬\\1╬r = %.1lf mm nicht positiv  ê  kein Nachweis %s\n"_cp, r.b_1);
        return 1;
    }
    if (r.l_1 <= 0.001) {
        Print_Fault_Line(
            r.file, "%sRippe: l╬\\1╬r = %.1lf mm nicht positiv  ê  kein Nachweis %s\n"_cp, r.l_1);
        return 1;
    }
    if (r.e_H <= 0.001) {
        Print_Fault_Line(
            r.file, "%sRippe: e╬\\H╬r = %.1lf mm nicht positiv  ê  kein Nachweis %s\n"_cp, r.e_H);
        return 1;
    }
    return 0;
}

// Prints values that Derive has already stored and computes none, so the formulas in the text have
// to be kept in step with Derive.
void Print_Dimensions(const Rib& r) {
    FILE* f = r.file;
    const char* x = Times_Sign;
    OLI_Printf(f, "%s", Pre());
    if (r.width_given)
        OLI_Printf(f, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  "_cp, r.b_R);
    else
        OLI_Printf(f, "b╬\\R╬r = %.1lf mm (maximale Breite),  "_cp, r.b_R);
    OLI_Printf(f, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, r.b_1);
    OLI_Printf(f, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm"_cp, x, r.e_F);
    if (r.r_st > 0.001)
        OLI_Printf(f, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm"_cp, r.r_R);
    else
        OLI_Printf(f, "  mit  r╬\\R╬r = %.1lf mm"_cp, r.r_R);
    OLI_Printf(f, "\n");
    if (r.two_sided) {
        OLI_Printf(f, "%szweiseitiger Rippenanschluss:\n", Pre());
        OLI_Printf(f, "%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, Pre(), r.l_R);
        OLI_Printf(f, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, r.l_1);
        OLI_Printf(f, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  "_cp, r.e_H);
    } else {
        OLI_Printf(f, "%sdreiseitiger Rippenanschluss:\n", Pre());
        if (r.length_given)
            OLI_Printf(f, "%sl╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, Pre(), r.l_R);
        else
            OLI_Printf(f, "%sl╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  "_cp, Pre(), x, r.l_R);
        OLI_Printf(f, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  "_cp, x, r.l_1);
        OLI_Printf(f, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "_cp, r.e_H);
    }
    OLI_Printf(f, "t╬\\R╬r = %.1lf mm\n"_cp, r.plate->t);
}

void Print_Forces(const Rib& r, const double* web_share) {
    FILE* f = r.file;
    const char* x = Times_Sign;
    OLI_Printf(f, "%sF = ", Pre());
    if (r.m >= 2) OLI_Printf(f, "%.1lf%s", 1.0 / r.m, x);
    OLI_Printf(f, "F╬\\%s,Ed╬r"_cp, r.Label());
    if (r.p->rolled) OLI_Printf(f, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, x, x);
    OLI_Printf(f, " = %.2lf kN", r.F_rib * 0.001);
    OLI_Printf(f, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN"_cp, x, r.H * 0.001);
    OLI_Printf(f, "\n");
    if (web_share && *web_share > 0.1)
        OLI_Printf(f, "%sSteglastanteil F╬\\%s,Ed╬r - %d%sF = %.2lf kN\n"_cp, Pre(), r.Label(), r.m,
                   x, *web_share * 0.001);
}

// The resistance of a rib section reads no force: the rib plate's
// thickness and material, the width, the load (shear, the rib kind, the
// class) and gamma_M0.  A silent check within one computation of a joint
// (foundation/memo_scope.h) takes the resistance and the failure the first
// check of the same values found.
class Section_Memo {
  public:
    // The key is compared as raw bytes. It must hold each input that Rib_Section_Resistance_Now
    // reads, otherwise two different sections would share one result.
    struct Key {
        double gamma_M0, t, width;
        int shear, kind, cls;
        Material material;
    };
    static Key Key_Of(const Rib& r, double width, bool shear) {
        Key k;
        // Padding bytes are cleared as well, since memcmp would see leftover stack content there
        // and miss equal keys.
        std::memset(static_cast<void*>(&k), 0, sizeof k);
        k.gamma_M0 = r.gamma_M0, k.t = r.plate->t, k.width = width;
        k.shear = shear ? 1 : 0, k.kind = r.kind, k.cls = r.cls;
        std::memcpy(static_cast<void*>(&k.material), &r.plate->material, sizeof k.material);
        return k;
    }
    // Outside an open memo scope nothing is found, and Keep stores nothing, so results do not pass
    // from one computation of a joint to the next.
    bool Find(const Key& k, double* R, bool* failed) {
        if (!ring_.Open()) return false;
        for (int i = 0; i < ring_.Used(); ++i) {
            const Entry& e = ring_[i];
            if (std::memcmp(&e.key, &k, sizeof k) != 0) continue;
            *R = e.R, *failed = e.failed;
            return true;
        }
        return false;
    }
    void Keep(const Key& k, double R, bool failed) {
        if (!ring_.Open()) return;
        Entry& e = ring_.Next();
        // Copied as bytes so that the padding goes along; a member-wise assignment need not
        // preserve it, and Find compares it.
        std::memcpy(static_cast<void*>(&e.key), &k, sizeof k);
        e.R = R, e.failed = failed;
    }

  private:
    struct Entry {
        Key key;
        double R;
        bool failed;
    };
    Memo_Ring<Entry, 8> ring_;
};

Section_Memo Sections_Kept;

double Rib_Section_Resistance_Now(Rib& r, double width, bool shear);

// The rib section t_R x width loaded as the rib kind asks (tension for a
// tension rib, compression with the rib's class otherwise) or in shear.
double Rib_Section_Resistance(Rib& r, double width, bool shear) {
    // With a file the section is computed afresh even if it is known, because the computation also
    // writes the derivation.
    if (r.file || !Memo_Scope_Current()) return Rib_Section_Resistance_Now(r, width, shear);
    const Section_Memo::Key key = Section_Memo::Key_Of(r, width, shear);
    double R = 0.0;
    bool failed = false;
    if (!Sections_Kept.Find(key, &R, &failed)) {
        // The flag is cleared for the call so that a failure can be told apart from an earlier one
        // and stored with this key; afterwards the earlier state is put back.
        const int error = r.error;
        r.error = 0;
        R = Rib_Section_Resistance_Now(r, width, shear);
        failed = r.error != 0;
        r.error = error;
        Sections_Kept.Keep(key, R, failed);
    }
    // A remembered failure counts again on each use, just as if the section had been computed
    // anew.
    if (failed) r.error = 1;
    return R;
}

// Needs the class from Rib_Premises for a rib in compression. The net width equals the full width,
// so no deduction for holes is made.
double Rib_Section_Resistance_Now(Rib& r, double width, bool shear) {
    Gk09_Record g;
    Plate_Section(&g, r.gamma_M0, 0.0, r.plate->t, width, &r.plate->material);
    if (shear) {
        g.shear = 1;
    } else if (r.kind == kRib_Tension) {
        g.tension = 1;
        g.b_net = width;
    } else {
        g.compression = 1;
        g.cls = r.cls;
    }
    return Plate_Resistance(&g, r.file, r.level, 0, &r.error);
}

void Rib_Sections(Rib& r) {
    FILE* f = r.file;
    const char* x = Times_Sign;
    {
        Indent_Scope in;
        Block_Heading(f, r.level, "Querschnitt", r.Place(true), in);
        // At the flange F acts normal to the section and H as shear. With one area for both, the
        // equivalent stress (sigma² + 3 tau²)^1/2 becomes (F² + 3 H²)^1/2, to be compared with the
        // normal resistance: 74.67 and 12.47 kN give 77.73 kN.
        const double R = Rib_Section_Resistance(r, r.b_1, false);
        const double E = std::sqrt(r.F_rib * r.F_rib + 3.0 * r.H * r.H);
        if (f && r.level >= 1)
            OLI_Printf(f, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n"_cp,
                       Pre(), x, E * 0.001);
        Judge(E, R, kForce_Verdict, 0.001, &r.U_max, f, r.level);
    }
    Indent_Scope in;
    Block_Heading(f, r.level, "Querschnitt", r.Place(false), in);
    // Along the web the roles change: F is shear. A three-sided rib sets F alone against the shear
    // resistance, as the flanges take H. A two-sided rib also has H normal to this section, so the
    // equivalent force is compared with the normal resistance.
    const double R = Rib_Section_Resistance(r, r.l_1, !r.two_sided);
    double E = r.F_rib;
    if (r.two_sided) E = std::sqrt(3.0 * r.F_rib * r.F_rib + r.H * r.H);
    if (f && r.level >= 1) {
        if (r.two_sided)
            OLI_Printf(f, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n"_cp,
                       Pre(), x, E * 0.001);
        else
            OLI_Printf(f, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n"_cp, Pre(), E * 0.001);
    }
    Judge(E, R, kForce_Verdict, 0.001, &r.U_max, f, r.level);
}

void Contact_Line(const Rib& r, double contact_share) {
    if (r.file && r.level >= 1 && r.Weld_Factor() < 1.0)
        OLI_Printf(r.file, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, Pre(),
                   100.0 * contact_share);
}

// Simplified method: 1 when the web welds' input check fails (the check
// ends there).
int Rib_Welds_Simplified(Rib& r, double contact_share) {
    // One weld component serves both seams; the throat and the profile's plate thickness are the
    // inputs that change between them.
    FILE* f = r.file;
    const char* x = Times_Sign;
    Gk19_Record g;
    Weld_Component(&g, r.gamma_M2, 0, &r.plate->material, &r.p->material);
    g.plate1.t = r.plate->t;
    const double c = r.Weld_Factor();
    // The simplified method ignores the direction of the force, so the resultant of F and H is all
    // it needs.
    const double F_H = std::sqrt(r.F_rib * r.F_rib + r.H * r.H);
    for (int flange = 1; flange >= 0; --flange) {
        const double a = flange ? r.a_f : r.a_w;
        if (a <= 0.1) continue;
        Indent_Scope in;
        Block_Heading(f, r.level, "Schweißnähte"_cp, r.Place(flange), in);
        if (f && r.level >= 2) OLI_Printf(f, "%sKehlnaht mit a = %.1lf mm\n", Pre(), a);
        g.seam.a = a;
        g.plate2.t = flange ? r.t_f2 : r.t_w;
        // A bad flange seam is recorded and the web seam still checked; at the web, which comes
        // last, the function ends with 1.
        if (Gk19_Check_Input(&g, f, 0, 0)) {
            r.error = 1;
            if (!flange) return 1;
            continue;
        }
        if (Gk19_Compute(&g, r.level > 0 ? f : nullptr, r.detail) != kComponent_Computed) {
            r.error = 1;
            continue;
        }
        // Declared after `in`, so the inner indentation is undone before that of the block.
        Indent_Scope proof;
        Proof_Heading(f, r.level, proof);
        // The factor 500 is 1000 mm per m over two seams. With a resultant of 75.70 kN and b_1 =
        // 48.5 mm the flange seam gets about 780 kN/m; three-sided at the web, 74.67 kN over 235
        // mm give about 159 kN/m.
        double E = 0.0;  // N/m
        if (flange)
            E = F_H * 500.0 / r.b_1;
        else
            E = (r.two_sided ? F_H : r.F_rib) * 500.0 / r.l_1;
        E *= c;
        if (f && r.level >= 1) {
            if (flange) {
                OLI_Printf(
                    f,
                    "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = %.2lf kN/m"_cp,
                    Pre(), x, E * 0.001);
                if (r.level == 1) OLI_Printf(f, ",  b╬\\1╬r = %.1lf mm"_cp, r.b_1);
            } else {
                OLI_Printf(f, "%s%s Rippenanschluss:\n", Pre(),
                           r.two_sided ? "zweiseitiger" : "dreiseitiger");
                if (r.two_sided)
                    OLI_Printf(
                        f,
                        "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sl╬\\1╬r) = %.2lf kN/m"_cp,
                        Pre(), x, E * 0.001);
                else
                    OLI_Printf(f, "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp,
                               Pre(), x, E * 0.001);
                if (r.level == 1) OLI_Printf(f, ",  l╬\\1╬r = %.1lf mm"_cp, r.l_1);
            }
            OLI_Printf(f, "\n");
            Contact_Line(r, contact_share);
        }
        Judge(E, g.F_w_Rd, kWeld_Verdict, 0.001, &r.U_max, f, r.level);
    }
    return 0;
}

void Rib_Welds_Directional(Rib& r, double contact_share) {
    FILE* f = r.file;
    const char* x = Times_Sign;
    Weld_Connection c;
    Safety_Factors factors;
    Weld_Connection_Setup(&c, &factors, r.gamma_M2, &r.plate->material, &r.p->material);
    c.plate1.t = r.plate->t;
    const double k = r.Weld_Factor();
    for (int flange = 1; flange >= 0; --flange) {
        const double a = flange ? r.a_f : r.a_w;
        if (a <= 0.1) continue;
        Indent_Scope in;
        Block_Heading(f, r.level, "Schweißnähte"_cp, r.Place(flange), in);
        // At the minimal level the heading leaves its line open; it is closed here before the
        // welded connection writes its own lines.
        if (f && r.level < 1) OLI_Printf(f, "\n");
        if (f && r.level >= 2) OLI_Printf(f, "%sKehlnaht mit a = %.1lf mm\n", Pre(), a);
        c.seam.a = a;
        c.plate2.t = flange ? r.t_f2 : r.t_w;
        const double length = flange ? r.b_1 : r.l_1;
        double perp = 0.0, par = 0.0;  // N/m
        // F pulls or presses across the flange seam and H runs along it. At the web it is the
        // other way round, and on a three-sided rib H does not reach the web seam, so perp stays
        // 0.
        if (flange) {
            perp = r.F_rib * 500.0 / length;
            par = r.H * 500.0 / length;
        } else if (r.two_sided) {
            perp = r.H * 500.0 / length;
            par = r.F_rib * 500.0 / length;
        } else {
            par = r.F_rib * 500.0 / length;
        }
        perp *= k;
        par *= k;
        // The connection is reused for the second seam, so all three components are written in
        // each pass and nothing remains of the first.
        c.F_sigma_perp = perp;
        c.F_tau_perp = 0.0;
        c.F_tau_par = par;
        if (f && r.level >= 1) {
            const char* l_sym = flange ? "b╬\\1╬r"_cp : "l╬\\1╬r"_cp;
            if (!flange) {
                OLI_Printf(f, "%s%s Rippenanschluss:\n", Pre(),
                           r.two_sided ? "zweiseitiger" : "dreiseitiger");
            }
            if (flange || r.two_sided) {
                OLI_Printf(f,
                           "%sBemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = %s / (2%s%s) = %.2lf kN/m"_cp,
                           Pre(), "s", flange ? "F" : "H", x, l_sym, perp * 0.001);
                OLI_Printf(f, ",  F╬\\Ed╬r(Í╬\\%s╬r) = %s / (2%s%s) = %.2lf kN/m"_cp, "p",
                           flange ? "H" : "F", x, l_sym, par * 0.001);
            } else {
                OLI_Printf(
                    f, "%sBemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp,
                    Pre(), "p", x, par * 0.001);
            }
            if (r.level == 1) OLI_Printf(f, ",  %s = %.1lf mm", l_sym, length);
            OLI_Printf(f, "\n");
            Contact_Line(r, contact_share);
        }
        // No verdict is formed here: the connection compares forces and strengths itself, and its
        // utilisation alone is taken over.
        Weld_Connection_Judge(&c, &r.U_max, f, r.detail);
    }
}

// Dimensions and forces, the buckling premise of a compressed rib and the
// hint on the wrap-round weld; 1 when the rib cannot be checked.
int Rib_Premises(Rib& r, const double* web_share) {
    FILE* file = r.file;
    const int level = r.level;
    Indent_Scope dimensions;
    if (file && level >= 1) {
        OLI_Printf(file, "%s╬_%sKräfte%s\n"_cp, Pre(), level >= 2 ? "Abmessungen, Hebelarme, " : "",
                   r.m >= 2 ? " je Rippe" : "");
        if (level >= 2) {
            dimensions.Add(file);
            Print_Dimensions(r);
        }
        Print_Forces(r, web_share);
    }
    // Refused after the printout, so that the dimensions leading to the refusal can be read in the
    // list.
    if (Refuse_Geometry(r)) return 1;

    if (r.kind != kRib_Tension) {
        // A two-sided rib has two free edges, so its shorter side governs as outstand; a
        // three-sided rib is free along one edge, at the distance b_R from the web.
        const double c = r.two_sided ? std::min(r.b_R, r.l_R) : r.b_R;
        const double f_y = r.plate->material.f_y;
        if (Check_Stiffener_Buckling_Premise(c, r.plate->t, f_y, r.F_rib, r.gamma_M0, file, level))
            return 1;
        // Classified without output. The class is kept for the section check, which therefore has
        // to run after this function.
        r.cls =
            Check_Plate_Ratio(kPart_Outstand, c, r.plate->t, f_y, r.F_rib, r.gamma_M0, nullptr, 0);
    }
    if (file && level >= 1) {
        // Room for the weld around the rib's edge: the flange outstand less the leg sqrt(2) a_f of
        // the fillet. With 71 mm and a_f = 5 mm the limit is 63.9 mm. Exceeding it gives a hint
        // and does not change the result.
        const double limit =
            std::max(0.0, (std::min(r.b_1f, r.b_2f) - r.t_w) / 2.0) - std::sqrt(2.0) * r.a_f;
        if ((r.b_R < 0.1 || r.b_R > limit + 0.001) && r.r_st > 0.001)
            OLI_Printf(file,
                       "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf "
                       "Korrosionsschutz achten %s\n"_cp,
                       Pre(), limit, Markup_Warning_Exclamation());
    }
    return 0;
}

}  // namespace

// Returns 1 when a check cannot be made or fails to compute; a utilisation above 1 is no failure
// and is seen in *U. section_check = 0 leaves out the plate sections. U and web_share may be null.
int Check_Rib_Welds(const Steel_Profile* profile, int kind, int section_check, int method, double F,
                    int m, const Plate* rib, double r_st, double a_f, double a_w,
                    double contact_share, double gamma_M0, double gamma_M2, double* U,
                    double* web_share, FILE* file, int level) {
    if (U) *U = 0.0;
    // m below 1 is refused because F is divided by it. *U is already 0 at this point and keeps
    // that value.
    if (!profile || !rib || m < 1) return 1;
    Rib r{};
    r.p = profile, r.kind = kind, r.method = method, r.m = m, r.plate = rib;
    r.r_st = r_st, r.a_f = a_f, r.a_w = a_w;
    r.gamma_M0 = gamma_M0, r.gamma_M2 = gamma_M2;
    // The weld checks print one level less than the rib: levels 0 and 1 give 0, level 2 gives 1,
    // level 3 gives 2.
    r.file = file, r.level = level, r.detail = std::max(level, 1) - 1;
    Derive(r, F, contact_share);
    // What the ribs do not take goes to the web: F = 200 kN with two ribs of 74.67 kN leaves 50.67
    // kN. It is stored even if the premises then refuse the rib.
    if (web_share) *web_share = std::max(0.0, F - m * r.F_rib);

    Method_Sentence(file, level, method, a_f, a_w);
    if (Rib_Premises(r, web_share)) return 1;
    if (section_check) Rib_Sections(r);
    if (method) {
        Rib_Welds_Directional(r, contact_share);
    } else if (Rib_Welds_Simplified(r, contact_share)) {
        // The utilisation reached so far is handed out together with the failure.
        if (U) *U = r.U_max;
        return 1;
    }
    if (U) *U = r.U_max;
    return r.error;
}

// ---- Stiffener check ---------------------------------------------------------------

namespace {

struct Stiffener {
    const Steel_Profile* p;
    int kind;
    int method;
    const Plate* plate;
    int form;  // 0 fillet welds on both sides at the flange, else butt weld
    double a_f, a_w;
    double gamma_M0, gamma_M2;
    FILE* file;
    int level;
    int detail;
    // Width in contact with the flange, given or else the flange width; above 0.001 mm once the
    // entry function has accepted it.
    double b_k;
    // Equals F, less the part passed directly to the web on a rolled profile with fillet welds. It
    // is set after the section check, which uses the full F.
    double F_w;  // weld force
    int error = 0;
    double U_max = 0.0;
};

void Stiffener_Section(Stiffener& s, double F) {
    FILE* f = s.file;
    Indent_Scope in;
    Block_Heading(f, s.level, "Querschnitt", "", in);
    Gk09_Record g;
    Plate_Section(&g, s.gamma_M0, s.gamma_M2, s.plate->t, s.b_k, &s.plate->material);
    if (s.kind == kStiffener_Tension) {
        g.tension = 1;
        g.b_net = s.b_k;
    } else {
        // Classified with the width checked, also when it defaults to the
        // flange width.
        g.compression = 1;
        g.cls = Check_Plate_Ratio(kPart_Outstand, s.b_k, s.plate->t, s.plate->material.f_y, F,
                                  s.gamma_M0, s.level >= 2 ? f : nullptr, s.level);
        // In class 4 the full width is entered as effective width, so the resistance is not
        // reduced; the hint below draws attention to the class.
        if (g.cls >= 4) g.b_eff = s.b_k;
        if (f && s.level >= 1) {
            OLI_Printf(f, "\n");
            if (g.cls >= 4)
                OLI_Printf(f, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", Pre(),
                           Markup_Error_Exclamation());
        }
    }
    const double R = Plate_Resistance(&g, f, s.level, s.detail, &s.error);
    if (f && s.level >= 2)
        OLI_Printf(f, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n"_cp, Pre(), F * 0.001);
    Judge(F, R, kForce_Verdict, 0.001, &s.U_max, f, s.level);
}

// The force line of the detailed level: the weld force F_t,Ed, reduced on
// a rolled profile with fillet welds.
void Weld_Force_Line(const Stiffener& s, Printf_Format<double> value_format) {
    // The printed reduction repeats the condition under which Check_Stiffener_Welds reduces F_w; a
    // change there has to be made here too.
    const char* x = Times_Sign;
    OLI_Printf(s.file, "%sF = F╬\\t,Ed╬r"_cp, Pre());
    if (s.p->rolled && s.form == 0)
        OLI_Printf(s.file, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, x, x);
    OLI_Printf(s.file, value_format, s.F_w * 0.001);
    OLI_Printf(s.file, "\n");
}

// A seam of the stiffener (plate 1 of the stiffener's steel, t_1) on the
// profile (its steel, t_2), fillet or full-penetration butt weld.
template <class Record>
void Stiffener_Seam(double t1, double t2, double a, bool butt, Record* r) {
    // A template because the weld component and the welded connection carry the same member names.
    // For a fillet weld the seam kind stays as the preceding setup left it, so the setup must run
    // first.
    r->plate1.t = t1;
    r->plate2.t = t2;
    r->seam.a = a;
    if (butt) {
        r->seam.kind = kWeld_Butt;
        r->seam.full_penetration = 1;
    }
}

// The seam's resistance per length by the weld component; false when its
// input check or computation fails.
bool Seam_Resistance(const Stiffener& s, double t1, double t2, double a, bool butt,
                     Gk19_Record* g) {
    Weld_Component(g, s.gamma_M2, 0, &s.plate->material, &s.p->material);
    Stiffener_Seam(t1, t2, a, butt, g);
    // The order matters: the component is computed after its input has been accepted, and a
    // refused input ends the expression at once.
    return !Gk19_Check_Input(g, s.file, 0, 0) &&
           Gk19_Compute(g, s.level > 0 ? s.file : nullptr, s.detail) == kComponent_Computed;
}

// The seam as a welded connection of the directional method, judged with
// its given forces per length.
void Seam_Connection_Judge(Stiffener& s, double t1, double t2, double a, bool butt, double perp,
                           double par) {
    // Both objects are locals here because the connection points to the factors while it computes.
    Weld_Connection c;
    Safety_Factors factors;
    Weld_Connection_Setup(&c, &factors, s.gamma_M2, &s.plate->material, &s.p->material);
    Stiffener_Seam(t1, t2, a, butt, &c);
    c.F_sigma_perp = perp;
    c.F_tau_par = par;
    Weld_Connection_Judge(&c, &s.U_max, s.file, s.detail);
}

// The flange weld: plate 1 of the stiffener's steel with the flange
// thickness, plate 2 of the profile's steel with the stiffener thickness.
void Stiffener_Flange_Weld(Stiffener& s) {
    FILE* f = s.file;
    const char* x = Times_Sign;
    const bool fillet = s.form == 0;
    // N/mm times 1000 gives N/m. A fillet weld has two seams with half the force each: F_w = 90 kN
    // over 150 mm makes 300 kN/m, against 600 kN/m for the single butt weld.
    const double E = s.F_w * 1000.0 / s.b_k * (fillet ? 0.5 : 1.0);  // N/m
    Indent_Scope in;
    Block_Heading(f, s.level, s.method ? "Schweißnähte Flansch"_cp : "Schweißnaht Flansch"_cp, "",
                  in);
    if (f && s.level < 1 && s.method) OLI_Printf(f, "\n");
    auto seam_line = [&] {
        if (!f || s.level < 2) return;
        if (fillet)
            OLI_Printf(f, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", Pre(), s.a_f);
        else
            OLI_Printf(f, "%sdurchgeschweißte Stumpfnaht\n"_cp, Pre());
    };
    // Forces in kN with one decimal by the directional method, else two.
    using Force_Format = Printf_Format<double>;
    const Force_Format force_value =
        s.method ? Force_Format(" = %.1lf kN") : Force_Format(" = %.2lf kN");
    const Force_Format force_item =
        s.method ? Force_Format(",  F = %.1lf kN") : Force_Format(",  F = %.2lf kN");
    auto design_line = [&](const char* symbol) {
        if (!f || s.level < 1) return;
        if (s.level >= 2) Weld_Force_Line(s, force_value);
        OLI_Printf(f, "%sBemessungsgröße:  F╬\\Ed╬r%s = %s"_cp, Pre(), symbol, fillet ? "0.5" : "");
        if (fillet) OLI_Printf(f, "%s", x);
        OLI_Printf(f, "F / b╬\\z╬r = %.2lf kN/m"_cp, E * 0.001);
        if (s.level >= 2)
            OLI_Printf(f, ",  b╬\\z╬r = %.1lf mm"_cp, s.b_k);
        else
            OLI_Printf(f, force_item, s.F_w * 0.001);
        OLI_Printf(f, "\n");
    };
    // The connection prints derivation and verdict in one go, so the design force has to be
    // written before it runs. In the simplified method it follows the resistance, directly above
    // the verdict.
    if (s.method) {
        seam_line();
        design_line("(╠╬\\s╬r)"_cp);
        Seam_Connection_Judge(s, s.p->d4, s.plate->t, s.a_f, !fillet, E, 0.0);
        return;
    }
    Gk19_Record g;
    seam_line();
    // A failure here is recorded without ending the stiffener check; the web welds are still
    // examined.
    if (!Seam_Resistance(s, s.p->d4, s.plate->t, s.a_f, !fillet, &g)) {
        s.error = 1;
        return;
    }
    Indent_Scope proof;
    Proof_Heading(f, s.level, proof);
    design_line("");
    Judge(E, g.F_w_Rd, kWeld_Verdict, 0.001, &s.U_max, f, s.level);
}

// The web welds along d_w; 1 when their check fails (the check ends).
int Stiffener_Web_Welds(Stiffener& s) {
    FILE* f = s.file;
    const char* x = Times_Sign;
    const double d_w = s.p->d_w;
    Indent_Scope in;
    Block_Heading(f, s.level, "Schweißnähte am Steg"_cp, "", in);
    // d_w is the divisor of the weld force, so it is tested before the force is formed.
    if (d_w <= 0.001) {
        Print_Fault_Line(f, "%sSteife: d╬\\w╬r = %.1lf mm nicht positiv  ê  kein Nachweis %s\n"_cp,
                         d_w);
        return 1;
    }
    if (f && s.level < 1 && s.method) OLI_Printf(f, "\n");
    if (f && s.level >= 2) OLI_Printf(f, "%sKehlnaht mit a = %.1lf mm\n", Pre(), s.a_w);
    // Two seams along the web share the force, hence 500 for 1000/2: 90 kN over d_w = 250 mm give
    // 180 kN/m. The force runs along these seams and enters the directional method as the parallel
    // component.
    const double E = s.F_w * 500.0 / d_w;  // N/m
    auto design_line = [&](const char* symbol, Printf_Format<double> force_format) {
        if (!f || s.level < 1) return;
        OLI_Printf(f, "%sBemessungsgröße:  F╬\\Ed╬r%s = F / (2%sd╬\\w╬r) = %.2lf kN/m"_cp, Pre(),
                   symbol, x, E * 0.001);
        OLI_Printf(f, force_format, s.F_w * 0.001);
        if (s.level >= 2) OLI_Printf(f, ",  d╬\\w╬r = %.1lf mm"_cp, d_w);
        OLI_Printf(f, "\n");
    };
    if (s.method) {
        design_line("(Í╬\\p╬r)"_cp, ",  F = %.1lf kN");
        Seam_Connection_Judge(s, s.plate->t, s.p->d2, s.a_w, false, 0.0, E);
        return 0;
    }
    Gk19_Record g;
    // The failure is passed up as 1, and the caller turns it into the error flag.
    if (!Seam_Resistance(s, s.plate->t, s.p->d2, s.a_w, false, &g)) return 1;
    Indent_Scope proof;
    Proof_Heading(f, s.level, proof);
    design_line("", ",  F = %.2lf kN");
    Judge(E, g.F_w_Rd, kWeld_Verdict, 0.001, &s.U_max, f, s.level);
    return 0;
}

}  // namespace

// Returns 1 if the stiffener cannot be checked or a component fails; exceeding a resistance shows
// in *U and not in the return value. A weld with a throat of 0.1 mm or less is left out.
int Check_Stiffener_Welds(const Steel_Profile* profile, int kind, int method, double F,
                          const Plate* stiffener, int flange_weld_form, double a_f, double a_w,
                          double gamma_M0, double gamma_M2, double* U, FILE* file, int level) {
    if (U) *U = 0.0;
    if (!profile || !stiffener) return 1;
    Stiffener s{};
    s.p = profile, s.kind = kind, s.method = method, s.plate = stiffener;
    s.form = flange_weld_form, s.a_f = a_f, s.a_w = a_w;
    s.gamma_M0 = gamma_M0, s.gamma_M2 = gamma_M2;
    s.file = file, s.level = level, s.detail = std::max(level, 1) - 1;
    s.b_k = stiffener->b >= 0.1 ? stiffener->b : profile->d3;
    if (s.b_k <= 0.001) {
        Print_Fault_Line(
            file, "%sSteife: b╬\\z╬r = %.1lf mm nicht positiv  ê  kein Nachweis %s\n"_cp, s.b_k);
        return 1;
    }
    if (file && level >= 2) {
        Method_Sentence(file, level, method, a_f, a_w);
        OLI_Printf(file, "%s╬_Abmessungen\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, "%st╬\\k╬r = %.1lf mm, "_cp, Pre(), stiffener->t);
        OLI_Printf(file, "b╬\\k╬r = %.1lf mm,  "_cp, s.b_k);
        OLI_Printf(file, "l╬\\k╬r = %.1lf mm\n"_cp, stiffener->l);
    }
    // The plate section is checked with the whole force, before the reduction for the welds is
    // made.
    Stiffener_Section(s, F);
    s.F_w = F;
    // With b_2f = 150, profile->r = 15 and a web of 8 mm, 112/150 of the force remain: 120 kN
    // become 89.6 kN. A butt weld or a profile that is not rolled keeps the full force.
    const double b_2f = profile->d5;
    if (profile->rolled && flange_weld_form == 0 && b_2f > 0.001)
        s.F_w *= (b_2f - 2.0 * profile->r - profile->d2) / b_2f;
    if (a_f > 0.1) Stiffener_Flange_Weld(s);
    if (a_w > 0.1 && Stiffener_Web_Welds(s)) s.error = 1;
    // Written on failure as well, so *U then holds the maximum of those checks that could be made.
    if (U) *U = s.U_max;
    return s.error;
}
