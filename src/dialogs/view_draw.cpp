// Drawing of view areas: background and frame, clipping, and the picture of
// every node kind, in screen pixels through the px calls.
#include <algorithm>
#include <cstring>
#include <string>

#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"

namespace {

// Built-in masks, rows of 16 bits, high bit leftmost (pxMask mode 2).
constexpr unsigned short kCheckSet[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                                          0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
constexpr unsigned short kCheckClear[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018,
                                            0xC018, 0xC018, 0xC018, 0xC018, 0xFFF8, 0xFFF8};
constexpr unsigned short kRadioSet[12] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC630, 0xCF30,
                                          0xCF30, 0xC630, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
constexpr unsigned short kRadioClear[12] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC030, 0xC030,
                                            0xC030, 0xC030, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
constexpr unsigned short kDropDown[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                          0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};

constexpr int kMaskMode = 2;
constexpr unsigned int kDotted = 0xAAAAAAAA;
constexpr int kDisabledFont = RFONT_STANDARD;
constexpr int kBitmapMode = 201;

struct Colours {
    int grey = 0, black = 0, white = 0;
};

const Colours& Fixed_Colours() {
    static const Colours colours{Nearest_Color_Index(190, 190, 190), Nearest_Color_Index(0, 0, 0),
                                 Nearest_Color_Index(255, 255, 255)};
    return colours;
}

// What a node is drawn into: the area and its screen rectangle.
struct Canvas {
    const Scrollable_View_Area& area;
    int scroll_x, scroll_y;
    int left, top, right, bottom;
    // Content to screen: with left = 100 and scroll_x = 30, content x = 50 lands at 120.
    int X(int x) const { return left + x - scroll_x; }
    int Y(int y) const { return top + y - scroll_y; }
    // Wholly left of, above, below or right of the area.
    bool Outside(int x1, int y1, int x2, int y2) const {
        // The min and max let a line with swapped ends be tested as well. A node that only touches
        // the edge still counts as inside; the clip cuts what sticks out.
        return std::max(x1, x2) < left || std::min(x1, x2) > right || std::max(y1, y2) < top ||
               std::min(y1, y2) > bottom;
    }
};

// A node without a flag is enabled. The flag is read through the pointer at each draw, so a change
// shows at the next redraw.
bool Enabled(const View_Node& n) {
    return !n.enable || *n.enable != 0;
}

int Length(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// 7 becomes 8, 8 stays. Frames built on it span an even number of pixels, so an alternating dot
// pattern falls alike on both ends of a side.
int Round_Up_Even(int v) {
    return v + (v & 1);
}

// A text in its colour, drawn twice one pixel apart when bold.
void Text(int x, int y, const char* text, int count, int colour, bool bold) {
    if (!text) return;
    pxFgc(colour);
    pxText(x, y, text, count);
    if (bold) pxText(x + 1, y, text, count);
}

// The colour share parts of background and text colour give.
int Mixed_Colour(int background, int colour, double share_of_background) {
    int br, bg, bb, tr, tg, tb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &tr, &tg, &tb);
    const double t = 1.0 - share_of_background;
    // On a white background, 255, with black text, a share of 0.65 gives 165 and 0.9 gives 229, a
    // much fainter shadow.
    return Nearest_RGB_Color(static_cast<int>(share_of_background * br + t * tr),
                             static_cast<int>(share_of_background * bg + t * tg),
                             static_cast<int>(share_of_background * bb + t * tb));
}

// A text of kind 1 or 9 in its style: 1 bold, 2 and 3 a shadow first.
void Styled_Text(const Canvas& c, const View_Node& n, int x, int y) {
    // For texts x2 holds the style, not a coordinate. The shadow sits one pixel to the right and
    // goes first, so the text covers it where they overlap.
    if (n.x2 == 2 || n.x2 == 3) {
        const int shadow = Mixed_Colour(c.area.background, n.colour, n.x2 == 2 ? 0.65 : 0.9);
        Text(x + 1, y, n.text, Length(n.text), shadow, false);
    }
    Text(x, y, n.text, Length(n.text), n.colour, n.x2 == 1);
}

// Takes four numbers per line; a remainder of fewer than four is not drawn. The line style goes
// back to 0 at the end, or later VIEW_LINE nodes would be dotted too.
void Dotted_Lines(std::initializer_list<int> coordinates) {
    const int* p = coordinates.begin();
    for (; p + 3 < coordinates.end(); p += 4) {
        pxSULn(kDotted);
        pxLine(p[0], p[1], p[2], p[3]);
    }
    pxSLn(0);
}

void Dotted_Rectangle(int x1, int y1, int x2, int y2) {
    Dotted_Lines({x1, y1, x2, y1, x1, y2, x2, y2, x1, y1, x1, y2, x2, y1, x2, y2});
}

void Mask(int x1, int y1, int x2, int y2, const unsigned short* rows) {
    pxMask(x1, y1, x2, y2, rows, kMaskMode);
}

// Number, text and choice fields.
void Input_Field(const Canvas& c, const View_Node& n, std::string shown, int text_colour) {
    const Colours& k = Fixed_Colours();
    const bool enabled = Enabled(n);
    const bool choice = n.kind == VIEW_CHOICE_FIELD;
    const int x = c.X(n.x), y = c.Y(n.y);
    const bool substitute = !enabled && n.second_text;
    if (substitute) shown = n.second_text;

    Pop_RFont(n.font);
    if (substitute) Set_RFont(kDisabledFont);
    // Measured with the field's font in effect, hence between Pop_RFont and Push_RFont. A choice
    // field keeps the fixed width in aux, so its drop-down box does not move with the entry shown.
    const int w = Round_Up_Even(choice ? n.aux : pxQTxX(shown.c_str(), -1));
    // The 25 leave room for the drop-down mask at w + 10 to w + 22. Other fields end 7 past the
    // text: a width of 33 is rounded to 34 and the frame ends at x + 41.
    const int frame_right = x + w + (choice ? 25 : 7);
    if (enabled) {
        pxFgc(k.white);
        pxRect(x - 6, y - 13, x + w + (choice ? 24 : 6), y + 5);
    }
    // A long entry is cut before it reaches the drop-down mask. The narrower view is used only
    // where it ends left of the area's edge, since otherwise it would widen the clip.
    const bool clip = choice && x + w + 6 < c.right;
    if (clip) pxView(c.left, c.top, x + w + 6, c.bottom);
    Text(x, y, shown.c_str(), Length(shown.c_str()), text_colour, n.x2 == 1);
    if (clip) pxView(c.left, c.top, c.right, c.bottom);
    Push_RFont();

    pxFgc(enabled ? k.black : k.grey);
    Dotted_Lines({x - 7, y - 13, frame_right, y - 13, x - 7, y + 5, frame_right, y + 5, x - 7,
                  y - 13, x - 7, y + 5, frame_right, y - 13, frame_right, y + 5});
    if (choice) Mask(x + w + 10, y - 10, x + w + 22, y + 2, kDropDown);
}

void Choice_Field(const Canvas& c, const View_Node& n) {
    const int index = n.value ? *n.value : 0;
    std::string text;
    int colour = n.colour;
    // aux2 is the number of entries. An index outside them, or no table, shows an empty field in
    // the node's colour.
    if (n.target.entries && index >= 0 && index < n.aux2) {
        const View_Choice_Entry& e = n.target.entries[index];
        if (e.text) text = e.text;
        colour = e.colour;
    }
    Input_Field(c, n, text, colour);
}

// Check boxes and radio buttons.
void Check_Node(const Canvas& c, const View_Node& n) {
    const bool radio = n.kind == VIEW_RADIO_BUTTON;
    // Radio buttons of a group can share one integer, each set when it equals its own aux. A null
    // value draws as not set.
    const bool set = n.value && (radio ? *n.value == n.aux : *n.value != 0);
    const int colour = Enabled(n) ? n.colour : Fixed_Colours().grey;
    const int x = c.X(n.x), y = c.Y(n.y);
    Pop_RFont(n.font);
    Text(x, y, n.text, Length(n.text), colour, n.x2 == 1);
    Push_RFont();
    // Given pictures replace the built-in masks and are drawn in the node's colour even when the
    // label is grey.
    if (n.object.image_set || n.data.image_clear) {
        Draw_TreeViewImage(set ? n.object.image_set : n.data.image_clear, x - 13, y - 3, n.colour);
        return;
    }
    pxFgc(colour);
    // The rectangles match the mask rows: 12 by 12 for the radio button, 13 by 13 for the check
    // box.
    if (radio)
        Mask(x - 20, y - 10, x - 9, y + 1, set ? kRadioSet : kRadioClear);
    else
        Mask(x - 20, y - 10, x - 8, y + 2, set ? kCheckSet : kCheckClear);
}

void Image_List(const Canvas& c, const View_Node& n) {
    const Colours& k = Fixed_Colours();
    // Here x2 and y2 are the size of one picture, not a corner. A picture of 33 by 16 gives wb =
    // 34 + 20 = 54 and hb = 17 + 5 = 22.
    const int w = n.x2, h = n.y2;
    const int wb = Round_Up_Even(w) + 20, hb = (h | 1) + 5;
    const int x = c.X(n.x), y = c.Y(n.y);
    if (c.Outside(x, y, x + wb, y + hb)) return;
    const bool enabled = Enabled(n);
    if (enabled) {
        pxFgc(k.white);
        pxRect(x, y, x + wb, y + hb);
    }
    pxFgc(enabled ? k.black : k.grey);
    Dotted_Rectangle(x, y, x + wb, y + hb);
    Mask(x + wb - 15, y + 3, x + wb - 3, y + 15, kDropDown);
    const int index = n.value ? *n.value : 0;
    // The picture file holds one row per value, with the enabled pictures in the left column and
    // the disabled ones beside them.
    const int column = enabled ? 0 : w;
    pxDrawPartialTransparentDIB(n.text, column, index * h, column + w, index * h + h, x + 3, y + 3,
                                x + w + 2, y + h + 2, kBitmapMode, -1, 255, 255, 255);
}

void Image_Button(const Canvas& c, const View_Node& n) {
    const int w = n.x2 - n.x, h = n.y2 - n.y;
    // The other way round from Image_List: disabled pictures are in the first column, enabled ones
    // in the second. aux is the top pixel row in the file, so one file can serve several buttons.
    const int column = Enabled(n) ? 1 : 0;
    int r, g, b;
    pxQCR(n.aux2, &r, &g, &b);
    pxDrawPartialTransparentDIB(n.text, column * w, n.aux, column * w + w - 1, n.aux + h - 1,
                                c.X(n.x), c.Y(n.y), c.X(n.x2) - 1, c.Y(n.y2) - 1, kBitmapMode, -1,
                                r, g, b);
}

void Rotated_Text(const Canvas& c, const View_Node& n) {
    const int x = c.X(n.x), y = c.Y(n.y);
    const int count = Length(n.text);
    if (!n.text) return;
    Pop_RFont(n.font);
    pxFgc(n.colour);
    pxBTxt(x, y, x, y, n.text, count, n.y2);
    // Bold is a second copy one pixel further: right at 0, left at 512, up at 256, down at 1024.
    // With another value in y2 the copy falls on the first.
    if (n.x2) {
        const int dx = n.y2 == 512 ? -1 : n.y2 == 0 ? 1 : 0;
        const int dy = n.y2 == 1024 ? 1 : n.y2 == 256 ? -1 : 0;
        pxBTxt(x + dx, y + dy, x + dx, y + dy, n.text, count, n.y2);
    }
    Push_RFont();
}

void Draw_Node(const Canvas& c, const View_Node& n) {
    const Colours& k = Fixed_Colours();
    const int x1 = c.X(n.x), y1 = c.Y(n.y), x2 = c.X(n.x2), y2 = c.Y(n.y2);
    switch (n.kind) {
        case VIEW_TEXT:
            // Text rises from y, so one placed up to 12 below the area can still reach into it.
            // One starting left of the area is kept too, as its width is not known here.
            if (y1 < c.top || y1 > c.bottom + 12 || x1 > c.right) return;
            Pop_RFont(n.font);
            Styled_Text(c, n, x1, y1);
            Push_RFont();
            return;
        case VIEW_LINE:
            if (c.Outside(x1, y1, x2, y2)) return;
            pxFgc(n.colour);
            pxLine(x1, y1, x2, y2);
            return;
        case VIEW_BITMAP: {
            int r, g, b;
            pxQCR(n.colour, &r, &g, &b);
            if (n.aux)  // fixed: not scrolled
                pxDrawTransparentDIB(n.text, c.left + n.x, c.top + n.y, c.left + n.x2, c.top + n.y2,
                                     kBitmapMode, -1, r, g, b);
            else
                pxDrawTransparentDIB(n.text, x1, y1, x2, y2, kBitmapMode, -1, r, g, b);
            return;
        }
        case VIEW_CALLBACK_BOX:
            // Called even when the box lies outside the area; the function gets screen coordinates
            // and draws under the area's clip.
            if (n.draw_function) n.draw_function(x1, y1, x2, y2, n.object.user);
            return;
        case VIEW_MASK:
            if (c.Outside(x1, y1, x2, y2) || !n.object.mask) return;
            pxFgc(n.colour);
            pxMask(x1, y1, x2, y2, n.object.mask->bits, n.object.mask->mode);
            return;
        case VIEW_ROTATED_TEXT:
            Rotated_Text(c, n);
            return;
        case VIEW_CHECKBOX:
        case VIEW_RADIO_BUTTON:
            Check_Node(c, n);
            return;
        case VIEW_SELECTABLE_TEXT:
            Pop_RFont(n.font);
            if (n.target.target && *n.target.target == n.data.own_value) {
                pxFgc(n.aux2);
                pxRect(x1 - 2, y1 - 10, x1 + pxQTxX(n.text, -1) + 4, y1 + 2);
            }
            Text(x1, y1, n.text, Length(n.text), n.colour, n.x2 == 1);
            Push_RFont();
            return;
        case VIEW_FLOAT:
            // aux limits the characters: "3.14159" with aux = 4 shows "3.14". A negative limit
            // shows none.
            Input_Field(c, n, Format_View_Float(n).substr(0, std::size_t(std::max(n.aux, 0))),
                        n.colour);
            return;
        case VIEW_FILLED_RECT:
            if (c.Outside(x1, y1, x2, y2)) return;
            pxFgc(n.colour);
            pxRect(x1, y1, x2, y2);
            return;
        case VIEW_TREE_IMAGE: {
            if (c.Outside(x1, y1, x2, y2)) return;
            Draw_TreeViewImage(n.data.image, c.X((n.x + n.x2) / 2), c.Y((n.y + n.y2) / 2),
                               n.colour);
            return;
        }
        case VIEW_TEXT_FIELD: {
            // y2 is the number of characters to show. The clamp keeps the string constructor from
            // reading past the end of a shorter text.
            const int visible = std::clamp(n.y2, 0, Length(n.text));
            Input_Field(c, n, std::string(n.text ? n.text : "", std::size_t(visible)), n.colour);
            return;
        }
        case VIEW_CHOICE_FIELD:
            Choice_Field(c, n);
            return;
        case VIEW_LIST_BOX:
            Image_List(c, n);
            return;
        case VIEW_IMAGE_BUTTON:
            Image_Button(c, n);
            return;
        case VIEW_MULTILINE_TEXT:
            if (n.aux) {
                pxFgc(Enabled(n) ? k.black : k.grey);
                Dotted_Rectangle(x1, y1, x2, y2);
            }
            if (auto draw = Get_View_Multiline_Hooks().draw)
                draw(const_cast<View_Node*>(&n), c.scroll_x, c.scroll_y, c.left, c.top, c.right,
                     c.bottom);
            return;
        default:  // buttons and markers show nothing
            return;
    }
}

}  // namespace

void Draw_View_Area_Nodes(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                          Scrollable_View_Area* area) {
    if (!area) return;
    int colour = 0, v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    pxQFgc(&colour);
    pxQVwp(&v1, &v2, &v3, &v4);
    // The frame lies outside the rectangle, so it has to be drawn before pxView clips to it.
    if (area->frame_flag) Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    const int buffered = pxBuff(-1);
    pxFgc(area->background);
    pxRect(x1, y1, x2, y2);
    const Canvas c{*area, scroll_x, scroll_y, x1, y1, x2, y2};
    // List order is paint order: a later node covers an earlier one.
    for (const View_Node* n = area->first_node; n; n = n->next) Draw_Node(c, *n);
    pxBuff(buffered);
    // Colour and clip are put back as found, because the drawing above changes both.
    pxFgc(colour);
    pxView(v1, v2, v3, v4);
}
