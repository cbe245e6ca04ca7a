// Net sections with bolt holes and the stresses in their section points.
#include "parts/composed_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "parts/profile_services.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_stress.h"

namespace {

// Stress coefficients of each section point, filled by the geometry step and
// read by the force steps.
DWQB_Stress_Point Section_Point_Stress_Record[kSection_Max_Points];

// The default request of a point record.
void Reset_Stress_Record(DWQB_Stress_Point* r) {
    *r = {};
    r->force_system = DWQB_REF_CENTROID;
    r->direction_mode = 1;
    r->pole_system = DWQB_REF_SHEAR_CENTRE;
}

bool Points_In_Range(const Section_Parts_Record* r) {
    return r->n_points >= 0 && r->n_points <= kSection_Max_Points;
}

int Net_Section_Failed(FILE* file) {
    if (file)
        OLI_Printf(file, "%sQuerschnittswerte nicht ermittelbar %s\n", OLI_Line_Prefix,
                   Markup_Error_Exclamation());
    return 1;
}

int Geometry_Step(Section_Parts_Record* r, FILE* file) {
    if (!Points_In_Range(r)) return Net_Section_Failed(file);
    for (int i = 0; i < r->n_points; ++i)
        r->points[i].sigma = r->points[i].tau = r->points[i].v = 0;
    if (Compute_Section_Values_Thin_Walled(&r->profile, r->rows, r->holes, r->mirror, r->n_points,
                                           r->points))
        return Net_Section_Failed(file);
    int result = 0;
    for (int i = 0; i < r->n_points; ++i) {
        DWQB_Stress_Point* rec = &Section_Point_Stress_Record[i];
        Reset_Stress_Record(rec);
        const Section_Point& pt = r->points[i];
        if (pt.number < 0) continue;
        if (!DWQB_Line_Stresses(pt.line, pt.y * 0.1, pt.z * 0.1, 0, DWQB_REF_CENTROID, 0, 0, 0, 0,
                                DWQB_REF_SHEAR_CENTRE, 0, 0, rec))
            result = 1;
    }
    return result;
}

// ---- Geometry steps, once per distinct record of a position ---------------
//
// A splice asks for the net section of the same beam and the same web plate
// with the same holes in every load combination.  What the geometry step
// gives (the record's profile and points, the stress coefficients of its
// points) depends only on the record and the plastic-moduli and outline
// switches, and Init_Section_Parts_Record zeroes a record whole, so equal
// records are equal bytes.  Kept until Clear_Net_Section_Cache, which
// Joint_Position_Start calls where a position starts.

struct Geometry_Entry {
    Section_Parts_Record in, out;
    int plastic, outline;
    // The solver and plastic moduli of the profile services (tests put in
    // others).
    int (*solve)();
    int (*composite)(double[8][11]);
    DWQB_Stress_Point stress[kSection_Max_Points];
};

// A position has a few distinct net sections; the bound keeps an unusual
// run from growing.
constexpr std::size_t kGeometry_Cache_Bound = 64;

std::vector<std::unique_ptr<Geometry_Entry>>& Geometry_Cache() {
    static std::vector<std::unique_ptr<Geometry_Entry>> cache;
    return cache;
}

// Geometry_Step, answered from the cache for a record stepped before.  A hit
// leaves the solver's global model as it was: the force steps read only the
// point records.
int Geometry_Step_Cached(Section_Parts_Record* r, FILE* file) {
    auto& cache = Geometry_Cache();
    const int outline = static_cast<int>(DWQB_Outline_Option);
    const Profile_Services& services = Profile_Library_Services();
    for (const auto& e : cache)
        if (e->plastic == Plastic_Moduli_Flag && e->outline == outline &&
            e->solve == services.solve_model && e->composite == services.composite_values &&
            std::memcmp(&e->in, r, sizeof *r) == 0) {
            *r = e->out;
            std::copy(e->stress, e->stress + r->n_points, Section_Point_Stress_Record);
            return 0;
        }
    auto entry = std::make_unique<Geometry_Entry>();
    entry->in = *r;
    const int result = Geometry_Step(r, file);
    if (result != 0) return result;
    entry->out = *r;
    entry->plastic = Plastic_Moduli_Flag;
    entry->outline = outline;
    entry->solve = services.solve_model;
    entry->composite = services.composite_values;
    std::copy(Section_Point_Stress_Record, Section_Point_Stress_Record + r->n_points,
              entry->stress);
    if (cache.size() >= kGeometry_Cache_Bound) cache.clear();
    cache.push_back(std::move(entry));
    return 0;
}

int Force_Step(Section_Parts_Record* r, const Section_Forces* f) {
    const double all[6] = {f->N, f->M_y, f->V_z, f->M_z, f->V_y, f->M_T};
    bool any = false;
    for (double v : all) any = any || std::fabs(v) >= 0.001;
    if (!any) return 0;
    if (!Points_In_Range(r)) return 1;
    // kN and kN cm: N, M_y, M_z, V_y, V_z, M_T, bimoment, warping torsion moment.
    const double forces[8] = {
        f->N * 0.001, f->M_y * 0.0001, f->M_z * 0.0001, f->V_y * 0.001, f->V_z * 0.001, 0.0, 0.0,
        0.0};
    for (int i = 0; i < r->n_points; ++i) {
        Section_Point& pt = r->points[i];
        if (pt.number < 0) continue;
        double out[3];
        if (!DWQB_Stress_From_Forces(&Section_Point_Stress_Record[i], forces, out)) return 1;
        pt.sigma = 10.0 * out[0];
        pt.tau = 10.0 * out[1];
        pt.v = 10.0 * out[2];
    }
    return 0;
}

}  // namespace

int Set_Plastic_Moduli_Flag(int value) {
    return Plastic_Moduli_Flag = value;
}

void Clear_Net_Section_Cache() {
    std::vector<std::unique_ptr<Geometry_Entry>>().swap(Geometry_Cache());
}

void Init_Section_Parts_Record(Section_Parts_Record* r) {
    if (!r) return;
    std::memset(static_cast<void*>(r), 0, sizeof *r);  // padding too: records compare as bytes
    Init_Profile(&r->profile);
    for (int k = 0; k < 3; ++k) {
        Section_Hole_Row& row = r->rows[k];
        row.last_hole = 0;
        Init_Profile(&row.part_profile);
        row.reserved = 0.0;
        std::memset(row.spacing, 0, sizeof row.spacing);
        std::memset(row.numbers, 0, sizeof row.numbers);
        row.side = 0;
        r->holes[k] = {};
    }
    r->mirror = 0;
    r->n_points = 0;
    for (Section_Point& pt : r->points) pt = {};
}

void Clear_Section_Forces(Section_Forces* forces) {
    if (forces) *forces = {};
}

int Print_Section_Properties(Section_Parts_Record* r, Steel_Profile* p, FILE* file, int mode,
                             int plastic) {
    if (!r || !p) return 1;
    if (const int rc = Compute_Profile_Values(p, nullptr, 0, "")) return rc;
    const double y_s_gross = p->y_s;
    if (Compute_Section_Values_Thin_Walled(p, r->rows, r->holes, r->mirror, 0, nullptr))
        return Net_Section_Failed(file);
    if (!file || mode <= 0) return 0;
    const char* prefix = OLI_Line_Prefix;
    double shift = p->y_s - y_s_gross;  // of the centroid by the holes
    if (std::fabs(shift) < 0.001) shift = 0.0;
    if (mode == 1)
        OLI_Printf(file, "%sQuerschnittswerte: ", prefix);
    else
        OLI_Printf(file, "%s╬_Querschnittswerte\n%s"_cp, prefix, prefix);
    OLI_Printf(file,
               "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, "
               "I╬\\z╬r = %.2lf cm╬/4╬r\n"_cp,
               p->A * 0.01, p->z_s, p->I_y * 0.0001, shift, p->I_z * 0.0001);
    if (plastic && (p->W_pl_y > 0.1 || p->W_pl_z > 0.1))
        OLI_Printf(file, "%sW╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r\n"_cp, prefix,
                   p->W_pl_y * 0.001, p->W_pl_z * 0.001);
    return 0;
}

int Determine_Section_Properties(Section_Parts_Record* r, const Section_Forces* forces,
                                 FILE* file) {
    if (!r) return 1;
    return forces ? Force_Step(r, forces) : Geometry_Step_Cached(r, file);
}
