// The current form, the width rule, labels and indentation.
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/form.h"
#include "dialogs/form_drawing.h"
#include "dialogs/form_hover.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"

// Holds the single form state that labels, rows, hover help and drawings share, and turns short
// label calls into text nodes of the current view area. Begin_Form has to come first: while the
// area is negative, the label adders add nothing and return 0. An adder places its text, takes the
// text colour or grey from the enable flag and returns a width based on Measured and
// Markup_Text_Width, so callers can add widths along a row. The indentation functions stand apart,
// with their own base, step and colour tables that Begin_Form leaves alone.
int Form_Enabled_Always = 1;
int Form_Enabled_Never = 0;

namespace {

Form_State form;

constexpr unsigned char kMarkup = 0xCE;

bool Has_Form() {
    return form.area >= 0;
}

bool Empty(const char* text) {
    return !text || !*text;
}

// Measured width of a text in the font without its style bits.
int Measured(const char* text, int font) {
    // The mask strips bold and shadow bits and leaves the plain font number: 0x11002 (small bold)
    // becomes 0x1002, which is 4098. Callers add the 2 pixels for a style themselves.
    Pop_RFont(font & ~FORM_STYLE_BITS);
    const int width = Markup_Text_Width(text);
    Push_RFont();
    return width;
}

void Add_Text(int x, int y, const char* text, int font, int colour) {
    Add_Text_to_View_Area(form.area, x, y, text ? text : "", font, colour, 0);
}

int Place_X(int x, int width, int horizontal) {
    if (horizontal == 1) return x - width;
    // Half the width is rounded before it is subtracted, so an odd width leans to the left: x 100
    // and width 25 start at 100 - 13 = 87.
    if (horizontal == 4) return x - Form_Round(width / 2.0);
    return x;
}

int Place_Y(int y, int vertical) {
    if (vertical == 0) return y + 9;
    if (vertical == 4) return y + 5;
    return y;
}

// Width of a style-2 label: measured + 5, or 2 for an empty measure.
int Style2_Width(const char* text) {
    // The 5 is the usual 3 plus the style allowance of 2, counted once even if the form font is
    // bold too. A measure of 40 gives 45.
    const int m = Measured(text, form.font);
    return m > 0 ? m + 5 : 2;
}

// Symbol and index: `style` the style bits of the fonts used.
int Symbol_Pair(int x, int y, const char* symbol, const char* index, int style, int colour,
                bool draw) {
    // The symbol is measured and drawn in the standard font whatever font number the form has; the
    // form contributes just the style bits that the caller passes in. With `draw` false the same
    // arithmetic runs without adding nodes, which lets Add_Form_Aligned_Symbol measure first.
    const int m1 = Measured(symbol, RFONT_STANDARD);
    const int allowance = style ? 2 : 0;
    const int w1 = m1 > 0 ? m1 + 3 + allowance : allowance;
    if (draw) Add_Text(x, y, symbol, RFONT_STANDARD | style, colour);
    int part = 0;
    if (!Empty(index)) {
        const int m2 = Measured(index, RFONT_SMALL);
        // The index part contains the 1 pixel gap in front of it, hence m2 + 3 + 1, or 2 more with
        // a style. Measures of 10 and 6 give w1 = 13 and part = 10 in plain type, so the index
        // starts at x + 14 and the pair is 23 wide; with a style it is 15 + 12 = 27.
        part = style ? (m2 > 0 ? m2 + 6 : 3) : (m2 > 0 ? m2 + 4 : 1);
        if (draw) Add_Text(x + w1 + 1, y + 1, index, RFONT_SMALL | style, colour);
    }
    return w1 + part;
}

int Vformat_Label(int x, int y, int font, bool style2, const char* format, va_list args) {
    char text[256];
    // Longer results are cut to 255 characters, and a null format counts as an empty text. The
    // printf labels have no enable flag, so they take the form's text colour and do not turn grey.
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    if (!Has_Form()) return 0;
    Add_Text(x, y, text, font, form.text_colour);
    return style2 ? Style2_Width(text) : Form_Text_Width(text, font);
}

// Indentation.
double indent_base = 10;
double indent_step = 20;
bool indent_colours_set = false;
int indent_normal[3];
int indent_dark[3];

// The limits are the level positions themselves. With base 10 and step 20, x below 30 is level 0,
// 30 to 49 is level 1 and 50 or more is level 2; an x left of the base is level 0 as well.
int Indent_Level(int x) {
    if (x >= indent_base + 2 * indent_step) return 2;
    if (x >= indent_base + indent_step) return 1;
    return 0;
}

void Set_Level_Colour(int* triple, int level, int colour) {
    if (level < 0) return;
    // The defaults must be in place before the new colour is written. Otherwise the first
    // Indent_Color call would still find the tables unset, fill them and overwrite the caller's
    // colour.
    if (!indent_colours_set) Init_Indent_Colors();
    triple[level > 2 ? 2 : level] = colour;
}

}  // namespace

int Form_Round(double v) {
    // Negative values are mirrored before rounding, so that -2.5 gives -3 just as 2.5 gives 3; a
    // bare floor(v + 0.5) would give -2.
    return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

Form_State& Current_Form(void) {
    return form;
}

int Form_Grey(void) {
    return Nearest_RGB_Color(198, 195, 198);
}

int Form_Enabled_Colour(const int* enable) {
    // A null flag means enabled. The flag is read when the colour is asked for, so the result does
    // not follow later changes of the variable.
    return enable && *enable == 0 ? Form_Grey() : form.text_colour;
}

void Begin_Form(int area) {
    // The tips and hot buttons collected so far belong to the form that is being replaced. They go
    // first, before elements of the new form add theirs.
    Clear_Form_Hover();
    form.area = area;
    form.font = RFONT_STANDARD;
    form.text_colour = Nearest_Color_Index(0, 0, 0);
    form.background_colour = Nearest_Color_Index(255, 255, 255);
    form.origin_x = form.origin_y = -1000;
    // The loop runs on after a match, so the entry registered last wins when an area was
    // registered several times. Without a match, the escape area and displacement pointers of the
    // previous form remain; Unregister_Page_Area clears those pointers when their entry goes.
    for (int i = 0; i < Page_Area_Count(); ++i) {
        const Page_Area_Entry* e = Page_Area_At(i);
        if (e->view_area != area) continue;
        form.escape_area = e->escape_area;
        form.origin_x = e->x1;
        form.origin_y = e->y1;
        form.displacement_x = e->displacement_x;
        form.displacement_y = e->displacement_y;
    }
}

int Get_Form_Area(void) {
    return form.area;
}

void Set_Form_Font(int font) {
    form.font = font;
}

int Get_Form_Font(void) {
    return form.font;
}

void Set_Form_Text_Color(int colour) {
    form.text_colour = colour;
}

int Get_Form_Text_Color(void) {
    return form.text_colour;
}

void Set_Form_Background_Color(int colour) {
    form.background_colour = colour;
}

int Get_Form_Background_Color(void) {
    return form.background_colour;
}

int Form_Text_Width(const char* text, int font) {
    // The allowance is 2 for one style bit or several. A measured text of 40 pixels is 43 wide in
    // plain type and 45 in bold.
    const int allowance = font & FORM_STYLE_BITS ? 2 : 0;
    const int m = Measured(text, font);
    return m > 0 ? m + 3 + allowance : allowance;
}

int Markup_Text_Width(const char* text) {
    if (!text) return 0;
    const std::string copy(text);
    const std::size_t n = copy.size();
    int width = 0;
    std::size_t pos = 0;
    while (pos < n) {
        // Plain text up to the next markup byte is measured as it stands. For "ab", 0xCE, "Bcd",
        // 0xCE, "Bef" the bytes stand at 2 and 6, the segment is "Bcd", and the result is the sum
        // of the widths of "ab", "cd" and "ef".
        const std::size_t open = copy.find(char(kMarkup), pos);
        if (open == std::string::npos) {
            width += Text_Width(copy.c_str() + pos);
            break;
        }
        width += Text_Width_N(copy.c_str() + pos, static_cast<int>(open - pos));
        const std::size_t close = copy.find(char(kMarkup), open + 1);
        // A markup byte without a partner ends the measuring: the text in front of it counts, the
        // rest adds nothing.
        if (close == std::string::npos) break;
        // The segment between the two markup bytes: a code letter, then text.
        const std::string segment = copy.substr(open + 1, close - open - 1);
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values, which bytes above 127 can be. Upper and lower case codes count alike.
        const char code = segment.empty() ? '\0' : char(std::toupper((unsigned char)segment[0]));
        if (code == 'C') {
            // The text between the code letter and the first blank is left out of the width. A
            // segment without a blank, or with nothing behind it, adds nothing.
            const std::size_t blank = segment.find(' ');
            if (blank != std::string::npos && blank + 1 < segment.size())
                width += Text_Width(segment.c_str() + blank + 1);
        } else if (code == 'B' && segment.size() > 2) {
            width += Text_Width(segment.c_str() + 1);
        }
        if (close + 2 >= n) break;  // at most the closing code letter follows
        // Skips the closing markup byte and the code letter repeated after it, so that this letter
        // is not measured as text.
        pos = close + 2;
    }
    return width;
}

int Add_Form_Label(int x, int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    Add_Text(x, y, text, form.font, Form_Enabled_Colour(enable));
    return Form_Text_Width(text, form.font);
}

int Add_Form_Label_Printf(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int width = Vformat_Label(x, y, form.font, false, format, args);
    va_end(args);
    return width;
}

int Add_Form_Aligned_Label(int x, int y, const char* text, int vertical, int horizontal,
                           const int* enable) {
    if (!Has_Form()) return 0;
    // The width is needed before the text is placed, since right-aligned and centred labels start
    // to the left of x.
    const int width = Form_Text_Width(text, form.font);
    Add_Text(Place_X(x, width, horizontal), Place_Y(y, vertical), text, form.font,
             Form_Enabled_Colour(enable));
    return width;
}

int Add_Form_Label_Style2(int x, int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    Add_Text(x, y, text, form.font | FORM_STYLE2, Form_Enabled_Colour(enable));
    return Style2_Width(text);
}

int Add_Form_Label_Style2_Printf(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int width = Vformat_Label(x, y, form.font | FORM_STYLE2, true, format, args);
    va_end(args);
    return width;
}

int Add_Form_Small_Label(int x, int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    // Setting bit 2 turns 4096 into 4098 and keeps any style bits of the form font. A form font
    // that is already 4098 stays as it is.
    const int font = form.font | 2;
    Add_Text(x, y, text, font, Form_Enabled_Colour(enable));
    return Form_Text_Width(text, font);
}

int Add_Form_Small_Bold_Label(int x, int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    // 0x10002 is the small-font bit together with FORM_BOLD, so the width below uses the allowance
    // of a styled text.
    const int font = form.font | 0x10002;
    Add_Text(x, y, text, font, Form_Enabled_Colour(enable));
    const int m = Measured(text, font);
    return m > 0 ? m + 5 : 2;
}

int Add_Form_Centred_Label(int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    int width = 0, height = 0;
    Get_View_Area_Extent(form.area, &width, &height);
    const int w = Form_Text_Width(text, form.font);
    // Both halves are rounded on their own: a visible width of 401 and a label of 50 give 201 - 25
    // = 176. The position is fixed when the node is made, from the extent at that moment.
    Add_Text(Form_Round(width / 2.0) - Form_Round(w / 2.0), y, text, form.font,
             Form_Enabled_Colour(enable));
    return w;
}

int Add_Form_Centred_Text(int y, const char* text, const int* enable) {
    return Add_Form_Centred_Label(y, text, enable);
}

int Add_Form_Link_Label(int x, int y, const char* text, int value, int* target, const int* enable) {
    if (!Has_Form()) return 0;
    const int width = Add_Form_Label(x, y, text, enable);
    // A disabled link is just a grey label, because no button is added for it. The flag is tested
    // here, while the form is built, so enabling the link later takes a rebuild.
    if (!enable || *enable != 0) {
        // The click area is as wide as the label and reaches from 10 pixels above the baseline
        // down to it.
        Add_Button_to_View_Area(form.area, x, y - 10, x + width, y, value, target);
        Set_Button_State(form.area, 18);
    }
    return width;
}

int Add_Form_Symbol(int x, int y, const char* symbol, const char* index, const int* enable) {
    if (!Has_Form()) return 0;
    // Of the form font just the bold bit is passed on; shadow styles have no effect here, unlike
    // in Add_Form_Aligned_Symbol.
    return Symbol_Pair(x, y, symbol, index, form.font & FORM_BOLD, Form_Enabled_Colour(enable),
                       true);
}

int Add_Form_Bold_Symbol(int x, int y, const char* symbol, const char* index, const int* enable) {
    if (!Has_Form()) return 0;
    return Symbol_Pair(x, y, symbol, index, FORM_BOLD, Form_Enabled_Colour(enable), true);
}

int Add_Form_Aligned_Symbol(int x, int y, const char* symbol, const char* index, int vertical,
                            int horizontal, const int* enable) {
    if (!Has_Form()) return 0;
    const int style = form.font & FORM_STYLE_BITS;
    // Dry run for the total width; position and colour do not matter because nothing is drawn. The
    // style must be the same in both calls, or the pair would be placed by a wrong width.
    const int width = Symbol_Pair(0, 0, symbol, index, style, 0, false);
    return Symbol_Pair(Place_X(x, width, horizontal), Place_Y(y, vertical), symbol, index, style,
                       Form_Enabled_Colour(enable), true);
}

int Add_Form_Symbol_Label(int x, int y, const char* symbol, const char* index, const char* exponent,
                          const int* enable) {
    if (!Has_Form()) return 0;
    const int bold = form.font & FORM_BOLD;
    const int colour = Form_Enabled_Colour(enable);
    int width = Symbol_Pair(x, y, symbol, index, bold, colour, true);
    if (!Empty(exponent)) {
        const bool has_index = !Empty(index);
        // The exponent stands to the right of the index, not above it, and moves 1 pixel closer
        // when there is an index. With a pair of 23 and an exponent measure of 4 in plain type it
        // starts at x + 22, and the total is 23 + 7 - 1 = 29.
        Add_Text(has_index ? x + width - 1 : x + width, y - 5, exponent, RFONT_SMALL | bold,
                 colour);
        width += Form_Text_Width(exponent, RFONT_SMALL | bold) - (has_index ? 1 : 0);
    }
    return width;
}

int Add_Form_Underlined_Label(int x, int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    const int w = Form_Text_Width(text, form.font);
    // The line passes through the form transform while the text is placed in form pixels directly,
    // so the two fit together while the transform is the identity. The line sticks out 2 pixels at
    // both ends, which the returned w + 4 includes.
    Add_Form_Line(x - 2, y + 3, x + w + 2, y + 3);
    Add_Form_Label(x, y, text, enable);
    return w + 4;
}

int Add_Form_Boxed_Label(int x, int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    const int w = Form_Text_Width(text, form.font);
    // The box reaches 3 pixels beyond the text at the left and right, hence w + 6 in the result.
    // Like the underline, it goes through the form transform and the text does not.
    Add_Form_Filled_Rect(x - 3, y + 5, x + w + 3, y - 12);
    Add_Form_Label(x, y, text, enable);
    return w + 6;
}

int Add_Form_Boxed_Label_Style2(int x, int y, const char* text, const int* enable) {
    if (!Has_Form()) return 0;
    const int w = Style2_Width(text);
    Add_Form_Filled_Rect(x - 3, y + 5, x + w + 3, y - 12);
    Add_Form_Label_Style2(x, y, text, enable);
    return w + 6;
}

void Indent_Defaults(void) {
    indent_base = 10;
    indent_step = 20;
}

void Set_Indent_Base(double base) {
    indent_base = base;
}

void Set_Indent_Step(double step) {
    indent_step = step;
}

int Indent_Position(int level) {
    // With the defaults, levels 0, 1 and 2 lie at 10, 30 and 50, the same values at which
    // Indent_Level changes level.
    return static_cast<int>(level * indent_step + indent_base);
}

// Fills both tables, so calling it again discards colours set with Set_Indent_Color and
// Set_Indent_Color_Dark.
void Init_Indent_Colors(void) {
    indent_normal[0] = Nearest_RGB_Color(0, 0, 0);
    indent_normal[1] = Nearest_RGB_Color(132, 97, 66);
    indent_normal[2] = Nearest_RGB_Color(64, 128, 192);
    indent_dark[0] = Nearest_RGB_Color(0, 0, 0);
    indent_dark[1] = Nearest_RGB_Color(100, 72, 49);
    indent_dark[2] = Nearest_RGB_Color(0, 0, 150);
    indent_colours_set = true;
}

void Set_Indent_Color(int level, int colour) {
    Set_Level_Colour(indent_normal, level, colour);
}

void Set_Indent_Color_Dark(int level, int colour) {
    Set_Level_Colour(indent_dark, level, colour);
}

int Indent_Color(int x) {
    // The colours are looked up on first use rather than at program start, because they come from
    // a colour query of the platform.
    if (!indent_colours_set) Init_Indent_Colors();
    return indent_normal[Indent_Level(x)];
}

int Indent_Color_Dark(int x) {
    if (!indent_colours_set) Init_Indent_Colors();
    return indent_dark[Indent_Level(x)];
}
