// The haunch of a side in the elevation: the haunch web as a filled
// triangle under the beam's lower edge (and over its upper edge for a haunch
// on both flanges), the haunch flange as a strip along the sloped edge, the
// outlines and the dimensions of the haunch depth.
#include <cmath>

#include "components/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

// The triangle of the haunch web from the face point (x_e, y0) down by h_v
// and along the beam to its end, with the flange strip on the sloped edge.
void Haunch_Triangle(const Joint_Drawing* D, const Joint_Drawing_Side* S, double x_e, double y0,
                     double h_v, double sign) {
    const Beam_Member& b = S->side->beam;
    const Joint_Drawing_Styles& st = D->styles;
    const double d = S->d, L_v = b.haunch_length, t_fv = b.haunch_flange_thickness;
    const double ab = S->alpha_b, av = S->alpha_v;
    const double p1x = x_e, p1y = y0 + sign * h_v;
    const double p2x = x_e + d * L_v, p2y = y0 - sign * L_v * std::tan(ab);
    double xs[4] = {p2x, x_e, p1x, p2x};
    double ys[4] = {p2y, y0, p1y, p2y};
    Plot_Polygon(4, xs, ys, st.web_style.row, st.web_style.pattern, -1, -1);
    const double s = std::sin(av - ab);
    if (t_fv > 0.001 && std::fabs(s) > 1e-9 && std::cos(av) != 0.0) {
        const double L_f = std::fabs(t_fv / s);
        const double q2x = p2x - d * L_f * std::cos(ab), q2y = p2y + sign * L_f * std::sin(ab);
        const double q1x = x_e, q1y = p1y - sign * t_fv / std::cos(av);
        double fx[4] = {p1x, p2x, q2x, q1x};
        double fy[4] = {p1y, p2y, q2y, q1y};
        Plot_Polygon(4, fx, fy, st.flange_style.row, st.flange_style.pattern, -1, -1);
        Plot_Line_Styled(q2x, q2y, q1x, q1y, 0, 2);
    }
    Plot_Line_Styled(x_e, y0, p1x, p1y, 0, 2);
    Plot_Line_Styled(p1x, p1y, p2x, p2y, 0, 2);
}

}  // namespace

void Joint_Drawing_Haunch(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    if (!b.has_haunch || Is_Variant(c, kJoint_T_Joint, 2)) return;
    const double d = S->d, R = D->R;
    double x_e = S->x_f + d * S->g / 2.0;
    if (side.connection_kind == kConnection_End_Plate) x_e += d * side.end_plate.t;
    if (side.connection_kind == kConnection_Flange_Angles) x_e += d * side.angle_gap;
    const double h_v = Joint_Haunch_Height(b.haunch_length, S->alpha_b, S->alpha_v);
    const double y_e = S->y_uf;
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    Haunch_Triangle(D, S, x_e, y_e, h_v, 1.0);
    if (b.haunch_both_flanges) Haunch_Triangle(D, S, x_e, S->y_of + h_v, h_v, -1.0);

    // The haunch depth beside its end.
    const double p2x = x_e + d * b.haunch_length;
    const double p2y = y_e - b.haunch_length * std::tan(S->alpha_b);
    Plot_Set_Style_Color(0);
    if (b.inclined) Oli_Dimension_Line_Mm(p2x + 1.2 * R, p2y, p2x + 1.2 * R, y_e + h_v, 0.1, 0);
    Oli_Dimension_Line_Mm(p2x + 0.6 * R, y_e, p2x + 0.6 * R, y_e + h_v, 0.1, 0);
}
