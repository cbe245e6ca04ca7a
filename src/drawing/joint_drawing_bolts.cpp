// Bolts of an end-plate side in the elevation: the thermal separation layer
// between the end plates of a splice, the bolt rows through the clamped
// package with the backing plates behind the column flange, the bolts of a
// tension plate with their numbers and pitch chain, and the short fastener
// label under the elevation.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

// The plot file's filling of a single hatch at -45 degrees in black.
constexpr int kLayer_Hatch = 0;

int Row_Count(const Joint_Side& side) {
    return std::clamp(side.row_count, 0, kJoint_Max_Rows);
}

// Thickness of the backing plate behind the column flange.
double Backing_Thickness(const Joint_Connection& c, const Joint_Side& side) {
    if (!side.has_packing || !Joint_Drawing_Has_Column(&c)) return 0.0;
    if (Is_Variant(c, kJoint_Frame_Corner, 3)) return 0.0;
    if (c.joint_type == kJoint_Frame_Corner && side.beam.has_end_plate_splice) return 0.0;
    return side.packing_plate.t;
}

void Thermal_Layer(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Side& side = *S->side;
    if (S->g <= 0.1) return;
    const double y0 = S->y_of - side.end_plate_top + side.thermal_layer_edge;
    const double y1 = y0 + side.thermal_layer.l;
    const double x0 = S->x_f - S->g / 2.0, x1 = S->x_f + S->g / 2.0;
    double xs[4] = {x0, x1, x1, x0};
    double ys[4] = {y0, y0, y1, y1};
    // The plan draws no fills: its edges lie on the plates' faces and on
    // the bolt shanks, so the layer is hatched there (layer 3, the hatches)
    // as the section of a non-steel part, and outlined with the plates.
    if (D->plot_open) Plot_Set_Layer(3), Plot_Set_Pen(1), Plot_Set_Filling(kLayer_Hatch);
    Plot_Polygon(4, xs, ys, D->styles.layer_style.row, D->styles.layer_style.pattern, 2, 0);
    if (D->plot_open) Plot_Set_Filling(-1), Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
}

void Straight_Rows(const Joint_Drawing* D, const Joint_Drawing_Side* S, double t_bp) {
    const Joint_Side& side = *S->side;
    const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(side.bolt);
    const double g2 = S->g / 2.0;
    const double t_p = side.end_plate.t;
    double y = S->y_of - side.end_plate_top + side.first_row_edge;
    const int n = Row_Count(side);
    for (int i = 0; i < n; ++i) {
        if (side.row_bolts[i] >= 1) {
            double far = S->x_f - S->d * (g2 + S->t_c);  // inner face of the far part
            if (t_bp > 0.1)
                Plot_Rectangle(far, y - side.packing_plate.l / 2.0, far - S->d * t_bp,
                               y + side.packing_plate.l / 2.0, D->styles.weld_style.row,
                               D->styles.bolt_style.pattern, 1, 0);
            const double x_near = S->x_f + S->d * (g2 + t_p);
            const double x_far = far - S->d * t_bp;
            if (S->s == 0)
                Plot_Bolt_Side_View(x_near, y, x_far, y, v.rs, v.rh, v.hh, v.hn, v.t1, v.t2, v.rw,
                                    0, D->styles.bolt_style.row, D->styles.bolt_style.pattern, 1);
            else
                Plot_Bolt_Side_View(x_far, y, x_near, y, v.rs, v.rh, v.hh, v.hn, v.t1, v.t2, v.rw,
                                    2, D->styles.bolt_style.row, D->styles.bolt_style.pattern, 1);
        }
        if (i < n - 1) y += side.row_pitches[i];
    }
}

void Inclined_Rows(const Joint_Drawing* D, const Joint_Drawing_Side* S, double t_bp) {
    const Joint_Side& side = *S->side;
    const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(side.bolt);
    const double d = S->d, c_f = S->c_f, s_f = S->s_f;
    const double t_p = side.end_plate.t, l_p = side.end_plate.l;
    const double len = t_p + side.beam.face_profile.d6 + t_bp;
    const double e1 = side.first_row_edge, h_pu = side.end_plate_bottom;
    double x = S->x_f + d * c_f * (e1 - l_p + h_pu);
    double y = S->y_uf + t_p / c_f + s_f * (l_p - h_pu - e1);
    const double angle = d * S->alpha_b + 3.0 * kPi / 2.0;
    const int n = Row_Count(side);
    for (int i = 0; i < n; ++i) {
        if (side.row_bolts[i] >= 1) {
            Joint_Drawing_Bolt_Rotated(D, v, x, y, len, angle);
            if (t_bp > 0.1) {
                const double cx = x + std::cos(angle) * len, cy = y - std::sin(angle) * len;
                Plot_Rectangle_Rotated(cx, cy, side.packing_plate.l, t_bp, S->alpha_b,
                                       D->styles.weld_style.row, D->styles.bolt_style.pattern, 1,
                                       0);
            }
        }
        if (i < n - 1) x += side.row_pitches[i] * d * c_f, y -= side.row_pitches[i] * s_f;
    }
}

void Turned_Rows(const Joint_Drawing* D, const Joint_Drawing_Side* S, double t_bp) {
    const Joint_Side& side = *S->side;
    const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(side.bolt);
    const double d = S->d;
    const double a_p = side.end_plate_angle * kJD_Deg;
    const double s_p = std::cos(a_p), c_p = std::sin(a_p);
    if (std::fabs(s_p) < 1e-9) return;
    const double t_p = side.end_plate.t, h_po = side.end_plate_top;
    // Corner T1 of the first turned plate, truncated to whole millimetres.
    const double t0x = S->x_f - d * (S->h_c + h_po * s_p);
    const double t0y = S->y_uf - S->h_c * c_p / s_p - h_po * c_p;
    double x = std::trunc(t0x + d * c_p * t_p), y = std::trunc(t0y - s_p * t_p);
    x += side.first_row_edge * d * s_p, y += side.first_row_edge * c_p;
    const double angle = S->s == 0 ? kPi / 2.0 - a_p : kPi / 2.0 + a_p;
    const int n = Row_Count(side);
    for (int i = 0; i < n; ++i) {
        Joint_Drawing_Bolt_Rotated(D, v, x, y, 2.0 * t_p + t_bp, angle);
        if (i < n - 1) x += side.row_pitches[i] * d * s_p, y += side.row_pitches[i] * c_p;
    }
}

// Bolts through the tension plate on the column head, at right angles to
// the head (level on frame corners, sloped with the head of a T-joint whose
// beams lie at different levels), numbered, with their pitch chain above.
void Tension_Plate_Rows(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const double d = S->d, R = D->R, h_c = S->h_c;
    const Bolt& bolt = c.bolts_uniform_copy ? S->side->bolt : c.tension_plate_bolt;
    const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(bolt);
    const double a_k = d * Joint_Drawing_Head_Angle(c);
    const double s_k = std::sin(a_k), c_k = std::cos(a_k), tau_k = std::tan(a_k);
    const double t_z = c.head_plate_thickness, l_z = c.tension_plate_length;
    const double t_far = S->s == 0 ? c.column.profile.d4 : c.column.profile.d6;
    const double r = h_c - t_far / 2.0 - c_k * l_z;
    const double ex = S->x_f - d * r, ey = S->y_of + r * tau_k;
    const double ptx = ex - t_z * d * s_k, pty = ey - t_z * c_k;
    // Along the head towards the column's far face, and up to the heads.
    const double ux = -d * c_k, uy = s_k;
    const double lift = 0.6 * R + v.hh + v.t1, text_lift = 0.1 * R + v.hh + v.t1;
    const double nx = -d * s_k, ny = -c_k;
    const double angle = kPi / 2.0 + d * a_k;
    const int mode = S->s == 0 ? 2 : -2;
    double x = ptx + c.tension_plate_end * ux, y = pty + c.tension_plate_end * uy;
    double prev_x = ptx, prev_y = pty;
    const int n = std::clamp(c.tension_plate_rows, 0, kJoint_Max_Rows);
    for (int i = 0; i < n; ++i) {
        Joint_Drawing_Bolt_Rotated(D, v, x, y, t_z + S->side->beam.face_profile.d4, angle);
        if (i < 8) {
            Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
            Oli_Text_Printf(x + text_lift * nx, y + text_lift * ny, 2, 4, "%d", i + 1);
        }
        Plot_Set_Style_Color(0);
        Oli_Dimension_Line_Mm(prev_x + lift * nx, prev_y + lift * ny, x + lift * nx, y + lift * ny,
                              0.1, mode);
        prev_x = x, prev_y = y;
        if (i < n - 1) x += c.tension_plate_pitches[i] * ux, y += c.tension_plate_pitches[i] * uy;
    }
    const double zx = ptx + l_z * ux, zy = pty + l_z * uy;
    Oli_Dimension_Line_Mm(prev_x + lift * nx, prev_y + lift * ny, zx + lift * nx, zy + lift * ny,
                          0.1, mode);
}

}  // namespace

void Joint_Drawing_Bolts(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    if (D->partner && S->s == 1) return;  // the right side's bolts clamp both plates
    Thermal_Layer(D, S);
    if (side.connection_kind >= kConnection_End_Plate) {
        Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
        const double t_bp = Backing_Thickness(c, side);
        if (Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_T_Joint, 2))
            Inclined_Rows(D, S, t_bp);
        else if (Is_Variant(c, kJoint_Frame_Corner, 3))
            Turned_Rows(D, S, t_bp);
        else
            Straight_Rows(D, S, t_bp);
        if (c.has_tension_plate) Tension_Plate_Rows(D, S);
    }
    Joint_Drawing_Fastener_Label(D, S);
}

void Joint_Drawing_Fastener_Label(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    if (D->side_arg != 0 && D->side_arg != 1) return;
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    Joint_Fastener_Label_Text(D->joint, S->s, D->text, sizeof D->text);
    if (!D->text[0]) return;
    const double R = D->R, H = D->H;
    Plot_Set_Style_Color(0);
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 7);
    const bool haunch = side.beam.has_haunch != 0;
    if (side.connection_kind == kConnection_Cover_Plates) {
        // Under the ends of the plate length's extension lines (0.2 R below
        // its dimension line at H + 1.2 R), clear of the line.
        Oli_Text_Printf(S->x_f, H + 1.5 * R, 0, 4, "%s", D->text);
    } else if (c.joint_type == kJoint_Beam_Splice) {
        Oli_Text_Printf(S->x_f, H + 1.2 * R, 2, 4, "%s", D->text);
    } else if (S->s == 1) {
        Oli_Text_Printf(S->x_f - 0.2 * R, H + (haunch ? 0.0 : 1.2 * R), 2, 1, "%s", D->text);
    } else {
        const bool low = !haunch && (side.connection_kind == kConnection_Welded ||
                                     (side.connection_kind != kConnection_Flange_Angles &&
                                      side.rib && !side.beam.inclined));
        Oli_Text_Printf(S->x_f + 0.2 * R, H + (low ? 1.2 * R : 0.0), 2, 3, "%s", D->text);
    }
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
}

Joint_Drawing_Bolt Joint_Drawing_Bolt_Of(const Bolt& b) {
    Joint_Drawing_Bolt v;
    v.rs = b.d / 2.0;
    v.rh = b.e / 2.0;
    v.hh = b.t_k;
    v.hn = b.t_m;
    v.t1 = b.washers == 2 ? b.t_p : 0.0;
    v.t2 = b.t_p;
    v.rw = b.d_p / 2.0;
    return v;
}

void Joint_Drawing_Bolt_Rotated(const Joint_Drawing* D, const Joint_Drawing_Bolt& v, double x,
                                double y, double len, double angle) {
    Plot_Bolt_Side_View_Rotated(x, y, len, v.rs, v.rh, v.hh, v.hn, v.t1, v.t2, v.rw, angle,
                                D->styles.bolt_style.row, D->styles.bolt_style.pattern, 1);
}
