// Thin-walled model of a steel profile: the profile laid out as the one
// global model of the thin-walled section solver (nodes in the section plane,
// plate lines with thickness and corner radii), solved, and its section
// values taken back in mm.  Stocky flat bars and round bars get closed forms.
//
// The same builder lays out a net section: bolt holes cut out of the web and
// the flanges, part profiles standing on the holed element between the holes,
// and section points tied to the model lines for stresses.
//
// Model axes: y horizontal, z downward, z = 0 the top edge; the model is in
// cm (lengths of the records x 0.1).  Node and line ids count 1, 2, 3, ...
#pragma once

#include <cstdint>

#include "parts/steel_profile.h"

inline constexpr int kSection_Max_Holes = 21;   // last_hole at most 20
inline constexpr int kSection_Max_Points = 50;  // section points of a net section

// Bolt holes of one element of a net section: 0 web, 1 top flange, 2 bottom.
struct Section_Hole_Row {
    int last_hole;               // holes - 1, at most 20; negative: no holes
    Steel_Profile part_profile;  // part standing between the holes; type 0: none
    double reserved;
    double spacing[kSection_Max_Holes - 1];  // [0] first node between holes, then distances
    int numbers[kSection_Max_Holes];
    int side;  // double-T web: part on the +y side 0, -y side 1, both 2, else none
};

// Hole diameters and positions (mm): a web position from the top edge (z), a
// flange position from the tip at +b/2 inward (y = b/2 - position).
struct Section_Hole_Geometry {
    double diameter[kSection_Max_Holes];
    double position[kSection_Max_Holes];
};

// Section point bits of the element it lies on.
enum : int {
    kPoint_Top_Flange = 32,
    kPoint_Bottom_Flange = 64,
    kPoint_Web = 128,
    kPoint_Second_Web = 256,
};

struct Section_Point {
    int number;     // negative: inactive
    int part_bits;  // kPoint_...
    int line;       // model line the point lies on (written here), 0 none
    double y, z;    // mm, model axes
    double sigma, tau, v;
};

// Compute_Section_Values_Thin_Walled reads the results of the model in
// place when the model still holds the solve of the same geometry (without
// holes or points) and nothing changed it since, or when the solver's state
// put aside holds it (see Begin_Side_Solves); this forgets both solves, so
// that the next request builds and solves again (a new position).
void Forget_Held_Solve();

// Between these two calls (not nested), a solve that would replace the
// solve the model holds runs in the solver's second state, and the end takes
// the model in use back with its solve: a section derived from a member (its
// inclined cut) solved between the member's elastic values and its plastic
// moduli leaves the member's model solved.
void Begin_Side_Solves();
void End_Side_Solves();

// Nonzero: Compute_Section_Values_Thin_Walled also asks for the plastic
// moduli: both (kPlastic_Moduli_Both), or W_pl,y alone
// (kPlastic_Modulus_Major: the resistances of bending about the major axis,
// the beam flange in compression of EN 1993-1-8 6.2.6.7, read nothing else;
// W_pl,z then stays 0, as without the flag).
extern int Plastic_Moduli_Flag;
constexpr int kPlastic_Moduli_None = 0;
constexpr int kPlastic_Moduli_Both = 1;
constexpr int kPlastic_Modulus_Major = 2;

// Section values of the profile (A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T,
// I_w, alpha and, with the plastic flag, W_pl,y and W_pl,z).  part_rows and
// part_holes: three elements each (web, top flange, bottom flange) or null;
// mirror mirrors an angle.  0 on success, the solver's status, or 1 (no area,
// plastic moduli not delivered, an active point on no line, more holes or
// points than the arrays hold).
int Compute_Section_Values_Thin_Walled(Steel_Profile* profile, Section_Hole_Row* part_rows,
                                       Section_Hole_Geometry* part_holes, int mirror, int n_points,
                                       Section_Point* points);
// The model alone (cleared and built anew); 1 for more holes or points than
// the arrays hold, else 0.
int Build_Thin_Walled_Model(const Steel_Profile* profile, const Section_Hole_Row* part_rows,
                            const Section_Hole_Geometry* part_holes, int mirror, int n_points,
                            Section_Point* points);
// Line with its nine reals given in mm (thicknesses, arc, plate values, radii).
void Add_Model_Line(int id, int start, int end, const double reals[9]);

// Leg geometry of two-legged profiles (C, U, trapezoid); a is the thickness
// of a plate under the profile's foot (mm).  Each output may be null.
int Profile_Is_Two_Legged(const Steel_Profile* p);
void Get_Profile_Leg_Values(const Steel_Profile* p, double a, double* alpha, double* t_h,
                            double* shift, double* half_distance);
void Get_Trapezoid_Leg_Values(const Steel_Profile* p, double a, double* alpha, double* t_h,
                              double* shift, double* half_distance);
double Get_Profile_Leg_Thickness(const Steel_Profile* p);
double Get_Profile_Leg_Distance(const Steel_Profile* p, double a);
std::intptr_t Set_Leg_Distance_Mode(std::intptr_t value);
std::intptr_t Get_Leg_Distance_Mode();
