// The one thin-walled section model: lists, free lists, export and snapshots.
#include "sections/thinwalled/dwqb_model.h"

#include <cstring>

#include "foundation/memory.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_walk.h"

// Keeps the section model as linked lists of nodes and lines in global state, recycling their
// records through free lists. Nodes must be added before the lines that use them, because a line
// looks up its end nodes by id and takes its geometry from their coordinates at once. Adding or
// clearing raises a generation counter, and clearing also resets the status, the line lookup cache
// and the links to the last results. Export copies the lists into the section's fixed arrays,
// while the input snapshots are separate byte blocks with a growable tail.
DWQB_Section DWQB_Global_Section = {};
int32_t DWQB_Status = 0;
int32_t DWQB_Outline_Option = 0;
int32_t DWQB_Force_Option = 0;
DWQB_Model_Lists DWQB_Model = {};
void (*DWQB_Clear_Composite_Link)() = nullptr;

namespace {

// A new record; a failed allocation ends the program through the
// out-of-memory exit (these operations have no failure result).
void* Allocate_Record(int line, size_t size) {
    void* p = Mem_Malloc("dwqb", line, "null", size);
    if (!p) Out_Of_Memory_Abort();
    return p;
}

// A record from the free list, newest first, or a new one.
template <class Record>
Record* Take(Record*& free_list, int line) {
    // A recycled record still holds its old contents, and a new one is not cleared here, so the
    // caller must reset the fields it relies on.
    Record* r = free_list;
    if (!r) return static_cast<Record*>(Allocate_Record(line, sizeof(Record)));
    free_list = r->next;
    return r;
}

// Zeroes the fields of a line from `first` up to, not including, `last`.
template <class A, class B>
void Zero_Range(A* first, B* last) {
    // The range follows the declaration order of the members, so moving a field within the line
    // struct changes what gets cleared.
    std::memset(static_cast<void*>(first), 0,
                reinterpret_cast<char*>(last) - reinterpret_cast<char*>(first));
}

// Goes up with each node or line added and each clear; a saved number that no longer matches means
// the model has changed since.
uint64_t model_generation = 0;

}  // namespace

uint64_t DWQB_Model_Generation() {
    return model_generation;
}

void DWQB_Model_Changed() {
    ++model_generation;
}

void DWQB_Clear_Model() {
    DWQB_Model_Lists& m = DWQB_Model;
    DWQB_Model_Changed();
    DWQB_Status = 0;
    // The whole list is put in front of the free list in one step, without a walk: lines A, B and
    // free record C become A, B, C. This needs the tail to be valid whenever the head is.
    if (m.line_head) {  // the free lists are singly linked through next
        m.line_tail->next = m.line_free;
        m.line_free = m.line_head;
    }
    if (m.node_head) {
        m.node_tail->next = m.node_free;
        m.node_free = m.node_head;
    }
    m.line_head = m.line_tail = nullptr;
    m.node_head = m.node_tail = nullptr;
    m.cached_id = 0;
    // The cached line is now a free record, so a lookup by its id must not find it here.
    m.cached_line = nullptr;
    // The part tree of the last calculation refers to the line records just
    // given to the free list: no query may answer from it any more.
    DWQB_Result_Root = nullptr;
    DWQB_All_Lines = nullptr;
    if (DWQB_Clear_Composite_Link) DWQB_Clear_Composite_Link();
}

void DWQB_Init_Model() {
    DWQB_Section& s = DWQB_Global_Section;
    DWQB_Clear_Model();
    std::memset(s.name, 0, sizeof s.name);
    s.name[0] = ' ';
    std::memset(&s.values, 0, sizeof s.values);
    s.kind = -1;
    s.reserved[0] = s.reserved[1] = -1;
    s.flags = 0;
    s.line_count = 0;
    s.node_count = 0;
    s.cell_count = 0;
}

void DWQB_Add_Node(int id, double y, double z) {
    DWQB_Model_Changed();
    DWQB_Node* n = Take(DWQB_Model.node_free, __LINE__);
    // Must come before the append, since it wipes the link fields too.
    std::memset(n, 0, sizeof *n);
    n->id = id;
    n->y = y;
    n->z = z;
    DWQB_List_Append(n, DWQB_Model.node_head, DWQB_Model.node_tail);
}

void DWQB_Add_Line(int id, int kind, int start_id, int end_id, const double plate[9]) {
    static const double no_plate[9] = {};
    if (!plate) plate = no_plate;
    DWQB_Model_Changed();
    DWQB_Line* l = Take(DWQB_Model.line_free, __LINE__);
    // The record is already linked from here on, so the resets below must leave its next pointer
    // alone.
    DWQB_List_Append(l, DWQB_Model.line_head, DWQB_Model.line_tail);

    l->start = l->end = nullptr;
    l->kind = 0;
    l->mark = 0;
    Zero_Range(&l->plate_part, &l->mean_thickness);
    l->plate_part_t = l->plate_part_c = 0;
    l->length = 0;
    Zero_Range(&l->area, &l->static_moment);
    Zero_Range(&l->left_flags, &l->geometry);
    std::memset(&l->geometry, 0, sizeof l->geometry);
    l->geometry.cos_direction = 1.0;
    l->geometry.tolerance = DWQB_GEOMETRY_TOLERANCE;
    for (DWQB_Outline_Edge& e : l->outline) e.flags = DWQB_EDGE_UNSET;
    l->result = nullptr;
    l->deduction[0] = l->deduction[1] = 0;

    l->id = id;
    // Ends of 8 and 12 give a mean of 10.
    l->mean_thickness = (plate[0] + plate[1]) * 0.5;
    l->t_start = plate[0];
    l->t_end = plate[1];
    std::memcpy(l->plate, plate + 3, sizeof l->plate);
    l->kind = kind;

    // With duplicate node ids the last match stays linked; every match is counted.
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        if (n->id == start_id) {
            l->start = n;
            n->references++;
        }
        if (n->id == end_id) {
            l->end = n;
            n->references++;
        }
    }
    // With an end missing the line stays in the list with the default geometry set above, and only
    // the status tells of it.
    if (l->start && l->end)
        DWQB_Set_Line_Geometry(l->start->y, l->start->z, l->end->y, l->end->z, plate[2], plate[0],
                               plate[1], DWQB_GEOMETRY_TOLERANCE, &l->geometry);
    else
        DWQB_Status = DWQB_UNKNOWN_NODE;
}

void DWQB_Add_Line_Const(int id, int start_id, int end_id, double t) {
    // The other seven entries become zero, and equal ends make the mean thickness t.
    const double plate[9] = {t, t};
    DWQB_Add_Line(id, 0, start_id, end_id, plate);
}

DWQB_Line* DWQB_Find_Line(int id) {
    DWQB_Model_Lists& m = DWQB_Model;
    // Only hits are cached, so an unknown id walks the list each time. With duplicate ids the walk
    // returns the first match.
    if (m.cached_line && m.cached_id == id) return m.cached_line;
    for (DWQB_Line* l = m.line_head; l; l = l->next) {
        if (l->id == id) {
            m.cached_id = id;
            m.cached_line = l;
            return l;
        }
    }
    return nullptr;
}

// Walks the list without using or changing the lookup cache; for an unknown id the outputs stay
// untouched.
int DWQB_Line_Warping_Ends(int id, double* a, double* b) {
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (l->id == id) {
            if (a) *a = l->omega_start;
            if (b) *b = l->omega_end;
            return 1;
        }
    }
    return 0;
}

int DWQB_Export_Arrays() {
    DWQB_Section& s = DWQB_Global_Section;
    s.line_count = 0;
    s.node_count = 0;
    int i = 0;
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next, ++i) {
        // The mark is the node's array index, which the line loop below reads, so nodes have to be
        // exported first.
        n->mark = i;
        // With too many nodes the export stops with 1 and line_count still 0; the arrays hold the
        // first DWQB_MAX_ARRAY nodes.
        if (i >= DWQB_MAX_ARRAY) return 1;
        s.node_id[i] = n->id;
        s.node_y[i] = static_cast<float>(n->y);
        s.node_z[i] = static_cast<float>(n->z);
        s.node_count = i + 1;
    }
    int j = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next, ++j) {
        if (j >= DWQB_MAX_ARRAY) return 1;
        s.line_id[j] = l->id;
        s.line_start[j] = l->start ? l->start->mark : -1;
        s.line_end[j] = l->end ? l->end->mark : -1;
        s.line_thickness[j] = static_cast<float>(l->mean_thickness);
        s.line_count = j + 1;
    }
    return 0;
}

// ---- input snapshots ----------------------------------------------------

namespace {

// Covers the snapshot up to and including tail_length. The tail pointer and its capacity must be
// declared after it, as they belong to each snapshot and are neither compared nor copied as bytes.
constexpr size_t Compared_Size = offsetof(DWQB_Input_Snapshot, tail_length) + sizeof(int32_t);

int Sign(int c) {
    return (c > 0) - (c < 0);
}

}  // namespace

void DWQB_Input_Init(DWQB_Input_Snapshot* snapshot) {
    // Gives a null tail with capacity 0, which the first copy needs to decide on allocation; it
    // also zeroes any padding that the byte comparison would see.
    if (snapshot) std::memset(static_cast<void*>(snapshot), 0, sizeof *snapshot);
}

int DWQB_Input_Compare(const DWQB_Input_Snapshot* a, const DWQB_Input_Snapshot* b) {
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    // Gives a consistent byte order, not a numeric one. Past this point both tail lengths are
    // equal, so one length serves for both tails.
    if (int c = std::memcmp(a, b, Compared_Size)) return Sign(c);
    if (a->tail_length <= 0) return 0;
    if (!a->tail) return b->tail ? -1 : 0;
    if (!b->tail) return 1;
    return Sign(std::memcmp(a->tail, b->tail, static_cast<size_t>(a->tail_length)));
}

int DWQB_Input_Copy(DWQB_Input_Snapshot* dst, const DWQB_Input_Snapshot* src) {
    if (!dst || !src) return 0;
    std::memcpy(static_cast<void*>(dst), src, Compared_Size);
    int32_t length = src->tail_length;
    if (length <= 0) return 1;
    // The buffer only grows: with capacity 100, a tail of 60 reuses it and one of 150 reallocates
    // it.
    if (length > dst->tail_capacity) {
        void* grown = Mem_Realloc("dwqb", __LINE__, "null", dst->tail, static_cast<size_t>(length));
        if (!grown) {
            // The fixed part is already overwritten, so the length goes to 0 to keep it from
            // claiming a tail that was not copied.
            dst->tail_length = 0;
            return 0;
        }
        dst->tail = static_cast<unsigned char*>(grown);
        dst->tail_capacity = length;
    }
    if (src->tail)
        std::memcpy(dst->tail, src->tail, static_cast<size_t>(length));
    else
        std::memset(dst->tail, 0, static_cast<size_t>(length));
    return 1;
}

void DWQB_Input_Free(DWQB_Input_Snapshot* snapshot) {
    if (!snapshot) return;
    Mem_Free("dwqb", __LINE__, "null", snapshot->tail);
    snapshot->tail = nullptr;
    snapshot->tail_capacity = 0;
    snapshot->tail_length = 0;
}
