/*
 * Checks the draw rules against scripted random values, so every expected number can be worked out
 * by hand. The scripted source and the recording boxes write to one shared log, which lets a test
 * compare the exact order of reseeds, draws and writes. A value r in 0 to 1 becomes the whole part
 * of r times the bound, plus 1. Tests of the result read the box texts; tests of order or of side
 * effects compare the whole log.
 */
#include "draw/draw_rules.h"
#include "tests/support/scripted_fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace lotto;

namespace {

// The largest float a draw below 1 can be, hence the case where rounding up would show one more
// than the bound.
const float justBelowOne = std::nextafter(1.0f, 0.0f);

// Lets single draws and the six-box draw go through the same checks, since both take a source and
// a set of boxes.
struct Command {
    const char *name;
    std::function<void(RandomSource &, NumberBoxes &)> run;
    int box;      // the box whose text is checked
    int expectedTop; // what a random value just below 1 shows there
};

const Command commands[] = {
    {"Draw 1", [](auto &r, auto &b) { drawInto(1, r, b); }, 1, 53},
    {"Draw 2", [](auto &r, auto &b) { drawInto(2, r, b); }, 2, 52},
    {"Draw 3", [](auto &r, auto &b) { drawInto(3, r, b); }, 3, 51},
    {"Draw 4", [](auto &r, auto &b) { drawInto(4, r, b); }, 4, 50},
    {"Draw 5", [](auto &r, auto &b) { drawInto(5, r, b); }, 5, 49},
    {"Draw 6", [](auto &r, auto &b) { drawInto(6, r, b); }, 6, 48},
    {"Draw ALL box 1", drawAll, 1, 53},
    {"Draw ALL box 3", drawAll, 3, 53},
    {"Draw ALL box 6", drawAll, 6, 53},
};

TEST(DrawRules, shouldShowOneForZeroAndTheBoundJustBelowOneForEveryCommand)
{
    for (const Command &command : commands) {
        SCOPED_TRACE(command.name);
        // Six copies are enough for a draw of all boxes; a single draw takes just the first.
        for (const auto &[value, expected] : {std::pair{0.0f, 1}, std::pair{justBelowOne, command.expectedTop}}) {
            EventLog log;
            ScriptedRandomSource random(log, std::deque<float>(6, value));
            RecordingBoxes boxes(log);
            command.run(random, boxes);
            EXPECT_EQ(boxes.texts[static_cast<std::size_t>(command.box - 1)], std::to_string(expected));
        }
    }
}

TEST(DrawRules, shouldWritePlainDecimalDigits)
{
    // r = (v - 0.5) / 53 lands in the middle of v's slot for the bound 53.
    for (const auto &[value, text] : {std::pair{1, "1"}, {7, "7"}, {10, "10"}, {53, "53"}}) {
        EventLog log;
        // For 7 this is 6.5 / 53, which scales back to 6.5, whole part 6, plus 1. Staying half a
        // step from the slot's edges keeps float rounding from changing the result.
        ScriptedRandomSource random(log, {(static_cast<float>(value) - 0.5f) / 53.0f});
        RecordingBoxes boxes(log);
        drawInto(1, random, boxes);
        EXPECT_EQ(boxes.texts[0], text);
    }
}

TEST(DrawRules, shouldReseedBeforeEachNumberOfDrawAllAndWriteEachBoxBeforeTheNextDraw)
{
    EventLog log;
    // With the bound 53, 0.1 gives 5.3 and so 6, and 0.4 gives 21.2 and so 22.
    ScriptedRandomSource random(log, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    RecordingBoxes boxes(log);
    drawAll(random, boxes);
    const EventLog expected = {
        "reseed", "next", "write 1 '1'", "reseed", "next", "write 2 '6'",  "reseed", "next", "write 3 '11'",
        "reseed", "next", "write 4 '16'", "reseed", "next", "write 5 '22'", "reseed", "next", "write 6 '27'",
    };
    EXPECT_EQ(log, expected);
}

TEST(DrawRules, shouldDrawIntoItsOwnBoxOnlyAndNeverReseed)
{
    for (int position = 1; position <= 6; ++position) {
        EventLog log;
        ScriptedRandomSource random(log, {0.5f});
        RecordingBoxes boxes(log);
        drawInto(position, random, boxes);
        // Integer division matches the dropped fraction for odd and even bounds: 53 gives 26 + 1
        // and 52 also gives 26 + 1.
        const std::string half = std::to_string(boundForBox(position) / 2 + 1);
        // Comparing the entire log also proves that no reseed and no write to another box took
        // place.
        EXPECT_EQ(log, (EventLog{"next", "write " + std::to_string(position) + " '" + half + "'"}));
    }
}

TEST(DrawRules, shouldClearEveryBoxToOneSpaceInOrderWithoutDrawing)
{
    EventLog log;
    RecordingBoxes boxes(log);
    clearAll(boxes);
    EXPECT_EQ(log, (EventLog{"write 1 ' '", "write 2 ' '", "write 3 ' '", "write 4 ' '", "write 5 ' '", "write 6 ' '"}));
}

TEST(DrawRules, shouldShowEqualNumbersOfDrawAllAsDrawn)
{
    EventLog log;
    ScriptedRandomSource random(log, std::deque<float>(6, 0.25f));
    RecordingBoxes boxes(log);
    drawAll(random, boxes);
    // 0.25 * 53 is 13.25, which shows as 14 in all six boxes; a rule that redrew repeats would
    // fail here.
    EXPECT_EQ(boxes.texts, std::vector<std::string>(6, "14"));
}

} // namespace
