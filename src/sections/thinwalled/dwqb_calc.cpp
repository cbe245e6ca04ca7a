// Calculation driver of the thin-walled section solver: the common checks,
// the result buffer with its part tree and shear-line chains, and the
// outline-mode steps.
#include "sections/thinwalled/dwqb_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/memory.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_parts.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"
#include "sections/thinwalled/internal/dwqb_shear.h"
#include "sections/thinwalled/internal/dwqb_state_parts.h"
#include "sections/thinwalled/internal/dwqb_topology.h"

// Copy of DWQB_Global_Section.values taken by DWQB_Calc_Results before either calculation path can
// overwrite them, so the input survives the run.
DWQB_Section_Values DWQB_Given_Values;
// Cleared at the start of each outline run. DWQB_Form_Requested_Values later copies six late
// values into it.
DWQB_Part_Values DWQB_Section_Working_Values;
DWQB_Part_Principal DWQB_Section_Principal;
// Group holding the line entries of all parts in one flat list. It points into the result buffer,
// so it holds only until the buffer is laid out again, and it is null after a failed run.
DWQB_Part* DWQB_All_Lines = nullptr;

namespace {

void* Realloc_Checked(void* block, size_t size) {
    return Mem_Realloc("dwqb", __LINE__, "null", block, size);
}

}  // namespace

// Grow calls the allocator through this pointer for both blocks of the buffer. A replacement must
// behave like realloc: null on failure, with the old block still valid.
void* (*DWQB_Result_Realloc)(void* block, size_t size) = Realloc_Checked;

namespace {

// ---- result buffer -----------------------------------------------------------

DWQB_Result_Buffer Buffer;

// Capacity only ever rises, so a smaller section reuses the block. On failure block and capacity
// stay as they were and the old memory remains owned. On success the block may have moved, which
// makes pointers into it from an earlier section stale.
bool Grow(void*& block, size_t& capacity, size_t size) {
    if (size <= capacity) return true;
    void* p = DWQB_Result_Realloc(block, size);
    if (!p) return false;
    block = p;
    capacity = size;
    return true;
}

// The pieces of the buffer for p parts and n lines.
struct Layout {
    DWQB_Part* root;
    DWQB_Part* all_lines;
    DWQB_Part* parts;
    DWQB_Line_Result* entries;
    DWQB_Part** part_children;  // n: the children of all part groups
    DWQB_Part** root_children;  // p
    DWQB_Part** all_children;   // n
};

// Must match Lay_Out piece by piece. For p = 1 and n = 3 this is 3 parts (root, all_lines, one
// group), 3 line results and 7 pointers (3 + 1 + 3).
size_t Buffer_Size(size_t p, size_t n) {
    return (2 + p) * sizeof(DWQB_Part) + n * sizeof(DWQB_Line_Result) +
           (2 * n + p) * sizeof(DWQB_Part*);
}

// Cuts the single block into consecutive arrays. With p = 2 and n = 5, parts 0 and 1 are root and
// all_lines and 2 to 3 the groups; pointers 0 to 4 are part_children, 5 to 6 root_children and 7
// to 11 all_children.
Layout Lay_Out(void* block, size_t p, size_t n) {
    auto* parts = static_cast<DWQB_Part*>(block);
    auto* entries = reinterpret_cast<DWQB_Line_Result*>(parts + 2 + p);
    auto* pointers = reinterpret_cast<DWQB_Part**>(entries + n);
    return {parts, parts + 1, parts + 2, entries, pointers, pointers + n, pointers + n + p};
}

// A link that is null or leads back to the line itself counts as no neighbour, so an end is free
// only when both of its links are of that kind.
bool Has_Neighbour(const DWQB_Line* l, bool at_end) {
    const DWQB_Line* a = at_end ? l->end_prev : l->start_next;
    const DWQB_Line* b = at_end ? l->end_next : l->start_prev;
    return (a && a != l) || (b && b != l);
}

// ---- shear-line chains ---------------------------------------------------------

// A closed cell on one side of a line: its face line and origin bits.
struct Cell {
    // A null face means there is no cell on that side. Two cells are the same only if the face
    // line and the origin bits both agree.
    const DWQB_Line* face = nullptr;
    int32_t origin = 0;
    bool operator==(const Cell&) const = default;
};

// Masks the flags down to the origin bits, so that other side flags cannot make two views of the
// same cell compare unequal.
Cell Cell_On(const DWQB_Line* l, bool left) {
    int32_t flags = left ? l->left_flags : l->right_flags;
    const DWQB_Line* face = left ? l->left_face : l->right_face;
    if (!face || !(flags & DWQB_SIDE_CELL)) return {};
    return {face, flags & DWQB_SIDE_ORIGIN};
}

// The null test is needed because an empty Cell equals the empty Cell of any line without a cell
// on one side.
bool Bounds(const DWQB_Line* l, const Cell& c) {
    return c.face && (Cell_On(l, false) == c || Cell_On(l, true) == c);
}

// Orders the lines of one part into chains by peeling them off from the free ends. The mark of a
// node is the number of its lines not yet placed; Outline_Path sets it from the references, and
// Walk counts it down. The marks are used up by this, so they must be set afresh before another
// build.
class Chain_Builder {
  public:
    Chain_Builder(DWQB_Part* group, DWQB_Part_Item* items) : group_(group), items_(items) {
        count_ = group->child_count;
        placed_.assign(count_, false);
    }

    // Places every line of the part; the number of records placed, or -1
    // when a line could not be placed.
    int Build() {
        // Free ends go first, and a cell is cut only when none is left. For three lines meeting at
        // one node, the first chain is a single line, as two lines still wait there. The second
        // chain arrives, finds one line left and runs on through it to the last free end.
        while (placed_count_ < count_) {
            int k = 0;
            DWQB_Node* node = nullptr;
            int32_t first;
            if (!Free_End_Start(&k, &node) && !Cell_Start(&k, &node)) break;
            // A start node with more than one unplaced line is a cut through a cell and gets other
            // start bits than a free end.
            first = node->mark <= 1 ? DWQB_ITEM_CHAIN_START : 0x30000;
            if (!Walk(k, node, first)) return -1;
        }
        return placed_count_;
    }

  private:
    DWQB_Line* Line(int k) const { return DWQB_Part_Line(DWQB_Part_Children(group_)[k]); }

    bool Free_End_Start(int* k_out, DWQB_Node** node_out) const {
        for (int k = 0; k < count_; ++k) {
            if (placed_[k]) continue;
            DWQB_Line* l = Line(k);
            // A mark of 1 makes this line the last unplaced one at that node, so the chain can
            // start there, whether the node was free from the outset or became so by peeling. The
            // start node is preferred if both qualify.
            DWQB_Node* n = l->start->mark == 1 ? l->start : l->end->mark == 1 ? l->end : nullptr;
            if (n) {
                *k_out = k;
                *node_out = n;
                return true;
            }
        }
        return false;
    }

    // Only closed cells remain: the line that cuts the fewest cells.
    bool Cell_Start(int* k_out, DWQB_Node** node_out) const {
        bool found = false;
        int best = 0;
        for (int k = 0; k < count_; ++k) {
            if (placed_[k]) continue;
            DWQB_Line* l = Line(k);
            int score = Score(l);
            for (DWQB_Node* n : {l->start, l->end}) {
                // A mark below 1 is already used up, and Walk would refuse the line.
                if (n->mark < 1) continue;
                // The lowest score wins, then the node with fewer unplaced lines. On a full tie
                // the first candidate stays, which keeps the choice dependent on line order alone.
                if (!found || score < best || (score == best && n->mark < (*node_out)->mark)) {
                    found = true;
                    best = score;
                    *k_out = k;
                    *node_out = n;
                }
            }
        }
        return found;
    }

    // Rates a line as a place to cut; low is better. The wall of a single cell scores 11, a wall
    // between two cells 21, and 31 if one more line separates the same pair. Each of its cells
    // that already has a placed line adds 1000000, so untouched cells are opened first. A line
    // without a cell gets 10000001.
    int Score(const DWQB_Line* l) const {
        const Cell right = Cell_On(l, false), left = Cell_On(l, true);
        int cells = (right.face != nullptr) + (left.face != nullptr);
        if (cells == 0) return 10000001;
        int k = cells;
        if (cells == 2)
            for (const DWQB_Line* m = DWQB_Model.line_head; m; m = m->next)
                if (m != l && Cell_On(m, false) == right && Cell_On(m, true) == left) ++k;
        int score = 10 * k + 1;
        int bounded = 0;
        for (const Cell& c : {right, left}) {
            if (!c.face) continue;
            for (int j = 0; j < count_; ++j)
                if (placed_[j] && Bounds(Line(j), c)) {
                    ++bounded;
                    break;
                }
        }
        return score + 1000000 * bounded;
    }

    // Places line k starting from node, which must be one of its two ends, and follows the chain
    // as long as exactly one unplaced line continues. Returns false when a node count is exhausted
    // although the line is still unplaced.
    bool Walk(int k, DWQB_Node* node, int32_t first) {
        for (;;) {
            DWQB_Line* l = Line(k);
            if (l->start->mark < 1 || l->end->mark < 1) return Cannot_Place(l);
            DWQB_Part_Item& item = items_[placed_count_];
            const bool reversed = node == l->end;
            item.flags = first | (reversed ? DWQB_ITEM_REVERSED : DWQB_ITEM_FORWARD);
            item.line = l;
            // Gives the line's entry direct access to its own record, so l->result has to be set
            // before the chains are built.
            l->result->items = &item;
            // Only the first record of a chain carries the start bits.
            first = 0;
            placed_[k] = true;
            ++placed_count_;
            // Both ends are counted down, not just the one being left, so that the marks stay
            // equal to the number of unplaced lines.
            --l->start->mark;
            --l->end->mark;
            node = reversed ? l->start : l->end;
            // At 0 nothing continues; at 2 or more the junction still waits for other chains, and
            // the last one to arrive goes on. A mark of 1 can also belong to a line outside this
            // part, in which case Next_At finds none and the chain ends.
            k = node->mark == 1 ? Next_At(node) : -1;
            if (k < 0) {
                // A chain of one line carries the start and end bits in the same record.
                item.flags |= DWQB_ITEM_CHAIN_END;
                return true;
            }
        }
    }

    int Next_At(const DWQB_Node* node) const {
        for (int k = 0; k < count_; ++k)
            if (!placed_[k] && (Line(k)->start == node || Line(k)->end == node)) return k;
        return -1;
    }

    static bool Cannot_Place(const DWQB_Line* l) {
        DWQB_Trace("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                   l->id);
        return false;
    }

    DWQB_Part* group_;
    DWQB_Part_Item* items_;
    int count_ = 0;
    // Also the index of the next free record in items_.
    int placed_count_ = 0;
    std::vector<bool> placed_;
};

// Allocates and links the part tree; false when the buffer cannot grow.
bool Init_Result_Buffer() {
    // A first pass counts lines and parts, because the buffer must have its final size before any
    // pointer into it is stored. A part is counted by its leader, the line that names itself as
    // part_leader.
    size_t n = 0, p = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        ++n;
        if (l->part_leader == l) ++p;
    }
    if (!Grow(Buffer.block, Buffer.capacity, Buffer_Size(p, n)) ||
        !Grow(reinterpret_cast<void*&>(Buffer.items), Buffer.item_capacity,
              std::max<size_t>(n, 1) * sizeof(DWQB_Part_Item)))
        return false;
    // The zeroed child counts serve as append positions below, and a record with a null line marks
    // a place that was not filled.
    std::memset(Buffer.block, 0, Buffer_Size(p, n));
    std::memset(Buffer.items, 0, n * sizeof(DWQB_Part_Item));
    Layout b = Lay_Out(Buffer.block, p, n);
    b.root->kind = b.all_lines->kind = DWQB_PART_GROUP;
    b.root->children = b.root_children;
    b.all_lines->children = b.all_children;
    b.all_lines->items = Buffer.items;
    b.all_lines->item_count = static_cast<int32_t>(n);
    // Results of an earlier section may point to memory that has just been moved or cleared.
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) l->result = nullptr;

    size_t parts = 0, entries = 0, placed = 0;
    bool ok = true;
    for (DWQB_Line* leader = DWQB_Model.line_head; ok && leader; leader = leader->next) {
        if (leader->part_leader != leader) continue;
        if (parts >= p) break;
        DWQB_Part* g = &b.parts[parts++];
        g->kind = DWQB_PART_GROUP;
        // Each group owns no arrays of its own but a slice of the shared ones, beginning where the
        // previous group stopped.
        g->children = b.part_children + entries;
        g->items = Buffer.items + placed;
        b.root_children[b.root->child_count++] = g;
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
            if (l->part_leader != leader) continue;
            if (entries >= n) break;
            DWQB_Part* e = &b.entries[entries].entry;
            e->kind = l->kind == 1 ? DWQB_PART_SHEAR_LINE : DWQB_PART_LINE;
            e->child_count = 1;
            // For a line entry, children holds the line itself and not an array of entries;
            // DWQB_Part_Line reads it back. Code walking the tree must therefore check kind first.
            e->children = l;
            l->result = e;
            b.all_children[entries++] = e;
            DWQB_Part_Children(g)[g->child_count++] = e;
        }
        b.all_lines->child_count = static_cast<int32_t>(entries);
        // Runs after all entries of the part exist, since it reads the lines through them and
        // writes to their results.
        int made = Chain_Builder(g, g->items).Build();
        // If the chains cannot be completed, the records already written are counted and kept, and
        // no further part is set up. The function still returns true, and the count check below
        // reports the difference as a trace message.
        if (made < 0) {
            ok = false;
            made = 0;
            for (int j = 0; j < g->child_count; ++j)
                if (Buffer.items[placed + j].line) ++made;
        }
        g->item_count = made;
        placed += made;
    }
    if (parts != p || entries != n || placed != n)
        DWQB_Trace(
            "_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, "
            "%d Schub-Linien)\n",
            static_cast<int>(parts), static_cast<int>(entries), static_cast<int>(placed),
            static_cast<int>(p), static_cast<int>(n), static_cast<int>(n));
    DWQB_Result_Root = b.root;
    DWQB_All_Lines = b.all_lines;
    return true;
}

// ---- per-line integrals ---------------------------------------------------------

bool Edge_In_Use(const DWQB_Outline_Edge& e) {
    return (e.flags & DWQB_EDGE_SET) && !(e.flags & DWQB_EDGE_UNSET);
}

// An arc with 3 segments is walked as 6 chords; without segments it becomes a single chord from
// end to end.
int Arc_Chords(const DWQB_Outline_Edge& e) {
    return e.segments > 0 ? 2 * e.segments : 1;
}

// Parameter of point i of the m chords of an arc edge.
double Arc_Parameter(int i, int m) {
    // The two ends are returned as exact constants so that rounding cannot move an arc's end
    // points. For m = 4 the parameters are -1, -0.5, 0, 0.5 and 1.
    return i == 0 ? -1.0 : i == m ? 1.0 : -1 + 2.0 * i / m;
}

// Calls f(y1, z1, y2, z2) for the chords of an edge: one for a straight
// edge, twice its segment count for an arc.
template <class F>
void Edge_Chords(const DWQB_Outline_Edge& e, F f) {
    if (!(e.flags & DWQB_EDGE_ARC)) {
        f(e.y1, e.z1, e.y2, e.z2);
        return;
    }
    const int m = Arc_Chords(e);
    DWQB_Edge_Points points;
    DWQB_Edge_Points_Init(&points, &e);
    double y0, z0;
    DWQB_Edge_Point_Of(points, -1, y0, z0);
    for (int i = 1; i <= m; ++i) {
        double y, z;
        DWQB_Edge_Point_Of(points, Arc_Parameter(i, m), y, z);
        f(y0, z0, y, z);
        y0 = y;
        z0 = z;
    }
}

// The points of an arc edge, kept for the readers after the integrals
// (DWQB_Keep_Arc_Points): m + 1 of them for its m chords.
DWQB_Arc_Point_Room Keep_Arc_Points(const DWQB_Outline_Edge& e, int m) {
    const DWQB_Arc_Point_Room kept = DWQB_Keep_Arc_Points(&e, m + 1);
    DWQB_Edge_Points points;
    DWQB_Edge_Points_Init(&points, &e);
    for (int i = 0; i <= m; ++i)
        DWQB_Edge_Point_Of(points, Arc_Parameter(i, m), kept.y[i], kept.z[i]);
    return kept;
}

double Edge_Length(const DWQB_Outline_Edge& e) {
    double length = 0;
    Edge_Chords(e, [&](double y1, double z1, double y2, double z2) {
        length += std::hypot(y2 - y1, z2 - z1);
    });
    return length;
}

// The lengths of a line's outline edges where they are known already.
struct Edge_Lengths {
    // A default object knows no length, and Of then measures the edge on each call.
    // DWQB_Line_Fillet_Torsion relies on that.
    double length[10] = {};
    bool known[10] = {};
    void Keep(std::size_t i, double x) {
        length[i] = x;
        known[i] = true;
    }
    double Of(const DWQB_Line* l, std::size_t i) const {
        return known[i] ? length[i] : Edge_Length(l->outline[i]);
    }
};
static_assert(std::extent_v<decltype(DWQB_Line::outline)> == 10);

// Does an edge count for the perimeter, and on which side (true: left)?
bool Perimeter_Side(const DWQB_Line* l, int index, bool* left) {
    switch (index) {
        case 1:
        case 2:
        case 3:
            *left = false;
            return true;
        case 6:
        case 7:
        case 8:
            *left = true;
            return true;
        case 0:
        case 9:
            *left = false;
            return !Has_Neighbour(l, false);
        case 4:
        case 5:
            *left = true;
            return !Has_Neighbour(l, true);
        default:
            return false;
    }
}

// Linear between the ends, with s running from -1 at the start to 1 at the end. From 1 to 3, s =
// 0.5 gives (0.5 + 4.5) / 2 = 2.5.
double Thickness_At(const DWQB_Line* l, double s) {
    return (l->t_start * (1 - s) + l->t_end * (1 + s)) / 2;
}

// The four cubic integrals of the centre-line strip by 5-point
// Gauss-Legendre on 1 (straight) or 1 to 4 (arc) sub-intervals.
void Cubic_Integrals(const DWQB_Line* l, double out[4]) {
    static constexpr double X[5] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                    0.9061798459386640};
    static constexpr double W[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                    0.2369268850561891, 0.2369268850561891};
    const DWQB_Line_Geometry& g = l->geometry;
    // An arc with 6 segments still uses 4 sub-intervals.
    const int n = g.segments < 1 ? 1 : std::clamp(g.segments, 1, 4);
    std::fill(out, out + 4, 0.0);
    for (int j = 0; j < n; ++j) {
        const double a = -1 + 2.0 * j / n, b = -1 + 2.0 * (j + 1) / n;
        for (int i = 0; i < 5; ++i) {
            const double s = (a + b) / 2 + (b - a) / 2 * X[i];
            double y, z;
            DWQB_Line_Point_Of(g, s, 0, y, z);
            // The factor (b - a) / 2 scales the sub-interval and length / 2 turns s into length
            // along the line; as the weights add up to 2, a constant thickness yields exactly t
            // times length. Points are taken at offset 0, so the spread of material across the
            // thickness does not enter.
            const double w = W[i] * (b - a) / 2 * Thickness_At(l, s) * g.length / 2;
            out[0] += w * y * y * y;
            out[1] += w * y * y * z;
            out[2] += w * y * z * z;
            out[3] += w * z * z * z;
        }
    }
}

// The exact integral of t^3 / 3 for linearly varying thickness. For t from 1 to 3 and length 3: tm
// = 2, dt = 2, so 2 * (1 + 4) * 3 / 3 = 10.
double Open_Torsion(const DWQB_Line* l) {
    const double tm = (l->t_start + l->t_end) / 2, dt = l->t_end - l->t_start;
    return tm * (dt * dt / 4 + tm * tm) * l->geometry.length / 3;
}

// Saint-Venant torsion of the line with its fillet wedges at the corners.
double Fillet_Torsion(const DWQB_Line* l, const Edge_Lengths& lengths) {
    double sum = Open_Torsion(l);
    const double chord =
        std::hypot(l->geometry.y2 - l->geometry.y1, l->geometry.z2 - l->geometry.z1);
    // Corner edges with their partner at the same node: 1 and 8 at the start
    // node, 3 and 6 at the end node.
    static constexpr int Corners[2][2] = {{1, 8}, {3, 6}};
    for (int end = 0; end < 2; ++end) {
        // A free end has no corner to fill.
        if (!Has_Neighbour(l, end == 1)) continue;
        const DWQB_Node* node = end ? l->end : l->start;
        for (int j = 0; j < 2; ++j) {
            const int index = Corners[end][j], other = Corners[end][1 - j];
            const DWQB_Outline_Edge& e = l->outline[index];
            if (!Edge_In_Use(e)) continue;
            // Node-side point, face-side point and line parameter there.
            const bool node_first = index == 1 || index == 6;
            const double yn = node_first ? e.y1 : e.y2, zn = node_first ? e.z1 : e.z2;
            const double yf = node_first ? e.y2 : e.y1, zf = node_first ? e.z2 : e.z1;
            const double sf = node_first ? e.s2 : e.s1;
            const double X = lengths.Of(l, std::size_t(index));
            // Distance along the chord from the node to the foot of the fillet. With chord 10 and
            // sf = -0.8 at the start node, a = 10 * 0.2 / 2 = 1.
            const double a = chord * std::fabs(end ? sf - 1 : sf + 1) / 2;
            const DWQB_Line_Geometry& g = l->geometry;
            // The foot on the centre line is taken on the straight chord, also for a curved line.
            const double yc = (g.y1 + g.y2 + sf * (g.y2 - g.y1)) / 2;
            const double zc = (g.z1 + g.z2 + sf * (g.z2 - g.z1)) / 2;
            const double w_f = 2 * std::hypot(yf - yc, zf - zc);
            double w_n = node ? 2 * std::hypot(yn - node->y, zn - node->z) : 0.0;
            const DWQB_Outline_Edge& o = l->outline[other];
            const bool other_node_first = other == 1 || other == 6;
            const double yo = other_node_first ? o.y1 : o.y2, zo = other_node_first ? o.z1 : o.z2;
            // The width at the node is limited to the distance between the node-side points of the
            // two corner edges.
            w_n = std::min(w_n, std::hypot(yn - yo, zn - zo));
            const double t = (w_f + w_n) / 2, u = w_f - w_n;
            // The formula of Open_Torsion with the mean length (X + a) / 2, halved because each of
            // the two corner edges contributes one side of the wedge. For X = 1.2, a = 0.8 and
            // both widths 2 it adds 2 * 2 * 4 / 12 = 1.33.
            sum += (X + a) * t * (u * u / 4 + t * t) / 12;
        }
    }
    return sum;
}

// Fills one line entry from its outline edges and its centre line. It depends on the outlines
// being set and the tree being linked, and must run before DWQB_Sum_Part_Values adds the entries
// up.
void Line_Integrals(DWQB_Part* e) {
    DWQB_Line* l = DWQB_Part_Line(e);
    // Clears from outline to the end of the structure. A member that must survive, such as kind or
    // children, has to be declared before outline.
    std::memset(e->outline, 0,
                reinterpret_cast<char*>(e + 1) - reinterpret_cast<char*>(e->outline));
    // One accumulator and one started flag run through all edges, so the edges are integrated as a
    // single polygon in array order.
    DWQB_Poly_Integrals acc = {};
    int started = 0;
    // The length of an edge on the perimeter is summed over the chords the
    // polygon integrals walk (as Edge_Length sums them), and kept for the
    // torsion of the fillets at the corners.
    Edge_Lengths lengths;
    for (std::size_t i = 0; i < std::size(l->outline); ++i) {
        const DWQB_Outline_Edge& edge = l->outline[i];
        if (!Edge_In_Use(edge)) continue;
        bool left = false;
        // Shear lines have no plate surface and add nothing to the perimeter.
        const bool perimeter = e->kind != DWQB_PART_SHEAR_LINE &&
                               Perimeter_Side(l, static_cast<int>(edge.flags & 0xFFFF), &left);
        double length = 0;
        if (edge.flags & DWQB_EDGE_ARC) {
            const int m = Arc_Chords(edge);
            const DWQB_Arc_Point_Room p = Keep_Arc_Points(edge, m);
            DWQB_Poly_Add_Chain(&acc, &started, p.y, p.z, m + 1, DWQB_Poly_Degrees::Up_To_Second);
            if (perimeter)
                for (int k = 1; k <= m; ++k)
                    length += std::hypot(p.y[k] - p.y[k - 1], p.z[k] - p.z[k - 1]);
        } else {
            DWQB_Poly_Add_Edge(&acc, &started, edge.y1, edge.z1, edge.y2, edge.z2,
                               DWQB_Poly_Degrees::Up_To_Second);
            if (perimeter) length = std::hypot(edge.y2 - edge.y1, edge.z2 - edge.z1);
        }
        if (!perimeter) continue;
        lengths.Keep(i, length);
        const int32_t flags = left ? l->left_flags : l->right_flags;
        const DWQB_Line* face = left ? l->left_face : l->right_face;
        // Slot 2 collects lengths facing a closed cell, slot 1 all other perimeter. Slot 0 is the
        // torsion value set at the end.
        e->totals[face && (flags & DWQB_SIDE_CELL) ? 2 : 1] += length;
    }
    // The cubic outline integrals feed r_eta and r_zeta alone, which are
    // formed on request (DWQB_Form_Requested_Values); until then NaN.
    std::copy(acc.integrals, acc.integrals + DWQB_INT_YYY, e->outline);
    std::fill(e->outline + DWQB_INT_YYY, e->outline + DWQB_INT_COUNT,
              std::numeric_limits<double>::quiet_NaN());
    e->extremes[DWQB_EXT_Y_MIN] = acc.y_min;
    e->extremes[DWQB_EXT_Y_MAX] = acc.y_max;
    e->extremes[DWQB_EXT_Z_MIN] = acc.z_min;
    e->extremes[DWQB_EXT_Z_MAX] = acc.z_max;
    e->extremes[DWQB_EXT_T_MIN] = std::min(l->t_start, l->t_end);
    e->extremes[DWQB_EXT_T_MAX] = std::max(l->t_start, l->t_end);

    double* c = e->centreline;
    DWQB_Line_Strip_Integrals(l, 1, &c[DWQB_INT_A], &c[DWQB_INT_Y], &c[DWQB_INT_Z], &c[DWQB_INT_YY],
                              &c[DWQB_INT_ZZ], &c[DWQB_INT_YZ]);
    // Writes four consecutive slots, so the cubic indices must follow one another in the order
    // YYY, YYZ, YZZ, ZZZ.
    Cubic_Integrals(l, &c[DWQB_INT_YYY]);
    e->open_torsion = Open_Torsion(l);
    // Has to follow the edge loop, which collected the lengths used here.
    e->totals[0] = Fillet_Torsion(l, lengths);
}

// ---- the asymmetry integrals on request -----------------------------------------

// A line entry's four cubic outline integrals over the chords of
// Line_Integrals in their order, the arc edges over their kept points (or
// the same points worked out again where they are no longer kept).
void Cubic_Outline_Integrals(DWQB_Part* e) {
    const DWQB_Line* l = DWQB_Part_Line(e);
    DWQB_Poly_Integrals acc = {};
    int started = 1;
    std::vector<double> y, z;
    for (const DWQB_Outline_Edge& edge : l->outline) {
        if (!Edge_In_Use(edge)) continue;
        if (!(edge.flags & DWQB_EDGE_ARC)) {
            DWQB_Poly_Add_Edge(&acc, &started, edge.y1, edge.z1, edge.y2, edge.z2,
                               DWQB_Poly_Degrees::Cubic);
            continue;
        }
        const int m = Arc_Chords(edge);
        DWQB_Arc_Points kept = DWQB_Find_Arc_Points(&edge);
        // A count that differs from the chords expected now means the points are not available,
        // and they are computed with the same parameters. The two vectors live outside the loop,
        // as kept points into them until the chain has been added.
        if (kept.count != m + 1) {
            y.resize(std::size_t(m) + 1);
            z.resize(std::size_t(m) + 1);
            DWQB_Edge_Points points;
            DWQB_Edge_Points_Init(&points, &edge);
            for (int i = 0; i <= m; ++i)
                DWQB_Edge_Point_Of(points, Arc_Parameter(i, m), y[std::size_t(i)],
                                   z[std::size_t(i)]);
            kept = {y.data(), z.data(), m + 1};
        }
        DWQB_Poly_Add_Chain(&acc, &started, kept.y, kept.z, m + 1, DWQB_Poly_Degrees::Cubic);
    }
    std::copy(acc.integrals + DWQB_INT_YYY, acc.integrals + DWQB_INT_COUNT,
              e->outline + DWQB_INT_YYY);
}

// The cubic outline integrals of the groups, summed as DWQB_Sum_Part_Values
// sums every integral.
void Sum_Cubic_Integrals(DWQB_Part* group) {
    if (!group || group->kind != DWQB_PART_GROUP) return;
    double* sum = group->outline + DWQB_INT_YYY;
    // Starting from zero removes the NaN placeholders and keeps a repeated call from adding to old
    // sums.
    std::fill(sum, group->outline + DWQB_INT_COUNT, 0.0);
    if (!group->children) return;
    DWQB_Part** children = DWQB_Part_Children(group);
    for (int i = 0; i < group->child_count; ++i) {
        DWQB_Part* c = children[i];
        if (!c) continue;
        // A nested group must be summed before its own values are added to the parent.
        if (c->kind == DWQB_PART_GROUP) Sum_Cubic_Integrals(c);
        if (c->kind == DWQB_PART_SHEAR_LINE) continue;  // no plate outline
        for (int k = 0; k < DWQB_INT_COUNT - DWQB_INT_YYY; ++k)
            sum[k] += c->outline[DWQB_INT_YYY + k];
    }
}

bool Has_Line_Integrals(const DWQB_Part* e) {
    return e && (e->kind == DWQB_PART_LINE || e->kind == DWQB_PART_SHEAR_LINE) &&
           e->child_count == 1 && e->children;
}

// ---- the two paths ------------------------------------------------------------

// No part tree: no line may keep a result block of an earlier section.
void Clear_Values_After_Failure() {
    // The lines must lose their results too, since those point into the buffer.
    DWQB_Global_Section.values = {};
    DWQB_Result_Root = nullptr;
    DWQB_All_Lines = nullptr;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) l->result = nullptr;
}

// Runs the steps in the order of their dependencies: topology, outlines, part tree, line
// integrals, sums over the parts, principal values, shear, warping, and finally the section
// values. Each step reads what the earlier ones stored in the globals.
int Outline_Path() {
    _Winged_Edge_Structure();
    if (DWQB_Status) return DWQB_Status;
    _Set_Line_Outlines();
    DWQB_Result_Root = nullptr;
    DWQB_All_Lines = nullptr;
    DWQB_Section_Part_Values = {};
    DWQB_Section_Working_Values = {};
    DWQB_Section_Principal = {};
    DWQB_Section_Shear_Centre = {};
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        // The chain builder consumes these counts, so they are restored from the references before
        // each build.
        n->mark = n->references;
        n->flag = 0;
        std::fill(n->warping, n->warping + 4, 0.0);
    }
    if (!Init_Result_Buffer()) {
        Clear_Values_After_Failure();
        return DWQB_Status = DWQB_NO_RESULT;
    }
    DWQB_Part* all = DWQB_All_Lines;
    // Drops the arc points of an earlier section before Line_Integrals keeps new ones.
    DWQB_Clear_Arc_Points();
    for (int i = 0; i < all->child_count; ++i) {
        DWQB_Part* e = DWQB_Part_Children(all)[i];
        if (Has_Line_Integrals(e)) Line_Integrals(e);
    }
    DWQB_Part* root = DWQB_Result_Root;
    DWQB_Sum_Part_Values(root);
    // No reader takes the ranges of k_y and k_z: formed on request.
    DWQB_Part_Values_Calc(&DWQB_Section_Part_Values, root->outline, root->extremes, root, false);
    DWQB_Part_Principal_Values(root->outline, &DWQB_Section_Principal);
    DWQB_Part_Shear_Step();
    DWQB_Calc_Warping_Flow();
    if (!DWQB_Fill_Section_Values()) return DWQB_Status = DWQB_NO_RESULT;
    // Set only after the section values were stored. From here r_eta, r_zeta and the ranges of k_y
    // and k_z stay open until DWQB_Form_Requested_Values is called.
    Buffer.requested_pending = true;
    if (DWQB_Plate_Parts(1, 0) == 2 && root->child_count == 1) DWQB_Plate_Parts(1, 1);
    return 0;
}

}  // namespace

// Exchanges the blocks, their capacities and the pending flag together. DWQB_Result_Root and
// DWQB_All_Lines are not exchanged here, so a caller that swaps has to look after them as well.
void DWQB_Swap_Result_Buffer(DWQB_Result_Buffer& other) {
    std::swap(Buffer, other);
}

// Edge lengths are measured anew, as none are kept outside Line_Integrals. A null line gives 0,
// and a null out makes the call do nothing.
void DWQB_Line_Fillet_Torsion(const DWQB_Line* l, double* out) {
    if (out) *out = l ? Fillet_Torsion(l, Edge_Lengths{}) : 0.0;
}

// Returns 0 or the status code, which is also left in DWQB_Status. The checks on nodes, lines,
// lengths and thicknesses come before either path, so both may divide by a line's length.
int DWQB_Calc_Results() {
    DWQB_Model_Changed();
    DWQB_Work.flags = DWQB_Global_Section.flags;
    DWQB_Work.exact_strips = DWQB_Force_Option || (DWQB_Work.flags & DWQB_FLAG_EXACT_STRIPS);
    DWQB_Work.outline = DWQB_Outline_Option || (DWQB_Work.flags & DWQB_FLAG_OUTLINE);
    DWQB_Given_Values = DWQB_Global_Section.values;
    if (DWQB_Status) return DWQB_Status;
    if (!DWQB_Model.node_head || !DWQB_Model.line_head) return DWQB_Status = DWQB_NO_NODES_OR_LINES;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
        l->length = std::sqrt(dy * dy + dz * dz);
        if (dy * dy + dz * dz == 0) return DWQB_Status = DWQB_ZERO_LENGTH;
        // Written as a negated comparison so that a NaN thickness is refused along with zero and
        // negative ones.
        if (!(l->mean_thickness > 0)) return DWQB_Status = DWQB_NO_THICKNESS;
    }
    // This calculation's values replace those an earlier one left open.
    Buffer.requested_pending = false;
    return DWQB_Work.outline ? Outline_Path() : DWQB_Calc_Line_Mode();
}

// Completes the values that Outline_Path left open: line integrals first, then the group sums,
// then the values derived from the root. Returns 1 when they are formed or nothing was pending,
// and 0 when they are pending without a part tree. It reads the outlines again, so these must
// still be those of the calculation.
int DWQB_Form_Requested_Values() {
    if (!Buffer.requested_pending) return 1;
    DWQB_Part* all = DWQB_All_Lines;
    DWQB_Part* root = DWQB_Result_Root;
    if (!all || !root) return 0;
    for (int i = 0; i < all->child_count; ++i) {
        DWQB_Part* e = DWQB_Part_Children(all)[i];
        if (Has_Line_Integrals(e)) Cubic_Outline_Integrals(e);
    }
    Sum_Cubic_Integrals(root);
    DWQB_Part_Asymmetry_Values(&DWQB_Section_Part_Values, root->outline);
    DWQB_Part_K_Ranges(&DWQB_Section_Part_Values, root);
    // The given axes of flag 0x2 leave these values as they are.
    const double* pv = DWQB_Section_Part_Values.value;
    double* w = DWQB_Section_Working_Values.value;
    for (int k : {DWQB_PV_R_ETA, DWQB_PV_R_ZETA, DWQB_PV_KY_MIN, DWQB_PV_KY_MAX, DWQB_PV_KZ_MIN,
                  DWQB_PV_KZ_MAX})
        w[k] = pv[k];
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.r_zeta.value = w[DWQB_PV_R_ZETA];
    v.r_eta.value = w[DWQB_PV_R_ETA];
    DWQB_Store_Unit_Shear_Ranges(v);
    // Cleared last, so that further calls return at once without repeating the integrals.
    Buffer.requested_pending = false;
    return 1;
}

// Forms the open values before reading them, as they are not valid earlier. Either pointer may be
// null. On a return of 0 the outputs still receive whatever is stored, so the result must be
// checked.
int DWQB_Asymmetry_Values(double* r_zeta, double* r_eta) {
    const int formed = DWQB_Form_Requested_Values();
    const DWQB_Section_Values& v = DWQB_Global_Section.values;
    if (r_zeta) *r_zeta = v.r_zeta.value;
    if (r_eta) *r_eta = v.r_eta.value;
    return formed;
}

int DWQB_Calc() {
    return DWQB_Calc_Results();
}
