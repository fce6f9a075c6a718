#include "frontends/web/randomness.h"

#include <emscripten/emscripten.h>
#include <unistd.h>

namespace lotto {

std::uint64_t browsersClock()
{
    return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}

std::uint32_t browsersEntropy()
{
    std::uint32_t entropy = 0;
    // A browser without crypto.getRandomValues still gets a start that differs from run to run.
    if (getentropy(&entropy, sizeof entropy) != 0)
        entropy = static_cast<std::uint32_t>(browsersClock());
    return entropy;
}

} // namespace lotto
