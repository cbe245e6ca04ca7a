#include "joint/joint_record.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "foundation/memory.h"
#include "joint/joint_connection.h"
#include "joint/joint_operations.h"
#include "joint/loads.h"
#include "platform/applications.h"
#include "platform/wrx_env.h"

namespace {

void Reset_Summary(Joint_Record* joint) {
    joint->governing_combination = -1;
    joint->max_utilisation = 0.0;
    for (int s = 0; s < 2; ++s)
        joint->min_stiffness[s] = joint->initial_stiffness[s] = joint->rotation[s] = 0.0;
    joint->input_error = 0;
    joint->checks_done = 0;
    joint->summary_flag = 0;
}

bool Is_Failure(double u) {
    return u < -0.001;
}

// Joint_Init's steps on all but the connection, in its order: they neither
// read nor write the connection.
void Init_All_But_Connection(Joint_Record* joint) {
    joint->further_settings = 0;
    Safety_Factors_Init(&joint->safety_factors);
    joint->safety_factors.standard = 1;
    Safety_Factors_Refresh(&joint->safety_factors);

    joint->uniform_grade = 1;
    Material_Init_Default(&joint->uniform_material);
    joint->uniform_bolts = 1;
    Bolt_Init_Default(&joint->uniform_bolt);

    joint->selected_components = 0xC0EFF;  // 1..8, 10, 11, 12, 19, 20
    joint->checks_enabled = 1;
    joint->elastic_plastic = 1;
    joint->splice_load_split = 0;
    joint->check_face_section = 0;
    joint->component_method = 1;
    joint->check_welds = 1;
    joint->welds_with_shear = 1;
    joint->partial_forces_method = 0;
    joint->rotational_stiffness = 0;
    joint->haunch_checks = 0;
    joint->stiffener_checks = 1;
    joint->buckling_check = 1;
    joint->buckling_method = 0;
    joint->elastic_shear_panel = 0;
    joint->column_web_panel = 1;
    joint->face_section_with_column = 1;
    joint->weld_method = 0;
    joint->no_weld_component = 0;
    joint->component_scope = 0;
    joint->column_forces_from_equilibrium = 0;
    joint->equilibrium_control = 0;
    joint->separate_window = 0;

    Joint_Application_Options(joint);
    joint->column_web_panel = 1;

    Loads_Alloc(&joint->loads, 1, joint->loads.input_mode);

    Print_Options_Defaults(&joint->print_options);
    joint->print_options.extra_info = 0;
    joint->print_options.nad_parameters = 0;

    // Results of an earlier position do not belong to the new state.
    Joint_Results_Free(joint);
}

}  // namespace

void Joint_Init(Joint_Record* joint) {
    if (!joint) return;
    Init_All_But_Connection(joint);
    Joint_Connection_Init(&joint->connection);
    Joint_Type_For_Application(&joint->connection);

    Joint_Side& right = joint->connection.right;
    if (right.connection_kind == kConnection_Cover_Plates) {
        joint->print_options.sketches = 0;
        joint->uniform_bolt.size = kBolt_M16;
        if (joint->uniform_bolts) {
            Bolt_Check(&joint->uniform_bolt, nullptr, 0);
            Bolt_Copy(&joint->uniform_bolt, &right.bolt);
            for (Splice_Plate_Set* set :
                 {&joint->connection.cover_plates_top, &joint->connection.cover_plates_web,
                  &joint->connection.cover_plates_bottom}) {
                Bolt_Copy(&joint->uniform_bolt, &set->left.bolt);
                Bolt_Copy(&joint->uniform_bolt, &set->right.bolt);
            }
        }
    } else {
        joint->print_options.intermediate_results = 0;
    }
}

void Joint_Application_Options(Joint_Record* joint) {
    if (!joint) return;
    const int application = CurOb_Application_Number();
    if (application == kApp_Thermal_Layer) {
        joint->further_settings = 0;
        joint->component_scope = 0;
        joint->checks_enabled = 1;
        joint->welds_with_shear = 1;
        joint->partial_forces_method = 0;
        joint->haunch_checks = 1;
        joint->elastic_shear_panel = 0;
        joint->buckling_check = 0;
        joint->stiffener_checks = 0;
        joint->rotational_stiffness = 0;
    } else if (application == kApp_Cover_Plates || application == kApp_Cover_Plates_Embedded) {
        joint->further_settings = 1;
        joint->component_scope = 0;
        joint->checks_enabled = 1;
        joint->welds_with_shear = 1;
        joint->component_method = 0;
        joint->haunch_checks = 0;
        joint->elastic_shear_panel = 0;
        joint->buckling_check = 0;
        joint->stiffener_checks = 0;
        joint->check_welds = 0;
        joint->rotational_stiffness = 0;
    }
}

void Joint_Release(Joint_Record* joint) {
    if (!joint) return;
    Loads_Free(&joint->loads);
    Joint_Results_Free(joint);
    Print_Options_Defaults(&joint->print_options);
}

void Joint_Defaults(Joint_Record* joint) {
    Joint_Init(joint);
}

void Joint_Copy(const Joint_Record* source, Joint_Record* target) {
    if (!source || !target || source == target) return;
    // Every field but the window flag is taken from the source below, each
    // part whole (the loads and the print options free the target's own
    // arrays and preface, the results go with the new array): the defaults
    // of Joint_Init would only be written over.
    target->separate_window = 0;
    target->further_settings = source->further_settings;
    Safety_Factors_Copy(&source->safety_factors, &target->safety_factors);
    target->uniform_grade = source->uniform_grade;
    Material_Copy(&source->uniform_material, &target->uniform_material);
    target->uniform_bolts = source->uniform_bolts;
    Bolt_Copy(&source->uniform_bolt, &target->uniform_bolt);
    // The option block from the component set to the equilibrium control.
    target->selected_components = source->selected_components;
    target->checks_enabled = source->checks_enabled;
    target->elastic_plastic = source->elastic_plastic;
    target->splice_load_split = source->splice_load_split;
    target->check_face_section = source->check_face_section;
    target->component_method = source->component_method;
    target->check_welds = source->check_welds;
    target->welds_with_shear = source->welds_with_shear;
    target->partial_forces_method = source->partial_forces_method;
    target->rotational_stiffness = source->rotational_stiffness;
    target->haunch_checks = source->haunch_checks;
    target->stiffener_checks = source->stiffener_checks;
    target->buckling_check = source->buckling_check;
    target->buckling_method = source->buckling_method;
    target->elastic_shear_panel = source->elastic_shear_panel;
    target->column_web_panel = source->column_web_panel;
    target->face_section_with_column = source->face_section_with_column;
    target->weld_method = source->weld_method;
    target->no_weld_component = source->no_weld_component;
    target->component_scope = source->component_scope;
    target->column_forces_from_equilibrium = source->column_forces_from_equilibrium;
    target->equilibrium_control = source->equilibrium_control;
    Joint_Connection_Copy(&source->connection, &target->connection);
    Loads_Copy(&source->loads, &target->loads);
    Print_Options_Copy(&source->print_options, &target->print_options);
    Joint_Results_Alloc(target);
}

void Joint_Results_Free(Joint_Record* joint) {
    if (!joint) return;
    if (joint->results) Mem_Free(__FILE__, __LINE__, "null", joint->results);
    if (joint->current) Mem_Free(__FILE__, __LINE__, "null", joint->current);
    joint->results = nullptr;
    joint->result_count = 0;
    joint->current = nullptr;
    joint->current_index = 0;
}

namespace {

void Results_Alloc(Joint_Record* joint, bool with_block) {
    if (!joint) return;
    Joint_Results_Free(joint);
    if (joint->loads.count < 1) joint->loads.count = 1;
    void* block = Mem_Calloc(__FILE__, __LINE__, "Combination_Result",
                             std::size_t(joint->loads.count), sizeof(Combination_Result));
    void* current = with_block
                        ? Mem_Calloc(__FILE__, __LINE__, "Joint_Result", 1, sizeof(Joint_Result))
                        : nullptr;
    if (!block || (with_block && !current)) Out_Of_Memory_Abort();
    joint->results = static_cast<Combination_Result*>(block);
    joint->result_count = joint->loads.count;
    joint->current = static_cast<Joint_Result*>(current);
    joint->current_index = 0;
    Reset_Summary(joint);
}

}  // namespace

void Joint_Results_Alloc(Joint_Record* joint) {
    Results_Alloc(joint, true);
}

void Joint_Results_Alloc_Kept(Joint_Record* joint) {
    Results_Alloc(joint, false);
}

Combination_Result* Joint_Result_Of(Joint_Record* joint, int index) {
    if (!joint || !joint->results || index < 0 || index >= joint->result_count) return nullptr;
    return &joint->results[index];
}

const Combination_Result* Joint_Result_Of(const Joint_Record* joint, int index) {
    return Joint_Result_Of(const_cast<Joint_Record*>(joint), index);
}

std::size_t Joint_Results_Bytes(const Joint_Record* joint) {
    if (!joint) return 0;
    std::size_t bytes = 0;
    if (joint->results) bytes += std::size_t(joint->result_count) * sizeof(Combination_Result);
    if (joint->current) bytes += sizeof(Joint_Result);
    return bytes;
}

namespace {

// What a side's components write whole each time they are computed, and
// every reader takes only where that component was computed in this
// combination, is not cleared: the group lists of the T-stub results
// (components 4 and 5, and 5 in tension alone; a welded flange, without
// groups, clears its own) and the group values of the webs (components 3
// and 8, and 8 in tension alone, read only where that was computed).  They
// are two thirds of the block.
struct Kept_Span {
    std::size_t from, to;
};
using Side = Joint_Result_Side;
constexpr std::size_t kGroup_Values = sizeof(Side::F_t_wc_Rd_group);
static_assert(sizeof(Side::F_t_wb_Rd_group) == kGroup_Values &&
              sizeof(Side::pure_tension.F_t_wb_Rd_group) == kGroup_Values);
constexpr Kept_Span kKept_Spans[] = {
    {offsetof(Side, F_t_wc_Rd_group), offsetof(Side, F_t_wc_Rd_group) + kGroup_Values},
    {offsetof(Side, fc.group_widths), offsetof(Side, fc.above_group)},
    {offsetof(Side, ep.group_widths), offsetof(Side, ep.above_group)},
    {offsetof(Side, F_t_wb_Rd_group), offsetof(Side, F_t_wb_Rd_group) + kGroup_Values},
    {offsetof(Side, pure_tension.ep.group_widths), offsetof(Side, pure_tension.ep.above_group)},
    {offsetof(Side, pure_tension.F_t_wb_Rd_group),
     offsetof(Side, pure_tension.F_t_wb_Rd_group) + kGroup_Values},
};
constexpr bool In_Order() {
    for (std::size_t i = 1; i < std::size(kKept_Spans); ++i)
        if (kKept_Spans[i - 1].to > kKept_Spans[i].from) return false;
    return true;
}
static_assert(In_Order());

// The beam of a side lies before the first kept span.
constexpr std::size_t kBeam_From = offsetof(Side, beam),
                      kBeam_To = kBeam_From + sizeof(Beam_Member);
static_assert(kBeam_To <= kKept_Spans[0].from);

// Clears the side but its kept spans and, where keep_beam, its beam.
void Clear_Side(Joint_Result_Side& side, bool keep_beam = false) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&side);
    std::size_t at = 0;
    if (keep_beam) {
        std::memset(bytes, 0, kBeam_From);
        at = kBeam_To;
    }
    for (const Kept_Span& k : kKept_Spans) {
        std::memset(bytes + at, 0, k.from - at);
        at = k.to;
    }
    std::memset(bytes + at, 0, sizeof side - at);
}

// The bytes of a side outside the kept spans, in order: what a combination
// may read before it writes it.
constexpr std::size_t Side_Saved_Bytes() {
    std::size_t bytes = sizeof(Side);
    for (const Kept_Span& k : kKept_Spans) bytes -= k.to - k.from;
    return bytes;
}
constexpr std::size_t kTail_Bytes = sizeof(Joint_Result) - sizeof(Joint_Result::side);
static_assert(kJoint_Result_Saved_Bytes == 2 * Side_Saved_Bytes() + kTail_Bytes);

// Copies the bytes of a block outside the kept spans of its sides, in
// order, from `from` (a block or the packed bytes) to `to` (the packed
// bytes or a block); `block_to` says which way.
void Pack(const unsigned char* from, unsigned char* to, bool block_to) {
    auto piece = [&](std::size_t block_at, std::size_t bytes, std::size_t* packed_at) {
        if (block_to)
            std::memcpy(to + block_at, from + *packed_at, bytes);
        else
            std::memcpy(to + *packed_at, from + block_at, bytes);
        *packed_at += bytes;
    };
    std::size_t packed_at = 0;
    for (std::size_t s = 0; s < 2; ++s) {
        const std::size_t side = s * sizeof(Side);
        std::size_t at = 0;
        for (const Kept_Span& k : kKept_Spans) {
            piece(side + at, k.from - at, &packed_at);
            at = k.to;
        }
        piece(side + at, sizeof(Side) - at, &packed_at);
    }
    piece(sizeof(Joint_Result::side), kTail_Bytes, &packed_at);
}

}  // namespace

void Joint_Result_Clear(Joint_Result* block) {
    if (!block) return;
    Joint_Result& r = *block;
    static_assert(offsetof(Joint_Result, side) == 0);
    for (Joint_Result_Side& side : r.side) Clear_Side(side);
    std::memset(reinterpret_cast<unsigned char*>(&r) + sizeof r.side, 0, sizeof r - sizeof r.side);
}

namespace {

// One block of the program's own zero pages: the first block asked for (the
// other moment sign's of a run) is taken from there, its pages untouched
// until a computation writes them, where the allocator's zeroed memory of
// its heap is cleared whole.  Given back, it is cleared whole before it is
// given again; while it is given, blocks come from the heap.  The two
// marks stand apart from the block: read first, they would take its first
// page twice (a zero page read, then written), where among the program's
// other small data their page is written already.
bool zero_block_given = false, zero_block_written = false;
Joint_Result zero_block;

}  // namespace

void Joint_Result_Deleter::operator()(Joint_Result* block) const {
    if (block == &zero_block)
        zero_block_given = false;
    else if (block)
        Mem_Free(__FILE__, __LINE__, "Joint_Result", block);
}

Joint_Result_Block Joint_Result_New() {
    if (!zero_block_given) {
        if (zero_block_written) std::memset(&zero_block, 0, sizeof zero_block);
        zero_block_given = zero_block_written = true;
        return Joint_Result_Block(&zero_block);
    }
    void* block = Mem_Calloc(__FILE__, __LINE__, "Joint_Result", 1, sizeof(Joint_Result));
    if (!block) Out_Of_Memory_Abort();
    return Joint_Result_Block(static_cast<Joint_Result*>(block));
}

void Joint_Result_Save(const Joint_Result& block, unsigned char* saved) {
    static_assert(offsetof(Joint_Result, side) == 0 &&
                  sizeof(Joint_Result::side) == 2 * sizeof(Side));
    if (saved) Pack(reinterpret_cast<const unsigned char*>(&block), saved, false);
}

void Joint_Result_Restore(const unsigned char* saved, Joint_Result* block) {
    if (saved && block) Pack(saved, reinterpret_cast<unsigned char*>(block), true);
}

void Joint_Result_Begin(Joint_Record* joint, int index) {
    constexpr bool kNone[2] = {false, false};
    Joint_Result_Begin(joint, index, kNone);
}

void Joint_Result_Begin(Joint_Record* joint, int index, const bool (&beams_written)[2]) {
    if (!joint || !joint->current || index < 0 || index >= joint->result_count) return;
    Joint_Result& r = *joint->current;
    for (int s = 0; s < 2; ++s) Clear_Side(r.side[s], beams_written[s]);
    std::memset(reinterpret_cast<unsigned char*>(&r) + sizeof r.side, 0, sizeof r - sizeof r.side);
    joint->current_index = index;
}

void Combination_Result_Of(const Joint_Result& block, Combination_Result* kept) {
    if (!kept) return;
    for (int s = 0; s < 2; ++s) {
        const Joint_Result_Side& f = block.side[s];
        Combination_Result_Side& k = kept->side[s];
        k.face_beam = f.face_beam;
        k.face_column = f.face_column;
        k.face_haunch = f.face_haunch;
        k.U_layer = f.U_layer;
        k.U_layer_bolts = f.U_layer_bolts;
        k.M_j_Rd = f.M_j_Rd;
        k.U_m = f.U_m;
        k.V_j_Rd = f.V_j_Rd;
        k.V_ep_Rd = f.V_ep_Rd;
        k.V_cf_Rd = f.V_cf_Rd;
        k.U_v = f.U_v;
        k.U_v2 = f.U_v2;
        k.N_j_c_Rd = f.N_j_c_Rd;
        k.V_pl_Rd = f.V_pl_Rd;
        k.U_wp = f.U_wp;
        k.U_pl = f.U_pl;
        k.U_ep = f.U_ep;
        k.U_cf = f.U_cf;
        k.U_sb = f.U_sb;
        k.U_ss = f.U_ss;
        k.U_Gk = f.U_Gk;
        k.U_sc = f.U_sc;
        k.U_sw = f.U_sw;
        k.U_z = f.U_z;
        k.U = f.U;
        k.U_stage2 = f.U_stage2;
        k.S_j = f.S_j;
        k.S_j_ini = f.S_j_ini;
        k.phi_j = f.phi_j;
        k.components_done = f.components_done;
        k.splice = f.splice;
        k.U_intermediate_plate = f.U_intermediate_plate;
        k.web_plate_top = f.web_plate_top;
        k.web_plate_bottom = f.web_plate_bottom;
    }
    kept->max_utilisation = block.max_utilisation;
    kept->flags = block.flags;
    kept->separate_checks = block.separate_checks;
}

void Joint_Result_Keep(Joint_Record* joint) {
    if (!joint || !joint->current) return;
    Combination_Result_Of(*joint->current, Joint_Result_Of(joint, joint->current_index));
}

void Governing_Scan_Add(Governing_Scan* scan, const Combination_Result& r, int index) {
    if (!scan || scan->failed) return;
    for (const Combination_Result_Side& side : r.side) {
        const double fields[5] = {side.U, side.U_stage2, side.U_intermediate_plate,
                                  side.splice.U_max, side.U_z};
        for (double u : fields) {
            if (Is_Failure(u)) {
                // An error wins over every utilisation, later ones included.
                scan->max_utilisation = u;
                scan->governing = index + 1;
                scan->failed = true;
                return;
            }
            if (u > scan->max_utilisation) {
                scan->max_utilisation = u;
                scan->governing = index + 1;
            }
        }
    }
}

void Joint_Results_Summary(Joint_Record* joint) {
    if (!joint) return;
    const int count = joint->results ? joint->result_count : 0;
    Governing_Scan scan;
    if (!joint->input_error)
        for (int i = 0; i < count && !scan.failed; ++i)
            Governing_Scan_Add(&scan, joint->results[i], i);
    joint->governing_combination = scan.governing;
    joint->max_utilisation = scan.max_utilisation;
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < count; ++i) {
            const Combination_Result_Side& side = joint->results[i].side[s];
            if (i == 0 || side.S_j < joint->min_stiffness[s]) {
                joint->min_stiffness[s] = side.S_j;
                joint->initial_stiffness[s] = side.S_j_ini;
                joint->rotation[s] = side.phi_j;
            }
            if (Is_Failure(side.S_j)) break;
        }
    }
}

namespace {

// Every value shown to the user; of a cover-plate splice the five
// utilisations of each part, the beam end and the side's maximum.
void Copy_Back_Side(const Combination_Result_Side& s, Combination_Result_Side& t) {
    const Combination_Result_Side before = t;
    t = s;
    // The shear resistance shown is the smallest of the joint, the end plate
    // and the column flange.
    double V = s.V_j_Rd;
    if (s.V_ep_Rd > 0.001) V = std::min(V, s.V_ep_Rd);
    if (s.V_cf_Rd > 0.001) V = std::min(V, s.V_cf_Rd);
    t.V_j_Rd = V;
    t.V_ep_Rd = before.V_ep_Rd;
    t.V_cf_Rd = before.V_cf_Rd;
    t.splice = before.splice;
    for (int p = 0; p < 3; ++p)
        for (int k = 6; k <= 10; ++k) t.splice.parts[p].slot[k] = s.splice.parts[p].slot[k];
    t.splice.U_face_stress = s.splice.U_face_stress;
    t.splice.U_face_ct = s.splice.U_face_ct;
    t.splice.U_max = s.splice.U_max;
}

}  // namespace

void Joint_Results_Copy_Back(const Joint_Record* source, Joint_Record* target) {
    if (!source || !target || source == target) return;
    target->governing_combination = source->governing_combination;
    target->input_error = source->input_error;
    target->max_utilisation = source->max_utilisation;
    for (int s = 0; s < 2; ++s) {
        target->min_stiffness[s] = source->min_stiffness[s];
        target->initial_stiffness[s] = source->initial_stiffness[s];
        target->rotation[s] = source->rotation[s];
    }
    const int count = std::min(source->result_count, target->result_count);
    for (int i = 0; i < count; ++i) {
        const Combination_Result& from = source->results[i];
        Combination_Result& to = target->results[i];
        to.max_utilisation = from.max_utilisation;
        to.separate_checks = from.separate_checks;
        for (int s = 0; s < 2; ++s) Copy_Back_Side(from.side[s], to.side[s]);
    }
}
