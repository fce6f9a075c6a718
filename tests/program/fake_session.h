#pragma once

#include "tests/support/failure_injection.h"
#include "tests/support/recording_toolkit.h"
#include "tests/support/scripted_fakes.h"
#include "program/program.h"

#include <deque>
#include <string_view>

namespace lotto {

// The program on a recording toolkit, started unless told not to, with scripted random values;
// one log holds what it asked of the random source and of the toolkit, in order.
struct FakeSession {
    explicit FakeSession(std::deque<float> values = {}, bool start = true) : random(log, std::move(values))
    {
        if (start)
            started = program.start();
    }

    // A click on control `name` of `window`, as a front end reports it.
    void click(ProgramWindow &window, std::string_view name) { window.click(window.control(name)); }
    void click(std::string_view name)
    {
        click(program.mainWindow().isLoaded() ? static_cast<ProgramWindow &>(program.mainWindow()) : program.helpWindow(), name);
    }

    const std::string &box(int position) const { return screen.text(program.mainWindow(), "Text" + std::to_string(position)); }

    EventLog log;
    ScriptedRandomSource random;
    RecordingToolkit screen{log};
    FailureInjection toolkit{screen};
    Program program{toolkit, random};
    bool started = false;
};

} // namespace lotto
