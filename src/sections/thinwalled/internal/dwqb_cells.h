// Closed cells of the thin-walled model: the section-wide cycle basis of the
// node graph (line model), the walks over the cell lines, and the part cells
// of the winged-edge faces with their equations for the circulating shear
// flows (Bredt) of transverse force, torsion and warping.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_parts.h"

// At most this many links (parent and closing lines) and children per node
// in the cycle search.
inline constexpr int DWQB_MAX_CELL_LINKS = 50;

// One node reached by the breadth-first search of the cycle basis.
struct DWQB_Cell_Search {
    DWQB_Node* node;
    DWQB_Cell_Search* links[DWQB_MAX_CELL_LINKS];  // [0] the parent, then closing lines
    DWQB_Cell_Search* children[DWQB_MAX_CELL_LINKS];
    int32_t link_count;
    int32_t child_count;
    int32_t work_links;  // working copy of link_count for DWQB_Traversal_Start
};

// One line of a cell, in cycle order.
struct DWQB_Cell_Link {
    DWQB_Node* from;
    DWQB_Node* to;
    DWQB_Line* line;
    DWQB_Cell_Link* prev;
    DWQB_Cell_Link* next;
};

// State of the cycle basis (static, kept between calculations).
struct DWQB_Cell_Basis {
    DWQB_Cell_Search* records;  // one per node, grown with Mem_Realloc
    int32_t record_capacity;
    int32_t record_count;    // records holding a node
    DWQB_Cell_Link** cells;  // first link of every cell
    double* psi;             // torsion circulation of every cell (written by the driver)
    int32_t cell_capacity;
    int32_t count;  // cells; -1 failed search, -2 allocation failure
    DWQB_Cell_Link* free_links;
    DWQB_Cell_Link* cursor;  // iterator of DWQB_Next_Cell_Line
    int32_t other_cell;      // -1: every line of the cell
};
extern DWQB_Cell_Basis DWQB_Cells;

// Cycle basis of the node graph, breadth first from the first node; sets
// DWQB_Cells.count and the section's cell count. More than 50 links or
// children at one node end the search with count -1 and set DWQB_Status to
// DWQB_NODE_OVERFLOW.
void DWQB_Find_Cells();
// Returns the links of all cells to the free list; the count becomes 0.
void DWQB_Free_Cells();
// Prepares DWQB_Next_Cell_Line over cell `cell`: every line (other_cell
// -1), or only the lines it shares with cell other_cell.
void DWQB_Begin_Cell_Lines(int cell, int other_cell);
// Next line of the prepared cell, or null. sign: +1 when the cell runs along
// the line (shared lines: when both cells run the same way), else -1.
DWQB_Line* DWQB_Next_Cell_Line(int* sign);
// Copies every record's link count into its working count.
void DWQB_Begin_Traversal();
// Node where the open-section walk starts: the first node whose mark
// (remaining degree) is 1; else a node of a closing line, which becomes the
// cut line. Null when none is left.
DWQB_Node* DWQB_Traversal_Start(DWQB_Line** cut_line);

// ---- part cells -------------------------------------------------------------

// Key of a part cell: the face's representative line and the side flags
// (the face is told apart by bits 0x30).
struct DWQB_Cell_Key {
    DWQB_Line* face;
    int32_t side_flags;
};

// One block for n = count cells: n keys, the n x n matrix (row order), then
// three right-hand sides of n reals. All cells are registered before the
// matrix is filled, since its place depends on n.
struct DWQB_Cells_Buffer {
    void* block;
    int32_t capacity;
    int32_t count;
};
extern DWQB_Cells_Buffer DWQB_Part_Cells;

// Appends a cell key, growing the block by 11 cells when full; 0 when the
// block cannot grow (or the count is negative).
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* face, int32_t side_flags);
DWQB_Cell_Key* DWQB_Cells_Keys();
double* DWQB_Cells_Matrix();
double* DWQB_Cells_Rhs(int k);  // k = 0, 1, 2
// Index of the cell of a face, or -1.
int DWQB_Cells_Index(const DWQB_Line* face, int32_t side_flags);
// Zeroes the matrix and the right-hand sides of the registered cells.
void DWQB_Cells_Zero_System();

// Callbacks of a visit of the part cells.
struct DWQB_Cell_Callbacks {
    int (*pre)(DWQB_Line* face, int32_t side_flags);
    int (*line)(DWQB_Line* line);
    int (*post)(DWQB_Line* face, int32_t side_flags);
};
// Visits every closed cell of a part; 0 when a callback stopped.
int DWQB_Visit_Cells(DWQB_Part* part, const DWQB_Cell_Callbacks* callbacks);
// Visits the lines of one cell among the part's children.
int DWQB_Visit_Cell_Lines(DWQB_Part** children, int child_count, DWQB_Line* face,
                          int32_t side_flags, const DWQB_Cell_Callbacks* callbacks);

// Line callbacks of the cell equations: the first system (two transverse
// force directions and torsion, three right-hand sides) and the second
// (warping flow, one right-hand side), and the back-substitution of their
// solution into the line results.
int DWQB_Cells_Assemble_3(DWQB_Line* line);
int DWQB_Cells_Add_Back_3(DWQB_Line* line);
int DWQB_Cells_Assemble_1(DWQB_Line* line);
int DWQB_Cells_Add_Back_1(DWQB_Line* line);

// Spreads over the node graph from the nodes marked 1: each such node in
// turn hands every unmarked line at it (with both ends) to
// visit(node, line), which marks the line and the line's far node 1, and
// is then marked 2; until no node is marked 1.  The caller clears the marks
// and marks the first node 1.
template <class Visit>
void DWQB_Spread_From_Marked(Visit visit) {
    for (bool processed = true; processed;) {
        processed = false;
        for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
            if (n->mark != 1) continue;
            processed = true;
            for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
                if (l->mark == 0 && l->start && l->end && (l->start == n || l->end == n))
                    visit(n, l);
            n->mark = 2;
        }
    }
}
