// The cheapest answer QtHttpServer can give: one route, a fixed answer from memory, no storage,
// no authentication. benchmarks/ratios.sh measures the facility server's requests against it.
//
// Usage: bare-route [--body FILE]
//   without --body, /bare answers a small fixed envelope; with it, /bare answers the bytes of
//   FILE (read once at start), with the headers the facility server sends on a JSON answer:
//   the floor of a list answer, serving its bytes without building them (benchmarks/floors.sh).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption bodyOption(QStringLiteral("body"),
                                        QStringLiteral("Answer the bytes of this file."),
                                        QStringLiteral("file"));
    options.addOption(bodyOption);
    options.process(app);

    QByteArray body = R"({"status":"success","message":"","data":{"id":1,"name":"Bare Route"}})";
    if (options.isSet(bodyOption)) {
        QFile file(options.value(bodyOption));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << file.fileName() << "\n";
            return 1;
        }
        body = file.readAll();
    }
    const bool json = options.isSet(bodyOption);
    const auto answer = [body, json] {
        QHttpServerResponse response("application/json; charset=utf-8", body);
        if (json) {
            // What the facility server adds to a JSON answer in its own language.
            response.addHeader("X-Content-Type-Options", "nosniff");
            response.addHeader("Vary", "Accept-Language");
        }
        return response;
    };
    QHttpServer server;
    server.route("/bare", QHttpServerRequest::Method::Get, answer);
    server.route("/bare", QHttpServerRequest::Method::Post, answer);
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    if (port == 0) {
        QTextStream(stderr) << "cannot listen on loopback\n";
        return 1;
    }
    QTextStream(stdout) << "listening on http://127.0.0.1:" << port << Qt::endl;
    return app.exec();
}
