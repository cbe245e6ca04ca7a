// Check of a beam splice with bolted cover plates on the flanges and the
// web, per load combination and beam side: the net-section stresses of the
// beam, the split of N, M, V onto flanges and web, the flange and web
// splices, the beam-end cross-section, the governing element.
#include "jointchecks/cover_plate_splice.h"

#include <cmath>
#include <string>

#include "jointchecks/face_section_check.h"
#include "jointchecks/splice_common.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

using namespace splice;

// The connection stores the beams crosswise: kSplice_Rechts reads c.left and any other value
// c.right, while the bolt groups and result blocks below go by the side's own name. Changing one
// mapping alone would pair a beam with the bolts or forces of the other end.
const Steel_Profile& Splice_Beam(const Joint_Connection& c, int side) {
    return side == kSplice_Rechts ? c.left.beam.profile : c.right.beam.profile;
}

const Splice_Bolt_Group& Splice_Group(const Splice_Plate_Set& set, int side) {
    return side == kSplice_Rechts ? set.right : set.left;
}

// Index 1 belongs to kSplice_Rechts, index 0 to kSplice_Links. Side_Checks writes its results here
// but takes the acting forces from the block with the other index.
Joint_Result_Side& Splice_Result_Block(Joint_Result& result, int side) {
    return result.side[side == kSplice_Rechts ? 1 : 0];
}

namespace {

constexpr int kBookmark_Close = 17;
constexpr int kHeading_Numbered = 16;

// Both modes check two beam ends. One_Side marks a symmetric splice: the sides get plain titles
// instead of numbered headings, the side name is left out of the max U subscript and no overall
// summary follows.
enum class Mode { One_Side, Two_Sides };

// State shared by the steps of one call. It refers to the caller's record and result rather than
// owning them. Status starts at 0, is set to 1 by a failed side and is not reset, so it covers
// both sides.
struct Check {
    Joint_Record& joint;
    Joint_Result& result;
    FILE* file;
    int show_messages;
    int level, intermediate, extra, sketches;
    bool printing;  // file and level >= 1
    Mode mode = Mode::Two_Sides;
    int status = 0;
    // Taken from c.right, the beam of kSplice_Links, and used for the labels of both sides.
    bool first_flat = false;  // the first beam is a flat bar
    const char* split_name = "";
};

// The outer plate decides alone: a set with inner plates but no outer one counts as absent.
bool Present(const Splice_Plate_Set& s) {
    return s.outer_present != 0;
}

const char* Side_Name(int side) {
    return side == kSplice_Rechts ? "rechts" : "links";
}

// "N = ..., M = ..." parts of a distribution line; sep: before the next.
void Part(FILE* f, const char** sep, Printf_Format<const char*, double> format, double value) {
    // The value is tested in N or Nmm, before scaling. A skipped part leaves the separator
    // untouched, so no stray comma appears: N = 0, M = 5e6, V = 20000 prints "M = 5.00 kNm, V =
    // 20.00 kN" with the axis subscripts.
    if (std::fabs(value) <= 0.001) return;
    OLI_Printf(f, format, *sep, value);
    *sep = ", ";
}

void Web_Parts(FILE* f, const Splice_Split_Forces& s, const char** sep) {
    Part(f, sep, "%sN╬\\w╬r = %.2lf kN"_cp, s.N_w * 0.001);
    Part(f, sep, "%sM╬\\y,w╬r = %.2lf kNm"_cp, s.M_w * 1e-6);
    Part(f, sep, "%sV╬\\z,w╬r = %.2lf kN"_cp, s.V_w * 0.001);
}

void Print_Split(Check& k, const Splice_Split_Forces& s, bool top, bool web, bool bottom) {
    FILE* f = k.file;
    if (k.level == 1) {
        OLI_Set_Tab(2, 8.0);
        Space();
    } else {
        OLI_Set_Tab(2, 10.0);
        Space();
        OLI_Printf(f, "%s╬HSchnittgrößenverteilung:\n"_cp, Pre());
    }
    // The indent is tied to the heading printed from level 2 on and ends with this function. A
    // part that exists gets its line even if its forces are too small to print; the line then
    // holds the label alone.
    Indent indent(k.level >= 2);
    if (top) {
        const char* sep = "";
        OLI_Printf(f, "%sObergurt: ╬t"_cp, Pre());
        Part(f, &sep, "%sN╬\\fo╬r = %.2lf kN"_cp, s.N_fo * 0.001);
        OLI_Printf(f, "\n");
    }
    if (web) {
        const char* sep = "";
        OLI_Printf(f, "%sSteg: ╬t"_cp, Pre());
        Web_Parts(f, s, &sep);
        OLI_Printf(f, "\n");
    }
    if (bottom) {
        const char* sep = "";
        OLI_Printf(f, "%sUntergurt: ╬t"_cp, Pre());
        Part(f, &sep, "%sN╬\\fu╬r = %.2lf kN"_cp, s.N_fu * 0.001);
        OLI_Printf(f, "\n");
    }
}

// The heading of the net section's stresses with the forces N and M where
// the intermediate results are printed: the print list then, else null.
FILE* Net_Section_Heading(Check& k, double N, double M) {
    FILE* f = k.file;
    // The returned pointer does two jobs in Side_Checks: it is the output for the stress
    // calculation, and null tells that no stress block was opened, which decides on the error line
    // and the spacing afterwards.
    if (!(k.printing && k.intermediate)) return nullptr;
    OLI_End_Text(f);
    OLI_reserveSpaceCM(f, 3.0f);
    Oli_Heading(f, Oli_Heading_Level, "%s", "Elastische Spannungen am Nettoquerschnitt");
    Space();
    OLI_Printf(f, "%sN╬\\Ed╬r = %.2lf kN"_cp, Pre(), N * 0.001);
    if (std::fabs(M) > 0.001) OLI_Printf(f, ",  M╬\\y,Ed╬r = %.2lf kNm"_cp, M * 1e-6);
    OLI_Printf(f, "\n");
    return f;
}

// Steps of one beam side up to the beam-end cross-section; false when the
// side failed.
bool Side_Checks(Check& k, int side) {
    Joint_Record& j = k.joint;
    const Joint_Connection& c = j.connection;
    FILE* f = k.file;
    Joint_Result_Side& block = Splice_Result_Block(k.result, side);
    Joint_Result_Side& other = k.result.side[side == kSplice_Rechts ? 0 : 1];
    Splice_Side_Results& res = block.splice;
    const Steel_Profile& beam = Splice_Beam(c, side);
    // The forces come from the opposite block, with N and M reversed in sign and V kept.
    // Subtracting from 0.0 instead of negating keeps a zero force at +0.0, which would otherwise
    // print as "-0.00".
    const double N = 0.0 - other.d.N, M = 0.0 - other.d.M, V = other.d.V;
    // Distance from z_s to the middle between d4 and d1 - d6. With d1 = 300, d4 = 20, d6 = 10 and
    // z_s = 150 it is 20 + 135 - 150 = 5; with d4 = d6 and z_s = d1 / 2 it is zero. The height
    // offset counts on one side alone, and the value goes to the web check.
    const double a_f = beam.d4 + (beam.d1 - beam.d4 - beam.d6) / 2 - beam.z_s +
                       (side == kSplice_Rechts ? c.beam_height_offset : 0.0);
    const Safety_Factors& sf = j.safety_factors;

    // Net section of the beam.
    Splice_Net_Stresses st{};
    FILE* sf_file = Net_Section_Heading(k, N, M);
    // Forces below 10 N and moments below 1e4 Nmm (0.01 kN and 0.01 kNm) are treated as zero for
    // the net-section stresses. The load split further down still gets the unrounded N and M.
    const double N_s = std::fabs(N) < 10.0 ? 0.0 : N, M_s = std::fabs(M) < 1e4 ? 0.0 : M;
    if (Splice_Section_Stresses(&c, side, &st, N_s, M_s, 0, sf_file, k.level, k.intermediate) !=
        0) {
        // The stresses print their own failure; an unsupported shape prints none.
        const bool supported = Profile_Is_I_Family(beam.type) || beam.type == kType_Flat_Bar;
        if (f && (!sf_file || !supported))
            OLI_Printf(f, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Pre(),
                       Markup_Error_Exclamation());
        return false;
    }
    if (sf_file) Space();

    const bool contact = c.contact_compression != 0;
    // Compression is negative, so contact replaces a flange splice just where this edge is
    // pressed. The test needs the stresses in st and must stay after their calculation.
    const bool top_contact = contact && st.top < -0.001;
    const bool bottom_contact = contact && st.bottom < -0.001;
    // A flange without plates still takes part if contact carries it: it gets a share in the split
    // and goes through the flange check below.
    const bool top = Present(c.cover_plates_top) || top_contact;
    const bool bottom = Present(c.cover_plates_bottom) || bottom_contact;
    const bool web = Present(c.cover_plates_web);

    Splice_Split_Forces s{};
    // A flat bar has no flanges, so the web plates take all of N, M and V. Their offset adds a
    // moment: N = 100000 N, e_w = 5 mm and M = 2e6 Nmm give M_w = 2.5e6 Nmm. The forces are
    // printed just when the offset changes them.
    if (beam.type == kType_Flat_Bar) {
        const double e_w = c.web_plate_offset;
        s.N_w = N, s.M_w = N * e_w + M, s.V_w = V;
        if (std::fabs(e_w) > 0.001 && k.printing) {
            if (k.level >= 2) OLI_Printf(f, "%s╬HSchnittgrößenverteilung\n"_cp, Pre());
            OLI_Printf(f, "%sTräger: "_cp, Pre());
            const char* sep = "";
            Web_Parts(f, s, &sep);
            OLI_Printf(f, "\n");
            if (k.level >= 2) Space();
        }
    } else {
        if (k.printing) {
            OLI_End_Text(f);
            OLI_reserveSpaceCM(f, 3.0f);
            Oli_Heading(f, Oli_Heading_Level, "Lastaufteilung (%s) am Bruttoquerschnitt",
                        k.split_name);
            Space();
        }
        FILE* lf = k.level >= 1 ? f : nullptr;
        // The variant by plates gets the plate sets and the contact flags separately. The variant
        // by profile gets top and bottom, in which contact is already merged.
        const int rc =
            j.splice_load_split
                ? Splice_Load_Split_Plates(&beam, &c.cover_plates_top, &c.cover_plates_web,
                                           &c.cover_plates_bottom, top_contact, bottom_contact, N,
                                           M, V, &s, lf, k.level, k.sketches)
                : Splice_Load_Split_Profile(&beam, top, web, bottom, N, M, V, &s, lf, k.level,
                                            k.sketches);
        if (rc != 0) {
            if (f)
                OLI_Printf(f, "%sFehler: Lastaufteilung nicht ermittelbar %s\n", Pre(),
                           Markup_Error_Exclamation());
            return false;
        }
        // Parts are indexed 0 for the top flange, 1 for the web and 2 for the bottom flange, and
        // the first slot holds the axial share. For a flat bar the flange slots keep the zeros set
        // at the start of the check.
        res.parts[0].slot[0] = s.N_fo;
        res.parts[2].slot[0] = s.N_fu;
        if (k.printing) Print_Split(k, s, top, web, bottom);
    }
    res.parts[1].slot[0] = s.N_w;
    res.parts[1].slot[1] = s.M_w;
    res.parts[1].slot[2] = s.V_w;

    // From here on a failure is noted but does not end the side, so the remaining parts are still
    // checked and printed. The failures above return at once because later steps need the stresses
    // and the split.
    bool ok = true;
    // Position 1 is the top flange and 3 the bottom flange, one more than their index in
    // res.parts.
    for (int position : {1, 3}) {
        if (!(position == 1 ? top : bottom)) continue;
        if (Check_Splice_Side(&c, &st, &k.result, sf.gamma_M0, sf.gamma_M2, sf.gamma_M3, side,
                              position, f, k.level, k.sketches, k.extra, k.intermediate) != 0)
            ok = false;
    }
    if (web) {
        // The members are filled by position, so this order must follow the declaration of
        // Splice_Web_Input. Two swapped doubles would compile without notice.
        Splice_Web_Input in{
            &c,  &st,         &k.result,      s.N_w,       s.M_w,   s.V_w,
            a_f, sf.gamma_M0, sf.gamma_M2,    sf.gamma_M3, side,    j.checks_enabled,
            f,   k.level,     k.intermediate, k.sketches,  k.extra, k.show_messages};
        if (Check_Splice_Web(&in) != 0) ok = false;
    }

    if (j.summary_flag > 0 && j.check_face_section) {
        // The beam end lies half the gap from the splice line.
        const double M_d_plate = block.M_d_plate;
        // The moment is moved from the splice line to the beam end: M = 20e6 Nmm, V = 50000 N and
        // a gap of 10 mm give 20e6 + 50000 * 5 = 20.25e6 Nmm. It uses the other block's own signs,
        // not the reversed M from above. A remainder below 0.001 is cleared.
        double M_face = other.d.M + other.d.V * c.beam_gap / 2;
        if (std::fabs(M_face) < 0.001) M_face = 0.0;
        block.M_d_plate = M_face;
        // The beam profile is filled in just where no face profile has been set; one already
        // present is kept.
        if (block.beam.face_profile.type == kType_Default)
            Copy_Profile(&beam, &block.beam.face_profile);
        if (f && k.level == 0) Space();
        const int rc =
            Face_Cross_Section_Check(&j, side == kSplice_Rechts ? 1 : 0, &k.result, f, k.level);
        // The face check leaves its utilisations in face_beam. They are moved into the splice
        // results, where Side_Result, Check_Side and Summary read them, and must be copied before
        // the source is cleared.
        res.U_face_stress = block.face_beam.U_stress;
        res.U_face_ct = block.face_beam.U_ct;
        block.face_beam.U_stress = block.face_beam.U_ct = 0.0;
        // Restored: the block's forces are those the other side is checked with.
        block.M_d_plate = M_d_plate;
        if (rc != 0) ok = false;
    }
    return ok;
}

// Largest utilisation of a part, in the order of its values; the first
// failure ends the search.
double Part_Maximum(const Splice_Part_Results& p, const int* slots, const char* const* labels,
                    int n, const char** label) {
    double max = 0.0;
    *label = nullptr;
    for (int i = 0; i < n; ++i) {
        // The slot lists count from 1, the array from 0. Values under -0.1 mark a failure and
        // replace any maximum: 0.4, 0.7, -1 returns -1 with the third label. With equal values the
        // first keeps its label, and if none is above zero the label stays null.
        const double v = p.slot[slots[i] - 1];
        if (v > max || v < -0.1) {
            max = v;
            *label = labels[i];
        }
        if (v < -0.1) break;
    }
    return max;
}

double Governing(Check& k, Splice_Side_Results& res, const char** label) {
    // Each slot list runs parallel to its label table, so both must be changed together. The web
    // list has no slot 9, which is the inner plates' value of a flange.
    static const int flange_slots[5] = {8, 9, 10, 11, 7};
    static const int web_slots[4] = {8, 10, 11, 7};
    static const char* const top_labels[5] = {
        "Obergurt - Außenlasche"_cp, "Obergurt - Innenlaschen", "Obergurt - Schrauben (Abscheren)",
        "Obergurt - Schrauben (Lochleibung)", "Obergurt - Spannungen"};
    static const char* const bottom_labels[5] = {
        "Untergurt - Außenlasche"_cp, "Untergurt - Innenlaschen",
        "Untergurt - Schrauben (Abscheren)", "Untergurt - Schrauben (Lochleibung)",
        "Untergurt - Spannungen"};
    static const char* const web_labels[4] = {"Steg - Laschen", "Steg - Schrauben (Abscheren)",
                                              "Steg - Schrauben (Lochleibung)",
                                              "Steg - Spannungen"};
    static const char* const bar_labels[4] = {"Laschen", "Schrauben (Abscheren)",
                                              "Schrauben (Lochleibung)", "Spannungen"};
    double side_max = 0.0;
    *label = nullptr;
    // The web comes last, so at equal utilisation a flange is named as governing.
    for (int part : {0, 2, 1}) {
        const char* part_label = nullptr;
        const double m = part == 1
                             ? Part_Maximum(res.parts[1], web_slots,
                                            k.first_flat ? bar_labels : web_labels, 4, &part_label)
                             : Part_Maximum(res.parts[part], flange_slots,
                                            part == 0 ? top_labels : bottom_labels, 5, &part_label);
        res.parts[part].slot[11] = m;
        // The first failed part keeps its value and label. Top 0.6, bottom -1 and web 0.9 give -1
        // for the side, while the web's own maximum of 0.9 is still stored in its slot.
        if (side_max >= -0.1 && (m > side_max || m < -0.1)) {
            side_max = m;
            *label = part_label;
        }
    }
    return side_max;
}

void Error_Lines(Check& k) {
    if (!k.file) return;
    if (k.level >= 1) {
        OLI_End_Text(k.file);
        OLI_reserveSpaceCM(k.file, 3.0f);
        Oli_Heading(k.file, Oli_Heading_Level, "%s", "Nachweisergebnis");
        Space();
    }
    Print_Calculation_Error(k.file, "");
}

// The maximum line: format reads args, then U.
template <class... Args>
void Maximum_Line(FILE* f, double U, Printf_Format<Args..., double> format, Args... args) {
    OLI_Printf(f, format, args..., U);
    OLI_Printf(f, "  %s  1  %s\n", Relation_Sign_Le(float(U), 1.0f),
               U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
}

void Side_Result(Check& k, int side, double value, const char* label) {
    FILE* f = k.file;
    const Splice_Side_Results& res = Splice_Result_Block(k.result, side).splice;
    // The order matters: failures are sorted out before the comparisons, since a negative value
    // would simply lose against a positive one. A failed c/t value is instead copied into value
    // and caught by the last test, which also requires that no side has failed so far.
    if (value <= -0.1) return Error_Lines(k);
    if (res.U_face_stress < -0.1) return Error_Lines(k);
    // The face section replaces value and label just in this printout. U_max in the results stays
    // the maximum of the splice parts, and Summary reads the face values on their own.
    if (res.U_face_stress > value) {
        value = res.U_face_stress;
        label = "Querschnitt - Spannungen";
    }
    if (res.U_face_ct > value || res.U_face_ct < -0.1) {
        value = res.U_face_ct;
        label = "Querschnitt - c/t-Wert";
    }
    if (!(value > -0.1 && k.status == 0)) return Error_Lines(k);
    const char* sub = k.mode == Mode::One_Side ? "" : Side_Name(side);
    if (k.level >= 1) {
        OLI_End_Text(f);
        OLI_reserveSpaceCM(f, 3.0f);
        Oli_Heading(f, Oli_Heading_Level, "%s", "Nachweisergebnis");
        Space();
        OLI_Printf(f, "%s", Pre());
    } else {
        OLI_Printf(f, "%s╬_╬H"_cp, Pre());
    }
    Maximum_Line(f, value, "Maximale Ausnutzung╬r:  max U╬\\%s╬r = %.3lf"_cp, sub);
    if (k.level >= 1 && label) OLI_Printf(f, "%s╬S%s\n"_cp, Pre(), Markup_Purple_Text(label));
}

void Check_Side(Check& k, int side) {
    Joint_Result& r = k.result;
    Splice_Side_Results& res = Splice_Result_Block(r, side).splice;
    const char* label = nullptr;
    double side_max = -1.0;
    const bool computed = Side_Checks(k, side);
    if (computed) {
        side_max = Governing(k, res, &label);
        res.U_max = side_max;
        if (side_max <= -0.1) {
            k.status = 1;
        } else {
            // A maximum that already marks a failure is not overwritten by a larger utilisation.
            // The field is not reset in this check, so it builds on what the caller left in it.
            if (r.max_utilisation >= -0.1 && side_max > r.max_utilisation)
                r.max_utilisation = side_max;
            // The face values join by the same rule, and the loop stops at a failure: from 0.8, a
            // stress value of -1 gives -1 and a c/t value of 0.9 no longer counts.
            for (double U : {res.U_face_stress, res.U_face_ct}) {
                if (r.max_utilisation <= -0.1) break;
                if (U < -0.1 || U > r.max_utilisation) r.max_utilisation = U;
            }
        }
        if (k.file) Side_Result(k, side, side_max, label);
    } else {
        res.U_max = -1.0;
        k.status = 1;
        Error_Lines(k);
    }
}

void Numbered_Side(Check& k, int side) {
    FILE* f = k.file;
    if (f) {
        if (side == kSplice_Links) Space();
        OLI_End_Text(f);
        OLI_reserveSpaceCM(f, 3.0f);
        Oli_Heading_Numbered(f, Oli_Heading_Level, kHeading_Numbered, "%sTräger %s"_cp, Pre(),
                             Side_Name(side));
        // The headings inside the side go one level deeper. The closing bookmark and the decrement
        // after Check_Side must stay paired with this, or the following chapters would be nested
        // wrongly.
        ++Oli_Heading_Level;
        Space();
    }
    Check_Side(k, side);
    if (f) {
        OLI_End_Text(f);
        OLI_setBookmark(f, kBookmark_Close, nullptr);
        --Oli_Heading_Level;
    }
}

void Titled_Side(Check& k, int side) {
    if (k.printing) {
        Space();
        OLI_Printf(k.file, "%s╬_Träger %s\n"_cp, Pre(), Side_Name(side));
    }
    Check_Side(k, side);
}

void Summary(Check& k, int lk) {
    const Joint_Result& r = k.result;
    const double values[6] = {r.side[0].splice.U_max,         r.side[0].splice.U_face_stress,
                              r.side[0].splice.U_face_ct,     r.side[1].splice.U_max,
                              r.side[1].splice.U_face_stress, r.side[1].splice.U_face_ct};
    // A first value between -0.1 and 0 counts as zero rather than as a failure. The loop then
    // takes the largest value but ends at the first failure, so 0.6, 0.3, 0, -1, 0.9 gives -1.
    double U = values[0] >= -0.1 && values[0] < 0.0 ? 0.0 : values[0];
    for (int i = 1; i < 6 && U >= -0.1; ++i) {
        if (values[i] < -0.1 || values[i] > U) U = values[i];
    }
    FILE* f = k.file;
    // The list is used without a null test; the caller makes sure that a file is open.
    OLI_End_Text(f);
    OLI_reserveSpaceCM(f, 3.0f);
    Oli_Heading(f, Oli_Heading_Level, "%s", "Nachweisergebnis gesamt");
    Space();
    // A total from -0.1 to 0.001 leaves the heading without a result line. lk counts from 0, the
    // printed load combination from 1.
    if (U > 0.001) {
        Maximum_Line(f, U, "%sMaximale Ausnutzung:  max U╬\\Lf%d╬r = %.3lf"_cp, Pre(), lk + 1);
    } else if (U < -0.1) {
        Print_Calculation_Error(f, "");
    }
}

}  // namespace

int Check_Cover_Plate_Splice(Joint_Record* joint, int lk, Joint_Result* result, FILE* file,
                             int show_messages) {
    if (!joint || !result) return 1;
    const Joint_Connection& c = joint->connection;
    const Print_Options& po = joint->print_options;
    // Filled by position in the order of the members of Check; those after printing keep their
    // defaults. Sketches are switched off below level 1 whatever the option says.
    Check k{*joint,
            *result,
            file,
            show_messages,
            po.result_level,
            po.intermediate_results,
            po.extra_info,
            po.result_level < 1 ? 0 : po.sketches,
            file && po.result_level >= 1};
    const Splice_Plate_Set* sets[3] = {&c.cover_plates_top, &c.cover_plates_web,
                                       &c.cover_plates_bottom};
    if (!Present(*sets[0]) && !Present(*sets[1]) && !Present(*sets[2])) {
        if (file)
            OLI_Printf(file, "%skeine Laschen vorhanden  ê  kein Nachweis %s\n"_cp, Pre(),
                       Markup_Error_Exclamation());
        return 1;
    }
    // The results of an earlier run over the same element (the silent run
    // that fills the results page) do not carry over.
    for (Joint_Result_Side& b : result->side) b.splice = Splice_Side_Results{};
    k.first_flat = c.right.beam.profile.type == kType_Flat_Bar;
    k.split_name = joint->splice_load_split ? "Laschen" : "Profil";
    if (!k.first_flat && file)
        OLI_Printf(file, "%sLastaufteilung auf die Laschen über die %ssteifigkeiten\n"_cp, Pre(),
                   k.split_name);
    const bool beams_equal = Profiles_Equal(&c.right.beam.profile, &c.left.beam.profile) != 0;
    bool groups_equal = true;
    for (const Splice_Plate_Set* s : sets)
        if (groups_equal && !Splice_Bolt_Group_Equal(&s->left, &s->right)) groups_equal = false;

    // A height offset rules out the one-sided mode even for equal beams and bolts, because the
    // moments at the two ends then differ by N times the offset.
    const double dz = c.beam_height_offset;
    if (std::fabs(dz) > 0.001) {
        if (k.printing) {
            OLI_Printf(file,
                       "%sVersatzmoment M╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf kNm  mit  "
                       "úz╬\\s╬r = %.1lf mm\n"_cp,
                       Pre(), Times_Sign, (result->side[0].d.M - result->side[1].d.M) * 1e-6, dz);
            OLI_Printf(file, "%sDie Laschen werden für%s links und rechts bemessen %s\n"_cp, Pre(),
                       k.first_flat ? " die Schnittgrößen in den Trägern"_cp
                                    : " die Teilschnittgrößen im Flansch/Steg der Träger"_cp,
                       Markup_Warning_Exclamation());
        }
    } else if (beams_equal && groups_equal) {
        // Provisional: the signs of M and V tested below can still turn this back into Two_Sides.
        k.mode = Mode::One_Side;
    }

    if (k.mode == Mode::One_Side) {
        // Under M and V together the two beam ends of a symmetric splice
        // carry different forces: the web bolt group of one end takes
        // |M| + |V| e at its centroid, the other |M| - |V| e (EN 1993-1-8
        // 3.12, 3.7), while the web plates' critical section moves the
        // other way.  No sign of M V picks the governing end, so whenever
        // the signs would leave an end out, both are checked and the larger
        // utilisation governs.  With M V = 0 both ends are checked anyway.
        const Joint_Result_Side& b0 = result->side[0];
        const Joint_Result_Side& b1 = result->side[1];
        // Each side is judged by the block its forces come from in Side_Checks, hence side[0] for
        // kSplice_Rechts. M = 20, V = -5 in side[0] and M = 20, V = 5 in side[1] satisfy both
        // conditions.
        const bool rechts = b0.d.M * b0.d.V <= 0.0, links = b1.d.M * b1.d.V >= 0.0;
        if (rechts && links) {
            if (k.printing)
                OLI_Printf(file, "%sEs wird nur eine Trägerseite betrachtet.\n"_cp, Pre());
            Titled_Side(k, kSplice_Rechts);
            Titled_Side(k, kSplice_Links);
            return k.status;
        }
        k.mode = Mode::Two_Sides;
    }
    Numbered_Side(k, kSplice_Rechts);
    Numbered_Side(k, kSplice_Links);
    // Both sides are run before the status is tested, so a failure of the first does not hide the
    // results of the second. The overall summary needs both sides to have succeeded, and a
    // negative lk suppresses it.
    if (k.status != 0) return k.status;
    if (file && lk >= 0 && k.level >= 1) Summary(k, lk);
    return 0;
}
