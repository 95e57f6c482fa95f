/*
 * Parses tesmor-server's command line and hands control to exactly one command function, whose
 * return value becomes the exit code. runServerCli first prepares the environment for a Qt GUI
 * application with no display, then declares every option and the single positional command word.
 * It checks the command word and its argument count before it loads the configuration, so a
 * mistyped command is reported even without a valid --config. Only after the configuration loads
 * and libsodium initialises does it dispatch. Each command gets the loaded ServerConfig, and some
 * also read their own options from the parser.
 */
#include "cli/commandline.h"

#include "cli/commands.h"
#include "cli/console.h"
#include "config/serverconfig.h"
#include "domain/passwords.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <unistd.h>

int runServerCli(int argc, char** argv) {
    // The server never shows a window; QtGui is only used to draw pictures and avatars.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a login session Qt would pick this same folder itself, with a warning on stderr.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QStringLiteral("/tmp/runtime-%1").arg(::getuid()).toLocal8Bit());
    // Set before the application object exists, so every log line, including any printed while it
    // starts, carries a timestamp and its logging category.
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-ddTHH:mm:ss.zzz} %{category} %{message}"));
    // A QGuiApplication rather than a QCoreApplication because drawing pictures needs QtGui. Qt
    // reads QT_QPA_PLATFORM here to choose its platform plugin, so the offscreen setting above
    // must come first.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tesmor-server"));
    // --version prints this string.
    QCoreApplication::setApplicationVersion(QStringLiteral(TESMOR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The Tesmor facility server.\n\nCommands:\n  serve            answer the staff application "
        "until SIGINT or SIGTERM\n  seed-demo        create the demo facility (once)\n  "
        "create-facility  create a facility and its owner (asks for what the options do not "
        "give);\n"
        "                 the owner's first password goes by SMS\n  "
        "backup [FILE]    copy the SQLite database to FILE while the server runs; without FILE\n"
        "                 into the [backup] folder, keeping its newest [backup] keep copies\n  "
        "restore FILE     put a backup back in place of the database (the server stopped)\n  "
        "migrate          apply the schema's pending migrations (--dry-run: only list them;\n"
        "                 --backup-first: a backup into the [backup] folder before any change)\n  "
        "copy-to-postgres --to TARGET  copy the SQLite database's books into an empty PostgreSQL\n"
        "                 database (TARGET: its configuration file, or a postgresql:// address)\n  "
        "import-rooms FILE  add rates and rooms from a CSV file with the header rate,price,room\n"
        "                 (--facility ID, --dry-run: only check and report)\n  "
        "set-online on|off  offer the facility's booking page to guests, or stop (--facility)\n  "
        "relay-sms        send the SMS spool through the provider of [sms] url, until stopped\n"
        "                 (--once: one pass; --status: what waits and what failed)"));
    // Adds -h, --help and -?, handled by the isSet("help") check below.
    parser.addHelpOption();
    parser.addVersionOption();
    // Declared optional here but refused further down when missing, after the command word has
    // been checked.
    parser.addOption({QStringLiteral("config"), QStringLiteral("The INI configuration file."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("name"),
                      QStringLiteral("create-facility: the facility's name."),
                      QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("type"),
         QStringLiteral("create-facility: the kind of property (Hotel, Lodge, Guest House)."),
         QStringLiteral("T")});
    parser.addOption({QStringLiteral("location"),
                      QStringLiteral("create-facility: where the facility is (town, region)."),
                      QStringLiteral("L")});
    parser.addOption({QStringLiteral("owner-name"),
                      QStringLiteral("create-facility: the owner's name."), QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("owner-phone"),
         QStringLiteral("create-facility: the owner's phone, 12 digits starting with 255."),
         QStringLiteral("P")});
    parser.addOption({QStringLiteral("owner-email"),
                      QStringLiteral("create-facility: the owner's e-mail."), QStringLiteral("E")});
    parser.addOption({QStringLiteral("checkout-time"),
                      QStringLiteral("create-facility: default check-out time (default 10:00)."),
                      QStringLiteral("HH:MM")});
    // The default "1" means value("workers") is never empty, so the toInt check below also passes
    // when --workers is absent.
    parser.addOption({QStringLiteral("workers"),
                      QStringLiteral("serve: run N server processes on one port (default 1)."),
                      QStringLiteral("N"), QStringLiteral("1")});
    // Built as a separate object so that it can be hidden from --help before being added.
    QCommandLineOption workerPort(QStringLiteral("worker-port"),
                                  QStringLiteral("Internal: serve as a worker of serve --workers."),
                                  QStringLiteral("PORT"));
    workerPort.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(workerPort);
    parser.addOption({QStringLiteral("dry-run"),
                      QStringLiteral("migrate, import-rooms: check and report, change nothing.")});
    parser.addOption({QStringLiteral("facility"),
                      QStringLiteral("import-rooms, set-online: the facility's id (needed when "
                                     "the server holds several facilities)."),
                      QStringLiteral("ID")});
    parser.addOption({QStringLiteral("backup-first"),
                      QStringLiteral("migrate: back the database up into the [backup] folder "
                                     "before applying any migration.")});
    parser.addOption({QStringLiteral("to"),
                      QStringLiteral("copy-to-postgres: the PostgreSQL configuration file or "
                                     "postgresql:// address (never with a password)."),
                      QStringLiteral("TARGET")});
    parser.addOption(
        {QStringLiteral("once"), QStringLiteral("relay-sms: send what is due once, then end.")});
    parser.addOption({QStringLiteral("status"),
                      QStringLiteral("relay-sms: list the waiting and the failed messages.")});
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("serve, seed-demo, create-facility, backup, restore, migrate, "
                       "import-rooms, set-online, copy-to-postgres or relay-sms"));
    // parse() rather than process(), so an unknown option or a missing option value is reported
    // through fail with the program's prefix and exit code 1.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    // showHelp and showVersion both print and end the process, so nothing after them runs.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    const bool takesArgument = command == u"backup" || command == u"restore" ||
                               command == u"import-rooms" || command == u"set-online";
    // backup alone writes into the configured backup folder.
    const bool mayOmitArgument = command == u"backup";
    // backup, restore, import-rooms and set-online expect two positional words, every other
    // command one, and backup may also stand alone. For example, "backup" gives size 1 and passes,
    // "restore" alone gives 1 instead of 2 and fails, "serve now" gives 2 instead of 1 and fails,
    // and no words at all gives 0 and fails.
    if (positional.size() != (takesArgument ? 2 : 1) &&
        !(mayOmitArgument && positional.size() == 1))
        return fail(QStringLiteral("Give exactly one command: serve, seed-demo, create-facility, "
                                   "backup [FILE], restore FILE, migrate, import-rooms FILE, "
                                   "set-online on|off, copy-to-postgres --to TARGET or relay-sms "
                                   "(see --help)."));
    // Runs after the count check, so "foo" alone fails here as unknown, while "foo bar" already
    // failed above with the count message.
    if (command != u"serve" && command != u"seed-demo" && command != u"create-facility" &&
        command != u"backup" && command != u"restore" && command != u"migrate" &&
        command != u"import-rooms" && command != u"set-online" && command != u"copy-to-postgres" &&
        command != u"relay-sms")
        return fail(QStringLiteral("Unknown command \"%1\" (see --help).").arg(command));
    // Every command needs the configuration, including the ones that never open the database.
    if (!parser.isSet(QStringLiteral("config")))
        return fail(QStringLiteral("--config FILE is required."));
    QString error;
    const auto config = ServerConfig::load(parser.value(QStringLiteral("config")), &error);
    if (!config)
        return fail(error);
    // No command runs unless this succeeds.
    if (!passwords::initialize())
        return fail(QStringLiteral("libsodium cannot be initialised."));

    if (command == u"serve") {
        bool ok = false;
        const int workers = parser.value(QStringLiteral("workers")).toInt(&ok);
        // Bounds the number of server processes to 1–64.
        if (!ok || workers < 1 || workers > 64)
            return fail(QStringLiteral("--workers must be a number from 1 to 64."));
        // A worker port takes precedence over --workers, so a worker process never starts workers
        // of its own.
        if (parser.isSet(QStringLiteral("worker-port"))) {
            const uint port = parser.value(QStringLiteral("worker-port")).toUInt(&ok);
            // Port 0 is refused because serve treats a worker port of 0 as "not a worker". The
            // upper bound makes the cast to quint16 below lossless.
            if (!ok || port == 0 || port > 65535)
                return fail(QStringLiteral("--worker-port must be a port number."));
            return serve(*config, quint16(port));
        }
        // With one worker, the plain serve below runs in this process instead.
        if (workers > 1)
            return serveWithWorkers(*config, workers);
        return serve(*config);
    }
    if (command == u"seed-demo")
        return seedDemoCommand(*config);
    // A size of 1 can only mean backup without FILE, because the count check above allowed no
    // other case.
    if (command == u"backup")
        return positional.size() == 1 ? backupIntoFolder(*config)
                                      : backup(*config, positional.at(1));
    // value("to") is empty when --to is missing, and copyToPostgres refuses an empty target.
    if (command == u"copy-to-postgres")
        return copyToPostgres(*config, parser.value(QStringLiteral("to")));
    // at(1) exists because the count check required two positional words for restore.
    if (command == u"restore")
        return restore(*config, positional.at(1));
    if (command == u"set-online")
        return setOnlineCommand(*config, positional.at(1), parser);
    // Tested before plain migrate, so --backup-first takes this path and --dry-run is not passed
    // on.
    if (command == u"migrate" && parser.isSet(QStringLiteral("backup-first")))
        return migrateWithBackup(*config);
    if (command == u"relay-sms")
        return relaySmsCommand(*config, parser.isSet(QStringLiteral("once")),
                               parser.isSet(QStringLiteral("status")));
    if (command == u"migrate")
        return migrate(*config, parser.isSet(QStringLiteral("dry-run")));
    if (command == u"import-rooms")
        return importRoomsCommand(*config, positional.at(1),
                                  parser.value(QStringLiteral("facility")),
                                  parser.isSet(QStringLiteral("dry-run")));
    // After the checks above, create-facility is the only command that can reach this line. It
    // reads its --name, --owner-phone and other options from the parser itself.
    return createFacilityCommand(*config, parser);
}
