// The statement class: binding values, running, reading rows, through SQLite's own interface
// or through QtSql.

#include "store/database.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <sqlite3.h>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

Sql::Sql(Database& db, const QString& statement)
    : m_db(db) {
    // A cached statement is used when acquire gives one. When the cache is full or the same text
    // is already in use, acquire gives null, and a statement owned by this object is prepared and
    // dropped with it.
    m_entry = db.acquire(statement);
    if (m_entry) {
        m_query = m_entry->query.get();
        m_native = m_entry->native.get();
        return;
    }
    if (db.m_sqlite) {
        m_ownNative = db.prepareNative(statement);
        m_native = m_ownNative.get();
        return;
    }
    m_ownQuery = db.newQuery();
    ++db.m_prepared;
    if (!m_ownQuery->prepare(statement))
        throw StoreError::from(QStringLiteral("cannot prepare a statement"),
                               m_ownQuery->lastError());
    m_query = m_ownQuery.get();
}

Sql::~Sql() {
    // Owned statements go away with their unique_ptr members, so only a cached entry is reset and
    // handed back here.
    if (!m_entry)
        return;
    // Ends the statement's read (SQLite keeps a snapshot open until then) but keeps it
    // prepared for the next caller.
    if (m_native) {
        sqlite3_reset(m_native->stmt);
        sqlite3_clear_bindings(m_native->stmt);
    } else {
        m_query->finish();
    }
    // Clearing inUse lets acquire hand this entry to the next Sql with the same text.
    m_entry->inUse = false;
}

void Sql::failNative(const char* doing) const {
    // The error is taken from the connection first. The statement is then reset so it can run
    // again after the exception leaves.
    const QByteArray text(sqlite3_sql(m_native->stmt));
    const StoreError error = StoreError::fromSqlite(
        QStringLiteral("%1 (%2…)").arg(QLatin1String(doing), QString::fromUtf8(text.left(60))),
        m_db.m_sqlite);
    sqlite3_reset(m_native->stmt);
    throw error;
}

Sql& Sql::bind(const QString& placeholder, const QVariant& value) {
    if (!m_native) {
        // A cached QtSql statement remembers each name bound, so that acquire can bind each one to
        // NULL for the next user.
        if (m_entry && !m_entry->boundNames.contains(placeholder))
            m_entry->boundNames << placeholder;
        // A QString that happens to be null means "no text", not SQL NULL; NULL is bound as an
        // empty QVariant on purpose.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            m_query->bindValue(placeholder, QStringLiteral(""));
        else
            m_query->bindValue(placeholder, value);
        return *this;
    }
    sqlite3_stmt* stmt = m_native->stmt;
    // SQLite refuses new bindings on a statement that was stepped and not reset, so binding after
    // a run resets it and sets the row state back to None.
    if (m_rows != Rows::None) { // values change only between runs
        sqlite3_reset(stmt);
        m_rows = Rows::None;
    }
    const int index = sqlite3_bind_parameter_index(stmt, placeholder.toUtf8().constData());
    // sqlite3_bind_parameter_index gives 0 when the name, ':' prefix included, is not in the
    // statement.
    if (index == 0)
        throw StoreError(QStringLiteral("the statement has no placeholder %1 (%2…)")
                             .arg(placeholder, QString::fromUtf8(sqlite3_sql(stmt)).left(60)));
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case QMetaType::QString: {
        // A null QString is an empty text, as above.
        const QByteArray text = static_cast<const QString*>(value.constData())->toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because text is a local that ends with
        // this case.
        rc = sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        rc = sqlite3_bind_int64(stmt, index, qint64(value.toULongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray* bytes = static_cast<const QByteArray*>(value.constData());
        // A null QByteArray binds SQL NULL, while an empty non-null one binds a zero-length blob.
        rc = bytes->isNull() ? sqlite3_bind_null(stmt, index)
                             : sqlite3_bind_blob(stmt, index, bytes->constData(),
                                                 int(bytes->size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        if (value.isNull()) {
            rc = sqlite3_bind_null(stmt, index);
            break;
        }
        // Other types, such as dates, are bound as their QVariant text.
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        failNative("cannot bind a value");
    return *this;
}

bool Sql::step() {
    // Any result other than a row or done throws through failNative, so control never reaches the
    // end of the function.
    switch (sqlite3_step(m_native->stmt)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        failNative("statement failed");
    }
}

Sql& Sql::exec() {
    ++m_db.m_executed;
    if (m_native) {
        // exec resets first, so a statement run again starts over even when its earlier rows were
        // not all read.
        sqlite3_reset(m_native->stmt);
        m_rows = Rows::None;
        // The first step runs the statement; its row, if any, is the first `next` returns.
        m_rows = step() ? Rows::First : Rows::Done;
        return *this;
    }
    if (!m_query->exec())
        throw StoreError::from(
            QStringLiteral("statement failed (%1…)").arg(m_query->lastQuery().left(60)),
            m_query->lastError());
    return *this;
}

bool Sql::next() {
    if (!m_native)
        return m_query->next();
    // Rows records where the native run stands. None is before exec, First means exec's step found
    // a row not yet handed out, Reading means a row is current, and Done is after the last row.
    switch (m_rows) {
    case Rows::First:
        m_rows = Rows::Reading;
        return true;
    case Rows::Reading:
        if (step())
            return true;
        m_rows = Rows::Done;
        return false;
    case Rows::None:
    case Rows::Done:
        return false;
    }
    return false;
}

QVariant Sql::value(int index) const {
    if (!m_native)
        return m_query->value(index);
    // Columns are readable only in Reading. Before next, after the end or out of range, the result
    // is an invalid QVariant.
    if (m_rows != Rows::Reading || index < 0 || index >= m_native->columns.size())
        return {};
    sqlite3_stmt* stmt = m_native->stmt;
    // The types QtSql's SQLite driver gives, so that both paths read alike.
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_NULL:
        // NULL comes back as a null QVariant of type QString, not as an invalid one.
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(stmt, index);
        return QVariant(
            QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt, index)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, index)));
    }
    }
}

std::optional<QByteArrayView> Sql::utf8(int index) const {
    // Gives a view straight into SQLite's buffer, valid only until the next step, reset or
    // finalize. It is empty for columns that are not text and on the QtSql path.
    if (!m_native || m_rows != Rows::Reading || index < 0 || index >= m_native->columns.size())
        return std::nullopt;
    sqlite3_stmt* stmt = m_native->stmt;
    if (sqlite3_column_type(stmt, index) != SQLITE_TEXT)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    return QByteArrayView(text, sqlite3_column_bytes(stmt, index));
}

qint64 Sql::integer(int index) const {
    if (!m_native)
        return m_query->value(index).toLongLong();
    if (m_rows != Rows::Reading || index < 0 || index >= m_native->columns.size())
        return 0;
    // A column that is not an integer goes through value, so the text "12" becomes 12 as QVariant
    // converts it.
    if (sqlite3_column_type(m_native->stmt, index) != SQLITE_INTEGER)
        return value(index).toLongLong(); // as a QVariant would convert it
    return sqlite3_column_int64(m_native->stmt, index);
}

bool Sql::isNull(int index) const {
    if (!m_native)
        return m_query->value(index).isNull();
    if (m_rows != Rows::Reading || index < 0 || index >= m_native->columns.size())
        return true;
    return sqlite3_column_type(m_native->stmt, index) == SQLITE_NULL;
}

QVariant Sql::value(const char* column) const {
    if (!m_native)
        return m_query->value(QLatin1String(column));
    const QList<QByteArray>& columns = m_native->columns;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Names match without regard to case, against column names whose double quotes were
        // stripped when the statement was prepared. An unknown name logs a warning and gives an
        // invalid QVariant.
        if (qstricmp(columns[i].constData(), column) == 0)
            return value(int(i));
    }
    qCWarning(lcStore) << "no column" << column << "in" << sqlite3_sql(m_native->stmt);
    return {};
}

int Sql::rowsAffected() const {
    // sqlite3_changes belongs to the connection. It reports the last INSERT, UPDATE or DELETE run
    // on it, which need not be this statement.
    return m_native ? sqlite3_changes(m_db.m_sqlite) : m_query->numRowsAffected();
}

qint64 Sql::insertedId() {
    if (m_native) {
        // The id is the first column of the row that RETURNING id gives; next hands out the row
        // exec already stepped to.
        if (!next())
            throw StoreError(
                QStringLiteral("an insert whose id is needed must end with RETURNING id"));
        const qint64 id = sqlite3_column_int64(m_native->stmt, 0);
        // Done with it: an INSERT … RETURNING not stepped to its end is still a write under
        // way on the connection.
        sqlite3_reset(m_native->stmt);
        m_rows = Rows::Done;
        return id;
    }
    if (!m_query->isSelect() || !m_query->next())
        throw StoreError(QStringLiteral("an insert whose id is needed must end with RETURNING id"));
    const qint64 id = m_query->value(0).toLongLong();
    // Done with it: on SQLite an INSERT … RETURNING not stepped to its end is still a write
    // under way on the connection.
    m_query->finish();
    return id;
}

QString Sql::idList(const QList<qint64>& ids) {
    QString text;
    // Reserves about eight characters per id. Ids 1, 2 and 3 give "[1,2,3]", and an empty list
    // gives "[]".
    text.reserve(ids.size() * 8 + 2);
    text += u'[';
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += u',';
        text += QString::number(ids[i]);
    }
    text += u']';
    return text;
}
