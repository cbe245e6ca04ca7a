/*
 * Writes a user's remark to the print stream as layout commands around one wrapped paragraph; both
 * entry points share the emptiness test, the opening flags and the paragraph output.
 */
#include "printlist/user_comment_print.h"

#include <cstring>

#include "foundation/text_services.h"
#include "platform/oli_layout.h"
#include "platform/text_metrics.h"
#include "platform/wrx_stdio.h"
#include "printlist/oli_stream.h"
#include "printlist/wrap_text.h"

namespace {

constexpr int kLogoWidth = 600;
constexpr int kPlainWidth = 675;

// Only these exact texts count as empty: two blanks or " \n" still print a paragraph.
bool Nothing_To_Print(FILE* file, const char* text) {
    return !file || !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

void Begin(FILE* file) {
    OLI_setFlags(file, 0x1000000);
    OLI_setFlags(file, 0x8000000);
    OLI_setFlags(file, 512);
}

// The text as one forced paragraph, wrapped to `width` pixels of the
// standard font.
void Wrapped_Text(FILE* file, const char* text, int width) {
    // Wrap_Text_Line takes its width from this global, so the old value is put back for later
    // callers.
    const int saved = Wrap_Line_Width;
    Wrap_Line_Width = width;
    // Set before wrapping, because line breaks are measured in the current font; Push_RFont below
    // is its counterpart.
    Pop_RFont(RFONT_STANDARD);
    OLI_New_Text();
    Wrap_Text_Line(file, text);
    OLI_Force_Para_Output();
    OLI_End_Text(file);
    Push_RFont();
    Wrap_Line_Width = saved;
}

}  // namespace

void Print_User_Comment_With_Logo(FILE* file, const char* text) {
    if (Nothing_To_Print(file, text)) return;
    OLI_End_Text(file);  // the logo is a block of its own
    Begin(file);
    OLI_storeYPosition(file, 1);
    const char* logo[] = {
        "#SHOWGRAFIC\n", "0 0 0\n",           "0 0 0\n",
        "-1\n",          "0.0 1.2 1.2 0.0\n", "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n",
        "-1\n"};
    // Passed through "%s" so that the percent signs of %FONT% are written as they stand.
    for (const char* line : logo) WRX_STDIO_FCT->Fprintf(file, "%s", line);
    OLI_pushMargins(file);
    OLI_setMarginsCM(file, 1, 1.4f, 0);
    // Back to the height stored before the logo, so the text starts beside it, not below.
    OLI_restoreYPosition(file, 1);
    Wrapped_Text(file, text, kLogoWidth);
    OLI_popMargins(file, 0x100000);
    OLI_setYPositionCM(file, 4, 0);
    OLI_setFlags(file, 0x2000000);
}

void Print_User_Comment(FILE* file, const char* text) {
    if (Nothing_To_Print(file, text)) return;
    Begin(file);
    Wrapped_Text(file, text, kPlainWidth);
    OLI_setFlags(file, 0x2000000);
}
