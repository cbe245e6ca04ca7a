// The pieces of the solver state that live inside single files of the
// solver, for DWQB_Swap_State.
#pragma once

#include <cstddef>

#include "sections/thinwalled/dwqb_parts.h"

// The part tree buffer of the last solve (dwqb_calc.cpp).
struct DWQB_Result_Buffer {
    void* block = nullptr;
    std::size_t capacity = 0;
    DWQB_Part_Item* items = nullptr;
    std::size_t item_capacity = 0;
    // The values left to be formed on request (DWQB_Form_Requested_Values):
    // the cubic outline integrals of the part tree, r_eta and r_zeta with
    // them, the ranges of k_y and k_z and the unit shear ranges.
    bool requested_pending = false;
};
void DWQB_Swap_Result_Buffer(DWQB_Result_Buffer& other);

// The kept chord points of the arc edges (dwqb_outline.cpp).
struct DWQB_Arc_Store;
DWQB_Arc_Store* DWQB_New_Arc_Store();
void DWQB_Swap_Arc_Store(DWQB_Arc_Store* other);
