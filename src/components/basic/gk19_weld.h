// Basic component 19: one weld seam joining two plates (EN 1993-1-8 4.5.3),
// by the simplified method (4.5.3.3: F_w,Rd per unit length, or in total
// for a given length) or the directional method (4.5.3.2: the design
// strengths f_1w,d and f_2w,d).  The weld mechanics are those of the
// welded connection (parts/weld_connection.h); a fillet weld laid on both
// sides of the plate has twice the throat area.  Module pattern of
// basic_component.h (Set_Defaults before Check_Input).  N, mm, N/mm²;
// F_w,Rd per unit length in N/m.
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/plate.h"
#include "parts/weld_seam.h"

inline constexpr int kGk19_File_Version = 3;

struct Gk19_Record {
    int standard;  // 1 gamma_M2 from the national annex
    double gamma_M2;
    Weld_Seam seam;
    Plate plate1;  // "Blech 1": t_1 and material
    Plate plate2;  // "Blech 2": t_2
    int packing;   // 1: a packing plate lies between the parts
    double t_p;
    int one_sided;        // 1: fillet weld on one side only; 0 on both sides
    int evaluation_only;  // 1: only the verdict on the weld rules
    int directional;      // 1 directional method, 0 simplified method
    double F_w_Rd;        // simplified: N/m without a length, else N
    double f_1w_d;        // directional: condition 1, N/mm²
    double f_2w_d;        // directional: condition 2, N/mm²
};

Component_Status Gk19_Compute(Gk19_Record* r, FILE* file, int level);
Gk19_Record* Gk19_Clear_Results(Gk19_Record* r);
void Gk19_Init(Gk19_Record* r);
void Gk19_Set_Safety_Factors(Gk19_Record* r);
void Gk19_Set_Defaults(Gk19_Record* r);
int Gk19_Check_Input(Gk19_Record* r, FILE* file, int show_all, int messages);
void Gk19_Copy(const Gk19_Record* src, Gk19_Record* dst);
[[nodiscard]] int Gk19_Write(FILE* file, const Gk19_Record* r);
[[nodiscard]] int Gk19_Read(FILE* file, Gk19_Record* r);
void Gk19_Print_Input(const Gk19_Record* r, FILE* file, int level, int all);

inline constexpr Component_Slots<Gk19_Record> Gk19_Slots = {
    Gk19_Compute,     Gk19_Clear_Results, Gk19_Init, Gk19_Set_Safety_Factors,
    Gk19_Check_Input, Gk19_Set_Defaults,  Gk19_Copy, Gk19_Write,
    Gk19_Read,        Gk19_Print_Input};
