// Beam and column parts of a joint brought into a consistent state before
// the joint is computed, drawn or printed: section values, haunch rules
// and defaults, limits and defaults of stiffeners and web plates, the 3 mm
// minimum of weld throats, the end plate of a beam end-plate splice and the
// beam section in the connection plane.  With no file and no message
// switch they correct silently.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// corner: frame corner of variant 2, t_joint: T-joint of variant 2 (the
// member then stands for the column in the section and haunch steps).
// 1 when an error was found; nothing for a null member.
int Beam_Geometry_Check(Beam_Member* beam, int web_plate_full_penetration, int corner, int t_joint,
                        const Column_Member* column, FILE* file, int level, int messages);
// 1 when an error was found; nothing for a null member.
int Column_Member_Check(Column_Member* column, int web_plate_full_penetration, FILE* file,
                        int level, int messages);
