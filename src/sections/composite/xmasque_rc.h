// Reinforced-concrete sections on the composite model: the section builder
// from a concrete polygon and bars, and the strain-dependent safety factor
// of the reinforcement design.
#pragma once

#include <cstdint>

#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_solve.h"

// A model with one area group (number 1) for the concrete polygon of nc
// corners (nodes 1..nc, straight edges 1..nc, the last closing) and one
// point group (numbers 2..nb + 1) per bar (nodes 1..nb).  The laws are
// copies of the given ones, or of "B25" and "BSt 500 SA" when none is given
// (a law is needed when nc > 2 respectively nb > 0).  Null on failure.
Composite_Section_Model* XMasque_New_RC_Section(int32_t number, int32_t nc, const double* y,
                                                const double* z, int32_t nb, const double* bar_y,
                                                const double* bar_z, const double* bar_area,
                                                const XMasque_Law* concrete,
                                                const XMasque_Law* steel);
// The built-in law of that name, or null.
XMasque_Law* XMasque_Builtin_Law_By_Name(const char* name);

// Safety factor of the ultimate state: the given factor when > 0, else 1.75
// when the largest reinforcement strain exceeds 3 per mille, 2.1 when it is
// not positive and linear in between.  Returns 1, or the result of the
// strain extremes when a record is given (computed into it); 0 for a null
// model or state (the factor is then the given one).
int XMasque_Safety_Factor(Composite_Section_Model* model, const XMasque_Strain_State* state,
                          double given, double* factor, XMasque_Extremes* extremes);

// ---------------------------------------------------------------------------
// Reinforcement design: the factor w of the variable reinforcement groups
// for which the section just carries the forces times the safety factor.
// ---------------------------------------------------------------------------

struct Design_Limits {
    double w_min, w_max;
    double A_ref;  // area of the variable reinforcement at factor 1
    double gamma;  // safety factor; <= 0: strain-dependent
};

// Result codes of the design.
constexpr int32_t XMASQUE_DESIGN_FOUND = 0;
constexpr int32_t XMASQUE_DESIGN_AT_MINIMUM = 1;  // w_min governs
constexpr int32_t XMASQUE_DESIGN_SHORT = 2;       // even w_max is not enough
constexpr int32_t XMASQUE_DESIGN_FAILED = 4096;   // a strain-plane solution failed

struct Design_Result {
    Strain_Plane_Result plane;
    double w;
    int32_t code;
};

// Residuals and Jacobian of the design system, x = (-ε0, κ cos θ, κ sin θ,
// ln w), for Solve_Hybrj.
void XMasque_Design_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                              int* iflag);
// 1 when the result's status is 0.  The bracket search is bounded; a search
// that does not close ends with code 4096.
int XMasque_Design_Reinforcement(Composite_Section_Model* model, const XMasque_Forces* forces,
                                 const Design_Limits* limits, const Solver_Options* options,
                                 Design_Result* result);

// ---------------------------------------------------------------------------
// Limit-state queries of a reinforced-concrete section: concrete are the
// groups of law type 1, reinforcement those of type 2.  Forces are given
// about the concrete centroid and are work space: on return they hold the
// resultants of the result state about the origin.  Angles in the record in
// degrees.
// ---------------------------------------------------------------------------

constexpr int RC_LIMIT_POINTS = 256;

struct RC_Limit_Result {
    double input_N, input_M1, input_M2;
    double N, M1, M2;  // of the result state, about the concrete centroid
    double load_factor;
    double spare;
    double theta;                       // strain state, degrees
    double axis_angle, axis_y, axis_z;  // neutral axis, its point nearest to the origin
    double eps0;
    double work;
    double eps_s_min, eps_c_min, eps_c_max, eps_s_max;
    double w;       // reinforcement factor
    double yc, zc;  // concrete centroid
    double stress[RC_LIMIT_POINTS];
    double strain[RC_LIMIT_POINTS];
};

// Number of section points: edge starts of areas, 32 per circle, the nodes
// of point groups, both ends of every line.  -1 for an unknown group kind.
int XMasque_RC_Point_Count(const Composite_Section_Model* model);

// input: θ in radians, strains of the two fibres; selection 0x10 or 0x20.
int XMasque_RC_State_From_Strains(Composite_Section_Model* model, const double input[3],
                                  int selection, RC_Limit_Result* result);
int XMasque_RC_Service_State(Composite_Section_Model* model, XMasque_Forces* forces,
                             RC_Limit_Result* result);
int XMasque_RC_Ultimate_State(Composite_Section_Model* model, XMasque_Forces* forces,
                              RC_Limit_Result* result);
// Kind 5: zone resultants, lever arm, depth of the compression zone and
// effective depth.
int XMasque_RC_Zone_Values(Composite_Section_Model* model, const double input[3], int selection,
                           RC_Limit_Result* result);
// Kind 4: the reinforcement for the forces, first by the quick estimate
// from w_min (when w_min >= 0.0001, A_ref > 0 and the concrete area >=
// 0.0001), else by the design search.
int XMasque_RC_Design(Composite_Section_Model* model, XMasque_Forces* forces,
                      const Design_Limits* limits, RC_Limit_Result* result);
// The quick estimate alone, forces about the origin, concrete (area, yc, zc)
// given.
int XMasque_RC_Design_For_Concrete(Composite_Section_Model* model, XMasque_Forces* forces,
                                   const Design_Limits* limits, const double concrete[3],
                                   RC_Limit_Result* result);
int XMasque_RC_Strain_State(Composite_Section_Model* model, XMasque_Forces* forces,
                            XMasque_Strain_State* state);
// Stress and strain at every section point; 0 for an unknown group kind, a
// null item or more than RC_LIMIT_POINTS points.
int XMasque_RC_Point_Results(Composite_Section_Model* model, const XMasque_Strain_State* state,
                             RC_Limit_Result* result);
int XMasque_RC_Extreme_Points(Composite_Section_Model* model, const XMasque_Strain_State* state,
                              RC_Limit_Result* result);

// The query of the registered model: kind 1 state from fibre strains (input
// θ in degrees, εa, εb, variant), 2 service state, 3 ultimate state, 5 zone
// values, 4 design of input (N, My, Mz, γ, ratio, ...).  Always 1; the record is zero for other
// kinds and for a failed query.
int XMasque_Limit_Query(int kind, const double input[6], RC_Limit_Result* result);
