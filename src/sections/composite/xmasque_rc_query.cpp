/*
 * Determines strain states of a reinforced-concrete section and writes them into one flat record
 * of doubles. The query at the end zeroes the record, prepares the input and picks a state
 * function. The functions that take forces about the concrete centroid move them to the origin,
 * let the solver find the strain plane and hand it to a common writer. The record is working
 * memory too: the centroid, and the load factor where it is used, must be in it before the writer
 * runs. Counting, point results and extreme points share one walk over the section, so their point
 * order agrees.
 */
#include <cmath>
#include <cstring>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/ptrarr.h"
#include "sections/composite/xmasque_rc.h"
#include "sections/composite/xmasque_solve.h"

namespace {

constexpr double kDegrees = kDegrees_Per_Radian;
// Residual tolerance and iteration limit of each solver run; with null options the drivers would
// use 1e-4 instead.
const Solver_Options kOptions{1e-06, 100};

// Field k (from 1) of the record.
double& Field(RC_Limit_Result* r, int k) {
    // Relies on the record starting with an unbroken run of doubles in declared order: 4 is N, 7
    // load_factor, 10 axis_angle, 14 work, 19 w. Inserting or moving a member changes what every
    // numbered access below means.
    return (&r->input_N)[k - 1];
}

// The points of one circle: the 32-gon of the same area.
void Circle_Point(const XMasque_Group* g, int k, double* y, double* z) {
    double delta = 2 * std::numbers::pi / 32;
    // A 32-gon with corner radius R has the area 16·R²·sin δ and the circle 16·δ·r², hence the
    // factor, about 1.0032: the corners lie slightly outside the circle. A negative radius gives
    // the same corners in the opposite sense.
    double r = g->radius * std::sqrt(delta / std::sin(delta));
    if (r < 0) {
        r = -r;
        delta = -delta;
    }
    *y = g->centre->y + r * std::cos(k * delta);
    *z = g->centre->z + r * std::sin(k * delta);
}

// Visits every section point in group order: visit(group, y, z); false for
// an unknown kind or a null item.
template <class Visit>
bool Each_Point(const Composite_Section_Model* m, Visit visit) {
    const int n = XMasque_Count_Groups(m);
    for (int i = 0; i < n; ++i) {
        const XMasque_Group* g = XMasque_Get_Group(m, i);
        if (!g) return false;
        if (g->kind == XMASQUE_CIRCLE) {
            if (!g->centre) return false;
            for (int k = 0; k < 32; ++k) {
                double y, z;
                Circle_Point(g, k, &y, &z);
                visit(g, y, z);
            }
            continue;
        }
        // Circles are done by now; the other kinds need an item list. A false return can come
        // after some points were already visited, so a visitor's partial output counts only when
        // the walk returns true.
        if (g->kind < XMASQUE_POINTS || g->kind > XMASQUE_LINES || !g->items) return false;
        const int items = PtrArr_Count(g->items);
        for (int k = 0; k < items; ++k) {
            const void* p = PtrArr_Get(g->items, k);
            if (!p) return false;
            if (g->kind == XMASQUE_AREA) {
                // The start of each edge is enough, since in a closed outline the end of an edge
                // is the start of the next. Line groups below report both ends, so a node shared
                // by two lines appears twice.
                const XMasque_Node* s = static_cast<const XMasque_Edge*>(p)->start;
                if (!s) return false;
                visit(g, s->y, s->z);
                continue;
            }
            const auto* item = static_cast<const XMasque_Group_Item*>(p);
            if (g->kind == XMASQUE_POINTS) {
                if (!item->node) return false;
                visit(g, item->node->y, item->node->z);
            } else {
                if (!item->edge || !item->edge->start || !item->edge->end) return false;
                visit(g, item->edge->start->y, item->edge->start->z);
                visit(g, item->edge->end->y, item->edge->end->z);
            }
        }
    }
    return true;
}

// Leaves yc, zc and the area untouched on failure.
bool Concrete_Centroid(Composite_Section_Model* m, RC_Limit_Result* r, double* area = nullptr) {
    XMasque_Section_Values v;
    if (!XMasque_Calc_Section_Values(m, XMASQUE_SEL_TYPE1, 1, &v)) return false;
    r->yc = v.yc;
    r->zc = v.zc;
    if (area) *area = v.A;
    return true;
}

// M1 is the integral of σ·z and M2 that of −σ·y, which gives the two signs. With N = -100, zc =
// 0.25 and M1 = 10 about the centroid, M1 about the origin is -15. The forces change in place, so
// a second call would shift them twice.
void To_Origin(const RC_Limit_Result* r, XMasque_Forces* f) {
    f->M1 += r->zc * f->N;
    f->M2 -= r->yc * f->N;
}

// Writes the state S with reinforcement factor w: strain, angle,
// resultants (about the concrete centroid, divided by λ when `per_lambda`),
// strain extremes, the neutral axis (kinds 1 to 3) and the point results.
bool Write_State(Composite_Section_Model* m, const XMasque_Strain_State& s, double w,
                 XMasque_Forces* forces, bool per_lambda, bool axis, RC_Limit_Result* r) {
    r->eps0 = s.eps0;
    r->theta = s.theta * kDegrees;
    // Overwrites the caller's forces with the resultants about the origin; the record gets them
    // moved back to the centroid, the inverse of To_Origin.
    if (!XMasque_Element_Integrals(m, &s, w, forces)) return false;
    // Dividing by the load factor brings an ultimate state back to the level of the applied
    // forces: N = -1500 at factor 1.5 is recorded as -1000. A factor of 0 gives zero resultants
    // instead of a division by zero.
    const double k = per_lambda ? (r->load_factor != 0 ? 1 / r->load_factor : 0) : 1;
    r->N = forces->N * k;
    r->M1 = (forces->M1 - r->zc * forces->N) * k;
    r->M2 = (forces->M2 + r->yc * forces->N) * k;
    XMasque_Extremes e;
    if (!XMasque_Get_Strain_Extremes(m, &s, &e)) return false;
    r->eps_s_min = e.min2;
    r->eps_c_min = e.min1;
    r->eps_c_max = e.max1;
    r->eps_s_max = e.max2;
    if (axis) {
        double a[4];
        if (!XMasque_Neutral_Axis(m, &s, a)) return false;
        r->axis_angle = a[0] * kDegrees;
        r->axis_y = a[1];
        r->axis_z = a[2];
    }
    return XMasque_RC_Point_Results(m, &s, r) != 0;
}

// Keeps the fixed stress and strain arrays from overflowing: eight circles give 256 points and
// just fit, one more bar does not. The count of -1 for an unusable group is refused as well.
bool Fits(const Composite_Section_Model* m) {
    const int n = XMasque_RC_Point_Count(m);
    return n >= 0 && n <= RC_LIMIT_POINTS;
}

}  // namespace

int XMasque_RC_Point_Count(const Composite_Section_Model* m) {
    if (!m) return -1;
    int n = 0;
    if (!Each_Point(m, [&](const XMasque_Group*, double, double) { ++n; })) return -1;
    return n;
}

int XMasque_RC_Point_Results(Composite_Section_Model* m, const XMasque_Strain_State* s,
                             RC_Limit_Result* r) {
    if (!m || !s || !r || !Fits(m)) return 0;
    // Drops the fourth component of the state, so that the point strains come from the plane
    // alone.
    const XMasque_Strain_State plane{s->theta, s->eps0, s->kappa, 0};
    int k = 0;
    return Each_Point(m,
                      [&](const XMasque_Group* g, double y, double z) {
                          double eps = 0, sigma = 0;
                          XMasque_Strain_At_Point(m, &plane, y, z, &eps);
                          XMasque_Law_Stress(g->law, eps, &sigma);
                          r->stress[k] = sigma;
                          r->strain[k] = eps;
                          ++k;
                      })
               ? 1
               : 0;
}

// Finds the most compressed point of the areas and circles (fields 14, 15) and the most stretched
// point of the point and line groups (fields 16, 17). Among equal strains the first point visited
// wins.
int XMasque_RC_Extreme_Points(Composite_Section_Model* m, const XMasque_Strain_State* s,
                              RC_Limit_Result* r) {
    if (!m || !s || !r) return 0;
    if (XMasque_Count_Groups(m) == 0) {
        Field(r, 14) = Field(r, 15) = 1e10;
        Field(r, 16) = Field(r, 17) = 0;
        return 1;
    }
    double lo = 1e10, hi = -1e10;
    double c[2] = {1e10, 1e10}, t[2] = {1e10, 1e10};
    const bool ok = Each_Point(m, [&](const XMasque_Group* g, double y, double z) {
        double eps = 0;
        XMasque_Strain_At_Point(m, s, y, z, &eps);
        if (g->kind == XMASQUE_AREA || g->kind == XMASQUE_CIRCLE) {
            if (eps < lo) lo = eps, c[0] = y, c[1] = z;
        } else if (eps > hi) {
            hi = eps, t[0] = y, t[1] = z;
        }
    });
    if (!ok) return 0;
    // A point counts only when its strain has the expected sign; the other one is set to 0. When
    // an extreme is exactly 0, it can happen that no branch applies and the fields keep their
    // former values, which is why the zone query fills them with 1e10 first.
    if (lo < 0 && hi > 0) {
        Field(r, 14) = c[0], Field(r, 15) = c[1], Field(r, 16) = t[0], Field(r, 17) = t[1];
    } else if (hi < 0) {
        Field(r, 14) = c[0], Field(r, 15) = c[1], Field(r, 16) = 0, Field(r, 17) = 0;
    } else if (lo > 0) {
        Field(r, 14) = 0, Field(r, 15) = 0, Field(r, 16) = t[0], Field(r, 17) = t[1];
    }
    return 1;
}

// Takes the forces as they are, without moving them from the centroid, and writes the state only
// on success.
int XMasque_RC_Strain_State(Composite_Section_Model* m, XMasque_Forces* forces,
                            XMasque_Strain_State* state) {
    Equilibrium_Result e{};
    if (!m || !forces || !XMasque_Equilibrium(m, forces, 1.0, &kOptions, &e, 0)) return 0;
    if (state) *state = e.state;
    return 1;
}

int XMasque_RC_State_From_Strains(Composite_Section_Model* m, const double input[3], int selection,
                                  RC_Limit_Result* r) {
    if (!m || !input || !r || !Fits(m)) return 0;
    XMasque_Strain_State s;
    if (!XMasque_State_From_Fibre_Strains(m, input, selection, &s)) return 0;
    if (!Concrete_Centroid(m, r)) return 0;
    // Starts empty because no forces are given; it only receives the resultants of the state.
    XMasque_Forces f{};
    return Write_State(m, s, 1.0, &f, false, true, r) ? 1 : 0;
}

int XMasque_RC_Service_State(Composite_Section_Model* m, XMasque_Forces* forces,
                             RC_Limit_Result* r) {
    if (!m || !forces || !r || !Fits(m) || !Concrete_Centroid(m, r)) return 0;
    To_Origin(r, forces);
    Equilibrium_Result e{};
    if (!XMasque_Equilibrium(m, forces, 1.0, &kOptions, &e, 0)) return 0;
    double u[3];
    if (!XMasque_Strain_Utilisation(m, &e.state, u)) return 0;
    XMasque_Strain_State s = e.state;
    // Equilibrium slightly beyond the strain limits is replaced by the ultimate state, provided
    // that state carries practically the full forces. A utilisation of 1.1 with load factor 0.997
    // is accepted, with 0.99 it fails, and from 1.2 on it fails without a further solution.
    if (u[1] > 1) {
        if (u[1] >= 1.2) return 0;
        Strain_Plane_Result l{};
        if (!XMasque_Strain_Plane(m, forces, 1.0, &kOptions, &l, 0) || l.load_factor <= 0.995)
            return 0;
        s = l.state;
    }
    return Write_State(m, s, 1.0, forces, false, true, r) ? 1 : 0;
}

int XMasque_RC_Ultimate_State(Composite_Section_Model* m, XMasque_Forces* forces,
                              RC_Limit_Result* r) {
    if (!m || !forces || !r || !Fits(m) || !Concrete_Centroid(m, r)) return 0;
    To_Origin(r, forces);
    Strain_Plane_Result l{};
    if (!XMasque_Strain_Plane(m, forces, 1.0, &kOptions, &l, 0)) return 0;
    // Must precede Write_State, which divides the resultants by it.
    r->load_factor = l.load_factor;
    return Write_State(m, l.state, 1.0, forces, true, true, r) ? 1 : 0;
}

int XMasque_RC_Zone_Values(Composite_Section_Model* m, const double input[3], int selection,
                           RC_Limit_Result* r) {
    if (!m || !input || !r) return 0;
    // Fields 14 to 17 serve here as scratch space for the extreme points, so every exit after this
    // clears them.
    auto done = [&](int result) {
        for (int k = 14; k <= 17; ++k) Field(r, k) = 0;
        return result;
    };
    XMasque_Strain_State s;
    if (!XMasque_State_From_Fibre_Strains(m, input, selection, &s)) return done(0);
    double zone[6];
    if (!XMasque_Zone_Resultants(m, &s, 1.0, zone)) return done(0);
    // In this query fields 4 to 12 don't hold what their member names say: 4 to 9 take the two
    // zone resultants, force and point each, 10 the lever arm, 11 the compression depth and 12 the
    // effective depth.
    for (int k = 0; k < 6; ++k) Field(r, 4 + k) = zone[k];
    // A lever arm needs both zone forces; with one missing it is 0, and with both missing there is
    // no axis to measure from.
    if (zone[3] == 0) {
        Field(r, 10) = 0;
        if (zone[0] == 0) return done(1);
    } else {
        Field(r, 10) = zone[0] == 0 ? 0 : std::hypot(zone[4] - zone[1], zone[5] - zone[2]);
    }
    double a[4];
    if (!XMasque_Neutral_Axis(m, &s, a)) return done(0);
    for (int k = 14; k <= 17; ++k) Field(r, k) = 1e10;
    if (!XMasque_RC_Extreme_Points(m, &s, r)) return done(0);
    bool all = true;
    for (int k = 14; k <= 17; ++k) all = all && Field(r, k) != 1e10;
    if (all) {
        const double phi = a[0], y1 = Field(r, 14), z1 = Field(r, 15);
        const double y2 = Field(r, 16), z2 = Field(r, 17);
        // Distances measured across the axis direction φ, from the most compressed point. For φ =
        // 0, an axis at z = 0.1, z1 = 0.3 and z2 = -0.25, the depths are 0.2 and 0.55.
        Field(r, 11) = (a[1] - y1) * std::sin(phi) - (a[2] - z1) * std::cos(phi);
        Field(r, 12) = (y2 - y1) * std::sin(phi) - (z2 - z1) * std::cos(phi);
    }
    return done(1);
}

namespace {

// The quick estimate of the design: the ultimate state at w_min scaled down
// to the reinforcement ratio that carries the forces.  0 when it does not
// apply or fails (the caller then searches).
int Quick_Design(Composite_Section_Model* m, XMasque_Forces* forces, const Design_Limits* limits,
                 double Ac, RC_Limit_Result* r) {
    const double w0 = limits->w_min;
    if (!(w0 >= 0.0001 && limits->A_ref > 0 && Ac >= 0.0001)) return 0;
    Strain_Plane_Result l{};
    XMasque_Forces f = *forces;
    if (!XMasque_Strain_Plane(m, &f, w0, &kOptions, &l, 0)) return 0;
    XMasque_Extremes e;
    if (!XMasque_Get_Strain_Extremes(m, &l.state, &e)) return 0;
    double gamma = limits->gamma;
    if (gamma < 0.0001) XMasque_Safety_Factor(m, &l.state, 0, &gamma, &e);
    const double ratio = l.load_factor / gamma;
    // Only a section with reserve at w_min is handled here; the negated test also turns away a
    // NaN.
    if (!(ratio > 1)) return 0;
    // Ac and A_ref cancel, leaving w1 = w0 / ratio: w0 = 0.5, load factor 3.5 and γ = 1.75 give
    // ratio 2 and w1 = 0.25, which is below w_min. The state is then solved afresh at w1.
    const double rho1 = w0 * 100 * limits->A_ref / Ac / ratio;
    const double w1 = rho1 * 0.01 * Ac / limits->A_ref;
    f = *forces;
    if (!XMasque_Strain_Plane(m, &f, w1, &kOptions, &l, 0)) return 0;
    r->load_factor = l.load_factor;
    r->w = w1;
    return Write_State(m, l.state, w1, forces, true, false, r) ? 1 : 0;
}

}  // namespace

int XMasque_RC_Design(Composite_Section_Model* m, XMasque_Forces* forces,
                      const Design_Limits* limits, RC_Limit_Result* r) {
    if (!m || !forces || !limits || !r || !Fits(m)) return 0;
    double Ac = 0;
    if (!Concrete_Centroid(m, r, &Ac)) return 0;
    To_Origin(r, forces);
    if (Quick_Design(m, forces, limits, Ac, r)) return 1;
    Design_Result d{};
    // Bit 0x1000 is the failure code 4096. Code 2 passes: the record then holds the state at w_max
    // with a load factor below the safety factor, and a caller must compare the two to notice it.
    if (!XMasque_Design_Reinforcement(m, forces, limits, &kOptions, &d) || (d.code & 0x1000))
        return 0;
    r->load_factor = d.plane.load_factor;
    r->w = d.w;
    return Write_State(m, d.plane.state, d.w, forces, true, false, r) ? 1 : 0;
}

int XMasque_RC_Design_For_Concrete(Composite_Section_Model* m, XMasque_Forces* forces,
                                   const Design_Limits* limits, const double concrete[3],
                                   RC_Limit_Result* r) {
    if (!m || !forces || !limits || !concrete || !r || !Fits(m)) return 0;
    const double yc = r->yc, zc = r->zc;
    // Write_State refers the moments to the centroid in the record, so the given one is put there
    // for this call and the former one restored afterwards, whether or not the estimate succeeds.
    r->yc = concrete[1];
    r->zc = concrete[2];
    const int ok = Quick_Design(m, forces, limits, concrete[0], r);
    r->yc = yc;
    r->zc = zc;
    return ok;
}

// Since the return value is 1 in every case, an all-zero record is the caller's sign of failure.
int XMasque_Limit_Query(int kind, const double input[6], RC_Limit_Result* result) {
    if (!result) return 1;
    std::memset(result, 0, sizeof *result);
    Composite_Section_Model* m = XMasque_Limit_Model();
    if (m) XMasque_Clear_Flags(m, XMASQUE_CLEARABLE);
    if (!m || !input || kind < 1 || kind > 5) return 1;
    double N = input[0], My = input[1], Mz = input[2];
    // With the switch at 0 the moments are given about the origin and are moved to the centroid
    // here, because the state functions expect them there and shift them back themselves.
    if (XMasque_Limit_Reference_Switch() == 0) {
        XMasque_Section_Values v;
        XMasque_Calc_Section_Values(m, XMASQUE_SEL_TYPE1, 1, &v);
        My -= v.zc * N;
        Mz += v.yc * N;
    }
    // Kinds 1 and 5 read the same input slots as an angle in degrees and two strains, so these
    // come from the raw input, not from the shifted moments.
    const double strains[3] = {input[0] * 0.017453292519943295, input[1], input[2]};
    const int selection = input[3] == 1.0 ? 0x10 : 0x20;
    XMasque_Forces forces{N, My, Mz, 0};
    int ok = 0;
    switch (kind) {
        case 1:
            ok = XMasque_RC_State_From_Strains(m, strains, selection, result);
            break;
        case 2:
        case 3:
            result->input_N = N, result->input_M1 = My, result->input_M2 = Mz;
            ok = kind == 2 ? XMasque_RC_Service_State(m, &forces, result)
                           : XMasque_RC_Ultimate_State(m, &forces, result);
            break;
        case 4: {
            result->input_N = N, result->input_M1 = My, result->input_M2 = Mz;
            XMasque_Section_Values concrete, steel;
            XMasque_Calc_Section_Values(m, XMASQUE_SEL_TYPE1, 0, &concrete);
            XMasque_Calc_Section_Values(m, XMASQUE_SEL_TYPE2_OPTION, 0, &steel);
            const double A1 = concrete.A, A2 = steel.A;
            // input[4] is a percentage of the concrete area: with A1 = 0.2, A2 = 0.001 and 1
            // percent, w_min is 2, which means 0.002 of steel. Without steel both w_min and A_ref
            // are 0, which rules out the quick estimate.
            const Design_Limits limits{A2 > 0 ? A1 / A2 * 0.01 * input[4] : 0, 100 * A1 * input[5],
                                       A2, input[3]};
            ok = XMasque_RC_Design(m, &forces, &limits, result);
            break;
        }
        case 5:
            ok = XMasque_RC_Zone_Values(m, strains, selection, result);
            break;
    }
    // Wipes whatever a failed query had already written, including the input forces.
    if (!ok) std::memset(result, 0, sizeof *result);
    return 1;
}
