// Winged-edge structure of the thin-walled model: angular order at the
// nodes, connected parts and the faces traced along both sides of each line.
#include "sections/thinwalled/internal/dwqb_topology.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <unordered_set>
#include <vector>

#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"

// Sorts the lines round a node by angle, groups connected lines into parts and traces closed paths
// along the line sides, telling cells from outer outlines. _Winged_Edge_Structure drives the work:
// it resets the line records, links the nodes, finds the parts and then starts traces from sides
// that no earlier trace has claimed. The links must be complete before the first trace, which
// follows them from line to line. This pointer names the node being sorted, because a qsort
// comparator takes no context, so the sort is not reentrant.
const DWQB_Node* DWQB_Angle_Node = nullptr;

namespace {

constexpr double Two_Pi = 2 * std::numbers::pi;

bool Is_Left(int32_t state) {
    return (state & DWQB_SIDE_LEFT) != 0;
}

int32_t& Side_Flags(DWQB_Line* l, bool left) {
    return left ? l->left_flags : l->right_flags;
}
DWQB_Line*& Side_Face(DWQB_Line* l, bool left) {
    return left ? l->left_face : l->right_face;
}

int Area_Of_Chord(double y1, double z1, double y2, double z2, double, double, void* user) {
    *static_cast<double*>(user) += DWQB_Tri_Int_Zn(0, y1, z1, y2, z2);
    return 1;
}

// Area integral of the chord polygon of a line, from its start to its end.
double Chord_Area(const DWQB_Line* l) {
    double area = 0;
    DWQB_Walk_Line_Segments(&l->geometry, -1, Area_Of_Chord, &area);
    return area;
}

// Orders the lines at one node and links each with its angular neighbours.
void Link_Node(DWQB_Node* node) {
    std::vector<DWQB_Line*> lines;
    int found = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (l->start != node && l->end != node) continue;
        // Lines beyond the limit are counted for the trace message but not linked; the first ones
        // in list order still form a ring.
        if (++found <= DWQB_MAX_NODE_LINES) lines.push_back(l);
    }
    if (found > DWQB_MAX_NODE_LINES) {
        DWQB_Trace("_Winged_Edge_Structure: node %d, %d Linien > %d\n", node->id, found,
                   DWQB_MAX_NODE_LINES);
        DWQB_Status = DWQB_NODE_OVERFLOW;
    }
    DWQB_Angle_Node = node;
    std::qsort(lines.data(), lines.size(), sizeof(DWQB_Line*), DWQB_Compare_Line_Angle);
    DWQB_Angle_Node = nullptr;
    size_t n = lines.size();
    for (size_t i = 0; i < n; ++i) {
        DWQB_Line* l = lines[i];
        DWQB_Line* pred = lines[(i + n - 1) % n];
        DWQB_Line* succ = lines[(i + 1) % n];
        if (l->start == node) {
            l->start_prev = pred;
            l->start_next = succ;
        } else {
            l->end_prev = pred;
            l->end_next = succ;
        }
    }
}

// Gives every line its part leader: the first line in list order of the
// connected part it belongs to. Returns the number of parts.
int Find_Parts() {
    int parts = 0;
    for (DWQB_Line* leader = DWQB_Model.line_head; leader; leader = leader->next) {
        if (leader->part_leader) continue;
        ++parts;
        leader->part_leader = leader;
        std::unordered_set<const DWQB_Node*> nodes = {leader->start, leader->end};
        for (bool added = true; added;) {
            added = false;
            for (DWQB_Line* l = leader->next; l; l = l->next) {
                if (l->part_leader || (!nodes.count(l->start) && !nodes.count(l->end))) continue;
                l->part_leader = leader;
                nodes.insert(l->start);
                nodes.insert(l->end);
                added = true;
            }
        }
    }
    return parts;
}

}  // namespace

double DWQB_Line_Angle_At(const DWQB_Line* line, const DWQB_Node* node) {
    const DWQB_Line_Geometry& g = line->geometry;
    // The end node sees the line backwards, hence the half turn and the opposite sign of the half
    // angle: direction 0 and half angle 0.1 give 0.1 at the start and pi - 0.1 at the end.
    double a = line->start == node ? g.direction + g.half_angle
                                   : g.direction + std::numbers::pi - g.half_angle;
    a = std::fmod(a, Two_Pi);
    if (a < 0) a += Two_Pi;
    // A tiny negative angle plus a full turn can round to exactly 2 pi; it must sort as 0.
    if (a >= Two_Pi) a = 0;
    return a;
}

int DWQB_Compare_Line_Angle(const void* a, const void* b) {
    double x = DWQB_Line_Angle_At(*static_cast<DWQB_Line* const*>(a), DWQB_Angle_Node);
    double y = DWQB_Line_Angle_At(*static_cast<DWQB_Line* const*>(b), DWQB_Angle_Node);
    return (x > y) - (x < y);
}

// Follows one face from the given side until line and state both return to their first values.
// Returns 1 for a cell, 0 for an outer outline or a failed trace.
int _Winged_Edge_Outline(DWQB_Line* first, int32_t first_state) {
    DWQB_Line* l = first;
    int32_t state = first_state;
    int count = 0;
    double area = 0;
    do {
        bool left = Is_Left(state);
        // A side belongs to one face only, so meeting a claimed side ends the trace; this also
        // bounds the loop when the links are inconsistent.
        if (Side_Face(l, left)) {
            DWQB_Trace("Fehler in _Winged_Edge_Outline: line %d\n", first->id);
            return 0;
        }
        Side_Flags(l, left) = state;
        Side_Face(l, left) = first;
        // One line can lead two faces, one from each side, so the leader alone does not identify a
        // face; the origin bits must agree too. A line passed on both sides by the same face
        // cancels out of the count.
        bool other_same_face =
            Side_Face(l, !left) == first &&
            (Side_Flags(l, !left) & DWQB_SIDE_ORIGIN) == (state & DWQB_SIDE_ORIGIN);
        count += other_same_face ? -1 : 1;

        // The left side runs from start to end, the right side back.
        DWQB_Node* node = left ? l->end : l->start;
        area += left ? Chord_Area(l) : -Chord_Area(l);

        // Side and sense flip together below, so both starting states used by
        // _Winged_Edge_Structure keep choosing the angular predecessor throughout the trace.
        bool prev_rule = (state & DWQB_SIDE_SENSE_PREV) ? left : !left;
        DWQB_Line* p = left ? (prev_rule ? l->end_prev : l->end_next)
                            : (prev_rule ? l->start_prev : l->start_next);
        bool next_left;
        if (!p) {  // free end: the trace turns round on the line itself
            p = l;
            next_left = !left;
        } else if (p->end == node) {
            next_left = false;
        } else if (p->start == node) {
            next_left = true;
        } else {
            DWQB_Trace("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", l->id,
                       static_cast<unsigned>(state));
            DWQB_Trace("Fehler in _Winged_Edge_Outline: line %d\n", first->id);
            return 0;
        }
        int32_t sense = state & (DWQB_SIDE_SENSE_NEXT | DWQB_SIDE_SENSE_PREV);
        if (next_left != left) sense ^= DWQB_SIDE_SENSE_NEXT | DWQB_SIDE_SENSE_PREV;
        // Replaces the four low bits by the new sense and side; the origin bits lie above them and
        // stay with the whole trace.
        state = (state & ~0xF) | sense | (next_left ? DWQB_SIDE_LEFT : DWQB_SIDE_RIGHT);
        l = p;
    } while (l != first || state != first_state);

    // A face of open lines alone has count 0 and area 0, so the area test by itself would take it
    // for a cell.
    bool cell = count != 0 && area >= 0;
    // Only the leader's side gets the mark here; _Winged_Edge_Structure copies it to the rest of
    // the face.
    Side_Flags(first, Is_Left(first_state)) |= cell ? DWQB_SIDE_CELL : DWQB_SIDE_OUTER;
    return cell ? 1 : 0;
}

void _Winged_Edge_Structure() {
    int n_lines = 0, n_nodes = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next, ++n_lines) {
        l->left_flags = l->right_flags = 0;
        l->start_next = l->start_prev = l->end_prev = l->end_next = nullptr;
        l->left_face = l->right_face = l->part_leader = nullptr;
    }
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next, ++n_nodes)
        if (n->references >= 2) Link_Node(n);

    int n_parts = Find_Parts();

    int n_cells = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->left_face)
            n_cells += _Winged_Edge_Outline(
                l, DWQB_SIDE_FROM_LEFT | DWQB_SIDE_SENSE_PREV | DWQB_SIDE_LEFT);
        if (!l->right_face)
            n_cells += _Winged_Edge_Outline(
                l, DWQB_SIDE_FROM_RIGHT | DWQB_SIDE_SENSE_NEXT | DWQB_SIDE_RIGHT);
    }

    int euler = n_nodes + n_cells - n_lines - n_parts;
    if (euler != 0)
        DWQB_Trace(
            "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = "
            "%d != 0\n",
            n_nodes, n_cells, n_lines, n_parts, euler);

    constexpr int32_t marks = DWQB_SIDE_CELL | DWQB_SIDE_OUTER;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->right_face)
            DWQB_Trace("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n", l->id);
        if (!l->left_face)
            DWQB_Trace("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n", l->id);
        for (bool left : {true, false}) {
            DWQB_Line* face = Side_Face(l, left);
            if (!face) continue;
            int32_t& flags = Side_Flags(l, left);
            // The origin bits tell which side of the leader started the face and therefore holds
            // its mark.
            if (flags & DWQB_SIDE_FROM_LEFT)
                flags |= face->left_flags & marks;
            else if (flags & DWQB_SIDE_FROM_RIGHT)
                flags |= face->right_flags & marks;
        }
    }
}

// Moves the corner shared by two consecutive edges when an edge runs back across the ray from the
// node through that corner. The moved corner collapses one edge to a point.
void DWQB_Fix_Outline_Corner(DWQB_Outline_Edge* previous, DWQB_Outline_Edge* next, double node_y,
                             double node_z) {
    if (!previous || !next) return;
    double py = next->y1, pz = next->z1;
    double uy = py - node_y, uz = pz - node_z;
    double u = std::sqrt(uy * uy + uz * uz);
    if (u > 0) {
        uy /= u;
        uz /= u;
    } else {
        uy = 1;
        uz = 0;
    }
    double qy = previous->y1, qz = previous->z1;
    // With the node at (0, 0) and the corner at (2, 0), a previous start of (1, 3) gives -3, so
    // the corner moves to (1, 3). The direction has unit length, which makes the tolerance a
    // distance.
    if ((pz - qz) * uy - (py - qy) * uz < -1e-7) {
        next->y1 = previous->y2 = qy;
        next->z1 = previous->z2 = qz;
        return;
    }
    double ry = next->y2, rz = next->z2;
    if ((rz - pz) * uy - (ry - py) * uz < -1e-7) {
        next->y1 = previous->y2 = ry;
        next->z1 = previous->z2 = rz;
    }
}
