// Component 12, the plates in bearing with block tearing (EN 1993-1-8
// Table 3.4, 3.10.2), from the joint side.
#include <algorithm>
#include <cmath>

#include "checks/fastener_resistance.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/adapters/adapter_shared.h"
#include "method/component_frame.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/sketch_frame.h"

using namespace adapters;

namespace {

// Bolt spacing across the force of a row and the edge distance e.
void Spacing(const Call& x, double width, Gk12_Record* r) {
    const double e = x.s.edge_e2, w_2 = x.s.inner_pitch_w2;
    r->e_2 = e;
    r->p_2 = x.s.bolts_per_row == 4 ? std::min(w_2, width - 2.0 * (w_2 + e)) : width - 2.0 * e;
}

// Block tearing of the plate at a row with end distance e_1: three failure
// modes, the tension and shear net lengths of each from the bolt pattern
// across the force (spacing p_2, edge distance e_2, hole d_0).
double Block_Tearing(const Call& x, const Gk12_Record& r, const char* t_label) {
    const double d_0 = r.bolt.d + r.bolt.delta_d;
    const double t = r.connected_plate.t;
    const int n = std::max(r.n_s2, 1);
    const double l_nv = 2.0 * std::max(r.e_1 - d_0 / 2.0, 0.0);
    struct Mode {
        double l_nt, l_nv;
    };
    const Mode modes[3] = {
        {std::max((n - 1) * (r.p_2 - d_0), 0.0), l_nv},               // between the outer bolts
        {std::max(2.0 * (r.e_2 - d_0 / 2.0), 0.0), l_nv},             // towards both side edges
        {std::max((n - 1) * (r.p_2 - d_0) + r.e_2 - d_0 / 2.0, 0.0),  // towards one side edge
         l_nv / 2.0},
    };
    const Material& m = r.connected_plate.material;
    double V = 1e20;
    if (x.f) OLI_Printf(x.f, "%sBlockversagen:\n", Prefix());
    for (int i = 0; i < 3; ++i) {
        if (x.f) {
            OLI_Printf(x.f, "%sVersagensform %d: ", Prefix(), i + 1);
            if (x.level >= 2) {
                OLI_Printf(x.f, "Zug: A╬\\nt╬r = t╬\\%s╬r%sb╬\\net╬r = %.2lf cm²"_cp, t_label,
                           Times_Sign, t * modes[i].l_nt * 0.01);
                OLI_Printf(x.f, ", Schub: A╬\\nv╬r = t╬\\%s╬r%sh╬\\net╬r = %.2lf cm²"_cp, t_label,
                           Times_Sign, t * modes[i].l_nv * 0.01);
            }
        }
        V = std::min(V, Block_Tearing_Resistance(1, t, modes[i].l_nt, modes[i].l_nv, m.f_y,
                                                 Tensile_Strength(m), x.Factors().gamma_M0,
                                                 x.Factors().gamma_M2, x.f, x.level));
    }
    return V;
}

int Bearing_Flange_Angles(Call& x, Gk12_Record& r) {
    const Steel_Profile& cleat = x.s.angle_profile;
    const Steel_Profile& column = x.c.column.profile;
    Spacing(x, x.s.angle_length, &r);
    Plate_Choice plate;
    plate.Offer(Angle_Leg_Thickness(cleat), cleat.material);
    plate.Offer(Upper_Flange_Thickness(column), column.material);
    plate.Into(&r.connected_plate);
    const bool beam_leg = x.s.angle_rows > 0;
    if (x.f) {
        if (x.level >= 1)
            OLI_Printf(x.f, "%s╬HSchenkel am Stützenflansch\n"_cp, Prefix());
        else
            OLI_Printf(x.f, "%sSchenkel am Stützenflansch:"_cp, Prefix());
    }
    if (x.level >= 1 && beam_leg) OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3);
    int check = Gk12_Check_Input(&r, x.f, x.Info(), 0);
    int status = check ? check : Gk12_Compute(&r, x.f, x.level);
    if (x.level >= 1 && beam_leg) OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3);
    if (check) return x.Datacheck_Error(check);
    x.rs.F_b_Rd_leg1 = r.F_b_Rd;
    x.rs.components_done |= Component_Bit(12);
    if (!beam_leg) return status;
    if (x.f && x.level >= 1) OLI_Printf(x.f, "%s╬HSchenkel am Trägerflansch\n"_cp, Prefix());
    // A pitch only between rows: one row in a single-lap joint is limited
    // to 1.5 f_u d t / γ_M2 (EN 1993-1-8 3.6.1(10)).
    r.n_s1 = x.s.angle_rows;
    r.single_lap = x.s.angle_rows == 1 ? 1 : 0;
    r.e_1 = x.s.angle_end_et;
    r.p_1 = x.s.angle_rows >= 2 ? x.s.angle_pitch_pt : 0.0;
    Plate_Choice leg;
    leg.Offer(Angle_Second_Leg_Thickness(cleat) > 0.001 ? Angle_Second_Leg_Thickness(cleat)
                                                        : Angle_Leg_Thickness(cleat),
              cleat.material);
    leg.Into(&r.connected_plate);
    if (Data_Check(Gk12_Check_Input, &r, x.f, x.Info())) return 1;
    int beam_status = Gk12_Compute(&r, x.level ? x.f : nullptr, x.level);
    const double F_leg = r.F_b_Rd;

    // The same bolts bear on the beam flange (EN 1993-1-8 3.6.1, Table 3.4:
    // every ply): the thinner flange, its edge distance across from the
    // flange width, and towards the beam end the distance of the row next
    // to the column (leg on the beam flange: length d1, as the data check).
    const Steel_Profile& beam = x.Beam();
    const bool top = Upper_Flange_Thickness(beam) <= Lower_Flange_Thickness(beam);
    const double t_f = top ? Upper_Flange_Thickness(beam) : Lower_Flange_Thickness(beam),
                 b_f = top ? Upper_Flange_Width(beam) : Lower_Flange_Width(beam);
    if (x.f && x.level >= 1) OLI_Printf(x.f, "%s╬HTrägerflansch\n"_cp, Prefix());
    Plate_Choice flange;
    flange.Offer(t_f, beam.material);
    flange.Into(&r.connected_plate);
    r.e_2 += (b_f - x.s.angle_length) / 2.0;
    r.e_1 = Angle_Leg_Length(cleat) - x.s.angle_end_et - (x.s.angle_rows - 1) * x.s.angle_pitch_pt -
            x.s.angle_gap;
    check = r.e_1 < 0.001 ? 1 : Gk12_Check_Input(&r, x.f, x.Info(), 0);
    if (check) return x.Datacheck_Error(1);
    const int flange_status = Gk12_Compute(&r, x.level ? x.f : nullptr, x.level);
    if (!beam_status) beam_status = flange_status;
    x.rs.F_b_Rd_leg2 = std::min(F_leg, r.F_b_Rd);
    if (x.f && x.level >= 1)
        OLI_Printf(x.f,
                   "%sLochleibungstragfähigkeit einer Schraubenreihe am Trägerflansch:  "
                   "min F╬\\b,Rd╬r = %.1lf kN\n"_cp,
                   Prefix(), x.rs.F_b_Rd_leg2 * 0.001);
    if (x.f && x.level == 0)
        OLI_Printf(x.f,
                   "%sLochleibungstragfähigkeit einer Schraubenreihe am Trägerflansch:  F╬\\b,Rd╬r "
                   "= %.1lf kN\n"_cp,
                   Prefix(), x.rs.F_b_Rd_leg2 * 0.001);
    return status ? status : beam_status;
}

// The record as checked and sketched: the weaker of end plate and column
// flange, the end distance of the last row (of the first when every row
// takes shear) and the smallest pitch of the shear rows.
void Bearing_Checked_Ply(const Call& x, Gk12_Record* r, int rows, int n_v) {
    const double h_po = x.rs.plate_projection_tension, h_pu = x.rs.plate_projection_compression;
    const Steel_Profile& column = x.c.column.profile;
    Plate_Choice weaker;
    weaker.Offer(x.s.end_plate.t, x.s.end_plate.material);
    if (!x.Splice()) weaker.Offer(Upper_Flange_Thickness(column), column.material);
    weaker.Into(&r->connected_plate);
    const double e_u = x.rs.end_compression, e_o = x.rs.end_tension;
    if (e_u >= 0.0 && e_u < h_pu)
        r->e_1 = e_u;
    else if (n_v == rows && e_o >= 0.0 && e_o < h_po)
        r->e_1 = e_o;
    for (int i = rows - n_v; i + 1 < rows; ++i)
        if (x.rs.row_pitch[i] > 0.001 && (r->p_1 < 0.001 || x.rs.row_pitch[i] < r->p_1))
            r->p_1 = x.rs.row_pitch[i];
}

// Bearing of row i on the column flange, from the end plate's record r of
// the row: the smaller of F (the end plate's) and the flange's; the status
// of its computation raises *row_status.
double Column_Flange_Row_Bearing(const Call& x, const Gk12_Record& r, int i, int direction,
                                 double free_end, bool tearing, FILE* row_file, double F,
                                 int* row_status) {
    const int rows = x.Rows();
    const Steel_Profile& column = x.c.column.profile;
    const char* sign = direction < 0 ? "<" : ">";
    if (row_file)
        OLI_Printf(x.f, "%sStützenflansch ╬S(für V╬\\b╬r╬S %s 0)╬r:\n"_cp, Prefix(), sign);
    Gk12_Record rc = r;
    Plate_Init(&rc.connected_plate);
    Material_Copy(&column.material, &rc.connected_plate.material);
    rc.connected_plate.t = Upper_Flange_Thickness(column);
    // The column flange carries the bolt forces in the opposite
    // direction to the end plate (EN 1993-1-8 3.6.1, Table 3.4: each
    // ply in its own direction of load): for V_b > 0 towards the row
    // below, for V_b < 0 towards the row above.  The column's free
    // end (e1' from the first row of the joint) lies above the first
    // row of the model, in the mirrored model below its last row.
    rc.e_1 = 0.0;
    rc.p_1 = 0.0;
    if (direction > 0) {
        if (i + 1 < rows)
            rc.p_1 = x.rs.row_pitch[i];
        else if (x.rs.mirrored)
            rc.e_1 = free_end;
    } else if (direction < 0) {
        if (i > 0)
            rc.p_1 = x.rs.row_pitch[i - 1];
        else if (!x.rs.mirrored)
            rc.e_1 = free_end;
    }
    rc.e_2 = r.e_2 + (Upper_Flange_Width(column) - x.s.end_plate.b) / 2.0;
    // Same bolts and row as the end plate, checked above.
    *row_status = std::max(*row_status, int(Gk12_Compute(&rc, row_file, x.level)));
    F = std::min(F, rc.F_b_Rd);
    if (rc.e_1 > 0.001 && tearing) F = std::min(F, Block_Tearing(x, rc, "f"));
    return F;
}

}  // namespace

int Plate_Bearing_Compute(Component_Context& frame) {
    Call x = Side_Call(frame);
    const int rows = x.Rows(), n_v = x.Shear_Rows();
    if (End_Plate_Without_Rows(x.f, x.Kind(), n_v, kNo_Shear_Bolts)) return 0;
    Gk12_Record r;
    Start_Record_Cleared_By_Init(r, Gk12_Init, x.Factors());
    // EN 1993-1-8 3.6.1(10) caps k1 alpha_b at 1.5 in a single-lap joint
    // with only one bolt row in the direction of the force: an end plate
    // whose shear is carried by one row, each cleat leg at the column (one
    // row) and the beam leg with one row.  Each row is computed on its own
    // below; a row of several does not take the cap.
    r.single_lap = n_v == 1 ? 1 : 0;
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.n_s1 = 1;
    r.n_s2 = x.s.bolts_per_row;
    if (x.Kind() == kConnection_Flange_Angles) {
        r.single_lap = 1;
        Component_Sketch_One_Sided<Gk12_Record>(
            &r, Sketch_Size_PlateBearing, Sketch_Draw_PlateBearing, x.f, x.sketches, 0.0, 0.6, 0.6);
        return Bearing_Flange_Angles(x, r);
    }
    Spacing(x, x.s.end_plate.b, &r);
    const double h_po = x.rs.plate_projection_tension, h_pu = x.rs.plate_projection_compression;
    Bearing_Checked_Ply(x, &r, rows, n_v);
    if (const int e = Data_Check(Gk12_Check_Input, &r, x.f, x.Info())) return e;
    Component_Sketch_One_Sided<Gk12_Record>(&r, Sketch_Size_PlateBearing, Sketch_Draw_PlateBearing,
                                            x.f, x.sketches, 0.0, 0.6, 0.6);

    const double V_d = x.rs.d.V;
    const int direction = V_d > 0.001 ? 1 : (V_d < -0.001 ? -1 : 0);
    const double free_end = x.rs.mirrored ? x.s.column_end_e1 : x.rs.column_end_e1;
    const double e_2 = r.e_2;
    Plate_Choice plate;
    plate.Offer(x.s.end_plate.t, x.s.end_plate.material);
    FILE* row_file = x.level >= 1 ? x.f : nullptr;
    const double indent = OLI_Get_Left_Indent();
    if (row_file) {
        OLI_Printf(x.f, "%sLochleibungstragfähigkeit (je Schraubenreihe)\n"_cp, Prefix());
        OLI_Set_Left_Indent(indent + 0.3);
    }
    int status = 0;
    double values[kJoint_Max_Rows];
    int list[kJoint_Max_Rows];
    int n = 0;
    for (int i = rows - n_v; i < rows; ++i) {
        const int bolts = x.Row_Bolts(i);
        if (bolts < 1) continue;
        r.n_s2 = bolts;
        r.row_number = i + 1;
        // The two inner bolts of a row in a side of four bolts per row.
        const bool inner = x.s.bolts_per_row == 4 && bolts == 2 && x.rs.row_marks[i] == 1;
        r.e_2 = inner ? e_2 + x.s.inner_pitch_w2 : e_2;
        double e_1 = 0.0, p_1 = 0.0;
        if (direction > 0) {
            if (i == 0 && x.rs.end_tension < h_po) e_1 = x.rs.end_tension;
            if (i > 0) p_1 = x.rs.row_pitch[i - 1];
        } else if (direction < 0) {
            if (i == rows - 1 && x.rs.end_compression < h_pu) e_1 = x.rs.end_compression;
            if (i + 1 < rows) p_1 = x.rs.row_pitch[i];
        }
        r.e_1 = e_1;
        r.p_1 = p_1;
        const char* sign = direction < 0 ? "<" : ">";
        if (row_file) {
            if (x.level != 1) OLI_Printf(x.f, "%s╬HReihe %d\n"_cp, Prefix(), i + 1);
            if (!x.Splice())
                OLI_Printf(x.f, "%sStirnblech ╬S(für V╬\\b╬r╬S %s 0)╬r:\n"_cp, Prefix(), sign);
        }
        plate.Into(&r.connected_plate);
        int row_status = Gk12_Compute(&r, row_file, x.level);
        double F = r.F_b_Rd;
        const bool tearing = !x.c.no_block_tearing;
        if (e_1 > 0.001 && tearing) F = std::min(F, Block_Tearing(x, r, "p"));
        if (!x.Splice())
            F = Column_Flange_Row_Bearing(x, r, i, direction, free_end, tearing, row_file, F,
                                          &row_status);
        if (row_file && e_1 > 0.001 && tearing)
            OLI_Printf(x.f,
                       "%sLochleibungstragfähigkeit einschl. Blockversagen:  "
                       "min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = %.1lf kN\n"_cp,
                       Prefix(), F * 0.001);
        x.rs.F_b_Rd_row[i] = F;
        values[n] = F;
        list[n++] = i;
        if (row_status) status = 1;
    }
    if (row_file) OLI_Set_Left_Indent(indent);
    x.rs.components_done |= Component_Bit(12);
    if (x.f && x.level == 0 && n >= 2) {
        OLI_Printf(x.f, "%s╬HLochleibungstragfähigkeiten (%d Reihen)\n"_cp, Prefix(), n);
        for (int i = 0; i < n; ++i)
            OLI_Printf(x.f, "%s▓F╬\\b,Rd,%d╬r = %.2lf kN\n"_cp, Prefix(), list[i] + 1,
                       values[i] * 0.001);
    }
    return status;
}
