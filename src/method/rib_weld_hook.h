// The check of a stiffener or rib with its welds belongs to the joint checks,
// which come after this module; the triangular rib of the component method
// calls it through this hook.  The joint checks register their check before
// they compute (Register_Rib_Weld_Check); unregistered, the call answers
// "not determinable" (non-zero, U = -1).
#pragma once

#include <cstdio>

struct Steel_Profile;
struct Plate;

// Arguments as the joint checks' Check_Rib_Welds: profile of the member whose
// web carries the rib, kind (0 compression, 1 tension, 2 diagonal stiffener,
// 3 triangular rib), section-and-weld switch, weld method, force F [N], number
// of ribs m, rib plate, cut-out r_st, throats a_f and a_w [mm], web share of
// the force, gamma_M0, gamma_M2, output U, optional output web share, file,
// results detail.  Non-zero when a check fails.
using Rib_Weld_Check = int (*)(const Steel_Profile* profile, int kind, int section_check,
                               int method, double F, int m, const Plate* rib, double r_st,
                               double a_f, double a_w, double contact_share, double gamma_M0,
                               double gamma_M2, double* U, double* web_share, FILE* file,
                               int level);

void Register_Rib_Weld_Check(Rib_Weld_Check check);
bool Rib_Weld_Check_Registered();
int Rib_Weld_Check_Call(const Steel_Profile* profile, int kind, int section_check, int method,
                        double F, int m, const Plate* rib, double r_st, double a_f, double a_w,
                        double contact_share, double gamma_M0, double gamma_M2, double* U,
                        double* web_share, FILE* file, int level);
