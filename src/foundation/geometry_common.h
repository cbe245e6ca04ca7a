// Building blocks shared by the line, circle and polygon operations of the
// plane-geometry library.
#pragma once

#include <vector>

// Slope form of the line through (xa, ya) and (xb, yb): a line with
// -0.00001 < xa - xb < 0.00001 is vertical and gets the slope 1e100.
struct Slope_Line {
    double m;
    double c;  // intercept: y = m x + c
    bool vertical;
};
Slope_Line Plane_Slope_Form(double xa, double ya, double xb, double yb);

// Crossing point of two lines in slope form; x1 is the x of the first line's
// first point, x3 that of the second line's.  False for parallel lines (both
// vertical, or slopes within 0.00001), which leaves X and Y alone.
bool Plane_Slope_Crossing(const Slope_Line& a, double x1, const Slope_Line& b, double x3, double* X,
                          double* Y);

// v within e1..e2 (either order) at n decimals: up to half a unit of the last
// decimal beyond either end counts as inside.
bool Plane_In_Range(double v, double e1, double e2, int decimals);

// Hands a list of points to the caller's arrays from the counted allocator:
// they are resized to the count, or freed and set to NULL when the list is
// empty.  Returns the count.
int Plane_Return_Points(const std::vector<double>& xs, const std::vector<double>& ys, double** px,
                        double** py);

// Both coordinate differences give 0 at n decimals.
bool Plane_Points_Coincide(double xa, double ya, double xb, double yb, int decimals);
