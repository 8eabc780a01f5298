// Makes the shop's book on a PostgreSQL server: every table and view, and the first rows when
// the server held no book. Usage: tabulox-serverbook postgresql://user:password@host:port/db

#include "store/database.h"
#include "store/location.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2 || !Database::isServerAddress(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: %s postgresql://user:password@host:port/dbname\n", argv[0]);
        return 2;
    }
    const QString address = QString::fromLocal8Bit(argv[1]);
    try {
        location::createServerBook(address);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "%s\n", error.message().toUtf8().constData());
        return 1;
    }
    std::printf("%s\n", location::shownLocation(address).toUtf8().constData());
    return 0;
}
