// Welded connections in the joint elevation: the intermediate plate of a
// welded splice, the side plate of a welded horizontal frame corner, and
// the fillet and butt welds of the beam end as triangles whose height is
// the throat.
#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"

namespace {

struct Pt {
    int x, y;
};

// Binds the frame and the side so that the lists of welds below give only point, size and angles.
// Angles are in radians with pi / 2 pointing up the screen. It holds references and must not
// outlive the two objects.
struct Welder {
    const Sketch_Frame& f;
    const Sketch_Side& s;
    // Triangle with legs r (mm) from P along theta and theta + gamma; on the
    // left side mirrored about the vertical unless `as_is`.
    void B(Pt P, double r, double theta, double gamma, bool as_is = false) const {
        // The negated test drops NaN as well as zero and negative sizes, so callers may pass a
        // weld that is not there.
        if (!(r > 0.0)) return;
        // Mirroring reverses the sweep as well as the start: 0 turning to 90 degrees becomes 180
        // turning back to 90.
        if (s.dir < 0 && !as_is) theta = kPi - theta, gamma = -gamma;
        Draw_Wedge(P.x, P.y, R(f.scale * r), theta, gamma, f.colour_weld, 1,
                   Screen_Colors.Color_Black);
    }
    // Fillet weld of throat a: legs a / cos(gamma / 2).
    void W(Pt P, double a, double theta, double gamma, bool as_is = false) const {
        // With a right angle a throat of 5 gives legs of 7.07 mm, with 60 degrees 5.77. The cosine
        // ignores the sign, so a sweep in the negative direction works too.
        B(P, a / std::cos(gamma / 2.0), theta, gamma, as_is);
    }
};

// phi is the slope of the lower flange, which differs from the beam's when a haunch is drawn. The
// angles are written out for both halves of the splice, hence as_is in each call.
void Splice_Welds(const Welder& w, const Sketch_Side& s, double t_zw, double phi) {
    const Sketch_Frame& f = w.f;
    const Joint_Side& js = *s.side;
    const double sc = f.scale, ab = s.alpha_b;
    const double ao = js.weld_flange_top.a, au = js.weld_flange_bottom.a;
    const Steel_Profile& face = js.beam.face_profile;
    const int yB = s.y_t + R(sc * face.d1);
    // The four corners where the flange edges meet the joint at column x: outer and inner edge of
    // the top flange, then inner and outer edge of the bottom one.
    auto to = [&](int x) { return Pt{x, s.y_t}; };
    auto ti = [&](int x) { return Pt{x, s.y_t + R(sc * face.d4)}; };
    auto bi = [&](int x) { return Pt{x, yB - R(sc * face.d6)}; };
    auto bo = [&](int x) { return Pt{x, yB}; };
    if (t_zw > 0.1) {
        if (s.index == 0) {
            const int x = s.x_f + R(0.5 * sc * t_zw);
            w.W(to(x), ao, ab, kPi / 2.0 - ab, true);
            w.W(ti(x), ao, 3.0 * kPi / 2.0, kPi / 2.0 + ab, true);
            w.W(bo(x), au, 3.0 * kPi / 2.0, kPi / 2.0 + phi, true);
            w.W(bi(x), au, phi, kPi / 2.0 - phi, true);
        }
        const int x = s.x_f - R(0.5 * sc * t_zw);
        w.W(to(x), ao, kPi / 2.0, kPi / 2.0 - ab, true);
        w.W(ti(x), ao, kPi - ab, kPi / 2.0 + ab, true);
        w.W(bi(x), au, kPi / 2.0, kPi / 2.0 - phi, true);
        w.W(bo(x), au, kPi - phi, kPi / 2.0 + phi, true);
        return;
    }
    // Butt welds: a V from the outer face of each flange, with form 1 or 2
    // a second one from the inner face; form 1 half deep.
    const int form = js.weld_execution;
    const double k = form == 1 ? 0.5 : 1.0;
    const int x = s.x_f;
    // Two wedges from one point make the V: both start straight down along the joint, one sweeping
    // right and the other left until they meet the flange's outer face.
    w.B(to(x), k * ao, 3.0 * kPi / 2.0, kPi / 2.0 + ab, true);
    w.B(to(x), k * ao, -kPi / 2.0, -(kPi / 2.0 + ab), true);
    if (form != 0) {
        w.B(ti(x), k * ao, ab, kPi / 2.0 - ab, true);
        w.B(ti(x), k * ao, kPi - ab, ab - kPi / 2.0, true);
    }
    w.B(bo(x), k * au, phi, kPi / 2.0 - phi, true);
    w.B(bo(x), k * au, kPi - phi, phi - kPi / 2.0, true);
    if (form != 0) {
        w.B(bi(x), k * au, 3.0 * kPi / 2.0, kPi / 2.0 + phi, true);
        w.B(bi(x), k * au, -kPi / 2.0, -(kPi / 2.0 + phi), true);
    }
}

// Places the welds at an upright face. Angles are written for the right side and mirrored by the
// Welder for the left, except where as_is is passed. The top flange depends on the joint type and
// on a haunch along both flanges, the bottom flange only on whether a haunch is drawn.
void Column_Face_Welds(const Welder& w, const Sketch_Side& s, double t_sp, bool haunch) {
    const Sketch_Frame& f = w.f;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, ab = s.alpha_b, av = s.alpha_v, cb = s.cos_b;
    const double ao = js.weld_flange_top.a, au = js.weld_flange_bottom.a;
    const Steel_Profile& face = b.face_profile;
    const int x = s.x_f, yB = s.y_t + R(sc * face.d1);
    const Pt to{x, s.y_t}, ti{x, s.y_t + R(sc * face.d4)};
    const Pt bi{x, yB - R(sc * face.d6)}, bo{x, yB};
    // Beyond 18 degrees the outer fillet at a haunch flange is replaced by a wedge that reaches
    // into the flange.
    const bool steep = av > kPi / 10.0;
    if (!(haunch && b.haunch_both_flanges)) {
        if (f.c.joint_type == kJoint_Beam_Column) {
            const double e1 = js.column_end_e1;
            // A fillet needs its leg free on the column above the beam. A throat of 7 on a level
            // beam has a leg of 9.9 mm; with only 8 mm of column left the wedge is turned down
            // into the flange instead. An end distance up to 0.1 sets no limit.
            const double leg = ao / std::cos((kPi / 2.0 - ab) / 2.0);
            if (e1 > 0.1 && leg > e1 + 0.001)
                w.B(to, leg, ab, -kPi / 2.0);
            else
                w.W(to, ao, ab, kPi / 2.0 - ab);
            w.W(ti, ao, 3.0 * kPi / 2.0, kPi / 2.0 + ab);
        } else if (t_sp > 0.1) {
            // The wedge is as deep as the sloped side plate but does not pass through the flange:
            // 12 mm of plate on a flange of 10 gives 10.
            const double r = std::min(t_sp / cb, face.d4);
            if (f.tee_v1 || t_sp / cb >= face.d4 + 0.001)
                w.B(to, r, 3.0 * kPi / 2.0, s.dir * (ab + kPi / 2.0), true);
            else
                w.B(to, r, ab + kPi, kPi / 2.0 - ab, true);
        }
    } else {
        if (!steep)
            w.W(to, ao, kPi / 2.0, -(av + kPi / 2.0));
        else
            w.B(to, ao, -kPi / 2.0, kPi / 2.0 - av);
        w.W(Pt{x, s.y_t + R(sc * face.d6)}, ao, -kPi / 2.0, kPi / 2.0 - av);
    }
    if (!haunch) {
        w.W(bi, au, ab, kPi / 2.0 - ab);
        w.W(bo, au, 3.0 * kPi / 2.0, kPi / 2.0 + ab);
    } else {
        w.W(bi, au, av, kPi / 2.0 - av);
        if (!steep)
            w.W(bo, au, 3.0 * kPi / 2.0, kPi / 2.0 + av);
        else
            w.B(bo, au, av, kPi / 2.0 - av);
    }
}

// Places the welds of a beam lying on the column's end. The near corner is at the connection face,
// the far one a column depth away and lower by the slope: a depth of 300 with tan_b 0.1 drops 30
// mm.
void Horizontal_Welds(const Welder& w, const Sketch_Side& s, double t_sp, double a_1) {
    const Sketch_Frame& f = w.f;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, ab = s.alpha_b, tn = s.tan_b, cb = s.cos_b;
    const double ao = js.weld_flange_top.a, au = js.weld_flange_bottom.a;
    const Steel_Profile& col = f.c.column.profile;
    // The near and the far column flange change places between the two sides, so the sizes are
    // swapped by direction.
    const double t_n = s.dir > 0 ? col.d6 : col.d4, t_r = s.dir > 0 ? col.d4 : col.d6;
    const int dir = s.dir;
    const int yB = s.y_t + R(sc * b.face_profile.d1);
    const int xr = s.x_f - dir * R(sc * col.d1), yr = yB + R(sc * col.d1 * tn);
    if (f.corner_v2 && t_sp > 0.1 && a_1 > 0.1) {
        const double r = std::min(t_sp / cb, t_r);
        if (t_sp / cb >= t_r + 0.001)
            w.B(Pt{xr, yr}, r, 3.0 * kPi / 2.0, ab + kPi / 2.0);
        else
            w.B(Pt{xr, yr}, r, ab, kPi / 2.0 - ab);
    }
    // Without a haunch both faces of the far column flange are welded here; with one, the welds at
    // the haunch feet further down take their place.
    if (f.tee_v2 && !b.has_haunch) {
        w.W(Pt{xr, yr}, ao, ab + kPi, kPi / 2.0 - ab);
        w.W(Pt{xr + dir * R(sc * t_r), yr - R(sc * t_r * tn)}, ao, 3.0 * kPi / 2.0, ab + kPi / 2.0);
    }
    w.W(Pt{s.x_f, yB}, au, 3.0 * kPi / 2.0, ab + kPi / 2.0);
    Sketch_Horizontal_Labels(f, s);
    // The inner face of the near flange, one flange thickness further in and lower along the
    // slope. The negative sweep puts this fillet on the opposite side from the outer one.
    w.W(Pt{s.x_f - dir * R(sc * t_n), yB + R(sc * t_n * tn)}, au, 3.0 * kPi / 2.0, ab - kPi / 2.0);
    if (f.tee_v2 && b.has_haunch) {
        const double sv = std::sin(s.alpha_v), av = s.alpha_v;
        // A haunch without slope has no foot: its welds are left out.
        if (std::fabs(sv) < kSketch_Tiny || std::fabs(s.tan_v) < kSketch_Tiny) return;
        // The foot is the length a sloping flange covers on the level beam: 15 mm at 30 degrees
        // covers 15 / 0.5 = 30 mm. Each foot gets a weld at both of its ends.
        const int Lv = R(sc * b.haunch_length), foot = R(sc * b.haunch_flange_thickness / sv);
        const int xn = s.x_f + dir * Lv, xo = xr - dir * Lv;
        w.W(Pt{xn, yB}, au, kPi, av);
        w.W(Pt{xn - dir * foot, yB}, au, kPi, av);
        w.W(Pt{xo, yr}, ao, 0.0, -av);
        w.W(Pt{xo + dir * foot, yr}, ao, 0.0, -av);
    }
}

}  // namespace

// Draws the plates first so that the weld triangles lie over them, then hands the side to one of
// three weld routines by joint type. Other connection kinds and diagonal corners leave at once.
void Sketch_Welded(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    if (js.connection_kind != kConnection_Welded || f.corner_v3) return;
    const Joint_Connection& c = f.c;
    const double sc = f.scale;
    const int dir = s.dir;
    const int black = Screen_Colors.Color_Black;
    const Welder w{f, s};
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    // Zero stands for no intermediate plate and makes Splice_Welds draw butt welds instead of
    // fillets against the plate.
    const double t_zw = splice && c.intermediate_plate.t > 0.1 ? c.intermediate_plate.t : 0.0;
    if (t_zw > 0.0) {
        const int half = R(0.5 * sc * t_zw);
        const int top = s.y_t - R(sc * c.intermediate_plate_top);
        const int bottom = top + R(sc * c.intermediate_plate.l);
        const int xs[4] = {s.x_f - half, s.x_f + half, s.x_f + half, s.x_f - half};
        const int ys[4] = {top, top, bottom, bottom};
        Draw_Quad(xs, ys, f.colour_plate, 1, black);
    }
    const double t_sp = s.plate_present ? s.plate.t : 0.0, a_1 = s.plate_pos[1];
    const double tn = s.tan_b;
    if (f.corner_v2 && t_sp > 0.1) {
        const Steel_Profile& face = js.beam.face_profile;
        const int c0 = s.x_f - dir * R(sc * c.column.profile.d1);
        const int x0 = c0 + dir * R(sc * t_sp), x1 = x0 - dir * R(sc * t_sp);
        // The upper edge is level at the height of the top flange's inner face at x0: with a depth
        // of 300, a plate of 20 and tan_b 0.1 it lies 30 - 2 = 28 mm lower than at the near face.
        // The lower edge follows the slope.
        const int y0 =
            s.y_t + R(sc * face.d4) + R(sc * c.column.profile.d1 * tn) - R(sc * t_sp * tn);
        const int depth = R(sc * (face.d1 - face.d4));
        const int xs[4] = {x0, x1, x1, x0};
        const int ys[4] = {y0, y0, y0 + depth + R(sc * t_sp * tn), y0 + depth};
        Draw_Quad(xs, ys, f.colour_flange, 1, black);
        if (a_1 > 0.1) {
            w.W(Pt{x0, y0}, a_1, kPi / 2.0, kPi / 2.0);
            w.W(Pt{x0, y0}, a_1, 3.0 * kPi / 2.0, s.alpha_b + kPi / 2.0);
        }
    }
    const bool haunch = Sketch_Haunch_Drawn(f, s);
    if (splice)
        Splice_Welds(w, s, t_zw, haunch ? s.alpha_v : s.alpha_b);
    else if (f.corner_v2 || f.tee_v2)
        Horizontal_Welds(w, s, t_sp, a_1);
    else
        Column_Face_Welds(w, s, t_sp, haunch);
}
