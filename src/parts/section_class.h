// Cross-section class of EN 1993-1-1 5.5 ("Q-Klasse"): the compressed parts
// of a plate or profile classified by their width-to-thickness ratio c/t
// against the limits of Table 5.2, for the stress distribution of the given
// internal forces, with the raised class-3 limit of 5.5.2(9) for a part whose
// compressive stress stays below f_y/gamma_M0.  The derivation goes into the
// print list.  N, N mm, mm, N/mm².
#pragma once

#include <cstdio>

#include "platform/printf_format.h"

struct Steel_Profile;

// Part types of Check_Part_Class.
enum : int {
    kPart_Internal = 0,           // supported on both sides ("beidseitig")
    kPart_Outstand = 1,           // supported on one side ("einseitig")
    kPart_Tube = 2,               // circular hollow section, d/t against limits times eps²
    kPart_Angle_Condition_1 = 3,  // angle: h/t <= 15 eps for class 3
    kPart_Angle_Condition_2 = 4,  // angle: (b + h)/2t <= 11.5 eps for class 3
};

// alpha at or above this value: the part is entirely in compression.
inline constexpr double kAlpha_Full_Compression = 1000.0;

// Utilisation reported when a part cannot be classified because its grade
// has no yield strength (eps = 0): every check on it fails.
inline constexpr double kClass_Fault_Utilisation = 999.0;

// Class 0..4 of one part.  wanted 1..3 (above 3 counts as 3) sets *u to
// (c/t)/(max c/t of that class), wanted <= 0 sets it to 0; u may be null.
// alpha: compressed share of the width (>= 1000 entirely compressed;
// negative for part types 1..4: the free edge is the tension side).
// sigma_com > 0 with gamma_M0 > 0 raises the class-3 limit.  0 when there is
// no part (c/t/eps < 0.001) or no compression (alpha < 0.01).  A grade
// without yield strength gives class 4, *u = kClass_Fault_Utilisation and a
// fault line.  With a file and detail >= 1 the class line is written
// (without line end); label names the part (null or "": none).
int Check_Part_Class(int part_type, int wanted, double* u, double c_t, double f_y, double E,
                     double alpha, double sigma_com, double gamma_M0, FILE* file, int detail,
                     const char* label);

// Compression factor alpha and largest compressive stress of the top
// flange, the bottom flange and the web of a profile under N (> 0
// compression), M_y and M_z; stresses positive in compression.  The flange
// pointers may be null; the web pointers are required.
void Part_Compression_Factors(const Steel_Profile* p, double* alpha_top, double* alpha_bottom,
                              double N, double M_y, double M_z, double* alpha_web,
                              double* sigma_top, double* sigma_bottom, double* sigma_web,
                              FILE* file);

// Class of the profile: the largest class of its parts; -1 for type 0 and
// types above 17; 0 without compression or for an imported section.
// no_raise nonzero keeps the class-3 limits of Table 5.2; use_E nonzero
// takes E of the profile's material into eps.  *u: largest part utilisation
// against the wanted class.  Every out pointer may be null.
int Check_Section_Class(const Steel_Profile* p, double N, double M_y, double M_z, double gamma_M0,
                        int no_raise, int use_E, int* class_top, int* class_bottom, int* class_web,
                        int wanted, double* u, FILE* file, int detail, const char* label);

// c/t utilisation against class 2 (method nonzero, elastic-plastic) or class
// 3 (method 0, elastic-elastic); 0 for a negative method or an imported
// section.
double Section_Class_Utilisation(const Steel_Profile* p, int method, double N, double M_y,
                                 double M_z, double gamma_M0, int no_raise, int use_E, FILE* file,
                                 int detail);

// 1 when the profile's class exceeds the class the method admits (2
// "Elastisch-Plastisch", 3 "Elastisch-Elastisch"), else 0.
int Check_Section_Class_Method(const Steel_Profile* p, int method, double N, double M_y, double M_z,
                               double gamma_M0, int no_raise, int use_E, FILE* file, int detail);

// Name of a check method and the class it admits (method nonzero: 2).
const char* Section_Method_Name(int method);
int Section_Method_Admitted_Class(int method);
// With a file and detail > 1 the line naming the method and its class.
void Print_Section_Method(FILE* file, int method, int detail);
// With a file one line: what (line prefix, class), then the verdict against
// the admitted class.  1 when the class exceeds it.
int Print_Class_Verdict(FILE* file, Printf_Format<const char*, int> what, int cls, int admitted);
