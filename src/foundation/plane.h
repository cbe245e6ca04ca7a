// Plane geometry on point sets (a count and two parallel arrays x[], y[]):
// local frames, direction angles, points and lines.  Angles in radians
// unless the name says degrees.  Intermediates in extended precision.
//
// Line direction of P1 -> P2 (cosine c, sine s): when -0.00001 < x2 - x1 <
// 0.00001 the line is vertical, upwards (c = cos(pi/2), s = 1) when y2 > y1,
// else downwards (c = cos(3pi/2), s = -1), also for coinciding points;
// otherwise t = atan(dy/dx) (+ pi when x2 < x1).  Line coordinates of a point:
// u = c*x + s*y along the line, w = c*y - s*x across it (positive on the left).
#pragma once

#include "foundation/constants.h"

constexpr double kPlaneTolerance = 0.00001;

struct Line_Direction {
    double c;
    double s;
};
// Cosine and sine of the direction P1 -> P2 by the rule above.
Line_Direction Plane_Line_Direction(double x1, double y1, double x2, double y2);

// Local frame: origin (x0, y0), x axis at angle a, scale s:
// u = s*(cos a*(x-x0) + sin a*(y-y0)), w = s*(cos a*(y-y0) - sin a*(x-x0)).
void Plane_Points_To_Local(double* x, double* y, int n, double x0, double y0, double a, double s);
void Plane_Points_To_Global(double* x, double* y, int n, double x0, double y0, double a, double s);
// As Plane_Points_To_Local, then the values rounded half away from zero.
void Plane_Points_To_Local_Int(double* x, double* y, int n, double x0, double y0, double a,
                               double s, int* ix, int* iy);

double Plane_Line_Angle(double x1, double y1, double x2, double y2);       // in (-pi/2, 3pi/2)
double Plane_Line_Angle_Full(double x1, double y1, double x2, double y2);  // in [0, 2pi)
// Angle in [0, pi] between P1 -> P2 and P3 -> P4 (0 for a zero-length direction).
double Plane_Vector_Angle(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4);
// Direction bisecting the smaller angle between a and b, all in degrees.
double Plane_Bisector_Degrees(double a, double b);
// The same for directions in radians.
double Plane_Bisector_Converted(double a, double b);
// a plus the smallest multiple of 2pi that makes it non-negative at 4 decimals.
double Plane_Angle_Nonnegative(double a);
// Extent of the points along direction a; 2e100 when n <= 0.
double Plane_Points_Width(int n, const double* x, const double* y, double a);
double Plane_Mirror_Coordinate(double v, double m);

// Point at signed distance d along P1 -> P2 from P1 (from_end 0) or P2.
void Plane_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                            double* X, double* Y);
// From P1 for d > 0, from P2 for d <= 0; 1 when |d| exceeds the segment's length.
int Plane_Point_Beyond_Segment(double x1, double y1, double x2, double y2, double d, double* X,
                               double* Y);
// Moves the segment by d across it, to the left of P1 -> P2 for d > 0.
void Plane_Segment_Shift(double* x1, double* y1, double* x2, double* y2, double d);
// Replaces each point by the foot of its perpendicular on the line P1P2.
void Plane_Project_Points_On_Line(int n, double* x, double* y, double x1, double y1, double x2,
                                  double y2);
double Plane_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
// 1 when y equals the value of the line P1P2 at x to n decimals.
int Plane_Point_On_Line_Y(double x1, double y1, double x2, double y2, double x, double y, int n);
