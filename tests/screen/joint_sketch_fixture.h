// Fixture of the screen joint sketch tests: the example joint, a drawing
// call on the recording canvas, and readers of the logged pixel calls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "components/joint_model/joint_records.h"
#include "joint/joint_connection.h"
#include "parts/profile_maker.h"
#include "printlist/px_log_fixture.h"
#include "screen/joint_sketch.h"

namespace joint_sketch_test {

using Pts = std::vector<std::pair<int, int>>;

// Numbers after the call's name up to the state fields (c=...).
inline std::vector<int> Numbers_Of(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    std::vector<int> out;
    while (in >> word && word.find('=') == std::string::npos && word[0] != '"')
        out.push_back(std::stoi(word));
    return out;
}

inline Pts Points_Of(const std::string& fill) {
    const std::vector<int> n = Numbers_Of(fill);
    Pts pts;
    for (size_t i = 1; i + 1 < n.size(); i += 2) pts.emplace_back(n[i], n[i + 1]);
    return pts;
}

// The example joint: column 300 deep with 300 x 19 flanges, face profile
// 400 deep with 180 x 13.5 flanges, end plate 20 x 200 x 500 with 50 mm
// projections, e'1 40, e_o 0, flange welds 5.
inline Joint_Connection Example_Joint() {
    Joint_Connection c;
    Joint_Connection_Init(&c);
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = kSide_Right;
    c.variant = 1;
    c.column.profile = Make_Profile(4, {300, 11, 300, 19, 300, 19});
    for (Joint_Side* s : {&c.right, &c.left}) {
        s->beam.profile = Make_Profile(4, {400, 8.6, 180, 13.5, 180, 13.5});
        s->beam.face_profile = s->beam.profile;
        s->connection_kind = kConnection_End_Plate;
        s->end_plate.t = 20, s->end_plate.b = 200, s->end_plate.l = 500;
        s->end_plate_top = s->end_plate_bottom = 50;
        s->column_end_e1 = 40;
        s->first_row_edge = 0;
        s->weld_flange_top.a = s->weld_flange_bottom.a = 5;
    }
    return c;
}

class JointSketch : public Px_Log_Test {
  protected:
    Joint_Connection c = Example_Joint();
    // Draw at a fixed scale keeps only the elevation's calls in the log.
    bool elevation_only = true;
    std::optional<std::vector<std::string>> elevation_;

    int Draw(int x2 = 800, int y2 = 600, double scale = 0.0, int preview = 0, int selector = 0) {
        if (elevation_only && !preview && scale >= 0.001)
            return Draw_Elevation(0, 0, x2, y2, scale, selector);
        elevation_.reset();
        Sketch_Set_View(preview, selector);
        log_.Clear();
        return Joint_Draw_Sketch(0, 0, x2, y2, scale, &c);
    }
    // Draws the whole sketch at a fixed scale and keeps for Log() and Calls()
    // only the calls of the elevation pass, which come first.  The preview
    // draws the same elevation and stops before the views; only the label
    // column, set by the drawing's width, moves with the views.  So the
    // preview must make the same calls, in the same order.
    int Draw_Elevation(int x1, int y1, int x2, int y2, double scale, int selector = 0) {
        elevation_.reset();
        Sketch_Set_View(1, selector);
        log_.Clear();
        Joint_Draw_Sketch(x1, y1, x2, y2, scale, &c);
        const std::vector<std::string> preview = log_.Lines();
        Sketch_Set_View(0, selector);
        log_.Clear();
        const int h = Joint_Draw_Sketch(x1, y1, x2, y2, scale, &c);
        const std::vector<std::string>& whole = log_.Lines();
        EXPECT_LE(preview.size(), whole.size());
        const size_t n = std::min(preview.size(), whole.size());
        auto name = [](const std::string& l) { return l.substr(0, l.find(' ')); };
        for (size_t i = 0; i < n; ++i)
            if (name(preview[i]) != name(whole[i])) {
                ADD_FAILURE() << "the views change the elevation at call " << i << ":\n"
                              << preview[i] << "\n"
                              << whole[i];
                break;
            }
        elevation_.emplace(whole.begin(), whole.begin() + n);
        return h;
    }
    // The logged lines: of the elevation after Draw_Elevation.
    const std::vector<std::string>& Log() const { return elevation_ ? *elevation_ : log_.Lines(); }
    std::vector<std::string> Calls(const std::string& call) const {
        std::vector<std::string> out;
        for (const std::string& l : Log())
            if (l.rfind(call + " ", 0) == 0) out.push_back(l);
        return out;
    }
    std::string Tag(int r, int g, int b) {
        return " c=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    }
    std::vector<Pts> Fills_In(const std::string& tag) {
        std::vector<Pts> out;
        for (const std::string& l : Calls("pxFill"))
            if (l.find(tag) != std::string::npos) out.push_back(Points_Of(l));
        return out;
    }
    std::vector<Pts> Web_Fills() { return Fills_In(Tag(213, 213, 255)); }
    std::vector<int> Background() {
        const auto rects = Calls("pxRect");
        return rects.empty() ? std::vector<int>{} : Numbers_Of(rects.front());
    }
};

// Bounding box of a figure's points.
struct Box {
    int x0, y0, x1, y1;
    bool operator==(const Box&) const = default;
};
inline Box Bounds(const Pts& p) {
    Box b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (auto& q : p) {
        b.x0 = std::min(b.x0, q.first), b.x1 = std::max(b.x1, q.first);
        b.y0 = std::min(b.y0, q.second), b.y1 = std::max(b.y1, q.second);
    }
    return b;
}

inline int Min_X(const Pts& p) {
    int m = INT_MAX;
    for (auto& q : p) m = std::min(m, q.first);
    return m;
}
inline int Max_X(const Pts& p) {
    int m = INT_MIN;
    for (auto& q : p) m = std::max(m, q.first);
    return m;
}

}  // namespace joint_sketch_test
