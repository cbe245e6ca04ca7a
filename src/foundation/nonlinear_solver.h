// Drivers of Powell's hybrid method (MINPACK hybrj / hybrd), the general
// nonlinear solver under the thin-walled and the composite section models.
// All arguments by address, as in the MINPACK interface. Not reentrant.
//
// The method differs from the published routines in three ways:
//  - `iterations` returns the number of accepted iterations (1 before the
//    first one, raised after every step that replaces x and fvec);
//  - termination 2 comes when that number reaches the maximum given, so the
//    maximum limits accepted iterations, not function evaluations;
//  - (Solve_Hybrj only) after each dogleg step the user function is called
//    with iflag 3, the current x and the step in the place of fvec (before
//    its sign change into the correction of x); it may shorten the step.
// A negative iflag set by the user function ends at once with info = iflag.
// info: 0 bad arguments, 1 converged (relative error in x at most tol),
// 2 iteration limit, 3 tol too small, 4 no reasonable progress.
#pragma once

// iflag 1: residuals into fvec; 2: Jacobian into fjac (column j = d/dx[j],
// column-major with leading dimension *ldfjac); 3: may shorten the step in fvec.
using Hybrj_Function = void (*)(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                int* iflag);
// Always called with iflag 1.
using Hybrd_Function = void (*)(int* n, double* x, double* fvec, int* iflag);

// lwa >= n (n + 13) / 2; a maximum below 1 becomes 200 (written back).
int Solve_Hybrj(Hybrj_Function fcn, int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                double* tol, int* maxit, int* info, double* wa, int* lwa, int* iterations);

// lwa >= n (3 n + 13) / 2; a maximum below 1 becomes 200 and a negative
// epsfcn 0 (both written back).
int Solve_Hybrd(Hybrd_Function fcn, int* n, double* x, double* fvec, double* tol, int* maxit,
                double* epsfcn, int* info, double* wa, int* lwa, int* iterations);
