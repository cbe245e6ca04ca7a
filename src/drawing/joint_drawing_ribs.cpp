// Triangular ribs in the corner between the connection face and the beam's
// flanges, and the transverse stiffeners of the beam (at the haunch's end,
// over the column flanges of a beam resting on the column), each with its
// fillet welds, weld labels and thickness dimension.
#include <cmath>
#include <initializer_list>

#include "drawing/joint_drawing_internal.h"
#include "foundation/ubase.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

// A rib at the corner K growing along the beam in the direction e and away
// from the flange in the direction v, its corner cut off by the cope c.
void Rib(const Joint_Drawing* D, double xk, double yk, double e, double v, double b_R, double l_R,
         double c) {
    double xs[4] = {xk, xk, xk + e * b_R, xk + e * c};
    double ys[4] = {yk + v * c, yk + v * l_R, yk, yk};
    Joint_Drawing_Fill_Outline(4, xs, ys, D->styles.stiffener_style);
}

// One beam stiffener with its foot Q0 on the inner face of the lower flange.
// Its faces run in the direction phi (measured as the beam angle, for the
// right side): at right angles to the beam, phi = alpha_b + pi/2, unless
// the stiffener stands in the plane of the end plate.
struct Beam_Stiffener {
    const Joint_Drawing* D;
    const Joint_Drawing_Side* S;
    double t, l, a_f, a_w, c, s;

    void Draw(double q0x, double q0y, double f, bool at_column, int dim_mode, int code_0,
              int code_1, int web_code) const {
        Draw_Along(q0x, q0y, S->alpha_b + kPi / 2.0, f, at_column, dim_mode, code_0, code_1,
                   web_code);
    }

    void Draw_Along(double q0x, double q0y, double phi, double f, bool at_column, int dim_mode,
                    int code_0, int code_1, int web_code) const {
        const Beam_Member& b = S->side->beam;
        const double d = S->d, alpha = S->alpha_b;
        // psi, the angle between flange and face: the thickness t and the
        // clear web l, both measured at right angles, grow by 1 / sin psi
        // along the flange and along the face.
        const double psi = phi - alpha;
        const double k = 1.0 / std::sin(psi);
        // Along the beam (t) and along the face, upwards (l); mirrored on the left side.
        const double ax = d * c * k, ay = -s * k;
        const double ux = d * std::cos(phi) * k, uy = -std::sin(phi) * k;
        const double q1x = q0x + t * ax, q1y = q0y + t * ay;
        const double q2x = q1x + l * ux, q2y = q1y + l * uy;
        const double q3x = q0x + l * ux, q3y = q0y + l * uy;
        double xs[4] = {q0x, q1x, q2x, q3x};
        double ys[4] = {q0y, q1y, q2y, q3y};
        const Joint_Drawing_Styles& st = D->styles;
        Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
        if (!at_column) {
            Plot_Polygon(4, xs, ys, st.stiffener_style.row, st.stiffener_style.pattern, 1, 0);
        } else {
            Plot_Polygon(4, xs, ys, st.stiffener_style.row, st.stiffener_style.pattern, -1, -1);
            Plot_Line_Styled(q0x, q0y, q1x, q1y, 0, 1);
            Plot_Line_Styled(q1x, q1y, q2x, q2y, 0, 1);
            Plot_Line_Styled(q3x, q3y, q0x, q0y, 0, 1);
            if (b.stiffener_plate.l > 0.1) Plot_Line_Styled(q2x, q2y, q3x, q3y, 0, 1);
        }
        // Thickness across the plate at f of its length, at right angles to its faces.
        Plot_Set_Style_Color(0);
        const double px = q0x + f * l * ux, py = q0y + f * l * uy;
        const double nx = d * std::sin(phi), ny = std::cos(phi);
        Oli_Dimension_Line_Mm(px + t * nx, py + t * ny, px, py, 0.1, dim_mode);
        Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
        const int row = st.weld_style.row;
        if (a_f > 0.001) {
            // The fillet in the corner of angle sweep between face and flange.
            auto tri = [&](double x, double y, double start, double sweep) {
                const double leg = a_f / std::cos(sweep / 2.0);
                if (d < 0) start = kPi - start, sweep = -sweep;
                Plot_Arc_Sector(x, y, leg, start, sweep, row, 1, 0);
                return leg;
            };
            const double leg_0 = tri(q0x, q0y, phi, kPi - psi);
            const double leg_1 = tri(q1x, q1y, alpha, psi);
            if (b.stiffener_full_depth || at_column) {
                tri(q3x, q3y, alpha + kPi, psi);
                tri(q2x, q2y, phi + kPi, kPi - psi);
            }
            Plot_Weld_Leader1(q0x - d * leg_0 / 2.0, q0y, a_f, code_0, D->R, -1, 1, 0);
            Plot_Weld_Leader1(q1x + d * leg_1 / 2.0, q1y, a_f, code_1, D->R, -1, 1, 0);
        }
        if (a_w > 0.001)
            Plot_Weld_Leader2((q1x + q2x) / 2.0, (q1y + q2y) / 2.0, a_w, web_code, D->R, -1, 1, 0);
    }
};

// The direction of the faces of the stiffener pair over the column when
// it stands in the plane of the side's end plate (stiffener_mode 2): the
// straight plate is vertical, the turned plates of a diagonal frame corner
// stand at their end-plate angle; a plate lying along the beam (variant 2)
// leaves the pair at right angles to the beam.
double Pair_Face_Angle(const Joint_Connection& c, const Joint_Drawing_Side* S) {
    const Joint_Side& side = *S->side;
    const double normal = S->alpha_b + kPi / 2.0;
    if (side.connection_kind != kConnection_End_Plate || side.stiffener_mode != 2) return normal;
    if (Is_Variant(c, kJoint_Frame_Corner, 2)) return normal;
    if (Is_Variant(c, kJoint_Frame_Corner, 3)) {
        const double a_p = side.end_plate_angle * kJD_Deg;
        // Faces nearly along the flange cannot stand on it.
        return std::fabs(std::sin(kPi - a_p - S->alpha_b)) > 0.1 ? kPi - a_p : normal;
    }
    return std::fabs(std::cos(S->alpha_b)) > 0.1 ? kPi / 2.0 : normal;
}

}  // namespace

void Joint_Drawing_Ribs(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    if (!side.rib || side.connection_kind == kConnection_Flange_Angles || b.has_haunch ||
        b.inclined || Is_Variant(c, kJoint_Frame_Corner, 2) ||
        Is_Variant(c, kJoint_Frame_Corner, 3))
        return;
    const double l_R = side.rib_plate.l;
    const double b_R = side.rib_plate.b < 0.1 ? l_R : side.rib_plate.b;
    const double cope =
        side.rib_cope < 0.1 ? side.weld_flange_top.a * 3.0 / kJD_Sqrt2 : side.rib_cope;
    const bool end_plate = side.connection_kind == kConnection_End_Plate;
    const double t_p = end_plate ? side.end_plate.t : 0.0;
    const double d = S->d;
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 2);
    if (Is_Variant(c, kJoint_T_Joint, 2)) {
        const double y_near = S->y_uf + (end_plate && side.end_plate_bottom > 0.1 ? t_p : 0.0);
        const double y_far = S->y_uf + (end_plate && side.end_plate_top > 0.1 ? t_p : 0.0);
        Rib(D, S->x_f, y_near, d, 1.0, b_R, l_R, cope);
        Rib(D, S->x_f - d * S->h_c, y_far, -d, 1.0, b_R, l_R, cope);
    } else {
        const double h_j = S->y_uf - S->y_of;
        if (c.joint_type == kJoint_Beam_Column) {
            const double x = S->x_e - (end_plate && side.end_plate_top < 0.1 ? d * t_p : 0.0);
            Rib(D, x, S->y_of, d, -1.0, b_R, l_R, cope);
        }
        const double x = S->x_e - (end_plate && side.end_plate_bottom < 0.1 ? d * t_p : 0.0);
        Rib(D, x, S->y_of + h_j, d, 1.0, b_R, l_R, cope);
    }
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 1);
}

void Joint_Drawing_Beam_Stiffeners(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Beam_Member& b = S->side->beam;
    if (!b.stiffeners) return;
    const Steel_Profile& p = b.profile;
    Beam_Stiffener st{D, S, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    st.t = b.stiffener_plate.t;
    st.l = b.stiffener_plate.l < 0.1 ? p.d1 - p.d4 - p.d6 : b.stiffener_plate.l;
    st.a_f = b.stiffener_weld_flange;
    st.a_w = b.stiffener_weld_web;
    st.c = S->c_f;
    st.s = S->s_f;
    const double d = S->d, t_fu = p.d6;
    const double web_code = S->alpha_b * 180.0 / kPi <= 0.1 ? 3 : 0;
    const Steel_Profile& col = c.column.profile;
    if (Is_Variant(c, kJoint_T_Joint, 2)) {
        // One on each side of the column, on the inner face of the lower flange.
        const double y = S->y_uf - t_fu;
        const double sv = std::sin(S->alpha_v), tv = std::tan(S->alpha_v);
        const double t_near = S->s == 0 ? col.d6 : col.d4, t_far = S->s == 0 ? col.d4 : col.d6;
        double off_near = t_near / 2.0, off_far = t_far / 2.0;
        if (b.has_haunch && std::fabs(sv) > 1e-9 && std::fabs(tv) > 1e-9) {
            // The haunch flange's end, met t_p higher behind an end plate.
            double shift = 0.0;
            if (S->side->connection_kind == kConnection_End_Plate)
                shift = S->side->end_plate.t / tv;
            off_near = -(b.haunch_length - b.haunch_flange_thickness / sv / 2.0 - shift);
            off_far = off_near;
        }
        const double x_near = S->x_f - d * off_near - d * st.t / 2.0;
        const double x_far = S->x_f - d * (S->h_c - off_far) - d * st.t / 2.0;
        st.Draw(x_far, y, 0.7, true, -2, 2, 1, 2);
        st.Draw(x_near, y, 0.7, true, 2, 0, 3, 3);
        return;
    }
    if (b.has_haunch) {
        // At the haunch's end, unless the side is cut before it.
        const double L_v = b.haunch_length;
        const double h_j = S->y_uf - S->y_of;
        const double y_e = S->y_of + (b.haunch_both_flanges ? S->h_v : 0.0) + h_j;
        double q0x = S->x_e + d * L_v, q0y = y_e - L_v * S->tau_f;
        if (S->cut && d * (q0x - S->x_c) > 0.001) return;
        q0x -= d * S->s_f * t_fu, q0y -= S->c_f * t_fu;
        st.Draw(q0x, q0y, 0.3, false, -2, 1, 2, int(web_code));
        return;
    }
    if (c.joint_type != kJoint_Frame_Corner && c.joint_type != kJoint_T_Joint) return;
    // Over the column's flanges, centred on their middle lines.
    const double t_near = S->s == 0 ? col.d6 : col.d4, t_far = S->s == 0 ? col.d4 : col.d6;
    const double y = S->y_uf - t_fu;
    const double phi = Pair_Face_Angle(c, S);
    for (double xm : {S->x_f - d * (S->h_c - t_far / 2.0), S->x_f - d * t_near / 2.0}) {
        const double r = d * (S->x_f - xm);
        // The foot's middle on the flange's inner face at xm.
        const double half = st.t / (2.0 * std::sin(phi - S->alpha_b));
        st.Draw_Along(xm - d * half * S->c_f, y + r * S->tau_f + half * S->s_f, phi, 0.7, true, -2,
                      1, 2, 3);
    }
}
