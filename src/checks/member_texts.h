// Print-list texts that describe a member cross-section verification before
// its results (section, material, the chosen proof), and the four corner
// stresses of a section.  The texts take the check's records through the
// section library's check hook (Call_Check_Hook) by the check-data handle
// and write to the module's text file; without a hook, data or file they
// write nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "checks/section_check.h"

// Print-list file of the texts; none by default.  Returns the previous one.
FILE* Check_Set_Text_File(FILE* file);

// Section kind and dimensions, then the section values; full: the full
// eight-force case (principal and torsion values too).
void Print_Section_Geometry(const int32_t* opts, int32_t handle, int full);
// The material (with the fire case), the simple section of the
// interaction and the plastic shape factors.
void Print_Section_Material(const int32_t* opts, int32_t handle, int full);
// Header of the chosen proof by the selection word (gamma_M its partial
// factor; without any plastic bit the elastic header).
void Print_Plastic_Proof(const int32_t* opts, int32_t handle, double gamma_M, int32_t selection);
// One material line.
void Print_Material_Line(const int32_t* opts, int32_t handle);
// Header of the elastic proof; the norm from the check-data item.
void Print_Elastic_Proof(int32_t handle, const Check_Data_Item* item, double gamma_M,
                         int32_t selection);

// The stresses (MN/m²; N in kN, moments in kNm) at the four corners of a
// section: bottom (two), top (two).  1, or 0 (outputs 0) for a request state
// other than 2, 5 or 8 or when the section values fail.
int Section_Corner_Stresses(double N, double M_y, double M_z, const Section_Request* request,
                            const Profile_Name_Record* name, Profile_Values* values, double* s1,
                            double* s2, double* s3, double* s4, int full, FILE* section_file,
                            const void* import_record);
