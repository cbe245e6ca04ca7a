// Composite link of the thin-walled section model.
#include "sections/request/dwqb_composite.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "foundation/constants.h"
#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_solve.h"
#include "sections/grades/grades_steel.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"

namespace {

constexpr double kToModel = 0.01;  // cm to m

// State of the link (one set per program).
struct Slot {
    Composite_Section_Model* model = nullptr;
    int failed = 0;
};
struct Link_State {
    DWQB_Client* client = nullptr;
    double key = 0.0;
    Slot cached;    // the client's model
    Slot slots[2];  // 0: default steel law, 1: the given law
    XMasque_Law_Params default_law{};
    int default_prepared = 0;
    double law[5] = {0, 0, 150, 0.0001, 0};  // parameters of slot 1
} L;

bool Outline_Mode() {
    return (DWQB_Global_Section.flags & DWQB_FLAG_OUTLINE) || DWQB_Outline_Option;
}

void Release_Client_Model() {
    if (L.cached.model && L.client && L.client->release)
        L.client->release(L.cached.model, L.client->user);
    L.cached = {};
}

// Released by DWQB_Clear_Model: the built models and the client's model.
void Clear_Link() {
    for (Slot& s : L.slots) {
        XMasque_Delete_Model(s.model);
        s = {};
    }
    Release_Client_Model();
}

[[maybe_unused]] const bool kHooked = (DWQB_Clear_Composite_Link = Clear_Link, true);

// Elastic-plastic steel of the grade S235 (EN table) with f_y / 1.1 for the
// largest plate thickness of the section, 150 per mille and a hardening slope
// of f_y / 1.1 / 150.
void Prepare_Default_Law() {
    if (L.default_prepared) return;
    L.default_prepared = 1;
    const int32_t id = STGUETE_EN | 5;
    const Steel_Grade_Record* grade = StGuete_Get_Record(id);
    if (!grade) {
        L.default_law = {};
        return;
    }
    // The grade table is in mm, the section in cm.
    const double fy = StGuete_Get_fy(id, 10 * DWQB_Section_Part_Values.value[DWQB_PV_T_MAX]) / 1.1;
    XMasque_Steel_Law_Params(grade->E, fy, 150, fy / 150, &L.default_law);
}

// 3 x 3 system of the integrals A, Sy, Sz, yy, yz, zz (order of DWQB_Part);
// false when singular.
bool Solve_3(const double* I, const double rhs[3], double c[3]) {
    const double M[3][3] = {{I[DWQB_INT_A], I[DWQB_INT_Y], I[DWQB_INT_Z]},
                            {I[DWQB_INT_Y], I[DWQB_INT_YY], I[DWQB_INT_YZ]},
                            {I[DWQB_INT_Z], I[DWQB_INT_YZ], I[DWQB_INT_ZZ]}};
    if (M[0][0] == 0) return false;
    // Elimination on the first column, then the reduced 2 x 2 system.
    double r[2][2], b[2];
    for (int i = 0; i < 2; ++i) {
        const double f = M[i + 1][0] / M[0][0];
        for (int j = 0; j < 2; ++j) r[i][j] = M[i + 1][j + 1] - f * M[0][j + 1];
        b[i] = rhs[i + 1] - f * rhs[0];
    }
    const double det = r[0][0] * r[1][1] - r[0][1] * r[1][0];
    if (det == 0) return false;
    c[1] = (b[0] * r[1][1] - r[0][1] * b[1]) / det;
    c[2] = (r[0][0] * b[1] - r[1][0] * b[0]) / det;
    c[0] = (rhs[0] - M[0][1] * c[1] - M[0][2] * c[2]) / M[0][0];
    return true;
}

// Integrals of c0 + c1 y + c2 z times 1, y and z.
void Moments_Of(const double* I, const double c[3], double out[3]) {
    out[0] = c[0] * I[DWQB_INT_A] + c[1] * I[DWQB_INT_Y] + c[2] * I[DWQB_INT_Z];
    out[1] = c[0] * I[DWQB_INT_Y] + c[1] * I[DWQB_INT_YY] + c[2] * I[DWQB_INT_YZ];
    out[2] = c[0] * I[DWQB_INT_Z] + c[1] * I[DWQB_INT_YZ] + c[2] * I[DWQB_INT_ZZ];
}

// Adds c0 + c1 y + c2 z (cm) to the field of every group and scales it.
void Change_Fields(Composite_Section_Model* model, const double d[3], double scale) {
    for (int i = 0, n = XMasque_Count_Groups(model); i < n; ++i) {
        XMasque_Group* g = XMasque_Get_Group(model, i);
        if (!g) continue;
        XMasque_Group_Field f = g->field;
        f.c0 = (f.c0 + d[0] * 0.0001) * scale;
        f.c1 = (f.c1 + d[1] * kToModel) * scale;
        f.c2 = (f.c2 + d[2] * kToModel) * scale;
        f.flags |= XMASQUE_FIELD_ACTIVE;
        XMasque_Set_Group_Field(g, &f);
    }
}

// The points of a line's outline in their order (m): every edge in use
// from its start, in 2 × its segments or one piece.
void Outline_Points(const DWQB_Line* line, std::vector<double>& y, std::vector<double>& z) {
    std::size_t count = 0;
    for (const DWQB_Outline_Edge& e : line->outline)
        if ((e.flags & DWQB_EDGE_SET) && !(e.flags & DWQB_EDGE_UNSET))
            count += e.segments > 0 ? 2 * std::size_t(e.segments) : 1;
    y.resize(count);
    z.resize(count);
    std::size_t p = 0;
    for (const DWQB_Outline_Edge& e : line->outline) {
        if (!(e.flags & DWQB_EDGE_SET) || (e.flags & DWQB_EDGE_UNSET)) continue;
        const int n = e.segments > 0 ? 2 * e.segments : 1;
        // An arc's points as the solve's polygon integrals kept them.
        const DWQB_Arc_Points kept =
            (e.flags & DWQB_EDGE_ARC) ? DWQB_Find_Arc_Points(&e) : DWQB_Arc_Points{};
        DWQB_Edge_Points points;
        if (kept.count != n + 1) DWQB_Edge_Points_Init(&points, &e);
        for (int k = 0; k < n; ++k, ++p) {
            double yk, zk;
            if (kept.count == n + 1)
                yk = kept.y[k], zk = kept.z[k];
            else
                DWQB_Edge_Point_At(&points, -1 + 2.0 * k / n, &yk, &zk);
            y[p] = yk * kToModel;
            z[p] = zk * kToModel;
        }
    }
}

// Linear fit of the warping ordinate about the pole over the line's outline.
void Line_Warping_Field(DWQB_Composite_Context& c, const DWQB_Line* line) {
    const auto* r = reinterpret_cast<const DWQB_Line_Result*>(line->result);
    if (!r) return;
    const double* O = r->entry.outline;
    const double* C = r->entry.centreline;
    const double* W = r->entry.sectorial;  // ω, ωy, ωz, ω² about the model origin
    // Pole change: ω_P = ω + a0 + a1·y + a2·z.
    const double a0 = c.pole_y * r->centroid[1] - c.pole_z * r->centroid[0];
    const double a[3] = {a0, c.pole_z, -c.pole_y};
    double La[3];
    Moments_Of(C, a, La);
    const double rhs[3] = {W[0] + La[0], W[1] + La[1], W[2] + La[2]};
    const double LL = a[0] * La[0] + a[1] * La[1] + a[2] * La[2];
    c.omega2 += W[3] + 2 * (a[0] * W[0] + a[1] * W[1] + a[2] * W[2]) + LL;
    double k[3];
    if (!Solve_3(O, rhs, k)) return;
    double m[3];
    Moments_Of(O, k, m);
    c.field2 += k[0] * m[0] + k[1] * m[1] + k[2] * m[2];
    c.field += m[0];
    c.field_y += m[1];
    c.field_z += m[2];
    XMasque_Group_Field f{k[0] * 0.0001, k[1] * kToModel, k[2] * kToModel, XMASQUE_FIELD_ACTIVE, 0};
    XMasque_Set_Group_Field(c.group, &f);
}

struct Mode_Guard {
    int32_t mode = XMasque_Get_Mode();
    ~Mode_Guard() { XMasque_Set_Mode(mode); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Composite model from the thin-walled model
// ---------------------------------------------------------------------------

int DWQB_Composite_New_Model(DWQB_Part*, void* context) {
    auto& c = *static_cast<DWQB_Composite_Context*>(context);
    c.model = XMasque_New_Model(++c.models, 0);
    return c.model != nullptr;
}

int DWQB_Composite_Line_Group(DWQB_Part_Item* item, void* context) {
    auto& c = *static_cast<DWQB_Composite_Context*>(context);
    const DWQB_Line* line = item ? item->line : nullptr;
    if (!line || !c.model) return 0;
    ++c.groups;
    XMasque_Law* law = XMasque_New_Law(line->id, 2, "DWQB", &c.law);
    if (!law) return 0;
    if (!XMasque_Add_Law(c.model, law)) {
        XMasque_Free_Law(law);
        return 0;
    }
    c.group = XMasque_New_Area_Group(line->id, law);
    if (!c.group) return 0;
    if (!XMasque_Add_Group(c.model, c.group)) {
        XMasque_Free_Group(c.group);
        c.group = nullptr;
        return 0;
    }
    const bool shear_line =
        line->kind != 0 || (line->result && line->result->kind == DWQB_PART_SHEAR_LINE);
    if (shear_line) return 1;
    std::vector<double> y, z;
    Outline_Points(line, y, z);
    const int count = int(y.size());
    // One closed chain of nodes and edges in the model's blocks.
    const int edges =
        XMasque_Store_Chain(c.model, c.group, y.data(), z.data(), count, true, c.nodes, c.edges);
    if (edges < 0) return 0;
    c.nodes += count;
    c.edges += edges;
    Line_Warping_Field(c, line);
    return 1;
}

int DWQB_Composite_Warping_Fit(DWQB_Part* root, void* context) {
    auto& c = *static_cast<DWQB_Composite_Context*>(context);
    if (!root || !c.model) return 1;
    const double* O = root->outline;
    // Shift that makes the sum of the fields orthogonal to 1, y and z.
    const double rhs[3] = {-c.field, -c.field_y, -c.field_z};
    double d[3];
    if (Solve_3(O, rhs, d)) {
        double m[3];
        Moments_Of(O, d, m);
        c.field2 += 2 * (d[0] * c.field + d[1] * c.field_y + d[2] * c.field_z) + d[0] * m[0] +
                    d[1] * m[1] + d[2] * m[2];
        Change_Fields(c.model, d, 1.0);
    }
    const double F = c.omega2, G = c.field2;
    if (std::fabs(F - G) > 1e-8 * (std::fabs(F) + std::fabs(G)) &&
        std::fabs(G) > 1e-8 * std::fabs(F)) {
        const double zero[3] = {};
        Change_Fields(c.model, zero, std::sqrt(std::fabs(F / G)));
    }
    return 1;
}

int DWQB_Build_Composite_Model(const XMasque_Law_Params* law) {
    Mode_Guard mode;
    XMasque_Set_Mode(mode.mode | XMASQUE_MODE_FOURTH);
    Slot& slot = L.slots[law ? 1 : 0];
    if (!law) {
        Prepare_Default_Law();
        law = &L.default_law;
    }
    XMasque_Delete_Model(slot.model);
    slot = {};
    DWQB_Composite_Context c{};
    c.law = *law;
    c.pole_y = DWQB_Section_Shear_Centre.y_M;
    c.pole_z = DWQB_Section_Shear_Centre.z_M;
    DWQB_Visitor v{};
    v.root_pre = DWQB_Composite_New_Model;
    v.item = DWQB_Composite_Line_Group;
    v.root_post = DWQB_Composite_Warping_Fit;
    v.root_user = v.item_user = &c;
    const int ok = DWQB_Walk_Tree(&v) && c.model;
    if (ok) XMasque_Update_Model(c.model, XMASQUE_CLEARABLE);
    if (ok) {
        slot.model = c.model;
    } else {
        XMasque_Delete_Model(c.model);
        slot.failed = 1;
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Limit states
// ---------------------------------------------------------------------------

namespace {

// The blocks of DWQB_Composite_Limits for the frame through (y, z) at the
// angle, the model left placed in that frame: the callers that ask for
// several frames in turn place it back in its own frame once, after the
// last (a frame is placed from the nodes' section coordinates, whatever
// frame they were placed in before).
void Limits_In_Frame(Composite_Section_Model* model, double* a, double* b, double m, double y,
                     double z, double angle, int flags) {
    for (double* block : {a, b}) {
        if (!block) continue;
        for (int i = 0; i < DWQB_LIMIT_COUNT; ++i) block[i] = 0.0;
        block[DWQB_LIMIT_W] = -1.0;
    }
    if (!model) return;
    Geom_Set_Frame(model, y * kToModel, z * kToModel, angle, 0);
    XMasque_Update_Model(model, 0);
    double factors[4];
    const bool active = XMasque_Get_Law_Factors(factors) != nullptr;
    const double* saved_factors = active ? factors : nullptr;
    // Both senses start from the same limit states of this frame.
    XMasque_Integrals_Memo memo;
    const int only = flags & (DWQB_LIMIT_MODULUS_ONLY | DWQB_LIMIT_W_ALONE);
    if (a) DWQB_Composite_Limit_State(model, nullptr, a, m, y, z, angle, saved_factors, only);
    if (b) DWQB_Composite_Limit_State(model, nullptr, b, m, y, z, angle, saved_factors, only | 1);
}

void Restore_Frame(Composite_Section_Model* model, const XMasque_Frame& saved) {
    Geom_Copy_Frame(model, &saved, 0);
    XMasque_Update_Model(model, 0);
}

}  // namespace

void DWQB_Composite_Limits(Composite_Section_Model* model, double* a, double* b, double m, double y,
                           double z, double angle, int flags) {
    if (!model) {
        Limits_In_Frame(nullptr, a, b, m, y, z, angle, flags);  // the blocks cleared
        return;
    }
    const XMasque_Frame saved = model->frame;
    Limits_In_Frame(model, a, b, m, y, z, angle, flags);
    Restore_Frame(model, saved);
}

// The ultimate state of bending about the frame's y' axis (the axis through
// the reference point at the given angle): the target is the moment
// M1 = ±m about that axis with N = 0, so the solver's load factor is the
// ultimate moment over the limit stress, M_u / m in m³.  With the limit
// stress reached over the whole section this is the plastic modulus; the
// block holds it times 1e6, in cm³.
int DWQB_Composite_Limit_State(Composite_Section_Model* model, const Solver_Options* options,
                               double* block, double m, double y, double z, double angle,
                               const double* saved_factors, int flag) {
    if (!model || !block) return 0;
    block[DWQB_LIMIT_Y] = y;
    block[DWQB_LIMIT_Z] = z;
    block[DWQB_LIMIT_ANGLE] = angle;
    Mode_Guard mode;
    XMasque_Options saved_options{};
    XMasque_Get_Options(model, &saved_options);
    XMasque_Options o = saved_options;
    o.word &= ~XMASQUE_OPT_FOURTH;
    XMasque_Set_Options(model, &o);
    const double ones[4] = {1, 1, 1, 1};
    XMasque_Set_Law_Factors(ones);
    XMasque_Set_Mode(mode.mode & ~XMASQUE_MODE_FOURTH);
    XMasque_Update_Model(model, 0);
    const double sense = flag & 1 ? -1.0 : 1.0;
    const XMasque_Forces T = {0.0, sense * m, 0.0, 0.0};
    Strain_Plane_Result r{};
    r.status = 1;
    const int ok =
        m > 0 && XMasque_Strain_Plane(model, &T, 1.0, options, &r, 0) && r.load_factor >= 0;
    if (ok) block[DWQB_LIMIT_W] = r.load_factor * 1e6;
    if (ok && !(flag & DWQB_LIMIT_W_ALONE)) {
        double axis[4] = {};
        XMasque_Neutral_Axis(model, &r.state, axis);
        const double c = std::cos(angle), s = std::sin(angle);
        block[DWQB_LIMIT_NA_Y] = y + 100 * (c * axis[1] - s * axis[2]);
        block[DWQB_LIMIT_NA_Z] = z + 100 * (s * axis[1] + c * axis[2]);
        const double na = std::fmod(axis[0] + angle, 2 * kPi);
        block[DWQB_LIMIT_NA_ANGLE] = na < 0 ? na + 2 * kPi : na;
        XMasque_Extremes e{};
        if (XMasque_Strain_Extremes(model, &r.state, &e)) {
            block[DWQB_LIMIT_EPS_MIN] = e.min1;
            block[DWQB_LIMIT_EPS_MAX] = e.max1;
        }
    }
    if (ok && !(flag & DWQB_LIMIT_MODULUS_ONLY)) {
        // The same state with the warping fields switched on: its bimoment.
        o.word |= XMASQUE_OPT_FOURTH;
        XMasque_Set_Options(model, &o);
        XMasque_Set_Law_Factors(ones);
        XMasque_Set_Mode(mode.mode | XMASQUE_MODE_FOURTH);
        XMasque_Update_Model(model, 0);
        XMasque_Forces f{};
        XMasque_Element_Integrals(model, &r.state, 1.0, &f);
        block[DWQB_LIMIT_M] = f.M1 / m * 1e6;
        block[DWQB_LIMIT_B] = f.B / m * 1e8;
    }
    XMasque_Set_Options(model, &saved_options);
    XMasque_Set_Law_Factors(saved_factors);
    return ok;
}

// ---------------------------------------------------------------------------
// The link
// ---------------------------------------------------------------------------

DWQB_Client* DWQB_Set_Client(DWQB_Client* table) {
    DWQB_Client* previous = L.client;
    L.client = table;
    return previous;
}

DWQB_Client* DWQB_Get_Client() {
    return L.client;
}

Composite_Section_Model* DWQB_Request_Mask(const double* parameters) {
    if (!parameters || !Outline_Mode()) return nullptr;
    const double key = parameters[0];
    if (std::fabs(L.key - key) > 1e-8) {
        Release_Client_Model();
        L.key = key;
    } else {
        if (L.cached.failed) return nullptr;
        if (L.cached.model) return L.cached.model;
    }
    L.cached.failed = 1;
    if (L.client && L.client->request) {
        if (Composite_Section_Model* model = L.client->request(parameters, L.client->user)) {
            L.cached = {model, 0};
            return model;
        }
    }
    return nullptr;
}

Composite_Section_Model* DWQB_Cached_Mask() {
    return Outline_Mode() && !L.cached.failed ? L.cached.model : nullptr;
}

int DWQB_Call_Client(const intptr_t words[6]) {
    if (!L.client || !L.client->call) return 0;
    return L.client->call(words, L.client->user);
}

// The part records read W_pl,y and W_pl,z (cm³) as the fourth real
// (DWQB_LIMIT_W) of blocks 0 and 1: the ultimate moment about the y and the
// z axis through the centroid over the limit stress of the law, times 1e6.
namespace {

// The composite model of the default steel law, built on first use; null
// outside outline mode or when it cannot be built.
Composite_Section_Model* Default_Law_Model() {
    if (!Outline_Mode()) return nullptr;
    Slot& slot = L.slots[0];
    if (slot.failed) return nullptr;
    if (!slot.model && (!DWQB_Build_Composite_Model(nullptr) || slot.failed || !slot.model))
        return nullptr;
    return slot.model;
}

// Limit stress: the ultimate stress of the bilinear default law.
double Default_Limit_Stress() {
    const XMasque_Law_Params& p = L.default_law;
    return p.betaZ + (p.epsu - p.epsZ) * p.steigung;
}

}  // namespace

int DWQB_Get_Plastic_Moduli(double* W_y, double* W_z) {
    double* W[2] = {W_y, W_z};
    for (double* w : W)
        if (w) *w = -1.0;
    Composite_Section_Model* model = Default_Law_Model();
    if (!model) return 0;
    const double m = Default_Limit_Stress();
    const DWQB_Section_Axes axes = DWQB_Current_Axes();
    const double angles[2] = {0.0, kPi / 2};  // those of blocks 0 and 1
    const XMasque_Frame saved = model->frame;
    {
        // The two frames share the limit states of the same turned frame.
        XMasque_Integrals_Memo memo;
        for (int k = 0; k < 2; ++k) {
            if (!W[k]) continue;
            double block[DWQB_LIMIT_COUNT];
            Limits_In_Frame(model, block, nullptr, m, axes.y_s, axes.z_s, angles[k],
                            DWQB_LIMIT_MODULUS_ONLY | DWQB_LIMIT_W_ALONE);
            *W[k] = block[DWQB_LIMIT_W];
        }
    }
    Restore_Frame(model, saved);
    return 1;
}

int DWQB_Get_Composite_Values(DWQB_Composite_Values* values) {
    if (!values) return 0;
    for (auto& b : values->block) {
        for (double& v : b) v = 0.0;
        b[DWQB_LIMIT_W] = -1.0;
    }
    Composite_Section_Model* model = Default_Law_Model();
    if (!model) return 0;
    const double m = Default_Limit_Stress();
    const DWQB_Section_Axes axes = DWQB_Current_Axes();
    const double angles[4] = {0.0, kPi / 2, axes.alpha, axes.alpha + kPi / 2};
    const XMasque_Frame saved = model->frame;
    // The frames share the limit states of the same turned frame.
    XMasque_Integrals_Memo memo;
    for (int k = 0; k < 4; ++k) {
        // Principal axes along y and z (α = 0, every symmetric section): the
        // last two angles repeat the first two, and the solve of the same
        // frame gives the same blocks.
        const auto bits = [&](int i) { return std::bit_cast<uint64_t>(angles[i]); };
        if (k >= 2 && bits(k) == bits(k - 2)) {
            std::memcpy(values->block[k], values->block[k - 2], sizeof values->block[k]);
            std::memcpy(values->block[k + 4], values->block[k + 2], sizeof values->block[k]);
            continue;
        }
        Limits_In_Frame(model, values->block[k], values->block[k + 4], m, axes.y_s, axes.z_s,
                        angles[k], 0);
    }
    Restore_Frame(model, saved);
    return 1;
}

Composite_Section_Model* DWQB_Mask_For_Law(const double law[5]) {
    if (!law || !Outline_Mode()) return nullptr;
    Slot& slot = L.slots[1];
    bool changed = false;
    for (int i = 0; i < 5; ++i) changed |= std::fabs(law[i] - L.law[i]) > 1e-8;
    if (changed) {
        XMasque_Delete_Model(slot.model);
        slot = {};
        for (int i = 0; i < 5; ++i) L.law[i] = law[i];
    } else {
        if (slot.failed) return nullptr;
        if (slot.model) return slot.model;
    }
    const double limit = law[2] > 0 ? law[2] : 150;
    XMasque_Law_Params p{};
    const int prepared = XMasque_Steel_Law_Params(10 * law[1], 10 * law[0], limit,
                                                  10 * law[0] * 1000 / limit * law[3], &p);
    if (!prepared || !DWQB_Build_Composite_Model(&p) || !slot.model || slot.failed) return nullptr;
    XMasque_Options o{};
    XMasque_Get_Options(slot.model, &o);
    if (law[4] > 0)
        o.word |= XMASQUE_OPT_STIFFEN;
    else
        o.word &= ~XMASQUE_OPT_STIFFEN;
    o.value = law[4];
    XMasque_Set_Options(slot.model, &o);
    return slot.model;
}

Composite_Section_Model* DWQB_Get_Mask() {
    return Outline_Mode() && !L.slots[1].failed ? L.slots[1].model : nullptr;
}

XMasque_Group* DWQB_Mask_Element(Composite_Section_Model* model, int32_t number) {
    return model ? XMasque_Find_Group(model, number) : nullptr;
}
