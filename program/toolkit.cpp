#include "program/toolkit.h"

namespace lotto {

namespace {

// Put together only when an operation fails: a click sets six texts, and each is checked.
std::string describe(Toolkit::Operation operation, std::string_view subject, std::string_view detail)
{
    static constexpr const char *actions[] = {
        "Loading window", "Showing window", "Hiding window", "Unloading window", "Setting the text of",
    };
    std::string what = actions[static_cast<int>(operation)];
    what.append(" ").append(subject).append(" failed");
    if (!detail.empty())
        what.append(" (").append(detail).append(")");
    return what;
}

} // namespace

ToolkitFailure::ToolkitFailure(Toolkit::Operation operation, std::string_view subject, std::string_view detail)
    : std::runtime_error(describe(operation, subject, detail))
{
}

} // namespace lotto
