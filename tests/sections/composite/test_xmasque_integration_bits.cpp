// Bit-exactness of the area integration and of the integrals memo.  The
// walk over the edges of an area group is checked against the plain
// arithmetic of an edge-by-edge walk written out below (every piece through
// the law modification, the tangent decided at run time), and the memo's
// answers against new integrations, over the sections the joints use:
// welded and rolled I-sections, plates with holes, both axes, frames turned
// between, strain states from uniform compression to the ultimate
// curvatures.  Equal means equal in every bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "foundation/ptrarr.h"
#include "sections/composite/internal/xmasque_calc_util.h"
#include "sections/composite/internal/xmasque_law_eval.h"
#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_build.h"
#include "sections/composite/xmasque_calc.h"

using xmb::kPi;
using xmb::Section;

namespace {

// ---------------------------------------------------------------------------
// The plain walk: one area edge at a time
// ---------------------------------------------------------------------------
namespace plain {

constexpr double kGauss3_X[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3_W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};

using Modification = XMasque_Law_Modification;

double Modified_Strain(const Modification& m, double eps) {
    return XMasque_Modification_At(m, eps, nullptr, nullptr) * eps;
}

const XMasque_Law_Segment* Find_Segment(const XMasque_Law_Table& t, double eps_modified) {
    const int n = std::min<int>(t.count, XMASQUE_MAX_SEGMENTS);
    for (int i = 0; i < n; ++i)
        if (t.segments[i].eps_upper >= eps_modified) return &t.segments[i];
    return nullptr;
}

double Constant_Stress(const Modification& m, const XMasque_Law_Segment& s) {
    double ks;
    XMasque_Modification_At(m, s.eps_upper, &ks, nullptr);
    return s.sigma_base * ks;
}

template <class Piece>
void For_Pieces(const Modification& m, const XMasque_Law_Table& t, double eps_a, double eps_b,
                Piece&& piece) {
    const double ma = Modified_Strain(m, eps_a), mb = Modified_Strain(m, eps_b);
    if (ma == mb) {
        const XMasque_Law_Segment* s = Find_Segment(t, ma);
        if (s && s->type >= 0) piece(0.0, 1.0, *s);
        return;
    }
    const double hi = std::max(ma, mb);
    double current = std::min(ma, mb);
    const int n = std::min<int>(t.count, XMASQUE_MAX_SEGMENTS);
    for (int i = 0; i < n; ++i) {
        const XMasque_Law_Segment& s = t.segments[i];
        if (s.eps_upper <= current) continue;
        const double end = std::min(s.eps_upper, hi);
        if (s.type >= 0) {
            const double u0 = (current - ma) / (mb - ma), u1 = (end - ma) / (mb - ma);
            piece(std::min(u0, u1), std::max(u0, u1), s);
        }
        current = end;
        if (end >= hi) break;
    }
}

struct Sums {
    double N = 0.0, M1 = 0.0, M2 = 0.0;
};

void Edge_Piece(const Modification& m, const XMasque_Law_Segment& s, double e0, double e1, double w,
                double y1, double z1, double y2, double z2, Sums& r, double* tangent) {
    const double h = y2 - y1;
    if (s.type == 0) {
        const double sigma = Constant_Stress(m, s);
        r.N -= w * sigma * h * (z1 + z2) / 2.0;
        r.M1 -= w * sigma * h * (z1 * z1 + z1 * z2 + z2 * z2) / 6.0;
        r.M2 += w * sigma * h * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6.0;
        return;
    }
    const bool linear = !tangent && s.type == 1 && (m.flags & 3) == 0;
    for (int g = 0; g < 3; ++g) {
        const double y = y1 + kGauss3_X[g] * h, z = z1 + kGauss3_X[g] * (z2 - z1);
        double sigma, S = 0.0;
        if (linear)
            sigma = s.sigma_base + s.sigma_amp * ((e0 + e1 * y - s.eps_ref) * s.scale);
        else
            XMasque_Segment_Eval(s, m, 1.0, e0 + e1 * y, &sigma, tangent ? &S : nullptr);
        const double f = -w * h * kGauss3_W[g];
        r.N += f * sigma * z;
        r.M1 += f * sigma * z * z / 2.0;
        r.M2 -= f * sigma * y * z;
        if (!tangent) continue;
        const double strip[3][3] = {{z, z * z / 2.0, -y * z},
                                    {y * z, y * z * z / 2.0, -y * y * z},
                                    {z * z / 2.0, z * z * z / 3.0, -y * z * z / 2.0}};
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) tangent[4 * k + j] += f * S * strip[k][j];
    }
}

void Edge(const Modification& m, const XMasque_Law_Table& t, const XMasque_Node& start,
          const XMasque_Node& end, double weight, XMasque_Integrals& record, bool tangent) {
    if (start.yl == end.yl) return;
    const XMasque_Node *p = &start, *q = &end;
    double w = weight;
    if (q->yl < p->yl) {
        std::swap(p, q);
        w = -w;
    }
    const double e0 = t.current.eps0, e1 = t.current.kappa;
    const double yp = p->yl, zp = p->zl, dy = q->yl - yp, dz = q->zl - zp;
    XMasque_Integrals local;
    std::fill(std::begin(local.tangent), std::end(local.tangent), 0.0);
    Sums sums;
    For_Pieces(m, t, e0 + e1 * yp, e0 + e1 * q->yl,
               [&](double u0, double u1, const XMasque_Law_Segment& s) {
                   Edge_Piece(m, s, e0, e1, w, yp + u0 * dy, zp + u0 * dz, yp + u1 * dy,
                              zp + u1 * dz, sums, tangent ? local.tangent : nullptr);
               });
    local.forces = {sums.N, sums.M1, sums.M2, 0.0};
    record.forces.N += local.forces.N;
    record.forces.M1 += local.forces.M1;
    record.forces.M2 += local.forces.M2;
    record.forces.B += local.forces.B;
    if (tangent)
        for (int i = 0; i < 16; ++i) record.tangent[i] += local.tangent[i];
}

// The area group in the current frame of its nodes, with the law table's
// current strain state.
void Area(const XMasque_Law_Table& t, const XMasque_Group& g, double weight,
          XMasque_Integrals& record, bool tangent) {
    Modification m;
    XMasque_Get_Law_Modification(&m);
    for (int i = 0, n = XMasque_Item_Count(g.items); i < n; ++i) {
        const auto* e = static_cast<const XMasque_Edge*>(PtrArr_Get(g.items, i));
        if (e && e->start && e->end) Edge(m, t, *e->start, *e->end, weight, record, tangent);
    }
}

}  // namespace plain

// ---------------------------------------------------------------------------
// Sections
// ---------------------------------------------------------------------------

using Bits = std::vector<uint64_t>;

Bits Bits_Of(const XMasque_Integrals& r) {
    Bits b = {std::bit_cast<uint64_t>(r.forces.N), std::bit_cast<uint64_t>(r.forces.M1),
              std::bit_cast<uint64_t>(r.forces.M2), std::bit_cast<uint64_t>(r.forces.B)};
    for (double t : r.tangent) b.push_back(std::bit_cast<uint64_t>(t));
    return b;
}

// Outline of a rolled I-section (m) with its four root fillets as polygons
// of 8 chords, counter-clockwise, centred on the web.
std::vector<std::vector<double>> Rolled_I(double h, double b, double tw, double tf, double r) {
    std::vector<std::vector<double>> c;
    auto add = [&](double y, double z) { c.push_back({y, z}); };
    // A quarter arc about (cy, cz) from the angle a turning clockwise.
    auto arc = [&](double cy, double cz, double a) {
        for (int k = 0; k <= 8; ++k) {
            const double t = a - kPi / 2 * k / 8;
            add(cy + r * std::cos(t), cz + r * std::sin(t));
        }
    };
    const double yw = tw / 2, zf = h / 2 - tf;
    // Lower flange, the web's right side, the upper flange, the web's left.
    add(-b / 2, -h / 2);
    add(b / 2, -h / 2);
    add(b / 2, -zf);
    arc(yw + r, -zf + r, -kPi / 2);
    arc(yw + r, zf - r, kPi);
    add(b / 2, zf);
    add(b / 2, h / 2);
    add(-b / 2, h / 2);
    add(-b / 2, zf);
    arc(-yw - r, zf - r, kPi / 2);
    arc(-yw - r, -zf + r, 0);
    add(-b / 2, -zf);
    return c;
}

struct Laws {
    XMasque_Law* steel;     // elastic-plastic with hardening: linear segments
    XMasque_Law* rigid;     // rigid-plastic: constant segments
    XMasque_Law* concrete;  // parabola-rectangle: shaped segments
};

Laws Add_Laws(Section& s) {
    XMasque_Law_Params p;
    XMasque_Steel_Law_Params(210000, 235 / 1.1, 150, 235 / 1.1 / 150, &p);
    return {s.Law(2, p), s.Law(2, xmb::Rigid_Plastic_Params(235e3)), s.Builtin("C30/37")};
}

// Welded I 300 × 150 (web 7, flanges 11, fillet welds a = 5 mm), the same
// section rolled with root fillets of 15 mm, and a plate 200 × 20 mm with
// two bolt holes, a slot and an octagonal hole; coordinates in m.
void Welded_I(Section& s, XMasque_Law* law) {
    const double h = 0.3, b = 0.15, tw = 0.007, tf = 0.011, a = 0.005 * std::sqrt(2.0);
    s.Rectangle(law, -b / 2, b / 2, -h / 2, -h / 2 + tf);
    s.Rectangle(law, -b / 2, b / 2, h / 2 - tf, h / 2);
    s.Rectangle(law, -tw / 2, tw / 2, -h / 2 + tf, h / 2 - tf);
    for (double sy : {-1.0, 1.0})
        for (double sz : {-1.0, 1.0}) {
            const double y = sy * tw / 2, z = sz * (h / 2 - tf);
            double t[3][2] = {{y, z}, {y + sy * a, z}, {y, z - sz * a}};
            if (sy * sz > 0) std::swap(t[1], t[2]);  // counter-clockwise
            s.Polygon(law, t, 3);
        }
}

void Rolled(Section& s, XMasque_Law* law) {
    const auto c = Rolled_I(0.3, 0.15, 0.0071, 0.0107, 0.015);
    std::vector<double> flat;
    for (const auto& p : c) flat.insert(flat.end(), p.begin(), p.end());
    s.Polygon(law, reinterpret_cast<const double(*)[2]>(flat.data()), int(c.size()));
}

void Plate_With_Holes(Section& s, XMasque_Law* law) {
    s.Rectangle(law, -0.1, 0.1, -0.01, 0.01);
    s.Rectangle(law, -0.07, -0.048, -0.011, 0.011, true);
    s.Rectangle(law, 0.048, 0.07, -0.011, 0.011, true);
    s.Rectangle(law, -0.02, 0.02, -0.003, 0.003, true);
    double octagon[8][2];
    for (int k = 0; k < 8; ++k) {
        const double a = -2 * kPi * k / 8;  // clockwise
        octagon[k][0] = 0.035 + 0.006 * std::cos(a);
        octagon[k][1] = 0.004 * std::sin(a);
    }
    s.Polygon(law, octagon, 8);
}

}  // namespace

// Every area group of the sections with each law, law modification, frame,
// strain state, weight and with and without the tangent: the group walk of
// the integration gives the bits of the plain edge-by-edge walk.
TEST(XMasqueIntegrationBits, AreaGroupsGiveThePlainWalksBits) {
    struct Shape {
        const char* name;
        void (*build)(Section&, XMasque_Law*);
    } shapes[] = {
        {"welded I", Welded_I}, {"rolled I", Rolled}, {"plate with holes", Plate_With_Holes}};
    // (e0, κ) in per mille and per mille per m: uniform compression and
    // tension, the limit states of the welded section's solves (t = 12 and
    // 16, with a −0 strain at the origin), steep and slight curvatures and
    // those of the concrete range.
    const double states[][2] = {{150, -0.0}, {-150, 0},    {-30, 800},  {-0.0, 2000}, {-30, 1600},
                                {0.7, 0.0},  {2.5, 12.5},  {-3.5, 25},  {-1.2, 7},    {0, 1e-12},
                                {149, 1},    {-1e-9, 9e3}, {0.3, 0.05}, {-2, 30}};
    const double frames[][3] = {
        {0, 0.15, 0},       {-3.5e-18, 0.15, kPi / 2}, {0.01, -0.02, kPi},     {0, 0, 0.3},
        {0.002, 0.1, -1.2}, {0, 0, 3 * kPi / 2},       {0, 0, kPi / 2 - 1e-16}};
    XMasque_Law_Modification none;
    XMasque_Get_Law_Modification(&none);
    ASSERT_EQ(none.flags, 0);
    XMasque_Law_Modification compression = none, both = none;
    compression.flags = 1;
    compression.eps_lim = 0;
    compression.strain1 = 2.0, compression.stress1 = 0.85, compression.tangent1 = 0.5;
    both.flags = 3;
    both.eps_lim = -1;
    both.strain1 = 1.5, both.stress1 = 0.9, both.tangent1 = 0.9;
    both.strain2 = 0.5, both.stress2 = 1.1, both.tangent2 = 1.2;
    int compared = 0;
    for (const Shape& shape : shapes) {
        Section s;
        const Laws laws = Add_Laws(s);
        shape.build(s, laws.steel);
        for (const auto& f : frames) {
            Geom_Set_Frame(s.m, f[0], f[1], f[2], 0);
            ASSERT_EQ(XMasque_Update_Model(s.m, 0), 1);
            for (XMasque_Law* law : {laws.steel, laws.rigid, laws.concrete}) {
                ASSERT_EQ(law->table.initial.eps0, 0.0);
                ASSERT_EQ(law->table.initial.kappa, 0.0);
                for (const XMasque_Law_Modification* mod : {&none, &compression, &both}) {
                    XMasque_Set_Law_Modification(mod);
                    for (const auto& st : states)
                        for (int flags : {0, XMASQUE_WITH_TANGENT})
                            for (double w : {1.0, -0.5, 0.85})
                                for (int i = 0; i < XMasque_Count_Groups(s.m); ++i) {
                                    const XMasque_Group* g = XMasque_Get_Group(s.m, i);
                                    const XMasque_Strain_State state = {0, st[0], st[1], 0};
                                    // Every other group is added to a record that already
                                    // holds resultants (B = −0 turns +0 with the first edge).
                                    XMasque_Integrals r{};
                                    if (i % 2) r.forces = {0.125, -3.5e-3, 7.25, -0.0};
                                    XMasque_Integrals expected = r;
                                    ASSERT_EQ(
                                        XMasque_Integrate_Group(s.m, law, &state, g, w, &r, flags),
                                        1);
                                    law->table.current = {0, st[0], st[1], 0};
                                    plain::Area(law->table, *g, w, expected, flags != 0);
                                    ASSERT_EQ(Bits_Of(r), Bits_Of(expected))
                                        << shape.name << " frame " << f[2] << " law "
                                        << (law == laws.steel   ? "steel"
                                            : law == laws.rigid ? "rigid"
                                                                : "concrete")
                                        << " modification " << mod->flags << " state " << st[0]
                                        << ", " << st[1] << " flags " << flags << " w " << w
                                        << " group " << i;
                                    ++compared;
                                }
                }
            }
            XMasque_Set_Law_Modification(&none);
        }
    }
    EXPECT_EQ(compared, (7 + 1 + 5) * 7 * 3 * 3 * 14 * 2 * 3);
}

namespace {

Bits Bits_Of(const XMasque_Forces& f) {
    return {std::bit_cast<uint64_t>(f.N), std::bit_cast<uint64_t>(f.M1),
            std::bit_cast<uint64_t>(f.M2), std::bit_cast<uint64_t>(f.B)};
}

// The limit-state forces of the parameters in the frames of both axes, in
// this order: bits, and whether each call added an entry to the memo.
struct Limit_Call {
    double frame, theta, t;
};

std::vector<Bits> Limit_Forces(Composite_Section_Model* m, const std::vector<Limit_Call>& calls,
                               XMasque_Integrals_Memo* memo, std::vector<int>* added) {
    std::vector<Bits> out;
    for (const Limit_Call& c : calls) {
        Geom_Set_Frame(m, -1.3e-18, 0.15, c.frame, 0);
        XMasque_Update_Model(m, 0);
        const std::size_t before = memo ? memo->entries.size() : 0;
        const double in[2] = {c.theta, c.t};
        XMasque_Forces f{};
        EXPECT_EQ(XMasque_Limit_State_Forces(m, in, 1.0, &f), 1);
        out.push_back(Bits_Of(f));
        if (added) added->push_back(memo && memo->entries.size() > before);
    }
    return out;
}

}  // namespace

// The memo keeps the integrals of the turned frame: the limit states of the
// two axes' solves whose turned frames are the same (θ = π about y, θ = π/2
// in the frame turned by π/2) are integrated once, and every answer, first
// or kept, turned back and scaled by the component factors, is the double
// a new integration gives.
TEST(XMasqueIntegrationBits, MemoAnswersAreNewIntegrations) {
    Section s;
    const Laws laws = Add_Laws(s);
    Welded_I(s, laws.steel);
    Section rolled;
    Rolled(rolled, Add_Laws(rolled).steel);
    const std::vector<Limit_Call> calls = {
        {0, 0, 0},          {0, kPi / 2, 12},       {0, kPi, 12},
        {0, kPi, 16},       {0, kPi / 2, 16},       {0, kPi / 2 - 3e-16, 16},
        {kPi / 2, 0, 0},    {kPi / 2, kPi / 2, 12}, {kPi / 2, kPi, 12},
        {kPi / 2, kPi, 16}, {kPi / 2, kPi / 2, 16}, {kPi / 2, -kPi / 2, 16},
        {kPi / 2, 1.1, 20}, {0, kPi + kPi / 2, 12}, {0, kPi / 2, 12},
        {0, 0.4, 33}};
    // The calls whose turned frame and state an earlier call had.
    const std::vector<int> kept = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0};
    static const double kFactors[4] = {1.0, 0.5, 2.0, 1.0};
    for (const double* factors : {static_cast<const double*>(nullptr), kFactors}) {
        for (Composite_Section_Model* m : {s.m, rolled.m}) {
            XMasque_Set_Law_Factors(factors);
            const std::vector<Bits> fresh = Limit_Forces(m, calls, nullptr, nullptr);
            std::vector<int> added;
            std::vector<Bits> memo_bits;
            {
                XMasque_Integrals_Memo memo;
                memo_bits = Limit_Forces(m, calls, &memo, &added);
                // A memo made while this one lives leaves the serving to it.
                XMasque_Integrals_Memo inner;
                const std::size_t n = memo.entries.size();
                const std::vector<Bits> again = Limit_Forces(m, calls, &memo, nullptr);
                EXPECT_EQ(again, fresh);
                EXPECT_EQ(memo.entries.size(), n);
                EXPECT_TRUE(inner.entries.empty());
            }
            for (std::size_t i = 0; i < calls.size(); ++i) {
                EXPECT_EQ(memo_bits[i], fresh[i]) << i;
                EXPECT_EQ(added[i], !kept[i]) << i;
            }
            Geom_Set_Frame(m, 0, 0, 0, 0);
        }
    }
    XMasque_Set_Law_Factors(nullptr);
}

namespace {

Bits Bits_Of(const XMasque_Strain_State& s) {
    return {std::bit_cast<uint64_t>(s.theta), std::bit_cast<uint64_t>(s.eps0),
            std::bit_cast<uint64_t>(s.kappa), std::bit_cast<uint64_t>(s.w)};
}

// A change of the welded I between two rounds of questions, or none for
// the first round; the laws and the groups are those Welded_I made first.
struct Change {
    const char* what;
    void (*apply)(Section&, const Laws&);
    bool changes_forces;  // the forces of the limit state (π/2, 12) differ after it
};

XMasque_Group* First_Group(const Section& s) {
    return XMasque_Get_Group(s.m, 0);
}

const Change kChanges[] = {
    {"first round", nullptr, false},
    {"laws trimmed to tension", [](Section& s, const Laws&) { XMasque_Trim_Laws(s.m, 1); }, true},
    {"laws whole again", [](Section& s, const Laws&) { XMasque_Trim_Laws(s.m, 0); }, true},
    {"plate added", [](Section& s, const Laws& l) { s.Rectangle(l.steel, -0.1, 0.1, 0.15, 0.17); },
     true},
    {"node moved",
     [](Section& s, const Laws&) {
         const XMasque_Edge* e = XMasque_Area_Group_Get(First_Group(s), 0);
         XMasque_Set_Node(e->start, e->start->y - 0.01, e->start->z);
         XMasque_Update_Model(s.m, XMASQUE_FRAME_APPLIED);  // placed anew
     },
     true},
    {"group weighted",
     [](Section& s, const Laws&) {
         const XMasque_Group_Options o = {0, 0.5};
         XMasque_Set_Group_Options(nullptr, First_Group(s), &o);
     },
     true},
    {"law of another yield strength",
     [](Section& s, const Laws& l) {
         XMasque_Law_Params p;
         XMasque_Steel_Law_Params(210000, 355 / 1.1, 150, 355 / 1.1 / 150, &p);
         XMasque_Copy_Law_Params(s.m, l.steel, &p);
     },
     true},
    {"frame turned", [](Section& s, const Laws&) { Geom_Set_Frame(s.m, 0.01, 0, 0.3, 0); }, true},
};

// After each change: the forces and the state of the limit states
// (π/2, 12) and (0, 0), asked twice, then the zone resultants (the laws
// trimmed to tension, then to compression, within the call) of the state
// (π/2, 12).
// The forces and the state of the limit states (π/2, 12) and (0, 0).
void Ask_Limit_States(Section& s, std::vector<Bits>& out, XMasque_Strain_State& plastic) {
    for (const double t : {12.0, 0.0}) {
        const double in[2] = {kPi / 2, t};
        XMasque_Forces f{};
        XMasque_Strain_State st{};
        EXPECT_EQ(XMasque_Limit_State_Forces(s.m, in, 1.0, &f), 1);
        EXPECT_EQ(XMasque_Limit_State(s.m, in, &st), 1);
        out.push_back(Bits_Of(f));
        out.push_back(Bits_Of(st));
        if (t == 12) plastic = st;
    }
}

std::size_t Kept(const XMasque_Integrals_Memo* memo) {
    return memo ? memo->entries.size() + memo->limit_states.size() : 0;
}

// After each change: the limit states asked twice (the memo answers the
// second time: nothing new is kept), then the zone resultants (the laws
// trimmed to tension, then to compression, within the call) of the state
// (π/2, 12).
std::vector<Bits> Answers_After_Changes(Section& s, const Laws& laws,
                                        const XMasque_Integrals_Memo* memo) {
    std::vector<Bits> out;
    for (const Change& c : kChanges) {
        if (c.apply) c.apply(s, laws);
        XMasque_Strain_State plastic{};
        Ask_Limit_States(s, out, plastic);
        const std::size_t kept = Kept(memo);
        Ask_Limit_States(s, out, plastic);
        EXPECT_EQ(Kept(memo), kept) << c.what;
        double zone[6];
        EXPECT_EQ(XMasque_Zone_Resultants(s.m, &plastic, 1.0, zone), 1);
        Bits z;
        for (double v : zone) z.push_back(std::bit_cast<uint64_t>(v));
        out.push_back(z);
    }
    return out;
}

}  // namespace

// While a memo lives, a repeated limit state and its forces are those a new
// computation gives, bit for bit (−0 included: the uniform state (0, 0) has
// the gradient −0), and no change of the model through its functions (the
// laws trimmed and made whole, a group added, a node moved, a group's
// weight, a law's parameters, the frame) is answered from what was kept
// before it.
TEST(XMasqueIntegrationBits, MemoNeverAnswersAChangedModel) {
    Section fresh, kept;
    const Laws fresh_laws = Add_Laws(fresh), kept_laws = Add_Laws(kept);
    Welded_I(fresh, fresh_laws.steel);
    Welded_I(kept, kept_laws.steel);
    const std::vector<Bits> expected = Answers_After_Changes(fresh, fresh_laws, nullptr);
    std::vector<Bits> answers;
    {
        XMasque_Integrals_Memo memo;
        answers = Answers_After_Changes(kept, kept_laws, &memo);
    }
    ASSERT_EQ(answers.size(), expected.size());
    constexpr std::size_t kPer_Change = 9;  // twice two forces and two states, the zones
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i], expected[i]) << kChanges[i / kPer_Change].what << " answer " << i;
    const double uniform_kappa = std::bit_cast<double>(expected[3][2]);
    EXPECT_EQ(uniform_kappa, 0.0);
    EXPECT_TRUE(std::signbit(uniform_kappa));
    for (std::size_t k = 1; k < std::size(kChanges); ++k)
        EXPECT_EQ(expected[k * kPer_Change] != expected[(k - 1) * kPer_Change],
                  kChanges[k].changes_forces)
            << kChanges[k].what;
}
