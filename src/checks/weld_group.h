// The welds joining the end of a steel profile to a plate, checked as a line
// cross-section: every weld is a straight line (a circle for round shapes)
// of its throat thickness on one face of the profile; the welds together
// carry the internal forces like a thin-walled section, and every weld end
// point is checked to EN 1993-1-8 4.5.3 (directional or simplified method).
//
// The same record serves as a gross line section (check_mode below 0): each
// line then stands for a plate (thickness in place of the throat) and the
// extreme stresses per line are returned.
//
// Units: mm, N, N mm, N/mm².  Coordinates y horizontal, z downwards, from
// the profile's centroid.
#pragma once

#include <cstdio>

#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kWeld_Group_Slots = 20;

struct Weld_Group {
    double gamma_M2;
    Plate plate;        // end or head plate the profile is welded to
    double weld_angle;  // between the fusion faces, degrees
    int weld_kind;      // kWeld_Fillet or kWeld_Butt
    int full_penetration;
    int deduct_end_craters;  // fillet welds: l_eff = l - 2a
    int butt_weld_marker;    // set during a check of a fully penetrated butt weld
    Steel_Profile profile;
    double throat[kWeld_Group_Slots];  // line mode: plate thickness
    double length[kWeld_Group_Slots];  // 0.1 or less: the whole face
    int number[kWeld_Group_Slots];     // printed number, 1 to 12
    int all_round;
    int distribution_mode;  // 0 conventional split of the shear forces
    int skip_length_check;
    int skip_geometry_check;
    int no_symmetry;
    double contact_share;  // of compressive stresses, at most 0.75
    int check_mode;        // < 0 gross line section, 0 stresses only, > 0 welds checked
    int directional_method;
    double N_Ed, M_y_Ed, M_z_Ed, V_y_Ed, V_z_Ed, M_x_Ed;
    // Results.
    double U_max;  // -1.0: the check failed
    double U_weld[kWeld_Group_Slots];
    // Values at the point of U_max.
    double sigma_perp, tau_perp, tau_par;
    double sigma_1_w_Ed, f_1w_d, sigma_2_w_Ed, f_2w_d;
    double sigma_w_x, tau_w_y, tau_w_z;
    double F_w_Ed, F_w_Rd;  // N per metre (simplified method)
    // Line mode: extreme stresses per line.
    double line_sigma_max[kWeld_Group_Slots];
    double line_sigma_min[kWeld_Group_Slots];
    double line_tau_y_max[kWeld_Group_Slots];
    double line_tau_z_max[kWeld_Group_Slots];
};

// One weld line of the line cross-section.
struct Weld_Line {
    double t;  // thickness of the part the weld stands on
    double a;
    double l;  // effective length
    double A;
    double I_h, I_v, I_hv;  // own second moments about the line's centre
    double y, z;            // centre, from the profile's centroid
    double pt_y[8];         // from the centroid
    double pt_z[8];         // down from the top edge; -1.0 unused
    double sigma[8], tau_y[8], tau_z[8];
};

int Init_Weld_Group(Weld_Group* g);
// HE400A on a 24 mm plate with an all-round weld; returns the plate check.
int Init_Weld_Group_Example(Weld_Group* g);
// One weld of the group as a welded connection: the third value is the weld
// length (directional method, the group's forces) or the resultant stress
// (simplified method).  1 when the connection check reported an error.
int Weld_Group_Single_Weld_Check(Weld_Group* g, double throat, double t_plate, double value,
                                 const Material* material, FILE* file, int level);
// Default weld numbers and whole face lengths of the profile's type; the
// number of slot positions in use, -1 for types 0 and above 15.
int Weld_Group_Default_Lines(const Steel_Profile* p, double lengths[kWeld_Group_Slots],
                             int numbers[kWeld_Group_Slots]);
// Every length cut to its whole face (types 0, 2 and 9 unchanged).
void Weld_Group_Clip_Lengths(const Steel_Profile* p, double lengths[kWeld_Group_Slots]);

// The check of the weld group; level 0 minimal, 1 standard, 2 detailed.
// 0 when it ran through, 1 when it failed or a point's weld check reported
// an error (U_max -1.0 then).
int Check_Weld_Line_Section(Weld_Group* g, FILE* file, int level, int additional, int sketch,
                            int intermediate);

// sigma_perp and tau_perp of the directional method from the normal stress
// and the shear perpendicular to the weld on the fusion face, alpha half the
// angle between the fusion faces (radians).
void Weld_Point_Throat_Stresses(double sigma, double tau_w, double alpha, double* sigma_perp,
                                double* tau_perp);
