# What ./run, ./test and ./measure share. They source this from the project's root.

listed_packages() {
    sed 's/#.*//' packages.txt | xargs
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

missing_packages() {
    comm -23 <(listed_packages | tr ' ' '\n' | sort -u) \
        <(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_packages() {
    if ! is_debian_12; then
        if [ ! -f build/build.ninja ]; then
            echo "This is not Debian 12, so nothing is installed for you. Tavin needs what these packages hold:"
            listed_packages | fold -sw 100
        fi
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    [ "${#missing[@]}" -gt 0 ] || return 0
    echo "Installing these Debian packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "That needs root, and there is no sudo. Install them as root and try again." >&2
            exit 1
        }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build <preset> <its folder> <target>
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "$3"
}
