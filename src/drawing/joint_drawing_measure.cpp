// The measuring pass of the joint drawing: for every drawn side the drawn
// beam length, the reach of the elevation from the face line, the room
// above and below the beam at the face, the gap to the end view and the
// end view's width; from them the size W x H of the drawing and the face
// line x_R of the first drawn side.  Then the reference quantities of a
// side for the elements of the elevation.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"

namespace {

// Paper lengths of the labels at a fixed scale: the beam carrying its weld
// labels and name, and one character of the small label text (size 7).
constexpr double kLabelled_Beam_Cm = 2.6;
constexpr double kLabel_Char_Cm = 0.15;

double Beam_Angle(const Beam_Member& b) {
    return b.inclined ? b.beam_angle * kJD_Deg : 0.0;
}

// h_v of the haunch at the face (angles of the record in degrees).
double Haunch_Height(const Beam_Member& b) {
    if (!b.has_haunch) return 0.0;
    return Joint_Haunch_Height(b.haunch_length, b.inclined ? b.beam_angle : 0.0, b.haunch_angle);
}

double Face_Depth(const Beam_Member& b) {
    return b.face_profile.d1 > 0.001 ? b.face_profile.d1 : Section_Depth_In_Joint_Plane(&b);
}

// Half length of the longest cover plate of the joint.
double Cover_Plate_Half_Length(const Joint_Connection& c) {
    double h = 0.0;
    for (const Splice_Plate_Set* set :
         {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom}) {
        if (!set->outer_present) continue;
        h = std::max(h, set->outer.l / 2.0);
        if (set->inner_present) h = std::max(h, set->inner.l / 2.0);
    }
    return h;
}

// Projection of the cover plates below the lower beam edge.
double Cover_Plate_Below(const Joint_Connection& c) {
    const Splice_Plate_Set& b = c.cover_plates_bottom;
    return b.outer_present ? b.outer.t : 0.0;
}

double Splice_Depth(const Joint_Connection& c, int s) {
    const Joint_Side& side = Joint_Side_Of(c, s);
    double h = side.beam.profile.d1;
    if (side.connection_kind == kConnection_Cover_Plates)
        h = std::max(c.right.beam.profile.d1, c.left.beam.profile.d1);
    return h;
}

// The gap g centred on the face line (beam splices only).
double Face_Gap(const Joint_Connection& c, const Joint_Side& side) {
    if (c.joint_type != kJoint_Beam_Splice) return 0.0;
    if (side.connection_kind == kConnection_Welded && c.intermediate_plate.t > 0.1)
        return c.intermediate_plate.t;
    if (side.connection_kind == kConnection_End_Plate && side.has_thermal_layer)
        return side.thermal_layer.t;
    return 0.0;
}

// Offset of the beam's end face from the face line.
double End_Face_Offset(const Joint_Connection& c, const Joint_Side& side) {
    double e = Face_Gap(c, side) / 2.0;
    if (side.connection_kind == kConnection_End_Plate) e += side.end_plate.t;
    if (side.connection_kind == kConnection_Flange_Angles) e += side.angle_gap;
    if (side.connection_kind == kConnection_Cover_Plates) e += c.beam_gap / 2.0;
    return e;
}

// A haunch longer than twice the drawn beam length on a joint with a column
// (beam without transverse stiffeners) is cut where the side ends.
bool Side_Cut(const Joint_Connection& c, const Joint_Side& side, double l_b) {
    const Beam_Member& b = side.beam;
    if (!b.has_haunch || !Joint_Drawing_Has_Column(&c) || b.stiffeners) return false;
    if (Is_Variant(c, kJoint_T_Joint, 2)) return false;
    if (c.joint_type == kJoint_Frame_Corner && b.has_end_plate_splice) return false;
    return 3.0 * l_b < b.haunch_length + l_b;
}

// Room beyond the column's far face taken by a beam that runs over it.
double Over_Column(const Joint_Connection& c, const Joint_Side& side, double reach) {
    if (Is_Variant(c, kJoint_T_Joint, 2)) return reach;
    if (!Is_Variant(c, kJoint_Frame_Corner, 2) || side.connection_kind != kConnection_End_Plate)
        return 0.0;
    return std::max(side.end_plate_top, 0.0) + side.end_plate.t +
           std::max(c.head_plate_thickness, 0.0);
}

// Room above the beam's upper edge at the face.
double Room_Above(const Joint_Connection& c, const Joint_Side& side, double h_c, double reach) {
    const Beam_Member& b = side.beam;
    const bool column = Joint_Drawing_Has_Column(&c);
    const double tau = std::tan(Beam_Angle(b));
    const int kind = side.connection_kind;
    double above = 0.0;
    if (column) {
        above = h_c / 2.0;
        if (side.column_end_e1 > 0.001) {
            above = kind >= kConnection_End_Plate
                        ? std::max(0.0, side.column_end_e1 - side.first_row_edge)
                        : side.column_end_e1;
        }
    }
    if (kind == kConnection_End_Plate && side.end_plate_top > 0.1) above += side.end_plate_top;
    // The upper angle's leg on the column face, as the lower one below.
    if (kind == kConnection_Flange_Angles) above += side.angle_profile.d3;
    if (kind == kConnection_Welded && c.joint_type == kJoint_Beam_Splice &&
        c.intermediate_plate.t > 0.1)
        above = std::max(above, c.intermediate_plate_top);
    if (kind == kConnection_Welded || kind == kConnection_End_Plate)
        above = std::max(above, kJD_Sqrt2 * side.weld_flange_top.a);
    if (c.has_tension_plate) {
        above = std::max(above, 30.0);
        if (kind == kConnection_End_Plate && c.head_plate_thickness > 0.1 &&
            (Is_Variant(c, kJoint_Frame_Corner, 1) || Is_Variant(c, kJoint_T_Joint, 1)))
            above += c.head_plate_thickness;
        if (b.inclined)
            above = std::max(above, c.tension_plate_length * std::sin(Beam_Angle(b)) - h_c * tau);
    }
    // The beam rises away from the face.
    if (tau > 0.0) above = std::max(above, reach * tau);
    return above;
}

// The width of the side's end view.
double End_View_Width(const Joint_Connection& c, const Joint_Side& side) {
    const Beam_Member& b = side.beam;
    const bool column = Joint_Drawing_Has_Column(&c);
    const int kind = side.connection_kind;
    double width = std::max(b.face_profile.d3, b.face_profile.d5);
    if (column)
        width = std::max({width, c.column.profile.d3, c.column.profile.d5});
    else
        width = std::max(width, c.right.end_plate.b);
    if (kind == kConnection_End_Plate) width = std::max(width, side.end_plate.b);
    if (kind == kConnection_Flange_Angles) width = std::max(width, side.angle_length);
    if (kind == kConnection_Welded && c.intermediate_plate.t > 0.1 &&
        (c.joint_type == kJoint_Beam_Splice || Is_Variant(c, kJoint_Frame_Corner, 3)))
        width = std::max(width, c.intermediate_plate.b);
    if (kind == kConnection_Cover_Plates) {
        for (const Splice_Plate_Set* set :
             {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
            if (set->outer_present) width = std::max(width, set->outer.b);
        // Beam 2's flanges and the web plates on both faces of beam 1's web.
        const Steel_Profile& p2 = c.left.beam.profile;
        width = std::max({width, p2.d3, p2.d5});
        const Splice_Plate_Set& web = c.cover_plates_web;
        if (web.outer_present)
            width = std::max(width, b.profile.d2 + 2.0 * (web.outer.t + web.dt_outer));
    }
    return width;
}

void Measure_Side(Joint_Drawing* D, int s) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = Joint_Side_Of(c, s);
    const Beam_Member& b = side.beam;
    const bool column = Joint_Drawing_Has_Column(&c);
    const double h_c = D->h_c;
    const double tau = std::tan(Beam_Angle(b));
    const int kind = side.connection_kind;
    const double g = Face_Gap(c, side);

    // Drawn beam length from the end face.
    double l_b = column ? h_c : Splice_Depth(c, s);
    if (kind == kConnection_Welded || kind == kConnection_End_Plate)
        l_b =
            std::max(l_b, kJD_Sqrt2 * std::max(side.weld_flange_top.a, side.weld_flange_bottom.a));
    else if (kind == kConnection_Flange_Angles)
        l_b = std::max(l_b, side.angle_profile.d1);
    else if (kind == kConnection_Cover_Plates)
        l_b = std::max(l_b, 1.5 * Cover_Plate_Half_Length(c));
    if (side.rib) l_b = std::max({l_b, side.rib_plate.b, side.rib_plate.l});
    if (c.has_tension_plate)
        l_b = std::max(l_b, c.tension_plate_length * std::cos(Beam_Angle(b)) - h_c);
    // Text keeps its height on paper: at a small fixed scale the beam is
    // drawn long enough to carry the weld labels at its end face and its
    // name clear of them (2.6 cm on paper).
    if (D->R_fixed > 0.0) l_b = std::max(l_b, kLabelled_Beam_Cm * D->R_fixed);
    D->l_b[s] = l_b;

    // Reach of the side's elevation from its face line.
    double reach = g / 2.0;
    if (kind == kConnection_End_Plate)
        reach += side.end_plate.t + l_b;
    else if (kind == kConnection_Flange_Angles)  // the beam starts behind the gap
        reach += side.angle_gap + l_b;
    else if (kind == kConnection_Cover_Plates)
        reach += std::max(c.beam_gap, 0.0) / 2.0 + l_b;
    else
        reach += l_b;
    if (c.has_tension_plate)
        reach = std::max(reach, c.tension_plate_length * std::cos(Beam_Angle(b)) - h_c);
    // A haunched beam, or one with an end-plate splice, ends square to its
    // axis at h_b/2 + L_v from its end face, unless the side is cut.
    if ((b.has_haunch || b.has_end_plate_splice) && !Side_Cut(c, side, l_b)) {
        const double l = b.profile.d1 / 2.0 + b.haunch_length;
        const double over = std::max(0.0, -b.profile.d1 * std::sin(Beam_Angle(b)));
        reach = std::max(reach, End_Face_Offset(c, side) + l + over);
    }
    D->reach[s] = reach;

    double depth = Face_Depth(b);
    if (Joint_Drawing_Is_Cover_Splice(&c)) depth = Joint_Drawing_Cover_Depth(&c);
    D->depth[s] = depth;

    D->above[s] = Room_Above(c, side, h_c, reach);

    // Room below the beam's lower edge at the face.
    double below = column ? std::max(h_c / 2.0, h_c * tau) : 0.0;
    if (kind == kConnection_End_Plate) {
        if (side.end_plate_bottom > 0.0) below += side.end_plate_bottom;
    } else if (kind == kConnection_Welded) {
        below += side.end_plate_bottom > 0.0 ? side.end_plate_bottom
                                             : kJD_Sqrt2 * side.weld_flange_bottom.a;
        if (c.joint_type == kJoint_Beam_Splice && c.intermediate_plate.t > 0.1)
            below = std::max(below, c.intermediate_plate.l - c.intermediate_plate_top - depth);
    } else if (kind == kConnection_Flange_Angles) {
        below += side.angle_profile.d3;
    } else if (kind == kConnection_Cover_Plates) {
        below += Cover_Plate_Below(c);
    }
    if (tau < 0.0) below += reach * -tau;
    if (b.has_haunch) {
        // The haunch under the beam; on both flanges the beam itself lies h_v lower.
        const double h_v = Haunch_Height(b);
        below += b.haunch_both_flanges ? 2.0 * h_v : h_v;
    }
    // A beam running over the column of a T-joint: its far part beyond the column.
    if (Is_Variant(c, kJoint_T_Joint, 2)) below = std::max(below, (h_c + l_b) * std::fabs(tau));
    // At a fixed scale the section marker under the lower flange weld's
    // label (its letter 1.1 cm out) stays above the labels under the drawing.
    if (D->R_fixed > 0.0 && column && (kind == kConnection_Welded || kind == kConnection_End_Plate))
        below = std::max(below, kJD_Sqrt2 * side.weld_flange_bottom.a / 2.0 + 1.1 * D->R_fixed);
    D->below[s] = below;

    // Gap to the end view and the end view's width.
    double gap = column ? h_c / 2.0 : Splice_Depth(c, s) / 2.0;
    if (b.has_haunch && !Is_Variant(c, kJoint_Frame_Corner, 2) && c.joint_type != kJoint_T_Joint &&
        !(column && !b.stiffeners && b.haunch_length > 2.0 * h_c))
        gap *= 2.0;
    // The fastener label under the side, 0.2 cm from the face line, ends
    // 0.2 cm before the end view at a fixed scale too.
    if (D->R_fixed > 0.0 && (D->side_arg == 0 || D->side_arg == 1)) {
        char label[256];
        Joint_Fastener_Label_Text(D->joint, s, label, sizeof label);
        const double width = kLabel_Char_Cm * double(std::strlen(label)) * D->R_fixed;
        gap = std::max(gap, 0.4 * D->R_fixed + width - reach);
    }
    D->gap[s] = gap;

    D->view_width[s] = End_View_Width(c, side);
}

}  // namespace

void Joint_Drawing_Measure(Joint_Drawing* D) {
    const Joint_Connection& c = *D->c;
    D->h_c = Joint_Drawing_Has_Column(&c) ? c.column.profile.d1 : 0.0;
    // Both sides of a two-sided joint share their reference level, whichever is drawn.
    for (int s = 0; s < 2; ++s)
        if (D->drawn[s] || c.joint_side == kSide_Both) Measure_Side(D, s);
    if (D->partner) D->view_width[1] = D->gap[1] = 0.0;  // no end view of its own

    // Left end view, gap and elevation; the column; right elevation, gap and view.
    double W = 0.0;
    if (D->drawn[1]) W += D->view_width[1] + D->gap[1] + D->reach[1];
    // The right beam running on over the column when the left side is not drawn;
    // beam 1 of a cover-plate splice left of the splice line.
    if (D->drawn[0] && !D->drawn[1]) W += Over_Column(c, c.right, D->reach[0]);
    if (D->drawn[0] && !D->drawn[1] && Joint_Drawing_Is_Cover_Splice(&c)) W += D->reach[0];
    // A splice drawn from its right side alone: the far end plate and the nuts
    // of its bolts stand left of the joint line.
    if (!D->drawn[1] && c.joint_type == kJoint_Beam_Splice &&
        c.right.connection_kind == kConnection_End_Plate) {
        const Bolt& b = c.right.bolt;
        W += Face_Gap(c, c.right) / 2.0 + c.right.end_plate.t + b.t_p + b.t_m + b.d;
    }
    D->x_R = W;
    if (D->drawn[0]) {
        W += D->h_c;
        D->x_R = W;
        W += D->reach[0] + D->gap[0] + D->view_width[0];
        // Unequal beam ends of a cover-plate splice: a second end view.
        if (Joint_Drawing_Is_Cover_Splice(&c) && !Joint_Drawing_Cover_Symmetric(&c))
            W += D->gap[0] + D->view_width[0];
    } else {
        W += D->h_c + Over_Column(c, c.left, D->reach[1]);
    }
    D->W = W;

    for (int s = 0; s < 2; ++s) D->level[s] = D->above[s];
    if (c.joint_side == kSide_Both) {
        const double top = std::max(D->above[0], D->above[1]);
        D->level[0] = D->level[1] = top;
    }
    double H = 0.0;
    for (int s = 0; s < 2; ++s)
        if (D->drawn[s]) H = std::max(H, D->level[s] + D->depth[s] + D->below[s]);
    if (c.joint_side == kSide_Both) {
        const double v = c.beam_level_offset;
        if (v < -0.01) D->level[0] += -v;
        if (v > 0.01) D->level[1] += v;
        H += std::fabs(v) > 0.01 ? std::fabs(v) : 0.0;
    }
    D->H = H;
}

double Joint_Drawing_Face_Rise(const Joint_Connection& c, const Joint_Side& side) {
    if (!Is_Variant(c, kJoint_Frame_Corner, 1) && !Is_Variant(c, kJoint_T_Joint, 1)) return 0.0;
    if (side.connection_kind != kConnection_End_Plate || !side.beam.inclined) return 0.0;
    return side.end_plate.t * std::tan(Beam_Angle(side.beam));
}

double Joint_Drawing_Head_Angle(const Joint_Connection& c) {
    if (!Is_Variant(c, kJoint_T_Joint, 1) || c.joint_side != kSide_Both) return 0.0;
    const double delta = c.beam_level_offset + Joint_Drawing_Face_Rise(c, c.right) -
                         Joint_Drawing_Face_Rise(c, c.left);
    const double h_c = c.column.profile.d1;
    return h_c > 0.0 ? std::atan(delta / h_c) : 0.0;
}

void Joint_Drawing_Side_Setup(const Joint_Drawing* D, int s, Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = Joint_Side_Of(c, s);
    const Beam_Member& b = side.beam;
    *S = Joint_Drawing_Side{};
    S->s = s;
    S->d = s == 0 ? 1.0 : -1.0;
    S->side = &side;
    S->h_c = D->h_c;
    if (Joint_Drawing_Has_Column(&c))
        S->t_c = s == 0 ? c.column.profile.d6 : c.column.profile.d4;
    else
        S->t_c = s == 0 ? c.right.end_plate.t : 0.0;
    S->x_f = D->x_R;
    if (s == 1 && D->drawn[0]) S->x_f = D->x_R - D->h_c;
    S->g = Face_Gap(c, side);
    S->alpha_b = Beam_Angle(b);
    S->c_f = std::cos(S->alpha_b);
    S->s_f = std::sin(S->alpha_b);
    S->tau_f = std::tan(S->alpha_b);
    S->alpha_v = b.has_haunch ? b.haunch_angle * kJD_Deg : S->alpha_b;
    S->c_v = std::cos(S->alpha_v);
    S->y_of = D->level[s] - Joint_Drawing_Face_Rise(c, side);
    S->y_uf = S->y_of + Face_Depth(b);
    if (Is_Variant(c, kJoint_T_Joint, 2) && b.has_haunch) S->y_uf = S->y_of + b.profile.d1;
    S->l_b = D->l_b[s];
    S->x_e = S->x_f + S->d * End_Face_Offset(c, side);
    S->h_v = Haunch_Height(b);
    S->cut = Side_Cut(c, side, S->l_b) ? 1 : 0;
    S->x_c = S->x_f + S->d * D->reach[s];
}

int Joint_Drawing_Clip(int n, const double* xs, const double* ys, double x_c, double d,
                       double* out_x, double* out_y) {
    int m = 0;
    auto inside = [&](int i) { return d * (xs[i] - x_c) <= 1e-9; };
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (inside(i)) out_x[m] = xs[i], out_y[m] = ys[i], ++m;
        if (inside(i) != inside(j) && std::fabs(xs[j] - xs[i]) > 1e-12) {
            const double t = (x_c - xs[i]) / (xs[j] - xs[i]);
            out_x[m] = x_c, out_y[m] = ys[i] + t * (ys[j] - ys[i]), ++m;
        }
    }
    return m;
}

bool Joint_Drawing_Clip_Line(double* x1, double* y1, double* x2, double* y2, double x_c, double d) {
    const bool in1 = d * (*x1 - x_c) <= 1e-9, in2 = d * (*x2 - x_c) <= 1e-9;
    if (!in1 && !in2) return false;
    if (in1 && in2) return true;
    const double t = (x_c - *x1) / (*x2 - *x1);
    const double y = *y1 + t * (*y2 - *y1);
    if (in1)
        *x2 = x_c, *y2 = y;
    else
        *x1 = x_c, *y1 = y;
    return true;
}
