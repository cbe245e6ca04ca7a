// Basic components 4 to 8 of a joint side: column flange and end plate in
// bending (equivalent T-stubs, EN 1993-1-8 6.2.6.4, 6.2.6.5), flange cleat
// (6.2.6.6), beam flange and web in compression (6.2.6.7) and beam web in
// tension (6.2.6.8).
#include <algorithm>
#include <cmath>

#include "components/component_shared.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/component_context.h"
#include "method/component_driver.h"
#include "method/component_frame.h"
#include "method/triangular_rib.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

namespace {

constexpr const char* kBolts_Per_Row = "(Anzahl Schrauben je Reihe)";

// The joint's partial factors in a component's record, in place of the
// standard ones: γ_M0 and γ_M2, and for the T-stubs and the cleat γ_M7 of
// the preloaded bolts.
template <class Record>
void Take_Factors(Record& r, const Component_Context& x) {
    r.standard = 0;
    r.gamma_M0 = x.joint.safety_factors.gamma_M0;
    r.gamma_M2 = x.joint.safety_factors.gamma_M2;
}
template <class Record>
void Take_Factors_With_M7(Record& r, const Component_Context& x) {
    Take_Factors(r, x);
    r.gamma_M7 = x.joint.safety_factors.gamma_M7;
}

// Largest number of bolts of the first n rows (2 or 4).
int Largest_Row_Kind(const Component_Context& x, int n) {
    int k = 0;
    for (int i = 0; i < n; ++i) k = std::max(k, x.rs.tension_bolts[i]);
    return k > 0 ? k : x.s.bolts_per_row;
}

bool Rows_All_Two_Equal(const Component_Context& x, int n, int mark) {
    for (int i = 0; i < n; ++i)
        if (x.rs.tension_bolts[i] != 2 || x.rs.row_marks[i] != mark) return false;
    return true;
}

void Store_TStub_Rows(TStub_Component_Result& t, int* kinds, int from, int to, const double* F,
                      const double* l_eff, const double* l_min, const double* l_group,
                      const double* alpha, const double* m_2, const double* m, const int* row_bolts,
                      int src) {
    for (int i = from; i < to; ++i, ++src) {
        t.row[i] = F[src];
        t.l_eff[i] = l_eff[src];
        // The smallest effective length met by the row in any T-stub: alone
        // (modes 1 and 2) or as part of a group of rows.
        t.row_values[kTStub_Row_L_Eff_Min][i] =
            l_group[src] > 0.001 && l_group[src] < l_min[src] ? l_group[src] : l_min[src];
        t.row_values[kTStub_Row_Alpha_F][i] = alpha[src];
        t.row_values[kTStub_Row_M2][i] = m_2[src];
        t.row_values[kTStub_Row_M][i] = m[src];
        kinds[i] = row_bolts[src];
    }
}

// The groups of rows of a T-stub computation (component 4 or 5) into the
// side's T-stub result.
template <class Record>
void Store_TStub_Groups(TStub_Component_Result& t, const Record& r) {
    constexpr int n = int(sizeof(Record::group_F) / sizeof(Record::group_F[0]));
    static_assert(n <= kJoint_Max_Groups);
    for (int g = 0; g < kJoint_Max_Groups; ++g) {
        t.group_widths[g] = g < n ? r.group_l_eff[g] : 0.0;
        t.group_values[g] = g < n ? r.group_F[g] : 0.0;
        t.group_first[g] = g < n ? r.group_first[g] : -1;
        t.group_last[g] = g < n ? r.group_last[g] : -1;
    }
    t.above_group = 0;
}

// Backing plate of the column flange (EN 1993-1-8 6.2.4.3, Table 6.2 mode 1):
// the side's packing plate lies on the column flange.  The T-stub forms
// M_bp,Rd with the f_y of the flange; Table 6.2 asks for f_y,bp of the
// backing plate, so a plate of a weaker grade is not taken.
void Take_Backing_Plate(const Component_Context& x, Gk04_Record& r) {
    const Plate& bp = x.s.packing_plate;
    const double f_y_fc = x.c.column.profile.material.f_y;
    if (bp.material.f_y < f_y_fc - 0.001) {
        if (x.file && x.level >= 1)
            OLI_Printf(x.file,
                       "%sFlanschverstärkung: f╬\\y,bp╬r = %.1lf N/mm² < f╬\\y,fc╬r = "
                       "%.1lf N/mm²  ê  nicht angesetzt %s\n"_cp,
                       OLI_Line_Prefix, bp.material.f_y, f_y_fc, Markup_Warning_Exclamation());
        return;
    }
    r.backing = 1;
    Plate_Copy(&bp, &r.backing_plate);
}

void Lower_Row_Heading(const Component_Context& x) {
    if (!x.file || x.level < 1) return;
    OLI_Add_Space_Before(0.3);
    OLI_Printf(x.file, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n"_cp, OLI_Line_Prefix);
}

}  // namespace

// ---- Component 4 ----------------------------------------------------------------

namespace {

// The column's stiffeners in the record of component 4: their pitches in
// line with the beam flanges (both sides) or with an intermediate
// stiffener, and the first row's distance first_row below the flange.
void Column_Flange_Stiffeners(Component_Context& x, Gk04_Record& r, double first_row) {
    FILE* f = x.file;
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    Joint_Result_Side& rs = x.rs;
    const Plate& st = col.stiffener_plate;
    if (st.b > 0.1 && r.e_2s < (cp.d3 - cp.d2) / 2.0 - (st.b + 0.001)) {
        if (f && x.level >= 1)
            OLI_Printf(f,
                       "%sSchrauben nicht im Bereich der Stegsteifen  ê  Stegsteifen nicht "
                       "wirksam !\n"_cp,
                       OLI_Line_Prefix);
    } else {
        // With the position option an end plate's column flange takes the
        // stiffeners where they are, not at the beam flanges.
        const bool own = x.s.connection_kind == kConnection_End_Plate && !rs.mirrored &&
                         x.c.column_stiffener_position;
        double a_f = 0.0, top = 0.0, own_p[3] = {0.0, 0.0, 0.0};
        const int own_n = Column_Stiffener_Pitches(x, &top, own_p);
        (own ? Joint_Get_Side_Plate : Joint_Get_Side_Plate_Ext)(
            &x.c, x.side, rs.mirrored, &r.stiffeners, nullptr, &a_f, nullptr, &r.stiffener);
        r.n_st = 2;
        r.d_st = col.stiffener_distance;
        if (x.c.joint_side == kSide_Both && r.stiffeners && !own)
            Column_Stiffeners_In_Line(x, true, r.stiffener.t, &r.stiffeners, &r.d_st);
        r.p_st[0] = r.d_st;
        if (x.c.joint_side == kSide_Both && r.stiffeners) {
            // The stiffeners at the inner flanges of a beam of the other
            // side lie between the two in line with this side's flanges.
            double p[3];
            const int k = own ? own_n : Column_Stiffener_Pitches_In_Line(x, r.stiffener.t, p);
            if (own) std::copy(own_p, own_p + 3, p);
            if (k > 2) {
                r.n_st = k;
                for (int j = 0; j + 1 < k; ++j) r.p_st[j] = p[j];
            }
        } else if (x.c.joint_side != kSide_Both && x.s.has_intermediate_stiffeners) {
            // One intermediate stiffener at its given position below the
            // upper flange (in the mirrored model from the other flange).
            double p = x.s.intermediate_stiffener_position;
            if (rs.mirrored) p = r.d_st - p;
            r.n_st = 3;
            r.p_st[0] = p;
            r.p_st[1] = r.d_st - p;
        }
        // Row and stiffener both measured from the beam's top edge (the
        // stiffener position is that of its centre line, so the flange's
        // half thickness does not count twice).
        r.e_st = own ? top + rs.plate_projection_tension - rs.end_tension : first_row;
        r.a_st = r.a_st_1 = a_f;
        r.t_st_z = x.s.intermediate_stiffener_thickness > 0.001
                       ? x.s.intermediate_stiffener_thickness
                       : col.stiffener_plate.t;
    }
}

// The welded beam flange in the record of component 4: its throat across
// an inclined flange, and the web and root that stop the inner fillets.
void Column_Flange_Welded_Beam(Component_Context& x, Gk04_Record& r) {
    const Steel_Profile& b = Beam(x);
    Joint_Result_Side& rs = x.rs;
    r.beam_flange.t = b.d4;
    r.beam_flange.b = b.d3;
    Material_Copy(&b.material, &r.beam_flange.material);
    double a = rs.weld_tension.a;
    if (x.s.beam.inclined) {
        const double al = x.s.beam.beam_angle * kRadians_Per_Degree;
        a *= 0.7071067811865475 *
             std::sqrt(3.0 * std::cos(al) * std::cos(al) + std::sin(al) * std::sin(al)) /
             std::cos(al);
    }
    r.a = a;
    // The inner fillets stop at the web and its root radius or welds (a
    // channel's at one root, EN 1993-1-8 4.5.1(1)).
    const Profile_Family fam = Profile_Family_Of(b.type);
    if (fam == kFamily_I || fam == kFamily_Tee || fam == kFamily_Channel) {
        r.t_wb = b.d2;
        r.s_b = Column_Web_Root_Size(b);
        r.channel = fam == kFamily_Channel ? 1 : 0;
    }
}

// The rows and groups of component 4 into the side's T-stub result, with
// the governing group above the stiffener or below it.
void Store_Column_Flange(Joint_Result_Side& rs, const Gk04_Record& r) {
    TStub_Component_Result& t = rs.fc;
    Store_TStub_Rows(t, rs.row_kinds, 0, std::min(r.n, kJoint_Max_Rows), r.F_t_fc_Rd, r.l_eff,
                     r.l_eff_min, r.l_eff_in_group, r.eta_F, r.m_2, r.m, r.row_bolts, 0);
    Store_TStub_Groups(t, r);
    const int k1 = std::clamp(r.rows_above_stiffener, 0, kJoint_Max_Rows);
    const int k2 = std::clamp(r.governing_rows, 0, kJoint_Max_Rows - k1);
    // EN 1993-1-8 6.2.7.2(8): the group above the top stiffener applies as
    // well as those between the stiffeners; it joins the list.
    if (r.F_above > 0.1 && k1 >= 2)
        for (int g = 0; g < kJoint_Max_Groups; ++g) {
            if (t.group_first[g] >= 0 || t.group_values[g] > 0.001) continue;
            t.group_widths[g] = r.l_eff_above;
            t.group_values[g] = r.F_above;
            t.group_first[g] = 0;
            t.group_last[g] = k1 - 1;
            t.above_group = g + 1;
            break;
        }
    double F = r.F_t_fc_Rd_welded, w = r.b_eff_b_fc;
    if (r.F_above > 0.1) {
        // With a group between the stiffeners that one is flagged; the
        // group above applies from the list.
        const bool second = r.F_governing >= 0.001;
        F = second ? r.F_governing : r.F_above;
        w = second ? r.l_eff_governing : r.l_eff_above;
        if (!second) {
            for (int i = 0; i < k1; ++i) t.row_in_group[i] = 1;
        } else if (r.F_governing > 0.1) {
            for (int i = 0; i < kJoint_Max_Rows; ++i)
                t.row_in_group[i] = (i >= k1 && i < k1 + k2) ? 1 : 0;
        }
    } else if (r.F_governing > 0.1) {
        F = r.F_governing, w = r.l_eff_governing;
        for (int i = 0; i < kJoint_Max_Rows; ++i) t.row_in_group[i] = i < k2 ? 1 : 0;
    }
    t.F_t_Rd = F;
    t.group_width = w;
}

// The last row, in the end plate's lower projection, as a T-stub of its
// own into the side's column-flange result.  Returns 1 on a data-check
// error, else status, or the row's status when status is 0.
int Column_Flange_Lower_Row(Component_Context& x, Gk04_Record& r, int n_all, int info, int status) {
    FILE* f = x.file;
    const Steel_Profile& b = Beam(x);
    Joint_Result_Side& rs = x.rs;
    TStub_Component_Result& t = rs.fc;
    Lower_Row_Heading(x);
    if (r.stiffeners) r.e_st = b.d6 / 2.0 - rs.end_compression + rs.plate_projection_compression;
    r.n = r.group_rows = 1;
    r.row_bolts[0] = rs.tension_bolts[n_all - 1];
    r.row_choice[0] = rs.row_marks[n_all - 1];
    r.e_1s = 0.0;
    if (Gk04_Check_Input(&r, f, info, 0)) {
        Print_Datacheck_Error(f, "");
        return 1;
    }
    const int last = Gk04_Compute(&r, f, x.level);
    status = status ? status : last;
    Store_TStub_Rows(t, rs.row_kinds, n_all - 1, n_all, r.F_t_fc_Rd, r.l_eff, r.l_eff_min,
                     r.l_eff_in_group, r.eta_F, r.m_2, r.m, r.row_bolts, 0);
    return status;
}

}  // namespace

int Column_Flange_Compute(Component_Context& x) {
    FILE* f = x.file;
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    const Steel_Profile& b = Beam(x);
    Joint_Result_Side& rs = x.rs;
    const int kind = x.s.connection_kind;
    const bool plate = kind == kConnection_End_Plate;
    const bool welded = kind == kConnection_Welded;
    int n = Component_Tension_Rows(&x.joint, x.side, &rs);
    if (plate && n < 1) {
        Print_Not_Calculated(f, kNo_Tension_Bolts);
        return 0;
    }
    if (!welded && x.s.bolts_per_row != 2 && x.s.bolts_per_row != 4) {
        Print_Datacheck_Error(f, kBolts_Per_Row);
        return 1;
    }
    if (welded) {
        const int bit = (x.side == 1) != (rs.mirrored != 0) ? 2 : 1;
        if (col.stiffeners > 0 && (x.s.flange_at_stiffener & bit)) {
            if (f) OLI_Printf(f, "%sStegsteifen vorhanden  ê  "_cp, OLI_Line_Prefix);
            Print_Component_Not_Required_Note(f);
            return 0;
        }
    }
    // Gk04_Init leaves the check mode and the per-row m as they were: start
    // from a cleared record.  The T-stub distance checks report without
    // failing (mode 2), and the stiffener welds count in the clear distance
    // m_2 to the stiffener (EN 1993-1-8 Figure 6.11: to the weld toe).
    Gk04_Record r{};
    Gk04_Init(&r);
    r.check_mode = 2;
    Take_Factors_With_M7(r, x);
    r.t_wc = cp.d2;
    r.column_flange.t = cp.d4;
    r.column_flange.b = cp.d3;
    Material_Copy(&cp.material, &r.column_flange.material);
    r.s_c = Column_Web_Root_Size(cp);
    r.column_source = 0;
    r.bolted = welded ? 0 : 1;
    double b_p = x.s.end_plate.b;
    if (plate) {
        r.t_ep = x.s.end_plate.t;
    } else if (kind == kConnection_Flange_Angles) {
        r.t_ep = x.s.angle_profile.d2;
        b_p = x.s.angle_length;
    }
    r.b_ep = b_p;
    const bool lower_row =
        plate && n > 1 && Last_Row_In_Lower_Projection(x) && rs.tension_bolts[n - 1] > 0;
    const int n_all = n;
    if (lower_row) --n;
    r.n = welded ? 0 : n;
    r.group_rows = std::min(rs.group_rows, r.n);
    r.n_sr = Largest_Row_Kind(x, n);
    Bolt_Copy(&x.s.bolt, &r.bolt);
    if (!welded && x.s.has_packing) Take_Backing_Plate(x, r);
    r.four_bolt_method = x.c.four_bolt_method;
    r.w_2 = x.s.inner_pitch_w2;
    r.e_1s = rs.column_end_e1;
    for (int i = 0; i + 1 < n; ++i) r.p[i] = rs.row_pitch[i];
    double first_row = 0.0;  // first row below the flange's centre
    if (plate)
        first_row = rs.plate_projection_tension - rs.end_tension +
                    Half_Depth_With_Offset(b.d4, rs.plate_projection_tension);
    else if (kind == kConnection_Flange_Angles)
        first_row = x.s.angle_profile.d1 - x.s.first_row_edge + x.s.angle_profile.d2 / 2.0;
    r.e_2s = x.s.edge_e2 + (cp.d3 - b_p) / 2.0;
    if (rs.column_stiffened) Column_Flange_Stiffeners(x, r, first_row);
    r.tstub_method = x.c.tstub_alternative;
    r.auto_groups = x.c.auto_bolt_groups;
    if (x.s.bolts_per_row == 4 && !Rows_All_Two_Equal(x, n, rs.row_marks[0])) r.auto_groups = 0;
    r.group_evaluation = x.s.row_group_mode;
    for (int i = 0; i < n; ++i) {
        r.row_bolts[i] = rs.tension_bolts[i];
        r.row_choice[i] = rs.row_marks[i];
    }
    if (welded) Column_Flange_Welded_Beam(x, r);
    const int info = x.joint.print_options.extra_info;
    if (Gk04_Check_Input(&r, f, info, 0)) {
        Print_Datacheck_Error(f, "");
        return 1;
    }
    Component_Sketch_Centred(&r, Sketch_Size_ColumnFlangeBending, Sketch_Draw_ColumnFlangeBending,
                             f, x.sketches, 0.0, 0.0);
    int status = Gk04_Compute(&r, f, x.level);
    rs.components_done |= Component_Bit(4);
    if (welded) {
        // EN 1993-1-8 6.2.6.4.3: the welded flange's resistance F_t,fc,Rd over
        // b_eff,b,fc is the side's column-flange value; the assembly takes the
        // tension resistance of the welded side from it (with component 3).
        rs.fc.F_t_Rd = r.F_t_fc_Rd_welded;
        rs.fc.group_width = r.b_eff_b_fc;
        // A flange weld short of the flange's yield force fails the weld
        // check of the side, not the computation.
        if (r.U_weld > 1.0 && r.U_weld > rs.U_sb) rs.U_sb = r.U_weld;
        return status;
    }

    Store_Column_Flange(rs, r);
    if (lower_row) return Column_Flange_Lower_Row(x, r, n_all, info, status);
    return status;
}

// ---- Component 5 ----------------------------------------------------------------

namespace {

// The rows and groups of an end-plate computation into the side's T-stub
// result; the governing group flags its rows from the first row between
// the flanges.
void Store_End_Plate(const Component_Context& x, TStub_Component_Result& t, int* kinds,
                     Gk05_Record& r) {
    Store_TStub_Rows(t, kinds, 0, std::min(r.n, kJoint_Max_Rows), r.F_t_ep_Rd, r.l_eff, r.l_eff_min,
                     r.l_eff_in_group, r.alpha_F, r.m_2, r.m, r.row_bolts, 0);
    Store_TStub_Groups(t, r);
    t.F_t_Rd = r.F_group;
    t.group_width = r.l_eff_group;
    if (r.F_group > 0.1) {
        const int from = First_Row_In_Upper_Projection(x) ? 1 : 0;
        const int count = std::clamp(r.governing_rows, 0, kJoint_Max_Rows - from);
        for (int i = 0; i < kJoint_Max_Rows; ++i)
            t.row_in_group[i] = (i >= from && i < from + count) ? 1 : 0;
    }
}

// EN 1993-1-8 6.2.7.1(3): N_j,t,Rd of a bending side is the resistance in
// tension alone, both beam flanges in tension; the other flange then
// stiffens the row next to it as the tension flange does (Table 6.6:
// alpha).  The rows are computed again for that load, without print, from
// the record as the bending run was given it; the row in the lower
// projection keeps its value (it is computed from the other flange
// already).
void End_Plate_In_Pure_Tension(const Component_Context& x, Gk05_Record r) {
    Pure_Tension_Rows& p = x.rs.pure_tension;
    p.ep = x.rs.ep;
    r.other_flange_in_tension = 1;
    if (Gk05_Compute(&r, nullptr, 0) != 0) return;
    int kinds[kJoint_Max_Rows] = {};
    Store_End_Plate(x, p.ep, kinds, r);
    p.computed = 1;
}

// A rolled beam with a haunch: the haunch flange at the end plate is the
// stiffener of the plate's T-stub (its thickness and distance to the row).
void End_Plate_Haunch_Stiffener(const Component_Context& x, Gk05_Record& r) {
    const Joint_Result_Side& rs = x.rs;
    const Steel_Profile& b = Beam(x);
    const Beam_Member& beam = rs.beam;
    if (beam.has_haunch && b.rolled) {
        const double h_v =
            Joint_Haunch_Height(beam.haunch_length, beam.beam_angle, beam.haunch_angle);
        r.stiffener = 1;
        r.a_st = 0.0;
        if (beam.haunch_both_flanges) {
            r.t_st = beam.profile.d4;
            r.p_st = h_v + (beam.profile.d4 - b.d4) / 2.0;
        } else {
            r.t_st = beam.profile.d6;
            double d = h_v;
            if (rs.mirrored)
                d = (x.s.beam.profile.d1 - beam.profile.d6) /
                    std::cos(x.s.beam.beam_angle * kRadians_Per_Degree);
            r.p_st = b.d1 - (b.d4 + beam.profile.d6) / 2.0 - d;
            if (rs.mirrored) {
                const double half = (b.d4 - b.d6) / 2.0;
                r.h_b += half;
                r.end_plate.l += half;
            }
        }
    }
}

}  // namespace

int End_Plate_Compute(Component_Context& x) {
    FILE* f = x.file;
    Joint_Result_Side& rs = x.rs;
    const Steel_Profile& b = Beam(x);
    const int n_all = Component_Tension_Rows(&x.joint, x.side, &rs);
    if (n_all < 1) {
        Print_Not_Calculated(f, kNo_Tension_Bolts);
        return 0;
    }
    if (x.s.bolts_per_row != 2 && x.s.bolts_per_row != 4) {
        Print_Datacheck_Error(f, kBolts_Per_Row);
        return 1;
    }
    const bool lower_row =
        n_all > 1 && Last_Row_In_Lower_Projection(x) && rs.tension_bolts[n_all - 1] > 0;
    const int n = lower_row ? n_all - 1 : n_all;
    Gk05_Record r;
    Gk05_Init(&r);
    Take_Factors_With_M7(r, x);
    Plate_Copy(&x.s.end_plate, &r.end_plate);
    r.n = n;
    r.n_group = std::min(rs.group_rows, n);
    r.n_sr = Largest_Row_Kind(x, n);
    r.e_2 = x.s.edge_e2;
    if (x.s.bolts_per_row == 4 && Rows_All_Two_Equal(x, n, 1)) r.e_2 += x.s.inner_pitch_w2;
    r.w_2 = x.s.inner_pitch_w2;
    r.four_bolt_method = x.c.four_bolt_method;
    Material_Copy(&b.material, &r.beam_material);
    Bolt_Copy(&x.s.bolt, &r.bolt);
    if (x.c.joint_type == kJoint_Beam_Splice) {
        r.t_fc = x.s.end_plate.t + (x.s.has_packing ? x.s.packing_plate.t : 0.0);
        r.b_fc = x.s.end_plate.b;
    } else {
        // The backing plate of the column flange counts in the counterpart's
        // thickness (printed and drawn only).
        r.t_fc = x.c.column.profile.d4 + (x.s.has_packing ? x.s.packing_plate.t : 0.0);
        r.b_fc = x.c.column.profile.d3;
    }
    for (int i = 0; i + 1 < n; ++i) r.p[i] = rs.row_pitch[i];
    r.e_1 = rs.end_tension;
    r.h_b = b.d1;
    r.b_fb = b.d3;
    r.t_fb = b.d4;
    r.t_fb2 = b.d6;
    r.t_wb = b.d2;
    r.a_f = rs.weld_tension.a;
    r.a_w = rs.weld_web.a;
    r.a_f2 = rs.weld_compression.a;
    r.h_pu = rs.plate_projection_tension;
    r.last_row_free = b.d5 <= b.d2 + 0.1 ? 1 : 0;
    r.welds_ignored = x.c.tstub_welds ? 0 : 1;
    r.correspondence = x.c.check_corresponding_row;
    r.tstub_method = x.c.tstub_alternative;
    r.tstub_switch_2 = x.joint.weld_method;
    // Both flange forces tensile (load case 2): the other flange stiffens
    // its row too; otherwise it is the compression flange.
    r.other_flange_in_tension = rs.load_case == 2 ? 1 : 0;
    End_Plate_Haunch_Stiffener(x, r);
    r.auto_groups = x.c.auto_bolt_groups;
    r.group_evaluation = x.s.row_group_mode;
    for (int i = 0; i < n; ++i) {
        r.row_bolts[i] = rs.tension_bolts[i];
        r.row_choice[i] = rs.row_marks[i];
    }
    const int info = x.joint.print_options.extra_info;
    if (const int e = Gk05_Check_Input(&r, f, info, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    Component_Sketch_Centred(&r, Sketch_Size_EndPlateBending, Sketch_Draw_EndPlateBending, f,
                             x.sketches, 0.0, 0.0);
    rs.pure_tension.computed = 0;
    // A bending side (N_j,t,Rd formed, the other flange in compression)
    // whose other flange can stiffen a row.
    const bool pure_tension = rs.load_case == 0 && !r.last_row_free;
    const Gk05_Record given = r;
    int status = Gk05_Compute(&r, f, x.level);
    rs.components_done |= Component_Bit(5);
    TStub_Component_Result& t = rs.ep;
    Store_End_Plate(x, t, rs.row_kinds, r);
    if (lower_row) {
        Lower_Row_Heading(x);
        // The projection row and its neighbour, seen from the other flange;
        // only the projection row is computed.
        const int last = n_all - 1;
        r.n = r.n_group = 2;
        r.row_selector = 0;
        r.p[0] = rs.row_pitch[last - 1];
        r.row_bolts[0] = rs.tension_bolts[last];
        r.row_choice[0] = rs.row_marks[last];
        r.row_bolts[1] = rs.tension_bolts[last - 1];
        r.row_choice[1] = rs.row_marks[last - 1];
        r.e_1 = rs.end_compression;
        r.h_pu = rs.plate_projection_compression;
        std::swap(r.t_fb, r.t_fb2);
        std::swap(r.a_f, r.a_f2);
        r.stiffener = 0;
        if (const int e = Gk05_Check_Input(&r, f, info, 0)) {
            Print_Datacheck_Error(f, "");
            return e;
        }
        const int again = Gk05_Compute(&r, f, x.level);
        status = status ? status : again;
        Store_TStub_Rows(t, rs.row_kinds, last, last + 1, r.F_t_ep_Rd, r.l_eff, r.l_eff_min,
                         r.l_eff_in_group, r.alpha_F, r.m_2, r.m, r.row_bolts, 0);
    }
    if (pure_tension && status == 0) End_Plate_In_Pure_Tension(x, given);
    return status;
}

// ---- Component 6 ----------------------------------------------------------------

int Flange_Cleat_Compute(Component_Context& x) {
    FILE* f = x.file;
    if (x.s.bolts_per_row != 2) {
        Print_Datacheck_Error(f, kBolts_Per_Row);
        return 1;
    }
    const Steel_Profile& a = x.s.angle_profile;
    Gk06_Record r;
    Gk06_Init(&r);
    Take_Factors_With_M7(r, x);
    r.angle_source = 0;
    r.t_1a = r.t_2a = a.d2;
    r.l_1a = a.d1;
    r.b_a = x.s.angle_length;
    r.g_a = x.s.angle_gap;
    r.r_a = a.rolled ? a.r : 0.0;
    Material_Copy(&a.material, &r.material);
    r.e_1 = x.s.first_row_edge;
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.t_2 = x.c.column.profile.d4;
    r.leg_bending_check = x.c.angle_leg_bending;
    r.alternative_method = x.c.tstub_alternative;
    if (const int e = Gk06_Check_Input(&r, f, 0, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    Component_Sketch_Centred(&r, Sketch_Size_FlangeCleatBending, Sketch_Draw_FlangeCleatBending, f,
                             x.sketches, 0.0, 0.0);
    const int status = Gk06_Compute(&r, f, x.level);
    x.rs.F_t_a_Rd = r.F_a_Rd;
    x.rs.components_done |= Component_Bit(6);
    return status;
}

// ---- Component 7 ----------------------------------------------------------------

namespace {

// Cut-out at the inner corner of a triangular rib without a given one:
// 3/sqrt2 times the flange-weld throat (the weld leg of sqrt2 a and its
// toe clearance).
constexpr double kRib_Weld_Cut_Factor = 2.121320343559643;

// The triangular rib's share added to F_c,fb,Rd of one beam flange: at most
// 20 % of F_c,fb,Rd.  projection: the end plate beyond that flange.
double Add_Triangular_Rib(const Component_Context& x, double F_c_fb_Rd, double projection) {
    if (!x.rs.rib) return F_c_fb_Rd;
    FILE* f = x.file;
    const Joint_Side& s = x.s;
    Plate rib;
    Plate_Init(&rib);
    rib.t = s.rib_plate.t;
    rib.l = s.rib_plate.l;
    rib.b = s.rib_plate.b < 0.001 ? s.rib_plate.l : s.rib_plate.b;
    Material_Copy(&s.rib_plate.material, &rib.material);
    double r = s.rib_cope < 0.001 ? kRib_Weld_Cut_Factor * x.rs.weld_compression.a : s.rib_cope;
    if (s.connection_kind == kConnection_End_Plate) {
        // Without a projection the rib starts behind the end plate; with a
        // short one its leg on the plate ends at the plate's edge.
        if (projection < 0.001)
            r = std::max(r, s.end_plate.t);
        else if (projection < rib.l)
            rib.l = projection;
    }
    const Safety_Factors& sf = x.joint.safety_factors;
    const double F =
        Triangular_Rib_Resistance(&rib, f, x.level, r, s.rib_weld, sf.gamma_M0, sf.gamma_M2);
    if (F <= 0.001) return F_c_fb_Rd;
    const double limit = 0.2 * F_c_fb_Rd;
    const double added = std::min(F, limit);
    if (f && x.level >= 1) {
        if (F > limit) {
            const double indent = OLI_Get_Left_Indent();
            OLI_Set_Left_Indent(indent + (x.level == 1 ? 0.3 : 0.6));
            OLI_Printf(f, "%súF╬\\c,f,Rd╬r > 20%%%sF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, Times_Sign, limit * 0.001);
            OLI_Set_Left_Indent(indent);
        }
        OLI_Printf(f, "%s%sTragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n"_cp, OLI_Line_Prefix,
                   x.level != 1 ? "╬H"_cp : "", (F_c_fb_Rd + added) * 0.001);
    }
    return F_c_fb_Rd + added;
}

}  // namespace

int Beam_Flange_Compression_Compute(Component_Context& x) {
    FILE* f = x.file;
    Joint_Result_Side& rs = x.rs;
    if (rs.flange_class == 0) {
        Print_Datacheck_Error(f, "(Querschnittsklasse des Trägers)"_cp);
        return 1;
    }
    const Steel_Profile& b = Beam(x);
    Gk07_Record r;
    Gk07_Init(&r);
    Take_Factors(r, x);
    r.cls = rs.flange_class;
    r.V_Ed = rs.V_Ed_MV;
    Copy_Profile(&b, &r.profile);
    r.profile_source = 1;
    r.a_f = 0.0;
    if (const int e = Gk07_Check_Input(&r, f, x.level, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    if (f && x.sketches) {
        OLI_End_Text(f);
        double a = 0.0, c = 0.0;
        Sketch_Size_BeamFlangeCompression(&r, &a, nullptr, &c);
        const double S = Sketch_Begin(a, 0.0, c, 0.6, 0.0, 0.0, 0.0, 0.0, f);
        Sketch_Draw_BeamFlangeCompression(&r, f, S, 0.0, 0.0, 0.6, 0.6, 1);
        Sketch_End(f);
    }
    int status = Gk07_Compute(&r, f, x.level);
    rs.components_done |= Component_Bit(7);
    rs.F_c_fb_Rd_lower = Add_Triangular_Rib(x, r.F_c_fb_Rd, rs.plate_projection_compression);
    rs.V_pl_fb = 0.0;
    if (f && x.level >= 1) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(f, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, OLI_Line_Prefix);
    }
    // The values the first check derived stay; the upper flange's width.
    r.profile_source = 0;
    r.t_f = (b.d4 + b.d6) / 2.0;
    r.b_f = b.d3;
    if (const int e = Gk07_Check_Input(&r, f, x.level, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    const int upper = Gk07_Compute(&r, f, x.level);
    rs.F_c_fb_Rd_upper = Add_Triangular_Rib(x, r.F_c_fb_Rd, rs.plate_projection_tension);
    return status ? status : upper;
}

// ---- Component 8 ----------------------------------------------------------------

namespace {

constexpr Web_Tension_Wording kBeam_Web_Wording = {
    "eines Trägerstegs mit Zug"_cp,
    "Für eine Gruppe von Schraubenreihen maßgebend:"_cp,
    "Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. Schraubengruppen, mit Gk "
    "5, je Schraubenreihe):"_cp,
    "wb",
    2,
    5,
    0.1};

}  // namespace

int Beam_Web_Tension_Compute(Component_Context& x) {
    FILE* f = x.file;
    Joint_Result_Side& rs = x.rs;
    const int kind = x.s.connection_kind;
    const int n = Component_Tension_Rows(&x.joint, x.side, &rs);
    const bool plate = kind == kConnection_End_Plate;
    if (plate && n < 1) {
        Print_Not_Calculated(f, kNo_Tension_Bolts);
        return 0;
    }
    const bool with_5 = (rs.components_done & Component_Bit(5)) != 0;
    if (kind != kConnection_Welded && !with_5) {
        Print_Component_Required_Note(f, 5);
        return 0;
    }
    const Steel_Profile& b = Beam(x);
    const bool skip_first = plate && First_Row_In_Upper_Projection(x);
    const bool skip_last = plate && Last_Row_In_Lower_Projection(x);
    Gk08_Record r;
    Gk08_Init(&r);
    Take_Factors(r, x);
    r.t_wb = b.d2;
    const int row0 = skip_first && n > 1 ? 1 : 0;
    r.b_eff_t_wb = with_5 ? rs.ep.l_eff[row0] : 0.0;
    Material_Copy(&b.material, &r.web_material);
    r.ultimate = 0;
    r.welds_ignored = 1;
    r.weld_method = x.joint.weld_method;
    r.a_w = rs.weld_web.a;
    if (const int e = Gk08_Check_Input(&r, f, x.joint.print_options.extra_info, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    if (f && x.sketches) {
        OLI_End_Text(f);
        double a = 0.0, w = 0.0, c = 0.0;
        Sketch_Size_BeamWebTension(&r, &a, &w, &c);
        const double S = Sketch_Begin(0.0, w, c, 0.6, 0.6, 1.2, 0.0, 0.0, f);
        Sketch_Draw_BeamWebTension(&r, f, S, w + 1.2 * S, 0.0, 0.6, 0.6, 2);
        Sketch_End(f);
    }
    rs.components_done |= Component_Bit(8);
    int result = 0;
    if (kind == kConnection_Welded) {
        // The beam web between the flanges of a welded connection.
        if (Gk08_Compute(&r, f, x.level)) result = 1;
        rs.F_t_wb_Rd = r.F_t_wb_Rd;
        return result;
    }
    const double indent = OLI_Get_Left_Indent();
    const auto check = [&](double b_eff, FILE* gf) {
        r.b_eff_t_wb = b_eff;
        if (Gk08_Compute(&r, gf, x.level)) result = 1;
        return r.F_t_wb_Rd;
    };
    // The rows in the projections of the end plate lie outside the beam web.
    const auto outside_web = [&](int i) {
        return (i == 0 && skip_first) || (i == n - 1 && skip_last && n > 1);
    };
    const int computed = Web_Tension_Rows(x, kBeam_Web_Wording, n, indent, rs.ep.l_eff, outside_web,
                                          check, rs.F_t_wb_Rd_row);
    if (f && x.level >= 1 && computed == 0)
        OLI_Printf(f, "%skeine Schraubenreihe zwischen den Trägerflanschen vorhanden\n"_cp,
                   OLI_Line_Prefix);
    Web_Tension_Groups(x, kBeam_Web_Wording, rs.ep, n, indent, check, rs.F_t_wb_Rd_group,
                       &rs.F_t_wb_Rd, rs.F_t_wb_Rd_row);
    if (rs.pure_tension.computed) {
        // EN 1993-1-8 6.2.6.8(2): b_eff,t,wb of the joint in tension alone
        // from the end plate's T-stubs under that load, without print.
        Pure_Tension_Rows& p = rs.pure_tension;
        std::copy(rs.F_t_wb_Rd_row, rs.F_t_wb_Rd_row + kJoint_Max_Rows, p.F_t_wb_Rd_row);
        std::copy(rs.F_t_wb_Rd_group, rs.F_t_wb_Rd_group + kJoint_Max_Groups, p.F_t_wb_Rd_group);
        p.F_t_wb_Rd = rs.F_t_wb_Rd;
        Component_Context quiet = x;
        quiet.file = nullptr;
        bool failed = false;
        const auto again = [&](double b_eff, FILE*) {
            r.b_eff_t_wb = b_eff;
            if (Gk08_Compute(&r, nullptr, 0)) failed = true;
            return r.F_t_wb_Rd;
        };
        Web_Tension_Rows(quiet, kBeam_Web_Wording, n, indent, p.ep.l_eff, outside_web, again,
                         p.F_t_wb_Rd_row);
        Web_Tension_Groups(quiet, kBeam_Web_Wording, p.ep, n, indent, again, p.F_t_wb_Rd_group,
                           &p.F_t_wb_Rd, p.F_t_wb_Rd_row);
        if (failed) p.computed = 0;
    }
    return result;
}
