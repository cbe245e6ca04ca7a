// The end plate of a side in the elevation with the fillet welds that join
// the beam's flanges and web to it: the straight plate at the face, the
// plate along the inclined beam end of a beam resting on the column, and
// the turned plate pair of a diagonal frame corner.
//
// A fillet weld of throat a in a corner of angle theta is a triangle with
// legs a / cos(theta/2) (a sqrt 2 in a square corner).  Angles run
// counter-clockwise as seen (x + r cos phi, y - r sin phi).
#include <cmath>

#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "platform/cp850.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

struct Welds {
    const Joint_Drawing* D;
    double d;
    // A weld triangle given for the right side; the left side is its mirror.
    void Triangle(double x, double y, double r, double start, double sweep) const {
        if (d < 0) start = kPi - start, sweep = -sweep;
        Plot_Arc_Sector(x, y, r, start, sweep, D->styles.weld_style.row, 1, 0);
    }
    void Leader1(double x, double y, double a, int code) const {
        Plot_Weld_Leader1(x, y, a, code, D->R, -1, 1, 0);
    }
    void Leader2(double x, double y, double a, int code) const {
        Plot_Weld_Leader2(x, y, a, code, D->R, -1, 1, 0);
    }
};

// A. The straight plate at the face line.
void Straight_Plate(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    const double d = S->d;
    const double t_p = side.end_plate.t, l_p = side.end_plate.l;
    const double h_po = side.end_plate_top, h_pu = side.end_plate_bottom;
    double y0 = S->y_of - h_po;
    if (c.has_tension_plate) y0 += t_p * S->tau_f;
    const double x0 = S->x_f + d * S->g / 2.0;
    const double x1 = x0 + d * t_p;
    double xs[4] = {x0, x1, x1, x0};
    double ys[4] = {y0, y0, y0 + l_p, y0 + l_p};
    Joint_Drawing_Plot_Layer_Pen(D, 0, 3);
    Plot_Polygon(4, xs, ys, D->styles.plate_style.row, D->styles.plate_style.pattern, 2, 0);

    Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
    const Welds w{D, d};
    const double x_w = x1;
    const double a_o = side.weld_flange_top.a, a_w = side.weld_web.a,
                 a_u = side.weld_flange_bottom.a;
    const bool haunch = b.has_haunch != 0;
    const double theta_o = (haunch && b.haunch_both_flanges) ? -S->alpha_v : S->alpha_b;
    const double theta_u = haunch ? S->alpha_v : S->alpha_b;
    const double t_o = (haunch && b.haunch_both_flanges && S->c_v != 0.0)
                           ? b.haunch_flange_thickness / S->c_v
                           : b.face_profile.d4;
    const double t_u =
        (haunch && S->c_v != 0.0) ? b.haunch_flange_thickness / S->c_v : b.face_profile.d6;
    const bool steep_o = haunch && b.haunch_both_flanges && std::fabs(S->alpha_v) > kPi / 10.0;
    const bool steep_u = haunch && std::fabs(S->alpha_v) > kPi / 10.0;
    const int left = S->s;

    // Top flange.
    if (a_o >= 0.001) {
        if (h_po >= -0.001 && !steep_o) {
            const double beta = kPi / 2.0 - theta_o;
            const double r = a_o / std::cos(beta / 2.0);
            w.Triangle(x_w, S->y_of, r, theta_o, beta);
            w.Leader1(x_w + d * r / 2.0, S->y_of - r / 2.0, a_o, left ? 1 : 0);
        } else if (h_po < -0.001) {
            w.Triangle(x_w, S->y_of - h_po, a_o, kPi / 2.0, kPi / 2.0);
            w.Leader1(x_w, S->y_of - h_po, a_o, left ? 1 : 0);
        } else {
            w.Triangle(x_w, S->y_of, a_o, 3.0 * kPi / 2.0, kPi / 2.0 + theta_o);
            w.Leader1(x_w, S->y_of, a_o, left ? 1 : 0);
        }
        if (h_po > -t_o) {
            const double beta = kPi / 2.0 + theta_o;
            const double r = a_o / std::cos(beta / 2.0);
            w.Triangle(x_w, S->y_of + t_o, r, 3.0 * kPi / 2.0, beta);
            w.Leader1(x_w + d * r / 2.0, S->y_of + t_o + r / 2.0, a_o, left ? 2 : 3);
        }
    }
    // Bottom flange.
    if (a_u >= 0.001) {
        if (h_pu >= -0.001 && !steep_u) {
            const double beta = kPi / 2.0 + theta_u;
            const double r = a_u / std::cos(beta / 2.0);
            w.Triangle(x_w, S->y_uf, r, 3.0 * kPi / 2.0, beta);
            w.Leader1(x_w + d * r / 2.0, S->y_uf + r / 2.0, a_u, left ? 2 : 3);
        } else if (h_pu < -0.001) {
            w.Triangle(x_w, S->y_uf + h_pu, a_u, -kPi / 2.0, -kPi / 2.0);
            w.Leader1(x_w, S->y_uf + h_pu, a_u, left ? 2 : 3);
        } else {
            w.Triangle(x_w, S->y_uf, a_u, theta_u, kPi / 2.0 - theta_u);
            w.Leader1(x_w, S->y_uf, a_u, left ? 2 : 3);
        }
        if (h_pu > -t_u) {
            const double beta = kPi / 2.0 - theta_u;
            const double r = a_u / std::cos(beta / 2.0);
            w.Triangle(x_w, S->y_uf - t_u, r, theta_u, beta);
            w.Leader1(x_w + d * r / 2.0, S->y_uf - t_u - r / 2.0, a_u, left ? 1 : 0);
        }
    }
    // Web.
    w.Leader2(x_w, S->y_of + b.profile.d1 / (2.0 * S->c_f), a_w, left ? 2 : 3);
}

// B. The plate along the inclined beam end of a beam that rests on the column.
void Inclined_End_Plate(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Side& side = *S->side;
    const double d = S->d, c_f = S->c_f, s_f = S->s_f, R = D->R;
    const double t_p = side.end_plate.t, l_p = side.end_plate.l;
    // On a T-joint the plate runs on under the haunches at both faces.
    const double L_h = Is_Variant(*D->c, kJoint_T_Joint, 2) && side.beam.has_haunch
                           ? side.beam.haunch_length
                           : 0.0;
    const double h_pu = side.end_plate_bottom + L_h;
    const double q1x = S->x_f + d * h_pu * c_f, q1y = S->y_uf + t_p / c_f - h_pu * s_f;
    const double q0x = q1x - t_p * d * s_f, q0y = q1y - t_p * c_f;
    double xs[4] = {q0x, q1x, q1x - l_p * d * c_f, q0x - l_p * d * c_f};
    double ys[4] = {q0y, q1y, q1y + l_p * s_f, q0y + l_p * s_f};
    Joint_Drawing_Plot_Layer_Pen(D, 0, 3);
    Plot_Polygon(4, xs, ys, D->styles.plate_style.row, D->styles.plate_style.pattern, 2, 0);
    Plot_Set_Style_Color(0);
    const double px = q1x + 0.6 * R * d * c_f, py = q1y - 0.6 * R * s_f;
    Oli_Dimension_Line_Mm(px, py, px - t_p * d * s_f, py - t_p * c_f, 0.1, 2);

    // Welds of the column's flanges to the plate's lower face: the near face
    // (lower flange seam) and the far face (upper flange seam); the short
    // form where the plate stops short of the flange.
    Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
    const Welds w{D, d};
    const Beam_Member& b = side.beam;
    const double ab = S->alpha_b, h_c = S->h_c;
    const double a_o = side.weld_flange_top.a, a_u = side.weld_flange_bottom.a;
    const double h_po = side.end_plate_top + L_h;
    const double y_low = S->y_uf + t_p / c_f;  // plate's lower face at the face line
    const double q2x = q1x - l_p * d * c_f, q2y = q1y + l_p * s_f;
    const int right = S->s == 0;
    if (a_u >= 0.001) {
        if (h_pu >= -0.001) {
            w.Triangle(S->x_f, y_low, a_u / std::cos((kPi / 2.0 + ab) / 2.0), 3.0 * kPi / 2.0,
                       kPi / 2.0 + ab);
            w.Leader2(S->x_f, y_low, a_u, right ? 3 : 2);
        } else {
            w.Triangle(q1x, q1y, a_u, -kPi / 2.0, -kPi / 2.0);
            w.Leader2(q1x, q1y, a_u, right ? 3 : 2);
        }
    }
    if (a_o >= 0.001) {
        const double ax = S->x_f - d * h_c, ay = y_low + h_c * S->tau_f;
        if (Is_Variant(*D->c, kJoint_T_Joint, 2) && b.has_haunch) {
            // The seam lies at the far end of the haunch on the column's far face.
            const double hx = S->x_f - d * (h_c + b.haunch_length);
            w.Triangle(hx, q2y, a_o / std::cos(S->alpha_v / 2.0), 0.0, -S->alpha_v);
            w.Leader2(hx, q2y, a_o, right ? 2 : 3);
        } else if (h_po >= -0.001) {
            w.Triangle(ax, ay, a_o / std::cos((kPi / 2.0 - ab) / 2.0), kPi + ab, kPi / 2.0 - ab);
            w.Leader2(ax, ay, a_o, right ? 2 : 3);
        } else {
            w.Triangle(q2x, q2y, a_o, -kPi / 2.0, kPi / 2.0);
            w.Leader2(q2x, q2y, a_o, right ? 2 : 3);
        }
    }
    w.Leader2(S->x_f, (S->y_of + S->y_uf) / 2.0, side.weld_web.a, right ? 3 : 2);
}

// C. Two turned plates back to back on the contact line of a diagonal corner.
void Turned_Plates(const Joint_Drawing* D, const Joint_Drawing_Side* S, bool intermediate) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const double d = S->d, R = D->R;
    const double a_p = side.end_plate_angle * kJD_Deg;
    const double s_p = std::cos(a_p), c_p = std::sin(a_p);
    const double t = intermediate ? c.intermediate_plate.t / 2.0 : side.end_plate.t;
    const double l = intermediate ? c.intermediate_plate.l : side.end_plate.l;
    const double h_c = S->h_c, h_po = side.end_plate_top;
    if (std::fabs(s_p) < 1e-9) return;
    const double t0x = S->x_f - d * (h_c + h_po * s_p);
    const double t0y = S->y_uf - h_c * c_p / s_p - h_po * c_p;
    const double lx = d * s_p * l, ly = c_p * l;   // along the plates
    const double tx = d * c_p * t, ty = -s_p * t;  // across, towards the beam
    const Joint_Drawing_Styles& st = D->styles;
    Joint_Drawing_Plot_Layer_Pen(D, 0, 3);
    for (int k = 0; k < 2; ++k) {
        const double sg = k == 0 ? 1.0 : -1.0;
        double xs[4] = {t0x, t0x + sg * tx, t0x + sg * tx + lx, t0x + lx};
        double ys[4] = {t0y, t0y + sg * ty, t0y + sg * ty + ly, t0y + ly};
        Plot_Polygon(4, xs, ys, st.plate_style.row, st.plate_style.pattern, -1, -1);
        Plot_Line_Styled(xs[0], ys[0], xs[1], ys[1], 0, 1);
        Plot_Line_Styled(xs[1], ys[1], xs[2], ys[2], 0, 1);
        Plot_Line_Styled(xs[2], ys[2], xs[3], ys[3], 0, 1);
        if (!intermediate) Plot_Line_Styled(xs[3], ys[3], xs[0], ys[0], 0, 1);
        if (k == 0) {
            // Thickness dimension and the plate angle.
            Plot_Set_Style_Color(0);
            const double px = xs[2] + 0.6 * R * d * s_p, py = ys[2] + 0.6 * R * c_p;
            const double n = intermediate ? 2.0 : 1.0;
            Oli_Dimension_Line_Mm(px, py, px - n * tx, py - n * ty, 0.1, S->s == 0 ? -2 : 2);
            const double lx0 = xs[2] - 0.4 * l * s_p * d, ly0 = ys[2] - 0.4 * l * c_p;
            Plot_Line_Styled(lx0, ly0, lx0 + 0.5 * R * d, ly0, 0, 1);
            Oli_Text_Printf(lx0 + 0.25 * R * d, ly0, 0, S->s == 0 ? 3 : 1, "%d°"_cp,
                            Round_To_Pixel(side.end_plate_angle));
        }
    }
}

}  // namespace

void Joint_Drawing_End_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const bool inclined_end =
        Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_T_Joint, 2);
    const bool intermediate_shown =
        (Is_Variant(c, kJoint_Frame_Corner, 1) || Is_Variant(c, kJoint_Frame_Corner, 2)) &&
        c.intermediate_plate.t > 0.1;
    if (inclined_end)
        Inclined_End_Plate(D, S);
    else if (Is_Variant(c, kJoint_Frame_Corner, 3) || intermediate_shown)
        Turned_Plates(D, S, intermediate_shown);
    else
        Straight_Plate(D, S);
}
