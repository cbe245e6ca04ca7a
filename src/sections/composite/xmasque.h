// Composite section model ("xmasque"): a cross-section made of materials with
// nonlinear stress-strain laws.  Reinforcing bars (points with areas), areas
// bounded by straight and circular edges, circles and thin lines with a
// thickness, each group with its own law.  This header holds the elements, the
// model with its lists, frames and strain limits, the preparation of the laws
// into strain segments, the strain states and their transfer between frames,
// and the evaluation of the prepared laws.
//
// Units: stresses in kN/m², strains in per mille (mm/m), lengths in m.
// Compressive strains are negative, strengths are given as positive numbers.
//
// Conventions: functions return 1 for success and 0 for failure; a null
// argument that is needed is a failure, a null output pointer is skipped.
// Nothing throws.  All state is single-threaded.
#pragma once

#include <cstdint>

struct Ptr_Array;

// ---------------------------------------------------------------------------
// Elements
// ---------------------------------------------------------------------------

// Type descriptor of an element; five static instances below.
struct XMasque_Type {
    const char* long_name;
    const char* tag;
    int32_t kind;  // 0 law, 1 node, 2 edge, 3 group, 4 model
};

extern const XMasque_Type XMasque_Type_Law;    // "Spannungsdehnungslinie", "M"
extern const XMasque_Type XMasque_Type_Node;   // "Querschnittsknoten", "N"
extern const XMasque_Type XMasque_Type_Edge;   // "Querschnittskante", "E"
extern const XMasque_Type XMasque_Type_Group;  // "Querschnittsgruppe", "G"
extern const XMasque_Type XMasque_Type_Model;  // "Querschnitt", "Q"

// Common header, first member of every element.
struct XMasque_Element {
    const XMasque_Type* type;
    int32_t number;  // the caller's number (built-in laws: negative)
    int32_t id;      // internal number, unique within one model; 0 until added
    int32_t refs;    // reference count (informational; owners free elements)
};

// Parameters of a stress-strain law (kN/m², mm/m).
struct XMasque_Law_Params {
    double betaD;             // compressive strength (positive)
    double betaZ;             // tensile strength
    double epsD;              // strain at the compressive strength (negative)
    double epsZ;              // strain at the tensile strength
    double epsu;              // limit strain; sign selects the limitation
    double epsV;              // pre-strain
    double exponent;          // 2 parabola, 1 linear, >= 10000 rigid-plastic
    double steigung;          // slope after the strength (families 5, 6: E)
    double init_curvature;    // curvature of the initial strain state
    double init_angle;        // angle of the initial strain state
    double residual_ratio;    // family 8: residual tension ratio
    double softening_length;  // family 8: softening length in multiples of epsZ
    double reserve13;
    double reserve14;
};

// Strain state in polar form: ε = ε0 + κ·(y·cos θ + z·sin θ) − w·φ(y, z).
struct XMasque_Strain_State {
    double theta;  // direction of the strain gradient from y towards z (rad)
    double eps0;   // strain at the frame origin
    double kappa;  // magnitude of the strain gradient
    double w;      // amplitude of the fourth strain component
};

// Component form: ε = ε0 + gy·y + gz·z − w·φ(y, z).
struct XMasque_Strain_Components {
    double eps0;
    double gy;
    double gz;
    double w;
};

// Stress resultants: N = ∫σ dA, M1 = ∫σ·z dA, M2 = −∫σ·y dA, B = ∫σ·φ dA.
struct XMasque_Forces {
    double N;
    double M1;
    double M2;
    double B;
};

// Resultants with their tangent: tangent[4·k + j] = ∂R_j/∂q_k,
// q = (ε0, gy, gz, w).
struct XMasque_Integrals {
    XMasque_Forces forces;
    double tangent[16];
};

// One strain segment of a prepared law:
// σ = σ_base + σ_amp·f(type, η, p) with η = scale·(ε − ε_ref).
struct XMasque_Law_Segment {
    double eps_ref;
    double eps_upper;     // covers (previous eps_upper, eps_upper]
    double stress_step;   // stress at the start of the next segment − stress at the end
    double tangent_step;  // the same for the tangent
    double sigma_base;
    double sigma_amp;
    double scale;
    double p;
    int32_t type;  // −1 none, 0 constant, 1 linear, 2 parabola, 3 power,
                   // 4 rational, 5 cubic rational, 6 circular
};

constexpr int XMASQUE_MAX_SEGMENTS = 10;

// Prepared part of a law.
struct XMasque_Law_Table {
    XMasque_Strain_State current;  // written by the integration before each use
    XMasque_Strain_State initial;  // (angle, epsV, curvature, 0) from the preparation
    int32_t count;
    XMasque_Law_Segment segments[XMASQUE_MAX_SEGMENTS];
};

// Law type word: bits 0..13 the law type, bit 15 built-in, bits 24..31 the
// curve family.
constexpr uint32_t XMASQUE_LAW_TYP_MASK = 0x3FFF;
constexpr uint32_t XMASQUE_LAW_EXTERN = 0x8000;
inline int32_t XMasque_Law_Typ(uint32_t type_word) {
    return int32_t(type_word & XMASQUE_LAW_TYP_MASK);
}
inline int32_t XMasque_Law_Family(uint32_t type_word) { return int32_t(type_word >> 24); }

struct XMasque_Law {
    XMasque_Element hdr;
    uint32_t type_word;
    char* name;  // owned copy, or null
    XMasque_Law_Params params;
    XMasque_Law* link;  // counted reference to a law of the same model
    double link_value;  // weight of the linked law; −1.0 when created
    int32_t link_id;    // internal number of the linked law
    XMasque_Law_Table table;
};

struct XMasque_Node {
    XMasque_Element hdr;
    double y, z;    // section coordinates
    double yl, zl;  // coordinates in the model's frame
};

struct XMasque_Edge {
    XMasque_Element hdr;
    int32_t shape;  // 0 straight, 1 circular arc (exactly when stich != 0)
    XMasque_Node* start;
    XMasque_Node* end;
    double stich;  // sagitta: rise of the arc over the chord
};

enum XMasque_Group_Kind : int32_t {
    XMASQUE_POINTS = 0,
    XMASQUE_AREA = 1,
    XMASQUE_CIRCLE = 2,
    XMASQUE_LINES = 3,
};

struct XMasque_Group_Options {
    int32_t option;  // non-zero: the integration factor applies to type-2 laws
    double factor;   // weight of the group in every integration
};

// Fourth-component field φ(y, z) = c0 + c1·y + c2·z; in use when bit
// XMASQUE_FIELD_ACTIVE of flags is set.
constexpr int32_t XMASQUE_FIELD_ACTIVE = 0x10000;
struct XMasque_Group_Field {
    double c0, c1, c2;
    int32_t flags;
    int32_t extra;
};

// Item of a point group (node, area) or of a line group (edge, thickness).
struct XMasque_Group_Item {
    union {
        XMasque_Node* node;
        XMasque_Edge* edge;
    };
    double value;
};

struct XMasque_Group {
    XMasque_Element hdr;
    int32_t kind;
    XMasque_Law* law;     // counted reference, never null
    Ptr_Array* items;     // kinds 0, 1, 3 (kind 1: the bounding edges)
    XMasque_Node* centre; // kind 2: counted reference
    double radius;        // kind 2
    XMasque_Group_Options options;
    XMasque_Group_Field field;
};

// Element header.
XMasque_Element* XMasque_Init_Element(XMasque_Element* element, const XMasque_Type* type,
                                      int32_t number, int32_t refs);
void XMasque_Copy_Header(XMasque_Element* element, const XMasque_Element* header);
void XMasque_Set_Id(XMasque_Element* element, int32_t id);
int32_t XMasque_Get_Id(const XMasque_Element* element);
int32_t XMasque_Get_Number(const XMasque_Element* element);
int32_t XMasque_Get_Refs(const XMasque_Element* element);
const XMasque_Type* XMasque_Get_Type(const XMasque_Element* element);
XMasque_Element* XMasque_Ref_Inc(XMasque_Element* element);
XMasque_Element* XMasque_Ref_Dec(XMasque_Element* element);

// Laws.
XMasque_Law* XMasque_New_Law(int32_t number, uint32_t type_word, const char* name,
                             const XMasque_Law_Params* params);
void XMasque_Free_Law(XMasque_Law* law);
struct Composite_Section_Model;
int XMasque_Copy_Law_Params(Composite_Section_Model* model, XMasque_Law* law,
                            const XMasque_Law_Params* params);
int XMasque_Copy_Law(XMasque_Law* destination, const XMasque_Law* source);
int XMasque_Set_Law_Link(XMasque_Law* law, XMasque_Law* linked, double value);
XMasque_Law* XMasque_Clone_Law(const XMasque_Law* law);
XMasque_Law* XMasque_Find_Builtin_Law(const char* name);
int XMasque_Builtin_Law_Count();
XMasque_Law* XMasque_Builtin_Law(int index);
int XMasque_Steel_Law_Params(double E, double f, double eps_u, double E_t,
                             XMasque_Law_Params* params);

// Nodes and edges.
XMasque_Node* XMasque_New_Node(int32_t number, double y, double z);
void XMasque_Free_Node(XMasque_Node* node);
int XMasque_Set_Node(XMasque_Node* node, double y, double z);
XMasque_Edge* XMasque_New_Edge(int32_t number, XMasque_Node* start, XMasque_Node* end,
                               double stich);
void XMasque_Free_Edge(XMasque_Edge* edge);
int XMasque_Set_Edge_Stich(XMasque_Edge* edge, double stich);
int XMasque_Set_Edge_Start(XMasque_Edge* edge, XMasque_Node* node);

// Groups.
XMasque_Group* XMasque_New_Point_Group(int32_t number, XMasque_Law* law);
XMasque_Group* XMasque_New_Area_Group(int32_t number, XMasque_Law* law);
XMasque_Group* XMasque_New_Line_Group(int32_t number, XMasque_Law* law);
XMasque_Group* XMasque_New_Circle(int32_t number, XMasque_Law* law, XMasque_Node* centre,
                                  double radius);
XMasque_Group_Item* XMasque_Point_Group_Add(XMasque_Group* group, XMasque_Node* node,
                                            double area);
XMasque_Group_Item* XMasque_Line_Group_Add(XMasque_Group* group, XMasque_Edge* edge,
                                           double thickness);
int XMasque_Group_Add_Item(XMasque_Group* group, XMasque_Edge* edge);
int XMasque_Point_Group_Count(const XMasque_Group* group);
int XMasque_Area_Group_Count(const XMasque_Group* group);
int XMasque_Line_Group_Count(const XMasque_Group* group);
XMasque_Group_Item* XMasque_Point_Group_Get(const XMasque_Group* group, int index);
XMasque_Edge* XMasque_Area_Group_Get(const XMasque_Group* group, int index);
XMasque_Group_Item* XMasque_Line_Group_Get(const XMasque_Group* group, int index);
int XMasque_Set_Item_Value(XMasque_Group_Item* item, double value);
int XMasque_Set_Circle_Radius(XMasque_Group* group, double radius);
void XMasque_Free_Group(XMasque_Group* group);
XMasque_Group_Options* XMasque_Set_Group_Options(XMasque_Group_Options* result,
                                                 XMasque_Group* group,
                                                 const XMasque_Group_Options* options);
XMasque_Group_Options* XMasque_Get_Group_Options(XMasque_Group_Options* result,
                                                 const XMasque_Group* group);
XMasque_Law_Params* XMasque_Swap_Group_Law_Params(XMasque_Law_Params* result,
                                                  XMasque_Group* group,
                                                  const XMasque_Law_Params* params);
XMasque_Law_Params* XMasque_Get_Group_Law_Params(XMasque_Law_Params* result,
                                                 const XMasque_Group* group);
int XMasque_Set_Group_Field(XMasque_Group* group, const XMasque_Group_Field* field);

// ---------------------------------------------------------------------------
// Model
// ---------------------------------------------------------------------------

struct XMasque_Frame {
    double y0, z0;
    double angle;  // rad
};

// Option word bits.
constexpr int32_t XMASQUE_OPT_STIFFEN = 0x1;         // stiffening slope beyond the limits
constexpr int32_t XMASQUE_OPT_NO_STIFFEN_COMP = 0x2; // ... not for compression-limited laws
constexpr int32_t XMASQUE_OPT_NO_STIFFEN_SYM = 0x4;  // ... not for symmetric laws
constexpr int32_t XMASQUE_OPT_NO_INITIAL = 0x1000;   // ignore the initial strains
constexpr int32_t XMASQUE_OPT_FOURTH = 0x2000;       // fourth strain component in use

struct XMasque_Options {
    int32_t word;
    int32_t word2;
    double value;  // stiffening: slope factor
};

// Model flags.
constexpr uint32_t XMASQUE_FRAME_APPLIED = 0x1;
constexpr uint32_t XMASQUE_LIMITS_CURRENT = 0x2;
constexpr uint32_t XMASQUE_LAWS_PREPARED = 0x4;
constexpr uint32_t XMASQUE_HULL_CURRENT = 0x800;
constexpr uint32_t XMASQUE_SHARED = 0x1000;
constexpr uint32_t XMASQUE_HAS_INITIAL = 0x2000;
constexpr uint32_t XMASQUE_USE_INITIAL = 0x4000;
constexpr uint32_t XMASQUE_LIMIT_VARIANT = 0x8000;
constexpr uint32_t XMASQUE_FIELDS_CHECKED = 0x10000;
constexpr uint32_t XMASQUE_FIELDS_ACTIVE = 0x20000;
constexpr uint32_t XMASQUE_CLEARABLE = 0x10007;

struct XMasque_Hull;  // strain-limit hull, one buffer owned by the model

struct Composite_Section_Model {
    XMasque_Element hdr;
    int32_t max_id;  // highest internal number given or found
    Ptr_Array* nodes;
    Ptr_Array* edges;
    Ptr_Array* laws;
    Ptr_Array* groups;
    XMasque_Frame frame;
    XMasque_Frame applied;
    double lone;  // 0 after every strain-limit computation
    double comp_min, comp_max;  // laws limited in compression only
    double sym_min, sym_max;    // laws limited in both directions
    double reserve[4];          // 0 after every strain-limit computation
    XMasque_Options options;
    uint32_t flags;
    int32_t user_size;
    XMasque_Hull* hull;
    // followed by the caller's user data area of user_size bytes
};

Composite_Section_Model* XMasque_New_Model(int32_t number, int32_t user_size);
void XMasque_Delete_Model(Composite_Section_Model* model);
void XMasque_Free_Model(Composite_Section_Model* model);
void* XMasque_User_Data(Composite_Section_Model* model);

// List families: add, remove at index, count, index of, get, find by number,
// find by internal number.
int XMasque_Add_Node(Composite_Section_Model* model, XMasque_Node* node);
XMasque_Node* XMasque_Remove_Node(Composite_Section_Model* model, int index);
int XMasque_Count_Nodes(const Composite_Section_Model* model);
int XMasque_Index_Of_Node(const Composite_Section_Model* model, const XMasque_Node* node);
XMasque_Node* XMasque_Get_Node(const Composite_Section_Model* model, int index);
XMasque_Node* XMasque_Find_Node(const Composite_Section_Model* model, int32_t number);
XMasque_Node* XMasque_Find_Node_Id(const Composite_Section_Model* model, int32_t id);

int XMasque_Add_Edge(Composite_Section_Model* model, XMasque_Edge* edge);
XMasque_Edge* XMasque_Remove_Edge(Composite_Section_Model* model, int index);
int XMasque_Count_Edges(const Composite_Section_Model* model);
int XMasque_Index_Of_Edge(const Composite_Section_Model* model, const XMasque_Edge* edge);
XMasque_Edge* XMasque_Get_Edge(const Composite_Section_Model* model, int index);
XMasque_Edge* XMasque_Find_Edge(const Composite_Section_Model* model, int32_t number);
XMasque_Edge* XMasque_Find_Edge_Id(const Composite_Section_Model* model, int32_t id);

int XMasque_Add_Law(Composite_Section_Model* model, XMasque_Law* law);
XMasque_Law* XMasque_Remove_Law(Composite_Section_Model* model, int index);
int XMasque_Count_Laws(const Composite_Section_Model* model);
int XMasque_Index_Of_Law(const Composite_Section_Model* model, const XMasque_Law* law);
XMasque_Law* XMasque_Get_Law(const Composite_Section_Model* model, int index);
XMasque_Law* XMasque_Find_Law(const Composite_Section_Model* model, int32_t number);
XMasque_Law* XMasque_Find_Law_Id(const Composite_Section_Model* model, int32_t id);

int XMasque_Add_Group(Composite_Section_Model* model, XMasque_Group* group);
XMasque_Group* XMasque_Remove_Group(Composite_Section_Model* model, int index);
int XMasque_Count_Groups(const Composite_Section_Model* model);
int XMasque_Index_Of_Group(const Composite_Section_Model* model, const XMasque_Group* group);
XMasque_Group* XMasque_Get_Group(const Composite_Section_Model* model, int index);
XMasque_Group* XMasque_Find_Group(const Composite_Section_Model* model, int32_t number);
XMasque_Group* XMasque_Find_Group_Id(const Composite_Section_Model* model, int32_t id);

// Frames; flag bit 0 stores or gives the inverse frame.
int Geom_Set_Frame(Composite_Section_Model* model, double y0, double z0, double angle,
                   int flags);
int Geom_Copy_Frame(Composite_Section_Model* model, const XMasque_Frame* frame, int flags);
int Geom_Invert_Frame(const XMasque_Frame* source, XMasque_Frame* destination, int flags);
int XMasque_Apply_Frame(Composite_Section_Model* model);
int Geom_Move_Strain_Plane(const double plane[4], double y, double z, double angle,
                           double result[4]);

// Strain limits.
constexpr double XMASQUE_FLT_MAX = 3.4028234663852886e38;
int XMasque_Law_Strain_Range(const XMasque_Law* law, double* minimum, double* maximum);
int XMasque_Calc_Strain_Limits(Composite_Section_Model* model);

// Options, flags and update.
int XMasque_Set_Options(Composite_Section_Model* model, const XMasque_Options* options);
int XMasque_Get_Options(const Composite_Section_Model* model, XMasque_Options* result);
int XMasque_Clear_Flags(Composite_Section_Model* model, uint32_t mask);
int XMasque_Set_Limit_Variant(Composite_Section_Model* model, int on);
int XMasque_Check_Group_Fields(Composite_Section_Model* model);
int XMasque_Update_Model(Composite_Section_Model* model, uint32_t mask);
int XMasque_Set_Real_Pair(Composite_Section_Model* model, const double pair[2]);
int XMasque_Get_Real_Pair(double result[2], const Composite_Section_Model* model);

// The one model registered for the limit queries.
int XMasque_Register_Limit_Model(const void* first, const void* second, const void* third,
                                 Composite_Section_Model* model, int mode, int reset);
int XMasque_Release_Limit_Model();
Composite_Section_Model* XMasque_Limit_Model();
int XMasque_Limit_Reference_Switch();

// ---------------------------------------------------------------------------
// Law preparation
// ---------------------------------------------------------------------------

int XMasque_Prepare_Law(XMasque_Law* law, const XMasque_Options* options);
int XMasque_Prepare_Laws(Composite_Section_Model* model);
int XMasque_Trim_Laws(Composite_Section_Model* model, int mode);

// ---------------------------------------------------------------------------
// Strain states, frames and the fourth component
// ---------------------------------------------------------------------------

constexpr int32_t XMASQUE_MODE_FOURTH = 0x10000;
int32_t XMasque_Get_Mode();
int32_t XMasque_Set_Mode(int32_t mode);

double XMasque_Field_Value(const XMasque_Group_Field* field, double y, double z);
int XMasque_Field_Active(const XMasque_Group_Field* field);
int XMasque_Model_Field_Active(const Composite_Section_Model* model);

int XMasque_Strain_To_Polar(const XMasque_Strain_Components* in, XMasque_Strain_State* out);
int XMasque_Strain_From_Polar(const XMasque_Strain_State* in, XMasque_Strain_Components* out);
int XMasque_Plane_To_Strain_State(const double plane[3], double factor,
                                  XMasque_Strain_State* out);
int XMasque_Add_States(const XMasque_Strain_State* a, const XMasque_Strain_State* b,
                       XMasque_Strain_State* out);
int XMasque_Sum_States(const XMasque_Strain_State* a, const XMasque_Strain_State* b,
                       XMasque_Strain_State* out);
int XMasque_State_To_Frame(const XMasque_Strain_State* in, double y0, double z0, double alpha,
                           XMasque_Strain_State* out, int frame_flags);
int XMasque_State_To_Given_Frame(const XMasque_Strain_State* in, const XMasque_Frame* frame,
                                 XMasque_Strain_State* out, int frame_flags);
int XMasque_Forces_To_Frame(const XMasque_Forces* in, double y0, double z0, double alpha,
                            XMasque_Forces* out, int frame_flags);
int XMasque_Forces_To_Given_Frame(const XMasque_Forces* in, const XMasque_Frame* frame,
                                  XMasque_Forces* out, int frame_flags);
int XMasque_Forces_From_Frame(const XMasque_Forces* in, double y0, double z0, double alpha,
                              XMasque_Forces* out, int frame_flags);
int XMasque_Forces_From_Given_Frame(const XMasque_Forces* in, const XMasque_Frame* frame,
                                    XMasque_Forces* out, int frame_flags);
int XMasque_Add_Forces(const XMasque_Forces* a, const XMasque_Forces* b, XMasque_Forces* out);
int XMasque_Add_Integrals(const XMasque_Integrals* a, const XMasque_Integrals* b,
                          XMasque_Integrals* out);
// bounds: y minimum, y maximum, z minimum, z maximum
int XMasque_Node_Bounds(const Composite_Section_Model* model, double bounds[4], int flag);
// axis: direction of the zero-strain line, nearest point (y, z); axis[3] untouched
int XMasque_Neutral_Axis(const Composite_Section_Model* model, const XMasque_Strain_State* state,
                         double axis[4]);
int XMasque_Strain_At_Point(const Composite_Section_Model* model,
                            const XMasque_Strain_State* state, double y, double z,
                            double* strain);

// ---------------------------------------------------------------------------
// Law evaluation
// ---------------------------------------------------------------------------

// Global modification of strains, stresses and tangents, separately for
// ε <= eps_lim (set 1, flags bit 0) and ε > eps_lim (set 2, flags bit 1).
struct XMasque_Law_Modification {
    double eps_lim;
    double strain1, stress1, tangent1;
    double strain2, stress2, tangent2;
    int32_t flags;
    int32_t extra;
};

// Factor on the initial strains of every law; the strain-plane solver sets it
// for one evaluation and sets it back to 1.0.
extern double XMasque_Initial_Strain_Factor;

double XMasque_Law_Value(int32_t type, double eta, double p);
double XMasque_Law_Derivative(int32_t type, double eta, double p);
void XMasque_Get_Law_Modification(XMasque_Law_Modification* out);
void XMasque_Set_Law_Modification(const XMasque_Law_Modification* mod);
double XMasque_Law_Modification_Factors(double eps, double* stress_factor,
                                        double* tangent_factor);
int XMasque_Segment_Stress(const XMasque_Law_Segment* segment, double weight, double eps,
                           double* stress, double* tangent);
int XMasque_Table_Stress(const XMasque_Law_Table* table, double weight, double eps,
                         double* stress, double* tangent);
int XMasque_Law_Stress(const XMasque_Law* law, double eps, double* stress);
int XMasque_Point_Stress(const Composite_Section_Model* model, const XMasque_Group* group,
                         const XMasque_Strain_State* state, double y, double z, double* strain,
                         double* stress);
