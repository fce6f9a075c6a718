#pragma once

#include "program/toolkit.h"

namespace lotto {

// The toolkit on the page: each program window loaded is one WebForm (form.h), which the window
// holds.
class WebToolkit final : public Toolkit {
public:
    // A WebForm, on the page and hidden.
    std::unique_ptr<Form> load(ProgramWindow &window) override;
    // Said on the page beside "Lotto has ended".
    void tellFailure(const std::string &message) override;
    // Every form leaves the page, which says that Lotto has ended; no click reaches the program
    // any more.
    void end(int status) override;
};

} // namespace lotto
