// Wrought aluminium alloys and tempers (EN 1999-1-1 Tables 3.2): one built-in
// table of 97 rows, a default record for ids that name no grade, and the user
// grades defined at run time.  All values in N and mm.
//
// Grade id: bit 15 (0x8000) marks a user grade numbered by bits 0..14; with
// bit 15 clear the low 16 bits are the row 0..96.  The high word is ignored.
#pragma once

#include <cstdint>

struct Aluminium_Grade_Record {
    std::int32_t id;
    const char* name;  // alloy and temper, with the thickness range where split
    const char* alloy;
    const char* temper;
    double t_from;  // thickness range of the row (mm)
    double t_to;
    double E;  // N/mm²
    double G;
    double nu;
    double alpha_T;  // 1/K
    double f0;       // 0.2 % proof strength
    double f_u;      // ultimate tensile strength
    double A;        // elongation (%)
    double f0_haz;   // heat-affected zone
    double fu_haz;
    double rho0_haz;
    double rhou_haz;
    const char* buckling_class;  // "A" or "B"
    double n_p;                  // Ramberg-Osgood exponent
};

inline constexpr int ALGUETE_ROWS = 97;
inline constexpr std::int32_t ALGUETE_USER = 0x8000;

// Record of a grade id (the default record for an unlisted id).  The pointer
// stays valid only until the user list changes; keep a copy, whose texts stay
// valid for the whole run.
const Aluminium_Grade_Record* AlGuete_Get_Record(std::int32_t id);
const Aluminium_Grade_Record* AlGuete_Get_Default_Record();
double AlGuete_Get_Thickness_From(std::int32_t id);
double AlGuete_Get_Thickness_To(std::int32_t id);
double AlGuete_Get_f0(std::int32_t id);
double AlGuete_Get_fu(std::int32_t id);
double AlGuete_Get_E_G(std::int32_t id, double* G_out);
const char* AlGuete_Get_Name(std::int32_t id);
const char* AlGuete_Get_Alloy(std::int32_t id);
const char* AlGuete_Get_Temper(std::int32_t id);
// 1 when the buckling class is B (EN 1999-1-1 3.4), else 0.
int AlGuete_Is_Class_B(std::int32_t id);

// Adds or replaces the user grade (record.id & 0x7FFF) | 0x8000 and returns
// that id (0 for a null record).  Class "b"/"B" is stored as "B", else "A".
std::int32_t AlGuete_Set_User_Grade(const Aluminium_Grade_Record* record);
int AlGuete_Delete_User_Grade(std::int32_t id);
void AlGuete_Clear_User_Grades();
int AlGuete_User_Grade_Count();
const Aluminium_Grade_Record* AlGuete_User_Grade_At(int index);
