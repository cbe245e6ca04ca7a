/*
 * Builds the EN 1992 sheet of the annex editor in a view area, top to bottom, from one EC2_Params
 * record. EC2_Edit_Sheet refreshes the clause flags, sets the shared page state, then walks the
 * sections; each open one runs a function that feeds rows to a Builder. The Builder owns the
 * vertical position y, so the order of calls is the order on the page. Fields and radio buttons
 * receive addresses inside the record and inside page, while the clause flags, the variant and the
 * current choices decide during the build which rows exist.
 */
#include "annex/ec2_page.h"

#include <initializer_list>

#include "annex/ec2_print.h"
#include "annex/nad_page.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// The values index page.open, so their order must match the initialiser there: buildings and
// bridges start open, fire starts closed. Section_Count stays last because it sizes that array.
enum Section : int { S_Buildings, S_Fire, S_Bridges, Section_Count };

// Kept at namespace scope for two reasons: the open flags have to survive from one build of the
// sheet to the next, and the controls are given the addresses of these ints, which must stay valid
// after EC2_Edit_Sheet has returned.
struct Page_State {
    int open[Section_Count] = {1, 0, 1};
    int enable = 0;          // fields and choices: 1 on an editable page
    int section_enable = 1;  // the section check boxes
};
Page_State page;

constexpr int kFont = kNAD_Page_Font, kSmall = kNAD_Page_Small;
constexpr int kLine = 11, kRadioLine = 18;

// Tells whether a clause number is switched on. The flags are current only after
// EC2_Select_Clauses has run, which EC2_Edit_Sheet does first. There is no range check; the calls
// here use 0 to 32, so the table needs at least 33 entries.
bool P(int p) {
    return EC2_Clause_Flags[p] != 0;
}

// A label: its symbol and, two pixels lower, the subscript.
struct Label {
    const char* symbol;
    const char* sub;
};

// A value shown after a field: a symbol with its subscript, e.g. "/gamma_c".
struct Suffix {
    const char* text;
    const char* sub;
};

// A parameter with a choice between a value (1) and the function of the
// standard with its factor x (2).
struct Choice {
    // The members are filled by position in the brace lists below, so a new member belongs at the
    // end or every list has to be adapted. One double serves both choices: switching sel does not
    // convert the number, it changes whether it is read as the plain value or as the factor x.
    Label label;
    double* value;
    int* sel;
    const char* picture;       // beside the radio lines, none
    const char* format_1;      // the value (choice 1); none: no field
    const char* format_2;      // the factor x (choice 2)
    int x_1 = 136, x_2 = 136;  // field positions
    Suffix suffix_1 = {}, suffix_2 = {};
    bool annex_rule = false;       // the German annex fixes the function
    const char* text_1 = nullptr;  // choice 1 without a field: this text
};

// Writes rows downwards into one view area. Methods that add a row move y past it; Symbol, Text,
// Field, Explanation and Column_Heads draw on a line they are given and leave y alone. A caller
// therefore keeps the line returned by Para and places its fields there, because y already points
// to the next row.
class Builder {
  public:
    Builder(int area, EC2_Params& p) : area_(area), p_(p) {}

    // Top of the next row in pixels. Public because EC2_Edit_Sheet adds the gap between sections
    // itself.
    int y = 20;

    void Section_Head(const char* title, Section s) {
        NAD_Page_Section_Bar(area_, y, title, &page.open[s], &page.section_enable);
    }
    // The head rows of an open section below the check box line y.
    void Heads() {
        // The column heads begin 30 pixels below the section bar and the first row another 30
        // below them. With the bar at 20, the heads are at 50 and the rows start at 80.
        NAD_Page_Column_Heads(area_, y + 30, 11, 5);
        y += 60;
    }

    // The first row of a clause group: the clause and the title lines.
    void Group(const char* clause, std::initializer_list<const char*> title) {
        // A group row is at least 23 pixels high, against 18 for a paragraph. One title line needs
        // 11 + 7 = 18 and is raised to 23; two lines give 29, three give 40.
        const int h = Height(title.size(), 23);
        NAD_Page_Frame_Row(area_, y, h, clause, "", "", kFont);
        Explanation(y, title);
        y += h;
    }
    // A paragraph row with a label and explanation lines; returns its line.
    int Para(const char* paragraph, Label label, std::initializer_list<const char*> explanation,
             int extra_height = 0) {
        // The top line is saved before y moves on, since callers put their fields beside the first
        // explanation line. Two explanation lines make the row 29 pixels high; none or one give
        // the minimum of 18.
        const int line = y;
        const int h = Height(explanation.size(), 18) + extra_height;
        NAD_Page_Frame_Row(area_, y, h, paragraph, "", "", kFont);
        Symbol(67, y, label);
        Explanation(y, explanation);
        y += h;
        return line;
    }
    // Each line goes out as a frame row of height 0 with empty clause and paragraph columns, so it
    // adds its text within the row already framed by the caller. The line parameter is a copy; y
    // does not change.
    void Explanation(int line, std::initializer_list<const char*> lines) {
        for (const char* text : lines) {
            NAD_Page_Frame_Row(area_, line, 0, "", "", text, kSmall);
            line += kLine;
        }
    }
    // The subscript of a one-byte symbol 8 pixels to its right, of a longer
    // one right after it.
    void Symbol(int x, int line, Label label) {
        // An empty Label {} holds null pointers and ends here, which is how rows without a symbol
        // pass through Para. The second test does the same for a symbol without a subscript, such
        // as "Klasse".
        if (!label.symbol || !*label.symbol) return;
        Add_Text_to_View_Area(area_, x, line, label.symbol, kFont, BLACK_CI, 0);
        if (!label.sub || !*label.sub) return;
        // Looks at the second byte: "k" ends there and takes the fixed step of 8, while a longer
        // text is measured in the large font so that the subscript does not run into it.
        const int step = label.symbol[1] ? Text_Width_In_Font(label.symbol, kFont) + 1 : 8;
        Add_Text_to_View_Area(area_, x + step, line + 2, label.sub, kSmall, BLACK_CI, 0);
    }
    void Text(int x, int line, const char* text, int font = kFont, int colour = BLACK_CI) {
        Add_Text_to_View_Area(area_, x, line, text, font, colour, 0);
    }
    // Hands over the address of the value together with page.enable, so one flag governs every
    // field of the sheet. A suffix starts 37 pixels right of the field: for a field at 121 it
    // stands at 158, for one at 136 at 173, both left of the pictures at 206.
    void Field(int x, int line, double* value, const char* format, Suffix suffix = {}) {
        Add_Float_to_View_Area(area_, x, line, value, format, kFont, BLACK_CI, &page.enable);
        if (suffix.text) Symbol(x + 37, line, {suffix.text, suffix.sub});
    }
    // A paragraph row with one field.
    void Value(const char* paragraph, Label label, std::initializer_list<const char*> explanation,
               double* value, const char* format = "%5.2f", int x = 136, Suffix suffix = {}) {
        // Para runs first, as an argument, and its result is the line for the field; by the time
        // Field draws, y is already below the row.
        Field(x, Para(paragraph, label, explanation), value, format, suffix);
    }
    // The row of a pair of fields at x 76 and 136 with the explanation.
    void Pair(const char* explanation, double* first, double* second) {
        const int line = Para("", {}, {explanation});
        Field(76, line, first, "%5.2f");
        Field(136, line, second, "%5.2f");
    }
    // Column heads over the fields, with a grey line under them.
    void Column_Heads(std::initializer_list<std::pair<int, Label>> heads, int line) {
        // Draws over a row that exists already, so it must be given the line of that row. An empty
        // list still draws the grey line, which the cover table uses after placing its heads by
        // hand.
        for (const auto& [x, label] : heads) Symbol(x, line, label);
        Add_Line_to_View_Area(area_, 59, line + 4, 190, line + 4, NAD_Page_Colour().grey);
    }

    // The two radio lines of a choice with its picture beside them.
    void Radio_Choice(const Choice& c) {
        // Which of the three layouts appears is decided from *sel during the build, so a changed
        // choice shows its other field only once the sheet is built again. The value 2 means the
        // function; every other value, 0 included, is laid out as choice 1.
        const int line = y;
        // The row is 2 * 18 + 6 = 42 pixels high. The picture reaches from 5 pixels above its top
        // to 41 below it, so changing kRadioLine means adapting the bitmap corners too.
        NAD_Page_Frame_Row(area_, line, 2 * kRadioLine + 6, "", "", "", kFont);
        if (c.picture)
            Add_Bitmap_to_View_Area(area_, c.picture, 206, line - 5, 382, line + 41, WHITE_CI);
        // With a non-zero variant and the function chosen, no field is offered, because the annex
        // supplies the rule itself. The radio buttons remain, so the user can still go back to a
        // plain value, and the stored number is left as it is.
        if (c.annex_rule && p_.variant != 0 && *c.sel == 2) {
            Radio_Buttons(c, line);
            Symbol(67, line, c.label);
            Text(100, line, "(Fkt. wird ignoriert)", kSmall);
            Symbol(67, line + kRadioLine, c.label);
            Text(100, line + kRadioLine, "s. NA-DE", kSmall);
        } else if (*c.sel == 2) {
            Radio_Buttons(c, line);
            Symbol(67, line, c.label);
            Text(95, line, "= Funktion von x", kSmall);
            Text(67, line + kRadioLine, "   mit x =", kSmall);
            Field(c.x_2, line + kRadioLine, c.value, c.format_2, c.suffix_2);
        } else {
            Radio_Buttons(c, line);
            Symbol(67, line, c.label);
            // A choice with text_1 has nothing to enter on its first line, so format_1 may be null
            // there; it is used only when text_1 is null.
            if (c.text_1)
                Text(95, line, c.text_1, kSmall);
            else
                Field(c.x_1, line, c.value, c.format_1, c.suffix_1);
            Text(67, line + kRadioLine, "x", kFont);
            Text(80, line + kRadioLine, "(Funktion wird ignoriert)", kSmall);
        }
        // Added once for all three layouts, so they take the same height and the rows below stay
        // in place when the choice changes.
        y += 2 * kRadioLine + 6;
    }
    // A parameter the German annex fixes: label and "s. NA-DE" only.
    void Annex_Note(Label label) {
        const int line = y;
        NAD_Page_Frame_Row(area_, line, 18, "", "", "", kFont);
        Symbol(67, line, label);
        Text(100, line, "s. NA-DE", kSmall);
        y += 18;
    }
    // Stricter than annex_rule: with a non-zero variant the radio buttons disappear as well,
    // whatever the choice, leaving an 18 pixel note in place of the 42 pixel row.
    void Choice_Or_Annex_Note(const Choice& c) {
        if (p_.variant != 0)
            Annex_Note(c.label);
        else
            Radio_Choice(c);
    }

    int area() const { return area_; }
    EC2_Params& p() { return p_; }

  private:
    static int Height(std::size_t lines, int minimum) {
        // 11 pixels for each line plus 7 of margin, never below the minimum given. Four lines need
        // 51.
        const int h = static_cast<int>(lines) * kLine + 7;
        return h > minimum ? h : minimum;
    }
    void Radio_Buttons(const Choice& c, int line) {
        // Both buttons share the one int behind sel and store 1 or 2 in it, the values
        // Radio_Choice tests.
        Add_Radio_Button_to_View_Area(area_, 55, line, "", kFont, BLACK_CI, 1, c.sel, &page.enable);
        Add_Radio_Button_to_View_Area(area_, 55, line + kRadioLine, "", kFont, BLACK_CI, 2, c.sel,
                                      &page.enable);
    }

    int area_;
    EC2_Params& p_;
};

// The order is that of the situation index in the gamma arrays; Partial_Factor_Rows uses one
// counter for both, so reordering the names would mislabel the factors.
const char* const kSituation[4] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben",
                                   "außergewöhnlich"_cp};

const Label kGammaC = {"└"_cp, "c"};
const Suffix kPerGammaC = {"/└"_cp, "c"};
const Suffix kEta1 = {" ┴"_cp, "1"};

// 2.4.2.4: the partial factors of the situations in use and of the
// serviceability limit state.
void Partial_Factor_Rows(Builder& b, double* gamma_c, double* gamma_s, const char* title_2,
                         bool with_sls) {
    // gamma_c and gamma_s must each hold four values. The serviceability factors come from the
    // record and not from the arguments, so with_sls suits only the building section; the bridge
    // section passes false.
    b.Group("2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, title_2});
    const int line =
        b.Para("(1)", {}, {"im Grenzzustand der Tragfähigkeit"_cp, "Bemessungssituation:"});
    b.Column_Heads({{97, kGammaC}, {156, {"└"_cp, "s"}}}, line);
    // The first situation is shown in any case, the other three only with clause flag 1.
    for (int i = 0; i < 4; ++i)
        if (i == 0 || P(1)) b.Pair(kSituation[i], &gamma_c[i], &gamma_s[i]);
    if (!with_sls) return;
    const int sls = b.Para("(2)", {}, {"im Grenzzustand der", "Gebrauchstauglichkeit"});
    b.Field(76, sls, &b.p().gamma_c_sls, "%5.2f");
    b.Field(136, sls, &b.p().gamma_s_sls, "%5.2f");
}

void Strength_Rows(Builder& b, const char* para_cc, const char* para_ct, double* cc, double* ct,
                   bool show_cc, bool show_ct) {
    // The group head is written even when both flags are false, so the callers test first that at
    // least one strength is to be shown.
    b.Group("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (show_cc)
        b.Value(para_cc, {"Ó"_cp, "cc"}, {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"},
                cc);
    if (show_ct)
        b.Value(para_ct, {"Ó"_cp, "ct"}, {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"},
                ct);
}

// The reduction factors of the design compressive and tensile strengths of
// a kind of concrete (EN 1992-1-1 11.3.5 lightweight aggregate concrete,
// 12.3.1 plain concrete), their symbols with the subscripts sub_cc, sub_ct.
void Concrete_Strength_Rows(Builder& b, const char* clause, const char* para_ct, const char* sub_cc,
                            const char* sub_ct, const char* concrete, double* cc, double* ct) {
    b.Group(clause, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    b.Value("(1)", {"Ó"_cp, sub_cc},
            {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei", concrete}, cc);
    b.Value(para_ct, {"Ó"_cp, sub_ct},
            {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei", concrete}, ct);
}

// Fatigue of concrete under compression or shear (EN 1992-1-1 6.8.7).
void Fatigue_Rows_6_8_7(Builder& b, const char* para, double* k1) {
    b.Group("6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder",
                      "Querkraftbeanspruchung"});
    b.Value(para, {"k", "1"}, {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"},
            k1);
}

void Shear_Rows_6_2_2(Builder& b, const char* para, double* c_rd_c, double* v_min, int* sel_v_min,
                      double* k1) {
    b.Group("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    b.Value(para, {"C", "Rd,c"}, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"}, c_rd_c,
            "%5.2f", 121, kPerGammaC);
    // The plain value is a complete strength and gets no suffix. The factor x is shown with four
    // decimals, further left at 121, and followed by the division by the partial factor, which
    // belongs to the function only.
    Choice c{{"Ã"_cp, "min"}, v_min, sel_v_min, "NAD\\NAD_Func2a.bmp", "%5.3f", "%6.4f"};
    c.x_2 = 121;
    c.suffix_2 = kPerGammaC;
    b.Radio_Choice(c);
    b.Value("", {"k", "1"}, {}, k1);
}

void Strut_Rows_6_2_3(Builder& b, double* cot_min, double* cot_max, double* alpha_cw, double* nu1,
                      int* sel_nu1, const char* para_cw, const char* picture) {
    // Shared by buildings and bridges, which pass their own fields. The picture may be null, as it
    // is for bridges; Radio_Choice then leaves the space beside the buttons empty.
    b.Group("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    b.Para("(2)", {}, {"Grenzen für die Druckstrebenneigung"_cp});
    int line = b.Para("", {}, {"untere Grenze"});
    b.Text(63, line, "min  cot ░"_cp);
    b.Field(142, line, cot_min, "%5.2f");
    line = b.Para("", {}, {"obere Grenze"});
    b.Text(63, line, "max cot ░"_cp);
    b.Field(142, line, cot_max, "%5.2f");
    b.Para(para_cw, {}, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp});
    b.Value("", {"Ó"_cp, "cw"},
            {"Beiwert zur Berücksichtigung des"_cp, "Spannungszustands im Druckgurt"}, alpha_cw);
    b.Para("", {}, {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft gerissenem Beton"});
    b.Radio_Choice({{"Ã"_cp, "1"}, nu1, sel_nu1, picture, "%5.3f", "%5.3f"});
}

void Column_Reinforcement_Rows(Builder& b, double* as_min, int* sel, double* floor) {
    // Three rows in fixed order: paragraph, choice, lower bound. The bound is a multiple of the
    // concrete area, hence the suffix after its field, and it is shown for both choices because it
    // has its own number apart from as_min.
    b.Group("9.5.2", {"Mindestbewehrung für Stützen [cm²]"_cp});
    b.Para("(2)", {}, {});
    b.Radio_Choice({{"A", "s,min"}, as_min, sel, "NAD\\NAD_Func3a.bmp", "%5.2f", "%5.3f"});
    const int line = b.Para("", {}, {});
    b.Text(67, line, "   min A");
    b.Text(118, line + 2, "s,min", kSmall);
    b.Field(136, line, floor, "%5.3f", {"A", "c"});
}

// Partial factors and the design strengths of concrete (EN 1992-1-1 2.4.2.4,
// 3.1.6, 11.3.5, 12.3.1).
void Building_Materials(Builder& b) {
    EC2_Params& p = b.p();
    if (P(0)) Partial_Factor_Rows(b, p.gamma_c, p.gamma_s, "Beton und Betonstahl", true);
    // Each test of flag 30 in the building functions covers a group that Bridges shows again with
    // fields of its own. With the flag off the building copy drops out; the remaining building
    // groups do not depend on it.
    if (P(30) && (P(2) || P(3)))
        Strength_Rows(b, "(1)P", "(2)P", &p.alpha_cc, &p.alpha_ct, P(2), P(3));
    if (P(4))
        Concrete_Strength_Rows(b, "11.3.5", "(2)", "lcc", "lct", "Leichtbeton", &p.alpha_lcc,
                               &p.alpha_lct);
    if (P(5))
        Concrete_Strength_Rows(b, "12.3.1", "", "cc,pl", "ct,pl", "unbewehrtem Beton",
                               &p.alpha_cc_pl, &p.alpha_ct_pl);
}

// Concrete cover (EN 1992-1-1 4.4.1).
void Building_Cover(Builder& b) {
    EC2_Params& p = b.p();
    // A read-only sheet gets two more explanation lines naming the structural class and the table.
    // The first row of the cover table then grows from 29 to 51 pixels, and everything below moves
    // down by 22.
    const int editable = page.enable;
    if (P(6)) {
        b.Group("4.4.1.2", {"Mindestbetondeckung"});
        const int line = editable
                             ? b.Para("(5)", {},
                                      {"Mindestbetondeckung in Abhängig-"_cp,
                                       "keit von der Expositionsklasse [cm]"})
                             : b.Para("(5)", {},
                                      {"Mindestbetondeckung in Abhängig-"_cp,
                                       "keit von der Expositionsklasse [cm]",
                                       "für die Anforderungsklasse S4"_cp, "(vgl. Tabelle 4.4N)"});
        // Heads are placed by hand since "Exp." is plain text in the large font over the class
        // names, without a subscript.
        b.Text(59, line, "Exp.");
        b.Symbol(94, line, {"C", "min,dur"});
        b.Symbol(150, line, {"ú"_cp, "c dur,└"_cp});
        b.Column_Heads({}, line);
        // One row per exposure class, with the name, the minimum cover and the additional safety
        // element read at the same index. All three arrays need 12 entries in the same order.
        for (int i = 0; i < 12; ++i) {
            const int row = b.Para("", {}, {});
            b.Text(59, row, p.exposure_class_name[i]);
            b.Field(94, row, &p.c_min_dur[i], "%5.2f");
            b.Field(150, row, &p.delta_c_dur_gamma[i], "%5.2f");
        }
        // Text without a field: the safety element differs by class and has been shown in the
        // right-hand column of the table above.
        b.Para("(6)", {}, {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"});
        b.Value("(7)", {"ú"_cp, "c dur,st"},
                {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"},
                &p.delta_c_dur_st);
        b.Value("(8)", {"ú"_cp, "c dur,add"},
                {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp},
                &p.delta_c_dur_add);
        b.Group("4.4.1.3", {"Vorhaltemaß"_cp});
        b.Value("(1)P", {"ú"_cp, "c dev"}, {"Vorhaltemaß für die"_cp, "Betondeckung [cm]"},
                &p.delta_c_dev);
    }
}

// Structural analysis: imperfections, redistribution, slenderness and
// second-order analysis (EN 1992-1-1 5.2, 5.5, 5.8).
void Building_Analysis(Builder& b) {
    EC2_Params& p = b.p();
    if (P(32)) {
        b.Group("5.2", {"Imperfektionen"});
        const int line = b.Para("(5)", {"░"_cp, "0"}, {"Grundwert der Schiefstellung"});
        // The record keeps the divisor, not the inclination. A stored 200 reads as 1/ 200 on the
        // page, so a larger number means a smaller inclination.
        b.Text(100, line, "1/");
        b.Field(112, line, &p.theta0_divisor, "%5.0f");
    }
    if (P(7)) {
        b.Group("5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
        b.Para("(4)", {},
               {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte",
                "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"_cp});
        // The plain factors come first and k2 and k4 after them, because those two need a full
        // radio row with a picture. The numbering on the page is therefore 1, 3, 5, 6, 2, 4.
        const std::pair<const char*, double*> factors[] = {
            {"1", &p.k1_redist}, {"3", &p.k3_redist}, {"5", &p.k5_redist}, {"6", &p.k6_redist}};
        for (const auto& [index, value] : factors) b.Value("", {"k", index}, {}, value);
        b.Radio_Choice(
            {{"k", "2"}, &p.k2_redist, &p.sel_k2, "NAD\\NAD_Func1.bmp", "%5.2f", "%5.2f"});
        b.Radio_Choice(
            {{"k", "4"}, &p.k4_redist, &p.sel_k4, "NAD\\NAD_Func1.bmp", "%5.2f", "%5.2f"});
    }
    if (P(8)) {
        b.Group("5.8.3.1", {"Grenzwerte der Schlankheit für"_cp, "Einzeldruckglieder"});
        b.Para("(1)", {}, {});
        Choice c{{"┼"_cp, "lim"},      &p.lambda_lim, &p.sel_lambda_lim,
                 "NAD\\NAD_Func8.bmp", "%5.2f",       "%5.2f"};
        b.Choice_Or_Annex_Note(c);
    }
    if (P(9)) {
        b.Group("5.8.6", {"Allgemeines Verfahren zur Ermittlung",
                          "der Knicksicherheit (Th.II.O. im Zust.2)"});
        b.Value("(3)", {"└"_cp, "cE"},
                {"Sicherheitsbeiwert für den E-Modul"_cp, "zur Berechnung von Formänderungen"_cp},
                &p.gamma_cE);
    }
}

// Shear, torsion and shear at interfaces (EN 1992-1-1 6.2, 6.3, 11.6,
// 12.6).
void Building_Shear(Builder& b) {
    EC2_Params& p = b.p();
    // Flag 10 encloses the whole function. Torsion, lightweight and plain concrete, flanges and
    // joints have flags of their own, but none of them shows anything while 10 is off.
    if (P(10)) {
        if (P(30)) {
            Shear_Rows_6_2_2(b, "(1)", &p.c_rd_c, &p.v_min, &p.sel_v_min, &p.k1_shear);
        } else {
            // Without the building values the head of 6.2.2 is still written, because paragraph
            // (6) below belongs to it and would otherwise stand under the preceding clause.
            b.Group("6.2.2",
                    {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        }
        b.Para("(6)", {}, {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp});
        b.Radio_Choice(
            {{"Ã"_cp, ""}, &p.nu_shear, &p.sel_nu, "NAD\\NAD_Func2b.bmp", "%5.3f", "%5.3f"});
        if (P(11)) {
            b.Group("6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "für Torsion"_cp});
            // Shear and torsion keep separate numbers but share sel_nu. Choosing the function in
            // one row chooses it in the other too, and each number is then read as its own factor
            // x.
            b.Radio_Choice(
                {{"Ã"_cp, ""}, &p.nu_torsion, &p.sel_nu, "NAD\\NAD_Func2b.bmp", "%5.3f", "%5.3f"});
        }
        // Either flag brings up the common head; the two inner tests then add the shear rows, the
        // torsion rows or both.
        if (P(14) || P(12)) {
            b.Group("11.6.1",
                    {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
            Choice nu_l{{"Ã"_cp, "l"},         &p.nu_l_shear, &p.sel_nu_l,
                        "NAD\\NAD_Func2d.bmp", "%5.3f",       "%5.3f"};
            // Here it is the plain value that carries a suffix, so the first field moves left to
            // 121 and the factor x stays at 136, the reverse of the minimum strength below.
            nu_l.x_1 = 121;
            nu_l.suffix_1 = kEta1;
            if (P(14)) {
                b.Value("(1)", {"C", "lRd,c"},
                        {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"},
                        &p.c_lrd_c, "%5.2f", 121, kPerGammaC);
                Choice v{{"Ã"_cp, "l,min"},     &p.v_l_min, &p.sel_v_l_min,
                         "NAD\\NAD_Func2c.bmp", "%5.3f",    "%6.4f"};
                v.x_2 = 121;
                v.suffix_2 = kPerGammaC;
                b.Radio_Choice(v);
                b.Value("", {"k", "l1"}, {}, &p.k_l1);
                b.Para("(2)", {},
                       {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp});
                b.Radio_Choice(nu_l);
            }
            if (P(12)) {
                b.Para("", {},
                       {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_cp});
                // The description is reused for torsion with only the number exchanged, so
                // sel_nu_l serves both rows. This must follow the shear row: Radio_Choice takes
                // the address when it is called, and an earlier change would put the torsion value
                // there.
                nu_l.value = &p.nu_l_torsion;
                b.Radio_Choice(nu_l);
            }
        }
        if (P(13)) {
            b.Group("12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
            // With a non-zero variant the factor is replaced by a note and cannot be edited; the
            // paragraph row is written separately since Annex_Note adds a row of its own without
            // explanation.
            if (p.variant != 0) {
                b.Para("(2)", {}, {"Beiwert für die Bemessungs-"_cp, "spannung"});
                b.Annex_Note({"k", "p"});
            } else {
                b.Value("(2)", {"k", "p"}, {"Beiwert für die Bemessungs-"_cp, "spannung"}, &p.k_p,
                        "%5.2f", 121);
            }
        }
        if (P(30))
            Strut_Rows_6_2_3(b, &p.cot_theta_min, &p.cot_theta_max, &p.alpha_cw, &p.nu1, &p.sel_nu1,
                             "(3)", "NAD\\NAD_Func7a.bmp");
        if (P(14)) {
            b.Group("11.6.2",
                    {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
            b.Para(
                "(1)", {},
                {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft geriss. Leichtbeton"});
            Choice c{{"Ã"_cp, "1l"},        &p.nu1_l, &p.sel_nu1_l,
                     "NAD\\NAD_Func7b.bmp", "%5.3f",  "%5.3f"};
            c.x_1 = 121;
            c.suffix_1 = kEta1;
            b.Radio_Choice(c);
        }
        if (P(15)) {
            b.Group("6.2.4",
                    {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)"});
            b.Value("(4)", {"cot ░"_cp, "fz"}, {"Druckstrebenneigung für Zuggurte"_cp},
                    &p.cot_theta_f_tension);
            b.Value("", {"cot ░"_cp, "fd"}, {"Druckstrebenneigung für Druckgurte"_cp},
                    &p.cot_theta_f_compression);
            b.Value("(6)", {"k", ""},
                    {"Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"},
                    &p.k_flange);
        }
        if (P(16)) {
            b.Group("6.2.5", {"Schubkraftübertragung in Fugen"_cp});
            const int line = b.Para("(1)", {},
                                    {"Rauhigkeitsbeiwerte c, ã und Ã"_cp,
                                     "in Abhängigkeit von der"_cp, "Oberflächenkategorie"_cp});
            // The heads stand 5 pixels right of the fields below them: 67, 115 and 163 over 62,
            // 110 and 158. A moved column has to be changed in both places.
            b.Column_Heads({{67, {"c", ""}}, {115, {"ã"_cp, ""}}, {163, {"Ã"_cp, ""}}}, line);
            // Every row takes the three coefficients and the surface name at one index, so the
            // four arrays must agree in order.
            for (int i = 0; i < 4; ++i) {
                const int row = b.Para("", {}, {});
                b.Field(62, row, &p.joint_c[i], "%4.2f");
                b.Field(110, row, &p.joint_mu[i], "%4.2f");
                b.Field(158, row, &p.joint_nu[i], "%4.2f");
                b.Text(206, row, p.joint_surface_name[i], kSmall);
            }
        }
    }
}

// Fatigue, crack widths and deflections (EN 1992-1-1 6.8, 7.3, 7.4).
void Building_Fatigue_And_Serviceability(Builder& b) {
    EC2_Params& p = b.p();
    const int editable = page.enable;
    if (P(17)) {
        b.Group("6.8.4", {"Nachweis gegen Ermüdung für"_cp, "Beton- und Spannstahl"});
        b.Value("(1)", {"└"_cp, "F,fat"}, {"Sicherheitsbeiwert für die"_cp, "Einwirkungen"},
                &p.gamma_F_fat);
        // The load factor of 6.8.4 depends on flag 17 alone; the concrete factor also needs flag
        // 30.
        if (P(30)) Fatigue_Rows_6_8_7(b, "(1)", &p.k1_fatigue);
    }
    if (P(18)) {
        b.Group("7.3.4", {"Berechnung der Rissbreite"});
        const int line = b.Para("(3)", {"k", "3"},
                                {"Beiwerte zur Ermittlung des maximalen",
                                 "Rissabstands bei abgeschlossenem", "Rissbild"});
        b.Field(136, line, &p.k3_crack, "%5.2f");
        b.Value("", {"k", "4"}, {}, &p.k4_crack, "%5.3f");
    }
    if (P(19)) {
        b.Group("7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
        const int line = b.Para(
            "(2)", {},
            {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_cp, "statischen Systems"});
        if (!editable) b.Text(310, line, "(vgl. Tabelle 7.4N)", kSmall);
        // The names serve as subscripts of K and follow the order of K_system. They pair up by
        // index only.
        const char* const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                        "Kragträger"_cp};
        for (int i = 0; i < 5; ++i)
            b.Value("", {"K", systems[i]}, {}, &p.K_system[i], "%5.2f", 141);
    }
}

// Detailing: bar spacing and minimum reinforcement (EN 1992-1-1 8.2, 9).
void Building_Detailing(Builder& b) {
    EC2_Params& p = b.p();
    if (P(20)) {
        b.Group("8.2", {"Stababstände von Betonstählen"_cp});
        b.Value("(2)", {"k", "1"},
                {"Beiwert für den lichten Abstand zw."_cp,
                 "parellelen Einzelstählen od. Stahllagen"_cp},
                &p.k1_spacing);
    }
    if (P(21)) {
        b.Group("9.2.1.1", {"Mindestbewehrung für Balken [cm²]"_cp});
        b.Para("(1)", {}, {});
        Choice c{{"A", "s,min"},       &p.as_min_beam, &p.sel_as_min_beam,
                 "NAD\\NAD_Func5.bmp", "%5.2f",        "%5.2f"};
        // Beams, shear reinforcement and walls set annex_rule, so a non-zero variant replaces
        // their function by a reference to the annex. The column minimum in 9.5.2 does not set it
        // and keeps its factor field in every variant.
        c.annex_rule = true;
        b.Radio_Choice(c);
    }
    if (P(22)) {
        b.Group("9.2.1.2", {"Mindeststützmomente"_cp, "an gelenkigen Endauflagern"});
        b.Value("(1)", {"╗"_cp, "1"}, {"Anteil des größten Feldmoments"_cp, "am Stützmoment"_cp},
                &p.beta1, "%5.3f");
    }
    if (P(23)) {
        b.Group("9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
        b.Value("(1)", {"╗"_cp, "2"},
                {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"}, &p.beta2, "%5.3f");
    }
    if (P(24)) {
        b.Group("9.2.2", {"Querkraftbewehrung"});
        b.Para("(5)", {}, {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
        Choice c{{"╦"_cp, "w,min"},    &p.rho_w_min, &p.sel_rho_w_min,
                 "NAD\\NAD_Func6.bmp", "%5.3f",      "%5.3f"};
        c.annex_rule = true;
        b.Radio_Choice(c);
    }
    if (P(25) && P(30))
        Column_Reinforcement_Rows(b, &p.as_min_column, &p.sel_as_min_column,
                                  &p.as_min_column_floor);
    if (P(26)) {
        b.Group("9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp});
        b.Para("(1)", {}, {});
        Choice c{{"A", "s,vmin"},       &p.as_vmin_wall, &p.sel_as_vmin_wall,
                 "NAD\\NAD_Func3b.bmp", "%5.2f",         "%5.3f"};
        c.annex_rule = true;
        b.Radio_Choice(c);
    }
}

void Buildings(Builder& b) {
    Building_Materials(b);
    Building_Cover(b);
    Building_Analysis(b);
    Building_Shear(b);
    Building_Fatigue_And_Serviceability(b);
    Building_Detailing(b);
}

// A row of radio buttons on an int, values and x positions as given.
void Class_Radios(Builder& b, int line, int* value,
                  std::initializer_list<std::pair<const char*, int>> buttons, int first_value,
                  int step) {
    // Button values count up from first_value by step, in the order of the list. The steel classes
    // start at 0, so N stores 0 and X stores 1; the concrete classes start at 1 and store their
    // printed numbers 1 to 3.
    int x_value = first_value;
    for (const auto& [label, x] : buttons) {
        Add_Radio_Button_to_View_Area(b.area(), x, line, label, kFont, BLACK_CI, x_value, value,
                                      &page.enable);
        x_value += step;
    }
}

void Fire(Builder& b) {
    EC2_Params& p = b.p();
    b.Group("2.3", {"Bemessungswerte der", "Materialeigenschaften"});
    b.Value("(2)", {"└"_cp, "M,fi"}, {"Materialsicherheitsbeiwert"}, &p.gamma_M_fi);
    b.Group("3.2.3", {"Betonstahl"});
    int line = b.Para("(5)", {"Klasse", ""}, {"Betonstahl-Klasse"});
    Class_Radios(b, line, &p.steel_class_fire, {{"N", 132}, {"X", 182}}, 0, 1);
    b.Group("3.3.3", {"thermische Leitfähigkeit des Betons"_cp});
    b.Para("(1)", {}, {});
    Choice lambda{{"┼"_cp, "c"},        &p.lambda_c_x, &p.sel_lambda_c,
                  "NAD\\NAD_Func4.bmp", nullptr,       "%5.3f"};
    // Choice 1 means the limit curve and needs no number, so text replaces the field and the first
    // format is null. lambda_c_x is on the page only while choice 2 is set.
    lambda.text_1 = "=  Grenzwert";
    b.Radio_Choice(lambda);
    b.Group("6.1", {"Hochfester Beton"});
    line = b.Para("(5)", {"Klasse", ""}, {"Beton-Klasse für hochfesten Beton"_cp});
    Class_Radios(b, line, &p.hsc_class, {{"1", 127}, {"2", 157}, {"3", 187}}, 1, 1);
    if (P(28)) {
        b.Group("6.4.2.1", {"Stützen und Wände"_cp});
        b.Value("(3)", {"k", ""},
                {"Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"}, &p.k_hsc,
                "%5.3f");
    }
    if (P(29)) {
        b.Group("6.4.2.2", {"Balken und Platten"});
        b.Value("(2)", {"k", "m"},
                {"Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"}, &p.k_m,
                "%5.3f");
    }
}

void Bridges(Builder& b) {
    EC2_Params& p = b.p();
    // The bridge section tests the same flag numbers as the building section, so switching a
    // clause off removes it from both. Only the fields behind the rows differ.
    if (P(0)) {
        Partial_Factor_Rows(b, p.gamma_c_bridge, p.gamma_s_bridge,
                            "Beton und Betonstahl nach Tab. 2.1DE", false);
        b.Group("5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"_cp});
        const int line = b.Para("(1)P", {}, {"und der Ermüdung"_cp});
        b.Column_Heads({{97, {"r", "sup"}}, {156, {"r", "inf"}}}, line);
        // Index 0 holds the factors for pre-tensioned or unbonded tendons, index 1 those for
        // post-tensioned tendons with bond; the second row needs flag 1.
        b.Pair("sofortiger oder ohne Verbund", &p.r_sup[0], &p.r_inf[0]);
        if (P(1)) b.Pair("Nachträglicher Verbund"_cp, &p.r_sup[1], &p.r_inf[1]);
    }
    if (P(2) || P(3))
        Strength_Rows(b, "(101)P", "(102)P", &p.alpha_cc_bridge, &p.alpha_ct_bridge, P(2), P(3));
    if (P(10)) {
        Shear_Rows_6_2_2(b, "(101)", &p.c_rd_c_bridge, &p.v_min_bridge, &p.sel_v_min_bridge,
                         &p.k1_shear_bridge);
        Strut_Rows_6_2_3(b, &p.cot_theta_min_bridge, &p.cot_theta_max_bridge, &p.alpha_cw_bridge,
                         &p.nu1_bridge, &p.sel_nu1_bridge, "(103)", nullptr);
    }
    if (P(17)) Fatigue_Rows_6_8_7(b, "(101)", &p.k1_fatigue_bridge);
    if (P(2)) {
        b.Group("7.2", {"Begrenzung der Spannungen"});
        // The printed index is one above the array index: k1 is k_stress[0] and k5 is k_stress[4].
        b.Value("(102)", {"k", "1"}, {"Faktor für zulässige"_cp, "Betondruckspannung"},
                &p.k_stress[0]);
        b.Value("(3)", {"k", "2"}, {"Faktor fü Betondruckspannung"_cp, "(lineares Kriechen)"},
                &p.k_stress[1]);
        b.Value("(5)", {"k", "3"}, {"Faktor fü Stahlspannung"_cp}, &p.k_stress[2]);
        b.Value("(5)", {"k", "4"},
                {"Faktor fü Stahlspannung"_cp, "(infolge indirekter Einwirkung)"}, &p.k_stress[3]);
        b.Value("(5)", {"k", "5"}, {"Faktor fü Spannstahlspannung"_cp}, &p.k_stress[4]);
    }
    if (P(25))
        Column_Reinforcement_Rows(b, &p.as_min_column_bridge, &p.sel_as_min_column_bridge,
                                  &p.as_min_column_floor_bridge);
}

}  // namespace

int EC2_Edit_Sheet(int area, EC2_Params* params, int editable) {
    // Must come before the first call of P, which includes the table of parts below as well as the
    // rows.
    EC2_Select_Clauses();
    page.enable = editable ? 1 : 0;
    Clear_View_Area(area);
    // Without a record the page is left cleared but still updated, so the rows of an earlier build
    // do not remain visible.
    if (!params) return NAD_Page_Update(area);
    Builder b(area, *params);
    struct Part {
        Section section;
        const char* title;
        bool shown;
        void (*rows)(Builder&);
    };
    // Built anew on each call because two entries take their visibility from the current clause
    // flags; a static table would keep the state of the first call.
    const Part parts[] = {
        {S_Buildings, "EN 1992-1-1 (Eurocode 2, Hochbau)", true, Buildings},
        {S_Fire, "EN 1992-1-2 (Eurocode 2, Brandfall)", P(27), Fire},
        {S_Bridges, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, P(31), Bridges},
    };
    bool first = true;
    for (const Part& part : parts) {
        if (!part.shown) continue;
        // The gap comes before every shown section but the first. A closed section adds nothing to
        // y, so with all three closed the bars stand at 20, 50 and 80; a hidden section leaves no
        // gap.
        if (!first) b.y += 30;
        first = false;
        b.Section_Head(part.title, part.section);
        // The bar is drawn before this test, so that a closed section still has the control that
        // opens it.
        if (!page.open[part.section]) continue;
        b.Heads();
        part.rows(b);
    }
    // Writes into the caller's record, even on a read-only sheet and with the fire section closed.
    // A different value in either factor therefore does not outlast the next build with a non-zero
    // variant.
    if (params->variant != 0) {
        params->k_hsc = 1.0;
        params->k_m = 1.0;
    }
    return NAD_Page_Update(area);
}
