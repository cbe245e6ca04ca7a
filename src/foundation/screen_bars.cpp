/*
 * Draws small bars and texts at pixel positions, runs two modal pop-ups of image buttons, and
 * shades colours by lightness. The row and the column version only work out a Popup_Layout;
 * Run_Popup then draws, waits and returns the choice. A file-level offset for each version carries
 * the mouse position from one closing to the next opening. Where a font is chosen, Pop_RFont comes
 * first and Push_RFont must follow.
 */
#include "foundation/screen_bars.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"

namespace {

int Length(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

int Round_Away(double v) {
    return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// Where the mouse was, relative to the pop-up's corner, when a pop-up of
// each kind closed; 0 is unset.
struct Mouse_Offset {
    int x = 0;
    int y = 0;
};
Mouse_Offset row_offset;
Mouse_Offset column_offset;

const WRX_Raster eye_raster = {"eye_but.bmp", 35, 20, "Auge"};

// What both pop-ups share once their layout is known: the sheet with the
// title, the buttons with their pictures, the escape area, the mouse and the
// edit.  Button j lies at (bx + (j - 1) dx, by + (j - 1) dy) in the pop-up.
struct Popup_Layout {
    int width = 0;
    int height = 0;
    int title_x = 0;
    bool bold_title = false;
    int bx = 0, by = 0;  // first button
    // The row leaves dy at 0 and the column leaves dx at 0, which is what sets the direction of
    // the buttons.
    int dx = 0, dy = 0;  // step between buttons
    int picture_x2 = 0, picture_y2 = 0;
    bool column_comments = false;
};

int Run_Popup(const Image_Button_Popup& p, const Popup_Layout& l, Mouse_Offset& offset) {
    int x1 = p.popup_x, y1 = p.popup_y;
    int x2 = x1 + l.width, y2 = y1 + l.height;
    // Done before the zoom, so that the outline ends on the frame the sheet really gets.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Zoom_Rect_Animation(p.start_x, p.start_y, p.start_x + l.width / 2, p.start_y + l.height / 2, x1,
                        y1, x2, y2);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", p.n, 0) < 0) return 0;

    int colour = 0;
    pxQFgc(&colour);
    pxFgc(BLACK_CI);
    const char* title = p.title ? p.title : "";
    const int ty = y1 + RFONT_HEIGHT + 6;
    // Both branches draw the title twice, one pixel apart, to thicken it; only the side of the
    // second copy differs.
    if (l.bold_title) {
        pxText(x1 + l.title_x, ty, title, Length(title));
        pxText(x1 + l.title_x + 1, ty, title, Length(title));
    } else {
        pxText(x1 + l.title_x, ty, title, Length(title));
        pxText(x1 + l.title_x - 1, ty, title, Length(title));
    }

    const int n = std::max(p.n, 0);
    const WRX_Raster size = {nullptr, p.w, p.h, nullptr};
    int first_button = 0;
    for (int j = 1; j <= n; ++j) {
        const int bx = x1 + l.bx + (j - 1) * l.dx, by = y1 + l.by + (j - 1) * l.dy;
        // The button's number j is also its event, so the result of Edit_Prop_Sheet is directly
        // the number to return.
        const int button = Add_Single_Button_to_PS(bx, by, 1, j, 0, &size, 0);
        if (j == 1) first_button = button;
        Change_Action_State_PS(button, 0);
        Reset_Button_Frame(button);
        const char* comment = p.comments ? p.comments[j - 1] : nullptr;
        Set_Comment_to_Button_PS(button, comment ? comment : "");
        if (l.column_comments && comment)
            pxText(x1 + 8, by + 1 + (p.h + RFONT_HEIGHT) / 2, comment, Length(comment));
    }
    // Drawn after the buttons, since it has to lie over them, and before their layout is snapped.
    if (p.picture)
        pxDrawTransparentDIB(p.picture, x1 + l.bx + 1, y1 + l.by + 1, x1 + l.picture_x2,
                             y1 + l.picture_y2, 201, -1, 192, 192, 192);
    // Relies on the sheet handing out consecutive button numbers from first_button on.
    for (int j = 0; j < n && first_button > 0; ++j)
        Snap_Colored_Layout_of_Single_Button(first_button + j);
    pxFgc(colour);

    // The escape area and a click outside share 99, so n must stay below 98 for it to differ from
    // the button numbers and from n + 1.
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    if (offset.x != 0 || offset.y != 0)
        msStCu(x1 + offset.x, y1 + offset.y);
    else
        msStCu(x1 + l.bx + 1 + p.w / 2, y1 + l.by + p.h / 2);

    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    int result = Edit_Prop_Sheet();
    GetWRXMessage(1, nullptr);
    // Stored relative to the corner, so that the pointer returns to the same button even when the
    // pop-up opens elsewhere.
    offset.x = M_XPOS - x1;
    offset.y = M_YPOS - y1;
    Undefine_Prop_Sheet();
    if (result == n + 1) result = -1;
    return result;
}

int Title_Width(const char* title) {
    Pop_RFont(0);
    const int width = pxQTxX(title ? title : "", -1);
    Push_RFont();
    return width;
}

}  // namespace

void Screen_Bar(int x, int y, double length, int colour) {
    pxFgc(colour);
    // One unit of length is 8 pixels: length 11 at x = 100 reaches from 99 to 188.
    pxRect(x - 1, y + 3, static_cast<int>(x + 8 * length), y - 10);
}

void Screen_Bar_Clear(int x, int y, double length) {
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(GetWRXColor(WRX_Color_Window));
    pxRect(x - 1, y + 3, static_cast<int>(x + 8 * length), y - 10);
    pxFgc(colour);
}

void Screen_Text_Font_Color(int x, int y, const char* text, int font, int colour) {
    int saved = 0;
    pxQFgc(&saved);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text ? text : "", Length(text));
    Push_RFont();
    pxFgc(saved);
}

void Screen_Text_State(int x, int y, const char* text, int font, int state) {
    const int colour = state == -1  ? WRX_Color_State_Passive
                       : state == 0 ? WRX_Color_Window
                                    : WRX_Color_State_Marked;
    Screen_Text_Font_Color(x, y, text, font, colour);
}

int Add_Eye_Button(int x, int y, int id) {
    const int button = Add_Single_Button_to_PS(x, y, 1, id, 0, &eye_raster, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

void Zoom_Rect_Animation(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2) {
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(1);
    // In exclusive or the second pass over the same outline restores the pixels, so nothing
    // beneath needs saving.
    pxSBop(PX_MODE_XOR);
    const auto at = [](int from, int to, int i) {
        // i = 0 gives the start and i = 6 the end: from 10 to 70 the steps are 10, 20, 30 and so
        // on.
        return static_cast<int>(from + i * (static_cast<float>(to - from) / 6.0f));
    };
    for (int i = 0; i <= 6; ++i) {
        const int x1 = at(fx1, tx1, i), y1 = at(fy1, ty1, i);
        const int x2 = at(fx2, tx2, i), y2 = at(fy2, ty2, i);
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(x1, y1, x2, y1);
            pxLine(x2, y1, x2, y2);
            pxLine(x2, y2, x1, y2);
            pxLine(x1, y2, x1, y1);
            // The wait falls between drawing and erasing, so each frame stays visible for about 10
            // ms.
            if (pass == 0) {
                pxFlsh();
                WRXSleep(10);
            }
        }
    }
    pxFgc(colour);
    pxSBop(0);
}

int Image_Button_Row(Image_Button_Popup popup) {
    const int n = std::max(popup.n, 0);
    const int tw = Title_Width(popup.title);
    // Buttons with 5-pixel gaps between them and 16 pixels of margin: three of width 30 need 90 +
    // 10 + 16 = 116.
    const int e = n * popup.w + 5 * (n - 1) + 16;
    Popup_Layout l;
    if (tw > e) {
        l.width = tw + 16;
        l.title_x = 8;
        // Centres the buttons: n (w + 5) holds one gap too many, which 21 instead of 16 makes up
        // for. A title of 200 over three buttons of 30 gives (221 - 105) / 2 - 1 = 57.
        l.bx = (tw + 21 - n * (popup.w + 5)) / 2 - 1;
    } else {
        l.width = e;
        l.title_x = (e - tw) / 2;
        l.bx = 7;
    }
    l.height = RFONT_HEIGHT + popup.h + 20;
    l.by = RFONT_HEIGHT + 12;
    l.dx = popup.w + 5;
    l.picture_x2 = l.bx + 1 + n * (popup.w + 5);
    l.picture_y2 = l.by + 1 + popup.h;
    return Run_Popup(popup, l, row_offset);
}

int Image_Button_Column(Image_Button_Popup popup) {
    const int n = std::max(popup.n, 0);
    const int tw = Title_Width(popup.title);
    Popup_Layout l;
    l.width = std::max(popup.w + 16, tw + 16);
    // Widens the pop-up for the longest comment: 8 pixels before it, 5 between it and the button
    // and 8 after the button make the 21.
    for (int j = 0; j < n && popup.comments; ++j)
        if (popup.comments[j])
            l.width = std::max(l.width, popup.w + pxQTxX(popup.comments[j], -1) + 21);
    l.height = RFONT_HEIGHT + n * (popup.h + 5) + 15;
    l.title_x = 8;
    l.bold_title = true;
    l.bx = l.width - popup.w - 8;
    l.by = RFONT_HEIGHT + 12;
    l.dy = popup.h + 5;
    l.column_comments = true;
    l.picture_x2 = l.bx + 1 + popup.w;
    l.picture_y2 = l.by + 1 + n * (popup.h + 5);
    return Run_Popup(popup, l, column_offset);
}

void Shade_RGB(int* r, int* g, int* b, double percent) {
    if (!r || !g || !b) return;
    const double rf = *r / 255.0, gf = *g / 255.0, bf = *b / 255.0;
    const double mx = std::max({rf, gf, bf}), mn = std::min({rf, gf, bf});
    const double l = (mx + mn) / 2;
    double h = 0, s = 0;
    // Greys and black skip this and keep hue and saturation 0, which also avoids dividing by zero.
    if (l > 0 && mx - mn > 0) {
        const double d = mx - mn;
        s = mx + mn <= 1 ? d / (mx + mn) : d / (2 - mx - mn);
        const double rc = (mx - rf) / d, gc = (mx - gf) / d, bc = (mx - bf) / d;
        // h counts sixths of the colour circle here, chosen by the largest and the smallest
        // component; pure blue gives 3 + 1 = 4.
        if (rf == mx)
            h = gf == mn ? 5 + bc : 1 - gc;
        else if (gf == mx)
            h = bf == mn ? 1 + rc : 3 - bc;
        else
            h = rf == mn ? 3 + gc : 5 - rc;
        h /= 6;
    }
    const double lt = l * (1 + percent / 100);
    // v becomes the largest component and m the smallest. Pure blue by 20 percent has lt 0.6, v 1
    // and m 0.2, which gives (51, 51, 255).
    const double v = lt <= 0.5 ? lt * (1 + s) : lt + s - lt * s;
    double out[3] = {0, 0, 0};
    // With a lightness of 0, as for black or -100 percent, out stays black.
    if (v > 0) {
        const double m = 2 * lt - v;
        const double sv = (v - m) / v;
        const int k = static_cast<int>(6 * h);
        const double fr = 6 * h - k;
        const double mid1 = m + v * sv * fr, mid2 = v - v * sv * fr;
        switch (k) {
            case 0:
                out[0] = v, out[1] = mid1, out[2] = m;
                break;
            case 1:
                out[0] = mid2, out[1] = v, out[2] = m;
                break;
            case 2:
                out[0] = m, out[1] = v, out[2] = mid1;
                break;
            case 3:
                out[0] = m, out[1] = mid2, out[2] = v;
                break;
            case 4:
                out[0] = mid1, out[1] = m, out[2] = v;
                break;
            case 5:
                out[0] = v, out[1] = m, out[2] = mid2;
                break;
            default:
                return;  // hue exactly 1: red with green and blue equal
        }
    }
    *r = Round_Away(out[0] * 255);
    *g = Round_Away(out[1] * 255);
    *b = Round_Away(out[2] * 255);
}

int Shade_Color(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Shade_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
