/*
 * Sorts indices into a control table by focus order and leaves the table itself alone. firstFocus
 * takes the front of tabOrder, which is readingOrder without the labels, so the three agree.
 */
#include "program/tab_order.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace lotto {

std::vector<std::size_t> readingOrder(std::span<const Control> controls)
{
    std::vector<std::size_t> order(controls.size());
    // For the main window 0, 1, 2... becomes 1, 7, 2...: Text1, Cmd1 and Text2 have focus orders
    // 0, 1 and 2.
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::stable_sort rather than std::ranges::stable_sort: the oldest libc++ the web build
    // supports has no ranges algorithms.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return controls[a].focusOrder < controls[b].focusOrder; });
    return order;
}

std::vector<std::size_t> tabOrder(std::span<const Control> controls)
{
    std::vector<std::size_t> order = readingOrder(controls);
    std::erase_if(order, [&](std::size_t place) { return !takesFocus(controls[place].kind); });
    return order;
}

std::size_t firstFocus(std::span<const Control> controls)
{
    const std::vector<std::size_t> order = tabOrder(controls);
    // Calling front() on an empty vector is undefined, hence the throw first.
    if (order.empty())
        throw std::logic_error("a window with no control that takes the focus");
    return order.front();
}

} // namespace lotto
