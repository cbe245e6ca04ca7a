// Cover-plate splice in the connection view: the section through the splice
// with all plates, packings and bolts, and under the sketch the legend of the
// flange plates with their plan views.
#include <algorithm>
#include <cmath>

#include "joint/splice_sets.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/joint_sketch_frame.h"
#include "screen/joint_sketch_view.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_sketch.h"

namespace {

// A web group holds at most 50 bolts (n1 x n2), so neither count exceeds it.
constexpr int kMax_Group_Count = 50;

// Limits a bolt count before it drives a loop: a negative count becomes 0 and the loop is skipped,
// and 60 becomes 50.
int Count(int n) {
    return std::clamp(n, 0, kMax_Group_Count);
}

// Outline corners of the plan, reused by every call.
int g_plan_x[4], g_plan_y[4];

// The corners may come in either order: the top plate of the section is passed from its lower edge
// upward, so y2 can be smaller than y1.
void Plate_Box(int x1, int y1, int x2, int y2) {
    Draw_Outlined_Box(x1, y1, x2, y2, Screen_Colors.Color_Grey_Blue, 1, Screen_Colors.Color_Black);
}

void Packing_Box(int x1, int y1, int x2, int y2) {
    Draw_Outlined_Box(x1, y1, x2, y2, Screen_Colors.Color_Grey_224, 1,
                      Screen_Colors.Color_Grey_130);
}

// The axis runs from (x1, y1) to (x2, y2) between the outer faces of the clamped parts. Widths go
// in as halves and heights in full. The washer under the nut is passed in any case, the one under
// the head just for a bolt with two washers. Callers use code 1 for vertical bolts and 2 for the
// horizontal web bolts.
void Bolt_From_Side(double s, const Bolt& b, int x1, int y1, int x2, int y2, int code) {
    Draw_Bolt_Side_View(x1, y1, x2, y2, R(s / 2.0 * b.d), R(s / 2.0 * b.e), R(s * b.t_k),
                        R(s * b.t_m), b.washers == 2 ? R(s * b.t_p) : 0, R(s * b.t_p),
                        R(s / 2.0 * b.d_p), code, Screen_Colors.Color_Pale_Green_2, 1,
                        Screen_Colors.Color_Black);
}

// Thickness of a set's inner plates (0 without them) and its packings.
double Inner_T(const Splice_Plate_Set& set) {
    // The flag decides, not the stored thickness, so a thickness left in a set without inner
    // plates has no effect.
    return set.inner_present ? set.inner.t : 0.0;
}

// Pairs of flange bolts from the plate edges inward, between y1 and y2.
void Flange_Bolts(double s, int xc, double b, const Splice_Bolt_Group& g, int y1, int y2) {
    // With b = 200, e2 = 40 and scale 1 the first pair stands 60 pixels to either side of xc.
    int xr = xc + R(s / 2.0 * b) - R(s * g.e2), xl = xc - R(s / 2.0 * b) + R(s * g.e2);
    // At least one pair is drawn, even when the group gives no columns.
    const int nq = std::max(Count(g.cols), 1);
    for (int i = 0; i < nq; ++i) {
        Bolt_From_Side(s, g.bolt, xr, y1, xr, y2, 1);
        Bolt_From_Side(s, g.bolt, xl, y1, xl, y2, 1);
        // Both sides move by the same rounded pitch, so the pairs stay mirror images about xc.
        xr -= R(s * g.p2), xl += R(s * g.p2);
    }
}

// Bolts of one beam in the plan: columns along the beam from x0 by step,
// rows from both long edges inward.
void Plan_Bolts(int x0, int step_dir, int yc, double s, double W, const Splice_Bolt_Group& g) {
    const int ri = R(s * g.bolt.d * 0.5), rh = R(s * g.bolt.e * 0.5), ro = R(s * g.bolt.d_p * 0.5);
    int x = x0;
    // Along the beam the group's rows are counted, across it the cols. Each pass of the inner loop
    // draws two bolts, so cols is the number on one half of the plate.
    for (int col = 0; col < Count(g.rows); ++col) {
        // Both start values are set anew for each column. With W = 200, e2 = 40, p2 = 50 and two
        // cols at scale 1 the bolts lie at 60 and 10 pixels above and below yc.
        int yu = yc - R(s * W * 0.5) + R(s * g.e2), yl = yc + R(s * W * 0.5) - R(s * g.e2);
        for (int row = 0; row < Count(g.cols); ++row) {
            Draw_Bolt_End_View(x, yu, ri, rh, ro, Screen_Colors.Color_Pale_Green_2,
                               Screen_Colors.Color_Black);
            Draw_Bolt_End_View(x, yl, ri, rh, ro, Screen_Colors.Color_Pale_Green_2,
                               Screen_Colors.Color_Black);
            yu += R(s * g.p2), yl -= R(s * g.p2);
        }
        x += step_dir * R(s * g.p1);
    }
}

// Lower edge of a plan drawn from y, as Draw_Cover_Plate_Plan leaves it.
int Plan_Bottom(int y, const Splice_Plate_Set& set, double s) {
    // The conditions have to match the early return of Draw_Cover_Plate_Plan, and half the width
    // is rounded and then doubled as it is there. Rounding the full width at once could differ by
    // a pixel, and the measured legend would no longer fit the drawn one.
    if (s < 0.001 || !set.outer_present) return y;
    const int h = R(s * set.outer.b * 0.5);
    return y + h + h;
}

}  // namespace

// x is the middle of the plan and *y its upper edge; on return *y is the lower edge, ready for
// whatever follows below. With nothing to draw *y stays as it was. The caller's gap is the
// distance between the beam ends in the same unit as the plate sizes.
void Draw_Cover_Plate_Plan(int x, int* y, const Splice_Plate_Set* set, double s, double gap) {
    if (!set || !y || s < 0.001 || !set->outer_present) return;
    const double L = set->outer.l, W = set->outer.b;
    const int hl = R(s * L * 0.5), hw = R(s * W * 0.5);
    const int yc = *y + hw;
    // Corners run round the plate from the upper left, so that each one and its successor span an
    // edge; the modulo in the line loop closes the last edge back to the first corner.
    g_plan_x[0] = x - hl, g_plan_y[0] = yc - hw;
    g_plan_x[1] = x + hl, g_plan_y[1] = yc - hw;
    g_plan_x[2] = x + hl, g_plan_y[2] = yc + hw;
    g_plan_x[3] = x - hl, g_plan_y[3] = yc + hw;
    const int black = Screen_Colors.Color_Black, grey = Screen_Colors.Color_Grey_130;
    Draw_Polygon(4, g_plan_x, g_plan_y, Screen_Colors.Color_Grey_Blue, -1, -1);
    for (int i = 0; i < 4; ++i)
        Draw_Line(g_plan_x[i], g_plan_y[i], g_plan_x[(i + 1) % 4], g_plan_y[(i + 1) % 4], black, 2);
    const int top = yc - hw, bottom = yc + hw;
    // Inner plates are taken to end flush with the outer plate, so they add one line each: with W
    // = 200 and an inner width of 80 at scale 1, 80 pixels in from either long edge.
    if (set->inner_present) {
        const int w = R(s * set->inner.b);
        Draw_Line(x - hl, top + w, x + hl, top + w, grey, 2);
        Draw_Line(x - hl, bottom - w, x + hl, bottom - w, grey, 2);
    }
    // The gap lines belong between this call and pxSLn(0), which ends the setting before the bolts
    // are drawn.
    pxSLn(4);
    const int hg = R(s * gap * 0.5);
    Draw_Line(x - hg, top, x - hg, bottom, grey, 1);
    if (gap > 0.1) Draw_Line(x + hg, top, x + hg, bottom, grey, 1);
    pxSLn(0);
    // Each group is measured from its own plate end toward the middle, hence the opposite step
    // directions.
    Plan_Bolts(x - hl + R(s * set->left.e1), 1, yc, s, W, set->left);
    Plan_Bolts(x + hl - R(s * set->right.e1), -1, yc, s, W, set->right);
    *y = yc + hw;
}

// xc is the axis of symmetry and yt the top of the outer top plate, if there is one. The plates
// and packings come first, then the left beam's profile, then the bolts, which thus lie over both.
// Each stack is rebuilt from the same rounded thicknesses when the bolts are placed, so a change
// to a stack must be made in both places.
void Sketch_Cover_Plate_Section(const Sketch_Frame& f, int xc, int yt) {
    const Joint_Connection& c = f.c;
    const double s = f.scale;
    const Splice_Plate_Set &T = c.cover_plates_top, &W = c.cover_plates_web,
                           &B = c.cover_plates_bottom;
    const Steel_Profile& lp = c.left.beam.profile;
    const double h = lp.d1, tw = lp.d2, tft = lp.d4, tfb = lp.d6;
    // Height by which the left beam's top lies below the reference level yt when no top plate is
    // there: with no offset and z_s of 150 on the right and 140 on the left it is 10.
    const double dz = c.beam_height_offset + c.right.beam.profile.z_s - lp.z_s;
    // Depth of the web plate's middle below the top of the left beam; ym adds it to the same level
    // that y_beam holds.
    const double zw = lp.z_s + c.web_plate_offset - c.beam_height_offset;
    // Packings count above 0.001 mm only.
    auto gap = [](double g) { return g > 0.001 ? g : 0.0; };
    const double goT = gap(T.dt_outer), giT = gap(T.dt_inner), goB = gap(B.dt_outer),
                 giB = gap(B.dt_inner), goW = gap(W.dt_outer);
    const double tiT = Inner_T(T), tiB = Inner_T(B);
    const bool top_outer = T.outer.t > 0.001;
    // Top of the beam in the section.
    const int y_beam = top_outer ? yt + R(s * T.outer.t) + R(s * goT) : yt + R(s * dz);

    if (top_outer) {
        // ya is the underside of the outer plate: the packing goes down from it, the plate up.
        // With a plate of 10, a packing of 5 and a flange of 12 at scale 1, ya is yt + 10 and the
        // inner plates begin at yt + 27.
        const int H = R(s / 2.0 * T.outer.b), ya = yt + R(s * T.outer.t);
        if (goT > 0.0) Packing_Box(xc - H, ya, xc + H, ya + R(s * goT));
        Plate_Box(xc - H, ya, xc + H, ya - R(s * T.outer.t));
        if (tiT > 0.001) {
            int yb = yt + R(s * T.outer.t) + R(s * goT) + R(s * tft);
            // The inner plates are a pair, each starting at an outer edge and reaching inward by
            // its own width, which leaves room for the web between them.
            const int bi = R(s * T.inner.b);
            if (giT > 0.0) {
                Packing_Box(xc - H, yb, xc - H + bi, yb + R(s * giT));
                Packing_Box(xc + H, yb, xc + H - bi, yb + R(s * giT));
                yb += R(s * giT);
            }
            Plate_Box(xc - H, yb, xc - H + bi, yb + R(s * tiT));
            Plate_Box(xc + H, yb, xc + H - bi, yb + R(s * tiT));
        }
    }
    const int D = R(s * T.outer.t) + R(s * std::max(dz, T.dt_outer));
    if (B.outer.t > 0.001) {
        const int H = R(s / 2.0 * B.outer.b);
        // Here the stack is mirrored: from the lower face of the beam the packing and the outer
        // plate go down, while the inner plates start at the upper face of the bottom flange and
        // go up.
        int yc = yt + D + R(s * h);
        if (goB > 0.0) {
            Packing_Box(xc - H, yc, xc + H, yc + R(s * goB));
            yc += R(s * goB);
        }
        Plate_Box(xc - H, yc, xc + H, yc + R(s * B.outer.t));
        if (tiB > 0.001) {
            int yd = yt + D + R(s * h) - R(s * tfb);
            const int bi = R(s * B.inner.b);
            if (giB > 0.0) {
                Packing_Box(xc - H, yd, xc - H + bi, yd - R(s * giB));
                Packing_Box(xc + H, yd, xc + H - bi, yd - R(s * giB));
                yd -= R(s * giB);
            }
            Plate_Box(xc - H, yd, xc - H + bi, yd - R(s * tiB));
            Plate_Box(xc + H, yd, xc + H - bi, yd - R(s * tiB));
        }
    }
    const int ym = yt + R(s * zw) + (top_outer ? R(s * T.outer.t) + R(s * goT) : R(s * dz));
    const int V = R(s / 2.0 * W.outer.b);
    if (W.outer.t > 0.001) {
        // xl and xr start on the web faces and move outward by the packing, so that the plates
        // rest on it when it is there and on the web when it is not.
        int xl = xc - R(s / 2.0 * tw), xr = xc + R(s / 2.0 * tw);
        if (goW > 0.0) {
            Packing_Box(xl, ym - V, xl - R(s * goW), ym + V);
            Packing_Box(xr, ym - V, xr + R(s * goW), ym + V);
            xl -= R(s * goW), xr += R(s * goW);
        }
        Plate_Box(xl, ym - V, xl - R(s * W.outer.t), ym + V);
        Plate_Box(xr, ym - V, xr + R(s * W.outer.t), ym + V);
    }

    Profile_Sketch_Params p;
    Init_Profile_Sketch_Params(&p);
    // A profile matching type 1 is placed half a web thickness further left, so that its web and
    // not its reference edge is centred between the web plates.
    p.x = xc - (Profile_Types_Match(1, lp.type) ? R(s / 2.0 * lp.d2) : 0);
    p.y = y_beam, p.scale = s;
    p.fill_colour = Screen_Colors.Color_Pale_Blue_2, p.line_width = 1;
    p.line_colour = Screen_Colors.Color_Black;
    p.profile = &lp;
    Draw_Profile_Sketch(&p, 0);

    // Top flange and web bolts belong to the right beam, bottom flange bolts
    // to the left beam.
    if (top_outer || tiT > 0.001)
        Flange_Bolts(s, xc, T.outer.b, T.right, yt,
                     yt + R(s * T.outer.t) + R(s * goT) + R(s * tft) + R(s * giT) + R(s * tiT));
    // From the upper face of the inner plates to the lower face of the outer plate, so the bolt
    // spans the whole stack including packings.
    if (B.outer.t > 0.001 || tiB > 0.001)
        Flange_Bolts(s, xc, B.outer.b, B.left,
                     yt + D + R(s * h) - R(s * tfb) - R(s * giB) - R(s * tiB),
                     yt + D + R(s * h) + R(s * goB) + R(s * B.outer.t));
    if (W.outer.t > 0.001) {
        // Outer faces of the two web plates, with packings: the bolts run through from right to
        // left.
        const int xr = xc + R(s / 2.0 * tw) + R(s * goW) + R(s * W.outer.t);
        const int xl = xc - R(s / 2.0 * tw) - R(s * goW) - R(s * W.outer.t);
        // Levels are counted down from the plate's upper edge by e2 and then p2, one bolt per
        // column of the group.
        int y = ym - V + R(s * W.right.e2);
        for (int i = 0; i < Count(W.right.cols); ++i, y += R(s * W.right.p2))
            Bolt_From_Side(s, W.right.bolt, xr, y, xl, y, 2);
    }
}

// One call draws the plates across the joint, centred on x_f, and the bolts of both beams; in the
// loops dir 1 stands for the right group and -1 for the left. Other joint types and connection
// kinds return before anything is drawn.
void Sketch_Cover_Plates_Elevation(const Sketch_Frame& f, const Sketch_Side& side) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *side.side;
    if (c.joint_type != kJoint_Beam_Splice || js.connection_kind != kConnection_Cover_Plates)
        return;
    const double s = f.scale;
    const Splice_Plate_Set &T = c.cover_plates_top, &W = c.cover_plates_web,
                           &B = c.cover_plates_bottom;
    const Steel_Profile& lp = c.left.beam.profile;
    const Steel_Profile& own = js.beam.profile;
    const double hL = lp.d1, tfoL = lp.d4, tfuL = lp.d6;
    const double dz = c.beam_height_offset + c.right.beam.profile.z_s - lp.z_s;
    const double zw = lp.z_s + c.web_plate_offset - c.beam_height_offset;
    // The sign of a packing tells which beam has it. 5 splits into pos 5 and neg 0 and counts for
    // the bolts on the right; -3 splits into pos 0 and neg -3 and lengthens those on the left by
    // 3.
    auto pos = [](double p) { return p > 0.0 ? p : 0.0; };
    auto neg = [](double p) { return p < 0.0 ? p : 0.0; };
    auto outer_t = [](const Splice_Plate_Set& set) {
        return set.outer_present ? set.outer.t : 0.0;
    };
    auto inner_t = [](const Splice_Plate_Set& set) {
        return set.inner_present ? set.inner.t : 0.0;
    };
    const double toT = outer_t(T), tiT = inner_t(T), toW = outer_t(W), toB = outer_t(B),
                 tiB = inner_t(B);
    const double poT = T.dt_outer, piT = T.dt_inner, poB = B.dt_outer, piB = B.dt_inner;
    const int xf = side.x_f, yt = side.y_t;
    // Distance from yt to the top of the left beam: under an outer plate of 10 with a packing of 5
    // it is 15 at scale 1, and without a plate the height difference dz takes over.
    const int k = toT > 0.001 ? R(s * toT) + R(s * pos(poT)) : R(s * dz);
    const int kB = toT > 0.1 ? R(s * toT) + R(s * pos(poT)) : R(s * dz);
    const int yB0 = yt + R(s * hL) + kB;
    // A filler is drawn just where compression passes by contact across a real gap, and further
    // down just for a flange without an outer plate.
    const bool gap = c.contact_compression && c.beam_gap > 0.1;
    const int hg = R(0.5 * s * c.beam_gap);

    // 1. Web plate face-on with the bolts of both beams end-on.
    if (toW > 0.001) {
        const int yw = yt + R(s * zw) + k;
        const int hl = R(s * W.outer.l / 2.0), hb = R(s * W.outer.b / 2.0);
        Plate_Box(xf - hl, yw - hb, xf + hl, yw + hb);
        for (int dir : {1, -1}) {
            // Both groups are measured from their own plate end inward. With a length of 300, e1 =
            // 40 and p1 = 70 at scale 1, two rows stand 110 and 40 pixels from x_f on either side.
            const Splice_Bolt_Group& g = dir > 0 ? W.right : W.left;
            const Bolt& b = g.bolt;
            for (int i = 0; i < Count(g.rows); ++i)
                for (int j = 0; j < Count(g.cols); ++j)
                    Draw_Bolt_End_View(xf + dir * (hl - R(s * g.e1) - i * R(s * g.p1)),
                                       yw - hb + R(s * g.e2) + j * R(s * g.p2), R(0.5 * s * b.d),
                                       R(0.5 * s * b.e), R(0.5 * s * b.d_p),
                                       Screen_Colors.Color_Pale_Green_2, Screen_Colors.Color_Black);
        }
    }
    // 2. Top flange plates, or the filler in the gap.
    const int hT = R(s * T.outer.l / 2.0), hB = R(s * B.outer.l / 2.0);
    if (toT > 0.001) {
        Plate_Box(xf - hT, yt, xf + hT, yt + R(s * toT));
        if (tiT > 0.001) {
            const int yi = yt + R(s * toT) + R(s * pos(poT)) + R(s * tfoL) + R(s * pos(piT));
            Plate_Box(xf - hT, yi, xf + hT, yi + R(s * tiT));
        }
    } else if (gap) {
        // The filler reaches down to the deeper of the two top flange undersides: with dz = 5 and
        // flanges of 10 and 12 it is 15 high.
        Plate_Box(xf - hg, yt, xf + hg, yt + R(s * std::max(dz + tfoL, own.d4)));
    }
    // 3. Bottom flange plates, or the filler.
    if (toB > 0.001) {
        const int yo = yB0 + R(s * pos(poB));
        Plate_Box(xf - hB, yo, xf + hB, yo + R(s * toB));
        if (tiB > 0.001) {
            const int yi = yB0 - R(s * tfuL) - R(s * pos(piB));
            Plate_Box(xf - hB, yi, xf + hB, yi - R(s * tiB));
        }
    } else if (gap) {
        const double lift = std::fabs(neg(poT));
        const int y0 = yt + R(s * toT);
        // Spans from the lower of the two beam undersides up to the higher of the two inner flange
        // faces. With depths of 300 and 290, flanges of 10 and no packing it runs from 300 up to
        // 280 below y0.
        Plate_Box(xf - hg, y0 + R(s * std::max(own.d1 + lift, hL + pos(poT))), xf + hg,
                  y0 + R(s * std::min(own.d1 - own.d6 + lift, hL + pos(poT) - tfuL)));
    }
    // 4. Top flange bolts from the side, one per bolt column.
    if (toT > 0.001) {
        const int y_right =
            yt + R(s * toT) + R(s * pos(poT)) + R(s * tfoL) + R(s * pos(piT)) + R(s * tiT);
        // Subtracting neg adds the size of a negative packing, so these bolts grow by the packings
        // that y_right leaves out.
        const int y_left =
            yt + R(s * toT) - R(s * neg(poT)) + R(s * own.d4) - R(s * neg(piT)) + R(s * tiT);
        for (int dir : {1, -1}) {
            const Splice_Bolt_Group& g = dir > 0 ? T.right : T.left;
            for (int i = 0; i < Count(g.rows); ++i) {
                const int x = xf + dir * (hT - R(s * g.e1) - i * R(s * g.p1));
                Bolt_From_Side(s, g.bolt, x, yt, x, dir > 0 ? y_right : y_left, 1);
            }
        }
    }
    // 5. Bottom flange bolts.
    if (toB > 0.001) {
        const int y_end = yB0 + R(s * pos(poB)) + R(s * toB);
        const int y_right = yB0 - R(s * tfuL) - R(s * pos(piB)) - R(s * tiB);
        // pos and neg of poB together give poB with its sign. At 5 the beam's underside lies 5
        // below yB0, right on the plate; at -3 it lies 3 above yB0 and the packing fills the space
        // to the plate.
        const int y_left =
            yB0 + R(s * pos(poB)) + R(s * neg(poB)) + R(s * neg(piB)) - R(s * own.d6) - R(s * tiB);
        for (int dir : {1, -1}) {
            const Splice_Bolt_Group& g = dir > 0 ? B.right : B.left;
            for (int i = 0; i < Count(g.rows); ++i) {
                const int x = xf + dir * (hB - R(s * g.e1) - i * R(s * g.p1));
                Bolt_From_Side(s, g.bolt, x, dir > 0 ? y_right : y_left, x, y_end, 1);
            }
        }
    }
}

// Returns the lower end of the legend. With draw false it just measures, so y has to advance by
// the same amounts in both modes or the space reserved will not fit the drawing. Without flange
// plates the result is f.y2, the lower edge it started from.
int Sketch_Cover_Plate_Legend(const Sketch_Frame& f, bool draw) {
    const Joint_Connection& c = f.c;
    const Splice_Plate_Set &top = c.cover_plates_top, &bottom = c.cover_plates_bottom;
    const double s = f.scale;
    const int x = f.x_origin, black = Screen_Colors.Color_Black;
    int y = f.y2 + 10;
    auto plan = [&](const Splice_Plate_Set& set) {
        if (draw)
            Draw_Cover_Plate_Plan(x, &y, &set, s, c.beam_gap);
        else
            y = Plan_Bottom(y, set, s);
        // Ten pixels of space follow each plan. A single plan 60 pixels high thus ends the legend
        // at f.y2 + 30 + 60 + 10 = f.y2 + 100.
        y += 10;
    };
    // A plan's title stands over its left edge, as one line of text (the
    // frame's left edge is far from a plan centred under the elevation).
    auto left = [&](const Splice_Plate_Set& set) {
        // Wide plates could begin left of the frame; the title then stays 10 pixels inside it.
        return std::max(f.x1 + 10, x - R(s * set.outer.l * 0.5));
    };
    if (top.outer_present) {
        // Equal top and bottom plates share one plan under a double title, and the function
        // returns after it.
        const bool equal = bottom.outer_present && Splice_Plate_Set_Equal(&top, &bottom);
        if (draw)
            Draw_Boxed_Text(left(top), f.y2 + 20,
                            equal ? "Obergurtlasche = Untergurtlasche" : "Obergurtlasche", 0, black,
                            1);
        y = f.y2 + 30;
        plan(top);
        if (!bottom.outer_present || equal) return y;
    }
    if (bottom.outer_present) {
        if (draw) Draw_Boxed_Text(left(bottom), y + 10, "Untergurtlasche", 0, black, 1);
        // Without a top plate y is still f.y2 + 10, so title and plan land at f.y2 + 20 and f.y2 +
        // 30, just where those of a top plate would.
        y += 20;
        plan(bottom);
    }
    return top.outer_present || bottom.outer_present ? y : f.y2;
}
