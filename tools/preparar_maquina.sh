#!/usr/bin/env bash
# Installs the Debian packages the build needs, when missing.
#
#   preparar_maquina.sh            what `make run` needs: the compilers, Qt and the libraries the two
#                                  programs are built from, the fonts the reports are drawn in
#   preparar_maquina.sh testes     that and what the tests and benchmarks need besides: clang for
#                                  the fuzz build, Xvfb, the validators of the desktop entry,
#                                  AppStream and MIME files, dpkg-shlibdeps and lintian for the Debian
#                                  package, Ghostscript's fonts (the reports must come out the same
#                                  with them installed)
set -euo pipefail

PACOTES=(
  cmake ninja-build g++ make pkg-config ccache
  qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qt6-translations-l10n
  # The build configures its test programs too, so their library is needed to configure.
  libgtest-dev libgmock-dev
  nlohmann-json3-dev libcli11-dev libeigen3-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
)
if [[ "${1:-}" == "testes" ]]; then
  PACOTES+=(
    clang libclang-rt-14-dev
    libbenchmark-dev
    xvfb xauth
    poppler-utils
    desktop-file-utils appstream libxml2-utils shared-mime-info
    dpkg-dev lintian
    fonts-urw-base35
  )
fi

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
