// Extent and placement of the thin-walled model, and the stress points of
// the current section taken from a calculation of it.
#pragma once

// Least and greatest y and z of the section: from the stored section values
// when they span an area (result 0), else from the model's outlines (outline
// mode) or its lines widened by half their thickness (result 1). Without
// lines all four are 0. The section values are not changed.
int DWQB_Model_Extent(double* y_min, double* z_min, double* y_max, double* z_max);

// Moves every node by (dy, dz) = placement[0..1] and turns it about the
// origin by placement[2] (radians); line geometries follow. Returns 1.
// Outlines, results and section values are not moved.
int DWQB_Move_Model(const double placement[3]);

// After a calculation in the same mode: part count, 33 stress points per
// line with their unit stress coefficients and the section frame into the
// current section. 0, or 10 when a line of the arrays is not in the model.
int DWQB_Calc_For_Profile();

// After a calculation: support kind, c/t, point range and end fractions of
// every plate part (chain of collinear lines) for the local-buckling check.
// 0, or 11 when the model has no lines or a line of the arrays is missing.
int DWQB_Derive_Part_Data();
