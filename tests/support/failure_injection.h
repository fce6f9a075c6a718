#pragma once

#include "program/toolkit.h"

#include <optional>

namespace lotto {

// A toolkit that passes every operation on to a real one, and each operation of the forms it
// makes on to the real one's forms, except that it can be told to fail the next call of one
// operation, the way a real toolkit reports a failure. For tests of the program's failure
// handling in any front end.
class FailureInjection final : public Toolkit {
public:
    explicit FailureInjection(Toolkit &toolkit) : m_toolkit(toolkit) {}

    // The next call of `operation` after `passing` more that succeed throws ToolkitFailure
    // instead of doing anything.
    void failNext(Operation operation, int passing = 0)
    {
        m_failNext = operation;
        m_passing = passing;
    }

    std::unique_ptr<Form> load(ProgramWindow &window) override;
    void tellFailure(const std::string &message) override { m_toolkit.tellFailure(message); }
    void end(int status) override { m_toolkit.end(status); }

private:
    class InjectingForm;

    void failIfAsked(Operation operation, std::string_view subject);

    Toolkit &m_toolkit;
    std::optional<Operation> m_failNext;
    int m_passing = 0;
};

} // namespace lotto
