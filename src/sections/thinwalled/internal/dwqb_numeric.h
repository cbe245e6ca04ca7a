// Numeric building blocks of the thin-walled section solver.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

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

// std::pow(x, 2.0) and std::pow(x, 3.0), bit for bit, mostly without the
// library call.  Where the exact power X lies within 7/16 ulp of the
// double q next to it (X - q found exactly with fma, up to 2^-50 ulp for the
// cube) and q is no power of two, X is in q's binade and every other double
// is at least 9/16 - 2^-50 ulp from X: glibc's pow, whose worst-case error
// is 0.54 ulp in round-to-nearest, returns q.  Elsewhere (near a tie, at a power of
// two, |x| outside [2^-300, 2^300]: subnormals, infinities, NaN) the library
// answers; pow(±0, 2) is +0 and pow(±0, 3) is ±0 (C, Annex F).
double DWQB_Library_Pow(double x, double k);  // std::pow, never folded into a product

namespace dwqb_detail {

// |r| <= 7/16 ulp(q), q normal and no power of two.
inline bool Nearest_Within(double q, double r) {
    const uint64_t bits = std::bit_cast<uint64_t>(q);
    const uint64_t exponent = (bits >> 52) & 0x7FF;
    if ((bits & 0xFFFFFFFFFFFFFull) == 0 || exponent <= 52 || exponent == 0x7FF) return false;
    return std::fabs(r) <= 0.4375 * std::bit_cast<double>((exponent - 52) << 52);
}

// x² - p exactly for p = x * x (rounded), without fma: Dekker's product of
// the halves of Veltkamp's split of x.  Exact where no product underflows or
// overflows, which |x| in [2^-300, 2^300] ensures (x² - p is then a multiple
// of 2^-704, the halves carry 26 bits each).  The same value as
// std::fma(x, x, -p), without the library call.
inline double Square_Error(double x, double p) {
    constexpr double split = 134217729.0;  // 2^27 + 1
    const double c = split * x;
    const double hi = c - (c - x);
    const double lo = x - hi;
    return ((hi * hi - p) + 2 * hi * lo) + lo * lo;
}

}  // namespace dwqb_detail

struct DWQB_Powers {
    double x2, x3;
};

// The square of DWQB_Pow_2_3 alone.
inline double DWQB_Pow_2(double x) {
    const uint64_t exponent = (std::bit_cast<uint64_t>(x) >> 52) & 0x7FF;
    if (exponent < 1023 - 300 || exponent > 1023 + 300)
        return x == 0 ? 0.0 : DWQB_Library_Pow(x, 2.0);
    const double p = x * x;
    const double e = dwqb_detail::Square_Error(x, p);  // x² = p + e
    if (dwqb_detail::Nearest_Within(p, e)) [[likely]]
        return p;
    return DWQB_Library_Pow(x, 2.0);
}

inline DWQB_Powers DWQB_Pow_2_3(double x) {
    const uint64_t exponent = (std::bit_cast<uint64_t>(x) >> 52) & 0x7FF;
    if (exponent < 1023 - 300 || exponent > 1023 + 300) {
        if (x == 0) return {0.0, x};
        return {DWQB_Library_Pow(x, 2.0), DWQB_Library_Pow(x, 3.0)};
    }
    const double p = x * x;
    const double e = std::fma(x, x, -p);  // x² = p + e
    const double q = p * x;
    const double f = std::fma(p, x, -q);  // x³ = q + f + e x
    const double d = f + e * x;
    const double s = q + d;  // s + r = q + d exactly (two-sum)
    const double b = s - q;
    const double r = (q - (s - b)) + (d - b);
    return {dwqb_detail::Nearest_Within(p, e) ? p : DWQB_Library_Pow(x, 2.0),
            dwqb_detail::Nearest_Within(s, r) ? s : DWQB_Library_Pow(x, 3.0)};
}
