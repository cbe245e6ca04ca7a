#include "viewer/viewer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "components/joint_model/joint_geometry.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "platform/px_canvas.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "printlist/oli_colours.h"
#include "screen/joint_sketch.h"

namespace {

// The sketch needs room for its margins and a few pixels of drawing.
constexpr int kMin_Sketch = 40;
// The line of the note under the sketch (standard font, 16 pixels high).
constexpr int kNote_Band = 20;

// The first value of the file is the record version; the end line carries
// one that no program reads.
bool End_Line(std::FILE* file) {
    std::rewind(file);
    int version = 0;
    return std::fscanf(file, "%d", &version) == 1 && version > kJoint_File_Version;
}

// A canvas that draws nothing and keeps the box that the drawing covers.
class Extent_Canvas : public Px_Canvas {
  public:
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    bool Empty() const { return x0 > x1 || y0 > y1; }
    void Fill_Rect(const Px_State&, int ax, int ay, int bx, int by) override {
        Add(ax, ay), Add(bx, by);
    }
    void Fill_Polygon(const Px_State&, std::span<const Px_Point> points) override {
        for (const Px_Point& p : points) Add(p.x, p.y);
    }
    void Stroke_Line(const Px_State&, Px_Point a, Px_Point b, int) override {
        Add(a.x, a.y), Add(b.x, b.y);
    }
    void Stroke_Arc(const Px_State&, Px_Point c, int rx, int ry, double, double) override {
        Add(c.x - rx, c.y - ry), Add(c.x + rx, c.y + ry);
    }
    void Draw_Glyphs(const Px_State&, const Px_Glyph_Run& run) override {
        double w = 0;
        for (const Px_Glyph& g : run.glyphs) w += g.advance;
        Add(int(run.x), int(run.y - run.size)), Add(int(run.x + w), int(run.y + run.size / 4));
    }

  private:
    void Add(int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
};

// Room left beside a drawing from a to b within [lo, hi], split evenly.
int Centring(int lo, int hi, int a, int b) {
    return std::max(0, ((hi - lo) - (b - a)) / 2 - (a - lo));
}

struct Joint_Holder {
    Joint_Record joint{};
    ~Joint_Holder() { Joint_Release(&joint); }
};

}  // namespace

int Viewer_Read_File(const char* path, Joint_Record* joint) {
    if (!path || !joint) return kViewer_Read_Failed;
    std::FILE* file = std::fopen(path, "r");
    if (!file) return kViewer_Read_Failed;
    Joint_File_Kind = kJoint_File_Viewer;
    // A new position (first value negative) reads as its standard joint.
    const int read = Joint_Read(file, joint);
    int result = read == 0 || read == 2 ? kViewer_Read_Ok : kViewer_Read_Failed;
    // The design program's file goes on with the reach of a column web
    // plate of open length; an input file read alone does not.
    if (result == kViewer_Read_Ok) Joint_Read_Viewer_Reach(file, &joint->connection);
    if (result == kViewer_Read_Failed && End_Line(file)) result = kViewer_Read_End_Line;
    std::fclose(file);
    return result;
}

int Viewer_Draw_Joint(const Joint_Record* joint, int x1, int y1, int x2, int y2) {
    if (!joint) return 0;
    Sketch_Set_View(0, joint->connection.joint_side);
    // The fit fills the rectangle in one direction; the drawing then stands
    // in the middle of the other one, not at its start.  A first pass on a
    // canvas that only measures finds the room it leaves.
    Extent_Canvas extent;
    Px_Canvas* canvas = Px_Set_Canvas(&extent);
    const int measured = Joint_Draw_Sketch(x1, y1, x2, y2, 0.0, &joint->connection);
    Px_Set_Canvas(canvas);
    int dx = 0, dy = 0;
    if (measured > 0 && !extent.Empty()) {
        dx = Centring(x1, x2, extent.x0, extent.x1);
        dy = Centring(y1, y2, extent.y0, extent.y1);
    }
    return Joint_Draw_Sketch(x1 + dx, y1 + dy, x2 + dx, y2 + dy, 0.0, &joint->connection);
}

bool Viewer_Clear_Length_Note(const Joint_Record* joint) {
    if (!joint || !Column_Web_Plate_Reach_Needs_Computation(joint)) return false;
    const Column_Member& col = joint->connection.column;
    return !(col.web_plate_reach_bottom - col.web_plate_reach_top > 0.1);
}

void Viewer_Paint(const Joint_Record* joint, int x1, int y1, int x2, int y2) {
    if (x2 < x1 || y2 < y1) return;
    int colour = 0;
    pxQFgc(&colour);
    const int band = kViewer_Ruler_Band;
    const int ix1 = x1 + band, iy1 = y1 + band;
    pxFgc(GetWRXColor(WRX_Color_Panel));
    pxRect(x1, y1, x2, y2);
    // Without the reach of the design program's computation a column web
    // plate of open length on a bolted side is drawn at its clear length:
    // the drawing says so on a line of its own under the sketch.
    const bool note = Viewer_Clear_Length_Note(joint);
    const int sy2 = note ? y2 - kNote_Band : y2;
    int drawn = 0;
    if (x2 - ix1 >= kMin_Sketch && sy2 - iy1 >= kMin_Sketch)
        drawn = Viewer_Draw_Joint(joint, ix1, iy1, x2, sy2);
    if (note && drawn > 0) {
        pxFgc(BLACK_CI);
        pxBTxt(ix1 + 4, sy2 + 1, x2, y2 - 3, kViewer_Clear_Length_Note,
               int(std::strlen(kViewer_Clear_Length_Note)), 1 | 32);
    }
    // Too small for the sketch: the rulers must not measure an older one.
    if (drawn <= 0) Joint_Draw_Sketch(0, 0, 0, 0, 0.0, nullptr);
    Draw_Joint_Sketch_Rulers(band, x1, y1, x2, y2);
    pxFgc(colour);
}

int Viewer_Write_Png(const char* png_path, const char* joint_path, int width, int height) {
    if (!png_path || width < kViewer_Min_Size || height < kViewer_Min_Size ||
        width > kViewer_Max_Size || height > kViewer_Max_Size)
        return kViewer_Exit_Usage;
    auto holder = std::make_unique<Joint_Holder>();
    if (Viewer_Read_File(joint_path, &holder->joint) != kViewer_Read_Ok) return kViewer_Exit_Failed;
    const std::unique_ptr<Px_Image_Canvas> canvas = Px_New_Image_Canvas(width, height);
    if (!canvas) return kViewer_Exit_Unwritable;
    Px_Canvas* before = Px_Set_Canvas(canvas.get());
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, width - 1, height - 1);
    Viewer_Paint(&holder->joint, 0, 0, width - 1, height - 1);
    pxView(vx1, vy1, vx2, vy2);
    Px_Set_Canvas(before);
    return canvas->Write_PNG(png_path) == 0 ? 0 : kViewer_Exit_Unwritable;
}
