// Rulers of the screen joint sketch, in millimetres from the joint's node.
#include "platform/lineal.h"
#include "platform/px_graphics.h"
#include "printlist/oli_colours.h"
#include "screen/joint_sketch.h"

namespace {

// The placement the ruler callbacks read while the rulers are drawn.
Joint_Sketch_Placement placement;

int X_To_Pixel(float value) {
    return placement.x_node + Round_To_Pixel(placement.scale * double(value));
}
int Y_To_Pixel(float value) {
    return placement.y_node + Round_To_Pixel(placement.scale * double(value));
}
double Pixel_To_X(int pixel) {
    return double(pixel - placement.x_node) / placement.scale;
}
double Pixel_To_Y(int pixel) {
    return double(pixel - placement.y_node) / placement.scale;
}

}  // namespace

void Draw_Joint_Sketch_Rulers(int band, int x1, int y1, int x2, int y2) {
    placement = Joint_Sketch_Last_Placement();
    const bool measured = placement.drawn && placement.scale > 0.0;
    if (!measured) placement = {0, 1.0, x1 + band, y1 + band};  // bands only
    Set_Lineal_Type(measured ? LINEAL_TOP | LINEAL_LEFT | LINEAL_TICKS | LINEAL_VALUES
                             : LINEAL_TOP | LINEAL_LEFT);
    Set_Lineal_Color(Nearest_RGB_Color(237, 228, 203), Nearest_RGB_Color(168, 137, 57), 4);
    Set_Lineal_Viewport(band, x1, y1, x2, y2);
    Set_Lineal_Transform(X_To_Pixel, Y_To_Pixel, Pixel_To_X, Pixel_To_Y);
    Draw_Lineal();
}
