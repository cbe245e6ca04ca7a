// Annotations of a side in the elevation: the system lines of the column
// and the beam, the section markers that point to the end views, the
// dimension chains under the drawing and beside the connection, the notes,
// and the points where the design forces of the chosen input mode act.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"

namespace {

// Column system line: x of the column's axis seen from the side.
double Column_Axis_X(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Steel_Profile& p = D->c->column.profile;
    const double z_c = p.z_s > 0.001 ? p.z_s : p.d1 / 2.0;
    return S->s == 0 ? S->x_f - (S->h_c - z_c) : S->x_f + z_c;
}

// Level of the beam's system line at x.
double Beam_Axis_Y(const Joint_Drawing_Side* S, double y_s, double x) {
    return y_s - S->d * (x - S->x_f) * S->tau_f;
}

void Dash_Dot(const Joint_Drawing* D, bool on) {
    if (on) {
        Oli_Dash_Pattern(3);
        if (D->plot_open) Plot_Set_Layer(0), Plot_Set_Pen(6), Plot_Set_Linetype(2);
    } else {
        Oli_Dash_Pattern(0);
        if (D->plot_open) Plot_Set_Pen(2), Plot_Set_Linetype(0);
    }
}

// The system lines of a cover-plate splice run through both beams, each
// at its own axis: beam 1 from its far end to the splice line, beam 2 on
// from there (one line where the axes meet).
void Cover_Splice_System_Lines(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    double y_1top = 0.0, y_2top = 0.0;
    Joint_Drawing_Cover_Beam_Tops(c, S->y_of, &y_1top, &y_2top);
    const double y_1 = y_1top + Joint_Drawing_System_Depth(c.right.beam.profile);
    const double y_2 = y_2top + Joint_Drawing_System_Depth(c.left.beam.profile);
    const double x_s = S->x_f, reach = c.beam_gap / 2.0 + S->l_b;
    if (std::fabs(y_1 - y_2) < 0.001) {
        Oli_Line(x_s - reach, y_1, x_s + reach, y_1);
    } else {
        Oli_Line(x_s - reach, y_1, x_s, y_1);
        Oli_Line(x_s, y_2, x_s + reach, y_2);
    }
}

void System_Lines(const Joint_Drawing* D, const Joint_Drawing_Side* S, double y_s) {
    const Joint_Connection& c = *D->c;
    const bool column = Joint_Drawing_Has_Column(&c);
    Plot_Set_Style_Color(0);
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 2);
    Dash_Dot(D, true);
    if (Joint_Drawing_Is_Cover_Splice(&c)) {
        Cover_Splice_System_Lines(D, S);
        Dash_Dot(D, false);
        return;
    }
    double x0 = S->x_f;
    if (column) {
        x0 = Column_Axis_X(D, S);
        bool draw = D->column_drawn == S->s + 1;
        if (D->side_arg == kSide_Both && c.joint_side == kSide_Both) {
            const double v = Joint_Side_Height_Offset(&c);
            draw = S->s == 0 ? v > -0.001 : v < -0.001;
        }
        if (draw) {
            double y0 = 0.0;
            if (c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint)
                y0 = Beam_Axis_Y(S, y_s, x0);
            Oli_Line(x0, y0, x0, D->H);
        }
    }
    const double x1 = S->x_e + S->d * S->l_b;
    Oli_Line(x0, Beam_Axis_Y(S, y_s, x0), x1, Beam_Axis_Y(S, y_s, x1));
    Dash_Dot(D, false);
}

// How far the marker's stroke at a flange stands beyond the beam's edge: 0.2
// cm, farther where something lies outside that flange at the face.  The
// leader of a fillet weld of throat a starts sqrt 2 a / 2 out and carries
// its label up to 0.35 cm beyond that, the label's letters reaching 0.2 cm
// over its line; the stroke's head and letter take 0.13 cm on either side
// of it (0.35 + 0.2 + 0.13 = 0.68, 0.75 with a gap).  A flange angle's leg
// (t_a) lies on the flange.
double Marker_Clearance(const Joint_Side& side, double a, double R) {
    double e = 0.2 * R;
    const int kind = side.connection_kind;
    if ((kind == kConnection_Welded || kind == kConnection_End_Plate) && a >= 0.001)
        e = std::max(e, kJD_Sqrt2 * a / 2.0 + 0.75 * R);
    if (kind == kConnection_Flange_Angles) e = std::max(e, side.angle_profile.d2 + 0.2 * R);
    return e;
}

// The plate the section marker stands beyond: the end plate, or half the
// intermediate plate.
double Marker_Plate(const Joint_Connection& c, const Joint_Side& side) {
    return side.connection_kind == kConnection_End_Plate ? side.end_plate.t
                                                         : c.intermediate_plate.t / 2.0;
}

// Whether the side carries a section marker, and the x of its stroke.
bool Section_Marker_At(const Joint_Drawing* D, const Joint_Drawing_Side* S, double* x) {
    const Joint_Connection& c = *D->c;
    if (!Joint_Drawing_Cut_Named(c) || Is_Variant(c, kJoint_Frame_Corner, 3)) return false;
    if (D->partner && S->s == 1) return false;  // the mirrored half has no end view of its own
    const double R = D->R, t = Marker_Plate(c, *S->side);
    // At a splice the cut stands clear of the nuts beyond the plate, its
    // letter and arrow head (0.4 cm towards the plate) too.
    const Bolt& b = S->side->bolt;
    const double beyond =
        Joint_Drawing_Has_Column(&c) ? R + t : 1.2 * R + t + S->g / 2.0 + b.t_p + b.t_m;
    *x = S->x_f + S->d * beyond;
    return true;
}

void Section_Marker(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    double x = 0.0;
    if (!Section_Marker_At(D, S, &x)) return;
    const Joint_Side& side = *S->side;
    const double R = D->R, t = Marker_Plate(c, side);
    const double size = -0.2 * S->d;
    const char* label = Joint_Drawing_Cut_B(c, S->s) ? "B" : "A";
    if (D->plot_open) Plot_Set_Layer(4), Plot_Set_Pen(3), Plot_Set_Linetype(2), Plot_Set_Font(4);
    Plot_Set_Style_Color(16);
    // Measured from the upper edge where the line crosses it when the beam
    // rises towards the line.
    const double rise = std::max(0.0, (R + t) * S->tau_f);
    const double e_u = Marker_Clearance(side, side.weld_flange_bottom.a, R);
    const double e_o = Marker_Clearance(side, side.weld_flange_top.a, R);
    // The window reaches 0.6 R above the drawing and 1.8 R below it: the
    // stroke's head and letter (0.15 R beyond its end) stay inside, where
    // little room lies above the beam (a frame corner's flush end plate).
    const double y_top = std::max(S->y_of - rise - e_o, -0.45 * R);
    const double y_bottom = std::min(S->y_uf + e_u, D->H + 1.65 * R);
    Oli_Dash_Dot_Marker(x, y_bottom, x, y_top, size, label, label);
    Plot_Set_Style_Color(0);
    if (D->plot_open) Plot_Set_Layer(0), Plot_Set_Pen(2), Plot_Set_Linetype(0), Plot_Set_Font(2);
}

void Small_Text_Size(const Joint_Drawing* D, int on) {
    (void)D;
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", on ? 7 : 9);
}

void Column_Chain(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    if (!Joint_Drawing_Has_Column(&c)) return;
    if (S->s == 1 && D->side_arg == kSide_Both && D->drawn[0]) return;
    const Steel_Profile& p = c.column.profile;
    const double R = D->R, x = S->x_f, h_c = S->h_c;
    const double t_fo = p.d4, t_fu = p.d6;
    const double y1 = D->H + 0.6 * R, y2 = D->H + 1.2 * R;
    const double z_c = p.z_s > 0.001 ? p.z_s : h_c / 2.0;
    double l_st = c.column.stiffener_plate.l;
    if (l_st < 0.1) l_st = h_c - t_fo - t_fu;
    const bool corner = c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint;
    if (S->s == 0) {
        Oli_Dimension_Line_Mm(x - h_c + t_fo, y1, x - h_c, y1, 0.1, 2);
        Oli_Dimension_Line_Mm(x, y1, x - t_fu, y1, 0.1, -2);
        if (corner)
            Oli_Dimension_Line_Mm(x - t_fu, y1, x - (h_c - z_c), y1, 0.1, -2);
        else if (c.column.stiffeners)
            Oli_Dimension_Line_Mm(x - t_fu, y1, x - t_fu - l_st, y1, 0.1, -2);
        Oli_Dimension_Line_Mm(x, y2, x - h_c, y2, 0.1, 0);
    } else {
        Oli_Dimension_Line_Mm(x + h_c, y1, x + h_c - t_fu, y1, 0.1, -2);
        Oli_Dimension_Line_Mm(x + t_fo, y1, x, y1, 0.1, 2);
        if (corner)
            Oli_Dimension_Line_Mm(x + z_c, y1, x + t_fo, y1, 0.1, -2);
        else if (c.column.stiffeners)
            Oli_Dimension_Line_Mm(x + t_fo + l_st, y1, x + t_fo, y1, 0.1, 2);
        Oli_Dimension_Line_Mm(x + h_c, y2, x, y2, 0.1, 0);
    }

    // Column web reinforcement.
    int n = 0;
    Plate plate{};
    Joint_Get_Side_Web_Plate(&c, S->s, 0, &n, nullptr, nullptr, &plate, 0);
    if (n > 0) {
        Small_Text_Size(D, 1);
        char text[96];
        Checked_Snprintf(text, sizeof text, "Stegblechverstärkung (%sseitig), t = %.1lf mm"_cp,
                         n == 1 ? "ein" : "beid", plate.t);
        Oli_Text_At(0.0, D->H + kNote_Line * R, text);
        Small_Text_Size(D, 0);
    }

    // Level offset of two beams in one drawing.
    const double v = c.beam_level_offset;
    if (D->side_arg == kSide_Both && c.joint_side == kSide_Both && std::fabs(v) > 0.1 &&
        S->s == 0) {
        const double xv = S->x_e + S->l_b + 0.6 * R;
        if (v > 0)
            Oli_Dimension_Line_Mm(xv, S->y_of, xv, S->y_of + v, 0.1, -2);
        else
            Oli_Dimension_Line_Mm(xv, S->y_of + v, xv, S->y_of, 0.1, 2);
    }
}

// The inclinations of the beam and of its haunch with their numbers.
void Inclinations(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    const double R = D->R, d = S->d;
    // Inclination of the beam, at a from the end face.  On a rising beam the
    // number hangs under the upper flange's inner face (where it lies lowest
    // under the number, at its start), not over the flange; with a weld at
    // that flange beyond its inner weld's symbol (which reaches
    // sqrt 2 a_f / 2 + 0.7 R out) and the section marker's stroke (R out,
    // the number 0.15 R clear of it).
    double a = 0.5 * R;
    const double a_f = side.weld_flange_top.a;
    const bool seams =
        side.connection_kind == kConnection_Welded || side.connection_kind == kConnection_End_Plate;
    if (b.inclined && b.beam_angle > 0.1 && seams && a_f >= 0.001)
        a = std::max(1.15 * R, kJD_Sqrt2 * a_f / 2.0 + 0.8 * R);
    if (b.inclined) {
        const double xa = S->x_e + d * a;
        const double ya = S->y_of - (xa - S->x_f) * d * S->tau_f;
        Plot_Line_Styled(xa, ya, xa + d * R / 2.0, ya, 0, 1);
        const bool rising = b.beam_angle > 0.1;
        const double t_fo = S->c_f > 1e-9 ? b.profile.d4 / S->c_f : b.profile.d4;
        Oli_Text_Printf(xa, rising ? ya + t_fo + 0.1 * R : ya, rising ? 0 : 2, d > 0 ? 3 : 1,
                        "%d°"_cp, Round_To_Pixel(b.beam_angle));
    }

    // Inclination and flange thickness of the haunch, on its flange's lower edge.
    if (b.has_haunch && !Is_Variant(c, kJoint_T_Joint, 2)) {
        // The haunch's text stands farther out than the beam's, within the
        // drawn beam: where the haunch is cut, its line (R / 2) and the
        // number (no longer) end 0.3 R before the break line.
        double r = std::min(0.7 * b.haunch_length, std::max(0.5 * R, S->l_b));
        if (S->cut) r = std::max(0.5 * R, std::min(r, d * (S->x_c - S->x_e) - 0.8 * R));
        const double h_j = Section_Depth_In_Joint_Plane(&b);
        const double y_e = S->y_of + h_j + (b.haunch_both_flanges ? S->h_v : 0.0);
        const double tv = std::tan(S->alpha_v);
        const double xa = S->x_e + d * r, ya = y_e + S->h_v - r * tv;
        Plot_Line_Styled(xa, ya, xa + d * R / 2.0, ya, 0, 1);
        Oli_Text_Printf(xa, ya, b.haunch_angle < -0.1 ? 2 : 0, d > 0 ? 3 : 1, "%d°"_cp,
                        Round_To_Pixel(b.haunch_angle));
        const double t_fv = b.haunch_flange_thickness;
        if (t_fv > 0.001) {
            // Across the flange, perpendicular to it, 0.3 L_v nearer the
            // face; not nearer than 0.5 R beyond the section marker's stroke,
            // so that the dimension's ends (0.3 R along the flange) and its
            // number stand clear of the stroke, while it stays on the haunch.
            double q = std::max(r - 0.3 * b.haunch_length, 0.0);
            double x_m = 0.0;
            if (Section_Marker_At(D, S, &x_m)) {
                const double clear = d * (x_m - S->x_e) + 0.5 * R;
                const double room = S->cut ? d * (S->x_c - S->x_e) : b.haunch_length;
                if (q < clear && clear < room - 0.3 * R) q = clear;
            }
            const double px = S->x_e + d * q, py = y_e + S->h_v - q * tv;
            const double nx = -d * std::sin(S->alpha_v), ny = -std::cos(S->alpha_v);
            Oli_Dimension_Line_Mm(px, py, px + t_fv * nx, py + t_fv * ny, 0.1, d > 0 ? -2 : 2);
        }
    }
}

void Beam_Chain(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    const double R = D->R, d = S->d;
    const double row = D->H + (Joint_Drawing_Has_Column(&c) ? 1.2 : 0.6) * R;
    double x = S->x_f;
    const double t_e = S->g;
    // The layer is dimensioned once, in the right side's chains.
    const bool layer = t_e > 0.1 && side.has_thermal_layer;
    const bool layer_dims = layer && !(D->partner && S->s == 1);
    if (layer) {
        // Between both plates' thicknesses its number stands centred.
        if (layer_dims)
            Oli_Dimension_Line_Mm(S->x_f + t_e / 2.0, row, S->x_f - t_e / 2.0, row, 0.1,
                                  D->partner ? 0 : 2);
        x += d * t_e / 2.0;
    }
    const bool column_under = Is_Variant(c, kJoint_Frame_Corner, 2) ||
                              Is_Variant(c, kJoint_Frame_Corner, 3) ||
                              Is_Variant(c, kJoint_T_Joint, 2);
    if (side.connection_kind == kConnection_End_Plate && !column_under) {
        const double t_p = side.end_plate.t;
        if (d > 0)
            Oli_Dimension_Line_Mm(x + t_p, row, x, row, 0.1, -2);
        else
            Oli_Dimension_Line_Mm(x, row, x - t_p, row, 0.1, 2);
        x += d * t_p;
    }
    if (b.has_haunch || (side.connection_kind == kConnection_Welded &&
                         c.joint_type == kJoint_Frame_Corner && b.has_end_plate_splice)) {
        const double L_v = b.haunch_length;
        if (L_v > 2.0 * S->l_b && Joint_Drawing_Has_Column(&c) && !b.stiffeners &&
            !b.has_end_plate_splice) {
            Small_Text_Size(D, 1);
            Oli_Text_Printf(S->x_f + d * R, row, 0, d > 0 ? 3 : 1, "Lv = %.1lf mm", L_v);
            Small_Text_Size(D, 0);
        } else if (d > 0) {
            Oli_Dimension_Line_Mm(x + L_v, row, x, row, 0.1, -2);
        } else {
            Oli_Dimension_Line_Mm(x, row, x - L_v, row, 0.1, 2);
        }
    } else if (side.connection_kind == kConnection_Flange_Angles) {
        const double h_a = side.angle_profile.d1;
        if (d > 0)
            Oli_Dimension_Line_Mm(x + h_a, row, x, row, 0.1, -2);
        else
            Oli_Dimension_Line_Mm(x, row, x - h_a, row, 0.1, 2);
    }

    // The thermal layer's length beside the connection, or left of the
    // mirrored half's beam.
    if (layer_dims) {
        const double xl = D->partner ? S->x_f - D->reach[1] - 0.6 * R
                                     : S->x_f - 1.2 * R - (t_e / 2.0 + side.end_plate.t);
        const double y0 = S->y_of - side.end_plate_top + side.thermal_layer_edge;
        Oli_Dimension_Line_Mm(xl, y0, xl, y0 + side.thermal_layer.l, 0.1, 2);
    }

    // The triangular rib's legs.
    if (side.rib && side.connection_kind != kConnection_Flange_Angles && !b.has_haunch &&
        !b.inclined) {
        const double l_r = side.rib_plate.l;
        const double w_r = side.rib_plate.b < 0.1 ? l_r : side.rib_plate.b;
        const double y_t = S->y_of, y_u = S->y_uf;
        const double y_r = y_u + 0.6 * R + w_r;
        const bool end_plate = side.connection_kind == kConnection_End_Plate;
        if (Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_T_Joint, 2)) {
            Oli_Dimension_Line_Mm(S->x_f, y_r, S->x_f + d * w_r, y_r, 0.1, -2);
            const double y0 =
                y_u + (end_plate && side.end_plate_bottom > 0.1 ? side.end_plate.t : 0.0);
            const double xr = S->x_f + d * (w_r + 0.6 * R);
            Oli_Dimension_Line_Mm(xr, y0, xr, y0 + l_r, 0.1, -2);
        } else {
            const double x0 =
                S->x_f + (end_plate && side.end_plate_top > 0.1 ? d * side.end_plate.t : 0.0);
            Oli_Dimension_Line_Mm(x0, y_r, x0 + d * w_r, y_r, 0.1, -2);
            const double xr = x0 + d * (w_r + 0.6 * R);
            if (c.joint_type == kJoint_Beam_Column)
                Oli_Dimension_Line_Mm(xr, y_t - l_r, xr, y_t, 0.1, -2);
            Oli_Dimension_Line_Mm(xr, y_u, xr, y_u + l_r, 0.1, -2);
        }
    }

    Inclinations(D, S);
}

// Hidden edges of a diagonal frame corner: the column's faces and the beam's
// edges behind the column.
void Hidden_Edges(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    if (!Is_Variant(*D->c, kJoint_Frame_Corner, 3)) return;
    const double d = S->d, x = S->x_f, h_c = S->h_c;
    Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    if (D->plot_open) Plot_Set_Layer(0);
    Joint_Drawing_Plot_Hidden(D, true);
    Plot_Line_Styled(x, S->y_uf, x, D->H, 0, 1);
    Plot_Line_Styled(x - d * h_c, S->y_uf + h_c * S->tau_f, x - d * h_c, D->H, 0, 1);
    const double x_end = x + d * S->l_b;
    const double y_far = S->y_of + h_c * S->tau_f, y_end = S->y_of - S->l_b * S->tau_f;
    Plot_Line_Styled(x - d * h_c, y_far, x_end, y_end, 0, 1);
    const double h_j = Section_Depth_In_Joint_Plane(&S->side->beam);
    Plot_Line_Styled(x, S->y_of + h_j, x_end, y_end + h_j, 0, 1);
    Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 0, " ", 0);
    Joint_Drawing_Plot_Hidden(D, false);
}

void Force_Points(const Joint_Drawing* D, const Joint_Drawing_Side* S, double y_s) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const int mode = D->force_mode;
    const double R = D->R;
    const bool column = Joint_Drawing_Has_Column(&c);
    auto point = [&](double x, double y) {
        Oli_Filled_Circle(x, y, 0.2 * R);
        Oli_Arc(x, y, 0.2 * R, 0.0, 360.0);
    };
    Oli_Fill_Pattern(64);
    if (D->plot_open) Plot_Set_Layer(3), Plot_Set_Pen(6);
    if (mode == 0 || mode == 2 || mode == 4) {
        Plot_Set_Style_Color(6);
        double y = y_s;
        if (side.beam.has_haunch) y += S->h_v;
        if (side.connection_kind == kConnection_End_Plate) y += S->tau_f * side.end_plate.t;
        if (side.connection_kind == kConnection_Flange_Angles) y += S->tau_f * side.angle_gap;
        point(S->x_f, y);
        if (column && (c.joint_type == kJoint_Beam_Column || c.joint_type == kJoint_T_Joint)) {
            const double xc = Column_Axis_X(D, S);
            const double r_c = c.column.stiffener_top_position;
            point(xc, S->y_of + r_c);
            if (c.joint_type == kJoint_Beam_Column)
                point(xc, S->y_of + r_c + c.column.stiffener_distance);
        }
    } else if (mode == 1) {
        Plot_Set_Style_Color(4);
        if (!column) {
            point(S->x_f, y_s);
        } else {
            const double xc = Column_Axis_X(D, S);
            double y = Beam_Axis_Y(S, y_s, xc);
            if (side.connection_kind == kConnection_End_Plate) y += S->tau_f * side.end_plate.t;
            point(xc, y);
        }
    }
    Plot_Set_Style_Color(0);
}

}  // namespace

void Joint_Drawing_Annotations(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    double y_s = S->y_of + Inclined_Section_Depth(&S->side->beam, 0);
    if (Joint_Drawing_Is_Cover_Splice(D->c)) {
        // The beams of a cover-plate splice start under the top outer
        // plate: the forces act on beam 1's axis at the splice line.
        double y_1top = 0.0, y_2top = 0.0;
        Joint_Drawing_Cover_Beam_Tops(*D->c, S->y_of, &y_1top, &y_2top);
        y_s = y_1top + Joint_Drawing_System_Depth(S->side->beam.profile);
    }
    if (D->partner && S->s == 1) {
        // The mirrored half: its system line and its plate in the chain.
        System_Lines(D, S, y_s);
        Joint_Drawing_Plot_Layer_Pen(D, 2, 0);
        Plot_Set_Style_Color(0);
        Beam_Chain(D, S);
        return;
    }
    Hidden_Edges(D, S);
    System_Lines(D, S, y_s);
    Section_Marker(D, S);
    Joint_Drawing_Plot_Layer_Pen(D, 2, 0);
    Plot_Set_Style_Color(0);
    Column_Chain(D, S);
    Beam_Chain(D, S);
    Force_Points(D, S, y_s);
}
