#include "printlist/oli_codes.h"

#include "foundation/ubase.h"
#include "printlist/oli_graphic.h"

void Oli_Pen_Code(int pen) {
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", pen);
}

void Oli_Size_Code(double value) {
    Fprintf_If_Open(Oli_Grafic.out, " 6 %lf\n", value);
}

void Oli_Code_8(int value) {
    Fprintf_If_Open(Oli_Grafic.out, " 8 %d\n", value);
}

void Oli_Text_Height(double height) {
    Fprintf_If_Open(Oli_Grafic.out, " 13 %lf\n", height);
}

void Oli_Code_16(double value) {
    Fprintf_If_Open(Oli_Grafic.out, " 16 %lf\n", value);
}
