/*
 * Converts world coordinates to pixels through one shared transform and draws lines, shapes,
 * arrows, texts and dimensions with them. The transform starts as the identity, so
 * Screen_Transform_Set has to run before drawing to scale. Outlines are built from World_Line and
 * so follow the shared line width and style, while filled shapes convert their corners and go to
 * pxFill or pxRect. Dimension_Metres formats a length and hands it to Dimension_Line, which lays
 * out ticks and text in a frame turned along the line.
 */
#include "foundation/screen_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/constants.h"
#include "foundation/memory.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "platform/px_canvas.h"
#include "platform/px_graphics.h"

namespace {

// World point (x0, y0) falls on pixel (0, 0); angle is in radians, and sx and sy are pixels per
// world unit, which may be negative. Screen_Transform_Set fills the fields by position, so their
// order matters.
struct Transform {
    double x0 = 0, y0 = 0, angle = 0, sx = 1, sy = 1;
} transform;
int line_width = 1;
int line_style = 0;

// Screen coordinates beyond this draw nothing in the pixel calls; clamping
// keeps the conversion to int defined for any world value.
constexpr double kPixelLimit = 1e7;

// Half away from zero, then truncated.
int Round_Pixel(double v) {
    // Catches NaN, which clamp would let through to the cast, and sends it outside the drawable
    // range.
    if (!(v == v)) return int(2 * kPixelLimit);
    v = std::clamp(v, -2 * kPixelLimit, 2 * kPixelLimit);
    return int(v > 0 ? v + 0.5 : v - 0.5);
}

Px_Point To_Pixel(double x, double y) {
    World_To_Screen(&x, &y);
    return {Round_Pixel(x), Round_Pixel(y)};
}

void Fill_Pixels(const std::vector<Px_Point>& points) {
    std::vector<int> xs, ys;
    for (const Px_Point& p : points) xs.push_back(p.x), ys.push_back(p.y);
    pxFill(int(xs.size()), xs.data(), ys.data());
}

void Install_Pattern(const unsigned short a, const unsigned short b, const unsigned short c,
                     const unsigned short d) {
    const unsigned short four[4] = {a, b, c, d};
    unsigned short rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = four[i % 4];
    pxSUFA(rows);
}

// Steps of 5 degrees make 72 points. The circle is formed in world units, so unequal scales turn
// it into an ellipse.
std::vector<Px_Point> Circle_Points(double xc, double yc, double r) {
    std::vector<Px_Point> points;
    for (int t = 0; t < 360; t += 5)
        points.push_back(To_Pixel(xc + r * std::cos(t * kRadians_Per_Degree),
                                  yc + r * std::sin(t * kRadians_Per_Degree)));
    return points;
}

}  // namespace

void Screen_Transform_Set(double x0, double y0, double angle, double sx, double sy) {
    transform = {x0, y0, angle, sx, sy};
}
double Screen_Scale_X(void) {
    return transform.sx;
}
double Screen_Scale_Y(void) {
    return transform.sy;
}

void World_To_Screen(double* x, double* y) {
    const Transform& t = transform;
    // A position is shifted, turned and scaled; with one pointer null the other is a plain length
    // and is only scaled. For origin (1, 2), angle 0 and scales 100 and -100, (3, 5) becomes (200,
    // -300).
    if (x && y) {
        const double c = std::cos(t.angle), s = std::sin(t.angle);
        // Taken before *x is overwritten, since both results need both differences.
        const double dx = *x - t.x0, dy = *y - t.y0;
        *x = t.sx * (c * dx + s * dy);
        *y = t.sy * (c * dy - s * dx);
    } else if (x) {
        *x *= t.sx;
    } else if (y) {
        *y *= t.sy;
    }
}

void Screen_To_World(double* x, double* y) {
    if (!x || !y) return;
    const Transform& t = transform;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    // Undoes the steps of World_To_Screen in reverse order; sx and sy must not be 0.
    const double u = *x / t.sx, v = *y / t.sy;
    *x = t.x0 + c * u - s * v;
    *y = t.y0 + s * u + c * v;
}

double Screen_Distance(double x1, double y1, double x2, double y2) {
    World_To_Screen(&x1, &y1);
    World_To_Screen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Draw_Set_Line_Width(int width) {
    line_width = width;
}
void Draw_Set_Line_Style(int style) {
    line_style = style;
    pxSLn(style);
}
int Draw_Line_Style(void) {
    return line_style;
}

void Fill_Pattern_Dots(void) {
    Install_Pattern(0x5555, 0, 0x5555, 0);
}
void Fill_Pattern_Rings(void) {
    Install_Pattern(0x0810, 0x0660, 0x9189, 0x6006);
}
void Fill_Pattern_Hatch(void) {
    Install_Pattern(0x1111, 0x1111, 0x1111, 0x1111);
}

int Font_Text_Width(const char* text, int font) {
    Pop_RFont(font & ~RFONT_BOLD);
    const int width = text ? pxQTxX(text, -1) : 0;
    Push_RFont();
    return width + 3 + ((font & RFONT_BOLD) ? 2 : 0);
}

int Bit_Array_Init(Bit_Array* record, int bit_count, int value) {
    if (!record) return 0;
    const int count = std::max(bit_count, 0);
    record->bit_count = bit_count;
    record->value = value;
    record->reserved = 0;
    // Rounds up to whole bytes, so 10 bits take 2; a negative count is treated as 0 for the size.
    // The record then holds the allocation.
    record->bits = static_cast<unsigned char*>(Mem_Calloc_Or_Exit((std::size_t(count) + 7) / 8));
    return 0;
}

void World_Dot(double x, double y) {
    // In pixels, so the dot stays round and keeps its size at any scale. Widths 1 and 2 give r = 1
    // and a single pixel, width 3 gives 2 and a filled polygon.
    const int r = Round_Pixel(line_width * 0.5);
    if (r <= 1) {
        World_To_Screen(&x, &y);
        pxDot(int(std::clamp(x, -2 * kPixelLimit, 2 * kPixelLimit)),
              int(std::clamp(y, -2 * kPixelLimit, 2 * kPixelLimit)));
        return;
    }
    World_To_Screen(&x, &y);
    std::vector<Px_Point> points;
    for (int t = 0; t < 360; t += 5)
        points.push_back({Round_Pixel(x + r * std::cos(t * kRadians_Per_Degree)),
                          Round_Pixel(y + r * std::sin(t * kRadians_Per_Degree))});
    Fill_Pixels(points);
}

void World_Line(double x1, double y1, double x2, double y2) {
    const Px_Point a = To_Pixel(x1, y1), b = To_Pixel(x2, y2);
    const int w = line_width;
    if (w == 0) return;
    if (w == 1) {
        pxLine(a.x, a.y, b.x, b.y);
    } else if (w > 3 || line_style == 0) {
        pxTkLn(a.x, a.y, b.x, b.y, w);
    } else {
        // Parallel one-pixel copies, each starting its dash pattern afresh.
        const bool shift_y = b.x - a.x > b.y - a.y;
        // Gives exactly w copies: offsets 1 and 0 for width 2, and 1, 0, -1 for width 3.
        for (int k = 1; k > 1 - w; --k) {
            pxSLn(line_style);
            if (shift_y)
                pxLine(a.x, a.y + k, b.x, b.y + k);
            else
                pxLine(a.x + k, a.y, b.x + k, b.y);
        }
    }
}

void World_Thick_Segment(double x1, double y1, double x2, double y2, double width,
                         const unsigned short* pattern) {
    // A vertical segment would divide by zero. The half turn that atan cannot tell apart does not
    // matter, as the rectangle is the same both ways.
    const double t =
        std::fabs(x2 - x1) < kPlaneTolerance ? kHalfPi : std::atan((y2 - y1) / (x2 - x1));
    const double h = width / 2, s = h * std::sin(t), c = h * std::cos(t);
    const std::vector<Px_Point> corners = {To_Pixel(x1 - s, y1 + c), To_Pixel(x2 - s, y2 + c),
                                           To_Pixel(x2 + s, y2 - c), To_Pixel(x1 + s, y1 - c)};
    if (pattern) pxSUFA(pattern);
    Fill_Pixels(corners);
    // Puts the fill style back, so the pattern holds for this segment only.
    if (pattern) pxSFA(0);
}

void World_Rect(double x1, double y1, double x2, double y2) {
    World_Line(x1, y1, x2, y1);
    World_Line(x2, y1, x2, y2);
    World_Line(x2, y2, x1, y2);
    World_Line(x1, y2, x1, y1);
}

void World_Rect_Centred(double xc, double yc, double w, double h) {
    const double x1 = xc - w / 2, y1 = yc - h / 2;
    World_Rect(x1, y1, x1 + w, y1 + h);
}

void World_Rect_Fill(double x1, double y1, double x2, double y2) {
    // Only two opposite corners are converted, so the filled area stays parallel to the screen
    // edges even under a turned transform.
    const Px_Point a = To_Pixel(x1, y1), b = To_Pixel(x2, y2);
    pxRect(a.x, a.y, b.x, b.y);
}

void World_Rect_Fill_Centred(double xc, double yc, double w, double h) {
    const double x1 = xc - w / 2, y1 = yc - h / 2;
    World_Rect_Fill(x1, y1, x1 + w, y1 + h);
}

void World_Rect_Clear(double x1, double y1, double x2, double y2) {
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(-1);
    World_Rect_Fill(x1, y1, x2, y2);
    pxFgc(colour);
}

void World_Circle(double xc, double yc, double r) {
    for (int t = 0; t < 360; t += 5) {
        const int u = t + 5;
        World_Line(xc + r * std::cos(t * kRadians_Per_Degree),
                   yc + r * std::sin(t * kRadians_Per_Degree),
                   xc + r * std::cos((u % 360) * kRadians_Per_Degree),
                   yc + r * std::sin((u % 360) * kRadians_Per_Degree));
    }
}

void World_Disc(double xc, double yc, double r) {
    Fill_Pixels(Circle_Points(xc, yc, r));
}

void World_Polygon(int n, const double* xs, const double* ys) {
    if (n <= 0 || !xs || !ys) return;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        World_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void World_Polygon_Fill(int n, const double* xs, const double* ys) {
    if (n <= 0 || !xs || !ys) return;
    std::vector<Px_Point> points;
    for (int i = 0; i < n; ++i) points.push_back(To_Pixel(xs[i], ys[i]));
    Fill_Pixels(points);
}

void World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                 int kind) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    // The head is never longer than the arrow nor wider than long: a 5 by 4 head on a length of 3
    // shrinks to 3 by 3.
    const double hl = std::min(head_length, length);
    const double hw = std::min(head_width, hl);
    World_Line(x1, y1, x2, y2);
    const double theta = Plane_Line_Angle(x1, y1, x2, y2);
    double xs[3] = {x2}, ys[3] = {y2};
    Plane_Points_To_Local(xs, ys, 1, 0, 0, theta, 1);
    // In the turned frame the arrow runs along x, so the base corners lie hl behind the tip, half
    // the width to either side.
    xs[1] = xs[2] = xs[0] - hl;
    ys[1] = ys[0] + hw / 2;
    ys[2] = ys[0] - hw / 2;
    Plane_Points_To_Local(xs, ys, 3, 0, 0, -theta, 1);
    // Restores the exact tip, which turning there and back may have shifted by rounding.
    xs[0] = x2, ys[0] = y2;
    if (kind == 1) {
        Fill_Pixels({To_Pixel(xs[0], ys[0]), To_Pixel(xs[1], ys[1]), To_Pixel(xs[2], ys[2])});
    } else {
        World_Line(xs[1], ys[1], x2, y2);
        World_Line(xs[2], ys[2], x2, y2);
    }
}

// Annotations.

void Draw_World_Axes(double x0, double y0, const char* label_1, const char* label_2, double lx,
                     double ly, double angle, double scale) {
    // Lengths are divided by scale, which must not be 0, so lx, ly and the head sizes count in
    // units of 1 / scale.
    const double k = 1 / scale;
    double xs[2] = {0, lx * k}, ys[2] = {0, ly * k};
    Plane_Points_To_Global(xs, ys, 2, x0, y0, angle, 1);
    World_Arrow(xs[0], ys[0], xs[1], ys[0], 10 * k, 8 * k, 1);
    World_Arrow(xs[0], ys[0], xs[0], ys[1], 10 * k, 8 * k, 1);
    Pop_RFont(RFONT_STANDARD);
    if (label_2) {
        const Px_Point p = To_Pixel(xs[0] + 6 * k, ys[1]);
        pxText(p.x, p.y, label_2, int(std::strlen(label_2)));
    }
    if (label_1) {
        const Px_Point p = To_Pixel(xs[1], ys[0] - 6 * k);
        pxText(p.x, p.y, label_1, int(std::strlen(label_1)));
    }
    Push_RFont();
}

void Draw_World_Axes_Ex(double x0, double y0, const char* label_1, const char* label_2,
                        double /*unused*/, double lx, double ly, double angle, double scale) {
    Draw_World_Axes(x0, y0, label_1, label_2, lx, ly, angle, scale);
}

namespace {

int Text_Length(const char* text) {
    return text ? int(std::strlen(text)) : 0;
}

double Graphic_Text_Width(const char* text, double height) {
    if (Text_Length(text) == 0) return 0;
    pxChH(height);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQGTX(text, Text_Length(text), &x1, &y1, &x2, &y2);
    return x2 - x1;
}

constexpr double kMainHeight = 12;
constexpr double kSmallHeight = 8.4;

}  // namespace

void Dimension_Line(int kind, double x1, double y1, double x2, double y2, const char* text,
                    const char* small_text, double d) {
    // Set before measuring, so W holds for the texts as drawn later; the orientation is 0 so that
    // the measured box is not a turned one.
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0, 0);
    const double W =
        Graphic_Text_Width(text, kMainHeight) + Graphic_Text_Width(small_text, kSmallHeight);
    // Kind 0 takes y1 and y2 in pixels, kind 1 takes x1 and x2; any other kind takes all four in
    // world units.
    if (kind == 0 || kind == 1) {
        // The pixel values are converted one after the other, the second
        // paired with the partner the first conversion gave.
        double& a = kind == 0 ? y1 : x1;
        double& b = kind == 0 ? y2 : x2;
        double px = kind == 0 ? 0 : a, py = kind == 0 ? a : 0;
        Screen_To_World(&px, &py);
        a = kind == 0 ? py : px;
        double qx = kind == 0 ? px : b, qy = kind == 0 ? b : py;
        Screen_To_World(&qx, &qy);
        b = kind == 0 ? qy : qx;
    }
    const double theta = Plane_Line_Angle(x1, y1, x2, y2);
    double xs[10] = {x1, x2}, ys[10] = {y1, y2};
    Plane_Points_To_Local(xs, ys, 2, 0, 0, theta, 1);
    const double a0 = xs[0], b0 = ys[0], a1 = xs[1], b1 = ys[1];
    const double sx = std::fabs(transform.sx), sy = std::fabs(transform.sy);
    // T is 5 pixels and D is d pixels in world units; at sx = 50, T is 0.1. The sign s makes the
    // ends run outward whichever way the line points.
    const double T = 5 / sx, D = d / sy, s = a1 >= a0 ? 1 : -1;
    const double am = (a0 + a1) / 2, yb = b0 + 10 / sy;
    // Points 0 and 1 are the ends, 3 and 6 the lengthened line, 2 with 4 and 5 with 7 the cross
    // strokes, 8 and 9 the anchors of the main and the small text.
    const double pa[10] = {a0, a1,         a0, a0 - s * T, a0,
                           a1, a1 + s * T, a1, am,         am - s * W / (2 * sx)};
    const double pb[10] = {b0, b1, b0 - T, b0, b0 + D, b1 - T, b1, b1 + D, yb, yb + s * D / 2};
    std::copy(pa, pa + 10, xs);
    std::copy(pb, pb + 10, ys);
    Plane_Points_To_Local(xs, ys, 10, 0, 0, -theta, 1);
    Px_Point p[10];
    for (int i = 0; i < 10; ++i) p[i] = To_Pixel(xs[i], ys[i]);
    pxLine(p[3].x, p[3].y, p[6].x, p[6].y);
    pxLine(p[2].x, p[2].y, p[4].x, p[4].y);
    pxLine(p[5].x, p[5].y, p[7].x, p[7].y);
    pxOrnt(kPi - theta, 0);
    pxChH(kMainHeight);
    if (Text_Length(text) > 0) pxGBTt(p[8].x, p[8].y, p[8].x, p[8].y, text, Text_Length(text), 210);
    pxChH(kSmallHeight);
    if (Text_Length(small_text) > 0)
        pxGBTt(p[9].x, p[9].y, p[9].x, p[9].y, small_text, Text_Length(small_text), 210);
}

void Dimension_Metres(int kind, double x1, double y1, double x2, double y2, double d) {
    // The coordinates are used as passed, so for kinds 0 and 1 both pixel values must be equal to
    // drop out of the length.
    const double L = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    // Lengths under 1 cm get no dimension, and the negated test also stops a NaN.
    if (!(L >= 0.01)) return;
    const double cm = 100 * L;
    if (cm > 2e9) return;  // beyond any drawing
    // The small addition keeps 0.29 m, whose 100-fold comes out just under 29, from being cut to
    // 28.
    int c = int(cm + 0.0001);
    const double f = Round_To_Decimals(cm - c, 2);
    // A remainder from 0.25 to just under 0.75 cm is shown as a small 5: 0.365 m becomes 36 with
    // 5, and 2.365 m becomes 2.36 with 5.
    const bool half = 0.25 <= f && f < 0.74999;
    char text[32], small_text[4] = "";
    if (L < 1) {
        std::snprintf(text, sizeof text, "%.0f", cm);
        if (half) {
            std::snprintf(text, sizeof text, "%d", c);
            std::snprintf(small_text, sizeof small_text, "5");
        }
    } else {
        // From 0.75 cm on, the centimetre is rounded up: 2.368 m leaves 0.8 and prints 2.37.
        if (Round_To_Decimals(cm - 0.75 - c, 2) >= 0) ++c;
        std::snprintf(text, sizeof text, "%.2f", c * 0.01);
        if (half) std::snprintf(small_text, sizeof small_text, "5");
    }
    Dimension_Line(kind, x1, y1, x2, y2, text, small_text, d);
}

void World_Text(double x, double y, const char* text, int font, int bold) {
    if (!text) return;
    const Px_Point p = To_Pixel(x, y);
    Pop_RFont(font);
    pxText(p.x, p.y, text, Text_Length(text));
    if (bold) pxText(p.x + 1, p.y, text, Text_Length(text));
    Push_RFont();
}

void World_Text_Plain(double x, double y, const char* text, int font) {
    World_Text(x, y, text, font, 0);
}

void World_Text_Bold(double x, double y, const char* text, int font) {
    World_Text(x, y, text, font, 1);
}

void World_Text_Right(double x, double y, const char* text, int font) {
    if (!text) return;
    Pop_RFont(font & ~RFONT_BOLD);
    const int w = pxQTxX(text, -1);
    Push_RFont();
    // Bold is measured without its bit and allowed for with 2 pixels, so a width of 40 shifts by
    // 38, or by 40 when bold.
    const int shift = w - 2 + ((font & RFONT_BOLD) ? 2 : 0);
    const Px_Point p = To_Pixel(x, y);
    Pop_RFont(font);
    pxText(p.x - shift, p.y, text, Text_Length(text));
    Push_RFont();
}

void World_Text_Aligned(double x, double y, const char* text, int font, int vertical,
                        int horizontal) {
    if (!text) return;
    // Unlisted values fall to the third column, and likewise the third row, so the table index
    // stays in range; 4 and 4 pick 210.
    const int column = horizontal == 1 ? 0 : horizontal == 4 ? 1 : 2;
    const int codes[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
    const int row = vertical == 0 ? 0 : vertical == 4 ? 1 : 2;
    const Px_Point p = To_Pixel(x, y);
    Pop_RFont(font);
    pxBTxt(p.x - 5, p.y - 5, p.x + 5, p.y + 5, text, Text_Length(text), codes[row][column]);
    Push_RFont();
}
