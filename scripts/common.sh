# shellcheck shell=sh
# Shared by the other scripts, which set $root to the top of the project and then source this.
: "${root:?}"

jobs=$(getconf _NPROCESSORS_ONLN)

# need [PACKAGE...]: installs what is missing of these Debian packages, and of those that any build
# needs.
need() {
    set -- g++ make cmake pkg-config libncurses-dev "$@"
    if ! command -v apt-get >/dev/null; then
        echo "No apt here; going on in the hope that you have the equivalents of: $*" >&2
        return
    fi

    missing=
    for package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing="$missing $package"
    done
    [ -n "$missing" ] || return 0

    echo "Installing:$missing" >&2
    as_root=
    [ "$(id -u)" -eq 0 ] || as_root=sudo
    # Standard input may hold text that is meant for the editor.
    {
        $as_root apt-get update -qq || true
        # shellcheck disable=SC2086
        $as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends $missing
    } </dev/null >&2
}

# build DIRECTORY [CMAKE-OPTION...]: configures and builds, in a directory at the top.
build() {
    directory=$root/$1
    shift
    cmake -S "$root" -B "$directory" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF "$@" &&
        cmake --build "$directory" --parallel "$jobs"
}
