// The joint drawing in the tests: a drawing of the default joint into a
// scratch print list, with the position's plot file in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/annex_fixture.h"
#include "drawing/joint_drawing.h"
#include "jd_test_paths.h"
#include "joint/joint_defaults.h"
#include "joint/joint_test.h"
#include "platform/temp_dir.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_stream.h"

struct Drawn {
    double R = 0.0;
    std::string text;
};

inline Drawn Draw(Joint_Record* joint, int side, double scale = 0.0, int plot = 0,
                  int force_mode = -1) {
    Drawn d;
    OLI_End_Text(nullptr);
    d.text = annex_test::Written_By([&](FILE* f) {
        Oli_Reset_Bounding_Box();
        d.R = Joint_Draw_Plot(joint, side, nullptr, scale, force_mode, f, 2, plot);
    });
    return d;
}

// The first graphic block of a print-list text: the drawing without the
// part views that follow it.
inline std::string First_Block(const std::string& text) {
    const size_t at = text.find("#SHOWGRAFIC");
    if (at == std::string::npos) return text;
    const size_t end = text.find("\n -1\n", at);
    return end == std::string::npos ? text : text.substr(0, end + 5);
}

// How often part occurs in text.
inline size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The default joint with its profiles from the catalogue of the build.
class Joint_Drawing_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("DATA", JD_DATA_DIR, 1);
        Joint_Reset(&j.r);
        Register_Position_Plot(plot_name.c_str(), "12", "Rahmenecke");
    }
    void TearDown() override {
        Register_Position_Plot(nullptr, nullptr, nullptr);
        unsetenv("DATA");
    }
    Application app{153};
    Joint j;
    Temp_Dir dir;
    std::string plot_name = dir / "P0010012.SPF";
};
