// Form drawings in world coordinates.
#include "dialogs/form_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "dialogs/form.h"
#include "dialogs/view_nodes.h"
#include "foundation/constants.h"
#include "foundation/plane.h"
#include "platform/px_graphics.h"

namespace {

// Turns shapes given in world coordinates into nodes of the current form's view area. Points pass
// through one shared transform and are rounded to whole pixels; lines, polylines, circles, arcs
// and dimension lines end in Add_Form_Line, and discs in Add_Form_Filled_Rect. Polygons differ:
// their pixels wait in a shared buffer until Draw_Polygon is called back. The transform and the
// line switch are not reset by Begin_Form, so a caller that changes them for one drawing has to
// put them back for the next.
struct Form_Transform {
    double offset_x = 0;
    double offset_y = 0;
    double angle = 0;
    double scale = 1;
};
Form_Transform transform;
// Just the value 1 lets lines through; any other value, not merely 0, suppresses them.
int line_drawing = 1;

// The pixel vertices of the polygon added last and its fill colour.
struct Polygon_Buffer {
    std::vector<int> x;
    std::vector<int> y;
    int colour = 0;
};
Polygon_Buffer polygon;

bool Lines_On() {
    return Current_Form().area >= 0 && line_drawing == 1;
}

void Pixel(double x, double y, int* px, int* py) {
    Form_World_To_Pixel(&x, &y);
    *px = Form_Round(x);
    *py = Form_Round(y);
}

void Draw_Polygon(int x1s, int y1s, int x2s, int y2s, void*) {
    pxFgc(polygon.colour);
    // The stored vertices are relative to the form, so they are shifted by the box corner on
    // screen. The shift works on copies, since the buffer is used again at the next redraw and
    // offsets would add up in it.
    std::vector<int> xs(polygon.x), ys(polygon.y);
    for (int& v : xs) v += x1s;
    for (int& v : ys) v += y1s;
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxLine(x1s, y1s, x2s, y2s);
}

// Lines between consecutive points; `closed` joins the last to the first.
void Chords(const std::vector<double>& xs, const std::vector<double>& ys, bool closed) {
    const std::size_t n = xs.size();
    // Written as k + 1 < n because n is unsigned: with an empty list, n - 1 would wrap round to a
    // huge number.
    for (std::size_t k = 0; k + 1 < n; ++k) Add_Form_Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    if (closed && n > 1) Add_Form_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

}  // namespace

void Set_Form_Transform(double offset_x, double offset_y, double angle, double scale) {
    transform = {offset_x, offset_y, angle, scale};
}

double Get_Form_Scale(void) {
    return transform.scale;
}

void Form_World_To_Pixel(double* x, double* y) {
    if (!x || !y) return;
    // Both coordinates are scaled and shifted before either is overwritten, since the rotation
    // needs the pair. Scale 10, offset x 20 and point (5, 2) give X = 30, Y = 20; at angle 0 that
    // is the pixel, at 90 degrees it becomes (20, -30).
    const double X = *x * transform.scale - transform.offset_x;
    const double Y = *y * transform.scale - transform.offset_y;
    const double s = std::sin(transform.angle), c = std::cos(transform.angle);
    *x = s * Y + c * X;
    *y = c * Y - s * X;
}

void Form_Pixel_To_World(double* x, double* y) {
    // With scale 0 there is no way back, and the values stay unchanged. Otherwise the rotation is
    // undone first, then the offset is added and the scale divided out, in the reverse order of
    // Form_World_To_Pixel.
    if (!x || !y || transform.scale == 0) return;
    const double px = *x, py = *y;
    const double s = std::sin(transform.angle), c = std::cos(transform.angle);
    *x = (c * px - s * py + transform.offset_x) / transform.scale;
    *y = (c * py + s * px + transform.offset_y) / transform.scale;
}

double Form_Pixel_Distance(double x1, double y1, double x2, double y2) {
    // The parameters are copies, so the caller's points stay as they are. Offsets and rotation
    // cancel out: (0, 0) to (3, 4) at scale 10 is 50 pixels apart.
    Form_World_To_Pixel(&x1, &y1);
    Form_World_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_Form_Line_Drawing(int flag) {
    line_drawing = flag;
}

void Add_Form_Line(double x1, double y1, double x2, double y2) {
    if (!Lines_On()) return;
    int a = 0, b = 0, c = 0, d = 0;
    Pixel(x1, y1, &a, &b);
    Pixel(x2, y2, &c, &d);
    Add_Line_to_View_Area(Current_Form().area, a, b, c, d, Current_Form().text_colour);
}

void Add_Form_Rectangle(double x1, double y1, double x2, double y2) {
    Add_Form_Line(x1, y1, x2, y1);
    Add_Form_Line(x2, y1, x2, y2);
    Add_Form_Line(x2, y2, x1, y2);
    Add_Form_Line(x1, y2, x1, y1);
}

void Add_Form_Filled_Rect(double x1, double y1, double x2, double y2) {
    if (Current_Form().area < 0) return;
    int a = 0, b = 0, c = 0, d = 0;
    // Two opposite corners go through the transform and no angle is handed to the node. The line
    // switch has no influence on fills.
    Pixel(x1, y1, &a, &b);
    Pixel(x2, y2, &c, &d);
    Add_Filled_Rect_to_View_Area(Current_Form().area, a, b, c, d, Current_Form().background_colour);
}

void Add_Form_Polyline(int n, const double* xs, const double* ys) {
    if (n < 1 || !xs || !ys) return;
    if (n == 1) {
        Add_Form_Line(xs[0], ys[0], xs[0], ys[0]);
        return;
    }
    for (int k = 0; k + 1 < n; ++k) Add_Form_Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
}

void Add_Form_Circle(double x, double y, double r) {
    std::vector<double> xs, ys;
    // The 72 points lie 5 degrees apart from 0 to 355; the closing chord supplies the last step
    // back to the start.
    for (int k = 0; k < 72; ++k) {
        xs.push_back(x + r * std::cos(5 * k * kRadians_Per_Degree));
        ys.push_back(y + r * std::sin(5 * k * kRadians_Per_Degree));
    }
    Chords(xs, ys, true);
}

void Add_Form_Arc(double x, double y, double r, double a1, double a2) {
    std::vector<double> xs, ys;
    for (int k = 0; k < 72; ++k) {
        const double a = a1 + 5 * k * kRadians_Per_Degree;
        // The arc ends at the last step below a2, and a2 itself gets no point. From 0 to 12
        // degrees there are points at 0, 5 and 10, hence two chords; with a2 not above a1 nothing
        // is drawn.
        if (a >= a2) break;
        xs.push_back(x + r * std::cos(a));
        ys.push_back(y + r * std::sin(a));
    }
    // All 72 points exist just when a2 lies more than 355 degrees beyond a1. Such an arc is
    // treated as a full turn and closed.
    Chords(xs, ys, xs.size() == 72);
}

void Add_Form_Disc(double x, double y, double r) {
    const double pi = std::numbers::pi;
    // Larger radii get finer steps, roughly 16, 32 or 64 rectangles. The limits compare the world
    // radius, not its size in pixels.
    const double step = r < 10 ? pi / 32 : r < 100 ? pi / 64 : pi / 128;
    // The angle is summed step by step; its rounding decides the last step.
    for (double t = 0;; t += step) {
        // The corners lie on the circle at angle t, so the rectangles change from tall and narrow
        // to flat and wide and together fill the disc. For r = 10 and t = 45 degrees the corners
        // are about 7.07 from both axes.
        Add_Form_Filled_Rect(x + r * std::sin(t), y + r * std::cos(t), x - r * std::sin(t),
                             y - r * std::cos(t));
        if (t + step >= pi / 2) break;
    }
}

void Add_Form_Polygon(int n, const double* xs, const double* ys) {
    const Form_State& form = Current_Form();
    if (form.area < 0 || n < 1 || !xs || !ys) return;
    polygon.x.assign(std::size_t(n), 0);
    polygon.y.assign(std::size_t(n), 0);
    // Colour and pixels are taken now, because the callback runs later, when the form colour or
    // the transform may have changed.
    polygon.colour = form.background_colour;
    int min_x = 0, min_y = 0;
    for (int k = 0; k < n; ++k) {
        Pixel(xs[k], ys[k], &polygon.x[std::size_t(k)], &polygon.y[std::size_t(k)]);
        min_x = std::min(min_x, polygon.x[std::size_t(k)]);
        min_y = std::min(min_y, polygon.y[std::size_t(k)]);
    }
    Add_Callback_Box_to_View_Area(form.area, 0, 0, min_x, min_y, nullptr, Draw_Polygon);
}

void Add_Form_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double d) {
    if (!Lines_On() || transform.scale == 0) return;
    // Coordinates given in form pixels: both points (mode 3), or one axis,
    // scaled back along that axis alone.
    if (mode == 3) {
        Form_Pixel_To_World(&x1, &y1);
        Form_Pixel_To_World(&x2, &y2);
    } else if (mode == 1) {
        // One axis is scaled back without regard to the angle, whereas mode 3 inverts the whole
        // transform including the rotation.
        x1 = (x1 + transform.offset_x) / transform.scale;
        x2 = (x2 + transform.offset_x) / transform.scale;
    } else if (mode == 0) {
        y1 = (y1 + transform.offset_y) / transform.scale;
        y2 = (y2 + transform.offset_y) / transform.scale;
    }
    // Pixel lengths are divided by the scale because the points go through the transform again in
    // Add_Form_Line; so 5 pixels remain 5 pixels at any positive scale.
    const double t = 5 / transform.scale;
    const double dd = d / transform.scale;
    const double a = Plane_Line_Angle(x1, y1, x2, y2);
    double u[2] = {x1, x2}, w[2] = {y1, y2};
    Plane_Points_To_Local(u, w, 2, 0, 0, a, 1);
    // The overshoot has to point outwards at both ends, so its sign follows the direction of the
    // line along the local axis.
    const double s = u[1] >= u[0] ? t : -t;
    // Measured line, then the two extension lines.
    double px[6] = {u[0] - s, u[1] + s, u[0], u[0], u[1], u[1]};
    // For (0, 0) to (4, 0), scale 50 and d = 20, t is 0.1 and dd is 0.4. The measured line runs
    // from -0.1 to 4.1, and the extension lines at 0 and 4 run from -0.1 to 0.4 across it.
    double py[6] = {w[0], w[1], w[0] - t, w[0] + dd, w[1] - t, w[1] + dd};
    Plane_Points_To_Global(px, py, 6, 0, 0, a, 1);
    for (int k = 0; k < 6; k += 2) Add_Form_Line(px[k], py[k], px[k + 1], py[k + 1]);
}
