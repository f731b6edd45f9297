# shellcheck shell=sh
# Shared by the other scripts, which set $root to the top of the project and then source this. They
# set it to the real path, which CMake is then given, so that a checkout reached through a symbolic
# link is still built in one place.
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

    as_root=
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing:$missing" >&2
            echo "Install them as root with: apt-get install$missing" >&2
            exit 1
        fi
        as_root=sudo
    fi
    echo "Installing:$missing" >&2
    # Standard input may hold text that is meant for the editor.
    {
        $as_root apt-get update -qq || true
        # shellcheck disable=SC2086
        $as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends $missing
    } </dev/null >&2
}

# made_elsewhere DIRECTORY: whether CMake made the build directory for another checkout or another
# place, as copying or moving a checkout leaves it.
made_elsewhere() {
    cache=$1/CMakeCache.txt
    [ -f "$cache" ] && {
        [ "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")" != "$root" ] ||
            [ "$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")" != "$1" ]
    }
}

# build DIRECTORY [CMAKE-OPTION...]: configures and builds, in a directory at the top, which is
# made afresh if it was made elsewhere. CMake is started from the top, since it takes its paths
# from the working directory as the shell names it, which may be through a link.
build() {
    directory=$root/$1
    shift
    if made_elsewhere "$directory"; then
        echo "Building $directory afresh, since it was made for another place" >&2
        rm -rf "$directory"
    fi
    (
        cd "$root" &&
            cmake -S "$root" -B "$directory" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF "$@" &&
            cmake --build "$directory" --parallel "$jobs"
    )
}

# build_for_tests KIND: the "release" or the "sanitize" build, with the tests.
build_for_tests() {
    need libgtest-dev libvterm-dev
    sanitize=OFF
    [ "$1" = release ] || sanitize=ON
    build "build-$1" -DVESK_TESTS=ON -DVESK_SANITIZE=$sanitize -DCMAKE_CXX_FLAGS=-Werror
}
