#!/bin/sh
# A private PostgreSQL server for the shop's shared book, in a folder of its own.
#
#   pgserver.sh start <folder> [port]   makes the server in <folder> when it is missing,
#                                       starts it and prints the book's address
#   pgserver.sh stop <folder>           stops it
#   pgserver.sh address <folder>        prints the address again
#
# The book's role and database are both "tabulox"; the password is the one in
# TABULOX_PG_PASSWORD when that is set, else the one kept in <folder>/password (made at the
# first start). The server listens on 127.0.0.1 only, unless TABULOX_PG_LISTEN names the
# addresses to listen on ("*" for every network card of a server computer); connections from
# other computers of the same network then need the password too. Started as root, the server
# runs as the user "postgres" (the folder is given to that user).
set -eu

usage() {
    echo "usage: $0 start <folder> [port] | stop <folder> | address <folder>" >&2
    exit 2
}

[ $# -ge 2 ] || usage
command=$1
folder=$2
port=${3:-}
data="$folder/data"
role=tabulox
book=tabulox

# The newest PostgreSQL of the machine: initdb and pg_ctl are not on the PATH on Debian.
bindir=""
for dir in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V); do
    bindir=$dir
done
if [ -z "$bindir" ]; then
    found=$(command -v initdb 2>/dev/null || true)
    [ -n "$found" ] && bindir=$(dirname "$found")
fi
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
    echo "PostgreSQL is not installed (Debian package postgresql)" >&2
    exit 1
fi

# The server never runs as root.
owner=$(id -un)
as_owner() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
    owner=postgres
    if ! id "$owner" >/dev/null 2>&1; then
        echo "started as root, but there is no user $owner to run the server" >&2
        exit 1
    fi
    as_owner() { runuser -u "$owner" -- "$@"; }
fi

address() {
    password=$(cat "$folder/password")
    echo "postgresql://$role:$password@127.0.0.1:$(cat "$folder/port")/$book"
}

running() { [ -d "$data" ] && as_owner "$bindir/pg_ctl" -D "$data" status >/dev/null 2>&1; }

make_cluster() {
    mkdir -p "$folder"
    folder=$(cd "$folder" && pwd)
    data="$folder/data"
    if [ -n "${TABULOX_PG_PASSWORD:-}" ]; then
        # Letters and digits only: the password goes into the address as it is.
        if printf '%s' "$TABULOX_PG_PASSWORD" | grep -q '[^A-Za-z0-9]'; then
            echo "TABULOX_PG_PASSWORD may hold letters and digits only" >&2
            exit 1
        fi
        (umask 077 && printf '%s\n' "$TABULOX_PG_PASSWORD" >"$folder/password")
    elif [ ! -s "$folder/password" ]; then
        # Letters and digits only: the password goes into the address as it is.
        (umask 077 && head -c 64 /dev/urandom | od -An -tx1 | tr -dc 'a-f0-9' | head -c 24 \
            >"$folder/password")
    fi
    chmod 600 "$folder/password"
    mkdir -p "$folder/socket"
    if [ "$(id -u)" -eq 0 ]; then
        chown -R "$owner" "$folder"
        if ! as_owner test -w "$folder"; then
            echo "the user $owner cannot reach $folder; choose a folder it can enter" >&2
            exit 1
        fi
    fi
    # A byte-wise collation: text sorts as in the program's own SQLite book. The superuser is the
    # user the server runs as, with no password: it logs in on this computer's socket only.
    as_owner "$bindir/initdb" -D "$data" -U "$owner" \
        --encoding=UTF8 --locale=C --auth-local=peer --auth-host=scram-sha-256 >"$folder/initdb.log"
    cat >>"$data/postgresql.conf" <<EOF
listen_addresses = '${TABULOX_PG_LISTEN:-127.0.0.1}'
unix_socket_directories = '$folder/socket'
password_encryption = 'scram-sha-256'
# The kept sums are rewritten at every line: their old versions are cleaned up soon.
autovacuum_naptime = 10s
EOF
    if [ -n "${TABULOX_PG_LISTEN:-}" ]; then
        # The other computers reach the shop's book as its role, and nothing else.
        echo "host $book $role samenet scram-sha-256" >>"$data/pg_hba.conf"
    fi
}

psql_admin() {
    as_owner "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$folder/socket" -p "$(cat "$folder/port")" \
        -U "$owner" -d postgres "$@"
}

case "$command" in
start)
    [ -d "$data" ] || make_cluster
    folder=$(cd "$folder" && pwd)
    data="$folder/data"
    if [ -n "$port" ]; then
        echo "$port" >"$folder/port"
    elif [ ! -s "$folder/port" ]; then
        echo 5432 >"$folder/port"
    fi
    if ! running; then
        as_owner "$bindir/pg_ctl" -D "$data" -l "$folder/server.log" -w -t 60 \
            -o "-p $(cat "$folder/port")" start >/dev/null
    fi
    password=$(cat "$folder/password")
    # The password goes on standard input, never on a command line others can read.
    if [ "$(psql_admin -tA -c "SELECT count(*) FROM pg_roles WHERE rolname = '$role'")" = 0 ]; then
        echo "CREATE ROLE $role LOGIN PASSWORD '$password'" | psql_admin
    else
        echo "ALTER ROLE $role PASSWORD '$password'" | psql_admin
    fi
    if [ "$(psql_admin -tA -c "SELECT count(*) FROM pg_database WHERE datname = '$book'")" = 0 ]; then
        psql_admin -c "CREATE DATABASE $book OWNER $role ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"
    fi
    address
    ;;
stop)
    if running; then
        as_owner "$bindir/pg_ctl" -D "$data" -m fast -w stop >/dev/null
    fi
    ;;
address)
    address
    ;;
*)
    usage
    ;;
esac
