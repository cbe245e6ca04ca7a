// Text section of a Steel_Profile in the joint file (version 10) with its
// reader of every older version, the catalogue defaults every new joint part
// starts from, and the fill of a profile from a catalogue name.
#pragma once

#include <cstdio>

#include "parts/plate.h"
#include "parts/steel_profile.h"

inline constexpr int kProfile_File_Version = 10;

// 0 on success, 1 on failure.  The reader does not compute section values.
[[nodiscard]] int Write_Profile(FILE* file, const Steel_Profile* p);
[[nodiscard]] int Read_Profile(FILE* file, Steel_Profile* p);
// The section as a part of another record's text (printlist/record_fields.h).
inline int Part_Write(FILE* file, const Steel_Profile& p) {
    return Write_Profile(file, &p);
}
inline int Part_Read(FILE* file, Steel_Profile& p) {
    return Read_Profile(file, &p);
}

// The profile rebuilt from the catalogue by name, keeping its material when
// the name fits its type; 0 when found, 1 when not.
int Set_Profile_From_Library(Steel_Profile* p, const char* name);
// A parametrised flat bar of the plate's width, thickness and steel.
void Profile_From_Plate(const Plate* plate, Steel_Profile* p);
// A - n d t (net area with n holes of diameter d in an element t thick).
double Profile_Net_Area(const Steel_Profile* p, int direction, int n, double d, double t);

// Catalogue defaults.
void Set_Default_Profile_HE280A(Steel_Profile* p);
void Set_Default_Angle_L150x100x10(Steel_Profile* p);
void Set_Default_Angle_L120x10(Steel_Profile* p);
void Set_Default_Angle_L100x10(Steel_Profile* p);
void Set_Default_Flat_Bar_100x10(Steel_Profile* p);
void Set_Default_Profile_T100(Steel_Profile* p);
void Set_Default_Tube_88_9x5(Steel_Profile* p);
