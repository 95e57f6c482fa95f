// The one service through which the application talks to the facility server: it builds the
// address, form-encodes bodies, adds the session token, decodes the answer envelope, asks the
// root window to show the failure dialogs and hands every caller a NetworkResult.
#pragma once

#include "networkresult.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QSslError;
class LocalStore;
class Settings;

/// Form fields of a POST body, sent in this order.
using FormBody = QList<QPair<QString, QString>>;

class Network : public QObject {
    Q_OBJECT
    /// Requests sent and not yet answered.
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)
    /// A request without a complete answer after this many milliseconds fails (30 s).
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)

public:
    using Loading = std::function<void()>;
    using Handler = std::function<void(const NetworkResult&)>;

    /// Title of the dialog for a refused request.
    static QString refusedTitle();
    /// Title of the dialog for a request that could not be completed.
    static QString failedTitle();
    /// The fixed text shown when a request cannot be completed.
    static QString connectionFailureMessage(const QString& supportEmail);
    /// The text shown when the server's certificate is not trusted by this computer: `host` and
    /// what the TLS check found (`reason`).
    static QString untrustedCertificateMessage(const QString& host, const QString& reason);
    /// "key=value&..." with blanks as "+" and everything else that is reserved percent-encoded.
    static QByteArray formEncode(const FormBody& body);

    Network(Settings* settings, LocalStore* store, QObject* parent = nullptr);

    /// GET baseUrl + path. `loading` runs exactly once, before `handler`. `context` (required)
    /// is the asking object: once it is destroyed, neither callback runs.
    void getNetworkData(const QString& path, QObject* context, Loading loading, Handler handler);
    /// POST baseUrl + path with `body` form-encoded; otherwise as getNetworkData.
    void postNetworkData(const QString& path, const FormBody& body, QObject* context,
                         Loading loading, Handler handler);

    /// "base" + "/app/facility/api/v1/".
    QString baseUrl() const;
    int pending() const { return m_pending; }
    int timeout() const { return m_timeout; }
    /// Sent as Accept-Language with every request, so the server answers in the interface's
    /// language ("en" until told otherwise).
    QString language() const { return m_language; }
    void setLanguage(const QString& code) { m_language = code; }
    void setTimeout(int milliseconds);

Q_SIGNALS:
    /// The root window shows an alert dialog: `kind` is "failed" (the server refused; `message`
    /// is its text) or "error" (no answer; `message` is the connection-failure text).
    void alertRequested(const QString& kind, const QString& title, const QString& message);
    /// The server no longer knows the session this computer signs in with (another desk reset
    /// or blocked the employee, the server was moved): sent once for the first refusal of the
    /// session, after its one alert; the answers of requests sent with the same session that
    /// arrive later ask for no alert of their own.
    void sessionEnded(const QString& message);
    void pendingChanged();
    void timeoutChanged();

private:
    void send(const QString& path, const QByteArray* body, QObject* context, Loading loading,
              Handler handler);
    NetworkResult interpret(QNetworkReply* reply, bool timedOut,
                            const QList<QSslError>& sslErrors) const;
    /// Alerts for `result` of a request sent to `path` with the session `token`.
    void alertFor(const NetworkResult& result, int httpStatus, const QString& path,
                  const QString& token);
    void finish(const NetworkResult& result, const QPointer<QObject>& context,
                const Loading& loading, const Handler& handler);

    Settings* m_settings;
    LocalStore* m_store;
    QNetworkAccessManager* m_manager;
    int m_pending = 0;
    int m_timeout = 30000;
    QString m_language = QStringLiteral("en");
};
