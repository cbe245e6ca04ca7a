// The viewer window's loop, run in-process on a stepped window system: the
// test acts (writes a new viewer file) before each event it hands over.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"
#include "viewer/viewer.h"
#include "viewer_fixture.h"

namespace {

using namespace viewer_test;

class Stepped_Window_System : public Wrx_Window_System {
  public:
    struct Step {
        std::function<void()> before;
        Wrx_Event event;
    };
    bool Next_Event(Wrx_Event& event, int) override {
        if (steps.empty()) return false;
        Step step = std::move(steps.front());
        steps.pop_front();
        if (step.before) step.before();
        event = step.event;
        return true;
    }
    bool Ended() const override { return steps.empty(); }

    void Add(Wrx_Event_Kind kind, std::function<void()> before = {}, int x = 0, int y = 0) {
        Wrx_Event e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        steps.push_back({std::move(before), e});
    }
    std::deque<Step> steps;
};

class ViewerWindow : public Viewer_Test {
  protected:
    void SetUp() override {
        Viewer_Test::SetUp();
        Wrx_Reset_Sheets();
        old_system_ = Wrx_Set_Window_System(&system_);
        old_canvas_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        file_ = dir_ / "P001_01.tmp";
    }
    void TearDown() override {
        Px_Set_Canvas(old_canvas_);
        Wrx_Set_Window_System(old_system_);
        Wrx_Reset_Sheets();
        Viewer_Test::TearDown();
    }
    // Paints of the area so far: each begins by clearing the whole client
    // area from its corner (40, 40) in the background colour.
    std::vector<std::vector<std::string>> Paints() const {
        int r = 0, g = 0, b = 0;
        pxQCR(GetWRXColor(WRX_Color_Panel), &r, &g, &b);
        const std::string background =
            " c=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
        std::vector<std::vector<std::string>> out;
        for (const std::string& l : log_.Lines()) {
            if (l.rfind("pxRect 40 40 ", 0) == 0 && l.find(background) != std::string::npos)
                out.emplace_back();
            if (!out.empty()) out.back().push_back(l);
        }
        return out;
    }
    static int Row_Numbers(const std::vector<std::string>& paint) {
        int n = 0;
        for (const std::string& l : paint)
            if (l.find(" c=0,128,0") != std::string::npos && l.find('"') != std::string::npos) ++n;
        return n;
    }
    void Start_With(const fs::path& example) { Write(file_, Slurp(example)); }

    Stepped_Window_System system_;
    Wrx_Window_System* old_system_ = nullptr;
    Px_Recording_Canvas log_;
    Px_Canvas* old_canvas_ = nullptr;
    fs::path file_;
};

TEST_F(ViewerWindow, EndLineEndsTheViewerWithZero) {
    Start_With(Example("153-end-plate"));
    bool deleted_at_start = false;
    system_.Add(Wrx_Event_Kind::Idle, [&] { deleted_at_start = !fs::exists(file_); });
    system_.Add(Wrx_Event_Kind::Idle, [&] { Write(file_, " 9999\n"); });
    system_.Add(Wrx_Event_Kind::Idle);  // never reached
    EXPECT_EQ(Viewer_Run(file_.c_str(), "Position~1~Riegelstoss"), kViewer_Exit_Ok);
    EXPECT_TRUE(deleted_at_start);
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_EQ(system_.steps.size(), 1u);  // ended by the poll, not by the events running out
    // Its own word first, then the design window's title it was given.
    EXPECT_STREQ(WRXGetFrameTitle(), "Anschlussgrafik - Position 1 Riegelstoss");
    // Shown once, with the end plate's four numbered rows.
    const auto paints = Paints();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(Row_Numbers(paints[0]), 4);
}

TEST_F(ViewerWindow, NewFileIsReadDeletedAndDrawn) {
    Start_With(Example("153-end-plate"));
    system_.Add(Wrx_Event_Kind::Idle, [&] { Write(file_, Slurp(Example("153-welded"))); });
    bool deleted = false;
    system_.Add(Wrx_Event_Kind::Idle, [&] { deleted = !fs::exists(file_); });
    system_.Add(Wrx_Event_Kind::Close);
    system_.Add(Wrx_Event_Kind::Idle);  // never reached
    EXPECT_EQ(Viewer_Run(file_.c_str(), "Position~1"), kViewer_Exit_Ok);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(system_.steps.size(), 1u);  // the close ended it
    // The welded joint has no bolt rows: the second picture has no numbers.
    const auto paints = Paints();
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(Row_Numbers(paints[0]), 4);
    EXPECT_EQ(Row_Numbers(paints[1]), 0);
}

TEST_F(ViewerWindow, ResizedWindowIsDrawnAgainInItsNewSize) {
    Start_With(Example("153-end-plate"));
    system_.Add(Wrx_Event_Kind::Resize, {}, 400, 300);
    system_.Add(Wrx_Event_Kind::Resize, {}, 1000, 700);
    EXPECT_EQ(Viewer_Run(file_.c_str(), ""), kViewer_Exit_Ok);
    EXPECT_STREQ(WRXGetFrameTitle(), "Anschlussgrafik");  // no title given: its word alone
    const auto paints = Paints();
    ASSERT_EQ(paints.size(), 3u);
    EXPECT_EQ(paints[0][0].rfind("pxRect 40 40 839 639 ", 0), 0u) << paints[0][0];
    EXPECT_EQ(paints[1][0].rfind("pxRect 40 40 439 339 ", 0), 0u) << paints[1][0];
    EXPECT_EQ(paints[2][0].rfind("pxRect 40 40 1039 739 ", 0), 0u) << paints[2][0];
    for (const auto& p : paints) EXPECT_EQ(Row_Numbers(p), 4);
}

// A file that cannot be read ends the viewer with a non-zero code, at the
// start (nothing shown) or when it comes later; the end line at the start
// ends it at once with 0.  Every file read is deleted.
TEST_F(ViewerWindow, UnreadableFileEndsTheViewerWithNonZero) {
    struct Case {
        const char* name;
        std::string start;  // empty: no file
        std::string later;  // written before the first tick
        int code;
        size_t paints;
    };
    const std::string joint = Slurp(Example("153-end-plate"));
    const Case cases[] = {
        {"missing", "", "", kViewer_Exit_Failed, 0},
        {"text", "Stirnblech\n", "", kViewer_Exit_Failed, 0},
        {"end line", " 9999\n", "", kViewer_Exit_Ok, 0},
        {"cut later", joint, joint.substr(0, 300), kViewer_Exit_Failed, 1},
    };
    for (const Case& k : cases) {
        log_.Clear();
        system_.steps.clear();
        if (!k.start.empty()) Write(file_, k.start);
        system_.Add(Wrx_Event_Kind::Idle, [&] {
            if (!k.later.empty()) Write(file_, k.later);
        });
        system_.Add(Wrx_Event_Kind::Idle);
        EXPECT_EQ(Viewer_Run(file_.c_str(), "Position"), k.code) << k.name;
        EXPECT_FALSE(fs::exists(file_)) << k.name;
        EXPECT_EQ(Paints().size(), k.paints) << k.name;
        fs::remove(file_);
    }
}

TEST(ViewerTitle, BlanksComeBackAndTheLengthIsBounded) {
    char out[kViewer_Title_Max + 1];
    Viewer_Window_Title("Position~12~~Rahmenecke", out);
    EXPECT_STREQ(out, "Position 12  Rahmenecke");
    const std::string long_title(1000, 'x');
    Viewer_Window_Title(long_title.c_str(), out);
    EXPECT_EQ(std::string(out), long_title.substr(0, kViewer_Title_Max));
    Viewer_Window_Title(nullptr, out);
    EXPECT_STREQ(out, "");
}

// The design program passes its title in code page 850; a title typed in a
// UTF-8 terminal ("Träger", ä is 0xC3 0xA4) is converted, a character the
// page lacks shown as "?".
std::string Repeated(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

TEST(ViewerTitle, UTF8TitlesInCodePage850) {
    struct Case {
        std::string argument, title;
    };
    const Case cases[] = {
        {"Tr\xC3\xA4ger~A", "Tr\x84ger A"},
        {"Tr\x84ger~A", "Tr\x84ger A"},
        {"5~\xE2\x82\xAC", "5 ?"},
        // Bounded before it is converted, never inside a character: "x" and
        // 600 "ä" are cut after 509 of them, still UTF-8.
        {"x" + Repeated("\xC3\xA4", 600), "x" + Repeated("\x84", kViewer_Title_Max - 1)},
    };
    for (const Case& c : cases) {
        char out[kViewer_Title_Max + 1];
        Viewer_Window_Title(c.argument.c_str(), out);
        EXPECT_EQ(std::string(out), c.title);
    }
}

}  // namespace
