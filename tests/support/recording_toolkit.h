#pragma once

#include "tests/support/scripted_fakes.h"
#include "program/form.h"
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
        return std::make_unique<RecordingForm>(*this, window);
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

    // The window's form leaves the screen as its unload takes it; from a test, behind the program's
    // back.
    void unload(const ProgramWindow &window)
    {
        require(loaded(window), Operation::Unload, window.name());
        m_windows[&window] = {};
        log("unload", window.name());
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
    // What the toolkit shows of one window, changed as the program asks its form.
    class RecordingForm final : public Form {
    public:
        RecordingForm(RecordingToolkit &toolkit, const ProgramWindow &window) : m_toolkit(toolkit), m_window(window) {}

        void show() override { m_toolkit.setVisible(m_window, true, Operation::Show, "show"); }
        void hide() override { m_toolkit.setVisible(m_window, false, Operation::Hide, "hide"); }
        void setText(std::size_t box, std::string_view text) override { m_toolkit.setText(m_window, box, text); }
        void unload() override { m_toolkit.unload(m_window); }

    private:
        RecordingToolkit &m_toolkit;
        const ProgramWindow &m_window;
    };

    bool loaded(const ProgramWindow &window) const { return shown(window).loaded; }

    void setVisible(const ProgramWindow &window, bool visible, Operation operation, const char *name)
    {
        require(loaded(window), operation, window.name());
        m_windows[&window].visible = visible;
        log(name, window.name());
    }

    void setText(const ProgramWindow &window, std::size_t box, std::string_view text)
    {
        const char *name = window.description().controls[box].name;
        require(loaded(window), Operation::SetText, name);
        m_windows[&window].texts[box] = text;
        log("set", std::string(name) + " '" + std::string(text) + "'");
    }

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
