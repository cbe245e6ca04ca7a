// One weld of a joint: fillet weld, fillet weld in a slot, butt weld or
// plug weld (EN 1993-1-8 4.3), with the design strengths of a weld between
// two plates (4.5.3.2 directional method, 4.5.3.3 simplified method), its
// effective length (4.5.1, 4.5.4), the geometric rules of the weld (4.5.2,
// 4.3.5, 4.3.6, 4.7.1 and the German national annex) and its one-line
// description in the print list.  mm, N/mm², degrees.
#pragma once

#include <cstdio>

struct Plate;

inline constexpr int kWeld_Seam_File_Version = 2;

enum : int {
    kWeld_Fillet = 0,  // "Kehlnaht"
    kWeld_Slot = 1,    // "Schlitznaht": fillet weld in a slot
    kWeld_Butt = 2,    // "Stumpfnaht"
    kWeld_Plug = 3,    // "Lochschweißung"
};

struct Weld_Seam {
    int kind;              // kWeld_Fillet .. kWeld_Plug
    double a;              // throat thickness; plug thickness of a plug weld
    double e;              // penetration depth of a fillet weld, 0 = none
    double l_w;            // weld length, 0 = not given
    double angle;          // opening angle (90); below 0.1 a butt joint in line
    double d;              // hole diameter (plug), slot width (slot)
    double l;              // hole length (plug), slot length (slot)
    int full_penetration;  // butt weld: 1 fully penetrated
    int full_length;       // fillet weld: 1 full size over l_w (l_eff = l_w)
};

void Weld_Seam_Init(Weld_Seam* w);
// The seam of a new joint: fillet weld a = 4 mm, full size over its length.
void Weld_Seam_Defaults(Weld_Seam* w);
// Prepares a seam for the design strengths of the active national annex.
// The seam holds no factors of its own: beta_w comes with the material of
// the joined plates and gamma_M2 is passed to each strength, both taken
// from the annex by the callers; so nothing in the seam changes.
void Weld_Seam_Set_Safety_Factors(Weld_Seam* w);
Weld_Seam* Weld_Seam_Copy(const Weld_Seam* src, Weld_Seam* dst);
int Weld_Seam_Equal(const Weld_Seam* a, const Weld_Seam* b);
// Joint-file section (version 2); 0 on success, 1 on failure.
[[nodiscard]] int Weld_Seam_Write(FILE* file, const Weld_Seam* w);
[[nodiscard]] int Weld_Seam_Read(FILE* file, Weld_Seam* w);
// The section as a part of another record's text (printlist/record_fields.h).
inline int Part_Write(FILE* file, const Weld_Seam& w) {
    return Weld_Seam_Write(file, &w);
}
inline int Part_Read(FILE* file, Weld_Seam& w) {
    return Weld_Seam_Read(file, &w);
}

// ---- Strengths of a weld between the plates p1 and p2 (EN 1993-1-8 4.5.3) ----

// Nonzero when the German national annex's weld rules apply (annex variant).
int Weld_German_Annex_Rules();
// f_u and beta_w of the governing plate: the one with the lower f_u (p1 on a
// tie); under the German annex a plate above 40 mm takes f_u of t <= 40 mm.
void Weld_Governing_Strength(const Plate* p1, const Plate* p2, double* f_u, double* beta_w);
// factor · f_u / (beta_w · gamma_M2), or 0 when beta_w or gamma_M2 is below
// 0.01: with no correlation factor (aluminium) or no usable partial factor
// the method does not apply.
double Weld_Design_Strength(double f_u, double factor, double beta_w, double gamma_M2);
int Weld_Design_Strength_Applies(double beta_w, double gamma_M2);
// The red line "<what>:  Verfahren nicht anwendbar !!".
void Weld_Print_Not_Applicable(FILE* file, const char* what);

// f_1w,d = f_u / (beta_w gamma_M2) (4.5.3.2(6) first condition); 0 when the
// method does not apply.  Printed with a file and mode > 0.
double Weld_Strength_Condition1(const Plate* p1, const Plate* p2, double gamma_M2, FILE* file,
                                int mode);
// f_vw,d = f_u / (sqrt(3) beta_w gamma_M2) (4.5.3.3(3)); 0 when the method
// does not apply.
double Weld_Shear_Strength(const Plate* p1, const Plate* p2, double gamma_M2, FILE* file, int mode);

// ---- Length and geometry ----------------------------------------------------

// l_eff: slot 2 (l - d), plug l, fillet l_w or l_w - 2a, butt l_w; 0 for a
// fillet or butt weld without length.
double Weld_Effective_Length(const Weld_Seam* w, FILE* file);
// 1 when a fillet or partial-penetration butt weld is statically not
// effective: l_eff < 30 mm or l_eff < 6a (4.5.1(2)).
int Weld_Check_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE* file,
                                const char* prefix, int print_ok);
// Geometric rules of the weld between plates t1 and t2 (0 = unknown); sides
// 0 welded on both sides, 1 one side, 2 one side with the angle measured from
// the other face; hollow: rules of hollow sections.  Normalises the angle and
// the plug-hole length.  1 when an error was found.
int Weld_Check_Geometry(Weld_Seam* w, double t1, double t2, int sides, int hollow, FILE* file,
                        int messages, const char* prefix, int print_ok);

// ---- Print ----------------------------------------------------------------

// Description lines of the seam; long form in modes 0, 2 and 3.
void Weld_Print_Seam(const Weld_Seam* w, int sides, int no_penetration_line, FILE* file, int mode);
// As Weld_Print_Seam, for mode 1 fillet welds only, for modes 2 and 3 fillet
// and butt welds only.
void Weld_Print_Seam_If(const Weld_Seam* w, int sides, int no_penetration_line, FILE* file,
                        int mode);
