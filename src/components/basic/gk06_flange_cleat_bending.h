// Basic component 6: flange cleat in bending (EN 1993-1-8 6.2.6.6, Figure
// 6.11).  The leg bolted to the column flange (leg 1) bends about the root
// of the leg at the beam (leg 2); one equivalent T-stub with one bolt row
// and l_eff = 0.5 b_a, optionally checked for the bending of leg 1 at the
// root.  Module pattern of basic_component.h.  N, mm, N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/steel_profile.h"

inline constexpr int kGk06_File_Version = 6;

struct Gk06_Record {
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    double t_1a;  // leg 1, at the column
    double l_1a;  // length of leg 1
    double t_2a;  // leg 2, at the beam
    double r_a;   // root radius
    double b_a;   // width of the cleat along the column flange
    double g_a;   // gap between beam end and column flange
    double e_1;   // bolt row in leg 1 from the leg's free edge
    Material material;
    Bolt bolt;
    double t_2;        // connected plate; printed above 0.1
    int angle_source;  // 1: dimensions and material from the angle profile
    Steel_Profile angle;
    int leg_bending_check;   // 1: also the bending of leg 1 at the root
    int alternative_method;  // Table 6.2: 1 alternative, 0 standard
    double F_a_Rd;           // result, N
    double l_eff;            // result: the effective length belonging to it
};

Component_Status Gk06_Compute(Gk06_Record* r, FILE* file, int level);
Gk06_Record* Gk06_Clear_Results(Gk06_Record* r);
void Gk06_Init(Gk06_Record* r);
void Gk06_Set_Safety_Factors(Gk06_Record* r);
int Gk06_Check_Input(Gk06_Record* r, FILE* file, int unused, int messages);
void Gk06_Set_Defaults(Gk06_Record* r);
void Gk06_Copy(const Gk06_Record* src, Gk06_Record* dst);
[[nodiscard]] int Gk06_Write(FILE* file, const Gk06_Record* r);
[[nodiscard]] int Gk06_Read(FILE* file, Gk06_Record* r);
void Gk06_Print_Input(const Gk06_Record* r, FILE* file, int part_print, int all);

inline constexpr Component_Slots<Gk06_Record> Gk06_Slots = {
    Gk06_Compute,     Gk06_Clear_Results, Gk06_Init, Gk06_Set_Safety_Factors,
    Gk06_Check_Input, Gk06_Set_Defaults,  Gk06_Copy, Gk06_Write,
    Gk06_Read,        Gk06_Print_Input};
