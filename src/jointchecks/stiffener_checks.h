// Supplementary checks of stiffeners, intermediate plate and tension plate,
// and the check of a stiffener or rib with its welds.
#pragma once

#include <cstdio>

#include "components/joint_records.h"

struct Steel_Profile;
struct Plate;

// 0 on success, 1 when a check failed or cannot be made.
int Stiffeners_Check(Joint_Record* joint, int side, Joint_Result* result, int frame_corner,
                     FILE* file, int level);
int Intermediate_Plate_Check(Joint_Record* joint, Joint_Result* first, Joint_Result* second,
                             FILE* file, int level);
// Results in the utilisation fields of the side.
void Tension_Plate_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                         int level);

// Stiffener or rib with its welds; arguments as Rib_Weld_Check
// (method/rib_weld_hook.h).  Non-zero when a check fails.
int Check_Rib_Welds(const Steel_Profile* profile, int kind, int section_check, int method, double F,
                    int m, const Plate* rib, double r_st, double a_f, double a_w,
                    double contact_share, double gamma_M0, double gamma_M2, double* U,
                    double* web_share, FILE* file, int level);
