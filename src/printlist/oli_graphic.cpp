/*
 * Holds the one drawing state and opens and closes the graphic blocks of the print list.
 * Oli_Grafic_Begin stores the output, scales, rotation and window directions, and the later
 * conversions, turns and text angles read them, so it has to run before any of these. Scopes and
 * output redirection each keep a single saved copy inside the same state.
 */
#include "printlist/oli_graphic.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"

Oli_Grafic_State Oli_Grafic;

namespace {

Oli_Grafic_State& G = Oli_Grafic;

bool Present(const Oli_Grafic_Captions* c, int i) {
    return c && c->line[i][0] != '\0';
}

// Flag line and present lines of one caption group (lines first .. first+2).
void Write_Caption_Group(const Oli_Grafic_Captions* c, int first) {
    Fprintf_If_Open(G.out, " %d %d %d\n", int(Present(c, first)), int(Present(c, first + 1)),
                    int(Present(c, first + 2)));
    for (int i = first; i < first + 3; ++i)
        if (Present(c, i)) Fprintf_If_Open(G.out, " %.79s\n", c->line[i]);
}

}  // namespace

// ---- Blocks -----------------------------------------------------------------

void Oli_Grafic_Begin(FILE* out, double x1, double y1, double x2, double y2, double scale_x,
                      double scale_y, double rotation, const Oli_Grafic_Captions* captions) {
    G.dimension_text_flag = 0;
    G.out = out;
    G.scale_x = scale_x;
    G.scale_y = scale_y;
    G.scale_max = std::max(scale_x, scale_y);
    G.rotation = rotation;
    G.text_angle = 0.0;

    // A rotation that rounds to 0.000 leaves the window as given; 0.0004 is such a case, although
    // points are still turned by it.
    if (Round_To_Decimals(std::fabs(rotation), 3) != 0.0) {
        double xs[4] = {x1, x2, x2, x1};
        double ys[4] = {y1, y1, y2, y2};
        Oli_Turn_Points(xs, ys, 4);
        const auto [xmin, xmax] = std::minmax_element(xs, xs + 4);
        const auto [ymin, ymax] = std::minmax_element(ys, ys + 4);
        // The directions are taken before the corners are overwritten. For (0, 0)-(10, 5) turned
        // by 90 degrees the box is x 0 to 5 and y -10 to 0; both axes ran upwards, so the window
        // becomes (0, -10)-(5, 0).
        const bool x_up = x2 > x1, y_up = y2 > y1;
        x1 = x_up ? *xmin : *xmax;
        x2 = x_up ? *xmax : *xmin;
        y1 = y_up ? *ymin : *ymax;
        y2 = y_up ? *ymax : *ymin;
    }

    // Formed after the turn, because Oli_Plot_Y mirrors points that are already turned. A window
    // from y 30 to 10 gives 40 and puts a point at 30 on 10.
    G.y_mirror_sum = y1 + y2;
    G.y_mode = y1 >= y2 ? 2 : 0;
    G.x_direction = x2 > x1 ? 1 : 3;
    G.y_down = y2 <= y1 ? 1 : 0;
    // One reversed axis mirrors the picture and so reverses the sense of angles; two reversed axes
    // amount to a half turn and keep it.
    G.direction_sign = ((x2 <= x1) != (y2 <= y1)) ? -1.0 : 1.0;

    Fprintf_If_Open(out, "#SHOWGRAFIC\n");
    if (captions) {
        Write_Caption_Group(captions, 0);
        Write_Caption_Group(captions, 3);
    } else {
        Fprintf_If_Open(out, " 0 0 0\n 0 0 0\n");
    }
    Fprintf_If_Open(out, "%d\n", -1);
    Fprintf_If_Open(out, "%lf %lf %lf %lf\n", x1 * scale_x, x2 * scale_x, y1 * scale_y,
                    y2 * scale_y);
}

void Oli_Grafic_Begin_Uniform(FILE* out, double x1, double y1, double x2, double y2, double scale,
                              double rotation, const Oli_Grafic_Captions* captions) {
    Oli_Grafic_Begin(out, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Oli_Grafic_End() {
    if (G.grafic_open) Fprintf_If_Open(G.out, " -1\n");
}

namespace {

// A fixed code line (" 30\n"), written as it is where the list is open.
void Code(std::string_view line) {
    if (G.out) static_cast<void>(Fast_Write(G.out, line.data(), line.size()));
}

}  // namespace

// The extended-codes switch must keep its value until Oli_Scope_End, which reads it again to pick
// the matching closing lines. The same goes for the plot file: its style is saved and restored
// only while it is open.
void Oli_Scope_Begin() {
    Code(G.extended_codes_on ? " 30\n 52\n" : " 30\n");
    if (Plot_Is_Open()) G.saved_plot = Plot_Get_Style();
    G.saved_text_angle = G.text_angle;
    G.saved_rotation = G.rotation;
}

void Oli_Scope_End() {
    Code(G.extended_codes_on ? " 31\n 53\n" : " 31\n");
    if (Plot_Is_Open()) Plot_Restore_Style(G.saved_plot);
    G.text_angle = G.saved_text_angle;
    G.rotation = G.saved_rotation;
}

// ---- Switches ---------------------------------------------------------------

void Oli_Set_Filling(int on) {
    G.filling_on = on;
}
void Oli_Set_Extended_Codes(int on) {
    G.extended_codes_on = on;
}
int Oli_Get_Extended_Codes() {
    return G.extended_codes_on;
}
void Oli_Set_Format_Version(int version) {
    G.format_version = version;
}
int Oli_Get_Format_Version() {
    return G.format_version;
}
void Oli_Set_Dimension_Style(int bits) {
    G.dimension_style = bits;
}
void Oli_Dimension_Mode_Off() {
    G.dimension_mode = 0;
}
void Oli_Dimension_Mode_On() {
    G.dimension_mode = 1;
}

// Uses the direction sign of the current window, so it belongs after Oli_Grafic_Begin.
void Oli_Set_Text_Angle(double angle) {
    double a = angle * G.direction_sign;
    if (a > kTwoPi) {
        double before;
        // The test looks at the value before the subtraction: as soon as that was at most 4 pi,
        // the result is at most 2 pi. 5 pi goes to 3 pi and then to pi, and exactly 4 pi stops at
        // 2 pi.
        do {
            before = a;
            a -= kTwoPi;
        } while (before > 2.0 * kTwoPi);
    }
    G.text_angle = a;
}

double Oli_Get_Text_Angle() {
    return G.text_angle;
}

// ---- Conversions and output -------------------------------------------------

void Oli_Paper_To_Drawing(double length, double* dx, double* dy) {
    *dx = length / G.scale_x;
    *dy = length / G.scale_y;
}

void Oli_Point_To_Paper(double x, double y, double* px, double* py) {
    // The turn comes before the scaling; with different scales per axis the other order would
    // distort the drawing.
    Oli_Turn_Point(&x, &y);
    if (px) *px = x * G.scale_x;
    if (py) *py = y * G.scale_y;
}

// A second redirection before Oli_Restore_Output would overwrite the remembered output.
void Oli_Redirect_Output(FILE* f) {
    G.saved_out = G.out;
    G.out = f;
}

void Oli_Restore_Output() {
    G.out = G.saved_out;
}

void Oli_Reset_Bounding_Box() {
    // The limits start inverted, so the first point that grows the box sets both its minimum and
    // its maximum.
    G.bbox_min_x = G.bbox_min_y = 1e100;
    G.bbox_max_x = G.bbox_max_y = -1e100;
}

void Oli_Get_Bounding_Box(double* min_x, double* min_y, double* max_x, double* max_y) {
    if (min_x) *min_x = G.bbox_min_x;
    if (min_y) *min_y = G.bbox_min_y;
    if (max_x) *max_x = G.bbox_max_x;
    if (max_y) *max_y = G.bbox_max_y;
}

int Oli_Choose_Scale_Index(double area_w, double area_h, double draw_w, double draw_h, int n,
                           const double* denominators) {
    // The tighter direction decides. An area of 16 x 20 and a drawing of 400 x 300 give 0.04, so
    // of the denominators 10, 20 and 50 the last is taken (0.04 > 0.02). The comparison is strict:
    // an exact fit does not count. The denominators should ascend if the largest fitting scale is
    // wanted.
    const double m = std::min(area_w / draw_w, area_h / draw_h);
    for (int i = 0; i < n; ++i)
        if (m > 1.0 / denominators[i]) return i;
    Message_Set_Mode(kMessageWindow);
    Message_Printf("%s",
                   "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                   "  -> Geometriedaten überprüfen und korrigieren."_cp);
    return -1;
}

// ---- Helpers of the graphic writers -----------------------------------------

namespace {

// The points turned by the angle a about the origin, as
// Plane_Points_To_Local turns them.  At a = +0 or -0 (the window of
// nearly every drawing) its cosine is 1 and its sine a itself, and its
// sums x + sin(a) y and y - sin(a) x in extended precision are exact: the
// same bits as x + a y and y - a x in double precision, signed zeros
// included (-0 + 0 is +0 in both), without the turn's extended products.
void Turn_Points(double* xs, double* ys, int n, double a) {
    if (a != 0.0) {
        Plane_Points_To_Local(xs, ys, n, 0.0, 0.0, a, 1.0);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const double x = xs[i], y = ys[i];
        xs[i] = x + a * y;
        ys[i] = y - a * x;
    }
}

}  // namespace

void Oli_Turn_Points(double* xs, double* ys, int n) {
    Turn_Points(xs, ys, n, G.rotation);
}

void Oli_Turn_Points_Back(double* xs, double* ys, int n) {
    Turn_Points(xs, ys, n, -G.rotation);
}

// Vertical kind 4 with horizontal kind 4 gives code 200 + 2 + 8 = 210 and plot alignment 3 * 1 + 1
// + 1 = 5. An unknown kind falls back to h = 1 or v = 24 in the code, but makes the plot alignment
// 5 whatever the other kind is.
Oli_Alignment Oli_Text_Alignment(int vertical_kind, int horizontal_kind) {
    int h = 1, column = -1;
    switch (horizontal_kind) {
        case 3:
            h = 1, column = 0;
            break;
        case 4:
            h = 2, column = 1;
            break;
        case 1:
            h = 4, column = 2;
            break;
        default:
            break;
    }
    int v = 24, row = -1;
    switch (vertical_kind) {
        case 0:
            v = 0, row = 0;
            break;
        case 4:
            v = 8, row = 1;
            break;
        case 2:
            v = 24, row = 2;
            break;
        default:
            break;
    }
    const int plot = (row < 0 || column < 0) ? 5 : 3 * row + column + 1;
    return {200 + h + v, plot};
}
