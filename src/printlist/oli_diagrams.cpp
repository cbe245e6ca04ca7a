/*
 * Turns arrays of numbers into filled polygons, lines and labels for the print-list graphics. The
 * drawing code shares one global state, G, whose scales convert centimetres on paper into window
 * units, so a size such as 0.3 cm is divided by a scale before use. A force diagram owns its two
 * arrays: it has to be initialised before it is copied into, drawn or freed, and drawing it needs
 * an open graphic. Starting a chart opens a graphic and leaves it open for the caller's curves,
 * while the curve graphic writes a complete block itself. The box diagrams check their input first
 * and then draw from a private copy inside a scope.
 */
#include "printlist/oli_diagrams.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/memory.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "foundation/ubase.h"
#include "platform/fast_printf.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

namespace {

// A reference to the shared state, not a copy: whatever is set through it here is also seen by the
// other drawing modules.
Oli_Grafic_State& G = Oli_Grafic;

// Taking the array by reference keeps its size known, so a longer source is cut to 11 characters
// plus the terminating zero.
void Copy_Title(char (&target)[12], const char* source) {
    Fast_Snprintf(target, sizeof target, "%s", source);
}

}  // namespace

// ---- Value diagram along a member ---------------------------------------------

void Oli_Force_Diagram_Init(Oli_Force_Diagram* d, int n) {
    // The struct is treated as raw memory and its old pointers are overwritten without being
    // freed. A diagram that still owns arrays must go through Oli_Force_Diagram_Free first.
    std::memset(d->title, 0, sizeof d->title);
    d->fill_pattern = 11;
    d->x_a = d->y_a = d->x_b = d->y_b = 0.0;
    d->dashed_fibre = 1;
    d->reserved = 2;
    d->count = n;
    d->positions = d->values = nullptr;
    if (n > 0) {
        const std::size_t size = sizeof(double) * static_cast<std::size_t>(n);
        d->positions = static_cast<double*>(Mem_Realloc_Or_Exit(nullptr, size, 1));
        d->values = static_cast<double*>(Mem_Realloc_Or_Exit(nullptr, size, 1));
    }
    d->value_scale = 1.0;
    d->label_offset = 0.3;
    d->decimals = 2;
    d->negate = 1;
}

// Deep copy that reuses the target's arrays by resizing them, so the target must have been
// initialised before; stray pointers would be handed to the reallocation. Copying a diagram onto
// itself returns at once, because resizing would otherwise work on the very arrays being read.
void Oli_Force_Diagram_Copy(Oli_Force_Diagram* t, const Oli_Force_Diagram* s) {
    if (t == s) return;
    double* positions = t->positions;
    double* values = t->values;
    Copy_Title(t->title, s->title);
    t->fill_pattern = s->fill_pattern;
    t->x_a = s->x_a, t->y_a = s->y_a, t->x_b = s->x_b, t->y_b = s->y_b;
    t->dashed_fibre = s->dashed_fibre;
    t->reserved = s->reserved;
    t->count = s->count;
    t->value_scale = s->value_scale;
    t->label_offset = s->label_offset;
    t->decimals = s->decimals;
    t->negate = s->negate;
    // An empty source leaves the target without arrays, in step with the count copied above.
    if (s->count <= 0) {
        Mem_Free_Null(&positions);
        Mem_Free_Null(&values);
    } else {
        const std::size_t size = sizeof(double) * static_cast<std::size_t>(s->count);
        positions = static_cast<double*>(Mem_Realloc_Or_Exit(positions, size, 0));
        values = static_cast<double*>(Mem_Realloc_Or_Exit(values, size, 0));
        std::memcpy(positions, s->positions, size);
        std::memcpy(values, s->values, size);
    }
    t->positions = positions;
    t->values = values;
}

// The count stays as it was, so a freed diagram must be initialised or copied into again before it
// is drawn.
void Oli_Force_Diagram_Free(Oli_Force_Diagram* d) {
    Mem_Free_Null(&d->positions);
    Mem_Free_Null(&d->values);
}

void Oli_Force_Diagram_Draw(const Oli_Force_Diagram* d) {
    const int n = d->count;
    const double len = std::hypot(d->x_b - d->x_a, d->y_b - d->y_a);
    const double sy = G.scale_y;
    // The member length is judged on paper: 2.0 units at a scale of 0.04 give 0.08 cm, and nothing
    // is drawn.
    if (len * sy < 0.1 || n <= 0) return;
    // X and Y hold the outline: n ordinate tips, then B, then A, so that the polygon closes along
    // the member. The other pairs hold the foot of each ordinate and the point of its label.
    std::vector<double> X(n + 2), Y(n + 2), bx(n), by(n), lx(n), ly(n);
    const double o = d->label_offset / sy;
    X[n] = d->x_b, Y[n] = d->y_b, X[n + 1] = d->x_a, Y[n + 1] = d->y_a;
    const double a = Plane_Line_Angle(d->x_a, d->y_a, d->x_b, d->y_b);
    // Turning by the member angle makes the axis parallel to x, so ordinates are plain offsets in
    // y. Everything is turned back by -a before drawing.
    Plane_Points_To_Local(&X[n], &Y[n], 2, 0.0, 0.0, a, 1.0);
    const double sigma = d->negate ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
        // A position beyond the end is pulled back to B: 5.2 on a member of length 5.0 is drawn at
        // 5.0.
        const double p = d->positions[i] < len ? d->positions[i] : len;
        const double v = d->values[i];
        bx[i] = X[n + 1] + p, by[i] = Y[n + 1];
        X[i] = bx[i], Y[i] = by[i] + d->value_scale * sigma * v;
        // The label goes past the tip, away from the axis, on either side. With negate set, a
        // value scale of 0.1 and an offset of 0.3, the value 3 has its tip at -0.3 and its label
        // at -0.6.
        lx[i] = bx[i], ly[i] = v > 0.0 ? Y[i] + sigma * o : Y[i] - sigma * o;
    }
    Plane_Points_To_Local(X.data(), Y.data(), n + 2, 0.0, 0.0, -a, 1.0);
    Plane_Points_To_Local(bx.data(), by.data(), n, 0.0, 0.0, -a, 1.0);
    Plane_Points_To_Local(lx.data(), ly.data(), n, 0.0, 0.0, -a, 1.0);

    Oli_Dash_Pattern(0);
    Oli_Pen_Code(1);
    if (d->fill_pattern >= 0) Oli_Fill_Pattern(d->fill_pattern);
    Oli_Fill_Polygon(n + 2, X.data(), Y.data());
    Oli_Polyline(n + 2, X.data(), Y.data());

    const int decimals = d->decimals;
    double previous = 0.0;  // difference before the first ordinate
    for (int i = 0; i < n; ++i) {
        // The last point reuses the previous difference, so it can never count as a turn, and
        // values[i + 1] is not read past the end.
        const double diff = i < n - 1 ? d->values[i + 1] - d->values[i] : previous;
        // A difference of 0 counts as rising. The values 0, 3, 5, 2 give 3, 2, -3, -3 and turn
        // only at the 5. As the start value is 0, a diagram that falls from its first ordinate
        // also turns there and gets a sign circle.
        const bool turns = (previous < 0.0) != (diff < 0.0);
        Oli_Line(bx[i], by[i], X[i], Y[i]);
        if (i == 0 || i == n - 1 || turns) {
            char label[64];
            Fast_Snprintf(label, sizeof label, "%.*f", decimals, d->values[i]);
            Oli_Text_Printf(lx[i], ly[i], 4, 4, "%s", label);
        }
        if (turns) {
            // The sign circle sits halfway up the ordinate, with a radius of 0.25 cm on paper. Its
            // sign comes from the stored value, so negate moves the ordinate but leaves the sign
            // alone; 0 shows as plus.
            const double cx = 0.5 * (bx[i] + X[i]), cy = 0.5 * (by[i] + Y[i]);
            Fprintf_If_Open(G.out, " 20  %d\n", 0);
            Oli_Filled_Circle(cx, cy, 0.25 / sy);
            Oli_Pen_Code(1);
            Oli_Arc(cx, cy, 0.25 / sy, 0.0, 360.0);
            Oli_Text_Printf(cx, cy, 4, 4, "%c", d->values[i] < 0.0 ? '-' : '+');
        }
        previous = diff;
    }
    // The member itself is drawn after the filled area so that the fill does not cover it.
    Oli_Dash_Pattern(0);
    Oli_Pen_Code(3);
    Oli_Line(d->x_a, d->y_a, d->x_b, d->y_b);
    // The dashed line runs 0.1 cm from the member on its negative local y side, which is the side
    // where positive values are drawn while negate is set and the value scale is positive.
    if (d->dashed_fibre) {
        double fx[2] = {d->x_a, d->x_b}, fy[2] = {d->y_a, d->y_b};
        Plane_Points_To_Local(fx, fy, 2, 0.0, 0.0, a, 1.0);
        fy[0] -= 0.1 / sy;
        fy[1] -= 0.1 / sy;
        Plane_Points_To_Local(fx, fy, 2, 0.0, 0.0, -a, 1.0);
        Oli_Pen_Code(1);
        Oli_Dash_Pattern(1);
        Oli_Line(fx[0], fy[0], fx[1], fy[1]);
    }
}

// ---- Charts -------------------------------------------------------------------------

Oli_Chart* Oli_Chart_Defaults(Oli_Chart* c) {
    *c = Oli_Chart{5.0,   5.0, 0.5, 0.5,  0.5,  0.5, 0.0, 100.0, 0.0,
                   100.0, 1,   0,   -1.0, -1.0, 0,   "",  ""};
    return c;
}

namespace {

// The decimals of the tick labels by the tick step: 2, 1 or 0.
int Tick_Decimals(double step) {
    // The differences are rounded before the comparison so that a step stored a hair below 0.1 or
    // 1 still counts as that step. A step of 0.05 gives 2 decimals, 0.1 gives 1, and 1.0 gives 0.
    return Round_To_Decimals(step - 0.1, 2) < 0.0   ? 2
           : Round_To_Decimals(step - 1.0, 1) < 0.0 ? 1
                                                    : 0;
}

void Tick_Label(double x, double y, int vertical, int horizontal, int decimals, double v) {
    char label[64];
    Fast_Snprintf(label, sizeof label, "%.*f", decimals, v);
    Oli_Text_Rotated_Printf(x, y, vertical, horizontal, "%s", label);
}

// Leaves pen 1 and dash pattern 2 set, so code drawing solid lines afterwards has to set both
// again, as the tick and axis code does.
void Grid_Line(double x1, double y1, double x2, double y2) {
    Oli_Pen_Code(1);
    Oli_Dash_Pattern(2);
    Oli_Line(x1, y1, x2, y2);
}

}  // namespace

// On success grafic_open stays 1 and the block stays open for further drawing. After a rejection
// the cleared flag also makes Oli_Curve_Grafic do nothing.
int Oli_Chart_Begin(FILE* file, const Oli_Chart* c) {
    G.grafic_open = 1;
    // Guards the divisions below. A reversed range fails too, as does a tiny one: 0.0004 rounds to
    // 0 at three decimals.
    if (Round_To_Decimals(c->x_max - c->x_min, 3) <= 0.0 ||
        Round_To_Decimals(c->y_max - c->y_min, 3) <= 0.0) {
        G.grafic_open = 0;
        return 1;
    }
    // Scales are centimetres per unit, taken from what the margins leave, so the margins must add
    // up to less than the width and height. The default chart gives (5 - 1) / 100 = 0.04; a margin
    // of 0.5 cm is then 12.5 units and the x window runs from -12.5 to 112.5.
    const double sx = (c->width - (c->margin_left + c->margin_right)) / (c->x_max - c->x_min);
    const double sy = (c->height - (c->margin_top + c->margin_bottom)) / (c->y_max - c->y_min);
    double x1, x2, y1, y2;
    if (c->x_axis_mode == 1) {
        x1 = c->x_min - c->margin_left / sx, x2 = c->x_max + c->margin_right / sx;
    } else {
        // For x running to the left the window ends are swapped, so the left margin is added
        // beyond x_max.
        x1 = c->x_max + c->margin_left / sx, x2 = c->x_min - c->margin_right / sx;
    }
    if (c->y_axis_mode == 0) {
        y1 = c->y_min - c->margin_bottom / sy, y2 = c->y_max + c->margin_top / sy;
    } else {
        y1 = c->y_max + c->margin_bottom / sy, y2 = c->y_min - c->margin_top / sy;
    }
    Oli_Grafic_Begin(file, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
    // 0.1 cm on paper in the units of each axis. Arrow heads, ticks and label distances are
    // multiples of these, which keeps their size independent of the ranges.
    const double tx = 0.1 / sx, ty = 0.1 / sy;
    Oli_Text_Height(0.25);
    Oli_Code_16(2.0);
    Oli_Dash_Pattern(0);

    // Both axes pass through the origin, not through the lower ends of the ranges, so the ranges
    // should contain 0.
    Oli_Line(c->x_min, 0.0, c->x_max, 0.0);
    double hx[3] = {c->x_max + 2.0 * tx, c->x_max, c->x_max};
    double hy[3] = {0.0, -ty, ty};
    Oli_Fill_Polygon(3, hx, hy);
    Oli_Text_Rotated_Printf(c->x_max + 3.0 * tx, 0.0, 4, c->x_axis_mode == 3 ? 1 : 3, "%s",
                            c->x_caption);
    int decimals = 0;
    if (c->x_step > 0.0) {
        decimals = Tick_Decimals(c->x_step);
        Oli_Text_Height(0.2);
        const auto tick = [&](double v) {
            // With y downwards a negative offset lies above the axis. Labels at positive x
            // therefore stay out of the quadrant where x and y are both positive, in either y
            // direction.
            if (v > 0.0) {
                if (c->y_axis_mode == 0) {
                    Tick_Label(v, -2.0 * ty, 0, 4, decimals, v);
                } else {
                    Tick_Label(v, -1.5 * ty, 2, 4, decimals, v);
                }
            } else if (c->y_axis_mode == 0) {
                Tick_Label(v, -2.0 * ty, 2, 4, decimals, v);
            } else {
                Tick_Label(v, 1.5 * ty, 0, 4, decimals, v);
            }
            Oli_Pen_Code(2);
            Oli_Dash_Pattern(0);
            Oli_Line(v, -ty, v, ty);
            if (c->grid) Grid_Line(v, c->y_min, v, c->y_max);
        };
        // Ticks are counted outwards from 0 on each side, so they fall on multiples of the step
        // and 0 gets none. The strict comparisons leave the ends free for the arrow head: a range
        // of -5 to 20 with step 10 gets a single tick, at 10.
        for (double v = -c->x_step; v > c->x_min; v -= c->x_step) tick(v);
        for (double v = c->x_step; v < c->x_max; v += c->x_step) tick(v);
    }
    // The x ticks and grid lines change pen, dash pattern and text height, so all three are set
    // again for the y axis.
    Oli_Pen_Code(2);
    Oli_Text_Height(0.25);
    Oli_Dash_Pattern(0);
    Oli_Line(0.0, c->y_min, 0.0, c->y_max);
    double vx[3] = {0.0, -tx, tx};
    double vy[3] = {c->y_max + 2.0 * ty, c->y_max, c->y_max};
    Oli_Fill_Polygon(3, vx, vy);
    Oli_Text_Rotated_Printf(0.0, c->y_max + 2.5 * ty, c->y_axis_mode == 2 ? 0 : 2, 4, "%s",
                            c->y_caption);
    if (c->y_step > 0.0) {
        decimals = Tick_Decimals(c->y_step);
        Oli_Text_Height(0.2);
        const auto tick = [&](double v) {
            if (c->x_axis_mode == 1) {
                Tick_Label(-1.5 * tx, v, 4, 1, decimals, v);
            } else {
                Tick_Label(1.5 * tx, v, 4, 3, decimals, v);
            }
            Oli_Pen_Code(2);
            Oli_Dash_Pattern(0);
            Oli_Line(-tx, v, tx, v);
            if (c->grid) Grid_Line(c->x_min, v, c->x_max, v);
        };
        for (double v = -c->y_step; v > c->y_min; v -= c->y_step) tick(v);
        for (double v = c->y_step; v < c->y_max; v += c->y_step) tick(v);
    }
    return 0;
}

// Writes its own block header instead of calling Oli_Grafic_Begin, and therefore fills in the
// scales and angles of G by hand before the first line. These values are not put back afterwards.
// A single point gives the axes only.
void Oli_Curve_Grafic(FILE* file, int n, const double* xs, const double* ys, int x_dir, int y_dir,
                      double width, double height) {
    if (!G.grafic_open || n < 1) return;
    const double x_min = xs[Index_Of_Extreme(n, xs, 0)], x_max = xs[Index_Of_Extreme(n, xs, 1)];
    const double y_min = ys[Index_Of_Extreme(n, ys, 0)], y_max = ys[Index_Of_Extreme(n, ys, 1)];
    // The ranges are widened to include 0 so that both axes fall inside the window: x from 2 to 10
    // is scaled as 0 to 10.
    const double x_lo = x_min < 0.0 ? x_min : 0.0, x_hi = x_max > 0.0 ? x_max : 0.0;
    const double y_lo = y_min < 0.0 ? y_min : 0.0, y_hi = y_max > 0.0 ? y_max : 0.0;
    // All x (or all y) 0: no range to scale into the width (height).
    if (x_hi - x_lo <= 0.0 || y_hi - y_lo <= 0.0) return;
    G.out = file;
    G.dimension_text_flag = 0;
    G.scale_x = width / (x_hi - x_lo);
    G.scale_y = height / (y_hi - y_lo);
    G.scale_max = G.scale_x > G.scale_y ? G.scale_x : G.scale_y;
    G.text_angle = G.rotation = 0.0;
    G.direction_sign = 1.0;
    const double sx = G.scale_x, sy = G.scale_y;
    Fprintf_If_Open(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(file, "%d\n", -1);
    // The window is written in centimetres with a border of 1 cm. For x from -2 to 6 at a width of
    // 8 the scale is 1 and the window runs from -3 to 7; another direction swaps the ends.
    Fprintf_If_Open(file, "%lf %lf %lf %lf\n", x_dir == 1 ? x_lo * sx - 1.0 : x_hi * sx + 1.0,
                    x_dir == 1 ? x_hi * sx + 1.0 : x_lo * sx - 1.0,
                    y_dir == 0 ? y_lo * sy - 1.0 : y_hi * sy + 1.0,
                    y_dir == 0 ? y_hi * sy + 1.0 : y_lo * sy - 1.0);
    Oli_Line(x_lo, 0.0, x_hi, 0.0);
    Oli_Line(0.0, y_lo, 0.0, y_hi);
    for (int i = 0; i + 1 < n; ++i) Oli_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Fprintf_If_Open(file, " -1\n");
}

// ---- Value diagrams in a box --------------------------------------------------------

namespace {

// Tick step and decimals of the labels of a value range r.
double Tick_Step(double r, int& decimals) {
    // The step is half the range, cut down to a whole number from 2 to 20 and to its leading digit
    // outside that. A range of 7 gives 3; 0.05 gives 0.025, hence 0.02 with 2 decimals; 1000 gives
    // 500. A range of practically 0 gives 0, which the caller takes as no ticks. Adding 0.0001
    // keeps a quotient just below a whole number from losing one.
    double h = 0.5 * r, next = h;
    decimals = 0;
    if (r <= 0.0000002 || (r >= 2.0 && r <= 20.0)) return std::trunc(h + 0.0001);
    int k = 0;
    if (r < 2.0) {
        for (;;) {
            ++k;
            next = 10.0 * h;
            if (k > 999 || h >= 0.1) break;
            h = next;
        }
        decimals = k;
    } else {
        for (;;) {
            --k;
            next = h / 10.0;
            if (k < -9999 || h <= 100.0) break;
            h = next;
        }
    }
    return std::pow(10.0, -k) * std::trunc(next + 0.0001);
}

// The least and the greatest of the n values into *lo and *hi (which come
// in as 1e30 and -1e30).
void Value_Range(const double* values, int n, double* lo, double* hi) {
    for (int i = 0; i < n; ++i) {
        if (values[i] < *lo) *lo = values[i];
        if (values[i] > *hi) *hi = values[i];
    }
}

// The range of the values; constant values are drawn from zero: the first
// and the last become 0 and the range reaches from 0 to the value.
double Constant_Values_From_Zero(std::vector<double>& v, double* ymin, double* ymax) {
    // The vector must not be empty. Four values of 5 become 0, 5, 5, 0 with a range of 5, which
    // gives the filled shape a height; if they are all 0, the range stays 0.
    const int n = int(v.size());
    double r = *ymax - *ymin;
    if (r > -0.00001 && r < 0.00001) {
        v[n - 1] = 0.0;
        v[0] = 0.0;
        if (*ymax > 0.0) {
            *ymin = 0.0, r = *ymax;
        } else if (*ymin < 0.0) {
            *ymax = 0.0, r = -*ymin;
        }
    }
    return r;
}

// The frame of a value diagram: its rectangle, its caption and title
// (each may be null) and the text height.
struct Diagram_Frame {
    double x1, y1, x2, y2;
    const char* caption;
    const char* title;
    double th;
};

// The diagram of the n values ys_in at the positions xs, or with xs null at
// n stations spread evenly from s0 to s1.
int Value_Diagram(const Diagram_Frame& frame, const double* xs, double s0, double s1,
                  const double* ys_in, int n) {
    const double x1 = frame.x1, x2 = frame.x2, y2 = frame.y2, th = frame.th;
    double y1 = frame.y1;
    const char* caption = frame.caption;
    const char* title = frame.title;
    // Null abscissae select the station mode, so the public functions must sort out a null passed
    // by mistake.
    const bool stations = xs == nullptr;
    if (n < 1) return 0;
    caption = caption ? caption : "";
    title = title ? title : "";
    double xmin = 1e30, xmax = -1e30;
    if (stations) {
        xmin = s0, xmax = s1;
    } else {
        Value_Range(xs, n, &xmin, &xmax);
    }
    // The title takes a strip of 1.3 text heights off the y1 side, before the height is checked.
    if (title[0]) y1 += 1.3 * th;
    const double W = (x2 + 0.04) - (x1 + th), H = y2 - y1;
    // All rejections come before the scope is opened, so a 0 result leaves no output and no open
    // scope. Abscissae or stations spanning less than 0.1, including s1 below s0, are refused as
    // well.
    if (xmax - xmin < 0.1 || W < 0.1 || H < 0.1 || n < 2 || n > 100) return 0;
    Oli_Scope_Begin();
    // The diagram is drawn from a copy: the caller's values stay as given.
    std::vector<double> v(ys_in, ys_in + n);
    std::vector<double> PX(n + 2), PY(n + 2);
    for (int i = 0; i < n; ++i) {
        // Stations are spread over the box whatever s0 and s1 are; those two only enter the length
        // check. Given abscissae are measured from 0, not from the smallest, so they should begin
        // at 0: 0 to 4 in a height of 8 runs from y1 to y1 + 8.
        PY[i + 1] = stations ? y1 + i * (y2 - y1) / (n - 1) : y1 + xs[i] * (H / (xmax - xmin));
    }
    double ymin = 1e30, ymax = -1e30;
    Value_Range(v.data(), n, &ymin, &ymax);
    const double r = Constant_Values_From_Zero(v, &ymin, &ymax);
    double kx = 1.0, A = r;
    // Paper units per unit of value. For practically zero ranges the scale stays 1, which avoids a
    // division by 0.
    if (r >= 0.00001) kx = W / r, A = r * kx;
    const bool negative = ymax <= 0.0 && ymin < 0.0;
    const bool mixed = ymin < 0.0 && ymax > 0.0;
    const bool all_zero = ymin == 0.0 && ymax == 0.0;
    Oli_Fill_Pattern(11);
    Oli_Size_Code(0.015);
    const double xb = x1 + th - 0.04;
    // The smallest value lands on xb and the greatest on x2, since xb + W equals x2.
    for (int i = 0; i < n; ++i) PX[i + 1] = xb + (v[i] - ymin) * kx;
    PY[0] = PY[1], PY[n + 1] = PY[n];
    // The two closing points lie on the base: the zero line for mixed signs, otherwise the edge of
    // the value nearest zero. With values from -2 to 6 and W = 4 the scale is 0.5 and the base
    // lies 1 to the right of xb.
    PX[0] = PX[n + 1] = (negative || all_zero) ? x2 : mixed ? xb - kx * ymin : xb;
    double pxmin = 1e51, pxmax = -1e51, pymin = 1e51, pymax = -1e51;
    for (int i = 0; i < n + 2; ++i) {
        pxmin = std::fmin(pxmin, PX[i]), pxmax = std::fmax(pxmax, PX[i]);
        pymin = std::fmin(pymin, PY[i]), pymax = std::fmax(pymax, PY[i]);
    }
    if (r > 0.00001) {
        Oli_Fill_Polygon(n + 2, PX.data(), PY.data());
        Oli_Polyline(n + 2, PX.data(), PY.data());
    }
    // Positions of the base, the zero line and the value axis.
    double base, zero, axis_from;
    // In station mode the lines span the whole box; with abscissae they span the points actually
    // plotted.
    if (stations) {
        pymin = y1, pymax = y2;
        base = negative ? x2 : xb;
        zero = xb - kx * ymin;
        axis_from = xb;
    } else {
        base = negative ? pxmax : pxmin;
        zero = pxmin - kx * ymin;
        axis_from = pxmin;
    }
    Oli_Size_Code(0.04);
    if (mixed) {
        Oli_Line(zero, pymin, stations ? zero : xb - kx * ymin, pymax);
    } else {
        Oli_Line(base, pymin, base, pymax);
    }
    Oli_Line(axis_from, pymax, axis_from + A, pymax);
    Oli_Size_Code(0.01);
    int decimals = 0;
    const double step = Tick_Step(r, decimals);
    G.text_angle = 0.0;
    Oli_Code_8(6);
    Oli_Text_Height(0.8 * th);
    if (r > 0.00001 && step > 0.0) {
        const double label_y = pymax + 0.06 + 0.02 + 0.4 * th;
        const auto tick = [&](double value, double p) {
            char label[64];
            Fast_Snprintf(label, sizeof label, "%.*lf", decimals, value);
            Oli_Line(p, pymax - 0.06, p, pymax + 0.06);
            Oli_Text_Rotated(p, label_y, label);
        };
        // With mixed signs the ticks start from a labelled zero line and run both ways.
        if (mixed) {
            Oli_Text_Rotated(zero, label_y, "0");
            for (double t = -step; t >= ymin; t -= step) tick(t, zero + t * kx);
            for (double t = step; t <= ymax; t += step) tick(t, zero + t * kx);
        } else if (negative) {
            // The place where 0 would lie, right of the diagram. For values from -8 to -2 at scale
            // 0.5 it is 1 beyond x2, and the tick for -3 falls 0.5 left of x2.
            const double from = stations ? x2 - kx * ymax : pxmax - kx * ymax;
            for (double t = -step; t >= ymin; t -= step) tick(t, from + t * kx);
        } else if (ymax >= step) {
            for (double t = step; t <= ymax; t += step) {
                // Multiples of the step are counted from 0 to keep the labels round, and those not
                // above the smallest value are skipped: 10 to 30 has step 10 and shows 20 and 30.
                if (t > ymin) tick(t, axis_from + (t - ymin) * kx);
            }
        }
    }
    Fprintf_If_Open(G.out, " 7 %d\n", 7);
    Fprintf_If_Open(G.out, " 20  %d\n", 0);
    Fprintf_If_Open(G.out, " 23 %d %d\n", 1, 0);
    const double ym = 0.5 * (pymin + pymax);
    if (stations) {
        const double left = x1 + th - 0.08;
        // The caption stands 0.8 text heights clear of the base line: to its left for positive
        // values, to its right for negative ones, and left of the zero line for mixed signs.
        const double cx = ymin >= 0.0 ? left - 0.8 * th
                          : negative  ? x2 + 0.04 + 0.8 * th
                                      : left - (ymin * kx + 0.8 * th);
        Oli_Text_Vertical(cx, ym, caption);
        G.text_angle = 0.0;
        // y1 has already moved by 1.3 text heights, so the title is placed 0.35 of a text height
        // inside the original box edge.
        if (title[0]) Oli_Text_Centred(0.5 * (xb + x2), y1 - 0.95 * th, title);
    } else {
        Oli_Text_Height(th);
        G.text_angle = G.direction_sign * 0.5 * kPi;
        const double cx = ymin >= 0.0 ? (pxmin - 0.04) - 0.8 * th
                          : negative  ? pxmax + 0.04 + 0.8 * th
                                      : (pxmin - 0.8 * th) - 0.04 - ymin * kx;
        Oli_Text_Rotated(cx, ym, caption);
        // The caption was turned by a quarter turn; without this reset the title would be turned
        // too.
        G.text_angle = 0.0;
        if (title[0]) Oli_Text_Rotated(0.5 * (pxmin + pxmax), pymin - 0.95 * th, title);
    }
    Oli_Scope_End();
    return 1;
}

}  // namespace

int Oli_Value_Diagram(double x1, double y1, double x2, double y2, const double* xs,
                      const double* ys, int n, const char* caption, const char* title,
                      double text_height) {
    // Missing abscissae are refused here because the shared function would read the null as a
    // request for even stations.
    if (!xs || !ys) return 0;
    return Value_Diagram({x1, y1, x2, y2, caption, title, text_height}, xs, 0.0, 0.0, ys, n);
}

int Oli_Value_Diagram_Stations(double x1, double y1, double x2, double y2, double s0, double s1,
                               const double* ys, int n, const char* caption, const char* title,
                               double text_height) {
    if (!ys) return 0;
    return Value_Diagram({x1, y1, x2, y2, caption, title, text_height}, nullptr, s0, s1, ys, n);
}
