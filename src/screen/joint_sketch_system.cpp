// System lines and system points of a side in the joint elevation: the
// broken axes of column and beam (with the kink at the end of a haunch and
// the bevelled corner line of a haunched horizontal frame corner), the
// guide lines of the diagonal frame corner, and the blue and red dots at
// the system points.  Horizontal offsets carry the side's direction sign.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "foundation/ctools.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "screen/joint_sketch_frame.h"
#include "screen/pixel_primitives.h"

namespace {

// Line styles of pxSLn.
constexpr int kStyle_Solid = 0, kStyle_Guide = 2, kStyle_System = 5;

using Pt = Sketch_Point;

void Axis(Pt a, Pt b, int colour, int width) {
    Draw_Line(a.x, a.y, b.x, b.y, colour, width);
}

// Inclination of the beam's system line at the face.
double System_Angle(const Sketch_Side& s) {
    return s.side->beam.face_angle * kRadians_Per_Degree;
}

bool Corner_Haunch(const Sketch_Frame& f, const Sketch_Side& s) {
    return f.corner_v2 && Sketch_Haunch_Drawn(f, s);
}

double Column_Centroid(const Sketch_Frame& f) {
    return f.has_column ? f.c.column.profile.z_s : 0.0;
}

// Horizontal distance from the connection plane to the column's system
// line: h_c - z_c on the right, z_c on the left; 0 without a column.
double Column_Line_Distance(const Sketch_Frame& f, const Sketch_Side& s) {
    if (!f.has_column) return 0.0;
    const double z_c = Column_Centroid(f);
    return s.index == 0 ? f.c.column.profile.d1 - z_c : z_c;
}

// Depth of the haunch flange below the beam top, behind an end plate.
double Haunch_Offset(const Sketch_Side& s) {
    const Joint_Side& js = *s.side;
    return Joint_Haunch_Offset(&js.beam,
                               js.connection_kind == kConnection_End_Plate ? js.end_plate.t : 0.0);
}

// Whether this side draws the column's system line: in a two-sided joint
// drawn whole only one side does, the one whose beam lies higher.
bool Draws_Column_Line(const Sketch_Frame& f, const Sketch_Side& s) {
    if (!f.has_column) return false;
    if (f.selector == kSide_Both && f.c.joint_side == kSide_Both) {
        const double dv = Joint_Side_Height_Offset(&f.c);
        return s.index == 0 ? dv > -0.001 : dv < -0.001;
    }
    return true;
}

}  // namespace

void Sketch_Guide_Lines(const Sketch_Frame& f, const Sketch_Side& s) {
    if (!f.corner_v3) return;
    const Joint_Side& js = *s.side;
    const double sc = f.scale, psi = js.end_plate_angle * kRadians_Per_Degree, tn = s.tan_b;
    const double h = js.beam.face_profile.d1, hc = Column_Depth(f);
    const double d = Section_Depth_In_Joint_Plane(&js.beam), W = f.layout.L[s.index];
    const int dir = s.dir, x_f = s.x_f, y_t = s.y_t, x_far = x_f - dir * R(sc * hc);
    const int y_end = f.y2 - 10;
    pxSLn(kStyle_Guide);
    // The column's faces below the beam, and the beam's edges through the column.
    pxTkLn(x_f, y_t + R(sc * h), x_f, y_end, 1);
    pxTkLn(x_far, y_t + R(sc * h) - R(sc * hc * std::tan(psi)), x_far, y_end, 1);
    const int x_out = x_f + dir * R(sc * W);
    pxTkLn(x_f, y_t + R(sc * d), x_out, y_t + R(sc * d) - R(sc * W * tn), 1);
    pxTkLn(x_far, y_t + R(sc * hc * tn), x_out, y_t - R(sc * W * tn), 1);
    pxSLn(kStyle_Solid);
}

namespace {

// 1. Column's system line, down to 10 pixels above the rectangle's
// bottom, with the bevelled corner line of a haunched frame corner; true
// with that corner (in corner).
bool Column_System_Line(const Sketch_Frame& f, const Sketch_Side& s, Sketch_Point* corner) {
    const Joint_Side& js = *s.side;
    const double sc = f.scale, tn_b = s.tan_b;
    const double tp = std::tan(System_Angle(s));
    const int dir = s.dir, kind = js.connection_kind;
    const int black = Screen_Colors.Color_Black;
    const double hc = Column_Depth(f), z_c = Column_Centroid(f);
    const double d_c = Column_Line_Distance(f, s), z_b = s.d_b;
    const double t_p = js.end_plate.t, h_po = js.end_plate_top;
    const bool corner_haunch = Corner_Haunch(f, s);
    bool has_corner = false;
    const int x = s.x_f - dir * R(sc * d_c);
    int y0;
    if (!(f.corner_v1 || f.corner_v2 || f.corner_v3 || f.tee_v1 || f.tee_v2)) {
        if (js.column_end_e1 > 0.1) {
            // The free column end lies e'1 above the first bolt row.
            y0 = s.y_t - R(sc * js.column_end_e1);
            if (kind >= kConnection_End_Plate) {
                double top = 0.0;
                if (kind == kConnection_End_Plate && h_po > 0.1) top = h_po;
                if (kind == kConnection_Flange_Angles) top = js.angle_profile.d2;
                y0 += R(sc * js.first_row_edge) - R(sc * top);
            }
        } else {
            y0 = s.y_t - R(sc * f.layout.V[s.index]);
        }
    } else if (corner_haunch) {
        y0 = s.y_t + R(sc * Haunch_Offset(s));
    } else {
        y0 = s.y_t + R(sc * z_b) + R(sc * d_c * tp);
        if ((f.corner_v1 || f.tee_v1) && kind == kConnection_End_Plate) y0 += R(sc * t_p * tp);
    }
    pxSLn(kStyle_System);
    Axis({x, y0}, {x, f.y2 - 10}, black, 2);
    pxSLn(kStyle_Solid);

    // Bevelled corner line of the haunched horizontal frame corner, along
    // the haunch's bisector to the beam's system line.  Parallel lines
    // have no corner, and no line is drawn.
    if (corner_haunch) {
        double psi = (kPi / 2.0 - s.alpha_v) / 2.0;
        if (dir < 0) psi = kPi - psi;
        const double Q = 100.0 * sc;
        const int y1 = s.y_t + R(sc * z_b) + R(sc * (hc - z_c) * tn_b);
        double xi = 0.0, yi = 0.0;
        if (Intersect_Lines(x, y0, x + R(Q * std::tan(psi)), y0 - R(Q), x, y1, x + R(Q),
                            y1 - dir * R(Q * tn_b), &xi, &yi) == 0) {
            *corner = {R(xi), R(yi)};
            has_corner = true;
            pxSLn(kStyle_System);
            Axis({x, y0}, *corner, black, 2);
            pxSLn(kStyle_Solid);
        }
    }
    return has_corner;
}

}  // namespace

bool Sketch_System_Lines(const Sketch_Frame& f, const Sketch_Side& s, Sketch_Point* corner) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const double sc = f.scale, th = s.alpha_b, tn_b = s.tan_b;
    const double phi = System_Angle(s), tp = std::tan(phi);
    const int dir = s.dir, kind = js.connection_kind;
    const int black = Screen_Colors.Color_Black;
    const double hc = Column_Depth(f);
    const double d_c = Column_Line_Distance(f, s), z_b = s.d_b;
    const double t_p = js.end_plate.t, h_po = js.end_plate_top;
    const double h = b.profile.d1, z_s = b.profile.z_s, L_v = b.haunch_length;
    const double L_s = f.layout.L[s.index];
    const bool corner_haunch = Corner_Haunch(f, s);

    // 1. Column's system line.
    const bool has_corner = Draws_Column_Line(f, s) && Column_System_Line(f, s, corner);

    // 2. Beam's system line from the connection plane.
    pxSLn(kStyle_System);
    const int x0 = s.x_f + dir * R(sc * s.layer / 2.0);
    int y0 = s.y_t + R(sc * z_b);
    const bool cover = (s.index == 0 && c.joint_type == kJoint_Beam_Splice &&
                        c.right.connection_kind == kConnection_Cover_Plates) ||
                       (s.index == 1 && c.left.connection_kind == kConnection_Cover_Plates);
    if (cover) {
        // Below the top-flange cover plates and the packing of this beam.
        const Splice_Plate_Set& top = c.cover_plates_top;
        const double t_o = top.outer.t, v_t = top.dt_outer;
        y0 = s.y_t + R(sc * Sketch_Cover_Beam(f, s.index).z_s);
        if (s.index == 0) {
            if (t_o > 0.001)
                y0 += R(sc * t_o) + R(sc * std::max(v_t, 0.0));
            else
                y0 += R(sc * (c.beam_height_offset + c.right.beam.profile.z_s -
                              c.left.beam.profile.z_s));
        } else if (t_o > 0.001) {
            y0 += R(sc * t_o) - R(sc * std::min(v_t, 0.0));
        }
    }
    const Pt P0{x0, y0};

    // 3. End of the connection parts.
    Pt P1 = P0;
    if (!(f.corner_v2 || f.corner_v3 || f.tee_v2)) {
        switch (kind) {
            case kConnection_End_Plate:
                y0 += R(sc * t_p * tp);
                P1 = {x0 + dir * R(sc * t_p), y0 - R(sc * t_p * tp)};
                break;
            case kConnection_Flange_Angles:
                P1 = {x0 + dir * R(sc * js.angle_gap), y0};
                break;
            case kConnection_Cover_Plates:
                P1 = {x0 + dir * R(sc * c.beam_gap / 2.0), y0};
                break;
            default:
                break;
        }
    }

    // 4. Far end of the drawn axis, with the kink where a haunch ends.
    const bool haunch = Sketch_Haunch_Drawn(f, s);
    const bool splice_kink = !haunch && kind == kConnection_Welded && b.has_end_plate_splice;
    Pt P2{}, P4{}, P5{}, P6{};
    bool kink = false, grey = false;
    if (haunch && b.haunch_both_flanges) {
        const int hv = R(sc * Sketch_Haunch_Height(b));
        y0 += hv;
        P1.y += hv;
        P2 = {P1.x + dir * R(sc * (h / 2.0 + L_v)), P1.y};
    } else if (corner_haunch) {
        const double v = sc * (h - z_s) * tn_b;
        P4 = {x0 + dir * (R(sc * L_v) + R(sc * h / 2.0) - R(v * s.cos_b)),
              y0 + R(v * s.sin_b) - R(sc * L_v * tn_b) - R(sc * h * tn_b / 2.0)};
        P5 = {P1.x, P1.y + R(sc * z_s / s.cos_b) - R(sc * z_b)};
        if (kind == kConnection_End_Plate) {
            P5.x -= dir * (R(sc * (t_p + h - z_s) * s.sin_b) + R(sc * h_po * s.cos_b) + R(sc * hc));
            P5.y += R(sc * hc * tn_b) + R(sc * h_po * s.sin_b) +
                    R(sc * (t_p + h - z_s) * tn_b * s.sin_b);
        }
        if (has_corner) P2 = P6 = *corner;
        kink = grey = has_corner;
    } else if (haunch || splice_kink) {
        // One-sided haunch (or the splice at its end): the axis turns where
        // the haunch's system line meets the beam's.
        const double ab = s.alpha_b, av = haunch ? s.alpha_v : ab;
        const double u = L_v - (h - z_s) * std::sin((ab + av) / 2.0) / std::cos((av - ab) / 2.0);
        P2 = P6 = {P1.x + dir * R(sc * u), P1.y - R(sc * u * tp)};
        const double w = sc * (L_v - (h - z_s) * std::sin(th));
        P4 = {P2.x + dir * (R(w) + R(sc * h / 2.0) - R(sc * u)),
              P2.y + R(sc * u * tn_b) - R(w * tn_b) - R(sc * h * tn_b / 2.0)};
        P5 = {P1.x, P1.y + R(sc * z_s / s.cos_b) - R(sc * z_b)};
        kink = true;
        grey = haunch;
    } else {
        P2 = {P1.x + dir * R(sc * L_s), P1.y - R(sc * L_s * tp)};
    }
    if (grey) Axis(P6, P5, Screen_Colors.Color_Grey_180, 1);
    if (kink && dir * (P4.x - P2.x) > 0.1) Axis(P4, P2, black, 2);

    // 5. From the column's system line to the kink or the far end.
    Pt P3{x0 - dir * R(sc * d_c), y0 + R(sc * d_c * tp)};
    if (f.tee_v2 && s.index == 0)
        P3 = {x0 - R(sc * hc) - R(sc * L_s), y0 + R(sc * hc * tp) + R(sc * L_s * tp)};
    if (!corner_haunch) Axis(P3, P2, black, 2);
    pxSLn(kStyle_Solid);
    return has_corner;
}

void Sketch_System_Markers(const Sketch_Frame& f, const Sketch_Side& s,
                           const Sketch_Point* corner) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = *s.side;
    const Beam_Member& b = js.beam;
    const Steel_Profile& col = c.column.profile;
    const double sc = f.scale, tn = s.tan_b, sn = s.sin_b, tp = std::tan(System_Angle(s));
    const int dir = s.dir, kind = js.connection_kind;
    const double hc = Column_Depth(f), z_c = Column_Centroid(f), z_b = s.d_b;
    const double below = b.profile.d1 - b.profile.z_s;  // system line to the bottom face
    const bool corner_haunch = Corner_Haunch(f, s);
    const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    auto marker = [&](int x, int y) { pxMask(x - 2, y - 2, x + 2, y + 2, dot, 1); };
    int keep = 0;
    pxQFgc(&keep);

    // 1. The beam's system point at the connection plane.
    Pt P{s.x_f, s.y_t + R(sc * z_b)};
    if (Sketch_Haunch_Drawn(f, s) && b.haunch_both_flanges) P.y += R(sc * Sketch_Haunch_Height(b));
    if (kind == kConnection_Cover_Plates) {
        const Splice_Plate_Set& top = c.cover_plates_top;
        const double t_1 = top.outer_present ? top.outer.t : 0.0;
        const double g_o = top.outer_present ? top.dt_outer : 0.0;
        if (t_1 > 0.001) {
            P.y += R(sc * t_1);
            if (g_o < -0.001) P.y -= R(sc * g_o);
        }
        P.y += R(sc * c.beam_height_offset);
    }

    // 2.-4. Blue: where the beam's system line meets the connection, and the
    // load-introduction levels on the column's axis.
    pxFgc(Screen_Colors.Color_Blue);
    bool first = true;
    Pt M = P;
    if (c.joint_type == kJoint_Beam_Splice || f.corner_v3) {
        M = P;
    } else if (corner_haunch) {
        first = corner != nullptr;
        if (corner) M = *corner;
    } else if (f.corner_v2 || f.tee_v2) {
        M = {s.x_f - dir * R(0.5 * sc * col.d6), P.y + R(0.5 * col.d6 * sc * tn)};
        if (f.tee_v2) {
            M.x -= dir * R(sc * below * sn);
            M.y += R(sc * below * sn * tn);
        }
    } else if (kind == kConnection_End_Plate) {
        M = {s.x_f, P.y + R(sc * js.end_plate.t * tp)};
    } else if (kind == kConnection_Flange_Angles) {
        M = {s.x_f, P.y + R(sc * js.angle_gap * tp)};
    }
    if (first) marker(M.x, M.y);
    if (f.tee_v2)
        marker(s.x_f - dir * (R(sc * hc) - R(0.5 * sc * col.d4) + R(sc * below * sn)),
               P.y + R(sc * hc * tn) - R(0.5 * sc * col.d4 * tn) + R(sc * below * sn * tn));
    const int x_c = s.index == 1 ? s.x_f + R(sc * z_c) : s.x_f - R(sc * hc) + R(sc * z_c);
    const double c_o = c.column.stiffener_top_position, d_st = c.column.stiffener_distance;
    if (c.joint_type == kJoint_Beam_Column || f.tee_v1) marker(x_c, s.y_t + R(sc * (c_o + d_st)));
    if (c.joint_type == kJoint_Beam_Column) marker(x_c, s.y_t + R(sc * c_o));

    // 5. Red: the node on the column's axis.
    pxFgc(Screen_Colors.Color_Red);
    Pt N = P;
    if (corner_haunch) {
        const double o =
            Joint_Haunch_Offset(&b, kind == kConnection_End_Plate ? js.end_plate.t : 0.0);
        N.y += R(sc * o) - R(sc * z_b);
        N.x += s.index == 0 ? -R(sc * (hc - z_c)) : R(sc * z_c);
    } else {
        if (kind == kConnection_End_Plate && !(f.corner_v2 || f.corner_v3 || f.tee_v2))
            N.y += R(sc * js.end_plate.t * tp);
        const double d_c = Column_Line_Distance(f, s);
        N.x -= dir * R(sc * d_c);
        N.y += R(sc * d_c * tp);
    }
    marker(N.x, N.y);
    pxFgc(keep);
}
