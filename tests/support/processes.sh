# Sourced by the scenarios that start processes they do not wait for (the clipboard's server of --copy).
# The ids of the running processes whose executable is $1, one a line: a copy of the program in a scenario's
# own folder is no other scenario's.
processes_of() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$1" ] && echo "${p#/proc/}"
    done
    return 0
}
