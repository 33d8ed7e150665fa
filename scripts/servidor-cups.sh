#!/usr/bin/env bash
# A print server for the tests: the system's cupsd, in the foreground, with
# everything of its own in the folder given (configuration, local socket
# <folder>/cups.sock with no network port, spool, logs) and one queue,
# Quiravel-PDF, with the cups-pdf driver and its output thrown away. The
# documents as the programs handed them over stay in <folder>/spool
# (d<job>-001), and finished jobs stay listed. Programs reach it with
# CUPS_SERVER=<folder>/cups.sock.
#
# Usage: scripts/servidor-cups.sh <folder>   (the script becomes cupsd: its
# process id is the daemon's, for signals; it ends with SIGTERM)
set -euo pipefail
pasta=$(realpath -m "$1")
fila=Quiravel-PDF
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
cupsd=$(PATH=$PATH:/usr/sbin:/sbin command -v cupsd) || {
    echo "cupsd não está instalado (pacote cups)" >&2
    exit 1
}
[ -f "$ppd" ] || {
    echo "falta $ppd (pacote printer-driver-cups-pdf)" >&2
    exit 1
}
mkdir -p "$pasta"/{etc/ppd,spool,cache,state,log,tmp}
# The filters run as another user (lp, when root starts the daemon): they must
# reach the folders and write in the temporary one.
chmod 755 "$pasta"
chmod 1770 "$pasta/tmp"
if [ "$(id -u)" -eq 0 ] && getent group lp >/dev/null; then
    chgrp lp "$pasta/tmp"
fi

cat >"$pasta/etc/cupsd.conf" <<EOF
Listen $pasta/cups.sock
LogLevel info
Browsing No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$pasta/etc/cups-files.conf" <<EOF
ServerRoot $pasta/etc
RequestRoot $pasta/spool
TempDir $pasta/tmp
CacheDir $pasta/cache
StateDir $pasta/state
AccessLog $pasta/log/access_log
ErrorLog $pasta/log/error_log
PageLog $pasta/log/page_log
Printcap $pasta/printcap
FileDevice Yes
EOF
if [ ! -f "$pasta/etc/printers.conf" ]; then
    cat >"$pasta/etc/printers.conf" <<EOF
<DefaultPrinter $fila>
Info $fila
DeviceURI file:///dev/null
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
EOF
    cp "$ppd" "$pasta/etc/ppd/$fila.ppd"
fi
exec "$cupsd" -f -c "$pasta/etc/cupsd.conf" -s "$pasta/etc/cups-files.conf"
