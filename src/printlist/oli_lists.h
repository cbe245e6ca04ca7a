// Lists printed at the end of a calculation and two small block writers:
// the formula symbols with their descriptions, the numbered literature
// sources ("Literatur und Normen:") to which descriptions refer, a
// fixed-width table of named rows with a unit and values, and pictures of
// the environment placed into the print list.
#pragma once

#include <cstdio>

#include "platform/printf_format.h"

inline constexpr int Oli_Symbol_Max = 75;
inline constexpr int Oli_Literature_Max = 20;
inline constexpr int Oli_Symbol_Rows_Max = 50;

// Adds the symbol with its description (a printf format filled with the
// values) unless it is listed or the list is full (then 0); returns the
// length of the line "symbol╬r - description╬r".
int Oli_Symbol_Add_V(const char* symbol, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
int Oli_Symbol_Add(const char* symbol, Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward(
        [&](const char* f, std::va_list a) { return Oli_Symbol_Add_V(symbol, f, a); }, format,
        args...);
}
// The symbol made from symbol_format and a; the description filled with a.
int Oli_Symbol_Printf(const char* symbol_format, const char* description, int a);
// The description is source_format filled with the source's literature
// number and then with the source.
int Oli_Symbol_With_Source(const char* symbol, const char* source_format, const char* source);
int Oli_Symbol_Printf_With_Source(const char* symbol_format, const char* source_format, int a,
                                  const char* source);
int Oli_Symbol_Count();
void Oli_Symbol_Mark();  // remembers the count
void Oli_Symbol_Back();  // back to the remembered count
void Oli_Symbol_Drop(int k);
void Oli_Symbols_Clear();
// Running lines of symbols (mode 0) or a two-column table (mode 1).
void Oli_Symbol_Write(FILE* file, int mode);
void Oli_Symbol_List(FILE* file);
void Oli_Symbol_Table(FILE* file);

// Number (from 1) of the source; a new one is added (0 when the list is full).
int Oli_Literature_Number(const char* text);
void Oli_Literature_Clear();
void Oli_Literature_List(FILE* file);

struct Oli_Fixed_Row {
    char name[45];
    char type[15];  // the unit; "GEW" a reinforcement row
    int width;      // width the values are measured at
    int decimals;
    const void* data;  // the row's values: doubles, or Oli_Bar_Set for "GEW"
    double factor;
};
void Oli_Fixed_Table(FILE* file, int nrows, int nvalues, const Oli_Fixed_Row rows[]);

void Oli_Set_Picture_Dir(const char* text);
// A w x h cm picture of the picture directory, without or with a frame.
void Oli_Picture(FILE* file, double w, double h, const char* name);
void Oli_Picture_Framed(FILE* file, double w, double h, const char* name);
