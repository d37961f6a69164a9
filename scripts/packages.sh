# Sourced by the other scripts: the Debian packages that the project needs, and how to get the missing ones.

program_packages=(g++ cmake ninja-build ccache mold qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
    libgl-dev fonts-liberation libqt6sql6-sqlite libsqlite3-dev sqlite3 libqt6sql6-odbc odbc-postgresql libcups2-dev
    libssl-dev zip unzip age libhyphen-dev hyphen-de mdbtools-dev pkg-config unixodbc-dev)
test_packages=(libgtest-dev libgmock-dev postgresql cups unzip poppler-utils mdbtools locales fonts-dejavu-core
    libxml2-utils)

install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
