#pragma once
// The server's side of TLS, made from the PEM files named in the configuration's [tls].

#include <QSslConfiguration>
#include <QString>
#include <optional>

/// TLS 1.2 or later with the certificate of `certFile` and its key (RSA or EC) of `keyFile`;
/// clients are not asked for certificates. Nothing, with a one-line `error`, when a file cannot
/// be read or is not valid PEM.
std::optional<QSslConfiguration> serverTls(const QString& certFile, const QString& keyFile,
                                           QString* error);
