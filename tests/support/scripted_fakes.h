#pragma once

#include "draw/number_boxes.h"
#include "draw/random_source.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace lotto {

// One log of what the rules asked of the random source and the boxes, in the order asked.
using EventLog = std::vector<std::string>;

// Hands out the values it was given, in order, and logs every call.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource(EventLog &log, std::deque<float> values) : m_log(log), m_values(std::move(values)) {}

    float nextValue() override
    {
        m_log.push_back("next");
        const float value = m_values.empty() ? 0.0f : m_values.front();
        if (!m_values.empty())
            m_values.pop_front();
        return value;
    }

    void reseedFromClock() override { m_log.push_back("reseed"); }

private:
    EventLog &m_log;
    std::deque<float> m_values;
};

// Six boxes that remember their texts and log every write.
class RecordingBoxes final : public NumberBoxes {
public:
    explicit RecordingBoxes(EventLog &log) : m_log(log) {}

    void setBoxText(int position, const std::string &text) override
    {
        m_log.push_back("write " + std::to_string(position) + " '" + text + "'");
        texts.at(static_cast<std::size_t>(position - 1)) = text;
    }

    std::vector<std::string> texts = std::vector<std::string>(6, "typed");

private:
    EventLog &m_log;
};

} // namespace lotto
