// Partial-section tree of a thin-walled section: the rows of the
// partial-section list (thinwalled/dwqb_partial.h) with their sub-rows as
// children, and the stress table of its leaves (or top-level rows) for a
// set of section forces, with the largest shear utilisation and the
// equilibrium residuals of the shear forces and the torsion moment.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_rows.h"

// Shear forces and shear stress of one partial section (kN, cm).
struct TSG_Stress_Row {
    int32_t number;
    double y, z, direction;
    double V_y, V_z;  // the part's shear forces
    double T;         // its St. Venant torsion moment
    double tau;       // largest shear stress
    double U_tau;     // tau sqrt(3) / f_y; 0 when f_y is 0
};

struct TSG_Table {
    TSG_Stress_Row* rows;  // directly behind the head
    int32_t count;
    int32_t capacity;
    uint32_t code_word;
    double U_max;  // largest shear utilisation (0 when none is positive)
    double residual_V_y, residual_V_z;
    double zero;
    double residual_T;  // about the list's reference point
};

// The stresses of one partial section, a service of the member checks that
// they register at start-up (TSG_Set_Part_Stresses); 0 when not registered
// or a pointer is null.
using TSG_Part_Stresses_Fn = int (*)(const Section_Force_Vector* forces, const TSG_Node* node,
                                     double f_y, TSG_Stress_Row* row);
TSG_Part_Stresses_Fn TSG_Set_Part_Stresses(TSG_Part_Stresses_Fn fn);
bool TSG_Part_Stresses_Registered();

int TSG_Count(const TSG_List* children);
int TSG_Row_Count(const TSG_List* list, int leaves);
TSG_Node* TSG_Find_Leaf(TSG_Node* node, int index, int* offset);
TSG_Node* TSG_Get(const TSG_List* list, int index, int leaves, int* top, int* sub);
TSG_Node* TSG_Get_Part(const TSG_List* list, int index, int leaves, int* top, int* sub);
int TSG_Part_Stresses(const Section_Force_Vector* forces, const TSG_Node* node, double f_y,
                      TSG_Stress_Row* row);
// 1 built; 0 for a null table pointer, a null forces record or list, a
// failed allocation (*table null then) or a missing node.
int TSG_Build(const Section_Force_Vector* forces, const TSG_List* list, double f_y,
              TSG_Table** table, int minimum, int leaves);
void TSG_Free(TSG_Table* table);
