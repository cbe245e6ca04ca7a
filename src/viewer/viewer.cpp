#include "viewer/viewer.h"

#include <cstdio>
#include <memory>

#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "platform/px_cairo.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "screen/joint_sketch.h"

namespace {

// The sketch needs room for its margins and a few pixels of drawing.
constexpr int kMin_Sketch = 40;

// The first value of the file is the record version; the end line carries
// one that no program reads.
bool End_Line(std::FILE* file) {
    std::rewind(file);
    int version = 0;
    return std::fscanf(file, "%d", &version) == 1 && version > kJoint_File_Version;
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
    if (result == kViewer_Read_Failed && End_Line(file)) result = kViewer_Read_End_Line;
    std::fclose(file);
    return result;
}

int Viewer_Draw_Joint(const Joint_Record* joint, int x1, int y1, int x2, int y2) {
    if (!joint) return 0;
    Sketch_Set_View(0, joint->connection.joint_side);
    return Joint_Draw_Sketch(x1, y1, x2, y2, 0.0, &joint->connection);
}

void Viewer_Paint(const Joint_Record* joint, int x1, int y1, int x2, int y2) {
    if (x2 < x1 || y2 < y1) return;
    int colour = 0;
    pxQFgc(&colour);
    const int band = kViewer_Ruler_Band;
    const int ix1 = x1 + band, iy1 = y1 + band;
    pxFgc(GetWRXColor(WRX_Color_Panel));
    pxRect(x1, y1, x2, y2);
    int drawn = 0;
    if (x2 - ix1 >= kMin_Sketch && y2 - iy1 >= kMin_Sketch)
        drawn = Viewer_Draw_Joint(joint, ix1, iy1, x2, y2);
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
    Px_Cairo_Canvas canvas(width, height);
    Px_Canvas* before = Px_Set_Canvas(&canvas);
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, width - 1, height - 1);
    Viewer_Paint(&holder->joint, 0, 0, width - 1, height - 1);
    pxView(vx1, vy1, vx2, vy2);
    Px_Set_Canvas(before);
    return canvas.Write_PNG(png_path) == 0 ? 0 : kViewer_Exit_Unwritable;
}
