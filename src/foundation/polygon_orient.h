// Orientation, bounds and vertex filters of polygons (a count and two
// parallel arrays, closed implicitly).  Counter-clockwise means a positive
// signed area in a frame with y pointing up.
#pragma once

// Reverse the point order in place when the polygon runs clockwise (counter-
// clockwise); a polygon without area keeps its order.
void Plane_Polygon_Counterclockwise(int n, double x[], double y[]);
void Plane_Polygon_Clockwise(int n, double x[], double y[]);
// xo = x, yo = h - y, then the copy made counter-clockwise.
void Plane_Polygon_Flip_Y(int n, const double x[], const double y[], double h, double xo[],
                          double yo[]);
// The corners of the w x h rectangle about (cx, cy), counter-clockwise from
// the lower left.
void Plane_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);
// Bounding box; 1e100 / -1e100 for no points.  Returns 0.
int Plane_Points_Bounds(int n, const double x[], const double y[], double* xmin, double* ymin,
                        double* xmax, double* ymax);
// Keeps the vertices where the outline turns left or runs straight (one pass)
// at the front of the arrays and returns their count; none kept leaves the
// arrays unchanged.
int Plane_Polygon_Drop_Reflex(int n, double x[], double y[]);
// Drops every vertex that coincides (5 decimals) with its successor; as above.
int Plane_Polygon_Drop_Duplicates(int n, double x[], double y[]);
