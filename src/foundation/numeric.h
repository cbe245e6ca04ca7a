// Rounding, guarded power, digit count, tolerant sorting and extremes of
// arrays of doubles.  Intermediates are carried in extended precision
// (long double, 64-bit significand) and delivered as doubles: this decides
// near-ties, 2.675 (stored just below) to two decimals gives 2.67.
#pragma once

// Two doubles a and b count as equal when -0.00001 < a - b < 0.00001.
constexpr double kSortTolerance = 0.00001;

// x rounded to n decimals, halves upwards for either sign (-0.125 -> -0.12).
// Rounds printed numbers and tolerant comparisons everywhere: two values are
// equal at n decimals when the rounded absolute difference is 0.
double Round_To_Decimals(double x, int n);
// 0 for x <= 0; x*x for e == 2; else pow(x, e).
double Power_Positive(double x, double e);
// Material factor epsilon = sqrt(f_ref/f_y * E/E_ref) of the
// width-to-thickness limits (EN 1993-1-1: 235 and 210000 N/mm²); a strength
// or modulus of 0 or less leaves its ratio out.
double Epsilon_Factor(double f_ref, double f_y, double E_ref, double E);
// Number of decimal digits of a (1 for 0 and negative a).
int Count_Integer_Digits(int a);
void Swap_Doubles(double* a, double* b);

// Index of the first smallest (flag 0) or largest value; 0 when n < 2.
int Index_Of_Extreme(int n, const double* values, int flag);

// Result of the last extreme scan.
struct Extremes_Record {
    double largest = -1e100;
    double smallest = 1e100;
    int index_of_largest = -1;
    int index_of_smallest = -1;
};
extern Extremes_Record Last_Extremes;

double Array_Max_Value(int n, const double* values);  // -1e100 when n <= 0
double Array_Min_Value(int n, const double* values);  // 1e100 when n <= 0
int Array_Max_Index(int n, const double* values);     // -1 when n <= 0
int Array_Min_Index(int n, const double* values);     // -1 when n <= 0

// Sorts with the tolerant comparison; ascending != 0 puts the smaller first.
// The order among tolerantly equal values is unspecified.
void Sort_Doubles(int n, double* values, int ascending);
// indices[] = 0..n-1 ordered by values[indices[i]]; values untouched.
void Sort_Index_Doubles(int n, const double* values, int* indices, int ascending);
void Sort_Index_Doubles_Asc(const double* values, int* indices, int n);
void Sort_Index_Ints(int n, const int* values, int* indices, int ascending);
