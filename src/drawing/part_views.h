// Part views of welded beams after the joint drawing: the end-plate splice
// of a frame corner's beam seen along the beam, and the section through a
// welded beam at the face of its connection.  Each is a graphic block of its
// own in the print list.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// The bolted end-plate splice in the beam of side `pass` (0 right, 1 left)
// of a frame corner of variant 1 with a welded beam: the splice plate, its
// four bolts, the beam section with its fillet welds and the chains of the
// plate and the bolts, headed "Stirnblechstoß".  Placed at the left margin
// x_m (paper cm) from the stored y position 1; at s_fixed object mm per
// paper cm, or for s_fixed below 0.001 at a scale of its own.  fill_row 0
// draws the plate unfilled.  extra is not read.  Nothing for any other side.
void Plot_End_Plate_Splice_View(int fill_row, int fill_pattern, const Joint_Connection* connection,
                                double x_m, double s_fixed, int pass, const void* extra,
                                FILE* file);

// The section through the welded beam of side `pass` at its connection
// face (the side's face profile) over the column flange's width, with the
// welds of the flanges and the web, their leaders and the chains of the
// widths and thicknesses, headed "Details (Schnitt A - A)" ("B - B" for the
// left side of a two-sided joint).  Result: the view's width in paper cm,
// 0.0 when nothing was drawn (no file, not a welded side, an empty section).
double Plot_Detail_Section_AB(int fill_row, int fill_pattern, const Joint_Connection* connection,
                              double s_fixed, int pass, const void* extra, FILE* file);
