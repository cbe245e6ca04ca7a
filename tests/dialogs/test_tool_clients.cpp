// Tool clients against small stand-in tools: shell scripts in a test EXEC
// directory that record their arguments and leave an answer file in TEMP.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "dialogs/tool_clients.h"
#include "platform/capture.h"
#include "platform/cp850.h"
#include "platform/temp_dir.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_process.h"

namespace {

class Tools : public ::testing::Test {
  protected:
    Temp_Dir exec, temp;
    void SetUp() override {
        setenv("EXEC", exec.Path().c_str(), 1);
        setenv("TEMP", temp.Path().c_str(), 1);
        Clear_Message_Answers();
    }
    void TearDown() override {
        // The imported results are read through functions without a handle, so they outlive the
        // component a test passes in and have to be released here.
        Free_Cut_Results();
        unsetenv("EXEC");
        unsetenv("TEMP");
    }
    // A tool that records its arguments (one a line) in argv.txt and copies
    // `answer` (when given) to TEMP/<answer_name>.
    void Tool(const std::string& name, const std::string& answer_name = "",
              const std::string& answer = "", const std::string& extra = "") {
        // The file is written anew at each start, so it holds the arguments of the last run only.
        // The %s prints backslashes as they are, which keeps paths such as C:\proj\S1 unchanged.
        std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + (exec / "argv.txt") + "'\n";
        if (!answer_name.empty()) {
            // The answer goes through a file of its own, so its bytes need no shell quoting, and
            // it appears under the expected name only once the tool has run.
            temp.Write("answer.src", answer);
            script += "cp \"$TEMP/answer.src\" \"$TEMP/" + answer_name + "\"\n";
        }
        // Runs after the answer is in place; a sleep here keeps the tool alive with its files
        // already written.
        script += extra;
        chmod(exec.Write(name, script).c_str(), 0755);
    }
    std::string Argv() { return Temp_Dir::Read(exec / "argv.txt"); }
};

Component_Selection Plain_Component() {
    Component_Selection c;
    std::snprintf(c.component_name, sizeof c.component_name, "S1");
    std::snprintf(c.export_stem, sizeof c.export_stem, "C:\\proj\\S1");
    return c;
}

TEST_F(Tools, SectionForceToolGetsItsArgumentVector) {
    const char* names[] = {"Schnitt A", "B"};
    // With n = 0 the vector ends after 58. Any other n adds the count and then that many names, so
    // 2 adds "2", "Schnitt A" and "B", while -1 adds the count alone.
    struct Case {
        int n;
        const char* const* names;
        const char* expected;
    } cases[] = {
        {0, nullptr, "C:\\proj\\S1.EX2\n10000\n4116\n1\n58\n"},
        {2, names, "C:\\proj\\S1.EX2\n10000\n28735\n0\n58\n2\nSchnitt A\nB\n"},
        {-1, names, "C:\\proj\\S1.EX2\n10000\n28735\n0\n58\n-1\n"},
    };
    Tool("Kraftwahl.exe");
    EXPECT_EQ(Section_Force_Tool_Installed(), 1);
    for (const Case& c : cases) {
        // 0x1014 is the 4116 of the first expected list.
        const int b = c.n == 0 ? 0x1014 : 28735;
        EXPECT_EQ(Run_Section_Force_Selection_Tool("C:\\proj\\S1.EX2", 10000, b, c.n == 0, 58, c.n,
                                                   c.names),
                  1);
        // Read without waiting, so the call must not return before the tool has run.
        EXPECT_EQ(Argv(), c.expected) << c.n;
    }
}

TEST_F(Tools, SingleCutAnswerIsImported) {
    // Two sets of three values; the first with texts, the second «» «»; then
    // an info block for both.
    const std::string sets =
        "V:1\n2 3\n1.5 -2 3\n7 1.35 \xAE"
        "LK 1\xAF \xAE"
        "max\xAF\n4 5 6\n8 1.0 \xAE\xAF \xAE\xAF\n";
    // The tail is optional. With it, the first text "a" becomes the info of set 0; an empty text
    // is reported as null, as it is for the texts of set 1. The literals are split because a hex
    // escape would otherwise take in a following letter such as a, e or f.
    struct Case {
        std::string tail;
        const char* info1;
    } cases[] = {
        {"", nullptr},
        {"2 Info \xAE"
         "a\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE"
         "e\xAF \xAE"
         "f\xAF",
         "a"},
    };
    for (const Case& c : cases) {
        Tool("Kraftwahl.exe", "Kraftwahl.res", sets + c.tail);
        Component_Selection component = Plain_Component();
        ASSERT_EQ(Import_BeamCutResults(&component, 10000, 0x1014, 1, 58), 2);
        float v[3];
        // No length is passed, so the array must have room for all values of a set: three here,
        // twelve in the multi-cut answer.
        ASSERT_EQ(Get_Cut_Result_Values(0, v), 1);
        EXPECT_EQ(v[0], 1.5f);
        EXPECT_EQ(v[1], -2.0f);
        EXPECT_EQ(Get_Cut_Result_Id(0), 7);
        // 1.35 has no exact float value, unlike 1.5 and -2 above, hence the tolerant comparison.
        EXPECT_FLOAT_EQ(Get_Cut_Result_Factor(0), 1.35f);
        EXPECT_STREQ(Get_Cut_Result_Text1(0), "LK 1");
        EXPECT_STREQ(Get_Cut_Result_Text2(0), "max");
        EXPECT_EQ(Get_Cut_Result_Text1(1), nullptr);
        EXPECT_EQ(Get_Cut_Result_Text2(1), nullptr);
        EXPECT_EQ(Get_Cut_Result_Id(1), 8);
        if (c.info1)
            EXPECT_STREQ(Get_Cut_Result_Info(0), c.info1);
        else
            EXPECT_EQ(Get_Cut_Result_Info(0), nullptr);
        EXPECT_EQ(Get_Cut_Result_Info2(0), nullptr);
        // Only sets 0 and 1 exist; an index past the end gives 0.
        EXPECT_EQ(Get_Cut_Result_Id(2), 0);
        EXPECT_STREQ(Get_Selected_Export_Stem(), "C:\\proj\\S1");
    }
}

TEST_F(Tools, MultiCutAnswerNeedsTheCutCount) {
    std::string objects;
    {
        // The export objects come from the real writer, which needs a FILE, and are read back into
        // a string to be placed in the middle of the answer.
        FILE* f = std::tmpfile();
        for (const char* name : {"S1", "S2"}) {
            WRXExport_Object* o = New_WRXExport_Object(3, 0, 1, name, 1, nullptr);
            Write_WRXExport_Object(f, o);
            Free_WRXExport_Object(o);
        }
        std::rewind(f);
        for (int ch; (ch = std::fgetc(f)) != EOF;) objects += char(ch);
        std::fclose(f);
    }
    const std::string results =
        "RESULTS\n1 1\n"
        "1 2 3 4 5 6 7 8 9 10 11 12\n3 1.0 \xAE\xAF \xAE\xAF\n"
        "0 0 0 0 0 0 0 0 0 0 0 -1\n4 1.5 \xAE"
        "x\xAF \xAE\xAF\n";
    const char* names[] = {"S1", "S2"};
    // m is the cut count the answer claims, while two cuts are asked for. With 3 nothing is
    // imported, and the null name and zero id also show that the results of the case before are
    // gone.
    struct Case {
        int m;
        int expected;
    } cases[] = {{2, 2}, {3, 0}};
    for (const Case& c : cases) {
        Tool("Kraftwahl.exe", "Kraftwahl.res",
             "MULTICUT\n" + std::to_string(c.m) + "\n" + objects + results);
        Component_Selection component = Plain_Component();
        EXPECT_EQ(Import_BeamCutMultiResults0(&component, 10000, 28735, 0, 58, 2, names),
                  c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(Get_Multicut_Name(0), nullptr);
            EXPECT_EQ(Get_Cut_Result_Id(0), 0);
            continue;
        }
        EXPECT_NE(Get_Multicut_Name(1), nullptr);
        EXPECT_EQ(Get_Multicut_Set_Count(0), 1);
        float v[12];
        // Sets are numbered through all cuts: each cut has one set, so index 1 is the set of S2,
        // with -1 as its last value and "x" as its first text.
        ASSERT_EQ(Get_Cut_Result_Values(1, v), 1);
        EXPECT_EQ(v[11], -1.0f);
        EXPECT_STREQ(Get_Cut_Result_Text1(1), "x");
    }
}

TEST_F(Tools, NoToolOrTooManyCutsImportsNothing) {
    temp.Write("Kraftwahl.res", "V:1\n1 1\n5\n1 1.0 \xAE\xAF \xAE\xAF\n");  // stale
    Component_Selection component = Plain_Component();
    {
        Message_Capture messages;
        // The answer file lying in TEMP is well formed, but without a tool to write it, it must
        // not be taken for a result.
        EXPECT_EQ(Import_BeamCutResults(&component, 10000, 0x1014, 1, 58), 0);
        EXPECT_NE(messages.Text().find("ist nicht installiert!"), std::string::npos);
    }
    EXPECT_EQ(Section_Force_Tool_Installed(), 0);
    Tool("Kraftwahl.exe");
    // Eleven null names: the count is refused before a name is needed, and the missing argv.txt
    // shows that the installed tool was not started.
    const char* names[11] = {};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 10000, 28735, 0, 58, 11, names), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_FALSE(std::filesystem::exists(exec / "argv.txt"));
}

TEST_F(Tools, ComponentSelectionAnswerFile) {
    const std::string body =
        "3 0\n\xAESt\x81tze 1\xAF\n\xAE\xAF\xAE"
        "Bemessung\xAF \xAE"
        "C:\\proj\\Stuetze1\xAF\t\xAE\xAF\xAE\xAF\n";
    // The path follows only after flag 1; after flag 0 archive_path is an empty string.
    struct Case {
        std::string tail;
        int flag;
        const char* archive;
    } cases[] = {{"0\n", 0, ""},
                 {"1 \xAE"
                  "C:\\proj\\arch.7z\xAF",
                  1, "C:\\proj\\arch.7z"}};
    for (const Case& c : cases) {
        Tool("WROSelct.exe", "WROSelct.tmp", body + c.tail);
        Component_Selection* s = Run_Component_Selection_Tool(3);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Argv(), "3\n");
        EXPECT_EQ(s->first_number, 3);
        // The name stays in code page 850, where \x81 is ü, so the literal has to be converted for
        // the comparison.
        EXPECT_STREQ(s->component_name, "Stütze 1"_cp);
        EXPECT_STREQ(s->last_action, "Bemessung");
        EXPECT_STREQ(s->export_stem, "C:\\proj\\Stuetze1");
        EXPECT_EQ(s->archive_flag, c.flag);
        EXPECT_STREQ(s->archive_path, c.archive);
        // The answer is removed once read, so a later run cannot pick it up again.
        EXPECT_FALSE(std::filesystem::exists(temp / "WROSelct.tmp"));
    }
    // A name longer than its field is cut to 39 characters.
    Tool("WROSelct.exe", "WROSelct.tmp", "1 2 \xAE" + std::string(60, 'x') + "\xAF");
    // This answer also stops right after the name, and a selection is still returned.
    Component_Selection* s = Run_Component_Selection_Tool(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::string(s->component_name), std::string(39, 'x'));
}

TEST_F(Tools, OpenToolWindowGivesTheBusyMessage) {
    Tool("WROSelct.exe", "WROSelct.tmp", "1 2\n", "sleep 2\n");
    // A process of ours that stands for the tool's open window.
    chmod(exec.Write("hold", "#!/bin/sh\nsleep 1\n").c_str(), 0755);
    // Written directly and not through Tool(), whose script would leave an argv.txt and spoil the
    // last check. It lives for one second, so the request has to come within that time.
    const std::string hold = exec / "hold";
    const char* argv[] = {hold.c_str(), nullptr};
    Register_WRX_Tool_Window("WRX - Bauteilauswahl", WRXSpawnv(1, hold.c_str(), argv));
    Message_Capture messages;
    EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
    EXPECT_NE(messages.Text().find("ist bereits aktiv"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(exec / "argv.txt"));
}

TEST_F(Tools, ExtractionFromArchive) {
    EXPECT_EQ(Extract_From_7z_Archive((temp / "none.7z").c_str(), "AAAA.EX2", temp.Path().c_str()),
              1);
    EXPECT_FALSE(std::filesystem::exists(temp / "7zprot.txt")) << "nothing may run";
    // The check above needs no 7z; everything below does.
    if (system("command -v 7z >/dev/null 2>&1") != 0) GTEST_SKIP() << "7z not installed";
    Temp_Dir src;
    src.Write("sub/AAAA.EX2", "export");
    const std::string archive = src / "arch.7z";
    // Packed from inside src, so the archive knows the file as sub/AAAA.EX2. Extraction drops the
    // folder and puts AAAA.EX2 directly into the target.
    const std::string make = "cd '" + src.Path() + "' && 7z a arch.7z sub >/dev/null";
    ASSERT_EQ(system(make.c_str()), 0);
    Temp_Dir target;
    EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "sub/AAAA.EX2", target.Path().c_str()), 0);
    EXPECT_EQ(Temp_Dir::Read(target / "AAAA.EX2"), "export");
    // A name that leads out of the target and one the archive lacks both give 5, apart from the 1
    // for a missing archive.
    EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "../x", target.Path().c_str()), 5);
    EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "missing", target.Path().c_str()), 5);
}

TEST_F(Tools, PhotoViewerIsStartedOnceAndRaised) {
    {
        Message_Capture messages;
        Show_Photo_Viewer("a.bmp");
        EXPECT_NE(messages.Text().find("Installationsproblem"), std::string::npos);
        EXPECT_NE(messages.Text().find("- BILDAX -"), std::string::npos);
    }
    Tool("BILDAX.EXE", "", "", "sleep 1\n");
    Show_Photo_Viewer("a.bmp");
    // Gives the first start time to write argv.txt before it is removed; written later, it would
    // look like a second start. Both waits together take 0.4 s, within the script's sleep of one
    // second.
    usleep(200000);
    std::remove((exec / "argv.txt").c_str());
    Show_Photo_Viewer("b.bmp");  // still running: only raised
    usleep(200000);
    EXPECT_FALSE(std::filesystem::exists(exec / "argv.txt"));
}

TEST_F(Tools, PlanToolArguments) {
    Tool("Planschau.exe");
    EXPECT_EQ(Run_Plan_Tool("C:\\pos\\K1", "2"), 1);
    EXPECT_EQ(Argv(), "C:\\pos\\K1\n2\n");
    // The same Planschau.exe serves both calls; here it gets the path alone.
    EXPECT_EQ(Run_Plan_Editing_Tool("C:\\pos\\K1"), 1);
    EXPECT_EQ(Argv(), "C:\\pos\\K1\n");
    // The script is still in its directory, but without EXEC it is not found and the call gives 0.
    unsetenv("EXEC");
    EXPECT_EQ(Run_Plan_Editing_Tool("C:\\pos\\K1"), 0);
}

TEST(WaitAnimation, StopWithoutAnimationReturnsAtOnce) {
    const auto t0 = std::chrono::steady_clock::now();
    Stop_Wait_Animation();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
    EXPECT_EQ(Start_Wait_Animation(-1, 0), 1);
    // A second start while the animation runs gives -1 and leaves it at frame 0. After 110 ms one
    // step moves it to frame 1, and stopping sets the frame to -1.
    EXPECT_EQ(Start_Wait_Animation(5, 5), -1);
    EXPECT_EQ(Wait_Animation_Frame(), 0);
    usleep(110000);
    Step_Wait_Animation();
    EXPECT_EQ(Wait_Animation_Frame(), 1);
    Stop_Wait_Animation();
    EXPECT_EQ(Wait_Animation_Frame(), -1);
}

}  // namespace
