// Basic component 11: bolts in shear (EN 1993-1-8 Table 3.4 category A,
// 3.9 category C), optionally with their tension resistance.  Module
// pattern of basic_component.h.  N, mm.
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/bolt.h"

inline constexpr int kGk11_File_Version = 8;
inline constexpr int kGk11_Thread_In_Shear_Plane = 4;

struct Gk11_Record {
    int standard;  // 1 "genormt"
    double gamma_M2, gamma_M3;
    int shear_plane_flags;  // 4: thread in the shear plane
    Bolt bolt;
    int shear_planes;
    double t_p;      // packing plate; 0 none
    int n_s;         // bolts
    int slip_class;  // 0..3 = A..D
    int tension;     // also F_t,Rd
    double L_j;      // long joint; 0 none
    double F_v_Rd;   // result: all bolts
    double F_t_Rd;   // result: all bolts
};

Component_Status Gk11_Compute(Gk11_Record* r, FILE* file, int level);
Gk11_Record* Gk11_Clear_Results(Gk11_Record* r);
void Gk11_Init(Gk11_Record* r);
void Gk11_Set_Safety_Factors(Gk11_Record* r);
void Gk11_Set_Defaults(Gk11_Record* r);
int Gk11_Check_Input(Gk11_Record* r, FILE* file, int info, int messages);
void Gk11_Copy(const Gk11_Record* src, Gk11_Record* dst);
[[nodiscard]] int Gk11_Write(FILE* file, const Gk11_Record* r);
[[nodiscard]] int Gk11_Read(FILE* file, Gk11_Record* r);
void Gk11_Print_Input(const Gk11_Record* r, FILE* file, int part_print, int all);
