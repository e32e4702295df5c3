# Shared by ./play and ./check: installs the packages that are missing, and builds.

# Lets ccache serve files that use a precompiled header.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"

install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. The build needs your system's counterparts of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}
