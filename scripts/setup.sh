#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, then configures and
# builds the whole project with the default preset. Safe to run again: it installs only what is
# missing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config git
  # Qt 6.4 libraries and their tools (moc, qmlcachegen, qmllint)
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-httpserver-dev qt6-websockets-dev qt6-multimedia-dev qt6-svg-dev libqt6sql6-sqlite
  libqt6sql6-psql
  qt6-qpa-plugins
  # the interface's languages: lupdate and lrelease, and CMake's Qt6LinguistTools
  qt6-l10n-tools qt6-tools-dev
  # QML modules the application imports at run time
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-shapes qml6-module-qtquick-dialogs
  qml6-module-qt5compat-graphicaleffects qml6-module-qtmultimedia
  # the file dialogs (Qt Quick's own, non-native) list folders with Qt.labs.folderlistmodel
  qml6-module-qt-labs-folderlistmodel
  qml6-module-qttest
  # SQLite's own interface, which the server's store calls beside Qt's driver
  libsqlite3-dev
  # password hashing and tokens; QR codes
  libsodium-dev libzxing-dev
  # artwork: SVG drawings rendered to PNG at build time
  librsvg2-bin
  # the benchmark scripts read and fill the seeded database
  sqlite3
  # the receipt test reads the text of the PDF it wrote
  poppler-utils
  # the TLS test makes its certificate with the openssl program
  openssl
  # the checks of the test command: folder dependencies (a Python script) and C++ format
  python3 clang-format
  # PostgreSQL: the server's second engine; the tests run it in a throw-away cluster
  postgresql
  # the Debian packages: made by CPack, checked by the packaging test
  dpkg-dev fakeroot file lintian desktop-file-utils appstream
  # the booking page's test in a real browser: Chromium headless through Selenium
  chromium chromium-driver python3-selenium
  # fonts for the window and for the avatars the server draws
  fonts-dejavu-core
  # Material icon glyphs (by ligature name) for the application's icons
  fonts-material-design-icons-iconfont
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake --preset default >/dev/null
cmake --build --preset default
