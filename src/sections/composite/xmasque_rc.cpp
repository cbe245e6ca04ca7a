/*
 * Builds a reinforced concrete section as a composite model and derives a safety factor from a
 * strain state. The constructor checks its input, creates an empty model and fills it in order:
 * laws first, since the groups refer to them, then the outline as one area group, then one point
 * group for each bar. A failed step ends the build, and the partly filled model is deleted. The
 * safety factor works on a finished model and reads its strain extremes.
 */
#include "sections/composite/xmasque_rc.h"

namespace {

// A private copy of the law, or of the built-in law of that name, in the model.
XMasque_Law* Add_Law_Copy(Composite_Section_Model* model, const XMasque_Law* law,
                          const char* builtin) {
    // Copying keeps the caller's law unchanged, as preparing a law writes its segment table into
    // the law itself.
    const XMasque_Law* source = law ? law : XMasque_Find_Builtin_Law(builtin);
    XMasque_Law* copy = XMasque_Clone_Law(source);
    if (!copy) return nullptr;
    if (!XMasque_Add_Law(model, copy)) {
        XMasque_Free_Law(copy);
        return nullptr;
    }
    return copy;
}

bool Add_Node(Composite_Section_Model* model, XMasque_Node* node) {
    if (node && XMasque_Add_Node(model, node)) return true;
    XMasque_Free_Node(node);
    return false;
}

bool Add_Edge(Composite_Section_Model* model, XMasque_Group* group, XMasque_Edge* edge) {
    if (!edge) return false;
    if (!XMasque_Add_Edge(model, edge)) {
        XMasque_Free_Edge(edge);
        return false;
    }
    // From here the edge is in the model's list, so it is not freed even when the group refuses
    // it; the caller then gives up the whole model.
    return XMasque_Group_Add_Item(group, edge) != 0;
}

// A reinforced concrete section: the nc corners (y, z) of the concrete
// outline, the nb bars at (bar_y, bar_z) with their areas, and the two laws
// (null: the built-in B25 and BSt 500 SA).
struct RC_Section {
    int32_t nc;
    const double* y;
    const double* z;
    int32_t nb;
    const double* bar_y;
    const double* bar_z;
    const double* bar_area;
    const XMasque_Law* concrete;
    const XMasque_Law* steel;
};

bool Build(Composite_Section_Model* m, const RC_Section& rc) {
    const int32_t nc = rc.nc, nb = rc.nb;
    const double* y = rc.y;
    const double* z = rc.z;
    const XMasque_Law* concrete = rc.concrete;
    const XMasque_Law* steel = rc.steel;
    XMasque_Law* c = Add_Law_Copy(m, concrete, "B25");
    XMasque_Law* s = Add_Law_Copy(m, steel, "BSt 500 SA");
    if (!c || !s) return false;
    // Fewer than three corners enclose no area, so such a section gets no area group and consists
    // of its bars alone.
    if (nc > 2) {
        XMasque_Group* area = XMasque_New_Area_Group(1, c);
        if (!area) return false;
        if (!XMasque_Add_Group(m, area)) {
            XMasque_Free_Group(area);
            return false;
        }
        XMasque_Node* first = XMasque_New_Node(1, y[0], z[0]);
        if (!Add_Node(m, first)) return false;
        XMasque_Node* previous = first;
        for (int32_t i = 1; i < nc; ++i) {
            XMasque_Node* node = XMasque_New_Node(i + 1, y[i], z[i]);
            if (!Add_Node(m, node)) return false;
            if (!Add_Edge(m, area, XMasque_New_Edge(i, previous, node, 0))) return false;
            previous = node;
        }
        // Closes the outline: four corners give edges 1-2, 2-3, 3-4 and, here, 4-1 with number 4.
        if (!Add_Edge(m, area, XMasque_New_Edge(nc, previous, first, 0))) return false;
    }
    for (int32_t i = 0; i < nb; ++i) {
        XMasque_Node* node = XMasque_New_Node(i + 1, rc.bar_y[i], rc.bar_z[i]);
        if (!Add_Node(m, node)) return false;
        // Group numbers start at 2 because 1 is the concrete area, while bar nodes count from 1
        // again like the corners.
        XMasque_Group* bar = XMasque_New_Point_Group(i + 2, s);
        if (!bar) return false;
        if (!XMasque_Add_Group(m, bar)) {
            XMasque_Free_Group(bar);
            return false;
        }
        if (!XMasque_Point_Group_Add(bar, node, rc.bar_area[i])) return false;
    }
    return true;
}

}  // namespace

Composite_Section_Model* XMasque_New_RC_Section(int32_t number, int32_t nc, const double* y,
                                                const double* z, int32_t nb, const double* bar_y,
                                                const double* bar_z, const double* bar_area,
                                                const XMasque_Law* concrete,
                                                const XMasque_Law* steel) {
    // A law is required as soon as its geometry is present, so null passes only for a material
    // without outline or bars.
    if (nc > 2 && (!y || !z || !concrete)) return nullptr;
    if (nb > 0 && (!bar_y || !bar_z || !bar_area || !steel)) return nullptr;
    Composite_Section_Model* m = XMasque_New_Model(number, 0);
    if (!m) return nullptr;
    if (!Build(m, {nc, y, z, nb, bar_y, bar_z, bar_area, concrete, steel})) {
        XMasque_Delete_Model(m);
        return nullptr;
    }
    return m;
}

XMasque_Law* XMasque_Builtin_Law_By_Name(const char* name) {
    return XMasque_Find_Builtin_Law(name);
}

int XMasque_Safety_Factor(Composite_Section_Model* model, const XMasque_Strain_State* state,
                          double given, double* factor, XMasque_Extremes* extremes) {
    if (!model || !state) {
        if (factor) *factor = given;
        return 0;
    }
    int result = 1;
    XMasque_Extremes local;
    // Done before the given factor is looked at, so the caller receives the extremes in either
    // case.
    if (extremes) result = XMasque_Get_Strain_Extremes(model, state, extremes);
    if (given > 0) {
        if (factor) *factor = given;
        return result;
    }
    // The factor below needs the extremes even when the caller did not ask for them.
    if (!extremes) {
        extremes = &local;
        XMasque_Get_Strain_Extremes(model, state, extremes);
    }
    const double eps_s = extremes->max2;
    double gamma;
    // The factor falls linearly from 2.1 at zero strain to 1.75 at 3 per mille: 1.5 gives 2.1 -
    // 0.175 = 1.925. Both branches meet at 3, so there is no jump.
    if (eps_s > 3.000000000000001) {
        gamma = 1.75;
    } else {
        const double r = 0.11666666666666665 * eps_s;
        // A negative strain, where max2 is still compression, keeps the full 2.1 instead of rising
        // above it.
        gamma = r < 0 ? 2.1 : 2.1 - r;
    }
    if (factor) *factor = gamma;
    return result;
}
