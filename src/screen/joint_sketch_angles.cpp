// Flange angles in the joint elevation: the cross-sections of the upper and
// the lower angle at the connection face, the bolt through each column leg
// and the column flange (with the backing plate behind the flange), and the
// bolts through the beam legs and the beam flanges.  The right side's
// figure is the left side's mirrored about the connection plane; each side
// reads only its own Joint_Side.
#include <algorithm>

#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_sketch.h"

namespace {

// Orientation codes of the axis-parallel bolt symbol.
constexpr int kHead_Right = 0, kHead_Up = 1, kHead_Left = 2;

void Angle_Section(const Sketch_Frame& f, const Sketch_Side& s, int y, bool below) {
    Profile_Sketch_Params p;
    Init_Profile_Sketch_Params(&p);
    p.x = s.x_f, p.y = y;
    p.scale = f.scale;
    p.fill_colour = f.colour_plate;
    p.line_width = 1;
    p.line_colour = Screen_Colors.Color_Black;
    p.profile = &s.side->angle_profile;
    p.flip_horizontal = s.dir < 0 ? 1 : 0;
    p.flip_vertical = below ? 1 : 0;
    Draw_Profile_Sketch(&p, 0);
}

}  // namespace

void Sketch_Flange_Angles(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    if (js.connection_kind != kConnection_Flange_Angles) return;
    if (f.corner_v3 && f.c.intermediate_plate.t > 0.1) return;
    const double sc = f.scale;
    const int dir = s.dir, black = Screen_Colors.Color_Black;
    const Steel_Profile& a = js.angle_profile;
    const double l1 = a.d1, t1 = a.d2, l2 = a.d3, t2 = a.d4;
    const Steel_Profile& face = js.beam.face_profile;
    const Steel_Profile& col = f.c.column.profile;
    // The column flange at the side's face: the second one on the right.
    const double t_fc = s.index == 0 ? col.d6 : col.d4;
    const double t_bp = js.has_packing ? js.packing_plate.t : 0.0;
    const int y_B = s.y_t + R(sc * face.d1);
    // Column flange's inner face, then the backing plate behind it.
    const int x_n = s.x_f - dir * R(sc * t_fc);
    const int x_b = x_n - dir * R(sc * t_bp);
    const int x_h = s.x_f + dir * R(sc * t2);
    const int half_bp = R(0.5 * sc * js.packing_plate.l);
    const int head_washer = js.bolt.washers == 2 ? s.bolt_washer_height : 0;
    // Beam-leg bolts counted from the free end of leg 1 toward the column.
    const int n_t = std::clamp(js.angle_rows, 0, kJoint_Max_Rows);
    auto beam_leg_x = [&](int i) {
        return s.x_f + dir * (R(sc * l1) - R(sc * js.angle_end_et) - i * R(sc * js.angle_pitch_pt));
    };
    auto column_leg_bolt = [&](int y) {
        if (t_bp > 0.1)
            Draw_Outlined_Box(x_n, y - half_bp, x_b, y + half_bp, f.colour_stiffener, 1,
                              f.colour_weld);
        // Head on the angle's leg, nut behind the column flange.
        if (dir > 0)
            Draw_Bolt_Side_View(x_h, y, x_b, y, s.bolt_shank, s.bolt_head, s.bolt_head_height,
                                s.bolt_nut_height, head_washer, s.bolt_washer_height, s.bolt_washer,
                                kHead_Right, f.colour_bolt, 1, black);
        else
            Draw_Bolt_Side_View(x_b, y, x_h, y, s.bolt_shank, s.bolt_head, s.bolt_head_height,
                                s.bolt_nut_height, head_washer, s.bolt_washer_height, s.bolt_washer,
                                kHead_Left, f.colour_bolt, 1, black);
    };

    // Upper angle: leg 1 on the beam's top flange, leg 2 up the column.
    Angle_Section(f, s, s.y_t, false);
    column_leg_bolt(s.y_t - R(sc * l2) + R(sc * js.first_row_edge));
    for (int i = 0; i < n_t; ++i) {
        const int x = beam_leg_x(i);
        Draw_Bolt_Side_View(x, s.y_t - R(sc * t1), x, s.y_t + R(sc * face.d4), s.bolt_shank,
                            s.bolt_head, s.bolt_head_height, s.bolt_nut_height, head_washer,
                            s.bolt_washer_height, s.bolt_washer, kHead_Up, f.colour_bolt, 1, black);
    }

    // Lower angle, upside down: the bolts keep their head end up, so the
    // nut sits inside the beam and the head under the angle.
    Angle_Section(f, s, y_B, true);
    column_leg_bolt(y_B + R(sc * l2) - R(sc * js.first_row_edge));
    for (int i = 0; i < n_t; ++i) {
        const int x = beam_leg_x(i);
        Draw_Bolt_Side_View(x, y_B - R(sc * face.d6), x, y_B + R(sc * t1), s.bolt_shank,
                            s.bolt_head, s.bolt_nut_height, s.bolt_head_height,
                            s.bolt_washer_height, head_washer, s.bolt_washer, kHead_Up,
                            f.colour_bolt, 1, black);
    }
}
