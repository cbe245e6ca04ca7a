// Dimension labels of a side in the joint elevation: short dimension lines
// with dot ends carrying the symbols of the input values they measure.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "components/joint_model/joint_geometry.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/joint_sketch_frame.h"

namespace {

const char* const kDelta_V = "úv"_cp;  // difference sign, v
const char* const kAlpha_V = "║v"_cp;  // angle sign, v
const char* const kAlpha_B = "║b"_cp;  // angle sign, b

void Tick(int xa, int ya, int xb, int yb) {
    pxTkLn(xa, ya, xb, yb, 1);
}

// A dimension of length 0 (an end plate flush with the flange, no gap
// between the beam end and the column) is not drawn: its ticks would cross
// its own text, or its text would stand alone on a dot.
bool Zero_Length(double mm) {
    return std::fabs(mm) < 0.001;
}

// Vertical dimension at x from ya to yb, text right of its middle.
void Vertical(int x, int ya, int yb, const char* text) {
    Tick(x - 10, ya, x + 10, ya);
    Tick(x - 10, yb, x + 10, yb);
    Draw_Dimension_Dots(x, ya, x, yb, text, 1);
}

// Horizontal dimension at level y with ticks from y + t0 to y + t1.
void Horizontal(int xa, int xb, int y, int t0, int t1, int line, const char* text) {
    Tick(xa, y + t0, xa, y + t1);
    Tick(xb, y + t0, xb, y + t1);
    Draw_Dimension_Dots(xa, y + line, xb, y + line, text, 0);
}

// Reference mark of an angle: a 20-pixel line outwards and its two-byte text.
void Angle_Mark(const Sketch_Side& s, int x, int y, const char* text, bool below = false) {
    Tick(x, y, x + 20 * s.dir, y);
    pxText(x + 22 * s.dir, below ? y + 2 : y - 2, text, 2);
}

// Start of a text that reads outward from x: on the left side it ends at
// x, so that it stands on the same side of what it names as on the right.
int Outward(const Sketch_Side& s, int x, const char* text) {
    return s.dir > 0 ? x : x - pxQTxX(text, int(std::strlen(text)));
}

bool Label_Haunch(const Sketch_Frame& f, const Sketch_Side& s) {
    return s.side->beam.has_haunch && !f.tee_v2 && std::sin(s.alpha_v - s.alpha_b) != 0.0;
}

void Beam_Angle_Mark(const Sketch_Side& s, int x, double sc) {
    const Beam_Member& b = s.side->beam;
    if (!b.inclined || std::fabs(b.beam_angle) <= 0.1) return;
    const bool up = b.beam_angle > 0.1;
    const int y = up ? s.y_t + R(sc * b.face_profile.d4) : s.y_t;
    Angle_Mark(s, x, y, kAlpha_B, !up);
}

// Chain of the bolt rows of the horizontal connection along the beam's
// bottom; returns the x where the beam's angle mark starts.
int Horizontal_Chain(const Sketch_Frame& f, const Sketch_Side& s, int delta_e) {
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, c = s.cos_b, si = s.sin_b;
    const int dir = s.dir, yB = f.y2;
    const int pl = b.inclined ? 2 : 0;
    const double hpo = js.end_plate_top, hpu = js.end_plate_bottom, hc = Column_Depth(f);
    const int P = s.x_f - dir * R(sc * hc * c);
    const int Ax = P - dir * R(sc * hpo * c), Ay = yB - 15;
    const int Bx = P, By = yB - 15 - R(sc * hpo * si);
    if (!Zero_Length(hpo)) {
        Tick(Ax, yB - 25, Ax, yB - 5);
        Tick(Bx, By - 10, Bx, By + 10);
        Draw_Dimension_Dots(Ax, Ay, Bx, By, "hpo", pl);
    }
    int Cx = s.x_f, Cy = yB - 15 - R(sc * hc * si) - R(sc * hpo * si);
    if (Label_Haunch(f, s)) {
        Cx += dir * R(sc * b.haunch_length);
        Cy -= R(sc * b.haunch_length * s.tan_b);
    }
    const int Dx = Cx + dir * R(sc * hpu * c), Dy = Cy - R(sc * hpu * si);
    if (!Zero_Length(hpu)) {
        Tick(Cx, Cy - 10, Cx, Cy + 10);
        Tick(Dx, Dy - 10, Dx, Dy + 10);
        Draw_Dimension_Dots(Cx, Cy, Dx, Dy, "hpu", pl);
    }
    const double eo = js.first_row_edge;
    int x = Ax, y = yB - 35;
    const int Fx = x + dir * R(sc * eo * c), Fy = yB - 35 - R(sc * eo * si);
    if (!Zero_Length(eo)) {
        Tick(x, yB - 45, x, yB - 25);
        Tick(Fx, Fy - 10, Fx, Fy + 10);
        Draw_Dimension_Dots(x, y, Fx, Fy, "eo", pl);
    }
    x = Fx, y = Fy;
    const int n = std::min(std::max(js.row_count, 0), kJoint_Max_Rows);
    for (int k = 1; k < n; ++k) {
        const double p = js.row_pitches[k - 1];
        const int nx = x + dir * R(sc * c * p), ny = y - R(sc * si * p);
        char text[32];  // room for any two ints
        std::snprintf(text, sizeof text, "p%d-%d", k, k + 1);
        if (!Zero_Length(p)) {
            Tick(nx, ny - 10, nx, ny + 10);
            Draw_Dimension_Dots(x, y, nx, ny, text, pl);
        }
        x = nx, y = ny;
    }
    const int xg = s.x_f + dir * delta_e;
    const double Lv = b.haunch_length, av = b.haunch_angle, ab = b.beam_angle;
    if (!(f.corner_v2 && Label_Haunch(f, s) && Lv > 0.1 && std::fabs(av - ab) > 0.1 &&
          std::fabs(av) > 0.1))
        return xg;
    const double hv = Joint_Haunch_Height(Lv, ab, av);
    const int yv = s.y_t + R(sc * b.face_profile.d1) + R(sc * js.end_plate.t / c) + R(sc * hv);
    Horizontal(xg, xg + dir * R(sc * Lv), yv, 10, 30, 20, "Lv");
    Angle_Mark(s, xg, yv, kAlpha_V);
    const int xh = s.x_f + dir * R(sc * Lv) + 20 * dir;
    Vertical(xh, yv, yv - R(sc * hv), "hv");
    return xh;
}

void End_Plate_Labels(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale;
    const int dir = s.dir;
    const double hpo = js.end_plate_top, hpu = js.end_plate_bottom, tp = js.end_plate.t;
    const double h = b.face_profile.d1, e1 = js.column_end_e1, eo = js.first_row_edge;
    const int delta_e = R(sc * s.layer / 2.0);
    const Steel_Profile& col = c.column.profile;
    if (c.joint_type == kJoint_Beam_Column && e1 > 0.1) {
        const int nuts = 2 * R(sc * js.bolt.t_m);
        const int xd =
            dir > 0 ? s.x_f - R(sc * col.d6) - nuts - 30 : s.x_f + R(sc * col.d4) + nuts + 30;
        const int ya = s.y_t - R(sc * hpo) + R(sc * eo) - R(sc * e1);
        Vertical(xd, ya, ya + R(sc * e1), "e'1");
    }
    const double dv = c.beam_level_offset;
    if (f.has_column && c.joint_side == kSide_Both && f.selector == 2 && s.index == 0 &&
        std::fabs(dv) > 0.1)
        Vertical(s.x_f - R(0.4 * sc * Column_Depth(f)), s.y_t, s.y_t + R(sc * dv), kDelta_V);
    if (f.corner_v3) {
        Beam_Angle_Mark(s, s.x_f + dir * delta_e, sc);
        return;
    }
    if (f.corner_v2 || f.tee_v2) {
        Beam_Angle_Mark(s, Horizontal_Chain(f, s, delta_e), sc);
        return;
    }
    // The chains stand in the gap before the side's view: a view drawn
    // after them must not cover them.  The row chain stands next to the
    // view and the plate's projections next to the beam, on the left side
    // as the mirror image of the right one; their texts (right of their
    // lines) keep clear of the next line.  Without views (preview, or a
    // fixed scale, which places no views) the right one stands at the
    // drawing's right edge.
    const int xL = f.x1 + kSketch_Margin;
    const bool before_view = !f.preview && (dir > 0 ? f.layout.XR : f.layout.XL) > 0.0;
    int xd = dir > 0 ? xL + R(sc * f.layout.W) - 70 : xL + R(sc * f.layout.view_width[1]) + 50;
    if (before_view) xd = dir > 0 ? xL + R(sc * f.layout.XR) - 85 : xL + R(sc * f.layout.XL) + 55;
    if (!c.has_tension_plate && !Zero_Length(hpo)) Vertical(xd, s.y_t - R(sc * hpo), s.y_t, "hpo");
    const int yh = s.y_t + R(sc * h);
    if (!Zero_Length(hpu)) Vertical(xd, yh, yh + R(sc * hpu), "hpu");
    const int xe = xd + (before_view ? 40 : 30) * dir;
    int y = s.y_t - R(sc * hpo);
    if (!Zero_Length(eo)) Vertical(xe, y, y + R(sc * eo), "eo");
    y += R(sc * eo);
    const int n = std::min(std::max(js.row_count, 0), kJoint_Max_Rows);
    for (int k = 1; k < n; ++k) {
        char text[32];  // room for any two ints
        std::snprintf(text, sizeof text, "p%d-%d", k, k + 1);
        const int next = y + R(sc * js.row_pitches[k - 1]);
        if (!Zero_Length(js.row_pitches[k - 1])) Vertical(xe, y, next, text);
        y = next;
    }
    const int xt = s.x_f + dir * delta_e;
    const int yb = yh + R(sc * hpu);
    const int xp = xt + dir * R(sc * tp);
    Horizontal(xt, xp, yb, 10, 30, 20, "");
    pxText(dir > 0 ? xt - 20 : xt + 10, yb + 18, "tp", 2);
    const int xo = s.x_f + dir * (R(sc * tp) + delta_e);
    const double Lv = b.haunch_length, av = b.haunch_angle, ab = b.beam_angle;
    if (Label_Haunch(f, s) && Lv > 0.1 && std::fabs(av - ab) > 0.1 && std::fabs(av) > 0.1) {
        Horizontal(xo, xo + dir * R(sc * Lv), yb, 10, 30, 20, "Lv");
        Angle_Mark(s, xo, yh, kAlpha_V);
    }
    int x = xo;
    if (s.layer > 0.1) {
        // Beyond the row numbers, which stand two head heights outside the
        // bolt heads, so that "le" is not written over them.
        const int numbers = R(sc * tp) + delta_e + 2 * s.bolt_head_height + 20;
        const int xl = s.x_f + dir * std::max(90 + delta_e - R(sc * tp), numbers);
        const int top = s.y_t - R(sc * hpo) + R(sc * js.thermal_layer_edge);
        // Its text a quarter of the way down: at mid height it would stand
        // on the beam's system line.
        const int le = R(sc * js.thermal_layer.l);
        Vertical(xl, top, top + le, "");
        pxText(xl + 4, top + le / 4 + 3, "le", 2);
        const int xc = s.x_f + delta_e, xte = xc - R(sc * s.layer);
        Horizontal(xc, xte, yb, 20, 40, 30, "");
        pxText(xte - 15, yb + 28, "te", 2);
        x = xc;
    }
    Beam_Angle_Mark(s, x, sc);
}

void Angle_Labels(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    const Steel_Profile& a = js.angle_profile;
    const double sc = f.scale, l1 = a.d1, t1 = a.d2, l2 = a.d3, t2 = a.d4;
    const int dir = s.dir;
    int xd = s.x_f + dir * (R(sc * t2) + R(sc * js.bolt.t_k) + 40);
    const double e1 = js.column_end_e1, eo = js.first_row_edge;
    if (e1 > 0.1) {
        const int ya = s.y_t - R(sc * l2) + R(sc * eo) - R(sc * e1);
        Vertical(xd, ya, ya + R(sc * e1), "e'1");
        xd += 30;
    }
    const int y_free = s.y_t - R(sc * l2);
    Vertical(xd, y_free, y_free + R(sc * eo), "eo");
    // The gap between the column face and the beam end, where it shows:
    // beside the beam's web, a quarter of its depth above its underside.
    const double h = js.beam.face_profile.d1;
    const int ya = s.y_t + R(0.75 * sc * h);
    const int ga = R(sc * js.angle_gap);
    if (!Zero_Length(js.angle_gap)) {
        Horizontal(s.x_f, s.x_f + dir * ga, ya, -10, 10, 0, "");
        pxText(Outward(s, s.x_f + dir * (ga + 5), "ga"), ya - 2, "ga", 2);
    }
    // The bolts of the lower angle's flange leg are measured just below
    // their nuts, next to the leg they stand in.
    const Bolt& bo = js.bolt;
    const int yg = s.y_t + R(sc * h) + R(sc * t1) + R(sc * (bo.t_p + 1.5 * bo.t_m)) + 10;
    if (js.angle_rows > 0) {
        const int pt = R(sc * js.angle_pitch_pt), et = R(sc * js.angle_end_et);
        int xa = s.x_f + dir * (R(sc * l1) - et);
        if (js.angle_rows > 1) {
            xa -= dir * pt;
            Horizontal(xa, xa + dir * pt, yg, -10, 10, 0, "pt");
            xa += dir * pt;
        }
        Horizontal(xa, xa + dir * et, yg, -10, 10, 0, "et");
    }
    const int x2 = s.x_f + dir * R(sc * t2), y2 = s.y_t - R(sc * l2);
    Tick(x2, y2, x2 + 10 * dir, y2 - 15);
    pxText(Outward(s, x2 + 10 * dir, "Schenkel 2"), y2 - 17, "Schenkel 2", 10);
    const int x1 = s.x_f + dir * R(sc * l1), y1 = s.y_t - R(sc * t1);
    Tick(x1, y1, x1 + 10 * dir, y1 - 15);
    pxText(Outward(s, x1 - 40 * dir, "Schenkel 1"), y1 - 17, "Schenkel 1", 10);
}

void Welded_Labels(const Sketch_Frame& f, const Sketch_Side& s) {
    const Beam_Member& b = s.side->beam;
    const double sc = f.scale;
    const int dir = s.dir;
    if (Label_Haunch(f, s) && b.haunch_length > 0.1 &&
        std::fabs(b.haunch_angle - b.beam_angle) > 0.1) {
        const int yL = s.y_t + R(sc * b.face_profile.d1);
        Horizontal(s.x_f, s.x_f + dir * R(sc * b.haunch_length), yL, 20, 40, 30, "Lv");
        Angle_Mark(s, s.x_f, yL, kAlpha_V);
    }
    Beam_Angle_Mark(s, s.x_f + dir * R(sc * s.layer / 2.0), sc);
}

}  // namespace

void Sketch_Labels(const Sketch_Frame& f, const Sketch_Side& s) {
    Px_Colour_Keeper keep;
    pxSLn(0);
    switch (s.side->connection_kind) {
        case kConnection_End_Plate:
            keep.Set(Screen_Colors.Color_Black);
            End_Plate_Labels(f, s);
            break;
        case kConnection_Flange_Angles:
            keep.Set(Screen_Colors.Color_Black);
            Angle_Labels(f, s);
            break;
        case kConnection_Welded:
            Welded_Labels(f, s);
            break;
        default:
            break;
    }
}
