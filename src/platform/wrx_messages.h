// Messages of the environment.
//
// The message window (`PrintMessage`) and the message box (`Init_Message`,
// `Fill_Message`, `Draw_Message`, `Answer_is_Yes`) write their text to
// standard error, code page 850 turned into UTF-8.  A yes/no question takes
// its answer from the answer queue (filled by tests and batch drivers), else
// the default the caller passes.  A window system that shows boxes of its
// own (wrx_window.h) shows the box instead; a queued answer always wins.
// The message window's text goes to standard error in any case, and with a
// window system into a box of its own as well.
#pragma once

#include <cstdarg>
#include <cstdio>

#include "platform/printf_format.h"

// Message window: one printf-style message; a line end is added when the
// text has none; a text longer than 1000 bytes is cut.  Returns 0.
int PrintMessage_V(const char* format, std::va_list args) __attribute__((format(printf, 1, 0)));
template <class... Args>
int PrintMessage(Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward(
        [](const char* f, std::va_list a) { return PrintMessage_V(f, a); }, format, args...);
}

// Message box: Init_Message, then one Fill_Message per line, then
// Draw_Message or Answer_is_Yes.
void Init_Message(void);
void Set_Message_Title(const char* title);
// Appends one line (at most 40 lines of 255 bytes are kept; the rest is cut).
// Leading format codes ("^b" and the like) are the drawn box's and are skipped.
void Fill_Message(const char* text);
// Symbol of the box; the headless box has none and ignores it.
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the box and "waits" for it to be closed.  Returns 0.
int Draw_Message(void);
// Shows the box without waiting (a wait message) and removes it again.
void Show_Message(void);
void Quit_Message(void);
// Yes/no question: 1 for yes, 0 for no.  The answer is the next one in the
// queue, else `default_yes` (non-zero: yes).
int Answer_is_Yes(int default_yes);

// The answer queue of Answer_is_Yes (first in, first out).
void Queue_Message_Answer(int yes);
void Clear_Message_Answers(void);

// Where the headless texts go: standard error when never set or NULL.
void Set_Headless_Message_Stream(FILE* stream);
