// The current section of a section request: its frame (principal angle,
// centroid, shear centre), the plate parts for the local-buckling check and
// the stress points with the stress per unit of every internal force, from
// which the member checks take the stresses, their extremes and the
// equivalent stress sigma_v = sqrt(sigma² + 3 tau²) of any set of forces.
// Units: cm, kN, kNcm, kN/cm².
#pragma once

#include <cstdint>

// Eight internal forces: N, V_y, V_z, T, M_y, M_z, T_w (warping torsion), B.
struct Section_Force_Vector {
    double N, V_y, V_z, T, M_y, M_z, T_w, B;
};

// How the forces act on the stress points (see Rotate_Section_Forces):
// 0 no valid section; 1, 3 as given; 2 turned into the principal frame;
// 4 turned, with the moment and shear force about the weak principal axis
// replaced for unsymmetric sections bent about y; 5 to 7 resultant shear
// (and moment) of tubes and solid sections.
using Orientation_Case = int32_t;

// Plate part classification for local buckling.
enum Part_Support_Kind : int32_t {
    PART_OUTSTAND_FREE_AT_START = 0,
    PART_OUTSTAND_FREE_AT_END = 1,
    PART_INTERNAL = 2,
    PART_NOT_CLASSIFIED = -1,
    PART_NONE = -2,
};

inline constexpr int CURRENT_SECTION_MAX_PARTS = 100;
inline constexpr int CURRENT_SECTION_POINTS_PER_PART = 33;
inline constexpr int CURRENT_SECTION_MAX_POINTS = 3300;
inline constexpr int CURRENT_SECTION_SAMPLES = 11;  // samples along a line

struct Current_Section_Part_Data {
    int32_t support_kind;    // Part_Support_Kind
    int32_t point_range[2];  // stress point at the part's start and at its end
    double c_t;
    double end_fraction[2];  // shares left out from the start and from the end
    // Working values of the point calculation of a thin-walled line.
    double cell_torsion;                      // closed-cell torsion share
    double omega_ends[2];                     // warping ordinates at the start and end node
    double flow[3][CURRENT_SECTION_SAMPLES];  // unit shear flows q_z, q_y; warping flow
};

// Stress points. A thin-walled line i owns the 33 slots 33 i to 33 i + 32:
// sample k = 0 .. 10 along the line (s = -1 + 0.2 k) gives the middle-line
// point 33 i + 3 k and the face points 33 i + 3 k + 1 (face d = +1, left of
// the line) and 33 i + 3 k + 2 (face d = -1).
struct Section_Point_Table {
    double y[CURRENT_SECTION_MAX_POINTS];
    double z[CURRENT_SECTION_MAX_POINTS];
    double t[CURRENT_SECTION_MAX_POINTS];
    double omega[CURRENT_SECTION_MAX_POINTS];  // working: warping ordinate
    // Normal stress per unit N, M_y, M_z, B.
    double c_N[CURRENT_SECTION_MAX_POINTS];
    double c_My[CURRENT_SECTION_MAX_POINTS];
    double c_Mz[CURRENT_SECTION_MAX_POINTS];
    double c_B[CURRENT_SECTION_MAX_POINTS];
    // Shear stress per unit V_y, V_z, T, T_w.
    double c_Vy[CURRENT_SECTION_MAX_POINTS];
    double c_Vz[CURRENT_SECTION_MAX_POINTS];
    double c_T[CURRENT_SECTION_MAX_POINTS];
    double c_Tw[CURRENT_SECTION_MAX_POINTS];
};

// Extremes, in this order in Current_Section::extreme and ::extreme_index.
enum {
    SECTION_SIGMA_MIN,
    SECTION_SIGMA_MAX,
    SECTION_TAU_MIN,
    SECTION_TAU_MAX,
    SECTION_SIGMA_V_MIN,
    SECTION_SIGMA_V_MAX,
    SECTION_SIGMA_ABS_MAX,
    SECTION_TAU_ABS_MAX,
    SECTION_SIGMA_V_ABS_MAX,
    SECTION_EXTREME_COUNT
};

struct Current_Section {
    Orientation_Case orientation_case;
    int32_t part_count;
    int32_t point_count;
    Current_Section_Part_Data parts[CURRENT_SECTION_MAX_PARTS];
    // Section frame.
    double alpha;  // principal angle, radians
    double y_s, z_s;
    double y_M, z_M;
    Section_Point_Table points;
    double cos_alpha, sin_alpha;
    // Stresses of the last Calc_Section_Stress_Extremes.
    double sigma[CURRENT_SECTION_MAX_POINTS];
    double tau[CURRENT_SECTION_MAX_POINTS];
    double sigma_v[CURRENT_SECTION_MAX_POINTS];
    double extreme[SECTION_EXTREME_COUNT];
    int32_t extreme_index[SECTION_EXTREME_COUNT];
};

// The one current section of the program.
extern Current_Section Current_Section_Global;

// Orientation case, part count and point count 0; per-part data from the
// point ranges on, point table and stresses zeroed; cos alpha 1. Returns 0.
int Clear_Section_Points();

// Stresses at every point and their extremes for the forces (cm, kN); 0.
int Calc_Section_Stress_Extremes(double N, double V_y, double V_z, double T, double M_y, double M_z,
                                 double T_w, double B);
int Calc_Section_Stress_Extremes_7(double N, double V_y, double V_z, double T, double M_y,
                                   double M_z, double B);

// Maps the forces in place by the orientation case, turning by `angle`.
void Rotate_Section_Forces(double* N, double* V_y, double* V_z, double* T, double* M_y, double* M_z,
                           double* T_w, double* B, double angle, Orientation_Case orientation_case);

// Support kind of part i with its c/t (at least 1) and the normal stresses
// (N/mm²) at its two ends of the last stress calculation; PART_NONE and
// zeros for no part. Null outputs are skipped.
int Current_Section_Part(int i, double* c_t, double* sigma_start, double* sigma_end);

// Moves forces given at the reference point (y0, z0) with sectorial
// coordinate omega0 into the section frame (centroid, shear centre,
// principal angle alpha), and back. `unused` is not read.
void Section_Forces_To_Principal(const void* unused, double y0, double z0, double omega0,
                                 double alpha, double y_s, double z_s, double y_M, double z_M,
                                 double* N, double* V_y, double* V_z, double* T, double* M_y,
                                 double* M_z, double* T_w, double* B);
void Section_Forces_From_Principal(const void* unused, double y0, double z0, double omega0,
                                   double alpha, double y_s, double z_s, double y_M, double z_M,
                                   double* N, double* V_y, double* V_z, double* T, double* M_y,
                                   double* M_z, double* T_w, double* B);
