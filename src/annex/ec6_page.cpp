// Editor page of the EN 1996-1-1 (masonry) partial factors.
#include "annex/ec6.h"
#include "annex/nad_page.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// One static instance serves every area. EC6_Edit_Sheet resets only editable, while open and
// enable carry over from one rebuild to the next.
struct Page_State {
    int open = 1;
    int enable = 1;  // the section check box
    int editable = 0;
};
Page_State page;

void Factor_Field(int area, int y, double* value) {
    // Hands over the address of the record's own factor and of the shared editable flag, not
    // copies of their values.
    Add_Float_to_View_Area(area, 106, y, value, "%5.2f", kNAD_Page_Font, BLACK_CI, &page.editable);
}

}  // namespace

int EC6_Edit_Sheet(int area, EC6_Params* params, int editable) {
    // Must come before the rows are laid out, because the flags decide both which rows exist and
    // where the serviceability row starts.
    EC6_Select_Rows();
    page.editable = editable ? 1 : 0;
    Clear_View_Area(area);
    NAD_Page_Section_Bar(area, 20, "EN 1996-1-1 (Eurocode 6)", &page.open, &page.enable);
    // A closed section or a null record leaves just the section bar; the page update still runs
    // and gives the return value.
    if (page.open && params) {
        NAD_Page_Column_Heads(area, 50, 11, 5);
        // Without the ultimate-limit-state rows the serviceability row
        // follows the heads.
        int g = 73;
        if (EC6_Show_Ultimate) {
            NAD_Page_Frame_Row(area, 80, 23, "2.4.3", "", "", kNAD_Page_Font);
            NAD_Page_Explanation(area, 75, "Materialsicherheitsbeiwerte");
            NAD_Page_Explanation(area, 86, "im Grenzzustand der Tragfähigkeit"_cp);
            NAD_Page_Frame_Row(area, 103, 24, "(1)", "", "", kNAD_Page_Font);
            NAD_Page_Symbol(area, 127, 103, "└"_cp, "M");
            NAD_Page_Explanation(area, 109, "Bemessungssituation:");
            Add_Line_to_View_Area(area, 67, 110, 186, 110, NAD_Page_Colour().grey);
            NAD_Page_Frame_Row(area, 127, 18, "", "", "ständig und vorübergehend"_cp,
                               kNAD_Page_Small);
            Factor_Field(area, 127, &params->gamma_M);
            // g is the y where the next row starts. The rows adjoin: 80 + 23 = 103, 103 + 24 =
            // 127, 127 + 18 = 145, and the two optional rows lead on to 181.
            g = 145;
            if (EC6_Show_Accidental) {
                NAD_Page_Frame_Row(area, 145, 18, "", "", "außergewöhnlich"_cp, kNAD_Page_Small);
                Factor_Field(area, 145, &params->gamma_M_acc);
                NAD_Page_Frame_Row(area, 163, 18, "", "", "Erdbeben", kNAD_Page_Small);
                Factor_Field(area, 163, &params->gamma_M_eq);
                g = 181;
            }
        }
        NAD_Page_Frame_Row(area, g, 7, "", "", "", kNAD_Page_Font);
        // The blank row above is 7 high, so h is 80 without ultimate rows, 152 with the persistent
        // row alone and 188 with all three. Everything below is placed relative to h.
        const int h = g + 7;
        NAD_Page_Frame_Row(area, h, 23, "2.4.4", "", "", kNAD_Page_Font);
        NAD_Page_Explanation(area, h - 5, "Materialsicherheitsbeiwert");
        NAD_Page_Explanation(area, h + 6, "im Grenzzustand der Gebrauchstaugl.");
        Factor_Field(area, h, &params->gamma_M_ser);
        NAD_Page_Frame_Row(area, h + 18, 7, "", "", "", kNAD_Page_Font);
    }
    return NAD_Page_Update(area);
}
