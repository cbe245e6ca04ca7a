// Basic component 2: column web in transverse compression (EN 1993-1-8
// 6.2.6.2).  Effective width b_eff,c,wc by connection kind, the effective
// web thickness with supplementary web plates (6.2.6.2(6)), k_wc for the
// longitudinal compression stress, the plate-buckling reduction rho, the
// shear interaction omega (Table 6.3) and
//   F_c,wc,Rd = min(omega k_wc b_eff t_w f_y/gamma_M0,
//                   omega k_wc rho b_eff t_w f_y/gamma_M1)          (6.9).
// Web stiffeners may make web buckling irrelevant (EN 1993-1-5 6); full
// transverse stiffeners are designed as compression members (EN 1993-1-5
// 9.2.1, 9.3.3, 9.4) and the larger resistance is taken.  Module pattern of
// basic_component.h.  N, mm, mm², N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kGk02_File_Version = 6;
inline constexpr int kGk02_Max_Web_Plates = 2;  // one on each face of the web

// Connection kinds: how the compression flange is attached.
enum : int {
    kGk02_Welded_Flange = 0,  // beam flange welded to the column
    kGk02_End_Plate = 1,
    kGk02_Flange_Cleats = 2,
};

struct Gk02_Record {
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    double gamma_M1;
    double d_wc;  // clear web depth between root radii or welds
    double t_wc;
    double A_vc;  // shear area of the column
    double beta;  // transformation parameter (5.3)
    Material column_material;
    double sigma_com_Ed;  // largest longitudinal compression stress in the web
    int connection;       // kGk02_Welded_Flange, kGk02_End_Plate, kGk02_Flange_Cleats
    double t_fb;          // beam flange; cleats: t_a
    double a;             // welded: a_b; end plate: a_p; cleats: root radius r_a
    double t_fc;
    double s_c;  // root radius or web-to-flange weld leg of the column
    double s_p;  // end plate: dispersion length through the plate
    int stiffeners;
    Plate stiffener;  // t_st, b_st of one stiffener, l_st (0: full depth)
    double d_st;      // distance between the stiffeners, panel length a
    double c_st;      // notch at the web-to-flange corner; 0: from the column
    int web_plates;   // n, 0..2
    Plate web_plate;  // t_s, b_s
    double a_s;       // weld around the web plate
    double b_eff_t_wc;
    int profile_source;  // 1: d_wc, t_wc, t_fc, s_c, A_vc, material from the profile
    Steel_Profile column_profile;
    double b_eff_c_wc;  // result
    double F_c_wc_Rd;   // result, N
};

Component_Status Gk02_Compute(Gk02_Record* r, FILE* file, int level);
Gk02_Record* Gk02_Clear_Results(Gk02_Record* r);
void Gk02_Init(Gk02_Record* r);
void Gk02_Set_Safety_Factors(Gk02_Record* r);
int Gk02_Check_Input(Gk02_Record* r, FILE* file, int info, int messages);
void Gk02_Set_Defaults(Gk02_Record* r);
void Gk02_Copy(const Gk02_Record* src, Gk02_Record* dst);
[[nodiscard]] int Gk02_Write(FILE* file, const Gk02_Record* r);
[[nodiscard]] int Gk02_Read(FILE* file, Gk02_Record* r);
void Gk02_Print_Input(const Gk02_Record* r, FILE* file, int part_print);

// Print_Input takes no all-inputs flag; the slot passes it by.
inline void Gk02_Print_Input_Slot(const Gk02_Record* r, FILE* file, int part_print, int) {
    Gk02_Print_Input(r, file, part_print);
}

inline constexpr Component_Slots<Gk02_Record> Gk02_Slots = {
    Gk02_Compute,     Gk02_Clear_Results,   Gk02_Init, Gk02_Set_Safety_Factors,
    Gk02_Check_Input, Gk02_Set_Defaults,    Gk02_Copy, Gk02_Write,
    Gk02_Read,        Gk02_Print_Input_Slot};
