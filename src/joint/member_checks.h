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
// 1 when the column's transverse stiffener is too slender against torsional
// buckling, EN 1993-1-5 9.2.1(8): I_T / I_p < 5.3 f_y / E with I_T = b t³/3
// and I_p = (b t³ + t b³)/3 about its edge at the web (b the written width,
// or the flange outstand when none is given); the column web in
// compression (component 2) is then computed unstiffened.  The width, the
// ratio and its limit are given back where asked.
int Column_Stiffener_Twists(const Plate* stiffener, const Steel_Profile* column, double* b,
                            double* ratio, double* limit);
int Column_Member_Check(Column_Member* column, int web_plate_full_penetration, FILE* file,
                        int level, int messages);
