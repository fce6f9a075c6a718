#pragma once

#include <string>

namespace lotto {

// The six number boxes as the draw rules see them: they can be written, never read.
class NumberBoxes {
public:
    virtual ~NumberBoxes() = default;

    // Box `position` (1 to 6) shows exactly `text` afterwards.
    virtual void setBoxText(int position, const std::string &text) = 0;
};

} // namespace lotto
