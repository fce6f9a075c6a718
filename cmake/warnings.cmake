# The warnings asked of our own targets, never of what we build against: the tree's and the tools'
# (tools/, a project of its own in a Windows build). The presets make them errors
# (CMAKE_COMPILE_WARNING_AS_ERROR); a plain build leaves them warnings, so that a newer compiler's
# new warning does not stop it.
function(lotto_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
