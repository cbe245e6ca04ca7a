/*
 * Computes one joint from the caller's record and, with a file, writes its print list. Run adjusts
 * the caller's record, then works on the calculation copy and takes the load combinations one by
 * one through Combination, Side and Side_Method. Two-stage corners also pass through a second
 * record that is loaded with the face forces of the first. The results go back to the caller
 * before the closing chapters, which may repeat one combination from a saved block. Heading level,
 * method options and the copy's connection are shared state, so each step must restore what it
 * changed.
 */
#include "jointchecks/compute_joint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "annex/design_code.h"
#include "annex/ec3_print.h"
#include "annex/nad.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/joint_stiffness.h"
#include "drawing/joint_drawing.h"
#include "foundation/constants.h"
#include "foundation/memo_scope.h"
#include "joint/check_data.h"
#include "joint/input_print.h"
#include "joint/joint_file.h"
#include "joint/joint_operations.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "joint/loads_print.h"
#include "joint/member_checks.h"
#include "joint/splice_sets.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/cover_plate_splice.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/face_section_check.h"
#include "jointchecks/final_result.h"
#include "jointchecks/joint_checks.h"
#include "jointchecks/load_transform.h"
#include "jointchecks/mirror_rows.h"
#include "jointchecks/stiffener_checks.h"
#include "jointchecks/tension_other_sign.h"
#include "jointchecks/utilisation_table.h"
#include "method/component_driver.h"
#include "parts/composed_section.h"
#include "parts/profile_model.h"
#include "parts/record_bytes.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "platform/wrx_env.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"
#include "printlist/text_utils.h"

namespace {

constexpr double kHalf_Pi = 1.5707963267948966;
constexpr int kBookmark_Combination = 19;
constexpr int kBookmark_Close = 17;
constexpr int kBookmark_Combination_End = 20;
constexpr int kHeading_Flag = 16;

// How the joint kind is computed.
enum class Model {
    Single,
    Rotated,        // frame corner and T-joint of variant 2: turned by 90°
    Diagonal,       // frame corner of variant 3: splice in the beam, then in the column
    Welded_Splice,  // welded frame corner with an end-plate splice in the beam
    Cover_Plates,   // beam splice with cover plates
};

// Both kinds compute a second record beside the first. Wherever a result block is begun, kept,
// saved or restored, the block of the second stage needs the same step, or the two no longer
// belong to the same combination.
bool Two_Stage(Model m) {
    return m == Model::Diagonal || m == Model::Welded_Splice;
}

// Space between blocks of the print list.
void Space() {
    OLI_Add_Space_Before(0.3);
}

// Zeroes the forces of section k of every combination in all three arrays;
// only_N keeps M and V.
void Zero_Triple(Joint_Loads& loads, Load_Section k, bool only_N = false) {
    // All three arrays are treated alike, so the result does not depend on the input mode; an
    // array that is not allocated is skipped. With only_N a triple of N = 50, M = 20, V = 10
    // becomes 0, 20, 10.
    for (Load_Combination* array :
         {loads.face_axis_loads, loads.node_loads, loads.face_plane_loads}) {
        if (!array) continue;
        for (int i = 0; i < loads.count; ++i) {
            const Force_Triple f = Load_Section_Forces(array[i], k);
            Load_Section_Set(&array[i], k, only_N ? Force_Triple{0.0, f.M, f.V} : Force_Triple{});
        }
    }
}

// Zeroes the second beam and both column sections.
void Zero_Beyond_The_Beam(Joint_Loads& loads) {
    for (Load_Section k :
         {kLoad_Section_Beam2, kLoad_Section_Column_Below, kLoad_Section_Column_Above})
        Zero_Triple(loads, k);
}

// Why a cover-plate splice has no forces to check: none at all, or forces
// in an array the splice does not compute with (it takes node forces only).
void Unloaded_Cover_Plates_Print(FILE* f, int unused_mode) {
    const char* array = unused_mode == kLoads_Face_Plane ? "senkrecht zur Anschlussebene"_cp
                        : unused_mode == kLoads_Face_Axis_Statics
                            ? "im Anschnitt, Systemachsen, Vorzeichen der Statik"_cp
                            : "im Anschnitt, Systemachsen, Vorzeichen nach EN 1993-1-8"_cp;
    if (unused_mode < 0)
        OLI_Printf(f, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n"_cp,
                   OLI_Line_Prefix, Markup_Warning_Exclamation());
    else
        OLI_Printf(f,
                   "%sDie Schnittgrößen stehen in der Tabelle der Eingabeart %d (%s); der "
                   "Laschenstoß rechnet nur mit Knotenschnittgrößen (Eingabeart 1)  ê  Nachweise "
                   "werden nicht geführt %s\n"_cp,
                   OLI_Line_Prefix, unused_mode, array, Markup_Warning_Exclamation());
}

// Kind 2 is computed as kind 1; all other values pass unchanged, 0 for no stiffener included.
int Clamp_Stiffener(int kind) {
    return kind == 2 ? 1 : kind;
}

// The array of combination names that the input mode puts in force.
const Load_Combination* Named_Array(const Joint_Loads& loads) {
    // The names come from the array that the input mode reads, so a heading belongs to the forces
    // computed under it. An unknown mode gives null, and both callers then do without names.
    switch (loads.input_mode) {
        case kLoads_Face_Plane:
            return loads.face_plane_loads;
        case kLoads_Face_Axis_EC3:
        case kLoads_Face_Axis_Statics:
            return loads.face_axis_loads;
        case kLoads_Node:
            return loads.node_loads;
        default:
            return nullptr;
    }
}

// The stiffness of the column splice of a diagonal frame corner enters the
// beam splice's side when it is smaller, with the column face's stresses.
template <class Side, class Stage2_Side>
void Merge_Diagonal_Side(Side& a, const Stage2_Side& b) {
    // The column stresses are taken over whatever the stiffness comparison below gives. Stage2 has
    // moved them there from the beam face of the second record.
    a.face_column.U_stress = b.face_column.U_stress;
    a.face_column.U_ct = b.face_column.U_ct;
    // With S_j = 80 in the beam splice and 50 in the column splice, the 50 enters together with
    // its own initial stiffness and rotation, so the three values stay one set. Where the first
    // stage has only an initial stiffness, only the initial stiffnesses are compared.
    if (a.S_j > 0.001 && b.S_j < a.S_j) {
        a.S_j = b.S_j, a.S_j_ini = b.S_j_ini, a.phi_j = b.phi_j;
    } else if (a.S_j <= 0.001 && a.S_j_ini > 0.001 && b.S_j_ini < a.S_j_ini) {
        a.S_j_ini = b.S_j_ini;
    }
}

// What the combination that the print list repeats in full reads of its
// blocks (the second stage's too) before it writes it: the repeat goes on
// from what its first computation left (Joint_Result_Save).  The group
// lists a combination writes before it reads them are not kept, and a
// slot takes its memory when first kept (the second only with a second
// stage): some 17 kB where the whole blocks were 108 kB.
struct Retained_Blocks {
    // -1 marks an empty slot, so that Combination finds no match in it for any index.
    int index = -1;
    std::unique_ptr<unsigned char[]> first;
    std::unique_ptr<unsigned char[]> second;
};

// One object serves one computation. The list of failed combinations, the index of the first
// failure and the governing scan are set up at construction and not reset by Run, so another run
// needs another object.
class Joint_Run {
  public:
    Joint_Run(Joint_Run_Context& run, Joint_Record* user, FILE* file)
        : run_(run), user_(user), file_(file) {}
    void Run();
    // The reach of a column web plate of open length the drawings take
    // (Joint_Column_Web_Plate_Reach), found before the run.
    double reach_top_ = 0.0, reach_bottom_ = 0.0;

  private:
    Joint_Run_Context& run_;
    Joint_Record* user_;
    FILE* file_;
    // Bound through run_, which is declared above and therefore initialised first; the order of
    // these members must stay as it is.
    Joint_Record& copy_ = run_.calc;
    Joint_Record& stage2_ = run_.stage2;
    int application_ = kApp_Beam_Column;
    Model model_ = Model::Single;
    int type_ = 0, side_ = 0, variant_ = 0;
    // 1 while message boxes may appear. Run clears it for a quiet run or in refresh mode, and
    // Combination clears it after the first failure.
    int interactive_ = 1;
    // Number of combinations with forces. At 0 the design forces and the face section check are
    // skipped, while resistances and stiffness are still computed.
    int loaded_ = 0;
    int stage2_checks_ = 0;
    double model_scale_ = 0.0;
    char failed_[kFailed_List_Size] = "";
    // Counts from 0, whereas failed_ and governing_combination count from 1.
    int first_failed_ = -1;
    // The calculation copy as it stands before the first combination: the
    // model of each combination's sides (Joint_Mirror_Rows) is taken from it.
    std::unique_ptr<Joint_Record> model_source_;
    // The combination repeated in full at the end: 0 none, 1 a given one
    // (repeat_index_), 2 the governing one.  Slot 0 keeps the given, the
    // first failed or (nothing loaded) the first combination, slot 1 the
    // governing one so far.
    int repeat_kind_ = 0;
    int repeat_index_ = -1;
    Governing_Scan scan_;
    std::unique_ptr<Retained_Blocks[]> retained_;
    // The input log's notes on the bolt records and on the written values
    // the simple mode replaced (Adjust_User).
    std::vector<std::string> bolt_notes_;
    std::vector<std::string> replaced_notes_;
    Other_Sign_Probe other_sign_;  // the loads and block of the other moment sign's model
    // The column turned for the left side as every combination turns it,
    // before and after its section values, and the plastic-moduli flag they
    // were solved with.
    struct Turned_Column {
        bool kept = false;
        int plastic_moduli = 0;
        Steel_Profile given, computed;
    } turned_column_;

    int Level() const { return copy_.print_options.result_level; }
    // Result level 0 suppresses the sketches whatever the print option says.
    int Sketches() const {
        return copy_.print_options.result_level > 0 ? copy_.print_options.sketches : 0;
    }
    // Index 0 is the right side and 1 the left; for a two-sided joint both answers are true.
    bool Side_In_Question(int s) const {
        return s == 0 ? side_ != kSide_Left : side_ != kSide_Right;
    }
    Joint_Side& Copy_Side(int s) { return s == 0 ? copy_.connection.right : copy_.connection.left; }

    void Choose_Model();
    void Adjust_User();
    void Zero_Unused_Forces();
    void Switch_Off_Options();
    void Head_And_Tension_Plate();
    void Method_And_Check_Flags();
    void Front_Matter(int* print_error);
    void Input_Drawings();
    void Two_Sided_Text();
    void Input_Error_Line(const char* text);
    void Replaced_Values();
    void Mirrored_Corner_Note(int i, FILE* f);
    void Ineffective_Stiffeners_Note();
    int Special_Inputs();
    void Prepare_Stage2();
    void Plan_Repeat();
    void Begin_Combination(int i);
    void Keep_Combination(int i);
    void Retain(int slot, int i);
    bool Combination(int i, FILE* f, bool repeat);
    void Model_Block(FILE* f);
    bool Side(int i, int s, FILE* f);
    void Turned_Column_Values(Steel_Profile& p);
    // The model a side is computed on: the record (the calculation copy or
    // the second stage) and its result, the joint kind and member word of
    // the checks, the variant of the design forces, whether the checks run
    // and whether the side has a welded tension plate.
    struct Side_Model {
        Joint_Record& j;
        Joint_Result& e;
        int joint_type;
        const char* member;
        int variant;
        int checks;
        bool tension_plate;
    };
    bool Side_Method(const Side_Model& m, int i, int s, FILE* f);
    bool Stage2(int i, int s, FILE* f);
    void Close_Section(FILE* f);
    void Result_Tables();
    void Merge_Diagonal_Stiffness();
    void Final_Result();
    void Bibliography_Lines(const char* const* lines, int n);
    void Closing_Chapters(bool repeat_allowed);
    void Literature();
};

// Reads the caller's record and must therefore follow Adjust_User, which may replace values there.
// The conditions exclude each other by type and variant, so their order does not matter, and what
// meets none of them stays Single. A welded corner with a splice in its beam becomes a two-stage
// model only while haunch_checks is set.
void Joint_Run::Choose_Model() {
    const Joint_Connection& c = user_->connection;
    type_ = c.joint_type, side_ = c.joint_side, variant_ = c.variant;
    const bool corner = type_ == kJoint_Frame_Corner, t_joint = type_ == kJoint_T_Joint;
    model_ = Model::Single;
    if ((corner || t_joint) && variant_ == 2) model_ = Model::Rotated;
    if (corner && variant_ == 3) model_ = Model::Diagonal;
    if (corner && variant_ == 1 && c.right.connection_kind == kConnection_Welded &&
        c.right.beam.has_end_plate_splice && user_->haunch_checks)
        model_ = Model::Welded_Splice;
    if (type_ == kJoint_Beam_Splice && c.right.connection_kind == kConnection_Cover_Plates)
        model_ = Model::Cover_Plates;
}

// Works in place on the caller's record, and the order counts: the bolt notes are collected before
// the uniform bolt overwrites the records, `written` is taken before the preparation, and the
// comparison comes last, when the data check has replaced its values too.
void Joint_Run::Adjust_User() {
    Joint_Connection& c = user_->connection;
    // What the input log says of the bolt records, before the uniform bolt
    // replaces them.
    bolt_notes_ = Joint_Read_Bolt_Notes(user_);
    for (std::string& note : Joint_Uniform_Bolt_Notes(user_)) bolt_notes_.push_back(note);
    // The record as written, for the notes on what the preparation replaces
    // (a shallow copy that is only read).
    const Joint_Record written = *user_;
    if (Joint_Bolts_Made_Uniform(user_)) user_->uniform_bolts = 1;
    Joint_Prepare(user_);
    if (c.joint_type == kJoint_Frame_Corner)
        user_->column_web_panel = 1;
    else
        user_->buckling_check = 0;
    const int horizontal = c.joint_type == kJoint_Frame_Corner && c.variant == 2;
    // This pass has neither a file nor messages; it only settles the values. Run makes the pass
    // that reports to the user later, on the copy.
    Joint_Check_Data(&c, horizontal, nullptr, 0, 0);
    replaced_notes_ = Joint_Replaced_Value_Notes(written, *user_);
}

// Empties the sections that the joint's type, side and variant do not use, so that numbers left
// there in the input do not act as loads. It has to run before Method_And_Check_Flags, which
// counts the combinations that still have forces.
void Joint_Run::Zero_Unused_Forces() {
    Joint_Loads& l = copy_.loads;
    const bool equilibrium = copy_.column_forces_from_equilibrium != 0;
    switch (type_) {
        case kJoint_Beam_Column:
            if (side_ == kSide_Both) break;
            Zero_Triple(l, side_ == kSide_Right ? kLoad_Section_Beam2 : kLoad_Section_Beam);
            if (equilibrium) Zero_Triple(l, kLoad_Section_Column_Above);
            break;
        case kJoint_Beam_Splice:
            Zero_Beyond_The_Beam(l);
            break;
        case kJoint_Frame_Corner:
            if (variant_ == 1 || variant_ == 2) {
                Zero_Triple(l, kLoad_Section_Beam2, true);
                Zero_Triple(l, kLoad_Section_Column_Below);
                Zero_Triple(l, kLoad_Section_Column_Above);
            } else if (variant_ == 3) {
                Zero_Beyond_The_Beam(l);
            }
            break;
        case kJoint_T_Joint:
            if (variant_ == 1 || variant_ == 2) {
                Zero_Triple(l, kLoad_Section_Column_Above);
                if (equilibrium) Zero_Triple(l, kLoad_Section_Column_Below);
            }
            break;
        default:
            break;
    }
}

// Clears on the copy the options that the joint kind does not take, so that later steps can test
// an option without asking for type and variant again. The caller's record keeps them as written.
void Joint_Run::Switch_Off_Options() {
    Joint_Connection& c = copy_.connection;
    Column_Member& col = c.column;
    const bool corner = type_ == kJoint_Frame_Corner, t_joint = type_ == kJoint_T_Joint;
    const bool bc = type_ == kJoint_Beam_Column, splice = type_ == kJoint_Beam_Splice;
    const int v = variant_;
    const bool corner1 = corner && v == 1, corner2 = corner && v == 2, corner3 = corner && v == 3;
    const bool t1 = t_joint && v == 1, t2 = t_joint && v == 2;
    const bool two_sided = side_ == kSide_Both;

    // These kinds take the column forces from equilibrium whatever was entered. Zero_Unused_Forces
    // has run before and worked with the entered flag.
    if ((bc && two_sided) || splice || corner) copy_.column_forces_from_equilibrium = 1;
    if (corner2 || corner3 || t2) col.web_plate_count = 0;
    // A T-joint of variant 1 with stiffener kind 2 keeps the 2 without web plates and gets 1 with
    // them; a beam-to-column joint gets 1 in both cases.
    if (bc || ((corner1 || t1) && col.web_plate_count > 0))
        col.stiffeners = Clamp_Stiffener(col.stiffeners);
    if (corner2 || corner3 || t2) col.stiffeners = 0;

    for (int s = 0; s < 2; ++s) {
        // A side that is not computed keeps its options. For a one-sided frame corner Run later
        // copies the treated side over the other one.
        if (!Side_In_Question(s)) continue;
        Joint_Side& js = Copy_Side(s);
        Beam_Member& b = js.beam;
        const bool welded = js.connection_kind == kConnection_Welded;
        const bool inclined_or_haunched = b.inclined || b.has_haunch;
        b.stiffeners = corner3 ? 0 : Clamp_Stiffener(b.stiffeners);
        if (splice || corner1 || corner3 || t1) b.web_plate_count = 0;
        if (!bc && !t2) b.haunch_both_flanges = 0;
        if (corner2 || corner3 || t2) b.has_end_plate_splice = 0;
        if (splice || corner3 || ((corner1 || corner2 || t1 || t2) && welded)) js.has_packing = 0;
        if ((bc && (js.connection_kind == kConnection_Flange_Angles || inclined_or_haunched)) ||
            splice || corner2 || corner3 || ((corner1 || t1 || t2) && inclined_or_haunched))
            js.rib = 0;
        if (two_sided || !col.stiffeners || splice || corner2 || corner3 || t2)
            js.intermediate_stiffeners_given = 0;
    }
    Head_And_Tension_Plate();
}

// Head plate thickness, its effective flag and the tension plate depend on each other. The
// thickness is therefore settled first, and the flag and the tension plate are then decided by the
// settled value, not by the entered one.
void Joint_Run::Head_And_Tension_Plate() {
    Joint_Connection& c = copy_.connection;
    const bool corner = type_ == kJoint_Frame_Corner;
    const bool keeps_head_plate =
        (corner && (variant_ == 1 || variant_ == 2)) || (type_ == kJoint_T_Joint && variant_ == 1);
    if (type_ == kJoint_T_Joint && variant_ == 1) c.has_tension_plate = 0;
    if (!keeps_head_plate) {
        c.head_plate_thickness = 0.0;
        c.head_plate_effective = 0;
        return;
    }
    const bool corner1 = corner && variant_ == 1;
    if (c.right.connection_kind != kConnection_End_Plate) {
        c.head_plate_thickness = 0.0;
        c.head_plate_effective = 0;
        if (corner1) c.has_tension_plate = 0;
        return;
    }
    if (c.left.connection_kind != kConnection_End_Plate) c.head_plate_thickness = 0.0;
    if (variant_ == 2 || !c.column.stiffeners || c.head_plate_thickness <= 0.1)
        c.head_plate_effective = 0;
    if (corner1 && c.head_plate_thickness <= 0.01) c.has_tension_plate = 0;
    if (corner1 && c.has_tension_plate) {
        c.right.end_plate_top = 0.0;
        c.tension_plate_width = c.right.beam.profile.d3;
    }
}

void Joint_Run::Method_And_Check_Flags() {
    Joint_Record& j = copy_;
    // Without the component method the thermal-layer application is narrowed to component 15
    // alone, computed with the partial forces method.
    if (application_ == kApp_Thermal_Layer && !j.component_method) {
        j.partial_forces_method = 1;
        j.component_scope = 1;
        j.selected_components = Component_Bit(15);
    }
    if (j.safety_factors.standard) Safety_Factors_Refresh(&j.safety_factors);
    // Taken after the switch above, so that the options restored before every side already contain
    // it.
    run_.options = Method_Options_Of(j);

    const Joint_Side& s = side_ == kSide_Left ? j.connection.left : j.connection.right;
    const int kind = s.connection_kind;
    const bool method = j.component_scope != 2 && (j.component_method || j.partial_forces_method);
    // Decided once for all combinations. One requested check is enough and cover plates count as
    // one by themselves, but checks_enabled = 0 overrules everything. A method counts only while
    // the component scope is not 2.
    j.checks_done =
        j.checks_enabled &&
        (j.check_face_section || j.stiffener_checks || j.buckling_check || j.elastic_shear_panel ||
         kind == kConnection_Cover_Plates ||
         (j.check_welds && (kind == kConnection_Welded || kind == kConnection_End_Plate)) ||
         method);
    bool welded_splice_side = false;
    for (int t = 0; t < 2; ++t)
        if (Side_In_Question(t) && Copy_Side(t).connection_kind == kConnection_Welded)
            welded_splice_side = true;
    // Side_Method tests the same two conditions again before it computes a stiffness; a change
    // here needs the same change there.
    if (j.component_scope == 2 || (type_ == kJoint_Beam_Splice && welded_splice_side))
        j.rotational_stiffness = 0;
    int loaded = 0;
    // Counted on the copy after Zero_Unused_Forces: a combination whose only forces stood in an
    // emptied section does not count as loaded.
    for (int i = 0; i < j.loads.count; ++i) loaded += Load_Combination_Has_Forces(&j.loads, i) != 0;
    j.summary_flag = loaded_ = loaded;
}

void Joint_Run::Input_Drawings() {
    const Print_Options& po = copy_.print_options;
    OLI_End_Text(file_);
    const double r = Joint_Draw_Plot(&copy_, side_, nullptr, po.drawing_scale,
                                     copy_.loads.input_mode, file_, Level(), po.graphics);
    // Kept for the model sketches, which Model_Block and Stage2 draw later at the scale of this
    // drawing.
    model_scale_ = 0.1 * r;
    if (side_ != kSide_Both) return;
    OLI_Printf(file_, "%s╬HAnschluss rechts\n"_cp, OLI_Line_Prefix);
    const double r0 = Joint_Draw_Plot(&copy_, 0, nullptr, po.drawing_scale, copy_.loads.input_mode,
                                      file_, Level(), 0);
    Space();
    OLI_Printf(file_, "%s╬HAnschluss links\n"_cp, OLI_Line_Prefix);
    const double r1 = Joint_Draw_Plot(&copy_, 1, nullptr, po.drawing_scale, copy_.loads.input_mode,
                                      file_, Level(), 0);
    // With returned values of 12.7 and 10.3 for the two sides the later sketches get 0.1 x 12 =
    // 1.2.
    model_scale_ = 0.1 * std::max(std::trunc(r0), std::trunc(r1));
}

void Joint_Run::Two_Sided_Text() {
    const Joint_Connection& c = copy_.connection;
    // One line: the viewer breaks it where the page asks.
    OLI_Printf(file_,
               "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede "
               "Anschlussseite unabhängig von der anderen untersucht. "_cp,
               OLI_Line_Prefix);
    const bool top_edges = std::fabs(c.beam_level_offset) > 0.1;
    if (top_edges)
        OLI_Printf(file_, "Der Versatz der Trägeroberkanten (rechts-links) beträgt %.1lf mm."_cp,
                   c.beam_level_offset);
    const double e = Joint_Side_Height_Offset(&c);
    auto height = [](const Joint_Side& s) {
        return s.beam.face_profile.d1 > 0.1 ? s.beam.face_profile.d1 : s.beam.profile.d1;
    };
    // A tenth of the higher beam is the limit: for heights of 300 and 400 mm it is 40 mm. An
    // offset of 25 mm is only reported, one of 40 mm is printed in red and sets the pending
    // condition hint.
    const double limit = 0.1 * std::max(height(c.right), height(c.left));
    if (std::fabs(e) > 0.1) {
        if (top_edges) OLI_Printf(file_, "\n%s", OLI_Line_Prefix);
        if (std::fabs(e) >= limit) {
            char red[80];
            Checked_Snprintf(red, sizeof red, "%sú = %.1lf mm != 0%s"_cp, Markup_Color_Red(),
                             std::fabs(e), Markup_Color_Reset());
            OLI_Printf(file_,
                       "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s)."_cp,
                       red);
            OLI_Printf(file_, "  %s", Markup_EC3_Condition());
            EC3_Condition_Hint_Pending = 1;
        } else {
            OLI_Printf(file_,
                       "Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = %.1lf "
                       "mm."_cp,
                       e);
        }
    }
    OLI_Printf(file_, "\n");
    Space();
}

// Writes the title, the preface and the input log. print_error is written only when the input
// parameters are printed, so the caller must hand it over as 0. The embedded cover-plate
// application gets no title.
void Joint_Run::Front_Matter(int* print_error) {
    const Print_Options& po = copy_.print_options;
    OLI_setFlags(file_, 0x380);
    if (application_ != kApp_Cover_Plates_Embedded) {
        const char* title = application_ == kApp_Thermal_Layer
                                ? "Biegestoß mit thermischer Trennschicht"_cp
                            : type_ == kJoint_T_Joint       ? "T-Verbindung"
                            : type_ == kJoint_Frame_Corner  ? "Rahmenecke"
                            : model_ == Model::Cover_Plates ? "Biegesteifer Laschenstoß"_cp
                            : type_ == kJoint_Beam_Splice   ? "Biegesteifer Trägerstoß"_cp
                                                            : "Biegesteifer Trägeranschluss"_cp;
        OLI_Printf(file_, "%s", title);
        const std::string code = Design_Code_Name(13, 1, 1);
        OLI_Printf(file_, "  ╬S%s, NA: %s"_cp, code.c_str(), NAD_Get_Display_Name());
        OLI_Printf(file_, "\n");
        Space();
        Print_Preface(file_, po.preface);
    }
    if (!po.input_parameters && !po.material_factors) return;
    OLI_End_Text(file_);
    OLI_reserveSpaceCM(file_, 3.0f);
    Oli_Heading_Level = 1;
    Oli_Heading(file_, Oli_Heading_Level++, "Eingabeprotokoll");
    Space();
    // Values outside any plausible range are neither drawn nor printed here:
    // the data check names them, and no figure of 300 digits or drawing of
    // infinite size stands in the list.
    const bool plausible = !Joint_Check_Value_Ranges(&copy_.connection, nullptr, 0) &&
                           !Loads_Check_Ranges(&copy_.loads, nullptr, 0);
    if (po.graphics && plausible) Input_Drawings();
    if (side_ == kSide_Both) Two_Sided_Text();
    if (po.input_parameters && plausible) {
        if (copy_.uniform_grade) {
            OLI_Printf(file_, "%s╬HStahlsorte\n"_cp, OLI_Line_Prefix);
            Material_Print_Parameters(&copy_.uniform_material, file_, 6, po.extra_info, "");
        }
        if (copy_.uniform_bolts && model_ == Model::Cover_Plates) {
            OLI_Printf(file_, "%s╬HSchrauben\n"_cp, OLI_Line_Prefix);
            Bolt_Print(&copy_.uniform_bolt, -1, 2, file_, po.extra_info);
        }
        *print_error = Joint_Print_Parameters(&copy_.connection, file_, po.extra_info);
        for (const std::string& note : bolt_notes_)
            OLI_Printf(file_, "%s%s %s\n", OLI_Line_Prefix, note.c_str(),
                       Markup_Warning_Exclamation());
        Replaced_Values();
        Loads_Print_Tables(&copy_, file_, Level());
    }
    if (po.material_factors) {
        OLI_Printf(file_, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, OLI_Line_Prefix);
        const bool plain =
            application_ == kApp_Thermal_Layer || application_ == kApp_Cover_Plates ||
            application_ == kApp_Cover_Plates_Embedded || model_ == Model::Cover_Plates;
        bool bolted = true;
        for (int s = 0; s < 2; ++s)
            if (Side_In_Question(s) && Copy_Side(s).connection_kind == kConnection_Welded)
                bolted = false;
        int mask = plain ? 4 : 12;
        if (bolted)
            mask += plain ? 1 : 1 + 0x200;
        else
            mask += 2;
        Safety_Factors_Print(&copy_.safety_factors, file_, mask);
    }
}

// The written values the preparation and the data check replaced, written ê used.
void Joint_Run::Replaced_Values() {
    // Without a replaced value not even the introducing line appears.
    if (replaced_notes_.empty()) return;
    OLI_Printf(file_, "%sVom Programm ersetzte Eingabewerte (Datei ê Berechnung):\n"_cp,
               OLI_Line_Prefix);
    for (const std::string& note : replaced_notes_)
        OLI_Printf(file_, "%s  %s\n", OLI_Line_Prefix, note.c_str());
}

// Column stiffeners that the user fitted and the column web in compression
// takes as ineffective against torsional buckling are named beside the
// verdict, not only inside component 2's block.
void Joint_Run::Ineffective_Stiffeners_Note() {
    const Column_Member& col = copy_.connection.column;
    if (!file_ || col.stiffeners <= 0 || type_ == kJoint_Beam_Splice) return;
    if (!Profile_Is_I_Family(col.profile.type)) return;
    double b = 0.0;
    if (!Column_Stiffener_Twists(&col.stiffener_plate, &col.profile, &b, nullptr, nullptr)) return;
    OLI_Printf(file_,
               "%sStegsteifen der Stütze %.1lf x %.1lf mm: nach EN 1993-1-5, 9.2.1(8) nicht "
               "wirksam (Drillknicken), die Grundkomponente 2 ist ohne Steifen gerechnet %s\n"_cp,
               OLI_Line_Prefix, col.stiffener_plate.t, b, Markup_Warning_Exclamation());
}

// A frame corner whose moment gives tension at the bottom is computed on
// its model turned over; where its components then fail, the line says
// what in the input leads there: the written moment and the sign
// convention of the load mode.
void Joint_Run::Mirrored_Corner_Note(int i, FILE* f) {
    const Joint_Loads& l = user_->loads;
    // The moment is read from the caller's loads, because Load_Combination_Transform may have
    // changed those of the copy and the line has to show the number that was entered. The factor
    // 1e-6 turns N mm into kNm, so 150000000 is printed as 150.00.
    const Load_Combination* a = Loads_Array_In_Force(&l);
    if (!a || i < 0 || i >= l.count) return;
    const double M = Load_Section_Forces(a[i], kLoad_Section_Beam).M;
    const bool statics = l.input_mode == 1 || l.input_mode == 4;
    OLI_Printf(
        f,
        "%sRahmenecke: das Moment M = %.2lf kNm der Eingabeart %d (%s) gibt Zug an der "
        "Trägerunterseite; die Ecke wird dafür gespiegelt berechnet, mit der Zugzone in den "
        "unteren Schraubenreihen. Vorzeichen von M und Eingabeart (input_mode) prüfen %s\n"_cp,
        OLI_Line_Prefix, M * 1e-6, l.input_mode,
        statics ? "Statik: positives M gibt Zug unten" : "EN 1993-1-8: positives M gibt Zug oben",
        Markup_Warning_Exclamation());
}

void Joint_Run::Input_Error_Line(const char* text) {
    if (!file_) return;
    Space();
    OLI_Printf(file_, "%s╬H%s%s%s\n"_cp, OLI_Line_Prefix, Markup_Color_Red(), text,
               Markup_Color_Reset());
    Space();
}

// Data check of the copy and the inputs the computation cannot do without;
// nonzero after an input error.
int Joint_Run::Special_Inputs() {
    // Only the thermal-layer application can stop here. With no loaded combination and no preload
    // either, its resistance cannot be determined, and the return value 1 makes Run skip all
    // combinations.
    if (application_ == kApp_Thermal_Layer && loaded_ == 0 &&
        copy_.connection.right.preload_force < 0.001) {
        if (interactive_)
            PrintMessage("%s",
                         "keine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht "
                         "ermittelbar!"_cp);
        if (file_) {
            OLI_Printf(file_,
                       "%skeine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht "
                       "ermittelbar %s\n"_cp,
                       OLI_Line_Prefix, Markup_Error_Exclamation());
            OLI_Printf(file_, "%s╬H%sFehler in den Eingabedaten !!%s\n"_cp, OLI_Line_Prefix,
                       Markup_Color_Red(), Markup_Color_Reset());
            Space();
        }
        return 1;
    }
    return 0;
}

// Builds the second record from the finished copy, so that it inherits the cleared options, and
// then changes it into the second splice. Its loads and results get memory of their own with the
// same number of combinations, which makes index i mean the same combination in both records.
void Joint_Run::Prepare_Stage2() {
    Joint_Copy(&copy_, &stage2_);
    Joint_Record& s2 = stage2_;
    Joint_Connection& c2 = s2.connection;
    Joint_Side& r = c2.right;
    // The second stage needs a method to give a result. If neither was chosen, the component
    // method is switched on for this record alone.
    if (!s2.component_method && !s2.partial_forces_method) {
        s2.component_method = 1;
        s2.welds_with_shear = 1;
    }
    const Joint_Side& user_right = user_->connection.right;
    if (model_ == Model::Diagonal) {
        // The column splice lies in the same connection plane, seen from the
        // column: the plane's angle is negated and the plate faces shift along it.
        Copy_Profile(&user_->connection.column.profile, &r.beam.profile);
        const double angle = -copy_.connection.right.beam.beam_angle;
        r.beam.beam_angle = r.beam.haunch_angle = angle;
        // A beam angle of 45° gives angle = -45° and a tangent of tan(-135°) = 1, so an end plate
        // of 20 mm shifts the top by +20 mm and the bottom by -20 mm. At 0° the tangent is huge
        // and the shift vanishes. At 90° it approaches zero, and the guard below then leaves out
        // the division and the shift.
        const double tangent = std::tan(angle * kRadians_Per_Degree - kHalf_Pi);
        if (std::fabs(tangent) > 1e-9) {
            if (r.connection_kind == kConnection_End_Plate) {
                const double d = user_right.end_plate.t / tangent;
                r.end_plate_top = user_right.end_plate_top + d;
                r.end_plate_bottom = user_right.end_plate_bottom - d;
            } else if (r.connection_kind == kConnection_Welded) {
                // Here half the plate thickness counts: an intermediate plate of 20 mm at a
                // tangent of 1 shifts the faces by 10 mm, against 20 mm for an end plate of the
                // same thickness.
                const double d = 0.5 * user_->connection.intermediate_plate.t / tangent;
                c2.intermediate_plate_top = user_->connection.intermediate_plate_top + d;
                c2.intermediate_plate_bottom = user_->connection.intermediate_plate_bottom - d;
            }
        }
    } else {
        // The corner is turned into a straight beam splice with an end plate, two rows and two
        // bolts per row, filled from the splice fields of the beam. Checks and parts that belong
        // to the corner are switched off, has_end_plate_splice among them, because this record is
        // that splice.
        const Beam_Member& b = copy_.connection.right.beam;
        c2.joint_type = kJoint_Beam_Splice;
        r.connection_kind = kConnection_End_Plate;
        r.beam.beam_angle = r.beam.haunch_angle = 0.0;
        s2.rotational_stiffness = s2.elastic_shear_panel = s2.buckling_check = 0;
        s2.stiffener_checks = s2.haunch_checks = 0;
        r.beam.web_plate_count = 0;
        r.beam.stiffeners = 0;
        r.beam.has_end_plate_splice = 0;
        Plate_Copy(&b.splice_end_plate, &r.end_plate);
        r.end_plate_top = r.end_plate_bottom = 0.0;
        r.row_count = 2;
        r.bolts_per_row = 2;
        r.row_bolts[0] = r.row_bolts[1] = 2;
        r.edge_e2 = b.splice_edge_e2;
        r.first_row_edge = b.splice_end_eo;
        r.row_pitches[0] = b.splice_pitch;
        r.weld_flange_top.a = b.splice_values[0];
        r.weld_web.a = b.splice_values[1];
        r.weld_flange_bottom.a = b.splice_values[2];
        c2.rows_individually = 1;
    }
    Joint_Check_Data(&c2, 0, nullptr, 0, 0);
    const int count = copy_.loads.count;
    // Allocated for forces in the connection plane: Stage2 writes the beam's triple of a
    // combination into face_plane_loads just before it computes that combination.
    Loads_Alloc(&s2.loads, count, kLoads_Face_Plane);
    Joint_Results_Alloc(&s2);
    if (const Load_Combination* names = Named_Array(copy_.loads))
        for (int i = 0; i < count; ++i)
            std::memcpy(s2.loads.face_plane_loads[i].name, names[i].name, kLoad_Name_Size);
    const int kind = r.connection_kind;
    stage2_checks_ =
        s2.checks_enabled &&
        (s2.check_face_section ||
         ((kind == kConnection_Welded || kind == kConnection_End_Plate) && s2.check_welds) ||
         s2.stiffener_checks || s2.buckling_check || s2.elastic_shear_panel ||
         (s2.component_scope != 2 && (s2.component_method || s2.partial_forces_method)));
    s2.checks_done = stage2_checks_;
    s2.summary_flag = copy_.summary_flag;
    // Taken last, so that it includes the method switched on above. Stage2 restores this set
    // before every combination, independently of the set of the first record.
    run_.options_stage2 = Method_Options_Of(s2);
}

// For a two-stage model the heading level stays raised on return; Stage2 closes that section
// before it opens its own.
void Joint_Run::Model_Block(FILE* f) {
    const Print_Options& po = copy_.print_options;
    if (!f || copy_.component_scope == 2 || application_ == kApp_Cover_Plates_Embedded) return;
    if (!(po.input_parameters || po.design_forces || po.material_factors || Level() > 0)) return;
    const bool right_welded = copy_.connection.right.connection_kind == kConnection_Welded;
    if (model_ == Model::Welded_Splice || model_ == Model::Diagonal) {
        const char* heading = model_ == Model::Welded_Splice ? "Anschluss Träger-Stütze"_cp
                              : right_welded                 ? "Trägerstoß"_cp
                                                             : "Stirnblechstoß (Träger)"_cp;
        Oli_Heading_Numbered(f, Oli_Heading_Level++, kHeading_Flag, "%s", heading);
    }
    if ((model_ != Model::Rotated && model_ != Model::Diagonal) || Level() <= 0) return;
    const bool underline = po.graphics && Level() > 1;
    OLI_Printf(f, "%s%sBerechnungsmodell", OLI_Line_Prefix, underline ? "╬_"_cp : "");
    if (model_ == Model::Rotated) {
        OLI_Printf(f, "%s", ":╬r vertikaler Stützen-Träger-Anschluss\n"_cp);
    } else {
        OLI_Printf(f, "%s", ":╬r Trägerstoß"_cp);
        const double a = copy_.connection.right.beam.beam_angle;
        if (std::fabs(a) > 0.1)
            OLI_Printf(f, " mit einer Neigung von %.2lf° gegen die Horizontale"_cp, a);
        OLI_Printf(f, "\n");
    }
    if (po.graphics && Sketches() && (model_ != Model::Rotated || Level() > 1)) {
        OLI_End_Text(f);
        Joint_Draw_Plot(&copy_, side_, nullptr, po.drawing_scale > 0.1 ? model_scale_ : 0.0, -1, f,
                        0, 0);
    } else {
        Space();
    }
}

// Counterpart of a heading written with Oli_Heading_Level++: each section opened that way needs
// one closing step, or the following headings stand on the wrong level. Without a file no section
// was opened, so the level is left alone as well.
void Joint_Run::Close_Section(FILE* f) {
    if (!f) return;
    OLI_End_Text(f);
    OLI_setBookmark(f, kBookmark_Close, nullptr);
    --Oli_Heading_Level;
}

// The section values of the turned column: those of the same bytes and
// plastic-moduli flag taken as this run solved them.
void Joint_Run::Turned_Column_Values(Steel_Profile& p) {
    // Holds one column only. The comparison covers the whole record byte by byte, so any
    // difference leads to a new solution and never to values of another column. The flag is part
    // of the key because the values depend on it too.
    Turned_Column& t = turned_column_;
    if (t.kept && t.plastic_moduli == Plastic_Moduli_Flag &&
        std::memcmp(&t.given, &p, sizeof p) == 0) {
        Record_Copy(&p, &t.computed);
        return;
    }
    // The input is kept before the solution, since Compute_Profile_Values writes its results into
    // p itself. A copy taken afterwards would no longer match the unsolved profile that the next
    // combination brings.
    Record_Copy(&t.given, &p);
    t.plastic_moduli = Plastic_Moduli_Flag;
    Compute_Profile_Values(&p, nullptr, 0, "");
    Record_Copy(&t.computed, &p);
    t.kept = true;
}

// Component method, checks and stiffness of one side of a model; false
// when the side failed.
bool Joint_Run::Side_Method(const Side_Model& m, int i, int s, FILE* f) {
    Joint_Record& j = m.j;
    Joint_Result& e = m.e;
    const int checks = m.checks;
    const Print_Options& po = j.print_options;
    const int level = j.print_options.result_level;
    bool ok = true;
    // The steps build on each other: design forces, face section, components, checks, stiffness.
    // Each reads what the earlier ones left in the result block. With no loaded combination the
    // first two are left out and the side still gets its resistances.
    if (loaded_ > 0) {
        if (Design_Forces_Compute(&j, &e, &run_.faces, i, s, f, level, Sketches(),
                                  po.intermediate_results, m.variant) != 0) {
            if (f) {
                Print_Calculation_Error(f, "der Bemessungsgrößen"_cp);
                Space();
            }
            ok = false;
        }
    }
    if (m.tension_plate && f) {
        Oli_Heading_Numbered(f, Oli_Heading_Level++, kHeading_Flag, "%s",
                             "Zuglasche - Schweißverbindung"_cp);
        Space();
    }
    // The failure of the design forces is acted on only here, after the tension plate's heading,
    // because Side closes that section whether or not this method succeeded.
    if (!ok) return false;
    bool face_failed = false;
    // A failed face section check does not end the side. Components and checks are still computed,
    // and the failure enters only the return value.
    if (loaded_ > 0 && j.check_face_section)
        face_failed = Face_Cross_Section_Check(&j, s, &e, f, level) != 0;
    Joint_Result_Side& rs = e.side[s];
    // N_j,t,Rd is one value of the side (EN 1993-1-8 6.2.7.1(3)): the model
    // of the moment's other sign gives the assembly its value to compare,
    // where the combination reads it.
    rs.N_j_t_Rd_other = 0.0;
    if (loaded_ > 0 && !Two_Stage(model_) &&
        Tension_Resistance_Other_Sign_Needed(j, rs, f != nullptr))
        rs.N_j_t_Rd_other =
            Tension_Resistance_Other_Sign(j, i, s, m.variant, rs.mirrored, other_sign_);
    if (Joint_Components_Driver(&j, s, &e, f, level, Sketches(), po.intermediate_results,
                                interactive_) != 0) {
        // -1 lies below the -0.001 limit of the maximum rules, so a positive utilisation found
        // elsewhere cannot cover the failure. Without checks there is no utilisation to mark.
        if (checks) e.max_utilisation = rs.U = -1.0;
        ok = false;
    } else {
        const bool checks_failed =
            checks && Joint_Checks(&j, s, &e, m.joint_type, m.member, f, level, Sketches()) != 0;
        const bool welded_splice =
            j.connection.joint_type == kJoint_Beam_Splice &&
            (s == 0 ? j.connection.right : j.connection.left).connection_kind == kConnection_Welded;
        if (j.rotational_stiffness && j.component_scope < 2 && !welded_splice) {
            if (f) {
                OLI_End_Text(f);
                OLI_reserveSpaceCM(f, 3.0f);
                Oli_Heading(f, Oli_Heading_Level, "Rotationssteifigkeit");
                Space();
            }
            if (Joint_Rotational_Stiffness(&j, s, &e, i, f, level) != 0) ok = false;
            if (f) Space();
        }
        // The failure of the checks enters only here, after the stiffness, which is computed
        // regardless because it needs the components and not the checks.
        if (checks_failed) ok = false;
    }
    e.flags |= rs.components_done;
    if (!ok && f && rs.mirrored && type_ == kJoint_Frame_Corner) Mirrored_Corner_Note(i, f);
    return ok && !face_failed;
}

bool Joint_Run::Side(int i, int s, FILE* f) {
    Joint_Result& e = *copy_.current;
    Joint_Result_Side& rs = e.side[s];
    Joint_Connection& c = copy_.connection;
    Joint_Side& js = Copy_Side(s);
    // The tension plate counts only while the side is computed unmirrored. When the moment turns
    // the model over, the side is computed as an ordinary connection without it.
    const bool tension_plate =
        type_ == kJoint_Frame_Corner && variant_ == 1 && c.has_tension_plate && rs.mirrored == 0;
    if (f) {
        const char* heading = side_ == kSide_Both
                                  ? (s == 0 ? "Anschluss rechts" : "Anschluss links")
                              : model_ == Model::Welded_Splice ? "geschweißter Anschluss"_cp
                                                               : nullptr;
        if (heading) {
            Oli_Heading_Numbered(f, Oli_Heading_Level++, kHeading_Flag, "%s", heading);
            Space();
        }
    }
    if (c.joint_type != kJoint_Beam_Splice && side_ != kSide_Right && model_ != Model::Rotated) {
        Steel_Profile& p = c.column.profile;
        // Each side starts again from the caller's column. Exchanging the pairs on the copy's own
        // profile would undo the turn at every second combination.
        Copy_Profile(&user_->connection.column.profile, &p);
        if (s == 1) {
            std::swap(p.d3, p.d5);
            std::swap(p.d4, p.d6);
            std::swap(p.a_o, p.a_u);
            Turned_Column_Values(p);
        }
    }
    // The tension plate is computed as a welded connection of the side; the
    // record is restored for the next combination.
    const int kind = js.connection_kind;
    const Plate plate = c.tension_plate;
    const int welds = copy_.check_welds, stiffness = copy_.rotational_stiffness;
    if (tension_plate) {
        js.connection_kind = kConnection_Welded;
        c.tension_plate.t = c.head_plate_thickness;
        c.tension_plate.b = c.tension_plate_width;
        c.tension_plate.l = c.tension_plate_length;
        // Weld check and stiffness rest while the plate takes the place of the connection. The
        // options are put back after Side_Method together with the connection kind.
        copy_.check_welds = copy_.rotational_stiffness = 0;
    }
    bool ok = true;
    Method_Options_Apply(run_.options, &copy_);
    if (model_ != Model::Cover_Plates) {
        Selected_Components_Print(&copy_, s, &e, f, 0);
        // Applied again after the call, so that the side starts from the prepared options whatever
        // the call did to them.
        Method_Options_Apply(run_.options, &copy_);
    }
    if (model_ == Model::Cover_Plates) {
        if (copy_.checks_done) {
            if (loaded_ == 0 && f) {
                Unloaded_Cover_Plates_Print(f, copy_.loads.unused_input_mode);
                Space();
            } else {
                // Face forces of the first beam; the second carries the same.
                if (loaded_ > 0)
                    Design_Forces_Compute(&copy_, &e, &run_.faces, i, 0, f, Level(), Sketches(),
                                          copy_.print_options.intermediate_results, variant_);
                const int index = user_->print_options.result_level == 3 ? -1 : i;
                ok = Check_Cover_Plate_Splice(&copy_, index, &e, f, interactive_) == 0;
            }
        }
    } else {
        ok = Side_Method({copy_, e, type_, nullptr, variant_, copy_.checks_done, tension_plate}, i,
                         s, f);
    }
    // Reached after a failed side too, since Side_Method reports failure by its return value.
    // Tension_Plate_Check below and the next combination therefore find the real connection kind,
    // plate and options again.
    if (tension_plate) {
        js.connection_kind = kind;
        c.tension_plate = plate;
        copy_.check_welds = welds;
        copy_.rotational_stiffness = stiffness;
    }

    // The second stage runs even when the first one failed; the combination counts as failed if
    // either did.
    if (Two_Stage(model_)) {
        if (!Stage2(i, s, f)) ok = false;
    } else if (model_ != Model::Cover_Plates) {
        if (tension_plate) {
            if (f) {
                Close_Section(f);
                OLI_reserveSpaceCM(f, 3.0f);
                Oli_Heading_Numbered(f, Oli_Heading_Level++, kHeading_Flag, "%s",
                                     "Zuglasche - Schraubenverbindungen");
            }
            Tension_Plate_Check(&copy_, s, &e, f, Level());
            Close_Section(f);
        }
    }
    if (side_ == kSide_Both) Close_Section(f);
    return ok;
}

// Computes the second splice of a two-stage corner for the same combination and folds its result
// into that of the first stage. It relies on the first stage's Side_Method having filled the face
// forces of side s.
bool Joint_Run::Stage2(int i, int s, FILE* f) {
    const bool diagonal = model_ == Model::Diagonal;
    const bool welded = Copy_Side(s).connection_kind == kConnection_Welded;
    if (f) {
        OLI_End_Text(f);
        const int closes = side_ == kSide_Both || model_ == Model::Welded_Splice ? 2 : 1;
        for (int k = 0; k < closes; ++k) {
            OLI_setBookmark(f, kBookmark_Close, nullptr);
            --Oli_Heading_Level;
        }
        OLI_reserveSpaceCM(f, 3.0f);
        const char* heading = !diagonal ? "Stirnblechstoß"_cp
                              : welded  ? "Stützenstoß"_cp
                                        : "Stirnblechstoß (Stütze)"_cp;
        Oli_Heading_Numbered(f, Oli_Heading_Level++, kHeading_Flag, "%s", heading);
        Space();
    }
    Joint_Result& e1 = *copy_.current;
    Joint_Result& e2 = *stage2_.current;
    const Joint_Result_Side& r1 = e1.side[s];
    // The second stage's beam section: for the diagonal corner the first
    // stage's face forces, else the forces at the end-plate splice in the
    // beam; both turned back when the first stage ran the mirrored model, so
    // that the splice sees the moment and shear that act on it (the second
    // stage mirrors its own model by their sign).
    const Force_Triple& first = diagonal ? r1.d : r1.vd;
    const Force_Triple beam = r1.mirrored ? Mirrored(first) : first;
    // Must stand before Joint_Mirror_Rows below, because the second stage chooses its model by the
    // sign of these forces. Only the beam's triple is written.
    Load_Section_Set(&stage2_.loads.face_plane_loads[i], kLoad_Section_Beam, beam);
    const Print_Options& po = stage2_.print_options;
    if (diagonal && f && Level() > 0) {
        OLI_Printf(f, "%s%sBerechnungsmodell:╬r Stützenstoß"_cp, OLI_Line_Prefix,
                   po.graphics && Level() > 1 ? "╬_"_cp : "");
        const double a = stage2_.connection.right.beam.beam_angle;
        if (std::fabs(a) > 0.1)
            OLI_Printf(f, " mit einer Neigung von %.2lf° gegen die Horizontale"_cp, a);
        OLI_Printf(f, "\n");
        if (po.graphics && Sketches()) {
            OLI_End_Text(f);
            model_scale_ =
                0.1 * Joint_Draw_Plot(&stage2_, side_, nullptr, model_scale_, -1, f, 0, 0);
        } else {
            Space();
        }
    }
    // A faulty second connection ends the side before anything is computed with it. The mark is
    // set on the copy, since Final_Result looks there when it reports checks that were not done.
    if (Joint_Check_Data(&stage2_.connection, 0, f, Level(), interactive_) != 0) {
        Input_Error_Line("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"_cp);
        copy_.input_error = 1;
        return false;
    }
    // Unlike the rows of the first stage, which Begin_Combination prepares, these can be built
    // only now that the forces of the first stage are known.
    Joint_Mirror_Rows(&stage2_, i, &e2, &run_.faces);
    Method_Options_Apply(run_.options_stage2, &stage2_);
    bool ok = Side_Method(
        {stage2_, e2, 0, diagonal ? "Stützen"_cp : nullptr, 0, stage2_checks_, false}, i, s, f);

    // The second stage enters the combination's result of the first.
    const double u2 = e2.max_utilisation;
    // With 0.85 in the first stage and 0.92 in the second the combination gets 0.92. A second
    // stage of -1 replaces any value, and a first stage of -1 is not replaced by 0.92, so a
    // failure of either stage stays visible.
    if (u2 < -0.001 || (u2 > e1.max_utilisation && e1.max_utilisation >= -0.001))
        e1.max_utilisation = u2;
    e1.flags |= e2.flags;
    e1.separate_checks |= e2.separate_checks;
    e1.side[s].U_stage2 = e2.side[s].U;
    if (diagonal) {
        // The beam of the second stage is the column.
        Joint_Result_Side& r2 = e2.side[s];
        // The values move to the column face, where Merge_Diagonal_Side fetches them. The beam
        // face is then cleared, so that the column's stresses do not also appear as those of a
        // beam.
        r2.face_column.U_stress = r2.face_beam.U_stress;
        r2.face_column.U_ct = r2.face_beam.U_ct;
        r2.face_beam.U_stress = r2.face_beam.U_ct = 0.0;
        if (copy_.connection.right.connection_kind == kConnection_Welded &&
            copy_.connection.intermediate_plate.t > 0.1)
            Intermediate_Plate_Check(&copy_, &e1, &e2, f, Level());
    }
    return ok;
}

// Decided before the loop, because the block a repeat starts from exists only while its
// combination is computed. Which one governs is known only at the end, so the best candidate so
// far is kept along the way.
void Joint_Run::Plan_Repeat() {
    const Print_Options& po = user_->print_options;
    const int level = po.result_level, d = po.detailed_combination;
    if (!file_) return;
    // The conditions on level and d are those of Closing_Chapters, which fetches the number of the
    // repeated combination; the two places must be changed together.
    if ((level == 3 && d > 0) || level == 4) {
        repeat_kind_ = 2;
    } else if ((level == 3 || level == 5) && d < 0 && d >= -Print_Options_Max_Combination) {
        repeat_kind_ = 1;
        // d = -4 asks for combination 4, which has index 3.
        repeat_index_ = -d - 1;
    }
    if (repeat_kind_ != 0) retained_ = std::make_unique<Retained_Blocks[]>(2);
}

void Joint_Run::Begin_Combination(int i) {
    // The model's rows write the beam of each side they model whole: the
    // begin leaves those beams to them.
    bool beams[2];
    Joint_Mirror_Rows_Beams(model_source_.get(), i, &run_.faces, beams);
    Joint_Result_Begin(&copy_, i, beams);
    // The rows are always derived from model_source_, not from copy_, whose connection an earlier
    // combination may have left turned. They go into the block that Joint_Result_Begin has just
    // prepared.
    Joint_Mirror_Rows(model_source_.get(), i, copy_.current, &run_.faces);
    // Only the block is begun here; the rows of the second stage wait until Stage2 has the forces
    // of the first.
    if (Two_Stage(model_)) Joint_Result_Begin(&stage2_, i);
}

void Joint_Run::Retain(int slot, int i) {
    Retained_Blocks& r = retained_[slot];
    r.index = i;
    auto keep = [](std::unique_ptr<unsigned char[]>& to, const Joint_Result& block) {
        // Allocated at the first use of the slot and then overwritten: slot 1 is filled anew each
        // time another combination becomes the governing one.
        if (!to) to = std::make_unique_for_overwrite<unsigned char[]>(kJoint_Result_Saved_Bytes);
        Joint_Result_Save(block, to.get());
    };
    keep(r.first, *copy_.current);
    if (Two_Stage(model_)) keep(r.second, *stage2_.current);
}

// Files the result of the combination just computed and, if a repeat is planned, decides whether
// its block is saved. Only the first pass calls it.
void Joint_Run::Keep_Combination(int i) {
    Joint_Result_Keep(&copy_);
    if (Two_Stage(model_)) Joint_Result_Keep(&stage2_);
    if (repeat_kind_ == 1 && i == repeat_index_) Retain(0, i);
    if (repeat_kind_ != 2) return;
    // Combination has already set first_failed_ for this index. Final_Result names the first
    // failed combination, or number 1 when nothing is loaded, so slot 0 covers both cases whatever
    // the scan finds.
    if (i == first_failed_ || (loaded_ == 0 && i == 0)) Retain(0, i);
    Governing_Scan_Add(&scan_, copy_.results[i], i);
    // The scan counts from 1: index 4 is saved when governing is 5. After the loop the slot holds
    // the last combination that took the lead.
    if (scan_.governing == i + 1) Retain(1, i);
}

// Computes one combination on the copy and returns false when a side failed. The first pass begins
// a fresh block; a repeat restores the saved block if a slot holds the index and begins anew
// otherwise. The heading of a repeat is written by Closing_Chapters.
bool Joint_Run::Combination(int i, FILE* f, bool repeat) {
    const Retained_Blocks* kept = nullptr;
    if (repeat && retained_)
        for (int k = 0; k < 2; ++k)
            if (retained_[k].index == i) kept = &retained_[k];
    if (kept) {
        Joint_Result_Restore(kept->first.get(), copy_.current);
        // Restoring takes the place of Begin_Combination, so the index of the current combination
        // has to be set by hand, in the second record too.
        copy_.current_index = i;
        if (Two_Stage(model_)) {
            Joint_Result_Restore(kept->second.get(), stage2_.current);
            stage2_.current_index = i;
        }
    } else {
        Begin_Combination(i);
    }
    if (f && !repeat) {
        OLI_End_Text(f);
        OLI_reserveSpaceCM(f, 3.0f);
        std::string text = "Lk " + std::to_string(i + 1);
        const Load_Combination* names = Named_Array(copy_.loads);
        if (names) {
            char name[kLoad_Name_Size];
            // Works on a local copy, so that trimming and cleaning leave the record's name alone.
            // The last byte is set to zero because a name may fill the whole field without a
            // terminator.
            std::memcpy(name, names[i].name, sizeof name);
            name[sizeof name - 1] = '\0';
            Trim_Trailing_Blanks(name);
            OLI_Clean_User_Text(name);
            if (*name) text += std::string(": ") + Markup_Grey_Text(name);
        }
        Oli_Heading_Level = 1;
        OLI_setBookmark(f, kBookmark_Combination, nullptr);
        Oli_Heading_Numbered(f, Oli_Heading_Level, kHeading_Flag, "%s", text.c_str());
        Oli_Heading_Level = 2;
        Space();
    }
    Model_Block(f);
    bool ok = true;
    // The right side comes first, and a failure there does not keep the left one from being
    // computed.
    for (int s = 0; s < 2; ++s)
        if (Side_In_Question(s) && !Side(i, s, f)) ok = false;
    if (!ok) {
        Failed_List_Add(failed_, i + 1);
        // From the first failed combination on no more message boxes appear; the later ones are
        // reported in the print list and the list of failures only.
        interactive_ = 0;
        if (first_failed_ < 0) first_failed_ = i;
    }
    if (f) {
        OLI_End_Text(f);
        OLI_setBookmark(f, kBookmark_Close, nullptr);
        --Oli_Heading_Level;
        OLI_setBookmark(f, kBookmark_Combination_End, nullptr);
    }
    // A repeat is not filed again: its result was kept in the first pass and has already gone back
    // to the caller.
    if (!repeat) Keep_Combination(i);
    return ok;
}

void Joint_Run::Result_Tables() {
    OLI_End_Text(file_);
    OLI_reserveSpaceCM(file_, 3.0f);
    Oli_Heading_Level = 1;
    Oli_Heading(file_, Oli_Heading_Level++, "Ergebnistabelle");
    Space();
    // The record decides which table is written, so the same call serves both stages and a
    // cover-plate splice. Run calls this before Merge_Diagonal_Stiffness, while each record still
    // holds its own stiffness.
    auto table = [this](const Joint_Record& j, const char* caption) {
        if (j.connection.joint_type == kJoint_Beam_Splice &&
            j.connection.right.connection_kind == kConnection_Cover_Plates)
            Splice_Print_Utilisation(&j, file_);
        else
            Utilisation_Table_Print(&j, file_, caption);
    };
    const bool welded = copy_.connection.right.connection_kind == kConnection_Welded;
    if (model_ == Model::Diagonal) {
        table(copy_, welded ? "Trägerstoß"_cp : "Stirnblechstoß (Träger)"_cp);
        table(stage2_, welded ? "Stützenstoß"_cp : "Stirnblechstoß (Stütze)"_cp);
    } else if (model_ == Model::Welded_Splice) {
        table(copy_, "Anschluss Träger-Stütze"_cp);
        table(stage2_, "Stirnblechstoß"_cp);
    } else {
        table(copy_, nullptr);
    }
}

void Joint_Run::Merge_Diagonal_Stiffness() {
    // Folds the column splice into the beam splice for side 0. It has to run before Final_Result,
    // so that the summary is made from the merged values.
    for (int i = 0; i < copy_.result_count && i < stage2_.result_count; ++i)
        Merge_Diagonal_Side(copy_.results[i].side[0], stage2_.results[i].side[0]);
    // The blocks kept for the repeat carry the same.
    if (!retained_) return;
    // Two whole result blocks are large, some 54 kB each, and are therefore put on the heap. They
    // are filled from the saved bytes before anything is read from them.
    const auto a = std::make_unique_for_overwrite<Joint_Result>();
    const auto b = std::make_unique_for_overwrite<Joint_Result>();
    for (int k = 0; k < 2; ++k) {
        Retained_Blocks& r = retained_[k];
        if (r.index < 0 || !r.first || !r.second) continue;
        Joint_Result_Restore(r.first.get(), a.get());
        Joint_Result_Restore(r.second.get(), b.get());
        Merge_Diagonal_Side(a->side[0], b->side[0]);
        // Only the first block is written back, since the merge changes nothing in the second.
        // Without this step a repeated combination would start from the unmerged stiffness.
        Joint_Result_Save(*a, r.first.get());
    }
}

// Finds the governing combination and writes the final result. Without checks nothing is done, and
// with no loaded combination number 1 is named, the one that the loop computes even without
// forces.
void Joint_Run::Final_Result() {
    if (!copy_.checks_done) return;
    if (loaded_ == 0) {
        copy_.governing_combination = 1;
        return;
    }
    if (file_) {
        OLI_End_Text(file_);
        OLI_reserveSpaceCM(file_, 3.0f);
        Oli_Heading_Level = 1;
        Oli_Heading(file_, Oli_Heading_Level++, "Endergebnis");
        Space();
    }
    Joint_Results_Summary(&copy_);
    Final_Summary_Print(&copy_, file_, Level());
    Ineffective_Stiffeners_Note();
    // The summary has already set a governing combination; a failure overrules it. If index 2 is
    // the first failed one, combination 3 is named, and a repeat of the governing combination then
    // shows the failure.
    if (copy_.input_error) {
        if (file_) {
            Space();
            Print_Check_Not_Done(file_, failed_);
        }
        if (first_failed_ >= 0) copy_.governing_combination = first_failed_ + 1;
    }
    if (file_) Space();
}

void Joint_Run::Literature() {
    const Joint_Connection& c = copy_.connection;
    bool four_bolts = false, layer = false, mnv = false;
    for (int s = 0; s < 2; ++s) {
        if (!Side_In_Question(s)) continue;
        const Joint_Side& js = s == 0 ? c.right : c.left;
        if (js.connection_kind != kConnection_End_Plate) continue;
        if (js.bolts_per_row == 4) four_bolts = true;
        if (type_ == kJoint_Beam_Splice && js.has_thermal_layer) layer = true;
        if (type_ == kJoint_Beam_Splice && c.mnv_interaction) mnv = true;
    }
    auto entry = [this](const char* text) {
        OLI_Printf(file_, "%s%s\n", OLI_Line_Prefix, text);
        Space();
    };
    if (four_bolts) {
        static const char* const kFour_Bolts[] = {
            "Abschlussbericht des Forschungsvorhabens zu Stirnblechverbindungen mit vier "
            "Schrauben in einer Reihe"_cp,
            "Dissertation zur Tragfähigkeit von Stirnblechverbindungen mit vier Schrauben in "
            "einer Reihe"_cp,
            "Praxishandbuch zur Bemessung von Stahlbauten nach Eurocode 3"_cp,
        };
        // The value is an index into the three texts above, so anything outside 0..2 is held to
        // the first or last of them.
        const int method = std::clamp(c.four_bolt_method, 0, 2);
        entry(kFour_Bolts[method]);
    }
    if (layer)
        entry(
            "Technische Unterlagen des Herstellers der thermischen Trennschicht (Elastomerlager)"_cp);
    if (mnv)
        entry(
            "Bemessungshandbuch für Anschlüsse im Stahl- und Verbundbau mit der "
            "M-N-V-Interaktion"_cp);
}

// The lines of one code's entry, each "<prefix><line>\n", in one text (as
// many as the text holds: a line that would not fit behind the others
// starts the next).
void Joint_Run::Bibliography_Lines(const char* const* lines, int n) {
    // The extra byte takes the terminator that flush sets when the text is filled to OLI_Text_Max.
    char text[OLI_Text_Max + 1];
    std::size_t used = 0;
    const std::size_t prefix = std::strlen(OLI_Line_Prefix);
    auto flush = [&] {
        if (used == 0) return;
        text[used] = '\0';
        OLI_Printf(file_, "%s", text);
        used = 0;
    };
    for (int k = 0; k < n; ++k) {
        if (!lines[k]) continue;
        const std::size_t length = std::strlen(lines[k]), size = prefix + length + 1;
        // A prefix of 2 and a line of 60 characters make 63 with the newline. A line too long for
        // the buffer is written by itself, after a flush, so that the order of the lines is kept.
        if (size > std::size_t(OLI_Text_Max)) {
            flush();
            OLI_Printf(file_, "%s%s\n", OLI_Line_Prefix, lines[k]);
            continue;
        }
        if (used + size > std::size_t(OLI_Text_Max)) flush();
        std::memcpy(text + used, OLI_Line_Prefix, prefix);
        std::memcpy(text + used + prefix, lines[k], length);
        text[used + prefix + length] = '\n';
        used += size;
    }
    flush();
}

// Writes the national parameters, the list of standards and, if allowed, the repeated combination.
// Run must have copied the results back before, because the number of the governing combination is
// read from the caller's record.
void Joint_Run::Closing_Chapters(bool repeat_allowed) {
    const Print_Options& po = user_->print_options;
    if (po.nad_parameters) {
        OLI_End_Text(file_);
        OLI_reserveSpaceCM(file_, 3.0f);
        Oli_Heading_Level = 1;
        Oli_Heading(file_, Oli_Heading_Level++, "%s",
                    "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        EC3_1_Print(file_);
        if (type_ == kJoint_Frame_Corner && variant_ != 3) EC3_1_5_Print(file_);
    }
    if (po.rules) {
        OLI_End_Text(file_);
        OLI_reserveSpaceCM(file_, 3.0f);
        Oli_Heading_Level = 1;
        Oli_Heading(file_, Oli_Heading_Level++, "Vorschriften");
        Space();
        static constexpr int kLists[] = {11, 12, 13, 24};
        // The fourth list goes with the same frame corners for which EC3_1_5_Print is called
        // above: every variant except 3.
        const int count = type_ == kJoint_Frame_Corner && variant_ != 3 ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            const char* lines[6] = {};
            const int n = Design_Code_Bibliography(kLists[i], lines);
            // `lines` has room for six entries, so a larger count is cut to what the array holds.
            Bibliography_Lines(lines, std::min(n, 6));
            if (n > 0) Space();
        }
        Literature();
        Space();
    }
    if (!repeat_allowed) return;
    // One combination again in full.
    const int level = po.result_level, d = po.detailed_combination;
    int number = 0;
    if ((level == 3 && d > 0) || level == 4)
        number = user_->governing_combination;
    else if ((level == 3 || level == 5) && d < 0 && d >= -Print_Options_Max_Combination)
        number = -d;  // bounded: -INT_MIN does not exist
    // 0 means that no repeat was asked for. A governing number that was never set or lies beyond
    // the results ends here too, before it is used as an index.
    if (number < 1 || number > copy_.result_count) return;
    OLI_End_Text(file_);
    OLI_reserveSpaceCM(file_, 3.0f);
    Oli_Heading_Level = 1;
    OLI_setBookmark(file_, kBookmark_Combination, nullptr);
    Oli_Heading_Numbered(file_, Oli_Heading_Level++, kHeading_Flag, "Lk %d%s", number,
                         d > 0 ? " (maßgebend)"_cp : "");
    Space();
    // The repeat is written at level 2 for user level 5 and at level 1 otherwise. The second
    // record prints by its own options and needs the same level.
    copy_.print_options.result_level = level == 5 ? 2 : 1;
    stage2_.print_options.result_level = copy_.print_options.result_level;
    Combination(number - 1, file_, true);
}

// The order is fixed: the record is adjusted before the model is chosen, forces and options are
// cleared before the flags are derived from what is left, and the results are copied back before
// the closing chapters. An input error skips the combinations but not the copying back. Only the
// embedded cover-plate application without checks leaves earlier.
void Joint_Run::Run() {
    application_ = CurOb_Application_Number();
    EC3_Condition_Hint_Pending = 0;
    TStub_Validity_Switch = 0;
    interactive_ = run_.quiet || In_Refresh_Mode() ? 0 : 1;
    // The rib welds of the component method are checked by the stiffener
    // checks; start-up registers their hook (app/shell_services.cpp), and
    // so does every computation, for callers without the shell's start-up.
    Stiffener_Checks_Register();
    Adjust_User();
    Choose_Model();

    // The caller's record receives what stays of each combination; the
    // copy computes them in its block (the caller's would be 54 kB unused).
    Joint_Results_Alloc_Kept(user_);
    Joint_Copy(user_, &copy_);
    copy_.connection.column.web_plate_reach_top = reach_top_;
    copy_.connection.column.web_plate_reach_bottom = reach_bottom_;
    Print_Options& po = copy_.print_options;
    // Levels 3 to 5 decide which chapters are written and are read from the caller's record. In
    // the copy they become a plain level of detail, 1 or 2, which the printing steps understand.
    if (po.result_level == 3 || po.result_level == 4) po.result_level = 1;
    if (po.result_level == 5) po.result_level = 2;
    Zero_Unused_Forces();
    Switch_Off_Options();
    // Copied only after Switch_Off_Options, so that both sides of the corner carry the cleared
    // options of the side that is computed.
    if (type_ == kJoint_Frame_Corner && side_ == kSide_Right)
        Joint_Side_Copy(&copy_.connection.right, &copy_.connection.left);
    if (type_ == kJoint_Frame_Corner && side_ == kSide_Left)
        Joint_Side_Copy(&copy_.connection.left, &copy_.connection.right);
    Method_And_Check_Flags();
    if (!file_ && application_ == kApp_Cover_Plates_Embedded && !copy_.checks_done) return;

    int print_error = 0;
    if (file_) {
        Front_Matter(&print_error);
        if (application_ == kApp_Cover_Plates_Embedded && !copy_.checks_done) {
            OLI_End_Text(file_);
            OLI_New_Text();
            return;
        }
        const bool quiet =
            !po.input_parameters && !po.design_forces && !po.material_factors && Level() == 0;
        if (!quiet) {
            Space();
            Joint_Notes_Print(user_, file_, 0);
            Space();
            --Oli_Heading_Level;
        }
    }

    // Data check; the transformation of frame corners and T-joints runs it itself.
    int error = 0;
    // The transformation gets both records, since it derives the copy's model from the caller's;
    // the other joints only need the data check.
    if ((type_ == kJoint_Frame_Corner || type_ == kJoint_T_Joint) &&
        (application_ == kApp_Beam_Column || application_ == kApp_Frame_Corner))
        error = Load_Combination_Transform(user_, &copy_, file_, interactive_);
    else
        error = Joint_Check_Data(&copy_.connection, 0, file_, Level(), interactive_);
    // The forces as given, before any transformation, within their ranges.
    if (Loads_Check_Ranges(&user_->loads, file_, interactive_)) error = 1;
    // The model may have turned a left-hand joint into a right-hand one.
    side_ = copy_.connection.joint_side;
    bool input_error = error != 0 || print_error != 0;
    if (input_error) {
        Input_Error_Line("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"_cp);
    } else {
        if (file_) Space();
        input_error = Special_Inputs() != 0;
    }

    if (!input_error) {
        if (Two_Stage(model_)) Prepare_Stage2();
        // Taken after all options are settled and before the first combination turns anything. All
        // combinations derive their models from this one state and so do not depend on the order
        // in which they run.
        model_source_ = std::make_unique<Joint_Record>(copy_);
        Plan_Repeat();
        const int user_level = user_->print_options.result_level;
        // At levels 0 to 2 every combination is printed as it is computed. At higher levels the
        // loop runs without a file, and tables or a single repeated combination follow instead.
        FILE* loop_file = user_level >= 0 && user_level <= 2 ? file_ : nullptr;
        const int count = copy_.loads.count;
        bool any_failed = false;
        for (int i = 0; i < count; ++i) {
            // The first combination is computed even without forces, so that resistances and
            // stiffness are available for an unloaded joint; later ones without forces are left
            // out.
            if (i > 0 && count > 1 && !Load_Combination_Has_Forces(&copy_.loads, i)) continue;
            if (!Combination(i, loop_file, false)) any_failed = true;
        }
        if (any_failed) copy_.input_error = 1;
        if (user_level == 3 && file_) Result_Tables();
        // Follows the result tables, which show each splice by itself, and precedes the final
        // result, which is made from the merged values.
        if (model_ == Model::Diagonal) Merge_Diagonal_Stiffness();
        Final_Result();
    } else {
        copy_.input_error = 1;
    }

    // Reached after an input error as well. It must stay ahead of Closing_Chapters, which reads
    // the governing combination from the caller's record.
    Joint_Results_Copy_Back(&copy_, user_);
    if (!file_) return;
    // After an input error the parameters and standards are still listed, but no combination is
    // repeated, since none was computed.
    Closing_Chapters(!input_error);
    OLI_End_Text(file_);
    OLI_New_Text();
}

}  // namespace

// Combinations 3 and 7 give " Lk 3, Lk 7". Once the list has reached 50 characters, further
// numbers are replaced by a single " ...", so the list does not grow with the number of failures.
void Failed_List_Add(char* list, int number) {
    if (!list) return;
    const std::size_t n = std::strlen(list);
    if (n < 50) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%s Lk %d", n ? "," : "", number);
        // The entry is appended only if it fits together with the terminator; otherwise the list
        // stays as it is.
        if (n + std::strlen(entry) < kFailed_List_Size) std::strcat(list, entry);
    } else if (n < 55 && std::strstr(list, " ...") == nullptr) {
        std::strcat(list, " ...");
    }
}

void Compute_Joint_On(Joint_Run_Context& run, Joint_Record* joint, FILE* file) {
    if (!joint) return;
    // The drawings of the print list and the plot file come before the
    // computation; what of them only the computation gives, a quiet one
    // finds first.
    Joint_Run r(run, joint, file);
    // A quiet run skips this step, because the reach itself is found by a quiet run and would
    // otherwise start another. If no reach is found, both values go back to 0, whatever the call
    // has written to them.
    if (file && !run.quiet && !Joint_Column_Web_Plate_Reach(joint, &r.reach_top_, &r.reach_bottom_))
        r.reach_top_ = r.reach_bottom_ = 0.0;
    // What follows from its inputs alone is kept within this computation.
    Memo_Scope_Begin();
    // The scope stays open for the whole run, so the run must come back here by its normal returns
    // for the scope to be closed.
    r.Run();
    Memo_Scope_End();
}

// Empties the caches of profile values and net sections. Compute_Joint_On makes neither call
// itself, so a caller that wants to begin with empty caches calls this first.
void Joint_Position_Start() {
    Clear_Profile_Values_Cache();
    Clear_Net_Section_Cache();
}

// Works on the program's single context and overwrites it, so two calls must not overlap. A run on
// a context of its own goes through Compute_Joint_On.
void Compute_Joint(Joint_Record* joint, FILE* file) {
    Compute_Joint_On(Program_Run_Context(), joint, file);
}
