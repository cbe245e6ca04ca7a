// Surface of a straight member as faces of a 3D scene: its cross-section
// extruded from A to B, one four-cornered side face per loop edge and a
// cap polygon per region at each end, with face and vertex normals.
#pragma once

#include <cstdio>

#include "dialogs/files/line_model.h"

// A and B in metres; axes: e_x (member axis), e_y, e_z (the section's y
// and z axes in the scene), nine values.  Section coordinates (cm) are
// scaled by 0.01.  With a model its regions are built in `mode` (nothing is
// written when they cannot be); without one the current regions are used.
void Write_Member_Surface_File(const Line_Model* model, FILE* file, int colour, int mode,
                               const double a[3], const double b[3], const double axes[9]);
