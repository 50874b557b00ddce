#!/usr/bin/env bash
# Installs what is missing of packages.txt. Does nothing, quickly, when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t wanted < <(grep -Ev '^(#|$)' packages.txt)

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

system=$(. /etc/os-release 2>/dev/null && echo "${ID:-} ${VERSION_ID:-}") || true
if [ "$system" != "debian 12" ]; then
    echo "Packages are installed for you on Debian 12 only. These are needed, by their Debian names:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    echo "With their like installed, build with: cmake --preset release && cmake --build --preset release" >&2
    exit 1
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

echo "Installing ${#missing[@]} packages: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
