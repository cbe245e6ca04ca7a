// The interactive run of the design program: one frameless full-window
// sheet with the toolbar (end, national annex, print settings, preview,
// print, plot, help) and a work area showing the joint's screen sketch with
// rulers in millimetres from the joint's node.
//
// The joint is edited in its input file; the window computes it, writes the
// print list and the plot file, chooses the national annex and the print
// options, feeds the separate graphics window and saves.
#pragma once

// Commands of the toolbar.
enum : int {
    kCommand_End = 1,
    kCommand_Annex = 2,
    kCommand_Print_Options = 3,
    kCommand_Preview = 4,
    kCommand_Print = 5,
    kCommand_Plot = 6,
    kCommand_Help = 7,
};

// Screen rectangle of a toolbar item (0 .. 6 in the order above), for
// scripts and tests.
struct Toolbar_Place {
    int x1, y1, x2, y2;
};
Toolbar_Place Main_Toolbar_Place(int command);

// The whole interactive run after the position's identity is set: reads the
// input file (missing: the defaults; unreadable: the "Lesefehler" box and
// the defaults), backs up the import log, sets the frame title, registers
// the close handler, shows the window and runs the main loop.  Returns the
// exit code: 1 saved, 0 ended without saving.
int Jointdesign_Interactive();

// The frame title: "Position", the position number and its title, cut to
// size - 1 bytes.
void Jointdesign_Frame_Title(char* title, int size);
