/*
 * Turns the dimensions of a fastener into filled outlines, lines, labels and dimension lines of
 * the open graphic block. Plot_Fastener chooses the side view by the bolt's kind, and the bolt
 * view builds its head and nut with Plot_Hexagon_Side_View; Plot_Bolt_Hexagon stands apart from
 * both. The pen set by one call stays for the next, so the bolt, rivet, pin and end views put pen
 * 1 back when they finish, while the hexagon side view draws with the pen its caller has set.
 */
#include "sketches/fastener_plot.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "foundation/ubase.h"
#include "parts/bolt.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "sketches/plot_primitives.h"
#include "sketches/sketch_draw.h"

int Fastener_Emphasis = 1;

namespace {

void Filled_Box(double x1, double y1, double x2, double y2, int row, int pattern) {
    double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    sketch::Fill_Polygon(4, xs, ys, row, pattern);
    Oli_Polyline(4, xs, ys);
}

void Text_Size(int size) {
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", size);
}

// Stacks the parts upwards: y_h is the bearing face of the head, y_p the outer face of plate 2 and
// y_e the shank end before its chamfer. Without a second plate the shank is cut off at y + t3 and
// gets no nut.
void Plot_Bolt(double u, double x, double y, const Bolt& b, double t1, double t2, double t3,
               int thread_in_plate1) {
    const bool sunk_head = b.countersunk && b.t_ks > 0.001;
    const bool sunk_nut = b.countersunk && b.t_ms > 0.001;
    // The nut side has a washer by default, the head only with two washers. A countersunk side
    // loses its washer here, before L is summed, so that no gap is left for it.
    double w_h = b.washers == 2 ? b.t_p : 0.0, w_n = b.t_p;
    if (sunk_head) w_h = 0.0;
    if (sunk_nut) w_n = 0.0;
    double L = t1 + t3 + w_h, c = 0.0, screw_in = 0.0;
    if (!b.blind_hole && t2 > 0.001) {
        // With t1 = t2 = 20, t3 = 0, one washer of 3, t_k = 13 and t_m = 16, L is 20 + 3 + 20 +
        // 6.5 + 16 = 65.5: the shank ends 6.5 above the nut, and for d = 20 the chamfer c = 3
        // comes on top.
        L += w_n + t2;
        if (!sunk_nut) {
            L += 0.5 * b.t_k + b.t_m;  // the bolt stands out above the nut
            c = 0.15 * b.d;
        }
    } else if (b.blind_hole && t2 > 0.001) {
        L += b.delta_e;
        // A screw-in depth above 0.001 also suppresses the nut further down.
        screw_in = b.delta_e;
        w_n = 0.0;
    }
    const int pen = Fastener_Emphasis ? 2 : 1;
    Oli_Pen_Code(pen);
    const double r = b.d / 2.0, y_p = y + t2 + t3;
    const double y_h = y - t1 - w_h, y_e = y_h + L;
    double xs[6] = {x - r, x - r, x - r + c, x + r - c, x + r, x + r};
    double ys[6] = {y_h, y_e, y_e + c, y_e + c, y_e, y_h};
    sketch::Fill_Polygon(6, xs, ys, Style_Green, Style_Pattern_A);
    if (t2 <= 0.001) {
        Oli_Line(x - r, y_h, x - r, y_e);  // cut off above plate 1
        Oli_Line(x + r, y_h, x + r, y_e);
    } else {
        Oli_Polyline(6, xs, ys);
    }
    // c is set only for a through bolt whose nut is not sunk, so it doubles as the switch for the
    // thread lines.
    if (c > 0.001) {
        Oli_Pen_Code(1);
        // With y = 0, t1 = t2 = 20 and t3 = 0 the thread starts at 20 for kind 2, otherwise at -10
        // or 10, the middle of plate 1 or 2.
        const double y_s = b.kind == 2 ? y_p : thread_in_plate1 ? y - t1 / 2.0 : y + t3 + t2 / 2.0;
        Oli_Line(x - r, y_s, x + r, y_s);
        Oli_Line(x - r, y_e, x + r, y_e);
        Oli_Line(x - r + c, y_s, x - r + c, y_e + c);
        Oli_Line(x + r - c, y_s, x + r - c, y_e + c);
        Oli_Line(x - (r - c), y_s, x - r, y_s - c);
        Oli_Line(x + (r - c), y_s, x + r, y_s - c);
        Oli_Pen_Code(pen);
    }
    // w_n still holds t_p when there is no second plate, hence the extra test of t2.
    if (w_n > 0.001 && t2 > 0.001)
        Filled_Box(x - b.d_p / 2.0, y_p, x + b.d_p / 2.0, y_p + w_n, Style_Red, Style_Pattern_C);
    if (w_h > 0.001)
        Filled_Box(x - b.d_p / 2.0, y_h, x + b.d_p / 2.0, y - t1, Style_Red, Style_Pattern_C);
    if (t2 > 0.001 && screw_in < 0.001) {
        if (sunk_nut) {
            // The sunk nut is d_m wide at the outer face of plate 2 and narrows to the shank
            // within t_ms; the sunk head below mirrors it.
            double nx[4] = {x - r, x - b.d_m / 2.0, x + b.d_m / 2.0, x + r};
            double ny[4] = {y_p - b.t_ms, y_p, y_p, y_p - b.t_ms};
            sketch::Fill_Polygon(4, nx, ny, Style_Green, Style_Pattern_A);
            Oli_Polyline(4, nx, ny);
        } else {
            // The three heights add up to t_m, so the hexagon hanging from the nut's top ends
            // exactly on the washer.
            Plot_Hexagon_Side_View(Style_Green, Style_Pattern_A, x, y_p + w_n + b.t_m, 0.7 * b.t_m,
                                   0.15 * b.t_m, 0.15 * b.t_m, b.e);
        }
    }
    if (sunk_head) {
        double hx[4] = {x - b.d_m / 2.0, x - r, x + r, x + b.d_m / 2.0};
        double hy[4] = {y - t1, y - t1 + b.t_ks, y - t1 + b.t_ks, y - t1};
        sketch::Fill_Polygon(4, hx, hy, Style_Green, Style_Pattern_A);
        Oli_Polyline(4, hx, hy);
    } else {
        Plot_Hexagon_Side_View(Style_Green, Style_Pattern_A, x, y_h, 0.8 * b.t_k, 0.2 * b.t_k, 0.0,
                               b.e);
    }
    // The size label of a standard bolt: "M20 " (three places, left-aligned).
    if (!b.user_dimensions && Fastener_Emphasis && b.size >= 0 && b.size < kBolt_Sizes) {
        Text_Size(7);
        Oli_Text_Printf(x, y_h - (0.05 * u + b.t_k), 2, 4, "M%-3.0f",
                        Bolt_Size_Diameter(b.size, 0.0, 0));
        Text_Size(9);
    }
    Oli_Pen_Code(1);
}

// The shank fills the hole, so d0 and not d sets its width. The round heads are half circles of
// diameter 1.4 d0: for d0 = 20, c = 4 and the heads are 28 wide.
void Plot_Rivet(double x, double y, const Bolt& b, double t1, double t2, double t3) {
    Oli_Pen_Code(2);
    const double r = b.d0 / 2.0, c = 0.2 * b.d0, y_l = y - t1, y_r = y + t2 + t3;
    double xs[4] = {x - r, x - r, x + r, x + r}, ys[4] = {y_l, y_r, y_r, y_l};
    sketch::Fill_Polygon(4, xs, ys, Style_Green, Style_Pattern_A);
    Plot_Set_Style_Color(Style_Green);
    Oli_Filled_Sector(x, y_l, b.d0 + 2.0 * c, 180.0, 180.0);
    Oli_Filled_Sector(x, y_r, b.d0 + 2.0 * c, 0.0, 180.0);
    Plot_Set_Style_Color(Style_Black);
    Oli_Line(x - r, y_l, x - r, y_r);
    Oli_Line(x + r, y_l, x + r, y_r);
    for (double yb : {y_l, y_r}) {
        Oli_Line(x - r, yb, x - r - c, yb);
        Oli_Line(x + r, yb, x + r + c, yb);
    }
    Oli_Arc(x, y_l, b.d0 + 2.0 * c, 180.0, 180.0);
    Oli_Arc(x, y_r, b.d0 + 2.0 * c, 0.0, 180.0);
    sketch::Dim(x + r, y - t1 / 2.0, x - r, y - t1 / 2.0);
    Oli_Pen_Code(1);
}

void Plot_Pin(double x, double y, const Bolt& b, double t1, double t2, double t4) {
    const double dp = b.pin_diameter, r = dp / 2.0, c = 0.15 * dp;
    // Both ends stand out by r beyond the outer plates, before the chamfer. With dp = 40, t1 = 30,
    // t2 = 15 and t4 = 2 they lie at y - 52 and y + 52.
    const double y1 = y - t4 - t1 / 2.0 - t2 - r, y2 = y1 + t1 + 2.0 * t2 + 2.0 * t4 + dp;
    Oli_Pen_Code(2);
    double xs[8] = {x - r, x - r, x - r + c, x + r - c, x + r, x + r, x + r - c, x - r + c};
    double ys[8] = {y1, y2, y2 + c, y2 + c, y2, y1, y1 - c, y1 - c};
    sketch::Fill_Polygon(8, xs, ys, Style_Green, Style_Pattern_A);
    Oli_Polyline(8, xs, ys);
    sketch::Dim(x + r, y, x - r, y);
    sketch::Dim(x + b.d0 / 2.0, y2, x - b.d0 / 2.0, y2);
    Oli_Pen_Code(1);
}

}  // namespace

// Returns the new value, not the previous one; a caller that wants to restore the old setting must
// save it first.
int Set_Fastener_Emphasis(int on) {
    Fastener_Emphasis = on;
    return on;
}

void Plot_Hexagon_Side_View(int row, int pattern, double x, double y, double h1, double h2,
                            double h3, double w) {
    const double a = w / 2.0, c = w / 12.0;
    const double yb = y - h3 - h1, yl = yb - h2;
    double xs[8] = {x - a, x - a, x - a + c, x + a - c, x + a, x + a, x + a - c, x - a + c};
    double ys[8] = {y - h3, yb, yl, yl, yb, y - h3, y, y};
    sketch::Fill_Polygon(8, xs, ys, row, pattern);
    Oli_Polyline(8, xs, ys);
    // Seen across the corners, the two inner edges lie a quarter of w from the sides. At a chamfer
    // each edge forks by w / 12; a height of 0 gives a flat end without forks.
    for (double ex : {x - w / 4.0, x + w / 4.0}) {
        Oli_Line(ex, y - h3, ex, yb);
        if (h2 > 0.0) {
            Oli_Line(ex, yb, ex - c, yl);
            Oli_Line(ex, yb, ex + c, yl);
        }
        if (h3 > 0.0) {
            Oli_Line(ex, y - h3, ex - c, y);
            Oli_Line(ex, y - h3, ex + c, y);
        }
    }
}

void Plot_Fastener(FILE*, double u, double x, double y, const Bolt* bolt, double t1, double t2,
                   double t3, double t4, int thread_in_plate1) {
    if (!bolt) return;
    switch (bolt->kind) {
        case 0:
        case 2:
            Plot_Bolt(u, x, y, *bolt, t1, t2, t3, thread_in_plate1);
            break;
        case 1:
            Plot_Rivet(x, y, *bolt, t1, t2, t3);
            break;
        case 3:
            Plot_Pin(x, y, *bolt, t1, t2, t4);
            break;
        default:
            break;
    }
}

void Plot_Bolt_Hexagon(FILE*, double u, double x, double y, const Bolt* bolt, int with_dimensions) {
    if (!bolt) return;
    const Bolt& b = *bolt;
    Oli_Pen_Code(Fastener_Emphasis ? 2 : 1);
    if (b.washers == 2 && b.t_p > 0.001) {
        Oli_Fill_Pattern(Style_Pattern_C);
        Plot_Set_Style_Color(Style_Brown);
        Oli_Filled_Circle(x, y, b.d_p);
        Plot_Set_Style_Color(Style_Black);
        Oli_Arc(x, y, b.d_p, 0.0, 360.0);
        if (with_dimensions) {
            const double xd = x + u + b.e / 2.0;
            sketch::Dim(xd, y - b.d_p / 2.0, xd, y + b.d_p / 2.0);
        }
    }
    double xs[6], ys[6];
    const double r = b.e / 2.0;
    // Corners run clockwise from the left one, so e is measured horizontally: for e = 30 the first
    // two lie at (-15, 0) and (-7.5, 12.99) from the centre.
    for (int k = 0; k < 6; ++k) {
        const double a = (180.0 - 60.0 * k) * std::numbers::pi / 180.0;
        xs[k] = x + r * Snap_Unit_Value(std::cos(a));
        ys[k] = y + r * Snap_Unit_Value(std::sin(a));
    }
    sketch::Fill_Polygon(6, xs, ys, Style_Green, Style_Pattern_A);
    Oli_Polyline(6, xs, ys);
    if (with_dimensions) {
        const double yd = y + u / 2.0 + b.e / 2.0;
        sketch::Dim(x + r, yd, x - r, yd);
    }
    Oli_Pen_Code(1);
    // The solid line must come back after the hidden shank, or later lines would be dashed.
    Oli_Dash_Pattern(1);
    Oli_Arc(x, y, b.d, 0.0, 360.0);
    Plot_Solid_Line();
}
