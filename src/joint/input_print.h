// The input parameters of a joint's connection in the print list: the
// column with its reinforcements, then per side the bolts, the beam and the
// connection proper.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// extra_info: the print options' additional information.  1 when a profile
// is of a kind the joint does not admit (the print goes on), else 0; a null
// connection or file prints nothing and gives 0.  Derived print defaults
// are not stored, except the length of the column web plates of a
// beam-to-column connection.
int Joint_Print_Parameters(Joint_Connection* connection, FILE* file, int extra_info);
