// Thin-walled models of the profile shapes (see shape_models.h).
#include "sections/request/shape_models.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "dialogs/files/line_model.h"
#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// A node's id is its position in the vector plus one, so the order of the node lists below fixes
// the ids used in the line lists.
struct Shape_Node {
    double y, z;
};

// One plate line: nodes by id (1-based), thickness, support kind and c/t.
struct Shape_Line {
    int from, to;
    double t;
    // 0 is a plate whose free end is its from node, 1 a plate whose free end is its to node, 2 a
    // plate without a free end and -1 a chord of the round tube. Reversing a line with a free end
    // therefore means changing its kind as well.
    int32_t kind;
    double c_t;
};

// Width-to-thickness ratio; a plate without thickness has none.
double Ratio(double c, double t) {
    return t != 0.0 ? c / t : 0.0;
}

// A dimension of 0 that would make a plate of no length.
double Not_Zero(double v) {
    // Used for overhangs and plate offsets, so that an edge node and its web node do not coincide.
    // Just an exact 0 is replaced, by 0.001 cm.
    return v == 0.0 ? 0.001 : v;
}

// Stores the geometry twice: through the DWQB_Add calls in double precision with ids from 1, and
// in the global section's arrays as floats indexed from 0. Both copies must describe the same
// nodes and lines. Earlier entries are overwritten from index 0, and the counts set at the end
// give the valid length.
int Add_Shape(const std::vector<Shape_Node>& nodes, const std::vector<Shape_Line>& lines) {
    const int n = static_cast<int>(nodes.size()), m = static_cast<int>(lines.size());
    DWQB_Section& s = DWQB_Global_Section;
    Current_Section& cs = Current_Section_Global;
    for (int k = 0; k < n; ++k) {
        DWQB_Add_Node(k + 1, nodes[k].y, nodes[k].z);
        s.node_id[k] = k + 1;
        s.node_y[k] = static_cast<float>(nodes[k].y);
        s.node_z[k] = static_cast<float>(nodes[k].z);
    }
    for (int i = 0; i < m; ++i) {
        const Shape_Line& l = lines[i];
        DWQB_Add_Line_Const(i + 1, l.from, l.to, l.t);
        s.line_id[i] = i + 1;
        // The arrays hold node indices, one less than the ids handed to DWQB_Add_Line_Const.
        s.line_start[i] = l.from - 1;
        s.line_end[i] = l.to - 1;
        s.line_thickness[i] = static_cast<float>(l.t);
        Current_Section_Part_Data& part = cs.parts[i];
        part.support_kind = l.kind;
        part.c_t = l.c_t;
        // Parts own separate blocks of points, 33 apart, so part 2 runs from 66 to 96.
        part.point_range[0] = CURRENT_SECTION_POINTS_PER_PART * i;
        part.point_range[1] = CURRENT_SECTION_POINTS_PER_PART * i + 30;
    }
    s.node_count = n;
    s.line_count = m;
    return m;
}

// Upper flange row of the plate-built shapes Q23, Q24 and Q31: nodes 1 to 5
// at the flange's mid-plane, webs at +-y_w.
void Upper_Flange_Nodes(std::vector<Shape_Node>& nodes, double B, double y_w, double z_o) {
    // Assigns the whole vector, so it has to run before a shape appends its own nodes, which then
    // start at id 6. Node 3 on the axis splits the flange, and nodes 2 and 4 are where the webs
    // join.
    nodes = {{B / 2, z_o}, {y_w, z_o}, {0, z_o}, {-y_w, z_o}, {-B / 2, z_o}};
}

// Flanges are split at the web, giving four outstands and one web. For h = 30, b = 15, tw = 0.7,
// tf = 1 and r = 1.5 the flange planes lie at z = -29.5 and -0.5, the outstand ratio is (7.5 -
// 0.35 - 1.5) / 1 = 5.65 and the web ratio 25 / 0.7 = 35.7.
int I_Shape(const float* p, double r) {
    const double h = p[0], b = p[1], tw = p[2], tf = p[3];
    // The length taken off a plate at a junction: the root radius, or the thinner of web and
    // flange when the radius is 0.01 or less.
    const double a = r > 0.01 ? r : std::min(tw, tf);
    const double z1 = tf / 2 - h, z2 = -tf / 2;
    const double cf = Ratio(b / 2 - tw / 2 - a, tf), cw = Ratio(h - 2 * tf - 2 * a, tw);
    return Add_Shape({{0, z1}, {-b / 2, z1}, {-b, z1}, {0, z2}, {-b / 2, z2}, {-b, z2}},
                     {{1, 2, tf, 0, cf},
                      {3, 2, tf, 0, cf},
                      {2, 5, tw, 2, cw},
                      {4, 5, tf, 0, cf},
                      {6, 5, tf, 0, cf}});
}

// The flange lies at the far side, near z = -h, and the stem's free end is node 4 at z = 0. That
// makes the stem an outstand of kind 0, unlike the web of the I.
int T_Shape(const float* p) {
    const double h = p[0], b = p[1], tw = p[2], tf = p[3], a = std::min(tw, tf);
    const double z1 = tf / 2 - h;
    const double cf = Ratio((b - tw) / 2 - a, tf);
    return Add_Shape({{0, z1}, {-b / 2, z1}, {-b, z1}, {-b / 2, 0}},
                     {{1, 2, tf, 0, cf}, {3, 2, tf, 0, cf}, {4, 2, tw, 0, Ratio(h - tf - a, tw)}});
}

// The path runs from flange tip over the web to the other tip. The last line therefore leaves the
// web and ends at its free end, which is why it has kind 1 while the first flange has kind 0.
int Channel_Shape(const float* p) {
    const double h = p[0], b = p[1], tw = p[2], tf = p[3], a = std::min(tw, tf);
    const double cf = Ratio(b - tw / 2 - a, tf);
    return Add_Shape(
        {{-b, tf / 2 - h}, {-tw / 2, tf / 2 - h}, {-tw / 2, -tf / 2}, {-b, -tf / 2}},
        {{1, 2, tf, 0, cf}, {2, 3, tw, 2, Ratio(h - 2 * tf - 2 * a, tw)}, {3, 4, tf, 1, cf}});
}

// b is the width over both flanges: from the web at -b/2 one flange reaches y = 0 and the other y
// = -b. The second flange is entered from its tip, node 4, so both have kind 0.
int Z_Shape(const float* p) {
    const double h = p[0], b = p[1], tw = p[2], tf = p[3], a = std::min(tw, tf);
    const double cf = Ratio((b - tw) / 2 - a, tf);
    return Add_Shape(
        {{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b / 2, -tf / 2}, {-b, -tf / 2}},
        {{1, 2, tf, 0, cf}, {2, 3, tw, 2, Ratio(h - 2 * tf - 2 * a, tw)}, {4, 3, tf, 0, cf}});
}

int Angle_Shape(const float* p) {
    const double h = p[0], b = p[1], t1 = p[2];
    // A second thickness below 0.01 means equal legs in thickness. With h = b = 10 and t1 = 1, t2
    // becomes 1 and both ratios are (10 - 1 - 0.5) / 1 = 8.5.
    const double t2 = std::fabs(p[3]) < 0.01 ? t1 : p[3];
    const double a = std::min(t1, t2);
    return Add_Shape(
        {{-t1 / 2, -h}, {-t1 / 2, -t2 / 2}, {-b, -t2 / 2}},
        {{1, 2, t1, 0, Ratio(h - a - t2 / 2, t1)}, {3, 2, t2, 0, Ratio(b - t1 / 2 - a, t2)}});
}

// The nodes are numbered in rows, so the closed ring runs 1-2-4-3-1. No wall has a free end, hence
// kind 2 throughout. A 10 x 10 x 0.5 section has wall ratios of (10 - 1 - 1) / 0.5 = 16.
int Hollow_Rectangle_Shape(const float* p) {
    const double h = p[0], b = p[1], tw = p[2], tf = p[3], a = std::min(tw, tf);
    const double cf = Ratio(b - 2 * tw - 2 * a, tf), cw = Ratio(h - 2 * tf - 2 * a, tw);
    return Add_Shape({{-tw / 2, -tf / 2},
                      {tw / 2 - b, -tf / 2},
                      {-tw / 2, tf / 2 - h},
                      {tw / 2 - b, tf / 2 - h}},
                     {{1, 2, tf, 2, cf}, {2, 4, tw, 2, cw}, {4, 3, tf, 2, cf}, {3, 1, tw, 2, cw}});
}

// Round tube as 16 chords of its mid-line circle.
int Tube_Shape(const float* p) {
    const double D = p[0], t = p[2], R = (D - t) / 2;
    std::vector<Shape_Node> nodes;
    for (int k = 1; k <= 16; ++k) {
        // Steps of 22.5 degrees from the point of lowest z. For D = 10 and t = 1 the radius is
        // 4.5, node 1 lies at (-5, -9.5) and node 5 at (-9.5, -5).
        const double phi = (k - 1) * 22.5 * std::numbers::pi / 180.0;
        nodes.push_back({-D / 2 - R * std::sin(phi), -D / 2 - R * std::cos(phi)});
    }
    std::vector<Shape_Line> lines;
    // The ratio is that of the whole tube, diameter to wall, and all chords share it; a chord's
    // own length does not enter.
    const double ct = Ratio(D, t);
    // Both halves start at node 9, opposite node 1: the first eight lines run 9-8 down to 2-1, the
    // next eight 9-10 up to 16-1. The wrap at j = 16 closes the ring.
    for (int j = 1; j <= 8; ++j) lines.push_back({10 - j, 9 - j, t, -1, ct});
    for (int j = 9; j <= 16; ++j) lines.push_back({j, j == 16 ? 1 : j + 1, t, -1, ct});
    return Add_Shape(nodes, lines);
}

// Flanges of different width are centred on y = 0, so this shape reaches to positive y as well,
// while z still runs from -h to 0.
int Q22_Shape(const float* p) {
    const double h = p[0], t1 = p[1], t2 = p[2], tw = p[3], b1 = p[4], b2 = p[5];
    const double c1 = Ratio(b1 / 2 - tw / 2 - std::min(t1, tw), t1);
    const double c2 = Ratio(b2 / 2 - tw / 2 - std::min(t2, tw), t2);
    // The thinnest of the three plates is taken off at both web ends. With h = 40, t1 = 2, t2 = 1
    // and tw = 0.8 the ratio is (40 - 1.6 - 3) / 0.8 = 44.25.
    const double cw = Ratio(h - 2 * std::min({t1, t2, tw}) - (t1 + t2), tw);
    return Add_Shape({{b1 / 2, t1 / 2 - h},
                      {0, t1 / 2 - h},
                      {-b1 / 2, t1 / 2 - h},
                      {b2 / 2, -t2 / 2},
                      {0, -t2 / 2},
                      {-b2 / 2, -t2 / 2}},
                     {{1, 2, t1, 0, c1},
                      {3, 2, t1, 0, c1},
                      {2, 5, tw, 2, cw},
                      {4, 5, t2, 0, c2},
                      {6, 5, t2, 0, c2}});
}

// The webs stand at +-yw, and the lower plate of width w reaches u beyond its web. With B = 30, e
// = 3, w = 10 and u = 2 the web is at 12 and its plate runs from 14 to 4. The first five lines
// form the half at positive y, the last five its mirror image.
int Q23_Shape(const float* p) {
    const double B = p[4], to = p[5], e = Not_Zero(p[2]), tw = p[6] / 2, H = p[7];
    const double tu = p[1], u = Not_Zero(p[3]), w = p[0];
    const double yw = B / 2 - e, zo = to / 2 - H, zu = -tu / 2;
    std::vector<Shape_Node> nodes;
    Upper_Flange_Nodes(nodes, B, yw, zo);
    nodes.insert(
        nodes.end(),
        {{yw + u, zu}, {yw, zu}, {yw + u - w, zu}, {-(yw + u - w), zu}, {-yw, zu}, {-yw - u, zu}});
    const double cu = Ratio(u - tw / 2, tu),
                 cw = Ratio(H - 2 * std::min({tu, to, tw}) - (tu + to), tw);
    const double ce = Ratio(e - tw / 2, to), cb = Ratio(B - tw, to);
    return Add_Shape(nodes, {{6, 7, tu, 0, cu},
                             {8, 7, tu, 0, cu},
                             {7, 2, tw, 2, cw},
                             {1, 2, to, 0, ce},
                             {2, 3, to, 2, cb},
                             {11, 10, tu, 0, cu},
                             {9, 10, tu, 0, cu},
                             {10, 4, tw, 2, cw},
                             {5, 4, to, 0, ce},
                             {4, 3, to, 2, cb}});
}

// The webs run from the upper flange to z = 0 and are split at z = -pp, where the inner plate
// joins. The piece beyond the plate ends free at node 9 or 10 and has kind 0, the piece towards
// the flange has kind 2.
int Q24_Shape(const float* p) {
    const double B = p[4], to = p[5], e = Not_Zero(p[2]), tw = p[6] / 2, H = p[7];
    const double tp = p[1], pp = Not_Zero(p[3]), c = p[0];
    const double yw = B / 2 - e, zo = to / 2 - H;
    std::vector<Shape_Node> nodes;
    Upper_Flange_Nodes(nodes, B, yw, zo);
    nodes.insert(nodes.end(), {{yw, -pp}, {0, -pp}, {-yw, -pp}, {yw, 0}, {-yw, 0}});
    const double c1 = Ratio(pp - tp / 2, tw), c2 = Ratio(c - tw, tp);
    const double c3 = Ratio(H - pp - (tp + to), tw);
    const double c4 = Ratio(e - tw / 2, to), c5 = Ratio(B - tw, to);
    return Add_Shape(nodes, {{9, 6, tw, 0, c1},
                             {7, 6, tp, 2, c2},
                             {6, 2, tw, 2, c3},
                             {1, 2, to, 0, c4},
                             {2, 3, to, 2, c5},
                             {10, 8, tw, 0, c1},
                             {7, 8, tp, 2, c2},
                             {8, 4, tw, 2, c3},
                             {5, 4, to, 0, c4},
                             {4, 3, to, 2, c5}});
}

// Both flanges take their width from p[4]. For B = 30, e = 3, a web of 1 and an upper flange of 2,
// the webs are at +-12, the outstand ratio is 2.5 / 2 = 1.25 and the part between the webs has 23
// / 2 = 11.5.
int Q31_Shape(const float* p) {
    const double B = p[4], to = p[5], tu = p[1], e = Not_Zero(p[2]), tw = p[6] / 2, H = p[7];
    const double yw = B / 2 - e, zo = to / 2 - H, zu = -tu / 2;
    std::vector<Shape_Node> nodes;
    Upper_Flange_Nodes(nodes, B, yw, zo);
    nodes.insert(nodes.end(), {{B / 2, zu}, {yw, zu}, {0, zu}, {-yw, zu}, {-B / 2, zu}});
    const double c1 = Ratio(e - tw / 2, tu), c2 = Ratio(B - 2 * e - tw, tu);
    const double c3 = Ratio(H - 2 * std::min({tu, to, tw}) - (tu + to), tw);
    const double c4 = Ratio(e - tw / 2, to), c5 = Ratio(B - 2 * e - tw, to);
    return Add_Shape(nodes, {{6, 7, tu, 0, c1},
                             {8, 7, tu, 2, c2},
                             {7, 2, tw, 2, c3},
                             {1, 2, to, 0, c4},
                             {2, 3, to, 2, c5},
                             {10, 9, tu, 0, c1},
                             {8, 9, tu, 2, c2},
                             {9, 4, tw, 2, c3},
                             {5, 4, to, 0, c4},
                             {4, 3, to, 2, c5}});
}

// Family templates of the profile library's outlines: for every model node
// the outline node it takes, for every model line the outline line and
// whether it runs reversed.
struct Outline_Template {
    char family;
    int nodes, lines;
    // Entry k is the outline index that becomes model node k + 1. Entries beyond the family's
    // counts are zero fillers and are not read.
    int node[6];
    int line[5];
    bool reversed[5];
};

constexpr Outline_Template Outline_Templates[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {}},
    {'L', 3, 2, {0, 1, 2}, {0, 1}, {false, true}},
    {'R', 4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {true, true, false, false}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
};

}  // namespace

int Build_Shape_Model(int32_t shape, const float* p, double r) {
    if (!p) return 0;
    switch (shape) {
        case PROFILE_SHAPE_I:
            return I_Shape(p, r);
        case PROFILE_SHAPE_T:
            return T_Shape(p);
        case PROFILE_SHAPE_CHANNEL:
            return Channel_Shape(p);
        case PROFILE_SHAPE_RHS:
            return Hollow_Rectangle_Shape(p);
        case PROFILE_SHAPE_ANGLE:
            return Angle_Shape(p);
        case PROFILE_SHAPE_Z:
            return Z_Shape(p);
        case PROFILE_SHAPE_TUBE:
            return Tube_Shape(p);
        case PROFILE_SHAPE_Q31:
            return Q31_Shape(p);
        case PROFILE_SHAPE_Q23:
            return Q23_Shape(p);
        case PROFILE_SHAPE_Q24:
            return Q24_Shape(p);
        case PROFILE_SHAPE_Q22:
            return Q22_Shape(p);
        default:
            return 0;
    }
}

// Family, counts and line ends are checked before the first write, so a return of 0 leaves the
// global model as it was. Success is reported as 1, not as the line count that Build_Shape_Model
// returns.
int Build_Outline_Shape_Model(int family, const Line_Model* outline, const float* p) {
    if (!outline || !p) return 0;
    const Outline_Template* tpl = nullptr;
    for (const Outline_Template& t : Outline_Templates)
        if (t.family == family) tpl = &t;
    if (!tpl || outline->node_count != tpl->nodes || outline->line_count != tpl->lines ||
        !outline->nodes || !outline->lines)
        return 0;
    for (int k = 0; k < tpl->lines; ++k) {
        const Line_Model_Line* l = outline->lines[tpl->line[k]];
        // The line ends index model_node below, so an index outside the template's nodes must stop
        // the build here.
        if (!l || l->start < 0 || l->start >= tpl->nodes || l->end < 0 || l->end >= tpl->nodes)
            return 0;
    }
    // Model node (1-based id) of every outline node.
    int model_node[6] = {};
    // The inverse of the template's node list. Family R lists outline nodes 2, 3, 0, 1, so outline
    // node 0 gets id 3 and outline node 2 gets id 1.
    for (int k = 0; k < tpl->nodes; ++k) model_node[tpl->node[k]] = k + 1;

    DWQB_Section& s = DWQB_Global_Section;
    for (int k = 0; k < tpl->nodes; ++k) {
        const Line_Model_Node& n = *outline->nodes[tpl->node[k]];
        // An outline point at (p1, p0) lands on the origin, which puts an outline of that size on
        // the negative side like the parametric shapes.
        const double y = n.y - p[1], z = n.z - p[0];
        DWQB_Add_Node(k + 1, y, z);
        s.node_id[k] = k + 1;
        s.node_y[k] = static_cast<float>(y);
        s.node_z[k] = static_cast<float>(z);
    }
    constexpr double Radians = std::numbers::pi / 180.0;
    for (int k = 0; k < tpl->lines; ++k) {
        const Line_Model_Line& l = *outline->lines[tpl->line[k]];
        int start = model_node[l.start], end = model_node[l.end];
        // Plate reals: thicknesses, rise, end angles, then the four fillet
        // radii in the order side A start, side B start, side A end, side B end.
        double plate[9] = {l.t_start,
                           l.t_end,
                           l.rise,
                           l.angle_start * Radians,
                           l.angle_end * Radians,
                           l.radius_a_start,
                           l.radius_b_start,
                           l.radius_a_end,
                           l.radius_b_end};
        if (tpl->reversed[k]) {  // the other direction swaps ends and sides
            std::swap(start, end);
            std::swap(plate[0], plate[1]);
            // The rise is measured relative to the running direction, so it changes sign when the
            // direction turns.
            plate[2] = -plate[2];
            std::swap(plate[3], plate[4]);
            // Start and end swap together with sides A and B, so the radius of side A at the start
            // pairs with side B at the end, not with side A at the end.
            std::swap(plate[5], plate[8]);
            std::swap(plate[6], plate[7]);
        }
        DWQB_Add_Line(k + 1, 0, start, end, plate);
        s.line_id[k] = k + 1;
        s.line_start[k] = start - 1;
        s.line_end[k] = end - 1;
        // The array has room for one thickness per line, so a tapered plate is stored with its
        // mean: 1.2 and 0.8 give 1.0. The full taper is in the plate data passed above.
        s.line_thickness[k] = static_cast<float>((plate[0] + plate[1]) / 2);
    }
    s.node_count = tpl->nodes;
    s.line_count = tpl->lines;
    return 1;
}
