/*
 * Runs the remarks dialog on a working copy of the text and gives back either a new string or the
 * caller's own pointer. Edit_User_Comment places the sheet, lets Build_Page fill one view area,
 * then alternates between sheet and area editing until a button or the close code ends it. The
 * buttons report through a local integer whose address goes into the page, so that integer and the
 * text buffer have to outlive the area. The sheet's centre and two colours persist between calls.
 */
#include "dialogs/user_comment.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "dialogs/multiline_editor.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "foundation/memory.h"
#include "foundation/wrxparam.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kHeight = 400;
constexpr int kCloseCode = 2;
constexpr int kButtonSize = 36;
constexpr int kTextFont = 0x41003;

enum Choice : int { CHOICE_NONE, CHOICE_CANCEL, CHOICE_HELP, CHOICE_CONFIRM };

struct Dialog_Memory {
    bool used = false;
    int centre_x = 0, centre_y = 0;
    int pale = 0, white = 0;
} dialog;

void Build_Page(int slot, char* buffer, int capacity, int* choice) {
    int w = 0, h = 0;
    Get_View_Area_Extent(slot, &w, &h);
    Clear_View_Area(slot);
    Add_Bitmap_to_View_Area(slot, "UComment.bmp", 14, 5, 75, 70, dialog.pale);
    const char* lines[] = {"Geben Sie hier ihre Anmerkungen ein.",
                           "Diese werden an geeigneter Stelle", "in der Druckliste ausgegeben."};
    for (int i = 0; i < 3; ++i)
        Add_Text_to_View_Area(slot, 85, 20 + 15 * i, lines[i], kTextFont, BLACK_CI, 0);
    const char* captions[] = {"abbrechen", "Hilfe", "bestätigen"_cp};
    // Captions, picture offsets and choice codes run in step: button i gets CHOICE_CANCEL + i, so
    // a new order here needs the same order in the enum. At a pitch of 40 the third button ends at
    // w - 120 + 80 + 36 = w - 4.
    for (int i = 0; i < 3; ++i)
        Add_Image_Button_to_View_Area(slot, w - 120 + 40 * i, 15, kButtonSize, kButtonSize,
                                      "Glory3.bmp", kButtonSize * i, dialog.white, 0, captions[i],
                                      CHOICE_CANCEL + i, choice, nullptr);
    Add_Multiline_Text_to_View_Area(slot, 5, 60, w - 5, h - 5, buffer, capacity, BLACK_CI,
                                    dialog.white, 1, nullptr);
    Update_View_Area(slot);
}

}  // namespace

int User_Comment_Capacity(const char* text) {
    const std::size_t length = text ? std::strlen(text) : 0;
    // Beyond INT_MAX / 4 the capacity could not be counted: such a text is
    // edited in the room its own length gives.
    if (length > std::size_t(INT_MAX / 4)) return INT_MAX / 4;
    return std::max(USER_COMMENT_MIN_CAPACITY, 4 * static_cast<int>(length));
}

char* Edit_User_Comment(char* text, const char* title) {
    if (!dialog.used) {
        dialog.used = true;
        dialog.centre_x = NPIXEL_X / 2;
        dialog.centre_y = NPIXEL_Y / 2;
        dialog.pale = Nearest_RGB_Color(255, 251, 240);
        dialog.white = Nearest_RGB_Color(255, 255, 255);
    }
    // On 1024 by 768 the width stays 600; on 800 by 600 the height test finds 551 <= 600 and cuts
    // it to 550.
    int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (NPIXEL_Y - 49 <= width) width = NPIXEL_Y - 50;
    int x1 = dialog.centre_x - width / 2, x2 = x1 + width - 1;
    int y1 = dialog.centre_y - kHeight / 2, y2 = dialog.centre_y + kHeight / 2 - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The centre is taken back from the corners after the check had access to them, so the next
    // opening starts from the adjusted place.
    dialog.centre_x = x1 + width / 2;
    dialog.centre_y = y1 + kHeight / 2;

    const int capacity = User_Comment_Capacity(text);
    char* buffer = New_Text_Buffer(text ? text : "\n", capacity);
    if (!buffer) Out_Of_Memory_Abort();

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    const int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int slot = Create_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(kCloseCode);
    Activate_Prop_Sheet();
    int choice = CHOICE_NONE;
    Build_Page(slot, buffer, capacity, &choice);

    char* result = text;
    for (;;) {
        if (Edit_Prop_Sheet() == kCloseCode) break;
        if (!Edit_View_Area(slot)) continue;
        if (choice == CHOICE_HELP) {
            Helpview("USER_COMMENT");
        } else if (choice == CHOICE_CONFIRM) {
            // The copy is made before the old text is freed, so the caller's string is given up
            // only once its replacement exists.
            result = Mem_Strdup(__FILE__, __LINE__, "char", buffer);
            if (!result) Out_Of_Memory_Abort();
            if (text) Mem_Free(__FILE__, __LINE__, "char", text);
            break;
        } else if (choice == CHOICE_CANCEL) {
            break;
        }
        // Help ends here too: without the reset its code would still be set the next time the area
        // returns and would open the help again.
        choice = CHOICE_NONE;
    }
    Free_View_Area(slot);
    std::free(buffer);
    Undefine_Prop_Sheet();
    return result;
}
