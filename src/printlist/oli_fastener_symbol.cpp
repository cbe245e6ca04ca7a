/*
 * Draws a bolt-like fastener by choosing a drawing routine from the kind and running it inside one
 * attribute scope, so that the pens, dashes and patterns set on the way end with the symbol. The
 * routines build the shape from filled bands, hexagons and lines whose sizes are mostly fractions
 * of the diameter. They read the shared Oli_Grafic state for two things: whether filling is on,
 * and whether the window's y runs downwards.
 */
#include "printlist/oli_fastener_symbol.h"

#include <algorithm>

#include "foundation/plotfile.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

namespace {

Oli_Grafic_State& G = Oli_Grafic;

// The fill line, the plot style of the band and, while filling is on, the
// band itself.
void Band_Style(int pattern, int plot_filling) {
    Oli_Fill_Pattern(pattern);
    if (Plot_Is_Open()) {
        Plot_Set_Linetype(0);
        Plot_Set_Pen(1);
        Plot_Set_Filling(plot_filling);
    }
}

void Rect_Band(double xs, double xe, double ylo, double yhi, int pattern, int plot_filling) {
    Band_Style(pattern, plot_filling);
    // With filling off the pattern and the plot style are still set; just the polygon is left out.
    if (!G.filling_on) return;
    double px[4] = {xs, xe, xe, xs};
    double py[4] = {ylo, ylo, yhi, yhi};
    Oli_Quadrilateral(px, py);
}

// Half width w, height h.
void Hexagon(double x, double y, double w, double h, int pattern, int plot_filling) {
    // The corners point up and down. The hexagon is regular when w is 0.433 h: for h = 20 and w =
    // 8.66 the corners lie at y ± 10 and at (x ± 8.66, y ± 5), so each side is 10 long.
    Band_Style(pattern, plot_filling);
    if (!G.filling_on) return;
    const double d = h;
    double px[6] = {x + w, x, x - w, x - w, x, x + w};
    double py[6] = {y - d / 4, y - d / 2, y - d / 4, y + d / 4, y + d / 2, y + d / 4};
    Oli_Polygon(6, px, py);
}

void Thin_Solid(double size) {
    Oli_Size_Code(size);
    Oli_Dash_Pattern(0);
    Plot_Set_Pen(3);
    Plot_Set_Linetype(0);
}

// s mirrors the view about the plate face. For kind 1, d = 20 and x = 0 the washer covers 0 to 4,
// the head 4 to 14, the stub 14 to 19 and the centre line -16 to 34.
void Side_View(int kind, double d, double x, double y) {
    const double s = kind == 0 ? -1.0 : 1.0;
    const bool up = G.y_mode != 2;
    Rect_Band(x, x + 4 * s, y - d / 2 - 4, y + d / 2 + 4, 1, 4);
    const double h1 = x + 4 * s, h2 = x + 4 * s + s * d / 2;
    // On the -x side h2 is the smaller value, so the ends are sorted to hand the bands their left
    // end first.
    const double hs = std::min(h1, h2), he = std::max(h1, h2);
    // The outer quarters swap their patterns in a window whose y runs downwards, which keeps each
    // pattern on the same side on paper.
    Rect_Band(hs, he, y - d / 2, y - d / 4, up ? 19 : 1, up ? 1 : 4);
    Rect_Band(hs, he, y - d / 4, y + d / 4, 11, 3);
    Rect_Band(hs, he, y + d / 4, y + d / 2, up ? 1 : 19, up ? 4 : 1);
    if (kind == 1)
        Rect_Band(x + 4 + d / 2, x + 9 + d / 2, y - d / 2 + 0.16 * d, y + d / 2 - 0.16 * d, 20, 3);
    Oli_Size_Code(0.015);
    Oli_Dash_Pattern(3);
    Plot_Set_Linetype(2);
    Oli_Line(x + 4 * s - s * d, y, x + 4 * s + s * 1.5 * d, y);
}

void End_View(int kind, double d, double x, double y) {
    Hexagon(x, y, 0.433 * d, d, 43, 3);
    if (kind == 3) Hexagon(x, y, 0.216 * d, 0.5 * d, 1, 4);
    Oli_Size_Code(0.015);
    Oli_Dash_Pattern(0);
    Oli_Line(x - 0.8 * d, y, x + 0.8 * d, y);
    Oli_Line(x, y - 0.8 * d, x, y + 0.8 * d);
}

void Line_Symbol(int kind, double d, double x, double y, double length) {
    Thin_Solid(0.035);
    // The line runs d / 2 past both ends and the cross bars stand d / 4 inside its tips: x = 0,
    // length = 50 and d = 20 give a line from -10 to 60 with bars at -5 and 55.
    const double xs = x - d / 2, xe = x + length + d / 2;
    Oli_Line(xs, y, xe, y);
    Oli_Line(xs + d / 4, y - d / 4, xs + d / 4, y + d / 4);
    Oli_Line(xe - d / 4, y - d / 4, xe - d / 4, y + d / 4);
    if (kind == 4) {
        // f turns the flag over with the window's y, so that it points the same way on paper.
        const double f = G.y_mode == 2 ? -1.0 : 1.0;
        Oli_Line(xe - d / 4, y + f * d / 4, xe, y + f * d / 2);
        Oli_Line(xe, y + f * d / 2, xe + 0.12 * d, y + f * 0.38 * d);
    }
}

void Cross_And_Dot(int kind, double d, double x, double y) {
    Thin_Solid(0.035);
    Oli_Line(x, y - 0.6 * d, x, y + 0.6 * d);
    Oli_Line(x - 0.6 * d, y, x + 0.6 * d, y);
    Oli_Fill_Pattern(64);
    Plot_Set_Filling(0);
    Oli_Filled_Circle(x, y, 0.2 * d);
    if (kind == 6) {
        const double f = G.y_mode == 2 ? -1.0 : 1.0;
        Oli_Line(x, y, x + 0.426 * d, y + f * 0.426 * d);
        Oli_Line(x + 0.426 * d, y + f * 0.426 * d, x + 0.546 * d, y + f * 0.246 * d);
    }
}

}  // namespace

void Oli_Fastener_Symbol(int kind, double d, double x, double y, double length) {
    Oli_Scope_Begin();
    Oli_Size_Code(0.02);
    switch (kind) {
        case 0:
        case 1:
            Side_View(kind, d, x, y);
            break;
        case 2:
        case 3:
            End_View(kind, d, x, y);
            break;
        case 4:
        case 5:
            Line_Symbol(kind, d, x, y, length);
            break;
        case 6:
        case 7:
            Cross_And_Dot(kind, d, x, y);
            break;
        default:
            break;
    }
    Oli_Scope_End();
}
