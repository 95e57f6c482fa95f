// The "Bookings" page's state: its form, the date in its bar and the "Refresh" that fetches the
// facility's tickets again. The list itself is the shared one (TicketsData).
#pragma once

#include "context/screenstate.h"

class TicketsState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// "desktop" (three-column grid) or "mobile" (one column).
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY formChanged)
    /// " 5/3/2024": today when the page was made, set once.
    Q_PROPERTY(QString dateText READ dateText CONSTANT)

public:
    explicit TicketsState(QObject* parent = nullptr);

    QString form() const { return m_form; }
    void setForm(const QString& form);
    QString dateText() const { return m_dateText; }

    /// "Refresh": fetches the list again; every list redraws with the answer.
    Q_INVOKABLE void getTickets();

Q_SIGNALS:
    void formChanged();

private:
    QString m_form = QStringLiteral("desktop");
    QString m_dateText;
};
