// The "Add Rooms" form's state: one room, or a run from a first to a last name (101 to 108,
// A1 to A8, Room 01 to Room 12), the names it will add, the request "rooms/create" and, on
// success, the reload of the rates page.
#pragma once

#include "context/screenstate.h"
#include "ratesstate.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

/// The rooms of a run, or why there is none.
struct RoomRun {
    QStringList names;
    QString error;
};

class AddRoomsState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The rate the rooms are added to; only the first non-empty record written is kept.
    Q_PROPERTY(QVariantMap rate READ rateMap WRITE setRate NOTIFY rateChanged)
    /// The rates page that reloads after the rooms were added.
    Q_PROPERTY(RatesState* refresh READ refresh WRITE setRefresh NOTIFY refreshChanged)
    /// "Rooms for Deluxe".
    Q_PROPERTY(QString title READ title NOTIFY rateChanged)
    /// Messages under the two fields; empty when valid.
    Q_PROPERTY(QString firstError READ firstError NOTIFY errorsChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY errorsChanged)

public:
    using ScreenState::ScreenState;

    /// Most rooms one run adds.
    static constexpr int maximumRun = 100;
    /// The names from `first` to `last` (blanks around them ignored): `first` alone when `last`
    /// is empty; else both end in digits after the same prefix, the last not below the first,
    /// the numbers as wide as the first's when it starts with a zero.
    static RoomRun roomRun(const QString& first, const QString& last);

    QVariantMap rateMap() const { return m_rate.toVariantMap(); }
    void setRate(const QVariantMap& rate);
    RatesState* refresh() const { return m_refresh; }
    void setRefresh(RatesState* refresh);
    QString title() const;
    QString firstError() const { return m_firstError; }
    QString lastError() const { return m_lastError; }

    /// What the form says under the fields as they are typed: "Adds 8 rooms: 101 to 108.",
    /// "Adds room 101.", or empty while the run is not yet one.
    Q_INVOKABLE static QString runText(const QString& first, const QString& last);
    /// "Add Rooms": checks the run and sends "rooms/create".
    Q_INVOKABLE void addRooms(const QString& first, const QString& last);

Q_SIGNALS:
    void rateChanged();
    void refreshChanged();
    void errorsChanged();
    /// The rooms were added: the sheet closes.
    void closeRequested();

protected:
    /// After a change of language: the texts made here are read again.
    void retranslate() override { Q_EMIT rateChanged(); }

private:
    void setErrors(const QString& first, const QString& last);

    QJsonObject m_rate;
    QPointer<RatesState> m_refresh;
    QString m_firstError;
    QString m_lastError;
};
