// Fixture of the graphic-writer tests: a fresh drawing state, a scratch print
// list and, on request, an open plot file whose entity lines are read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/plotfile.h"
#include "printlist/oli_graphic.h"
#include "printlist/print_file.h"

// Everything written into f from byte `from` on.
inline std::string Read_From(FILE* f, long from) {
    std::fflush(f);
    std::fseek(f, from, SEEK_SET);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
    return out;
}

inline int Count_Of(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class Grafic_Test : public ::testing::Test {
  protected:
    Print_File print;
    FILE* plot = nullptr;
    long plot_start = 0;

    void SetUp() override {
        Oli_Grafic = Oli_Grafic_State{};
        Plot_Close();
    }
    void TearDown() override {
        Plot_Close();  // closes the plot's scratch file
        Oli_Grafic = Oli_Grafic_State{};
    }

    // Opens a colour plot on a scratch file; entity numbers start at 1.
    void Open_Plot(int filling = 0) {
        plot = std::tmpfile();
        Plot_Open_Colour(plot, 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, "%s", "test");
        Plot_Set_Filling(filling);
        std::fflush(plot);
        plot_start = std::ftell(plot);
    }
    std::string Plot_Text() { return Read_From(plot, plot_start); }

    // A block on the scratch print list, scale 1, no rotation; the codes
    // written after the head are read back by Codes().
    long codes_start = 0;
    void Begin(double x1, double y1, double x2, double y2) {
        Oli_Grafic_Begin(print.f, x1, y1, x2, y2, 1.0, 1.0, 0.0, nullptr);
        std::fflush(print.f);
        codes_start = std::ftell(print.f);
    }
    std::string Codes() { return Read_From(print.f, codes_start); }
};
