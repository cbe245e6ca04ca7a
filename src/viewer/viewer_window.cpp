// The viewer window and its loop.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "joint/joint_record.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/text_encoding.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"
#include "viewer/viewer.h"

namespace {

// Codes that end the edit of the window's sheet.
constexpr int kCode_End = 16001;    // the poll ended the viewer
constexpr int kCode_Close = 16002;  // the user closed the window

// Screen corner of the window at start.
constexpr int kWindow_X = 40;
constexpr int kWindow_Y = 40;

struct Viewer_Window {
    std::string path;
    Joint_Record joint{};
    int area = 0;
    int x1 = 0, y1 = 0;  // screen corner of the client area
    int exit_code = kViewer_Exit_Ok;
};
Viewer_Window* window = nullptr;

void Draw_Area(int, int, int, int x1, int y1, int x2, int y2, void*) {
    if (window) Viewer_Paint(&window->joint, x1, y1, x2, y2);
}

bool Exists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// Reads the viewer file and deletes it, whatever it held.
int Take_File(Viewer_Window& w) {
    const int result = Viewer_Read_File(w.path.c_str(), &w.joint);
    std::remove(w.path.c_str());
    return result;
}

void Report_Unreadable(const std::string& path) {
    PrintMessage("%s: %s %s", "Lesefehler", "Die Daten können nicht gelesen werden!"_cp,
                 path.c_str());
}

// The periodic function of the window: a file there is a new one.
void Poll() {
    if (!window || !Exists(window->path)) return;
    const int result = Take_File(*window);
    if (result == kViewer_Read_Ok) {
        Redraw_Scrollable_Area_PS(window->area);
        return;
    }
    if (result == kViewer_Read_Failed) {
        Report_Unreadable(window->path);
        window->exit_code = kViewer_Exit_Failed;
    }
    End_Edit_Prop_Sheet(kCode_End);
}

// The frame's client area is now width x height: the drawing follows it.
void Resize(int width, int height) {
    if (!window) return;
    const int w = std::clamp(width, 1, std::max(1, NPIXEL_X - window->x1));
    const int h = std::clamp(height, 1, std::max(1, NPIXEL_Y - window->y1));
    Reshape_Scrollable_Area_PS(window->area, window->x1, window->y1, window->x1 + w - 1,
                               window->y1 + h - 1, 0, 0, 0, 0);
    Redraw_Scrollable_Area_PS(window->area);
}

int Run(Viewer_Window& w, const char* title) {
    char given[kViewer_Title_Max + 1];
    Viewer_Window_Title(title, given);
    // The window names itself: beside the design window, whose title the
    // design program passes, it is told apart by its own word.
    std::string framed = "Anschlussgrafik";
    if (given[0]) framed += std::string(" - ") + given;
    char text[kViewer_Title_Max + 1];
    std::snprintf(text, sizeof text, "%s", framed.c_str());
    WRXSetFrameTitle(text);
    Init_Prop_Sheets();
    int x1 = kWindow_X, y1 = kWindow_Y;
    int x2 = x1 + kViewer_Default_Width - 1, y2 = y1 + kViewer_Default_Height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, text, 2, 0) < 0) {
        PrintMessage("%s", "Das Fenster der Anschlussgrafik kann nicht geöffnet werden."_cp);
        return kViewer_Exit_Failed;
    }
    w.x1 = x1, w.y1 = y1;
    Set_Windows_Break_Button(kCode_Close);
    w.area = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 0, 0, 1, 1, Draw_Area, nullptr, 0);
    Set_CallSometimesFunc_to_PS(Poll);
    WRXSetSizeFct(Resize);
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCode_End || code == kCode_Close) break;
        if (hitkey() >= 0) getkey();  // keys mean nothing here
    }
    WRXSetSizeFct(nullptr);
    Set_CallSometimesFunc_to_PS(nullptr);
    Undefine_Prop_Sheet();
    return w.exit_code;
}

}  // namespace

void Viewer_Window_Title(const char* argument, char* out) {
    if (!out) return;
    // The design program passes its title in code page 850; a title typed
    // in a UTF-8 terminal comes as UTF-8 and is converted (a character the
    // page lacks shows as "?" in the title bar: no message box holds the
    // window back for it).
    // Bounded first, at the start of a character (four bytes each at most).
    std::string_view given = argument ? argument : "";
    if (given.size() > 4 * std::size_t(kViewer_Title_Max)) {
        std::size_t cut = 4 * std::size_t(kViewer_Title_Max);
        while (cut > 0 && (static_cast<unsigned char>(given[cut]) & 0xC0) == 0x80) --cut;
        given = given.substr(0, cut);
    }
    const Cp850_Text t = To_Code_Page_850(given);
    std::size_t n = 0;
    for (const char* p = t.text.c_str(); *p && n < std::size_t(kViewer_Title_Max); ++p)
        out[n++] = *p == '~' ? ' ' : *p;
    out[n] = '\0';
}

int Viewer_Run(const char* path, const char* title) {
    if (!path || !*path) return kViewer_Exit_Failed;
    auto held = std::make_unique<Viewer_Window>();  // the record is large
    Viewer_Window& w = *held;
    w.path = path;
    const bool there = Exists(w.path);
    const int result = there ? Take_File(w) : kViewer_Read_Failed;
    int code = kViewer_Exit_Ok;
    if (result == kViewer_Read_Failed) {
        Report_Unreadable(w.path);
        code = kViewer_Exit_Failed;
    } else if (result == kViewer_Read_Ok) {
        window = &w;
        code = Run(w, title);
        window = nullptr;
    }
    Joint_Release(&w.joint);
    return code;
}
