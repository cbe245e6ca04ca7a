// Print options: defaults by application, the file record in every version,
// the preface, the detailed load combination.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "platform/cp850.h"
#include "print_file.h"
#include "printlist/print_options.h"

namespace {

struct Application {
    explicit Application(int number) {
        ::setenv("WRX_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
    }
    ~Application() { ::unsetenv("WRX_APPLICATION_NUMBER"); }
};

// A record with the defaults of application 153 that frees its preface.
struct Options {
    Print_Options o{};
    Options() { Print_Options_Defaults(&o); }
    ~Options() { Print_Options_Defaults(&o); }
    void Set_Preface(const char* text) {
        Print_Options_Defaults(&o);
        o.preface = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "char", strlen(text) + 1, 1));
        std::strcpy(o.preface, text);
    }
};

std::string Written(const Print_Options& o) {
    Print_File p;
    EXPECT_EQ(Print_Options_Write(p.f, &o), 0);
    return p.Text();
}

// Reads the text into the record; the result of the reader.
int Read(const std::string& text, Print_Options& o) {
    Print_File p;
    std::fputs(text.c_str(), p.f);
    std::rewind(p.f);
    return Print_Options_Read(p.f, &o);
}

}  // namespace

TEST(PrintOptions, DefaultsByApplicationNumber) {
    struct Case {
        int application, result_level, extra_flag;
    };
    for (const Case c : {Case{150, 1, 0}, Case{152, 1, 0}, Case{162, 1, 0}, Case{153, 3, 0},
                         Case{157, 3, 1}, Case{170, 3, 1}}) {
        Application app(c.application);
        Options opt;
        EXPECT_EQ(opt.o.result_level, c.result_level) << c.application;
        EXPECT_EQ(opt.o.extra_flag, c.extra_flag) << c.application;
        EXPECT_EQ(opt.o.detailed_combination, 1);
        EXPECT_EQ(opt.o.graphics, 1);
        EXPECT_EQ(opt.o.nad_parameters, 0);
        EXPECT_EQ(opt.o.preface, nullptr);
    }
}

TEST(PrintOptions, Version7RecordRoundTripsWithItsPreface) {
    Options opt;
    opt.Set_Preface("a b");
    opt.o.drawing_scale = 10;
    opt.o.final_tolerance = 2.5;
    opt.o.detailed_combination = -3;
    EXPECT_EQ(Written(opt.o), " 7\n 1 0 1 1 3 10.000000 0 1 1 1 1 -3 0 0 2.500000\n 3 a~b\n");
    EXPECT_STREQ(opt.o.preface, "a b");  // the record keeps its blanks

    Options back;
    ASSERT_EQ(Read(Written(opt.o), back.o), 0);
    EXPECT_STREQ(back.o.preface, "a b");
    EXPECT_DOUBLE_EQ(back.o.drawing_scale, 10);
    EXPECT_DOUBLE_EQ(back.o.final_tolerance, 2.5);
    EXPECT_EQ(back.o.detailed_combination, -3);

    // A "~" typed in the preface comes back as a blank; newlines stay.
    opt.Set_Preface("x~y\nz");
    ASSERT_EQ(Read(Written(opt.o), back.o), 0);
    EXPECT_STREQ(back.o.preface, "x y\nz");
    // No preface: the length 0 and nothing after it; an old preface goes.
    Print_Options_Defaults(&opt.o);
    EXPECT_EQ(Written(opt.o), " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
    ASSERT_EQ(Read(Written(opt.o), back.o), 0);
    EXPECT_EQ(back.o.preface, nullptr);
}

TEST(PrintOptions, OlderVersionsKeepTheDefaultsOfWhatTheyLack) {
    Application app(157);  // extra_flag 1 by default
    Options opt;
    ASSERT_EQ(Read(" 4\n 0 1 0 0 2 20.0 1 0 0 0 0 -2 1\n", opt.o), 0);
    EXPECT_EQ(opt.o.graphics, 0);
    EXPECT_EQ(opt.o.result_level, 2);
    EXPECT_DOUBLE_EQ(opt.o.drawing_scale, 20);
    EXPECT_EQ(opt.o.detailed_combination, -2);
    EXPECT_EQ(opt.o.no_numbering, 1);
    EXPECT_EQ(opt.o.extra_flag, 1);
    EXPECT_DOUBLE_EQ(opt.o.final_tolerance, 0);
    EXPECT_EQ(opt.o.preface, nullptr);

    // Version 6: extra_flag stands before the preface, no tolerance.
    ASSERT_EQ(Read(" 6\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 5 Hallo\n", opt.o), 0);
    EXPECT_EQ(opt.o.extra_flag, 0);
    EXPECT_STREQ(opt.o.preface, "Hallo");
}

TEST(PrintOptions, FaultyRecordsAreRefused) {
    const char* const cases[] = {
        " 8\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0\n 0\n",           // a newer program wrote it
        " 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0\n",                 // a field missing
        " 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0\n 9 kurz\n",      // fewer preface bytes than said
        " 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0\n -4 abcd\n",     // a negative length
        " 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0\n 99999999 x\n",  // beyond any preface
        // The drawing scale 1:n beyond the page (once "Maßstab 1:inf") or
        // below 0.
        " 7\n 1 0 1 1 3 1e308 0 1 1 1 1 1 0 0 0\n 0\n",
        " 7\n 1 0 1 1 3 1000.5 0 1 1 1 1 1 0 0 0\n 0\n",
        " 7\n 1 0 1 1 3 -1 0 1 1 1 1 1 0 0 0\n 0\n",
        "",
    };
    for (const char* text : cases) {
        Options opt;
        const double scale = opt.o.drawing_scale;
        EXPECT_EQ(Read(text, opt.o), 1) << text;
        EXPECT_EQ(opt.o.preface, nullptr) << text;
        EXPECT_DOUBLE_EQ(opt.o.drawing_scale, scale) << text;  // the record as it was
    }
    for (const char* text : {" 7\n 1 0 1 1 3 1000 0 1 1 1 1 1 0 0 0\n 0\n",
                             " 7\n 1 0 1 1 3 0 0 1 1 1 1 1 0 0 0\n 0\n"}) {
        Options opt;
        EXPECT_EQ(Read(text, opt.o), 0) << text;  // 1:1000, and 0 chosen by the drawing
    }
    Options opt;
    EXPECT_EQ(Print_Options_Read(nullptr, &opt.o), 1);
    EXPECT_EQ(Print_Options_Write(nullptr, &opt.o), 1);
}

TEST(PrintOptions, CopyOwnsItsPreface) {
    Options a, b;
    a.Set_Preface("Vorbemerkung");
    a.o.result_level = 0;
    b.Set_Preface("alt");
    Print_Options_Copy(&a.o, &b.o);
    EXPECT_EQ(b.o.result_level, 0);
    ASSERT_NE(b.o.preface, nullptr);
    EXPECT_NE(b.o.preface, a.o.preface);
    EXPECT_STREQ(b.o.preface, "Vorbemerkung");
}

TEST(PrintOptions, EditedPrefaceOfFourCharactersOrFewerIsDropped) {
    Options opt;
    for (const auto& [edited, kept] :
         {std::pair{"abcde", true}, std::pair{"abcd", false}, std::pair{"", false}}) {
        opt.Set_Preface("alt und lang");
        Print_Options_Set_Preface(&opt.o, edited);
        if (kept)
            EXPECT_STREQ(opt.o.preface, edited);
        else
            EXPECT_EQ(opt.o.preface, nullptr) << edited;
    }
    Print_Options_Set_Preface(&opt.o, nullptr);
    EXPECT_EQ(opt.o.preface, nullptr);
}

TEST(PrintOptions, LongPrefaceLinesAreBrokenAtBlanks) {
    Options opt;
    std::string line;
    while (line.size() < 250) line += "Wort ";
    line.resize(250);
    opt.Set_Preface((line + "\nkurz").c_str());
    EXPECT_EQ(Print_Options_Break_Preface(&opt.o), 3);
    EXPECT_EQ(Preface_Line_Count, 3);
    const std::string text = opt.o.preface;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 109u);
    EXPECT_EQ(text.substr(start), "kurz");

    // A line without a blank among its first 110 characters stays as it is.
    opt.Set_Preface((std::string(120, 'x') + " y\n").c_str());
    EXPECT_EQ(Print_Options_Break_Preface(&opt.o), 1);
    Print_Options_Defaults(&opt.o);
    EXPECT_EQ(Print_Options_Break_Preface(&opt.o), 0);
}

TEST(PrintOptions, DetailedCombinationAndItsControls) {
    Options opt;
    Detail_Mode = 2;
    Detail_Number = 3;
    Print_Options_Detail_To_Record(&opt.o);
    EXPECT_EQ(opt.o.detailed_combination, -3);
    Detail_Mode = 0;
    Detail_Number = 0;
    Print_Options_Detail_From_Record(&opt.o);
    EXPECT_EQ(Detail_Mode, 2);
    EXPECT_DOUBLE_EQ(Detail_Number, 3);

    for (const auto& [mode, expected] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{-1, 0}}) {
        Detail_Mode = mode;
        Print_Options_Detail_To_Record(&opt.o);
        EXPECT_EQ(opt.o.detailed_combination, expected);
    }
    Detail_Number = 0.05;
    Print_Options_Detail_From_Record(&opt.o);  // 0: no detailed output
    EXPECT_EQ(Detail_Mode, 0);
    EXPECT_DOUBLE_EQ(Detail_Number, 1);
}

TEST(PrintOptions, PrefaceInThePrintList) {
    Print_File p;
    Print_Preface(p.f, "Statik nach EN 1993-1-8");
    Print_Preface(p.f, "");
    OLI_End_Text(p.f);  // the 0.3 cm space before the next text travels in the text word
    EXPECT_EQ(p.Text(), kParaHead + std::string(" ╬HVorbemerkungen\n Statik nach EN 1993-1-8\n"
                                                "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"_cp));
    Print_Preface(nullptr, "x");
}
