// Message output and message channels.
//
// Library code reports through Message_Printf.  The output mode decides where
// a message goes: 1 standard output, 2 into the current channel, 3 discarded,
// 4 into the open message box, anything else the environment's message window.
// Ten channels (0..9) collect messages to be shown together later: in the
// message window, on standard output, in a message box, as a yes/no question
// or in the print list.
//
// A text may begin with format codes, pairs of a caret and a letter ("^b"
// bold, "^p" plain/proportional toggle, "^2" half line height), read only by
// the message box; every other output skips them.  A formatted text is never
// read as a format again, so a percent sign in a message shows unchanged.
#pragma once

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/ubase.h"
#include "platform/printf_format.h"

enum Message_Mode {
    kMessageWindow = 0,
    kMessageStdout = 1,
    kMessageChannel = 2,
    kMessageDiscard = 3,
    kMessageBox = 4,
};

constexpr int kMessageChannels = 10;
constexpr int kMessageTextMax = 500;  // characters of one formatted message

void Messages_On();
void Messages_Off();
int Messages_Are_On();  // the messages switch: 1 on, 0 off
void Message_Set_Mode(int mode);
int Message_Get_Mode();
// While set (not NULL), modes 0 and 4 turn into mode 1.
void Message_Force_Stdout(const void* handle);

// The frame of a message and the mode that stands for the current one.
enum Message_Frame { kMessagePlain, kMessageErrorFrame, kMessageWarningFrame, kMessageHintFrame };
constexpr int kMessageCurrentMode = INT_MIN;

// Formats the text (at most 500 characters), puts it into its frame and
// issues it in mode, for the templates below.
void Message_Issue_V(int mode, Message_Frame frame, const char* format, std::va_list args)
    JD_PRINTF(3, 0);
template <class... Args>
void Message_Issue(int mode, Message_Frame frame, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) { Message_Issue_V(mode, frame, f, a); }, format,
        args...);
}

template <class... Args>
void Message_Printf(Printf_Format<Args...> format, Args... args) {
    Message_Issue(kMessageCurrentMode, kMessagePlain, format, args...);
}
// Issues in mode, then restores the previous mode.
template <class... Args>
void Message_Printf_Mode(int mode, Printf_Format<Args...> format, Args... args) {
    Message_Issue(mode, kMessagePlain, format, args...);
}
template <class... Args>
void Message_Printf_Channel(Printf_Format<Args...> format, Args... args) {
    Message_Issue(kMessageChannel, kMessagePlain, format, args...);
}

// Framed messages "^bFEHLER: ...!", "^bWARNUNG: ...!", "^bHINWEIS: ...";
// a negative mode issues in the current mode.
template <class... Args>
void Message_Error_Mode(int mode, Printf_Format<Args...> format, Args... args) {
    Message_Issue(mode < 0 ? kMessageCurrentMode : mode, kMessageErrorFrame, format, args...);
}
template <class... Args>
void Message_Warning_Mode(int mode, Printf_Format<Args...> format, Args... args) {
    Message_Issue(mode < 0 ? kMessageCurrentMode : mode, kMessageWarningFrame, format, args...);
}
template <class... Args>
void Message_Hint_Mode(int mode, Printf_Format<Args...> format, Args... args) {
    Message_Issue(mode < 0 ? kMessageCurrentMode : mode, kMessageHintFrame, format, args...);
}
template <class... Args>
void Message_Error(Printf_Format<Args...> format, Args... args) {
    Message_Issue(kMessageCurrentMode, kMessageErrorFrame, format, args...);
}
template <class... Args>
void Message_Warning(Printf_Format<Args...> format, Args... args) {
    Message_Issue(kMessageCurrentMode, kMessageWarningFrame, format, args...);
}
template <class... Args>
void Message_Hint(Printf_Format<Args...> format, Args... args) {
    Message_Issue(kMessageCurrentMode, kMessageHintFrame, format, args...);
}

// Channels.  Results: 0 success, 1 channel free, 2 number outside 0..9.
int Channel_Open();  // lowest free channel, made current; -1 when all are open
int Channel_Select(int ch);
int Channel_Set_Title(int ch, const char* title);
int Channel_Count(int ch);  // 0 for a free channel or a number outside 0..9
int Channel_Current_Count();
void Channel_Set_Symbol(int ch, int symbol);
void Channel_Close(int ch);
// The title and the messages (each ending with a line feed) of an open
// channel; empty for a free one.
std::string Channel_Title(int ch);
std::vector<std::string> Channel_Messages(int ch);

void Message_Box_Set_Background(int colour);  // negative: the default colour
// Shows channel ch; kind is the output mode, which stays set afterwards:
// 1 standard output, 4 message box, else the environment's message window.
void Channel_Show(int ch, int kind);
void Channel_Show_Current(int kind);
// Message box with "Diesen Hinweis nicht nochmal anzeigen": 0 when the user
// ticked it, 1 when not or nothing was shown.
int Channel_Box_Show_Again();
// Message box with a check box labelled text: 1 when ticked, else 0.
int Channel_Box_With_Checkbox(const char* text);
// Yes/no question with the current channel's messages; 0 without asking while
// messages are off, the channel is free or the mode is 1.
int Channel_Ask_1();
int Channel_Ask_0();
// Prints the current channel's messages as message list 4 of the print list.
void Channel_Print(FILE* print_list);

// ---------------------------------------------------------------------------
// The message box line.  A box line may hold the print-list markup byte 0xCE
// followed by a letter: B draws the following segment in the second label
// style, C a colour index followed by a blank and the text, other letters are
// not drawn.
struct Box_Piece {
    std::string text;
    int style = 0;    // 0 the label style, 1 the second label style
    int colour = -1;  // colour index, -1 the current text colour
};
struct Box_Line {
    int font = 4096;       // plus 0x10000 for bold ("^b"), bit 0x1000 toggled by "^p"
    int line_height = 16;  // 8 after "^2"
    std::vector<Box_Piece> pieces;
};
// Reads the format codes and the markup of one box line (a trailing line
// feed is dropped).
Box_Line Parse_Box_Line(const char* text);

// The drawn message box belongs to the dialog toolkit, which registers it at
// start-up.  Until then the box is the environment's message box.
struct Message_Box_Driver {
    // Shows channel ch as a box: with the check box "Diesen Hinweis nicht
    // nochmal anzeigen" when show_again is set, else with a check box labelled
    // checkbox_text when that is not NULL.  Returns the check-box value (1
    // ticked).
    int (*show)(int ch, int show_again, const char* checkbox_text, int background);
    // Draws one line into the open box at the cursor; returns its height.
    int (*draw_line)(int x, int y, const Box_Line& line);
};
void Set_Message_Box_Driver(const Message_Box_Driver* driver);
bool Message_Box_Driver_Registered();
// The box cursor (reset to 15, 20 when a box is begun).
void Message_Box_Cursor(int* x, int* y);
void Message_Box_Set_Cursor(int x, int y);

// The print list's message lists belong to the print-list writer, which
// registers them at start-up; without them Channel_Print writes nothing.
struct Message_List_Hooks {
    void (*open)(int list);
    void (*add)(int list, const char* text);
    void (*print)(FILE* file, int list, double width_cm);
};
void Set_Message_List_Hooks(const Message_List_Hooks* hooks);
bool Message_List_Hooks_Registered();
