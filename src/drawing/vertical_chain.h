// A vertical chain of lengths beside a view of the print-list drawing whose
// texts stand apart at any scale (text keeps its height on paper, 0.21 cm
// across the line and 0.2 cm a digit along it).
//
// A text that fits its piece stands beside it as ever, one at an end of the
// chain that does not fit goes beyond that end; any other that does not fit
// takes the nearest column off the line (0.28 cm apart, towards the view)
// where it meets no other text.  The chain then stands off the view by the
// columns it uses (Offset_Cm), so that no text lies over the view.
#pragma once

#include <vector>

class Vertical_Chain {
  public:
    // R: window units per paper centimetre.
    explicit Vertical_Chain(double R) : R_(R) {}
    // The piece from y1 to y2 with the placement of Oli_Dimension_Line_Mm
    // (0 beside it; -2 and 2 beyond its first or second point where the text
    // is too wide: the ends of the chain).
    void Add(double y1, double y2, int mode) { pieces_.push_back({y1, y2, mode, 0}); }
    // Places the texts; returns the columns beyond the first that they take.
    int Layout();
    // Draws the chain on the line x (after Layout).
    void Draw(double x) const;
    // How far the chain stands off the view (cm) for the texts of c columns.
    static double Offset_Cm(int columns) {
        return 0.6 + (columns > 0 ? 0.2 * (Text_Factor(columns) - 0.8) : 0.0);
    }

  private:
    struct Piece {
        double y1, y2;
        int mode, column;
    };
    static double Text_Factor(int column) { return 2.8 + 1.4 * (column - 1); }
    double R_;
    std::vector<Piece> pieces_;
};
