// Basic component 20: haunched beam in compression.  At the column face
// component 7 on the haunched section (depth h_b + h_v), projected with
// cos alpha_v; at the haunch toe component 2 on the beam web loaded by the
// haunch flange, projected with cot alpha_v; F_c,v,Rd is the smaller of the
// active checks.  Module pattern of basic_component.h (Set_Defaults before
// Check_Input).  N, mm, degrees, N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kGk20_File_Version = 6;

struct Gk20_Record {
    int standard;  // 1 gamma_M0 and gamma_M1 from the national annex
    double gamma_M0;
    double gamma_M1;
    int haunch_toe_check;      // 1: the toe with component 2
    int column_face_check;     // 1: the column face with component 7
    double t_w_v;              // haunch web
    double b_f_v;              // haunch flange
    double b_f_b;              // beam flange
    double t_w_b;              // beam web
    double t_f_b;              // beam flange
    double h_b;                // beam depth
    double t_f_v;              // haunch flange
    double L_v;                // haunch length
    double alpha_v;            // angle of haunch flange and beam flange, degrees
    double a_v;                // weld of haunch flange to haunch web
    Material material;         // beam and haunch
    int dimension_comparison;  // 1: the check compares haunch and beam (not in the text)
    int profile_source;        // 1: the beam from the profile
    Steel_Profile profile;
    int cls;              // class at the column face
    double V_Ed_v;        // shear force at the column face
    double sigma_com_Ed;  // longitudinal compression in the beam web
    double s_b;           // root radius or web weld leg of the beam
    double d_b;           // web depth between the fillets (derived)
    int stiffeners;       // 1: the beam web is stiffened at the toe
    Plate stiffener;
    double c_st;          // cope of the stiffeners
    double F_c_f_Rd_cos;  // result: column face in the plane of the beam flange, N
    double F_c_w_Rd;      // result: component 2 at the toe (not projected), N
    double F_c_v_Rd;      // result, N
};

Component_Status Gk20_Compute(Gk20_Record* r, FILE* file, int level);
Gk20_Record* Gk20_Clear_Results(Gk20_Record* r);
void Gk20_Init(Gk20_Record* r);
void Gk20_Set_Safety_Factors(Gk20_Record* r);
void Gk20_Set_Defaults(Gk20_Record* r);
int Gk20_Check_Input(Gk20_Record* r, FILE* file, int show_all, int messages);
void Gk20_Copy(const Gk20_Record* src, Gk20_Record* dst);
[[nodiscard]] int Gk20_Write(FILE* file, const Gk20_Record* r);
[[nodiscard]] int Gk20_Read(FILE* file, Gk20_Record* r);
void Gk20_Print_Input(const Gk20_Record* r, FILE* file, int level, int all);

inline constexpr Component_Slots<Gk20_Record> Gk20_Slots = {
    Gk20_Compute,     Gk20_Clear_Results, Gk20_Init, Gk20_Set_Safety_Factors,
    Gk20_Check_Input, Gk20_Set_Defaults,  Gk20_Copy, Gk20_Write,
    Gk20_Read,        Gk20_Print_Input};
