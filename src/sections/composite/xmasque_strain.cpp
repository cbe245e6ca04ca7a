// Plane strain states of the composite model, their transfer between frames,
// force vectors in a frame and its base, the neutral axis, and the optional
// fourth strain component (a linear field stored with each group).
#include "sections/composite/xmasque_strain.h"

#include <cmath>
#include <numbers>

#include "foundation/constants.h"

namespace {
// One setting for the whole process: changing it switches the field checks below for every model
// at once.
int32_t g_mode = 0;
}  // namespace

int32_t XMasque_Get_Mode() {
    return g_mode;
}

// Replaces all mode bits and returns the new mode, not the former one; a caller that wants to
// restore the setting must read it with XMasque_Get_Mode first.
int32_t XMasque_Set_Mode(int32_t mode) {
    g_mode = mode;
    return g_mode;
}

// A field with its flag set but all three coefficients zero counts as inactive, as does a null
// field.
int XMasque_Field_Active(const XMasque_Group_Field* field) {
    return (g_mode & XMASQUE_MODE_FOURTH) && field && (field->flags & XMASQUE_FIELD_ACTIVE) &&
                   (field->c0 != 0 || field->c1 != 0 || field->c2 != 0)
               ? 1
               : 0;
}

double XMasque_Field_Value(const XMasque_Group_Field* field, double y, double z) {
    if (!XMasque_Field_Active(field)) return 0.0;
    return field->c0 + field->c1 * y + field->c2 * z;
}

// Tests only the mode and the model's own flag, not the groups, so it can return 1 while
// XMasque_Field_Active is 0 for a group.
int XMasque_Model_Field_Active(const Composite_Section_Model* model) {
    return (g_mode & XMASQUE_MODE_FOURTH) && model && (model->flags & XMASQUE_FIELDS_ACTIVE) ? 1
                                                                                             : 0;
}

int XMasque_Strain_To_Polar(const XMasque_Strain_Components* in, XMasque_Strain_State* out) {
    if (!in || !out) return 0;
    const XMasque_Strain_Components c = *in;
    const double k2 = c.gy * c.gy + c.gz * c.gz;
    out->eps0 = c.eps0;
    out->w = c.w;
    out->kappa = std::sqrt(k2);
    double theta = 0.0;
    // Without curvature the direction is undefined and θ becomes 0. Otherwise the negative half of
    // the atan2 range is raised by 2π: gy = 0, gz = -1 gives -π/2 and then 3π/2.
    if (k2 > 0) {
        theta = std::atan2(c.gz, c.gy);
        if (theta < 0) theta += kTwoPi;
    }
    out->theta = theta;
    return 1;
}

int XMasque_Strain_From_Polar(const XMasque_Strain_State* in, XMasque_Strain_Components* out) {
    if (!in || !out) return 0;
    const XMasque_Strain_State s = *in;
    out->eps0 = s.eps0;
    out->w = s.w;
    out->gy = s.kappa * std::cos(s.theta);
    out->gz = s.kappa * std::sin(s.theta);
    return 1;
}

// Takes the plane as constant, y gradient and z gradient, and reverses its sign. With factor 1,
// (1, 2, 0) becomes ε0 = -1, κ = 2, θ = π: the reversed gradient shows up as a half turn of θ,
// since κ is never negative here.
int XMasque_Plane_To_Strain_State(const double plane[3], double factor, XMasque_Strain_State* out) {
    if (!plane || !out) return 0;
    const XMasque_Strain_Components c = {-factor * plane[0], -factor * plane[1], -factor * plane[2],
                                         0.0};
    return XMasque_Strain_To_Polar(&c, out);
}

// Curvatures add as vectors, so opposite ones cancel; adding κ or θ directly would be wrong. A
// null operand counts as the zero state, and a null out still returns 1, unlike in
// XMasque_Sum_States.
int XMasque_Add_States(const XMasque_Strain_State* a, const XMasque_Strain_State* b,
                       XMasque_Strain_State* out) {
    const XMasque_Strain_State zero{};
    const XMasque_Strain_State A = a ? *a : zero, B = b ? *b : zero;
    const double cy = A.kappa * std::cos(A.theta) + B.kappa * std::cos(B.theta);
    const double cz = A.kappa * std::sin(A.theta) + B.kappa * std::sin(B.theta);
    if (!out) return 1;
    out->eps0 = A.eps0 + B.eps0;
    out->w = A.w + B.w;
    out->kappa = std::sqrt(cy * cy + cz * cz);
    // θ stays in (-π, π] here, whereas XMasque_Strain_To_Polar returns it without negative values.
    out->theta = cy * cy + cz * cz > 0 ? std::atan2(cz, cy) : 0.0;
    return 1;
}

int XMasque_Sum_States(const XMasque_Strain_State* a, const XMasque_Strain_State* b,
                       XMasque_Strain_State* out) {
    return out ? XMasque_Add_States(a, b, out) : 0;
}

int XMasque_State_To_Given_Frame(const XMasque_Strain_State* in, const XMasque_Frame* frame,
                                 XMasque_Strain_State* out, int frame_flags) {
    if (!in || !frame || !out) return 0;
    XMasque_Frame f;
    Geom_Invert_Frame(frame, &f, frame_flags);
    const XMasque_Strain_State s = *in;
    // The new ε0 is the strain of the plane at the inverted frame's origin point: ε0 = 1, κ = 2, θ
    // = 0 and f.y0 = 0.5 give 2. κ does not depend on the frame.
    out->eps0 = s.eps0 + s.kappa * (std::cos(s.theta) * f.y0 + std::sin(s.theta) * f.z0);
    // The difference is not reduced to one turn, so θ can come out negative.
    out->theta = s.theta - f.angle;
    out->kappa = s.kappa;
    out->w = s.w;
    return 1;
}

int XMasque_State_To_Frame(const XMasque_Strain_State* in, double y0, double z0, double alpha,
                           XMasque_Strain_State* out, int frame_flags) {
    const XMasque_Frame f = {y0, z0, alpha};
    return XMasque_State_To_Given_Frame(in, &f, out, frame_flags);
}

int XMasque_Forces_To_Given_Frame(const XMasque_Forces* in, const XMasque_Frame* frame,
                                  XMasque_Forces* out, int frame_flags) {
    if (!in || !frame || !out) return 0;
    XMasque_Frame f;
    Geom_Invert_Frame(frame, &f, frame_flags);
    const XMasque_Forces F = *in;
    // Moves the moments to the new origin before turning them; the order matters because y0 and z0
    // are measured along the unturned axes. A force N = 10 with M1 = 5 and f.z0 = 0.5 leaves m1 =
    // 0.
    double m1 = F.M1 - f.z0 * F.N, m2 = F.M2 + f.y0 * F.N;
    if (f.angle != 0) {
        const double c = std::cos(f.angle), s = std::sin(f.angle);
        const double t1 = c * m1 + s * m2, t2 = c * m2 - s * m1;
        m1 = t1;
        m2 = t2;
    }
    *out = {F.N, m1, m2, F.B};
    return 1;
}

int XMasque_Forces_To_Frame(const XMasque_Forces* in, double y0, double z0, double alpha,
                            XMasque_Forces* out, int frame_flags) {
    const XMasque_Frame f = {y0, z0, alpha};
    return XMasque_Forces_To_Given_Frame(in, &f, out, frame_flags);
}

// Undoes XMasque_Forces_To_Given_Frame for the same frame and flags by reversing its steps: first
// the opposite rotation, then the moments of N about the old origin.
int XMasque_Forces_From_Given_Frame(const XMasque_Forces* in, const XMasque_Frame* frame,
                                    XMasque_Forces* out, int frame_flags) {
    if (!in || !frame || !out) return 0;
    XMasque_Frame f;
    Geom_Invert_Frame(frame, &f, frame_flags);
    const XMasque_Forces F = *in;
    double m1 = F.M1, m2 = F.M2;
    if (f.angle != 0) {
        const double c = std::cos(f.angle), s = std::sin(f.angle);
        const double t1 = c * m1 - s * m2, t2 = s * m1 + c * m2;
        m1 = t1;
        m2 = t2;
    }
    *out = {F.N, m1 + f.z0 * F.N, m2 - f.y0 * F.N, F.B};
    return 1;
}

int XMasque_Forces_From_Frame(const XMasque_Forces* in, double y0, double z0, double alpha,
                              XMasque_Forces* out, int frame_flags) {
    const XMasque_Frame f = {y0, z0, alpha};
    return XMasque_Forces_From_Given_Frame(in, &f, out, frame_flags);
}

namespace {
// out = a + b element by element over n doubles; a missing operand counts as 0.
int Add_Arrays(const double* a, const double* b, double* out, int n) {
    if (!out) return 0;
    // Both operands are read at i before out is written there, so out may be the same array as a
    // or b.
    for (int i = 0; i < n; ++i) out[i] = (a ? a[i] : 0.0) + (b ? b[i] : 0.0);
    return 1;
}
}  // namespace

int XMasque_Add_Forces(const XMasque_Forces* a, const XMasque_Forces* b, XMasque_Forces* out) {
    // The sum treats the struct as a plain array of doubles; a member added without raising the
    // count 4 stops the build here instead of being left out of the sum.
    static_assert(sizeof(XMasque_Forces) == 4 * sizeof(double));
    return Add_Arrays(reinterpret_cast<const double*>(a), reinterpret_cast<const double*>(b),
                      reinterpret_cast<double*>(out), 4);
}

int XMasque_Add_Integrals(const XMasque_Integrals* a, const XMasque_Integrals* b,
                          XMasque_Integrals* out) {
    static_assert(sizeof(XMasque_Integrals) == 20 * sizeof(double));
    return Add_Arrays(reinterpret_cast<const double*>(a), reinterpret_cast<const double*>(b),
                      reinterpret_cast<double*>(out), 20);
}

// Writes min y, max y, min z, max z, from yl and zl when flag is set. If no node is found, bounds
// keeps its former content and the result is still 1.
int XMasque_Node_Bounds(const Composite_Section_Model* model, double bounds[4], int flag) {
    if (!model || !bounds) return 0;
    const int n = XMasque_Count_Nodes(model);
    bool first = true;
    for (int i = 0; i < n; ++i) {
        const XMasque_Node* node = XMasque_Get_Node(model, i);
        if (!node) continue;
        const double y = flag ? node->yl : node->y, z = flag ? node->zl : node->z;
        // The first node found sets all four bounds, so no artificial start value can enter the
        // result.
        if (first) {
            bounds[0] = bounds[1] = y;
            bounds[2] = bounds[3] = z;
            first = false;
        } else {
            bounds[0] = std::fmin(bounds[0], y);
            bounds[1] = std::fmax(bounds[1], y);
            bounds[2] = std::fmin(bounds[2], z);
            bounds[3] = std::fmax(bounds[3], z);
        }
    }
    return 1;
}

// Gives the direction angle of the axis and its point nearest the origin; axis[3] is not written.
int XMasque_Neutral_Axis(const Composite_Section_Model* model, const XMasque_Strain_State* state,
                         double axis[4]) {
    if (!model || !state || !axis) return 0;
    const double theta = state->theta, e0 = state->eps0, k = state->kappa;
    const double pi = std::numbers::pi;
    // The axis is perpendicular to the strain gradient, hence θ + π/2. Below -π/2 a full turn is
    // added to keep the angle from being negative: θ = -π gives 3π/2.
    axis[0] = theta < -pi / 2 ? theta + 2.5 * pi : theta + pi / 2;
    // With no curvature the axis lies far out, on the side given by the sign
    // of the strain (also for the zero state, where −ε0/κ is undefined).
    double e;
    // e is the signed distance along θ at which ε0 + κ·e vanishes: ε0 = -2, κ = 4 gives 0.5. The
    // ratio test limits |e| to 1e10 and avoids dividing by a tiny κ; beyond it the sign of -ε0/κ
    // is kept, and κ = 0 gives +1e10.
    if (k != 0 && std::fabs(e0) <= 1e10 * std::fabs(k))
        e = -e0 / k;
    else
        e = e0 * k > 0 ? -1e10 : 1e10;
    axis[1] = e * std::cos(theta);
    axis[2] = e * std::sin(theta);
    return 1;
}

// Evaluates the plane part of the state only, without w; y and z must be in the frame the state
// refers to.
int XMasque_Strain_At_Point(const Composite_Section_Model*, const XMasque_Strain_State* state,
                            double y, double z, double* strain) {
    if (!state || !strain) return 0;
    *strain =
        state->eps0 + state->kappa * (y * std::cos(state->theta) + z * std::sin(state->theta));
    return 1;
}
