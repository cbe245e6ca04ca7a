// Preload of high-strength bolts (EN 1993-1-8 3.6.1(2), 3.9): the design
// preload and the two information values of the bolt print.  Each returns N
// and, with a print-list file, writes its derivation into the open line.
#pragma once

#include <cstdio>

// F_p,C = 0.7 f_ub A_s; divided by gamma_M7 when that is above 0.001.
double Preload_Force(double f_ub, double A_s, double gamma_M7, FILE* file, int detail);
// F_p,C* = 0.7 f_yb A_s.
double Preload_Force_Yield(double f_yb, double A_s, FILE* file, int detail);
// 0.5 F_p,C*: preload against loosening.
double Half_Preload_Force_Yield(double f_yb, double A_s, FILE* file, int detail);
