#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when missing.
# Sourced by ./run and ./test; prints exactly what to run when it cannot install.
set -euo pipefail

NIGHTSPIRE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  fonts-dotgothic16 fonts-dejavu-core
  vorbis-tools python3-numpy python3-pil
)
# Only the tests need these: the save-file peer (the platform's own serialiser), the fuzzer,
# and the virtual display and key events of the window check.
NIGHTSPIRE_TEST_PACKAGES=(mono-mcs mono-runtime clang-14 libclang-rt-14-dev xvfb xauth xdotool)

nightspire_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

# The check runs once per version of this file: a stamp under build/ remembers it passed.
# Delete build/.deps-* to check again (after removing packages by hand, say).
nightspire_install_deps() {  # [--tests]
  local stamp=build/.deps-run
  [ "${1:-}" = "--tests" ] && stamp=build/.deps-test
  if [ -f "$stamp" ] && [ "$stamp" -nt tools/deps.sh ]; then
    return 0
  fi
  local missing
  if [ "${1:-}" = "--tests" ]; then
    missing=$(nightspire_missing_packages "${NIGHTSPIRE_PACKAGES[@]}" "${NIGHTSPIRE_TEST_PACKAGES[@]}")
  else
    missing=$(nightspire_missing_packages "${NIGHTSPIRE_PACKAGES[@]}")
  fi
  if [ -n "$missing" ]; then
    echo "Installing missing packages: $missing" >&2
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
      if command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
      else
        echo "Missing packages and no sudo. Run as root:" >&2
        echo "  apt-get update && apt-get install -y $missing" >&2
        exit 1
      fi
    fi
    # shellcheck disable=SC2086
    if ! { $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
      $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2; }; then
      echo "Couldn't install: $missing" >&2
      exit 1
    fi
  fi
  mkdir -p build && touch "$stamp"
}

# Forgets that the check passed, so the next ./run or ./test checks again.
nightspire_forget_deps() {
  rm -f build/.deps-run build/.deps-test
}
