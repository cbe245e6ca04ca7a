// Plastic limit of thin-walled steel sections under the eight section forces:
// the shear forces and torsion are carried by the partial sections (lines)
// with the stresses of the thin-walled solver and reduce every line's yield
// strength by the von Mises condition; the normal force and the moments are
// carried plastically by the composite model of the section.  PLO_Calc finds
// the load factor lambda at which the section, with its strengths reduced
// for lambda times the shear stresses, just carries lambda times the normal
// forces and moments.  Units: kN and cm (kN/cm²) as in the thin-walled model.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/composite/xmasque_solve.h"
#include "sections/plastic/tsg.h"
#include "sections/request/profile_request.h"

struct Composite_Section_Model;

// The member section check's record as the plastic-limit preparation reads
// it: its kind word (request_code: 99 always eligible, 11 and 12 never) and
// its name count (catalogue_number above 0: a catalogue profile name).
using Section_Check_Record = Section_Request;

struct PLO_Material {
    int32_t word;  // not read
    // Steel law: f_y (kN/cm²), E (kN/cm²), limit strain (per mille; 150 when
    // not positive), hardening factor, option value.
    double law[5];
    double u_lim;  // limit utilisation of the strain-plane solver
};

// Settings flags.
enum : int32_t {
    PLO_SET_NO_WARPING = 0x1,
    PLO_SET_NO_ITERATION = 0x2,
    PLO_SET_WARPING = 0x4,
};

struct PLO_Settings {
    int32_t flags;
    double angle;     // principal axes (rad)
    double y_r, z_r;  // reference point (cm)
    double y_m, z_m;  // shear centre (carried)
    double tolerance;
    double L;  // length (cm) of the warping criterion
    double extra;
};

// Result flags.
enum : int32_t {
    PLO_EVALUATED = 0x1,
    PLO_VALID = 0x10,
    PLO_NO_NORMAL = 0x1000,
    PLO_NO_SHEAR = 0x2000,
    PLO_NO_WARPING = 0x10000,
    PLO_NO_ITERATION = 0x20000,
    PLO_PRINT_FACTORS = 0x1000000,
};

struct PLO_Result {
    int32_t flags;
    double f_tau;                // shear load factor
    double f_sigma;              // load factor of the normal forces and moments at f_tau
    double f;                    // governing: min(f_tau, f_sigma)
    double U;                    // -1 without result
    XMasque_Strain_State limit;  // limit strain state
    double neutral_angle, neutral_y0, neutral_z0;  // rad, cm
    double N;
    double V_y, V_z, T;
    double M_y, M_z;
    double T_w;
    double B;
};

struct PLO_Line_Row {
    int32_t number;
    int32_t kind;
    TSG_Stress_Row stress;
    double area;
};

struct PLO_Rows {
    PLO_Line_Row* rows;
    int32_t count;
    int32_t capacity;
};

// Services of the member checks, registered by them at start-up: the code
// word and factor block of a section's partial-section record (the values
// record of the request).
struct PLO_Check_Services {
    int32_t (*get_code)(const Section_Request* request, const Profile_Values* values);
    void (*set_code)(const Section_Request* request, Profile_Values* values, int32_t code);
    float* (*factors)(const Section_Request* request, Profile_Values* values);
};
PLO_Check_Services PLO_Set_Check_Services(const PLO_Check_Services& services);
// Whether all three services are registered.
bool PLO_Check_Services_Registered();

int PLO_Calc(const Section_Force_Vector* forces, const PLO_Material* material,
             const PLO_Settings* settings, PLO_Result* result, PLO_Rows** rows);
int PLO_Calc_Check_Part(const Section_Force_Vector* forces, const PLO_Material* material,
                        const Section_Request* check, Profile_Values* part, int32_t unused,
                        PLO_Result* result, PLO_Rows** rows);
Composite_Section_Model* Get_DWQB_PLO_TSG_Querschnitt(const double material[5],
                                                      const TSG_Table* table, double lambda);
int PLO_Evaluate(const Section_Force_Vector* forces, const double material[5],
                 const Solver_Options* options, double lambda, int warping, const TSG_Table* table,
                 double u_lim, Strain_Plane_Result* result, int32_t solver_flags, int32_t* status);
int PLO_Applicable(const Section_Request* check, int flag, const Profile_Name_Record* name);
// values: a leading word and four reals (tolerance, ...); null: the built-in
// values (0; 0.001, 150, 0.001, 1).
struct PLO_Check_Values {
    int32_t word;
    double r[4];
};
// Prepares the section's partial-section block for the plastic limit (code
// 4) and fills the four plastic-limit values of the values record (limit
// strain r[1], hardening factor r[2], option value 0, limit utilisation
// r[3]); 2 when the section does not qualify (the factors cleared).
int PLO_Prepare_Check_Part(const PLO_Check_Values* values, const Section_Request* check,
                           Profile_Values* part, const Profile_Name_Record* name);
PLO_Line_Row* PLO_Find_Row(const PLO_Rows* rows, int32_t number, int* index);
void PLO_Free_Rows(PLO_Rows* rows);
int32_t PLO_Evaluation_Count();
// Pointer-array predicates: the item's first, its third 32-bit word equals
// the key.
int PLO_Match_First_Word(const void* item, const void* key);
int PLO_Match_Third_Word(const void* item, const void* key);

// ---- limit stresses and report ---------------------------------------------

struct DWQB_Triangle_Node;
struct DWQB_Triangulation;
struct XMasque_Group;

// Strain (per mille) and (sigma, tau, sigma_v) in kN/cm² at a node.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Triangle_Node* node,
                                                    const Composite_Section_Model* model,
                                                    const XMasque_Group* element,
                                                    const PLO_Result* result, const PLO_Rows* rows,
                                                    double* strain, double triple[3]);
int PLO_Node_Result(const DWQB_Triangle_Node* node, const PLO_Result* result, const PLO_Rows* rows,
                    double* strain, double triple[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* t,
                                                           const PLO_Result* result,
                                                           const PLO_Rows* rows, double* strain_min,
                                                           double* strain_max, double minimum[3],
                                                           double maximum[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_POS_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int line_position, const PLO_Result* result, const PLO_Rows* rows,
    double* strain_min, double* strain_max, double minimum[3], double maximum[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int line_id, const PLO_Result* result, const PLO_Rows* rows,
    double* strain_min, double* strain_max, double minimum[3], double maximum[3]);
int PLO_Print_Limit_Stresses(FILE* file, const void* unused, const char* prefix,
                             const Section_Force_Vector* forces, const PLO_Result* result,
                             const PLO_Rows* rows);
void PLO_Report_Error();
