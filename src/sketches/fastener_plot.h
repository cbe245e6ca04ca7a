// Single fasteners in the print-list sketches: a bolt, rivet, injection bolt
// or pin seen from the side through the clamped plates, and a bolt head or
// nut seen along its axis.  Drawn into the open graphic block in drawing
// units (mm of the drawn part, y up); the FILE arguments are the callers'
// print lists and are not written to.
#pragma once

#include <cstdio>

struct Bolt;

// While set (initially 1) bolts and bolt end views use pen 2 and a bolt of
// standard size gets its size label; while 0 pen 1 and no label.  Rivets and
// pins always use pen 2.
extern int Fastener_Emphasis;
int Set_Fastener_Emphasis(int on);

// One fastener on the vertical axis x; u is the drawing length of one paper
// centimetre.  Bolts and injection bolts: plate 1 from y - t1 to y, a gap or
// packing t3, plate 2 of thickness t2 above; thread_in_plate1 lets the
// thread start in plate 1.  Rivets: the same plates.  Pins: the middle plate
// t1 centred at y, the outer plates t2 at gaps t4 on both sides.  A kind
// outside 0..3 draws nothing.
void Plot_Fastener(FILE* file, double u, double x, double y, const Bolt* bolt, double t1, double t2,
                   double t3, double t4, int thread_in_plate1);

// Head or nut seen along the axis about (x, y), with its washer (washers on
// both sides) and the hidden shank; dimensions of d_p and e when asked.
void Plot_Bolt_Hexagon(FILE* file, double u, double x, double y, const Bolt* bolt,
                       int with_dimensions);

// A hexagon head or nut from the side, hanging down from y: upper chamfer h3,
// body h1, lower chamfer h2, width w; filled in the row and pattern.
void Plot_Hexagon_Side_View(int row, int pattern, double x, double y, double h1, double h2,
                            double h3, double w);
