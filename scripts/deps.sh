#!/usr/bin/env bash
# Installs what building and testing Zentavo needs, when it is missing.
# Debian 12 packages; through sudo when not root.
set -euo pipefail

# libpng-dev: PNG files are written through libpng directly;
# qt6-translations-l10n: Qt's own dialogs in Spanish; clang: the sanitizer
# run builds with it; desktop-file-utils,
# shared-mime-info, xdg-utils and libfile-mimeinfo-perl: the install test
# validates the desktop entry and asks the desktop's own tool for the type of
# a document.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl1-mesa-dev libpng-dev
          libgtest-dev libgmock-dev googletest xvfb xauth fonts-dejavu-core locales
          qt6-translations-l10n clang desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl)
if [[ "${ZV_WITH_BENCH:-0}" == 1 ]]; then
  packages+=(libbenchmark-dev libmuparser-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A Spanish locale (decimal comma), so the tests can show that numbers never
# follow the locale's conventions.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo localedef -i es_ES -f UTF-8 es_ES.UTF-8 || echo "note: could not generate the es_ES.UTF-8 locale"
fi
