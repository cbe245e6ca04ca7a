/*
 * Exercises the helpers that edit text in place, compare file versions and read values from a
 * stream. The reading tests write a text to a temporary file, rewind it and read it back; where
 * messages matter, a Message_Capture is open meanwhile. The last two tests run each text twice,
 * once through a buffered and an unbuffered stream and once through Read_Word and fscanf, and also
 * compare the stream position, since the next reader starts there. Return values differ in sense:
 * the number readers give 1 for a refusal, Read_Word gives 1 for a word found.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/capture.h"
#include "printlist/text_utils.h"

namespace {

// One edit in place: op changes its argument, want is the text it leaves and result is its return
// value.
struct Case {
    const char* text;
    int (*op)(char*);
    const char* want;
    int result;
};

TEST(TextUtils, InPlaceOperations) {
    // The return value does not mean the same for every operation: a text of blanks gives 1 from
    // Trim_Blanks_In_Place but 0 from Remove_Blanks, and Tilde_To_Blanks gives 0 when nothing but
    // blanks comes out.
    const Case cases[] = {
        {"  ab ", Trim_Blanks_In_Place, "ab", 1},
        {"   ", Trim_Blanks_In_Place, "", 1},
        {"", Trim_Blanks_In_Place, "", 0},
        {" a b c ", Remove_Blanks, "abc", 1},
        {"   ", Remove_Blanks, "", 0},
        {"IPE~300", Tilde_To_Blanks, "IPE 300", 1},
        {"~~", Tilde_To_Blanks, "  ", 0},
        {"", Tilde_To_Blanks, "", 0},
        {"LK 1 max", Blanks_To_Tilde, "LK~1~max", 1},
    };
    for (const auto& c : cases) {
        // op writes into its argument, so it gets a copy of the literal. The string keeps its old
        // size when op shortens the text, so the comparison goes through c_str() and ends at the
        // terminator.
        std::string s = c.text;
        EXPECT_EQ(c.op(s.data()), c.result) << '"' << c.text << '"';
        EXPECT_STREQ(s.c_str(), c.want) << '"' << c.text << '"';
    }
}

TEST(TextUtils, FieldOperations) {
    char field[8] = "abc";
    // The size counts the terminator: 6 pads to five characters, and 3 cuts the text to two.
    Pad_String_With_Blanks(field, 6);
    EXPECT_STREQ(field, "abc  ");
    Pad_String_With_Blanks(field, 3);
    EXPECT_STREQ(field, "ab");

    // The byte 0x84 lies outside ASCII and stays as it is.
    char name[16] = "hea 200 \x84";
    String_To_Upper(name);
    EXPECT_STREQ(name, "HEA 200 \x84");

    char empty[8] = "";
    Replace_Field_Text(empty, "S355", sizeof empty);
    EXPECT_STREQ(empty, "") << "an empty field stays empty";
    // Five bytes hold four characters and the terminator, so the new text is cut after S355.
    char grade[5] = "S235";
    Replace_Field_Text(grade, "S355 J2", sizeof grade);
    EXPECT_STREQ(grade, "S355");
}

TEST(TextUtils, FileVersion) {
    EXPECT_EQ(Check_File_Version(7, 7, 0), 1);
    EXPECT_EQ(Check_File_Version(8, 7, 2), 0);
    // The mode is registered by address, so the registration is taken back at the end of the test,
    // before refresh goes out of scope.
    const int refresh = 1;
    Register_Refresh_Mode(&refresh);
    EXPECT_EQ(Check_File_Version(8, 7, 0), 0);
    Register_Refresh_Mode(nullptr);
}

// One value as a reader finds it: a number that is not finite, an integer
// beyond int (which "%d" would wrap: 2^32 + 1 into 1, -10^20 into 0) or
// outside its range is refused with the section and field named, and the
// value keeps what it held.
TEST(TextUtils, ValuesAreReadFiniteAndInsideTheirRanges) {
    // integer selects Read_Bounded_Int with the range 0 to 9 instead of Read_Finite_Real; read
    // tells whether the value is accepted.
    struct Case {
        const char* text;
        bool integer;
        bool read;
        const char* said;  // part of the message of a refusal
    };
    // 1e999 is well formed but overflows to infinity, so it is refused like inf. The sign and the
    // payload of a nan do not show in the message.
    const Case cases[] = {
        {" 12.5", false, true, ""},
        {" -1e300", false, true, ""},
        {" nan", false, false, "Teil: Feld = nan: keine endliche Zahl"},
        {" -NAN(0x7)", false, false, "Feld = nan: keine endliche Zahl"},
        {" inf", false, false, "Feld = inf: keine endliche Zahl"},
        {" -Infinity", false, false, "Feld = -inf: keine endliche Zahl"},
        {" 1e999", false, false, "Feld = inf: keine endliche Zahl"},
        {" x", false, false, "Teil: Feld: unvollst"},
        {"", false, false, "Feld: unvollst"},
        {" 7", true, true, ""},
        {" -7", true, false, "Feld = -7 liegt nicht zwischen 0 und 9"},
        {" 10", true, false, "Feld = 10 liegt nicht zwischen 0 und 9"},
        {" 4294967297", true, false, "Feld = 4294967297 liegt nicht"},
        {" -99999999999999999999", true, false, "liegt nicht zwischen 0 und 9"},
        {" 99999999999999999999", true, false, "liegt nicht zwischen 0 und 9"},
        {" nan", true, false, "Feld: unvollst"},
        // A number runs to the next blank: what follows it is said with
        // this field, not read as the next value.
        {" 2.5", true, false, "Teil: Feld: keine ganze Zahl"},
        {" 2e3", true, false, "Feld: keine ganze Zahl"},
        {" 2,5", true, false, "Feld: keine ganze Zahl (Dezimalkomma)"},
        {" 2,5", false, false, "Teil: Feld: Dezimalkomma statt Dezimalpunkt"},
        {" 12.5x", false, false, "Feld: unvollst"},
        {" 7\n", true, true, ""},
        {" 2.5\t", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FILE* f = std::tmpfile();
        std::fputs(c.text, f);
        // A stream open for both directions has to be repositioned between writing and reading.
        std::rewind(f);
        Message_Capture window;
        // Both variables start at 3, so a refused read that stored something would show.
        int i = 3;
        double d = 3.0;
        const int failed = c.integer ? Read_Bounded_Int(f, &i, 0, 9, "Teil", "Feld")
                                     : Read_Finite_Real(f, &d, "Teil", "Feld");
        std::fclose(f);
        EXPECT_EQ(failed, c.read ? 0 : 1);
        if (!c.read) {
            EXPECT_EQ(i, 3);
            EXPECT_EQ(d, 3.0);
            EXPECT_NE(window.Text().find(std::string("Lesefehler: Teil: ")), std::string::npos)
                << window.Text();
            EXPECT_NE(window.Text().find(c.said), std::string::npos) << window.Text();
        } else {
            EXPECT_EQ(window.Text(), "");
        }
    }
    // The limits belong to the range: 0 passes in 0 to 1, and INT_MIN passes as its own lower
    // limit.
    EXPECT_EQ(Check_Read_Ints("Teil", {{"a", 0, 0, 1}, {"b", INT_MIN, INT_MIN, INT_MAX}}), 0);
    EXPECT_EQ(Check_Read_Reals("Teil", {{"a", 0.0}, {"b", -1e308}}), 0);
}

// The readers look at the stream's buffer before they read: where the
// buffer shows what follows and where they read character by character
// (an unbuffered stream), they give the same result, say the same and
// leave the stream at the same place.
TEST(TextUtils, ReadersSameWithAndWithoutTheBufferInView) {
    enum Op { kValue_In_Line, kLine_End, kWord, kReal, kInt };
    struct Case {
        const char* text;
        Op op;
    };
    // Thirty letters meet a buffer of 26 bytes: 25 fit and five stay in the stream. long_case
    // needs a name of its own because the table keeps just the pointer from c_str().
    const std::string long_word(30, 'w');
    const std::string long_case = " " + long_word + " x";
    const Case cases[] = {
        {" \t 1.5 2", kValue_In_Line},
        {"  \r\n 2", kValue_In_Line},
        {"   ", kValue_In_Line},
        {"", kValue_In_Line},
        {"x", kValue_In_Line},
        {" \t\r\n 7", kLine_End},
        {"  8\n", kLine_End},
        {"  ", kLine_End},
        {"\n", kLine_End},
        {" \n S355~J2 rest", kWord},
        {long_case.c_str(), kWord},
        {"\t\xFF\x82~ ", kWord},
        {"  ab\x01c d", kWord},
        {"ab", kWord},
        {"  \n ", kWord},
        {" 12.5 3", kReal},
        {" 12.5\n", kReal},
        {" 2,5 1", kReal},
        {" 12.5x", kReal},
        {" 7", kInt},
        {" 7 8", kInt},
        {" 2.5 ", kInt},
        {" 2e3\n", kInt},
        {" 12 3", kInt},
        {" -1\n", kInt},
        {" -0.0 1", kReal},
        {" 1e400 1", kReal},
        {" nan 1", kReal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // What a caller can observe of one read: the return value, where the stream stands and
        // what comes next, the message and the stored value.
        struct Outcome {
            int result = 0;
            long at = 0;
            int next = 0;
            std::string said, word;
            double real = 0.0;
            int integer = 0;
        };
        // Runs the case on a fresh file, so that the buffering is the one difference between the
        // two outcomes.
        const auto run = [&c](bool buffered) {
            std::FILE* f = std::tmpfile();
            // setvbuf has to come before any other operation on the stream.
            if (!buffered) std::setvbuf(f, nullptr, _IONBF, 0);
            std::fputs(c.text, f);
            std::rewind(f);
            // For the empty text getc gives EOF, which ungetc does not push back.
            if (buffered) std::ungetc(std::getc(f), f);  // the buffer filled
            Message_Capture window;
            Outcome o;
            char word[26] = {};
            switch (c.op) {
                case kValue_In_Line:
                    o.result = Read_Value_In_Line(f, "Teil", "Feld");
                    break;
                case kLine_End:
                    o.result = Read_Line_End(f, "Teil", "Feld");
                    break;
                case kWord:
                    o.result = Read_Word(f, word, sizeof word);
                    break;
                case kReal:
                    o.result = Read_Finite_Real(f, &o.real, "Teil", "Feld");
                    break;
                case kInt:
                    o.result = Read_Bounded_Int(f, &o.integer, 0, 9, "Teil", "Feld");
                    break;
            }
            o.word = word;
            // The position is taken before getc, which would move it on by one.
            o.at = std::ftell(f);
            o.next = std::getc(f);
            o.said = window.Text();
            std::fclose(f);
            return o;
        };
        const Outcome a = run(true), b = run(false);
        EXPECT_EQ(a.result, b.result);
        EXPECT_EQ(a.at, b.at);
        EXPECT_EQ(a.next, b.next);
        EXPECT_EQ(a.said, b.said);
        EXPECT_EQ(a.word, b.word);
        // A refused nan leaves 0.0 on both sides; a stored nan would not even equal itself.
        EXPECT_EQ(a.real, b.real);
        EXPECT_EQ(a.integer, b.integer);
    }
}

// Read_Word reads as fscanf's "%25s" does: blanks before the word skipped,
// a longer word cut with its rest left in the file.
TEST(TextUtils, WordsReadAsScanfReadsThem) {
    const std::string long_word(30, 'w');
    for (const std::string& text :
         {std::string(" \n S355~J2 rest"), std::string("abc"), " " + long_word + " x",
          std::string("\t\xFF\x82~ "), std::string(""), std::string("  \n ")}) {
        std::FILE* a = std::tmpfile();
        std::FILE* b = std::tmpfile();
        std::fputs(text.c_str(), a), std::fputs(text.c_str(), b);
        std::rewind(a), std::rewind(b);
        // The width 25 in the format is sizeof word - 1. Both buffers start zeroed, so they
        // compare equal when no word is found.
        char word[26] = {}, scanned[26] = {};
        const int read = Read_Word(a, word, sizeof word);
        // fscanf gives EOF, not 0, when the file ends before a word, so its result is folded to 1
        // or 0.
        EXPECT_EQ(read, std::fscanf(b, "%25s", scanned) == 1 ? 1 : 0) << text;
        EXPECT_STREQ(word, scanned) << text;
        // Equal positions show that the rest of a cut word, or the blank after a whole one, was
        // left unread.
        EXPECT_EQ(std::ftell(a), std::ftell(b)) << text;
        std::fclose(a), std::fclose(b);
    }
}

}  // namespace
