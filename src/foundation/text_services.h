// Small text routines of the dialogs, tool clients and file readers:
// keyword lines, lines and guillemet texts of a file, blanks, the German
// special characters between Windows ANSI, code page 850 and HTML, file-name
// checks, and the line breaking of a text to a pixel width.
//
// Routines that return a text return a static buffer of their own (512
// bytes) that the next call of the same routine overwrites: copy it before
// calling the same routine again in one statement.
#pragma once

#include <cstdio>

// Rewinds the file and reads its lines (at most 510 characters each) until
// one begins with keyword; then the file stands after that line.  1 found,
// 0 not.  When value is given and an integer follows the keyword on that
// line, it is stored there.
int Find_Keyword_Line(const char* keyword, FILE* file, int* value);
// One line of at most size - 1 characters without its line feed; null for a
// null buffer or file, a size below 1 or the end of the file.
char* Read_Text_Line(char* buffer, int size, FILE* file);
// Reads bytes until one that is not a tab, line feed or blank and returns it
// (EOF at the end or for NULL).
int Skip_White(FILE* file);
// Size of the buffer of Read_Guillemet_String.
inline constexpr int Guillemet_Text_Size = 256;
// Skips tabs, line feeds and blanks; when « follows, reads up to » or the end
// of the file (at most 255 bytes) into buffer (256 bytes) and returns the
// number; anything else is consumed and gives -1.
int Read_Guillemet_String(FILE* file, char* buffer);

// The text (at most 511 characters) without leading and trailing blanks.
const char* Trim_Blanks(const char* text);
// Length without trailing blanks.
int Trimmed_Length(const char* text);
// The text cut or padded with blanks to length characters (0..511).
const char* Pad_With_Blanks(const char* text, int length);
// In place: blanks to "?", or "?" to blanks; the length of the text.
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);

// German umlauts and ß from Windows ANSI to code page 850 and back (copies
// of at most 511 characters).
const char* Ansi_To_Oem_Umlauts(const char* text);
const char* Oem_To_Ansi_Umlauts(const char* text);
// Code page 850 umlauts and ß as HTML entities ("&auml;" ...); the output
// stops after the character that takes it beyond 503 characters.
const char* Oem_To_Html_Entities(const char* text);
// Copy (at most 511 characters) with every ' as the ANSI acute accent 180.
const char* Apostrophes_To_Accents(const char* text);

// 1 when name is a valid file name (empty included); 0 for "." and ".." and
// for names with one of \ / : * ? " < > |, with a message box when
// show_message is set.
int Check_File_Name(const char* name, int show_message);

// ---- Line breaking to a pixel width -------------------------------------------

// Width in pixels of the print-list wrapping (Wrap_Text_Line); 600 at start.
extern int Wrap_Line_Width;

// Pixel width of the first n characters of a text.
using Text_Measure = int (*)(const char* text, int n);

// Length of the next line of text wrapped to width pixels: it fits the width
// or ends after the last blank that does; at least one character.  text must
// not be empty nor begin with a line feed.
int Wrap_Next_Line_Length(const char* text, int width, Text_Measure measure);
