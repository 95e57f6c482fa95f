/*
 * Builds the guests' booking pages as HTML strings by filling fixed templates with fill, each
 * finished through page() with a Frame that frameOf or answerPage sets up. Texts looked up through
 * t are escaped, as are guest and facility values. The templates, the fixed attribute strings and
 * the output of pictures and qrSvg go in as they are. refusalText and smsText return plain text in
 * the chosen language rather than HTML.
 */
#include "web/bookingpages.h"

#include "web/html.h"
#include "web/qrsvg.h"

#include <QUrlQuery>

namespace web {

namespace {

// A page text by key in the context's language, escaped for HTML so it can go straight into a
// template.
QString t(const PageContext& c, QStringView key) {
    return escape(text(c.language, key));
}

Language other(Language language) {
    return language == Language::English ? Language::Swahili : Language::English;
}

/// The same address in the other language, with the stay when there is one.
QString otherLanguageLink(const PageContext& c, const FormValues& values) {
    QUrlQuery query;
    // The dates are carried over only when at least one is set, and then both are, even an empty
    // one; without dates the link is just the address with lang, such as "/book/12?lang=sw".
    if (!values.arrival.isEmpty() || !values.departure.isEmpty()) {
        query.addQueryItem(QStringLiteral("arrival"), values.arrival);
        query.addQueryItem(QStringLiteral("departure"), values.departure);
    }
    query.addQueryItem(QStringLiteral("lang"), languageCode(other(c.language)));
    // FullyEncoded percent-encodes the characters of the values in the link.
    return c.address + u'?' + query.toString(QUrl::FullyEncoded);
}

Frame frameOf(const online::FacilityPage& f, const PageContext& c, const FormValues& values) {
    Frame frame;
    frame.language = c.language;
    frame.title = f.name + QStringLiteral(" · ") + text(c.language, u"book-title");
    frame.heading = f.name;
    // The subheading is "type · location", or the type alone when there is no location; value(0)
    // leaves the hero picture empty for a facility without pictures.
    frame.subheading = f.location.isEmpty() ? f.type : f.type + QStringLiteral(" · ") + f.location;
    frame.heroPicture = f.pictures.value(0);
    frame.otherLanguageLink = otherLanguageLink(c, values);
    return frame;
}

QString hidden(const QString& name, const QString& value) {
    // Only the value is escaped; the names passed here are the code's own literals.
    return fill(QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">"),
                {name, escape(value)});
}

/// A labelled text input; `extra` holds further attributes (the page's own).
QString field(const QString& label, const QString& name, const QString& value, int maxLength,
              const QString& extra) {
    // label and extra go in unescaped, so callers pass labels already escaped by t and fixed
    // attribute text.
    return fill(
        QStringLiteral("<label>%1<input name=\"%2\" value=\"%3\" maxlength=\"%4\" %5></label>"),
        {label, name, escape(value), QString::number(maxLength), extra});
}

QString datesForm(const PageContext& c, const FormValues& values) {
    const QString min = c.today.toString(Qt::ISODate);
    // Dates run from today to today plus daysAhead plus maxNights: with 90 and 14, the last date
    // offered is 104 days ahead. settings must be set in the context.
    const QString max =
        c.today.addDays(c.settings->daysAhead + c.settings->maxNights).toString(Qt::ISODate);
    const QString range = QStringLiteral("min=\"%1\" max=\"%2\"").arg(min, max);
    // %6 appears twice and fill replaces each occurrence, giving both date inputs the same range;
    // the stored dates are cut to ten characters, the length of yyyy-MM-dd.
    return fill(QStringLiteral("<section class=\"card\"><h2>%1</h2><form class=\"dates\" "
                               "method=\"get\" action=\"%2\">%3<label>%4<input type=\"date\" "
                               "name=\"arrival\" value=\"%5\" %6 required></label><label>%7"
                               "<input type=\"date\" name=\"departure\" value=\"%8\" %6 "
                               "required></label><button type=\"submit\">%9</button></form>"
                               "</section>"),
                {t(c, u"book-title"), c.address,
                 hidden(QStringLiteral("lang"), languageCode(c.language)), t(c, u"arrival"),
                 escape(values.arrival.left(10)), range, t(c, u"departure"),
                 escape(values.departure.left(10)), t(c, u"see-rooms")});
}

QString pictures(const QStringList& files, int most) {
    QString out;
    // At most `most` pictures are shown; with none, the whole div is left out rather than written
    // empty.
    for (const QString& file : files.mid(0, most))
        out += fill(QStringLiteral("<img src=\"%1\" alt=\"\" loading=\"lazy\" width=\"320\" "
                                   "height=\"200\">"),
                    {escape(pictureAddress(file))});
    return out.isEmpty() ? out
                         : QStringLiteral("<div class=\"pics\">") + out + QStringLiteral("</div>");
}

QString ratesList(const online::FacilityPage& f, const PageContext& c) {
    QString out = fill(QStringLiteral("<section><h2>%1</h2>"), {t(c, u"rates")});
    for (const online::RateOffer& rate : f.rates) {
        out += fill(QStringLiteral("<article class=\"rate\">%1<h3>%2</h3><p class=\"price\">%3 "
                                   "<span>%4</span></p>"),
                    {pictures(rate.pictures, 3), escape(rate.name),
                     escape(amountText(rate.priceCents)), t(c, u"per-night")});
        // A description of only spaces adds no paragraph.
        if (!rate.description.trimmed().isEmpty())
            out += QStringLiteral("<p class=\"desc\">") + escape(rate.description) +
                   QStringLiteral("</p>");
        out += QStringLiteral("</article>");
    }
    return out + QStringLiteral("</section>");
}

} // namespace

QString facilityPage(const online::FacilityPage& f, const PageContext& c,
                     const FormValues& values) {
    return page(frameOf(f, c, values), datesForm(c, values) + ratesList(f, c));
}

QString offersPage(const online::FacilityPage& f, const PageContext& c, const FormValues& values,
                   const QString& formToken, const QString& message) {
    QString body = datesForm(c, values);
    // The message is escaped and shown below the dates form whether or not any rate is free.
    if (!message.isEmpty())
        body += QStringLiteral("<p class=\"error\" role=\"alert\">") + escape(message) +
                QStringLiteral("</p>");
    bool anyFree = false;
    for (const online::RateOffer& rate : f.rates)
        anyFree = anyFree || rate.free;
    // With no rate free, the booking form is left out and only the rates list follows; the
    // none-free notice is added only when no other message is shown and the first rate has a
    // positive total.
    if (!anyFree) {
        if (message.isEmpty() && !f.rates.isEmpty() && f.rates.first().totalCents > 0)
            body += QStringLiteral("<p class=\"error\" role=\"alert\">") + t(c, u"none-free") +
                    QStringLiteral("</p>");
        return page(frameOf(f, c, values), body + ratesList(f, c));
    }
    const QDate arrival = QDate::fromString(values.arrival, Qt::ISODate);
    const QDate departure = QDate::fromString(values.departure, Qt::ISODate);
    // Nights come from the difference between the two ISO dates; the same count fills the stay
    // line and each free rate's total.
    const int nights = int(arrival.daysTo(departure));
    body += QStringLiteral("<form class=\"book\" method=\"post\" action=\"") + c.address +
            QStringLiteral("\">");
    // The post carries the stay, the form token and the language the page was shown in as hidden
    // fields.
    body += hidden(QStringLiteral("arrival"), values.arrival) +
            hidden(QStringLiteral("departure"), values.departure) +
            hidden(QStringLiteral("token"), formToken) +
            hidden(QStringLiteral("lang"), languageCode(c.language));
    body += fill(QStringLiteral("<section class=\"card\"><h2>%1</h2><p class=\"stay\">%2</p>"),
                 {t(c, u"choose-room"),
                  escape(text(c.language, u"stay-days")
                             .arg(dayText(c.language, arrival), dayText(c.language, departure),
                                  nightsText(c.language, nights)))});
    bool checked = false;
    for (const online::RateOffer& rate : f.rates) {
        // A free rate is checked when it is the one the guest chose or, when none was chosen, when
        // it is the first free one. With A taken, B and C free and rateId 0, B is checked; with
        // rateId naming C, only C is; with rateId naming A, none is.
        const bool check =
            rate.free && (rate.id == values.rateId || (!checked && values.rateId == 0));
        checked = checked || check;
        // Taken rates get the taken class and a disabled input, and show not-free instead of a
        // total.
        body += fill(QStringLiteral("<label class=\"offer%1\"><input type=\"radio\" "
                                    "name=\"rate\" value=\"%2\"%3%4><span class=\"offer-name\">"
                                    "%5</span><span class=\"offer-total\">%6</span></label>"),
                     {rate.free ? QString() : QStringLiteral(" taken"), QString::number(rate.id),
                      rate.free ? QString() : QStringLiteral(" disabled"),
                      check ? QStringLiteral(" checked") : QString(), escape(rate.name),
                      rate.free ? escape(text(c.language, u"total-for")
                                             .arg(amountText(rate.totalCents),
                                                  nightsText(c.language, nights)))
                                : t(c, u"not-free")});
    }
    body += QStringLiteral("</section><section class=\"card\"><h2>") + t(c, u"your-details") +
            QStringLiteral("</h2>");
    body += field(t(c, u"name"), QStringLiteral("name"), values.name, online::kMaxName,
                  QStringLiteral("autocomplete=\"name\" required"));
    body += field(t(c, u"phone"), QStringLiteral("phone"), values.phone, online::kMaxPhoneText,
                  QStringLiteral("type=\"tel\" inputmode=\"tel\" autocomplete=\"tel\" required "
                                 "placeholder=\"0712 345 678\""));
    body += QStringLiteral("<p class=\"hint\">%1</p>").arg(t(c, u"phone-hint"));
    body += field(t(c, u"from"), QStringLiteral("from"), values.from, online::kMaxPlace,
                  QStringLiteral("autocomplete=\"off\""));
    body += field(t(c, u"to"), QStringLiteral("to"), values.to, online::kMaxPlace,
                  QStringLiteral("autocomplete=\"off\""));
    // Left empty by people; filled by robots that fill every field.
    body += fill(QStringLiteral("<div class=\"hp\" aria-hidden=\"true\"><label>%1<input "
                                "name=\"website\" value=\"\" tabindex=\"-1\" autocomplete=\"off\" "
                                "maxlength=\"80\"></label></div>"),
                 {t(c, u"leave-empty")});
    body += fill(QStringLiteral("<p class=\"hint\">%1</p><button type=\"submit\">%2</button>"
                                "</section></form>"),
                 {t(c, u"pay-note"), t(c, u"book")});
    return page(frameOf(f, c, values), body + ratesList(f, c));
}

QString answerPage(const online::Answer& a, const PageContext& c) {
    Frame frame;
    frame.language = c.language;
    frame.title = text(c.language, u"booked-title") + QStringLiteral(" ") + a.code;
    frame.heading = a.facilityName;
    frame.subheading = a.location;
    // The answer page's other-language link carries only lang.
    frame.otherLanguageLink =
        c.address + QStringLiteral("?lang=") + languageCode(other(c.language));
    // The held note is the default; a canceled, checked-in or checked-out status replaces it, and
    // any other status keeps it.
    QString note = text(c.language, u"held-note");
    if (a.status == u"canceled")
        note = text(c.language, u"status-canceled");
    else if (a.status == u"checked-in")
        note = text(c.language, u"status-checked-in");
    else if (a.status == u"checked-out")
        note = text(c.language, u"status-checked-out");
    const QString stay =
        text(c.language, u"stay-days")
            .arg(dayText(c.language, a.days.arrival), dayText(c.language, a.days.departure),
                 nightsText(c.language, a.days.nights()));
    QString body = fill(QStringLiteral("<section class=\"card answer\"><h2>%1</h2><p>%2</p>"
                                       "<p class=\"code-label\">%3</p><p class=\"code\" "
                                       "id=\"booking-code\">%4</p>%5<p class=\"note\">%6</p>"),
                        {t(c, u"booked-title"), t(c, u"booked-lead"), t(c, u"code"), escape(a.code),
                         qrSvg(a.code, text(c.language, u"qr").arg(a.code)), escape(note)});
    body += fill(QStringLiteral("<dl class=\"facts\"><dt>%1</dt><dd>%2</dd><dt>%3</dt><dd>%4</dd>"
                                "<dt>%5</dt><dd>%6</dd><dt>%7</dt><dd class=\"total\">%8</dd>"
                                "<dt>%9</dt><dd>%10</dd></dl></section>"),
                 {t(c, u"guest"), escape(a.guestName), t(c, u"stay"), escape(stay), t(c, u"room"),
                  escape(a.rateName), t(c, u"to-pay"), escape(amountText(a.totalCents)),
                  t(c, u"checkout"), escape(a.checkoutTime)});
    // The phone gets a leading plus both in the tel: link and in the call text.
    body += fill(QStringLiteral("<section class=\"card\"><h2>%1</h2><p>%2</p><p><a "
                                "class=\"button\" href=\"tel:+%3\">%4</a></p></section>"),
                 {t(c, u"reach"), escape(a.location), escape(a.facilityPhone),
                  escape(text(c.language, u"call").arg(QLatin1Char('+') + a.facilityPhone))});
    return page(frame, body);
}

QString plainPage(Language language, const char* titleKey, const char* messageKey) {
    Frame frame;
    frame.language = language;
    // Keys are read as Latin-1; the title also serves as the heading.
    frame.title = text(language, QString::fromLatin1(titleKey));
    frame.heading = frame.title;
    return page(frame, QStringLiteral("<section class=\"card\"><p>") +
                           escape(text(language, QString::fromLatin1(messageKey))) +
                           QStringLiteral("</p></section>"));
}

QString refusalText(Language language, const Refusal& refusal,
                    const OnlineBookingSettings& settings) {
    // The refusal's message is a text key. The too-long and too-far texts get maxNights and
    // daysAhead as their %1, name and phone refusals read the key with "-refused" appended, and
    // any other key is looked up as it is.
    const QString key = refusal.message;
    if (key == QLatin1String(online::refusal::kTooLong))
        return text(language, key).arg(settings.maxNights);
    if (key == QLatin1String(online::refusal::kTooFar))
        return text(language, key).arg(settings.daysAhead);
    if (key == QLatin1String(online::refusal::kName) ||
        key == QLatin1String(online::refusal::kPhone))
        return text(language, key + QStringLiteral("-refused"));
    return text(language, key);
}

QString smsText(Language language, const online::Answer& a, const QString& link) {
    // Eight values fill %1 to %8 of the sms text in order; nothing is escaped, since the result is
    // SMS text, not HTML.
    return text(language, u"sms")
        .arg(a.facilityName, a.code, dayText(language, a.days.arrival),
             dayText(language, a.days.departure), nightsText(language, a.days.nights()), a.rateName,
             amountText(a.totalCents), link);
}

} // namespace web
