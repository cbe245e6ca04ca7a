// The outline curves that the thin-walled section solver keeps for every
// line of the current section model: sampled into arrays or drawn into the
// open print-list graphic.
#pragma once

// Points of the present curves, line after line: of every curve the ends
// of its segments (not its start t = -1).  A line gives at most n points,
// starting where the previous line's points end; the arrays take at most
// capacity points in all.  Returns the number written.
int Section_Line_Values_Sample(double* x, double* y, int n, int capacity);

// Every present curve as a polyline in style row 13, each point placed at
// (x0 + scale x, y0 + scale y).
void Section_Line_Values_Plot(double x0, double y0, double scale);
