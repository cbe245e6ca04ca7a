// Sketches of the beam-side components: beam flange and web in compression
// (7), beam web in tension (8) and the haunched beam in compression (20).
// A compression pair of arrows points away from each other, a tension pair
// towards each other.
#include <algorithm>
#include <cmath>

#include "foundation/ubase.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/component_sketch.h"
#include "sketches/plot_primitives.h"
#include "sketches/profile_plot.h"
#include "sketches/sketch_draw.h"

using namespace sketch;

// Draws only view 1, as a square: h serves as both the depth and the drawn length. Sketch_Start
// runs before the view is tested, so any other view starts a sketch but plots nothing.
void Sketch_Draw_BeamFlangeCompression(const Gk07_Sketch* r, FILE* file, double S, double x0,
                                       double y0, double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
    const double h = r->h, t_f = r->t_f;
    // The web colour fills the whole square first; the two flange strips are then painted over its
    // lower and upper edges, so this order matters.
    Fill(x0, y0, x0 + h, y0 + h, Style_Blue, Style_Pattern_A);
    for (const double y : {y0 + h - t_f, y0}) {
        Fill(x0, y, x0 + h, y + t_f, Style_Light_Blue, Style_Pattern_B);
        Edge(x0, y, x0 + h, y);
        Edge(x0, y + t_f, x0 + h, y + t_f);
    }
    Black();
    Dim(x0 + h + f * S, y0 + h - t_f, x0 + h + f * S, y0 + h, -2);
    Dim(x0 + h + 2.0 * f * S, y0, x0 + h + 2.0 * f * S, y0 + h, -2);

    // The arrow length follows the section but has a floor tied to S, so a small beam still gets
    // readable arrows. With h = 240 the floor takes over once S exceeds 100 (0.25 * 240 = 60 = 0.6
    // * 100).
    const double A = std::max(0.25 * h, 0.6 * S);
    const double y_f = y0 + h - t_f / 2.0;
    Force_Colour(Style_Red);
    Oli_Arrow_Label_X(x0 + 0.3 * h, y_f, A, "Fc");
    Oli_Arrow_Label_X(x0 + 0.7 * h, y_f, -A, "Fc");
    // A shear force of 0.1 or less in magnitude counts as none. The comparison uses the absolute
    // value, so the sign of V_Ed does not alter the drawn pair.
    if (std::fabs(r->V_Ed) > 0.1) {
        Force_Colour(Style_Brown);
        Oli_Arrow_Label_Y(x0 + 0.15 * h, y0 + h / 2.0 - A / 2.0, -A, "V");
        Oli_Arrow_Label_Y(x0 + 0.85 * h, y0 + h / 2.0 + A / 2.0, A, "V");
    }
    Black();
}

// View 1 is the cross-section of the flange with a piece of web, view 2 the side view of the same
// piece, extending to the left of x0. Both share the height Hb, so their levels agree.
void Sketch_Draw_BeamWebTension(const Gk08_Sketch* r, FILE* file, double S, double x0, double y0,
                                double e, double f, int view) {
    Sketch_Start();
    const double t_wb = r->t_wb, b = r->b_eff_t_wb;
    // 4.5 * t_wb is the assumed flange thickness of 1.5 * t_wb plus the root radius of 3 * t_wb
    // handed to the T section below. With t_wb = 10 and b = 200, the web is cut at 245 and its
    // effective part runs from 45 to 245.
    const double Hb = b + 4.5 * t_wb;
    if (view == 1) {
        Steel_Profile tee;
        Make_Profile(&tee, kType_T, Hb, t_wb, Hb, 1.5 * t_wb, 3.0 * t_wb);
        const Profile_Plot_Params params =
            Profile_Params(&tee, x0, y0, S, Sketch_Part_Styles[7].row);
        Plot_Profile(&params, file, 0, 0, 0);
        // The white line covers the outline across the web's cut end, so that the web reads as
        // continuing. It has to follow Plot_Profile.
        Plot_Line_Styled(x0 - t_wb / 2.0, y0 + Hb, x0 + t_wb / 2.0, y0 + Hb, Style_White, 1);
        Black();
        Dim(x0 - t_wb / 2.0, y0 + Hb + f * S, x0 + t_wb / 2.0, y0 + Hb + f * S, -2);
    } else if (view == 2) {
        const double xl = x0 - 1.5 * b;
        Fill(xl, y0, x0, y0 + 1.5 * t_wb, Style_Blue, Style_Pattern_A);
        Edge(xl, y0, x0, y0);
        Fill(xl, y0 + 1.5 * t_wb, x0, y0 + Hb, Style_Light_Blue, Style_Pattern_B);
        Edge(xl, y0 + 1.5 * t_wb, x0, y0 + 1.5 * t_wb);
        Dashed();
        // The dashed line marks the end of the root radius; the dimension from here up to Hb
        // therefore measures exactly b.
        Plot_Line_Styled(xl, y0 + 4.5 * t_wb, x0, y0 + 4.5 * t_wb, Style_Blue, 1);
        Solid();
        Black();
        Dim(xl - e * S, y0 + 4.5 * t_wb, xl - e * S, y0 + Hb, -2);
        const double A = std::max(0.3 * b, 0.6 * S);
        // Mid-height of the effective part, so that the tension pair acts at its centre: 45 + 100
        // = 145 in the example with t_wb = 10 and b = 200.
        const double y_m = y0 + 4.5 * t_wb + b / 2.0;
        Force_Colour(Style_Red);
        Oli_Arrow_Label_X(xl, y_m, -A, "Ft");
        Oli_Arrow_Label_X(x0, y_m, A, "Ft");
        Black();
    }
}

namespace {

// A closed polygon filled in the row and pattern and outlined in black.
void Haunch_Part(int n, double* xs, double* ys, int row, int pattern) {
    // The fill comes first so that the black outline stays visible on top of it. Black is still
    // the current colour on return.
    Plot_Set_Style_Color(row);
    Oli_Fill_Pattern(pattern);
    Oli_Fill_Polygon(n, xs, ys);
    Plot_Set_Style_Color(Style_Black);
    Oli_Polyline(n, xs, ys);
}

}  // namespace

// The haunch lies above the beam, on the flange whose outer face is y_top. View 1 is the elevation
// with the forces and returns early; view 2 is the cross-section, with the same heights.
void Sketch_Draw_HaunchCompression(const Gk20_Sketch* r, FILE* file, double S, double x0, double y0,
                                   double e, double f, int view) {
    Sketch_Start();
    if (view != 1 && view != 2) return;
    const double t_fb = r->t_fb, h_b = r->h_b, L_v = r->L_v, t_fv = r->t_fv;
    const double alpha = r->alpha_v * M_PI / 180.0;
    const double h_v = L_v * std::tan(alpha);
    const double sin_a = std::sin(alpha), cos_a = std::cos(alpha);
    // c and k convert the haunch flange thickness, measured square to the slope, into its
    // horizontal and vertical extents. At 30 degrees a 10 thick flange takes up 20 along the beam
    // and 11.55 along the column. A zero angle sets c to 0 instead of dividing by zero.
    const double c = sin_a == 0.0 ? 0.0 : 1.0 / sin_a;
    const double k = cos_a == 0.0 ? 0.0 : 1.0 / cos_a;
    // Leaves 6 * t_fb of column below the beam and 12 * t_fb above the haunch's highest point.
    const double H = h_b + h_v + 18.0 * t_fb;
    const double y_top = y0 + h_b + 6.0 * t_fb;

    if (view == 1) {
        const double x_c = x0 - L_v / 2.0, x_t = x0 + L_v / 2.0, x_e = x_t + 6.0 * t_fb;
        // Column strip.
        Fill(x_c - 6.0 * t_fb, y0, x_c, y0 + H, Style_Light_Blue, Style_Pattern_C);
        Edge(x_c, y0, x_c, y0 + H);
        Edge(x_c - 1.8 * t_fb, y0, x_c - 1.8 * t_fb, y0 + H);
        // Beam.
        const double y_lf = y0 + 6.0 * t_fb, y_uf = y0 + h_b + 5.0 * t_fb;
        Fill(x_c, y_lf, x_e, y_lf + t_fb, Style_Blue, Style_Pattern_A);
        Fill(x_c, y_uf, x_e, y_top, Style_Blue, Style_Pattern_A);
        Fill(x_c, y_lf + t_fb, x_e, y_uf, Style_Light_Blue, Style_Pattern_B);
        for (const double y : {y_lf, y_lf + t_fb, y_uf, y_top}) Edge(x_c, y, x_e, y);
        Dashed();
        Plot_Line_Styled(x_c, y_lf + t_fb + r->s_b, x_e, y_lf + t_fb + r->s_b, Style_Blue, 1);
        Plot_Line_Styled(x_c, y_uf - r->s_b, x_e, y_uf - r->s_b, Style_Blue, 1);
        Solid();
        Edge(x_c, y_lf, x_c, y_top);
        // Haunch web and flange.
        Oli_Scope_Begin();
        // The web triangle ends at the inner face of the sloping flange, and the flange polygon
        // below reuses those two corners, so the parts meet without a gap. With L_v = 300, 30
        // degrees and t_fv = 10, the legs are 280 and 161.7, which keeps the slope.
        double wx[3] = {x_c, x_c, x_c + L_v - c * t_fv};
        double wy[3] = {y_top, y_top + h_v - k * t_fv, y_top};
        Haunch_Part(3, wx, wy, Style_Light_Grey, 26);
        double fx[4] = {x_c, x_c, x_c + L_v, x_c + L_v - c * t_fv};
        double fy[4] = {y_top + h_v - k * t_fv, y_top + h_v, y_top, y_top};
        Haunch_Part(4, fx, fy, Style_Slate, 43);
        Oli_Scope_End();
        // Dimension lines.
        Black();
        const double x_d = x_e + e * S;
        Dim(x_d, y_top, x_d, y_top + h_v, 2);
        Dim(x_d, y_top - t_fb, x_d, y_top, r->haunch_beam_check ? 0 : -2);
        // The web depth between the root lines, h_b - 2 * t_fb - 2 * s_b. It shares the line x_d
        // with the flange thickness, whose placement argument changes with the same flag.
        if (r->haunch_beam_check) Dim(x_d, y_lf + t_fb + r->s_b, x_d, y_uf - r->s_b, -2);
        // Starts at the middle of the sloping outer face and goes t_fv inwards along its normal
        // (-sin, -cos), so the true thickness is measured.
        Dim(x0, y_top + h_v / 2.0, x0 - t_fv * sin_a, y_top + h_v / 2.0 - t_fv * cos_a, -2);
        Dim(x_t, y0 + H + f * S, x_c, y0 + H + f * S, -2);
        if (r->haunch_beam_check) Dim(x_t, y_top + h_v, x_t - c * t_fv, y_top + h_v, 2);
        // The haunch angle.
        Oli_Scope_Begin();
        Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 7);
        // The text sits on the bisector of the angle at the web triangle's tip, 0.8 * S back from
        // it, and shows whole degrees.
        Oli_Text_Printf(x_c + L_v - c * t_fv - 0.8 * S, y_top + 0.8 * S * std::tan(alpha / 2.0), 4,
                        1, "%.0lf°"_cp, r->alpha_v);
        Oli_Scope_End();
        // Forces.
        const double A = std::max(6.0 * t_fb, 0.6 * S);
        Force_Colour(Style_Red);
        if (r->haunch_column_check) {
            // Middle of the flange's cut at the column face, which is k * t_fv high. The force
            // across the beam flange below uses the middle of the cut c * t_fv in the same way.
            const double y_h = y_top + h_v - k * t_fv / 2.0;
            Oli_Arrow_Label_X(x_c, y_h, A, "");
            Oli_Arrow_Label_X(x_c + 2.0 * t_fv, y_h, -A, "Fcf");
        }
        if (r->haunch_beam_check) {
            const double x_h = x_t - c * t_fv / 2.0;
            Oli_Arrow_Label_Y(x_h, y_top - t_fb, A, "");
            Oli_Arrow_Label_Y(x_h, y_top + t_fv, -A, "Fcw");
        }
        Black();
        return;
    }

    // View 2: cross-section through the haunch.
    const double x_m = x0 - r->b_fb / 2.0;
    Fill(x0 - r->b_fb, y0, x0, y0 + H, Style_Light_Blue, Style_Pattern_C);
    Steel_Profile beam;
    Make_Profile(&beam, kType_I, h_b, r->t_wb, r->b_fb, t_fb, r->s_b);
    Profile_Plot_Params params =
        Profile_Params(&beam, x_m, y0 + 6.0 * t_fb, S, Sketch_Part_Styles[7].row);
    params.mirror_y = 1;
    params.stiffener = r->stiffeners;
    params.stiffener_plate = &r->stiffener;
    params.stiffener_cut = r->c_st;
    Plot_Profile(&params, file, 0, 0, 0);
    Plot_Line_Styled(x_m + r->t_wb / 2.0, y0, x_m - r->t_wb / 2.0, y0, Style_White, 1);
    Black();
    Dim(x0, y0 - f * S, x0 - r->b_fb, y0 - f * S, -2);
    Dim(x0 + e * S, y0 + 6.0 * t_fb, x0 + e * S, y_top, -2);
    const double y_web = y0 + 6.0 * t_fb + h_b / 2.0;
    Dim(x_m - r->t_wb / 2.0, y_web, x_m + r->t_wb / 2.0, y_web, -2);

    Steel_Profile haunch;
    // A vertical cut through the sloping flange is thicker than the plate, hence k * t_fv.
    Make_Profile(&haunch, kType_T, h_v, r->t_wv, r->b_fv, k * t_fv, r->s_b);
    // The beam's parameters are reused: only position, colour and profile change, while the
    // mirroring and stiffener settings carry over. Mirrored, the T hangs from its flange at the
    // haunch's outer face down to y_top.
    params.y = y_top + h_v;
    params.fill_row = Sketch_Part_Styles[5].row;
    params.profile = &haunch;
    Plot_Profile(&params, file, 0, 0, 0);
    // Leg length of a fillet weld with throat a_v: a throat of 5 gives a leg of 7.07. One sector
    // goes on each side of the haunch web, where it meets the beam flange.
    const double leg = kSqrt2 * r->a_v;
    Plot_Quarter_Sector(x_m - r->t_wv / 2.0, y_top, leg, 2, Style_Grey, 1, Style_Black);
    Plot_Quarter_Sector(x_m + r->t_wv / 2.0, y_top, leg, 3, Style_Grey, 1, Style_Black);
    Black();
    Dim(x_m - r->b_fv / 2.0, y0 + H + f * S, x_m + r->b_fv / 2.0, y0 + H + f * S, -2);
    Dim(x_m - r->t_wv / 2.0, y_top + h_v / 2.0, x_m + r->t_wv / 2.0, y_top + h_v / 2.0, -2);
}
