// Operations that reshape a polygon or polyline in place: scaling about the
// area centroid, growing by fixed amounts in x and y, pushing the vertices out
// along their corners' bisectors, the parallel offset with mitred corners, and
// the count of self-crossings.
#pragma once

// Every point moved to centroid + f (point - centroid).  Returns 0.
int Plane_Polygon_Scale(int n, double x[], double y[], double f);
// Every vertex moved away from the centroid by dx in x and dy in y on its
// side; a negative amount never carries a vertex across the centroid.
// Returns 0.
int Plane_Polygon_Grow_XY(int n, double x[], double y[], double dx, double dy);
// Every vertex moved by |d| along its corner's bisector to the outside.
// Returns 0.
int Plane_Polygon_Push_Vertices(int n, double x[], double y[], double d);
// Offsets by d to the left of the direction of travel (corners mitred): a
// closed polygon of n points for n > 0, an open polyline of -n points for
// n < 0.  Nothing happens for fewer than 2 or more than 99 points.
void Plane_Polyline_Offset(double x[], double y[], int n, double d);
// Number of crossings between the segments of the polyline (closed: polygon).
int Plane_Polyline_Self_Crossings(int n, const double x[], const double y[], int closed);
