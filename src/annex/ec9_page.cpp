// Editor page of the EN 1999-1-1 (aluminium) partial factors and constant C.
#include "annex/ec9.h"
#include "annex/nad_page.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// Handed to each field by address, so it sits at file scope instead of in EC9_Edit_Sheet. There is
// one flag for the whole file: the latest EC9_Edit_Sheet call sets it for all fields.
int page_editable = 0;

void Field(int area, int y, double* value) {
    Add_Float_to_View_Area(area, 136, y, value, "%5.2f", kNAD_Page_Font, BLACK_CI, &page_editable);
}

// A partial factor: gamma with its index, the field and the explanation.
void Factor_Row(int area, int y, const char* index, double* value, const char* explanation) {
    // The two middle texts stay empty because the symbol and the number field are placed into the
    // row separately.
    NAD_Page_Frame_Row(area, y, 18, "", "", explanation, kNAD_Page_Small);
    NAD_Page_Symbol(area, 67, y, "└"_cp, index);
    Field(area, y, value);
}

}  // namespace

int EC9_Edit_Sheet(int area, EC9_Params* params, int editable) {
    // Must come first: the three switches it sets decide below which rows exist and where the
    // later ones start.
    EC9_Select_Sections();
    page_editable = editable ? 1 : 0;
    Clear_View_Area(area);
    // Tested after the clearing, so a null record leaves an empty page rather than the previous
    // rows.
    if (!params) return NAD_Page_Update(area);
    NAD_Page_Column_Heads(area, 30, 6, 5);
    NAD_Page_Frame_Row(area, 60, 23, "6.1.3", "", "", kNAD_Page_Font);
    NAD_Page_Explanation(area, 60, "Teilsicherheitsbeiwerte");
    // Top of the 6.2 heading. It follows the 6.1.3 heading directly (60 + 23 = 83) unless factor
    // rows come between; then it is the end of the last row plus 18, e.g. 148 + 18 + 18 = 184 with
    // M2.
    int c = 83;
    if (EC9_Show_Sections) {
        NAD_Page_Frame_Row(area, 83, 18, "(1)", "", "", kNAD_Page_Font);
        // Two text lines share this row, so they straddle its y of 83: 5 above and 6 below.
        NAD_Page_Explanation(area, 78, "Teilsicherheitsbeiwerte für"_cp);
        NAD_Page_Explanation(area, 89, "Querschnitte / Bauteile");
        Factor_Row(area, 112, "M0", &params->gamma_M0, "Querschnittsversagen");
        Factor_Row(area, 130, "M1", &params->gamma_M1, "Stabilitätsversagen"_cp);
        c = 166;
        if (EC9_Show_Fracture) {
            Factor_Row(area, 148, "M2", &params->gamma_M2, "Bruchversagen infolge Zug");
            c = 184;
        }
    }
    NAD_Page_Frame_Row(area, c, 23, "6.2", "", "", kNAD_Page_Font);
    NAD_Page_Explanation(area, c, "Beanspruchbarkeit der Querschnitte");
    NAD_Page_Frame_Row(area, c + 23, 18, "(5)", "C", "", kNAD_Page_Font);
    NAD_Page_Explanation(area, c + 23, "Konstante C, Gleichnung 6.15");
    Field(area, c + 23, &params->C);
    // Connections need the cross-section switch as well, so c is 166 or 184 here, never 83.
    if (EC9_Show_Sections && EC9_Show_Connections) {
        NAD_Page_Frame_Row(area, c + 41, 23, "8", "", "", kNAD_Page_Font);
        NAD_Page_Explanation(area, c + 41, "Bemessung von Anschlüssen"_cp);
        NAD_Page_Frame_Row(area, c + 64, 23, "8.1.1", "", "", kNAD_Page_Font);
        NAD_Page_Explanation(area, c + 64, "Einführung"_cp);
        NAD_Page_Frame_Row(area, c + 87, 29, "(2)", "", "", kNAD_Page_Font);
        NAD_Page_Explanation(area, c + 82, "Teilsicherheitsbeiwerte für"_cp);
        NAD_Page_Explanation(area, c + 93, "Anschlüsse"_cp);
        struct Connection {
            const char* index;
            double* value;
            const char* explanation;
        };
        const Connection rows[] = {
            {"Mp", &params->gamma_Mp, "Bolzenverbindungen"},
            {"Mw", &params->gamma_Mw, "Schweißverbindungen"_cp},
            {"Ms,ser", &params->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
            {"Ms,ult", &params->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf."},
            {"Ma", &params->gamma_Ma, "Geklebte Verbindungen"},
            {"Mp,ser", &params->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst."},
        };
        // The (2) row starts at c + 87 and is 29 high. With c = 184 the six rows run from 300 to
        // 390.
        int y = c + 116;
        for (const Connection& row : rows) {
            Factor_Row(area, y, row.index, row.value, row.explanation);
            y += 18;
        }
    }
    return NAD_Page_Update(area);
}
