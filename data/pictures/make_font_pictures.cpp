// Compiles the line drawings of the font folder from their readable source
// (data/sources/font-pictures.txt) into picture files (platform/ocm_picture.h)
// under the output folder.
//
//   make_font_pictures <source> <output folder>
//
// Source lines ('#' starts a comment; texts in double quotes, UTF-8).
// Lengths in mm with at most one decimal, from the bottom left corner,
// y upwards:
//   picture NAME W H               a new picture NAME.ocm of W x H mm; a NAME
//                                  beginning with '_' is a part, not written
//   use NAME                       the elements of an earlier picture or part
//   colour black|red|blue|grey     colour of what follows
//   style thin|medium|thick|axis   line style of what follows
//   line X1 Y1 X2 Y2               a line
//   rect X1 Y1 X2 Y2               the outline of a rectangle
//   fill X1 Y1 X2 Y2 X3 Y3 ...     a filled polygon
//   arrow X1 Y1 X2 Y2              a force: a line with its head at (X2, Y2)
//   moment X Y R A0 A1             a moment: an arc about (X, Y) from A0 to A1
//                                  degrees (anticlockwise when A1 > A0), its
//                                  head at A1
//   text X Y AL "TEXT" ["SUB"]     a label with an optional subscript; AL is
//                                  l, c or r with b, m or t (e.g. "lb")
// Writes the pictures and ends with the file fonts.stamp; returns 0, or 1
// with the line of the first fault on standard error.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ocm_picture.h"
#include "source_words.h"

namespace {

constexpr double kHead_Length = 1.6;  // mm
constexpr double kHead_Half_Width = 0.55;

// A length in mm as tenths of a mm.
int Tenths(const std::string& word) {
    const double v = Real(word);
    if (std::fabs(v) > 3000.0) throw Fault{"length out of range: " + word};
    return int(std::lround(v * 10.0));
}

int Word_Index(const std::string& word, std::initializer_list<const char*> words, int first) {
    int i = first;
    for (const char* w : words) {
        if (word == w) return i;
        ++i;
    }
    throw Fault{"unknown word " + word};
}

class Font_Picture_Maker {
  public:
    explicit Font_Picture_Maker(std::string out) : out_(std::move(out)) {}

    void Line(const std::vector<std::string>& w) {
        const std::string& op = w[0];
        auto need = [&](std::size_t n) {
            if (w.size() != n + 1) throw Fault{op + " takes " + std::to_string(n) + " values"};
        };
        if (op == "picture") {
            need(3);
            Finish();
            name_ = w[1];
            for (char c : name_)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
                    throw Fault{"not a picture name: " + name_};
            picture_ = Ocm_Picture{};
            picture_.width = Tenths(w[2]);
            picture_.height = Tenths(w[3]);
            colour_ = 0, style_ = 1;
            open_ = true;
            return;
        }
        if (!open_) throw Fault{"drawing before the first picture"};
        if (op == "use") {
            need(1);
            auto found = done_.find(w[1]);
            if (found == done_.end()) throw Fault{"no earlier picture " + w[1]};
            for (const Ocm_Element& e : found->second.elements) picture_.elements.push_back(e);
        } else if (op == "colour") {
            need(1);
            colour_ = Word_Index(w[1], {"black", "red", "blue", "grey"}, 0);
        } else if (op == "style") {
            need(1);
            style_ = Word_Index(w[1], {"thin", "medium", "thick", "axis"}, 1);
        } else if (op == "line") {
            need(4);
            Segment(Tenths(w[1]), Tenths(w[2]), Tenths(w[3]), Tenths(w[4]));
        } else if (op == "rect") {
            need(4);
            const int x1 = Tenths(w[1]), y1 = Tenths(w[2]), x2 = Tenths(w[3]), y2 = Tenths(w[4]);
            Segment(x1, y1, x2, y1), Segment(x2, y1, x2, y2);
            Segment(x2, y2, x1, y2), Segment(x1, y2, x1, y1);
        } else if (op == "fill") {
            if (w.size() < 7 || w.size() % 2 == 0) throw Fault{"fill takes pairs of values"};
            std::vector<int> xy;
            for (std::size_t i = 1; i < w.size(); ++i) xy.push_back(Tenths(w[i]));
            Polygon(xy);
        } else if (op == "arrow") {
            need(4);
            Arrow(Tenths(w[1]), Tenths(w[2]), Tenths(w[3]), Tenths(w[4]));
        } else if (op == "moment") {
            need(5);
            Moment(Tenths(w[1]), Tenths(w[2]), Tenths(w[3]), Int(w[4]), Int(w[5]));
        } else if (op == "text") {
            if (w.size() != 5 && w.size() != 6) throw Fault{"text takes 4 or 5 values"};
            Text(w);
        } else {
            throw Fault{"unknown command " + op};
        }
    }

    void Finish() {
        if (!open_) return;
        open_ = false;
        std::string bytes;
        if (!Ocm_Write(picture_, &bytes))
            throw Fault{"picture " + name_ + ": a value out of range or outside the picture"};
        done_[name_] = picture_;
        if (name_.empty() || name_[0] == '_') return;
        const std::filesystem::path path = std::filesystem::path(out_) / (name_ + ".ocm");
        std::ofstream file(path, std::ios::binary);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        if (!file) throw Fault{"cannot write " + path.string()};
    }

  private:
    void Segment(int x1, int y1, int x2, int y2) {
        Ocm_Element e;
        e.kind = kOcm_Line, e.colour = colour_, e.style = style_;
        e.xy = {x1, y1, x2, y2};
        picture_.elements.push_back(e);
    }

    void Polygon(const std::vector<int>& xy) {
        Ocm_Element e;
        e.kind = kOcm_Polygon, e.colour = colour_;
        e.xy = xy;
        picture_.elements.push_back(e);
    }

    // The filled head of a force pointing along (ux, uy) with its tip at
    // (x, y), in tenths of a mm.
    void Head(double x, double y, double ux, double uy) {
        const double l = kHead_Length * 10.0, b = kHead_Half_Width * 10.0;
        const double bx = x - ux * l, by = y - uy * l;
        Polygon({int(std::lround(x)), int(std::lround(y)), int(std::lround(bx - uy * b)),
                 int(std::lround(by + ux * b)), int(std::lround(bx + uy * b)),
                 int(std::lround(by - ux * b))});
    }

    void Arrow(int x1, int y1, int x2, int y2) {
        const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
        if (l < 1.0) throw Fault{"arrow without length"};
        Segment(x1, y1, x2, y2);
        Head(x2, y2, dx / l, dy / l);
    }

    void Moment(int x, int y, int r, int a0, int a1) {
        if (r < 10 || a0 == a1) throw Fault{"moment without radius or sweep"};
        Ocm_Element e;
        e.kind = kOcm_Arc, e.colour = colour_, e.style = style_;
        e.xy = {x, y};
        e.r = r;
        e.a0 = std::min(a0, a1), e.a1 = std::max(a0, a1);
        picture_.elements.push_back(e);
        const double t = a1 * std::numbers::pi / 180.0, sense = a1 > a0 ? 1.0 : -1.0;
        Head(x + r * std::cos(t), y + r * std::sin(t), -std::sin(t) * sense, std::cos(t) * sense);
    }

    void Text(const std::vector<std::string>& w) {
        const std::string& al = w[3];
        if (al.size() != 2) throw Fault{"alignment of two letters"};
        Ocm_Element e;
        e.kind = kOcm_Text, e.colour = colour_;
        e.xy = {Tenths(w[1]), Tenths(w[2])};
        e.height = 22;
        e.align = Word_Index(al.substr(1), {"b", "m", "t"}, 0) * 3 +
                  Word_Index(al.substr(0, 1), {"l", "c", "r"}, 0);
        e.text = w[4];
        if (w.size() == 6) e.subscript = w[5];
        picture_.elements.push_back(e);
    }

    std::string out_;
    std::string name_;
    Ocm_Picture picture_;
    bool open_ = false;
    int colour_ = 0, style_ = 1;
    std::map<std::string, Ocm_Picture> done_;
};

}  // namespace

int main(int argc, char** argv) {
    return Source_Main<Font_Picture_Maker>(argc, argv, "fonts.stamp");
}
