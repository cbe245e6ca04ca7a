// Utilisation and verdict lines shared by the stiffener, rib, plate and
// tension-plate checks of a joint side.
#pragma once

#include <cstdio>

#include "platform/printf_format.h"

// The utilisation that stands for a check whose E, R or ratio is no finite
// number: a calculation error (below -0.1), never "ok".
inline constexpr double kUtilisation_Not_Finite = -99.0;

// U = E/R, formed only when E and R exceed 0.001; a ratio above 1 and below
// 1.001 counts as exactly 1.  false (U untouched) when none is formed.  An
// E, R or ratio that is not finite gives kUtilisation_Not_Finite (true).
bool Check_Utilisation(double E, double R, double* U);

// Writes a verdict line: format takes the line prefix, the shown design
// value, the relation sign of E to R, the shown resistance, U, the relation
// sign of U to 1 and "ok" or "nicht ok !!".  Nothing without a file.
using Check_Verdict_Format =
    Printf_Format<const char*, double, const char*, double, double, const char*, const char*>;
void Print_Check_Verdict(FILE* file, Check_Verdict_Format format, double E_shown, double R_shown,
                         double E, double R, double U);

// A maximum utilisation takes U when U < -0.001, or when the maximum is not
// below -0.001 and smaller than U; a U that is not finite counts as
// kUtilisation_Not_Finite.
void Raise_Utilisation(double* maximum, double U);

// Closes the text block, reserves 3 cm and writes the heading at the
// current heading level.  Nothing without a file.
void Check_Heading(FILE* file, const char* title);
