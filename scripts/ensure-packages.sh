# Installs the Debian packages the build needs, or says exactly how to.
# Sourced by run.sh, test.sh and packaging/install.sh.

# ensure_packages PURPOSE PACKAGE...: PURPOSE says what they are for, as in "to build the programs".
ensure_packages() {
    local purpose=$1
    shift
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local command="apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${#missing[@]} Debian packages $purpose: ${missing[*]}" >&2
        (apt-get update -qq || true) && DEBIAN_FRONTEND=noninteractive $command >/dev/null
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        echo "Installing ${#missing[@]} Debian packages $purpose (through sudo): ${missing[*]}" >&2
        (sudo apt-get update -qq || true) && sudo DEBIAN_FRONTEND=noninteractive $command >/dev/null
    else
        echo "These Debian packages are missing $purpose. Install them with:" >&2
        echo "  sudo $command" >&2
        exit 1
    fi
}

build_packages=(cmake g++ make pkg-config gzip libpng-dev libgif-dev console-setup-linux libncurses-dev libsdl2-dev libx11-dev)
test_packages=(clang-format fonts-dejavu-core libgtest-dev libbenchmark-dev valgrind tmux xterm dpkg-dev file man-db emscripten binutils-source librsvg2-bin chromium xvfb xdotool x11-apps clang libclang-rt-14-dev lintian appstream bash-completion)
