// The state of the thin-walled solver put aside and taken back whole.
#include "sections/thinwalled/dwqb_state.h"

#include <utility>

#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_geometry.h"
#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_state_parts.h"
#include "sections/thinwalled/internal/dwqb_topology.h"

// Every global the model, a solve and its results live in, as a program
// start leaves them.  The free lists of node and line records go with the
// model: records of a state put aside are never handed to another model.
// The options (outline, forced exact strips) are the caller's settings, not
// state, and the model generation only ever rises.
struct DWQB_State_Bank {
    DWQB_Section section{};
    int32_t status = 0;
    DWQB_Model_Lists model{};
    DWQB_Section_Values given{};
    DWQB_Part_Values working{};
    DWQB_Part_Values part_values{};
    DWQB_Part_Principal principal{};
    DWQB_Shear_Centre_Record shear_centre{};
    DWQB_Working_State work{};
    DWQB_Part* all_lines = nullptr;
    DWQB_Part* root = nullptr;
    DWQB_Cell_Basis cells{};
    DWQB_Cells_Buffer part_cells{};
    DWQB_Intersect_Context intersect{};
    const DWQB_Node* angle_node = nullptr;
    DWQB_Result_Buffer results{};
    DWQB_Arc_Store* arcs = DWQB_New_Arc_Store();
};

DWQB_State_Bank* DWQB_New_State_Bank() {
    return new DWQB_State_Bank;
}

void DWQB_Swap_State(DWQB_State_Bank* bank) {
    if (!bank) return;
    if (DWQB_Clear_Composite_Link) DWQB_Clear_Composite_Link();
    DWQB_Model_Changed();
    std::swap(DWQB_Global_Section, bank->section);
    std::swap(DWQB_Status, bank->status);
    std::swap(DWQB_Model, bank->model);
    std::swap(DWQB_Given_Values, bank->given);
    std::swap(DWQB_Section_Working_Values, bank->working);
    std::swap(DWQB_Section_Part_Values, bank->part_values);
    std::swap(DWQB_Section_Principal, bank->principal);
    std::swap(DWQB_Section_Shear_Centre, bank->shear_centre);
    std::swap(DWQB_Work, bank->work);
    std::swap(DWQB_All_Lines, bank->all_lines);
    std::swap(DWQB_Result_Root, bank->root);
    std::swap(DWQB_Cells, bank->cells);
    std::swap(DWQB_Part_Cells, bank->part_cells);
    std::swap(DWQB_Intersect, bank->intersect);
    std::swap(DWQB_Angle_Node, bank->angle_node);
    DWQB_Swap_Result_Buffer(bank->results);
    DWQB_Swap_Arc_Store(bank->arcs);
}
