// How the focus order of a table becomes the order Tab takes, the order the window reads in and
// where it opens with the focus, which every front end builds on. Where Tab takes the user in each
// window is seen in the front ends' own tests, by pressing it.
#include "program/tab_order.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace lotto;

namespace {

std::vector<std::string> names(std::span<const Control> controls, const std::vector<std::size_t> &places)
{
    std::vector<std::string> names;
    for (const std::size_t place : places)
        names.emplace_back(controls[place].name);
    return names;
}

// A label first in focus order, and two controls of equal focus order.
const Control controls[] = {
    {"b", Kind::PushButton, 0, 0, 1, 1, "", {}, {}, 2},
    {"label", Kind::Label, 0, 0, 1, 1, "", {}, {}, 0},
    {"a", Kind::NumberBox, 0, 0, 1, 1, "", {}, {}, 1},
    {"c", Kind::TextBox, 0, 0, 1, 1, "", {}, {}, 2},
};

TEST(TabOrder, KeepsTheTablesOrderBetweenEqualFocusOrdersAndLeavesLabelsOut)
{
    EXPECT_EQ(names(controls, tabOrder(controls)), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TabOrder, ReadsEveryControlLabelsAmongThemInTheSameOrder)
{
    EXPECT_EQ(names(controls, readingOrder(controls)), (std::vector<std::string>{"label", "a", "b", "c"}));
}

TEST(TabOrder, OpensWithTheFocusInTheFirstControlThatTakesItNeverALabel)
{
    EXPECT_EQ(firstFocus(controls), 2u);
    const Control labelsOnly[] = {{"label", Kind::Label, 0, 0, 1, 1, "", {}, {}, 0}};
    EXPECT_THROW(firstFocus(labelsOnly), std::logic_error);
}

} // namespace
