// Notes on what the computation of a joint does not cover and on the
// simplifications it makes ("Hinweise").

#include <algorithm>
#include <cmath>
#include <functional>

#include "components/component_shared.h"
#include "foundation/constants.h"
#include "jointchecks/final_result.h"
#include "parts/buckling_premises.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/wrx_env.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Highest note number in the table. It sizes the flag array in Joint_Notes_Print, which is indexed
// directly by note number, so a note numbered 39 would write past the end of that array unless
// this constant grows with it.
constexpr int kMax_Note = 38;

// Bundles what the note conditions may look at during one call of Joint_Notes_Print. It holds
// references into the joint record, so it must not outlive that record. The three flags at the end
// come from comparing the same joint type, which saves the conditions from repeating the
// comparison.
struct Note_Scope {
    const Joint_Record& j;
    const Joint_Connection& c;
    const Column_Member& col;
    int application;
    int type, variant;
    bool splice, corner, t_joint;
    // Some present side fulfils the condition.
    bool Any(const std::function<bool(const Joint_Side&)>& test) const {
        // A side is skipped when the joint side names the opposite one. Data left in the record of
        // a side that does not exist can therefore not switch a note on. With kSide_Both the right
        // side is tested first and the left one only if the right one fails.
        if (c.joint_side != kSide_Left && test(c.right)) return true;
        if (c.joint_side != kSide_Right && test(c.left)) return true;
        return false;
    }
};

// Relies on the order of the connection kinds: every kind from the end plate upwards counts as
// bolted. A new kind without bolts has to sort below kConnection_End_Plate, or notes 1, 11, 12, 15
// and 32 would appear for it.
bool Bolted(const Joint_Side& s) {
    return s.connection_kind >= kConnection_End_Plate;
}
bool End_Plate(const Joint_Side& s) {
    return s.connection_kind == kConnection_End_Plate;
}
// Shared by notes 13 and 21, so the two appear together. It is the beam profile that must be
// rolled; a haunch on a welded beam triggers neither note.
bool Haunch_Rolled(const Joint_Side& s) {
    return s.beam.has_haunch && s.beam.profile.rolled;
}

// Rows whose bolt count is 0 are left out, so the result can be smaller than row_count: three rows
// with 4, 0 and 4 bolts give 2. The upper bound keeps the index below kJoint_Max_Rows when
// row_count is larger, and a negative row_count gives 0.
int Rows_With_Bolts(const Joint_Side& s) {
    int n = 0;
    for (int i = 0; i < std::min(s.row_count, kJoint_Max_Rows); ++i) n += s.row_bolts[i] >= 1;
    return n;
}

// Note texts; a line of a hint goes through Print_Hint_Line.
void Line(FILE* file, const char* text) {
    // Adds the line prefix but no line break, so a text has to bring its own where one is wanted.
    // The text is passed as an argument and not as the format, so a percent sign in it prints as
    // it stands.
    OLI_Printf(file, "%s%s", OLI_Line_Prefix, text);
}

// Stiffeners of a lying connection (note 10).
void Print_Inclined_Stiffeners(FILE* file, const Note_Scope& n) {
    // The side that the joint side names; a two-sided joint takes the right one.
    const Joint_Side& s = n.c.joint_side == kSide_Left ? n.c.left : n.c.right;
    Line(file,
         "Die Stegsteifen sind senkrecht zur Trägerachse angeordnet. Werden sie jedoch "
         "parallel zur Stützenachse\n"_cp);
    // The face angle is stored in degrees and std::cos expects radians. An angle of 0 gives the
    // factor 1.00, 30 degrees give 1.15 and 60 degrees give 2.00.
    OLI_Printf(file,
               "%s  angebracht, ist die Ausnutzung der Steifen mit dem Faktor 1/cos(║╬\\b╬r) "
               "= %.2lf zu vergrößern.\n"_cp,
               OLI_Line_Prefix, 1.0 / std::cos(s.beam.face_angle * kRadians_Per_Degree));
}

// Preloaded bolts (note 11).
void Print_Preload(FILE* file, const Note_Scope& n) {
    // This sentence holds for all preloaded bolts. The one after it depends on the slip
    // resistance, so the note consists of two lines in either case.
    Line(file,
         "Der Nachweis der Verbindung nach EC 3-1-8 erfolgt ohne Berücksichtigung der "
         "Vorspannkräfte.\n"_cp);
    // One slip-resistant side is enough to print the demand for planned preloading for the whole
    // joint. Otherwise the text merely permits preloading. Bolted is tested again because the bolt
    // data of a welded side must not decide this.
    if (n.Any([](const Joint_Side& s) {
            return Bolted(s) && s.bolt.preloaded && s.bolt.slip_resistant;
        }))
        Line(file,
             "  Bei Nachweisen der Schraubenkategorie E (für Zug), C (für Abscheren) sind "
             "HV-Schrauben planmäßig vorzuspannen.\n"_cp);
    else
        Line(file,
             "  Verbindungen können jedoch mit vorgespannten HV-Schrauben ausgeführt "
             "werden.\n"_cp);
}

// Condition of note 11 and the wider one of two: Print_Preload additionally asks for slip
// resistance to choose the second sentence.
bool Preloaded(const Joint_Side& s) {
    return Bolted(s) && s.bolt.preloaded;
}
bool Welded(const Joint_Side& s) {
    return s.connection_kind == kConnection_Welded;
}
bool Cover_Plates(const Joint_Side& s) {
    return s.connection_kind == kConnection_Cover_Plates;
}

// One note: when it applies, its text and how many lines it counts for the
// heading ("Hinweis" or "Hinweise").  A note printed in full lines is its
// purple first line (then a closing hint line), or its lines (then a hint
// line); a note with figures has its own printer.
struct Note {
    // Index of the note's flag and the value that unless refers to. It must be unique and lie
    // between 1 and kMax_Note, since two entries with one number would overwrite each other's
    // flag.
    int number;
    // The sum of the weights decides between singular and plural and is what Joint_Notes_Print
    // returns. Note 36 can have weight 0 because it has the same condition as note 17, whose
    // weight of 2 covers both.
    int weight;
    // Read in mode 1 only, where one marked note that applies is enough to print the general
    // warning.
    bool overall;  // the total resistance of the connection may not be ensured
    // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever a
    // condition needs has to be reachable through Note_Scope.
    bool (*on)(const Note_Scope& n);
    // Written without a line break at its end, because Print_Note appends the break after
    // resetting the colour.
    const char* purple = nullptr;
    // Empty slots are null and are skipped when printing. A fourth line needs a larger array.
    const char* lines[3] = {};
    const char* hint = nullptr;
    // When set, Print_Note calls this and ignores purple, lines and hint, so an entry with its own
    // printer leaves those empty.
    void (*print)(FILE* file, const Note_Scope& n) = nullptr;
    // Holds a note number; 0 means that nothing suppresses the note. Note 7 uses it to give way to
    // the more specific note 6.
    int unless = 0;  // not printed when this note applies
};

// Table order is print order. The designated initialisers have to follow the member order of Note,
// otherwise the table does not compile. Texts with umlauts or markup characters carry the _cp
// suffix, while pure ASCII texts can do without it.
const Note kNotes[] = {
    {.number = 1,
     .weight = 2,
     .overall = true,
     .on =
         [](const Note_Scope& n) {
             // The threshold of 0.1 separates a given end distance from one left at 0. A
             // beam-to-column joint without such a distance, or with a welded connection, does not
             // get the note.
             return n.type == kJoint_Beam_Column &&
                    n.Any([](const Joint_Side& s) { return Bolted(s) && s.column_end_e1 > 0.1; });
         },
     .lines = {"Es wird der Anschluss eines Trägers an eine durchlaufende Stütze "
               "nachgewiesen.\n"_cp},
     .hint = "  Zur vollständigen Bemessung eines Stützenendes sind ggf. weitere Nachweise "
             "erforderlich"_cp},
    {.number = 2,
     .weight = 1,
     .overall = true,
     .on =
         [](const Note_Scope& n) {
             // Rows_With_Bolts is used here and not row_count, so empty rows do not count: five
             // rows of which one is empty still reach the limit of 4, five rows of which two are
             // empty do not.
             return n.Any([](const Joint_Side& s) {
                 return End_Plate(s) && s.bolts_per_row == 4 && Rows_With_Bolts(s) >= 4;
             });
         },
     .purple = "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht "
               "untersucht,"_cp,
     .hint = "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp},
    {.number = 3,
     .weight = 2,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // Applies while the bolt resistance is limited and the partial forces method is off.
             // Besides end plates it covers a welded side in variant 1 whose beam has an end-plate
             // splice, because that splice is a bolted end plate as well.
             return !n.j.partial_forces_method && n.c.limit_bolt_resistance &&
                    n.Any([&](const Joint_Side& s) {
                        return End_Plate(s) ||
                               (Welded(s) && n.variant == 1 && s.beam.has_end_plate_splice);
                    });
         },
     .lines = {"Für die Berechnung der Anschlusstragfähigkeit mit der Komponentenmethode wird "
               "bei geschraubten\n"_cp,
               "  Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC "
               "3-konform!).\n"_cp}},
    {.number = 4,
     .weight = 2,
     .overall = true,
     .on =
         [](const Note_Scope& n) {
             return n.Any([](const Joint_Side& s) {
                 // Compares the width left between the two edge distances with the smaller of d3
                 // and d5. A plate of 200 with e2 = 30 leaves 140, so the note appears for a value
                 // of 135 and stays away for 150.
                 const double flange = std::min(s.beam.profile.d3, s.beam.profile.d5);
                 return End_Plate(s) && s.has_thermal_layer &&
                        s.end_plate.b - 2.0 * s.edge_e2 > flange;
             });
         },
     .purple = "Nachweis der Trennschicht: Kein ausgeprägtes bzw. passendes Doppel-T-Profil "
               "vorhanden,"_cp,
     .hint = "  das Berechnungsverfahren ist ggf. nicht zulässig"_cp},
    {.number = 5,
     .weight = 1,
     .overall = true,
     .on =
         [](const Note_Scope& n) {
             return Profile_Lacks_Two_Flanges(&n.col.profile) || n.Any([](const Joint_Side& s) {
                 return Profile_Lacks_Two_Flanges(&s.beam.profile);
             });
         },
     .hint = "Es können nur Verbindungen von Doppel-T-Profilen mit 2 ausgeprägten "
             "Flanschen berechnet werden"_cp},
    {.number = 6,
     .weight = 1,
     .overall = true,
     .on =
         [](const Note_Scope& n) {
             // Both calculation methods must be off, which leaves the thermal layer as the subject
             // of the computation. When this holds, note 7 is not printed.
             return n.application == kApp_Thermal_Layer && !n.j.component_method &&
                    !n.j.partial_forces_method;
         },
     .hint = "Es wird nur Grundkomponente 15 nachgewiesen, die Tragfähigkeit der "
             "Verbindung ist ggf. nicht gewährleistet"_cp},
    {.number = 7,
     .weight = 1,
     .overall = true,
     .on = [](const Note_Scope& n) { return n.j.component_scope == 1; },
     .hint = "Es sind einzelne Grundkomponenten ausgewählt, die ggf. die Tragfähigkeit "
             "der Verbindung nicht gewährleisten"_cp,
     .unless = 6},
    {.number = 8,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.corner && n.c.joint_side == kSide_Left; },
     .lines = {"Ein linksseitiger Anschluss wird in einen rechtsseitigen transformiert. Alle "
               "Bezeichnungen und\n",
               "  Meldungen beziehen sich auf dieses Berechnungsmodell.\n"}},
    {.number = 9,
     .weight = 3,
     .overall = false,
     .on = [](const Note_Scope& n) { return (n.corner || n.t_joint) && n.variant == 2; },
     .lines = {"Die Berechnung einer Verbindung mit liegendem Anschluss (Variante 2) erfolgt "
               "für das gedrehte Modell,\n"_cp,
               "  d.h. nachfolgend sind Träger und Stütze sowie die Schnittgrößen "
               "vertauscht.\n"_cp,
               "  Alle Bezeichnungen und Meldungen beziehen sich auf dieses "
               "Berechnungsmodell.\n"}},
    // Only with note 9 (a T-joint of variant 2).
    {.number = 10,
     .weight = 2,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // The stiffener check must be active, since the factor printed by
             // Print_Inclined_Stiffeners refers to the utilisation it yields. Inclinations in both
             // directions count, and angles up to 0.1 are treated as straight.
             return n.t_joint && n.variant == 2 && n.j.stiffener_checks &&
                    n.Any([](const Joint_Side& s) {
                        return s.beam.stiffeners && std::fabs(s.beam.beam_angle) > 0.1;
                    });
         },
     .print = Print_Inclined_Stiffeners},
    {.number = 11,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.Any(Preloaded); },
     .print = Print_Preload},
    {.number = 12,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return !n.c.bolt_distance_check && n.Any(Bolted); },
     .lines = {"Schraubenabstände werden ╬_nicht╬r überprüft.\n"_cp}},
    {.number = 13,
     .weight = 3,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.Any(Haunch_Rolled); },
     .lines = {"Bei gevouteten Trägern wird der untere Flansch des Trägerprofils nicht "
               "berücksichtigt. Es wird ein fiktives\n"_cp,
               "  Profil aus dem oberen Trägerflansch, dem Trägersteg und dem Voutenflansch "
               "gebildet.\n"_cp,
               "  Lediglich bei der Berechnung des Stirnblechs geht der untere Trägerflansch "
               "als Zwischensteife ein.\n"_cp}},
    {.number = 14,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.splice && n.Any(Welded); },
     .lines = {"Die Biegetragfähigkeit der Verbindung entspricht der Tragfähigkeit der "
               "Schweißnähte in der Verbindung.\n"_cp}},
    {.number = 15,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // All three switches and a bolted side are needed; without individually treated rows
             // or the elastic distribution the statement in the text would not describe the
             // computation.
             return n.j.component_method && n.c.rows_individually && n.c.tension_bolts_elastic &&
                    n.Any(Bolted);
         },
     .lines = {"Die relevanten Schraubenreihen werden je Lastkombination aus der elastischen "
               "Zugzone ermittelt.\n"}},
    {.number = 16,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // For a splice check_face_section alone decides. For the other joint types the note
             // also appears when the section check is on but does not include the column, so both
             // switches must be set to keep it away.
             return !n.j.check_face_section || (!n.splice && !n.j.face_section_with_column);
         },
     .lines = {"Die Querschnittsprofile werden nicht nachgewiesen.\n"}},
    {.number = 17,
     .weight = 2,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.Any(Cover_Plates); },
     .lines = {"Beulen wird nicht untersucht.\n"}},
    {.number = 18,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             return !n.j.haunch_checks &&
                    n.Any([](const Joint_Side& s) { return s.beam.has_haunch; });
         },
     .lines = {"Der Anschluss der Voute an den Träger wird nicht nachgewiesen.\n"_cp}},
    {.number = 19,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) { return n.type == kJoint_Beam_Column && !n.j.column_web_panel; },
     .lines = {"Das Stützenstegfeld wird nicht nachgewiesen.\n"_cp}},
    {.number = 20,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // The column profile is left out for a splice, whose computation concerns beams only.
             // The beams of the present sides are tested for every joint type.
             return (!n.splice && !n.col.profile.rolled) ||
                    n.Any([](const Joint_Side& s) { return !s.beam.profile.rolled; });
         },
     .lines = {"Die Schweißnähte des geschweißten Profils werden nicht nachgewiesen.\n"_cp}},
    {.number = 21,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.Any(Haunch_Rolled); },
     .lines = {"Die Schweißnähte des Voutenprofils werden nicht nachgewiesen.\n"_cp}},
    {.number = 22,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // A weld size below 0.001 stands for no weld given. With at least one web plate and a
             // real weld size the note stays away.
             return !n.splice && n.col.web_plate_count >= 1 && n.col.web_plate_weld < 0.001;
         },
     .lines = {"Die Schweißnähte der Stegbleche werden nicht nachgewiesen.\n"_cp}},
    {.number = 23,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return !n.c.tstub_welds && n.Any(End_Plate); },
     .lines = {"Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht "
               "berücksichtigt.\n"_cp}},
    {.number = 24,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             return !n.c.angle_leg_bending && n.Any([](const Joint_Side& s) {
                 return s.connection_kind == kConnection_Flange_Angles;
             });
         },
     .lines = {"Der an der Stütze anliegende Winkelschenkel wird nicht auf Biegung "
               "nachgewiesen.\n"_cp}},
    {.number = 25,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return !n.j.check_welds && n.Any(Welded); },
     .lines = {"Die Schweißnähte werden nicht überprüft.\n"_cp}},
    {.number = 26,
     .weight = 2,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // Two independent cases, both with the stiffener checks off: stiffeners of the
             // column, or stiffeners of a haunched beam while the haunch checks are on. With the
             // haunch checks off the second case stays silent, and note 18 reports the haunch
             // instead.
             return (!n.splice && !n.j.stiffener_checks && n.col.stiffeners) ||
                    (!n.j.stiffener_checks && n.j.haunch_checks && n.Any([](const Joint_Side& s) {
                        return s.beam.has_haunch && s.beam.stiffeners;
                    }));
         },
     .lines = {"Stegsteifen werden nicht nachgewiesen.\n"}},
    {.number = 27,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.corner && n.variant != 3 && !n.j.buckling_check; },
     .lines = {"Platten- und Schubbeulen wird nicht untersucht.\n"}},
    {.number = 28,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // Where the answer comes from depends on the component scope. Scope 0 follows the
             // column_web_panel switch, scope 1 takes bit 0 of the selected components, and any
             // other scope computes no panel. A selection of 5 (binary 101) contains the bit, a
             // selection of 6 (binary 110) does not.
             const bool panel_computed = n.j.component_scope == 0 ? n.j.column_web_panel != 0
                                         : n.j.component_scope == 1
                                             ? (n.j.selected_components & 1) != 0
                                             : false;
             // The elastic shear panel check is a second way to cover the panel, so the note needs
             // both ways to be absent. Variant 3 is exempt, as in note 27.
             return (n.corner || n.t_joint) && n.variant != 3 && !n.j.elastic_shear_panel &&
                    !panel_computed;
         },
     .lines = {"Das Schubfeld wird nicht untersucht.\n"}},
    {.number = 29,
     .weight = 3,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // Three thicknesses can trigger the note: the column's stiffener plate, the beam's
             // stiffener plate and the intermediate stiffener. The beam's plate counts only
             // together with its stiffener flag, the intermediate stiffener only if it is given
             // and the column has stiffeners.
             return (!n.splice && Value_In_Range_0_To_2_5(n.col.stiffener_plate.t)) ||
                    n.Any([](const Joint_Side& s) {
                        return s.beam.stiffeners &&
                               Value_In_Range_0_To_2_5(s.beam.stiffener_plate.t);
                    }) ||
                    (!n.splice && n.col.stiffeners && n.Any([](const Joint_Side& s) {
                        return s.intermediate_stiffeners_given &&
                               Value_In_Range_0_To_2_5(s.intermediate_stiffener_thickness);
                    }));
         },
     .lines = {"Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert.\n"}},
    {.number = 30,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // The inner beam flanges that the text speaks of exist only with a beam on both
             // sides, hence the test for kSide_Both.
             return n.c.joint_side == kSide_Both &&
                    (n.type == kJoint_Beam_Column || (n.t_joint && n.variant == 1)) &&
                    n.col.stiffeners && n.col.extra_stiffeners;
         },
     .lines = {"Die zusätzlichen Stegsteifen in Höhe der inneren Trägerflansche werden "
               "nicht nachgewiesen.\n"_cp}},
    // 31: the record has no switch that turns the check of web-plate dimensions off.
    {.number = 32,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return !n.c.tstub_alternative && n.Any(Bolted); },
     .lines = {"Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem "
               "Standard-Verfahren.\n"_cp}},
    {.number = 33,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // A row edge distance smaller than the overhang of the plate means that the row sits
             // in the overhang: with an overhang of 80 a first row at 40 triggers the note, one at
             // 120 does not. Top and bottom are tested separately, and one of them is enough.
             return !n.c.check_corresponding_row && n.Any([](const Joint_Side& s) {
                 return End_Plate(s) && (s.first_row_edge < s.end_plate_top ||
                                         s.last_row_edge < s.end_plate_bottom);
             });
         },
     .lines = {"Zur Schraubenreihe im Überstand ist eine korrespondierende Reihe zwischen "
               "den Trägerflanschen erforderlich.\n"_cp}},
    {.number = 34,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // A gap of up to 0.1 counts as no gap. Flat bars are excluded by their profile type,
             // so the note needs a side with another profile.
             return n.t_joint && n.c.beam_gap > 0.1 && n.Any([](const Joint_Side& s) {
                 return s.beam.profile.type != kType_Flat_Bar;
             });
         },
     .lines = {"Die Gurtlaschen werden nicht auf Biegung nachgewiesen.\n"}},
    {.number = 35,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // A thickness above 0.1 stands for an existing head plate, so the note does not
             // appear for joints that have none.
             return (n.corner || n.t_joint) && (n.variant == 1 || n.variant == 2) &&
                    n.c.head_plate_thickness > 0.1 && !n.c.head_plate_effective && n.Any(End_Plate);
         },
     .lines = {"Die Kopfplatte ist statisch nicht wirksam.\n"}},
    {.number = 36,
     .weight = 0,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.Any(Cover_Plates); },
     .lines = {"Blockversagen von Schraubengruppen wird nicht untersucht.\n"}},
    {.number = 37,
     .weight = 1,
     .overall = false,
     .on =
         [](const Note_Scope& n) {
             // Matches Bolt_Shear_Check, which does not reduce the rows for tension when
             // simplified_shear is set and keeps the shear resistance as it was stored.
             return n.j.welds_with_shear && n.j.component_method && n.c.simplified_shear &&
                    n.Any(End_Plate);
         },
     .lines = {"Die vereinfachte Berechnung der Querkrafttragfähigkeit berücksichtigt alle "
               "Schraubenreihen.\n"_cp}},
    {.number = 38,
     .weight = 1,
     .overall = false,
     .on = [](const Note_Scope& n) { return n.c.has_tension_plate != 0; },
     .lines = {"Die Zuglasche ist nur bei negativem Moment (Zugseite oben) wirksam. Sie "
               "übernimmt den Zuganteil aus Moment und Normalkraft."_cp}},
};

// Prints one note in a fixed order: coloured first line, plain lines, closing hint. A printer of
// its own replaces all of them. Whether the note applies has been decided by the caller.
void Print_Note(FILE* file, const Note& note, const Note_Scope& n) {
    if (note.print) return note.print(file, n);
    // Colour and reset are written in one call, so the purple cannot run on into the following
    // line.
    if (note.purple)
        OLI_Printf(file, "%s%s%s%s\n", OLI_Line_Prefix, Markup_Color_Purple(), note.purple,
                   Markup_Color_Reset());
    for (const char* line : note.lines)
        if (line) Line(file, line);
    if (note.hint) Print_Hint_Line(file, note.hint);
}

}  // namespace

// Works in two modes. Mode 1 prints at most one general warning and returns 0; any other mode
// prints the heading with all notes that apply and returns the sum of their weights. Without a
// file or a joint nothing is printed and the result is 0.
int Joint_Notes_Print(const Joint_Record* joint, FILE* file, int mode) {
    if (!file || !joint) return 0;
    const int application = CurOb_Application_Number();
    // Stops before the mode is looked at, so these applications do not get the general warning of
    // mode 1 either.
    if (Application_In(application, kApps_Without_Notes)) return 0;
    const Joint_Connection& c = joint->connection;
    // Initialised by position, so the order must match the members of Note_Scope. Application,
    // type and variant are neighbouring integers, and the compiler would not notice if two of them
    // were swapped.
    const Note_Scope n{*joint,
                       c,
                       c.column,
                       application,
                       c.joint_type,
                       c.variant,
                       c.joint_type == kJoint_Beam_Splice,
                       c.joint_type == kJoint_Frame_Corner,
                       c.joint_type == kJoint_T_Joint};
    // One element more than the highest number, so that a note number is the index; elements 0 and
    // 31 stay false. All conditions are evaluated before anything is printed, because the heading
    // needs the sum of the weights and unless can refer to any entry of the table.
    bool on[kMax_Note + 1] = {};
    for (const Note& note : kNotes) on[note.number] = note.on(n);

    // The warning refers to the notes for details and does not name one, so the loop stops at the
    // first marked note. The return value 0 does not tell whether the line was printed.
    if (mode == 1) {
        for (const Note& note : kNotes) {
            if (note.overall && on[note.number]) {
                Print_Hint_Line(
                    file,
                    "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"_cp);
                break;
            }
        }
        return 0;
    }

    int count = 0;
    for (const Note& note : kNotes)
        if (on[note.number]) count += note.weight;
    // Leaves before the heading, so no empty section appears. Note 36 with its weight of 0 cannot
    // get lost here, since note 17 applies whenever it does.
    if (count == 0) return 0;

    // The plural follows the weight and not the number of notes: note 12 alone gives 1 and
    // "Hinweis", note 9 alone gives 3 and "Hinweise".
    OLI_Printf(file, "%s╬_Hinweis%s\n"_cp, OLI_Line_Prefix, count != 1 ? "e" : "");
    // The suppressing note is looked up in the finished flags, so it may stand before or after the
    // suppressed one in the table.
    for (const Note& note : kNotes)
        if (on[note.number] && !(note.unless && on[note.unless])) Print_Note(file, note, n);
    return count;
}
