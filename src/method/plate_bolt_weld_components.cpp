#include "method/plate_bolt_weld_components.h"

#include <algorithm>
#include <cmath>

#include "annex/nad.h"
#include "checks/fastener_resistance.h"
#include "components/basic/gk07_beam_flange_compression.h"
#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "components/basic/gk10_bolts_tension.h"
#include "components/basic/gk11_bolts_shear.h"
#include "components/basic/gk12_plate_bearing.h"
#include "components/basic/gk15_separation_layer.h"
#include "components/basic/gk19_weld.h"
#include "components/basic/gk20_haunched_beam_compression.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/component_frame.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/sketch_frame.h"

namespace {

struct Call {
    Joint_Record& joint;
    Joint_Connection& c;
    Joint_Side& s;
    Joint_Result_Side& rs;
    int side;
    FILE* f;
    int level;
    int sketches;

    int Info() const { return joint.print_options.extra_info; }
    const Steel_Profile& Beam() const { return Result_Beam_Section(&rs); }
    bool Splice() const { return c.joint_type == kJoint_Beam_Splice; }
    int Kind() const { return s.connection_kind; }
    const Safety_Factors& Factors() const { return joint.safety_factors; }
    // Tension rows of components 3, 4, 5, 8 and 10.
    int Tension_Rows() const { return Component_Tension_Rows(&joint, side, &rs); }
    int Rows() const { return std::clamp(s.row_count, 0, kJoint_Max_Rows); }
    int Shear_Rows() const { return std::clamp(rs.shear_rows, 0, Rows()); }
    // Bolts of row r: the row's own count on an end plate, else the side's.
    int Row_Bolts(int r) const {
        return Kind() == kConnection_End_Plate ? rs.shear_bolts[r] : s.bolts_per_row;
    }
    int Datacheck_Error(int code, const char* text = "") const {
        Print_Datacheck_Error(f, text);
        return code ? code : 1;
    }
};

const char* Prefix() {
    return OLI_Line_Prefix;
}

double Tensile_Strength(const Material& m) {
    return m.f_u > 0.001 ? m.f_u : m.f_u40;
}

// The plate of the smaller product of thickness and tensile strength.
struct Plate_Choice {
    double t = 0.0;
    const Material* material = nullptr;
    void Offer(double t_new, const Material& m) {
        if (t_new < 0.001) return;
        if (!material || t_new * Tensile_Strength(m) < t * Tensile_Strength(*material)) {
            t = t_new;
            material = &m;
        }
    }
    void Into(Plate* p) const {
        Plate_Init(p);
        if (!material) return;
        Material_Copy(material, &p->material);
        p->t = t;
    }
};

// Items "prefix  label = value kN" separated by ",", a line break after
// every per_line items, "\n" at the end.
void Row_Items(const Call& x, Printf_Format<const char*, int, double> format, const double* values,
               const int* rows, int n, int per_line) {
    for (int i = 0; i < n; ++i) {
        if (i > 0) OLI_Printf(x.f, ",");
        if (i > 0 && i % per_line == 0) OLI_Printf(x.f, "\n%s", Prefix());
        OLI_Printf(x.f, format, Prefix(), rows[i] + 1, values[i] * 0.001);
    }
    OLI_Printf(x.f, "\n");
}

// ---- 9: the welded tension flange as a plate ------------------------------------

int Plate_Component(Call& x) {
    if (x.Kind() != kConnection_Welded) {
        Print_Not_Calculated(x.f, "kein geschweißter Anschluss"_cp);
        return 0;
    }
    const Steel_Profile& beam = x.Beam();
    Gk09_Record r;
    Gk09_Init(&r);
    r.standard = 0;
    r.gamma_M0 = x.Factors().gamma_M0;
    r.gamma_M2 = x.Factors().gamma_M2;
    Material_Copy(&beam.material, &r.material);
    r.tension = 1;
    r.compression = r.shear = 0;
    r.t = beam.d4;
    r.b = beam.d3;
    r.b_net = beam.d3;
    r.l = 2.0 * beam.d3;
    if (Gk09_Check_Input(&r, x.f, x.Info(), 0) != 0) return x.Datacheck_Error(1);
    Component_Sketch_Centred<Gk09_Record>(&r, Sketch_Size_PlateTensionCompression,
                                          Sketch_Draw_PlateTensionCompression, x.f, x.sketches, 0.0,
                                          0.6);
    const int status = Gk09_Compute(&r, x.level ? x.f : nullptr, 0);
    x.rs.F_t_b_Rd = r.N_t_Rd;
    x.rs.components_done |= Component_Bit(9);
    if (x.f)
        OLI_Printf(x.f, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n"_cp, Prefix(),
                   r.N_t_Rd * 0.001);
    return status != 0 ? 1 : 0;
}

// ---- 10: bolts in tension ----------------------------------------------------

// The row values (bolts of the row / bolts per row) F_t,Rd of rows [from, to);
// row_bolts: the bolts of each row (shear rows: those in shear, tension
// rows: those in tension).
void Print_Row_Tension(const Call& x, double F_row, const int* row_bolts, int from, int to,
                       Printf_Format<const char*, double> single, const char* list) {
    const int n_b = std::max(x.s.bolts_per_row, 1);
    double values[kJoint_Max_Rows];
    int rows[kJoint_Max_Rows];
    int n = 0;
    bool full = true;
    for (int r = from; r < to; ++r) {
        const int bolts = row_bolts[r];
        full = full && bolts == n_b;
        if (bolts < 1) continue;
        values[n] = F_row * bolts / n_b;
        rows[n++] = r;
    }
    if (to <= from) return;
    if (x.level == 0 && full) {
        OLI_Printf(x.f, single, Prefix(), F_row * 0.001);
        return;
    }
    if (full) return;
    OLI_Printf(x.f, "%s%s", Prefix(), list);
    Row_Items(x, "%s  ▓F╬\\tp,Rd,%d╬r = %.1lf kN"_cp, values, rows, n, 4);
}

int Bolts_Tension_Component(Call& x) {
    const int n = x.Tension_Rows();
    if (x.Kind() == kConnection_End_Plate && n < 1) {
        Print_Not_Calculated(x.f, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp);
        return 0;
    }
    Gk10_Record r;
    Gk10_Init(&r);
    r.standard = 0;
    r.gamma_M2 = x.Factors().gamma_M2;
    r.gamma_M7 = x.Factors().gamma_M7;
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.n_s = x.s.bolts_per_row;
    Plate_Choice punching;
    const Steel_Profile& column = x.c.column.profile;
    switch (x.Kind()) {
        case kConnection_End_Plate:
            punching.Offer(x.s.end_plate.t, x.s.end_plate.material);
            if (!x.Splice()) punching.Offer(column.d4, column.material);
            break;
        case kConnection_Flange_Angles: {
            const Steel_Profile& cleat = x.s.angle_profile;
            const Steel_Profile& beam = x.Beam();
            punching.Offer(cleat.d2, cleat.material);
            punching.Offer(column.d4, column.material);
            punching.Offer(std::min(beam.d4, beam.d6), beam.material);
            punching.Offer(cleat.d4, cleat.material);
            break;
        }
        default:
            if (!x.Splice()) punching.Offer(column.d4, column.material);
            break;
    }
    punching.Into(&r.connected_plate);
    const int check = Gk10_Check_Input(&r, x.f, x.Info(), 0);
    if (check != 0) return x.Datacheck_Error(check);
    Component_Sketch_Centred<Gk10_Record>(&r, Sketch_Size_BoltsTension, Sketch_Draw_BoltsTension,
                                          x.f, x.sketches, 0.0, 0.6);
    const int status = Gk10_Compute(&r, x.level ? x.f : nullptr, x.level);
    x.rs.F_t_row_Rd = r.F_tp_Rd;
    x.rs.components_done |= Component_Bit(10);
    if (x.f && x.Kind() == kConnection_End_Plate && (x.level == 0 || x.s.bolts_per_row == 4)) {
        const int rows = x.Rows();
        const int n_v = x.Shear_Rows();
        const bool detail = x.level >= 1;
        Print_Row_Tension(
            x, r.F_tp_Rd, x.rs.shear_bolts, rows - n_v, rows,
            "%sZugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = %.1lf kN\n"_cp,
            detail ? "je Reihe (Schub):" : "Zugtragfähigkeiten je Reihe (Schub):"_cp);
        Print_Row_Tension(
            x, r.F_tp_Rd, x.rs.tension_bolts, 0, std::min(n, rows),
            "%sZugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = %.1lf kN\n"_cp,
            detail ? "je Reihe (Biegung):" : "Zugtragfähigkeiten je Reihe (Biegung):"_cp);
    }
    return status;
}

// ---- 11: bolts in shear ------------------------------------------------------

int Bolts_Shear_Component(Call& x) {
    const int n_v = x.Shear_Rows();
    if (x.Kind() == kConnection_End_Plate && n_v < 1) {
        Print_Not_Calculated(x.f, "keine Schrauben zur Querkraftübertragung vorhanden"_cp);
        return 0;
    }
    Gk11_Record r;
    Gk11_Init(&r);
    r.standard = 0;
    r.gamma_M2 = x.Factors().gamma_M2;
    r.gamma_M3 = x.Factors().gamma_M3;
    r.shear_plane_flags = x.s.thread_in_shear_plane ? kGk11_Thread_In_Shear_Plane : 0;
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.n_s = x.s.bolts_per_row;
    r.slip_class = x.s.slip_class;
    const int check = Gk11_Check_Input(&r, x.f, x.Info(), 0);
    if (check != 0) return x.Datacheck_Error(check);
    Component_Sketch_Centred<Gk11_Record>(&r, Sketch_Size_BoltsShear, Sketch_Draw_BoltsShear, x.f,
                                          x.sketches, 0.0, 0.6);
    const int status = Gk11_Compute(&r, x.level ? x.f : nullptr, x.level);
    x.rs.F_v_row_Rd = r.F_v_Rd;
    x.rs.components_done |= Component_Bit(11);
    if (!x.f) return status;
    const int rows = x.Rows(), n_b = std::max(x.s.bolts_per_row, 1);
    double values[kJoint_Max_Rows];
    int list[kJoint_Max_Rows];
    int n = 0;
    bool full = true;
    for (int i = rows - n_v; i < rows; ++i) {
        const int bolts = x.Row_Bolts(i);
        full = full && bolts >= n_b;
        if (bolts < 1) continue;
        values[n] = r.F_v_Rd * bolts / n_b;
        list[n++] = i;
    }
    if (x.level == 0) {
        OLI_Printf(x.f, "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN"_cp,
                   Prefix(), r.F_v_Rd * 0.001);
        if (!full) OLI_Printf(x.f, "  (%d Schrauben)", n_b);
        OLI_Printf(x.f, "\n");
    } else if (n_b == 4 && !full) {
        OLI_Printf(x.f, "%sje Reihe:", Prefix());
        Row_Items(x, "%s  ▓F╬\\v,Rd,%d╬r = %.1lf kN"_cp, values, list, n, 5);
    }
    return status;
}

// ---- 12: plate in bearing ------------------------------------------------------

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
    plate.Offer(cleat.d2, cleat.material);
    plate.Offer(column.d4, column.material);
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
    leg.Offer(cleat.d4 > 0.001 ? cleat.d4 : cleat.d2, cleat.material);
    leg.Into(&r.connected_plate);
    check = Gk12_Check_Input(&r, x.f, x.Info(), 0);
    if (check) return x.Datacheck_Error(1);
    int beam_status = Gk12_Compute(&r, x.level ? x.f : nullptr, x.level);
    const double F_leg = r.F_b_Rd;

    // The same bolts bear on the beam flange (EN 1993-1-8 3.6.1, Table 3.4:
    // every ply): the thinner flange, its edge distance across from the
    // flange width, and towards the beam end the distance of the row next
    // to the column (leg on the beam flange: length d1, as the data check).
    const Steel_Profile& beam = x.Beam();
    const bool top = beam.d4 <= beam.d6;
    const double t_f = top ? beam.d4 : beam.d6, b_f = top ? beam.d3 : beam.d5;
    if (x.f && x.level >= 1) OLI_Printf(x.f, "%s╬HTrägerflansch\n"_cp, Prefix());
    Plate_Choice flange;
    flange.Offer(t_f, beam.material);
    flange.Into(&r.connected_plate);
    r.e_2 += (b_f - x.s.angle_length) / 2.0;
    r.e_1 = cleat.d1 - x.s.angle_end_et - (x.s.angle_rows - 1) * x.s.angle_pitch_pt - x.s.angle_gap;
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
    if (!x.Splice()) weaker.Offer(column.d4, column.material);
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
    rc.connected_plate.t = column.d4;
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
    rc.e_2 = r.e_2 + (column.d3 - x.s.end_plate.b) / 2.0;
    // Same bolts and row as the end plate, checked above.
    *row_status = std::max(*row_status, int(Gk12_Compute(&rc, row_file, x.level)));
    F = std::min(F, rc.F_b_Rd);
    if (rc.e_1 > 0.001 && tearing) F = std::min(F, Block_Tearing(x, rc, "f"));
    return F;
}

int Bearing_Component(Call& x) {
    const int rows = x.Rows(), n_v = x.Shear_Rows();
    if (x.Kind() == kConnection_End_Plate && n_v < 1) {
        Print_Not_Calculated(x.f, "keine Schrauben zur Querkraftübertragung vorhanden"_cp);
        return 0;
    }
    Gk12_Record r;
    Gk12_Init(&r);
    r.standard = 0;
    // EN 1993-1-8 3.6.1(10) caps k1 alpha_b at 1.5 in a single-lap joint
    // with only one bolt row in the direction of the force: an end plate
    // whose shear is carried by one row, each cleat leg at the column (one
    // row) and the beam leg with one row.  Each row is computed on its own
    // below; a row of several does not take the cap.
    r.single_lap = n_v == 1 ? 1 : 0;
    r.gamma_M2 = x.Factors().gamma_M2;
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
    int check = Gk12_Check_Input(&r, x.f, x.Info(), 0);
    if (check) return x.Datacheck_Error(check);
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

// ---- 15: end plate with thermal separation layer ---------------------------------

// The rows where the end plate has them, about the system axis.  A row below
// the centre of compression keeps no lever arm in the tension model (h_r = 0,
// so z_c - h_r would put it at the centre of compression), yet its bolts
// cross the layer and carry their preload at the row: such a row is placed
// from the neighbouring row by the side's pitches, in the order of the model.
void Layer_Row_Positions(const Call& x, double* z, int n) {
    const int rows = x.Rows();
    n = std::min(n, rows);
    int k0 = 0;
    while (k0 < n && x.rs.h_r[k0] < 0.001) ++k0;
    if (k0 >= n) return;
    auto pitch = [&](int i) {  // between model rows i and i + 1
        return x.s.row_pitches[x.rs.mirrored ? rows - 2 - i : i];
    };
    for (int i = k0 + 1; i < n; ++i)
        if (x.rs.h_r[i] < 0.001) z[i] = z[i - 1] + pitch(i - 1);
    for (int i = k0 - 1; i >= 0; --i) z[i] = z[i + 1] - pitch(i);
}

int Layer_Component(Call& x) {
    if (x.Kind() != kConnection_End_Plate || x.s.has_thermal_layer != 1) return 0;
    const int n_b = x.s.bolts_per_row;
    if (n_b != 2 && n_b != 4) return x.Datacheck_Error(1, "(Anzahl Schrauben je Reihe)");
    const Steel_Profile& beam = x.Beam();
    Gk15_Record r;
    Gk15_Init(&r);
    r.standard = 0;
    r.gamma_Me = x.s.thermal_layer_gamma;
    Plate_Copy(&x.s.thermal_layer, &r.layer);
    const int rows = x.Rows();
    r.n_s = rows;
    r.n_sr = n_b;
    r.uniform = 1;
    // The layer analysis places the rows and the layer about the beam's system
    // axis: z_c is the distance of the centre of compression (the lower flange
    // centre) below that axis.  The full lever arm z in its place would put
    // the axis at the tension flange and report every layer as too short.
    double z_t = 0.0, z_c = 0.0;
    Joint_Lever_Arm_By_Type(&x.c, x.side, &x.rs, &z_t, &z_c, nullptr, 0);
    // The system axis below the layer's top edge: the end plate's length less
    // the lower projection and the axis above the lower flange's outer face,
    // plus half the layer's excess over the end plate.
    const double t_fu = beam.d6;
    r.z_se = x.s.end_plate.l - x.rs.plate_projection_compression - (t_fu / 2.0 + z_c) +
             (r.layer.l - x.s.end_plate.l) / 2.0;
    // Row i lies h_r above the centre of compression, so z_c - h_r below the
    // axis (rows above the axis negative); a row without a lever arm at its pitch.
    for (int i = 0; i < rows; ++i) r.z_r[i] = z_c - x.rs.h_r[i];
    Layer_Row_Positions(x, r.z_r, rows);
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.F_pC = x.s.preload_force;
    r.gamma_M0 = x.Factors().gamma_M0;
    r.gamma_M2 = x.Factors().gamma_M2;
    r.N = x.rs.d.N * 0.7142857142857143;
    r.M = x.rs.d.M * 0.7142857142857143;
    r.V_Ed = x.rs.d.V;
    r.u_e = x.s.thermal_layer_edge;
    r.t_p = x.s.end_plate.t;
    r.f_y_p = x.s.end_plate.material.f_y;
    r.f_u_p = x.s.end_plate.material.f_u;
    r.a_p = x.rs.weld_web.a;
    r.h_b = beam.d1;
    r.t_fb = t_fu;
    r.z_s = beam.z_s;
    const int check = Gk15_Check_Input(&r, x.f, x.Info(), 0);
    if (check) return x.Datacheck_Error(check);
    Gk15_Sketch sketch = Sketch_Fields(&r);
    Component_Sketch_Centred<Gk15_Sketch>(&sketch, Sketch_Size_ThermalLayer,
                                          Sketch_Draw_ThermalLayer, x.f, x.sketches, 0.0, 0.0);
    const int status = Gk15_Compute(&r, x.f, x.level);
    if (status == 0 && r.F_c_e_Rd > 0.001) {
        x.rs.F_c_e_Rd = r.F_c_e_Rd;
        x.rs.F_c_e_partner = r.A_eff;
        x.rs.components_done |= Component_Bit(15);
    }
    x.rs.U_layer = r.U_layer;
    x.rs.U_layer_bolts = r.U_bolts;
    return status;
}

// ---- 19: welds -------------------------------------------------------------------

int Weld_Component(Call& x) {
    const Weld_Seam& top = x.rs.weld_tension;
    const Weld_Seam& bottom = x.rs.weld_compression;
    if (top.a <= 0.1 && bottom.a <= 0.1) {
        Print_Not_Calculated(x.f, "keine Schweißnähte vorhanden"_cp);
        return 0;
    }
    auto inclined = [](const Weld_Seam& w) { return w.a > 0.1 && std::fabs(w.angle - 90.0) > 0.1; };
    if (!inclined(top) && !inclined(bottom)) return 0;
    const Steel_Profile& beam = x.Beam();
    const double alpha_b = x.rs.beam.inclined ? x.rs.beam.beam_angle * kRadians_Per_Degree : 0.0;
    Gk19_Record r;
    Gk19_Init(&r);
    r.standard = 0;
    r.gamma_M2 = x.Factors().gamma_M2;
    Plate_Init(&r.plate1);
    if (x.Kind() == kConnection_Welded && x.Splice()) {
        Material_Copy(&beam.material, &r.plate1.material);
        r.plate1.t = beam.d2;
    } else if (x.Kind() == kConnection_Welded) {
        Material_Copy(&x.c.column.profile.material, &r.plate1.material);
        r.plate1.t = x.c.column.profile.d4;
    } else {
        Plate_Copy(&x.s.end_plate, &r.plate1);
    }
    Plate_Init(&r.plate2);
    Material_Copy(&beam.material, &r.plate2.material);
    r.directional = 0;
    if (Gk19_Check_Input(&r, x.f, x.Info(), 0) != 0) return x.Datacheck_Error(1);
    const bool welded_splice = x.Kind() == kConnection_Welded && x.Splice();
    if (x.f && x.sketches) {
        OLI_End_Text(x.f);
        double a = 0.0, b = 0.0, h = 0.0;
        Sketch_Size_WeldComponent(&r, &a, &b, &h);
        const double S = Sketch_Begin(a, 0.0, h, 0.6, 0.6, welded_splice ? 9.0 : 0.0,
                                      welded_splice ? 0.0 : 0.6, 0.0, x.f);
        Sketch_Draw_WeldComponent(&r, x.f, S, a / 2.0, 0.0, 0.6, 0.6, 1);
        Sketch_End(x.f);
    }
    if (x.f && x.level >= 1)
        OLI_Printf(x.f, "%sBerechnung mit dem vereinfachten Verfahren\n", Prefix());
    int status = 0;
    const double indent = OLI_Get_Left_Indent();
    for (int flange = 0; flange < 2; ++flange) {
        const Weld_Seam& w = flange == 0 ? top : bottom;
        if (!inclined(w)) continue;
        const char* title = flange == 0 ? "Trägerflansch mit Zug"_cp : "Trägerflansch mit Druck"_cp;
        if (x.f) {
            if (x.level >= 1) {
                OLI_Printf(x.f, "%s╬H%s\n"_cp, Prefix(), title);
                if (x.level != 1) OLI_Set_Left_Indent(indent + 0.3);
            } else {
                OLI_Printf(x.f, "%s%s: ", Prefix(), title);
            }
        }
        Weld_Seam_Copy(&w, &r.seam);
        const double b_f = flange == 0 ? beam.d3 : beam.d5;
        const double c_f = flange == 0 ? beam.c_fo : beam.c_fu;
        const bool with_c = w.kind != 2;
        r.seam.l_w = b_f + (with_c ? 2.0 * c_f : 0.0);
        r.plate2.t = (flange == 0 ? beam.d4 : beam.d6) * std::cos(alpha_b);
        if (x.f && x.level != 1) {
            OLI_Printf(x.f, "%sNahtlänge l╬\\w╬r = b╬\\f╬r"_cp, Prefix());
            if (with_c) OLI_Printf(x.f, " + 2%sc╬\\f╬r"_cp, Times_Sign);
            OLI_Printf(x.f, " = %.1lf mm", r.seam.l_w);
            OLI_Printf(x.f, ",  Winkel ┌ = %.1lf°\n"_cp, w.angle);
        }
        const int check = Gk19_Check_Input(&r, x.f, x.Info(), 0);
        if (check) {
            OLI_Set_Left_Indent(indent);
            return x.Datacheck_Error(check);
        }
        const int s = Gk19_Compute(&r, x.f, x.level);
        if (s) status = s;
        x.rs.F_w_Rd[flange == 0 ? 1 : 2] = r.F_w_Rd;
        x.rs.components_done |= Component_Bit(19);
        OLI_Set_Left_Indent(indent);
    }
    return status;
}

// ---- 20: haunched beam in compression ----------------------------------------------

int Haunch_Component(Call& x) {
    const Beam_Member& m = x.rs.beam;
    const double alpha_b = m.inclined && m.beam_angle > 0.001 ? m.beam_angle : 0.0;
    const double alpha_v = m.haunch_angle;
    const double alpha_v20 = alpha_v - alpha_b;
    if (NAD_Get_Variant() == 0 && x.rs.flange_class == 0)
        return x.Datacheck_Error(1, "(Querschnittsklasse des Trägers)"_cp);
    const Steel_Profile& beam = m.profile;
    Gk20_Record r;
    Gk20_Init(&r);
    r.standard = 0;
    r.gamma_M0 = x.Factors().gamma_M0;
    r.gamma_M1 = x.Factors().gamma_M1;
    r.t_w_v = m.haunch_web_thickness;
    r.b_f_v = m.haunch_flange_width;
    r.t_f_v = m.haunch_flange_thickness;
    r.alpha_v = alpha_v20;
    const double cos_b = std::cos(alpha_b * kRadians_Per_Degree);
    r.L_v = m.haunch_length / cos_b - std::tan(alpha_b * kRadians_Per_Degree) * beam.d1;
    // A haunch cut from a rolled section has its root radius in place of
    // the flange-to-web weld: the throat of an equal leg.
    r.a_v = m.haunch_rolled ? m.haunch_radius * 0.7071067811865475 : m.haunch_weld;
    Material_Copy(&beam.material, &r.material);
    r.profile_source = 1;
    Copy_Profile(&beam, &r.profile);
    const bool welded_corner =
        x.c.joint_type == kJoint_Frame_Corner && x.c.variant == 1 && x.Kind() == kConnection_Welded;
    r.haunch_toe_check = x.joint.haunch_checks && !(welded_corner && m.has_end_plate_splice);
    r.column_face_check = 1;
    r.cls = x.rs.flange_class;
    r.V_Ed_v = x.rs.V_Ed_MV;
    r.sigma_com_Ed = x.rs.sigma_com_Ed_b;
    if (m.stiffeners) {
        // The beam web stiffened at the haunch toe.
        r.stiffeners = m.stiffeners;
        Plate_Copy(&m.stiffener_plate, &r.stiffener);
        if (r.stiffener.b < 0.1) r.stiffener.b = Half_Remaining_Width(&beam);
        r.c_st = m.stiffener_cope;
    }
    if (x.f && x.level >= 1 && alpha_b > 0.001) {
        OLI_Printf(x.f,
                   "%sTransformation in die Betrachtungsebene (wg. Trägerneigung): L╬\\v,Gk20╬r = "
                   "L╬\\v╬r%scos ║╬\\b╬r = %.1lf mm,  ║╬\\v,Gk20╬r = %.2lf°"_cp,
                   Prefix(), Times_Sign, r.L_v, alpha_v20);
        const double V_Ed = x.rs.V_Ed_MV;
        if (std::fabs(V_Ed * cos_b - V_Ed) > 0.001)
            OLI_Printf(x.f, ",  V╬\\Ed,Gk20╬r = V╬\\Ed╬r%scos ║╬\\b╬r = %.1lf kN"_cp, Times_Sign,
                       V_Ed * cos_b * 0.001);
        OLI_Printf(x.f, "\n");
    }
    const int check = Gk20_Check_Input(&r, x.f, x.Info(), 0);
    if (check) return x.Datacheck_Error(check);
    Component_Sketch_Centred<Gk20_Record>(&r, Sketch_Size_HaunchCompression,
                                          Sketch_Draw_HaunchCompression, x.f, x.sketches, 0.0, 0.0);
    const int status = Gk20_Compute(&r, x.f, x.level);
    x.rs.components_done |= Component_Bit(20);
    const double factor =
        std::cos(alpha_v * kRadians_Per_Degree) / std::cos(alpha_v20 * kRadians_Per_Degree);
    const double F = r.F_c_v_Rd * factor;
    x.rs.F_c_v_Rd_lower = F;
    const double indent = OLI_Get_Left_Indent();
    if (x.f && x.level >= 1 && F > 0.001 && alpha_b > 0.001) {
        OLI_Set_Left_Indent(indent + 0.3);
        OLI_Printf(x.f,
                   "%sRücktransformation (wg. Trägerneigung) F╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos "
                   "║╬\\v,Gk20╬r = %.2lf kN\n"_cp,
                   Prefix(), Times_Sign, F * 0.001);
        OLI_Set_Left_Indent(indent);
    }
    if (status) return status;
    if (m.haunch_both_flanges) {
        x.rs.F_c_v_Rd_upper = F;
        if (x.f && x.level >= 1) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(x.f, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, Prefix());
            OLI_Set_Left_Indent(indent + 0.3);
            OLI_Printf(x.f, "%sF╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos ║╬\\v,Gk20╬r = %.2lf kN\n"_cp,
                       Prefix(), Times_Sign, F * 0.001);
            OLI_Set_Left_Indent(indent);
        }
        return 0;
    }
    // The upper flange without haunch: the beam flange in compression.
    if (x.f && x.level >= 1) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(x.f, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n"_cp, Prefix());
    }
    const Steel_Profile& plane = x.Beam();
    Gk07_Record g;
    Gk07_Init(&g);
    g.standard = 0;
    g.gamma_M0 = x.Factors().gamma_M0;
    g.cls = x.rs.flange_class;
    g.V_Ed = x.rs.V_Ed_MV;
    g.profile_source = 1;
    Copy_Profile(&plane, &g.profile);
    int c7 = Gk07_Check_Input(&g, x.f, x.Info(), 0);
    if (c7) return x.Datacheck_Error(c7);
    // The values the first check derived stay; the upper flange's width
    // (with profile_source 1 the check would take the profile's again).
    g.profile_source = 0;
    g.t_f = (plane.d4 + plane.d6) / 2.0;
    g.b_f = plane.d3;
    c7 = Gk07_Check_Input(&g, x.f, x.Info(), 0);
    if (c7) return x.Datacheck_Error(c7);
    const int s7 = Gk07_Compute(&g, x.f, x.level);
    x.rs.F_c_v_Rd_upper = g.F_c_fb_Rd;
    return s7;
}

}  // namespace

int Plate_Bolt_Weld_Component(int k, Joint_Record* joint, int side, Joint_Result* result,
                              FILE* file, int level, int sketches) {
    if (!joint || !result || side < 0 || side > 1) return 0;
    Joint_Connection& c = joint->connection;
    Call x{*joint, c,    side == 1 ? c.left : c.right, result->side[side],
           side,   file, std::max(level, 0),           sketches};
    switch (k) {
        case 9:
            return Plate_Component(x);
        case 10:
            return Bolts_Tension_Component(x);
        case 11:
            return Bolts_Shear_Component(x);
        case 12:
            return Bearing_Component(x);
        case 15:
            return Layer_Component(x);
        case 19:
            return Weld_Component(x);
        case 20:
            return Haunch_Component(x);
        default:
            return 0;
    }
}
