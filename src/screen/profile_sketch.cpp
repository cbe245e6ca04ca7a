/*
 * Draws the cross section of a steel profile to scale, with optional welds, stiffeners, web plates
 * and axes. Draw_Profile_Sketch fills one Sketch in order: profile values, scale and anchor,
 * centroid, then the points, since each step reads what the earlier ones set. The open sections
 * and the flat bar put their points in P, which is turned, filled and outlined in one common
 * place; round bars, tubes, hollow sections and box girders draw by themselves. Point numbers are
 * fixed per type, because the weld steps look up corners by number.
 */
#include "screen/profile_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/polygon_tools.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/pixel_primitives.h"

namespace {

constexpr int kOutlineSize = 50;
constexpr int kInnerSize = 20;

bool Is_I(int type) {
    return Profile_Is_I_Family(type) != 0;
}
// T-shaped (11, 15) and channels (6, 12).
bool Is_T(int type) {
    return Profile_Types_Match(kType_T, type) != 0;
}
bool Is_Channel(int type) {
    return Profile_Types_Match(kType_U, type) != 0;
}

// A point buffer of fixed size; writes past its end are dropped.
template <int N>
struct Points {
    std::array<int, N> x{}, y{};
    void Set(int k, int px, int py) {
        if (k < 0 || k >= N) return;
        x[size_t(k)] = px, y[size_t(k)] = py;
    }
    int X(int k) const { return k >= 0 && k < N ? x[size_t(k)] : 0; }
    int Y(int k) const { return k >= 0 && k < N ? y[size_t(k)] : 0; }
    // Points first .. first + 2 on an arc about (cx, cy) with radius r at
    // the sixteenth turns a1 and a3 (clockwise from straight up), a1 first.
    void Arc(int first, int cx, int cy, int r, int a1, int a3) {
        // Quarter_Arc_Points starts at k + 1, so a1 - 1 puts the first point on a1. Running
        // backwards, as in 3 to 1, the call starts from the smaller end and reverses. Only three
        // points come out, so a1 and a3 must lie two apart.
        int xs[3], ys[3];
        if (a1 < a3)
            Quarter_Arc_Points(cx, cy, r, r, xs, ys, a1 - 1, 1);
        else
            Quarter_Arc_Points(cx, cy, r, r, xs, ys, a3 - 1, -1);
        for (int i = 0; i < 3; ++i) Set(first + i, xs[i], ys[i]);
    }
    // Gives a square corner as many points as a rounded one, so point numbers stay the same for
    // rolled and welded sections.
    void Same(int first, int last, int px, int py) {
        for (int k = first; k <= last; ++k) Set(k, px, py);
    }
    // P(n - 1 - k) = Pk mirrored about x = x0, for k below half.
    void Mirror_X(int n, int x0) {
        // With n = 44 and x0 = 100, point 0 at x = 80 puts point 43 at 120. The first half must be
        // complete before the call.
        for (int k = 0; k < n / 2; ++k) Set(n - 1 - k, 2 * x0 - X(k), Y(k));
    }
    void Mirror_Y(int n, int y0) {
        for (int k = 0; k < n / 2; ++k) Set(n - 1 - k, X(k), 2 * y0 - Y(k));
    }
    void Turn(int n, int cx, int cy, double rot) {
        Rotate_Points(cx, cy, x.data(), y.data(), std::min(n, N), rot);
    }
    bool Drawable(int n) const {
        return Screen_Points_Drawable(std::min(n, N), x.data(), y.data());
    }
};

// Edges k -> k + 1 (the last back to the first) as lines of the width in
// the current colour.
void Edges(int n, const int* xs, const int* ys, int width) {
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        pxTkLn(xs[k], ys[k], xs[j], ys[j], width);
    }
}

// One call of the sketch.
struct Sketch {
    const Profile_Sketch_Params* p = nullptr;
    int options = 0;
    Steel_Profile s{};
    int type = 0;
    double scale = 0;
    // The anchor. Which spot of the section it marks depends on the type, and Fit_Offset, Centroid
    // and the outline methods must agree on it.
    int x0 = 0, y0 = 0;
    int cx = 0, cy = 0;  // centroid
    double rot = 0;
    double c = 0, b = 0, e = 0;  // corner legs and toe radius, mm
    int hole = 0;
    int web_plates = 0, stiffeners = 0;
    Points<kOutlineSize> P;
    Points<kInnerSize> Q;

    // Each length is rounded on its own, so sums can differ by a pixel: at scale 0.4, L(4) + L(4)
    // is 4 but L(8) is 3. Rewriting a sum in an outline can therefore shift an edge.
    int L(double v) const { return Round_To_Pixel(scale * v); }
    bool Toe() const { return e > 0.01; }
    bool Rolled() const { return s.rolled != 0; }
    int Grey() const { return Screen_Colors.Color_Grey_130; }
    int Black() const { return Screen_Colors.Color_Black; }

    void Wedge(int k, int r, double start, double sweep, int line) const {
        if (r > 0) Draw_Wedge(P.X(k), P.Y(k), r, start, sweep, Grey(), 1, line);
    }

    // Thick outline: a band of the width outside the points, then the
    // true contour 1 pixel wide in black.
    void Thick_Outline(int n, const int* xs, const int* ys) const {
        const int w = p->line_width;
        double dx[kOutlineSize], dy[kOutlineSize];
        n = std::min(n, kOutlineSize);
        for (int k = 0; k < n; ++k) dx[k] = xs[k], dy[k] = ys[k];
        // The band is drawn on a path half its width outside: w = 6 runs the path 3 pixels out, so
        // the band covers 0 to 6 and the section keeps its true size.
        Offset_Polygon(n, dx, dy, w / 2.0);
        pxFgc(p->line_colour);
        for (int k = 0; k < n; ++k) {
            const int j = (k + 1) % n;
            pxTkLn(int(dx[k]), int(dy[k]), int(dx[j]), int(dy[j]), w);
        }
        pxFgc(Black());
        Edges(n, xs, ys, 1);
    }

    // The section's edges in the line colour (thin or thick), then black.
    void Outline(int n, const int* xs, const int* ys) const {
        // A drawn outline leaves black as the current colour, which the hollow sections use for
        // the inner contour that follows; a skipped one leaves the colour alone.
        if (p->line_colour < 0 || p->line_width < 0) return;
        if (p->line_width <= 2) {
            pxFgc(p->line_colour);
            Edges(n, xs, ys, p->line_width);
        } else {
            Thick_Outline(n, xs, ys);
        }
        pxFgc(Black());
    }

    void Fill(int n, const int* xs, const int* ys, int colour) const {
        if (colour < 0) return;
        pxFgc(colour);
        pxFill(n, xs, ys);
    }

    bool Fit_Size(double* W, double* H) const;
    void Fit_Offset(int* dx, int* dy) const;
    void Centroid();

    void Flat_Bar();
    void Angle();
    void Angle_Marks();
    void I_Section();
    void I_Welds();
    void T_Section();
    void Channel();
    void Z_Section();
    void Trapezoid();
    void Round_Bar();
    void Tube();
    void Rectangular_Hollow();
    void Box_Girder();
    void Stiffeners();
    void Web_Plates();
    void Axes();
};

// Gives the width and height in mm of the box around the section and fails when either is under 1,
// so the fit can divide by both.
bool Sketch::Fit_Size(double* W, double* H) const {
    const Steel_Profile& q = s;
    *H = q.d1;
    switch (type) {
        case 1:
            *W = q.d2;
            break;
        case 2:
        case 9:
            *W = q.d1;
            break;
        case 3:
            *W = q.d1, *H = q.d3;
            break;
        // The wider of the two flanges counts, each with its overhang on both sides: 300 + 2 * 20
        // = 340 against 280 + 2 * 20 = 320.
        case 16:
            *W = std::max(q.d3 + 2 * q.d7, q.d5 + 2 * q.d8);
            break;
        case 17:
            *W = std::max(q.d3, q.d5);
            break;
        default:
            *W = Is_I(type) ? std::max(q.d3, q.d5) : q.d3;
            break;
    }
    return *W >= 1 && *H >= 1;
}

// Where the anchor lies from the top left corner of the fitted section.
void Sketch::Fit_Offset(int* dx, int* dy) const {
    *dx = *dy = 0;
    double W, H;
    Fit_Size(&W, &H);
    switch (type) {
        case 1:
            break;
        // The angle is built upward from its heel, so the anchor lies a full leg below the top;
        // flipped, it hangs down from the anchor and the offset stays 0.
        case 3:
            if (!p->flip_vertical) *dy = L(s.d3);
            break;
        case 6:
        case 12:
            *dy = L(s.d1 / 2);
            break;
        case 11:
        case 15:
            *dx = L(s.d3 / 2);
            if (p->flip_vertical) *dy = L(s.d1);
            break;
        default:  // the middle of the top face
            *dx = L(W / 2);
            break;
    }
}

void Sketch::Centroid() {
    double W, H;
    Fit_Size(&W, &H);
    const int ys = L(s.y_s), zs = L(s.z_s);
    switch (type) {
        case 1:
            cx = x0 - ys, cy = y0 + zs;
            if (p->flip_horizontal) cx = 2 * x0 - cx;
            break;
        // The angle swaps the axes: z_s is measured across and y_s up or down, matching the arrows
        // in Axes. The flips mirror about the anchor, just as they do for the points.
        case 3:
            cx = x0 + L(s.d1) - zs;
            cy = p->flip_vertical ? y0 - ys : y0 + ys;
            if (p->flip_horizontal) cx = 2 * x0 - cx;
            break;
        case 6:
        case 12:
            cx = x0 - ys, cy = y0 - L(s.d1 / 2) + zs;
            break;
        case 11:
        case 15:
            cx = x0 - L(s.d3 / 2) - ys;
            cy = p->flip_vertical ? y0 - zs : y0 + zs;
            break;
        case 14:
        case 17:
            cx = x0, cy = y0 + zs;
            break;
        default:  // bars, tubes, I sections, hollow sections, box girders
            cx = x0 - L(W / 2) - ys, cy = y0 + zs;
            break;
    }
}

// ---- Outlines -------------------------------------------------------------------

void Sketch::Flat_Bar() {
    const int h = L(s.d1), t = L(s.d2);
    P.Set(0, x0, y0);
    P.Set(1, x0, y0 + h);
    P.Set(2, x0 + t, y0 + h);
    P.Set(3, x0 + t, y0);
    if (p->flip_horizontal)
        for (int k = 0; k < 4; ++k) P.Set(k, 2 * x0 - P.X(k), P.Y(k));
}

// Numbers its points from the free end of the upright leg: 0 and 1 its outer face, 2 the tip of
// the flat leg, 3 to 7 that leg's toe, 8 to 12 the inner corner, 13 to 17 the other toe.
// Angle_Marks relies on 0, 1, 7, 10 and 12.
void Sketch::Angle() {
    const double l1 = s.d1, t1 = s.d2, l2 = s.d3, t2 = s.d4;
    P.Set(0, x0, y0 - L(l2));
    P.Set(1, x0, y0 - L(l2) + L(l2));
    P.Set(2, x0 + L(l1), P.Y(1));
    if (Toe()) {
        P.Set(3, P.X(2), y0 - L(t1) + L(e));
        P.Arc(4, P.X(3) - L(e), P.Y(3), L(e), 3, 1);
        P.Set(7, P.X(3) - L(e), P.Y(3) - L(e));
    } else {
        P.Same(3, 7, P.X(2), y0 - L(t1));
    }
    P.Set(8, x0 + L(t2) + L(c), y0 - L(t1));
    if (Rolled())
        P.Arc(9, P.X(8), P.Y(8) - L(c), L(c), 9, 11);
    else
        P.Same(9, 11, P.X(8) - L(c), P.Y(8));
    P.Set(12, P.X(8) - L(c), P.Y(8) - L(c));
    if (Toe()) {
        P.Set(13, P.X(12), y0 - L(l2) + L(e));
        P.Arc(14, P.X(13) - L(e), P.Y(13), L(e), 3, 1);
        P.Set(17, P.X(13) - L(e), P.Y(13) - L(e));
    } else {
        P.Same(13, 17, P.X(12), y0 - L(l2));
    }
    for (int k = 0; k < 18; ++k) {
        if (p->flip_vertical) P.Set(k, P.X(k), 2 * y0 - P.Y(k));
        if (p->flip_horizontal) P.Set(k, 2 * x0 - P.X(k), P.Y(k));
    }
}

void Sketch::Angle_Marks() {
    if (s.source == kProfile_Parametrised && (options & kSketch_Leg_Numbers)) {
        const struct {
            int a, b;
            const char* text;
        } legs[2] = {{0, 12, "2"}, {1, 7, "1"}};
        for (const auto& leg : legs) {
            const int lx = (P.X(leg.a) + P.X(leg.b)) / 2, ly = (P.Y(leg.a) + P.Y(leg.b)) / 2;
            pxCrcl(lx, ly, 6);
            pxBTxt(lx - 6, ly - 6, lx + 6, ly + 6, leg.text, 1, 192);
        }
    }
    const int t1 = L(s.d2), t2 = L(s.d4);
    if (Rolled() || t1 <= 0 || t2 <= 0) return;
    // The weld triangle spans the heel from the inner corner, t2 wide and t1 high. A vertical flip
    // needs its mirror image, which a turn alone cannot give, so the other corner switch is used
    // with swapped legs and a further 270 degrees.
    if (p->flip_vertical)
        Draw_Right_Triangle(P.X(10), P.Y(10), t1, t2, rot + 3 * kPi / 2, 1, Grey(), p->line_colour);
    else
        Draw_Right_Triangle(P.X(10), P.Y(10), t2, t1, rot, 0, Grey(), p->line_colour);
}

// The top flange's left tip and root down to the web's left face: points
// 0 to 10 of the I and T outlines.
void Flange_Left(Sketch& k, double b_f, double t_f, double t_w) {
    Points<kOutlineSize>& P = k.P;
    const int x0 = k.x0, y0 = k.y0;
    P.Set(0, x0 - k.L(b_f / 2), y0);
    if (k.Toe()) {
        P.Set(1, P.X(0), y0 + k.L(t_f) - k.L(k.e));
        P.Arc(2, P.X(0) + k.L(k.e), P.Y(1), k.L(k.e), 11, 9);
        P.Set(5, P.X(0) + k.L(k.e), y0 + k.L(t_f));
    } else {
        P.Same(1, 5, P.X(0), y0 + k.L(t_f));
    }
    // Point 6 is where the fillet or weld leg ends on the flange underside; 7 to 9 follow the
    // rounding or sit together on the corner between web and flange.
    P.Set(6, x0 - k.L(t_w / 2) - k.L(k.c), y0 + k.L(t_f));
    if (k.Rolled())
        P.Arc(7, P.X(6), P.Y(6) + k.L(k.c), k.L(k.c), 1, 3);
    else
        P.Same(7, 9, P.X(6) + k.L(k.c), P.Y(6));
}

void Sketch::I_Section() {
    const double h = s.d1, t_w = s.d2, b_fo = s.d3, t_fo = s.d4, b_fu = s.d5, t_fu = s.d6;
    Flange_Left(*this, b_fo, t_fo, t_w);
    P.Set(10, x0 - L(t_w / 2), y0 + L(t_fo) + L(c));
    P.Set(11, P.X(10), y0 + L(h) - L(t_fu) - L(b));
    if (Rolled())
        P.Arc(12, P.X(11) - L(b), P.Y(11), L(b), 5, 7);
    else
        P.Same(12, 14, P.X(11), P.Y(11) + L(b));
    P.Set(15, P.X(11) - L(b), y0 + L(h) - L(t_fu));
    // Half the whole web in pixels, so the tip may lie a pixel off x0 - [b_fu/2].
    const double u = P.X(11) + L(t_w) / 2.0 - L(b_fu / 2) + (Toe() ? L(e) : 0);
    // u may end in one half and the cast drops it: 97 + 7 / 2.0 - 50 = 50.5 becomes 50.
    P.Set(16, int(u), P.Y(15));
    if (Toe()) {
        P.Arc(17, P.X(16), P.Y(16) + L(e), L(e), 15, 13);
        P.Set(20, P.X(16) - L(e), P.Y(16) + L(e));
    } else {
        P.Same(17, 20, P.X(16), P.Y(16));
    }
    P.Set(21, P.X(20), P.Y(16) + L(t_fu));
    // Points 22 to 43 are mirror images, k and 43 - k being partners; I_Welds pairs 6 with 37 and
    // 15 with 28 that way.
    P.Mirror_X(44, x0);
}

void Sketch::I_Welds() {
    const int line = p->line_colour;
    if (line >= 0) Draw_Line(P.X(6), P.Y(6), P.X(37), P.Y(37), line, 1);
    if (!s.full_penetration_upper) {
        // The quarter turn fills the corner below the flange and beside the web: from left to down
        // on the left side, from down to right on the right. Full penetration skips both.
        Wedge(8, L(c), rot + kPi, kPi / 2, line);
        Wedge(34, L(c), rot + 3 * kPi / 2, kPi / 2, line);
    }
    if (line >= 0) Draw_Line(P.X(15), P.Y(15), P.X(28), P.Y(28), line, 1);
    if (!s.full_penetration_lower) {
        Wedge(12, L(b), rot + kPi / 2, kPi / 2, line);
        Wedge(29, L(b), rot, kPi / 2, line);
    }
}

void Sketch::T_Section() {
    const double h = s.d1, t_w = s.d2, t_f = s.d4;
    Flange_Left(*this, s.d3, t_f, t_w);
    P.Set(10, P.X(6) + L(c), P.Y(6) + L(c));
    P.Set(11, P.X(10), y0 + L(h));
    P.Mirror_X(24, x0);
    if (p->flip_vertical)
        for (int k = 0; k < 24; ++k) P.Set(k, P.X(k), 2 * y0 - P.Y(k));
}

void Sketch::Channel() {
    const double h = s.d1, t_w = s.d2, l = s.d3, t_f = s.d4;
    P.Set(0, x0 + L(t_w), y0 - L(h / 2) + L(t_f) + L(c));
    if (Rolled())
        P.Arc(1, P.X(0) + L(c), P.Y(0), L(c), 13, 15);
    else
        P.Same(1, 3, P.X(0), P.Y(0) - L(c));
    P.Set(4, P.X(0) + L(c), P.Y(0) - L(c));
    const int tip = P.X(0) - L(t_w) + L(l);
    if (Toe()) {
        P.Set(5, tip - L(e), P.Y(4));
        P.Arc(6, P.X(5), P.Y(5) - L(e), L(e), 7, 5);
        P.Set(9, P.X(5) + L(e), P.Y(5) - L(e));
    } else {
        P.Same(5, 9, tip, P.Y(4));
    }
    P.Set(10, P.X(9), P.Y(4) - L(t_f));
    // Subtracting L(l) lands exactly on x0, the back of the web, because tip was built by adding
    // the same L(l). The lower half then comes from mirroring about the anchor's height.
    P.Set(11, P.X(10) - L(l), P.Y(10));
    P.Mirror_Y(24, y0);
}

void Sketch::Z_Section() {
    const double h = s.d1, t_w = s.d2, t_f = s.d4;
    // d3 is the whole width and both flanges include the web, so each is (d3 + t_w) / 2: 190 and
    // 10 give 100 mm, and 100 + 100 - 10 = 190.
    const int b_f = L((s.d3 + t_w) / 2);
    P.Set(0, x0 - L(t_w / 2), y0 + L(t_f) + L(c));
    if (Rolled())
        P.Arc(1, P.X(0) - L(c), P.Y(0), L(c), 3, 1);
    else
        P.Same(1, 3, P.X(0), P.Y(0) - L(c));
    P.Set(4, P.X(0) - L(c), P.Y(0) - L(c));
    if (Toe()) {
        P.Set(5, P.X(0) + L(t_w) - b_f + L(e), P.Y(4));
        P.Arc(6, P.X(5), P.Y(5) - L(e), L(e), 9, 11);
        P.Set(9, P.X(5) - L(e), P.Y(5) - L(e));
    } else {
        P.Same(5, 9, P.X(0) + L(t_w) - b_f, P.Y(4));
    }
    P.Set(10, P.X(9), P.Y(5) - L(t_f));
    P.Set(11, x0 + L(t_w / 2), P.Y(10));
    P.Set(12, P.X(11), y0 + L(h) - L(t_f) - L(c));
    if (Rolled())
        P.Arc(13, P.X(12) + L(c), P.Y(12), L(c), 11, 9);
    else
        P.Same(13, 15, P.X(12), P.Y(12) + L(c));
    P.Set(16, P.X(12) + L(c), P.Y(12) + L(c));
    if (Toe()) {
        P.Set(17, P.X(12) - L(t_w) + b_f - L(e), P.Y(16));
        P.Arc(18, P.X(17), P.Y(17) + L(e), L(e), 1, 3);
        P.Set(21, P.X(17) + L(e), P.Y(17) + L(e));
    } else {
        P.Same(17, 21, P.X(12) - L(t_w) + b_f, P.Y(16));
    }
    P.Set(22, P.X(21), P.Y(17) + L(t_f));
    P.Set(23, P.X(0), P.Y(22));
}

void Sketch::Trapezoid() {
    const double h = s.d1, t_w = s.d2, b_f = s.d3, t_f = s.d4, b_b = s.d5;
    const double alpha = Get_Profile_Taper_Angle(&s);
    // A sloping wall cut horizontally is wider than its thickness: 8 mm at cos(alpha) = 0.8 gives
    // 10.
    const int w = L(t_w / std::cos(alpha));
    P.Set(0, x0 - L(b_f / 2), y0);
    P.Set(1, x0 - L(b_b / 2), y0 + L(h));
    P.Set(2, P.X(1) + w, P.Y(1));
    P.Set(3, P.X(0) + w - L(t_f * std::tan(alpha)), y0 + L(t_f));
    P.Mirror_X(8, x0);
}

// ---- Sections built, turned and drawn by their own steps --------------------------

void Sketch::Round_Bar() {
    const int r = L(s.d1 / 2);
    Draw_Circle_Polygon(x0, y0 + r, r, 32, p->fill_colour, p->line_width, p->line_colour);
}

void Sketch::Tube() {
    const int R = L(s.d1 / 2), mx = x0, my = y0 + R, inner = R - L(s.d2);
    const int w = p->line_width;
    const bool solid = options & kSketch_Solid_Tubes;
    if (w <= 2) {
        if (solid)
            Draw_Circle_Polygon(mx, my, R, 32, p->fill_colour, w, p->line_colour);
        else
            Draw_Ring_Polygon(mx, my, R, inner, 32, p->fill_colour, w, p->line_colour);
        return;
    }
    // For a thick line the circle is enlarged so that the band lies outside the tube: R = 50 and w
    // = 6 draw at radius 53, which covers 50 to 56. The whole disc gets filled, so the hollow is
    // painted over it in the hole colour.
    Draw_Circle_Polygon(mx, my, R + w / 2, 32, p->fill_colour, w, p->line_colour);
    Draw_Circle_Polygon(mx, my, R, 32, -1, 1, Black());
    if (!solid) Draw_Circle_Polygon(mx, my, inner, 32, hole, 1, Black());
}

// The right half of a rounded rectangle contour from the top edge down
// (points 0 to 9), corners rolled or square.
template <int N>
void Rounded_Half(Points<N>& B, int x_right, int y_top, int y_bottom, int r, bool rolled) {
    const int x = x_right - r;
    B.Set(0, x, y_top);
    if (rolled)
        B.Arc(1, x, y_top + r, r, 1, 3);
    else
        B.Same(1, 3, x + r, y_top);
    B.Set(4, x + r, y_top + r);
    B.Set(5, x + r, y_bottom - r);
    if (rolled)
        B.Arc(6, B.X(5) - r, B.Y(5), r, 5, 7);
    else
        B.Same(6, 8, B.X(5), B.Y(5) + r);
    B.Set(9, x, B.Y(5) + r);
}

void Sketch::Rectangular_Hollow() {
    const double h = s.d1, t_w = s.d2, b_w = s.d3, t_f = s.d4;
    const bool outer_only = options & kSketch_Rectangle_Outer;
    const bool inner_line = !(options & (kSketch_Rectangle_Outer | kSketch_Solid_Tubes));
    Rounded_Half(P, x0 + L(b_w / 2), y0, y0 + L(h), L(c), Rolled());
    P.Mirror_X(20, x0);
    // The inner contour from the webs' and flanges' inner faces.
    Rounded_Half(Q, x0 + L(b_w / 2) - L(t_w), y0 + L(t_f), y0 + L(h) - L(t_f), L(e), Rolled());
    Q.Mirror_X(20, x0);
    P.Turn(20, cx, cy, rot);
    Q.Turn(20, cx, cy, rot);
    if (!P.Drawable(20) || !Q.Drawable(20)) return;
    if (outer_only) {
        Fill(20, P.x.data(), P.y.data(), p->fill_colour);
    } else if (p->fill_colour >= 0) {
        // One polygon describes the ring: 20 outer points, the first outer point again, the first
        // inner point, then 20 inner points backwards, 42 in all. The way in and the way out run
        // along the same line between P0 and Q0, so the hollow stays unfilled.
        int fx[42], fy[42];
        for (int k = 0; k < 20; ++k) fx[k] = P.X(k), fy[k] = P.Y(k);
        fx[20] = P.X(0), fy[20] = P.Y(0);
        fx[21] = Q.X(0), fy[21] = Q.Y(0);
        for (int k = 0; k < 20; ++k) fx[22 + k] = Q.X(19 - k), fy[22 + k] = Q.Y(19 - k);
        Fill(42, fx, fy, p->fill_colour);
    }
    if (p->line_colour >= 0 && p->line_width >= 0) {
        Outline(20, P.x.data(), P.y.data());
        // Outline has left black as the current colour, so the inner contour comes out black
        // whatever the line colour.
        if (inner_line) Edges(20, Q.x.data(), Q.y.data(), p->line_width <= 2 ? p->line_width : 1);
    }
    const int tf = L(t_f), tw = L(t_w);
    if (Rolled() || outer_only || tf <= 0 || tw <= 0) return;
    // The triangles sit on the inner corners, upper right, lower right, lower left and upper left.
    // On the quarter-turned ones the legs change places, so that tw still lies along the width.
    const struct {
        int k, a, b;
        double angle;
        int corner;
    } welds[4] = {{2, tw, tf, rot + kPi, 0},
                  {7, tf, tw, rot + kPi / 2, 1},
                  {12, tw, tf, rot, 0},
                  {17, tf, tw, rot + 3 * kPi / 2, 1}};
    for (const auto& w : welds)
        Draw_Right_Triangle(Q.X(w.k), Q.Y(w.k), w.a, w.b, w.angle, w.corner, Grey(),
                            p->line_colour);
}

void Sketch::Box_Girder() {
    const double h = s.d1, t_w = s.d2, b_fo = s.d3, t_fo = s.d4, b_fu = s.d5, t_fu = s.d6;
    const double u_o = s.d7, u_u = s.d8;
    // The sketch's own taper: positive when the box is wider at the top.
    const double clear = h - t_fo - t_fu, half = (b_fo - b_fu) / 2;
    const double alpha = clear > 0 ? std::atan(half / clear) : 0.0;
    // Horizontal width of a sloping web, the same as t_w / cos(alpha): clear = 400 and half = 300
    // give 500 / 400, so 8 mm become 10. Without a clear height the plain thickness is used.
    const int w = L(clear > 0 ? t_w * std::hypot(clear, half) / clear : t_w);
    P.Set(0, x0 - L(b_fo / 2) - L(u_o), y0);
    P.Set(1, P.X(0), y0 + L(t_fo));
    P.Set(2, P.X(1) + L(u_o), P.Y(1));
    P.Set(5, x0 - L(b_fu / 2) - L(u_u), y0 + L(h));
    P.Set(4, P.X(5), P.Y(5) - L(t_fu));
    P.Set(3, P.X(4) + L(u_u), P.Y(4));
    P.Mirror_X(12, x0);
    Q.Set(0, x0 - L(b_fo / 2) + w, y0 + L(t_fo));
    Q.Set(1, x0 - L(b_fu / 2) + w, y0 + L(h) - L(t_fu));
    Q.Set(2, 2 * x0 - Q.X(1), Q.Y(1));
    Q.Set(3, 2 * x0 - Q.X(0), Q.Y(0));
    P.Turn(12, cx, cy, rot);
    Rotate_Quad(cx, cy, Q.x.data(), Q.y.data(), rot);
    if (!P.Drawable(12) || !Q.Drawable(4)) return;
    if (p->fill_colour >= 0) {
        // The full outline is filled and the cavity painted over it, so a hole colour is needed
        // here, unlike for the rectangular hollow section.
        Fill(12, P.x.data(), P.y.data(), p->fill_colour);
        Fill(4, Q.x.data(), Q.y.data(), hole);
    }
    if (p->line_colour >= 0 && p->line_width >= 0) {
        Outline(12, P.x.data(), P.y.data());
        if (!(options & kSketch_Solid_Tubes))
            Edges(4, Q.x.data(), Q.y.data(), p->line_width <= 2 ? p->line_width : 1);
    }
    const int line = p->line_colour;
    // Each wedge reaches across the web with radius w, from the flange to the sloping outer face;
    // alpha bends that second edge. An upright web gives sweeps of -90, 90, 90 and -90 degrees.
    Wedge(2, w, rot, alpha - kPi / 2, line);
    Wedge(9, w, rot + kPi, kPi / 2 - alpha, line);
    Wedge(3, w, rot, alpha + kPi / 2, line);
    Wedge(8, w, rot + kPi, -kPi / 2 - alpha, line);
}

// ---- Stiffeners and web plates of I sections ------------------------------------

void Sketch::Stiffeners() {
    const double h = s.d1, t_w = s.d2, b_fo = s.d3, t_fo = s.d4, b_fu = s.d5, t_fu = s.d6;
    const Plate& plate = *p->stiffener;
    // Corner legs of the stiffener, whatever the flange widths say.
    const double c_o = Rolled() ? s.r : std::sqrt(2.0) * s.a_o;
    const double c_u = Rolled() ? s.r : std::sqrt(2.0) * s.a_u;
    const double H = h - (t_fo + t_fu);
    const double len = plate.l >= 0.1 ? std::min(plate.l, H) : H;
    // The default width follows the narrower flange: 300 over 200 with a 10 mm web gives (290 -
    // 100) / 2 = 95, the same as (200 - 10) / 2.
    const double W = plate.b >= 0.1 ? plate.b : ((b_fo - t_w) - std::max(b_fo - b_fu, 0.0)) / 2;
    const double s_n = p->stiffener_snipe;
    // A positive snipe is the cut radius for both corners, a value near 0 means 1.5 times the
    // corner leg, and a negative one means no cut; the plate then follows the fillet or weld.
    double top = s_n > 0.001 ? s_n : 1.5 * c_o;
    double bottom = s_n > 0.001 ? s_n : 1.5 * c_u;
    const double D = H - bottom;
    if (s_n < -0.001) top = bottom = 0;

    Points<12> S;
    const int X = x0 - L(t_w / 2), T = y0 + L(t_fo), B = y0 + L(h) - L(t_fu);
    S.Set(0, X - L(W), T);
    if (top > 0.1) {
        S.Set(1, X - L(top), T);
        S.Arc(2, X, T, L(top), 11, 9);
        S.Set(5, X, T + L(top));
    } else if (!Rolled()) {
        S.Same(1, 4, X - L(c_o), T);
        S.Set(5, X, T + L(c_o));
    } else {
        S.Set(1, X - L(s.r), T);
        S.Arc(2, S.X(1), T + L(s.r), L(s.r), 1, 3);
        S.Set(5, X, T + L(s.r));
    }
    // A short stiffener stands on the lower flange with its top made one level edge. D caps the
    // height: H = 300 with a bottom cut of 20 turns a length of 290 into 280.
    if (len < H - 0.1 && p->stiffener_anchoring == 0)
        for (int k = 0; k <= 5; ++k) S.Set(k, S.X(k), B - L(std::min(len, D)));
    if (bottom > 0.1) {
        S.Set(6, X, B - L(bottom));
        S.Arc(7, X, B, L(bottom), 15, 13);
    } else if (!Rolled()) {
        S.Set(6, X, B - L(c_u));
        S.Same(7, 9, X - L(c_u), B);
    } else {
        S.Set(6, X, B - L(s.r));
        S.Arc(7, X - L(s.r), S.Y(6), L(s.r), 5, 7);
    }
    S.Set(10, S.X(1), B);
    S.Set(11, S.X(0), B);

    for (int side = 0; side < 2; ++side) {
        // S stays unturned as the pattern for the left side. Each side works on a copy, the right
        // one mirrored before the turn, since x0 is the axis of symmetry only in the unturned
        // section.
        Points<12> V = S;
        if (side == 1)
            for (int k = 0; k < 12; ++k) V.Set(k, 2 * x0 - S.X(k), S.Y(k));
        V.Turn(12, cx, cy, rot);
        Draw_Polygon(12, V.x.data(), V.y.data(), Screen_Colors.Color_Grey_233, 1, Grey());
    }
}

void Sketch::Web_Plates() {
    const double h = s.d1, t_w = s.d2, t_fo = s.d4, t_fu = s.d6;
    const Plate& plate = *p->web_plate;
    const double t_p = plate.t >= 0.1 ? plate.t : t_w;
    const double h_p = plate.b >= 0.1 ? plate.b : s.d_w;
    const double a_p = p->web_plate_weld;
    // A weld thinner than the plate is a fillet with legs of sqrt(2) a; from the plate thickness
    // up it counts as going through, and the leg is the thickness itself.
    const bool fillet = a_p <= t_p - 0.001;
    const int leg = fillet ? L(std::sqrt(2.0) * a_p) : L(t_p);
    const int black = Black();
    auto weld = [&](int wx, int wy, double start) {
        if (leg > 0) Draw_Wedge(wx, wy, leg, start, kPi / 2, Grey(), 1, black);
    };
    auto plate_at = [&](int x_face, int y_top, int dir, const double starts[4]) {
        int xs[4], ys[4];
        // Corners 0 and 1 lie on the web, 2 and 3 on the outer face; dir is -1 or 1, away from the
        // web. starts is indexed by the same numbers.
        xs[0] = x_face, ys[0] = y_top;
        xs[1] = x_face, ys[1] = y_top + L(h_p);
        xs[2] = x_face + dir * L(t_p), ys[2] = ys[1];
        xs[3] = xs[2], ys[3] = y_top;
        Rotate_Quad(cx, cy, xs, ys, rot);
        Draw_Quad(xs, ys, Screen_Colors.Color_Grey_233, 1, Grey());
        // Fillets in the corners at the web, or full-thickness welds across
        // the plate's ends from its outer corners.
        const int first = fillet ? 0 : 2;
        weld(xs[first], ys[first], starts[first]);
        weld(xs[first + 1], ys[first + 1], starts[first + 1]);
    };
    // x = x0 - [t_w/2] - [t_p] is the face minus [t_p], as in the left plate.
    const double left[4] = {rot + kPi / 2, rot + kPi, rot - kPi / 2, rot};
    // Both plates are centred in the clear height: with h = 300, t_fo = 10 and t_fu = 20 the
    // centre is 10 + 135 = 145 here and (300 + 10 - 20) / 2 = 145 on the right.
    plate_at(x0 - L(t_w / 2), y0 + L(t_fo) + L((h - (t_fo + t_fu)) / 2) - L(h_p / 2), -1, left);
    if (web_plates == 1) return;
    const double right[4] = {rot, rot + 3 * kPi / 2, rot + kPi, rot + kPi / 2};
    plate_at(x0 + L(t_w / 2), y0 + L((h + t_fo - t_fu) / 2) - L(h_p / 2), 1, right);
}

// ---- Axes -------------------------------------------------------------------------

void Sketch::Axes() {
    const int len = Round_To_Pixel(0.2 * std::max(s.d1, s.d3) * scale);
    pxFgc(Screen_Colors.Color_Green);
    // The angle's arrows carry z across and y upright, the reverse of the other types, to match
    // Centroid.
    if (type == kType_Angle) {
        Draw_Direction_Arrow(cx, cy, len, "z", rot);
        Draw_Direction_Arrow(cx, cy, len, "y", p->flip_vertical ? rot - kPi / 2 : rot + kPi / 2);
    } else {
        Draw_Direction_Arrow(cx, cy, len, "y", rot);
        Draw_Direction_Arrow(cx, cy, len, "z", rot + kPi / 2);
    }
    pxText(cx + 4, cy, "S", 1);
    if (std::fabs(s.y_M) <= 0.1 && std::fabs(s.z_M) <= 0.1) return;
    const double cr = std::cos(rot), sr = std::sin(rot);
    const int mx = int(cx - s.y_M * scale * cr - s.z_M * scale * sr);
    const int my = int(cy + s.y_M * scale * sr + s.z_M * scale * cr);
    pxText(mx + 4, my, "M", 1);
    static const unsigned char kDot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxMask(mx - 2, my - 2, mx + 2, my + 2, kDot, 1);
}

}  // namespace

Profile_Sketch_Params* Init_Profile_Sketch_Params(Profile_Sketch_Params* params) {
    if (!params) return params;
    *params = Profile_Sketch_Params{};
    // A colour of -1 means no fill and no outline, and for the hole the default background colour.
    params->fill_colour = params->line_colour = params->hole_colour = -1;
    return params;
}

void Draw_Profile_Sketch(const Profile_Sketch_Params* params, int options) {
    if (!params || !params->profile) return;
    Sketch k{};
    k.p = params;
    k.options = options;
    // The section values are the sketch's own: the caller's profile stays as it is.
    Copy_Profile(params->profile, &k.s);
    if (Compute_Profile_Values(&k.s, nullptr, 0, "") != 0) return;
    int held = 0;
    pxQFgc(&held);
    k.hole = params->hole_colour < 0 ? GetWRXColor(-21) : params->hole_colour;
    k.type = k.s.type;
    if (k.type <= kType_Default || k.type >= kProfile_Types) return;
    if (Is_I(k.type)) {
        // Other types keep the counts at 0, and a count above 0 implies a pointer, which is why
        // Stiffeners and Web_Plates read the plates without a check.
        k.web_plates = params->web_plate ? params->web_plate_count : 0;
        k.stiffeners =
            params->stiffener && params->stiffener->t >= 0.1 ? params->stiffener_count : 0;
    }
    Get_Profile_Corner_Legs(&k.s, &k.c, &k.b, &k.e);

    // A usable scale places the anchor at (x, y) as given. Otherwise the section is fitted into
    // the box from x, y to x2, y2 with 10 pixels clear on each side.
    if (params->scale >= 0.001) {
        k.scale = params->scale;
        k.x0 = params->x, k.y0 = params->y;
    } else {
        double W, H;
        if (!k.Fit_Size(&W, &H)) return;
        const double sx = ((params->x2 - 10) - (params->x + 10)) / W;
        const double sy = ((params->y2 - 10) - (params->y + 10)) / H;
        int x2 = params->x2, y2 = params->y2;
        // The smaller scale governs and the box shrinks the other way: a 220 by 120 box at the
        // origin with W = 400 and H = 100 has sx = 0.5 and sy = 1, so y2 becomes 20 + 50 = 70.
        if (sy <= sx) {
            k.scale = sy;
            x2 = params->x + 20 + Round_To_Pixel(W * k.scale);
        } else {
            k.scale = sx;
            y2 = params->y + 20 + Round_To_Pixel(H * k.scale);
        }
        pxFgc(GetWRXColor(-21));
        pxRect(params->x, params->y, x2, y2);
        int dx, dy;
        k.Fit_Offset(&dx, &dy);
        k.x0 = params->x + 10 + dx, k.y0 = params->y + 10 + dy;
    }
    k.Centroid();
    k.rot = params->rotation * kRadians_Per_Degree;

    int n = 0;
    bool own_steps = false;
    switch (k.type) {
        case kType_Flat_Bar:
            k.Flat_Bar(), n = 4;
            break;
        case kType_Round_Bar:
            k.Round_Bar(), own_steps = true;
            break;
        case kType_Angle:
            k.Angle(), n = 18;
            break;
        case kType_Rectangular_Hollow:
            k.Rectangular_Hollow(), own_steps = true;
            break;
        case kType_Tube:
            k.Tube(), own_steps = true;
            break;
        case kType_Z:
            k.Z_Section(), n = 24;
            break;
        case kType_Box:
            k.Box_Girder(), own_steps = true;
            break;
        case kType_Trapezoid:
            k.Trapezoid(), n = 8;
            break;
        default:
            if (Is_I(k.type))
                k.I_Section(), n = 44;
            else if (Is_T(k.type))
                k.T_Section(), n = 24;
            else if (Is_Channel(k.type))
                k.Channel(), n = 24;
            break;
    }
    if (!own_steps && n > 0) {
        if (Is_I(k.type) || k.type == kType_Z) {
            k.P.Turn(n, k.cx, k.cy, k.rot);
        } else {
            k.P.Turn(n, k.x0, k.y0, k.rot);
            Rotate_Point(k.x0, k.y0, &k.cx, &k.cy, k.rot);
        }
        if (k.P.Drawable(n)) {
            k.Fill(n, k.P.x.data(), k.P.y.data(), params->fill_colour);
            k.Outline(n, k.P.x.data(), k.P.y.data());
            if (!k.Rolled()) {
                const int line = params->line_colour, tf = k.L(k.s.d4), tw = k.L(k.s.d2);
                if (Is_I(k.type)) {
                    k.I_Welds();
                } else if (Is_T(k.type)) {
                    const bool up = params->flip_vertical;
                    k.Wedge(8, k.L(k.c), up ? k.rot + kPi / 2 : k.rot + kPi, kPi / 2, line);
                    k.Wedge(15, k.L(k.c), up ? k.rot : k.rot + 3 * kPi / 2, kPi / 2, line);
                } else if (Is_Channel(k.type) && tf > 0 && tw > 0) {
                    Draw_Right_Triangle(k.P.X(21), k.P.Y(21), tw, tf, k.rot, 1, k.Grey(), line);
                    Draw_Right_Triangle(k.P.X(2), k.P.Y(2), tf, tw, k.rot + 3 * kPi / 2, 0,
                                        k.Grey(), line);
                } else if (k.type == kType_Z && tf > 0 && tw > 0) {
                    // The two corners are images of each other by a half turn, so the same
                    // triangle serves with rot and rot + kPi.
                    Draw_Right_Triangle(k.P.X(14), k.P.Y(14), tw, tf, k.rot, 1, k.Grey(), line);
                    Draw_Right_Triangle(k.P.X(2), k.P.Y(2), tw, tf, k.rot + kPi, 1, k.Grey(), line);
                }
            }
            if (k.type == kType_Angle) k.Angle_Marks();
            if (k.stiffeners > 0) k.Stiffeners();
            if (k.web_plates > 0) k.Web_Plates();
        }
    }
    if (params->axes) k.Axes();
    // The early returns above lie before the first colour change in this function, so only this
    // path has to restore the colour.
    pxFgc(held);
}
