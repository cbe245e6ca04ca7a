// Closed cells of the thin-walled model: cycle basis, cell walks, part cell
// buffer and cell equations.
#include "sections/thinwalled/internal/dwqb_cells.h"

#include <cstring>
#include <vector>

#include "foundation/memory.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"
#include "sections/thinwalled/internal/dwqb_topology.h"

// Result and working storage of the cell search. A negative count marks a failed search: -1 for
// separate parts or too many links at a node, -2 for failed memory. Loops up to count then simply
// do nothing.
DWQB_Cell_Basis DWQB_Cells = {};
// One block holds the keys, then the matrix, then three right-hand sides, all placed by the
// current count.
DWQB_Cells_Buffer DWQB_Part_Cells = {};

namespace {

DWQB_Cell_Basis& B = DWQB_Cells;

// First line of the model joining two nodes (either way), or null.
DWQB_Line* Joining_Line(const DWQB_Node* a, const DWQB_Node* b) {
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        if ((l->start == a && l->end == b) || (l->start == b && l->end == a)) return l;
    return nullptr;
}

// Reuses a released link before allocating. A reused link still holds its old contents, so the
// caller has to set all its fields.
DWQB_Cell_Link* Take_Link() {
    DWQB_Cell_Link* k = B.free_links;
    if (k) {
        B.free_links = k->next;
        return k;
    }
    return static_cast<DWQB_Cell_Link*>(
        Mem_Malloc("dwqb", __LINE__, "null", sizeof(DWQB_Cell_Link)));
}

// Growing may move the records, while their links point at one another. DWQB_Find_Cells therefore
// makes room for all nodes before it stores the first pointer.
bool Grow_Records(int n) {
    if (n <= B.record_capacity) return true;
    void* p = Mem_Realloc("dwqb", __LINE__, "null", B.records, n * sizeof(DWQB_Cell_Search));
    if (!p) return false;
    B.records = static_cast<DWQB_Cell_Search*>(p);
    B.record_capacity = n;
    return true;
}

bool Grow_Cells(int n) {
    if (n <= B.cell_capacity) return true;
    int capacity = n + 10;
    void* c = Mem_Realloc("dwqb", __LINE__, "null", B.cells, capacity * sizeof(DWQB_Cell_Link*));
    if (!c) return false;
    // Stored at once, because the old block is gone even if the next reallocation fails. The
    // capacity is raised only when both arrays have grown, so a failed attempt is repeated in
    // full.
    B.cells = static_cast<DWQB_Cell_Link**>(c);
    void* p = Mem_Realloc("dwqb", __LINE__, "null", B.psi, capacity * sizeof(double));
    if (!p) return false;
    B.psi = static_cast<double*>(p);
    B.cell_capacity = capacity;
    return true;
}

// links[0] is the record from which the node was first reached; later entries come from closing
// lines. The first record is the root of the search and has no parent.
DWQB_Cell_Search* Parent(DWQB_Cell_Search* r) {
    return r == B.records || r->link_count == 0 ? nullptr : r->links[0];
}

// New cell closed by `line` from record x to record y: x, y, up from y to
// the common ancestor, down to x. False when a link cannot be allocated.
bool Make_Cell(DWQB_Cell_Search* x, DWQB_Cell_Search* y, DWQB_Line* line) {
    std::vector<DWQB_Cell_Search*> up_x, up_y;
    // Path from x to the root, both included. The first record on y's way up that also lies on
    // this path is the nearest common ancestor, which keeps shared tree lines above it out of the
    // cell.
    for (DWQB_Cell_Search* r = x; r; r = Parent(r)) up_x.push_back(r);
    DWQB_Cell_Search* common = nullptr;
    for (DWQB_Cell_Search* r = y; r; r = Parent(r)) {
        up_y.push_back(r);
        bool found = false;
        for (DWQB_Cell_Search* a : up_x) found = found || a == r;
        if (found) {
            common = r;
            break;
        }
    }
    std::vector<DWQB_Cell_Search*> cycle = {x};
    // When x is itself the ancestor it already opens the cycle and must not appear twice.
    for (DWQB_Cell_Search* r : up_y)
        if (r != x) cycle.push_back(r);
    if (common) {
        size_t k = 0;
        while (k < up_x.size() && up_x[k] != common) ++k;
        // Adds what lies strictly between the ancestor and x, from top to bottom. In a square with
        // root A, children B and C, and D below B, the line C-D gives up_x = C, A and the cycle C,
        // D, B, A; k is 1 and nothing is added here.
        for (size_t i = k; i-- > 1;) cycle.push_back(up_x[i]);
    }

    // Done before any link is taken, so a failure here leaves nothing to give back.
    if (!Grow_Cells(B.count + 1)) return false;
    DWQB_Cell_Link* head = nullptr;
    DWQB_Cell_Link* tail = nullptr;
    for (size_t i = 0; i < cycle.size(); ++i) {
        DWQB_Cell_Link* k = Take_Link();
        if (!k) {
            if (tail) {  // give back what was taken
                tail->next = B.free_links;
                B.free_links = head;
            }
            return false;
        }
        k->from = cycle[i]->node;
        // The remainder leads the last link back to the first node and closes the ring.
        k->to = cycle[(i + 1) % cycle.size()]->node;
        // The closing line is known and not part of the tree; the other links run along tree lines
        // and are looked up by their nodes. A link without a line stays in the ring and is passed
        // over by DWQB_Next_Cell_Line.
        k->line = i == 0 ? line : Joining_Line(k->from, k->to);
        if (!k->line) DWQB_Trace("Chaos: keine (Zell)-Linie gefunden!\n");
        DWQB_List_Append(k, head, tail);
    }
    B.cells[B.count] = head;
    B.psi[B.count] = 0;
    ++B.count;
    return true;
}

// The cells are released first, since that loop needs the real count; the negative code then ends
// the loops of the search.
void Fail(int32_t count) {
    DWQB_Free_Cells();
    B.count = count;
}

// Matrix and right-hand-side positions of the part cell buffer for n cells.
double* Reals() {
    // The numbers start right behind the keys in use, so this position moves with each added cell.
    // Add all the keys before filling the system.
    return reinterpret_cast<double*>(static_cast<DWQB_Cell_Key*>(DWQB_Part_Cells.block) +
                                     DWQB_Part_Cells.count);
}

// Bytes for n cells: for n = 11 that is 11 keys and 121 + 33 = 154 doubles. Sized for the
// capacity, the block also holds any smaller count.
size_t Block_Size(int n) {
    return n * sizeof(DWQB_Cell_Key) + (static_cast<size_t>(n) * n + 3 * n) * sizeof(double);
}

}  // namespace

// Returns the links to the free list and keeps the arrays for the next search. The search records
// stay too, so DWQB_Begin_Traversal does not depend on the cells.
void DWQB_Free_Cells() {
    for (int i = 0; i < B.count; ++i) {
        DWQB_Cell_Link* k = B.cells[i];
        while (k) {
            DWQB_Cell_Link* next = k->next;
            k->next = B.free_links;
            B.free_links = k;
            k = next;
        }
    }
    B.count = 0;
    B.cursor = nullptr;
}

// Breadth-first search from the first node. Lines that reach a new node form a tree, and each
// remaining line closes one cell with it, so the cells form an independent set.
void DWQB_Find_Cells() {
    DWQB_Free_Cells();
    int n = 0;
    for (DWQB_Node* node = DWQB_Model.node_head; node; node = node->next, ++n) node->mark = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) l->mark = 0;
    B.record_count = 0;
    if (!Grow_Records(n > 0 ? n : 1)) {
        Fail(-2);
    } else if (n > 0) {
        std::memset(B.records, 0, n * sizeof(DWQB_Cell_Search));
        B.records[0].node = DWQB_Model.node_head;
        DWQB_Model.node_head->mark = 1;  // record index + 1
        B.record_count = 1;
        for (int i = 0; i < n && B.count >= 0; ++i) {
            // Records are processed in the order they were added; running out of them before all n
            // nodes are done means some node was not reached.
            if (i >= B.record_count) {  // a node the search did not reach: separate parts
                Fail(-1);
                break;
            }
            DWQB_Cell_Search* x = &B.records[i];
            for (DWQB_Line* l = DWQB_Model.line_head; l && B.count >= 0; l = l->next) {
                // A marked line has been used from its other end. Without this test the way back
                // to the parent would count as a cell.
                if (l->mark || (l->start != x->node && l->end != x->node)) continue;
                l->mark = 1;
                DWQB_Node* other = l->start == x->node ? l->end : l->start;
                if (!other) continue;
                // The node mark is the record index + 1, so mark 3 means records[2] and 0 a node
                // not reached yet. A new node takes the next unused record.
                DWQB_Cell_Search* y =
                    other->mark ? &B.records[other->mark - 1] : &B.records[B.record_count];
                // Checks the array about to grow: the links of a node already reached, or the
                // children of x for a new one. The first link of a new record needs no check.
                int32_t& slots = other->mark ? y->link_count : x->child_count;
                if (slots >= DWQB_MAX_CELL_LINKS) {
                    DWQB_Trace("DWQB_Find_Cells: Knoten %d: mehr als %d Verbindungen\n",
                               (other->mark ? other : x->node)->id, DWQB_MAX_CELL_LINKS);
                    DWQB_Status = DWQB_NODE_OVERFLOW;
                    Fail(-1);
                    break;
                }
                if (other->mark) {  // the line closes a cycle
                    // Entries after links[0] record closing lines; DWQB_Traversal_Start later cuts
                    // the cells there.
                    y->links[y->link_count++] = x;
                    if (!Make_Cell(x, y, l)) Fail(-2);
                } else {
                    y->node = other;
                    // The raised count equals the new record's index + 1, which is what the mark
                    // has to hold.
                    other->mark = ++B.record_count;
                    y->links[0] = x;
                    y->link_count = 1;
                    x->children[x->child_count++] = y;
                }
            }
        }
    }
    DWQB_Global_Section.cell_count = B.count;
}

// Starts a walk over one cell, or over the lines it shares with other_cell; -1 means no second
// cell. A second cell beyond the count gives an empty walk instead of the whole cell. There is a
// single cursor, so a new walk ends the one in progress.
void DWQB_Begin_Cell_Lines(int cell, int other_cell) {
    B.cursor = cell >= 0 && cell < B.count ? B.cells[cell] : nullptr;
    B.other_cell = other_cell >= 0 && other_cell < B.count ? other_cell : -1;
    if (other_cell >= 0 && B.other_cell < 0) B.cursor = nullptr;
}

DWQB_Line* DWQB_Next_Cell_Line(int* sign) {
    while (B.cursor) {
        DWQB_Cell_Link* k = B.cursor;
        B.cursor = k->next;
        if (!k->line) continue;
        if (B.other_cell < 0) {
            // +1 when the cell passes the line from its start to its end node.
            if (sign) *sign = k->from == k->line->start ? 1 : -1;
            return k->line;
        }
        for (DWQB_Cell_Link* o = B.cells[B.other_cell]; o; o = o->next) {
            if (o->line != k->line) continue;
            // For a shared line the sign compares the two cells: +1 when both pass it in the same
            // direction, whichever way the line itself points.
            if (sign) *sign = o->from == k->from ? 1 : -1;
            return k->line;
        }
    }
    if (sign) *sign = 0;
    return nullptr;
}

// Restores the closing links that DWQB_Traversal_Start takes away, so it must run before each new
// traversal.
void DWQB_Begin_Traversal() {
    for (int i = 0; i < B.record_count; ++i) B.records[i].work_links = B.records[i].link_count;
}

DWQB_Node* DWQB_Traversal_Start(DWQB_Line** cut_line) {
    if (cut_line) *cut_line = nullptr;
    // Open ends come first: a cell is cut only when no node has exactly one line left. The caller
    // keeps these counts in the node marks.
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next)
        if (n->mark == 1) return n;
    for (int i = 0; i < B.record_count; ++i) {
        DWQB_Cell_Search& r = B.records[i];
        // links[0], the tree line, is not offered as a cut. The count drops before the lookup, so
        // each closing link is offered once and the calls come to an end.
        while (r.work_links > 1) {
            DWQB_Cell_Search* other = r.links[--r.work_links];
            DWQB_Line* l = Joining_Line(r.node, other->node);
            if (l) {
                if (cut_line) *cut_line = l;
                return r.node;
            }
        }
    }
    return nullptr;
}

// ---- part cells -------------------------------------------------------------

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* face, int32_t side_flags) {
    DWQB_Cells_Buffer& c = DWQB_Part_Cells;
    if (c.count < 0) return 0;
    if (c.count >= c.capacity) {
        // Eleven more places than are in use, so the block is not moved for each new cell.
        int capacity = c.count + 11;
        void* p = Mem_Realloc("dwqb", __LINE__, "null", c.block, Block_Size(capacity));
        if (!p) {
            DWQB_Trace("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", c.count + 1);
            c.count = c.capacity;
            return 0;
        }
        c.block = p;
        c.capacity = capacity;
    }
    // The new key is written where the matrix began until now, so numbers stored earlier are lost.
    DWQB_Cells_Keys()[c.count++] = {face, side_flags};
    return 1;
}

DWQB_Cell_Key* DWQB_Cells_Keys() {
    return static_cast<DWQB_Cell_Key*>(DWQB_Part_Cells.block);
}
double* DWQB_Cells_Matrix() {
    return Reals();
}
double* DWQB_Cells_Rhs(int k) {
    int n = DWQB_Part_Cells.count;
    // With n = 2 the matrix takes positions 0 to 3 and the right-hand sides start at 4, 6 and 8.
    return Reals() + static_cast<size_t>(n) * n + static_cast<size_t>(k) * n;
}

// A face line can stand for two cells, one on each side, so the origin bit is compared as well;
// the other flag bits are ignored. Returns -1 for an unknown cell.
int DWQB_Cells_Index(const DWQB_Line* face, int32_t side_flags) {
    const DWQB_Cell_Key* keys = DWQB_Cells_Keys();
    for (int i = 0; i < DWQB_Part_Cells.count; ++i)
        if (keys[i].face == face &&
            (keys[i].side_flags & DWQB_SIDE_ORIGIN) == (side_flags & DWQB_SIDE_ORIGIN))
            return i;
    return -1;
}

void DWQB_Cells_Zero_System() {
    int n = DWQB_Part_Cells.count;
    // Assembly only adds to the system, so it has to be cleared after the last key is in and
    // before each assembly.
    if (n > 0) std::memset(Reals(), 0, (static_cast<size_t>(n) * n + 3 * n) * sizeof(double));
}

namespace {

bool Bounds_Cell(const DWQB_Line* l, bool left, const DWQB_Line* face, int32_t side_flags) {
    const DWQB_Line* f = left ? l->left_face : l->right_face;
    int32_t flags = left ? l->left_flags : l->right_flags;
    return f == face && (flags & DWQB_SIDE_CELL) &&
           (flags & DWQB_SIDE_ORIGIN) == (side_flags & DWQB_SIDE_ORIGIN);
}

// The cells on the right and left of a line (-1 where the side is no cell).
void Line_Cells(const DWQB_Line* l, int* right, int* left) {
    *right =
        (l->right_flags & DWQB_SIDE_CELL) ? DWQB_Cells_Index(l->right_face, l->right_flags) : -1;
    *left = (l->left_flags & DWQB_SIDE_CELL) ? DWQB_Cells_Index(l->left_face, l->left_flags) : -1;
}

// Null for a null line or one without a result record; the assembly and add-back steps then skip
// the line.
DWQB_Line_Result* Result(DWQB_Line* l) {
    return l ? reinterpret_cast<DWQB_Line_Result*>(l->result) : nullptr;
}

// Cell flexibilities of a line; rhs[] gets sign * its terms (sign +1 on a
// side flagged 0x2).
void Assemble(DWQB_Line* l, const double* terms, int count) {
    DWQB_Line_Result* res = Result(l);
    if (!res) return;
    int right, left;
    Line_Cells(l, &right, &left);
    int n = DWQB_Part_Cells.count;
    double* M = DWQB_Cells_Matrix();
    double f = res->flexibility;
    // One call serves the cells on both sides. Calling it again for the same line would count its
    // terms twice.
    for (int side = 0; side < 2; ++side) {
        int cell = side == 0 ? right : left;
        if (cell < 0) continue;
        int32_t flags = side == 0 ? l->right_flags : l->left_flags;
        double b = (flags & DWQB_SIDE_RIGHT) ? 1 : -1;
        for (int k = 0; k < count; ++k) DWQB_Cells_Rhs(k)[cell] += b * terms[k];
        M[cell * n + cell] += f;
    }
    if (right >= 0 && left >= 0) {
        // -1 when the two cells run through the line in opposite directions. If both sides belong
        // to the same cell with opposite flags, its matrix element gets f + f - f - f = 0 and the
        // right-hand terms cancel, so such a line has no influence.
        double a = ((l->right_flags ^ l->left_flags) & DWQB_SIDE_RIGHT) ? -1 : 1;
        M[right * n + left] += a * f;
        M[left * n + right] += a * f;
    }
}

// Calls add(result, sign, cell) for the cells on both sides (sign -1 on a
// side flagged 0x2).
template <class Add>
void Add_Back(DWQB_Line* l, Add add) {
    DWQB_Line_Result* res = Result(l);
    if (!res) return;
    int right, left;
    Line_Cells(l, &right, &left);
    // The sign is opposite to the one in Assemble, which takes the solved circulation off the
    // line's values.
    if (right >= 0) add(*res, (l->right_flags & DWQB_SIDE_RIGHT) ? -1.0 : 1.0, right);
    if (left >= 0) add(*res, (l->left_flags & DWQB_SIDE_RIGHT) ? -1.0 : 1.0, left);
}

// A circulating flow is constant along a line, so both ends move by the same amount.
void Shift_Ends(DWQB_Line_Poly& p, double x) {
    p.f_start += x;
    p.f_end += x;
}

}  // namespace

// Order of calls: pre, then the bounding lines in child order, then post. The first callback
// returning 0 stops the walk and gives 0; missing callbacks count as success. A line with the cell
// on both sides is passed on once.
int DWQB_Visit_Cell_Lines(DWQB_Part** children, int child_count, DWQB_Line* face,
                          int32_t side_flags, const DWQB_Cell_Callbacks* cb) {
    if (!cb) return 0;
    if (cb->pre && !cb->pre(face, side_flags)) return 0;
    for (int i = 0; children && i < child_count; ++i) {
        DWQB_Part* c = children[i];
        if (!c || c->kind == DWQB_PART_GROUP) continue;
        DWQB_Line* l = DWQB_Part_Line(c);
        if (!l ||
            !(Bounds_Cell(l, true, face, side_flags) || Bounds_Cell(l, false, face, side_flags)))
            continue;
        if (cb->line && !cb->line(l)) return 0;
    }
    return cb->post ? (cb->post(face, side_flags) != 0) : 1;
}

int DWQB_Visit_Cells(DWQB_Part* part, const DWQB_Cell_Callbacks* cb) {
    if (!part || !part->children) return 1;
    DWQB_Part** children = DWQB_Part_Children(part);
    for (int i = 0; i < part->child_count; ++i) {
        DWQB_Part* c = children[i];
        if (!c || c->kind == DWQB_PART_GROUP) continue;
        DWQB_Line* l = DWQB_Part_Line(c);
        if (!l) continue;
        // A cell is visited from the line that is its own face, so its other boundary lines do not
        // trigger it again.
        bool left_cell = l->left_face == l && (l->left_flags & DWQB_SIDE_CELL);
        // If both sides name this line as face with equal origin bits they are the same cell, and
        // the right side is left out to avoid a second visit.
        bool right_cell =
            l->right_face == l && (l->right_flags & DWQB_SIDE_CELL) &&
            !(left_cell && ((l->right_flags ^ l->left_flags) & DWQB_SIDE_ORIGIN) == 0);
        if (left_cell && !DWQB_Visit_Cell_Lines(children, part->child_count, l, l->left_flags, cb))
            return 0;
        if (right_cell &&
            !DWQB_Visit_Cell_Lines(children, part->child_count, l, l->right_flags, cb))
            return 0;
    }
    return 1;
}

int DWQB_Cells_Assemble_3(DWQB_Line* l) {
    if (DWQB_Line_Result* r = Result(l)) {
        // Two shear flow integrals and the drop in omega along the line, one for each right-hand
        // side. A line without a result adds nothing but still returns 1, so a walk goes on.
        const double terms[3] = {r->flow_integral[0], r->flow_integral[1],
                                 r->omega_start - r->omega_end};
        Assemble(l, terms, 3);
    }
    return 1;
}

int DWQB_Cells_Add_Back_3(DWQB_Line* l) {
    // The right-hand sides must hold the solutions by now, and the cell count must not have
    // changed since assembly.
    const double* x[3] = {DWQB_Cells_Rhs(0), DWQB_Cells_Rhs(1), DWQB_Cells_Rhs(2)};
    Add_Back(l, [&](DWQB_Line_Result& r, double sign, int cell) {
        Shift_Ends(r.flow[0], sign * x[0][cell]);
        Shift_Ends(r.flow[1], sign * x[1][cell]);
        r.torsion_share += sign * x[2][cell];
        r.torsion_share_end += sign * x[2][cell];
        // Only the end value moves, by flexibility times the solution. This takes exactly the
        // solved share out of omega_start - omega_end, so the differences round each cell sum to
        // zero.
        r.omega_end -= sign * r.flexibility * x[2][cell];
    });
    return 1;
}

int DWQB_Cells_Assemble_1(DWQB_Line* l) {
    // The warping flow needs one right-hand side and uses column 0, which also serves the first
    // shear flow, so the two systems cannot be held at the same time.
    if (DWQB_Line_Result* r = Result(l)) Assemble(l, &r->flow_integral[2], 1);
    return 1;
}

int DWQB_Cells_Add_Back_1(DWQB_Line* l) {
    const double* x = DWQB_Cells_Rhs(0);
    Add_Back(l, [&](DWQB_Line_Result& r, double sign, int cell) {
        Shift_Ends(r.warping_flow, sign * x[cell]);
    });
    return 1;
}
