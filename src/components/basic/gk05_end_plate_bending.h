// Basic component 5: end plate in bending (EN 1993-1-8 6.2.6.5).  The
// extended part and the part between the beam flanges with up to 20 bolt
// rows of 2 or 4 bolts, each row and each group of rows an equivalent
// T-stub (6.2.4).  Module pattern of basic_component.h.  N, mm, N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "components/tstub/tstub.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kGk05_File_Version = 16;
inline constexpr int kGk05_Max_Rows = 20;

struct Gk05_Record {
    // Input.
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    Plate end_plate;  // t_p, b_p, l_ep, material
    int n;            // bolt rows, 1..20
    int n_group;      // at most this many rows, from the top, form groups
    Bolt bolt;
    double e_1;                // row 1 below the tension edge
    double p[kGk05_Max_Rows];  // p[i] between rows i+1 and i+2
    double e_2;                // outer bolts to the side edge
    double h_b;
    double t_fb;
    double t_fb2;  // other flange; 0: t_fb
    double t_wb;
    double a_f;
    double a_w;
    double a_f2;  // weld at the other flange; 0: a_f
    double h_pu;  // overhang: tension flange's outer face below the edge
    double b_fc;  // column flange or opposite plate; 0: b_p
    double t_fc;
    int last_row_free;  // the last row lies at the free edge
    int n_sr;           // 2 or 4
    double w_2;
    double b_fb;
    Material beam_material;
    int four_bolt_method;  // 0 AIF 15059, 1 B. Schmidt, 2 Wagenknecht
    int beam_source;       // 1 from the profile
    Steel_Profile beam_profile;
    int welds_ignored;
    int correspondence;  // 1 a missing corresponding row enters the T-stub
    int tstub_method;    // 1 alternative method of Table 6.2
    int stiffener;       // intermediate stiffener between the flanges
    double t_st, p_st, a_st;
    int auto_groups;
    int group_evaluation;            // 0 governing, 1 rows reduced, 2 all kept
    int row_bolts[kGk05_Max_Rows];   // 2 or 4
    int row_choice[kGk05_Max_Rows];  // 0 outer bolts, 1 inner bolts, 2 none
    // Results.
    int governing_rows;
    double F_t_ep_Rd[kGk05_Max_Rows];
    double l_eff[kGk05_Max_Rows];
    double F_group;
    double l_eff_group;
    double l_eff_min[kGk05_Max_Rows];
    double alpha_F[kGk05_Max_Rows];
    double m_2[kGk05_Max_Rows];
    double m[kGk05_Max_Rows];
    // Groups: with automatic groups every group of consecutive rows (EN
    // 1993-1-8 6.2.7.2(8)), n (n - 1) / 2 of n rows.
    double group_l_eff[kTStub_Max_Groups];
    double group_F[kTStub_Max_Groups];
    // Smallest effective length of each row as part of any computed group
    // (EN 1993-1-8 Table 6.11, k_5); 0 for none.
    double l_eff_in_group[kGk05_Max_Rows];
    int group_first[kTStub_Max_Groups];  // -1 no group
    int group_last[kTStub_Max_Groups];
    int tstub_switch_1;  // the T-stub's ultimate switch
    int tstub_switch_2;  // weld formula: 0 directional, 1 simplified
    int tstub_switch_3;  // the T-stub's one-bolt / owner option
    int row_selector;    // -1 every row, else only this row (0: extended part)
    int tstub_switch_4;  // the T-stub's check mode
    // 1: the other flange is in tension too (both flange forces tensile) and
    // stiffens the row next to it as the tension flange does; 0: it is the
    // compression flange, which stiffens no row (EN 1993-1-8 Table 6.6).
    // Not stored in the file.
    int other_flange_in_tension;
};

Component_Status Gk05_Compute(Gk05_Record* r, FILE* file, int level);
Gk05_Record* Gk05_Clear_Results(Gk05_Record* r);
void Gk05_Init(Gk05_Record* r);
void Gk05_Set_Safety_Factors(Gk05_Record* r);
int Gk05_Check_Input(Gk05_Record* r, FILE* file, int info, int messages);
void Gk05_Set_Defaults(Gk05_Record* r);
void Gk05_Copy(const Gk05_Record* src, Gk05_Record* dst);
[[nodiscard]] int Gk05_Write(FILE* file, const Gk05_Record* r);
[[nodiscard]] int Gk05_Read(FILE* file, Gk05_Record* r);
void Gk05_Print_Input(const Gk05_Record* r, FILE* file, int part_print, int all);

inline constexpr Component_Slots<Gk05_Record> Gk05_Slots = {
    Gk05_Compute,     Gk05_Clear_Results, Gk05_Init, Gk05_Set_Safety_Factors,
    Gk05_Check_Input, Gk05_Set_Defaults,  Gk05_Copy, Gk05_Write,
    Gk05_Read,        Gk05_Print_Input};
