// Elastic distribution of an in-plane shear force and torsion moment onto the
// bolts of a bolt group, the geometric properties of the point group, and the
// material factor epsilon of EN 1993-1-1 Table 5.2.  Units: N, mm, N mm; the
// print list shows kN, kNm, mm and cm².
#pragma once

#include <cstdio>

// Values of the last bolt-group force distribution.
struct Bolt_Group_Values {
    double ys = 0.0, zs = 0.0;  // centroid (mm)
    double area = 0.0;          // number of bolts or sum of the factors
    double sum_y2 = 0.0;        // Σ w (y - ys)² (mm²)
    double sum_z2 = 0.0;        // Σ w (z - zs)² (mm²)
    double ip = 0.0;            // polar moment used (mm²)
};
extern Bolt_Group_Values Bolt_Group_Result;

// Centroid, total weight, Σz², Σy² and polar moment of n points with optional
// weights (each output only when given).  Reference point of the moments:
// kind 0 the centroid, 1 the origin, any other (y0, z0).  n < 1 gives 0.
void Bolt_Group_Properties(int n, const double* y, const double* z, const double* weights,
                           double* ys, double* zs, double* total, double* sum_z2, double* sum_y2,
                           double* polar, int reference_kind, double y0, double z0);

// Largest bolt force (N) of the group under Vy, Vz (N, lines of action
// through z0 and y0) and Mx (N mm).  kind 0: the polar moment takes Mx;
// kind 1 only Σy² (bolts in a line along y), kind 2 only Σz².  With the Ty
// and Tz outputs the forces of bolt k (0-based) are returned there.  With a
// file the bolt's row or the largest force is printed, with level > 0 (kind
// 0 or less) the derivation before it.
double Print_Bolt_Group_Max_Force(int n, const double* y, const double* z, const double* factors,
                                  double vy, double vz, double mx, double y0, double z0, int k,
                                  int kind, double* ty, double* tz, double* t_max, FILE* file,
                                  int level);

// epsilon = (235/fy · E/210000)^0.5 (E below 0.001 counts as 210000; fy
// below 0.001 gives 0); with a file the formula is printed, without a line
// end.
double Compute_Epsilon(double fy, double e, FILE* file);
