// Plastic limit of thin-walled sections: the shear load factor iteration on
// the composite model of the section with strengths reduced for shear.
#include "sections/plastic/plo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/memory.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_elements.h"
#include "sections/composite/xmasque_model.h"
#include "sections/composite/xmasque_strain.h"
#include "sections/request/dwqb_composite.h"
#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_partial.h"

namespace {

// Counts each PLO_Evaluate call, failed ones included, across the whole process; nothing here
// resets it, so the cost of one calculation is the difference of two readings.
int32_t Evaluations = 0;
PLO_Check_Services Services{};

// Compared with a sum of squares, so forces count as zero once their combined magnitude is below
// 1e-6 in the solver's units.
constexpr double kZeroForces = 1e-12;
// Stands for an unlimited load factor when there are no forces, and for an unlimited utilisation
// when a factor is zero or negative.
constexpr double kNoFactor = 1000000.0;
// Bounds the stepping in Shear_Iteration and the loop in Brent_Search separately; Bisect ends by
// bracket width instead.
constexpr int kMaxSteps = 30;

// One evaluation of the iteration: lambda, the solver's limit state, the
// load factor f_sigma(lambda) and g = lambda - f_sigma.
struct Evaluation {
    double lambda = 0;
    Strain_Plane_Result r{};
    int32_t status = 0;
    double f = 0, g = 0;
};

// Restores the process-wide settings the calculation changes, on every
// return: the mode word, the model's options and the component factors.
struct Settings_Guard {
    Composite_Section_Model* model = nullptr;
    int32_t mode = 0;
    XMasque_Options options{};
    bool have_options = false;
    double factors[4] = {1, 1, 1, 1};
    // Set only once Set_Warping has saved the factors, so the destructor never writes back the
    // placeholder ones.
    bool have_factors = false;
    TSG_List* list = nullptr;
    TSG_Table* table = nullptr;

    ~Settings_Guard() {
        XMasque_Set_Mode(mode);
        if (have_options && model) XMasque_Set_Options(model, &options);
        if (have_factors) XMasque_Set_Law_Factors(factors);
        DWQB_Free_Partial_Sections(list);
        TSG_Free(table);
    }
};

// Rotates the pair in place by a radians: (1, 0) turned by 90 degrees becomes (0, 1). Both new
// values are computed before either is stored, because each needs both old ones.
void Turn(double* y, double* z, double a) {
    const double c = std::cos(a), s = std::sin(a);
    const double ty = *y * c - *z * s, tz = *z * c + *y * s;
    *y = ty;
    *z = tz;
}

// Reads the section currently held in DWQB_Global_Section, so that section must be set up first.
// The flags stay 0, which leaves warping to the stiffness criterion and requests the full
// iteration.
void Default_Settings(PLO_Settings* s) {
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    *s = {};
    s->angle = DWQB_Value(v, 14);
    s->y_r = DWQB_Value(v, 2);
    s->z_r = DWQB_Value(v, 3);
    s->y_m = DWQB_Value(v, 23);
    s->z_m = DWQB_Value(v, 24);
    s->tolerance = 0.001;
    s->L = 100.0;
}

double Combined_Utilisation(double f_tau, double f_sigma) {
    if (f_tau <= 0) return f_sigma <= 0 ? kNoFactor : std::max(1 / f_sigma, kNoFactor);
    if (f_sigma <= 0) return std::max(1 / f_tau, kNoFactor);
    const double U_tau = 1 / f_tau;
    double U_sigma = 1 / f_sigma;
    if (U_tau < 1 && U_sigma < 1)
        U_sigma = std::sqrt(U_tau * U_tau + (1 - U_tau * U_tau) * U_sigma * U_sigma);
    return std::max(U_tau, U_sigma);
}

}  // namespace

bool PLO_Check_Services_Registered() {
    return Services.get_code && Services.set_code && Services.factors;
}

// Hands back the previous set so that a caller can put it back later.
PLO_Check_Services PLO_Set_Check_Services(const PLO_Check_Services& services) {
    const PLO_Check_Services old = Services;
    Services = services;
    return old;
}

int32_t PLO_Evaluation_Count() {
    return Evaluations;
}

// Sets each line's steel law in the model for the shear stresses at lambda. Without a table the
// model is returned with its laws untouched. The changes stay in the model, so it always reflects
// the last lambda passed in.
Composite_Section_Model* Get_DWQB_PLO_TSG_Querschnitt(const double material[5],
                                                      const TSG_Table* table, double lambda) {
    if (!material) return nullptr;
    Composite_Section_Model* model = DWQB_Mask_For_Law(material);
    if (!model || !table) return model;
    const double limit = material[2] > 0 ? material[2] : 150;
    for (int i = 0; i < table->count; ++i) {
        const TSG_Stress_Row& row = table->rows[i];
        XMasque_Law* law = XMasque_Find_Law(model, row.number);
        if (!law) {
            std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n",
                         row.number);
            continue;
        }
        // The upper clamp keeps the strength above zero when a line's shear is used up: at
        // 0.9999995 the square root is still about 0.001, so the line keeps a thousandth of its
        // strength.
        const double r = std::clamp(lambda * row.U_tau, 0.0, 0.9999995);
        // Von Mises reduction, with the factor 10 turning kN/cm² into N/mm². For f_y = 23.5 and r
        // = 0.6 the strength is 235 * 0.8 = 188.
        const double f = 10 * material[0] * std::sqrt(1 - r * r);
        // The hardening modulus is a share of the unreduced strength over the limit strain, so it
        // doesn't change with lambda. With f_y = 23.5, limit 150 per mille and factor 0.001 it is
        // 0.001 * 235 * 1000 / 150 = 1.57.
        const double E_t = material[3] * (10 * material[0] * 1000 / limit);
        XMasque_Law_Params p{};
        if (!XMasque_Steel_Law_Params(10 * material[1], f, limit, E_t, &p) ||
            !XMasque_Copy_Law_Params(model, law, &p))
            return model;
    }
    // The options are read back first so that only the value and the stiffening bit change; all
    // other bits, including the one for the fourth component, pass through.
    XMasque_Options o{};
    XMasque_Get_Options(model, &o);
    o.value = material[4];
    if (material[4] > 0)
        o.word |= XMASQUE_OPT_STIFFEN;
    else
        o.word &= ~XMASQUE_OPT_STIFFEN;
    XMasque_Set_Options(model, &o);
    return model;
}

// Solves the strain plane for one lambda and returns 1 on success, 0 on failure with *status left
// at 0. The result is also an input: with XMASQUE_SOLVE_START_GIVEN in the flags its state is the
// solver's starting point.
int PLO_Evaluate(const Section_Force_Vector* forces, const double material[5],
                 const Solver_Options* options, double lambda, int warping, const TSG_Table* table,
                 double u_lim, Strain_Plane_Result* result, int32_t solver_flags, int32_t* status) {
    Composite_Section_Model* model = Get_DWQB_PLO_TSG_Querschnitt(material, table, lambda);
    ++Evaluations;
    if (status) *status = 0;
    if (!model || !forces || !result) return 0;
    // Converts kN and cm to kN and m: 500 kNcm becomes 5 kNm, and the bimoment takes the factor
    // twice. Without warping B is zeroed, so a load of bimoment alone then counts as no forces at
    // all.
    const XMasque_Forces F{forces->N, forces->M_y * 0.01, forces->M_z * 0.01,
                           warping ? forces->B * 0.0001 : 0.0};
    // Forces that are not numbers have no limit state (the solver would
    // report one).
    if (!std::isfinite(F.N + F.M1 + F.M2 + F.B)) return 0;
    if (F.N * F.N + F.M1 * F.M1 + F.M2 * F.M2 + F.B * F.B < kZeroForces) {
        *result = {};
        result->forces = F;
        result->load_factor = kNoFactor;
        result->utilisation = 1.0;
        // Combines PLO_EVALUATED, PLO_NO_NORMAL and PLO_PRINT_FACTORS; Find_Limit recognises a
        // section loaded by shear alone from the middle one.
        if (status) *status = 0x1001001;
        return 1;
    }
    if (!XMasque_Strain_Plane_Solve(model, &F, 1.0, options, result, solver_flags, u_lim)) return 0;
    if (status) *status |= 0x1000001;
    return 1;
}

namespace {

// One evaluation of the plastic limit at the shear load factor lambda,
// from a start state when one is given.
struct Evaluator {
    // Holds references only, so the forces, material and options must outlive the evaluator; in
    // PLO_Calc they do.
    const Section_Force_Vector& F;
    const PLO_Material& material;
    const Solver_Options& options;
    bool warping;
    const TSG_Table* table;
    int32_t solver_flags;

    bool operator()(double lambda, const XMasque_Strain_State* start, Evaluation& e) const {
        // Clearing comes before *start is read, so start must not point into e.
        e = {};
        e.lambda = lambda;
        int32_t flags = solver_flags;
        if (start) {
            e.r.state = *start;
            flags |= XMASQUE_SOLVE_START_GIVEN;
        }
        if (!PLO_Evaluate(&F, material.law, &options, lambda, warping, table, material.u_lim, &e.r,
                          flags, &e.status))
            return false;
        e.f = e.r.load_factor;
        // Strengths fall as lambda grows, so f falls and g rises. The limit is the zero of g: a
        // negative g means that lambda can still grow, a positive one that it is too large.
        e.g = lambda - e.f;
        return true;
    }
};

// The solver's mode and options with or without the fourth component
// (warping), as the settings and the section's warping stiffness ask;
// true with warping.
bool Set_Warping(Settings_Guard& guard, const PLO_Settings& s, int32_t& solver_flags) {
    // Needs the guard's mode, model and options filled beforehand, since the new settings are
    // derived from these saved ones.
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    const double I_w = DWQB_Value(v, 30), I_t = DWQB_Value(v, 9);
    // PLO_SET_NO_WARPING wins over PLO_SET_WARPING. With neither set, the section's stiffnesses
    // decide: for the default L = 100 warping is included when I_w exceeds about 0.0042 * I_t.
    const bool warping =
        !(s.flags & PLO_SET_NO_WARPING) &&
        ((s.flags & PLO_SET_WARPING) || I_w > I_t * s.L * s.L * 4.1666666666666667e-07);
    XMasque_Options o = guard.options;
    solver_flags = 0;
    if (!warping) {
        o.word &= ~XMASQUE_OPT_FOURTH;
        XMasque_Set_Mode(guard.mode & ~XMASQUE_MODE_FOURTH);
        // The factors must be saved before they are overwritten below; have_factors then makes the
        // guard put them back.
        XMasque_Get_Law_Factors(guard.factors);
        guard.have_factors = true;
        const double off[4] = {1, 1, 1, 0};
        XMasque_Set_Law_Factors(off);
    } else {
        o.word |= XMASQUE_OPT_FOURTH;
        XMasque_Set_Mode(guard.mode | XMASQUE_MODE_FOURTH);
        solver_flags = XMASQUE_SOLVE_NO_SURFACE;
    }
    XMasque_Set_Options(guard.model, &o);
    return warping;
}

// Brent's method on [lo, hi] (g(lo) <= 0 < g(hi)); true when it closed on
// one of the bracket's ends (final_eval set), false when bisection has to
// finish the search.
bool Brent_Search(const Evaluator& evaluate, Evaluation& lo, Evaluation& hi, double tol,
                  double tol_u, Evaluation& final_eval) {
    // b is the current best estimate, a the one before it, and c the end across the root from b.
    // Starting with c = b makes the first pass set c to a and so establishes the bracket.
    double a = lo.lambda, fa = lo.g, b = hi.lambda, fb = hi.g;
    double c = b, fc = fb, d = b - a, e = d;
    for (int k = 0; k < kMaxSteps; ++k) {
        // b and c have ended up on the same side of the root, so c goes back to a, which lies on
        // the other side, and the step history restarts.
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            e = d = b - a;
        }
        // Swaps the ends so that b always has the smaller residual; the stopping test and the
        // interpolation rely on this.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2e-12 * std::fabs(b) + 0.5 * tol_u;
        const double xm = 0.5 * (c - b);
        // Only complete evaluations may be returned, and those exist for lo and hi. If b matches
        // neither within tol_u, the search stops and Bisect finishes on the narrowed bracket.
        if (std::fabs(fb) <= tol || std::fabs(xm) <= tol1) {
            if (std::fabs(b - lo.lambda) <= tol_u) {
                final_eval = lo;
                return true;
            } else if (std::fabs(b - hi.lambda) <= tol_u) {
                final_eval = hi;
                return true;
            }
            break;
        }
        // Interpolation is tried only while the earlier step was long enough and the residual is
        // shrinking; otherwise the bracket is halved.
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double sr = fb / fa;
            double p, q;
            // Two distinct points allow only a secant step; three allow inverse quadratic
            // interpolation.
            if (a == c) {
                p = 2 * xm * sr;
                q = 1 - sr;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = sr * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (sr - 1);
            }
            // Moves the sign into q so that p is not negative, which the acceptance test below
            // requires.
            if (p > 0) q = -q;
            p = std::fabs(p);
            const double min1 = 3 * xm * q - std::fabs(tol1 * q);
            const double min2 = std::fabs(e * q);
            // Accepts the interpolated step only if it stays within about three quarters of the
            // way to c and is less than half the step before last. This stops slow or wild
            // interpolation from stalling the search.
            if (2 * p < std::min(min1, min2)) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        // Moves by at least tol1 towards c, so that a tiny step cannot evaluate practically the
        // same lambda again.
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
        // Start from the strain states of the bracket's ends, mixed.
        const double width = hi.lambda - lo.lambda;
        // Weight of the upper end: for a bracket from 1.0 to 1.4 and b = 1.1, w is 0.25 and the
        // lower state contributes three quarters. The states are mixed as components because
        // angles don't average: 350 and 10 degrees would give 180.
        const double w = width != 0 ? (b - lo.lambda) / width : 0.5;
        XMasque_Strain_Components cl{}, ch{}, cm{};
        XMasque_Strain_From_Polar(&lo.r.state, &cl);
        XMasque_Strain_From_Polar(&hi.r.state, &ch);
        cm.eps0 = (1 - w) * cl.eps0 + w * ch.eps0;
        cm.gy = (1 - w) * cl.gy + w * ch.gy;
        cm.gz = (1 - w) * cl.gz + w * ch.gz;
        cm.w = (1 - w) * cl.w + w * ch.w;
        XMasque_Strain_State start{};
        XMasque_Strain_To_Polar(&cm, &start);
        Evaluation n;
        // A mixed start state can lead the solver astray, so a failure is tried again without one
        // before the search is given up.
        if (!evaluate(b, &start, n) && !evaluate(b, nullptr, n)) break;
        fb = n.g;
        // Only points strictly inside the bracket replace an end, chosen by the sign of g, so the
        // bracket can only shrink.
        if (b > lo.lambda && b < hi.lambda) (n.g <= 0 ? lo : hi) = n;
    }
    return false;
}

// Bisection of [lo, hi] down to tol; false when an evaluation failed.
bool Bisect(const Evaluator& evaluate, Evaluation& lo, Evaluation& hi, double tol,
            Evaluation& final_eval) {
    // Each pass halves the bracket: a width of 1 needs ten passes to get below 0.001. Only
    // hi.lambda is used, because Shear_Iteration may pass an upper end that was never evaluated.
    while (hi.lambda - lo.lambda > tol) {
        Evaluation m;
        if (!evaluate(0.5 * (lo.lambda + hi.lambda), nullptr, m)) return false;
        if (std::fabs(m.g) <= tol) {
            final_eval = m;
            return true;
        }
        (m.g > 0 ? hi : lo) = m;
    }
    final_eval = lo;
    return true;
}

// Shear iteration lambda = f_sigma(lambda), starting from the evaluation
// lo at lambda 0; false when an evaluation failed.
bool Shear_Iteration(const Evaluator& evaluate, Evaluation lo, double tol, double tol_u,
                     double u_tau, Evaluation& final_eval) {
    // At this factor the shear utilisation is used up, so it caps lambda. Find_Limit calls this
    // only with u_tau of at least tol_u, which rules out a division by zero.
    const double lambda_max = 1 / u_tau;
    // The factor at full strength is an upper estimate of the limit, since shear only lowers
    // strengths. With u_tau = 0.5 and lo.f = 1.5 the cap is 2 and the start is min(1.8, 1.5) =
    // 1.5.
    double lambda = std::min(0.9 * lambda_max, lo.f);
    // Makes the tolerance relative for factors above 1: 0.001 becomes 0.0015 at lambda 1.5.
    if (lambda > 1) tol *= lambda;
    Evaluation hi;
    bool done = false, bisect = false, brent = false;
    for (int step = 1; step <= kMaxSteps && !done && !brent && !bisect; ++step) {
        Evaluation e;
        if (!evaluate(lambda, nullptr, e)) return false;
        if (std::fabs(e.g) <= tol) {
            final_eval = e;
            done = true;
        } else if (e.g < 0) {
            lo = e;
            // The section still carries more than lambda right at the cap, so shear governs and
            // this evaluation is the limit.
            if (lambda_max - lambda <= tol) {
                final_eval = e;
                done = true;
            } else {
                // Covers 90 % of the remaining gap each time: from 1.5 with a cap of 2 it goes to
                // 1.95, then 1.995.
                lambda += 0.9 * (lambda_max - lambda);
                if (step == kMaxSteps) {
                    hi = {};
                    hi.lambda = lambda;
                    bisect = true;
                }
            }
        } else {
            // The first lambda that is too large closes the bracket with the last one that was too
            // small, and ends the stepping.
            hi = e;
            if (lo.g > 0)
                bisect = true;
            else
                brent = true;
        }
    }
    if (brent) done = Brent_Search(evaluate, lo, hi, tol, tol_u, final_eval);
    // Bisect runs whenever no limit has been accepted yet, on the bracket as Brent_Search left it.
    return done || Bisect(evaluate, lo, hi, tol, final_eval);
}

// The limit found: the shear load factor f_tau, the evaluation at it and
// the flags of the way it was found.
struct Limit {
    int32_t flags = 0;
    bool no_iteration = false;
    double f_tau = 0;
    Evaluation final_eval;
};

// The shear load factor at the plastic limit, without iteration where the
// settings allow it; false when an evaluation failed.
bool Find_Limit(const Evaluator& evaluate, const PLO_Settings& s, double u_tau, Limit& l) {
    // The floor keeps a tolerance of zero usable. Shear below tol_u is ignored: for 0.001 that is
    // a utilisation under 0.00001, and 100 / tol, used below as the factor without shear, is the
    // reciprocal of that threshold.
    const double tol = std::max(s.tolerance, 1e-6);
    const double tol_u = tol * 0.01;
    const bool shear = u_tau >= tol_u;
    if (s.flags & PLO_SET_NO_ITERATION) {
        Evaluation e;
        if (shear) {
            double lambda = 1 / u_tau;
            // Tests a point between 1 and the shear limit rather than the limit itself, where no
            // strength would be left for the normal forces: for u_tau = 0.25, lambda goes from 4
            // to 1 + (2 - 1) / 2 = 1.5.
            if (lambda > 1) lambda = 1 + (std::sqrt(lambda) - 1) / 2;
            // A failed evaluation or a factor below 1 is not an error here; control falls through
            // to the full iteration.
            if (evaluate(lambda, nullptr, e) && e.f >= 1) {
                l.no_iteration = true;
                l.f_tau = (e.status & PLO_NO_NORMAL) ? 1 / u_tau : lambda;
                l.final_eval = e;
                return true;
            }
        } else if (evaluate(0, nullptr, e)) {
            l.no_iteration = true;
            l.flags |= PLO_NO_SHEAR;
            l.f_tau = 100 / tol;
            l.final_eval = e;
            return true;
        }
    }
    Evaluation lo;
    if (!evaluate(0, nullptr, lo)) return false;
    const double f0 = lo.f;
    // The status flag is needed beside the comparison: with a very small tolerance, 100 / tol
    // exceeds the factor that PLO_Evaluate reports for zero forces.
    if ((lo.status & PLO_NO_NORMAL) || 100 / tol < f0) {
        l.flags |= shear ? PLO_NO_NORMAL : PLO_NO_NORMAL | PLO_NO_SHEAR;
        l.f_tau = shear ? 1 / u_tau : 100 / tol;
        l.final_eval = lo;
    } else if (!shear) {
        l.flags |= PLO_NO_SHEAR;
        l.f_tau = 100 / tol;
        l.final_eval = lo;
    } else {
        if (!Shear_Iteration(evaluate, lo, tol, tol_u, u_tau, l.final_eval)) return false;
        l.f_tau = l.final_eval.lambda;
    }
    return true;
}

// The forces of the limit state integrated with all four components when
// the iteration left warping out.
XMasque_Forces Limit_Forces(Composite_Section_Model* model, const Evaluation& final_eval,
                            XMasque_Strain_State& limit, bool warping) {
    XMasque_Forces L = final_eval.r.forces;
    if (!warping) {
        // Switches the fourth component on for this one integration and then restores the settings
        // in force at entry. The model must already carry the strengths for the limit found, as
        // PLO_Calc arranges.
        const int32_t mode = XMasque_Get_Mode();
        XMasque_Options now{};
        XMasque_Get_Options(model, &now);
        double factors[4];
        XMasque_Get_Law_Factors(factors);
        XMasque_Set_Mode(mode | XMASQUE_MODE_FOURTH);
        XMasque_Options with = now;
        with.word |= XMASQUE_OPT_FOURTH;
        XMasque_Set_Options(model, &with);
        const double ones[4] = {1, 1, 1, 1};
        XMasque_Set_Law_Factors(ones);
        XMasque_Element_Integrals(model, &limit, 1.0, &L);
        XMasque_Set_Law_Factors(factors);
        XMasque_Set_Options(model, &now);
        XMasque_Set_Mode(mode);
    }
    return L;
}

// The result record from the limit found.
void Assemble_Result(PLO_Result& R, const Limit& l, const Section_Force_Vector& forces,
                     const PLO_Settings& s, Composite_Section_Model* model, bool warping) {
    const Evaluation& final_eval = l.final_eval;
    const double f_tau = l.f_tau;
    R.flags |= l.flags | final_eval.status | PLO_VALID | (warping ? 0 : PLO_NO_WARPING);
    R.f_tau = f_tau;
    R.f_sigma = final_eval.f;
    // After a converged iteration both factors agree within the tolerance; they differ when shear
    // governs at the cap or when nothing was iterated.
    R.f = std::min(f_tau, R.f_sigma);
    R.U = R.f > 0 ? 1 / R.f : kNoFactor;
    if (l.no_iteration) {
        R.flags |= PLO_NO_ITERATION;
        R.U = Combined_Utilisation(f_tau, R.f_sigma);
    }
    // Without normal forces there is no limit strain state, and the fields below keep the zeros
    // set by PLO_Calc.
    if (!(R.flags & PLO_NO_NORMAL)) {
        R.limit = final_eval.r.state;
        double axis[4] = {};
        XMasque_Neutral_Axis(model, &R.limit, axis);
        R.neutral_angle = axis[0];
        R.neutral_y0 = axis[1] * 100;
        R.neutral_z0 = axis[2] * 100;
        const XMasque_Forces L = Limit_Forces(model, final_eval, R.limit, warping);
        R.N = L.N;
        R.B = L.B * 10000;
        // Undoes the transformation of PLO_Calc in reverse order: first the shift to the reference
        // point, then the rotation, with metres turned back into centimetres.
        R.M_y = 100 * L.M1 - s.z_r * L.N;
        R.M_z = 100 * L.M2 + s.y_r * L.N;
        if (s.angle != 0) Turn(&R.M_y, &R.M_z, -s.angle);
    }
    if (!(l.flags & PLO_NO_SHEAR)) {
        // Scales the caller's own forces, which were never rotated, so no turning back is needed.
        R.V_y = forces.V_y * f_tau;
        R.V_z = forces.V_z * f_tau;
        R.T = forces.T * f_tau;
        R.T_w = forces.T_w * f_tau;
    }
}

// The rows of the partial-section table into *rows, in previous where it is
// large enough; false when memory ran out.
bool Copy_Rows(const TSG_Table* table, const TSG_List* list, PLO_Rows*& previous, PLO_Rows** rows) {
    // Table rows and list nodes are paired by index, so the list must keep the order it had when
    // the table was built.
    const int n = table->count;
    PLO_Rows* out = previous;
    // A block that is too small is freed and the caller's pointer cleared, so that it can't be
    // freed twice.
    if (!out || out->capacity < n) {
        PLO_Free_Rows(previous);
        previous = nullptr;
        out = static_cast<PLO_Rows*>(Mem_Calloc("plo", __LINE__, "PLO_Rows", 1, sizeof(PLO_Rows)));
        if (out) {
            out->rows = static_cast<PLO_Line_Row*>(
                Mem_Calloc("plo", __LINE__, "PLO_Line_Row", n > 0 ? n : 1, sizeof(PLO_Line_Row)));
            out->capacity = n;
            if (!out->rows) {
                PLO_Free_Rows(out);
                out = nullptr;
            }
        }
        if (!out) return 0;
    }
    out->count = n;
    for (int i = 0; i < n; ++i) {
        const TSG_Node& node = list->nodes[i];
        out->rows[i] = {node.number, node.kind, table->rows[i], node.area};
    }
    *rows = out;
    return true;
}

}  // namespace

// Returns 1 with a result, or 0 with U left at -1 if the calculation itself failed. On entry *rows
// must be null or a block from an earlier call; it is taken over and either reused or freed, so
// old pointers into it become invalid.
int PLO_Calc(const Section_Force_Vector* forces, const PLO_Material* material,
             const PLO_Settings* settings, PLO_Result* result, PLO_Rows** rows) {
    PLO_Rows* previous = nullptr;
    if (rows) {
        previous = *rows;
        *rows = nullptr;
    }
    auto fail = [&]() {
        PLO_Free_Rows(previous);
        return 0;
    };
    if (!result) return fail();
    *result = {};
    result->U = -1.0;
    if (!forces || !material) return fail();

    Settings_Guard guard;
    // Saved straight away, because the guard's destructor sets the mode unconditionally.
    guard.mode = XMasque_Get_Mode();
    Composite_Section_Model* model = DWQB_Mask_For_Law(material->law);
    if (!model) return fail();
    guard.model = model;
    guard.have_options = XMasque_Get_Options(model, &guard.options) != 0;

    if (!DWQB_Build_Partial_Sections(&guard.list, 0)) return fail();
    // Sorting has to precede TSG_Build, since Copy_Rows later matches nodes and table rows by
    // position.
    DWQB_Sort_Partial_Sections(guard.list);
    // Stays set even if a later step fails, so the return value and U tell whether there is a
    // result, not this flag.
    result->flags |= PLO_VALID;

    PLO_Settings s;
    if (settings)
        s = *settings;
    else
        Default_Settings(&s);
    int32_t solver_flags = 0;
    const bool warping = Set_Warping(guard, s, solver_flags);

    // Works on a copy, because Assemble_Result needs the forces in the caller's axes.
    Section_Force_Vector F = *forces;
    if (s.angle != 0) {
        Turn(&F.V_y, &F.V_z, s.angle);
        Turn(&F.M_y, &F.M_z, s.angle);
    }
    // Moves the moments to the reference point: N = 100 kN with z_r = 2 cm adds 200 kNcm to M_y.
    F.M_y += s.z_r * F.N;
    F.M_z -= s.y_r * F.N;

    const double f_y = material->law[0];
    if (!TSG_Build(&F, guard.list, f_y, &guard.table, 0, 0)) return fail();
    const TSG_Table* table = guard.table;
    const Solver_Options options{0.0001, 100};
    const Evaluator evaluate{F, *material, options, warping, table, solver_flags};
    Limit limit;
    if (!Find_Limit(evaluate, s, table->U_max, limit)) return fail();

    // Assembly.
    if (!Get_DWQB_PLO_TSG_Querschnitt(material->law, table,
                                      (limit.flags & PLO_NO_SHEAR) ? 0 : limit.f_tau))
        return fail();
    Assemble_Result(*result, limit, *forces, s, model, warping);
    // No call to fail() here: Copy_Rows fails only after it has released the previous block.
    if (rows && !Copy_Rows(table, guard.list, previous, rows)) return 0;
    return 1;
}

int PLO_Calc_Check_Part(const Section_Force_Vector* forces, const PLO_Material* material,
                        const Section_Request* check, Profile_Values* part, int32_t,
                        PLO_Result* result, PLO_Rows** rows) {
    PLO_Settings s;
    Default_Settings(&s);
    if (Services.get_code) s.flags = Services.get_code(check, part);
    const float* factors = Services.factors ? Services.factors(check, part) : nullptr;
    // Slot 2 is where PLO_Prepare_Check_Part stores the tolerance, so preparation has to come
    // first; a cleared slot gives 0, which Find_Limit raises to its minimum.
    if (factors) s.tolerance = factors[2];
    return PLO_Calc(forces, material, &s, result, rows);
}

// Imported sections qualify before any name is looked at. Catalogue profiles are judged by the
// type their name gives, all others by the request code; flat and round bars are excluded either
// way.
int PLO_Applicable(const Section_Request* check, int, const Profile_Name_Record* name) {
    if (!DWQB_Outline_Option || !check || !name) return 0;
    if (check->request_code == PROFILE_REQUEST_IMPORTED) return 1;
    if (check->catalogue_number > 0) {
        // One character longer than the name field, so the copy ends in a null even when the name
        // fills the field.
        char text[PROFILE_NAME_LENGTH + 1] = {};
        std::memcpy(text, name->name, PROFILE_NAME_LENGTH);
        const int type = Profile_Type_Of_Name(text);
        return type != PROFILE_TYPE_FLAT && type != PROFILE_TYPE_ROUND;
    }
    return check->request_code != PROFILE_REQUEST_FLAT_BAR &&
           check->request_code != PROFILE_REQUEST_ROUND_BAR;
}

int PLO_Prepare_Check_Part(const PLO_Check_Values* values, const Section_Request* check,
                           Profile_Values* part, const Profile_Name_Record* name) {
    float* factors = Services.factors ? Services.factors(check, part) : nullptr;
    // Cleared before the eligibility test, so a section that doesn't qualify keeps no factors from
    // an earlier run.
    if (factors)
        for (int i = 0; i < 6; ++i) factors[i] = 0;
    if (!PLO_Applicable(check, 0, name) || !part || !factors) return 2;
    static const PLO_Check_Values kBuiltIn{0, {0.001, 150.0, 0.001, 1.0}};
    const PLO_Check_Values& v = values ? *values : kBuiltIn;
    factors[0] = factors[1] = 1.0f;
    for (int i = 0; i < 4; ++i) factors[2 + i] = static_cast<float>(v.r[i]);
    // The four plastic-limit values that the member check hands to the
    // material law: limit strain, hardening factor, option value (none) and
    // the solver's limit utilisation.  The first real, the tolerance, stays
    // in the factor block for PLO_Calc_Check_Part.
    part->plastic_limit[0] = static_cast<float>(v.r[1]);
    part->plastic_limit[1] = static_cast<float>(v.r[2]);
    part->plastic_limit[2] = 0.0f;
    part->plastic_limit[3] = static_cast<float>(v.r[3]);
    // Keeps the low 20 bits of the word, where the settings flags lie, and adds the marker bit: a
    // word of 0x2 is stored as 0x1000002.
    if (Services.set_code) Services.set_code(check, part, (v.word & 0xfffff) | 0x1000000);
    return 4;
}

// Linear search that returns the first match. The pointer leads into the block itself and is valid
// only until the rows are freed or passed to PLO_Calc again.
PLO_Line_Row* PLO_Find_Row(const PLO_Rows* rows, int32_t number, int* index) {
    if (index) *index = -1;
    if (!rows || !rows->rows) return nullptr;
    for (int i = 0; i < rows->count; ++i)
        if (rows->rows[i].number == number) {
            if (index) *index = i;
            return &rows->rows[i];
        }
    return nullptr;
}

void PLO_Free_Rows(PLO_Rows* rows) {
    if (!rows) return;
    // Copes with a block whose row array is null, which Copy_Rows relies on when the second
    // allocation fails.
    if (rows->rows) Mem_Free("plo", __LINE__, "PLO_Line_Row", rows->rows);
    Mem_Free("plo", __LINE__, "PLO_Rows", rows);
}

int PLO_Match_First_Word(const void* item, const void* key) {
    if (!item || !key) return 0;
    int32_t a, b;
    // Copying the bytes avoids any demand on the alignment or type of the item.
    std::memcpy(&a, item, sizeof a);
    std::memcpy(&b, key, sizeof b);
    return a == b;
}

int PLO_Match_Third_Word(const void* item, const void* key) {
    if (!item || !key) return 0;
    int32_t a, b;
    // Reads at byte offset 8, so the item must be at least 12 bytes long.
    std::memcpy(&a, static_cast<const char*>(item) + 2 * sizeof(int32_t), sizeof a);
    std::memcpy(&b, key, sizeof b);
    return a == b;
}
