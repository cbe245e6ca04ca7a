/*
 * Draws a welded joint in section in two passes that share no stored state: Plot_Weld_Joint_Plates
 * lays out the plates, Plot_Weld_Detail the welds on them. Both derive the corner positions of
 * plate b from the same x, side code, packing thickness and seam angle, so a change to the
 * geometry in one must be made in the other as well. Plot_Weld_Detail reduces each weld to a
 * triangle and hands it to Plot_Weld_Triangle, which fills, outlines and dimensions it.
 */
#include "sketches/weld_detail.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "foundation/constants.h"
#include "foundation/plane.h"
#include "parts/weld_seam.h"
#include "platform/fast_printf.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "sketches/sketch_draw.h"

namespace {

void Plate_Number(double x, double y, int number) {
    char text[16];
    Fast_Snprintf(text, sizeof text, "%d", number);
    Oli_Text_Rotated(x, y, text);
}

// The corner angle phi of plate b against plate a (radians).
double Plate_Angle(const Weld_Seam& w, int side_code) {
    // The seam angle is in degrees and is measured on the side that side_code names, so the result
    // flips with it: a seam of 60 degrees gives 60 for code 2 and 120 for codes 0 and 1.
    const double theta = w.angle * kRadians_Per_Degree;
    return side_code == 2 ? theta : kPi - theta;
}

}  // namespace

void Plot_Weld_Triangle(int side, int mode, int no_leg_dimension, double u, double x, double y,
                        double c, double h, double f, double dy, double dx, int turn,
                        int with_dimension, int outline_only) {
    if (mode != 0 && mode != 2) return;
    const double s = side == 1 ? -1.0 : 1.0;  // direction of P1 from P2
    // Order P0, P1, P2: P0 lies on plate b, P1 at the end of the leg along plate a, and P2 is the
    // root. The dimension code below relies on these indices.
    double xs[3] = {x + s * (c - f), x + s * c, x};
    double ys[3] = {y - h, y, y};
    // P1 is kept before the turn; the unturned dimensions use this copy, the turned ones read xs
    // and ys again.
    const double p1x = xs[1], p1y = ys[1];
    const bool turned = mode == 2 && turn;
    if (turned)
        for (int k = 0; k < 3; ++k) {
            // Both coordinates are saved before either is overwritten. The turn is
            // counterclockwise with y up: a point at (-10, 0) from the root goes to (0, -10).
            const double X = xs[k], Y = ys[k];
            xs[k] = x - (Y - y);
            ys[k] = y + (X - x);
        }
    if (!outline_only)
        sketch::Fill_Polygon(3, xs, ys, Style_Green, side == 1 ? Style_Pattern_A : Style_Pattern_B);
    // Needed for outline_only, where no Fill_Polygon call has set black.
    Plot_Set_Style_Color(Style_Black);
    Oli_Polyline(3, xs, ys);
    if (!with_dimension) return;
    if (mode == 0) {
        // The midpoint of P0-P1 is the foot of the throat only if both legs from P2 are equal.
        // With root penetration they are not, so the caller passes dx and dy. For a throat of 5 at
        // 90 degrees both are 3.54, which puts the foot 3.54 beside and 3.54 below P2.
        double fx = (xs[0] + xs[1]) / 2.0, fy = (ys[0] + ys[1]) / 2.0;
        if (dx >= 0.001 && dy >= 0.001) fx = p1x - s * dx, fy = p1y - dy;
        if (side == 1)
            sketch::Dim(x, y, fx, fy);
        else
            sketch::Dim(fx, fy, x, y);
    } else if (!no_leg_dimension) {
        if (!turned) {
            if (side == 1)
                sketch::Dim(x, y + u / 2.0, p1x, p1y + u / 2.0);
            else
                sketch::Dim(p1x, p1y + u / 2.0, x, y + u / 2.0);
        } else if (side == 1) {
            // A turned triangle has its leg upright, so the dimension moves u / 2 to the left
            // instead of up.
            sketch::Dim(xs[1] - u / 2.0, ys[1], x - u / 2.0, y, 2);
        } else {
            sketch::Dim(x - u / 2.0, y, xs[1] - u / 2.0, ys[1], -2);
        }
    }
}

void Plot_Weld_Joint_Plates(FILE*, double, double x, double y, const Weld_Seam* seam, int side_code,
                            double t_pack, double t_a, double t_b, int number_a, int number_b,
                            double x_left_dimension, double y_bottom_dimension,
                            double x_right_dimension) {
    if (!seam) return;
    const Weld_Seam& w = *seam;
    Oli_Pen_Code(2);
    if (w.angle < 0.1) {
        if (w.kind != kWeld_Butt) return;
        // Joint in line: plate a left of x, plate b right of it, both from y up.
        const double len = 1.5 * std::max(t_a, t_b);
        const struct {
            double x1, x2, t;
            int number;
        } plates[2] = {{x - len, x, t_a, number_a}, {x + len, x, t_b, number_b}};
        for (const auto& p : plates) {
            double xs[4] = {p.x1, p.x1, p.x2, p.x2}, ys[4] = {y, y + p.t, y + p.t, y};
            sketch::Fill_Polygon(4, xs, ys, Style_Blue, Style_Pattern_D);
            // Both faces and the joint edge x2 are outlined; the outer end x1 stays open because
            // the plate continues there.
            Oli_Line(p.x1, y, p.x2, y);
            Oli_Line(p.x1, y + p.t, p.x2, y + p.t);
            Oli_Line(p.x2, y, p.x2, y + p.t);
            Plate_Number((p.x1 + p.x2) / 2.0, y + p.t / 2.0, p.number);
        }
        sketch::Dim(x_left_dimension, y, x_left_dimension, y + t_a);
        sketch::Dim(x_right_dimension, y, x_right_dimension, y + t_b);
        return;
    }
    const double phi = Plate_Angle(w, side_code), psi = kPi - phi;
    const bool full_butt = w.kind == kWeld_Butt && w.full_penetration;
    // A full penetration butt weld is sized by plate b, any other weld by its thickness w.a.
    const double b = full_butt ? t_b : w.a;
    // Leg length of the weld; for a fillet weld of throat 5 at 90 degrees it is 5 / cos 45 = 7.07.
    const double l = w.kind == kWeld_Butt ? b : b / std::cos(psi / 2.0);
    // The quotient equals 2 b sin(psi / 2), the height of a fillet weld below plate a. A thicker
    // packing plate cannot be bridged by one weld, so it projects 2 b on each side to carry welds
    // of its own. With b = 5 at 90 degrees the limit is 7.07: 6 mm gives g = 0, 10 mm gives g =
    // 10. For welds sized by w.a, Plot_Weld_Detail tests the same limit as c_p.
    const double g = t_pack > b * std::sin(psi) / std::cos(psi / 2.0) ? 2.0 * b : 0.0;
    // Plate length beyond the corner, long enough to show the weld. A throat of 5 with t_a = 10
    // gives max(8.49, 15) = 15, plus g.
    const double L = std::max(1.2 * l, 1.5 * t_a) + g;
    // cot is the sideways run of plate b per unit of depth, wb its width in a horizontal cut: 10
    // mm at 60 degrees gives 11.55.
    const double cot = std::cos(phi) / std::sin(phi), wb = t_b / std::sin(phi);
    const double x_l = x - t_b / 2.0;
    // Plate a.
    {
        double xs[4] = {x_l - L, x_l - L, x_l + t_b + L, x_l + t_b + L};
        double ys[4] = {y, y + t_a, y + t_a, y};
        sketch::Fill_Polygon(4, xs, ys, Style_Blue, Style_Pattern_D);
        Oli_Line(xs[0], y, xs[3], y);
        Oli_Line(xs[1], y + t_a, xs[2], y + t_a);
        Plate_Number(x_l + t_b / 2.0, y + t_a / 2.0, number_a);
        sketch::Dim(x_right_dimension, y, x_right_dimension, y + t_a);
    }
    // Plate b below the packing plate, inclined by phi.
    const double x0 = x_l + t_pack * cot, y0 = y - t_pack;
    {
        // The upper edge starts below the packing plate, moved along the slope of plate b so that
        // its faces stay in line with x_l.
        double xs[4] = {x0, x0 + L * cot, x0 + L * cot + wb, x0 + wb};
        double ys[4] = {y0, y0 - L, y0 - L, y0};
        sketch::Fill_Polygon(4, xs, ys, Style_Light_Blue, Style_Pattern_D);
        // The lower end is left without a line, as the plate continues there.
        Oli_Line(xs[3], ys[3], xs[0], ys[0]);
        Oli_Line(xs[0], ys[0], xs[1], ys[1]);
        Oli_Line(xs[3], ys[3], xs[2], ys[2]);
        Plate_Number((xs[0] + xs[2]) / 2.0, y0 - L / 2.0, number_b);
        if (std::fabs(kPi / 2.0 - psi) <= 0.001) {
            sketch::Dim(x0 + wb, y_bottom_dimension, x0, y_bottom_dimension);
        } else {
            // On an inclined plate a horizontal dimension would show wb. This one starts on the
            // right face at three quarters of the length and runs at right angles to it, so it
            // measures t_b.
            const double px = x0 + wb + 0.75 * L * cot, py = y0 - 0.75 * L;
            sketch::Dim(px, py, px - t_b * std::sin(phi), py - t_b * std::cos(phi));
        }
    }
    if (t_pack > 0.001) {
        if (g > 0.0) {
            double xs[4] = {x0 - g, x0 - g, x0 + wb + g, x0 + wb + g};
            double ys[4] = {y0, y, y, y0};
            sketch::Fill_Polygon(4, xs, ys, Style_Olive, Style_Pattern_D);
            Oli_Polyline(4, xs, ys);
        } else {
            // A thin packing plate ends flush with plate b, its ends following the slope of b.
            double xs[4] = {x0, x_l, x_l + wb, x0 + wb};
            double ys[4] = {y0, y, y, y0};
            sketch::Fill_Polygon(4, xs, ys, Style_Olive, Style_Pattern_D);
            Oli_Polyline(4, xs, ys);
        }
        sketch::Dim(x_right_dimension, y0, x_right_dimension, y, -2);
    }
    Oli_Pen_Code(1);
}

void Plot_Weld_Detail(FILE*, double u, double x, double y, const Weld_Seam* seam, int side_code,
                      double t_pack, double t_b, int show_other) {
    if (!seam) return;
    const Weld_Seam& w = *seam;
    const int mode = w.kind;
    const int no_leg = w.full_penetration;
    Oli_Pen_Code(2);
    const bool left = side_code == 0 || side_code == 1;
    const bool right = side_code == 0 || side_code == 2;
    if (w.angle < 0.001) {
        if (w.kind != kWeld_Butt) return;
        // Depth of each weld. Full penetration from both sides takes half of t_b each, so with 20
        // mm both roots meet at y + 10; from one side it takes the whole thickness.
        const double D = w.full_penetration ? (side_code == 0 ? t_b / 2.0 : t_b) : w.a;
        // The turn about the root brings P1 down by D, onto the lower face. The call for the other
        // side starts at y + t_b - D and brings P1 up to the upper face.
        if (left || show_other)
            Plot_Weld_Triangle(1, mode, no_leg, u, x, y + D, D, D, 0.0, 0.0, 0.0, 1, 1, !left);
        if (right || show_other)
            Plot_Weld_Triangle(0, mode, no_leg, u, x, y + t_b - D, D, D, 0.0, 0.0, 0.0, 1, 1,
                               !right);
        return;
    }
    const double theta = w.angle;
    const double phi = Plate_Angle(w, side_code);
    const double cot = std::cos(phi) / std::sin(phi), t = t_b / std::sin(phi);
    double x_L = x - t_b / 2.0, x_R = x_L + t, y_c = y;
    // Angles between plate a and the left and right faces of plate b; they add up to 180 degrees.
    const double alpha_L = (side_code == 2 ? 180.0 - theta : theta) * kRadians_Per_Degree;
    const double alpha_R = (side_code == 2 ? theta : 180.0 - theta) * kRadians_Per_Degree;
    const bool full_butt = w.kind == kWeld_Butt && w.full_penetration;
    const double b = full_butt ? (side_code == 0 ? t / 2.0 : t) : w.a;
    const double c_p = 2.0 * b * std::sin(alpha_L / 2.0);
    const bool thick_pack = t_pack > c_p + 0.001;
    // The welds of plate b now sit on the lower face of the packing plate, at the same corner that
    // Plot_Weld_Joint_Plates uses as x0.
    if (thick_pack) {
        y_c = y - t_pack;
        x_L += t_pack * cot;
        x_R += t_pack * cot;
    }
    // Root penetration counts only for a fillet weld directly between the two plates.
    const double e = w.kind == kWeld_Fillet && t_pack < 0.001 ? w.e : 0.0;
    // At 90 degrees both corners have equal triangles, so only the left call asks for a dimension.
    const bool right_dimension = std::fabs(theta - 90.0) > 0.1;

    // One weld at the left (side 1) or right (side 0) corner of plate b.
    auto weld = [&](int side, bool outline_only, bool dimension) {
        const double alpha = side == 1 ? alpha_L : alpha_R;
        if (w.kind == kWeld_Butt) {
            if (w.full_penetration) {
                // The root lies on the far face, or at mid-width with welds on both sides. f
                // shifts P0 by b cot, so it stays on the inclined face.
                const double xw = side_code == 0 ? x_L + t / 2.0 : (side == 1 ? x_L + t : x_L);
                const double f = side == 1 ? b * cot : -b * cot;
                Plot_Weld_Triangle(side, mode, no_leg, u, xw, y_c, b, b, f, 0.0, 0.0, 0, dimension,
                                   outline_only);
            } else {
                // Unwelded root left between two partial welds: 3 mm, or a fifth of t above 15 mm,
                // where both rules give 3. With t = 20 each weld may reach (20 - 4) / 2 = 8 into
                // the plate; the leg remains w.a, so for w.a = 10 the triangle stands 2 mm outside
                // the face.
                const double root = t > 15.0 ? 0.2 * t : 3.0;
                const double wd =
                    side_code == 0 ? std::min(w.a, (t - root) / 2.0) : std::min(w.a, t);
                const double a = w.a;
                // P0 on the face of plate b at depth a.
                if (side == 1) {
                    const double xw = x_L + wd;
                    const double f = (x_L + a * cot) - (xw - a);
                    Plot_Weld_Triangle(1, mode, no_leg, u, xw, y_c, a, a, f, 0.0, 0.0, 0, dimension,
                                       outline_only);
                } else {
                    const double xw = x_R - wd;
                    const double f = (xw + a) - (x_R + a * cot);
                    Plot_Weld_Triangle(0, mode, no_leg, u, xw, y_c, a, a, f, 0.0, 0.0, 0, dimension,
                                       outline_only);
                }
            }
        } else {
            const double a = w.a, ca = std::cos(alpha / 2.0);
            // The root P2 lies e inside plate b, and P0 and P1 are both c - e from the corner.
            // With a = 5, e = 2 and 90 degrees, c = 7.07 and the visible legs are 5.07, while the
            // throat from P2 is still 5.
            const double c = a / ca, h = (c - e) * std::sin(alpha);
            const double f = c - (c - e) * std::cos(alpha) - e;
            const double dy = a * std::sin(alpha / 2.0), dx = c - a * ca;
            const double xw = side == 1 ? x_L + e : x_R - e;
            Plot_Weld_Triangle(side, mode, no_leg, u, xw, y_c, c, h, f, dy, dx, 0, dimension,
                               outline_only);
        }
        if (thick_pack) {
            // Second weld, between the projecting end of the packing plate and plate a. With f
            // equal to c, P0 lies straight below the root, which makes a right-angled triangle
            // with legs c_p.
            const double xp = side == 1 ? x_L - 2.0 * b : x_R + 2.0 * b;
            Plot_Weld_Triangle(side, mode, no_leg, u, xp, y, c_p, c_p, c_p, 0.0, 0.0, 0, side == 1,
                               outline_only);
        }
    };
    if (left || show_other) weld(1, !left, true);
    if (right || show_other) weld(0, !right, right_dimension);
    if (left && w.kind == kWeld_Fillet && e > 0.1 && !thick_pack) {
        // Second throat dimension, from the corner of plate b and so without the penetration: a =
        // 5 and e = 2 at 90 degrees give 5.07 x 0.707 = 3.59. The next dimension shows e itself.
        const double c = w.a / std::cos(alpha_L / 2.0), len = (c - e) * std::cos(alpha_L / 2.0);
        const double cx = x - t_b / 2.0;
        sketch::Dim(cx, y, cx - len * std::cos(alpha_L / 2.0), y - len * std::sin(alpha_L / 2.0));
        sketch::Dim(cx + e, y + u / 2.0, cx, y + u / 2.0);
    }
    Oli_Pen_Code(1);
}
