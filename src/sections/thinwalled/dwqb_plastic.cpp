// Plastic neutral axes, plastic moduli and plate parts of the thin-walled model.
#include "sections/thinwalled/internal/dwqb_plastic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sections/thinwalled/dwqb_parts.h"

namespace {

// ---- plastic neutral axes ------------------------------------------------

using Coordinate = double (*)(const DWQB_Node*);
double Y_Of(const DWQB_Node* n) {
    return n->y;
}
double Z_Of(const DWQB_Node* n) {
    return n->z;
}

bool Has_Nodes(const DWQB_Line* l) {
    return l->start && l->end;
}

double Chord(const DWQB_Line* l) {
    return std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
}

// Area above the axis minus the area below it, on the straight chords.
double Area_Difference(double o, Coordinate c) {
    double below = 0, above = 0;
    for (const DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        double t = l->mean_thickness, L = Chord(l);
        double c1 = c(l->start), c2 = c(l->end);
        // A line lying along the axis is split through its thickness: with t = 10, mid = 2 and o =
        // 0 the strip has 3 L below and 7 L above, together t L.
        if (std::fabs(c1 - o) < t / 2 && std::fabs(c2 - o) < t / 2) {  // cut along its thickness
            double mid = (c1 + c2) / 2;
            below += (o + t / 2 - mid) * L;
            above += (mid + t / 2 - o) * L;
        } else if (c1 >= o && c2 >= o) {
            above += L * t;
        } else if (c1 <= o && c2 <= o) {
            below += L * t;
        } else {
            // Share of the chord above the axis: ends at 10 and -30 with o = 0 give f = 10 / 40 =
            // 0.25. The ends lie strictly on opposite sides here, so the divisor is not zero.
            double f = (std::max(c1, c2) - o) / std::fabs(c2 - c1);
            above += L * t * f;
            below += L * t * (1 - f);
        }
    }
    return above - below;
}

// Axis where the areas on both sides are equal: regula falsi mixed with bisection.
double Neutral_Axis(double A, double start, Coordinate c) {
    double lo = start, hi = start;
    // The bracket starts at a node rather than at the start value, so it spans exactly the node
    // coordinates; without nodes it collapses to start.
    if (DWQB_Model.node_head) lo = hi = c(DWQB_Model.node_head);
    for (const DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        lo = std::min(lo, c(n));
        hi = std::max(hi, c(n));
    }
    // Assumed differences at the bracket ends: with the axis at the lowest node all area counts as
    // above (A), at the highest all as below (-A). The first trial is the start value itself.
    double d_lo = A, d_hi = -A, o = start;
    for (int round = 0;;) {
        double d = Area_Difference(o, c);
        if (std::fabs(d) < 1e-4 * A) break;
        if (std::fabs(hi - lo) < 0.001 || ++round >= 50) break;
        // The difference falls as the axis rises, so a negative value means the axis is too high
        // and becomes the upper bound.
        if (d <= 0) {
            hi = o;
            d_hi = d;
        }
        if (d >= 0) {
            lo = o;
            d_lo = d;
        }
        // Averages the regula falsi fraction with 0.5: d_lo = 30 and d_hi = -10 give 0.375 + 0.25
        // = 0.625 of the bracket. The step stays between 0.25 and 0.75, so one end cannot stall.
        double q = d_lo != d_hi ? 0.5 * d_lo / (d_lo - d_hi) : 0.5;
        o = lo + (hi - lo) * (q + 0.25);
    }
    return o;
}

// integral |c - o| dA on the chords cut at the axis.
double Plastic_Modulus(double o, Coordinate c) {
    double W = 0;
    for (const DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        double t = l->mean_thickness, L = Chord(l);
        double c1 = c(l->start), c2 = c(l->end);
        if ((c1 - o) * (c2 - o) >= 0) {
            W += std::fabs(o - (c1 + c2) / 2) * L * t;
        } else {
            // Two triangles of lever arms, each with half its end distance as mean: c1 = -10, c2 =
            // 30, o = 0 give f = 0.25 and (2.5 + 22.5) / 2 = 12.5 times the area. An end on the
            // axis took the branch above.
            double f = (o - c1) / (c2 - c1);
            W += t * L * (f * std::fabs(c1 - o) + (1 - f) * std::fabs(c2 - o)) / 2;
        }
    }
    return W;
}

// ---- plate parts ------------------------------------------------------------

// Chord direction folded into (0, pi].
double Folded_Direction(const DWQB_Line* l) {
    // Lines drawn in opposite directions must compare equal: -pi/2 becomes pi/2, and 0 becomes pi.
    double a = l->geometry.direction;
    while (a <= 0) a += std::numbers::pi;
    while (a > std::numbers::pi) a -= std::numbers::pi;
    return a;
}

DWQB_Node* Other_Node(const DWQB_Line* l, const DWQB_Node* n) {
    return l->start == n ? l->end : l->start;
}

struct Chain_End {
    DWQB_Line* line;
    DWQB_Node* node;
};

// Follows collinear lines through nodes of two lines, numbering them.
Chain_End Walk_Chain(DWQB_Line* line, DWQB_Node* node, int number, double* length, double* area) {
    // Stops at a free end, a branching node, a corner or a line already numbered; the last test
    // also ends the walk around a closed loop. Length and area are added to the caller's sums.
    while (node && node->references == 2) {
        DWQB_Line* next = DWQB_Collinear_Neighbour(line, node, line);
        if (!next || next->mark != 0) break;
        next->mark = number;
        *length += next->geometry.length;
        *area += next->geometry.length * next->mean_thickness;
        line = next;
        node = Other_Node(next, node);
    }
    return {line, node};
}

// Deduction at a connected chain end from the faces of its end line: the
// share of the line between the node and where the face ends.
double Deduction(const DWQB_Line* l, const DWQB_Node* node, int negative) {
    bool at_end = l->end == node;
    const DWQB_Outline_Edge& right = l->outline[2];
    const DWQB_Outline_Edge& left = l->outline[7];
    double u = 0;
    for (const DWQB_Outline_Edge* e : {&right, &left}) {
        if (!(e->flags & DWQB_EDGE_SET) || (e->flags & DWQB_EDGE_UNSET)) continue;
        // The left face runs backward in the outline, so its s1 lies at the line's end where the
        // right face has s2. A face ending at s = 0.9 gives (1 - 0.9) / 2 = 0.05 of the line.
        double s_face = at_end ? (e == &right ? e->s2 : e->s1) : (e == &right ? e->s1 : e->s2);
        double v = at_end ? (1 - s_face) / 2 : (1 + s_face) / 2;
        // Starting from u = 0, the larger cut-back of the two faces wins; with negative set, the
        // larger overshoot past the node wins instead, giving u below 0 and a longer part.
        u = negative ? std::min(u, v) : std::max(u, v);
    }
    return u;
}

bool Is_Shear_Entry(const DWQB_Line* l) {
    return l->result && l->result->kind == DWQB_PART_SHEAR_LINE;
}

}  // namespace

void DWQB_Plastic_Moduli(double A, double y_s, double z_s) {
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.y_pl = y_s;
    v.z_pl = z_s;
    v.W_pl_y = v.W_pl_z = 0;
    if (!DWQB_Model.line_head) return;
    v.y_pl = Neutral_Axis(A, y_s, Y_Of);
    v.z_pl = Neutral_Axis(A, z_s, Z_Of);
    // The indices cross: the axis position in y has its lever arms along y, which is bending about
    // z.
    v.W_pl_z = Plastic_Modulus(v.y_pl, Y_Of);
    v.W_pl_y = Plastic_Modulus(v.z_pl, Z_Of);
}

DWQB_Line* DWQB_Collinear_Neighbour(const DWQB_Line* line, const DWQB_Node* node,
                                    const DWQB_Line* exclude) {
    if (!line || !node) return nullptr;
    double a = Folded_Direction(line);
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (l == line || l == exclude || (l->start != node && l->end != node)) continue;
        // A second line between the same two nodes is no continuation; following it would turn the
        // chain back on itself.
        bool same_nodes = (l->start == line->start && l->end == line->end) ||
                          (l->start == line->end && l->end == line->start);
        if (same_nodes) continue;
        double d = std::fabs(Folded_Direction(l) - a);
        // The second test catches the wrap of the folded angle: 0.02 and 3.12 differ by 3.10, yet
        // are only about 0.04 rad apart as directions.
        if (d < 0.1 || std::fabs(d - std::numbers::pi) < 0.1) return l;
    }
    return nullptr;
}

int DWQB_Plate_Parts(int deduct, int negative) {
    std::vector<DWQB_Line*> lines;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        l->mark = 0;
        lines.push_back(l);
    }
    auto index_of = [&](const DWQB_Line* l) {
        return static_cast<int32_t>(std::find(lines.begin(), lines.end(), l) - lines.begin());
    };
    int chains = 0;
    for (DWQB_Line* first : lines) {
        if (first->mark != 0 || (deduct && Is_Shear_Entry(first))) continue;
        int number = ++chains;
        first->mark = number;
        double length = first->geometry.length;
        double area = length * first->mean_thickness;
        // Both walks add to the same sums, which already hold the first line. Around a closed loop
        // the back walk numbers the rest and the front walk stops at once.
        Chain_End back = Walk_Chain(first, first->start, number, &length, &area);
        Chain_End front = Walk_Chain(first, first->end, number, &length, &area);
        bool back_connected = back.node && back.node->references >= 2;
        bool front_connected = front.node && front.node->references >= 2;
        int m = (back_connected ? 1 : 0) | (front_connected ? 2 : 0);

        double c = length, removed = 0, fraction[2] = {0, 0};
        if (deduct && length > 0) {
            const Chain_End* ends[2] = {&back, &front};
            for (int k = 0; k < 2; ++k) {
                if (!(m & (1 << k))) continue;
                const DWQB_Line* e = ends[k]->line;
                double u = Deduction(e, ends[k]->node, negative);
                double L = e->geometry.length;
                bool at_end = e->end == ends[k]->node;
                double t_near = at_end ? e->t_end : e->t_start;
                double t_far = at_end ? e->t_start : e->t_end;
                c -= u * L;
                // Area of the cut-off piece with linear taper: u = 0.1, L = 100, t_near = 10,
                // t_far = 6 give 10 * (19 + 0.6) / 2 = 98, that is 10 long at mean thickness 9.8.
                removed += u * L * ((2 - u) * t_near + u * t_far) / 2;
                // u refers to the end line, the stored fraction to the whole chain, hence the
                // change of base.
                fraction[k] = u * L / length;
            }
        }
        // Equivalent thickness that keeps the remaining area over the remaining width; the floor
        // below keeps it positive when nothing is left.
        double t = c > 0 ? (area - removed) / c : 0;
        if (c < 0) c = 0;
        if (c <= 0 || t < 1e-6) t = 1e-6;

        for (DWQB_Line* l : lines) {
            if (l->mark != number) continue;
            l->plate_part[DWQB_PP_BACK_REVERSED] = back.line->start != back.node;
            l->plate_part[DWQB_PP_FRONT_REVERSED] = front.line->start != front.node;
            l->plate_part[DWQB_PP_BACK_LINE] = index_of(back.line);
            l->plate_part[DWQB_PP_FRONT_LINE] = index_of(front.line);
            // Only the chain's first line carries the positive code, the others its negative; with
            // both ends free it is 0 throughout.
            l->plate_part[DWQB_PP_END_TYPE] = l == first ? m : -m;
            l->plate_part_c = c;
            l->plate_part_t = t;
            l->deduction[0] = fraction[0];
            l->deduction[1] = fraction[1];
        }
    }
    return chains;
}

void DWQB_Shift_Row_Moments(TSG_Node* row, double a, double b, double c, double d) {
    if (!row) return;
    const double shift[4] = {a, b, c, d};
    // Shifts in proportion to area, so sub-rows whose areas add up to the parent's also add up to
    // its shift.
    for (int k = 0; k < 4; ++k) row->shear[k] += shift[k] * row->area;
    if (row->sub_rows && row->sub_rows->nodes)
        for (int i = 0; i < row->sub_rows->count; ++i)
            DWQB_Shift_Row_Moments(&row->sub_rows->nodes[i], a, b, c, d);
}
