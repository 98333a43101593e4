# What ./run, ./test and ./bench share. They source it from the top of the checkout.

# Installs those of the packages that are missing: the ones named, or all of tools/packages.txt.
install_packages() {
  local wanted=("$@") missing=() as_root=() package
  [ ${#wanted[@]} -gt 0 ] || mapfile -t wanted < <(grep -vE '^(#|$)' tools/packages.txt)
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_folder() {
  if [ "$1" = release ]; then echo build; else echo "build/$1"; fi
}

# build PRESET [TARGET...]
build() {
  local folder
  folder=$(build_folder "$1")
  [ -f "$folder/build.ninja" ] || cmake --preset "$1" >/dev/null
  if [ -t 2 ]; then
    ninja -C "$folder" "${@:2}" >&2
  else
    ninja -C "$folder" --quiet "${@:2}" >&2
  fi
}
