# Shared by tools/run and tools/test: installs the Debian packages the build needs when they are
# missing, then configures and builds the program and its tests.

kiv_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Compiler, CMake, Qt 6 Widgets, libjpeg-turbo (the program decodes its pictures with it; the
# benchmark also times its TurboJPEG interface and talks to X through xcb), and a system font for
# the window's credit line; and the tools the tests of the installed files use: the desktop-entry
# and AppStream validators, the Debian packaging tools, the Windows resource compiler, and the SVG
# renderer for the desktop icons.
kiv_packages=(g++ cmake make qt6-base-dev libjpeg62-turbo-dev libturbojpeg0-dev libxcb1-dev pkg-config
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file binutils-mingw-w64-i686 librsvg2-bin)

kiv_install_missing() {
  local missing=() package
  for package in "${kiv_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# kiv_build BUILD_DIR [CMAKE_ARGS...]
kiv_build() {
  local build=$1
  shift
  cmake -S "$kiv_root" -B "$build" "$@"
  cmake --build "$build" --parallel "$(nproc)"
}
