# Sourced by the scripts that need a throw-away PostgreSQL server on loopback.
# start_postgres [server options] exports MORVEL_TEST_ODBC and stops the server again when the script ends.

start_postgres() {
    local bin port
    bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    postgres_folder=$(mktemp -d)
    postgres_ctl=("$bin/pg_ctl")
    if [ "$(id -u)" = 0 ]; then # the server refuses to run as root
        chown postgres "$postgres_folder"
        postgres_ctl=(runuser -u postgres -- "$bin/pg_ctl")
    fi
    trap stop_postgres EXIT
    postgres_control initdb -o "-U morvel -A trust -E UTF8 --no-locale --no-sync"
    # Only the tests' own user needs no password, so that they can try a real login with another.
    printf 'host all %s 127.0.0.1/32 %s\n' morvel trust all scram-sha-256 >"$postgres_folder/data/pg_hba.conf"
    for port in $(shuf -i 20000-29999 -n 20); do
        if postgres_control start -l "$postgres_folder/log" \
            -o "-h 127.0.0.1 -p $port -k '' -c fsync=off -c max_connections=200 $*"; then
            export MORVEL_TEST_ODBC="Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=$port;Uid=morvel"
            return
        fi
    done
    cat "$postgres_folder/log" >&2
    return 1
}

stop_postgres() {
    postgres_control stop -m immediate || true
    rm -rf "$postgres_folder"
}

postgres_control() {
    (cd / && "${postgres_ctl[@]}" -s -w -D "$postgres_folder/data" "$@")
}
