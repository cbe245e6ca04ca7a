/*
 * Draws two scaled views of a welded beam section into a print list: the plate of a bolted splice
 * and the cut at the connection face. Both pick the side by pass, leave before a graphic block is
 * opened when the input does not suit, get s from View_Scale, then open the block, draw chains,
 * weld bands and profile, and close it. Coordinates are object mm with y running from the top
 * flange towards the bottom one. Distances meant in paper cm are multiplied by s, so 0.6 * s is
 * 0.6 cm on paper at each scale.
 */
#include "drawing/part_views.h"

#include <algorithm>
#include <cmath>

#include "drawing/joint_drawing_frame.h"
#include "foundation/constants.h"
#include "foundation/ctools.h"
#include "foundation/ubase.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

constexpr double kSqrt2 = 1.41421356237309504880;

// Weld bands in the styles of the joint drawing, each with its leader.
struct Welds {
    Joint_Drawing_Styles st;
    double s;

    // A band between the corners (x1, y1) and (x2, y2); nothing when it is
    // empty.  The leader with the throat a stands at (lx, ly).
    void Band(double x1, double y1, double x2, double y2, double a, double lx, double ly,
              int direction, int outline_row) const {
        // A zero width or height drops the leader as well, so a seam without extent leaves no lone
        // throat figure. The corners may come in either order: Inner_Pair gives its right band
        // from the outside inwards.
        if (std::fabs(x2 - x1) < 1e-9 || std::fabs(y2 - y1) < 1e-9) return;
        Plot_Rectangle(x1, y1, x2, y2, st.weld_style.row, st.bolt_style.pattern, 1, outline_row);
        Plot_Weld_Leader1(lx, ly, a, direction, s, st.weld_style.row, 1, 0);
    }
    void Band(double x1, double y1, double x2, double y2, double a, double lx, double ly,
              int direction) const {
        Band(x1, y1, x2, y2, a, lx, ly, direction, st.weld_style.row);
    }
    // The inner bands of a flange on both sides of the web: from the band's
    // end x_c -/+ L/2 to x_c -/+ w_web, between y1 and y2, leaders at y_l.
    void Inner_Pair(double x_c, double L, double w_web, double y1, double y2, double a, double y_l,
                    int left, int right) const {
        // A seam that does not reach past the web and its corners would give bands turned inside
        // out. With L = 180 and w_web = 30 the bands reach from 90 to 30 on each side of x_c, and
        // the leaders stand at their middle, m = 60.
        if (L / 2.0 <= w_web) return;
        const double m = (L / 2.0 + w_web) / 2.0;
        Band(x_c - L / 2.0, y1, x_c - w_web, y2, a, x_c - m, y_l, left);
        Band(x_c + L / 2.0, y1, x_c + w_web, y2, a, x_c + m, y_l, right);
    }
};

Welds Welds_Of(double s) {
    Welds w{};
    Joint_Drawing_Styles_Init(&w.st);
    w.s = s;
    return w;
}

// A seam's length when given, else the part's.
double Seam_Length(const Weld_Seam& w, double otherwise) {
    return w.l >= 0.001 ? w.l : otherwise;
}

// Object mm per paper cm: the fixed scale, or the largest that fits W x H
// into the part views' area of the given height.
double View_Scale(double s_fixed, double W, double H, double area_height) {
    // A fixed scale is taken as it is, even where the view then outgrows the area. Otherwise k is
    // in paper cm per object mm, hence the reciprocal: k = 0.02 gives s = 50. The result 0.0 means
    // no scale was found, and callers must stop on it.
    if (s_fixed >= 0.001) return s_fixed;
    const double k = Choose_Drawing_Scale(W, H, 16.0 / 3.0 - 2.0, area_height, 1);
    return k > 0.0 ? 1.0 / k : 0.0;
}

const char* Section_Name(const Joint_Connection& c, int pass) {
    // A joint with a left side alone has just one section, so that one keeps the letter A.
    return pass == 1 && c.joint_side == kSide_Both ? "B - B" : "A - A";
}

}  // namespace

void Plot_End_Plate_Splice_View(int fill_row, int fill_pattern, const Joint_Connection* connection,
                                double x_m, double s_fixed, int pass, const void* /*extra*/,
                                FILE* file) {
    if (!connection || !file || (pass != 0 && pass != 1)) return;
    const Joint_Connection& c = *connection;
    const Joint_Side& side = pass == 0 ? c.right : c.left;
    const Beam_Member& beam = side.beam;
    if (c.joint_type != kJoint_Frame_Corner || c.variant != 1 ||
        side.connection_kind != kConnection_Welded || !beam.has_end_plate_splice)
        return;
    const Steel_Profile& p = beam.profile;
    const double h = p.d1, t_w = p.d2, b_o = p.d3, t_fo = p.d4, b_u = p.d5, t_fu = p.d6;
    const double b_c = c.column.profile.d5;
    // The wider of the column width and the bottom flange sets the view's width, and plate, welds
    // and profile are all centred on x_c. H adds a quarter of the column width to the beam: h =
    // 300 and b_c = 200 give 350.
    const double B_max = std::max(b_c, b_u), x_c = B_max / 2.0, H = h + b_c / 4.0;
    if (B_max < 1.0 || H < 1.0) return;
    const double alpha = beam.inclined ? beam.beam_angle * kPi / 180.0 : 0.0;
    const double b_p = beam.splice_end_plate.b, h_p = beam.splice_end_plate.l;
    const double e2 = beam.splice_edge_e2, eo = beam.splice_end_eo, pitch = beam.splice_pitch;

    // Position 1 is not stored in this function, so it must have been stored earlier in the list.
    OLI_restoreYPosition(file, 1);
    OLI_setMarginsCM(file, 1, float(x_m), 0.0f);
    const double s = View_Scale(s_fixed, B_max, H, 22.0 / 2.0 - 2.0);
    if (!(s > 0.0)) return;
    Init_Plot_Styles();
    const Welds w = Welds_Of(s);
    // The wide edge of 1.6 cm on the right holds the two vertical chains at 0.6 and 1.2 cm. Each
    // early return lies before this call, so a block once opened is also closed.
    Joint_Drawing_Part_View_Begin(file, -0.4 * s, H + 1.6 * s, B_max + 1.6 * s, -0.4 * s, s);

    // Chains of the bolts and the plate.
    const double x_l = x_c - b_p / 2.0;
    const double y1 = h_p + 0.6 * s, y2 = h_p + 1.2 * s;
    // The points run from right to left. Mode 2 sends a text that is too wide beyond the second
    // point and -2 beyond the first, so both end texts go outwards. With b_p = 200 and e2 = 40 the
    // chain reads 40, 120, 40 over a total of 200.
    Oli_Dimension_Line_Mm(x_l + e2, y1, x_l, y1, 0.1, 2);
    Oli_Dimension_Line_Mm(x_l + b_p - e2, y1, x_l + e2, y1, 0.1, 0);
    Oli_Dimension_Line_Mm(x_l + b_p, y1, x_l + b_p - e2, y1, 0.1, -2);
    Oli_Dimension_Line_Mm(x_l + b_p, y2, x_l, y2, 0.1, 0);
    const double x1 = B_max + 0.6 * s, x2 = B_max + 1.2 * s;
    // Here y rises along the chain, so the signs swap places: -2 at the first piece and 2 at the
    // last again point outwards.
    Oli_Dimension_Line_Mm(x1, 0.0, x1, eo, 0.1, -2);
    Oli_Dimension_Line_Mm(x1, eo, x1, eo + pitch, 0.1, 0);
    Oli_Dimension_Line_Mm(x1, eo + pitch, x1, h_p, 0.1, 2);
    Oli_Dimension_Line_Mm(x2, 0.0, x2, h_p, 0.1, -2);

    // The plate and its bolts.
    double xs[4] = {x_l, x_l + b_p, x_l + b_p, x_l};
    double ys[4] = {0.0, 0.0, h_p, h_p};
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Pattern(fill_row == 0 ? 0 : fill_pattern);
    Oli_Fill_Polygon(4, xs, ys);
    for (int i = 0; i < 4; ++i)
        Plot_Line_Styled(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 0, 2);
    const Bolt& b = side.bolt;
    // The washer radius is handed on just for two washers and is 0 otherwise. The loops below pair
    // two x with two y for the four bolts.
    const double r_w = b.washers == 2 ? b.d_p / 2.0 : 0.0;
    for (double x : {x_l + e2, x_l + b_p - e2})
        for (double y : {eo, eo + pitch})
            Plot_Bolt_End_View(x, y, b.d / 2.0, b.e / 2.0, r_w, w.st.bolt_style.row,
                               w.st.bolt_style.pattern, 0, 1);

    // Welds: the section's own web-to-flange legs end the inner bands.
    const double c_o = p.rolled ? p.r : p.a_o * kSqrt2;
    const double c_u = p.rolled ? p.r : p.a_u * kSqrt2;
    const double a_t = side.weld_flange_top.a, a_b = side.weld_flange_bottom.a;
    const double a_w = side.weld_web.a;
    if (a_t > 0.1) {
        // The band is as wide as the seam's leg: the throat divided by the cosine of half the
        // angle between the faces, here 90 degrees less the slope. A throat of 5 gives 7.07 for a
        // level beam and 6.53 at a slope of 10 degrees.
        const double w_t = a_t / std::cos((kPi / 2.0 - alpha) / 2.0);
        const double L_t = Seam_Length(side.weld_flange_top, std::min(b_o, b_c));
        // The outer top band appears just for a level beam whose leg is wider than column_end_e1:
        // a leg of 7.07 is drawn for 6 but not for 10. Its outline takes row 0 instead of the weld
        // colour.
        if (!beam.inclined && side.column_end_e1 > 0.1 && w_t > side.column_end_e1 + 0.001)
            w.Band(x_c - L_t / 2.0, -w_t, x_c + L_t / 2.0, 0.0, a_t, x_c, -w_t, 0, 0);
        if (t_fo > 0.0)
            w.Inner_Pair(x_c, L_t, t_w / 2.0 + c_o, t_fo, t_fo + w_t, a_t, t_fo + w_t, 2, 3);
    }
    if (a_b > 0.1) {
        // At the bottom the slope widens the angle, so it is added: a throat of 5 at 10 degrees
        // gives 7.78.
        const double w_b = a_b / std::cos((kPi / 2.0 + alpha) / 2.0);
        const double L_b = Seam_Length(side.weld_flange_bottom, std::min(b_u, b_c));
        w.Band(x_c - L_b / 2.0, h, x_c + L_b / 2.0, h + w_b, a_b, x_c, h + w_b, 3);
        if (t_fu > 0.0)
            w.Inner_Pair(x_c, L_b, t_w / 2.0 + c_u, h - t_fu - w_b, h - t_fu, a_b, h - t_fu - w_b,
                         1, 0);
    }
    if (a_w > 0.001) {
        // Middle of the web between the two corners, which is off the beam's centre when they
        // differ. With h = 300, flanges of 10, c_o = 10 and c_u = 6, y_m is 152 and l is 264, so
        // the band runs from 20 to 284. A length given for the seam is centred on the same point.
        const double y_m = t_fo + (c_o - c_u + h - t_fu - t_fo) / 2.0;
        const double l = Seam_Length(side.weld_web, h - t_fo - c_o - t_fu - c_u);
        const double ww = a_w * kSqrt2;
        w.Band(x_c - t_w / 2.0 - ww, y_m - l / 2.0, x_c - t_w / 2.0, y_m + l / 2.0, a_w,
               x_c - t_w / 2.0 - ww, y_m, 1);
        w.Band(x_c + t_w / 2.0, y_m - l / 2.0, x_c + t_w / 2.0 + ww, y_m + l / 2.0, a_w,
               x_c + t_w / 2.0 + ww, y_m, 0);
    }

    // The bands above assume the axis at x_c and the top face at y = 0, so these arguments must
    // change together with them.
    Joint_Drawing_Profile_At(&p, x_c, 0.0, s, Style_Light_Blue);
    Fprintf_If_Open(file, " 7 %d\n", 9);
    Plot_Set_Style_Color(0);
    Oli_Text_Printf(x_c, -0.2 * s, 4, 4, "%s", "Stirnblechstoß"_cp);
    Joint_Drawing_Part_View_End();
    Joint_Drawing_Part_View_Layout_Reset(file);
}

double Plot_Detail_Section_AB(int fill_row, int /*fill_pattern*/,
                              const Joint_Connection* connection, double s_fixed, int pass,
                              const void* /*extra*/, FILE* file) {
    if (!connection || !file || (pass != 0 && pass != 1)) return 0.0;
    const Joint_Connection& c = *connection;
    const Joint_Side& side = pass == 0 ? c.right : c.left;
    if (side.connection_kind != kConnection_Welded) return 0.0;
    const Beam_Member& beam = side.beam;
    Steel_Profile p;
    Init_Profile(&p);
    // A face profile counts as given once it has a height; otherwise the beam's own section is
    // drawn.
    Copy_Profile(beam.face_profile.d1 > 0.001 ? &beam.face_profile : &beam.profile, &p);
    const double h = p.d1, t_w = p.d2, b_o = p.d3, t_fo = p.d4, b_u = p.d5, t_fu = p.d6;
    const double r = p.rolled ? p.r : p.a_o * kSqrt2;
    // A beam splice has no column to measure, so the bottom flange stands in, and the outer pieces
    // of the width chain shrink to zero.
    const double b_c = c.joint_type != kJoint_Beam_Splice ? c.column.profile.d5 : b_u;
    // Q is the strip above and below the beam, so its faces lie at Q and Q + h. With b_c = 200 and
    // h = 300, Q is 50, H is 400 and the beam runs from 50 to 350.
    const double B = std::max(b_u, b_c), Q = b_c / 4.0, H = h + 2.0 * Q, x_c = B / 2.0;
    if (B < 1.0 || H < 1.0) return 0.0;
    Init_Plot_Styles();
    const double s = View_Scale(s_fixed, B, H, 22.0 / 2.0 - 2.0);
    if (!(s > 0.0)) return 0.0;
    const Welds w = Welds_Of(s);
    // The window below is H / s + 2.0 cm high, and the heading is given 1 cm more: 11 cm for H =
    // 400 at s = 50.
    Joint_Drawing_Details_Heading(file, H / s + 3.0, Section_Name(c, pass));
    Joint_Drawing_Part_View_Begin(file, -0.4 * s, H + 1.6 * s, B + 1.6 * s, -0.4 * s, s);

    // Chains of the widths and the thicknesses.
    const double y1 = H + 0.6 * s, y2 = H + 1.2 * s;
    // With b_c = 200 and b_u = 150 the chain reads 25, 150, 25 over 200.
    Oli_Dimension_Line_Mm(x_c - b_u / 2.0, y1, x_c - b_c / 2.0, y1, 0.1, 2);
    Oli_Dimension_Line_Mm(x_c + b_u / 2.0, y1, x_c - b_u / 2.0, y1, 0.1, 0);
    Oli_Dimension_Line_Mm(x_c + b_c / 2.0, y1, x_c + b_u / 2.0, y1, 0.1, -2);
    Oli_Dimension_Line_Mm(x_c + b_c / 2.0, y2, x_c - b_c / 2.0, y2, 0.1, 0);
    const double x1 = B + 0.6 * s, x2 = B + 1.2 * s;
    Oli_Dimension_Line_Mm(x1, Q, x1, Q + t_fo, 0.1, -2);
    Oli_Dimension_Line_Mm(x1, Q + t_fo, x1, Q + h - t_fu, 0.1, 0);
    Oli_Dimension_Line_Mm(x1, Q + h - t_fu, x1, Q + h, 0.1, 2);
    Oli_Dimension_Line_Mm(x2, Q, x2, Q + h, 0.1, 0);

    // Welds: the outer band on the flange's outer face, the inner ones
    // beside the web, for faces at the plate angle alpha_p to the beam.
    double a_p = side.end_plate_angle;
    // The limits keep both cosines below away from zero, which they reach at 0 and 180 degrees.
    // Written as a negation, the test also turns a NaN into 90.
    if (!(a_p > 0.1 && a_p < 179.9)) a_p = 90.0;
    a_p *= kPi / 180.0;
    // Factors from throat to leg for the two angles at the flange, which add up to 180 degrees. At
    // 90 both are 1.414; at 60 a throat of 5 gives 10 with k_o and 5.77 with k_i.
    const double k_o = 1.0 / std::cos((kPi - a_p) / 2.0), k_i = 1.0 / std::cos(a_p / 2.0);
    const double a_t = side.weld_flange_top.a, a_b = side.weld_flange_bottom.a;
    const double a_w = side.weld_web.a;
    if (a_t > 0.1) {
        const double w_o = a_t * k_o, w_i = a_t * k_i, L_t = std::min(b_o, b_c);
        w.Band(x_c - L_t / 2.0, Q - w_o, x_c + L_t / 2.0, Q, a_t, x_c, Q - w_o, 0);
        w.Inner_Pair(x_c, L_t, t_w / 2.0 + r, Q + t_fo, Q + t_fo + w_i, a_t, Q + t_fo + w_i, 2, 3);
    }
    if (a_b > 0.1) {
        const double w_i = a_b * k_i;
        const double L_b = Seam_Length(side.weld_flange_bottom, std::min(b_u, b_c));
        w.Band(x_c - L_b / 2.0, Q + h, x_c + L_b / 2.0, Q + h + w_i, a_b, x_c, Q + h + w_i, 3);
        w.Inner_Pair(x_c, L_b, t_w / 2.0 + r, Q + h - t_fu - w_i, Q + h - t_fu, a_b,
                     Q + h - t_fu - w_i, 1, 0);
    }
    if (a_w > 0.1) {
        // Clear web between the corners. Thick flanges on a low beam can make l negative, and the
        // test on l then leaves the web bands out.
        const double ww = a_w * kSqrt2, l = h - t_fo - t_fu - 2.0 * r;
        const double y_m = Q + t_fo + r + l / 2.0;
        if (l > 0.0) {
            w.Band(x_c - t_w / 2.0 - ww, y_m - l / 2.0, x_c - t_w / 2.0, y_m + l / 2.0, a_w,
                   x_c - t_w / 2.0 - ww, y_m, 2);
            w.Band(x_c + t_w / 2.0, y_m - l / 2.0, x_c + t_w / 2.0 + ww, y_m + l / 2.0, a_w,
                   x_c + t_w / 2.0 + ww, y_m, 0);
        }
    }

    Joint_Drawing_Profile_At(&p, x_c, Q, s, fill_row);
    Plot_Set_Style_Color(0);
    // At three quarters of the height the web thickness stays clear of the web leaders near the
    // middle. The first point is on the right, so mode -2 puts a text wider than the web to its
    // right.
    Oli_Dimension_Line_Mm(x_c + t_w / 2.0, Q + 0.75 * h, x_c - t_w / 2.0, Q + 0.75 * h, 0.1, -2);
    Joint_Drawing_Part_View_End();
    Joint_Drawing_Part_View_Layout_Reset(file);
    // The 2.0 cm are the window's edges, 0.4 on the left and 1.6 on the right: B = 200 at s = 50
    // gives 6.
    return B / s + 2.0;
}
