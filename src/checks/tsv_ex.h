// Partial-internal-forces method for general thin-walled sections: every
// line of the thin-walled model gets its partial internal forces and the
// section's plastic load factor f_pl is found.  The calculation belongs to
// the composite-section client registered with the section library; this
// module prepares the section, passes the forces on, keeps the list of lines
// the client returns and prints lines and results.  kN, cm, kN/cm².
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_current.h"

inline constexpr int kTSV_Ex_Prepared = 5;

// Section information handed to the client.
struct TSV_Ex_Section {
    int32_t code;  // block code word; bit 0: warping negligible
    int32_t second;
    double c;  // factor, 100 by default
    double alpha, y_S, z_S, y_M, z_M;
    int32_t last;
};

enum : int32_t {
    kTSV_Ex_Lines = 0x10,
    kTSV_Ex_Warping_Imbalance = 0x10000,
    kTSV_Ex_Complete = 0x1000000,
};

struct TSV_Ex_Result {
    int32_t flags;
    double f_pl;  // plastic load factor
    double U_pl;  // utilisation, -1 when not computed
    double B_lim;
    double V_y, V_z, M_y, M_z;  // kN, kN cm
};

struct TSV_Ex_Line {
    int32_t id;
    int32_t kind;  // 1: weld line
    double angle;  // radians
    double V_y, V_z, T;
    double U_tau;
    double y_s, z_s, w_s, t, b;
    double N, M_y, M_z;
    double U_sigma, U;
    int32_t sub_index;  // < 0: no letter
};

struct TSV_Ex_Line_List {
    TSV_Ex_Line* rows;
    int count;
    int capacity;
};

// Parameter record of the preparation: its first integer is the tag.
struct TSV_Ex_Parameters {
    int32_t tag;
};

int TSV_Ex_Prepare(const TSV_Ex_Parameters* parameters, const Section_Request* request,
                   Profile_Values* values, const Profile_Name_Record* name);
int TSV_Ex_Section_Suits(const Section_Request* request, const Profile_Values* values,
                         const Profile_Name_Record* name);

// strengths: f and f_y,d.  0 when forces or strengths are missing or the
// section library supplies no composite model, else the client's answer.
int TSV_Ex_Check(const Section_Force_Vector* forces, const double strengths[2],
                 const TSV_Ex_Section* section, TSV_Ex_Result* result, TSV_Ex_Line_List** collect);
int TSV_Ex_Check_From_Block(const Section_Force_Vector* forces, const double strengths[2],
                            const Section_Request* request, const Profile_Values* values,
                            int unused, TSV_Ex_Result* result, TSV_Ex_Line_List** collect);
int TSV_Ex_Run(const Section_Force_Vector* forces, const double strengths[2],
               const TSV_Ex_Section* section, TSV_Ex_Result* result, TSV_Ex_Line_List** collect);

// Line list: created empty (list null) or grown to count rows, keeping the
// rows; null when memory fails (the list unchanged).
TSV_Ex_Line_List* TSV_Ex_Lines_Alloc(TSV_Ex_Line_List* list, int count);
void TSV_Ex_Lines_Free(TSV_Ex_Line_List* list);
// The row of the id, or null with *index = count.
TSV_Ex_Line* TSV_Ex_Find_Line(TSV_Ex_Line_List* list, int32_t id, int* index);

int TSV_Ex_Print_Lines(FILE* file, int unused, const char* indent);
int TSV_Ex_Print_Results(FILE* file, int unused, const char* indent,
                         const Section_Force_Vector* forces, const TSV_Ex_Result* result,
                         const TSV_Ex_Line_List* lines);
