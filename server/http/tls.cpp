/*
 * Builds the server's TLS settings from a PEM certificate file and a PEM key file, trying the key
 * as RSA and then as EC, and fills `error` with one line and returns nothing when either file is
 * unreadable or does not parse.
 */
#include "http/tls.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

std::optional<QSslConfiguration> serverTls(const QString& certFile, const QString& keyFile,
                                           QString* error) {
    QFile cert(certFile);
    QFile key(keyFile);
    if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The TLS certificate or key cannot be read.");
        return std::nullopt;
    }
    const QSslCertificate certificate(&cert, QSsl::Pem);
    QSslKey privateKey(&key, QSsl::Rsa, QSsl::Pem);
    if (privateKey.isNull()) {
        // The RSA attempt has already read the file, so it is rewound before the EC attempt parses
        // it from the start.
        key.seek(0);
        privateKey = QSslKey(&key, QSsl::Ec, QSsl::Pem);
    }
    if (certificate.isNull() || privateKey.isNull()) {
        *error = QStringLiteral("The TLS certificate or key is not valid PEM.");
        return std::nullopt;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(privateKey);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    return tls;
}
