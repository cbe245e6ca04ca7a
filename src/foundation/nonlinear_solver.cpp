// Powell's hybrid method: our outer iteration on the MINPACK kernels of the
// cminpack library (dogleg, qrfac, qform, r1updt, r1mpyq, enorm, fdjac1).
#include "foundation/nonlinear_solver.h"

#include <cminpack.h>

#include <algorithm>
#include <cmath>

namespace {

// Fixed settings and counters of the last call (module state, overwritten
// by every call; the evaluation counts are not handed back).
struct Hybrid_Settings {
    double xtol;
    int mode;
    double factor;
    int nprint;
    int lr;
    int nfev;
    int njev;
} Settings;

// One problem for the shared outer iteration: the residuals, the Jacobian
// and, for hybrj, the step-shortening call.
struct Hybrid_Problem {
    int n;
    double* x;
    double* fvec;
    double* fjac;
    int ldfjac;
    int maxit;
    double* diag;
    double* r;
    double* qtf;
    double* wa1;
    double* wa2;
    double* wa3;
    double* wa4;
    int* iterations;
    // Each returns the iflag after the call (negative: stop).
    int (*residuals)(Hybrid_Problem& p, double* at, double* out);
    int (*jacobian)(Hybrid_Problem& p);
    int (*shorten_step)(Hybrid_Problem& p, double* step);  // null: no iflag-3 call
    Hybrj_Function fcn_j;
    Hybrd_Function fcn_d;
    int ml, mu;
    double epsfcn;
};

// The QR factorisation of the Jacobian: Q' fvec into qtf, the triangular
// factor into r (packed by rows), Q into fjac.  wa1 to wa3 are work arrays.
void Factor_Jacobian(Hybrid_Problem& p) {
    const int n = p.n, ld = p.ldfjac;
    double* const fjac = p.fjac;
    double* const qtf = p.qtf;
    double* const wa1 = p.wa1;
    int iwa[1];
    qrfac(n, n, fjac, ld, 0, iwa, 1, wa1, p.wa2, p.wa3);
    // qtf = Q' fvec
    for (int i = 0; i < n; ++i) qtf[i] = p.fvec[i];
    for (int j = 0; j < n; ++j) {
        if (fjac[j + j * ld] != 0.) {
            double sum = 0.;
            for (int i = j; i < n; ++i) sum += fjac[i + j * ld] * qtf[i];
            double temp = -sum / fjac[j + j * ld];
            for (int i = j; i < n; ++i) qtf[i] += fjac[i + j * ld] * temp;
        }
    }

    // The triangular factor into r (packed by rows).
    double* const r = p.r;
    for (int j = 0; j < n; ++j) {
        int l = j;
        for (int i = 0; i < j; ++i) {
            r[l] = fjac[i + j * ld];
            l += n - i - 1;
        }
        r[l] = wa1[j];
    }
    qform(n, n, fjac, ld, wa1);
}

// The ratio of the actual to the predicted reduction of the step -wa1 (the
// residual norms fnorm before and fnorm1 after it; the actual reduction
// into *actred, -1 when the norm grew).  wa3 keeps Q' fvec + R step for the
// update.
double Reduction_Ratio(Hybrid_Problem& p, double fnorm, double fnorm1, double* actred) {
    const int n = p.n;
    const double* const r = p.r;
    double* const wa3 = p.wa3;
    if (fnorm1 < fnorm) {
        double d = fnorm1 / fnorm;
        *actred = 1. - d * d;
    }
    int l = 0;
    for (int i = 0; i < n; ++i) {
        double sum = 0.;
        for (int j = i; j < n; ++j) sum += r[l++] * p.wa1[j];
        wa3[i] = p.qtf[i] + sum;
    }
    double temp = enorm(n, wa3);
    double prered = 0.;
    if (temp < fnorm) {
        double d = temp / fnorm;
        prered = 1. - d * d;
    }
    return prered > 0. ? *actred / prered : 0.;
}

// Broyden's rank-one update of the factored Jacobian (Q in fjac, R in r)
// and of qtf after a step of scaled length pnorm; qtf takes Q' fvec of the
// trial point when the step was accepted.
void Rank_One_Update(Hybrid_Problem& p, double pnorm, bool accepted) {
    const int n = p.n, ld = p.ldfjac;
    for (int j = 0; j < n; ++j) {
        double sum = 0.;
        for (int i = 0; i < n; ++i) sum += p.fjac[i + j * ld] * p.wa4[i];
        p.wa2[j] = (sum - p.wa3[j]) / pnorm;
        p.wa1[j] = p.diag[j] * (p.diag[j] * p.wa1[j] / pnorm);
        if (accepted) p.qtf[j] = sum;
    }
    int sing;
    r1updt(n, n, p.r, Settings.lr, p.wa1, p.wa2, p.wa3, &sing);
    r1mpyq(n, n, p.fjac, ld, p.wa2, p.wa3);
    r1mpyq(1, n, p.qtf, 1, p.wa2, p.wa3);
}

// The outer iteration of MINPACK's hybrj/hybrd with the three additions.
// Returns info (or the negative iflag of a user stop).
int Hybrid_Iterate(Hybrid_Problem& p) {
    const double p1 = 0.1, p5 = 0.5, p001 = 0.001, p0001 = 1e-4;
    const int n = p.n;
    double* const x = p.x;
    double* const fvec = p.fvec;
    double* const diag = p.diag;
    double* const r = p.r;
    double* const qtf = p.qtf;
    double* const wa1 = p.wa1;
    double* const wa2 = p.wa2;
    double* const wa3 = p.wa3;
    double* const wa4 = p.wa4;
    const double epsmch = dpmpar(1);
    Settings.nfev = Settings.njev = 0;

    int iflag = p.residuals(p, x, fvec);
    Settings.nfev = 1;
    if (iflag < 0) return iflag;
    double fnorm = enorm(n, fvec);

    int& iter = *p.iterations;
    iter = 1;
    int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
    double delta = 0, xnorm = 0;
    int info = 0;
    for (;;) {  // outer loop: a new Jacobian
        bool jeval = true;
        iflag = p.jacobian(p);
        if (iflag < 0) return iflag;

        Factor_Jacobian(p);

        if (iter == 1) {  // mode 2: diag as given
            for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
            xnorm = enorm(n, wa3);
            delta = Settings.factor * xnorm;
            if (delta == 0.) delta = Settings.factor;
        }

        for (;;) {  // inner loop: steps with rank-one updates
            dogleg(n, r, Settings.lr, diag, qtf, delta, wa1, wa2, wa3);
            if (p.shorten_step) {
                iflag = p.shorten_step(p, wa1);
                if (iflag < 0) return iflag;
            }

            for (int j = 0; j < n; ++j) {
                wa1[j] = -wa1[j];
                wa2[j] = x[j] + wa1[j];
                wa3[j] = diag[j] * wa1[j];
            }
            double pnorm = enorm(n, wa3);
            if (iter == 1) delta = std::min(delta, pnorm);

            iflag = p.residuals(p, wa2, wa4);
            ++Settings.nfev;
            if (iflag < 0) return iflag;
            double fnorm1 = enorm(n, wa4);

            double actred = -1.;
            const double ratio = Reduction_Ratio(p, fnorm, fnorm1, &actred);

            if (ratio < p1) {
                ncsuc = 0;
                ++ncfail;
                delta = p5 * delta;
            } else {
                ncfail = 0;
                ++ncsuc;
                if (ratio >= p5 || ncsuc > 1) delta = std::max(delta, pnorm / p5);
                if (std::fabs(ratio - 1.) <= p1) delta = pnorm / p5;
            }

            if (ratio >= p0001) {  // accepted: x and fvec take the trial point
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                    fvec[j] = wa4[j];
                }
                xnorm = enorm(n, wa2);
                fnorm = fnorm1;
                ++iter;
            }

            ++nslow1;
            if (actred >= p001) nslow1 = 0;
            if (jeval) ++nslow2;
            if (actred >= p1) nslow2 = 0;

            if (delta <= Settings.xtol * xnorm || fnorm == 0.) return 1;
            if (iter >= p.maxit) info = 2;  // accepted iterations, not evaluations
            if (p1 * std::max(p1 * delta, pnorm) <= epsmch * xnorm) info = 3;
            if (nslow2 == 5) info = 4;
            if (nslow1 == 10) info = 5;
            if (info != 0) return info;

            if (ncfail == 2) break;  // recompute the Jacobian

            Rank_One_Update(p, pnorm, ratio >= p0001);
            jeval = false;
        }
    }
}

// ---- hybrj: user Jacobian -------------------------------------------------

int Residuals_J(Hybrid_Problem& p, double* at, double* out) {
    int iflag = 1;
    p.fcn_j(&p.n, at, out, p.fjac, &p.ldfjac, &iflag);
    return iflag;
}

int Jacobian_J(Hybrid_Problem& p) {
    int iflag = 2;
    p.fcn_j(&p.n, p.x, p.fvec, p.fjac, &p.ldfjac, &iflag);
    ++Settings.njev;
    return iflag;
}

int Shorten_Step_J(Hybrid_Problem& p, double* step) {
    int iflag = 3;
    p.fcn_j(&p.n, p.x, step, p.fjac, &p.ldfjac, &iflag);
    return iflag;
}

// ---- hybrd: forward-difference Jacobian ----------------------------------

Hybrd_Function Current_Hybrd;  // the user function behind the difference kernel

int Residuals_D(Hybrid_Problem& p, double* at, double* out) {
    int iflag = 1;
    p.fcn_d(&p.n, at, out, &iflag);
    return iflag;
}

// fdjac1 evaluates through the library's calling convention; the user
// function always sees iflag 1.
int Difference_Function(void*, int n, const double* x, double* fvec, int) {
    int iflag = 1;
    Current_Hybrd(&n, const_cast<double*>(x), fvec, &iflag);
    return iflag;
}

int Jacobian_D(Hybrid_Problem& p) {
    Current_Hybrd = p.fcn_d;
    int iflag = fdjac1(Difference_Function, nullptr, p.n, p.x, p.fvec, p.fjac, p.ldfjac, p.ml, p.mu,
                       p.epsfcn, p.wa1, p.wa2);
    Settings.nfev += std::min(p.ml + p.mu + 1, p.n);
    return iflag;
}

// Work areas in MINPACK order: diag, qtf, wa1 to wa4, r.
void Carve_Work(Hybrid_Problem& p, double* wa) {
    int n = p.n;
    p.diag = wa;
    p.qtf = wa + n;
    p.wa1 = wa + 2 * n;
    p.wa2 = wa + 3 * n;
    p.wa3 = wa + 4 * n;
    p.wa4 = wa + 5 * n;
    p.r = wa + 6 * n;
    for (int j = 0; j < n; ++j) p.diag[j] = 1.0;
}

// The start common to hybrj and hybrd: the fixed settings, the sizes and
// the arrays of the problem.
Hybrid_Problem Start_Problem(int n, double* x, double* fvec, int ldfjac, int maxit, int* iterations,
                             double xtol) {
    Settings.xtol = xtol;
    Settings.mode = 2;
    Settings.factor = 100.0;
    Settings.nprint = 0;
    Settings.lr = n * (n + 1) / 2;
    Hybrid_Problem p = {};
    p.n = n;
    p.x = x;
    p.fvec = fvec;
    p.ldfjac = ldfjac;
    p.maxit = maxit;
    p.iterations = iterations;
    return p;
}

// The iteration's info as both solvers report it (5 is reported as 4).
int Reported_Info(int result) {
    return result == 5 ? 4 : result;
}

}  // namespace

int Solve_Hybrj(Hybrj_Function fcn, int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                double* tol, int* maxit, int* info, double* wa, int* lwa, int* iterations) {
    *info = 0;
    *iterations = 0;
    if (*n <= 0 || *ldfjac < *n || *tol < 0. || *lwa < *n * (*n + 13) / 2) return 0;
    if (*maxit < 1) *maxit = 200;
    Hybrid_Problem p = Start_Problem(*n, x, fvec, *ldfjac, *maxit, iterations, *tol);
    p.fjac = fjac;
    p.residuals = Residuals_J;
    p.jacobian = Jacobian_J;
    p.shorten_step = Shorten_Step_J;
    p.fcn_j = fcn;
    Carve_Work(p, wa);
    *info = Reported_Info(Hybrid_Iterate(p));
    return 0;
}

int Solve_Hybrd(Hybrd_Function fcn, int* n, double* x, double* fvec, double* tol, int* maxit,
                double* epsfcn, int* info, double* wa, int* lwa, int* iterations) {
    *info = 0;
    *iterations = 0;
    if (*n <= 0 || *tol < 0. || *lwa < *n * (3 * *n + 13) / 2) return 0;
    if (*maxit <= 0) *maxit = 200;
    if (*epsfcn < 0.) *epsfcn = 0.;
    Hybrid_Problem p = Start_Problem(*n, x, fvec, *n, *maxit, iterations, *tol);
    p.residuals = Residuals_D;
    p.jacobian = Jacobian_D;
    p.fcn_d = fcn;
    p.ml = p.mu = *n - 1;
    p.epsfcn = *epsfcn;
    Carve_Work(p, wa);
    p.fjac = p.r + Settings.lr;
    *info = Reported_Info(Hybrid_Iterate(p));
    return 0;
}
