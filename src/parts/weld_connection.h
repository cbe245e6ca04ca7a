// A welded connection: one weld seam between two plates with an optional
// packing plate, the forces it carries and its resistance to EN 1993-1-8
// 4.5.3 (simplified method 4.5.3.3 or directional method 4.5.3.2), butt
// welds (4.7), plug welds (4.3.6) and welds with packing plates.
//
// Units: forces N, lengths mm, stresses N/mm²; unlike the other part records
// the moments are N·m and the forces per length (F_w,Ed, F_w,Rd and the three
// components) N/m; the print list shows kNm and kN/m.
#pragma once

#include <cstdio>

#include "parts/plate.h"
#include "parts/weld_seam.h"

struct Safety_Factors;

inline constexpr int kWeld_Connection_File_Version = 6;

// Option bits of Weld_Connection::flags.
enum : int {
    kWeld_No_Geometry_Check = 0x4,   // skip the geometric and plate checks
    kWeld_Directional = 0x8,         // directional method, else simplified
    kWeld_No_Computation = 0x10,     // only the verdict is printed
    kWeld_Load_Eccentricity = 0x20,  // one-sided weld takes its load eccentricity
};

// Result bits of Weld_Connection::failure.
enum : int {
    kWeld_Input_Error = 0x1,
    kWeld_Check_Failed = 0x2,
};

struct Weld_Connection {
    Weld_Seam seam;
    int sides;     // 0 both sides of plate 2, 1 one weld left, 2 one weld right
    Plate plate1;  // the plate the weld is made on (holds the hole or slot)
    Plate plate2;  // the connected plate; its thickness is the lever arm t2
    int packing;   // 1: a packing plate lies between the plates
    double t_p;    // packing-plate thickness
    int flags;
    int input_mode;                        // 0 forces of plate 2, 1 forces per length, 2 stresses
    double N_Ed;                           // N
    double M_p_Ed;                         // N·m, about the weld axis
    double M_s_Ed;                         // N·m, perpendicular to the weld axis in plate 2
    double V_p_Ed;                         // N, parallel to the weld axis
    double V_s_Ed;                         // N, perpendicular to the weld axis
    double F_sigma_perp;                   // N/m, perpendicular to the throat plane
    double F_tau_perp;                     // N/m, in the throat plane across the weld axis
    double F_tau_par;                      // N/m, in the throat plane along the weld axis
    double sigma_perp, tau_perp, tau_par;  // N/mm²
    double F_w_Ed;                         // N/m, resultant force per length (input)
    double sigma_w_Ed;                     // N/mm², resultant stress (input)
    int common_material;                   // plate print: thicknesses and plate 1's material once
    int with_loads;                        // 1: checked against the forces; 0: resistances only
    int print_verdict;                     // 1: maximum utilisation and verdict line at the end;
                                           // 2: the verdict line only where the check fails
    int input_checked;                     // 1: the caller has checked the input
    Safety_Factors* factors;               // the caller's partial factors
    double l_eff;                          // set by the input check
    int failure;                           // kWeld_Input_Error, kWeld_Check_Failed
    double sigma_1_w_Ed, sigma_2_w_Ed;     // conditions 1 and 2 (directional)
    double f_1w_d, f_2w_d;
    double F_w_Ed_result;  // N/m
    double F_w_Rd;         // N/m
    double f_vw_d;
    double A_w;    // mm², plug weld
    double U_max;  // -1 faulty input or check not possible; 1000 no forces
};

// ---- Record ------------------------------------------------------------------

void Weld_Connection_Init(Weld_Connection* c);
void Weld_Connection_Copy(const Weld_Connection* src, Weld_Connection* dst);
// Section of the individual-check document (version 6; older versions
// 0 to 5 are read and converted).  0 on success, 1 on failure.
[[nodiscard]] int Weld_Connection_Write(FILE* file, const Weld_Connection* c);
[[nodiscard]] int Weld_Connection_Read(FILE* file, Weld_Connection* c);
// Prepares the connection for its computation (sides, penetration depth,
// l_eff) and reports faults; 1 when the input is faulty.
int Weld_Connection_Check_Input(Weld_Connection* c, FILE* file, int messages, int print_ok);
// Input block of the print list; design: show the design values of the steel.
void Weld_Connection_Print(const Weld_Connection* c, FILE* file, int design);

// ---- Resistance (mode: 0 results only, 1 one-line summaries, 2 and more the
// full derivation; U subscript: the caller's label of U) -------------------------

// The whole computation: 1 when the input is faulty, a check could not be
// made or U_max < -0.1; else 0.
int Weld_Connection_Compute(Weld_Connection* c, FILE* file, int mode, int messages,
                            const char* u_subscript);
// F_w,Rd of a fillet or butt weld alone (results cleared first); 0 for
// other kinds.
int Weld_Seam_Resistance_Per_Length(Weld_Connection* c, FILE* file, int mode);
// f_vw,d of the governing plate (stored); 0 when the method does not apply.
double Weld_Connection_Shear_Strength(Weld_Connection* c, FILE* file);
// F_w,Rd = f_vw,d a (stored); 1 when it is negative or the method does not apply.
int Weld_Connection_Resistance(Weld_Connection* c, FILE* file, int mode);
// The forces per length on the throat from the forces of plate 2; 1 when
// they cannot be determined.
int Weld_Throat_Forces(Weld_Connection* c, FILE* file, int mode);
// F_w,Ed and sigma_w,Ed; 1 when they cannot be determined.
int Weld_Resultant_Force(Weld_Connection* c, FILE* file, int mode);
// Check of a fillet, slot or partial-penetration butt weld; 1 on an error.
int Weld_Check_Seam(Weld_Connection* c, FILE* file, int mode, const char* u_subscript);
// Check of a butt weld (full penetration recognised from the throat).
int Weld_Check_Butt(Weld_Connection* c, FILE* file, int mode, const char* u_subscript);
