// The progress box and the wait box: two small windows that keep the user
// informed during long computations.
//
// The progress box is a property sheet with up to five labelled bars, each
// with a counter ("3 von 10") and a shaded filling; the caller fills a
// record, opens the box and advances the bars by slot number (0..4; larger
// numbers do nothing).  While a box is open and the progress display is on,
// every change draws the box anew.  The box reopens where the user left the
// last one.
//
// The wait box is the environment's message window with "Bitte etwas
// Geduld", the wait animation and one status line the caller rewrites.  It
// shares the messages switch of the message module: while messages are off
// the wait box calls do nothing.
#pragma once

#include <vector>

#include "foundation/ubase.h"

inline constexpr int PROGRESS_SLOTS = 5;

struct Progress_Bar_Def {
    char label[200] = "";
    int maximum = 0;     // 0 or less: the bar is shown inactive
    int of_maximum = 0;  // 1: "%d von maximal %d" instead of "%d von %d"
};

// Owned and filled by the caller; texts in code page 850.
struct Progress_Box {
    char title[100] = "";
    char note[100] = "";
    int width = -1;  // width of the bar area in pixels
    int count = 0;   // number of bars (the box shows at most 5)
    std::vector<Progress_Bar_Def> bars;
};

void Progress_Display_On(void);
void Progress_Display_Off(void);
// Empties the texts, width -1, `count` bars with empty labels and maximum 0.
void Progress_Box_Init(Progress_Box* record, int count);
int Progress_Box_Is_Open(void);  // 1 when open and the display is on
void Progress_Box_Open(Progress_Box* record);
void Progress_Set_Text(int slot, const char* text);
void Progress_Set_Maximum(int slot, int maximum);  // the value goes to 0
void Progress_Step(int slot);                      // bars with a maximum above 0
void Progress_Step_Text(int slot, const char* text);
void Progress_Set_Value(int slot, int value);
int Progress_Value(int slot);  // -1 for slots above 4
void Progress_Hide_Bar(int slot);
void Progress_Box_Close(void);

// Shows the text (at most 255 characters) as the status line, opening the
// wait box first when it is not shown.
void Wait_Box_Printf(const char* format, ...) JD_PRINTF(1, 2);
// The same, only while the wait box is shown.
void Wait_Box_Update(const char* format, ...) JD_PRINTF(1, 2);
void Wait_Box_Close(void);
