// Which click runs which draw rule, and with which bound, on a recording toolkit.
#include "tests/program/fake_session.h"
#include "program/main_window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace lotto;

namespace {

using Log = std::vector<std::string>;

const float justBelowOne = std::nextafter(1.0f, 0.0f);

// Gives the boxes a text no draw produces, so that a box left alone can be told from one drawn
// into.
void typeIntoEveryBox(FakeSession &session)
{
    for (int position = 1; position <= 6; ++position)
        session.screen.type(session.program.mainWindow(), "Text" + std::to_string(position), "typed");
}

TEST(Clicks, DrawEachBoxFromOneUpToItsOwnBoundWithoutReseeding)
{
    const char *highest[] = {"53", "52", "51", "50", "49", "48"};
    for (int position = 1; position <= 6; ++position) {
        SCOPED_TRACE("Draw " + std::to_string(position));
        // The first click gets the value just below 1 and must show the box's bound; the second
        // gets 0 and must show 1.
        FakeSession session({justBelowOne, 0.0f});
        typeIntoEveryBox(session);
        const std::string button = "Cmd" + std::to_string(position);
        // Drops the entries from starting and typing, so the comparison below covers the two
        // clicks alone.
        session.log.clear();
        session.click(button);
        session.click(button);
        const std::string box = "Text" + std::to_string(position);
        EXPECT_EQ(session.log, (Log{"next", "set " + box + " '" + highest[position - 1] + "'", "next", "set " + box + " '1'"}));
        // After both clicks the drawn box holds the second result, 1, and the other five still
        // hold what was typed.
        for (int other = 1; other <= 6; ++other)
            EXPECT_EQ(session.box(other), other == position ? "1" : "typed") << "box " << other;
    }
}

TEST(Clicks, DrawAllReseedsBeforeEachOfSixNumbersFromOneToFiftyThree)
{
    // At the bound 53, 0.5 gives 26.5 and shows 27, and 0.25 gives 13.25 and shows 14. The
    // repeated values check that equal numbers stay as drawn and that box 6 also reaches 53,
    // unlike its single draw, which stops at 48.
    FakeSession session({0.0f, 0.5f, justBelowOne, 0.25f, 0.25f, justBelowOne});
    session.log.clear();
    session.click("Drawall");
    EXPECT_EQ(session.log, (Log{"reseed", "next", "set Text1 '1'", "reseed", "next", "set Text2 '27'", //
                                "reseed", "next", "set Text3 '53'", "reseed", "next", "set Text4 '14'", //
                                "reseed", "next", "set Text5 '14'", "reseed", "next", "set Text6 '53'"}));
}

TEST(Clicks, OnLabelsAndBoxesDoNothing)
{
    FakeSession session({0.5f});
    for (const char *name : {"Label1", "Label2", "Text1", "Text6"}) {
        session.log.clear();
        session.click(name);
        EXPECT_TRUE(session.log.empty()) << name;
    }
    session.click("HELP");
    // Opening the help window logs its own steps, which must go before the click on its box is
    // judged.
    session.log.clear();
    session.click("Text1"); // the help box
    EXPECT_TRUE(session.log.empty());
}

} // namespace
