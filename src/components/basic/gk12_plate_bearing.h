// Basic component 12: plate in bearing (EN 1993-1-8 Table 3.4), summed
// over a group of n_s1 x n_s2 bolts, each with its own edge or inner
// situation.  Module pattern of basic_component.h.  N, mm.
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/bolt.h"
#include "parts/plate.h"

inline constexpr int kGk12_File_Version = 7;

struct Gk12_Record {
    int standard;  // 1 "genormt"
    double gamma_M2;
    Bolt bolt;
    double t_p;             // packing plate; 0 none
    Plate connected_plate;  // the plate in bearing
    int n_s1;               // rows in the direction of the force
    int n_s2;               // bolts per row
    double e_1, e_2, p_1, p_2;
    int single_lap;  // one-row single-lap limit
    int shear_planes;
    int row_number;      // printed after F_b,Rd when above 0
    double force_angle;  // degrees, to slotted holes
    double F_b_Rd;       // result
};

Component_Status Gk12_Compute(Gk12_Record* r, FILE* file, int level);
Gk12_Record* Gk12_Clear_Results(Gk12_Record* r);
void Gk12_Init(Gk12_Record* r);
void Gk12_Set_Safety_Factors(Gk12_Record* r);
void Gk12_Set_Defaults(Gk12_Record* r);
int Gk12_Check_Input(Gk12_Record* r, FILE* file, int info, int messages);
void Gk12_Copy(const Gk12_Record* src, Gk12_Record* dst);
[[nodiscard]] int Gk12_Write(FILE* file, const Gk12_Record* r);
[[nodiscard]] int Gk12_Read(FILE* file, Gk12_Record* r);
void Gk12_Print_Input(const Gk12_Record* r, FILE* file, int part_print, int all);
