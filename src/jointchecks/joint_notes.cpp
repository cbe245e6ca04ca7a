// Notes on what the computation of a joint does not cover and on the
// simplifications it makes ("Hinweise").

#include <algorithm>
#include <cmath>
#include <functional>

#include "components/component_shared.h"
#include "jointchecks/final_result.h"
#include "parts/buckling_premises.h"
#include "platform/cp850.h"
#include "platform/wrx_env.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kRad = 0.017453292519943295;

struct Note_Scope {
    const Joint_Record& j;
    const Joint_Connection& c;
    int type, variant;
    bool splice;
    // Some present side fulfils the condition.
    bool Any(const std::function<bool(const Joint_Side&)>& test) const {
        if (c.joint_side != kSide_Left && test(c.right)) return true;
        if (c.joint_side != kSide_Right && test(c.left)) return true;
        return false;
    }
};

bool Bolted(const Joint_Side& s) {
    return s.connection_kind >= kConnection_End_Plate;
}
bool End_Plate(const Joint_Side& s) {
    return s.connection_kind == kConnection_End_Plate;
}
bool Haunch_Rolled(const Joint_Side& s) {
    return s.beam.has_haunch && s.beam.profile.rolled;
}

int Rows_With_Bolts(const Joint_Side& s) {
    int n = 0;
    for (int i = 0; i < std::min(s.row_count, kJoint_Max_Rows); ++i) n += s.row_bolts[i] >= 1;
    return n;
}

// Note texts; a line of a hint goes through Print_Hint_Line.
void Line(FILE* file, const char* text) {
    OLI_Printf(file, "%s%s", OLI_Line_Prefix, text);
}

}  // namespace

int Joint_Notes_Print(const Joint_Record* joint, FILE* file, int mode) {
    if (!file || !joint) return 0;
    const int application = CurOb_Application_Number();
    if (application == 155 || application == 167 || application == 168) return 0;
    const Joint_Connection& c = joint->connection;
    const Note_Scope n{*joint, c, c.joint_type, c.variant, c.joint_type == kJoint_Beam_Splice};
    const bool corner = n.type == kJoint_Frame_Corner, t_joint = n.type == kJoint_T_Joint;
    const Column_Member& col = c.column;

    bool on[39] = {};
    on[1] = n.type == kJoint_Beam_Column &&
            n.Any([](const Joint_Side& s) { return Bolted(s) && s.column_end_e1 > 0.1; });
    on[2] = n.Any([](const Joint_Side& s) {
        return End_Plate(s) && s.bolts_per_row == 4 && Rows_With_Bolts(s) >= 4;
    });
    on[3] =
        !joint->partial_forces_method && c.limit_bolt_resistance && n.Any([&](const Joint_Side& s) {
            return End_Plate(s) || (s.connection_kind == kConnection_Welded && n.variant == 1 &&
                                    s.beam.has_end_plate_splice);
        });
    on[4] = n.Any([](const Joint_Side& s) {
        const double flange = std::min(s.beam.profile.d3, s.beam.profile.d5);
        return End_Plate(s) && s.has_thermal_layer && s.end_plate.b - 2.0 * s.edge_e2 > flange;
    });
    on[5] = Profile_Lacks_Two_Flanges(&col.profile) ||
            n.Any([](const Joint_Side& s) { return Profile_Lacks_Two_Flanges(&s.beam.profile); });
    on[6] = application == 161 && !joint->component_method && !joint->partial_forces_method;
    on[7] = joint->component_scope == 1;
    on[8] = corner && c.joint_side == kSide_Left;
    on[9] = (corner || t_joint) && n.variant == 2;
    on[10] = t_joint && n.variant == 2 && joint->stiffener_checks && n.Any([](const Joint_Side& s) {
        return s.beam.stiffeners && std::fabs(s.beam.beam_angle) > 0.1;
    });
    on[11] = n.Any([](const Joint_Side& s) { return Bolted(s) && s.bolt.preloaded; });
    on[12] = !c.bolt_distance_check && n.Any(Bolted);
    on[13] = n.Any(Haunch_Rolled);
    on[14] = n.splice &&
             n.Any([](const Joint_Side& s) { return s.connection_kind == kConnection_Welded; });
    on[15] =
        joint->component_method && c.rows_individually && c.tension_bolts_elastic && n.Any(Bolted);
    on[16] = !joint->check_face_section || (!n.splice && !joint->face_section_with_column);
    on[17] =
        n.Any([](const Joint_Side& s) { return s.connection_kind == kConnection_Cover_Plates; });
    on[18] = !joint->haunch_checks && n.Any([](const Joint_Side& s) { return s.beam.has_haunch; });
    on[19] = n.type == kJoint_Beam_Column && !joint->column_web_panel;
    on[20] = (!n.splice && !col.profile.rolled) ||
             n.Any([](const Joint_Side& s) { return !s.beam.profile.rolled; });
    on[21] = on[13];
    on[22] = !n.splice && col.web_plate_count >= 1 && col.web_plate_weld < 0.001;
    on[23] = !c.tstub_welds && n.Any(End_Plate);
    on[24] = !c.angle_leg_bending && n.Any([](const Joint_Side& s) {
        return s.connection_kind == kConnection_Flange_Angles;
    });
    on[25] = !joint->check_welds &&
             n.Any([](const Joint_Side& s) { return s.connection_kind == kConnection_Welded; });
    on[26] = (!n.splice && !joint->stiffener_checks && col.stiffeners) ||
             (!joint->stiffener_checks && joint->haunch_checks &&
              n.Any([](const Joint_Side& s) { return s.beam.has_haunch && s.beam.stiffeners; }));
    on[27] = corner && n.variant != 3 && !joint->buckling_check;
    const bool panel_computed = joint->component_scope == 0 ? joint->column_web_panel != 0
                                : joint->component_scope == 1
                                    ? (joint->selected_components & 1) != 0
                                    : false;
    on[28] =
        (corner || t_joint) && n.variant != 3 && !joint->elastic_shear_panel && !panel_computed;
    on[29] = (!n.splice && Value_In_Range_0_To_2_5(col.stiffener_plate.t)) ||
             n.Any([](const Joint_Side& s) {
                 return s.beam.stiffeners && Value_In_Range_0_To_2_5(s.beam.stiffener_plate.t);
             }) ||
             (!n.splice && col.stiffeners && n.Any([](const Joint_Side& s) {
                 return s.intermediate_stiffeners_given &&
                        Value_In_Range_0_To_2_5(s.intermediate_stiffener_thickness);
             }));
    on[30] = c.joint_side == kSide_Both &&
             (n.type == kJoint_Beam_Column || (t_joint && n.variant == 1)) && col.stiffeners &&
             col.extra_stiffeners;
    // 31: the record has no switch that turns the check of web-plate dimensions off.
    on[32] = !c.tstub_alternative && n.Any(Bolted);
    on[33] = !c.check_corresponding_row && n.Any([](const Joint_Side& s) {
        return End_Plate(s) &&
               (s.first_row_edge < s.end_plate_top || s.last_row_edge < s.end_plate_bottom);
    });
    on[34] = t_joint && c.beam_gap > 0.1 &&
             n.Any([](const Joint_Side& s) { return s.beam.profile.type != kType_Flat_Bar; });
    on[35] = (corner || t_joint) && (n.variant == 1 || n.variant == 2) &&
             c.head_plate_thickness > 0.1 && !c.head_plate_effective && n.Any(End_Plate);
    on[36] = on[17];
    on[37] = joint->welds_with_shear && joint->component_method && c.simplified_shear &&
             n.Any(End_Plate);
    on[38] = c.has_tension_plate != 0;

    if (mode == 1) {
        if (on[1] || on[2] || on[4] || on[5] || on[6] || on[7])
            Print_Hint_Line(
                file,
                "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"_cp);
        return 0;
    }

    static const int kWeight[39] = {0, 2, 1, 2, 2, 1, 1, 1, 1, 3, 2, 1, 1, 3, 1, 1, 1, 2, 1, 1,
                                    1, 1, 1, 1, 1, 1, 2, 1, 1, 3, 1, 2, 1, 1, 1, 1, 0, 1, 1};
    int count = 0;
    for (int k = 1; k <= 38; ++k)
        if (on[k] && k != 10) count += kWeight[k];
    if (on[9] && on[10]) count += kWeight[10];
    if (count == 0) return 0;

    OLI_Printf(file, "%s╬_Hinweis%s\n"_cp, OLI_Line_Prefix, count != 1 ? "e" : "");
    const char* purple = Markup_Color_Purple();
    const char* reset = Markup_Color_Reset();
    if (on[1]) {
        Line(file,
             "Es wird der Anschluss eines Trägers an eine durchlaufende Stütze nachgewiesen.\n"_cp);
        Print_Hint_Line(
            file,
            "  Zur vollständigen Bemessung eines Stützenendes sind ggf. weitere Nachweise "
            "erforderlich"_cp);
    }
    if (on[2]) {
        OLI_Printf(file,
                   "%s%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht "
                   "untersucht,%s\n"_cp,
                   OLI_Line_Prefix, purple, reset);
        Print_Hint_Line(file, "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp);
    }
    if (on[3]) {
        Line(file,
             "Für die Berechnung der Anschlusstragfähigkeit mit der Komponentenmethode wird bei "
             "geschraubten\n"_cp);
        Line(file,
             "  Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC "
             "3-konform!).\n"_cp);
    }
    if (on[4]) {
        OLI_Printf(
            file,
            "%s%sNachweis der Trennschicht: Kein ausgeprägtes bzw. passendes Doppel-T-Profil "
            "vorhanden,%s\n"_cp,
            OLI_Line_Prefix, purple, reset);
        Print_Hint_Line(file, "  das Berechnungsverfahren ist ggf. nicht zulässig"_cp);
    }
    if (on[5])
        Print_Hint_Line(file,
                        "Es können nur Verbindungen von Doppel-T-Profilen mit 2 ausgeprägten "
                        "Flanschen berechnet werden"_cp);
    if (on[6])
        Print_Hint_Line(file,
                        "Es wird nur Grundkomponente 15 nachgewiesen, die Tragfähigkeit der "
                        "Verbindung ist ggf. nicht gewährleistet"_cp);
    else if (on[7])
        Print_Hint_Line(file,
                        "Es sind einzelne Grundkomponenten ausgewählt, die ggf. die Tragfähigkeit "
                        "der Verbindung nicht gewährleisten"_cp);
    if (on[8]) {
        Line(file,
             "Ein linksseitiger Anschluss wird in einen rechtsseitigen transformiert. Alle "
             "Bezeichnungen und\n");
        Line(file, "  Meldungen beziehen sich auf dieses Berechnungsmodell.\n");
    }
    if (on[9]) {
        Line(file,
             "Die Berechnung einer Verbindung mit liegendem Anschluss (Variante 2) erfolgt für das "
             "gedrehte Modell,\n"_cp);
        Line(file,
             "  d.h. nachfolgend sind Träger und Stütze sowie die Schnittgrößen vertauscht.\n"_cp);
        Line(file,
             "  Alle Bezeichnungen und Meldungen beziehen sich auf dieses Berechnungsmodell.\n");
        if (on[10]) {
            // The side that the joint side names; a two-sided joint takes the right one.
            const Joint_Side& s = c.joint_side == kSide_Left ? c.left : c.right;
            Line(file,
                 "Die Stegsteifen sind senkrecht zur Trägerachse angeordnet. Werden sie jedoch "
                 "parallel zur Stützenachse\n"_cp);
            OLI_Printf(
                file,
                "%s  angebracht, ist die Ausnutzung der Steifen mit dem Faktor 1/cos(║╬\\b╬r) "
                "= %.2lf zu vergrößern.\n"_cp,
                OLI_Line_Prefix, 1.0 / std::cos(s.beam.face_angle * kRad));
        }
    }
    if (on[11]) {
        Line(file,
             "Der Nachweis der Verbindung nach EC 3-1-8 erfolgt ohne Berücksichtigung der "
             "Vorspannkräfte.\n"_cp);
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
    if (on[12]) Line(file, "Schraubenabstände werden ╬_nicht╬r überprüft.\n"_cp);
    if (on[13]) {
        Line(file,
             "Bei gevouteten Trägern wird der untere Flansch des Trägerprofils nicht "
             "berücksichtigt. Es wird ein fiktives\n"_cp);
        Line(file,
             "  Profil aus dem oberen Trägerflansch, dem Trägersteg und dem Voutenflansch "
             "gebildet.\n"_cp);
        Line(file,
             "  Lediglich bei der Berechnung des Stirnblechs geht der untere Trägerflansch als "
             "Zwischensteife ein.\n"_cp);
    }
    if (on[14])
        Line(file,
             "Die Biegetragfähigkeit der Verbindung entspricht der Tragfähigkeit der Schweißnähte "
             "in der Verbindung.\n"_cp);
    if (on[15])
        Line(file,
             "Die relevanten Schraubenreihen werden je Lastkombination aus der elastischen Zugzone "
             "ermittelt.\n");
    if (on[16]) Line(file, "Die Querschnittsprofile werden nicht nachgewiesen.\n");
    if (on[17]) Line(file, "Beulen wird nicht untersucht.\n");
    if (on[18]) Line(file, "Der Anschluss der Voute an den Träger wird nicht nachgewiesen.\n"_cp);
    if (on[19]) Line(file, "Das Stützenstegfeld wird nicht nachgewiesen.\n"_cp);
    if (on[20])
        Line(file, "Die Schweißnähte des geschweißten Profils werden nicht nachgewiesen.\n"_cp);
    if (on[21]) Line(file, "Die Schweißnähte des Voutenprofils werden nicht nachgewiesen.\n"_cp);
    if (on[22]) Line(file, "Die Schweißnähte der Stegbleche werden nicht nachgewiesen.\n"_cp);
    if (on[23])
        Line(file,
             "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht "
             "berücksichtigt.\n"_cp);
    if (on[24])
        Line(file,
             "Der an der Stütze anliegende Winkelschenkel wird nicht auf Biegung "
             "nachgewiesen.\n"_cp);
    if (on[25]) Line(file, "Die Schweißnähte werden nicht überprüft.\n"_cp);
    if (on[26]) Line(file, "Stegsteifen werden nicht nachgewiesen.\n");
    if (on[27]) Line(file, "Platten- und Schubbeulen wird nicht untersucht.\n");
    if (on[28]) Line(file, "Das Schubfeld wird nicht untersucht.\n");
    if (on[29]) Line(file, "Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert.\n");
    if (on[30])
        Line(file,
             "Die zusätzlichen Stegsteifen in Höhe der inneren Trägerflansche werden nicht "
             "nachgewiesen.\n"_cp);
    if (on[32])
        Line(file,
             "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n"_cp);
    if (on[33])
        Line(file,
             "Zur Schraubenreihe im Überstand ist eine korrespondierende Reihe zwischen den "
             "Trägerflanschen erforderlich.\n"_cp);
    if (on[34]) Line(file, "Die Gurtlaschen werden nicht auf Biegung nachgewiesen.\n");
    if (on[35]) Line(file, "Die Kopfplatte ist statisch nicht wirksam.\n");
    if (on[36]) Line(file, "Blockversagen von Schraubengruppen wird nicht untersucht.\n");
    if (on[37])
        Line(file,
             "Die vereinfachte Berechnung der Querkrafttragfähigkeit berücksichtigt alle "
             "Schraubenreihen.\n"_cp);
    if (on[38])
        Line(file,
             "Die Zuglasche ist nur bei negativem Moment (Zugseite oben) wirksam. Sie übernimmt "
             "den Zuganteil aus Moment und Normalkraft."_cp);
    return count;
}
