// Transverse stiffeners of the column in the elevation, seen edge-on: at the
// levels of the beam's flanges, an intermediate stiffener of the side and
// the additional stiffeners at the inner flanges of a deeper beam on the
// other side; each with its thickness dimension, weld triangles and labels.
#include <cmath>
#include <initializer_list>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

struct Stiffener_Pass {
    Joint_Drawing* D;
    const Joint_Drawing_Side* S;
    double X1, X1b, l_st, leg, a_f, a_w;
    int q[4];
    bool full;

    void Plate(double y, double h) const {
        const Joint_Drawing_Style& st = D->styles.stiffener_style;
        Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
        Plot_Rectangle(X1, y + h, X1b, y - h, st.row, st.pattern, 1, 0);
    }
    void Thickness(double y, double h, int mode) const {
        const double x = X1 - 0.7 * S->d * l_st;
        Plot_Set_Style_Color(0);
        Oli_Dimension_Line_Mm(x, y - h, x, y + h, 0.1, mode);
    }
    // Weld triangles at the face-side flange, and at the far flange of a
    // full-depth stiffener.
    void Welds(double y, double h, double leg_above, bool far) const {
        if (leg <= 0.1) return;
        Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
        const int row = D->styles.weld_style.row;
        Plot_Quarter_Sector(X1, y + h, leg, q[2], row, 1, 0);
        Plot_Quarter_Sector(X1, y - h, leg_above, q[1], row, 1, 0);
        if (far && full) {
            Plot_Quarter_Sector(X1b, y + h, leg, q[3], row, 1, 0);
            Plot_Quarter_Sector(X1b, y - h, leg_above, q[0], row, 1, 0);
        }
    }
    void Label(double x, double y, double a, int code) const {
        Plot_Weld_Leader2(x, y, a, code, D->R, -1, 1, 0);
    }
    // A weld triangle given for the right side; the left side draws its mirror.
    void Sector(double x, double y, double r, double start, double sweep) const {
        if (S->d < 0) start = kJD_Pi - start, sweep = -sweep;
        Plot_Arc_Sector(x, y, r, start, sweep, D->styles.weld_style.row, 1, 0);
    }
    // A stiffener that follows the beam's slope (frame corners and T-joints).
    void Sloped(double y, double h, bool shortened) const {
        const double d = S->d, ab = S->alpha_b, c = S->c_f, tau = S->tau_f;
        const double hc = h / c,
                     yb = y + std::fabs(X1 - X1b) * tau;  // the far end follows the slope
        const Joint_Drawing_Style& st = D->styles.stiffener_style;
        Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
        Plot_Parallelogram(X1, y, X1b, yb, 0.0, 2.0 * hc, st.row, st.pattern, 1, 0);
        Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
        const int side_code = S->s == 0 ? 2 : 3;
        if (leg > 0.1) {
            Sector(X1, y - hc, leg, kJD_Pi / 2.0, ab + kJD_Pi / 2.0);
            Sector(X1, y + hc, leg, ab + kJD_Pi, kJD_Pi / 2.0 - ab);
            Label(X1 - d * leg / 2.0, y + hc + leg / 2.0, a_f, side_code);
            if (full && !shortened) {
                Sector(X1b, yb - hc, leg, ab, kJD_Pi / 2.0 - ab);
                Sector(X1b, yb + hc, leg, -kJD_Pi / 2.0, ab + kJD_Pi / 2.0);
                Label(X1b + d * leg / 2.0, yb + hc + leg / 2.0, a_f, 3);
            }
        }
        if (a_w > 0.1) Label(X1 - 0.4 * d * l_st, y + hc + 0.4 * l_st * tau, a_w, side_code);
    }
};

// The diagonal stiffener of a frame corner's web panel, centred at (cx, cy).
void Diagonal(const Stiffener_Pass& P, double cx, double cy) {
    const Joint_Drawing* D = P.D;
    const Column_Member& col = D->c->column;
    const double d = P.S->d, ab = P.S->alpha_b;
    const double t_d = col.diagonal_plate.t, l_d = col.diagonal_plate.l;
    const double a_d = col.diagonal_angle * kJD_Deg;
    const double ux = d * std::cos(a_d), uy = std::sin(a_d);
    const double vx = d * std::sin(a_d), vy = -std::cos(a_d);
    const Joint_Drawing_Style& st = D->styles.stiffener_style;
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    Plot_Rectangle_Rotated(cx, cy, t_d, l_d, d * (kJD_Pi / 2.0 - a_d), st.row, st.pattern, 1, 0);
    Plot_Set_Style_Color(0);
    const double px = cx + 0.2 * l_d * ux, py = cy + 0.2 * l_d * uy;
    Oli_Dimension_Line_Mm(px + t_d / 2.0 * vx, py + t_d / 2.0 * vy, px - t_d / 2.0 * vx,
                          py - t_d / 2.0 * vy, 0.1, -2);
    Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
    auto corner = [&](double su, double sv, double* x, double* y) {
        *x = cx + su * l_d / 2.0 * ux + sv * t_d / 2.0 * vx;
        *y = cy + su * l_d / 2.0 * uy + sv * t_d / 2.0 * vy;
    };
    double x, y;
    if (P.a_f > 0.1) {
        const double a = P.a_f, q = kJD_Pi / 2.0 - a_d;
        corner(-1, -1, &x, &y);
        const double r0 = a / std::cos(q / 2.0);
        P.Sector(x, y, r0, 3.0 * kJD_Pi / 2.0, q);
        P.Label(x + d * r0 / 2.0, y + r0 / 2.0, a, 2);
        corner(-1, 1, &x, &y);
        P.Sector(x, y, a / std::cos((ab + a_d) / 2.0), -a_d, ab + a_d);
        corner(1, 1, &x, &y);
        P.Sector(x, y, r0, kJD_Pi / 2.0, q);
        corner(1, -1, &x, &y);
        P.Sector(x, y, a / std::cos(a_d / 2.0), kJD_Pi, -a_d);
    }
    if (P.a_w > 0.1) P.Label(cx + t_d / 2.0 * vx, cy + t_d / 2.0 * vy, P.a_w, 0);
}

// How far the left pass's reference lies below the right pass's where the
// column's stiffener levels are measured, so that the left pass keeps the
// right beam's stiffener levels: the beams' level offset, and on a two-sided
// T-joint of variant 1 the difference of the beam edges at the face lines,
// y_of,l - y_of,r = offset + t_p,r tan(alpha_b,r) - t_p,l tan(alpha_b,l) for
// the sides with an end plate on an inclined beam.
double Left_Level_Difference(const Joint_Connection& c) {
    double delta = c.beam_level_offset;
    if (!Is_Variant(c, kJoint_T_Joint, 1) || c.joint_side != kSide_Both) return delta;
    return delta + Joint_Drawing_Face_Rise(c, c.right) - Joint_Drawing_Face_Rise(c, c.left);
}

}  // namespace

void Joint_Drawing_Column_Stiffeners(Joint_Drawing* D, const Joint_Drawing_Side* S,
                                     bool column_pass) {
    const Joint_Connection& c = *D->c;
    const Column_Member& col = c.column;
    if (!Joint_Drawing_Has_Column(&c) || !col.stiffeners) return;
    if (Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_Frame_Corner, 3) ||
        Is_Variant(c, kJoint_T_Joint, 2))
        return;
    const Joint_Side& side = *S->side;
    const double d = S->d;
    Stiffener_Pass P{};
    P.D = D;
    P.S = S;
    P.X1 = S->x_f - d * S->t_c;
    P.l_st = col.stiffener_plate.l;
    if (P.l_st < 0.1) P.l_st = S->h_c - col.profile.d4 - col.profile.d6;
    P.X1b = P.X1 - d * P.l_st;
    int present = 0;
    Plate plate{};
    Joint_Get_Side_Plate_Ext(&c, S->s, 0, &present, nullptr, &P.a_f, &P.a_w, &plate);
    const double t_st = present ? plate.t : col.stiffener_plate.t;
    P.leg = P.a_f * kJD_Sqrt2;
    const int qr[4] = {0, 1, 2, 3}, ql[4] = {1, 0, 3, 2};
    for (int k = 0; k < 4; ++k) P.q[k] = S->s == 0 ? qr[k] : ql[k];
    P.full = col.stiffener_full_depth != 0;

    double y_1 = S->y_of + col.stiffener_top_position;
    if (S->s == 1) y_1 -= Left_Level_Difference(c);
    const double d_st = col.stiffener_distance;
    const double y_2 = y_1 + d_st;

    // Upper stiffener.
    const bool head = Is_Variant(c, kJoint_Frame_Corner, 1) || Is_Variant(c, kJoint_T_Joint, 1);
    double h = t_st / 2.0;
    if (column_pass && !head) {
        P.Plate(y_1, h);
        P.Thickness(y_1, h, -2);
        double leg_above = P.leg;
        if (side.connection_kind == kConnection_Welded && side.column_end_e1 > 0.1 &&
            side.column_end_e1 + 0.001 < P.leg)
            leg_above = P.a_f;
        if (side.connection_kind == kConnection_End_Plate && P.leg > side.end_plate_top + 0.001)
            leg_above = P.a_f;
        if (P.leg > 0.1) {
            P.Welds(y_1, h, leg_above, true);
            const double ly = leg_above < P.leg ? y_1 - h : y_1 - h - P.leg / 2.0;
            if (P.full)
                P.Label(P.X1b + d * P.leg / 2.0, ly, P.a_f, 1);
            else
                P.Label(P.X1 - d * P.leg / 2.0, ly, P.a_f, 1);
        }
        if (P.a_w > 0.1) P.Label(P.X1 - 0.4 * d * P.l_st, y_1 - h, P.a_w, 1);
    }

    // Intermediate and lower stiffener.
    if (d_st > 0.1) {
        const bool intermediate = side.intermediate_stiffeners_given > 0;
        double p = intermediate ? side.intermediate_stiffener_position : d_st;
        if (p <= 0.1) p = d_st;
        double y = y_1 + p;
        bool first = true;
        for (int guard = 0; guard < 4 && y < y_2 + 0.001; ++guard) {
            const bool is_intermediate = intermediate && first && p < d_st - 0.001;
            Stiffener_Pass Q = P;
            h = t_st / 2.0;
            if (is_intermediate) {
                if (side.intermediate_stiffener_length > 0.1) {
                    Q.X1b = Q.X1 - d * side.intermediate_stiffener_length;
                    Q.full = false;
                }
                if (side.intermediate_stiffener_thickness > 0.1)
                    h = side.intermediate_stiffener_thickness / 2.0;
            }
            if ((is_intermediate || column_pass) && col.stiffener_layout) {
                Q.Sloped(y, h, is_intermediate);
            } else if (is_intermediate || column_pass) {
                Q.Plate(y, h);
                // The thickness above the plate, away from its weld labels
                // under it (at a small scale they reach the thickness's
                // place under the plate).
                Q.Thickness(y, h, -2);
                if (Q.leg > 0.1) {
                    Q.Welds(y, h, Q.leg, true);
                    Q.Label(Q.X1 - d * Q.leg / 2.0, y + h + Q.leg / 2.0, Q.a_f,
                            col.diagonal_present ? 2 : Q.q[2]);
                    if (Q.full) Q.Label(Q.X1b + d * Q.leg / 2.0, y + h + Q.leg / 2.0, Q.a_f, 3);
                }
                if (Q.a_w > 0.1) Q.Label(Q.X1 - 0.4 * d * Q.l_st, y + h, Q.a_w, S->s == 0 ? 2 : 3);
            }
            if (is_intermediate) {
                const double x = S->x_f - 0.6 * d * S->h_c;
                Plot_Set_Style_Color(0);
                Oli_Dimension_Line_Mm(x, y - p, x, y, 0.1, -2);
            }
            if (y > y_2 + h) break;
            if (is_intermediate) {
                y += d_st - p;
            } else {
                y += d_st;
            }
            first = false;
        }
    }

    // Additional stiffeners at the inner flanges of a deeper beam opposite.
    if (column_pass) {
        h = col.stiffener_plate.t / 2.0;
        for (double e : {col.extra_stiffener_bottom, col.extra_stiffener_top}) {
            if (e <= 0.1) continue;
            const double y = y_1 + e;
            P.Plate(y, h);
            P.Thickness(y, h, -2);
            P.Welds(y, h, P.leg, true);
        }
        if (Is_Variant(c, kJoint_Frame_Corner, 1) && col.diagonal_present) {
            const double cw = S->h_c - col.profile.d4 - col.profile.d6;
            Diagonal(P, (P.X1 + P.X1b) / 2.0, y_1 + d_st / 2.0 + cw * S->tau_f / 2.0);
        }
    }
}
