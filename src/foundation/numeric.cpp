/*
 * Rounds, compares, sorts and scans doubles in plain arrays. The sorts go through qsort, whose
 * comparison routines receive only two elements, so an index sort first leaves its key array in a
 * file-level pointer that the routine reads back. The four Array_ functions run one common scan
 * and pick their result from Last_Extremes, which keeps the record of the last scan. The key
 * pointers and that record are shared by all callers, so two such calls must not overlap.
 */
#include "foundation/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

Extremes_Record Last_Extremes;

namespace {

using ext = long double;

// 10^0 .. 10^18, exact in extended precision.
constexpr ext kPowersOfTen[19] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                  1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

int Compare_Tolerant(double a, double b) {
    double d = a - b;
    if (d > -kSortTolerance && d < kSortTolerance) return 0;
    return a > b ? 1 : -1;
}

// Keys of the running index sort, read by the comparison routines.
const double* sort_key_doubles = nullptr;
const int* sort_key_ints = nullptr;

int Ascending_Doubles(const void* a, const void* b) {
    return Compare_Tolerant(*static_cast<const double*>(a), *static_cast<const double*>(b));
}
int Descending_Doubles(const void* a, const void* b) {
    // Swapped arguments reverse the order and leave a tie at 0.
    return Ascending_Doubles(b, a);
}

int Ascending_Index_Doubles(const void* a, const void* b) {
    return Compare_Tolerant(sort_key_doubles[*static_cast<const int*>(a)],
                            sort_key_doubles[*static_cast<const int*>(b)]);
}
int Descending_Index_Doubles(const void* a, const void* b) {
    return Ascending_Index_Doubles(b, a);
}

int Ascending_Index_Ints(const void* a, const void* b) {
    int x = sort_key_ints[*static_cast<const int*>(a)];
    int y = sort_key_ints[*static_cast<const int*>(b)];
    // Two comparisons instead of x - y, which would overflow for keys such as -2147483648 and 1.
    return (x > y) - (x < y);
}
int Descending_Index_Ints(const void* a, const void* b) {
    return Ascending_Index_Ints(b, a);
}

void Fill_Indices(int n, int* indices) {
    for (int i = 0; i < n; ++i) indices[i] = i;
}

// The scan shared by the four extreme functions.
void Scan_Extremes(int n, const double* values) {
    // The record outlives the call, so it is reset first; with n <= 0 these defaults are the
    // result.
    Last_Extremes = Extremes_Record{};
    for (int i = 0; i < n; ++i) {
        if (values[i] < Last_Extremes.smallest) {
            Last_Extremes.smallest = values[i];
            Last_Extremes.index_of_smallest = i;
        }
        // Not an else branch: the first value is normally both the smallest and the largest so
        // far.
        if (values[i] > Last_Extremes.largest) {
            Last_Extremes.largest = values[i];
            Last_Extremes.index_of_largest = i;
        }
    }
}

}  // namespace

double Round_To_Decimals(double x, int n) {
    if (n >= 0 && n <= 13)
        return double(std::floor(ext(x) * kPowersOfTen[n] + 0.5L) / kPowersOfTen[n]);
    if (n < 0) {  // to tens, hundreds, ...
        // For n = -2 the step is 100: 1250 gives floor(12.5 + 0.5) * 100 = 1300. Below -18 the
        // step stays at 10^18, the table's last entry.
        const ext step = kPowersOfTen[n < -18 ? 18 : -n];
        return double(std::floor(ext(x) / step + 0.5L) * step);
    }
    // More decimals than the table: through the text form.
    char text[200];
    // The small addend lifts a value stored just below a decimal half over it before the text form
    // rounds.
    int len = std::snprintf(text, sizeof text, "%.*lf", n, x + std::pow(10.0, -(n + 6)));
    if (len < 0 || len >= int(sizeof text)) return x;  // does not fit: unchanged
    return std::strtod(text, nullptr);
}

double Power_Positive(double x, double e) {
    if (x <= 0) return 0;
    if (e == 2) return x * x;
    return std::pow(x, e);
}

double Epsilon_Factor(double f_ref, double f_y, double E_ref, double E) {
    double q = 1.0;
    if (f_y > 0.0) q *= f_ref / f_y;
    if (E > 0.0) q *= E / E_ref;
    return std::sqrt(q);
}

int Count_Integer_Digits(int a) {
    ext x = a;
    int count = 0;
    do {
        // For 100, x runs through 10, 1 and 0.1, and the loop ends with count 3. Rounding x - 1 to
        // 8 decimals keeps the error of multiplying by 0.1 from ending the loop early where x
        // should be exactly 1.
        x = x * 0.1L;
        ++count;
    } while (!(std::floor((x - 1) * 1e8L + 0.5L) * 1e-8L < 0));
    return count;
}

void Swap_Doubles(double* a, double* b) {
    double t = *a;
    *a = *b;
    *b = t;
}

int Index_Of_Extreme(int n, const double* values, int flag) {
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (flag ? values[i] > values[best] : values[i] < values[best]) best = i;
    }
    return best;
}

double Array_Max_Value(int n, const double* values) {
    Scan_Extremes(n, values);
    return Last_Extremes.largest;
}
double Array_Min_Value(int n, const double* values) {
    Scan_Extremes(n, values);
    return Last_Extremes.smallest;
}
int Array_Max_Index(int n, const double* values) {
    Scan_Extremes(n, values);
    return Last_Extremes.index_of_largest;
}
int Array_Min_Index(int n, const double* values) {
    Scan_Extremes(n, values);
    return Last_Extremes.index_of_smallest;
}

void Sort_Doubles(int n, double* values, int ascending) {
    // Also keeps a negative n from turning into a huge size_t.
    if (n < 2) return;
    std::qsort(values, std::size_t(n), sizeof(double),
               ascending ? Ascending_Doubles : Descending_Doubles);
}

void Sort_Index_Doubles(int n, const double* values, int* indices, int ascending) {
    // Not n < 2 as in Sort_Doubles: a single element still needs its index 0 written.
    if (n < 1) return;
    Fill_Indices(n, indices);
    sort_key_doubles = values;
    std::qsort(indices, std::size_t(n), sizeof(int),
               ascending ? Ascending_Index_Doubles : Descending_Index_Doubles);
}

void Sort_Index_Doubles_Asc(const double* values, int* indices, int n) {
    Sort_Index_Doubles(n, values, indices, 1);
}

void Sort_Index_Ints(int n, const int* values, int* indices, int ascending) {
    if (n < 1) return;
    Fill_Indices(n, indices);
    sort_key_ints = values;
    std::qsort(indices, std::size_t(n), sizeof(int),
               ascending ? Ascending_Index_Ints : Descending_Index_Ints);
}
