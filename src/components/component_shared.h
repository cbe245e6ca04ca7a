// Functions shared by the basic components of EN 1993-1-8, the component
// method, the joint data check and the rotational stiffness: component
// names, rectangle moduli, the reduction factors omega (6.2.6.2, Table 6.3)
// and rho (6.2.6.2(1)), the shear area and checks of supplementary web
// plates (6.2.6.1), bolt rows against stiffeners and flanges, the minimum
// length of stiffener welds and two fixed T-stub messages.  With a print
// list the derivation is written; without one they only compute.
#pragma once

#include <cstdio>

#include "parts/material.h"
#include "parts/plate.h"

double Rect_Elastic_Modulus(double b, double h);  // b h²/6
double Rect_Plastic_Modulus(double b, double h);  // b h²/4

// Reduction factor omega for the interaction with shear; -1 for beta
// outside 0..2.
double Web_Shear_Interaction_Omega(double b_eff, double t_w, double A_v, double beta, FILE* file,
                                   int level);
// Reduction factor rho for web buckling of a column web in compression.
double Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* file,
                        int level);
// Shear area of a column web with n supplementary web plates (one counts).
double Web_Shear_Area_With_Plates(double A_v, int n, double b_s, double t_s, double t_wc,
                                  FILE* file, int level);
// Checks a supplementary web plate against the column web; 1 when a fault
// makes the plate unusable (verdict mode), else 0.
int Web_Plates_Check(const Plate* plate, double a_s, double t_wc, double d_c,
                     const Material* column, double b_eff_c, double b_eff_t, double l_s_min,
                     int verdict, FILE* file, int messages, int show_all);

// Bolt rows (count n, pitches p, first row at a) against m stiffeners or
// flanges (pitches q, the first at b below the first row's reference,
// thicknesses t, weld throats a_w) with washer diameter c.  1 when a row
// lies at a stiffener or flange.
int Bolt_Rows_Check_Stiffener_Position(int* n, const double* p, double a, int m, const double* q,
                                       double b, const double* t, const double* a_w, double c,
                                       FILE* file, int messages);
// Number of leading rows above the last stiffener, also stored into *n
// (only with more than one row and at least one stiffener).
int Bolt_Rows_Above_Stiffener(int* n, const double* p, double a, int m, const double* q, double b,
                              const double* t, const double* a_w, double c);
// 1 when the stiffener (switch set) or rib plate is shorter than the weld
// length needed to carry F_Rd, or when gamma_M0, t or f_y is missing.
int Stiffener_Weld_Min_Length(int stiffener, const Plate* plate, double r, double t, double F_Rd,
                              double f_y, double gamma_M0, const char* thickness_label, FILE* file,
                              int level);
// Clear distance m_2 of bolt row i (of n, positions y growing downwards)
// from the weld toe of the nearest stiffener above or below it (n_st
// stiffeners at s with offsets c from their axis to the weld toe); 0 when no
// stiffener counts or another row lies between.
double Bolt_Row_Stiffener_Distance(int i, int n, const double* y, const double* c, int n_st,
                                   const double* s);
// 1 when 0.001 < x < 2.499.
int Value_In_Range_0_To_2_5(double x);
// out[0] = x, out[i] = out[i-1] + p[i-1] for i < n.
void Row_Positions_From_Pitches(int n, double* out, double x, const double* p);

void TStub_Report_Leff_Undefined(FILE* file);
void TStub_Report_Resistance_Undefined(FILE* file);
