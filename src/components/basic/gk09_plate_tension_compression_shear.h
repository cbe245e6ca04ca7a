// Basic component 9: plate in tension, compression or shear (EN 1993-1-8
// Table 6.1 with EN 1993-1-1 6.2.3, 6.2.4, 6.2.6): N_t,Rd, N_c,Rd and V_Rd
// of one rectangular plate, each when asked for.  Module pattern of
// basic_component.h (Set_Defaults before Check_Input).  N, mm, N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/material.h"

inline constexpr int kGk09_File_Version = 5;

struct Gk09_Record {
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    double gamma_M2;
    double t;
    double b;  // width; for shear the plate height h
    double l;  // length (sketch); below 0.01 the check takes 2 b
    Material material;
    int tension;      // 1: N_t,Rd
    int compression;  // 1: N_c,Rd
    int shear;        // 1: V_Rd
    double b_net;     // width (height) after the hole deduction
    int cls;          // cross-section class for compression, 1 to 4
    double b_eff;     // effective width of class 4
    int category_C;   // 1: slip-resistant bolts of category C in the holes: the
                      // net section in tension also to A_net f_y/gamma_M0
                      // (EN 1993-1-8 3.4.1(1)c); since version 5
    double N_t_Rd;    // results, N
    double N_c_Rd;
    double V_Rd;
};

Component_Status Gk09_Compute(Gk09_Record* r, FILE* file, int level);
Gk09_Record* Gk09_Clear_Results(Gk09_Record* r);
void Gk09_Init(Gk09_Record* r);
void Gk09_Set_Safety_Factors(Gk09_Record* r);
void Gk09_Set_Defaults(Gk09_Record* r);
int Gk09_Check_Input(Gk09_Record* r, FILE* file, int unused, int messages);
void Gk09_Copy(const Gk09_Record* src, Gk09_Record* dst);
[[nodiscard]] int Gk09_Write(FILE* file, const Gk09_Record* r);
[[nodiscard]] int Gk09_Read(FILE* file, Gk09_Record* r);
void Gk09_Print_Input(const Gk09_Record* r, FILE* file, int part_print, int all);

inline constexpr Component_Slots<Gk09_Record> Gk09_Slots = {
    Gk09_Compute,     Gk09_Clear_Results, Gk09_Init, Gk09_Set_Safety_Factors,
    Gk09_Check_Input, Gk09_Set_Defaults,  Gk09_Copy, Gk09_Write,
    Gk09_Read,        Gk09_Print_Input};
