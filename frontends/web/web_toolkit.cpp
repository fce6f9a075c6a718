#include "web_toolkit.h"

#include "form.h"
#include "page.h"
#include "tab_order.h"
#include "window_class.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace lotto {

namespace {

WebToolkit *pageToolkit = nullptr;

} // namespace

WebToolkit::WebToolkit()
{
    pageToolkit = this;
}

WebToolkit::~WebToolkit()
{
    pageToolkit = nullptr;
}

const WebToolkit::Loaded *WebToolkit::loaded(const WindowClass &window) const
{
    const auto found = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const Loaded &one) { return one.window == &window; });
    return found == m_loaded.end() ? nullptr : &*found;
}

const WebToolkit::Loaded &WebToolkit::loadedOrFail(const WindowClass &window, Operation operation) const
{
    const Loaded *form = loaded(window);
    if (!form)
        throw ToolkitFailure(operation, window.name(), "not loaded");
    return *form;
}

void WebToolkit::load(WindowClass &window)
{
    if (loaded(window))
        throw ToolkitFailure(Operation::Load, window.name(), "already loaded");
    const int form = m_nextForm++;
    addForm(window.description(), form);
    m_loaded.push_back({&window, form});
}

void WebToolkit::show(WindowClass &window)
{
    loadedOrFail(window, Operation::Show);
    const auto focus = static_cast<int>(firstFocus(window.description().controls));
    if (!lotto_page_show_form(window.name(), focus))
        throw ToolkitFailure(Operation::Show, window.name());
}

void WebToolkit::hide(WindowClass &window)
{
    loadedOrFail(window, Operation::Hide);
    if (!lotto_page_hide_form(window.name()))
        throw ToolkitFailure(Operation::Hide, window.name());
}

void WebToolkit::unload(WindowClass &window)
{
    const Loaded &form = loadedOrFail(window, Operation::Unload);
    const bool gone = lotto_page_remove_form(window.name());
    m_loaded.erase(m_loaded.begin() + (&form - m_loaded.data()));
    if (!gone)
        throw ToolkitFailure(Operation::Unload, window.name());
}

void WebToolkit::setText(WindowClass &window, std::size_t control, std::string_view text)
{
    const Control &box = window.description().controls[control];
    if (!loaded(window) || box.kind != Kind::NumberBox)
        throw ToolkitFailure(Operation::SetText, box.name, "no such box loaded");
    if (!lotto_page_set_value(window.name(), static_cast<int>(control), std::string(text).c_str()))
        throw ToolkitFailure(Operation::SetText, box.name);
}

void WebToolkit::tellFailure(const std::string &message)
{
    lotto_page_tell_failure(message.c_str());
}

void WebToolkit::end(int status)
{
    m_loaded.clear();
    lotto_page_end(status);
}

void WebToolkit::click(int form, std::size_t control)
{
    if (!pageToolkit)
        return;
    const std::vector<Loaded> &forms = pageToolkit->m_loaded;
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const Loaded &one) { return one.form == form; });
    if (found != forms.end())
        found->window->click(control);
}

} // namespace lotto

extern "C" EMSCRIPTEN_KEEPALIVE void lotto_click(int form, int place)
{
    lotto::WebToolkit::click(form, static_cast<std::size_t>(place));
}
