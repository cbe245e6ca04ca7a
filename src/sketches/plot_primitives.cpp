/*
 * Turns dimensions of sketch parts into corner lists and writes them as fills, polylines and
 * styled lines through the Oli_ calls. Polygons go through Edge_Styled, circles, hexagons and
 * slots through Polyline_Shape, weld triangles through Weld_Triangle, while bolt heads, nuts and
 * tips are built in a local frame and mapped to the drawing by Frame. Colour, pattern, pen and
 * dash are state of the scope that is open at the time, so the order of setting and drawing calls
 * matters, and a later fill covers an earlier one. Turns go through Turn_Of, which keeps
 * axis-parallel parts exactly axis-parallel. Between calls the code itself keeps just the small
 * corner table of Corners_Of.
 */
#include "sketches/plot_primitives.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "foundation/plane.h"
#include "foundation/ubase.h"
#include "platform/fast_printf.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"

namespace {

using Turn = Plot_Turn;

// Cosine and sine of a turn, exact at the right angles within 0.001.
// identity_at_full: a turn near 2 pi counts as none.
Turn Turn_Of(double angle, bool identity_at_full) {
    // In floating point cos(pi/2) is about 6e-17, not 0, which would tilt an axis-parallel edge by
    // a trace; the table returns clean values instead. An angle of 1.5705 matches k = 1 and gives
    // {0, 1}. The match covers 0 to 3 pi/2, so -pi/2 or 5 pi/2 falls through to std::cos and
    // std::sin.
    static const Turn kRight[4] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
    for (int k = 0; k < 4; ++k)
        if (std::fabs(angle - k * kPi / 2.0) < 0.001) return kRight[k];
    if (identity_at_full && std::fabs(angle - kTwoPi) < 0.001) return kRight[0];
    return {std::cos(angle), std::sin(angle)};
}

// The formula turns +x towards -y for a positive angle: (1, 0) about the origin by pi/2 becomes
// (0, -1). The angles and axis turns used below rely on this sense.
void Turn_Point(double* x, double* y, double cx, double cy, Turn t) {
    Rotate_Point_Turned(x, y, cx, cy, t);
}

// Sine and cosine of a whole-degree step, exact where they are 0 or +-1.
double Sin_Deg(double deg) {
    return Snap_Unit_Value(std::sin(deg * kPi / 180.0));
}
double Cos_Deg(double deg) {
    return Snap_Unit_Value(std::cos(deg * kPi / 180.0));
}

int Outline_Row(int v, int fill_row) {
    return v >= 0 ? Style_Black : fill_row;
}
int Washer_Row(int v, int fill_row) {
    return v >= 0 ? Style_Brown : fill_row;
}

// Fill and styled edges of a polygon, inside its own scope.
void Edge_Styled(int n, double* xs, double* ys, int fill_row, int fill_pattern, int pen,
                 int outline_row) {
    // Takes writable arrays because the fill works on the points themselves; Plot_Polygon
    // therefore hands in a copy, the other callers their own local arrays. A negative fill row
    // leaves colour and pattern untouched.
    Oli_Scope_Begin();
    if (fill_row >= 0) {
        Plot_Set_Style_Color(fill_row);
        Oli_Fill_Pattern(fill_pattern);
        Oli_Fill_Polygon(n, xs, ys);
    }
    if (pen >= 0 && outline_row >= 0)
        for (int k = 0; k < n; ++k) {
            // The modulo closes the outline: with n = 4 the last edge runs from corner 3 to corner
            // 0. For n = 1 it yields one line from the point to itself.
            const int j = (k + 1) % n;
            Plot_Line_Styled(xs[k], ys[k], xs[j], ys[j], outline_row, pen);
        }
    Oli_Scope_End();
}

// Fill and closed outline of a point list (circle, hexagon, slot).
void Polyline_Shape(int n, double* xs, double* ys, int fill_row, int fill_pattern, int pen,
                    int outline_row) {
    // Opens no scope, so Round_Shape and Plot_Slot must have one open around the call, or the
    // settings made here would leak to the caller.
    if (fill_row >= 0) {
        Plot_Set_Style_Color(fill_row);
        Oli_Fill_Pattern(fill_pattern);
        Oli_Fill_Polygon(n, xs, ys);
        // Decides how an outline with a negative pen looks after a fill: it is drawn with pen 1
        // and in the fill colour, since neither is set again below. Without a fill, such an
        // outline takes the pen and colour the caller left in force.
        Oli_Pen_Code(1);
    }
    if (outline_row >= 0) {
        if (pen >= 0) {
            Oli_Pen_Code(pen);
            Plot_Set_Style_Color(outline_row);
        }
        Oli_Polyline(n, xs, ys);
    }
}

// Sin_Deg and Cos_Deg of k step for the n corners of a round shape,
// computed once for each shape (n, step): every bolt head, nut and washer
// of a view has the same corners.
struct Unit_Corners {
    // Zero marks a slot not yet used; the shapes ask for 16 or 6 corners and so never match it.
    int n = 0;
    // The bit pattern of the step in degrees, so that a lookup is an exact integer comparison with
    // no tolerance.
    std::uint64_t step = 0;
    double sin[16], cos[16];
};

// Searches the four slots and on a miss overwrites them in turn. The result refers to a static
// slot that later misses may refill, so use it at once, as Round_Shape does, and do not keep it.
// The two shapes that come here, (16, 22.5) and (6, 60), fit without displacing each other.
const Unit_Corners& Corners_Of(int n, double step) {
    static Unit_Corners kept[4];
    static int next = 0;
    const auto bits = std::bit_cast<std::uint64_t>(step);
    for (const Unit_Corners& u : kept)
        if (u.n == n && u.step == bits) return u;
    Unit_Corners& u = kept[next];
    next = (next + 1) % 4;
    u.n = n;
    u.step = bits;
    for (int k = 0; k < n; ++k) {
        u.sin[k] = Sin_Deg(k * step);
        u.cos[k] = Cos_Deg(k * step);
    }
    return u;
}

// n corners (at most 16) on a circle every step degrees from the +y side.
void Round_Shape(int n, double step, int fill_row, int fill_pattern, int pen, double x, double y,
                 double r, int outline_row) {
    Oli_Scope_Begin();
    // The corner limit has to be tested before Corners_Of, because it bounds the arrays of
    // Unit_Corners as well as the local ones.
    if (r >= 0.1 && n <= 16) {
        const Unit_Corners& u = Corners_Of(n, step);
        double xs[16], ys[16];
        for (int k = 0; k < n; ++k) {
            // Sine on x and cosine on y put corner 0 at the top and go on towards +x. For a
            // hexagon with r = 10, corner 1 is at (8.66, 5): r reaches to the corners, and the
            // flat sides lie at x = +-8.66.
            xs[k] = x + r * u.sin[k];
            ys[k] = y + r * u.cos[k];
        }
        Polyline_Shape(n, xs, ys, fill_row, fill_pattern, pen, outline_row);
    }
    Oli_Scope_End();
}

// Filled triangle with pattern 64 and styled edges.
void Weld_Triangle(double* xs, double* ys, int fill_row, int pen, int outline_row) {
    // Unlike Edge_Styled this tests neither row nor pen: the fill and the three edges are written
    // in every case, and pen goes to Plot_Line_Styled as given.
    Oli_Scope_Begin();
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Pattern(64);
    Oli_Fill_Polygon(3, xs, ys);
    Plot_Line_Styled(xs[0], ys[0], xs[1], ys[1], outline_row, pen);
    Plot_Line_Styled(xs[0], ys[0], xs[2], ys[2], outline_row, pen);
    Plot_Line_Styled(xs[1], ys[1], xs[2], ys[2], outline_row, pen);
    Oli_Scope_End();
}

// Knee of a leader for direction 0..3; kind 2 drops two more millimetres in
// directions 0 and 1.  Returns the sign of the reference line along x.
double Leader_Knee(double x, double y, double u, int direction, int kind, double* kx, double* ky) {
    // With u = 5 and direction 0 the knee is at (x + 5, y - 5) for kind 1 and (x + 5, y - 15) for
    // kind 2. The double symbol reaches 2 u above the reference line, so the lower knee keeps its
    // top at y - u, still below the leader tip. The upward directions already have that clearance
    // at 3 u. Values outside 0..2 are treated as 3, so callers check the range first.
    switch (direction) {
        case 0:
            *kx = x + u, *ky = y - (kind == 2 ? 3.0 : 1.0) * u;
            return 1.0;
        case 1:
            *kx = x - u, *ky = y - (kind == 2 ? 3.0 : 1.0) * u;
            return -1.0;
        case 2:
            *kx = x - u, *ky = y + 3.0 * u;
            return -1.0;
        default:
            *kx = x + u, *ky = y + 3.0 * u;
            return 1.0;
    }
}

void Leader_Label(double kx, double ky, double along, const char* text) {
    // The anchor code follows the side to which the reference line runs. The text passes through
    // "%s", so a percent sign in it would be printed, not read as a format.
    Oli_Text_Printf(kx, ky, 2, along > 0.0 ? 3 : 1, "%s", text);
}

// Sets no pen and opens no scope: the outline takes the pen that Plot_Weld_Leader set, and the
// outline colour stays in force afterwards.
void Symbol_Triangle(double* xs, double* ys, int fill_row, int outline_row) {
    if (fill_row >= 0) {
        Plot_Set_Style_Color(fill_row);
        Oli_Fill_Pattern(64);
        Oli_Fill_Polygon(3, xs, ys);
    }
    Plot_Set_Style_Color(outline_row);
    Oli_Polyline(3, xs, ys);
}

void Plot_Weld_Leader(double x, double y, double a, int direction, double s, int fill_row, int pen,
                      int outline_row, int kind) {
    // Returns before the scope is opened, so an omitted weld or an unknown direction writes
    // nothing at all, not even an empty scope.
    if (a < 0.001 || direction < 0 || direction > 3) return;
    const double u = s / 10.0;
    double kx, ky;
    const double along = Leader_Knee(x, y, u, direction, kind, &kx, &ky);
    Oli_Scope_Begin();
    if (pen >= 0) Oli_Pen_Code(pen);
    Plot_Solid_Line();
    // The throat as given: whole millimetres as such ("a8"), else to one
    // decimal ("a8.5", never rounded to a throat the weld does not have);
    // the reference line one paper millimetre longer per further character.
    const bool whole = std::fabs(a - std::round(a)) < 0.05;
    char label[32];
    // A throat of 8.04 is within 0.05 of a whole number and gives "a8"; 8.5 gives "a8.5".
    if (whole)
        Fast_Snprintf(label, sizeof label, "a%.0lf", a);
    else
        Fast_Snprintf(label, sizeof label, "a%.1lf", a);
    const double chars = double(std::strlen(label));
    // The count includes the leading "a": "a8" gives a line of 5 u, "a12" 6 u and "a8.5" 7 u,
    // which is 35 drawing units for u = 5. The sign of along sends it away from the tip.
    const double ex = kx + along * (3.0 + std::max(chars, 2.0)) * u, ey = ky;
    // The leader up to the knee is drawn for a negative pen too; the reference line and the weld
    // symbol are what a negative pen leaves out.
    Plot_Line_Styled(x, y, kx, ky, outline_row, pen);
    if (pen >= 0) Plot_Line_Styled(kx, ky, ex, ey, outline_row, pen);
    Plot_Set_Style_Color(Style_Black);
    Leader_Label(kx, ky, along, label);
    if (pen >= 0) {
        // Points back from the end of the reference line to the knee, so the symbol covers its
        // last 2 u. With along = 1, ex = 100 and u = 5 the corners are (100, ey), (90, ey - 10)
        // and (90, ey), the right angle lying on the line.
        const double sigma = -along;
        double xs[3] = {ex, ex + 2.0 * sigma * u, ex + 2.0 * sigma * u};
        double ys[3] = {ey, ey - 2.0 * u, ey};
        Symbol_Triangle(xs, ys, fill_row, outline_row);
        if (kind == 2) {
            // Moves the right-angled corner off the line to the other side. The second triangle
            // then spans from 2 u below to 2 u above the line and is drawn over the first.
            ys[2] = ey + 2.0 * u;
            Symbol_Triangle(xs, ys, fill_row, outline_row);
        }
    }
    Oli_Scope_End();
}

// Hexagon side shape in the frame of a head along +x from (0, 0): corners and
// the two visible edges with their chamfer ticks, as line pairs.
// Outline corners, and the edge lines of the faces: three per half of the
// width, five with a washer face (a3 > 0).
struct Hex_Shape {
    // Two face edges with five lines each: the edge itself, two ticks at the far chamfer and two
    // at the base chamfer. The add lambda in Hex_Local does not check this limit, so raise it when
    // adding lines there.
    static constexpr int kMax_Lines = 10;
    double xs[8], ys[8];
    // Entries in use: 6 without a base chamfer, 10 with one.
    int lines = 0;
    double lx1[kMax_Lines], ly1[kMax_Lines], lx2[kMax_Lines], ly2[kMax_Lines];
};

// Builds the outline from the base at x = 0 outwards. With a1 = 8, a2 = 2, a3 = 0, w = 24 and c =
// 2 the corners run (0, -12), (8, -12), (10, -10), (10, 10), (8, 12), (0, 12), (0, 10), (0, -10).
// For a3 = 0 the last two merely lie on the base edge, so the corner count stays 8 in both cases.
Hex_Shape Hex_Local(double a1, double a2, double a3, double w, double c) {
    Hex_Shape h;
    const double xa = a3, xb = a3 + a1, xc = a3 + a1 + a2, hw = w / 2.0;
    const double xs[8] = {xa, xb, xc, xc, xb, xa, 0.0, 0.0};
    const double ys[8] = {-hw, -hw, -hw + c, hw - c, hw, hw, hw - c, -hw + c};
    for (int k = 0; k < 8; ++k) h.xs[k] = xs[k], h.ys[k] = ys[k];
    auto add = [&h](double x1, double y1, double x2, double y2) {
        h.lx1[h.lines] = x1, h.ly1[h.lines] = y1, h.lx2[h.lines] = x2, h.ly2[h.lines] = y2;
        ++h.lines;
    };
    // A hexagon seen with corners at both extremes shows its middle face at half the width, hence
    // edges at a quarter width to each side of the axis: -6 and 6 for w = 24. The ticks run from
    // the edge end to points c to either side of it on the end face.
    for (double e : {-w / 4.0, w / 4.0}) {
        add(xa, e, xb, e);
        add(xb, e, xc, e - c);
        add(xb, e, xc, e + c);
        // Without a base chamfer these ticks would fall onto the base edge itself, so they are
        // left out.
        if (a3 > 0.0) {
            add(xa, e, 0.0, e - c);
            add(xa, e, 0.0, e + c);
        }
    }
    return h;
}

// Local (u, v) to the drawing: origin (x, y), then a quarter turn or an angle.
struct Frame {
    double x, y;
    Turn t;
    // Shifting first and then turning about (x, y) is the same as turning the local point about
    // its own origin. With t = {0, 1} the point (u, v) lands at (x + v, y - u).
    void Map(double u, double v, double* px, double* py) const {
        *px = x + u, *py = y + v;
        Turn_Point(px, py, x, y, t);
    }
};

// The fill is written whatever the sign of fill_row. No pen code is set here, so the outline width
// is not chosen by this function.
void Draw_Hex(const Hex_Shape& h, const Frame& f, int fill_row, int fill_pattern, int v) {
    double xs[8], ys[8];
    for (int k = 0; k < 8; ++k) f.Map(h.xs[k], h.ys[k], &xs[k], &ys[k]);
    const int outline = Outline_Row(v, fill_row);
    Oli_Scope_Begin();
    Oli_Fill_Pattern(fill_pattern);
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Polygon(8, xs, ys);
    Plot_Set_Style_Color(outline);
    Oli_Polyline(8, xs, ys);
    Plot_Set_Style_Color(outline);
    for (int k = 0; k < h.lines; ++k) {
        double x1, y1, x2, y2;
        f.Map(h.lx1[k], h.ly1[k], &x1, &y1);
        f.Map(h.lx2[k], h.ly2[k], &x2, &y2);
        Oli_Line(x1, y1, x2, y2);
    }
    Oli_Scope_End();
}

// The tip in the frame of a tip along +y from (0, 0).
void Tip_Local(double d, double p, double* xs, double* ys) {
    // The chamfer continues in the direction of p, so a negative length mirrors the tip instead of
    // folding it back. For d = 20, e is 3: p = 5 ends at 8 and p = -5 at -8, while the end narrows
    // from +-10 to +-7.
    const double e = 0.15 * d, pe = p >= 0.0 ? p + e : p - e;
    const double lx[6] = {-d / 2.0, -d / 2.0, -d / 2.0 + e, d / 2.0 - e, d / 2.0, d / 2.0};
    const double ly[6] = {0.0, p, pe, pe, p, 0.0};
    for (int k = 0; k < 6; ++k) xs[k] = lx[k], ys[k] = ly[k];
}

void Draw_Tip(const Frame& f, double d, double p, int fill_row, int fill_pattern, int v) {
    double xs[6], ys[6];
    Tip_Local(d, p, xs, ys);
    // Mapping in place works because Map takes u and v by value before it writes through the
    // pointers.
    for (int k = 0; k < 6; ++k) f.Map(xs[k], ys[k], &xs[k], &ys[k]);
    Oli_Scope_Begin();
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Pattern(fill_pattern);
    Oli_Fill_Polygon(6, xs, ys);
    Plot_Set_Style_Color(Outline_Row(v, fill_row));
    Oli_Polyline(6, xs, ys);
    Oli_Scope_End();
}

// Quarter turns of the local +x axis onto the drawing: +x, -y, -x, +y.
const Turn kAxis[4] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};

}  // namespace

// ---- Point rotation ---------------------------------------------------------

void Rotate_Point(double* x, double* y, double cx, double cy, double angle) {
    Turn_Point(x, y, cx, cy, Turn_Of(angle, false));
}

void Rotate_Points4(double* xs, double* ys, double cx, double cy, double angle) {
    // One turn serves all the points, so the angle is tested and its cosine and sine are computed
    // once.
    const Turn t = Turn_Of(angle, false);
    for (int k = 0; k < 4; ++k) Turn_Point(&xs[k], &ys[k], cx, cy, t);
}

void Rotate_Points6(double* xs, double* ys, double cx, double cy, double angle) {
    const Turn t = Turn_Of(angle, false);
    for (int k = 0; k < 6; ++k) Turn_Point(&xs[k], &ys[k], cx, cy, t);
}

void Rotate_Point_Checked(double* x, double* y, double cx, double cy, double angle) {
    Turn_Point(x, y, cx, cy, Turn_Of(angle, true));
}

Plot_Turn Plot_Turn_Checked(double angle) {
    return Turn_Of(angle, true);
}

void Rotate_Points(double cx, double cy, double* xs, double* ys, int n, double angle) {
    const Turn t = Turn_Of(angle, true);
    for (int k = 0; k < n; ++k) Turn_Point(&xs[k], &ys[k], cx, cy, t);
}

// ---- Polygons with styled edges -----------------------------------------------

void Plot_Polygon(int n, const double* xs, const double* ys, int fill_row, int fill_pattern,
                  int pen, int outline_row) {
    // The fill turns the points and back: a copy keeps the caller's bits,
    // on the stack for the point lists of the primitives.
    const int m = n > 0 ? n : 0;
    // A negative n is clamped to 0 so that xs + m stays a valid range. A list of up to
    // Plot_Max_Corners points needs no allocation; a longer one goes to the vectors below.
    if (m <= Plot_Max_Corners) {
        double px[Plot_Max_Corners], py[Plot_Max_Corners];
        std::copy(xs, xs + m, px);
        std::copy(ys, ys + m, py);
        Edge_Styled(m, px, py, fill_row, fill_pattern, pen, outline_row);
        return;
    }
    std::vector<double> px(xs, xs + m), py(ys, ys + m);
    Edge_Styled(m, px.data(), py.data(), fill_row, fill_pattern, pen, outline_row);
}

void Plot_Parallelogram(double x1, double y1, double x2, double y2, double w, double h,
                        int fill_row, int fill_pattern, int pen, int outline_row) {
    // Both ends are cut along the direction (w, h), not square to the line. From (0, 0) to (10, 0)
    // with w = 0 and h = 4 this is an upright rectangle; with w = 2 it leans, with corners (-1,
    // -2), (9, -2), (11, 2), (1, 2). A line parallel to (w, h) gives a band without area.
    double xs[4] = {x1 - w / 2.0, x2 - w / 2.0, x2 + w / 2.0, x1 + w / 2.0};
    double ys[4] = {y1 - h / 2.0, y2 - h / 2.0, y2 + h / 2.0, y1 + h / 2.0};
    Edge_Styled(4, xs, ys, fill_row, fill_pattern, pen, outline_row);
}

void Plot_Rectangle(double x1, double y1, double x2, double y2, int fill_row, int fill_pattern,
                    int pen, int outline_row) {
    // The two points may be any pair of opposite corners; swapping them just reverses the sense of
    // travel. The washers of Plot_Bolt_Side_View depend on this, as their second face may have the
    // smaller coordinate.
    double xs[4] = {x1, x1, x2, x2};
    double ys[4] = {y1, y2, y2, y1};
    Edge_Styled(4, xs, ys, fill_row, fill_pattern, pen, outline_row);
}

void Plot_Regular_Polygon(double x, double y, double r, int n, int fill_row, int fill_pattern,
                          int pen, int outline_row) {
    // Guards the division by n and the fixed arrays below.
    if (r < 0.1 || n < 1 || n > Plot_Max_Corners) {
        Oli_Scope_Begin();
        Oli_Scope_End();
        return;
    }
    double xs[Plot_Max_Corners], ys[Plot_Max_Corners];
    for (int k = 0; k < n; ++k) {
        // Computed afresh from k, not by adding a step, so no error builds up and right angles
        // come out exact: n = 8, k = 2 gives 90.
        const double deg = 360.0 * k / n;
        xs[k] = x + r * Sin_Deg(deg);
        ys[k] = y + r * Cos_Deg(deg);
    }
    Edge_Styled(n, xs, ys, fill_row, fill_pattern, pen, outline_row);
}

// ---- Closed outlines --------------------------------------------------------------

void Plot_Circle16(int fill_row, int fill_pattern, int pen, double x, double y, double r,
                   int outline_row) {
    Round_Shape(16, 22.5, fill_row, fill_pattern, pen, x, y, r, outline_row);
}

void Plot_Hexagon(int fill_row, int fill_pattern, int pen, double x, double y, double r,
                  int outline_row) {
    Round_Shape(6, 60.0, fill_row, fill_pattern, pen, x, y, r, outline_row);
}

void Plot_Circle(double x, double y, double r, int fill_row, int fill_pattern, int pen,
                 int outline_row) {
    if (r > 0.1) Plot_Circle16(fill_row, fill_pattern, pen, x, y, r, outline_row);
}

void Plot_Slot(double x, double y, double r, double L, double angle_deg, int fill_row,
               int fill_pattern, int pen, int outline_row) {
    Oli_Scope_Begin();
    if (r >= 0.1 && L >= r - 0.01) {
        double xs[18], ys[18];
        // Two half circles of nine corners, each including both of its ends. The right one runs
        // from the top over +x to the bottom, the left one from the bottom over -x to the top; the
        // straight flanks are the joins from corner 8 to 9 and from 17 back to 0. With r = 5 and L
        // = 20 the slot is 30 long.
        for (int k = 0; k < 9; ++k) {
            const double right = 22.5 * k, left = 180.0 + 22.5 * k;
            xs[k] = x + L / 2.0 + r * Sin_Deg(right);
            ys[k] = y + r * Cos_Deg(right);
            xs[9 + k] = x - L / 2.0 + r * Sin_Deg(left);
            ys[9 + k] = y + r * Cos_Deg(left);
        }
        // The angle is in degrees here. Below 0.01 degrees the corners are left as computed, and
        // Rotate_Points treats a full turn as none.
        if (std::fabs(angle_deg) > 0.01) Rotate_Points(x, y, xs, ys, 18, angle_deg * kPi / 180.0);
        Polyline_Shape(18, xs, ys, fill_row, fill_pattern, pen, outline_row);
    }
    Oli_Scope_End();
}

void Plot_Rectangle_Rotated(double x, double y, double w, double h, double angle, int fill_row,
                            int fill_pattern, int pen, int outline_row) {
    Oli_Scope_Begin();
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Pattern(fill_pattern);
    double xs[4] = {x + w / 2.0, x + w / 2.0, x - w / 2.0, x - w / 2.0};
    double ys[4] = {y + h / 2.0, y - h / 2.0, y - h / 2.0, y + h / 2.0};
    Rotate_Points4(xs, ys, x, y, angle);
    if (fill_row >= 0) {
        Plot_Set_Style_Color(fill_row);
        Oli_Fill_Pattern(fill_pattern);
        Oli_Fill_Polygon(4, xs, ys);
    }
    // The pen serves as a switch here and its number is not written. Unlike the circles and slots,
    // a negative pen suppresses the outline.
    if (pen >= 0 && outline_row >= 0) {
        Plot_Set_Style_Color(outline_row);
        Oli_Polyline(4, xs, ys);
    }
    Oli_Scope_End();
}

// ---- Weld triangles ------------------------------------------------------------------

void Plot_Arc_Sector(double cx, double cy, double r, double start, double sweep, int fill_row,
                     int pen, int outline_row) {
    if (r < 0.001) return;
    const double end = start + sweep;
    // Subtracting the sine makes angles run from +x towards -y, the same sense as the point
    // rotations. With start 0, sweep pi/2 and r = 10 the corners are the centre, (cx + 10, cy) and
    // (cx, cy - 10).
    double xs[3] = {cx, cx + r * Snap_Unit_Value(std::cos(start)),
                    cx + r * Snap_Unit_Value(std::cos(end))};
    double ys[3] = {cy, cy - r * Snap_Unit_Value(std::sin(start)),
                    cy - r * Snap_Unit_Value(std::sin(end))};
    Weld_Triangle(xs, ys, fill_row, pen, outline_row);
}

void Plot_Quarter_Sector(double cx, double cy, double r, int quadrant, int fill_row, int pen,
                         int outline_row) {
    if (r < 0.001 || quadrant < 0 || quadrant > 3) return;
    Plot_Arc_Sector(cx, cy, r, quadrant * kPi / 2.0, kPi / 2.0, fill_row, pen, outline_row);
}

void Plot_Corner_Triangle(int quadrant, int fill_row, int outline_row, double x, double y, double a,
                          double b, double angle) {
    // Leg directions along x and y of the quadrants 0..3.
    static const double kSx[4] = {-1.0, 1.0, 1.0, -1.0};
    static const double kSy[4] = {1.0, 1.0, -1.0, -1.0};
    // The quadrants are numbered differently from Plot_Quarter_Sector: 0 is -x/+y here but +x/-y
    // there, so a number cannot be passed from one to the other. The check must come before the
    // table reads.
    if (quadrant < 0 || quadrant > 3) return;
    // The right angle is at the second point, not at (x, y). Quadrant 0 with a = 30 and b = 5 at
    // the origin gives (0, 0), (-30, 0), (-30, 5).
    double xs[3] = {x, x + kSx[quadrant] * a, x + kSx[quadrant] * a};
    double ys[3] = {y, y, y + kSy[quadrant] * b};
    // The corner itself is the centre of the turn, so the other two points are all that has to
    // move.
    Rotate_Point(&xs[1], &ys[1], x, y, angle);
    Rotate_Point(&xs[2], &ys[2], x, y, angle);
    Weld_Triangle(xs, ys, fill_row, 1, outline_row);
}

// ---- Labels with leaders --------------------------------------------------------------

void Plot_Weld_Leader1(double x, double y, double a, int direction, double s, int fill_row, int pen,
                       int outline_row) {
    Plot_Weld_Leader(x, y, a, direction, s, fill_row, pen, outline_row, 1);
}

void Plot_Weld_Leader2(double x, double y, double a, int direction, double s, int fill_row, int pen,
                       int outline_row) {
    Plot_Weld_Leader(x, y, a, direction, s, fill_row, pen, outline_row, 2);
}

void Plot_Radius_Label(double x, double y, double r, int direction, double s, int, int,
                       int outline_row) {
    if (r < 0.001) return;
    Oli_Scope_Begin();
    Plot_Solid_Line();
    // An unknown direction still leaves a scope holding the solid-line code, whereas a radius
    // below 0.001 writes nothing.
    if (direction >= 0 && direction <= 3) {
        double kx, ky;
        const double along = Leader_Knee(x, y, s / 10.0, direction, 1, &kx, &ky);
        Plot_Line_Styled(x, y, kx, ky, outline_row, 1);
        Plot_Set_Style_Color(Style_Black);
        char label[32];
        // The radius is shown without decimals, unlike the weld throat: 12.4 reads "r12".
        Fast_Snprintf(label, sizeof label, "r%.0lf", r);
        Leader_Label(kx, ky, along, label);
    }
    Oli_Scope_End();
}

// ---- Bolts --------------------------------------------------------------------------

void Plot_Hex_Side(int orientation, int fill_row, int fill_pattern, double x, double y, double a1,
                   double a2, double a3, double w, int v) {
    const Frame f{x, y, kAxis[orientation % 2 != 0 ? 1 : 0]};
    Draw_Hex(Hex_Local(a1, a2, a3, w, w / 12.0), f, fill_row, fill_pattern, v);
}

void Plot_Hex_Side_Rotated(int fill_row, int fill_pattern, int v, double x, double y, double a1,
                           double a2, double a3, double w, double angle) {
    const Frame f{x, y, Turn_Of(angle, false)};
    // Truncation makes the chamfer 2 instead of 2.5 for w = 30. Below w = 12 it is 0: the corners
    // are then square and the ticks coincide with each other.
    Draw_Hex(Hex_Local(a1, a2, a3, w, std::trunc(w / 12.0)), f, fill_row, fill_pattern, v);
}

void Plot_Bolt_Tip(int orientation, int fill_row, int fill_pattern, double x, double y, double d,
                   double p, int v) {
    // The tip is built along +y; an even orientation turns +y onto -x.
    const Frame f{x, y, orientation % 2 != 0 ? kAxis[0] : Turn{0.0, -1.0}};
    Draw_Tip(f, d, p, fill_row, fill_pattern, v);
}

void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double rs, double rh,
                         double hh, double hn, double t1, double t2, double rw, int orientation,
                         int fill_row, int fill_pattern, int v) {
    Oli_Scope_Begin();
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Pattern(fill_pattern);
    // The scope is already open at this point, so this exit has to close it as well.
    if (orientation < 0 || orientation > 3) {
        Oli_Scope_End();
        return;
    }
    const int outline = Outline_Row(v, fill_row), washer = Washer_Row(v, fill_row);
    // Faces with the outward direction of head and nut (+1 along the axis).
    const bool head_at_p1 = orientation < 2;
    // The face positions are coordinates along the bolt axis: x for the even orientations, y for
    // the odd ones. The position across comes from P1 alone, so the bolt is drawn axis-parallel
    // even if P2 is offset sideways.
    const double head_face =
        head_at_p1 ? (orientation == 0 ? x1 : y1) : (orientation == 2 ? x2 : y2);
    const double nut_face =
        head_at_p1 ? (orientation == 0 ? x2 : y2) : (orientation == 2 ? x1 : y1);
    static const double kHeadDir[4] = {1.0, -1.0, -1.0, 1.0};
    const double hd = kHeadDir[orientation], nd = -hd;
    const bool horizontal = orientation % 2 == 0;
    const double across = horizontal ? y1 : x1;  // the bolt axis
    // A point at distance a along the axis and b across it.
    auto at = [&](double a, double b, double* px, double* py) {
        if (horizontal)
            *px = a, *py = across + b;
        else
            *px = across + b, *py = a;
    };
    double ax, ay, bx, by;
    // Shank between the outer washer faces.
    const double s1 = head_face + hd * t1, s2 = nut_face + nd * t2;
    // With orientation 0, P1 at x = 20, P2 at x = 0 and both washers 3 thick, s1 is 23 and s2 is
    // -3.
    at(s1, -rs, &ax, &ay);
    at(s2, rs, &bx, &by);
    Oli_Rectangle(ax, ay, bx, by);
    // Lines are added for the two long sides alone; the ends of the shank coincide with the bases
    // of head and nut, which bring their own outlines.
    for (double side : {-rs, rs}) {
        at(s1, side, &ax, &ay);
        at(s2, side, &bx, &by);
        Plot_Line_Styled(ax, ay, bx, by, outline, 1);
    }
    // Hexagon from the outer washer face outwards; Plot_Hex_Side runs along
    // +x or -y, so a part pointing the other way starts at its outer end with
    // its chamfers exchanged.
    const double natural = horizontal ? 1.0 : -1.0;
    // For orientation 0 and hh = hn = 10, continuing the example of the shank, the head points
    // along +x and is drawn from 23 to 33. The nut points along -x, so it starts at -13 and runs
    // back to -3, with a2 and a3 swapped to keep its outer chamfer outside. The comparison with
    // natural is exact because both are +1 or -1.
    auto hexagon = [&](double base, double dir, double a1, double a2, double a3) {
        const double len = a1 + a2 + a3;
        if (dir == natural) {
            at(base, 0.0, &ax, &ay);
            Plot_Hex_Side(orientation, fill_row, fill_pattern, ax, ay, a1, a2, a3, 2.0 * rh, v);
        } else {
            at(base + dir * len, 0.0, &ax, &ay);
            Plot_Hex_Side(orientation, fill_row, fill_pattern, ax, ay, a1, a3, a2, 2.0 * rh, v);
        }
    };
    // Plot_Rectangle has its own scope, so the washer colour does not carry over to the parts
    // drawn next.
    auto washer_plate = [&](double face, double dir, double t) {
        at(face, -rw, &ax, &ay);
        at(face + dir * t, rw, &bx, &by);
        Plot_Rectangle(ax, ay, bx, by, washer, fill_pattern, 1, outline);
    };
    // A washer of 0.1 or less is not drawn, yet its thickness still counts in s1 and so shifts the
    // head.
    if (t1 > 0.1) washer_plate(head_face, hd, t1);
    hexagon(s1, hd, 0.8 * hh, 0.2 * hh, 0.0);
    if (t2 > 0.1) washer_plate(nut_face, nd, t2);
    // Tip beyond the nut, pointing away from the joint: Plot_Bolt_Tip runs
    // along +y (odd orientations) or -x (even) for a positive length.
    const double outer_nut = s2 + nd * hn;
    at(outer_nut, 0.0, &ax, &ay);
    const double tip_dir = horizontal ? -1.0 : 1.0;
    // The sign picks the side: with hn = 10, orientation 0 passes 5 and the tip goes along -x,
    // while orientation 2 passes -5 and it goes along +x. Tip_Local accepts either sign.
    Plot_Bolt_Tip(orientation, fill_row, fill_pattern, ax, ay, 2.0 * rs, nd * tip_dir * hn / 2.0,
                  v);
    // The three shares add up to hn, so the nut ends exactly where the tip begins.
    hexagon(s2, nd, 0.7 * hn, 0.15 * hn, 0.15 * hn);
    Oli_Scope_End();
}

void Plot_Bolt_Side_View_Rotated(double x0, double y0, double len, double rs, double rh, double hh,
                                 double hn, double t1, double t2, double rw, double angle,
                                 int fill_row, int fill_pattern, int v) {
    const int outline = Outline_Row(v, fill_row), washer = Washer_Row(v, fill_row);
    const Frame f{x0, y0, Turn_Of(angle, false)};
    Oli_Scope_Begin();
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Pattern(fill_pattern);
    // Local axis: +x outwards from P1 towards the head, the nut at -len.
    auto band = [&](double u1, double u2, double half, double* xs, double* ys) {
        // The corner order matters to the shank below: corners 0-1 and 2-3 are the long sides,
        // which are the two lines it draws.
        const double us[4] = {u1, u2, u2, u1}, vs[4] = {-half, -half, half, half};
        for (int k = 0; k < 4; ++k) f.Map(us[k], vs[k], &xs[k], &ys[k]);
    };
    double xs[4], ys[4];
    band(t1, -len - t2, rs, xs, ys);
    Oli_Fill_Polygon(4, xs, ys);
    Plot_Line_Styled(xs[0], ys[0], xs[1], ys[1], outline, 1);
    Plot_Line_Styled(xs[2], ys[2], xs[3], ys[3], outline, 1);
    // Works directly in the open scope, unlike the washers of Plot_Bolt_Side_View, and therefore
    // puts the fill row back when done.
    auto washer_plate = [&](double u1, double u2) {
        band(u1, u2, rw, xs, ys);
        Plot_Set_Style_Color(washer);
        Oli_Fill_Polygon(4, xs, ys);
        Plot_Set_Style_Color(outline);
        Oli_Polyline(4, xs, ys);
        Plot_Set_Style_Color(fill_row);
    };
    if (t1 > 0.0) washer_plate(0.0, t1);
    double hx, hy;
    // Each part gets its base point mapped through f and is then turned by the bolt's angle about
    // that point, which equals turning the assembled bolt about P1.
    f.Map(t1, 0.0, &hx, &hy);
    Plot_Hex_Side_Rotated(fill_row, fill_pattern, v, hx, hy, 0.8 * hh, 0.4 * hh, 0.0, 2.0 * rh,
                          angle);
    if (t2 > 0.0) washer_plate(-len - t2, -len);
    double tx, ty;
    f.Map(-len - t2 - hn, 0.0, &tx, &ty);
    // The tip is built along +y, and three more quarter turns bring +y onto the local -x, away
    // from the head.
    Draw_Tip(Frame{tx, ty, Turn_Of(angle + 1.5 * kPi, false)}, 2.0 * rs, hn / 2.0, fill_row,
             fill_pattern, v);
    double nx, ny;
    // The half turn added below makes the nut's +x point away from the head, so its base rests on
    // the washer and its outer end meets the tip at -len - t2 - hn.
    f.Map(-len - t2, 0.0, &nx, &ny);
    Plot_Hex_Side_Rotated(fill_row, fill_pattern, v, nx, ny, 0.7 * hn, 0.15 * hn, 0.15 * hn,
                          2.0 * rh, angle + kPi);
    Oli_Scope_End();
}

void Plot_Bolt_End_View(double x, double y, double r_bolt, double r_hex, double r_washer,
                        int hexagon_row, int hexagon_pattern, int row, int pen) {
    // A negative hexagon row falls back to row 0, so the hexagon is always filled.
    const int h = hexagon_row >= 0 ? hexagon_row : 0;
    // Drawn from the largest shape to the smallest, since the fill of the washer would otherwise
    // cover the hexagon. For a negative row the washer takes the hexagon's fill row and a grey
    // outline.
    if (r_washer > 0.1)
        Plot_Circle16(row >= 0 ? row : h, Style_Pattern_D, pen, x, y, r_washer,
                      row >= 0 ? row : Style_Grey);
    // When a shank circle follows, the hexagon outline takes its own fill row and the circle
    // carries the colour of row; without one, the outline carries it.
    if (r_hex > 0.1)
        Plot_Hexagon(h, hexagon_pattern, pen, x, y, r_hex,
                     row < 0 ? Style_Grey : (r_bolt > 0.1 ? h : row));
    if (r_bolt > 0.1) {
        // This function opens no scope, so the dash setting belongs to the caller's scope and must
        // be put back to solid after the circle. For a negative row the circle has neither fill
        // nor outline, and the dash is left alone.
        if (row >= 0) Oli_Dash_Pattern(2);
        Plot_Circle16(-1, 0, pen, x, y, r_bolt, row);
        if (row >= 0) Plot_Solid_Line();
    }
}

void Plot_Bolt_End_Outline(double x, double y, double r1, double r2, double r3, int pen,
                           int outline_row) {
    // Fill row -1 keeps all three shapes open, so none hides another. A radius of 0.1 or less
    // skips its shape without an empty scope.
    if (r3 > 0.1) Plot_Circle16(-1, 0, pen, x, y, r3, outline_row);
    if (r2 > 0.1) Plot_Hexagon(-1, 0, pen, x, y, r2, outline_row);
    if (r1 > 0.1) Plot_Circle16(-1, 0, pen, x, y, r1, outline_row);
}

void Plot_Solid_Line() {
    // Takes effect in whichever scope is open, so a caller that needs dashes afterwards has to set
    // them again.
    Oli_Dash_Pattern(0);
}

void Oli_Set_Scope_Markers(int on) {
    Oli_Set_Extended_Codes(on);
}
