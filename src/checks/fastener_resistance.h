// Single resistances of one fastener of a bolted connection to EN 1993-1-8
// 3.6 to 3.10 (Tables 3.4, 3.6, 3.7, 3.10) with their derivation in the
// print list.  Detail level: 0 no text, 1 one line per result, 2 or more
// the whole derivation; nothing is written without a print list.  The
// record operations read the partial factors from the record's
// safety_factors and store their result in the record; 1 reports a
// negative resistance (or missing partial factors), the verdicts are the
// caller's.  N, mm, N/mm².
#pragma once

#include <cstdio>

#include "checks/bolted_connection.h"

// M12 or M14 bolt of any grade in a hole with more than 1 and up to 2 mm
// clearance (EN 1993-1-8 3.6.1(5), Table 3.4 note 3): 1 when the bearing
// resistance of the group must reach its shear resistance (taken without
// the factor 0.85); such a hole is no oversize hole for the bolt.
int Clearance_Hole_Rule_Applies(const Bolt* bolt);
// The same bolt of class 4.8, 5.8, 6.8, 8.8 or 10.9: 1 and the factor 0.85
// on F_v,Rd, else 0 and 1.0.  factor may be null.
int Oversize_Hole_Shear_Factor(const Bolt* bolt, double* factor);

// F_v,Rd per shear plane into results.f_v_rd.
int Bolt_Shear_Resistance(Bolted_Connection* record, FILE* file, int detail);
// F_b,Rd of plate 2 (plate 2) or plate 1 (any other number) into
// results.f_b_rd_2 / results.f_b_rd_1.
int Bolt_Bearing_Resistance(Bolted_Connection* record, FILE* file, int detail, int plate);

// F_t,Rd into results.f_t_rd; injection bolts: nothing.
int Print_Bolt_Tension_Resistance(Bolted_Connection* record, FILE* file, int detail);
// B_p,Rd of the plate under head or nut into results.b_p_rd; rivets and
// blind-hole bolts: nothing.
int Punching_Shear_Resistance(Bolted_Connection* record, FILE* file, int detail);
// Slip-resistance factor k_s of the hole type (EN 1993-1-8 Table 3.6).
double Slip_Hole_Factor(int hole_type);
// F_s,Rd (ultimate limit state) and the preload F_p,C used into
// results.f_s_rd and results.f_p_c; rivets: nothing.
int Slip_Resistance_ULS(Bolted_Connection* record, FILE* file, int detail);
// V_eff,Rd of a bolt group (EN 1993-1-8 3.10.2), N: concentric (symmetric
// group under concentric load) or eccentric; A_nt = t l_nt, A_nv = t l_nv.
double Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double f_y,
                                double f_u, double gamma_M0, double gamma_M2, FILE* file,
                                int detail);

// F_s,Rd,ser of shear category B (EN 1993-1-8 3.9) and the preload F_p,C
// into results.f_s_rd_ser and results.f_p_c; 1 for a bolt that is not
// slip-resistant preloaded or a negative resistance; rivets: nothing.
int Slip_Resistance_SLS(Bolted_Connection* record, FILE* file, int detail);
// N_u,Rd of an angle in tension connected by one leg with one row of bolts
// (EN 1993-1-8 3.10.3) into results.n_u_rd; 1 when negative; rivets:
// nothing.
int Angle_One_Leg_Resistance(Bolted_Connection* record, FILE* file, int detail);
// Thread engagement depth e of a bolt (diameter d, f_ub) screwed into a
// blind hole of a plate of f_u: at least e_req = (600/f_u)(0.3 + 0.0008
// f_ub) d.  1 when too small or not determinable (f_ub not above f_u).
int Blind_Hole_Depth_Check(double f_u, double f_ub, double d, double e, FILE* file, int detail);
