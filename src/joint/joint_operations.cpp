/*
 * Brings a joint record into the state the computation reads and words, in German, notes on the
 * written input that this replaces. Joint_Prepare sets the simple-mode standards and then always
 * ends in Joint_Register_Thicknesses, which spreads the uniform material and bolt over the parts.
 * The order of calls matters: the uniform-bolt notes must be taken before that step overwrites the
 * part bolts, and the replaced-value notes need a copy of the record from before it to compare
 * with. The copy functions work bytewise and then set the profile links again for this program.
 * All working state lies in the records passed in.
 */
#include "joint/joint_operations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "components/joint_model/joint_geometry.h"
#include "joint/joint_connection.h"
#include "joint/splice_sets.h"
#include "parts/bolt.h"
#include "parts/profile_link.h"
#include "parts/record_bytes.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Sides in use: the right unless the joint is left-sided, the left unless right-sided.
template <class Fn>
void For_Used_Sides(Joint_Connection* c, Fn fn) {
    // Each test excludes the opposite side only, so a joint_side that is neither kSide_Left nor
    // kSide_Right visits both, the right one first.
    if (c->joint_side != kSide_Left) fn(c->right);
    if (c->joint_side != kSide_Right) fn(c->left);
}

void Register(const Material* uniform, Material* part, double t) {
    Material_For_Thickness(uniform, part, t);
}

// Both plates are graded by the thicker one: outer 10 mm and inner 15 mm give both the material
// for 15 mm. An inner plate that is not present is left out of the maximum but still receives the
// material.
void Register_Set(const Material* uniform, Splice_Plate_Set* set) {
    double t = set->outer.t;
    if (set->inner_present && set->inner.t > t) t = set->inner.t;
    Register(uniform, &set->outer.material, t);
    Register(uniform, &set->inner.material, t);
}

// i must be 0 to 2, for top, web and bottom. Joint_Bolt_Records pairs its part names with this
// order, so the two must change together.
Splice_Plate_Set* Sets(Joint_Connection* c, int i) {
    Splice_Plate_Set* all[3] = {&c->cover_plates_top, &c->cover_plates_web,
                                &c->cover_plates_bottom};
    return all[i];
}

// A null result means the kind has no name to print; Profile_Type_Check then leaves it out of its
// list.
const char* Kind_Text(int kind) {
    switch (kind) {
        case 4:
            return "Doppel-T-Profile";
        case 3:
            return "L-Profile";
        case 1:
            return "Flachstähle"_cp;
        default:
            return nullptr;
    }
}

}  // namespace

int Always_True() {
    return 1;
}

namespace {

// The links of a side's profiles to the profile manager, which are this
// program's (`available`: Profile_Manager_Link_Init).
void Own_Profile_Links(Joint_Side& side, int available) {
    // These are the three profiles a side holds. A further profile in Joint_Side would need its
    // line here, or a copy would keep the link value of the source.
    side.beam.profile.manager_profile = available;
    side.beam.face_profile.manager_profile = available;
    side.angle_profile.manager_profile = available;
}

}  // namespace

// Neither pointer may be null here; Joint_Side_Copy is the entry that tests for it.
void Joint_Side_Copy_Unchecked(const Joint_Side* source, Joint_Side* target) {
    if (source == target) return;
    // Every byte of the source: its parts (beam, plates, welds, bolt) are
    // plain records; only the profiles' links are the program's own.
    const int available = Profile_Manager_Link_Init(nullptr);
    Record_Copy(target, source);
    // Must follow the byte copy, which has just overwritten the target's links with those of the
    // source.
    Own_Profile_Links(*target, available);
}

void Joint_Side_Copy(const Joint_Side* source, Joint_Side* target) {
    if (!source || !target) return;
    Joint_Side_Copy_Unchecked(source, target);
}

void Joint_Connection_Copy(const Joint_Connection* source, Joint_Connection* target) {
    if (!source || !target || source == target) return;
    // Every byte: the record needs no defaults first, and its parts (sides,
    // plates, bolts, cover-plate sets) are plain records copied with it.
    const int available = Profile_Manager_Link_Init(nullptr);
    Record_Copy(target, source);
    target->column.profile.manager_profile = available;
    Own_Profile_Links(target->right, available);
    Own_Profile_Links(target->left, available);
    // The clamp keeps a negative or oversized count from moving the start of the fill outside 0 to
    // kJoint_Max_Rows. With 3 rows the pitches 0 to 2 are kept and the rest become 0, so stale
    // pitches of the source do not travel on. The target's row count itself stays as copied.
    const int rows = std::clamp(source->tension_plate_rows, 0, kJoint_Max_Rows);
    std::fill(target->tension_plate_pitches + rows, std::end(target->tension_plate_pitches), 0.0);
}

void Joint_Register_Thicknesses(Joint_Record* joint) {
    if (!joint) return;
    // Done whatever the two uniform switches say, so a record with its own materials and bolts
    // gets its factors refreshed too.
    Safety_Factors_Refresh(&joint->safety_factors);
    Joint_Connection* c = &joint->connection;
    if (joint->uniform_grade) {
        const Material* m = &joint->uniform_material;
        // The check comes before the spreading. Since m points to this same material, the parts
        // receive it as the check leaves it.
        Material_Check(&joint->uniform_material, 0.0, nullptr, 0, "");
        Column_Member& col = c->column;
        Register(m, &col.profile.material, Get_Profile_Max_Thickness(&col.profile));
        // A web plate without a thickness is graded by the profile's d2: t = 0 with d2 = 8 takes
        // the material for 8 mm, t = 12 the one for 12 mm. The plate's own t is not changed.
        Register(m, &col.web_plate.material,
                 col.web_plate.t < 0.001 ? col.profile.d2 : col.web_plate.t);
        Register(m, &col.stiffener_plate.material, col.stiffener_plate.t);
        Register(m, &col.diagonal_plate.material, col.diagonal_plate.t);
        Register_Set(m, &c->cover_plates_top);
        Register(m, &c->cover_plates_web.outer.material, c->cover_plates_web.outer.t);
        Register_Set(m, &c->cover_plates_bottom);
        // A side that is not in use keeps the materials it had, and the bolt further down is
        // treated the same way.
        For_Used_Sides(c, [m](Joint_Side& s) {
            Beam_Member& b = s.beam;
            Register(m, &b.profile.material, Get_Profile_Max_Thickness(&b.profile));
            for (Plate* p : {&b.web_plate, &b.stiffener_plate, &b.spare_plate, &b.splice_end_plate,
                             &s.packing_plate, &s.end_plate})
                Register(m, &p->material, p->t);
            Register(m, &s.angle_profile.material, Get_Profile_Max_Thickness(&s.angle_profile));
            Register(m, &s.rib_plate.material, s.rib_plate.t);
        });
        // In simple mode Joint_Prepare has just set this thickness to 0, so d4 of the right beam
        // then decides which thickness the material is taken for.
        Register(m, &c->tension_plate.material,
                 c->tension_plate.t < 0.001 ? c->right.beam.profile.d4 : c->tension_plate.t);
        Register(m, &c->intermediate_plate.material, c->intermediate_plate.t);
    }
    if (joint->uniform_bolts) {
        const Bolt* bolt = &joint->uniform_bolt;
        // As with the material, the check runs on the record that bolt points to, before any copy
        // is made of it.
        Bolt_Check(&joint->uniform_bolt, nullptr, 0);
        For_Used_Sides(c, [bolt](Joint_Side& s) { Bolt_Copy(bolt, &s.bolt); });
        // All three cover-plate sets take the bolt, whether or not their plates are present.
        for (int i = 0; i < 3; ++i) {
            Bolt_Copy(bolt, &Sets(c, i)->left.bolt);
            Bolt_Copy(bolt, &Sets(c, i)->right.bolt);
        }
        Bolt_Copy(bolt, &c->tension_plate_bolt);
    }
    // Written outside the two blocks so that switching a uniform choice off also clears its copy
    // in the connection. The bolt switch is reduced to 0 or 1, the grade switch is taken over as
    // it stands.
    c->bolts_uniform_copy = joint->uniform_bolts ? 1 : 0;
    c->materials_uniform_copy = joint->uniform_grade;
}

void Joint_Prepare(Joint_Record* joint) {
    if (!joint) return;
    // With any other value of further_settings the written options and dimensions are kept, and
    // only the registration at the end runs.
    if (joint->further_settings == 0) {
        Joint_Connection* c = &joint->connection;
        joint->safety_factors.standard = 1;
        joint->checks_enabled = 1;
        joint->partial_forces_method = 0;
        joint->welds_with_shear = 1;
        joint->column_web_panel = 1;
        joint->haunch_checks = 1;
        // Only the value 1 is replaced; other scopes stay as chosen even in simple mode.
        if (joint->component_scope == 1) joint->component_scope = 0;
        if (joint->check_face_section) joint->face_section_with_column = 1;
        joint->column_forces_from_equilibrium = 0;
        joint->no_weld_component = 0;

        // Profiles are symmetrised ahead of the registration, which takes their maximum thickness
        // to choose the material.
        Symmetrise_Profile_Flanges(&c->column.profile);

        c->rows_individually = 1;
        c->tension_bolts_elastic = 0;
        c->auto_bolt_groups = 1;
        // Any positive value becomes 1, while zero and negative values become 0: 3 gives 1, -1
        // gives 0.
        c->bolt_distance_check = c->bolt_distance_check > 0 ? 1 : 0;
        c->limit_bolt_resistance = 0;
        c->tstub_welds = 1;
        c->tstub_alternative = 1;
        c->check_corresponding_row = 1;
        c->simplified_shear = 0;
        c->no_block_tearing = 0;
        c->plate_shear_check = 1;
        c->groups_all_rel_row1 = 2;

        // Preloadable: grades 8.8, 10.9 and stainless 80, or f_ub above 700 N/mm².
        Bolt& bolt = joint->uniform_bolt;
        // With user strengths the grade is not looked at: f_ub = 800 sets the wrench, f_ub = 700
        // does not, the extra 0.1 keeping rounding at the limit out. Where the condition fails,
        // large_wrench keeps its written value, unlike slip_resistant, which is cleared either
        // way.
        if (bolt.user_strengths ? bolt.f_ub > 700.1
                                : (bolt.grade == 5 || bolt.grade == 6 || bolt.grade == 9))
            bolt.large_wrench = 1;
        bolt.slip_resistant = 0;

        For_Used_Sides(c, [](Joint_Side& s) {
            Symmetrise_Profile_Flanges(&s.beam.profile);
            s.column_end_e1 = 0.0;
            // A zero length means that the value is derived later; Joint_Replaced_Value_Notes
            // prints such a value as "abgeleitet". The plate's thickness is not touched and still
            // chooses its material.
            s.beam.web_plate.b = s.beam.web_plate.l = 0.0;
            s.beam.stiffener_cope = 0.0;
            s.beam.stiffener_plate.b = s.beam.stiffener_plate.l = 0.0;
            // Four times the bolt diameter of the side, in both directions: a 24 mm bolt gives a
            // packing plate of 96 by 96 mm.
            const double four_d = 4.0 * Bolt_Size_Diameter(s.bolt.size, s.bolt.d, 0);
            s.packing_plate.b = s.packing_plate.l = four_d;
            s.rib_cope = 0.0;
        });
        // Unlike the other plates reset here, the tension plate loses its thickness as well, which
        // is why the replaced-value notes test the written thickness and not the one left
        // afterwards.
        c->tension_plate.t = c->tension_plate.b = c->tension_plate.l = 0.0;
        c->intermediate_plate.b = c->intermediate_plate.l = 0.0;
        c->column.web_plate.b = c->column.web_plate.l = 0.0;
        c->column.stiffener_cope = 0.0;
        c->column.stiffener_plate.b = c->column.stiffener_plate.l = 0.0;
    }
    // Has to stay last: it copies the uniform bolt and reads profiles and thicknesses that the
    // block above may have changed.
    Joint_Register_Thicknesses(joint);
}

int Profile_Type_Check(Steel_Profile* profile, const int* kinds, FILE* file, int messages,
                       const char* label) {
    if (!profile) return 0;
    // Without a list, with an empty list, or for a source or type outside the comparable range,
    // nothing can be judged. The profile is then accepted and its values are computed as for a
    // match.
    if (!kinds || kinds[0] < 0 || profile->source >= kProfile_Imported ||
        profile->type <= kType_Default) {
        Compute_Profile_Values(profile, nullptr, 0, "");
        return 0;
    }
    for (const int* k = kinds; *k >= 0; ++k) {
        // The values are computed only on acceptance, so a refused profile leaves this function as
        // it came in.
        if (Profile_Types_Match(*k, profile->type)) {
            Compute_Profile_Values(profile, nullptr, 0, "");
            return 0;
        }
    }
    // With neither a file nor messages the caller learns of the refusal from the result alone.
    if (!file && !messages) return 1;
    // The caller's label is left untouched: a long one is cut in the message only.
    std::string text =
        label ? std::string(label).substr(0, std::strlen(label) > 50 ? 49 : 50) : std::string();
    text += "Es sind nur ";
    bool first = true;
    for (const int* k = kinds; *k >= 0; ++k) {
        const char* kind = Kind_Text(*k);
        // The comma depends on what has been printed, not on the position in the list: kinds {4,
        // 2, 3, -1} give "Doppel-T-Profile, L-Profile", as 2 has no name.
        if (!kind) continue;
        if (!first) text += ", ";
        text += kind;
        first = false;
    }
    text += " zugelassen!";
    if (file) OLI_Printf(file, "%s%s\n", Print_Line_Prefix, text.c_str());
    // No file here implies that messages is set, because the case with neither has already
    // returned. A file with messages 0 gets the text alone; with messages set, both places get it.
    if (!file || messages) PrintMessage("%s", text.c_str());
    return 1;
}

int Joint_Bolts_Made_Uniform(const Joint_Record* joint) {
    if (!joint) return 0;
    const Joint_Connection& c = joint->connection;
    // The right side's connection kind stands for the whole splice, the same test as in
    // Joint_Bolt_Records.
    const bool own_bolts =
        (c.joint_type == kJoint_Beam_Splice &&
         c.right.connection_kind == kConnection_Cover_Plates) ||
        (c.joint_type == kJoint_Frame_Corner && c.variant == 1 && c.has_tension_plate) ||
        (c.joint_type == kJoint_T_Joint && c.variant == 1);
    return own_bolts ? 0 : 1;
}

int Joint_Uniform_Bolt_Counts(const Joint_Record* joint) {
    return joint && (joint->uniform_bolts || Joint_Bolts_Made_Uniform(joint)) ? 1 : 0;
}

// The records point into the joint and do not copy its bolts, so the list must not outlive the
// joint, and it shows later changes to those bolts.
std::vector<Joint_Bolt_Record> Joint_Bolt_Records(const Joint_Record* joint) {
    std::vector<Joint_Bolt_Record> records;
    if (!joint) return records;
    const Joint_Connection& c = joint->connection;
    const bool cover_plates =
        c.joint_type == kJoint_Beam_Splice && c.right.connection_kind == kConnection_Cover_Plates;
    if (cover_plates) {
        const char* names[3] = {"Obergurt", "Steg", "Untergurt"};
        for (int i = 0; i < 3; ++i) {
            // The cast only lets Sets serve a const joint as well; the set is read and not
            // written.
            const Splice_Plate_Set* set = Sets(const_cast<Joint_Connection*>(&c), i);
            if (!set->outer_present) continue;
            records.push_back({std::string("Laschen ") + names[i] + " links", &set->left.bolt});
            records.push_back({std::string("Laschen ") + names[i] + " rechts", &set->right.bolt});
        }
        // A cover-plate splice ends here, so the bolts of its sides and of a tension plate are not
        // listed.
        return records;
    }
    // The three arrays share one index, 0 for right and 1 for left, and must keep the same order.
    const bool used[2] = {c.joint_side != kSide_Left, c.joint_side != kSide_Right};
    const Joint_Side* sides[2] = {&c.right, &c.left};
    const char* names[2] = {"Anschluss rechts", "Anschluss links"};
    for (int s = 0; s < 2; ++s) {
        const int kind = sides[s]->connection_kind;
        if (used[s] && (kind == kConnection_End_Plate || kind == kConnection_Flange_Angles))
            records.push_back({names[s], &sides[s]->bolt});
    }
    if (c.has_tension_plate) records.push_back({"Zuglasche", &c.tension_plate_bolt});
    return records;
}

namespace {

// "M24 10.9"; a rivet or pin by its kind and size.
std::string Bolt_Short_Text(const Bolt& b) {
    std::string text = Bolt_Size_Text(b.size);
    switch (b.kind) {
        case kBolt_Rivet:
            return "Niet " + text;
        case kBolt_Pin:
            return "Bolzen " + text;
        case kBolt_Injection:
            return "Injektionsschraube "_cp + text + " " + Bolt_Grade_Text(b.grade);
        default:
            return text + " " + Bolt_Grade_Text(b.grade);
    }
}

}  // namespace

std::vector<std::string> Joint_Uniform_Bolt_Notes(const Joint_Record* joint) {
    std::vector<std::string> notes;
    // A null joint ends here too, because the count is then 0; the lines below rely on that.
    if (!Joint_Uniform_Bolt_Counts(joint)) return notes;
    const Bolt& u = joint->uniform_bolt;
    for (const Joint_Bolt_Record& r : Joint_Bolt_Records(joint)) {
        const Bolt& b = *r.bolt;
        // Differences in diameter or stress area alone are not noted here; Bolt_Dimension_Note
        // deals with those.
        if (b.kind == u.kind && b.size == u.size && b.grade == u.grade) continue;
        notes.push_back("Schraube " + r.part + ": " + Bolt_Short_Text(b) +
                        " angegeben, gerechnet mit der einheitlichen Schraube "_cp +
                        Bolt_Short_Text(u));
    }
    return notes;
}

std::string Bolt_Dimension_Note(const char* who, const Bolt* bolt) {
    if (!bolt || bolt->user_dimensions || bolt->d < 0.001) return {};
    if (bolt->kind != kBolt_Screw && bolt->kind != kBolt_Injection) return {};
    // The -1 is handed in as the value for a size without a table entry, so a negative d below
    // means there is nothing to compare with, and no note is made.
    const double d = Bolt_Size_Diameter(bolt->size, -1.0, bolt->fit_bolt);
    const double a_s = Bolt_Size_Stress_Area(bolt->size, -1.0);
    // The tolerances match the printed decimals, so a note does not show two equal numbers for a
    // mere rounding difference. Against table values of 24 mm and 353 mm², a written 24.0 and
    // 353.4 passes, while 27.0 and 459 gives a note.
    if (d < 0.0 || (std::fabs(bolt->d - d) <= 0.05 && std::fabs(bolt->A_s - a_s) <= 0.5)) return {};
    auto number = [](double v, int decimals) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*lf", decimals, v);
        return std::string(text);
    };
    const std::string size = Bolt_Size_Text(bolt->size);
    return std::string(who ? who : "") + ": " + size + " mit d = " + number(bolt->d, 1) +
           " mm, A╬\\s╬r = "_cp + number(bolt->A_s, 0) + " mm² angegeben, gerechnet mit d = "_cp +
           number(d, 1) + " mm, A╬\\s╬r = "_cp + number(a_s, 0) + " mm² der Größe "_cp + size;
}

namespace {

// Collects the replaced values: a switch or count that differs, a length
// written as given (above 0.1 mm) that differs from the one used.
struct Replaced_Notes {
    // One finished line per replaced value, in the order of the calls, which is therefore the
    // order in the log.
    std::vector<std::string> lines;

    void Int(const char* part, const char* field, int written, int used) {
        if (written == used) return;
        lines.push_back(std::string(part) + ": " + field + " = " + std::to_string(written) +
                        " ê "_cp + std::to_string(used));
    }
    // used_shown: the value the computation takes, -1 when it is derived
    // later from the profile.
    void Length(const char* part, const char* field, double written, double used_shown) {
        // A written length of 0.1 mm or less counts as not given and is not noted. Written 120 and
        // used 96 gives "120.0 mm ê 96.0 mm"; written 96.03 and used 96 gives nothing; written 120
        // and used -1 is always noted, as "abgeleitet".
        if (written <= 0.1 || (used_shown >= 0.0 && std::fabs(written - used_shown) <= 0.05))
            return;
        char text[64];
        std::snprintf(text, sizeof text, "%.1lf mm", written);
        std::string line = std::string(part) + ": " + field + " = " + text + " ê "_cp;
        if (used_shown >= 0.0) {
            // The buffer can be used again because line already holds its own copy of the written
            // value.
            std::snprintf(text, sizeof text, "%.1lf mm", used_shown);
            line += text;
        } else {
            line += "abgeleitet";
        }
        lines.push_back(line);
    }
    // A stiffener's length: below 0.1 mm the clear depth between the
    // flanges; its width: below 0.1 mm the flange outstand.
    void Stiffener(const char* part, const Plate& written, const Plate& used,
                   const Steel_Profile& profile) {
        // The derived width can be computed here and is shown as a number, whereas a derived
        // length is passed as -1. Written b = 80, used b = 0 and an outstand of 95 give "80.0 mm ê
        // 95.0 mm".
        Length(part, "stiffener_plate.b", written.b,
               used.b > 0.1 ? used.b : Half_Remaining_Width(&profile));
        Length(part, "stiffener_plate.l", written.l, used.l > 0.1 ? used.l : -1.0);
    }
    void Flanges(const char* part, const Steel_Profile& written, const Steel_Profile& used) {
        Length(part, "profile.d5", written.d5, used.d5);
        Length(part, "profile.d6", written.d6, used.d6);
    }
    // A seam written as another kind of weld than the one computed (an
    // end plate's seams are fillet welds): written kind ê the fillet with
    // its throat.
    void Weld(const char* part, const char* field, const Weld_Seam& written,
              const Weld_Seam& used) {
        // Only a change of kind is noted; a seam of the same kind with another throat passes
        // without a line.
        if (written.kind == used.kind) return;
        static const char* const kinds[] = {"Kehlnaht", "Schlitznaht", "Stumpfnaht",
                                            "Lochschweißung"_cp};
        const auto name = [](int kind) {
            // The range test protects the array index, and a kind outside it is called "Naht". The
            // names must stay in the order of the kinds from kWeld_Fillet to kWeld_Plug.
            return kind >= kWeld_Fillet && kind <= kWeld_Plug ? kinds[kind] : "Naht";
        };
        char text[64];
        if (used.a > 0.1)
            std::snprintf(text, sizeof text, " a = %.1lf mm", used.a);
        else
            std::snprintf(text, sizeof text, " (a = 0 mm: keine Naht)");
        lines.push_back(std::string(part) + ": " + field + " = " + name(written.kind) + " ê "_cp +
                        name(used.kind) + text);
    }
};

// b is the record before the preparation and a the one after it. A switch that Joint_Prepare or
// the data check newly sets needs a line here to appear in the log.
void Option_Notes(Replaced_Notes& n, const Joint_Record& b, const Joint_Record& a) {
    const char* part = "Einstellungen";
    n.Int(part, "checks_enabled", b.checks_enabled, a.checks_enabled);
    n.Int(part, "partial_forces_method", b.partial_forces_method, a.partial_forces_method);
    n.Int(part, "welds_with_shear", b.welds_with_shear, a.welds_with_shear);
    n.Int(part, "column_web_panel", b.column_web_panel, a.column_web_panel);
    n.Int(part, "haunch_checks", b.haunch_checks, a.haunch_checks);
    n.Int(part, "component_scope", b.component_scope, a.component_scope);
    n.Int(part, "face_section_with_column", b.face_section_with_column, a.face_section_with_column);
    n.Int(part, "column_forces_from_equilibrium", b.column_forces_from_equilibrium,
          a.column_forces_from_equilibrium);
    n.Int(part, "no_weld_component", b.no_weld_component, a.no_weld_component);
    n.Int(part, "buckling_check", b.buckling_check, a.buckling_check);
    n.Int("Teilsicherheitsbeiwerte", "standard", b.safety_factors.standard,
          a.safety_factors.standard);
    const Joint_Connection &cb = b.connection, &ca = a.connection;
    n.Int(part, "rows_individually", cb.rows_individually, ca.rows_individually);
    n.Int(part, "tension_bolts_elastic", cb.tension_bolts_elastic, ca.tension_bolts_elastic);
    n.Int(part, "auto_bolt_groups", cb.auto_bolt_groups, ca.auto_bolt_groups);
    n.Int(part, "bolt_distance_check", cb.bolt_distance_check, ca.bolt_distance_check);
    n.Int(part, "limit_bolt_resistance", cb.limit_bolt_resistance, ca.limit_bolt_resistance);
    n.Int(part, "tstub_welds", cb.tstub_welds, ca.tstub_welds);
    n.Int(part, "tstub_alternative", cb.tstub_alternative, ca.tstub_alternative);
    n.Int(part, "check_corresponding_row", cb.check_corresponding_row, ca.check_corresponding_row);
    n.Int(part, "simplified_shear", cb.simplified_shear, ca.simplified_shear);
    n.Int(part, "no_block_tearing", cb.no_block_tearing, ca.no_block_tearing);
    n.Int(part, "plate_shear_check", cb.plate_shear_check, ca.plate_shear_check);
    n.Int(part, "groups_all_rel_row1", cb.groups_all_rel_row1, ca.groups_all_rel_row1);
    // If the uniform bolt does not count, its switches have no bearing on the joint, and a change
    // to them would only mislead the reader of the log.
    if (Joint_Uniform_Bolt_Counts(&a)) {
        n.Int("Einheitliche Schraube", "slip_resistant", b.uniform_bolt.slip_resistant,
              a.uniform_bolt.slip_resistant);
        n.Int("Einheitliche Schraube", "large_wrench", b.uniform_bolt.large_wrench,
              a.uniform_bolt.large_wrench);
    }
}

void Side_Notes(Replaced_Notes& n, const char* part, const Joint_Side& b, const Joint_Side& a) {
    // The record after the preparation decides which parts are in use, so values written for a
    // part the joint does not have give no notes.
    const bool bolted = a.connection_kind == kConnection_End_Plate ||
                        a.connection_kind == kConnection_Flange_Angles;
    n.Flanges(part, b.beam.profile, a.beam.profile);
    if (bolted) {
        n.Int(part, "tension_rows_top", b.tension_rows_top, a.tension_rows_top);
        n.Int(part, "tension_rows_bottom", b.tension_rows_bottom, a.tension_rows_bottom);
        n.Int(part, "shear_rows_top", b.shear_rows_top, a.shear_rows_top);
        n.Int(part, "shear_rows_bottom", b.shear_rows_bottom, a.shear_rows_bottom);
        n.Length(part, "column_end_e1", b.column_end_e1, a.column_end_e1);
    }
    if (a.connection_kind == kConnection_End_Plate) {
        n.Weld(part, "weld_flange_top", b.weld_flange_top, a.weld_flange_top);
        n.Weld(part, "weld_web", b.weld_web, a.weld_web);
        n.Weld(part, "weld_flange_bottom", b.weld_flange_bottom, a.weld_flange_bottom);
    }
    if (a.has_packing && bolted) {
        n.Length(part, "packing_plate.b", b.packing_plate.b, a.packing_plate.b);
        n.Length(part, "packing_plate.l", b.packing_plate.l, a.packing_plate.l);
    }
    // Here and below, a used value of 0.1 mm or less is turned into -1, the sign for Length to
    // print "abgeleitet" instead of 0.0 mm.
    if (a.rib) n.Length(part, "rib_cope", b.rib_cope, a.rib_cope > 0.1 ? a.rib_cope : -1);
    const Beam_Member &bb = b.beam, &ab = a.beam;
    if (ab.web_plate_count > 0) {
        n.Length(part, "web_plate.b", bb.web_plate.b, ab.web_plate.b > 0.1 ? ab.web_plate.b : -1);
        n.Length(part, "web_plate.l", bb.web_plate.l, ab.web_plate.l > 0.1 ? ab.web_plate.l : -1);
    }
    if (ab.stiffeners > 0) {
        n.Length(part, "stiffener_cope", bb.stiffener_cope,
                 ab.stiffener_cope > 0.1 ? ab.stiffener_cope : -1);
        n.Stiffener(part, bb.stiffener_plate, ab.stiffener_plate, ab.profile);
    }
}

}  // namespace

std::vector<std::string> Joint_Replaced_Value_Notes(const Joint_Record& before,
                                                    const Joint_Record& after) {
    Replaced_Notes n;
    Option_Notes(n, before, after);
    const Joint_Connection &cb = before.connection, &ca = after.connection;
    const Column_Member &colb = cb.column, &cola = ca.column;
    // A beam splice gets no column notes, whatever its column fields contain.
    const bool column = !(ca.joint_type == kJoint_Beam_Splice);
    if (column) {
        n.Flanges("Stütze"_cp, colb.profile, cola.profile);
        if (cola.web_plate_count > 0) {
            n.Length("Stütze"_cp, "web_plate.b", colb.web_plate.b,
                     cola.web_plate.b > 0.1 ? cola.web_plate.b : -1);
            n.Length("Stütze"_cp, "web_plate.l", colb.web_plate.l,
                     cola.web_plate.l > 0.1 ? cola.web_plate.l : -1);
        }
        if (cola.stiffeners > 0) {
            n.Length("Stütze"_cp, "stiffener_cope", colb.stiffener_cope,
                     cola.stiffener_cope > 0.1 ? cola.stiffener_cope : -1);
            n.Stiffener("Stütze"_cp, colb.stiffener_plate, cola.stiffener_plate, cola.profile);
        }
    }
    if (ca.joint_side != kSide_Left) Side_Notes(n, "Anschluss rechts", cb.right, ca.right);
    if (ca.joint_side != kSide_Right) Side_Notes(n, "Anschluss links", cb.left, ca.left);
    // The written thickness is tested because simple mode sets the used one to 0, and a test on
    // that would suppress all three notes. If it stays 0, a written t = 10 and b = 100 give "10.0
    // mm ê 0.0 mm" for t and "100.0 mm ê abgeleitet" for b.
    if (cb.tension_plate.t > 0.1) {
        n.Length("Zugblech", "tension_plate.t", cb.tension_plate.t, ca.tension_plate.t);
        n.Length("Zugblech", "tension_plate.b", cb.tension_plate.b,
                 ca.tension_plate.b > 0.1 ? ca.tension_plate.b : -1);
        n.Length("Zugblech", "tension_plate.l", cb.tension_plate.l,
                 ca.tension_plate.l > 0.1 ? ca.tension_plate.l : -1);
    }
    // The preparation leaves this plate's thickness alone, so here the used value can tell whether
    // the plate exists.
    if (ca.intermediate_plate.t > 0.1) {
        n.Length("Zwischenblech", "intermediate_plate.b", cb.intermediate_plate.b,
                 ca.intermediate_plate.b > 0.1 ? ca.intermediate_plate.b : -1);
        n.Length("Zwischenblech", "intermediate_plate.l", cb.intermediate_plate.l,
                 ca.intermediate_plate.l > 0.1 ? ca.intermediate_plate.l : -1);
    }
    return n.lines;
}
