// Elements of the composite section model: header, laws, nodes, edges, groups,
// and the built-in stress-strain laws of DIN 1045 and EN 1992-1-1.
#include "sections/composite/xmasque_elements.h"

#include <cmath>
#include <cstring>

#include "foundation/ptrarr.h"
#include "sections/composite/internal/xmasque_mem.h"
#include "sections/composite/xmasque_model.h"
#include "sections/composite/xmasque_strain.h"

// Elements store a pointer to one of these records instead of a copy, so the records need static
// lifetime.
const XMasque_Type XMasque_Type_Law = {"Spannungsdehnungslinie", "M", 0};
const XMasque_Type XMasque_Type_Node = {"Querschnittsknoten", "N", 1};
const XMasque_Type XMasque_Type_Edge = {"Querschnittskante", "E", 2};
const XMasque_Type XMasque_Type_Group = {"Querschnittsgruppe", "G", 3};
const XMasque_Type XMasque_Type_Model = {"Querschnitt", "Q", 4};

namespace {
// One counter serves all models of the process, so a change to one model also makes results kept
// for another miss. That costs a new computation but gives no wrong result. It is incremented
// without a lock.
uint64_t g_model_changes = 0;
}  // namespace

// The keys of XMasque_Integrals_Memo hold this number, so a result kept before a change no longer
// matches afterwards.
uint64_t XMasque_Model_Changes() {
    return g_model_changes;
}

// A function that alters a law, node, edge or group the integration may already have read has to
// call this, or a living memo keeps answering with old results. Counting too often is harmless:
// XMasque_Copy_Law counts even when duplicating the name then fails.
void XMasque_Count_Model_Change() {
    ++g_model_changes;
}

// ---------------------------------------------------------------------------
// Header
// ---------------------------------------------------------------------------

XMasque_Element* XMasque_Init_Element(XMasque_Element* element, const XMasque_Type* type,
                                      int32_t number, int32_t refs) {
    // The reference count starts at what the caller gives: 0 for elements made on the heap, 1 for
    // the built-in laws.
    if (!element) return nullptr;
    element->type = type;
    element->number = number;
    element->id = 0;
    element->refs = refs;
    return element;
}

// Takes over the whole header, including the type pointer and the reference count, not just the
// number and id.
void XMasque_Copy_Header(XMasque_Element* element, const XMasque_Element* header) {
    if (element && header) *element = *header;
}

void XMasque_Set_Id(XMasque_Element* element, int32_t id) {
    if (element) element->id = id;
}

int32_t XMasque_Get_Id(const XMasque_Element* element) {
    return element ? element->id : 0;
}
int32_t XMasque_Get_Number(const XMasque_Element* element) {
    return element ? element->number : 0;
}
int32_t XMasque_Get_Refs(const XMasque_Element* element) {
    return element ? element->refs : 0;
}
const XMasque_Type* XMasque_Get_Type(const XMasque_Element* element) {
    return element ? element->type : nullptr;
}

XMasque_Element* XMasque_Ref_Inc(XMasque_Element* element) {
    if (element) ++element->refs;
    return element;
}

// The count is bookkeeping only. Reaching 0 frees nothing, and the XMasque_Free functions do not
// consult it, so whoever frees an element must know that nothing refers to it any more.
XMasque_Element* XMasque_Ref_Dec(XMasque_Element* element) {
    if (element) --element->refs;
    return element;
}

namespace {

// These wrappers test for null before forming the header's address, so optional references such as
// a law's link or a group's centre can be passed without a check.
template <class T>
void Ref_Inc(T* element) {
    if (element) XMasque_Ref_Inc(&element->hdr);
}
template <class T>
void Ref_Dec(T* element) {
    if (element) XMasque_Ref_Dec(&element->hdr);
}

}  // namespace

// ---------------------------------------------------------------------------
// Laws
// ---------------------------------------------------------------------------

XMasque_Law* XMasque_New_Law(int32_t number, uint32_t type_word, const char* name,
                             const XMasque_Law_Params* params) {
    if (!params) return nullptr;
    XMasque_Law* law = XM_NEW(XMasque_Law);
    if (!law) return nullptr;
    XMasque_Init_Element(&law->hdr, &XMasque_Type_Law, number, 0);
    if (name) {
        law->name = XM_STRDUP(name);
        // A law whose name cannot be duplicated is given up entirely, so the caller gets either a
        // complete law or null.
        if (!law->name) {
            XM_FREE(XMasque_Law, law);
            return nullptr;
        }
    }
    law->type_word = type_word;
    law->params = *params;
    // The block is cleared, so link and link_id already say "no link"; only this value needs a
    // start other than 0.
    law->link_value = -1.0;
    return law;
}

// Only for laws from XMasque_New_Law or XMasque_Clone_Law. The built-in laws and their names lie
// in static arrays, which must not reach the allocator. The linked law is not freed, it only loses
// one reference.
void XMasque_Free_Law(XMasque_Law* law) {
    if (!law) return;
    XMasque_Count_Model_Change();
    XM_FREE(char, law->name);
    Ref_Dec(law->link);
    XM_FREE(XMasque_Law, law);
}

int XMasque_Copy_Law_Params(Composite_Section_Model* model, XMasque_Law* law,
                            const XMasque_Law_Params* params) {
    if (!law || !params) return 0;
    XMasque_Count_Model_Change();
    law->params = *params;
    // Clearing the flag marks the model's prepared laws as out of date. Without a model only the
    // parameters change, and no flag is touched.
    if (model) model->flags &= ~XMASQUE_LAWS_PREPARED;
    return 1;
}

int XMasque_Copy_Law(XMasque_Law* destination, const XMasque_Law* source) {
    if (!destination || !source) return 0;
    // Copying a law onto itself succeeds before the change is counted, so kept results stay
    // usable.
    if (destination == source) return 1;
    XMasque_Count_Model_Change();
    char* name = nullptr;
    // The name is duplicated before the destination is touched, so a failed allocation leaves the
    // destination as it was. Its header is not copied: it keeps its own number, id and reference
    // count.
    if (source->name && !(name = XM_STRDUP(source->name))) return 0;
    XM_FREE(char, destination->name);
    destination->name = name;
    destination->type_word = source->type_word;
    destination->params = source->params;
    // The new link is counted before the old one is released, so a link shared by both laws does
    // not pass through 0 in between.
    Ref_Inc(source->link);
    Ref_Dec(destination->link);
    destination->link = source->link;
    destination->link_value = source->link_value;
    destination->link_id = source->link_id;
    return 1;
}

// A null linked law removes the link, but the value is stored all the same. The id is copied at
// the time of the call, so a later XMasque_Set_Id on the linked law does not reach link_id.
int XMasque_Set_Law_Link(XMasque_Law* law, XMasque_Law* linked, double value) {
    if (!law) return 0;
    XMasque_Count_Model_Change();
    Ref_Dec(law->link);
    law->link = nullptr;
    law->link_id = 0;
    law->link_value = value;
    if (linked) {
        law->link = linked;
        Ref_Inc(linked);
        law->link_id = linked->hdr.id;
    }
    return 1;
}

XMasque_Law* XMasque_Clone_Law(const XMasque_Law* law) {
    if (!law) return nullptr;
    XMasque_Law* clone = XM_NEW(XMasque_Law);
    if (!clone) return nullptr;
    *clone = *law;
    // The struct copy also brought over the source's name pointer. It is cleared and replaced by a
    // duplicate, because otherwise both laws would free the same string.
    clone->name = nullptr;
    if (law->name && !(clone->name = XM_STRDUP(law->name))) {
        XM_FREE(XMasque_Law, clone);
        return nullptr;
    }
    // The copied link pointer is a second reference to the linked law and has to be counted, since
    // XMasque_Free_Law gives one back for each law.
    Ref_Inc(clone->link);
    return clone;
}

namespace {

// Strengths are positive and in kN/m², strains in per mille with compression negative. In the
// steel rows the strain limit epsZ is the strength divided by the modulus: 500000 / 2.5 gives
// 200000 for BSt 500 SA, 500000 / 2.381 about 210000 for BSt 500 S. The sign of epsu differs too:
// negative in the concrete rows, positive in the steel rows.
struct Builtin_Row {
    const char* name;
    int32_t number;
    uint32_t typ;
    double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// Design stress-strain laws of concrete (DIN 1045 B-grades, EN 1992-1-1
// C-grades with the parabola-rectangle and its high-strength variants) and of
// reinforcing steel.
constexpr Builtin_Row kBuiltin[] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};
constexpr int kBuiltinCount = int(sizeof kBuiltin / sizeof kBuiltin[0]);
// Index of the B35 row, counted from 0, whose parameters are reported when no group is given. It
// has to be adjusted if a row is inserted before it.
constexpr int kB35 = 2;

// The built-in laws live for the whole run and are never freed.
XMasque_Law* Builtin_Laws() {
    // Filled on the first call only, and the addresses stay the same afterwards, so groups can
    // hold pointers to these laws. A parameter changed later through such a pointer is not
    // restored from the table; it stays changed for the rest of the run.
    static XMasque_Law laws[kBuiltinCount];
    static char names[kBuiltinCount][16];
    static bool ready = false;
    if (!ready) {
        for (int i = 0; i < kBuiltinCount; ++i) {
            const Builtin_Row& r = kBuiltin[i];
            XMasque_Law& law = laws[i];
            // The initial count of 1 stands for the table itself, so groups that add and release
            // their references in balance do not bring it to 0.
            XMasque_Init_Element(&law.hdr, &XMasque_Type_Law, r.number, 1);
            law.type_word = r.typ | XMASQUE_LAW_EXTERN;
            // At most 15 characters are copied and the static array starts zeroed, so the last
            // byte remains as terminator. The longest name, "BSt 220/340", needs 11.
            std::strncpy(names[i], r.name, sizeof names[i] - 1);
            law.name = names[i];
            law.params = XMasque_Law_Params{};
            law.params.betaD = r.betaD;
            law.params.betaZ = r.betaZ;
            law.params.epsD = r.epsD;
            law.params.epsZ = r.epsZ;
            law.params.epsu = r.epsu;
            law.params.exponent = r.exponent;
            law.link_value = -1.0;
        }
        ready = true;
    }
    return laws;
}

}  // namespace

int XMasque_Builtin_Law_Count() {
    return kBuiltinCount;
}

XMasque_Law* XMasque_Builtin_Law(int index) {
    if (index < 0 || index >= kBuiltinCount) return nullptr;
    return &Builtin_Laws()[index];
}

// The comparison is exact, including case and blanks: "BSt 500 S" does not find "BSt 500 SA". The
// names come from the constant table, so the laws are set up only once a name matches.
XMasque_Law* XMasque_Find_Builtin_Law(const char* name) {
    if (!name) return nullptr;
    for (int i = 0; i < kBuiltinCount; ++i)
        if (std::strcmp(kBuiltin[i].name, name) == 0) return &Builtin_Laws()[i];
    return nullptr;
}

// Bilinear elastic-plastic law: slope E up to the yield strain, then E_t up
// to f at eps_u.  E and E_t in N/mm² (= kN/m² per mm/m), f in N/mm².
int XMasque_Steel_Law_Params(double E, double f, double eps_u, double E_t,
                             XMasque_Law_Params* params) {
    if (!params) return 0;
    *params = XMasque_Law_Params{};
    // An ultimate strain that is zero or negative is replaced by 150 per mille.
    if (eps_u <= 0) eps_u = 150;
    // From N/mm² to kN/m², the unit of E times a strain in per mille.
    f *= 1000;
    // With too small an E the elastic line would not reach f by eps_u. E is then raised so that it
    // does exactly there, and the yield strain below comes out as eps_u.
    if (f > E * eps_u) E = f / eps_u;
    // Keeping E_t below E keeps the divisor E - E_t of the yield strain away from 0.
    if (E_t >= 0.9999 * E)
        E_t = 0.9999 * E;
    else if (E_t < 0)
        E_t = 0;
    // Solves E·eps_y + E_t·(eps_u - eps_y) = f for the kink. With E = 200000, f = 500 N/mm², eps_u
    // = 25 and E_t = 0 it gives eps_y = 2.5 and a yield stress of 500000. With E_t = 1000 it gives
    // about 2.387 and 477387, and the hardening adds the remaining 22613 up to eps_u.
    const double eps_y = (f - eps_u * E_t) / (E - E_t);
    // The strengths hold the stress at the kink, which is below f when there is hardening; the
    // slope beyond it goes into steigung.
    params->betaD = params->betaZ = E * eps_y;
    params->epsD = -eps_y;
    params->epsZ = eps_y;
    params->epsu = eps_u;
    params->exponent = 1.0;
    params->steigung = E_t;
    return 1;
}

// ---------------------------------------------------------------------------
// Nodes and edges
// ---------------------------------------------------------------------------

void XMasque_Init_Node(XMasque_Node* node, int32_t number, double y, double z) {
    // The node must not be null. It may lie in storage of the caller's own, since nothing is
    // allocated here.
    XMasque_Init_Element(&node->hdr, &XMasque_Type_Node, number, 0);
    // The local coordinates start equal to the global ones, as in a frame that is not turned.
    node->y = node->yl = y;
    node->z = node->zl = z;
    // Group extents kept by a memo carry the placement count, so they are measured again once a
    // node has been set up.
    XMasque_Count_Node_Placement();
}

XMasque_Node* XMasque_New_Node(int32_t number, double y, double z) {
    XMasque_Node* node = XM_NEW(XMasque_Node);
    if (!node) return nullptr;
    XMasque_Init_Node(node, number, y, z);
    return node;
}

// Edges and groups that refer to the node must be freed first, because freeing them writes to the
// node's reference count.
void XMasque_Free_Node(XMasque_Node* node) {
    if (!node) return;
    XMasque_Count_Model_Change();
    XM_FREE(XMasque_Node, node);
}

// Only the global coordinates change; yl and zl keep their values from the last placement in a
// frame.
int XMasque_Set_Node(XMasque_Node* node, double y, double z) {
    if (!node) return 0;
    XMasque_Count_Model_Change();
    node->y = y;
    node->z = z;
    return 1;
}

void XMasque_Init_Edge(XMasque_Edge* edge, int32_t number, XMasque_Node* start, XMasque_Node* end,
                       double stich) {
    XMasque_Init_Element(&edge->hdr, &XMasque_Type_Edge, number, 0);
    // The previous pointers are overwritten without being released, so this is for a fresh edge.
    // An edge already in use needs XMasque_Release_Edge_Nodes first.
    edge->start = start;
    edge->end = end;
    Ref_Inc(start);
    Ref_Inc(end);
    XMasque_Set_Edge_Stich(edge, stich);
}

XMasque_Edge* XMasque_New_Edge(int32_t number, XMasque_Node* start, XMasque_Node* end,
                               double stich) {
    if (!start || !end) return nullptr;
    XMasque_Edge* edge = XM_NEW(XMasque_Edge);
    if (!edge) return nullptr;
    XMasque_Init_Edge(edge, number, start, end, stich);
    return edge;
}

// Gives back the two references taken by XMasque_Init_Edge, without freeing the edge, which suits
// edges in storage of the caller's own. The pointers stay set, so a second call would lower the
// counts again.
void XMasque_Release_Edge_Nodes(XMasque_Edge* edge) {
    if (!edge) return;
    XMasque_Count_Model_Change();
    Ref_Dec(edge->start);
    Ref_Dec(edge->end);
}

void XMasque_Free_Edge(XMasque_Edge* edge) {
    if (!edge) return;
    XMasque_Release_Edge_Nodes(edge);
    XM_FREE(XMasque_Edge, edge);
}

int XMasque_Set_Edge_Stich(XMasque_Edge* edge, double stich) {
    if (!edge) return 0;
    XMasque_Count_Model_Change();
    edge->stich = stich;
    // The shape is derived from stich at each change so that the two cannot disagree: exactly 0
    // gives 0, any other value of either sign gives 1.
    edge->shape = stich != 0.0 ? 1 : 0;
    return 1;
}

int XMasque_Set_Edge_Start(XMasque_Edge* edge, XMasque_Node* node) {
    if (!edge || !node) return 0;
    XMasque_Count_Model_Change();
    // Setting the node that is already there leaves its reference count alone and still counts as
    // success.
    if (node != edge->start) {
        Ref_Dec(edge->start);
        edge->start = node;
        Ref_Inc(node);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------

namespace {

constexpr XMasque_Group_Options kDefaultOptions = {0, 1.0};

// A group cannot exist without a law. Circles get no item list, which is why the functions below
// test items as well as the kind.
XMasque_Group* New_Group(int32_t number, XMasque_Law* law, int32_t kind) {
    if (!law) return nullptr;
    XMasque_Group* group = XM_NEW(XMasque_Group);
    if (!group) return nullptr;
    XMasque_Init_Element(&group->hdr, &XMasque_Type_Group, number, 0);
    group->kind = kind;
    group->options = kDefaultOptions;
    // The law is referenced only after the list exists, so this failure has no count to undo.
    if (kind != XMASQUE_CIRCLE && !(group->items = PtrArr_New(0))) {
        XM_FREE(XMasque_Group, group);
        return nullptr;
    }
    group->law = law;
    Ref_Inc(law);
    return group;
}

// Shared by point and line groups, whose lists hold items owned by the group. The same node or
// edge may be added twice; each addition makes its own item and takes its own reference.
XMasque_Group_Item* Add_Item(XMasque_Group* group, int32_t kind, XMasque_Element* ref,
                             double value) {
    if (!group || !ref || group->kind != kind || !group->items) return nullptr;
    XMasque_Group_Item* item = XM_NEW(XMasque_Group_Item);
    if (!item) return nullptr;
    XMasque_Count_Model_Change();
    // The casts from the header back to the element rely on hdr being the first member of
    // XMasque_Node and XMasque_Edge.
    if (kind == XMASQUE_POINTS)
        item->node = reinterpret_cast<XMasque_Node*>(ref);
    else
        item->edge = reinterpret_cast<XMasque_Edge*>(ref);
    item->value = value;
    // The reference is taken only once the item is stored, so a failed append needs nothing but
    // the item freed.
    if (!XM_Append(group->items, item)) {
        XM_FREE(XMasque_Group_Item, item);
        return nullptr;
    }
    XMasque_Ref_Inc(ref);
    return item;
}

int Count_Of(const XMasque_Group* group, int32_t kind) {
    return group && group->kind == kind && group->items ? PtrArr_Count(group->items) : 0;
}

// The list holds untyped pointers: edges in an area group, items in point and line groups. The
// test of the kind is what makes the casts in the callers valid.
void* Get_Of(const XMasque_Group* group, int32_t kind, int index) {
    if (!group || group->kind != kind || !group->items) return nullptr;
    return PtrArr_Get(group->items, index);
}

}  // namespace

XMasque_Group* XMasque_New_Point_Group(int32_t number, XMasque_Law* law) {
    return New_Group(number, law, XMASQUE_POINTS);
}
XMasque_Group* XMasque_New_Area_Group(int32_t number, XMasque_Law* law) {
    return New_Group(number, law, XMASQUE_AREA);
}
XMasque_Group* XMasque_New_Line_Group(int32_t number, XMasque_Law* law) {
    return New_Group(number, law, XMASQUE_LINES);
}

// The radius is stored as given, including a negative one, which XMasque_Integrate_Circle counts
// as a hole.
XMasque_Group* XMasque_New_Circle(int32_t number, XMasque_Law* law, XMasque_Node* centre,
                                  double radius) {
    if (!centre) return nullptr;
    XMasque_Group* group = New_Group(number, law, XMASQUE_CIRCLE);
    if (!group) return nullptr;
    group->centre = centre;
    Ref_Inc(centre);
    group->radius = radius;
    return group;
}

// A null node is passed on as a null header, which Add_Item refuses.
XMasque_Group_Item* XMasque_Point_Group_Add(XMasque_Group* group, XMasque_Node* node, double area) {
    return Add_Item(group, XMASQUE_POINTS, node ? &node->hdr : nullptr, area);
}

XMasque_Group_Item* XMasque_Line_Group_Add(XMasque_Group* group, XMasque_Edge* edge,
                                           double thickness) {
    return Add_Item(group, XMASQUE_LINES, edge ? &edge->hdr : nullptr, thickness);
}

// An area group lists the edges themselves, without an item around them. No check is made that
// they form a closed boundary; their direction matters, since the integration takes its sign from
// it and expects counter-clockwise for a positive area.
int XMasque_Group_Add_Item(XMasque_Group* group, XMasque_Edge* edge) {
    if (!group || !edge || group->kind != XMASQUE_AREA || !group->items) return 0;
    XMasque_Count_Model_Change();
    if (!XM_Append(group->items, edge)) return 0;
    Ref_Inc(edge);
    return 1;
}

int XMasque_Point_Group_Count(const XMasque_Group* group) {
    return Count_Of(group, XMASQUE_POINTS);
}
int XMasque_Area_Group_Count(const XMasque_Group* group) {
    return Count_Of(group, XMASQUE_AREA);
}
int XMasque_Line_Group_Count(const XMasque_Group* group) {
    return Count_Of(group, XMASQUE_LINES);
}

XMasque_Group_Item* XMasque_Point_Group_Get(const XMasque_Group* group, int index) {
    return static_cast<XMasque_Group_Item*>(Get_Of(group, XMASQUE_POINTS, index));
}
XMasque_Edge* XMasque_Area_Group_Get(const XMasque_Group* group, int index) {
    return static_cast<XMasque_Edge*>(Get_Of(group, XMASQUE_AREA, index));
}
XMasque_Group_Item* XMasque_Line_Group_Get(const XMasque_Group* group, int index) {
    return static_cast<XMasque_Group_Item*>(Get_Of(group, XMASQUE_LINES, index));
}

// The value is the area for an item of a point group and the thickness for one of a line group.
int XMasque_Set_Item_Value(XMasque_Group_Item* item, double value) {
    if (!item) return 0;
    XMasque_Count_Model_Change();
    item->value = value;
    return 1;
}

int XMasque_Set_Circle_Radius(XMasque_Group* group, double radius) {
    if (!group || group->kind != XMASQUE_CIRCLE) return 0;
    XMasque_Count_Model_Change();
    group->radius = radius;
    return 1;
}

// Groups have to be freed before the edges, nodes and laws they refer to, because each release
// below writes to the header of the referenced element.
void XMasque_Free_Group(XMasque_Group* group) {
    if (!group) return;
    XMasque_Count_Model_Change();
    if (group->items) {
        const int n = PtrArr_Count(group->items);
        for (int i = 0; i < n; ++i) {
            void* p = PtrArr_Get(group->items, i);
            if (!p) continue;
            // Edges of an area group belong to someone else and only lose a reference. The items
            // of the other kinds were allocated by Add_Item and are freed here, after the node or
            // edge they hold is released.
            if (group->kind == XMASQUE_AREA) {
                Ref_Dec(static_cast<XMasque_Edge*>(p));
            } else {
                auto* item = static_cast<XMasque_Group_Item*>(p);
                if (group->kind == XMASQUE_POINTS)
                    Ref_Dec(item->node);
                else
                    Ref_Dec(item->edge);
                XM_FREE(XMasque_Group_Item, item);
            }
        }
        PtrArr_Delete(group->items);
    }
    Ref_Dec(group->centre);
    Ref_Dec(group->law);
    XM_FREE(XMasque_Group, group);
}

XMasque_Group_Options* XMasque_Set_Group_Options(XMasque_Group_Options* result,
                                                 XMasque_Group* group,
                                                 const XMasque_Group_Options* options) {
    // The old options are saved before the new ones are written, so result and options may be the
    // same record, which then swaps. If the group or the options are null, nothing is changed and
    // the defaults are reported; XMasque_Get_Group_Options reads a group's own.
    XMasque_Group_Options previous = kDefaultOptions;
    if (group && options) {
        XMasque_Count_Model_Change();
        previous = group->options;
        group->options = *options;
    }
    if (result) *result = previous;
    return result;
}

XMasque_Group_Options* XMasque_Get_Group_Options(XMasque_Group_Options* result,
                                                 const XMasque_Group* group) {
    if (result) *result = group ? group->options : kDefaultOptions;
    return result;
}

XMasque_Law_Params* XMasque_Swap_Group_Law_Params(XMasque_Law_Params* result, XMasque_Group* group,
                                                  const XMasque_Law_Params* params) {
    XMasque_Law_Params previous{};
    if (!group) {
        // Without a group the parameters of the built-in B35 are reported; a group without a law
        // yields all zeros.
        previous = Builtin_Laws()[kB35].params;
    } else if (group->law) {
        previous = group->law->params;
        if (params) {
            XMasque_Count_Model_Change();
            // This writes to the law itself, so the other groups that share it get the new
            // parameters too.
            group->law->params = *params;
        }
    }
    if (result) *result = previous;
    return result;
}

XMasque_Law_Params* XMasque_Get_Group_Law_Params(XMasque_Law_Params* result,
                                                 const XMasque_Group* group) {
    // Casting away const is harmless here, because with null parameters the swap only reads.
    return XMasque_Swap_Group_Law_Params(result, const_cast<XMasque_Group*>(group), nullptr);
}

int XMasque_Set_Group_Field(XMasque_Group* group, const XMasque_Group_Field* field) {
    if (!group) return 0;
    XMasque_Count_Model_Change();
    // A field that is not active is stored as a cleared record, so no coefficients of an earlier
    // field remain in the group.
    if (XMasque_Field_Active(field))
        group->field = *field;
    else
        group->field = XMasque_Group_Field{};
    return 1;
}
