// The details of a bolted plate connection of one joint side after the
// joint drawing: the end plate in front view with the connected profile,
// the bolts end-on, the numbers of the bolt rows and the chains of the
// plate, the bolt columns and the rows.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Mode bits of Plot_Column_Beam_Details.
enum : int {
    kDetails_Front_View = 2,     // the end plate in front view
    kDetails_Print_List = 4,     // set in every print-list call
    kDetails_Further = 8,        // the further view of the detailed print levels
    kDetails_Corner_Views = 16,  // head plate and beam plate of frame corners
};

// Draws side `pass` (0 right, 1 left).  With a file, as the print list's
// "Details" with a graphic of its own at s (object mm per paper cm) or,
// for s below 0.001, at a scale of its own; without a file into the
// caller's open graphic with the view's upper middle at (x_0, y_0).
// extra is not read; plot_file is not read (the caller's plot file, if open,
// receives the drawing).  Result: the width of the view in paper cm, 0.0
// when nothing was drawn (a welded side).
double Plot_Column_Beam_Details(int fill_row, int fill_pattern, const Joint_Connection* connection,
                                double x_0, double y_0, double s, int pass, const void* extra,
                                FILE* file, int mode, int plot_file);
