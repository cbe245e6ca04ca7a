// What the computation of one basic component of a joint side works with:
// the calculation copy, the side and its result block, the print list and
// its detail, and the shared derivations of components 1 to 8.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>

#include "components/joint_model/joint_records.h"
#include "components/joint_model/lever_arm.h"
#include "platform/cp850.h"

// A callable the callee only calls while the call lasts, held by
// reference: no copy and no allocation of the caller's lambda (as a
// std::function of a lambda with several captures takes from the heap).
// A null one is false.
template <class Signature>
class Function_Ref;

template <class R, class... Args>
class Function_Ref<R(Args...)> {
  public:
    Function_Ref(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Function_Ref>>>
    Function_Ref(F&& f)
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(
                  std::forward<Args>(args)...);
          }) {}
    explicit operator bool() const { return call_ != nullptr; }
    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

  private:
    void* object_ = nullptr;
    R (*call_)(void*, Args...) = nullptr;
};

struct Component_Context {
    Joint_Record& joint;
    Joint_Connection& c;
    Joint_Side& s;
    Joint_Result& result;
    Joint_Result_Side& rs;
    int side;
    FILE* file;
    int level;
    int sketches;
};

// The beam section of the side as the components take it (in the plane of
// computation when given).
inline const Steel_Profile& Beam(const Component_Context& x) {
    return Result_Beam_Section(&x.rs);
}

inline constexpr const char* kNo_Tension_Bolts =
    "keine Schrauben zur Zugkraftübertragung vorhanden"_cp;

// The adapters of the basic components, one each in method/adapters/ in
// the file named like the component's (gk05_end_plate_bending.cpp): each
// builds its component record from the joint and the side's result block,
// checks it, sketches it, computes it and stores its resistances and its
// bit.  0 when computed or not needed, else the error code of the check
// or the computation.  Components 1 to 8: column web panel, column web in
// compression and in tension, column flange, end plate, flange cleat, beam
// flange in compression, beam web in tension.
int Column_Web_Panel_Compute(Component_Context& x);
int Column_Web_Compression_Compute(Component_Context& x);
int Column_Web_Tension_Compute(Component_Context& x);
int Column_Flange_Compute(Component_Context& x);
int End_Plate_Compute(Component_Context& x);
int Flange_Cleat_Compute(Component_Context& x);
int Beam_Flange_Compression_Compute(Component_Context& x);
int Beam_Web_Tension_Compute(Component_Context& x);
// Components 9 to 20: the welded tension flange as a plate, bolts in
// tension, bolts in shear, plates in bearing, end plate on a thermal
// separation layer, flange welds, haunched beam in compression.
int Plate_Tension_Compute(Component_Context& x);
int Bolts_Tension_Compute(Component_Context& x);
int Bolts_Shear_Compute(Component_Context& x);
int Plate_Bearing_Compute(Component_Context& x);
int Separation_Layer_Compute(Component_Context& x);
int Weld_Compute(Component_Context& x);
int Haunched_Beam_Compression_Compute(Component_Context& x);

// In-line test of the column stiffeners on a two-sided joint: the stiffener
// distance between the stiffeners in line with the upper and the lower
// flange.  treated_upper: the flange the component treats is the upper one.
// *stiffener is cleared when no stiffener lies at that flange; *d_st becomes
// the distance when both flanges have one, else keeps its value.  own_t: the
// thickness of the side's stiffener.
void Column_Stiffeners_In_Line(const Component_Context& x, bool treated_upper, double own_t,
                               int* stiffener, double* d_st);
// Two-sided joints: the pitches p_st of the column stiffeners from the one
// in line with the tension flange to the one in line with the other flange,
// the intermediate stiffeners at the inner beam flanges between them; the
// number of stiffeners (2 to 4), or 0 when not both flanges have one.
int Column_Stiffener_Pitches_In_Line(const Component_Context& x, double own_t, double* p_st);
// The column stiffeners at their own positions: the depth of the upper one
// below the side's beam top edge (*top) and the pitches p_st of all of them
// (the additional stiffeners of a two-sided joint included); their number.
int Column_Stiffener_Pitches(const Component_Context& x, double* top, double* p_st);

// The end plate's last row lies in the lower projection; the first row in
// the upper one.
bool Last_Row_In_Lower_Projection(const Component_Context& x);
bool First_Row_In_Upper_Projection(const Component_Context& x);

// Group reduction of components 3 and 8: running sum of min(row, partner)
// over the rows of the groups against the group value (mode 1 reduces the
// rows from the last row of the group upwards).  Rows and groups outside
// 0 .. n-1 are skipped.
void Group_Reduction(int mode, int n, int g, const int* first, const int* last,
                     const double* group_value, double* row, const double* partner);

// The per-row resistances of a web component after its groups: the heading
// (bold from results detail 1), then "F╬\<symbol>,Rd,i╬r = … kN" four to a
// line, indented under the heading.  Nothing without a file.
void Print_Row_Resistances(FILE* f, int level, double indent, const char* heading,
                           const char* symbol, const double* row, int n);

// The web components 3 and 8 under each group of rows of the T-stub t
// (components 4 and 5) whose width reaches min_width: check(b_eff, file)
// computes the web with the group's effective width and returns its
// resistance, which goes to group[g] and to *last; the rows' resistances
// row[] are then reduced by the groups' (Group_Reduction with the partner
// rows of t).  false when no group was checked.
bool Web_Row_Groups(const Component_Context& x, const TStub_Component_Result& t, int n,
                    double indent, double min_width, Function_Ref<double(double, FILE*)> check,
                    double* group, double* last, double* row);

// What the print list says of a web in tension, component 3 (column web)
// or 8 (beam web); the texts in code page 850.
struct Web_Tension_Wording {
    const char* web;        // "eines Stützenstegs mit Querzug"
    const char* one_group;  // heading of the single group (results detail 1)
    const char* groups;     // heading of the rows' resistances after the groups
    const char* symbol;     // the index of F_t,..,Rd: "wc", "wb"
    int decimals;           // of the resistances in kN
    int tstub;              // the T-stub component of the effective widths: 4, 5
    double min_width;       // the least effective width of a group that is checked
};

// The web under each row alone (rows with an effective length l_eff[i] and
// for which skip(i), where given, is false): check(l_eff[i], file) computes
// the web with the row's length and returns its resistance, which goes to
// row[i].  From results detail 1 each row's computation is printed under
// its heading; at detail 0 a summary of the rows follows.  The number of
// rows computed.
int Web_Tension_Rows(const Component_Context& x, const Web_Tension_Wording& w, int n, double indent,
                     const double* l_eff, Function_Ref<bool(int)> skip,
                     Function_Ref<double(double, FILE*)> check, double* row);

// The web under the groups of rows of the T-stub t: with automatic groups
// each group (Web_Row_Groups) and the rows' reduced resistances, else the
// single group of t's group width (its resistance to *last and group[0]).
void Web_Tension_Groups(const Component_Context& x, const Web_Tension_Wording& w,
                        const TStub_Component_Result& t, int n, double indent,
                        Function_Ref<double(double, FILE*)> check, double* group, double* last,
                        double* row);
