/*
 * Draws welded and bolted connections into the print list. Both paths check the input, work out
 * the overall size W by H in mm, let Begin_Drawing fix the scale and open the block, draw plates,
 * fasteners or welds in mm, and close with End_Drawing. The size has to be known first, because
 * the scale and the block's limits come from it. Bolted connections reach the drawing through
 * registered hooks that check the connection and turn it into a Bolted_Drawing_Input; a caller
 * holding such an input can draw it without them. Later fills cover earlier ones, so the drawing
 * order matters.
 */
#include "sketches/connection_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/ctools.h"
#include "foundation/plane.h"
#include "foundation/ubase.h"
#include "parts/weld_connection.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "sketches/fastener_plot.h"
#include "sketches/weld_detail.h"

namespace {

constexpr int kPlatePattern = 59;
constexpr int kResinPattern = 43;
constexpr int kWeldPattern = 34;
constexpr double kDimensionSize = 0.1;

// Outline edges of a plate part.
enum : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kAll = 15 };

// The dash pattern stays in force for the lines that follow, so a Dash(true) has to be paired with
// a Dash(false).
void Dash(bool dashed) {
    if (dashed) {
        Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    } else {
        Oli_Dash_Pattern(0);
    }
}

// A filled rectangle in the row's colour, outlined in black on the edges
// named (dashed on those in dashed_edges).
void Part(double x1, double y1, double x2, double y2, int row, int pattern, unsigned edges,
          unsigned dashed_edges = 0) {
    Oli_Fill_Pattern(pattern);
    Plot_Set_Style_Color(row);
    Oli_Rectangle(x1, y1, x2, y2);
    Plot_Set_Style_Color(Style_Black);
    // Edges are named by position, so the corners are sorted first and callers may give them in
    // either order, as the resin strips and plates with computed ends would need.
    const double xl = std::min(x1, x2), xr = std::max(x1, x2);
    const double yb = std::min(y1, y2), yt = std::max(y1, y2);
    const auto edge = [&](unsigned bit, double ax, double ay, double bx, double by) {
        if (!(edges & bit)) return;
        Dash(dashed_edges & bit);
        Oli_Line(ax, ay, bx, by);
        if (dashed_edges & bit) Dash(false);
    };
    edge(kLeft, xl, yb, xl, yt);
    edge(kRight, xr, yb, xr, yt);
    edge(kBottom, xl, yb, xr, yb);
    edge(kTop, xl, yt, xr, yt);
}

void Number(double x, double y, const char* text) {
    Oli_Text_Rotated(x, y, text);
}

void Dimension(double x1, double y1, double x2, double y2, int placement) {
    Oli_Dimension_Line_Mm(x1, y1, x2, y2, kDimensionSize, placement);
}

// Steps shared by both drawings: styles, scale, block and attributes, the
// scale note.  Returns the scale m (paper cm per mm).
double Begin_Drawing(FILE* file, double w, double h, double n, double page_h, double top) {
    Init_Plot_Styles();
    // A given n fixes the scale at 1:n. With n = 10, m is 0.01, so 100 mm of steel take 1 cm of
    // paper. Otherwise the scale is chosen from the size and the space of 14.0 by page_h. Since m
    // is cm per mm, an offset written 0.6 / m is 0.6 cm on paper at whatever scale.
    const double m = n > 0.001 ? 0.1 / n : Choose_Drawing_Scale(w, h, 14.0, page_h, 1);
    // The block reaches 1 paper cm beyond the drawing at the left, right and bottom, and top cm
    // above it; labels and dimension lines lie in this margin.
    Oli_Grafic_Begin(file, -1.0 / m, -1.0 / m, w + 1.0 / m, h + top / m, m, m, 0.0, nullptr);
    Oli_Set_Extended_Codes(1);
    Oli_Scope_Begin();
    Oli_Code_8(6);
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
    Oli_Pen_Code(1);
    Oli_Dash_Pattern(0);
    Oli_Set_Dimension_Style(8);
    Oli_Set_Extended_Codes(1);
    if (n > 0.001) {
        Plot_Set_Style_Color(Style_Green);
        Oli_Text_Printf(-1.0 / m, -1.0 / m, 0, 3, "Maßstab 1:%.1lf"_cp, n);
        Plot_Set_Style_Color(Style_Black);
    }
    return m;
}

// Counterpart of Begin_Drawing: the scope opened there is closed before the end mark is written.
void End_Drawing(FILE* file) {
    Oli_Scope_End();
    Fprintf_If_Open(file, " -1\n");
    OLI_setYPositionCM(file, 1, -0.5f);
}

// A slot (or round hole, l = d) of width d between the centres (x1, y) and
// (x2, y), filled in the row and pattern and outlined.
void Slot(double x1, double x2, double y, double d, int row, int pattern) {
    Oli_Fill_Pattern(pattern);
    Plot_Set_Style_Color(row);
    // For a round hole x1 equals x2: no rectangle is needed and the two half discs make the
    // circle. The black outline follows the fills so that they do not cover it.
    if (x2 > x1) Oli_Rectangle(x1, y - 0.5 * d, x2, y + 0.5 * d);
    Oli_Filled_Sector(x1, y, d, 90.0, 180.0);
    Oli_Filled_Sector(x2, y, d, 270.0, 180.0);
    Plot_Set_Style_Color(Style_Black);
    Oli_Line(x1, y - 0.5 * d, x2, y - 0.5 * d);
    Oli_Line(x1, y + 0.5 * d, x2, y + 0.5 * d);
    Oli_Arc(x1, y, d, 90.0, 180.0);
    Oli_Arc(x2, y, d, 270.0, 180.0);
}

}  // namespace

// ---- Welded connection ---------------------------------------------------------------

void Plot_Welded_Connection(const Weld_Connection* connection, FILE* file, double n) {
    if (!connection || !file) return;
    Weld_Connection c = *connection;  // the check fills derived values
    // Runs on the copy, so the caller's connection keeps its values. Only a result of 1 stops the
    // drawing.
    if (Weld_Connection_Check_Input(&c, nullptr, 0, 0) == 1) return;
    const Weld_Seam& s = c.seam;
    const double t1 = c.plate1.t, t2 = c.plate2.t;
    const double t_pack = s.kind == kWeld_Fillet && c.packing ? c.t_p : 0.0;
    const bool plan = s.kind == kWeld_Slot || s.kind == kWeld_Plug;
    double W, H, t_a = t1, t_b = t2;
    int number_a = 1, number_b = 2;
    if (s.kind == kWeld_Butt && s.angle < 0.001) {
        const double w = std::max(t1, t2);
        W = 3.0 * w, H = w;
        // The thicker plate becomes plate a, and the numbers move with the thicknesses: t1 = 10
        // and t2 = 15 draw the 15 mm plate as a, still labelled 2.
        if (t2 > t1) t_a = t2, t_b = t1, number_a = 2, number_b = 1;
    } else if (!plan) {
        const double half = 0.5 * s.angle * kPi / 180.0;
        const bool full = s.kind == kWeld_Butt && s.full_penetration;
        const double E = s.kind == kWeld_Fillet ? s.a / std::cos(half) : full ? t2 : s.a;
        const double b = full ? t2 : s.a;
        // The quotient equals 2 sin(half), so at 90 degrees the limit is the weld leg, 1.414 b. A
        // fillet with a = 5 and a packing of 8 exceeds 7.07 and gets H0 = 10. With t1 = 10 and t2
        // = 12, M is 10 + 15 = 25, W is 62 and H is 8 + 10 + 25 = 43.
        const double H0 = t_pack > b * std::sin(2.0 * half) / std::cos(half) ? 2.0 * b : 0.0;
        const double M = H0 + std::max(1.2 * E, 1.5 * t1);
        W = 2.0 * M + t2, H = t_pack + t1 + M;
    } else {
        W = 3.0 * s.d + s.l, H = 2.0 * s.d;
    }
    const double m = Begin_Drawing(file, W, H, n, 20.6, 0.4);
    if (!plan) {
        Plot_Weld_Joint_Plates(file, 1.0 / m, 0.5 * W, H - t_a, &s, c.sides, t_pack, t_a, t_b,
                               number_a, number_b, -0.6 / m, -0.6 / m, W + 0.6 / m);
        Plot_Weld_Detail(file, 1.0 / m, 0.5 * W, H - t_a, &s, c.sides, t_pack, t_b, 0);
    } else {
        const double d = s.d, l = s.l, a = s.a, r2a = std::sqrt(2.0) * a;
        Oli_Pen_Code(2);
        Part(0.5 * d, 0.0, 2.0 * d + l, 2.0 * d, Style_Light_Blue, kPlatePattern, kAll, kLeft);
        Number(1.5 * d + 0.5 * l, 0.125 * d, "2");
        Part(d, 0.25 * d, 2.5 * d + l, 1.75 * d, Style_Blue, kPlatePattern, kAll, kRight);
        Number(2.0 * d + l, d, "1");
        // Centres of the slot's round ends.
        const double xa = 2.0 * d, xb = d + l;
        // The centres lie l - d apart, so with the round ends the slot is l long: d = 20 and l =
        // 60 put them at 40 and 80, and the slot runs from 30 to 90.
        Slot(xa, xb, d, d, Style_Green, kWeldPattern);
        Dimension(-0.6 / m, 0.5 * d, -0.6 / m, 1.5 * d, 0);
        char text[64];
        Fast_Snprintf(text, sizeof text, "a = %.1lf mm", a);
        // In a slot weld the text sits at half the leg width a * sqrt(2) above the lower edge, in
        // the middle of the weld strip, so the inner slot filled later leaves its centre line
        // free.
        Oli_Text_Centred(1.5 * d + 0.5 * l,
                         s.kind == kWeld_Slot ? 0.5 * d + a / std::sqrt(2.0) : 0.75 * d, text);
        Dimension(1.5 * d + l, 1.5 * d + 0.6 / m, 1.5 * d, 1.5 * d + 0.6 / m, 0);
        // A slot weld runs along the edge: plate 2 shows through the middle.
        if (s.kind == kWeld_Slot) Slot(xa, xb, d, d - 2.0 * r2a, Style_Light_Blue, kPlatePattern);
        Oli_Pen_Code(1);
    }
    End_Drawing(file);
}

// ---- Bolted connection ---------------------------------------------------------------

namespace {

Bolted_Connection_Drawing_Hooks g_hooks{};

// Values shared by the bolted drawing's steps. It refers to the input instead of copying it, so it
// must not outlive it. y_s is the upper face of plate 1 for bolts but the middle of eye bar 1 for
// a pin. xf must hold at least one axis before the steps run, as they read front() and back().
struct Bolted_Layout {
    const Bolted_Drawing_Input& in;
    double m;         // paper cm per mm
    double e11, e12;  // end distances with their drawing defaults
    double p1;
    double t1p;  // plate package below the interface
    double y_s;
    std::vector<double> xf;  // fastener axes
};

// Plate parts along a layer from y1 to y2 with holes of half width h at the
// fasteners: the closed part left of the first hole from x_left, the part
// right of the last hole to x_right and the parts between the holes; open
// ends where asked.
void Plate_Layer(const Bolted_Layout& L, double y1, double y2, double h, double x_left,
                 double x_right, bool open_left, bool open_right, int row) {
    const double first = L.xf.front(), last = L.xf.back();
    Part(x_left, y1, first - h, y2, row, kPlatePattern, open_left ? kAll & ~kLeft : kAll);
    Part(last + h, y1, x_right, y2, row, kPlatePattern, open_right ? kAll & ~kRight : kAll);
    for (std::size_t i = 0; i + 1 < L.xf.size(); ++i) {
        Part(L.xf[i] + h, y1, L.xf[i + 1] - h, y2, row, kPlatePattern, kAll);
    }
}

void Bolt_Elevation(const Bolted_Layout& L, double W) {
    const Bolted_Drawing_Input& in = L.in;
    const Bolt& b = in.bolt;
    const double m = L.m, ys = L.y_s;
    // Half the hole: kind 1 gives the hole diameter d0 directly, the others the shank plus
    // clearance, so d = 20 and delta_d = 2 give 11.
    const double h = b.kind == 1 ? 0.5 * b.d0 : 0.5 * (b.d + b.delta_d);
    const double first = L.xf.front(), last = L.xf.back();
    const int row1 = in.flags & kDraw_Plate1_Unverified ? Style_Grey : Style_Blue;
    const int row2 = in.flags & kDraw_Plate2_Unverified ? Style_Grey : Style_Light_Blue;
    // Plate 1.
    Plate_Layer(L, ys - in.t1, ys, h, first - L.e11, last + 1.5 * L.e12, false, true, row1);
    Number(0.5 * (last + h + last + 1.5 * L.e12), ys - 0.5 * in.t1, "1");
    Dimension(W + 0.6 / m, ys - in.t1, W + 0.6 / m, ys, 0);
    Dimension(first, -0.6 / m, first - L.e11, -0.6 / m, 0);
    if (L.xf.size() > 1) Dimension(last, -0.6 / m, first, -0.6 / m, 0);
    // Plate 2 above and, in double shear, below.
    const auto plate2 = [&](double y1, int placement) {
        Plate_Layer(L, y1, y1 + in.t2, h, first - 1.5 * L.e11, last + L.e12, true, false, row2);
        Number(0.5 * (first - 1.5 * L.e11 + first - h), y1 + 0.5 * in.t2, "2");
        Dimension(-0.6 / m, y1, -0.6 / m, y1 + in.t2, placement);
    };
    plate2(ys + in.t_pack, 2);
    if (in.shear_planes == 2) plate2(ys - in.t1 - in.t_pack - in.t2, -2);
    if (in.t_pack > 0.0) {
        const auto packing = [&](double y1, int placement) {
            Plate_Layer(L, y1, y1 + in.t_pack, h, first - L.e11, last + L.e12, false, false,
                        Style_Olive);
            Dimension(-0.6 / m, y1, -0.6 / m, y1 + in.t_pack, placement);
        };
        packing(ys, -2);
        if (in.shear_planes == 2) packing(ys - in.t1 - in.t_pack, 2);
    }
    if (b.kind == 2) {
        // The strips fill the gap of delta_d / 2 on either side of the shank through the whole
        // package; in double shear t1p already includes the lower plate 2 and its packing.
        const double lo = ys - L.t1p, hi = ys + in.t_pack + in.t2;
        for (double x : L.xf) {
            for (double side : {-1.0, 1.0}) {
                const double xa = x + side * 0.5 * (b.d + b.delta_d), xb = x + side * 0.5 * b.d;
                Oli_Fill_Pattern(kResinPattern);
                Plot_Set_Style_Color(Style_Brown);
                Oli_Rectangle(xa, lo, xb, hi);
                Plot_Set_Style_Color(Style_Black);
                Oli_Rectangle_Outline(xa, lo, xb, hi);
            }
        }
    }
}

void Pin_Elevation(const Bolted_Layout& L, double W, double e1p) {
    const Bolted_Drawing_Input& in = L.in;
    const double m = L.m, ys = L.y_s, xf = L.xf.front(), h = 0.5 * in.bolt.d0;
    const double dt = in.eye_bar_gap, t1 = in.t1, t2 = in.t2;
    const int row1 = in.flags & kDraw_Plate1_Unverified ? Style_Grey : Style_Blue;
    const int row2 = in.flags & kDraw_Plate2_Unverified ? Style_Grey : Style_Blue;
    Part(xf - e1p, ys - 0.5 * t1, xf - h, ys + 0.5 * t1, row1, kPlatePattern, kAll);
    Part(xf + h, ys - 0.5 * t1, W, ys + 0.5 * t1, row1, kPlatePattern, kAll & ~kRight);
    Number(0.5 * (xf + h + W), ys, "1");
    Dimension(W + 0.6 / m, ys - 0.5 * t1, W + 0.6 / m, ys + 0.5 * t1, 0);
    Dimension(xf, -0.6 / m, xf - e1p, -0.6 / m, 0);
    const double yu0 = ys + 0.5 * t1 + dt, yu1 = yu0 + t2;
    const double yl0 = ys - 0.5 * t1 - dt, yl1 = yl0 - t2;
    // yu0 and yl1 are the lower edges of the upper and lower cheek, so y + t2 is the top in both
    // cases.
    for (double y : {yu0, yl1}) {
        Part(xf + h, y, xf + e1p, y + t2, row2, kPlatePattern, kAll);
        Number(0.5 * (xf + h + xf + e1p), y + 0.5 * t2, "2");
    }
    // The fork round the end of eye bar 1, turning into the shank.
    const double xi = xf - e1p - dt, xo = xf - e1p - 0.5 * t1 - 2.0 * dt;
    const double xk = xo - (0.5 * t1 + dt);
    // The outline starts at the hole, goes round the end of bar 1 at a gap dt, and comes back
    // along the outside, narrowing to a shank 2 t2 high at x = 0. With dt = 2, t1 = 20 and e1p =
    // 60, xf is 116, xi 54, xo 42 and xk 30, which is half of e1p.
    const double fx[12] = {xf - h, xi, xi, xf - h, xf - h, xo, xk, 0.0, 0.0, xk, xo, xf - h};
    const double fy[12] = {yu0,     yu0,     yl0,     yl0,     yl1, yl1,
                           ys - t2, ys - t2, ys + t2, ys + t2, yu1, yu1};
    std::vector<double> px(fx, fx + 12), py(fy, fy + 12);
    Oli_Fill_Pattern(kPlatePattern);
    Plot_Set_Style_Color(row2);
    Oli_Fill_Polygon(12, px.data(), py.data());
    Plot_Set_Style_Color(Style_Black);
    Oli_Polyline(12, px.data(), py.data());
    // Painting over the black edge at x = 0 lets the shank look as if it ran on.
    Plot_Set_Style_Color(Style_White);
    Oli_Line(0.0, ys - t2, 0.0, ys + t2);
    Plot_Set_Style_Color(Style_Black);
    Dimension(xf, -0.6 / m, xf + e1p, -0.6 / m, 0);
    // W - 0.5 e1p is the right end of the cheeks, xf + e1p, so these dimensions stand 1 cm beyond
    // it.
    const double xt = W - 0.5 * e1p + 1.0 / m;
    Dimension(xt, yl1, xt, yl0, -2);
    Dimension(xt, yu0, xt, yu1, 2);
    Dimension(W + 0.6 / m, yl0, W + 0.6 / m, ys - 0.5 * t1, -2);
    Dimension(W + 0.6 / m, ys + 0.5 * t1, W + 0.6 / m, yu0, 2);
}

void Eye_Bar_Plan(const Bolted_Layout& L, double W, double e1p, double Hp) {
    const Bolted_Drawing_Input& in = L.in;
    const double m = L.m, xf = L.xf.front(), dt = in.eye_bar_gap, e2 = in.e2;
    Oli_Dash_Dot_Marker(xf - e1p - 0.5 * dt, L.y_s + 0.2 * in.t1, W + 0.5 * dt, L.y_s + 0.2 * in.t1,
                        0.2, "A", "A");
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 4);
    // The plan starts 1.2 cm above the elevation. H counts just its height 2 e2, so its top lies
    // 1.2 cm above H, inside the 1.6 cm that Begin_Drawing is given at the top.
    const double yp = Hp + 1.2 / m;
    Oli_Text_Printf(0.0, yp, 0, 3, "%s", "Schnitt A-A");
    Oli_Pen_Code(2);
    const double yc = yp + e2, xe = xf - e1p;
    const int row = in.flags & kDraw_Plate1_Unverified ? Style_Grey : Style_Blue;
    Oli_Fill_Pattern(kPlatePattern);
    Plot_Set_Style_Color(row);
    Oli_Filled_Sector(xe + e2, yc, 2.0 * e2, 90.0, 180.0);
    Oli_Rectangle(xe + e2, yp, W, yp + 2.0 * e2);
    Plot_Set_Style_Color(Style_Black);
    Dash(true);
    Oli_Line(xe + e2, yp, xe + e2, yp + 2.0 * e2);
    Dash(false);
    // The hole is a white disc laid over the filled bar, so it must come after the fill and before
    // its own outline.
    Oli_Fill_Pattern(0);
    Plot_Set_Style_Color(Style_White);
    Oli_Filled_Circle(xf, yc, in.bolt.d0);
    Plot_Set_Style_Color(Style_Black);
    Oli_Arc(xe + e2, yc, 2.0 * e2, 90.0, 180.0);
    Oli_Line(xe + e2, yp, W, yp);
    Oli_Line(xe + e2, yp + 2.0 * e2, W, yp + 2.0 * e2);
    Oli_Arc(xf, yc, in.bolt.d0, 0.0, 360.0);
    Dimension(xe + e2, Hp + 0.6 / m, xe, Hp + 0.6 / m, 0);
    Dimension(xf, yc, xe, yc, 0);
    Dimension(W + 0.6 / m, yp, W + 0.6 / m, yc, 0);
    Dimension(W + 0.6 / m, yc, W + 0.6 / m, yp + 2.0 * e2, 0);
    Oli_Pen_Code(1);
}

}  // namespace

// Keeps a copy and replaces hooks registered earlier. Plot_Bolted_Connection draws nothing until
// both functions are set.
void Register_Bolted_Connection_Drawing_Hooks(const Bolted_Connection_Drawing_Hooks& hooks) {
    g_hooks = hooks;
}

bool Bolted_Connection_Drawing_Hooks_Registered() {
    return g_hooks.check_input && g_hooks.read;
}

void Plot_Bolted_Connection(const Bolted_Connection* connection, FILE* file, double n) {
    if (!connection || !g_hooks.check_input || !g_hooks.read) return;
    // Any result but 0 stops the drawing, unlike the weld check, where only 1 does.
    if (g_hooks.check_input(connection) != 0) return;
    Bolted_Drawing_Input in;
    g_hooks.read(connection, &in);
    Plot_Bolted_Connection_Input(&in, file, n);
}

void Plot_Bolted_Connection_Input(const Bolted_Drawing_Input* input, FILE* file, double n) {
    if (!input || !file) return;
    const Bolted_Drawing_Input& in = *input;
    const Bolt& b = in.bolt;
    Bolted_Layout L{in, 0.0, in.e1_1, in.e1_2, in.p1, in.t1, 0.0, {}};
    if (L.e11 < 0.001) L.e11 = 2.0 * b.d;
    if (L.e12 < 0.001) L.e12 = 2.0 * b.d;
    // Comes after the end distances because it uses their defaults: with d = 20 and nothing given,
    // both are 40 and p1 is 80.
    if (L.p1 < 0.001) L.p1 = L.e11 + L.e12;
    if (in.shear_planes == 2) L.t1p = in.t1 + in.t2 + in.t_pack;
    const bool pin = b.kind == 3;
    const bool plan = pin && in.eye_bar_geometry > 0;
    double W, H, Hp = 0.0, e1p = 0.0;
    if (pin) {
        e1p = plan ? L.e11 : 1.5 * b.d0;
        W = 3.0 * in.eye_bar_gap + in.t1 + 3.0 * e1p;
        Hp = in.t1 + 2.0 * (0.65 * b.pin_diameter + in.t2 + in.eye_bar_gap);
        H = plan ? Hp + 2.0 * in.e2 : Hp;
    } else {
        // Holds 1.5 end distances at each side and the pitch between. With end distances of 40 and
        // p1 = 70, W is 190 and the axes lie at 60 and 130; a single fastener with the default
        // pitch of 80 sits at 100 in a width of 200.
        W = 1.5 * (L.e11 + L.e12) + L.p1;
        H = L.t1p + in.t_pack + in.t2;
        if (b.kind == 1) {
            H += 1.4 * b.d0;
        } else {
            H += 1.5 * b.t_k;
            if (b.washers == 2) H += b.t_p;
            if (!b.blind_hole) H += b.t_p + b.t_m + 0.15 * b.d;
        }
    }
    // L.m is 0 until here, and the drawing steps divide by it, so none may run earlier.
    L.m = Begin_Drawing(file, W, H, n, 19.4, 1.6);
    const double u = 1.0 / L.m;
    const int thread = (in.flags & kDraw_Thread_In_Shear_Plane) ? 1 : 0;
    Oli_Pen_Code(2);
    if (pin) {
        L.xf = {3.0 * in.eye_bar_gap + in.t1 + 1.5 * e1p};
        L.y_s = 0.5 * Hp;
        Pin_Elevation(L, W, e1p);
    } else {
        // Leaves room for the fastener's lower end under the package; for kind 1 this is half of
        // the 1.4 d0 added to H.
        L.y_s = b.kind == 1 ? 0.7 * b.d0 + L.t1p : b.t_k + b.t_p + L.t1p;
        if (in.p1 > 0.1) {
            L.xf = {1.5 * L.e11, 1.5 * L.e11 + L.p1};
        } else {
            L.xf = {1.5 * L.e11 + 0.5 * L.p1};
        }
        Bolt_Elevation(L, W);
    }
    Oli_Pen_Code(1);
    for (std::size_t i = 0; i < L.xf.size(); ++i) {
        // Only the first fastener is drawn with emphasis; it is switched back on after each later
        // one, so the setting does not carry over into the next drawing.
        if (i > 0) Set_Fastener_Emphasis(0);
        Plot_Fastener(file, u, L.xf[i], L.y_s, &b, L.t1p, in.t2, in.t_pack, in.eye_bar_gap, thread);
        if (i > 0) Set_Fastener_Emphasis(1);
    }
    if (plan) {
        Eye_Bar_Plan(L, W, e1p, Hp);
        Oli_Pen_Code(1);
    }
    End_Drawing(file);
}
