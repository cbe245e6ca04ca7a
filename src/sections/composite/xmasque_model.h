// The composite section model (composite/xmasque.h): its element lists with
// internal numbering, its frame, options and flags, the strain limits of its
// laws and the one model registered for the limit queries.
//
// Units: stresses in kN/m², strains in per mille (mm/m), lengths in m.
// Functions return 1 for success and 0 for failure.
#pragma once

#include <cstdint>

#include "sections/composite/xmasque_elements.h"

// ---------------------------------------------------------------------------
// Model
// ---------------------------------------------------------------------------

struct XMasque_Frame {
    double y0, z0;
    double angle;  // rad
};

// Option word bits.
constexpr int32_t XMASQUE_OPT_STIFFEN = 0x1;          // stiffening slope beyond the limits
constexpr int32_t XMASQUE_OPT_NO_STIFFEN_COMP = 0x2;  // ... not for compression-limited laws
constexpr int32_t XMASQUE_OPT_NO_STIFFEN_SYM = 0x4;   // ... not for symmetric laws
constexpr int32_t XMASQUE_OPT_NO_INITIAL = 0x1000;    // ignore the initial strains
constexpr int32_t XMASQUE_OPT_FOURTH = 0x2000;        // fourth strain component in use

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

struct XMasque_Hull;   // strain-limit hull, one buffer owned by the model
struct XMasque_Store;  // blocks of the model's stored nodes and edges

struct Composite_Section_Model {
    XMasque_Element hdr;
    int32_t max_id;  // highest internal number given or found
    Ptr_Array* nodes;
    Ptr_Array* edges;
    Ptr_Array* laws;
    Ptr_Array* groups;
    XMasque_Frame frame;
    XMasque_Frame applied;
    double lone;                // 0 after every strain-limit computation
    double comp_min, comp_max;  // laws limited in compression only
    double sym_min, sym_max;    // laws limited in both directions
    double reserve[4];          // 0 after every strain-limit computation
    XMasque_Options options;
    uint32_t flags;
    int32_t user_size;
    XMasque_Hull* hull;
    XMasque_Store* store;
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

// Nodes and edges kept in blocks of the model instead of one allocation
// each (the hundreds of a section outline), added to the model's lists:
// they belong to the model and are released with it, never one by one (a
// caller that removes one from a list must not free it).  Null when the
// element cannot be made or added.
XMasque_Node* XMasque_Store_Node(Composite_Section_Model* model, int32_t number, double y,
                                 double z);
XMasque_Edge* XMasque_Store_Edge(Composite_Section_Model* model, int32_t number,
                                 XMasque_Node* start, XMasque_Node* end, double stich);
// Stores count nodes at (y[k], z[k]) in the model's blocks, numbered on
// from node_number, and an edge from each to the next (closed: from the
// last back to the first, where there are two or more), numbered on from
// edge_number and added to the area group: the elements, their ids,
// references and lists as XMasque_Store_Node, XMasque_Store_Edge and
// XMasque_Group_Add_Item leave them called node by node, with the model's
// change and placement counts raised once.  Returns the number of edges,
// or -1 without a model, an area group or the memory.
int XMasque_Store_Chain(Composite_Section_Model* model, XMasque_Group* group, const double* y,
                        const double* z, int count, bool closed, int32_t node_number,
                        int32_t edge_number);
// Whether the element is one of the model's stored elements.
bool XMasque_Stored(const Composite_Section_Model* model, const void* element);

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
int Geom_Set_Frame(Composite_Section_Model* model, double y0, double z0, double angle, int flags);
int Geom_Copy_Frame(Composite_Section_Model* model, const XMasque_Frame* frame, int flags);
int Geom_Invert_Frame(const XMasque_Frame* source, XMasque_Frame* destination, int flags);
int XMasque_Apply_Frame(Composite_Section_Model* model);
// Counts the placements of nodes in a frame (every XMasque_Apply_Frame and
// every new node): the frame coordinates y', z' of no node change between
// two equal counts.
uint64_t XMasque_Node_Placements();
void XMasque_Count_Node_Placement();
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
