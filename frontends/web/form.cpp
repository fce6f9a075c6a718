/*
 * Hands a window's markup to the page; the string behind the pointer lives only for this call.
 */
#include "frontends/web/form.h"

#include "frontends/web/markup.h"
#include "frontends/web/page.h"

namespace lotto {

void addForm(const WindowDescription &description, int form)
{
    lotto_page_add_form(description.name, description.caption, formMarkup(description).c_str(), form);
}

} // namespace lotto
