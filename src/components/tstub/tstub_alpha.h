// Factor alpha of a bolt row next to a stiffener or a beam flange
// (EN 1993-1-8 Figure 6.11, used in Tables 6.5 and 6.6).
#pragma once

#include <cstdio>

// alpha over lambda_1 = m/(m + e) and lambda_2 = m_2/(m + e); -1 when it
// cannot be determined (m or e below 0.001 prints nothing).  For four bolts
// per row e is the inner bolt axis' distance from the flange edge.  With a
// print list at level 1 or more the value and how it was found are printed.
double TStub_Alpha_Factor(FILE* file, int level, double m, double e, double m_2);
