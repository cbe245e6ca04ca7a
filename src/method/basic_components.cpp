// The frame of every basic-component computation of a joint side and the
// components of the column web (1 to 3).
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
#include "method/web_stress_beta.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"

namespace {

bool Two_Sided(const Component_Context& x) {
    return x.c.joint_side == kSide_Both;
}

// d_st of a frame corner of variant 1 with an inclined beam.
bool Inclined_Corner_Distance(const Component_Context& x, double* d_st) {
    if (x.c.joint_type != kJoint_Frame_Corner || x.c.variant != 1 || !x.s.beam.inclined)
        return false;
    const Steel_Profile& b = x.s.beam.profile;
    const Steel_Profile& col = x.c.column.profile;
    const double ta = std::tan(x.s.beam.beam_angle * kRadians_Per_Degree);
    if (x.c.column.stiffener_layout)
        *d_st = b.d1 - (b.d4 + b.d6) / 2.0;
    else
        *d_st = x.c.column.stiffener_distance + std::fabs(ta) * (col.d4 + col.d6 - col.d1) / 2.0 -
                col.d6 * ta;
    return true;
}

// The column stiffener at the side (flag and plate) when the side result
// says one lies at the flanges.
void Side_Stiffener(const Component_Context& x, int* stiffeners, Plate* plate) {
    *stiffeners = 0;
    if (!x.rs.column_stiffened) return;
    Joint_Get_Side_Plate_Ext(&x.c, x.side, x.rs.mirrored, stiffeners, nullptr, nullptr, nullptr,
                             plate);
}

// Supplementary web plates of the column.
void Side_Web_Plates(const Component_Context& x, int* count, double* a_s, Plate* plate) {
    if (x.c.column.web_plate_count < 1) return;
    Joint_Get_Side_Web_Plate(&x.c, x.side, x.rs.mirrored, count, nullptr, nullptr, plate, 0);
    *a_s = x.c.column.web_plate_weld;
}

// Spread s_p through the end plate below a flange with projection e beyond
// it and the flange weld throat a (set to 0 where the weld does not count).
double End_Plate_Spread(double t_p, double e, bool reduce, double* a) {
    const double leg = 1.4142135623730951 * *a;
    if (!reduce || e < leg) {
        *a = 0.0;
    } else {
        e -= leg;
    }
    return t_p + std::clamp(e, 0.0, t_p);
}

// The column web as every record of components 1 to 3 takes it: code,
// gamma_M0, the section's web thickness, shear area and material.
template <class Record>
void Take_Column_Web(Record& r, const Component_Context& x, const Steel_Profile& cp) {
    r.standard = 0;
    r.gamma_M0 = x.joint.safety_factors.gamma_M0;
    r.profile_source = 0;
    r.t_wc = cp.d2;
    r.A_vc = cp.A_vz;
    Material_Copy(&cp.material, &r.column_material);
}

void Indented_Row_Heading(const Component_Context& x, int row) {
    OLI_Printf(x.file, "%s", OLI_Line_Prefix);
    if (x.level != 1) OLI_Printf(x.file, "%s", "╬H"_cp);
    OLI_Printf(x.file, "Reihe %d\n", row + 1);
}

}  // namespace

bool Last_Row_In_Lower_Projection(const Component_Context& x) {
    return x.s.connection_kind == kConnection_End_Plate &&
           x.rs.end_compression < x.rs.plate_projection_compression;
}

bool First_Row_In_Upper_Projection(const Component_Context& x) {
    return x.s.connection_kind == kConnection_End_Plate &&
           x.rs.end_tension < x.rs.plate_projection_tension;
}

namespace {

// Candidate stiffener positions of the in-line test, from the column's
// upper reference, and the first one in line with the upper and with the
// lower beam flange (-1: none).
struct In_Line {
    double pos[4];
    int n = 0, upper = -1, lower = -1;
};

In_Line In_Line_Positions(const Component_Context& x, double own_t) {
    const Column_Member& col = x.c.column;
    const double t = own_t > 0.1 ? own_t : col.stiffener_plate.t;
    const double reach = 3.0 * t;
    In_Line k;
    const double p0 = col.stiffener_top_position - (x.side == 1 ? x.c.beam_level_offset : 0.0);
    k.pos[k.n++] = p0;
    if (col.extra_stiffener_top > 0.1) k.pos[k.n++] = p0 + col.extra_stiffener_top;
    if (col.extra_stiffener_bottom > 0.1) k.pos[k.n++] = p0 + col.extra_stiffener_bottom;
    k.pos[k.n++] = p0 + col.stiffener_distance;
    const Steel_Profile& b = Beam(x);
    const double upper = b.d4 / 2.0, lower = b.d1 - b.d4 / 2.0;
    for (int i = 0; i < k.n && k.upper < 0; ++i)
        if (std::fabs(k.pos[i] - upper) < reach) k.upper = i;
    for (int i = 0; i < k.n && k.lower < 0; ++i)
        if (std::fabs(k.pos[i] - lower) < reach) k.lower = i;
    return k;
}

}  // namespace

void Column_Stiffeners_In_Line(const Component_Context& x, bool treated_upper, double own_t,
                               int* stiffener, double* d_st) {
    const In_Line k = In_Line_Positions(x, own_t);
    if (k.upper >= 0 && k.lower >= 0) {
        *d_st = std::fabs(k.pos[k.lower] - k.pos[k.upper]);
        return;
    }
    const bool upper_treated = x.rs.mirrored ? !treated_upper : treated_upper;
    if ((upper_treated && k.upper < 0) || (!upper_treated && k.lower < 0)) *stiffener = 0;
}

int Column_Stiffener_Pitches_In_Line(const Component_Context& x, double own_t, double* p_st) {
    const In_Line k = In_Line_Positions(x, own_t);
    if (k.upper < 0 || k.lower < 0) return 0;
    const double a = std::min(k.pos[k.upper], k.pos[k.lower]);
    const double b = std::max(k.pos[k.upper], k.pos[k.lower]);
    double at[4];
    int n = 0;
    at[n++] = a;
    for (int i = 0; i < k.n; ++i) {
        if (k.pos[i] <= a + 0.1 || k.pos[i] >= b - 0.1) continue;
        int j = n++;  // in ascending order
        for (; j > 1 && at[j - 1] > k.pos[i]; --j) at[j] = at[j - 1];
        at[j] = k.pos[i];
    }
    at[n++] = b;
    for (int j = 0; j + 1 < n; ++j) p_st[j] = at[j + 1] - at[j];
    // The mirrored model counts from the lower flange.
    if (x.rs.mirrored) std::reverse(p_st, p_st + n - 1);
    return n;
}

int Column_Stiffener_Pitches(const Component_Context& x, double* top, double* p_st) {
    const In_Line k = In_Line_Positions(x, 0.0);
    *top = k.pos[0];
    for (int j = 0; j + 1 < k.n; ++j) p_st[j] = k.pos[j + 1] - k.pos[j];
    return k.n;
}

void Group_Reduction(int mode, int n, int g, const int* first, const int* last,
                     const double* group_value, double* row, const double* partner) {
    const int rows = std::clamp(n, 0, kJoint_Max_Rows);
    double sum = 0.0;
    bool first_group = true;
    for (int k = 0; k < std::min(g, kJoint_Max_Groups); ++k) {
        const int f = first[k], l = last[k];
        if (f < 0 || l < f || l >= rows || group_value[k] <= 0.0) continue;
        if (first_group)
            for (int i = f; i < l; ++i) sum += std::min(row[i], partner[i]);
        first_group = false;
        sum += std::min(row[l], partner[l]);
        if (mode != 1 || sum <= group_value[k]) continue;
        double excess = sum - group_value[k];
        for (int i = l; i >= f && excess > 0.0; --i) {
            const double cut = std::min(excess, row[i]);
            row[i] -= cut;
            excess -= cut;
        }
        sum = group_value[k];
    }
}

void Print_Row_Resistances(FILE* f, int level, double indent, const char* heading,
                           const char* symbol, const double* row, int n) {
    if (!f) return;
    if (level >= 1) OLI_Add_Space_Before(0.3);
    OLI_Printf(f, "%s%s%s\n", OLI_Line_Prefix, level >= 1 ? "╬H"_cp : "", heading);
    OLI_Set_Left_Indent(indent + 0.3);
    OLI_Printf(f, "%s", OLI_Line_Prefix);
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 0 && i > 0)
            OLI_Printf(f, "\n%s", OLI_Line_Prefix);
        else if (i > 0)
            OLI_Printf(f, ",  ");
        OLI_Printf(f, "F╬\\%s,Rd,%d╬r = %.2lf kN"_cp, symbol, i + 1, row[i] * 1e-3);
    }
    OLI_Printf(f, "\n");
    OLI_Set_Left_Indent(indent);
}

bool Web_Row_Groups(const Component_Context& x, const TStub_Component_Result& t, int n,
                    double indent, double min_width,
                    const std::function<double(double, FILE*)>& check, double* group, double* last,
                    double* row) {
    bool any = false;
    double values[kJoint_Max_Groups] = {};
    FILE* gf = x.level >= 1 ? x.file : nullptr;
    for (int g = 0; g < kJoint_Max_Groups; ++g) {
        const int f0 = t.group_first[g], l0 = t.group_last[g];
        if (f0 < 0 || l0 < f0 || l0 >= n || t.group_widths[g] < min_width) continue;
        if (gf) {
            if (!any) OLI_Add_Space_Before(0.3);
            OLI_Printf(gf, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n"_cp, OLI_Line_Prefix,
                       g + 1);
            OLI_Set_Left_Indent(indent + 0.3);
        }
        const double F = check(t.group_widths[g], gf);
        if (gf) OLI_Set_Left_Indent(indent);
        values[g] = group[g] = *last = F;
        any = true;
    }
    if (any)
        Group_Reduction(x.s.row_group_mode, n, kJoint_Max_Groups, t.group_first, t.group_last,
                        values, row, t.row);
    return any;
}

int Web_Tension_Rows(const Component_Context& x, const Web_Tension_Wording& w, int n, double indent,
                     const double* l_eff, const std::function<bool(int)>& skip,
                     const std::function<double(double, FILE*)>& check, double* row) {
    FILE* f = x.file;
    n = std::clamp(n, 0, kJoint_Max_Rows);
    if (f && x.level >= 1)
        OLI_Printf(f, "%s╬HFür jede einzelne Schraubenreihe:\n"_cp, OLI_Line_Prefix);
    FILE* rows_file = x.level >= 1 ? f : nullptr;
    bool done[kJoint_Max_Rows] = {};
    int computed = 0;
    for (int i = 0; i < n; ++i) {
        if ((skip && skip(i)) || l_eff[i] <= 0.001) continue;
        if (rows_file) {
            Indented_Row_Heading(x, i);
            OLI_Set_Left_Indent(indent + 0.3);
        }
        row[i] = check(l_eff[i], rows_file);
        if (rows_file) OLI_Set_Left_Indent(indent);
        done[i] = true;
        ++computed;
    }
    if (f && x.level == 0 && computed > 0) {
        OLI_Printf(f, "%sTragfähigkeit %s (je Schraubenreihe)╬r\n"_cp, OLI_Line_Prefix, w.web);
        OLI_Set_Left_Indent(indent + 0.3);
        for (int i = 0; i < n; ++i) {
            if (!done[i]) continue;
            OLI_Printf(f, "%sF╬\\t,%s,Rd,%d╬r = %.*lf kN"_cp, OLI_Line_Prefix, w.symbol, i + 1,
                       w.decimals, row[i] * 1e-3);
            OLI_Printf(f, ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk %d)\n"_cp, l_eff[i], w.tstub);
        }
        OLI_Set_Left_Indent(indent);
    }
    return computed;
}

void Web_Tension_Groups(const Component_Context& x, const Web_Tension_Wording& w,
                        const TStub_Component_Result& t, int n, double indent,
                        const std::function<double(double, FILE*)>& check, double* group,
                        double* last, double* row) {
    FILE* f = x.file;
    if (x.c.auto_bolt_groups && x.s.row_group_mode >= 1) {
        if (Web_Row_Groups(x, t, n, indent, w.min_width, check, group, last, row))
            Print_Row_Resistances(f, x.level, indent, w.groups, w.symbol, row, n);
        return;
    }
    if (t.group_width <= w.min_width) return;
    FILE* gf = x.level >= 1 ? f : nullptr;
    if (gf) {
        OLI_Printf(gf, "%s╬H%s\n"_cp, OLI_Line_Prefix, w.one_group);
        OLI_Set_Left_Indent(indent + 0.3);
    }
    *last = group[0] = check(t.group_width, gf);
    if (gf) OLI_Set_Left_Indent(indent);
    if (f && x.level == 0) {
        OLI_Printf(f, "%sTragfähigkeit %s (Schraubengruppe)╬r  "_cp, OLI_Line_Prefix, w.web);
        OLI_Printf(f, "\n");
        OLI_Printf(f, "%sF╬\\t,%s,Rd╬r = %.*lf kN"_cp, OLI_Line_Prefix, w.symbol, w.decimals,
                   *last * 1e-3);
        OLI_Printf(f, ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk %d)\n"_cp, t.group_width, w.tstub);
    }
}

int Basic_Components_Compute(int k, Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                             int level, int sketches) {
    if (!joint || !result || k < 0 || k > 20) return 0;
    side = side == 1 ? 1 : 0;
    if (file) {
        OLI_End_Text(file);
        OLI_reserveSpaceCM(file, sketches ? 8.0f : 3.0f);
        if (level >= 1) {
            Oli_Heading(file, Oli_Heading_Level, "Gk %d: %s", k, Component_Name(k, 0));
            OLI_Add_Space_Before(0.3);
        } else {
            OLI_Printf(file, "%s╬_Gk %d: %s\n"_cp, OLI_Line_Prefix, k, Component_Name(k, 1));
        }
    }
    Web_Stress_And_Beta(&joint->connection, side, k, result, joint->haunch_checks,
                        joint->safety_factors.gamma_M0, file, level);
    Component_Context x{*joint,
                        joint->connection,
                        Component_Side(joint, side),
                        *result,
                        result->side[side],
                        side,
                        file,
                        level,
                        sketches};
    // Components 1 to 8 take the joint side's context; the plates, bolts and
    // welds (9 to 12, 15, 19, 20) have their own frame.
    using Compute = int (*)(Component_Context&);
    static constexpr Compute kCompute[] = {
        nullptr,
        Column_Web_Panel_Compute,
        Column_Web_Compression_Compute,
        Column_Web_Tension_Compute,
        Column_Flange_Compute,
        End_Plate_Compute,
        Flange_Cleat_Compute,
        Beam_Flange_Compression_Compute,
        Beam_Web_Tension_Compute,
    };
    int status = 0;
    if (k >= 1 && k <= 8)
        status = kCompute[k](x);
    else if (k == 9 || k == 10 || k == 11 || k == 12 || k == 15 || k == 19 || k == 20)
        status = Basic_Components_Compute_Plates_Bolts_Welds(k, joint, side, result, file, level,
                                                             sketches);
    result->flags |= x.rs.components_done;
    if (file && level >= 1) OLI_Add_Space_Before(0.3);
    return status;
}

// ---- Component 1 ----------------------------------------------------------------

int Column_Web_Panel_Compute(Component_Context& x) {
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    FILE* f = x.file;
    auto elastic_or_separate = [&] {
        if (x.joint.elastic_shear_panel) {
            if (f)
                OLI_Printf(f,
                           "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. "
                           "Schubfeldnachweis) %s\n"_cp,
                           OLI_Line_Prefix, Markup_Warning_Exclamation());
            return 0;
        }
        Print_Error_Line(f,
                         "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp);
        return 1;
    };
    if (Two_Sided(x)) {
        const double h_r = x.result.side[0].beam.face_profile.d1;
        const double h_l = x.result.side[1].beam.face_profile.d1;
        if (std::fabs(h_r - h_l) > 0.1 * cp.d1) {
            if (f)
                OLI_Printf(f,
                           "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen "
                           "werden (Trägerhöhen unterschiedlich).\n"_cp,
                           OLI_Line_Prefix);
            elastic_or_separate();
            return 0;
        }
    }
    if (col.diagonal_present && !Value_In_Range_0_To_2_5(col.diagonal_plate.t)) {
        if (f) {
            OLI_Printf(f, "%sKraftübertragung durch Diagonalsteifen  ê  "_cp, OLI_Line_Prefix);
            Print_Component_Not_Required_Note(f);
            if (x.level >= 1) {
                OLI_Printf(f, "%sAnforderungen an die Steifen: ", OLI_Line_Prefix);
                if (x.joint.stiffener_checks)
                    OLI_Printf(f, "s. Nachweis der Stegsteifen\n");
                else
                    OLI_Printf(f, "Nachweis der Stegsteifen erforderlich %s\n",
                               Markup_Warning_Exclamation());
            }
        }
        return 0;
    }
    Gk01_Record r;
    Gk01_Init(&r);
    Take_Column_Web(r, x, cp);
    r.gamma_M2 = x.joint.safety_factors.gamma_M2;
    r.d_c = cp.d_w;
    r.t_fc = cp.d4;
    r.b_fc = cp.d3;
    // V_wp,add,Rd (EN 1993-1-8 6.2.6.1(4)) needs transverse stiffeners in
    // both the compression and the tension zone, whatever the other
    // components found.
    int upper = 0, lower = 0;
    if (Column_Stiffeners_At_Flanges(&x.c, x.side, &x.rs, &upper, &lower) && upper && lower)
        Joint_Get_Side_Plate_Ext(&x.c, x.side, x.rs.mirrored, &r.stiffeners, nullptr, nullptr,
                                 nullptr, &r.stiffener);
    r.d_st = col.stiffener_distance;
    Inclined_Corner_Distance(x, &r.d_st);
    r.s = Column_Web_Root_Size(cp);
    Side_Web_Plates(x, &r.web_plates, &r.a_s, &r.web_plate);
    r.weld_check_off = 1;
    if (r.a_s > 0.001 && r.a_s < r.web_plate.t - 0.001) r.weld_check_off = 0;
    if (const int e = Gk01_Check_Input(&r, f, x.joint.print_options.extra_info, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    Component_Sketch_One_Sided(&r, Sketch_Size_ColumnWebShear, Sketch_Draw_ColumnWebShear, f,
                               x.sketches, 0.0, 0.0, 0.0);
    const int status = Gk01_Compute(&r, f, x.level);
    if (status == kComponent_Not_Applicable) return elastic_or_separate();
    x.rs.V_wp_Rd = r.V_wp_Rd;
    x.rs.components_done |= Component_Bit(1);
    return status;
}

// ---- Component 2 ----------------------------------------------------------------

int Column_Web_Compression_Compute(Component_Context& x) {
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    const Steel_Profile& b = Beam(x);
    FILE* f = x.file;
    const int kind = x.s.connection_kind;
    const bool plate = kind == kConnection_End_Plate;
    Gk02_Record r;
    Gk02_Init(&r);
    Take_Column_Web(r, x, cp);
    r.gamma_M1 = x.joint.safety_factors.gamma_M1;
    r.d_wc = cp.d_w;
    r.beta = x.rs.beta_j;
    r.sigma_com_Ed = x.rs.sigma_com_Ed;
    r.connection = kind == kConnection_Flange_Angles ? kGk02_Flange_Cleats
                   : plate                           ? kGk02_End_Plate
                                                     : kGk02_Welded_Flange;
    if (kind == kConnection_Flange_Angles) {
        r.t_fb = x.s.angle_profile.d2;
        r.a = x.s.angle_profile.r;
    } else {
        r.t_fb = b.d6;
        r.a = x.rs.weld_compression.a;
    }
    r.t_fc = cp.d4;
    r.s_c = Column_Web_Root_Size(cp);
    if (plate)
        r.s_p = End_Plate_Spread(x.s.end_plate.t, x.rs.plate_projection_compression,
                                 !x.rs.beam.has_haunch, &r.a);
    Side_Web_Plates(x, &r.web_plates, &r.a_s, &r.web_plate);
    Side_Stiffener(x, &r.stiffeners, &r.stiffener);
    r.d_st = col.stiffener_distance;
    if (!Inclined_Corner_Distance(x, &r.d_st) && Two_Sided(x) && r.stiffeners)
        Column_Stiffeners_In_Line(x, false, r.stiffener.t, &r.stiffeners, &r.d_st);
    r.c_st = col.stiffener_cope;
    const int info = x.joint.print_options.extra_info;
    if (const int e = Gk02_Check_Input(&r, f, info, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    if (f && x.sketches) {
        const double s_p = r.s_p;
        if (plate && x.rs.column_stiffened) r.s_p = 2.0 * x.s.end_plate.t;
        Component_Sketch_One_Sided(&r, Sketch_Size_ColumnWebCompression,
                                   Sketch_Draw_ColumnWebCompression, f, x.sketches, 0.0, 0.0, 0.0);
        r.s_p = s_p;
    }
    int status = Gk02_Compute(&r, f, x.level);
    x.rs.F_c_wc_Rd_lower = r.F_c_wc_Rd;
    x.rs.b_eff_c_wc = r.b_eff_c_wc;
    x.rs.components_done |= Component_Bit(2);
    if (kind == kConnection_Flange_Angles) {
        x.rs.F_c_wc_Rd_upper = r.F_c_wc_Rd;
        return status;
    }
    if (f && x.level >= 1) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(f, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, OLI_Line_Prefix);
    }
    r.t_fb = b.d4;
    r.a = x.rs.weld_tension.a;
    if (plate)
        r.s_p = End_Plate_Spread(x.s.end_plate.t, x.rs.plate_projection_tension,
                                 !(x.rs.beam.has_haunch && x.rs.beam.haunch_both_flanges), &r.a);
    if (const int e = Gk02_Check_Input(&r, f, info, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    const int upper = Gk02_Compute(&r, f, x.level);
    x.rs.F_c_wc_Rd_upper = r.F_c_wc_Rd;
    return status ? status : upper;
}

// ---- Component 3 ----------------------------------------------------------------

namespace {

// One computation of the column web in tension with the effective width b.
int Web_Tension_Once(Gk03_Record& r, double b, FILE* f, int level) {
    r.b_eff_t = b;
    return Gk03_Compute(&r, f, level);
}

constexpr Web_Tension_Wording kColumn_Web_Wording = {
    "eines Stützenstegs mit Querzug"_cp,
    "Für eine Gruppe von Schraubenreihen:"_cp,
    "Tragfähigkeit eines Stützenstegs mit Querzug (einschl. Schraubengruppen, mit Gk 4, je "
    "Schraubenreihe):"_cp,
    "wc",
    1,
    4,
    0.001};

// The column web in tension under each row of an end plate alone, then
// under the groups of rows of component 4 (only where all rows are alike or
// have two bolts); 1 when a check failed.
int Web_Tension_Rows_And_Groups(Component_Context& x, Gk03_Record& r, int n, double indent) {
    Joint_Result_Side& rs = x.rs;
    int result = 0;
    const auto check = [&](double b_eff, FILE* gf) {
        if (Web_Tension_Once(r, b_eff, gf, x.level)) result = 1;
        return r.F_t_wc_Rd;
    };
    Web_Tension_Rows(x, kColumn_Web_Wording, n, indent, rs.fc.l_eff, nullptr, check,
                     rs.F_t_wc_Rd_row);
    bool same_kind = true;
    for (int i = 1; i < n; ++i)
        same_kind = same_kind && rs.tension_bolts[i] == rs.tension_bolts[0] &&
                    rs.row_marks[i] == rs.row_marks[0];
    if (!(x.s.bolts_per_row == 2 || same_kind)) return result;
    Web_Tension_Groups(x, kColumn_Web_Wording, rs.fc, n, indent, check, rs.F_t_wc_Rd_group,
                       &rs.F_t_wc_Rd, rs.F_t_wc_Rd_row);
    return result;
}

}  // namespace

int Column_Web_Tension_Compute(Component_Context& x) {
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    const Steel_Profile& b = Beam(x);
    FILE* f = x.file;
    const int kind = x.s.connection_kind;
    const bool plate = kind == kConnection_End_Plate;
    const int n = Component_Tension_Rows(&x.joint, x.side, &x.rs);
    if (plate && n < 1) {
        Print_Not_Calculated(f, kNo_Tension_Bolts);
        return 0;
    }
    const bool with_4 = (x.rs.components_done & Component_Bit(4)) != 0;
    if (kind != kConnection_Welded && !with_4) {
        Print_Component_Required_Note(f, 4);
        return 0;
    }
    Gk03_Record r;
    Gk03_Init(&r);
    Take_Column_Web(r, x, cp);
    r.d_c = cp.d_w;
    r.beta = x.rs.beta_j;
    r.bolted = kind >= kConnection_End_Plate ? 1 : 0;
    r.t_fb = kind == kConnection_Flange_Angles ? x.s.angle_profile.d2 : b.d6;
    r.a_b = x.rs.weld_tension.a;
    r.t_fc = cp.d4;
    r.s_c = Column_Web_Root_Size(cp);
    r.e = x.rs.column_end_e1;
    Side_Web_Plates(x, &r.web_plates, &r.a_s, &r.web_plate);
    if (kind == kConnection_Welded) {
        Side_Stiffener(x, &r.stiffeners, &r.stiffener);
        double d_st = col.stiffener_distance;
        if (Two_Sided(x) && r.stiffeners)
            Column_Stiffeners_In_Line(x, true, r.stiffener.t, &r.stiffeners, &d_st);
    }
    // The check of a bolted side wants a width: the first row's (or group's)
    // effective length of component 4; each computation sets its own.
    r.b_eff_c = x.rs.b_eff_c_wc;
    if (r.bolted) {
        for (int i = 0; i < kJoint_Max_Rows && r.b_eff_t <= 0.001; ++i)
            r.b_eff_t = x.rs.fc.l_eff[i];
        if (r.b_eff_t <= 0.001) r.b_eff_t = x.rs.fc.group_width;
    }
    if (const int e = Gk03_Check_Input(&r, f, x.joint.print_options.extra_info, 0)) {
        Print_Datacheck_Error(f, "");
        return e;
    }
    Component_Sketch_One_Sided(&r, Sketch_Size_ColumnWebTension, Sketch_Draw_ColumnWebTension, f,
                               x.sketches, 0.0, 0.0, 0.0);
    x.rs.components_done |= Component_Bit(3);
    Joint_Result_Side& rs = x.rs;
    if (kind == kConnection_Welded) {
        const int status = Web_Tension_Once(r, 0.0, f, x.level);
        rs.F_t_wc_Rd = r.F_t_wc_Rd;
        rs.b_eff_t_wc = r.b_eff_t_wc;
        return status;
    }
    if (kind == kConnection_Flange_Angles) {
        int status = 0;
        if (rs.fc.l_eff[0] > 0.001) {
            status = Web_Tension_Once(r, rs.fc.l_eff[0], f, x.level);
            rs.F_t_wc_Rd = r.F_t_wc_Rd;
        }
        return status;
    }
    if (!plate) return 0;

    // End plate: every row alone, then the groups of component 4.
    return Web_Tension_Rows_And_Groups(x, r, n, OLI_Get_Left_Indent());
}
