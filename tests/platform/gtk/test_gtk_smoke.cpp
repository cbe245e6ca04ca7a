// Smoke test of the GTK window system: a property sheet with a button and a
// scrollable area, and a view window, shown on a virtual X server.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/gtk/wrx_gtk.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

void Draw_Sheet_Area(int, int, int, int x1, int y1, int x2, int y2, void*) {
    pxFgc(Nearest_Color_Index(0, 0, 255));
    pxRect(x1, y1, x2, y2);
    pxFgc(Nearest_Color_Index(255, 255, 0));
    pxLine(x1, y1, x2, y2);
}

void Draw_View(int, int, int, int x1, int y1, int x2, int y2, void*) {
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(x1, y1, x2, y2);
    pxFgc(Nearest_Color_Index(200, 0, 0));
    pxCrcl((x1 + x2) / 2, (y1 + y2) / 2, 100);
}

struct Shot {
    int width = 0, height = 0;
    std::set<std::uint32_t> colours;
    std::uint32_t Pixel(int x, int y) const { return pixels.at(std::size_t(y * width + x)); }
    std::vector<std::uint32_t> pixels;
};

// A screenshot of the sheet's window, read back from its PNG file.
Shot Take(int sheet, const std::string& path) {
    Shot shot;
    int w = 0, h = 0;
    EXPECT_EQ(Wrx_Gtk_Screenshot(sheet, path.c_str(), &w, &h), 0) << path;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << path;
    shot.width = cairo_image_surface_get_width(png);
    shot.height = cairo_image_surface_get_height(png);
    EXPECT_EQ(shot.width, w);
    EXPECT_EQ(shot.height, h);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; data && y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint32_t p =
                reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
            shot.pixels.push_back(p);
            shot.colours.insert(p);
        }
    cairo_surface_destroy(png);
    return shot;
}

// Starts the window system on the display there is; false without one.
bool Start_Gtk() {
    int argc = 1;
    char name[] = "tests_platform_gtk";
    char* args[] = {name, nullptr};
    char** argv = args;
    return Wrx_Gtk_Start(&argc, &argv) == 1;
}

TEST(GtkSmoke, SheetAndViewWindowsAreShownAndAnswer) {
    alarm(90);  // never hangs, whatever the display does
    if (!Start_Gtk()) GTEST_SKIP() << "no display: run under scripts/with-xvfb";

    const int sheet = Define_Prop_Sheet(50, 50, 349, 249, 1, 0, "Blatt", 4, 1);
    const int button = Add_Single_Button_to_PS(60, 210, 1, 7, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Scrollable_Area_to_PS(60, 60, 339, 199, 1, 0, 10, 10, Draw_Sheet_Area, nullptr, 1);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    Wrx_Gtk_Process(500);
    const Shot s = Take(sheet, "gtk_sheet.png");
    EXPECT_EQ(s.width, 300);
    EXPECT_EQ(s.height, 200);
    EXPECT_GT(s.colours.size(), 2u);         // not blank
    EXPECT_EQ(s.Pixel(250, 30), 0x0000FFu);  // the area's draw callback painted it
    EXPECT_EQ(s.Pixel(10, 10), 0xFFFF00u);   // where its diagonal starts

    // GTK's signals become the sheet's events.
    gtk_button_clicked(GTK_BUTTON(Wrx_Gtk_Widget(sheet, button)));
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    gtk_window_close(GTK_WINDOW(Wrx_Gtk_Widget(sheet, 0)));
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();

    const int view = Define_Prop_Sheet(100, 100, 499, 399, 0, 0, "Ansicht", 1, 1);
    Add_Scrollable_Area_to_PS(100, 100, 499, 399, 0, 0, 10, 10, Draw_View, nullptr, 1);
    Activate_Prop_Sheet();
    Wrx_Gtk_Process(500);
    const Shot v = Take(view, "gtk_view.png");
    EXPECT_EQ(v.width, 400);
    EXPECT_EQ(v.height, 300);
    EXPECT_GT(v.colours.size(), 1u);
    EXPECT_EQ(v.Pixel(5, 5), 0xFFFFFFu);
    EXPECT_EQ(v.colours.count(0xC80000u), 1u);  // the circle
    Undefine_Prop_Sheet();
    Wrx_Gtk_Stop();
    alarm(0);
}

// A view that follows the window's size: the size function reshapes its
// area, and the window can be made larger and smaller than at start.
int resized_area = 0;
void Follow_Size(int width, int height) {
    Reshape_Scrollable_Area_PS(resized_area, 100, 100, 100 + width - 1, 100 + height - 1, 0, 0, 0,
                               0);
    Redraw_Scrollable_Area_PS(resized_area);
}

// The window at the size asked, once GTK has told the sheet calls and the
// size function has reshaped the area.
Shot Resized(int sheet, int width, int height, const std::string& path) {
    gtk_window_resize(GTK_WINDOW(Wrx_Gtk_Widget(sheet, 0)), width, height);
    GtkWidget* area = static_cast<GtkWidget*>(Wrx_Gtk_Widget(sheet, resized_area));
    for (int i = 0; i < 30; ++i) {
        Wrx_Gtk_Process(100);
        WRX_Message m;
        InitWRXMessage(&m);
        m.wait_ms = 50;
        while (GetWRXMessage(WRX_MSG_FRAME | WRX_MSG_TIMEOUT, &m) == WRX_MSG_FRAME) {
        }
        int w = 0, h = 0;
        gtk_widget_get_size_request(area, &w, &h);
        if (w == width && h == height) break;
    }
    Wrx_Gtk_Process(200);
    return Take(sheet, path);
}

TEST(GtkSmoke, ViewFollowsTheWindowSizeBothWays) {
    alarm(90);
    if (!Start_Gtk()) GTEST_SKIP() << "no display: run under scripts/with-xvfb";
    const int view = Define_Prop_Sheet(100, 100, 499, 399, 1, 0, "Ansicht", 1, 1);
    resized_area =
        Add_Scrollable_Area_to_PS(100, 100, 499, 399, 0, 0, 10, 10, Draw_View, nullptr, 1);
    WRXSetSizeFct(Follow_Size);
    Activate_Prop_Sheet();
    Wrx_Gtk_Process(300);

    const Shot larger = Resized(view, 600, 450, "gtk_larger.png");
    EXPECT_EQ(larger.width, 600);
    EXPECT_EQ(larger.height, 450);
    EXPECT_EQ(larger.Pixel(590, 440), 0xFFFFFFu);  // the area reaches the new corner
    const Shot smaller = Resized(view, 250, 180, "gtk_smaller.png");
    EXPECT_EQ(smaller.width, 250);
    EXPECT_EQ(smaller.height, 180);
    EXPECT_EQ(smaller.Pixel(240, 170), 0xFFFFFFu);
    EXPECT_EQ(smaller.colours.count(0xC80000u), 1u);  // the circle, centred anew

    WRXSetSizeFct(nullptr);
    Undefine_Prop_Sheet();
    Wrx_Gtk_Stop();
    alarm(0);
}

// A dialog over the frame: its panel behind the members (not the frame's
// drawing), a button over the area that was added after it, what the
// program drew over an area kept until it is put back, and the frame as it
// was when the dialog goes.
TEST(GtkSmoke, ADialogHasItsPanelButtonsOverItsAreaAndLeavesTheFrameAsItWas) {
    alarm(90);
    if (!Start_Gtk()) GTEST_SKIP() << "no display: run under scripts/with-xvfb";
    const int frame = Define_Prop_Sheet(50, 50, 449, 349, 1, 0, "Rahmen", 1, 1);
    Add_Scrollable_Area_to_PS(50, 50, 449, 349, 0, 0, 10, 10, Draw_View, nullptr, 1);
    Activate_Prop_Sheet();
    Wrx_Gtk_Process(300);

    const int dialog = Define_Prop_Sheet(100, 100, 299, 249, 1, 0, "Dialog", 4, 1);
    Add_Single_Button_to_PS(250, 120, 0, 7, 0, SYMBOLIC_MORE_RASTER, 0);  // 24 x 24
    Add_Scrollable_Area_to_PS(110, 110, 289, 199, 0, 0, 10, 10, Draw_Sheet_Area, nullptr, 1);
    // "Abbrechen" needs more than 24 pixels: in the corner it stays inside.
    const int corner = Add_Single_Button_to_PS(280, 230, 1, 8, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    Wrx_Gtk_Process(300);
    int r = 0, g = 0, b = 0;
    pxQCR(GetWRXColor(WRX_Color_Panel), &r, &g, &b);
    const std::uint32_t panel = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
    Shot d = Take(dialog, "gtk_dialog.png");
    EXPECT_EQ(d.Pixel(5, 5), panel);        // not the frame's white
    EXPECT_EQ(d.Pixel(20, 130), panel);     // under the area
    EXPECT_EQ(d.Pixel(80, 60), 0x0000FFu);  // the area
    int blue = 0;
    for (int y = 20; y < 44; ++y)
        for (int x = 150; x < 174; ++x) blue += d.Pixel(x, y) == 0x0000FFu;
    EXPECT_LT(blue, 24 * 24 / 4) << "the button lies under the area";
    GtkAllocation a{};
    gtk_widget_get_allocation(static_cast<GtkWidget*>(Wrx_Gtk_Widget(dialog, corner)), &a);
    EXPECT_GT(a.width, 24);
    EXPECT_LE(a.x + a.width, 200);
    EXPECT_LE(a.y + a.height, 150);

    // A hint drawn over the area stays through the window's drawings.
    pxFgc(Nearest_Color_Index(0, 200, 0));
    pxRect(120, 170, 160, 190);
    Wrx_Gtk_Process(300);
    d = Take(dialog, "gtk_dialog_hint.png");
    EXPECT_EQ(d.Pixel(40, 80), 0x00C800u);

    Undefine_Prop_Sheet();
    Wrx_Gtk_Process(300);
    const Shot f = Take(frame, "gtk_frame.png");
    EXPECT_EQ(f.Pixel(60, 60), 0xFFFFFFu);  // where the dialog was
    Undefine_Prop_Sheet();
    Wrx_Gtk_Stop();
    alarm(0);
}

// The question box of the window system answers with the program's German
// buttons, not the desktop's stock "Yes" and "No".
std::vector<std::string> box_buttons;
// The title of the last box answered, and whether a label of it wraps.
std::string box_title;
bool box_wraps = false;
void Find_Wrapping_Label(GtkWidget* widget) {
    if (GTK_IS_LABEL(widget) && gtk_label_get_line_wrap(GTK_LABEL(widget))) box_wraps = true;
    if (!GTK_IS_CONTAINER(widget)) return;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c; c = c->next) Find_Wrapping_Label(GTK_WIDGET(c->data));
    g_list_free(children);
}
gboolean Answer_No(gpointer) {
    GList* tops = gtk_window_list_toplevels();
    GtkDialog* dialog = nullptr;
    for (GList* l = tops; l; l = l->next)
        if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_mapped(GTK_WIDGET(l->data)))
            dialog = GTK_DIALOG(l->data);
    g_list_free(tops);
    if (!dialog) return G_SOURCE_CONTINUE;
    const char* title = gtk_window_get_title(GTK_WINDOW(dialog));
    box_title = title ? title : "";
    box_wraps = false;
    Find_Wrapping_Label(GTK_WIDGET(dialog));
    for (int response : {GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_OK}) {
        GtkWidget* b = gtk_dialog_get_widget_for_response(dialog, response);
        if (b && GTK_IS_BUTTON(b)) box_buttons.push_back(gtk_button_get_label(GTK_BUTTON(b)));
    }
    gtk_dialog_response(dialog, box_buttons.size() > 1 ? GTK_RESPONSE_NO : GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
}

TEST(GtkSmoke, MessageBoxesSpeakGerman) {
    alarm(90);
    if (!Start_Gtk()) GTEST_SKIP() << "no display: run under scripts/with-xvfb";
    Wrx_Window_System* system = Wrx_Current_Window_System();
    bool yes = true;
    g_timeout_add(100, Answer_No, nullptr);
    ASSERT_TRUE(system->Message_Box("Ende", {"Aenderungen speichern?"}, true, true, &yes));
    EXPECT_FALSE(yes);
    EXPECT_EQ(box_buttons, (std::vector<std::string>{"Ja", "Nein"}));
    box_buttons.clear();
    g_timeout_add(100, Answer_No, nullptr);
    ASSERT_TRUE(system->Message_Box("Hinweis", {"Fertig."}, false, true, &yes));
    EXPECT_EQ(box_buttons, (std::vector<std::string>{"OK"}));
    // The message window is such a box too.
    box_buttons.clear();
    g_timeout_add(100, Answer_No, nullptr);
    PrintMessage("%s", "Die Hilfe ist in dieser Fassung nicht verfügbar."_cp);
    EXPECT_EQ(box_buttons, (std::vector<std::string>{"OK"}));
    // So is the answer of a dialog's help button.
    box_buttons.clear();
    g_timeout_add(100, Answer_No, nullptr);
    system->Show_Help("NAD_SELECTION_SHEET");
    EXPECT_EQ(box_buttons, (std::vector<std::string>{"OK"}));
    Wrx_Gtk_Stop();
    alarm(0);
}

// A box without a title of its own carries the program's; its lines stay as
// the program wrote them: a long path is not broken after "in /".
TEST(GtkSmoke, MessageBoxesCarryTheProgramsTitleAndKeepTheirLines) {
    alarm(90);
    if (!Start_Gtk()) GTEST_SKIP() << "no display: run under scripts/with-xvfb";
    g_timeout_add(100, Answer_No, nullptr);
    PrintMessage("%s %s", "Das Grafikfenster kann nicht gestartet werden: Datei fehlt in",
                 "/home/statiker/projekte/hallenrahmen/anschluesse/programme/bin/jointview");
    EXPECT_EQ(box_title, "tests_platform_gtk");
    EXPECT_FALSE(box_wraps);
    g_timeout_add(100, Answer_No, nullptr);
    Wrx_Window_System* system = Wrx_Current_Window_System();
    bool yes = true;
    ASSERT_TRUE(system->Message_Box("Hinweis", {"Fertig."}, false, true, &yes));
    EXPECT_EQ(box_title, "Hinweis");
    Wrx_Gtk_Stop();
    alarm(0);
}

}  // namespace
