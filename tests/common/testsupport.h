// Test support shared by the application's tests (C++ and Qt Quick):
//   - isolateUserFolders(): a private HOME and XDG folders, so no test touches the user's files;
//   - makeCertificate(): a self-signed certificate for serving over TLS;
//   - startServing(): the one way every test starts a real tesmor-server and learns its address;
//   - TestServer: a real tesmor-server on a free loopback port with a fresh SQLite database,
//     seeded with the demo facility (owner phone 255754100200, password ownerPassword());
//   - StubServer: a raw TCP server for answers no honest server gives (not JSON, no charset,
//     a dropped connection, no answer at all).
// Link the CMake target `tesmor_testsupport`.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testsupport {

/// Points HOME and the XDG folders (the user's and the computer's configuration folders) at fresh
/// folders under `root` (call before anything reads QStandardPaths); the computer's settings
/// file names English, so tests read the English texts unless one chooses another language.
/// Returns false when a folder could not be made.
bool isolateUserFolders(const QString& root);

/// Makes a self-signed certificate for 127.0.0.1 and localhost with a key of `kind` ("rsa" or
/// "ec") as `folder`/server.crt and `folder`/server.key with the openssl program; false with what
/// openssl said when it failed.
bool makeCertificate(const QString& folder, const QString& kind, QByteArray* said);

/// The tesmor-server binary the tests run: $TESMOR_SERVER, else the one this build made.
QString serverBinary();

/// Starts the server in `process` with `tesmor-server --config CONFIG serve ARGUMENTS` and waits
/// until it says where it listens. Every test starts its real server this way. The server ends
/// with the test process, also when that crashes; `childSetup` (may be empty) runs in the server
/// process before the program starts (limits for a case). Gives the address
/// ("http://127.0.0.1:PORT", "https://…" when it serves TLS), or nothing with `error` saying why.
QString startServing(QProcess& process, const QString& configFile, const QStringList& arguments,
                     QString* error, const std::function<void()>& childSetup = {});

/// The demo owner's phone number that TestServer seeds.
inline constexpr const char* ownerPhone = "255754100200";

class TestServer {
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    /// Writes the config, seeds the demo data and starts serving; false with errorText() set
    /// when any step fails.
    bool start();
    void stop();

    /// "http://127.0.0.1:PORT" (no trailing slash) once started.
    QString address() const { return m_address; }
    QString ownerPassword() const { return m_ownerPassword; }
    /// The folder where the server writes its outgoing text messages (one file each).
    QString spoolDir() const;
    QString configPath() const;
    QString errorText() const { return m_error; }
    /// Everything the server wrote to stderr so far (for failure messages).
    QString log() const;

    /// Creates another facility, without rates or rooms, through the server's create-facility
    /// command (as an owner setting up from the packages does); its owner's first password, or
    /// nothing with errorText() set.
    QString createFacility(const QString& name, const QString& ownerPhone);

    /// The server binary: $TESMOR_SERVER, else the one this build made.
    static QString binary() { return serverBinary(); }

private:
    bool runToEnd(const QStringList& arguments, int timeoutMs, QByteArray* output = nullptr);

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QString m_address;
    QString m_ownerPassword;
    QString m_error;
};

class StubServer : public QObject {
    Q_OBJECT

public:
    enum class Mode {
        Answer, ///< send the prepared bytes, then close
        Drop,   ///< close the connection as soon as the request has arrived
        Silent, ///< never answer, keep the connection open
    };

    explicit StubServer(QObject* parent = nullptr);

    /// "http://127.0.0.1:PORT".
    QString address() const;
    void answer(const QByteArray& rawResponse);
    /// An HTTP/1.1 answer with the given status, Content-Type (none when empty) and body.
    void answerHttp(int status, const QByteArray& contentType, const QByteArray& body);
    void setMode(Mode mode) { m_mode = mode; }

    /// The last request as received: request line, headers and body.
    QByteArray lastRequest() const { return m_lastRequest; }
    /// The body of the last request.
    QByteArray lastBody() const;
    /// A header of the last request (case-insensitive name), empty when absent.
    QByteArray lastHeader(const QByteArray& name) const;
    int requestCount() const { return m_requestCount; }

Q_SIGNALS:
    void requestReceived();

private:
    void onConnection();

    QTcpServer m_server;
    Mode m_mode = Mode::Answer;
    QByteArray m_response;
    QByteArray m_lastRequest;
    int m_requestCount = 0;
};

} // namespace testsupport
