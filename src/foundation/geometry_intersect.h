// Intersections of lines, segments, rays and polylines in the plane.
// Lines and segments are given by two points; polylines by a count and two
// parallel arrays, with a closed flag that adds the edge from the last point
// back to the first.  The allocating variants resize the caller's arrays
// through the counted allocator (freed with Mem_Free_Null; NULL when nothing
// is found); the fixed variants write into arrays that hold 10 points.
#pragma once

// 0 and the crossing point of the lines P1P2 and P3P4; 1 and (0, 0) when
// they are parallel.
int Plane_Lines_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* X, double* Y);
// Crossing point of the two lines (0, 0 when parallel); 1 when it lies on both
// segments (5 decimals), else 0.
int Plane_Segments_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* X, double* Y);
// The same for the ray from P1 through P2 and the segment P3P4.
int Plane_Ray_Segment_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double* X, double* Y);
// Line A through (xa[0], ya[0]), (xa[1], ya[1]) against segment B: 1 when they
// cross on B, 2 when B lies on A, else 0.
int Plane_Line_Segment_Intersect(double* X, double* Y, const double xa[2], const double ya[2],
                                 const double xb[2], const double yb[2]);
// 1 and the common box of two parallel segments, else 0.
int Plane_Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* xlo, double* ylo, double* xhi,
                           double* yhi);

int Plane_Polyline_Line_Points(int n, const double x[], const double y[], int closed,
                               const double xa[2], const double ya[2], double** px, double** py);
int Plane_Polyline_Line_Points_Fixed(int n, const double x[], const double y[], int closed,
                                     const double xa[2], const double ya[2], double px[10],
                                     double py[10]);
int Plane_Polyline_Segment_Points(int n, const double x[], const double y[], int closed, double x1,
                                  double y1, double x2, double y2, double** px, double** py);
int Plane_Polyline_Segment_Points_Fixed(int n, const double x[], const double y[], int closed,
                                        double x1, double y1, double x2, double y2, double px[10],
                                        double py[10]);
int Plane_Polylines_Intersections(int na, const double xa[], const double ya[], int closed_a,
                                  int nb, const double xb[], const double yb[], int closed_b,
                                  double** px, double** py);
