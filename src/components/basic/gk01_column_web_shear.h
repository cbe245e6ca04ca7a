// Basic component 1: column web panel in shear (EN 1993-1-8 6.2.6.1).
// V_wp,Rd = 0.9 f_y A_vc/(sqrt3 gamma_M0), raised by one supplementary web
// plate (6.2.6.1(6)) and by transverse stiffeners (6.2.6.1(4)), lowered to
// what the fillet welds around the web plate carry.  Module pattern of
// basic_component.h.  N, mm, mm², N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kGk01_File_Version = 3;
inline constexpr int kGk01_Max_Web_Plates = 2;

struct Gk01_Record {
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    double gamma_M2;  // welds of the web plate
    double d_c;       // clear web depth between root radii or welds
    double t_wc;
    double t_fc;  // column flange, for the stiffener contribution
    double b_fc;
    double A_vc;  // shear area of the column
    Material column_material;
    int stiffeners;   // 1: transverse stiffeners at the ends of the panel
    Plate stiffener;  // one pair: t_st, b_st of one stiffener, f_y,st
    double d_st;      // distance between the stiffeners
    int web_plates;   // 0, 1 or 2; one counts
    Plate web_plate;  // t_s, b_s
    double a_s;       // fillet weld around the web plate
    double b_eff_t_wc;
    double b_eff_c_wc;
    int profile_source;  // 1: d_c ... A_vc and the material from the profile
    Steel_Profile column_profile;
    int weld_check_off;  // 1: the web-plate welds are not checked
    double s;            // root radius or weld leg of the column (sketch)
    double V_wp_Rd;      // result, N
};

Component_Status Gk01_Compute(Gk01_Record* r, FILE* file, int level);
Gk01_Record* Gk01_Clear_Results(Gk01_Record* r);
void Gk01_Init(Gk01_Record* r);
void Gk01_Set_Safety_Factors(Gk01_Record* r);
int Gk01_Check_Input(Gk01_Record* r, FILE* file, int info, int messages);
void Gk01_Set_Defaults(Gk01_Record* r);
void Gk01_Copy(const Gk01_Record* src, Gk01_Record* dst);
[[nodiscard]] int Gk01_Write(FILE* file, const Gk01_Record* r);
[[nodiscard]] int Gk01_Read(FILE* file, Gk01_Record* r);
void Gk01_Print_Input(const Gk01_Record* r, FILE* file, int part_print, int all);

inline constexpr Component_Slots<Gk01_Record> Gk01_Slots = {
    Gk01_Compute,     Gk01_Clear_Results, Gk01_Init, Gk01_Set_Safety_Factors,
    Gk01_Check_Input, Gk01_Set_Defaults,  Gk01_Copy, Gk01_Write,
    Gk01_Read,        Gk01_Print_Input};
