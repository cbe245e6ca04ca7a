// Result table of a joint model in the print list ("Ausnutzung"): one table
// per joint side, one row per load combination, with every partial
// utilisation that some combination produced, the side's utilisation U, the
// utilisations of a thermal separation layer and the rotational stiffness
// (EN 1993-1-8 6.3).
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// joint: the calculation copy whose result array holds the results; caption:
// a name of the model appended to the heading when longer than one
// character, or null.  Nothing without a file.
void Utilisation_Table_Print(const Joint_Record* joint, FILE* file, const char* caption);

// Stiffness cells of one row: S_j,ini and S_j in MNm/rad ("ý" from 1e20
// N mm/rad on) and phi_j in degrees, or three dashes when S_j,ini is below
// 0.1.  Shared by the tables of the final result.
void Stiffness_Cells_Print(FILE* file, const Combination_Result_Side& side);

// The utilisation u of a row against the maximum (reference): red above
// 1.001, blue and, with star, marked "*" when it is the maximum, "!" when
// it exceeds 1.001; "---" when not computed.
void Maximum_Cell_Print(FILE* file, double u, double reference, bool star);
// Closes a table block and starts its legend line in small print.
void Table_Legend_Start(FILE* file);
// The legend items of the three stiffness columns from list index `index`
// (per_row items in a line); the next index.
int Stiffness_Legend_Print(FILE* file, int index, int per_row);
