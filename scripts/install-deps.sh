#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run the program.
# Idempotent: only what is missing is installed. Works as root or through sudo.
# Extra package names given on the command line are installed as well.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
  libqglviewer-dev-qt5 freeglut3-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  xvfb xauth x11-apps imagemagick xdotool x11-utils  # screenshot of run.sh under Xvfb
  fonts-wqy-microhei fonts-liberation2
  clang libclang-rt-14-dev
  libfftw3-dev  # reference transform of the benchmark only
  libzip-dev libxlsxwriter-dev  # .docx and .xlsx writers of office/
  zlib1g-dev  # page images of the reports
  libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils  # office tests: convert to PDF, read back
)
PKGS+=("$@")

is_installed() {
  # `dpkg -s` alone also succeeds for removed-but-not-purged packages.
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

missing=()
for p in "${PKGS[@]}"; do is_installed "$p" || missing+=("$p"); done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PKGS[@]} packages already installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: missing ${missing[*]}; run as root or install sudo" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
retry() {
  local n
  for n in 1 2 3; do "$@" && return 0; echo "install-deps: retry $n: $*" >&2; sleep $((n * 5)); done
  return 1
}
# `env` keeps DEBIAN_FRONTEND across sudo's environment reset.
retry ${SUDO[@]+"${SUDO[@]}"} env DEBIAN_FRONTEND=noninteractive apt-get update -qq
retry ${SUDO[@]+"${SUDO[@]}"} env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"

for p in "${missing[@]}"; do
  is_installed "$p" || { echo "install-deps: $p still missing" >&2; exit 1; }
done
