// Basic component 4: column flange in bending (EN 1993-1-8 6.2.6.4).
// Bolted: an end plate or flange cleat on the column flange with up to 20
// bolt rows of 2 or 4 bolts, each row and each group of rows an equivalent
// T-stub (6.2.4); welded: the beam flange on the unstiffened column flange
// with b_eff,b,fc (6.2.6.4.3).  Module pattern of basic_component.h.
// N, mm, N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "components/tstub/tstub_groups.h"
#include "parts/bolt.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kGk04_File_Version = 17;
inline constexpr int kGk04_Max_Rows = 20;

struct Gk04_Record {
    // Input.
    int standard;  // 1 "genormt", 0 "benutzerdefiniert"
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    double t_wc;
    Plate column_flange;  // t_fc, b_fc, material
    double s_c;           // root radius or weld leg of the column
    int column_source;    // 1 from the profile, 0 given, else neither printed
    Steel_Profile column_profile;
    int bolted;      // nonzero end plate or flange cleat; 0 welded beam flange
    int n;           // bolt rows, 1..20
    int group_rows;  // at most this many rows, from the first, form groups
    Bolt bolt;
    int backing;  // backing plate on the flange
    Plate backing_plate;
    double e_1s;                     // first row to the column's free end; 0.1 or less none
    double p[kGk04_Max_Rows];        // p[i] between rows i+1 and i+2
    double e_2s;                     // outer bolts to the flange edge
    int stiffeners;                  // transverse stiffeners in the column web
    int n_st;                        // 2 or more at p_st; 0, 1: two at d_st
    Plate stiffener;                 // t_st, material
    double d_st;                     // span of the stiffeners
    double e_st;                     // top stiffener below the first row
    double a_st_1;                   // weld of the top stiffener
    double a_st;                     // weld of the other stiffeners
    double p_st[kGk04_Max_Rows];     // p_st[j] between stiffeners j+1 and j+2
    double t_st_z;                   // intermediate stiffeners; below 0.1 t_st
    int last_row_free;               // the last row gets no stiffener distance
    double b_ep;                     // width of the end plate or cleat
    double t_ep;                     // its thickness; 0.1 or less not given
    int tstub_method;                // 0 standard, else alternative (Table 6.2)
    int auto_groups;                 // form bolt groups automatically
    int group_evaluation;            // 0 governing, 1 rows reduced, 2 all kept
    int n_sr;                        // bolts per row, 2 or 4
    double w_2;                      // outer to inner bolt of a four-bolt row
    int four_bolt_method;            // 0 AIF 15059, 1 B. Schmidt, 2 Wagenknecht
    int row_bolts[kGk04_Max_Rows];   // 4, 2 or 0
    int row_choice[kGk04_Max_Rows];  // 0 outer bolts, 1 inner bolts, 2 none
    double transfer_distance;        // kept for the component method
    Plate beam_flange;               // t_fb, b_fb, material (welded)
    double a;                        // weld of the beam flange
    // Web of the welded beam (not stored in the file): its thickness t_wb and
    // the root radius or web-weld leg s_b beside it.  The inner fillets of
    // the flange weld stop there (EN 1993-1-8 4.5.1(1), 4.5.3); both 0:
    // a plate without web, welded on both faces over its full width.
    double t_wb;
    double s_b;
    // 1: the web stands at one edge of the flange (a channel): the inner
    // fillet stops at one root, b - t_wb - s_b; 0: two roots beside it.
    int channel;
    // Results.
    int rows_above_stiffener;
    int governing_rows;
    double F_t_fc_Rd[kGk04_Max_Rows];  // per row, possibly reduced by groups
    double l_eff[kGk04_Max_Rows];
    double F_above;  // group above the top stiffener
    double l_eff_above;
    double F_governing;  // governing or single group
    double l_eff_governing;
    double F_t_fc_Rd_welded;
    double b_eff_b_fc;
    // Welded: F_Ed/F_w,Rd of the flange weld for the flange's yield force;
    // 0 when not checked.  Above 1 the check is not met (the resistance
    // stays computed).
    double U_weld;
    double l_eff_min[kGk04_Max_Rows];  // min(l_eff,1, l_eff,2) per row
    double eta_F[kGk04_Max_Rows];
    double m_2[kGk04_Max_Rows];
    double m[kGk04_Max_Rows];  // not cleared
    // Groups: with automatic groups every group of consecutive rows (EN
    // 1993-1-8 6.2.7.2(8)), n (n - 1) / 2 of n rows.
    double group_l_eff[kTStub_Max_Groups];
    double group_F[kTStub_Max_Groups];
    // Smallest effective length of each row as part of any computed group
    // (EN 1993-1-8 Table 6.11, k_3 and k_4); 0 for none.
    double l_eff_in_group[kGk04_Max_Rows];
    int group_first[kTStub_Max_Groups];  // -1 no group
    int group_last[kTStub_Max_Groups];
    int ultimate;      // the T-stub's ultimate switch
    int row_selector;  // -1 every row, else only this row
    int check_mode;    // the T-stub's check mode; welds count in the clear distances
};

Component_Status Gk04_Compute(Gk04_Record* r, FILE* file, int level);
Gk04_Record* Gk04_Clear_Results(Gk04_Record* r);
void Gk04_Init(Gk04_Record* r);
void Gk04_Set_Safety_Factors(Gk04_Record* r);
int Gk04_Check_Input(Gk04_Record* r, FILE* file, int info, int messages);
void Gk04_Set_Defaults(Gk04_Record* r);
void Gk04_Copy(const Gk04_Record* src, Gk04_Record* dst);
[[nodiscard]] int Gk04_Write(FILE* file, const Gk04_Record* r);
[[nodiscard]] int Gk04_Read(FILE* file, Gk04_Record* r);
void Gk04_Print_Input(const Gk04_Record* r, FILE* file, int part_print, int all);

inline constexpr Component_Slots<Gk04_Record> Gk04_Slots = {
    Gk04_Compute,     Gk04_Clear_Results, Gk04_Init, Gk04_Set_Safety_Factors,
    Gk04_Check_Input, Gk04_Set_Defaults,  Gk04_Copy, Gk04_Write,
    Gk04_Read,        Gk04_Print_Input};
