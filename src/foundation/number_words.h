// German number words, count words and enumerations for the reports, version
// texts and a pattern replacement in text files.
//
// The words come from static buffers of the module, each overwritten by the
// next call of its own function (and the lower levels by the higher ones).
#pragma once

// n from 1 to 19; 1 gives "eins" when final is non-zero, else "ein";
// "-Fehler-" outside.
const char* Number_Word_Small(unsigned n, int final);
const char* Number_Word_Tens(unsigned n);                  // 20..99, units ignored
const char* Number_Word_Below_100(unsigned n, int final);  // 21: einundzwanzig
const char* Number_Word_Below_1000(unsigned n, int final);
const char* Number_Word_Below_Million(unsigned n);  // 0 gives ""
const char* Number_Word_Below_Milliard(unsigned n);
const char* Number_Word_Lower(unsigned n);
// "Null", or the lower-case word with its first letter upper-cased.
const char* Number_Word(unsigned n);
// "keiner", "einer", "zwei" to "neun", else the digits.
const char* Count_Word(int n);

// German enumeration: {1, 2, 3, 7, 8} gives "1 bis 3, 7 und 8"; the last
// number always stands alone.  Valid until the next call.
const char* Int_List_Text(int count, const int* values);

// The version after the text's last inner blank, read as number, any
// character, number, any character, word: first, second and the first three
// characters of the word (a 4-byte field, zero-filled).  Defaults 0, 0, "???".
void Version_Text_Parse(const char* text, int* first, int* second, char* suffix);
// Second numbers first, then the first, then the suffixes: 1, 0 or -1.
int Version_Text_Compare(const char* a, const char* b);

// Replaces every occurrence of pattern by text in the file at path; the
// number of replacements.  The result is written to a fresh file beside the
// target and renamed over it only when everything was written; on any
// failure the file stays as it was and the result is 0.  The search goes on
// behind each inserted text, so text may hold the pattern.
int Text_File_Replace(const char* path, const char* pattern, const char* text);
