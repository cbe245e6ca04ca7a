// Region operations on polygons (a count and two parallel arrays, closed
// implicitly): point in polygon by ray casting, the part of a polygon left of
// a directed line, the length of an outline inside another polygon, and the
// common area of two polygons by grid sampling.
#pragma once

// Result of Plane_Point_In_Polygon when the ray kept running through vertices
// and the test gave up undecided.
inline constexpr int kPointInPolygonUndecided = -1;

// 0 outside, 1 inside, 2 on the outline.  A ray that runs exactly through a
// vertex is turned and cast again, at most 60 times; after that the result
// is kPointInPolygonUndecided.
int Plane_Point_In_Polygon(int n, const double x[], const double y[], double px, double py);

// The vertices left of the directed line xs[0], ys[0] -> xs[1], ys[1] and the
// crossings of the edges with it, in vertex order, into the caller's arrays
// (resized through the counted allocator to 2n points; *count holds the
// points written).  1 when the line crosses an edge, else 0.
int Plane_Polygon_Clip_Line(int n, const double x[], const double y[], const double xs[2],
                            const double ys[2], int* count, double** px, double** py);

// Length of the outline of A that lies inside B.
double Plane_Polygon_Length_Inside(int na, const double xa[], const double ya[], int nb,
                                   const double xb[], const double yb[]);

// Common area of A and B sampled on a grid of up to 100 x 200 cells, and the
// extent of the common cells' centres (-2e100 when none).  1 when the area is
// positive.
int Plane_Polygons_Overlap_Grid(int na, const double xa[], const double ya[], int nb,
                                const double xb[], const double yb[], double* area, double* width,
                                double* height);
double Plane_Polygons_Overlap_Area(int na, const double xa[], const double ya[], int nb,
                                   const double xb[], const double yb[]);
