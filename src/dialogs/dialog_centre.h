// The centre a dialog opens on: the screen centre at its first opening, then
// where the user left it the last time.
#pragma once

#include "platform/px_graphics.h"

struct Dialog_Centre {
    bool used = false;
    int x = 0, y = 0;
    void First_Use() {
        if (used) return;
        used = true;
        x = NPIXEL_X / 2;
        y = NPIXEL_Y / 2;
    }
};
