// The column in the joint elevation: an upright strip as deep as the column
// profile from its upper end to the bottom margin, its two flanges, the
// outlines and the column web plate.
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"

namespace {

// Whether the column is drawn at this side (once per sketch, at the first
// side drawn; in a two-sided joint with selector 1 from the left face).
bool Column_Here(const Sketch_Frame& f, int index) {
    if (!f.has_column || f.column_drawn) return false;
    if (index == 0) return true;
    if (f.c.joint_side == kSide_Left) return f.selector != 2;
    return f.c.joint_side == kSide_Both && f.selector == 1;
}

// Projection of the connection above the beam top.
double Plate_Projection(const Joint_Side& js) {
    switch (js.connection_kind) {
        case kConnection_End_Plate:
            return js.end_plate_top > 0.1 ? js.end_plate_top : 0.0;
        case kConnection_Flange_Angles:
            return js.angle_profile.d3;
        default:
            return 0.0;
    }
}

}  // namespace

int Sketch_Column_Upper_End(const Sketch_Frame& f, const Sketch_Side& s, bool* cut) {
    const Joint_Side& js = *s.side;
    const Joint_Connection& c = f.c;
    const double sc = f.scale;
    const int kind = js.connection_kind;
    *cut = true;
    if (f.corner_v2 || f.corner_v3 || f.tee_v2) {
        int y = s.y_t + R(sc * js.beam.face_profile.d1);
        if ((f.corner_v2 || f.tee_v2) && kind == kConnection_End_Plate)
            y += R(sc * js.end_plate.t / s.cos_b);
        if (f.corner_v3)
            y += R(sc * js.end_plate.t / std::cos(js.end_plate_angle * kRadians_Per_Degree));
        *cut = !f.tee_v2 || js.column_end_e1 > 0.1;
        return y;
    }
    if (f.corner_v1) {
        int y = s.y_t;
        if (kind == kConnection_End_Plate && c.head_plate_thickness > 0.1 && !c.has_tension_plate)
            y += R(sc * c.head_plate_thickness / s.cos_b);
        double cut_back = 0.0;
        if (kind == kConnection_Welded && s.plate_present && s.plate.t > 0.1)
            cut_back = s.plate.t / s.cos_b;
        return y - R(sc * (Plate_Projection(js) - cut_back));
    }
    if (js.column_end_e1 > 0.001) {
        int y = s.y_t - R(sc * js.column_end_e1);
        if (kind > 0) y = y + R(sc * js.first_row_edge) - R(sc * Plate_Projection(js));
        *cut = f.tee_v1 || js.column_end_e1 > 0.1;
        return y;
    }
    *cut = f.tee_v1;
    return f.y1 + kSketch_Margin;
}

namespace {

void Web_Plate(const Sketch_Frame& f, const Sketch_Side& s, double t1, double t2) {
    if (!s.web_plate_present || f.corner_v2 || f.tee_v2) return;
    const double sc = f.scale, hc = Column_Depth(f);
    const Column_Member& col = f.c.column;
    const Plate& wp = s.web_plate;
    const double a = col.web_plate_weld;
    const bool welds = a >= 0.001 && a <= wp.t - 0.001 && a * kSketch_Sqrt2 > 0.1;
    const double d1 = col.stiffener_top_position, dst = col.stiffener_distance;
    const int black = Screen_Colors.Color_Black;
    if (f.corner_v1 || f.tee_v1) {
        const double phi = f.corner_v1 ? s.alpha_b : s.dir * Joint_Inclination_Angle(&f.c, 0);
        const double cp = std::cos(phi), tp = std::tan(phi);
        const int cx = s.x_f - s.dir * R(0.5 * sc * hc);
        const int hw = R(0.5 * sc * wp.b);
        const int near_x = cx + s.dir * hw, far_x = cx - s.dir * hw;
        // The welds' upper edge lies on the plate at the flange level, where
        // the head has one; the plate then starts a weld leg lower.
        // A plate of open length from the column's end through the reach
        // the computation states, where it is known.
        double from = d1, to = d1 + dst;
        if (col.web_plate.l < 0.1) Column_Web_Plate_Span(&f.c, &from, &to);
        int top = s.y_t + R(sc * from), y_head = 0;
        const int bottom = s.y_t + R(sc * to);
        const int drop = R(sc * wp.b * tp);
        const int w = welds ? R(sc * a * kSketch_Sqrt2 / cp) : 0;
        if (Sketch_Column_Flange_Plate_Bottom(f, s, &y_head)) {
            const double t_face = s.dir > 0 ? t2 : t1;
            top = y_head + R(sc * (0.5 * (hc - wp.b) - t_face) * tp) + w;
        }
        if (welds) {
            const int xs[4] = {near_x + s.dir * w, far_x - s.dir * w, far_x - s.dir * w,
                               near_x + s.dir * w};
            const int ys[4] = {top - w, top - w + drop, bottom + w, bottom + w};
            Draw_Quad(xs, ys, f.colour_weld, -1, -1);
        }
        const int xs[4] = {near_x, far_x, far_x, near_x};
        const int ys[4] = {top, top + drop, bottom, bottom};
        Draw_Quad(xs, ys, f.colour_plate, 1, black);
        return;
    }
    const double t_face = s.dir > 0 ? t2 : t1;
    const int cx = s.x_f - s.dir * (R(sc * t_face) + R(0.5 * sc * (hc - t1 - t2)));
    // Centred between the beam's flanges; a plate of open length where it
    // reaches through the effective widths of the web (its length then).
    double top = 0.0, bottom = 0.0;
    const bool spans = col.web_plate.l < 0.1 && Column_Web_Plate_Span(&f.c, &top, &bottom);
    const int cy = spans ? s.y_t + R(0.5 * sc * (top + bottom))
                         : s.y_t + R(0.5 * sc * d1) + R(0.5 * sc * (d1 + dst));
    const int hw = R(0.5 * sc * wp.b), hh = R(0.5 * sc * wp.l);
    if (welds) {
        const int w = R(sc * a * kSketch_Sqrt2);
        Draw_Outlined_Box(cx - hw - w, cy - hh - w, cx + hw + w, cy + hh + w, f.colour_weld, -1,
                          -1);
    }
    Draw_Outlined_Box(cx - hw, cy - hh, cx + hw, cy + hh, f.colour_plate, 1, black);
}

}  // namespace

void Sketch_Column(Sketch_Frame& f, const Sketch_Side& s) {
    if (!Column_Here(f, s.index)) return;
    f.column_drawn = 1;
    const Joint_Connection& c = f.c;
    const Steel_Profile& col = c.column.profile;
    const double sc = f.scale, hc = col.d1, t1 = col.d4, t2 = col.d6;
    bool cut = false;
    const int yc = Sketch_Column_Upper_End(f, s, &cut);
    // Slope of the upper end: Y[3] - Y[0] = R(s h_c tan_end).
    double tan_end = 0.0;
    if (f.tee_v1)
        tan_end = std::tan(s.dir * Joint_Inclination_Angle(&c, 0));
    else if (s.side->beam.inclined && (f.corner_v1 || f.corner_v2 || f.tee_v2))
        tan_end = s.tan_b;
    else if (f.corner_v3)
        tan_end = -std::tan(s.side->end_plate_angle * kRadians_Per_Degree);
    int X[4], Y[4];
    X[0] = X[1] = s.x_f;
    X[2] = X[3] = s.x_f - s.dir * R(sc * hc);
    Y[0] = yc;
    Y[3] = yc + R(sc * hc * tan_end);
    Y[1] = Y[2] = f.y2 - kSketch_Margin;
    Draw_Polygon(4, X, Y, f.colour_web, -1, -1);

    // Flanges: t_1 at the left face, t_2 at the right face.
    const bool right = s.dir > 0;
    const int xl = right ? X[2] : X[0], xr = right ? X[0] : X[2];
    const int yl = right ? Y[3] : Y[0], yr = right ? Y[0] : Y[3];
    // Going right along the end, y grows by the slope on the right side and
    // falls by it on the left side (where X[3] lies right of X[0]).
    const double slope = right ? -tan_end : tan_end;
    const int w1 = R(sc * t1), w2 = R(sc * t2);
    const int y1_in = yl + R(sc * t1 * slope), y2_in = yr - R(sc * t2 * slope);
    const int yb = Y[1];
    if (tan_end == 0.0) {
        Draw_Filled_Box(xl, yl, xl + w1, yb, f.colour_flange);
        Draw_Filled_Box(xr - w2, yr, xr, yb, f.colour_flange);
    } else {
        const int ax[4] = {xl, xl + w1, xl + w1, xl}, ay[4] = {yl, y1_in, yb, yb};
        Draw_Polygon(4, ax, ay, f.colour_flange, -1, -1);
        const int bx[4] = {xr - w2, xr, xr, xr - w2}, by[4] = {y2_in, yr, yb, yb};
        Draw_Polygon(4, bx, by, f.colour_flange, -1, -1);
    }

    const int black = Screen_Colors.Color_Black;
    Draw_Line(X[3], Y[3], X[2], Y[2], black, 1);
    Draw_Line(X[0], Y[0], X[1], Y[1], black, 1);
    if (cut) Draw_Line(X[0], Y[0], X[3], Y[3], black, 1);
    Draw_Line(xl + w1, y1_in, xl + w1, yb, black, 1);
    Draw_Line(xr - w2, y2_in, xr - w2, yb, black, 1);

    Web_Plate(f, s, t1, t2);
}
