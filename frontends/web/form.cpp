/*
 * Puts a program window's form on the web page by calling the page's lotto_page functions. The
 * page finds a form by its window's name and a control by its place in the table. A call that
 * reports failure becomes a ToolkitFailure, and clicks return through lotto_click.
 */
#include "frontends/web/form.h"

#include "frontends/web/markup.h"
#include "frontends/web/page.h"
#include "program/program_window.h"
#include "program/tab_order.h"
#include "program/toolkit.h"

#include <emscripten.h>

#include <string>

namespace lotto {

WebForm::WebForm(ProgramWindow &window) : m_window(window)
{
    const WindowDescription &description = window.description();
    // The page is given this object's address, so the form must stay where it is while loaded.
    lotto_page_add_form(description.name, description.caption, formMarkup(description).c_str(), this);
}

void WebForm::show()
{
    const auto focus = static_cast<int>(firstFocus(m_window.description().controls));
    if (!lotto_page_show_form(m_window.name(), focus))
        throw ToolkitFailure(Toolkit::Operation::Show, m_window.name());
}

void WebForm::hide()
{
    if (!lotto_page_hide_form(m_window.name()))
        throw ToolkitFailure(Toolkit::Operation::Hide, m_window.name());
}

void WebForm::setText(std::size_t box, std::string_view text)
{
    // The copy supplies the terminating null that a string_view may lack.
    if (!lotto_page_set_value(m_window.name(), static_cast<int>(box), std::string(text).c_str()))
        throw ToolkitFailure(Toolkit::Operation::SetText, m_window.description().controls[box].name);
}

void WebForm::unload()
{
    if (!lotto_page_remove_form(m_window.name()))
        throw ToolkitFailure(Toolkit::Operation::Unload, m_window.name());
}

void WebForm::click(std::size_t control)
{
    m_window.click(control);
}

} // namespace lotto

// Kept in the module for the page to call, since no C++ code here does.
extern "C" EMSCRIPTEN_KEEPALIVE void lotto_click(lotto::WebForm *form, int place)
{
    form->click(static_cast<std::size_t>(place));
}
