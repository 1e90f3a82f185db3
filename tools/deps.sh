#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when missing.
# Sourced by ./run and ./test; prints exactly what to run when it cannot install.
set -euo pipefail

NIGHTSPIRE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
)
# Only the tests need these: the save-file peer (the platform's own serialiser) and the fuzzer.
NIGHTSPIRE_TEST_PACKAGES=(mono-mcs mono-runtime clang-14 libclang-rt-14-dev)

nightspire_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

nightspire_install_deps() {  # [--tests]
  local missing
  if [ "${1:-}" = "--tests" ]; then
    missing=$(nightspire_missing_packages "${NIGHTSPIRE_PACKAGES[@]}" "${NIGHTSPIRE_TEST_PACKAGES[@]}")
  else
    missing=$(nightspire_missing_packages "${NIGHTSPIRE_PACKAGES[@]}")
  fi
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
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
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}
