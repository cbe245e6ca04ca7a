// Small building blocks of the main window and its pages: check callbacks
// of number fields, bitmap and caption buttons, the end menu, a query box
// whose content a callback draws, the utilisation bar and the text naming
// the programs that internal forces can be imported from.
//
// Buttons report a click through the caller's int flag: a page is rebuilt
// after every edit step, so each button call comes once per build.  A click
// stores the flag's address in the button kind's cell; the next build that
// passes the same flag sets it to 1 (the up/down buttons: 1 upper, 2 lower)
// and clears the cell.  The caller tests the flag right after the call and
// clears it.  Every button call returns the flag pointer.
#pragma once

// Check callbacks of number fields: correct the value in place.
double* Clamp_Nonnegative(double* value);    // below 0 -> 0
double* Clamp_At_Least_One(double* value);   // below 1 -> 1
double* Clamp_To_Unit_Range(double* value);  // into 0..1
double* Make_Positive(double* value);        // below 0 -> its negation

// "act_but.bmp" over (x - 20, y - 9)-(x - 7, y + 4); a non-empty label is
// written at (x, y) and clicked with the bitmap unless no_label is 1.
int* Add_Action_Button(int area, int x, int y, int* flag, const char* label, int no_label);
// As Add_Action_Button with "work_but.bmp".
int* Add_Work_Button(int area, int x, int y, int* flag, const char* label);
// "updown_but.bmp" over (x, y - 12)-(x + 15, y + 5): upper half 1, lower 2.
int* Add_Up_Down_Buttons(int area, int x, int y, int* flag);
// A button over the rectangle; a non-empty caption is its hover text.
int* Add_Caption_Button(int area, int x1, int y1, int x2, int y2, int* flag, const char* caption);

// The end menu "BEARBEITUNG BEENDEN": the chosen state (two states: 1 save
// and end, 0 end without saving; application 166 three: 1 compute and
// save, 2 save without computing, 0 do not save), -1 when cancelled.
int Edit_End_Menu(void);
// The end menu and the query box each reopen where the user left them; this
// makes both open centred on the screen again.
void Forget_Dialog_Positions(void);

// Draws the content of a query box from (x, y) down and may advance *y.
using Query_Box_Draw = int* (*)(int area, int x, int* y, void* user);
// Mode below 0: an information box "Info" with only the cancel button;
// 0 and above "Nachfrage": modes 0 and 1 also with the confirm button
// (mode 1 puts the mouse on it).  1 when confirmed, 0 when cancelled.
int Show_Query_Box(int mode, int width, int height, const char* help_key, void* user,
                   Query_Box_Draw draw);

// The utilisation bar, 100 pixels from x over the rows y - 9 to y: the
// share in green, or a red box "xxxxxxxxxxxx" for a share outside 0..1.
void Draw_Utilisation_Bar(int area, int x, int y, double share);

// The four lines naming the programs that internal forces come from.
const char* Get_Force_Import_Sources_Text(void);
