# Sourced by run.sh, test.sh and package.sh: installs the Debian packages that are missing, nothing else.

AMBREL_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev
  libxkbcommon-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev fonts-liberation fonts-wine fonts-dejavu-core
  fonts-droid-fallback)
AMBREL_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  libx11-dev libsm-dev xvfb xauth xdotool xclip x11-utils x11-xkb-utils imagemagick desktop-file-utils appstream
  weston wl-clipboard dbus-daemon x11-xserver-utils libxfixes-dev at-spi2-core python3-gi gir1.2-atspi-2.0 strace)
# The Debian package: dpkg-shlibdeps and dpkg-buildflags, file (CPack's test for programs), lintian, and man
# for the manual page's check. The tests build and check the package too.
AMBREL_PACKAGE_PACKAGES=(dpkg-dev file lintian man-db)
AMBREL_TEST_PACKAGES+=("${AMBREL_PACKAGE_PACKAGES[@]}")
# The program alone: the tests need GoogleTest and Xlib, which only the test packages bring.
AMBREL_RUN_OPTIONS=(-DAMBREL_TESTS=OFF)

ambrel_install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" ||
        { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; }
}

ambrel_configure() {
    local generator=()
    command -v ninja >/dev/null && [ ! -f build/CMakeCache.txt ] && generator=(-G Ninja)
    cmake -S . -B build "${generator[@]}" "$@"
}
