// How the focus order of a table becomes the order Tab takes, which every front end builds on.
// Where Tab takes the user in each window is seen in the front ends' own tests, by pressing it.
#include "tab_order.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace lotto;

namespace {

std::vector<std::string> namesInTabOrder(std::span<const Control> controls)
{
    std::vector<std::string> names;
    for (const std::size_t place : tabOrder(controls))
        names.emplace_back(controls[place].name);
    return names;
}

TEST(TabOrder, KeepsTheTablesOrderBetweenEqualFocusOrdersAndLeavesLabelsOut)
{
    const Control controls[] = {
        {"b", Kind::PushButton, 0, 0, 1, 1, "", {}, {}, 2},
        {"label", Kind::Label, 0, 0, 1, 1, "", {}, {}, 0},
        {"a", Kind::NumberBox, 0, 0, 1, 1, "", {}, {}, 1},
        {"c", Kind::TextBox, 0, 0, 1, 1, "", {}, {}, 2},
    };
    EXPECT_EQ(namesInTabOrder(controls), (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
