// Shared inside the annex module: file places and the active record.
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "annex/nad.h"
#include "platform/printf_format.h"

// Prints the items of a section body one after another and stops at the
// first failed print; result is that of the last print made.
struct Body_Printer {
    FILE* stream;
    int result = 0;
    template <typename... Args>
    void operator()(Printf_Format<Args...> format, Args... args) {
        if (result >= 0) result = Checked_Fprintf(stream, format, args...);
    }
};

// The active record (the getters of nad.h prepare it first).
NAD_Record* Active_NAD_Record();

// The getters prepare the active annex again on their next call (the
// registry or the annex state was forgotten or changed).
void NAD_Forget_Prepared_Annex();

// Forgets the annex file kept from the last load (NAD_Load reads the next
// one anew).
void NAD_Forget_Last_Load();
// What the last NAD_Load that failed was refused for ("<file>: <what>"),
// also where it was said by an earlier load of the same file and not again;
// empty after a load that succeeded.
const char* NAD_Last_Load_Fault();

// A value of an annex part as read, named by its key, and the range a
// national annex may give it.
struct NAD_Value_Range {
    const char* key;
    double value;
    double lo, hi;
};
// The first value that is not finite ("<key> = nan: keine endliche Zahl")
// or lies outside its range ("<key> = 0.001 liegt nicht zwischen 1 und 2")
// said as a read fault of the section; 1 then, else 0.
[[nodiscard]] int NAD_Check_Ranges(const char* section,
                                   std::initializer_list<NAD_Value_Range> ranges);

// Reads count reals into values[0] ... values[count - 1] as count calls of
// fscanf(s, "%lf") do, and gives the count read: fewer where a real does
// not scan (it and the reals after it keep their values, the text that
// failed staying in the stream as fscanf leaves it).  The reals as the
// annex files write most of them ("%f", "%.2f" of 0 to 9.99...) are read from the stream's buffer
// (NAD_Plain_Real), any other text as Fast_Scan_Double reads it.
int NAD_Read_Reals(FILE* s, double* values, int count);
// The plain form on the text the stream's buffer shows: blanks, a digit,
// the point, one to seven digits and a blank, where the text goes on for at
// least ten characters from the first digit.  The count of characters up
// to the blank, the value stored; 0, with nothing stored, for any other
// text (read by the general reader).
std::size_t NAD_Plain_Real(std::string_view text, double* value);
// As NAD_Read_Reals, each real into its own target.
int NAD_Read_Each_Real(FILE* s, double* const* targets, int count);
// Whether the format is "%lf" count times and nothing else.
bool NAD_Only_Reals(const char* format, std::size_t count);
// Whether the format is the conversions "%lf" (where real[i]) and "%d"
// (elsewhere) of the count items in their order, and nothing else.
bool NAD_Only_Conversions(const char* format, const bool* real, std::size_t count);
// One item as the format readers read "%lf" and "%d" (the low bits of a
// long); false when it does not scan.
bool NAD_Read_Item(FILE* s, double* target);
bool NAD_Read_Item(FILE* s, int* target);

// Scans exactly the items of the format, as Checked_Fscanf(s, format,
// targets...) == their count: false when fewer were read.  A format of
// the conversions "%lf" and "%d" alone is read item by item (reals in a
// row with NAD_Read_Each_Real): each of fscanf's directives reads one
// item, and the first that fails ends it.
template <typename... Targets>
bool NAD_Scan(FILE* s, Scanf_Format<Targets...> format, Targets... targets) {
    constexpr int kCount = int(sizeof...(Targets));
    if constexpr ((std::is_same_v<Targets, double*> && ...)) {
        if (NAD_Only_Reals(format.text, kCount)) {
            double* const list[] = {targets...};
            return NAD_Read_Each_Real(s, list, kCount) == kCount;
        }
    } else if constexpr (((std::is_same_v<Targets, double*> ||
                           std::is_same_v<Targets, int*>)&&...)) {
        static constexpr bool kReal[] = {std::is_same_v<Targets, double*>...};
        if (NAD_Only_Conversions(format.text, kReal, kCount))
            return (NAD_Read_Item(s, targets) && ...);
    }
    return Checked_Fscanf(s, format, targets...) == kCount;
}

// True when the section body that follows in the stream holds no item: the
// next key or the end follows (blanks and line ends before them).  The
// stream stays where it stands; false where its place cannot be told.
bool NAD_Body_Is_Empty(FILE* s);

// Reads the quoted annex name that follows in the stream into the record's
// name field, cut to 27 characters.
int Read_NAD_Name(FILE* stream, char (&name)[kNAD_Name_Size]);

// The EN 1992-1-1, EN 1993 and EN 1995 bodies of a block of the older
// annex list, in their order; 0 when each was read whole (a body that is
// not there keeps its defaults), 1 as soon as one stopped early.
[[nodiscard]] int Read_Legacy_Parts(FILE* stream, EC2_Params* ec2, EC3_Params* ec3,
                                    EC5_Params* ec5);
// Says that the block of the older annex list named `name` is damaged and
// left out.
void Legacy_Block_Refused(const std::string& list, const char* name);

// File places.  Names are built only from the DRAM, DATA and EXEC roots,
// fixed names and numbers; the folder and file names of an installation are
// found without regard to case.  None when the root is not set.
std::optional<std::string> User_NAD_Folder();           // <DRAM>\NADS
std::optional<std::string> Existing_User_NAD_Folder();  // none also where it is missing
// Safeguard_Proper_Version, giving the user annex folder it found or made
// (none without DRAM).
std::optional<std::string> Safeguard_User_NAD_Folder();
std::optional<std::string> User_NAD_Path(int n);                   // <DRAM>\NADS\<n>.NAD
std::optional<std::string> Builtin_NAD_Path(const char* name);     // <DATA>\NAD\<name>.NAD
std::optional<std::string> Legacy_NAD_List_Path();                 // <DRAM>\NADs-EC2.DEF
std::optional<std::string> Data_NAD_File_Path(const char* file);   // <DATA>\NAD\<file>
std::optional<std::string> User_Data_File_Path(const char* file);  // <DRAM>\<file>
// The same places of files that are read: none also where the file is
// missing (as spelt and in any other case).
std::optional<std::string> Existing_Data_NAD_File(const char* file);   // <DATA>\NAD\<file>
std::optional<std::string> Existing_User_Data_File(const char* file);  // <DRAM>\<file>
std::optional<std::string> Program_File_Path(const char* module_dir, const char* file);  // existing
// <EXEC>\<file> in the environment's form (not mapped to the host).
std::optional<std::string> Exec_File_Path(const char* file);
// Numbers n of the user annex files <n>.NAD, ascending.
std::vector<int> User_NAD_File_Numbers();

// The number of the hold of the annex files now, 0 when none: what a hold
// keeps is the hold's of that number.
unsigned long NAD_Files_Hold_Number();
// An annex file or folder was written: what the hold kept is looked for
// and read again (the hold goes on under a new number).
void NAD_Files_Written();

bool Path_Exists(const std::string& path);
bool Make_Directory(const std::string& path);
