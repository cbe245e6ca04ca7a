// Small in-place string operations of the record readers and writers, and
// the check that refuses a file written by a newer program version.
//
// "~" stands for a blank wherever a text must stay one word: in the joint
// file, in the print options' preface and on the viewer's command line.
#pragma once

#include <cstdio>
#include <initializer_list>

// 1 when file_version is not above program_version.  Otherwise 0, after the
// message of the kind in the environment's message window (kind 0 input
// file, 2 silent, any other an import file); no message in refresh mode.
[[nodiscard]] int Check_File_Version(double file_version, double program_version, int kind);

// The readers of file sections keep one contract: a read that fails returns
// 1, says what was wrong and leaves the caller's record as it was (they read
// into a copy and commit it at the end).
//
// The version at the head of a section: an integer of at most nine digits
// after blanks.  1 with *version set when it lies in 0..program_version;
// else 0 after the fault is said: a newer version by Check_File_Version
// (kind), a missing, negative or overflowing one by Section_Read_Fault.
[[nodiscard]] int Read_Section_Version(FILE* file, int program_version, int kind,
                                       const char* section, int* version);
// Says in the message window (standard error when headless) that the named
// section could not be read and why: "Lesefehler: <section>: <what>".
// Returns 1, the readers' failure code.
int Section_Read_Fault(const char* section, const char* what);
// Section_Read_Fault for values that are missing or no numbers.
int Section_Short_Read(const char* section);
// Numbers of a record as read, named by their fields.  Check_Read_Reals
// returns 0 when every value is finite; otherwise it says the first that is
// not ("<section>: <field> = nan: keine endliche Zahl") and returns 1.
// Check_Read_Ints returns 0 when every value lies in its range lo..hi;
// otherwise it says the first that does not and returns 1.
struct Read_Real_Field {
    const char* name;
    double value;
};
struct Read_Int_Field {
    const char* name;
    long value;
    long lo;
    long hi;
};
[[nodiscard]] int Check_Read_Reals(const char* section,
                                   std::initializer_list<Read_Real_Field> fields);
[[nodiscard]] int Check_Read_Ints(const char* section,
                                  std::initializer_list<Read_Int_Field> fields);
// One number read by fscanf and checked as above: 1 when it is missing
// (said as a short read naming the field), not finite or outside lo..hi,
// or when it is not ended by a blank, a line end or the file's end (a real
// in an integer field, a decimal comma: said with this field).
// The integer is read wide, so a number beyond int is refused, not wrapped;
// outside lo..hi with out_of_range set, that text is said instead.
[[nodiscard]] int Read_Finite_Real(FILE* file, double* value, const char* section,
                                   const char* field);
[[nodiscard]] int Read_Bounded_Int(FILE* file, int* value, int lo, int hi, const char* section,
                                   const char* field, const char* out_of_range = nullptr);
// Line-wise reading of a text whose lines hold a fixed set of values.
// Read_Value_In_Line, before a value that is not the first of its line: 1
// after the fault is said ("<field>: die Zeile endet vor diesem Wert")
// when the line ends first.  Read_Line_End, after the last value of a
// line (`field`): the line end is taken; 1 after the fault is said when
// the line holds more ("<field>: danach steht noch ein Wert").  Blanks, tabs and carriage returns
// are skipped.
[[nodiscard]] int Read_Value_In_Line(FILE* file, const char* section, const char* field);
[[nodiscard]] int Read_Line_End(FILE* file, const char* section, const char* field);
// What Read_Value_In_Line (where in_line) and then Read_Finite_Real or
// Read_Bounded_Int (without out_of_range) read where all is well and the
// stream's buffer shows the number and the blank after it: true with the
// value stored and the characters taken; false, with nothing stored, taken
// or said, where those readers are to read it (and say what is wrong).
[[nodiscard]] bool Read_Buffered_Real(FILE* file, double* value, bool in_line);
[[nodiscard]] bool Read_Buffered_Int(FILE* file, int* value, int lo, int hi, bool in_line);
// What Read_Line_End reads where the buffer shows the line's end: true
// with the blanks and the line feed taken; false, with nothing taken,
// where Read_Line_End is to read on.
[[nodiscard]] bool Read_Buffered_Line_End(FILE* file);
// A count of a record's text, refused (1) when it does not scan or lies
// outside 0..max, the size of the array it indexes; a count out of range is
// said ("Lesefehler: <section>: Anzahl ...").
[[nodiscard]] int Read_Section_Count(FILE* file, int* count, int max, const char* section);
// One word as fscanf's "%s" reads it, of at most size - 1 bytes (the rest
// of a longer word stays in the file): 1 when a word was read into text,
// ended; 0 at the end of the file.
[[nodiscard]] int Read_Word(FILE* file, char* text, int size);
// A run of values read in order by the two above: an integer (any int by
// default) or a real.  0 when every one was read, else 1 after the first
// fault was said; the values before it are set.
struct Read_Field {
    const char* name;
    int* integer;
    double* real;
    int lo;
    int hi;
};
inline Read_Field Int_Field(const char* name, int* value, int lo = -2147483647 - 1,
                            int hi = 2147483647) {
    return {name, value, nullptr, lo, hi};
}
inline Read_Field Real_Field(const char* name, double* value) {
    return {name, nullptr, value, 0, 0};
}
[[nodiscard]] int Read_Fields(FILE* file, const char* section,
                              std::initializer_list<Read_Field> fields);

// The readers' contract in one place: read_text, any callable (FILE*, R*)
// -> int, reads into a copy of *r (nonzero on any failure) and only a
// complete read is committed, so a failed read leaves the caller's record
// as it was.  A failure that neither a version check nor a nested reader
// has said is said as a short read of the section.  1 for a null argument.
template <class R, class Read_Text>
[[nodiscard]] int Read_Committed(FILE* file, R* r, const char* section, Read_Text read_text);
// How many read faults this thread has said so far (Section_Read_Fault and
// the refusals of Read_Section_Version): a reader that nests others says its
// own fault only when none of them has said one.
unsigned long Section_Faults_Said();
// While one lives, the read faults of this thread name the line of `file`
// at which reading stopped ("Lesefehler: <section>: <what> (Zeile 12)"),
// counted from the file's start; a stream without positions (a pipe) is
// named without.  The reader of a whole file holds one.
class Read_Fault_Lines {
  public:
    explicit Read_Fault_Lines(FILE* file);
    ~Read_Fault_Lines();
    Read_Fault_Lines(const Read_Fault_Lines&) = delete;
    Read_Fault_Lines& operator=(const Read_Fault_Lines&) = delete;

  private:
    FILE* previous_;
};
// The line (from 1) of the file's position, 0 when it cannot be told.
long File_Line_Of_Position(FILE* file);
// The text of the last fault Section_Read_Fault said on this thread
// ("<section>: <what>"), empty before the first.
const char* Last_Section_Fault();

// The shell's refresh-mode flag, registered by the program at start-up
// (refresh mode shows no message boxes).  Null: not in refresh mode.
void Register_Refresh_Mode(const int* refresh_mode);
// 1 while the registered refresh-mode flag is set, else 0.
int In_Refresh_Mode();
// Whether a refresh-mode flag is registered.
bool Refresh_Mode_Registered();

// Every "~" becomes a blank; 0 for an empty text or one made only of "~".
int Tilde_To_Blanks(char* text);
// Every blank becomes "~"; 1.
int Blanks_To_Tilde(char* text);
// Removes the trailing, then the leading blanks; 0 for an empty text, else 1.
int Trim_Blanks_In_Place(char* text);
// The blanks at the end, then those at the beginning removed (the rest
// moves to the front), in place.  Null: nothing.
void Trim_Trailing_Blanks(char* text);
// Trims, then removes every remaining blank; 0 when nothing is left, else 1.
int Remove_Blanks(char* text);
// Exactly n - 1 characters afterwards: padded with blanks or cut.
void Pad_String_With_Blanks(char* text, int n);
// Letters a to z upper-cased; other bytes stay.
void String_To_Upper(char* text);
// When source, the field's current text and n - 1 are all non-empty, copies
// at most n - 1 characters of source into the field; otherwise nothing.
void Replace_Field_Text(char* field, const char* source, int n);

template <class R, class Read_Text>
int Read_Committed(FILE* file, R* r, const char* section, Read_Text read_text) {
    if (!file || !r) return 1;
    const unsigned long said = Section_Faults_Said();
    R copy = *r;
    if (read_text(file, &copy)) {
        if (Section_Faults_Said() == said) Section_Short_Read(section);
        return 1;
    }
    *r = copy;
    return 0;
}
