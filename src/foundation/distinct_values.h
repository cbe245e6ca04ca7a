// Distinct values of an array and the sorting of two paired arrays.  Sorting
// uses the tolerant comparison of the numeric library (equal within 0.00001);
// "equal at n decimals" means the rounded absolute difference is 0.
#pragma once

// Sorts the values and keeps each one that differs at `decimals` from the
// value sorted before it (a chain of close values keeps only its first
// member).  The k kept values go to values[0..k-1]; returns k (0 for n <= 0).
int Distinct_Doubles(int n, double values[], int ascending, int decimals);

// Sorts keys and seconds together by keys; with group > 0 every run of keys
// equal at `decimals` is ordered by its seconds, ascending.  n >= 0.
void Sort_Pairs_Doubles(int n, double keys[], int ascending, double seconds[], int group,
                        int decimals);
