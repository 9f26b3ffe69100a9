#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, when they are missing (needs root).
set -euo pipefail

pacotes=(
  build-essential cmake          # compiler and build
  qt6-base-dev qt6-base-dev-tools libgl-dev  # Qt 6: Core, Gui, Widgets, PrintSupport, Network, Test
  qt6-charts-dev libqt6opengl6-dev  # Qt Charts (the trend chart of the indices panel) and the OpenGL module it needs
  firebird-dev libfbclient2      # Firebird client library and its object API headers
  firebird3.0-server-core        # the embedded engine (database files opened without a server)
  firebird3.0-utils              # isql-fb: creates the server's database user
  firebird3.0-server             # the Firebird server, for server-mode runs and tests
  libxlsxwriter-dev zlib1g-dev   # writing the Excel workbooks; zlib also reads them back in tests
  poppler-utils                  # pdftotext/pdftoppm: reading back the PDFs in tests
  qt6-translations-l10n          # Qt's own dialogs in Portuguese (file dialogs, message box buttons)
  qpdf                           # reading back the PDFs' bookmarks (and checking their structure) in tests
  fonts-liberation2 fonts-dejavu-core  # fonts of the printouts
  xvfb xauth                     # a display for the desktop program on machines without one
  locales                        # pt_BR.UTF-8, the locale of the demo and the tests
)

faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if ((${#faltam[@]})); then
  if [ "$(id -u)" != 0 ]; then
    echo "Faltam pacotes (${faltam[*]}); execute como root." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltam[@]}" >/dev/null
fi
if ! locale -a 2>/dev/null | grep -qi '^pt_BR.utf8$' && [ "$(id -u)" = 0 ]; then
  sed -i 's/^# *pt_BR.UTF-8 UTF-8/pt_BR.UTF-8 UTF-8/' /etc/locale.gen
  locale-gen >/dev/null
fi
