#pragma once

#include "draw/draw_rules.h"

#include <array>
#include <charconv>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

// What the program must show after each step of a random sequence of clicks, typing, Tab and
// closes: which window is loaded, what each box holds, whether the program has ended. One model
// for every front end; each test drives its own program and reports what it shows.
namespace click_model {

enum class Window { Main, Help, Ended };

enum class Action {
    DrawOneBox, DrawAll, ClearAll, TypeIntoABox, PressTab, OpenHelp, EndLotto, CloseThroughFrame, BackToMain,
    TypeIntoTheHelpText,
};

struct Step {
    Action action;
    int position = 0; // the box, for DrawOneBox and TypeIntoABox
};

inline constexpr std::string_view typedIntoABox = "x9";
inline constexpr std::string_view typedIntoTheHelpText = "note";

// What a box must hold: an exact text, or a number drawn from 1 to `bound`.
struct BoxExpectation {
    std::string text;
    int bound = 0;

    bool matches(std::string_view shown) const
    {
        if (bound == 0)
            return shown == text;
        int number = 0;
        const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
        return error == std::errc() && end == shown.data() + shown.size() && number >= 1 && number <= bound &&
               shown == std::to_string(number);
    }
};

// What a front end shows after a step.
struct Observed {
    bool mainLoaded = false;
    bool helpLoaded = false;
    int loadedWindows = 0;
    int visibleWindows = 0;
    std::array<std::string, 6> boxes; // while the main window is loaded
    std::string helpText;             // while the help window is loaded
};

class Model {
public:
    // `fixedHelpText` as the front end's help box holds it.
    explicit Model(std::string fixedHelpText) : m_fixedHelpText(std::move(fixedHelpText)) {}

    Window window() const { return m_window; }

    // A step the window now loaded offers. Ends are rare, so that sequences get long enough to
    // switch back and forth.
    Step choose(std::mt19937 &choices) const
    {
        struct Offer {
            std::vector<Action> actions;
            std::discrete_distribution<std::size_t> pick;
        };
        static Offer inMain{{Action::DrawOneBox, Action::DrawAll, Action::ClearAll, Action::TypeIntoABox, Action::PressTab,
                             Action::OpenHelp, Action::EndLotto, Action::CloseThroughFrame},
                            {12, 3, 2, 3, 2, 2, 1, 1}};
        static Offer inHelp{{Action::BackToMain, Action::TypeIntoTheHelpText, Action::PressTab, Action::CloseThroughFrame},
                            {3, 3, 2, 1}};
        Offer &offer = m_window == Window::Main ? inMain : inHelp;
        const Action action = offer.actions[offer.pick(choices)];
        return {action, std::uniform_int_distribution<int>(1, 6)(choices)};
    }

    // What `step` must leave; `shownBefore` is the box's text before the step, for typing.
    void apply(const Step &step, std::string_view shownBefore = {})
    {
        const auto box = [&]() -> BoxExpectation & { return m_boxes.at(static_cast<std::size_t>(step.position - 1)); };
        switch (step.action) {
        case Action::DrawOneBox: box() = {{}, boundForBox(step.position)}; break;
        case Action::DrawAll: m_boxes.fill({{}, highestNumber}); break;
        case Action::ClearAll: m_boxes.fill({" ", 0}); break;
        case Action::TypeIntoABox: box() = {std::string(shownBefore) + std::string(typedIntoABox), 0}; break;
        case Action::PressTab: break;
        case Action::OpenHelp:
            m_window = Window::Help;
            m_helpText = m_fixedHelpText;
            break;
        case Action::EndLotto:
        case Action::CloseThroughFrame: m_window = Window::Ended; break;
        case Action::BackToMain:
            m_window = Window::Main;
            m_boxes.fill({});
            break;
        case Action::TypeIntoTheHelpText: m_helpText += typedIntoTheHelpText; break;
        }
    }

    // Empty where `observed` is what the model asks for; otherwise what differs.
    std::string mismatch(const Observed &observed) const
    {
        const bool inMain = m_window == Window::Main;
        if (observed.mainLoaded != inMain || observed.helpLoaded != !inMain)
            return inMain ? "the main window is not the one loaded" : "the help window is not the one loaded";
        if (observed.loadedWindows != 1 || observed.visibleWindows != 1)
            return std::to_string(observed.loadedWindows) + " windows loaded, " +
                   std::to_string(observed.visibleWindows) + " visible";
        if (!inMain)
            return observed.helpText == m_helpText ? std::string() : "the help text differs";
        for (std::size_t i = 0; i < m_boxes.size(); ++i)
            if (!m_boxes[i].matches(observed.boxes[i]))
                return "box " + std::to_string(i + 1) + " shows \"" + observed.boxes[i] + "\"";
        return {};
    }

private:
    Window m_window = Window::Main;
    std::array<BoxExpectation, 6> m_boxes{};
    std::string m_fixedHelpText;
    std::string m_helpText;
};

} // namespace click_model

} // namespace lotto
