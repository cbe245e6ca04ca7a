// Stiffening ribs and transverse stiffeners with their welds: the plate
// sections where the rib meets flange and web and the fillet or butt welds
// along them (EN 1993-1-1 6.2, EN 1993-1-8 4.5.3 by the directional or the
// simplified method).  N, mm; forces per length in N/m.
#pragma once

#include <cstdio>

struct Steel_Profile;
struct Plate;

// Kinds of Check_Rib_Welds.
enum : int {
    kRib_Compression = 0,
    kRib_Tension = 1,
    kRib_Diagonal = 2,
    kRib_Column_Beam = 3,  // triangular rib between column and beam
};

// m ribs (rib plate, corner cut r_st, throats a_f at the flange and a_w at
// the web) carry the force F from a flange into the member's web; the
// contact share relieves the welds of a compression rib.  *U gets the
// largest utilisation (0 when none was formed), *web_share (optional) the
// part of F left to the web.  Non-zero when an input check or computation
// fails or the ribs are prone to local buckling.
int Check_Rib_Welds(const Steel_Profile* profile, int kind, int section_check, int method, double F,
                    int m, const Plate* rib, double r_st, double a_f, double a_w,
                    double contact_share, double gamma_M0, double gamma_M2, double* U,
                    double* web_share, FILE* file, int level);

// Kinds of Check_Stiffener_Welds.
enum : int { kStiffener_Tension = 0, kStiffener_Compression = 1 };

// A stiffener plate across the member under the force F with its flange
// weld (form 0 fillet welds on both sides, else a full-penetration butt
// weld, throat a_f) and web welds (a_w).  *U as above; non-zero when an
// input check or computation fails.
int Check_Stiffener_Welds(const Steel_Profile* profile, int kind, int method, double F,
                          const Plate* stiffener, int flange_weld_form, double a_f, double a_w,
                          double gamma_M0, double gamma_M2, double* U, FILE* file, int level);
