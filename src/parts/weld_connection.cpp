/*
 * Keeps, stores, checks and prints the data of one welded connection: a seam, two plates and loads
 * given as plate forces, forces per length or stresses (input_mode 0, 1, 2). Writing and reading
 * share one field list, and a record read from an older file is then converted to today's meaning.
 * The input check also completes the record: it may reduce the penetration e, sets sides for hole
 * welds and stores l_eff, but puts the throat a back before returning. Silent checks go through a
 * memo keyed on the bytes in front of the forces. The print functions leave the record unchanged.
 */
#include "parts/weld_connection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/memo_scope.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {

constexpr double kIndent = 0.3;     // cm, block indent after a heading
constexpr const char* kPerp = "s";  // subscript "senkrecht"
constexpr const char* kPar = "p";   // subscript "parallel"

const char* Verdict(bool ok) {
    return ok ? Markup_Ok() : Markup_Not_Ok();
}

// The left indent belongs to the output stream and outlasts the calling function, so a block that
// adds kIndent has to take it off with -kIndent before it ends or returns.
void Indent(double cm) {
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + cm);
}

// V_p_Ed and V_s_Ed are left out on purpose: hole welds can carry shear, and Check_Hole asks here
// only for what they have to ignore. The limit of 0.001 is the one Print_Loads uses to drop a
// force as zero.
bool Carries_Normal_Forces(const Weld_Connection* c) {
    return std::fabs(c->N_Ed) > 0.001 || std::fabs(c->M_p_Ed) > 0.001 ||
           std::fabs(c->M_s_Ed) > 0.001;
}

// Penetration depth of a fillet weld is limited by the weld's own geometry
// and, welded from both sides, by half the plate thickness less the root gap.
void Limit_Penetration(Weld_Connection* c) {
    // Works on the seam in place, so a reduced e stays in the record after the check. Each limit
    // is applied only if it is smaller than e, which means e can shrink here but not grow.
    Weld_Seam& w = c->seam;
    const double theta = w.angle * kPi / 180.0;
    const double a = w.a;
    const double s1 = std::sin(kPi - theta);
    // At 0 or 180 degrees the sine vanishes, so this limit is skipped instead of dividing by zero.
    if (std::fabs(s1) > 1e-9) {
        // At 90 degrees this is a / 0.707 - 0.707 a = 0.707 a, so a throat of 5 mm allows a
        // penetration of about 3.54 mm. A result of 0.1 mm or less is not used as a limit.
        const double e1 = a / std::cos(theta / 2.0) - std::sin(theta / 2.0) * a / s1;
        if (e1 > 0.1 && e1 < w.e) w.e = e1;
    }
    // sides is 0 for a weld on both sides, 1 for left only and 2 for right only. The remaining
    // limits concern two welds that meet in plate 2.
    if (c->sides != 0) return;
    const double t2 = c->plate2.t;
    // The root gap is 3 mm up to t2 = 15 and a fifth of t2 above, both giving 3 mm at 15. For t2 =
    // 20 the gap is 4 and each side may penetrate (20 - 4) / 2 = 8 mm; for t2 = 10 it is 3.5 mm.
    // Plates of 3.2 mm or less set no limit here.
    const double dt = t2 > 15.0 ? 0.2 * t2 : 3.0;
    if (t2 - dt > 0.2 && (t2 - dt) / 2.0 < w.e) w.e = (t2 - dt) / 2.0;
    // The weld on the other side sees the supplementary angle, so the same formula is repeated
    // with it. With a = 5 mm and 60 degrees the first limit is 2.89 mm and this one 5 mm; at 120
    // degrees the two change places, and the smaller governs either way.
    const double theta2 = (kPi - theta) / 2.0;
    const double s2 = std::sin(theta);
    if (std::fabs(s2) > 1e-9) {
        const double e2 = a / std::cos(theta2) - std::sin(theta2) * a / s2;
        if (e2 > 0.1 && e2 < w.e) w.e = e2;
    }
}

// Hole rules of slot welds (EN 1993-1-8 4.3.5(4): width at least 4t) and
// plug welds (4.3.6(4): diameter at least t + 8 mm; thickness t up to 16 mm,
// at least 16 mm and t/2 above).  1 when a rule is violated.
int Check_Hole(Weld_Connection* c, FILE* file, int messages, int print_ok) {
    const Weld_Seam& w = c->seam;
    const double t = c->plate1.t;
    const bool slot = w.kind == kWeld_Slot;
    int result = 0;

    // For t = 10 mm a slot needs a width of 40 mm and a plug a diameter of 18 mm. The tolerance of
    // 0.001 mm below keeps rounding from failing a value that sits exactly on the limit.
    const double d_min = slot ? 4.0 * t : t + 8.0;
    const bool d_fails = w.d < d_min - 0.001;
    // A failed rule is printed whenever a file is given; a fulfilled one appears only with
    // print_ok. The message window gets failures only. The throat rules below follow the same
    // pattern.
    if (file && (d_fails || print_ok)) {
        if (slot)
            OLI_Printf(file, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", OLI_Line_Prefix,
                       w.d, Relation_Sign_Le(float(w.d), float(d_min)), Times_Sign, d_min);
        else
            OLI_Printf(file, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm",
                       OLI_Line_Prefix, w.d, Relation_Sign_Le(float(w.d), float(d_min)), d_min);
        OLI_Printf(file, "  %s\n", Verdict(!d_fails));
    }
    if (d_fails) {
        if (messages) PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", w.d, d_min);
        result = 1;
    }

    // Only plug welds have a rule for the throat here; a slot weld is judged by its width alone.
    if (!slot) {
        if (t <= 16.0) {
            // Up to 16 mm the hole has to be filled exactly, so a throat larger than t fails just
            // as a smaller one does. Above 16 mm the rule is only a lower bound.
            const bool fails = std::fabs(w.a - t) > 0.001;
            if (file && (fails || print_ok)) {
                OLI_Printf(
                    file,
                    "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm"_cp,
                    OLI_Line_Prefix, w.a, fails ? "!=" : "=", t);
                OLI_Printf(file, "  %s\n", Verdict(!fails));
            }
            if (fails) {
                if (messages)
                    PrintMessage("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"_cp,
                                 w.a, t);
                result = 1;
            }
        } else {
            // Both branches give 16 mm at t = 32, so the requirement has no jump there: t = 20
            // needs 16 mm, t = 40 needs 20 mm.
            const double a_req = t >= 32.0 ? t / 2.0 : 16.0;
            const bool fails = w.a < a_req - 0.001;
            if (file && (fails || print_ok)) {
                using Line = Printf_Format<const char*, double, const char*, double>;
                OLI_Printf(
                    file,
                    t <= 32.0
                        ? Line(
                              "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm"_cp)
                        : Line(
                              "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm"_cp),
                    OLI_Line_Prefix, w.a, Relation_Sign_Ge(float(w.a), float(a_req)), a_req);
                OLI_Printf(file, "  %s\n", Verdict(!fails));
            }
            if (fails) {
                if (messages)
                    PrintMessage("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm"_cp, w.a,
                                 a_req);
                result = 1;
            }
        }
    }

    // The forces are looked at only when there is a file to print to. Input_Memo relies on this,
    // because its key ends before the forces; a silent check that depended on them would return
    // stale results. The ignored forces are mentioned but do not count as a fault.
    if (file && Carries_Normal_Forces(c)) {
        using Line = Printf_Format<const char*>;
        OLI_Printf(file,
                   slot ? Line("%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"_cp)
                        : Line("%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen"_cp),
                   OLI_Line_Prefix);
        OLI_Printf(file, "%s", ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
    }
    return result;
}

// Length over which a given force per length acts: l_w, less the end
// craters 2a of a fillet weld not executed over its full length; 0 when the
// total force cannot be printed.
double Total_Force_Length(const Weld_Seam& w) {
    // A length of 0.1 mm or less counts as not given. A fillet weld with l_w = 200 and a = 5
    // yields 190 mm, or 200 mm when executed over its full length.
    if ((w.kind != kWeld_Fillet && w.kind != kWeld_Butt) || w.l_w <= 0.1) return 0.0;
    return w.kind == kWeld_Fillet && !w.full_length ? w.l_w - 2.0 * w.a : w.l_w;
}

// One force per length: as the total force over L (kN) or per length (kN/m).
void Print_Line_Force(FILE* file, const char* text, const char* symbol, double force, double L) {
    // The force is in N/m and L in mm, hence the factor 1e-6 to kN: 400000 N/m over 190 mm is 76
    // kN, without a length 400 kN/m. A length that the crater deduction makes negative also ends
    // in the kN/m form.
    if (L > 0.0)
        OLI_Printf(file, "%s%s  %s = %.2lf kN\n", OLI_Line_Prefix, text, symbol, force * L * 1e-6);
    else
        OLI_Printf(file, "%s%s  %s = %.2lf kN/m\n", OLI_Line_Prefix, text, symbol, force * 0.001);
}

// The input mode decides which group of load fields is meaningful, and only that group is printed.
// Plate forces are held in N and moments in Nm, so the factor 0.001 gives kN and kNm.
void Print_Loads(const Weld_Connection* c, FILE* file) {
    const bool directional = c->flags & kWeld_Directional;
    const char* per_weld = c->sides == 0 ? " (je Naht)" : "";
    switch (c->input_mode) {
        case 0: {
            OLI_Printf(file, "%sBemessungsschnittgrößen im Anschlussblech 2"_cp, OLI_Line_Prefix);
            OLI_Printf(file, "\n");
            Indent(kIndent);
            if (std::fabs(c->N_Ed) > 0.001)
                OLI_Printf(file, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n"_cp, OLI_Line_Prefix,
                           c->N_Ed * 0.001);
            if (std::fabs(c->M_p_Ed) > 0.001)
                OLI_Printf(file,
                           "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                           OLI_Line_Prefix, kPar, c->M_p_Ed * 0.001);
            if (std::fabs(c->M_s_Ed) > 0.001)
                OLI_Printf(file,
                           "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                           OLI_Line_Prefix, kPerp, c->M_s_Ed * 0.001);
            if (std::fabs(c->V_p_Ed) > 0.001)
                OLI_Printf(file, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp,
                           OLI_Line_Prefix, kPar, c->V_p_Ed * 0.001);
            if (std::fabs(c->V_s_Ed) > 0.001)
                OLI_Printf(file, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp,
                           OLI_Line_Prefix, kPerp, c->V_s_Ed * 0.001);
            if ((c->sides == 1 || c->sides == 2) &&
                (std::fabs(c->N_Ed) > 0.001 || std::fabs(c->M_p_Ed) > 0.001)) {
                // Without the eccentricity flag, side 1 or 2 means one half of a weld on both
                // sides, not a true one-sided weld. Check_Input reads the combination the same way
                // when it checks the geometry.
                if (c->flags & kWeld_Load_Eccentricity)
                    OLI_Printf(file,
                               "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer "
                               "Belastung werden berücksichtigt\n"_cp,
                               OLI_Line_Prefix, c->sides == 1 ? "links" : "rechts");
                else
                    OLI_Printf(
                        file,
                        "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n"_cp,
                        OLI_Line_Prefix, c->sides == 1 ? "linke" : "rechte");
            }
            Indent(-kIndent);
            break;
        }
        case 1: {
            const double L = Total_Force_Length(c->seam);
            if (!directional) {
                OLI_Printf(file, "%sBemessungskraft in der Schweißnaht%s"_cp, OLI_Line_Prefix,
                           per_weld);
                if (std::fabs(c->F_w_Ed) > 0.001) {
                    if (L > 0.0)
                        OLI_Printf(file, "  F╬\\w,Ed╬r = %.2lf kN"_cp, c->F_w_Ed * L * 1e-6);
                    else
                        OLI_Printf(file, "  F╬\\w,Ed╬r = %.2lf kN/m"_cp, c->F_w_Ed * 0.001);
                }
                // The heading is left open so that the force can follow on the same line; the line
                // is closed here even when the force is zero and was not printed.
                OLI_Printf(file, "\n");
                break;
            }
            OLI_Printf(file, "%sBemessungskräfte in der Schweißnaht%s\n"_cp, OLI_Line_Prefix,
                       per_weld);
            if (std::fabs(c->F_sigma_perp) > 0.001)
                Print_Line_Force(file, "senkrecht zur Schweißnahtebene"_cp,
                                 Fmt_Static("F╬\\Ed╬r(╠╬\\%s╬r)"_cp, kPerp), c->F_sigma_perp, L);
            if (std::fabs(c->F_tau_perp) > 0.001)
                Print_Line_Force(file,
                                 "senkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r"_cp,
                                 Fmt_Static("F╬\\Ed╬r(Í╬\\%s╬r)"_cp, kPerp), c->F_tau_perp, L);
            if (std::fabs(c->F_tau_par) > 0.001)
                Print_Line_Force(file,
                                 "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r"_cp,
                                 Fmt_Static("F╬\\Ed╬r(Í╬\\%s╬r)"_cp, kPar), c->F_tau_par, L);
            break;
        }
        case 2:
            if (!directional) {
                if (c->sigma_w_Ed > 0.001) {
                    OLI_Printf(file, "%sBemessungsspannung in der Schweißnaht"_cp, OLI_Line_Prefix);
                    OLI_Printf(file, "  ╠╬\\w,Ed╬r = %.2lf N/mm²\n"_cp, c->sigma_w_Ed);
                }
                break;
            }
            OLI_Printf(file, "%sBemessungsspannungen in der Schweißnaht"_cp, OLI_Line_Prefix);
            OLI_Printf(file, "\n");
            if (c->sigma_perp > 0.001)
                OLI_Printf(file, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.2lf N/mm²\n"_cp,
                           OLI_Line_Prefix, kPerp, c->sigma_perp);
            if (c->tau_perp > 0.001)
                OLI_Printf(file,
                           "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                           "Í╬\\%s,Ed╬r = %.2lf N/mm²\n"_cp,
                           OLI_Line_Prefix, kPerp, c->tau_perp);
            if (c->tau_par > 0.001)
                OLI_Printf(file,
                           "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                           "Í╬\\%s,Ed╬r = %.2lf N/mm²\n"_cp,
                           OLI_Line_Prefix, kPar, c->tau_par);
            break;
        default:
            break;
    }
}

// What versions before today's lack or held otherwise, after a read: the
// sides (counted the other way before version 6), the packing flag (from
// the packing thickness before 3), M_p,Ed (none before 4) and the root
// forces of a weld on both sides (per weld before 5).
void Mend_Older_Versions(Weld_Connection& c, int version) {
    // The sides have to be settled first, because the doubling of the forces further down depends
    // on the converted value. A version 4 record with stored sides 1 becomes 0, a weld on both
    // sides, and its F_w_Ed of 100 kN/m then becomes 200 kN/m.
    if (version < 2)
        c.sides = 0;
    else if (version < 6)
        c.sides = c.sides == 0 ? 1 : 0;  // the stored value was 0 for a one-sided weld
    if (version < 3) c.packing = c.t_p > 0.1 ? 1 : 0;
    if (version < 4) c.M_p_Ed = 0.0;
    if (version < 5 && c.sides == 0 && c.input_mode == 1) {
        c.F_sigma_perp *= 2.0;
        c.F_tau_perp *= 2.0;
        c.F_tau_par *= 2.0;
        c.F_w_Ed *= 2.0;
        if (!In_Refresh_Mode())
            PrintMessage(
                "%s",
                "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"_cp);
    } else if (c.with_loads && c.input_mode == 0 && (c.sides == 1 || c.sides == 2) &&
               !(c.flags & kWeld_Load_Eccentricity)) {
        if (!In_Refresh_Mode())
            PrintMessage(
                "%s",
                "Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt "
                "immer berücksichtigt"_cp);
    }
    // Set for records of every version, and only after the branch above has tested the old state,
    // since otherwise its message could never appear. A record that has been through this step
    // therefore always counts eccentricity.
    c.flags |= kWeld_Load_Eccentricity;
}

// The record's file fields in file order (printlist/record_fields.h): the
// seam, the two plates, the packing plate of which only the thickness is
// kept, then one line.  Version 0 held the weld length in the place of
// V_s,Ed.
constexpr Record_Text kText{
    kWeld_Connection_File_Version, "Schweißverbindung"_cp,
    [](auto& io, auto& c) {
        io.Part(c.seam);
        io.Part(c.plate1);
        io.Part(c.plate2);
        // The file holds a complete plate record for the packing, so a blank plate carries t_p
        // through it. Dropping this part would shift every field that follows.
        Plate packing = kPlate_Blank;
        packing.t = c.t_p;
        io.Part(packing);
        io.Take(c.t_p, packing.t);
        io.Items("flags", c.flags);
        io.Int("input_mode", c.input_mode, 0, 2);
        io.Items("N_Ed V_p_Ed M_s_Ed", c.N_Ed, c.V_p_Ed, c.M_s_Ed);
        // The seam has already been read at this point, so the old value replaces the l_w found
        // there. V_s_Ed had no place in that version and is set to zero.
        if (io.Before(1)) {
            io.Items("V_s_Ed", c.seam.l_w);
            io.Take(c.V_s_Ed, 0.0);
        }
        if (io.Since(1)) io.Items("V_s_Ed", c.V_s_Ed);
        io.Items("F_sigma_perp F_tau_perp F_tau_par sigma_perp tau_perp tau_par F_w_Ed sigma_w_Ed",
                 c.F_sigma_perp, c.F_tau_perp, c.F_tau_par, c.sigma_perp, c.tau_perp, c.tau_par,
                 c.F_w_Ed, c.sigma_w_Ed);
        // Later fields stand at the end, each tied to the version that introduced it, so older
        // files still line up. l_eff, with_loads and common_material are not part of the file.
        if (io.Since(2)) io.Int("sides", c.sides, 0, 2);
        if (io.Since(3)) io.Int("packing", c.packing, 0, 1);
        if (io.Since(4)) io.Items("M_p_Ed", c.M_p_Ed);
        io.Line();
    },
    [](Weld_Connection& c, int version) { Mend_Older_Versions(c, version); }, 0};

}  // namespace

// ---- Record ------------------------------------------------------------------

void Weld_Connection_Init(Weld_Connection* c) {
    if (!c) return;
    *c = Weld_Connection{};
    Weld_Seam_Init(&c->seam);
    Plate_Init(&c->plate1);
    Plate_Init(&c->plate2);
}

// Resets dst and then takes over the input fields of src. l_eff, with_loads and common_material
// are not among them and stay at their initial values. src must not be dst, because dst is cleared
// before src is read.
void Weld_Connection_Copy(const Weld_Connection* src, Weld_Connection* dst) {
    if (!dst) return;
    // The plates of dst survive the reset: with src NULL they remain as they were while everything
    // else returns to its defaults, and otherwise Plate_Copy works on them as its target.
    const Plate plate1 = dst->plate1, plate2 = dst->plate2;
    *dst = Weld_Connection{};
    Weld_Seam_Init(&dst->seam);
    dst->plate1 = plate1;
    dst->plate2 = plate2;
    if (!src) return;
    dst->sides = src->sides;
    dst->flags = src->flags;
    dst->input_mode = src->input_mode;
    dst->N_Ed = src->N_Ed;
    dst->M_p_Ed = src->M_p_Ed;
    dst->M_s_Ed = src->M_s_Ed;
    dst->V_p_Ed = src->V_p_Ed;
    dst->V_s_Ed = src->V_s_Ed;
    dst->F_sigma_perp = src->F_sigma_perp;
    dst->F_tau_perp = src->F_tau_perp;
    dst->F_tau_par = src->F_tau_par;
    dst->sigma_perp = src->sigma_perp;
    dst->tau_perp = src->tau_perp;
    dst->tau_par = src->tau_par;
    dst->F_w_Ed = src->F_w_Ed;
    dst->sigma_w_Ed = src->sigma_w_Ed;
    dst->packing = src->packing;
    dst->t_p = src->t_p;
    Weld_Seam_Copy(&src->seam, &dst->seam);
    Plate_Copy(&src->plate1, &dst->plate1);
    Plate_Copy(&src->plate2, &dst->plate2);
}

// Both directions are built from kText, so the order of fields in writing and reading cannot drift
// apart.
JD_RECORD_TEXT_FILE(Weld_Connection, Weld_Connection_Write, Weld_Connection_Read, kText)

// ---- Input check ----------------------------------------------------------------

namespace {

// l_eff_set: whether the check came to l_eff (a faulty geometry leaves it).
int Check_Input(Weld_Connection* c, FILE* file, int messages, int print_ok, bool* l_eff_set);

// A silent input check without messages reads the fields before the forces
// (seam, sides, plates, packing, flags, input mode) and the national annex,
// and writes nothing but those fields and l_eff.  Within one computation of
// a joint (foundation/memo_scope.h) a silent check of the same bytes takes
// what the first check of them left: the fields, l_eff and the verdict.
class Input_Memo {
  public:
    // The key is everything in front of N_Ed, so the member order of Weld_Connection matters. A
    // field that Check_Input reads or changes must stand before N_Ed, or the memo would miss it.
    // These members are compared and restored as raw bytes, so they must be plainly copyable;
    // differing padding merely costs a repeated check.
    static constexpr std::size_t kKey = offsetof(Weld_Connection, N_Ed);

    int Check(Weld_Connection* c, int print_ok) {
        bool set = false;
        // With no computation scope open nothing is kept, and the check runs directly.
        if (!ring_.Open()) return Check_Input(c, nullptr, 0, print_ok, &set);
        for (int i = 0; i < ring_.Used(); ++i) {
            const Entry& e = ring_[i];
            // print_ok belongs to the key because it is handed on to the check.
            if (e.print_ok != print_ok || std::memcmp(e.before, c, kKey) != 0) continue;
            std::memcpy(static_cast<void*>(c), e.after, kKey);
            // A geometry or plate fault ends the check before l_eff is computed. The caller's
            // l_eff is then left alone, just as the direct check would leave it.
            if (e.l_eff_set) c->l_eff = e.l_eff;
            return e.result;
        }
        Entry& e = ring_.Next();
        // The bytes have to be saved before the check runs, since it may change sides and e in the
        // record; the state afterwards goes into the second buffer.
        std::memcpy(e.before, c, kKey);
        e.print_ok = print_ok;
        e.result = Check_Input(c, nullptr, 0, print_ok, &set);
        std::memcpy(e.after, c, kKey);
        e.l_eff = c->l_eff;
        e.l_eff_set = set;
        return e.result;
    }

  private:
    struct Entry {
        unsigned char before[kKey];
        unsigned char after[kKey];
        double l_eff;
        int print_ok;
        int result;
        bool l_eff_set;
    };
    Memo_Ring<Entry, 8> ring_;
};

// One instance for the whole program, so silent checks from different callers share the results.
Input_Memo Inputs_Kept;

}  // namespace

int Weld_Connection_Check_Input(Weld_Connection* c, FILE* file, int messages, int print_ok) {
    if (!c) return 1;
    // Only silent calls may use the memo: a hit skips the check and would lose the lines and
    // messages that a file or message window expects.
    if (!file && !messages) return Inputs_Kept.Check(c, print_ok);
    bool set = false;
    return Check_Input(c, file, messages, print_ok, &set);
}

namespace {

// Derives the effective throat, checks geometry and plates, then computes l_eff. The throat is
// written into the seam for the functions called on the way and put back at both exits, so the
// record keeps the a that was entered. Returns 1 on a fault, otherwise 0.
int Check_Input(Weld_Connection* c, FILE* file, int messages, int print_ok, bool* l_eff_set) {
    Weld_Seam& w = c->seam;
    const double a_saved = w.a;
    const double t1 = c->plate1.t, t2 = c->plate2.t;
    const bool hole = w.kind == kWeld_Slot || w.kind == kWeld_Plug;
    // A weld in a hole has no second side. Setting this first keeps the side-dependent steps below
    // from treating it as a pair, and the change stays in the record.
    if (hole) c->sides = 1;

    if (w.kind == kWeld_Fillet && w.e > 0.1 && !c->packing) Limit_Penetration(c);

    if (w.kind == kWeld_Butt && w.full_penetration) {
        // With an angle the seam joins plate 2 to plate 1, so t2 governs and two welds share it:
        // t2 = 12 gives 6 mm each. Without an angle the thinner plate governs, so 10 and 12 mm
        // give 10 mm.
        if (w.angle >= 0.001) {
            w.a = c->sides == 0 ? t2 / 2.0 : t2;
            if (file && print_ok)
                OLI_Printf(file, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, w.a);
        } else {
            w.a = std::min(t1, t2);
            if (file && print_ok)
                OLI_Printf(file, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, w.a);
        }
    }

    if (!(c->flags & kWeld_No_Geometry_Check)) {
        // A local copy, because only the geometry check should see the weld as double-sided when
        // the eccentricity flag is off; c->sides must go on naming the side that is verified.
        int sides = c->sides;
        if (c->input_mode == 0 &&
            (w.kind == kWeld_Fillet || (w.kind == kWeld_Butt && !w.full_penetration)) &&
            (sides == 1 || sides == 2) && !(c->flags & kWeld_Load_Eccentricity))
            sides = 0;
        int faulty = Weld_Check_Geometry(&w, t1, t2, sides, 0, file, messages, "", print_ok);
        // The results are joined with |= so that both plates are checked and reported even when
        // the geometry has already failed.
        faulty |= Plate_Check(&c->plate1, file, messages, kPlate_Thickness | kPlate_Material,
                              "Blech 1: ");
        faulty |= Plate_Check(&c->plate2, file, messages, kPlate_Thickness | kPlate_Material,
                              "Blech 2: ");
        if (faulty) {
            w.a = a_saved;
            return 1;
        }
    }

    // A violated hole rule does not end the check: l_eff is still computed and stored, and the
    // fault is returned at the end.
    const int hole_fault = hole ? Check_Hole(c, file, messages, print_ok) : 0;

    // Has to come before the throat is restored, so that the length is based on the effective a
    // and not on the entered one.
    c->l_eff = Weld_Effective_Length(&w, print_ok ? file : nullptr);
    *l_eff_set = true;
    if (w.kind == kWeld_Fillet && !(c->flags & kWeld_No_Geometry_Check))
        Weld_Check_Effective_Length(kWeld_Fillet, w.full_penetration, w.a, c->l_eff, file, "",
                                    print_ok);

    if (hole_fault)
        Print_Fault_Line(
            file,
            "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp);
    w.a = a_saved;
    return hole_fault;
}

}  // namespace

// ---- Input print --------------------------------------------------------------

void Weld_Connection_Print(const Weld_Connection* c, FILE* file, int design) {
    if (!c || !file) return;
    const Weld_Seam& w = c->seam;

    OLI_Printf(file, "%s╬HVerbindungsmittel\n"_cp, OLI_Line_Prefix);
    Indent(kIndent);
    Weld_Print_Seam(&w, c->sides, c->packing, file, 0);
    Indent(-kIndent);

    // With a common material each plate line shows only its thickness, and the material is printed
    // once below, taken from plate 1.
    const int mask =
        c->common_material ? kPlate_Thickness : kPlate_Thickness | kPlate_Beta_W | kPlate_Material;
    // Hole welds are described by plate 1 alone, the same plate whose thickness Check_Hole uses.
    if (w.kind == kWeld_Slot || w.kind == kWeld_Plug) {
        OLI_Printf(file, "%s╬HAnschlussblech\n"_cp, OLI_Line_Prefix);
        Indent(kIndent);
        OLI_Printf(file, "%sBlech 1 mit ", OLI_Line_Prefix);
        Plate_Print_Dimensions(&c->plate1, file, mask, design, "");
    } else {
        OLI_Printf(file, "%s╬HAnschlussbleche\n"_cp, OLI_Line_Prefix);
        Indent(kIndent);
        OLI_Printf(file, "%sBlech 1 mit ", OLI_Line_Prefix);
        Plate_Print_Dimensions(&c->plate1, file, mask, design, "1");
        OLI_Printf(file, "%sBlech 2 mit ", OLI_Line_Prefix);
        Plate_Print_Dimensions(&c->plate2, file, mask, design, "2");
        if (w.kind == kWeld_Fillet && c->packing) {
            OLI_Printf(file, "%sFutterblech mit ", OLI_Line_Prefix);
            OLI_Printf(file, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, c->t_p);
        }
    }
    if (c->common_material)
        Material_Print_Parameters(&c->plate1.material, file, kPlate_Beta_W, design, "");
    Indent(-kIndent);

    // The indent has already been taken back, so leaving here without loads does not shift later
    // output.
    if (!c->with_loads) return;
    OLI_Printf(file, "%s╬HNachweise\n"_cp, OLI_Line_Prefix);
    Indent(kIndent);
    if (c->flags & kWeld_Directional)
        OLI_Printf(file, "%srichtungsbezogenes Verfahren\n", OLI_Line_Prefix);
    else if (w.kind != kWeld_Plug)
        OLI_Printf(file, "%svereinfachtes Verfahren\n", OLI_Line_Prefix);
    Print_Loads(c, file);
    Indent(-kIndent);
}
