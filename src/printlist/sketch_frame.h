// The frame of every explanatory sketch of the print list: Sketch_Begin
// fits the sketch into a graphic block of at most 16 cm by 5 cm of paper,
// at the caller's fixed scale when it fits there, else at a chosen one, and
// returns the scale for the sketch routine (model mm per paper cm);
// Sketch_End closes the block and writes the note on scale beside a
// narrow sketch.  One sketch is open at a time.
#pragma once

#include <cstdio>

// The box of the sketch opened last, cm of paper, margins included.
struct Sketch_Frame_State {
    double box_width;
    double box_height;
    int open;  // a graphic block is open
};
extern Sketch_Frame_State Sketch_Frame;

// a, b the two widths (mm; the sketch is a + b wide), c its height (mm);
// margins e (twice on the right), f (top), g (right), h (bottom) in cm; l
// the fixed scale denominator (0.001 or less: choose).  A sketch without
// width or height opens nothing and returns l.
double Sketch_Begin(double a, double b, double c, double e, double f, double g, double h, double l,
                    FILE* file);
// Nothing when Sketch_Begin opened no graphic.
void Sketch_End(FILE* file);
