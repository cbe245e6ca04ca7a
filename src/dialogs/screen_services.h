// Small screen services: a countdown and the sand clock, a rubber-band
// rectangle, the look of a sheet button, one saved background rectangle, a
// zoom animation, the pick test of a line segment, slim progress bars and a
// box that shows a picture.  The program's reaction to exhausted memory,
// Out_Of_Memory_Abort, lives with the allocator (foundation/memory.h).
//
// Times run on a monotonic wall clock in seconds (WRX_Clock_Ms), so a
// countdown also runs while the program waits for the user.
#pragma once

// Countdown: Countdown_Expired gives 1 once `seconds` have passed since
// Start_Countdown, else 0.  The countdown and the sand clock share one
// deadline: starting either moves it.
void Start_Countdown(double seconds);
int Countdown_Expired(void);
// Waits the given seconds (nothing for 0 or less).
void Wait_Seconds(double seconds);

// Sand clock of twelve frames ("animsandclock.bmp", 31 x 62 pixels a frame,
// side by side) at (x, y) over the background colour: Step_Sand_Clock shows
// the next frame when 0.05 s have passed since the last, else nothing.
void Start_Sand_Clock(int x, int y, int background);
void Step_Sand_Clock(void);
// The frame that the next step shows (0..11).
int Sand_Clock_Frame(void);

// While the left button is held, shows an exclusive-or rectangle from
// (x0, y0) to the pointer; *x, *y get the last pointer position seen while
// the button was down (not written when it was up at the start).
void Drag_Rubber_Rectangle(int x0, int y0, int* x, int* y);

// A sheet button in its passive look, highlighted when asked, with the
// comment when not NULL.
void Set_Button_Look(int button, int highlight, const char* comment);

// 1 for values >= 0, else -1.
int Sign_Of(double value);

// One saved background rectangle: saves the screen under it and fills it
// with the window background; Restore puts the screen back.
void Save_Background_Rect(int x1, int y1, int x2, int y2);
void Restore_Background_Rect(void);

// Zoom animation: `steps` + 1 exclusive-or rectangles between the two
// boxes, each shown `delay_ms` milliseconds.  Steps below 0 restore the
// defaults, 10 steps and 15 ms.
void Set_Zoom_Animation(int steps, int delay_ms);
void Get_Zoom_Animation(int* steps, int* delay_ms);
void Animate_Zoom_Box(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1,
                      int to_x2, int to_y2);

// Pick test: 1 when (px, py) lies within the tolerance (pixels, 3 at start)
// of the segment a-b and inside its bounding box widened by the tolerance;
// 0 for a segment of zero length.
void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance(void);
int Point_Near_Segment(int ax, int ay, int bx, int by, int px, int py);

// Progress bars, at most six (slots 0..5), 8 pixels high from (x, y) over
// `length` pixels; a framed bar stands on a panel box over the saved
// background rectangle.  Create gives the slot or -1 when all six are used;
// the others ignore a slot outside 0..5 or a free one.  The share is cut to
// 0..1; a delay above 0 makes every change wait that many seconds.
int Create_Progress_Bar(int x, int y, int length, int framed);
void Set_Progress_Bar(int slot, double share);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Remove_Progress_Bar(int slot);

// A sheet centred on the screen that shows the picture (width x height
// pixels) under the title until the user closes it.
void Show_Picture_Box(const char* title, const char* picture, int width, int height);
