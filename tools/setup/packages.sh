# The Debian packages ./test and ./run need, and how they get installed. Both source this file.
packages=(cmake ninja-build g++ ccache pkg-config libssl-dev openssl libgtest-dev libgmock-dev googletest
          libbenchmark-dev locales
          qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libcurl4-openssl-dev libarchive-dev zlib1g-dev libplist-dev curl libarchive-tools
          dbus dbus-x11 xvfb xauth at-spi2-core imagemagick clang libclang-rt-14-dev lld dpkg-dev file pkexec polkitd lintian desktop-file-utils
          fontconfig procps libglib2.0-bin x11-utils
          fonts-inter fonts-noto-cjk fonts-noto-mono fonts-material-design-icons-iconfont chromium xdg-utils
          orca python3-pyatspi openbox xdotool libxcb-damage0-dev)

# install_missing_packages PACKAGE...: root installs those that are missing; anyone else is told
# which are missing and the one command that installs them, and the script ends with status 1.
install_missing_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    local command="apt-get install --no-install-recommends ${missing[*]}"
    echo "Missing packages: ${missing[*]}" >&2
    if command -v sudo >/dev/null 2>&1; then
      echo "Install them with: sudo $command" >&2
    else
      echo "Install them as root with: $command" >&2
    fi
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
