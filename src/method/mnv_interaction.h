// M-N-V interaction of an end-plate side: distributes the face forces over the
// bolt rows and the two flanges by the linear program of joint_nmv.h.
#pragma once

#include "components/joint_model/joint_records.h"

// 0 when the forces are distributed or nothing is to be done, 1 on failure.
int MNV_Interaction_Solve(Joint_Connection* c, int side, Joint_Result_Side* rs);
