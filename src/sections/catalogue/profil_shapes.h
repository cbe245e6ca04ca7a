// Exact section values of rolled profiles from their outline: straight
// faces, tapered flanges, root fillets and toe roundings, integrated along
// the boundary (Green's theorem; straight edges in closed form, circular
// arcs with a Gauss-Legendre rule that is exact to rounding for their
// polynomial-trigonometric integrands).
//
// Frame of the profile shapes (cm): the section lies in y <= 0, z <= 0 with
// one corner at the origin: I sections and channels with the back of the web
// (channel) or the right flange tips (I) at y = 0 and the upper flange at
// z = 0; angles with the outer face of the leg of height h at y = 0 and the
// outer face of the leg of width b at z = 0.
#pragma once

#include <string>
#include <vector>

struct Rolled_Section_Dimensions {
    char family = 0;                        // 'D' I and H sections, 'U' channels, 'L' angles
    double h = 0, b = 0, t_w = 0, t_f = 0;  // angle: t_w leg of height h, t_f leg of width b
    double r1 = 0;                          // root radius
    double r2 = 0;                          // toe radius (0: sharp)
    double slope = 0;                       // inner flange slope in percent (channels)
    double t_f_at = 0;                      // channels: distance from the back of the web where the
                        // flange is t_f thick (b / 2; UPN above 300: mid inner face)
};

struct Rolled_Section_Values {
    double A = 0;
    double y_s = 0, z_s = 0;            // centroid
    double I_y = 0, I_z = 0, I_yz = 0;  // about the centroid: integrals of z², y², y z
    double alpha = 0;                   // principal angle as the thin-walled solver defines it
    double I_xi = 0, I_eta = 0;         // principal second moments (xi near the y axis)
    // Extremes of the principal coordinates xi = (y - y_s) cos + (z - z_s) sin
    // and eta = (z - z_s) cos - (y - y_s) sin over the outline.
    double xi_min = 0, xi_max = 0, eta_min = 0, eta_max = 0;
    // Plastic moduli about the axes parallel to y and z through the lines
    // that halve the area: integrals of |z - z_pl| dA and |y - y_pl| dA.
    double W_pl_y = 0, W_pl_z = 0;
};

// 1 and the values for families D, U and L with positive dimensions; else 0.
int Rolled_Section_Values_Of(const Rolled_Section_Dimensions& d, Rolled_Section_Values* out);

// One row of the steel makers' section table (mm, cm², cm³, cm⁴, dm⁶, kg/m);
// a missing value is negative.
struct Rolled_Section_Row {
    std::string series, name;
    double h, b, t_w, t_f, r1, r2;
    double A, I_y, I_z, W_el_y, W_el_z, W_pl_y, W_pl_z, I_T, I_w, mass;
};

// Reads the table (comma-separated, one header line).  Empty when the file
// cannot be read; a row with too few fields is skipped.
std::vector<Rolled_Section_Row> Read_Rolled_Section_Table(const char* path);

// Dimensions in cm of a table row: family by series (IPE, HE, HD, HL, HP: D;
// UPN, UPE: U; L: L) and the flange slope of UPN (DIN 1026-1: 8 % up to
// h = 300 mm with t_f at b / 2; 5 % above with t_f at the middle of the
// flange's inner face); family 0 for an unknown series.
Rolled_Section_Dimensions Rolled_Section_Dimensions_Of(const Rolled_Section_Row& row);
