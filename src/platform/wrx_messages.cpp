/*
 * Formats messages and yes/no questions, writes them as UTF-8 lines to a stream and hands them to
 * a window system that shows boxes of its own. One static box collects a title and lines across
 * calls, so a caller resets it, fills it and then draws it or asks; drawing leaves its contents in
 * place. A question takes a queued answer first, then the window system's, then the caller's
 * default, and it is echoed to the stream unless the window system answered it.
 */
#include "platform/wrx_messages.h"

#include <cstdarg>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_output.h"
#include "platform/wrx_window.h"

namespace {

constexpr std::size_t kMaxLines = 40;
constexpr std::size_t kMaxLineBytes = 255;
constexpr std::size_t kMaxMessageBytes = 1000;

struct Message_Box {
    std::string title;
    std::vector<std::string> lines;
};

Message_Box the_box;
std::deque<int> answers;
FILE* headless_stream = nullptr;

FILE* Out() {
    return headless_stream ? headless_stream : stderr;
}

// Skips the drawn box's leading format codes: a caret and a letter, repeated.
const char* Skip_Format_Codes(const char* text) {
    while (text[0] == '^' && text[1] != '\0') text += 2;
    return text;
}

void Write_Line(std::string_view text) {
    Write_Cp850_As_Utf8(Out(), text);
    std::fputc('\n', Out());
}

void Write_Box() {
    Write_Line(the_box.title.empty() ? std::string("==") : "== " + the_box.title);
    for (const auto& line : the_box.lines) Write_Line(line);
}

}  // namespace

int PrintMessage_V(const char* format, std::va_list args) {
    if (!format) return 0;
    char text[kMaxMessageBytes + 1];
    // vsnprintf cuts the text to the buffer and returns the length it would have had, so only a
    // negative return, an error in formatting, drops the message.
    int n = std::vsnprintf(text, sizeof text, format, args);
    if (n < 0) return 0;
    std::string_view view(text);
    if (!view.empty() && view.back() == '\n') view.remove_suffix(1);
    Write_Line(view);
    std::fflush(Out());
    // A window system shows the message window as a box, one line of the
    // box per line of the text.
    if (!Wrx_Headless()) {
        std::vector<std::string> lines;
        // Splits at the line ends: "a\nb" gives the lines "a" and "b". The piece after the last
        // line end is added before the loop stops, so an empty text still gives one empty line.
        for (std::size_t start = 0;;) {
            const std::size_t end = view.find('\n', start);
            lines.emplace_back(
                view.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        bool yes = true;
        Wrx_Current_Window_System()->Message_Box("", lines, false, true, &yes);
    }
    return 0;
}

void Init_Message(void) {
    the_box = Message_Box{};
}

void Set_Message_Title(const char* title) {
    the_box.title.assign(title ? title : "", 0, kMaxLineBytes);
}

void Fill_Message(const char* text) {
    if (the_box.lines.size() >= kMaxLines) return;
    // The codes are skipped before the cut, so they do not count towards the 255 bytes: "^bTotal"
    // is kept as "Total".
    std::string_view line(text ? Skip_Format_Codes(text) : "");
    the_box.lines.emplace_back(line.substr(0, kMaxLineBytes));
}

void Set_Message_Symbol(int, int, int, int) {}

int Draw_Message(void) {
    bool yes = true;
    if (Wrx_Current_Window_System()->Message_Box(the_box.title, the_box.lines, false, true, &yes))
        return 0;
    Write_Box();
    std::fflush(Out());
    return 0;
}

void Show_Message(void) {
    Draw_Message();
}

void Quit_Message(void) {}

int Answer_is_Yes(int default_yes) {
    int yes = default_yes != 0;
    if (!answers.empty()) {
        yes = answers.front() != 0;
        answers.pop_front();
    } else {
        bool shown = yes;
        if (Wrx_Current_Window_System()->Message_Box(the_box.title, the_box.lines, true, yes,
                                                     &shown))
            return shown ? 1 : 0;
    }
    Write_Box();
    Write_Line(yes ? "-> ja" : "-> nein");
    std::fflush(Out());
    return yes;
}

void Queue_Message_Answer(int yes) {
    answers.push_back(yes != 0);
}

void Clear_Message_Answers(void) {
    answers.clear();
}

void Set_Headless_Message_Stream(FILE* stream) {
    headless_stream = stream;
}
