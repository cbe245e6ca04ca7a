// The welded connection of a side in the elevation: the intermediate plate
// of a welded splice, the weld triangles that join the beam to the column
// face, to the other beam or to the plate, their leaders, and the vertical
// chain of the face section of a welded splice.
//
// W(P; phi, theta; l) is the filled triangle P, P + l e(phi),
// P + l e(phi + theta) with e(psi) = (cos psi, -sin psi); a fillet weld of
// throat a in a corner of angle theta has the leg a / cos(theta/2).
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

// Pairs each weld triangle with the leader that names it. W remembers the leg it was asked to
// draw, and callers place the next leader at half that leg, so a leader has to follow its own
// triangle before another W call replaces the value.
struct Weld_Pen {
    const Joint_Drawing* D;
    double last = 0.0;  // leg of the last triangle
    void W(double x, double y, double start, double sweep, double leg) {
        // Set before the size test, so a triangle too small to draw still replaces the previous
        // leg and its leader moves in to the corner.
        last = leg;
        if (leg < 0.001) return;
        Plot_Arc_Sector(x, y, leg, start, sweep, D->styles.weld_style.row, 1, 0);
    }
    // Leg of a fillet weld of throat a in a corner of angle theta.
    static double Fillet(double a, double theta) { return a / std::cos(theta / 2.0); }
    void L1(double x, double y, double a, int code) const {
        Plot_Weld_Leader1(x, y, a, code, D->R, -1, 1, 0);
    }
    void L2(double x, double y, double a, int code) const {
        Plot_Weld_Leader2(x, y, a, code, D->R, -1, 1, 0);
    }
};

// Throats of the top flange, the web and the bottom flange, in that order; Throats_Of fills them
// by position, so reordering the fields would swap the welds.
struct Throats {
    double o, w, u;
};

// The throats the leaders name.  Only the butt welds of a splice without an
// intermediate plate are set full penetration by the execution flag (their
// depth is the plate's thickness); every other welded side is joined by the
// fillet welds of its input, whatever that flag says.
Throats Throats_Of(const Joint_Side& side, bool butt) {
    if (butt && side.weld_execution == 1) {
        const Steel_Profile& f = side.beam.face_profile;
        return {f.d4, f.d2, f.d6};
    }
    return {side.weld_flange_top.a, side.weld_web.a, side.weld_flange_bottom.a};
}

// Centred on the face line: a thickness of 20 reaches 10 to each side. Since y grows downwards,
// subtracting intermediate_plate_top puts the plate's upper edge above the beam's.
void Intermediate_Plate(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const double t = c.intermediate_plate.t, l = c.intermediate_plate.l;
    const double y0 = S->y_of - c.intermediate_plate_top;
    double xs[4] = {S->x_f - t / 2.0, S->x_f + t / 2.0, S->x_f + t / 2.0, S->x_f - t / 2.0};
    double ys[4] = {y0, y0, y0 + l, y0 + l};
    Plot_Polygon(4, xs, ys, D->styles.plate_style.row, D->styles.plate_style.pattern, 2, 0);
}

// Butt or fillet welds of a splice without an intermediate plate.
void Splice_Welds(const Joint_Drawing* D, const Joint_Drawing_Side* S, const Throats& a) {
    const Joint_Side& side = *S->side;
    const Steel_Profile& f = side.beam.face_profile;
    const int ex = side.weld_execution;
    // Under execution 1 the throat is the full flange thickness, so each of the two opposed
    // triangles takes half of it. A 12 thick flange gets 6 from the outer edge and 6 from the
    // inner one, and they meet at mid-thickness.
    const double k = ex == 1 ? 0.5 : 1.0;
    const double ab = S->alpha_b;
    // With a haunch the lower edge at the face follows the haunch's angle and not the beam's, so
    // the bottom triangles are turned by it.
    const double gam = side.beam.has_haunch ? S->alpha_v : ab;
    Weld_Pen p{D};
    const double x = S->x_f, yo = S->y_of, yu = S->y_uf;
    p.W(x, yo, 3.0 * kPi / 2.0, ab + kPi / 2.0, k * a.o);
    p.W(x, yo, -kPi / 2.0, -(ab + kPi / 2.0), k * a.o);
    if (ex == 0) p.L1(x, yo, a.o, 0);
    if (ex == 2) p.L2(x, yo, a.o, 0);
    if (ex == 1 || ex == 2) {
        p.W(x, yo + f.d4, ab, kPi / 2.0 - ab, k * a.o);
        p.W(x, yo + f.d4, kPi - ab, ab - kPi / 2.0, k * a.o);
    }
    p.W(x, yu, gam, kPi / 2.0 - gam, k * a.u);
    p.W(x, yu, kPi - gam, gam - kPi / 2.0, k * a.u);
    if (ex == 0) p.L1(x, yu, a.u, 3);
    if (ex == 2) p.L2(x, yu, a.u, 3);
    if (ex == 1 || ex == 2) {
        p.W(x, yu - f.d6, 3.0 * kPi / 2.0, gam + kPi / 2.0, k * a.u);
        p.W(x, yu - f.d6, -kPi / 2.0, -(gam + kPi / 2.0), k * a.u);
    }
    // Execution 1 gets no leaders at all, because its values are plate thicknesses and not fillet
    // throats.
    if (ex != 1) p.L2(x, yo + f.d1 / 2.0, a.w, 3);
}

// Fillet welds of a splice to both faces of the intermediate plate.
void Plate_Welds(const Joint_Drawing* D, const Joint_Drawing_Side* S, const Throats& a) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Steel_Profile& f = side.beam.face_profile;
    const double ab = S->alpha_b;
    const double gam = side.beam.has_haunch ? S->alpha_v : ab;
    const double t_i = c.intermediate_plate.t;
    const double yo = S->y_of, yu = S->y_uf;
    Weld_Pen p{D};
    if (S->s == 0) {
        const double xp = S->x_f + t_i / 2.0;
        p.W(xp, yo, ab, kPi / 2.0 - ab, a.o);
        p.W(xp, yo + f.d4, 3.0 * kPi / 2.0, ab + kPi / 2.0, a.o);
        // Moves the leader's point diagonally out of the corner to just beyond the triangle. For a
        // level beam and a leg of 6 the shift is 4.24 each way, while the middle of the sloping
        // edge lies at 3.
        double cc = a.o * std::cos((kPi / 2.0 - ab) / 2.0);
        p.L2(xp + cc, yo + f.d4 + cc, a.o, 3);
        p.W(xp, yu, 3.0 * kPi / 2.0, gam + kPi / 2.0, a.u);
        p.W(xp, yu - f.d6, gam, kPi / 2.0 - gam, a.u);
        cc = a.u * std::cos((kPi / 2.0 - gam) / 2.0);
        p.L2(xp + cc, yu - f.d6 - cc, a.u, 0);
        p.L2(xp, yo + 0.7 * side.beam.profile.d1, a.w, 0);
    }
    const double xq = S->x_f - t_i / 2.0;
    p.W(xq, yo, kPi / 2.0, kPi / 2.0 - ab, a.o);
    p.W(xq, yo + f.d4, kPi - ab, ab + kPi / 2.0, a.o);
    p.W(xq, yu, kPi - gam, gam + kPi / 2.0, a.u);
    p.W(xq, yu - f.d6, kPi / 2.0, kPi / 2.0 - gam, a.u);
}

// Welds of a beam to the column face.
void Column_Welds(const Joint_Drawing* D, const Joint_Drawing_Side* S, const Throats& a) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    const Beam_Member& b = side.beam;
    const Steel_Profile& f = b.face_profile;
    const double d = S->d, ab = S->alpha_b, beta = S->alpha_v;
    const double x = S->x_f, yo = S->y_of, yu = S->y_uf;
    const int s = S->s;
    const bool right = s == 0;
    Weld_Pen p{D};

    int present = 0;
    Plate plate{};
    double a_zf = 0.0, a_zw = 0.0;
    Joint_Get_Side_Plate(&c, s, 0, &present, nullptr, &a_zf, &a_zw, &plate);
    // Zero stands for no plate, which makes the variant 1 branches below skip their top weld.
    const double t_z = present ? plate.t : 0.0;

    // Top flange.
    if (b.has_haunch && b.haunch_both_flanges) {
        // Above 18 degrees the triangle is cut into the flange, below its upper edge; at flatter
        // angles it sits above the edge in the open corner. At 25 degrees it spans 65 degrees
        // inside the flange, at 10 degrees it spans 100 degrees outside.
        if (beta > kPi / 10.0)
            p.W(x, yo, -kPi / 2.0, d * (kPi / 2.0 - beta), a.o);
        else
            p.W(x, yo, kPi / 2.0, -d * (beta + kPi / 2.0), a.o);
        p.W(x, yo + f.d6, -kPi / 2.0, d * (kPi / 2.0 - beta), a.o);
    } else if (c.joint_type == kJoint_Frame_Corner && c.variant == 1) {
        if (t_z > 0.1) {
            // Dividing by c_f turns the plate's thickness into its height along the vertical face,
            // and the thinner of plate and flange limits the weld. A plate of 10 with c_f = 0.98
            // measures 10.2, so against a flange of 15 the leg is 10.2.
            const double r = std::min(t_z / S->c_f, f.d4);
            if (t_z / S->c_f < f.d4 + 0.001)
                p.W(x, yo, ab + kPi, kPi / 2.0 - ab, r);
            else
                p.W(x, yo, 3.0 * kPi / 2.0, d * (ab + kPi / 2.0), r);
        }
    } else if (c.joint_type == kJoint_T_Joint && c.variant == 1) {
        if (t_z > 0.1)
            p.W(x, yo, 3.0 * kPi / 2.0, d * (ab + kPi / 2.0), std::min(t_z / S->c_f, f.d4));
    } else {
        const double l1 = Weld_Pen::Fillet(a.o, kPi / 2.0 - ab);
        double th1 = kPi / 2.0 - ab;
        // The fillet above the flange needs its whole leg on the column's projecting end. If that
        // end is shorter, the triangle turns down into the flange instead: a throat of 7 on a
        // level beam needs 9.9, so an end of 8 flips it. An end of 0.1 or less does not trigger
        // the change.
        if (side.column_end_e1 > 0.1 && l1 > side.column_end_e1 + 0.001) th1 = -kPi / 2.0;
        if (right)
            p.W(x, yo, ab, th1, l1);
        else
            p.W(x, yo, kPi - ab, -th1, l1);
        p.W(x, yo + f.d4, right ? 3.0 * kPi / 2.0 : -kPi / 2.0, d * (ab + kPi / 2.0),
            Weld_Pen::Fillet(a.o, ab + kPi / 2.0));
        const double l = Weld_Pen::Fillet(a.o, ab + kPi / 2.0);
        p.L2(x + d * l / 2.0, yo - l / 2.0, a.o, s);
    }

    // Bottom flange.
    const double yi = yu - f.d6;
    if (!b.has_haunch) {
        p.W(x, yu, right ? 3.0 * kPi / 2.0 : -kPi / 2.0, d * (ab + kPi / 2.0),
            Weld_Pen::Fillet(a.u, ab + kPi / 2.0));
        p.W(x, yi, right ? ab : kPi - ab, d * (kPi / 2.0 - ab),
            Weld_Pen::Fillet(a.u, kPi / 2.0 - ab));
    } else {
        // The same 18 degree limit as at the top flange, mirrored: a steep haunch gets its
        // triangle inside the flange above the lower edge, a flat one a fillet in the open corner
        // below it.
        if (beta > kPi / 10.0) {
            if (right)
                p.W(x, yu, beta, kPi / 2.0 - beta, a.u);
            else
                p.W(x, yu, -beta - kPi, beta - kPi / 2.0, a.u);
        } else {
            const double l = Weld_Pen::Fillet(a.u, beta + kPi / 2.0);
            if (right)
                p.W(x, yu, 3.0 * kPi / 2.0, beta + kPi / 2.0, l);
            else
                p.W(x, yu, -5.0 * kPi / 2.0, -(beta + kPi / 2.0), l);
        }
        const double l = Weld_Pen::Fillet(a.u, kPi / 2.0 - beta);
        if (right)
            p.W(x, yi, beta, kPi / 2.0 - beta, l);
        else
            p.W(x, yi, -beta - kPi, beta - kPi / 2.0, l);
    }
    // Relies on the triangle at the flange's inner edge yi being the last one drawn in every
    // branch above, since its leg places this leader.
    p.L2(x + d * p.last / 2.0, yi - p.last / 2.0, a.u, s);
    // Web.
    p.L2(x, yo + f.d1 / 2.0, a.w, s);
}

// The tension plate of a welded frame corner whose beam runs over the column.
void Tension_Plate(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    int present = 0;
    Plate plate{};
    double a_zf = 0.0, a_zw = 0.0;
    Joint_Get_Side_Plate(&c, S->s, 0, &present, nullptr, &a_zf, &a_zw, &plate);
    const double t_z = present ? plate.t : 0.0;
    if (t_z <= 0.1) return;
    const Steel_Profile& f = S->side->beam.face_profile;
    const double d = S->d, ab = S->alpha_b, tau = S->tau_f;
    const double h = f.d1, t_fo = f.d4;
    // The plate's inner edge lies its own thickness inside the far face: for a column depth of 300
    // and a plate of 15 that is 285 from the face line. The beam's edge drops by tau per unit of
    // that distance.
    const double p0x = S->x_f + d * (t_z - S->h_c), p0y = S->y_of + t_fo + (S->h_c - t_z) * tau;
    double xs[4] = {p0x, p0x - d * t_z, p0x - d * t_z, p0x};
    // The outer lower corner is t_z * tau deeper, so that the plate's foot follows the sloping
    // lower edge of the beam.
    double ys[4] = {p0y, p0y, p0y + (h - t_fo) + t_z * tau, p0y + h - t_fo};
    const Joint_Drawing_Styles& st = D->styles;
    Plot_Polygon(4, xs, ys, st.flange_style.row, st.flange_style.pattern, 2, 0);
    Weld_Pen p{D};
    if (a_zf > 0.1) {
        p.W(p0x, p0y, S->s == 0 ? kPi / 2.0 : 0.0, kPi / 2.0, a_zf * kJD_Sqrt2);
        p.L2(p0x - a_zf / kJD_Sqrt2, p0y - a_zf / kJD_Sqrt2, a_zf, 1);
        p.W(p0x, p0y, S->s == 0 ? 3.0 * kPi / 2.0 : kPi - ab, ab + kPi / 2.0,
            Weld_Pen::Fillet(a_zf, ab + kPi / 2.0));
    }
    if (a_zw > 0.1) p.L2(p0x, (ys[0] + ys[3]) / 2.0, a_zw, 0);
}

// Welds of the column's two flanges to the lower edge of a beam that runs
// over the column.
void Column_Under_Beam_Welds(const Joint_Drawing* D, const Joint_Drawing_Side* S,
                             const Throats& a) {
    const Joint_Connection& c = *D->c;
    const Beam_Member& b = S->side->beam;
    const double d = S->d, ab = S->alpha_b, tau = S->tau_f, beta = S->alpha_v;
    const double h_c = S->h_c;
    const bool tee = c.joint_type == kJoint_T_Joint;
    const bool haunch = b.has_haunch != 0;
    const double L_v = b.haunch_length, t_fv = b.haunch_flange_thickness;
    const double t_f1 = c.column.profile.d4, t_f2 = c.column.profile.d6;
    const double t_far = S->s == 0 ? t_f1 : t_f2, t_near = S->s == 0 ? t_f2 : t_f1;
    // The lower edge falls towards the far face: with a depth of 300 and tau = 0.1, A lies 30
    // below B.
    const double Ax = S->x_f - d * h_c, Ay = S->y_uf + h_c * tau;
    const double Bx = S->x_f, By = S->y_uf;
    const double sb = std::sin(beta);
    Weld_Pen p{D};
    const bool right = S->s == 0;

    // Far face, outer corner.
    if (tee && !haunch) {
        p.W(Ax, Ay, ab + kPi, kPi / 2.0 - ab, Weld_Pen::Fillet(a.o, kPi / 2.0 - ab));
    } else if (tee) {
        p.W(Ax - L_v, Ay, 0.0, -beta, a.o / std::cos(beta / 2.0));
    } else {
        int present = 0;
        Plate plate{};
        double a_zf = 0.0;
        Joint_Get_Side_Plate(&c, S->s, 0, &present, nullptr, &a_zf, nullptr, &plate);
        const double t_z = present ? plate.t : 0.0;
        // If there is no plate or no plate weld, the leader below then points at the corner
        // itself.
        p.last = 0.0;
        if (t_z > 0.1 && a_zf > 0.1) {
            const double r = std::min(t_z / S->c_f, t_far);
            if (t_z / S->c_f < t_far + 0.001)
                p.W(Ax, Ay, right ? ab : kPi / 2.0, kPi / 2.0 - ab, r);
            else
                p.W(Ax, Ay, right ? 3.0 * kPi / 2.0 : kPi - ab, ab + kPi / 2.0, r);
        }
    }
    p.L1(Ax - d * p.last / 2.0, Ay + p.last / 2.0, a.u, right ? 2 : 3);

    // Far face, inner corner (T-joints).
    double inner_x = Ax + d * t_far, inner_y = Ay - t_far * tau;
    if (tee) {
        // A haunch with a sine near zero is treated as a plain corner, which avoids dividing by it
        // below.
        if (!haunch || std::fabs(sb) < 1e-9) {
            p.W(inner_x, inner_y, 3.0 * kPi / 2.0, d * (ab + kPi / 2.0),
                Weld_Pen::Fillet(a.o, ab + kPi / 2.0));
        } else {
            // t_fv / sb is the length of the sloping haunch flange cut along a level line: 12
            // thick at 30 degrees gives 24.
            inner_x = Ax - L_v + t_fv / sb, inner_y = Ay;
            p.W(inner_x, inner_y, 0.0, -beta, a.o / std::cos(beta / 2.0));
        }
        p.L1(inner_x + d * p.last / 2.0, inner_y + p.last / 2.0, a.o, right ? 3 : 2);
    }

    // Near face, outer and inner corner.
    if (tee && haunch) {
        p.W(Bx + L_v, By, kPi, beta, a.u / std::cos(beta / 2.0));
    } else {
        p.W(Bx, By, 3.0 * kPi / 2.0, d * (ab + kPi / 2.0), Weld_Pen::Fillet(a.u, ab + kPi / 2.0));
    }
    p.L1(Bx + d * p.last / 2.0, By + p.last / 2.0, a.u, right ? 3 : 2);
    const double Nx = S->x_f - d * t_near, Ny = S->y_uf + t_near * tau;
    if (tee && haunch && std::fabs(sb) > 1e-9)
        p.W(Bx + L_v - t_fv / sb, By, kPi, beta, a.u / std::cos(beta / 2.0));
    else
        p.W(Nx, Ny, 3.0 * kPi / 2.0, d * (ab - kPi / 2.0), Weld_Pen::Fillet(a.u, kPi / 2.0 - ab));
    p.L1(Nx - d * p.last / 2.0, Ny + p.last / 2.0, a.u, right ? 2 : 3);

    // Web.
    p.L2((inner_x + Nx) / 2.0, (inner_y + Ny) / 2.0, a.w, 3);
}

// Dimensions the face section as upper flange, clear depth and lower flange, which add up to h:
// 300 with flanges of 11 gives 11, 278 and 11.
void Face_Chain(const Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Side& side = *S->side;
    const Steel_Profile& f = side.beam.face_profile;
    // With a haunch or an end-plate splice the drawn beam length is taken as half the profile
    // depth plus the haunch length, for example 200 / 2 + 400 = 500. The chain stands 0.6 R beyond
    // that.
    const double l = side.beam.has_haunch || side.beam.has_end_plate_splice
                         ? side.beam.profile.d1 / 2.0 + side.beam.haunch_length
                         : S->l_b;
    const double x = S->x_f + S->d * (S->g / 2.0 + l) + S->d * 0.6 * D->R;
    const double yo = S->y_of, h = f.d1;
    Joint_Drawing_Plot_Layer_Pen(D, 2, 0);
    Plot_Set_Style_Color(0);
    Oli_Dimension_Line_Mm(x, yo, x, yo + f.d4, 0.1, -2);
    Oli_Dimension_Line_Mm(x, yo + f.d4, x, yo + h - f.d6, 0.1, 0);
    Oli_Dimension_Line_Mm(x, yo + h - f.d6, x, yo + h, 0.1, 2);
}

}  // namespace

// Chooses the weld routine from the joint type and variant. The pen set at the start serves all
// the weld routines, so Face_Chain, which switches to another layer, comes last in its branch.
void Joint_Drawing_Welded(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
    const bool plate = c.intermediate_plate.t > 0.1;
    // Only a splice whose intermediate plate is no thicker than 0.1 counts as butt welded; the
    // same test selects Splice_Welds below, so throats and triangles agree.
    const Throats a = Throats_Of(*S->side, c.joint_type == kJoint_Beam_Splice && !plate);
    if (c.joint_type == kJoint_Beam_Splice) {
        // Drawn for side 0 alone, because the plate is shared by both sides, and before the welds
        // that sit against it.
        if (plate && S->s == 0) Intermediate_Plate(D, S);
        if (plate)
            Plate_Welds(D, S, a);
        else
            Splice_Welds(D, S, a);
        Face_Chain(D, S);
        return;
    }
    if (Is_Variant(c, kJoint_Frame_Corner, 2)) Tension_Plate(D, S);
    if (Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_T_Joint, 2)) {
        Column_Under_Beam_Welds(D, S, a);
        return;
    }
    if (Is_Variant(c, kJoint_Frame_Corner, 3)) return;  // the turned plates carry their welds
    Column_Welds(D, S, a);
}
