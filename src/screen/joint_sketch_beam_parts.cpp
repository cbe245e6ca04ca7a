// Parts carried by the beam of a side in the joint elevation: its web
// stiffeners, the triangular ribs at its end, the bolted end-plate splice
// at the end of its haunch and its web plates over the column head.  On the left side every
// horizontal offset is laid in the direction sign and every weld is the mirror image.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "parts/steel_profile.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "screen/joint_sketch_frame.h"
#include "screen/joint_sketch_view.h"
#include "screen/pixel_primitives.h"

namespace {

using Pt = Sketch_Point;

// Quadrilateral filled in the colour, its edges a-b, b-c, c-d, d-a black
// where the flags say so.
void Quad(const Pt (&q)[4], int fill, const bool (&edges)[4]) {
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i) xs[i] = q[i].x, ys[i] = q[i].y;
    Draw_Polygon(4, xs, ys, fill, -1, -1);
    for (int i = 0; i < 4; ++i)
        if (edges[i])
            Draw_Line(q[i].x, q[i].y, q[(i + 1) % 4].x, q[(i + 1) % 4].y, Screen_Colors.Color_Black,
                      1);
}

// One beam stiffener from its foot F: corners F, F2 (across its thickness),
// F3, F4 (up its length l).  Square to the beam axis, or plumb with its foot
// at the lower end.  Without a length of its own (l_st < 0.1) it runs from
// flange to flange and shows no top.
struct Stiffener {
    Pt F, F2, F3, F4;
};

enum class Form { Square, Plumb };

// Clear length of a stiffener: its own, or the clear web depth (in the
// connection plane for the plumb form).
double Stiffener_Length(const Beam_Member& b, Form form) {
    if (b.stiffener_plate.l >= 0.1) return b.stiffener_plate.l;
    const Steel_Profile& p = form == Form::Square ? b.profile : b.face_profile;
    return p.d1 - p.d4 - p.d6;
}

// Thickness step (t) or its half (t / 2) of the form.
Pt Thickness_Step(const Sketch_Frame& f, const Sketch_Side& s, Form form, double t) {
    const double sc = f.scale;
    if (form == Form::Plumb) return {s.dir * R(sc * t), -R(sc * t * s.tan_b)};
    return {s.dir * R(sc * t * s.cos_b), -R(sc * t * s.sin_b)};
}

Stiffener Draw_Stiffener(const Sketch_Frame& f, const Sketch_Side& s, Form form, Pt F, Pt F2) {
    const Beam_Member& b = s.side->beam;
    const double sc = f.scale, l = Stiffener_Length(b, form);
    const Pt h = form == Form::Plumb ? Pt{0, -R(sc * l)}
                                     : Pt{-s.dir * R(sc * l * s.sin_b), -R(sc * l * s.cos_b)};
    const Stiffener st{F, F2, {F2.x + h.x, F2.y + h.y}, {F.x + h.x, F.y + h.y}};
    const Pt q[4] = {st.F, st.F2, st.F3, st.F4};
    Quad(q, f.colour_stiffener, {false, true, b.stiffener_plate.l > 0.1, true});
    return st;
}

// From its foot, one full thickness step across.
Stiffener Stiffener_From_Foot(const Sketch_Frame& f, const Sketch_Side& s, Form form, Pt F) {
    const Pt t = Thickness_Step(f, s, form, s.side->beam.stiffener_plate.t);
    return Draw_Stiffener(f, s, form, F, {F.x + t.x, F.y + t.y});
}

// From the centre of its foot, half a thickness step to either side.
Stiffener Stiffener_From_Centre(const Sketch_Frame& f, const Sketch_Side& s, Form form, Pt C) {
    const Pt h = Thickness_Step(f, s, form, 0.5 * s.side->beam.stiffener_plate.t);
    return Draw_Stiffener(f, s, form, {C.x - h.x, C.y - h.y}, {C.x + h.x, C.y + h.y});
}

// Foot of a square stiffener centred on the line through G on the beam's
// lower edge: across the lower flange, then back by half the thickness.
Pt Foot_On_Lower_Flange(const Sketch_Frame& f, const Sketch_Side& s, Pt G) {
    const double sc = f.scale, t2 = s.side->beam.profile.d6, ts = s.side->beam.stiffener_plate.t;
    return {G.x - s.dir * R(sc * t2 * s.sin_b) - s.dir * R(0.5 * ts * sc * s.cos_b),
            G.y - R(sc * t2 * s.cos_b) + R(0.5 * ts * sc * s.sin_b)};
}

// Fillet weld whose triangle has the throat a over the opening |sweep|.
void Stiffener_Weld(const Sketch_Frame& f, const Sketch_Side& s, Pt p, double a, double start,
                    double sweep) {
    const double c = std::cos(std::fabs(sweep) / 2.0);
    if (c < kSketch_Tiny) return;
    Sketch_Weld(f, s, p.x, p.y, R(f.scale * a / c), start, sweep);
}

// The two stiffeners of a horizontal frame corner: over the column's far
// flange, and at the end of the haunch (e_v along the beam from the far
// flange's line) or over the near flange.
void Corner_Stiffeners(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const Steel_Profile& col = f.c.column.profile;
    const double sc = f.scale, beta = s.alpha_b, sn = s.sin_b, cs = s.cos_b, tn = s.tan_b;
    const double hc = col.d1, tf1 = col.d4, tf2 = col.d6;
    const double h = b.face_profile.d1, t1v = b.face_profile.d4, t2v = b.face_profile.d6;
    const double ts = b.stiffener_plate.t, a = b.stiffener_weld_flange;
    const bool end_plate = js.connection_kind == kConnection_End_Plate;
    const bool square_plate = end_plate && js.stiffener_mode == 2;
    const bool welds = a > 0.001;
    const int dir = s.dir, x = s.x_f, y = s.y_t;
    const double hpo = js.end_plate_top, tp_tan = end_plate ? js.end_plate.t * tn : 0.0;
    auto weld = [&](Pt p, double start, double sweep) {
        if (welds) Stiffener_Weld(f, s, p, a, start, sweep);
    };
    const double q = kPi / 2.0;

    // Over the far flange; a welded corner's side plate takes its place.
    const bool welded_plate =
        js.connection_kind == kConnection_Welded && s.plate_present && s.plate.t > 0.1;
    if (!welded_plate) {
        if (square_plate) {
            const Pt G{x + dir * (-R(sc * hc) + R(0.5 * sc * tf1)),
                       y + R(sc * h) + R(sc * hc * tn) - R(0.5 * sc * tf1 * tn)};
            const Stiffener st =
                Stiffener_From_Foot(f, s, Form::Square, Foot_On_Lower_Flange(f, s, G));
            weld(st.F2, beta, q);
            weld(st.F4, beta + kPi, q);
            weld(st.F, beta + 5.0 * q, q);
            weld(st.F3, beta + 3.0 * q, q);
        } else {
            // Plumb, hanging from the upper flange's inner face.
            const double l = Stiffener_Length(b, Form::Plumb);
            const Pt F{x + dir * (R(0.5 * sc * tf1) - R(sc * hc) - R(0.5 * sc * ts)),
                       y + R(sc * hc * tn) + R(0.5 * sc * ts * tn) + R(sc * t1v) + R(sc * l) -
                           R(0.5 * sc * tf1 * tn)};
            const Stiffener st = Stiffener_From_Foot(f, s, Form::Plumb, F);
            // The welds open to the flanges' slope; where the room below the
            // beam (with the end plate's projection) is short of a weld leg
            // the weld turns into the corner that is left.
            const double phi = q - beta, psi = q + beta;
            const double r1 = a / std::cos(phi / 2.0), r2 = a / std::cos(psi / 2.0);
            const double V1 = (l + t2v) * sn + tp_tan, V0 = t2v * sn + tp_tan;
            weld(st.F2, beta, phi);
            if (V1 + hpo > r1 + 0.1)
                weld(st.F4, beta + kPi, phi);
            else
                weld(st.F4, -q, beta + q);
            if (V0 + hpo > r2 + 0.1)
                weld(st.F, 5.0 * q, psi);
            else
                weld(st.F, beta - q, q);
            weld(st.F3, 3.0 * q, psi);
        }
    }

    // The second one.
    const bool haunch = Sketch_Haunch_Drawn(f, s);
    Stiffener st;
    double gamma = beta;
    if (haunch) {
        const double l = Stiffener_Length(b, Form::Square), ev = b.stiffener_offset;
        const Pt C{x + dir * (R(0.5 * sc * tf1) + R(sc * ev * cs) - R(sc * hc)),
                   y + R(sc * hc * tn) + R(sc * t1v) + R(sc * l) - R(0.5 * sc * tf1 * tn) -
                       R(sc * ev * sn)};
        st = Stiffener_From_Centre(f, s, Form::Square, C);
    } else if (square_plate) {
        const Pt C{x - dir * (R(0.5 * sc * tf2) + R(sc * b.profile.d6 * sn)),
                   y + R(sc * h) + R(0.5 * sc * tf2 * tn) - R(sc * b.profile.d6 * cs)};
        st = Stiffener_From_Centre(f, s, Form::Square, C);
    } else {
        const Pt C{x - dir * R(0.5 * sc * tf2),
                   y + R(sc * h) + R(0.5 * sc * tf2 * tn) - R(sc * t2v)};
        st = Stiffener_From_Centre(f, s, Form::Plumb, C);
        gamma = 0.0;
    }
    weld(st.F, gamma + q, q + beta - gamma);
    weld(st.F2, beta, q - beta + gamma);
    weld(st.F4, beta + kPi, q - beta + gamma);
    weld(st.F3, gamma + 3.0 * q, q + beta - gamma);
}

}  // namespace

void Sketch_Weld(const Sketch_Frame& f, const Sketch_Side& s, int x, int y, int r, double start,
                 double sweep) {
    if (r <= 0) return;
    if (s.dir < 0) start = kPi - start, sweep = -sweep;
    Draw_Wedge(x, y, r, start, sweep, f.colour_weld, 1, Screen_Colors.Color_Black);
}

void Sketch_Beam_Stiffeners(const Sketch_Frame& f, const Sketch_Side& s, Pt P1) {
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    if (!b.stiffeners) return;
    const double sc = f.scale, beta = s.alpha_b, a = b.stiffener_weld_flange;
    const double t2 = b.profile.d6;
    const int dir = s.dir;
    const int r = a > 0.001 ? R(sc * a * kSketch_Sqrt2) : 0;
    auto weld = [&](Pt p, double start) { Sketch_Weld(f, s, p.x, p.y, r, start, kPi / 2.0); };

    if (f.tee_v2) {
        // Over each column flange, standing on the lower flange's inner face.
        const bool haunch = b.has_haunch != 0;
        const double tp = js.connection_kind == kConnection_End_Plate ? js.end_plate.t : 0.0;
        const double sin_v = std::sin(b.haunch_angle * kRadians_Per_Degree);
        const double tan_v = std::tan(b.haunch_angle * kRadians_Per_Degree);
        if (haunch && (std::fabs(sin_v) < kSketch_Tiny || std::fabs(tan_v) < kSketch_Tiny)) return;
        const Steel_Profile& col = f.c.column.profile;
        const double hc = col.d1, tf1 = col.d4, tf2 = col.d6;
        const double h = haunch ? b.profile.d1 : b.face_profile.d1;
        const double tfv = b.haunch_flange_thickness, Lv = b.haunch_length;
        const double tn = s.tan_b;
        Pt far{s.x_f - dir * R(sc * hc), s.y_t + R(sc * h) + R(sc * hc * tn)};
        Pt near{s.x_f, s.y_t + R(sc * h)};
        if (!haunch) {
            far.x += dir * R(0.5 * sc * tf1), far.y -= R(0.5 * sc * tf1 * tn);
            near.x -= dir * R(0.5 * sc * tf2), near.y += R(0.5 * sc * tf2 * tn);
        } else {
            far.x += dir * (-R(sc * Lv) + R(0.5 * sc * tfv / sin_v) - R(sc * tp / tan_v));
            near.x += dir * (R(sc * Lv) - R(0.5 * sc * tfv / sin_v) + R(sc * tp / tan_v));
        }
        for (Pt G : {far, near}) {
            const Stiffener st =
                Stiffener_From_Foot(f, s, Form::Square, Foot_On_Lower_Flange(f, s, G));
            weld(st.F2, beta);
            weld(st.F4, beta + kPi);
            weld(st.F, beta + 5.0 * kPi / 2.0);
            weld(st.F3, beta + 3.0 * kPi / 2.0);
        }
        return;
    }
    if (f.corner_v2) {
        Corner_Stiffeners(f, s);
        return;
    }
    // At the end of the haunch, on the lower flange's inner face.
    if (!Sketch_Haunch_Drawn(f, s)) return;
    if (f.corner_v1 && b.has_end_plate_splice) return;
    const double Lv = b.haunch_length;
    const Pt F{P1.x + dir * R(sc * Lv) - dir * R(sc * t2 * s.sin_b),
               P1.y - R(sc * Lv * s.tan_b) - R(sc * t2 * s.cos_b)};
    const Stiffener st = Stiffener_From_Foot(f, s, Form::Square, F);
    weld(st.F, beta + kPi / 2.0);
    weld(st.F2, beta);
    if (b.stiffener_welds_both_ends) {
        weld(st.F4, beta + kPi);
        weld(st.F3, beta + 3.0 * kPi / 2.0);
    }
}

void Sketch_Triangular_Rib(const Sketch_Frame& f, const Sketch_Side& s, Pt P0, Pt P1) {
    const Joint_Side& js = *s.side;
    if (!js.rib || (f.tee_v2 && js.beam.has_haunch)) return;
    const double sc = f.scale, lR = js.rib_plate.l;
    const double bR = js.rib_plate.b < 0.1 ? lR : js.rib_plate.b;
    const bool end_plate = js.connection_kind == kConnection_End_Plate;
    const int dir = s.dir, tp = R(sc * js.end_plate.t);
    // Legs from the corner (xa, y0): l_R away from the beam (dy), b_R along
    // it; the corner cut by the recess c.
    auto rib = [&](int xa, int y0, int dy, double c) {
        const Pt q[4] = {{xa, y0 + dy * R(sc * c)},
                         {xa, y0 + dy * R(sc * lR)},
                         {xa + dir * R(sc * bR), y0},
                         {xa + dir * R(sc * c), y0}};
        Quad(q, f.colour_stiffener, {true, true, true, true});
    };
    if (f.c.joint_type == kJoint_Beam_Column) {
        int xa = P0.x;
        if (end_plate && js.end_plate_top < 0.1) xa -= dir * tp;
        rib(xa, P0.y, -1, Sketch_Rib_Chamfer(js.rib_cope, js.weld_flange_top.a));
    }
    int xa = P1.x, y0 = P1.y;
    if (f.tee_v2 && s.index == 0) {
        // Under the beam's lower face at the connection plane.
        xa = s.x_f;
        y0 = s.y_t + R(sc * js.beam.face_profile.d1);
        if (end_plate && js.end_plate_bottom > 0.1) y0 += tp;
    } else if (end_plate && js.end_plate_bottom < 0.1) {
        xa -= dir * tp;
    }
    rib(xa, y0, 1, Sketch_Rib_Chamfer(js.rib_cope, js.weld_flange_bottom.a));
}

void Sketch_Haunch_Splice(const Sketch_Frame& f, const Sketch_Side& s, Pt P1) {
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    if (!b.has_end_plate_splice || !f.corner_v1 || js.connection_kind != kConnection_Welded) return;
    const double sc = f.scale, sn = s.sin_b, cs = s.cos_b, tn = s.tan_b;
    const double t = b.splice_end_plate.t, l = b.splice_end_plate.l, Lv = b.haunch_length;
    const double hb = b.profile.d1, t1 = b.profile.d4, t2 = b.profile.d6;
    const int dir = s.dir, black = Screen_Colors.Color_Black;
    // The two end plates square to the beam, side by side from the beam's
    // lower edge at the end of the haunch.
    auto plate = [&](Pt Q0, Pt* Q1, Pt* Q2) {
        *Q1 = {Q0.x + dir * R(sc * t * cs), Q0.y - R(sc * t * sn)};
        *Q2 = {Q1->x - dir * R(sc * l * sn), Q1->y - R(sc * l * cs)};
        const Pt Q3{Q2->x - dir * R(sc * t * cs), Q2->y + R(sc * t * sn)};
        const int xs[4] = {Q0.x, Q1->x, Q2->x, Q3.x}, ys[4] = {Q0.y, Q1->y, Q2->y, Q3.y};
        Draw_Quad(xs, ys, f.colour_plate, 1, black);
    };
    const Pt Q0{P1.x + dir * R(sc * Lv), P1.y - R(sc * Lv * tn)};
    Pt Q1, Q2, Q1b, Q2b;
    plate(Q0, &Q1, &Q2);
    plate(Q1, &Q1b, &Q2b);

    // Bolts from the far plate's outer face, head outward along the beam.
    const double backing = js.has_packing ? js.packing_plate.t : 0.0;
    const int grip = R(2.0 * t * sc) + R(sc * backing);
    const double angle = dir > 0 ? s.alpha_b : kPi - s.alpha_b;
    Pt bolt{Q2b.x + dir * R(sc * b.splice_end_eo * sn), Q2b.y + R(sc * b.splice_end_eo * cs)};
    const int washer = js.bolt.washers == 2 ? s.bolt_washer_height : 0;
    auto draw_bolt = [&](Pt p) {
        Draw_Bolt_Side_View_Rotated(p.x, p.y, grip, s.bolt_shank, s.bolt_head, s.bolt_head_height,
                                    s.bolt_nut_height, washer, s.bolt_washer_height, s.bolt_washer,
                                    angle, f.colour_bolt, 1, black);
    };
    draw_bolt(bolt);
    if (b.splice_pitch > 0.1)
        draw_bolt(
            {bolt.x + dir * R(sc * b.splice_pitch * sn), bolt.y + R(sc * b.splice_pitch * cs)});

    // Flange welds on both plates: at the flange's outer and inner face.
    const double beta = s.alpha_b;
    const int tx = 2 * dir * R(sc * t * cs), ty = -2 * R(sc * t * sn);
    auto welds = [&](Pt c, Pt step, double a, double start_near, double start_far) {
        if (a <= 0.001) return;
        const Pt far{c.x + tx, c.y + ty};
        const int r = R(sc * a), ri = R(sc * a * kSketch_Sqrt2);
        Sketch_Weld(f, s, c.x, c.y, r, start_near, kPi / 2.0);
        Sketch_Weld(f, s, far.x, far.y, r, start_far, kPi / 2.0);
        Sketch_Weld(f, s, c.x + step.x, c.y + step.y, ri, start_near, kPi / 2.0);
        Sketch_Weld(f, s, far.x + step.x, far.y + step.y, ri, start_far, kPi / 2.0);
    };
    const double u = Lv - hb * sn;
    const Pt U{s.x_f + dir * R(sc * u), s.y_t - R(sc * u * tn)};
    welds(U, {dir * R(sc * t1 * sn), R(sc * t1 * cs)}, b.splice_values[0], beta + kPi,
          beta + 3.0 * kPi / 2.0);
    const Pt L{s.x_f + dir * R(sc * Lv), s.y_t + R(sc * hb / cs) - R(sc * Lv * tn)};
    welds(L, {-dir * R(sc * t2 * sn), -R(sc * t2 * cs)}, b.splice_values[2], beta + kPi / 2.0,
          beta);
}

namespace {

// Fills the plate's quadrilateral X, Y; line < 0: without its outline.
void Fill_Web_Plate(const int (&X)[4], const int (&Y)[4], int colour, int line) {
    if (line < 0)
        Draw_Polygon(4, X, Y, colour, -1, -1);
    else
        Draw_Quad(X, Y, colour, 1, line);
}

// Where the web plate of a beam lies (mm): a square to the beam from its
// lower edge, h the face profile's depth, the plate's length l and width,
// and w the weld leg drawn around it (0: none).
struct Web_Plate_Place {
    double a, h, l, width, w;
};

// The web plate of the lying T-joint: turned with the beam about its centre,
// midway between the column flanges' centre lines.
void Tee_Web_Plate(const Sketch_Frame& f, const Sketch_Side& s, const Web_Plate_Place& p) {
    const double sc = f.scale, cs = s.cos_b, sn = s.sin_b, tn = s.tan_b;
    const Steel_Profile& col = f.c.column.profile;
    const double hc = col.d1, tf1 = col.d4, tf2 = col.d6;
    const double a = p.a, h = p.h, l = p.l, width = p.width, w = p.w;
    int X[4], Y[4];
    const double m = sc * (hc + (tf2 - tf1) / 2.0) / 2.0;
    const int Xc = s.x_f - R(m) - R(sc * a * sn);
    const int Yc = s.y_t + R(sc * h) + R(m * tn) - R(sc * a * cs);
    const double U = sc * cs, V = sc * sn;
    X[0] = Xc + R(l * U / 2.0) - R(width * V / 2.0);
    Y[0] = Yc - R(width * U / 2.0) - R(l * V / 2.0);
    X[1] = Xc + R(width * V / 2.0) + R(l * U / 2.0);
    Y[1] = Yc + R(width * U / 2.0) - R(l * V / 2.0);
    X[2] = Xc + R(width * V / 2.0) - R(l * U / 2.0);
    Y[2] = Yc + R(width * U / 2.0) + R(l * V / 2.0);
    X[3] = Xc - R(width * V / 2.0) - R(l * U / 2.0);
    Y[3] = Yc - R(width * U / 2.0) + R(l * V / 2.0);
    if (w > 0.1) {
        const int C = R(sc * w * cs), D = R(sc * w * sn);
        const int dx[4] = {C - D, D + C, D - C, -D - C}, dy[4] = {-D - C, C - D, D + C, D - C};
        for (int i = 0; i < 4; ++i) X[i] += dx[i], Y[i] += dy[i];
        Fill_Web_Plate(X, Y, f.colour_weld, -1);
        for (int i = 0; i < 4; ++i) X[i] -= dx[i], Y[i] -= dy[i];
    }
    Fill_Web_Plate(X, Y, f.colour_plate, Screen_Colors.Color_Black);
}

}  // namespace

void Sketch_Beam_Web_Plates(const Sketch_Frame& f, const Sketch_Side& s) {
    if (!(f.corner_v2 || f.tee_v2)) return;
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    int n = 0;
    Plate wp;
    Joint_Get_Side_Web_Plate(&c, s.index, 0, &n, nullptr, nullptr, &wp, 1);
    if (n < 1) return;
    const double sc = f.scale, cs = s.cos_b, sn = s.sin_b, tn = s.tan_b;
    if (std::fabs(cs) < kSketch_Tiny) return;
    const Steel_Profile& bp = b.profile;
    const double a_wp = b.web_plate_weld;
    const double w = a_wp >= 0.001 && a_wp <= wp.t - 0.001 ? a_wp * kSketch_Sqrt2 : 0.0;
    double width = bp.rolled ? wp.b : wp.b - 2.0 * w;
    const double l = wp.l, h = b.face_profile.d1;
    double c_o = 0.0, c_u = 0.0, c_2 = 0.0;
    Get_Profile_Corner_Legs(&bp, &c_o, &c_u, &c_2);
    // Square to the beam from its lower edge to the middle of the straight web.
    const double a = bp.d6 + c_u + bp.d_w / 2.0;
    const Steel_Profile& col = c.column.profile;
    const double hc = col.d1, tf1 = col.d4, tf2 = col.d6;
    const int black = Screen_Colors.Color_Black;
    int X[4], Y[4];
    auto fill = [&](int colour, int line) { Fill_Web_Plate(X, Y, colour, line); };

    if (f.tee_v2) {
        Tee_Web_Plate(f, s, {a, h, l, width, w});
        return;
    }

    // Frame corner of variant 2: over the column, in the side's direction.
    const int dir = s.dir;
    const bool H = Sketch_Haunch_Drawn(f, s);
    const int kind = js.connection_kind;
    const bool Q = kind == kConnection_End_Plate && js.stiffener_mode == 2;
    const double t_h = s.plate_present ? s.plate.t : 0.0;
    double q1 = b.stiffeners ? b.stiffener_plate.t : tf1;
    const double q2 = b.stiffeners ? b.stiffener_plate.t : tf2;
    if (t_h > 0.1) q1 = t_h;
    // The plate's stored length stands for the reference length.
    const double L = H ? l * cs : l;
    const double v = (L - (q1 + q2) / 2.0) / 2.0;
    const double e = dir > 0 ? hc - (q1 + tf1) / 2.0 - v : hc - (q2 + tf2) / 2.0 - v;
    if (H) width /= cs;
    int Xc = s.x_f - dir * R(sc * e);
    int Yc = s.y_t + R(sc * e * tn) + R(sc * h) - R(sc * a / cs);
    if (Q) {
        Xc -= dir * R(sc * a * tn * cs);
        Yc += R(sc * a * tn * sn);
    }
    const int Wl = R(sc * w), Fw = R(sc * w / cs);
    X[0] = Xc + dir * (R(sc * l / 2.0) + Wl);
    Y[0] = Yc - R(l / 2.0 * sc * tn) - R(sc * w * tn) - R(sc * width / 2.0) - Fw;
    X[1] = X[0] - dir * (Wl + R(sc * l) + Wl);
    if (!b.stiffeners) {
        // Not beyond the column's far face with the end plate's projection.
        const int xL = s.x_f - dir * (R(sc * hc) + R(sc * js.end_plate_top) - R(sc * t_h));
        if (dir > 0 ? X[1] < xL : X[1] > xL) {
            const int d = std::abs(xL - X[1]);
            X[1] = xL;
            X[0] += dir * d;
            Y[0] -= int(d * tn);
        }
    }
    Y[1] = Y[0] + dir * R((X[0] - X[1]) * tn);
    X[2] = X[1], X[3] = X[0];
    const int across = Fw + R(sc * width) + Fw;
    Y[2] = Y[1] + across;
    Y[3] = Y[0] + across;
    // Ends square to the beam.
    const double k = sc * (width / 2.0 + w) * sn;
    const bool square_column_end = Q || (H && kind != kConnection_End_Plate);
    const bool square_free_end = H || Q;
    if (square_column_end) {
        X[1] -= dir * R(k * cs), Y[1] += R(k * sn);
        X[2] += dir * R(k * cs), Y[2] -= R(k * sn);
    }
    if (square_free_end) {
        X[0] -= dir * R(k * cs), Y[0] += R(k * sn);
        X[3] += dir * R(k * cs), Y[3] -= R(k * sn);
    }
    if (H && kind == kConnection_End_Plate && !Q) {
        const double t_st = b.stiffeners ? b.stiffener_plate.t : 0.0;
        const double k2 = sc * sn * (t_st + width / 2.0 + w);
        X[0] -= dir * R(k2 * cs), Y[0] += R(k2 * sn);
        X[3] -= dir * R(k2 * cs), Y[3] += R(k2 * sn);
    }
    if (w > 0.1) {
        fill(f.colour_weld, -1);
        // Shrink each end by the weld leg in its own form.
        const int G = R(sc * w * tn), C = R(sc * w * cs), D = R(sc * w * sn);
        if (square_free_end) {
            X[0] -= dir * (C - D), Y[0] += C + D, X[3] -= dir * (C + D), Y[3] += D - C;
        } else {
            X[0] -= dir * Wl, Y[0] += Fw + G, X[3] -= dir * Wl, Y[3] += G - Fw;
        }
        if (square_column_end) {
            X[1] += dir * (C + D), Y[1] += C - D, X[2] += dir * (C - D), Y[2] -= C + D;
        } else {
            X[1] += dir * Wl, Y[1] += Fw - G, X[2] += dir * Wl, Y[2] -= G + Fw;
        }
    }
    fill(f.colour_plate, black);
}
