// Numeric building blocks of the thin-walled section solver.
#pragma once

// Gaussian elimination without pivoting on a dense n x n matrix (row order).
// An unknown whose diagonal is exactly 0.0 is inactive: it takes part in no
// elimination step and its solution is 0. The right-hand sides receive the
// solution; mode 3 solves b1, b2 and b3 at once, any other mode b1 only.
void DWQB_Gauss_Solve(double* matrix, int n, double* b1, double* b2, double* b3, int mode);
void DWQB_Gauss_Solve_1(double* matrix, int n, double* b);

// Principal transformation of the symmetric tensor [a c; c b], regularised
// so that it is always invertible: returns 1 when both eigenvalues are
// significant (tensor unchanged), 0 when the negligible one was replaced by
// 1e-6 times the other (tensor rebuilt). *inverse_det = 1 / (I1 I2).
int DWQB_Principal_2x2(double* a, double* b, double* c, double* inverse_det);

// Value at s of the line polynomial through f(-1), f(+1) with deviations
// d[0..3] from the straight line at s = -0.6, -0.2, 0.2, 0.6.
double DWQB_Line_Poly_Value(const double d[4], double f_start, double f_end, double s);

// Intersection of the two offset curves of DWQB_Intersect from the start
// pair (sA, sB); 1 on success. The solution is written in every case.
int DWQB_Solve_Intersection(double* sa, double* sb, double sa0, double sb0);

int DWQB_Compare_Int(const void* a, const void* b);

// Diagnostic output of the solver on standard output, as printf.
void DWQB_Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
