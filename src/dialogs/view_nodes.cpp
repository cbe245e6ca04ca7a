/*
 * Builds, measures and frees the singly linked list of nodes that makes up a view area's contents.
 * An adder checks the slot, fills a zeroed node, copies the texts the node will own and has
 * Append_View_Node link it at the end and widen the area's virtual size. Members are shared
 * between kinds, so what x2, aux, colour or font hold depends on the kind. The setters work on the
 * last node, so they must directly follow its adder. Pointers to variables, buffers, images and
 * masks are kept as given and must outlive the node.
 */
#include "dialogs/view_nodes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "foundation/text_services.h"
#include "platform/printf_format.h"
#include "platform/text_metrics.h"
#include "platform/wrx_sheets.h"

namespace {

View_Multiline_Hooks multiline_hooks{};

// A copy through the counted allocator (which ends the program cleanly when
// memory runs out); NULL for NULL.
char* Copy_Text(const char* text) {
    if (!text) return nullptr;
    const std::size_t n = std::strlen(text);
    char* copy = static_cast<char*>(Mem_Calloc_Or_Exit(n + 1));
    // The block comes zeroed and one byte longer, so the copy already has its end.
    std::memcpy(copy, text, n);
    return copy;
}

// The font id of a font word with its style split off: 1 bold; for plain
// texts 2 and 3 the shadows (0x20000 before 0x40000, either before bold).
int Split_Font(int word, bool plain_text, int* style) {
    *style = word & RFONT_BOLD ? 1 : 0;
    if (plain_text) {
        if (word & RFONT_SHADOW_1)
            *style = 2;
        else if (word & RFONT_SHADOW_2)
            *style = 3;
    }
    return word & ~(RFONT_BOLD | RFONT_SHADOW_1 | RFONT_SHADOW_2);
}

// Fields draw without the font bit 0x1000.
int Field_Font(int word, int* style) {
    return Split_Font(word, false, style) & ~0x1000;
}

// The virtual size just grows: no node makes it smaller, and removing nodes leaves it as it is.
void Grow(Scrollable_View_Area& a, int width, int height) {
    a.virtual_width = std::max(a.virtual_width, width);
    a.virtual_height = std::max(a.virtual_height, height);
}

int Width_In_Node_Font(const View_Node& n, const char* text) {
    return Text_Width_In_Font(text, n.font);
}

// The virtual size a node needs.
void Grow_For(Scrollable_View_Area& a, const View_Node& n) {
    switch (n.kind) {
        case VIEW_TEXT:
        case VIEW_SELECTABLE_TEXT:
        case VIEW_CHECKBOX:
        case VIEW_RADIO_BUTTON:
            // Measured in the node's font, so font and text must be set before the node is
            // appended.
            Grow(a, n.x + Width_In_Node_Font(n, n.text) + 10, n.y + 10);
            break;
        case VIEW_FLOAT:
            Grow(a, n.x + Width_In_Node_Font(n, Format_View_Float(n).c_str()) + 10, n.y + 10);
            break;
        case VIEW_TEXT_FIELD:
            Grow(a, n.x + Width_In_Node_Font(n, n.text) + 10, n.y + 10);
            break;
        case VIEW_CHOICE_FIELD:
            Grow(a, n.x + n.aux + 10, n.y + 10);
            break;
        case VIEW_ROTATED_TEXT: {
            const int w = Width_In_Node_Font(n, n.text);
            // y2 holds the angle's code: 0 extends right by the text's width, 1024 down, and the
            // others add no width. A text 80 wide at 20, 30 with 1024 needs 30 by 120.
            Grow(a, n.x + (n.y2 == 0 ? w : 0) + 10, n.y + (n.y2 == 1024 ? w : 0) + 10);
            break;
        }
        case VIEW_LINE:
        case VIEW_BITMAP:
        case VIEW_CALLBACK_BOX:
        case VIEW_MASK:
        case VIEW_TREE_IMAGE:
            Grow(a, std::max(n.x, n.x2) + 10, std::max(n.y, n.y2) + 10);
            break;
        case VIEW_BUTTON:
            Grow(a, n.x2 + 10, n.y2 + 10);
            break;
        case VIEW_FILLED_RECT:
        case VIEW_IMAGE_BUTTON:
            Grow(a, std::max(n.x, n.x2), std::max(n.y, n.y2));
            break;
        case VIEW_LIST_BOX:
            Grow(a, n.x + n.x2 + 31, n.y + n.y2 + 16);
            break;
        case VIEW_MULTILINE_TEXT:
            Grow(a, n.x2 + 4, n.y2 + 4);
            break;
        default:  // markers
            break;
    }
}

// The last node when it is of one of the kinds.
View_Node* Last_Node(int slot, std::initializer_list<int> kinds) {
    // Lets a setter find the node just added; with an unknown slot, an empty list or another kind
    // at the end it gets NULL and changes nothing.
    const Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a || !a->last_node) return nullptr;
    for (int k : kinds)
        if (a->last_node->kind == k) return a->last_node;
    return nullptr;
}

// A text at x, or ending at x for alignment 1.
int Aligned_X(int x, const char* text, int font, int alignment) {
    return alignment == 1 ? x - Text_Width_In_Font(text, font) : x;
}

// An index outside 0..count - 1 becomes 0.
void Limit_Index(int* index, int count) {
    // Corrects the caller's own variable. With a count of 0 any index ends as 0.
    if (index && (*index < 0 || *index >= count)) *index = 0;
}

}  // namespace

// Zeroed memory leaves members not set here at 0 or NULL, and a NULL pointer later counts as not
// given. The node belongs to the caller until it is appended.
View_Node* New_View_Node(int kind, int x, int y, int x2, int y2, int colour) {
    auto* node = static_cast<View_Node*>(Mem_Calloc_Or_Exit(sizeof(View_Node)));
    node->kind = kind;
    node->x = x;
    node->y = y;
    node->x2 = x2;
    node->y2 = y2;
    node->colour = colour;
    return node;
}

std::string Format_View_Float(const View_Node& node) {
    char text[512];
    // The node's format is text of the view: checked here, at run time, to
    // read exactly one double.
    const char* format = Double_Format(node.text) ? node.text : "%g";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // A missing number shows as 0; output beyond 511 characters is cut by snprintf.
    std::snprintf(text, sizeof text, format, node.number ? *node.number : 0.0);
#pragma GCC diagnostic pop
    return text;
}

// Takes over the node: with an invalid slot it is freed here, so callers must not touch it
// afterwards unless they find it again through the list. List order is also the order in which
// clicks and hovering look for a hit.
void Append_View_Node(int slot, View_Node* node) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!node) return;
    if (!a) {
        Free_View_Node(node);
        return;
    }
    node->next = nullptr;
    if (a->last_node)
        a->last_node->next = node;
    else
        a->first_node = node;
    a->last_node = node;
    Grow_For(*a, *node);
}

// Frees what the node owns by its kind, then the node itself. Kinds in the default branch hold
// borrowed pointers or none. The node must be unlinked already, as the list is not touched.
void Free_View_Node(View_Node* node) {
    if (!node) return;
    switch (node->kind) {
        case VIEW_FLOAT:
        case VIEW_IMAGE_BUTTON:
            Mem_Free_Null(&node->second_text);
            Mem_Free_Null(&node->text);
            break;
        case VIEW_TEXT_FIELD:
            // The text is the caller's buffer and stays; just the disabled text is a copy.
            Mem_Free_Null(&node->second_text);
            break;
        case VIEW_MULTILINE_TEXT:
            // The editor's state is freed through its hook, as its layout is not known here.
            if (node->data.state && multiline_hooks.free_state)
                multiline_hooks.free_state(node->data.state);
            break;
        case VIEW_TEXT:
        case VIEW_BITMAP:
        case VIEW_ROTATED_TEXT:
        case VIEW_CHECKBOX:
        case VIEW_RADIO_BUTTON:
        case VIEW_SELECTABLE_TEXT:
        case VIEW_BUTTON:
        case VIEW_LIST_BOX:
            Mem_Free_Null(&node->text);
            break;
        default:
            break;
    }
    Mem_Free_Null(&node);
}

// ---- Adders ---------------------------------------------------------------------

void Add_Text_to_View_Area(int slot, int x, int y, const char* text, int font, int colour,
                           int alignment) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_TEXT);
    // The style goes to x2. The font id without style bits is needed first, because Aligned_X
    // measures with it.
    n->font = Split_Font(font, true, &n->x2);
    n->colour = colour;
    n->text = Copy_Text(text);
    n->x = Aligned_X(x, text, n->font, alignment);
    n->y = y;
    Append_View_Node(slot, n);
}

void Add_Rotated_Text_to_View_Area(int slot, int x, int y, const char* text, int font, int colour,
                                   int angle) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_ROTATED_TEXT);
    n->font = Split_Font(font, false, &n->x2);
    n->colour = colour;
    n->text = Copy_Text(text);
    n->x = x;
    n->y = y;
    n->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    Append_View_Node(slot, n);
}

namespace {
// A node of a rectangle or line.
void Add_Box(int slot, int kind, int x1, int y1, int x2, int y2, int colour) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(kind, x1, y1, x2, y2, colour);
    Append_View_Node(slot, n);
}
}  // namespace

void Add_Line_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour) {
    Add_Box(slot, VIEW_LINE, x1, y1, x2, y2, colour);
}

void Add_Filled_Rect_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour) {
    Add_Box(slot, VIEW_FILLED_RECT, x1, y1, x2, y2, colour);
}

void Add_Bitmap_to_View_Area(int slot, const char* file, int x1, int y1, int x2, int y2,
                             int transparent) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_BITMAP, x1, y1, x2, y2, transparent);
    n->text = Copy_Text(file);
    Append_View_Node(slot, n);
}

void Add_Tree_Image_to_View_Area(int slot, const int* image, int x1, int y1, int x2, int y2,
                                 int colour) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_TREE_IMAGE, x1, y1, x2, y2, colour);
    n->data.image = image;
    Append_View_Node(slot, n);
}

void Add_Mask_to_View_Area(int slot, int x, int y, const View_Mask* mask, int colour) {
    if (!View_Area_Slot(slot) || !mask) return;
    // x2 and y2 are the last pixels covered: a mask 16 wide at x 10 ends at 25.
    View_Node* n =
        New_View_Node(VIEW_MASK, x, y, x + mask->width - 1, y + mask->height - 1, colour);
    n->object.mask = mask;
    Append_View_Node(slot, n);
}

void Add_Callback_Box_to_View_Area(int slot, int x1, int y1, int x2, int y2, void* user,
                                   View_Box_Function draw) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_CALLBACK_BOX, x1, y1, x2, y2);
    n->object.user = user;
    n->draw_function = draw;
    Append_View_Node(slot, n);
}

namespace {
// Fills what check boxes, radio buttons and selectable texts have in common and does not append,
// so that callers can set their own members before the size is taken.
View_Node* Labelled_Node(int kind, int x, int y, const char* label, int font, int colour,
                         int* value, int* enable) {
    View_Node* n = New_View_Node(kind, x, y, 0, 0, colour);
    n->text = Copy_Text(label);
    n->font = Split_Font(font, false, &n->x2);
    n->value = value;
    n->enable = enable;
    return n;
}
}  // namespace

void Add_Checkbox_to_View_Area(int slot, int x, int y, const char* label, int font, int colour,
                               int* state, int* enable) {
    if (!View_Area_Slot(slot)) return;
    Append_View_Node(slot, Labelled_Node(VIEW_CHECKBOX, x, y, label, font, colour, state, enable));
}

void Add_Radio_Button_to_View_Area(int slot, int x, int y, const char* label, int font, int colour,
                                   int own_value, int* selected, int* enable) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = Labelled_Node(VIEW_RADIO_BUTTON, x, y, label, font, colour, selected, enable);
    // A click writes this value to the variable behind selected; the buttons of a group share that
    // variable and differ here.
    n->aux = own_value;
    Append_View_Node(slot, n);
}

void Add_Selectable_Text_to_View_Area(int slot, int x, int y, const char* text, int font,
                                      int colour, int alignment, int highlight, int own_value,
                                      int* selection) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = Labelled_Node(VIEW_SELECTABLE_TEXT, x, y, text, font, colour, nullptr, nullptr);
    n->x = Aligned_X(x, text, n->font, alignment);
    n->aux2 = highlight;
    n->data.own_value = own_value;
    n->target.target = selection;
    Append_View_Node(slot, n);
}

void Add_Float_to_View_Area(int slot, int x, int y, double* number, const char* format, int font,
                            int colour, int* enable) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_FLOAT);
    n->x = x;
    n->y = y;
    n->number = number;
    n->text = Copy_Text(format);
    n->font = Field_Font(font, &n->x2);
    n->colour = colour;
    n->enable = enable;
    // A shallow copy with the number 0 is formatted to find the field's length in characters:
    // "%8.3f" gives 8. Values that format longer are cut to this length when shown. The copy
    // shares the format text, so nothing of it may be freed.
    View_Node zero = *n;
    double nothing = 0.0;
    zero.number = &nothing;
    n->aux = static_cast<int>(Format_View_Float(zero).size());
    Append_View_Node(slot, n);
}

void Add_Text_Field_to_View_Area(int slot, int x, int y, char* buffer, int font, int colour,
                                 int* enable) {
    if (!View_Area_Slot(slot) || !buffer) return;
    View_Node* n = New_View_Node(VIEW_TEXT_FIELD);
    n->x = x;
    n->y = y;
    n->text = buffer;
    // The buffer is not copied: edits go straight into it. Its length now becomes both capacity
    // and visible length, so the caller fills it to full length, with blanks for instance, before
    // adding it; an empty buffer gives a field of length 0.
    n->aux = n->y2 = static_cast<int>(std::strlen(buffer));
    n->font = Field_Font(font, &n->x2);
    n->colour = colour;
    n->enable = enable;
    Append_View_Node(slot, n);
}

void Add_Choice_Field_to_View_Area(int slot, int x, int y, const View_Choice_Entry* entries,
                                   int font, int characters, int count, int* index, int* enable) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_CHOICE_FIELD);
    n->x = x;
    n->y = y;
    n->target.entries = entries;
    n->font = Split_Font(font, false, &n->x2);
    // For this kind colour holds the width in characters and aux the same in pixels: 12 characters
    // at 1 + 7 give 96.
    n->colour = characters;
    n->aux = characters * (RFONT_SPACE + RFONT_WIDTH(0));
    n->aux2 = std::max(count, 0);
    Limit_Index(index, count);
    n->value = index;
    n->enable = enable;
    Append_View_Node(slot, n);
}

void Add_List_Box_to_View_Area(int slot, int x, int y, const char* file, int entry_width,
                               int entry_height, int count, int value, int* index, int* enable) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_LIST_BOX);
    n->x = x;
    n->y = y;
    n->text = Copy_Text(file);
    n->x2 = entry_width;
    n->y2 = entry_height;
    n->aux2 = std::max(count, 0);
    n->aux = value;
    Limit_Index(index, count);
    n->value = index;
    n->enable = enable;
    Append_View_Node(slot, n);
}

void Add_Button_to_View_Area(int slot, int x1, int y1, int x2, int y2, int own_value, int* target) {
    // Add_Box appends nothing for an invalid slot, and Last_Node then gives NULL. The rest can be
    // filled in after appending because a button's size needs just its corners.
    Add_Box(slot, VIEW_BUTTON, x1, y1, x2, y2, 0);
    if (View_Node* n = Last_Node(slot, {VIEW_BUTTON})) {
        n->data.own_value = own_value;
        n->target.target = target;
    }
}

void Add_Pointer_Button_to_View_Area(int slot, int x1, int y1, int x2, int y2, void* value,
                                     void** target) {
    // NULL is refused because Click_Node tells a pointer button from a plain one by its user
    // pointer.
    if (!value) return;
    Add_Box(slot, VIEW_BUTTON, x1, y1, x2, y2, 0);
    if (View_Node* n = Last_Node(slot, {VIEW_BUTTON})) {
        n->object.user = value;
        n->target.pointer_target = target;
    }
}

void Add_Image_Button_to_View_Area(int slot, int x, int y, int width, int height, const char* file,
                                   int row_offset, int transparent, int cursor, const char* caption,
                                   int identifier, int* result, int* enable) {
    if (!View_Area_Slot(slot)) return;
    // Here x2 and y2 lie one past the last pixel, so x2 - x is the width of one atlas column.
    View_Node* n = New_View_Node(VIEW_IMAGE_BUTTON, x, y, x + width, y + height);
    n->text = Copy_Text(file);
    n->aux = row_offset;
    n->aux2 = transparent;
    n->colour = cursor;
    n->second_text = Copy_Text(caption);
    n->font = identifier;
    n->value = result;
    n->enable = enable;
    Append_View_Node(slot, n);
}

void Add_Marker_to_View_Area(int slot, int key) {
    if (!View_Area_Slot(slot)) return;
    View_Node* n = New_View_Node(VIEW_MARKER);
    n->aux = key;
    Append_View_Node(slot, n);
}

// ---- Setters of the last node ---------------------------------------------------

void Set_Check_Function_of_Last_Node(int slot, View_Check_Function check) {
    if (View_Node* n = Last_Node(
            slot, {VIEW_CHECKBOX, VIEW_RADIO_BUTTON, VIEW_FLOAT, VIEW_CHOICE_FIELD, VIEW_LIST_BOX}))
        n->check_function = check;
}

void Set_Check_Images(int slot, const int* image_set, const int* image_clear) {
    if (View_Node* n = Last_Node(slot, {VIEW_CHECKBOX, VIEW_RADIO_BUTTON})) {
        n->object.image_set = image_set;
        n->data.image_clear = image_clear;
    }
}

void Set_Bitmap_Fixed(int slot) {
    if (View_Node* n = Last_Node(slot, {VIEW_BITMAP})) n->aux = 1;
}

void Set_Field_Disabled_Text(int slot, const char* text) {
    if (View_Node* n = Last_Node(slot, {VIEW_FLOAT, VIEW_TEXT_FIELD})) {
        Mem_Free_Null(&n->second_text);
        n->second_text = Copy_Text(text);
    }
}

void Set_Text_Field_Max_Length(int slot, int length) {
    // Lowers the number of characters shown, not the capacity: with aux 40 and length 15 the field
    // shows 15 and the editor scrolls through 40. A length above the capacity gives the capacity.
    if (View_Node* n = Last_Node(slot, {VIEW_TEXT_FIELD})) n->y2 = std::min(length, n->aux);
}

void Set_Button_State(int slot, int cursor) {
    // The value is the cursor shape set while the mouse hovers over the button.
    if (View_Node* n = Last_Node(slot, {VIEW_BUTTON})) n->aux = cursor;
}

void Set_Button_Text(int slot, const char* caption, int font, int colour, int centred) {
    View_Node* n = Last_Node(slot, {VIEW_BUTTON});
    if (!n) return;
    Mem_Free_Null(&n->text);  // the caption it replaces
    n->text = Copy_Text(caption);
    n->font = font & ~RFONT_BOLD;
    n->colour = colour;
    // 1 stands for bold and 16 for centred, so a bold centred caption gives 17. The caption also
    // serves as the button's hover text.
    n->aux2 = (font & RFONT_BOLD ? 1 : 0) + (centred == 1 ? 16 : 0);
}

// Cuts the list at the first marker with this key and frees the marker and all nodes after it.
// Without such a marker nothing changes.
void Remove_View_Nodes_From_Marker(int slot, int key) {
    Scrollable_View_Area* a = View_Area_Slot(slot);
    if (!a) return;
    View_Node* before = nullptr;
    View_Node* n = a->first_node;
    while (n && !(n->kind == VIEW_MARKER && n->aux == key)) {
        before = n;
        n = n->next;
    }
    if (!n) return;
    (before ? before->next : a->first_node) = nullptr;
    // With the marker first in the list, before is NULL and the area ends up empty.
    a->last_node = before;
    while (n) {
        View_Node* next = n->next;
        Free_View_Node(n);
        n = next;
    }
}

// ---- Measuring ------------------------------------------------------------------

int Text_Width(const char* text) {
    return text ? pxQTxX(text, -1) : 0;
}

int Text_Width_In_Font(const char* text, int font) {
    if (!text) return 0;
    // Sets the font for the measurement and puts the former one back, so calls can be nested in
    // other font changes.
    Pop_RFont(font);
    const int width = Text_Width(text);
    Push_RFont();
    return width;
}

int Text_Width_N(const char* text, int n) {
    return text && n > 0 ? pxQTxX(text, n) : 0;
}

void Set_View_Multiline_Hooks(const View_Multiline_Hooks& hooks) {
    // The hooks are copied; they must be set before nodes with editor state are freed.
    multiline_hooks = hooks;
}

const View_Multiline_Hooks& Get_View_Multiline_Hooks(void) {
    return multiline_hooks;
}

// ---- Wrapped text ---------------------------------------------------------------

void Add_Wrapped_Text_to_View_Area(int slot, int x, int width, int* y, const char* text, int font,
                                   int colour, int line_step) {
    if (!View_Area_Slot(slot) || !y || !text) return;
    // The line breaks depend on widths in this font, so it stays set for the whole loop.
    Pop_RFont(font);
    for (const char* p = text; *p;) {
        // With *y at 20 and a step of 14, the text A, two line feeds, B puts A at 20 and B at 48
        // and leaves *y at 62: the first feed ends A's line, the second is the empty line.
        if (*p == '\n') {  // an empty line
            *y += line_step;
            ++p;
            continue;
        }
        const int n = Wrap_Next_Line_Length(p, width, pxQTxX);
        const std::string line(p, std::size_t(n));
        Add_Text_to_View_Area(slot, x, *y, line.c_str(), font, colour, 0);
        *y += line_step;
        p += n;
        if (*p == '\n') ++p;  // the line feed that ends this line
    }
    Push_RFont();
}
