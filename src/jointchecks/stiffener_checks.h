// Supplementary checks of stiffeners, intermediate plate and tension plate,
// and the check of a stiffener or rib with its welds.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"
#include "jointchecks/rib_welds.h"

// 0 on success, 1 when a check failed or cannot be made.
int Stiffeners_Check(Joint_Record* joint, int side, Joint_Result* result, int frame_corner,
                     FILE* file, int level);
int Intermediate_Plate_Check(Joint_Record* joint, Joint_Result* first, Joint_Result* second,
                             FILE* file, int level);
// Results in the utilisation fields of the side.
void Tension_Plate_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                         int level);

// Makes Check_Rib_Welds the rib check of the component method
// (method/rib_weld_hook.h); called before a joint is computed.
void Stiffener_Checks_Register();
