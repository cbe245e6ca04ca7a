// Component 4, the column flange in bending (equivalent T-stub, EN 1993-1-8
// 6.2.6.4), from the joint side.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "components/component_shared.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/adapters/adapter_shared.h"
#include "method/component_context.h"
#include "method/component_driver.h"
#include "method/component_frame.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

using namespace adapters;

namespace {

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

// The column's stiffeners in the record of component 4: their pitches in
// line with the beam flanges (both sides) or with an intermediate
// stiffener, and the first row's distance first_row below the flange.
void Column_Flange_Stiffeners(Component_Context& x, Gk04_Record& r, double first_row) {
    FILE* f = x.file;
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    Joint_Result_Side& rs = x.rs;
    const Plate& st = col.stiffener_plate;
    if (st.b > 0.1 &&
        r.e_2s < (Upper_Flange_Width(cp) - Web_Thickness(cp)) / 2.0 - (st.b + 0.001)) {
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
    r.beam_flange.t = Upper_Flange_Thickness(b);
    r.beam_flange.b = Upper_Flange_Width(b);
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
        r.t_wb = Web_Thickness(b);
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
            if (t.groups_scan > 0) t.groups_scan = std::max(t.groups_scan, g + 2);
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
            const int from =
                std::clamp(Governing_First(r, t, r.F_governing, k1), 0, kJoint_Max_Rows - k2);
            for (int i = 0; i < kJoint_Max_Rows; ++i)
                t.row_in_group[i] = (i >= from && i < from + k2) ? 1 : 0;
        }
    } else if (r.F_governing > 0.1) {
        F = r.F_governing, w = r.l_eff_governing;
        const int from =
            std::clamp(Governing_First(r, t, r.F_governing, 0), 0, kJoint_Max_Rows - k2);
        for (int i = 0; i < kJoint_Max_Rows; ++i)
            t.row_in_group[i] = (i >= from && i < from + k2) ? 1 : 0;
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
    if (r.stiffeners)
        r.e_st =
            Lower_Flange_Thickness(b) / 2.0 - rs.end_compression + rs.plate_projection_compression;
    r.n = r.group_rows = 1;
    r.row_bolts[0] = rs.tension_bolts[n_all - 1];
    r.row_choice[0] = rs.row_marks[n_all - 1];
    r.e_1s = 0.0;
    if (Data_Check(Gk04_Check_Input, &r, f, info)) return 1;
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
    if (End_Plate_Without_Rows(f, kind, n, kNo_Tension_Bolts)) return 0;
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
    // Gk04_Init clears every other byte and leaves the check mode and the
    // per-row m as they were: those are cleared first.  The T-stub distance
    // checks report without failing (mode 2), and the stiffener welds count
    // in the clear distance m_2 to the stiffener (EN 1993-1-8 Figure 6.11:
    // to the weld toe).
    Gk04_Record r;
    std::fill(std::begin(r.m), std::end(r.m), 0.0);
    r.check_mode = 0;
    Start_Record_Cleared_By_Init(r, Gk04_Init, x.joint.safety_factors);
    r.check_mode = 2;
    r.t_wc = Web_Thickness(cp);
    r.column_flange.t = Upper_Flange_Thickness(cp);
    r.column_flange.b = Upper_Flange_Width(cp);
    Material_Copy(&cp.material, &r.column_flange.material);
    r.s_c = Column_Web_Root_Size(cp);
    r.column_source = 0;
    r.bolted = welded ? 0 : 1;
    double b_p = x.s.end_plate.b;
    if (plate) {
        r.t_ep = x.s.end_plate.t;
    } else if (kind == kConnection_Flange_Angles) {
        r.t_ep = Angle_Leg_Thickness(x.s.angle_profile);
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
                    Half_Depth_With_Offset(Upper_Flange_Thickness(b), rs.plate_projection_tension);
    else if (kind == kConnection_Flange_Angles)
        first_row = Angle_Leg_Length(x.s.angle_profile) - x.s.first_row_edge +
                    Angle_Leg_Thickness(x.s.angle_profile) / 2.0;
    r.e_2s = x.s.edge_e2 + (Upper_Flange_Width(cp) - b_p) / 2.0;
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
    if (Data_Check(Gk04_Check_Input, &r, f, info)) return 1;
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
        Clear_TStub_Groups(rs.fc);
        // A flange weld short of the flange's yield force fails the weld
        // check of the side, not the computation.
        if (r.U_weld > 1.0 && r.U_weld > rs.U_sb) rs.U_sb = r.U_weld;
        return status;
    }

    Store_Column_Flange(rs, r);
    if (lower_row) return Column_Flange_Lower_Row(x, r, n_all, info, status);
    return status;
}
