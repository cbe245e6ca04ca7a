// The form builder: a thin layer over the view areas (view_area.h) and
// their nodes (view_nodes.h).  A caller makes one view area the current form
// with Begin_Form and then adds labels, input rows (form_rows.h), number
// rows (form_values.h), hover help and buttons (form_hover.h) and drawings
// (form_drawing.h) with short calls that take positions and the bound
// variables.  The form supplies the area, the font, the colours and the grey
// of disabled elements; every adder returns the pixel width it used, so rows
// are laid out by adding widths.  There is one current form at a time.
//
// Font words: the font number (4096 standard, 4098 small) plus 0x10000 bold
// and, for plain texts, the shadow styles 0x20000 and 0x40000.  A style bit
// adds 2 pixels to a width (the width rule of Form_Text_Width).
#pragma once

#include "foundation/ubase.h"

inline constexpr int FORM_STYLE_BITS = 0x70000;
inline constexpr int FORM_BOLD = 0x10000;
inline constexpr int FORM_STYLE2 = 0x20000;

// The last input element added (rows, bitmap buttons): its rectangle in form
// coordinates and the value of its state or enable flag.  Hover help attaches
// to it (Add_Tooltip).
struct Form_Last_Element {
    int state = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Form_State {
    int area = -1;  // view-area slot of the form; negative: no form
    int font = 4096;
    int text_colour = 0;
    int background_colour = 0xFFFFFF;
    int escape_area = -1;  // escape area of the page showing the form, -1 none
    int origin_x = -1000;  // screen position of the form's top left corner
    int origin_y = -1000;
    int* displacement_x = nullptr;  // how far the user moved the hosting dialog
    int* displacement_y = nullptr;
    Form_Last_Element last;
};

// The form state itself (read by the rows, the hover help and the drawing).
Form_State& Current_Form(void);

// Enable flags of nodes that are always or never editable; pass by address.
extern int Form_Enabled_Always;
extern int Form_Enabled_Never;
// Pixels and shown integers from doubles: rounded half away from zero.
int Form_Round(double v);
// The grey of disabled elements (198, 195, 198).
int Form_Grey(void);
// The form's text colour, or grey when the flag is given and reads 0.
int Form_Enabled_Colour(const int* enable);

// Makes the area the current form: empties its tooltips and hot buttons,
// takes font 4096, black text on white boxes, and the origin, escape area and
// displacement of the last page area registered for the area (without one the
// origin is -1000, -1000 and the rest stays).
void Begin_Form(int area);
int Get_Form_Area(void);
void Set_Form_Font(int font);
int Get_Form_Font(void);
void Set_Form_Text_Color(int colour);
int Get_Form_Text_Color(void);
void Set_Form_Background_Color(int colour);
int Get_Form_Background_Color(void);

// Width of a text in a font word: measured + 3, plus 2 with a style bit; an
// empty measure gives the 2 (or 0) alone.
int Form_Text_Width(const char* text, int font);
// Width in the current font of a text with print-list markup: a segment
// 0xCE <code> ... 0xCE <code> counts its text for code B (when longer than
// one character) and the text after its first blank for code C; other codes
// count nothing.
int Markup_Text_Width(const char* text);

// Labels at the baseline start (x, y), grey while the enable flag (may be
// NULL) reads 0; each returns its width, and 0 without a form.
int Add_Form_Label(int x, int y, const char* text, const int* enable);
int Add_Form_Label_Printf(int x, int y, const char* format, ...) JD_PRINTF(3, 4);
// Vertical mode 0 draws at y + 9, 4 at y + 5, else at y; horizontal mode 1
// ends at x, 4 centres on x, else starts at x.
int Add_Form_Aligned_Label(int x, int y, const char* text, int vertical, int horizontal,
                           const int* enable);
int Add_Form_Label_Style2(int x, int y, const char* text, const int* enable);
int Add_Form_Label_Style2_Printf(int x, int y, const char* format, ...) JD_PRINTF(3, 4);
int Add_Form_Small_Label(int x, int y, const char* text, const int* enable);
int Add_Form_Small_Bold_Label(int x, int y, const char* text, const int* enable);
// Centred on the middle of the form's visible width.
int Add_Form_Centred_Label(int y, const char* text, const int* enable);
int Add_Form_Centred_Text(int y, const char* text, const int* enable);
// A label that, when enabled, gives `value` to *target when clicked.
int Add_Form_Link_Label(int x, int y, const char* text, int value, int* target, const int* enable);
// A symbol with an index (and an exponent) in the standard and small fonts.
int Add_Form_Symbol(int x, int y, const char* symbol, const char* index, const int* enable);
int Add_Form_Bold_Symbol(int x, int y, const char* symbol, const char* index, const int* enable);
int Add_Form_Aligned_Symbol(int x, int y, const char* symbol, const char* index, int vertical,
                            int horizontal, const int* enable);
int Add_Form_Symbol_Label(int x, int y, const char* symbol, const char* index, const char* exponent,
                          const int* enable);
int Add_Form_Underlined_Label(int x, int y, const char* text, const int* enable);
int Add_Form_Boxed_Label(int x, int y, const char* text, const int* enable);
int Add_Form_Boxed_Label_Style2(int x, int y, const char* text, const int* enable);

// Indentation: positions of levels and the colours of texts there.  The
// colours of levels 0, 1, 2: normal black, (132, 97, 66), (64, 128, 192);
// dark black, (100, 72, 49), (0, 0, 150).
void Indent_Defaults(void);  // base 10, step 20
void Set_Indent_Base(double base);
void Set_Indent_Step(double step);
int Indent_Position(int level);  // level x step + base, truncated
void Init_Indent_Colors(void);
// A level above 2 sets level 2; a negative level does nothing.
void Set_Indent_Color(int level, int colour);
void Set_Indent_Color_Dark(int level, int colour);
// The colour of the level at position x.
int Indent_Color(int x);
int Indent_Color_Dark(int x);
