#pragma once

#include "tests/support/scripted_fakes.h"
#include "program/program_window.h"
#include "program/toolkit.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lotto {

// A toolkit without a screen: it keeps what a real one would show, checks each operation's
// effect as a real one does, and logs every operation in the order asked.
class RecordingToolkit final : public Toolkit {
public:
    struct Shown {
        bool loaded = false;
        bool visible = false;
        std::vector<std::string> texts; // by place in the table, while loaded
    };

    explicit RecordingToolkit(EventLog &log) : m_log(log) {}

    std::unique_ptr<Form> load(ProgramWindow &window) override
    {
        Shown &shown = m_windows[&window];
        require(!shown.loaded, Operation::Load, window.name());
        shown = {true, false, {}};
        for (const Control &control : window.description().controls)
            shown.texts.emplace_back(control.caption);
        log("load", window.name());
        return nullptr; // what it shows it keeps itself, to check each operation against
    }

    void show(ProgramWindow &window) override
    {
        require(loaded(window), Operation::Show, window.name());
        m_windows[&window].visible = true;
        log("show", window.name());
    }

    void hide(ProgramWindow &window) override
    {
        require(loaded(window), Operation::Hide, window.name());
        m_windows[&window].visible = false;
        log("hide", window.name());
    }

    void unload(ProgramWindow &window) override
    {
        require(loaded(window), Operation::Unload, window.name());
        m_windows[&window] = {};
        log("unload", window.name());
    }

    void setText(ProgramWindow &window, std::size_t control, std::string_view text) override
    {
        const Control &box = window.description().controls[control];
        require(loaded(window) && box.kind == Kind::NumberBox, Operation::SetText, box.name);
        m_windows[&window].texts[control] = text;
        log("set", std::string(box.name) + " '" + std::string(text) + "'");
    }

    void tellFailure(const std::string &message) override
    {
        messages.push_back(message);
        log("tell", "the user");
    }

    void end(int status) override
    {
        statuses.push_back(status);
        log("end", std::to_string(status));
    }

    // What the user sees of `window`; all false and no texts while it is unloaded.
    const Shown &shown(const ProgramWindow &window) const
    {
        static const Shown unloaded;
        const auto found = m_windows.find(&window);
        return found == m_windows.end() ? unloaded : found->second;
    }

    // The text of control `name` of the loaded window.
    const std::string &text(const ProgramWindow &window, std::string_view name) const
    {
        return m_windows.at(&window).texts.at(window.control(name));
    }

    // The user types `typed` at the end of control `name` of the loaded window.
    void type(const ProgramWindow &window, std::string_view name, std::string_view typed)
    {
        m_windows.at(&window).texts.at(window.control(name)) += typed;
    }

    int visibleWindows() const
    {
        int visible = 0;
        for (const auto &[window, shown] : m_windows)
            visible += shown.visible;
        return visible;
    }

    std::vector<std::string> messages; // told to the user, in order
    std::vector<int> statuses;         // each end asked for, in order

private:
    bool loaded(const ProgramWindow &window) const { return shown(window).loaded; }

    static void require(bool effectHolds, Operation operation, std::string_view subject)
    {
        if (!effectHolds)
            throw ToolkitFailure(operation, subject);
    }

    void log(const char *operation, const std::string &subject) { m_log.push_back(operation + (" " + subject)); }

    EventLog &m_log;
    std::map<const ProgramWindow *, Shown> m_windows;
};

} // namespace lotto
