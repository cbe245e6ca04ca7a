// Pieces shared by the basic-component computations of a joint side: the
// number of tension rows a component takes, the web root size of the column
// and the two ways a component sketch is placed in the sketch frame.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"
#include "printlist/oli_stream.h"
#include "printlist/sketch_frame.h"

// The side of a side index and its result block.
inline Joint_Side& Component_Side(Joint_Record* joint, int side) {
    return side == 1 ? joint->connection.left : joint->connection.right;
}

// Tension rows n that the components 3, 4, 5, 8 and 10 take: 1 on flange
// angles, 0 on a welded side; on an end plate all rows in tension when every
// row is considered alone, else the designated tension rows (those that may
// form groups); 0..20.  The lever arm and the stiffness take the same count.
int Component_Tension_Rows(const Joint_Record* joint, int side, const Joint_Result_Side* rs);

template <class R>
using Sketch_Size_Fn = void (*)(const R*, double*, double*, double*);
template <class R>
using Sketch_Draw_Fn = void (*)(const R*, FILE*, double, double, double, double, double, int);

// Sketch of a component record beside the derivation (one-sided style): the
// sketch's first width is dropped; the origin lies x_shift times the scale
// right of its second width.  g: extra room on the right (cm), bottom: the
// bottom margin (cm).  Only with a print list and the sketch switch.
template <class R>
void Component_Sketch_One_Sided(const R* r, Sketch_Size_Fn<R> size, Sketch_Draw_Fn<R> draw,
                                FILE* file, int sketches, double g, double bottom, double x_shift) {
    if (!file || !sketches) return;
    OLI_End_Text(file);
    double a = 0.0, b = 0.0, c = 0.0;
    size(r, &a, &b, &c);
    const double S = Sketch_Begin(0.0, b, c, 0.6, 0.6, g, bottom, 0.0, file);
    draw(r, file, S, b + x_shift * S, 0.0, 0.6, 0.6, 2);
    Sketch_End(file);
}

// Centred style: the sketch's second width is dropped, origin at a/2.
template <class R>
void Component_Sketch_Centred(const R* r, Sketch_Size_Fn<R> size, Sketch_Draw_Fn<R> draw,
                              FILE* file, int sketches, double g, double bottom) {
    if (!file || !sketches) return;
    OLI_End_Text(file);
    double a = 0.0, b = 0.0, c = 0.0;
    size(r, &a, &b, &c);
    const double S = Sketch_Begin(a, 0.0, c, 0.6, 0.6, g, bottom, 0.0, file);
    draw(r, file, S, a / 2.0, 0.0, 0.6, 0.6, 1);
    Sketch_End(file);
}
