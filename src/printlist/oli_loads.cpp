/*
 * Draws arrows, moment arrows and load figures into the graphic held in Oli_Grafic. Arrow_Points
 * computes the corners of an arrow and Draw_Style strokes or fills them; the arrow functions and
 * both line loads build on this pair. The member loads instead divide the member with Member_Frame
 * and draw each station with Oli_Arrow_Line. Angles are in radians. The arrow functions and line
 * loads wrap their drawing in a scope, and an early return comes before the scope is opened, so
 * begin and end stay paired.
 */
#include "printlist/oli_loads.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "foundation/plane.h"
#include "foundation/ubase.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

namespace {

Oli_Grafic_State& G = Oli_Grafic;

const char* Or_Empty(const char* text) {
    return text ? text : "";
}

// The points of an arrow pointing along +x with its tip at the origin,
// turned by the angle and moved to the tip: 0 tip, 1 and 2 barbs, 3 tail,
// 4 middle of the head's base, 5 label point.
struct Arrow_Points {
    // The label point lies one head width behind the tail. With the tip at (0, 0) and an angle of
    // -pi/2 the tail comes to (0, length), so the arrow points down.
    double x[6];
    double y[6];
    Arrow_Points(double tip_x, double tip_y, double angle, double length, double head_len,
                 double head_w)
        : x{0.0, -head_len, -head_len, -length, -head_len, -length - head_w},
          y{0.0, -0.5 * head_w, 0.5 * head_w, 0.0, 0.0, 0.0} {
        // Turning has to come before moving, because the points turn about the origin, where the
        // tip still lies.
        Plane_Points_To_Global(x, y, 6, 0.0, 0.0, angle, 1.0);
        Plane_Points_To_Global(x, y, 6, tip_x, tip_y, 0.0, 1.0);
    }
};

// Style 0 strokes the tip to the tail and to both barbs, 1 outlines the head, 2 fills it; other
// styles draw nothing. In styles 1 and 2 the shaft stops at the base of the head and does not run
// through it.
void Draw_Style(const Arrow_Points& p, int style) {
    double tx[3] = {p.x[0], p.x[1], p.x[2]};
    double ty[3] = {p.y[0], p.y[1], p.y[2]};
    switch (style) {
        case 0:
            for (int k : {3, 1, 2}) Oli_Line(p.x[0], p.y[0], p.x[k], p.y[k]);
            break;
        case 1:
            Oli_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
            Oli_Polyline(3, tx, ty);
            break;
        case 2:
            Oli_Fill_Pattern(55);
            Oli_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
            Oli_Fill_Polygon(3, tx, ty);
            break;
        default:
            break;
    }
}

// Common head of both line loads: pen, solid line, arrow fill, text height.
void Load_Attributes(double text_height) {
    Oli_Pen_Code(2);
    Oli_Dash_Pattern(0);
    Oli_Fill_Pattern(55);
    Oli_Text_Height(text_height);
    Oli_Code_8(6);
}

// The label in a blank box centred at (xm, ym).
void Load_Label(double xm, double ym, double text_height, const char* label) {
    Fprintf_If_Open(G.out, " 20  %d\n", 0);  // plain background in both fill states
    const double s = G.scale_max;
    // Text sizes are divided by the scale to get drawing units. Eight characters of height 0.3 at
    // scale 2 give a box of 0.75 * 8 * 0.3 / 2 = 0.9 by 1.3 * 0.3 / 2 = 0.195.
    const double c = 0.75 * static_cast<double>(std::strlen(label)) * text_height / s;
    const double e = 1.3 * text_height / s;
    Oli_Rectangle(xm - 0.5 * c, ym - 0.5 * e, xm - 0.5 * c + c, ym - 0.5 * e + e);
    G.text_angle = 0.0;
    Oli_Text_Rotated(xm, ym, label);
}

// Returns the number of intervals; the callers draw one arrow more, so at least three. The small
// addend keeps a product such as 2.99999 from being cut to 2.
int Load_Arrow_Count(double dx, double density) {
    const int n = static_cast<int>(dx * density + 0.0001);
    return n < 2 ? 2 : n;
}

bool Vertical(double x1, double x2) {
    const double d = x2 - x1;
    return d > -0.00001 && d < 0.00001;
}

// Stations of a member load.
struct Member_Frame {
    double c, s, seg;
    int n;
    Member_Frame(double x1, double y1, double x2, double y2, double density) {
        const double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        const double a = std::atan2(y2 - y1, x2 - x1);
        c = std::cos(a);
        s = std::sin(a);
        n = static_cast<int>(len * density);
        if (n < 1) n = 1;
        seg = len / n;
    }
};

}  // namespace

void Oli_Arrow_At(double x, double y, double angle, double length, double head_len, double head_w,
                  int style) {
    Oli_Scope_Begin();
    Draw_Style(Arrow_Points(x, y, angle, length, head_len, head_w), style);
    Oli_Scope_End();
}

void Oli_Arrow_At_Label(double x, double y, double angle, double length, double head_len,
                        double head_w, int style, double text_height, const char* label) {
    Oli_Scope_Begin();
    double a = angle;
    // Brings a negative angle into the range from 0 to 2 pi for the comparisons below: -pi/2
    // becomes 3 pi/2 in one turn, -5 pi passes -3 pi and -pi and ends at pi.
    if (a < 0.0) {
        double before;
        do {
            before = a;
            a += 2.0 * kPi;
        } while (before < -2.0 * kPi);
    }
    const Arrow_Points p(x, y, a, length, head_len, head_w);
    Draw_Style(p, style);
    Oli_Text_Height(text_height);
    Oli_Code_8(6);
    G.text_angle = 0.0;
    // The alignment follows the quarter the arrow points to, with limits at odd multiples of pi/4,
    // because the label sits behind the tail. An arrow pointing down, at 3 pi/2, gets 0 and 4.
    // From 7 pi/4 up this first pair stays.
    int vertical = 4, horizontal = 1;
    if (a >= 0.7853981633974483 && a < 2.356194490192345) {
        vertical = 2, horizontal = 4;
    } else if (a >= 2.356194490192345 && a < 3.9269908169872414) {
        vertical = 4, horizontal = 3;
    } else if (a >= 3.9269908169872414 && a < 5.497787143782138) {
        vertical = 0, horizontal = 4;
    }
    // The label is text, never a format.
    Oli_Text_Rotated_Printf(p.x[5], p.y[5], vertical, horizontal, "%s", Or_Empty(label));
    Oli_Scope_End();
}

// The tip is at (x1, y1) and the tail at (x2, y2): the added pi turns the arrow back against the
// direction from the first point to the second.
void Oli_Arrow_Between(double x1, double y1, double x2, double y2, double head_len, double head_w,
                       int style) {
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const double angle = std::atan2(y2 - y1, x2 - x1) + kPi;
    Oli_Arrow_At(x1, y1, angle, length, head_len, head_w, style);
}

void Oli_Moment_Arrow(double xc, double yc, double radius, double start, double end,
                      double head_len, double head_w, int style, double text_height,
                      const char* label) {
    Oli_Scope_Begin();
    const double ex = xc + radius * std::cos(end), ey = yc + radius * std::sin(end);
    // The tangent at the end of the arc, in the direction of growing angle. The arrow is as long
    // as its head, so it has no shaft; its tail sits on the arc's end and the tip lies head_len
    // further on. Radius 2 and end pi/2 put the tail at (0, 2) from the centre and the tip at
    // (-head_len, 2).
    const double b = end + 0.5 * kPi;
    Oli_Arc(xc, yc, 2.0 * std::fabs(radius), start * 180.0 / kPi, (end - start) * 180.0 / kPi);
    Oli_Arrow_At_Label(ex + head_len * std::cos(b), ey + head_len * std::sin(b), b, head_len,
                       head_len, head_w, style, text_height, label);
    Oli_Scope_End();
}

// Arrows of equal height stand with their tips on the base line and their tails on the parallel
// line above. A base with almost no horizontal extent draws nothing.
void Oli_Line_Load(double x1, double y1, double x2, double y2, double height, double text_height,
                   const char* label) {
    if (Vertical(x1, x2)) return;
    // A base of 4 at scale 0.5 gives 4 * 2.5 = 10 intervals and thus 11 arrows.
    const int count = Load_Arrow_Count(x2 - x1, 5.0 * G.scale_max);
    Oli_Scope_Begin();
    Load_Attributes(text_height);
    const double dx = (x2 - x1) / count, dy = (y2 - y1) / count;
    double x = x1, y = y1;
    for (int i = 0; i <= count; ++i) {
        Oli_Arrow_At_Label(x, y, -0.5 * kPi, height, 0.15 * height, 0.15 * height, 2, text_height,
                           "");
        x += dx;
        y += dy;
    }
    Oli_Line(x1, y1, x2, y2);
    Oli_Line(x1, y1 + height, x2, y2 + height);
    // Comes last so that the blank box covers the arrows behind the label, halfway between base
    // and top line.
    Load_Label(0.5 * (x1 + x2), 0.5 * (y1 + y2 + height), text_height, Or_Empty(label));
    Oli_Scope_End();
}

void Oli_Trapezoid_Load(double x1, double y1, double x2, double y2, double height1, double height2,
                        double text_height, const char* label) {
    if (Vertical(x1, x2)) return;
    const int count = Load_Arrow_Count(x2 - x1, 0.5 * G.scale_max);
    // The y values are given with the opposite sign to the drawing, so the base runs from -y1 to
    // -y2 and its step is y1 - y2.
    const double dx = (x2 - x1) / count, dy = (y1 - y2) / count, dh = (height2 - height1) / count;
    Oli_Scope_Begin();
    Load_Attributes(text_height);
    double x = x1, y = -y1, h = height1;
    for (int i = 0; i <= count; ++i) {
        Oli_Scope_Begin();
        // The head shrinks and grows with the height of its own arrow.
        const double m = 0.15 * h;
        Draw_Style(Arrow_Points(x, y, -0.5 * kPi, h, m, m), 2);
        Oli_Scope_End();
        x += dx;
        y += dy;
        h += dh;
    }
    Oli_Line(x1, -y1, x2, -y2);
    Oli_Line(x1, height1 - y1, x2, height2 - y2);
    // h now holds the height after the last arrow; equal heights centre the
    // label between base and top line.
    Load_Label(0.5 * (x1 + x2), 0.5 * (-y1 - y2 + h), text_height, Or_Empty(label));
    Oli_Scope_End();
}

// The load's sign alone sets the direction of an arrow; its length is one segment and its head is
// sized from the segment, whatever the amount.
void Oli_Member_Load_Axial(double x1, double y1, double x2, double y2, double p1, double p2) {
    const Member_Frame f(x1, y1, x2, y2, 0.0033333333333333335);
    const double dp = (p1 - p2) / f.n;
    Oli_Line(x1, y1, x2, y2);
    double x = x1, y = y1;
    const double sx = f.c * f.seg, sy = f.s * f.seg;
    for (int i = 0; i <= f.n; ++i) {
        const double p = p1 - i * dp;
        // With p2 zero the load has run out at the last station, and no arrow starts there. If p1
        // is zero as well, just the member line is drawn.
        if (std::fabs(p) <= 0.000001 && p2 == 0.0) return;
        const double hl = std::fabs(0.35 * f.seg), hw = std::fabs(0.22 * f.seg);
        if (p > 0.0) {
            Oli_Arrow_Line(x + sx, y + sy, x, y, hl, hw);
        } else {
            Oli_Arrow_Line(x, y, x + sx, y + sy, hl, hw);
        }
        x += sx;
        y += sy;
    }
}

namespace {

// The three member loads with a load line: tail offset (ox, oy) per unit of
// load from the member, the head length of a load value and the head width.
template <typename Head>
void Member_Load(double x1, double y1, double x2, double y2, double p1, double p2, double ox,
                 double oy, const Member_Frame& f, Head head_len, double head_w) {
    // The load falls by dp per station and reaches p2 at the last one: 200 to 100 over four
    // segments gives 200, 175, 150, 125, 100. The loads serve directly as lengths in drawing
    // units, so the tails end on the load line drawn below.
    const double dp = (p1 - p2) / f.n;
    Oli_Line(x1, y1, x2, y2);
    Oli_Line(x1 + ox * p1, y1 + oy * p1, x2 + ox * p2, y2 + oy * p2);
    double x = x1, y = y1;
    for (int i = 0; i <= f.n; ++i) {
        const double p = p1 - i * dp;
        Oli_Arrow_Line(x, y, x + ox * p, y + oy * p, head_len(p), head_w);
        x += f.c * f.seg;
        y += f.s * f.seg;
    }
}

}  // namespace

void Oli_Member_Load_X(double x1, double y1, double x2, double y2, double p1, double p2) {
    const Member_Frame f(x1, y1, x2, y2, 0.005);
    // Offset (-1, 0) puts the tail of a positive load to the left of the member.
    Member_Load(
        x1, y1, x2, y2, p1, p2, -1.0, 0.0, f, [](double p) { return 0.35 * p; }, 0.2 * f.seg);
}

void Oli_Member_Load_Y(double x1, double y1, double x2, double y2, double p1, double p2) {
    const Member_Frame f(x1, y1, x2, y2, 0.005);
    // Offset (0, 1) puts the tail of a positive load above the member; the absolute value keeps
    // the head length positive for a negative one.
    Member_Load(
        x1, y1, x2, y2, p1, p2, 0.0, 1.0, f, [](double p) { return 0.35 * std::fabs(p); },
        0.2 * f.seg);
}

void Oli_Member_Load_Normal(double x1, double y1, double x2, double y2, double p1, double p2) {
    const Member_Frame f(x1, y1, x2, y2, 0.005);
    // (-s, c) is the member's direction turned by a quarter to the left, so swapping the end
    // points moves the load to the other side. For a horizontal member from left to right it is
    // (0, 1), as in Oli_Member_Load_Y.
    Member_Load(
        x1, y1, x2, y2, p1, p2, -f.s, f.c, f, [](double p) { return std::fabs(0.35 * p); },
        std::fabs(0.22 * f.seg));
}
