/*
 * Drives the server binary for the tests. TestDatabase uses SQLite in the test folder or, when the
 * environment selects PostgreSQL, creates a fresh database per instance and drops it afterwards.
 * ServerProcess writes the config file and runs one-shot commands. It starts and stops the
 * long-running server and reaches it over HTTP, over raw sockets, through its database and through
 * the spooled SMS files. The expected order is prepare(), then optional commands, then start() and
 * requests, then stop() or destruction. Process-wide counters keep every Qt SQL connection name
 * and database name distinct.
 */
#include "serverprocess.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTimer>
#include <sys/resource.h>

namespace {
// Both counters only grow, so names built from them never repeat within one process.
int g_connections = 0;
int g_databases = 0;

QString engineName() {
    return QStringLiteral("TESMOR_TEST_ENGINE");
}

/// Adds a PostgreSQL connection of the test under `name` (not yet opened).
QSqlDatabase addPostgres(const QString& name, const PostgresTarget& target,
                         const QString& password) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setDatabaseName(target.database);
    if (!target.user.isEmpty())
        db.setUserName(target.user);
    if (!target.host.isEmpty())
        db.setHostName(target.host);
    if (target.port > 0)
        db.setPort(target.port);
    if (!password.isEmpty())
        db.setPassword(password);
    if (!target.options.isEmpty())
        db.setConnectOptions(target.options);
    return db;
}

/// Runs statements on the cluster's maintenance database; the first error, or empty.
QString onMaintenance(const PostgresTarget& target, const QString& password,
                      const QStringList& statements) {
    // Qt registers connections globally by name, so each call takes a new one and removes it
    // afterwards.
    const QString name = QStringLiteral("test-maintenance-%1").arg(++g_connections);
    QString error;
    {
        QSqlDatabase db = addPostgres(name, target, password);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            // Keeps server notices, such as the one from DROP DATABASE IF EXISTS on a missing
            // database, out of the output.
            QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
            for (const QString& statement : statements) {
                QSqlQuery q(db);
                // The run stops at the first failure: if the DROP fails, the CREATE is never
                // attempted.
                if (!q.exec(statement)) {
                    error = q.lastError().text();
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}
} // namespace

// Only the exact value "postgresql" selects PostgreSQL; any other value, or none, means SQLite.
bool TestDatabase::usesPostgres() {
    return qEnvironmentVariable(qPrintable(engineName())) == u"postgresql";
}

// Gives the reason the PostgreSQL variant cannot run, or empty when SQLite is used or everything
// needed is present.
QString TestDatabase::missingEngine() {
    if (!usesPostgres())
        return {};
    if (qEnvironmentVariableIsEmpty("TESMOR_TEST_POSTGRES"))
        return QStringLiteral("TESMOR_TEST_POSTGRES is not set: the PostgreSQL variant is skipped "
                              "(scripts/with-test-postgres.sh runs it on a throw-away cluster)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return QStringLiteral("Qt's PostgreSQL driver (libqt6sql6-psql) is not installed: the "
                              "PostgreSQL variant is skipped");
    return {};
}

// The SQLite case needs no setup because the server creates the file. On the PostgreSQL path, each
// failure stops here with m_error set.
TestDatabase::TestDatabase(const QString& folder)
    : m_folder(folder) {
    if (!usesPostgres()) {
        m_sqlitePath = QDir(folder).filePath(QStringLiteral("data/tesmor.sqlite"));
        return;
    }
    m_error = missingEngine();
    if (!m_error.isEmpty())
        return;
    const auto target =
        PostgresTarget::parse(qEnvironmentVariable("TESMOR_TEST_POSTGRES"), &m_error);
    // A failed parse leaves m_target.database empty, so the destructor tries no drop.
    if (!target)
        return;
    m_maintenance = *target;
    m_password = qEnvironmentVariable("PGPASSWORD");
    m_target = m_maintenance;
    // With process id 4321 and a second instance, the name ends in "_4321_2".
    m_target.database = QStringLiteral("tesmor_test_%1_%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(++g_databases);
    // The name is ours (process id and a counter), never from outside.
    m_error = onMaintenance(
        m_maintenance, m_password,
        {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_target.database),
         QStringLiteral("CREATE DATABASE %1").arg(m_target.database)});
}

// Drops only the database this instance named; a failure is logged as a warning and nothing more.
TestDatabase::~TestDatabase() {
    if (!usesPostgres() || m_target.database.isEmpty())
        return;
    const QString error = onMaintenance(
        m_maintenance, m_password,
        {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_target.database)});
    if (!error.isEmpty())
        qWarning() << "the test database" << m_target.database << "was not dropped:" << error;
}

QString TestDatabase::iniLines() const {
    if (!usesPostgres())
        return QStringLiteral("database = sqlite:data/tesmor.sqlite\n");
    QString url = QStringLiteral("postgresql://") + m_target.user + u'@';
    QStringList query;
    if (m_target.host.startsWith(u'/'))
        query << QStringLiteral("host=") + m_target.host;
    else
        url += m_target.host;
    if (m_target.port > 0)
        url += u':' + QString::number(m_target.port);
    url += u'/' + m_target.database;
    if (!m_target.options.isEmpty())
        query += m_target.options.split(u';');
    if (!query.isEmpty())
        url += u'?' + query.join(u'&');
    QString lines = QStringLiteral("database = %1\n").arg(url);
    // The password never enters the URL: it goes to an owner-only file beside the config, named
    // relatively.
    if (!m_password.isEmpty()) {
        QFile file(QDir(m_folder).filePath(QStringLiteral("pg.password")));
        if (file.open(QIODevice::WriteOnly)) {
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            file.write(m_password.toUtf8() + '\n');
        }
        lines += QStringLiteral("database_password_file = pg.password\n");
    }
    return lines;
}

// The caller opens the connection. The 5000 ms busy timeout lets test writes wait while the server
// holds the SQLite lock.
QSqlDatabase TestDatabase::connect(const QString& connectionName) const {
    if (!usesPostgres()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(m_sqlitePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        return db;
    }
    return addPostgres(connectionName, m_target, m_password);
}

// Key and value are percent-encoded separately: ("a b", "x&y") becomes a%20b=x%26y.
QByteArray encodeForm(const QList<QPair<QString, QString>>& form) {
    QByteArray body;
    for (const auto& pair : form) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(pair.first) + '=' + QUrl::toPercentEncoding(pair.second);
    }
    return body;
}

// Each header in extra must end with "\r\n", because extra sits right before Content-Length.
QByteArray rawPost(const QByteArray& path, const QByteArray& body, const QByteArray& extra) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" + extra +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Returns the answer as default-made if binding to from or connecting within 5 s fails.
RawAnswer rawExchange(const QString& base, const QByteArray& bytes, const QHostAddress& from,
                      int waitMs) {
    const QUrl url(base);
    QTcpSocket socket;
    RawAnswer answer;
    if (!from.isNull() && !socket.bind(from))
        return answer;
    socket.connectToHost(url.host(), quint16(url.port()));
    if (!socket.waitForConnected(5000))
        return answer;
    socket.write(bytes);
    QByteArray got;
    qint64 expected = -1;
    QElapsedTimer clock;
    clock.start();
    // Reads in 200 ms slices until waitMs runs out. A peer that disconnects before a full answer
    // sets closedAfter and ends the loop.
    while (clock.elapsed() < waitMs) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(200)) {
            if (socket.state() != QAbstractSocket::ConnectedState) {
                answer.closedAfter = true;
                break;
            }
            continue;
        }
        got += socket.readAll();
        const qsizetype end = got.indexOf("\r\n\r\n");
        // Headers are parsed once. The expected size is the header end plus 4 plus Content-Length:
        // an end at 120 with a length of 30 expects 154 bytes. Without the header, the answer is
        // taken to end at the blank line.
        if (end >= 0 && expected < 0) {
            answer.headers = got.left(end);
            expected = end + 4;
            for (const QByteArray& line : answer.headers.split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    expected = end + 4 + line.mid(15).trimmed().toLongLong();
            }
        }
        if (expected >= 0 && got.size() >= expected) {
            // Closed right after the answer?
            if (answer.headers.contains("Connection: close"))
                answer.closedAfter = socket.waitForDisconnected(2000) ||
                                     socket.state() != QTcpSocket::ConnectedState;
            break;
        }
    }
    // "HTTP/1.1 404 Not Found" gives 404; with nothing received, status keeps its default.
    const QList<QByteArray> status = got.left(got.indexOf("\r\n")).split(' ');
    if (status.size() >= 2)
        answer.status = status[1].toInt();
    // Takes everything after the headers, including any bytes beyond Content-Length.
    if (expected >= 0)
        answer.body = got.mid(got.indexOf("\r\n\r\n") + 4);
    // An empty object when the body is not a JSON object.
    answer.envelope = QJsonDocument::fromJson(answer.body).object();
    return answer;
}

// Each instance gets its own database in its own temporary folder and its own SQL connection name.
ServerProcess::ServerProcess()
    : m_database(std::make_unique<TestDatabase>(m_dir.path()))
    , m_connection(QStringLiteral("test-%1").arg(++g_connections)) {}

// The server is stopped first, then this test's connection is closed and removed, and only then is
// the database dropped.
ServerProcess::~ServerProcess() {
    stop();
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_database.reset(); // after every connection to it is closed
}

// With a password, the server reads it from pg.password (see iniLines), so the inherited
// PostgreSQL password variables are removed and only that file applies.
QProcessEnvironment ServerProcess::serverEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!m_database->password().isEmpty()) {
        environment.remove(QStringLiteral("PGPASSWORD"));
        environment.remove(QStringLiteral("PGPASSFILE"));
    }
    return environment;
}

// With sharing, the config points at the other instance's database. Its paths are made absolute,
// because relative ones would resolve against this instance's folder.
bool ServerProcess::prepare(const QString& extraIni, const ServerProcess* sharing) {
    if (!m_database->isReady()) {
        m_log += "the test database could not be made: " + m_database->error().toUtf8();
        return false;
    }
    QString databaseLines = m_database->iniLines();
    if (sharing) {
        const QString other = sharing->testDatabase().iniLines();
        databaseLines = other.contains(QStringLiteral("sqlite:"))
                            ? QStringLiteral("database = sqlite:%1/data/tesmor.sqlite\n")
                                  .arg(sharing->dataDir())
                            : QString(other).replace(QStringLiteral("= pg.password"),
                                                     QStringLiteral("= ") + sharing->dataDir() +
                                                         QStringLiteral("/pg.password"));
    }
    // Held bookings lapse only in the tests that ask for it: the others arrange held stays of
    // past days on purpose.
    const QString lapse = extraIni.contains(QStringLiteral("lapse_check_seconds"))
                              ? QString()
                              : QStringLiteral("\n[online]\nlapse_check_seconds = 0\n");
    QFile ini(configFile());
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    // Relative paths: the server takes them from the folder of this file.
    // Only the owner may read it, as on a real installation.
    ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // arg() fills placeholders in ascending order, so %4 takes databaseLines, which lands in
    // [server] right after listen; port 0 lets the system pick a free one.
    ini.write(QStringLiteral("[server]\nlisten = 127.0.0.1:0\n%4"
                             "images = images\n\n[sms]\ngateway = spool\nspool_dir = sms\n\n"
                             "[demo]\nowner_phone = %1\nowner_password = %2\n\n"
                             "[security]\npassword_hashing = test-only-minimal\n%3\n")
                  .arg(QString::fromLatin1(kOwnerPhone), QString::fromLatin1(kPassword),
                       extraIni + lapse, databaseLines)
                  .toUtf8());
    ini.close();
    // Seeding runs as a one-shot command with this config; only exit code 0 counts as prepared.
    return run({QStringLiteral("seed-demo")}) == 0;
}

// Allows 60 s; a timeout kills the process and gives -1, and so does a crash. Output joins the log
// whether or not the caller asked for it.
int ServerProcess::run(const QStringList& arguments, QByteArray* out, QByteArray* err) {
    QProcess p;
    p.setProcessEnvironment(serverEnvironment());
    p.start(testsupport::serverBinary(),
            QStringList{QStringLiteral("--config"), configFile()} + arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    const QByteArray o = p.readAllStandardOutput();
    const QByteArray e = p.readAllStandardError();
    m_log += o + e;
    if (out)
        *out = o;
    if (err)
        *err = e;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// When a hard limit is set, a function that sets the open-file soft and hard limits goes to
// startServing. An empty base URL means the start failed, and the reason goes to the log.
bool ServerProcess::start() {
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(serverEnvironment());
    std::function<void()> limitFiles;
    if (m_filesHard > 0) {
        const rlimit limit{rlim_t(m_filesSoft), rlim_t(m_filesHard)};
        limitFiles = [limit] {
            ::setrlimit(RLIMIT_NOFILE, &limit);
        };
    }
    QString error;
    m_base =
        testsupport::startServing(*m_process, configFile(), m_serveArguments, &error, limitFiles);
    if (m_base.isEmpty())
        m_log += error.toUtf8();
    return !m_base.isEmpty();
}

qint64 ServerProcess::pid() const {
    return m_process ? m_process->processId() : -1;
}

// Reads /proc/<pid>/status: field "VmRSS" on the line "VmRSS:   12345 kB" gives 12345. The result
// is -1 when there is no process or no such field.
qint64 ServerProcess::statusKb(const char* field) const {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field) + ':'))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A server that has already exited reports its exit code. Otherwise it gets terminate() and 20 s
// to finish before being killed, and a kill gives -1.
int ServerProcess::stop() {
    if (!m_process)
        return -1;
    if (m_process->state() == QProcess::NotRunning) {
        m_log += m_process->readAllStandardError();
        return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    }
    m_process->terminate();
    if (!m_process->waitForFinished(20000)) {
        m_process->kill();
        m_process->waitForFinished();
        return -1;
    }
    m_log += m_process->readAllStandardError();
    return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
}

QString ServerProcess::api(const QString& path) const {
    return m_base + QStringLiteral("/app/facility/api/v1/") + path;
}

// The loop ends on finished or after 30 s. An already finished reply skips it, because finished
// would not be emitted again.
HttpResult ServerProcess::finish(QNetworkReply* reply) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    HttpResult r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    r.body = reply->readAll();
    r.envelope = QJsonDocument::fromJson(r.body).object();
    reply->deleteLater();
    return r;
}

// The bearer header is sent only with a non-empty token.
HttpResult ServerProcess::get(const QString& path, const QString& token) {
    QNetworkRequest request{QUrl(api(path))};
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return finish(m_network.get(request));
}

HttpResult ServerProcess::getUrl(const QString& url) {
    return finish(m_network.get(QNetworkRequest{QUrl(url)}));
}

HttpResult ServerProcess::post(const QString& path, const QList<QPair<QString, QString>>& form,
                               const QString& token) {
    QNetworkRequest request{QUrl(api(path))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return finish(m_network.post(request, encodeForm(form)));
}

// Gives an empty token when the login is not a success; record, when given, gets the whole data
// object.
QString ServerProcess::signIn(const QString& phone, const QString& password, QJsonObject* record) {
    const HttpResult r =
        post(QStringLiteral("authentication/login"),
             {{QStringLiteral("phoneNumber"), phone},
              {QStringLiteral("password"), password},
              {QStringLiteral("deviceToken"), QStringLiteral("Unsupported")},
              {QStringLiteral("deviceInfo"), QStringLiteral("{platform: Platform Information}")}});
    if (!r.isSuccess())
        return {};
    if (record)
        *record = r.data().toObject();
    return r.data().toObject().value(QStringLiteral("token")).toString();
}

// The connection is added once per name. QSqlDatabase::database() tries to open it again on later
// calls if it is still closed.
QSqlDatabase ServerProcess::database() {
    if (!QSqlDatabase::contains(m_connection)) {
        QSqlDatabase db = m_database->connect(m_connection);
        if (!db.open())
            qWarning() << "the test cannot open the server's database:" << db.lastError().text();
    }
    return QSqlDatabase::database(m_connection);
}

// Values bind by name; a failure is logged and gives false.
bool ServerProcess::execSql(const QString& statement, const QVariantMap& values) {
    QSqlQuery q(database());
    q.prepare(statement);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec()) {
        qWarning() << q.lastError().text();
        return false;
    }
    return true;
}

// A null QVariant both on error and when no row comes back.
QVariant ServerProcess::scalar(const QString& statement, const QVariantMap& values) {
    QSqlQuery q(database());
    q.prepare(statement);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec() || !q.next())
        return {};
    return q.value(0);
}

// Files are read in reverse name order, and the first whose text begins "To: <phone>" followed by
// a newline is returned; empty when none matches.
QString ServerProcess::lastSmsTo(const QString& phone) const {
    QDir spool(m_dir.filePath(QStringLiteral("sms")));
    const QStringList files =
        spool.entryList({QStringLiteral("*.sms")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString& name : files) {
        QFile f(spool.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QStringLiteral("To: ") + phone + u'\n'))
            return text;
    }
    return {};
}

// Runs create-facility with fixed details, then takes the first password from the owner's spooled
// SMS. For example, "…password is k7q2 to sign in" gives "k7q2". The result is empty when the
// command fails or no such SMS exists.
QString ServerProcess::createSecondFacility(QByteArray* out) {
    const QString phone = QString::fromLatin1(kSecondOwnerPhone);
    if (run({QStringLiteral("create-facility"), QStringLiteral("--name"),
             QStringLiteral("Bahari Guest House"), QStringLiteral("--type"),
             QStringLiteral("Guest House"), QStringLiteral("--location"),
             QStringLiteral("Pangani, Tanga"), QStringLiteral("--owner-name"),
             QStringLiteral("Mwajuma Said"), QStringLiteral("--owner-phone"), phone,
             QStringLiteral("--owner-email"), QStringLiteral("mwajuma@bahari.co.tz")},
            out) != 0)
        return {};
    return lastSmsTo(phone).section(QStringLiteral("password is "), 1).section(u' ', 0, 0);
}
