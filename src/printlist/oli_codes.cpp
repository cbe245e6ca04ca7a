#include "printlist/oli_codes.h"

#include <cstdio>
#include <string_view>

#include "platform/fast_printf.h"
#include "printlist/oli_graphic.h"

namespace {

// "<head><value>\n" of one graphic code ("%d", or "%lf" with 6 decimals):
// the pen and text-size codes come with nearly every line of a drawing.
// The line is built on the stack and handed on in one write (head: at
// most 4 bytes).
void Code_Line(std::string_view head, int value) {
    std::FILE* out = Oli_Grafic.out;
    if (!out) return;
    char line[8 + Fast_Int_Room];
    Fast_Copy(line, head.data(), head.size());
    char* e = Fast_Put_Int(line + head.size(), value);
    *e++ = '\n';
    static_cast<void>(Fast_Write(out, line, std::size_t(e - line)));
}

void Code_Line(std::string_view head, double value) {
    std::FILE* out = Oli_Grafic.out;
    if (!out) return;
    char line[8 + Fast_Fixed_Room];
    Fast_Copy(line, head.data(), head.size());
    if (char* e = Fast_Put_Short_Fixed(line + head.size(), value)) {
        *e++ = '\n';
        static_cast<void>(Fast_Write(out, line, std::size_t(e - line)));
        return;
    }
    Fast_Line(out).Text(head).Fixed(value).Text("\n").Write();  // huge, tiny or not finite
}

}  // namespace

void Oli_Pen_Code(int pen) {
    Code_Line(" 4 ", pen);
}

void Oli_Size_Code(double value) {
    Code_Line(" 6 ", value);
}

void Oli_Code_8(int value) {
    Code_Line(" 8 ", value);
}

void Oli_Text_Height(double height) {
    Code_Line(" 13 ", height);
}

void Oli_Code_16(double value) {
    Code_Line(" 16 ", value);
}
