// Message lists: eleven lists (0 to 10) of short texts, collected while a
// computation runs and written later into the print list at one place: as
// a table, bullet, numbered or emphasised lines, one-line texts, or in two
// or three columns, optionally inside a drawn box whose height is reserved
// first.
//
// A list holds at most 100 texts and blank lines of up to 299 characters;
// further ones are dropped.  A text is blank when it is empty or its first
// characters, up to 99, are all blanks.  A text that begins with "+" is a
// continuation line: the sign is not printed and the bullet, numbered and
// emphasised modes indent it.  Operations on a number outside 0..10, or
// before any list was opened, do nothing.
#pragma once

#include <cstdio>

#include "platform/printf_format.h"

inline constexpr int Message_List_Count = 11;
inline constexpr int Message_List_Slot_Count = 100;
inline constexpr int Message_List_Text_Max = 299;

void Message_List_Open(int n);
void Message_List_Open2(int n, double x0, double x1);
void Message_List_Open3(int n, double x0, double x1, double x2);
int Message_List_Is_Open(int n);
void Message_List_Add_V(int n, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
void Message_List_Add(int n, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward([&](const char* f, std::va_list a) { Message_List_Add_V(n, f, a); },
                           format, args...);
}
// Slot i of list n; "?????" for a closed list or a slot outside the list.
const char* Message_List_Text(int n, int i);
int Message_List_Slots(int n);
void Message_List_Drop(int n, int k);
// Writes list n (mode 0 table, 1 bullets, 2 numbered, 3 emphasised, 4
// one-line texts, above 4 plain lines) and closes it.
void Message_List_Write(int n, int mode, FILE* file);
// The list in a box of the given width (cm; negative: from the widest text).
void Message_List_Box(FILE* file, int n, int small, double width);
void Message_List_Print(FILE* file, int n, double width);
void Message_List_Print_Small(FILE* file, int n, double width);

// Hands the lists to the message channels of the foundation, which print a
// channel as list 4.  Called once at start-up.
void Register_Message_Lists();
