// Shear resistances of a joint side: the bolt rows (components 11 and 12)
// reduced for their tension after EN 1993-1-8 Table 3.4, the rule for M12
// bolts in oversize holes (3.6.1(5)), the end plate, the column flange of a
// welded joint, the column web panel, and the summary of the side.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checks/fastener_resistance.h"
#include "components/joint_model/lever_arm.h"
#include "method/joint_resistance_internal.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"

namespace joint_resistance {
namespace {

const char* Prefix() {
    return OLI_Line_Prefix;
}

// The shear rows [first, last) of the side: an end plate's last n_v rows,
// the m + 1 rows of flange angles.
struct Shear_Rows {
    // Half-open range of zero-based row indices; the default 0, 0 is empty, so the loops over it
    // do nothing. The list prints r + 1.
    int first = 0, last = 0;
};

Shear_Rows Rows_Of(const Assembly& a) {
    Shear_Rows v;
    if (a.Kind() == kConnection_Flange_Angles) {
        // Row 0 lies at the column flange and rows 1 to angle_rows at the beam flange, hence the +
        // 1.
        v.last = std::clamp(a.s->angle_rows + 1, 0, kJoint_Max_Rows);
    } else {
        v.last = std::clamp(a.s->row_count, 0, kJoint_Max_Rows);
        // Counts back from the last row: 5 rows with 2 shear rows give first = 3 and last = 5,
        // printed as rows 4 and 5. The clamp holds first between 0 and last even if shear_rows
        // exceeds the row count.
        v.first = v.last - std::clamp(a.rs->shear_rows, 0, v.last);
    }
    return v;
}

// Bolts of row r that take shear: the row's own count on an end plate, the
// side's count with the simplified shear and on flange angles.
int Shear_Bolts(const Assembly& a, int r) {
    const bool fixed = a.Kind() == kConnection_Flange_Angles || a.c->simplified_shear;
    return fixed ? a.s->bolts_per_row : a.rs->shear_bolts[r];
}

// Bearing resistance of row r (component 12).
double Bearing(const Assembly& a, int r) {
    // The row at the column flange bears on leg 1 of the angle, the rows at the beam flange on leg
    // 2.
    if (a.Kind() == kConnection_Flange_Angles)
        return r == 0 ? a.rs->F_b_Rd_leg1 : a.rs->F_b_Rd_leg2;
    return a.rs->F_b_Rd_row[r];
}

// Part of a full row of n_b bolts that the given bolts make up, used to scale resistances stored
// per full row: 2 of 4 bolts give 0.5. The cast prevents integer division, and n_b = 0 gives 0
// instead of a division by zero.
double Share(const Assembly& a, int bolts) {
    return a.n_b > 0 ? double(bolts) / a.n_b : 0.0;
}

// Step 1: F_vr,Rd of every shear row from components 11 and 12.
void Row_Resistances(const Assembly& a, const Shear_Rows& v) {
    Joint_Result_Side& rs = *a.rs;
    // Rows above the shear rows are set to zero, so no value of an earlier computation stays in
    // them.
    for (int r = 0; r < v.first; ++r) rs.F_vr_Rd[r] = rs.F_v_Rd_row[r] = 0.0;
    for (int r = v.first; r < v.last; ++r) {
        // Starts without a limit, and each component present can only lower it. With 2 of 4 bolts,
        // F_v_row_Rd = 400 kN and a bearing resistance of 180 kN, bolt shear gives 200 kN and
        // bearing then governs with 180 kN. Bearing is already a value of the row and is not
        // scaled by the share.
        double F = kUnlimited;
        const int bolts = Shear_Bolts(a, r);
        if (bolts >= 1) {
            if (a.Has(11)) F = std::min(F, Share(a, bolts) * rs.F_v_row_Rd);
            if (a.Has(12)) F = std::min(F, Bearing(a, r));
        }
        // The caller runs this step only with component 11 or 12 present, so the unlimited start
        // value is left over only in a row without shear bolts, which must count as zero and not
        // as infinitely strong.
        if (F > 1e9) F = 0.0;
        // Both fields start equal; the tension reduction changes only F_vr_Rd, so F_v_Rd_row keeps
        // the unreduced resistance.
        rs.F_vr_Rd[r] = rs.F_v_Rd_row[r] = F;
    }
    if (!a.f || a.level < 2) return;
    Set_Stops({Assembly::First_Stop(v.last - v.first)});
    OLI_Printf(a.f, "%s╬HTragfähigkeit je Schraubenreihe╬r"_cp, Prefix());
    OLI_Printf(a.f, "\n");
    if (a.Governing_Lines(0))
        Governing_Line(a, "%smaßgebende Grundkomponenten: 11, 12\n"_cp, Prefix());
    for (int r = v.first; r < v.last; ++r)
        if (rs.F_vr_Rd[r] > 0.001)
            OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n"_cp, Prefix(), r + 1,
                       rs.F_vr_Rd[r] * 0.001);
    OLI_Add_Space_Before(0.3);
}

// Step 2: interaction with the row's tension, EN 1993-1-8 Table 3.4:
// F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
void Tension_Reduction(const Assembly& a, const Shear_Rows& v) {
    // Without bolts in tension there is nothing to interact with, and F_vr_Rd stays as step 1 left
    // it.
    if (!a.Has(10)) return;
    Joint_Result_Side& rs = *a.rs;
    const bool end_plate = a.Kind() == kConnection_End_Plate;
    const bool simplified = end_plate && a.c->simplified_shear;
    const bool print = a.f && a.level >= 2;
    // With flange angles only row 0 at the column flange is reduced for tension; the minimum also
    // covers an empty range. An end plate has all its shear rows reduced.
    const int last = end_plate ? v.last : std::min(v.last, 1);
    // Serves the list only: when a row's shear bolts differ from n_b, the tension resistance used
    // for each row is printed with its factor.
    bool uneven = false;
    for (int r = v.first; r < v.last && end_plate; ++r)
        uneven = uneven || Shear_Bolts(a, r) != a.n_b;
    if (print) {
        Set_Stops({Assembly::First_Stop(v.last - v.first), 32.0});
        OLI_Printf(a.f, "%s╬HAbminderungen aufgrund der Zugkraft"_cp, Prefix());
        if (end_plate)
            OLI_Printf(a.f, "%s",
                       simplified ? "╬r (vereinfacht)"_cp
                                  : "╬r (bei voller Ausnutzung der Biegetragfähigkeit)"_cp);
        OLI_Printf(a.f, "\n");
        if (a.Governing_Lines(0))
            Governing_Line(a, "%smaßgebende Grundkomponente: 10\n"_cp, Prefix());
    }
    for (int r = v.first; r < last; ++r) {
        // The reference writes the reduced value straight into the result, so step 1 must run
        // before each call; a second pass would apply the reduction twice.
        double& F = rs.F_vr_Rd[r];
        if (F <= 0.001) {
            if (print)
                OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n"_cp, Prefix(), r + 1,
                           F * 0.001);
            continue;
        }
        const double before = F;
        if (simplified) {
            // Takes the bolts as fully used in tension, F_t,Ed = F_t,Rd, whatever the row really
            // carries: the factor is 0.286, so 200 kN become 57.1 kN.
            F *= 1.0 - 1.0 / 1.4;
            if (print)
                OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\vr,Rd╬r = (1-1/1.4)%s%.1lf kN = %.1lf kN\n"_cp,
                           Prefix(), r + 1, Times_Sign, before * 0.001, F * 0.001);
            continue;
        }
        // Rows from n_t on carry no tension, so their F_t is 0 and their factor stays 1. For the
        // others the tension resistances of the rows must already be in the result block.
        const bool in_tension = r < a.n_t;
        const double F_t = !in_tension         ? 0.0
                           : rs.load_case == 2 ? rs.F_t_Rd_pure[r]
                                               : rs.F_tr_Rd[r];
        // Tension resistance of the bolts that pull in this row, scaled from the full row by their
        // own count, which may differ from the count in shear.
        const double sum_F_t = Share(a, rs.tension_bolts[r]) * rs.F_t_row_Rd;
        double f_vt = 1.0;
        // 0.7142857 is 1/1.4. A row force of 140 kN against 200 kN gives 1 - 140 / (1.4 x 200) =
        // 0.5. A row without tension resistance keeps the factor 1, which avoids a division by
        // zero, and the lower bound keeps the shear resistance from turning negative.
        if (sum_F_t > 0.001) f_vt = std::max(1.0 - F_t * 0.7142857 / sum_F_t, 0.0);
        F *= f_vt;
        if (!print) continue;
        OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\vt╬r %s %.1lf kN = %.1lf kN"_cp, Prefix(),
                   r + 1, Times_Sign, before * 0.001, F * 0.001);
        OLI_Printf(a.f, "╬tmit  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf"_cp,
                   Times_Sign, f_vt);
        if (uneven) OLI_Printf(a.f, ",  ▓F╬\\t,Rd╬r = %.1lf kN"_cp, sum_F_t * 0.001);
        OLI_Printf(a.f, "\n");
    }
    if (print) OLI_Add_Space_Before(0.3);
}

// Step 3: M12 and M14 bolts of every grade in holes with up to 2 mm
// clearance, EN 1993-1-8 3.6.1(5): the bearing resistance must reach the
// shear resistance without the factor 0.85 (F_v,Rd / 0.85 for 4.8 to
// 10.9), equality passes.  1 when a row fails.
int M12_Rule(const Assembly& a, const Shear_Rows& v) {
    double f_ov = 1.0;
    // The rule compares shear with bearing, so it needs both components; when it does not apply, 0
    // reports the row check as passed.
    if (!a.Has(11) || !a.Has(12) || !Clearance_Hole_Rule_Applies(&a.s->bolt)) return 0;
    Oversize_Hole_Shear_Factor(&a.s->bolt, &f_ov);
    // Guards the division by f_ov below.
    if (f_ov < 0.001) return 0;
    const Joint_Result_Side& rs = *a.rs;
    int result = 0;
    if (a.f && a.level >= 2) {
        OLI_Printf(a.f, "%s╬HM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n"_cp,
                   Prefix());
        if (a.Governing_Lines(0))
            Governing_Line(a, "%smaßgebende Grundkomponenten: 11, 12\n"_cp, Prefix());
    }
    const bool angles = a.Kind() == kConnection_Flange_Angles;
    for (int r = v.first; r < v.last; ++r) {
        // Rows left without shear resistance by the steps before take no part in the rule.
        if (rs.F_vr_Rd[r] <= 0.001) continue;
        // Starts again from the bolt resistance before the tension reduction and takes the factor
        // out: 170 kN with f_ov = 0.85 become 200 kN. Flange angles compare the full row, an end
        // plate the share of its shear bolts.
        const double F = (angles ? 1.0 : Share(a, Shear_Bolts(a, r))) * rs.F_v_row_Rd / f_ov;
        const double F_br = Bearing(a, r);
        // The margin of 0.001 N lets equal values pass despite rounding.
        const bool ok = F < F_br + 0.001;
        if (!ok) result = 1;
        // The verdict is recorded before this line, so the rule also counts when no list is
        // written.
        if (!a.f) continue;
        OLI_Printf(a.f, "%sReihe %d: ╬tF'╬\\vr,Rd╬r = %.2lf kN %s %.2lf kN = F╬\\br,Rd╬r"_cp,
                   Prefix(), r + 1, F * 0.001, Relation_Sign_Le(float(F), float(F_br)),
                   F_br * 0.001);
        OLI_Printf(a.f, "  ╬t%s\n"_cp, ok ? Markup_Ok() : Markup_Not_Ok());
    }
    if (a.f) OLI_Add_Space_Before(0.3);
    return result;
}

// Step 4: V_j,Rd of the side (and V_j,b,Rd of flange angles).
void Joint_Shear(const Assembly& a, const Shear_Rows& v) {
    Joint_Result_Side& rs = *a.rs;
    const bool angles = a.Kind() == kConnection_Flange_Angles;
    double sum = 0.0;
    // Sums the values after the tension reduction, so this step must follow it.
    for (int r = v.first; r < v.last; ++r) sum += rs.F_vr_Rd[r];
    if (angles) {
        // The two flanges are separate shear planes and must not be added together: rows of 60,
        // 100 and 100 kN give V_j,Rd = 60 kN at the column flange and V_j,b,Rd = 200 kN at the
        // beam flange.
        rs.V_j_Rd = v.last > 0 ? rs.F_vr_Rd[0] : 0.0;
        rs.V_j_b_Rd = sum - rs.V_j_Rd;
    } else {
        rs.V_j_Rd = sum;
    }
    FILE* f = a.f;
    // The resistances are stored by now; the rest only writes the list.
    if (!f) return;
    Oli_Heading(f, Oli_Heading_Level, "%s", "Abscher-/Lochleibungstragfähigkeit"_cp);
    Set_Stops({Assembly::First_Stop(v.last - v.first)});
    OLI_Printf(f, "%s%sTragfähigkeit je Schraubenreihe"_cp, Prefix(), a.level >= 1 ? "╬H"_cp : "");
    // From level 2 on, step 1 has already listed the rows before their reduction, so this second
    // list is marked as final.
    OLI_Printf(f, "%s\n", a.level >= 2 || angles ? "╬r (endgültig)"_cp : "");
    for (int r = v.first; r < v.last; ++r)
        OLI_Printf(f, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n"_cp, Prefix(), r + 1,
                   rs.F_vr_Rd[r] * 0.001);
    if (angles) {
        OLI_Set_Tab(2, 14.0);
        OLI_Printf(f, "%sStützenflansch╬tV╬\\j,Rd╬r = F╬\\v1,Rd╬r = %.1lf kN\n"_cp, Prefix(),
                   rs.V_j_Rd * 0.001);
        if (rs.V_j_b_Rd > 0.001) {
            const int m = a.s->angle_rows;
            OLI_Printf(f, "%sTrägerflansch╬tV╬\\j,b,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN  (Reihe 2"_cp,
                       Prefix(), rs.V_j_b_Rd * 0.001);
            // One beam flange row prints "Reihe 2" alone; with m = 3 the text reads "Reihe 2 bis
            // 4".
            if (m > 1) OLI_Printf(f, " bis %d", m + 1);
            OLI_Printf(f, ")\n");
        }
        // EN 1993-1-8 leaves open which angle's bolts carry the shear at the
        // column flange: the program takes the tension angle's, reduced for
        // their tension (Table 3.4), and says so.
        OLI_Printf(f,
                   "%sV╬\\j,Rd╬r: Querkraft über die Schrauben des Zugwinkels am "
                   "Stützenflansch, abgemindert für ihre Zugkraft (in EC 3-1-8 nicht "
                   "geregelt)\n"_cp,
                   Prefix());
    } else {
        if (a.level >= 1 && sum > 0.001)
            OLI_Printf(f, "%s╬t▓F╬\\vr,Rd╬r = %.1lf kN\n"_cp, Prefix(), sum * 0.001);
        OLI_Printf(f, "%s%sAbscher-/Lochleibungstragfähigkeit\n"_cp, Prefix(),
                   a.level >= 1 ? "╬H"_cp : "");
        OLI_Printf(f, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n"_cp, Prefix(), rs.V_j_Rd * 0.001);
    }
    OLI_Add_Space_Before(0.3);
}

// Step 5.1: shear of the end plate over the beam web depth and of the web
// welds, V_ep,Rd.
void End_Plate_Shear(const Assembly& a) {
    Joint_Result_Side& rs = *a.rs;
    const Steel_Profile& beam = Result_Beam_Section(&rs);
    const Plate& ep = a.s->end_plate;
    const double gamma_M0 = a.joint->safety_factors.gamma_M0;
    const double gamma_M2 = a.joint->safety_factors.gamma_M2;
    const double tau = Div_By_Sqrt3(ep.material.f_y, gamma_M0);
    // The same length serves the plate and the web welds, so their resistances can be compared
    // directly.
    const double l_eff = beam.d_w;
    // With tau = 135.7 N/mm², t = 10 mm and l_eff = 200 mm this gives 271.4 kN.
    const double V_plate = tau * ep.t * l_eff;
    double V = V_plate;
    const double a_w = a.s->weld_web.a;
    const bool simplified = a.joint->weld_method == 1;
    FILE* f = a.f;
    const int level = a.level;
    if (f && level >= 1) {
        OLI_Printf(f, "%s╬HSchubtragfähigkeit des Stirnblechs\n"_cp, Prefix());
        OLI_Printf(f, "%sStirnblech:  V╬\\ep,Rd╬r"_cp, Prefix());
        if (level >= 2)
            OLI_Printf(f, " = Í╬\\Rd╬r%st╬\\ep╬r%sl╬\\eff╬r"_cp, Times_Sign, Times_Sign);
        OLI_Printf(f, " = %.2lf kN", V_plate * 0.001);
        if (level >= 2)
            OLI_Printf(f,
                       ",  Í╬\\Rd╬r = %.1lf N/mm²,  t╬\\ep╬r = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = "
                       "%.1lf mm"_cp,
                       tau, ep.t, l_eff);
        OLI_Printf(f, "\n");
    }
    // A throat of 0.1 mm or less counts as no fillet weld, and the plate alone then sets V_ep,Rd.
    if (a_w > 0.1) {
        // The weld strength functions take plates, so a temporary plate carries the material of
        // the beam and stands in for both joined parts.
        Plate plate;
        Plate_Init(&plate);
        Material_Copy(&beam.material, &plate.material);
        FILE* df = level >= 2 ? f : nullptr;
        double F_w;
        if (simplified)
            F_w = 2.0 * a_w * l_eff * Weld_Shear_Strength(&plate, &plate, gamma_M2, df, level);
        else
            F_w = 1.1547005 * a_w * l_eff *
                  Weld_Strength_Condition1(&plate, &plate, gamma_M2, df, level);
        // Plate and welds act in series, so the weaker one governs.
        if (F_w < V) V = F_w;
        if (f && level >= 1) {
            OLI_Printf(f, "%sSchweißnähte:  F╬\\w,Rd╬r"_cp, Prefix());
            if (level >= 2) {
                if (simplified)
                    OLI_Printf(f, " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r"_cp, Times_Sign, Times_Sign,
                               Times_Sign);
                else
                    OLI_Printf(f, " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r"_cp, Times_Sign,
                               Times_Sign, Times_Sign);
            }
            OLI_Printf(f, " = %.2lf kN", F_w * 0.001);
            // The 0.01 N margin makes welds as strong as the plate print as not governing.
            if (F_w >= V_plate - 0.01) {
                OLI_Printf(f, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, V_plate * 0.001);
            } else {
                if (level >= 2)
                    OLI_Printf(f, ",  a = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp, a_w,
                               l_eff);
                OLI_Printf(f,
                           "\n%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = F╬\\w,Rd╬r = "
                           "%.2lf kN\n"_cp,
                           Prefix(), F_w * 0.001);
            }
        }
    }
    rs.V_ep_Rd = V;
    // The lines above need level 1 or more, so level 0 prints the governing value here.
    if (f && level == 0)
        OLI_Printf(f, "%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = %.2lf kN\n"_cp,
                   Prefix(), V * 0.001);
    if (f) OLI_Add_Space_Before(0.3);
}

// Step 5.2: shear of the column flange of a welded joint, V_cf,Rd.
void Column_Flange_Shear(const Assembly& a) {
    Joint_Result_Side& rs = *a.rs;
    const Steel_Profile& column = a.c->column.profile;
    const double tau = Div_By_Sqrt3(column.material.f_y, a.joint->safety_factors.gamma_M0);
    const double t_fu = column.d6;
    const double d_w = Result_Beam_Section(&rs).d_w;
    // The column gives strength and thickness, while the depth is that of the beam web, which
    // brings the shear into the flange.
    rs.V_cf_Rd = tau * t_fu * d_w;
    FILE* f = a.f;
    if (!f || a.level < 1) return;
    OLI_Printf(f, "%s╬HSchubtragfähigkeit des Stützenflanschs\n"_cp, Prefix());
    OLI_Printf(f, "%sV╬\\cf,Rd╬r"_cp, Prefix());
    if (a.level >= 2) OLI_Printf(f, " = Í╬\\Rd╬r%st╬\\fu╬r%sl╬\\eff╬r"_cp, Times_Sign, Times_Sign);
    OLI_Printf(f, " = %.2lf kN", rs.V_cf_Rd * 0.001);
    if (a.level >= 2)
        OLI_Printf(f,
                   ",  Í╬\\Rd╬r = %.1lf N/mm²,  t╬\\fu╬r = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf "
                   "mm"_cp,
                   tau, t_fu, d_w);
    OLI_Printf(f, "\n");
    OLI_Add_Space_Before(0.3);
}

// Step 5.3: the column web panel, component 1.
void Column_Web_Shear(const Assembly& a) {
    Joint_Result_Side& rs = *a.rs;
    // Copies the panel resistance computed earlier into the field the summary reads; no new
    // resistance is worked out here.
    rs.V_wp_Rd_joint = rs.V_wp_Rd;
    FILE* f = a.f;
    if (!f) return;
    if (a.level >= 1)
        OLI_Printf(f, "%s╬HSchubtragfähigkeit des Stützenstegs  \n"_cp, Prefix());
    else
        OLI_Printf(f, "%sSchubtragfähigkeit des Stützenstegs  "_cp, Prefix());
    if (a.steps && a.full_list) Governing_Line(a, "%smaßgebende Grundkomponente: 1\n"_cp, Prefix());
    OLI_Printf(f, "%sV╬\\wp,Rd╬r = %.1lf kN\n"_cp, Prefix(), rs.V_wp_Rd * 0.001);
    OLI_Add_Space_Before(0.3);
}

// Step 6: the line "Gesamt" of the side's resistances.
void Summary(const Assembly& a) {
    const Joint_Result_Side& rs = *a.rs;
    struct Item {
        Printf_Format<double> format;
        double value;
    };
    // Items and raw values must keep the same order and length, and the loop bound 8 must follow
    // them. The raw array stays in N and Nmm, so that the 0.001 threshold is tested before
    // conversion to kN and kNm.
    const Item items[] = {
        {"M╬\\j,Rd╬r = %.1lf kNm  "_cp, rs.M_j_Rd * 1e-6},
        {"N╬\\j,t,Rd╬r = %.1lf kN  "_cp, rs.N_j_t_Rd * 0.001},
        {"N╬\\j,c,Rd╬r = %.1lf kN  "_cp, rs.N_j_c_Rd * 0.001},
        {"V╬\\j,Rd╬r = %.1lf kN  "_cp, rs.V_j_Rd * 0.001},
        {"V╬\\j,b,Rd╬r = %.1lf kN  "_cp, rs.V_j_b_Rd * 0.001},
        {"V╬\\wp,Rd╬r = %.1lf kN  "_cp, rs.V_wp_Rd_joint * 0.001},
        {"V╬\\ep,Rd╬r = %.1lf kN  "_cp, rs.V_ep_Rd * 0.001},
        {"V╬\\cf,Rd╬r = %.1lf kN  "_cp, rs.V_cf_Rd * 0.001},
    };
    const double raw[] = {rs.M_j_Rd,   rs.N_j_t_Rd,      rs.N_j_c_Rd, rs.V_j_Rd,
                          rs.V_j_b_Rd, rs.V_wp_Rd_joint, rs.V_ep_Rd,  rs.V_cf_Rd};
    bool any = false;
    for (double v : raw) any = any || v > 0.001;
    // Leaves before the heading, so no empty section is printed.
    if (!any) return;
    Oli_Heading(a.f, Oli_Heading_Level, "%s", "Gesamt");
    if (a.level >= 1) OLI_Add_Space_Before(0.3);
    OLI_Printf(a.f, "%s", Prefix());
    int n = 0;
    for (int i = 0; i < 8; ++i) {
        if (raw[i] <= 0.001) continue;
        // Breaks the line after six printed values; n counts those printed, not those skipped, so
        // seven values give a line of six and one more.
        if (n > 0 && n % 6 == 0) OLI_Printf(a.f, "\n%s", Prefix());
        OLI_Printf(a.f, items[i].format, items[i].value);
        ++n;
    }
    OLI_Printf(a.f, "\n");
    OLI_Add_Space_Before(0.3);
}

}  // namespace

// Runs the steps in their fixed order: each bolt step works on F_vr_Rd as the one before left it.
// With mnv set, the bolt rows and the summary are left out, but plate, flange and panel are still
// computed. Returns 1 only when the rule for M12 bolts fails. Results of skipped steps are not
// cleared here, so the caller must hand them over in a defined state.
int Shear_Resistances(Assembly& a, bool mnv, bool tension_block) {
    Joint_Result_Side& rs = *a.rs;
    const bool shear = a.joint->welds_with_shear != 0;
    const int kind = a.Kind();
    const bool bolted = kind == kConnection_End_Plate || kind == kConnection_Flange_Angles;
    // Counts the blocks of resistances, starting with the tension block the caller reports; the
    // summary appears only from two blocks on, since a single one needs no recapitulation.
    int blocks = tension_block ? 1 : 0;
    int result = 0;
    if (!mnv && shear && bolted && (a.Has(11) || a.Has(12))) {
        const Shear_Rows v = Rows_Of(a);
        Row_Resistances(a, v);
        Tension_Reduction(a, v);
        result = M12_Rule(a, v);
        Joint_Shear(a, v);
        ++blocks;
    }
    // The web panel does not depend on the shear switch of the joint, unlike the plate and the
    // flange.
    const bool panel = a.Has(1) && rs.V_wp_Rd > 0.001;
    const bool end_plate = shear && kind == kConnection_End_Plate;
    // A splice has no column flange to check.
    const bool flange = shear && kind == kConnection_Welded && !a.Splice();
    // One heading covers up to three blocks, so it is written before the first of them and only if
    // at least one follows.
    if (a.f && (panel || end_plate || flange))
        Oli_Heading(a.f, Oli_Heading_Level, "%s", "Schubtragfähigkeit"_cp);
    if (end_plate) {
        End_Plate_Shear(a);
        ++blocks;
    }
    if (flange) {
        Column_Flange_Shear(a);
        ++blocks;
    }
    if (panel) {
        Column_Web_Shear(a);
        ++blocks;
    }
    if (a.f && !mnv && blocks >= 2) Summary(a);
    return result;
}

}  // namespace joint_resistance
