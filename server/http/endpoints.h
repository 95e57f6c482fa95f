#pragma once
// The API's routes. Each area registers its own (the *routes.cpp files, see routes.h); each
// handler decodes the request, has the guards check who asks and what ids they name, calls the
// domain and encodes the answer.

#include "http/servercontext.h"

#include <QString>

class HttpServer;

inline const QString kApiPrefix = QStringLiteral("/app/facility/api/v1/");

void registerEndpoints(HttpServer& server, ServerContext& context);
