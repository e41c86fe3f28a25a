// The title box over every screen (rows 1-4), as code-page bytes: drawn by
// the frame and written at the head of the report file.
#pragma once

#include <string>

namespace teklor {

// The middle and the two side cells of the title box.
struct TitleLines {
    std::string top, line1, line2, bottom;
    // The bottom line as the work-area frame joins it from below.
    std::string joined;
};
const TitleLines& title_lines();

}  // namespace teklor
