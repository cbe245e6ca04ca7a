// Cross-section values of a plane polygon: n corners in two arrays, closed by
// the edge from the last corner back to the first.  Counter-clockwise corners
// (y axis up) give positive areas and moments, clockwise ones negative; the
// functions that take the absolute value say so.
#pragma once

struct Polygon_Point {
    double x;
    double y;
};

double Polygon_Area(int n, const double xs[], const double ys[]);  // |A|; 0 for n <= 0
// Centroid with the signed area; n < 1 gives not-a-number.  Returns 0.
int Polygon_Centroid(int n, const double xs[], const double ys[], double* x, double* y);
Polygon_Point Polygon_Centroid_Point(int n, const double xs[], const double ys[]);
double Polygon_Perimeter(int n, const double xs[], const double ys[]);  // closing edge included
double Polygon_Moment_Sx(int n, const double xs[], const double ys[]);  // first moment about x
double Polygon_Moment_Sy(int n, const double xs[], const double ys[]);  // first moment about y
double Polygon_Inertia_Ix(int n, const double xs[], const double ys[]);
double Polygon_Inertia_Iy(int n, const double xs[], const double ys[]);
double Polygon_Inertia_Ixy(int n, const double xs[], const double ys[]);

// The rectangle a x b with the polygon's area and the ratio b / a of its own
// principal moments equal to sqrt(I1 / I2), and the principal angle
// (-pi/4 .. pi/4).  The corners are moved in place so that they hold the
// coordinates relative to the centroid afterwards.  n < 1 leaves the arrays
// alone and gives not-a-number; so does a polygon with Ix = Iy and Ixy = 0
// (a square), whose principal axes are not defined.  Returns 0.
int Polygon_Equivalent_Rectangle(int n, double xs[], double ys[], double* a, double* b,
                                 double* angle);
