// Plan views of the cover plates of a splice after the joint drawing: the
// outer plate with the bolts of both beam ends, the gap, the inner plates
// of a flange as a second figure, and the chains of every plate and bolt
// distance.  Each view is a graphic block of its own.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Positions of a Splice_Plate_Set in the splice.
enum : int { kCover_Top = 0, kCover_Web = 1, kCover_Bottom = 2 };
// Flag of Plot_Cover_Plate_View: the figure of the inner plates.
inline constexpr int kCover_Inner_Figure = 4;

// Draws the set in its own graphic block of the print list.
//   fill_row, fill_pattern  plate style; fill row 0: no fill, grey outlines
//   s                       object mm per paper cm
//   W_v, H_v                drawing area (mm) without the 1 cm margins
//   g                       gap between the beam ends (mm)
//   position                kCover_Top, kCover_Web or kCover_Bottom
// Nothing for a null file, s below 0.001 or a set without plates.
void Plot_Cover_Plate_View(int fill_row, int fill_pattern, const Splice_Plate_Set* set, double s,
                           double W_v, double H_v, double g, int position, FILE* file, int flags);
