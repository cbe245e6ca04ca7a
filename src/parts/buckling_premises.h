// Premises under which a plate, a stiffener, a profile or a web is used
// without a plate-buckling verification to EN 1993-1-5: the c/t class of a
// plate under a compressive force, stiffeners that do not buckle (not class
// 4), the class of a profile and of its web against the check method, the
// shear-buckling premise h_p/t_p <= 72 eps/eta of EN 1993-1-5 5.1(2), and
// whether a welded or rolled double-T profile has two pronounced flanges.
// N, mm, N/mm².
#pragma once

#include <cstdio>

struct Steel_Profile;

// Class of a plate c x t under the compressive force F (alpha 1, E 210000,
// sigma_com,Ed = F/(c t)); 0 when c or t is below 0.001 mm.
int Check_Plate_Ratio(int part_type, double c, double t, double f_y, double F, double gamma_M0,
                      FILE* file, int detail);

// 1 when a stiffener outstand c x t under F is in class 4 (the premise
// "Steifen nicht beulgefährdet" fails), else 0.
int Check_Stiffener_Buckling_Premise(double c, double t, double f_y, double F, double gamma_M0,
                                     FILE* file, int detail);

// 1 when the profile's class (web: the web's class) exceeds the class the
// check method admits (method nonzero 2, method 0 3); 0 for a negative
// method (the profile check also for an imported section).
int Check_Plate_Buckling_Class(const Steel_Profile* p, int method, double N, double M_y, double M_z,
                               double gamma_M0, FILE* file, int detail);
int Check_Web_Plate_Buckling_Class(const Steel_Profile* p, int method, double N, double M_y,
                                   double M_z, double gamma_M0, FILE* file, int detail);

// 1 when h_p/t_p > 72 eps/eta + 0.001 (eta of the active national annex), or
// when the plate cannot be judged (no thickness, a grade without yield
// strength), else 0.
int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* file, int detail);

// 1 when a parametrised double-T profile has a flange narrower than its web
// with fillets or weld legs plus twice the web thickness, else 0.
int Profile_Lacks_Two_Flanges(const Steel_Profile* p);
