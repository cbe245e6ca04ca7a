// The line drawings of the font folder (platform/ocm_picture.h) drawn with
// cairo into a box of the page.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ocm_picture.h"

typedef struct _cairo cairo_t;

namespace oliview {

// Draws the picture into the box of w by h (cm) whose top left corner is
// (x0, y0), scaled to fit its width and height alike (at most 1:1) and set
// at the box's top left corner.
void Ocm_Draw(cairo_t* cr, const Ocm_Picture& picture, double x0, double y0, double w, double h);

// The pictures of one rendering, each read once from the font folder by
// its name in the print list; a picture that is missing or malformed is
// remembered as such (null).
class Ocm_Cache {
  public:
    const Ocm_Picture* Find(std::string_view name);

  private:
    std::map<std::string, Ocm_Picture, std::less<>> pictures_;
    std::map<std::string, bool, std::less<>> known_;  // name -> readable
};

}  // namespace oliview
