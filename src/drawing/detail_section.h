// The flange-angle connection of a side in two figures: the section through
// the angle (column flange, angle, packing, beam flange, bolts in side view
// and the bolt-row numbers) and the front view of the angle seen along the
// beam (its legs, the beam section and the bolts of both legs).
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Mode bits of Plot_Detail_Section.
enum : int {
    kDetail_Section = 2,     // the section through the angle
    kDetail_Front_View = 4,  // the front view of the angle
    kDetail_Mirror_Y = 8,    // the angle at the other flange
};

// Draws the figures of side `pass` (0 right, 1 left) when it is connected
// with flange angles.  Without a file into the caller's open graphic at
// (x_0, y_0) (the face of the column flange at the heel of the angle) and
// the caller's s (object mm per paper cm); the front view needs s >= 0.001.
// With a file (mode 6) as the detail "Details" of the print list, each
// figure in a graphic of its own, at scale s or, below 0.001, its own.
// fill_row, fill_pattern: style of the angle legs.
// Result: the width in paper cm of the first graphic, W_1/s_1 + 2.0, when
// the print-list view was drawn; else 0.0.
double Plot_Detail_Section(int fill_row, int fill_pattern, const Joint_Connection* connection,
                           double x_0, double y_0, double s, int pass, FILE* file, int mode);
