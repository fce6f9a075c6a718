#include "frontends/web/web_toolkit.h"

#include "frontends/web/form.h"
#include "frontends/web/page.h"
#include "program/program_window.h"
#include "program/tab_order.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace lotto {

namespace {

WebToolkit *pageToolkit = nullptr;

// A loaded window's form on the page, by the number it was given at its load.
struct PageForm final : Form {
    explicit PageForm(int number) : number(number) {}
    int number;
};

} // namespace

WebToolkit::WebToolkit()
{
    pageToolkit = this;
}

WebToolkit::~WebToolkit()
{
    pageToolkit = nullptr;
}

std::unique_ptr<Form> WebToolkit::load(ProgramWindow &window)
{
    const int number = m_nextForm++;
    addForm(window.description(), number);
    if (std::find(m_windows.begin(), m_windows.end(), &window) == m_windows.end())
        m_windows.push_back(&window);
    return std::make_unique<PageForm>(number);
}

void WebToolkit::show(ProgramWindow &window)
{
    const auto focus = static_cast<int>(firstFocus(window.description().controls));
    if (!lotto_page_show_form(window.name(), focus))
        throw ToolkitFailure(Operation::Show, window.name());
}

void WebToolkit::hide(ProgramWindow &window)
{
    if (!lotto_page_hide_form(window.name()))
        throw ToolkitFailure(Operation::Hide, window.name());
}

void WebToolkit::unload(ProgramWindow &window)
{
    if (!lotto_page_remove_form(window.name()))
        throw ToolkitFailure(Operation::Unload, window.name());
}

void WebToolkit::setText(ProgramWindow &window, std::size_t control, std::string_view text)
{
    const Control &box = window.description().controls[control];
    if (box.kind != Kind::NumberBox)
        throw ToolkitFailure(Operation::SetText, box.name, "no such box");
    if (!lotto_page_set_value(window.name(), static_cast<int>(control), std::string(text).c_str()))
        throw ToolkitFailure(Operation::SetText, box.name);
}

void WebToolkit::tellFailure(const std::string &message)
{
    lotto_page_tell_failure(message.c_str());
}

void WebToolkit::end(int status)
{
    m_windows.clear();
    lotto_page_end(status);
}

void WebToolkit::click(int form, std::size_t control)
{
    if (!pageToolkit)
        return;
    const std::vector<ProgramWindow *> &windows = pageToolkit->m_windows;
    const auto found = std::find_if(windows.begin(), windows.end(), [&](const ProgramWindow *window) {
        const auto *onPage = static_cast<const PageForm *>(window->onScreen());
        return onPage && onPage->number == form;
    });
    if (found != windows.end())
        (*found)->click(control);
}

} // namespace lotto

extern "C" EMSCRIPTEN_KEEPALIVE void lotto_click(int form, int place)
{
    lotto::WebToolkit::click(form, static_cast<std::size_t>(place));
}
