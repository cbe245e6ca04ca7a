// Rotational stiffness of one joint side (EN 1993-1-8 6.3): the stiffness
// coefficients k_i of the basic components (Table 6.11), the effective
// stiffness k_eff,r of a bolt row of an end plate and the equivalent
// stiffness k_eq of several tension rows (6.3.3.1), the initial stiffness
// S_j,ini = E z² / sum(1/k_i) (6.3.1), the stiffness ratio mu with the
// exponent psi (Table 6.8), S_j = S_j,ini / mu and the rotation
// phi_j,Ed = M_j,Ed / S_j.
//
// A coefficient of kStiffness_Infinite is infinitely stiff and left out of
// every sum of flexibilities; -1 means it cannot be determined.  mm,
// N mm/rad, rad.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

inline constexpr double kStiffness_Infinite = 1e20;

// k_i of basic component k for row `row` of the side in mm.  A component
// not computed for the side, and components 7, 8, 9, 19 and 20, are
// infinitely stiff; other numbers give 0.  Print level 1 the formula, 2
// also the heading and the values behind it.
double Component_Stiffness_Coefficient(const Joint_Connection* c, int side, int row, int k,
                                       const Joint_Result_Side* rs, FILE* file, int level);

// k_eff,r = 1 / sum(1/k_i) of a bolt row of an end plate; 0 for another
// side or an inactive row, -1 when a coefficient is missing.
double Bolt_Row_Effective_Stiffness(const Joint_Connection* c, int side, int row,
                                    const Joint_Result_Side* rs, FILE* file, int level);

// Everything the effective stiffnesses k_eff,r of the first n rows of an
// end-plate side read (Bolt_Row_Effective_Stiffness with the coefficients
// k_3, k_4, k_5, k_10 and k_15 of EN 1993-1-8 Table 6.11): the side, the
// plies, of the result side the row values of the T-stub components, and
// the column and the bolt whole.  Two sides with equal inputs have equal
// k_eff,r.  A field that one of those coefficients comes to read joins
// the set.
struct Row_Stiffness_Row {
    int tension_bolts, unused;  // unused: 0
    // l_eff and the row values (by TStub_Row_Value) of components 4 and 5.
    double fc_l_eff, fc[4], ep_l_eff, ep[4];
};
struct Row_Stiffness_Inputs {
    int side, n, joint_type, connection_kind, four_bolt_method, components;
    int has_packing, has_thermal_layer;
    double t_p, E_p, t_packing, t_layer, E_layer;
    double end_tension, projection_tension, beam_t_f, F_c_e_partner;
    Row_Stiffness_Row rows[kJoint_Max_Rows];  // the first n; the others 0
    Column_Member column;
    Bolt bolt;
};
// The inputs of the first n rows of the side, the records included.
void Row_Stiffness_Inputs_Of(const Joint_Connection& c, int side, const Joint_Result_Side& rs,
                             int n, Row_Stiffness_Inputs* in);
// The same without the column and the bolt (left as they were).
void Row_Stiffness_Head_Of(const Joint_Connection& c, int side, const Joint_Result_Side& rs, int n,
                           Row_Stiffness_Inputs* head);
// True when the inputs kept (Row_Stiffness_Inputs_Of) equal, byte for
// byte, those the first n rows of the side have now; compared in place,
// field by field, the row values first and the column and the bolt last.
bool Row_Stiffness_Inputs_Match(const Row_Stiffness_Inputs& kept, const Joint_Connection& c,
                                int side, const Joint_Result_Side& rs, int n);

// k_eq = sum(k_eff,r h_r) / z_eq; 0 without end plate or without z_eq.
double Equivalent_Stiffness_Coefficient(const Joint_Connection* c, int side,
                                        const Joint_Result_Side* rs, FILE* file, int level);

// Writes S_j,ini, S_j and phi_j,Ed into the side's block of the element;
// 0, or 1 after a calculation error.
int Joint_Rotational_Stiffness(const Joint_Record* j, int side, Joint_Result* element, int unused,
                               FILE* file, int level);
