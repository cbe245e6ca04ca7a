// Reading back the graphic codes of a joint drawing: every line and filled
// polygon with the colour it is drawn in.  Drawn at the scale 1:0.1 the
// paper centimetres of the codes are the object millimetres of the joint.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWebBlue{125, 125, 255};
inline constexpr Rgb kFlangeBlue{30, 30, 255};
inline constexpr Rgb kWeldGrey{110, 110, 110};
inline constexpr Rgb kPlateSlate{72, 69, 126};
inline constexpr Rgb kBoltGreen{30, 150, 30};
inline constexpr Rgb kStiffenerGrey{224, 224, 224};

// 'L': a line x1 y1 x2 y2; 'P': a filled polygon x0 y0 x1 y1 ...
struct Entity {
    char kind;
    Rgb colour;
    std::vector<double> v;
    int Corners() const { return int(v.size() / 2); }
    double X(int i) const { return v[2 * i]; }
    double Y(int i) const { return v[2 * i + 1]; }
};

// The entities of the graphic codes in drawing order; the colour of a scope
// (" 30" ... " 31") ends with it.
inline std::vector<Entity> Entities_Of(const std::string& codes) {
    std::vector<Entity> out;
    std::vector<Rgb> saved;
    Rgb colour;
    std::istringstream in(codes);
    for (std::string line; std::getline(in, line);) {
        std::istringstream ls(line);
        int code = 0;
        if (!(ls >> code)) continue;
        if (code == 30) {
            saved.push_back(colour);
        } else if (code == 31) {
            if (!saved.empty()) colour = saved.back(), saved.pop_back();
        } else if (code == 50 && line[0] != ' ') {
            ls >> colour.r >> colour.g >> colour.b;
        } else if (code == 1 && line[0] == ' ') {
            Entity e{'L', colour, {}};
            for (double x; ls >> x;) e.v.push_back(x);
            if (e.v.size() == 4) out.push_back(e);
        } else if (code == 18 && line[0] == ' ') {
            int n = 0;
            ls >> n;
            Entity e{'P', colour, {}};
            for (double x; ls >> x;) e.v.push_back(x);
            if (n > 0 && int(e.v.size()) == 2 * n) out.push_back(e);
        }
    }
    return out;
}

inline std::vector<Entity> Of_Kind(const std::vector<Entity>& all, char kind, Rgb colour) {
    std::vector<Entity> out;
    for (const Entity& e : all)
        if (e.kind == kind && e.colour == colour) out.push_back(e);
    return out;
}

// Lines with both ends at x (within 0.01 mm).
inline std::vector<Entity> Vertical_At(const std::vector<Entity>& lines, double x) {
    std::vector<Entity> out;
    for (const Entity& e : lines)
        if (e.kind == 'L' && std::fabs(e.X(0) - x) < 0.01 && std::fabs(e.X(1) - x) < 0.01)
            out.push_back(e);
    return out;
}

inline double Length_Of(const Entity& line) {
    return std::hypot(line.X(1) - line.X(0), line.Y(1) - line.Y(0));
}

// A text of the graphic codes (" 9 x y x y n «text»") at its anchor.
struct Code_Text {
    double x = 0.0, y = 0.0;
    std::string text;
};

inline std::vector<Code_Text> Texts_Of(const std::string& codes) {
    std::vector<Code_Text> out;
    std::istringstream in(codes);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 9 ", 0) != 0) continue;
        const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        std::istringstream ls(line.substr(3, open - 3));
        Code_Text t;
        if (!(ls >> t.x >> t.y)) continue;
        t.text = line.substr(open + 1, close - open - 1);
        out.push_back(t);
    }
    return out;
}

// The texts of codes that begin with prefix (the weld labels "a..").
inline std::vector<std::string> Texts_Starting(const std::string& codes,
                                               const std::string& prefix) {
    std::vector<std::string> out;
    for (const Code_Text& t : Texts_Of(codes))
        if (t.text.rfind(prefix, 0) == 0) out.push_back(t.text);
    return out;
}
