// Small numeric and line-geometry tools of the material library: squares,
// interpolation in tables and along lines, the scale of a drawing in a box,
// intersections of lines, segments and circles, tests of points against
// lines.  The tolerance of the tests is 1e-6.
#pragma once

constexpr double kCtoolsTolerance = 1e-6;

double Square(double x);  // x x
double Cube(double x);    // x (x x)
// -1 below -1e-6, +1 above 1e-6, else 0.
int Sign_Eps(double x);
// sign(a) * trunc(|a|/step + 0.5555555555555556) * step; a step of 0 counts as 1.
double Round_To_Step(double a, double step);
double Point_Distance(double x1, double y1, double x2, double y2);
void Exchange_Doubles(double* a, double* b);
// Roots of x^2 + p x + q = 0: 0 with r1 >= r2, or 1 and both 0 when complex.
int Quadratic_Roots(double p, double q, double* r1, double* r2);

// y at x on the line through (x1, y1), (x2, y2); 1 when x lies between x1
// and x2, 0 when extrapolated (y is stored all the same) or the line is
// vertical off x (y = 0).
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y);
int Interpolate_Linear_2(double x1, double y1, double x2, double y2, double x, double* y);
// Interpolation between two lines i = 1, 2 of a family at levels s_i, each
// through (ua_i, va_i) and (ub_i, vb_i).  Mode 1: u is known, v is found;
// else v is known, u is found.  1 when inside both lines and [s1, s2].
int Interpolate_Between_Lines(double s1, double ua1, double ub1, double va1, double vb1, double s2,
                              double ua2, double ub2, double va2, double vb2, double s, double* v,
                              double* u, int mode);

// Simpson's rule over n equidistant values on [a, b] (n >= 3); one value
// gives itself, two their mean.
double Simpson_Integral(double a, double b, int n, const double* values);

// Factor that fits a drawing a x b into a box c x d (exact != 0: 100/n with
// n the percentage rounded up; else n snapped to 1, 2, 3, 4, 5, 10, 15, ...,
// 30 and then multiples of 5).
double Choose_Drawing_Scale(double a, double b, double c, double d, int exact);

// Intersection of line 1-2 with line 3-4: 0, or 1 and (0, 0) when parallel.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y);
// Intersection of segment 1-2 with segment 3-4: 0 inside both, -1 outside
// (cells 0), 1 parallel (cells 0) or degenerate.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double* x, double* y);
// 1 when the segments cross; the first point of either segment does not
// count, the second does.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);
int Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double tol);
double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);
// An intersection of circle A (ra) with circle B (rb): 0, or 1 when they do
// not meet or share their centre.  side picks one of two points; either cell
// may be NULL.
int Intersect_Circles(double xa, double ya, double ra, double xb, double yb, double rb, int side,
                      double* x, double* y);
