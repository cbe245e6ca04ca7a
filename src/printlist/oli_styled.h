// Shapes of the print-list sketches in the colours of plot-style rows
// (oli_colours.h) instead of RGB values.  Each writer draws into the open
// graphic block inside its own attribute scope; lengths are drawing units,
// angles of arcs degrees.  "Row colour" sets the drawing colour only for a
// usable row 0 to 29 (Plot_Set_Style_Color); "pen code" is the line " 4 n".
#pragma once

// Nothing when row or pen is negative.
void Plot_Line_Styled(double x1, double y1, double x2, double y2, int row, int pen);

// A fill row of 0 or more fills the circle with its colour and the pattern;
// a pen of 0 or more writes the pen code and the outline row's colour; the
// outline circle is always drawn.
void Plot_Circle_Styled(double xc, double yc, double radius, int fill_row, int fill_pattern,
                        int pen, int outline_row);

// An n-gon (1 <= n <= 64) of radius r1, with an inner edge of radius r2 when
// 0 < r2 < r1 or r1 < r2 < 0, filled in the fill row's colour; outlined with
// pen 2 in the outline row's colour when pen and outline row are both 0 or
// more.  Nothing when the fill row is negative or both pen and outline row
// are negative.
void Plot_Ring_Styled(double xc, double yc, double r1, double r2, int n, int fill_row,
                      int fill_pattern, int pen, int outline_row);

// Mode 0 with |w| >= 0.01: a filled band of width w along the line; else the
// line itself.
void Plot_Wide_Line(double x1, double y1, double x2, double y2, double w, int mode);

// An arc band about (xc, yc) through the points at multiples of 11.25
// degrees, counted from the negative x axis, from start over sweep (at most
// 33 points, one full turn): filled in the fill row's colour and outlined by
// wide lines of the given width and mode in the outline row's colour, each
// where its row is 0 or more.  Nothing for a sweep below 0.001.
void Plot_Arc_Styled(double xc, double yc, double r, double start, double sweep, int fill_row,
                     int fill_pattern, int outline_row, double width, int mode);

// Label of a reinforcement layer on a blank box: count n, the diameter sign,
// the bar diameter d (cm, printed in mm) and the spacing s, e.g. "5î12/15".
// Nothing for d < 0.001 or for n < 1 without spacing (s < 0.01).
void Plot_Bar_Label(double x, double y, int n, double d, double s);
