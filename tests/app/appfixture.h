// What the application's flow tests share: an application context on a test server with a store
// of its own, waiting until it has no request out, signing the demo owner in, one request waited
// for, and the small texts that stub answers and request bodies are made of.
#pragma once

#include "authentication/authenticationstate.h"
#include "connection/localstore.h"
#include "connection/network.h"
#include "connection/settings.h"
#include "context/appcontext.h"
#include "payment/paymentsplit.h"
#include "providers/employeedata.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace appfixture {

/// Waits until `app` has no request out (each state clears its flag through it).
inline bool settled(AppContext* app, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(5);
    } while (app->network()->pending() > 0 && clock.elapsed() < timeoutMs);
    QCoreApplication::processEvents();
    return app->network()->pending() == 0;
}

/// A context that talks to `address`, with a fresh store file in `dir` (numbered by `storeNumber`).
inline AppContext* makeApp(const QString& address, const QTemporaryDir& dir, int& storeNumber,
                           QObject* parent) {
    auto* settings = new Settings;
    settings->setServerAddress(address);
    const QString path = dir.filePath(QStringLiteral("store-%1.json").arg(++storeNumber));
    return new AppContext(settings, new LocalStore(path), parent);
}

/// A server answer's body as the facility server writes it.
inline QByteArray envelope(const QString& status, const QString& message, const QJsonValue& data) {
    return QJsonDocument(QJsonObject{{"status", status}, {"message", message}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

/// Midnight of the day `fromToday` days from today, as the application sends a picked day.
inline QString dayText(int fromToday) {
    return QDate::currentDate().addDays(fromToday).toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(" 00:00:00.000");
}

/// One field of a form-encoded request body.
inline QString formField(const QByteArray& body, const QString& key) {
    return QUrlQuery(QString::fromUtf8(body).replace(QLatin1Char('+'), QLatin1Char(' ')))
        .queryItemValue(key, QUrl::FullyDecoded);
}

/// Cash pays the whole amount, as the payment sheet hands a split back.
inline QVariantMap cashSplit(const QString& amount) {
    const QVariantMap unused{{QStringLiteral("amount"), QStringLiteral("0")},
                             {QStringLiteral("mode"), QStringLiteral("Partial Payment")},
                             {QStringLiteral("selection"), false}};
    return {{QStringLiteral("cash"),
             QVariantMap{{QStringLiteral("amount"), amount},
                         {QStringLiteral("mode"), QStringLiteral("Full Amount")},
                         {QStringLiteral("selection"), true}}},
            {QStringLiteral("mobile"), unused},
            {QStringLiteral("card"), unused},
            {QStringLiteral("debt"), unused}};
}

/// Base of the tests that drive the application's states against a real tesmor-server on
/// loopback (and, where an answer no honest server gives is needed, a stub). The derived test
/// starts `m_server` in its initTestCase and deletes `m_app` when a test is done with it.
class ServerTest : public QObject {
protected:
    testsupport::TestServer m_server;
    QTemporaryDir m_dir;
    AppContext* m_app = nullptr;
    int m_storeNumber = 0;

    bool settled(int timeoutMs = 20000) { return appfixture::settled(m_app, timeoutMs); }

    /// A fresh context (and store) talking to `address`.
    void useServer(const QString& address) { m_app = makeApp(address, m_dir, m_storeNumber, this); }

    /// Signs the demo owner in through the sign-in state with `password` (the server's owner
    /// password when empty); the stored employee record, empty when refused.
    QJsonObject signIn(const QString& password = {}) {
        AuthenticationState state;
        state.setApp(m_app);
        state.setPhoneNumber(QString::fromLatin1(testsupport::ownerPhone));
        state.setPassword(password.isEmpty() ? m_server.ownerPassword() : password);
        state.login();
        settled();
        return m_app->store()->getLocalData(QStringLiteral("employee"));
    }

    /// A fresh context on the real server with the demo owner signed in.
    bool startSignedIn() {
        useServer(m_server.address());
        return !signIn().isEmpty();
    }

    /// The signed-in employee as stored.
    QJsonObject employee() const {
        return m_app->store()->getLocalData(QStringLiteral("employee"));
    }

    /// One POST, waited for.
    NetworkResult post(const QString& path, const FormBody& body) {
        NetworkResult answer;
        m_app->network()->postNetworkData(
            path, body, this, [] {}, [&](const NetworkResult& result) { answer = result; });
        settled();
        return answer;
    }

    /// One GET, waited for.
    NetworkResult get(const QString& path) {
        NetworkResult answer;
        m_app->network()->getNetworkData(
            path, this, [] {}, [&](const NetworkResult& result) { answer = result; });
        settled();
        return answer;
    }

    /// A new booking for the guest `phone`/`name` in `room` of `rate` for the nights from
    /// `first` to `last` days from today, paid in cash in full; the new ticket (empty when
    /// refused).
    QJsonObject bookInCash(const QJsonObject& rate, const QJsonObject& room, int first, int last,
                           const QString& phone, const QString& name) {
        const double cost =
            rate.value(QStringLiteral("price")).toString().toDouble() * (last - first);
        const QString amount = QString::number(cost, 'f', 1);
        const QJsonObject signedIn = employee();
        return post(QStringLiteral("booking/create"),
                    {{QStringLiteral("phoneNumber"), phone},
                     {QStringLiteral("customerName"), name},
                     {QStringLiteral("from"), QString()},
                     {QStringLiteral("to"), QString()},
                     {QStringLiteral("otherInformation"), QString()},
                     {QStringLiteral("paymentType"), payment::splitText(cashSplit(amount))},
                     {QStringLiteral("stayStartDate"), dayText(first)},
                     {QStringLiteral("stayEndDate"), dayText(last)},
                     {QStringLiteral("room_id"),
                      room.value(QStringLiteral("id")).toVariant().toString()},
                     {QStringLiteral("assignment"), QStringLiteral("Auto-Assigned Room")},
                     {QStringLiteral("stayDuration"), QString::number(last - first)},
                     {QStringLiteral("rate_id"),
                      rate.value(QStringLiteral("id")).toVariant().toString()},
                     {QStringLiteral("facility_id"), EmployeeData::facilityIdText(signedIn)},
                     {QStringLiteral("employee_id"), EmployeeData::idText(signedIn)},
                     {QStringLiteral("discount"), QStringLiteral("false")},
                     {QStringLiteral("cost"), amount}})
            .object();
    }

    /// The rate of the signed-in employee's facility with this name (empty when none).
    QJsonObject rateNamed(const QString& name) {
        const NetworkResult answer =
            get(QStringLiteral("rates/get/") + EmployeeData::facilityIdText(employee()));
        for (const QJsonValue& value : answer.list()) {
            if (value.toObject().value(QStringLiteral("name")).toString() == name)
                return value.toObject();
        }
        return {};
    }
};

} // namespace appfixture
