// Linear interpolation in tables of doubles.  Keys may rise or fall; outside
// the key range the table functions clamp to the end rows (within 0.00001
// beyond an end the end bracket is used) or, with the extrapolate flag,
// extend the end brackets.  A vertical step (two equal keys with different
// values) gives 1e100 for x >= 0 and -1e100 for x < 0.
#pragma once

// n rows (at least 2) of `stride` doubles: key in column kc, value in vc.
double Table_Column_Interpolate(const double table[], int n, int stride, double x, int kc, int vc,
                                int extrapolate);
// (rows + 1) x (cols + 1) doubles: row 0 holds an unused corner cell and the
// column keys, every further row its row key and its cols values.
double Table_Interpolate_2D(const double table[], int rows, int cols, double xr, double xc,
                            int extrapolate);
// Value at x of the polyline through the n points taken in x order (points
// with equal x keep their input order); extrapolates the end segments.
double Interpolate_Table(int n, const double xs[], const double ys[], double x);
