// Preparation of the stress-strain laws into tables of strain segments, each a
// normalised shape (parabola-rectangle and power curve of EN 1992-1-1 3.1.7,
// bilinear steel of EN 1992-1-1 3.2.7, rounded-knee curves ...), so that the
// integration can work piece by piece.
#include <algorithm>
#include <cmath>

#include "sections/composite/xmasque_laws.h"

namespace {

constexpr double kInf = XMASQUE_FLT_MAX;

enum Shape : int32_t {
    NONE = -1,
    CONSTANT = 0,
    LINEAR = 1,
    PARABOLA = 2,
    POWER = 3,
    RATIONAL = 4,
    CUBIC_RATIONAL = 5,
    CIRCULAR = 6,
};

XMasque_Law_Segment Empty_Segment() {
    XMasque_Law_Segment s{};
    s.scale = 1.0;
    s.type = NONE;
    return s;
}

// Tangent of a segment's own shape at a strain, without the law modification.
double Raw_Tangent(const XMasque_Law_Segment& s, double eps) {
    if (s.type <= CONSTANT) return 0.0;
    if (s.type == LINEAR) return s.sigma_amp * s.scale;
    return s.sigma_amp * s.scale * XMasque_Law_Derivative(s.type, (eps - s.eps_ref) * s.scale, s.p);
}

// Collects the segments of one law in order of rising strain and keeps the
// tangent steps between neighbours.
class Segment_Builder {
  public:
    explicit Segment_Builder(XMasque_Law_Table& table) : table_(table) {
        table_.count = 0;
        for (auto& s : table_.segments) s = Empty_Segment();
    }

    // Appends a segment covering (previous upper bound, upper]; returns it, or
    // null when the table is full.
    XMasque_Law_Segment* Add(double upper, double ref, Shape type, double base = 0.0,
                             double amp = 0.0, double scale = 1.0, double p = 0.0) {
        if (table_.count >= XMASQUE_MAX_SEGMENTS) return nullptr;
        XMasque_Law_Segment& s = table_.segments[table_.count];
        s = Empty_Segment();
        s.eps_upper = upper;
        s.eps_ref = ref;
        s.type = type;
        s.sigma_base = base;
        s.sigma_amp = amp;
        s.scale = scale;
        s.p = p;
        if (table_.count > 0) {
            XMasque_Law_Segment& prev = table_.segments[table_.count - 1];
            prev.tangent_step += Raw_Tangent(s, prev.eps_upper);
        }
        s.tangent_step = -Raw_Tangent(s, upper);
        ++table_.count;
        return &s;
    }

    // Constant stress, or no stress when it is 0.
    XMasque_Law_Segment* Constant(double upper, double ref, double stress) {
        return stress != 0.0 ? Add(upper, ref, CONSTANT, stress) : Add(upper, ref, NONE);
    }

    // σ = base + slope·(ε − ref)
    XMasque_Law_Segment* Linear(double upper, double ref, double base, double slope) {
        return Add(upper, ref, LINEAR, base, slope, 1.0, 1.0);
    }

    // Constant or, with stiffening (d > 0), linear with slope d.
    XMasque_Law_Segment* Outer(double upper, double ref, double stress, double d) {
        return d > 0.0 ? Linear(upper, ref, stress, d) : Constant(upper, ref, stress);
    }

    XMasque_Law_Segment* Last() {
        return table_.count > 0 ? &table_.segments[table_.count - 1] : nullptr;
    }

  private:
    XMasque_Law_Table& table_;
};

// Shape of the curve up to the strength, by curve family and exponent.
Shape Curve_Shape(int32_t family, double n) {
    if (family == 1 || family == 3) return RATIONAL;
    if (family == 2 || family == 4) return CUBIC_RATIONAL;
    if (n == 2) return PARABOLA;
    if (n == 1) return LINEAR;
    return POWER;
}

// Families 5 and 6: symmetric elastic-plastic curve with a rounded knee
// (s is the elastic modulus).  Family 6 falls to 0 between eZ and eu.
void Prepare_Knee_Curve(Segment_Builder& b, const XMasque_Law_Params& P, int32_t family, double d) {
    double fD = P.betaD, fZ = P.betaZ, E = P.steigung;
    const double eD = P.epsD, eZ = P.epsZ, eu = std::fabs(P.epsu), n = P.exponent;
    const double e_el = E > 0 ? fZ / E : 0.0;
    double f1 = std::max(fD, fZ);
    double e1 = e_el, m = 2.01;
    if (fD > fZ && eD > e_el) {
        e1 = eD;
        m = std::max(2.01, (eD - e_el) * E / (fD - fZ));
    }
    // A negative exponent reduces the strengths; it is applied to both sides
    // so that the law stays symmetric.
    if (n < 0) {
        if (f1 + n <= 0) {
            fZ = f1 = E = 0.0;
        } else {
            fZ = std::max(fZ + n, 0.0);
            f1 += n;
            E = e_el > 0 ? fZ / e_el : 0.0;
        }
    }
    const bool f5 = family == 5;
    const bool eu_finite = eu < kInf;

    if (eu_finite) b.Outer(-eu, -eu, f5 ? -f1 : 0.0, d);
    if (eZ < eu) {
        if (f5)
            b.Constant(-eZ, -eZ, -f1);
        else
            b.Linear(-eZ, -eZ, -f1, f1 / (eZ - eu));
    }
    if (e1 < eZ) b.Constant(-e1, -e1, -f1);
    const double knee_amp = (f1 - fZ) * (m - 1) / (m - 2);  // m >= 2.01
    const double knee_scale = e1 > e_el ? std::sqrt(m * (m - 2)) / ((e1 - e_el) * (m - 1)) : 1.0;
    if (e_el < e1) b.Add(-e_el, -e1, CIRCULAR, -f1, knee_amp, knee_scale, m);
    if (e_el > 0) {
        b.Linear(0.0, 0.0, 0.0, E);
        b.Linear(e_el, 0.0, 0.0, E);
    }
    if (e_el < e1) b.Add(e1, e1, CIRCULAR, f1, -knee_amp, -knee_scale, m);
    if (e1 < eZ) b.Constant(eZ, eZ, f1);
    if (eZ < eu) {
        if (f5)
            b.Constant(eu, eZ, f1);
        else
            b.Linear(eu, eZ, f1, -f1 / (eu - eZ));
    }
    if (eu_finite) b.Outer(kInf, eu, f5 ? f1 : 0.0, d);
}

// General scheme: compression-limited and symmetric laws of every family but
// 5 and 6.
void Prepare_General(Segment_Builder& b, const XMasque_Law& law, bool symmetric, double lower,
                     double upper, double d) {
    const XMasque_Law_Params& P = law.params;
    const int32_t family = XMasque_Law_Family(law.type_word);
    const double fD = P.betaD, fZ = P.betaZ, eD = P.epsD, eZ = P.epsZ, n = P.exponent;
    const double s = P.steigung;

    // 1. Below the lower limit strain.
    if (lower > -kInf) b.Outer(lower, lower, family == 4 ? 0.0 : (lower - eD) * s - fD, d);

    // 2. Post-peak range (lower, eD].
    if (lower < eD) {
        if ((family == 3 || family == 4) && n == 0)
            b.Add(eD, eD, NONE);
        else if (family == 4)
            b.Add(eD, eD, LINEAR, -fD, fD / (lower - eD), 1.0, 1.0);
        else if (family == 3)
            b.Add(eD, 0.0, RATIONAL, 0.0, -fD, 1.0 / eD, n);
        else if (s == 0)
            b.Constant(eD, eD, -fD);
        else
            b.Linear(eD, eD, -fD, s);
    }

    // 3. Compression curve (eD, 0].
    const XMasque_Law_Segment* compression = nullptr;
    if (eD < 0) {
        if (n != 0)
            compression = b.Add(0.0, 0.0, Curve_Shape(family, n), 0.0, -fD, 1.0 / eD, n);
        else
            b.Add(0.0, 0.0, NONE);
    }

    // 4. Tension curve (0, eZ] and the tension reached at its end.
    double reached = symmetric ? fZ : 0.0;
    double plateau_start = eZ;
    if (eZ <= 0) {
        // No tension curve: the plateau (eZ, upper] follows directly.
        if (symmetric) {
            if (s != 0)
                b.Linear(upper, eZ, fZ, s);
            else
                b.Constant(upper, eZ, fZ);
        } else {
            if (s != 0)
                b.Linear(upper, eZ, 0.0, s);
            else
                b.Add(upper, eZ, NONE);
        }
        if (upper < kInf) b.Outer(kInf, upper, (upper - eZ) * s + reached, d);
        return;
    }
    if (symmetric) {
        if (n != 0)
            b.Add(eZ, 0.0, Curve_Shape(family, n), 0.0, fZ, 1.0 / eZ, n);
        else
            b.Add(eZ, 0.0, NONE);
    } else if (fZ != 0) {
        if (family == 9) {
            b.Add(eZ, 0.0, LINEAR, 0.0, fZ, 1.0 / eZ, 1.0);
            reached = fZ;
        } else if (family == 7 && compression) {
            // Starts with the tangent of the compression curve at 0.
            double t0 = 0.0;
            XMasque_Segment_Stress(compression, 1.0, 0.0, nullptr, &t0);
            const double p = std::max(0.0, t0 / (fZ / eZ));
            b.Add(eZ, 0.0, POWER, 0.0, fZ, 1.0 / eZ, p);
            reached = fZ;
        } else {
            XMasque_Law_Segment* rise = b.Add(eZ, 0.0, LINEAR, 0.0, fZ, 1.0 / eZ, 1.0);
            if (family == 8) {
                const double r = P.residual_ratio, k = P.softening_length;
                if (k <= 0) {
                    if (rise) rise->stress_step = (r - 1) * fZ;
                } else {
                    plateau_start = (k + 1) * eZ;
                    b.Add(plateau_start, eZ, LINEAR, fZ, (r - 1) * fZ, 1.0 / (k * eZ), 1.0);
                }
                reached = r * fZ;
            } else if (family == 7) {
                reached = fZ;  // without a compression curve: linear, no cut-off
            } else {
                if (rise) rise->stress_step = -fZ;  // tension cut off at eZ
                reached = 0.0;
            }
        }
    }

    // 5. Tension plateau (eZ, upper].
    if (plateau_start < upper) {
        if (s != 0)
            b.Linear(upper, plateau_start, reached, s);
        else
            b.Constant(upper, plateau_start, reached);
    }

    // 6. Above the upper limit strain.
    if (upper < kInf) b.Outer(kInf, upper, (upper - eZ) * s + reached, d);
}

// Drops a segment into its successor where the two continue each other.
void Merge(XMasque_Law_Table& t, const XMasque_Law_Params& P) {
    const double strain_span = std::fabs(P.epsZ) + std::fabs(P.epsD);
    const double bound = 1e-10 * (std::fabs(P.betaD) + std::fabs(P.betaZ));
    int out = 0;
    for (int i = 0; i < t.count; ++i) {
        const XMasque_Law_Segment& next = t.segments[i];
        if (out > 0) {
            const XMasque_Law_Segment& a = t.segments[out - 1];
            const bool smooth =
                std::fabs(a.stress_step) + std::fabs(a.tangent_step) * strain_span < bound;
            bool merge = false;
            if (smooth && a.type == next.type) {
                if (a.type == CONSTANT)
                    merge = true;
                else if (a.type == LINEAR && strain_span > 0)
                    merge = std::fabs(a.sigma_amp * a.scale - next.sigma_amp * next.scale) <
                            bound / strain_span;
            }
            if (merge) {
                t.segments[out - 1] = next;
                continue;
            }
        }
        t.segments[out++] = next;
    }
    for (int i = out; i < t.count; ++i) t.segments[i] = Empty_Segment();
    t.count = out;
}

}  // namespace

int XMasque_Prepare_Law(XMasque_Law* law, const XMasque_Options* options) {
    if (!law) return 0;
    // The tables made anew: a trimmed table becomes whole again.
    XMasque_Count_Model_Change();
    const XMasque_Options opt = options ? *options : XMasque_Options{};
    const XMasque_Law_Params& P = law->params;
    XMasque_Law_Table& t = law->table;

    // Initial strain state (its fourth value stays as it is).
    if (opt.word & XMASQUE_OPT_NO_INITIAL) {
        t.initial = XMasque_Strain_State{};
    } else {
        t.initial.theta = P.init_angle;
        t.initial.eps0 = P.epsV;
        t.initial.kappa = P.init_curvature;
    }

    double lower, upper;
    const bool symmetric = XMasque_Law_Strain_Range(law, &lower, &upper) == 2;

    // Stiffening slope beyond the limit strains.
    double d = 0.0;
    const bool excluded = symmetric ? (opt.word & XMASQUE_OPT_NO_STIFFEN_SYM)
                                    : (opt.word & XMASQUE_OPT_NO_STIFFEN_COMP);
    if ((opt.word & XMASQUE_OPT_STIFFEN) && opt.value > 0 && !excluded) {
        const double span = std::fabs(P.epsZ) + std::fabs(P.epsD);
        if (span > 0) d = (std::fabs(P.betaD) + std::fabs(P.betaZ)) * opt.value / span;
    }

    Segment_Builder b(t);
    if (P.exponent >= 10000) {
        // Rigid-plastic: −fD in compression, fZ in tension.
        XMasque_Law_Segment* c = b.Constant(0.0, 0.0, P.betaD > 0 ? -P.betaD : 0.0);
        b.Constant(kInf, 0.0, P.betaZ > 0 ? P.betaZ : 0.0);
        c->stress_step = P.betaD + P.betaZ;
        return 1;
    }
    const int32_t family = XMasque_Law_Family(law->type_word);
    if (family == 5 || family == 6)
        Prepare_Knee_Curve(b, P, family, d);
    else
        Prepare_General(b, *law, symmetric, lower, upper, d);
    Merge(t, P);
    return 1;
}

int XMasque_Prepare_Laws(Composite_Section_Model* model) {
    if (!model) return 0;
    model->flags &= ~XMASQUE_HAS_INITIAL;
    int ok = 1;
    const int n = XMasque_Count_Laws(model);
    for (int i = 0; i < n; ++i) {
        XMasque_Law* law = XMasque_Get_Law(model, i);
        if (!XMasque_Prepare_Law(law, &model->options)) {
            ok = 0;
            continue;
        }
        if (ok && (law->table.initial.eps0 != 0 || law->table.initial.kappa != 0))
            model->flags |= XMASQUE_HAS_INITIAL;
    }
    model->flags |= XMASQUE_LAWS_PREPARED;
    return ok;
}

int XMasque_Trim_Laws(Composite_Section_Model* model, int mode) {
    if (!model) return 0;
    XMasque_Prepare_Laws(model);
    XMasque_Count_Model_Change();
    const int n = XMasque_Count_Laws(model);
    for (int i = 0; i < n; ++i) {
        XMasque_Law* law = XMasque_Get_Law(model, i);
        if (!law) continue;
        XMasque_Law_Table& t = law->table;
        if (mode == 1) {
            // Keep the tension part only.
            for (int k = 0; k < t.count && t.segments[k].eps_upper <= 0; ++k)
                t.segments[k] = Empty_Segment();
        } else if (mode == 2) {
            // Keep the compression part only.
            for (int k = t.count - 1; k >= 0 && t.segments[k].eps_upper > 0; --k)
                t.segments[k] = Empty_Segment();
        }
    }
    model->flags |= XMASQUE_LAWS_PREPARED;
    return 1;
}
