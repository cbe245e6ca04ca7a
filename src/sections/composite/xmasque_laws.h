// Stress-strain laws of the composite section model (composite/xmasque.h):
// their preparation into tables of strain segments and the evaluation of the
// prepared laws (shape functions, the global modification, stresses and
// tangents of a law, a table, a segment or a point of a group).
//
// Units: stresses in kN/m², strains in per mille (mm/m).
// Functions return 1 for success and 0 for failure.
#pragma once

#include <cstdint>

#include "sections/composite/xmasque_model.h"

// ---------------------------------------------------------------------------
// Law preparation
// ---------------------------------------------------------------------------

int XMasque_Prepare_Law(XMasque_Law* law, const XMasque_Options* options);
int XMasque_Prepare_Laws(Composite_Section_Model* model);
int XMasque_Trim_Laws(Composite_Section_Model* model, int mode);

// ---------------------------------------------------------------------------
// Law evaluation
// ---------------------------------------------------------------------------

// Global modification of strains, stresses and tangents, separately for
// ε <= eps_lim (set 1, flags bit 0) and ε > eps_lim (set 2, flags bit 1).
struct XMasque_Law_Modification {
    double eps_lim;
    double strain1, stress1, tangent1;
    double strain2, stress2, tangent2;
    int32_t flags;
    int32_t extra;
};

// Factor on the initial strains of every law; the strain-plane solver sets it
// for one evaluation and sets it back to 1.0.
extern double XMasque_Initial_Strain_Factor;

double XMasque_Law_Value(int32_t type, double eta, double p);
double XMasque_Law_Derivative(int32_t type, double eta, double p);
void XMasque_Get_Law_Modification(XMasque_Law_Modification* out);
void XMasque_Set_Law_Modification(const XMasque_Law_Modification* mod);
double XMasque_Law_Modification_Factors(double eps, double* stress_factor, double* tangent_factor);
int XMasque_Segment_Stress(const XMasque_Law_Segment* segment, double weight, double eps,
                           double* stress, double* tangent);
int XMasque_Table_Stress(const XMasque_Law_Table* table, double weight, double eps, double* stress,
                         double* tangent);
int XMasque_Law_Stress(const XMasque_Law* law, double eps, double* stress);
int XMasque_Point_Stress(const Composite_Section_Model* model, const XMasque_Group* group,
                         const XMasque_Strain_State* state, double y, double z, double* strain,
                         double* stress);
