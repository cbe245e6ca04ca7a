// Screen tools in pixel coordinates for dialogs on the property sheets:
// small coloured bars, texts in a font and colour, the eye button, the two
// pop-up bars of image buttons (a row and a column) that zoom open and return
// the button chosen, and the shading of a colour by a percentage of its
// lightness (the gradient of progress bars).
#pragma once

// A pop-up of image buttons.  The pop-up zooms open from the start point
// (usually the mouse) to its frame, whose top left corner is (popup_x,
// popup_y), moved onto the screen when needed.  `picture` is a strip with
// the images of all buttons, drawn over them with white-grey (192, 192, 192)
// transparent; `comments` holds one text a button.
struct Image_Button_Popup {
    int start_x = 0;
    int start_y = 0;
    int popup_x = 0;
    int popup_y = 0;
    const char* title = "";
    int w = 0;  // button width and height, pixels
    int h = 0;
    int n = 0;  // button count
    const char* const* comments = nullptr;
    const char* picture = nullptr;
};

// Bars and texts.  A bar covers (x - 1, y + 3) to (x + 8 length, y - 10);
// Screen_Bar leaves the colour set, the others restore the foreground.
void Screen_Bar(int x, int y, double length, int colour);
void Screen_Bar_Clear(int x, int y, double length);  // in the window background
void Screen_Text_Font_Color(int x, int y, const char* text, int font, int colour);
// State -1 passive grey, 0 the window colour, any other the marked colour.
void Screen_Text_State(int x, int y, const char* text, int font, int state);

// A 35 x 20 button with an eye ("optische Kontrolle") on the current sheet.
int Add_Eye_Button(int x, int y, int id);

// Shows the pop-up and waits: the number (1..n) of the button clicked, -1
// when the sheet returns n + 1, else what the sheet returns (99 for a click
// outside the pop-up).  Each kind reopens with the mouse where the user left
// it, relative to the pop-up's corner.
int Image_Button_Row(Image_Button_Popup popup);
int Image_Button_Column(Image_Button_Popup popup);

// Seven frames of a rectangle outline moving from the first rectangle to the
// second, drawn in exclusive or and erased again.
void Zoom_Rect_Animation(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2);

// Lightens (positive percent) or darkens a colour by scaling its HSL
// lightness by 1 + percent / 100, keeping hue and saturation.  Shade_RGB
// works on components 0..255 and does not clamp its results (white by 10
// gives 281); Shade_Color takes the nearest colour of the palette.
int Shade_Color(int colour, double percent);
void Shade_RGB(int* r, int* g, int* b, double percent);
