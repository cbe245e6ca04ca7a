// Draws the pictures of the window environment from their readable source
// (data/sources/pictures.txt) with the pixel calls on the cairo canvas, and
// writes each as a PNG file under the output folder, where picture names
// resolve (platform/px_pictures.h).
//
//   make_pictures <source> <output folder>
//
// Source lines ('#' starts a comment; texts in double quotes, UTF-8, "\n"
// breaks a line):
//   picture NAME W H R G B          a new picture of W x H in colour (R, G, B)
//   colour R G B                    colour of what follows
//   font F                          font word of the texts (4096, 4098 ...)
//   rect X1 Y1 X2 Y2                a filled rectangle
//   frame X1 Y1 X2 Y2               its outline
//   line X1 Y1 X2 Y2 [WIDTH]        a line
//   poly X1 Y1 X2 Y2 X3 Y3 ...      a filled polygon
//   circle X Y R / disc X Y R       a circle outline / a filled circle
//   text X1 Y1 X2 Y2 FLAGS "TEXT"   a text placed into a box (pxBTxt)
//   button X Y W H "CAPTION"        an image-button row: the looks disabled,
//                                   normal, hover and pressed side by side
//   column X Y W H DY "CAPTION"     a tool-bar column: the looks normal,
//                                   hover, inactive and pressed DY apart
//   look X Y W H KIND "CAPTION"     one look: normal, hover, inactive, pressed
//   frames X Y W H STEP N KIND      N animation frames STEP apart along x:
//                                   spinner, sand or squares
// Writes NAME as its picture file; ends with the file pictures.stamp.
// Returns 0, or 1 with the line of the first fault on standard error.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cairo/px_cairo.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/px_pictures.h"
#include "source_words.h"

namespace {

void Colour(int r, int g, int b) {
    pxFgc(Nearest_RGB_Color(r, g, b));
}

// A text of one or more lines centred into the box.
void Caption(int x1, int y1, int x2, int y2, const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    int lh = RFONT_HEIGHT, top = (y1 + y2 + 1) / 2 - int(lines.size()) * lh / 2;
    for (std::size_t k = 0; k < lines.size(); ++k)
        pxBTxt(x1, top + int(k) * lh, x2, top + int(k) * lh + lh - 1, lines[k].c_str(),
               int(lines[k].size()), 2 | 16);
}

void Look(int x, int y, int w, int h, const std::string& kind, const std::string& caption) {
    int x2 = x + w - 1, y2 = y + h - 1;
    bool pressed = kind == "pressed";
    if (kind == "hover")
        Colour(232, 236, 255);
    else if (pressed)
        Colour(190, 190, 190);
    else
        Colour(212, 208, 200);
    pxRect(x, y, x2, y2);
    Draw_Funny_Area_to_PS(pressed ? 1 : 2, x, y, x2, y2, 0);
    if (kind == "inactive" || kind == "disabled")
        Colour(128, 128, 128);
    else if (kind == "hover")
        Colour(0, 0, 160);
    else
        Colour(0, 0, 0);
    Pop_RFont(h < 24 ? RFONT_SMALL : RFONT_STANDARD);
    int d = pressed ? 1 : 0;
    Caption(x + 2 + d, y + 2 + d, x2 - 2 + d, y2 - 2 + d, caption);
    Push_RFont();
}

void Frame(int x, int y, int w, int h, int k, int n, const std::string& kind) {
    int cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 - 3;
    if (kind == "spinner") {
        Colour(160, 160, 160);
        pxCrcl(cx, cy, r);
        for (int i = 0; i < 3; ++i) {
            double a = 2 * std::numbers::pi * (k - i) / n;
            int px = cx + int(std::lround(r * std::cos(a))),
                py = cy - int(std::lround(r * std::sin(a)));
            Colour(40 + 70 * i, 90 + 50 * i, 200);
            std::vector<int> xs, ys;
            for (int j = 0; j < 12; ++j) {
                xs.push_back(px + int(std::lround(3 * std::cos(j * std::numbers::pi / 6))));
                ys.push_back(py + int(std::lround(3 * std::sin(j * std::numbers::pi / 6))));
            }
            pxFill(12, xs.data(), ys.data());
        }
    } else if (kind == "sand") {
        int top = y + 2, bottom = y + h - 3, mid = (top + bottom) / 2;
        Colour(120, 80, 40);
        pxRect(x + 2, top, x + w - 3, top + 2);
        pxRect(x + 2, bottom - 2, x + w - 3, bottom);
        Colour(230, 190, 90);
        int fall = (mid - top - 4) * k / std::max(n - 1, 1);
        if (mid - 2 > top + 4 + fall)
            pxTri(x + 5, top + 4 + fall, x + w - 6, top + 4 + fall, cx, mid - 2);
        pxTri(cx, bottom - 3 - fall, x + 5, bottom - 3, x + w - 6, bottom - 3);
        Colour(0, 0, 0);
        pxLine(x + 4, top + 3, cx, mid);
        pxLine(x + w - 5, top + 3, cx, mid);
        pxLine(x + 4, bottom - 3, cx, mid);
        pxLine(x + w - 5, bottom - 3, cx, mid);
    } else if (kind == "squares") {
        for (int i = 0; i < 4; ++i) {
            int sx = x + 4 + i * (w - 8) / 4, side = (w - 8) / 4 - 3;
            Colour(i == k % 4 ? 0 : 200, i == k % 4 ? 0 : 200, 255);
            pxRect(sx, cy - side / 2, sx + side, cy + side / 2);
        }
    } else {
        throw Fault{"unknown frame kind " + kind};
    }
}

class Picture_Maker {
  public:
    explicit Picture_Maker(std::string out) : out_(std::move(out)) {}
    ~Picture_Maker() { Px_Set_Canvas(nullptr); }

    void Line(const std::vector<std::string>& w) {
        const std::string& op = w[0];
        auto need = [&](std::size_t n) {
            if (w.size() != n + 1) throw Fault{op + " takes " + std::to_string(n) + " values"};
        };
        if (op == "picture") {
            need(6);
            Finish();
            name_ = w[1];
            canvas_ = std::make_unique<Px_Cairo_Canvas>(Int(w[2]), Int(w[3]));
            if (canvas_->Width() != Int(w[2]) || canvas_->Height() != Int(w[3]))
                throw Fault{"picture size out of range"};
            Px_Set_Canvas(canvas_.get());
            Px_Reset_State();
            NPIXEL_X = canvas_->Width();
            NPIXEL_Y = canvas_->Height();
            Colour(Int(w[4]), Int(w[5]), Int(w[6]));
            pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            Colour(0, 0, 0);
            return;
        }
        if (!canvas_) throw Fault{"drawing before the first picture"};
        if (op == "colour") {
            need(3);
            Colour(Int(w[1]), Int(w[2]), Int(w[3]));
        } else if (op == "font") {
            need(1);
            pxSFnt(Int(w[1]));
        } else if (op == "rect" || op == "frame") {
            need(4);
            int x1 = Int(w[1]), y1 = Int(w[2]), x2 = Int(w[3]), y2 = Int(w[4]);
            if (op == "rect") {
                pxRect(x1, y1, x2, y2);
            } else {
                pxLine(x1, y1, x2, y1), pxLine(x2, y1, x2, y2);
                pxLine(x2, y2, x1, y2), pxLine(x1, y2, x1, y1);
            }
        } else if (op == "line") {
            if (w.size() != 5 && w.size() != 6) throw Fault{"line takes 4 or 5 values"};
            pxTkLn(Int(w[1]), Int(w[2]), Int(w[3]), Int(w[4]), w.size() == 6 ? Int(w[5]) : 1);
        } else if (op == "poly") {
            if (w.size() < 7 || w.size() % 2 == 0) throw Fault{"poly takes pairs of values"};
            std::vector<int> xs, ys;
            for (std::size_t i = 1; i < w.size(); i += 2)
                xs.push_back(Int(w[i])), ys.push_back(Int(w[i + 1]));
            pxFill(int(xs.size()), xs.data(), ys.data());
        } else if (op == "circle" || op == "disc") {
            need(3);
            int x = Int(w[1]), y = Int(w[2]), r = Int(w[3]);
            if (op == "circle") {
                pxCrcl(x, y, r);
            } else {
                std::vector<int> xs, ys;
                for (int k = 0; k < 36; ++k) {
                    xs.push_back(x + int(std::lround(r * std::cos(k * std::numbers::pi / 18))));
                    ys.push_back(y + int(std::lround(r * std::sin(k * std::numbers::pi / 18))));
                }
                pxFill(36, xs.data(), ys.data());
            }
        } else if (op == "text") {
            need(6);
            pxBTxt(Int(w[1]), Int(w[2]), Int(w[3]), Int(w[4]), w[6].c_str(), int(w[6].size()),
                   Int(w[5]));
        } else if (op == "button") {
            need(5);
            int x = Int(w[1]), y = Int(w[2]), wd = Int(w[3]), h = Int(w[4]);
            const char* kinds[] = {"disabled", "normal", "hover", "pressed"};
            for (int k = 0; k < 4; ++k) Look(x + k * wd, y, wd, h, kinds[k], w[5]);
        } else if (op == "column") {
            need(6);
            int x = Int(w[1]), y = Int(w[2]), wd = Int(w[3]), h = Int(w[4]), dy = Int(w[5]);
            const char* kinds[] = {"normal", "hover", "inactive", "pressed"};
            for (int k = 0; k < 4; ++k) Look(x, y + k * dy, wd, h, kinds[k], w[6]);
        } else if (op == "look") {
            need(6);
            Look(Int(w[1]), Int(w[2]), Int(w[3]), Int(w[4]), w[5], w[6]);
        } else if (op == "frames") {
            need(7);
            int x = Int(w[1]), y = Int(w[2]), wd = Int(w[3]), h = Int(w[4]);
            int step = Int(w[5]), n = Int(w[6]);
            for (int k = 0; k < n; ++k) Frame(x + k * step, y, wd, h, k, n, w[7]);
        } else {
            throw Fault{"unknown command " + op};
        }
    }

    void Finish() {
        if (!canvas_) return;
        std::string file = Px_Picture_File(name_.c_str());
        if (file.empty()) throw Fault{"not a picture name: " + name_};
        std::filesystem::path path = std::filesystem::path(out_) / file;
        std::filesystem::create_directories(path.parent_path());
        if (canvas_->Write_PNG(path.string().c_str()) != 0)
            throw Fault{"cannot write " + path.string()};
        Px_Set_Canvas(nullptr);
        canvas_.reset();
    }

  private:
    std::string out_;
    std::string name_;
    std::unique_ptr<Px_Cairo_Canvas> canvas_;
};

}  // namespace

int main(int argc, char** argv) {
    return Source_Main<Picture_Maker>(argc, argv, "pictures.stamp");
}
