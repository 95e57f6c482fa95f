// `set-online on|off`: the owner's switch of the guests' booking page, from the command line.

#include "cli/commands.h"
#include "cli/console.h"
#include "config/serverconfig.h"
#include "domain/onlinebooking.h"
#include "store/database.h"

#include <QCommandLineParser>
#include <QTextStream>

// Returns 0 once the flag is set and a line naming the facility is printed; every refusal goes
// through fail, whose value is returned as the exit code.
int setOnlineCommand(const ServerConfig& config, const QString& onOff,
                     const QCommandLineParser& parser) {
    // Checked before the database is opened, so a word such as "yes" touches nothing.
    if (onOff != u"on" && onOff != u"off")
        return fail(QStringLiteral("set-online takes on or off."));
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    qint64 facilityId = 0;
    try {
        if (parser.isSet(QStringLiteral("facility"))) {
            bool ok = false;
            facilityId = parser.value(QStringLiteral("facility")).toLongLong(&ok);
            // toLongLong reports false on text such as "abc"; "0" and "-3" parse but are refused
            // by the sign check.
            if (!ok || facilityId <= 0)
                return fail(QStringLiteral("--facility must be a facility's id."));
        } else {
            // A 0 from soleFacility is taken to mean no facility or more than one, so the option
            // is then needed.
            facilityId = online::soleFacility(*db);
            if (facilityId == 0)
                return fail(QStringLiteral("This server has no facility or several; name one "
                                           "with --facility ID."));
        }
        // Holds either a Refusal or the facility's name, which the printed line shows before the
        // id.
        const Outcome<QString> set = online::setOfferedOnline(*db, facilityId, onOff == u"on");
        if (const Refusal* refusal = std::get_if<Refusal>(&set))
            return fail(refusal->message);
        // With "on", %2 appears twice, so the id fills both the text and the /book/ path.
        QTextStream(stdout) << (onOff == u"on"
                                    ? QStringLiteral("%1 (id %2) is offered online: guests book "
                                                     "at /book/%2.")
                                    : QStringLiteral("%1 (id %2) is no longer offered online."))
                                   .arg(std::get<QString>(set))
                                   .arg(facilityId)
                            << Qt::endl;
    } catch (const StoreError& e) {
        // Store errors from looking up the sole facility end here as well as those from setting
        // the flag.
        return fail(QStringLiteral("The facility could not be changed: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    return 0;
}
