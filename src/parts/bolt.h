// Fastener of a joint: bolt, rivet, injection bolt or pin (EN 1993-1-8 3),
// with the tables of the bolt sizes (ISO 4014/4032, HV sets of EN 14399),
// the strength classes (EN 1993-1-8 Table 3.1, stainless EN ISO 3506),
// rivet steels and pin materials; the check that completes a record from
// those tables; the spacing check (Table 3.3), tension resistance
// (Table 3.4), elongation length and the print block.  mm, N, N/mm².
#pragma once

#include <cstdio>

#include "parts/material.h"

inline constexpr int kBolt_File_Version = 6;
inline constexpr int kBolt_Sizes = 12;   // M5 .. M36
inline constexpr int kBolt_Grades = 10;  // 4.6 .. 10.9, stainless 50, 70, 80
inline constexpr int kBolt_First_Stainless = 7;

// The bolt sizes: Bolt::size indexes the size tables in this order.
enum Bolt_Size : int {
    kBolt_M5 = 0,
    kBolt_M6,
    kBolt_M8,
    kBolt_M10,
    kBolt_M12,
    kBolt_M16,
    kBolt_M20,
    kBolt_M22,
    kBolt_M24,
    kBolt_M27,
    kBolt_M30,
    kBolt_M36,
};
static_assert(kBolt_M36 + 1 == kBolt_Sizes);

// 1 for the stainless strength classes A 50, 70, 80 (EN ISO 3506-1).
inline int Bolt_Grade_Is_Stainless(int grade) {
    return grade >= kBolt_First_Stainless && grade < kBolt_Grades;
}

enum : int { kBolt_Screw = 0, kBolt_Rivet = 1, kBolt_Injection = 2, kBolt_Pin = 3 };

struct Bolt {
    int kind;             // 0 bolt, 1 rivet, 2 injection bolt, 3 pin
    int size;             // 0..11 = M5 .. M36
    int grade;            // 0..9 = 4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9, A 50, 70, 80
    int hole_type;        // 0 normal, 1 oversized, 2/3 short slots, 4/5 long slots
    double oversize;      // clearance of an oversized hole; slot length beyond the hole
    int large_wrench;     // HV set (large width across flats)
    int fit_bolt;         // "Passschraube"
    int slip_resistant;   // slip-resistant connection
    int countersunk;      // "Senkschraube"
    int blind_hole;       // "Sacklochverbindung"
    double t_ks;          // countersink depth, head side
    double t_ms;          // countersink depth, nut side
    double d_m;           // bearing diameter of a countersunk bolt
    double delta_e;       // blind-hole value
    int material_choice;  // rivet: USt 36, RSt 38; pin: 4.8, S235J2 + C450; 2 = material
    int pin_replaceable;
    Material material;  // rivet or pin steel
    double d0;          // rivet or pin hole diameter
    double pin_diameter;
    double f_b_resin;    // resin strength of an injection bolt
    double F_pC_given;   // preload given by the user, 0 = none
    int user_strengths;  // f_yb and f_ub are the user's
    double f_yb, f_ub;
    double A;             // elongation at fracture (%)
    int user_dimensions;  // size not standardised
    double d;             // shank diameter
    double delta_d;       // nominal hole clearance
    double A_shank;       // pi d²/4
    double A_s;           // tensile stress area
    double s;             // width across flats
    double e;             // width across corners
    double t_p;           // washer thickness
    double d_p;           // washer diameter
    double t_k;           // head height
    double t_m;           // nut height
    int washers;          // 1 one side, 2 both sides
    int derived_grade;
    int derived_size;
    int preloaded;  // set by Bolt_Check
};

// The record as Bolt_Init leaves it: every field zero but the blank
// material; padding zero (a constant, see kMaterial_Blank).
inline constexpr Bolt kBolt_Blank = [] {
    Bolt b{};
    b.material = kMaterial_Blank;
    return b;
}();

// ---- Record operations -----------------------------------------------------

int Bolt_Init(Bolt* bolt);
int Bolt_Init_Default(Bolt* bolt);  // M20 10.9 HV
// Completes the record from the tables; 1 when a fault was found.
int Bolt_Check(Bolt* bolt, FILE* file, int show_messages);
void Bolt_Copy(const Bolt* source, Bolt* target);
int Bolt_Equal(const Bolt* a, const Bolt* b);
// Joint-file section (version 6); 0 on success, 1 on failure.  The reader
// refuses indexes outside the tables.
[[nodiscard]] int Bolt_Write(FILE* file, const Bolt* bolt);
[[nodiscard]] int Bolt_Read(FILE* file, Bolt* bolt);
// The section as a part of another record's text (printlist/record_fields.h).
inline int Part_Write(FILE* file, const Bolt& b) {
    return Bolt_Write(file, &b);
}
inline int Part_Read(FILE* file, Bolt& b) {
    return Bolt_Read(file, &b);
}
inline bool Part_Same(const Bolt& a, const Bolt& b) {
    return Bolt_Equal(&a, &b);
}

// ---- Texts (static buffer of each function) --------------------------------

const char* Bolt_Grade_Text(int grade);
const char* Bolt_Size_Text(int size);
const char* Rivet_Steel_Text(int i);
const char* Pin_Material_Text(int i);

// ---- Table getters: the value for an index in range, else x ------------------

double Bolt_Grade_Fyb(int grade, double x);
double Bolt_Grade_Fub(int grade, double x);
double Bolt_Grade_Elongation(int grade, double d, double L, double x);
double Rivet_Steel_Fy(int i, double x);
double Rivet_Steel_Fu(int i, double x);
double Pin_Material_Fy(int i, double x);
double Pin_Material_Fu(int i, double x);
double Bolt_Size_Clearance(int size, double x, int fit);
double Bolt_Size_Diameter(int size, double x, int fit);
double Bolt_Size_Shank_Area(int size, double x, int fit);
double Bolt_Size_Stress_Area(int size, double x);
double Bolt_Size_Wrench_Width(int size, double x, int hv);
double Bolt_Size_Corner_Width(int size, double x, int hv);
double Bolt_Size_Washer_Thickness(int size, double x, int hv);
double Bolt_Size_Washer_Diameter(int size, double x, int hv);
double Bolt_Size_Head_Height(int size, double x, int hv);
double Bolt_Size_Nut_Height(int size, double x, int hv);

// ---- Minimum distances (EN 1993-1-8 Table 3.3) -------------------------------

// Hole diameter d0: rivet stored d0; oversized hole d + oversize; else d + delta_d.
double Bolt_Hole_Diameter(const Bolt* bolt);
double Bolt_Min_Edge_Distance_E1(const Bolt* bolt);
double Bolt_Min_Edge_Distance_E2(const Bolt* bolt);
double Bolt_Min_Pitch_P1(const Bolt* bolt);
double Bolt_Min_Pitch_P2(const Bolt* bolt);
double Bolt_Min_Edge_Distance(const Bolt* bolt);

// ---- Spacing, resistance and print (print list or NULL) ---------------------

// One end/edge distance e and one pitch p against EN 1993-1-8 Table 3.3.
// Bit 0: a minimum not met; bit 1: a maximum exceeded.
int Bolt_Check_Spacing(const Bolt* bolt, double t, double e, double p, int first_direction,
                       int weathering, const char* label, FILE* file, int show_messages,
                       int print_all, int check_maxima);
// F_t,Rd = k2 f_ub A_s / gamma_M2 (Table 3.4), limited by the design preload
// of a slip-resistant bolt; rupture takes k2 = 1.  N.
double Bolt_Tension_Resistance(const Bolt* bolt, int rupture, double gamma, double gamma_M7,
                               FILE* file, int detail);
// Elongation length L_b for the grip length t_ges (EN 1993-1-8 Table 6.11).
double Bolt_Elongation_Length(const Bolt* bolt, double t_ges, FILE* file, int detail);
// Print block.  shear_plane < 0 none, 0 shank, else thread; flags 0 kind
// word first, 0x8 no wrench width and preload, 0x20 strengths only, 0x40
// elongation.
void Bolt_Print(const Bolt* bolt, int shear_plane, int flags, FILE* file, int detail);
