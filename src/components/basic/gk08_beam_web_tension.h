// Basic component 8: beam web in tension (EN 1993-1-8 6.2.6.8),
// F_t,wb,Rd = b_eff,t,wb t_wb f_y,wb / gamma_M0 with the effective width
// from the end plate's T-stub, optionally limited by the welds between
// plate and web.  Module pattern of basic_component.h.  N, mm.
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/material.h"

inline constexpr int kGk08_File_Version = 3;

struct Gk08_Record {
    int standard;  // 1 "genormt"
    double gamma_M0, gamma_M2;
    double t_wb;
    double b_eff_t_wb;  // effective width, l_eff of component 5
    Material web_material;
    int ultimate;       // on f_u / gamma_M2
    int welds_ignored;  // 1 the welds are not checked
    int weld_method;    // 1 f_vw,d, 0 f_1w,d
    double a_w;         // throat of the welds between plate and web
    double reserved;
    double F_t_wb_Rd;  // result
};

Component_Status Gk08_Compute(Gk08_Record* r, FILE* file, int level);
Gk08_Record* Gk08_Clear_Results(Gk08_Record* r);
void Gk08_Init(Gk08_Record* r);
void Gk08_Set_Safety_Factors(Gk08_Record* r);
void Gk08_Set_Defaults(Gk08_Record* r);
int Gk08_Check_Input(Gk08_Record* r, FILE* file, int info, int messages);
void Gk08_Copy(const Gk08_Record* src, Gk08_Record* dst);
[[nodiscard]] int Gk08_Write(FILE* file, const Gk08_Record* r);
[[nodiscard]] int Gk08_Read(FILE* file, Gk08_Record* r);
void Gk08_Print_Input(const Gk08_Record* r, FILE* file, int part_print, int all);
