// Helpers shared by the integration, the strain extremes and the hull of the
// composite model: temporary turns of the model's frame (turned about its
// origin, the nodes follow at once, the saved frame is put back afterwards),
// the group field in a frame, and item counts of groups without a list.
#pragma once

#include "foundation/ptrarr.h"
#include "sections/composite/xmasque.h"

// Number of items of a group's list; 0 for a group without one (discs).
inline int XMasque_Item_Count(const Ptr_Array* items) {
    return items ? PtrArr_Count(items) : 0;
}

// Calls take(node) for the nodes whose y' give the extent of a points, area
// or lines group, in the order of its items: every item's node, or every
// edge's start and end, where the start of an edge that ends the one before
// (as along an outline) is not passed again: a node taken before changes
// neither extent (min and max keep the first of equal values).  Null nodes
// are passed too.  Returns the number of items.
template <class Take>
int XMasque_For_Extent_Nodes(const XMasque_Group& group, Take&& take) {
    const int n = XMasque_Item_Count(group.items);
    if (n == 0) return 0;
    void* const* list = group.items->items;
    const XMasque_Node* last = nullptr;
    for (int i = 0; i < n; ++i) {
        const void* item = list[i];
        if (!item) continue;
        if (group.kind == XMASQUE_POINTS) {
            take(static_cast<const XMasque_Group_Item*>(item)->node);
            continue;
        }
        const XMasque_Edge* e = group.kind == XMASQUE_AREA
                                    ? static_cast<const XMasque_Edge*>(item)
                                    : static_cast<const XMasque_Group_Item*>(item)->edge;
        if (!e) continue;
        if (e->start != last) take(e->start);
        take(e->end);
        last = e->end;
    }
    return n;
}

// Turns the model frame further by an angle and applies it to the nodes.
inline void XMasque_Turn_Frame(Composite_Section_Model* model, double angle) {
    const XMasque_Frame f = model->frame;
    Geom_Set_Frame(model, f.y0, f.z0, f.angle + angle, 0);
    XMasque_Update_Model(model, 0);
}

// Puts a saved frame back and applies it to the nodes.
inline void XMasque_Restore_Frame(Composite_Section_Model* model, const XMasque_Frame& saved) {
    Geom_Copy_Frame(model, &saved, 0);
    XMasque_Update_Model(model, 0);
}

// The field φ = c0 + c1·y + c2·z of a group (section coordinates) expressed in
// a frame as d0 + d1·y' + d2·z'.
inline void XMasque_Field_In_Frame(const XMasque_Group_Field& field, const XMasque_Frame& frame,
                                   double d[3]) {
    const double plane[4] = {field.c0, field.c1, field.c2, 0.0};
    double moved[4];
    Geom_Move_Strain_Plane(plane, frame.y0, frame.z0, frame.angle, moved);
    d[0] = moved[0];
    d[1] = moved[1];
    d[2] = moved[2];
}
