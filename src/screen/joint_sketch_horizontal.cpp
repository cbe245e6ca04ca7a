// Horizontal connection of frame corners and T-joints of variant 2, where
// the beam runs over the column head: the end plate lying under the beam
// with the welds of the column flanges to it, and the side labels "links"
// and "rechts" at both ends of the column head.
#include <cmath>

#include "foundation/constants.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"

namespace {

using Pt = Sketch_Point;

void Label(int x, int y, const char* text) {
    Draw_Boxed_Text(x, y, text, 0, Screen_Colors.Color_Blue, 1);
}

// Weld triangle with legs r (mm) along theta and theta + gamma.
void B(const Sketch_Frame& f, const Sketch_Side& s, Pt P, double r, double theta, double gamma) {
    // Written as a negated comparison so that a NaN leg is dropped along with zero and negative
    // ones; a side without a weld simply passes 0.
    if (!(r > 0.0)) return;
    Sketch_Weld(f, s, P.x, P.y, R(f.scale * r), theta, gamma);
}
// Fillet weld of throat a: legs a / cos(gamma / 2).
void W(const Sketch_Frame& f, const Sketch_Side& s, Pt P, double a, double theta, double gamma) {
    // The throat is the height of an isosceles triangle with apex angle gamma, so leg = a /
    // cos(gamma / 2): a = 5 mm in a right angle gives 7.07 mm.
    B(f, s, P, a / std::cos(gamma / 2.0), theta, gamma);
}

}  // namespace

// Corner P1, the plate's lower end on the beam side, fixes the position of the whole plate; the
// other corners and the weld points Qr and Qn are stepped off from it along the beam's slope. The
// kind check keeps these labels apart from those of Sketch_Horizontal_Labels.
void Sketch_Horizontal_End_Plate(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    if (js.connection_kind != kConnection_End_Plate || !(f.corner_v2 || f.tee_v2)) return;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, c = s.cos_b, si = s.sin_b, tn = s.tan_b, ab = s.alpha_b;
    // Must stay ahead of the divisions by c below.
    if (std::fabs(c) < kSketch_Tiny) return;
    const double h = b.face_profile.d1, tp = js.end_plate.t, lp = js.end_plate.l;
    const double hpo = js.end_plate_top, hpu = js.end_plate_bottom;
    const int dir = s.dir;
    // Screen y grows downward, and tp / c is the plate's thickness measured vertically. With slope
    // 0, scale 0.5, h = 300, tp = 20 and hpu = 20, P1 lies 10 pixels outward of x_f and 160 below
    // y_t.
    const Pt P1{s.x_f + dir * R(sc * hpu * c),
                s.y_t + R(sc * h) + R(sc * tp / c) - R(sc * hpu * si)};
    const Pt P0{P1.x - dir * R(sc * tp * si), P1.y - R(sc * tp * c)};
    // P2 and P3 add the same rounded steps to P1 and P0, so the outline stays a true parallelogram
    // after rounding.
    const Pt P2{P1.x - dir * R(sc * lp * c), P1.y + R(sc * lp * si)};
    const Pt P3{P0.x - dir * R(sc * lp * c), P0.y + R(sc * lp * si)};
    const int xs[4] = {P0.x, P1.x, P2.x, P3.x}, ys[4] = {P0.y, P1.y, P2.y, P3.y};
    Draw_Quad(xs, ys, f.colour_plate, 1, Screen_Colors.Color_Black);

    // "links" marks the plate's left end, "rechts" its right end.
    if (dir > 0) {
        Label(P2.x - 20, P2.y + 6, "links");
        Label(P1.x, P1.y + 6, "rechts");
    } else {
        Label(P2.x, P2.y + 6, "rechts");
        Label(P1.x - 20, P1.y + 6, "links");
    }

    // Welds of the column flanges to the plate.
    const Steel_Profile& col = f.c.column.profile;
    // The flange at the connection plane is d6 on the right side and d4 on the left; the far
    // flange takes the other one.
    const double hc = col.d1, t_n = dir > 0 ? col.d6 : col.d4, t_r = dir > 0 ? col.d4 : col.d6;
    const double ao = js.weld_flange_top.a, au = js.weld_flange_bottom.a;
    if (f.tee_v2 && b.has_haunch) {
        // At the feet of the haunch plates, L_v beyond each column face.
        const double sv = std::sin(s.alpha_v), av = s.alpha_v;
        if (std::fabs(sv) < kSketch_Tiny) return;
        // A haunch plate of thickness t cut horizontally is t / sin(alpha_v) wide: 10 mm at 30
        // degrees gives 20 mm.
        const int Lv = R(sc * b.haunch_length), foot = R(sc * b.haunch_flange_thickness / sv);
        const int xn = s.x_f + dir * Lv, xo = s.x_f - dir * R(sc * hc) - dir * Lv;
        W(f, s, {xn, P2.y}, au, kPi, av);
        W(f, s, {xn - dir * foot, P2.y}, au, kPi, av);
        W(f, s, {xo, P2.y}, ao, 0.0, -av);
        W(f, s, {xo + dir * foot, P2.y}, ao, 0.0, -av);
        return;
    }
    // Leg lengths of the outer fillets, compared below with the plate's projections to see whether
    // the weld fits there.
    const double Lo = ao / std::cos((kPi / 2.0 - ab) / 2.0);
    const double Lu = au / std::cos((kPi / 2.0 + ab) / 2.0);
    const Pt Qr{P2.x + dir * R(sc * hpo * c), P2.y - R(sc * hpo * si)};
    // Three cases by projection, here with slope 0 and ao = 5 (leg 7.07): hpo = 10 takes the
    // fillet outside the column face, hpo = 0 a wedge of leg 5 turned inward over the flange, and
    // a negative hpo a wedge against the plate's end at P2.
    if (Lo <= hpo + 0.001)
        W(f, s, Qr, ao, ab + kPi, kPi / 2.0 - ab);
    else if (hpo > -0.001)
        B(f, s, Qr, ao, 3.0 * kPi / 2.0, kPi / 2.0 + ab);
    else
        B(f, s, P2, ao, kPi / 2.0 + ab, kPi / 2.0);
    // The inner fillet needs a plate that reaches past the flange's inner face; t_r / c is the
    // flange thickness along the slope.
    if (hpo > -t_r / c)
        W(f, s, {Qr.x + dir * R(sc * t_r), Qr.y - R(sc * t_r * tn)}, ao, 3.0 * kPi / 2.0,
          ab + kPi / 2.0);
    const Pt Qn{P1.x - dir * R(sc * hpu * c), P1.y + R(sc * hpu * si)};
    if (f.corner_v2 && b.has_haunch) {
        // At the haunch's foot.
        const double sd = std::sin(s.alpha_v - ab);
        if (std::fabs(sd) < kSketch_Tiny) return;
        // Already in pixels, so it is not scaled again below.
        const double along = sc * b.haunch_flange_thickness / sd;
        B(f, s, Qn, au, s.alpha_v + kPi, ab - s.alpha_v);
        B(f, s, {Qn.x - dir * R(along * c), Qn.y + R(along * si)}, au, s.alpha_v + kPi,
          ab - s.alpha_v);
        return;
    }
    if (Lu <= hpu + 0.001)
        W(f, s, Qn, au, 3.0 * kPi / 2.0, kPi / 2.0 + ab);
    else if (hpu > -0.001)
        B(f, s, Qn, au, ab + kPi, kPi / 2.0 - ab);
    else
        B(f, s, P1, au, ab, kPi / 2.0);
    if (hpu > -b.face_profile.d6 / c)
        W(f, s, {Qn.x - dir * R(sc * t_n), Qn.y + R(sc * t_n * tn)}, au, ab + kPi, kPi / 2.0 - ab);
}

void Sketch_Horizontal_Labels(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    if (js.connection_kind != kConnection_Welded || !(f.corner_v2 || f.tee_v2)) return;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, tn = s.tan_b;
    const Steel_Profile& col = f.c.column.profile;
    const double t_r = s.dir > 0 ? col.d4 : col.d6;
    const int dir = s.dir;
    Pt near{s.x_f, s.y_t + R(sc * b.face_profile.d1)};
    // The far end sits lower by the column depth times the slope, as the beam falls towards it.
    Pt far{s.x_f - dir * R(sc * col.d1), near.y + R(sc * col.d1 * tn)};
    if (f.tee_v2) {
        far.x += dir * R(sc * t_r), far.y -= R(sc * t_r * tn);
        const double sv = std::sin(s.alpha_v);
        if (b.has_haunch && std::fabs(sv) > kSketch_Tiny) {
            // Replaces the x set above, while y stays at the beam's underside; with sin(alpha_v)
            // near 0 the labels keep their places at the column.
            far.x = s.x_f - dir * R(sc * col.d1) - dir * R(sc * b.haunch_length) +
                    dir * R(sc * b.haunch_flange_thickness / sv);
            near.x = s.x_f + dir * R(sc * b.haunch_length);
        }
    }
    Label(far.x + 2, far.y + 8, dir > 0 ? "links" : "rechts");
    Label(near.x + 2, near.y + 8, dir > 0 ? "rechts" : "links");
}
