// Basic component 10: bolts in tension (EN 1993-1-8 Table 3.4): F_t,Rd and
// the punching resistance B_p,Rd of the connected plate, for the bolts of
// one row.  Module pattern of basic_component.h.  N, mm.
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/bolt.h"
#include "parts/plate.h"

inline constexpr int kGk10_File_Version = 5;

struct Gk10_Record {
    int standard;  // 1 "genormt"
    double gamma_M2, gamma_M7;
    Bolt bolt;
    int n_s;                // bolts of the row
    Plate connected_plate;  // "Anschlussblech", for punching
    int fracture;           // F_t,Rd with k_2 = 1
    int tension;            // compute F_t,Rd
    int punching;           // compute B_p,Rd
    double F_tp_Rd;         // result: all n_s bolts
};

Component_Status Gk10_Compute(Gk10_Record* r, FILE* file, int level);
Gk10_Record* Gk10_Clear_Results(Gk10_Record* r);
void Gk10_Init(Gk10_Record* r);
void Gk10_Set_Safety_Factors(Gk10_Record* r);
void Gk10_Set_Defaults(Gk10_Record* r);
int Gk10_Check_Input(Gk10_Record* r, FILE* file, int info, int messages);
void Gk10_Copy(const Gk10_Record* src, Gk10_Record* dst);
[[nodiscard]] int Gk10_Write(FILE* file, const Gk10_Record* r);
[[nodiscard]] int Gk10_Read(FILE* file, Gk10_Record* r);
void Gk10_Print_Input(const Gk10_Record* r, FILE* file, int part_print, int all);
