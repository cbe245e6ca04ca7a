// Closed-form section values and torsion constants (see solid_sections.h).
#include "sections/request/solid_sections.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace {

constexpr double Pi = std::numbers::pi;

// Quotient with a zero divisor giving 0 (a degenerate section has no modulus).
double Div(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

// A rectangle of a composed section: area, centre and own second moments.
struct Rect {
    double A, y, z, I_y, I_z;
};

// Width runs along y and height along z, so I_y grows with the cube of the height. A 10 x 2
// rectangle has A = 20, I_y = 6.67 and I_z = 166.7.
Rect Make_Rect(double width, double height, double y, double z) {
    const double A = width * height;
    return {A, y, z, A * height * height / 12.0, A * width * width / 12.0};
}

// Centroid and second moments of rectangles; z_c measured in their frame.
struct Composed {
    double A = 0, y_c = 0, z_c = 0, I_y = 0, I_z = 0, I_yz = 0;
};

// Gathers areas, first moments and second moments about the frame's origin, then moves the second
// moments to the centroid. The rectangles have sides parallel to the axes, so they add no product
// of inertia of their own, just the term from their position.
Composed Compose(const Rect* r, int n) {
    Composed c;
    double Sy = 0, Sz = 0, Iy = 0, Iz = 0, Iyz = 0;
    for (int i = 0; i < n; ++i) {
        c.A += r[i].A;
        Sy += r[i].A * r[i].y;
        Sz += r[i].A * r[i].z;
        Iy += r[i].I_y + r[i].A * r[i].z * r[i].z;
        Iz += r[i].I_z + r[i].A * r[i].y * r[i].y;
        Iyz += r[i].A * r[i].y * r[i].z;
    }
    // With no area the centroid stays at 0, which also keeps the shifts below at 0.
    if (c.A != 0.0) c.y_c = Sy / c.A, c.z_c = Sz / c.A;
    // Parallel-axis step back to the centroid. Two areas of 10 at z = 0 and z = 4 sum to 160 about
    // the origin; with z_c = 2 that leaves 160 - 20 * 4 = 80, apart from their own moments.
    c.I_y = Iy - c.A * c.z_c * c.z_c;
    c.I_z = Iz - c.A * c.y_c * c.y_c;
    c.I_yz = Iyz - c.A * c.y_c * c.z_c;
    return c;
}

// Values of two or three stacked rectangles (solid shapes 2 and 3), z up
// from the bottom edge.
double Stack_I_1(const Rect* r, int n, double z_c) {
    // Sums directly about z_c, so the caller must pass the centroid of these same rectangles.
    double I = 0;
    for (int i = 0; i < n; ++i) I += r[i].I_y + r[i].A * (r[i].z - z_c) * (r[i].z - z_c);
    return I;
}

// The caller hands over a zeroed array, and slots not set here keep that 0. Moduli of the bottom
// and left fibres are stored negative, so a stress from M / W gets its sign from the fibre side.
void Solid_Rectangle(double b, double h, double* v) {
    v[SOLID_A] = b * h;
    v[SOLID_I_1] = b * h * h * h / 12.0;
    v[SOLID_I_2] = h * b * b * b / 12.0;
    // One call delivers both torsion values: the modulus as the return value and the constant
    // through the pointer.
    v[SOLID_W_T] = Rectangle_Torsion(b, h, &v[SOLID_I_T]);
    v[SOLID_W1_TOP] = Div(v[SOLID_I_1], h / 2.0);
    v[SOLID_W1_BOTTOM] = -v[SOLID_W1_TOP];
    v[SOLID_W2_RIGHT] = Div(v[SOLID_I_2], b / 2.0);
    v[SOLID_W2_LEFT] = -v[SOLID_W2_RIGHT];
    v[SOLID_SHEAR_AREA_1] = v[SOLID_SHEAR_AREA_2] = 2.0 * v[SOLID_A] / 3.0;
    v[SOLID_Z_C] = h / 2.0;
    v[SOLID_Y_MIN] = -b / 2.0, v[SOLID_Y_MAX] = b / 2.0;
    v[SOLID_Z_MAX] = h;
}

// d is the inner diameter, 0 for a full circle. D = 10 and d = 8 give A = 28.3, I = 289.8 and
// moduli of +-58.0; the torsion constant is the polar moment, twice I.
void Solid_Circle(double D, double d, double* v) {
    const double R = D / 2.0, r = d / 2.0;
    const double I = Pi * (R * R * R * R - r * r * r * r) / 4.0;
    v[SOLID_A] = Pi * (R * R - r * r);
    v[SOLID_I_1] = v[SOLID_I_2] = I;
    v[SOLID_I_T] = 2.0 * I;
    v[SOLID_W_T] = Div(v[SOLID_I_T], R);
    v[SOLID_W1_TOP] = v[SOLID_W2_RIGHT] = Div(I, R);
    v[SOLID_W1_BOTTOM] = v[SOLID_W2_LEFT] = -Div(I, R);
    // The shear area is half the area for a ring and three quarters for a full circle; an inner
    // diameter above 0 decides which.
    v[SOLID_SHEAR_AREA_1] = v[SOLID_SHEAR_AREA_2] = v[SOLID_A] * (d > 0.0 ? 0.5 : 0.75);
    v[SOLID_Z_C] = R;
    v[SOLID_Y_MIN] = -D / 2.0, v[SOLID_Y_MAX] = D / 2.0;
    v[SOLID_Z_MAX] = D;
}

// Common tail of the stacked shapes: widths, extents and the weak-axis moduli.
void Stack_Common(double A, double I_2, double H, double B, double z_c, double* v) {
    v[SOLID_A] = A;
    v[SOLID_I_2] = I_2;
    v[SOLID_W2_RIGHT] = Div(I_2, B / 2.0);
    v[SOLID_W2_LEFT] = -v[SOLID_W2_RIGHT];
    v[SOLID_SHEAR_AREA_2] = 2.0 * A / 3.0;
    v[SOLID_Z_C] = z_c;
    v[SOLID_Y_MIN] = -B / 2.0, v[SOLID_Y_MAX] = B / 2.0;
    v[SOLID_Z_MAX] = H;
}

void Solid_Tee(const float* s, double* v) {
    const double s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3];
    // The first rectangle, s0 wide and s3 high, stands at the bottom and the second, s2 wide and
    // s1 high, lies on top. Sizes 30, 15, 100, 50 give two areas of 1500 with centres at 25 and
    // 57.5, so z_c = 41.25 in a height of 65.
    const Rect r[2] = {Make_Rect(s0, s3, 0, s3 / 2.0), Make_Rect(s2, s1, 0, s3 + s1 / 2.0)};
    const double A = r[0].A + r[1].A;
    const double z_c = Div(r[0].A * r[0].z + r[1].A * r[1].z, A);
    const double I_1 = Stack_I_1(r, 2, z_c);
    const double H = s3 + s1, B = std::max(s0, s2);
    Stack_Common(A, (r[0].A * s0 * s0 + r[1].A * s2 * s2) / 12.0, H, B, z_c, v);
    v[SOLID_I_1] = I_1;
    // Torsion is taken from one rectangle of full height and width s0; the rest of the wider part
    // does not contribute.
    v[SOLID_W_T] = Rectangle_Torsion(H, s0, &v[SOLID_I_T]);
    v[SOLID_W1_TOP] = Div(I_1, H - z_c);
    v[SOLID_W1_BOTTOM] = -Div(I_1, z_c);
    const double S = Div((s3 + 2.0 * s1) * s0 * s3 + s1 * s2 * s1, 2.0 * A);
    v[SOLID_SHEAR_AREA_1] = Div(2.0 * I_1, S * S);
}

void Solid_Three_Plate_I(const float* s, double* v) {
    const double s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3], s4 = s[4], s5 = s[5];
    // The sizes come as height and width pairs from the top plate down, while z is measured from
    // the bottom edge. Heights of 10, 40 and 10 put the centres at 55, 30 and 5.
    const Rect r[3] = {Make_Rect(s1, s0, 0, s4 + s2 + s0 / 2.0),
                       Make_Rect(s3, s2, 0, s4 + s2 / 2.0), Make_Rect(s5, s4, 0, s4 / 2.0)};
    const double A = r[0].A + r[1].A + r[2].A;
    const double z_c = Div(r[0].A * r[0].z + r[1].A * r[1].z + r[2].A * r[2].z, A);
    const double I_1 = Stack_I_1(r, 3, z_c);
    const double H = s0 + s2 + s4, B = std::max({s1, s3, s5});
    Stack_Common(A, (r[0].A * s1 * s1 + r[1].A * s3 * s3 + r[2].A * s5 * s5) / 12.0, H, B, z_c, v);
    v[SOLID_I_1] = I_1;
    // As with the tee, torsion rests on one rectangle: the middle plate's width over the full
    // height.
    v[SOLID_W_T] = Rectangle_Torsion(s3, H, &v[SOLID_I_T]);
    v[SOLID_W1_TOP] = Div(I_1, z_c);
    v[SOLID_W1_BOTTOM] = Div(I_1, z_c - H);
    // S is the height of the centroid above the upper face of the bottom plate, that is z_c - s4.
    const double S = Div((s0 + 2.0 * s2) * r[0].A + r[1].A * s2 - r[2].A * s4, 2.0 * A);
    // This is I_1 times the web width over the static moment of the part below the centroid, with
    // the web width written as r[1].A / s2. It presumes a centroid within the middle plate.
    // Without a bottom plate and with equal widths it falls back to two thirds of the area.
    v[SOLID_SHEAR_AREA_1] = Div(2.0 * I_1, (2.0 * S + s4) * Div(s2 * r[2].A, r[1].A) + S * S);
}

// A section given by its values in metre units, converted to cm.
void Solid_By_Values(const float* s, double* v) {
    // Square metres, and metres to the fourth power, become cm units by 1e4 and 1e8.
    const double A = s[0] * 1e4, I_1 = s[1] * 1e8, I_2 = s[2] * 1e8;
    const double B = s[4] * 100.0, H = s[5] * 100.0;
    // Fibre distance of a modulus (sign of the fibre side), half the extent
    // where no modulus is given.
    auto distance = [](double I, double W, double half, double sign) {
        return W != 0.0 ? sign * std::fabs(I * 1e-6 / W) : sign * half;
    };
    v[SOLID_A] = A;
    v[SOLID_I_1] = I_1, v[SOLID_I_2] = I_2, v[SOLID_I_T] = s[3] * 1e8;
    v[SOLID_W1_TOP] = Div(I_1, distance(I_1, s[9], H / 2.0, 1.0));
    v[SOLID_W1_BOTTOM] = Div(I_1, distance(I_1, s[10], H / 2.0, -1.0));
    v[SOLID_W2_RIGHT] = Div(I_2, distance(I_2, s[11], B / 2.0, 1.0));
    v[SOLID_W2_LEFT] = Div(I_2, distance(I_2, s[12], B / 2.0, -1.0));
    v[SOLID_SHEAR_AREA_1] = v[SOLID_SHEAR_AREA_2] = 2.0 * A / 3.0;
    v[SOLID_Z_C] = H / 2.0;
    v[SOLID_Y_MIN] = -B / 2.0, v[SOLID_Y_MAX] = B / 2.0;
    v[SOLID_Z_MAX] = H;
}

// Principal values of an angle or Z from its corner points (y, z relative
// to the bounding-box centre).
void Principal_From_Corners(const Composed& c, const double (*corner)[2], int n,
                            Shape_Formula_Values& out) {
    double phi = 0.0, I_1 = c.I_y, I_2 = c.I_z;
    // A product of inertia this small against the moments counts as zero, so rounding noise cannot
    // rotate a symmetric section.
    if (std::fabs(c.I_yz) > 1e-6 * (std::fabs(c.I_y) + std::fabs(c.I_z))) {
        const double two_phi = std::atan2(-2.0 * c.I_yz, c.I_y - c.I_z);
        const double mean = (c.I_y + c.I_z) / 2.0;
        const double radius =
            std::sqrt(4.0 * c.I_yz * c.I_yz + (c.I_y - c.I_z) * (c.I_y - c.I_z)) / 2.0;
        I_1 = mean + radius, I_2 = mean - radius;
        phi = two_phi / 2.0;
        if (two_phi >= Pi) {
            phi -= Pi;
            std::swap(I_1, I_2);
        } else if (two_phi <= -Pi) {
            phi += Pi;
            std::swap(I_1, I_2);
        }
        // Keeps the angle within 45 degrees of the y axis, so I_1 belongs to the axis nearer to y
        // and may be the smaller value. I_y = 100, I_z = 300 and I_yz = 50 give 311.8 and 88.2 at
        // -76.7 degrees; after the swap I_1 is 88.2 at 13.3 degrees.
        if (std::fabs(phi) > Pi / 4.0) {
            std::swap(I_1, I_2);
            phi += phi > 0.0 ? -Pi / 2.0 : Pi / 2.0;
        }
    }
    const double cs = std::cos(phi), sn = std::sin(phi);
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    for (int i = 0; i < n; ++i) {
        const double dy = corner[i][0] - c.y_c, dz = corner[i][1] - c.z_c;
        const double eta = cs * dy + sn * dz, zeta = -sn * dy + cs * dz;
        // The first corner sets all four extremes, so the initial zeros do not take part in the
        // comparison.
        if (i == 0 || eta < eta_min) eta_min = eta;
        if (i == 0 || eta > eta_max) eta_max = eta;
        if (i == 0 || zeta < zeta_min) zeta_min = zeta;
        if (i == 0 || zeta > zeta_max) zeta_max = zeta;
    }
    out.angle = phi;
    out.I_1 = I_1, out.I_2 = I_2;
    // Fibres on the negative side have negative distances, which makes the minus moduli negative
    // without a separate sign.
    out.W_1_plus = Div(I_1, zeta_max), out.W_1_minus = Div(I_1, zeta_min);
    out.W_2_plus = Div(I_2, eta_max), out.W_2_minus = Div(I_2, eta_min);
}

// Section values of the shapes composed of rectangles (kinds 1, 2, 3, 5, 6, 13).
void Composed_Shape_Values(int32_t kind, const float* p, Shape_Formula_Values& out) {
    // Places the rectangles around the centre of the bounding box, so y_c and z_c come out as
    // offsets from that centre. Kind 13 orders its values differently and reads them again in its
    // own case.
    const double h = p[0], b = p[1], t_w = p[2], t_f = p[3];
    Rect r[3];
    int n = 0;
    double width = b;
    switch (kind) {
        case 1:
            r[n++] = Make_Rect(b, t_f, 0, -(h - t_f) / 2.0);
            r[n++] = Make_Rect(b, t_f, 0, (h - t_f) / 2.0);
            // The web is shortened by both flanges so that no area counts twice.
            r[n++] = Make_Rect(t_w, h - 2.0 * t_f, 0, 0);
            break;
        case 2:
            r[n++] = Make_Rect(b, t_f, 0, -(h - t_f) / 2.0);
            r[n++] = Make_Rect(t_w, h - t_f, 0, t_f / 2.0);
            break;
        case 3:
            r[n++] = Make_Rect(b, t_f, 0, -(h - t_f) / 2.0);
            r[n++] = Make_Rect(b, t_f, 0, (h - t_f) / 2.0);
            r[n++] = Make_Rect(t_w, h - 2.0 * t_f, (b - t_w) / 2.0, 0);
            break;
        case 5:
            r[n++] = Make_Rect(t_w, h, (b - t_w) / 2.0, 0);
            // The second leg loses the corner square, which belongs to the first. With b = 10 and
            // t_w = 1 it is 9 wide with its centre at -0.5, so it runs from -5 to 4 and meets the
            // first leg there.
            r[n++] = Make_Rect(b - t_w, t_f, -t_w / 2.0, (h - t_f) / 2.0);
            break;
        case 6: {
            // A flange reaches from its tip to the far face of the web. With b = 15 and t_w = 1 it
            // is 8 wide with its centre at 3.5, so it runs from 7.5 to -0.5.
            const double c = (b + t_w) / 2.0;
            r[n++] = Make_Rect(c, t_f, (c - t_w) / 2.0, -(h - t_f) / 2.0);
            r[n++] = Make_Rect(c, t_f, -(c - t_w) / 2.0, (h - t_f) / 2.0);
            r[n++] = Make_Rect(t_w, h - 2.0 * t_f, 0, 0);
            break;
        }
        case 13: {
            const double t1 = p[1], t2 = p[2], tw = p[3], b1 = p[4], b2 = p[5];
            r[n++] = Make_Rect(b1, t1, 0, -(h - t1) / 2.0);
            r[n++] = Make_Rect(b2, t2, 0, (h - t2) / 2.0);
            // Unequal flanges move the web's centre by half their difference: with h = 40, t1 = 2
            // and t2 = 1 it spans -18 to 19, with its centre at 0.5.
            r[n++] = Make_Rect(tw, h - t1 - t2, 0, (t1 - t2) / 2.0);
            width = std::max(b1, b2);
            break;
        }
        default:
            return;
    }
    const Composed c = Compose(r, n);
    out.width = width, out.height = h;
    out.A = c.A, out.y_c = c.y_c, out.z_c = c.z_c;
    if (kind == 5) {
        // In turned axes the box corners need not be part of the section, so the real outline
        // points are used to find the extreme fibres.
        const double corner[6][2] = {{b / 2, -h / 2},
                                     {b / 2, h / 2},
                                     {-b / 2, h / 2},
                                     {-b / 2, h / 2 - t_f},
                                     {b / 2 - t_w, h / 2 - t_f},
                                     {b / 2 - t_w, -h / 2}};
        Principal_From_Corners(c, corner, 6, out);
    } else if (kind == 6) {
        const double corner[8][2] = {
            {b / 2, -h / 2}, {b / 2, t_f - h / 2},  {t_w / 2, t_f - h / 2},  {t_w / 2, h / 2},
            {-b / 2, h / 2}, {-b / 2, h / 2 - t_f}, {-t_w / 2, h / 2 - t_f}, {-t_w / 2, -h / 2}};
        Principal_From_Corners(c, corner, 8, out);
    } else {
        // Symmetric shapes: the bounding box gives the extreme fibres.
        const Composed sym{c.A, c.y_c, c.z_c, c.I_y, c.I_z, 0.0};
        const double corner[2][2] = {{-width / 2, -h / 2}, {width / 2, h / 2}};
        Principal_From_Corners(sym, corner, 2, out);
    }
}

// Rolled-shape torsion constant with the fillet term alpha * D^4 per
// junction of web and flange.
double Fillet_Alpha(double c, double t_a, double t_b) {
    // Scales the coefficient by the ratio of the thinner to the thicker plate. For 0.7 and 1.0 the
    // factor 0.145 becomes 0.1015.
    const double t_max = std::max(t_a, t_b), t_min = std::min(t_a, t_b);
    return t_max != 0.0 ? c * t_min / t_max : 0.0;
}

// I and T junction: D = (t_f² + t_w²/4) / t_f.
double Fillet_Term_I(double t_f, double t_w) {
    if (t_f == 0.0) return 0.0;
    // With t_f = 1 and t_w = 0.7, D is 1.1225 and the junction adds 0.1015 * 1.588 = 0.161.
    const double D = (t_f * t_f + t_w * t_w / 4.0) / t_f;
    return Fillet_Alpha(0.145, t_w, t_f) * D * D * D * D;
}

// Channel, angle and Z junction: D = 2 (t_w + t_f - sqrt(2 t_w t_f)).
double Fillet_Term_L(double t_f, double t_w) {
    const double D = 2.0 * (t_w + t_f - std::sqrt(2.0 * t_w * t_f));
    return Fillet_Alpha(0.076, t_w, t_f) * D * D * D * D;
}

// Open shapes sum length times thickness cubed over three, with the length cut by 0.315 t for a
// free end, so 0.63 t for a flange free at both ends. A web between two flanges has no cut. One
// fillet term is added per junction: two for I, channel and Z, one for T and angle.
double Shape_Torsion_Constant(int32_t kind, const float* p) {
    const double h = p[0], b = p[1], t_w = p[2], t_f = p[3];
    const double tw3 = t_w * t_w * t_w, tf3 = t_f * t_f * t_f;
    switch (kind) {
        case 1:
            // For h = 30, b = 15, t_w = 0.7 and t_f = 1 the strips give (28.74 + 9.60) / 3 =
            // 12.78, and two junctions of 0.161 bring it to 13.10.
            return (2.0 * tf3 * (b - 0.63 * t_f) + tw3 * (h - 2.0 * t_f)) / 3.0 +
                   2.0 * Fillet_Term_I(t_f, t_w);
        case 2:
            return (tf3 * (b - 0.63 * t_f) + tw3 * (h - t_f - 0.315 * t_w)) / 3.0 +
                   Fillet_Term_I(t_f, t_w);
        case 3:
            return (2.0 * tf3 * (b - 0.315 * t_f) + tw3 * (h - 2.0 * t_f)) / 3.0 +
                   2.0 * Fillet_Term_L(t_f, t_w);
        case 5:
            return (tf3 * (b - 0.315 * t_f) + tw3 * (h - t_f - 0.315 * t_w)) / 3.0 +
                   Fillet_Term_L(t_f, t_w);
        case 6:
            return (2.0 * tf3 * ((b + t_w) / 2.0 - 0.315 * t_f) + tw3 * (h - 2.0 * t_f)) / 3.0 +
                   2.0 * Fillet_Term_L(t_f, t_w);
        case 4: {  // Bredt, centre-line cell
            // The area enclosed by the wall centre lines. A 10 x 10 x 0.5 section has 9.5 * 9.5 =
            // 90.25, which leads to a constant of 428.7.
            const double cell = (b - t_w) * (h - t_f);
            return Div(2.0 * cell * cell * t_w * t_f, t_w * (b - t_w) + t_f * (h - t_f));
        }
        case 7: {
            const double D = p[0], d = D - 2.0 * p[2];
            return (Pi / 2.0) * (D * D * D * D / 16.0 - d * d * d * d / 16.0);
        }
        case 13: {
            const double t1 = p[1], t2 = p[2], tw = p[3], b1 = p[4], b2 = p[5];
            return (t1 * t1 * t1 * (b1 - 0.63 * t1) + t2 * t2 * t2 * (b2 - 0.63 * t2) +
                    tw * tw * tw * (h - t1 - t2)) /
                       3.0 +
                   Fillet_Term_I(t1, tw) + Fillet_Term_I(t2, tw);
        }
        default:
            return 0.0;
    }
}

}  // namespace

// Series solution for a solid rectangle, with the sides in either order. Returns the torsion
// modulus and, if the pointer is set, stores the torsion constant. For a square of side 10 the
// constant is about 1406 and the modulus about 208.
double Rectangle_Torsion(double side1, double side2, double* I_T) {
    // Written as a negated comparison so that NaN also ends here, along with zero and negative
    // sides.
    if (!(side1 > 0.0) || !(side2 > 0.0)) {
        if (I_T) *I_T = 0.0;
        return 0.0;
    }
    const double H = std::max(side1, side2), B = std::min(side1, side2);
    const double k = (Pi / 2.0) * H / B;
    double S1 = 0.0, S2 = 0.0;
    for (int n = 1; n <= 29; n += 2) {
        const double t1 = std::tanh(n * k) / std::pow(n, 5);
        const double t2 = 1.0 / (double(n) * n * std::cosh(n * k));
        S1 += t1, S2 += t2;
        // The terms are added before this test. The first sum decides the end: 1 / 9^5 is still
        // above the limit and 1 / 11^5 is about 6e-6, so the loop stops at n = 11.
        if (std::fabs(t1) < 1e-5 && std::fabs(t2) < 1e-5) break;
    }
    const double It = (H * B * B * B / 3.0) * (1.0 - (192.0 / std::pow(Pi, 5)) * (B / H) * S1);
    if (I_T) *I_T = It;
    return It / (B * (1.0 - (8.0 / (Pi * Pi)) * S2));
}

// Works in a zeroed local array and copies count values out, so a short buffer gets the leading
// values and a longer one is filled up with zeros. Without sizes the output is all zeros. The
// return value is 0 in every case and tells nothing about success.
int32_t Solid_Section_Values(int32_t shape, const float* sizes, double* out, int32_t count) {
    if (!out || count <= 0) return 0;
    double v[SOLID_VALUE_COUNT] = {};
    if (sizes) {
        switch (shape) {
            case SOLID_RECTANGLE:
                Solid_Rectangle(sizes[0], sizes[1], v);
                break;
            case SOLID_TEE:
                Solid_Tee(sizes, v);
                break;
            case SOLID_THREE_PLATE_I:
                Solid_Three_Plate_I(sizes, v);
                break;
            case SOLID_CIRCLE:
                Solid_Circle(sizes[0], sizes[1], v);
                break;
            case SOLID_BY_VALUES_M:
                Solid_By_Values(sizes, v);
                break;
            default:  // area and the two moduli of a section given in metres
                v[0] = sizes[0] * 1e4;
                v[2] = sizes[3] * 1e6;
                v[3] = sizes[2] * 1e6;
                break;
        }
    }
    for (int32_t i = 0; i < count; ++i) out[i] = i < SOLID_VALUE_COUNT ? v[i] : 0.0;
    return 0;
}

// The bits in wanted select the two groups independently, and flags reports which were filled. The
// output is cleared first, so an unselected group reads as 0, as does the whole record after a
// null input or unknown kind. A known kind returns 1 even if no bit is set.
int32_t Torsion_Constant_Formulas(int32_t kind, const float* values, int32_t wanted,
                                  Shape_Formula_Values* out) {
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    const bool known = (kind >= 1 && kind <= 7) || kind == 13;
    if (!values || !known) return 0;
    const float* p = values;
    if (wanted & SHAPE_FORMULA_VALUES) {
        out->flags = SHAPE_FORMULA_VALUES;
        if (kind == 4) {
            const double h = p[0], b = p[1], t_w = p[2], t_f = p[3];
            const double hi = h - 2.0 * t_f, bi = b - 2.0 * t_w;
            out->width = b, out->height = h;
            // Outer rectangle minus inner one, with square corners. For 10 x 10 x 0.5 that is A =
            // 100 - 81 = 19 and I = (10000 - 6561) / 12 = 286.6.
            out->A = h * b - hi * bi;
            out->I_1 = (b * h * h * h - bi * hi * hi * hi) / 12.0;
            out->I_2 = (h * b * b * b - hi * bi * bi * bi) / 12.0;
            out->W_1_plus = Div(out->I_1, h / 2.0), out->W_1_minus = -out->W_1_plus;
            out->W_2_plus = Div(out->I_2, b / 2.0), out->W_2_minus = -out->W_2_plus;
        } else if (kind == 7) {
            const double D = p[0], d = D - 2.0 * p[2];
            out->width = out->height = D;
            out->A = Pi * (D * D / 4.0 - d * d / 4.0);
            // The ring's moment written through its area, (R^2 + r^2) A / 4. D = 10 with a wall of
            // 1 gives 41 * 28.27 / 4 = 289.8, the value Solid_Circle finds for the same ring.
            out->I_1 = out->I_2 = (D * D / 4.0 + d * d / 4.0) * out->A / 4.0;
            out->W_1_plus = out->W_2_plus = Div(2.0 * out->I_1, D);
            out->W_1_minus = out->W_2_minus = -out->W_1_plus;
        } else {
            Composed_Shape_Values(kind, p, *out);
        }
    }
    if (wanted & SHAPE_FORMULA_TORSION) {
        out->flags |= SHAPE_FORMULA_TORSION;
        out->I_T = Shape_Torsion_Constant(kind, p);
    }
    return 1;
}
