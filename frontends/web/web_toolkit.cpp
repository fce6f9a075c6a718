/*
 * Carries the program's toolkit calls over to the page: loading makes a form the caller owns, the
 * rest call page.js.
 */
#include "frontends/web/web_toolkit.h"

#include "frontends/web/form.h"
#include "frontends/web/page.h"

namespace lotto {

std::unique_ptr<Form> WebToolkit::load(ProgramWindow &window)
{
    return std::make_unique<WebForm>(window);
}

void WebToolkit::tellFailure(const std::string &message)
{
    lotto_page_tell_failure(message.c_str());
}

void WebToolkit::end(int status)
{
    lotto_page_end(status);
}

} // namespace lotto
