#include "printlist/oli_codes.h"

#include <string_view>

#include "platform/fast_printf.h"
#include "printlist/oli_graphic.h"

namespace {

// "<head><value>\n" of one graphic code ("%d", or "%lf" with 6 decimals):
// the pen and text-size codes come with nearly every line of a drawing.
void Code_Line(std::string_view head, int value) {
    if (Oli_Grafic.out) Fast_Line(Oli_Grafic.out).Text(head).Int(value).Text("\n").Write();
}

void Code_Line(std::string_view head, double value) {
    if (Oli_Grafic.out) Fast_Line(Oli_Grafic.out).Text(head).Fixed(value).Text("\n").Write();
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
