// End-plate connections in the joint elevation: the end plate with its
// flange welds, the thermal separation layer and the numbered bolt rows;
// the bolts of a tension plate with their dimension chain; the plate pair
// along the cut of a diagonal frame corner with its welds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"

namespace {

// Fillet weld as a grey wedge; on the left side mirrored about the vertical.
void Weld(const Sketch_Frame& f, const Sketch_Side& s, int x, int y, int r, double start,
          double sweep) {
    // A weld that rounds to no pixels is left out.
    if (r <= 0) return;
    // Mirroring turns an angle into pi minus itself and reverses the sweep: a wedge from 0 through
    // a quarter turn becomes one from pi through minus a quarter turn. Callers therefore give
    // angles as for the right side.
    if (s.dir < 0) start = kPi - start, sweep = -sweep;
    Draw_Wedge(x, y, r, start, sweep, f.colour_weld, 1, Screen_Colors.Color_Black);
}

// Label of the turned bolt rows: room for any int.
char g_row_label[12];

// Rows of a side as read: at most 20 rows and 19 distances.
int Row_Count(int n) {
    // At 20 rows the last distance read is index 18, which is why the loops may use row_pitches[i
    // - 2] without a check of their own. A negative count gives no rows.
    return std::clamp(n, 0, kJoint_Max_Rows);
}

// In these two layouts Sketch_End_Plate uses the horizontal plate and its own bolt rows, in place
// of the upright plate with flange welds.
bool Horizontal_Connection(const Sketch_Frame& f) {
    return f.corner_v2 || f.tee_v2;
}

// Pixel sizes of one bolt: shank, head and washer are half widths, the others full heights or
// thicknesses. Sizes_Of fills the fields by position, so their order here must match it.
struct Bolt_Sizes {
    int shank, head, head_height, nut_height, head_washer, nut_washer, washer;
};

Bolt_Sizes Sizes_Of(const Bolt& b, double sc) {
    return {R(sc * b.d / 2.0),
            R(sc * b.e / 2.0),
            R(sc * b.t_k),
            R(sc * b.t_m),
            b.washers == 2 ? R(sc * b.t_p) : 0,
            R(sc * b.t_p),
            R(sc * b.d_p / 2.0)};
}

// x_w is the plate face toward the beam. Each flange gets up to two wedges, one on its outer and
// one on its inner side. The radius is the leg a / cos(phi / 2) for the angle phi between plate
// and flange: a throat of 5 in a right angle gives 7.07.
void Flange_Welds(const Sketch_Frame& f, const Sketch_Side& s, int x_w) {
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, hpo = js.end_plate_top, hpu = js.end_plate_bottom;
    const double ao = js.weld_flange_top.a, au = js.weld_flange_bottom.a;
    const bool haunch = Sketch_Haunch_Drawn(f, s);
    const bool both = haunch && b.haunch_both_flanges;
    const bool steep = s.alpha_v > kPi / 10.0;
    const int y_b = s.y_t + R(sc * b.face_profile.d1);
    // Thickness of the sloping haunch flange as cut by the vertical plate; a zero cosine would
    // divide by zero and gives 0 instead.
    const double t_v = s.cos_v != 0.0 ? b.haunch_flange_thickness / s.cos_v : 0.0;

    if (ao > 0.0) {
        // With a haunch on both flanges the top one slopes the opposite way to the bottom one,
        // hence the minus sign.
        const double a = both ? -s.alpha_v : s.alpha_b;
        const double t = both ? t_v : b.face_profile.d4;
        const double phi = kPi / 2.0 - a, L = ao / std::cos(phi / 2.0);
        // The leg must fit on the plate's projection beyond the flange. With a throat of 5, a
        // level beam and a projection of 5, the leg of 7.07 does not fit, so a wedge with the
        // throat itself as radius is drawn. A haunch steeper than 18 degrees takes this branch
        // too.
        if (L > hpo + 0.001 || (both && steep)) {
            if (hpo > -0.001)
                Weld(f, s, x_w, s.y_t, R(sc * ao), 3.0 * kPi / 2.0, a + kPi / 2.0);
            else
                Weld(f, s, x_w, s.y_t - R(sc * hpo), R(sc * ao), kPi / 2.0, kPi / 2.0);
        } else {
            Weld(f, s, x_w, s.y_t, R(sc * L), a, phi);
        }
        // The inner weld needs plate behind it. With a flange of 10 and a projection of -12 the
        // plate ends below the inner face, so there is no weld; at -5 there is one.
        if (-t < hpo) {
            const double phi_i = a + kPi / 2.0;
            Weld(f, s, x_w, s.y_t + R(sc * t), R(sc * ao / std::cos(phi_i / 2.0)), 3.0 * kPi / 2.0,
                 phi_i);
        }
    }
    if (au > 0.0) {
        // The bottom flange follows the haunch whenever one is drawn, not just when both flanges
        // have it.
        const double be = haunch ? s.alpha_v : s.alpha_b;
        const double t = haunch ? t_v : b.face_profile.d6;
        const double phi = be + kPi / 2.0, L = au / std::cos(phi / 2.0);
        // Same choice as at the top, with the projection now measured downward from the lower face
        // y_b.
        if (L > hpu + 0.001 || (haunch && steep)) {
            if (hpu > -0.001)
                Weld(f, s, x_w, y_b, R(sc * au), be, kPi / 2.0 - be);
            else
                Weld(f, s, x_w, y_b + R(sc * hpu), R(sc * au), -kPi / 2.0, -kPi / 2.0);
        } else {
            Weld(f, s, x_w, y_b, R(sc * L), 3.0 * kPi / 2.0, phi);
        }
        if (-t < hpu) {
            const double phi_i = kPi / 2.0 - be;
            Weld(f, s, x_w, y_b - R(sc * t), R(sc * au / std::cos(phi_i / 2.0)), be, phi_i);
        }
    }
}

// Thickness of the part the bolts clamp behind the connection plane: the
// column flange facing the side, in a splice the other beam's end plate.
double Far_Part_Thickness(const Sketch_Frame& f, const Sketch_Side& s) {
    // Side index 0 is the right beam here, so its bolts pass through the left beam's end plate,
    // and the other way round.
    if (!f.has_column) return (s.index == 0 ? f.c.left : f.c.right).end_plate.t;
    const Steel_Profile& col = f.c.column.profile;
    return s.index == 0 ? col.d6 : col.d4;
}

// delta is half the separation layer in pixels and is added on both sides of x_f. With an end
// plate of 20, a far part of 15 and a layer of 10 at scale 1 on the right, the bolt runs from x_f
// + 25 to x_f - 20, plus any packing.
void Bolt_Rows(const Sketch_Frame& f, const Sketch_Side& s, int delta) {
    const Joint_Side& js = *s.side;
    const double sc = f.scale;
    const int dir = s.dir;
    const double t_bp = js.has_packing ? js.packing_plate.t : 0.0;
    const int x_n = s.x_f - dir * (R(sc * Far_Part_Thickness(f, s)) + delta);
    const int x_b = x_n - dir * R(sc * t_bp);
    const int x_h = s.x_f + dir * (R(sc * js.end_plate.t) + delta);
    const int half_bp = R(sc * js.packing_plate.l / 2.0);
    const Bolt_Sizes z = Sizes_Of(js.bolt, sc);
    const int n = Row_Count(js.row_count);
    // The first row is measured from the plate's upper edge, not from the top of the beam; later
    // rows add the distances between neighbours.
    int y = s.y_t - R(sc * js.end_plate_top) + R(sc * js.first_row_edge);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) y += R(sc * js.row_pitches[i - 2]);
        // Each row has its own packing plate, centred on the bolt and lying behind the far part.
        // It comes before the bolt so that the bolt lies over it.
        if (t_bp > 0.1)
            Draw_Outlined_Box(x_n, y - half_bp, x_b, y + half_bp, f.colour_stiffener, 1,
                              f.colour_weld);
        // Both branches pass the right-hand end first; codes 0 and 2 tell the two directions
        // apart, so ends and code must be changed together.
        if (dir > 0)
            Draw_Bolt_Side_View(x_h, y, x_b, y, z.shank, z.head, z.head_height, z.nut_height,
                                z.head_washer, z.nut_washer, z.washer, 0, f.colour_bolt, 1,
                                Screen_Colors.Color_Black);
        else
            Draw_Bolt_Side_View(x_b, y, x_h, y, z.shank, z.head, z.head_height, z.nut_height,
                                z.head_washer, z.nut_washer, z.washer, 2, f.colour_bolt, 1,
                                Screen_Colors.Color_Black);
        // Rows from 10 on are drawn without a number.
        if (i <= 9) {
            char text[12];  // room for any int
            std::snprintf(text, sizeof text, "%d", i);
            Draw_Boxed_Text(x_h + dir * 2 * z.head_height, y, text, dir > 0 ? 0 : 1,
                            Screen_Colors.Color_Green, 0);
        }
    }
}

// The plate lies along the underside of the sloping beam, so rows advance by the cosine in x and
// the sine in y. The bolts stand square to it.
void Horizontal_Bolt_Rows(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    const double sc = f.scale, c = s.cos_b, si = s.sin_b;
    const int dir = s.dir;
    const double tp = js.end_plate.t, lp = js.end_plate.l, eo = js.first_row_edge;
    const double tfb = js.beam.profile.d6;
    const double t_bp = js.has_packing ? js.packing_plate.t : 0.0;
    // H and U are already in pixels, unlike the other lengths here, and must not be multiplied by
    // the scale again.
    const double H = sc * js.beam.face_profile.d1, U = sc * js.end_plate_bottom;
    const Bolt_Sizes z = Sizes_Of(js.bolt, sc);
    const Bolt& bo = js.bolt;
    // Counted from the plate end away from the beam. With a lower projection of 30, a length of
    // 300 and an edge distance of 40 on a level beam at scale 1, the first bolt is 230 pixels back
    // from x_f; the rows then move outward.
    int x = s.x_f + dir * (R(U * c) - R(sc * lp * c) + R(sc * eo * c));
    int y = s.y_t + R(H) + R(sc * tp / c) - R(U * si) + R(sc * lp * si) - R(sc * eo * si);
    const int grip = R(sc * tp) + R(sc * tfb) + R(sc * t_bp);
    const int n = Row_Count(js.row_count);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            const double p = js.row_pitches[i - 2];
            x += dir * R(sc * c * p);
            y -= R(sc * si * p);
        }
        if (t_bp > 0.1) {
            // From the plate's lower face, square to the slope through plate and flange, to the
            // upper face of the flange. Half the packing further on is the middle that the rotated
            // box is given.
            const int x1 = x - dir * (R(sc * tp * si) + R(sc * tfb * si));
            const int y1 = y - R(sc * tfb * c) - R(sc * tp * c);
            Draw_Rotated_Box(x1 - dir * R(sc * t_bp * si / 2.0), y1 - R(sc * t_bp * c / 2.0),
                             R(sc * js.packing_plate.l), R(sc * t_bp), s.alpha_b,
                             f.colour_stiffener, 1, f.colour_weld);
        }
        Draw_Bolt_Side_View_Rotated(x, y, grip, z.shank, z.head, z.head_height, z.nut_height,
                                    z.head_washer, z.nut_washer, z.washer,
                                    dir * s.alpha_b + 3.0 * kPi / 2.0, f.colour_bolt, 1,
                                    Screen_Colors.Color_Black);
        // The number is the last thing drawn for a row; anything added below this line would be
        // missing from row 10 on.
        if (i > 9) continue;
        const int nx = x + dir * (R(sc * bo.t_p * si) + R(sc * bo.t_k * si) + 10 * R(sc * si));
        const int ny = y + R(sc * bo.t_p * c) + R(sc * bo.t_k * c) + 10 * R(sc * c);
        char text[12];  // room for any int
        std::snprintf(text, sizeof text, "%d", i);
        Px_Colour_Keeper keep;
        keep.Set(Screen_Colors.Color_Green);
        if (i == 1)
            pxRTxt(nx, ny, text, 1, 34);
        else
            pxBTxt(nx, ny, nx, ny, text, int(std::strlen(text)), 10);
    }
}

}  // namespace

// Chooses the layout and draws in order: plate, welds, separation layer, bolts. The diagonal
// corner is left to Sketch_Diagonal_Plates and Sketch_Diagonal_Bolt_Rows.
void Sketch_End_Plate(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    if (js.connection_kind != kConnection_End_Plate || f.corner_v3) return;
    if (Horizontal_Connection(f)) {
        Sketch_Horizontal_End_Plate(f, s);
        Horizontal_Bolt_Rows(f, s);
    } else {
        const double sc = f.scale;
        const int dir = s.dir;
        const int delta = R(sc * s.layer / 2.0);
        int X[4], Y[4];
        // Half the separation layer is kept free between x_f and the plate, so the layer sits
        // centred on x_f; without one delta is 0.
        X[0] = X[3] = s.x_f + dir * delta;
        X[1] = X[2] = X[0] + dir * R(sc * js.end_plate.t);
        Y[0] = Y[1] = s.y_t - R(sc * js.end_plate_top);
        Y[2] = Y[3] = Y[1] + R(sc * js.end_plate.l);
        // Under a tension plate the upper edge follows the slope of the beam: the corner away from
        // the beam drops by the thickness times the tangent, 2 for a plate of 20 at a slope of
        // 0.1.
        if (f.c.has_tension_plate) Y[0] += R(sc * js.end_plate.t * s.tan_b);
        Draw_Quad(X, Y, f.colour_plate, 1, Screen_Colors.Color_Black);
        Flange_Welds(f, s, X[1]);
        // On this path a mirrored side gets its plate and welds and nothing more: the layer, the
        // bolt rows and the bolts of the tension plate are left out.
        if (s.mirror) return;
        if (s.layer > 0.1) {
            const int top = s.y_t - R(sc * js.end_plate_top) + R(sc * js.thermal_layer_edge);
            const int bottom = top + R(sc * js.thermal_layer.l);
            const int lx[4] = {s.x_f - delta, s.x_f + delta, s.x_f + delta, s.x_f - delta};
            const int ly[4] = {top, top, bottom, bottom};
            Draw_Quad(lx, ly, Screen_Colors.Color_Pale_Orange, 1, Screen_Colors.Color_Black);
        }
        Bolt_Rows(f, s, delta);
    }
    if (f.c.has_tension_plate) Sketch_Tension_Plate_Bolts(f, s);
}

// Finds the end of the tension plate over the beam, then steps back along the plate toward the
// column from bolt to bolt. The dimension chain runs parallel to it below the bolts.
void Sketch_Tension_Plate_Bolts(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Connection& c = f.c;
    if (!c.has_tension_plate) return;
    const int nz = Row_Count(c.tension_plate_rows);
    if (nz < 1) return;
    const Joint_Side& js = *s.side;
    const double sc = f.scale;
    const int dir = s.dir;
    // The slope stays 0 in layouts other than these two, which makes the plate level and the sine
    // terms vanish.
    double psi = 0.0;
    if (f.corner_v1) psi = s.alpha_b;
    if (f.tee_v1) psi = dir * Joint_Inclination_Angle(&c, 0);
    const double co = std::cos(psi), si = std::sin(psi), ta = std::tan(psi);
    // A tension-plate bolt of no size stands for the end plate's bolts.
    const Bolt& bolt = c.tension_plate_bolt.d > 0.1 ? c.tension_plate_bolt : js.bolt;
    const Bolt_Sizes z = Sizes_Of(bolt, sc);
    const Steel_Profile& col = c.column.profile;
    const double tz = c.head_plate_thickness, tfo = js.beam.profile.d4;

    // Distance in pixels from x_f back to the plate's end, taken from the middle of the column's
    // far flange. For a column of 300, a flange of 20 and a level plate of 400 at scale 1 it is
    // 300 - 10 - 400 = -110, so the end lies 110 pixels out over the beam.
    const double D =
        sc * (col.d1 - (dir > 0 ? col.d4 : col.d6) / 2.0 - c.tension_plate_length * co);
    int x = s.x_f - dir * R(D);
    int y = s.y_t;
    // An inclined beam starts lower by the same amount as the lowered corner of the plate in
    // Sketch_End_Plate.
    if (js.beam.inclined && (f.corner_v1 || f.tee_v1) &&
        js.connection_kind == kConnection_End_Plate)
        y += R(sc * js.end_plate.t * s.tan_b);
    // Follows the slope over the same distance; a negative D therefore moves the point up.
    y += R(D * ta);
    // Steps through the plate's thickness, square to the slope, to its upper face. This corner is
    // also the start of the dimension chain.
    const int x3 = x - dir * R(sc * tz * si), y3 = y - R(sc * tz * co);
    x = x3 - dir * R(sc * c.tension_plate_end * co);
    y = y3 + R(sc * c.tension_plate_end * si);
    // The bolts clamp the tension plate and the top flange of the beam.
    const int grip = R(sc * (tz + tfo));
    const double reach = tz + tfo + 2.0 * z.nut_height + z.nut_washer;
    // Moves the chain off square to the plate; the last 20 pixels do not shrink with the scale.
    const int dx = dir * (R(sc * si * reach) + R(20.0 * si));
    const int dy = R(sc * co * reach) + R(20.0 * co);
    const int tx = dir * R(10.0 * si), ty = R(10.0 * co);
    const int black = Screen_Colors.Color_Black;
    // The chain's last point starts at the plate's end, so the first dimension is the edge
    // distance "ez,1"; after that it is the previous bolt, as in "pz,1-2".
    int px = x3, py = y3;
    for (int i = 1; i <= nz; ++i) {
        if (i > 1) {
            const double p = c.tension_plate_pitches[i - 2];
            x -= dir * R(sc * co * p);
            y += R(sc * si * p);
        }
        Draw_Bolt_Side_View_Rotated(x, y, grip, z.shank, z.head, z.head_height, z.nut_height,
                                    z.head_washer, z.nut_washer, z.washer, dir * psi + kPi / 2.0,
                                    f.colour_bolt, 1, black);
        char text[16];
        if (i <= 8) {
            std::snprintf(text, sizeof text, "%d", i);
            Draw_Boxed_Text(x, y - z.head_washer - z.head_height - 5, text, 0,
                            Screen_Colors.Color_Brown, 0);
        }
        // A short tick square to the chain at both ends; neighbouring dimensions share a point,
        // where the tick is drawn twice in the same place.
        Draw_Line(px + dx - tx, py + dy - ty, px + dx + tx, py + dy + ty, black, 1);
        Draw_Line(x + dx - tx, y + dy - ty, x + dx + tx, y + dy + ty, black, 1);
        // Reuses the buffer of the row number, so the number must be drawn before this.
        if (i == 1)
            std::snprintf(text, sizeof text, "ez,1");
        else
            std::snprintf(text, sizeof text, "pz,%d-%d", i - 1, i);
        Draw_Dimension_Dots(px + dx, py + dy, x + dx, y + dy, text, 0);
        px = x, py = y;
    }
}

// Draws two plates back to back along the cut, the beam's and the column's, each followed by the
// welds of both flanges. All points are measured from the cut's upper end (X0, Y0), down along the
// cut by cosine and sine of mu and across it by the plate's thickness.
void Sketch_Diagonal_Plates(const Sketch_Frame& f, const Sketch_Side& s) {
    if (!f.corner_v3) return;
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    double tp = 0, lp = 0, hpo = 0, hpu = 0;
    const bool end_plate = js.connection_kind == kConnection_End_Plate;
    if (end_plate) {
        tp = js.end_plate.t, lp = js.end_plate.l;
        hpo = js.end_plate_top, hpu = js.end_plate_bottom;
    } else if (js.connection_kind == kConnection_Welded && c.intermediate_plate.t > 0.1) {
        // The single intermediate plate is split into halves, one on either side of the cut: a
        // plate of 20 is drawn as 10 and 10. The line between them is omitted, so it looks like
        // one piece.
        tp = c.intermediate_plate.t / 2.0, lp = c.intermediate_plate.l;
        hpo = c.intermediate_plate_top, hpu = c.intermediate_plate_bottom;
    } else {
        return;
    }
    const double mu = js.end_plate_angle * kRadians_Per_Degree;
    const double cm = std::cos(mu), sm = std::sin(mu);
    // A vertical cut would make the tangent and the division by cm below blow up, so nothing is
    // drawn.
    if (std::fabs(cm) < kSketch_Tiny) return;
    const double tm = std::tan(mu), th = s.alpha_b, psi = mu + th;
    const double sc = f.scale;
    const int dir = s.dir;
    const Steel_Profile& col = c.column.profile;
    const double hc = col.d1;
    const double ao = js.weld_flange_top.a, au = js.weld_flange_bottom.a;
    const double tfo = js.beam.profile.d4, tfu = js.beam.profile.d6;
    const int black = Screen_Colors.Color_Black;

    // Starts on the column's far face and goes on outward by the upper projection. At 45 degrees
    // with column and beam both 300 deep, the cut meets the far face at the height of the beam's
    // top; a projection of 20 moves the point about 14 further out and up.
    const int X0 = s.x_f - dir * (R(sc * hc) + R(sc * hpo * cm));
    const int Y0 = s.y_t + R(sc * js.beam.face_profile.d1) - R(sc * hpo * sm) - R(sc * hc * tm);
    const int X3 = X0 + dir * R(sc * lp * cm), Y3 = Y0 + R(sc * lp * sm);
    // One plate: across the cut by `side` (+1 toward the beam, -1 toward the
    // column); the line on the cut only for end plates.
    auto plate = [&](int side, int* X1, int* Y1) {
        *X1 = X0 + side * dir * R(sc * tp * sm);
        *Y1 = Y0 - side * R(sc * tp * cm);
        const int X2 = *X1 + dir * R(sc * lp * cm), Y2 = *Y1 + R(sc * lp * sm);
        const int xs[4] = {X0, *X1, X2, X3}, ys[4] = {Y0, *Y1, Y2, Y3};
        Draw_Polygon(4, xs, ys, f.colour_plate, -1, -1);
        Draw_Line(X0, Y0, *X1, *Y1, black, 1);
        Draw_Line(*X1, *Y1, X2, Y2, black, 1);
        Draw_Line(X2, Y2, X3, Y3, black, 1);
        if (end_plate) Draw_Line(X3, Y3, X0, Y0, black, 1);
    };
    auto wr = [&](double r) { return R(sc * r); };

    int X1, Y1;
    plate(1, &X1, &Y1);
    const double sp = std::sin(psi), tpsi = std::tan(psi);
    // The beam's welds divide by the sine and tangent of its angle to the plate, so they are
    // skipped when the two are nearly parallel.
    if (std::fabs(sp) >= kSketch_Tiny && std::fabs(tpsi) >= kSketch_Tiny) {
        // The flange meets the plate's outer face further along than it crosses the cut. At 45
        // degrees with a projection and a thickness of 20 each it is 40 from the plate's end.
        const double v = hpo + tp / tpsi;
        double r = ao / std::cos((kPi - psi) / 2.0);
        // When the leg is longer than this free length, the wedge uses the plain throat as radius
        // and sweeps the other way.
        if (r > v + 0.001)
            Weld(f, s, X1 + dir * R(sc * v * cm), Y1 + R(sc * v * sm), wr(ao), th, -psi);
        else
            Weld(f, s, X1 + dir * R(sc * v * cm), Y1 + R(sc * v * sm), wr(r), th, kPi - psi);
        // Inner side of the top flange: further down the plate by the flange thickness as cut at
        // the angle, 14.1 for a flange of 10 at 45 degrees.
        Weld(f, s, X1 + dir * (R(sc * hpo * cm) + R(sc * tfo * cm / sp) + R(sc * tp * cm / tpsi)),
             Y1 + R(sc * hpo * sm) + R(sc * tfo * sm / sp) + R(sc * tp * sm / tpsi),
             wr(ao / std::cos(psi / 2.0)), -mu, psi);
        // At the lower end the slanting flange uses up part of the projection instead: 50 with a
        // plate of 20 at 45 degrees leaves 30. The point is measured back from the plate's end.
        const double d = hpu - tp / tpsi;
        const int x3w = X1 + dir * (R(sc * lp * cm) - R(sc * d * cm));
        const int y3w = Y1 + R(sc * lp * sm) - R(sc * d * sm);
        r = au / std::cos(psi / 2.0);
        if (r > d + 0.001)
            Weld(f, s, x3w, y3w, wr(au), kPi - mu, psi - kPi);
        else
            Weld(f, s, x3w, y3w, wr(r), -mu, psi);
        // Inner side of the bottom flange, so the cut flange thickness is taken off toward the
        // plate's upper end.
        Weld(f, s,
             X1 + dir * (R(sc * lp * cm) + R(sc * tp * cm / tpsi) - R(sc * hpu * cm) -
                         R(sc * tfu * cm / sp)),
             Y1 + R(sc * lp * sm) + R(sc * tp * sm / tpsi) - R(sc * hpu * sm) -
                 R(sc * tfu * sm / sp),
             wr(au / std::cos((kPi - psi) / 2.0)), th, kPi - psi);
    }

    plate(-1, &X1, &Y1);
    // The plate's thickness measured vertically, 28.3 for 20 at 45 degrees. It carries points from
    // the cut down to the column plate's lower face, where the upright column flanges meet it.
    const int T = R(sc * tp / cm);
    // The outer flange is the one on the column's far side from the beam, so d4 and d6 change
    // places with the side.
    const double t_out = dir > 0 ? col.d4 : col.d6, t_in = dir > 0 ? col.d6 : col.d4;
    const int x5 = X0 + dir * R(sc * hpo * cm), y5 = Y0 + R(sc * hpo * sm) + T;
    double r = ao / std::cos((mu + kPi / 2.0) / 2.0);
    // Going straight down through the plate shifts the point along its face by tp times the
    // tangent, which adds to the free length at the upper end and takes from it at the lower end.
    if (r > hpo + 0.001 + tp * tm)
        Weld(f, s, x5, y5, wr(ao), 2.0 * kPi - mu, mu - kPi / 2.0);
    else
        Weld(f, s, x5, y5, wr(r), kPi - mu, mu + kPi / 2.0);
    Weld(f, s, X0 + dir * (R(sc * hpo * cm) + R(sc * t_out)),
         Y0 + R(sc * hpo * sm) + R(sc * t_out * tm) + T, wr(ao / std::cos((kPi / 2.0 - mu) / 2.0)),
         -kPi / 2.0, kPi / 2.0 - mu);
    const int x7 = X0 + dir * (R(sc * lp * cm) - R(sc * hpu * cm));
    const int y7 = Y0 + R(sc * lp * sm) - R(sc * hpu * sm) + T;
    r = au / std::cos((kPi / 2.0 - mu) / 2.0);
    if (r > hpu + 0.001 - tp * tm)
        Weld(f, s, x7, y7, wr(au), -kPi / 2.0, -kPi / 2.0 - mu);
    else
        Weld(f, s, x7, y7, wr(r), -kPi / 2.0, kPi / 2.0 - mu);
    // Inner side of the flange facing the beam: back by its thickness and up along the slope of
    // the cut.
    Weld(f, s, x7 - dir * R(sc * t_in), y7 - R(sc * t_in * tm),
         wr(au / std::cos((mu + kPi / 2.0) / 2.0)), kPi - mu, mu + kPi / 2.0);
}

// The counterpart to the plates above for bolted corners; a welded corner has no rows here.
void Sketch_Diagonal_Bolt_Rows(const Sketch_Frame& f, const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    if (!f.corner_v3 || js.connection_kind != kConnection_End_Plate) return;
    const double sc = f.scale, psi = js.end_plate_angle * kRadians_Per_Degree;
    const double c = std::cos(psi), si = std::sin(psi), tn = std::tan(psi);
    const int dir = s.dir;
    const double tp = js.end_plate.t, hpo = js.end_plate_top;
    const double hc = f.c.column.profile.d1, h = js.beam.face_profile.d1;
    const double t_bp = js.has_packing ? js.packing_plate.t : 0.0;
    const Bolt_Sizes z = Sizes_Of(js.bolt, sc);
    // On the outer face of the beam's end plate, where the cut leaves the
    // column's far face; the rows run down the plates, the bolts square to them.
    int X = s.x_f - dir * (R(sc * hc) + R(sc * hpo * c) - R(sc * tp * si));
    // The same point as the beam plate's outer upper corner in Sketch_Diagonal_Plates, so both
    // formulas have to change together or the bolts leave the plates.
    int Y = s.y_t + R(sc * h) - (R(sc * hc * tn) + R(sc * hpo * si) + R(sc * tp * c));
    X += dir * R(sc * js.first_row_edge * c);
    Y += R(sc * js.first_row_edge * si);
    // Twice the thickness because both plates are drawn alike, plus one packing.
    const int grip = 2 * R(sc * tp) + R(sc * t_bp);
    const double angle = dir > 0 ? kPi / 2.0 - psi : kPi / 2.0 + psi;
    // Row numbers beside the heads, turned with the rows.
    const int nx = dir * (R(sc * js.bolt.t_p * si) + R(sc * js.bolt.t_k * si) + 20 * R(sc * si));
    // The offset is the same for each row, so it is worked out once before the loop.
    const int ny = -R(sc * js.bolt.t_p * c) + R(sc * js.bolt.t_k * c) - 20 * R(sc * c);
    const int n = Row_Count(js.row_count);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            const double p = js.row_pitches[i - 2];
            X += dir * R(sc * c * p);
            Y += R(sc * si * p);
        }
        Draw_Bolt_Side_View_Rotated(X, Y, grip, z.shank, z.head, z.head_height, z.nut_height,
                                    z.head_washer, z.nut_washer, z.washer, angle, f.colour_bolt, 1,
                                    Screen_Colors.Color_Black);
        if (i <= 9) {
            std::snprintf(g_row_label, sizeof g_row_label, "%d", i);
            int keep = 0;
            // The foreground colour is read first and put back after the number, so that later
            // drawing does not turn green.
            pxQFgc(&keep);
            pxFgc(Screen_Colors.Color_Green);
            pxRTxt(X + nx, Y + ny, g_row_label, int(std::strlen(g_row_label)), 18);
            pxFgc(keep);
        }
    }
}
