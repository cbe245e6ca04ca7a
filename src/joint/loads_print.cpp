/*
 * Turns the stored forces of the load combinations into print markup. Loads_Print_Tables takes the
 * array that the input mode puts in force, sets the sketch beside the heading and hands over to
 * Print_List or Print_Table. Both address a force by section s (0..3) and value k (0..2), the
 * table also by v = 3 * s + k, and read it through Stored and Shown, which look it up in kSlots.
 * Symbols gives both the same subscripts, fixed by input mode and joint type. What Present rejects
 * is left out or dashed, so the printed lines and columns depend on the data.
 */
#include "joint/loads_print.h"

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/constants.h"
#include "joint/loads.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"
#include "printlist/table_block.h"

namespace {

// Value k (0 N, 1 M, 2 V) of a section in the list and the table: its symbol,
// its place in the section's triple, the scale to kN or kNm and the unit.
struct Force_Slot {
    char letter;
    double Force_Triple::*value;
    double scale;
    const char* unit;
};
// The order is relied on elsewhere: Print_Column_From_Equilibrium fills value[0..2] to match it,
// and the unit row of the table takes v % 3 == 1 as the moment. A stored 250000000 N mm times 1e-6
// prints as 250.00 kNm.
constexpr Force_Slot kSlots[3] = {
    {'N', &Force_Triple::N, 1e-3, "kN"},
    {'M', &Force_Triple::M, 1e-6, "kNm"},
    {'V', &Force_Triple::V, 1e-3, "kN"},
};

// What the forces refer to: the subscripts of the four sections.
struct Symbols {
    // Modes other than node and face plane take the axis subscripts.
    int mode;
    bool numbered;  // section 1 carries "1" (two beams)

    // Subscript of section s (0..3) for the list and the table title.
    std::string Subscript(int s) const {
        // Section 1 is written without its number where only it is numbered.
        static const char* const node[4] = {"j,b1,Ed", "j,b2,Ed", "j,c1,Ed", "j,c2,Ed"};
        static const char* const axis[4] = {"b1,Ed", "b2,Ed", "c1,Ed", "c2,Ed"};
        static const char* const plane[4] = {"d1", "d2", "c1", "c2"};
        std::string text = mode == kLoads_Node         ? node[s]
                           : mode == kLoads_Face_Plane ? plane[s]
                                                       : axis[s];
        // "j,b1,Ed" becomes "j,b,Ed" and "d1" becomes "d". The names of section 1 must keep their
        // digit, because erase throws when find returns npos.
        if (s == 0 && !numbered) text.erase(text.find('1'), 1);
        return text;
    }
    // Table header cell of value k (0 N, 1 M, 2 V) of section s: ten
    // visible characters, the symbol right-aligned.
    std::string Header_Cell(int s, int k) const {
        // The lead fills up to ten: 2 + 1 + 7 for "j,b1,Ed", 4 + 1 + 5 for "b1,Ed", 6 + 1 + 2 + 1
        // for "d1". The markup around the subscript does not count as visible. The unit row and
        // the values use the same ten characters, so a longer subscript would shift the columns.
        std::string sub = Subscript(s);
        std::string lead, tail;
        if (mode == kLoads_Node) {
            lead = "  ";
        } else if (mode == kLoads_Face_Plane) {
            lead = "      ";
            tail = " ";
        } else {
            lead = "    ";
        }
        // Section 1 without "1" is one character narrower: a blank behind.
        if (s == 0 && !numbered) tail += " ";
        return lead + kSlots[k].letter + "╬\\"_cp + sub + "╬r"_cp + tail;
    }
};

// The limit applies in the unit of the caller. The list tests stored values, so 0.5 N counts
// there; the table and the equilibrium test kN and kNm, where 0.5 N is 0.0005 and does not count.
bool Present(double value) {
    return std::fabs(value) > 0.001;
}

// Value k of section s as stored: N or N mm.
double Stored(const Load_Combination& c, int s, int k) {
    // The cast needs Load_Section to number its sections 0..3 in the order of the subscripts in
    // Symbols.
    return Load_Section_Forces(c, Load_Section(s)).*kSlots[k].value;
}

// Value k of section s in kN or kNm.
double Shown(const Load_Combination& c, int s, int k) {
    return Stored(c, s, k) * kSlots[k].scale;
}

std::string Trimmed_Name(const char* name) {
    // strnlen stops at the array size, so a name that fills its array without a terminator is not
    // read past its end. A name of blanks alone gives an empty string, which the callers treat as
    // no name.
    std::string text(name, strnlen(name, kLoad_Name_Size));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

double Utilisation_Of(const Joint_Record* joint, int i) {
    // There may be fewer results than combinations; the 0.0 given then falls below the 0.001 limit
    // of the callers and is not shown as a utilisation.
    if (!joint->results || i >= joint->result_count) return 0.0;
    return joint->results[i].max_utilisation;
}

// One value of a force line: "N╬\b2,Ed╬r = 12.00 kN  ".
void Print_Value(FILE* file, const Symbols& sym, int s, int k, double value) {
    const Force_Slot& slot = kSlots[k];
    const bool moment = slot.value == &Force_Triple::M;
    // The third blank makes "kN   " as wide as "kNm  ".
    const char* gap = sym.mode == kLoads_Face_Plane && s == 1 && !moment ? "   " : "  ";
    OLI_Printf(file, "%c╬\\%s╬r = %.2lf %s%s"_cp, slot.letter, sym.Subscript(s).c_str(), value,
               slot.unit, gap);
}

// Column forces of a frame corner from the equilibrium of its two beam
// sections (node forces): printed in place of an empty column section.
void Print_Column_From_Equilibrium(const Joint_Record* joint, const Load_Combination& c,
                                   FILE* file) {
    const Joint_Connection& con = joint->connection;
    const Joint_Side& side = con.joint_side == kSide_Left ? con.left : con.right;
    // The angle must belong to the axis the node forces refer to: the beam's own axis when the
    // unhaunched axis was chosen, otherwise the angle at the face, which Beam_Geometry_Check works
    // out.
    const double phi =
        (joint->loads.unhaunched_axis ? side.beam.beam_angle : side.beam.face_angle) *
        kRadians_Per_Degree;
    const double co = std::cos(phi), si = std::sin(phi);
    const double N1 = Shown(c, 0, 0), M1 = Shown(c, 0, 1), V1 = Shown(c, 0, 2);
    const double N2 = Shown(c, 1, 0), M2 = Shown(c, 1, 1), V2 = Shown(c, 1, 2);
    double value[3];
    // The signs depend on the side of the beam. With phi = 0, V1 = 50, M1 = 80 and the rest 0, a
    // left beam gives N = 50 and M = -80, a right beam N = -50 and M = 80. The indices follow
    // kSlots, so the shear force is value[2].
    if (con.joint_side == kSide_Left) {
        value[0] = si * N1 + co * V1 - co * V2 - si * N2;
        value[2] = co * (N2 - N1) + si * V1 - si * V2;
        value[1] = M2 - M1;
    } else {
        value[0] = si * N1 + co * V2 - co * V1 - si * N2;
        value[2] = co * N1 + si * V1 - si * V2 - co * N2;
        value[1] = M1 - M2;
    }
    if (!Present(value[0]) && !Present(value[1]) && !Present(value[2])) return;
    OLI_Printf(file, "%s", " ╬t"_cp);
    for (int k = 0; k < 3; ++k)
        if (Present(value[k]))
            OLI_Printf(file, "%c╬\\j,c1,Ed╬r = %.2lf %s  "_cp, kSlots[k].letter, value[k],
                       kSlots[k].unit);
    OLI_Printf(file, "(berechnet)\n");
}

// Writes one line per section that has a force. The first follows the "Lk" number or the prefix
// under the name; the later ones start at the tab.
void Print_List(const Joint_Record* joint, const Load_Combination* array, const Symbols& sym,
                FILE* file, int level) {
    const Joint_Connection& con = joint->connection;
    const bool two_sided_bc = con.joint_type == kJoint_Beam_Column && con.joint_side == kSide_Both;
    const bool t_joint = con.joint_type == kJoint_T_Joint;
    const int mode = joint->loads.input_mode;
    OLI_Set_Tab(2, 5.0);
    for (int i = 0; i < joint->loads.count; ++i) {
        const Load_Combination& c = array[i];
        OLI_Printf(file, "%sLk %d", Print_Line_Prefix, i + 1);
        const std::string name = Trimmed_Name(c.name);
        // Without a name line the forces continue directly behind "Lk n:".
        if (level == 3 || name.empty())
            OLI_Printf(file, ":");
        else
            OLI_Printf(file, ": ╬t%s\n%s"_cp, Markup_Grey_Text(name.c_str()), Print_Line_Prefix);
        if (!Load_Combination_Has_Forces(&joint->loads, i)) {
            OLI_Printf(file, "\n");
            continue;
        }
        for (int s = 0; s < 4; ++s) {
            // Computed values stand in for the lower column alone, and only while its own forces
            // are empty; entered forces take precedence.
            const bool computed = s == 2 && mode == kLoads_Node &&
                                  con.joint_type == kJoint_Frame_Corner && con.variant != 3;
            bool any = false;
            for (int k = 0; k < 3; ++k) any = any || Present(Stored(c, s, k));
            if (!any) {
                if (computed) Print_Column_From_Equilibrium(joint, c, file);
                continue;
            }
            OLI_Printf(file, "%s", " ╬t"_cp);
            for (int k = 0; k < 3; ++k)
                if (Present(Stored(c, s, k))) Print_Value(file, sym, s, k, Shown(c, s, k));
            if (s == 0) {
                // Section 1 is marked as the right beam where a second beam stands opposite.
                // Otherwise, with node forces, the place is used for the utilisation of the
                // combination.
                const bool right = two_sided_bc || (mode != kLoads_Face_Plane && t_joint);
                if (right) {
                    OLI_Printf(file, "(rechts)");
                } else if (mode == kLoads_Node) {
                    const double U = Utilisation_Of(joint, i);
                    if (U > 0.001) OLI_Printf(file, "U = %.3lf", U);
                }
                OLI_Printf(file, "\n");
            } else if (s == 1) {
                OLI_Printf(file, "%s\n", two_sided_bc || t_joint ? "(links)" : "(Kragarm)");
            } else {
                OLI_Printf(file, "%s\n", s == 2 ? "(unten)" : "(oben)");
            }
        }
    }
}

void Print_Table(const Joint_Record* joint, const Load_Combination* array, const Symbols& sym,
                 FILE* file) {
    const int count = joint->loads.count;
    const int mode = joint->loads.input_mode;
    bool column[12] = {};
    // One combination with the force is enough to open its column; the others show dashes there.
    // Index v = 7 means section 7 / 3 = 2 and value 7 % 3 = 1, the moment of the lower column.
    for (int i = 0; i < count; ++i)
        for (int v = 0; v < 12; ++v)
            if (Present(Shown(array[i], v / 3, v % 3))) column[v] = true;
    bool with_U = false;
    for (int i = 0; i < count; ++i) with_U = with_U || Utilisation_Of(joint, i) > 0.001;

    OLI_End_Text(file);
    // The height is stored before the picture and restored after it, so that the table starts
    // beside the picture and not below it.
    OLI_storeYPosition(file, 1);
    OLI_setMarginsCM(file, 1, 14.0f, 0.0f);
    const char* picture = mode == kLoads_Node         ? "schweissnaht_1"
                          : mode == kLoads_Face_Plane ? "schweissnaht_3"
                                                      : "schweissnaht_2";
    Write_Grafic_Header(file, picture, 3.5, 3.5);
    OLI_restoreYPosition(file, 1);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_setFlags(file, 0x280);
    OLI_setBookmark(file, 14, nullptr);

    // The title line is written only with forces in section 1, and the same flag goes to
    // Oli_Table_Begin; the two must stay in step. The title then names the open columns of all
    // sections.
    const bool section1 = column[0] || column[1] || column[2];
    Oli_Table_Begin(file, 0, 0, section1 ? 1 : 0, 0);
    if (section1) {
        std::string title;
        for (int v = 0; v < 12; ++v) {
            if (!column[v]) continue;
            if (!title.empty()) title += ",";
            title +=
                std::string(1, kSlots[v % 3].letter) + "╬\\"_cp + sym.Subscript(v / 3) + "╬r"_cp;
        }
        const bool ec3 = mode == kLoads_Face_Axis_EC3 || mode == kLoads_Face_Plane;
        Checked_Fprintf(file, " %s: Schnittgrößen nach der %s\n"_cp, title.c_str(),
                        ec3 ? "Vorzeichenregel des EC 3-1-8" : "Vorzeichenregel der Statik");
    }
    // The utilisation counts as a column: nine forces with U make ten and pass the limit of nine.
    int columns = with_U ? 1 : 0;
    for (bool c : column) columns += c ? 1 : 0;
    Oli_Table_Line(file, 1, 1, 6, columns > 9 || count > 20 ? 2 : -1, 0);
    int running[4];
    int n = 0;
    // Running total of open columns up to the end of each section. N and M in section 1 and N in
    // section 2 give 2, 3, 3, 3.
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 3; ++k) n += column[3 * s + k] ? 1 : 0;
        running[s] = n;
    }
    // Ten characters per column behind the number column: totals 2, 3, 3, 3 give 24.5, 34.5, 34.5,
    // 34.5. A section without columns repeats the position before it.
    Fast_Fprintf(file, "4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * running[0] + 4.5,
                 10.0 * running[1] + 4.5, 10.0 * running[2] + 4.5, 10.0 * running[3] + 4.5);

    Fast_Fprintf(file, " Lk  ");
    for (int v = 0; v < 12; ++v)
        if (column[v]) Fast_Fprintf(file, "%s", sym.Header_Cell(v / 3, v % 3).c_str());
    Fast_Fprintf(file, "%s\n", with_U ? "     U    " : "");
    Fast_Fprintf(file, " --  ");
    for (int v = 0; v < 12; ++v)
        if (column[v]) Fast_Fprintf(file, "%s", v % 3 == 1 ? "     kNm  " : "     kN   ");
    Fast_Fprintf(file, "%s\n", with_U ? "          " : "");

    // One row per combination, built in memory and written at once.
    std::string row;
    for (int i = 0; i < count; ++i) {
        char number[16];
        // Blank and number take five characters, as " Lk  " above does, up to number 9999. The
        // returned length is used to fill the row.
        const int n = Fast_Snprintf(number, sizeof number, " %-4d", i + 1);
        row.assign(number, std::size_t(n));
        for (int v = 0; v < 12; ++v) {
            if (!column[v]) continue;
            const double value = Shown(array[i], v / 3, v % 3);
            // Nine characters and a blank, or the dashes, keep the width of Header_Cell.
            if (Present(value)) {
                Fast_Append_Fixed(row, value, 2, 9);
                row += ' ';
            } else {
                row += "     ---  ";
            }
        }
        if (with_U) {
            const double U = Utilisation_Of(joint, i);
            if (U > 0.001) {
                Fast_Append_Fixed(row, U, 3, 9);
                row += ' ';
            } else {
                row += "     ---  ";
            }
        }
        const std::string name = Trimmed_Name(array[i].name);
        if (!name.empty()) {
            row += "  ";
            row += name;
        }
        row += '\n';
        Fast_Write(file, row.data(), row.size());
    }
    Oli_Table_End(file);
    OLI_setYPositionCM(file, 1, -0.5f);
    OLI_setFlags(file, 0x380);
    OLI_Printf(file, " \n");
    OLI_Add_Space_Before(-0.3);
}

// Name of the coordinate-system picture beside the heading.
std::string Picture_Name(const Joint_Connection& con, int mode) {
    const bool left = con.joint_side == kSide_Left;
    std::string code;
    // A left beam at a column with node forces gives "kos_lasten1a_1"; a beam splice has no code
    // and gives "kos_lasten_0" or "kos_lasten_1". A T joint falls under default and shares "2"
    // with the right frame corner.
    switch (con.joint_type) {
        case kJoint_Beam_Column:
            code = con.joint_side == kSide_Both ? "1b" : left ? "1a" : "1";
            break;
        case kJoint_Beam_Splice:
            break;
        case kJoint_Frame_Corner:
            code = std::string(con.variant == 3 ? "3" : "2") + (left ? "a" : "");
            break;
        default:
            code = "2";
    }
    const char* convention = mode == kLoads_Node || mode == kLoads_Face_Axis_Statics ? "1" : "0";
    return "kos_lasten" + code + "_" + convention;
}

}  // namespace

void Loads_Print_Tables(const Joint_Record* joint, FILE* file, int level) {
    if (!joint || !file || joint->loads.count < 1) return;
    const Joint_Loads& loads = joint->loads;
    const Load_Combination* array = Loads_Array_In_Force(&loads);
    if (!array) return;
    // Loads_Remove_Empty leaves at least one combination, so a joint without loads arrives here
    // with a single empty one.
    if (loads.count == 1 && !Load_Combination_Has_Forces(&loads, 0)) return;
    const Joint_Connection& con = joint->connection;
    const bool two_sided_bc = con.joint_type == kJoint_Beam_Column && con.joint_side == kSide_Both;
    const int mode = loads.input_mode;

    // From five combinations on, Print_Table sets a picture of its own; for the two-sided joint
    // the sketch is then dropped.
    if (joint->print_options.sketches && !(loads.count >= 5 && two_sided_bc)) {
        // Margin and picture width add up to 17 in both cases, 13 + 4 or 14 + 3.
        const bool wide = (con.joint_type == kJoint_Frame_Corner && con.variant != 3) ||
                          con.joint_type == kJoint_T_Joint || two_sided_bc;
        OLI_End_Text(file);
        OLI_storeYPosition(file, 1);
        OLI_setMarginsCM(file, 1, wide ? 13.0f : 14.0f, 0.0f);
        Write_Grafic_Header(file, Picture_Name(con, mode).c_str(), wide ? 4.0 : 3.0, 2.5);
        OLI_restoreYPosition(file, 1);
        OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    }

    if (mode == kLoads_Face_Plane)
        OLI_Printf(
            file, "%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n"_cp,
            Print_Line_Prefix);
    else if (mode == kLoads_Node)
        OLI_Printf(file, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen%s\n"_cp,
                   Print_Line_Prefix,
                   loads.unhaunched_axis ? " bezogen auf die ungevoutete Trägerachse"_cp : "");
    else
        OLI_Printf(
            file, "%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"_cp,
            Print_Line_Prefix);

    // Section 1 carries its number only where section 2 is a second beam, not a cantilever.
    const Symbols sym{mode, two_sided_bc || con.joint_type == kJoint_T_Joint};
    if (loads.count < 5)
        Print_List(joint, array, sym, file, level);
    else
        Print_Table(joint, array, sym, file);
}
