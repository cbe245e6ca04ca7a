// Net sections with bolt holes and the stresses in their section points.
#include "parts/composed_section.h"

#include <cmath>
#include <cstring>

#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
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

void Init_Section_Parts_Record(Section_Parts_Record* r) {
    if (!r) return;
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
    return forces ? Force_Step(r, forces) : Geometry_Step(r, file);
}
