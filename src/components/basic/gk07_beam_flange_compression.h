// Basic component 7: beam flange and web in compression (EN 1993-1-8
// 6.2.6.7).  F_c,fb,Rd = M_c,Rd / (h - t_fb) with M_c,Rd by cross-section
// class, the yield strength reduced for shear (EN 1993-1-1 6.2.8), the web
// counted with a fifth of its thickness in members deeper than 600 mm and
// optionally the compression resistance of the flange welds.  Serves the
// beam of a beam-to-column joint and the column of a frame corner.  Module
// pattern of basic_component.h (Set_Defaults before Check_Input).  N, mm,
// mm², mm³, N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/material.h"
#include "parts/steel_profile.h"

inline constexpr int kGk07_File_Version = 4;

struct Gk07_Record {
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    int cls;      // cross-section class 1 to 4
    double V_Ed;  // shear force with the moment, sign ignored
    double A_v;   // shear area
    double h;     // depth of the member
    double t_f;   // compression flange
    double W;     // W_pl (classes 1, 2), W_el,min (3), W_eff,min (4)
    Material material;
    int profile_source;  // 1: h, t_f, A_v, W, b_f and the material from the profile
    Steel_Profile profile;
    int weld_check;  // 1: also the welds of the compression flange
    double a_f;      // throat of the flange welds
    double gamma_M2;
    double b_f;        // width of the compression flange (weld length)
    double F_c_fb_Rd;  // result, N
    double V_pl_Rd;    // result, N
};

Component_Status Gk07_Compute(Gk07_Record* r, FILE* file, int level);
Gk07_Record* Gk07_Clear_Results(Gk07_Record* r);
void Gk07_Init(Gk07_Record* r);
void Gk07_Set_Safety_Factors(Gk07_Record* r);
void Gk07_Set_Defaults(Gk07_Record* r);
// level non-zero with a print list prints the derived section modulus.
int Gk07_Check_Input(Gk07_Record* r, FILE* file, int level, int messages);
void Gk07_Copy(const Gk07_Record* src, Gk07_Record* dst);
[[nodiscard]] int Gk07_Write(FILE* file, const Gk07_Record* r);
[[nodiscard]] int Gk07_Read(FILE* file, Gk07_Record* r);
void Gk07_Print_Input(const Gk07_Record* r, FILE* file, int part_print, int all);

// The class texts of the input prints, "" outside 1..4.
const char* Section_Class_Text(int cls);

inline constexpr Component_Slots<Gk07_Record> Gk07_Slots = {
    Gk07_Compute,     Gk07_Clear_Results, Gk07_Init, Gk07_Set_Safety_Factors,
    Gk07_Check_Input, Gk07_Set_Defaults,  Gk07_Copy, Gk07_Write,
    Gk07_Read,        Gk07_Print_Input};
