// The plates at the head of a frame corner or T-joint whose column ends
// under the beam's connection: the stiffener at the level of the beam's
// upper flange and the head plate on the column top (end-plate sides), the
// plate the beam is welded on (welded sides), the column's web plate under
// a head that may be inclined; and the web plate and head plate of a beam
// resting on the column.  Each with its thickness dimension, fillet welds
// and weld leaders.
//
// W(P; phi, theta; l) is the filled triangle P, P + l e(phi),
// P + l e(phi + theta) with e(psi) = (cos psi, -sin psi); a fillet weld of
// throat a in a corner of angle theta has the leg a / cos(theta/2).  Angles
// are given for the right side; the left side draws their mirror images.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

struct Pt {
    double x, y;
};

struct Head {
    const Joint_Drawing* D;
    const Joint_Drawing_Side* S;
    double d, R;
    double x_c, h_c, t_1, t_2, t_near, t_far, cw;
    double a_k, s_k, c_k, tau_k;
    double t_z, a_zf, a_zw, a_ef, a_ew;

    // A weld triangle given for the right side.
    void W(Pt p, double start, double sweep, double leg) const {
        if (leg < 0.001) return;
        if (d < 0) start = kPi - start, sweep = -sweep;
        Plot_Arc_Sector(p.x, p.y, leg, start, sweep, D->styles.weld_style.row, 1, 0);
    }
    static double Fillet(double a, double theta) { return a / std::cos(theta / 2.0); }
    void Quad(const Pt* p, const Joint_Drawing_Style& st, int pen) const {
        double xs[4], ys[4];
        for (int i = 0; i < 4; ++i) xs[i] = p[i].x, ys[i] = p[i].y;
        Plot_Polygon(4, xs, ys, st.row, st.pattern, pen, 0);
    }
    // Thickness across a plate from 0.3 of its upper edge (far -> near).
    void Thickness(Pt far, Pt near, double t, int mode) const {
        const Pt p{far.x + 0.3 * (near.x - far.x), far.y + 0.3 * (near.y - far.y)};
        Plot_Set_Style_Color(0);
        Oli_Dimension_Line_Mm(p.x, p.y, p.x + d * t * s_k, p.y + t * c_k, 0.1, mode);
    }
    void L1(Pt p, double a, int code) const { Plot_Weld_Leader1(p.x, p.y, a, code, R, -1, 1, 0); }
    void L2(Pt p, double a, int code) const { Plot_Weld_Leader2(p.x, p.y, a, code, R, -1, 1, 0); }
};

Head Head_Of(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    Head h{};
    h.D = D;
    h.S = S;
    h.d = S->d;
    h.R = D->R;
    h.x_c = S->x_f;
    h.h_c = S->h_c;
    h.t_1 = c.column.profile.d4;
    h.t_2 = c.column.profile.d6;
    h.t_near = S->s == 0 ? h.t_2 : h.t_1;
    h.t_far = S->s == 0 ? h.t_1 : h.t_2;
    h.cw = h.h_c - h.t_1 - h.t_2;
    h.a_k = S->d * Joint_Drawing_Head_Angle(c);
    h.s_k = std::sin(h.a_k);
    h.c_k = std::cos(h.a_k);
    h.tau_k = std::tan(h.a_k);
    int present = 0;
    Plate plate{};
    Joint_Get_Side_Plate(&c, S->s, 0, &present, nullptr, &h.a_zf, &h.a_zw, &plate);
    h.t_z = present ? plate.t : 0.0;
    Plate ext{};
    Joint_Get_Side_Plate_Ext(&c, S->s, 0, &present, nullptr, &h.a_ef, &h.a_ew, &ext);
    return h;
}

// End-plate side: the stiffener at the beam's upper flange.  On a frame
// corner it lies under the beam's upper flange and follows the beam's slope
// (the column head is cut to it); on a T-joint it follows the head.
void Flange_Stiffener(const Head& head) {
    const Joint_Drawing_Side* S = head.S;
    const Joint_Side& side = *S->side;
    const Joint_Connection& c = *head.D->c;
    const bool tee = c.joint_type == kJoint_T_Joint;
    Head h = head;
    if (!tee) {
        h.a_k = S->alpha_b;
        h.s_k = std::sin(h.a_k), h.c_k = std::cos(h.a_k), h.tau_k = std::tan(h.a_k);
    }
    const double t_fo = side.beam.face_profile.d4, tz = h.t_z / h.c_k;
    const double h_po = side.end_plate_top, e_o = side.first_row_edge;
    double y_s = S->y_of + h.t_near * h.tau_k;
    if (tee) {
        y_s += tz;
    } else {
        y_s += (t_fo + tz) / 2.0;
        if (h_po < e_o) y_s += (tz - t_fo) / 2.0;
    }
    const double d = h.d;
    const Pt N{h.x_c - d * h.t_near, y_s}, F{N.x - d * h.cw, N.y + h.cw * h.tau_k};
    const Pt Nu{N.x, N.y - tz}, Fu{F.x, F.y - tz};
    const Pt quad[4] = {N, F, Fu, Nu};
    Joint_Drawing_Plot_Layer_Pen(h.D, 0, 2);
    h.Quad(quad, h.D->styles.stiffener_style, 1);
    // Its number above the plate, clear of the web weld's label under it.
    h.Thickness(Fu, Nu, h.t_z, -2);
    Joint_Drawing_Plot_Layer_Pen(h.D, 1, 1);
    const double a_k = h.a_k;
    const bool through =
        tee || (h_po - 0.001 <= e_o && (h.a_ef <= 0.1 || h_po - 0.001 <= 2 * h.a_ef));
    if (through) {
        // Welded through its thickness at both upper corners.
        h.W(Nu, a_k + kPi, kPi / 2.0 - a_k, tz);
        h.W(Fu, 3.0 * kPi / 2.0, a_k + kPi / 2.0, tz);
    } else if (h.a_ef > 0.001) {
        const double th = a_k + kPi / 2.0;
        h.W(Nu, kPi / 2.0, th, Head::Fillet(h.a_ef, th));
        h.W(F, 3.0 * kPi / 2.0, th, Head::Fillet(h.a_ef, th));
        const double m = h.a_ef * std::cos(th / 2.0);
        h.L2({F.x - d * m, F.y + m}, h.a_ef, 2);
        const double tw = kPi / 2.0 - a_k;
        h.W(Fu, a_k, tw, Head::Fillet(h.a_ew, tw));
        h.W(N, a_k + kPi, tw, Head::Fillet(h.a_ew, tw));
        const double mw = h.a_ew * std::cos(tw / 2.0);
        h.L2({Fu.x + d * mw, Fu.y - mw}, h.a_ew, 1);
    }
    if (h.a_ew > 0.1) h.L2({N.x - 0.7 * d * h.cw, N.y + 0.7 * h.cw * h.tau_k}, h.a_ew, 2);
}

// End-plate side: the head plate on the column's top.
void Head_Plate(const Head& h) {
    const Joint_Drawing_Side* S = h.S;
    const Joint_Connection& c = *h.D->c;
    const double t_k = c.head_plate_thickness, d = h.d;
    const double y_t = Joint_Drawing_Column_Top(h.D, S);
    const bool tension = c.has_tension_plate != 0;
    const double r_far = h.h_c - h.t_far / 2.0;
    const double r_near = tension ? r_far - h.c_k * c.tension_plate_length : h.t_near / 2.0;
    const Pt N{h.x_c - d * r_near, y_t + r_near * h.tau_k};
    const Pt F{h.x_c - d * r_far, y_t + r_far * h.tau_k};
    const double up = t_k / h.c_k;
    Pt Nu{N.x, N.y - up};
    if (tension) Nu = {N.x - d * t_k * h.s_k, N.y - t_k * h.c_k};
    const Pt Fu{F.x, F.y - up};
    const Pt quad[4] = {N, F, Fu, Nu};
    Joint_Drawing_Plot_Layer_Pen(h.D, 0, 2);
    h.Quad(quad, h.D->styles.flange_style, 1);
    h.Thickness(Fu, Nu, t_k, -2);
    if (h.a_zf <= 0.1) return;
    Joint_Drawing_Plot_Layer_Pen(h.D, 1, 1);
    const double a_k = h.a_k, a = h.a_zf;
    // At the far flange: its middle under the plate's end and its inner face.
    const double t1 = kPi / 2.0 + a_k;
    h.W(F, kPi / 2.0, t1, Head::Fillet(a, t1));
    const Pt Fi{F.x + d * h.t_far / 2.0 * h.c_k, F.y - h.t_far / 2.0 * h.s_k};
    h.W(Fi, 3.0 * kPi / 2.0, t1, Head::Fillet(a, t1));
    h.L2(F, a, 0);
    const double t2 = kPi / 2.0 - a_k;
    if (tension) {
        const Pt K{h.x_c - d * h.t_near, S->y_of + h.t_near * h.tau_k};
        h.W(K, a_k - kPi, t2, Head::Fillet(a, t2));
        h.L1(K, a, S->s == 0 ? 2 : 3);
    } else {
        h.W(N, a_k, t2, Head::Fillet(a, t2));
        const Pt Ni{N.x - d * h.t_near / 2.0 * h.c_k, N.y + h.t_near / 2.0 * h.s_k};
        h.W(Ni, kPi + a_k, t2, Head::Fillet(a, t2));
        h.L2(N, a, S->s == 0 ? 1 : 0);
    }
    if (h.a_zw > 0.1) {
        const Pt at = tension ? Pt{F.x + 0.6 * d * h.h_c, F.y - 0.6 * h.h_c * h.tau_k}
                              : Pt{N.x + 0.4 * (F.x - N.x), N.y + 0.4 * (F.y - N.y)};
        h.L2(at, h.a_zw, S->s == 0 ? 2 : 3);
    }
}

// Welded side: the stiffener under a T-joint's head, or the plate under the
// beam of a frame corner.  Returns the angle of the plate's lower edge
// (measured as the beam angle).
double Welded_Head_Plate(const Head& h) {
    const Joint_Drawing_Side* S = h.S;
    const Joint_Connection& c = *h.D->c;
    const double d = h.d;
    const bool tee = c.joint_type == kJoint_T_Joint;
    Pt N, F, Fu, Nu;
    double beta;
    if (tee) {
        const double tz = h.t_z / h.c_k;
        N = {h.x_c - d * h.t_near, S->y_of + h.t_near * h.tau_k + tz};
        F = {N.x - d * h.cw, N.y + h.cw * h.tau_k};
        Fu = {F.x, F.y - tz};
        Nu = {N.x, N.y - tz};
        beta = h.a_k;
    } else {
        const double r = h.h_c - h.t_1;
        N = {h.x_c, S->y_of + h.t_z / S->c_f};
        F = {N.x - d * r, N.y + r * S->tau_f};
        Fu = {F.x - d * h.t_z * S->s_f, F.y - h.t_z * S->c_f};
        Nu = {h.x_c, S->y_of};
        beta = S->alpha_b;
    }
    const Pt quad[4] = {N, F, Fu, Nu};
    Joint_Drawing_Plot_Layer_Pen(h.D, 0, 2);
    h.Quad(quad, tee ? h.D->styles.stiffener_style : h.D->styles.flange_style, tee ? 1 : 2);
    h.Thickness(Fu, Nu, h.t_z, -2);
    Joint_Drawing_Plot_Layer_Pen(h.D, 1, 1);
    if (h.a_zf > 0.1) {
        const double th = beta + kPi / 2.0;
        h.W(F, 3.0 * kPi / 2.0, th, Head::Fillet(h.a_zf, th));
        h.W(F, beta + kPi / 2.0, kPi / 2.0, h.a_zf * kJD_Sqrt2);
        if (!c.column.diagonal_present) {
            const double m = h.a_zf * std::cos(th / 2.0);
            h.L2({F.x + d * m, F.y + m}, h.a_zf, 3);
        } else {
            const double m = h.a_zf / kJD_Sqrt2;
            h.L2({F.x - m, F.y - m}, h.a_zf, 1);
        }
    }
    if (h.a_zw > 0.1) h.L2({Nu.x + 0.6 * (Fu.x - Nu.x), Nu.y + 0.6 * (Fu.y - Nu.y)}, h.a_zw, 3);
    return std::atan2(F.y - N.y, d * (N.x - F.x));
}

// Width of the weld band around a plate of thickness t welded with throat a.
double Band_Width(double a, double t) {
    return (a >= 0.001 && a <= t - 0.001) ? a * kJD_Sqrt2 : 0.0;
}

// The column's web plate under the head, its edges along the head's slope.
void Column_Web_Plate_Under_Head(const Head& h) {
    const Joint_Drawing* D = h.D;
    const Joint_Drawing_Side* S = h.S;
    const Joint_Connection& c = *D->c;
    int n = 0;
    Plate plate{};
    Joint_Get_Side_Web_Plate(&c, S->s, 0, &n, nullptr, nullptr, &plate, 0);
    if (n <= 0) return;
    const double d = h.d, b_s = plate.b, l_s = plate.l;
    const double w = Band_Width(c.column.web_plate_weld, plate.t);
    const Joint_Side& side = *S->side;
    double x_p =
        S->s == 0 ? h.x_c + b_s / 2.0 - h.t_2 - h.cw / 2.0 : h.x_c + h.t_1 - b_s / 2.0 + h.cw / 2.0;
    double y_p = S->y_of + (x_p - h.x_c) * h.tau_k;
    if (c.joint_type == kJoint_T_Joint) {
        y_p += h.t_z / h.c_k;
    } else if (!c.has_tension_plate) {
        const double t_fo = side.beam.face_profile.d4;
        if (c.head_plate_effective)
            y_p += c.head_plate_thickness / h.c_k - side.end_plate_top;
        else {
            y_p += t_fo / 2.0 + h.t_z / (2.0 * h.c_k);
            if (!(side.connection_kind == kConnection_End_Plate &&
                  side.end_plate_top >= side.first_row_edge))
                y_p += (h.t_z / h.c_k - t_fo) / 2.0;
        }
    }
    const Pt A{x_p, y_p}, B{x_p - d * b_s, y_p + b_s * h.tau_k};
    Pt C{B.x, B.y + l_s}, E{A.x, A.y + l_s};
    if (std::fabs(h.tau_k) < 1e-12) C.y = E.y = l_s + (A.y + B.y) / 2.0;
    const Joint_Drawing_Styles& st = D->styles;
    if (w > 0.1) {
        const double wx = d * w, wy = w / h.c_k;
        double xs[4] = {A.x + wx, B.x - wx, C.x - wx, E.x + wx};
        double ys[4] = {A.y - wy - w * h.tau_k, B.y - wy + w * h.tau_k, C.y + wy + w * h.tau_k,
                        E.y + wy - w * h.tau_k};
        Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
        Joint_Drawing_Fill_Outline(4, xs, ys, st.weld_style);
    }
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    const Pt quad[4] = {A, B, C, E};
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i) xs[i] = quad[i].x, ys[i] = quad[i].y;
    Plot_Polygon(4, xs, ys, st.weld_style.row, st.bolt_style.pattern, 1, 0);
    const double x_0 = (C.x + E.x) / 2.0, y_0 = (C.y + E.y) / 2.0 - l_s / 2.0;
    Joint_Drawing_Plot_Layer_Pen(D, 2, 0);
    Plot_Set_Style_Color(0);
    if (!side.beam.inclined)
        Oli_Dimension_Line_Mm(x_0 - 0.3 * b_s, y_0 - l_s / 2.0, x_0 - 0.3 * b_s, y_0 + l_s / 2.0,
                              0.1, -2);
    Oli_Dimension_Line_Mm(x_0 + b_s / 2.0, y_0 + 0.3 * l_s, x_0 - b_s / 2.0, y_0 + 0.3 * l_s, 0.1,
                          -2);
    Plot_Weld_Leader1(x_0 + 0.3 * b_s, y_0 + l_s / 2.0 - 0.3 * b_s * h.tau_k,
                      c.column.web_plate_weld, 1, h.R, -1, 1, 0);
}

}  // namespace

void Joint_Drawing_Head_Plates(Joint_Drawing* D, Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    if (!Is_Variant(c, kJoint_Frame_Corner, 1) && !Is_Variant(c, kJoint_T_Joint, 1)) return;
    const Head h = Head_Of(D, S);
    Column_Web_Plate_Under_Head(h);
    const int kind = S->side->connection_kind;
    if (kind == kConnection_End_Plate) {
        if (h.t_z > 0.1) Flange_Stiffener(h);
        if (c.head_plate_thickness > 0.1) Head_Plate(h);
    } else if (kind == kConnection_Welded && h.t_z > 0.1) {
        const double beta = Welded_Head_Plate(h);
        if (c.joint_type == kJoint_Frame_Corner) {
            // The beam lies on the plate: the rest of the side follows its slope.
            S->alpha_b = beta;
            S->c_f = std::cos(beta);
            S->s_f = std::sin(beta);
            S->tau_f = std::tan(beta);
            if (!S->side->beam.has_haunch) {
                S->alpha_v = beta;
                S->c_v = S->c_f;
            }
        }
    }
}

void Joint_Drawing_Beam_Head_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S, double s0x,
                                   double s0y, double s1x, double s1y) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const double t_k = c.head_plate_thickness;
    if (S->s != 0 || side.connection_kind != kConnection_End_Plate || t_k <= 0.1) return;
    const Steel_Profile& p = side.beam.profile;
    const double sb = S->s_f, cb = S->c_f;
    Pt Q0, Q1, Q2, Q3;
    if (side.stiffener_mode == 1) {
        Q0 = {s0x, s0y + p.d4 / 2.0};
        Q1 = {s0x - t_k, Q0.y};
        Q3 = {s1x, s1y - p.d6 / 2.0};
        Q2 = {s1x - t_k, Q3.y};
    } else {
        Q0 = {s0x + p.d4 / 2.0 * sb, s0y + p.d4 / 2.0 * cb};
        Q1 = {Q0.x - t_k * cb, Q0.y + t_k * sb};
        Q3 = {s1x - p.d6 / 2.0 * sb, s1y - p.d6 / 2.0 * cb};
        Q2 = {Q3.x - t_k * cb, Q3.y + t_k * sb};
    }
    double xs[4] = {Q0.x, Q1.x, Q2.x, Q3.x};
    double ys[4] = {Q0.y, Q1.y, Q2.y, Q3.y};
    Joint_Drawing_Fill_Outline(4, xs, ys, D->styles.stiffener_style);
    const double L = std::hypot(Q0.x - Q3.x, Q0.y - Q3.y);
    if (side.stiffener_mode == 1) {
        Oli_Dimension_Line_Mm(Q0.x, Q0.y + 0.3 * L, Q0.x - t_k, Q0.y + 0.3 * L, 0.1, 2);
    } else {
        const Pt P{Q0.x + 0.3 * L * sb, Q0.y + 0.3 * L * cb};
        Oli_Dimension_Line_Mm(P.x, P.y, P.x - t_k * cb, P.y + t_k * sb, 0.1, 2);
    }
}

void Joint_Drawing_Beam_Web_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const bool tee = Is_Variant(c, kJoint_T_Joint, 2);
    if (!tee && !Is_Variant(c, kJoint_Frame_Corner, 2)) return;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    if (!b.web_plate_count) return;
    int n = 0;
    Plate plate{};
    Joint_Get_Side_Web_Plate(&c, S->s, 0, &n, nullptr, nullptr, &plate, 1);
    if (n <= 0) return;
    const Steel_Profile& p = b.profile;
    const double d = S->d, R = D->R, sb = S->s_f, cb = S->c_f, tb = S->tau_f;
    const double w = Band_Width(b.web_plate_weld, plate.t);
    double b_s = plate.b;
    const double l_s = plate.l;
    if (!p.rolled) b_s -= 2.0 * w;
    double c_o = 0.0, c_u = 0.0, c_2 = 0.0;
    Get_Profile_Corner_Legs(&p, &c_o, &c_u, &c_2);
    const double d_w = p.d1 - p.d4 - p.d6 - c_o - c_u;
    const double e = p.d6 + c_u + d_w / 2.0;
    const double h_c = S->h_c, t_1 = c.column.profile.d4, t_2 = c.column.profile.d6;
    const Joint_Drawing_Styles& st = D->styles;
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    // The weld band (when w > 0.1) and the plate, both filled and outlined.
    auto draw = [&](const Pt* band, const Pt* q) {
        double xs[4], ys[4];
        if (w > 0.1) {
            for (int i = 0; i < 4; ++i) xs[i] = band[i].x, ys[i] = band[i].y;
            Joint_Drawing_Fill_Outline(4, xs, ys, st.weld_style);
        }
        for (int i = 0; i < 4; ++i) xs[i] = q[i].x, ys[i] = q[i].y;
        Plot_Polygon(4, xs, ys, st.weld_style.row, st.bolt_style.pattern, 1, 0);
    };
    if (tee) {
        // A rectangle turned with the beam, midway between the column flanges' mid-planes.
        const double m = ((h_c + t_2) - (t_1 + t_2) / 2.0) / 2.0;
        const double x0 = S->x_f - d * m - d * sb * e, y0 = S->y_uf + m * tb - cb * e;
        auto rect = [&](double l, double bw, Pt* q) {
            const double ex[4] = {1, -1, -1, 1}, ey[4] = {1, 1, -1, -1};
            for (int i = 0; i < 4; ++i)
                q[i] = {x0 + ex[i] * l / 2.0 * cb + ey[i] * bw / 2.0 * sb,
                        y0 - ex[i] * l / 2.0 * sb + ey[i] * bw / 2.0 * cb};
        };
        Pt band[4], q[4];
        rect(l_s + 2.0 * w, b_s + 2.0 * w, band);
        rect(l_s, b_s, q);
        draw(band, q);
        return;
    }
    // Frame corner: vertical ends, sloped long sides.
    int present = 0;
    Plate stiff{};
    Joint_Get_Side_Plate_Ext(&c, S->s, 1, &present, nullptr, nullptr, nullptr, &stiff);
    const double t_st = b.stiffeners && present ? stiff.t : 0.0;
    int zp = 0;
    Plate zplate{};
    Joint_Get_Side_Plate(&c, S->s, 0, &zp, nullptr, nullptr, nullptr, &zplate);
    const double t_z = zp ? zplate.t : 0.0;
    const double t_a = t_z > 0.1 ? t_z : (b.stiffeners ? t_st : t_1);
    const double t_b = b.stiffeners ? t_st : t_2;
    const double m = S->s == 0 ? t_a + t_1 : t_b + t_2;
    const double d_b = b.stiffener_distance * (b.has_haunch ? cb : 1.0);
    const double Dd = (h_c - m / 2.0) - (d_b - (t_a + t_b) / 2.0) / 2.0;
    const double hb = b.has_haunch ? b_s / cb : b_s;
    double x1 = S->x_f - d * Dd, y1 = S->y_uf + Dd * tb - e / cb;
    const bool mode2 = side.connection_kind == kConnection_End_Plate && side.stiffener_mode == 2;
    if (mode2) x1 += d * e * tb;
    double len = l_s + 2.0 * w;
    if (!b.stiffeners) {
        const double x_end = S->x_f - d * (h_c - t_z + side.end_plate_top);
        len = std::min(len, std::fabs(x1 - x_end));
    }
    // From the near end x1 (the middle of the band's end) towards the far face;
    // the band takes w of the span at each end.
    auto para = [&](double xa, double xb, double half, Pt* q) {
        q[0] = {xa, y1 - half + d * (x1 - xa) * tb};
        q[1] = {xb, y1 - half + d * (x1 - xb) * tb};
        q[2] = {xb, y1 + half + d * (x1 - xb) * tb};
        q[3] = {xa, y1 + half + d * (x1 - xa) * tb};
    };
    Pt band[4], q[4];
    para(x1, x1 - d * len, hb / 2.0 + w, band);
    para(x1 - d * w, x1 - d * (len - w), hb / 2.0, q);
    draw(band, q);
    const double x2 = q[1].x;
    x1 = q[0].x;
    Joint_Drawing_Plot_Layer_Pen(D, 2, 0);
    Plot_Set_Style_Color(0);
    if (!b.inclined || (side.connection_kind == kConnection_Welded && !b.has_haunch)) {
        const double xw = x1 - 0.3 * d * l_s, y_1 = q[0].y;
        Oli_Dimension_Line_Mm(xw, y_1 - 0.3 * l_s * tb, xw, y_1 - 0.3 * l_s * tb + b_s, 0.1, -2);
        const double y_2 = q[2].y - 0.3 * b_s;
        Oli_Dimension_Line_Mm(x1, y_2, x2, y_2, 0.1, S->s == 0 ? -2 : 2);
    }
    if (mode2)
        Plot_Weld_Leader1(x1 + 0.3 * d * b_s * sb, q[0].y + 0.3 * b_s * cb, b.web_plate_weld,
                          S->s == 0 ? 0 : 1, R, -1, 1, 0);
    else
        Plot_Weld_Leader1(x1, q[0].y + 0.3 * b_s, b.web_plate_weld, S->s == 0 ? 0 : 1, R, -1, 1, 0);
    // The note under the drawing.
    Checked_Snprintf(D->text, sizeof D->text, "Stegblechverstärkung (%sseitig), t = %.1lf mm"_cp,
                     n == 1 ? "ein" : "beid", plate.t);
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 7);
    Oli_Text_At(0.0, D->H + kNote_Line * R, D->text);
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
}
