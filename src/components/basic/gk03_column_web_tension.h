// Basic component 3: column web in transverse tension (EN 1993-1-8
// 6.2.6.3).  F_t,wc,Rd = omega b_eff,t,wc t_w,eff f_y,wc / gamma_M0 (6.15)
// with the effective web thickness of supplementary web plates
// (6.2.6.3(8)); a welded connection with full transverse stiffeners takes
// the stiffeners' resistance A_st f_y,st / gamma_M0 instead.  For a bolted
// connection b_eff,t,wc is the effective length of the column flange T-stub
// (component 4), which the caller passes in.  Module pattern of
// basic_component.h.  N, mm, mm², N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kGk03_File_Version = 5;
inline constexpr int kGk03_Max_Web_Plates = 2;  // one on each face of the web

struct Gk03_Record {
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    double d_c;  // clear web depth between root radii or welds
    double t_wc;
    double A_vc;  // shear area of the column
    double beta;  // transformation parameter (5.3)
    Material column_material;
    int bolted;   // 1 end plate or flange cleats, 0 beam flange welded
    double t_fb;  // welded: beam tension flange
    double a_b;   // welded: weld of the tension flange to the column flange
    double t_fc;
    double s_c;          // root radius or web-to-flange weld leg of the column
    double e;            // welded: distance of the flange from the column end, 0: none near
    double b_eff_t;      // bolted: l_eff of component 4
    int stiffeners;      // 1: transverse stiffeners
    Plate stiffener;     // t_st, b_st of one stiffener
    int web_plates;      // n, 0..2
    Plate web_plate;     // t_s, b_s; its grade decides the weld factor
    double a_s;          // longitudinal welds of the web plate
    double b_eff_c;      // web width in transverse compression, for the plate check
    int profile_source;  // 1: d_c, t_wc, t_fc, s_c, A_vc, material from the profile
    Steel_Profile column_profile;
    double b_eff_t_wc;  // result
    double F_t_wc_Rd;   // result, N
};

Component_Status Gk03_Compute(Gk03_Record* r, FILE* file, int level);
Gk03_Record* Gk03_Clear_Results(Gk03_Record* r);
void Gk03_Init(Gk03_Record* r);
void Gk03_Set_Safety_Factors(Gk03_Record* r);
int Gk03_Check_Input(Gk03_Record* r, FILE* file, int info, int messages);
void Gk03_Set_Defaults(Gk03_Record* r);
void Gk03_Copy(const Gk03_Record* src, Gk03_Record* dst);
[[nodiscard]] int Gk03_Write(FILE* file, const Gk03_Record* r);
[[nodiscard]] int Gk03_Read(FILE* file, Gk03_Record* r);
void Gk03_Print_Input(const Gk03_Record* r, FILE* file, int part_print, int all);

inline constexpr Component_Slots<Gk03_Record> Gk03_Slots = {
    Gk03_Compute,     Gk03_Clear_Results, Gk03_Init, Gk03_Set_Safety_Factors,
    Gk03_Check_Input, Gk03_Set_Defaults,  Gk03_Copy, Gk03_Write,
    Gk03_Read,        Gk03_Print_Input};
