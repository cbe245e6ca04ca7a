// Circles in the plane: position of a point, intersections with lines,
// segments, rays and polylines, the overlap of two circles and the regular
// polygon of equal area.  A circle is its centre (cx, cy) and radius r; a
// line or segment two points xa[2], ya[2] (A0, A1).  Intersection points come
// in px[2], py[2], ordered along A0 -> A1.
#pragma once

// 2 on the circle (5 decimals), 1 inside, 0 outside.
int Plane_Point_Circle_Position(double x, double y, double r, double cx, double cy);
// 0 no point (outputs untouched), 1 tangent (the touching point twice), 2 two points.
int Plane_Line_Circle_Intersect(double cx, double cy, double r, const double xa[2],
                                const double ya[2], double px[2], double py[2]);
// Number (0..2) of the line's intersection points that lie on the segment;
// with end_points 0 a point on A0 (first) or A1 (second) is not counted.
int Plane_Segment_Circle_Intersect(double cx, double cy, double r, const double xa[2],
                                   const double ya[2], int end_points, double px[2], double py[2]);
int Plane_Segment_Circle_Points(double cx, double cy, double r, const double xa[2],
                                const double ya[2], double px[2], double py[2]);
// The ray from A0 through A1.
int Plane_Ray_Circle_Intersect(double cx, double cy, double r, const double xa[2],
                               const double ya[2], double px[2], double py[2]);
// Intersection points of the open polyline, in arrays of the counted
// allocator (NULL when none); the fixed variant writes into arrays of 11
// points and stops once more than 9 are found.
int Plane_Polyline_Circle_Points(int n, const double x[], const double y[], double cx, double cy,
                                 double r, double** px, double** py);
int Plane_Polyline_Circle_Points_Fixed(int n, const double x[], const double y[], double cx,
                                       double cy, double r, double px[11], double py[11]);

// Overlap of two circles with radii r1, r2 and centre distance d: area, depth
// (along the line of centres) and chord.  1 when they overlap or touch, else 0
// with all outputs 0.  A circle lying wholly in the other gives its own area,
// and its diameter as depth and chord.
int Plane_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                         double* chord);
double Plane_Circle_Overlap_Area(double r1, double r2, double d);

// The n corners of the regular polygon with the area of the circle, the first
// at (cx + R, cy).  Returns 0; n < 3 (no polygon) writes nothing and returns 1.
int Plane_Equal_Area_Polygon(double r, double cx, double cy, int n, double x[], double y[]);
