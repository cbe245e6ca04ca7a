// Partial-section list of the thin-walled model: one row per line of the last
// outline-mode calculation (arcs with their sub-rows), balanced so that the
// unit shear flows carry exactly the unit shear forces, sorted by line id.
#pragma once

#include "sections/thinwalled/dwqb_rows.h"

// Builds (or refills) *list with at least `minimum` rows of capacity; 1 when
// built and balanced.  *list is null afterwards only after a failed
// allocation; a failed fill leaves the list with count 0.
int DWQB_Build_Partial_Sections(TSG_List** list, int minimum);
// Sorts the rows by line id; returns the count (0 for null).
int DWQB_Sort_Partial_Sections(TSG_List* list);
void DWQB_Free_Sub_Sections(TSG_Node* row);
void DWQB_Free_Partial_Sections(TSG_List* list);
// Adds the row's leaves to the list's check matrix and their areas to *total.
void DWQB_Add_Section_Sums(TSG_List* list, double* total, const TSG_Node* row, double y_ref,
                           double z_ref);
