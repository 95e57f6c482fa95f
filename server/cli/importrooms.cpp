// `import-rooms FILE [--facility ID] [--dry-run]`: a facility's rates and rooms from a CSV file
// with the header `rate,price,room` (and any other columns, such as `description`, read by their
// names), one room a line.

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/csvrows.h"
#include "config/serverconfig.h"
#include "domain/clock.h"
#include "domain/records.h"
#include "domain/roomimport.h"
#include "store/database.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace {

/// The largest file read: far more than any facility's rooms.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

/// The file's rows by the header's column names, or why they cannot be read.
std::optional<QList<roomimport::Row>> readRows(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Checked before readAll, so an oversized file is never loaded into memory. The message
    // reports the limit as 4 MB.
    if (file.size() > kMaxFileBytes) {
        *error = QStringLiteral("%1 is larger than %2 MB; no list of rooms is that long.")
                     .arg(path)
                     .arg(kMaxFileBytes / 1024 / 1024);
        return std::nullopt;
    }
    QString parseError;
    const QList<csv::Record> records = csv::parse(file.readAll(), &parseError);
    if (!parseError.isEmpty()) {
        *error = parseError;
        return std::nullopt;
    }
    // A zero-byte file, or one holding only blank lines, gives no records at all.
    if (records.isEmpty()) {
        *error = QStringLiteral("%1 is empty; its first line names the columns rate,price,room.")
                     .arg(path);
        return std::nullopt;
    }
    // Header names are trimmed and lowercased, so " Rate" matches rate. When a name repeats,
    // QHash::insert keeps the later column.
    QHash<QString, int> column;
    const QStringList header = records.first().fields;
    for (int i = 0; i < header.size(); ++i)
        column.insert(header.at(i).trimmed().toLower(), i);
    // Only these three columns are required; description is optional.
    for (const char* name : {"rate", "price", "room"}) {
        if (!column.contains(QLatin1String(name))) {
            *error = QStringLiteral("line %1: the header names no column \"%2\"; the first line "
                                    "names the columns rate,price,room (and others, such as "
                                    "description, if you like).")
                         .arg(records.first().line)
                         .arg(QLatin1String(name));
            return std::nullopt;
        }
    }
    // A missing column maps to index -1, and QStringList::value gives an empty string for that and
    // for any index past a short row. For example, the row "Deluxe,50000" yields an empty room,
    // and importRooms is left to judge it.
    auto value = [&column](const csv::Record& record, const char* name) {
        return record.fields.value(column.value(QLatin1String(name), -1));
    };
    QList<roomimport::Row> rows;
    // Starts at 1 to skip the header record.
    for (qsizetype i = 1; i < records.size(); ++i) {
        const csv::Record& r = records.at(i);
        rows << roomimport::Row{r.line, value(r, "rate"), value(r, "price"), value(r, "room"),
                                value(r, "description")};
    }
    return rows;
}

} // namespace

int importRoomsCommand(const ServerConfig& config, const QString& path, const QString& facility,
                       bool dryRun) {
    QString error;
    const auto rows = readRows(path, &error);
    if (!rows)
        return fail(error);
    // The data folders are made private only when the import will write.
    if (!dryRun)
        makeDataFoldersPrivate(config);
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    const FacilityClock clock(config.timezone);
    try {
        // Picks the facility from --facility. The returned Refusal carries the message shown to
        // the user.
        const Outcome<qint64> chosen = roomimport::facilityFor(*db, facility);
        if (const Refusal* refusal = std::get_if<Refusal>(&chosen))
            return fail(refusal->message);
        const qint64 facilityId = std::get<qint64>(chosen);
        const roomimport::Report report =
            roomimport::importRooms(*db, clock, facilityId, *rows, dryRun);
        // A refused import keeps none of the rows, and every refused line is printed to stderr
        // before the summary.
        if (report.refused) {
            QTextStream err(stderr);
            for (const QString& line : report.lines)
                err << line << Qt::endl;
            return fail(QStringLiteral("Nothing was imported: %1 %2 refused.")
                            .arg(report.lines.size())
                            .arg(report.lines.size() == 1 ? QStringLiteral("line was")
                                                          : QStringLiteral("lines were")));
        }
        QTextStream out(stdout);
        // Reached both after an import and after a dry run. The report lines follow, under the
        // facility's id and name.
        out << QStringLiteral("Facility %1 (%2):")
                   .arg(facilityId)
                   .arg(records::facility(*db, facilityId).value(QStringLiteral("name")).toString())
            << Qt::endl;
        for (const QString& line : report.lines)
            out << line << Qt::endl;
    } catch (const StoreError& e) {
        return fail(QStringLiteral("The rooms could not be imported: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    return 0;
}
