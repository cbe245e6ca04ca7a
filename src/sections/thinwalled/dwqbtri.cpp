/*
 * Builds a triangle mesh over the outline regions of the section's lines and evaluates stresses at
 * its nodes. For a line, the outline edges 0 to 9 are grouped into a start corner zone, a face and
 * an end corner zone, and a zone becomes one strip of rows between left, middle and right nodes.
 * Neighbouring strips are joined through node triples, passed as indices because the node array
 * can move when it grows. Nodes hold unit coefficients, so the range functions at the end can be
 * called with new forces on the same mesh.
 */
#include "sections/thinwalled/dwqbtri.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"

namespace {

constexpr int kGrowth = 20;

// Makes room for one more element: with count and capacity both 20, the capacity becomes 40. The
// block may move, so pointers and references into the array must not be kept across a call.
// realloc copies plain bytes, so T has to stay trivially copyable.
template <class T>
bool Grow(T*& array, int32_t count, int32_t& capacity) {
    if (count < capacity) return true;
    void* p = std::realloc(array, sizeof(T) * size_t(capacity + kGrowth));
    if (!p) return false;  // the old array stays
    array = static_cast<T*>(p);
    capacity += kGrowth;
    return true;
}

// A new node at (y, z) of the line with the line's unit stress
// coefficients there; its index or -1.
int Add_Node_Point(DWQB_Triangulation* t, int line_position, int line_id, double y, double z,
                   const DWQB_Stress_Parameters* p) {
    // Growth comes first and the count is raised last, so a failed call adds no node and a node's
    // index equals its array position.
    if (!t || !Grow(t->nodes, t->node_count, t->node_capacity)) return -1;
    const DWQB_Stress_Parameters defaults;
    if (!p) p = &defaults;
    DWQB_Stress_Point s;
    DWQB_Line_Stresses(line_id, y, z, 0, p->force_system, p->e, p->f, p->direction_mode, p->angle,
                       p->pole_system, p->h, p->l, &s);
    DWQB_Triangle_Node& n = t->nodes[t->node_count];
    n.index = t->node_count;
    n.line_position = line_position;
    n.line_id = line_id;
    // Position and local coordinates are taken from the stress result, not from the arguments;
    // DWQB_Tri_Strip later reads s and d from here to place its middle nodes.
    n.y = s.y;
    n.z = s.z;
    n.omega = s.omega;
    n.s = s.s;
    n.d = s.d;
    std::copy(s.normal, s.normal + 3, n.normal);
    std::copy(s.shear, s.shear + 3, n.shear);
    n.warping_normal = s.warping_normal;
    n.warping_shear = s.warping_shear;
    return t->node_count++;
}

// An arc of fewer than two segments counts as straight and does not raise the row count of a
// strip.
bool Is_Arc(const DWQB_Outline_Edge* e) {
    return e && (e->flags & DWQB_EDGE_ARC) && e->segments >= 2;
}

}  // namespace

// Also takes a half-built triangulation, since free accepts null arrays. The struct itself comes
// from calloc, so it must be released with free, not delete.
void DWQB_Free_Triangulation(DWQB_Triangulation* t) {
    if (!t) return;
    std::free(t->nodes);
    std::free(t->triangles);
    std::free(t);
}

// The node indices are stored as given, so the caller has to pass existing ones.
int DWQB_Tri_Add_Triangle(DWQB_Triangulation* t, int line_position, int line_id, int a, int b,
                          int c) {
    if (!t || !Grow(t->triangles, t->triangle_count, t->triangle_capacity)) return 0;
    t->triangles[t->triangle_count] = {t->triangle_count, line_position, line_id, {a, b, c}};
    ++t->triangle_count;
    return 1;
}

// s and d are local coordinates on the line; they are turned into y and z first, because the
// stresses are evaluated at a section point.
int DWQB_Tri_Add_Node_At(DWQB_Triangulation* t, int line_position, int line_id,
                         const DWQB_Line* line, double s, double d,
                         const DWQB_Stress_Parameters* stress) {
    if (!line) return -1;
    double y, z;
    DWQB_Line_Section_Point(line, s, d, &y, &z);
    return Add_Node_Point(t, line_position, line_id, y, z, stress);
}

// u runs from -1 at the start of the edge to 1 at its end.
int DWQB_Tri_Add_Edge_Node(DWQB_Triangulation* t, int line_position, int line_id,
                           const DWQB_Outline_Edge* edge, double u,
                           const DWQB_Stress_Parameters* stress) {
    if (!edge) return -1;
    double y, z;
    DWQB_Line_Value_At(u, edge, &y, &z);
    return Add_Node_Point(t, line_position, line_id, y, z, stress);
}

// Orders 2 and 3 lay a regular grid of new nodes over the triangle, including new ones at its
// corners, so subdivided neighbours share no nodes. The stresses are evaluated afresh at each grid
// point, not interpolated from a, b and c.
int DWQB_Tri_Add_Subdivided(DWQB_Triangulation* t, int line_position, int line_id, int a, int b,
                            int c, int order, const DWQB_Stress_Parameters* stress) {
    if (!t) return 0;
    // Barycentric weights of a and b, and the sub-triangles.
    static const double W2[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
    // Indices into the weight table, not into the mesh. Each sub-triangle keeps the turning sense
    // of a, b, c: {0, 1, 3} is a, the middle of ab, the middle of ac.
    static const int T2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
    static const double W3[10][2] = {{1, 0},       {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3},
                                     {0, 1},       {2.0 / 3, 0},       {1.0 / 3, 1.0 / 3},
                                     {0, 2.0 / 3}, {1.0 / 3, 0},       {0, 1.0 / 3},
                                     {0, 0}};
    static const int T3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                 {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
    const double(*w)[2];
    const int(*tri)[3];
    int points, triangles;
    if (order == 2) {
        w = W2, tri = T2, points = 6, triangles = 4;
    } else if (order == 3) {
        w = W3, tri = T3, points = 10, triangles = 9;
    } else {
        // Any other order adds the triangle undivided on the existing nodes.
        return DWQB_Tri_Add_Triangle(t, line_position, line_id, a, b, c);
    }
    // Checked here because the three nodes are read below.
    if (a < 0 || b < 0 || c < 0 || a >= t->node_count || b >= t->node_count || c >= t->node_count)
        return 0;
    // Copies, not references: adding the grid nodes can move the array.
    const DWQB_Triangle_Node A = t->nodes[a], B = t->nodes[b], C = t->nodes[c];
    int made[10];
    for (int i = 0; i < points; ++i) {
        // The weight of c is the remainder: {0.5, 0} gives wc = 0.5, the middle of a and c.
        const double wa = w[i][0], wb = w[i][1], wc = 1 - wa - wb;
        made[i] = Add_Node_Point(t, line_position, line_id, wa * A.y + wb * B.y + wc * C.y,
                                 wa * A.z + wb * B.z + wc * C.z, stress);
        // If a grid node cannot be made, the undivided triangle still covers the area; grid nodes
        // made so far stay in the array.
        if (made[i] < 0) return DWQB_Tri_Add_Triangle(t, line_position, line_id, a, b, c);
    }
    for (int i = 0; i < triangles; ++i)
        if (!DWQB_Tri_Add_Triangle(t, line_position, line_id, made[tri[i][0]], made[tri[i][1]],
                                   made[tri[i][2]]))
            return 0;
    return 1;
}

// Fills the area between two node triples row by row, two quadrilaterals per row. Entries of start
// and end that are -1 are made here and written back, which lets the caller hand the same triple
// to the adjoining strip.
int DWQB_Tri_Strip(DWQB_Triangulation* t, const DWQB_Line* line, int line_position, int line_id,
                   const DWQB_Stress_Parameters* stress, int start[3], int end[3],
                   const DWQB_Outline_Edge* left, const DWQB_Outline_Edge* right, int rows_min,
                   int rows_max, int order) {
    if (!t || !line || !start || !end) return 0;
    auto edge_node = [&](const DWQB_Outline_Edge* e, double u) {
        return DWQB_Tri_Add_Edge_Node(t, line_position, line_id, e, u, stress);
    };
    // The two edges run in opposite directions around the outline, so the strip's start is u = -1
    // on the left but u = 1 on the right.
    if (left) {
        if (start[0] < 0) start[0] = edge_node(left, -1);
        if (end[0] < 0) end[0] = edge_node(left, 1);
    }
    if (right) {
        if (start[2] < 0) start[2] = edge_node(right, 1);
        if (end[2] < 0) end[2] = edge_node(right, -1);
    }
    // Without an edge on a side, the caller must supply both outer nodes of that side.
    if (start[0] < 0 || end[0] < 0 || start[2] < 0 || end[2] < 0) return 0;
    for (int* triple : {start, end})
        if (triple[1] < 0) {
            // These references are read only while the arguments are evaluated, before the new
            // node can move the array.
            const DWQB_Triangle_Node &l = t->nodes[triple[0]], &r = t->nodes[triple[2]];
            triple[1] = DWQB_Tri_Add_Node_At(t, line_position, line_id, line, (l.s + r.s) / 2,
                                             (l.d + r.d) / 2, stress);
            if (triple[1] < 0) return 0;
        }

    // Only arcs raise the row count, and rows_max limits only them. With 10 and 20, a straight
    // edge gives 10 rows, an arc of 14 segments 14, and one of 32 segments 20.
    int rows = rows_min;
    for (const DWQB_Outline_Edge* e : {left, right})
        if (Is_Arc(e)) rows = std::max(rows, std::min(int(e->segments), rows_max));
    if (!left && !right && rows_min < 1) return 1;
    rows = std::max(rows, 1);

    const double s0 = t->nodes[start[1]].s, s1 = t->nodes[end[1]].s;
    int p[3] = {start[0], start[1], start[2]};
    for (int k = 1; k <= rows; ++k) {
        // The last row takes the end triple itself, so the next strip joins on the same nodes. A
        // side without an edge uses its end node in every row.
        int c[3] = {end[0], end[1], end[2]};
        if (k < rows) {
            // With 4 rows, row 1 lies at u = -0.5 on the left and u = 0.5 on the right, the same
            // fraction of both edges.
            if (left) c[0] = edge_node(left, 2.0 * k / rows - 1);
            if (right) c[2] = edge_node(right, 1 - 2.0 * k / rows);
            if (c[0] < 0 || c[2] < 0) return 0;
            const double d = (t->nodes[c[0]].d + t->nodes[c[2]].d) / 2;
            c[1] = DWQB_Tri_Add_Node_At(t, line_position, line_id, line, s0 + k * (s1 - s0) / rows,
                                        d, stress);
            if (c[1] < 0) return 0;
        }
        const int pL = p[0], pM = p[1], pR = p[2], cL = c[0], cM = c[1], cR = c[2];
        int tri[4][3];
        bool keep[4];
        // Odd rows fan out from the previous middle node, even rows from the current one, so the
        // diagonals alternate. Both patterns list their corners in the same turning sense.
        if (k % 2 == 1) {
            const int odd[4][3] = {{pL, cL, pM}, {cL, cM, pM}, {cM, cR, pM}, {cR, pR, pM}};
            std::copy(&odd[0][0], &odd[0][0] + 12, &tri[0][0]);
            // If an outer node is the same in both triples, the triangle holding it twice has no
            // area and is left out; it sits at another place in the even pattern.
            keep[0] = cL != pL, keep[1] = keep[2] = true, keep[3] = cR != pR;
        } else {
            const int even[4][3] = {{pL, cM, pM}, {pL, cL, cM}, {cM, cR, pR}, {pR, pM, cM}};
            std::copy(&even[0][0], &even[0][0] + 12, &tri[0][0]);
            keep[1] = cL != pL, keep[0] = keep[3] = true, keep[2] = cR != pR;
        }
        for (int i = 0; i < 4; ++i)
            if (keep[i] && !DWQB_Tri_Add_Subdivided(t, line_position, line_id, tri[i][0], tri[i][1],
                                                    tri[i][2], order, stress))
                return 0;
        p[0] = cL, p[1] = cM, p[2] = cR;
    }
    return 1;
}

namespace {

// One line's zones: start corner, face, end corner.
bool Triangulate_Line(DWQB_Triangulation* t, const DWQB_Line* line, int position, int id,
                      const DWQB_Outline_Edge* o, const DWQB_Stress_Parameters* stress,
                      const DWQB_Triangulation_Options& opt) {
    // Returns the edge or null, so it serves both as a test and as the strip's edge argument.
    auto used = [&](int k) { return DWQB_Edge_Used(o[k]) ? &o[k] : nullptr; };
    auto node = [&](int k, double u) {
        return DWQB_Tri_Add_Edge_Node(t, position, id, &o[k], u, stress);
    };
    // Start triple: the end cap's ends and the start node.
    int start[3] = {-1, -1, -1};
    // The edges form a loop: 9 runs from the right to the middle of the start, 0 on to the left, 1
    // to 3 along the left side, 4 and 5 across the end, 6 to 8 back along the right. Hence the
    // middle is u = -1 on edge 0 but u = 1 on edge 9.
    if (used(0)) {
        start[0] = node(0, 1);
        start[1] = node(0, -1);
    } else if (used(9)) {
        start[1] = node(9, 1);
    }
    if (used(9)) start[2] = node(9, -1);
    // A side without a corner edge keeps its node through the corner zone.
    int face_start[3] = {-1, -1, -1};
    // With only one corner edge, the other side has the same node in both triples and its
    // triangles shrink to a fan. The strip also fills the middle of face_start, which the face
    // strip then reuses.
    if (used(1) || used(8)) {
        face_start[0] = used(1) ? node(1, 1) : start[0];
        face_start[2] = used(8) ? node(8, -1) : start[2];
        if (!DWQB_Tri_Strip(t, line, position, id, stress, start, face_start, used(1), used(8),
                            opt.corner_rows_min, opt.corner_rows_max, opt.order))
            return false;
    } else {
        std::copy(start, start + 3, face_start);
    }
    int end[3] = {-1, -1, -1};
    if (used(4)) {
        end[0] = node(4, -1);
        end[1] = node(4, 1);
    } else if (used(5)) {
        end[1] = node(5, -1);
    }
    if (used(5)) end[2] = node(5, 1);
    int face_end[3] = {-1, -1, -1};
    // The strip still runs towards the end of the line, so face_end is its start triple here.
    if (used(3) || used(6)) {
        face_end[0] = used(3) ? node(3, -1) : end[0];
        face_end[2] = used(6) ? node(6, 1) : end[2];
        if (!DWQB_Tri_Strip(t, line, position, id, stress, face_end, end, used(3), used(6),
                            opt.corner_rows_min, opt.corner_rows_max, opt.order))
            return false;
    } else {
        // Entries that are still -1 are left for the face strip to make from its own edges.
        std::copy(end, end + 3, face_end);
    }
    if (used(2) || used(7))
        return DWQB_Tri_Strip(t, line, position, id, stress, face_start, face_end, used(2), used(7),
                              opt.face_rows_min, opt.face_rows_max, opt.order) != 0;
    return true;
}

}  // namespace

// Works on the global section, so the model must be calculated first. The caller owns the result
// and releases it with DWQB_Free_Triangulation; a section without lines gives an empty
// triangulation, not null.
DWQB_Triangulation* DWQB_Triangulate_Outline(const DWQB_Stress_Parameters* stress,
                                             const DWQB_Triangulation_Options* options) {
    if (!DWQB_Outline_Option && !(DWQB_Global_Section.flags & DWQB_FLAG_OUTLINE)) return nullptr;
    const DWQB_Triangulation_Options opt = options ? *options : DWQB_Triangulation_Options{};
    // Zeroed memory gives null arrays with capacity 0, from which the first Grow call allocates.
    auto* t = static_cast<DWQB_Triangulation*>(std::calloc(1, sizeof(DWQB_Triangulation)));
    if (!t) return nullptr;
    const int lines = std::clamp(int(DWQB_Global_Section.line_count), 0, DWQB_MAX_ARRAY);
    for (int i = 0; i < lines; ++i) {
        const int id = DWQB_Global_Section.line_id[i];
        const DWQB_Line* line = DWQB_Find_Line(id);
        if (!line) {
            DWQB_Free_Triangulation(t);
            return nullptr;
        }
        // Skipped lines keep their place in the numbering: line_position is the index i in the
        // line table, not a count of meshed lines.
        if (DWQB_Line_Kind(line) == 1 && !(opt.flags & 1)) continue;
        const DWQB_Outline_Edge* o = DWQB_Find_Line_Result(id);
        // One failing line discards the whole mesh, so a caller never gets a partial one.
        if (!o || !Triangulate_Line(t, line, i, id, o, stress, opt)) {
            DWQB_Free_Triangulation(t);
            return nullptr;
        }
    }
    return t;
}

// ---- stresses at the nodes ----------------------------------------------

int DWQB_Node_Stress(const DWQB_Triangle_Node* n, const double F[8], double out[3]) {
    if (!n || !F || !out) return 0;
    const double sigma =
        F[0] * n->normal[0] + F[1] * n->normal[1] + F[2] * n->normal[2] + F[6] * n->warping_normal;
    const double tau =
        F[3] * n->shear[0] + F[4] * n->shear[1] + F[5] * n->shear[2] + F[7] * n->warping_shear;
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

// Has the signature of the match callback of Stress_Range; key must point to an int.
int DWQB_Node_Has_Line_Position(const DWQB_Triangle_Node* node, const void* key) {
    return node && key && node->line_position == *static_cast<const int*>(key);
}

int DWQB_Node_Has_Line_Id(const DWQB_Triangle_Node* node, const void* key) {
    return node && key && node->line_id == *static_cast<const int*>(key);
}

namespace {

void Zero(double* v) {
    if (v) v[0] = v[1] = v[2] = 0;
}

// Extremes over the nodes that `match` accepts (all when null).
void Stress_Range(const DWQB_Triangulation* t, const double F[8],
                  int (*match)(const DWQB_Triangle_Node*, const void*), const void* key,
                  double minimum[3], double maximum[3]) {
    // These zeros are the result when no node is accepted. Otherwise the first accepted node
    // replaces them, so with stresses of -50 and -20 the maximum is -20, not 0.
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    bool first = true;
    for (int i = 0; i < t->node_count; ++i) {
        const DWQB_Triangle_Node& n = t->nodes[i];
        if (match && !match(&n, key)) continue;
        double v[3];
        DWQB_Node_Stress(&n, F, v);
        // The three components are tracked separately, so their extremes may come from different
        // nodes.
        for (int k = 0; k < 3; ++k) {
            if (first || v[k] < lo[k]) lo[k] = v[k];
            if (first || v[k] > hi[k]) hi[k] = v[k];
        }
        // Cleared only after all three components have taken their first value.
        first = false;
    }
    if (minimum) std::copy(lo, lo + 3, minimum);
    if (maximum) std::copy(hi, hi + 3, maximum);
}

int Range_Of(const DWQB_Triangulation* t, const double F[8],
             int (*match)(const DWQB_Triangle_Node*, const void*), const void* key,
             double minimum[3], double maximum[3]) {
    // Zeroed before the checks, so the outputs are defined on failure too. Either output may be
    // null.
    Zero(minimum);
    Zero(maximum);
    if (!t || !F) return 0;
    if (t->node_count > 0 && !t->nodes) return 0;
    Stress_Range(t, F, match, key, minimum, maximum);
    return 1;
}

}  // namespace

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation* t,
                                                  const double forces[8], double minimum[3],
                                                  double maximum[3]) {
    // Only a missing node array despite a positive count is reported on standard output; a null
    // triangulation or null forces make Range_Of return 0 silently.
    if (t && forces && t->node_count > 0 && !t->nodes) {
        std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
        Zero(minimum);
        Zero(maximum);
        return 0;
    }
    return Range_Of(t, forces, nullptr, nullptr, minimum, maximum);
}

int DWQB_Line_Position_Stress_Range(const DWQB_Triangulation* t, int line_position,
                                    const double forces[8], double minimum[3], double maximum[3]) {
    // The key points to the parameter, which outlives the search because Range_Of finishes before
    // returning.
    return Range_Of(t, forces, DWQB_Node_Has_Line_Position, &line_position, minimum, maximum);
}

int DWQB_Line_Id_Stress_Range(const DWQB_Triangulation* t, int line_id, const double forces[8],
                              double minimum[3], double maximum[3]) {
    return Range_Of(t, forces, DWQB_Node_Has_Line_Id, &line_id, minimum, maximum);
}
