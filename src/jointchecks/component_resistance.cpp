/*
 * Reduces the stored values of one basic component to a single resistance in N and can print it as
 * one line in kN. Component_Resistance_Print sorts out sides, components and kinds that do not
 * apply, then picks the value by component and connection kind. Row-wise tension resistances go
 * through Row_Sum, bolt shear and bearing through helpers of their own, and the rest is read
 * directly from the result block. Nothing in the result block is changed, so a call without a file
 * is a plain query.
 */
#include "jointchecks/component_resistance.h"

#include <algorithm>
#include <string>

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "method/basic_component_table.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kGiven = 0.001;     // N
constexpr double kNo_Limit = 1e20;   // N: a row without bolt limit
constexpr double kLimit_Max = 1e10;  // N: a bolt limit below counts for a row without web

// Bolt limit of a row: 0.95 F_t,Rd of a row of two bolts, else F_t,Rd.
double Bolt_Limit(const Joint_Side& s, const Joint_Result_Side& rs) {
    const double m = s.bolts_per_row == 2 ? 0.95 : 1.0;
    const double w = m * rs.F_t_row_Rd;
    // Without a stored bolt resistance the limit becomes 1e20, so that the min in Row_Sum leaves
    // the row's own value instead of bringing it to zero.
    return w < kGiven ? kNo_Limit : w;
}

struct Row_Set {
    const double* F;     // per-row resistance
    const int* grouped;  // per-row group flags
    double S;            // group resistance
    const char* sum;     // "▓F╬\\t,ep,Rd,i╬r"
    const char* group;   // ", F╬\\t,ep,Rd╬r)"
    bool web;            // component 8: rows without beam web count with w
};

// Folds the row resistances into one force at the lever arm z. Each row is held to its bolt limit,
// the rows of a group together to the group resistance, and the sum of force times row height is
// then divided by z.
double Row_Sum(int k, const Joint_Connection& c, int side, const Joint_Result_Side& rs,
               const Row_Set& set, FILE* file, int group_detail) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const double w = Bolt_Limit(s, rs);
    // The count indexes the per-row arrays below, so it is held to 0..kJoint_Max_Rows whatever the
    // lever arm routine returns.
    const int n = std::clamp(Lever_Arm_Tension_Rows(&c, &rs), 0, kJoint_Max_Rows);
    const double z = Joint_Lever_Arm_By_Type(&c, side, &rs, nullptr, nullptr, nullptr, 0);
    int marked = 0;
    for (int i = 0; i < n; ++i) marked += set.grouped[i] != 0;
    // A single marked row forms no group, and neither does a group without a resistance of its
    // own; in both cases the rows count individually.
    const bool group = marked > 1 && set.S > kGiven;
    const bool detail = file && group && group_detail && k == 5;
    if (detail)
        OLI_Printf(file, "%sGruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n"_cp, OLI_Line_Prefix);
    double U = 0.0, sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const bool in_group = group && set.grouped[i];
        double V = std::min(w, set.F[i]);
        // With component 8 a row that has an effective length but no web resistance takes its bolt
        // limit. The test against kLimit_Max keeps out the 1e20 of a row without bolt resistance,
        // which then stays at zero.
        if (set.web && !in_group && V < kGiven && rs.ep.l_eff[i] > kGiven && w < kLimit_Max) V = w;
        if (detail)
            OLI_Printf(file, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN"_cp, OLI_Line_Prefix,
                       i + 1, set.F[i] * 0.001, w * 0.001, V * 0.001);
        if (in_group) {
            if (detail) OLI_Printf(file, "%s", "  ê  Gruppe"_cp);
            U += V;
            if (U > set.S) {
                // With a group resistance of 300 kN, rows of 200 and 150 kN bring U to 350, and
                // the second row is cut to 300 + 150 - 350 = 100 kN. A third row in the group then
                // gets nothing, because U stands at the limit.
                V = std::max(set.S + V - U, 0.0);
                U = set.S;
                if (detail)
                    OLI_Printf(file, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN"_cp,
                               set.S * 0.001, i + 1, V * 0.001);
            }
        }
        if (detail) OLI_Printf(file, ", h╬\\i╬r = %.1lf mm\n"_cp, rs.h_r[i]);
        sum += V * rs.h_r[i];
    }
    // Rows of 200 and 100 kN at 400 and 300 mm give 110000 kN mm; with z = 350 mm that is a force
    // of 314.3 kN. Without a lever arm the result is 0 and no line is written.
    const double F = z > kGiven ? sum / z : 0.0;
    if (detail) {
        OLI_Printf(file, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.2lf/%.1lf = %.2lf kN\n"_cp,
                   OLI_Line_Prefix, Times_Sign, sum * 0.001, z, F * 0.001);
        OLI_Printf(file, "%s╬t"_cp, OLI_Line_Prefix);
    }
    if (file && F > kGiven) {
        OLI_Printf(file, "%sF╬\\Rd╬r = "_cp, OLI_Line_Prefix);
        if (group)
            OLI_Printf(file, "min(%s%s", set.sum, set.group);
        else
            OLI_Printf(file, "%s", set.sum);
        OLI_Printf(file, " = %.1lf kN", F * 0.001);
    }
    return F;
}

void Line(FILE* file, double F, const char* symbol) {
    if (file && F > kGiven)
        OLI_Printf(file, "%sF╬\\Rd╬r = %s = %.1lf kN"_cp, OLI_Line_Prefix, symbol, F * 0.001);
}

// "▓F╬\\x╬r/n" or "F╬\\x╬r" for one row.
std::string Mean_Symbol(const char* symbol, int n) {
    // A single row shows its plain symbol; from two rows on it becomes the sum over the rows
    // divided by their number, matching the mean that the callers form.
    if (n < 2) return std::string(symbol);
    return std::string("▓"_cp) + symbol + "/" + std::to_string(n);
}

// Returns the mean resistance of one shear row, not the total. With the simplified rule, the bolts
// of an end plate count with 1 - 1/1.4 = 0.286 of their shear resistance, the share left beside
// full tension.
double Bolt_Shear(const Joint_Connection& c, const Joint_Side& s, const Joint_Result_Side& rs,
                  FILE* file) {
    const int n_r = std::clamp(s.row_count, 0, kJoint_Max_Rows);
    const int n_v = std::min(rs.shear_rows, n_r);  // never more rows than the side has
    const int Z = s.bolts_per_row;
    if (n_v <= 0 || Z <= 0) return 0.0;
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    const double S = c.simplified_shear && end_plate ? 1.0 - 1.0 / 1.4 : 1.0;
    double sum = 0.0;
    // The shear rows are the last n_v rows of the side: with 5 rows and 2 shear rows these are the
    // indices 3 and 4.
    for (int i = n_r - n_v; i < n_r; ++i) {
        // F_v_row_Rd belongs to a full row of Z bolts. The simplified rule counts the full row,
        // otherwise only the bolts that shear_bolts leaves to the row.
        const int bolts = c.simplified_shear ? Z : rs.shear_bolts[i];
        sum += rs.F_v_row_Rd / Z * bolts;
    }
    const double F = S * sum / n_v;
    if (file && F > kGiven) {
        OLI_Printf(file, "%sF╬\\Rd╬r = "_cp, OLI_Line_Prefix);
        if (S < 0.9) OLI_Printf(file, "(1-1/1.4)%s", Times_Sign);
        OLI_Printf(file, "%s", Mean_Symbol("F╬\\v,Rd╬r"_cp, n_v).c_str());
        OLI_Printf(file, " = %.1lf kN", F * 0.001);
        if (S > 0.9 && rs.load_case == 0) OLI_Printf(file, " (ohne Abscheren mit Zug)");
    }
    return F;
}

// Kind 0 is the bearing at the bolt rows, a mean per shear row for an end plate and a sum for
// flange angles. Kinds 1 and 2 are the two flanges, where angles count only if they have bolt rows
// in the beam leg; a combination that does not exist gives 0.
double Bearing(int kind, const Joint_Side& s, const Joint_Result_Side& rs, FILE* file) {
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    const bool angles = s.connection_kind == kConnection_Flange_Angles;
    const bool beam_leg = s.angle_rows >= 1;
    if (kind == 1) {
        if (beam_leg && angles) {
            Line(file, rs.F_b_Rd_leg2, "▓F╬\\b,Rd╬r"_cp);
            return rs.F_b_Rd_leg2;
        }
        if (end_plate) {
            Line(file, rs.V_ep_Rd, "V╬\\ep,Rd╬r"_cp);
            return rs.V_ep_Rd;
        }
        if (s.connection_kind == kConnection_Welded) {
            Line(file, rs.V_cf_Rd, "V╬\\cf,Rd╬r"_cp);
            return rs.V_cf_Rd;
        }
        return 0.0;
    }
    if (kind == 2) {
        if (!beam_leg) return 0.0;
        Line(file, rs.F_b_Rd_leg2, "▓F╬\\b,Rd╬r"_cp);
        return rs.F_b_Rd_leg2;
    }
    if (angles) {
        Line(file, rs.F_b_Rd_leg1, "▓F╬\\b,Rd╬r"_cp);
        return rs.F_b_Rd_leg1;
    }
    if (!end_plate) return 0.0;
    const int n_r = std::clamp(s.row_count, 0, kJoint_Max_Rows);
    const int n_v = std::min(rs.shear_rows, n_r);
    if (n_v <= 0) return 0.0;
    double sum = 0.0;
    for (int i = n_r - n_v; i < n_r; ++i) sum += rs.F_b_Rd_row[i];
    const double F = sum / n_v;
    Line(file, F, Mean_Symbol("F╬\\b,Rd╬r"_cp, n_v).c_str());
    return F;
}

}  // namespace

// Returns 0 rather than an error for anything that has no resistance here, so a caller can ask for
// every component and kind without testing first. The component's computed flag is read before any
// of its values.
double Component_Resistance_Print(int k, int kind, const Joint_Connection* c, int side,
                                  const Joint_Result_Side* rs, FILE* file, int group_detail) {
    if (!c || !rs || side < 0 || side > 1 || k < 1 || k > 20) return 0.0;
    // A failed component's values may be partial: it has no resistance here.
    if (!Component_Computed(*rs, k)) return 0.0;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    const int conn = s.connection_kind;
    const bool end_plate = conn == kConnection_End_Plate;
    auto value = [&](double F, const char* symbol) {
        Line(file, F, symbol);
        return F;
    };
    // The plate, the bearing and the welds print one resistance per sub-case;
    // every other component only the first.
    if (kind != 0 && k != kGk_Plate && k != kGk_Plate_Bearing && k != kGk_Weld) return 0.0;
    const Basic_Component* b = Basic_Component_Of(k);
    if (!b) return 0.0;
    switch (k) {
        case kGk_Column_Web_Tension:
            if (conn == kConnection_Welded) return value(b->resistance(*rs), b->symbol);
            // For flange angles only the first entry of the row array is read; there is no folding
            // over rows and no group.
            if (conn == kConnection_Flange_Angles) return value(rs->F_t_wc_Rd_row[0], b->symbol);
            if (!end_plate) return 0.0;
            return Row_Sum(k, *c, side, *rs,
                           {rs->F_t_wc_Rd_row, rs->fc.row_in_group, rs->F_t_wc_Rd,
                            "▓F╬\\t,wc,Rd,i╬r"_cp, ", F╬\\t,wc,Rd╬r)"_cp, false},
                           file, group_detail);
        case kGk_Column_Flange:
            if (conn == kConnection_Welded) return value(b->resistance(*rs), b->symbol);
            if (conn == kConnection_Flange_Angles) return value(rs->fc.row[0], b->symbol);
            if (!end_plate) return 0.0;
            return Row_Sum(k, *c, side, *rs,
                           {rs->fc.row, rs->fc.row_in_group, rs->fc.F_t_Rd, "▓F╬\\t,fc,Rd,i╬r"_cp,
                            ", F╬\\t,fc,Rd╬r)"_cp, false},
                           file, group_detail);
        case kGk_End_Plate:
            return Row_Sum(k, *c, side, *rs,
                           {rs->ep.row, rs->ep.row_in_group, rs->ep.F_t_Rd, "▓F╬\\t,ep,Rd,i╬r"_cp,
                            ", F╬\\t,ep,Rd╬r)"_cp, false},
                           file, group_detail);
        case kGk_Flange_Cleat: {
            const double w = Bolt_Limit(s, *rs);
            const double F = std::min(w, rs->F_t_a_Rd);
            Line(file, F, "F╬\\t,fa,Rd╬r"_cp);
            // The addition is printed only where the bolt limit governs: with w = 180 kN and a
            // cleat resistance of 200 kN the line shows 180 kN and names the limit.
            if (file && F > kGiven && w < rs->F_t_a_Rd)
                OLI_Printf(file, " (¾ 0.95%sF╬\\t,Rd╬r)"_cp, Times_Sign);
            return F;
        }
        case kGk_Beam_Web_Tension:
            return Row_Sum(k, *c, side, *rs,
                           {rs->F_t_wb_Rd_row, rs->ep.row_in_group, rs->F_t_wb_Rd,
                            "▓F╬\\t,wb,Rd,i╬r"_cp, ", F╬\\t,wb,Rd╬r)"_cp, true},
                           file, group_detail);
        case kGk_Plate:
            if (kind == 0) return value(rs->F_t_b_Rd, "F╬\\t,b,Rd╬r"_cp);
            if (kind == 1) return value(rs->F_c_b_Rd, "F╬\\c,b,Rd╬r"_cp);
            return 0.0;
        case kGk_Bolts_Tension: {
            const int Z = s.bolts_per_row;
            if (Z <= 0) return 0.0;
            const double m = Z == 2 ? 0.95 : 1.0;
            const int n = std::clamp(Lever_Arm_Tension_Rows(c, rs), 0, kJoint_Max_Rows);
            double F = 0.0;
            // Each row counts by its share of bolts in tension. In a row of four, two tension
            // bolts give half of F_t_row_Rd; in a row of two, both bolts give 0.95 of it.
            for (int i = 0; i < n; ++i) F += m * rs->F_t_row_Rd * rs->tension_bolts[i] / Z;
            if (file && F > kGiven)
                OLI_Printf(file, "%sF╬\\Rd╬r = ▓0.95%sF╬\\t,Rd,i╬r = %.1lf kN"_cp, OLI_Line_Prefix,
                           Times_Sign, F * 0.001);
            return F;
        }
        case kGk_Bolts_Shear:
            return Bolt_Shear(*c, s, *rs, file);
        case kGk_Plate_Bearing:
            return Bearing(kind, s, *rs, file);
        case kGk_Weld:
            if (kind < 0 || kind > 2) return 0.0;
            return value(rs->F_w_Rd[kind], "F╬\\w,Rd╬r"_cp);
        // The remaining components have one resistance, read through the table's function; a table
        // row without such a function gives 0.
        default:
            // The single resistance of the component's row.
            return b->resistance ? value(b->resistance(*rs), b->symbol) : 0.0;
    }
}
