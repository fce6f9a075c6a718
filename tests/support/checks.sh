# Sourced by the shell tests: how they fail, wait and look at processes.

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# within SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails after SECONDS.
within()
{
    local deadline=$((${EPOCHREALTIME//[^0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[^0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}

# A child that has ended stays a zombie until the shell collects it.
running()
{
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [ "$state" != Z ]
}
