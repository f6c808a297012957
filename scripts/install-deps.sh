#!/usr/bin/env bash
# Installs the Debian packages the build and its tests need (the browser renders a report page, parallel runs
# shards), only when something is missing.
set -euo pipefail
packages=(cmake ninja-build g++ nlohmann-json3-dev libcpp-httplib-dev libssl-dev libsqlite3-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev libcli11-dev libreadline-dev chromium parallel clang
  libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
