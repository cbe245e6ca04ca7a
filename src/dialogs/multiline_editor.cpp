/*
 * Draws and edits multi-line text in a view area, working directly in the caller's buffer. A
 * node's state holds pointers into that buffer for the caret, the selection and the line starts.
 * Draw_Multiline_Text also breaks the text into lines, so after each change of the text a redraw
 * must come before anything that looks up a line. Edit_Multiline_Text takes the input in its own
 * loop, in which Key, Press and Wheel change the state, and then the text, caret and gauges are
 * drawn again.
 */
#include "dialogs/multiline_editor.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_env.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"

namespace {

using State = Multiline_Editor_State;

// Set only while Edit_Multiline_Text runs. It tells Width and Draw_Multiline_Text that the state
// is being edited, and gives the context menu its target.
State* current_editor = nullptr;

constexpr int kFirstBaseline = 16;  // below the box's top
constexpr int kTextInset = 7;       // left of the box to the text
constexpr int kDragSlack = 5;       // pixels before a press becomes a drag
constexpr int kDragWaitMs = 50;

struct Editor_Colours {
    int selection, caret, fill_gauge, position_gauge;
};

const Editor_Colours& Colours() {
    static const Editor_Colours colours{
        Nearest_RGB_Color(153, 180, 209), Nearest_RGB_Color(0, 0, 255),
        Nearest_RGB_Color(255, 140, 140), Nearest_RGB_Color(88, 199, 143)};
    return colours;
}

// Width of the first n characters at p; an editor in font 0 being edited
// measures 8 pixels a character less 3.
int Width(const State& s, const char* p, int n) {
    if (n <= 0) return 0;
    // Ten characters measure 77. In the other case the result depends on the font in force, so the
    // editor's font must be set before anything is measured.
    if (current_editor == &s && s.font == 0) return 8 * n - 3;
    return pxQTxX(p, n);
}

int Count(const char* from, const char* to) {
    return static_cast<int>(to - from);
}

// The text's last character: the caret stops before it.
char* Last_Char(const State& s) {
    // The caret, Delete and Backspace all stop here, so the final character, such as a closing
    // line feed, stays in the text.
    return s.length > 0 ? s.text + s.length - 1 : s.text;
}

bool Has_Selection(const State& s) {
    // selection_end points behind the last selected character; equal pointers count as no
    // selection.
    return s.selection_start && s.selection_end > s.selection_start;
}

void Record_Line(State& s, int index, char* start) {
    if (index >= s.table_capacity) {
        // Layout records its lines one after another, so index is at most one past the table and a
        // fourfold growth is enough. The table may move, so pointers into it must not be held
        // across this call.
        const int capacity = std::max(MULTILINE_TABLE_START, s.table_capacity * 4);
        s.lines = static_cast<char**>(
            Mem_Realloc_Or_Exit(s.lines, std::size_t(capacity) * sizeof(char*), 0));
        s.table_capacity = capacity;
    }
    s.lines[index] = start;
}

// Breaks the text into lines of at most `wrap` pixels: at a line feed
// (which belongs to its line), else after the last blank up to the
// character after the one that overflows, else after that one.
void Layout(State& s, int wrap) {
    int count = 0;
    char* p = s.text;
    for (;;) {
        // The end of the text is recorded as a start too, so line_count is one more than the
        // number of real lines: "ab\ncd" gives the starts 0, 3 and 5, and the last real line is
        // line_count - 2.
        Record_Line(s, count++, p);
        if (!*p) break;
        if (*p == '\n') {
            ++p;
            continue;
        }
        int n = 0;
        bool over = false;
        while (p[n] && p[n] != '\n') {
            ++n;
            if (Width(s, p, n) > wrap) {
                over = true;
                break;
            }
        }
        if (!over) {
            p += n;
            if (*p == '\n') ++p;
            continue;
        }
        // If "ab cd" overflows at its fourth character, n is 4, the blank is found at 2 and the
        // cut is 3: "ab " stays and "cd" goes on. As n is at least 1, each round moves forward,
        // however narrow the box.
        int cut = n;
        for (int i = n; i >= 1; --i)
            if (p[i] == ' ') {
                cut = i + 1;
                break;
            }
        p += cut;
    }
    s.line_count = count;
    // The text may have become shorter since it was scrolled, so the first line is brought back to
    // a real one.
    s.first_line = std::clamp(s.first_line, 0, std::max(0, count - 2));
}

// The line of a position: the last one whose start is not after it.
int Line_Of(const State& s, const char* pos) {
    int line = 0;
    // The last entry of the table marks the end of the text and is left out. A position at a wrap
    // belongs to the line that begins there.
    for (int i = 1; i < s.line_count - 1 && s.lines[i] <= pos; ++i) line = i;
    return line;
}

int Baseline(const State& s, int line) {
    return s.box_y1 + kFirstBaseline + MULTILINE_LINE_STEP * (line - s.first_line);
}

// The end of a line: the start of the next one.
const char* Line_End(const State& s, int line) {
    return line + 1 < s.line_count ? s.lines[line + 1] : s.text + s.length;
}

void Redraw(State& s) {
    Draw_Multiline_Text(s.node, s.box_x1, s.box_y1, s.box_x2, s.box_y2);
}

void Erase_Caret(State& s) {
    // A caret_x of 0 means that no caret is on the screen.
    if (!s.caret_x) return;
    pxFgc(s.background);
    pxLine(s.caret_x, s.caret_y - 10, s.caret_x, s.caret_y + 4);
    s.caret_x = 0;
}

void Draw_Caret(State& s) {
    Erase_Caret(s);
    const int line = Line_Of(s, s.caret);
    // A caret scrolled out of view is not drawn, and caret_x stays 0.
    if (line < s.first_line || line > s.first_line + s.visible_lines) return;
    const char* start = s.lines[line];
    const int n = Count(start, s.caret);
    const int x = s.box_x1 + kTextInset + (n > 0 ? Width(s, start, n) + 2 : 0);
    const int y = Baseline(s, line);
    pxFgc(Colours().caret);
    pxLine(x, y - 10, x, y + 4);
    s.caret_x = x;
    s.caret_y = y;
}

void Draw_Gauges(const State& s) {
    const int x1 = s.box_x1, y1 = s.box_y1, x2 = s.box_x2, y2 = s.box_y2;
    if (s.capacity > 0) {
        // The division is done in double, as whole numbers would give 0 until the text is full: 50
        // of 200 characters in a box 207 wide give a bar of 50 pixels.
        const int w = static_cast<int>(double(s.length) / s.capacity * (x2 - x1 - 7));
        pxFgc(Colours().fill_gauge);
        pxRect(x1 + 2, y2 - 3, x1 + 2 + w, y2 - 2);
    }
    if (s.line_count > s.visible_lines && s.line_count > 1) {
        // With 20 real lines, first_line 5 and visible_lines 9, the bar reaches from 5/20 to 15/20
        // of the height; the 1 is added because visible_lines is one less than the rows shown.
        const double span = y2 - y1 - 4, lines = s.line_count - 1;
        pxFgc(Colours().position_gauge);
        pxRect(x2 - 3, y1 + 2 + static_cast<int>(span * s.first_line / lines), x2 - 2,
               y1 + 2 + static_cast<int>((s.first_line + s.visible_lines + 1) / lines * span));
    }
}

// The caret to the character boundary nearest to the mouse.
void Place_Caret(State& s, int mx, int my) {
    // A mouse above the box, as happens while dragging, can give a negative line, which becomes 0.
    const int line = std::max(0, (my - s.box_y1 - 7) / MULTILINE_LINE_STEP + s.first_line);
    if (line >= s.line_count - 1) {
        s.caret = Last_Char(s);
        return;
    }
    char* start = s.lines[line];
    // The last boundary lies before the line's final character, since the position behind it
    // already belongs to the next line.
    const int last = std::max(0, Count(start, Line_End(s, line)) - 1);
    const int origin = s.box_x1 + kTextInset;
    int best = 0, best_distance = INT_MAX;
    for (int i = 0; i <= last; ++i) {
        // The 2 pixels are those Draw_Caret adds, so the mouse is compared with where the caret
        // would stand.
        const int distance = std::abs(mx - (origin + Width(s, start, i) + 2));
        if (distance <= best_distance) {  // a tie goes to the later boundary
            best = i;
            best_distance = distance;
        }
    }
    s.caret = std::min(start + best, Last_Char(s));
}

// Scrolls so that the caret's line is shown; redraws when it scrolled.
void Keep_Visible(State& s) {
    // Needs the line table of the present text, so a redraw must come first after an edit. When it
    // scrolls, its own redraw wipes the caret, and the caller has to draw it again.
    const int line = Line_Of(s, s.caret);
    if (line < s.first_line)
        s.first_line = line;
    else if (line > s.first_line + s.visible_lines)
        s.first_line = line - s.visible_lines;
    else
        return;
    Redraw(s);
}

void Remove_Selection(State& s) {
    s.selection_start = s.selection_end = nullptr;
    // Redraws even when nothing was selected, which also renews the line table for the callers
    // that look up a line next.
    Redraw(s);
}

// The caret `step` lines up (negative) or down, keeping its column.
void Move_Lines(State& s, int step) {
    Remove_Selection(s);
    const int line = Line_Of(s, s.caret);
    const int last_line = std::max(0, s.line_count - 2);
    if ((step < 0 && line == 0) || (step > 0 && line >= last_line)) return;
    const int target = std::clamp(line + step, 0, last_line);
    // The column is kept in pixels, not in characters, and measured anew at each move, so a short
    // line on the way makes the caret stay at the shorter column.
    const int offset = Width(s, s.lines[line], Count(s.lines[line], s.caret));
    char* start = s.lines[target];
    const int last = std::max(0, Count(start, Line_End(s, target)) - 1);
    // With an offset of 40 and boundaries at 30 and 39, 32 is still too small and 41 is enough, so
    // the caret stops at 39. A shorter line stops it at its last boundary.
    int i = 0;
    while (i < last && Width(s, start, i) + 2 < offset) ++i;
    s.caret = std::clamp(start + i, s.text, Last_Char(s));
}

// Takes the selection out of the text; the caret stands where it began.
void Delete_Selection(State& s) {
    if (!s.selection_start) return;
    char* from = s.selection_start;
    char* to = std::max(s.selection_end, from);
    const int n = Count(from, to);
    if (n > 0) {
        // Moves the rest with its closing zero and then clears the bytes set free. Taking "cd" out
        // of "abcdef" moves three bytes to index 2 and clears indexes 5 and 6.
        std::memmove(from, to, std::size_t(Count(to, s.text + s.length + 1)));
        std::memset(s.text + s.length + 1 - n, 0, std::size_t(n));
        s.length -= n;
    }
    s.caret = from;
    s.selection_start = s.selection_end = nullptr;
}

// A character at the caret while there is room.
void Insert_Char(State& s, char c) {
    // The closing zero moves up as well and can reach index capacity, so the buffer must hold
    // capacity + 1 bytes.
    if (s.length >= s.capacity) return;
    std::memmove(s.caret + 1, s.caret, std::size_t(Count(s.caret, s.text + s.length + 1)));
    *s.caret++ = c;
    ++s.length;
}

void Type_Char(State& s, char c) {
    // Deleting first makes room, so a full text can still have its selection replaced.
    Delete_Selection(s);
    Insert_Char(s, c);
}

void Copy_Selection(const State& s) {
    // Without a selection the clipboard keeps what it holds.
    if (!Has_Selection(s)) return;
    const std::string copy(s.selection_start, s.selection_end);
    WRXSetClipboardText(copy.c_str());
}

// The clipboard at the caret, as far as there is room; a carriage return
// is a line feed, one followed by a line feed is left out.
void Paste(State& s) {
    Delete_Selection(s);
    static char buffer[MULTILINE_CLIPBOARD_MAX + 1];
    const int n = WRXGetClipboardText(buffer, sizeof buffer);
    for (int i = 0; i < n && s.length < s.capacity; ++i) {
        char c = buffer[i];
        // "a\r\nb\rc" comes in as "a\nb\nc".
        if (c == '\r') {
            if (i + 1 < n && buffer[i + 1] == '\n') continue;
            c = '\n';
        }
        // A zero byte is skipped, as it would end the text early when Take_Text measures it again.
        if (c) Insert_Char(s, c);
    }
}

void Key(State& s, int key) {
    // The range test relies on the codes from Home to Page Down being moving keys without others
    // between them.
    const bool moving = (key >= WRX_KEY_HOME && key <= WRX_KEY_PAGE_DOWN) ||
                        key == WRX_KEY_TEXT_END || key == WRX_KEY_TEXT_START;
    if (moving) Remove_Selection(s);
    const int line = Line_Of(s, s.caret);
    switch (key) {
        case WRX_KEY_BACKSPACE:
            if (s.selection_start) {
                Delete_Selection(s);
            } else if (s.caret > s.text) {
                std::memmove(s.caret - 1, s.caret,
                             std::size_t(Count(s.caret, s.text + s.length + 1)));
                --s.caret;
                --s.length;
            }
            return;
        case WRX_KEY_DELETE:
            if (s.selection_start) {
                // The selection takes the place of the single character, so the key removes one or
                // the other, not both.
                Delete_Selection(s);
            } else if (s.caret < s.text + s.length - 1) {
                std::memmove(s.caret, s.caret + 1, std::size_t(Count(s.caret, s.text + s.length)));
                --s.length;
            }
            return;
        case WRX_KEY_CTRL_A:
            s.selection_start = s.text;
            // The final character stays out: "abc\n" selects "abc". A text of one character gives
            // an empty range, which is dropped.
            s.selection_end = Last_Char(s);
            if (!Has_Selection(s)) s.selection_start = s.selection_end = nullptr;
            s.caret = Last_Char(s);
            return;
        case WRX_KEY_CTRL_C:
            Copy_Selection(s);
            return;
        case WRX_KEY_CTRL_X:
            // The copy must come first, as deleting clears both selection pointers.
            Copy_Selection(s);
            Delete_Selection(s);
            return;
        case WRX_KEY_CTRL_V:
            Paste(s);
            return;
        case WRX_KEY_LEFT:
            if (s.caret > s.text) --s.caret;
            return;
        case WRX_KEY_RIGHT:
            if (s.caret < Last_Char(s)) ++s.caret;
            return;
        case WRX_KEY_UP:
        case WRX_KEY_DOWN:
            Move_Lines(s, key == WRX_KEY_UP ? -1 : 1);
            return;
        case WRX_KEY_PAGE_UP:
        case WRX_KEY_PAGE_DOWN:
            Move_Lines(s, key == WRX_KEY_PAGE_UP ? -s.visible_lines : s.visible_lines);
            return;
        case WRX_KEY_HOME:
            s.caret = s.lines[line];
            return;
        case WRX_KEY_END:
            // Stops before the line's final character: before the line feed, or at a wrapped line
            // before its last blank.
            s.caret = std::clamp(const_cast<char*>(Line_End(s, line)) - 1, s.text, Last_Char(s));
            return;
        case WRX_KEY_TEXT_START:
            s.caret = s.text;
            return;
        case WRX_KEY_TEXT_END:
            s.caret = Last_Char(s);
            return;
        default:
            if (key == WRX_KEY_RETURN)
                Type_Char(s, '\n');
            else if (key >= 32 && key <= 255)
                Type_Char(s, static_cast<char>(key));
            return;
    }
}

void Insert_Special_Character(const char*) {
    // A result of 0 or less inserts nothing. The redraw is left to the editor loop, which does it
    // once the menu returns.
    const int c = Get_UserSelected_SpecialCharacter();
    if (c > 0 && current_editor) Type_Char(*current_editor, static_cast<char>(c));
}

const WRX_Menu_Entry kContextMenu[] = {
    {"Sonderzeichen", MULTILINE_MENU_KEY, Insert_Special_Character}};

bool In_Box(const State& s, int x, int y) {
    return x >= s.box_x1 && x <= s.box_x2 && y >= s.box_y1 && y <= s.box_y2;
}

// A press inside the box: the caret to the mouse; dragging selects, and at
// the box's top or bottom scrolls a line every 50 ms.
void Press(State& s) {
    Erase_Caret(s);
    Place_Caret(s, M_XPOS, M_YPOS);
    Draw_Caret(s);
    // The text does not change while the button is down, so this pointer stays valid through the
    // scrolling and redrawing.
    char* const anchor = s.caret;
    const int px = M_XPOS, py = M_YPOS;
    bool drag = false;
    while (M_LEFT) {
        WRX_Message m;
        InitWRXMessage(&m);
        // The timeout keeps the loop turning while the mouse rests at an edge, so the scrolling
        // goes on without a move.
        m.wait_ms = kDragWaitMs;
        if (!GetWRXMessage(WRX_MSG_LEFT | WRX_MSG_MOVE | WRX_MSG_TIMEOUT, &m) || !M_LEFT) break;
        // Once begun, a drag stays one, even if the mouse comes back to where it was pressed.
        if (!drag && std::max(std::abs(M_XPOS - px), std::abs(M_YPOS - py)) > kDragSlack)
            drag = true;
        if (!drag) continue;
        // Scrolls down only until the last real line, line_count - 2, is in view.
        const int scroll = M_YPOS >= s.box_y2 && s.first_line + s.visible_lines < s.line_count - 2
                               ? 1
                           : M_YPOS <= s.box_y1 && s.first_line > 0 ? -1
                                                                    : 0;
        if (scroll) {
            s.first_line += scroll;
            Redraw(s);
            WRXSleep(kDragWaitMs);
        }
        Place_Caret(s, M_XPOS, M_YPOS);
        if (s.caret != anchor) {
            s.selection_start = std::min(anchor, s.caret);
            s.selection_end = std::max(anchor, s.caret);
            Redraw(s);
        }
        Draw_Caret(s);
    }
    // A plain click drops an older selection. The redraw this causes wipes the caret, so it is
    // drawn again.
    if (!drag || !Has_Selection(s)) {
        Remove_Selection(s);
        Draw_Caret(s);
    }
}

void Wheel(State& s) {
    // Taken and cleared at once, so the editor loop does not handle the same turn twice. Only the
    // sign counts: each call scrolls one line.
    const int steps = M_SCROLL;
    M_SCROLL = 0;
    if (steps < 0 && s.first_line + s.visible_lines < s.line_count - 2) {
        ++s.first_line;
        // The caret goes along with the scrolled text so that it stays in view; Move_Lines also
        // drops the selection.
        Move_Lines(s, 1);
    } else if (steps > 0 && s.first_line > 0) {
        --s.first_line;
        Move_Lines(s, -1);
    }
    Redraw(s);
    Draw_Caret(s);
}

State* State_Of(View_Node* node) {
    return node && node->kind == VIEW_MULTILINE_TEXT ? static_cast<State*>(node->data.state)
                                                     : nullptr;
}

// The text as the node holds it now, cut to the capacity.
void Take_Text(State& s, View_Node& node) {
    s.text = node.text;
    s.background = node.aux2;
    s.text_colour = node.colour;
    s.node = &node;
    // Looks no further than the capacity, then closes the text there with a zero at index capacity
    // at the latest.
    s.length = static_cast<int>(strnlen(s.text, std::size_t(s.capacity)));
    s.text[s.length] = '\0';
    // The node may hold another buffer or a shorter text by now, so pointers outside it are given
    // up: the caret goes to the start and the selection is dropped.
    if (!s.caret || s.caret < s.text || s.caret > Last_Char(s)) s.caret = s.text;
    if (s.selection_start && (s.selection_start < s.text || s.selection_end > Last_Char(s)))
        s.selection_start = s.selection_end = nullptr;
}

void Draw_Hook(View_Node* node, int scroll_x, int scroll_y, int left, int top, int, int) {
    // Turns area positions into screen positions: x 20 in an area at left 100 scrolled by 5 is
    // drawn at 115.
    Draw_Multiline_Text(node, left + node->x - scroll_x, top + node->y - scroll_y,
                        left + node->x2 - scroll_x, top + node->y2 - scroll_y);
}

void Free_Hook(void* state) {
    auto* s = static_cast<State*>(state);
    // Cleared before the state is freed, so that current_editor does not point to freed memory.
    if (current_editor == s) current_editor = nullptr;
    Mem_Free_Null(&s->lines);
    Mem_Free_Null(&s);
}

}  // namespace

Multiline_Editor_State* Current_Multiline_Editor(void) {
    return current_editor;
}

void Add_Multiline_Text_to_View_Area(int slot, int x1, int y1, int x2, int y2, char* buffer,
                                     int capacity, int text_colour, int background, int frame,
                                     int* enable) {
    // The buffer stays the caller's and is edited in place, so it must outlive the node. The state
    // and its line table are released by Free_Hook.
    if (!View_Area_Slot(slot) || !buffer) return;
    Set_View_Multiline_Hooks({Draw_Hook, Free_Hook});
    // The memory comes zeroed, so the caret is NULL and Take_Text below puts it at the start of
    // the text.
    auto* s = static_cast<State*>(Mem_Calloc_Or_Exit(sizeof(State)));
    s->capacity = std::max(capacity, 0);
    s->font = MULTILINE_DEFAULT_FONT;
    s->table_capacity = MULTILINE_TABLE_START;
    s->lines = static_cast<char**>(Mem_Calloc_Or_Exit(MULTILINE_TABLE_START * sizeof(char*)));
    View_Node* n = New_View_Node(VIEW_MULTILINE_TEXT, x1, y1, x2, y2, text_colour);
    n->aux2 = background;
    n->aux = frame;
    n->enable = enable;
    n->text = buffer;
    n->data.state = s;
    Take_Text(*s, *n);
    Append_View_Node(slot, n);
}

void Set_Multiline_Font(int slot, int font) {
    // Acts on the area's last node, so it has to follow the adding of the text directly; with
    // another kind of node last, nothing happens.
    const Scrollable_View_Area* a = View_Area_Slot(slot);
    if (State* s = a ? State_Of(a->last_node) : nullptr) s->font = font;
}

void Draw_Multiline_Text(View_Node* node, int x1, int y1, int x2, int y2) {
    State* s = State_Of(node);
    if (!s || !node->text) return;
    // While a text is being edited the state is kept by the editor itself and is not read from the
    // node again.
    if (s != current_editor) Take_Text(*s, *node);
    int v1, v2, v3, v4;
    pxQVwp(&v1, &v2, &v3, &v4);
    // Cuts the drawing to both the box without its border and the viewport already in force, which
    // is put back at the end.
    pxView(std::max(x1 + 1, v1), std::max(y1 + 1, v2), std::min(x2 - 1, v3), std::min(y2 - 1, v4));
    pxFgc(s->background);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // The number of rows shown below the first one, so first_line + visible_lines is itself drawn.
    // The 22 keeps the last baseline at least 6 pixels above the bottom.
    s->visible_lines = (y2 - y1 - 22) / MULTILINE_LINE_STEP;
    // Must come before Layout, which measures in the font in force.
    Pop_RFont(s->font);
    Layout(*s, x2 - x1 - 20);

    const int origin = x1 + kTextInset;
    const int last_drawn = std::min(s->line_count - 2, s->first_line + s->visible_lines);
    for (int i = s->first_line; i <= last_drawn; ++i) {
        const char* start = s->lines[i];
        const char* end = Line_End(*s, i);
        const int y = y1 + kFirstBaseline + MULTILINE_LINE_STEP * (i - s->first_line);
        if (Has_Selection(*s)) {
            // Cuts the selection to this line; a line outside it gives from >= to and no bar.
            const char* from = std::max<const char*>(s->selection_start, start);
            const char* to = std::min<const char*>(s->selection_end, end);
            if (from < to) {
                pxFgc(Colours().selection);
                pxRect(origin + Width(*s, start, Count(start, from)) + 1, y - 10,
                       origin + Width(*s, start, Count(start, to)) + 1, y + 2);
            }
        }
        int n = Count(start, end);
        // The line feed belongs to the line but is not drawn.
        if (n > 0 && start[n - 1] == '\n') --n;
        if (n > 0) {
            pxFgc(s->text_colour);
            pxText(origin, y, start, n);
        }
    }
    // The fill above has already wiped the caret, so Erase_Caret must not draw over the fresh
    // text.
    s->caret_x = 0;
    Push_RFont();
    pxView(v1, v2, v3, v4);
}

void Edit_Multiline_Text(View_Node* node, int scroll_x, int scroll_y, int left, int top, int right,
                         int bottom) {
    State* s = State_Of(node);
    if (!s || !node->text) return;
    Take_Text(*s, *node);
    s->box_x1 = left + node->x - scroll_x;
    s->box_y1 = top + node->y - scroll_y;
    s->box_x2 = left + node->x2 - scroll_x;
    s->box_y2 = top + node->y2 - scroll_y;
    int v1, v2, v3, v4;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(std::max(s->box_x1, left), std::max(s->box_y1, top), std::min(s->box_x2, right),
           std::min(s->box_y2, bottom));
    // Set before the first redraw, so that lines are broken with the same widths that place the
    // caret later.
    current_editor = s;
    Pop_RFont(s->font);
    Redraw(*s);
    // Uses the line table that the redraw just built, so the order matters.
    Place_Caret(*s, M_XPOS, M_YPOS);
    Draw_Caret(*s);
    Draw_Gauges(*s);
    GetWRXMessage(WRX_MSG_POLL, nullptr);

    for (;;) {
        WRX_Message m;
        InitWRXMessage(&m);
        const int kind =
            GetWRXMessage(WRX_MSG_KEY | WRX_MSG_WHEEL | WRX_MSG_RIGHT | WRX_MSG_LEFT, &m);
        if (kind == 0) break;  // no input can come any more
        if (M_SCROLL) Wheel(*s);
        if (kind == WRX_MSG_LEFT && M_LEFT) {
            if (!In_Box(*s, M_XPOS, M_YPOS)) {
                // The click that leaves the box also acts where it lands
                // (a button of the dialog).
                Repeat_Last_WRX_Message();
                break;
            }
            Press(*s);
        } else if (kind == WRX_MSG_RIGHT && M_RIGHT) {
            Menue_Manager(kContextMenu, 1);
            Redraw(*s);
            Keep_Visible(*s);
            Draw_Caret(*s);
        }
        if (hitkey() >= 0) {
            Key(*s, getkey());
            // The order counts: the redraw rebuilds the line table after the edit, Keep_Visible
            // looks up the caret's line in it, and the caret comes last because each redraw wipes
            // it.
            Erase_Caret(*s);
            Redraw(*s);
            Keep_Visible(*s);
            Draw_Caret(*s);
        }
        Draw_Gauges(*s);
    }

    Erase_Caret(*s);
    // On leaving, the text is shown from its top again and without a selection.
    s->first_line = 0;
    s->selection_start = s->selection_end = nullptr;
    Redraw(*s);
    Push_RFont();
    pxView(v1, v2, v3, v4);
    // Cleared after the closing redraw, which still works on the editor's own state.
    current_editor = nullptr;
}
