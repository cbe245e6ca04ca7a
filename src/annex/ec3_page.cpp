/*
 * Builds the page on which the EN 1993 values of a national annex are shown and edited.
 * EC3_Edit_Page clears the area and lets the two sheet functions add their sections one below the
 * other, passing on a running line y that each row moves down. The clause flags decide which
 * sections and rows appear, and the file-wide page state decides which sections are open and which
 * controls accept input. The controls get the addresses of the record's fields, so the record must
 * outlive the page. Both sheets select the clauses and set the edit state before they add
 * anything.
 */
#include "annex/ec3_page.h"

#include "annex/ec3_print.h"
#include "annex/nad_page.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// The values index Page_State::open and follow the order of the sections on the page.
// Section_Count must stay last because it gives the array its size.
enum Section : int { S_1_1, S_1_2, S_1_8, S_1_5, S_1_9, S_6, Section_Count };

// Kept at file scope, so the open flags survive from one build of the page to the next and the
// addresses handed to the controls stay valid.
struct Page_State {
    // EN 1993-1-1 and EN 1993-1-8 start open, the other four sections closed.
    int open[Section_Count] = {1, 0, 1, 0, 0, 0};
    // Stays 1 on a page that is not editable as well, so the sections can still be opened and
    // closed there.
    int enable = 1;  // the section check boxes
    int fields = 0;  // 1 on an editable page
    // Set by Buckling_Rows from the switches of the record.
    int f_enable = 0, table_enable = 0, kc_enable = 0;
};
Page_State page;

constexpr int kValueRow = 18, kClauseRow = 23, kLine = 11, kSectionGap = 30;

// Reads the flags as they stand, so EC3_Select_Clauses has to run first; both sheet functions call
// it at their start.
bool Flag(EC3_Clause clause) {
    return EC3_Clause_Flags[clause] != 0;
}

// The colour is looked up at the first call, not at program start, and then reused.
int Grey() {
    static const int grey = Nearest_RGB_Color(192, 192, 192);
    return grey;
}

// A row of height h on the line y: shaded cells from y - 10, the clause and
// parameter in the normal font and an explanation of one or two lines in
// the small one.
int Row(int area, int y, int h, const char* clause, const char* parameter,
        const char* explanation = "", const char* explanation_2 = "") {
    // With y = 100 and h = 18 the cells reach from 90 to 118 and the next row starts at 118, with
    // its own cells from 108. The returned line is the y of that next row.
    NAD_Page_Row(area, y, y - 10, y + h, clause, parameter, "", kNAD_Page_Font);
    NAD_Page_Texts(area, y, "", "", explanation, kNAD_Page_Small);
    NAD_Page_Texts(area, y + kLine, "", "", explanation_2, kNAD_Page_Small);
    return y + h;
}

int Clause_Row(int area, int y, const char* clause, const char* explanation,
               const char* explanation_2 = "") {
    // A second line of explanation makes the row 34 high instead of 23. Its first character is
    // read, so the argument may be empty but not null.
    return Row(area, y, explanation_2[0] ? kClauseRow + kLine : kClauseRow, clause, "", explanation,
               explanation_2);
}

// Without an explicit switch a field follows the edit state of the whole page; the fields for f
// and kc pass their own.
void Field(int area, int x, int y, double* value, const char* format, int* enable = &page.fields) {
    Add_Float_to_View_Area(area, x, y, value, format, kNAD_Page_Font, BLACK_CI, enable);
}

// gamma with its index, a "%5.2f" field at x 136 and the explanation.
int Gamma_Row(int area, int y, const char* index, double* value, const char* explanation,
              const char* clause = "") {
    // The next line is kept apart because symbol and field still belong on the current y.
    const int next = Row(area, y, kValueRow, clause, "", explanation);
    NAD_Page_Symbol(area, 67, y, "└"_cp, index);
    Field(area, 136, y, value, "%5.2f");
    return next;
}

// The bar of a section at *y and, when it is open, its column heads; *y
// becomes the line of its first row (open) or of the next bar (closed).
bool Section_Head(int area, int* y, const char* title, Section section) {
    NAD_Page_Section_Bar(area, *y, title, &page.open[section], &page.enable);
    // A bar at y = 20 leads to 50 when the section is closed. When it is open, the column heads
    // stand at 50 and the first row at 80. On false the caller must skip both the rows and
    // Section_End, since the gap to the next bar is already added.
    if (!page.open[section]) {
        *y += kSectionGap;
        return false;
    }
    NAD_Page_Column_Heads(area, *y + 30, 11, 10);
    *y += 60;
    return true;
}

// Only for open sections, after their last row.
void Section_End(int* y) {
    *y += kSectionGap;
}

int Imperfection_Rows(int area, int y, EC3_1_Params* p) {
    y = Clause_Row(area, y, "5.3.2", "Imperfektionen für die"_cp, "Tragwerksberechnung");
    y = Row(area, y, kValueRow, "(3)b)", " elastisch   plastisch", "eingeprägte Vorkrümmung von"_cp,
            "Bauteilen");
    // Both column labels are put together from two texts: the gap in "e  /L" takes the small 0,
    // set 7 to the right and 2 lower. They stand on the line of the empty row that follows.
    for (int x : {76, 136}) {
        Add_Text_to_View_Area(area, x, y, "e  /L", kNAD_Page_Font, BLACK_CI, 0);
        Add_Text_to_View_Area(area, x + 7, y + 2, "0", kNAD_Page_Small, BLACK_CI, 0);
    }
    y = Row(area, y, kValueRow, "", "");
    static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                           "Knicklinie c", "Knicklinie d"};
    // The fields show the stored denominator as a fraction without decimals, 350 as 1/350. The
    // curve names must keep the order of the arrays, a0 to d.
    for (int i = 0; i < 5; ++i) {
        Field(area, 76, y, &p->e0_elastic[i], "1/%-3.0f");
        Field(area, 136, y, &p->e0_plastic[i], "1/%-3.0f");
        y = Row(area, y, kValueRow, "", "", kCurves[i]);
    }
    return y;
}

// gamma_M0, gamma_M1 and, with the M2 rows, gamma_M2 of one situation.
int Steel_Factor_Rows(int area, int y, double* m0, double* m1, double* m2) {
    y = Gamma_Row(area, y, "M0", m0, "Querschnittsversagen");
    y = Gamma_Row(area, y, "M1", m1, "Stabilitätsversagen"_cp);
    // Without this flag m2 is not used and the block ends after two rows.
    if (!Flag(EC3_Clause_M2)) return y;
    y = Gamma_Row(area, y, "M2", m2, "Bruchversagen infolge Zug");
    return y;
}

int Steel_Rows(int area, int y, EC3_1_Params* p) {
    const bool joints = Flag(EC3_Clause_Joints);
    // Row returns the next line, so the current one is kept for the second line of the heading, 11
    // below it.
    const int head = y;
    y = Row(area, y, kValueRow + kLine, "(1)", joints ? "" : "ständige und vorüber-"_cp,
            "Teilsicherheitsbeiwerte für"_cp, "Baustahl");
    if (!joints)
        Add_Text_to_View_Area(area, 67, head + kLine, "gehende Situation", kNAD_Page_Font, BLACK_CI,
                              0);
    y = Steel_Factor_Rows(area, y, &p->gamma_M0, &p->gamma_M1, &p->gamma_M2);
    // Explanation lines three and four for gamma_M2 get a row of their own, 26 high, and only
    // where joints are dealt with.
    if (Flag(EC3_Clause_M2) && joints)
        y = Row(area, y, 2 * kLine + 4, "", "", "Beanspruchbarkeit von Schraube,",
                "Schweißnaht, Blech auf Lochleibung"_cp);
    if (Flag(EC3_Clause_Accidental)) {
        const int situation = y;
        y = Row(area, y, kValueRow + kLine, "", "außergewöhnliche"_cp);
        Add_Text_to_View_Area(area, 67, situation + kLine, "Situation", kNAD_Page_Font, BLACK_CI,
                              0);
        // The same rows as above, now tied to the accidental factors of the record.
        y = Steel_Factor_Rows(area, y, &p->gamma_M0_acc, &p->gamma_M1_acc, &p->gamma_M2_acc);
    }
    return y;
}

int Buckling_Rows(int area, int y, EC3_1_Params* p) {
    // With f_given = 1 only f can be entered. With f_given = 0 the choice for kc opens, and the kc
    // field itself only when kc_from_table is 0 too. The switches are worked out just here, so the
    // page has to be built again after one of these choices changes.
    const int editable = page.fields;
    page.f_enable = editable && p->f_given == 1;
    page.table_enable = editable && p->f_given == 0;
    page.kc_enable = editable && p->f_given == 0 && p->kc_from_table == 0;

    y = Clause_Row(area, y, "6.3.2.2", "Biegedrillknicken");
    // The line of the second text row, 11 below the first, taken before y moves on. The gap in
    // that text leaves room for the small index, and the check box stands at its end.
    const int second = y + kLine;
    y = Row(area, y, kValueRow + kLine, "(2)", "Faktor f zur Modifizierung", "Allgemeiner Fall");
    Add_Text_to_View_Area(area, 67, second, "von ╝      ansetzen"_cp, kNAD_Page_Font, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 95, second + 2, "LT", kNAD_Page_Small, BLACK_CI, 0);
    Add_Checkbox_to_View_Area(area, 186, second, "", kNAD_Page_Font, BLACK_CI, &p->chi_LT_mod,
                              &page.fields);

    y = Clause_Row(area, y, "6.3.2.3", "Biegedrillknicken gewalzter oder",
                   "gleichartig geschweißter Querschnitte"_cp);
    int row = y;
    y = Row(area, y, kValueRow, "(1)", "", "Schlankheitsgrad Gl. (6.57)");
    NAD_Page_Symbol(area, 67, row, "┼"_cp, "LT,0");
    Field(area, 136, row, &p->lambda_LT0, "%5.2f");
    row = y;
    y = Row(area, y, kValueRow, "", "╗"_cp, "Korrekturfaktor Gl. (6.57)");
    Field(area, 136, row, &p->beta, "%5.2f");

    row = y;
    y = Row(area, y, kValueRow, "(2)", "", "Abminderungsfaktor ╝"_cp);
    Add_Text_to_View_Area(area, 318, row + 2, "LT", kNAD_Page_Small, BLACK_CI, 0);
    Add_Checkbox_to_View_Area(area, 87, row, "Faktor f vorgeben", kNAD_Page_Font, BLACK_CI,
                              &p->f_given, &page.fields);
    row = y;
    y = Row(area, y, kValueRow, "", "f");
    Field(area, 136, row, &p->f, "%5.3f", &page.f_enable);

    row = y;
    // The row is two rows high, 36, because the second radio button stands 18 below the first.
    y = Row(area, y, 2 * kValueRow, "(2)", "", "Abminderungsfaktor ╝"_cp, "Korrekturbeiwert k");
    Add_Text_to_View_Area(area, 318, row + 2, "LT", kNAD_Page_Small, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 298, row + kLine + 2, "c", kNAD_Page_Small, BLACK_CI, 0);
    // Both buttons work on kc_from_table and differ in the number they stand for: 1 takes kc from
    // the table, 0 takes the value entered below.
    Add_Radio_Button_to_View_Area(area, 87, row, "aus Tabelle 6.6", kNAD_Page_Font, BLACK_CI, 1,
                                  &p->kc_from_table, &page.table_enable);
    Add_Radio_Button_to_View_Area(area, 87, row + kValueRow, "k   vorgeben", kNAD_Page_Font,
                                  BLACK_CI, 0, &p->kc_from_table, &page.table_enable);
    // The index is a text of its own without a link to the button's switch, so its colour is
    // chosen here to match a button that is enabled or not.
    Add_Text_to_View_Area(area, 94, row + kValueRow + 2, "c", kNAD_Page_Small,
                          page.table_enable ? BLACK_CI : Grey(), 0);
    row = y;
    y = Row(area, y, kValueRow, "", "");
    NAD_Page_Symbol(area, 67, row, "k", "c");
    Field(area, 136, row, &p->kc, "%5.3f", &page.kc_enable);
    return y;
}

}  // namespace

int EC3_1_Edit_Sheet(int area, int* y, EC3_1_Params* p, int editable) {
    EC3_Select_Clauses();
    page.fields = editable ? 1 : 0;
    // Without a record the line comes back unchanged; without a line the result is 0. The clauses
    // and the edit state are set by then in either case.
    if (!y || !p) return y ? *y : 0;
    if (Section_Head(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", S_1_1)) {
        if (Flag(EC3_Clause_Imperfections)) *y = Imperfection_Rows(area, *y, p);
        // The heading of clause 6.1 also appears when only the buckling rows follow.
        if (Flag(EC3_Clause_6_1) || Flag(EC3_Clause_Buckling))
            *y = Clause_Row(area, *y, "6.1", "Allgemeines");
        if (Flag(EC3_Clause_6_1)) *y = Steel_Rows(area, *y, p);
        if (Flag(EC3_Clause_Buckling)) *y = Buckling_Rows(area, *y, p);
        Section_End(y);
    }
    // The flag must be tested before Section_Head, because that call already adds the bar and
    // moves *y.
    if (Flag(EC3_Clause_1_2) &&
        Section_Head(area, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", S_1_2)) {
        *y = Clause_Row(area, *y, "2.3", "Mechanisches Verhalten");
        *y = Gamma_Row(area, *y, "M,fi", &p->gamma_M_fi, "Materialsicherheit (Brandfall)", "(1)");
        Section_End(y);
    }
    return *y;
}

int EC3_8_Edit_Sheet(int area, int* y, EC3_8_Params* p, int editable) {
    // Repeated from the other sheet so that this one can also be used alone.
    EC3_Select_Clauses();
    page.fields = editable ? 1 : 0;
    if (!y || !p) return y ? *y : 0;
    // The joint factors need three flags at once; EN 1993-1-8 alone is not enough.
    if (Flag(EC3_Clause_6_1) && Flag(EC3_Clause_Joints) && Flag(EC3_Clause_1_8) &&
        Section_Head(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, S_1_8)) {
        *y = Clause_Row(area, *y, "2.2", "Allgemeine Anforderungen");
        *y = Row(area, *y, kValueRow + kLine, "(2)", "", "Teilsicherheitsbeiwerte für"_cp,
                 "Anschlüsse"_cp);
        struct Joint_Factor {
            const char* index;
            double* value;
            const char* explanation;
        };
        // The rows have their own order, not that of the record: the serviceability factor for
        // slip follows gamma_M3 directly and gamma_M5 comes last. Each pointer leads into the
        // record.
        const Joint_Factor rows[] = {
            {"M3", &p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)"},
            {"M3,ser", &p->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
            {"M4", &p->gamma_M4, "Injektionsschrauben"},
            {"M6,ser", &p->gamma_M6_ser, "Bolzen (GZG)"},
            {"M7", &p->gamma_M7, "Vorspannung hochfester Schrauben"},
            {"M5", &p->gamma_M5, "Hohlprofile in Fachwerken"},
        };
        for (const Joint_Factor& row : rows)
            *y = Gamma_Row(area, *y, row.index, row.value, row.explanation);
        Section_End(y);
    }
    if (Flag(EC3_Clause_1_5) &&
        Section_Head(area, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", S_1_5)) {
        *y = Clause_Row(area, *y, "3.3", "Schubverzerrungen");
        const int row = *y;
        *y = Row(area, *y, kValueRow, "(1)", "Anmerk.", "Anmerkungen");
        // The two buttons store the number of the note itself, 2 or 3, which are the limits that
        // EC3_Check_Values accepts.
        Add_Radio_Button_to_View_Area(area, 142, row, "2", kNAD_Page_Font, BLACK_CI, 2,
                                      &p->shear_lag_note, &page.fields);
        Add_Radio_Button_to_View_Area(area, 182, row, "3", kNAD_Page_Font, BLACK_CI, 3,
                                      &p->shear_lag_note, &page.fields);
        *y = Clause_Row(area, *y, "5.1", "Schubbeulen");
        // This is the line of the row, not the factor; the factor is p->eta.
        const int eta = *y;
        *y = Row(area, *y, kValueRow, "(2)", "┴"_cp, "Beiwert");
        Field(area, 136, eta, &p->eta, "%5.2f");
        Section_End(y);
    }
    if (Flag(EC3_Clause_1_9) &&
        Section_Head(area, y, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, S_1_9)) {
        *y = Clause_Row(area, *y, "3", "Bemessungskonzepte");
        const int heads = *y;
        *y = Row(area, *y, 2 * kValueRow, "(7)", "     Schadensfolgen       ",
                 "Teilsicherheitsbeiwerte für"_cp, "die Ermüdungsfestigkeit"_cp);
        Add_Text_to_View_Area(area, 67, heads + kValueRow, "  niedrig             hoch",
                              kNAD_Page_Font, BLACK_CI, 0);
        NAD_Page_Symbol(area, 37, heads + kValueRow, "└"_cp, "Mf");
        struct Fatigue_Row {
            double *low, *high;
            const char* explanation;
        };
        // One row for each design concept, with the factor for low consequence on the left and for
        // high consequence on the right, under the two heads above.
        const Fatigue_Row rows[] = {
            {&p->gamma_Mf_dt_low, &p->gamma_Mf_dt_high, "Schadenstoleranz"},
            {&p->gamma_Mf_sl_low, &p->gamma_Mf_sl_high, "Versagen ohne Vorankündigung"_cp},
        };
        for (const Fatigue_Row& r : rows) {
            // The fields are placed before Row because Row moves *y to the next line.
            Field(area, 67, *y, r.low, "%5.2f");
            Field(area, 136, *y, r.high, "%5.2f");
            *y = Row(area, *y, kValueRow, "", "", r.explanation);
        }
        Section_End(y);
    }
    if (Flag(EC3_Clause_6) && Section_Head(area, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", S_6)) {
        *y = Clause_Row(area, *y, "7.5", "Elastisches Verhalten");
        *y = Gamma_Row(area, *y, "M,ser", &p->gamma_M_ser, "Materialsicherheit (GZG)", "(1)");
        Section_End(y);
    }
    return *y;
}

int EC3_Edit_Page(int area, EC3_Params* params, int editable) {
    Clear_View_Area(area);
    if (params) {
        // Both sheets share this line, so a section closed in the first one moves everything in
        // the second up.
        int y = 20;
        EC3_1_Edit_Sheet(area, &y, &params->ec3_1, editable);
        EC3_8_Edit_Sheet(area, &y, &params->ec3_8, editable);
    }
    // Also reached without a record, which leaves an empty area.
    return NAD_Page_Update(area);
}
