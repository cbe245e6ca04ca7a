// Structural steel grades: the EN 1993 and the DIN 18800 tables of the same
// 44 grades, a default record for ids that name no grade, and the user grades
// defined at run time.  All values in N and mm.
//
// Grade id (32 bits):
//   bits 0..14   row 0..43 of a built-in grade, or the number of a user grade
//   bit 15       0x8000: user grade
//   bits 16..31  (signed) 1 selects the EN 1993 values, anything else DIN 18800
#pragma once

#include <cstdint>

struct Steel_Grade_Record {
    std::int32_t id;
    const char* name;  // code page 850 text; valid for the whole run
    double E;          // modulus of elasticity (N/mm²)
    double G;          // shear modulus (N/mm²)
    double nu;         // Poisson's ratio
    double alpha_T;    // coefficient of thermal expansion (1/K)
    double f_y;        // yield strength up to the thickness limit
    double f_y_red;    // yield strength above the thickness limit
    double t_limit;    // thickness limit (mm)
    double t_max;      // maximum thickness (mm)
    double f_u;        // ultimate tensile strength
    double weld_factor;
};

inline constexpr int STGUETE_ROWS = 44;
inline constexpr std::int32_t STGUETE_USER = 0x8000;
inline constexpr std::int32_t STGUETE_EN = 0x10000;

// Record of a grade id; unlisted ids give the default record of the table
// named by the id's high word.  The pointer stays valid only until the user
// list changes: whoever keeps the record copies it (StGuete_Copy_Record).
const Steel_Grade_Record* StGuete_Get_Record(std::int32_t id);
// The same record as a copy; its name stays valid for the whole run.
Steel_Grade_Record StGuete_Copy_Record(std::int32_t id);
// EN default record for table 1, DIN default record otherwise.
const Steel_Grade_Record* StGuete_Get_Default_Record(int table);

// f_y,red when t exceeds the thickness limit, else f_y (t = 40 gives f_y).
double StGuete_Get_fy(std::int32_t id, double t);
// E; G through G_out when it is not null.
double StGuete_Get_E_G(std::int32_t id, double* G_out);
const char* StGuete_Get_Name(std::int32_t id);
// out[4] = f_y/γ, f_y/γ, f_y/(γ√3), f_y/γ (all 0 for γ = 0).  0 when out is
// null or the id names a row above 43, else 1.
int StGuete_Get_Strengths(std::int32_t id, double t, double gamma, double* out);

// Adds or replaces the user grade (record.id & 0x7FFF) | 0x8000 and returns
// that id (0 for a null record).  The name is copied ("?????" for none).
std::int32_t StGuete_Set_User_Grade(const Steel_Grade_Record* record);
int StGuete_Delete_User_Grade(std::int32_t id);
void StGuete_Clear_User_Grades();
int StGuete_User_Grade_Count();
// User record at list position index; the EN default record outside.
const Steel_Grade_Record* StGuete_User_Grade_At(int index);

// Choice field: ids[index] for 0 <= index < n, else 5 ("S235").
std::int32_t StGuete_Id_Of_Choice(int index, const std::int32_t* ids, int n);
// Appends the names of the n ids in order to the sheet's choice list; returns
// the position of the last id equal to current, 0 when none is, and 0 without
// an entry for null ids or n <= 0.
int StGuete_Fill_Choice_List(int list, const std::int32_t* ids, int n, std::int32_t current);
