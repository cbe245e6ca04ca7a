/*
 * Turns polygon, hole and bolt shapes into int corner lists and hands them to the px drawing
 * calls. Corners are worked out as offsets from a base point and joined to it by Screen_Add, so
 * that range tests see the finished corners before painting. The polygon shapes meet in
 * Draw_Filled_Outlined. The bolt symbols are built one level higher: Tip_Points and Block_Points
 * lay corners along an axis, and the side views stack shank, washers, head, bolt end and nut in
 * painting order, so later parts cover earlier ones.
 */
#include "screen/pixel_primitives.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "foundation/constants.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"

namespace {

// A unit step along or across an axis-parallel bolt axis.
struct Axis {
    int ux, uy;  // along
    int vx, vy;  // across
};
// Both vertical axes share the across direction +x and both horizontal ones +y, so turning a part
// end for end keeps its sides in place. Draw_Bolt_Side_View relies on this when it pairs a
// head-side corner with a nut-side corner.
constexpr Axis kDown{0, 1, 1, 0};
constexpr Axis kUp{0, -1, 1, 0};
constexpr Axis kRight{1, 0, 0, 1};
constexpr Axis kLeft{-1, 0, 0, 1};

// Lays n points given as (distance along, offset across) from the base.
void Lay(int x, int y, const Axis& ax, int n, const long long* along, const long long* across,
         int* xs, int* ys) {
    // With kUp, base (100, 200), distance 10 and offset -4 the point is x = 100 + 10*0 - 4*1 = 96
    // and y = 200 - 10*1 - 4*0 = 190.
    for (int i = 0; i < n; ++i) {
        xs[i] = Screen_Add(x, along[i] * ax.ux + across[i] * ax.vx);
        ys[i] = Screen_Add(y, along[i] * ax.uy + across[i] * ax.vy);
    }
}

// A negative switch returns the fill colour, so with a negative fill as well the result is
// negative and the outline drops out too.
int Outline_Colour(int outline_switch, int fill_colour, int line_colour) {
    return outline_switch >= 0 ? line_colour : fill_colour;
}

// The six corners of a bolt end: width from -w1 to +w2 across, length len
// with a chamfer d beyond it.
void Tip_Points(int x, int y, const Axis& ax, int w1, int w2, int len, int d, int* xs, int* ys) {
    // The chamfer must continue away from the base, so it takes the sign of len: len = -10 with d
    // = 3 gives the distances 0, -10, -13. A length of 0 counts as positive.
    const long long s = len >= 0 ? 1 : -1;
    const long long along[6] = {0, len, len + s * d, len + s * d, len, 0};
    const long long across[6] = {-w1, -w1, -w1 + d, w2 - d, w2, w2};
    Lay(x, y, ax, 6, along, across, xs, ys);
}

// The eight corners of a head or nut block.
void Block_Points(int x, int y, const Axis& ax, int a, int f, int n, int w, int* xs, int* ys) {
    // Halving drops the odd pixel: w = 25 gives hw = 12 and d = 2, so the block is 24 wide. With n
    // = 0 the points 0, 5, 6 and 7 lie on the base line, which leaves that face square.
    const long long hw = w / 2, d = w / 12;
    const long long along[8] = {n, n + a, n + a + f, n + a + f, n + a, n, 0, 0};
    const long long across[8] = {-hw, -hw, -hw + d, hw - d, hw, hw, hw - d, -hw + d};
    Lay(x, y, ax, 8, along, across, xs, ys);
}

// A point of the turned bolt: local (s, q) from (x, y), turned by angle.
void Local_Point(int x, int y, long long s, long long q, double angle, int* px, int* py) {
    *px = Screen_Add(x, s);
    *py = Screen_Add(y, q);
    // The unturned point is written to the outputs first and then turned in place about the base.
    // Positive s therefore runs toward the angle, and positive q lies below the axis at angle 0.
    Rotate_Point(x, y, px, py, angle);
}

// A box from s1 to s2 along the local axis and hw to each side, turned.
void Local_Box(int x, int y, long long s1, long long s2, long long hw, double angle, int* xs,
               int* ys) {
    // Corners 0-1 and 3-2 are the two long edges; Draw_Bolt_Side_View_Rotated draws the shank
    // lines from just these pairs, so the order must stay.
    const long long s[4] = {s1, s2, s2, s1}, q[4] = {-hw, -hw, hw, hw};
    for (int i = 0; i < 4; ++i) Local_Point(x, y, s[i], q[i], angle, &xs[i], &ys[i]);
}

}  // namespace

// ---- Point routines ---------------------------------------------------------

void Rotate_Point(int cx, int cy, int* x, int* y, double angle) {
    double dx = *x, dy = *y;
    Rotate_Point(&dx, &dy, cx, cy, angle);
    *x = Round_To_Pixel(dx);
    *y = Round_To_Pixel(dy);
}

void Rotate_Points(int cx, int cy, int* xs, int* ys, int n, double angle) {
    for (int i = 0; i < n; ++i) Rotate_Point(cx, cy, &xs[i], &ys[i], angle);
}

void Rotate_Quad(int cx, int cy, int* xs, int* ys, double angle) {
    Rotate_Points(cx, cy, xs, ys, 4, angle);
}

void Quarter_Arc_Points(int cx, int cy, int rx, int ry, int* xs, int* ys, int k, int direction) {
    // The arc's two end points are left to the caller. For k = 0 the angles are 22.5, 45 and 67.5
    // degrees; with rx = ry = 100 the first point is (cx + 38, cy - 92).
    for (int i = 0; i < 3; ++i) {
        const double t = (k + 1 + i) * kPi / 8.0;
        xs[i] = Screen_Add(cx, Round_To_Pixel(rx * std::sin(t)));
        ys[i] = Screen_Add(cy, -Round_To_Pixel(ry * std::cos(t)));
    }
    if (direction < 0) std::swap(xs[0], xs[2]), std::swap(ys[0], ys[2]);
}

void Quarter_Arc_Points_N(int cx, int cy, int rx, int ry, int* xs, int* ys, int k, int n,
                          int direction) {
    for (int j = 1; j <= n; ++j) {
        // k counts steps of a quarter turn divided by n + 1, not quarter turns. n = 2 and k = 0
        // give 30 and 60 degrees, and n = 3 gives the same angles as Quarter_Arc_Points.
        const double t = (k + j) * (kPi / 2.0) / (n + 1);
        xs[j - 1] = Screen_Add(cx, Round_To_Pixel(rx * std::sin(t)));
        ys[j - 1] = Screen_Add(cy, -Round_To_Pixel(ry * std::cos(t)));
    }
    if (direction < 0)
        for (int i = 0, j = n - 1; i < j; ++i, --j)
            std::swap(xs[i], xs[j]), std::swap(ys[i], ys[j]);
}

// ---- Shapes -------------------------------------------------------------------

void Draw_Line(int x1, int y1, int x2, int y2, int colour, int width) {
    const int xs[2] = {x1, x2}, ys[2] = {y1, y2};
    if (colour < 0 || width < 0 || !Screen_Points_Drawable(2, xs, ys)) return;
    Px_Colour_Keeper keep;
    keep.Set(colour);
    pxTkLn(x1, y1, x2, y2, width);
}

void Draw_Right_Triangle(int x, int y, int a, int b, double angle, int corner, int fill_colour,
                         int line_colour) {
    // The first two corners form the sloping side, and the switch picks the third. From (50, 20)
    // with a = 10 and b = 6 it is (50, 26) for switch 0 and (40, 20) otherwise. Negating a as long
    // long keeps the smallest int from overflowing.
    int xs[3] = {x, Screen_Add(x, -(long long)a), corner == 0 ? x : Screen_Add(x, -(long long)a)};
    int ys[3] = {y, Screen_Add(y, b), corner == 0 ? Screen_Add(y, b) : y};
    Rotate_Points(x, y, xs, ys, 3, angle);
    if (!Screen_Points_Drawable(3, xs, ys)) return;
    Px_Colour_Keeper keep;
    keep.Set(fill_colour);
    pxFill(3, xs, ys);
    keep.Set(line_colour);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
}

void Draw_Quad(const int* xs, const int* ys, int fill_colour, int width, int line_colour) {
    Draw_Filled_Outlined(4, xs, ys, fill_colour, width, line_colour);
}

void Draw_Hexagon(const int* xs, const int* ys, int fill_colour, int width, int line_colour) {
    Draw_Filled_Outlined(6, xs, ys, fill_colour, width, line_colour);
}

void Draw_Octagon(const int* xs, const int* ys, int fill_colour, int line_colour) {
    Draw_Filled_Outlined(8, xs, ys, fill_colour, 1, line_colour);
}

void Draw_Polygon(int n, const int* xs, const int* ys, int fill_colour, int width,
                  int line_colour) {
    Draw_Filled_Outlined(n, xs, ys, fill_colour, width, line_colour);
}

void Draw_Outlined_Box(int x1, int y1, int x2, int y2, int fill_colour, int width,
                       int line_colour) {
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    if (!Screen_Points_Drawable(4, xs, ys)) return;
    Draw_Filled_Box(x1, y1, x2, y2, fill_colour);
    Draw_Filled_Outlined(4, xs, ys, -1, width, line_colour);
}

void Draw_Circle_16(int cx, int cy, int r, int fill_colour, int width, int line_colour) {
    if (r <= 0) return;
    int xs[16], ys[16];
    for (int i = 0; i < 16; ++i) {
        xs[i] = Screen_Add(cx, Round_To_Pixel(r * std::sin(i * kPi / 8.0)));
        ys[i] = Screen_Add(cy, Round_To_Pixel(r * std::cos(i * kPi / 8.0)));
    }
    Draw_Filled_Outlined(16, xs, ys, fill_colour, width, line_colour);
}

void Draw_Circle_16_If_Positive(int cx, int cy, int r, int fill_colour, int width,
                                int line_colour) {
    if (r > 0) Draw_Circle_16(cx, cy, r, fill_colour, width, line_colour);
}

void Draw_Regular_Hexagon(int cx, int cy, int r, int fill_colour, int width, int line_colour) {
    if (r <= 0) return;
    int xs[6], ys[6];
    for (int i = 0; i < 6; ++i) {
        xs[i] = Screen_Add(cx, Round_To_Pixel(r * std::sin(i * kPi / 3.0)));
        ys[i] = Screen_Add(cy, Round_To_Pixel(r * std::cos(i * kPi / 3.0)));
    }
    Draw_Hexagon(xs, ys, fill_colour, width, line_colour);
}

void Draw_Wedge(int cx, int cy, int r, double start, double sweep, int fill_colour, int width,
                int line_colour) {
    // A negative sweep merely puts the end before the start; the box girder welds use it. The
    // sines are negated because y grows downward: start 0 and sweep pi/2 with r = 10 give (cx +
    // 10, cy) and (cx, cy - 10).
    const double end = start + sweep;
    const int xs[3] = {cx, Screen_Add(cx, Round_To_Pixel(r * Snap_Unit_Value(std::cos(start)))),
                       Screen_Add(cx, Round_To_Pixel(r * Snap_Unit_Value(std::cos(end))))};
    const int ys[3] = {cy, Screen_Add(cy, -Round_To_Pixel(r * Snap_Unit_Value(std::sin(start)))),
                       Screen_Add(cy, -Round_To_Pixel(r * Snap_Unit_Value(std::sin(end))))};
    Draw_Filled_Outlined(3, xs, ys, fill_colour, width, line_colour);
}

void Draw_Quadrant_Wedge(int cx, int cy, int r, int quadrant, int fill_colour, int width,
                         int line_colour) {
    if (quadrant < 0 || quadrant > 3) return;
    Draw_Wedge(cx, cy, r, quadrant * kPi / 2.0, kPi / 2.0, fill_colour, width, line_colour);
}

void Draw_Rotated_Box(int cx, int cy, int w, int h, double angle, int fill_colour, int line_width,
                      int line_colour) {
    const long long hw = w / 2, hh = h / 2;
    int xs[4] = {Screen_Add(cx, hw), Screen_Add(cx, hw), Screen_Add(cx, -hw), Screen_Add(cx, -hw)};
    int ys[4] = {Screen_Add(cy, hh), Screen_Add(cy, -hh), Screen_Add(cy, -hh), Screen_Add(cy, hh)};
    Rotate_Quad(cx, cy, xs, ys, angle);
    Draw_Quad(xs, ys, fill_colour, line_width, line_colour);
}

void Draw_Slotted_Hole(int cx, int cy, int r, int L, double angle_deg, int fill_colour, int width,
                       int line_colour) {
    if (r <= 0 || r > L || !std::isfinite(angle_deg)) return;
    // Nine points of the right end, one joining point and seven of the left end make 17. The loops
    // further down run over kPoints, so a change to either arc must change this number as well.
    constexpr int kPoints = 17;
    long long px[kPoints], py[kPoints];
    const long long h = L / 2;
    int n = 0;
    for (int i = 0; i <= 8; ++i, ++n) {
        px[n] = h + Round_To_Pixel(r * std::sin(i * kPi / 8.0));
        py[n] = Round_To_Pixel(r * std::cos(i * kPi / 8.0));
    }
    px[n] = h - L, py[n++] = -r;
    for (int i = 9; i <= 15; ++i, ++n) {
        px[n] = -h + Round_To_Pixel(r * std::sin(i * kPi / 8.0));
        py[n] = Round_To_Pixel(r * std::cos(i * kPi / 8.0));
    }
    // Turning truncates, so even a tiny angle would pull 20 down to 19 through a cosine just under
    // 1. Below this limit the points stay as they were rounded.
    if (std::fabs(angle_deg) > 0.01) {
        const double a = angle_deg * kPi / 180.0, c = std::cos(a), s = std::sin(a);
        for (int i = 0; i < kPoints; ++i) {  // truncated toward zero, not rounded
            // Both results are taken from the old px and py before either is overwritten. At 90
            // degrees the point (10, 0) goes to (0, -10), straight above the centre.
            const double x = px[i] * c + py[i] * s, y = py[i] * c - px[i] * s;
            px[i] = (long long)x;
            py[i] = (long long)y;
        }
    }
    int xs[kPoints], ys[kPoints];
    for (int i = 0; i < kPoints; ++i) xs[i] = Screen_Add(cx, px[i]), ys[i] = Screen_Add(cy, py[i]);
    Draw_Polygon(kPoints, xs, ys, fill_colour, width, line_colour);
}

// ---- Bolt symbols ---------------------------------------------------------------

void Draw_Bolt_Tip(int x, int y, int w, int len, int code, int fill_colour, int outline_switch,
                   int line_colour) {
    // The second half takes the odd pixel, unlike in Block_Points: w = 21 gives 10 and 11, with d
    // = 63 / 20 = 3.
    const int w1 = w / 2, w2 = w - w1, d = 3 * w / 20;
    int xs[6], ys[6];
    // Codes 1 and 3 share one axis, as do the others, so the code gives no more than the line of
    // the bolt; the sign of len picks the way along it.
    Tip_Points(x, y, code == 1 || code == 3 ? kDown : kLeft, w1, w2, len, d, xs, ys);
    Draw_Hexagon(xs, ys, fill_colour, 1, Outline_Colour(outline_switch, fill_colour, line_colour));
}

void Draw_Chamfered_Block(int x, int y, int a, int far_chamfer, int near_chamfer, int w, int code,
                          int fill_colour, int outline_switch, int line_colour) {
    int xs[8], ys[8];
    Block_Points(x, y, code == 1 || code == 3 ? kUp : kRight, a, far_chamfer, near_chamfer, w, xs,
                 ys);
    Draw_Octagon(xs, ys, fill_colour, Outline_Colour(outline_switch, fill_colour, line_colour));
}

void Draw_Chamfered_Block_Rotated(int x, int y, int a, int far_chamfer, int near_chamfer, int w,
                                  double angle, int fill_colour, int outline_switch,
                                  int line_colour) {
    int xs[8], ys[8];
    // The block is built pointing up, at 90 degrees, and the extra 270 degrees complete a full
    // turn, so at angle 0 it points right and otherwise toward the angle.
    Block_Points(x, y, kUp, a, far_chamfer, near_chamfer, w, xs, ys);
    Rotate_Points(x, y, xs, ys, 8, angle + 3.0 * kPi / 2.0);
    Draw_Octagon(xs, ys, fill_colour, Outline_Colour(outline_switch, fill_colour, line_colour));
}

void Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int shank_hw, int head_hw, int head_height,
                         int nut_height, int head_washer, int nut_washer, int washer_hw, int code,
                         int fill_colour, int outline_switch, int line_colour) {
    if (code < 0 || code > 3) return;
    // Head-side and nut-side faces with their outward axes.
    const bool right_or_up = code == 0 || code == 1;
    const int hx = right_or_up ? x1 : x2, hy = right_or_up ? y1 : y2;
    const int nx = right_or_up ? x2 : x1, ny = right_or_up ? y2 : y1;
    static const Axis kHeadAxis[4] = {kRight, kUp, kLeft, kDown};
    static const Axis kNutAxis[4] = {kLeft, kDown, kRight, kUp};
    const Axis& ha = kHeadAxis[code];
    const Axis& na = kNutAxis[code];
    const long long f = shank_hw, g = head_hw, m = head_washer, o = nut_washer, t = washer_hw;
    const long long l = nut_height, h = head_height;
    const int outline = Outline_Colour(outline_switch, fill_colour, line_colour);
    // Points along the head-side (nut-side) axis from its face.
    auto head_pt = [&](long long s, long long q, int* px, int* py) {
        *px = Screen_Add(hx, s * ha.ux + q * ha.vx);
        *py = Screen_Add(hy, s * ha.uy + q * ha.vy);
    };
    auto nut_pt = [&](long long s, long long q, int* px, int* py) {
        *px = Screen_Add(nx, s * na.ux + q * na.vx);
        *py = Screen_Add(ny, s * na.uy + q * na.vy);
    };
    int sx[4], sy[4];  // shank corners: head side -f, +f; nut side -f, +f
    head_pt(m, -f, &sx[0], &sy[0]);
    head_pt(m, f, &sx[1], &sy[1]);
    nut_pt(o, -f, &sx[2], &sy[2]);
    nut_pt(o, f, &sx[3], &sy[3]);
    if (!Screen_Points_Drawable(4, sx, sy)) return;
    {
        Px_Colour_Keeper keep;
        keep.Set(fill_colour);
        // Corner 0 is the -f side at the head and corner 3 the +f side at the nut, which are
        // diagonal because both axes share their across direction.
        pxRect(sx[0], sy[0], sx[3], sy[3]);
        if (outline >= 0) {
            keep.Set(outline);
            pxTkLn(sx[0], sy[0], sx[2], sy[2], 1);
            pxTkLn(sx[1], sy[1], sx[3], sy[3], 1);
        }
    }
    int ax, ay, bx, by;
    if (m > 0) {
        head_pt(0, -t, &ax, &ay);
        head_pt(m, t, &bx, &by);
        Draw_Outlined_Box(ax, ay, bx, by, fill_colour, 1, line_colour);
    }
    int xs[8], ys[8];
    head_pt(m, 0, &ax, &ay);
    Block_Points(ax, ay, ha, int(4 * h / 5), int(h / 5), 0, int(2 * g), xs, ys);
    Draw_Octagon(xs, ys, fill_colour, outline);
    if (o > 0) {
        nut_pt(0, -t, &ax, &ay);
        nut_pt(o, t, &bx, &by);
        Draw_Outlined_Box(ax, ay, bx, by, fill_colour, 1, line_colour);
    }
    // The bolt end grows outward: +y and -x are the tip's own senses.
    nut_pt(o + l, 0, &ax, &ay);
    // Draw_Bolt_Tip uses kLeft for codes 0 and 2 and kDown for 1 and 3, so the length must be
    // negative when the nut lies to the right (code 2) or up (code 3).
    const int tip_len = int(l / 2) * (na.uy > 0 || na.ux < 0 ? 1 : -1);
    Draw_Bolt_Tip(ax, ay, int(2 * f), tip_len, code, fill_colour, outline_switch, line_colour);
    nut_pt(o, 0, &ax, &ay);
    Block_Points(ax, ay, na, int(7 * l / 10), int(3 * l / 20), int(3 * l / 20), int(2 * g), xs, ys);
    Draw_Octagon(xs, ys, fill_colour, outline);
}

void Draw_Bolt_Side_View_Rotated(int x, int y, int c, int shank_hw, int head_hw, int head_height,
                                 int nut_height, int head_washer, int nut_washer, int washer_hw,
                                 double angle, int fill_colour, int outline_switch,
                                 int line_colour) {
    const long long e = shank_hw, f = head_hw, g = head_height, h = nut_height;
    const long long l = head_washer, m = nut_washer, o = washer_hw;
    const int outline = Outline_Colour(outline_switch, fill_colour, line_colour);
    int xs[6], ys[6];
    // The local axis has its zero at the head-side face and grows toward the head. With c = 40 and
    // washers of 3 the shank runs from -43 to 3.
    Local_Box(x, y, -c - m, l, e, angle, xs, ys);
    if (!Screen_Points_Drawable(4, xs, ys)) return;
    Draw_Quad(xs, ys, fill_colour, -1, line_colour);
    if (outline >= 0) {
        Px_Colour_Keeper keep;
        keep.Set(outline);
        pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
        pxTkLn(xs[3], ys[3], xs[2], ys[2], 1);
    }
    if (l >= 1) {
        Local_Box(x, y, 0, l, o, angle, xs, ys);
        Draw_Quad(xs, ys, fill_colour, 1, line_colour);
    }
    int bx, by;
    Local_Point(x, y, l, 0, angle, &bx, &by);
    Draw_Chamfered_Block_Rotated(bx, by, int(4 * g / 5), int(g / 5), 0, int(2 * f), angle,
                                 fill_colour, outline_switch, line_colour);
    if (m >= 1) {
        Local_Box(x, y, -c - m, -c, o, angle, xs, ys);
        Draw_Quad(xs, ys, fill_colour, 1, line_colour);
    }
    Local_Point(x, y, -c - m - h, 0, angle, &bx, &by);
    Tip_Points(bx, by, kDown, int(e), int(e), int(h / 2), int(3 * (2 * e) / 20), xs, ys);
    // The bolt end is laid pointing down, at 270 degrees; another 270 make 180 beyond a full turn,
    // so it points away from the head.
    Rotate_Points(bx, by, xs, ys, 6, angle + 3.0 * kPi / 2.0);
    Draw_Hexagon(xs, ys, fill_colour, 1, outline);
    Local_Point(x, y, -c - m, 0, angle, &bx, &by);
    Draw_Chamfered_Block_Rotated(bx, by, int(7 * h / 10), int(3 * h / 20), int(3 * h / 20),
                                 int(2 * f), angle + kPi, fill_colour, outline_switch, line_colour);
}

void Draw_Bolt_End_View(int cx, int cy, int inner_r, int hexagon_r, int outer_r, int fill_colour,
                        int line_colour) {
    const int grey = Screen_Colors.Color_Grey_130, black = Screen_Colors.Color_Black;
    int outer_line = grey, hexagon_line = grey;
    // Of line_colour only the sign counts here; the value itself is used for the inner circle.
    // With an inner circle the hexagon turns black and the outer ring stays grey, without one it
    // is the other way round.
    if (line_colour >= 0) {
        outer_line = inner_r > 0 ? grey : black;
        hexagon_line = inner_r > 0 ? black : grey;
    }
    if (outer_r > 0) Draw_Circle_16(cx, cy, outer_r, fill_colour, 1, outer_line);
    if (hexagon_r > 0) Draw_Regular_Hexagon(cx, cy, hexagon_r, fill_colour, 1, hexagon_line);
    if (inner_r > 0) {
        // The line style outlasts the call, so it goes back to 0 right after the circle; otherwise
        // later lines would keep it.
        pxSLn(4);
        Draw_Circle_16(cx, cy, inner_r, -1, 1, line_colour);
        pxSLn(0);
    }
}

void Draw_Bolt_End_Outline(int cx, int cy, int inner_r, int hexagon_r, int outer_r, int width,
                           int line_colour) {
    Draw_Circle_16_If_Positive(cx, cy, outer_r, -1, width, line_colour);
    if (hexagon_r > 0) Draw_Regular_Hexagon(cx, cy, hexagon_r, -1, width, line_colour);
    Draw_Circle_16_If_Positive(cx, cy, inner_r, -1, width, line_colour);
}
