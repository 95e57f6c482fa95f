// The cheapest answer QtHttpServer can give: one route, a fixed JSON envelope, no storage, no
// authentication. benchmarks/ratios.sh measures the facility server's requests against it.
#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QHttpServer server;
    const QByteArray envelope =
        R"({"status":"success","message":"","data":{"id":1,"name":"Bare Route"}})";
    const auto answer = [envelope] {
        QHttpServerResponse response("application/json; charset=utf-8", envelope);
        return response;
    };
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
