// Connection views of the screen joint sketch: each drawn side's connection
// plane seen along the beam axis, beside the elevation and level with it:
// the face the beam is joined to, the end plate or flange angles with their
// bolts, the beam section with its welds and ribs (or the section through a
// cover-plate splice), and the dimension chains of the bolt pattern.
#include "screen/joint_sketch_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/joint_model/joint_geometry.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_sketch.h"

namespace {

// Angle between a level flange and an upright connection plane, in radians; End_Welds opens or
// closes it by the beam's slope.
constexpr double kPi_Half = 1.5707963267948966;

// The view of one side while it is drawn.
struct View {
    // Scale in pixels per millimetre. Lengths stay in mm and are multiplied by it only where a
    // pixel position is formed.
    double s;
    // Pixel column of the centre line and pixel row of the beam section's top edge, from which the
    // parts are placed; y grows downward.
    int xc, yt;
    double W;         // widest part, mm
    double hpo, hpu;  // end plate projections as the view shows them
    const Joint_Side* js;
    // Points into the side's own beam.face_profile, so the stretched profile that
    // Sketch_Connection_View writes for a diagonal corner is seen through it without a second
    // assignment.
    const Steel_Profile* face;
};

// Keeps the loops over row_bolts and row_pitches within 0 to kJoint_Max_Rows: a negative count
// draws no rows and an oversized one stops at the limit.
int Row_Count(const Joint_Side& js) {
    return std::clamp(js.row_count, 0, kJoint_Max_Rows);
}

// Takes the larger of the two values so that a section with unequal flanges gets room for the
// wider one; 200 and 240 give 240.
double Max_Flange(const Steel_Profile& p) {
    return std::max(p.d3, p.d5);
}

// Starts from the beam section and widens to the widest part, in mm. Half of the result sets the
// centre line, so a new kind of part that can be wider than the beam has to be counted here or it
// leaves its room. A 200 mm beam with a 220 mm end plate on a 300 mm column gives 300.
double View_Width(const Sketch_Frame& f, const Joint_Side& js) {
    const Joint_Connection& c = f.c;
    double w = Max_Flange(js.beam.face_profile);
    // The column strip belongs to the view as well (the layout reserves its
    // width), so that the view stands centred in its room.
    if (f.has_column && !f.corner_v3) w = std::max(w, Max_Flange(c.column.profile));
    switch (js.connection_kind) {
        case kConnection_End_Plate:
            w = std::max(w, js.end_plate.b);
            break;
        case kConnection_Flange_Angles:
            w = std::max(w, js.angle_length);
            break;
        case kConnection_Cover_Plates:
            // The web plates lie on both sides of the web, so plate and offset count twice: with t
            // 10, dt_outer 2 and d2 8 the stack is 2 * 12 + 8 = 32 mm, which matters only when it
            // exceeds the flanges. Both sides read the left beam here.
            w = std::max({w, Max_Flange(c.left.beam.profile),
                          2.0 * (c.cover_plates_web.outer.t + c.cover_plates_web.dt_outer) +
                              c.left.beam.profile.d2});
            break;
        default:
            if ((c.joint_type == kJoint_Beam_Splice || f.corner_v3) && c.intermediate_plate.t > 0.1)
                w = std::max(w, c.intermediate_plate.b);
    }
    return w;
}

// Each size is halved together with the scale: at 0.5 pixels per mm a d of 20 is passed on as 5.
void End_View_Bolt(const View& v, const Bolt& b, int x, int y) {
    Draw_Bolt_End_View(x, y, R(v.s / 2.0 * b.d), R(v.s / 2.0 * b.e), R(v.s / 2.0 * b.d_p),
                       Screen_Colors.Color_Pale_Green_2, Screen_Colors.Color_Black);
}

// Bolt seen from the side between the clamping faces (x1, y1) and (x2, y2).
void Side_View_Bolt(double s, const Bolt& b, int x1, int y1, int x2, int y2, int code) {
    // With two washers both t_p arguments carry the thickness; for any other count the first is 0
    // and the second still carries it. The code goes through to the drawing routine unchanged.
    Draw_Bolt_Side_View(x1, y1, x2, y2, R(s / 2.0 * b.d), R(s / 2.0 * b.e), R(s * b.t_k),
                        R(s * b.t_m), b.washers == 2 ? R(s * b.t_p) : 0, R(s * b.t_p),
                        R(s / 2.0 * b.d_p), code, Screen_Colors.Color_Pale_Green_2, 1,
                        Screen_Colors.Color_Black);
}

void Plate_Box(int x1, int y1, int x2, int y2, int fill) {
    Draw_Outlined_Box(x1, y1, x2, y2, fill, 1, Screen_Colors.Color_Black);
}

// Column flange strip (or the face the beam meets), with head or side plate.
void Column_Strip(const Sketch_Frame& f, const Sketch_Side& ss, const View& v) {
    // View_Width leaves the column out under the same condition. The two tests must agree, or the
    // strip would be drawn without room reserved for it.
    if (!f.has_column || f.corner_v3) return;
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *v.js;
    const double s = v.s;
    const int kind = js.connection_kind;
    const int black = Screen_Colors.Color_Black;
    const Steel_Profile& col = c.column.profile;
    const int hc = R(s / 2.0 * Max_Flange(col));
    const double e1 = js.column_end_e1;
    const bool v1 = f.tee_v1 || f.corner_v1, v2 = f.tee_v2 || f.corner_v2;
    // The strip runs from yc down to ye. It begins at the beam's top edge and reaches the lower
    // margin unless one of the variants below moves an end.
    int yc = v.yt, ye = f.y2 - kSketch_Margin;
    // Tells whether the column ends at yc and gets a closing line there; without that line the
    // strip reads as running on upward.
    bool top = e1 > 0.1 || v2 ||
               (kind == kConnection_Welded &&
                (c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint));
    // In variant 2 the beam lies on the column, so the strip starts under the beam and, if there
    // is one, under the end plate. A sloped plate measures t / cos_b upright: 20 mm with cos_b 0.5
    // takes 40 mm.
    if (v2) {
        yc = v.yt + R(s * v.face->d1);
        if (kind == kConnection_End_Plate) yc += R(s * js.end_plate.t / ss.cos_b);
        ye = yc + R(s * f.layout.below[ss.index]);
    } else if (v1) {
        // A welded connection keeps the strip level with the beam's top. Otherwise a frame corner
        // first lowers it for a head plate that is not bolted, and then the part of the end plate
        // or angle standing above the beam raises it again.
        if (kind != kConnection_Welded) {
            if (c.head_plate_thickness > 0.1 && !c.has_tension_plate &&
                c.joint_type == kJoint_Frame_Corner)
                yc += R(s * col.d4 * ss.tan_b) + R(s * c.head_plate_thickness / ss.cos_b);
            if (kind == kConnection_End_Plate && v.hpo > 0.1) yc -= R(s * v.hpo);
            if (kind == kConnection_Flange_Angles) yc -= R(s * js.angle_profile.d3);
        }
    } else if (e1 > 0.001) {
        // With an end plate projecting at the top, or with flange angles, the column end is
        // measured from the first bolt row, not from the beam. With a projection of 60, a first
        // row edge of 25 and an end distance of 50, the row lies 35 mm above the beam and the
        // strip begins 85 mm above it.
        yc = v.yt - R(s * e1);
        if (kind == kConnection_End_Plate && v.hpo > 0.1)
            yc += R(s * js.first_row_edge) - R(s * v.hpo);
        else if (kind == kConnection_Flange_Angles)
            yc += R(s * js.first_row_edge) - R(s * js.angle_profile.d3);
    } else {
        // The column runs on above the joint, as the elevation shows it.
        yc = f.y1 + kSketch_Margin;
    }
    const int xs[4] = {v.xc - hc, v.xc + hc, v.xc + hc, v.xc - hc};
    const int ys[4] = {yc, yc, ye, ye};
    // The fill and the edges are separate steps because the lower edge stays open and the upper
    // one is closed only when the column ends there.
    Draw_Polygon(4, xs, ys, f.colour_web, -1, -1);
    Draw_Line(xs[0], yc, xs[0], ye, black, 1);
    Draw_Line(xs[1], yc, xs[1], ye, black, 1);
    if (top) Draw_Line(xs[0], yc, xs[1], yc, black, 1);
    if (v1 && (kind == kConnection_End_Plate || kind == kConnection_Flange_Angles) &&
        c.head_plate_thickness > 0.1) {
        // A bolted head plate lies on top of the strip, hence the negative height and the plain
        // thickness; any other one reaches down from yc with its thickness measured along the
        // slope's vertical.
        const int h = c.has_tension_plate ? -R(s * c.head_plate_thickness)
                                          : R(s * c.head_plate_thickness / ss.cos_b);
        Plate_Box(xs[0], yc, xs[1], yc + h, f.colour_flange);
    }
    if (v1 && kind == kConnection_Welded && ss.plate_present && ss.plate.t > 0.1) {
        const int hb = R(s / 2.0 * ss.plate.b);
        Plate_Box(v.xc - hb, yc, v.xc + hb, yc + R(s * ss.plate.t / ss.cos_b), f.colour_flange);
    }
}

// End plate with its bolt rows and the thermal layer.
void End_Plate(const Sketch_Frame& f, const View& v) {
    const Joint_Side& js = *v.js;
    // Variant 2 is left to End_Plate_Below, whose test is the exact counterpart, so an end plate
    // is drawn by one of the two and not by both.
    if (js.connection_kind != kConnection_End_Plate || f.tee_v2 || f.corner_v2) return;
    const double s = v.s;
    const int black = Screen_Colors.Color_Black;
    const int L = v.xc - R(s / 2.0 * js.end_plate.b), yp = v.yt - R(s * v.hpo);
    const int Rx = L + R(s * js.end_plate.b), yb = yp + R(s * js.end_plate.l);
    const int xs[4] = {L, Rx, Rx, L}, ys[4] = {yp, yp, yb, yb};
    Draw_Quad(xs, ys, f.colour_plate, 1, black);
    const bool four = js.bolts_per_row == 4;
    // Distance between the two innermost bolt lines. A 300 mm plate with edges of 40 and inner
    // pitches of 60 gives 300 - 80 - 120 = 100, so the bolts stand 50 and 110 mm from the centre
    // on either side.
    double inner = js.end_plate.b - 2.0 * js.edge_e2;
    if (four) inner -= 2.0 * js.inner_pitch_w2;
    const int w2 = four ? R(s * js.inner_pitch_w2) : 0;
    const int n = Row_Count(js);
    for (int dir : {-1, 1}) {
        const int xi = v.xc + dir * R(s / 2.0 * inner), xo = xi + dir * w2;
        int y = yp + R(s * js.first_row_edge);
        for (int r = 0; r < n; ++r) {
            // A row in a four-bolt pattern may hold fewer bolts: then one bolt per half is drawn,
            // on the inner line if row_bolt_kind is set and on the outer line if not. Without the
            // four-bolt pattern w2 is 0 and both lines coincide.
            if (four && js.row_bolts[r] == 4) {
                End_View_Bolt(v, js.bolt, xi, y);
                End_View_Bolt(v, js.bolt, xo, y);
            } else {
                End_View_Bolt(v, js.bolt, four && js.row_bolt_kind[r] ? xi : xo, y);
            }
            // row_pitches[r] leads from row r to the next one, so n rows use n - 1 pitches and the
            // last row must not read one.
            if (r + 1 < n) y += R(s * js.row_pitches[r]);
        }
    }
    if (js.has_thermal_layer && js.thermal_layer.t > 0.1) {
        Px_Colour_Keeper keep;
        keep.Set(Screen_Colors.Color_Grey_130);
        // This setting is taken back by hand with pxSLn(0) after the four edges. A return placed
        // between the two calls would leave it on for whatever is drawn next.
        pxSLn(4);
        const int x0 = v.xc - R(s / 2.0 * js.thermal_layer.b);
        const int y0 = yp + R(s * js.thermal_layer_edge);
        const int x1 = x0 + R(s * js.thermal_layer.b), y1 = y0 + R(s * js.thermal_layer.l);
        pxTkLn(x0, y0, x1, y0, 1);
        pxTkLn(x1, y0, x1, y1, 1);
        pxTkLn(x1, y1, x0, y1, 1);
        pxTkLn(x0, y1, x0, y0, 1);
        pxSLn(0);
    }
}

// End plate lying under the beam (the beam on the column top, frame
// corners and T-joints of variant 2), seen edge-on with two bolts from the
// side.  An upright end plate is seen face-on with its bolt rows instead.
void End_Plate_Below(const Sketch_Frame& f, const Sketch_Side& ss, const View& v) {
    const Joint_Side& js = *v.js;
    if (js.connection_kind != kConnection_End_Plate || !(f.tee_v2 || f.corner_v2)) return;
    const double s = v.s;
    const int L = v.xc - R(s / 2.0 * js.end_plate.b);
    // The same two terms move the column strip's start in Column_Strip, so the strip begins
    // exactly at the plate's lower edge. Changing the height here needs the same change there.
    const int y0 = v.yt + R(s * v.face->d1), y1 = y0 + R(s * js.end_plate.t / ss.cos_b);
    Plate_Box(L, y0, L + R(s * js.end_plate.b), y1, f.colour_plate);
    const double half = (js.end_plate.b - 2.0 * js.edge_e2) / 2.0;
    for (int dir : {-1, 1}) {
        const int x = v.xc + dir * R(s * half);
        // The bolt clamps from the inner face of the beam's bottom flange down to the plate's
        // lower face. A packing plate lies on that flange face and lifts the upper clamping face
        // by its thickness.
        int yb = y0 - R(s * v.face->d6);
        if (js.has_packing && js.packing_plate.t > 0.1) {
            const int hp = R(s / 2.0 * js.packing_plate.b);
            const int t = R(s * js.packing_plate.t);
            Draw_Outlined_Box(x - hp, yb, x + hp, yb - t, f.colour_stiffener, 1,
                              Screen_Colors.Color_Grey_130);
            yb -= t;
        }
        Side_View_Bolt(s, js.bolt, x, yb, x, y1, 3);
    }
}

// Flange angles with the bolts of their two legs.
void Flange_Angles(const Sketch_Frame& f, const View& v, bool bolts) {
    // Runs twice for each view: first without bolts, before the beam section is drawn, then with
    // bolts alone, so that they end up on top of both the angles and the section.
    const Joint_Side& js = *v.js;
    if (js.connection_kind != kConnection_Flange_Angles) return;
    const double s = v.s, ba = js.angle_length;
    const double t1 = js.angle_profile.d2, l2 = js.angle_profile.d3, hb = v.face->d1;
    const int La = v.xc - R(s / 2.0 * ba), Ra = v.xc + R(s / 2.0 * ba);
    const int y = v.yt, yl = y + R(s * hb);
    if (!bolts) {
        // Each angle is two boxes from the same flange edge: the full height of the upright leg,
        // then over it the thickness of the leg that lies on the flange.
        Plate_Box(La, y - R(s * l2), Ra, y, f.colour_plate);
        Plate_Box(La, y - R(s * t1), Ra, y, f.colour_plate);
        Plate_Box(La, yl, Ra, yl + R(s * l2), f.colour_plate);
        Plate_Box(La, yl, Ra, yl + R(s * t1), f.colour_plate);
        return;
    }
    const double half = (ba - 2.0 * js.edge_e2) / 2.0;
    for (int dir : {-1, 1}) {
        const int x = v.xc + dir * R(s * half);
        // The edge distance counts from the free end of the upright leg. A leg of 100 and an edge
        // of 35 put the bolts 65 mm above the upper flange and, mirrored, 65 mm below the lower
        // one.
        End_View_Bolt(v, js.bolt, x, y + R(s * js.first_row_edge) - R(s * l2));
        End_View_Bolt(v, js.bolt, x, yl + R(s * l2) - R(s * js.first_row_edge));
        // The rows through the beam flange lie behind one another along the beam axis, so one bolt
        // on each side stands for them whatever their number.
        if (js.angle_rows > 0) {
            Side_View_Bolt(s, js.bolt, x, y - R(s * t1), x, y + R(s * js.beam.profile.d4), 1);
            Side_View_Bolt(s, js.bolt, x, yl - R(s * js.beam.profile.d6), x, yl + R(s * t1), 1);
        }
    }
}

// Haunch flag of the side at its connection as the view reads it: not in
// T-joints of variant 2, nor in frame corners of variant 2 without an end
// plate.
bool View_Haunch(const Sketch_Frame& f, const Joint_Side& js) {
    if (f.tee_v2 || (f.corner_v2 && js.connection_kind != kConnection_End_Plate)) return false;
    return js.beam.has_haunch != 0;
}

// Draws one plain profile on the centre line, without web plates. Rolled_Haunch stacks its picture
// from several of these calls and passes flip 1 for the T whose flange is at the bottom.
void Draw_Section(const Sketch_Frame& f, const View& v, const Steel_Profile* profile, int y,
                  int flip) {
    Profile_Sketch_Params p;
    Init_Profile_Sketch_Params(&p);
    p.x = v.xc, p.y = y, p.scale = v.s;
    p.fill_colour = f.colour_flange, p.line_width = 1, p.line_colour = Screen_Colors.Color_Black;
    p.flip_vertical = flip;
    p.profile = profile;
    Draw_Profile_Sketch(&p, 0);
}

// Rolled beam over its haunch, a T hanging below it (and a second one on
// top when the haunch runs along both flanges).  Returns the drawn beam's
// top edge.
int Rolled_Haunch(const Sketch_Frame& f, const Sketch_Side& ss, const View& v) {
    const Beam_Member& b = v.js->beam;
    const double s = v.s;
    // The sign is dropped because the value serves as a size: the height of the T and the distance
    // by which an upper haunch pushes the beam down.
    const double hv =
        std::fabs(Joint_Haunch_Height(b.haunch_length, b.beam_angle, b.haunch_angle, nullptr));
    Steel_Profile beam;
    Copy_Profile(&b.profile, &beam);
    // The upright plane cuts a sloped beam obliquely, so heights and flange thicknesses grow by 1
    // / cos_b while widths stay: with cos_b 0.8 a 400 mm beam shows 500 mm. This happens on a
    // copy, leaving the member's profile as it was.
    if (b.inclined && std::fabs(ss.cos_b) > 1e-9) {
        beam.d1 /= ss.cos_b, beam.d4 /= ss.cos_b, beam.d6 /= ss.cos_b;
    }
    const int y_beam = b.haunch_both_flanges ? v.yt + R(s * hv) : v.yt;
    Draw_Section(f, v, &beam, y_beam, 0);
    const double cos_v = std::cos(b.haunch_angle * kRadians_Per_Degree);
    // A haunch of 0.1 mm or less gets no T, and a cosine near zero would make the thickness below
    // run away. The row is still returned, as the web welds are placed from it.
    if (hv <= 0.1 || std::fabs(cos_v) < 1e-9) return y_beam;
    Steel_Profile tee;
    Init_Profile(&tee);
    tee.source = kProfile_Parametrised, tee.type = kType_T;
    tee.d1 = hv, tee.d2 = b.haunch_web_thickness, tee.d3 = b.haunch_flange_width;
    // The sloping haunch flange is cut upright, so it appears thicker: 15 mm at 60 degrees shows
    // as 30 mm.
    tee.d4 = b.haunch_flange_thickness / cos_v;
    tee.rolled = b.haunch_rolled, tee.r = b.haunch_radius, tee.a_o = b.haunch_weld;
    tee.material = b.profile.material;
    Draw_Section(f, v, &tee, v.yt + R(s * v.face->d1), 1);
    if (b.haunch_both_flanges) Draw_Section(f, v, &tee, v.yt, 0);
    return y_beam;
}

// Flange and web welds of the beam end as boxes of the weld's height:
// outside each flange across the weld's length, inside it on either side
// of the web up to the web's corner legs.
void End_Welds(const Sketch_Frame& f, const Sketch_Side& ss, const View& v, bool rolled_haunch,
               int y_beam) {
    const Joint_Side& js = *v.js;
    const double s = v.s;
    const Steel_Profile& fp = *v.face;
    const int grey = Screen_Colors.Color_Grey_130;
    auto box = [&](int x1, int y1, int x2, int y2) {
        Draw_Outlined_Box(x1, y1, x2, y2, f.colour_plate, 1, grey);
    };
    const double alpha = js.beam.inclined ? ss.alpha_b : 0.0;
    // Angles between the outer flange faces and the connection plane. They add up to 180 degrees
    // here and in the diagonal corner: a level beam has 90 and 90, and with a cut of 45 degrees it
    // has 135 at the top and 45 at the bottom.
    double th_top = kPi_Half - alpha, th_bot = kPi_Half + alpha;
    if (f.corner_v3) {
        const double cut = js.end_plate_angle * kRadians_Per_Degree;
        th_top = 2.0 * kPi_Half - alpha - cut;
        th_bot = cut + alpha;
    }
    // Each flange's thickness and the web it meets: half the web's thickness
    // plus its corner leg.  Over a rolled haunch the bottom flange (and with
    // a haunch along both flanges the top one) is the haunch's.
    double c_o = 0.0, c_u = 0.0, c_2 = 0.0;
    Get_Profile_Corner_Legs(&fp, &c_o, &c_u, &c_2);
    const int web_half = R(s / 2.0 * fp.d2);
    int top_web = web_half + R(s * c_o), bottom_web = web_half + R(s * c_u);
    double t_top = fp.d4, t_bottom = fp.d6;
    if (rolled_haunch) {
        const Beam_Member& b = js.beam;
        const double cos_v = std::cos(b.haunch_angle * kRadians_Per_Degree);
        // The space the haunch's corner takes beside its web: the radius of a rolled section, or
        // the leg of a fillet weld, which is sqrt(2) times its throat, so 5 mm gives 7.07.
        const double leg = b.haunch_rolled ? b.haunch_radius : kSketch_Sqrt2 * b.haunch_weld;
        const int haunch_web = R(s / 2.0 * b.haunch_web_thickness) + R(s * leg);
        const double t_haunch = std::fabs(cos_v) > 1e-9 ? b.haunch_flange_thickness / cos_v : 0.0;
        bottom_web = haunch_web, t_bottom = t_haunch;
        if (b.haunch_both_flanges) {
            top_web = haunch_web, t_top = t_haunch;
        } else {
            // With a haunch below only, the top flange is still the beam's own, so its corner leg
            // and thickness come from the beam's profile, the thickness stretched by the slope.
            double r_o = 0.0, r_u = 0.0, r_2 = 0.0;
            Get_Profile_Corner_Legs(&b.profile, &r_o, &r_u, &r_2);
            top_web = R(s / 2.0 * b.profile.d2) + R(s * r_o);
            t_top =
                b.inclined && std::fabs(ss.cos_b) > 1e-9 ? b.profile.d4 / ss.cos_b : b.profile.d4;
        }
    }
    // A flange weld runs along the flange it joins and no further.
    double b_top = fp.d3, b_bottom = fp.d5;
    if (rolled_haunch) {
        b_bottom = js.beam.haunch_flange_width;
        if (js.beam.haunch_both_flanges) b_top = b_bottom;
    }
    const bool intermediate = f.c.intermediate_plate.t > 0.1;
    const bool end_plate = js.connection_kind == kConnection_End_Plate || intermediate;
    // dir +1: the top weld, from the flange's outer face y upward; inner
    // boxes from y_in downward.
    auto weld = [&](const Weld_Seam& w, double th, int y, int y_in, int dir, double proj, int web,
                    double flange) {
        if (w.a <= 0.001) return;
        // A length below 0.001 stands for the whole flange, and a longer one is cut to it. Halving
        // in whole pixels drops an odd one, which keeps the box symmetrical.
        const int L = R(s * (w.l < 0.001 ? flange : std::min(w.l, flange))), h2 = L / 2;
        // Turns the throat into the leg seen from the front: at 90 degrees a throat of 5 gives 5 /
        // cos 45 = 7.07 mm, and a wider angle gives more.
        const int h = R(s * w.a / std::cos(th / 2.0));
        // Against a plate the outer weld needs a projection at least as high as itself: 6 pixels
        // of weld on 5 pixels of plate are left out. The inner boxes have no such limit but vanish
        // when the weld ends within the web and its corner legs.
        if (!end_plate || R(s * proj) >= h) box(v.xc - h2, y, v.xc + h2, y - dir * h);
        if (v.xc - h2 < v.xc - web) box(v.xc - h2, y_in, v.xc - web, y_in + dir * h);
        if (v.xc + h2 > v.xc + web) box(v.xc + h2, y_in, v.xc + web, y_in + dir * h);
    };
    // The angle is pi / 10, or 18 degrees, the limit at which Column_Face_Welds also changes its
    // weld at a haunch. Keep the two equal so that elevation and view agree.
    const bool skip_top = (js.beam.haunch_both_flanges && ss.alpha_v > 0.3141592653589793) ||
                          (js.connection_kind == kConnection_Welded && (f.tee_v1 || f.corner_v1));
    const int y_bottom = v.yt + R(s * fp.d1);
    if (!skip_top)
        weld(js.weld_flange_top, th_top, v.yt, v.yt + R(s * t_top), 1, v.hpo, top_web, b_top);
    // The mirrored case: with dir -1 the outer weld grows downward from the lower edge and the
    // inner boxes grow upward from y_in.
    weld(js.weld_flange_bottom, th_bot, y_bottom, y_bottom - R(s * t_bottom), -1, v.hpu, bottom_web,
         b_bottom);

    // Web welds of a rolled beam over its haunch, against both web faces.
    const Weld_Seam& ww = js.weld_web;
    if (!rolled_haunch || ww.a <= 0.1) return;
    Steel_Profile bp;
    Copy_Profile(&js.beam.profile, &bp);
    if (js.beam.inclined && std::fabs(ss.cos_b) > 1e-9) {
        bp.d1 /= ss.cos_b, bp.d4 /= ss.cos_b, bp.d6 /= ss.cos_b;
    }
    double b_o = 0.0, b_u = 0.0, b_2 = 0.0;
    Get_Profile_Corner_Legs(&bp, &b_o, &b_u, &b_2);
    // Straight part of the web between its corners, used when no weld length is given: 400 - 15 -
    // 15 - 20 - 20 = 330 mm. A given length is taken as it is, measured from the upper corner.
    const double clear = bp.d1 - bp.d4 - bp.d6 - b_o - b_u;
    const int len = R(s * (ww.l < 0.001 ? clear : ww.l));
    if (len <= 0) return;
    const int wide = R(s * ww.a * kSketch_Sqrt2), half = R(s / 2.0 * bp.d2);
    // Counts from the beam's own top edge as returned by Rolled_Haunch, which lies below yt when
    // haunches run along both flanges.
    const int y0 = y_beam + R(s * bp.d4) + R(s * b_o);
    box(v.xc - half, y0, v.xc - half - wide, y0 + len);
    box(v.xc + half, y0, v.xc + half + wide, y0 + len);
}

// The beam section at the face with its welds.
void Beam_Section(const Sketch_Frame& f, const Sketch_Side& ss, const View& v) {
    const Joint_Side& js = *v.js;
    // Only a rolled beam with a haunch is put together from several sections; the others are drawn
    // from a single profile. The flag goes on to End_Welds, which must pick flange and web sizes
    // to match what was drawn.
    const bool rolled_haunch = View_Haunch(f, js) && js.beam.profile.rolled;
    int y_beam = v.yt;
    if (rolled_haunch) {
        y_beam = Rolled_Haunch(f, ss, v);
    } else {
        Profile_Sketch_Params p;
        Init_Profile_Sketch_Params(&p);
        p.x = v.xc, p.y = v.yt, p.scale = v.s;
        p.fill_colour = f.colour_flange, p.line_width = 1;
        p.line_colour = Screen_Colors.Color_Black;
        // View_Haunch switches the haunch off in T-joints of variant 2, so the beam's own profile
        // replaces the face profile there.
        p.profile = f.tee_v2 && js.beam.has_haunch ? &js.beam.profile : v.face;
        if (js.beam.web_plate_count > 0) {
            p.web_plate_count = js.beam.web_plate_count;
            p.web_plate = &js.beam.web_plate;
            const double a = js.beam.web_plate_weld;
            // The web plate's weld is passed on only if it is really thinner than the plate: for 8
            // mm a throat of 5 counts and one of 8 does not. Otherwise the initialised value
            // stays.
            if (a > 0.001 && a < js.beam.web_plate.t - 0.001) p.web_plate_weld = a;
        }
        Draw_Profile_Sketch(&p, 0);
    }
    End_Welds(f, ss, v, rolled_haunch, y_beam);
}

// Stiffening ribs above (beam-to-column only) and below the beam.
void Ribs(const Sketch_Frame& f, const Sketch_Side& ss, const View& v) {
    const Joint_Side& js = *v.js;
    if (!js.rib || js.connection_kind == kConnection_Flange_Angles || js.beam.has_haunch ||
        js.beam.inclined || f.corner_v2 || f.corner_v3)
        return;
    const double s = v.s, tr = js.rib_plate.t, hr = js.rib_plate.l;
    const int leg = R(s * js.rib_weld * kSketch_Sqrt2);
    const int xl = v.xc - R(s / 2.0 * tr), xr = v.xc + R(s / 2.0 * tr);
    const int black = Screen_Colors.Color_Black, grey = Screen_Colors.Color_Grey_130;
    // Draws one rib from row y0, upward for dir 1 and downward for -1. Its upright welds begin
    // only beyond the chamfer, where the rib touches the face, and the rib itself comes last so
    // that its outline stays whole.
    auto rib = [&](int y0, int dir, const Weld_Seam& w, int ql, int qr) {
        const double cope = Sketch_Rib_Chamfer(js.rib_cope, w.a);
        Draw_Quadrant_Wedge(xl, y0, leg, ql, grey, 1, black);
        Draw_Quadrant_Wedge(xr, y0, leg, qr, grey, 1, black);
        const int yc = y0 - dir * R(s * cope), yh = y0 - dir * R(s * hr);
        Draw_Outlined_Box(xl, yc, xl - leg, yh, f.colour_plate, 1, grey);
        Draw_Outlined_Box(xr, yc, xr + leg, yh, f.colour_plate, 1, grey);
        Draw_Outlined_Box(xl, y0, xr, yh, f.colour_stiffener, 1, black);
    };
    if (f.c.joint_type == kJoint_Beam_Column) rib(v.yt, 1, js.weld_flange_top, 1, 0);
    int yb = v.yt + R(s * v.face->d1);
    if (js.connection_kind == kConnection_End_Plate && (ss.index == 0 ? v.hpu > 0.1 : v.hpo > 0.1))
        yb += R(s * js.end_plate.t);
    rib(yb, -1, js.weld_flange_bottom, 2, 3);
}

void Ext_Line(int x1, int y1, int x2, int y2) {
    pxTkLn(x1, y1, x2, y2, 1);
}

// Horizontal dimension of an edge distance or pitch: a text wider than the
// dimension would cover its dots, so it stands above the extension lines.
void Pitch_Dimension(int xa, int y, int xb, const char* text) {
    const int n = int(std::strlen(text)), w = pxQTxX(text, n);
    // Leaves 4 pixels free on each side of the text: a text 20 pixels wide needs a distance of 28.
    // The absolute value matters because the chains at the right edge are passed from right to
    // left.
    if (std::abs(xb - xa) >= w + 8) {
        Draw_Dimension_Dots(xa, y, xb, y, text, 0);
        return;
    }
    Draw_Dimension_Dots(xa, y, xb, y, "", 0);
    pxText((xa + xb) / 2 - w / 2, y - 12, text, n);
}

// Chains of an end plate, a diagonal frame corner and flange angles.
void Chains(const Sketch_Frame& f, const View& v) {
    const Joint_Side& js = *v.js;
    const double s = v.s;
    Px_Colour_Keeper keep;
    keep.Set(Screen_Colors.Color_Black);
    const int E = R(s * js.edge_e2);
    if (js.connection_kind == kConnection_End_Plate) {
        const int L = v.xc - R(s / 2.0 * js.end_plate.b), Rx = v.xc + R(s / 2.0 * js.end_plate.b);
        // The horizontal chains are placed upward from the lower border of the sketch: edge
        // distances and pitches 35 pixels above it, the total width 15 above it.
        const int G = R(s * js.inner_pitch_w2), y = f.y2;
        const bool four = js.bolts_per_row == 4;
        for (int x : {L, L + E, Rx, Rx - E}) Ext_Line(x, y - 45, x, y - 25);
        Pitch_Dimension(L, y - 35, L + E, "e2");
        if (four) {
            Ext_Line(L + E + G, y - 45, L + E + G, y - 25);
            Pitch_Dimension(L + E, y - 35, L + E + G, "w2");
        }
        Pitch_Dimension(Rx, y - 35, Rx - E, "e2");
        if (four) {
            Ext_Line(Rx - E - G, y - 45, Rx - E - G, y - 25);
            Pitch_Dimension(Rx - E, y - 35, Rx - E - G, "w2");
        }
        // Built as left edge plus full width, just as End_Plate forms its right edge, so the
        // dimension ends on the drawn edge even where two half widths differ from the whole by a
        // pixel.
        const int B = L + R(s * js.end_plate.b);
        Ext_Line(L, y - 25, L, y - 5);
        Ext_Line(B, y - 25, B, y - 5);
        Draw_Dimension_Dots(L, y - 15, B, y - 15, "bp", 0);
        if (f.corner_v3) {
            // The vertical chains stand left of the widest part, the projections 30 pixels out and
            // the bolt rows 60, so that their texts do not meet.
            const int xW = v.xc - R(s / 2.0 * v.W), yp = v.yt - R(s * v.hpo);
            const int yb = v.yt + R(s * v.face->d1);
            // A dimension of length 0 is not drawn (its ticks would cross
            // its text).
            auto vert = [&](int xo, int y0, int y1, const char* text, double mm) {
                if (std::fabs(mm) < 0.001) return;
                Ext_Line(xo - 10, y0, xo + 10, y0);
                Ext_Line(xo - 10, y1, xo + 10, y1);
                Draw_Dimension_Dots(xo, y0, xo, y1, text, 1);
            };
            vert(xW - 30, yp, yp + R(s * v.hpo), "hpo", v.hpo);
            vert(xW - 30, yb, yb + R(s * v.hpu), "hpu", v.hpu);
            // Adds up the same pixel terms in the same order as End_Plate, so each tick falls on
            // its bolt row. The position moves on even when a zero pitch is not drawn.
            int yy = yp + R(s * js.first_row_edge);
            vert(xW - 60, yp, yy, "eo", js.first_row_edge);
            const int n = Row_Count(js);
            char text[32];  // "p%d-%d" for any int
            for (int i = 1; i < n; ++i) {
                std::snprintf(text, sizeof text, "p%d-%d", i, i + 1);
                const int y1 = yy + R(s * js.row_pitches[i - 1]);
                vert(xW - 60, yy, y1, text, js.row_pitches[i - 1]);
                yy = y1;
            }
        }
    } else if (js.connection_kind == kConnection_Flange_Angles) {
        const double ba = js.angle_length;
        const int ya = v.yt + R(s * v.face->d1) + R(s * js.angle_profile.d3);
        // Unlike the left value, the right one is the bolt line, already one edge distance inside,
        // so Ra + E is the end of the angle.
        const int La = v.xc - R(s / 2.0 * ba), Ra = v.xc + R(s / 2.0 * ba) - E;
        for (int x : {La, La + E, Ra, Ra + E}) Ext_Line(x, ya + 10, x, ya + 30);
        Pitch_Dimension(La, ya + 20, La + E, "e2");
        Pitch_Dimension(Ra, ya + 20, Ra + E, "e2");
        const int B = La + R(s * ba);
        Ext_Line(La, ya + 30, La, ya + 50);
        Ext_Line(B, ya + 30, B, ya + 50);
        Draw_Dimension_Dots(La, ya + 40, B, ya + 40, "ba", 0);
    }
}

// Bolts of a bolted head plate with their edge distances.
void Head_Plate_Bolts(const Sketch_Frame& f, const Sketch_Side& ss, const View& v) {
    const Joint_Connection& c = f.c;
    if (!f.corner_v1 || !c.has_tension_plate || v.js->connection_kind != kConnection_End_Plate)
        return;
    const double s = v.s, tk = c.head_plate_thickness, bk = c.tension_plate_width;
    const Bolt& b = c.tension_plate_bolt;
    // The bolts stand one edge distance inside the plate's ends: a width of 200 and an edge of 40
    // put them 60 mm from the centre.
    const int half = R(s / 2.0 * bk), ez = R(s * c.tension_plate_edge);
    const int xr = v.xc + half - ez, xl = v.xc + ez - half;
    const int top = v.yt - R(s * tk), bottom = v.yt + R(s * v.face->d4);
    Side_View_Bolt(s, b, xr, top, xr, bottom, 1);
    Side_View_Bolt(s, b, xl, top, xl, bottom, 1);
    Px_Colour_Keeper keep;
    keep.Set(Screen_Colors.Color_Black);
    // Lifts the dimension clear of the plate and of the bolt parts stacked on it; with two washers
    // one more t_p has to be cleared.
    const int yd = v.yt - R(s * tk / ss.cos_b) - (b.washers == 2 ? R(s * b.t_p) : 0) - R(s * b.t_k);
    for (int x : {v.xc + half, xr, v.xc - half, xl}) Ext_Line(x, yd - 20, x, yd);
    Draw_Dimension_Dots(v.xc + half, yd - 10, xr, yd - 10, "ez2", 0);
    Draw_Dimension_Dots(xl, yd - 10, v.xc - half, yd - 10, "ez2", 0);
}

}  // namespace

// A fillet weld's leg is sqrt(2) times its throat, so the default leaves half a leg of clearance:
// a throat of 4 has a leg of 5.66 and gets a chamfer of 8.49 mm.
double Sketch_Rib_Chamfer(double chamfer, double flange_weld) {
    return chamfer < 0.1 ? 2.121320343559643 * flange_weld : chamfer;
}

// Fills a View for one side and paints from back to front: column strip and plates, then the beam
// section, then bolts, ribs and dimensions. For a diagonal corner it overwrites the side's
// face_profile for the length of the call and puts it back at the end, so a return added in
// between would leave the connection changed.
void Sketch_Connection_View(Sketch_Frame& f, const Sketch_Side& ss) {
    Joint_Connection& c = f.c;
    Joint_Side& js = ss.index == 0 ? c.right : c.left;
    const double s = f.scale;
    Steel_Profile saved;
    Copy_Profile(&js.beam.face_profile, &saved);
    View v{};
    v.s = s, v.js = &js, v.face = &js.beam.face_profile;
    v.hpo = js.end_plate_top, v.hpu = js.end_plate_bottom;
    const int kind = js.connection_kind;
    const int x0 = f.x1 + kSketch_Margin;
    int yt = f.y_top[ss.index];
    // Across the plate's thickness a sloped edge changes height by t * tan_b, and the view's top
    // edge moves up by that amount: 20 mm with tan_b 0.1 gives 2 mm.
    if ((f.tee_v1 || f.corner_v1) && kind == kConnection_End_Plate && js.beam.inclined)
        yt -= R(s * js.end_plate.t * ss.tan_b);
    if (f.corner_v3) {
        double a = js.end_plate_angle * kRadians_Per_Degree;
        if (js.beam.inclined) a += ss.alpha_b;
        const double ta = std::tan(a), sa = std::sin(a);
        // A cutting angle near zero would divide by almost nothing; the projections, the top row
        // and the profile then stay as they were.
        if (std::fabs(ta) > 1e-9 && std::fabs(sa) > 1e-9) {
            // Half the intermediate plate moves the cut along the sloped joint line, so one
            // projection gains what the other loses. A plate of 20 mm at 45 degrees shifts 10 mm:
            // 50 and 50 become 60 and 40.
            const double d = c.intermediate_plate.t / 2.0 / ta;
            v.hpo += d, v.hpu -= d;
            // Places the end plate's upper edge, which lies hpo above the beam, exactly on the top
            // margin.
            yt = f.y1 + kSketch_Margin + R(s * v.hpo);
            Steel_Profile& fp = js.beam.face_profile;
            Copy_Profile(&js.beam.profile, &fp);
            fp.source = kProfile_Parametrised;
            // The oblique cut stretches heights and flange thicknesses by 1 / sin: at 45 degrees
            // 300 mm becomes 424 mm. The profile's computed values follow from these sizes and are
            // renewed afterwards.
            fp.d1 /= sa, fp.d4 /= sa, fp.d6 /= sa;
            Compute_Profile_Values(&fp, nullptr, 0, "");
        }
    }
    // Has to come after the diagonal corner's rewrite, because the width is read from
    // face_profile.
    v.W = View_Width(f, js);
    v.yt = yt;
    // The right view begins at its layout offset and extends to the right; the left view ends at
    // its own offset and extends to the left.
    v.xc = ss.index == 0 ? x0 + R(s * f.layout.XR) + R(s / 2.0 * v.W)
                         : x0 + R(s * f.layout.XL) - R(s / 2.0 * v.W);

    Column_Strip(f, ss, v);
    End_Plate(f, v);
    Flange_Angles(f, v, false);
    if (kind == kConnection_Cover_Plates && c.joint_type == kJoint_Beam_Splice)
        Sketch_Cover_Plate_Section(f, v.xc, v.yt);
    else
        Beam_Section(f, ss, v);
    End_Plate_Below(f, ss, v);
    Head_Plate_Bolts(f, ss, v);
    Flange_Angles(f, v, true);
    Ribs(f, ss, v);
    Chains(f, v);
    if (kind == kConnection_Cover_Plates) Sketch_Cover_Plate_Legend(f, true);
    // Runs for a diagonal corner even if the angle test above skipped the rewrite; the saved copy
    // is then equal to what it replaces.
    if (f.corner_v3) {
        Copy_Profile(&saved, &js.beam.face_profile);
        Compute_Profile_Values(&js.beam.face_profile, nullptr, 0, "");
    }
}
