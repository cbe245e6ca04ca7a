// Names and bibliography of design codes (standards and Eurocode parts) and
// the version text of a program module, shared by every print list.
#pragma once

#include <cstdint>

// Number 0 to 32 of a design code.
using Design_Code_Type = int;

// Printed name of a design code, long or short, with or without its edition
// ("EC 3-1-8 (12.10)" for type 13, short, with edition).  A type without a
// name gives "".  The text lives in a static buffer until the next call.
const char* Design_Code_Name(Design_Code_Type type, int with_edition, int short_form);

// Lines of the list of standards for a design code; with the built-in German
// annex active, its national annex as well.  Fills lines[0..n-1] with
// pointers into static slots (valid until the next call) and returns n (at
// most 6).
int Design_Code_Bibliography(Design_Code_Type type, const char* lines[6]);

// Version text of a program module from <EXEC>\<module_dir>\VERSION, or none
// when EXEC is not set or the file cannot be read.  Static buffer of 256
// bytes; the caller may change characters in it.
char* Read_Version_File(const char* module_dir);

// Edition context: 1 (at start) names the older editions of DIN 1045-1 and
// the DIN-Fachberichte, 0 the newer ones.
intptr_t Set_Design_Code_Context(intptr_t value);
intptr_t Get_Design_Code_Context();

// Bibliography variant: nonzero lists the pre-standard ENV 1992-1-2 for type 10.
int Set_Bibliography_Variant(int value);
int Get_Bibliography_Variant();
