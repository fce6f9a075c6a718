#include "form.h"

#include "markup.h"
#include "page.h"

namespace lotto {

void addForm(const WindowDescription &description, int form)
{
    lotto_page_add_form(description.name, description.caption, formMarkup(description).c_str(), form);
}

} // namespace lotto
