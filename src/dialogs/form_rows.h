// Input rows of the form builder (form.h): text fields, radio buttons, check
// boxes and choice fields on the current form, the same with pictures in
// place of the library's boxes, and the width of a column of texts.  Every
// row returns its pixel width and writes the form's last-element record, so
// that hover help can be attached to it (form_hover.h).
//
// Rows that take a state read it once:
//   -1  shown, not editable; a check box adds a plain copy of its label, a
//       choice is drawn on a grey box in the text colour lightened by 40 %
//    1  editable
//   any other value: grey and not editable.
// A NULL state counts as 1.  Rows that take an enable flag pass it to the
// node and draw grey while it reads 0.
#pragma once

inline constexpr int GRADE_LIST_SEPARATOR = 0x1000;

// An entry list for choice fields: count texts of item_length bytes each
// (each ended within its item), with a colour, flags (GRADE_LIST_SEPARATOR
// marks a separator line) and a code (-1 for separators) each.
struct Grade_List {
    int mode = 0;
    int alpha = 0;
    int count = 0;
    int item_length = 0;
    char* texts = nullptr;
    int* colours = nullptr;
    int* flags = nullptr;
    int* codes = nullptr;
};

// Colour and enable flag of a row in a state.
int Form_State_Colour(const int* state);
int* Form_State_Enable(const int* state);

// `unused` is not read.
int Add_Form_Text_Field(int x, int y, char* buffer, int unused, const int* state);
// Rewrites the buffer to exactly c characters (blank-filled or cut; c at most
// 266, the buffer must hold c + 1 bytes) and adds it as a text field.
int Add_Form_Fixed_Text_Field(int x, int y, char* buffer, int c, const int* state);
// The buffer holds max(length, c) characters, c of them visible.
int Add_Form_Limited_Text_Field(int x, int y, char* buffer, int length, int c, const int* state);
// Bold while selected and enabled.
int Add_Form_Radio(int x, int y, const char* label, int own_value, int* selected, int* enable);
int Add_Form_Checkbox(int x, int y, const char* label, int* checked, const int* state);
// Nothing (0) for a count below 1 or an item length below 2.
int Add_Form_Choice(int x, int y, const char* texts, const int* colours, int item_length, int count,
                    int* selected, const int* state);
// A selected separator moves up to the nearest entry above it that is none.
int Add_Form_Choice_List(int x, int y, const Grade_List* list, int* selected, const int* state);
// Width of a choice column for the texts in the font.
int Form_Column_Width(const char* texts, int item_length, int count, int font);

// Picture buttons on an explicit view area.  The rectangle of w x h: left
// edge x, x - w (horizontal mode 1) or x - w / 2 (mode 4); top y, y - h
// (vertical mode 2) or y - h / 2 (mode 4).  Enabled, a click gives value to
// *target; disabled, only the passive picture is shown.
void Add_Bitmap_Button(int area, double x, double y, double w, double h, int vertical,
                       int horizontal, const char* bitmap, const char* passive_bitmap,
                       int transparent, int value, int* target, int enabled);
// The pictures, in order: set and enabled, clear and enabled, set and
// disabled, clear and disabled (12 x 12 from (x, y - 10)).
void Add_Bitmap_Radio(int area, double x, double y, int own_value, int* selected,
                      const char* set_enabled, const char* clear_enabled, const char* set_disabled,
                      const char* clear_disabled, int* enable);
void Add_Bitmap_Checkbox(int area, double x, double y, int* checked, const char* set_enabled,
                         const char* clear_enabled, const char* set_disabled,
                         const char* clear_disabled, int* enable);

// The rectangle of a picture button by the modes, truncated toward zero.
struct Form_Rect {
    int x1, y1, x2, y2;
};
Form_Rect Form_Button_Rect(double x, double y, double w, double h, int vertical, int horizontal);
