// The sheet "Ausdrucksteuerung": the print options of a joint edited in
// place (the toolbar's print settings command).
#pragma once

#include "printlist/print_options.h"

// Runs the sheet on the record; OK and cancel alike keep every change, which
// is made in the record at once.  Returns 0.
int Edit_Print_Options(Print_Options* options);
// When the preface button was pressed: the preface editor "Vorbemerkungen"
// on a copy of the preface; the text it gives back becomes the preface when
// it has more than 4 characters, else there is none.  A cancelled editor
// gives the copy back, so the preface stays.  Then, always, the preface
// lines are broken and counted.  1 when the button had been pressed, else 0.
int Print_Options_Preface_Action(Print_Options* options);
// The preface button's flag (set by a click on "Vorbemerkungen").
extern int Print_Options_Preface_Button;
// The page of the sheet in the view area, rebuilt from scratch.
void Build_Print_Options_Page(int slot, Print_Options* options);
