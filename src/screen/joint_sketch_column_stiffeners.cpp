// The column head of frame corners and T-joints of variant 1 (the plate at
// the beam's upper flange, the head plate, their fillet welds) and the column
// web stiffeners: transverse, intermediate, additional and diagonal.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"

namespace {

// Fillet weld of the right side at (x, y); the left side draws its mirror image.
void Weld(const Sketch_Frame& f, const Sketch_Side& s, int x, int y, int r, double start,
          double sweep) {
    // Mirroring about the vertical axis turns a direction into pi minus itself and reverses the
    // sense of rotation, so a wedge from 0 through pi/2 becomes one from pi through -pi/2. Callers
    // can therefore give right-side angles throughout.
    if (s.dir < 0) start = kPi - start, sweep = -sweep;
    Draw_Wedge(x, y, r, start, sweep, f.colour_weld, 1, Screen_Colors.Color_Black);
}

void Plate_Quad(const int* xs, const int* ys, int colour) {
    Px_Colour_Keeper keep;
    keep.Set(colour);
    pxFill(4, xs, ys);
    keep.Set(Screen_Colors.Color_Black);
    // The modulo closes the outline from the fourth corner back to the first. The edges come after
    // the fill so that it cannot cover them.
    for (int i = 0; i < 4; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
}

}  // namespace

// Finds the plate's lower edge at the inner face of the connection-side flange. The web plate and
// the column head both start from this value, so they meet on the same pixel row. On false, *y is
// left untouched.
bool Sketch_Column_Flange_Plate_Bottom(const Sketch_Frame& f, const Sketch_Side& s, int* y) {
    if (!f.has_column || !(f.corner_v1 || f.tee_v1)) return false;
    const Joint_Side& js = *s.side;
    const int kind = js.connection_kind;
    // A welded frame corner is excluded because its plate is the head plate on which the beam
    // rests, drawn separately in Sketch_Column_Head.
    const bool flange_plate =
        kind == kConnection_End_Plate || (f.tee_v1 && kind == kConnection_Welded);
    const double t_sp = s.plate_present ? s.plate.t : 0.0;
    const Steel_Profile& col = f.c.column.profile;
    const double cf = s.dir > 0 ? col.d6 : col.d4;
    const double phi = f.corner_v1 ? s.alpha_b : s.dir * Joint_Inclination_Angle(&f.c, 0);
    const double cos_p = std::cos(phi), tan_p = std::tan(phi);
    // The cosine test must precede the division by cos_p just below. Plates of 0.1 or less count
    // as absent.
    if (!flange_plate || t_sp <= 0.1 || cos_p <= 1e-9) return false;
    const double sc = f.scale, tq = t_sp / cos_p, tfb = js.beam.face_profile.d4;
    int ya = s.y_t + R(sc * cf * tan_p);
    // In a corner the plate is centred on the beam flange. With tfb = 10 and tq = 14 the lower
    // edge lies 5 + 7 = 12 below the flange's top and the plate spans -2 to 12. If the first row
    // edge exceeds the end plate top, a further 2 is added, giving 0 to 14, flush with the
    // flange's upper face.
    if (f.corner_v1) {
        ya += R(0.5 * sc * tfb) + R(0.5 * sc * tq);
        if (js.first_row_edge > js.end_plate_top) ya += R(0.5 * sc * (tq - tfb));
    } else {
        ya += R(sc * tq);
    }
    *y = ya;
    return true;
}

void Sketch_Column_Head(const Sketch_Frame& f, const Sketch_Side& s) {
    if (!f.has_column || !(f.corner_v1 || f.tee_v1)) return;
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    const int kind = js.connection_kind;
    if (kind != kConnection_End_Plate && kind != kConnection_Welded) return;
    const double sc = f.scale;
    const int dir = s.dir;
    const Steel_Profile& col = c.column.profile;
    const double hc = col.d1, t1 = col.d4, t2 = col.d6;
    // The profile stores its flanges as left and right, while the drawing works from the
    // connection face inwards, so the pair is swapped by side.
    const double cf = dir > 0 ? t2 : t1;  // flange at the connection face
    const double ff = dir > 0 ? t1 : t2;  // far flange
    const double w = hc - t1 - t2;
    const double phi = f.corner_v1 ? s.alpha_b : dir * Joint_Inclination_Angle(&c, 0);
    const double cos_p = std::cos(phi), sin_p = std::sin(phi), tan_p = std::tan(phi);
    const double t_sp = s.plate_present ? s.plate.t : 0.0;
    const double a1 = s.plate_present ? s.plate_pos[1] : 0.0;
    const double a2 = s.plate_ext_present ? s.plate_ext_pos[1] : 0.0;
    const double hpo = js.end_plate_top, eo = js.first_row_edge;

    // Plate between the column flanges at the level of the beam's upper
    // flange (end plate; welded T-joint without welds).
    int ya = 0;
    if (Sketch_Column_Flange_Plate_Bottom(f, s, &ya)) {
        const int x0 = s.x_f - dir * R(sc * cf);
        // Dividing by the cosine gives the thickness measured vertically, so the sloping plate
        // keeps its true thickness t_sp across the slope. At 30 degrees, 10 becomes about 11.5.
        const double tq = t_sp / cos_p;
        int X[4], Y[4];
        X[0] = x0, Y[0] = ya;
        X[1] = x0 - dir * R(sc * w), Y[1] = ya + R(sc * w * tan_p);
        X[2] = X[1], Y[2] = Y[1] - R(sc * tq);
        X[3] = x0, Y[3] = ya - R(sc * tq);
        Plate_Quad(X, Y, f.colour_stiffener);
        if (kind == kConnection_End_Plate) {
            // Four fillets are drawn outside the plate's corners if the end plate projects beyond
            // the first row edge or leaves more than two weld sizes a2. Otherwise two wedges are
            // drawn on the plate's own ends.
            const bool four =
                f.corner_v1 && (hpo - 0.001 > eo || (a2 > 0.1 && hpo - 0.001 > 2 * a2));
            if (four) {
                // A plate sloping by phi meets the upright flange at 90 + phi degrees on one side
                // and 90 - phi on the other. The leg is the throat divided by the cosine of half
                // that angle: with a throat of 5 and phi = 10 degrees, 7.8 in the wide corner and
                // 6.5 in the narrow one.
                const double wide = kPi / 2 + phi, narrow = kPi / 2 - phi;
                const int rw = R(sc * a2 / std::cos(wide / 2)),
                          rn = R(sc * a2 / std::cos(narrow / 2));
                Weld(f, s, X[3], Y[3], rw, kPi / 2, wide);
                Weld(f, s, X[1], Y[1], rw, 3 * kPi / 2, wide);
                Weld(f, s, X[2], Y[2], rn, phi, narrow);
                Weld(f, s, X[0], Y[0], rn, phi + kPi, narrow);
            } else {
                // These wedges open downwards from the two upper corners, over the plate's ends,
                // so their radius is its full vertical thickness instead of a weld size.
                const int r = R(sc * tq);
                Weld(f, s, X[3], Y[3], r, kPi + phi, kPi / 2 - phi);
                Weld(f, s, X[2], Y[2], r, 3 * kPi / 2, kPi / 2 + phi);
            }
        }
    }

    if (!f.corner_v1 || cos_p <= 1e-9) return;
    if (kind == kConnection_End_Plate && c.head_plate_thickness > 0.1) {
        // Head plate between the flange centre lines.
        const double tk = c.head_plate_thickness, L = hc - (t1 + t2) / 2;
        bool cut = false;
        // Taking the level from the function that also places the column's upper end keeps the
        // head plate seated on the drawn column. The cut flag is not needed here.
        const int yc = Sketch_Column_Upper_End(f, s, &cut);
        int X[4], Y[4];
        const bool tension = c.has_tension_plate != 0;
        X[0] = s.x_f - dir * R(0.5 * sc * cf), Y[0] = yc + R(0.5 * sc * cf * tan_p);
        X[1] = X[0] - dir * R(sc * L), Y[1] = Y[0] + R(sc * L * tan_p);
        X[2] = X[1], Y[2] = Y[1] - R(sc * tk / cos_p);
        if (!tension) {
            X[3] = X[0], Y[3] = Y[0] - R(sc * tk / cos_p);
        } else {
            // From the far flange's centre line over the tension plate's
            // length, its free end cut square to the plate.
            const double lt = c.tension_plate_length;
            // lt is measured along the slope, hence cosine and sine here instead of the tangent
            // used for horizontal distances. The near corners computed above are replaced, while
            // the far end stays upright.
            X[0] = X[1] + dir * R(sc * lt * cos_p), Y[0] = Y[1] - R(sc * lt * sin_p);
            X[3] = X[0] - dir * R(sc * tk * sin_p), Y[3] = Y[0] - R(sc * tk * cos_p);
        }
        Plate_Quad(X, Y, f.colour_flange);
        if (a1 > 0.1) {
            const double wide = kPi / 2 + phi, narrow = kPi / 2 - phi;
            const int rw = R(sc * a1 / std::cos(wide / 2)), rn = R(sc * a1 / std::cos(narrow / 2));
            Weld(f, s, X[1], Y[1], rw, kPi / 2, wide);
            // X[1] lies on the far flange's centre line, so half a flange thickness along the
            // slope brings this lower weld to the flange's inner side.
            Weld(f, s, X[1] + dir * R(0.5 * sc * ff * cos_p), Y[1] - R(0.5 * sc * ff * sin_p), rw,
                 3 * kPi / 2, wide);
            // A tension plate's free end is set by its own length, not by the near flange, so the
            // two welds at that flange are left out.
            if (!tension) {
                Weld(f, s, X[0], Y[0], rn, phi, narrow);
                Weld(f, s, X[0] - dir * R(0.5 * sc * cf * cos_p), Y[0] + R(0.5 * sc * cf * sin_p),
                     rn, phi + kPi, narrow);
            }
        }
    } else if (kind == kConnection_Welded && t_sp > 0.1) {
        // Head plate on which the beam is welded.
        const double ab = s.alpha_b, d = hc - ff;
        int X[4], Y[4];
        X[0] = s.x_f, Y[0] = s.y_t + R(sc * t_sp / s.cos_b);
        X[1] = s.x_f - dir * R(sc * d), Y[1] = Y[0] + R(sc * d * s.tan_b);
        X[2] = X[1] - dir * R(sc * t_sp * s.sin_b), Y[2] = Y[1] - R(sc * t_sp * s.cos_b);
        X[3] = s.x_f, Y[3] = s.y_t;
        Plate_Quad(X, Y, f.colour_flange);
        if (a1 > 0.1) {
            Weld(f, s, X[1], Y[1], R(sc * a1 / std::cos((ab + kPi / 2) / 2)), 3 * kPi / 2,
                 ab + kPi / 2);
            // The square-cut end makes a right angle with the sloping line, so the leg is simply
            // the throat times the root of two, whatever the beam's slope.
            Weld(f, s, X[1], Y[1], R(sc * a1 * kSketch_Sqrt2), ab + kPi / 2, kPi / 2);
        }
    }
}

namespace {

// The diagonal stiffener of a frame corner of variant 1 about its centre
// cx, cy, with its four welds.
void Diagonal_Stiffener(const Sketch_Frame& f, const Sketch_Side& s, int cx, int cy) {
    const Column_Member& cm = f.c.column;
    const double sc = f.scale;
    const int grey = f.colour_weld, black = Screen_Colors.Color_Black;
    const double a = cm.stiffener_weld_flange;
    const double alpha = cm.stiffeners == 2 ? cm.diagonal_angle * kRadians_Per_Degree : 0.0;
    const double phi = kPi / 2 - alpha;
    const double cs = sc * std::cos(alpha), sn = sc * std::sin(alpha);
    const double td = cm.diagonal_plate.t, ld = cm.diagonal_plate.l;
    Draw_Rotated_Box(cx, cy, R(sc * td), R(sc * ld), phi, f.colour_stiffener, 1, black);
    if (a <= 0.1) return;
    const double beta = s.alpha_b;
    auto wedge = [&](int x, int y, double half, double start, double sweep) {
        // As the half angle nears 90 degrees the leg would grow without bound, so such a wedge is
        // skipped before the division.
        if (std::cos(half) <= 1e-9) return;
        Draw_Wedge(x, y, R(sc * a / std::cos(half)), start, sweep, grey, 1, black);
    };
    // Half the length and half the thickness, each split into horizontal and vertical parts.
    // Adding and subtracting them from the centre gives the four corners: at alpha = 30 degrees
    // and scale 1, a length of 200 contributes 86.6 across and 50 down.
    const int lc = R(0.5 * ld * cs), ln = R(0.5 * ld * sn);
    const int tc = R(0.5 * td * cs), tn = R(0.5 * td * sn);
    wedge(cx - lc - tn, cy + tc - ln, phi / 2, 3 * kPi / 2, phi);
    wedge(cx - lc + tn, cy - ln - tc, (alpha + beta) / 2, -alpha, alpha + beta);
    wedge(cx + lc + tn, cy + ln - tc, phi / 2, kPi / 2, phi);
    wedge(cx + lc - tn, cy + ln + tc, alpha / 2, kPi, -alpha);
}

}  // namespace

// Works down from the first main level and keeps the last level reached in y_last, from which the
// diagonal's centre is derived. The order of the blocks therefore matters.
void Sketch_Column_Stiffeners(const Sketch_Frame& f, const Sketch_Side& s) {
    const Column_Member& cm = f.c.column;
    if (!f.has_column || cm.stiffeners == 0) return;
    if (f.corner_v2 || f.corner_v3 || f.tee_v2) return;
    const Joint_Side& js = *s.side;
    const double sc = f.scale;
    const int dir = s.dir;
    const bool left_added = s.index == 1 && f.selector == 2;  // right side drew the set
    const Steel_Profile& col = cm.profile;
    const double hc = col.d1, t1 = col.d4, t2 = col.d6;
    // The second group of four swaps 0 with 1 and 2 with 3, so the same index into Q yields the
    // mirrored quadrant.
    static constexpr int kQuadrants[8] = {0, 1, 2, 3, 1, 0, 3, 2};
    const int* Q = kQuadrants + (s.index == 0 ? 0 : 4);
    const int grey = f.colour_weld, black = Screen_Colors.Color_Black;
    const double a = cm.stiffener_weld_flange;
    const bool both_ends = cm.stiffener_welds_both_ends != 0;

    // A length below 0.1 means the full clear width between the flanges: 300 deep with two flanges
    // of 20 gives 260.
    const double l = cm.stiffener_plate.l < 0.1 ? hc - t1 - t2 : cm.stiffener_plate.l;
    double leg = a * kSketch_Sqrt2;
    const int x0 = dir > 0 ? s.x_f - R(sc * t2) : s.x_f + R(sc * t1);
    const int x1_main = x0 - R(sc * l) * dir;
    const double offset = cm.stiffener_top_position;
    const int y_first = s.y_t + R(sc * offset);
    const int h_main = R(0.5 * cm.stiffener_plate.t * sc);

    // Captures by reference, so it uses the value leg has when called, including a reduction made
    // at the first stiffener.
    auto stiffener = [&](int y, int x1, int h, bool far_welds) {
        Draw_Outlined_Box(x0, y + h, x1, y - h, f.colour_stiffener, 1, black);
        if (leg <= 0.1) return;
        const int r = R(sc * leg);
        Draw_Quadrant_Wedge(x0, y + h, r, Q[2], grey, 1, black);
        Draw_Quadrant_Wedge(x0, y - h, r, Q[1], grey, 1, black);
        if (far_welds) {
            Draw_Quadrant_Wedge(x1, y + h, r, Q[3], grey, 1, black);
            Draw_Quadrant_Wedge(x1, y - h, r, Q[0], grey, 1, black);
        }
    };

    int y_last = y_first;
    if (!f.corner_v1 && !f.tee_v1 && !left_added) {
        // First main stiffener; little room above it takes the throat as leg.
        if (leg > 0.1) {
            const bool welded = js.connection_kind == kConnection_Welded;
            const bool end_plate = js.connection_kind == kConnection_End_Plate;
            const double e1 = js.column_end_e1, hpo = js.end_plate_top;
            const bool tight =
                (welded && e1 > 0.1 && e1 + 0.001 < leg) || (end_plate && hpo + 0.001 < leg);
            Draw_Outlined_Box(x0, y_first + h_main, x1_main, y_first - h_main, f.colour_stiffener,
                              1, black);
            Draw_Quadrant_Wedge(x0, y_first + h_main, R(sc * leg), Q[2], grey, 1, black);
            // The weld below the near end has already been drawn at full size. From here the
            // smaller leg applies to the upper and far welds and to later stiffeners: with a = 5
            // and 6 of room, the leg of 7.07 becomes 5.
            if (tight) leg = a;
            const int r = R(sc * leg);
            Draw_Quadrant_Wedge(x0, y_first - h_main, r, Q[1], grey, 1, black);
            if (both_ends) {
                Draw_Quadrant_Wedge(x1_main, y_first + h_main, r, Q[3], grey, 1, black);
                Draw_Quadrant_Wedge(x1_main, y_first - h_main, r, Q[0], grey, 1, black);
            }
        } else {
            stiffener(y_first, x1_main, h_main, both_ends);
        }
    }

    // Further levels: the side's intermediate stiffener, then the second
    // main level.
    int x1 = x1_main;
    const int main_step = R(sc * cm.stiffener_distance);
    if (main_step >= 1) {
        // Lower edge of the second main stiffener. The half thickness leaves room for pixel
        // rounding when y, built from separately rounded steps, is compared with it.
        const int lowest = s.y_t + R(sc * (offset + cm.stiffener_distance)) + h_main;
        int step = main_step, h = h_main;
        bool far_welds = both_ends;
        bool intermediate = js.intermediate_stiffeners_given >= 1;
        if (intermediate) {
            step = R(sc * js.intermediate_stiffener_position);
            if (js.intermediate_stiffener_length > 0.1) {
                x1 = x0 - R(sc * js.intermediate_stiffener_length) * dir;
                far_welds = false;
            }
            if (js.intermediate_stiffener_thickness > 0.1)
                h = R(0.5 * sc * js.intermediate_stiffener_thickness);
        }
        int y = y_first;
        // Runs at most twice. With a main distance of 400 and an intermediate stiffener at 150,
        // the steps are 150 and then 250, so the second main level still lands at 400; without
        // one, a single step of 400 is taken.
        for (int guard = 0; guard < 3; ++guard) {
            y += step;
            if (y > lowest) break;
            if (intermediate || !left_added) stiffener(y, x1, h, far_welds);
            // Recorded even where the left side skips drawing the second main level.
            y_last = y;
            if (!intermediate) break;
            intermediate = false;
            step = main_step - step;
            x1 = x1_main, h = h_main, far_welds = both_ends;
        }
    }

    // Additional stiffeners at the inner beam flanges.
    if (!left_added) {
        // Both distances count from the first main level, and those under one pixel are skipped.
        // The upper one comes last, so when both are drawn it sets y_last.
        for (double d : {cm.extra_stiffener_bottom, cm.extra_stiffener_top}) {
            if (R(sc * d) < 1) continue;
            const int y = s.y_t + R(sc * offset) + R(sc * d);
            stiffener(y, x1, h_main, both_ends);
            y_last = y;
        }
    }

    // Diagonal stiffener of a frame corner of variant 1.
    if (!f.corner_v1 || !cm.diagonal_present) return;
    const int cx = (x0 + x1) / 2;
    // Midway between y_last and the level one main step higher, lowered by the beam's slope across
    // the clear width. With y_last = 500, a step of 400 and a drop of 20, the centre is (1000 -
    // 400 + 20) / 2 = 310.
    const int cy = (2 * y_last - main_step + R(sc * (hc - t1 - t2) * s.tan_b)) / 2;
    Diagonal_Stiffener(f, s, cx, cy);
}
