// Computations on the composite section model (sections/composite/xmasque.h): stress
// integration over the group kinds, the integration of the whole model for a
// strain state with its tangent, the weighted section values, the strain-limit
// hull with its limit strain states, and the strain extremes, the limit strain
// states by a parameter and the strain utilisation used by the strain-plane
// solver.
//
// Units as in the model: kN/m², per mille, m.  Results: 1 success, 0 failure.
// Single-threaded: the law tables, scratch tables, model frames and the
// component factors are shared without locks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sections/composite/xmasque.h"

// ---------------------------------------------------------------------------
// Stress integration over the group kinds
// ---------------------------------------------------------------------------
//
// The model frame is turned so that the strain of the table header varies
// along y' only: ε = e0 + e1·y' with e0 = table->current.eps0 and
// e1 = table->current.kappa (e1 >= 0 expected).  Each routine adds its
// contributions to the record: N += σ·dA, M1 += σ·z'·dA, M2 −= σ·y'·dA and,
// with flags bit XMASQUE_WITH_TANGENT, T[k][j] += S·a_k·g_j·dA with
// a = (1, y', z') and g = (1, z', −y').  A field record (coefficients in frame
// coordinates) that is in use adds B = ∫σ·φ dA and row and column 3.

constexpr int XMASQUE_WITH_TANGENT = 2;

int XMasque_Integrate_Points(const XMasque_Group_Field* field, const XMasque_Law_Table* table,
                             const Ptr_Array* items, double weight, XMasque_Integrals* record,
                             int flags);
// One edge of an area: the strip between the edge and z' = 0, with the sign of
// the edge's direction (a counter-clockwise boundary gives the area integral).
int XMasque_Integrate_Edge(const XMasque_Group_Field* field, const XMasque_Law_Table* table,
                           const XMasque_Node* start, const XMasque_Node* end, double weight,
                           XMasque_Integrals* record, int flags);
// A full disc; a negative radius counts as a hole (weight negated).
int XMasque_Integrate_Circle(const XMasque_Law_Table* table, const XMasque_Node* centre,
                             double radius, XMasque_Integrals* record, double weight, int flags);
// A line group (edge, thickness): N, M1, M2 only.
int XMasque_Integrate_Lines(const XMasque_Law_Table* table, const Ptr_Array* items,
                            double record[3], double weight);

// ---------------------------------------------------------------------------
// Integration of the model for a strain state
// ---------------------------------------------------------------------------

int XMasque_Element_Integrals_All(Composite_Section_Model* model, const XMasque_Strain_State* state,
                                  double factor, XMasque_Integrals* record);
int XMasque_Element_Integrals(Composite_Section_Model* model, const XMasque_Strain_State* state,
                              double factor, XMasque_Forces* forces);

// Extreme strains over the type-1 and the type-2 groups and where they occur.
struct XMasque_Extremes {
    double theta;
    double min1, max1;  // type-1 groups
    double min2, max2;  // type-2 groups
    double y_min1, y_max1, y_min2, y_max2;
};

// While an object of this class lives, XMasque_Element_Integrals integrates
// each distinct strain state once: the ultimate solves of the two bending
// senses of one frame start from the same limit states ((θ, t) = (0, 0),
// (π, 12), (π, 16)), a solve integrates its converged state again, and the
// frames of the two axes share the limit states whose turned frames are the
// same (θ = π about y and θ = π/2 in the frame turned by π/2).  Keyed on the
// model, the frame turned by the state's direction, everything else the
// integration reads besides the model's groups and laws (options and flags,
// the law factors and the law modification, the mode, the initial-strain
// factor), the state and the factor: the integrals of the turned frame are
// kept, turned back and scaled for each call as a new integration does, so
// that a hit is the same double as a new integration.  It keeps as well the
// limit strain states of XMasque_Limit_State, keyed on the same words with
// the parameters (θ, t) for the state and the strain limits of the laws.
// Every key holds XMasque_Model_Changes(): a group, law, node or edge
// changed through the model's functions (the laws trimmed among them)
// while the memo lives is never answered from what was kept before.  A
// memo made while another one lives leaves the serving to the outer one,
// whose life covers its own.
// It keeps the strain extremes of XMasque_Strain_Extremes too, keyed on the
// same words (the state's strains and the frame turned by its direction:
// the extremes of the limit states (θ, 12) and (θ, 16) are those of one
// unit state, and so are those of the frames whose turned frames are the
// same).
// It keeps as well the extent of each group along y'
// (XMasque_Memo_Group_Range) for as long as no node is placed in a frame
// anew, and the nodes it is taken over for its whole life.
class XMasque_Integrals_Memo {
  public:
    using Key = std::array<uint64_t, 27>;
    struct Entry {
        Key key;
        XMasque_Forces forces;
    };
    std::vector<Entry> entries;  // read and written by XMasque_Element_Integrals
    using Limit_Key = std::array<uint64_t, 30>;
    struct Limit_Entry {
        Limit_Key key;
        double eps0, kappa;  // the state (θ, eps0, kappa, 0) of every θ of the key
    };
    std::vector<Limit_Entry> limit_states;  // read and written by XMasque_Limit_State
    struct Extremes_Entry {
        Key key;
        XMasque_Extremes extremes;  // its theta that of the call
        int ok;
    };
    std::vector<Extremes_Entry> extremes;  // read and written by XMasque_Strain_Extremes
    struct Bounds_Entry {
        Key key;
        double bounds[2];
        int ok;
    };
    std::vector<Bounds_Entry> bounds;  // read and written by XMasque_Memo_Resultant_Bounds
    struct Range {
        const XMasque_Group* group;
        const void* items;  // the group's list and its length when measured
        int count;
        uint64_t placement;  // XMasque_Node_Placements() when measured
        int found;
        double minimum, maximum;
    };
    std::vector<Range> ranges;  // read and written by XMasque_Memo_Group_Range
    // The nodes each group's extent is taken over (XMasque_For_Extent_Nodes),
    // listed once for the memo's life: nodes[first] to nodes[first + size - 1].
    struct Node_List {
        const XMasque_Group* group;
        const void* items;
        int count;
        std::size_t first, size;
    };
    std::vector<Node_List> node_lists;
    std::vector<const XMasque_Node*> nodes;

    XMasque_Integrals_Memo();
    ~XMasque_Integrals_Memo();
    XMasque_Integrals_Memo(const XMasque_Integrals_Memo&) = delete;
    XMasque_Integrals_Memo& operator=(const XMasque_Integrals_Memo&) = delete;

  private:
    bool serving_;  // no other memo lived when this one was made
};

// Adds the model's integrals to the record (cleared by the caller).  The factor
// weights the type-2 groups whose option word is not 0.
int XMasque_Integrate_Model(Composite_Section_Model* model, const XMasque_Strain_State* state,
                            XMasque_Integrals* record, double factor, int flags);
int XMasque_Integrate_Group(Composite_Section_Model* model, XMasque_Law* law,
                            const XMasque_Strain_State* state, const XMasque_Group* group,
                            double weight, XMasque_Integrals* record, int flags);

// Global component factors on (N, M1, M2, B).
int XMasque_Set_Law_Factors(const double factors[4]);
const double* XMasque_Get_Law_Factors(double factors[4]);
int XMasque_Scale_Forces(XMasque_Forces* forces, const double factors[4]);
int XMasque_Apply_Law_Factors(XMasque_Forces* forces);

// ---------------------------------------------------------------------------
// Section values
// ---------------------------------------------------------------------------

struct XMasque_Section_Values {
    double A;       // Σ factor·area
    double yc, zc;  // centroid
    double Szz;     // Σ factor·∫z'² dA about the frame origin
    double Syy;     // Σ factor·∫y'² dA about the frame origin
    double Syz;     // Σ factor·∫y'·z' dA about the frame origin
    double I1, I2;  // centroidal principal values (I1 belongs to the y axis turned by angle)
    double angle;   // principal angle in [−π/4, π/4]
    double phi2;    // Σ factor·∫φ² dA of the fourth-component fields
};

// Group selection.
constexpr int32_t XMASQUE_SEL_TYPE1 = 0x1;
constexpr int32_t XMASQUE_SEL_TYPE2_OPTION = 0x2;
constexpr int32_t XMASQUE_SEL_TYPE2_PLAIN = 0x4;
constexpr int32_t XMASQUE_SEL_OTHER = 0x10000;

int XMasque_Calc_Section_Values(Composite_Section_Model* model, int32_t selection, int level,
                                XMasque_Section_Values* values);
int XMasque_Group_Section_Values(Composite_Section_Model* model, const XMasque_Group* group,
                                 int level, XMasque_Section_Values* values);
int XMasque_Mean_Initial_Strain(Composite_Section_Model* model, int32_t selection,
                                XMasque_Strain_State* state);

// ---------------------------------------------------------------------------
// Strain-limit hull
// ---------------------------------------------------------------------------

struct XMasque_Hull_Point {
    double y;                  // local y'
    double value;              // limit strain minus pre-strain
    const XMasque_Node* node;  // null for the pivot point
    const XMasque_Group* group;
};

struct XMasque_Hull {
    double angle;  // frame angle the hull was built for
    XMasque_Hull_Point* lowest;
    XMasque_Hull_Point* highest;
    double* lowest_slopes;   // count + 1
    double* highest_slopes;  // count + 1
    double slopes[3];        // pure compression (0), diagonal, pure tension (0)
    int32_t capacity;
    int32_t n_lowest;
    int32_t n_highest;
    int32_t lowest_top;      // lowest-limit vertex with the largest value
    int32_t diag_lowest;     // the diagonal's lowest-limit vertex
    int32_t diag_highest;    // the diagonal's highest-limit vertex
    int32_t highest_bottom;  // highest-limit vertex with the smallest value
    // followed by the four arrays
};

int Convex_Hull(Composite_Section_Model* model);
int XMasque_Get_Hull(Composite_Section_Model* model);
// request = (direction offset, parameter t in 0 .. 33); result = (offset, e0, k, 0).
int XMasque_Hull_Strain_State(Composite_Section_Model* model, const double request[2],
                              XMasque_Strain_State* result);
int XMasque_Compare_Hull_Points(const XMasque_Hull_Point* p, const XMasque_Hull_Point* q);

// ---------------------------------------------------------------------------
// Strain extremes, limit strain states and strain utilisation
// ---------------------------------------------------------------------------

int XMasque_Group_Range(const XMasque_Group* group, double* minimum, double* maximum);
// As XMasque_Group_Range; while an XMasque_Integrals_Memo lives, each group
// is measured once for each placement of the nodes: the same doubles.
int XMasque_Memo_Group_Range(const XMasque_Group* group, double* minimum, double* maximum);
int XMasque_Group_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State* state,
                                  const XMasque_Group* group, XMasque_Extremes* extremes);
int XMasque_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State* state,
                            XMasque_Extremes* extremes);
int XMasque_Get_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State* state,
                                XMasque_Extremes* extremes);
// input = (θ, strain at the lower fibre, strain at the upper fibre); flags 0x2
// take the lower fibre from the type-2 groups, 0x10 the upper from type 1.
int XMasque_State_From_Fibre_Strains(Composite_Section_Model* model, const double input[3],
                                     int flags, XMasque_Strain_State* state);
// input = (θ, t), t from 0 (uniform compression) to 33 (uniform tension).
// The last stretch of t, 16 to 33, turns the states from the diagonal to
// uniform tension; (t - 16) times this factor is the share covered.
inline constexpr double XMASQUE_PER_LAST_STRETCH = 1.0 / 17.0;
int XMasque_Limit_State(Composite_Section_Model* model, const double input[2],
                        XMasque_Strain_State* state);
// While an XMasque_Integrals_Memo lives: the limit state (θ, t) of the
// plain limit surface (not the hull variant) as kept by a former call
// whose key is the same; 0 when none was kept (or no memo lives, or the
// model's strain limits, laws or fields are not current).
int XMasque_Memo_Find_Limit_State(const Composite_Section_Model* model, const double input[2],
                                  XMasque_Strain_State* state);
void XMasque_Memo_Keep_Limit_State(const Composite_Section_Model* model, const double input[2],
                                   const XMasque_Strain_State& state);
// The extremes of the state by measure (r reset before), with the model
// placed in the frame turned by the state's direction and updated; while an
// XMasque_Integrals_Memo lives, those kept by a former measure whose key is
// the same (their theta that of the state) with the status of that measure.
using XMasque_Extremes_Measure = int (*)(Composite_Section_Model* model,
                                         const XMasque_Strain_State& state, XMasque_Extremes& r);
int XMasque_Memo_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State& state,
                                 XMasque_Extremes& r, XMasque_Extremes_Measure measure);
// Bounds of the resultants of every strain state in the model's frame by
// measure (those of the strain-plane solves); while an
// XMasque_Integrals_Memo lives, those kept by a former measure for the
// same key without the frame's angle (they hold for every angle), with
// the status of that measure.
using XMasque_Bounds_Measure = int (*)(Composite_Section_Model* model, double factor,
                                       double bounds[2]);
int XMasque_Memo_Resultant_Bounds(Composite_Section_Model* model, double factor, double bounds[2],
                                  XMasque_Bounds_Measure measure);
int XMasque_Limit_State_Extremes(Composite_Section_Model* model, const double input[2],
                                 XMasque_Extremes* extremes);
int XMasque_Limit_State_Derivatives(Composite_Section_Model* model, const double input[2], double h,
                                    double out[4]);
int XMasque_Limit_State_Forces(Composite_Section_Model* model, const double input[2], double factor,
                               XMasque_Forces* forces);
// utilisation = (most negative ratio, largest positive ratio, copy of it)
int XMasque_Strain_Utilisation(Composite_Section_Model* model, const XMasque_Strain_State* state,
                               double utilisation[3]);
// zone = (N, y, z) of the laws above strain 0, then of the laws up to strain 0
int XMasque_Zone_Resultants(Composite_Section_Model* model, const XMasque_Strain_State* state,
                            double factor, double zone[6]);
