#include "frontends/web/lotto.h"

#include <cstdlib>

int main()
{
    // Lives on after main returns: the page keeps the module running for the clicks.
    static lotto::WebLotto program;
    return program.start() ? EXIT_SUCCESS : EXIT_FAILURE;
}
