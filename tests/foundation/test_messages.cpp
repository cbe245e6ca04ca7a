/*
 * Checks the message module through what it leaves behind: text in the window stream, captured
 * stdout and the messages stored in channels. The fixture gives the window texts a temporary file
 * and puts the module's process-wide state back afterwards, since mode, open channels, hooks and
 * queued answers outlive a test. Tests that need a channel open it first, print into it and then
 * read it back, show it, ask it as a question or hand it to the print-list hooks. The line parser
 * for message boxes needs none of this state and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/file_fixture.h"
#include "foundation/messages.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Every test starts with the program's starting state and the environment's
// message texts going into a file of its own.
class MessagesTest : public testing::Test {
  protected:
    void SetUp() override {
        Set_Headless_Message_Stream(window_.get());
        Clear_Message_Answers();
    }
    void TearDown() override {
        // Also closes channels the test did not open, so Channel_Close has to accept a free
        // channel.
        for (int ch = 0; ch < kMessageChannels; ++ch) Channel_Close(ch);
        Messages_On();
        Message_Force_Stdout(nullptr);
        Message_Set_Mode(kMessageWindow);
        Set_Message_List_Hooks(nullptr);
        // window_ lives only as long as the fixture object, so the module must not keep this
        // pointer for the next test.
        Set_Headless_Message_Stream(nullptr);
        Clear_Message_Answers();  // answers a test queued but did not use
    }
    std::string Window() { return test::Content_Of(window_.get()); }
    test::File window_{std::tmpfile()};
};

TEST_F(MessagesTest, ModesDecideWhereATextGoes) {
    CaptureStdout();
    Message_Set_Mode(kMessageStdout);
    Message_Printf("^bWert %d%%", 5);
    Message_Printf("%s", "");  // empty: nothing
    Message_Set_Mode(kMessageDiscard);
    Message_Printf("weg");
    Message_Set_Mode(kMessageWindow);
    Message_Printf("^b^pFenster");
    // The mode given here holds for this one call; the next line finds the window mode still set.
    Message_Printf_Mode(kMessageStdout, "einmal");
    EXPECT_EQ(Message_Get_Mode(), kMessageWindow);
    Messages_Off();
    Message_Printf("aus");
    // Switching messages off also silences a call that names its own mode.
    Message_Printf_Mode(kMessageStdout, "aus");
    // The markup codes are gone and a newline follows each text. The empty text leaves no trace,
    // not even its newline.
    EXPECT_EQ(GetCapturedStdout(), "Wert 5%\neinmal\n");
    EXPECT_EQ(Window(), "Fenster\n");
}

TEST_F(MessagesTest, ForcedStdoutTurnsBoxAndWindowIntoStdout) {
    CaptureStdout();
    Message_Force_Stdout(stdout);
    // The box is asked for, yet Message_Get_Mode reports stdout, so the forcing also shows in the
    // mode that is read back.
    Message_Set_Mode(kMessageBox);
    Message_Printf("Zeile");
    EXPECT_EQ(Message_Get_Mode(), kMessageStdout);
    EXPECT_EQ(GetCapturedStdout(), "Zeile\n");
    EXPECT_EQ(Window(), "");
}

TEST_F(MessagesTest, ChannelsOpenCloseAndCollect) {
    EXPECT_EQ(Channel_Open(), 0);
    EXPECT_EQ(Channel_Open(), 1);
    EXPECT_EQ(Channel_Open(), 2);
    const std::string long_text = "Schraube M20 nicht vorgespannt";
    Message_Printf_Channel("%s", long_text.c_str());  // channel 2 is current
    Message_Printf_Channel("%s", long_text.c_str());
    Message_Printf_Channel("Schraube");  // the beginning of a stored message
    Message_Printf_Channel("ok");
    Message_Printf_Channel("ok");  // two characters: stored every time
    Message_Printf_Channel("100%% ausgenutzt");
    // Six calls leave four entries: the repeated long text and its beginning "Schraube" are
    // dropped, while the short "ok" is stored twice.
    EXPECT_EQ(Channel_Messages(2),
              (std::vector<std::string>{long_text + "\n", "ok\n", "ok\n", "100% ausgenutzt\n"}));
    EXPECT_EQ(Channel_Current_Count(), 4);
    EXPECT_EQ(Message_Get_Mode(), kMessageWindow);

    Channel_Close(1);
    // The return codes differ by cause: 1 for a channel that is free, 2 for a number out of range,
    // 0 for success.
    EXPECT_EQ(Channel_Select(1), 1);
    EXPECT_EQ(Channel_Select(10), 2);
    EXPECT_EQ(Channel_Set_Title(-1, "x"), 2);
    EXPECT_EQ(Channel_Count(10), 0);
    // The freed number 1 is handed out again before 3, and the reopened channel starts empty.
    EXPECT_EQ(Channel_Open(), 1);
    EXPECT_EQ(Channel_Count(1), 0);
    EXPECT_EQ(Channel_Select(2), 0);
    // Channel 2 still has its four messages; closing and reopening its neighbour did not touch
    // them.
    EXPECT_EQ(Channel_Current_Count(), 4);

    for (int ch = 3; ch < kMessageChannels; ++ch) EXPECT_EQ(Channel_Open(), ch);
    EXPECT_EQ(Channel_Open(), -1);

    Channel_Close(4);  // a message for a free current channel is dropped
    Message_Printf_Channel("verloren");
    EXPECT_EQ(Channel_Count(4), 0);
}

TEST_F(MessagesTest, ChannelGrowsBeyondTenSlotsAndCutsLongTexts) {
    Channel_Open();
    // Counting upwards matters: "Nr. 2" is stored before "Nr. 20", so no text is the beginning of
    // one already stored and none is dropped as a repetition.
    for (int i = 0; i < 25; ++i) Message_Printf_Channel("Meldung Nr. %d", i);
    EXPECT_EQ(Channel_Current_Count(), 25);
    EXPECT_EQ(Channel_Messages(0)[24], "Meldung Nr. 24\n");
    Channel_Close(0);
    Channel_Open();
    Message_Printf_Channel("%s", std::string(600, 'x').c_str());
    // Of 600 characters 498 remain, and the newline is added after the cut, which makes 499.
    EXPECT_EQ(Channel_Messages(0)[0], std::string(498, 'x') + "\n");
}

TEST_F(MessagesTest, FramedMessages) {
    Channel_Open();
    Message_Set_Mode(kMessageChannel);
    Message_Error("Blechdicke %d mm zu klein", 4);
    // Mode -1 stands for the mode currently set, so the warning lands in the channel like the
    // error before it.
    Message_Warning_Mode(-1, "Abstand");
    Message_Hint_Mode(kMessageStdout, "nur Stdout");
    Message_Hint("%s", "Rand");
    // The stored texts keep their bold code. Errors and warnings get a closing "!", hints a ".",
    // and the hint sent to stdout is absent.
    EXPECT_EQ(Channel_Messages(0),
              (std::vector<std::string>{"^bFEHLER: Blechdicke 4 mm zu klein!\n",
                                        "^bWARNUNG: Abstand!\n", "^bHINWEIS: Rand.\n"}));
}

TEST_F(MessagesTest, ShowInWindowAndOnStdout) {
    Channel_Open();
    Channel_Set_Title(0, "Datencheck");
    Message_Printf_Channel("^bFEHLER: a!");
    Message_Printf_Channel("zweite");
    Channel_Set_Symbol(0, 3);
    Channel_Show_Current(kMessageWindow);
    EXPECT_EQ(Window(), "==\nFEHLER: a!\nzweite\n");
    EXPECT_EQ(Channel_Title(0), "Datencheck");

    CaptureStdout();
    Channel_Show(0, kMessageStdout);
    EXPECT_EQ(Message_Get_Mode(), kMessageStdout);  // the kind stays set
    // The stored texts already end in a newline and stdout adds another, hence the blank lines
    // that the window text does not have.
    EXPECT_EQ(GetCapturedStdout(), "FEHLER: a!\n\nzweite\n\n");

    Messages_Off();
    Channel_Show(0, kMessageWindow);
    Messages_On();
    Channel_Show(5, kMessageWindow);  // free channel
    // Neither the call with messages off nor the one for a free channel added to the window.
    EXPECT_EQ(Window(), "==\nFEHLER: a!\nzweite\n");
}

TEST_F(MessagesTest, YesNoQuestion) {
    EXPECT_EQ(Channel_Ask_1(), 0);  // current channel free
    Channel_Open();
    Message_Printf_Channel("^bTrotzdem speichern?");
    // A queued answer is used up by one question: this 0 overrides the default 1 once, and the
    // next call is back at 1.
    Queue_Message_Answer(0);
    EXPECT_EQ(Channel_Ask_1(), 0);
    EXPECT_EQ(Channel_Ask_1(), 1);  // the default answer
    EXPECT_EQ(Channel_Ask_0(), 0);
    Messages_Off();
    Queue_Message_Answer(1);
    // With messages off the question yields 0 although a 1 is queued.
    EXPECT_EQ(Channel_Ask_1(), 0);
    Messages_On();
    Message_Set_Mode(kMessageStdout);
    EXPECT_EQ(Channel_Ask_1(), 0);
}

// The hooks receive no context argument, so they log their calls here in order; the test clears
// the log before use.
std::vector<std::string> printed;
void List_Open(int list) {
    printed.push_back("open " + std::to_string(list));
}
void List_Add(int list, const char* text) {
    printed.push_back(text);
}
void List_Print(FILE* file, int list, double width) {
    printed.push_back("print " + std::to_string(list) + " " + std::to_string(width));
}

TEST_F(MessagesTest, PrintIntoThePrintListAsBoldMessageList) {
    const Message_List_Hooks hooks{List_Open, List_Add, List_Print};
    printed.clear();
    Channel_Open();
    // Formatting stores a literal "%d". It must reach List_Add unchanged, which fails if the
    // stored text is used as a format again.
    Message_Printf_Channel("^bA %%d");
    Channel_Print(nullptr);  // no print-list writer registered: nothing
    EXPECT_TRUE(printed.empty());
    Set_Message_List_Hooks(&hooks);
    Channel_Print(nullptr);
    EXPECT_EQ(printed, (std::vector<std::string>{"open 4", "╬b^bA %d"_cp, "print 4 -1.000000"}));
}

TEST(BoxLine, FormatCodesAndMarkup) {
    struct Case {
        const char* text;
        std::vector<Box_Piece> pieces;
    };
    // A piece is text, style and colour, with -1 for no colour. "b" starts bold, "r" ends bold and
    // colour, and "C" reads a number whose closing space is swallowed: "C12 rot" gives "rot" in
    // colour 12. Colour 0 counts as none, and text between "u" and "r" yields no piece.
    const Case cases[] = {
        {"Wert ╬bfett╬r normal"_cp, {{"Wert ", 0, -1}, {"fett", 1, -1}, {" normal", 0, -1}}},
        {"a╬ub╬rc"_cp, {{"a", 0, -1}, {"c", 0, -1}}},
        {"╬C12 rot╬r schwarz"_cp, {{"rot", 0, 12}, {" schwarz", 0, -1}}},
        {"╬C0 ohne"_cp, {{"ohne", 0, -1}}},
        {"╬C5 "_cp, {}},
        {"x╬ry╬a"_cp, {{"x", 0, -1}}},  // one character after a final markup byte
        {"schlicht\n", {{"schlicht", 0, -1}}},
    };
    for (const auto& c : cases) {
        Box_Line line = Parse_Box_Line(c.text);
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(line.pieces.size(), c.pieces.size()) << c.text;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ(line.pieces[i].text, c.pieces[i].text);
            EXPECT_EQ(line.pieces[i].style, c.pieces[i].style);
            EXPECT_EQ(line.pieces[i].colour, c.pieces[i].colour);
        }
    }

    // Leading caret codes set font and line height for the line as a whole instead of marking
    // single pieces.
    Box_Line bold = Parse_Box_Line("^b^2^xText");
    EXPECT_EQ(bold.font, 4096 + 0x10000);
    EXPECT_EQ(bold.line_height, 8);
    EXPECT_EQ(Parse_Box_Line("^pText").font, 0);
}

}  // namespace
