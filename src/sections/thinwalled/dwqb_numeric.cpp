// Numeric building blocks of the thin-walled section solver.
#include "sections/thinwalled/internal/dwqb_numeric.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "foundation/nonlinear_solver.h"
#include "sections/thinwalled/dwqb_geometry.h"

namespace {

void Gauss(double* A, int n, double* const* rhs, int count) {
    if (n <= 0) return;
    auto a = [&](int i, int j) -> double& { return A[i * n + j]; };
    for (int k = 0; k < n; ++k) {
        if (a(k, k) == 0.0) continue;
        if (k == n - 1) break;
        for (int i = k + 1; i < n; ++i) {
            if (a(i, i) == 0.0) continue;
            double c = a(i, k) / a(k, k);
            for (int j = k + 1; j < n; ++j)
                if (a(j, j) != 0.0) a(i, j) -= c * a(k, j);
            for (int r = 0; r < count; ++r) rhs[r][i] -= c * rhs[r][k];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int r = 0; r < count; ++r) {
            double* x = rhs[r];
            if (a(i, i) == 0.0) {
                x[i] = 0.0;
                continue;
            }
            double sum = x[i];
            for (int j = i + 1; j < n; ++j)
                if (a(j, j) != 0.0) sum -= a(i, j) * x[j];
            x[i] = sum / a(i, i);
        }
    }
}

}  // namespace

// Out of line and opaque to the optimiser: with a constant exponent 2.0 the
// compiler would put x * x in place of the call.
[[gnu::noipa]] double DWQB_Library_Pow(double x, double k) {
    return std::pow(x, k);
}

void DWQB_Gauss_Solve(double* matrix, int n, double* b1, double* b2, double* b3, int mode) {
    double* rhs[3] = {b1, b2, b3};
    Gauss(matrix, n, rhs, mode == 3 ? 3 : 1);
}

void DWQB_Gauss_Solve_1(double* matrix, int n, double* b) {
    Gauss(matrix, n, &b, 1);
}

int DWQB_Principal_2x2(double* a, double* b, double* c, double* inverse_det) {
    double R = std::sqrt((*a - *b) * (*a - *b) + 4 * *c * *c);
    double I1 = (*a + *b + R) / 2, I2 = (*a + *b - R) / 2;
    bool significant =
        std::fabs(I1) >= 1e-6 * std::fabs(I2) && std::fabs(I2) >= 1e-6 * std::fabs(I1);
    if (!significant) {
        if (std::fabs(I2) < 1e-6 * std::fabs(I1))
            I2 = I2 < 0 ? -1e-6 * std::fabs(I1) : 1e-6 * std::fabs(I1);
        if (std::fabs(I1) < 1e-6 * std::fabs(I2))
            I1 = I1 < 0 ? -1e-6 * std::fabs(I2) : 1e-6 * std::fabs(I2);
    }
    // The inverse of the determinant for either sign; a zero tensor gives 0.
    double det = I1 * I2;
    *inverse_det = det != 0.0 ? 1.0 / det : 0.0;
    if (significant) return 1;
    double phi = std::atan2(-2 * *c, *a - *b) / 2;
    double co = std::cos(phi), si = std::sin(phi);
    *a = si * si * I2 + co * co * I1;
    *b = si * si * I1 + co * co * I2;
    *c = co * si * (I2 - I1);
    return 0;
}

double DWQB_Line_Poly_Value(const double d[4], double f_start, double f_end, double e) {
    double linear = ((1 - e) * f_start + (1 + e) * f_end) / 2;
    double inner = ((0.2 - e) * d[1] + (0.2 + e) * d[2]) * (0.36 - e * e) * 8.138020833333336 +
                   ((0.6 - e) * d[0] + (0.6 + e) * d[3]) * (0.04 - e * e) * (-4.069010416666667);
    return linear + (1 - e * e) * inner;
}

namespace {

// The point at which the residual found the curves close enough. The method
// stops there with info -1 while its x still holds the last accepted
// iterate (one step short; for two straight faces the start pair itself).
bool stopped_at_point;
double stop_point[2];

void Intersection_Residual(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
    DWQB_Intersect_Residual(n, x, fvec, fjac, ldfjac, iflag);
    if (*iflag < 0) {
        stopped_at_point = true;
        stop_point[0] = x[0];
        stop_point[1] = x[1];
    }
}

}  // namespace

int DWQB_Solve_Intersection(double* sa, double* sb, double sa0, double sb0) {
    int n = 2, ldfjac = 2, maxit = 50, lwa = 15, info = 0, iterations = 0;
    double x[2] = {sa0, sb0}, fvec[2] = {}, fjac[4] = {}, wa[15];
    double xtol = 0.001 * std::sqrt(DWQB_Intersect.tolerance);
    stopped_at_point = false;
    Solve_Hybrj(Intersection_Residual, &n, x, fvec, fjac, &ldfjac, &xtol, &maxit, &info, wa, &lwa,
                &iterations);
    if (info == -1 && stopped_at_point) {
        x[0] = stop_point[0];
        x[1] = stop_point[1];
    }
    if (sa) *sa = x[0];
    if (sb) *sb = x[1];
    return info == 1 || info == -1;
}

int DWQB_Compare_Int(const void* a, const void* b) {
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

void DWQB_Trace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
}
