// Strain-plane equation systems and their drivers: equilibrium with given
// forces, the ultimate state in the direction of given forces, and the
// ultimate state on the limit surface of the limit-state parameter.
#include "sections/composite/xmasque_solve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/nonlinear_solver.h"
#include "foundation/ptrarr.h"
#include "sections/composite/internal/xmasque_calc_util.h"
#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_rc.h"

XMasque_Solver_State XMasque_Solver = {
    .model = nullptr,
    .w_r = 1.0,
    .tau2 = 1e-8,
    .y_r = 0.0,
    .z_r = 0.0,
    .s_N = 1.0,
    .s_M1 = 1.0,
    .s_M2 = 1.0,
    .s_B = 1.0,
    .target = nullptr,
    .target_moment = 0.0,
    .d = {},
    .B1 = {},
    .B2 = {},
    .B3 = {},
    .basis_current = 0,
    .a1 = 1.0,
    .a2 = 1.0,
    .residual_count = 0,
    .jacobian_count = 0,
    .counting = 0,
    .w_min = 0.0,
    .w_max = 0.0,
    .ln_w_min = 0.0,
    .ln_w_max = 0.0,
    .u_target = 1.0,
    .gamma_target = 1.0,
    .variant = 0,
    .stopped = 0,
    .stop_x = {},
    .stop_norm = 0.0,
};

namespace {

constexpr int32_t kAllGroups = 0x0fffffff;
constexpr double kFar = 1e10;  // load factor of forces without a component towards the resultants

XMasque_Solver_State& S = XMasque_Solver;

// The limit search starts at the limit-state parameter 16 for bending alone
// and at 20 from 24 degrees of axial force on (the angle of the forces
// vector from the moment plane), in between linearly: 4 per 24 degrees is
// 30/pi per radian.
constexpr double kStart_Ramp_End = 24.0 * kPi / 180.0;
constexpr double kStart_Ramp_Slope = 30.0 / kPi;
// Largest change of the angle theta in one step of the limit-surface
// search, radians; the step is scaled by its inverse.
constexpr double kInverse_Angle_Step = 1.0 / 0.35;

// A value of the solver state set for one scope and given back at its end
// (a solution may start another one inside).
template <class T>
class Scoped_Value {
  public:
    Scoped_Value(T& value, T scoped) : value_(value), saved_(value) { value_ = scoped; }
    ~Scoped_Value() { value_ = saved_; }
    Scoped_Value(const Scoped_Value&) = delete;
    Scoped_Value& operator=(const Scoped_Value&) = delete;

  private:
    T& value_;
    T saved_;
};

// Model and reference point of one solution.
struct Solver_Scope {
    Solver_Scope(Composite_Section_Model* model, double y_r, double z_r)
        : model_(S.model, model), y_r_(S.y_r, y_r), z_r_(S.z_r, z_r) {}
    Scoped_Value<Composite_Section_Model*> model_;
    Scoped_Value<double> y_r_, z_r_;
};

double Dot(const double* a, const double* b, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

double Length(const double* a, int n) {
    return std::sqrt(Dot(a, a, n));
}

void To_Array(const XMasque_Forces& f, double a[4]) {
    a[0] = f.N;
    a[1] = f.M1;
    a[2] = f.M2;
    a[3] = f.B;
}

// Moments moved to the reference point of the solver state.
void Shift(double v[4], double y_r, double z_r) {
    v[1] -= z_r * v[0];
    v[2] += y_r * v[0];
}

void Shift(double v[4]) {
    Shift(v, S.y_r, S.z_r);
}

// A target as the systems compare it: moved to the reference point and scaled.
void Shift_And_Scale(double T[4]) {
    Shift(T);
    T[0] *= S.s_N;
    T[1] *= S.s_M1;
    T[2] *= S.s_M2;
    T[3] *= S.s_B;
}

// State from the variables (−ε0, κ·cos θ, κ·sin θ [, w]).
XMasque_Strain_State State_Of(const double* x, int n) {
    XMasque_Strain_State s;
    s.eps0 = -x[0];
    s.kappa = std::hypot(x[1], x[2]);
    s.theta = x[1] == 0 && x[2] == 0 ? 0.0 : std::atan2(x[2], x[1]);
    s.w = n > 3 ? x[3] : 0.0;
    return s;
}

void Variables_Of(const XMasque_Strain_State& s, double* x, int n) {
    x[0] = -s.eps0;
    x[1] = s.kappa * std::cos(s.theta);
    x[2] = s.kappa * std::sin(s.theta);
    if (n > 3) x[3] = s.w;
}

double Angle_0_2pi(double a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

// Field 2 of the strain utilisation; false when it cannot be computed.
bool Utilisation(Composite_Section_Model* model, const XMasque_Strain_State& s, double* u) {
    double r[3];
    if (!XMasque_Strain_Utilisation(model, &s, r)) return false;
    *u = r[2];
    return true;
}

void Count_Residual() {
    if (S.counting) ++S.residual_count;
}

void Count_Jacobian() {
    if (S.counting) ++S.jacobian_count;
}

// The convergence test of every system: iflag −1 when the sum of squares is
// at most τ², remembering where.
void Test_Converged(int n, const double* x, const double* f, int* iflag) {
    const double q = Dot(f, f, n);
    if (q > S.tau2) return;
    *iflag = -1;
    S.stopped = 1;
    std::copy(x, x + n, S.stop_x);
    S.stop_norm = std::sqrt(q);
}

// Solution of the hybrid method: x where the function signalled
// convergence, else where the method ended; the residual norm there.
struct Solution {
    int info = 0;
    int iterations = 0;
    double norm = 0;
};

Solution Run_Hybrj(Hybrj_Function f, int n, double* x, const Solver_Options* options) {
    const double tau = options ? options->tolerance : 0.0001;
    int maxit = options ? options->max_iterations : 100;
    double tol = 0.001 * tau;
    double fvec[4] = {}, fjac[16] = {}, wa[40] = {};
    int lwa = n * (n + 13) / 2, ld = n, nn = n;
    Solution r;
    S.stopped = 0;
    Solve_Hybrj(f, &nn, x, fvec, fjac, &ld, &tol, &maxit, &r.info, wa, &lwa, &r.iterations);
    if (r.info == -1 && S.stopped) {
        std::copy(S.stop_x, S.stop_x + n, x);
        r.norm = S.stop_norm;
    } else {
        r.norm = Length(fvec, n);
    }
    return r;
}

void Set_Options(const Solver_Options* options) {
    const double tau = options ? options->tolerance : 0.0001;
    S.tau2 = tau * tau;
}

// Load factor of the forces T towards the resultants R over n components.
double Load_Factor(const double T[4], const double R[4], int n) {
    const double tt = Dot(T, T, n), tr = Dot(T, R, n);
    return std::fabs(tr) >= kFar * tt ? kFar : tr / tt;
}

bool Limit_Forces(double theta, double t, double w_r, double R[4]) {
    const double in[2] = {theta, t};
    XMasque_Forces f{};
    if (!XMasque_Limit_State_Forces(S.model, in, w_r, &f)) return false;
    To_Array(f, R);
    return true;
}

// Cosine of the angle between (N, M1, M2) of the target and of R.
double Cosine(const double T[4], const double R[4]) {
    const double lt = Length(T, 3), lr = Length(R, 3);
    return lt > 0 && lr > 0 ? Dot(T, R, 3) / (lt * lr) : 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Scales, start values, reference magnitudes
// ---------------------------------------------------------------------------

int XMasque_Solver_Scales(const double T[4]) {
    S.s_N = S.s_M1 = S.s_M2 = S.s_B = 1.0;
    if (!T || !S.model) return 0;
    XMasque_Section_Values v{};
    XMasque_Calc_Section_Values(S.model, kAllGroups, 3, &v);
    const double M1 = T[1] - v.zc * T[0], M2 = T[2] + v.yc * T[0];
    const double I = std::hypot(v.I1, v.I2);
    const double a = v.A > 0 ? 1 / v.A : 1, b = I > 0 ? 1 / I : 1, c = v.phi2 > 0 ? 1 / v.phi2 : 1;
    const double q = a * T[0] * T[0] + b * (M1 * M1 + M2 * M2) + c * T[3] * T[3];
    if (q > 0) {
        S.s_N = std::sqrt(a / q);
        S.s_M1 = S.s_M2 = std::sqrt(b / q);
        S.s_B = std::sqrt(c / q);
    }
    return 1;
}

int XMasque_Elastic_Start(const double T[4], XMasque_Strain_State* state) {
    if (!state) return 0;
    *state = {0.0, -0.0001, 0.0, 0.0};
    Composite_Section_Model* model = S.model;
    if (!model || !T) return 0;
    XMasque_Section_Values v{};
    XMasque_Calc_Section_Values(model, kAllGroups, 2, &v);
    XMasque_Update_Model(model, 0);
    // Mean of the smallest and the largest initial strain of the laws.
    double lo = 0, hi = 0;
    bool any = false;
    for (int i = 0, n = XMasque_Count_Groups(model); i < n; ++i) {
        const XMasque_Group* g = XMasque_Get_Group(model, i);
        if (!g || !g->law) continue;
        const int typ = XMasque_Law_Typ(g->law->type_word);
        if (typ != 1 && typ != 2) continue;
        const double e = g->law->table.initial.eps0;
        lo = any ? std::min(lo, e) : e;
        hi = any ? std::max(hi, e) : e;
        any = true;
    }
    const double m = any ? (lo + hi) / 2 : 0.0;
    state->eps0 = -0.0001 - m;
    const double M1 = T[1] - v.zc * T[0], M2 = T[2] + v.yc * T[0];
    const double sa = std::sin(v.angle), ca = std::cos(v.angle);
    const double i1 = v.I1 > 0 ? 1 / v.I1 : 1, i2 = v.I2 > 0 ? 1 / v.I2 : 1;
    const double k1 = (M2 * sa + M1 * ca) * i1, k2 = (M2 * ca - M1 * sa) * i2;
    if (k1 == 0 && k2 == 0) return 1;
    // k1 and k2 are the moments about the principal axes over their second
    // moments; the elastic strain gradient in the principal frame is
    // (−k2, k1), since M1 = ∫σ·z dA and M2 = −∫σ·y dA.
    state->theta = std::atan2(k1, -k2) + v.angle;
    const double r = (v.A > 0 ? 1 / v.A : 1) * std::hypot(v.I1, v.I2);
    state->kappa = r >= 9.999999999999999e-05 ? 0.01 / std::sqrt(r) : 1.0;
    state->eps0 -= state->kappa * (std::cos(state->theta) * v.yc + std::sin(state->theta) * v.zc);
    return 1;
}

namespace {

// The reference resistance of the forces T as its parts form it: the
// reference point and the magnitudes of N and B from the limit state of the
// normal force (and the state of the fourth component), those of M1 and M2
// from T about that point and then from the limit states of the moments.
struct Reference_Values {
    double y_r = 0, z_r = 0;
    double M1 = 0, M2 = 0;  // of T about the reference point
    double S[4] = {};       // the magnitudes of N, M1, M2, B
};

// The first part, with S.model the model and the reference point at 0.
Reference_Values Reference_Of_N(Composite_Section_Model* model, const double T[4], double w_r) {
    double yr = 0, zr = 0;
    double SN = std::fabs(T[0]), SB = std::fabs(T[3]);
    double R[4];
    if (Limit_Forces(0.0, T[0] > 0 ? 33.0 : 0.0, w_r, R)) {
        if (std::fabs(R[0]) > 1e-06 * std::hypot(R[1], R[2])) {
            yr = -R[2] / R[0];
            zr = R[1] / R[0];
        }
        SN = std::max(SN, std::fabs(R[0]));
        SB = std::max(SB, std::fabs(R[3]));
    }
    if (XMasque_Model_Field_Active(model)) {
        XMasque_Strain_State q = {0, 0, 0, T[3] < 0 ? 10.0 : -10.0};
        double u;
        if (Utilisation(model, q, &u) && u > 0) q.w /= u;
        XMasque_Forces f{};
        XMasque_Element_Integrals(model, &q, w_r, &f);
        SB = std::max(SB, std::fabs(f.B));
    }
    Reference_Values v;
    v.y_r = yr;
    v.z_r = zr;
    v.M1 = T[1] - zr * T[0];
    v.M2 = T[2] + yr * T[0];
    v.S[0] = SN;
    v.S[1] = std::fabs(v.M1);
    v.S[2] = std::fabs(v.M2);
    v.S[3] = SB;
    return v;
}

// The second part: the limit states of the moments.
void Reference_Moments(double w_r, Reference_Values& v) {
    double R[4];
    if (Limit_Forces(v.M1 < 0 ? -kPi / 2 : kPi / 2, 12.0, w_r, R))
        v.S[1] = std::max(v.S[1], std::fabs(R[1] - v.z_r * R[0]));
    if (Limit_Forces(v.M2 >= 0 ? kPi : 0.0, 12.0, w_r, R))
        v.S[2] = std::max(v.S[2], std::fabs(R[2] + v.y_r * R[0]));
}

}  // namespace

namespace {

bool g_reference_bounds = true;

// m becomes c where c is larger, or where either is NaN (which then stays).
void Raise(double& m, double c) {
    if (!(c <= m)) m = c;
}

// The largest |σ| a law table gives to a fibre whose strain falls in one of
// its segments: σ_base of a constant segment, the larger end of a linear
// one over the strains it takes (above the bounds of the segments before
// it, up to its own); false for a table with other segments or a linear
// segment without both ends.
bool Stress_Bound(const XMasque_Law_Table& t, double& bound) {
    bound = 0;
    double lower = -std::numeric_limits<double>::infinity();
    const int n = std::min<int>(t.count, XMASQUE_MAX_SEGMENTS);
    for (int i = 0; i < n; ++i) {
        const XMasque_Law_Segment& s = t.segments[i];
        if (std::isnan(s.eps_upper)) return false;
        if (s.type == 0) {
            Raise(bound, std::fabs(s.sigma_base));
        } else if (s.type == 1 && lower < s.eps_upper) {
            if (!(std::fabs(lower) < XMASQUE_FLT_MAX && std::fabs(s.eps_upper) < XMASQUE_FLT_MAX))
                return false;
            for (double e : {lower, s.eps_upper})
                Raise(bound, std::fabs(s.sigma_base + s.sigma_amp * ((e - s.eps_ref) * s.scale)));
        } else if (s.type > 1) {
            return false;
        }
        lower = std::max(lower, s.eps_upper);
    }
    return std::isfinite(bound);
}

// The sum of |Δy| + |Δz| over the edges of an area group that is one closed
// chain through the model's nodes from node first on, in their order (as
// the composite link stores each outline), and the largest
// |y − y0| + |z − z0| of them in rho; first moves past the chain.  False
// for any other group: only nodes of the model are placed in a frame, so
// that only theirs are bounded by their section coordinates.
bool Chain_Extent(const Composite_Section_Model* model, const XMasque_Group& g, int& first,
                  double y0, double z0, double& length, double& rho) {
    const int m = XMasque_Item_Count(g.items);
    if (m == 0) return true;
    if (first > XMasque_Count_Nodes(model) - m) return false;
    const XMasque_Node* const* nodes =
        reinterpret_cast<const XMasque_Node* const*>(model->nodes->items) + first;
    for (int k = 0; k < m; ++k) {
        const auto* e = static_cast<const XMasque_Edge*>(PtrArr_Get(g.items, k));
        const XMasque_Node* p = nodes[k];
        const XMasque_Node* q = nodes[k + 1 < m ? k + 1 : 0];
        if (!e || !p || !q || e->start != p || e->end != q) return false;
        length += std::fabs(q->y - p->y) + std::fabs(q->z - p->z);
        rho = std::max(rho, std::fabs(p->y - y0) + std::fabs(p->z - z0));
    }
    first += m;
    return true;
}

// Bounds of |N| and of |M1| and |M2| of the integrals of any strain state
// in the model's frame, at any angle.  An area edge adds to a group's N at most
// |w|·|h|·σ·ρ and to either moment |w|·|h|·σ·ρ² (h its extent along y',
// at most |Δy| + |Δz|; ρ the largest |y − y0| + |z − z0| of the nodes, at
// least every |y'| and |z'|; σ the stress bound of the group's law); each
// turn of the moments (a group's, the state's) at most doubles their
// bound, and the global component factors scale it; all twice over for
// the rounding.  0 for what the bound leaves out: groups other than
// area groups of closed chains through the model's nodes, linked laws, a
// law modification, laws without a stress bound.
int Resultant_Bounds(Composite_Section_Model* model, double w_r, double bounds[2]) {
    XMasque_Law_Modification modification{};
    XMasque_Get_Law_Modification(&modification);
    if (modification.flags & 3) return 0;
    // A NaN at a node makes its edges' extents NaN, and so the bounds.
    const double y0 = model->frame.y0, z0 = model->frame.z0;
    if (!std::isfinite(y0) || !std::isfinite(z0)) return 0;
    double rho = 0, sum = 0;  // sum of σ·|w|·(|Δy| + |Δz|) over the edges
    int first = 0;            // the first node of the next group's chain
    for (int i = 0, n = XMasque_Count_Groups(model); i < n; ++i) {
        const XMasque_Group* g = XMasque_Get_Group(model, i);
        if (!g || g->kind != XMASQUE_AREA || !g->law) return 0;
        const XMasque_Law* law = g->law;
        if (law->link && law->link != law && law->link_value != 0) return 0;
        double sigma;
        if (!Stress_Bound(law->table, sigma)) return 0;
        double w = std::fabs(g->options.factor);
        if (XMasque_Law_Typ(law->type_word) == 2 && g->options.option != 0) w *= std::fabs(w_r);
        double length = 0;
        if (!Chain_Extent(model, *g, first, y0, z0, length, rho)) return 0;
        sum += sigma * w * length;
    }
    double f[4], scale = 1;
    if (XMasque_Get_Law_Factors(f))
        for (double x : f) Raise(scale, std::fabs(x));
    bounds[0] = 2 * scale * rho * sum;
    bounds[1] = 2 * 4 * scale * rho * rho * sum;
    return std::isfinite(bounds[0]) && std::isfinite(bounds[1]);
}

// Forces far inside the resistance are enlarged before a solution; every
// load factor is multiplied back by k.
double Enlargement(const double T[4], const double Sref[4]) {
    const double t = Length(T, 4), s = 0.001 * Length(Sref, 4);
    if (s <= t) return 1.0;
    return 1e6 * t <= s ? 1e6 : s / t;
}

// The reference point of the forces T and their enlargement, those of the
// reference resistance.  The limit states of the moments enter the
// enlargement only through the test s <= t, in which s grows with every
// magnitude: where the magnitudes the bounds of every state's resultants
// give pass it, the enlargement is 1 without them.
double Reference_Enlargement(Composite_Section_Model* model, const double T[4], double w_r,
                             double* y_r, double* z_r) {
    Composite_Section_Model* saved_model = S.model;
    const double saved_y = S.y_r, saved_z = S.z_r;
    S.model = model;
    S.y_r = S.z_r = 0;
    Reference_Values v = Reference_Of_N(model, T, w_r);
    double b[2];  // of |N| and of |M1|, |M2|
    double k = 1.0;
    if (g_reference_bounds && XMasque_Memo_Resultant_Bounds(model, w_r, b, Resultant_Bounds)) {
        const double bound[4] = {v.S[0], std::max(v.S[1], b[1] + std::fabs(v.z_r) * b[0]),
                                 std::max(v.S[2], b[1] + std::fabs(v.y_r) * b[0]), v.S[3]};
        if (Enlargement(T, bound) != 1.0) {
            Reference_Moments(w_r, v);
            k = Enlargement(T, v.S);
        }
    } else {
        Reference_Moments(w_r, v);
        k = Enlargement(T, v.S);
    }
    S.model = saved_model;
    S.y_r = saved_y;
    S.z_r = saved_z;
    *y_r = v.y_r;
    *z_r = v.z_r;
    return k;
}

}  // namespace

int32_t XMasque_Set_Reference_Bounds(int32_t on) {
    const int32_t previous = g_reference_bounds ? 1 : 0;
    g_reference_bounds = on != 0;
    return previous;
}

int XMasque_Reference_Resistance(Composite_Section_Model* model, const double T[4], double w_r,
                                 double out[4], double* y_r, double* z_r) {
    if (!model || !T) return 0;
    Composite_Section_Model* saved_model = S.model;
    const double saved_y = S.y_r, saved_z = S.z_r;
    S.model = model;
    S.y_r = S.z_r = 0;
    Reference_Values v = Reference_Of_N(model, T, w_r);
    Reference_Moments(w_r, v);
    S.model = saved_model;
    S.y_r = saved_y;
    S.z_r = saved_z;
    if (out) std::copy(v.S, v.S + 4, out);
    if (y_r) *y_r = v.y_r;
    if (z_r) *z_r = v.z_r;
    return 1;
}

int XMasque_Limit_Start(Composite_Section_Model* model, const double T[4], double start[2],
                        double w_r, double y_r, double z_r) {
    if (!model || !T || !start) return 0;
    const Solver_Scope scope(model, y_r, z_r);
    const double M1 = T[1] - z_r * T[0], M2 = T[2] + y_r * T[0];
    const double m = std::hypot(M1, M2);
    double t0 = 16;
    if (T[0] != 0 || m != 0) {
        const double phi = std::atan2(T[0], m);
        t0 = phi > kStart_Ramp_End ? 20.0 : kStart_Ramp_Slope * phi + 16;
    }
    // A tensile normal force alone: its ultimate state is the end of the
    // limit surface, every fibre at the tensile limit strain.  From t0 = 20
    // the solver would settle, within its tolerance on the angles, on a
    // tilted plane whose resultant falls short of A·f_y.
    if (m == 0 && T[0] > 0 && T[3] == 0) t0 = 33;
    // Moment responses per unit gradient along y and along z.
    auto response = [&](double theta, bool along_y, double fallback[2], double out[2]) {
        const double in[2] = {theta, t0};
        XMasque_Strain_State s{};
        double R[4];
        const double c = along_y ? std::cos(theta) : std::sin(theta);
        if (Limit_Forces(theta, t0, w_r, R) && XMasque_Limit_State(model, in, &s) && s.kappa != 0) {
            Shift(R, y_r, z_r);
            out[0] = R[1] / (c * s.kappa);
            out[1] = R[2] / (c * s.kappa);
        } else {
            out[0] = fallback[0];
            out[1] = fallback[1];
        }
    };
    double u[2], p[2], e1[2] = {1, 0}, e2[2] = {0, 1};
    response(M2 >= 0 ? kPi : 0.0, true, e1, u);
    response(M1 < 0 ? -kPi / 2 : kPi / 2, false, e2, p);
    double theta = 0;
    const double det = p[1] * u[0] - p[0] * u[1];
    if (det != 0) {
        const double c1 = (p[1] * M1 - p[0] * M2) / det, c2 = (M2 * u[0] - M1 * u[1]) / det;
        if (c1 != 0 || c2 != 0) theta = std::atan2(c2, c1);
    } else if (m != 0) {
        theta = std::atan2(M2, M1) + kPi / 2;
    }
    // Limit-state parameter whose resultants point most nearly along T.
    auto cosine = [&](double t) {
        double R[4];
        return Limit_Forces(theta, t, w_r, R) ? Cosine(T, R) : 0.0;
    };
    double best_t = t0, best = cosine(t0);
    if (best < 0.5) {
        const double first = T[0] <= 0 ? -0.5 : 0.5;
        double step = 0, c_step = best;
        for (double dir : {first, -first}) {
            const double t = t0 + dir;
            if (t < 0 || t > 33) continue;
            const double c = cosine(t);
            if (step == 0 || c > c_step) {
                step = dir;
                c_step = c;
            }
        }
        if (step != 0 && c_step > best) {
            best = c_step;
            best_t = t0 + step;
            for (double t = best_t + step; t >= 0 && t <= 33; t += step) {
                const double c = cosine(t);
                if (c <= best) break;
                best = c;
                best_t = t;
            }
        }
    }
    start[0] = theta;
    start[1] = best_t;
    return 1;
}

// ---------------------------------------------------------------------------
// Direction basis and residuals
// ---------------------------------------------------------------------------

int XMasque_Direction_Basis(const double direction[4]) {
    const double* v = direction ? direction : S.target;
    double d[4] = {1, 0, 0, 0};
    const double len = v ? Length(v, 4) : 0.0;
    if (len > 0)
        for (int i = 0; i < 4; ++i) d[i] = v[i] / len;
    int out = 0;
    for (int k = 1; k < 4; ++k)
        if (std::fabs(1 - d[k] * d[k]) <= std::fabs(1 - d[out] * d[out])) out = k;
    double* basis[3] = {S.B3, S.B2, S.B1};
    const int spare[3] = {out == 0 ? 1 : 0, out <= 1 ? 2 : 1, out == 3 ? 2 : 3};
    int made = 0;
    for (int axis = 0; axis < 4; ++axis) {
        if (axis == out) continue;
        double* b = basis[made];
        for (int i = 0; i < 4; ++i) b[i] = (i == axis) - d[axis] * d[i];
        for (int j = 0; j < made; ++j) {
            const double c = Dot(b, basis[j], 4);
            for (int i = 0; i < 4; ++i) b[i] -= c * basis[j][i];
        }
        const double l = Length(b, 4);
        if (l > 1e-12) {
            for (int i = 0; i < 4; ++i) b[i] /= l;
        } else {
            for (int i = 0; i < 4; ++i) b[i] = i == spare[made];
        }
        ++made;
    }
    std::copy(d, d + 4, S.d);
    S.basis_current = 1;
    return 1;
}

int XMasque_Projection_Residuals(const double limit_point[2], XMasque_Forces* forces, double r[2]) {
    if (!limit_point || !forces || !r) return 0;
    double v[4];
    To_Array(*forces, v);
    Shift(v);
    forces->M1 = v[1];
    forces->M2 = v[2];
    const double l = Length(v, 3);
    if (l > 0) {
        for (int i = 0; i < 3; ++i) v[i] /= l;
    } else {
        v[0] = limit_point[1] >= 16 ? 1 : -1;
        v[1] = v[2] = 0;
    }
    r[0] = Dot(S.B3, v, 3);
    r[1] = Dot(S.B2, v, 3);
    return 1;
}

int XMasque_Angle_Residuals(XMasque_Forces* f, double r[2]) {
    if (!f) return 0;
    f->M1 = S.s_M1 * (f->M1 - S.z_r * f->N);
    f->M2 = S.s_M2 * (f->M2 + S.y_r * f->N);
    f->N *= S.s_N;
    f->B *= S.s_B;
    if (!r || !S.target) return 1;
    const double* T = S.target;
    const double m = std::hypot(f->M1, f->M2), tm = S.target_moment;
    r[0] = S.a1 * std::atan2(tm * f->N - T[0] * m, m * tm + f->N * T[0]);
    r[1] = S.a2 * std::atan2(T[1] * f->M2 - f->M1 * T[2], T[2] * f->M2 + f->M1 * T[1]);
    return 1;
}

// ---------------------------------------------------------------------------
// User functions
// ---------------------------------------------------------------------------

namespace {

// Residuals of the limit-surface systems at (t, θ); false when the limit
// resultants cannot be computed.
bool Surface_Residuals(double t, double theta, bool projection, double r[2]) {
    Count_Residual();
    double R[4];
    if (!Limit_Forces(theta, t, S.w_r, R)) return false;
    XMasque_Forces f = {R[0], R[1], R[2], R[3]};
    const double point[2] = {theta, t};
    return projection ? XMasque_Projection_Residuals(point, &f, r) != 0
                      : XMasque_Angle_Residuals(&f, r) != 0;
}

// Shortens a step (t, θ) so that θ changes by at most 0.35 rad and t by at
// most 2, less near the ends 0 and 33 of the parameter.
void Limit_Surface_Step(double t, double* p) {
    double c = 2;
    if (t <= 3 || t >= 30) {
        const double tt = t <= 3 ? t : 33 - t;
        c = std::fabs(tt) < 1 ? 0.5 : std::fabs(tt) < 4 ? tt / 2 : 2;
    }
    const double q =
        (p[0] / c) * (p[0] / c) + (p[1] * kInverse_Angle_Step) * (p[1] * kInverse_Angle_Step);
    if (q > 1.0 + std::numeric_limits<double>::epsilon()) {  // beyond rounding
        const double s = std::sqrt(q);
        p[0] /= s;
        p[1] /= s;
    }
}

void Surface_System(double* x, double* fvec, double* fjac, int ld, int* iflag, bool projection) {
    if (projection && !S.basis_current) XMasque_Direction_Basis(nullptr);
    if (*iflag == 1) {
        if (!Surface_Residuals(x[0], x[1], projection, fvec)) fvec[0] = fvec[1] = 0;
        Test_Converged(2, x, fvec, iflag);
    } else if (*iflag == 2) {
        Count_Jacobian();
        fjac[0] = fjac[1] = fjac[ld] = fjac[ld + 1] = 0;
        double a[2], b[2];
        const double h = projection ? 0.001 : 0.0001;
        if (!Surface_Residuals(x[0], x[1], projection, a) ||
            !Surface_Residuals(x[0] - h, x[1], projection, b))
            return;
        fjac[0] = (a[0] - b[0]) / h;
        fjac[1] = (a[1] - b[1]) / h;
        if (projection) {
            if (!Surface_Residuals(x[0], x[1] - h, projection, a) ||
                !Surface_Residuals(x[0], x[1] + h, projection, b))
                return;
            fjac[ld] = (b[0] - a[0]) / (2 * h);
            fjac[ld + 1] = (b[1] - a[1]) / (2 * h);
        } else {
            if (!Surface_Residuals(x[0], x[1] + h, projection, b)) return;
            fjac[ld] = (b[0] - a[0]) / h;
            fjac[ld + 1] = (b[1] - a[1]) / h;
        }
    } else if (*iflag == 3) {
        Limit_Surface_Step(x[0], fvec);
    }
}

// Normalised resultants f of the ultimate-direction systems at the state
// s; returns the former length.
double Normalised(const XMasque_Strain_State& s, const XMasque_Forces& f, int m, double v[4]) {
    To_Array(f, v);
    Shift(v);
    if (m == 3) v[3] = 0;
    const double l = Length(v, m);
    if (l > 0) {
        for (int i = 0; i < m; ++i) v[i] /= l;
        return l;
    }
    v[0] = s.eps0 >= 0 ? 1 : -1;
    v[1] = v[2] = v[3] = 0;
    return 1;
}

double Normalised(const XMasque_Strain_State& s, int m, double v[4]) {
    XMasque_Forces f{};
    XMasque_Element_Integrals(S.model, &s, S.w_r, &f);
    return Normalised(s, f, m, v);
}

// Derivatives of the resultants (moments about the reference point) with
// respect to the variables: the tangent's column of ε0 with reversed sign,
// those of the gradient components and of w; the resultants themselves
// through forces when given (the same as those integrated without the
// tangent).
bool Resultant_Derivatives(const XMasque_Strain_State& s, double dR[4][4],
                           XMasque_Forces* forces = nullptr) {
    XMasque_Integrals I{};
    if (!XMasque_Element_Integrals_All(S.model, &s, S.w_r, &I)) return false;
    if (forces) *forces = I.forces;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) dR[j][i] = (j == 0 ? -1 : 1) * I.tangent[4 * j + i];
        Shift(dR[j]);
    }
    return true;
}

void Limit_System(int n, double* x, double* fvec, double* fjac, int ld, int* iflag) {
    if (!S.basis_current) XMasque_Direction_Basis(nullptr);
    const double* B[3] = {S.B3, S.B2, S.B1};
    const int m = n == 3 ? 3 : 4;  // resultant components
    const int nd = n - 1;          // direction residuals
    const XMasque_Strain_State s = State_Of(x, n);
    if (*iflag == 1) {
        Count_Residual();
        double u;
        const double g = Utilisation(S.model, s, &u) ? S.u_target - u : 0.0;
        double v[4];
        Normalised(s, m, v);
        for (int k = 0; k < nd; ++k) fvec[k] = Dot(B[k], v, m);
        fvec[nd] = g;
        Test_Converged(n, x, fvec, iflag);
    } else if (*iflag == 2) {
        Count_Jacobian();
        std::fill(fjac, fjac + ld * n, 0.0);
        double dR[4][4];
        XMasque_Forces f{};
        const bool have_dR = Resultant_Derivatives(s, dR, &f);
        double v[4];
        const double L = have_dR ? Normalised(s, f, m, v) : Normalised(s, m, v);
        if (!have_dR) return;
        for (int j = 0; j < n; ++j) {
            const double c = Dot(v, dR[j], m);
            for (int k = 0; k < nd; ++k)
                fjac[k + ld * j] = (Dot(B[k], dR[j], m) - Dot(B[k], v, m) * c) / L;
            double xa[4], xb[4], ua, ub;
            std::copy(x, x + n, xa);
            std::copy(x, x + n, xb);
            xa[j] -= 0.001;
            xb[j] += 0.001;
            if (Utilisation(S.model, State_Of(xa, n), &ua) &&
                Utilisation(S.model, State_Of(xb, n), &ub))
                fjac[nd + ld * j] = (ua - ub) * 500;
        }
    }
}

void Equilibrium_System(int n, double* x, double* fvec, double* fjac, int ld, int* iflag) {
    const XMasque_Strain_State s = State_Of(x, n);
    const double sc[4] = {S.s_N, S.s_M1, S.s_M2, S.s_B};
    if (*iflag == 1) {
        Count_Residual();
        XMasque_Forces f{};
        if (S.model && XMasque_Element_Integrals(S.model, &s, S.w_r, &f)) {
            double v[4];
            To_Array(f, v);
            Shift(v);
            for (int i = 0; i < n; ++i) fvec[i] = sc[i] * v[i] - S.target[i];
        } else {
            std::fill(fvec, fvec + n, 0.0);
        }
        Test_Converged(n, x, fvec, iflag);
    } else if (*iflag == 2) {
        if (n == 3) Count_Jacobian();
        std::fill(fjac, fjac + ld * n, 0.0);
        double dR[4][4];
        if (!Resultant_Derivatives(s, dR)) return;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) fjac[i + ld * j] = sc[i] * dR[j][i];
    }
}

}  // namespace

void XMasque_Surface_Equations(int*, double* x, double* fvec, double* fjac, int* ld, int* iflag) {
    Surface_System(x, fvec, fjac, *ld, iflag, true);
}

void XMasque_Surface_Angle_Equations(int*, double* x, double* fvec, double* fjac, int* ld,
                                     int* iflag) {
    Surface_System(x, fvec, fjac, *ld, iflag, false);
}

void XMasque_Limit_Equations_3(int*, double* x, double* fvec, double* fjac, int* ld, int* iflag) {
    Limit_System(3, x, fvec, fjac, *ld, iflag);
}

void XMasque_Limit_Equations_4(int*, double* x, double* fvec, double* fjac, int* ld, int* iflag) {
    Limit_System(4, x, fvec, fjac, *ld, iflag);
}

void XMasque_Equilibrium_Equations_3(int*, double* x, double* fvec, double* fjac, int* ld,
                                     int* iflag) {
    Equilibrium_System(3, x, fvec, fjac, *ld, iflag);
}

void XMasque_Equilibrium_Equations_4(int*, double* x, double* fvec, double* fjac, int* ld,
                                     int* iflag) {
    Equilibrium_System(4, x, fvec, fjac, *ld, iflag);
}

void XMasque_Reset_Eval_Counts() {
    S.residual_count = S.jacobian_count = 0;
}

void XMasque_Get_Eval_Counts(int32_t* residuals, int32_t* jacobians) {
    if (residuals) *residuals = S.residual_count;
    if (jacobians) *jacobians = S.jacobian_count;
}

int32_t XMasque_Set_Eval_Counting(int32_t on) {
    const int32_t previous = S.counting;
    S.counting = on;
    return previous;
}

// ---------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------

namespace {

void End_Solution() {
    S.model = nullptr;
    S.target = nullptr;
}

}  // namespace

int XMasque_Equilibrium_Solve(Composite_Section_Model* model, const XMasque_Forces* F,
                              const Solver_Options* options, double w_r, Equilibrium_Result* result,
                              int32_t flags) {
    Set_Options(options);
    S.w_r = w_r;
    S.model = model;
    double T[4];
    To_Array(*F, T);
    XMasque_Section_Values v{};
    XMasque_Calc_Section_Values(model, kAllGroups, 1, &v);
    S.y_r = v.yc;
    S.z_r = v.zc;
    XMasque_Solver_Scales(T);
    if (!(flags & XMASQUE_SOLVE_START_GIVEN)) XMasque_Elastic_Start(T, &result->state);
    Shift_And_Scale(T);
    S.target = T;
    const int n = XMasque_Model_Field_Active(model) ? 4 : 3;
    double x[4];
    Variables_Of(result->state, x, n);
    const Solution r = Run_Hybrj(
        n == 4 ? XMasque_Equilibrium_Equations_4 : XMasque_Equilibrium_Equations_3, n, x, options);
    result->status = r.info + 1;
    result->state = State_Of(x, n);
    if (result->state.kappa == 0) result->state.theta = 0;
    result->state.theta = Angle_0_2pi(result->state.theta);
    result->residual = r.norm;
    result->iterations = r.iterations;
    End_Solution();
    return result->status == 0;
}

int XMasque_Equilibrium(Composite_Section_Model* model, const XMasque_Forces* F, double w_r,
                        const Solver_Options* options, Equilibrium_Result* result, int32_t flags) {
    if (!model || !F || !result) return 0;
    result->status = 1;
    if (XMasque_Equilibrium_Solve(model, F, options, w_r, result, flags)) return 1;
    if (flags & XMASQUE_SOLVE_NO_FALLBACK) return 0;
    Strain_Plane_Result L{};
    L.status = 1;
    if (!XMasque_Strain_Plane_Solve(model, F, w_r, options, &L, 0, 1.0) || L.load_factor == 0)
        return 0;
    int iterations = result->iterations + L.iterations;
    int ok = 0;
    for (double f : {8.0, 4.0, 2.0, 1.0}) {
        const double s = 1 / (L.load_factor * f);
        result->state = {L.state.theta, s * L.state.eps0, s * L.state.kappa, s * L.state.w};
        result->status = 1;
        XMasque_Initial_Strain_Factor = s;
        ok = XMasque_Equilibrium_Solve(model, F, options, w_r, result,
                                       flags | XMASQUE_SOLVE_START_GIVEN);
        XMasque_Initial_Strain_Factor = 1.0;
        iterations += result->iterations;
        if (ok) break;
    }
    result->iterations = iterations;
    return ok;
}

int XMasque_Limit_In_Direction(Composite_Section_Model* model, const XMasque_Forces* F,
                               const Solver_Options* options, double w_r, double y_r, double z_r,
                               Strain_Plane_Result* result, int32_t flags, double limit) {
    if (!model || !result) return 0;
    result->status = 1;
    const Scoped_Value<double> target_utilisation(S.u_target, limit);
    Set_Options(options);
    S.model = model;
    S.w_r = w_r;
    S.y_r = y_r;
    S.z_r = z_r;
    double given[4] = {};
    if (F) To_Array(*F, given);
    double T[4];
    std::copy(given, given + 4, T);
    Shift(T);
    S.target = T;
    S.basis_current = 0;
    S.a1 = S.a2 = 1.0;
    const bool fourth = XMasque_Model_Field_Active(model) != 0;
    if (!(flags & XMASQUE_SOLVE_START_GIVEN)) {
        result->state = {};
        double start[2];
        if (XMasque_Limit_Start(model, given, start, w_r, y_r, z_r))
            XMasque_Limit_State(model, start, &result->state);
        result->state.w = 0;
        if (fourth && T[3] != 0) {
            // Improve the start by the best combination with a pure
            // fourth-component state.
            XMasque_Strain_State Q = {0, 0, 0, T[3] < 0 ? 10.0 : -10.0};
            double u;
            if (Utilisation(model, Q, &u) && u > 0) Q.w = S.u_target * Q.w / u;
            XMasque_Forces f{};
            XMasque_Element_Integrals(model, &Q, w_r, &f);
            double RQ[4];
            To_Array(f, RQ);
            XMasque_Strain_State P = result->state;
            for (int pass = 0; pass < 10; ++pass) {
                if (!Utilisation(model, P, &u) || u <= 0) break;
                const double c = S.u_target / u;
                XMasque_Strain_State P1 = {P.theta, c * P.eps0, c * P.kappa, c * P.w};
                XMasque_Element_Integrals(model, &P1, w_r, &f);
                double RP[4];
                To_Array(f, RP);
                const double a11 = Dot(RP, RP, 4), a12 = Dot(RP, RQ, 4), a22 = Dot(RQ, RQ, 4);
                const double det = a11 * a22 - a12 * a12;
                if (det == 0) break;
                const double b1 = Dot(RP, given, 4), b2 = Dot(RQ, given, 4);
                const double a = (b1 * a22 - b2 * a12) / det, b = (a11 * b2 - a12 * b1) / det;
                const XMasque_Strain_State sa = {P1.theta, a * P1.eps0, a * P1.kappa, a * P1.w};
                const XMasque_Strain_State sb = {Q.theta, b * Q.eps0, b * Q.kappa, b * Q.w};
                XMasque_Sum_States(&sa, &sb, &P);
                Q = P1;
                std::copy(RP, RP + 4, RQ);
            }
            result->state = P;
        }
    }
    const int n = fourth ? 4 : 3;
    double x[4];
    Variables_Of(result->state, x, n);
    const Solution r =
        Run_Hybrj(n == 4 ? XMasque_Limit_Equations_4 : XMasque_Limit_Equations_3, n, x, options);
    result->status = r.info + 1;
    result->state = State_Of(x, n);
    result->state.theta = Angle_0_2pi(result->state.theta);
    XMasque_Element_Integrals(model, &result->state, w_r, &result->forces);
    result->residual = r.norm;
    result->iterations = r.iterations;
    double R[4];
    To_Array(result->forces, R);
    result->load_factor = Load_Factor(given, R, 4);
    result->utilisation = limit;
    End_Solution();
    return result->status == 0;
}

int XMasque_Limit_Surface_Solve(Composite_Section_Model* model, const XMasque_Forces* F,
                                const Solver_Options* options, double w_r, double y_r, double z_r,
                                Limit_Surface_Result* result, int32_t flags) {
    Set_Options(options);
    S.model = model;
    S.w_r = w_r;
    S.y_r = y_r;
    S.z_r = z_r;
    S.a1 = S.a2 = 1.0;
    S.variant = 2;
    double given[4];
    To_Array(*F, given);
    double T[4];
    std::copy(given, given + 4, T);
    Shift(T);
    if (!(flags & XMASQUE_SOLVE_START_GIVEN)) {
        double start[2] = {0, 16};
        XMasque_Limit_Start(model, given, start, w_r, y_r, z_r);
        result->theta = start[0];
        result->t = start[1];
    }
    S.target = T;
    S.target_moment = std::hypot(T[1], T[2]);
    S.basis_current = 0;
    double x[2] = {result->t, result->theta};
    const Solution r = Run_Hybrj(XMasque_Surface_Equations, 2, x, options);
    result->status = r.info + 1;
    result->t = x[0];
    result->theta = Angle_0_2pi(x[1]);
    double R[4] = {};
    if (Limit_Forces(result->theta, result->t, w_r, R)) result->forces = {R[0], R[1], R[2], R[3]};
    result->residual = r.norm;
    result->iterations = r.iterations;
    result->load_factor = Load_Factor(given, R, 3);
    End_Solution();
    return result->status == 0;
}

int XMasque_Limit_Surface(Composite_Section_Model* model, const XMasque_Forces* F, double w_r,
                          const Solver_Options* options, Limit_Surface_Result* result,
                          int32_t flags) {
    if (!model || !F || !result) return 0;
    double T[4], y_r, z_r;
    To_Array(*F, T);
    const double k = Reference_Enlargement(model, T, w_r, &y_r, &z_r);
    const XMasque_Forces Fk = {k * T[0], k * T[1], k * T[2], k * T[3]};
    result->status = 1;
    const int ok = XMasque_Limit_Surface_Solve(model, &Fk, options, w_r, y_r, z_r, result, flags);
    result->load_factor *= k;
    return ok;
}

namespace {

// The forces of one strain-plane solution, enlarged by k, and their
// reference point.
struct Plane_Problem {
    Composite_Section_Model* model;
    const Solver_Options* options;
    double w_r, y_r, z_r, k, u_lim;
    int32_t flags;
    double T[4];
    XMasque_Forces Fk;

    bool Surface_Stage(Strain_Plane_Result* result, int& iterations, double bound, double& f) const;
    int Bracketing_Stage(Strain_Plane_Result* result, int iterations, double f,
                         double direct_factor) const;
};

// Fallback stage: the ultimate state on the limit surface through the
// direction of the forces.  True when its state reaches the utilisation 1
// (the result holds it); otherwise the start factor f of the bracketing may
// change, from a near solution whose residual is below bound.
bool Plane_Problem::Surface_Stage(Strain_Plane_Result* result, int& iterations, double bound,
                                  double& f) const {
    Limit_Surface_Result L{};
    L.status = 1;
    const int lok = XMasque_Limit_Surface_Solve(model, &Fk, options, w_r, y_r, z_r, &L,
                                                flags & ~XMASQUE_SOLVE_START_GIVEN);
    iterations += L.iterations;
    if (lok && L.load_factor >= 0) {
        const double in[2] = {L.theta, L.t};
        XMasque_Strain_State E{};
        double u;
        if (XMasque_Limit_State(model, in, &E) && Utilisation(model, E, &u) &&
            std::fabs(u - 1) <= 0.001) {
            result->state = E;
            result->forces = L.forces;
            result->residual = L.residual;
            result->iterations = iterations;
            result->fallback_word = L.unused;
            result->load_factor = k * L.load_factor;
            result->utilisation = u;
            result->status = 0;
            return true;
        }
    } else if (!lok && L.load_factor > 0 && L.residual < bound) {
        f = L.load_factor / 2;
    }
    return false;
}

// Bracketing stage: equilibrium states at load factors around the one of
// the utilisation u_lim, narrowed until a direct solution from a near state
// succeeds or the bracket closes.
int Plane_Problem::Bracketing_Stage(Strain_Plane_Result* result, int iterations, double f,
                                    double direct_factor) const {
    // Search over the load factor with equilibrium states bracketing u_lim.
    struct End {
        double U = -1, f = -1;
        XMasque_Strain_State state{};
        double residual = 0;
    } low, high;
    bool have_low = false, have_high = false, near = false;
    for (int pass = 0; pass < 100; ++pass) {
        const XMasque_Forces Ff = {f * T[0], f * T[1], f * T[2], f * T[3]};
        Equilibrium_Result e{};
        e.status = 1;
        int eflags = 0;
        const End* from = nullptr;
        if (have_low && have_high) {
            const double q = (f - low.f) / (high.f - low.f);
            const XMasque_Strain_State &a = low.state, &b = high.state;
            const double gy =
                (1 - q) * a.kappa * std::cos(a.theta) + q * b.kappa * std::cos(b.theta);
            const double gz =
                (1 - q) * a.kappa * std::sin(a.theta) + q * b.kappa * std::sin(b.theta);
            e.state.eps0 = (1 - q) * a.eps0 + q * b.eps0;
            e.state.w = (1 - q) * a.w + q * b.w;
            e.state.kappa = std::hypot(gy, gz);
            e.state.theta = gy == 0 && gz == 0 ? 0.0 : std::atan2(gz, gy);
            eflags = XMASQUE_SOLVE_START_GIVEN;
        } else if (have_low && low.f > 0) {
            from = &low;
        } else if (have_high && high.f > 0) {
            from = &high;
        }
        if (from) {
            const double c = f / from->f;
            e.state = {from->state.theta, c * from->state.eps0, c * from->state.kappa,
                       c * from->state.w};
            eflags = XMASQUE_SOLVE_START_GIVEN;
        }
        const int eok = XMasque_Equilibrium_Solve(model, &Ff, options, w_r, &e, eflags);
        iterations += e.iterations;
        if (!eok) {
            f = have_low ? 0.75 * low.f + 0.25 * f : 0.25 * f;
            continue;
        }
        double U;
        const bool have_u = Utilisation(model, e.state, &U);
        if (have_u) {
            if (std::fabs(u_lim - U) <= 3 * u_lim) near = true;
            End& end = U <= u_lim ? low : high;
            (U <= u_lim ? have_low : have_high) = true;
            end = {U, f, e.state, e.residual};
        }
        if (near) {
            Strain_Plane_Result d = *result;
            d.state = e.state;
            const int dok = XMasque_Limit_In_Direction(model, &Fk, options, w_r, y_r, z_r, &d,
                                                       flags | XMASQUE_SOLVE_START_GIVEN, u_lim);
            iterations += d.iterations;
            if (dok && d.load_factor >= 0) {
                *result = d;
                result->iterations = iterations;
                result->load_factor *= k;
                return 1;
            }
        }
        if (!have_u) continue;
        if (!have_high) {
            const double g = have_low ? low.f * u_lim / low.U : 2 * f;
            f = have_low && g <= f ? 1.25 * f : g;
        } else if (!have_low) {
            const double g = high.f * u_lim / high.U;
            f = g >= f ? 0.75 * f : g;
        } else {
            if (high.f - low.f < 0.01 * low.f || u_lim - low.U < 0.01 * u_lim) break;
            const double q = (u_lim - low.U) / (high.U - low.U);
            f = q * high.f + (1 - q) * low.f;
        }
    }
    if (!have_low) {
        result->load_factor = direct_factor * k;
        result->iterations = iterations;
        return 0;
    }
    result->state = low.state;
    XMasque_Element_Integrals(model, &low.state, w_r, &result->forces);
    double R[4];
    To_Array(result->forces, R);
    const double tt = Dot(T, T, 4);
    result->load_factor = (tt > 0 ? Dot(T, R, 4) / tt : 0.0) * k;
    result->residual = low.residual;
    result->utilisation = low.U;
    result->status = 0;
    result->iterations = iterations;
    return 1;
}

}  // namespace

int XMasque_Strain_Plane_Solve(Composite_Section_Model* model, const XMasque_Forces* F, double w_r,
                               const Solver_Options* options, Strain_Plane_Result* result,
                               int32_t flags, double u_lim) {
    if (!model || !F || !result) return 0;
    result->load_factor = -1.0;
    double T[4], y_r, z_r;
    To_Array(*F, T);
    const double k = Reference_Enlargement(model, T, w_r, &y_r, &z_r);
    for (double& c : T) c *= k;
    Plane_Problem q{model, options, w_r, y_r, z_r, k, u_lim, flags, {}, {T[0], T[1], T[2], T[3]}};
    std::copy(T, T + 4, q.T);
    // Direct stage: the ultimate state in the direction of the forces.
    const int ok =
        XMasque_Limit_In_Direction(model, &q.Fk, options, w_r, y_r, z_r, result, flags, u_lim);
    if (ok && result->load_factor >= 0) {
        result->load_factor *= k;
        return 1;
    }
    double f = 1, bound = 0.1;
    if (!ok && result->load_factor > 0 && result->residual < 0.1) {
        f = result->load_factor / 2;
        bound = result->residual;
    }
    if (flags & XMASQUE_SOLVE_NO_FALLBACK) {
        result->load_factor *= k;
        return ok;
    }
    const double direct_factor = result->load_factor;
    int iterations = result->iterations;
    if (!(flags & XMASQUE_SOLVE_NO_SURFACE) && q.Surface_Stage(result, iterations, bound, f))
        return 1;
    return q.Bracketing_Stage(result, iterations, f, direct_factor);
}

int XMasque_Strain_Plane(Composite_Section_Model* model, const XMasque_Forces* F, double w_r,
                         const Solver_Options* options, Strain_Plane_Result* result,
                         int32_t flags) {
    return XMasque_Strain_Plane_Solve(model, F, w_r, options, result, flags, 1.0);
}

// ---------------------------------------------------------------------------
// Reinforcement design
// ---------------------------------------------------------------------------

namespace {

// Largest number of bracket steps of one design.
constexpr int kMaxDesignSteps = 200;

double Bounded_Log_W(double ln_w) {
    return std::clamp(ln_w, S.ln_w_min, S.ln_w_max);
}

double Safety_Of(Composite_Section_Model* model, const XMasque_Strain_State& s, double given) {
    double gamma = given;
    XMasque_Safety_Factor(model, &s, given, &gamma, nullptr);
    return gamma;
}

// Resultants of the state with factor w, moved to the reference point and scaled.
bool Scaled_Resultants(const XMasque_Strain_State& s, double w, double out[3]) {
    XMasque_Forces f{};
    if (!S.model || !XMasque_Element_Integrals(S.model, &s, w, &f)) return false;
    double v[4];
    To_Array(f, v);
    Shift(v);
    const double sc[3] = {S.s_N, S.s_M1, S.s_M2};
    for (int i = 0; i < 3; ++i) out[i] = sc[i] * v[i];
    return true;
}

// An end of the bracket of the design search.
struct Bracket_End {
    Strain_Plane_Result plane;
    double w;
    double e;
};

}  // namespace

void XMasque_Design_Equations(int*, double* x, double* fvec, double* fjac, int* ld, int* iflag) {
    const XMasque_Strain_State s = State_Of(x, 3);
    const double w = std::exp(Bounded_Log_W(x[3]));
    if (*iflag == 1) {
        Count_Residual();
        const double gamma = S.gamma_target > 0 ? S.gamma_target : Safety_Of(S.model, s, 0);
        double u;
        const double g = Utilisation(S.model, s, &u) ? 1 - u : 0.0;
        double R[3] = {};
        Scaled_Resultants(s, w, R);
        for (int i = 0; i < 3; ++i) fvec[i] = R[i] - gamma * S.target[i];
        fvec[3] = g;
        Test_Converged(4, x, fvec, iflag);
    } else if (*iflag == 2) {
        Count_Jacobian();
        std::fill(fjac, fjac + *ld * 4, 0.0);
        XMasque_Integrals I{};
        if (!S.model || !XMasque_Element_Integrals_All(S.model, &s, w, &I)) return;
        const double sc[3] = {S.s_N, S.s_M1, S.s_M2};
        for (int j = 0; j < 3; ++j) {
            double d[4];
            for (int i = 0; i < 4; ++i) d[i] = (j == 0 ? -1 : 1) * I.tangent[4 * j + i];
            Shift(d);
            for (int i = 0; i < 3; ++i) fjac[i + *ld * j] = sc[i] * d[i];
        }
        double R[3] = {}, R11[3] = {};
        const double wc = std::clamp(w, S.w_min, S.w_max);
        if (Scaled_Resultants(s, w, R) && Scaled_Resultants(s, 1.1 * w, R11) && wc * w != 0)
            for (int i = 0; i < 3; ++i) fjac[i + *ld * 3] = (R11[i] - R[i]) * 10 / (wc * w);
        for (int j = 0; j < 3; ++j) {
            double xa[4], xb[4], ua, ub;
            std::copy(x, x + 4, xa);
            std::copy(x, x + 4, xb);
            xa[j] -= 0.001;
            xb[j] += 0.001;
            if (Utilisation(S.model, State_Of(xa, 3), &ua) &&
                Utilisation(S.model, State_Of(xb, 3), &ub))
                fjac[3 + *ld * j] = (ua - ub) * 500;
        }
    }
}

namespace {

// The direct solution of the design system from the state and w of the
// result: status 0 when it converged.
void Direct_Design(Composite_Section_Model* model, const XMasque_Forces* T, double gamma_l,
                   const Solver_Options* options, Design_Result* result) {
    Set_Options(options);
    XMasque_Section_Values v{};
    XMasque_Calc_Section_Values(model, kAllGroups, 1, &v);
    Solver_Scope scope(model, v.yc, v.zc);
    const double saved_w = S.w_r;
    S.w_r = 1.0;
    S.gamma_target = gamma_l;
    double target[4];
    To_Array(*T, target);
    XMasque_Solver_Scales(target);
    Shift_And_Scale(target);
    S.target = target;
    double x[4];
    Variables_Of(result->plane.state, x, 3);
    x[3] = Bounded_Log_W(std::log(std::max(result->w, 0.0)));
    const Solution r = Run_Hybrj(XMasque_Design_Equations, 4, x, options);
    Strain_Plane_Result& p = result->plane;
    p.status = r.info + 1;
    p.residual = r.norm;
    result->w = std::exp(Bounded_Log_W(x[3]));
    result->code = 0;
    p.state = State_Of(x, 3);
    if (p.state.kappa == 0) p.state.theta = 0;
    p.state.theta = Angle_0_2pi(p.state.theta);
    p.iterations = r.iterations;
    XMasque_Forces f{};
    XMasque_Element_Integrals(model, &p.state, result->w, &f);
    p.forces = f;
    double Tv[4], Rv[4];
    To_Array(*T, Tv);
    To_Array(f, Rv);
    const double tt = Dot(Tv, Tv, 3);
    p.load_factor = tt > 0 ? Dot(Tv, Rv, 3) / tt : 0.0;
    S.w_r = saved_w;
    End_Solution();
}

// The ultimate state at factor w from the result's state, else from the
// solver's own start.
bool Plane_At(Composite_Section_Model* model, const XMasque_Forces* T, double w,
              const Solver_Options* options, Strain_Plane_Result* plane) {
    const XMasque_Strain_State start = plane->state;
    if (XMasque_Strain_Plane_Solve(model, T, w, options, plane, XMASQUE_SOLVE_START_GIVEN, 1.0))
        return true;
    plane->state = start;
    return XMasque_Strain_Plane_Solve(model, T, w, options, plane, 0, 1.0) != 0;
}

}  // namespace

int XMasque_Design_Reinforcement(Composite_Section_Model* model, const XMasque_Forces* T,
                                 const Design_Limits* limits, const Solver_Options* options,
                                 Design_Result* result) {
    if (result) result->plane.status = 1;
    if (!model || !T || !limits || !result) return 0;
    const double gamma_l = limits->gamma;
    const double w_lo = std::max(limits->w_min, 0.0), w_hi = std::max(w_lo, limits->w_max);
    S.w_min = w_lo;
    S.w_max = w_hi;
    S.ln_w_min = std::log(std::max(w_lo, 1e-10));
    S.ln_w_max = std::log(std::max(w_hi, 1e-10));
    int iterations = 0;
    auto finish = [&](int code, double w) {
        result->code = code;
        result->w = w;
        result->plane.iterations = iterations;
        return result->plane.status == 0 ? 1 : 0;
    };
    if (!XMasque_Strain_Plane_Solve(model, T, w_hi, options, &result->plane, 0, 1.0))
        return finish(4096, w_hi);
    iterations = result->plane.iterations;
    auto gamma_of = [&](const XMasque_Strain_State& s) {
        return gamma_l > 0 ? gamma_l : Safety_Of(model, s, 0);
    };
    const double rho = result->plane.load_factor / gamma_of(result->plane.state);
    if (rho < 0.999) return finish(2, w_hi);
    if (rho <= 1.001) return finish(0, w_hi);

    Bracket_End A{result->plane, w_hi, rho - 1};
    Bracket_End B = A;
    B.plane.state.eps0 = B.plane.state.kappa = 0;
    B.w = 0;
    B.e = -1;
    double e_prev = -1, d = 3.0;
    for (int step = 0; step < kMaxDesignSteps; ++step) {
        const double lo = std::min(A.w, B.w), hi = std::max(A.w, B.w);
        const double delta = (lo + 1) * 0.001;
        if (hi - lo <= delta) {
            const Bracket_End& end = B.w > A.w ? B : A;
            result->plane = end.plane;
            return finish(0, end.w);
        }
        if (hi <= w_lo + delta) {
            const Bracket_End& end = A.w == hi ? A : B;
            result->plane = end.plane;
            if (hi < w_lo - delta) {
                if (Plane_At(model, T, w_lo, options, &result->plane)) {
                    iterations += result->plane.iterations;
                    return finish(1, w_lo);
                }
                result->plane = end.plane;
            }
            return finish(1, hi);
        }
        const double q = A.e / (A.e - B.e);
        const double w_new = q * B.w + (1 - q) * A.w;
        const XMasque_Strain_State& sa = A.plane.state;
        const XMasque_Strain_State& sb = B.plane.state;
        const double gy =
            q * sb.kappa * std::cos(sb.theta) + (1 - q) * sa.kappa * std::cos(sa.theta);
        const double gz =
            q * sb.kappa * std::sin(sb.theta) + (1 - q) * sa.kappa * std::sin(sa.theta);
        XMasque_Strain_State P;
        P.eps0 = q * sb.eps0 + (1 - q) * sa.eps0;
        P.kappa = std::hypot(gy, gz);
        P.theta = gy == 0 && gz == 0 ? 0.0 : std::atan2(gz, gy);
        P.w = 0;

        if (std::fabs(A.e - e_prev) < d) {
            result->plane.state = P;
            result->w = w_new;
            Direct_Design(model, T, gamma_l, options, result);
            iterations += result->plane.iterations;
            if (result->plane.status == 0) return finish(0, result->w);
            d /= 2;
        }
        result->plane.state = P;
        if (!Plane_At(model, T, w_new, options, &result->plane)) return finish(4096, w_new);
        iterations += result->plane.iterations;
        const double e_new = result->plane.load_factor / gamma_of(result->plane.state) - 1;
        if (std::fabs(e_new) <= 0.001) return finish(0, w_new);
        if (A.e * e_new < 0) {
            B = A;
            e_prev = A.e;
        } else {
            B.e *= e_new / A.e >= 1 ? 0.5 : 1 - e_new / A.e;
        }
        A = {result->plane, w_new, e_new};
    }
    return finish(4096, A.w);
}
