// Lines of internal forces in the print list: "N╬\d╬r = 12.50 kN"-style
// items (N in kN, M in kNm, V in kN), only the values above 0.001 in
// magnitude, separated by ",  ".
#pragma once

#include <cstdio>

#include "components/joint_model/force_triple.h"
#include "foundation/constants.h"

inline constexpr double kDeg_Per_Rad = kDegrees_Per_Radian;

// One force triple with the subscript of its symbols ("d", "c2", "j,b,Ed").
struct Force_Triple_Print {
    const char* subscript;
    Force_Triple f;
};

// Writes the items of the triples on the current line; a new line begins
// before a triple when the line already holds `per_line` triples with
// values (0: never).  Ends the line when anything was written; the number
// of items written.
int Force_Triples_Print(FILE* file, const Force_Triple_Print* triples, int count, int per_line);

// 1 when one of the values exceeds 0.001 in magnitude.
bool Force_Triple_Present(const Force_Triple& t);
