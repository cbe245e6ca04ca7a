// The drawn message box: its size, the horizontal slider of wide messages,
// the check box and what the channel calls give back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/form.h"
#include "dialogs/message_box.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "foundation/messages.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// The check box of the box standing now: its node and its screen point.
struct Found_Checkbox {
    // Stays null when no area holds a check box, which callers test before using the point.
    const View_Node* node = nullptr;
    int x = 0, y = 0;
};
// Searches the nodes of all occupied view area slots. If several check boxes exist, the last one
// found is returned, since the loops do not stop at a hit.
Found_Checkbox Find_Checkbox() {
    Found_Checkbox found;
    for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot) {
        const Scrollable_View_Area* a = View_Area_Slot(slot);
        if (!a) continue;
        for (const View_Node* n = a->first_node; n; n = n->next)
            if (n->kind == VIEW_CHECKBOX) {
                int ox = 0, oy = 0;
                Get_View_Area_Screen_Origin(slot, &ox, &oy);
                // Node positions are relative to the content of the area, so the screen point is
                // the area's origin plus the node's position less the scroll offset.
                found = {n, ox + n->x - a->scroll_x, oy + n->y - a->scroll_y};
            }
    }
    return found;
}

class MessageBox : public Dialog_Fixture {
  protected:
    // The scripted window system takes the place of the real one, so that a box shown by a test is
    // recorded in system_.shown and gets its events from the test.
    void SetUp() override {
        Dialog_Fixture::SetUp();
        Register_Message_Box();
        Wrx_Set_Window_System(&system_);
    }
    // Channels, message mode, background colour and box driver are shared by the whole program.
    // They are put back here so that the next test starts with free channels and the default look.
    void TearDown() override {
        for (int ch = 0; ch < kMessageChannels; ++ch) Channel_Close(ch);
        Message_Set_Mode(kMessageWindow);
        Message_Box_Set_Background(-1);
        Set_Message_Box_Driver(nullptr);
        Dialog_Fixture::TearDown();
    }
    // A channel with the messages, current.
    void Open_Channel(std::initializer_list<const char*> messages) {
        Channel_Set_Title(Channel_Open(), "Hinweis");
        // The text goes through "%s" so that a percent sign in it, as in "Kopf 5%", is not taken
        // for a format.
        for (const char* m : messages) Message_Printf_Channel("%s", m);
    }
    // Ticks the check box when the box stands; what the user saw of it.
    void Tick_When_Shown() {
        // The callback runs while the box stands, the only time its nodes can be found. It copies
        // what the test compares later and then queues a click slightly left of and above the
        // node's point. Without a check box it queues nothing and label_ stays as it was.
        system_.on_first_event = [this](std::deque<Wrx_Event>& events) {
            const Found_Checkbox c = Find_Checkbox();
            if (!c.node) return;
            label_ = c.node->text ? c.node->text : "";
            label_colour_ = c.node->colour;
            label_x_ = c.node->x;
            Push_Click(events, c.x - 10, c.y - 4);
        };
    }
    // Needs at least one sheet to have been shown, since back() on an empty vector is undefined.
    const Wrx_Sheet& Last_Sheet() const { return system_.shown.back(); }
    int Sliders(bool vertical) const {
        int n = 0;
        // A slider member with a nonzero own_value counts as vertical, one with zero as
        // horizontal.
        for (const Wrx_Member& m : Last_Sheet().members)
            if (m.kind == Wrx_Member_Kind::Slider && (m.own_value != 0) == vertical) ++n;
        return n;
    }
    Scripted_System system_;
    std::string label_;
    int label_colour_ = -1;
    int label_x_ = 0;
    struct Text {
        std::string text;
        int x, y;
    };
    std::vector<Text> texts_;
    int background_ = -1;
};

// A message of at least the width in the box font.
std::string Message_Of_Width(int pixels) {
    // Grows by one "m" at a time, so the result may exceed the wanted width by up to the last
    // letter added.
    std::string text;
    while (Form_Text_Width(text.c_str(), 4096) < pixels) text += 'm';
    return text;
}

TEST_F(MessageBox, AWideMessageGets800PixelsAndASliderTheNextShortBoxNone) {
    const std::string wide = Message_Of_Width(900);
    Open_Channel({wide.c_str()});
    Channel_Show_Current(kMessageBox);
    ASSERT_EQ(system_.shown.size(), 1u);
    // The text is wider than 800 pixels, so the page stops at 800; the margins of 8 on both sides
    // make the sheet 816 wide.
    EXPECT_EQ(Last_Sheet().x2 - Last_Sheet().x1 + 1, 800 + 2 * 8);
    EXPECT_EQ(Sliders(false), 1);
    EXPECT_EQ(Sliders(true), 1) << "the vertical slider is always there";
    EXPECT_EQ(Message_Get_Mode(), kMessageBox);

    // The first channel opened has number 0. Closing it and showing a short text checks that
    // neither the width nor the horizontal slider of the wide box carries over.
    Channel_Close(0);
    Open_Channel({"kurz"});
    Channel_Show_Current(kMessageBox);
    ASSERT_EQ(system_.shown.size(), 2u);
    // The width is measured with the line feed the box adds to the message. To it come 40 pixels
    // inside the page and 2 * 8 outside.
    EXPECT_EQ(Last_Sheet().x2 - Last_Sheet().x1 + 1, Form_Text_Width("kurz\n", 4096) + 40 + 16);
    EXPECT_EQ(Sliders(false), 0);
}

TEST_F(MessageBox, PageHeightIs16PerMessageAndRoomForTheCheckBox) {
    struct Case {
        int messages;
        bool show_again;
        int page_height;
    };
    // The page height is 50 plus 16 for each message, and 20 more with the check box: 50 + 16 =
    // 66, 50 + 3 * 16 = 98 and 98 + 20 = 118.
    for (const Case c : {Case{1, false, 66}, Case{3, false, 98}, Case{3, true, 118}}) {
        for (int ch = 0; ch < kMessageChannels; ++ch) Channel_Close(ch);
        Open_Channel({});
        for (int i = 0; i < c.messages; ++i) Message_Printf_Channel("Zeile %d", i);
        if (c.show_again)
            Channel_Box_Show_Again();
        else
            Channel_Show_Current(kMessageBox);
        // A single page under a title of 33, margins of 8 and buttons of 27.
        EXPECT_EQ(Last_Sheet().y2 - Last_Sheet().y1 + 1, c.page_height + 33 + 16 + 27)
            << c.messages << c.show_again;
        EXPECT_EQ(Last_Sheet().title, "Hinweis");
    }
}

TEST_F(MessageBox, TickingTheCheckBoxIsWhatTheChannelCallsGiveBack) {
    const std::string line = Message_Of_Width(400);
    struct Case {
        bool tick;
        const char* text;  // NULL: the show-again box
        int result;
    };
    // The two calls answer in opposite senses. The show-again box gives 1 as long as the box is
    // not ticked, while the box with the caller's text gives 1 only when it is ticked.
    const Case cases[] = {
        {true, nullptr, 0}, {false, nullptr, 1}, {true, "Immer so", 1}, {false, "Immer so", 0}};
    for (const Case& c : cases) {
        for (int ch = 0; ch < kMessageChannels; ++ch) Channel_Close(ch);
        Open_Channel({line.c_str()});
        label_.clear();
        if (c.tick) Tick_When_Shown();
        const int result = c.text ? Channel_Box_With_Checkbox(c.text) : Channel_Box_Show_Again();
        EXPECT_EQ(result, c.result) << c.tick << (c.text ? c.text : "");
        if (!c.tick) continue;
        const int width = Form_Text_Width((line + "\n").c_str(), 4096) + 40;
        // The check box is centred as a group of 245 pixels and its label starts 20 further right.
        // A page 445 wide would put the label at (445 - 245) / 2 + 20 = 120.
        EXPECT_EQ(label_x_, Form_Round((width - 245) / 2.0) + 20);
        EXPECT_EQ(label_, c.text ? c.text : "Diesen Hinweis nicht nochmal anzeigen");
        // The caller's own text is black, the built-in sentence grey.
        EXPECT_EQ(label_colour_, c.text ? BLACK_CI : Nearest_RGB_Color(130, 130, 130));
    }
}

TEST_F(MessageBox, NothingIsShownForAFreeChannelOrWhileMessagesAreOff) {
    // No channel is open yet. Both calls then give the answer of a box left unticked, so a caller
    // goes on as if the user had changed nothing.
    EXPECT_EQ(Channel_Box_Show_Again(), 1);
    EXPECT_EQ(Channel_Box_With_Checkbox("Immer so"), 0);
    Open_Channel({"Hinweis"});
    Messages_Off();
    EXPECT_EQ(Channel_Box_Show_Again(), 1);
    // The switch is global, so it is turned on again before the test ends.
    Messages_On();
    EXPECT_TRUE(system_.shown.empty());
}

TEST_F(MessageBox, LinesAreDrawnWithTheirMarkupOnTheBoxBackground) {
    Message_Box_Set_Background(Nearest_RGB_Color(200, 220, 240));
    // The markup splits the first message into three text nodes and is not part of their text.
    // With the second message, whose leading mark is removed too, that makes four.
    Open_Channel({"Wert ╬bfett╬r normal"_cp, "^bKopf 5%"});
    // The nodes exist only while the box stands, so texts and background are copied from inside
    // the first event.
    system_.on_first_event = [this](std::deque<Wrx_Event>&) {
        for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
            if (const Scrollable_View_Area* a = View_Area_Slot(slot)) {
                background_ = a->background;
                for (const View_Node* n = a->first_node; n; n = n->next)
                    if (n->text) texts_.push_back({n->text, n->x, n->y});
            }
    };
    Channel_Show_Current(kMessageBox);
    EXPECT_EQ(background_, Nearest_RGB_Color(200, 220, 240));
    // Stops the test here if the count differs, because the lines below index up to 3.
    ASSERT_EQ(texts_.size(), 4u);
    EXPECT_EQ(texts_[0].text, "Wert ");
    EXPECT_EQ(texts_[1].text, "fett");
    EXPECT_EQ(texts_[2].text, " normal");
    EXPECT_EQ(texts_[3].text, "Kopf 5%") << "a percent sign shows unchanged";
    EXPECT_EQ(texts_[0].x, 15);
    EXPECT_GT(texts_[1].x, texts_[0].x);
    EXPECT_EQ(texts_[3].y, texts_[0].y + 16) << "the next line 16 pixels lower";
}

}  // namespace
