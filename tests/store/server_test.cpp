#include "store/dialect_engines.h"
#include "store/location.h"
#include "support/engines.h"
#include "support/tempbook.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QUrl>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A loopback port that was free a moment ago.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}
} // namespace

// The book on a PostgreSQL server: its address, its values and its refusals.
class ServerTest : public testing::Test {
    Q_OBJECT
private slots:
    void addresses();
    void valuesGoInAsTheyAre();
    void refusalsAreSaidInThai();
    void datesAreThisComputersTime();
};

void ServerTest::addresses() {
    QVERIFY(Database::isServerAddress(" postgresql://server/book"));
    QVERIFY(Database::isServerAddress("postgres://server/book"));
    QVERIFY(!Database::isServerAddress("/srv/tabulox/db/tabulox.mde"));
    QVERIFY(!Database::isServerAddress("//SERVER/db/tabulox.mde"));

    const pgdialect::Address full =
        pgdialect::parseAddress("postgresql://desk:p%40ss%3Aw@10.0.0.5:5433/shop?sslmode=disable");
    QCOMPARE(full.user, QString("desk"));
    QCOMPARE(full.password, QString("p@ss:w"));
    QCOMPARE(full.host, QString("10.0.0.5"));
    QCOMPARE(full.port, 5433);
    QCOMPARE(full.dbname, QString("shop"));
    QCOMPARE(full.parameters, QStringList{"sslmode='disable'"});
    // What the address leaves out is libpq's to find (PG* variables, ~/.pgpass).
    const pgdialect::Address bare = pgdialect::parseAddress("postgresql:///shop");
    QVERIFY(bare.host.isEmpty() && bare.user.isEmpty() && bare.password.isEmpty());
    QCOMPARE(bare.port, -1);
    QCOMPARE(bare.dbname, QString("shop"));

    // A parameter cannot smuggle in another keyword.
    QVERIFY_THROWS_EXCEPTION(StoreError, pgdialect::parseAddress("postgresql://h/db?a%20host=x"));
    const QString options = pgdialect::connectOptions(
        pgdialect::parseAddress("postgresql://h/db?application_name=x'%20host%3Dy"), false, false);
    QVERIFY(options.startsWith("application_name='x\\' host=y'"));
    QVERIFY(options.contains("lock_timeout=5000"));
    // The environment's settings still reach the server, and the address's own come last.
    qputenv("PGOPTIONS", "-c search_path=shop1");
    const QString withEnvironment = pgdialect::connectOptions(
        pgdialect::parseAddress("postgresql://h/db?options=-c%20search_path%3Dshop2"), false, false);
    qunsetenv("PGOPTIONS");
    QVERIFY2(withEnvironment.indexOf("search_path=shop1") > 0 &&
                 withEnvironment.indexOf("search_path=shop1") < withEnvironment.indexOf("search_path=shop2"),
             qPrintable(withEnvironment));

    QCOMPARE(location::shownLocation("postgresql://desk:secret@server:5433/shop"),
             QString("postgresql://desk@server:5433/shop"));
    QCOMPARE(location::shownLocation("postgresql://server/shop?password=secret&sslmode=require"),
             QString("postgresql://server/shop?sslmode=require&password=***"));
    QCOMPARE(location::shownLocation("/srv/db/tabulox.mde"), QString("/srv/db/tabulox.mde"));
}

void ServerTest::valuesGoInAsTheyAre() {
    QCOMPARE(pgdialect::numbered("SELECT '?', \"a?\" FROM t WHERE a = ? AND b = ? AND c = ?", 3),
             QString("SELECT '?', \"a?\" FROM t WHERE a = $1 AND b = $2 AND c = $3"));
    QCOMPARE(pgdialect::parameterText(QString("it's \\ ?")), QByteArray("it's \\ ?"));
    QVERIFY(pgdialect::parameterText(QVariant()).isNull());
    QVERIFY(pgdialect::parameterText(QString()).isNull());
    QVERIFY(!pgdialect::parameterText(QString("")).isNull());
    QCOMPARE(pgdialect::parameterText(12.5), QByteArray("12.5"));
    QCOMPARE(pgdialect::parameterText(0.1), QByteArray("0.1"));
    QCOMPARE(pgdialect::parameterText(qlonglong(7)), QByteArray("7"));
    QCOMPARE(pgdialect::parameterText(true), QByteArray("1"));
    // Where a ? could hide from the scan, no value is placed.
    for (const char* sql :
         {"SELECT ? -- ?", "SELECT ? /* ? */", "SELECT $$?$$, ?", "SELECT E'\\'?', ?"})
        QVERIFY_THROWS_EXCEPTION(StoreError, pgdialect::numbered(sql, 1));
    QVERIFY_THROWS_EXCEPTION(StoreError, pgdialect::numbered("VALUES (?, ?)", 1));
    QVERIFY_THROWS_EXCEPTION(StoreError, pgdialect::numbered("VALUES (?)", 2));
    QVERIFY_THROWS_EXCEPTION(StoreError, pgdialect::parameterText(QString(QChar(0))));

    REQUIRE_SERVER();
    testing::ServerSchema place;
    std::unique_ptr<Database> db = location::createServerBook(place.address());
    const QStringList names = {"O'Neil \"x\"", "back\\slash",
                               "what?",        "ลูกค้า ก'; DROP TABLE cus; --",
                               "E'\\x41'",     "$$ dollar $$"};
    for (const QString& name : names)
        db->exec("INSERT INTO cus (id, name, h3) VALUES (?, ?, ?)", {name, name, 0.1});
    QCOMPARE(rowsOf(*db, "SELECT name FROM cus ORDER BY id2"), names);
    // An address may turn off standard strings: a backslash still cannot end a value.
    std::unique_ptr<Database> old = Database::openExisting(
        testing::withSetting(place.address(), "standard_conforming_strings=off"));
    for (const QString& name : {QString("ends with \\"), QString("\\'); DELETE FROM cus; --")})
        old->exec("INSERT INTO cus (id, name, h3) VALUES (?, ?, ?)", {name, name, 0});
    QCOMPARE(rowsOf(*old, "SELECT name FROM cus ORDER BY id2").mid(names.size()),
             (QStringList{"ends with \\", "\\'); DELETE FROM cus; --"}));
    QCOMPARE(db->scalar("SELECT h3 FROM cus WHERE name = ?", {names.first()}).toDouble(), 0.1);
    // A number bound where text is compared, and text where a number is.
    db->exec("INSERT INTO numlimit (num, h, codeins) VALUES (?, ?, ?)", {123, "40", "h3"});
    QCOMPARE(rowsOf(*db, "SELECT num, h FROM numlimit WHERE num = ? AND h > ?", {123, "39.5"}),
             QStringList{"123|40"});
}

void ServerTest::refusalsAreSaidInThai() {
    const int port = freePort();
    try {
        Database::openServer(QString("postgresql://desk:secret@127.0.0.1:%1/shop").arg(port));
        QFAIL("opened a server that is not there");
    } catch (const StoreError& error) {
        QCOMPARE(error.kind(), StoreError::serverGone);
        QVERIFY(error.message().startsWith(StoreError::thaiFor(StoreError::serverGone)));
        QVERIFY(!error.message().contains("secret"));
    }

    REQUIRE_SERVER();
    QUrl wrong(testing::serverAddress());
    wrong.setPassword("not-the-password");
    try {
        Database::openServer(wrong.toString());
        QFAIL("the server took a wrong password");
    } catch (const StoreError& error) {
        QCOMPARE(error.kind(), StoreError::serverLogin);
        QVERIFY(!error.message().contains("not-the-password"));
    }
    wrong = QUrl(testing::serverAddress());
    wrong.setPath("/no_such_book");
    try {
        Database::openExisting(wrong.toString());
        QFAIL("opened a database that is not there");
    } catch (const StoreError& error) {
        QCOMPARE(error.kind(), StoreError::noServerBook);
    }
}

void ServerTest::datesAreThisComputersTime() {
    REQUIRE_SERVER();
    TempBook book(Engine::postgres);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    book.db().exec("INSERT INTO tballsent (num, h, cus, codeins) VALUES ('123', 10, 'a', 'h3')");
    book.db().exec("INSERT INTO tball (num, h, cus, codeins) VALUES ('123', 10, 'a', 'h3')");
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    const QString format = "yyyy-MM-dd HH:mm:ss";
    for (const char* sql : {"SELECT \"time\" FROM tballsent", "SELECT tim FROM tball"}) {
        const QString stored = book.db().scalar(sql).toString();
        const QDateTime read = QDateTime::fromString(stored, format);
        QVERIFY2(read.isValid() && read >= before && read <= after, qPrintable(stored));
    }
}

TABULOX_TEST(ServerTest)
#include "server_test.moc"
