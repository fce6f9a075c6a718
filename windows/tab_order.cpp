#include "tab_order.h"

#include <algorithm>

namespace lotto {

std::vector<std::size_t> tabOrder(std::span<const Control> controls)
{
    std::vector<std::size_t> order;
    for (std::size_t place = 0; place < controls.size(); ++place)
        if (takesFocus(controls[place].kind))
            order.push_back(place);
    // std::stable_sort rather than std::ranges::stable_sort: emscripten 3.1.6's libc++ has no ranges
    // algorithms.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return controls[a].focusOrder < controls[b].focusOrder; });
    return order;
}

} // namespace lotto
