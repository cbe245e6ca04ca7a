// The one thin-walled section model: nodes, plate lines, the global section
// record with its 49 section values, the part tree records and the input
// snapshots that decide whether a section must be recalculated.
// Coordinates in the caller's length unit (cm throughout this program).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "sections/thinwalled/dwqb_geometry.h"

struct DWQB_Line;
struct DWQB_Part;

struct DWQB_Node {
    int32_t id;
    int32_t references;  // line ends attached to the node
    int32_t mark;        // export index, connectivity mark, degree copy
    double y, z;
    // Centroid-relative or principal coordinates (0, 1), then the accumulators
    // of the two static moments (2, 3) and of the warping static moment (4).
    double results[5];
    DWQB_Node* prev;
    DWQB_Node* next;
    int32_t flag;
    double warping[4];
};

// Outline edge flag bits.
inline constexpr uint32_t DWQB_EDGE_UNSET = 0x80000000u;  // not set or excluded
inline constexpr uint32_t DWQB_EDGE_JOINT = 0x40000000u;
inline constexpr uint32_t DWQB_EDGE_ARC = 0x20000000u;
inline constexpr uint32_t DWQB_EDGE_SET = 0x10000000u;

// One of the ten edges of a line's plate outline.
struct DWQB_Outline_Edge {
    uint32_t flags;  // bits above; low 16 bits: the edge index 0 to 9
    int32_t segments;
    double y1, z1;
    double y2, z2;
    double rise;
    double s1, s2;
    double d1, d2;
    DWQB_Line* face_line;
};

// Line polynomial: end values f(-1), f(+1) and deviations from the straight
// line at s = -0.6, -0.2, 0.2, 0.6.
struct DWQB_Line_Poly {
    double d[4];
    double f_start;
    double f_end;
};

struct DWQB_Line {
    int32_t id;
    DWQB_Node* start;
    DWQB_Node* end;
    int32_t kind;  // 0 plate strip; 1 shear line (kind-2 entry of the part tree)
    double t_start, t_end;
    double plate[6];  // plate reals 4 to 9: cut angles, fillet radii
    int32_t mark;
    int32_t plate_part[5];  // two orientation flags, back-end line, front-end line, end type
    double mean_thickness;
    double plate_part_t, plate_part_c;
    double length;
    // Warping values: area (line model), ordinates at start and end, closed-cell torsion share.
    double area;
    double omega_start, omega_end;
    double cell_torsion;
    // Line-mode results at s = 0, 0.1, ..., 1 (not initialised when added).
    double static_moment[2][11];
    double shear_flow[2][11];  // unit shear flows q_z, q_y
    double warping_flow[11];
    DWQB_Line* prev;
    DWQB_Line* next;
    // Winged-edge structure.
    int32_t left_flags, right_flags;
    DWQB_Line* start_next;
    DWQB_Line* start_prev;
    DWQB_Line* end_prev;
    DWQB_Line* end_next;
    DWQB_Line* left_face;
    DWQB_Line* right_face;
    DWQB_Line* part_leader;
    DWQB_Line_Geometry geometry;
    DWQB_Outline_Edge outline[10];
    DWQB_Part* result;  // the line's entry in the result buffer
    double deduction[2];
};

// A section value formed only when asked for (DWQB_Form_Requested_Values):
// NaN until then, so that no reader takes a value that was never formed.
struct DWQB_Requested_Value {
    double value;
};

// The 49 section values, numbered 1 to 49 in this order.
struct DWQB_Section_Values {
    double A, y_s, z_s, S_y, S_z;
    double I_y0, I_z0, I_yz0;  // about the model origin
    double I_t;
    double I_y, I_z, I_yz;  // about the centroid
    double I_p;
    double alpha;  // principal angle, radians
    double I_eta, I_zeta;
    double W_eta_top, W_eta_bottom;    // I_eta / zeta max, I_eta / zeta min
    double W_zeta_right, W_zeta_left;  // I_zeta / eta max, I_zeta / eta min
    // Asymmetry integrals, integral zeta (eta² + zeta²) dA / I_eta and
    // integral eta (eta² + zeta²) dA / I_zeta (21, 22).  An outline-mode
    // calculation forms them on request only: read them through
    // DWQB_Asymmetry_Values, DWQB_Value or after DWQB_Form_Requested_Values.
    DWQB_Requested_Value r_zeta, r_eta;
    double y_M, z_M;
    double i_p2;
    double r_omega;
    double I_omega_y, I_omega_z;
    double I_omega_S, I_omega;
    double y_pl, z_pl;
    double kappa_y, kappa_z;
    double W_pl_y, W_pl_z;
    double omega_min, omega_max;
    // Ranges of the unit shear values over the lines (39 to 44): psi/t of
    // unit torsion, the flows q1, q2 and their stresses q/t (negated).
    // Formed on request in outline mode, as r_zeta and r_eta.
    DWQB_Requested_Value psi_min, psi_max;
    DWQB_Requested_Value q_min, q_max;
    DWQB_Requested_Value tau_min, tau_max;
    double y_min, y_max, z_min, z_max;
    double t_max;
};
static_assert(sizeof(DWQB_Section_Values) == 49 * sizeof(double));

// Calculation flags.
inline constexpr int32_t DWQB_FLAG_EXACT_STRIPS = 0x1;
inline constexpr int32_t DWQB_FLAG_GIVEN_AXES = 0x2;
inline constexpr int32_t DWQB_FLAG_GIVEN_IT = 0x4;
inline constexpr int32_t DWQB_FLAG_GIVEN_IW = 0x8;
inline constexpr int32_t DWQB_FLAG_GIVEN_PLASTIC = 0x10;
inline constexpr int32_t DWQB_FLAG_GIVEN_SHEAR_CENTRE = 0x20;
inline constexpr int32_t DWQB_FLAG_OUTLINE = 0x1000;

inline constexpr int DWQB_MAX_ARRAY = 100;

struct DWQB_Section {
    char name[28];
    int32_t kind;
    int32_t reserved[2];
    int32_t flags;
    int32_t line_count;
    int32_t node_count;
    int32_t node_id[DWQB_MAX_ARRAY];
    int32_t line_id[DWQB_MAX_ARRAY];
    int32_t line_start[DWQB_MAX_ARRAY];
    int32_t line_end[DWQB_MAX_ARRAY];
    float node_y[DWQB_MAX_ARRAY];
    float node_z[DWQB_MAX_ARRAY];
    float line_thickness[DWQB_MAX_ARRAY];
    int32_t cell_count;
    DWQB_Section_Values values;
};

// Model status codes.
enum {
    DWQB_OK = 0,
    DWQB_NO_NODES_OR_LINES = 1,
    DWQB_ZERO_LENGTH = 2,
    DWQB_NO_THICKNESS = 3,
    DWQB_NOT_CONNECTED = 4,
    DWQB_SINGULAR = 5,
    DWQB_UNKNOWN_NODE = 6,
    // More lines at one node than the topology steps can order (100 for the
    // winged-edge structure, 50 links or children for the cell search).
    DWQB_NODE_OVERFLOW = 7,
};

extern DWQB_Section DWQB_Global_Section;  // the one global section record
extern int32_t DWQB_Status;
extern int32_t DWQB_Outline_Option;  // non-zero: every calculation in outline mode
extern int32_t DWQB_Force_Option;    // non-zero: flag 0x1 counts as set

// Forms the values that the last outline-mode calculation left to be asked
// for, r_zeta and r_eta (21, 22) and the unit shear ranges (39 to 44): from
// its part tree, bit for bit as the calculation would have formed them, into
// the global block; in the section's part values (DWQB_Section_Part_Values
// and its working copy) r_eta, r_zeta and the ranges of k_y, k_z.  1
// when they are formed (or were never left open), 0 when the part tree is
// gone (they stay NaN).
int DWQB_Form_Requested_Values();
// r_zeta and r_eta of the global block, formed first; 0 as above.
int DWQB_Asymmetry_Values(double* r_zeta, double* r_eta);

// A value number of DWQB_Form_Requested_Values.
inline bool DWQB_Requested_Value_Number(int k) {
    return k == 21 || k == 22 || (k >= 39 && k <= 44);
}

// Value number k (1 to 49) of the block; the requested values of the global
// block are formed first.
inline double& DWQB_Value(DWQB_Section_Values& v, int k) {
    if (DWQB_Requested_Value_Number(k) && &v == &DWQB_Global_Section.values)
        DWQB_Form_Requested_Values();
    return reinterpret_cast<double*>(&v)[k - 1];
}

// The node and line lists of the model (insertion order).
struct DWQB_Model_Lists {
    DWQB_Node* node_head;
    DWQB_Node* node_tail;
    DWQB_Line* line_head;
    DWQB_Line* line_tail;
    DWQB_Node* node_free;
    DWQB_Line* line_free;
    int32_t cached_id;  // last-found line
    DWQB_Line* cached_line;
};
extern DWQB_Model_Lists DWQB_Model;

// Appends r at the tail of the doubly linked list head .. tail (nodes,
// lines, cell links).
template <class Record>
void DWQB_List_Append(Record* r, Record*& head, Record*& tail) {
    r->next = nullptr;
    r->prev = tail;
    if (tail)
        tail->next = r;
    else
        head = r;
    tail = r;
}

// Called by DWQB_Clear_Model to release the composite link state (the
// attached composite models and the client's requested model); set by the
// composite link of the model.
extern void (*DWQB_Clear_Composite_Link)();

// Generation of the global model: raised whenever its nodes or lines change
// (clearing, adding) and by every calculation, never lowered.  Whoever keeps
// results of the model (the profile request) keeps the generation it saw
// with them and trusts them only while the generation is unchanged, so no
// other user of the model has to tell it about its own use.
uint64_t DWQB_Model_Generation();
void DWQB_Model_Changed();

void DWQB_Init_Model();
void DWQB_Clear_Model();
void DWQB_Add_Node(int id, double y, double z);
// plate: t start, t end, arc rise, then six plate data reals; null = nine zeros.
void DWQB_Add_Line(int id, int kind, int start_id, int end_id, const double plate[9]);
void DWQB_Add_Line_Const(int id, int start_id, int end_id, double t);
DWQB_Line* DWQB_Find_Line(int id);
int DWQB_Line_Warping_Ends(int id, double* a, double* b);
int DWQB_Export_Arrays();

// Input snapshot: a fixed block of input data (the caller's record, laid
// into `fixed` by DWQB_Input_Fixed) plus a variable tail. The fixed block and
// the tail length are compared byte by byte, padding included, so every
// snapshot must start from DWQB_Input_Init.
inline constexpr size_t DWQB_INPUT_FIXED_SIZE = 256;
struct DWQB_Input_Snapshot {
    alignas(8) unsigned char fixed[DWQB_INPUT_FIXED_SIZE];
    int32_t tail_length;
    int32_t tail_capacity;
    unsigned char* tail;
};

// Zero-fills the whole snapshot (fixed data with its padding, tail fields).
void DWQB_Input_Init(DWQB_Input_Snapshot* snapshot);
// The caller's fixed record inside a snapshot.
template <class T>
T* DWQB_Input_Fixed(DWQB_Input_Snapshot* snapshot) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= DWQB_INPUT_FIXED_SIZE &&
                  alignof(T) <= 8);
    return reinterpret_cast<T*>(snapshot->fixed);
}
int DWQB_Input_Compare(const DWQB_Input_Snapshot* a, const DWQB_Input_Snapshot* b);
int DWQB_Input_Copy(DWQB_Input_Snapshot* dst, const DWQB_Input_Snapshot* src);
void DWQB_Input_Free(DWQB_Input_Snapshot* snapshot);
