// Transverse stiffeners of the column in the elevation, seen edge-on: at the
// levels of the beam's flanges, an intermediate stiffener of the side and
// the additional stiffeners at the inner flanges of a deeper beam on the
// other side; each with its thickness dimension, weld triangles and labels.
#include <cmath>
#include <initializer_list>

#include "components/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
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
};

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
    if (S->s == 1) y_1 -= c.beam_level_offset;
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
            if (is_intermediate || column_pass) {
                Q.Plate(y, h);
                Q.Thickness(y, h, 2);
                if (Q.leg > 0.1) {
                    Q.Welds(y, h, Q.leg, true);
                    Q.Label(Q.X1 - d * Q.leg / 2.0, y + h + Q.leg / 2.0, Q.a_f,
                            col.diagonal_present ? 2 : Q.q[2]);
                    if (Q.full) Q.Label(Q.X1b + d * Q.leg / 2.0, y + h + Q.leg / 2.0, Q.a_f, 3);
                }
                if (Q.a_w > 0.1) Q.Label(Q.X1 - 0.4 * d * Q.l_st, y + h, Q.a_w, S->s == 0 ? 2 : 3);
                if (is_intermediate) {
                    const double x = S->x_f - 0.6 * d * S->h_c;
                    Plot_Set_Style_Color(0);
                    Oli_Dimension_Line_Mm(x, y - p, x, y, 0.1, -2);
                }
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
    }
}
