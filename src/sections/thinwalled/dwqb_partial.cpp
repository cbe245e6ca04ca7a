// Partial-section list of the thin-walled model.
#include "sections/thinwalled/dwqb_partial.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/memory.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_parts.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"
#include "sections/thinwalled/internal/dwqb_shear.h"

namespace {

bool Has_Sub_Rows(const TSG_Node& row) {
    return row.sub_rows && row.sub_rows->nodes && row.sub_rows->count > 0;
}

// Runs to the capacity, not the count: after a failed fill the count is 0 while rows may already
// own sub-lists. Rows never filled were zeroed by New_List, so their null sub_rows is skipped.
void Free_Rows_Up_To_Capacity(TSG_List* list) {
    if (!list->nodes) return;
    for (int i = 0; i < list->capacity; ++i) DWQB_Free_Sub_Sections(&list->nodes[i]);
}

// Header and rows share one block, the rows right behind the header, so a single Mem_Free releases
// both. The zero fill matters: count starts at 0 and each sub_rows at null, which the freeing code
// relies on.
TSG_List* New_List(int n) {
    const std::size_t size = sizeof(TSG_List) + static_cast<std::size_t>(n) * sizeof(TSG_Node);
    auto* list = static_cast<TSG_List*>(Mem_Malloc("dwqb", __LINE__, "TSG_List", size));
    if (!list) return nullptr;
    std::memset(static_cast<void*>(list), 0, size);
    list->nodes = reinterpret_cast<TSG_Node*>(list + 1);
    list->capacity = n;
    return list;
}

// Needs list->reference set beforehand, since the moment terms take their lever arms from it.
// Clears the check matrix first, so it can be repeated after a correction.
double Sums(TSG_List* list) {
    double total = 0;
    for (double& m : list->check) m = 0;
    for (int i = 0; i < list->count; ++i)
        DWQB_Add_Section_Sums(list, &total, &list->nodes[i], list->reference[0],
                              list->reference[1]);
    return total;
}

}  // namespace

void DWQB_Free_Sub_Sections(TSG_Node* row) {
    if (!row || !row->sub_rows) return;
    Mem_Free("dwqb", __LINE__, "TSG_List", row->sub_rows);
    row->sub_rows = nullptr;
}

void DWQB_Free_Partial_Sections(TSG_List* list) {
    if (!list) return;
    Free_Rows_Up_To_Capacity(list);
    Mem_Free("dwqb", __LINE__, "TSG_List", list);
}

// Recurses to the leaves: a row with sub-rows counts through them alone, otherwise its area and
// flows would enter twice.
void DWQB_Add_Section_Sums(TSG_List* list, double* total, const TSG_Node* row, double y_ref,
                           double z_ref) {
    if (!list || !row) return;
    if (Has_Sub_Rows(*row)) {
        for (int i = 0; i < row->sub_rows->count; ++i)
            DWQB_Add_Section_Sums(list, total, &row->sub_rows->nodes[i], y_ref, z_ref);
        return;
    }
    const double dy = row->y - y_ref, dz = row->z - z_ref;
    const double* v = row->shear;
    const double Tx = row->torsion_vector[0], Ty = row->torsion_vector[1];
    // Stored row by row, four columns each: y parts, z parts, then moments about the reference
    // point, formed as z part times dy minus y part times dz.
    const double add[16] = {v[0],
                            v[1],
                            v[4],
                            Tx,  //
                            v[2],
                            v[3],
                            v[5],
                            Ty,  //
                            v[2] * dy - v[0] * dz,
                            v[3] * dy - v[1] * dz,  //
                            v[5] * dy - v[4] * dz,
                            0,  //
                            0,
                            0,
                            0,
                            dy * Ty - dz * Tx + row->torsion_share};
    for (int k = 0; k < 16; ++k) list->check[k] += add[k];
    if (total) *total += row->area;
}

int DWQB_Build_Partial_Sections(TSG_List** list, int minimum) {
    if (!list) return 0;
    const DWQB_Shear_Centre_Record& sc = DWQB_Section_Shear_Centre;
    int count = 0;
    DWQB_Visitor counter{};
    counter.item = DWQB_Count_Entry;
    counter.item_user = &count;
    DWQB_Walk_Tree(&counter);
    const int n = count > minimum ? count : (minimum > 0 ? minimum : 0);

    TSG_List* l = *list;
    if (l && l->capacity < n) {
        DWQB_Free_Partial_Sections(l);
        l = nullptr;
    } else if (l) {
        // Sub-lists of the previous fill go before the rows are written again; their pointers
        // could otherwise be lost.
        Free_Rows_Up_To_Capacity(l);
    }
    if (!l) l = New_List(n);
    *list = l;
    if (!l) return 0;

    l->count = 0;
    // A temporary header over the same rows: l->count stays 0 until the walk has succeeded, so a
    // broken fill is not read as valid rows.
    TSG_List fill{};
    fill.nodes = l->nodes;
    fill.capacity = l->capacity;
    DWQB_Visitor filler{};
    filler.item = DWQB_Append_Line_Row;
    filler.item_user = &fill;
    if (!DWQB_Walk_Tree(&filler)) return 0;

    l->count = fill.count;
    l->code_word = DWQB_Global_Section.cell_count;
    l->reference[0] = sc.y_M;
    l->reference[1] = sc.z_M;
    const double T = Sums(l);
    const double* M = l->check;
    // M[1][1] = check[0], M[1][2] = check[1], M[2][1] = check[4], M[2][2] = check[5].
    if (T > 0 && (std::fabs(1 - M[0]) > 1e-5 || std::fabs(1 - M[5]) > 1e-5 ||
                  std::fabs(M[1]) > 1e-5 || std::fabs(M[4]) > 1e-5)) {
        // Spreads the missing force over the area: with M[0] = 0.98 and T = 40, a = 0.0005, so a
        // leaf of area 10 gains 0.005 and all leaves together the missing 0.02.
        const double a = (1 - M[0]) / T, b = -M[1] / T, c = -M[4] / T, d = (1 - M[5]) / T;
        for (int i = 0; i < l->count; ++i) {
            TSG_Node& row = l->nodes[i];
            if (Has_Sub_Rows(row))
                for (int j = 0; j < row.sub_rows->count; ++j)
                    DWQB_Shift_Row_Moments(&row.sub_rows->nodes[j], a, b, c, d);
            // The row itself is shifted too, by its own area, because Sums reads only the leaves
            // and would not show a parent left behind.
            const double shift[4] = {a, b, c, d};
            for (int k = 0; k < 4; ++k) row.shear[k] += shift[k] * row.area;
        }
        Sums(l);
    }
    return 1;
}

int DWQB_Sort_Partial_Sections(TSG_List* list) {
    if (!list) return 0;
    // Whole rows are swapped, so each sub_rows pointer moves with its owner.
    if (list->count >= 2 && list->nodes)
        std::qsort(list->nodes, static_cast<std::size_t>(list->count), sizeof(TSG_Node),
                   DWQB_Compare_Int);
    return list->count;
}
