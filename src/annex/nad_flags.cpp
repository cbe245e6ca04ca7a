/*
 * Draws one cell of a flag bitmap into a target rectangle. The public functions only choose index,
 * rectangle and mode; Draw_Flag_Cell then builds the path anew on each call.
 */
#include "annex/nad_flags.h"

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "platform/px_graphics.h"

namespace {

constexpr int kBitmapMode = 201;

// Cell k of the flag picture into (x1, y1)-(x2, y2).
void Draw_Flag_Cell(int k, int x1, int y1, int x2, int y2, int mode) {
    if (k < 0) return;
    const auto path = Data_NAD_File_Path("EuroFlags.bmp");
    if (!path) return;
    // For k = 2 the source runs from y = 38 to 56.
    const int top = kNAD_Flag_Cell_Height * k;
    pxDrawPartialTransparentDIB(path->c_str(), 0, top, 25, top + 18, x1, y1, x2, y2, mode, -1, 255,
                                251, 240);
}

}  // namespace

void Draw_NAD_Flag(int x, int y) {
    Draw_Flag_Cell(NAD_Get_Flag_Index(), x, y, x + 24, y + 18, kBitmapMode);
}

// The row's lower right corner is ignored: the size stays 24 x 18. The pointer must lead to an
// int.
void Draw_NAD_List_Flag(int x1, int y1, int, int, void* flag_index) {
    if (flag_index)
        Draw_Flag_Cell(*static_cast<const int*>(flag_index), x1, y1, x1 + 24, y1 + 18, kBitmapMode);
}

void Draw_Legacy_NAD_Flag(int x1, int y1, int x2, int y2, int mode, int flag_index) {
    // Index 20 shows row 17, 19 its own row; a negative one passes through and draws nothing.
    Draw_Flag_Cell(flag_index > 19 ? kNAD_Legacy_Flag_Fallback : flag_index, x1, y1, x2, y2, mode);
}
