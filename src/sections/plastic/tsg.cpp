// Partial-section tree and its stress table.
#include "sections/plastic/tsg.h"

#include <cstring>

#include "foundation/memory.h"

namespace {

TSG_Part_Stresses_Fn Part_Stresses = nullptr;

// Must agree with TSG_Count: a node with no sub-rows or just one is a leaf itself. If the two
// differed, leaf indices would no longer match the counts.
bool Is_Leaf(const TSG_Node* node) {
    return !node->sub_rows || !node->sub_rows->nodes || node->sub_rows->count <= 1;
}

}  // namespace

// Returns the previous function so that a caller can put it back; null removes the registration.
TSG_Part_Stresses_Fn TSG_Set_Part_Stresses(TSG_Part_Stresses_Fn fn) {
    const TSG_Part_Stresses_Fn old = Part_Stresses;
    Part_Stresses = fn;
    return old;
}

bool TSG_Part_Stresses_Registered() {
    return Part_Stresses != nullptr;
}

// Counts leaves recursively, a missing or single-entry list standing for its owner. Three children
// of which the second has two sub-rows give 1 + 2 + 1 = 4.
int TSG_Count(const TSG_List* children) {
    if (!children || !children->nodes || children->count <= 1) return 1;
    int n = 0;
    for (int i = 0; i < children->count; ++i) n += TSG_Count(children->nodes[i].sub_rows);
    return n;
}

// Unlike TSG_Count, a missing list gives 0 rows, and a list with one entry is still opened to
// count that entry's leaves.
int TSG_Row_Count(const TSG_List* list, int leaves) {
    if (!list || !list->nodes) return 0;
    if (!leaves) return list->count;
    int n = 0;
    for (int i = 0; i < list->count; ++i) n += TSG_Count(list->nodes[i].sub_rows);
    return n;
}

TSG_Node* TSG_Find_Leaf(TSG_Node* node, int index, int* offset) {
    if (offset) *offset = 0;
    if (!node || index < 0) return nullptr;
    if (Is_Leaf(node)) return index == 0 ? node : nullptr;
    int before = 0;
    for (int i = 0; i < node->sub_rows->count; ++i) {
        TSG_Node* child = &node->sub_rows->nodes[i];
        const int n = TSG_Count(child->sub_rows);
        if (index < before + n) {
            TSG_Node* leaf = TSG_Find_Leaf(child, index - before, nullptr);
            // The offset counts leaves from this node, not from the child; the recursion gets null
            // so that it cannot disturb it.
            if (offset) *offset = index;
            return leaf;
        }
        before += n;
    }
    return nullptr;
}

// With leaves set, the index runs through the leaves of all rows. For rows with 1, 3 and 1 leaves,
// index 2 gives top 1 and sub 1.
TSG_Node* TSG_Get(const TSG_List* list, int index, int leaves, int* top, int* sub) {
    if (top) *top = index;
    if (sub) *sub = -1;
    if (!list || !list->nodes || index < 0) return nullptr;
    if (!leaves) return index < list->count ? &list->nodes[index] : nullptr;
    int before = 0;
    for (int i = 0; i < list->count; ++i) {
        TSG_Node* node = &list->nodes[i];
        const int n = TSG_Count(node->sub_rows);
        if (index < before + n) {
            int offset = 0;
            TSG_Node* leaf = TSG_Find_Leaf(node, index - before, &offset);
            if (!leaf) return nullptr;
            if (top) *top = i;
            // A row with a single sub-row is its own leaf but reports 0 here; -1 marks a row
            // without a sub-row list.
            if (sub) *sub = node->sub_rows ? offset : -1;
            return leaf;
        }
        before += n;
    }
    return nullptr;
}

TSG_Node* TSG_Get_Part(const TSG_List* list, int index, int leaves, int* top, int* sub) {
    return TSG_Get(list, index, leaves, top, sub);
}

int TSG_Part_Stresses(const Section_Force_Vector* forces, const TSG_Node* node, double f_y,
                      TSG_Stress_Row* row) {
    return Part_Stresses ? Part_Stresses(forces, node, f_y, row) : 0;
}

int TSG_Build(const Section_Force_Vector* forces, const TSG_List* list, double f_y,
              TSG_Table** table, int minimum, int leaves) {
    if (!table) return 0;
    if (!forces || !list) return 0;
    const int n = TSG_Row_Count(list, leaves);
    const int need = n > minimum ? n : minimum;
    TSG_Table* t = *table;
    // A large enough table is reused. Otherwise it is replaced without copying, as every row is
    // computed anew, so callers must not keep the old pointer.
    if (!t || t->capacity < need) {
        TSG_Free(t);
        const std::size_t size = sizeof(TSG_Table) + static_cast<std::size_t>(need > 0 ? need : 0) *
                                                         sizeof(TSG_Stress_Row);
        t = static_cast<TSG_Table*>(Mem_Malloc("tsg", __LINE__, "TSG_Table", size));
        *table = t;
        if (!t) return 0;
        std::memset(static_cast<void*>(t), 0, size);
        // Head and rows share one block, so a single free releases both.
        t->rows = reinterpret_cast<TSG_Stress_Row*>(t + 1);
        t->capacity = need;
    }
    t->count = n;
    t->code_word = static_cast<uint32_t>(list->code_word);
    t->U_max = 0;
    t->zero = 0;
    double sum_Vy = 0, sum_Vz = 0, sum_T = 0;
    for (int i = 0; i < n; ++i) {
        const TSG_Node* node = TSG_Get(list, i, leaves, nullptr, nullptr);
        if (!node) return 0;
        TSG_Stress_Row& r = t->rows[i];
        r = {};
        // The row was cleared first, so with no function registered it adds nothing and the
        // residuals become the negative applied forces.
        TSG_Part_Stresses(forces, node, f_y, &r);
        sum_Vy += r.V_y;
        sum_Vz += r.V_z;
        // Moment about the reference point: with y 10, reference 2, V_z 5, V_y 0 and T 1 it adds 8
        // · 5 + 1 = 41.
        sum_T += (r.y - list->reference[0]) * r.V_z - (r.z - list->reference[1]) * r.V_y + r.T;
        if (r.U_tau > t->U_max) t->U_max = r.U_tau;
    }
    t->residual_V_y = sum_Vy - forces->V_y;
    t->residual_V_z = sum_Vz - forces->V_z;
    t->residual_T = sum_T - (forces->T + forces->T_w);
    return 1;
}

void TSG_Free(TSG_Table* table) {
    if (table) Mem_Free("tsg", __LINE__, "TSG_Table", table);
}
