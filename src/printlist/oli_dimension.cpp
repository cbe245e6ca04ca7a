#include "printlist/oli_dimension.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "platform/fast_printf.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

namespace {

Oli_Grafic_State& G = Oli_Grafic;

constexpr int kNoMarkAtFirst = 1;
constexpr int kNoMarkAtSecond = 2;
constexpr int kDots = 8;
constexpr int kKeepUnit = 16;

// The whole part of a non-negative rounded length (a hair below a whole
// number counts as that number) and the rest.
void Split(double length, double* whole, double* rest) {
    *whole = std::trunc(length + 0.0001);
    *rest = length - *whole;
}

bool Is_Half(double rest) {
    return rest >= 0.25 && rest < 0.74999;
}

// Placement of a text of the given width over a dimension of the given
// value; the width handed on may become 0 (see oli_dimension.h).
int Resolve_Placement(int placement, double width, double value, double* width_on) {
    switch (placement) {
        case -2:
        case 2:
            *width_on = 0.0;
            return width > value ? placement / 2 : 0;
        case -1:
        case 1:
            return placement;
        default:
            return 0;
    }
}

int Text_Length(const char* text) {
    return int(std::strlen(text));
}

// Dot or 45 degree tick at an end of the dimension line at angle a.
void End_Mark(double x, double y, double a, double size) {
    if (G.dimension_style & kDots) {
        const double d = 0.075 / G.scale_x;
        Oli_Filled_Circle(x, y, d);
        Oli_Arc(x, y, d, 0.0, 360.0);
        return;
    }
    Oli_Dimension_Tick(x, y, a, size, G.y_down == 1);
}

}  // namespace

void Oli_Dimension_Tick(double x, double y, double angle, double size, int mirror) {
    constexpr double kTick = 0.5656854249492381 * 1.5;  // half length per size
    const double t = angle + kPi / 4.0;
    const double vx = std::cos(t) * size * kTick / G.scale_x;
    double vy = std::sin(t) * size * kTick / G.scale_y;
    if (mirror) vy = -vy;
    Oli_Line(x - vx, y - vy, x + vx, y + vy);
}

namespace {

// The dimension line; a text distance factor k of 0 or more sets the text's
// distance from the line (k 2 size) instead of the lifting rule.
double Dimension_Line(double x1, double y1, double x2, double y2, double size,
                      const char* main_text, const char* raised_text, double text_width,
                      int placement, double fixed_k) {
    if (!main_text) main_text = "";
    Oli_Scope_Begin();
    // Ticks and texts are built in the final orientation.
    Oli_Turn_Point(&x1, &y1);
    Oli_Turn_Point(&x2, &y2);
    G.rotation = 0.0;

    const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
    if (length < 0.01) {
        Oli_Scope_End();
        return 0.0;
    }
    Oli_Pen_Code(1);
    if (Plot_Is_Open()) Plot_Set_Pen(1);
    Oli_Dash_Pattern(0);
    if (Plot_Is_Open()) Plot_Set_Linetype(0);

    const double a = Plane_Line_Angle(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    const double sx = G.scale_x, sy = G.scale_y;
    Oli_Line(x1 - c * size / sx, y1 - s * size / sy, x2 + c * size / sx, y2 + s * size / sy);

    const bool first = !(G.dimension_style & kNoMarkAtFirst);
    const bool second = !(G.dimension_style & kNoMarkAtSecond);
    // Extension lines: 4 size to the left of the dimension line, 2 size to its right.
    if (first)
        Oli_Line(x1 - 4.0 * s * size / sx, y1 + 4.0 * c * size / sy, x1 + 2.0 * s * size / sx,
                 y1 - 2.0 * c * size / sy);
    if (second)
        Oli_Line(x2 - 4.0 * s * size / sx, y2 + 4.0 * c * size / sy, x2 + 2.0 * s * size / sx,
                 y2 - 2.0 * c * size / sy);
    if (G.dimension_style & kDots) Fprintf_If_Open(G.out, " 20  0\n");
    if (first) End_Mark(x1, y1, a, size);
    if (second) End_Mark(x2, y2, a, size);

    // A window with y downwards turns the text by half a turn to keep it readable.
    Oli_Set_Text_Angle(G.y_down == 1 ? a + kPi : a);
    if (Plot_Is_Open()) Plot_Set_Font(2);
    const double height = 2.1 * size;
    Oli_Text_Height(height);
    Oli_Code_8(6);

    if (placement < -1 || placement > 1) placement = 0;
    const int n = Text_Length(main_text);
    const double nx = -s, ny = c;  // left normal
    double k = 0.8, lift = 0.0;
    double tx, ty;
    bool lifted = false;
    if (placement == -1) {
        tx = x1 - n * size * c / sx;
        ty = y1 - n * size * s / sy;
    } else if (placement == 1) {
        tx = x2 + n * size * c / sx;
        ty = y2 + n * size * s / sy;
    } else {
        tx = 0.5 * (x1 + x2);
        ty = 0.5 * (y1 + y2);
        if (fixed_k >= 0.0) {
            k = fixed_k;
            lifted = true;  // the alternation of the lifted texts is left as it is
        } else if (text_width > length) {
            lifted = true;
            if (G.dimension_mode && G.dimension_text_flag) {
                k = 4.0, lift = 3.2;
                G.dimension_text_flag = 0;
            } else {
                k = 2.8, lift = 2.0;
                G.dimension_text_flag = 1;
            }
        }
    }
    if (!lifted) G.dimension_text_flag = 0;
    const double d = 2.0 * size * k / sy;
    tx += d * nx;
    ty += d * ny;
    Oli_Text_Rotated(tx, ty, main_text);

    if (raised_text && raised_text[0]) {
        // Behind the main text, a quarter of the text height above its baseline.
        const double e = 0.4 * G.direction_sign * n * height / sx;
        const double f = 0.25 * height / sy;
        Oli_Text_Height(0.75 * height);
        Oli_Text_Angled(tx - s * f + c * e, ty + c * f + s * e, raised_text);
    }
    Oli_Scope_End();
    return lift;
}

// The texts of a millimetre dimension: the whole millimetres and the tenth.
struct Mm_Texts {
    double whole = 0.0;
    char main_text[32] = "", raised[32] = " ";  // a blank raised text is still written
};

Mm_Texts Mm_Texts_Of(double x1, double y1, double x2, double y2) {
    const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
    Mm_Texts t;
    double rest;
    Split(length, &t.whole, &rest);
    if (rest >= 0.05) Fast_Snprintf(t.raised, sizeof t.raised, "%.0lf", rest * 10.0);
    Fast_Snprintf(t.main_text, sizeof t.main_text, "%.0f", t.whole);
    return t;
}

}  // namespace

double Oli_Dimension_Line(double x1, double y1, double x2, double y2, double size,
                          const char* main_text, const char* raised_text, double text_width,
                          int placement) {
    return Dimension_Line(x1, y1, x2, y2, size, main_text, raised_text, text_width, placement,
                          -1.0);
}

double Oli_Dimension_Line_Mm(double x1, double y1, double x2, double y2, double size,
                             int placement) {
    const Mm_Texts t = Mm_Texts_Of(x1, y1, x2, y2);
    double width = Text_Length(t.main_text) * 2.0 * size / G.scale_max;
    placement = Resolve_Placement(placement, width, t.whole, &width);
    return Oli_Dimension_Line(x1, y1, x2, y2, size, t.main_text, t.raised, width, placement);
}

void Oli_Dimension_Line_Mm_At(double x1, double y1, double x2, double y2, double size, double k) {
    const Mm_Texts t = Mm_Texts_Of(x1, y1, x2, y2);
    Dimension_Line(x1, y1, x2, y2, size, t.main_text, t.raised, 0.0, 0, k < 0.0 ? 0.0 : k);
}

double Oli_Dimension_Line_Mm_Offset(double x1, double y1, double x2, double y2, double distance,
                                    double size, int placement) {
    const double b = std::atan2(y2 - y1, x2 - x1);
    const double dx = -distance * std::sin(b), dy = distance * std::cos(b);
    return Oli_Dimension_Line_Mm(x1 + dx, y1 + dy, x2 + dx, y2 + dy, size, placement);
}

// The texts are built from the length divided by the absolute divisor: a
// negative divisor only selects the raised tenth, so that no text carries a
// minus sign.
double Oli_Dimension_Line_Div(int placement, double x1, double y1, double x2, double y2,
                              double size, double divisor) {
    const double unit = std::fabs(divisor);
    const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1) / unit, 1);
    double whole, rest;
    Split(length, &whole, &rest);
    double value = whole;
    char main_text[48], raised[32] = "";
    if (divisor <= 0.0) {
        Fast_Snprintf(raised, sizeof raised, "%.0lf", rest * 10.0);
    } else if (rest >= 0.74999) {
        value = Round_To_Decimals(length, 0);
    } else if (rest >= 0.25) {
        Fast_Snprintf(raised, sizeof raised, "5");
    }
    if (value < 100.0 || (G.dimension_style & kKeepUnit))
        Fast_Snprintf(main_text, sizeof main_text, "%.0f", value);
    else
        Fast_Snprintf(main_text, sizeof main_text, "%.2f", value * 0.01);
    const double width_on = Text_Length(main_text) * 2.0 * size / G.scale_max;
    double width = width_on;
    placement = Resolve_Placement(placement, width_on / unit, value, &width);
    return Oli_Dimension_Line(x1, y1, x2, y2, size, main_text, raised, width, placement);
}

double Oli_Dimension_Line_Div_Checked(double x1, double y1, double x2, double y2, double size,
                                      double divisor, int placement) {
    if (divisor > -0.00001 && divisor < 0.00001) return 0.0;
    return Oli_Dimension_Line_Div(placement, x1, y1, x2, y2, size, divisor);
}

double Oli_Dimension_Line_M(double x1, double y1, double x2, double y2, double size) {
    const double metres = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    if (metres < 0.01) return 0.0;
    const double cm = 100.0 * metres;
    double whole, rest;
    Split(cm, &whole, &rest);
    const bool half = Is_Half(Round_To_Decimals(rest, 2));
    char main_text[48], raised[8] = "";
    if (half) Fast_Snprintf(raised, sizeof raised, "5");
    if (metres < 1.0 && (half || !(G.dimension_style & kKeepUnit))) {
        // Centimetres below 1 m; a half centimetre always as the centimetre
        // integer with the raised "5", also where metres are kept.
        if (half)
            Fast_Snprintf(main_text, sizeof main_text, "%d", int(whole));
        else
            Fast_Snprintf(main_text, sizeof main_text, "%.0f", cm);
    } else {
        const double value =
            Round_To_Decimals(cm - 0.75 - whole, 2) >= 0.0 ? (whole + 1.0) / 100.0 : whole / 100.0;
        Fast_Snprintf(main_text, sizeof main_text, "%.2f", value);
    }
    const double width = Text_Length(main_text) * size * 1.6800000000000002 / G.scale_x;
    return Oli_Dimension_Line(x1, y1, x2, y2, size, main_text, raised, width, 0);
}

void Oli_Dimension_Chain_M(int n, const double* xs, const double* ys, double x1, double y1,
                           double x2, double y2, double size) {
    if (n < 2 || !xs || !ys) return;
    std::vector<double> px(xs, xs + n), py(ys, ys + n);
    Plane_Project_Points_On_Line(n, px.data(), py.data(), x1, y1, x2, y2);
    std::vector<int> order(n);
    if (Round_To_Decimals(std::fabs(x2 - x1), 5) == 0.0)
        Sort_Index_Doubles(n, py.data(), order.data(), y2 > y1);
    else
        Sort_Index_Doubles(n, px.data(), order.data(), x2 > x1);
    for (int i = 0; i + 1 < n; ++i)
        Oli_Dimension_Line_M(px[order[i]], py[order[i]], px[order[i + 1]], py[order[i + 1]], size);
}
