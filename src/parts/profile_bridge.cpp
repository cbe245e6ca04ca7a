/*
 * Translates a steel profile and its material into the section library's description, has the
 * section values computed, and reads stress extremes back. Profile_Section_Stresses builds the
 * section through Profile_To_Thin_Walled_Section, which first registers a user grade and then
 * describes the profile by catalogue name or by plates. All of this works on shared state: one
 * static description record, the library's user grade and its current section. A returned record
 * is therefore good only until the next call, and calls must not overlap. Rect_Torsion_Values
 * stands apart and needs none of it.
 */
#include "parts/profile_bridge.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/ctools.h"
#include "sections/grades/grades_steel.h"
#include "sections/request/profile_request.h"
#include "sections/request/section_desc.h"
#include "sections/thinwalled/dwqb_current.h"

namespace {

// Saint-Venant torsion of a rectangle by its side ratio n = h/t.
constexpr int kTorsion_Columns = 8;
// The three rows share their column index, and n must rise from left to right because the interval
// search relies on it.
constexpr double kTorsion_n[kTorsion_Columns] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
constexpr double kTorsion_Alpha[kTorsion_Columns] = {0.14,  0.171, 0.196, 0.229,
                                                     0.263, 0.281, 0.299, 0.313};
constexpr double kTorsion_Beta[kTorsion_Columns] = {0.208, 0.221, 0.231, 0.246,
                                                    0.267, 0.282, 0.299, 0.313};

// These are the same cases for which Material_Grade_Code returns a user grade code. The two must
// change together, or a code would refer to a grade that was never registered.
bool Needs_User_Grade(const Material* m) {
    return (m->kind == 0 || m->kind == 1) && (m->user_defined || (m->kind == 0 && m->grade == 26));
}

}  // namespace

// Returns the torsion constant alpha h t³ and, if asked, the modulus beta h t². The sides may come
// in either order. For a side below 0.001 the result is 0 and *W_T is not written.
double Rect_Torsion_Values(double a, double b, double* W_T) {
    if (a < 0.001 || b < 0.001) return 0.0;
    const double t = std::fmin(a, b);
    const double h = std::fmax(a, b);
    const double n = h / t;
    // The value 0.333 is for slender rectangles beyond the table, n above 10.001; the narrow band
    // from 10 to 10.001 takes the last column.
    double alpha = 0.333, beta = 0.333;
    if (n <= 10.001 && n >= 10.0) {
        alpha = beta = 0.313;
    } else if (n < 10.0) {
        // The index stops at the last but one column so that i + 1 stays inside the table. For 100
        // x 50, n = 2.0 gives i = 3, alpha = 0.229 and beta = 0.246, hence 2862500 for the
        // constant and 61500 for the modulus.
        int i = 0;  // column of the interval [n_i, n_i+1) that holds n
        while (i < kTorsion_Columns - 2 && n >= kTorsion_n[i + 1]) ++i;
        Interpolate_Linear(kTorsion_n[i], kTorsion_Alpha[i], kTorsion_n[i + 1],
                           kTorsion_Alpha[i + 1], n, &alpha);
        Interpolate_Linear(kTorsion_n[i], kTorsion_Beta[i], kTorsion_n[i + 1], kTorsion_Beta[i + 1],
                           n, &beta);
    }
    if (W_T) *W_T = beta * h * t * t;
    return alpha * h * t * t * t;
}

// Bit 0x10000 marks a grade of kind 0 and bit 0x8000 a user grade, so a user grade of kind 0
// carries both. A library row 5 gives 0x10005 for kind 0 and plain 5 for kind 1. Aluminium, null
// and unknown grades give -1.
int Material_Grade_Code(const Material* m) {
    if (!m) return -1;
    if (m->kind == 0) {
        if (m->user_defined || m->grade == 26) return 0x18000 | kEN_User_Grade_Id;
        const int id = Steel_Grade_Library_Id(m->grade);
        return id < 0 ? -1 : (id | 0x10000);
    }
    if (m->kind == 1) {
        if (m->user_defined) return kDIN_User_Grade_Id | 0x8000;
        const int id = Steel_Grade_Library_Id(m->grade);
        return id < 0 ? -1 : id;
    }
    return -1;
}

int Register_Material_User_Grade(const Material* m) {
    if (!m || !Needs_User_Grade(m)) return 0;
    const bool en = m->kind == 0;
    // Starts from the library's default row of the same standard, so that fields not set below
    // keep usable values.
    Steel_Grade_Record row = *StGuete_Get_Default_Record(en ? 1 : 0);
    row.id = en ? kEN_User_Grade_Id : kDIN_User_Grade_Id;
    row.name = "frei";
    row.t_limit = 40.0;
    row.t_max = 80.0;
    // Both yield fields get the one design value, which already belongs to the element's
    // thickness; Material_Check must have run before.
    row.f_y = row.f_y_red = m->f_y;
    row.f_u = m->f_u;
    row.weld_factor = m->beta_w;
    row.E = m->E;
    row.G = m->G;
    row.nu = m->nu;
    // The material keeps alpha_T in units of 10^-5, the library row in 1/K: 1.2 becomes 0.000012.
    row.alpha_T = m->alpha_T * 1e-5;
    StGuete_Set_User_Grade(&row);
    return Material_Grade_Code(m);
}

namespace {

// The module's one description record, initialised on its first use.
Section_Desc_Record* Description() {
    static Section_Desc_Record record;
    static bool initialised = false;
    if (!initialised) {
        Section_Desc_Init(&record);
        initialised = true;
    } else {
        // Later calls reuse the record, so the profile key is reset before a new profile is
        // described.
        Reset_Profile_Key();
    }
    return &record;
}

// Plate shape of the library for a parametrised profile, with its dimension
// record (cm: d0 h, d1 b, d2 t_w, d3 t_f; unequal flanges and boxes also d4,
// d5 flange widths, d6, d7 overhangs, d8, d9 flange thicknesses); -1 when the
// library has no shape for the type.
int Library_Shape(const Steel_Profile* p, int orientation, Section_Dims* dims) {
    *dims = Section_Dims{};
    double* d = dims->d;
    // Profile dimensions are in mm and the library's in cm, hence the factor 0.1 throughout.
    const double h = 0.1 * p->d1, t_w = 0.1 * p->d2, b = 0.1 * p->d3, t_f = 0.1 * p->d4;
    const double b_u = 0.1 * p->d5, t_u = 0.1 * p->d6;
    d[0] = h, d[1] = b, d[2] = t_w, d[3] = t_f;
    switch (Profile_Family_Of(p->type)) {
        case kFamily_Flat_Bar:
            d[2] = t_w;  // the bar's thickness
            if (orientation == 2 || orientation == 3) {
                // Turned: two webs of half the thickness, plates of 0.001 cm across.
                d[1] = t_w, d[2] = t_w / 2, d[3] = 0.001;
                return SECTION_TYPE_RHS;
            }
            return SECTION_TYPE_FLAT_BAR;
        case kFamily_Round_Bar:
            d[2] = h;
            return SECTION_TYPE_ROUND_BAR;
        case kFamily_Angle:
            return SECTION_TYPE_ANGLE;
        case kFamily_I:
            // Flanges equal in width and thickness within 0.001 mm make a plain I; otherwise each
            // flange is passed with its own size.
            if (std::fabs(p->d3 - p->d5) < 0.001 && std::fabs(p->d4 - p->d6) < 0.001)
                return SECTION_TYPE_I;
            d[4] = b, d[5] = b_u, d[8] = t_f, d[9] = t_u;
            return SECTION_TYPE_Q22;
        case kFamily_Channel:
            return SECTION_TYPE_CHANNEL;
        case kFamily_Rectangular_Hollow:
            return SECTION_TYPE_RHS;
        case kFamily_Tube:
            d[3] = t_w;
            return SECTION_TYPE_TUBE;
        case kFamily_Tee:
            return SECTION_TYPE_T;
        case kFamily_Z:
            // b is the width over both flanges, which overlap in the web. With b = 11 and t_w = 1
            // each flange is 6 wide: 6 + 6 - 1 = 11.
            d[1] = (b + t_w) / 2;
            return SECTION_TYPE_Z;
        case kFamily_Box:
            d[4] = b, d[5] = b_u, d[6] = 0.1 * p->d7, d[7] = 0.1 * p->d8, d[8] = t_f, d[9] = t_u;
            return SECTION_TYPE_Q24;
        case kFamily_Trapezoid:
            // As a channel on its side: the legs are its flanges, the top plate its web.
            d[0] = b_u, d[1] = h, d[2] = t_f, d[3] = t_w;
            return SECTION_TYPE_CHANNEL;
        default:
            return -1;
    }
}

}  // namespace

Section_Desc_Record* Profile_To_Thin_Walled_Section(const Steel_Profile* p, int orientation) {
    if (!p) return nullptr;
    // The grade has to be registered before its code is handed to the description below.
    Register_Material_User_Grade(&p->material);
    Catalogue_Value_Mask = 0x1e01e;
    Section_Desc_Record* record = Description();
    const int code = Material_Grade_Code(&p->material);
    if (p->source == kProfile_Catalogue) {
        char name[kProfile_Name_Size];
        std::snprintf(name, sizeof name, "%.39s", p->name);
        // Catalogue names may be padded with blanks, which are cut off before the lookup.
        for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' ';) name[--n] = '\0';
        if (!Section_Desc_Set_Profile(record, code, 100, name)) return nullptr;
    } else if (p->source == kProfile_Parametrised) {
        Section_Dims dims;
        const int kind = Library_Shape(p, orientation, &dims);
        if (kind < 0 || !Section_Desc_Set_Plates(record, code, 100, kind, 0, &dims, &dims))
            return nullptr;
    }
    return Section_Desc_Values(record, 0.5, nullptr, 2) ? record : nullptr;
}

int Profile_Section_Stresses(const Steel_Profile* p, const double forces[8], double* s1, double* s2,
                             double* s3, double* s4) {
    double* out[4] = {s1, s2, s3, s4};
    // Outputs are cleared first, so they read zero without load and after a failure; each pointer
    // may be null.
    for (double* o : out)
        if (o) *o = 0.0;
    bool loaded = false;
    // Null forces, or all eight below 0.001 in size, count as no load: the result is 0 and no
    // section is built.
    for (int i = 0; forces && i < 8; ++i) loaded = loaded || std::fabs(forces[i]) >= 0.001;
    if (!loaded) return 0;
    if (!Profile_To_Thin_Walled_Section(p, 0)) return 1;
    // kN and kNm in, the library works in kN and kNcm.
    auto f = [forces](int i, float scale) { return static_cast<double>(float(forces[i]) * scale); };
    Calc_Section_Stress_Extremes(forces[0], forces[1], forces[2], f(3, 100.0f), f(4, 100.0f),
                                 f(5, 100.0f), f(6, 100.0f), f(7, 10000.0f));
    const Current_Section& c = Current_Section_Global;
    // kN/cm² to N/mm²: 23.5 becomes 235. The fourth output is no stress but the index stored with
    // the extreme of the third, so it is not scaled.
    if (s1) *s1 = c.extreme[SECTION_SIGMA_ABS_MAX] * 10.0;
    if (s2) *s2 = c.extreme[SECTION_TAU_ABS_MAX] * 10.0;
    if (s3) *s3 = c.extreme[SECTION_SIGMA_V_ABS_MAX] * 10.0;
    if (s4) *s4 = c.extreme_index[SECTION_SIGMA_V_ABS_MAX];
    return 0;
}
