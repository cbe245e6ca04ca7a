// Pieces shared by the column web in transverse compression and in
// transverse tension (EN 1993-1-8 6.2.6.2, 6.2.6.3): the web's plain
// dimensions from the column profile, the counted thickness of a
// supplementary web plate and the shear interaction omega (Table 6.3) with
// its print.  N, mm, mm², N/mm².
#pragma once

#include <cstdio>
#include <cstring>

#include "parts/material.h"
#include "parts/plate.h"
#include "parts/record_bytes.h"
#include "parts/steel_profile.h"

// Computes the profile's values and takes d_w, t_w, the upper flange
// thickness, the corner leg s (root radius, or sqrt2 times the upper
// web-to-flange throat of a welded profile), A_vz and the material.
void Column_Web_From_Profile(Steel_Profile* p, double* d_w, double* t_w, double* t_f, double* s,
                             double* A_v, Material* m);

// A web plate counts as thick as the web when it is thinner than 0.1 mm or
// thicker than the web.
double Counted_Web_Plate_Thickness(double t_s, double t_wc);

// true when omega of Table 6.3 applies (-0.001 < beta < 2.001).
bool Beta_In_Range(double beta);

// omega for the effective width b_eff and web thickness t_w with the shear
// area of the web and its plates; 1 for beta outside the range.  Detailed
// prints stand under the headings "Schubfläche" and "Interaktion mit der
// Schubbeanspruchung".
double Column_Web_Omega(double b_eff, double t_w, double A_vc, int web_plates, double b_s,
                        double t_s, double t_wc, double beta, FILE* file, int level);

// The note that omega is not applied, for beta outside the range.
void Print_Omega_Not_Applied(FILE* file);

// The web plates of the input print: their number, dimensions and the weld
// around them.
void Print_Column_Web_Plates(const Plate* plate, int count, double a_s, FILE* file, int part_print);

// Initial state shared by the records of components 1 to 3 (column web
// panel, web in compression, web in tension): everything zero, standard
// mode, column material, stiffener and web plate initialised, column profile
// from the catalogue.
template <class Record>
void Column_Web_Record_Init(Record* r) {
    Record_Clear(r);
    r->standard = 1;
    Material_Init(&r->column_material);
    Plate_Init(&r->stiffener);
    Plate_Init(&r->web_plate);
    Init_Profile(&r->column_profile);
    r->column_profile.source = kProfile_Catalogue;
}
