// What the profile records need of the catalogue client and of the
// thin-walled solver, reached through one table.  The table starts filled
// with the library's functions where they are linked; an entry that is null
// stands for a service that is not there (a profile name is then unknown and
// a thin-walled model is not solved).  Tests put their own stand-ins in and
// restore the table afterwards.
#pragma once

inline constexpr int kCatalogue_Values = 27;  // values of the catalogue client's value record

// Positions in the 27 catalogue values (cm units).
enum : int {
    kCat_h = 0,
    kCat_b = 1,
    kCat_t_w = 2,
    kCat_t_f = 3,
    kCat_A = 4,
    kCat_e_z = 6,  // centroid from the bottom face
    kCat_e_y = 7,  // centroid from the back of the web
    kCat_tan_alpha = 8,
    kCat_I_y = 9,
    kCat_I_z = 10,
    kCat_I_xi = 13,
    kCat_W_pl_y = 17,
    kCat_I_eta = 18,
    kCat_W_pl_z = 22,
    kCat_I_T = 23,
    kCat_I_w = 24,
    kCat_r = 25,
    kCat_r2 = 26,
};

struct Profile_Services {
    // Catalogue client.
    void (*use_new_profile_manager)();
    int (*new_profile_manager_available)();
    // The 27 catalogue values of a name, or null when the name is unknown.
    // The values stay valid until the next call.
    const float* (*get_profile_data)(const char* name);
    // The profile manager's entry of a name or alias, or null.
    const void* (*find_profile)(const char* name);
    // Shear-centre distance y_M (cm) of an entry of find_profile.
    double (*entry_shear_centre)(const void* entry);
    // Series of a catalogue name (0 I and H, 1 RHS, 2 channels, 3 T, 4 angles,
    // 5 Z, 6 tubes, others), -1 when unknown.
    int (*profile_series_index)(const char* name);

    // Thin-walled solver: solves the one global model; 0 on success.
    int (*solve_model)();
    // Plastic moduli of the last model: 8 blocks of 11 reals, the 4th real
    // of the first two blocks W_pl,y and W_pl,z (cm³), the only reals read;
    // 1 when computed.
    int (*composite_values)(double values[8][11]);
};

Profile_Services& Profile_Library_Services();
// The table as the program starts with it.
Profile_Services Default_Profile_Services();
