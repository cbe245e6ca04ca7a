// Plate element of a joint (end plate, stiffener, rib, packing or cover
// plate) with its steel, and the resistances of a plate in tension and shear
// to EN 1993-1-1 6.2.3 and 6.2.6.  mm, N, N/mm².
#pragma once

#include <cstdio>

#include "parts/material.h"

inline constexpr int kPlate_File_Version = 0;

// Dimension mask of Plate_Check and Plate_Print_Dimensions.
enum : int {
    kPlate_Material = 0x1,  // check / print the material
    kPlate_Beta_W = 0x2,    // passed on to the material print
    kPlate_E = 0x4,
    kPlate_Length = 0x10,
    kPlate_Width = 0x20,
    kPlate_Thickness = 0x40,
    kPlate_Alpha_T = 0x80,
    kPlate_Round = 0x100,  // width and length stand for the diameter
};

struct Plate {
    Material material;  // first, so that a Plate passes for a Material
    double t;
    double b;  // width; diameter of a round plate
    double l;  // length; the check copies the diameter into it
};

// The record as Plate_Init leaves it: the blank material, no dimensions.
inline constexpr Plate kPlate_Blank = {kMaterial_Blank, 0.0, 0.0, 0.0};

void Plate_Init(Plate* p);
void Plate_Copy(const Plate* src, Plate* dst);
int Plates_Equal(const Plate* a, const Plate* b);
// 1 when a fault was found; always leaves the material's design values for t.
int Plate_Check(Plate* p, FILE* file, int messages, int mask, const char* prefix);
[[nodiscard]] int Plate_Write(FILE* file, const Plate* p);
[[nodiscard]] int Plate_Read(FILE* file, Plate* p);
// The section as a part of another record's text (printlist/record_fields.h).
inline int Part_Write(FILE* file, const Plate& p) {
    return Plate_Write(file, &p);
}
inline int Part_Read(FILE* file, Plate& p) {
    return Plate_Read(file, &p);
}
inline bool Part_Same(const Plate& a, const Plate& b) {
    return Plates_Equal(&a, &b);
}
void Plate_Print_Dimensions(const Plate* p, FILE* file, int mask, int design, const char* index);

// V_Rd = min(V_pl,Rd, V_u,Rd) of a plate section (EN 1993-1-1 6.2.6, net
// section with gamma_M2); a factor of 0 leaves its part out.  N.
double Plate_Print_Shear_Resistance(double f_y, double f_u, double t, double L, double L_net,
                                    double gamma_M0, double gamma_M2, FILE* file, int level,
                                    const char* symbol);
// N_t,Rd = min(N_pl,Rd, N_u,Rd) to EN 1993-1-1 6.2.3 (6.6), (6.7).  N.
double Plate_Print_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                      double gamma_M0, double gamma_M2, FILE* file, int level);
// The same where slip-resistant bolts of category C stand in the holes
// (EN 1993-1-8 3.4.1(1)c, Table 3.2): the net section is checked for
// yielding too, N_net,Rd = A_net f_y/gamma_M0 (EN 1993-1-1 6.2.3(4)), and
// N_t,Rd = min(N_pl,Rd, N_u,Rd, N_net,Rd).  Without a net section to yield
// (b_net or gamma_M0 zero) the plate of Plate_Print_Tension_Resistance.  N.
double Plate_Print_Tension_Resistance_Category_C(double f_y, double f_u, double t, double b,
                                                 double b_net, double gamma_M0, double gamma_M2,
                                                 FILE* file, int level);
// A table-grade plate above 80 mm needs the user's steel values: 1 and the
// material made user defined; else t between 80 and 80.1 is cut to 80, 0.
int Plate_Thickness_Limit_Check(Plate* p, const char* prefix, int messages);
