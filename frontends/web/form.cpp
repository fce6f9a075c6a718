#include "form.h"

#include "fonts.h"
#include "page.h"
#include "tab_order.h"
#include "twips.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace lotto {

namespace {

std::string cssColour(const Rgb &rgb)
{
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " + std::to_string(rgb.blue) + ")";
}

} // namespace

void addForm(const WindowDescription &description, int form)
{
    lotto_page_add_form(description.name, description.caption, twipsToPixels(description.clientWidth),
                        twipsToPixels(description.clientHeight), cssColour(description.background).c_str());
    std::vector<std::size_t> order(description.controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return description.controls[a].focusOrder < description.controls[b].focusOrder;
    });
    for (const std::size_t place : order) {
        const Control &control = description.controls[place];
        const Font &font = control.font ? *control.font : description.font;
        lotto_page_add_control(description.name, form, static_cast<int>(place), static_cast<int>(control.kind),
                               control.name, twipsToPixels(control.left), twipsToPixels(control.top),
                               twipsToPixels(control.width), twipsToPixels(control.height), control.caption,
                               cssFontFamily(font).c_str(), pointsToPixels(font.points), font.bold, font.italic,
                               control.background ? cssColour(*control.background).c_str() : "",
                               control.accessibleName ? control.accessibleName : "");
    }
}

std::size_t firstFocus(const WindowDescription &description)
{
    return tabOrder(description.controls).front();
}

} // namespace lotto
