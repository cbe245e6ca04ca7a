// Component 5, the end plate in bending (equivalent T-stub, EN 1993-1-8
// 6.2.6.5), from the joint side.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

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
#include "parts/record_bytes.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

using namespace adapters;

namespace {

// The rows and groups of an end-plate computation into the side's T-stub
// result; the governing group flags its rows (the one group from the first
// row between the flanges).
void Store_End_Plate(const Component_Context& x, TStub_Component_Result& t, int* kinds,
                     Gk05_Record& r) {
    Store_TStub_Rows(t, kinds, 0, std::min(r.n, kJoint_Max_Rows), r.F_t_ep_Rd, r.l_eff, r.l_eff_min,
                     r.l_eff_in_group, r.alpha_F, r.m_2, r.m, r.row_bolts, 0);
    Store_TStub_Groups(t, r);
    t.F_t_Rd = r.F_group;
    t.group_width = r.l_eff_group;
    if (r.F_group > 0.1) {
        const int start = First_Row_In_Upper_Projection(x) ? 1 : 0;
        const int count = std::clamp(r.governing_rows, 0, kJoint_Max_Rows - start);
        const int from =
            std::clamp(Governing_First(r, t, r.F_group, start), 0, kJoint_Max_Rows - count);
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
void End_Plate_In_Pure_Tension(const Component_Context& x, Gk05_Record& r) {
    Pure_Tension_Rows& p = x.rs.pure_tension;
    r.other_flange_in_tension = 1;
    if (Gk05_Compute(&r, nullptr, 0) != 0) {
        p.ep = x.rs.ep;
        return;
    }
    // The bending rows, but the group lists, which the store writes whole.
    using T = TStub_Component_Result;
    constexpr std::size_t lists = offsetof(T, group_widths), after = offsetof(T, above_group);
    const unsigned char* from = reinterpret_cast<const unsigned char*>(&x.rs.ep);
    unsigned char* to = reinterpret_cast<unsigned char*>(&p.ep);
    std::memcpy(to, from, lists);
    std::memcpy(to + after, from + after, sizeof(T) - after);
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
            r.t_st = Upper_Flange_Thickness(beam.profile);
            r.p_st = h_v + (Upper_Flange_Thickness(beam.profile) - Upper_Flange_Thickness(b)) / 2.0;
        } else {
            r.t_st = Lower_Flange_Thickness(beam.profile);
            double d = h_v;
            if (rs.mirrored)
                d = (Profile_Height(x.s.beam.profile) - Lower_Flange_Thickness(beam.profile)) /
                    std::cos(x.s.beam.beam_angle * kRadians_Per_Degree);
            r.p_st = Profile_Height(b) -
                     (Upper_Flange_Thickness(b) + Lower_Flange_Thickness(beam.profile)) / 2.0 - d;
            if (rs.mirrored) {
                const double half = (Upper_Flange_Thickness(b) - Lower_Flange_Thickness(b)) / 2.0;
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
    Start_Record_Cleared_By_Init(r, Gk05_Init, x.joint.safety_factors);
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
        r.t_fc = Upper_Flange_Thickness(x.c.column.profile) +
                 (x.s.has_packing ? x.s.packing_plate.t : 0.0);
        r.b_fc = Upper_Flange_Width(x.c.column.profile);
    }
    for (int i = 0; i + 1 < n; ++i) r.p[i] = rs.row_pitch[i];
    r.e_1 = rs.end_tension;
    r.h_b = Profile_Height(b);
    r.b_fb = Upper_Flange_Width(b);
    r.t_fb = Upper_Flange_Thickness(b);
    r.t_fb2 = Lower_Flange_Thickness(b);
    r.t_wb = Web_Thickness(b);
    r.a_f = rs.weld_tension.a;
    r.a_w = rs.weld_web.a;
    r.a_f2 = rs.weld_compression.a;
    r.h_pu = rs.plate_projection_tension;
    r.last_row_free = Lower_Flange_Width(b) <= Web_Thickness(b) + 0.1 ? 1 : 0;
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
    if (const int e = Data_Check(Gk05_Check_Input, &r, f, info)) return e;
    Component_Sketch_Centred(&r, Sketch_Size_EndPlateBending, Sketch_Draw_EndPlateBending, f,
                             x.sketches, 0.0, 0.0);
    rs.pure_tension.computed = 0;
    // A bending side (N_j,t,Rd formed, the other flange in compression)
    // whose other flange can stiffen a row.
    const bool pure_tension = rs.load_case == 0 && !r.last_row_free;
    // The record as given, kept only for that run.
    Gk05_Record given;
    if (pure_tension) Record_Copy(&given, &r);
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
        if (const int e = Data_Check(Gk05_Check_Input, &r, f, info)) return e;
        const int again = Gk05_Compute(&r, f, x.level);
        status = status ? status : again;
        Store_TStub_Rows(t, rs.row_kinds, last, last + 1, r.F_t_ep_Rd, r.l_eff, r.l_eff_min,
                         r.l_eff_in_group, r.alpha_F, r.m_2, r.m, r.row_bolts, 0);
    }
    if (pure_tension && status == 0) End_Plate_In_Pure_Tension(x, given);
    return status;
}
