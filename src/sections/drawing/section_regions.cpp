/*
 * Turns the plate outlines of a line model into closed regions with holes, and answers queries
 * about them. Build_Section_Polygons stores two open point chains per line in the slots,
 * Build_Section_Regions stitches these into loops at the nodes, and Collect_Regions sorts the
 * loops by the sign of their area: positive is an outer boundary, negative a hole. The two build
 * steps must run in this order with the same model and mode, as Build_Model_Regions does.
 * Everything lives in one shared state, so a new build replaces what the query functions return.
 */
#include "sections/drawing/section_regions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "sections/drawing/internal/region_state.h"
#include "sections/drawing/profil_line_model.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_stress.h"

namespace {

// The single instance behind Regions(), through which the point-by-point input fills the same
// loops and regions.
Region_State state;

double Squared_Distance(const Region_Point& a, const Region_Point& b) {
    const double dy = a.y - b.y, dz = a.z - b.z;
    return dy * dy + dz * dz;
}

// Samples of one outline piece and their step in the piece parameter.
void Piece_Samples(const DWQB_Outline_Edge& e, int piece, int mode, int* count, double* step) {
    // The parameter runs from -1 to 1 and the end value is left out, because the next piece starts
    // there. A straight piece therefore gives its start point alone.
    const bool arc = (e.flags & DWQB_EDGE_ARC) && e.segments > 1;
    *count = 1;
    if (arc && (piece == 2 || piece == 7)) {
        *count = mode == 1 ? 2 * e.segments : mode == 2 ? 6 : e.segments;
        // Six samples at -1, -2/3, -1/3, 0, 1/3 and 2/3 split the long face into three arcs; the
        // odd samples are their mid-points.
        if (mode == 2) {
            *step = 1.0 / 3;
            return;
        }
    } else if (arc) {
        // Start and middle of the arc, at -1 and 0. In mode 2 the middle one later becomes a rise.
        if (mode != 0 && mode != 2) {
            *count = e.segments;
        } else {
            *count = 2;
            *step = 1;
            return;
        }
    }
    *step = 2.0 / *count;
}

// A line at a node: which end lies there and its direction leaving the node.
struct Node_Line {
    int line;
    bool at_end;
    double angle;
};

// Unit direction leaving the node along the line; an arc leaves along its
// tangent, turned from the chord towards the side of the rise.
double Leaving_Angle(const Line_Model* model, int line, bool at_end) {
    const Line_Model_Line& l = *model->lines[line];
    const Line_Model_Node& a = *model->nodes[l.start];
    const Line_Model_Node& b = *model->nodes[l.end];
    double uy = b.y - a.y, uz = b.z - a.z;
    const double c = std::hypot(uy, uz);
    if (c > 0) uy /= c, uz /= c;
    // Side A of the chord: (-uz, uy).
    const double ay = -uz, az = uy;
    // The angle between chord and end tangent: a rise of half the chord gives 2 atan(1) = 90
    // degrees, so a half circle leaves at right angles to its chord.
    const double phi = c > 0 ? 2 * std::atan(2 * l.rise / c) : 0;
    const double sign = at_end ? -1 : 1;
    // Seen from the end node the chord direction flips, but the arc still bulges to the same side,
    // so the side term keeps its sign.
    const double ty = std::cos(phi) * sign * uy + std::sin(phi) * ay;
    const double tz = std::cos(phi) * sign * uz + std::sin(phi) * az;
    return std::atan2(tz, ty);
}

// The lines at a node sorted by their leaving angle.
std::vector<Node_Line> Lines_At(const Line_Model* model, int node) {
    std::vector<Node_Line> at;
    for (int m = 0; m < model->line_count; ++m) {
        const Line_Model_Line& l = *model->lines[m];
        // A line that starts and ends at the same node is entered twice, once for each end.
        if (l.start == node) at.push_back({m, false, Leaving_Angle(model, m, false)});
        if (l.end == node) at.push_back({m, true, Leaving_Angle(model, m, true)});
    }
    // Stable, so lines leaving at equal angles keep their model order and the walk stays
    // reproducible.
    std::stable_sort(at.begin(), at.end(),
                     [](const Node_Line& a, const Node_Line& b) { return a.angle < b.angle; });
    return at;
}

// Walks the chain of slot `first` round its loop.  Slot 2k runs along line
// k to its end node, slot 2k + 1 back to its start node; at the node the
// walk turns to the next line in the angle order and continues on its slot
// leaving the node.  false when a slot on the way is empty (the outlines do
// not close) or the walk does not return within one pass over all slots.
bool Stitch(const Line_Model* model, int first, std::vector<Region_Point>& chain) {
    auto& slots = state.slots;
    chain = std::move(slots[first]);
    // An empty slot counts as used; this keeps the chain from starting or joining a second loop.
    slots[first].clear();
    int slot = first;
    const int bound = int(slots.size()) + 1;
    for (int step = 0; step < bound; ++step) {
        const int k = slot / 2;
        const bool at_end = slot % 2 == 0;
        const Line_Model_Line& l = *model->lines[k];
        const std::vector<Node_Line> at = Lines_At(model, at_end ? l.end : l.start);
        const auto here = std::find_if(at.begin(), at.end(), [&](const Node_Line& n) {
            return n.line == k && n.at_end == at_end;
        });
        if (here == at.end()) return false;
        // The next larger angle, wrapping to the smallest. At a free end the line is its own
        // neighbour, so the walk turns round the tip onto the line's other side.
        const Node_Line& next = *(here + 1 == at.end() ? at.begin() : here + 1);
        const int facing = next.at_end ? 2 * next.line + 1 : 2 * next.line;
        if (facing == first) {
            if (chain.empty()) return false;
            // The limit is a squared distance, so ends within 0.001 count as the same point and
            // get no closing copy.
            if (Squared_Distance(chain.back(), chain.front()) > 1e-6)
                chain.push_back(chain.front());
            return true;
        }
        std::vector<Region_Point>& more = slots[facing];
        // Either no outline was calculated for that side or another loop has already used it.
        if (more.empty()) return false;
        size_t from = 0;
        // Neighbouring chains may share the point at the joint; it is taken once.
        if (!chain.empty() && Squared_Distance(chain.back(), more.front()) <= 1e-6) from = 1;
        chain.insert(chain.end(), more.begin() + from, more.end());
        more.clear();
        slot = facing;
    }
    return false;
}

// Compares with the last point kept, not the last one read, so a run of tiny steps cannot slip
// through. The squared limit corresponds to a distance of 0.00001.
void Drop_Repeated_Points(std::vector<Region_Point>& points) {
    std::vector<Region_Point> kept;
    kept.reserve(points.size());
    for (const Region_Point& p : points)
        if (kept.empty() || Squared_Distance(kept.back(), p) > 1e-10) kept.push_back(p);
    points = std::move(kept);
}

// Mode 2: the marked mid-points become the rises of their predecessors.
void Mid_Points_To_Rises(std::vector<Region_Point>& points) {
    std::vector<Region_Point> kept;
    kept.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Region_Point& p = points[i];
        // Here s is still the mark 1.0 set by Build_Section_Polygons, not a rise.
        if (p.s > 0 && !kept.empty()) {
            Region_Point& prev = kept.back();
            prev.s = 0;
            if (i + 1 < points.size()) {
                const Region_Point& next = points[i + 1];
                const double c = std::hypot(next.y - prev.y, next.z - prev.z);
                // The rise is the signed distance of the mid-point from the chord, positive on
                // side A. From (0, 0) over (1, 1) to (2, 0) it is (1 * 2 - 1 * 0) / 2 = 1.
                if (c > 0)
                    prev.s =
                        ((p.z - prev.z) * (next.y - prev.y) - (p.y - prev.y) * (next.z - prev.z)) /
                        c;
            }
            continue;
        }
        kept.push_back(p);
    }
    points = std::move(kept);
}

bool Valid_Loop(int region, int loop) {
    return region >= 0 && region < int(state.regions.size()) && loop >= 0 &&
           loop < int(state.regions[region].loops.size());
}

// A region stores indices into state.loops, not points, hence the double lookup. The pointer holds
// only until the state is rebuilt or cleared.
const std::vector<Region_Point>* Loop_Points(int region, int loop) {
    if (!Valid_Loop(region, loop)) return nullptr;
    return &state.loops[state.regions[region].loops[loop]].points;
}

}  // namespace

Region_State& Regions() {
    return state;
}

void Clear_Section_Regions() {
    state = Region_State{};
}

// Cross products of neighbouring points, halved, plus the signed segments of the arc edges. The
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives +1; the reverse order gives -1. The wrap
// to the first point makes it work with or without a closing copy.
double Region_Loop_Signed_Area(const std::vector<Region_Point>& p) {
    double a = 0, arcs = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Region_Point& q = p[i];
        const Region_Point& r = p[(i + 1) % n];
        a += q.y * r.z - r.y * q.z;
        if (q.s != 0) arcs += Arc_Segment_Area(q.y, q.z, r.y, r.z, q.s);
    }
    return a / 2 + arcs;
}

int Collect_Regions() {
    Region_State& st = state;
    bool first = true;
    for (const Region_Loop& l : st.loops)
        for (const Region_Point& p : l.points) {
            // The first point seeds the box, so values from an earlier build cannot widen it.
            if (first) {
                st.y_min = st.y_max = p.y;
                st.z_min = st.z_max = p.z;
                first = false;
            }
            st.y_min = std::min(st.y_min, p.y);
            st.y_max = std::max(st.y_max, p.y);
            st.z_min = std::min(st.z_min, p.z);
            st.z_max = std::max(st.z_max, p.z);
        }
    st.regions.clear();
    st.total_area = 0;
    // All outer loops are entered before any hole is placed, since a hole may come earlier in the
    // list than the loop around it. Loops of zero area are passed over.
    for (int i = 0; i < int(st.loops.size()); ++i)
        if (st.loops[i].area > 0) {
            st.regions.push_back({st.loops[i].area, {i}});
            st.total_area += st.loops[i].area;
        }
    for (int i = 0; i < int(st.loops.size()); ++i) {
        const Region_Loop& hole = st.loops[i];
        if (!(hole.area < 0) || hole.points.empty()) continue;
        for (Section_Region& r : st.regions) {
            const auto& outer = st.loops[r.loops[0]].points;
            // The hole's first point decides, and the first region containing it takes the hole.
            // Stopping there keeps the area from being deducted twice.
            if (Point_In_Region_Loop(outer.data(), int(outer.size()), hole.points[0].y,
                                     hole.points[0].z)) {
                r.loops.push_back(i);
                // The hole's area is already negative: an outer loop of 100 with a hole of -36
                // leaves 64.
                r.area += hole.area;
                st.total_area += hole.area;
                break;
            }
        }
    }
    return int(st.regions.size());
}

int Build_Section_Polygons(const Line_Model* model, int mode) {
    if (!model || model->line_count < 1 || !model->lines) return 0;
    Calculate_Line_Model(model);
    DWQB_Section_Result result;
    if (!DWQB_Get_Result_Record(&result)) return 0;
    const double y_s = result.y_s, z_s = result.z_s;
    // Lines without a result also get their two slots, because Stitch derives the line number from
    // the slot number.
    state.slots.assign(2 * size_t(model->line_count), {});
    for (int k = 0; k < model->line_count; ++k) {
        const DWQB_Outline_Edge* outline = DWQB_Find_Line_Result(k);
        if (!outline) continue;
        for (int piece = 1; piece < 10; ++piece) {
            // Pieces 0 and 5 are left out, so both sides of the plate stay open chains: 1 to 4 go
            // to slot 2k, 6 to 9 to slot 2k + 1.
            if (piece == 5) continue;
            const DWQB_Outline_Edge& e = outline[piece];
            if (!DWQB_Edge_Used(e)) continue;
            int count;
            double step;
            Piece_Samples(e, piece, mode, &count, &step);
            auto& chain = state.slots[piece < 5 ? 2 * k : 2 * k + 1];
            for (int j = 0; j < count; ++j) {
                double y, z;
                DWQB_Line_Value_At(j * step - 1, &e, &y, &z);
                // Coordinates become relative to the point (y_s, z_s) of the result record. In
                // mode 2 the odd samples are marked for Mid_Points_To_Rises.
                chain.push_back({y - y_s, z - z_s, mode == 2 && j % 2 == 1 ? 1.0 : 0.0});
            }
        }
    }
    // The number of slots, twice the line count, including empty ones.
    return int(state.slots.size());
}

int Build_Section_Regions(const Line_Model* model, int mode) {
    // A different slot count means the polygons were not built for this model, or were already
    // used up by an earlier call.
    if (!model || state.slots.size() != 2 * size_t(model->line_count)) return 0;
    for (int k = 0; k < model->line_count; ++k) {
        const Line_Model_Line& l = *model->lines[k];
        // Checked up front because the stitching indexes the nodes with these numbers unchecked.
        if (l.start < 0 || l.start >= model->node_count || l.end < 0 || l.end >= model->node_count)
            return 0;
    }
    state.loops.clear();
    for (int i = 0; i + 1 < int(state.slots.size()); ++i) {
        if (state.slots[i].empty()) continue;
        Region_Loop loop;
        // One chain that does not close discards the whole result, so callers get no partial set
        // of regions.
        if (!Stitch(model, i, loop.points)) {
            Clear_Section_Regions();
            return 0;
        }
        state.loops.push_back(std::move(loop));
    }
    for (Region_Loop& l : state.loops) {
        // The order matters: repeated points go first, then mid-points become rises, and the area
        // is taken last because it includes the arcs. Collect_Regions then relies on its sign.
        Drop_Repeated_Points(l.points);
        if (mode == 2) Mid_Points_To_Rises(l.points);
        l.area = Region_Loop_Signed_Area(l.points);
    }
    const int n = Collect_Regions();
    state.slots.clear();
    return n;
}

int Build_Model_Regions(const Line_Model* model, int mode) {
    Clear_Section_Regions();
    if (!model || !Build_Section_Polygons(model, mode)) return 0;
    return Build_Section_Regions(model, mode);
}

// Has something to print only between Build_Section_Polygons and Build_Section_Regions, which
// empties the slots.
void Dump_Section_Polygons() {
    std::printf("---------------------------------------------------------\n");
    for (size_t i = 0; i < state.slots.size(); ++i) {
        const auto& chain = state.slots[i];
        if (chain.empty()) continue;
        std::printf("TMP POLY %d:\n", int(i));
        for (size_t j = 0; j < chain.size(); ++j)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", int(j), chain[j].y, chain[j].z,
                        chain[j].s);
    }
}

int Region_Count() {
    return int(state.regions.size());
}

double Region_Total_Area() {
    return state.total_area;
}

// Net area with the holes deducted, or 0 for an unknown region.
double Region_Area(int region) {
    return Valid_Loop(region, 0) ? state.regions[region].area : 0;
}

// Signed: a hole reports a negative area.
double Region_Loop_Area(int region, int loop) {
    return Valid_Loop(region, loop) ? state.loops[state.regions[region].loops[loop]].area : 0;
}

int Region_Box(double* y_min, double* y_max, double* z_min, double* z_max) {
    // Without regions the outputs are left untouched.
    if (state.regions.empty()) return 0;
    if (y_min) *y_min = state.y_min;
    if (y_max) *y_max = state.y_max;
    if (z_min) *z_min = state.z_min;
    if (z_max) *z_max = state.z_max;
    return 1;
}

int Region_Hole_Count(int region) {
    // Loop 0 is the outer boundary and the rest are holes.
    return Valid_Loop(region, 0) ? int(state.regions[region].loops.size()) - 1 : 0;
}

int Region_Loop_Point_Count(int region, int loop) {
    const auto* p = Loop_Points(region, loop);
    return p ? int(p->size()) : 0;
}

// s is the rise of the edge from this point to the next, 0 for a straight one. Outputs that are
// null are skipped.
int Region_Loop_Point(int region, int loop, int point, double* y, double* z, double* s) {
    const auto* p = Loop_Points(region, loop);
    if (!p || point < 0 || point >= int(p->size())) return 0;
    if (y) *y = (*p)[point].y;
    if (z) *z = (*p)[point].z;
    if (s) *s = (*p)[point].s;
    return 1;
}

int Region_Loop_Start(int region, int loop, double* y, double* z, double* s) {
    const auto* p = Loop_Points(region, loop);
    if (!p || p->size() < 2) return 0;
    return Region_Loop_Point(region, loop, 0, y, z, s);
}

int Point_In_Region_Loop(const Region_Point* points, int count, double y, double z) {
    if (!points || count < 1) return 0;
    // Coordinates are cut to whole thousandths and the test ray runs half a unit beside them, so
    // it cannot pass through a corner and count it twice.
    const double Y = std::trunc(y * 1000), Z = std::trunc(z * 1000);
    const double Zc = Z + 0.5;
    for (int i = 0; i < count; ++i) {
        const double py = std::trunc(points[i].y * 1000), pz = std::trunc(points[i].z * 1000);
        // A point within one unit of a corner in both directions counts as outside.
        if (std::fabs(py - Y) <= 1 && std::fabs(pz - Z) <= 1) return 0;
    }
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        const Region_Point& a = points[i];
        const Region_Point& b = points[(i + 1) % count];
        const double y1 = std::trunc(a.y * 1000), z1 = std::trunc(a.z * 1000);
        const double y2 = std::trunc(b.y * 1000), z2 = std::trunc(b.z * 1000);
        // Edges parallel to the ray fail both conditions, which also rules out a zero divisor
        // below.
        if (!((z1 < Zc && Zc < z2) || (z2 < Zc && Zc < z1))) continue;
        // Counts crossings at smaller y. For the unit square and (0.5, 0.5) the edge at y = 0
        // counts and the one at y = 1000 does not: one crossing, inside.
        if (y1 + (Zc - z1) * (y2 - y1) / (z2 - z1) < Y) ++crossings;
    }
    return crossings % 2;
}

// Signed area between chord and arc. A positive rise bulges to the left, into a loop of positive
// area, and is therefore deducted. For chord 2 and rise 0.5, R = 1.25, d = 0.75 and theta = 1.855,
// giving -0.699.
double Arc_Segment_Area(double y1, double z1, double y2, double z2, double s) {
    const double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (c2 < 1e-8 || s == 0) return 0;
    const double c = std::sqrt(c2), as = std::fabs(s);
    const double sign = s < 0 ? 1 : -1;
    // A half circle is taken directly: chord 2 and rise -1 give +1.571.
    if (std::fabs(c - 2 * as) / c < 0.0001) return sign * s * s * 1.570796327;
    const double R = (c2 / 4 + s * s) / (2 * as);
    const double d = std::sqrt(std::max(0.0, R * R - c2 / 4));
    const double theta = 2 * std::asin(std::min(1.0, c / (2 * R)));
    const double segment = (theta * R * R - c * d) / 2;
    // A rise beyond half the chord means the larger part of the circle, so the small segment is
    // taken off the full disc.
    return sign * (c > 2 * as ? segment : 3.141592654 * R * R - segment);
}
