/*
 * Positions print output vertically and writes the inline line and box commands of table rows. A
 * caller stores a position, draws, and then goes back through the returned slot number. The taken
 * flags belong to the process, not to a file, so all files share the same pool. The inline
 * functions keep no state: they adjust their arguments and print one command each.
 */
#include "printlist/layout_slots.h"

#include <algorithm>

#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"

namespace {

bool Slot_Taken[Oli_Y_Slot_Count];

bool Valid_Slot(int slot) {
    return slot >= 0 && slot < Oli_Y_Slot_Count;
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

int Box_Number(int variant, int p) {
    // Box 5 gives 5, or 3845 with a variant; box 70 becomes 0, or 3840 with a variant.
    return (p > 64 ? 0 : p) + (variant ? 3840 : 0);
}

}  // namespace

int Oli_Store_Y_Slot(FILE* file) {
    if (!file) return -1;
    for (int slot = 0; slot < Oli_Y_Slot_Count; ++slot) {
        if (Slot_Taken[slot]) continue;
        Slot_Taken[slot] = true;
        OLI_storeYPosition(file, slot);
        return slot;
    }
    Debug_Printf("Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
    // A null pointer flushes every open output stream, so text still buffered is written out along
    // with the message.
    std::fflush(nullptr);
    return -1;
}

void Oli_Restore_Y_Slot(FILE* file, int slot) {
    // The taken test makes a second restore of the same slot do nothing, and a slot of -1 from a
    // failed store is ignored too.
    if (!file || !Valid_Slot(slot) || !Slot_Taken[slot]) return;
    OLI_restoreYPosition(file, slot);
    Slot_Taken[slot] = false;
}

void Oli_Restore_Y_Slot_Keep(FILE* file, int slot) {
    if (file && Valid_Slot(slot) && Slot_Taken[slot]) OLI_restoreYPosition(file, slot);
}

void Oli_Free_Y_Slot(int slot) {
    if (Valid_Slot(slot)) Slot_Taken[slot] = false;
}

void Oli_Free_Y_Slots() {
    std::fill(std::begin(Slot_Taken), std::end(Slot_Taken), false);
}

void Oli_Move_Lines(FILE* file, double n) {
    // n may be fractional: 1.5 lines give 0.57 cm.
    if (file) OLI_setYPositionCM(file, 1, float(n * Oli_Line_Height));
}

void Oli_Reserve_Lines(FILE* file, double n) {
    if (file) OLI_reserveSpaceCM(file, float(n * Oli_Line_Height));
}

void Oli_Reserve_Small_Lines(FILE* file, double n) {
    if (file) OLI_reserveSpaceCM(file, float(n * Oli_Small_Line_Height));
}

void Oli_Y_Position_Mode4(FILE* file) {
    if (file) OLI_setYPositionCM(file, 4, 0.0f);
}

void Oli_Move_Cm(FILE* file, double cm) {
    if (file) OLI_setYPositionCM(file, 1, float(cm));
}

void Oli_Inline_Line(FILE* file, double x1, double x2, double y1, double y2) {
    Fprintf_If_Open(file, " ╬{╬L 0 %f %f %f %f } "_cp, x1, x2, Clamp01(y1), Clamp01(y2));
}

void Oli_Inline_Row_Line(FILE* file, double y) {
    y = Clamp01(y);
    Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f }"_cp, y, y);
}

void Oli_Inline_Double_Line(FILE* file, double y) {
    y = Clamp01(y);
    for (double v : {y - 0.1, y + 0.1}) Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f } "_cp, v, v);
}

void Oli_Inline_Box(FILE* file, int variant, int p, double x1, double x2, double y1, double y2) {
    y1 = Clamp01(y1);
    y2 = Clamp01(y2);
    // The y values are sorted, so the caller may pass the two edges in either order; x1 and x2 go
    // through unchanged.
    Fprintf_If_Open(file, " ╬{╬R %d %f %f %f %f } "_cp, Box_Number(variant, p), x1, x2,
                    std::min(y1, y2), std::max(y1, y2));
}

void Oli_Inline_Row_Box(FILE* file, int variant, int p) {
    Fprintf_If_Open(file, " ╬{╬R %d -1 -1 -1 -1} "_cp, Box_Number(variant, p));
}
