#!/usr/bin/env bash
# Starts the Firebird server by hand, bound to 127.0.0.1 (no service manager starts it here), and
# creates the suite's database user. Needs root and the package firebird3.0-server.
set -euo pipefail

senha="${ENSINO_SENHA_BANCO:-trub}"
seguranca=/var/lib/firebird/3.0/system/security3.fdb
trava=/run/firebird3.0
configuracao=/etc/firebird/3.0/firebird.conf

# The package binds the server to "localhost", which a stock Debian /etc/hosts also gives as ::1:
# the server is bound to the IPv4 loopback address, where the tests and this script look for it.
if grep -q '^[[:space:]]*RemoteBindAddress[[:space:]]*=' "$configuracao"; then
  sed -i 's/^[[:space:]]*RemoteBindAddress[[:space:]]*=.*/RemoteBindAddress = 127.0.0.1/' "$configuracao"
else
  echo 'RemoteBindAddress = 127.0.0.1' >>"$configuracao"
fi

if ! (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
  install -d -o firebird -g firebird -m 0770 "$trava"
  # the user is created before the server starts, through the embedded engine
  isql-fb -q -user SYSDBA "$seguranca" <<SQL >/dev/null
create or alter user KTQVEXA8 password '$senha';
commit;
SQL
  chown firebird:firebird "$seguranca"
  setpriv --reuid=firebird --regid=firebird --init-groups env FIREBIRD_LOCK="$trava" \
    /usr/sbin/firebird >/tmp/firebird-servidor.log 2>&1 &
  for _ in $(seq 1 50); do
    (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
    sleep 0.2
  done
fi
(exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null || { echo "Servidor Firebird não respondeu em 127.0.0.1:3050" >&2; exit 1; }
echo "Servidor Firebird ouvindo em 127.0.0.1:3050"
