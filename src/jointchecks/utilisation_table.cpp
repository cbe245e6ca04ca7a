/*
 * Prints the utilisations of all load combinations as one table per joint side, with a legend
 * below it. A first pass over the results finds which columns have a value anywhere, and that
 * selection then governs separators, headers, rows and legend, so these must all walk the same
 * column table in the same order. Each row is built in a string and written in one call. The cell
 * builders are shared with print functions for callers outside, which makes their cells look the
 * same as those of the table.
 */
#include "jointchecks/utilisation_table.h"

#include <cmath>
#include <string>

#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"

namespace {

using Field = double (*)(const Combination_Result_Side&);

// The field is read through a function pointer, so the pass that selects columns and the one that
// prints them use the same loop over the table.
struct Column {
    const char* header;
    Field field;
    const char* legend;
};

// Columns 1 to 19 of the table in their fixed order; index 16 is the side's
// utilisation U (always shown), the stiffness columns follow separately.
constexpr int kColumns = 19;
// Zero-based positions in kTable. Inserting or moving an entry means adapting these and the group
// limits in Side_Table, which also go by position.
constexpr int kColumn_Haunch = 2;
constexpr int kColumn_Bending = 3;
constexpr int kColumn_U = 16;

// Apart from the markup, each header is 8 characters wide, like the value cells and the separator
// spacing; another width would shift the columns after it.
const Column kTable[kColumns] = {
    {"  U╬\\╠,b╬r  "_cp, [](const Combination_Result_Side& s) { return s.face_beam.U_stress; },
     "Spannungsausnutzung am Träger"_cp},
    {"  U╬\\╠,c╬r  "_cp, [](const Combination_Result_Side& s) { return s.face_column.U_stress; },
     "Spannungsausnutzung an der Stütze"_cp},
    {"  U╬\\╠,v╬r  "_cp, [](const Combination_Result_Side& s) { return s.face_haunch.U_stress; },
     "Spannungsausnutzung am Träger (Voutenanschnitt)"_cp},
    {"  U╬\\m╬r    "_cp, [](const Combination_Result_Side& s) { return s.U_m; },
     "Ausnutzung aus Biegung"_cp},
    {"  U╬\\v╬r    "_cp, [](const Combination_Result_Side& s) { return s.U_v; },
     "Ausnutzung aus Abscheren/Lochleibung"_cp},
    {"  U╬\\v2╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_v2; },
     "Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)"_cp},
    {"  U╬\\wp╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_wp; },
     "Ausnutzung aus Schub im Stützensteg"_cp},
    {"  U╬\\pl╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_pl; },
     "Ausnutzung aus Schub (plastisch)"_cp},
    {"  U╬\\ep╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_ep; },
     "Ausnutzung aus Schub im Stirnblech"_cp},
    {"  U╬\\cf╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_cf; },
     "Ausnutzung aus Schub im Stützenflansch"_cp},
    {"  U╬\\sb╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_sb; },
     "Ausnutzung aus Schweißnaht"_cp},
    {"  U╬\\ss╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_ss; },
     "Ausnutzung aus Steifen/Rippen"_cp},
    {"  U╬\\Gk╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_Gk; },
     "Ausnutzung aus Teilschnittgrößen"_cp},
    {"  U╬\\sc╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_sc; },
     "Ausnutzung aus Beulen"_cp},
    {"  U╬\\sw╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_sw; },
     "Ausnutzung aus Schubfeld"_cp},
    {"  U╬\\z╬r    "_cp, [](const Combination_Result_Side& s) { return s.U_z; },
     "Ausnutzung aus Zuglasche (Schraubanschluss)"_cp},
    {"   U    ", [](const Combination_Result_Side& s) { return s.U; }, "Ausnutzung der Verbindung"},
    {"  U╬\\tt╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_layer; },
     "Auslastung der thermischen Trennschicht"_cp},
    {"  U╬\\ts╬r   "_cp, [](const Combination_Result_Side& s) { return s.U_layer_bolts; },
     "Auslastung der Schrauben (Trennschicht)"_cp},
};

constexpr const char* kMnv_Header = "  U╬\\MNV╬r  "_cp;
// Header and units span three cells of 8 characters, 24 in all, the same as the cells of
// Append_Stiffness_Cells.
constexpr const char* kStiffness_Header = "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   "_cp;
constexpr const char* kStiffness_Units = "  MNm/rad MNm/rad  °    "_cp;

// The symbol of a column: its header without the surrounding blanks.
std::string Symbol(const char* header) {
    // Only the outer blanks go and the markup stays, so the legend shows the symbol as the header
    // does. A header of blanks alone gives an empty string.
    std::string s = header;
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// Stiffnesses are held in Nmm/rad and printed in MNm/rad, hence the factor 1e-9: 5e10 becomes
// 50.0. From 1e20 on a symbol replaces the number, which would not fit the cell.
void Append_Stiffness_Value(std::string& row, double v) {
    if (v >= 1e20) {
        row += "   ý    "_cp;
    } else {
        Fast_Append_Fixed(row, v * 1e-9, 1, 7);
        row += ' ';
    }
}

// The cells of Stiffness_Cells_Print and Maximum_Cell_Print appended to a
// row built in memory.
void Append_Stiffness_Cells(std::string& row, const Combination_Result_Side& side) {
    // Without an initial stiffness all three cells show dashes, including the rotation, and keep
    // the full width of 24 characters.
    if (side.S_j_ini < 0.1) {
        row += "    ---     ---     --- ";
        return;
    }
    Append_Stiffness_Value(row, side.S_j_ini);
    Append_Stiffness_Value(row, side.S_j);
    if (side.phi_j > 1e-8) {
        // Radians to degrees: 0.01 rad is printed as 0.573.
        Fast_Append_Fixed(row, side.phi_j * 57.29577951308232, 3, 7);
        row += ' ';
    } else {
        row += "   0    ";
    }
}

void Append_Maximum_Cell(std::string& row, double u, double reference, bool star) {
    if (u <= 0.001) {
        row += "  ---   ";
        return;
    }
    // Compared with a tolerance, so several combinations with practically the same maximum are all
    // marked.
    const bool governing = std::fabs(u - reference) < 0.0001;
    const bool over = u > 1.001;
    if (over)
        row += Markup_Color_Red();
    else if (governing)
        row += Markup_Color_Blue();
    Fast_Append_Fixed(row, u, 3, 7);
    // The star goes before the exclamation mark: a governing 1.200 shows red with a star, another
    // value above 1.001 red with an exclamation mark. Without star the governing value is only
    // coloured. One visible character follows in each case, which keeps the cell 8 wide.
    row += star && governing ? "╬H*╬r"_cp : over ? "╬H!╬r"_cp : " ";
    row += Markup_Color_Reset();
}

// The legend below a side's table: one item per shown column, the
// stiffness columns' items, the star of the governing utilisation.
void Side_Legend(FILE* file, const bool (&shown)[kColumns], bool stiffness, bool mnv,
                 bool tension_plate, bool two_sided) {
    Table_Legend_Start(file);
    // Position in a list of three items per row, not the column number, as columns that are not
    // shown take no place.
    int index = 0;
    for (int k = 0; k < kColumns; ++k) {
        if (!shown[k]) continue;
        const char* header = k == kColumn_Bending && mnv ? kMnv_Header : kTable[k].header;
        std::string item = Symbol(header) + ": ";
        if (k == kColumn_Bending) {
            item += mnv ? "Ausnutzung aus MNV-Interaktion" : kTable[k].legend;
            if (tension_plate) item += " / Zuglasche (Schweißanschluss)"_cp;
        } else if (k == kColumn_U && two_sided) {
            item += "Ausnutzung je Anschlussseite";
        } else {
            item += kTable[k].legend;
            if (k == 0 && shown[kColumn_Haunch]) item += " (Anschnitt)";
        }
        Write_List_Item(file, index, 3, item.c_str());
        // The addition for the tension plate makes this item long, so it takes up two places of
        // the row.
        index += k == kColumn_Bending && tension_plate ? 2 : 1;
    }
    if (stiffness) index = Stiffness_Legend_Print(file, index, 3);
    OLI_Printf(file, "\n");
    // The star is explained only for a one-sided joint, because Side_Table passes star as false
    // when there are two sides.
    if (!two_sided) OLI_Printf(file, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
}

void Side_Table(const Joint_Record* joint, FILE* file, const char* caption, int s) {
    const Joint_Connection& c = joint->connection;
    const int count = joint->result_count;
    const Joint_Side& side = s == 0 ? c.right : c.left;
    const bool two_sided = c.joint_side == kSide_Both;
    const bool mnv = side.connection_kind == kConnection_End_Plate && c.mnv_interaction;
    const bool tension_plate = c.has_tension_plate != 0;

    // 1. Columns that some combination produced.
    bool shown[kColumns] = {};
    bool stiffness = false;
    double reference = 0.0;
    for (int i = 0; i < count; ++i) {
        const Combination_Result_Side& r = joint->results[i].side[s];
        // U is left out of the search since it is always shown; counting it would upset the test
        // for a lone column below.
        for (int k = 0; k < kColumns; ++k)
            if (k != kColumn_U && kTable[k].field(r) > 0.001) shown[k] = true;
        if (r.S_j_ini > 0.001) stiffness = true;
        if (r.U > reference) reference = r.U;
    }
    // No cell that prints a number can come near -1, so after an input error no combination is
    // marked as governing.
    if (joint->input_error) reference = -1.0;
    // The groups are the stresses before U (0 to 2), the other utilisations before U (3 to 15) and
    // the layer columns after it. U is not yet in shown and has its own 8 characters in the
    // separators.
    int n_sigma = 0, n_m = 0, n_t = 0;
    for (int k = 0; k < kColumns; ++k) {
        if (!shown[k]) continue;
        if (k < 3)
            ++n_sigma;
        else if (k < kColumn_U)
            ++n_m;
        else
            ++n_t;
    }
    const int n_s = stiffness ? 3 : 0;
    // A single utilisation column without stiffnesses is dropped, which leaves a table of U alone;
    // the legend loses the item too.
    if (n_sigma + n_m + n_t == 1 && !stiffness)
        for (bool& b : shown) b = false;
    shown[kColumn_U] = true;
    int n_values = n_s;
    for (bool b : shown) n_values += b;

    // 2. Separator positions, from the counts before a lone column is dropped.
    const double a = 8 * n_sigma + 4.4, b = 8 * n_sigma + 4.6;
    const double cc = 8 * (n_sigma + n_m) + 4.5, d = cc + 8, e = d + 8 * n_t, f = e + 8 * n_s;

    // 3. Heading.
    OLI_Printf(file, "%s╬HAusnutzung"_cp, OLI_Line_Prefix);
    if (stiffness) OLI_Printf(file, "/Rotation");
    if (two_sided)
        OLI_Printf(file, " je Anschlussseite (%s)", s == 0 ? "rechts" : "links");
    else if (caption && std::string(caption).size() > 1)
        OLI_Printf(file, " %s", caption);
    OLI_Printf(file, "\n");

    // 4. Table block.
    OLI_End_Text(file);
    OLI_setFlags(file, 0x280);
    OLI_Fprintf(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8");
    if (n_values > 9 || count > 20) OLI_Fprintf(file, " 0 0 0 0 0 0 0 %d", 2);
    OLI_Fprintf(file, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", a, b, cc, d, e, f);

    // 5. Header and unit rows.
    OLI_Fprintf(file, " Lk  ");
    for (int k = 0; k < kColumns; ++k)
        if (shown[k])
            OLI_Fprintf(file, "%s", k == kColumn_Bending && mnv ? kMnv_Header : kTable[k].header);
    if (stiffness) OLI_Fprintf(file, "%s", kStiffness_Header);
    OLI_Fprintf(file, "\n --  ");
    for (int k = 0; k < kColumns; ++k)
        if (shown[k]) OLI_Fprintf(file, "  ---   ");
    if (stiffness) OLI_Fprintf(file, "%s", kStiffness_Units);
    OLI_Fprintf(file, "\n");

    // 6. One row per load combination, built in memory and written at once.
    std::string row;
    for (int i = 0; i < count; ++i) {
        const Combination_Result_Side& r = joint->results[i].side[s];
        const double U = r.U;
        char number[16];
        const int n = Fast_Snprintf(number, sizeof number, " %-4d", i + 1);
        // Replaces the previous row's text while the string can keep its storage. The number takes
        // 5 characters up to 9999, matching the header's first cell.
        row.assign(number, std::size_t(n));
        for (int k = 0; k < kColumn_U; ++k)
            if (shown[k]) Append_Cell_3(row, U, kTable[k].field(r));
        Append_Maximum_Cell(row, U, reference, !two_sided);
        for (int k = kColumn_U + 1; k < kColumns; ++k) {
            if (!shown[k]) continue;
            const double v = kTable[k].field(r);
            // The layer columns are judged by their own value: above 1.001 they turn red, whatever
            // U is. The blank and the 7 characters again make a cell of 8.
            if (v > 1.001) {
                row += Markup_Color_Red();
                row += ' ';
                Fast_Append_Fixed(row, v, 3, 7);
                row += Markup_Color_Reset();
            } else {
                Append_Cell_3(row, U, v);
            }
        }
        if (stiffness) Append_Stiffness_Cells(row, r);
        row += '\n';
        // The row goes through "%s" so that nothing in it is read as a format.
        OLI_Fprintf(file, "%s", row.c_str());
    }

    // 7. Close; 8. legend.
    Side_Legend(file, shown, stiffness, mnv, tension_plate, two_sided);
    OLI_Set_Text_Style(4);
    OLI_Add_Space_Before(0.3);
}

}  // namespace

void Stiffness_Cells_Print(FILE* file, const Combination_Result_Side& side) {
    std::string cells;
    Append_Stiffness_Cells(cells, side);
    OLI_Fprintf(file, "%s", cells.c_str());
}

void Maximum_Cell_Print(FILE* file, double u, double reference, bool star) {
    std::string cell;
    Append_Maximum_Cell(cell, u, reference, star);
    OLI_Fprintf(file, "%s", cell.c_str());
}

// Ends the block that #SHOWTABLE opened, so it belongs after the last row and before the first
// legend item.
void Table_Legend_Start(FILE* file) {
    OLI_Fprintf(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.5f);
    OLI_setFlags(file, 0x380);
    OLI_Set_Text_Style(3);
    OLI_Printf(file, "%s", OLI_Line_Prefix);
}

// Returns the next free position, so the caller can continue the list: started at 4, it fills 4 to
// 6 and returns 7.
int Stiffness_Legend_Print(FILE* file, int index, int per_row) {
    Write_List_Item(file, index++, per_row, "S╬\\j,ini╬r: Anfangsrotationssteifigkeit"_cp);
    Write_List_Item(file, index++, per_row, "S╬\\j╬r: Rotationssteifigkeit"_cp);
    Write_List_Item(file, index++, per_row, "┌╬\\j╬r: Verdrehung"_cp);
    return index;
}

// A joint with both sides gets two tables, the right one (index 0) first. Without results nothing
// is printed, not even a heading.
void Utilisation_Table_Print(const Joint_Record* joint, FILE* file, const char* caption) {
    if (!file || !joint || !joint->results || joint->result_count < 1) return;
    const int joint_side = joint->connection.joint_side;
    if (joint_side != kSide_Left) Side_Table(joint, file, caption, 0);
    if (joint_side != kSide_Right) Side_Table(joint, file, caption, 1);
}
