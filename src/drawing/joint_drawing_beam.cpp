// The beam of a side in the elevation: the web as a filled polygon, the
// flanges as filled strips along its edges, the outline, the end lines and
// the profile's name near the far end.  A beam resting on the column runs
// on over it; the end of a diagonal frame corner follows the turned end
// plate; a side drawn shorter than its haunch is cut at its reach.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "printlist/text_utils.h"
#include "sketches/plot_primitives.h"

namespace {

struct Pt {
    double x, y;
};

// Fills a polygon, cut back to the side's cut line when the side is cut.
void Fill(const Joint_Drawing_Side* S, int n, const Pt* p, const Joint_Drawing_Style& st) {
    double xs[8], ys[8], cx[16], cy[16];
    for (int i = 0; i < n; ++i) xs[i] = p[i].x, ys[i] = p[i].y;
    if (S->cut) {
        const int m = Joint_Drawing_Clip(n, xs, ys, S->x_c, S->d, cx, cy);
        if (m >= 3) Plot_Polygon(m, cx, cy, st.row, st.pattern, -1, -1);
        return;
    }
    Plot_Polygon(n, xs, ys, st.row, st.pattern, -1, -1);
}

// A styled line, cut back likewise.
void Line(const Joint_Drawing_Side* S, Pt a, Pt b, int row, int pen) {
    if (S->cut && !Joint_Drawing_Clip_Line(&a.x, &a.y, &b.x, &b.y, S->x_c, S->d)) return;
    Plot_Line_Styled(a.x, a.y, b.x, b.y, row, pen);
}

// The side plate thickness t_z (0 when there is none).
double Side_Plate_Thickness(const Joint_Connection& c, int s) {
    int present = 0;
    Plate plate{};
    Joint_Get_Side_Plate(&c, s, 0, &present, nullptr, nullptr, nullptr, &plate);
    return present ? plate.t : 0.0;
}

// The words naming the upper and lower flange of the column under the beam.
void Flange_Words(const Joint_Drawing* D, const Joint_Drawing_Side* S, double x_w) {
    const double R = D->R, d = S->d;
    const double t_2 = D->c->column.profile.d6;
    const bool right = S->s == 0;
    Plot_Set_Style_Color(right ? 6 : 4);
    Oli_Text_Printf(x_w + d * 0.1 * R, D->H, 2, right ? 3 : 1, "%s", right ? "oben" : "unten");
    Plot_Set_Style_Color(right ? 4 : 6);
    Oli_Text_Printf(S->x_e - d * (0.1 * R + t_2), D->H, 2, right ? 1 : 3, "%s",
                    right ? "unten" : "oben");
    Plot_Set_Style_Color(0);
}

}  // namespace

namespace {

// The joint of a haunch flange with the beam's lower flange, where the
// haunch ends at P2: the flange's end cut along the beam's flange.
void Haunch_Flange_Joint(const Joint_Drawing* D, const Joint_Drawing_Side* S, Pt P2) {
    const Joint_Drawing_Styles& st = D->styles;
    const Beam_Member& b = S->side->beam;
    const double d = S->d;
    const double s_b = S->s_f, c_b = S->c_f;
    const double t_fv = b.haunch_flange_thickness;
    const double sn = std::sin(S->alpha_v - S->alpha_b);
    if (std::fabs(sn) > 1e-9 && std::fabs(S->c_v) > 1e-9) {
        const double L_f = std::fabs(t_fv / sn);
        const Pt A{P2.x, P2.y - t_fv / S->c_v};
        const Pt B{P2.x - d * L_f * c_b, P2.y + L_f * s_b};
        const Pt tri[3] = {P2, A, B};
        Fill(S, 3, tri, st.flange_style);
        Line(S, A, B, 0, 2);
    }
}

// The catalogue profile's name inside the beam near its far end Fo: right-
// aligned 0.2 cm short of the end (or of the cut) towards the face, its top
// 0.1 cm under the upper flange's inner face where that lies lowest under
// the name (the flange falls towards the face by tau per mm).  The name's
// width is taken at 0.16 cm a character, the most a text of size 0.25 cm
// takes in the print list's font.
void Profile_Name(const Joint_Drawing* D, const Joint_Drawing_Side* S, Pt Fo) {
    const Beam_Member& b = S->side->beam;
    const double d = S->d, tau = S->tau_f, R = D->R;
    char name[kProfile_Name_Size];
    std::memcpy(name, b.profile.name, sizeof name);
    name[sizeof name - 1] = '\0';
    Trim_Trailing_Blanks(name);
    Pt end = Fo;
    if (S->cut && d * (Fo.x - S->x_c) > 0.0) end = {S->x_c, Fo.y + d * (Fo.x - S->x_c) * tau};
    const double inset = 0.2 * R, width = 0.16 * R * double(std::strlen(name));
    const double fall = std::max(inset * tau, (inset + width) * tau);
    const double t_fo = S->c_f > 1e-9 ? b.profile.d4 / S->c_f : b.profile.d4;
    Plot_Set_Style_Color(0);
    Oli_Text_Printf(end.x - d * inset, end.y + fall + t_fo + 0.1 * R, 0, d > 0 ? 1 : 3, "%s", name);
}

// The start of a beam resting on the column (T-joint or frame corner of
// variant 2), beyond the column: the near corners Eo and Eu moved there
// (y_e the upper edge at the end face).
void Start_Over_Column(const Joint_Drawing* D, const Joint_Drawing_Side* S, double y_e, Pt* Eo_p,
                       Pt* Eu_p) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const double d = S->d;
    const double s_b = S->s_f, c_b = S->c_f, tau = S->tau_f;
    const double h_b = side.beam.profile.d1;
    const double h_c = S->h_c;
    const int kind = side.connection_kind;
    const bool end_plate = kind == kConnection_End_Plate;
    const double t_p = end_plate ? side.end_plate.t : 0.0;
    const double h_po = end_plate ? side.end_plate_top : 0.0;
    const bool tee2 = Is_Variant(c, kJoint_T_Joint, 2);
    const bool corner2 = Is_Variant(c, kJoint_Frame_Corner, 2);
    const bool mode1 = end_plate && side.stiffener_mode == 1;
    const double t_z = Side_Plate_Thickness(c, S->s);
    const bool welded_plate = kind == kConnection_Welded && t_z > 0.1;
    const double x_e = S->x_e;
    Pt& Eo = *Eo_p;
    Pt& Eu = *Eu_p;
    if (tee2) {
        const double r = h_c + S->l_b;
        Eu = {x_e - d * r, Eu.y + r * tau};
        Eo = {Eu.x, Eu.y - h_b / c_b};
    } else if (corner2 && welded_plate) {
        const double r = h_c - t_z;
        Eo = {S->x_f - d * r, y_e + r * tau};
        Eu = {Eo.x, Eu.y + r * tau};
    } else if (corner2 && mode1) {
        const double r = h_c + h_po * c_b;
        Eo = {S->x_f - d * r, y_e + r * tau};
        Eu = {Eo.x, Eu.y + r * tau};
    } else if (corner2) {
        Eu = {x_e - d * (h_c + s_b * t_p + c_b * h_po),
              Eu.y + h_c * tau + s_b * h_po + s_b * t_p * tau};
        Eo = {Eu.x - d * h_b * s_b, Eu.y - h_b * c_b};
    }
}

// The web between the near corners Eo, Eu and the far ones Fu, Fo (in
// this order), and at a frame corner of variant 2 the head plate.
void Draw_Web(Joint_Drawing* D, const Joint_Drawing_Side* S, const Pt (&k)[4], bool corner2) {
    const Joint_Drawing_Styles& st = D->styles;
    const Pt &Eo = k[0], &Eu = k[1];
    const Pt web[4] = {k[0], k[1], k[2], k[3]};
    Fill(S, 4, web, st.web_style);
    if (corner2) Joint_Drawing_Beam_Head_Plate(D, S, Eo.x, Eo.y, Eu.x, Eu.y);
    if (corner2 && D->print_level >= 2) Flange_Words(D, S, Eo.x);
}

// The beam's outline (the lower edge from Fu to its start lower) and its
// end lines at the column face or the splice (k: Eo, Eu, Fu, Fo).
void Outline_And_End_Lines(const Joint_Drawing* D, const Joint_Drawing_Side* S, const Pt (&k)[4],
                           Pt lower) {
    const Joint_Connection& c = *D->c;
    const Joint_Drawing_Styles& st = D->styles;
    const int kind = S->side->connection_kind;
    const bool tee2 = Is_Variant(c, kJoint_T_Joint, 2);
    const bool corner3 = Is_Variant(c, kJoint_Frame_Corner, 3);
    const Pt &Eo = k[0], &Eu = k[1], &Fu = k[2], &Fo = k[3];
    Line(S, Fu, lower, 0, 2);
    Line(S, Eo, Fo, 0, 2);
    const bool column = Joint_Drawing_Has_Column(&c);
    if (column && !corner3) {
        Line(S, Eo, Eu, tee2 ? st.web_style.row : 0, tee2 ? 1 : 2);
    } else {
        const bool plate_shown = kind == kConnection_Welded && c.intermediate_plate.t > 0.1;
        const bool splice_end = c.joint_type == kJoint_Beam_Splice &&
                                (kind != kConnection_Cover_Plates || c.beam_gap > 0.001);
        if (splice_end || (corner3 && plate_shown)) Line(S, Eo, Eu, 0, 2);
    }
    // Where the drawing cuts the beam (a cut haunch carries the break
    // across beam and haunch).
    if (!S->cut) Joint_Drawing_Break_Line(D, Fu.x, Fu.y, Fo.x, Fo.y);
}

}  // namespace

void Joint_Drawing_Beam(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    const Joint_Drawing_Styles& st = D->styles;
    const double d = S->d;
    const double s_b = S->s_f, c_b = S->c_f, tau = S->tau_f;
    const double h_b = b.profile.d1;
    const double t_fo = b.profile.d4, t_fu = b.profile.d6;
    const double h_j = Section_Depth_In_Joint_Plane(&b);
    const double h_c = S->h_c;
    const int kind = side.connection_kind;
    const bool end_plate = kind == kConnection_End_Plate;
    const bool tee2 = Is_Variant(c, kJoint_T_Joint, 2);
    const bool corner2 = Is_Variant(c, kJoint_Frame_Corner, 2);
    const bool corner3 = Is_Variant(c, kJoint_Frame_Corner, 3);
    const bool mode1 = end_plate && side.stiffener_mode == 1;
    const double t_z = Side_Plate_Thickness(c, S->s);
    const bool welded_plate = kind == kConnection_Welded && t_z > 0.1;
    const double a_p = side.end_plate_angle * kJD_Deg;

    // End face and outline points E_o, E_u (near) and F_o, F_u (far).
    const double x_e = S->x_e;
    const double y_e = (b.has_haunch && b.haunch_both_flanges) ? S->y_of + S->h_v : S->y_of;
    Pt Eo{x_e, y_e}, Eu{x_e, y_e + h_j};
    const bool square_end = b.has_haunch || b.has_end_plate_splice;
    if (corner3) {
        // The end follows the turned end plate.
        const double q = std::cos(kJD_Pi / 2.0 - a_p - S->alpha_b);
        const double s = std::fabs(q) > 1e-9 ? c_b * side.end_plate.t / q : 0.0;
        Eo = {x_e - d * (h_c - s), y_e + (h_c - s) * tau};
        Eu = {x_e + d * s, Eu.y - s * tau};
    }
    Pt Fo, Fu;
    if (!square_end) {
        Fu = {Eu.x + d * S->l_b, Eu.y - S->l_b * tau};
        Fo = {Eo.x + d * S->l_b, Eo.y - S->l_b * tau};
    } else {
        const double l = h_b / 2.0 + b.haunch_length;
        Fu = {Eu.x + d * l, Eu.y - l * tau};
        Fo = {Fu.x - d * h_b * s_b, Fu.y - h_b * c_b};
    }

    // A beam resting on the column starts beyond it.
    if (tee2 || corner2) Start_Over_Column(D, S, y_e, &Eo, &Eu);

    // Web.
    Draw_Web(D, S, {Eo, Eu, Fu, Fo}, corner2);

    const int end_row = tee2 ? st.flange_style.row : 0;
    const int end_pen = tee2 ? 1 : 2;

    // Upper flange.
    if (t_fo > 0.001) {
        Pt Q1{Eo.x, Eo.y + t_fo / c_b};
        if (corner2 && !mode1 && !welded_plate) Q1 = {Eo.x + d * t_fo * s_b, Eo.y + t_fo * c_b};
        if (corner3) {
            const double q = std::cos(kJD_Pi / 2.0 - a_p - S->alpha_b);
            const double s_o = std::fabs(q) > 1e-9 ? t_fo * std::cos(a_p) / q : 0.0;
            Q1 = {Eo.x + d * s_o, Eo.y + t_fo - s_o * tau};
        }
        Pt Q2{Fo.x, Fo.y + t_fo};
        if (square_end) Q2 = {Fo.x + d * t_fo * s_b, Fo.y + t_fo * c_b};
        const Pt strip[4] = {Eo, Q1, Q2, Fo};
        Fill(S, 4, strip, st.flange_style);
        Line(S, Q1, Q2, 0, 2);
        Line(S, Eo, Q1, end_row, end_pen);
    }

    // Lower flange; a welded haunched beam's flange begins at the haunch's end.
    const bool haunch_joint = b.has_haunch && !corner2 && !b.profile.rolled;
    const Pt P2{Eu.x + d * b.haunch_length, Eu.y - b.haunch_length * tau};
    if (t_fu > 0.001) {
        Pt start = Eu, inner_end, far_inner;
        if (!square_end) {
            far_inner = {Fu.x, Fu.y - t_fu};
            if (tee2 || (corner2 && mode1))
                inner_end = {Eu.x, Eu.y - t_fu / c_b};
            else if (corner2)
                inner_end = {Eu.x - d * t_fu * s_b, Eu.y - t_fu * c_b};
            else if (corner3) {
                const double q = std::cos(kJD_Pi / 2.0 - a_p - S->alpha_b);
                const double s_u = std::fabs(q) > 1e-9 ? t_fu * std::cos(a_p) / q : 0.0;
                inner_end = {Eu.x - d * s_u, Eu.y - t_fu + s_u * tau};
            } else
                inner_end = {Eu.x, Eu.y - t_fu};
        } else {
            far_inner = {Fu.x - d * t_fu * s_b, Fu.y - t_fu * c_b};
            if (haunch_joint) start = P2;
            inner_end = {start.x, start.y - t_fu / c_b};
            if (corner2 && b.has_haunch) inner_end = {Eu.x - d * t_fu * s_b, Eu.y - t_fu * c_b};
        }
        const Pt strip[4] = {Fu, far_inner, inner_end, start};
        Fill(S, 4, strip, st.flange_style);
        // Cut sides show the inner face only where it begins before the cut.
        if (!S->cut || d * (inner_end.x - S->x_c) < -0.001) Line(S, far_inner, inner_end, 0, 2);
        Line(S, start, inner_end, end_row, end_pen);
    }

    // The joint of the haunch flange with the beam's lower flange.
    if (haunch_joint && b.haunch_flange_thickness > 0.001) Haunch_Flange_Joint(D, S, P2);

    // Outline and end lines.
    Outline_And_End_Lines(D, S, {Eo, Eu, Fu, Fo}, haunch_joint ? P2 : Eu);

    // Profile name inside the beam near its far end.
    if (b.profile.source == kProfile_Catalogue) Profile_Name(D, S, Fo);
}
