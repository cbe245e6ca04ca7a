// The haunch of a side in the elevation: the haunch web as a filled
// triangle under the beam's lower edge (and over its upper edge for a haunch
// on both flanges), the haunch flange as a strip along the sloped edge, the
// outlines and the dimensions of the haunch depth.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

// The triangle of the haunch web from the face point (x_e, y0) by h_v away
// from the beam (sign +1 down, -1 up) and along the beam to its end, with the
// flange strip on the sloped edge; cut back to the side's cut line.
void Haunch_Triangle(const Joint_Drawing* D, const Joint_Drawing_Side* S, double x_e, double y0,
                     double h_v, double sign) {
    const Beam_Member& b = S->side->beam;
    const Joint_Drawing_Styles& st = D->styles;
    const double d = S->d, L_v = b.haunch_length, t_fv = b.haunch_flange_thickness;
    const double ab = S->alpha_b, av = S->alpha_v;
    const double p1x = x_e, p1y = y0 + sign * h_v;
    const double p2x = x_e + d * L_v, p2y = y0 - sign * L_v * std::tan(ab);
    const bool cut = S->cut && d * (p2x - S->x_c) > 0.0;
    auto fill = [&](int n, const double* xs, const double* ys, const Joint_Drawing_Style& style) {
        double cx[8], cy[8];
        const int m = cut ? Joint_Drawing_Clip(n, xs, ys, S->x_c, d, cx, cy) : n;
        if (!cut) std::copy(xs, xs + n, cx), std::copy(ys, ys + n, cy);
        if (m >= 3) Plot_Polygon(m, cx, cy, style.row, style.pattern, -1, -1);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        if (cut && !Joint_Drawing_Clip_Line(&x1, &y1, &x2, &y2, S->x_c, d)) return;
        Plot_Line_Styled(x1, y1, x2, y2, 0, 2);
    };
    const double xs[3] = {p2x, x_e, p1x};
    const double ys[3] = {p2y, y0, p1y};
    fill(3, xs, ys, st.web_style);
    const double s = std::sin(av - ab);
    if (t_fv > 0.001 && std::fabs(s) > 1e-9 && std::cos(av) != 0.0) {
        const double L_f = std::fabs(t_fv / s);
        const double q2x = p2x - d * L_f * std::cos(ab), q2y = p2y + sign * L_f * std::sin(ab);
        const double q1x = x_e, q1y = p1y - sign * t_fv / std::cos(av);
        const double fx[4] = {p1x, p2x, q2x, q1x};
        const double fy[4] = {p1y, p2y, q2y, q1y};
        fill(4, fx, fy, st.flange_style);
        line(q2x, q2y, q1x, q1y);
    }
    line(x_e, y0, p1x, p1y);
    line(p1x, p1y, p2x, p2y);
}

// The haunch of a beam resting on the column of a T-joint, at the column
// face x growing in the direction e, under the plate at y0.
void Column_Face_Haunch(const Joint_Drawing* D, const Joint_Drawing_Side* S, double x, double y0,
                        double e) {
    const Beam_Member& b = S->side->beam;
    const Joint_Drawing_Styles& st = D->styles;
    const double L_v = b.haunch_length, h_v = S->h_v, t_fv = b.haunch_flange_thickness;
    double xs[3] = {x, x, x + e * L_v};
    double ys[3] = {y0, y0 + h_v, y0};
    Plot_Polygon(3, xs, ys, st.web_style.row, st.web_style.pattern, -1, -1);
    const double sv = std::sin(S->alpha_v), cv = std::cos(S->alpha_v);
    if (t_fv > 0.001 && std::fabs(sv) > 1e-9 && std::fabs(cv) > 1e-9) {
        const double ix = x + e * (L_v - t_fv / sv), iy = y0 + h_v - t_fv / cv;
        double fx[4] = {x, x + e * L_v, ix, x};
        double fy[4] = {y0 + h_v, y0, y0, iy};
        Plot_Polygon(4, fx, fy, st.flange_style.row, st.flange_style.pattern, -1, -1);
        Plot_Line_Styled(ix, y0, x, iy, 0, 2);
    }
    Plot_Line_Styled(x, y0 + h_v, x + e * L_v, y0, 0, 2);
    Plot_Line_Styled(x, y0, x, y0 + h_v, 0, 2);
}

}  // namespace

void Joint_Drawing_Haunch(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    if (!b.has_haunch) return;
    const double d = S->d, R = D->R;
    if (Is_Variant(c, kJoint_T_Joint, 2)) {
        Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 2);
        double y0 = S->y_uf;
        if (c.right.connection_kind == kConnection_End_Plate && c.right.end_plate_bottom > 0.1)
            y0 += c.right.end_plate.t;
        Column_Face_Haunch(D, S, S->x_f, y0, d);
        Plot_Set_Style_Color(0);
        Oli_Dimension_Line_Mm(S->x_f + d * b.haunch_length, D->H + 0.6 * R, S->x_f, D->H + 0.6 * R,
                              0.1, 0);
        Column_Face_Haunch(D, S, S->x_f - d * S->h_c, y0, -d);
        return;
    }
    const double x_e = S->x_e;
    const double h_v = S->h_v;
    const double h_j = Section_Depth_In_Joint_Plane(&b);
    const double y_e = S->y_of + h_j + (b.haunch_both_flanges ? h_v : 0.0);
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    Haunch_Triangle(D, S, x_e, y_e, h_v, 1.0);
    if (b.haunch_both_flanges) Haunch_Triangle(D, S, x_e, S->y_of + h_v, h_v, -1.0);

    // The haunch depth beside its end, unless the haunch is cut.
    const double p2x = x_e + d * b.haunch_length;
    if (S->cut && d * (p2x - S->x_c) > 0.0) {
        // The beam and its haunch go on beyond the drawing: a break line
        // across both where the side ends.
        const double r = d * (S->x_c - x_e);
        const double tv = std::tan(S->alpha_v), tb = std::tan(S->alpha_b);
        const double top = b.haunch_both_flanges ? S->y_of + r * tv : S->y_of - r * tb;
        Joint_Drawing_Break_Line(D, S->x_c, top, S->x_c, y_e + h_v - r * tv);
        return;
    }
    const double p2y = y_e - b.haunch_length * std::tan(S->alpha_b);
    Plot_Set_Style_Color(0);
    const double x1 = p2x + d * 1.2 * R, x2 = p2x + d * 0.6 * R;
    if (b.inclined) Oli_Dimension_Line_Mm(x1, p2y, x1, y_e + h_v, 0.1, 0);
    Oli_Dimension_Line_Mm(x2, y_e, x2, y_e + h_v, 0.1, 0);
}
