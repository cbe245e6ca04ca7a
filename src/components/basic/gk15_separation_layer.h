// Basic component 15: end plate with a thermal separation layer.  The
// end-plate splice bears on the supporting member through a thin elastomer
// bearing (of the kind of a "Kerncompactlager"); the layer analysis finds
// the effective compressed length h_m of the layer under the characteristic
// forces, its mean compressive stress against the permissible stress from
// the shape factor, and checks the bolts in the compressed zone for the
// shear acting over the layer thickness.  The component then gives the
// compression resistance of the layer below the beam's compression flange,
// F_c,e,Rd = A_eff f_e / gamma_Me.  Module pattern of basic_component.h.
//
// Positions along the layer (y) run from its centre line, positive
// downwards; compressive stresses are negative.  N, mm, N mm, N/mm².
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "parts/bolt.h"
#include "parts/plate.h"

inline constexpr int kGk15_File_Version = 1;
inline constexpr int kGk15_Max_Rows = 20;

struct Gk15_Record {
    double gamma_Me;             // partial factor of the layer
    Plate layer;                 // t_e, b_e, l_e (along the beam depth), material
    double h_b;                  // beam depth
    double t_fb;                 // beam flange at the layer's compression side
    double z_s;                  // system axis below the beam's top edge
    double z_se;                 // system axis below the layer's top edge
    int n_s;                     // bolt rows, at most kGk15_Max_Rows
    int n_sr;                    // bolts per row, 2 or 4
    int uniform;                 // 1: bolt forces from the elastic stresses; 0: F_r given
    double F_r[kGk15_Max_Rows];  // given bolt force of each row
    double z_r[kGk15_Max_Rows];  // row below the system axis
    Bolt bolt;
    double F_pC;   // preload per bolt taken into account
    double N;      // characteristic normal force, positive compresses the layer
    double M;      // characteristic moment at the system axis
    int standard;  // 1 "genormt": gamma_M0, gamma_M2 from the national annex
    double gamma_M0, gamma_M2;
    double t_p;         // end plate
    double a_p;         // weld throat beam to end plate
    double V_Ed;        // design shear force at the end plate
    double u_e;         // edge distance of the layer all round ("allseitiger Randabstand")
    int analysis_only;  // 1: stop after the layer analysis (not in the file)
    // Strengths of the end plate for the bearing of the bolts (the caller
    // sets them from the side's end plate; not in the file; below 0.001:
    // the values of S235, the lowest grade).
    double f_y_p, f_u_p;
    // Results.
    double A_eff;     // effective area of the layer (mm²)
    double f_e;       // sigma_m,zul of the analysis
    double F_c_e_Rd;  // N
    double U_layer;   // sigma_m / sigma_m,zul
    double U_bolts;   // utilisation of the bolt check
};

// The layer analysis: h_m (> 0) when the layer carries compression and the
// checks pass, 0 when the layer carries no compression (and a bolt check,
// if needed, passes), -1.0 when the layer check, the bolt check or the
// compressed length fails.  Writes f_e, U_layer and U_bolts.
double Gk15_Layer_Analysis(Gk15_Record* r, FILE* file, int level);

Component_Status Gk15_Compute(Gk15_Record* r, FILE* file, int level);
Gk15_Record* Gk15_Clear_Results(Gk15_Record* r);
void Gk15_Init(Gk15_Record* r);
void Gk15_Set_Safety_Factors(Gk15_Record* r);
void Gk15_Set_Defaults(Gk15_Record* r);
int Gk15_Check_Input(Gk15_Record* r, FILE* file, int info, int messages);
void Gk15_Copy(const Gk15_Record* src, Gk15_Record* dst);
[[nodiscard]] int Gk15_Write(FILE* file, const Gk15_Record* r);
[[nodiscard]] int Gk15_Read(FILE* file, Gk15_Record* r);
void Gk15_Print_Input(const Gk15_Record* r, FILE* file, int part_print, int all);

inline constexpr Component_Slots<Gk15_Record> Gk15_Slots = {
    Gk15_Compute,     Gk15_Clear_Results, Gk15_Init, Gk15_Set_Safety_Factors,
    Gk15_Check_Input, Gk15_Set_Defaults,  Gk15_Copy, Gk15_Write,
    Gk15_Read,        Gk15_Print_Input};
