/*
 * Formats messages, frames them and sends them where output_mode says: standard output, the
 * current channel, a message box, the message window or nowhere. Message_Issue_V builds the text,
 * Issue picks the destination, and Store_In_Channel collects lines that the Channel functions
 * later show, print or turn into a question. A channel has to be opened before it can collect
 * anything; opening also makes it current. Mode, current channel, box cursor and the on/off switch
 * are shared by all callers, so changing one affects whatever is issued next.
 */
#include "foundation/messages.h"

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "foundation/memory.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"

namespace {

constexpr int kSlotBytes = 500;  // 498 characters, a line feed and the zero
constexpr unsigned char kMarkup = 0xCE;

// One slot of the channel table. The messages form a single counted block of capacity rows, of
// which the first count are filled; a symbol of -1 means none was set.
struct Channel {
    int free = 1;
    char title[200] = "";
    char (*messages)[kSlotBytes] = nullptr;
    int count = 0;
    int capacity = 0;
    int symbol = -1;
};

int messages_on = 1;
int output_mode = kMessageWindow;
// Only tested for NULL here: any other value diverts window and box output to standard output, and
// nothing is written to the handle itself.
const void* stdout_handle = nullptr;
Channel channels[kMessageChannels];
int current_channel = 0;

struct Box_State {
    int x = 15, y = 20;
    int background = -1;
    bool open = false;  // a box is being filled
} box;

// Both registrations keep just the pointer, so the registered structures must outlive their use
// here.
const Message_Box_Driver* box_driver = nullptr;
const Message_List_Hooks* list_hooks = nullptr;

using Text = char[kMessageTextMax + 1];

void Format(Text text, const char* format, va_list args) {
    // Text is an array type, so sizeof counts the whole buffer with its zero, and longer texts are
    // cut to kMessageTextMax characters.
    std::vsnprintf(text, sizeof(Text), format, args);
}

// Codes are pairs of '^' and one character, so "^b^pText" gives "Text"; a lone '^' at the end is
// kept as text.
const char* Skip_Format_Codes(const char* text) {
    while (text[0] == '^' && text[1] != '\0') text += 2;
    return text;
}

// A stored message without its line end and leading format codes.
std::string Plain(const char* message) {
    std::string s = Skip_Format_Codes(message);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

bool Is_Open(int ch) {
    return ch >= 0 && ch < kMessageChannels && !channels[ch].free;
}

void Reset_Box_Cursor() {
    box.x = 15;
    box.y = 20;
}

void Store_In_Channel(const char* text) {
    if (!Is_Open(current_channel)) return;
    Channel& c = channels[current_channel];
    const std::size_t n = std::strlen(text);
    // Texts of one or two characters may repeat. Longer ones are compared over their own length
    // only, because the stored line has a line feed added.
    if (n > 2) {
        for (int i = 0; i < c.count; ++i)
            if (std::strncmp(c.messages[i], text, n) == 0) return;  // no duplicates
    }
    // Growing can move the whole block, so pointers to stored lines must not be held across a new
    // message.
    if (c.count >= c.capacity) {
        c.capacity += 10;
        c.messages = static_cast<char(*)[kSlotBytes]>(
            Mem_Realloc_Or_Exit(c.messages, kSlotBytes * std::size_t(c.capacity), 0));
    }
    std::snprintf(c.messages[c.count++], kSlotBytes, "%.498s\n", text);
}

// The plain text of a box line, as the environment's message box shows it.
std::string Box_Line_Text(const Box_Line& line) {
    std::string s;
    for (const Box_Piece& p : line.pieces) s += p.text;
    return s;
}

void Draw_Box_Line(const char* text) {
    Box_Line line = Parse_Box_Line(text);
    // With a driver, the line is drawn at the cursor and the returned value moves the cursor down
    // for the next one.
    if (box_driver && box_driver->draw_line) {
        box.y += box_driver->draw_line(box.x, box.y, line);
        return;
    }
    // The environment's message box: a line of the box being filled, else a box of its own.
    if (!box.open) Init_Message();
    // The environment's box gets the joined pieces without their styles and colours.
    Fill_Message(Box_Line_Text(line).c_str());
    if (!box.open) Draw_Message();
    box.y += line.line_height;
}

// Issues a formatted text in the current mode.
void Issue(const char* text) {
    if (!messages_on || !*text) return;
    // The switch to standard output stays in output_mode for later messages. Channel and discard
    // modes are left alone, so collecting goes on as usual.
    if (stdout_handle && (output_mode == kMessageWindow || output_mode == kMessageBox))
        output_mode = kMessageStdout;
    switch (output_mode) {
        case kMessageStdout:
            std::printf("%s\n", Skip_Format_Codes(text));
            break;
        case kMessageChannel:
            Store_In_Channel(text);
            break;
        case kMessageDiscard:
            break;
        case kMessageBox:
            Draw_Box_Line(text);
            break;
        default:
            // The text goes through "%s" so that percent signs in it are not read as format codes.
            PrintMessage("%s", Skip_Format_Codes(text));
            break;
    }
}

// Issues one text in another mode and puts the old mode back. The box cursor returns to its start
// before a box text, and again afterwards if the caller was in box mode.
void Issue_In_Mode(int mode, const char* text) {
    const int saved = output_mode;
    output_mode = mode;
    if (mode == kMessageBox) Reset_Box_Cursor();
    Issue(text);
    output_mode = saved;
    if (saved == kMessageBox) Reset_Box_Cursor();
}

// The texts around a framed message.
struct Frame_Text {
    const char* before;
    const char* after;
};
// Indexed by the Message_Frame value, so the order here must follow that enumeration. The error
// frame turns "x" into "^bFEHLER: x!".
constexpr Frame_Text kFrames[] = {
    {"", ""}, {"^bFEHLER: ", "!"}, {"^bWARNUNG: ", "!"}, {"^bHINWEIS: ", "."}};

}  // namespace

// Formats the caller's text (at most 500 characters), puts it into its frame
// and issues it in mode (kMessageCurrentMode: the current mode).
void Message_Issue_V(int mode, Message_Frame frame, const char* format, va_list args) {
    if (!messages_on || !format || !*format) return;
    Text text, framed;
    Format(text, format, args);
    // A frame value outside the known range falls back to the first entry, which adds nothing.
    const Frame_Text& f = kFrames[frame >= kMessagePlain && frame <= kMessageHintFrame ? frame : 0];
    // Text and frame together are cut to the same limit as the text alone.
    std::snprintf(framed, sizeof framed, "%s%s%s", f.before, text, f.after);
    if (mode == kMessageCurrentMode)
        Issue(framed);
    else
        Issue_In_Mode(mode, framed);
}

namespace {

constexpr const char* kShowAgainText = "Diesen Hinweis nicht nochmal anzeigen";

// Shows channel ch as a message box; returns the check-box value.
int Show_Box(int ch, int show_again, const char* checkbox_text) {
    // The mode stays at kMessageBox after the call; callers that need another one have to set it
    // again.
    output_mode = kMessageBox;
    Reset_Box_Cursor();
    if (box_driver && box_driver->show)
        return box_driver->show(ch, show_again, checkbox_text, box.background);
    if (show_again) checkbox_text = kShowAgainText;
    const Channel& c = channels[ch];
    Init_Message();
    Set_Message_Title(c.title);
    // While this is set, Draw_Box_Line only adds lines to the box begun above, instead of opening
    // and showing a box for each.
    box.open = true;
    for (int i = 0; i < c.count; ++i) Issue(c.messages[i]);
    box.open = false;
    if (checkbox_text) Fill_Message((std::string("[ ] ") + checkbox_text).c_str());
    Draw_Message();
    return 0;  // the environment's box has no check box to tick
}

// Returns 0 without asking when messages are off, no open channel is current or the mode is
// standard output, whatever default_yes says.
int Ask(int default_yes) {
    if (!messages_on || !Is_Open(current_channel) || output_mode == kMessageStdout) return 0;
    const Channel& c = channels[current_channel];
    Init_Message();
    for (int i = 0; i < c.count; ++i) Fill_Message(Plain(c.messages[i]).c_str());
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_yes);
}

}  // namespace

void Messages_On() {
    messages_on = 1;
}
void Messages_Off() {
    messages_on = 0;
}
int Messages_Are_On() {
    return messages_on;
}

void Message_Set_Mode(int mode) {
    output_mode = mode;
    if (mode == kMessageBox) Reset_Box_Cursor();
}

int Message_Get_Mode() {
    return output_mode;
}
void Message_Force_Stdout(const void* handle) {
    stdout_handle = handle;
}

// Takes the lowest free slot and makes it current; with all slots in use it returns -1 and the
// current channel stays.
int Channel_Open() {
    for (int ch = 0; ch < kMessageChannels; ++ch) {
        Channel& c = channels[ch];
        if (!c.free) continue;
        c.free = 0;
        c.title[0] = '\0';
        c.count = c.capacity = 0;
        c.messages = nullptr;
        c.symbol = -1;
        current_channel = ch;
        return ch;
    }
    return -1;
}

// Returns 0 when selected, 1 when the channel is not open and 2 when the number is out of range;
// after a failure the old channel stays current.
int Channel_Select(int ch) {
    if (ch < 0 || ch >= kMessageChannels) return 2;
    if (channels[ch].free) return 1;
    current_channel = ch;
    return 0;
}

int Channel_Set_Title(int ch, const char* title) {
    if (ch < 0 || ch >= kMessageChannels) return 2;
    if (channels[ch].free) return 1;
    Str_Copy_N(channels[ch].title, title, sizeof channels[ch].title);
    return 0;
}

int Channel_Count(int ch) {
    return Is_Open(ch) ? channels[ch].count : 0;
}
int Channel_Current_Count() {
    return Channel_Count(current_channel);
}

// Opening a channel resets the symbol to -1, so it has to be set after Channel_Open.
void Channel_Set_Symbol(int ch, int symbol) {
    if (ch >= 0 && ch < kMessageChannels) channels[ch].symbol = symbol;
}

// The current channel number is not changed: after closing the current channel, messages sent to
// it are dropped until another is opened or selected.
void Channel_Close(int ch) {
    if (!Is_Open(ch)) return;
    Channel& c = channels[ch];
    c.title[0] = '\0';
    if (c.capacity) Mem_Free_Null(&c.messages);
    c.messages = nullptr;
    c.count = c.capacity = 0;
    c.free = 1;
}

std::string Channel_Title(int ch) {
    return Is_Open(ch) ? channels[ch].title : "";
}

// Returns copies that stay valid after the channel closes; each still has its leading format codes
// and its line feed.
std::vector<std::string> Channel_Messages(int ch) {
    std::vector<std::string> out;
    if (Is_Open(ch))
        for (int i = 0; i < channels[ch].count; ++i) out.emplace_back(channels[ch].messages[i]);
    return out;
}

void Message_Box_Set_Background(int colour) {
    box.background = colour;
}

void Channel_Show(int ch, int kind) {
    if (!messages_on || !Is_Open(ch)) return;
    const Channel& c = channels[ch];
    if (kind == kMessageBox) {
        Show_Box(ch, 0, nullptr);
        return;
    }
    // The kind shown here also becomes the mode for later messages.
    output_mode = kind;
    if (kind == kMessageStdout) {
        for (int i = 0; i < c.count; ++i) Message_Printf("%s", c.messages[i]);
        return;
    }
    Init_Message();
    for (int i = 0; i < c.count; ++i) Fill_Message(Plain(c.messages[i]).c_str());
    if (c.symbol > 0) Set_Message_Symbol(c.symbol, 1, 0, 0);
    Draw_Message();
}

void Channel_Show_Current(int kind) {
    Channel_Show(current_channel, kind);
}

// Returns 1 to keep showing the hint and 0 once the box was ticked. When nothing can be shown it
// returns 1, so the hint is not switched off unseen.
int Channel_Box_Show_Again() {
    if (!messages_on || !Is_Open(current_channel)) return 1;
    return Show_Box(current_channel, 1, nullptr) ? 0 : 1;
}

int Channel_Box_With_Checkbox(const char* text) {
    if (!messages_on || !Is_Open(current_channel)) return 0;
    return Show_Box(current_channel, 0, text) ? 1 : 0;
}

int Channel_Ask_1() {
    return Ask(1);
}
int Channel_Ask_0() {
    return Ask(0);
}

// Does nothing until list hooks are registered, since opening, filling and printing the list all
// go through them.
void Channel_Print(FILE* print_list) {
    if (!list_hooks || !Is_Open(current_channel)) return;
    const Channel& c = channels[current_channel];
    list_hooks->open(4);
    for (int i = 0; i < c.count; ++i) {
        std::string text = "╬b"_cp;
        text += c.messages[i];
        if (text.back() == '\n') text.pop_back();
        list_hooks->add(4, text.c_str());
    }
    list_hooks->print(print_list, 4, -1.0);
}

// Splits a line into its leading '^' codes, which set font and height for the whole line, and
// pieces with their own style or colour.
Box_Line Parse_Box_Line(const char* text) {
    Box_Line line;
    for (; text[0] == '^' && text[1] != '\0'; text += 2) {
        switch (text[1]) {
            case 'b':
                // Each 'b' adds again, while 'p' below toggles its bit, so a second 'p' undoes the
                // first.
                line.font += 0x10000;
                break;
            case 'p':
                line.font ^= 0x1000;
                break;
            case '2':
                line.line_height = 8;
                break;
            default:
                break;
        }
    }
    std::string_view rest(text);
    if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    auto add = [&](std::string_view s, int style, int colour) {
        if (!s.empty()) line.pieces.push_back({std::string(s), style, colour});
    };
    // Each turn adds the plain text up to a mark, then the marked segment up to the next mark.
    // Writing # for the markup byte, "N = #B5#N kN" gives "N = " plain, "5" in style 1 and " kN"
    // plain; the closing pair is skipped whatever its letter.
    for (;;) {
        const std::size_t mark = rest.find(char(kMarkup));
        add(rest.substr(0, mark), 0, -1);
        if (mark == std::string_view::npos || mark + 1 >= rest.size()) break;
        const char letter = char(std::toupper(static_cast<unsigned char>(rest[mark + 1])));
        rest.remove_prefix(mark + 2);
        const std::size_t next = rest.find(char(kMarkup));
        const std::string_view segment = rest.substr(0, next);
        if (letter == 'B') {
            add(segment, 1, -1);
        } else if (letter == 'C') {
            // The segment holds a number, a blank and the text: "12 abc" gives "abc" in colour 12.
            // A number that is not positive gives -1, and a segment without text after the blank
            // adds no piece.
            const int colour = std::atoi(std::string(segment).c_str());
            const std::size_t blank = segment.find(' ');
            if (blank != std::string_view::npos && blank + 1 < segment.size())
                add(segment.substr(blank + 1), 0, colour > 0 ? colour : -1);
        }
        // Fewer than three bytes from the next mark on means that nothing follows the closing
        // pair, so the line is finished.
        if (next == std::string_view::npos || rest.size() - next < 3) break;
        rest.remove_prefix(next + 2);  // the markup byte and its letter
    }
    return line;
}

void Set_Message_Box_Driver(const Message_Box_Driver* driver) {
    box_driver = driver;
}

bool Message_Box_Driver_Registered() {
    return box_driver != nullptr;
}

void Message_Box_Cursor(int* x, int* y) {
    *x = box.x;
    *y = box.y;
}

void Message_Box_Set_Cursor(int x, int y) {
    box.x = x;
    box.y = y;
}

void Set_Message_List_Hooks(const Message_List_Hooks* hooks) {
    list_hooks = hooks;
}

bool Message_List_Hooks_Registered() {
    return list_hooks != nullptr;
}
