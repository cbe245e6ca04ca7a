/*
 * Draws small engineering symbols into the open graphic block from lines, polygons, arcs and
 * texts. Offsets are paper sizes divided by the scales in the shared state G, so a symbol prints
 * at the same size whatever the window shows; scales and directions must therefore be set before a
 * call. Turned symbols are laid out around the origin and moved into place by
 * Plane_Points_To_Global, while the level marks are placed directly with signed factors.
 */
#include "printlist/oli_symbols.h"

#include <cmath>

#include "foundation/constants.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "foundation/plotfile.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

namespace {

Oli_Grafic_State& G = Oli_Grafic;

// Pen 4, solid, fill pattern 55 and the text attributes of the axis arrows.
void Arrow_Attributes(double text_height) {
    Oli_Pen_Code(4);
    Oli_Dash_Pattern(0);
    Oli_Fill_Pattern(55);
    Oli_Text_Height(text_height);
    Oli_Code_8(6);
}

// Axis sign factors of the level symbols: size, negative where the window's
// x runs backwards or its y downwards.
double Sign_X() {
    return G.x_direction == 1 ? 1.0 : -1.0;
}
double Sign_Y() {
    return G.y_mode == 0 ? 1.0 : -1.0;
}

// The level triangle standing on its tip at (x, y).
struct Level_Triangle {
    double xs[3], ys[3];
    Level_Triangle(double x, double y, double fx, double fy) {
        const double dx = 0.16 * fx / G.scale_x, dy = 0.22 * fy / G.scale_y;
        xs[0] = x, ys[0] = y;
        xs[1] = x + dx, ys[1] = y + dy;
        xs[2] = x - dx, ys[2] = y + dy;
    }
};

void Level_Text(double x, double y, double fx, double fy, const char* text) {
    // Oli_Text_Angled takes no angle argument, so the shared state is set to horizontal first. The
    // note text of Oli_Level_Mark comes after this call and relies on it too.
    G.text_angle = 0.0;
    Oli_Text_Angled(x - 0.14 * fx / G.scale_x, y + 0.33 * fy / G.scale_y, text);
}

}  // namespace

void Oli_Labelled_Marker(double x, double y, const char* label_1, const char* label_2, double size,
                         double angle) {
    Oli_Scope_Begin();
    // A quarter of the size, but not below 0.1875: size 2 gives 0.5, size 0.6 still gives 0.1875.
    Arrow_Attributes(size > 0.75 ? 0.25 * size : 0.1875);
    // The head is a fifth of the length, and the shaft stops half a head before the tip so that
    // its end lies inside the filled triangle.
    const double l = size / G.scale_max, m = 0.2 * l;
    // Per arrow: shaft (0, 1), head (2, 3, 4), label point 5.
    double arrows[2][2][6] = {
        {{0.0, l - m / 2, l, l - m, l - m, l}, {0.0, 0.0, 0.0, m / 2, -m / 2, -1.5 * m}},
        {{0.0, 0.0, 0.0, -m / 2, m / 2, -1.5 * m}, {0.0, l - m / 2, l, l - m, l - m, l}},
    };
    const char* labels[2] = {label_1, label_2};
    for (int i = 0; i < 2; ++i) {
        double* xs = arrows[i][0];
        double* ys = arrows[i][1];
        Plane_Points_To_Global(xs, ys, 6, x, y, angle, 1.0);
        Oli_Line(xs[0], ys[0], xs[1], ys[1]);
        Oli_Fill_Polygon(3, xs + 2, ys + 2);
        Oli_Text_Centred(xs[5], ys[5], labels[i]);
    }
    Oli_Scope_End();
}

void Oli_Axis_Arrow(double x, double y, double size, double angle, const char* label) {
    Oli_Scope_Begin();
    Arrow_Attributes(0.25 * size);
    const double dx = 0.2 * size / G.scale_x, dy = 0.2 * size / G.scale_y;
    // Along an axis the length uses that axis's own scale, so it measures size on paper even where
    // the two scales differ; other angles take scale_max. 0 and kPi must match exactly, the right
    // angles to four decimals.
    double l = size / G.scale_max;
    if (angle == 0.0 || angle == kPi)
        l = size / G.scale_x;
    else if (Round_To_Decimals(std::fabs(angle - kHalfPi), 4) == 0.0 ||
             Round_To_Decimals(std::fabs(angle - kThreeHalfPi), 4) == 0.0)
        l = size / G.scale_y;
    // Shaft (0, 1), head (2, 3, 4), label point 5.
    double xs[6] = {0.0, l - dx / 2, l, l - dx, l - dx, l + dx};
    double ys[6] = {0.0, 0.0, 0.0, dy / 2, -dy / 2, 0.0};
    Plane_Points_To_Global(xs, ys, 6, x, y, angle, 1.0);
    Oli_Line(xs[0], ys[0], xs[1], ys[1]);
    Oli_Fill_Polygon(3, xs + 2, ys + 2);
    Oli_Text_Rotated(xs[5], ys[5], label);
    // The stroke lies along x and is turned a quarter turn further than the shaft, so it crosses
    // the foot with half its length on either side.
    double cx[2] = {-dx / 2, dx / 2}, cy[2] = {0.0, 0.0};
    Plane_Points_To_Global(cx, cy, 2, x, y, angle + kHalfPi, 1.0);
    Oli_Line(cx[0], cy[0], cx[1], cy[1]);
    Oli_Scope_End();
}

void Oli_Level_Mark(double x, double y, double length, const char* level_text,
                    const char* note_text, int fill, double size) {
    Oli_Scope_Begin();
    const double fx = Sign_X() * size, fy = Sign_Y() * size;
    Level_Triangle t(x, y, fx, fy);
    Oli_Size_Code(0.035 * size);
    Oli_Fill_Pattern(fill);
    Oli_Polyline(3, t.xs, t.ys);
    Oli_Fill_Polygon(3, t.xs, t.ys);
    // The line starts just outside the triangle's corner, 0.17 against 0.16, and its length grows
    // with size: length 2 at size 0.5 ends 1 paper unit from the tip.
    Oli_Line(x - 0.17 * fx / G.scale_x, y, x + length * fx / G.scale_x, y);
    Oli_Text_Height(0.24 * size);
    Level_Text(x, y, fx, fy, level_text);
    Oli_Text_Height(0.2 * size);
    Oli_Code_8(0);
    Oli_Size_Code(0.02 * size);
    Oli_Code_16(0.05 * size / G.scale_x);
    Oli_Text_Angled(x + 0.25 * fx / G.scale_x, y + 0.1 * fy / G.scale_y, note_text);
    Oli_Scope_End();
}

void Oli_Level_Triangle(double x, double y, const char* text, int filled, double size) {
    Oli_Scope_Begin();
    const double fx = Sign_X() * size, fy = Sign_Y() * size;
    Level_Triangle t(x, y, fx, fy);
    Oli_Fill_Pattern(filled ? 64 : 0);
    Oli_Fill_Polygon(3, t.xs, t.ys);
    Oli_Polyline(3, t.xs, t.ys);
    Oli_Text_Height(0.24 * size);
    Level_Text(x, y, fx, fy, text);
    Oli_Scope_End();
}

void Oli_Water_Level_Mark(double x, double y, const char* text, double size) {
    Oli_Scope_Begin();
    Oli_Level_Triangle(x, y, text, 1, size);
    const double fx = Sign_X() * size, fy = Sign_Y() * size;
    const double sx = G.scale_x, sy = G.scale_y;
    Oli_Line(x - 0.16 * fx / sx, y - 0.08 * fy / sy, x + 0.16 * fx / sx, y - 0.08 * fy / sy);
    Oli_Line(x - 0.1 * fx / sx, y - 0.16 * fy / sy, x + 0.1 * fx / sx, y - 0.16 * fy / sy);
    Oli_Scope_End();
}

void Oli_Support_Symbol(double x, double y, double angle_deg, int fill, int hinge, int base_line,
                        double size) {
    Oli_Scope_Begin();
    const double l = Sign_X() * 0.08 * size / G.scale_x;
    const double t = -Sign_Y() * 0.15 * size / G.scale_y;
    const double u = t - Sign_Y() * 0.04 * size / G.scale_y;
    // Tip, base corners, ends of the roller line 0.04 size beyond the base.
    double xs[5] = {0.0, l, -l, l, -l};
    double ys[5] = {0.0, t, t, u, u};
    // The angle is clockwise in degrees, the rotation counter-clockwise in radians, hence the
    // minus.
    Plane_Points_To_Global(xs, ys, 5, x, y, -angle_deg * kRadians_Per_Degree, 1.0);
    Oli_Fill_Pattern(fill);
    Oli_Fill_Polygon(3, xs, ys);
    Oli_Size_Code(0.015 * size);
    Oli_Polyline(3, xs, ys);
    if (base_line) Oli_Line(xs[3], ys[3], xs[4], ys[4]);
    if (hinge) {
        const double d = 0.065 * size / G.scale_x;
        Oli_Fill_Pattern(0);
        Oli_Arc(x, y, d, 0.0, 360.0);
        Oli_Filled_Circle(x, y, d);
    }
    Oli_Scope_End();
}

void Oli_Ground_Hatch(double x, double y, double angle_deg, double size) {
    Oli_Scope_Begin();
    const double c = 0.15 * size / G.scale_x, b = 0.1 * size / G.scale_y;
    double xs[5] = {0.0, c, c, -c, -c};
    double ys[5] = {0.0, 0.0, b, b, 0.0};
    Plane_Points_To_Global(xs, ys, 5, x, y, -angle_deg * kRadians_Per_Degree, 1.0);
    Oli_Size_Code(0.015 * size);
    Oli_Line(xs[1], ys[1], xs[4], ys[4]);
    Oli_Pen_Code(1);
    // The steps come from the turned end points, so the strokes follow the angle. Each runs from a
    // point of the ground line to the far edge one step back: unturned and with c 0.15, the first
    // goes from x -0.10 to -0.15.
    const double dx = (xs[1] - xs[4]) / 6.0, dy = (ys[1] - ys[4]) / 6.0;
    for (int i = 0; i < 6; ++i)
        Oli_Line(xs[4] + (i + 1) * dx, ys[4] + (i + 1) * dy, xs[3] + i * dx, ys[3] + i * dy);
    Oli_Scope_End();
}

void Oli_Text_Bold(double x, double y, const char* text) {
    // The copies sit on the corners of a small square, which thickens strokes in both directions.
    // No scope is opened, so the caller's text attributes apply.
    const double ex = 0.01 / G.scale_x, ey = 0.01 / G.scale_y;
    Plot_Open_Group();
    Oli_Text_At(x, y, text);
    Oli_Text_At(x + ex, y, text);
    Oli_Text_At(x, y + ey, text);
    Oli_Text_At(x + ex, y + ey, text);
    Plot_Close_Group();
}
