// The beam of a side in the elevation: the web as a filled polygon, the
// flanges as filled strips along its edges, the outline, the end lines and
// the profile's name near the far end.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "components/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "printlist/text_utils.h"
#include "sketches/plot_primitives.h"

void Joint_Drawing_Beam(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    const Joint_Drawing_Styles& st = D->styles;
    const double d = S->d;
    const double s_b = S->s_f, c_b = S->c_f, tau = S->tau_f;
    const double h_b = b.profile.d1;
    const double t_fo = b.profile.d4, t_fu = b.profile.d6;
    const double h_j = S->y_uf - S->y_of;

    // End face and outline points E_o, E_u (near) and F_o, F_u (far).
    double x_e = S->x_f + d * S->g / 2.0;
    if (side.connection_kind == kConnection_End_Plate) x_e += d * side.end_plate.t;
    if (side.connection_kind == kConnection_Flange_Angles) x_e += d * side.angle_gap;
    if (side.connection_kind == kConnection_Cover_Plates) x_e += d * c.beam_gap / 2.0;
    double h_v = 0.0;
    if (b.has_haunch)
        h_v = Joint_Haunch_Height(b.haunch_length, S->alpha_b, b.haunch_angle * kJD_Deg);
    const double y_e = (b.has_haunch && b.haunch_both_flanges) ? S->y_of + h_v : S->y_of;
    const double Eo_x = x_e, Eo_y = y_e;
    const double Eu_x = x_e, Eu_y = y_e + h_j;
    double Fo_x, Fo_y, Fu_x, Fu_y;
    const bool cut_end = b.has_haunch || b.has_end_plate_splice;
    if (!cut_end) {
        Fu_x = Eu_x + d * S->l_b, Fu_y = Eu_y - S->l_b * tau;
        Fo_x = Eo_x + d * S->l_b, Fo_y = Eo_y - S->l_b * tau;
    } else {
        const double l = h_b / 2.0 + b.haunch_length;
        Fu_x = Eu_x + d * l, Fu_y = Eu_y - l * tau;
        Fo_x = Fu_x - d * h_b * s_b, Fo_y = Fu_y - h_b * c_b;
    }

    // Web.
    {
        double xs[4] = {Eo_x, Eu_x, Fu_x, Fo_x};
        double ys[4] = {Eo_y, Eu_y, Fu_y, Fo_y};
        if (D->plot_open) {
            Plot_Set_Pen(6);
            Plot_Set_Linetype(3);
        }
        Plot_Polygon(4, xs, ys, st.web_style.row, st.web_style.pattern, -1, -1);
        if (D->plot_open) {
            Plot_Set_Pen(2);
            Plot_Set_Linetype(0);
        }
    }

    // Upper flange.
    if (t_fo > 0.001) {
        const double Q1_x = Eo_x, Q1_y = Eo_y + t_fo / c_b;
        double Q2_x = Fo_x, Q2_y = Fo_y + t_fo;
        if (cut_end) Q2_x = Fo_x + d * t_fo * s_b, Q2_y = Fo_y + t_fo * c_b;
        double xs[4] = {Eo_x, Q1_x, Q2_x, Fo_x};
        double ys[4] = {Eo_y, Q1_y, Q2_y, Fo_y};
        Plot_Polygon(4, xs, ys, st.flange_style.row, st.flange_style.pattern, -1, -1);
        Plot_Line_Styled(Q1_x, Q1_y, Q2_x, Q2_y, 0, 2);
        Plot_Line_Styled(Eo_x, Eo_y, Q1_x, Q1_y, 0, 2);
    }

    // Lower flange.
    if (t_fu > 0.001) {
        double xs[4], ys[4];
        xs[0] = Fu_x, ys[0] = Fu_y;
        if (!cut_end) {
            xs[1] = Fu_x, ys[1] = Fu_y - t_fu;
            xs[2] = Eu_x, ys[2] = Eu_y - t_fu;
        } else {
            xs[1] = Fu_x - d * t_fu * s_b, ys[1] = Fu_y - t_fu * c_b;
            xs[2] = Eu_x, ys[2] = Eu_y - t_fu / c_b;
        }
        xs[3] = Eu_x, ys[3] = Eu_y;
        Plot_Polygon(4, xs, ys, st.flange_style.row, st.flange_style.pattern, -1, -1);
        Plot_Line_Styled(xs[1], ys[1], xs[2], ys[2], 0, 2);
        Plot_Line_Styled(Eu_x, Eu_y, xs[2], ys[2], 0, 2);
    }

    // Outline and end lines.
    Plot_Line_Styled(Fu_x, Fu_y, Eu_x, Eu_y, 0, 2);
    Plot_Line_Styled(Eo_x, Eo_y, Fo_x, Fo_y, 0, 2);
    if (Joint_Drawing_Has_Column(&c)) {
        Plot_Line_Styled(Eo_x, Eo_y, Eu_x, Eu_y, 0, 2);
        Plot_Line_Styled(Fu_x, Fu_y, Fo_x, Fo_y, st.web_style.row, 1);
    } else if (c.joint_type == kJoint_Beam_Splice &&
               (side.connection_kind != kConnection_Cover_Plates || c.beam_gap > 0.001)) {
        Plot_Line_Styled(Eo_x, Eo_y, Eu_x, Eu_y, 0, 2);
    }

    // Profile name inside the beam near its far end.
    if (b.profile.source == kProfile_Catalogue) {
        char name[kProfile_Name_Size];
        std::memcpy(name, b.profile.name, sizeof name);
        name[sizeof name - 1] = '\0';
        Trim_Trailing_Blanks(name);
        Plot_Set_Style_Color(0);
        Oli_Text_Printf(Fo_x, Fo_y, 2, d > 0 ? 1 : 3, "%s", name);
    }
}
