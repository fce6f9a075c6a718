#include "form.h"

#include "markup.h"
#include "page.h"
#include "tab_order.h"

namespace lotto {

void addForm(const WindowDescription &description, int form)
{
    lotto_page_add_form(description.name, description.caption, formMarkup(description).c_str(), form);
}

std::size_t firstFocus(const WindowDescription &description)
{
    return tabOrder(description.controls).front();
}

} // namespace lotto
