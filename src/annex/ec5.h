// EN 1995-1-1 (timber) part of a national annex: material partial factors,
// modification and deformation factors, deflection limits, k_cr, k_shape and
// the switches of the rules of the German annex (NA-DE).
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kEC5_Body_Version = 17;

struct EC5_Params {
    int32_t variant;     // 0 recommended values, else the German annex
    int32_t version;     // body version last read
    int32_t na1_table;   // 2.3.1.2(2)P: Table NA.1 (load-duration classes)
    int32_t na11_nails;  // 8.3.1.2(2)P: NA.11, penetration depths > 4 d
    double gamma_M_lvl;  // Table 2.3: LVL, plywood, OSB
    double gamma_M_particleboard;
    double gamma_M_hard_fibreboard;
    double gamma_M_medium_fibreboard;
    double gamma_M_mdf;
    double gamma_M_soft_fibreboard;
    double gamma_M_connections;
    double gamma_M_metal_plates;      // punched metal plate fasteners
    double gamma_M_steel;             // steel in connections (German annex)
    double gamma_M_gypsum;            // gypsum boards (German annex)
    int32_t na4_table;                // 3.1.3: Table NA.4 (modification factors)
    int32_t na15_table;               // 8.3.2: Table NA.15 (profiled nails)
    int32_t threaded_rods_na;         // 8.5.3(2): threaded rods to NA-DE
    int32_t ltb_na;                   // 6.3.3(7): lateral-torsional buckling to NA-DE
    int32_t simplified_fasteners_na;  // 8.2.4(1): simplified method to NA-DE
    int32_t kmod_index_b;             // Table NA.1 index (b)
    int32_t reserved;                 // stored with the fire factor
    double gamma_M_solid;             // solid timber, persistent and transient
    double gamma_M_glulam;            // glued laminated timber
    double gamma_M_accidental;        // accidental combinations, all kinds
    double gamma_M_fire;              // fire, all kinds
    double kmod[5][3];                // load-duration class x service class 1..3
    double kdef[3];                   // service class 1..3
    double deflection_limit[3][2];    // l/x for w_inst, w_fin, w_net,fin: span, cantilever
    int32_t kcr_choice;               // 1 k_cr values, 2 k_cr by the German annex
    int32_t wnet_choice;              // 1 characteristic, 2 quasi-permanent combination
    double kcr_solid;                 // k_cr solid timber and glulam
    double kcr_other;                 // k_cr other materials
    int32_t na20_shear_walls;         // 9.2.4.2 NA.20
    int32_t na21_shear_walls;         // 9.2.4.2 NA.21
    int32_t na816_tension;            // 6.1 NA.8.1.6
    int32_t na86_hole;                // 8.6 NA.8.6 (NA.7): bolt holes 1 mm larger
    double kshape_factor;             // k_shape = 1 + factor h/b
    double kshape_max;
    double ltb_glulam_factor;  // NCI to 6.3.3(2), glued laminated timber
    double gamma_M_clt;        // cross-laminated timber
};

// Recommended values (version 17, variant 0); returns the record.
EC5_Params* EC5_Defaults(EC5_Params* params);
void EC5_Set_Variant(int32_t* variant_field, int variant);
// The "#EC5" section body; the result of the last print, negative as soon
// as one failed.
int EC5_Write(FILE* stream, const EC5_Params* params);
// Mode nonzero: a "#EC5" body follows; mode 0: the key " EC5 Parameter" of
// the older annex list is searched first (up to the next "#NAD" line).
// 0 when the body was read up to its version's last item (or mode 0 found
// no key: the defaults stand), 1 when it stopped early.
[[nodiscard]] int EC5_Read(FILE* stream, EC5_Params* params, int mode);
// 0 when either version is below 10; else 1 when any field but the version
// differs, 0 when none does.
int EC5_Compare(const EC5_Params* a, const EC5_Params* b);
// Copies every field but the version.
void EC5_Copy(EC5_Params* target, const EC5_Params* source);
