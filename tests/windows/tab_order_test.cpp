// Where Tab takes the user in each window, as both front ends build it from the tables.
#include "help_window_layout.h"
#include "main_window_layout.h"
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

TEST(TabOrder, GoesFromTheFirstBoxDownTheDrawButtonsThenThroughTheCommandsWithoutTheLabels)
{
    EXPECT_EQ(namesInTabOrder(lottoOrvelControls),
              (std::vector<std::string>{"Text1", "Cmd1", "Text2", "Text3", "Text4", "Text5", "Text6", "Cmd2", "Cmd3",
                                        "Cmd4", "Cmd5", "Cmd6", "Clearall", "Drawall", "End", "HELP"}));
}

TEST(TabOrder, GoesFromTheHelpTextToMain)
{
    EXPECT_EQ(namesInTabOrder(help1Controls), (std::vector<std::string>{"Text1", "Back"}));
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
