#pragma once
// Rates and rooms brought in from a list (the `import-rooms` command's file): one room a row,
// each with its rate and the rate's nightly price. Every row is checked before anything is
// written, and everything is written in one transaction or nothing is.

#include "domain/result.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;
class FacilityClock;

namespace roomimport {

/// The most rooms one import adds.
inline constexpr int kMaxRows = 2000;

/// A row as read from the file (texts as written there), with its line number.
struct Row {
    int line = 0;
    QString rate;
    QString price;
    QString room;
    QString description;
};

/// What an import did, or would do on a dry run: one line per rate, then a summary; or, when it
/// was refused, one line per fault with its line number and nothing written.
struct Report {
    bool refused = false;
    QStringList lines;
};

/// The facility an import is for: `idText` when given (an existing facility), else the only
/// facility that is not the demo. Refused in words for the person at the terminal.
Outcome<qint64> facilityFor(Database& db, const QString& idText);

/// Checks every row against the others and the facility's rates and rooms, then (unless
/// `dryRun`) adds the new rates and the rooms. A rate named again must carry the same price, and
/// so must a rate of the facility with the same name (ignoring case), which is reused.
Report importRooms(Database& db, const FacilityClock& clock, qint64 facilityId,
                   const QList<Row>& rows, bool dryRun);

} // namespace roomimport
