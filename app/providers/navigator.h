// Navigation requests of the state objects. The root window owns the one navigation stack and
// turns these signals into screens; states never create windows themselves.
#pragma once

#include <QObject>
#include <QVariantMap>

class Navigator : public QObject {
    Q_OBJECT
    /// The screen that last replaced the whole stack ("SplashScreen", "Authentication",
    /// "Wrapper"); empty before the first.
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)

public:
    explicit Navigator(QObject* parent);

    QString screen() const { return m_screen; }

    /// Replaces the whole stack by `screen`, so "back" cannot return below it.
    Q_INVOKABLE void replaceAll(const QString& screen);
    /// Pushes `screen` (a QML component name) with the given properties.
    Q_INVOKABLE void push(const QString& screen, const QVariantMap& properties = {});
    Q_INVOKABLE void pop();
    /// Opens the ticket view on the ticket in focus (`TicketData`): "desktop" in the animated
    /// dialog at the top centre of the window, any other form as a pushed page.
    Q_INVOKABLE void openTicket(const QString& form);

Q_SIGNALS:
    void screenChanged();
    void replaceAllRequested(const QString& screen);
    void pushRequested(const QString& screen, const QVariantMap& properties);
    void popRequested();
    void ticketRequested(const QString& form);

private:
    QString m_screen;
};
