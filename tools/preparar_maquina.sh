#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, when missing: among
# them the validators of the desktop entry, AppStream and MIME files, and dpkg-shlibdeps, which
# gives the Debian package its dependencies.
set -euo pipefail

PACOTES=(
  cmake ninja-build g++ make pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev libeigen3-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
  poppler-utils
  desktop-file-utils appstream libxml2-utils shared-mime-info
  dpkg-dev
  ccache lintian
)

em_falta=()
for p in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    em_falta+=("$p")
  fi
done

if ((${#em_falta[@]} == 0)); then
  exit 0
fi

echo "A instalar: ${em_falta[*]}"
if [[ $(id -u) -ne 0 ]]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${em_falta[@]}"
