/*
 * Draws filled shapes, texts, dimension lines and arrows in screen pixels. The shapes and arrows
 * first work out their points in integer arrays, with sums held in range by Screen_Add, and draw
 * nothing at all if Screen_Points_Drawable refuses one point. Screen y grows downwards while the
 * arrows' angles turn as on paper, hence the opposite signs of their sine terms. Where a routine
 * changes the colour, a Px_Colour_Keeper on its stack puts the former one back when the scope
 * ends; the straight arrows draw in the colour the caller has set.
 */
#include "printlist/screen_symbols.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "foundation/constants.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"

namespace {

int Text_Length(const char* text) {
    return text ? int(std::strlen(text)) : 0;
}

// Angle brought into (-pi/2, pi/2] by half turns; *turned tells whether an
// odd number of them was taken.  False for an angle that is not finite or
// beyond a million radians.
bool Fold_Half_Turns(double* a, bool* turned) {
    if (!std::isfinite(*a) || std::fabs(*a) > 1e6) return false;
    // An angle of pi gives ceil(0.5) = 1 and becomes 0, turned. An angle of -pi/2 gives k = -1 and
    // becomes pi/2, also turned; k % 2 is then -1, so it is compared with 0 and not with 1. The
    // limit above keeps the conversion to an integer defined.
    const long long k = (long long)std::ceil((*a - kPi / 2.0) / kPi);
    *a -= double(k) * kPi;
    *turned = k % 2 != 0;
    return true;
}

// Filled triangle with its tip at (x, y), `length` back along the unit
// direction (c, s) (as on paper) and `half` to each side.
void Arrow_Triangle(int x, int y, double c, double s, int length, int half) {
    // (bx, by) is the middle of the base and (dx, dy) runs at right angles to the direction. With
    // the tip at (100, 50), c = 1, s = 0, length 15 and half 5, the base corners are (85, 55) and
    // (85, 45).
    const int bx = Screen_Add(x, -Round_To_Pixel(length * c));
    const int by = Screen_Add(y, Round_To_Pixel(length * s));
    const int dx = Round_To_Pixel(half * s), dy = Round_To_Pixel(half * c);
    const int xs[3] = {x, Screen_Add(bx, dx), Screen_Add(bx, -dx)};
    const int ys[3] = {y, Screen_Add(by, dy), Screen_Add(by, -dy)};
    if (Screen_Points_Drawable(3, xs, ys)) pxTri(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
}

}  // namespace

Px_Colour_Keeper::Px_Colour_Keeper() {
    pxQFgc(&found_);
}

// Without a call of Set the colour is left alone, so a keeper that was never used changes nothing.
Px_Colour_Keeper::~Px_Colour_Keeper() {
    if (changed_) pxFgc(found_);
}

void Px_Colour_Keeper::Set(int colour) {
    pxFgc(colour);
    changed_ = true;
}

// True for n = 0 as well, so callers whose point count can be zero test it themselves.
bool Screen_Points_Drawable(int n, const int* xs, const int* ys) {
    for (int i = 0; i < n; ++i)
        if (std::abs(xs[i]) > Screen_Coordinate_Limit || std::abs(ys[i]) > Screen_Coordinate_Limit)
            return false;
    return true;
}

// The sum is formed in 64 bits, so two int coordinates cannot overflow it; a sum too large stays
// at the bound instead of wrapping round to a plausible pixel.
int Screen_Add(long long a, long long b) {
    const long long v = a + b;
    if (v > Pixel_Out_Of_Range) return Pixel_Out_Of_Range;
    if (v < -Pixel_Out_Of_Range) return -Pixel_Out_Of_Range;
    return int(v);
}

// A negative fill_colour leaves out the fill, a negative width or line_colour the outline. The
// fill comes first, so that it does not cover the inner half of the outline.
void Draw_Filled_Outlined(int n, const int* xs, const int* ys, int fill_colour, int width,
                          int line_colour) {
    if (n < 1 || n > Screen_Max_Corners || !Screen_Points_Drawable(n, xs, ys)) return;
    Px_Colour_Keeper keep;
    if (fill_colour >= 0) {
        keep.Set(fill_colour);
        pxFill(n, xs, ys);
    }
    if (width >= 0 && line_colour >= 0) {
        keep.Set(line_colour);
        for (int i = 0; i < n; ++i) {
            // The index wraps to 0 after the last corner, which draws the closing edge.
            const int j = (i + 1) % n;
            pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
        }
    }
}

void Draw_Circle_Polygon(int xc, int yc, int r, int n, int fill_colour, int width,
                         int line_colour) {
    // Tested here although Draw_Filled_Outlined tests n too: the loop below would already have
    // written past the arrays by then.
    if (n < 1 || n > Screen_Max_Corners) return;
    int xs[Screen_Max_Corners], ys[Screen_Max_Corners];
    for (int i = 0; i < n; ++i) {
        // The first corner lies at (xc + r, yc). With n = 4 and r = 10 the others follow at (xc,
        // yc + 10), (xc - 10, yc) and (xc, yc - 10).
        const double t = 2.0 * kPi * i / n;
        xs[i] = Screen_Add(xc, Round_To_Pixel(r * std::cos(t)));
        ys[i] = Screen_Add(yc, Round_To_Pixel(r * std::sin(t)));
    }
    Draw_Filled_Outlined(n, xs, ys, fill_colour, width, line_colour);
}

void Draw_Ring_Polygon(int xc, int yc, int r1, int r2, int n, int fill_colour, int width,
                       int line_colour) {
    if (n < 1 || n > Screen_Max_Corners) return;
    int xs[2 * Screen_Max_Corners + 2], ys[2 * Screen_Max_Corners + 2];
    const double step = 2.0 * kPi / n;
    for (int i = 0; i < n; ++i) {
        xs[i] = Screen_Add(xc, Round_To_Pixel(r1 * std::cos(i * step)));
        ys[i] = Screen_Add(yc, Round_To_Pixel(r1 * std::sin(i * step)));
    }
    // There is a hole only if r2 has the sign of r1 and is smaller in size; otherwise the plain
    // outer polygon is drawn.
    const bool inner = (0 < r2 && r2 < r1) || (r1 < r2 && r2 < 0);
    int m = n;
    if (inner) {
        // The ring is one polygon, cut open along the line from r1 to r2: the outer corners, the
        // first one again, then the inner corners backwards, their first one at both ends. With n
        // = 4 that makes 4 + 1 + 1 + 3 + 1 = 10 points, the 2n + 2 the arrays are sized for.
        xs[m] = Screen_Add(xc, r1), ys[m++] = yc;
        xs[m] = Screen_Add(xc, r2), ys[m++] = yc;
        for (int i = n - 1; i >= 1; --i) {
            xs[m] = Screen_Add(xc, Round_To_Pixel(r2 * std::cos(i * step)));
            ys[m++] = Screen_Add(yc, Round_To_Pixel(r2 * std::sin(i * step)));
        }
        xs[m] = Screen_Add(xc, r2), ys[m++] = yc;
    }
    if (!Screen_Points_Drawable(m, xs, ys)) return;
    Px_Colour_Keeper keep;
    if (fill_colour >= 0) {
        keep.Set(fill_colour);
        pxFill(m, xs, ys);
    }
    if (width >= 0 && line_colour >= 0) {
        keep.Set(line_colour);
        // Only the n outer edges here and the n inner ones below are stroked. The edges along the
        // cut, from point n to n + 1 and from the last point to the first, are left out, so the
        // outline shows no seam.
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
        }
        if (inner)  // the inner edges in the order of the polygon
            for (int i = n + 1; i < m - 1; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], width);
    }
}

void Draw_Filled_Box(int x1, int y1, int x2, int y2, int colour) {
    if (colour < 0) return;
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    if (!Screen_Points_Drawable(4, xs, ys)) return;
    Px_Colour_Keeper keep;
    keep.Set(colour);
    pxFill(4, xs, ys);
}

void Draw_Sector_Polygon(int xc, int yc, int r, double start, double sweep, int fill_colour,
                         int line_colour, int width) {
    // Written as a negated comparison so that a NaN sweep is refused too.
    if (!(sweep >= 0.001) || !std::isfinite(start) || !std::isfinite(sweep)) return;
    // Angles are in degrees and fall on steps of 11.25; the 0.001 keeps a value just under a step
    // from dropping to the one before. Start 0 and sweep 90 give k1 = 0 and k2 = 9, thus nine
    // points from 0 to 90 degrees. A sweep of 360 gives 33 points, the last on the first.
    const double s1 = (start + 0.001) / 11.25, s2 = (start + sweep + 0.001) / 11.25 + 1.0;
    if (std::fabs(s1) > 1e6 || std::fabs(s2) > 1e6) return;  // beyond any sensible angle
    const int k1 = int(s1);
    int k2 = int(s2);
    if (k2 - k1 > 33) k2 = k1 + 33;  // the point buffer holds 33 points
    int xs[33], ys[33], n = 0;
    for (int k = k1; k < k2; ++k, ++n) {
        // Step 0 lies to the left of the centre, and growing steps run downwards on the screen.
        // The centre is no corner, so the fill is bounded by the arc and its chord.
        xs[n] = Screen_Add(xc, -Round_To_Pixel(r * std::cos(k * kPi / 16.0)));
        ys[n] = Screen_Add(yc, Round_To_Pixel(r * std::sin(k * kPi / 16.0)));
    }
    if (n < 1 || !Screen_Points_Drawable(n, xs, ys)) return;
    Px_Colour_Keeper keep;
    if (fill_colour >= 0) {
        keep.Set(fill_colour);
        pxFill(n, xs, ys);
    }
    if (line_colour >= 0 && width >= 0) {
        keep.Set(line_colour);
        // The chord from the last point back to the first is not stroked.
        for (int i = 0; i + 1 < n; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], width);
    }
}

void Draw_Quarter_Round(int x, int y, int r, int kind, int fill_colour, int width) {
    // The signs of x and y for each kind: 0 lies right of and above (x, y), 1 left and above, 2
    // left and below, 3 right and below.
    static const int kSign[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    if (kind < 0 || kind > 3) return;
    int xs[9] = {x}, ys[9] = {y};
    for (int j = 0; j < 8; ++j) {
        xs[j + 1] = Screen_Add(x, kSign[kind][0] * Round_To_Pixel(r * std::cos(j * kPi / 16.0)));
        ys[j + 1] = Screen_Add(y, kSign[kind][1] * Round_To_Pixel(r * std::sin(j * kPi / 16.0)));
    }
    if (!Screen_Points_Drawable(9, xs, ys)) return;
    Px_Colour_Keeper keep;
    if (fill_colour >= 0) {
        keep.Set(fill_colour);
        pxFill(9, xs, ys);
    }
    if (width >= 0) {
        // The two straight edges are drawn before black is set, so they take the fill colour, or
        // the caller's colour when there is no fill; only the arc is black.
        pxTkLn(xs[0], ys[0], xs[1], ys[1], width);
        pxTkLn(xs[8], ys[8], xs[0], ys[0], width);
        keep.Set(Screen_Colors.Color_Black);
        for (int j = 1; j < 8; ++j) pxTkLn(xs[j], ys[j], xs[j + 1], ys[j + 1], width);
    }
}

void Draw_Boxed_Text(int x, int y, const char* text, int alignment, int colour, int size_kind) {
    if (!text) return;
    Px_Colour_Keeper keep;
    if (colour >= 0) keep.Set(colour);
    const int font = size_kind == 1 ? 4098 : size_kind == 2 ? 4097 : 4096;
    const int n = Text_Length(text);
    if (alignment == 1) {
        // An estimated width per character moves the text left so that it ends near x: five
        // characters at 6.5 give 32.5, cut to 32 pixels.
        const double per_char = size_kind == 1 ? 5.0 : size_kind == 2 ? 8.0 : 6.5;
        x = Screen_Add(x, -(long long)(per_char * n));
    }
    // Pop_RFont with the font comes before the text and Push_RFont after it, whatever the names
    // suggest; keep the two paired on every path.
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, n, 17);
    Push_RFont();
}

void Draw_Dimension_Dots(int x1, int y1, int x2, int y2, const char* text, int placement) {
    static const unsigned char kDisc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    const int xs[2] = {x1, x2}, ys[2] = {y1, y2};
    if (!Screen_Points_Drawable(2, xs, ys)) return;
    Px_Colour_Keeper keep;
    keep.Set(Screen_Colors.Color_Black);
    Pop_RFont(4096);
    pxTkLn(x1, y1, x2, y2, 1);
    for (int e = 0; e < 2; ++e) {
        // The white disc covers the end of the line before the black circle is drawn round it, so
        // the dot looks hollow.
        if (Screen_Colors.Color_White >= 0) {
            keep.Set(Screen_Colors.Color_White);
            pxMask(xs[e] - 2, ys[e] - 2, xs[e] + 2, ys[e] + 2, kDisc, 0);
        }
        keep.Set(Screen_Colors.Color_Black);
        pxCrcl(xs[e], ys[e], 2);
    }
    const int n = Text_Length(text);
    if (n > 0) {
        // Placement 0 moves the text left by 3 pixels per character from the middle: four
        // characters between x = 0 and 100 start at 38. A placement other than 0, 1 or 2 draws no
        // text.
        if (placement == 0)
            pxText((x1 + x2) / 2 - 3 * n, y1 - 2, text, n);
        else if (placement == 1)
            pxText(x1 + 4, (y1 + y2) / 2 + 3, text, n);
        else if (placement == 2)
            pxText((x1 + x2) / 2 + 2, (y1 + y2) / 2 + 2, text, n);
    }
    Push_RFont();
}

void Draw_Direction_Arrow(int x, int y, int L, const char* text, double a) {
    if (!std::isfinite(a)) return;
    const double c = Snap_Unit_Value(std::cos(a)), s = Snap_Unit_Value(std::sin(a));
    const int tx = Screen_Add(x, -Round_To_Pixel(L * c)), ty = Screen_Add(y, Round_To_Pixel(L * s));
    // The tip lies L / 9 beyond the point, in integer division. With L = 45 the line ends at the
    // point, the tip is 5 pixels ahead and the head 15 long, so the line's blunt end is hidden
    // inside the head.
    const int tip_x = Screen_Add(x, Round_To_Pixel(L / 9 * c));
    const int tip_y = Screen_Add(y, -Round_To_Pixel(L / 9 * s));
    const int xs[3] = {tx, x, tip_x}, ys[3] = {ty, y, tip_y};
    if (!Screen_Points_Drawable(3, xs, ys)) return;
    pxTkLn(tx, ty, x, y, 2);
    Arrow_Triangle(tip_x, tip_y, c, s, L / 3, L / 9);
    if (text) pxText(tx, ty, text, Text_Length(text));
}

void Draw_Force_Arrow(int x, int y, int L, int flag, const char* text, double a) {
    bool turned = false;
    if (!Fold_Half_Turns(&a, &turned)) return;
    // Folding by a half turn swaps the ends, so the flag is swapped too and the arrow keeps its
    // direction: pi with flag 0 becomes 0 with flag 1, the head still on the left.
    if (turned) flag = !flag;
    const double c = Snap_Unit_Value(std::cos(a)), s = Snap_Unit_Value(std::sin(a));
    const int h = L / 2;
    const int hx = Round_To_Pixel(h * c), hy = Round_To_Pixel(h * s);
    // End 0 lies in direction a from the point, end 1 opposite.
    const int xs[2] = {Screen_Add(x, hx), Screen_Add(x, -hx)};
    const int ys[2] = {Screen_Add(y, -hy), Screen_Add(y, hy)};
    if (!Screen_Points_Drawable(2, xs, ys)) return;
    pxTkLn(xs[1], ys[1], xs[0], ys[0], 2);
    const int head = flag ? 1 : 0;
    const double sign = flag ? -1.0 : 1.0;
    Arrow_Triangle(xs[head], ys[head], sign * c, sign * s, 15, 5);
    if (text) pxText(xs[1 - head], ys[1 - head], text, Text_Length(text));
}

void Draw_Arrow_Head(int x, int y, double a) {
    bool turned = false;
    if (!Fold_Half_Turns(&a, &turned)) return;
    // The sign undoes the fold, so the head points along the angle passed in.
    const double sign = turned ? -1.0 : 1.0;
    Arrow_Triangle(x, y, sign * Snap_Unit_Value(std::cos(a)), sign * Snap_Unit_Value(std::sin(a)),
                   15, 5);
}

void Draw_Moment_Arrow(int x, int y, int d, int flag, const char* text, double a) {
    if (!std::isfinite(a)) return;
    const int r = d / 2;
    const double c = Snap_Unit_Value(std::cos(a)), s = Snap_Unit_Value(std::sin(a));
    // The ends lie r to either side of the centre, at right angles to a; for a = 0 end 0 is above
    // it and end 1 below.
    const int xs[2] = {Screen_Add(x, -Round_To_Pixel(r * s)), Screen_Add(x, Round_To_Pixel(r * s))};
    const int ys[2] = {Screen_Add(y, -Round_To_Pixel(r * c)), Screen_Add(y, Round_To_Pixel(r * c))};
    if (!Screen_Points_Drawable(2, xs, ys)) return;
    // v cannot be 0, since both sums vanish only for c = s = 0. For a = 0 and d = 40 the radii
    // come to 16 and 20, the ellipse being flatter along a.
    const double vx = 0.8 * c + s, vy = 0.8 * s + c, v = std::hypot(vx, vy);
    const int rx = std::abs(Round_To_Pixel(1.28 * r * vx / v));
    const int ry = std::abs(Round_To_Pixel(1.28 * r * vy / v));
    // The half round from one end over the side that a points to.
    pxArc(x, y, rx, ry, a - kPi / 2.0, kPi);
    // Two more arcs, each with one radius changed by a pixel, thicken the stroke.
    pxArc(x, y, rx + 1, ry, a - kPi / 2.0, kPi);
    pxArc(x, y, rx, ry - 1, a - kPi / 2.0, kPi);
    const int e = flag ? 1 : 0;
    const double dir = a + (flag ? 10.0 : -10.0) * kPi / 180.0;
    Arrow_Triangle(xs[e], ys[e], std::cos(dir), std::sin(dir), 15, 5);
    if (text) pxBTxt(xs[e], ys[e], xs[e], ys[e], text, Text_Length(text), 18);
}

void Draw_Framed_Area(int x1, int y1, int x2, int y2, const char* text, int text_flags, int kind,
                      int font, int text_colour, int fill_colour) {
    const int xs[2] = {x1, x2}, ys[2] = {y1, y2};
    if (!Screen_Points_Drawable(2, xs, ys)) return;
    int v1, w1, v2, w2;
    // The caller's viewport is read before it is changed and set again at the end of the block, so
    // a return added in between would leave the caller clipped to this area.
    pxQVwp(&v1, &w1, &v2, &w2);
    {
        Px_Colour_Keeper keep;
        pxView(x1, y1, x2, y2);
        int m = 0;
        if (kind > 0) {
            Draw_Funny_Area_to_PS(kind, x1, y1, x2, y2, 0);
            // The margin is the frame's thickness: 1 pixel for kinds 1 and 2, 2 from kind 3 on, 0
            // without a frame. Kind 3 narrows a view from 10..100 to 12..98, which keeps fill and
            // text off the frame.
            m = kind < 3 ? 1 : 2;
            pxView(x1 + m, y1 + m, x2 - m, y2 - m);
        }
        if (fill_colour != Screen_No_Colour) {
            keep.Set(fill_colour);
            pxRect(x1 + m, y1 + m, x2 - m, y2 - m);
        }
        if (text && text_colour != Screen_No_Colour) {
            if (font >= 0) Pop_RFont(font);
            keep.Set(text_colour);
            pxBTxt(x1 + m + 3, y1 + m, x2 - m - 1, y2 - m, text, Text_Length(text), text_flags);
            if (font >= 0) Push_RFont();
        }
        pxView(v1, w1, v2, w2);
    }
    // Flushed after the block, when viewport and colour are the caller's again.
    pxFlsh();
}
