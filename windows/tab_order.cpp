#include "tab_order.h"

#include <algorithm>

namespace lotto {

std::vector<std::size_t> tabOrder(std::span<const Control> controls)
{
    std::vector<std::size_t> order;
    for (std::size_t place = 0; place < controls.size(); ++place)
        if (takesFocus(controls[place].kind))
            order.push_back(place);
    std::ranges::stable_sort(order, {}, [&](std::size_t place) { return controls[place].focusOrder; });
    return order;
}

} // namespace lotto
