/*
 * Shows the EN 1990 factors of an annex in two forms, an editable page and printed tables, both
 * reaching each value through its number F<n>. EC0_Edit_Sheet redraws the page from the record it
 * is given and hands the fields the addresses of the factors, while EC0_Print takes the record
 * that NAD_Get_EC0 returns. Both ask NAD_Part_Used whether buildings and bridges are wanted. The
 * label arrays are shared, and their order is the order of the factors. The open or closed state
 * of the page groups is kept between redraws in one file-wide object.
 */
#include "annex/ec0_views.h"

#include <array>
#include <vector>

#include "annex/nad.h"
#include "annex/nad_page.h"
#include "annex/registry.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/wrx_colours.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

// The index is the action kind k of Building_Sup, so moving an entry puts a name on another kind's
// factors.
const char* const EC0_Building_Kind_Name[kEC0_Building_Kinds] = {
    "ständige Lasten"_cp,
    "veränderliche Lasten"_cp,
    "Flüssigkeitsdruck/Maschinenlasten"_cp,
    "Zwang",
    "Vorspannung",
    "außergewöhnliche Einwirkungen"_cp,
    "Erdbeben",
};

// Category c owns four factors from F<57 + 4c>: "Wind" is c = 8 and so names F89 to F92.
const char* const EC0_Category_Name[kEC0_Categories] = {
    "Wohn-, Büroräume"_cp,
    "Versammlungs-, Verkaufsräume"_cp,
    "Lagerräume"_cp,
    "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN",
    "Dächer"_cp,
    "Schnee/Eis bis 1000 m ü.NN"_cp,
    "Schnee/Eis über 1000 m ü.NN"_cp,
    "Wind",
    "Temperatur",
    "Baugrundsetzungen",
    "sonstige Einwirkungen",
};

// Read with the same index as EC0_Category_Name, and only by the print. The leading blanks shift
// the letter within the left-aligned column.
const char* const EC0_Category_Letters[kEC0_Categories] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", "",
};

// The index is the kind of Bridge_Sup. Page and print both pass over kind 11, but it must keep its
// place here, or kinds 12 to 14 would get the wrong names.
const char* const EC0_Bridge_Kind_Name[kEC0_Bridge_Kinds] = {
    "ständige Lasten"_cp,
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr"_cp,
    "Fußgängerverkehr"_cp,
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten"_cp,
    "Bauausführung"_cp,
    "Temperatur",
    "außergwöhnliche Einwirkungen"_cp,
    "Erdbeben",
};

// Row r names the three factors from F<225 + 3r>; the last one, r = 13, names F264 to F266.
const char* const EC0_Road_Row_Name[kEC0_Road_Rows] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last"_cp,
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte"_cp,
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)"_cp,
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation"_cp,
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"_cp,
};

// Labels of the page only; Bridge_Print has its own list in the same order, with subscripts marked
// up.
const char* const EC0_Foot_Row_Name[kEC0_Foot_Rows] = {
    "gr1", "Q fwk", "gr2", "F wk", "T k", "Q Sn,k", "Q c",
};

// Row r names the factors from F<288 + 3r>. The texts of rows 8 and 25 go on in a second line, and
// the print replaces those from row 26 on by kLastRows, so a change of order has to be made in all
// these places.
const char* const EC0_Rail_Row_Name[kEC0_Rail_Rows] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitenstoä"_cp,
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "F wk",
    "F W**",
    "T k",
    "Q Sn,k (Bauausführung)"_cp,
    "Q c",
};

namespace {

// First factor of each group (F<n>) and the group sizes.
constexpr int kBuildingGamma = 1, kBuildingPsi = 57, kBridgeGamma = 105, kRoadPsi = 225,
              kFootPsi = 267, kRailPsi = 288, kRailFactorA = 381;
// Order of the situations in the factors: persistent and transient, accidental, earthquake,
// serviceability.
constexpr int kSituations = 4;
// Railway rows whose psi1 is the factor a, and those with a second label line.
constexpr int kRailRowsWithA[] = {0, 1, 8};
constexpr int kEarthPressureRow = 8, kMaintenanceRow = 25;
const char* const kEarthPressureSecondLine = "Überschreitung der Verkehrslasten"_cp;
const char* const kMaintenanceSecondLine = "Instandhaltung für Dienstgehwege"_cp;

// For these rows page and print leave out psi1: F289, F292 and F313 hold negative markers by
// default, which mean the factor a and are no values to show.
bool Rail_Row_With_A(int r) {
    for (int row : kRailRowsWithA)
        if (row == r) return true;
    return false;
}

// Number of the upper factor; the lower one is the next number. A situation takes 14 numbers, two
// for each of 7 kinds: earthquake (2) and kind 6 give 1 + 28 + 12 = F41, with F42 as its lower
// value.
int Building_Sup(int situation, int kind) {
    return kBuildingGamma + 14 * situation + 2 * kind;
}
// Like Building_Sup with 15 kinds, so 30 numbers a situation. The last pair, situation 3 and kind
// 14, is 105 + 90 + 28 = F223 and F224, just before the road psi rows.
int Bridge_Sup(int situation, int kind) {
    return kBridgeGamma + 30 * situation + 2 * kind;
}

// ---- Page ---------------------------------------------------------------------

struct Page_State {
    // Whether a group is unfolded. The check box gets the address, and EC0_Edit_Sheet reads the
    // value at the next redraw.
    int building_open = 1;
    int bridge_open = 1;
    int enable = 1;  // the group check boxes
    int fields = 0;  // the number fields: 1 on an editable page
};
// Outlives each call because the controls are given addresses of its members. There is one object,
// so all view areas share the same open groups and the same editable switch.
Page_State page;

constexpr int kLabelX = 16;
constexpr int kSupX = 262, kInfX = 321;
// Columns of psi0, psi1, psi2 and psi2E; the fourth is used by the building categories alone.
constexpr int kPsiX[4] = {231, 281, 331, 381};
// Row pitch. The pictures and the first row of each block have fixed positions, so another pitch
// would move the rows away from their pictures.
constexpr int kRow = 22;
constexpr const char* kPairFormat = "%5.2f";
constexpr const char* kPsiFormat = "%4.2f";

void Label(int area, int y, const char* text) {
    Add_Text_to_View_Area(area, kLabelX, y, text, kNAD_Page_Small, BLACK_CI, 0);
}

// The field gets the address of the factor itself, not of a copy, and shares page.fields with all
// other number fields, so one switch governs the whole page.
void Field(int area, int x, int y, double* value, const char* format) {
    Add_Float_to_View_Area(area, x, y, value, format, kNAD_Page_Font, BLACK_CI, &page.fields);
}

void Pair_Row(int area, int y, EC0_Params* p, int sup, const char* label) {
    Label(area, y, label);
    Field(area, kSupX, y, &EC0_F(p, sup), kPairFormat);
    Field(area, kInfX, y, &EC0_F(p, sup + 1), kPairFormat);
}

// The check box has a blank text; the title is added separately on top of the bar.
void Group_Bar(int area, int y, const char* title, int* open, int colour) {
    Add_Filled_Rect_to_View_Area(area, 10, y, 350, y + 19, colour);
    Add_Checkbox_to_View_Area(area, 35, y + 14, "                         ", 0x11004, BLACK_CI,
                              open, &page.enable);
    Add_Text_to_View_Area(area, 35, y + 15, title, 0x11004, BLACK_CI, 0);
}

void Building_Group(int area, EC0_Params* p) {
    Add_Bitmap_to_View_Area(area, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, WHITE_CI);
    struct Block {
        int situation, first_y, last_kind;
    };
    // Persistent and transient, accidental, earthquake, serviceability.
    const Block blocks[] = {{0, 124, 4}, {1, 369, 5}, {2, 613, 4}, {3, 861, 4}};
    // Kinds 0 to 4 appear in every situation, the accidental one adds kind 5. Its last row is at
    // 369 + 22 * 5 = 479.
    for (const Block& b : blocks)
        for (int k = 0; k <= b.last_kind; ++k)
            Pair_Row(area, b.first_y + kRow * k, p, Building_Sup(b.situation, k),
                     EC0_Building_Kind_Name[k]);
    // The earthquake pair stands apart from the loop because kind 5 is skipped there. It keeps the
    // place of index 6, which leaves one empty row above it at y = 745.
    Pair_Row(area, 613 + kRow * 6, p, Building_Sup(2, 6), EC0_Building_Kind_Name[6]);
    int y = 1113;
    for (int c = 0; c < kEC0_Categories; ++c) {
        Label(area, y, EC0_Category_Name[c]);
        for (int j = 0; j < 4; ++j)
            Field(area, kPsiX[j], y, &EC0_F(p, kBuildingPsi + 4 * c + j), kPsiFormat);
        y += kRow;
        // An empty row after the third and the sixth category splits the list into three blocks: c
        // = 3 starts at 1113 + 4 * 22 = 1201 and c = 6 at 1289.
        if (c == 2 || c == 5) y += kRow;
    }
}

void Psi_Rows(int area, int y, EC0_Params* p, int first, const char* const* labels, int rows) {
    for (int r = 0; r < rows; ++r, y += kRow) {
        Label(area, y, labels[r]);
        for (int j = 0; j < 3; ++j)
            Field(area, kPsiX[j], y, &EC0_F(p, first + 3 * r + j), kPsiFormat);
    }
}

// Every position is relative to y0, as the group moves with the state of the building group above
// it.
void Bridge_Group(int area, int y0, EC0_Params* p) {
    struct Block {
        const char* picture;
        int top, bottom, first_y;
        int extra_kind;  // the pair that the situation adds after kind 12, -1 none
    };
    const Block blocks[kSituations] = {
        {"NAD\\NAD_bridge_str_b.bmp", 15, 390, 109, -1},
        {"NAD\\NAD_bridge_ausser.bmp", 401, 801, 495, 13},
        {"NAD\\NAD_bridge_erdbeben.bmp", 809, 1209, 903, 14},
        {"NAD\\NAD_bridge_gebrauch.bmp", 1217, 1592, 1311, -1},
    };
    for (int s = 0; s < kSituations; ++s) {
        const Block& b = blocks[s];
        Add_Bitmap_to_View_Area(area, b.picture, 0, y0 + b.top, 381, y0 + b.bottom, WHITE_CI);
        for (int k = 0; k <= 10; ++k)
            Pair_Row(area, y0 + b.first_y + kRow * k, p, Bridge_Sup(s, k), EC0_Bridge_Kind_Name[k]);
        // Kind 12 stays in its own slot, so the slot of kind 11 remains empty. The slot below
        // takes kind 13 or 14, whichever the situation has.
        Pair_Row(area, y0 + b.first_y + kRow * 12, p, Bridge_Sup(s, 12), EC0_Bridge_Kind_Name[12]);
        if (b.extra_kind >= 0)
            Pair_Row(area, y0 + b.first_y + kRow * 13, p, Bridge_Sup(s, b.extra_kind),
                     EC0_Bridge_Kind_Name[b.extra_kind]);
    }
    Add_Bitmap_to_View_Area(area, "NAD\\NAD_bridge_str_psi.bmp", 0, y0 + 1603, 381, y0 + 2003,
                            WHITE_CI);
    Psi_Rows(area, y0 + 1678, p, kRoadPsi, EC0_Road_Row_Name, kEC0_Road_Rows);
    Add_Bitmap_to_View_Area(area, "NAD\\NAD_bridge_fuss_psi.bmp", 0, y0 + 1991, 381, y0 + 2232,
                            WHITE_CI);
    Psi_Rows(area, y0 + 2066, p, kFootPsi, EC0_Foot_Row_Name, kEC0_Foot_Rows);
    Add_Bitmap_to_View_Area(area, "NAD\\NAD_bridge_bahn_psi.bmp", 0, y0 + 2225, 381, y0 + 3119,
                            WHITE_CI);
    for (int r = 0; r < kEC0_Rail_Rows; ++r) {
        // Row 8 is at 2300 + 176 = 2476 and row 9 at 2516, a step of 40 instead of 22, which makes
        // room for the second label line of row 8.
        const int y = y0 + (r <= 8 ? 2300 + kRow * r : 2516 + kRow * (r - 9));
        Label(area, y, EC0_Rail_Row_Name[r]);
        if (r == kEarthPressureRow) Label(area, y + 11, kEarthPressureSecondLine);
        if (r == kMaintenanceRow) Label(area, y + 11, kMaintenanceSecondLine);
        const int first = kRailPsi + 3 * r;
        Field(area, kPsiX[0], y, &EC0_F(p, first), kPsiFormat);
        // Without a field here the marker cannot be overwritten from the page; the value that
        // applies is edited below as F381 to F383.
        if (!Rail_Row_With_A(r)) Field(area, kPsiX[1], y, &EC0_F(p, first + 1), kPsiFormat);
        Field(area, kPsiX[2], y, &EC0_F(p, first + 2), kPsiFormat);
    }
    // The three factors a stand in the psi1 column, since they take the place of psi1 in the
    // marked rows.
    for (int t = 0; t < 3; ++t)
        Field(area, kPsiX[1], y0 + 3030 + kRow * t, &EC0_F(p, kRailFactorA + t), kPsiFormat);
}

// ---- Print --------------------------------------------------------------------

void Text(FILE* s, const char* text) {
    // Passing the text as an argument keeps a percent sign in it from being read as a format.
    OLI_Fprintf(s, "%s", text);
}

// "#SHOWTABLE 1 1 0" with the title and the annex name.
void Title(FILE* s, const char* title) {
    Oli_Table_Begin(s, 1, 1, 0, 0);
    Text(s, title);
    // The titles end with a line break, so the annex name comes on a line of its own.
    OLI_Fprintf(s, " %s\n", NAD_Get_Name());
    Oli_Table_Line(s, 0, 0, -1, -1, 0);
    Oli_Table_End(s);
}

constexpr const char* kCaption[kSituations] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden "
    "Bemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und "
    "Ermüdungsnachweise\n"_cp,
};

// A partial-factor table: the rows of the kinds, label width `width`.
void Gamma_Table(FILE* s, int situation, int width, const EC0_Params* p, bool bridge,
                 const std::vector<int>& kinds) {
    Text(s, "#SHOWTABLE\n0 1 1\n");
    Text(s, kCaption[situation]);
    // The two numbers are the places of the blanks before the values, counted from 0: with width
    // 33 the label fills 1 to 33, the blanks are at 34 and 40. They must follow any change of the
    // row format below.
    OLI_Fprintf(s, "1 0 -1 -1 2\n %d %d\n", width + 1, width + 7);
    OLI_Fprintf(s, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n"_cp, width, "Einwirkungsart");
    for (const int k : kinds) {
        const int sup = bridge ? Bridge_Sup(situation, k) : Building_Sup(situation, k);
        OLI_Fprintf(s, " %-*s %5.2lf %5.2lf\n", width,
                    bridge ? EC0_Bridge_Kind_Name[k] : EC0_Building_Kind_Name[k], EC0_F(p, sup),
                    EC0_F(p, sup + 1));
    }
    Oli_Table_End(s);
}

// The tables of the four situations, two side by side: the second and
// the fourth table stand right of the first and the third, `right` cm in.
void Gamma_Tables(FILE* s, const EC0_Params* p, bool bridge, float right,
                  const std::array<const std::vector<int>*, kSituations>& kinds) {
    // The format pads a label but does not cut it, so the width must hold the longest one: 36
    // characters for bridges, 33 for "Flüssigkeitsdruck/Maschinenlasten", which fills its column
    // exactly.
    const int width = bridge ? 37 : 33;
    for (int situation = 0; situation < kSituations; ++situation) {
        // The second pair needs a new top: position 4 is stored again here. For the first pair the
        // caller must have stored it before the call.
        if (situation == 2) {
            OLI_reserveSpaceCM(s, 5.0f);
            OLI_storeYPosition(s, 4);
        }
        Gamma_Table(s, situation, width, p, bridge, *kinds[situation]);
        // After a left table go back up to the stored top and move the margin in; after a right
        // table the margin returns to 0 for the next pair.
        if (situation % 2 == 0) {
            OLI_restoreYPosition(s, 4);
            OLI_setMarginsCM(s, 0x10001, right, 0.0f);
        } else {
            OLI_setYPositionCM(s, 4, 0.0f);
            OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
        }
    }
}

void Building_Print(FILE* s, const EC0_Params* p) {
    OLI_setFlags(s, 896);
    OLI_reserveSpaceCM(s, 6.0f);
    Title(s, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    OLI_setYPositionCM(s, 1, -0.5f);
    OLI_storeYPosition(s, 4);
    OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
    // The same kinds as on the page. Serviceability reuses the persistent list, as it shows
    // neither accidental actions nor earthquake.
    static const std::vector<int> kPersistent = {0, 1, 2, 3, 4};
    static const std::vector<int> kAccidental = {0, 1, 2, 3, 4, 5};
    static const std::vector<int> kEarthquake = {0, 1, 2, 3, 4, 6};
    Gamma_Tables(s, p, false, 9.5f, {&kPersistent, &kAccidental, &kEarthquake, &kPersistent});

    OLI_reserveSpaceCM(s, 8.0f);
    Text(s, "#SHOWTABLE\n0 1 1\n");
    Text(s, " ╬HKombinationsbeiwerte\n"_cp);
    Text(s,
         " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die "
         "Erdbebenbemessungssituation\n"_cp);
    Text(s, "1 0 -1 -1 4\n 30 41 47 53\n");
    OLI_Fprintf(s, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n"_cp, "Einwirkung",
                "Kategorie");
    // The fourth value is psi2 of the seismic situation and can differ from the third: c = 6
    // prints F81 to F84, by default 0.50, 0.20, 0.00 and 0.50.
    for (int c = 0; c < kEC0_Categories; ++c) {
        const int first = kBuildingPsi + 4 * c;
        OLI_Fprintf(s, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", EC0_Category_Name[c],
                    EC0_Category_Letters[c], EC0_F(p, first), EC0_F(p, first + 1),
                    EC0_F(p, first + 2), EC0_F(p, first + 3));
    }
    Oli_Table_End(s);

    Text(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Text(s,
         " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, "
         "sonstige Einwirkungen\n"_cp);
    Text(s, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    Oli_Table_End(s);
    OLI_resetMaxMargin(s);
}

// A table of psi0, psi1, psi2 under the caption; the rows are the caller's.
void Psi_Head(FILE* s, const char* caption, int width, int first_column) {
    Text(s, "#SHOWTABLE\n0 1 0\n");
    Text(s, caption);
    OLI_Fprintf(s, "1 0 -1 -1 3\n %d %d %d\n", first_column, first_column + 6, first_column + 12);
    OLI_Fprintf(s, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"_cp, width, "Einwirkung");
}

// The width counts the bytes of the label, markup included, so a label with markup needs a greater
// width than the column it fills.
void Psi_Row(FILE* s, int width, const char* label, const EC0_Params* p, int first) {
    OLI_Fprintf(s, " %-*s %5.2lf %5.2lf %5.2lf\n", width, label, EC0_F(p, first),
                EC0_F(p, first + 1), EC0_F(p, first + 2));
}

void Bridge_Print(FILE* s, const EC0_Params* p) {
    OLI_setFlags(s, 896);
    OLI_reserveSpaceCM(s, 6.0f);
    if (!NAD_All_Rules) {
        Text(s, "#SHOWTABLE\n1 0 0\n");
        Text(s, " Nationale Anhänge zu den Eurocodes\n"_cp);
        Oli_Table_Line(s, 0, 0, -1, -1, 0);
        Oli_Table_End(s);
    }
    Title(s, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp);
    OLI_setYPositionCM(s, 1, -0.5f);
    OLI_storeYPosition(s, 4);
    OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
    // Kind 11 (construction) has no row, nor the accidental and earthquake
    // kinds 13 and 14: the rows are alike in every situation.
    static const std::vector<int> kKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    Gamma_Tables(s, p, true, 9.0f, {&kKinds, &kKinds, &kKinds, &kKinds});
    // Marks the top of the road table, to which the railway table returns below.
    OLI_storeYPosition(s, 4);
    OLI_reserveSpaceCM(s, 11.0f);

    Psi_Head(s, " ╬HKombinationsbeiwerte Straßenbrücken\n"_cp, 33, 34);
    for (int r = 0; r < kEC0_Road_Rows; ++r)
        Psi_Row(s, 33, EC0_Road_Row_Name[r], p, kRoadPsi + 3 * r);
    Oli_Table_End(s);

    static const char* const kFootLabels[kEC0_Foot_Rows] = {
        "gr1╬\\ ╬r"_cp, "Q╬\\fwk╬r"_cp,  "gr2╬\\ ╬r"_cp, "F╬\\wk╬r"_cp,
        "T╬\\k╬r"_cp,   "Q╬\\Sn,k╬r"_cp, "Q╬\\c╬r"_cp,
    };
    Psi_Head(s, " ╬HKombinationsbeiwerte Fußgängerbrücken\n"_cp, 33, 34);
    // Each label holds four bytes of markup that take no room in print, so padding to 37 gives the
    // 33 places of the heading.
    for (int r = 0; r < kEC0_Foot_Rows; ++r) Psi_Row(s, 37, kFootLabels[r], p, kFootPsi + 3 * r);
    Oli_Table_End(s);
    // Back to the top of the road table and 9 cm in: the railway table stands right of the road
    // and footbridge tables.
    OLI_restoreYPosition(s, 4);
    OLI_setMarginsCM(s, 0x10001, 9.0f, 0.0f);

    OLI_reserveSpaceCM(s, 12.0f);
    Psi_Head(s, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n"_cp, 34, 35);
    struct Marked_Row {
        const char* label;
        int width;
    };
    // Rows 26 to 30: labels with markup, padded to their printed width.
    static const Marked_Row kLastRows[5] = {
        {"F╬\\wk╬r   "_cp, 38}, {"F╬\\W╬/**   ╬r"_cp, 40},
        {"T╬\\k╬r   "_cp, 38},  {"Q╬\\Sn,k╬r (Bauausführung)   "_cp, 38},
        {"Q╬\\c╬r   "_cp, 38},
    };
    for (int r = 0; r < kEC0_Rail_Rows; ++r) {
        const int first = kRailPsi + 3 * r;
        // The letter a with its blanks takes 7 places, as many as a value of 5 with a blank on
        // each side, so psi2 stays in its column.
        if (Rail_Row_With_A(r))
            OLI_Fprintf(s, " %-34s %5.2lf   a   %5.2lf\n", EC0_Rail_Row_Name[r], EC0_F(p, first),
                        EC0_F(p, first + 2));
        else if (r >= 26)
            Psi_Row(s, kLastRows[r - 26].width, kLastRows[r - 26].label, p, first);
        else
            Psi_Row(s, 34, EC0_Rail_Row_Name[r], p, first);
        // The rest of the label is a table row of its own without values, so it has to follow its
        // row at once.
        if (r == kEarthPressureRow) OLI_Fprintf(s, " %-34s\n", kEarthPressureSecondLine);
        if (r == kMaintenanceRow) OLI_Fprintf(s, " %-34s\n", kMaintenanceSecondLine);
    }
    Oli_Table_End(s);

    Text(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    OLI_Fprintf(s, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n"_cp, EC0_F(p, kRailFactorA));
    OLI_Fprintf(s, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n",
                EC0_F(p, kRailFactorA + 1));
    OLI_Fprintf(s, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n",
                EC0_F(p, kRailFactorA + 2));
    Text(s, "    belastet werden\n");
    Oli_Table_End(s);
    // Takes back the 9 cm margin of the railway table, so that later output starts at the left
    // again.
    OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
    OLI_resetMaxMargin(s);
}

}  // namespace

// Rebuilds the whole page on each call. Without a record the group bars are still drawn, but no
// rows.
int EC0_Edit_Sheet(int area, EC0_Params* params, int editable) {
    page.fields = editable ? 1 : 0;
    Clear_View_Area(area);
    const int header = Nearest_RGB_Color(83, 217, 190);
    const bool buildings = NAD_Part_Used(0, 0) != 0;
    const bool bridges = NAD_Part_Used(0, 1) != 0;
    int y0 = 14;
    if (buildings) {
        Group_Bar(area, 14, "Faktoren für den Hochbau"_cp, &page.building_open, header);
        if (page.building_open && params) Building_Group(area, params);
        // The bridge bar goes below the building picture, which ends at 1530, or just under the
        // bar of a folded group; without buildings it stays at 14.
        y0 = page.building_open ? 1555 : 44;
    }
    if (bridges) {
        Group_Bar(area, y0, "Faktoren für den Brückenbau"_cp, &page.bridge_open, header);
        if (page.bridge_open && params) Bridge_Group(area, y0, params);
    }
    return NAD_Page_Update(area);
}

// Prints nothing without a stream or a current record. Running text is ended first, before any
// table begins.
void EC0_Print(FILE* stream) {
    if (!stream) return;
    const EC0_Params* p = NAD_Get_EC0();
    if (!p) return;
    OLI_End_Text(stream);
    if (NAD_Part_Used(0, 0)) Building_Print(stream, p);
    if (NAD_Part_Used(0, 1)) Bridge_Print(stream, p);
}
