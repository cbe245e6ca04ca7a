// The recording canvas: a log of the pixel calls, one line a call.
//
// A line holds the call's name and its arguments in call order (texts in
// double quotes, their bytes as given, with \" \\ and \xNN for control
// bytes), then the state it draws with:
//   c=R,G,B   the foreground colour (c=N for an environment colour number)
//   s=N       the line style of outlines (s=0xPPPPPPPP for the user pattern)
//   a=1       the user fill pattern of fills (nothing for solid)
//   f=N       the font word of texts
//   xor       drawing mode 3
// For example:  pxRect 10 20 30 40 c=255,0,0
//               pxText 5 16 "Nachweis" 8 c=0,0,0 f=4096
// Queries (pxQFgc, pxQVwp, pxQTxX, pxQGTX, pxQSvR) are not logged.
#pragma once

#include <string>
#include <vector>

#include "platform/px_canvas.h"

class Px_Recording_Canvas : public Px_Canvas {
  public:
    void Call(const Px_Call& call, const Px_State& state) override;

    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};
