// One bolted connection to EN 1993-1-8: one fastener type (bolt, rivet,
// injection bolt or pin) joining plate 1 and plate 2 (for a pin the two eye
// bars), the categories of the shear and the tension connection (Table 3.2),
// the spacings (Table 3.3), the switches of the single checks, the design
// forces and the results of every resistance.
//
// Units: mm, mm², N/mm², N; moments (m_ed, m_ed_ser, m_rd, m_rd_ser) in N mm
// like every other moment of the system (the print list shows kNm, times
// 1e-6).  A length or area of at most 0.001 counts as not given.
#pragma once

#include <cstdint>
#include <cstdio>

#include "parts/bolt.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"

inline constexpr int kBolted_Connection_File_Version = 5;

// Categories (EN 1993-1-8 Table 3.2), printed as the letter 64 + value.
enum : int {
    kShear_Category_None = 0,
    kShear_Category_A = 1,
    kShear_Category_B = 2,
    kShear_Category_C = 3,
    kTension_Category_None = 0,
    kTension_Category_D = 4,
    kTension_Category_E = 5,
};

// Bits of Bolted_Connection::flags.
enum : uint32_t {
    kBC_Thread_In_Shear_Plane = 0x8,  // else the shank lies in the shear plane
    kBC_One_Row_Limit = 0x10,         // bearing: k1 alpha_b <= 1.5 (one row, one shear plane)
    kBC_Concentric_Group = 0x40,      // block tearing: symmetric group, concentric load
    kBC_Plate2_Unchecked = 0x800,
    kBC_Pin_No_Shear = 0x1000,
    kBC_Pin_No_Bearing = 0x2000,
    kBC_Pin_Moment_Given = 0x4000,
    kBC_Pin_Through_Layer = 0x8000,  // a bolt through a separation layer, checked as a pin
    kBC_Plate1_Unchecked = 0x10000,
};

// Results of the single resistances and of the complete check.
struct Bolted_Connection_Results {
    double f_v_rd;        // F_v,Rd per shear plane
    double f_b_rd_1;      // F_b,Rd of plate 1
    double f_b_rd_ser_1;  // F_b,Rd,ser of eye bar 1
    double f_b_rd_2;      // F_b,Rd of plate 2
    double f_b_rd_ser_2;  // F_b,Rd,ser of eye bar 2
    double f_t_rd;        // F_t,Rd
    double b_p_rd;        // B_p,Rd
    double u_shear_tension;
    double f_p_c;  // preload F_p,C used
    double f_s_rd;
    double f_s_rd_ser;
    double n_net_rd;
    double v_eff_rd;
    double n_u_rd;
    double f_b_rd_resin;
    double m_rd;      // N mm
    double m_rd_ser;  // N mm
    double u_shear_bending;
    double sigma_h_ed_1;
    double f_h_rd_1;
    double sigma_h_ed_2;
    double f_h_rd_2;
    double u_max;  // largest utilisation, -1 after a fault
};

struct Bolted_Connection {
    Bolt bolt;     // kind 0 bolt, 1 rivet, 2 injection bolt, 3 pin
    Plate plate1;  // eye bar 1; in a two-shear connection the inner plate
    Plate plate2;  // eye bar 2; in a two-shear connection each outer plate
    int32_t has_packing;
    double packing_thickness;  // t_p
    int32_t shear_category;    // 0 none, 1 A, 2 B, 3 C
    int32_t tension_category;  // 0 none, 4 D, 5 E
    uint32_t flags;
    double e1_1;  // end distance, plate 1; pin: axis to the tension edge
    double e1_2;  // end distance, plate 2
    double e2;    // edge distance; pin: axis to the side edge
    double p1;
    double p2;
    int32_t no_distance_check;
    double a_net_slip;     // category C: A_net along the critical line
    int32_t shear_planes;  // 1 or 2
    int32_t slip_class;    // 0..3 = A..D
    double eye_bar_gap;
    int32_t eye_bar_geometry;  // 0 none, 1 possibility A, 2 possibility B
    int32_t check_punching;
    int32_t check_shear;
    int32_t check_bearing;
    int32_t check_slip;
    int32_t check_net_section;
    int32_t check_tension;
    int32_t check_block_tearing;
    double a_nt;
    double a_nv;
    int32_t check_angle;
    int32_t angle_bolts_per_row;
    double a_net_angle;
    double joint_length;          // L_j of a long joint
    double slot_bearing_percent;  // slot along the force: bearing share kept, percent
    double f_v_ed;                // per fastener; pin: F_Ed of the eye bar
    double f_v_ed_ser;
    double sum_f_v_ed;
    double f_t_ed;
    double f_t_ed_ser;
    double v_eff_ed;
    double n_ed;
    double m_ed;  // pin: M_Ed, N mm
    double m_ed_ser;
    int32_t print_material;
    int32_t with_forces;
    int32_t closing_verdict;
    Safety_Factors* safety_factors;  // owned by the caller
    int32_t tension_rupture;         // F_t,Rd with k2 = 1.0
    uint32_t outcome;
    Bolted_Connection_Results results;
};

// What the record of an individual connection check hands to the complete
// check: its partial factors first, its two print settings and the
// connection it keeps.
struct Bolted_Connection_Check_Record {
    Safety_Factors safety_factors;
    int32_t print_material;
    int32_t with_forces;
    Bolted_Connection connection;
};

// Name of the fastener kind ("Schraube", "Niet", "Injektionsschraube",
// "Bolzen"); "" outside the kinds.
const char* Fastener_Kind_Name(int kind);
// Slip factor mu of the friction-surface class (EN 1993-1-8 Table 3.7); the
// class is bounded to 0..3.
double Slip_Factor_Mu(int slip_class);

// 0 (no record: 0 too).
int Init_Bolted_Connection(Bolted_Connection* record);
Bolted_Connection_Check_Record* Prepare_Bolted_Connection_Check(
    Bolted_Connection_Check_Record* check);
// Target initialised; with a source, the part records and the inputs up to
// the design forces copied; moments, settings and results stay as Init.
void Copy_Bolted_Connection(const Bolted_Connection* source, Bolted_Connection* target);
// Text format version 5; 0 on success, 1 on failure.
[[nodiscard]] int Write_Bolted_Connection(FILE* file, const Bolted_Connection* record);
// Versions 0..5; 0 on success, 1 on failure (a negative or overflowing
// version as well).  Indexes and counts outside their tables are refused.
// A failed read says what was wrong and leaves the record as it was.  notices: show the conversion
// notices of version 0 (never in refresh mode).
[[nodiscard]] int Read_Bolted_Connection(FILE* file, Bolted_Connection* record, int notices);
void Print_Bolted_Connection_Input(const Bolted_Connection* record, FILE* file, int part_print);

// Validates the record before its resistances (EN 1993-1-8 Tables 3.2,
// 3.3); corrects the fields that follow from the fastener kind.  0 valid
// (warnings possible), 1 at least one error.
int Check_Bolted_Connection_Input(Bolted_Connection* record, FILE* file, int show_messages);
