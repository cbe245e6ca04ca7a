// The drawn message box.
#include "dialogs/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/form.h"
#include "dialogs/form_rows.h"
#include "dialogs/register_dialog.h"
#include "dialogs/view_area.h"
#include "foundation/messages.h"
#include "foundation/ubase.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kFont = 4096;
constexpr const char* kShowAgainText = "Diesen Hinweis nicht nochmal anzeigen";

// The box being shown.
struct Box {
    int channel = 0;
    int width = 40;
    int check = 0;  // the check-box value
    bool checkbox = false;
    const char* checkbox_text = nullptr;  // NULL: the show-again text in grey
    int background = -1;                  // negative: the default colour
} box;

// The page of every box, set to its defaults by the first box of the run.
Dialog_Page page;
// Init_Dialog_Pages runs just once; Show sets the sliders and the build function anew for each
// box.
bool page_ready = false;

// Sets the pieces side by side: each label call gives the width by which x moves on. The form's
// font and colour are put back, so one line does not affect the next.
int Draw_Line(int x, int y, const Box_Line& line) {
    const int font = Get_Form_Font();
    const int colour = Get_Form_Text_Color();
    Set_Form_Font(line.font);
    for (const Box_Piece& piece : line.pieces) {
        // A colour of 0 or less leaves the form's text colour in force.
        if (piece.colour > 0) Set_Form_Text_Color(piece.colour);
        x += piece.style == 1 ? Add_Form_Label_Style2(x, y, piece.text.c_str(), nullptr)
                              : Add_Form_Label(x, y, piece.text.c_str(), nullptr);
        Set_Form_Text_Color(colour);
    }
    Set_Form_Font(font);
    return line.line_height;
}

// Called back by the dialog with no more than the area, so it takes everything else from box,
// which Show must have filled before.
void Build_Box(int area, int) {
    Begin_Form(area);
    const int background = box.background < 0 ? Nearest_RGB_Color(255, 245, 220) : box.background;
    Set_Form_Background_Color(background);
    Set_View_Area_Background(area, background);
    Set_Form_Text_Color(BLACK_CI);
    Message_Set_Mode(kMessageBox);  // the cursor goes to 15, 20
    // The text goes through "%s" so that a percent sign in a message is not read as a format.
    for (const std::string& message : Channel_Messages(box.channel))
        Message_Printf("%s", message.c_str());
    if (box.checkbox) {
        int x = 0, y = 0;
        Message_Box_Cursor(&x, &y);
        y += 25;
        Message_Box_Set_Cursor(x, y);
        Set_Form_Text_Color(box.checkbox_text ? BLACK_CI : Nearest_RGB_Color(130, 130, 130));
        // Centres a stretch of 245 pixels: a box 545 wide puts the check box at x 150.
        Add_Form_Checkbox(Form_Round((box.width - 245) / 2.0), y,
                          box.checkbox_text ? box.checkbox_text : kShowAgainText, &box.check,
                          nullptr);
    }
    Set_Form_Text_Color(BLACK_CI);
}

int Show(int ch, int show_again, const char* checkbox_text, int background) {
    const std::vector<std::string> messages = Channel_Messages(ch);
    // Starts from the defaults, so a tick from the box before is not carried over and a box
    // without a check box returns 0.
    box = Box{};
    box.channel = ch;
    box.checkbox = show_again || checkbox_text;
    // With show_again set, the standard text wins over a text passed in.
    box.checkbox_text = show_again ? nullptr : checkbox_text;
    box.background = background;

    Dialog_Layout layout;
    Init_Dialog_Layout(&layout);
    layout.kind = 1;
    Str_Copy_N(layout.title, Channel_Title(ch).c_str(), sizeof layout.title);
    // Three messages give 48 + 50 = 98 pixels, or 118 with a check box.
    layout.page_height = 16 * int(messages.size()) + (box.checkbox ? 70 : 50);
    int widest = 0;
    for (const std::string& message : messages)
        widest = std::max(widest, Form_Text_Width(message.c_str(), kFont));
    box.width = messages.empty() ? 40 : widest + 40;
    if (!page_ready) {
        Init_Dialog_Pages(1, &page);
        page_ready = true;
    }
    // Must be decided before the width is cut: 900 pixels turn the slider on, then the box is held
    // at 800.
    page.horizontal_slider = box.width > MESSAGE_BOX_MAX_WIDTH ? 1 : 0;
    box.width = std::min(box.width, MESSAGE_BOX_MAX_WIDTH);
    page.vertical_slider = 1;
    page.build = Build_Box;
    layout.page_width = box.width;

    // The click that asked for the box must not reach it.
    while (M_LEFT && Get_Mouse_Event()) {
    }
    Run_Register_Dialog(&layout, 1, &page);
    return box.check;
}

const Message_Box_Driver kDriver = {Show, Draw_Line};

}  // namespace

void Register_Message_Box(void) {
    Set_Message_Box_Driver(&kDriver);
}
