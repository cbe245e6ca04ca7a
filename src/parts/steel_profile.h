// Steel profile of a member or part of a joint: column, beams, haunch,
// stiffener and tee parts.  A profile is parametrised (shape type and
// dimensions given by the user), a rolled catalogue profile named by its
// catalogue name, or a section of the cross-section program X7-SILOX.
//
// Axes: y horizontal, z downward from the top edge; z_s is measured from the
// top edge, y_s from the web axis (negative to the left).  mm, mm², mm⁴, mm⁶,
// degrees.
//
// The shape types with their dimensions d1..d6 are listed below
// (Profile_Type, Profile_Type_Traits).
#pragma once

#include "parts/material.h"

inline constexpr int kProfile_Name_Size = 40;  // 39 characters and the end
inline constexpr int kProfile_Types = 18;

// Shape types, the integers of the joint file.  Dimensions d1..d6 in order:
enum Profile_Type : int {
    kType_Default = 0,             // no shape
    kType_Flat_Bar = 1,            // h, t
    kType_Round_Bar = 2,           // d
    kType_Angle = 3,               // l1, t1, l2, t2
    kType_I = 4,                   // h, t_w, b_fo, t_fo, b_fu, t_fu
    kType_H = 5,                   // as I
    kType_C = 6,                   // h, t_w, flange length l, t_f
    kType_DIL = 7,                 // as I
    kType_Rectangular_Hollow = 8,  // h, t_w, overall width b, t_f
    kType_Tube = 9,                // d, t
    kType_S = 10,                  // as I
    kType_T = 11,                  // h, t_w, b_f, t_f
    kType_U = 12,                  // as C
    kType_W = 13,                  // as I
    kType_Z = 14,                  // h, t_w, overall width b, t_f; flange width (b + t_w)/2
    kType_Half_I = 15,             // as T
    kType_Box = 16,                // h, t_w of each web, b_fo, t_fo, b_fu, t_fu; d7, d8 overhangs
    kType_Trapezoid = 17,          // h, t_w, top flange b_f, t_f, foot width b
};

// Shape families: the types that share their geometry and formulas.
enum Profile_Family : int {
    kFamily_None = 0,  // type 0 and every type out of range
    kFamily_Flat_Bar,
    kFamily_Round_Bar,
    kFamily_Angle,
    kFamily_I,        // I, H, DIL, S, W
    kFamily_Channel,  // C, U
    kFamily_Rectangular_Hollow,
    kFamily_Tube,
    kFamily_Tee,  // T, half I
    kFamily_Z,
    kFamily_Box,
    kFamily_Trapezoid,
};

struct Profile_Type_Traits {
    Profile_Family family;
    // Family number of Profile_Types_Match: 4 the I family, 12 channels,
    // 9 hollow sections (8 and 9), 11 tees; any other type itself.
    int match_family;
    // Flanges with dimensions of their own: 2 where the upper (d3, d4) and
    // the lower flange (d5, d6) are given apart, 1 where one flange size
    // stands for all, 0 without flanges.
    int flanges;
    const char* print_name;        // Profile_Type_Names
    const char* const* dimension;  // six labels of d1..d6, "" where unused
};

// The row of a shape type; the row of type 0 for a type out of range.
const Profile_Type_Traits& Profile_Traits(int type);
inline Profile_Family Profile_Family_Of(int type) {
    return Profile_Traits(type).family;
}

enum : int {
    kProfile_Parametrised = 0,
    kProfile_Catalogue = 1,
    kProfile_Imported = 2,  // section of the cross-section program
};

struct Steel_Profile {
    int source;  // kProfile_Parametrised, kProfile_Catalogue, kProfile_Imported
    int type;    // Profile_Type, 0..17
    double d1, d2, d3, d4, d5, d6;
    double d7, d8;  // flange overhangs beyond the webs (type 16)
    int rolled;     // 1: root radii r, r2 apply; 0: welded, throats a_o, a_u apply
    double r;
    double r2;
    double a_o;  // throat of the upper web-to-flange welds
    double a_u;  // throat of the lower web-to-flange welds
    int full_penetration_upper;
    int full_penetration_lower;
    int hot_finished;  // 1 hot finished, 0 cold formed (types 8, 9)
    // Section values (results of Compute_Profile_Values and the catalogue fill).
    double d_w;         // web depth without fillets or welds
    double c_fo, c_fu;  // flange outstand without fillet or weld
    double A_vy, A_vz;  // shear areas, shear parallel to the flanges / to the web
    double A;
    double U;  // perimeter
    double y_s, z_s;
    double y_M, z_M;  // shear centre relative to the centroid
    double I_y, I_z, I_yz;
    double I_T;
    double I_w;
    double alpha;  // principal axes, degrees
    double W_pl_y, W_pl_z;
    int symmetric;
    int manager_profile;  // known to the new profile manager
    Material material;
    char name[kProfile_Name_Size];  // blank-padded to 39 characters
};

// The dimensions of a profile by name where the joint reads them.  An I, H
// or T section (and a channel): height, web thickness, the upper and the
// lower flange's width and thickness, the root radius of a rolled section.
inline double Profile_Height(const Steel_Profile& p) {
    return p.d1;
}
inline double Web_Thickness(const Steel_Profile& p) {
    return p.d2;
}
inline double Upper_Flange_Width(const Steel_Profile& p) {
    return p.d3;
}
inline double Upper_Flange_Thickness(const Steel_Profile& p) {
    return p.d4;
}
inline double Lower_Flange_Width(const Steel_Profile& p) {
    return p.d5;
}
inline double Lower_Flange_Thickness(const Steel_Profile& p) {
    return p.d6;
}
inline double Root_Radius(const Steel_Profile& p) {
    return p.r;
}
// An angle (type 3): the first leg's length and thickness, the second's.
inline double Angle_Leg_Length(const Steel_Profile& p) {
    return p.d1;
}
inline double Angle_Leg_Thickness(const Steel_Profile& p) {
    return p.d2;
}
inline double Angle_Second_Leg_Length(const Steel_Profile& p) {
    return p.d3;
}
inline double Angle_Second_Leg_Thickness(const Steel_Profile& p) {
    return p.d4;
}

// Print names of the shape types, 12-byte fields.
extern const char Profile_Type_Names[kProfile_Types][12];

// Shape families.
int Profile_Is_I_Family(int type);      // 4, 5, 7, 10, 13
int Profile_Has_Two_Flanges(int type);  // the I family and 16

void Init_Profile(Steel_Profile* p);
void Copy_Profile(const Steel_Profile* src, Steel_Profile* dst);
int Profiles_Equal(const Steel_Profile* a, const Steel_Profile* b);

// Legs at the web-to-flange corners: root radius of a rolled profile, or
// sqrt(2) times the throat of a fillet weld; c_2 the toe radius.
void Get_Profile_Corner_Legs(const Steel_Profile* p, double* c_o, double* c_u, double* c_2);
// Web inclination of types 16 and 17 (radians), else 0.
double Get_Profile_Taper_Angle(const Steel_Profile* p);
double Get_Profile_Max_Thickness(const Steel_Profile* p);
double Get_Profile_Min_Thickness(const Steel_Profile* p);

// 1 when type belongs to the family: the I family matches 4, channels 12,
// hollow sections 9, T sections 11; every other type only itself.
int Profile_Types_Match(int family, int type);
// Lower flange made equal to the upper one (parametrised profiles).
void Symmetrise_Profile_Flanges(Steel_Profile* p);
// Classifies a catalogue name by its series and sets (type 0) or checks the
// type; 1 when set or accepted.
int Find_Profile_In_Library(const char* name, int* type);
// k (a + b)/2 when b > a + 0.001, else k a.
double Taper_Mean_Product(double k, double a, double b);
// "HEA280" becomes "HE280A" (the catalogue spelling).
void Normalise_HE_Name(char* name);
