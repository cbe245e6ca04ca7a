/*
 * Drives a text message box whose content is shared state behind free functions. Init_Message
 * empties it, Set_Message_Title and Fill_Message add to it, and Draw_Message or Answer_is_Yes
 * shows it, while PrintMessage does the whole round in one call. The output is compared as UTF-8
 * through Message_Capture, which has to exist before the text is written. One case also installs a
 * window system that records the boxes it is handed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_window.h"

namespace {

TEST(Messages, MessageBoxWritesTitleAndLinesAsUtf8) {
    Message_Capture capture;
    Init_Message();
    Set_Message_Title("Installationsfehler");
    Fill_Message("Das EXEC-Verzeichnis");
    // The two leading characters ^b are not printed: the expected line starts at "ist".
    Fill_Message("^bist nicht ermittelbar!");
    Fill_Message("Die Sitzung muß leider abgebrochen werden."_cp);
    EXPECT_EQ(Draw_Message(), 0);
    EXPECT_EQ(capture.Text(),
              "== Installationsfehler\nDas EXEC-Verzeichnis\nist nicht ermittelbar!\n"
              "Die Sitzung muß leider abgebrochen werden.\n");
}

TEST(Messages, InitMessageStartsAnEmptyBox) {
    Init_Message();
    Set_Message_Title("alt");
    Fill_Message("alte Zeile");
    // The first box was filled but not drawn, so its title or line could only appear here if
    // Init_Message left them behind. A box without a title prints a bare "==".
    Message_Capture capture;
    Init_Message();
    Fill_Message("neu");
    Draw_Message();
    EXPECT_EQ(capture.Text(), "==\nneu\n");
}

TEST(Messages, AnswersComeFromTheQueueElseTheDefault) {
    Message_Capture capture;
    // The queue outlives a single test, so answers left over from another one would be taken
    // first.
    Clear_Message_Answers();
    Queue_Message_Answer(0);
    Queue_Message_Answer(1);
    Init_Message();
    Fill_Message("wie zuvor?");
    EXPECT_EQ(Answer_is_Yes(1), 0);  // queued no beats the default yes
    EXPECT_EQ(Answer_is_Yes(0), 1);  // queued yes beats the default no
    EXPECT_EQ(Answer_is_Yes(1), 1);  // queue empty: the default
    EXPECT_EQ(Answer_is_Yes(0), 0);
    // Asking does not empty the box: one Fill_Message yields four copies, each followed by the
    // answer taken.
    EXPECT_EQ(capture.Text(),
              "==\nwie zuvor?\n-> nein\n==\nwie zuvor?\n-> ja\n"
              "==\nwie zuvor?\n-> ja\n==\nwie zuvor?\n-> nein\n");
}

TEST(Messages, PrintMessageFormatsOneMessage) {
    Message_Capture capture;
    PrintMessage("%sStahldicke t = %.1lf mm > 80 mm"_cp, "Stütze: "_cp, 85.04);
    PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller\n");
    // The text is an argument, so its percent signs must come out as they stand. A second
    // formatting pass would look for arguments that were not given.
    PrintMessage("%s", "%s%n is user text");
    EXPECT_EQ(capture.Text(),
              "Stütze: Stahldicke t = 85.0 mm > 80 mm\n"
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller\n"
              "%s%n is user text\n");
}

// A window system that shows boxes: what it was asked to show.
struct Box_Window_System : Wrx_Window_System {
    bool Next_Event(Wrx_Event&, int) override { return false; }
    bool Message_Box(const std::string& title, const std::vector<std::string>& lines, bool question,
                     bool, bool* yes) override {
        boxes.push_back({title, lines, question});
        // The pointer is tested first, so a call without a place for the answer also works.
        if (yes) *yes = true;
        return true;
    }
    struct Box {
        std::string title;
        std::vector<std::string> lines;
        bool question;
    };
    std::vector<Box> boxes;
};

TEST(Messages, WithAWindowSystemTheMessageWindowIsABoxAndStandardErrorToo) {
    Message_Capture capture;
    Box_Window_System windows;
    Wrx_Window_System* before = Wrx_Set_Window_System(&windows);
    PrintMessage("%s\n%s", "Die Hilfe ist in dieser Fassung", "nicht verfügbar."_cp);
    PrintMessage("%s", "eine Zeile\n");
    // Put back before the first ASSERT, which would leave the test early and keep a pointer to the
    // local object installed.
    Wrx_Set_Window_System(before);
    ASSERT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(windows.boxes[0].lines,
              (std::vector<std::string>{"Die Hilfe ist in dieser Fassung", "nicht verfügbar."_cp}));
    EXPECT_FALSE(windows.boxes[0].question);
    // The newline at the end closes the line and does not add an empty second one.
    EXPECT_EQ(windows.boxes[1].lines, std::vector<std::string>{"eine Zeile"});
    EXPECT_EQ(capture.Text(), "Die Hilfe ist in dieser Fassung\nnicht verfügbar.\neine Zeile\n");
    // Headless again: standard error only.
    PrintMessage("%s", "ohne Fenster");
    EXPECT_EQ(windows.boxes.size(), 2u);
}

TEST(Messages, LongLinesAndManyLinesAreCut) {
    Message_Capture capture;
    Init_Message();
    std::string longline(400, 'x');
    // Fifty lines of 400 characters go in; 40 lines of 255 come out and the surplus is dropped.
    for (int i = 0; i < 50; ++i) Fill_Message(longline.c_str());
    Draw_Message();
    std::string text = capture.Text();
    EXPECT_EQ(
        text, "==\n" + [] {
            std::string s;
            for (int i = 0; i < 40; ++i) s += std::string(255, 'x') + "\n";
            return s;
        }());
}

}  // namespace
