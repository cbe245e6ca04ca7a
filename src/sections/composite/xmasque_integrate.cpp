// Stress integration of the composite section model: the four group kinds
// (points, area edges, discs, thin lines) integrated exactly for constant
// stress and by Gauss-Legendre quadrature inside each law segment, the
// integration of the whole model for a strain state with its tangent, and the
// weighted section values computed with the same routines.
#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/ptrarr.h"
#include "sections/composite/internal/xmasque_calc_util.h"
#include "sections/composite/internal/xmasque_law_eval.h"
#include "sections/composite/xmasque_calc.h"

namespace {

// Three-point Gauss-Legendre rule on [0, 1] (lines and area edges).
constexpr double kGauss3_X[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3_W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
// Five-point rule on [0, 1] (discs, in the angle ψ).
constexpr double kGauss5_X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                 0.9530899229693319};
constexpr double kGauss5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                 0.239314335249683, 0.1184634425280945};
constexpr double kMax_Disc_Span = std::numbers::pi / 8.0;

double& T(XMasque_Integrals& r, int k, int j) {
    return r.tangent[4 * k + j];
}

// The global law modification: fixed while a group or a model is
// integrated, so it is read once for it.
using Modification = XMasque_Law_Modification;
Modification Current_Modification() {
    Modification m;
    XMasque_Get_Law_Modification(&m);
    return m;
}

// Strain after the global law modification, used for the segment choice.
// The walks of an area group know whether a modification is set (flags
// bits 0 and 1): without one every factor is 1.
[[gnu::always_inline]] inline double Modified_Strain(const Modification& m, double eps,
                                                     bool modified = true) {
    return (modified ? XMasque_Modification_At(m, eps, nullptr, nullptr) : 1.0) * eps;
}

const XMasque_Law_Segment* Find_Segment(const XMasque_Law_Table& t, double eps_modified) {
    const int n = std::min<int>(t.count, XMASQUE_MAX_SEGMENTS);
    for (int i = 0; i < n; ++i)
        if (t.segments[i].eps_upper >= eps_modified) return &t.segments[i];
    return nullptr;
}

// Stress of a constant segment: σ_base with the stress factor of the side of
// the segment's upper bound.
[[gnu::always_inline]] inline double Constant_Stress(const Modification& m,
                                                     const XMasque_Law_Segment& s,
                                                     bool modified = true) {
    double ks = 1.0;
    if (modified) XMasque_Modification_At(m, s.eps_upper, &ks, nullptr);
    return s.sigma_base * ks;
}

// Walks the pieces of an element along which the strain runs linearly from
// eps_a (u = 0) to eps_b (u = 1), each piece inside one law segment; calls
// piece(u0, u1, segment) with u0 < u1 for every segment that carries stress.
// Piece ends follow from the modified strains by linear interpolation.
// Inlined into each element's integral, so that the element's sums and the
// values the pieces share stay in registers.
template <class Piece>
[[gnu::always_inline]] inline void For_Pieces(const Modification& m, const XMasque_Law_Table& t,
                                              double eps_a, double eps_b, Piece&& piece,
                                              bool modified = true) {
    const double ma = Modified_Strain(m, eps_a, modified), mb = Modified_Strain(m, eps_b, modified);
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

// Stress σ and, where asked for, tangent S of a segment carrying stress at
// a strain.
void Shaped_Stress(const Modification& m, const XMasque_Law_Segment& s, double eps, double& sigma,
                   double* tangent) {
    XMasque_Segment_Eval(s, m, 1.0, eps, &sigma, tangent);
}

// Adds σ·dA at the point (y, z) and, with the tangent, S·a_k·g_j·dA.
void Add_Point(XMasque_Integrals& r, double sigma, double S, double y, double z, double dA,
               bool tangent) {
    r.forces.N += sigma * dA;
    r.forces.M1 += sigma * z * dA;
    r.forces.M2 -= sigma * y * dA;
    if (!tangent) return;
    const double a[3] = {1.0, y, z}, g[3] = {1.0, z, -y};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) T(r, k, j) += S * a[k] * g[j] * dA;
}

// Completes B and row and column 3 of a record from its first three
// resultants and the 3 × 3 tangent, for the field φ = d0 + d1·y + d2·z.
void Complete_Field(XMasque_Integrals& r, const double d[3], bool tangent) {
    r.forces.B = d[0] * r.forces.N + d[2] * r.forces.M1 - d[1] * r.forces.M2;
    if (!tangent) return;
    for (int k = 0; k < 3; ++k)
        T(r, k, 3) = d[0] * T(r, k, 0) + d[2] * T(r, k, 1) - d[1] * T(r, k, 2);
    T(r, 3, 0) = -T(r, 0, 3);
    T(r, 3, 1) = -T(r, 2, 3);
    T(r, 3, 2) = T(r, 1, 3);
    T(r, 3, 3) = d[0] * T(r, 3, 0) + d[2] * T(r, 3, 1) - d[1] * T(r, 3, 2);
}

bool Field_In_Use(const XMasque_Group_Field* field, double d[3]) {
    if (!XMasque_Field_Active(field)) return false;
    d[0] = field->c0;
    d[1] = field->c1;
    d[2] = field->c2;
    return true;
}

// Adds a record; without the tangent only the resultants: the tangent of
// a record integrated without it is zero and is never read.
[[gnu::always_inline]] inline void Add_Record(XMasque_Integrals& to, const XMasque_Integrals& from,
                                              bool tangent = true) {
    to.forces.N += from.forces.N;
    to.forces.M1 += from.forces.M1;
    to.forces.M2 += from.forces.M2;
    to.forces.B += from.forces.B;
    if (tangent)
        for (int i = 0; i < 16; ++i) to.tangent[i] += from.tangent[i];
}

// Turns a record computed in a frame turned by θ back into the frame before
// the turn: each pair (a, b) becomes (c·a − s·b, s·a + c·b).
void Turn_Back(XMasque_Integrals& r, double theta, bool fourth) {
    const double c = std::cos(theta), s = std::sin(theta);
    auto turn = [c, s](double& a, double& b) {
        const double a2 = c * a - s * b, b2 = s * a + c * b;
        a = a2;
        b = b2;
    };
    turn(r.forces.M1, r.forces.M2);
    turn(T(r, 0, 1), T(r, 0, 2));
    turn(T(r, 1, 0), T(r, 2, 0));
    for (int k = 1; k <= 2; ++k) turn(T(r, k, 1), T(r, k, 2));
    for (int j = 1; j <= 2; ++j) turn(T(r, 1, j), T(r, 2, j));
    if (fourth) {
        turn(T(r, 1, 3), T(r, 2, 3));
        turn(T(r, 3, 1), T(r, 3, 2));
    }
}

// Line group with the tangent entries on request.
void Integrate_Line_Items(const Modification& m, const XMasque_Law_Table& t, const Ptr_Array* items,
                          double weight, XMasque_Integrals& r, int flags) {
    const bool tangent = flags & XMASQUE_WITH_TANGENT;
    const double e0 = t.current.eps0, e1 = t.current.kappa;
    const int n = XMasque_Item_Count(items);
    for (int i = 0; i < n; ++i) {
        const auto* item = static_cast<const XMasque_Group_Item*>(PtrArr_Get(items, i));
        if (!item || !item->edge || !item->edge->start || !item->edge->end) continue;
        const XMasque_Node *p = item->edge->start, *q = item->edge->end;
        if (q->yl < p->yl) std::swap(p, q);
        const double w = weight * item->value;
        const double dy = q->yl - p->yl, dz = q->zl - p->zl;
        For_Pieces(m, t, e0 + e1 * p->yl, e0 + e1 * q->yl,
                   [&](double u0, double u1, const XMasque_Law_Segment& s) {
                       const double L = (u1 - u0) * std::hypot(dy, dz);
                       if (s.type == 0) {
                           const double u = 0.5 * (u0 + u1);
                           Add_Point(r, Constant_Stress(m, s), 0.0, p->yl + u * dy, p->zl + u * dz,
                                     w * L, false);
                           return;
                       }
                       for (int g = 0; g < 3; ++g) {
                           const double u = u0 + kGauss3_X[g] * (u1 - u0);
                           const double y = p->yl + u * dy, z = p->zl + u * dz;
                           double sigma, S = 0.0;
                           Shaped_Stress(m, s, e0 + e1 * y, sigma, tangent ? &S : nullptr);
                           Add_Point(r, sigma, S, y, z, w * L * kGauss3_W[g], tangent);
                       }
                   });
    }
}

// Resultants of an area edge, summed in registers while its pieces are
// walked (a store into the record could alias the law segment and the
// nodes, whose values would then be loaded again for every point).
struct Edge_Sums {
    double N = 0.0, M1 = 0.0, M2 = 0.0;
};

// Stress of a linear segment without a law modification: the factors of
// the modification are then 1, and multiplying by 1 changes no bit.
double Plain_Linear_Stress(const XMasque_Law_Segment& s, double eps) {
    return s.sigma_base + s.sigma_amp * ((eps - s.eps_ref) * s.scale);
}

// A piece of a linear segment without the law modification and without the
// tangent: the fibres of the loop of Edge_Piece with their stress written
// out.
[[gnu::always_inline]] inline void Plain_Linear_Piece(const XMasque_Law_Segment& s, double e0,
                                                      double e1, double w, double y1, double z1,
                                                      double y2, double z2, Edge_Sums& r) {
    const double h = y2 - y1, dz = z2 - z1, wh = -w * h;
    double y[3], z[3], fs[3];
#pragma GCC unroll 3
    for (int g = 0; g < 3; ++g) {
        y[g] = y1 + kGauss3_X[g] * h;
        z[g] = z1 + kGauss3_X[g] * dz;
    }
#pragma GCC unroll 3
    for (int g = 0; g < 3; ++g) fs[g] = wh * kGauss3_W[g] * Plain_Linear_Stress(s, e0 + e1 * y[g]);
#pragma GCC unroll 3
    for (int g = 0; g < 3; ++g) {
        r.N += fs[g] * z[g];
        r.M1 += fs[g] * z[g] * z[g] / 2.0;
        r.M2 -= fs[g] * y[g] * z[g];
    }
}

// Strip integrals over z from 0 to z' of one piece (y1, z1) to (y2, z2) of
// an area edge inside the segment s, times −w, added to r and, where given,
// the tangent: exact for a constant segment, by the three-point rule
// otherwise.  Inlined into the walk over the pieces: it runs for every edge
// of every Newton iteration.
[[gnu::always_inline]] inline void Edge_Piece(const Modification& m, const XMasque_Law_Segment& s,
                                              double e0, double e1, double w, double y1, double z1,
                                              double y2, double z2, Edge_Sums& r, double* tangent,
                                              bool modified) {
    const double h = y2 - y1;
    if (s.type == 0) {
        const double sigma = Constant_Stress(m, s, modified);
        r.N -= w * sigma * h * (z1 + z2) / 2.0;
        r.M1 -= w * sigma * h * (z1 * z1 + z1 * z2 + z2 * z2) / 6.0;
        r.M2 += w * sigma * h * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6.0;
        return;
    }
    if (!tangent && s.type == 1 && (!modified || (m.flags & 3) == 0)) {
        Plain_Linear_Piece(s, e0, e1, w, y1, z1, y2, z2, r);
        return;
    }
#pragma GCC unroll 3
    for (int g = 0; g < 3; ++g) {
        const double y = y1 + kGauss3_X[g] * h, z = z1 + kGauss3_X[g] * (z2 - z1);
        double sigma, S = 0.0;
        Shaped_Stress(m, s, e0 + e1 * y, sigma, tangent ? &S : nullptr);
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

// Area edge from start to end: the strip integrals between the edge and
// the y' axis, times the weight.  Without the tangent only the resultants
// of the edge's record are set and read.
[[gnu::always_inline]] inline void Edge_Integral(const Modification& m,
                                                 const XMasque_Group_Field* field,
                                                 const XMasque_Law_Table& t,
                                                 const XMasque_Node& start, const XMasque_Node& end,
                                                 double weight, XMasque_Integrals& record,
                                                 bool tangent, bool modified = true) {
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
    if (tangent) std::fill(std::begin(local.tangent), std::end(local.tangent), 0.0);
    Edge_Sums sums;
    For_Pieces(
        m, t, e0 + e1 * yp, e0 + e1 * q->yl,
        [&](double u0, double u1, const XMasque_Law_Segment& s) __attribute__((always_inline)) {
            Edge_Piece(m, s, e0, e1, w, yp + u0 * dy, zp + u0 * dz, yp + u1 * dy, zp + u1 * dz,
                       sums, tangent ? local.tangent : nullptr, modified);
        },
        modified);
    local.forces = {sums.N, sums.M1, sums.M2, 0.0};
    double d[3];
    if (field && Field_In_Use(field, d)) Complete_Field(local, d, tangent);
    Add_Record(record, local, tangent);
}

// The ends of an area edge in the order of increasing y' and the weight
// with the sign of that order; false for an edge parallel to z' (or one
// without both nodes), which adds nothing.
struct Edge_Ends {
    const XMasque_Node *p, *q;
    double w;
};
[[gnu::always_inline]] inline bool Ordered_Ends(const XMasque_Edge* e, double weight,
                                                Edge_Ends& ends) {
    if (!e || !e->start || !e->end || e->start->yl == e->end->yl) return false;
    ends = {e->start, e->end, weight};
    if (ends.q->yl < ends.p->yl) {
        std::swap(ends.p, ends.q);
        ends.w = -weight;
    }
    return true;
}

// The sums of an area edge without the tangent and without the law
// modification, every piece walked: the edges the walk of
// Area_Edge_Resultants does not finish itself.
[[gnu::noinline]] Edge_Sums Walked_Edge_Sums(const Modification& m, const XMasque_Law_Table& t,
                                             const Edge_Ends& ends) {
    const double e0 = t.current.eps0, e1 = t.current.kappa, w = ends.w;
    const double yp = ends.p->yl, zp = ends.p->zl, dy = ends.q->yl - yp, dz = ends.q->zl - zp;
    Edge_Sums sums;
    For_Pieces(
        m, t, e0 + e1 * yp, e0 + e1 * ends.q->yl,
        [&](double u0, double u1, const XMasque_Law_Segment& s) __attribute__((always_inline)) {
            Edge_Piece(m, s, e0, e1, w, yp + u0 * dy, zp + u0 * dz, yp + u1 * dy, zp + u1 * dz,
                       sums, nullptr, false);
        },
        false);
    return sums;
}

// The segment of the only piece of an edge whose strains run from ma to mb
// (no law modification) when it is linear, with the piece's ends u0 and u1
// as For_Pieces finds them; null when the edge needs the whole walk.
[[gnu::always_inline]] inline const XMasque_Law_Segment* Single_Linear_Piece(
    const XMasque_Law_Table& t, double ma, double mb, double& u0, double& u1) {
    const XMasque_Law_Segment* s;
    if (ma == mb) {
        s = Find_Segment(t, ma);
        u0 = 0.0, u1 = 1.0;
    } else {
        const double hi = std::max(ma, mb), current = std::min(ma, mb);
        const int n = std::min<int>(t.count, XMASQUE_MAX_SEGMENTS);
        int i = 0;
        while (i < n && t.segments[i].eps_upper <= current) ++i;
        if (i == n) return nullptr;
        s = &t.segments[i];
        const double end = std::min(s->eps_upper, hi);
        if (!(end >= hi)) return nullptr;
        const double a = (current - ma) / (mb - ma), b = (end - ma) / (mb - ma);
        u0 = std::min(a, b), u1 = std::max(a, b);
    }
    return s && s->type == 1 ? s : nullptr;
}

// The single linear piece of an area edge (no law modification): its
// segment, the weight with the sign of the edge's order and its ends.
struct Single_Piece {
    const XMasque_Law_Segment* s;
    double w, y1, z1, y2, z2;
};

enum class Edge_Kind { Empty, Single, Walked };

// Whether an edge adds nothing, lies inside one linear segment (its piece
// as Add_Single_Pieces integrates it) or needs the whole walk.
[[gnu::always_inline]] inline Edge_Kind Classify_Edge(const Modification& m,
                                                      const XMasque_Law_Table& t, const void* item,
                                                      double weight, Single_Piece& piece) {
    Edge_Ends ends;
    if (!Ordered_Ends(static_cast<const XMasque_Edge*>(item), weight, ends))
        return Edge_Kind::Empty;
    const double e0 = t.current.eps0, e1 = t.current.kappa;
    const double yp = ends.p->yl, zp = ends.p->zl, yq = ends.q->yl, dy = yq - yp,
                 dz = ends.q->zl - zp;
    const double ma = Modified_Strain(m, e0 + e1 * yp, false),
                 mb = Modified_Strain(m, e0 + e1 * yq, false);
    double u0, u1;
    const XMasque_Law_Segment* s = Single_Linear_Piece(t, ma, mb, u0, u1);
    if (!s) return Edge_Kind::Walked;
    piece = {s, ends.w, yp + u0 * dy, zp + u0 * dz, yp + u1 * dy, zp + u1 * dz};
    return Edge_Kind::Single;
}

using Lanes = double __attribute__((vector_size(16)));

// The sums of two single pieces at once: each lane does the operations of
// Plain_Linear_Piece on its own piece in the same order (a lane of an SSE2
// operation rounds as the scalar operation does, and nothing is fused into
// a multiply-add), so that each edge gets the same doubles.
[[gnu::always_inline]] inline void Plain_Linear_Pair(const Single_Piece& a, const Single_Piece& b,
                                                     double e0, double e1, Edge_Sums& ra,
                                                     Edge_Sums& rb) {
    const Lanes y1 = {a.y1, b.y1}, z1 = {a.z1, b.z1}, y2 = {a.y2, b.y2}, z2 = {a.z2, b.z2};
    const Lanes w = {a.w, b.w};
    const Lanes base = {a.s->sigma_base, b.s->sigma_base}, amp = {a.s->sigma_amp, b.s->sigma_amp};
    const Lanes ref = {a.s->eps_ref, b.s->eps_ref}, scale = {a.s->scale, b.s->scale};
    const Lanes h = y2 - y1, dz = z2 - z1, wh = -w * h;
    Lanes y[3], z[3], fs[3];
#pragma GCC unroll 3
    for (int g = 0; g < 3; ++g) {
        y[g] = y1 + kGauss3_X[g] * h;
        z[g] = z1 + kGauss3_X[g] * dz;
    }
#pragma GCC unroll 3
    for (int g = 0; g < 3; ++g) {
        const Lanes eps = e0 + e1 * y[g];
        fs[g] = wh * kGauss3_W[g] * (base + amp * ((eps - ref) * scale));
    }
    Lanes N = {0.0, 0.0}, M1 = N, M2 = N;
#pragma GCC unroll 3
    for (int g = 0; g < 3; ++g) {
        N += fs[g] * z[g];
        M1 += fs[g] * z[g] * z[g] / 2.0;
        M2 -= fs[g] * y[g] * z[g];
    }
    ra = {N[0], M1[0], M2[0]};
    rb = {N[1], M1[1], M2[1]};
}

// Adds the sums of the edges from the first on to acc while each lies inside
// one linear segment (no call, so the sums stay in registers), two edges at
// a time and each added in the order of the edges; returns the index of the
// first edge that needs the whole walk, or n.
[[gnu::always_inline]] inline int Add_Single_Pieces(const Modification& m,
                                                    const XMasque_Law_Table& t, void* const* items,
                                                    int first, int n, double weight,
                                                    XMasque_Forces& acc) {
    const double e0 = t.current.eps0, e1 = t.current.kappa;
    const auto add = [&acc](const Edge_Sums& sums) {
        acc.N += sums.N;
        acc.M1 += sums.M1;
        acc.M2 += sums.M2;
        acc.B += 0.0;
    };
    const auto add_one = [&](const Single_Piece& p) {
        Edge_Sums sums;
        Plain_Linear_Piece(*p.s, e0, e1, p.w, p.y1, p.z1, p.y2, p.z2, sums);
        add(sums);
    };
    Single_Piece held{}, piece{};
    bool holding = false;
    for (int i = first; i < n; ++i) {
        const Edge_Kind kind = Classify_Edge(m, t, items[i], weight, piece);
        if (kind == Edge_Kind::Empty) continue;
        if (kind == Edge_Kind::Walked) {
            if (holding) add_one(held);
            return i;
        }
        if (!holding) {
            held = piece;
            holding = true;
            continue;
        }
        Edge_Sums a, b;
        Plain_Linear_Pair(held, piece, e0, e1, a, b);
        add(a);
        add(b);
        holding = false;
    }
    if (holding) add_one(held);
    return n;
}

// The resultants of the edges of an area group without a field, without the
// tangent and without the law modification: each edge's sums added to the
// group's resultants in the order of the edges, as Edge_Integral adds them
// (B with the edge's 0).  An edge inside one linear segment, the most
// common, is integrated at once; the others are walked piece by piece.
void Area_Edge_Resultants(const Modification& m, const XMasque_Law_Table& t, const XMasque_Group& g,
                          double weight, XMasque_Forces& forces) {
    if (!g.items) return;
    XMasque_Forces acc = forces;
    // The list is read once: nothing the walk calls writes it.
    void* const* items = g.items->items;
    const int n = g.items->count;
    for (int i = Add_Single_Pieces(m, t, items, 0, n, weight, acc); i < n;
         i = Add_Single_Pieces(m, t, items, i + 1, n, weight, acc)) {
        Edge_Ends ends;
        Ordered_Ends(static_cast<const XMasque_Edge*>(items[i]), weight, ends);
        const Edge_Sums sums = Walked_Edge_Sums(m, t, ends);
        acc.N += sums.N;
        acc.M1 += sums.M1;
        acc.M2 += sums.M2;
        acc.B += 0.0;
    }
    forces = acc;
}

// The edges of an area group, with or without the tangent and the law
// modification.
template <bool Tangent, bool Modified>
void Area_Edges(const Modification& m, const XMasque_Group_Field* field, const XMasque_Law_Table& t,
                const XMasque_Group& g, double weight, XMasque_Integrals& r) {
    if (!Tangent && !Modified && !field) {
        Area_Edge_Resultants(m, t, g, weight, r.forces);
        return;
    }
    const int n = XMasque_Item_Count(g.items);
    for (int i = 0; i < n; ++i) {
        const auto* e = static_cast<const XMasque_Edge*>(PtrArr_Get(g.items, i));
        if (e && e->start && e->end)
            Edge_Integral(m, field, t, *e->start, *e->end, weight, r, Tangent, Modified);
    }
}

// Integrates one group with a law table by its kind; 0 for an unknown kind.
int Integrate_Kind(const XMasque_Law_Table& t, const XMasque_Group& g,
                   const XMasque_Group_Field* field, double weight, XMasque_Integrals& r,
                   int flags) {
    const Modification m = Current_Modification();
    switch (g.kind) {
        case XMASQUE_POINTS:
            return XMasque_Integrate_Points(field, &t, g.items, weight, &r, flags);
        case XMASQUE_AREA: {
            const bool tangent = flags & XMASQUE_WITH_TANGENT, modified = m.flags & 3;
            if (tangent)
                modified ? Area_Edges<true, true>(m, field, t, g, weight, r)
                         : Area_Edges<true, false>(m, field, t, g, weight, r);
            else
                modified ? Area_Edges<false, true>(m, field, t, g, weight, r)
                         : Area_Edges<false, false>(m, field, t, g, weight, r);
            return 1;
        }
        case XMASQUE_CIRCLE:
            return XMasque_Integrate_Circle(&t, g.centre, g.radius, &r, weight, flags);
        case XMASQUE_LINES:
            Integrate_Line_Items(m, t, g.items, weight, r, flags);
            return 1;
        default:
            return 0;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Group kinds
// ---------------------------------------------------------------------------

int XMasque_Integrate_Points(const XMasque_Group_Field* field, const XMasque_Law_Table* table,
                             const Ptr_Array* items, double weight, XMasque_Integrals* record,
                             int flags) {
    if (!table || !record) return 0;
    const bool tangent = flags & XMASQUE_WITH_TANGENT;
    const double e0 = table->current.eps0, e1 = table->current.kappa;
    const Modification m = Current_Modification();
    XMasque_Integrals local{};
    const int n = XMasque_Item_Count(items);
    for (int i = 0; i < n; ++i) {
        const auto* item = static_cast<const XMasque_Group_Item*>(PtrArr_Get(items, i));
        if (!item || !item->node) continue;
        const double y = item->node->yl, z = item->node->zl, eps = e0 + e1 * y;
        const XMasque_Law_Segment* s = Find_Segment(*table, Modified_Strain(m, eps));
        if (!s || s->type < 0) continue;
        double sigma, S;
        Shaped_Stress(m, *s, eps, sigma, &S);
        Add_Point(local, sigma, S, y, z, weight * item->value, tangent && s->type != 0);
    }
    double d[3];
    if (Field_In_Use(field, d)) Complete_Field(local, d, tangent);
    Add_Record(*record, local);
    return 1;
}

int XMasque_Integrate_Edge(const XMasque_Group_Field* field, const XMasque_Law_Table* table,
                           const XMasque_Node* start, const XMasque_Node* end, double weight,
                           XMasque_Integrals* record, int flags) {
    if (!table || !start || !end || !record) return 0;
    Edge_Integral(Current_Modification(), field, *table, *start, *end, weight, *record,
                  flags & XMASQUE_WITH_TANGENT);
    return 1;
}

int XMasque_Integrate_Circle(const XMasque_Law_Table* table, const XMasque_Node* centre,
                             double radius, XMasque_Integrals* record, double weight, int flags) {
    if (!table || !centre || !record) return 0;
    if (radius == 0) return 1;
    double r = radius, w = weight;
    if (r < 0) {
        r = -r;
        w = -w;
    }
    const bool tangent = flags & XMASQUE_WITH_TANGENT;
    const double e0 = table->current.eps0, e1 = table->current.kappa;
    const double yc = centre->yl, zc = centre->zl;
    const Modification m = Current_Modification();
    // Angle ψ of the chord at the fraction u of the diameter (ψ = 0 at yc − r).
    auto psi_at = [r](double u) {
        const double d = r * (1.0 - 2.0 * u);
        return std::atan2(std::sqrt(std::max(r * r - d * d, 0.0)), d);
    };
    XMasque_Integrals local{};
    For_Pieces(
        m, *table, e0 + e1 * (yc - r), e0 + e1 * (yc + r),
        [&](double u0, double u1, const XMasque_Law_Segment& s) {
            const double pa = psi_at(u0), pb = psi_at(u1), dpsi = pb - pa;
            if (s.type == 0) {
                const double sigma = Constant_Stress(m, s);
                const double area =
                    r * r *
                    ((pb - std::sin(pb) * std::cos(pb)) - (pa - std::sin(pa) * std::cos(pa)));
                const double sa = std::sin(pa), sb = std::sin(pb);
                const double ymom =
                    yc * area + 2.0 / 3.0 * r * r * r * (sa * sa * sa - sb * sb * sb);
                local.forces.N += sigma * area;
                local.forces.M1 += sigma * zc * area;
                local.forces.M2 -= sigma * ymom;
                return;
            }
            // The five-point rule on chord-angle spans of at most π/8, so
            // that polynomial stresses over a whole disc come out exact.
            const int spans = std::max(1, int(std::ceil(dpsi / kMax_Disc_Span)));
            const double step = dpsi / spans;
            for (int n = 0; n < spans; ++n)
                for (int g = 0; g < 5; ++g) {
                    const double psi = pa + (n + kGauss5_X[g]) * step, sn = std::sin(psi);
                    const double y = yc - r * std::cos(psi);
                    double sigma, S = 0.0;
                    Shaped_Stress(m, s, e0 + e1 * y, sigma, tangent ? &S : nullptr);
                    const double dA = 2.0 * r * r * sn * sn * kGauss5_W[g] * step;
                    local.forces.N += sigma * dA;
                    local.forces.M1 += sigma * zc * dA;
                    local.forces.M2 -= sigma * y * dA;
                    if (!tangent) continue;
                    // Chord integrals of 1, z', z'² at this y'.
                    const double h = r * sn, c1 = 2.0 * h, cz = c1 * zc,
                                 czz = c1 * (zc * zc + h * h / 3.0);
                    const double f = S * r * sn * kGauss5_W[g] * step;
                    const double chord[3][3] = {
                        {c1, cz, -y * c1}, {y * c1, y * cz, -y * y * c1}, {cz, czz, -y * cz}};
                    for (int k = 0; k < 3; ++k)
                        for (int j = 0; j < 3; ++j) T(local, k, j) += f * chord[k][j];
                }
        });
    local.forces.N *= w;
    local.forces.M1 *= w;
    local.forces.M2 *= w;
    for (double& v : local.tangent) v *= w;
    Add_Record(*record, local);
    return 1;
}

int XMasque_Integrate_Lines(const XMasque_Law_Table* table, const Ptr_Array* items,
                            double record[3], double weight) {
    if (!table || !record) return 0;
    XMasque_Integrals local{};
    Integrate_Line_Items(Current_Modification(), *table, items, weight, local, 0);
    record[0] += local.forces.N;
    record[1] += local.forces.M1;
    record[2] += local.forces.M2;
    return 1;
}

// ---------------------------------------------------------------------------
// Model integration
// ---------------------------------------------------------------------------

namespace {
struct Component_Factors {
    double s[4] = {1.0, 1.0, 1.0, 1.0};
    bool active = false;
} g_factors;

// Scales resultants and tangent by the active component factors; the first
// curvature component belongs to M2, the second to M1.
void Apply_Factors_To_Record(XMasque_Integrals& r) {
    if (!g_factors.active) return;
    const double* s = g_factors.s;
    const int c[4] = {0, 2, 1, 3};
    double* R = &r.forces.N;
    for (int j = 0; j < 4; ++j) R[j] *= s[j];
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j) {
            const double f = s[c[k]] * s[j];
            T(r, k, j) *= f;
            // Keep the tangent regular where a component is switched off.
            if (j == c[k] && f == 0) T(r, k, j) = 1e-6;
        }
}
}  // namespace

int XMasque_Integrate_Group(Composite_Section_Model* model, XMasque_Law* law,
                            const XMasque_Strain_State* state, const XMasque_Group* group,
                            double weight, XMasque_Integrals* record, int flags) {
    if (!model || !law || !group || !record) return 0;
    if (weight == 0) return 1;
    const XMasque_Frame saved = model->frame;
    const XMasque_Strain_State S = state ? *state : XMasque_Strain_State{};

    XMasque_Strain_State& initial = law->table.initial;
    const XMasque_Strain_State initial_saved = initial;
    if (XMasque_Initial_Strain_Factor != 1.0) {
        initial.eps0 *= XMasque_Initial_Strain_Factor;
        initial.kappa *= XMasque_Initial_Strain_Factor;
    }
    const bool use_initial = initial.eps0 != 0 || initial.kappa != 0;
    const bool fourth =
        (model->options.word & XMASQUE_OPT_FOURTH) && XMasque_Field_Active(&group->field);

    // Total state in the current frame; its gradient is turned onto y' below.
    XMasque_Strain_State total = {0.0, S.eps0, S.kappa, 0.0};
    double d[3] = {0.0, 0.0, 0.0};
    bool turned = false;
    if (use_initial || fourth || S.kappa < 0) {
        XMasque_Add_States(&total, nullptr, &total);
        if (use_initial) {
            // The initial strain state belongs to the section's coordinates.
            XMasque_Strain_State in_frame;
            XMasque_State_To_Given_Frame(&initial, &model->frame, &in_frame, 0);
            XMasque_Add_States(&total, &in_frame, &total);
        }
        if (fourth) {
            XMasque_Field_In_Frame(group->field, model->frame, d);
            XMasque_Strain_State plane;
            XMasque_Plane_To_Strain_State(d, S.w, &plane);
            XMasque_Add_States(&total, &plane, &total);
        }
        if (total.kappa != 0 && std::fabs(total.theta) > 1e-10) {
            XMasque_Turn_Frame(model, total.theta);
            if (fourth) XMasque_Field_In_Frame(group->field, model->frame, d);
            turned = true;
        }
    }
    law->table.current = {0.0, total.eps0, total.kappa, 0.0};

    XMasque_Integrals local{};
    const bool use_local = fourth || turned;
    const int ok =
        Integrate_Kind(law->table, *group, nullptr, weight, use_local ? local : *record, flags);
    if (fourth) Complete_Field(local, d, flags & XMASQUE_WITH_TANGENT);
    if (turned) {
        Turn_Back(local, total.theta, fourth);
        XMasque_Restore_Frame(model, saved);
    }
    if (use_local) Add_Record(*record, local);
    initial = initial_saved;
    return ok;
}

namespace {

// The angle of the frame a state is integrated in: the model's frame turned
// by the state's direction.
double Turned_Angle(const Composite_Section_Model* model, const XMasque_Strain_State& S) {
    return S.theta != 0 ? model->frame.angle + S.theta : model->frame.angle;
}

// Adds the groups' integrals of the state in the frame turned by its
// direction: what the model's integrals are before they are turned back.
// They depend on the state's direction only through that frame.
int Integrate_Turned(Composite_Section_Model* model, const XMasque_Strain_State& S,
                     XMasque_Integrals& record, double factor, int flags) {
    const XMasque_Frame saved = model->frame;
    if (S.theta != 0) Geom_Set_Frame(model, saved.y0, saved.z0, Turned_Angle(model, S), 0);
    XMasque_Update_Model(model, 0);

    int ok = 1;
    const int n = XMasque_Count_Groups(model);
    for (int i = 0; i < n; ++i) {
        const XMasque_Group* g = XMasque_Get_Group(model, i);
        if (!g || !g->law) {
            ok = 0;
            continue;
        }
        XMasque_Law* law = g->law;
        double w = g->options.factor;
        if (XMasque_Law_Typ(law->type_word) == 2 && g->options.option != 0) w *= factor;
        const int done = XMasque_Integrate_Group(model, law, &S, g, w, &record, flags);
        if (!done) ok = 0;
        XMasque_Law* linked = law->link;
        if (done && linked && linked != law && law->link_value != 0) {
            XMasque_Integrals extra{};
            if (!XMasque_Integrate_Group(model, linked, &S, g, law->link_value * w, &extra, flags))
                ok = 0;
            Add_Record(record, extra);
        }
    }
    if (S.theta != 0) Geom_Copy_Frame(model, &saved, 0);
    return ok;
}

// Turns the integrals of the turned frame back into the model's frame and
// applies the component factors.
void Finish_Record(const Composite_Section_Model* model, const XMasque_Strain_State& S,
                   XMasque_Integrals& record) {
    if (S.theta != 0) Turn_Back(record, S.theta, model->options.word & XMASQUE_OPT_FOURTH);
    Apply_Factors_To_Record(record);
}

}  // namespace

int XMasque_Integrate_Model(Composite_Section_Model* model, const XMasque_Strain_State* state,
                            XMasque_Integrals* record, double factor, int flags) {
    if (!model || !record) return 0;
    const XMasque_Strain_State S = state ? *state : XMasque_Strain_State{};
    const int ok = Integrate_Turned(model, S, *record, factor, flags);
    Finish_Record(model, S, *record);
    return ok;
}

int XMasque_Element_Integrals_All(Composite_Section_Model* model, const XMasque_Strain_State* state,
                                  double factor, XMasque_Integrals* record) {
    if (!record || !model || !state) return 0;
    *record = {};
    return XMasque_Integrate_Model(model, state, record, factor, XMASQUE_WITH_TANGENT);
}

namespace {

XMasque_Integrals_Memo* g_integrals_memo = nullptr;

// What the resultants of the state in its turned frame depend on besides the
// model's groups and laws, bit for bit: the turned frame stands for the
// frame and the state's direction.
XMasque_Integrals_Memo::Key Integrals_Key(const Composite_Section_Model* model,
                                          const XMasque_Strain_State& state, double factor) {
    constexpr uint32_t kCache_Bits = XMASQUE_FRAME_APPLIED | XMASQUE_LIMITS_CURRENT |
                                     XMASQUE_LAWS_PREPARED | XMASQUE_HULL_CURRENT |
                                     XMASQUE_FIELDS_CHECKED;
    const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    const auto word = [](int32_t lo, int32_t hi) {
        return uint64_t(uint32_t(hi)) << 32 | uint32_t(lo);
    };
    XMasque_Law_Modification m{};
    XMasque_Get_Law_Modification(&m);
    const XMasque_Options& o = model->options;
    return {reinterpret_cast<uintptr_t>(model),
            bits(model->frame.y0),
            bits(model->frame.z0),
            bits(Turned_Angle(model, state)),
            word(o.word, o.word2),
            bits(o.value),
            word(int32_t(model->flags & ~kCache_Bits), XMasque_Get_Mode()),
            g_factors.active ? 1u : 0u,
            bits(g_factors.s[0]),
            bits(g_factors.s[1]),
            bits(g_factors.s[2]),
            bits(g_factors.s[3]),
            bits(m.eps_lim),
            bits(m.strain1),
            bits(m.stress1),
            bits(m.tangent1),
            bits(m.strain2),
            bits(m.stress2),
            bits(m.tangent2),
            word(m.flags, m.extra),
            bits(XMasque_Initial_Strain_Factor),
            XMasque_Model_Changes(),
            bits(state.eps0),
            bits(state.kappa),
            bits(state.w),
            bits(factor)};
}

// The limit state of (θ, t) depends on the extents of the groups in the
// frame turned by θ (with the initial strains and fields that the strain
// extremes read: the words of the integrals' key) and on the strain limits
// of the laws; θ itself enters only as the state's direction.
XMasque_Integrals_Memo::Limit_Key Limit_State_Key(const Composite_Section_Model* model,
                                                  const double input[2]) {
    const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    const XMasque_Integrals_Memo::Key k = Integrals_Key(model, {input[0], input[1], 0.0, 0.0}, 0.0);
    XMasque_Integrals_Memo::Limit_Key key{};
    std::copy(k.begin(), k.end(), key.begin());
    key[k.size()] = bits(model->comp_min);
    key[k.size() + 1] = bits(model->comp_max);
    key[k.size() + 2] = bits(model->sym_max);
    return key;
}

// The limits, laws and fields are those of the model's laws and groups.
bool Limits_Current(const Composite_Section_Model* model) {
    constexpr uint32_t kCurrent =
        XMASQUE_LIMITS_CURRENT | XMASQUE_LAWS_PREPARED | XMASQUE_FIELDS_CHECKED;
    return (model->flags & kCurrent) == kCurrent && !(model->flags & XMASQUE_LIMIT_VARIANT);
}

}  // namespace

int XMasque_Memo_Find_Limit_State(const Composite_Section_Model* model, const double input[2],
                                  XMasque_Strain_State* state) {
    const XMasque_Integrals_Memo* memo = g_integrals_memo;
    if (!memo || !model || !input || !state || memo->limit_states.empty() || !Limits_Current(model))
        return 0;
    const XMasque_Integrals_Memo::Limit_Key key = Limit_State_Key(model, input);
    for (const XMasque_Integrals_Memo::Limit_Entry& e : memo->limit_states)
        if (e.key == key) {
            *state = {input[0], e.eps0, e.kappa, 0.0};
            return 1;
        }
    return 0;
}

void XMasque_Memo_Keep_Limit_State(const Composite_Section_Model* model, const double input[2],
                                   const XMasque_Strain_State& state) {
    XMasque_Integrals_Memo* memo = g_integrals_memo;
    if (!memo || !model || !input || !Limits_Current(model)) return;
    memo->limit_states.push_back({Limit_State_Key(model, input), state.eps0, state.kappa});
}

namespace {

// The key of the extremes of a state in the model's frame turned by its
// direction: that of the integrals of the state without its direction.
XMasque_Integrals_Memo::Key Extremes_Key(const Composite_Section_Model* model,
                                         const XMasque_Strain_State& state) {
    return Integrals_Key(model, {0.0, state.eps0, state.kappa, state.w}, 0.0);
}

}  // namespace

int XMasque_Memo_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State& state,
                                 XMasque_Extremes& r, XMasque_Extremes_Measure measure) {
    XMasque_Integrals_Memo* memo = g_integrals_memo;
    if (!memo) return measure(model, state, r);
    const XMasque_Integrals_Memo::Key key = Extremes_Key(model, state);
    for (const XMasque_Integrals_Memo::Extremes_Entry& e : memo->extremes)
        if (e.key == key) {
            r = e.extremes;
            r.theta = state.theta;
            return e.ok;
        }
    const int ok = measure(model, state, r);
    memo->extremes.push_back({key, r, ok});
    return ok;
}

int XMasque_Memo_Resultant_Bounds(Composite_Section_Model* model, double factor, double bounds[2],
                                  XMasque_Bounds_Measure measure) {
    XMasque_Integrals_Memo* memo = g_integrals_memo;
    if (!memo) return measure(model, factor, bounds);
    XMasque_Integrals_Memo::Key key = Integrals_Key(model, {}, factor);
    key[3] = 0;  // the frame's angle
    for (const XMasque_Integrals_Memo::Bounds_Entry& e : memo->bounds)
        if (e.key == key) {
            bounds[0] = e.bounds[0];
            bounds[1] = e.bounds[1];
            return e.ok;
        }
    const int ok = measure(model, factor, bounds);
    memo->bounds.push_back({key, {bounds[0], bounds[1]}, ok});
    return ok;
}

XMasque_Integrals_Memo::XMasque_Integrals_Memo() : serving_(!g_integrals_memo) {
    if (!serving_) return;
    g_integrals_memo = this;
    // Room for the limit states of both axes' solves and the extents of a
    // section's groups, taken at once instead of by doubling.
    entries.reserve(16);
    limit_states.reserve(16);
    extremes.reserve(16);
    ranges.reserve(8);
    node_lists.reserve(8);
}

XMasque_Integrals_Memo::~XMasque_Integrals_Memo() {
    if (serving_) g_integrals_memo = nullptr;
}

int XMasque_Element_Integrals(Composite_Section_Model* model, const XMasque_Strain_State* state,
                              double factor, XMasque_Forces* forces) {
    if (!forces) return 0;
    XMasque_Integrals record{};
    if (!model || !state) {
        *forces = record.forces;
        return 1;
    }
    XMasque_Integrals_Memo* memo = g_integrals_memo;
    if (!memo) {
        XMasque_Integrate_Model(model, state, &record, factor, 0);
        *forces = record.forces;
        return 1;
    }
    // Kept before the turn back: the same integrals serve every frame and
    // direction that give the same turned frame (the frame of the y axis at
    // θ = π and that of the z axis, turned by π/2, at θ = π/2).  Without the
    // tangent the forces alone are kept, turned back and scaled.
    const XMasque_Integrals_Memo::Key key = Integrals_Key(model, *state, factor);
    const XMasque_Integrals_Memo::Entry* found = nullptr;
    for (const XMasque_Integrals_Memo::Entry& e : memo->entries)
        if (e.key == key) {
            found = &e;
            break;
        }
    if (found) {
        record.forces = found->forces;
    } else {
        Integrate_Turned(model, *state, record, factor, 0);
        memo->entries.push_back({key, record.forces});
    }
    Finish_Record(model, *state, record);
    *forces = record.forces;
    return 1;
}

namespace {

// The least and the largest y' of the nodes as std::min and std::max over
// them in order give them: a node replaces the extent so far only where it
// lies beyond it, so that of equal values the first stays (and a NaN never
// enters).  The even and the odd nodes are taken in two lanes at once, each
// in its order; joined, they give the value of the walk in order, and so
// its bits wherever the nodes of that value have the same bits.  Only +0
// and −0 are equal with other bits: an extent of zero is walked again in
// order.
void Listed_Extent(const XMasque_Node* const* nodes, std::size_t n, double& lo, double& hi) {
    using Lanes = double __attribute__((vector_size(16)));
    Lanes a = {XMASQUE_FLT_MAX, XMASQUE_FLT_MAX}, b = -a;
    std::size_t k = 0;
    for (; k + 1 < n; k += 2) {
        const Lanes y = {nodes[k]->yl, nodes[k + 1]->yl};
        a = y < a ? y : a;
        b = b < y ? y : b;
    }
    lo = std::min(a[0], a[1]);
    hi = std::max(b[0], b[1]);
    if (k < n) {
        lo = std::min(lo, nodes[k]->yl);
        hi = std::max(hi, nodes[k]->yl);
    }
    if (lo != 0 && hi != 0) return;
    lo = XMASQUE_FLT_MAX, hi = -XMASQUE_FLT_MAX;
    for (k = 0; k < n; ++k) {
        lo = std::min(lo, nodes[k]->yl);
        hi = std::max(hi, nodes[k]->yl);
    }
}

// XMasque_Group_Range of a points, area or lines group with items, over the
// memo's list of its nodes (made on the first call): the same nodes in the
// same order, read without the items and edges.
int Listed_Range(XMasque_Integrals_Memo& memo, const XMasque_Group& group, int count, double& lo,
                 double& hi) {
    const XMasque_Integrals_Memo::Node_List* list = nullptr;
    for (const XMasque_Integrals_Memo::Node_List& l : memo.node_lists)
        if (l.group == &group && l.items == group.items && l.count == count) {
            list = &l;
            break;
        }
    if (!list) {
        const std::size_t first = memo.nodes.size();
        memo.nodes.reserve(first + 2 * std::size_t(count));
        XMasque_For_Extent_Nodes(group, [&](const XMasque_Node* n) {
            if (n) memo.nodes.push_back(n);
        });
        memo.node_lists.push_back({&group, group.items, count, first, memo.nodes.size() - first});
        list = &memo.node_lists.back();
    }
    double a, b;
    Listed_Extent(memo.nodes.data() + list->first, list->size, a, b);
    if (a > b) return 0;
    lo = a, hi = b;
    return 1;
}

}  // namespace

int XMasque_Memo_Group_Range(const XMasque_Group* group, double* minimum, double* maximum) {
    XMasque_Integrals_Memo* memo = g_integrals_memo;
    if (!memo || !group || !minimum || !maximum)
        return XMasque_Group_Range(group, minimum, maximum);
    const uint64_t placement = XMasque_Node_Placements();
    // The count of placements only grows: the extents measured before the
    // nodes were placed anew are never asked for again.
    if (!memo->ranges.empty() && memo->ranges.front().placement != placement) memo->ranges.clear();
    const int count = XMasque_Item_Count(group->items);
    for (const XMasque_Integrals_Memo::Range& r : memo->ranges)
        if (r.group == group && r.items == group->items && r.count == count &&
            r.placement == placement) {
            if (r.found) *minimum = r.minimum, *maximum = r.maximum;
            return r.found;
        }
    double lo = 0.0, hi = 0.0;
    const bool listed = count > 0 && (group->kind == XMASQUE_POINTS ||
                                      group->kind == XMASQUE_AREA || group->kind == XMASQUE_LINES);
    const int found =
        listed ? Listed_Range(*memo, *group, count, lo, hi) : XMasque_Group_Range(group, &lo, &hi);
    if (found) *minimum = lo, *maximum = hi;
    memo->ranges.push_back({group, group->items, count, placement, found, lo, hi});
    return found;
}

int XMasque_Set_Law_Factors(const double factors[4]) {
    g_factors = {};
    if (factors) {
        std::copy(factors, factors + 4, g_factors.s);
        g_factors.active = true;
    }
    return 1;
}

const double* XMasque_Get_Law_Factors(double factors[4]) {
    if (factors) std::copy(g_factors.s, g_factors.s + 4, factors);
    if (!g_factors.active) return nullptr;
    return factors ? factors : g_factors.s;
}

int XMasque_Scale_Forces(XMasque_Forces* forces, const double factors[4]) {
    if (!forces || !factors) return 0;
    forces->N *= factors[0];
    forces->M1 *= factors[1];
    forces->M2 *= factors[2];
    forces->B *= factors[3];
    return 1;
}

int XMasque_Apply_Law_Factors(XMasque_Forces* forces) {
    if (!forces) return 0;
    if (g_factors.active) XMasque_Scale_Forces(forces, g_factors.s);
    return 1;
}

// ---------------------------------------------------------------------------
// Section values
// ---------------------------------------------------------------------------

namespace {

// One segment over every strain: constant σ_base (type 0) or σ = strain (type 1).
XMasque_Law_Table Scratch_Table(int32_t type, double eps0, double kappa) {
    XMasque_Law_Table t{};
    t.current = {0.0, eps0, kappa, 0.0};
    t.count = 1;
    XMasque_Law_Segment& s = t.segments[0];
    s.eps_upper = XMASQUE_FLT_MAX;
    s.type = type;
    s.scale = 1.0;
    if (type == 0) {
        s.sigma_base = 1.0;
    } else {
        s.sigma_amp = 1.0;
        s.p = 1.0;
    }
    return t;
}

XMasque_Law_Table g_unit_table = Scratch_Table(0, 1.0, 0.0);
XMasque_Law_Table g_moment_table = Scratch_Table(1, 0.0, 1.0);
XMasque_Law_Table g_field_table = Scratch_Table(1, 0.0, 1.0);
XMasque_Law_Table g_initial_table = Scratch_Table(1, 0.0, 1.0);

bool Selected(const XMasque_Group* g, int32_t selection) {
    if (!g || !g->law) return false;
    switch (XMasque_Law_Typ(g->law->type_word)) {
        case 1:
            return selection & XMASQUE_SEL_TYPE1;
        case 2:
            return selection &
                   (g->options.option ? XMASQUE_SEL_TYPE2_OPTION : XMASQUE_SEL_TYPE2_PLAIN);
        default:
            return selection & XMASQUE_SEL_OTHER;
    }
}

}  // namespace

int XMasque_Group_Section_Values(Composite_Section_Model* model, const XMasque_Group* group,
                                 int level, XMasque_Section_Values* values) {
    if (!model || !group || !values) return 0;
    if (level < 1) level = 1000;
    const double w = group->options.factor;
    if (w == 0) return 1;
    if (group->kind < XMASQUE_POINTS || group->kind > XMASQUE_LINES) return 0;

    XMasque_Integrals r{};
    Integrate_Kind(g_unit_table, *group, nullptr, w, r, 0);
    values->A += r.forces.N;
    values->yc -= r.forces.M2;
    values->zc += r.forces.M1;
    if (level == 1) return 1;

    const XMasque_Frame saved = model->frame;
    r = {};
    Integrate_Kind(g_moment_table, *group, nullptr, w, r, 0);
    values->Syy -= r.forces.M2;
    values->Syz += r.forces.M1;
    XMasque_Turn_Frame(model, kPi / 2.0);  // y' becomes the former z'
    r = {};
    Integrate_Kind(g_moment_table, *group, nullptr, w, r, 0);
    values->Szz -= r.forces.M2;
    XMasque_Restore_Frame(model, saved);
    if (level == 2) return 1;

    if (!XMasque_Field_Active(&group->field)) return 1;
    double d[3];
    XMasque_Field_In_Frame(group->field, model->frame, d);
    double angle = 0.0;
    if (d[1] != 0 || d[2] != 0) {
        angle = std::atan2(d[2], d[1]);
        if (angle < 0) angle += 2.0 * kPi;
    }
    g_field_table.current = {angle, d[0], std::hypot(d[1], d[2]), 0.0};
    const bool turned = std::fabs(angle) > 1e-10;
    if (turned) {
        XMasque_Turn_Frame(model, angle);
        XMasque_Field_In_Frame(group->field, model->frame, d);
    }
    const XMasque_Group_Field in_frame = {d[0], d[1], d[2], XMASQUE_FIELD_ACTIVE, 0};
    r = {};
    Integrate_Kind(g_field_table, *group, &in_frame, w, r, 0);
    values->phi2 += r.forces.B;
    if (turned) XMasque_Restore_Frame(model, saved);
    return 1;
}

int XMasque_Calc_Section_Values(Composite_Section_Model* model, int32_t selection, int level,
                                XMasque_Section_Values* values) {
    if (!values) return 0;
    *values = {};
    if (!model) return 0;
    if (level < 1) level = 1000;
    XMasque_Update_Model(model, 0);
    int ok = 1;
    const int n = XMasque_Count_Groups(model);
    for (int i = 0; i < n; ++i) {
        const XMasque_Group* g = XMasque_Get_Group(model, i);
        if (Selected(g, selection) && !XMasque_Group_Section_Values(model, g, level, values))
            ok = 0;
    }
    XMasque_Section_Values& v = *values;
    if (v.A != 0) {
        v.yc /= v.A;
        v.zc /= v.A;
    }
    if (level == 1) return ok;
    const double Iy = v.Szz - v.A * v.zc * v.zc, Iz = v.Syy - v.A * v.yc * v.yc,
                 Iyz = v.Syz - v.A * v.yc * v.zc;
    if (std::fabs(Iyz) <= 1e-10 * (std::fabs(Iy) + std::fabs(Iz))) {
        v.I1 = Iy;
        v.I2 = Iz;
        v.angle = 0.0;
        return ok;
    }
    const double beta = std::atan2(-2.0 * Iyz, Iy - Iz) / 2.0;
    const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    const double I1 = (Iy + Iz + R) / 2.0, I2 = (Iy + Iz - R) / 2.0;
    if (std::fabs(beta) <= kPi / 4.0) {
        v.I1 = I1, v.I2 = I2, v.angle = beta;
    } else if (beta > kPi / 4.0) {
        v.I1 = I2, v.I2 = I1, v.angle = beta - kPi / 2.0;
    } else {
        v.I1 = I2, v.I2 = I1, v.angle = beta + kPi / 2.0;
    }
    return ok;
}

int XMasque_Mean_Initial_Strain(Composite_Section_Model* model, int32_t selection,
                                XMasque_Strain_State* state) {
    if (!model || !state) return 0;
    *state = {};
    XMasque_Update_Model(model, 0);
    double sum_A = 0, sum_N = 0, sum_M1 = 0, sum_M2 = 0;
    int ok = 1;
    const int n = XMasque_Count_Groups(model);
    for (int i = 0; i < n; ++i) {
        const XMasque_Group* g = XMasque_Get_Group(model, i);
        if (!Selected(g, selection) || g->options.factor == 0) continue;
        const double w = g->options.factor;
        XMasque_Integrals r{};
        if (!Integrate_Kind(g_unit_table, *g, nullptr, w, r, 0)) {
            ok = 0;
            continue;
        }
        sum_A += r.forces.N;
        // Stress = initial strain e0 + e1·y' along y'; the initial angle is not applied.
        g_initial_table.current = g_initial_table.initial = g->law->table.initial;
        r = {};
        Integrate_Kind(g_initial_table, *g, nullptr, w, r, 0);
        sum_N += r.forces.N;
        sum_M1 += r.forces.M1;
        sum_M2 += r.forces.M2;
    }
    // A weighted area of 0 gives the zero state; a negative one is divided too.
    if (sum_A == 0) return ok;
    const double s = 1.0 / sum_A;
    const XMasque_Strain_Components c = {s * sum_N, -s * sum_M2, s * sum_M1, 0.0};
    XMasque_Strain_To_Polar(&c, state);
    return ok;
}
