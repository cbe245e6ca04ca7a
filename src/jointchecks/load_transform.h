// The calculation model of frame corners and T-joints: a left-only frame
// corner becomes a right-hand one, the horizontal frame corner and the
// T-joint of variant 2 are turned by 90° (beam and column exchanged, the
// beam forces from the equilibrium of the node), the diagonal frame corner
// becomes a beam splice in the plane of the connection.  The internal
// forces of the copy's load combinations are rewritten in place.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Rewrites the calculation copy `model` of the user's record `user` and
// runs the data check of the model: its result (0 when the data can be
// computed).  0 without any action for other joint types and variants.
// interactive: the data check may show message boxes.
int Load_Combination_Transform(const Joint_Record* user, Joint_Record* model, FILE* file,
                               int interactive);
