// Complete check of a bolted connection: shear categories A, B, C and
// tension categories D, E (EN 1993-1-8 Table 3.2), the M12 rule and the
// resin bearing of injection bolts (Table 3.4, 3.6.2.2), the interaction of
// shear and tension, block tearing (3.10.2), angles connected by one leg
// (3.10.3), the engagement depth of blind holes and the closing verdict.
#include "checks/bolted_connection_check.h"

#include <algorithm>
#include <cstring>

#include "checks/bolted_check_rule.h"
#include "checks/fastener_resistance.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

// ---- The utilisation rule ---------------------------------------------------------

Indent_Scope::~Indent_Scope() {
    // Without an Add on an open file nothing was saved, so the margin is left alone. Otherwise one
    // restore undoes however many Add calls the scope received.
    if (active_) OLI_Set_Left_Indent(saved_);
}

// Indents add up, but only the first call saves the margin. Overwriting saved_ on a second call
// would make the destructor return to an already shifted margin. A null file changes nothing, so a
// silent run leaves the print state untouched.
void Indent_Scope::Add(FILE* file, double cm) {
    if (!file) return;
    if (!active_) saved_ = OLI_Get_Left_Indent();
    active_ = true;
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + cm);
}

// Keeps the largest utilisation seen so far. The value -1 marks a fault and is sticky: the test
// against -0.1 stops a later valid U from replacing it, so one faulty check keeps the whole
// maximum undetermined.
void Raise_U_Max(Bolted_Connection& r, double U) {
    double& u_max = r.results.u_max;
    if (u_max > -0.1 && u_max < U) u_max = U;
}

// Common end of the single checks: compares the action E with the resistance R, both in N, prints
// the row and updates outcome, u_max and the counters in c. The tests run from fault over zero to
// the ratio, so E / R is reached only with R of at least 0.001.
Rule_Result Utilisation_Check(Bolted_Check& c, const Utilisation_Row& row, double E, double R,
                              int fault, const char* suffix, double pass_limit,
                              bool zero_is_inapplicable) {
    Bolted_Connection& r = c.r;
    FILE* file = c.file;
    const char* pre = Print_Line_Prefix;
    // A resistance between -0.001 and 0.001 is no fault; it falls through to the zero branch
    // below. Only a clearly negative R counts as an error, even if the resistance function
    // reported none.
    fault = fault || R < -0.001;
    // Without design forces there is no ratio to judge. Detail 0 prints the bare resistance to
    // finish the line opened by the caller, u_max and the counters stay as they are, and a fault
    // still sets its outcome bits.
    if (!c.forces) {
        if (file && c.detail == 0) OLI_Printf(file, row.resistance, pre, R * row.scale);
        if (fault) r.outcome |= row.bits;
        return kRule_No_Forces;
    }
    if (fault) {
        if (file) OLI_Printf(file, row.error, pre, Markup_Error_Exclamation());
        r.results.u_max = -1.0;
        r.outcome |= row.bits;
        return kRule_Fault;
    }
    // A zero resistance sets no failure bit here. If a load acts on it, c.undetermined is set and
    // Mark_Undetermined later fails the whole connection, unless the caller declared that zero
    // means the check does not apply.
    if (R < 0.001) {
        if (file) OLI_Printf(file, row.zero, pre, Markup_Warning_Exclamation());
        if (E > 0.001 && !zero_is_inapplicable) c.undetermined = true;
        return kRule_Zero;
    }
    double U = E / R;
    // Rounding tolerance: U = 1.0004 becomes exactly 1.0 and passes, while U = 1.002 stays and
    // fails. The snapped value is also the one printed and passed to Raise_U_Max, so print,
    // maximum and verdict agree.
    if (U > 1.0 && U < 1.001) U = 1.0;
    const bool passed = U <= pass_limit;
    // Counts checks that produced a ratio, passed or failed. Fault and zero results return earlier
    // and do not count, which Mark_Undetermined relies on.
    ++c.determined;
    if (file) {
        const char* e_sign = Relation_Sign_Le(float(E), float(R));
        const char* u_sign = Relation_Sign_Le(float(U), 1.0f);
        OLI_Printf(file, row.line, pre, suffix, E * row.scale, e_sign, R * row.scale, U, u_sign);
        OLI_Printf(file, "  %s\n", passed ? Markup_Ok() : Markup_Not_Ok());
    }
    Raise_U_Max(r, U);
    if (!passed) r.outcome |= row.bits;
    return passed ? kRule_Passed : kRule_Failed;
}

// Finishes the line of an interaction formula whose left side the caller has already printed. It
// counts the check and raises u_max also without a file, but sets no outcome bit; that remains
// with the caller.
void Interaction_Verdict(Bolted_Check& c, double U, bool passed) {
    ++c.determined;
    Raise_U_Max(c.r, U);
    if (!c.file) return;
    OLI_Printf(c.file, " = %.3lf  %s  1", U, Relation_Sign_Le(float(U), 1.0f));
    OLI_Printf(c.file, "  %s\n", passed ? Markup_Ok() : Markup_Not_Ok());
}

namespace {

// ---- Rows ----------------------------------------------------------------------

constexpr Utilisation_Row kShear_Row = {
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    kShear_Fault_Line,
    kShear_Zero_Line,
    kShear_Resistance_Line,
    kBC_Shear_Failed,
    0.001};
// Bearing in either part of the connection.
constexpr Utilisation_Row kBearing_Row = {
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    kBearing_Fault_Line,
    kBearing_Zero_Line,
    kBearing_Resistance_Line,
    kBC_Bearing_Failed,
    0.001};
// The error line names the resistance F_s,Rd,ser (not the action).
constexpr Utilisation_Row kSlip_SLS_Row = {
    "%sF╬\\v,Ed,ser╬r%s = %.1lf kN  %s  F╬\\s,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\s,Rd,ser╬r < 0 %s\n"_cp,
    "%sF╬\\s,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\s,Rd,ser╬r = %.2lf kN\n"_cp,
    kBC_Shear_Failed,
    0.001};
// Slip sets the same bit as shear failure in both limit states, so the outcome alone cannot tell
// them apart. The placeholders of each row must keep the argument order of Utilisation_Check:
// prefix, suffix, E, sign, R, U, sign in the first text; prefix and value or mark in the others.
constexpr Utilisation_Row kSlip_ULS_Row = {
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\s,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\s,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\s,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\s,Rd╬r = %.2lf kN\n"_cp,
    kBC_Shear_Failed,
    0.001};
// The action is the sum of the fastener forces, hence the sum sign in the text, because the net
// section carries the whole group and not a single bolt.
constexpr Utilisation_Row kNet_Section_Row = {
    "%s▓F╬\\v,Ed╬r%s = %.1lf kN  %s  N╬\\net,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: N╬\\net,Rd╬r < 0 %s\n"_cp,
    "%sN╬\\net,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sN╬\\net,Rd╬r = %.2lf kN\n"_cp,
    kBC_Interaction_Failed,
    0.001};
// Shares its failure bit with the plain bearing checks of the plates.
constexpr Utilisation_Row kResin_Row = {
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd,resin╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\b,Rd,resin╬r = %.2lf kN\n"_cp,
    kBC_Bearing_Failed,
    0.001};
// The scale 0.001 turns N into kN for printing only; the ratio is formed from the unscaled values.
constexpr Utilisation_Row kTension_Row = {
    "%sF╬\\t,Ed╬r%s = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    kTension_Fault_Line,
    kTension_Zero_Line,
    "%sF╬\\t,Rd╬r = %.2lf kN\n"_cp,
    kBC_Tension_Failed,
    0.001};
// Punching is measured against the same tension force per fastener as the tension check, but has
// its own failure bit.
constexpr Utilisation_Row kPunching_Row = {
    "%sF╬\\t,Ed╬r%s = %.1lf kN  %s  B╬\\p,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: B╬\\p,Rd╬r < 0 %s\n"_cp,
    "%sB╬\\p,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sB╬\\p,Rd╬r = %.2lf kN\n"_cp,
    kBC_Punching_Failed,
    0.001};
// Block tearing and the angle check have no bit of their own; a failure sets kBC_Failed directly.
constexpr Utilisation_Row kBlock_Tearing_Row = {
    "%sV╬\\eff,Ed╬r%s = %.1lf kN  %s  V╬\\eff,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: V╬\\eff,Rd╬r < 0 %s\n"_cp,
    "%sV╬\\eff,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sV╬\\eff,Rd╬r = %.2lf kN\n"_cp,
    kBC_Failed,
    0.001};
constexpr Utilisation_Row kAngle_Row = {
    "%sN╬\\Ed╬r%s = %.1lf kN  %s  N╬\\u,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: N╬\\u,Rd╬r < 0 %s\n"_cp,
    "%sN╬\\u,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sN╬\\u,Rd╬r = %.2lf kN\n"_cp,
    kBC_Failed,
    0.001};

// ---- Print layout ------------------------------------------------------------------

const char* Fastener_Word(const Bolt& b) {
    // Injection bolts also print as "Schraube"; only rivets get a different word.
    return b.kind == kBolt_Rivet ? "Niet" : "Schraube";
}

// Opens a check: detail 2 the underlined name with its note and an indent,
// detail 1 the underlined name, detail 0 "name: " before the result.
void Open_Check(const Bolted_Check& c, Indent_Scope& indent, const char* name,
                const char* note = "") {
    // The indent object belongs to the caller, so the shift made here lasts until the caller's
    // block ends. At detail 0 the line stays open without a newline, and the result printed by
    // Utilisation_Check completes it.
    if (!c.file) return;
    if (c.detail >= 1) {
        OLI_Printf(c.file, "%s╬_%s%s\n"_cp, Print_Line_Prefix, name, note);
        if (c.detail >= 2) indent.Add(c.file);
    } else {
        OLI_Printf(c.file, "%s%s: ", Print_Line_Prefix, name);
    }
}

// Opens a check written as a heading at detail 2 ("╬H", an indent), an
// underlined line at detail 1, "name: " at detail 0; the remark line
// follows the name at detail 1 and more.
void Open_Heading_Check(const Bolted_Check& c, Indent_Scope& indent, const char* name,
                        const char* remark = nullptr) {
    if (!c.file) return;
    if (c.detail == 0) {
        OLI_Printf(c.file, "%s%s: ", Print_Line_Prefix, name);
        return;
    }
    OLI_Printf(c.file, "%s%s%s\n", Print_Line_Prefix, c.detail >= 2 ? "╬H"_cp : "╬_"_cp, name);
    // The remark has to bring its own newline, since the format adds none. It is printed before
    // the indent is added, so it lines up with the heading.
    if (remark) OLI_Printf(c.file, "%s%s", Print_Line_Prefix, remark);
    if (c.detail >= 2) indent.Add(c.file);
}

// The group heading of a category at detail 2 with the indent of the group.
void Open_Group(const Bolted_Check& c, Indent_Scope& indent, const char* heading) {
    // The heading must end with its own newline. Below detail 2 neither text nor indent is
    // produced, and the single checks start at the outer margin.
    if (!c.file || c.detail < 2) return;
    OLI_Printf(c.file, "%s%s", Print_Line_Prefix, heading);
    indent.Add(c.file);
}

// Opens a check of its own after a category: at detail 2 the underlined
// name between two indents, at detail 1 the underlined name, at detail 0
// "name: ".
void Open_Indented_Check(const Bolted_Check& c, Indent_Scope& indent, const char* name) {
    if (!c.file) return;
    // At detail 2 Open_Check adds a second step to the same scope. This replaces the step that a
    // category group would have given, because these checks run after the group scope has ended.
    if (c.detail >= 2) indent.Add(c.file);
    Open_Check(c, indent, name);
}

// ---- Shear categories -----------------------------------------------------------------

void Shear_Check(Bolted_Check& c) {
    // F_v,Rd is the value of one shear plane, so with two planes each takes half the force: 100 kN
    // on the fastener is compared as 50 kN, and the suffix "/2" shows this in the printed line.
    Bolted_Connection& r = c.r;
    const bool two = r.shear_planes == 2;
    Indent_Scope indent;
    Open_Check(c, indent, "Abscheren", two && c.forces ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp : "");
    const int fault = Bolt_Shear_Resistance(&r, c.file, c.detail);
    Utilisation_Check(c, kShear_Row, (two ? 0.5 : 1.0) * r.f_v_ed, r.results.f_v_rd, fault,
                      two ? "/2" : "");
}

// Plate 1 takes the full force, as the inner plate of a two-shear connection, while each outer
// plate takes half. With F_v,Ed = 100 kN and two planes, plate 1 is checked for 100 kN and plate 2
// for 50 kN.
void Bearing_Checks(Bolted_Check& c, bool category_a) {
    Bolted_Connection& r = c.r;
    const bool two = r.shear_planes == 2;
    {
        // The inner block ends the indent of plate 1 before plate 2 opens its own; otherwise the
        // second check would be shifted further to the right.
        Indent_Scope indent;
        char name[80];
        if ((r.flags & kBC_Plate2_Unchecked) || c.detail == 0)
            std::snprintf(name, sizeof name, "Lochleibung");
        else
            std::snprintf(name, sizeof name, "Lochleibung von Blech 1 und %s",
                          Fastener_Word(r.bolt));
        Open_Check(c, indent, name);
        const int fault = Bolt_Bearing_Resistance(&r, c.file, c.detail, 1);
        Utilisation_Check(c, kBearing_Row, r.f_v_ed, r.results.f_b_rd_1, fault);
    }
    // Leaving here keeps f_b_rd_2 unset by this function; M12_Rule treats a zero there as a plate
    // that does not govern.
    if (r.flags & kBC_Plate2_Unchecked) return;
    Indent_Scope indent;
    if (c.file && c.detail >= 1) {
        OLI_Printf(c.file, "%s╬_Lochleibung von Blech 2 und %s╬r"_cp, Print_Line_Prefix,
                   category_a ? Fastener_Word(r.bolt) : "Schraube");
        if (two && c.forces) OLI_Printf(c.file, "%s", "  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp);
        OLI_Printf(c.file, "\n");
        if (c.detail >= 2) indent.Add(c.file);
    }
    const int fault = Bolt_Bearing_Resistance(&r, c.file, c.detail, 2);
    Utilisation_Check(c, kBearing_Row, (two ? 0.5 : 1.0) * r.f_v_ed, r.results.f_b_rd_2, fault,
                      two ? "/2" : "");
}

// The limit state selects resistance and action together: category B compares the service force
// f_v_ed_ser with F_s,Rd,ser, category C the design force f_v_ed with F_s,Rd. The two pairs must
// not be mixed.
void Slip_Check(Bolted_Check& c, bool serviceability) {
    Bolted_Connection& r = c.r;
    Indent_Scope indent;
    Open_Check(c, indent, "Gleiten");
    if (serviceability) {
        const int fault = Slip_Resistance_SLS(&r, c.file, c.detail);
        Utilisation_Check(c, kSlip_SLS_Row, r.f_v_ed_ser, r.results.f_s_rd_ser, fault);
    } else {
        const int fault = Slip_Resistance_ULS(&r, c.file, c.detail);
        Utilisation_Check(c, kSlip_ULS_Row, r.f_v_ed, r.results.f_s_rd, fault);
    }
}

// Plastic resistance of the net section along the critical line through
// the holes (category C, EN 1993-1-8 3.4.1(1) c).
void Net_Section_Check(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    Indent_Scope indent;
    Open_Check(c, indent, "Querschnittsversagen");
    const double f_y = r.plate1.material.f_y, gamma_M0 = r.safety_factors->gamma_M0;
    double N = 0.0;
    // For a rivet or a missing gamma_M0, N stays 0. Utilisation_Check then prints that the check
    // is not made, and marks the connection undetermined if a load acts. Example: 1000 mm² with
    // 235 N/mm² and gamma_M0 = 1.0 gives 235000 N, printed as 235.00 kN.
    if (r.bolt.kind != kBolt_Rivet && gamma_M0 >= 0.001) {
        N = r.a_net_slip * f_y / gamma_M0;
        if (c.file && c.detail >= 1) {
            const char* pre = Print_Line_Prefix;
            if (c.detail >= 2)
                OLI_Printf(
                    c.file,
                    "%sBemessungswert für den plastischen Widerstand des Nettoquerschnitts längs der kritischen Risslinie durch die Löcher:\n"_cp,
                    pre);
            OLI_Printf(
                c.file,
                "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                pre, Times_Sign, N * 0.001);
            if (c.detail >= 2) OLI_Printf(c.file, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
            OLI_Printf(c.file, "\n");
        }
    }
    r.results.n_net_rd = N;
    Utilisation_Check(c, kNet_Section_Row, r.sum_f_v_ed, N, 0);
}

// Each category selects its own set of checks, each still subject to its switch: A shear and
// bearing, B the same plus slip under service loads, C slip under design loads, bearing and the
// net section. Category C makes no shear check. The group scope stands outside the switch so that
// its indent covers all of them.
void Shear_Category(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    Indent_Scope group;
    switch (r.shear_category) {
        case kShear_Category_A:
            Open_Group(c, group,
                       "╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"_cp);
            if (r.check_shear) Shear_Check(c);
            if (r.check_bearing) Bearing_Checks(c, true);
            break;
        case kShear_Category_B:
            Open_Group(c, group,
                       "╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"_cp);
            if (r.check_shear) Shear_Check(c);
            if (r.check_bearing) Bearing_Checks(c, false);
            if (r.check_slip) Slip_Check(c, true);
            break;
        case kShear_Category_C:
            Open_Group(c, group,
                       "╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"_cp);
            if (r.check_slip) Slip_Check(c, false);
            if (r.check_bearing) Bearing_Checks(c, false);
            // The net section needs a given area; without one the check is left out silently
            // rather than reported as a zero resistance.
            if (r.check_net_section && r.a_net_slip > 0.1) Net_Section_Check(c);
            break;
        default:
            break;
    }
}

// ---- Bolts: the M12 rule; injection bolts: the resin ------------------------------------

// M12 and M14 bolts in holes with up to 2 mm clearance (EN 1993-1-8
// 3.6.1(5), Table 3.4 note 3), every grade: the bearing resistance must
// reach the shear resistance without the factor 0.85 (equality passes).
void M12_Rule(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    const double F_b_1 = r.results.f_b_rd_1, F_b_2 = r.results.f_b_rd_2;
    double factor = 1.0;
    Oversize_Hole_Shear_Factor(&r.bolt, &factor);
    // Dividing by the factor recovers the shear resistance without the reduction: 17 kN with
    // factor 0.85 is compared as 20 kN.
    const double F_v = r.results.f_v_rd / factor;
    // The rule needs both resistances, so it is skipped when shear or bearing of plate 1 gave no
    // positive value.
    if (F_v <= 0.001 || F_b_1 <= 0.001 || !Clearance_Hole_Rule_Applies(&r.bolt)) return;
    // The weaker plate governs, but a zero for plate 2 means no value and is ignored: 60 and 45 kN
    // give 45 kN, 60 and 0 kN give 60 kN.
    const double F_b = F_b_2 > 0.001 && F_b_2 < F_b_1 ? F_b_2 : F_b_1;
    const bool passed = F_v <= F_b + 0.001;
    // Set before the test for a file, so that a silent run returns the same outcome as a printed
    // one. The rule neither raises u_max nor counts as a determined check.
    if (!passed) r.outcome |= kBC_Shear_Failed;
    FILE* file = c.file;
    if (!file) return;
    Indent_Scope indent;
    Open_Indented_Check(c, indent, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm"_cp);
    OLI_Printf(file, "%s", Print_Line_Prefix);
    if (factor < 1.0) OLI_Printf(file, "%s", "F╬\\v,Rd╬r/0.85 = "_cp);
    if (passed)
        OLI_Printf(file, "%s%.2lf kN ¾ %.2lf kN = F╬\\b,Rd╬r  %s"_cp,
                   factor < 1.0 ? "" : "F╬\\v,Rd╬r = "_cp, F_v * 0.001, F_b * 0.001, Markup_Ok());
    else
        OLI_Printf(file, "%s%.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s"_cp,
                   factor < 1.0 ? "" : "F╬\\v,Rd╬r = "_cp, F_v * 0.001, F_b * 0.001,
                   Markup_Not_Ok());
    OLI_Printf(file, "\n");
}

// Bearing resistance of the resin of injection bolts (3.6.2.2, Table 3.5).
void Resin_Bearing_Check(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    const Bolt& b = r.bolt;
    FILE* file = c.file;
    const char* pre = Print_Line_Prefix;
    Indent_Scope indent;
    Open_Indented_Check(c, indent, "Lochleibung des Injektionsharzes");
    const bool serviceability = r.shear_category == kShear_Category_B;
    // Factor for the limit state: 1.0 for serviceability, which applies to category B, and 1.2 for
    // the ultimate limit state in every other case.
    const double k_t = serviceability ? 1.0 : 1.2;
    const bool oversize = b.hole_type == 1;
    // Each mm by which the oversize clearance exceeds the normal one costs 0.1: 4 mm against 2 mm
    // gives k_s = 0.8. More than 10 mm excess would turn the factor negative, so it is cut to 0
    // and the resistance becomes zero.
    double k_s = oversize ? 1.0 - 0.1 * (b.oversize - b.delta_d) : 1.0;
    const bool negative = k_s < 0.0;
    if (negative) k_s = 0.0;
    const double t1 = r.plate1.t, t2 = r.plate2.t, d = b.d;
    // A missing t2 would divide by zero. The substitute 2.0 leads into the first branch, where t_b
    // = 2 t2 is then practically zero, and so is the resistance.
    const double ratio = t2 > 0.001 ? t1 / t2 : 2.0;
    double beta, t_b;
    // Table 3.5 by thickness ratio; beta falls linearly from 4/3 at a ratio of 1 to 1.0 at 2,
    // without a jump at either end. Example: t1 = 15, t2 = 10, d = 20 gives ratio 1.5, beta = 5/3
    // - 0.5 = 1.167 and t_b = min(15, 30) = 15 mm.
    if (ratio >= 2.0) {
        beta = 1.0;
        t_b = std::min(2.0 * t2, 1.5 * d);
    } else {
        t_b = std::min(t1, 1.5 * d);
        beta = ratio <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - ratio / 3.0;
    }
    const double gamma_M4 = r.safety_factors->gamma_M4;
    // A missing gamma_M4 gives a zero resistance instead of a division by zero.
    const double F = gamma_M4 < 0.001 ? 0.0 : k_t * k_s * d * t_b * beta * b.f_b_resin / gamma_M4;
    r.results.f_b_rd_resin = F;

    if (file && c.detail >= 2) {
        OLI_Printf(file, "%s%s", pre, oversize ? "Übergroßes Loch"_cp : "Normales Lochspiel");
        if (oversize)
            OLI_Printf(file, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf"_cp,
                       Times_Sign, k_s);
        else
            OLI_Printf(file, "  ê  Beiwert k╬\\s╬r = %.1lf"_cp, k_s);
        if (negative) OLI_Printf(file, "%s", " < 0  ê  ks = 0"_cp);
        OLI_Printf(file, "\n");
        OLI_Printf(
            file,
            "%sBeiwerte aus Tabelle 3.5 für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"_cp,
            pre, ratio, beta, t_b);
    }
    if (file && c.detail >= 1) {
        OLI_Printf(
            file,
            "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN"_cp,
            pre, c.detail >= 2 ? ": " : "", Times_Sign, Times_Sign, Times_Sign, Times_Sign,
            Times_Sign, F * 0.001);
        if (c.detail >= 2)
            OLI_Printf(file, "\n%s  mit k╬\\t╬r = %.1lf  (%s)\n"_cp, pre, k_t,
                       serviceability ? "GZG" : "GZT");
        else
            OLI_Printf(file, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf\n"_cp, k_t, k_s);
    }
    Utilisation_Check(c, kResin_Row, r.f_v_ed, F, 0);
}

// ---- Tension categories -------------------------------------------------------------

void Tension_Category(Bolted_Check& c) {
    // Only D and E open a group; any other value leaves the function without a check. Rivets get
    // the tension check without a heading of its own and no punching check.
    Bolted_Connection& r = c.r;
    const bool d = r.tension_category == kTension_Category_D;
    if (!d && r.tension_category != kTension_Category_E) return;
    Indent_Scope group;
    Open_Group(c, group,
               d ? "╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"_cp
                 : "╬HZugverbindung Kategorie E:  Vorgespannt\n"_cp);
    const bool rivet = r.bolt.kind == kBolt_Rivet;
    if (r.check_tension) {
        Indent_Scope indent;
        if (!rivet) Open_Check(c, indent, "Zugversagen");
        // Category D is not preloaded: the plain tension resistance, not
        // limited to the design preload.  The bolt's mark is kept.
        const int slip_resistant = r.bolt.slip_resistant;
        // The record itself is changed for the duration of the call. There must be no return
        // between here and the restoring line, or the bolt would lose its mark for later checks.
        if (d) r.bolt.slip_resistant = 0;
        const int fault =
            Print_Bolt_Tension_Resistance(&r, c.detail >= 1 ? c.file : nullptr, c.detail);
        r.bolt.slip_resistant = slip_resistant;
        Utilisation_Check(c, kTension_Row, r.f_t_ed, r.results.f_t_rd, fault);
    }
    // For a blind hole the last argument keeps a zero B_p,Rd from marking the connection
    // undetermined, although a tension force acts.
    if (r.check_punching && !rivet) {
        Indent_Scope indent;
        Open_Check(c, indent, "Durchstanzen");
        const int fault = Punching_Shear_Resistance(&r, c.file, c.detail);
        // A bolt in a blind hole has no nut: punching does not apply.
        Utilisation_Check(c, kPunching_Row, r.f_t_ed, r.results.b_p_rd, fault, "", 1.0,
                          r.bolt.blind_hole != 0);
    }
}

// Interaction of shear and tension (Table 3.4).
void Shear_Tension_Interaction(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    const bool two = r.shear_planes == 2;
    const double k = two ? 0.5 : 1.0;
    // Divides by both resistances, so the caller must ensure that they are positive. The constant
    // is 1/1.4: shear 50 of 100 kN and tension 70 of 100 kN give 0.5 + 0.5 = 1.0, which just
    // passes. The stored value is the one before rounding.
    double U = k * r.f_v_ed / r.results.f_v_rd + r.f_t_ed * 0.7142857142857143 / r.results.f_t_rd;
    r.results.u_shear_tension = U;
    FILE* file = c.file;
    const char* pre = Print_Line_Prefix;
    Indent_Scope indent;
    Open_Heading_Check(c, indent, "Kombination von Abscheren und Zug");
    if (U < -0.001) {
        if (file)
            OLI_Printf(file, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, pre,
                       Markup_Error_Exclamation());
        r.outcome |= kBC_Interaction_Failed;
        return;
    }
    if (U > 1.0 && U < 1.001) U = 1.0;
    const bool passed = U <= 1.0;
    if (file)
        OLI_Printf(file, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)"_cp, pre,
                   two ? "(F╬\\v,Ed╬r/2)"_cp : "F╬\\v,Ed╬r"_cp, Times_Sign);
    Interaction_Verdict(c, U, passed);
    if (!passed) r.outcome |= kBC_Interaction_Failed;
}

// ---- Block tearing, angles, blind holes ---------------------------------------------

void Block_Tearing_Check(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    Indent_Scope indent;
    Open_Heading_Check(c, indent, "Blockversagen von Schraubengruppen",
                       "╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"_cp);
    // Both partial factors are needed, since the resistance combines a yield part and a rupture
    // part. If one is missing, V stays 0 and a load on it leaves the connection undetermined. The
    // strengths come from plate 1 only.
    const double gamma_M0 = r.safety_factors->gamma_M0, gamma_M2 = r.safety_factors->gamma_M2;
    double V = 0.0;
    if (gamma_M0 >= 0.001 && gamma_M2 >= 0.001) {
        if (c.file && c.detail >= 2)
            OLI_Printf(c.file, "%sBemessungswert für den Widerstand gegen Blockversagen:\n"_cp,
                       Print_Line_Prefix);
        V = Block_Tearing_Resistance((r.flags & kBC_Concentric_Group) ? 1 : 0, 1.0, r.a_nt, r.a_nv,
                                     r.plate1.material.f_y, r.plate1.material.f_u, gamma_M0,
                                     gamma_M2, c.file, c.detail);
    }
    r.results.v_eff_rd = V;
    Utilisation_Check(c, kBlock_Tearing_Row, r.v_eff_ed, V, 0);
}

// The resistance function leaves its value in n_u_rd, which is then compared with the axial force
// n_ed of the angle, not with a force per fastener.
void Angle_Check(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    Indent_Scope indent;
    Open_Heading_Check(c, indent, "Einseitig angeschlossene Winkel unter Zugbeanspruchung",
                       "╬Sund andere unsymmetrisch angschlossene Bauteile\n"_cp);
    const int fault = Angle_One_Leg_Resistance(&r, c.file, c.detail);
    // U = 1.001 exactly still passes here.
    Utilisation_Check(c, kAngle_Row, r.n_ed, r.results.n_u_rd, fault, "", 1.001);
}

// Plate 2 is the part with the threaded hole, so its strength enters together with that of the
// bolt. A non-zero return fails the connection without changing u_max, as there is no utilisation
// for a depth.
void Blind_Hole_Check(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    const Bolt& b = r.bolt;
    Indent_Scope indent;
    Open_Heading_Check(c, indent, "Einschraubtiefe bei Sacklochverbindungen");
    if (Blind_Hole_Depth_Check(r.plate2.material.f_u, b.f_ub, b.d, b.delta_e, c.file, c.detail))
        r.outcome |= kBC_Failed;
}

// ---- Closing verdict -----------------------------------------------------------------

void Closing_Summary(const Bolted_Check& c) {
    // Only reads the results, so it has to run after Mark_Undetermined. It prints nothing without
    // a file, without forces or with the verdict switched off.
    const Bolted_Connection& r = c.r;
    FILE* file = c.file;
    if (!file || !r.with_forces || !r.closing_verdict) return;
    const char* pre = Print_Line_Prefix;
    const double U = r.results.u_max;
    const bool failed = r.outcome & kBC_Failed;
    // With no utilisation and no failure the maximum is left out. After a fault u_max is -1, so
    // the line is opened but ends in "nicht ermittelbar".
    if (U > 0.001 || failed) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(file, "%s%sMaximale Ausnutzung", pre, c.detail >= 2 ? "╬H"_cp : "");
        if (U > 0.001 && U < 999.999) {
            OLI_Printf(file, " U╬\\max╬r = %.3lf  %s  1  %s\n"_cp, U,
                       Relation_Sign_Le(float(U), 1.0f), U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
            if (r.outcome & kBC_Geometry_Failed)
                Print_Error_Line(file, "Voraussetzungen nicht erfüllt (Geometrie)"_cp);
        } else if (failed) {
            OLI_Printf(file, " nicht ermittelbar\n");
        }
    }
    // The verdict needs both a maximum within 0 to 1 and no failure bit. A blind hole that is too
    // shallow therefore fails the connection even at U = 0.80. The positive verdict is omitted at
    // detail 0, the negative one is always printed.
    if (U >= -0.001 && U <= 1.0 && !failed) {
        if (c.detail >= 1) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(file, "%s╬B%s\n"_cp, pre, Markup_Check_Passed());
        }
    } else {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(file, "%s╬B%s\n"_cp, pre, Markup_Capacity_Not_Given());
    }
    Print_EC3_Condition_Hint(file);
}

// With forces, nothing determined: no utilisation at all, or a check under
// load left out for a zero resistance.
void Mark_Undetermined(Bolted_Check& c) {
    // Prevents a connection from passing merely because nothing was checked. One check under load
    // with zero resistance is enough to discard the maximum, even if other checks gave valid
    // ratios.
    Bolted_Connection& r = c.r;
    if (!c.forces || (c.determined > 0 && !c.undetermined)) return;
    r.results.u_max = -1.0;
    r.outcome |= kBC_Failed;
}

// The order matters: the M12 rule reads the shear and bearing results, and the interaction needs
// the shear and tension results. Pins follow their own path with the same c, so their counters
// also reach Mark_Undetermined.
void Check_Sequence(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    const int kind = r.bolt.kind;
    if (kind == kBolt_Pin) {
        Check_Pin_Connection(c);
        return;
    }
    Shear_Category(c);
    if (kind == kBolt_Screw) M12_Rule(c);
    if (kind == kBolt_Injection && r.check_bearing) {
        Resin_Bearing_Check(c);
        return;
    }
    Tension_Category(c);
    // Guards the divisions in the interaction. Results start at zero, so a shear or tension check
    // that was switched off and left no resistance also skips it.
    if (c.forces && r.results.f_v_rd > 0.001 && r.results.f_t_rd > 0.001)
        Shear_Tension_Interaction(c);
    if (kind == kBolt_Rivet) return;
    if (r.check_block_tearing) Block_Tearing_Check(c);
    if (r.check_angle) Angle_Check(c);
    if (c.forces && r.bolt.blind_hole) Blind_Hole_Check(c);
}

}  // namespace

// Clears outcome and results, validates the input, runs the checks and prints the verdict. Returns
// the failure bits of the outcome, so callers should test for non-zero and not for 1; a null
// record gives 1. The record is modified: results, outcome and fields corrected by the input
// check.
int Check_Bolted_Connection(Bolted_Connection* record, FILE* file, int detail) {
    if (!record) return 1;
    Bolted_Connection& r = *record;
    r.outcome = 0;
    std::memset(&r.results, 0, sizeof r.results);
    Bolted_Check c{r, file, detail, r.with_forces != 0};
    // The order of the two tests means that missing safety factors skip the input check. Either
    // failure still reaches the closing verdict, with u_max = -1.
    if (!r.safety_factors || Check_Bolted_Connection_Input(&r, file, 0)) {
        r.outcome |= kBC_Failed;
        r.results.u_max = -1.0;
    } else {
        // The scopes restore their own indents; this outer pair also resets any shift that a
        // called check leaves behind, before the verdict is printed.
        const double indent = OLI_Get_Left_Indent();
        Check_Sequence(c);
        OLI_Set_Left_Indent(indent);
        Mark_Undetermined(c);
    }
    Closing_Summary(c);
    return int(r.outcome & kBC_Failed);
}
