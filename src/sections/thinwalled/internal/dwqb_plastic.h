// Plastic neutral axes and plastic section moduli of the thin-walled model,
// and its plate parts (chains of collinear lines between branch points) with
// the width c, thickness t and end type that classify them to EN 1993-1-1
// Table 5.2.
#pragma once

#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_rows.h"

// Indices of DWQB_Line::plate_part.
enum {
    DWQB_PP_BACK_REVERSED,   // 1: the back-end line does not start at the chain's back node
    DWQB_PP_FRONT_REVERSED,  // 1: the front-end line does not start at the chain's front node
    DWQB_PP_BACK_LINE,       // list index of the chain's back-end line
    DWQB_PP_FRONT_LINE,      // list index of its front-end line
    DWQB_PP_END_TYPE,        // m (first line of the chain) or -m: bit 0 back end, bit 1
                             // front end connected
};

// Neutral axes y_pl, z_pl and the moduli W_pl,y = integral |z - z_pl| dA and
// W_pl,z = integral |y - y_pl| dA into DWQB_Global_Section.values, from the
// centroid (y_s, z_s) as the starting value.
void DWQB_Plastic_Moduli(double A, double y_s, double z_s);
// Plate parts of all lines; returns the number of chains. deduct: skip shear
// lines and deduct the corner zones at connected ends (needs the outlines);
// negative: take the most negative deduction (faces running past the node).
int DWQB_Plate_Parts(int deduct, int negative);
// The other line at the node that continues the line straight on, or null.
DWQB_Line* DWQB_Collinear_Neighbour(const DWQB_Line* line, const DWQB_Node* node,
                                    const DWQB_Line* exclude);
// Raises V1 to V4 of a row and of all its sub-rows by (a, b, c, d) times
// the row's own area, so that the balanced unit flows carry the unit forces.
void DWQB_Shift_Row_Moments(TSG_Node* row, double a, double b, double c, double d);
