// The bolted end-plate splice in the beam of a welded frame corner: two end
// plates back to back across the beam at L_p from the column, the bolts
// through both, the fillet welds of the plates to the beam's flanges and
// the plate thickness.
#include <cmath>

#include "drawing/joint_drawing_internal.h"
#include "foundation/ubase.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "sketches/plot_primitives.h"

namespace {}  // namespace

void Joint_Drawing_End_Plate_Splice(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    if (!b.has_end_plate_splice || !Is_Variant(c, kJoint_Frame_Corner, 1) ||
        side.connection_kind != kConnection_Welded)
        return;
    const double d = S->d, R = D->R, cb = S->c_f, sb = S->s_f, ab = S->alpha_b;
    const double L_p = b.haunch_length, t_p = b.splice_end_plate.t;
    const double l_p = b.splice_end_plate.l > 0.1 ? b.splice_end_plate.l : b.profile.d1;
    // Along the beam (ax, ay) and down across it (ux, uy).
    const double ax = d * cb, ay = -sb, ux = d * sb, uy = cb;
    const double u0x = S->x_e + d * L_p, u0y = S->y_of - L_p * S->tau_f;
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);

    if (b.inclined && std::fabs(b.beam_angle) > 5.0) {
        // The turned end's horizontal run, in grey.
        const double y = u0y + l_p * uy - 0.2 * R;
        Plot_Set_Style_Color(2);
        Oli_Dimension_Line_Mm(u0x, y, u0x + l_p * ux, y, 0.1, -2);
    }

    const Joint_Drawing_Style& st = D->styles.plate_style;
    for (int k = 0; k < 2; ++k) {
        const double x0 = u0x + k * t_p * ax, y0 = u0y + k * t_p * ay;
        double xs[4] = {x0, x0 + t_p * ax, x0 + t_p * ax + l_p * ux, x0 + l_p * ux};
        double ys[4] = {y0, y0 + t_p * ay, y0 + t_p * ay + l_p * uy, y0 + l_p * uy};
        Plot_Set_Style_Color(st.row);
        Oli_Fill_Pattern(st.pattern);
        Oli_Fill_Polygon(4, xs, ys);
        Plot_Set_Style_Color(0);
        Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 2);
        Oli_Polyline(4, xs, ys);
        Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 1);
    }
    const double u1x = u0x + t_p * ax, u1y = u0y + t_p * ay;
    const double px = u1x + 0.6 * R * ux, py = u1y + 0.6 * R * uy;
    Oli_Dimension_Line_Mm(px, py, px + t_p * ax, py + t_p * ay, 0.1, -2);
    Joint_Drawing_Plot_Layer_Pen(D, 1, 1);

    // Bolts through both plates, from the outer face on the side of larger x.
    const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(side.bolt);
    const double ox = d > 0 ? u0x + 2.0 * t_p * ax : u0x, oy = d > 0 ? u0y + 2.0 * t_p * ay : u0y;
    for (int r = 0; r < 2; ++r) {
        if (r == 1 && b.splice_pitch <= 0.1) break;
        const double e = b.splice_end_eo + r * b.splice_pitch;
        Joint_Drawing_Bolt_Rotated(D, v, ox + e * ux, oy + e * uy, 2.0 * t_p, d * ab);
    }

    // Welds of the plates to the flanges (outer corners and inner faces) and the web.
    const int row = D->styles.weld_style.row;
    auto tri = [&](double x, double y, double leg, double start, double sweep) {
        if (d < 0) start = kPi - start, sweep = -sweep;
        Plot_Arc_Sector(x, y, leg, start, sweep, row, 1, 0);
    };
    const double a_o = b.splice_values[0], a_w = b.splice_values[1], a_u = b.splice_values[2];
    const double t_fo = b.profile.d4, t_fu = b.profile.d6;
    const double u2x = u0x + 2.0 * t_p * ax, u2y = u0y + 2.0 * t_p * ay;  // second plate, outer
    const double l0x = u0x + l_p * ux, l0y = u0y + l_p * uy;
    const double l2x = u2x + l_p * ux, l2y = u2y + l_p * uy;
    if (a_o > 0.001) {
        tri(u0x, u0y, a_o, ab + kPi / 2.0, kPi / 2.0);
        tri(u2x, u2y, a_o, ab, kPi / 2.0);
        Plot_Weld_Leader2(u0x, u0y, a_o, 1, R, -1, 1, 0);
        const double leg = a_o * kJD_Sqrt2;
        tri(u0x + t_fo * ux, u0y + t_fo * uy, leg, ab + kPi, kPi / 2.0);
        tri(u2x + t_fo * ux, u2y + t_fo * uy, leg, ab + 3.0 * kPi / 2.0, kPi / 2.0);
    }
    if (a_u > 0.001) {
        tri(l0x, l0y, a_u, ab + kPi, kPi / 2.0);
        tri(l2x, l2y, a_u, ab + 3.0 * kPi / 2.0, kPi / 2.0);
        Plot_Weld_Leader2(l0x, l0y, a_u, 2, R, -1, 1, 0);
        const double leg = a_u * kJD_Sqrt2;
        tri(l0x - t_fu * ux, l0y - t_fu * uy, leg, ab + kPi / 2.0, kPi / 2.0);
        tri(l2x - t_fu * ux, l2y - t_fu * uy, leg, ab, kPi / 2.0);
    }
    if (a_w > 0.001)
        Plot_Weld_Leader2(u0x + l_p / 2.0 * ux, u0y + l_p / 2.0 * uy, a_w, S->s == 0 ? 2 : 3, R, -1,
                          1, 0);
}
