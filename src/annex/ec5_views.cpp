/*
 * Shows an EN 1995-1-1 record as a sheet of sections that open and close, and prints the record of
 * the active annex as tables. Both start with EC5_Select_Sections, which fills EC5_Section_Shown
 * for the running application, and then pass over the sections that are off. The sheet hands
 * addresses of record fields and of the static `page` to its nodes, so edits reach the record
 * directly and the record has to live as long as the sheet. The choice of k_cr is the exception:
 * its check box in the clause table goes through EC5_Kcr_Check.
 */
#include "annex/ec5_views.h"

#include "annex/nad.h"
#include "annex/nad_page.h"
#include "annex/nad_print.h"
#include "annex/registry.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

int EC5_Section_Shown[EC5_Section_Count] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// Three sources are asked in turn: the registry's part word, then the switch for all rules, then
// the application number. An application that no branch names keeps all sections.
void EC5_Select_Sections() {
    for (int& shown : EC5_Section_Shown) shown = 1;
    if (NAD_Registry_Detail() == 1) {
        // The section index is also the position in the part word, so EC5_Section must not be
        // renumbered on its own.
        for (int i = 0; i < EC5_Section_Count; ++i) EC5_Section_Shown[i] = NAD_Part_Used(5, i);
        return;
    }
    if (NAD_All_Rules) return;
    const int application = Find_Current_Application();
    // This range of applications sees the clause table and nothing else.
    if (application >= kApp_Timber_Clauses_First && application <= kApp_Timber_Clauses_Last) {
        for (int& shown : EC5_Section_Shown) shown = 0;
        EC5_Section_Shown[EC5_Section_Clauses] = 1;
    } else if (application == kApp_Timber_Members || application == kApp_Timber_Torsion) {
        // Member and torsion programs get the parameter sections without the clause table; the
        // torsion section stays only for kApp_Timber_Torsion.
        EC5_Section_Shown[EC5_Section_Clauses] = 0;
        EC5_Section_Shown[EC5_Section_Torsion] = application == kApp_Timber_Torsion;
    }
}

namespace {

bool Shown(EC5_Section section) {
    return EC5_Section_Shown[section] != 0;
}

// ---- Page ---------------------------------------------------------------------

constexpr const char* kPicture = "NAD\\EC5VelmoNads.bmp";

// Size and top line of one strip of the bitmap kPicture; every strip starts at its left edge.
struct Cell {
    int width, height, source_y;
};
// Addressed by cell number minus one. Cell 3, for example, is 368 wide and covers the bitmap lines
// from 244 to 304.
constexpr Cell kCells[9] = {
    {368, 130, 0},   {368, 95, 142},  {368, 60, 244},  {368, 105, 310}, {368, 123, 418},
    {376, 157, 540}, {376, 129, 700}, {376, 112, 832}, {376, 109, 940},
};

// State of the one sheet that can be built at a time. Nodes receive addresses of these members,
// which is why it is static and not local to EC5_Edit_Sheet.
struct Page_State {
    // Never reset when the sheet is built, so a section that was closed stays closed when the
    // sheet is filled again.
    int open[EC5_Section_Count] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    int enable = 1;  // the section check boxes
    // The drawing callback gets only a pointer, so each cell number needs a storage place with a
    // lasting address.
    int cell_number[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EC5_Params* record = nullptr;
    int editable = 0;
    // Set when the sheet is built: 1 only if the sheet is editable and kcr_choice is 1, since the
    // two values apply to that choice alone.
    int kcr_enable = 0;  // the two k_cr fields
    // A check box holds 0 or 1 while the record stores 1 or 2, so the box has this variable of its
    // own.
    int kcr_box = 0;     // the 6.1.7 box: k_cr by the German annex
};
Page_State page;

constexpr int kTitleFont = 0x11000;
constexpr int kNoteFont = 0x41006;
constexpr int kTableFont = 0x1000;
constexpr int kTableSmall = 0x1002;

// Indexed by EC5_Section, not by the order in which the sheet shows the sections.
constexpr const char* kTitle[EC5_Section_Count] = {
    "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
    "Materialsicherheitsbeiwerte",
    "Modifikationsbeiwerte",
    "Verformungsbeiwerte",
    "Verformungsgrenzwerte",
    "Tragfähigkeit: Rissfaktor"_cp,
    "Gebrauchstauglichkeit: 3. Teilnachweis"_cp,
    "EN 1995-1-1 (Eurocode 5, Grundnorm)",
    "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp,
};

void Note(int area, int x, int y, const char* text) {
    Add_Text_to_View_Area(area, x, y, text, kNoteFont, BLACK_CI, 0);
}

// `cell` counts from 1 to 9. The corner x2, y2 bounds the node only; the callback draws the cell
// in its own size from x1, y1.
void Picture(int area, int cell, int x1, int y1, int x2, int y2) {
    Add_Callback_Box_to_View_Area(area, x1, y1, x2, y2, &page.cell_number[cell - 1],
                                  EC5_Draw_Picture_Cell);
}

// `enable` takes an address, not a value. Fields follow the editable state of the sheet unless the
// caller names another switch, as the k_cr fields do.
void Field(int area, int x, int y, double* value, const char* format = "%4.2f",
           int* enable = &page.editable) {
    Add_Float_to_View_Area(area, x, y, value, format, kTableFont, BLACK_CI, enable);
}

// Offsets count from the section's bar at r and are matched to the pictures behind the fields.
// Cell 8 starts at r + 148 and is 112 high, so it ends at r + 260, just within the section height
// of 263. Solid timber, glulam and the accidental factor appear again in the clause table, bound
// to the same record fields.
void Material_Section(int area, int r, EC5_Params* p) {
    Picture(area, 5, 16, r + 13, 410, r + 153);
    Field(area, 201, r + 49, &p->gamma_M_solid);
    Field(area, 201, r + 71, &p->gamma_M_glulam);
    Field(area, 201, r + 125, &p->gamma_M_accidental);
    Picture(area, 8, 16, r + 148, 410, r + 288);
    Field(area, 201, r + 183, &p->gamma_M_fire);
}

void Kmod_Section(int area, int r, EC5_Params* p) {
    Note(area, 16, r + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    Picture(area, 1, 16, r + 35, 410, r + 175);
    // Columns are 54 apart and rows 18, so the value for class i = 4 and service class 3 sits at x
    // 202, y r + 158.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) Field(area, 94 + 54 * j, r + 86 + 18 * i, &p->kmod[i][j]);
    Note(area, 16, r + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    Picture(area, 2, 16, r + 195, 410, r + 285);
    Add_Checkbox_to_View_Area(area, 38, r + 208, "                                   ", kTableFont,
                              BLACK_CI, &p->kmod_index_b, &page.editable);
}

void Kdef_Section(int area, int r, EC5_Params* p) {
    Note(area, 16, r + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    Picture(area, 3, 16, r + 35, 410, r + 175);
    for (int j = 0; j < 3; ++j) Field(area, 92 + 54 * j, r + 87, &p->kdef[j]);
}

void Limits_Section(int area, int r, EC5_Params* p) {
    Note(area, 16, r + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp);
    Picture(area, 4, 16, r + 35, 410, r + 140);
    // The three rows are w_inst, w_fin and w_net,fin; the span limit stands at x 106 and the
    // cantilever limit at x 170.
    const int rows[3] = {r + 90, r + 111, r + 132};
    for (int i = 0; i < 3; ++i) {
        Field(area, 106, rows[i], &p->deflection_limit[i][0], "%3.0f");
        Field(area, 170, rows[i], &p->deflection_limit[i][1], "%3.0f");
    }
}

// The radio buttons of values 1 and 2 of a choice, at x on two lines.
void Radio_Pair(int area, int x, int y1, int y2, const char* label, int* choice) {
    Add_Radio_Button_to_View_Area(area, x, y1, label, kTableFont, BLACK_CI, 1, choice,
                                  &page.editable);
    Add_Radio_Button_to_View_Area(area, x, y2, label, kTableFont, BLACK_CI, 2, choice,
                                  &page.editable);
}

void Crack_Section(int area, int r, EC5_Params* p) {
    Picture(area, 6, 16, r + 10, 410, r + 170);
    // Selecting a button changes kcr_choice itself. Whether the two value fields can be edited is
    // worked out in EC5_Edit_Sheet.
    Radio_Pair(area, 114, r + 73, r + 116, "        ", &p->kcr_choice);
    Field(area, 187, r + 72, &p->kcr_solid, "%4.2f", &page.kcr_enable);
    Field(area, 187, r + 90, &p->kcr_other, "%4.2f", &page.kcr_enable);
}

void Torsion_Section(int area, int r, EC5_Params* p) {
    Picture(area, 9, 16, r + 10, 410, r + 170);
    Field(area, 290, r + 90, &p->kshape_factor);
    Field(area, 290, r + 108, &p->kshape_max);
}

void Net_Section(int area, int r, EC5_Params* p) {
    Picture(area, 7, 16, r + 10, 410, r + 140);
    Radio_Pair(area, 160, r + 94, r + 115, "                  ", &p->wnet_choice);
}

void Buckling_Section(int area, int r, EC5_Params* p) {
    Note(area, 16, r + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp);
    Note(area, 16, r + 45, "Faktor                   (nur für Brettschichtholz)"_cp);
    Field(area, 76, r + 45, &p->ltb_glulam_factor);
}

// A clause row (height 23) or a parameter row (height 18): clause and
// parameter in the table font, the explanation in the small one.
void Row(int area, int y, int height, const char* clause, const char* parameter,
         const char* explanation) {
    // Two calls are needed because one call takes one font. The first draws the row, and the
    // second, with height 0, adds the explanation at the same y without another row.
    EC5_Page_Row(area, y, height, clause, parameter, "", kTableFont);
    EC5_Page_Row(area, y, 0, "", "", explanation, kTableSmall);
}

// The parameter column stays empty in the row itself, and the gamma_M symbol and the value field
// are then placed over it.
void Gamma_M_Row(int area, int y, const char* clause, const char* explanation, double* value) {
    Row(area, y, 18, clause, "", explanation);
    NAD_Page_Symbol(area, 67, y, "└"_cp, "M");
    Field(area, 136, y, value, "%5.2f");
}

// A clause row and the parameter row of a rule switch, 23 pixels below.
void Switch_Rows(int area, int y, const char* clause, const char* paragraph, const char* parameter,
                 const char* explanation, const char* explanation_2, int* flag) {
    Row(area, y, 23, clause, "", explanation);
    Row(area, y + 23, 18, paragraph, parameter, explanation_2);
    // The check box must remain the last node added here, because Clause_Table attaches a check
    // function to the last node right after such a call.
    Add_Checkbox_to_View_Area(area, 62, y + 23, "", kTableFont, BLACK_CI, flag, &page.editable);
}

void Flag_Row(int area, int y, const char* parameter, const char* explanation, int* flag) {
    Row(area, y, 23, "", parameter, explanation);
    Add_Checkbox_to_View_Area(area, 62, y, "", kTableFont, BLACK_CI, flag, &page.editable);
}

// Lays out the table at fixed offsets from its bar at t. The part down to the material factors is
// common to both variants. Variant 0 ends with the two k_cr values, any other variant with the
// switches of the German annex.
void Clause_Table(int area, int t, EC5_Params* p) {
    NAD_Page_Column_Heads(area, t + 45, 11, 10);
    Row(area, t + 75, 23, "2.3.1.2", "", "Zuordnung von Einwirkungen zu");
    Row(area, t + 98, 18, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
    Add_Checkbox_to_View_Area(area, 62, t + 98, "", kTableFont, BLACK_CI, &p->na1_table,
                              &page.editable);
    Row(area, t + 121, 23, "2.4.1", "", "Teilsicherheitsbeiwerte");
    struct Material {
        const char* name;
        double* value;
    };
    const Material materials[] = {
        {"Vollholz", &p->gamma_M_solid},
        {"Brettschichtholz", &p->gamma_M_glulam},
        {"Brettsperrholz", &p->gamma_M_clt},
        {"LVL, Sperrholz, OSB", &p->gamma_M_lvl},
        {"Spanplatten", &p->gamma_M_particleboard},
        {"Harte Faserplatten", &p->gamma_M_hard_fibreboard},
        {"Mittelharte Faserplatten", &p->gamma_M_medium_fibreboard},
        {"MDF-Faserplatten", &p->gamma_M_mdf},
        {"Weiche Faserplatten", &p->gamma_M_soft_fibreboard},
        {"Verbindungen", &p->gamma_M_connections},
        {"Nagelplatten", &p->gamma_M_metal_plates},
        {"Außergewöhnliche Kombinationen"_cp, &p->gamma_M_accidental},
    };
    // Twelve materials at 18 each lead from t + 144 to t + 360, where both branches below
    // continue. A material added to the list needs all later offsets moved by 18.
    int y = t + 144;
    for (const Material& m : materials) {
        // Only the first row carries the table reference.
        Gamma_M_Row(area, y, y == t + 144 ? "Tab. 2.3" : "", m.name, m.value);
        y += 18;
    }
    if (p->variant == 0) {
        Row(area, t + 360, 23, "6.1.7", "", "GZT: Schub");
        Row(area, t + 383, 18, "(2)", "", "Voll- und Brettschichtholz");
        NAD_Page_Symbol(area, 67, t + 383, "k", "cr");
        Field(area, 136, t + 383, &p->kcr_solid, "%5.2f", &page.kcr_enable);
        Row(area, t + 401, 18, "", "", "Andere");
        Field(area, 136, t + 401, &p->kcr_other, "%5.2f", &page.kcr_enable);
        return;
    }
    Gamma_M_Row(area, t + 360, "", "Stahl in Verbindungen", &p->gamma_M_steel);
    Gamma_M_Row(area, t + 378, "", "Gipskarton, etc.", &p->gamma_M_gypsum);
    Switch_Rows(area, t + 396, "3.1.3", "", "Tabelle NA.4 anwenden", "Modifikationsbeiwerte", "",
                &p->na4_table);
    Switch_Rows(area, t + 437, "8.3.2", "", "Tabelle NA.15 anwenden",
                "fax, fhead für profilierte Nägel"_cp, "", &p->na15_table);
    Switch_Rows(area, t + 478, "8.3.1.2", "(2)P", "NA.11 anwenden", "Holz-Holz-Nagelverbindungen",
                "Einschlagtiefen > 4 d", &p->na11_nails);
    Switch_Rows(area, t + 524, "6.1.7", "(2)", "k", "GZT: Schub", "", &page.kcr_box);
    // Has to follow Switch_Rows at once, before the next text adds a node. Without it a click
    // would change only page.kcr_box and not the record.
    Set_Check_Function_of_Last_Node(area, EC5_Kcr_Check);
    // Puts the index next to the "k" of the row before, which lies at t + 524 + 23 = t + 547;
    // height 0 avoids a second row.
    EC5_Page_Row(area, t + 547, 0, "", "   cr nach NA-DE anwenden", "", kTableSmall);
    Switch_Rows(area, t + 565, "8.5.3", "(2)", "Gewindestangen nach NA-DE",
                "Gewindestangen zulassen", "", &p->threaded_rods_na);
    Switch_Rows(area, t + 606, "6.3.3", "(7)", "Biegedrillknicken nach NA-DE",
                "Biegedrillknicknachweis", "", &p->ltb_na);
    Switch_Rows(area, t + 647, "8.2.4", "(1)", "Vereinfachtes Verfahren nach NA-DE",
                "Verbindungsmittel", "", &p->simplified_fasteners_na);
    Row(area, t + 688, 23, "9.2.4.2", "", "Wandscheiben Verfahren A");
    Flag_Row(area, t + 711, "NA.20 anwenden", "Abminderung d. Tragfähigkeit"_cp,
             &p->na20_shear_walls);
    Flag_Row(area, t + 734, "NA.21 anwenden", "Erhöhung d. Tragfähigkeit"_cp, &p->na21_shear_walls);
    Flag_Row(area, t + 757, "NA.8.1.6 anwenden", "Zugverbindungen", &p->na816_tension);
    Flag_Row(area, t + 780, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &p->na86_hole);
}

// ---- Print --------------------------------------------------------------------

void Text(FILE* s, const char* text) {
    OLI_Fprintf(s, "%s", text);
}

// `german_rules` selects expressions that depend on f_v,k in place of the plain factors.
// `lead_blank` affects only the plain rows, which start one column further right when printed
// after the clause table.
void Crack_Table(FILE* s, bool german_rules, bool lead_blank) {
    Text(s, "#SHOWTABLE\n0 1 2\n");
    Text(s, " Rissfaktor\n");
    Text(s, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"_cp);
    Text(s, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    Text(s, "0 0 -1 -1 0\n");
    if (german_rules) {
        Text(s, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"_cp);
        Text(s, " k╬\\cr╬r = 0.67       für Laubholz\n"_cp);
        Text(s, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n"_cp);
        Text(s, " k╬\\cr╬r = 1.0        sonst\n"_cp);
    } else {
        const char* lead = lead_blank ? " " : "";
        OLI_Fprintf(s, "%sk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"_cp, lead);
        OLI_Fprintf(s, "%sk╬\\cr╬r = 1.00   sonst                         \n"_cp, lead);
    }
    Oli_Table_End(s);
}

// The head of the modification and deformation factor tables.
void Service_Class_Head(FILE* s, const char* caption) {
    Text(s, "#SHOWTABLE\n0 1 0\n");
    Text(s, caption);
    Text(s, "2 0 -1 -1 1\n 10\n");
    Text(s, "            Nutzungsklasse\n");
    Text(s, " KLED        1     2     3\n");
}

// One of the two answers of a rule switch.
const char* Pick(int flag, const char* yes, const char* no) {
    return flag ? yes : no;
}

// Prints the clause table, then the crack factor table where it is still due. For variant 0 the
// crack table always follows with the plain factors; for the German annex it follows only if
// EC5_Print has not printed it already, as `crack_printed` tells.
void Clause_Print(FILE* s, const EC5_Params& p, bool crack_printed) {
    NAD_Print_Table_Head(s);
    OLI_Fprintf(
        s, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
        Pick(p.na1_table, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  "));
    Text(s, "\n");
    Text(s, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    // Printed apart from the list because this line alone carries the reference to Tab. 2.3.
    OLI_Fprintf(s, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n"_cp,
                p.gamma_M_solid);
    struct Material {
        const char* name;
        double value;
    };
    const Material materials[] = {
        {"Brettschichtholz", p.gamma_M_glulam},
        {"Brettsperrholz", p.gamma_M_clt},
        {"LVL, Sperrholz, OSB", p.gamma_M_lvl},
        {"Spanplatten", p.gamma_M_particleboard},
        {"Harte Faserplatten", p.gamma_M_hard_fibreboard},
        {"Mittelharte Faserplatten", p.gamma_M_medium_fibreboard},
        {"MDF-Faserplatten", p.gamma_M_mdf},
        {"Weiche Faserplatten", p.gamma_M_soft_fibreboard},
        {"Verbindungen", p.gamma_M_connections},
        {"Nagelplatten", p.gamma_M_metal_plates},
    };
    auto material_line = [s](const Material& m) {
        OLI_Fprintf(s, "              └╬\\M╬r = %.2lf                     %s\n"_cp, m.value,
                    m.name);
    };
    for (const Material& m : materials) material_line(m);
    if (p.variant == 0) {
        Text(s, "\n");
        Text(s, "\n");
        // The table is closed here because the crack factors form a table of their own and this
        // branch returns early.
        Oli_Table_End(s);
        Crack_Table(s, false, true);
        return;
    }
    material_line({"Stahl in Verbindungen", p.gamma_M_steel});
    material_line({"Gipskarton, etc.", p.gamma_M_gypsum});
    Text(s, "\n");
    struct Switch {
        // Each format takes exactly one string, the answer that Pick chooses. The clause number
        // and the explanation are part of the format.
        Printf_Format<const char*> format;
        int flag;
        const char* yes;
        const char* no;
    };
    const Switch switches[] = {
        {" 3.1.3        %s Modifikationsbeiwerte\n", p.na4_table, "Tabelle NA.4 anwenden        ",
         "Tabelle NA.4 nicht anwenden  "},
        {" 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n"_cp, p.na15_table,
         "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden "},
        {" 8.3.1.2      %s Einschlagtiefen > 4 d\n", p.na11_nails, "NA.11 anwenden               ",
         "NA.11 nicht anwenden         "},
        {" 8.5.3 (2)    %s Gewindestangen zulassen\n", p.threaded_rods_na,
         "Gewindestangen nach NAD      ", "keine Gewindestangen         "},
        {" 6.3.3 (7)    %s Biegedrillknicknachweis\n", p.ltb_na, "Biegedrillknicken nach NAD   ",
         "Biegedrillknicken nach EC 5  "},
        {" 8.2.4 (1)    %s Verbindungsmittel\n", p.simplified_fasteners_na,
         "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          "},
    };
    for (const Switch& w : switches) {
        OLI_Fprintf(s, w.format, Pick(w.flag, w.yes, w.no));
        Text(s, "\n");
    }
    // The clause line of each shear-wall switch, then its note line.
    struct Wall {
        Printf_Format<const char*> clause;
        int flag;
        const char* yes;
        const char* no;
        // Printed whatever the answer is, so the reader also sees which rule was left out.
        const char* note;
    };
    const Wall walls[] = {
        {" 9.2.4.2      %s\n", p.na20_shear_walls,
         "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"_cp,
         "Keine Abminderung der Tragf.", " (NA.20)  \n"},
        {" 9.2.4.2      %s\n", p.na21_shear_walls,
         "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"_cp,
         "Keine Erhöhung der char. Tragf."_cp, " (NA.21)  \n"},
        {" 6.1          %s\n", p.na816_tension,
         "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."_cp,
         "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."_cp,
         " (NA.8.1.6)  \n"},
        {" 8.6          %s\n", p.na86_hole,
         "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"_cp,
         "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"_cp, " (NA.7)  \n"},
    };
    for (const Wall& w : walls) {
        OLI_Fprintf(s, w.clause, Pick(w.flag, w.yes, w.no));
        Text(s, w.note);
    }
    Text(s, "\n");
    Oli_Table_End(s);
    if (!crack_printed) Crack_Table(s, true, false);
    Text(s, "\n");
}

}  // namespace

void EC5_Draw_Picture_Cell(int x1, int y1, int, int, void* cell_number) {
    if (!cell_number) return;
    const int n = *static_cast<const int*>(cell_number);
    // The number arrives through an untyped pointer, so it is checked before it selects an entry
    // of kCells.
    if (n < 1 || n > 9) return;
    const Cell& c = kCells[n - 1];
    // Source and target rectangles have the same size, so the strip is copied without scaling.
    pxDrawPartialTransparentDIB(kPicture, 0, c.source_y, c.width, c.source_y + c.height, x1, y1,
                                x1 + c.width, y1 + c.height, 201, -1, 255, 251, 240);
}

void EC5_Kcr_Check(int value, double*) {
    // Turns the state of the box into the stored choice: ticked gives 2, cleared gives 1. The
    // second argument is not used, and nothing happens while the sheet has no record.
    if (page.record) page.record->kcr_choice = value ? 2 : 1;
}

int EC5_Page_Row(int area, int y, int height, const char* clause, const char* parameter,
                 const char* explanation, int font) {
    if (height > 0) {
        // The row passed on reaches from y - 10 to y + height, so a row at y 100 with height 23
        // spans 90 to 123. A height of 1 is drawn as 2 but still advances by 1.
        const int bottom = y + (height == 1 ? 2 : height);
        NAD_Page_Row(area, y, y - 10, bottom, clause, parameter, explanation, font);
    } else {
        // With height 0 only the texts are added and y is returned unchanged, which lets a caller
        // put further text into an existing row.
        NAD_Page_Texts(area, y, clause, parameter, explanation, font);
    }
    return y + height;
}

int EC5_Edit_Sheet(int area, EC5_Params* params, int editable) {
    EC5_Select_Sections();
    page.record = params;
    page.editable = editable ? 1 : 0;
    Clear_View_Area(area);
    // Clearing comes before this test, so a missing record leaves an empty sheet and no nodes that
    // point into the previous record.
    if (!params) return NAD_Page_Update(area);
    // Both values must be set before the sections are built, since those nodes take their
    // addresses.
    page.kcr_enable = page.editable && params->kcr_choice == 1;
    page.kcr_box = params->kcr_choice == 2;
    int r = 20;
    if (Shown(EC5_Section_Buckling)) {
        Add_Text_to_View_Area(area, 6, 20, "Parameter für alle zyra-Stabwerksprogramme"_cp, 0x21004,
                              BLACK_CI, 0);
        // The heading at y 20 appears with the lateral-torsional buckling section only and moves
        // the first bar down to 45.
        r = 45;
    }
    struct Section {
        EC5_Section index;
        void (*content)(int area, int r, EC5_Params* p);
        // Distance from this section's bar to the next one while it is open. It must grow with the
        // content, or the next bar would lie over it.
        int height;
    };
    // The order of this list is the order on the sheet. Each entry carries its own index, so
    // sections can be moved here without touching the titles or the open states.
    const Section sections[] = {
        {EC5_Section_Material, Material_Section, 263}, {EC5_Section_Kmod, Kmod_Section, 310},
        {EC5_Section_Kdef, Kdef_Section, 120},         {EC5_Section_Limits, Limits_Section, 165},
        {EC5_Section_Crack, Crack_Section, 185},       {EC5_Section_Torsion, Torsion_Section, 140},
        {EC5_Section_Net, Net_Section, 160},           {EC5_Section_Buckling, Buckling_Section, 65},
    };
    for (const Section& s : sections) {
        if (!Shown(s.index)) continue;
        NAD_Page_Section_Bar(area, r, kTitle[s.index], &page.open[s.index], &page.enable);
        if (page.open[s.index]) {
            s.content(area, r, params);
            r += s.height;
        } else {
            // A closed section takes only its bar. With the first bar at 45 and Material open, the
            // next lies at 45 + 263 = 308; if that one is closed, the following bar lies at 333.
            r += 25;
        }
    }
    if (Shown(EC5_Section_Clauses)) {
        // Handled outside the loop because it comes last and needs no height: nothing is placed
        // below it.
        Add_Filled_Rect_to_View_Area(area, 4, r + 2, 382, r + 21, NAD_Page_Colour().bar);
        Add_Checkbox_to_View_Area(area, 26, r + 15, kTitle[EC5_Section_Clauses], kTitleFont,
                                  BLACK_CI, &page.open[EC5_Section_Clauses], &page.enable);
        if (page.open[EC5_Section_Clauses]) Clause_Table(area, r, params);
    }
    return NAD_Page_Update(area);
}

void EC5_Print(FILE* s) {
    if (!s) return;
    const EC5_Params* record = NAD_Get_EC5();
    if (!record) return;
    const EC5_Params& p = *record;
    EC5_Select_Sections();
    OLI_End_Text(s);
    OLI_setFlags(s, 896);
    OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(s, 6.0f);
    // The flag of the lateral-torsional buckling section also selects the arrangement with the
    // factor tables next to the material table.
    const bool beside = Shown(EC5_Section_Buckling);
    bool any = false;
    for (int i = 0; i <= EC5_Section_Clauses; ++i) any = any || EC5_Section_Shown[i];
    if (any) {
        Text(s, "#SHOWTABLE\n1 3 0\n");
        Text(s, " Ausgewählte Nachweisparameter des nationalen Anhangs\n"_cp);
        OLI_Fprintf(s, " %s\n", NAD_Get_Name());
        Text(s, " \n");
        Text(s, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        Text(s, "0 0 0 0 0\n");
        OLI_setYPositionCM(s, 1, -0.5f);
        // Marks the height at which the material table starts, so that the tables after it can
        // return to the same place.
        if (beside) OLI_storeYPosition(s, 4);
    }
    if (Shown(EC5_Section_Material)) {
        Text(s, "#SHOWTABLE\n0 1 0\n");
        Text(s, " Materialsicherheitsbeiwerte\n");
        Text(s, "1 0 -1 -1 2\n 27 45\n");
        Text(s, " Bemessungssituation         Holzart            Wert\n");
        OLI_Fprintf(s, " ständig und vorübergehend   Vollholz           %.2f\n"_cp,
                    p.gamma_M_solid);
        OLI_Fprintf(s, "                             Brettschichtholz   %.2f\n", p.gamma_M_glulam);
        OLI_Fprintf(s, " außergewöhnlich             alle Arten         %.2f\n"_cp,
                    p.gamma_M_accidental);
        OLI_Fprintf(s, " Brandschutz                 alle Arten         %.2f\n", p.gamma_M_fire);
        Oli_Table_End(s);
        if (beside) {
            // The following tables start again at the stored height, with a margin of 11 cm, and
            // so stand beside the material table. The block of the deflection limits sets the
            // margin back to 0.
            OLI_restoreYPosition(s, 4);
            OLI_setMarginsCM(s, 1, 11.0f, 0.0f);
        }
    }
    if (Shown(EC5_Section_Kmod)) {
        Service_Class_Head(s, " Modifikationsbeiwerte\n");
        // One format for each load-duration class, in the row order of kmod; the names are padded
        // so that the three numbers line up.
        constexpr Printf_Format<double, double, double> kRows[5] = {
            " ständig    %.2f  %.2f  %.2f\n"_cp, " lange      %.2f  %.2f  %.2f\n",
            " mittel     %.2f  %.2f  %.2f\n",    " kurz       %.2f  %.2f  %.2f\n",
            " sehr kurz  %.2f  %.2f  %.2f\n",
        };
        for (int i = 0; i < 5; ++i)
            OLI_Fprintf(s, kRows[i], p.kmod[i][0], p.kmod[i][1], p.kmod[i][2]);
        Oli_Table_End(s);
    }
    if (Shown(EC5_Section_Kdef)) {
        Service_Class_Head(s, " Verformungsbeiwerte\n");
        OLI_Fprintf(s, " k╬\\def╬r =     %.2f  %.2f  %.2f\n"_cp, p.kdef[0], p.kdef[1], p.kdef[2]);
        Oli_Table_End(s);
    }
    if (Shown(EC5_Section_Limits)) {
        Text(s, "#SHOWTABLE\n0 1 1\n");
        Text(s, " Verformungsgrenzwerte\n");
        Text(s, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_cp);
        Text(s, "1 0 -1 -1 1\n 10\n");
        Text(s, " Nachweis     normal    Kragarm\n");
        constexpr Printf_Format<double, double> kRows[3] = {
            " w╬\\inst╬r         l/%3.0f    l/%3.0f\n"_cp,
            " w╬\\fin╬r          l/%3.0f    l/%3.0f\n"_cp,
            " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n"_cp};
        // Prints the stored numbers as l/x, span first: the default first row reads l/300 and
        // l/150.
        for (int i = 0; i < 3; ++i)
            OLI_Fprintf(s, kRows[i], p.deflection_limit[i][0], p.deflection_limit[i][1]);
        Oli_Table_End(s);
        if (beside) {
            OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(s, 1, -6.2f);
        }
    }
    // Kept because Clause_Print must know whether the crack factors are already on the page. Any
    // choice other than 1 prints the rules of the German annex.
    const bool crack = Shown(EC5_Section_Crack);
    if (crack) Crack_Table(s, p.kcr_choice != 1, false);
    if (Shown(EC5_Section_Torsion)) {
        Text(s, "#SHOWTABLE\n0 2 0\n");
        Text(s, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        OLI_Fprintf(s, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n"_cp, p.kshape_factor,
                    p.kshape_max);
        Text(s, "0 0 0 0 0\n");
    }
    if (Shown(EC5_Section_Net)) {
        Text(s, "#SHOWTABLE\n0 3 1\n");
        Text(s, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        Text(s, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n"_cp);
        // Value 1 is the characteristic combination; any other value prints the quasi-permanent
        // one of the German annex.
        if (p.wnet_choice == 1) {
            Text(s, " charakteristischer Kombination\n");
            Text(s, " gemäß EC5 (7.2) (2.2)...(2.5)\n"_cp);
        } else {
            Text(s, " quasiständiger Kombination\n"_cp);
            Text(s, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_cp);
        }
        Text(s, "0 0 0 0 0\n");
    }
    if (beside) {
        Text(s, "#SHOWTABLE\n0 2 0\n");
        Text(s,
             " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
             "Brettschichtholz):\n"_cp);
        OLI_Fprintf(s, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n"_cp, p.ltb_glulam_factor);
        Text(s, "0 0 0 0 0\n");
    }
    // Everything below belongs to the clause table, so the print ends here for applications that
    // do not show it.
    if (!Shown(EC5_Section_Clauses)) return;
    Clause_Print(s, p, crack);
    Text(s, "\n");
    Oli_Table_End(s);
}
