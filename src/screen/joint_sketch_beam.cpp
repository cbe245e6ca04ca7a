// The beam of a side in the joint elevation, with its haunch: the haunch
// triangle with its flange strip, the beam stub with web area, flange
// strips, the packings of a cover-plate splice, and its edges.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"

namespace {

struct Pt {
    int x, y;
};

void Fill(const Pt* p, int n, int colour) {
    int xs[8], ys[8];
    for (int i = 0; i < n; ++i) xs[i] = p[i].x, ys[i] = p[i].y;
    Draw_Polygon(n, xs, ys, colour, -1, -1);
}

void Line(Pt a, Pt b, int colour = -2) {
    Draw_Line(a.x, a.y, b.x, b.y, colour == -2 ? Screen_Colors.Color_Black : colour, 1);
}

// x of the face from which the haunch and the beam start.
int Layer_Face(const Sketch_Side& s, double sc) {
    return s.x_f + s.dir * R(0.5 * sc * s.layer);
}

// A haunch triangle P0 P1 P2 with, when P3 is given, its flange strip
// P1 P2 P3 P4, and the black edges.
void Haunch_Figure(const Sketch_Frame& f, Pt P0, Pt P1, Pt P2, const Pt* P3, Pt P4) {
    const Pt tri[3] = {P0, P1, P2};
    Fill(tri, 3, f.colour_web);
    if (P3) {
        const Pt q[4] = {P1, P2, *P3, P4};
        Fill(q, 4, f.colour_flange);
        Line(*P3, P4);
    }
    Line(P1, P2);
    Line(P0, P1);
}

}  // namespace

bool Sketch_Haunch_Drawn(const Sketch_Frame& f, const Sketch_Side& s) {
    return s.side->beam.has_haunch && !f.tee_v2 && std::fabs(s.cos_v) >= kSketch_Tiny &&
           std::fabs(std::sin(s.alpha_v - s.alpha_b)) >= kSketch_Tiny;
}

void Sketch_Haunch(const Sketch_Frame& f, const Sketch_Side& s) {
    if (!Sketch_Haunch_Drawn(f, s)) return;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, Lv = b.haunch_length, tfv = b.haunch_flange_thickness;
    const int dir = s.dir;
    const double d = Section_Depth_In_Joint_Plane(&b), hv = Sketch_Haunch_Height(b);
    int xf = Layer_Face(s, sc);
    if (js.connection_kind == kConnection_End_Plate && !f.corner_v2)
        xf += dir * R(sc * js.end_plate.t);
    if (js.connection_kind == kConnection_Flange_Angles) xf += dir * R(sc * js.angle_gap);
    int y0 = s.y_t + R(sc * d);
    if (js.connection_kind == kConnection_End_Plate && f.corner_v2)
        y0 += R(sc * js.end_plate.t / s.cos_b);
    else if (b.haunch_both_flanges)
        y0 += R(sc * hv);
    const double psi = s.alpha_v - s.alpha_b;
    const bool rolled = b.profile.rolled != 0;
    const double den = rolled ? std::sin(psi) : std::cos(psi);
    const bool strip = tfv > 0.001 && std::fabs(den) >= kSketch_Tiny;
    const double k = strip ? sc * tfv / den : 0.0;

    const Pt P0{xf, y0}, P1{xf, y0 + R(sc * hv)};
    const Pt P2{xf + dir * R(sc * Lv), y0 - R(sc * Lv * s.tan_b)};
    const Pt P3 = rolled ? Pt{P2.x - dir * R(k * s.cos_b), P2.y + R(k * s.sin_b)}
                         : Pt{P2.x - dir * R(k * s.sin_b), P2.y - R(k * s.cos_b)};
    const Pt P4{P1.x, P1.y - R(sc * tfv / s.cos_v)};
    Haunch_Figure(f, P0, P1, P2, strip ? &P3 : nullptr, P4);

    if (!b.haunch_both_flanges) return;
    const int y0u = s.y_t + R(sc * hv);
    const Pt Q0{xf, y0u}, Q1{xf, y0u - R(sc * hv)}, Q2{P2.x, y0u + R(sc * Lv * s.tan_b)};
    const Pt Q3{P3.x, rolled ? Q2.y - R(k * s.sin_b) : Q2.y + R(k * s.cos_b)};
    const Pt Q4{Q1.x, Q1.y + R(sc * tfv / s.cos_v)};
    Haunch_Figure(f, Q0, Q1, Q2, strip ? &Q3 : nullptr, Q4);
}

// The two haunches under a beam carried over the column, one at each face.
void Sketch_Tee_Haunches(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    if (!f.tee_v2 || !b.has_haunch) return;
    const double sa = std::sin(s.alpha_v);
    // Without a slope the haunch has neither height nor flange: nothing drawn.
    if (std::fabs(sa) < kSketch_Tiny || std::fabs(s.cos_v) < kSketch_Tiny) return;
    const double sc = f.scale, Lv = b.haunch_length, tfv = b.haunch_flange_thickness;
    const double hv = Sketch_Haunch_Height(b);
    const int hc = R(sc * b.profile.d1);
    const bool end_plate = js.connection_kind == kConnection_End_Plate;
    const double projection[2] = {js.end_plate_bottom + Lv, js.end_plate_top + Lv};
    const int face_x[2] = {s.x_f, s.x_f - R(sc * Column_Depth(f))};
    for (int i = 0; i < 2; ++i) {
        const int away = i == 0 ? 1 : -1;
        Pt P0{face_x[i], s.y_t + hc};
        if (end_plate && projection[i] > 0.1) P0.y += R(sc * js.end_plate.t);
        const Pt P1{P0.x, P0.y + R(sc * hv)}, P2{P0.x + away * R(sc * Lv), P0.y};
        const Pt P3{P2.x - away * R(sc * tfv / sa), P2.y};
        const Pt P4{P1.x, P1.y - R(sc * tfv / s.cos_v)};
        Haunch_Figure(f, P0, P1, P2, tfv > 0.001 ? &P3 : nullptr, P4);
    }
}

namespace {

// Packing plates of a cover-plate splice on this side's beam, at one of the
// four positions (0 above the upper flange, 1 under it, 2 under the lower
// flange, 3 above it).
struct Packing {
    bool present = false;
    int height = 0;
    double thickness = 0;
};

Packing Packing_At(const Sketch_Frame& f, const Sketch_Side& s, const Splice_Plate_Set& set,
                   bool inner) {
    Packing p;
    const double t = inner ? set.inner.t : set.outer.t;
    const double k = inner ? set.dt_inner : set.dt_outer;
    const bool here = s.index == 0 ? k > 0.001 : k < -0.001;
    if (t > 0.001 && here) {
        p.present = true;
        p.thickness = std::fabs(k);
        p.height = R(f.scale * p.thickness);
    }
    return p;
}

}  // namespace

namespace {

// The outline of the beam in the sketch: the points at the flanges' near
// (P0 top, P1 bottom) and far ends (P3 top, P2 bottom), and the kind of
// its ends; m and den of the diagonal corner's mitre.
struct Beam_Outline {
    Pt P0, P1, P2, P3;
    bool square_far = false, square_v2 = false;
    double m = 0.0, den = 1.0;
};

// 4. Near end of the beam: the mitre of the diagonal corner (k along the
// mitre), the plumb or square end of the horizontal corner, the lying
// T-joint.
void Near_End(const Sketch_Frame& f, const Sketch_Side& s, Beam_Outline& o, double k) {
    const Joint_Side& js = *s.side;
    const double sc = f.scale, sn = s.sin_b, cs = s.cos_b, tn = s.tan_b;
    const int dir = s.dir;
    const double hb = js.beam.profile.d1, hc = Column_Depth(f), Lb = f.layout.L[s.index];
    const double ts = s.plate_present ? s.plate.t : 0.0;
    const double tp = js.end_plate.t, hpo = js.end_plate_top;
    const bool lying = js.connection_kind == kConnection_End_Plate && js.stiffener_mode == 1;
    const bool welded_plate = js.connection_kind == kConnection_Welded && ts > 0.1;
    const bool plumb_v2 = f.corner_v2 && (welded_plate || lying);
    o.square_v2 = f.corner_v2 && !plumb_v2;
    Pt& P0 = o.P0;
    Pt& P1 = o.P1;
    const bool square_v2 = o.square_v2;
    if (f.corner_v3) {
        P0.x -= dir * (R(sc * hc) - R(k * cs));
        P0.y += R(sc * hc * tn) - R(k * sn);
        P1.x += dir * R(k * cs);
        P1.y -= R(k * sn);
    } else if (plumb_v2) {
        P0.x = P1.x = s.x_f - dir * R(sc * hc);
        P0.y += R(sc * hc * tn);
        P1.y += R(sc * hc * tn);
        if (welded_plate) {
            P0.x += dir * R(sc * ts), P1.x += dir * R(sc * ts);
            P0.y -= R(sc * ts * tn), P1.y -= R(sc * ts * tn);
        } else {
            P0.x -= dir * R(sc * hpo * cs), P1.x -= dir * R(sc * hpo * cs);
            P0.y += R(sc * hpo * cs * tn), P1.y += R(sc * hpo * cs * tn);
        }
    } else if (square_v2) {
        P1.x -= dir * (R(sc * hc) + R(sc * hpo * cs) + R(sc * tp * sn));
        P1.y += R(sc * hc * tn) + R(sc * hpo * cs * tn) + R(sc * tp * tn * sn);
        P0 = {P1.x - dir * R(sc * hb * sn), P1.y - R(sc * hb * cs)};
    } else if (f.tee_v2) {
        P1.x -= dir * (R(sc * hc) + R(sc * Lb));
        P1.y += R(sc * hc * tn) + R(sc * Lb * tn);
        P0 = {P1.x, P1.y - R(sc * hb / cs)};
    }
}

// 6. Head plate of the horizontal frame corner.
void Sketch_Head_Plate(const Sketch_Frame& f, const Sketch_Side& s, Pt P0, Pt P1) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    const double sc = f.scale, sn = s.sin_b, cs = s.cos_b;
    const int dir = s.dir;
    const double t1 = js.beam.profile.d4, t2 = js.beam.profile.d6;
    const bool lying = js.connection_kind == kConnection_End_Plate && js.stiffener_mode == 1;
    const int black = Screen_Colors.Color_Black;
    const double tk = c.head_plate_thickness;
    if (!(f.corner_v2 && js.connection_kind == kConnection_End_Plate && tk > 0.1)) return;
    Pt Q0, Q1, Q2, Q3;
    if (lying) {
        Q0 = {P0.x, P0.y + R(0.5 * sc * t1)};
        Q1 = {Q0.x - dir * R(sc * tk), Q0.y};
        Q3 = {P1.x, P1.y - R(0.5 * sc * t2)};
        Q2 = {Q3.x - dir * R(sc * tk), Q3.y};
    } else {
        Q0 = {P0.x + dir * R(0.5 * t1 * sc * sn), P0.y + R(0.5 * t1 * sc * cs)};
        Q3 = {P1.x - dir * R(0.5 * t2 * sc * sn), P1.y - R(0.5 * t2 * sc * cs)};
        const int dx = -dir * R(sc * tk * cs), dy = R(sc * tk * sn);
        Q1 = {Q0.x + dx, Q0.y + dy};
        Q2 = {Q3.x + dx, Q3.y + dy};
    }
    const int xs[4] = {Q0.x, Q1.x, Q2.x, Q3.x}, ys[4] = {Q0.y, Q1.y, Q2.y, Q3.y};
    Draw_Quad(xs, ys, f.colour_stiffener, 1, black);
}

// 7. The flange strips of a cover-plate splice's I-beam.
void Splice_Flange_Strips(const Sketch_Frame& f, const Steel_Profile& lp, const Beam_Outline& o) {
    const double sc = f.scale;
    const Pt P0 = o.P0, P1 = o.P1, P2 = o.P2, P3 = o.P3;
    if (lp.d4 > 0.001) {
        const Pt in0{P0.x, P0.y + R(sc * lp.d4)}, in1{P3.x, P3.y + R(sc * lp.d4)};
        const Pt q[4] = {P0, in0, in1, P3};
        Fill(q, 4, f.colour_flange);
        Line(in0, in1);
        Line(P0, in0);
    }
    if (lp.d6 > 0.001) {
        const Pt in0{P1.x, P1.y - R(sc * lp.d6)}, in1{P2.x, P2.y - R(sc * lp.d6)};
        const Pt q[4] = {P1, P2, in1, in0};
        Fill(q, 4, f.colour_flange);
        Line(in0, in1);
        Line(P1, in0);
    }
}

// 7. Flange strips of the beam, with the haunch flange's end where the
// haunch is built of plates; returns the haunch's end H.
Pt Flange_Strips(const Sketch_Frame& f, const Sketch_Side& s, const Beam_Outline& o, bool haunch,
                 bool plates_haunch) {
    const Beam_Member& b = s.side->beam;
    const double sc = f.scale, sn = s.sin_b, cs = s.cos_b, tn = s.tan_b;
    const int dir = s.dir;
    const double t1 = b.profile.d4, t2 = b.profile.d6;
    const Pt P0 = o.P0, P1 = o.P1, P2 = o.P2, P3 = o.P3;
    const bool square_far = o.square_far, square_v2 = o.square_v2;
    const double m = o.m, den = o.den;
    const bool lying =
        s.side->connection_kind == kConnection_End_Plate && s.side->stiffener_mode == 1;
    Pt H{};
    if (t1 > 0.001) {
        Pt in_near;
        if (square_v2)
            in_near = {P0.x + dir * R(sc * t1 * sn), P0.y + R(sc * t1 * cs)};
        else if (f.corner_v3) {
            const double k1 = sc * t1 * std::cos(m) / den;
            in_near = {P0.x + dir * R(k1), P0.y + R(sc * t1) - R(k1 * tn)};
        } else
            in_near = {P0.x, P0.y + R(sc * t1 / cs)};
        const Pt in_far = square_far ? Pt{P3.x + dir * R(sc * t1 * sn), P3.y + R(sc * t1 * cs)}
                                     : Pt{P3.x, P3.y + R(sc * b.face_profile.d4)};
        const Pt q[4] = {P0, in_near, in_far, P3};
        Fill(q, 4, f.colour_flange);
        Line(in_near, in_far);
        if (!f.tee_v2) Line(P0, in_near);
    }
    if (t2 > 0.001) {
        Pt outer = P1, in_near;
        if (f.tee_v2)
            in_near = {P1.x, P1.y - R(sc * t2 / cs)};
        else if (haunch && f.corner_v2)
            in_near = {P1.x - dir * R(sc * t2 * sn), P1.y - R(sc * t2 * cs)};
        else if (haunch && b.profile.rolled)
            in_near = {P1.x, P1.y - R(sc * t2 / cs)};
        else if (plates_haunch) {
            H = {P1.x + dir * R(sc * b.haunch_length), P1.y - R(sc * b.haunch_length * tn)};
            outer = H;
            in_near = {H.x, H.y - R(sc * t2 / cs)};
        } else if (square_far || (f.corner_v2 && lying))
            in_near = {P1.x, P1.y - R(sc * t2 / cs)};
        else if (f.corner_v2)
            in_near = {P1.x - dir * R(sc * t2 * sn), P1.y - R(sc * t2 * cs)};
        else if (f.corner_v3) {
            const double k2 = sc * t2 * std::cos(m) / den;
            in_near = {P1.x - dir * R(k2), P1.y + R(k2 * tn) - R(sc * t2)};
        } else
            in_near = {P1.x, P1.y - R(sc * b.face_profile.d6)};
        const Pt in_far = square_far ? Pt{P2.x - dir * R(sc * t2 * sn), P2.y - R(sc * t2 * cs)}
                                     : Pt{P2.x, P2.y - R(sc * t2)};
        const Pt q[4] = {outer, in_near, in_far, P2};
        Fill(q, 4, f.colour_flange);
        Line(in_near, in_far);
        if (!f.tee_v2) Line(outer, in_near);
        const double psi = s.alpha_v - s.alpha_b;
        const double tfv = b.haunch_flange_thickness;
        if (plates_haunch && std::fabs(std::cos(psi)) >= kSketch_Tiny &&
            std::fabs(std::sin(psi)) >= kSketch_Tiny) {
            const double back = sc * tfv / std::sin(psi);
            const Pt up{H.x, H.y - R(sc * tfv / s.cos_v)};
            const Pt along{H.x - dir * R(back * cs), H.y + R(back * sn)};
            const Pt tri[3] = {H, up, along};
            Fill(tri, 3, f.colour_flange);
            Line(up, along);
        }
    }
    return H;
}

// The mitre of the diagonal frame corner: the plate's shift k along the
// beam, the cosine den and the plate angle m (radians); false when the
// plate lies along the beam (nothing is drawn).
bool Corner_Mitre(const Sketch_Frame& f, const Sketch_Side& s, double* k, double* den, double* m) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    *m = js.end_plate_angle * kRadians_Per_Degree;
    *den = std::cos(M_PI / 2.0 - *m - s.alpha_b);
    if (std::fabs(*den) < kSketch_Tiny) return false;
    double tm = js.end_plate.t;
    if (js.connection_kind == kConnection_Welded && c.intermediate_plate.t > 0.1)
        tm = c.intermediate_plate.t / 2.0;
    *k = f.scale * tm / *den;
    return true;
}

// The x of the beam's start: the layer face, moved by the end plate, the
// angles' gap or half the splice gap where the beam meets a column face.
int Beam_Start_X(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    const double sc = f.scale;
    const int dir = s.dir;
    const int kind = js.connection_kind;
    int x0 = Layer_Face(s, sc);
    if (!(f.corner_v2 || f.corner_v3 || f.tee_v2)) {
        if (kind == kConnection_End_Plate) x0 += dir * R(sc * js.end_plate.t);
        if (kind == kConnection_Flange_Angles) x0 += dir * R(sc * js.angle_gap);
        if (kind == kConnection_Cover_Plates) x0 += dir * R(0.5 * sc * f.c.beam_gap);
    }
    return x0;
}

// The beam's edges: the lower flange line (grey below a haunch of plates,
// with the haunch's own line to H), the upper one (P: the beam's corners
// P0 to P3) and, where the beam
// does not end on a column face, the near end.
void Beam_Edges(const Sketch_Frame& f, const Sketch_Side& s, const Pt (&P)[4], Pt H,
                bool plates_haunch) {
    const Joint_Connection& c = f.c;
    const int kind = s.side->connection_kind;
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    if (plates_haunch) {
        Line(P[2], P[1], Screen_Colors.Color_Grey_180);
        Line(H, P[2]);
    } else {
        Line(P[2], P[1]);
    }
    Line(P[0], P[3]);
    bool near_line = false;
    if (f.has_column && !f.corner_v3)
        near_line = !f.tee_v2;
    else
        near_line = (kind == kConnection_Cover_Plates && c.beam_gap > 0.001) || s.layer > 0.1 ||
                    (f.corner_v3 && kind == kConnection_Welded && c.intermediate_plate.t > 0.1) ||
                    splice;
    if (near_line) Line(P[0], P[1]);
}

}  // namespace

void Sketch_Beam(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale;
    const int dir = s.dir;
    const int kind = js.connection_kind;
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    const bool cover = splice && c.right.connection_kind == kConnection_Cover_Plates;
    const bool haunch = Sketch_Haunch_Drawn(f, s);
    const double hb = b.profile.d1;
    const double sn = s.sin_b, cs = s.cos_b, tn = s.tan_b;
    const double d = Section_Depth_In_Joint_Plane(&b), hv = Sketch_Haunch_Height(b);
    const double Lb = f.layout.L[s.index];
    const double tp = js.end_plate.t;

    // Mitre of the diagonal frame corner.
    double k = 0.0, den = 1.0, m = 0.0;
    if (f.corner_v3 && !Corner_Mitre(f, s, &k, &den, &m)) return;

    // 1. Start of the beam.
    int y_t = s.y_t;
    if (b.inclined && kind == kConnection_End_Plate && (f.corner_v1 || f.tee_v1))
        y_t -= R(sc * tp * tn);
    const int x0 = Beam_Start_X(f, s);
    int y0 = y_t;

    // 2. Face points.
    double depth = d;
    Packing pack[4];
    int pack_x_end = x0;
    // A cover-plate splice draws each beam with its own profile.
    const Steel_Profile& lp = cover ? Sketch_Cover_Beam(f, s.index) : b.profile;
    if (cover) {
        const Splice_Plate_Set& top = c.cover_plates_top;
        const Splice_Plate_Set& bot = c.cover_plates_bottom;
        depth = lp.d1;
        if (top.outer.t > 0.001) {
            y0 = s.y_t + R(sc * top.outer.t);
        } else if (s.index == 0) {
            const double dz = c.beam_height_offset + c.right.beam.profile.z_s - lp.z_s;
            y0 = s.y_t + R(sc * dz);
        }
        pack[0] = Packing_At(f, s, top, false);
        pack[1] = Packing_At(f, s, top, true);
        pack[2] = Packing_At(f, s, bot, false);
        pack[3] = Packing_At(f, s, bot, true);
        if (pack[0].present) y0 += pack[0].height;
        pack_x_end = x0 + dir * (R(sc * top.outer.l / 2.0) - R(0.5 * sc * c.beam_gap));
    } else if (haunch && b.haunch_both_flanges) {
        y0 += R(sc * hv);
    }
    Pt P0{x0, y0}, P1{x0, y0 + R(sc * depth)};

    // 3. Far end.
    const bool square_far = haunch || b.has_end_plate_splice;
    Pt P2, P3;
    if (square_far) {
        const double L = 0.5 * hb + b.haunch_length;
        P2 = {P1.x + dir * R(sc * L), P1.y - R(sc * L * tn)};
        P3 = {P2.x - dir * R(sc * hb * sn), P2.y - R(sc * hb * cs)};
    } else {
        P2 = {P1.x + dir * R(sc * Lb), P1.y - R(sc * Lb * tn)};
        P3 = {P2.x, P0.y - R(sc * Lb * tn)};
    }

    // 4. Near end.
    Beam_Outline o{P0, P1, P2, P3, square_far, false, m, den};
    Near_End(f, s, o, k);
    P0 = o.P0, P1 = o.P1;

    // 5. Web area, with the packing over the upper flange before and after it.
    auto packing_box = [&](int i) {
        if (!pack[i].present) return;
        int ya = 0, yb = 0;
        switch (i) {
            case 0:
                ya = P0.y - pack[0].height, yb = P0.y;
                break;
            case 1:
                ya = P0.y + R(sc * lp.d4), yb = ya + pack[1].height;
                break;
            case 2:
                ya = P1.y, yb = P1.y + pack[2].height;
                break;
            default:
                yb = P1.y - R(sc * lp.d6), ya = yb - pack[3].height;
                break;
        }
        Draw_Outlined_Box(x0, ya, pack_x_end, yb, f.colour_stiffener, 1, f.colour_weld);
    };
    packing_box(0);
    const Pt web[4] = {P0, P1, P2, P3};
    Fill(web, 4, f.colour_web);

    Sketch_Head_Plate(f, s, P0, P1);

    Sketch_Beam_Stiffeners(f, s, {P1.x, P1.y});
    if (f.tee_v2) Sketch_Tee_Haunches(f, s);
    Sketch_Triangular_Rib(f, s, {P0.x, P0.y}, {P1.x, P1.y});

    // 7. Flange strips; 8. the splice's packings and straight strips.
    const bool plates_haunch = haunch && !b.profile.rolled && !f.corner_v2;
    Pt H{};
    if (cover) {
        for (int i = 0; i < 4; ++i) packing_box(i);
        if (Profile_Is_I_Family(lp.type)) Splice_Flange_Strips(f, lp, o);
    } else {
        H = Flange_Strips(f, s, o, haunch, plates_haunch);
    }

    // 9. Edges.
    Beam_Edges(f, s, {P0, P1, P2, P3}, H, plates_haunch);
    Sketch_Haunch_Splice(f, s, {P1.x, P1.y});
    Sketch_Beam_Web_Plates(f, s);
}
