#pragma once

#include "box_sink.h"
#include "window_class.h"

#include <array>
#include <functional>

class QLineEdit;
class Toolkit;
namespace lotto {
class RandomSource;
}

// The main window: six number boxes the draw rules write, a draw button under each, and
// "CLEAR ALL", "Draw ALL", "Help/About" and "END Lotto".
class LottoOrvel final : public WindowClass, public lotto::BoxSink {
public:
    LottoOrvel(Toolkit &toolkit, lotto::RandomSource &random, std::function<void()> switchToHelp);

    // Set text on number box `position` of the loaded form.
    void setBoxText(int position, const std::string &text) override;

private:
    void wire(Form &form) override;

    Toolkit &m_toolkit;
    lotto::RandomSource &m_random;
    std::function<void()> m_switchToHelp;
    std::array<QLineEdit *, 6> m_boxes{}; // of the form loaded last
};
