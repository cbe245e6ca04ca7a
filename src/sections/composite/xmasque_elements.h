// Elements of the composite section model (composite/xmasque.h): the element
// header with its type and reference count, the stress-strain laws with their
// parameters and prepared tables, nodes, edges and the groups (points, areas,
// circles, lines) with their items and the field of the fourth strain
// component.
//
// Units: stresses in kN/m², strains in per mille (mm/m), lengths in m.
// Functions return 1 for success and 0 for failure.
#pragma once

#include <cstdint>

struct Ptr_Array;
struct Composite_Section_Model;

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
inline int32_t XMasque_Law_Family(uint32_t type_word) {
    return int32_t(type_word >> 24);
}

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
    XMasque_Law* law;      // counted reference, never null
    Ptr_Array* items;      // kinds 0, 1, 3 (kind 1: the bounding edges)
    XMasque_Node* centre;  // kind 2: counted reference
    double radius;         // kind 2
    XMasque_Group_Options options;
    XMasque_Group_Field field;
};

// Element header.
// Counts the changes of elements through these functions and those of the
// model (a node moved, a law's parameters, a group's items, options, field
// or law, an element added, removed or freed, the laws trimmed): what a
// model holds is the same between two equal counts, unless written past
// these functions.  Kept results of a model carry the count they were
// made at.
uint64_t XMasque_Model_Changes();
void XMasque_Count_Model_Change();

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

// Nodes and edges.  The Init functions set up a cleared element in place
// (what New does after the allocation); Release_Edge_Nodes drops the edge's
// references to its nodes (what Free does before the release).
XMasque_Node* XMasque_New_Node(int32_t number, double y, double z);
void XMasque_Init_Node(XMasque_Node* node, int32_t number, double y, double z);
void XMasque_Free_Node(XMasque_Node* node);
int XMasque_Set_Node(XMasque_Node* node, double y, double z);
XMasque_Edge* XMasque_New_Edge(int32_t number, XMasque_Node* start, XMasque_Node* end,
                               double stich);
void XMasque_Init_Edge(XMasque_Edge* edge, int32_t number, XMasque_Node* start, XMasque_Node* end,
                       double stich);
void XMasque_Release_Edge_Nodes(XMasque_Edge* edge);
void XMasque_Free_Edge(XMasque_Edge* edge);
int XMasque_Set_Edge_Stich(XMasque_Edge* edge, double stich);
int XMasque_Set_Edge_Start(XMasque_Edge* edge, XMasque_Node* node);

// Groups.
XMasque_Group* XMasque_New_Point_Group(int32_t number, XMasque_Law* law);
XMasque_Group* XMasque_New_Area_Group(int32_t number, XMasque_Law* law);
XMasque_Group* XMasque_New_Line_Group(int32_t number, XMasque_Law* law);
XMasque_Group* XMasque_New_Circle(int32_t number, XMasque_Law* law, XMasque_Node* centre,
                                  double radius);
XMasque_Group_Item* XMasque_Point_Group_Add(XMasque_Group* group, XMasque_Node* node, double area);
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
XMasque_Law_Params* XMasque_Swap_Group_Law_Params(XMasque_Law_Params* result, XMasque_Group* group,
                                                  const XMasque_Law_Params* params);
XMasque_Law_Params* XMasque_Get_Group_Law_Params(XMasque_Law_Params* result,
                                                 const XMasque_Group* group);
int XMasque_Set_Group_Field(XMasque_Group* group, const XMasque_Group_Field* field);
