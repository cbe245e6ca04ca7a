// The GTK 3 window system.
#include "platform/gtk/wrx_gtk.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cairo/px_cairo.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_window.h"

namespace {

constexpr int kTickMs = 100;

std::string Utf8(const std::string& cp850_text) {
    return cp850::To_Utf8(cp850_text);
}
std::string Cp850(const char* utf8) {
    if (!utf8) return {};
    auto text = cp850::From_Utf8(utf8);
    return text ? *text : std::string();
}

// The labels below a widget keep their lines as given.
void No_Line_Wrap(GtkWidget* widget) {
    if (GTK_IS_LABEL(widget)) {
        gtk_label_set_line_wrap(GTK_LABEL(widget), FALSE);
        gtk_label_set_max_width_chars(GTK_LABEL(widget), -1);
        return;
    }
    if (!GTK_IS_CONTAINER(widget)) return;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c; c = c->next) No_Line_Wrap(GTK_WIDGET(c->data));
    g_list_free(children);
}

// Moves a dialog into the middle of the window it belongs to (a window
// manager would else put it where the pointer is).
void Place_Over(GtkWindow* dialog, GtkWindow* parent) {
    if (!parent || !gtk_widget_get_realized(GTK_WIDGET(parent))) return;
    int px = 0, py = 0;
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(parent)), &px, &py);
    const int pw = gtk_widget_get_allocated_width(GTK_WIDGET(parent));
    const int ph = gtk_widget_get_allocated_height(GTK_WIDGET(parent));
    GtkRequisition size{};
    gtk_widget_get_preferred_size(GTK_WIDGET(dialog), nullptr, &size);
    gtk_window_move(dialog, std::max(0, px + (pw - size.width) / 2),
                    std::max(0, py + (ph - size.height) / 2));
}

// Once shown: a window manager that places new windows itself (evilwm: at
// the pointer) moves them where asked after they are mapped.
void On_Map_Place_Over_Parent(GtkWidget* widget, gpointer) {
    Place_Over(GTK_WINDOW(widget), gtk_window_get_transient_for(GTK_WINDOW(widget)));
}

struct Sheet_Window {
    int number = 0;
    GtkWidget* window = nullptr;
    // The screen under the sheet as it was before the sheet was shown: put
    // back when it goes, and shown by the windows below it in its place.
    cairo_surface_t* under = nullptr;
    GtkWidget* fixed = nullptr;
    GtkWidget* background = nullptr;
    std::map<int, GtkWidget*> widgets;  // member handle -> widget
    int x1 = 0, y1 = 0;                 // screen position of the client area
    int width = 0, height = 0;
    bool updating = false;  // widgets are being set from the members
};

class Gtk_Window_System;
Gtk_Window_System* the_system = nullptr;
gboolean On_Refocus(gpointer number);
constexpr guint kRefocus_Ms = 150;

struct Member_Ref {
    int sheet;
    int member;
};

class Gtk_Window_System : public Wrx_Window_System {
  public:
    Gtk_Window_System() : screen_(NPIXEL_X, NPIXEL_Y) {
        previous_canvas_ = Px_Set_Canvas(&screen_);
        tick_ = g_timeout_add(kTickMs, On_Tick, this);
    }
    ~Gtk_Window_System() override {
        g_source_remove(tick_);
        while (!stack_.empty()) Remove(stack_.back());
        Px_Set_Canvas(previous_canvas_);
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    }

    bool Next_Event(Wrx_Event& event, int timeout_ms) override {
        bool timed_out = false;
        guint timer = 0;
        if (timeout_ms >= 0) timer = g_timeout_add(guint(timeout_ms), On_Timeout, &timed_out);
        while (events_.empty() && !timed_out) gtk_main_iteration_do(TRUE);
        if (timer && !timed_out) g_source_remove(timer);
        if (events_.empty()) return false;
        event = std::move(events_.front());
        events_.pop_front();
        return true;
    }

    void Sheet_Shown(const Wrx_Sheet& sheet) override {
        auto& w = windows_[sheet.number];
        if (!w) {
            w = Make_Window(sheet);
            Cover(*w);
            stack_.push_back(sheet.number);
        }
        Sync(sheet, *w);
        gtk_widget_show_all(w->window);
    }
    void Sheet_Changed(const Wrx_Sheet& sheet) override {
        auto it = windows_.find(sheet.number);
        if (it == windows_.end()) return;
        Sync(sheet, *it->second);
        gtk_widget_show_all(it->second->window);
        gtk_widget_queue_draw(it->second->window);
    }
    void Sheet_Removed(const Wrx_Sheet& sheet) override { Remove(sheet.number); }
    // The area is drawn into the screen at once, as the program asks, and
    // the window shows it with its next drawing.  GTK's own drawing only
    // shows the screen: what the program drew over an area (a hint, a
    // panel) stays until the program puts the screen back.
    void Paint_Area(const Wrx_Sheet& sheet, int area) override {
        Wrx_Paint_Area_Now(sheet.number, area);
        auto it = windows_.find(sheet.number);
        if (it == windows_.end()) return;
        auto widget = it->second->widgets.find(area);
        if (widget != it->second->widgets.end() && widget->second)
            gtk_widget_queue_draw(widget->second);
    }

    bool Message_Box(const std::string& title, const std::vector<std::string>& lines, bool question,
                     bool default_yes, bool* yes) override {
        std::string text;
        for (const auto& line : lines) text += Utf8(line) + "\n";
        // The buttons carry the program's own German words, not the stock
        // buttons of the desktop's language.
        GtkWidget* dialog = gtk_message_dialog_new(
            Current_Window(), GTK_DIALOG_MODAL, question ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO,
            GTK_BUTTONS_NONE, "%s", text.c_str());
        if (question)
            gtk_dialog_add_buttons(GTK_DIALOG(dialog), "Ja", GTK_RESPONSE_YES, "Nein",
                                   GTK_RESPONSE_NO, nullptr);
        else
            gtk_dialog_add_button(GTK_DIALOG(dialog), "OK", GTK_RESPONSE_OK);
        // The box carries its own title, else the program's; it stands in
        // the middle of the window it belongs to, over the work area and not
        // where the pointer is (the toolbar that asked for it); its lines
        // are the program's own, a path in them is never broken.
        const char* program = g_get_prgname();
        const std::string shown = !title.empty() ? Utf8(title) : program ? program : "";
        gtk_window_set_title(GTK_WINDOW(dialog), shown.c_str());
        No_Line_Wrap(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog)));
        Place_Over(GTK_WINDOW(dialog), Current_Window());
        g_signal_connect(dialog, "map", G_CALLBACK(On_Map_Place_Over_Parent), nullptr);
        if (question)
            gtk_dialog_set_default_response(GTK_DIALOG(dialog),
                                            default_yes ? GTK_RESPONSE_YES : GTK_RESPONSE_NO);
        const int response = gtk_dialog_run(GTK_DIALOG(dialog));
        gtk_widget_destroy(dialog);
        // The sheet that asked takes the keys again.
        if (!stack_.empty()) g_timeout_add(kRefocus_Ms, On_Refocus, GINT_TO_POINTER(stack_.back()));
        if (yes) *yes = question ? response == GTK_RESPONSE_YES : true;
        return true;
    }

    void Set_Clipboard(const std::string& text) override {
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), Utf8(text).c_str(), -1);
    }
    std::string Clipboard() override {
        gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
        std::string result = Cp850(text);
        g_free(text);
        return result;
    }
    // The help of a dialog's "?" button is not part of this version: the
    // user is told so instead of nothing happening.
    void Show_Help(const char* topic) override {
        std::fprintf(stderr, "Hilfe zu %s\n", topic ? topic : "");
        bool yes = true;
        Message_Box("Hilfe", {"Die Hilfe ist in dieser Fassung nicht verfügbar."_cp}, false, true,
                    &yes);
    }
    void Frame_Changed() override {
        if (GtkWindow* frame = Frame_Window())
            gtk_window_set_title(frame, Utf8(WRXGetFrameTitle()).c_str());
    }
    void Mouse_Cursor(int shape) override {
        for (auto& [n, w] : windows_) {
            GdkWindow* gw = gtk_widget_get_window(w->window);
            if (!gw) continue;
            GdkCursor* cursor = shape
                                    ? gdk_cursor_new_for_display(gdk_window_get_display(gw),
                                                                 shape == 6 ? GDK_WATCH : GDK_HAND2)
                                    : nullptr;
            gdk_window_set_cursor(gw, cursor);
            if (cursor) g_object_unref(cursor);
        }
    }

    Sheet_Window* Window(int sheet) {
        auto it = windows_.find(sheet);
        return it == windows_.end() ? nullptr : it->second.get();
    }
    // The sheets shown, the first at the bottom.
    const std::vector<int>& Stack() const { return stack_; }
    void Push(Wrx_Event e) {
        last_kind_ = e.kind;
        last_button_ = e.button;
        events_.push_back(std::move(e));
    }
    // true when the last event given out or waiting is a press of the button.
    bool Pressed_Last(int button) const {
        return last_kind_ == Wrx_Event_Kind::Press && last_button_ == button;
    }
    Px_Cairo_Canvas& Screen() { return screen_; }

  private:
    static gboolean On_Tick(gpointer self) {
        auto* s = static_cast<Gtk_Window_System*>(self);
        if (s->events_.empty()) s->Push(Wrx_Event{});
        // What the program drew straight into the screen (hints, panels,
        // the toolbar) shows over every widget of the window.
        for (auto& [n, w] : s->windows_) gtk_widget_queue_draw(w->window);
        return G_SOURCE_CONTINUE;
    }
    static gboolean On_Timeout(gpointer flag) {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
    }

    // The program's frame: the first sheet shown.
  public:
    // Where a dialog's sheet stands on the screen: the program places it on
    // a screen of NPIXEL_X x NPIXEL_Y (most in its middle); it stands in the
    // same place of the main window, wherever the user moved that and
    // however large it is, and on the screen.
    void Dialog_Place(const Sheet_Window& w, int* x, int* y) {
        if (stack_.empty() || stack_.front() == w.number) return;
        const Sheet_Window& frame = *windows_.at(stack_.front());
        GdkWindow* gdk = gtk_widget_get_window(frame.window);
        if (!gdk || !gtk_widget_get_realized(frame.window)) return;
        int fx = 0, fy = 0;
        gdk_window_get_origin(gdk, &fx, &fy);
        *x = fx - frame.x1 + w.x1 + (frame.width - NPIXEL_X) / 2;
        *y = fy - frame.y1 + w.y1 + (frame.height - NPIXEL_Y) / 2;
        *x = std::max(0, std::min(*x, NPIXEL_X - w.width));
        *y = std::max(0, std::min(*y, NPIXEL_Y - w.height));
    }

  private:
    GtkWindow* Frame_Window() {
        return stack_.empty() ? nullptr : GTK_WINDOW(windows_.at(stack_.front())->window);
    }
    // The window of the sheet being edited: the last one shown.
    GtkWindow* Current_Window() {
        return stack_.empty() ? nullptr : GTK_WINDOW(windows_.at(stack_.back())->window);
    }

    // Keeps the screen under a new sheet and gives the sheet its panel.
    void Cover(Sheet_Window& w) {
        cairo_surface_t* screen = screen_.Surface();
        cairo_surface_flush(screen);
        w.under = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w.width, w.height);
        cairo_t* cr = cairo_create(w.under);
        cairo_set_source_surface(cr, screen, -w.x1, -w.y1);
        cairo_paint(cr);
        cairo_destroy(cr);
        int colour = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
        pxQFgc(&colour);
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(GetWRXColor(WRX_Color_Panel));
        pxRect(w.x1, w.y1, w.x1 + w.width - 1, w.y1 + w.height - 1);
        pxView(vx1, vy1, vx2, vy2);
        pxFgc(colour);
    }

    // Closes a sheet's window and puts the screen under it back.
    void Remove(int number) {
        auto it = windows_.find(number);
        if (it == windows_.end()) return;
        Sheet_Window& w = *it->second;
        if (w.under) {
            cairo_surface_t* screen = screen_.Surface();
            cairo_surface_flush(screen);
            cairo_t* cr = cairo_create(screen);
            cairo_set_source_surface(cr, w.under, w.x1, w.y1);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_mark_dirty(screen);
            cairo_surface_destroy(w.under);
        }
        const bool was_top = !stack_.empty() && stack_.back() == number;
        gtk_widget_destroy(w.window);
        windows_.erase(it);
        stack_.erase(std::remove(stack_.begin(), stack_.end(), number), stack_.end());
        for (auto& [n, other] : windows_) gtk_widget_queue_draw(other->window);
        // The sheet under a closed dialog is the one the program edits next:
        // it takes the keys again, once the window manager has taken the
        // dialog down (one whose focus follows the pointer would else leave
        // them with the main window under the pointer, the sheet greyed).
        if (was_top && !stack_.empty())
            g_timeout_add(kRefocus_Ms, On_Refocus, GINT_TO_POINTER(stack_.back()));
    }

    std::unique_ptr<Sheet_Window> Make_Window(const Wrx_Sheet& sheet);
    void Sync(const Wrx_Sheet& sheet, Sheet_Window& w);
    void Make_Areas(const Wrx_Sheet& sheet, Sheet_Window& w);
    GtkWidget* Make_Member(const Wrx_Sheet& sheet, Sheet_Window& w, int handle,
                           const Wrx_Member& m);

    Px_Cairo_Canvas screen_;
    Px_Canvas* previous_canvas_ = nullptr;
    guint tick_ = 0;
    std::deque<Wrx_Event> events_;
    Wrx_Event_Kind last_kind_ = Wrx_Event_Kind::Idle;
    int last_button_ = 0;
    std::map<int, std::unique_ptr<Sheet_Window>> windows_;
    std::vector<int> stack_;
};

// ---- GDK events -> events of the sheet calls ----------------------------------

Sheet_Window* Window_Of(gpointer number) {
    return the_system ? the_system->Window(GPOINTER_TO_INT(number)) : nullptr;
}

gboolean On_Refocus(gpointer number) {
    Sheet_Window* w = Window_Of(number);
    if (!w || the_system->Stack().empty() || the_system->Stack().back() != w->number)
        return G_SOURCE_REMOVE;
    gtk_window_present(GTK_WINDOW(w->window));
#ifdef GDK_WINDOWING_X11
    // The program's own window, after its own dialog had the keys.
    GdkWindow* gdk = gtk_widget_get_window(w->window);
    if (gdk && GDK_IS_X11_WINDOW(gdk) && gdk_window_is_viewable(gdk)) {
        GdkDisplay* display = gdk_window_get_display(gdk);
        gdk_x11_display_error_trap_push(display);
        XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(gdk), RevertToParent,
                       gdk_x11_get_server_time(gdk));
        gdk_x11_display_error_trap_pop_ignored(display);
    }
#endif
    return G_SOURCE_REMOVE;
}

// The screen point of a widget's point.
void To_Screen(Sheet_Window* w, GtkWidget* widget, double x, double y, int* sx, int* sy) {
    int wx = 0, wy = 0;
    gtk_widget_translate_coordinates(widget, w->fixed, int(x), int(y), &wx, &wy);
    *sx = w->x1 + wx;
    *sy = w->y1 + wy;
}

// The pointer's move to a widget's point.
void Push_Move(Sheet_Window* w, GtkWidget* widget, double x, double y) {
    Wrx_Event ev;
    ev.kind = Wrx_Event_Kind::Move;
    To_Screen(w, widget, x, y, &ev.x, &ev.y);
    the_system->Push(ev);
}

gboolean On_Button(GtkWidget* widget, GdkEventButton* e, gpointer number) {
    Sheet_Window* w = Window_Of(number);
    if (!w || (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE)) return FALSE;
    Wrx_Event ev;
    ev.kind = e->type == GDK_BUTTON_PRESS ? Wrx_Event_Kind::Press : Wrx_Event_Kind::Release;
    ev.button = e->button == 3 ? 2 : 1;
    To_Screen(w, widget, e->x, e->y, &ev.x, &ev.y);
    // A button is down for a while: the waits that look at the button
    // between two ticks (the toolbar) see it down even when the press and
    // its release come at once (a touch pad's tap, a script).
    if (ev.kind == Wrx_Event_Kind::Release && the_system->Pressed_Last(ev.button))
        the_system->Push(Wrx_Event{});
    the_system->Push(ev);
    return TRUE;
}

gboolean On_Motion(GtkWidget* widget, GdkEventMotion* e, gpointer number) {
    Sheet_Window* w = Window_Of(number);
    if (!w) return FALSE;
    Push_Move(w, widget, e->x, e->y);
    return TRUE;
}

gboolean On_Scroll(GtkWidget* widget, GdkEventScroll* e, gpointer number) {
    Sheet_Window* w = Window_Of(number);
    if (!w) return FALSE;
    int steps = 0;
    if (e->direction == GDK_SCROLL_UP) steps = 1;
    if (e->direction == GDK_SCROLL_DOWN) steps = -1;
    if (e->direction == GDK_SCROLL_SMOOTH) steps = e->delta_y < 0 ? 1 : e->delta_y > 0 ? -1 : 0;
    if (!steps) return TRUE;
    Push_Move(w, widget, e->x, e->y);
    Wrx_Event ev;
    ev.kind = Wrx_Event_Kind::Wheel;
    ev.wheel = steps;
    the_system->Push(ev);
    return TRUE;
}

int Key_Code(const GdkEventKey* e) {
    switch (e->keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
            return WRX_KEY_RETURN;
        case GDK_KEY_Escape:
            return WRX_KEY_ESCAPE;
        case GDK_KEY_BackSpace:
            return WRX_KEY_BACKSPACE;
        case GDK_KEY_Tab:
            return 9;
        case GDK_KEY_F1:
            return WRX_KEY_F1;
        case GDK_KEY_Home:
            return WRX_KEY_HOME;
        case GDK_KEY_Up:
            return WRX_KEY_UP;
        case GDK_KEY_Page_Up:
            return WRX_KEY_PAGE_UP;
        case GDK_KEY_Left:
            return WRX_KEY_LEFT;
        case GDK_KEY_Right:
            return WRX_KEY_RIGHT;
        case GDK_KEY_End:
            return WRX_KEY_END;
        case GDK_KEY_Down:
            return WRX_KEY_DOWN;
        case GDK_KEY_Page_Down:
            return WRX_KEY_PAGE_DOWN;
        case GDK_KEY_Delete:
            return WRX_KEY_DELETE;
        default:
            break;
    }
    if (e->state & GDK_CONTROL_MASK) {
        switch (gdk_keyval_to_lower(e->keyval)) {
            case GDK_KEY_a:
                return WRX_KEY_CTRL_A;
            case GDK_KEY_c:
                return WRX_KEY_CTRL_C;
            case GDK_KEY_v:
                return WRX_KEY_CTRL_V;
            case GDK_KEY_x:
                return WRX_KEY_CTRL_X;
            default:
                return -1;
        }
    }
    const gunichar c = gdk_keyval_to_unicode(e->keyval);
    if (c < 32) return -1;
    char utf8[8] = {};
    g_unichar_to_utf8(c, utf8);
    const std::string byte = Cp850(utf8);
    return byte.size() == 1 ? static_cast<unsigned char>(byte[0]) : -1;
}

gboolean On_Key(GtkWidget* window, GdkEventKey* e, gpointer number) {
    // Entries edit their own text.
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
    if (focus && GTK_IS_ENTRY(focus)) return FALSE;
    if (!Window_Of(number)) return FALSE;
    const int key = Key_Code(e);
    if (key < 0) return FALSE;
    Wrx_Event ev;
    ev.kind = Wrx_Event_Kind::Key;
    ev.key = key;
    the_system->Push(ev);
    return TRUE;
}

gboolean On_Delete(GtkWidget*, GdkEvent*, gpointer number) {
    if (!Window_Of(number)) return FALSE;
    Wrx_Event ev;
    ev.kind = Wrx_Event_Kind::Close;
    the_system->Push(ev);
    return TRUE;  // the sheet calls decide; the window stays until undefined
}

gboolean On_Configure(GtkWidget*, GdkEventConfigure* e, gpointer number) {
    Sheet_Window* w = Window_Of(number);
    if (!w || (e->width == w->width && e->height == w->height)) return FALSE;
    w->width = e->width;
    w->height = e->height;
    Wrx_Event ev;
    ev.kind = Wrx_Event_Kind::Resize;
    ev.x = e->width;
    ev.y = e->height;
    the_system->Push(ev);
    return FALSE;
}

void On_Map_Dialog(GtkWidget* widget, gpointer number) {
    if (Sheet_Window* w = Window_Of(number)) {
        int x = w->x1, y = w->y1;
        the_system->Dialog_Place(*w, &x, &y);
        gtk_window_move(GTK_WINDOW(widget), x, y);
    }
}

// Paints the screen canvas under a widget.  Where a sheet shown later lies
// over it in the screen, the window shows what that sheet covered: a window
// manager may have placed the later window elsewhere.
void Paint_Screen(Sheet_Window* w, GtkWidget* widget, cairo_t* cr) {
    int wx = 0, wy = 0;
    gtk_widget_translate_coordinates(widget, w->fixed, 0, 0, &wx, &wy);
    const int ox = -(w->x1 + wx), oy = -(w->y1 + wy);
    cairo_surface_t* surface = the_system->Screen().Surface();
    cairo_surface_flush(surface);
    cairo_set_source_surface(cr, surface, ox, oy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    const std::vector<int>& stack = the_system->Stack();
    const auto self = std::find(stack.begin(), stack.end(), w->number);
    if (self == stack.end()) return;
    for (auto it = stack.rbegin(); it.base() != self + 1; ++it) {
        const Sheet_Window* above = the_system->Window(*it);
        if (!above || !above->under) continue;
        cairo_set_source_surface(cr, above->under, ox + above->x1, oy + above->y1);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
    }
}

gboolean On_Draw_Background(GtkWidget* widget, cairo_t* cr, gpointer number) {
    if (Sheet_Window* w = Window_Of(number)) Paint_Screen(w, widget, cr);
    return FALSE;
}

gboolean On_Draw_Area(GtkWidget* widget, cairo_t* cr, gpointer ref) {
    const auto* r = static_cast<const Member_Ref*>(ref);
    Sheet_Window* w = the_system ? the_system->Window(r->sheet) : nullptr;
    if (!w) return FALSE;
    Paint_Screen(w, widget, cr);
    return TRUE;
}

void Push_Member(const Member_Ref* r, std::string text = {}, int index = 0) {
    Sheet_Window* w = the_system ? the_system->Window(r->sheet) : nullptr;
    if (!w || w->updating) return;
    Wrx_Event ev;
    ev.kind = Wrx_Event_Kind::Member;
    ev.member = r->member;
    ev.text = std::move(text);
    ev.x = index;
    the_system->Push(ev);
}

void On_Clicked(GtkWidget*, gpointer ref) {
    Push_Member(static_cast<const Member_Ref*>(ref));
}
void On_Toggled(GtkToggleButton* button, gpointer ref) {
    if (gtk_toggle_button_get_active(button)) Push_Member(static_cast<const Member_Ref*>(ref));
}
void On_Activate(GtkEntry* entry, gpointer ref) {
    Push_Member(static_cast<const Member_Ref*>(ref), Cp850(gtk_entry_get_text(entry)));
}
void On_Changed(GtkComboBox* box, gpointer ref) {
    const int index = gtk_combo_box_get_active(box);
    if (index >= 0) Push_Member(static_cast<const Member_Ref*>(ref), {}, index);
}

void Free_Ref(gpointer ref, GClosure*) {
    delete static_cast<Member_Ref*>(ref);
}

void Listen_To_Mouse(GtkWidget* widget, int number) {
    gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                      GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK);
    gpointer n = GINT_TO_POINTER(number);
    g_signal_connect(widget, "button-press-event", G_CALLBACK(On_Button), n);
    g_signal_connect(widget, "button-release-event", G_CALLBACK(On_Button), n);
    g_signal_connect(widget, "motion-notify-event", G_CALLBACK(On_Motion), n);
    g_signal_connect(widget, "scroll-event", G_CALLBACK(On_Scroll), n);
}

std::unique_ptr<Sheet_Window> Gtk_Window_System::Make_Window(const Wrx_Sheet& sheet) {
    auto w = std::make_unique<Sheet_Window>();
    w->number = sheet.number;
    w->x1 = sheet.x1;
    w->y1 = sheet.y1;
    w->width = sheet.x2 - sheet.x1 + 1;
    w->height = sheet.y2 - sheet.y1 + 1;
    gpointer n = GINT_TO_POINTER(sheet.number);
    w->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    const std::string title = sheet.title.empty() ? WRXGetFrameTitle() : sheet.title;
    gtk_window_set_title(GTK_WINDOW(w->window), Utf8(title).c_str());
    gtk_window_set_decorated(GTK_WINDOW(w->window), sheet.framed);
    gtk_window_set_default_size(GTK_WINDOW(w->window), w->width, w->height);
    int screen_x = sheet.x1, screen_y = sheet.y1;
    Dialog_Place(*w, &screen_x, &screen_y);
    gtk_window_move(GTK_WINDOW(w->window), screen_x, screen_y);
    // A sheet over the frame is a dialog of the window under it: a window
    // manager keeps it above that window, and the window under it takes no
    // input while the dialog is edited (the sheet calls edit the top sheet).
    if (GtkWindow* below = Current_Window()) {
        gtk_window_set_transient_for(GTK_WINDOW(w->window), below);
        gtk_window_set_type_hint(GTK_WINDOW(w->window), GDK_WINDOW_TYPE_HINT_DIALOG);
        gtk_window_set_modal(GTK_WINDOW(w->window), TRUE);
        // Where the program put it, once shown: a window manager that
        // places new windows itself (evilwm: under the pointer) would lay
        // it over the toolbar that opened it.
        g_signal_connect(w->window, "map", G_CALLBACK(On_Map_Dialog), n);
    }
    g_signal_connect(w->window, "key-press-event", G_CALLBACK(On_Key), n);
    g_signal_connect(w->window, "delete-event", G_CALLBACK(On_Delete), n);
    g_signal_connect(w->window, "configure-event", G_CALLBACK(On_Configure), n);
    w->fixed = gtk_fixed_new();
    gtk_widget_set_size_request(w->fixed, w->width, w->height);
    // The members lie in a view that does not ask for their size, so that
    // the user can make the window smaller as well as larger; a program
    // that follows the size (WRXSetSizeFct) reshapes its members.
    GtkWidget* view = gtk_viewport_new(nullptr, nullptr);
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(view), GTK_SHADOW_NONE);
    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_EXTERNAL,
                                   GTK_POLICY_EXTERNAL);
    gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_container_add(GTK_CONTAINER(view), w->fixed);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    gtk_container_add(GTK_CONTAINER(w->window), scroller);
    w->background = gtk_drawing_area_new();
    gtk_widget_set_size_request(w->background, w->width, w->height);
    gtk_fixed_put(GTK_FIXED(w->fixed), w->background, 0, 0);
    g_signal_connect(w->background, "draw", G_CALLBACK(On_Draw_Background), n);
    Listen_To_Mouse(w->background, sheet.number);
    return w;
}

GtkWidget* Gtk_Window_System::Make_Member(const Wrx_Sheet& sheet, Sheet_Window& w, int handle,
                                          const Wrx_Member& m) {
    GtkWidget* widget = nullptr;
    auto* ref = new Member_Ref{sheet.number, handle};
    const char* signal = "clicked";
    GCallback callback = G_CALLBACK(On_Clicked);
    switch (m.kind) {
        case Wrx_Member_Kind::Button:
            widget = gtk_button_new_with_label(m.raster && m.raster->label ? m.raster->label : "");
            break;
        case Wrx_Member_Kind::Help:
            widget = gtk_button_new_with_label("?");
            break;
        case Wrx_Member_Kind::Register_Tab:
            widget = gtk_button_new();
            break;
        case Wrx_Member_Kind::Float_Field:
        case Wrx_Member_Kind::Text_Field:
            widget = gtk_entry_new();
            gtk_entry_set_has_frame(GTK_ENTRY(widget), m.framed);
            signal = "activate";
            callback = G_CALLBACK(On_Activate);
            break;
        case Wrx_Member_Kind::Alternative:
            widget = gtk_radio_button_new_with_label(nullptr, Utf8(m.label).c_str());
            signal = "toggled";
            callback = G_CALLBACK(On_Toggled);
            break;
        case Wrx_Member_Kind::String_List:
            widget = gtk_combo_box_text_new();
            signal = "changed";
            callback = G_CALLBACK(On_Changed);
            break;
        case Wrx_Member_Kind::Area:
            widget = gtk_drawing_area_new();
            signal = "draw";
            callback = G_CALLBACK(On_Draw_Area);
            Listen_To_Mouse(widget, sheet.number);
            break;
        default:  // escape areas, registers and sliders act through the mouse
            delete ref;
            return nullptr;
    }
    g_signal_connect_data(widget, signal, callback, ref, Free_Ref, GConnectFlags(0));
    gtk_widget_set_size_request(widget, m.x2 - m.x1 + 1, m.y2 - m.y1 + 1);
    gtk_fixed_put(GTK_FIXED(w.fixed), widget, m.x1 - sheet.x1, m.y1 - sheet.y1);
    return widget;
}

// Moves and sizes a member's widget to the member's rectangle (members
// that were reshaped).
// A button whose label needs more room than its member grows to the right
// and down; at the edge of the sheet it moves back inside instead of being
// cut by the window.
void Place(const Wrx_Sheet& sheet, Sheet_Window& w, GtkWidget* widget, const Wrx_Member& m) {
    const int width = m.x2 - m.x1 + 1, height = m.y2 - m.y1 + 1;
    int old_w = 0, old_h = 0, old_x = 0, old_y = 0;
    gtk_widget_get_size_request(widget, &old_w, &old_h);
    if (old_w != width || old_h != height) gtk_widget_set_size_request(widget, width, height);
    int x = m.x1 - sheet.x1, y = m.y1 - sheet.y1;
    if (GTK_IS_BUTTON(widget) && !GTK_IS_TOGGLE_BUTTON(widget)) {
        GtkRequisition natural{};
        gtk_widget_show_all(widget);  // a hidden widget asks for no room
        gtk_widget_get_preferred_size(widget, nullptr, &natural);
        x = std::max(0, std::min(x, sheet.x2 - sheet.x1 + 1 - natural.width));
        y = std::max(0, std::min(y, sheet.y2 - sheet.y1 + 1 - natural.height));
    }
    gtk_container_child_get(GTK_CONTAINER(w.fixed), widget, "x", &old_x, "y", &old_y, nullptr);
    if (old_x != x || old_y != y) gtk_fixed_move(GTK_FIXED(w.fixed), widget, x, y);
}

// Makes the widgets of new scrollable areas.  An area lies under the
// buttons and fields placed on it, as on the screen of the sheet calls: a
// widget added later is drawn over the earlier ones, so the others are put
// back on top.
void Gtk_Window_System::Make_Areas(const Wrx_Sheet& sheet, Sheet_Window& w) {
    bool made = false;
    for (std::size_t i = 0; i < sheet.members.size(); ++i) {
        const int handle = static_cast<int>(i) + 1;
        if (sheet.members[i].kind != Wrx_Member_Kind::Area || w.widgets.count(handle)) continue;
        w.widgets[handle] = Make_Member(sheet, w, handle, sheet.members[i]);
        made = true;
    }
    if (!made) return;
    for (auto& [handle, widget] : w.widgets) {
        if (!widget || handle < 1 || handle > static_cast<int>(sheet.members.size()) ||
            sheet.members[std::size_t(handle - 1)].kind == Wrx_Member_Kind::Area)
            continue;
        int x = 0, y = 0;
        gtk_container_child_get(GTK_CONTAINER(w.fixed), widget, "x", &x, "y", &y, nullptr);
        g_object_ref(widget);
        gtk_container_remove(GTK_CONTAINER(w.fixed), widget);
        gtk_fixed_put(GTK_FIXED(w.fixed), widget, x, y);
        g_object_unref(widget);
    }
}

// Brings the widgets in line with the members.
void Gtk_Window_System::Sync(const Wrx_Sheet& sheet, Sheet_Window& w) {
    w.updating = true;
    Make_Areas(sheet, w);
    for (std::size_t i = 0; i < sheet.members.size(); ++i) {
        const int handle = static_cast<int>(i) + 1;
        const Wrx_Member& m = sheet.members[i];
        auto it = w.widgets.find(handle);
        GtkWidget* widget = it != w.widgets.end() ? it->second : nullptr;
        if (it == w.widgets.end()) {
            widget = Make_Member(sheet, w, handle, m);
            w.widgets[handle] = widget;
        }
        if (!widget) continue;
        Place(sheet, w, widget, m);
        gtk_widget_set_sensitive(widget, m.activity > 0);
        if (m.kind == Wrx_Member_Kind::Float_Field && m.value && !gtk_widget_has_focus(widget)) {
            char text[64];
            std::snprintf(text, sizeof text, "%g", *m.value);
            gtk_entry_set_text(GTK_ENTRY(widget), text);
        } else if (m.kind == Wrx_Member_Kind::Text_Field && m.text &&
                   !gtk_widget_has_focus(widget)) {
            gtk_entry_set_text(
                GTK_ENTRY(widget),
                Utf8(std::string(m.text, strnlen(m.text, std::size_t(m.capacity)))).c_str());
        } else if (m.kind == Wrx_Member_Kind::Alternative && m.selected) {
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), *m.selected == m.own_value);
        } else if (m.kind == Wrx_Member_Kind::String_List) {
            GtkComboBoxText* box = GTK_COMBO_BOX_TEXT(widget);
            gtk_combo_box_text_remove_all(box);
            for (const auto& line : m.lines)
                gtk_combo_box_text_append_text(box, Utf8(line).c_str());
            if (m.selected && *m.selected >= 0 && *m.selected < static_cast<int>(m.lines.size()))
                gtk_combo_box_set_active(GTK_COMBO_BOX(box), *m.selected);
        }
    }
    w.updating = false;
}

}  // namespace

int Wrx_Gtk_Start(int* argc, char*** argv) {
    if (the_system) return 1;
    if (argc && argv)
        for (int i = 1; i < *argc; ++i)
            if (std::strcmp((*argv)[i], "-refresh") == 0) return 0;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return 0;
    if (!gtk_init_check(argc, argv)) return 0;
    // The screen is the work area of the first monitor.
    if (GdkDisplay* display = gdk_display_get_default()) {
        GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
        if (!monitor) monitor = gdk_display_get_monitor(display, 0);
        GdkRectangle r{};
        if (monitor) gdk_monitor_get_workarea(monitor, &r);
        if (r.width > 0 && r.height > 0) {
            NPIXEL_X = std::min(r.width, 8192);
            NPIXEL_Y = std::min(r.height, 8192);
        }
    }
    the_system = new Gtk_Window_System();
    Wrx_Set_Window_System(the_system);
    return 1;
}

void Wrx_Gtk_Stop(void) {
    if (!the_system) return;
    Wrx_Set_Window_System(nullptr);
    delete the_system;
    the_system = nullptr;
}

void Wrx_Gtk_Process(int ms) {
    if (!the_system) return;
    const gint64 end = g_get_monotonic_time() + gint64(std::max(ms, 0)) * 1000;
    do {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        if (g_get_monotonic_time() < end) g_usleep(10000);
    } while (g_get_monotonic_time() < end);
}

void* Wrx_Gtk_Widget(int sheet, int member) {
    Sheet_Window* w = the_system ? the_system->Window(sheet) : nullptr;
    if (!w) return nullptr;
    if (member == 0) return w->window;
    auto it = w->widgets.find(member);
    return it == w->widgets.end() ? nullptr : it->second;
}

int Wrx_Gtk_Screenshot(int sheet, const char* path, int* width, int* height) {
    Sheet_Window* w = the_system ? the_system->Window(sheet) : nullptr;
    if (!w || !path || !gtk_widget_get_mapped(w->window)) return 1;
    const int wd = gtk_widget_get_allocated_width(w->window);
    const int ht = gtk_widget_get_allocated_height(w->window);
    if (wd <= 0 || ht <= 0) return 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, wd, ht);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(w->window, cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (width) *width = wd;
    if (height) *height = ht;
    return ok ? 0 : 1;
}
