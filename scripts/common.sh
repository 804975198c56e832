# shellcheck shell=bash
# Sourced by the project's commands, from the top folder: the packages they need, and building.

game_packages=(g++ cmake ninja-build libsdl2-dev libsdl2-ttf-dev libasio-dev libsimpleini-dev
    fonts-roboto-unhinted)
test_packages=(libgtest-dev libgmock-dev python3 xvfb xdotool iproute2)
bench_packages=(libbenchmark-dev)
fuzz_packages=(clang libclang-rt-dev iproute2)
lint_packages=(clang-format clang-tidy)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET: brings build/PRESET up to date.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1"
}
