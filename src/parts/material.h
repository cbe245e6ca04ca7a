// Steel of a part: the grade table of EN 1993-1-1 Table 3.1 and EN 10210 /
// EN 10219 with the correlation factor beta_w of EN 1993-1-8 Table 4.1, and
// the Material record carried by every plate, profile and fastener.
//
// A Material is either a grade of the table (strengths by thickness range
// t <= 40 mm, 40 < t <= 80 mm) or strengths given by the user ("Vorgabe").
// Material_Check derives the design values ("Rechenparameter") for the
// thickness of the element and reports input faults.  N/mm², mm.
#pragma once

#include <cstdio>

inline constexpr int kMaterial_Name_Size = 26;         // 25 characters and the end
inline constexpr int kMaterial_Table_Grades = 26;      // 0..25 carbon steels
inline constexpr int kMaterial_Last_Steel_Grade = 30;  // 26..30 stainless, strengths as given
inline constexpr int kMaterial_Last_Grade = 30;        // 26..30 stainless steels
inline constexpr int kMaterial_File_Version = 2;

struct Material {
    int grade;                       // index of the grade table (0..25 carbon, 26..30 stainless)
    char name[kMaterial_Name_Size];  // user's identifier, padded to 25 blanks
    int user_defined;                // 1: the six strengths are the user's
    double f_y40, f_u40;             // t <= 40 mm
    double f_y80, f_u80;             // 40 < t <= 80 mm
    double f_y_over80, f_u_over80;   // t > 80 mm
    double E;
    double beta_w;      // correlation factor of fillet welds
    int checked_grade;  // grade as of the last Material_Check
    int kind;           // 0 EN 1993 steel, 1 DIN 18800 values, 2 aluminium
    double f_y;         // design yield strength (f_o for aluminium)
    double f_u;         // design tensile strength
    double G;
    double nu;
    double alpha_T;  // 10^-5 1/K
};

inline constexpr double kMaterial_E_Steel = 210000.0;  // N/mm²

// The record as Material_Init leaves it: the elastic constants of steel, no
// strengths yet, the name blank.  The records that carry a material start
// from constants built on it, many times per load combination.  A constant
// in static storage has every padding byte zero, so a copy of it leaves the
// same bytes as clearing the record and setting the fields (records are
// compared bytewise).
inline constexpr Material kMaterial_Blank = [] {
    Material m{};
    for (int i = 0; i < kMaterial_Name_Size - 1; ++i) m.name[i] = ' ';
    m.E = kMaterial_E_Steel;
    m.beta_w = 0.8;
    m.alpha_T = 1.2;
    m.nu = 0.3;
    m.G = kMaterial_E_Steel / 2.6;
    return m;
}();

// ---- Grade table ---------------------------------------------------------

int Is_S235_Class(int grade);
int Is_S275_Class(int grade);
int Is_S355_Class(int grade);
int Is_S420_Class(int grade);
int Is_S450_S460_Class(int grade);
int Is_Weathering_Steel(int grade);

// Table name without trailing blanks; "" for a user-defined record or a
// grade outside 0..25.  One of ten rotating buffers.
const char* Steel_Grade_Name(int user_defined, int grade);
// Row of the grade in the steel tables of the grade library; -1 outside.
int Steel_Grade_Library_Id(int grade);
int Steel_Grade_From_Library_Id(int id);
// max(150, f_y/14) of a table grade for t; default otherwise.
double Steel_Grade_Fy_Over_14(int user_defined, int grade, double t, double default_value);
// Choice list of the DIN 18800 grades: 11 entries of 16 bytes, "---" at 3 and 7.
const char (*Build_DIN_Grade_List())[16];

double Div_By_Sqrt3(double a, double b);  // a / (sqrt(3) b)
double Div_Values(double a, double b);    // a / b

// ---- Record operations -----------------------------------------------------
// prefix: label in front of each fault text (NULL: ""); file: print list or
// NULL; messages: also send the short texts to the message window.

int Material_Init(Material* m);
int Material_Init_Default(Material* m);
// Design values for the element thickness t; 1 when a fault was found.
int Material_Check(Material* m, double t, FILE* file, int messages, const char* prefix);
void Material_Copy(const Material* src, Material* dst);
// Copy with the stored strengths of the thickness range of t as design values.
void Material_For_Thickness(const Material* src, Material* dst, double t);
int Materials_Equal(const Material* a, const Material* b);

// Text section of the joint file (version 2); 0 on success, 1 on failure.
[[nodiscard]] int Material_Write(FILE* file, const Material* m);
[[nodiscard]] int Material_Read(FILE* file, Material* m);
// The section as a part of another record's text (printlist/record_fields.h).
inline int Part_Write(FILE* file, const Material& m) {
    return Material_Write(file, &m);
}
inline int Part_Read(FILE* file, Material& m) {
    return Material_Read(file, &m);
}
inline bool Part_Same(const Material& a, const Material& b) {
    return Materials_Equal(&a, &b);
}

// Print blocks.  flags: 0x2 beta_w, 0x4 E, 0x80 alpha_T; design nonzero adds
// the design values; index is the subscript after f_y, f_u, beta_w, E.
void Material_Print(const Material* m, FILE* file, int flags, int design, const char* index);
void Material_Print_Parameters(const Material* m, FILE* file, int flags, int design,
                               const char* index);
