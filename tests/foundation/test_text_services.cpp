#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/text_services.h"
#include "platform/wrx_messages.h"

namespace {

// A scratch file holding the given bytes, positioned at its start.
struct Text_File {
    FILE* f = std::tmpfile();
    explicit Text_File(const std::string& bytes) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    ~Text_File() { std::fclose(f); }
};

TEST(TextServices, FindKeywordLine) {
    Text_File t("HEADER 3\nMULTICUT 12 x\nRESULTS\nnext line\n" + std::string(600, 'a') +
                "RESULTS 9\nEND\n");
    int value = -1;
    EXPECT_EQ(Find_Keyword_Line("MULTICUT", t.f, &value), 1);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(Find_Keyword_Line("END", t.f, nullptr), 1);
    value = -1;
    EXPECT_EQ(Find_Keyword_Line("RESULTS", t.f, &value), 1) << "found again from the start";
    EXPECT_EQ(value, -1) << "no number after the keyword";
    char line[32];
    EXPECT_STREQ(Read_Text_Line(line, sizeof line, t.f), "next line");
    EXPECT_EQ(Find_Keyword_Line("MISSING", t.f, nullptr), 0);
    EXPECT_EQ(Find_Keyword_Line("aRESULTS", t.f, nullptr), 0)
        << "the rest of a long line is no line start";
}

// The search sees the lines as fgets gives them whether the stream's
// buffer shows them or not: the same answer, value and place after it for
// lines of 509 to 512 characters (the rest of one longer than 510 is no
// line start), a NUL byte in a line (the text fgets gives ends there, and
// the line after is then taken for the rest of that line), the keyword in
// a line's rest and as the last line without its line feed.  (The first
// line fgets reads whole: the buffer is filled by it.)  Buffers of the
// whole file are passed over in one search.
TEST(TextServices, FindKeywordLineSameWithAndWithoutTheBuffer) {
    std::string text = "HEAD 1\n\nKEYx\n";
    for (std::size_t n : {509u, 510u, 511u, 512u})
        text += std::string(n, 'a') + "\nKEY " + std::to_string(n) + "\n";
    text += std::string(510, 'b') + "KEY 7\nx";
    text += std::string("\0", 1) + "\nKEY 8\nKE";
    const std::string with_nul_before = std::string("x\na\0b\nKEY 9\nKEY 10\n", 18);
    for (const std::string& t : {text, text + "\nKEY 11", with_nul_before, std::string("KEY")}) {
        struct Outcome {
            int found = 0, value = -1;
            long at = 0;
        };
        const auto run = [&t](std::size_t buffer, const char* keyword) {
            std::FILE* f = std::tmpfile();
            std::fwrite(t.data(), 1, t.size(), f);
            std::rewind(f);
            // The C library takes a buffer's size only with the buffer.
            std::vector<char> space(buffer);
            if (buffer == 0)
                std::setvbuf(f, nullptr, _IONBF, 0);
            else
                std::setvbuf(f, space.data(), _IOFBF, buffer);
            Outcome o;
            o.found = Find_Keyword_Line(keyword, f, &o.value);
            o.at = std::ftell(f);
            std::fclose(f);
            return o;
        };
        // Also keywords the buffered search leaves to the loop (a line feed
        // in it, longer than a line fgets gives) and the empty one.
        const std::string long_keys[] = {std::string(510, 'a'), std::string(511, 'a')};
        for (const char* keyword :
             {"KEY", "KEY 5", "KE", "x", "HEAD", "MISSING", "", "b", "10", "\nKEY", "KEY 8\nKE",
              "KEYx\n", long_keys[0].c_str(), long_keys[1].c_str()}) {
            const Outcome plain = run(0, keyword);
            for (std::size_t buffer : {7u, 64u, 600u, 4096u}) {
                const Outcome o = run(buffer, keyword);
                EXPECT_EQ(o.found, plain.found) << keyword << " " << buffer;
                EXPECT_EQ(o.value, plain.value) << keyword << " " << buffer;
                EXPECT_EQ(o.at, plain.at) << keyword << " " << buffer;
            }
        }
    }
}

TEST(TextServices, ReadLinesAndGuillemetTexts) {
    Text_File t(
        "  \xAE\xAF\n\t\xAE"
        "Stahlbau 1\xAF x \xAE" +
        std::string(300, 'q') + "\xAF");
    char buf[Guillemet_Text_Size];
    EXPECT_EQ(Read_Guillemet_String(t.f, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Guillemet_String(t.f, buf), 10);
    EXPECT_STREQ(buf, "Stahlbau 1");
    EXPECT_EQ(Read_Guillemet_String(t.f, buf), -1) << "a text must begin with the guillemet";
    EXPECT_EQ(Read_Guillemet_String(t.f, buf), 255);
    EXPECT_EQ(std::string(buf), std::string(255, 'q'));

    char line[4];
    Text_File lines("abcdef\n");
    EXPECT_STREQ(Read_Text_Line(line, sizeof line, lines.f), "abc");
    EXPECT_EQ(Read_Text_Line(nullptr, 4, lines.f), nullptr);
    EXPECT_EQ(Read_Text_Line(line, 0, lines.f), nullptr);
}

TEST(TextServices, BlanksAndFields) {
    EXPECT_STREQ(Trim_Blanks("  ab c  "), "ab c");
    EXPECT_STREQ(Trim_Blanks("    "), "");
    EXPECT_EQ(std::string(Trim_Blanks(std::string(600, 'x').c_str())), std::string(511, 'x'));
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("   "), 0);
    EXPECT_STREQ(Pad_With_Blanks("abc", 5), "abc  ");
    EXPECT_STREQ(Pad_With_Blanks("abcdef", 3), "abc");
    EXPECT_EQ(std::string(Pad_With_Blanks("a", 900)).size(), 511u);
    EXPECT_STREQ(Pad_With_Blanks("a", -2), "");

    char text[] = "HEA 200 S";
    EXPECT_EQ(Blanks_To_Question_Marks(text), 9);
    EXPECT_STREQ(text, "HEA?200?S");
    Question_Marks_To_Blanks(text);
    EXPECT_STREQ(text, "HEA 200 S");
}

TEST(TextServices, GermanCharacters) {
    const std::string ansi = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC Tr\xE4ger";
    const std::string oem = "\x8E\x99\x9A\xE1\x84\x94\x81 Tr\x84ger";
    EXPECT_EQ(std::string(Ansi_To_Oem_Umlauts(ansi.c_str())), oem);
    EXPECT_EQ(std::string(Oem_To_Ansi_Umlauts(oem.c_str())), ansi);
    EXPECT_STREQ(Oem_To_Html_Entities("Tr\x84ger Gr\x94\xE1"
                                      "e"),
                 "Tr&auml;ger Gr&ouml;&szlig;e");
    EXPECT_EQ(std::string(Oem_To_Html_Entities(std::string(600, 'a').c_str())).size(), 504u);
    EXPECT_EQ(std::string(Oem_To_Html_Entities(std::string(600, '\xE1').c_str())).size(), 504u);
    EXPECT_STREQ(Apostrophes_To_Accents("l'eau"),
                 "l\xB4"
                 "eau");
}

TEST(TextServices, FileNames) {
    Clear_Message_Answers();
    FILE* sink = std::tmpfile();
    Set_Headless_Message_Stream(sink);
    EXPECT_EQ(Check_File_Name("", 1), 1);
    EXPECT_EQ(Check_File_Name("P001_01.INP", 1), 1);
    EXPECT_EQ(Check_File_Name("a:b", 0), 0);
    EXPECT_EQ(std::ftell(sink), 0) << "no message without the switch";
    EXPECT_EQ(Check_File_Name("..", 1), 0);
    EXPECT_GT(std::ftell(sink), 0);
    EXPECT_EQ(Check_File_Name("x|y", 0), 0);
    Set_Headless_Message_Stream(nullptr);
    std::fclose(sink);
}

TEST(TextServices, NextWrappedLine) {
    // Every character 10 pixels wide.
    const Text_Measure ten = [](const char*, int n) { return 10 * n; };
    struct Case {
        const char* text;
        int width, want;
    };
    const Case cases[] = {
        {"aaa bbb", 40, 4},   // breaks after the blank
        {"bbb", 40, 3},       // the rest fits
        {"abcdefgh", 40, 5},  // no blank: cut where it overflows
        {"ab\ncd", 40, 2},    // a line feed ends the line
        {"abc", -5, 1},       // at least one character
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrap_Next_Line_Length(c.text, c.width, ten), c.want) << c.text;
}

}  // namespace
