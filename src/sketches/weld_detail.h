// Cross-section of a welded joint in the print-list sketches: the two joined
// plates with an optional packing plate, their numbers and thickness
// dimensions (Plot_Weld_Joint_Plates), and the weld itself (Plot_Weld_Detail).
// Drawing units are mm of the drawn part, y up; the FILE arguments are the
// callers' print lists and are not written to.
//
// Side code of a weld: 0 welds on both sides of plate b, 1 one weld on the
// left (in a joint in line: on the lower face), 2 one weld on the right (in
// line: on the upper face).  Plate a runs horizontally with its lower face at
// y; plate b meets it from below at x under the opening angle of the seam (a
// butt joint in line for an angle below 0.1 degree).
#pragma once

#include <cstdio>

struct Weld_Seam;

// One weld triangle: side 1 P0 = (x - c + f, y - h), P1 = (x - c, y),
// P2 = (x, y); side 0 mirrored.  Mode 0 (fillet) or 2 (butt), any other
// mode draws nothing; turn: mode 2 turned by 90 degrees about (x, y).  The
// dimension is the throat (mode 0: P2 to the foot point, or to P1 + (dx, -dy)
// when both are given) or the leg (mode 2, unless no_leg_dimension).
void Plot_Weld_Triangle(int side, int mode, int no_leg_dimension, double u, double x, double y,
                        double c, double h, double f, double dy, double dx, int turn,
                        int with_dimension, int outline_only);

void Plot_Weld_Joint_Plates(FILE* file, double u, double x, double y, const Weld_Seam* seam,
                            int side_code, double t_pack, double t_a, double t_b, int number_a,
                            int number_b, double x_left_dimension, double y_bottom_dimension,
                            double x_right_dimension);

// The weld(s) of the joint laid out by Plot_Weld_Joint_Plates with the same
// x, y, side code, t_pack and t_b; show_other also outlines the weld of the
// unwelded side.
void Plot_Weld_Detail(FILE* file, double u, double x, double y, const Weld_Seam* seam,
                      int side_code, double t_pack, double t_b, int show_other);
