// Editing in view areas: what a page does with the pending mouse and key
// input after every return of the sheet loop (Edit_Prop_Sheet).
//
// Edit_View_Area waits while the mouse hovers (hover pictures, cursor
// shapes and hover texts), then handles a click (check boxes, radio
// buttons, selectable texts, buttons, image buttons, the fields with their
// line editors and drop-down lists, the multi-line editor) or a bound short
// key.  After a field taken with the key that goes on, the following fields
// are edited in turn, each scrolled into view first.
#pragma once

// 1 when a value, a selection, a button or a bound short key was handled;
// 0 when nothing happened, for an invalid or free slot, and after the
// multi-line editor ended.
int Edit_View_Area(int slot);
// The hover wait of an area alone (the table editor runs it before its own
// mouse handling).
void Wait_In_View_Area(int slot);
// With a non-zero first line shows the text (lines split at line feeds)
// in a box below the mouse, line k at k line heights from the box's top
// counting from first_line; with 0 hides the text shown.  NULL: nothing.
void Show_Hover_Text(const char* text, int first_line);

// The field editors work on a copy of at most this many bytes with the end.
inline constexpr int VIEW_EDIT_BUFFER = 512;
