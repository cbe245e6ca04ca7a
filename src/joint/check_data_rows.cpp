// Data check: bolt rows of end plates, the free column end, the column's
// intermediate, transverse, additional and diagonal stiffeners, the web
// plate lengths and the beam stiffener distances.
#include <algorithm>
#include <cmath>

#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "joint/check_data_internal.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Completes and corrects the geometry of a steel joint in place, working on the connection that
// Data_Check points to, and reports what cannot be corrected through Check_Error or k.result.
// Lengths and positions that are open, too short or too long are replaced by derived values, so
// later steps read numbers that have already been adjusted. The order of calls matters:
// Check_Bolt_Rows settles the row count and last edge distance that Check_Rows_In_Overhangs
// compares. Check_Intermediate_Stiffeners sets the flags that the overlap and position checks
// test, and Check_Column_Stiffener_Positions supplies the distances that
// Check_Intermediate_Positions keeps clear of.
constexpr double kEps = kCheck_Eps;

bool Corner_Or_T(const Joint_Connection& c) {
    return c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint;
}

bool Bolted(const Joint_Side& s) {
    return s.connection_kind == kConnection_End_Plate ||
           s.connection_kind == kConnection_Flange_Angles;
}

// n rows have n - 1 pitches, so the last one has index n - 2: four rows end with row_pitches[2].
// With fewer than two rows there is no pitch and the result is 0.
double Last_Pitch(const Joint_Side& s) {
    return s.row_count >= 2 ? s.row_pitches[s.row_count - 2] : 0.0;
}

// Top overhang of a side for the column end.
double Top_Overhang(const Joint_Side& s) {
    if (s.connection_kind == kConnection_End_Plate) return s.end_plate_top;
    if (s.connection_kind == kConnection_Flange_Angles) return s.angle_profile.d3;
    return 0.0;
}

// A thickness of 0.1 or less counts as not given and falls back to that of the column's stiffener
// plate.
double Column_Stiffener_Thickness(const Joint_Connection& c, double t) {
    return t > 0.1 ? t : c.column.stiffener_plate.t;
}

double Column_Clear_Web(const Joint_Connection& c) {
    const Steel_Profile& p = c.column.profile;
    return p.d1 - (p.d4 + p.d6);
}

// Centre of a flange of thickness t_f below an overhang h (end plates only).
double Flange_Centre(const Joint_Side& s, double t_f, double overhang) {
    // A side without an end plate passes 0, so an overhang still held in its record has no effect
    // on the line.
    return Half_Depth_With_Offset(t_f, s.connection_kind == kConnection_End_Plate ? overhang : 0.0);
}

// Rewrites column_end_e1 of one side. Only a beam-to-column joint keeps a given value, after
// adjustment; the other joint types overwrite it for end plates and welded beams. A side with
// flange angles passes through unchanged.
void Column_End_One_Side(Data_Check& k, Joint_Side& s) {
    const Joint_Connection& c = *k.c;
    double& e1 = s.column_end_e1;
    const double e_o = s.first_row_edge;
    if (s.connection_kind == kConnection_End_Plate) {
        if (Corner_Or_T(c) && c.variant == 1) {
            e1 = e_o;
            // On a T-joint the plate's overhang comes off when the first row lies below it: an
            // edge distance of 80 with an overhang of 30 gives 50. Otherwise the full edge
            // distance stays.
            if (c.joint_type == kJoint_T_Joint && e_o > s.end_plate_top + 0.1)
                e1 = e_o - s.end_plate_top;
            if (c.joint_type == kJoint_Frame_Corner && k.mode == 0) {
                const double ta =
                    s.beam.inclined ? std::tan(s.beam.beam_angle * kRadians_Per_Degree) : 0.0;
                // The inclination shortens the distance by the slope across d6: an edge distance
                // of 60, a tangent of 0.1 and d6 = 15 give 58.5.
                e1 = e_o - ta * c.column.profile.d6;
            }
        } else if (c.joint_type == kJoint_Frame_Corner && c.variant == 2) {
            e1 = e_o;
        } else if (Corner_Or_T(c)) {
            e1 = 0.0;
        } else if (c.joint_type == kJoint_Beam_Column) {
            // A given distance is either dropped or made to reach the first bolt row. With a first
            // row edge of 50, 0.3 becomes 0, 20 becomes 50 and 80 stays.
            if (e1 <= 0.5)
                e1 = 0.0;
            else if (e1 < e_o)
                e1 = e_o;
        } else {
            e1 = 0.0;
        }
    } else if (s.connection_kind == kConnection_Welded) {
        if (c.joint_type == kJoint_T_Joint && c.variant == 1)
            e1 = 0.1;
        else if (c.joint_type != kJoint_Beam_Column)
            e1 = 0.0;
        else if (e1 < 0.1)
            e1 = 0.0;
    }
}

// Both sides of a two-sided beam-to-column joint refer to one column end.
void Column_End_Two_Sided(Joint_Connection& c) {
    // The right side leads: the left value found by Column_End_One_Side is overwritten on each
    // path through here, and a right value of about 0 clears both. The level offset v converts
    // heights from the right beam to the left one.
    Joint_Side& r = c.right;
    Joint_Side& l = c.left;
    const double v = c.beam_level_offset;
    const double o_r = Top_Overhang(r), o_l = Top_Overhang(l);
    double& e_r = r.column_end_e1;
    double& e_l = l.column_end_e1;
    if (e_r <= kEps) {
        e_r = e_l = 0.0;
        return;
    }
    if (Bolted(r)) {
        e_r = std::max(e_r, r.first_row_edge);
        // D runs from the column end to the left beam's level, with the right plate's overhang and
        // v included. For e_r = 100, a first row edge of 40, o_r = 30 and v = 0 it is 90. A left
        // side with overhang 50 and first row edge 60 then gets 90 - 50 + 60 = 100.
        const double D = e_r - r.first_row_edge + o_r + v;
        if (!Bolted(l)) {
            e_l = D;
            return;
        }
        const double x = D - o_l + l.first_row_edge;
        if (x >= l.first_row_edge) {
            e_l = x;
        } else {
            // The left overhang reaches above the column end, so the left side takes its smallest
            // value and the right one is raised to match. With D = 90, o_l = 120 and a left edge
            // of 60, x is only 30; e_l becomes 60 and, with o_r = 30 and a right edge of 40, e_r
            // becomes 130. Computed again from that, D is 120, equal to the left overhang.
            e_l = l.first_row_edge;
            e_r = o_l - o_r + r.first_row_edge - v;
            if (e_r < r.first_row_edge) e_r = e_l = 0.0;
        }
        return;
    }
    const double D = e_r + v;
    // What is left of the column end above a bolted left side's overhang. With e_r = 50, v = 10
    // and o_l = 40 it is 20, and a first row edge of 35 gives e_l = 55. Below 0.1 both distances
    // are cleared, because the two sides share one column end.
    const double rest = Bolted(l) ? D - o_l : D;
    e_l = Bolted(l) ? rest + l.first_row_edge : D;
    if (rest < 0.1) e_r = e_l = 0.0;
}

}  // namespace

// The row count is clamped first because it bounds the array loops below. Connections other than
// end plates have only their row counts adjusted; edge distances, gauge and per-row bolt data are
// derived for end plates alone.
void Check_Bolt_Rows(Data_Check& k, Joint_Side& s) {
    const Joint_Connection& c = *k.c;
    const int n = std::clamp(s.row_count, 0, kJoint_Max_Rows);
    s.row_count = n;
    if (!c.rows_individually) {
        for (int* m :
             {&s.tension_rows_top, &s.tension_rows_bottom, &s.shear_rows_top, &s.shear_rows_bottom})
            *m = std::min(*m, n);
    } else if (!c.auto_bolt_groups) {
        // Rows not used in tension go to shear, but at least one stays there. Five rows with two
        // in tension leave three; with all five in tension, one row counts in both groups.
        s.shear_rows_top = std::max(1, n - s.tension_rows_top);
        s.shear_rows_bottom = std::max(1, n - s.tension_rows_bottom);
    } else {
        s.tension_rows_top = s.tension_rows_bottom = s.shear_rows_top = s.shear_rows_bottom = n;
    }
    if (s.connection_kind != kConnection_End_Plate) return;
    // An open pitch takes the one before it, and the ascending order lets a value run on: 70, 0, 0
    // for four rows becomes 70, 70, 70. The first pitch has no predecessor and is left as given.
    for (int i = 1; i + 1 < n; ++i)
        if (s.row_pitches[i] < 0.1) s.row_pitches[i] = s.row_pitches[i - 1];
    double sum = 0.0;
    for (int i = 0; i + 1 < n; ++i) sum += s.row_pitches[i];
    // The last edge distance is the remainder of the plate, not an input. A length of 300 with a
    // first edge of 40 and two pitches of 90 leaves 80; a remainder below kEps means that the rows
    // do not fit on the plate.
    s.last_row_edge = s.end_plate.l - s.first_row_edge - sum;
    if (s.last_row_edge < kEps)
        Check_Error(
            k,
            Check_Format(
                "%sMindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp,
                Check_Prefix()),
            "Schraubenreihe außerhalb des Stirnblechs!"_cp);
    const bool four = s.bolts_per_row == 4;
    // The gauge is what remains between the edge distances, less both inner pitches for four
    // bolts. A width of 200 with e2 = 35 gives 130, and with w2 = 30 in a four-bolt layout 70.
    s.bolt_gauge = s.end_plate.b - 2.0 * s.edge_e2 - (four ? 2.0 * s.inner_pitch_w2 : 0.0);
    if (four && c.joint_type != kJoint_Beam_Splice)
        Check_Error(
            k,
            Check_Format(
                "%s4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!\n"_cp,
                Check_Prefix()),
            "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!"_cp);
    // In a four-bolt layout a row that does not hold four bolts keeps its given count and kind;
    // the other cases are set to kind 1.
    for (int i = 0; i < n; ++i) {
        if (!four) {
            s.row_bolts[i] = 2;
            s.row_bolt_kind[i] = 1;
        } else if (s.row_bolts[i] == 4) {
            s.row_bolt_kind[i] = 1;
        }
    }
    // Entries past the last row may still hold values of a longer layout, so they get neutral
    // ones.
    for (int i = n; i < kJoint_Max_Rows; ++i) {
        s.row_pitches[i] = 0.0;
        s.row_bolts[i] = s.bolts_per_row;
        s.row_bolt_kind[i] = 1;
    }
}

// Two rows lie in an overhang when the second row from that edge is still inside it or exactly on
// its limit. With an overhang of 120 and a first edge of 40, a pitch of 70 gives 110 and an error,
// while 90 gives 130 and passes. The bottom test works the same way from last_row_edge, and a
// single row cannot break the rule.
void Check_Rows_In_Overhangs(Data_Check& k, Joint_Side& s) {
    const int n = s.row_count;
    if (n <= 1) return;
    if (s.first_row_edge < s.end_plate_top &&
        s.first_row_edge + s.row_pitches[0] <= s.end_plate_top)
        Check_Error(
            k,
            Check_Format(
                "%sEs kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden %s\n"_cp,
                Check_Prefix(), Markup_Error_Exclamation()),
            "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !"_cp);
    if (s.last_row_edge < s.end_plate_bottom &&
        s.last_row_edge + Last_Pitch(s) <= s.end_plate_bottom)
        Check_Error(
            k,
            Check_Format(
                "%sEs kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden %s\n"_cp,
                Check_Prefix(), Markup_Error_Exclamation()),
            "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !"_cp);
}

void Check_Column_End(Data_Check& k) {
    Joint_Connection& c = *k.c;
    // Each side is settled on its own first, because Column_End_Two_Sided starts from the right
    // value after it has been raised or cleared. The <= tests after this rely on the numeric order
    // of the connection kinds.
    for (int i = 0; i < 2; ++i)
        if (Side_Used(c, i)) Column_End_One_Side(k, Side_Of(c, i));
    if (c.joint_type == kJoint_Beam_Column && c.joint_side == kSide_Both &&
        c.right.connection_kind <= kConnection_Flange_Angles &&
        c.left.connection_kind <= kConnection_Flange_Angles)
        Column_End_Two_Sided(c);
}

void Check_Intermediate_Stiffeners(Data_Check& k, Joint_Side& s) {
    const Joint_Connection& c = *k.c;
    const bool applies = c.joint_type == kJoint_Beam_Column || (Corner_Or_T(c) && c.variant == 1);
    if (c.column.stiffeners > 0 && s.intermediate_stiffeners_given >= 1) {
        // A length that leaves less than the cope free becomes the full clear web, and one shorter
        // than two copes becomes 0. For a clear web of 200 and a cope of 20, 185 becomes 200, 30
        // becomes 0 and 120 stays. Check_Intermediate_Overlap treats 0 as a stiffener that leaves
        // no room for one opposite.
        const double h_w = Column_Clear_Web(c), cope = c.column.stiffener_cope;
        double& l = s.intermediate_stiffener_length;
        if (l > h_w - cope + kEps) l = h_w;
        if (l < 2.0 * cope) l = 0.0;
        if (Value_In_Range_0_To_2_5(s.intermediate_stiffener_thickness))
            s.intermediate_stiffeners_given = 0;
    }
    // Must follow the block above, which can clear the given flag. The other checks rely on this
    // result and not on the input flag, so it also covers joint type, column stiffeners and a
    // position above 0.
    s.has_intermediate_stiffeners =
        (applies && c.column.stiffeners > 0 && s.intermediate_stiffeners_given >= 1 &&
         s.intermediate_stiffener_position > kEps)
            ? 1
            : 0;
}

void Check_Intermediate_Overlap(Data_Check& k) {
    const Joint_Connection& c = *k.c;
    const Joint_Side& r = c.right;
    const Joint_Side& l = c.left;
    if (c.joint_side != kSide_Both || !r.has_intermediate_stiffeners ||
        !l.has_intermediate_stiffeners)
        return;
    // Stiffeners clash when their lines are closer than the thicker one and their lengths do not
    // fit side by side. In a clear web of 200, lengths of 80 and 90 may share a height, while 120
    // and 90 may not.
    const double t = std::max(Column_Stiffener_Thickness(c, r.intermediate_stiffener_thickness),
                              Column_Stiffener_Thickness(c, l.intermediate_stiffener_thickness));
    const double dist = std::fabs((r.intermediate_stiffener_position + r.beam.profile.d4 / 2.0) -
                                  (l.intermediate_stiffener_position + l.beam.profile.d4 / 2.0) -
                                  c.beam_level_offset);
    const double l_r = r.intermediate_stiffener_length, l_l = l.intermediate_stiffener_length;
    if (dist < t && (l_r < 0.1 || l_l < 0.1 || l_r + l_l > Column_Clear_Web(c)))
        Check_Error(
            k,
            Check_Format("%sZwischensteifen an Träger rechts und links liegen übereinander!\n"_cp,
                         Check_Prefix()),
            "Zwischensteifen an Träger rechts und links liegen übereinander!"_cp);
}

namespace {

// Heights of a beam's upper and lower flange lines, with the left beam's already moved by the
// level offset so that both sides can be compared directly.
struct Lines {
    double top;
    double bottom;
};

// Stiffener lines of a beam of a beam-to-column joint or T-joint of variant 1.
Lines Beam_Lines(const Joint_Connection& c, int side) {
    const Joint_Side& s = side == 0 ? c.right : c.left;
    const Steel_Profile& f = s.beam.face_profile;
    Lines ln{Flange_Centre(s, f.d4, s.end_plate_top),
             f.d1 - Flange_Centre(s, f.d6, s.end_plate_bottom)};
    if (side == 1) ln.top += c.beam_level_offset, ln.bottom += c.beam_level_offset;
    if (c.joint_type == kJoint_T_Joint) {
        const Beam_Member& b = s.beam;
        const double psi = Joint_Inclination_Angle(&c, 0);
        double shift = psi * c.column.profile.d4;
        if (s.connection_kind == kConnection_End_Plate) {
            if (b.inclined) shift += s.end_plate.t * std::tan(b.beam_angle * kRadians_Per_Degree);
            if (b.has_haunch)
                shift += s.end_plate.t * std::tan(b.haunch_angle * kRadians_Per_Degree);
        }
        if (!c.head_plate_effective) {
            int present = 0;
            Plate p;
            Joint_Get_Side_Plate(&c, side, 0, &present, nullptr, nullptr, nullptr, &p);
            if (present && p.t > 0.1) shift += p.t / 2.0 / std::cos(psi);
        }
        // Both lines move by the same amount, so the inclination, end plate and head plate terms
        // change the position but not the distance between the lines.
        ln.top += shift, ln.bottom += shift;
    }
    return ln;
}

// Adds bit 1 for the upper and bit 2 for the lower flange line when the intermediate stiffener
// lies within t of it. The bits are merged with those already set, so the caller has to start from
// 0.
void Intermediate_Bits(const Joint_Connection& c, Joint_Side& s, const Lines& ln, double t) {
    if (!s.has_intermediate_stiffeners) return;
    const double pos = s.intermediate_stiffener_position;
    if (std::fabs(pos - ln.top) < t) s.flange_at_stiffener |= 1;
    if (std::fabs(pos - ln.bottom) < t) s.flange_at_stiffener |= 2;
    (void)c;
}

void Frame_Corner_Positions(Data_Check& k) {
    Joint_Connection& c = *k.c;
    Column_Member& col = c.column;
    const int u = c.joint_side == kSide_Left ? 1 : 0;
    Joint_Side& s = Side_Of(c, u);
    const Beam_Member& b = s.beam;
    const Steel_Profile& f = b.face_profile;
    const double ta = b.inclined ? std::tan(b.beam_angle * kRadians_Per_Degree) : 0.0;
    const double tv = b.has_haunch ? std::tan(b.haunch_angle * kRadians_Per_Degree) : 0.0;
    const double t_p = s.connection_kind == kConnection_End_Plate ? s.end_plate.t : 0.0;
    const double half_top = f.d4 / 2.0;
    double top = half_top;
    // The sum top + dist is the lower line, and each branch below keeps it fixed: whatever moves
    // the upper line down is taken from the distance. With d1 = 400, d4 = d6 = 16 and no haunch,
    // top is 8 and dist 384, so the lower line stays at 392.
    double dist =
        (b.has_haunch ? t_p * tv : t_p * ta) + f.d1 - (f.d6 / 2.0 + f.d4 / 2.0) - t_p * ta;
    const double flange = (u == 0 ? col.profile.d6 : col.profile.d4) * ta;
    if (col.stiffener_layout == 0) {
        dist -= flange;
        top += flange;
    }
    const double cb = std::cos(b.beam_angle * kRadians_Per_Degree);
    if (!c.has_tension_plate) {
        if (!c.head_plate_effective) {
            int present = 0;
            Plate p;
            Joint_Get_Side_Plate(&c, u, 0, &present, nullptr, nullptr, nullptr, &p);
            if (s.end_plate_top < s.first_row_edge && present && p.t > 0.1) {
                // Moves the upper line to the middle of the plate instead of the beam flange. A
                // plate of 20 over d4 = 16 without inclination gives x = 2, so top becomes 10 and
                // dist 382.
                const double x = (p.t / cb - f.d4) / 2.0;
                top += x;
                dist -= x;
            }
        } else {
            // An end plate overhang lifts the line, so y may be negative. A head plate of 20, d4 =
            // 16 and an overhang of 30 give y = 10 - 8 - 30 = -28: top becomes -20 and dist grows
            // from 384 to 412.
            const double y =
                0.5 * c.head_plate_thickness / cb - half_top - std::max(s.end_plate_top, 0.0);
            dist -= y;
            top += y;
        }
    } else {
        // With a tension plate the distance is measured from the beam's upper edge, so the half d4
        // taken off above is added back.
        dist += half_top;
        top = col.stiffener_layout == 0 ? flange : 0.0;
    }
    col.stiffener_distance = dist;
    col.stiffener_top_position = top;
    if (col.stiffeners) s.flange_at_stiffener = 3;
    if (!col.diagonal_present) return;
    const double h_w = Column_Clear_Web(c);
    const double t_st = col.stiffener_plate.t;
    // L is the rise of the diagonal over the clear web: the stiffener distance less half a
    // stiffener thickness, less another half along the slope where no effective head plate is
    // counted or the beam is welded, and less the beam's slope across the web.
    double L = dist - t_st / 2.0;
    if (s.connection_kind == kConnection_Welded || !c.head_plate_effective) L -= t_st / (2.0 * cb);
    if (b.inclined) L -= ta * h_w;
    // L is divided by h_w next, so without a clear web the angle and length of the diagonal stay
    // as they were.
    if (h_w <= 0.0) return;
    col.diagonal_angle = std::atan(L / h_w) / kRadians_Per_Degree;
    // The sloping distance is shortened for the plate's own thickness. With h_w = L = 300 the
    // angle is 45 degrees, and a plate of 10 has a length of 424.3 - 10 = 414.3.
    col.diagonal_plate.l =
        std::sqrt(h_w * h_w + L * L) -
        std::tan(col.diagonal_angle * kRadians_Per_Degree) * col.diagonal_plate.t;
    if (k.file && k.level > 1)
        OLI_Printf(k.file, "%sLänge der Diagonalsteife l╬\\st,diag╬r = %.1lf mm\n"_cp,
                   Check_Prefix(), col.diagonal_plate.l);
}

}  // namespace

void Check_Column_Stiffener_Positions(Data_Check& k) {
    Joint_Connection& c = *k.c;
    Column_Member& col = c.column;
    // Cleared before the early return, so joint types without these stiffeners leave zeros, which
    // Check_Intermediate_Positions takes as no stiffener to avoid. The flange bits also need a
    // fresh start because they are merged in step by step.
    col.stiffener_distance = col.stiffener_top_position = 0.0;
    col.extra_stiffener_top = col.extra_stiffener_bottom = 0.0;
    c.right.flange_at_stiffener = c.left.flange_at_stiffener = 0;
    const bool beam_column = c.joint_type == kJoint_Beam_Column;
    const bool variant_1 = Corner_Or_T(c) && c.variant == 1;
    if (!beam_column && !variant_1) return;
    const bool stiffened = col.stiffeners > 0;
    if (stiffened) {
        const double h_w = Column_Clear_Web(c), l = col.stiffener_plate.l;
        // A length left open, or within 0.1 of the clear web, counts as full depth; the additional
        // stiffeners below depend on this flag.
        col.stiffener_full_depth = (l <= 0.1 || h_w - 0.1 < l) ? 1 : 0;
        // The value 2 acts as a choice rather than a count: at a frame corner it brings in the
        // diagonal, while a beam-to-column joint falls back to 1.
        if (beam_column && col.stiffeners == 2) col.stiffeners = 1;
    }
    if (c.joint_type == kJoint_Frame_Corner) {
        const Joint_Side& s = c.joint_side == kSide_Left ? c.left : c.right;
        if (stiffened && col.stiffeners == 2 &&
            (s.connection_kind == kConnection_Welded || s.connection_kind == kConnection_End_Plate))
            col.diagonal_present = 1;
        Frame_Corner_Positions(k);
        return;
    }
    const bool t_joint = c.joint_type == kJoint_T_Joint;
    if (c.joint_side != kSide_Both) {
        const int u = c.joint_side == kSide_Left ? 1 : 0;
        const Lines ln = Beam_Lines(c, u);
        col.stiffener_top_position = ln.top;
        col.stiffener_distance = ln.bottom - ln.top;
        if (stiffened) Side_Of(c, u).flange_at_stiffener = 3;
        return;
    }
    const Lines r = Beam_Lines(c, 0), l = Beam_Lines(c, 1);
    // The column stiffeners stand at the outermost flange lines of the two beams. Lines at 10 and
    // 390 on the right and 60 and 340 on the left give top = 10 and a distance of 380.
    double top = std::min(r.top, l.top), bottom = std::max(r.bottom, l.bottom);
    if (stiffened) {
        const double t = std::max(col.stiffener_plate.t, kEps);
        const Lines lines[2] = {r, l};
        for (int i = 0; i < 2; ++i) {
            Joint_Side& s = Side_Of(c, i);
            // A T-joint has the upper bit set on both sides whatever the offset; otherwise a
            // flange counts as stiffened only when its line is within one stiffener thickness.
            if (t_joint || std::fabs(lines[i].top - top) < t) s.flange_at_stiffener |= 1;
            if (std::fabs(lines[i].bottom - bottom) < t) s.flange_at_stiffener |= 2;
            Intermediate_Bits(c, s, lines[i], t);
        }
    }
    if (t_joint) {
        for (const Joint_Side* s : {&c.right, &c.left}) {
            if (s->connection_kind == kConnection_End_Plate && s->beam.inclined) {
                const double d =
                    s->end_plate.t * std::tan(s->beam.beam_angle * kRadians_Per_Degree);
                // Takes off the end plate term of the first inclined side, the right one before
                // the left, and the break keeps it from being taken twice. It has to follow the
                // flange comparisons above, which need top and bottom on the same basis as the
                // lines.
                top -= d, bottom -= d;
                break;
            }
        }
    }
    col.stiffener_distance = bottom - top;
    col.stiffener_top_position = top;
    if (col.stiffener_distance > 0.1 && col.extra_stiffeners && col.stiffener_full_depth) {
        const Steel_Profile& pl = c.left.beam.profile;
        const double m =
            3.0 * (col.stiffener_plate.t > 0.1 ? col.stiffener_plate.t : (pl.d4 + pl.d6) / 2.0);
        // The inner flange lines, measured from the upper column stiffener, are where additional
        // stiffeners may go. With beam-to-column lines of 10 and 390 against 60 and 340 they are
        // 50 and 330, in a distance of 380.
        double a = std::max(r.top, l.top) - top, b = std::min(r.bottom, l.bottom) - top;
        if (a > b) std::swap(a, b);
        auto keep = [&](double x) {
            // A position closer than m to either column stiffener is dropped, and 0 stands for
            // none. With 50 and 330 in a distance of 380, a thickness of 12 gives m = 36 and keeps
            // both; a thickness of 20 gives m = 60 and drops both.
            return std::fabs(x) < m || std::fabs(x - col.stiffener_distance) < m ? 0.0 : x;
        };
        col.extra_stiffener_top = keep(a);
        col.extra_stiffener_bottom = keep(b);
    }
}

void Check_Intermediate_Positions(Data_Check& k) {
    Joint_Connection& c = *k.c;
    const Column_Member& col = c.column;
    for (int i = 0; i < 2; ++i) {
        Joint_Side& s = Side_Of(c, i);
        if (!Side_Used(c, i) || !s.has_intermediate_stiffeners) continue;
        // The clearance to neighbouring stiffeners is three thicknesses, and at most one
        // correction applies per side. For a thickness of 10, a position of 20 becomes 30; near an
        // additional stiffener at 100, 110 becomes 130; with a stiffener distance of 380, 365
        // becomes 350.
        const double m = 3.0 * Column_Stiffener_Thickness(c, s.intermediate_stiffener_thickness);
        double& pos = s.intermediate_stiffener_position;
        if (pos < m)
            pos = m;
        else if (col.extra_stiffener_top > 0.1 && std::fabs(pos - col.extra_stiffener_top) < m)
            pos = col.extra_stiffener_top + m;
        else if (col.extra_stiffener_bottom > 0.1 && pos > col.extra_stiffener_bottom - m)
            pos = col.extra_stiffener_bottom - m;
        else if (col.stiffener_distance > 0.1 && pos > col.stiffener_distance - m)
            pos = col.stiffener_distance - m;
    }
}

void Check_Column_Web_Plate_Length(Data_Check& k) {
    Joint_Connection& c = *k.c;
    Column_Member& col = c.column;
    if (col.web_plate_count < 1 || c.joint_type == kJoint_Beam_Splice) return;
    const double L = Joint_Side_Clear_Length(&c, 0, 0, 0);
    Plate& w = col.web_plate;
    // Between column stiffeners the plate cannot be longer than the clear
    // distance between them.  On a web without stiffeners it must reach
    // through the effective widths in tension and compression (EN 1993-1-8
    // 6.2.6.1(10), Figure 6.5), beyond the beam depth: the component method
    // checks that, and the length given is kept.  A length left open there
    // is derived with the joint's resistance, stated once and checked with
    // it: here it is neither printed nor checked as if the clear length were
    // the plate's.
    if (col.stiffeners > 0 && w.l > L) w.l = L;
    const bool derived = w.l < kEps && col.stiffeners <= 0;
    if (w.l < kEps && !derived && k.file && k.level > 1)
        OLI_Printf(k.file, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n"_cp,
                   Check_Prefix(), L);
    int present = 0;
    Plate work;
    Joint_Get_Side_Web_Plate(&c, 0, 0, &present, nullptr, nullptr, &work, 0);
    if (!present) return;
    // Changes the working copy alone, so the open length in the joint's record stays open.
    if (derived) work.l = 0.0;
    if (Web_Plates_Check(&work, col.web_plate_weld, col.profile.d2, col.profile.d_w,
                         &col.profile.material, 0.0, 0.0, L, c.web_plate_full_penetration, k.file,
                         k.messages, k.level > 1 ? 1 : 0))
        k.result = 1;
}

namespace {

// e_v of a haunched beam over a frame corner of variant 2: along the beam
// from the middle line of the column's far flange to the stiffener at the
// haunch, which stands on the middle line of the haunch flange where that
// line meets the beam's lower edge (behind an end plate t_p further out).
// 0 elsewhere, and where the haunch flange runs parallel to the beam.
double Haunch_Stiffener_Offset(const Joint_Connection& c, const Joint_Side& s) {
    const Beam_Member& b = s.beam;
    if (c.joint_type != kJoint_Frame_Corner || c.variant != 2 || !b.has_haunch) return 0.0;
    const double cb = b.inclined ? std::cos(b.beam_angle * kRadians_Per_Degree) : 1.0;
    const double dv = (b.haunch_angle - (b.inclined ? b.beam_angle : 0.0)) * kRadians_Per_Degree;
    const double sv = std::sin(dv), tv = std::tan(dv);
    // The sine, tangent and cosine are divisors below, so a haunch flange parallel to the beam has
    // to end here.
    if (std::fabs(sv) < 1e-9 || std::fabs(tv) < 1e-9 || std::fabs(cb) < 1e-9) return 0.0;
    const Steel_Profile& pc = c.column.profile;
    // For d1 = 400, d4 = 20, a haunch length of 600 and no inclination this is 990. On a welded
    // beam with dv = 30 degrees, a haunch flange of 10 takes off 10 / (2 * 0.5) = 10 and leaves
    // 980.
    double e = (pc.d1 - pc.d4 / 2.0 + b.haunch_length) / cb;
    if (s.connection_kind == kConnection_End_Plate) e += s.end_plate.t / tv;
    return e - b.haunch_flange_thickness / (2.0 * sv);
}

}  // namespace

void Check_Beam_Stiffener_Distances(Data_Check& k) {
    Joint_Connection& c = *k.c;
    const Steel_Profile& pc = c.column.profile;
    const bool t_joint = c.joint_type == kJoint_T_Joint;
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i)) continue;
        Joint_Side& s = Side_Of(c, i);
        Beam_Member& b = s.beam;
        const double cb = b.inclined ? std::cos(b.beam_angle * kRadians_Per_Degree) : 1.0;
        double d;
        if (Corner_Or_T(c) && c.variant == 2 && b.has_haunch) {
            // The haunch counts twice on a T-joint: d1 = 300 and a haunch length of 500 give 1300
            // there and 800 at a frame corner, before inclination, end plate and flange terms.
            const double kk = t_joint ? 2.0 : 1.0;
            const double dv = (b.haunch_angle - b.beam_angle) * kRadians_Per_Degree;
            d = (pc.d1 + kk * b.haunch_length) / cb;
            if (s.connection_kind == kConnection_End_Plate) d += kk * s.end_plate.t / std::tan(dv);
            d -= b.haunch_flange_thickness / std::sin(dv);
        } else if (Corner_Or_T(c) && c.variant == 2) {
            d = pc.d1 - ((t_joint && i == 1) ? pc.d4 : pc.d6) / 2.0;
            const bool welded = s.connection_kind == kConnection_Welded;
            if (t_joint || !welded) {
                // Half of d4 and half of d6 come off on either side of a T-joint: d1 = 300 with
                // both at 14 gives 286. A welded frame corner uses the side plate in place of d4,
                // so a plate of 20 gives 300 - 7 - 10 = 283.
                d -= ((t_joint && i == 1) ? pc.d6 : pc.d4) / 2.0;
            } else {
                int present = 0;
                Plate p;
                Joint_Get_Side_Plate(&c, i, 0, &present, nullptr, nullptr, nullptr, &p);
                if (present && p.t > 0.1) d -= p.t / 2.0;
            }
        } else {
            d = pc.d1 - (pc.d4 + pc.d6) / 2.0;
        }
        if (t_joint) d /= cb;
        b.stiffener_distance = d;
        b.stiffener_offset = Haunch_Stiffener_Offset(c, s);
    }
}

void Check_Beam_Web_Plates(Data_Check& k) {
    Joint_Connection& c = *k.c;
    if (!Corner_Or_T(c)) return;
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i)) continue;
        Beam_Member& b = Side_Of(c, i).beam;
        int present = 0;
        Plate work;
        Joint_Get_Side_Web_Plate(&c, i, 0, &present, nullptr, nullptr, &work, 1);
        if (!present) continue;
        // A failed side sets the result but does not end the loop, so the other beam's web plates
        // are still checked and printed.
        if (Web_Plates_Check(&work, b.web_plate_weld, b.profile.d2, b.profile.d_w,
                             &b.profile.material, 0.0, 0.0, Joint_Side_Clear_Length(&c, i, 0, 1),
                             c.web_plate_full_penetration, k.file, k.messages, k.level > 1 ? 1 : 0))
            k.result = 1;
    }
}
