/*
 * Carries the cover plates and bolt groups of a splice position (top flange, web or bottom flange)
 * from defaults and file through the checks to the printed utilisation table. One field list per
 * record type serves comparing, writing and reading, so the three cannot drift apart. The width
 * check has to run before the spacing check: it derives the distances at the joint that the
 * spacing check and the comparison of groups use, and these are not kept in the file. The table at
 * the end works on finished results and only reads the joint.
 */
#include "joint/splice_sets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "components/basic_component.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"
#include "printlist/record_fields.h"
#include "printlist/table_block.h"
#include "printlist/text_utils.h"

namespace {

// The numbers fit the default plates of Splice_Plate_Set_Defaults. Web plate 190 wide: 190 - 30 -
// 2 x 65 leaves 30 at the far edge, equal to e2. Inner flange plate 100 wide: one bolt line at 50
// sits in its middle. The distances at the joint stay 0 until the width check derives them.
void Group_Defaults(Splice_Bolt_Group* g, int web, int* result) {
    *result = Bolt_Init_Default(&g->bolt);
    g->rows = 3;
    g->cols = web ? 3 : 1;
    g->option = 0;
    g->e1 = 30.0;
    g->p1 = 60.0;
    g->e2 = web ? 30.0 : 50.0;
    g->p2 = web ? 65.0 : 0.0;
    g->e1_joint = g->e2_far = 0.0;
}

// The record's name in the message of a failed read.
constexpr const char* kSection = "Laschenstoß"_cp;

// No group holds more than the bolts of a whole position; a count beyond
// that is a damaged file (and would overflow the bolt count).
constexpr const char* kBad_Count = "Anzahl der Schrauben außerhalb des Bereichs"_cp;

// The fields of a bolt group in file order (printlist/record_fields.h);
// the option came with connection-block version 32.  The comparison takes
// the derived distances too.
template <class IO, class G>
void Group_Fields(IO& io, G& g) {
    // The order of these calls is the order in the file. A new field needs its own Since
    // condition, otherwise older files are read out of step.
    io.Part(g.bolt);
    io.Int("rows", g.rows, 0, kSplice_Max_Bolts, kBad_Count);
    io.Int("cols", g.cols, 0, kSplice_Max_Bolts, kBad_Count);
    io.Line("e1 p1 e2 p2", g.e1, g.p1, g.e2, g.p2);
    if (io.Since(32)) io.Int("option", g.option, 0, 9);
    io.Line();
    // Derived distances enter the comparison only, never the file. Two groups with the same input
    // therefore count as different while only one of them has been through the width check.
    if (io.Compares()) io.Items("e1_joint e2_far", g.e1_joint, g.e2_far);
}

// Wraps the template in an object, since a function template cannot itself be handed to
// Fields_Same or Fields_Write as an argument.
constexpr auto kGroup_Fields = [](auto& io, auto& g) { Group_Fields(io, g); };

// The fields of a set; its option came with connection-block version 30.
constexpr auto kSet_Fields = [](auto& io, auto& s) {
    io.Int("outer_present", s.outer_present, 0, 1);
    io.Int("inner_present", s.inner_present, 0, 1);
    io.Line();
    // Plates and groups are listed whatever the two presence switches say, so the record keeps one
    // layout and a plate that is switched off keeps its dimensions.
    io.Part(s.outer);
    io.Part(s.inner);
    Group_Fields(io, s.left);
    Group_Fields(io, s.right);
    if (io.Since(30)) io.Int("option", s.option, 0, 9);
    io.Line();
};

}  // namespace

// The zeroing comes first because it would wipe out whatever the plate and bolt initialisers set.
// A null set gives 0.
int Splice_Plate_Set_Init(Splice_Plate_Set* set) {
    if (!set) return 0;
    std::memset(set, 0, sizeof *set);
    Plate_Init(&set->outer);
    Plate_Init(&set->inner);
    Bolt_Init(&set->left.bolt);
    return Bolt_Init(&set->right.bolt);
}

// Any position other than the web gets the flange values. Of the plates only t, b and l are
// written here, so the set must have been through Splice_Plate_Set_Init or hold valid plates
// already. The derived values are cleared because they belonged to the old dimensions.
int Splice_Plate_Set_Defaults(Splice_Plate_Set* set, int position) {
    if (!set) return 0;
    const int web = position == kSplice_Web;
    set->outer_present = 1;
    set->inner_present = 1;
    set->outer.t = 8.0;
    set->outer.b = web ? 190.0 : 260.0;
    set->outer.l = 400.0;
    set->inner.t = 8.0;
    set->inner.b = 100.0;
    set->inner.l = 400.0;
    int result = 0;
    Group_Defaults(&set->left, web, &result);
    Group_Defaults(&set->right, web, &result);
    set->option = 0;
    set->dt_outer = set->dt_inner = set->gap_pitch = set->p2_across = 0.0;
    return result;
}

// The assignment takes over the plain numbers; Bolt_Copy must follow it, as an assignment
// afterwards would overwrite what Bolt_Copy has put into the target.
void Splice_Bolt_Group_Copy(const Splice_Bolt_Group* source, Splice_Bolt_Group* target) {
    if (!source || !target) return;
    *target = *source;
    Bolt_Copy(&source->bolt, &target->bolt);
}

// Same order as for a single group: assignment first, then the copy routines of the nested plates
// and groups on top of it.
void Splice_Plate_Set_Copy(const Splice_Plate_Set* source, Splice_Plate_Set* target) {
    if (!source || !target) return;
    *target = *source;
    Plate_Copy(&source->outer, &target->outer);
    Plate_Copy(&source->inner, &target->inner);
    Splice_Bolt_Group_Copy(&source->left, &target->left);
    Splice_Bolt_Group_Copy(&source->right, &target->right);
}

int Splice_Bolt_Group_Equal(const Splice_Bolt_Group* a, const Splice_Bolt_Group* b) {
    return Fields_Same(a, b, kGroup_Fields);
}

// Takes in the derived distances of both groups through Group_Fields, but not dt_outer, dt_inner,
// gap_pitch and p2_across of the set, which the field list leaves out.
int Splice_Plate_Set_Equal(const Splice_Plate_Set* a, const Splice_Plate_Set* b) {
    return Fields_Same(a, b, kSet_Fields);
}

int Splice_Bolt_Group_Write(FILE* file, const Splice_Bolt_Group* group) {
    return Fields_Write(file, group, kGroup_Fields);
}

int Splice_Plate_Set_Write(FILE* file, const Splice_Plate_Set* set) {
    return Fields_Write(file, set, kSet_Fields);
}

// The version decides which option fields are expected: from 32 on those of the groups and of the
// set, with 30 or 31 only the one of the set, below 30 none. The distances at the joint are not in
// the file, so Splice_Check_Plate_Widths has to follow before the spacing is checked.
int Splice_Plate_Set_Read(FILE* file, Splice_Plate_Set* set, int version) {
    return Fields_Read(file, set, version, kSection, kSet_Fields);
}

// ---- Checks ------------------------------------------------------------------

namespace {

void Report(FILE* file, int show_messages, const std::string& line, const std::string& message) {
    OLI_Printf(file, "%s%s %s\n", Print_Line_Prefix, line.c_str(), Markup_Error_Exclamation());
    // The text goes through "%s" so that a percent sign in it is not taken as a format.
    if (show_messages) PrintMessage("%s", message.c_str());
}

std::string Format(Printf_Format<double, double> format, double a, double b) {
    char text[160];
    Checked_Snprintf(text, sizeof text, format, a, b);
    return text;
}

// Distance from the outer end of the plate to the bolt row nearest the joint: 30 + (3 - 1) x 60 =
// 150 with the defaults. It needs at least one row; with none it would fall short of e1 by a whole
// pitch.
double Group_Extent(const Splice_Bolt_Group& g) {
    return g.e1 + (g.rows - 1) * g.p1;
}

}  // namespace

// Returns 1 on an error and fills in the derived distances of the set and its groups. Heights are
// measured from the left beam's z_s axis; dz moves the right beam and z_plate the plate, both
// positive downwards. With a null beam the comparisons with the profiles are left out, while the
// distances within the plate are still derived.
int Splice_Check_Plate_Widths(Splice_Plate_Set* set, const Steel_Profile* left,
                              const Steel_Profile* right, double dz, double z_plate, double gap,
                              int position, FILE* file, int show_messages, const char* label) {
    if (!set || !set->outer_present) return 0;
    if (!label) label = "";
    // Cleared before the early returns below, so that a rejected bolt count leaves zeros and not
    // the distances of an earlier run.
    set->dt_outer = set->dt_inner = set->gap_pitch = set->p2_across = 0.0;
    set->left.e1_joint = set->left.e2_far = set->right.e1_joint = set->right.e2_far = 0.0;
    // A group without rows or columns has no bolts to carry the plate.
    if (set->left.rows < 1 || set->left.cols < 1 || set->right.rows < 1 || set->right.cols < 1) {
        Report(file, show_messages, std::string(label) + "Anzahl der Schrauben = 0",
               std::string(label) + "Anzahl der Schrauben = 0 !");
        return 1;
    }
    // The checks hold at most 50 web bolts and 2 x 50 flange bolts (both
    // sides of the web) per beam.
    const int most = position == kSplice_Web ? kSplice_Max_Bolts_Side : kSplice_Max_Bolts / 2;
    for (const Splice_Bolt_Group* g : {&set->left, &set->right})
        if (g->rows * g->cols > most) {
            char line[120];
            std::snprintf(line, sizeof line, "Anzahl der Schrauben %d > max n = %d",
                          g->rows * g->cols, most);
            Report(file, show_messages, label + std::string(line),
                   std::string(label) + "zu viele Schrauben !");
            return 1;
        }
    const bool beams = left && right;
    const bool web = position == kSplice_Web;
    double co_l = 0, cu_l = 0, co_r = 0, cu_r = 0, c2 = 0;
    // The corner legs stay 0 for a web plate whose option is not 0; the plate may then use the
    // whole height between the flanges. c2 is only a place for a value that is not needed here.
    if (beams && (!web || set->option == 0)) {
        Get_Profile_Corner_Legs(left, &co_l, &cu_l, &c2);
        Get_Profile_Corner_Legs(right, &co_r, &cu_r, &c2);
    }
    const double l = set->outer.l, b = set->outer.b;
    // Each beam carries half of the plate less half of the gap. With l = 400, a gap of 10 and an
    // extent of 150, (400 - 10) / 2 - 150 = 45 remains from the last row to the beam end. The
    // pitch across the gap is then 400 - 150 - 150 = 100, which is 45 + 10 + 45.
    for (Splice_Bolt_Group* g : {&set->left, &set->right})
        g->e1_joint = (l - gap) / 2.0 - Group_Extent(*g);
    set->gap_pitch = l - Group_Extent(set->left) - Group_Extent(set->right);

    int fault = 0;
    if (web) {
        // The formats below append "asche", which makes "Lasche" for a flat bar and "Steglasche"
        // for a profile with a web.
        const char* word = left && left->type == kType_Flat_Bar ? "L" : "Stegl";
        // A web plate set has no inner plate, so the switch is cleared even when it was set by the
        // defaults.
        set->inner_present = 0;
        if (Plate_Check(&set->outer, file, show_messages, 0x71, label)) fault = 1;
        for (Splice_Bolt_Group* g : {&set->left, &set->right})
            g->e2_far = b - g->e2 - (g->cols - 1) * g->p2;
        if (beams) {
            // A flat bar has no flanges that would take height away from the plate.
            const double tfo_l = left->type == kType_Flat_Bar ? 0.0 : left->d4;
            const double tfu_l = left->type == kType_Flat_Bar ? 0.0 : left->d6;
            const double tfo_r = right->type == kType_Flat_Bar ? 0.0 : right->d4;
            const double tfu_r = right->type == kType_Flat_Bar ? 0.0 : right->d6;
            const double top_l = left->z_s - co_l - tfo_l;
            const double top_r = right->z_s - tfo_r - co_r - dz;
            const double bottom_l = left->d1 - cu_l - tfu_l - left->z_s;
            const double bottom_r = dz - cu_r + right->d1 - right->z_s - tfu_r;
            // Room above and below the axis, each from the beam that leaves less. Two beams with
            // d1 = 300, z_s = 150, flange 10 and leg 15 give 125 each way. With dz = 20 the right
            // one has 105 above and 145 below, so top = 105, bottom = 125 and the plate may be 230
            // wide.
            const double top = std::min(top_l, top_r), bottom = std::min(bottom_l, bottom_r);
            if (top + bottom + 0.001 < b) {
                char line[160];
                std::snprintf(line, sizeof line, "Breite der %sasche %.1lf mm > max b = %.1lf mm",
                              word, b, top + bottom);
                Report(file, show_messages, line, std::string(word) + "asche zu breit !");
                fault = 1;
            }
            // The plate reaches b / 2 - z_plate above the axis and b / 2 + z_plate below it. The
            // number printed is the room less this reach, hence negative: 80 of room for a reach
            // of 95 prints -15.0. A plate narrow enough in total can still fail here by its
            // position.
            if (top + 0.001 < b / 2.0 - z_plate) {
                char line[160];
                Checked_Snprintf(line, sizeof line, "%sasche zu weit oben (úz = %.1lf mm)"_cp, word,
                                 top - (b / 2.0 - z_plate));
                Report(file, show_messages, line, std::string(word) + "asche zu weit oben !");
            }
            if (bottom + 0.001 < b / 2.0 + z_plate) {
                char line[160];
                Checked_Snprintf(line, sizeof line, "%sasche zu weit unten (úz = %.1lf mm)"_cp,
                                 word, bottom - (b / 2.0 + z_plate));
                Report(file, show_messages, line, std::string(word) + "asche zu weit unten !");
            }
            // Half the difference of the web thicknesses, as the webs share their middle plane: 10
            // against 8 gives a step of 1 on each side.
            set->dt_outer = (left->d2 - right->d2) / 2.0;
        }
        return fault;
    }

    const bool top_flange = position == kSplice_Top;
    if (Plate_Check(&set->outer, file, show_messages, 0x71, "Außenlasche: "_cp)) fault = 1;
    if (beams) {
        const double widest =
            top_flange ? std::min(left->d3, right->d3) : std::min(left->d5, right->d5);
        if (widest + 0.001 < b) {
            Report(
                file, show_messages,
                label + Format("Breite der Außenlasche %.1lf mm > max b = %.1lf mm"_cp, b, widest),
                std::string(label) + "Außenlasche zu breit !"_cp);
            fault = 1;
        }
    }
    const Splice_Bolt_Group &gl = set->left, &gr = set->right;
    // Distance between the inner bolt lines on either side of the web, e2 being counted from the
    // plate edges: 260 - (50 + 50 + 0 + 0) = 160 with the defaults.
    set->p2_across = b - (gl.e2 + gr.e2 + (gr.cols - 1) * gr.p2 + (gl.cols - 1) * gl.p2);
    if (beams) {
        // Steps between the flange faces of the two beams, positive where the right beam's face
        // lies away from the plate. Outer and inner step add up to the difference of the flange
        // thicknesses: for flanges of 12 and 10 with flush outer faces they are 0 and 2. Changing
        // a sign in one formula breaks this sum.
        if (top_flange) {
            set->dt_outer = left->z_s - right->z_s + dz;
            set->dt_inner = left->d4 - right->d4 + right->z_s - dz - left->z_s;
        } else {
            set->dt_outer = right->z_s - dz + left->d1 - right->d1 - left->z_s;
            set->dt_inner =
                left->z_s - right->d6 + dz + right->d1 + left->d6 - right->z_s - left->d1;
        }
    }
    if (set->inner_present) {
        // The inner plates share the bolt rows with the outer plate and take over its length; a
        // length entered for them is overwritten.
        set->inner.l = set->outer.l;
        if (Plate_Check(&set->inner, file, show_messages, 0x60, "Innenlasche: ")) fault = 1;
        const double b_i = set->inner.b;
        if (beams) {
            // Half of the outer plate's overhang beyond the web, less the corner leg: with b =
            // 260, d2 = 10 and a leg of 21, (260 - 10) / 2 - 21 = 104, enough for an inner plate
            // of 100.
            const double widest = (b - left->d2) / 2.0 - (top_flange ? co_l : cu_l);
            if (widest + 0.001 < b_i) {
                Report(file, show_messages,
                       label + Format("Breite der Innenlaschen %.1lf mm > max b = %.1lf mm", b_i,
                                      widest),
                       std::string(label) + "Innenlasche zu breit !");
                fault = 1;
            }
        }
        // Distance from the last bolt line to the inner plate's edge at the web. Without inner
        // plates it stays at the 0 set above.
        for (Splice_Bolt_Group* g : {&set->left, &set->right})
            g->e2_far = b_i - (g->cols - 1) * g->p2 - g->e2;
    }
    return fault;
}

// Relies on e1_joint, e2_far, gap_pitch and p2_across from Splice_Check_Plate_Widths. It does
// nothing and returns 0 without an outer plate or without both beams. A detail above 0 adds a
// heading per group and the full listing.
int Splice_Check_Bolt_Spacing(Splice_Plate_Set* set, const Steel_Profile* left,
                              const Steel_Profile* right, int position, FILE* file,
                              int show_messages, int detail) {
    if (!set || !set->outer_present || !left || !right) return 0;
    const bool print_all = detail > 0;
    const bool equal = Splice_Bolt_Group_Equal(&set->left, &set->right);
    double t_beam = 0.0;
    switch (position) {
        case kSplice_Top:
            t_beam = std::min(left->d4, right->d4);
            break;
        case kSplice_Web:
            t_beam = std::min(left->d2, right->d2);
            break;
        default:
            t_beam = std::min(left->d6, right->d6);
            break;
    }
    // The thinnest part governs: a plate of 8 on flanges of 10 and 12 gives t = 8.
    const double t = std::min(set->outer.t, t_beam);
    const int weathering = Is_Weathering_Steel(set->outer.material.checked_grade);
    const bool flange = position != kSplice_Web;

    int fault = 0;
    // Equal groups are reported once; the second one's bolt is checked
    // silently, so that its derived values are those of the first.
    if (equal && Bolt_Check(&set->right.bolt, nullptr, 0)) fault = 1;
    for (int g = 0; g < (equal ? 1 : 2); ++g) {
        Splice_Bolt_Group& group = g == 0 ? set->left : set->right;
        if (Bolt_Check(&group.bolt, file, show_messages)) fault = 1;
        if (print_all && file) {
            if (fault) OLI_Add_Space_Before(0.3);
            OLI_Printf(file, "%s╬_"_cp, Print_Line_Prefix);
            if (!equal) OLI_Printf(file, "%s Träger: "_cp, g == 0 ? "linker" : "rechter");
            OLI_Printf(file, "%s", "Schraubenabstände"_cp);
            if (position == kSplice_Top) OLI_Printf(file, " am Obergurt");
            if (position == kSplice_Web && left->type != kType_Flat_Bar)
                OLI_Printf(file, " am Steg");
            if (position == kSplice_Bottom) OLI_Printf(file, " am Untergurt");
            OLI_Printf(file, "\n");
        }
        struct Zero_Rule {
            bool zero;
            const char* line;
            const char* message;
        };
        // A pitch counts only when there is a second row or column to measure to; the flange
        // default with one column and p2 = 0 passes. An edge distance is needed in any case.
        const Zero_Rule zeros[] = {
            {group.e1 < 0.01, "Schraubenabstand e╬\\1╬r = 0"_cp, "Schraubenabstand e1 = 0"},
            {group.p1 < 0.01 && group.rows > 1, "Schraubenabstand p╬\\1╬r = 0"_cp,
             "Schraubenabstand p1 = 0"},
            {group.e2 < 0.01, "Schraubenabstand e╬\\2╬r = 0"_cp, "Schraubenabstand e2 = 0"},
            {group.p2 < 0.01 && group.cols > 1, "Schraubenabstand p╬\\2╬r = 0"_cp,
             "Schraubenabstand p2 = 0"},
        };
        for (const Zero_Rule& z : zeros) {
            if (!z.zero) continue;
            Print_Error_Line(file, z.line);
            if (show_messages) PrintMessage("%s", z.message);
            fault = 1;
        }
        const Bolt* bolt = &group.bolt;
        auto spacing = [&](const char* label, double e, double p, int first) {
            return Bolt_Check_Spacing(bolt, t, e, p, first, weathering, label, file, 0,
                                      print_all ? 1 : 0, 1);
        };
        // The results are collected over all five calls, so each distance is examined and the
        // notes below appear once per group. Bit 1 stands for a distance below its minimum, bit 2
        // for one above its maximum.
        int bits = 0;
        bits |= spacing("vertikal:  ", group.e2, group.cols > 1 ? group.p2 : 0.0, 0);
        // The far side of the group: for flanges together with the pitch across the web, which a
        // web plate does not have.
        bits |= spacing("vertikal:  ", group.e2_far, flange ? set->p2_across : 0.0, 0);
        bits |= spacing("horizontal:", group.e1, group.rows > 1 ? group.p1 : 0.0, 1);
        // The pitch across the gap has no edge distance of its own, so 0 is passed for it; the
        // edge at the beam end follows in the next call.
        bits |= spacing("horizontal:", 0.0, set->gap_pitch, 1);
        bits |= spacing("horizontal:", group.e1_joint, 0.0, 1);
        // Exceeding a maximum only prints this advice. A distance below the minimum, handled next,
        // makes the check fail.
        if (bits & 2) {
            OLI_Printf(
                file,
                "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "_cp,
                Print_Line_Prefix);
            OLI_Printf(file, "%s", "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
        }
        if (bits & 1) {
            OLI_Printf(
                file, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp,
                Print_Line_Prefix, Markup_Error_Exclamation());
            OLI_Printf(file, "%sSchraubenabstände überprüfen %s\n"_cp, Print_Line_Prefix,
                       Markup_Error_Exclamation());
            if (show_messages) PrintMessage("%s", "Schraubenabstände überprüfen !"_cp);
            fault = 1;
        }
    }
    return fault;
}

// ---- Utilisation table ---------------------------------------------------------

namespace {

// U_l of the plates, U_sigma and U_c/t of the beam end.
double Side_Value(const Combination_Result_Side& side, int k) {
    switch (k) {
        case 0:
            return side.splice.U_max;
        case 1:
            return side.splice.U_face_stress;
        default:
            return side.splice.U_face_ct;
    }
}

// Column k of side s in a row.  A symmetric splice is checked on the beam
// that the signs of M and V pick, in either block and per combination
// another one; its single column group shows the checked beam: the larger
// value of the two blocks (both when both were checked), a failure first.
double Column_Value(const Combination_Result& r, int s, int k, bool symmetric) {
    // Below -0.1 means a failed check. Values of 0.62 and 0.85 on the two sides give 0.85; -1 on
    // either side gives -1, whatever the other one is.
    const double v = Side_Value(r.side[s], k);
    if (!symmetric || v < -0.1) return v;
    const double w = Side_Value(r.side[1 - s], k);
    return w < -0.1 ? w : std::max(v, w);
}

bool Not_Applicable(const Combination_Result& r) {
    return r.max_utilisation < -0.001;
}

}  // namespace

// Makes several passes over the results: the first finds the columns that have values, the next
// the governing utilisation, and the last prints the rows. The column choice must be fixed before
// the header is written, since line positions and captions depend on it.
void Splice_Print_Utilisation(const Joint_Record* joint, FILE* file) {
    if (!joint || !file) return;
    const Joint_Connection& c = joint->connection;
    const Splice_Plate_Set* sets[3] = {&c.cover_plates_top, &c.cover_plates_web,
                                       &c.cover_plates_bottom};
    // Equal height, equal profiles and equal bolt groups in all three positions are required; one
    // difference gives each beam its own columns.
    bool symmetric = std::fabs(c.beam_height_offset) <= 0.001 &&
                     Profiles_Equal(&c.right.beam.profile, &c.left.beam.profile);
    for (const Splice_Plate_Set* s : sets)
        symmetric = symmetric && Splice_Bolt_Group_Equal(&s->left, &s->right);

    // Only combinations that have a result element count.
    const int count = std::min(joint->loads.count, joint->result_count);
    // For a symmetric splice only side 1 is filled; the left column count stays 0, and
    // Column_Value brings in the other side's values.
    const int first_side = symmetric ? 1 : 0;
    bool shown[2][3] = {};
    double U_max = 0.0;
    bool failed = joint->input_error != 0;
    for (int i = 0; i < count; ++i) {
        const Combination_Result& r = joint->results[i];
        for (int s = first_side; s < 2; ++s)
            for (int k = 0; k < 3; ++k) {
                // One combination with a value above 0.001 is enough to show the column for all of
                // them.
                const double v = Column_Value(r, s, k, symmetric);
                if (v > 0.001) shown[s][k] = true;
            }
    }
    int columns[2] = {0, 0};
    for (int s = first_side; s < 2; ++s)
        for (int k = 0; k < 3; ++k) columns[s] += shown[s][k] ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        const Combination_Result& r = joint->results[i];
        U_max = std::max(U_max, r.max_utilisation);
        if (Not_Applicable(r)) failed = true;
        for (int s = first_side; s < 2; ++s)
            for (int k = 0; k < 3; ++k) {
                if (!shown[s][k]) continue;
                const double v = Column_Value(r, s, k, symmetric);
                U_max = std::max(U_max, v);
                if (v < -0.1) failed = true;
            }
    }
    // A value that no row can reach: rows compared with it hold more than 0.001, so after a
    // failure none is marked as the maximum.
    if (failed) U_max = -1.0;
    // A single column beside U is dropped, along with its legend entry. This has to wait until
    // U_max is found, because the loop above skips columns that are not shown.
    if (columns[0] + columns[1] == 1) {
        std::memset(shown, 0, sizeof shown);
        columns[0] = columns[1] = 0;
    }

    OLI_Printf(file, "%s╬HAusnutzungen"_cp, Print_Line_Prefix);
    if (!symmetric) {
        if (columns[0] <= 1)
            OLI_Printf(file, "\n%s           links       rechts", Print_Line_Prefix);
        else
            OLI_Printf(
                file,
                "\n%s                     Träger links                        Träger rechts"_cp,
                Print_Line_Prefix);
    }
    OLI_Printf(file, "\n");
    OLI_End_Text(file);
    OLI_setFlags(file, 0x280);
    Oli_Table_Begin(file, 0, 0, 0, 0);
    Oli_Table_Line(file, 1, 1, 4, count > 20 ? 2 : -1, 0);
    // The line positions follow the text grid: 4.5 behind the number of the combination, then 8
    // per column. Three columns on each side give 28.5 and 52.5. Changing the width of captions or
    // cells means changing the 8.0 too.
    std::fprintf(file, "4.4 4.6 %.1lf %.1lf\n", 8.0 * columns[0] + 4.5,
                 8.0 * (columns[0] + columns[1]) + 4.5);
    static const char* const captions[3] = {"   U╬\\l╬r   "_cp, "   U╬\\╠╬r   "_cp,
                                            "   U╬\\c/t╬r "_cp};
    std::fprintf(file, " Lk  ");
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 3; ++k)
            if (shown[s][k]) std::fprintf(file, "%s", captions[k]);
    std::fprintf(file, "   U    \n --  ");
    for (int n = 0; n < columns[0] + columns[1]; ++n) std::fprintf(file, "   ---  ");
    std::fprintf(file, "  ---   \n");

    for (int i = 0; i < count; ++i) {
        const Combination_Result& r = joint->results[i];
        if (Not_Applicable(r)) {
            std::fprintf(file, " %s%-4d  Verfahren nicht anwendbar%s\n", Markup_Color_Red(), i + 1,
                         Markup_Color_Reset());
            continue;
        }
        std::fprintf(file, " %-4d", i + 1);
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 3; ++k)
                if (shown[s][k]) Format_Cell_3(file, U_max, Column_Value(r, s, k, symmetric));
        const double U = r.max_utilisation;
        if (U <= 0.001) {
            std::fprintf(file, "  ---   \n");
            continue;
        }
        // Several rows may share the maximum within 0.0001, and each gets the star. The colour
        // goes by the limit first, the mark by the maximum first: with 1.12 as the maximum, that
        // row is red with a star and a row of 1.05 is red with an exclamation mark. A value of
        // 1.0005 still counts as kept.
        const bool governing = std::fabs(U - U_max) < 0.0001;
        const bool over = U > 1.001;
        if (over)
            std::fprintf(file, "%s", Markup_Color_Red());
        else if (governing)
            std::fprintf(file, "%s", Markup_Color_Blue());
        std::fprintf(file, "%7.3lf", U);
        std::fprintf(file, "%s", governing ? "╬H*╬r"_cp : over ? "╬H!╬r"_cp : " ");
        if (over || governing) std::fprintf(file, "%s", Markup_Color_Reset());
        std::fprintf(file, "\n");
    }
    Oli_Table_End(file);
    OLI_setYPositionCM(file, 1, -0.5f);
    OLI_setFlags(file, 0x380);
    OLI_Set_Text_Style(3);
    OLI_Printf(file, "%s", Print_Line_Prefix);
    static const char* const legend[3] = {"U╬\\l╬r: Ausnutzung der Laschen"_cp,
                                          "U╬\\╠╬r: Spannungsausnutzung der Träger"_cp,
                                          "U╬\\c/t╬r: c/t-Ausnutzung der Träger"_cp};
    int item = 0;
    for (int k = 0; k < 3; ++k)
        if (shown[0][k] || shown[1][k]) Write_List_Item(file, item++, 3, legend[k]);
    Write_List_Item(file, item, 3, "U: Ausnutzung der Verbindung");
    OLI_Printf(file, "%s", ", ╬H*╬r) maximale Ausnutzung\n"_cp);
    OLI_Set_Text_Style(4);
    OLI_Add_Space_Before(0.3);
}
