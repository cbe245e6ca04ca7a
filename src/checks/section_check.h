// Member cross-section verification of one section of a member for eight
// internal forces after DIN 18800 (steel), EN 1993-1-1 (steel) or
// EN 1999-1-1 (aluminium): section values and elastic stresses from the
// section library, then the proofs the selection word asks for (plastic
// interaction of simple sections, a partial-section method, the elastic
// stress proofs, the c/t classification and flexural buckling after
// EN 1993-1-1 6.3.1).
//
// Forces in kN, kNm and kNm²; stresses returned in N/mm² (MN/m²); the
// result record keeps stresses and limits in kN/cm² and lengths in cm.
#pragma once

#include <cstdint>
#include <cstdio>

#include "checks/cross_section_forces.h"
#include "checks/tsv_ex.h"
#include "checks/tsv_i_section.h"
#include "sections/request/profile_request.h"

// Low 16 bits of opts[0].
enum : int32_t {
    kCheck_DIN18800 = 0,
    kCheck_EN1993 = 1,
    kCheck_EN1999 = 2,
};

// Selection word.
enum : int32_t {
    kSel_Interaction = 0x1,
    kSel_Sigma = 0x4,
    kSel_Tau = 0x8,
    kSel_Sigma_V = 0x10,
    kSel_El747 = 0x20,
    kSel_El749 = 0x40,
    kSel_El750 = 0x80,
    kSel_Fire = 0x400,
    kSel_Classification = 0x1000,
    kSel_Buckling_Y = 0x10000,
    kSel_Buckling_Z = 0x20000,
    kSel_Buckling_None = 0x40000,
    kSel_TSV_I = 0x100000,
    kSel_No_Alpha_Limit = 0x200000,
    kSel_Plastic_Limit = 0x400000,
    kSel_TSV_Ex = 0x1000000,
    kSel_Elastic_Any = 0x31c,
};

// Return flags.
enum : int32_t {
    kCheck_Normal_Stresses = 0x100,
    kCheck_Proof_Valid = 0x800,
    kCheck_Classified = 0x1000,
    kCheck_Governing_Stress = 0x2000,
    kCheck_Limit_Moment = 0x4000,
    kCheck_Method_Failed = 0x11008000,
    kCheck_Not_Computable = 0x1f008000,
};

// Result of the plastic limit of the section library.
struct PLO_Limit_Result {
    int32_t flags;  // 0x1000000 complete
    double U;
    double M_limit;  // kN cm
};

// One stress point: y - y_S, z - z_S (cm), sigma, tau, sigma_v (kN/cm²).
struct Section_Check_Point {
    double y, z, sigma, tau, sigma_v;
};

enum {
    kPoint_Sigma_Min,
    kPoint_Sigma_Max,
    kPoint_Sigma_Abs,
    kPoint_Tau_Min,
    kPoint_Tau_Max,
    kPoint_Tau_Abs,
    kPoint_Sigma_V,
    kPoint_Count
};

struct Section_Check_Result {
    int32_t sel_initial;
    int32_t sel_final;
    int32_t flags;
    int32_t class_code;  // -1 none, 0 plastic global analysis, 1 plastic section, 2 elastic
    int32_t opts[2];
    TSV_Result tsv;
    TSV_Ex_Result tsv_ex;
    Section_Check_Point points[kPoint_Count];
    double sigma_Rd, tau_Rd, sigma_v_Rd;
    double U_sigma, U_tau, U_v, U_el;
    PLO_Limit_Result plo;
    double U_ct1, U_ct2;  // parts supported on both edges, on one edge
    double U_proof;
    double U_ct;
    double U_b;
    double U_total;
};

// Calls into the plastic limit of the section library, which needs the
// partial-section services of this library and is therefore connected at
// start-up (Register_Section_Plastic_Limit).  Without plo_calc the plastic
// limit is not determinable: the check marks the method failed and falls
// back to the elastic proof.  Without interaction the check evaluates the
// simple section models itself (Plastic_Interaction_By_Type).
struct Section_Check_Plastic_Hooks {
    // strengths: 0.1 f, 0.1 f_y,d, 0.1 E and the four plastic-limit reals.
    // Nonzero when done.
    int (*plo_calc)(const Section_Force_Vector* forces, const double strengths[7],
                    const Section_Request* request, const Profile_Values* values,
                    PLO_Limit_Result* result, void* collect);
    void (*plo_print)(FILE* file, const PLO_Limit_Result* result);
    // 0 done, 1 to 4 the failed condition (report: its ratio and limit),
    // -1 a type outside 1 to 5.
    int (*interaction)(const int32_t* opts, double N, double M_y, double V_z, const float simple[6],
                       int simple_type, double* M_limit, double* U, double report[2],
                       const void* import_record);
};
// Installs the hooks; returns the previous ones.
Section_Check_Plastic_Hooks Section_Check_Set_Plastic_Hooks(const Section_Check_Plastic_Hooks& h);
// Whether the plastic-limit calculation and its print are installed.
bool Section_Check_Plastic_Hooks_Registered();

// The values of a check beside its result record (stresses in N/mm²): the
// extreme normal stresses (stress_1, stress_2: the two edges of a section
// given by its moduli, else minimum and maximum as the moment orders
// them), the largest shear and comparison stresses, the governing stress
// of the elastic proof, the limit moment of a plastic method (kNm), the
// c/t utilisations of parts supported on both edges and on one, the
// proof's utilisation and that of flexural buckling.
struct Section_Check_Values {
    double stress_1 = 0, stress_2 = 0, tau = 0, sigma_v = 0;
    double sigma_governing = 0;
    double M_limit = 0;
    double U_ct1 = 0, U_ct2 = 0;
    double U_proof = 0;
    double U_b = 0;
};

// What one check is asked to do: the options, the section (request, name
// and values), the partial factors of the section and of flexural
// buckling, the flags word, the full-force switch (0: N, V_z, M_y only)
// and the section file and import record of the cross-section program
// (each may be null).
struct Section_Check_Input {
    const int32_t* opts;
    const Section_Request* request;
    const Profile_Name_Record* name;
    Profile_Values* values;
    double gamma_M, gamma_M_buckling;
    int flags_in, full;
    FILE* section_file;
    const void* import_record;
};

// Forces in kN, kNm and kNm²; out and result (each optional) receive every
// value.
int32_t Section_Check(const Section_Check_Input& in, const Cross_Section_Forces& forces,
                      Section_Check_Values* out, Section_Check_Result* result);
// The same with the forces in the order N, V_y, V_z, T_t, M_y, M_z, T_w, B
// and the values apart: out1 to out9 in the order of Section_Check_Values,
// out_buckling its U_b (each optional).
int32_t Section_Check(const int32_t* opts, double N, double V_y, double V_z, double T_t, double M_y,
                      double M_z, double T_w, double B, const Section_Request* request,
                      const Profile_Name_Record* name, Profile_Values* values, double gamma_M,
                      double* out1, double* out2, double* out3, double* out4, double* out5,
                      double* out6, double* out7, double* out8, double* out9,
                      double gamma_M_buckling, double* out_buckling, int flags_in, int full,
                      FILE* section_file, const void* import_record, Section_Check_Result* result);
int32_t Section_Check_Call(const int32_t* opts, double N, double V_y, double V_z, double T_t,
                           double M_y, double M_z, double T_w, double B,
                           const Section_Request* request, const Profile_Name_Record* name,
                           Profile_Values* values, double gamma_M, double* out1, double* out2,
                           double* out3, double* out4, double* out5, double* out6, double* out7,
                           double* out8, double* out9, int flags_in, int full, FILE* section_file,
                           const void* import_record, Section_Check_Result* result);
int32_t Section_Check_No_Result(const int32_t* opts, double N, double V_y, double V_z, double T_t,
                                double M_y, double M_z, double T_w, double B,
                                const Section_Request* request, const Profile_Name_Record* name,
                                Profile_Values* values, double gamma_M, double* out1, double* out2,
                                double* out3, double* out4, double* out5, double* out6,
                                double* out7, double* out8, double* out9, int flags_in, int full,
                                FILE* section_file, const void* import_record);
int32_t Section_Check_Seven(const int32_t* opts, double N, double V_y, double V_z, double T_t,
                            double M_y, double M_z, double B, const Section_Request* request,
                            const Profile_Name_Record* name, Profile_Values* values, double gamma_M,
                            double* out1, double* out2, double* out3, double* out4, double* out5,
                            double* out6, double* out7, double* out8, double* out9, int flags_in,
                            int full, FILE* section_file, const void* import_record);

// Factor of a moment under the alpha_pl limitation of the partial-section
// methods: 0.8 alpha_pl where alpha_pl > 1.25, else 1.
double Moment_Limit_Factor(float alpha_pl);

int32_t Check_Selection_Word(const int32_t* opts, const Section_Request* request,
                             const Profile_Name_Record* name, const Profile_Values* values,
                             int axis_flag);

// Buckling curve of EN 1993-1-1 Table 6.2: 0 a0, 1 a, 2 b, 3 c, 4 d, -1 none.
// axis 0 y, 1 z; grade the row of the grade table (12, 13: S460); type the
// catalogue family (rolled) or the parametrised shape type (welded).
int Buckling_Curve(int axis, int grade, int type, double h_b, double t_f, int rolled);

// Module settings, each returning the previous value.
int Check_Set_Values_Mode(int mode);  // -1 automatic
int Check_Get_Values_Mode();
int Check_Values_Mode_For(int type, int full);
int Check_Set_Symbol_Flag(int flag);
int Check_Get_Symbol_Flag();
int Check_Set_Collect(int on);
int Check_Get_Collect();
void** Check_Collect_Block();  // the two collect slots when collecting, else null
double Check_Set_C(double c);  // the EN 1999 constant C (x > 0 ? x : 1.2)
double Check_Get_C();
// Print list of the check's derivation; none by default.
FILE* Check_Set_Print_File(FILE* file);

// One item of a check-data container: its code, the number of its
// sub-values and their flags.
struct Check_Data_Item {
    int32_t code;
    int32_t sub_count;
    int32_t flags[3];
};
// Options pair of an item: code 211 EN 1993, 212 to 214 EN 1993 with bit
// 0x10000, 261 EN 1999, 262 and 264 EN 1999 with 0x10000 (211 and 261 get
// it from the first flag); 0x20000 and 0x40000 from the second and third
// flag.  Both halves alike; the _Ex form sets 0x10000 in the second half
// for code 214 only.  A null item gives {0, 0}.
void Check_Options_From_Item(const Check_Data_Item* item, int32_t opts[2]);
void Check_Options_From_Item_Ex(const Check_Data_Item* item, int32_t opts[2]);

// The same from the item of the owner's check-data container ({0, 0}
// without owner, container or a complete item).
struct Check_Owner_Record;
const Check_Data_Item* Check_Data_Item_Of(const Check_Owner_Record* owner);
void Check_Options_From_Container(const Check_Owner_Record* owner, int32_t opts[2]);
void Check_Options_From_Container_Ex(const Check_Owner_Record* owner, int32_t opts[2]);

// Options pair (type 1 EN 1993, 2 EN 1999, other DIN).
void Check_Options_Make(int type, int value, int32_t opts[2]);

// Grade helpers; opts null means no options.
int32_t Check_Grade_Id(const int32_t* opts, int32_t grade);
double Check_Grade_fy(const int32_t* opts, int32_t grade, double t);
double Check_Grade_E(const int32_t* opts, int32_t grade, double* G);
const char* Check_Grade_Name(const int32_t* opts, int32_t grade);
