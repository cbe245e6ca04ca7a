// Reference systems, normal-stress coefficients and stresses at a point of
// the thin-walled section (after an outline-mode calculation).
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_results.h"

// Reference systems of force points and poles.
enum { DWQB_REF_MODEL = 0, DWQB_REF_CENTROID = 1, DWQB_REF_SHEAR_CENTRE = 2 };

// The section data the reference systems and normal stresses read.
struct DWQB_Section_Axes {
    double A, y_s, z_s;
    double alpha;  // principal angle
    double I_eta, I_zeta;
    double y_M, z_M;  // shear centre
};
// The part values of the whole section that the stress queries refer to
// (filled by the calculation from the root's outline integrals).
extern DWQB_Part_Values DWQB_Section_Part_Values;
// The axes of the last calculation: centroid and principal axes of the
// section's part values, shear centre of its shear-centre record.
DWQB_Section_Axes DWQB_Current_Axes();

int DWQB_Reference_Point(int system, double y, double z, double* y_out, double* z_out);
int DWQB_Reference_Angle(int system, double angle, double* angle_out);

// sigma = N out[0] + M1 out[1] + M2 out[2] at (y, z) for N at the force
// point (e, f) and the moments about the force axes; 0 when out is null.
int DWQB_Normal_Stress_Coefficients(double y, double z, int force_system, double e, double f,
                                    int direction_mode, double angle, double out[3]);
// The same with given section axes.
int DWQB_Normal_Stress_Coefficients_Of(const DWQB_Section_Axes& axes, double y, double z,
                                       int force_system, double e, double f, int direction_mode,
                                       double angle, double out[3]);

// Switches of a stress point.
inline constexpr int32_t DWQB_STRESS_NO_NORMAL = 0x1;
inline constexpr int32_t DWQB_STRESS_NO_SHEAR = 0x2;
inline constexpr int32_t DWQB_STRESS_NO_WARPING = 0x4;

struct DWQB_Stress_Point {
    int32_t flags;
    int32_t line_id;
    double y, z;
    double s;  // local parameter on the line (not clamped)
    double d;  // across the plate, clamped to [-1, 1]
    int32_t force_system;
    int32_t direction_mode;
    int32_t pole_system;
    double force_point[2];
    double angle;
    double pole[2];
    double force_point_model[2];
    double pole_model[2];
    double t;
    double inv_t;
    double omega;
    double normal[3];       // per N, M1, M2
    double shear[3];        // per V1, V2, M_t
    double warping_normal;  // per bimoment
    double warping_shear;   // per warping torsion moment
};

int DWQB_Line_Stresses(int line_id, double y, double z, int flags, int force_system, double e,
                       double f, int direction_mode, double angle, int pole_system, double h,
                       double l, DWQB_Stress_Point* out);
// forces: N, M1, M2, V1, V2, M_t, B, M_omega; out: sigma, tau, sigma_v.
int DWQB_Stress_From_Forces(const DWQB_Stress_Point* p, const double forces[8], double out[3]);

// The ten outline edges of a line, or null.
DWQB_Outline_Edge* DWQB_Find_Line_Result(int line_id);
using DWQB_Edge_Callback = int (*)(double y_a, double z_a, double y_b, double z_b, double s_a,
                                   double s_b, void* user);
int DWQB_Walk_Outline_Edge(const DWQB_Outline_Edge* edge, int n, DWQB_Edge_Callback callback,
                           void* user);
// Section point at s between the end caps and d across the plate (+1, -1 the faces).
void DWQB_Line_Section_Point(const DWQB_Line* line, double s, double d, double* y, double* z);
const DWQB_Line* DWQB_Line_Centre_Point(const DWQB_Line* line, double s, double* y, double* z);
const DWQB_Line* DWQB_Line_Point_Coords(const DWQB_Line* line, double y, double z, double* s,
                                        double* d);

// Plate-part values of the first line with this id (chain of collinear
// lines, EN 1993-1-1 Table 5.2): 1, or 0 with the outputs untouched.
int DWQB_Line_Plate_Part(int line_id, int* end_type, int* back_index, int* back_flag,
                         double* back_deduction, int* front_index, int* front_flag,
                         double* front_deduction, double* c, double* t);
