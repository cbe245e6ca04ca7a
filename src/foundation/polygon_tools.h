// Polygon tools of the material library: point in polygon, offset of an
// outline, area/centroid/perimeter, common part of two polygons.
// A polygon is a count and two parallel arrays, closed implicitly.
#pragma once

// 1 when (px, py) lies inside the polygon; a point on the outline (within
// tol) gives 1 when tol > -1e-6 and 0 otherwise; n < 1 gives 0.
int Point_In_Polygon(int n, const double x[], const double y[], double px, double py, double tol);

// Largest polygon Offset_Polygon moves.
inline constexpr int kOffsetPolygonMaxPoints = 50;

// Moves every point by d along the bisector of its corner, outward for d > 0
// and inward for d < 0 whatever the orientation; the arrays are overwritten.
// 0: done.  1: nothing changed, because the polygon is degenerate (no area,
// all points alike, a chord without length) or has more than
// kOffsetPolygonMaxPoints points.
int Offset_Polygon(int n, double x[], double y[], double d);

// Centroid, area (not negative) and perimeter; an absent (NULL) cell is
// skipped.  A polygon without area (|A| <= 1e-6) has the centroid (0, 0).
void Polygon_Section_Values(int n, const double x[], const double y[], double* xs, double* ys,
                            double* area, double* perimeter);

// Status of Intersect_Polygons.
enum Intersect_Polygons_Status {
    Intersect_Polygons_Done = 0,
    // The trace left one polygon along an edge that crosses none of the
    // other's edges (touching or collinear edges): no result.
    Intersect_Polygons_No_Crossing = 1,
    // A polygon lying wholly in the other has more points than maxr.
    Intersect_Polygons_No_Room = 2,
};

// The common part of two polygons, traced clockwise, as at most maxr points in
// xr, yr (which hold maxr points) with the count in *nr.  On a status other
// than Done *nr is 0.
int Intersect_Polygons(const double x1[], const double y1[], int n1, const double x2[],
                       const double y2[], int n2, double xr[], double yr[], int* nr, int maxr);
