/*
 * Draws arrow-like symbols into the open graphic block: a dimension line with open heads, a
 * reinforcement line with its texts, a dash-dot line with end strokes and heads, and force arrows.
 * The symbols along a line take their direction and midpoint from one small helper and place their
 * parts along the line or its left normal. Fixed paper sizes are divided by the scales of the
 * shared graphic state to give drawing units. Each symbol sets its pens, patterns and text sizes
 * inside its own scope.
 */
#include "printlist/oli_arrows.h"

#include <cmath>
#include <cstring>

#include "foundation/plane.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

namespace {

Oli_Grafic_State& G = Oli_Grafic;

// The results are indexed, measured with strlen or printed with "%s", none of which may be given a
// null pointer.
const char* Or_Empty(const char* text) {
    return text ? text : "";
}

// Direction of the symbol line P1 -> P2.
struct Frame {
    double a, c, s;  // angle, its cosine and sine; the left normal is (-s, c)
    double mx, my;   // midpoint
    // Members are initialised in the order of their declaration, so a has to stay declared before
    // c and s, which are computed from it.
    Frame(double x1, double y1, double x2, double y2)
        : a(Plane_Line_Angle(x1, y1, x2, y2)),
          c(std::cos(a)),
          s(std::sin(a)),
          mx(0.5 * (x1 + x2)),
          my(0.5 * (y1 + y2)) {}
};

// Bar diameters (mm) and grade texts of the reinforcement line.
constexpr int kBarDiameters[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
// Indexed by grade. Oli_Reinforcement_Line turns away any grade outside 0 to 2 and any bar outside
// 0 to 9 before it reads the two tables.
constexpr const char* kGrades[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

// A force arrow: head triangle, shaft, label point and alignment kinds.
void Force_Arrow(const double (&head_x)[3], const double (&head_y)[3], double sx1, double sy1,
                 double sx2, double sy2, double lx, double ly, int vertical_kind,
                 const char* label) {
    Oli_Scope_Begin();
    Oli_Pen_Code(2);
    Oli_Dash_Pattern(0);
    Oli_Fill_Pattern(55);
    Oli_Line(sx1, sy1, sx2, sy2);
    // The triangle arrives const, so the polygon call is given copies of its own.
    double xs[3] = {head_x[0], head_x[1], head_x[2]};
    double ys[3] = {head_y[0], head_y[1], head_y[2]};
    Oli_Fill_Polygon(3, xs, ys);
    Oli_Text_Height(0.22);
    Oli_Code_8(6);
    Oli_Text_Rotated_Printf(lx, ly, vertical_kind, 4, "%s", Or_Empty(label));
    Oli_Scope_End();
}

// The given length, turned over where the window's y runs downwards.
double Arrow_Length(double length) {
    return G.y_mode == 2 ? -length : length;
}

}  // namespace

void Oli_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* text_above,
                         const char* text_below) {
    text_above = Or_Empty(text_above);
    text_below = Or_Empty(text_below);
    Oli_Scope_Begin();
    Oli_Size_Code(0.017);
    const Frame f(x1, y1, x2, y2);
    // Half the gap in the line. Without a text above, the lower text stands in the line itself: 8
    // bytes at scale 1 open 0.5 to each side of the midpoint. Otherwise the gap is 0 and the two
    // halves meet.
    const double g = text_above[0] ? 0.0 : std::strlen(text_below) * 0.0625 / G.scale_max;
    Oli_Line(x1, y1, f.mx - g * f.c, f.my - g * f.s);
    Oli_Line(f.mx + g * f.c, f.my + g * f.s, x2, y2);
    // Open heads, 18 degrees to each side.
    const double h = 0.35 / G.scale_max;
    // Both strokes of a head run back to the tip at the line's end. They start inside the line, so
    // the head points outwards; at the second end the offset is subtracted for the same reason.
    for (double side : {0.1 * kPi, -0.1 * kPi}) {
        const double ux = h * std::cos(f.a + side), uy = h * std::sin(f.a + side);
        Oli_Line(x1 + ux, y1 + uy, x1, y1);
    }
    for (double side : {0.1 * kPi, -0.1 * kPi}) {
        const double ux = h * std::cos(f.a + side), uy = h * std::sin(f.a + side);
        Oli_Line(x2 - ux, y2 - uy, x2, y2);
    }
    Oli_Set_Text_Angle(f.a);
    Oli_Text_Height(0.25);
    // The upper text is moved by d along the left normal and the lower one by the same amount to
    // the other side. A lower text on its own stays at the midpoint, in the gap.
    const double d = 0.2 / G.scale_y;
    Oli_Text_Rotated(f.mx - d * f.s, f.my + d * f.c, text_above);
    if (text_above[0])
        Oli_Text_Rotated(f.mx + d * f.s, f.my - d * f.c, text_below);
    else
        Oli_Text_Rotated(f.mx, f.my, text_below);
    Oli_Scope_End();
}

void Oli_Reinforcement_Line(double x1, double y1, double x2, double y2, double size, int grade,
                            int bar, double spacing, double area, double c_value, double v_value,
                            int number) {
    const double dx = x2 - x1, dy = y2 - y1;
    // Compares squared lengths, so a line shorter than 5 drawing units is not drawn at all. The
    // limit lies a hair below 25 to let a length of exactly 5 pass: dx = 3, dy = 4 is drawn.
    if (dx * dx + dy * dy < 24.999999999999996) return;
    // Like the length test, this comes before the scope begins, so an early return leaves no scope
    // open.
    if (bar < 0 || bar > 9 || grade < 0 || grade > 2) return;
    Oli_Scope_Begin();
    Oli_Pen_Code(1);
    Oli_Dash_Pattern(0);
    const Frame f(x1, y1, x2, y2);
    const double sx = G.scale_x, sy = G.scale_y;
    // The line runs past both ends by size, converted separately with the scale of each axis.
    Oli_Line(x1 - f.c * size / sx, y1 - f.s * size / sy, x2 + f.c * size / sx,
             y2 + f.s * size / sy);
    const double px[2] = {x1, x2}, py[2] = {y1, y2};
    // Extension lines, 6 size to the left and 4.4 size to the right.
    for (int i = 0; i < 2; ++i)
        Oli_Line(px[i] - 6.0 * size * f.s / sx, py[i] + 6.0 * size * f.c / sy,
                 px[i] + 4.4 * size * f.s / sx, py[i] - 4.4 * size * f.c / sy);
    // Ticks as on the dimension lines, but not mirrored with the window.
    for (int i = 0; i < 2; ++i) Oli_Dimension_Tick(px[i], py[i], f.a, size, 0);

    Oli_Set_Text_Angle(f.a);
    Oli_Text_Height(2.1 * size);
    Oli_Code_8(6);
    auto at = [&](double k, double* x, double* y) {
        *x = f.mx - k * size / sy * f.s;
        *y = f.my + k * size / sy * f.c;
    };
    // at(k) gives the point k sizes from the midpoint along the left normal. For a horizontal line
    // with size 0.1 and scale 1, the area stands at +0.16, the bar text at +0.48, the C and V
    // values at -0.16 and the grade at -0.40.
    double tx, ty;
    at(1.6, &tx, &ty);
    Oli_Text_Rotated_Printf(tx, ty, 4, 4, "%5.2f cm²"_cp, area);
    at(4.8, &tx, &ty);
    // The diameter sign: a picture of the viewer's font directory, left of
    // and above the bar text.
    Fprintf_If_Open(G.out, " 27 %.1f %.1f %%FONT%%\\%s\n", (tx - 8.48 * size / sx) * sx,
                    (ty + 1.3 * size / sy) * sy, "DURCHM.OCM");
    Oli_Text_Rotated_Printf(tx, ty, 4, 4, "   %d/%4.1f", kBarDiameters[bar], spacing);
    Oli_Text_Height(1.8 * size);
    at(-1.6, &tx, &ty);
    // c_value is multiplied by 100 for print: 0.25 appears as C=25cm.
    Oli_Text_Rotated_Printf(tx, ty, 4, 4, "C=%.0fcm V=%.0f", 100.0 * c_value, v_value);
    at(-4.0, &tx, &ty);
    // A number below 1 means no number, and the grade is printed alone.
    if (number >= 1)
        Oli_Text_Rotated_Printf(tx, ty, 4, 4, "%s Nr. %i", kGrades[grade], number);
    else
        Oli_Text_Rotated_Printf(tx, ty, 4, 4, "%s", kGrades[grade]);
    Oli_Scope_End();
}

void Oli_Dash_Dot_Marker(double x1, double y1, double x2, double y2, double size,
                         const char* label_1, const char* label_2) {
    Oli_Scope_Begin();
    Oli_Size_Code(0.025);
    Fprintf_If_Open(G.out, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    const Frame f(x1, y1, x2, y2);
    // End strokes on the left for a positive size, on the right for a negative one.
    const double ex = -2.0 * size * f.s / G.scale_x, ey = 2.0 * size * f.c / G.scale_y;
    const double e1x = x1 + ex, e1y = y1 + ey, e2x = x2 + ex, e2y = y2 + ey;
    // A null label leaves out the end stroke, the head and the text of its end. An empty label
    // still gets the stroke and the head.
    if (label_1) Oli_Line(e1x, e1y, x1, y1);
    Oli_Line(x1, y1, x2, y2);
    if (label_2) Oli_Line(x2, y2, e2x, e2y);

    // Equilateral heads with their tips at the stroke ends.
    const double h = (size > 0.0 ? -0.26 : 0.26) / G.scale_max;
    Oli_Fill_Pattern(64);
    Oli_Dash_Pattern(0);
    auto u = [&](double phi, double* ux, double* uy) {
        *ux = h * std::cos(phi);
        *uy = h * std::sin(phi);
    };
    double ax, ay, bx, by;
    if (label_1) {
        u(f.a + 2.0 * kPi / 3.0, &ax, &ay);
        u(f.a + kPi / 3.0, &bx, &by);
        double xs[3] = {e1x, e1x + ax, e1x + bx}, ys[3] = {e1y, e1y + ay, e1y + by};
        Oli_Fill_Polygon(3, xs, ys);
    }
    if (label_2) {
        u(f.a - kPi / 3.0, &ax, &ay);
        u(f.a - 2.0 * kPi / 3.0, &bx, &by);
        double xs[3] = {e2x, e2x - ax, e2x - bx}, ys[3] = {e2y, e2y - ay, e2y - by};
        Oli_Fill_Polygon(3, xs, ys);
    }
    Oli_Text_Height(0.25);
    Oli_Code_8(6);
    const char* labels[2] = {label_1, label_2};
    const double lx[2] = {e1x, e2x}, ly[2] = {e1y, e2y};
    for (int i = 0; i < 2; ++i) {
        if (!labels[i] || !labels[i][0]) continue;
        // The distance from the tip grows with the label, so longer texts stand further out: 4
        // characters at scale 1 give 4.5 * 0.0926, about 0.42. A negative size turns it to the
        // other side, like the strokes.
        double d = (std::strlen(labels[i]) + 0.5) * 0.09259259259259259 / G.scale_x;
        if (size < 0.0) d = -d;
        Oli_Text_Rotated(lx[i] - d * f.s, ly[i] + d * f.c, labels[i]);
    }
    Oli_Scope_End();
}

// The tip is at (x, y) and the head takes 15 percent of the length. For length 2 at the origin,
// with y_mode other than 2, the head's base lies at y = 0.3, the shaft runs from 0.3 to 2 and the
// label is placed at 2.45.
void Oli_Arrow_Label_Y(double x, double y, double length, const char* label) {
    const double l = Arrow_Length(length), m = 0.15 * l;
    Force_Arrow({x, x + m / 2, x - m / 2}, {y, y + m, y + m}, x, y + m, x, y + l, x,
                y + l + 1.5 * m, 4, label);
}

// The same construction along x, with another alignment code for the label. Length 1 from the
// origin, again with y_mode other than 2, gives a shaft from 0.15 to 1 and a label at 1.225.
void Oli_Arrow_Label_X(double x, double y, double length, const char* label) {
    const double l = Arrow_Length(length), m = 0.15 * l;
    Force_Arrow({x, x + m, x + m}, {y, y + m / 2, y - m / 2}, x + m, y, x + l, y, x + l + 1.5 * m,
                y, 2, label);
}
