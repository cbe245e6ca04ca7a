// The column in the elevation: web and flanges as filled strips from the
// column head down to the drawing's lower edge, the outline and the
// profile's name along it.  Drawn once per drawing, in the first drawn pass.
#include <cmath>
#include <cstring>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "printlist/text_utils.h"
#include "sketches/plot_primitives.h"

namespace {

// The side plate thickness of a frame corner of variant 1, seen from the head.
double Side_Plate_Shift(const Joint_Connection& c, int s, double c_b) {
    if (!Is_Variant(c, kJoint_Frame_Corner, 1)) return 0.0;
    int present = 0;
    Plate plate{};
    Joint_Get_Side_Plate(&c, s, 0, &present, nullptr, nullptr, nullptr, &plate);
    // A plate of 0.1 or less counts as absent, and a cosine near zero is caught before the
    // division.
    if (!present || plate.t <= 0.1 || std::fabs(c_b) < 1e-9) return 0.0;
    // Negative because callers subtract the shift from an upward offset: with t = 10 and c_b = 1
    // the result is -10, and y_r - dz puts the head 10 lower, y growing downwards.
    return -plate.t / c_b;
}

}  // namespace

// y of the column head at the face the side's beam meets.
double Joint_Drawing_Column_Top(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const double y_r = S->y_of;
    const double h = S->y_uf - S->y_of;
    const int kind = side.connection_kind;
    const double dz = Side_Plate_Shift(c, S->s, S->c_f);
    double s_up = dz;
    // The end plate's projection replaces the plain shift but still carries it: a projection of 20
    // with dz = -10 leaves the head 10 above the beam's upper edge.
    if (kind == kConnection_End_Plate && side.end_plate_top > 0.1)
        s_up = side.end_plate_top + dz;
    else if (kind == kConnection_Flange_Angles)
        s_up = dz + side.angle_profile.d3;

    // Here the beam lies over the column, so the head starts from the beam's lower edge; y_r + h
    // is simply y_uf.
    if (Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_Frame_Corner, 3) ||
        Is_Variant(c, kJoint_T_Joint, 2)) {
        double y = y_r + h;
        // The plate thickness is divided by the cosine to measure it vertically along the column
        // face. Variant 3 gets no allowance here because Joint_Drawing_Column adds its turned
        // plate with that plate's own angle.
        if (kind == kConnection_End_Plate && c.variant == 2) y += side.end_plate.t / S->c_f;
        return y;
    }
    if (c.joint_type == kJoint_Frame_Corner) {
        if (kind == kConnection_Welded)
            return c.intermediate_plate_top > 0.1 ? y_r - (c.intermediate_plate_top + dz)
                                                  : y_r - dz;
        // The head plate fills the top of the column's height, so the steel ends lower by its
        // vertical thickness: 15 thick, level, with s_up = 20 gives y_r - 5.
        if (kind == kConnection_End_Plate && c.head_plate_thickness > 0.1 && !c.has_tension_plate)
            return y_r + c.head_plate_thickness / S->c_f - s_up;
        return y_r - s_up;
    }
    const double e1 = side.column_end_e1;
    // Without an end distance the column runs up to y = 0.
    if (e1 <= 0.001) return 0.0;
    if (kind == kConnection_Welded) return y_r - e1;
    // The end distance counts from the first bolt row, not from the beam edge: e1 = 60, row edge
    // 40 and s_up = 30 put the row at y_r + 10 and the head at y_r - 50.
    return y_r - e1 + side.first_row_edge - s_up;
}

void Joint_Drawing_Column(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    if (!Joint_Drawing_Has_Column(&c) || D->column_drawn) return;
    // Stored as side + 1, so that side 0 also leaves a non-zero mark and the next pass returns
    // early.
    D->column_drawn = S->s + 1;
    const Steel_Profile& p = c.column.profile;
    const double d = S->d;
    const double h_c = S->h_c;
    const double H = D->H;
    const double R = D->R;
    const double x_c = S->x_f;
    const double t_1 = p.d4, t_2 = p.d6;
    // Side 0 meets the flange of thickness d6, side 1 the one of d4; near and far are seen from
    // the drawn beam.
    const double t_near = S->s == 0 ? t_2 : t_1;
    const double t_far = S->s == 0 ? t_1 : t_2;
    const double y_t = Joint_Drawing_Column_Top(D, S);

    // Slope of the head.
    double m = 0.0;
    // m is the change of y per unit of depth from the near face to the far one, so a positive m
    // lowers the far edge: m = 0.1 over h_c = 300 gives 30.
    if (S->side->beam.inclined &&
        (Is_Variant(c, kJoint_Frame_Corner, 1) || Is_Variant(c, kJoint_Frame_Corner, 2) ||
         Is_Variant(c, kJoint_T_Joint, 2)))
        m = S->tau_f;
    else if (Is_Variant(c, kJoint_T_Joint, 1))
        m = std::tan(d * Joint_Drawing_Head_Angle(c));
    double y_near = y_t;
    double y_far = y_t + m * h_c;
    if (Is_Variant(c, kJoint_Frame_Corner, 3)) {
        const double a_p = S->side->end_plate_angle * kJD_Deg;
        // The turned plate sets the head line, so both ends and the slope are replaced together.
        // With a_p = 45 degrees, t = 20 and h_c = 200, y_near is y_t + 28.3 and y_far lies 200
        // above y_near.
        y_near = y_t + S->side->end_plate.t / std::cos(a_p);
        m = -std::tan(a_p);
        y_far = y_near + m * h_c;
    }

    const Joint_Drawing_Styles& st = D->styles;
    // Corner order is near top, near bottom, far bottom, far top; the break lines below pick their
    // ends by these indices.
    double xs[4] = {x_c, x_c, x_c - d * h_c, x_c - d * h_c};
    double ys[4] = {y_near, H, H, y_far};
    // The web strip spans the whole depth, so the flanges must be filled after it to lie on top.
    Plot_Polygon(4, xs, ys, st.web_style.row, st.web_style.pattern, -1, -1);

    // Flanges.
    double fx[4], fy[4];
    fx[0] = x_c, fy[0] = y_near;
    fx[1] = x_c, fy[1] = H;
    fx[2] = x_c - d * t_near, fy[2] = H;
    // The inner edge follows the head's slope, here and at the far flange, so the strips end flush
    // with the head line.
    fx[3] = x_c - d * t_near, fy[3] = y_near + m * t_near;
    Plot_Polygon(4, fx, fy, st.flange_style.row, st.flange_style.pattern, -1, -1);
    fx[0] = x_c - d * h_c, fy[0] = y_far;
    fx[1] = x_c - d * h_c, fy[1] = H;
    fx[2] = x_c - d * (h_c - t_far), fy[2] = H;
    fx[3] = x_c - d * (h_c - t_far), fy[3] = y_far - m * t_far;
    Plot_Polygon(4, fx, fy, st.flange_style.row, st.flange_style.pattern, -1, -1);

    // Outline.
    if (D->plot_open) {
        Plot_Set_Layer(0);
        Plot_Set_Pen(2);
    }
    Plot_Line_Styled(x_c, y_near, x_c, H, 0, 2);
    Plot_Line_Styled(x_c - d * h_c, y_far, x_c - d * h_c, H, 0, 2);
    // A sloping head or an end distance above 0.1 also means that the column ends here.
    const bool head = c.joint_type == kJoint_Frame_Corner || Is_Variant(c, kJoint_T_Joint, 1) ||
                      std::fabs(m) > 1e-9 || S->side->column_end_e1 > 0.1;
    // The head where the column ends, else the break where the drawing cuts it.
    if (head)
        Plot_Line_Styled(x_c, y_near, x_c - d * h_c, y_far, 0, 2);
    else
        Joint_Drawing_Break_Line(D, xs[0], ys[0], xs[3], ys[3]);
    Joint_Drawing_Break_Line(D, xs[1], ys[1], xs[2], ys[2]);
    // Layer and pen are set again after the break line, before the flanges' inner edges.
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    Plot_Line_Styled(x_c - d * t_near, y_near + m * t_near, x_c - d * t_near, H, 0, 2);
    Plot_Line_Styled(x_c - d * (h_c - t_far), y_far - m * t_far, x_c - d * (h_c - t_far), H, 0, 2);

    // Profile name.
    if (p.source == kProfile_Catalogue) {
        char name[kProfile_Name_Size];
        // Trimming works in place, so it gets a local copy, terminated first in case the name
        // fills its field.
        std::memcpy(name, p.name, sizeof name);
        name[sizeof name - 1] = '\0';
        Trim_Trailing_Blanks(name);
        Plot_Set_Style_Color(0);
        const double x_b = x_c - d * h_c;
        // In this case the name stands level at the drawing's lower edge, offset from the far face
        // by the flange; otherwise it runs vertically, 0.15 R beyond that face.
        if (Is_Variant(c, kJoint_T_Joint, 2) && S->side->beam.has_haunch &&
            S->side->beam.haunch_both_flanges)
            Oli_Text_Printf(x_b + t_1 + 0.1 * R, H, 2, 3, "%s", name);
        else
            Oli_Text_Vertical(x_b - 0.15 * R * d, H - 0.5 * R, name);
    }
}
