// The guests' booking page, outside the staff API: /book/ID (the facility and the dates form;
// with ?arrival=&departure= the rooms free for the stay and the booking form), POST /book/ID
// (books, then sends the guest to the answer page), /book/ID/b/TOKEN (the answer page) and
// /book/page.css. Answers are HTML with strict security headers; nothing here needs a session.

#include "http/httpserver.h"
#include "http/routes.h"
#include "http/servercontext.h"
#include "sms/smsgateway.h"
#include "web/bookingpages.h"
#include "web/formtoken.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

// kNoStore is for pages that carry a form token or a booking's answer; kPageCache lets the plain
// facility page be kept for 300 seconds.
constexpr QByteArrayView kNoStore = "no-store";
constexpr QByteArrayView kPageCache = "public, max-age=300";

// Every HTML answer gets the same headers: the policy allows only same-origin styles, images and
// form targets and forbids framing. Vary is set because the language can come from
// Accept-Language.
Reply htmlReply(int status, const QString& html, QByteArrayView cacheControl) {
    Reply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = html.toUtf8();
    auto add = [&reply](const char* name, const QByteArray& value) {
        reply.headers.append({QByteArray(name), value});
    };
    add("Content-Security-Policy",
        "default-src 'self'; img-src 'self'; style-src 'self'; form-action 'self'; "
        "frame-ancestors 'none'; base-uri 'none'; object-src 'none'");
    add("X-Frame-Options", "DENY");
    add("Referrer-Policy", "no-referrer");
    add("Cache-Control", cacheControl.toByteArray());
    add("Vary", "Accept-Language");
    return reply;
}

/// "12" → 12; "12/b/TOKEN" → 12 and the token; anything else: id 0.
struct Address {
    // Stays 0 when the argument does not match, which callers answer with a not-found page.
    qint64 facilityId = 0;
    QString token;
    // True only when the /b/TOKEN part is present, even if the token is empty.
    bool answer = false;
};
Address addressOf(const QString& argument) {
    // The id has no leading zero and at most 18 digits, so toLongLong always fits a qint64; the
    // token is 1 to 64 characters of letters, digits, '_' and '-'. Example: "12/b/x_9" gives 12,
    // "x_9", answer; "012" or "12/" gives id 0.
    static const QRegularExpression form(
        QStringLiteral("^([1-9][0-9]{0,17})(?:/b/([A-Za-z0-9_-]{1,64}))?$"));
    const auto m = form.match(argument);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toLongLong(), m.captured(2), m.hasCaptured(2)};
}

web::PageContext contextOf(ServerContext& c, const Request& r, qint64 facilityId) {
    web::PageContext page;
    // A lang query item wins over a lang form field; whichever is chosen, it goes to languageFor
    // along with Accept-Language.
    page.language =
        web::languageFor(r.acceptLanguage, r.query.queryItemValue(QStringLiteral("lang")).isEmpty()
                                               ? r.field(QStringLiteral("lang"))
                                               : r.query.queryItemValue(QStringLiteral("lang")));
    // The base path for the page's links and for the answer's redirect.
    page.address = QStringLiteral("/book/%1").arg(facilityId);
    page.today = c.clock.today();
    page.settings = &c.config.online;
    return page;
}

// Text that is not an ISO date gives a null QDate, passed on as is.
online::StayDays daysOf(const web::FormValues& values) {
    return {QDate::fromString(values.arrival, Qt::ISODate),
            QDate::fromString(values.departure, Qt::ISODate)};
}

QString publicBase(const ServerConfig& config) {
    if (!config.online.publicAddress.isEmpty())
        return config.online.publicAddress;
    const QString host = config.listenAddress.protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + config.listenAddress.toString() + u']'
                             : config.listenAddress.toString();
    return QStringLiteral("%1://%2:%3")
        .arg(config.tlsEnabled() ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(config.listenPort);
}

/// A post that a page of another site made the browser send.
bool crossSite(const Request& r) {
    // Sec-Fetch-Site decides first; the Origin header is compared only when the fetch site is not
    // "cross-site".
    if (r.fetchSite == "cross-site")
        return true;
    // Browsers send "null" under the page's no-referrer policy; Sec-Fetch-Site and the form
    // token speak for those.
    if (r.origin.isEmpty() || r.origin == "null")
        return false;
    const QUrl origin(QString::fromLatin1(r.origin));
    const QString authority =
        origin.port() < 0 ? origin.host() : origin.host() + u':' + QString::number(origin.port());
    // An Origin with no host counts as cross-site.
    return origin.host().isEmpty() ||
           authority.compare(QString::fromLatin1(r.host), Qt::CaseInsensitive) != 0;
}

/// The offers page for what the guest sent, with `message` (may be empty) and a fresh token.
Reply offersReply(ServerContext& c, const web::PageContext& page, const web::FormValues& values,
                  qint64 facilityId, int status, const QString& message) {
    // Any refusal other than not-offered still shows the facility's form. The refusal's own text
    // is used only when the caller gave none, and its status only when the caller passed 200:
    // book's 403 stays 403.
    Outcome<online::FacilityPage> offers = c.online.offers(facilityId, daysOf(values));
    QString shown = message;
    if (const Refusal* refusal = std::get_if<Refusal>(&offers)) {
        if (refusal->message == QLatin1String(online::refusal::kNotOffered))
            return htmlReply(404, web::plainPage(page.language, "not-offered-title", "not-offered"),
                             "no-cache");
        if (shown.isEmpty())
            shown = web::refusalText(page.language, *refusal, c.config.online);
        if (status == 200)
            status = refusal->httpStatus;
        // The offers are replaced by the plain facility page, so the guest can choose other dates.
        offers = c.online.page(facilityId);
        if (isRefusal(offers))
            return htmlReply(404, web::plainPage(page.language, "not-offered-title", "not-offered"),
                             "no-cache");
    }
    // A fresh token is issued on every render, so a refused post comes back with a new one for the
    // next try.
    const QString token = web::issueFormToken(c.online.formKey(), facilityId, c.clock.nowMs());
    return htmlReply(
        status, web::offersPage(std::get<online::FacilityPage>(offers), page, values, token, shown),
        kNoStore);
}

web::FormValues valuesOf(const Request& r, bool fromForm) {
    // Each value is cut to a fixed length; the query is fully decoded, while form fields come as
    // r.field gives them.
    auto value = [&](const char* key, int most) {
        const QString k = QLatin1String(key);
        return (fromForm ? r.field(k) : r.query.queryItemValue(k, QUrl::FullyDecoded)).left(most);
    };
    web::FormValues v;
    v.arrival = value("arrival", 10);
    v.departure = value("departure", 10);
    // Up to 19 characters, enough for any qint64; text that is not a number gives 0.
    v.rateId = value("rate", 19).toLongLong();
    v.name = value("name", 200);
    v.phone = value("phone", 40);
    v.from = value("from", 200);
    v.to = value("to", 200);
    return v;
}

// One address serves three pages: the answer page when /b/TOKEN is present, the offers page when
// arrival or departure is in the query, otherwise the facility page.
void servePage(ServerContext& c, const Request& r, const Respond& respond) {
    const Address address = addressOf(r.argument);
    const web::PageContext page = contextOf(c, r, address.facilityId);
    if (address.facilityId == 0)
        return respond(htmlReply(404, web::plainPage(page.language, "not-found-title", "not-found"),
                                 "no-cache"));
    // An unknown token and the answer itself are both sent no-store.
    if (address.answer) {
        const auto answer = c.online.answer(address.facilityId, address.token);
        if (!answer)
            return respond(htmlReply(
                404, web::plainPage(page.language, "not-found-title", "not-found"), kNoStore));
        web::PageContext answerPage = page;
        answerPage.address += QStringLiteral("/b/") + address.token;
        return respond(htmlReply(200, web::answerPage(*answer, answerPage), kNoStore));
    }
    const web::FormValues values = valuesOf(r, false);
    // One of the two query items is enough; the missing one stays empty and becomes a null date.
    if (r.query.hasQueryItem(QStringLiteral("arrival")) ||
        r.query.hasQueryItem(QStringLiteral("departure")))
        return respond(offersReply(c, page, values, address.facilityId, 200, QString()));
    const Outcome<online::FacilityPage> facility = c.online.page(address.facilityId);
    if (isRefusal(facility))
        return respond(htmlReply(
            404, web::plainPage(page.language, "not-offered-title", "not-offered"), "no-cache"));
    respond(htmlReply(200,
                      web::facilityPage(std::get<online::FacilityPage>(facility), page, values),
                      kPageCache));
}

// Steps run in order: address, origin and form token, hidden field, booking, text message, then a
// 303 to the answer page. Each refusal redisplays the offers with a fresh token.
void book(ServerContext& c, const Request& r, const Respond& respond) {
    const Address address = addressOf(r.argument);
    const web::PageContext page = contextOf(c, r, address.facilityId);
    if (address.facilityId == 0 || address.answer)
        return respond(htmlReply(404, web::plainPage(page.language, "not-found-title", "not-found"),
                                 kNoStore));
    const web::FormValues values = valuesOf(r, true);
    const QString expired = web::text(page.language, u"form-expired");
    // A cross-site post, or a token that fails for this facility at the current time, gets 403 and
    // the form-expired text.
    if (crossSite(r) || !web::formTokenValid(c.online.formKey(), address.facilityId,
                                             r.field(QStringLiteral("token")), c.clock.nowMs()))
        return respond(offersReply(c, page, values, address.facilityId, 403, expired));
    // Only a robot fills the field that people do not see.
    if (!r.field(QStringLiteral("website")).isEmpty())
        return respond(offersReply(c, page, values, address.facilityId, 400, expired));

    online::GuestBooking booking;
    booking.facilityId = address.facilityId;
    booking.days = daysOf(values);
    booking.rateId = values.rateId;
    // The booking takes the fields as sent, unshortened; the shortened values serve only to
    // redisplay the form.
    booking.name = r.field(QStringLiteral("name"));
    booking.phone = r.field(QStringLiteral("phone"));
    booking.from = r.field(QStringLiteral("from"));
    booking.to = r.field(QStringLiteral("to"));
    booking.clientAddress = r.peer.toString();
    const Outcome<online::Booked> outcome = c.online.book(booking);
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        // not-offered gets a plain 404 page; any other refusal redisplays the offers with the
        // refusal's status and text.
        if (refusal->message == QLatin1String(online::refusal::kNotOffered))
            return respond(htmlReply(
                404, web::plainPage(page.language, "not-offered-title", "not-offered"), kNoStore));
        return respond(offersReply(c, page, values, address.facilityId, refusal->httpStatus,
                                   web::refusalText(page.language, *refusal, c.config.online)));
    }
    const online::Booked& booked = std::get<online::Booked>(outcome);
    // Example: page.address "/book/12" and token "abc" give "/book/12/b/abc".
    const QString answerPath = QStringLiteral("%1/b/%2").arg(page.address, booked.token);
    // The message is sent only when the new answer can be read back, and carries an absolute link
    // built from publicBase.
    if (const auto answer = c.online.answer(address.facilityId, booked.token))
        c.online.sendConfirmation(
            c.sms, booked, address.facilityId,
            web::smsText(page.language, *answer, publicBase(c.config) + answerPath));
    // 303 makes the browser fetch the answer page with GET; the language goes in the query so that
    // page keeps the language chosen here.
    Reply reply = htmlReply(303, QString(), kNoStore);
    reply.contentType = "text/plain; charset=utf-8";
    reply.headers.append(
        {QByteArray("Location"),
         (answerPath + QStringLiteral("?lang=") + web::languageCode(page.language)).toUtf8()});
    respond(reply);
}

// The stylesheet is read once from the resource file, empty if it cannot be opened; its tag is the
// first 16 hex digits of its SHA-1 and goes to Reply::picture with the request's If-None-Match.
void serveStyle(const Request& r, const Respond& respond) {
    static const QByteArray css = [] {
        QFile file(QStringLiteral(":/web/page.css"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    static const QByteArray tag =
        QCryptographicHash::hash(css, QCryptographicHash::Sha1).toHex().left(16);
    Reply reply =
        Reply::picture("text/css; charset=utf-8", css, tag, "public, max-age=86400", r.ifNoneMatch);
    respond(reply);
}

} // namespace

// page.css is its own route; the tree routes give the rest of the path to servePage and book as
// r.argument, which addressOf parses.
void registerBookingPageRoutes(HttpServer& server, ServerContext& c) {
    server.addRoute("GET", QStringLiteral("/book/page.css"), serveStyle);
    server.addTreeRoute("GET", QStringLiteral("/book/"),
                        [&c](const Request& r, Respond respond) { servePage(c, r, respond); });
    server.addTreeRoute("POST", QStringLiteral("/book/"),
                        [&c](const Request& r, Respond respond) { book(c, r, respond); });
}
