// Walk over the part tree, the sampling rule of the range callbacks and the
// line position.
#include "sections/thinwalled/dwqb_walk.h"

#include <algorithm>

// Runs callbacks over the part tree in a fixed order and builds the line position on that walk;
// the sampling helpers serve callbacks that gather ranges. A part group is visited as group-pre,
// its entries, its items, then group-post, and a callback returning 0 ends the whole walk at once,
// without the post callbacks still due.
DWQB_Part* DWQB_Result_Root = nullptr;

namespace {

bool Is_Group(const DWQB_Part* p) {
    return p && p->kind == DWQB_PART_GROUP;
}

}  // namespace

int DWQB_Walk_Tree(const DWQB_Visitor* v) {
    DWQB_Part* root = DWQB_Result_Root;
    if (!v || !Is_Group(root)) return 0;
    if (v->root_pre && !v->root_pre(root, v->root_user)) return 0;
    // With root callbacks alone the children are not visited, so a child that is not a group
    // cannot fail the walk.
    bool inner = v->group_pre || v->entry || v->item || v->group_post;
    if (inner && root->children && root->child_count > 0) {
        DWQB_Part** parts = DWQB_Part_Children(root);
        for (int i = 0; i < root->child_count; ++i) {
            DWQB_Part* part = parts[i];
            if (!Is_Group(part)) return 0;
            if (v->group_pre && !v->group_pre(part, v->group_user)) return 0;
            if (v->entry && part->children && part->child_count > 0) {
                DWQB_Part** entries = DWQB_Part_Children(part);
                for (int j = 0; j < part->child_count; ++j) {
                    DWQB_Part* e = entries[j];
                    if (e && !v->entry(e->children, e->kind, v->entry_user)) return 0;
                }
            }
            if (v->item && part->items && part->item_count > 0)
                for (int j = 0; j < part->item_count; ++j)
                    if (!v->item(&part->items[j], v->item_user)) return 0;
            if (v->group_post && !v->group_post(part, v->group_user)) return 0;
        }
    }
    return v->root_post ? (v->root_post(root, v->root_user) != 0) : 1;
}

double DWQB_Sample_Parameter(int i, int c) {
    // With c = 5 the samples are -1, -0.5, 0, 0.5 and 1; the integer numerator makes both ends and
    // the middle exact.
    return c > 1 ? static_cast<double>(2 * i - (c - 1)) / (c - 1) : 0.0;
}

void DWQB_Sample_Extremes(int32_t* started, const double* values, int n, unsigned mask,
                          double* minimum, double* maximum) {
    if (!*started) {
        // The first sample ignores the mask, so an unmasked value keeps its first reading as both
        // extremes.
        std::copy(values, values + n, minimum);
        std::copy(values, values + n, maximum);
        *started = 1;
        return;
    }
    for (int k = 0; k < n; ++k) {
        if (!(mask & (1u << k))) continue;
        if (minimum[k] > values[k])
            minimum[k] = values[k];
        else if (values[k] > maximum[k])
            maximum[k] = values[k];
    }
}

int DWQB_Line_Position(int line_id, int* sign) {
    if (sign) *sign = 0;
    const DWQB_Line* line = DWQB_Find_Line(line_id);
    if (!line) return 0;
    DWQB_Position_Context c = {line, 0, 0};
    DWQB_Visitor v = {};
    v.item = DWQB_Line_Position_Code;
    v.item_user = &c;
    DWQB_Walk_Tree(&v);
    // The walk's result is not used; a sign still at 0 means the line was not found.
    if (c.sign == 0) return 0;
    if (sign) *sign = c.sign;
    return c.counter;
}

int DWQB_Line_Kind(const DWQB_Line* line) {
    return line ? line->kind : 0;
}
