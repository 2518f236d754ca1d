# Shared by the scripts in this folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: installs what scripts/packages lists for them and is still missing.
install_packages() {
    local purpose package missing=() as_root=()
    for purpose; do
        for package in $(sed -n "s/^$purpose://p" "$root/scripts/packages"); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]: prepares a build folder, and says nothing unless that fails.
configure() {
    local output
    output=$(cmake -S "$root" -B "$root/$1" -G Ninja "${@:2}" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}
