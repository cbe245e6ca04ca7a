// Records of one joint position, shared by the basic components, the joint
// record and loads, the component method and the joint checks:
//
//   Joint_Record            the whole position: options, partial factors,
//                           uniform steel and bolt, the connection, the
//                           loads, the print options, the results
//   Joint_Connection        the joint proper: type and sides, the column,
//                           two Joint_Side blocks, joint plates, cover plates
//   Column_Member           the column (also a member block of the model)
//   Joint_Side              one beam with its connection (right and left)
//   Beam_Member             the beam part at the head of each Joint_Side
//   Splice_Plate_Set        cover plates at one position of a cover-plate
//   Splice_Bolt_Group       splice and the bolts of one beam there
//   Joint_Loads             the load combinations, three arrays of
//   Load_Combination        Load_Combination (one per input mode)
//   Joint_Result            results of one load combination, with one
//   Joint_Result_Side       Joint_Result_Side per joint side
//   Combination_Result      what stays of them once the combination is done
//
// Operations on them live in the joint module (joint/).  Units: N, mm,
// N mm, N/mm², degrees in the records; a length below 0.1 mm counts as
// not given where a default is derived.
#pragma once

#include "components/joint_model/force_triple.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile.h"
#include "parts/weld_seam.h"
#include "printlist/print_options.h"

inline constexpr int kJoint_Max_Rows = 20;  // bolt rows of a side
// Groups of bolt rows of a T-stub component: every group of two or more
// consecutive rows of kJoint_Max_Rows rows, and the group above a stiffener.
inline constexpr int kJoint_Max_Groups = kJoint_Max_Rows * (kJoint_Max_Rows - 1) / 2 + 1;

// ---- Cover-plate splice ----------------------------------------------------

// Bolts of one beam at one cover-plate position.  rows lie one behind the
// other along the beam axis (e1, p1 in the force direction), cols across it.
struct Splice_Bolt_Group {
    int rows;
    int cols;
    int option;  // stored since connection-block version 32
    Bolt bolt;
    double e1;
    double p1;
    double e2;
    double p2;
    double e1_joint;  // derived: innermost row to the beam end
    double e2_far;    // derived: last bolt across to the far plate edge
};

// Cover plates of one position (top flange, web or bottom flange) with the
// bolt groups of the beam left (first) and right (second) of the splice line.
struct Splice_Plate_Set {
    int outer_present;  // 0: no plates here, the set is ignored
    int inner_present;  // inner plates as well (flanges only)
    Plate outer;        // "Außenlasche", at the web "Steglasche"
    Plate inner;        // "Innenlaschen"
    Splice_Bolt_Group left;
    Splice_Bolt_Group right;
    int option;  // stored since version 30; web: nonzero leaves fillets out of the clear height
    double dt_outer;   // derived: difference of the outer contact faces (packing)
    double dt_inner;   // derived: difference of the inner contact faces
    double gap_pitch;  // derived: distance between the innermost rows of the beams
    double p2_across;  // derived: distance across between the bolts of the groups
};

// ---- Loads -----------------------------------------------------------------

inline constexpr int kLoad_Name_Size = 48;      // at most 47 characters read
inline constexpr int kLoad_Name_Stored = 40;    // characters written to the file
inline constexpr int kLoads_Max_Count = 10000;  // combinations accepted from a file
static_assert(kLoads_Max_Count <= Print_Options_Max_Combination);

// One load combination: four sections of N [N], M [N mm], V [N]:
// 0 beam 1 (right), 1 beam 2 (left or cantilever), 2 column below, 3 column above.
struct Load_Combination {
    char name[kLoad_Name_Size];
    double forces[12];
};

// The sections of Load_Combination::forces, each N, M, V in this order.
enum Load_Section : int {
    kLoad_Section_Beam = 0,          // beam 1 (right)
    kLoad_Section_Beam2 = 1,         // beam 2 (left or cantilever)
    kLoad_Section_Column_Below = 2,  // column below the connection
    kLoad_Section_Column_Above = 3,  // column above the connection
};

inline Force_Triple Load_Section_Forces(const Load_Combination& c, Load_Section s) {
    const double* f = &c.forces[3 * s];
    return {f[0], f[1], f[2]};
}

inline void Load_Section_Set(Load_Combination* c, Load_Section s, const Force_Triple& t) {
    double* f = &c->forces[3 * s];
    f[0] = t.N, f[1] = t.M, f[2] = t.V;
}

// Input modes of Joint_Loads.
enum : int {
    kLoads_Face_Axis_EC3 = 0,     // face_axis_loads, EN 1993-1-8 signs
    kLoads_Node = 1,              // node_loads, statics signs
    kLoads_Face_Plane = 2,        // face_plane_loads, EN 1993-1-8 signs
    kLoads_None = 3,              // no forces
    kLoads_Face_Axis_Statics = 4  // face_axis_loads, statics signs
};

// The load combinations, kept three times (one array per input mode); the
// arrays are owned and have `count` entries each.
struct Joint_Loads {
    int count;  // at least 1
    int input_mode;
    Load_Combination* face_axis_loads;   // at the connection face, system axes
    Load_Combination* node_loads;        // at the intersection of the system axes
    Load_Combination* face_plane_loads;  // at the face, perpendicular to the connection plane
    int with_cantilever;                 // "einschl. Kragarm"
    int unhaunched_axis;                 // forces refer to the beam axis without haunch
    // Derived when read, not in the file: the input mode of a file whose
    // array held forces that the application does not compute with (a
    // cover-plate splice computes with node forces only); -1 none.
    int unused_input_mode;
};

// ---- Column, beam and side ---------------------------------------------------

// The column of a joint; the same record is a member block of the model.
struct Column_Member {
    Steel_Profile profile;
    int web_plate_count;  // "Stegblech(e)", 0 none
    Plate web_plate;
    double web_plate_weld;  // a_s
    int stiffeners;         // 0 none, 1 "Quersteifen", 2 with "Diagonalsteifen"
    int extra_stiffeners;   // at the inner beam flanges of two-sided joints
    Plate stiffener_plate;
    Plate diagonal_plate;
    double stiffener_weld_flange;   // a_st,f
    double stiffener_weld_web;      // a_st,w
    double stiffener_cope;          // c_st
    int stiffener_full_depth;       // derived
    int diagonal_present;           // derived
    int stiffener_layout;           // derived
    double stiffener_distance;      // derived: d_st between upper and lower stiffener
    double stiffener_top_position;  // derived
    double diagonal_angle;          // derived: alpha_d [°]
    double extra_stiffener_top;     // derived: d_sto
    double extra_stiffener_bottom;  // derived: d_stu
    // Derived, not in the file: where a web plate of open length must reach
    // as the joint's resistance states it (the envelope over the sides and
    // load combinations), below the right beam's top edge; set before a
    // drawing where only the component method gives it (a bolted side),
    // else both 0.
    double web_plate_reach_top, web_plate_reach_bottom;
    int stiffener_welds_both_ends;  // flange welds at both ends of each stiffener
};

// The beam part at the head of each Joint_Side.
struct Beam_Member {
    Steel_Profile profile;
    double beam_angle;     // alpha_b to the horizontal [°]
    double haunch_angle;   // alpha_v; equals alpha_b without haunch
    double haunch_length;  // L_v; also L_p of an end-plate splice in the beam
    double haunch_web_thickness;
    double haunch_flange_width;
    double haunch_flange_thickness;
    double haunch_weld;    // a_v
    double haunch_radius;  // r_v
    int haunch_rolled;
    int haunch_both_flanges;  // "Voute beidseitig am Träger angeschlossen"
    int web_plate_count;
    Plate web_plate;
    double web_plate_weld;  // a_s
    int stiffeners;         // transverse stiffeners "Trägerrippe"
    Plate stiffener_plate;
    Plate spare_plate;
    double stiffener_cope;         // c_st
    double stiffener_weld_flange;  // a_st,f
    double stiffener_weld_web;     // a_st,w
    int has_end_plate_splice;      // bolted end-plate splice at L_p
    Plate splice_end_plate;
    double splice_edge_e2;
    double splice_end_eo;
    double splice_pitch;
    double splice_values[3];        // weld sizes of the page: flange top, web, flange bottom
    int stiffener_full_depth;       // derived
    int inclined;                   // derived: |alpha_b| > 0.1
    int has_haunch;                 // derived: |alpha_v - alpha_b| > 0.1
    double face_angle;              // derived: inclination of the connection face line
    Steel_Profile face_profile;     // derived: the beam section in the connection plane
    double stiffener_distance;      // d_st of the beam stiffener
    double stiffener_offset;        // derived: e_v, far column flange to the haunch stiffener
    int stiffener_welds_both_ends;  // flange welds at both ends of the beam stiffener
};

// Connection kinds of a Joint_Side.
enum : int {
    kConnection_Welded = 0,
    kConnection_End_Plate = 1,
    kConnection_Flange_Angles = 2,
    kConnection_Cover_Plates = 3
};

// One beam side (right and left have the same layout).
struct Joint_Side {
    Beam_Member beam;
    int connection_kind;  // kConnection_Welded .. kConnection_Cover_Plates
    Weld_Seam weld_flange_top;
    Weld_Seam weld_web;
    Weld_Seam weld_flange_bottom;
    double contact_share;  // share of the compression carried by contact, 0..1
    Bolt bolt;
    int thread_in_shear_plane;
    int slip_class;  // 0..3 = "A".."D"
    int has_packing;
    Plate packing_plate;
    Plate end_plate;
    double end_plate_top;     // h_p,o
    double end_plate_bottom;  // h_p,u
    int has_thermal_layer;
    Plate thermal_layer;  // its material's E is E_e (0 = not given)
    double thermal_layer_gamma;
    double preload_force;  // F_p,C per bolt [N]
    int preload_given;
    double thermal_layer_edge;  // ü_e
    Steel_Profile angle_profile;
    double angle_length;  // b_a
    double angle_gap;     // g_a
    int rib;
    Plate rib_plate;
    double rib_weld;  // a_R
    double rib_cope;  // c_R
    int weld_execution;
    int bolts_per_row;  // 2 or 4
    int row_count;      // at most 20
    int tension_rows_top;
    int tension_rows_bottom;
    int shear_rows_top;
    int shear_rows_bottom;
    double edge_e2;
    double inner_pitch_w2;
    double column_end_e1;
    double first_row_edge;  // e_o; flange angles: e_1 in the column leg
    double row_pitches[kJoint_Max_Rows];
    int angle_rows;
    double angle_end_et;
    double angle_pitch_pt;
    int row_bolts[kJoint_Max_Rows];
    int row_bolt_kind[kJoint_Max_Rows];
    int intermediate_stiffeners_given;
    double intermediate_stiffener_position;
    double intermediate_stiffener_length;
    double intermediate_stiffener_thickness;
    double beta;  // given beta_j (used between 0.001 and 2.499)
    int stiffener_mode;
    double last_row_edge;  // derived: e_u
    double bolt_gauge;     // derived: w
    double end_plate_angle;
    int row_group_mode;
    int has_intermediate_stiffeners;  // derived
    int flange_at_stiffener;          // derived bit set: 1 top, 2 bottom flange
    int method_bolts_per_row;         // derived per combination: 4 when every row has 4, else 2
};

// Joint types and sides of a Joint_Connection.
enum : int {
    kJoint_Beam_Column = 0,
    kJoint_Beam_Splice = 1,
    kJoint_Frame_Corner = 2,
    kJoint_T_Joint = 3
};
enum : int { kSide_Right = 0, kSide_Left = 1, kSide_Both = 2 };

struct Joint_Connection {
    int joint_type;  // kJoint_Beam_Column .. kJoint_T_Joint
    int joint_side;  // kSide_Right, kSide_Left, kSide_Both
    double beam_level_offset;
    int variant;  // frame corner or T-joint, 1..3
    Column_Member column;
    Joint_Side right;
    Joint_Side left;
    Plate intermediate_plate;  // "Zwischenblech"
    double intermediate_plate_top;
    double intermediate_plate_bottom;
    Plate tension_plate;  // "Zugblech" / "Kopfplatte"
    double plate_weld_flange;
    double plate_weld_web;
    double head_plate_thickness;  // t_k; also t_z of the bolted tension plate
    int head_plate_effective;
    int has_tension_plate;  // "Zuglasche"
    int tension_plate_rows;
    double tension_plate_width;
    double tension_plate_length;
    double tension_plate_edge;  // e_z2
    double tension_plate_end;   // e_z1
    double tension_plate_pitches[kJoint_Max_Rows];
    Bolt tension_plate_bolt;
    int tension_plate_thread;
    Splice_Plate_Set cover_plates_top;
    Splice_Plate_Set cover_plates_web;
    Splice_Plate_Set cover_plates_bottom;
    double beam_gap;  // splice: gap between the beam ends
    double beam_height_offset;
    double web_plate_offset;
    int rows_individually;
    int tension_bolts_elastic;
    int auto_bolt_groups;
    int no_height_offset;
    int web_plates_position;
    int contact_compression;
    int bolt_distance_check;
    int contact_for_stiffener_welds;
    int four_bolt_method;
    int limit_bolt_resistance;
    int angle_leg_bending;
    int web_plate_full_penetration;
    int tstub_welds;
    int tstub_alternative;
    int check_corresponding_row;
    int groups_all_rel_row1;
    int simplified_shear;
    int mnv_interaction;
    int no_block_tearing;
    int plate_shear_check;
    // 1: the column flange (component 4) of an end plate takes the column
    // stiffeners at their own positions rather than at the beam flanges.
    int column_stiffener_position;
    int no_stiffener_notice;  // 1: component 1 leaves out its stiffener notice
    int materials_uniform_copy;
    int bolts_uniform_copy;
};

// ---- Results -----------------------------------------------------------------
// Utilisations: plain ratios; within ±0.001 not computed; -1.0 the method
// does not apply; below -0.1 a calculation error.

// Results of one part (top flange, web, bottom flange) of a cover-plate splice.
struct Splice_Part_Results {
    double slot[12];  // 0 force, 1..5 check values, 6 U stresses, 7..10 U plates and bolts, 11 max
};

// Results of the cover-plate splice check of one side.
struct Splice_Side_Results {
    Splice_Part_Results parts[3];  // top flange, web, bottom flange
    double U_face_stress;          // beam-end cross-section, stresses
    double U_face_ct;              // beam-end cross-section, c/t ratios
    double U_max;                  // the side's maximum
};

// One of the three face cross-section checks of a side.
struct Face_Section_Result {
    double U_stress;  // U_sigma
    double U_ct;      // c/t utilisation
    double extra;     // third value of the section check
};

// Effective-length results of a T-stub component (4 column flange, 5 end plate).
struct TStub_Component_Result {
    double F_t_Rd;       // group value
    double group_width;  // governing group width
    int row_in_group[kJoint_Max_Rows];
    double row[kJoint_Max_Rows];
    double l_eff[kJoint_Max_Rows];
    double row_values[4][kJoint_Max_Rows];  // indexed by TStub_Row_Value
    double group_widths[kJoint_Max_Groups];
    double group_values[kJoint_Max_Groups];
    int group_first[kJoint_Max_Groups];
    int group_last[kJoint_Max_Groups];
    int above_group;  // 1 + entry of the group above the top stiffener; 0 none
    // 1 + the entries that may hold a group: those from groups_scan - 1 on
    // have no first row (group_first < 0).  0: not known, every entry may.
    // A component's store sets it; a writer of a later entry raises it.
    int groups_scan;
};

// The entries of t's group list that may hold a group.
inline int TStub_Group_Entries(const TStub_Component_Result& t) {
    return t.groups_scan > 0 && t.groups_scan - 1 < kJoint_Max_Groups ? t.groups_scan - 1
                                                                      : kJoint_Max_Groups;
}

// Components 5 and 8 of an end-plate side computed again for the joint in
// tension alone, both beam flanges in tension: the tension resistance
// N_j,t,Rd of EN 1993-1-8 6.2.7.1(3) is that of the joint without moment,
// where the row next to the other flange is a row below a tension flange
// (Table 6.6: alpha), while the bending model takes that flange as the
// compression flange.
struct Pure_Tension_Rows {
    int computed;               // 1: the values below hold; 0: none (the bending values serve)
    TStub_Component_Result ep;  // (5)
    double F_t_wb_Rd;           // (8) group value
    double F_t_wb_Rd_row[kJoint_Max_Rows];
    double F_t_wb_Rd_group[kJoint_Max_Groups];
};

// Per-row values of a T-stub component besides F and l_eff: the smallest
// effective length, alpha_F of the flange part of a four-bolt row, the
// clear distance m_2 to the flange or stiffener and m.
enum TStub_Row_Value : int {
    kTStub_Row_L_Eff_Min = 0,
    kTStub_Row_Alpha_F = 1,
    kTStub_Row_M2 = 2,
    kTStub_Row_M = 3,
};

// Component bits of Joint_Result_Side::components_done.
inline constexpr int Component_Bit(int k) {
    return 1 << (k - 1);
}
inline constexpr int kComponents_Elastic_Zone_Bit = 1 << 21;

// Results of one joint side for one load combination.
struct Joint_Result_Side {
    // Design forces at the faces (EC3 convention), each triple named by the
    // subscript of its symbols: d.M is M_d, c2.V is V_c2.
    Force_Triple d;      // beam's connection face
    Force_Triple c;      // column face below
    Force_Triple c2;     // column face above
    Force_Triple d2;     // second beam
    double M_d_plate;    // M'_d at the end-plate face
    Force_Triple vd;     // haunch end or end-plate splice in the beam
    double M_jb, M_jb2;  // node moments of this and the second beam
    double alpha_2;      // inclination of the second beam [°]
    double h_other, t_fo_other, t_fu_other, z_other;
    double N_bt, N_bc;        // tension and compression flange forces
    double V_bt, V_bc, V_bw;  // deviation forces of the flanges, web shear

    // Model of the side.
    int mirrored;   // 0 normal, 1 upside down
    int load_case;  // 0 bending, 1 compression with bending, 2 tension
    Beam_Member beam;
    double plate_projection_tension;      // end-plate projection at the tension side
    double plate_projection_compression;  // at the compression side
    double end_tension;                   // end distance at the tension side
    double end_compression;               // at the compression side
    double row_pitch[kJoint_Max_Rows];
    double column_end_e1;
    double intermediate_edges[2];
    int shear_bolts[kJoint_Max_Rows];
    int tension_bolts[kJoint_Max_Rows];  // 0 = row ignored
    int row_marks[kJoint_Max_Rows];
    Weld_Seam weld_tension;
    Weld_Seam weld_web;
    Weld_Seam weld_compression;
    int rib;
    int group_rows;                         // active rows that may form groups
    int shear_rows;                         // rows taking shear, counted from the last row
    int tension_rows;                       // rows in tension
    double h_r[kJoint_Max_Rows];            // lever arms from the centre of compression
    double bearing_pitch[kJoint_Max_Rows];  // pitch to the neighbour for bearing

    // Face cross-section checks.
    Face_Section_Result face_beam;
    Face_Section_Result face_column;
    Face_Section_Result face_haunch;

    // Basic-component resistances (component number in brackets).
    double V_wp_Rd;                           // (1)
    double F_c_wc_Rd_lower, F_c_wc_Rd_upper;  // (2)
    double b_eff_t_wc;                        // column web, component 3
    double F_t_wc_Rd;                         // (3)
    double F_t_wc_Rd_row[kJoint_Max_Rows];
    double F_t_wc_Rd_group[kJoint_Max_Groups];
    double b_eff_c_wc;  // column web, component 2
    // Where the column web plate must reach on this side (joint resistance),
    // below the right beam's top edge; both 0 where not stated.
    double web_plate_top, web_plate_bottom;
    TStub_Component_Result fc;                         // (4)
    TStub_Component_Result ep;                         // (5)
    int row_kinds[kJoint_Max_Rows];                    // used by components 4 and 5
    double F_t_a_Rd;                                   // (6)
    double F_c_fb_Rd_lower, F_c_fb_Rd_upper, V_pl_fb;  // (7); V_pl_fb stays 0
    double F_t_wb_Rd;                                  // (8)
    double F_t_wb_Rd_row[kJoint_Max_Rows];
    double F_t_wb_Rd_group[kJoint_Max_Groups];
    Pure_Tension_Rows pure_tension;   // (5), (8) for N_j,t,Rd of a bending side
    double F_t_b_Rd, F_c_b_Rd;        // (9) flange
    double F_t_row_Rd;                // (10) full bolt row in tension
    double F_v_row_Rd;                // (11) full bolt row in shear
    double F_b_Rd_leg1, F_b_Rd_leg2;  // (12) cleat legs
    double F_b_Rd_row[kJoint_Max_Rows];
    double F_c_e_Rd, F_c_e_partner, U_layer, U_layer_bolts;  // (15); partner: A_eff [mm²]
    double F_w_Rd[3];                                        // (19) kinds 0, 1, 2
    double F_c_v_Rd_lower, F_c_v_Rd_upper;                   // (20)

    // Component-driver values.
    double beta_j;
    double sigma_com_Ed;
    double V_Ed_MV;
    double sigma_com_Ed_b;
    int flange_class;  // 0 = not determined
    int column_stiffened;
    int haunch_check;

    // Joint resistances and utilisations.
    double F_t_Rd_flange;
    double F_Rd_reduced;
    double F_c_Rd_lower, F_c_Rd_upper;
    double F_tr_Rd[kJoint_Max_Rows];
    double M_j_Rd;
    double N_j_t_Rd;
    // N_j,t,Rd of the side under the moment of the other sign (the other
    // model), put here before the assembly where the combination reads
    // N_j,t,Rd (printed, or a tension); 0 = none.  The smaller holds.
    double N_j_t_Rd_other;
    double U_m;  // or U_MNV
    double F_t_Rd_pure[kJoint_Max_Rows];
    double F_vr_Rd[kJoint_Max_Rows];
    double V_j_Rd;
    double V_j_b_Rd;
    double U_v;
    double U_v2;
    double N_j_c_Rd;
    double V_wp_Rd_joint;
    double V_pl_Rd;  // stays 0
    double V_ep_Rd;
    double V_cf_Rd;
    double U_wp, U_pl, U_ep, U_cf, U_sb, U_ss, U_Gk, U_sc, U_sw, U_z;
    double U;         // maximum of the side
    double U_stage2;  // maximum of the second stage
    double mnv_h_c, mnv_h_t, mnv_F_c_Rd, mnv_F_t_Rd;
    double S_j, S_j_ini, phi_j;

    int components_done;  // bit k-1 component k; bit 21 elastic tension zone
    // Bit k-1: component k was computed in this combination but failed (its
    // values may be partial).
    int components_failed;
    // The side's latest component list (set where the list is built): a
    // component entered it; a component of the tension zone may be among
    // them (0 for a compression normal-force joint without bolt rows).
    // Whether M_Ed counts in a normal-force joint follows from them.
    int any_component_listed;
    int tension_zone_listed;

    Splice_Side_Results splice;
    double U_intermediate_plate;
    double F_v_Rd_row[kJoint_Max_Rows];  // before the reduction for tension
    int active_rows;
    int imposed_tension_rows;  // > 0: the lever arm and stiffness take this many tension rows
};

// Component k's values in the side's block are this combination's and
// sound: computed (its bit set) and not failed.  Readers of another
// component's values take them only then, else treat them as missing.
inline bool Component_Computed(const Joint_Result_Side& rs, int k) {
    const int bit = Component_Bit(k);
    return (rs.components_done & bit) != 0 && (rs.components_failed & bit) == 0;
}

// Checks that a computation leaves to the user (bits of separate_checks):
// what the program cannot verify itself and says so where it stops.  The
// final result then calls the proof incomplete and names each of them.
enum : int {
    kSeparate_Column_Web_Panel = 0x1,  // component 1 cannot check the panel in shear
    kSeparate_Stiffeners = 0x2,        // stiffeners the result relies on, not checked
    kSeparate_Deviation_Forces = 0x4,  // deviation forces of inclined flanges
    kSeparate_Shear_Buckling = 0x8,    // a slender shear panel without the buckling check
    kSeparate_Beam_Web_Panel = 0x10,   // a haunch's web panel that no stiffeners bound
    kSeparate_Welds = 0x20,            // seams of a welded or end-plate side not checked
};

// Results of one load combination.
struct Joint_Result {
    Joint_Result_Side side[2];  // 0 right, 1 left
    double max_utilisation;     // -1.0: the method does not apply
    int flags;                  // OR of the sides' component bits
    int separate_checks;        // kSeparate_... of both sides
};

// What stays of one side's results once its combination is done: the values
// that the result tables, the final result and the summary read and that go
// back to the caller's record (the same names and values as in
// Joint_Result_Side; V_ep_Rd and V_cf_Rd only for the shear resistance
// shown).  N_j,t,Rd is not kept: it is the smaller of the side's model and
// that of the other moment sign, which a combination computes only where
// it reads the value.  About 0.6 kB against 27 kB of the whole side block.
struct Combination_Result_Side {
    Face_Section_Result face_beam;
    Face_Section_Result face_column;
    Face_Section_Result face_haunch;
    double U_layer, U_layer_bolts;
    double M_j_Rd;
    double U_m;
    double V_j_Rd, V_ep_Rd, V_cf_Rd;
    double U_v;
    double U_v2;
    double N_j_c_Rd;
    double V_pl_Rd;
    double U_wp, U_pl, U_ep, U_cf, U_sb, U_ss, U_Gk, U_sc, U_sw, U_z;
    double U;
    double U_stage2;
    double S_j, S_j_ini, phi_j;
    int components_done;
    Splice_Side_Results splice;
    double U_intermediate_plate;
    double web_plate_top, web_plate_bottom;
};

// What stays of one load combination's results (Joint_Result).
struct Combination_Result {
    Combination_Result_Side side[2];  // 0 right, 1 left
    double max_utilisation;           // -1.0: the method does not apply
    int flags;                        // OR of the sides' component bits
    int separate_checks;              // kSeparate_... of both sides
};

// ---- Joint record --------------------------------------------------------------

struct Joint_Record {
    int further_settings;  // "weitere Einstellungen"
    Safety_Factors safety_factors;
    int uniform_grade;
    Material uniform_material;
    int uniform_bolts;
    Bolt uniform_bolt;
    int selected_components;  // bit k-1 = basic component k
    int checks_enabled;
    int elastic_plastic;
    int splice_load_split;
    int check_face_section;
    int component_method;
    int check_welds;
    int welds_with_shear;
    int partial_forces_method;
    int rotational_stiffness;
    int haunch_checks;
    int stiffener_checks;
    int buckling_check;
    int buckling_method;
    int elastic_shear_panel;
    int column_web_panel;
    int face_section_with_column;
    int weld_method;
    int no_weld_component;
    int component_scope;  // 0 all, 1 selected, 2 none
    int column_forces_from_equilibrium;
    int equilibrium_control;
    int separate_window;
    Joint_Connection connection;
    Joint_Loads loads;
    Print_Options print_options;
    // Results of the last computation: result_count entries (0 when none),
    // each what stays of its combination.
    Combination_Result* results;
    int result_count;
    // The whole result block of the combination being computed (index
    // current_index); every step of a combination writes and reads it.
    Joint_Result* current;
    int current_index;
    double max_utilisation;
    double min_stiffness[2];      // right, left: smallest S_j
    double initial_stiffness[2];  // S_j,ini of that combination
    double rotation[2];           // phi_j of that combination
    int governing_combination;    // 1-based; -1 none
    int input_error;
    int checks_done;
    int summary_flag;  // loaded combinations of the last computation
};
