// The module of the failure tests' site: the program on the page's toolkit behind the failure
// injection, told by the page's address which operation is to fail next once the main window
// shows (?fail=SetText). The site the user gets has no such way in.
#include "draw/clock_random_source.h"
#include "frontends/web/web_toolkit.h"
#include "tests/support/failure_injection.h"
#include "program/program.h"

#include <emscripten.h>

#include <cstdlib>

// The place of ?fail= among Load, Show, Hide, Unload and SetText; -1 for none.
EM_JS(int, failing_operation, (), {
    const operations = ['Load', 'Show', 'Hide', 'Unload', 'SetText'];
    return operations.indexOf(new URLSearchParams(location.search).get('fail'));
});

int main()
{
    static lotto::ClockRandomSource random;
    static lotto::WebToolkit page;
    static lotto::FailureInjection toolkit(page);
    static lotto::Program program(toolkit, random);
    if (!program.start())
        return EXIT_FAILURE;
    if (const int operation = failing_operation(); operation >= 0)
        toolkit.failNext(static_cast<lotto::Toolkit::Operation>(operation));
    return EXIT_SUCCESS;
}
