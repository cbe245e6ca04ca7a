// The composite section model: its element lists with internal numbering, the
// frame, the strain limits of its laws, options, state flags and the update
// that brings the derived data up to date.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "foundation/ptrarr.h"
#include "sections/composite/internal/xmasque_mem.h"
#include "sections/composite/xmasque.h"

// ---------------------------------------------------------------------------
// Creation and deletion
// ---------------------------------------------------------------------------

Composite_Section_Model* XMasque_New_Model(int32_t number, int32_t user_size) {
    // The user data share one cleared allocation with the model and lie directly behind it, where
    // XMasque_User_Data finds them. A negative size counts as none.
    if (user_size < 0) user_size = 0;
    auto* model = static_cast<Composite_Section_Model*>(
        Mem_Calloc("xmasque", __LINE__, "Composite_Section_Model", 1,
                   sizeof(Composite_Section_Model) + std::size_t(user_size)));
    if (!model) return nullptr;
    XMasque_Count_Model_Change();  // a new model may take a freed one's place
    XMasque_Init_Element(&model->hdr, &XMasque_Type_Model, number, 0);
    model->user_size = user_size;
    model->nodes = PtrArr_New(0);
    model->edges = PtrArr_New(0);
    model->laws = PtrArr_New(0);
    model->groups = PtrArr_New(0);
    // A model lacking one of its lists is given up whole, so a non-null result has all four.
    if (!model->nodes || !model->edges || !model->laws || !model->groups) {
        XMasque_Free_Model(model);
        return nullptr;
    }
    return model;
}

void XMasque_Delete_Model(Composite_Section_Model* model) {
    // A shared model is left alone here. XMasque_Free_Model does not look at that flag and
    // releases the model in any case.
    if (model && !(model->flags & XMASQUE_SHARED)) XMasque_Free_Model(model);
}

namespace {

template <class T>
void Free_List(Ptr_Array* list, void (*release)(T*)) {
    // Releases the elements first and the array that holds them last; a missing list is accepted.
    if (!list) return;
    const int n = PtrArr_Count(list);
    for (int i = 0; i < n; ++i) release(static_cast<T*>(PtrArr_Get(list, i)));
    PtrArr_Delete(list);
}

}  // namespace

// A block of stored elements: this header, then from kStore_Header on
// capacity bytes of which the first used are taken.  The newest block comes
// first.
struct XMasque_Store {
    XMasque_Store* next;
    std::size_t used, capacity;
};

namespace {

constexpr std::size_t kStore_Header = 32, kFirst_Store = 4096, kLargest_Store = 32768;
// The data start a fixed 32 bytes into the block. As this is a multiple of the alignment of
// double, the elements keep the alignment the allocation provides.
static_assert(sizeof(XMasque_Store) <= kStore_Header && kStore_Header % alignof(double) == 0);

unsigned char* Store_Data(XMasque_Store* s) {
    return reinterpret_cast<unsigned char*>(s) + kStore_Header;
}
const unsigned char* Store_Data(const XMasque_Store* s) {
    return reinterpret_cast<const unsigned char*>(s) + kStore_Header;
}

// A cleared block of size bytes (a multiple of 8) from the model's blocks,
// which grow by doubling up to kLargest_Store.
[[gnu::always_inline]] inline void* Store_Take(Composite_Section_Model* model, std::size_t size) {
    // Looks at the newest block alone, so a rest too small for the request stays unused. Blocks
    // are chained and never reallocated, which keeps the addresses of elements already handed out
    // valid.
    XMasque_Store* s = model->store;
    if (!s || s->capacity - s->used < size) {
        // The capacities run 4096, 8192, 16384 and then 32768 for every further block. There is no
        // check that a request fits a fresh block, so size must not exceed kFirst_Store.
        const std::size_t capacity = s ? std::min(2 * s->capacity, kLargest_Store) : kFirst_Store;
        auto* block = static_cast<XMasque_Store*>(
            Mem_Malloc("xmasque", __LINE__, "XMasque_Store", kStore_Header + capacity));
        if (!block) return nullptr;
        block->next = s;
        block->used = 0;
        block->capacity = capacity;
        model->store = s = block;
    }
    void* p = Store_Data(s) + s->used;
    s->used += size;
    // The block comes from an uncleared allocation, so the bytes are zeroed as they are handed
    // out.
    std::memset(p, 0, size);
    return p;
}

void Free_Store(Composite_Section_Model* model) {
    for (XMasque_Store* s = model->store; s;) {
        // The successor is read before the block holding the link is freed.
        XMasque_Store* next = s->next;
        Mem_Free("xmasque", __LINE__, "XMasque_Store", s);
        s = next;
    }
    model->store = nullptr;
}

// Sizes in multiples of 8 keep used a multiple of 8, so an element placed after another one is
// aligned without padding.
static_assert(sizeof(XMasque_Node) % 8 == 0 && sizeof(XMasque_Edge) % 8 == 0 &&
              sizeof(XMasque_Edge) <= kFirst_Store);

}  // namespace

// Tells whether an element lies inside one of the model's blocks. Such an element must not be
// freed singly, because its address was never returned by the allocator.
bool XMasque_Stored(const Composite_Section_Model* model, const void* element) {
    if (!model || !element) return false;
    // The addresses are compared as integers, since the order of pointers into different
    // allocations is not defined by the language. The test ends at used, so the free rest of a
    // block does not count.
    const auto address = reinterpret_cast<std::uintptr_t>(element);
    for (const XMasque_Store* s = model->store; s; s = s->next) {
        const auto begin = reinterpret_cast<std::uintptr_t>(Store_Data(s));
        if (address >= begin && address < begin + s->used) return true;
    }
    return false;
}

XMasque_Node* XMasque_Store_Node(Composite_Section_Model* model, int32_t number, double y,
                                 double z) {
    if (!model) return nullptr;
    auto* node = static_cast<XMasque_Node*>(Store_Take(model, sizeof(XMasque_Node)));
    if (!node) return nullptr;
    XMasque_Init_Node(node, number, y, z);
    // If the node cannot be listed, its bytes stay taken in the block until the model is freed;
    // the caller gets null and has nothing to release.
    return XMasque_Add_Node(model, node) ? node : nullptr;
}

XMasque_Edge* XMasque_Store_Edge(Composite_Section_Model* model, int32_t number,
                                 XMasque_Node* start, XMasque_Node* end, double stich) {
    // Both end nodes are required. The edge lives in the model's blocks, so it goes when the model
    // goes.
    if (!model || !start || !end) return nullptr;
    auto* edge = static_cast<XMasque_Edge*>(Store_Take(model, sizeof(XMasque_Edge)));
    if (!edge) return nullptr;
    XMasque_Init_Edge(edge, number, start, end, stich);
    return XMasque_Add_Edge(model, edge) ? edge : nullptr;
}

namespace {

// Room for extra more items in a list.
bool Make_Room(Ptr_Array* list, int extra) {
    // Reserving beforehand lets XMasque_Store_Chain write straight into the list slots without a
    // further check for space.
    const int needed = list->count + extra;
    return needed <= list->capacity || PtrArr_Reserve(list, needed) == 1;
}

}  // namespace

int XMasque_Store_Chain(Composite_Section_Model* model, XMasque_Group* group, const double* y,
                        const double* z, int count, bool closed, int32_t node_number,
                        int32_t edge_number) {
    // Appends count nodes and the edges joining them, and enters the edges in an area group as
    // well. The result is the number of edges, or -1 for unusable arguments or lack of memory; no
    // points at all is a success with 0.
    if (!model || !model->nodes || !model->edges || !group || group->kind != XMASQUE_AREA ||
        !group->items || count < 0 || (count > 0 && (!y || !z)))
        return -1;
    if (count == 0) return 0;
    // An open chain of 4 points has 3 edges and a closed one 4. A single point has none, even when
    // closed.
    const int edges = count == 1 ? 0 : closed ? count : count - 1;
    // This must come before the slot pointers are formed: growing a list can move its item array
    // and would leave them dangling.
    if (!Make_Room(model->nodes, count) || !Make_Room(model->edges, edges) ||
        !Make_Room(group->items, edges))
        return -1;
    // Where the next node, edge and item go.
    void** node_slot = model->nodes->items + model->nodes->count;
    void** edge_slot = model->edges->items + model->edges->count;
    void** item_slot = group->items->items + group->items->count;
    XMasque_Count_Model_Change();
    XMasque_Count_Node_Placement();
    // Counted locally and written back at the end. For a closed chain of 3 points in a new model
    // the nodes get the ids 1, 2 and 4 and the edges 3, 5 and 6, since an edge follows its end
    // node.
    int32_t id = model->max_id;
    // What XMasque_Store_Edge and XMasque_Group_Add_Item leave: the edge
    // referred to by the group, each node by the edge, the next id.
    auto join = [&](XMasque_Node* from, XMasque_Node* to) {
        auto* e = static_cast<XMasque_Edge*>(Store_Take(model, sizeof(XMasque_Edge)));
        if (!e) return false;
        // The numbers are raised before use, so the caller passes the last number taken: with
        // edge_number 10 the first edge is number 11. The reference count starts at 1 for the
        // group.
        e->hdr = {&XMasque_Type_Edge, ++edge_number, ++id, 1};
        e->start = from;
        e->end = to;
        ++from->hdr.refs;
        ++to->hdr.refs;
        *edge_slot++ = e;
        *item_slot++ = e;
        // The counts rise together with the entries, not at the end. If a later block cannot be
        // allocated, the lists hold complete elements alone and the model can still be freed.
        ++model->edges->count;
        ++group->items->count;
        return true;
    };
    XMasque_Node *first = nullptr, *last = nullptr;
    bool stored = true;
    for (int k = 0; k < count && stored; ++k) {
        auto* n = static_cast<XMasque_Node*>(Store_Take(model, sizeof(XMasque_Node)));
        if (!n) {
            stored = false;
            break;
        }
        // A node starts without references; each edge joined to it adds one, so in a closed chain
        // a node ends with 2.
        n->hdr = {&XMasque_Type_Node, ++node_number, ++id, 0};
        n->y = n->yl = y[k];
        n->z = n->zl = z[k];
        *node_slot++ = n;
        ++model->nodes->count;
        if (last) stored = join(last, n);
        if (!first) first = n;
        last = n;
    }
    // The closing edge runs from the last node to the first. With two points it is a second edge
    // between the same nodes, in the opposite direction.
    if (stored && closed && count > 1) stored = join(last, first);
    // Written back after a failure too, so that the ids already given to stored elements are not
    // used again.
    model->max_id = id;
    return stored ? edges : -1;
}

void XMasque_Free_Model(Composite_Section_Model* model) {
    // The order follows the references: groups before the laws and edges they use, edges before
    // their nodes, and the blocks after both. Reversing any of this would touch released memory.
    if (!model) return;
    XMasque_Count_Model_Change();
    Free_List<XMasque_Group>(model->groups, XMasque_Free_Group);
    // A law may be linked to a law stored before it: cut every link first so
    // that no law is touched after it was freed.
    if (model->laws)
        for (int i = 0, n = PtrArr_Count(model->laws); i < n; ++i)
            XMasque_Set_Law_Link(static_cast<XMasque_Law*>(PtrArr_Get(model->laws, i)), nullptr,
                                 0.0);
    Free_List<XMasque_Law>(model->laws, XMasque_Free_Law);
    // Stored edges and nodes are released with their blocks.
    for (int i = 0, n = model->edges ? PtrArr_Count(model->edges) : 0; i < n; ++i) {
        auto* edge = static_cast<XMasque_Edge*>(PtrArr_Get(model->edges, i));
        // A stored edge gives back its hold on the two nodes but is not freed itself, because it
        // is a part of a larger block.
        if (XMasque_Stored(model, edge))
            XMasque_Release_Edge_Nodes(edge);
        else
            XMasque_Free_Edge(edge);
    }
    PtrArr_Delete(model->edges);
    for (int i = 0, n = model->nodes ? PtrArr_Count(model->nodes) : 0; i < n; ++i) {
        auto* node = static_cast<XMasque_Node*>(PtrArr_Get(model->nodes, i));
        if (!XMasque_Stored(model, node)) XMasque_Free_Node(node);
    }
    PtrArr_Delete(model->nodes);
    // The blocks have to outlast both loops above, since XMasque_Stored searches them and the
    // stored elements live in them.
    Free_Store(model);
    Mem_Free("xmasque", __LINE__, "XMasque_Hull", model->hull);
    // The user data go with the model, being part of the same allocation.
    Mem_Free("xmasque", __LINE__, "Composite_Section_Model", model);
}

void* XMasque_User_Data(Composite_Section_Model* model) {
    // A model created without user data gives null, not the address behind its end.
    if (!model || model->user_size == 0) return nullptr;
    return model + 1;
}

// ---------------------------------------------------------------------------
// List families
// ---------------------------------------------------------------------------

namespace {

template <class T>
int Add(Composite_Section_Model* model, Ptr_Array* list, T* element) {
    if (!model || !list || !element) return 0;
    XMasque_Count_Model_Change();
    // An element without an id gets the next free one, and a higher given id moves the counter
    // along. With max_id = 7, an element with id 0 becomes 8; one with id 20 keeps it and the next
    // new one gets 21.
    if (element->hdr.id < 1)
        element->hdr.id = ++model->max_id;
    else if (element->hdr.id > model->max_id)
        model->max_id = element->hdr.id;
    return XM_Append(list, element) ? 1 : 0;
}

template <class T>
T* Remove(const Composite_Section_Model* model, Ptr_Array* list, int index) {
    if (!model || !list) return nullptr;
    // Counted as a change before the index is looked at, so a call that removes nothing counts
    // too.
    XMasque_Count_Model_Change();
    // The element is handed back to the caller and not released here. The other entries keep their
    // ids, and max_id does not go down.
    return static_cast<T*>(PtrArr_Remove(list, index));
}

int Count(const Composite_Section_Model* model, Ptr_Array* list) {
    return model && list ? PtrArr_Count(list) : 0;
}

int Index_Of(const Composite_Section_Model* model, Ptr_Array* list, const void* element) {
    if (!model) return 0;
    if (!list || !element) return -1;
    const int n = PtrArr_Count(list);
    // Elements are compared by address, so a copy with the same number is not found.
    for (int i = 0; i < n; ++i)
        if (PtrArr_Get(list, i) == element) return i;
    return -1;
}

template <class T>
T* Get(const Composite_Section_Model* model, Ptr_Array* list, int index) {
    if (!model || !list) return nullptr;
    return static_cast<T*>(PtrArr_Get(list, index));
}

// First element whose header number (by_id false) or internal number matches.
template <class T>
T* Find(const Composite_Section_Model* model, Ptr_Array* list, int32_t key, bool by_id) {
    if (!model || !list) return nullptr;
    const int n = PtrArr_Count(list);
    for (int i = 0; i < n; ++i) {
        T* element = static_cast<T*>(PtrArr_Get(list, i));
        // Empty entries are skipped. Numbers need not be unique, and the first element in list
        // order wins.
        if (element && (by_id ? element->hdr.id : element->hdr.number) == key) return element;
    }
    return nullptr;
}

}  // namespace

// Generates the seven public functions of one element type over the helpers above. The member
// argument names the list in the model, and the test for a null model stands in the macro because
// the list is fetched before the helper can check it.
#define XMASQUE_LIST_FAMILY(T, Name, Plural, member)                                      \
    int XMasque_Add_##Name(Composite_Section_Model* model, T* element) {                  \
        return Add(model, model ? model->member : nullptr, element);                      \
    }                                                                                     \
    T* XMasque_Remove_##Name(Composite_Section_Model* model, int index) {                 \
        return Remove<T>(model, model ? model->member : nullptr, index);                  \
    }                                                                                     \
    int XMasque_Count_##Plural(const Composite_Section_Model* model) {                    \
        return Count(model, model ? model->member : nullptr);                             \
    }                                                                                     \
    int XMasque_Index_Of_##Name(const Composite_Section_Model* model, const T* element) { \
        return Index_Of(model, model ? model->member : nullptr, element);                 \
    }                                                                                     \
    T* XMasque_Get_##Name(const Composite_Section_Model* model, int index) {              \
        return Get<T>(model, model ? model->member : nullptr, index);                     \
    }                                                                                     \
    T* XMasque_Find_##Name(const Composite_Section_Model* model, int32_t number) {        \
        return Find<T>(model, model ? model->member : nullptr, number, false);            \
    }                                                                                     \
    T* XMasque_Find_##Name##_Id(const Composite_Section_Model* model, int32_t id) {       \
        return Find<T>(model, model ? model->member : nullptr, id, true);                 \
    }

XMASQUE_LIST_FAMILY(XMasque_Node, Node, Nodes, nodes)
XMASQUE_LIST_FAMILY(XMasque_Edge, Edge, Edges, edges)
XMASQUE_LIST_FAMILY(XMasque_Law, Law, Laws, laws)
XMASQUE_LIST_FAMILY(XMasque_Group, Group, Groups, groups)

#undef XMASQUE_LIST_FAMILY

// ---------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------

int Geom_Invert_Frame(const XMasque_Frame* source, XMasque_Frame* destination, int flags) {
    if (!source || !destination) return 0;
    // Source and destination may be the same frame, which is then inverted in place.
    if (destination != source) *destination = *source;
    if (flags & 1) {
        // The old values are read first, since the destination is overwritten component by
        // component.
        const double y0 = destination->y0, z0 = destination->z0, a = destination->angle;
        if (y0 != 0.0 || z0 != 0.0) {
            const double c = std::cos(a), s = std::sin(a);
            // The inverse frame has its origin where the old origin of coordinates lies as seen
            // from the frame. For y0 = 100, z0 = 0 and an angle of 90° this is (0, 100) with an
            // angle of -90°.
            destination->y0 = -(y0 * c + z0 * s);
            destination->z0 = y0 * s - z0 * c;
        }
        destination->angle = -a;
    }
    return 1;
}

int Geom_Copy_Frame(Composite_Section_Model* model, const XMasque_Frame* frame, int flags) {
    if (!model || !frame) return 0;
    // Changes the frame record alone. The nodes follow when XMasque_Update_Model or
    // XMasque_Apply_Frame runs. Bit 0 of flags stores the inverse of the given frame.
    return Geom_Invert_Frame(frame, &model->frame, flags);
}

int Geom_Set_Frame(Composite_Section_Model* model, double y0, double z0, double angle, int flags) {
    const XMasque_Frame frame = {y0, z0, angle};
    return Geom_Copy_Frame(model, &frame, flags);
}

namespace {
// Shared by all models: a caller that kept an earlier value can tell that nodes have been placed
// since, but not in which model.
uint64_t g_node_placements = 0;
}  // namespace

uint64_t XMasque_Node_Placements() {
    return g_node_placements;
}

void XMasque_Count_Node_Placement() {
    ++g_node_placements;
}

int XMasque_Apply_Frame(Composite_Section_Model* model) {
    if (!model || !model->nodes) return 0;
    // Counted before the nodes move, so the local coordinates a caller measured earlier are
    // recognisable as outdated.
    XMasque_Count_Node_Placement();
    const XMasque_Frame f = model->frame;
    const double c = std::cos(f.angle), s = std::sin(f.angle);
    const int n = PtrArr_Count(model->nodes);
    for (int i = 0; i < n; ++i) {
        auto* node = static_cast<XMasque_Node*>(PtrArr_Get(model->nodes, i));
        if (!node) continue;
        // Shifts to the frame's origin first and turns afterwards. For the frame (100, 0, 90°) the
        // node (100, 50) has dy = 0 and dz = 50 and lands at yl = 50, zl = 0. The given y and z
        // stay unchanged, so repeated turns do not add up rounding errors.
        const double dy = node->y - f.y0, dz = node->z - f.z0;
        node->yl = c * dy + s * dz;
        node->zl = c * dz - s * dy;
    }
    // The copy records which frame the nodes are in; XMasque_Update_Model compares it with the
    // current frame to decide whether to place them again.
    model->applied = f;
    model->flags |= XMASQUE_FRAME_APPLIED;
    return 1;
}

int Geom_Move_Strain_Plane(const double plane[4], double y, double z, double angle,
                           double result[4]) {
    if (!result) return 0;
    // A missing plane still clears the result, although the call reports failure.
    if (!plane) {
        result[0] = result[1] = result[2] = result[3] = 0.0;
        return 0;
    }
    const double c = std::cos(angle), s = std::sin(angle);
    // The input is copied out first, so plane and result may be the same array.
    const double e0 = plane[0], ky = plane[1], kz = plane[2], w = plane[3];
    // The strain is evaluated at the new origin and the gradient is turned into the new axes; the
    // fourth value passes through. The plane (1, 0.01, 0, w) moved to y = 100 and turned by 90°
    // becomes (2, 0, -0.01, w).
    result[0] = e0 + ky * y + kz * z;
    result[1] = c * ky + s * kz;
    result[2] = c * kz - s * ky;
    result[3] = w;
    return 1;
}

// ---------------------------------------------------------------------------
// Strain limits
// ---------------------------------------------------------------------------

int XMasque_Law_Strain_Range(const XMasque_Law* law, double* minimum, double* maximum) {
    if (!law || !minimum || !maximum) return 0;
    const int32_t typ = XMasque_Law_Typ(law->type_word);
    const double eu = law->params.epsu;
    *minimum = -std::fabs(eu);
    // The result tells the kind of range: 2 for limits on both sides, 1 for a lower limit alone.
    // Typ 2 always has both and typ 1 never; for the others the sign of epsu decides. There epsu =
    // 25 gives ±25, and epsu = -3.5 gives -3.5 with no upper limit.
    if (typ == 2 || (typ != 1 && eu >= 0)) {
        *maximum = std::fabs(eu);
        return 2;
    }
    *maximum = XMASQUE_FLT_MAX;
    return 1;
}

int XMasque_Calc_Strain_Limits(Composite_Section_Model* model) {
    if (!model) return 0;
    model->lone = 0.0;
    for (double& r : model->reserve) r = 0.0;
    // Started inverted, so that minimum > maximum afterwards means that no law of that kind was
    // met.
    double cmin = XMASQUE_FLT_MAX, cmax = -XMASQUE_FLT_MAX;
    double smin = XMASQUE_FLT_MAX, smax = -XMASQUE_FLT_MAX;
    const int n = XMasque_Count_Laws(model);
    for (int i = 0; i < n; ++i) {
        const XMasque_Law* law = XMasque_Get_Law(model, i);
        double lo, hi;
        if (!law) continue;
        if (XMasque_Law_Strain_Range(law, &lo, &hi) == 1) {
            cmin = std::fmin(cmin, lo);
            // The upper value comes from epsD, because hi is no real limit for a one-sided law. A
            // law with epsu = -3.5 and epsD = -2 gives comp_min = -3.5 and comp_max = -2.
            cmax = std::fmax(cmax, law->params.epsD);
        } else {
            // The widest range of the two-sided laws counts: limits of 10 and 25 give ±25.
            smin = std::fmin(smin, lo);
            smax = std::fmax(smax, hi);
        }
    }
    const bool has_comp = cmin <= cmax, has_sym = smin <= smax;
    // A kind that is absent takes the limits of the other one, so the limit surface finds usable
    // numbers in all four fields. Without any law they are all 0.
    if (has_comp && !has_sym) {
        smin = cmin;
        smax = cmax;
    } else if (!has_comp && has_sym) {
        cmin = smin;
        cmax = smax;
    } else if (!has_comp && !has_sym) {
        cmin = cmax = smin = smax = 0.0;
    }
    model->comp_min = cmin;
    model->comp_max = cmax;
    model->sym_min = smin;
    model->sym_max = smax;
    model->flags |= XMASQUE_LIMITS_CURRENT;
    return 1;
}

// ---------------------------------------------------------------------------
// Options, flags and update
// ---------------------------------------------------------------------------

int XMasque_Set_Options(Composite_Section_Model* model, const XMasque_Options* options) {
    if (!model) return 0;
    // No options means default ones, not keeping the present ones.
    const XMasque_Options wanted = options ? *options : XMasque_Options{};
    // The laws lose their prepared state only if something differs, so setting the same options
    // again costs nothing. The real value is compared bit by bit, by which a NaN equals itself and
    // -0.0 differs from 0.0.
    if (wanted.word != model->options.word || wanted.word2 != model->options.word2 ||
        std::memcmp(&wanted.value, &model->options.value, sizeof(double)) != 0) {
        model->options = wanted;
        model->flags &= ~XMASQUE_LAWS_PREPARED;
    }
    return 1;
}

int XMasque_Get_Options(const Composite_Section_Model* model, XMasque_Options* result) {
    if (!model || !result) return 0;
    *result = model->options;
    return 1;
}

int XMasque_Clear_Flags(Composite_Section_Model* model, uint32_t mask) {
    if (!model) return 0;
    // Bits outside XMASQUE_CLEARABLE are ignored, so a mask of all ones cannot switch off the
    // other settings of the model.
    model->flags &= ~(mask & XMASQUE_CLEARABLE);
    return 1;
}

int XMasque_Set_Limit_Variant(Composite_Section_Model* model, int on) {
    if (!model) return 0;
    const int previous = (model->flags & XMASQUE_LIMIT_VARIANT) ? 1 : 0;
    if (on)
        model->flags |= XMASQUE_LIMIT_VARIANT;
    else
        model->flags &= ~XMASQUE_LIMIT_VARIANT;
    // The hull is marked outdated on every call, even if the setting stays the same.
    model->flags &= ~XMASQUE_HULL_CURRENT;
    return previous;
}

int XMasque_Check_Group_Fields(Composite_Section_Model* model) {
    if (!model) return 0;
    model->flags &= ~XMASQUE_FIELDS_ACTIVE;
    // The mode is not part of the model, so it is saved and put back. The search leaves the loop
    // by break and not by return, which makes sure that the restoring call is reached.
    const int32_t mode = XMasque_Get_Mode();
    XMasque_Set_Mode(XMASQUE_MODE_FOURTH);
    const int n = XMasque_Count_Groups(model);
    for (int i = 0; i < n; ++i) {
        const XMasque_Group* group = XMasque_Get_Group(model, i);
        if (group && XMasque_Field_Active(&group->field)) {
            model->flags |= XMASQUE_FIELDS_ACTIVE;
            break;
        }
    }
    XMasque_Set_Mode(mode);
    model->flags |= XMASQUE_FIELDS_CHECKED;
    return 1;
}

// Brings up to date what is marked as outdated; bits in mask force a part to be done again. With
// mask 0 and nothing changed it costs a few tests, so it can be called before any measurement.
int XMasque_Update_Model(Composite_Section_Model* model, uint32_t mask) {
    if (!model) return 0;
    int ok = 1;
    XMasque_Clear_Flags(model, mask);
    // The frame is compared by its bytes as well as by the flag, so a frame changed through
    // Geom_Set_Frame is noticed although that function clears no flag.
    if (!(model->flags & XMASQUE_FRAME_APPLIED) ||
        std::memcmp(&model->frame, &model->applied, sizeof(XMasque_Frame)) != 0)
        ok &= XMasque_Apply_Frame(model);
    if (!(model->flags & XMASQUE_LIMITS_CURRENT)) ok &= XMasque_Calc_Strain_Limits(model);
    if (!(model->flags & XMASQUE_LAWS_PREPARED)) {
        // The hull is dropped together with the old laws, before their preparation, so it is
        // outdated even if that fails.
        model->flags &= ~XMASQUE_HULL_CURRENT;
        ok &= XMasque_Prepare_Laws(model);
    }
    if (!(model->flags & XMASQUE_FIELDS_CHECKED)) ok &= XMasque_Check_Group_Fields(model);
    // A failed step does not stop those after it; the result is 1 only if every step that ran
    // succeeded.
    return ok;
}

// A spare pair of reals kept in the record: the lone real and the angle of the
// applied frame.  Both are overwritten by the next update.
int XMasque_Set_Real_Pair(Composite_Section_Model* model, const double pair[2]) {
    if (!model || !pair) return 0;
    model->lone = pair[0];
    // As this alters the record of the applied frame, an angle different from the current one
    // makes the next XMasque_Update_Model place the nodes again.
    model->applied.angle = pair[1];
    return 1;
}

int XMasque_Get_Real_Pair(double result[2], const Composite_Section_Model* model) {
    if (!result) return 0;
    // Without a model the pair is 1.0 and 0.1, and the call still counts as a success.
    result[0] = model ? model->lone : 1.0;
    result[1] = model ? model->applied.angle : 0.1;
    return 1;
}

// ---------------------------------------------------------------------------
// The model of the limit queries
// ---------------------------------------------------------------------------

namespace {
// Borrowed, not owned: XMasque_Free_Model does not reset this pointer, so the model has to be
// released here before it is freed.
Composite_Section_Model* g_limit_model = nullptr;
int g_reference_switch = 1;  // 1: moments about the frame origin; 0: about the centroid
}  // namespace

int XMasque_Register_Limit_Model(const void*, const void*, const void*,
                                 Composite_Section_Model* model, int mode, int reset) {
    // The reset matters when no model is given: the registration is then dropped and the result is
    // 0. With a model the pointer is replaced anyway.
    if (g_limit_model && reset) g_limit_model = nullptr;
    if (!model) return 0;
    g_limit_model = model;
    // Any mode other than 1 selects the centroid.
    g_reference_switch = mode == 1 ? 1 : 0;
    return 1;
}

int XMasque_Release_Limit_Model() {
    if (!g_limit_model) return 0;
    // Forgets the model without freeing it. The reference switch keeps its last value, and a
    // second call returns 0.
    g_limit_model = nullptr;
    return 1;
}

Composite_Section_Model* XMasque_Limit_Model() {
    return g_limit_model;
}
int XMasque_Limit_Reference_Switch() {
    return g_reference_switch;
}
