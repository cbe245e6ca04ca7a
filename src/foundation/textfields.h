// Lexical conventions of the text files: strings between the guillemets
// 0xAE and 0xAF (« » in code page 850) or other delimiters, keyword lines
// that open a section, and fixed-width text fields.
#pragma once

#include <cstdio>

// Hands the program's stream functions to the environment (WRX_STDIO_FCT),
// so that its layout calls act on the program's open files.  Called once at
// start, before any print-list output.
void Set_WRX_Stdio_Table();

constexpr int kQuotedStringSize = 100;  // a guillemet string keeps 99 characters

// Reads characters until one that is not tab, line feed or blank; returns it
// (EOF included), consumed.
int Skip_Blanks(FILE* file);
// Reads «...» into buffer (at least 100 bytes); the number of characters
// stored, 0 and an empty buffer when no string follows.
int Read_Quoted_String(FILE* file, char* buffer);
// Writes «string» without line end; 0 written, 1 for a NULL file or a failed write.
int Write_Quoted_String(FILE* file, const char* string);
// Reads open...close into buffer of size bytes (a longer string is cut, the
// rest up to the closing character skipped); the number stored, -1 for a
// NULL buffer or file or size <= 0.
int Read_Delimited_String(FILE* file, char* buffer, int size, int open, int close);
int Write_Delimited_String(FILE* file, const char* string, int open, int close);

enum Trim_Flags { kTrimLeading = 1, kTrimTrailing = 2, kPadBlanks = 4 };
// Removes leading (flag 1) and trailing (flag 2) white space in place; the new length.
int Trim_String(char* string, int flags);
// Fills a field of width bytes (at most width-1 characters) from source,
// trimmed by flags 1 and 2, padded with blanks to width-1 by flag 4; its length.
int Copy_String_Field(const char* source, char* field, int width, int flags);

// 1 when a line beginning with keyword is found (the file then stands at the
// start of the next line); 0 at the end of the file or for a NULL/empty argument.
int Find_Line_Key(FILE* file, const char* keyword, int rewind_first);
// Consumes the rest of the line with its line end; the last character read.
int Skip_Rest_Of_Line(FILE* file);
// Reads one line into buffer (a longer line is cut, its rest skipped); the
// number of characters stored plus 1, -1 for a NULL buffer or size < 1.
int Read_Line(FILE* file, char* buffer, int size);
