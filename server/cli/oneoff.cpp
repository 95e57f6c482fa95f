// The one-off commands: seed-demo, backup, migrate and create-facility.

#include "cli/commands.h"
#include "cli/console.h"
#include "config/serverconfig.h"
#include "domain/accounts.h"
#include "domain/clock.h"
#include "domain/facilities.h"
#include "domain/passwords.h"
#include "seed/demoseed.h"
#include "sms/smsgateway.h"
#include "store/database.h"
#include "store/migrations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <unistd.h>

namespace {

/// The value of a create-facility option; when it is missing and someone is at the terminal,
/// asked for. Empty when neither gives one.
/// How an answer may be left empty.
enum class Answer { Required, Optional, Defaulted };

QString optionOrAnswer(const QCommandLineParser& parser, const char* option,
                       const QString& question, Answer kind = Answer::Required) {
    const QString name = QString::fromLatin1(option);
    if (parser.isSet(name) || !::isatty(STDIN_FILENO))
        return parser.value(name).trimmed();
    QTextStream out(stdout);
    static QTextStream in(stdin); // one reader: a second would miss what the first buffered
    for (;;) {
        out << question
            << (kind == Answer::Optional ? QStringLiteral(" (may be left empty): ")
                                         : QStringLiteral(": "))
            << Qt::flush;
        const QString answer = in.readLine();
        if (answer.isNull())
            return {};
        if (!answer.trimmed().isEmpty() || kind != Answer::Required)
            return answer.trimmed();
    }
}

/// The default check-out time: the option, else (at a terminal) the answer, asked again until
/// it is a time of day; 10:00 when neither gives one.
QString checkoutTime(const QCommandLineParser& parser) {
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    for (;;) {
        const QString answer = optionOrAnswer(
            parser, "checkout-time",
            QStringLiteral("The default check-out time (HH:MM, 24 hours; Enter for 10:00)"),
            Answer::Defaulted);
        if (answer.isEmpty())
            return QStringLiteral("10:00");
        // A time such as 9:30 is taken as 09:30.
        const QString padded = answer.size() == 4 ? QStringLiteral("0") + answer : answer;
        if (time.match(padded).hasMatch() || parser.isSet(QStringLiteral("checkout-time")))
            return padded;
        QTextStream(stdout) << "Write the time as HH:MM, such as 10:00 or 11:30." << Qt::endl;
    }
}

/// What the person setting the facility up does next, from starting the service to the first
/// sale.
void printNextSteps(const ServerConfig& config, qint64 facilityId, const QString& ownerPhone) {
    QTextStream(stdout)
        << QStringLiteral(
               "\nNext steps (the owner's guide: /usr/share/doc/tesmor-server/operations.md.gz):\n"
               "  1. Start the service: sudo systemctl enable --now tesmor-server\n"
               "     (without the package: tesmor-server --config %1 serve).\n"
               "  2. Open Tesmor Manager and sign in as the owner with the phone %2 and the "
               "first\n"
               "     password, then change that password on the account page.\n"
               "  3. Add the rates and their rooms in the application's Rates mini-app, or from "
               "a CSV\n"
               "     file, as this command was run (sudo -u tesmor with the package):\n"
               "       tesmor-server --config %1 import-rooms FILE --facility %3 --dry-run\n"
               "     and again without --dry-run (example: "
               "/usr/share/doc/tesmor-server/rooms-example.csv).\n"
               "  4. Add pictures of the rates and rooms, and the facility's details, in the "
               "application.\n"
               "  5. Add the staff (Managers, Receptionists) in the Employees mini-app.\n"
               "  6. Sell: choose a rate on the home page and book the guest's stay.")
               .arg(config.configFile, ownerPhone)
               .arg(facilityId)
        << Qt::endl;
}

} // namespace

int seedDemoCommand(const ServerConfig& config) {
    makeDataFoldersPrivate(config);
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    const FacilityClock clock(config.timezone);
    QString report;
    if (!seedDemo(config, *db, clock, &report, &error))
        return fail(error);
    QTextStream(stdout) << report << Qt::endl;
    return 0;
}

/// `backup FILE`: a consistent copy of a SQLite database taken while the server may be running
/// (VACUUM INTO reads one snapshot). The target's path is bound, never pasted into the SQL.
int backup(const ServerConfig& config, const QString& target) {
    if (config.usesPostgres)
        return fail(QStringLiteral("backup copies SQLite databases; back up PostgreSQL with "
                                   "pg_dump (see docs/operations.md)."));
    const QFileInfo file(target);
    if (file.exists() || file.isSymLink())
        return fail(
            QStringLiteral("%1 already exists; backup never overwrites a file.").arg(target));
    QString error;
    // Copied as it is: a backup taken before an upgrade must hold the schema it had.
    auto db = Database::open(config, &error, Database::Migrations::Leave);
    if (!db)
        return fail(error);
    // The copy holds password hashes and session hashes: it is made empty and the owner's alone
    // before a byte is written (VACUUM INTO fills an empty file). Making it first also names
    // what stands in the way ("cannot write to /var/backups: permission denied"), which the
    // database's own error would not.
    QFile copy(file.absoluteFilePath());
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFile::ReadOwner | QFile::WriteOwner)) {
        QString cause = copy.errorString();
        if (!cause.isEmpty())
            cause[0] = cause[0].toLower();
        return fail(QStringLiteral("cannot write to %1: %2").arg(file.absolutePath(), cause));
    }
    copy.close();
    try {
        Sql(*db, QStringLiteral("VACUUM INTO :file"))
            .bind(QStringLiteral(":file"), file.absoluteFilePath())
            .exec();
    } catch (const StoreError& e) {
        copy.remove();
        return fail(QStringLiteral("the backup could not be written: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    QTextStream(stdout) << "backup written to " << file.absoluteFilePath() << Qt::endl;
    return 0;
}

/// `migrate [--dry-run]`: names the migrations the database lacks and, unless it is a dry run,
/// applies them (every other command also applies them when it opens the database).
int migrate(const ServerConfig& config, bool dryRun) {
    QTextStream out(stdout);
    if (dryRun && !config.usesPostgres && !QFileInfo::exists(config.databasePath)) {
        // A dry run creates nothing, not even the file.
        out << "There is no database at " << config.databasePath
            << " yet; it would be created with:" << Qt::endl;
        for (const auto& file : migrationFiles(QStringLiteral(":/sqlite")))
            out << "  " << QFileInfo(file.second).fileName() << Qt::endl;
        return 0;
    }
    if (!dryRun)
        makeDataFoldersPrivate(config);
    QString error;
    auto db = Database::open(config, &error, Database::Migrations::Leave);
    if (!db)
        return fail(error);
    QList<std::pair<int, QString>> pending;
    try {
        pending = pendingMigrations(*db);
    } catch (const StoreError& e) {
        return fail(QStringLiteral("the schema's version cannot be read: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    if (pending.isEmpty()) {
        out << "The database is up to date." << Qt::endl;
        return 0;
    }
    out << (dryRun ? "Would apply:" : "Applying:") << Qt::endl;
    for (const auto& file : pending)
        out << "  " << QFileInfo(file.second).fileName() << Qt::endl;
    if (dryRun)
        return 0;
    if (!applyMigrations(*db, &error))
        return fail(error);
    out << "The database is up to date." << Qt::endl;
    return 0;
}

int createFacilityCommand(const ServerConfig& config, const QCommandLineParser& parser) {
    NewFacility f;
    f.name = optionOrAnswer(parser, "name", QStringLiteral("The facility's name"));
    f.type = optionOrAnswer(parser, "type", QStringLiteral("Its kind (Hotel, Lodge, Guest House)"));
    f.location = optionOrAnswer(parser, "location", QStringLiteral("Its location (town, region)"));
    f.ownerName = optionOrAnswer(parser, "owner-name", QStringLiteral("The owner's name"));
    f.ownerPhone = optionOrAnswer(
        parser, "owner-phone", QStringLiteral("The owner's phone (12 digits starting with 255)"));
    f.ownerEmail = optionOrAnswer(parser, "owner-email", QStringLiteral("The owner's e-mail"),
                                  Answer::Optional);
    f.defaultCheckoutTime = checkoutTime(parser);
    const std::pair<const char*, const QString*> required[] = {{"name", &f.name},
                                                               {"type", &f.type},
                                                               {"owner-name", &f.ownerName},
                                                               {"owner-phone", &f.ownerPhone}};
    for (const auto& [option, value] : required) {
        if (value->isEmpty())
            return fail(
                QStringLiteral("create-facility needs --%1.").arg(QString::fromLatin1(option)));
    }
    makeDataFoldersPrivate(config);
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    const FacilityClock clock(config.timezone);
    const QString password = passwords::generate();
    Outcome<CreatedFacility> created = Refusal{};
    try {
        created = createFacility(*db, clock, f, passwords::hash(password, config.passwordCost));
    } catch (const StoreError& e) {
        return fail(QStringLiteral("The facility could not be created: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    if (const Refusal* refusal = std::get_if<Refusal>(&created))
        return fail(refusal->message);
    const CreatedFacility facility = std::get<CreatedFacility>(created);
    auto sms = SmsGateway::create(config);
    Accounts accounts(*db, clock, config, *sms);
    int code = -1;
    // The SMS result is recorded by deliverPassword; wait for the gateway to finish.
    accounts.deliverPassword(facility.facilityId, f.ownerPhone, password,
                             QStringLiteral("new-owner"));
    Sql status(*db, QStringLiteral("SELECT status FROM outgoing_messages WHERE facility_id = :f "
                                   "ORDER BY id DESC LIMIT 1"));
    for (int i = 0; i < 200 && code < 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        status.bind(QStringLiteral(":f"), facility.facilityId).exec();
        if (status.next() && status.value(0).toString() != u"queued")
            code = status.value(0).toString() == u"sent" ? 0 : 1;
    }
    if (code != 0) {
        printNextSteps(config, facility.facilityId, f.ownerPhone);
        return fail(
            QStringLiteral("Facility %1 was created (id %2), but the owner's password could "
                           "not be delivered by SMS; the owner can ask for a new one with "
                           "Reset Password.")
                .arg(f.name)
                .arg(facility.facilityId));
    }
    QTextStream out(stdout);
    out << (sms->waitsForRelay()
                ? QStringLiteral("Facility %1 was created (id %2); the owner's password is "
                                 "waiting in the SMS spool for the relay to send it to %3.")
                : QStringLiteral("Facility %1 was created (id %2); the owner's password was sent "
                                 "by SMS to %3."))
               .arg(f.name)
               .arg(facility.facilityId)
               .arg(f.ownerPhone)
        << Qt::endl;
    // The spool is a folder on this machine, not a phone: until a relay sends its messages on,
    // the person setting the facility up hands the first password to the owner. It is shown
    // here once and never written to a log.
    if (config.smsGateway == u"spool")
        out << QStringLiteral("The SMS gateway is the local spool (%1), so here is that password, "
                              "shown once: %2")
                   .arg(config.smsSpoolDir, password)
            << Qt::endl;
    printNextSteps(config, facility.facilityId, f.ownerPhone);
    return 0;
}
