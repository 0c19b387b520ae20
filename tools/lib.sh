# shellcheck shell=bash
# What the scripts that play the game share; each sources it.

# The scripted player to run: the one VIVLETS_DRIVE names, such as another build's sanitized one; otherwise the
# release's, built first. ROOT is the project's folder. When the build fails, so does this: errexit does not
# reach into the command substitution that runs it.
scripted_player() {
    if [ -n "${VIVLETS_DRIVE:-}" ]; then
        echo "$VIVLETS_DRIVE"
        return
    fi
    (cd "$1" && cmake/set-up release --target vivlets-drive >/dev/null) || return
    echo "$1/build/bin/vivlets-drive"
}
