// Calculation driver of the thin-walled section solver: checks the model
// and runs the calculation steps in their fixed order.
//
// Outline mode (flag 0x1000 or DWQB_Outline_Option): true plate outlines
// with fillets, lines grouped into connected parts, every value from a part
// tree of result records. Line mode: classic thin-walled theory on the
// centre lines of one connected section.
#pragma once

#include <cstddef>

#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_results.h"

// Status of a calculation whose result buffer (outline mode) or cell matrix
// (line mode) could not be allocated, or whose section values could not be
// filled: the section values are cleared, nothing of an earlier section is
// left in them.
inline constexpr int DWQB_NO_RESULT = 8;

// The values of the block as they stood at the start of the last
// calculation: the inputs that the flags 0x2 to 0x20 keep.
extern DWQB_Section_Values DWQB_Given_Values;

// Section-level records of the last outline-mode calculation (zeroed at the
// start of each): the principal values of the whole section, and the copy of
// its part values (DWQB_Section_Part_Values) with the given axes of flag 0x2
// applied, from which the section values were filled.
extern DWQB_Part_Principal DWQB_Section_Principal;
extern DWQB_Part_Values DWQB_Section_Working_Values;

// 0, or the status (also stored in DWQB_Status): 1 no nodes or no lines,
// 2 a line of zero length, 3 a line without thickness, 4 (line mode) the
// lines do not connect all nodes, 5 a principal second moment near 0 (line
// mode), 6 a line with an unknown node, 7 too many lines at a node,
// DWQB_NO_RESULT. A status already set is returned at once.
int DWQB_Calc_Results();
// DWQB_Calc_Results.  The calculation raises the model generation
// (DWQB_Model_Generation), so a kept profile request no longer answers from
// the overwritten model.
int DWQB_Calc();

// St. Venant torsion share of one line with the fillet zones at its
// connected ends; 0 for a null line.
void DWQB_Line_Fillet_Torsion(const DWQB_Line* line, double* out);

// Allocator of the result buffer and the shear-line array (Mem_Realloc;
// replaceable to exercise a failed allocation).
extern void* (*DWQB_Result_Realloc)(void* block, size_t size);

// The group of all line entries of the last outline-mode calculation, or null.
extern DWQB_Part* DWQB_All_Lines;

// Last value step of outline mode: fills the 49 values from the section
// records and the part tree; 1, or 0 (values cleared) when the tree or the
// shear-centre record is missing.
int DWQB_Fill_Section_Values();
// The unit shear ranges (values 39 to 44) of the last outline-mode
// calculation's part tree into v.
void DWQB_Store_Unit_Shear_Ranges(DWQB_Section_Values& v);
// Zeroes *out (a DWQB_Section_Result) and fills it from the last
// outline-mode calculation: 1, or 0 without one.
int DWQB_Get_Result_Record(void* out);

// Line mode after the common checks: connectivity, area and centroid,
// second moments, shear flows with the cells, torsion, shear centre,
// warping, plastic moduli and plate parts. 0, 4, 5, 7 or DWQB_NO_RESULT
// (the cell matrix cannot be allocated).
int DWQB_Calc_Line_Mode();
