// What the building of the strain-limit hull collects while it walks the
// groups of a composite model, and the steps that add the points of the
// fibre points, the nodes and the area groups to the hull.
#pragma once

#include <vector>

#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_model.h"

struct XMasque_Hull_Context {
    XMasque_Hull* hull = nullptr;
    const XMasque_Group* group = nullptr;
    const XMasque_Node* node = nullptr;  // node of the point being added
    double pre[3] = {0.0, 0.0, 0.0};     // pre-strain e0 + ky·y' + kz·z'
    double lowest = 0.0, highest = 0.0;  // limits of the group's law
    bool symmetric = false;              // a law limited on both sides
    bool any_compression = false;        // some point of a compression-limited law
    double y_min = XMASQUE_FLT_MAX, y_max = -XMASQUE_FLT_MAX;
    bool failed = false;                     // a point found no room, or a null entry
    std::vector<const XMasque_Node*> added;  // nodes of the current group
};

// The points of one fibre point at (y', z'): its lowest limit and, for a law
// limited on both sides, its highest limit, both less the pre-strain.
void XMasque_Add_Hull_Point(XMasque_Hull_Context& context, double y, double z);
// The same for a node at its local coordinates, once per group.
void XMasque_Add_Hull_Node(const XMasque_Node* node, XMasque_Hull_Context& context);
// The start and end nodes of every edge of the context's area group.
void XMasque_Add_Area_Hull_Points(XMasque_Hull_Context& context);
