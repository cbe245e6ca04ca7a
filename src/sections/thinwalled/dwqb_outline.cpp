// Plate outlines of the thin-walled model with end cuts and fillets.
#include "sections/thinwalled/dwqb_outline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "sections/thinwalled/dwqb_geometry.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"
#include "sections/thinwalled/internal/dwqb_state_parts.h"
#include "sections/thinwalled/internal/dwqb_topology.h"

namespace {

// Equivalent to a distance of 1e-5 length units. DWQB_Solve_Intersection derives its step
// tolerance from it: 0.001 * sqrt(1e-10) = 1e-8.
constexpr double Intersection_Tolerance = 1e-10;  // on the squared distance

// Also true for an excluded edge, which carries the SET bit beside the UNSET bit, so a corner
// finished with plain records is not built again.
bool Is_Set(const DWQB_Outline_Edge& e) {
    return (e.flags & DWQB_EDGE_SET) != 0;
}

// One line at a node as the outline passes it: A arrives, B leaves.
struct Side {
    DWQB_Line* line = nullptr;
    bool forward = true;
    int first = 0, second = 0;  // the line's two edges at the node
    double s0 = 0;              // the node end of the line
    double d = 0;               // the face the outline runs along
};

// Passed forward, a line reaches the node with its end (s = +1) and the outline follows face d =
// -1. Passed backward, it arrives with its start (s = -1) on face d = +1.
Side Arriving(DWQB_Line* line, int code, int first, int second) {
    bool forward = code == DWQB_FORWARD;
    return {line, forward, first, second, forward ? 1.0 : -1.0, forward ? -1.0 : 1.0};
}

// The node end is the opposite of the one in Arriving, but the face for a direction is the same,
// so the five edges of one pass all lie on one face.
Side Leaving(DWQB_Line* line, int code, int first, int second) {
    bool forward = code == DWQB_FORWARD;
    return {line, forward, first, second, forward ? -1.0 : 1.0, forward ? -1.0 : 1.0};
}

void Point(const DWQB_Line* l, double s, double d, double* y, double* z) {
    DWQB_Eval_Line_Function(&l->geometry, s, d, y, z);
}

// Corner radius of a line at one of its ends on one face.
double Corner_Radius(const DWQB_Line* l, bool at_end, double d) {
    if (at_end) return l->plate[d > 0 ? DWQB_PLATE_RADIUS_END_LEFT : DWQB_PLATE_RADIUS_END_RIGHT];
    return l->plate[d > 0 ? DWQB_PLATE_RADIUS_START_LEFT : DWQB_PLATE_RADIUS_START_RIGHT];
}

bool Intersect(const DWQB_Line_Geometry* a, double da, const DWQB_Line_Geometry* b, double db,
               double sa0, double sb0, double* sa, double* sb) {
    // The residual callback has no argument for the curves, so they travel through this global. It
    // stores pointers, so both geometries must live until the solver returns. The solver writes sa
    // and sb even when it reports failure.
    DWQB_Intersect = {a, b, da, db, Intersection_Tolerance};
    return DWQB_Solve_Intersection(sa, sb, sa0, sb0) != 0;
}

void Set_Edge(DWQB_Outline_Edge& e, uint32_t flags, double y1, double z1, double y2, double z2,
              double s1, double d1, double s2, double d2) {
    // Replaces every flag, including the index and joint bits, and clears rise, segments and face
    // line. Make_Arc and the additions in Set_Face_Edge therefore have to come after this call.
    e.flags = flags;
    e.segments = 0;
    e.y1 = y1;
    e.z1 = z1;
    e.y2 = y2;
    e.z2 = z2;
    e.rise = 0;
    e.s1 = s1;
    e.d1 = d1;
    e.s2 = s2;
    e.d2 = d2;
    e.face_line = nullptr;
}

void Make_Arc(DWQB_Outline_Edge& e, double r) {
    // The chord comes from the end points already stored in the edge, so Set_Edge must have run
    // first.
    double c = std::hypot(e.y2 - e.y1, e.z2 - e.z1);
    e.flags |= DWQB_EDGE_ARC;
    e.rise = DWQB_Fillet_Rise(r, c);
    e.segments = DWQB_Fillet_Segments(c, e.rise);
}

constexpr uint32_t Excluded = DWQB_EDGE_UNSET | DWQB_EDGE_SET;

// Plain records: a zero-length excluded edge at the face point and a joint
// edge between the face point and the node.
void Plain_A(const Side& a, const DWQB_Node* n, double s) {
    double y, z;
    Point(a.line, s, a.d, &y, &z);
    DWQB_Outline_Edge* e = a.line->outline;
    // Although it has no length, this edge is needed: Set_Face_Edge takes the end of the face from
    // its first point.
    Set_Edge(e[a.first], Excluded, y, z, y, z, s, a.d, s, a.d);
    Set_Edge(e[a.second], DWQB_EDGE_SET, y, z, n->y, n->z, s, a.d, a.s0, 0);
}

void Plain_B(const Side& b, const DWQB_Node* n, double s) {
    double y, z;
    Point(b.line, s, b.d, &y, &z);
    DWQB_Outline_Edge* e = b.line->outline;
    Set_Edge(e[b.first], DWQB_EDGE_SET, n->y, n->z, y, z, b.s0, 0, s, b.d);
    // The counterpart for a leaving line: Set_Face_Edge starts the face at the second point of
    // this edge.
    Set_Edge(e[b.second], Excluded, y, z, y, z, s, b.d, s, b.d);
}

// Fillet records: the arc from the tangent point to the split point M, then
// a joint edge from M to the node (for B the other way round).
void Fillet_A(const Side& a, const DWQB_Node* n, double r, double s_t, double my, double mz,
              double s_m) {
    double y, z;
    Point(a.line, s_t, a.d, &y, &z);
    DWQB_Outline_Edge* e = a.line->outline;
    // The parameters stored for M are nominal, not solved for: the caller's corner position s_m,
    // and a.d / 2, halfway between middle line and face.
    Set_Edge(e[a.first], DWQB_EDGE_SET, y, z, my, mz, s_t, a.d, s_m, a.d / 2);
    Make_Arc(e[a.first], r);
    Set_Edge(e[a.second], DWQB_EDGE_SET, my, mz, n->y, n->z, s_m, a.d / 2, a.s0, 0);
}

void Fillet_B(const Side& b, const DWQB_Node* n, double r, double s_t, double my, double mz,
              double s_m) {
    double y, z;
    Point(b.line, s_t, b.d, &y, &z);
    DWQB_Outline_Edge* e = b.line->outline;
    Set_Edge(e[b.first], DWQB_EDGE_SET, n->y, n->z, my, mz, b.s0, 0, s_m, b.d / 2);
    Set_Edge(e[b.second], DWQB_EDGE_SET, my, mz, y, z, s_m, b.d / 2, s_t, b.d);
    // On the leaving side the arc is the second edge, because the outline goes from the node to M
    // first and reaches the face at the tangent point.
    Make_Arc(e[b.second], r);
}

// Unit-ish travel direction of a side at the node (into it for A, out of it for B).
void Travel(const Side& x, double* ty, double* tz) {
    const DWQB_Line_Geometry& g = x.line->geometry;
    DWQB_Line_Tangent(&g, x.s0, x.d, ty, tz);
    // A line without length gets a zero direction. The cross product in Corner is then 0 and the
    // perpendicular cut is used.
    double k = g.length > 0 ? 1 / g.length : 0;
    if (!x.forward) k = -k;
    *ty *= k;
    *tz *= k;
}

// Free end of a line with its end cut and the fillet between face and cut.
void Free_End(const Side& x, const DWQB_Node* n, bool is_a) {
    DWQB_Line* l = x.line;
    bool at_end = l->end == n;
    double s = x.s0;
    double cut = l->plate[at_end ? DWQB_PLATE_CUT_END : DWQB_PLATE_CUT_START];
    if (std::fabs(cut) > DWQB_SHARP) {
        // Turns the cut angle, given relative to the line, into an absolute one. The half angle
        // enters with opposite signs at the two ends, since a curved line turns between them. For
        // a straight line with direction 0 the result is the cut angle itself.
        double rot = cut + l->geometry.direction +
                     (at_end ? -l->geometry.half_angle : l->geometry.half_angle);
        // On failure s keeps the node end of the line, so the end is closed square after the
        // message.
        if (!_Calc_Line_Node_Rot_Outline(n, l, &s, rot, x.d))
            DWQB_Trace("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", l->id);
    }
    double r = Corner_Radius(l, at_end, x.d);
    if (r > DWQB_SHARP) {
        double ty, tz;
        Point(l, s, x.d, &ty, &tz);
        // The cut runs in outline direction, from face to node for an arriving side and from node
        // to face for a leaving one. The face point is thus at s = -1 or s = +1, which is the
        // start value handed to Intersect below.
        DWQB_Line_Geometry cut_line, shifted_cut, shifted = l->geometry;
        if (is_a)
            DWQB_Set_Line_Geometry(ty, tz, n->y, n->z, 0, 0, 0, DWQB_GEOMETRY_TOLERANCE, &cut_line);
        else
            DWQB_Set_Line_Geometry(n->y, n->z, ty, tz, 0, 0, 0, DWQB_GEOMETRY_TOLERANCE, &cut_line);
        shifted_cut = cut_line;
        // Copies of the cut and of the plate have their radius changed by r and are intersected.
        // The parameters found are then used on the unshifted curves, which gives the two tangent
        // points of the fillet. The sign for the plate flips when it is passed backward.
        shifted_cut.radius += r;
        shifted.radius += x.forward ? r : -r;
        double s_t, s_c;
        if (Intersect(&shifted, x.d, &shifted_cut, 0, s, is_a ? -1.0 : 1.0, &s_t, &s_c)) {
            double cy, cz;
            DWQB_Eval_Line_Function(&cut_line, s_c, 0, &cy, &cz);
            // Here M is the tangent point on the cut, so the joint edge covers what remains of the
            // cut up to the node.
            if (is_a)
                Fillet_A(x, n, r, s_t, cy, cz, s);
            else
                Fillet_B(x, n, r, s_t, cy, cz, s);
            return;
        }
        if (is_a)
            DWQB_Trace(
                "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                l->id, n->id);
        else
            DWQB_Trace(
                "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                n->id, l->id);
    }
    // Reached without a radius, or when the fillet found no intersection: the end stays sharp.
    if (is_a)
        Plain_A(x, n, s);
    else
        Plain_B(x, n, s);
}

// Corner of two plates: nearly parallel plates are cut on the perpendicular
// through the node, others meet at the intersection of their faces, rounded
// by the fillet when the corner has a radius.
void Corner(const Side& a, const Side& b, const DWQB_Node* n) {
    double tay, taz, tby, tbz;
    Travel(a, &tay, &taz);
    Travel(b, &tby, &tbz);
    double cross = tay * tbz - taz * tby;
    double sa = a.s0, sb = b.s0;

    // For unit directions this is the sine of the angle between the plates, so 0.01 is about 0.6
    // degrees. The faces of such plates meet far from the node or not at all.
    bool perpendicular = std::fabs(cross) <= 0.01;
    if (!perpendicular &&
        !Intersect(&a.line->geometry, a.d, &b.line->geometry, b.d, a.s0, b.s0, &sa, &sb)) {
        DWQB_Trace("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                   n->id, a.line->id, b.line->id);
        perpendicular = true;
        // The failed solver has already overwritten both parameters, so they go back to the node
        // ends before the perpendicular cut uses them as start values.
        sa = a.s0;
        sb = b.s0;
    }
    if (perpendicular) {
        // The sum of the two directions bisects them. For two plates along y, (1, 0) + (1, 0) =
        // (2, 0) gives rot = 0 and a cut along z. Each plate is cut on this one ray with its own
        // face, so a step in thickness is kept.
        double my = tay + tby, mz = taz + tbz;
        // Plates that double back on each other cancel to a zero sum, which has no angle. Both are
        // then cut at their node ends.
        if (std::fabs(my) + std::fabs(mz) > 1e-6) {
            double rot = std::atan2(mz, my);
            _Calc_Line_Node_Rot_Outline(n, a.line, &sa, rot, a.d);
            _Calc_Line_Node_Rot_Outline(n, b.line, &sb, rot, b.d);
        }
        Plain_A(a, n, sa);
        Plain_B(b, n, sb);
        return;
    }

    double ra = Corner_Radius(a.line, a.line->end == n, a.d);
    double rb = Corner_Radius(b.line, b.line->end == n, b.d);
    double r = rb;
    if (std::fabs(rb - ra) > DWQB_SHARP) {
        DWQB_Trace("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", a.line->id, b.line->id,
                   ra, rb);
        // Differing radii are averaged, also when one is zero: 0 and 2 give a fillet of radius 1.
        r = (ra + rb) / 2;
    }
    if (r > DWQB_SHARP) {
        // The sign of r follows the sense of the turn. It decides to which side the faces are
        // shifted and to which side the arc bulges.
        if (cross < 0) r = -r;
        DWQB_Line_Geometry ga = a.line->geometry, gb = b.line->geometry;
        ga.radius += a.forward ? r : -r;
        gb.radius += b.forward ? r : -r;
        double sa2, sb2;
        // The sharp corner found above is the start value. The parameters found are again
        // evaluated on the unshifted faces to get the tangent points.
        if (Intersect(&ga, a.d, &gb, b.d, sa, sb, &sa2, &sb2)) {
            double ay, az, by, bz;
            Point(a.line, sa2, a.d, &ay, &az);
            Point(b.line, sb2, b.d, &by, &bz);
            DWQB_Line_Geometry arc;
            DWQB_Set_Line_Geometry(ay, az, by, bz,
                                   DWQB_Fillet_Rise(r, std::hypot(by - ay, bz - az)), 0, 0,
                                   DWQB_GEOMETRY_TOLERANCE, &arc);
            double my, mz;
            // M is the middle of the whole arc (s = 0). Each line receives one half with the same
            // radius, so the two outlines meet at M.
            DWQB_Eval_Line_Function(&arc, 0, 0, &my, &mz);
            Fillet_A(a, n, r, sa2, my, mz, sa);
            Fillet_B(b, n, r, sb2, my, mz, sb);
            return;
        }
        DWQB_Trace(
            "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
            n->id, a.line->id, b.line->id);
    }
    Plain_A(a, n, sa);
    Plain_B(b, n, sb);
}

// The neighbour whose outline arrives at (leaving = false) or leaves from
// (leaving = true) the node next to a line, passing over shear lines.
// Returns false when a candidate does not touch the node.
bool Find_Neighbour(const DWQB_Line* line, const DWQB_Node* node, DWQB_Line* candidate,
                    bool leaving, Side* found) {
    *found = Side();
    if (line->kind == 1) return true;  // a shear line takes no neighbour
    // Coming back to the line itself, or running out of candidates, leaves the side empty, and the
    // node is then treated as a free end.
    for (int guard = 0; candidate && candidate != line; ++guard) {
        // Stops a ring of shear lines that never leads back to the line. The result is again an
        // empty side.
        if (guard > DWQB_MAX_NODE_LINES) return true;
        bool at_start = candidate->start == node, at_end = candidate->end == node;
        if (!at_start && !at_end) return false;
        // B prefers the candidate's start, A its end.
        bool use_start = leaving ? at_start : !at_end;
        if (candidate->kind == 1) {
            if (leaving)
                candidate = use_start ? candidate->start_next : candidate->end_next;
            else
                candidate = use_start ? candidate->start_prev : candidate->end_prev;
            continue;
        }
        // The edge numbers match those Build_Line uses for its own line, so one call completes the
        // corner for both lines.
        if (leaving)
            *found = use_start ? Leaving(candidate, DWQB_FORWARD, 0, 1)
                               : Leaving(candidate, DWQB_BACKWARD, 5, 6);
        else
            *found = use_start ? Arriving(candidate, DWQB_BACKWARD, 8, 9)
                               : Arriving(candidate, DWQB_FORWARD, 3, 4);
        return true;
    }
    return true;
}

// Face edge between two corner edges of the same face.
void Set_Face_Edge(DWQB_Line* l, int face, int before, int after) {
    DWQB_Outline_Edge* e = l->outline;
    const DWQB_Outline_Edge& p = e[before];
    const DWQB_Outline_Edge& q = e[after];
    // Runs from the end of the corner edge before to the start of the one after, so both must
    // already be set.
    Set_Edge(e[face], DWQB_EDGE_SET, p.y2, p.z2, q.y1, q.z1, p.s2, p.d2, q.s1, q.d1);
    // Marks the edge as lying on the line's own curve. DWQB_Edge_Points_Init builds no separate
    // arc for such an edge.
    e[face].face_line = l;
    if (l->geometry.segments > 0) {
        e[face].flags |= DWQB_EDGE_ARC;
        e[face].segments = l->geometry.segments;
    }
}

void Call_Outline(DWQB_Node* n, const Side& a, const Side& b) {
    _Line_Outline(n, a.line, a.forward ? DWQB_FORWARD : DWQB_BACKWARD, a.first, a.second, b.line,
                  b.forward ? DWQB_FORWARD : DWQB_BACKWARD, b.first, b.second);
}

// Builds the missing edges of one line, the forward face (edges 0 to 4)
// from its start node a to its end node b, then the backward face (5 to 9)
// back; false on an outline error.
bool Build_Line(DWQB_Line* l) {
    DWQB_Outline_Edge* e = l->outline;
    Side other;
    auto face = [&](DWQB_Node* a, DWQB_Line* a_prev, DWQB_Node* b, DWQB_Line* b_next, int dir,
                    int k) {
        if (!Is_Set(e[k])) {
            if (!Find_Neighbour(l, a, a_prev, false, &other)) return false;
            Call_Outline(a, other, Leaving(l, dir, k, k + 1));
        }
        if (!Is_Set(e[k + 4])) {
            if (!Find_Neighbour(l, b, b_next, true, &other)) return false;
            Call_Outline(b, Arriving(l, dir, k + 3, k + 4), other);
        }
        if (!Is_Set(e[k + 2])) {
            if (!Is_Set(e[k]) || !Is_Set(e[k + 1]) || !Is_Set(e[k + 3]) || !Is_Set(e[k + 4]))
                return false;
            Set_Face_Edge(l, k + 2, k + 1, k + 3);
        }
        return true;
    };
    // The backward face is not attempted when the forward one fails; its missing edges then stay
    // unset unless a neighbour fills them.
    return face(l->start, l->start_prev, l->end, l->end_next, DWQB_FORWARD, 0) &&
           face(l->end, l->end_prev, l->start, l->start_next, DWQB_BACKWARD, 5);
}

}  // namespace

// Height of an arc of radius r over chord c, with the sign opposite to r. For r = 5 and c = 8 it
// is -(5 - sqrt(25 - 16)) = -2.
double DWQB_Fillet_Rise(double r, double c) {
    double sign = r < 0 ? -1.0 : 1.0, a = std::fabs(r);
    // A radius of at most half the chord has no real root below, so the radius itself serves as
    // the height: r = 3 and c = 8 give -3.
    if (r * r <= c * c / 4) return -sign * a;
    return -sign * (a - std::sqrt(r * r - c * c / 4));
}

int DWQB_Fillet_Segments(double c, double rise) {
    // Nearly flat arcs count as straight. This also catches a zero chord with zero rise, which
    // would otherwise divide 0 by 0.
    if (std::fabs(rise) <= 0.001 * c) return 0;
    // phi is half the opening angle of the arc. For c = 8 and rise = -2, cos phi = 48 / 80 = 0.6,
    // phi is about 0.927 and k = 5, so the minimum of 20 applies.
    double cos_phi = (c * c - 4 * rise * rise) / (c * c + 4 * rise * rise);
    double phi = std::acos(std::clamp(cos_phi, -1.0, 1.0));
    int k = static_cast<int>(6.454972243679028 * phi);  // 0.5 / sqrt(0.006)
    return k <= 0 ? 20 : std::max(2 * k, 20);
}

// Cuts face d of the line with a ray through the node, perpendicular to the direction rot; rot = 0
// gives a ray along +z. s supplies the start value and is changed only on success.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node* n, const DWQB_Line* l, double* s, double rot,
                                double d) {
    double length = l->geometry.length;
    DWQB_Line_Geometry ray;
    DWQB_Set_Line_Geometry(n->y, n->z, n->y - length * std::sin(rot), n->z + length * std::cos(rot),
                           0, 0, 0, DWQB_GEOMETRY_TOLERANCE, &ray);
    double s_ray, s_line;
    if (Intersect(&ray, 0, &l->geometry, d, 0, *s, &s_ray, &s_line)) {
        *s = s_line;
        return 1;
    }
    DWQB_Trace(
        "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
        "Linie %d\n",
        n->id, rot, l->id);
    return 0;
}

void _Line_Outline(DWQB_Node* n, DWQB_Line* a, int code_a, int a_first, int a_second, DWQB_Line* b,
                   int code_b, int b_first, int b_second) {
    Side sa = Arriving(a, code_a, a_first, a_second);
    Side sb = Leaving(b, code_b, b_first, b_second);
    // Either line may be null: two lines form a corner, one alone a free end, and without any line
    // nothing is written.
    if (a && b) {
        Corner(sa, sb, n);
    } else if (a) {
        // A shear line ends plainly at the node; its cut angles and radii are not read.
        if (a->kind == 1)
            Plain_A(sa, n, sa.s0);
        else
            Free_End(sa, n, true);
    } else if (b) {
        if (b->kind == 1)
            Plain_B(sb, n, sb.s0);
        else
            Free_End(sb, n, false);
    }
}

void _Set_Line_Outlines() {
    const DWQB_Outline_Edge unset = {DWQB_EDGE_UNSET, 0, 0, 0, 0, 0, 0, -1, 1, -1, -1, nullptr};
    // All lines are reset before the first is built, because building one line also writes edges
    // of its neighbours, which a later reset would erase.
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        for (DWQB_Outline_Edge& e : l->outline) e = unset;

    // A failed line is only reported. The others are still built, and the edges it lacks keep the
    // unset flag.
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        if (!Build_Line(l)) DWQB_Trace("Fehler in _Set_Line_Outlines: line %d\n", l->id);

    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        // Has to follow the building, since Set_Edge replaces the flags. Edges 0 and 9 lie at the
        // start of the line, 4 and 5 at its end.
        for (uint32_t k = 0; k < 10; ++k) l->outline[k].flags |= k;
        if (l->start_prev || l->start_next) {
            l->outline[0].flags |= DWQB_EDGE_JOINT;
            l->outline[9].flags |= DWQB_EDGE_JOINT;
        }
        if (l->end_prev || l->end_next) {
            l->outline[4].flags |= DWQB_EDGE_JOINT;
            l->outline[5].flags |= DWQB_EDGE_JOINT;
        }
    }

    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        DWQB_Outline_Edge* e = l->outline;
        if (Is_Set(e[9]) && Is_Set(e[0]) && l->end)
            DWQB_Fix_Outline_Corner(&e[9], &e[0], l->end->y, l->end->z);
        if (Is_Set(e[4]) && Is_Set(e[5]) && l->start)
            DWQB_Fix_Outline_Corner(&e[4], &e[5], l->start->y, l->start->z);
    }
}

void DWQB_Edge_Points_Init(DWQB_Edge_Points* points, const DWQB_Outline_Edge* e) {
    points->edge = e;
    // Only fillet arcs need a geometry of their own; for any other edge the arc member is left
    // unfilled. The edge pointer is kept, so the edge must outlive the points record.
    if (e && (e->flags & DWQB_EDGE_ARC) && !e->face_line)
        DWQB_Set_Line_Geometry(e->y1, e->z1, e->y2, e->z2, e->rise, 0, 0, DWQB_GEOMETRY_TOLERANCE,
                               &points->arc);
}

void DWQB_Edge_Point_At(const DWQB_Edge_Points* points, double s, double* y, double* z) {
    double ry, rz;
    DWQB_Edge_Point_Of(*points, s, ry, rz);
    if (y) *y = ry;
    if (z) *z = rz;
}

namespace {

// One arc whose points are kept. The address finds it, and the copy of the edge shows whether the
// edge has changed since. The points are held by index because the vectors may move as they grow.
struct Kept_Arc {
    const DWQB_Outline_Edge* address;
    DWQB_Outline_Edge edge;
    std::size_t first;  // of the points
    int count;
    int face;  // index of the face line's geometry, -1 without one
};

struct Arc_Store {
    std::vector<Kept_Arc> arcs;
    std::vector<DWQB_Line_Geometry> faces;
    std::vector<double> y, z;
    std::size_t next = 0;  // where the next search starts: the readers follow the keeping order
};

Arc_Store& Arcs() {
    static Arc_Store store;
    return store;
}

}  // namespace

// Named wrapper that lets code outside this file hold a pointer to a store, whose own type is
// local to the file.
struct DWQB_Arc_Store {
    Arc_Store store;
};

namespace {

// The edge itself holds only a pointer to the face line, which stays the same when that line's
// geometry changes. The geometry is therefore compared byte by byte with the kept copy.
bool Same_Face(const Arc_Store& a, const Kept_Arc& k, const DWQB_Outline_Edge& e) {
    if (!e.face_line) return k.face < 0;
    return k.face >= 0 &&
           std::memcmp(&e.face_line->geometry, &a.faces[k.face], sizeof(DWQB_Line_Geometry)) == 0;
}

}  // namespace

void DWQB_Clear_Arc_Points() {
    Arc_Store& a = Arcs();
    a.arcs.clear();
    a.faces.clear();
    a.y.clear();
    a.z.clear();
    a.next = 0;
}

// Reserves room for count points and returns it for the caller to fill. The pointers hold only
// until the next call that keeps or clears points, since growing may move the vectors.
DWQB_Arc_Point_Room DWQB_Keep_Arc_Points(const DWQB_Outline_Edge* edge, int count) {
    Arc_Store& a = Arcs();
    Kept_Arc k;
    k.address = edge;
    // Copied as raw bytes because DWQB_Find_Arc_Points compares with memcmp, which sees padding
    // too.
    std::memcpy(&k.edge, edge, sizeof k.edge);
    k.face = -1;
    if (edge->face_line) {
        k.face = static_cast<int>(a.faces.size());
        a.faces.push_back(edge->face_line->geometry);
    }
    k.first = a.y.size();
    k.count = count;
    a.y.resize(k.first + count);
    a.z.resize(k.first + count);
    a.arcs.push_back(k);
    return {a.y.data() + k.first, a.z.data() + k.first};
}

DWQB_Arc_Points DWQB_Find_Arc_Points(const DWQB_Outline_Edge* edge) {
    Arc_Store& a = Arcs();
    const std::size_t n = a.arcs.size();
    for (std::size_t j = 0; j < n; ++j) {
        // Searches in a ring from the last hit, so reading in keeping order succeeds at the first
        // step. With 3 arcs and next = 3 it wraps to index 0. An empty store never gets here, so n
        // is not 0.
        const std::size_t i = (a.next + j) % n;
        const Kept_Arc& k = a.arcs[i];
        if (k.address != edge) continue;
        // An entry with the right address but other contents is out of date. The search ends and
        // the empty result tells the caller that no points are kept for this edge.
        if (std::memcmp(&k.edge, edge, sizeof k.edge) != 0 || !Same_Face(a, k, *edge)) break;
        a.next = i + 1;
        return {a.y.data() + k.first, a.z.data() + k.first, k.count};
    }
    return {nullptr, nullptr, 0};
}

// The new store is empty and belongs to the caller.
DWQB_Arc_Store* DWQB_New_Arc_Store() {
    return new DWQB_Arc_Store;
}

void DWQB_Swap_Arc_Store(DWQB_Arc_Store* other) {
    // Exchanges the vectors without copying points. A second call with the same store restores the
    // earlier state, search position included.
    std::swap(Arcs(), other->store);
}

void DWQB_Line_Value_At(double s, const DWQB_Outline_Edge* e, double* y, double* z) {
    // Prepares the edge anew for each point. For many points on one edge, call
    // DWQB_Edge_Points_Init once and then DWQB_Edge_Point_At.
    DWQB_Edge_Points points;
    DWQB_Edge_Points_Init(&points, e);
    DWQB_Edge_Point_At(&points, s, y, z);
}
