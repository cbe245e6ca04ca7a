// Part tree of the thin-walled section solver: visits and bottom-up sums.
#include "sections/thinwalled/dwqb_parts.h"

#include <algorithm>
#include <cstring>

// Any callback that returns 0 ends the visit at once, so later steps including group_post do not
// run. Nested groups are handed to the entry callback but not entered here.
int DWQB_Visit_Part(DWQB_Part* group, const DWQB_Visitor* v) {
    if (!group || group->kind != DWQB_PART_GROUP || !v) return 0;
    if (v->group_pre && !v->group_pre(group, v->group_user)) return 0;
    if (v->entry && group->children) {
        DWQB_Part** children = DWQB_Part_Children(group);
        for (int i = 0; i < group->child_count; ++i) {
            DWQB_Part* c = children[i];
            if (c && !v->entry(c->children, c->kind, v->entry_user)) return 0;
        }
    }
    if (v->item && group->items) {
        for (int i = 0; i < group->item_count; ++i)
            if (!v->item(&group->items[i], v->item_user)) return 0;
    }
    return v->group_post ? (v->group_post(group, v->group_user) != 0) : 1;
}

namespace {

template <size_t N>
void Add(double (&sum)[N], const double (&term)[N]) {
    for (size_t i = 0; i < N; ++i) sum[i] += term[i];
}

}  // namespace

void DWQB_Sum_Part_Values(DWQB_Part* group) {
    if (!group || group->kind != DWQB_PART_GROUP) return;
    // Clears outline through totals in one stroke, so it depends on the field order of DWQB_Part.
    // That also wipes sectorial, shear and closed_torsion, which are not summed below; steps that
    // fill them in the group must run later.
    char* first = reinterpret_cast<char*>(group->outline);
    char* last = reinterpret_cast<char*>(group->totals + 3);
    std::memset(first, 0, static_cast<size_t>(last - first));
    if (!group->children) return;
    DWQB_Part** children = DWQB_Part_Children(group);
    bool have_extremes = false;
    for (int i = 0; i < group->child_count; ++i) {
        DWQB_Part* c = children[i];
        if (!c) continue;
        if (c->kind == DWQB_PART_GROUP) DWQB_Sum_Part_Values(c);
        if (c->kind != DWQB_PART_SHEAR_LINE) {  // shear lines have no plate outline
            Add(group->outline, c->outline);
            double* e = group->extremes;
            // The first outline is copied, not compared with the zeroed fields: a part from y = 40
            // to 60 would otherwise get y min 0.
            if (!have_extremes) {
                std::copy(c->extremes, c->extremes + 6, e);
                have_extremes = true;
            } else {
                for (int k = 0; k < 6; k += 2) {
                    e[k] = std::min(e[k], c->extremes[k]);
                    e[k + 1] = std::max(e[k + 1], c->extremes[k + 1]);
                }
            }
        }
        Add(group->centreline, c->centreline);
        group->open_torsion += c->open_torsion;
        Add(group->totals, c->totals);
    }
}

// Adds onto the sectorial fields without clearing them, so it needs the zeros left by
// DWQB_Sum_Part_Values; a second run would count the children again.
void DWQB_Sum_Sectorial_Integrals(DWQB_Part* group) {
    if (!group || group->kind != DWQB_PART_GROUP || !group->children) return;
    DWQB_Part** children = DWQB_Part_Children(group);
    for (int i = 0; i < group->child_count; ++i) {
        DWQB_Part* c = children[i];
        if (!c) continue;
        if (c->kind == DWQB_PART_GROUP) DWQB_Sum_Sectorial_Integrals(c);
        Add(group->sectorial, c->sectorial);
    }
}

int DWQB_Count_Entry(DWQB_Part_Item* item, void* counter) {
    if (item && item->line && counter) ++*static_cast<int*>(counter);
    return 1;
}

// Until the match the counter holds the number of items passed; returning 0 on the match stops the
// visit and keeps the code in the counter.
int DWQB_Line_Position_Code(DWQB_Part_Item* item, void* context) {
    auto* c = static_cast<DWQB_Position_Context*>(context);
    if (!item || !c) return 1;
    if (item->line != c->line) {
        ++c->counter;
        return 1;
    }
    // Third item, start of a chain, cell line, reversed: 2 + 1001 + 10000 = 11003, stored as
    // -11003 with sign -1.
    int code = c->counter + ((item->flags & DWQB_ITEM_CHAIN_START) ? 1001 : 1);
    if (item->flags & DWQB_ITEM_CHAIN_END) code += 2000;
    if (item->flags & DWQB_ITEM_CELL_LINE) code += 10000;
    bool reversed = (item->flags & DWQB_ITEM_REVERSED) != 0;
    c->counter = reversed ? -code : code;
    c->sign = reversed ? -1 : 1;
    return 0;
}

// The kind is tested before the cast because a group's children pointer is an array of parts, not
// a line.
int DWQB_Scale_Line_Torsion(void* children, int kind, void* factor) {
    if (kind != DWQB_PART_LINE && kind != DWQB_PART_SHEAR_LINE) return 1;
    auto* line = static_cast<DWQB_Line*>(children);
    if (line && line->result && factor)
        reinterpret_cast<DWQB_Line_Result*>(line->result)->torsion_share *=
            *static_cast<double*>(factor);
    return 1;
}
