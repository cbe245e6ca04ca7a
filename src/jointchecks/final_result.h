// Closing chapters of a joint computation in the print list: the final
// result ("Endergebnis") with the table over the load combinations, the
// equilibrium of the node, the maximum utilisation and the verdict, and the
// notes on what the computation does not cover ("Hinweise").
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Final result of the calculation copy after its summary was formed.
// level: the copy's results detail (0 .. 2).  Nothing without a file.
void Final_Summary_Print(Joint_Record* joint, FILE* file, int level);

// mode 0: the block of applying notes with its heading; mode 1: at most the
// one warning line when a note limits the validity of the result.  The
// weighted count of the applying notes; 0 without a file and under the
// applications 155, 167 and 168.
int Joint_Notes_Print(const Joint_Record* joint, FILE* file, int mode);

// Residuals of the node equilibrium of combination `index` (0-based) of
// the array in force: sums of horizontal and vertical forces [N] and of the
// moments [N mm], as absolute values.
struct Node_Residuals {
    double H, V, M;
};
Node_Residuals Node_Equilibrium_Residuals(const Joint_Record* joint, int index);

// The residual cells of one table row: kN, kN, kNm and "ok" within 1 kN and
// 1 kNm, else the warning mark.
void Equilibrium_Cells_Print(FILE* file, const Node_Residuals& r);
