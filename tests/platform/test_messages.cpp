#include <gtest/gtest.h>

#include "capture.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"

namespace {

TEST(Messages, MessageBoxWritesTitleAndLinesAsUtf8) {
    Message_Capture capture;
    Init_Message();
    Set_Message_Title("Installationsfehler");
    Fill_Message("Das EXEC-Verzeichnis");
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
    Message_Capture capture;
    Init_Message();
    Fill_Message("neu");
    Draw_Message();
    EXPECT_EQ(capture.Text(), "==\nneu\n");
}

TEST(Messages, AnswersComeFromTheQueueElseTheDefault) {
    Message_Capture capture;
    Clear_Message_Answers();
    Queue_Message_Answer(0);
    Queue_Message_Answer(1);
    Init_Message();
    Fill_Message("wie zuvor?");
    EXPECT_EQ(Answer_is_Yes(1), 0);  // queued no beats the default yes
    EXPECT_EQ(Answer_is_Yes(0), 1);  // queued yes beats the default no
    EXPECT_EQ(Answer_is_Yes(1), 1);  // queue empty: the default
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_EQ(capture.Text(),
              "==\nwie zuvor?\n-> nein\n==\nwie zuvor?\n-> ja\n"
              "==\nwie zuvor?\n-> ja\n==\nwie zuvor?\n-> nein\n");
}

TEST(Messages, PrintMessageFormatsOneMessage) {
    Message_Capture capture;
    PrintMessage("%sStahldicke t = %.1lf mm > 80 mm"_cp, "Stütze: "_cp, 85.04);
    PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller\n");
    PrintMessage("%s", "%s%n is user text");
    EXPECT_EQ(capture.Text(),
              "Stütze: Stahldicke t = 85.0 mm > 80 mm\n"
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller\n"
              "%s%n is user text\n");
}

TEST(Messages, LongLinesAndManyLinesAreCut) {
    Message_Capture capture;
    Init_Message();
    std::string longline(400, 'x');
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
