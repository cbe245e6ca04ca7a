// Walk over the part tree of an outline-mode calculation (root group, part
// groups, line entries and items), the extremes of point values sampled
// along every line, and the position of a line in the walk order.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_parts.h"

// Root group of the result buffer: set by the calculation driver, none
// before the first outline-mode calculation and at the start of each one.
extern DWQB_Part* DWQB_Result_Root;

// 1 when the walk ran to its end and root-post (when given) returned
// non-zero; 0 without a root group, for a root child that is not a group,
// or when a callback returned 0.
int DWQB_Walk_Tree(const DWQB_Visitor* visitor);

// Sampling context of DWQB_Line_Coefficient_Range.
struct DWQB_Sampler {
    int32_t started;         // 0 until the first sample has set minimum and maximum
    int32_t direction_mode;  // passed to DWQB_Point_Coefficients
    int32_t sample_count;    // points per line, at least 2
    int32_t per_thickness;   // 1 stresses (divided by t), 0 flows
    double angle;
    double* minimum;  // five reals
    double* maximum;
};

// Sampling context of DWQB_Line_Warping_Range.
struct DWQB_Warping_Sampler {
    int32_t started;
    int32_t reference_system;  // pole system: 0 model axes, 1 centroid, 2 shear centre
    int32_t sample_count;
    int32_t warping_mode;  // 0 omega about the pole, 1 warping stress values
    double y0, z0;         // the pole point
    double* minimum;       // five reals
    double* maximum;
};

// Range context of DWQB_Outline_Normal_Range.
struct DWQB_Normal_Range_Context {
    int32_t started;
    int32_t force_system;    // 0 model axes, 1 centroid, 2 shear centre
    int32_t direction_mode;  // 1: the angle is measured from the principal axes
    double e, f;             // force point
    double angle;
    double* minimum;  // three reals
    double* maximum;
};

// Local parameter of sample i of c: -1 to +1 in steps of 2 / (c - 1).
double DWQB_Sample_Parameter(int i, int c);
// The extreme rule of the range callbacks: the first sample of a walk sets
// minimum and maximum of all n values; later ones, for the values whose bit
// is set in `mask`, lower the minimum or else raise the maximum.
void DWQB_Sample_Extremes(int32_t* started, const double* values, int n, unsigned mask,
                          double* minimum, double* maximum);

// Minimum and maximum over all line entries of the five point coefficients
// (two unit shear flows, torsion flow share, St. Venant value, 1/t) at c
// points per line (11 when c < 2). Either output may be null; result 1.
int DWQB_Coefficient_Extremes(int direction_mode, int sample_count, double angle, int per_thickness,
                              double minimum[5], double maximum[5]);
int DWQB_Unit_Shear_Flow_Extremes(int direction_mode, double angle, int sample_count,
                                  double minimum[5], double maximum[5]);
int DWQB_Unit_Shear_Stress_Extremes(int direction_mode, double angle, int sample_count,
                                    double minimum[5], double maximum[5]);
// Entry callback (line or null, kind, DWQB_Warping_Sampler*): ranges of the
// warping point values of one line. Always 1.
int DWQB_Line_Warping_Range(void* line, int kind, void* sampler);
// Ranges of the warping point values (mode 0: omega, mode 1: warping stress).
int DWQB_Omega_Extremes(int reference_system, double y0, double z0, int sample_count,
                        double minimum[5], double maximum[5]);
int DWQB_Warping_Stress_Extremes(int reference_system, double y0, double z0, int sample_count,
                                 double minimum[5], double maximum[5]);
// Ranges of the three normal-stress coefficients over the outline points.
int DWQB_Normal_Coefficient_Extremes(int force_system, double e, double f, int direction_mode,
                                     double angle, double minimum[3], double maximum[3]);
// Position code of a line in the walk order (Line_Position_Code of the part
// tree); 0 and sign 0 when the line or its item is not found.
int DWQB_Line_Position(int line_id, int* sign);
// The line's kind word; 0 for null.
int DWQB_Line_Kind(const DWQB_Line* line);

// Defined with the part shear-flow and warping steps: the range callbacks
// that the extremes above walk with, and the warping values at a point.
int DWQB_Line_Coefficient_Range(void* line, int kind, void* sampler);
int DWQB_Outline_Normal_Range(void* line, int kind, void* context);
void DWQB_Warping_Point_Values(const DWQB_Line* line, int reference_system, double out[5], double s,
                               double y0, double z0, int mode);
