// The GTK 3 window system (layer 2 of the design in px_canvas.h).
//
// One GTK window per property sheet (a view is a sheet whose scrollable area
// covers it), placed at the sheet's screen rectangle.  The px calls draw into
// one cairo canvas of the screen's size (NPIXEL_X x NPIXEL_Y); each window
// shows the part of it under its rectangle.  The members are GTK's own
// widgets: buttons, entries for the float and text fields, radio buttons for
// the alternatives, combo boxes for the choice lists; each scrollable area is
// a GtkDrawingArea whose draw handler runs the area's draw callback into the
// canvas and paints its rectangle.  GDK's mouse, wheel, key, close and size
// events become the sheet calls' events; an idle tick comes every 100 ms;
// the clipboard is GTK's; message boxes are GTK message dialogs.
//
// Linked only by the programs and the smoke test.
#pragma once

// Starts GTK when a display is there and no argument is "-refresh": installs
// the window system and the canvas and returns 1.  Otherwise 0, and the
// headless window system stays.
int Wrx_Gtk_Start(int* argc, char*** argv);
// Closes every window and puts the headless window system back.
void Wrx_Gtk_Stop(void);
// Runs GTK's pending work (drawing included) for at most `ms` milliseconds.
void Wrx_Gtk_Process(int ms);
// The GtkWidget* of a member of a sheet (the window for member 0); NULL when
// there is none.
void* Wrx_Gtk_Widget(int sheet, int member);
// Writes what the window of a sheet shows as a PNG file and gives its size.
// 0 done; 1 no such window or the file could not be written.
int Wrx_Gtk_Screenshot(int sheet, const char* path, int* width, int* height);
