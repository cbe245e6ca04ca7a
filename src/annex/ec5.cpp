// EN 1995-1-1 part of a national annex: defaults, "#EC5" section body of
// every version, comparison and copy.
#include "annex/ec5.h"

#include <algorithm>
#include <cstring>

#include "annex/nad.h"
#include "annex/nad_internal.h"

namespace {

// Rows are the load-duration classes from permanent to very short, columns the service classes 1
// to 3. EC5_Defaults copies the table bytewise, so its shape must stay that of EC5_Params::kmod.
constexpr double kKmodDefaults[5][3] = {
    {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9},
};

// The single fields that a comparison looks at (every field but the version).
constexpr int32_t EC5_Params::*kInts[] = {
    &EC5_Params::variant,          &EC5_Params::na1_table,
    &EC5_Params::na11_nails,       &EC5_Params::na4_table,
    &EC5_Params::na15_table,       &EC5_Params::threaded_rods_na,
    &EC5_Params::ltb_na,           &EC5_Params::simplified_fasteners_na,
    &EC5_Params::kmod_index_b,     &EC5_Params::reserved,
    &EC5_Params::kcr_choice,       &EC5_Params::wnet_choice,
    &EC5_Params::na20_shear_walls, &EC5_Params::na21_shear_walls,
    &EC5_Params::na816_tension,    &EC5_Params::na86_hole,
};
// EC5_Compare walks this list and kInts. A new single field goes unnoticed in comparisons until
// its member pointer is entered in one of them; the array members are compared separately there.
constexpr double EC5_Params::*kReals[] = {
    &EC5_Params::gamma_M_lvl,
    &EC5_Params::gamma_M_particleboard,
    &EC5_Params::gamma_M_hard_fibreboard,
    &EC5_Params::gamma_M_medium_fibreboard,
    &EC5_Params::gamma_M_mdf,
    &EC5_Params::gamma_M_soft_fibreboard,
    &EC5_Params::gamma_M_connections,
    &EC5_Params::gamma_M_metal_plates,
    &EC5_Params::gamma_M_steel,
    &EC5_Params::gamma_M_gypsum,
    &EC5_Params::gamma_M_solid,
    &EC5_Params::gamma_M_glulam,
    &EC5_Params::gamma_M_accidental,
    &EC5_Params::gamma_M_fire,
    &EC5_Params::kcr_solid,
    &EC5_Params::kcr_other,
    &EC5_Params::kshape_factor,
    &EC5_Params::kshape_max,
    &EC5_Params::ltb_glulam_factor,
    &EC5_Params::gamma_M_clt,
};

// Scans exactly the items of the format; false when fewer were read.
template <typename... Targets>
bool Scan(FILE* s, Scanf_Format<Targets...> format, Targets... targets) {
    return NAD_Scan(s, format, targets...);
}

// The body after the version and the variant; the gate (body version) at
// which reading stopped, or -1 when a scan failed.
int Read_Gated(FILE* s, EC5_Params* p, int v) {
    // Items that a body contains but the record does not take are read into these two, which keeps
    // the stream in step with the format.
    double dropped[2];
    int ignored;
    // Only a version 0 body has a number at this place.
    if (v == 0 && !Scan(s, "%lf", &dropped[0])) return -1;
    if (v < 1) return 1;
    if (!Scan(s, "%d", &p->na1_table) ||
        !Scan(s, " %d %lf %lf %lf", &ignored, &dropped[0], &dropped[0], &dropped[0]))
        return -1;
    if (v < 2) return 2;
    if (!Scan(s, "%d", &p->na11_nails)) return -1;
    if (v < 3) return 3;
    // The solid-timber and glulam factors of this line count only from the
    // line of the modification factors on; the accidental one likewise.
    if (!Scan(s, "%lf%lf%lf%lf%lf%lf", &dropped[0], &dropped[1], &p->gamma_M_lvl,
              &p->gamma_M_particleboard, &p->gamma_M_hard_fibreboard,
              &p->gamma_M_medium_fibreboard) ||
        !Scan(s, "%lf%lf%lf%lf%lf", &p->gamma_M_mdf, &p->gamma_M_soft_fibreboard,
              &p->gamma_M_connections, &p->gamma_M_metal_plates, &dropped[0]) ||
        !Scan(s, " %lf %lf", &p->gamma_M_steel, &p->gamma_M_gypsum) ||
        !Scan(s, "%d", &p->na4_table))
        return -1;
    if (v < 4) return 4;
    if (!Scan(s, "%d", &p->na15_table)) return -1;
    if (v < 5) return 5;
    if (!Scan(s, "%d", &p->threaded_rods_na)) return -1;
    if (v < 6) return 6;
    if (!Scan(s, " %d %d", &p->ltb_na, &p->simplified_fasteners_na)) return -1;
    if (v < 7) return 7;
    // The solid, glulam and accidental factors are stored here for good. A body below version 7
    // never gets this far, so those three keep their defaults.
    if (!Scan(s, "%d%lf%lf%lf", &p->kmod_index_b, &p->gamma_M_solid, &p->gamma_M_glulam,
              &p->gamma_M_accidental))
        return -1;
    // The file has one line per service class with the five load-duration classes across, the
    // transpose of the array: the default first line is 0.60 0.70 0.80 0.90 1.10.
    for (int sc = 0; sc < 3; ++sc)
        if (!Scan(s, "%lf%lf%lf%lf%lf", &p->kmod[0][sc], &p->kmod[1][sc], &p->kmod[2][sc],
                  &p->kmod[3][sc], &p->kmod[4][sc]))
            return -1;
    if (!Scan(s, "%lf%lf%lf", &p->kdef[0], &p->kdef[1], &p->kdef[2])) return -1;
    for (int end = 0; end < 2; ++end)
        if (!Scan(s, "%lf%lf%lf", &p->deflection_limit[0][end], &p->deflection_limit[1][end],
                  &p->deflection_limit[2][end]))
            return -1;
    if (v < 8) return 8;
    if (!Scan(s, "%d%lf%lf", &p->kcr_choice, &p->kcr_solid, &p->kcr_other)) return -1;
    if (v < 9) return 9;
    if (!Scan(s, "%d", &p->wnet_choice)) return -1;
    if (v < 10) return 10;
    if (!Scan(s, "%d%lf", &p->reserved, &p->gamma_M_fire)) return -1;
    // Gates 11 to 14: the shear-wall and tension switches.
    int32_t* switches[] = {&p->na21_shear_walls, &p->na20_shear_walls, &p->na816_tension,
                           &p->na86_hole};
    for (int gate = 11; gate <= 14; ++gate) {
        // A version 12 body reads NA.21 and NA.20 and returns 13, which tells EC5_Read that the
        // switches from gate 13 on are missing.
        if (v < gate) return gate;
        if (!Scan(s, " %d", switches[gate - 11])) return -1;
    }
    if (v < 15) return 15;
    if (!Scan(s, "%lf%lf", &p->kshape_factor, &p->kshape_max)) return -1;
    if (v < 16) return 16;
    if (!Scan(s, "%lf", &p->ltb_glulam_factor)) return -1;
    if (v < 17) return 17;
    // The blanks after the last item stay in the stream: the readers of the
    // older list that follow find their keys by whole lines.
    if (!Scan(s, " %lf", &p->gamma_M_clt)) return -1;
    // One more than the last gate, so a complete body is above every limit that EC5_Read tests.
    return 18;
}

}  // namespace

EC5_Params* EC5_Defaults(EC5_Params* p) {
    // The assignment below clears the whole record first, so the rule switches, kmod_index_b and
    // the variant are 0 unless a line sets them.
    if (!p) return p;
    *p = {};
    p->version = kEC5_Body_Version;
    p->gamma_M_lvl = 1.2;
    for (double* g :
         {&p->gamma_M_particleboard, &p->gamma_M_hard_fibreboard, &p->gamma_M_medium_fibreboard,
          &p->gamma_M_mdf, &p->gamma_M_soft_fibreboard, &p->gamma_M_connections, &p->gamma_M_steel,
          &p->gamma_M_gypsum, &p->gamma_M_solid, &p->gamma_M_glulam, &p->gamma_M_clt})
        *g = 1.3;
    p->gamma_M_metal_plates = 1.25;
    p->reserved = 1;
    p->gamma_M_accidental = 1.0;
    p->gamma_M_fire = 1.0;
    std::memcpy(p->kmod, kKmodDefaults, sizeof p->kmod);
    p->kdef[0] = 0.6;
    p->kdef[1] = 0.8;
    p->kdef[2] = 2.0;
    const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    std::memcpy(p->deflection_limit, limits, sizeof limits);
    p->kcr_choice = 1;
    p->wnet_choice = 1;
    p->kcr_solid = 0.67;
    p->kcr_other = 1.0;
    p->kshape_factor = 0.15;
    p->kshape_max = 2.0;
    p->ltb_glulam_factor = 1.0;
    return p;
}

void EC5_Set_Variant(int32_t* variant_field, int variant) {
    if (variant_field) *variant_field = variant;
}

// Writes the current layout whatever p->version says. The order of items must match Read_Gated,
// while line breaks are free because the numeric conversions skip white space.
int EC5_Write(FILE* s, const EC5_Params* p) {
    if (!s || !p) return 0;
    Body_Printer print{s};
    print(" %d\n", kEC5_Body_Version);
    print(" %d\n", p->variant);
    print(" %d\n", p->na1_table);
    // Read_Gated passes over these four items; the k_cr values come back from the line that starts
    // with kcr_choice.
    print(" %d %lf %lf %lf\n", p->kcr_choice == 0 ? 1 : 0, p->kcr_solid, p->kcr_solid,
          p->kcr_other);
    print(" %d\n", p->na11_nails);
    print(" %lf %lf %lf %lf %lf %lf\n", p->gamma_M_solid, p->gamma_M_glulam, p->gamma_M_lvl,
          p->gamma_M_particleboard, p->gamma_M_hard_fibreboard, p->gamma_M_medium_fibreboard);
    print(" %lf %lf %lf %lf %lf\n", p->gamma_M_mdf, p->gamma_M_soft_fibreboard,
          p->gamma_M_connections, p->gamma_M_metal_plates, p->gamma_M_accidental);
    print(" %lf %lf\n", p->gamma_M_steel, p->gamma_M_gypsum);
    print(" %d\n", p->na4_table);
    print(" %d\n", p->na15_table);
    print(" %d\n", p->threaded_rods_na);
    print(" %d %d\n", p->ltb_na, p->simplified_fasteners_na);
    // Written a second time, now with two decimals, and this is the copy that the reader keeps: a
    // factor of 1.234 comes back as 1.23.
    print(" %d %.2f %.2f %.2f\n", p->kmod_index_b, p->gamma_M_solid, p->gamma_M_glulam,
          p->gamma_M_accidental);
    for (int sc = 0; sc < 3; ++sc)
        print(" %.2f %.2f %.2f %.2f %.2f\n", p->kmod[0][sc], p->kmod[1][sc], p->kmod[2][sc],
              p->kmod[3][sc], p->kmod[4][sc]);
    print(" %.2f %.2f %.2f\n", p->kdef[0], p->kdef[1], p->kdef[2]);
    // No line break follows here, so the limits share a line with the next three prints. The
    // defaults give 300 200 300 for the span, then 150 100 150 for the cantilever. Limits are
    // stored as whole numbers.
    for (int end = 0; end < 2; ++end)
        print(" %.0f %.0f %.0f", p->deflection_limit[0][end], p->deflection_limit[1][end],
              p->deflection_limit[2][end]);
    print(" %d %.2f %.2f", p->kcr_choice, p->kcr_solid, p->kcr_other);
    print(" %d", p->wnet_choice);
    print(" %d %.2f\n", p->reserved, p->gamma_M_fire);
    // NA.21 goes before NA.20, in the order of gates 11 and 12.
    for (int32_t flag : {p->na21_shear_walls, p->na20_shear_walls, p->na816_tension, p->na86_hole})
        print(" %d  \n", flag);
    print(" %f %f %f\n", p->kshape_factor, p->kshape_max, p->ltb_glulam_factor);
    print(" %lf \n", p->gamma_M_clt);
    return print.result;
}

int EC5_Read(FILE* s, EC5_Params* p, int mode) {
    if (!p) return 0;
    // Without a stream only the version is cleared; the other fields keep their values.
    if (!s) {
        p->version = 0;
        return 0;
    }
    // Filled before reading, so an item that an older or broken body does not supply has its
    // default, for example 1.3 for gamma_M_clt below version 17.
    EC5_Defaults(p);
    if (mode == 0 && Seek_NAD_Section_Key(s, " EC5 Parameter", "#NAD", nullptr) != 1) return 0;
    int version = 0, variant = 0;
    if (!Scan(s, "%d", &version) || !Scan(s, "%d", &variant)) return 1;
    p->version = version;
    p->variant = variant;
    const int stopped_at = Read_Gated(s, p, version);
    // A failed scan leaves the record partly read, and the values for older bodies below are not
    // applied.
    if (stopped_at < 0) return 1;
    // An older body lacks the later switches; the German annex applies them.
    const int32_t german = variant != 0 ? 1 : 0;
    int32_t* switches[] = {&p->na21_shear_walls, &p->na20_shear_walls, &p->na816_tension,
                           &p->na86_hole};
    // Starts at the first gate that was not read. For a version 12 body stopped_at is 13, so only
    // na816_tension and na86_hole are set; after a complete body, with 18, the loop does not run.
    for (int gate = std::max(stopped_at, 11); gate <= 14; ++gate) *switches[gate - 11] = german;
    // At 15 or below the k_shape pair was not read. It then follows the variant, which the
    // defaults could not know.
    if (stopped_at <= 15) {
        p->kshape_factor = german ? 0.05 : 0.15;
        p->kshape_max = german ? 1.3 : 2.0;
    }
    return 0;
}

int EC5_Compare(const EC5_Params* a, const EC5_Params* b) {
    if (!a || !b) return 1;
    // Returns before any field is looked at, so a record from such an old body never counts as
    // different.
    if (a->version < 10 || b->version < 10) return 0;
    for (auto m : kInts)
        if (a->*m != b->*m) return 1;
    for (auto m : kReals)
        if (a->*m != b->*m) return 1;
    for (int k = 0; k < 5; ++k)
        for (int sc = 0; sc < 3; ++sc)
            if (a->kmod[k][sc] != b->kmod[k][sc]) return 1;
    for (int i = 0; i < 3; ++i)
        if (a->kdef[i] != b->kdef[i] || a->deflection_limit[i][0] != b->deflection_limit[i][0] ||
            a->deflection_limit[i][1] != b->deflection_limit[i][1])
            return 1;
    return 0;
}

void EC5_Copy(EC5_Params* target, const EC5_Params* source) {
    if (!target || !source) return;
    // The version belongs to the body that the target was read from, so it is saved around the
    // assignment of the whole record.
    const int32_t version = target->version;
    *target = *source;
    target->version = version;
}
