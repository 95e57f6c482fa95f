// Parts of the server driven inside the test, where the test can hold the worker threads: a
// full password-hashing queue, the manager's reset, and the avatar studio.

#include "domain/accounts.h"
#include "domain/clock.h"
#include "domain/facilities.h"
#include "domain/passwords.h"
#include "http/endpoints.h"
#include "http/httpserver.h"
#include "media/avatarstudio.h"
#include "sms/smsgateway.h"
#include "store/database.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <optional>

namespace {
// Builds the server inside the test process: a SQLite database in a temporary directory with two
// facilities and one receptionist, then the SMS gateway, the shared serving state, the context and
// an HTTP server on a free port on localhost. Requests go over HTTP through a
// QNetworkAccessManager, while Accounts and AvatarStudio are also called directly. A single worker
// thread and a hashing queue of one let a test hold the only hashing thread with its own job, fill
// the queue, and see every other password check refused as busy. The slots share the database, so
// the reset counts and the receptionist's password change carry from one slot to the next.
const QString kOwnerPhone = QStringLiteral("255754100300");
const QString kOwnerPassword = QStringLiteral("Karibu-Nyumbani-7");
const QString kStaffPhone = QStringLiteral("255754100301");
const QString kStaffPassword = QStringLiteral("Mapokezi-Zamani-1");
// The second facility's owner is used only as an account of another facility, which a manager of
// the first may not reset.
const QString kOtherOwnerPhone = QStringLiteral("255754100400");
} // namespace

// The members are set up in initTestCase in the order they depend on one another: the database and
// clock first, then the gateway, the shared state, the context, which is given the config, the
// database, the gateway and the shared state, and last the server.
class InProcess : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    ServerConfig config;
    std::unique_ptr<Database> db;
    std::unique_ptr<FacilityClock> clock;
    std::unique_ptr<SmsGateway> sms;
    std::unique_ptr<SharedServing> shared;
    std::unique_ptr<ServerContext> context;
    std::unique_ptr<HttpServer> server;
    QNetworkAccessManager network;
    // Stays 0 until the server starts; start is given port 0 and returns the port it took, or 0 on
    // failure.
    quint16 port = 0;
    CreatedFacility facility;
    CreatedFacility otherFacility;
    qint64 staffId = 0;

    // Left at status 0 with an empty envelope when `wait` gives up on a reply.
    struct Answer {
        int status = 0;
        QJsonObject envelope;
    };
    QNetworkReply* post(const QString& path, const QUrlQuery& form) {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/app/facility/api/v1/%2").arg(port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    }
    // Runs the event loop for up to 30 seconds until the reply ends; on a timeout the default
    // Answer is returned and the reply is not scheduled for deletion. A body that is not a JSON
    // object gives an empty envelope.
    static Answer wait(QNetworkReply* reply) {
        if (!reply->isFinished() &&
            !QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000))
            return {};
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.envelope = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }
    // Always signs in with the owner's phone, whatever the password.
    QNetworkReply* signIn(const QString& password) {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("phoneNumber"), kOwnerPhone);
        form.addQueryItem(QStringLiteral("password"), password);
        return post(QStringLiteral("authentication/login"), form);
    }
    // Asks for a reset of the owner's password.
    QNetworkReply* reset() {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("phoneNumber"), kOwnerPhone);
        return post(QStringLiteral("authentication/reset"), form);
    }
    // Gives the first column of the first row as an integer, or -1 when there is no row; used for
    // ids and counts.
    qint64 scalar(const QString& statement) {
        Sql q(*db, statement);
        q.exec();
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    // Reads the spool's .sms files in reverse order of their names and returns the first whose
    // text begins with "To: ", the phone and a newline, or an empty string when none does.
    QString lastSmsTo(const QString& phone) {
        QDir spool(config.smsSpoolDir);
        for (const QString& name :
             spool.entryList({QStringLiteral("*.sms")}, QDir::Files, QDir::Name | QDir::Reversed)) {
            QFile f(spool.filePath(name));
            if (f.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(f.readAll());
                if (text.startsWith(QStringLiteral("To: ") + phone + u'\n'))
                    return text;
            }
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("tesmor.http.info=false"));
        QVERIFY(passwords::initialize());
        config.databasePath = dir.filePath(QStringLiteral("tesmor.sqlite"));
        config.imagesDir = dir.filePath(QStringLiteral("images"));
        config.smsSpoolDir = dir.filePath(QStringLiteral("sms"));
        // The minimal cost keeps hashing quick. One worker thread and a queue of one are what make
        // the busy answers in busyAnswersCountForNothing reachable.
        config.passwordCost = PasswordCost::TestOnlyMinimal;
        config.workerThreads = 1;
        config.hashingQueue = 1;
        QString error;
        db = Database::openSqlite(config.databasePath, &error);
        QVERIFY2(db, qPrintable(error));
        clock = std::make_unique<FacilityClock>(config.timezone);
        // Every password is hashed at the same minimal cost the server is set to.
        const auto hash = [](const QString& pw) {
            return passwords::hash(pw, PasswordCost::TestOnlyMinimal);
        };
        NewFacility lodge;
        lodge.name = QStringLiteral("Upendo Lodge");
        lodge.type = QStringLiteral("Lodge");
        lodge.ownerName = QStringLiteral("Upendo Massawe");
        lodge.ownerPhone = kOwnerPhone;
        lodge.ownerEmail = QStringLiteral("upendo@example.co.tz");
        auto created = createFacility(*db, *clock, lodge, hash(kOwnerPassword));
        QVERIFY(std::holds_alternative<CreatedFacility>(created));
        facility = std::get<CreatedFacility>(created);
        // The second facility is a copy of the first with its own name, owner, phone and email; it
        // only needs to exist.
        NewFacility other = lodge;
        other.name = QStringLiteral("Pwani Guest House");
        other.ownerName = QStringLiteral("Saidi Omari");
        other.ownerPhone = kOtherOwnerPhone;
        other.ownerEmail = QStringLiteral("saidi@example.co.tz");
        created = createFacility(*db, *clock, other, hash(kOwnerPassword));
        QVERIFY(std::holds_alternative<CreatedFacility>(created));
        otherFacility = std::get<CreatedFacility>(created);
        // The receptionist is written straight into the employees table of the first facility, in
        // a write of the database.
        db->write([&] {
            Sql(*db, QStringLiteral("INSERT INTO employees (facility_id, name, phone, level, "
                                    "password_hash, created_at) VALUES (:f, 'Rehema Kimaro', :p, "
                                    "'Receptionist', :h, 0)"))
                .bind(QStringLiteral(":f"), facility.facilityId)
                .bind(QStringLiteral(":p"), kStaffPhone)
                .bind(QStringLiteral(":h"), hash(kStaffPassword))
                .exec();
        });
        staffId =
            scalar(QStringLiteral("SELECT id FROM employees WHERE phone = '%1'").arg(kStaffPhone));

        // The context refers to the database, the gateway and the shared state, so all three are
        // made before it.
        sms = SmsGateway::create(config);
        shared = std::make_unique<SharedServing>(config);
        context = std::make_unique<ServerContext>(config, *db, *sms, *shared);
        server = std::make_unique<HttpServer>();
        registerEndpoints(*server, *context);
        // The endpoints are registered before start, so the first request already finds them.
        port = server->start(QHostAddress::LocalHost, 0, {}, {}, &error);
        QVERIFY2(port != 0, qPrintable(error));
    }

    void busyAnswersCountForNothing() {
        // The only hashing thread is held and the queue takes one password check: the first
        // sign-in waits in it, and everything after it is told the server is busy.
        QSemaphore gate;
        QSemaphore holding;
        // The job frees `holding` once it is running on the only hashing thread, then blocks on
        // `gate`; acquiring `holding` on the next line waits until the thread is taken.
        shared->hashing.start([&] {
            holding.release();
            gate.acquire();
        });
        holding.acquire();
        QNetworkReply* waiting = signIn(QStringLiteral("a wrong guess"));
        // The wrong guess sits in the queue and fills it, so every later password check is
        // refused.
        QTRY_COMPARE(shared->hashingQueued.load(), 1);
        for (int i = 0; i < 5; ++i) {
            const Answer busy = wait(signIn(kOwnerPassword));
            QCOMPARE(busy.status, 503);
            QCOMPARE(busy.envelope.value("message").toString(),
                     QStringLiteral("The server is busy. Please try again in a moment."));
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(wait(reset()).status, 503);
        gate.release();
        // Once the gate opens, the queued guess is checked and answered 401.
        QCOMPARE(wait(waiting).status, 401);

        // None of the busy answers was counted: not as a sign-in under way ...
        const Answer signedIn = wait(signIn(kOwnerPassword));
        QCOMPARE(signedIn.status, 200);
        // ... nor as a reset: the hour still has its three.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM password_resets")), 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(wait(reset()).status, 200);
        // The fourth reset is refused with 429.
        QCOMPARE(wait(reset()).status, 429);
    }

    // Calls Accounts directly: the receptionist signs in and gets a token, then the owner resets
    // her password, and the old token must be refused from then on.
    void managersResetTakesEffectAtOnce() {
        Accounts& accounts = context->accounts;
        const auto begun = accounts.beginSignIn(kStaffPhone, QStringLiteral("127.0.0.1"));
        QVERIFY(std::holds_alternative<Accounts::SignIn>(begun));
        const auto session =
            accounts.finishSignIn(std::get<Accounts::SignIn>(begun), {true, false}, {});
        QVERIFY(std::holds_alternative<QJsonObject>(session));
        const QString token = std::get<QJsonObject>(session).value("token").toString();
        // The token is accepted before the reset, so its refusal later comes from the reset.
        QVERIFY(std::holds_alternative<Actor>(accounts.authenticate(token)));
        // A reset asked for from the sign-in screen is waiting as well; the manager's replaces it.
        accounts.finishReset(
            Accounts::Reset{kStaffPhone, staffId, facility.facilityId},
            QStringLiteral("Pending-pass-1"),
            passwords::hash(QStringLiteral("Pending-pass-1"), PasswordCost::TestOnlyMinimal),
            [](const Outcome<QJsonObject>&) {});
        // Counts the receptionist's waiting passwords; the reset from the sign-in screen leaves
        // one.
        const QString pendingOfStaff =
            QStringLiteral("SELECT COUNT(*) FROM pending_passwords WHERE employee_id = %1")
                .arg(staffId);
        QCOMPARE(scalar(pendingOfStaff), 1);

        const Actor owner{facility.ownerId, facility.facilityId, Role::Owner, {}};
        const auto reset = accounts.beginManagerReset(owner, QString::number(staffId));
        QVERIFY(std::holds_alternative<Accounts::ManagerReset>(reset));
        const QString fresh = QStringLiteral("Fresh-pass-12");
        // The spool takes the message at once, so the answer comes before the call returns.
        std::optional<Outcome<QJsonObject>> done;
        accounts.finishManagerReset(std::get<Accounts::ManagerReset>(reset), fresh,
                                    passwords::hash(fresh, PasswordCost::TestOnlyMinimal),
                                    [&done](const Outcome<QJsonObject>& answer) { done = answer; });
        QVERIFY(done && std::holds_alternative<QJsonObject>(*done));
        QCOMPARE(std::get<QJsonObject>(*done).value("message").toString(),
                 QStringLiteral("The password of Rehema Kimaro was reset; the new one is waiting "
                                "in the SMS spool for the relay to send it."));

        // The session made before the reset is refused straight away, not when it would end.
        QVERIFY(std::holds_alternative<Refusal>(accounts.authenticate(token)));
        Sql stored(*db, QStringLiteral("SELECT password_hash FROM employees WHERE id = :id"));
        stored.bind(QStringLiteral(":id"), staffId).exec();
        QVERIFY(stored.next());
        // The stored hash now matches the new password and no longer the old one, and the waiting
        // password is gone.
        QVERIFY(passwords::verify(stored.value(0).toString(), fresh));
        QVERIFY(!passwords::verify(stored.value(0).toString(), kStaffPassword));
        QCOMPARE(scalar(pendingOfStaff), 0);
        // The newest message to the receptionist carries the new password.
        QVERIFY(lastSmsTo(kStaffPhone).contains(fresh));
    }

    void managersResetRefusals_data() {
        QTest::addColumn<QString>("who"); // owner, other, plus, words
        QTest::addColumn<int>("status");
        QTest::newRow("the owner") << "owner" << 403;
        QTest::newRow("an employee of another facility") << "other" << 404;
        QTest::newRow("an id with a sign") << "plus" << 404;
        QTest::newRow("no id at all") << "words" << 404;
    }
    void managersResetRefusals() {
        QFETCH(QString, who);
        QFETCH(int, status);
        const Actor owner{facility.ownerId, facility.facilityId, Role::Owner, {}};
        // The owner's own id is refused with 403. The other facility's owner, an id with a plus
        // sign and a word are each refused with 404, so no id outside the facility is reported as
        // existing.
        const QString id = who == u"owner"   ? QString::number(facility.ownerId)
                           : who == u"other" ? QString::number(otherFacility.ownerId)
                           : who == u"plus"  ? QStringLiteral("+%1").arg(staffId)
                                             : QStringLiteral("Rehema");
        const auto reset = context->accounts.beginManagerReset(owner, id);
        QVERIFY(std::holds_alternative<Refusal>(reset));
        QCOMPARE(std::get<Refusal>(reset).httpStatus, status);
    }

    void avatarStudioDrawsOffThisThreadAndKeepsWhatItDrew() {
        AvatarStudio studio(2, 1024 * 1024, 64);
        AvatarRequest avatar;
        avatar.name = QStringLiteral("Neema Kisanga");
        avatar.size = 256;
        avatar.bold = true;
        QList<AvatarStudio::Picture> got;
        // An empty picture would mean the studio was busy, which fails the test here.
        const auto keep = [&got](std::optional<AvatarStudio::Picture> picture) {
            QVERIFY(picture);
            got << *picture;
        };
        // Two at once are drawn once.
        studio.request(avatar, keep);
        studio.request(avatar, keep);
        // Both callbacks come on this thread, and drawn shows a single drawing served both.
        QTRY_COMPARE(got.size(), 2);
        QCOMPARE(studio.drawn(), 1);
        // Drawn on a worker, it is the same picture this thread draws, text included.
        QCOMPARE(got[0].png, renderAvatarPng(avatar));
        QCOMPARE(got[1].png, got[0].png);
        // Asked again later, it comes from the cache: the same bytes, nothing drawn.
        studio.request(avatar, keep);
        // No waiting here: a cached picture is given before request returns.
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[2].png, got[0].png);
        QCOMPARE(got[2].tag, got[0].tag);
        QCOMPARE(studio.drawn(), 1);
    }

    void avatarStudioHasBounds() {
        AvatarStudio studio(1, 40 * 1024, 4);
        int busy = 0;
        QList<QSize> sizes;
        // Twelve requests arrive at once and 2048 is larger than the studio draws.
        for (int i = 0; i < 12; ++i) {
            AvatarRequest avatar;
            avatar.name = QStringLiteral("Guest %1").arg(i);
            avatar.size = 2048; // held to 512
            studio.request(avatar, [&](std::optional<AvatarStudio::Picture> picture) {
                if (!picture)
                    return void(++busy);
                sizes << QImage::fromData(picture->png, "PNG").size();
            });
        }
        // Four may wait to be drawn; the rest are told the server is busy.
        QCOMPARE(busy, 8);
        QTRY_COMPARE(sizes.size(), 4);
        for (const QSize& size : std::as_const(sizes))
            QCOMPARE(size, QSize(512, 512));
        // The cache keeps no more than its bytes.
        for (int i = 0; i < 30; ++i) {
            AvatarRequest avatar;
            avatar.name = QStringLiteral("Visitor %1").arg(i);
            avatar.size = 128;
            bool done = false;
            studio.request(avatar, [&](std::optional<AvatarStudio::Picture>) { done = true; });
            QTRY_VERIFY(done);
        }
        QVERIFY(studio.cachedBytes() > 0);
        QVERIFY(studio.cachedBytes() <= 40 * 1024);
    }

    void cleanupTestCase() {
        // The server is stopped before the context its endpoints were registered with; the other
        // members go in reverse order of declaration.
        server.reset();
        context.reset();
    }
};

// Starts a QApplication, which QImage and the drawing of avatars can use.
QTEST_MAIN(InProcess)
#include "tst_inprocess.moc"
