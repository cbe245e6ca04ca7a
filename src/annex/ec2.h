// EN 1992 (concrete) part of a national annex: the nationally determined
// parameters of EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2
// (bridges).  Clauses are those of EN 1992-1-1 unless another part is named.
//
// A choice field sel_* is 1 when its parameter holds a plain value, 2 when
// the parameter is the function of the standard and holds its factor x.
// Per-situation arrays follow design_situation_name, per-class arrays
// exposure_class_name, per-surface arrays joint_surface_name.
#pragma once

#include <cstdint>
#include <cstdio>

#include "foundation/ec2_params.h"

// Recommended values of EN 1992-1-1, -1-2 and -2.
void EC2_Defaults(EC2_Params* params);
// Design-code types 4 (EN 1992-1-1) and 21 (EN 1992-2): EC2_Defaults;
// every other type: the values of the older national concrete codes, the
// joint factors by the edition context (Set_Design_Code_Context).
void EC2_Defaults_By_Type(int design_code_type, EC2_Params* params);
// Fills params with the EN 1992 part of the built-in annex "Deutschland",
// loaded once per process (the recommended values when it cannot be
// loaded); returns params (nullptr for nullptr).
EC2_Params* EC2_Defaults_Deutschland(EC2_Params* params);
// Copies every field but version and spare_real.
void EC2_Copy(EC2_Params* target, const EC2_Params* source);
void EC2_Set_Variant(EC2_Params* params, int variant);
// 0 when the records agree (reals within 0.0001) or either version is
// below 1, otherwise 1.
int EC2_Compare(const EC2_Params* a, const EC2_Params* b);

// The "#EC2" section body (version 20).
void EC2_Write(FILE* stream, const EC2_Params* params);
// Resets the record and reads a body of any version, completing an older
// one; the count of EC2_Validate after a complete read, -1 when reading
// stopped early (the fields read keep their values, the others the
// recommended ones, and the stream goes back to where the body began).
[[nodiscard]] int EC2_Read(FILE* stream, EC2_Params* params);
// Counts the choices out of range and repairs them when asked; the German
// annex fixes k_hsc and k_m to 1.0.
int EC2_Validate(EC2_Params* params, int repair);

// Hands the active annex's EN 1992 record and its operations to the concrete
// materials below this module (foundation/ec2_params.h); the shell calls it
// once at start-up.
void Register_EC2_Annex();
