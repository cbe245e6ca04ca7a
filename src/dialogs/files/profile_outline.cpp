/*
 * Turns a database profile record into a line model of plate midlines, with thicknesses, end
 * angles and corner radii derived from the record's catalogue values. Build_Profile_Outline picks
 * the layout by family letter and passes the hollow families to a helper; both fill the model
 * through a small builder that numbers the lines in call order. Sloping flanges are first reduced
 * to an inclined midline with two end thicknesses, elliptical tubes to four tangent arcs whose
 * junction a secant search finds. y runs from the left edge and z from the top downwards, in the
 * record's units.
 */
#include "dialogs/files/profile_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// Flange midline and thickness at the tip and at the web of a flange whose
// inner face slopes by s percent; L is the distance from the tip to the web
// midline, f the fraction of L (from the tip) where the thickness is t_f.
struct Flange {
    double z_tip, z_web, t_tip, t_web, beta;  // beta in degrees
};

// The outer face is level and the inner one inclined by atan(s / 100), so the midline runs at half
// that angle. With t_f = 1, s = 14, L = 10 and f = 0.5 it drops from z_tip = 0.152 to z_web =
// 0.848, beta being about 3.98 degrees.
Flange Tapered_Flange(double t_f, double s, double L, double f) {
    if (s <= 0) return {t_f / 2, t_f / 2, t_f, t_f, 0};
    const double beta = std::atan(s / 100) / 2;
    const double tb = std::tan(beta);
    Flange fl;
    fl.z_tip = t_f / 2 - f * L * tb;
    fl.z_web = t_f / 2 + (1 - f) * L * tb;
    // Measured square to the inclined midline: the outer face is z / cos(beta) away, and the inner
    // face as far on the other side.
    fl.t_tip = 2 * fl.z_tip / std::cos(beta);
    fl.t_web = 2 * fl.z_web / std::cos(beta);
    fl.beta = beta * kDegrees;
    return fl;
}

// m must come from New_Line_Model before the first Node or Line, with counts that match the calls.
// Side A is on the right when going from a to b (z drawn downwards), so a reversed line needs its
// sides swapped as well as its ends.
struct Builder {
    Line_Model* m;
    int line = 0;
    void Node(int i, double y, double z) { Set_Line_Model_Node(m, i, y, z); }
    // Plate from node a to node b; radii in the order A start, A end, B start, B end.
    void Line(int a, int b, double t1, double t2, double angle1, double angle2, double ra1,
              double ra2, double rb1, double rb2, double rise = 0) {
        Set_Line_Model_Line(m, line++, a, b, rise, t1, t2, angle1, angle2, ra1, ra2, rb1, rb2);
    }
};

// Zero when two arcs, each centred on one axis, meet at (c, r) on the ellipse with a common
// tangent, b being the semi-axis in y and a in z. That holds when the point and both centres are
// in line, hence the cross product. c = 0 or c = b would make a denominator vanish.
double Ellipse_Residual(double a, double b, double c, double* r_out) {
    const double r = (a / b) * std::sqrt(std::max(0.0, b * b - c * c));
    // Radius from sagitta b - c and half chord r; R_z does the same with sagitta a - r and half
    // chord c.
    const double R_y = ((b - c) * (b - c) + r * r) / (2 * (b - c));
    const double R_z = (c * c + (a - r) * (a - r)) / (2 * (a - r));
    *r_out = r;
    return (R_y + c - b) * (R_z + r - a) - c * r;
}

}  // namespace

Ellipse_Tangent_Point Ellipse_Four_Centre_Point(double a, double b) {
    // Secant method over two stored points; the run stops when a residual
    // repeats exactly (or after a bounded number of steps).
    double r = 0;
    double c1 = 0.8 * b, u1 = Ellipse_Residual(a, b, c1, &r);
    // Evaluated second so that r already belongs to c2, the result when the loop is skipped.
    double c2 = 0.7 * b, u2 = Ellipse_Residual(a, b, c2, &r);
    double c = c2;
    if (u2 != u1) {
        for (int step = 0; step < 200; ++step) {
            c = (c1 * u2 - c2 * u1) / (u2 - u1);
            const double u = Ellipse_Residual(a, b, c, &r);
            // The new point replaces the stored one whose residual is farther from its own. Equal
            // residuals end the search, as the next secant would divide by zero.
            if (std::fabs(u - u2) > std::fabs(u - u1)) {
                c2 = c, u2 = u;
                if (u == u1) break;
            } else {
                c1 = c, u1 = u;
                if (u == u2) break;
            }
            if (u2 == u1) break;
        }
    }
    return {c, r, b - c, a - r};
}

namespace {

// The outline of a hollow section: rectangular (R), circular (K) or
// elliptical (E, by four centres).
void Hollow_Outline(const ProfilData_Record* p, Builder& m) {
    const float* v = p->values;
    const double h = v[0], b = v[1], t_w = v[2], t_f = v[3];
    const double r1 = std::max(0.0, double(v[26])), r2 = std::max(0.0, double(v[27]));
    switch (p->family) {
        case 'R': {
            const double t = t_w, r_i = r2, r_o = r1;
            m.m = New_Line_Model(4, 4);
            m.Node(0, b - t / 2, t / 2);
            m.Node(1, t / 2, t / 2);
            m.Node(2, b - t / 2, h - t / 2);
            m.Node(3, t / 2, h - t / 2);
            // Top and right plates have the inside of the box on side A, left and bottom plates on
            // side B, so the radii change places.
            m.Line(1, 0, t, t, 0, 0, r_i, r_i, r_o, r_o);
            m.Line(0, 2, t, t, 0, 0, r_i, r_i, r_o, r_o);
            m.Line(1, 3, t, t, 0, 0, r_o, r_o, r_i, r_i);
            m.Line(3, 2, t, t, 0, 0, r_o, r_o, r_i, r_i);
            break;
        }
        case 'K': {
            const double D = h, t = t_w;
            m.m = New_Line_Model(2, 2);
            m.Node(0, D - t / 2, D / 2);
            m.Node(1, t / 2, D / 2);
            // The rise equals the midline radius, making each line a half circle: D = 10, t = 1
            // gives -4.5. Both keep the same sign because they run in opposite directions.
            m.Line(0, 1, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
            m.Line(1, 0, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
            break;
        }
        case 'E': {
            // The wall is value 3 here, not value 2 as for the other hollow families; a and bb are
            // midline semi-axes.
            const double t = t_f, a = (h - t) / 2, bb = (b - t) / 2;
            const Ellipse_Tangent_Point e = Ellipse_Four_Centre_Point(a, bb);
            const double yc = b / 2, zc = h / 2;
            m.m = New_Line_Model(4, 4);
            m.Node(0, yc + e.c, zc + e.r);
            m.Node(1, yc - e.c, zc + e.r);
            m.Node(2, yc - e.c, zc - e.r);
            m.Node(3, yc + e.c, zc - e.r);
            // The rise is the distance from the chord to the ellipse's vertex, negative throughout
            // as the lines run round in one sense.
            m.Line(0, 1, t, t, 0, 0, 0, 0, 0, 0, e.r - a);
            m.Line(1, 2, t, t, 0, 0, 0, 0, 0, 0, e.c - bb);
            m.Line(2, 3, t, t, 0, 0, 0, 0, 0, 0, e.r - a);
            m.Line(3, 0, t, t, 0, 0, 0, 0, 0, 0, e.c - bb);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// Returns null for a null record or a family without a layout here, such as 'O'.
Line_Model* Build_Profile_Outline(const ProfilData_Record* p) {
    if (!p) return nullptr;
    const float* v = p->values;
    const double h = v[0], b = v[1], t_w = v[2], t_f = v[3];
    const double r1 = std::max(0.0, double(v[26])), r2 = std::max(0.0, double(v[27])),
                 r3 = std::max(0.0, double(v[28]));
    const double s = v[37], taper = v[38];
    Builder m{nullptr};

    switch (p->family) {
        case 'D': {
            const Flange f = Tapered_Flange(t_f, s, b / 2, 0.5);
            m.m = New_Line_Model(6, 5);
            m.Node(0, b, f.z_tip);
            m.Node(1, b / 2, f.z_web);
            m.Node(2, 0, f.z_tip);
            m.Node(3, b, h - f.z_tip);
            m.Node(4, b / 2, h - f.z_web);
            m.Node(5, 0, h - f.z_tip);
            // Only the free tip gets an end angle; its sign changes between mirrored flange
            // halves.
            m.Line(0, 1, f.t_tip, f.t_web, f.beta, 0, 0, 0, r2, r1);
            m.Line(2, 1, f.t_tip, f.t_web, -f.beta, 0, r2, r1, 0, 0);
            m.Line(1, 4, t_w, t_w, 0, 0, r1, r1, r1, r1);
            m.Line(3, 4, f.t_tip, f.t_web, -f.beta, 0, r2, r1, 0, 0);
            m.Line(5, 4, f.t_tip, f.t_web, f.beta, 0, 0, 0, r2, r1);
            break;
        }
        case 'T': {
            const Flange f = Tapered_Flange(t_f, s, b / 2, 0.5);
            // Each stem face slopes by taper percent, so t_w holds at mid-length: 20 long with
            // taper 2 gives d = 0.4, and t_w = 1 runs from 1.4 to 0.6.
            const double d = taper > 0 ? (h - f.z_web) * 0.01 * taper : 0;
            m.m = New_Line_Model(4, 3);
            m.Node(0, b, f.z_tip);
            m.Node(1, b / 2, f.z_web);
            m.Node(2, 0, f.z_tip);
            m.Node(3, b / 2, h);
            m.Line(0, 1, f.t_tip, f.t_web, f.beta, 0, 0, 0, r2, r1);
            m.Line(2, 1, f.t_tip, f.t_web, -f.beta, 0, r2, r1, 0, 0);
            m.Line(1, 3, t_w + d, t_w - d, 0, 0, r1, r3, r1, r3);
            break;
        }
        case 'U': {
            const double L = b - t_w / 2;
            const int k = p->profile_class;
            // Puts t_f at b / 2 from the tip: b = 10, t_w = 1 gives L = 9.5 and f = 0.526.
            double f = L != 0 ? (b / 2) / L : 0.5;
            // Channels of classes 15 and 54 above 300 mm (h in cm) give t_f at b/2.
            if (L == 0 || k == 16 || ((k == 15 || k == 54) && h > 30)) f = 0.5;
            const Flange fl = Tapered_Flange(t_f, s, L, f);
            m.m = New_Line_Model(4, 3);
            m.Node(0, 0, fl.z_tip);
            m.Node(1, L, fl.z_web);
            m.Node(2, L, h - fl.z_web);
            m.Node(3, 0, h - fl.z_tip);
            m.Line(0, 1, fl.t_tip, fl.t_web, -fl.beta, 0, r2, r1, 0, 0);
            m.Line(1, 2, t_w, t_w, 0, 0, r1, r1, 0, 0);
            m.Line(2, 3, fl.t_web, fl.t_tip, 0, fl.beta, r1, r2, 0, 0);
            break;
        }
        case 'Z':
            m.m = New_Line_Model(4, 3);
            m.Node(0, b, t_f / 2);
            m.Node(1, b / 2, t_f / 2);
            m.Node(2, b / 2, h - t_f / 2);
            m.Node(3, 0, h - t_f / 2);
            m.Line(0, 1, t_f, t_f, 0, 0, 0, 0, r2, r1);
            // The flanges leave the web on opposite sides, so the root radius is on side B at the
            // top and on side A at the bottom.
            m.Line(1, 2, t_w, t_w, 0, 0, 0, r1, r1, 0);
            m.Line(2, 3, t_f, t_f, 0, 0, r1, r2, 0, 0);
            break;
        case 'L': {
            const double t = t_w;
            // Only class 60 rounds the outer side: r2 at the leg tips, r3 at the corner.
            const double q2 = p->profile_class == 60 ? r2 : 0, q3 = p->profile_class == 60 ? r3 : 0;
            m.m = New_Line_Model(3, 2);
            m.Node(0, b - t / 2, 0);
            m.Node(1, b - t / 2, h - t / 2);
            m.Node(2, 0, h - t / 2);
            m.Line(0, 1, t, t, 0, 0, r2, r1, q2, q3);
            m.Line(1, 2, t, t, 0, 0, r1, r2, q3, q2);
            break;
        }
        case 'R':
        case 'K':
        case 'E':
            Hollow_Outline(p, m);
            break;
        case 'F':
            m.m = New_Line_Model(2, 1);
            m.Node(0, 0, h / 2);
            m.Node(1, b, h / 2);
            m.Line(0, 1, h, h, 0, 0, 0, 0, 0, 0);
            break;
        default:
            return nullptr;
    }
    return m.m;
}
