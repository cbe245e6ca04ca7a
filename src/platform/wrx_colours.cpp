/*
 * Packs colour components into one integer, red lowest, and takes them apart again; the
 * environment's colours go through the same packing.
 */
#include "platform/wrx_colours.h"

namespace {

int Clamp_Byte(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

int Pack(int r, int g, int b) {
    // Clamping comes first so that no component spills into its neighbour: 300 counts as 255.
    // Panel (212, 208, 200) packs to 0xC8D0D4.
    return Clamp_Byte(r) + 256 * Clamp_Byte(g) + 65536 * Clamp_Byte(b);
}

}  // namespace

int Nearest_RGB_Color(int r, int g, int b) {
    return Pack(r, g, b);
}

int Nearest_Color_Index(int r, int g, int b) {
    return Pack(r, g, b);
}

void pxQCR(int color_index, int* r, int* g, int* b) {
    if (r) *r = color_index & 0xFF;
    if (g) *g = (color_index >> 8) & 0xFF;
    if (b) *b = (color_index >> 16) & 0xFF;
}

int GetWRXColor(int number) {
    switch (number) {
        case WRX_Color_Panel:
            return Pack(212, 208, 200);
        case WRX_Color_State_Passive:
            return Pack(128, 128, 128);
        case WRX_Color_State_Marked:
            return Pack(0, 0, 160);
        case WRX_Color_Window:
        default:
            return Pack(240, 240, 240);
    }
}
