#!/usr/bin/env bash
# Installs a built package on a clean Debian 12, made here by debootstrap, the way a user
# would (apt-get install ./rumbalis_*.deb), then checks that rumbalis-cli runs and that the
# window starts under a virtual X server, shows its caption and stays up.
#
# Slow (it downloads and installs a small Debian system) and needs root, so it is no part of
# the tests. Usage, as root, after `cpack -G DEB` in build/release:
#   packaging/check-package-in-clean-root.sh build/release/rumbalis_*.deb
# MIRROR names the Debian mirror; without it, the one apt's sources on this machine use for
# bookworm (see debian-mirror.sh), and when they name none the script stops and says so.
set -euo pipefail
package=$(realpath "$1")
release=bookworm
mirror=$("$(dirname "$0")/debian-mirror.sh" /etc/apt "$release")
caption="Rumbalis 1.0 Beta   (by Veltrano)"
"$(dirname "$0")/../scripts/install-deps.sh" debootstrap

root=$(mktemp -d /tmp/rumbalis-clean-root.XXXXXX)
chmod 755 "$root"  # apt fetches as its own user, _apt
cleanup() {
  for mount in "$root/dev/pts" "$root/dev" "$root/proc"; do
    # A process that has just ended may hold its mount for a moment yet.
    if mountpoint -q "$mount"; then umount "$mount" || umount --lazy "$mount"; fi
  done
  rm -rf --one-file-system "$root" "$root.log"
}
trap cleanup EXIT

echo "== debootstrap $release from $mirror"
nice debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -n 20 "$root.log"; exit 1; }
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$package" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
              DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt-get install ./$(basename "$package")"
in_root apt-get update -qq
in_root sh -c "cd /tmp && nice apt-get install -y -qq ./$(basename "$package") >/dev/null"
in_root dpkg-query -W -f='${Package} ${Version}\nDepends: ${Depends}\n' rumbalis

echo "== rumbalis-cli"
in_root rumbalis-cli --summary -- -58.5 -34.6 -58.49 -34.595 Hito

echo "== rumbalis under xvfb-run"
in_root sh -c 'nice apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils >/dev/null'
# Waits for the window by its caption, then checks that the program is still running.
in_root xvfb-run -a sh -c '
  rumbalis & pid=$!
  for i in $(seq 60); do
    xwininfo -root -tree | grep -F "\"$1\"" && break
    kill -0 $pid 2>/dev/null || { echo "rumbalis ended before showing its window"; exit 1; }
    sleep 0.5
  done
  xwininfo -root -tree | grep -qF "\"$1\"" || { echo "no window named \"$1\""; exit 1; }
  sleep 3
  kill -0 $pid || { echo "rumbalis ended"; exit 1; }
  echo "rumbalis still running after 3 s; closing it"
  kill $pid
  wait $pid || true' check "$caption"
echo "== the package installs and both programs run on a clean Debian 12"
