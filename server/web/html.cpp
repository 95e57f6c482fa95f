/*
 * Builds the HTML of the guests' booking pages. escape turns the five markup characters into
 * entities, and fill puts numbered values into a pattern in one pass. pictureAddress makes an
 * image path, and page wraps a body that is already HTML in the head and header that every page
 * shares. page escapes each frame text itself and passes the picture name through pictureAddress
 * before escaping it, so callers hand it raw texts but a finished body.
 */
#include "web/html.h"

#include <QUrl>

namespace web {

QString escape(const QString& text) {
    QString out;
    // Escaping only ever lengthens the text, so an eighth more room is reserved up front.
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString fill(const QString& pattern, const QStringList& values) {
    QString out;
    out.reserve(pattern.size() + 256);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A '%' at the end of the pattern, or one not followed by a digit, is copied as it stands.
        if (c != u'%' || i + 1 >= pattern.size() || !pattern[i + 1].isDigit()) {
            out += c;
            continue;
        }
        int number = pattern[i + 1].digitValue();
        qsizetype used = 1;
        // A second digit is taken only when the two-digit number is within the values. With 3
        // values, "%12" gives values[0] followed by a literal "2". With 12 values, it gives
        // values[11].
        if (i + 2 < pattern.size() && pattern[i + 2].isDigit() &&
            number * 10 + pattern[i + 2].digitValue() <= values.size()) {
            number = number * 10 + pattern[i + 2].digitValue();
            used = 2;
        }
        // For "%0" or a number past the last value, only the '%' is copied here. The digit is then
        // copied on the next pass of the loop.
        if (number < 1 || number > values.size()) {
            out += c;
            continue;
        }
        out += values[number - 1];
        // Skips the one or two digits just used, so they are not copied as well.
        i += used;
    }
    return out;
}

QString pictureAddress(const QString& fileName) {
    // Percent-encoding turns a '/' in the name into %2F, so the name stays one path segment under
    // /public/images/.
    return QStringLiteral("/public/images/") +
           QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString page(const Frame& frame, const QString& body) {
    QString out;
    out.reserve(body.size() + 1500);
    // A single arg call with two values fills %1 and %2 together, so a title holding "%1" is not
    // filled a second time.
    out += QStringLiteral("<!doctype html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<meta name=\"color-scheme\" content=\"light dark\">"
                          "<meta name=\"referrer\" content=\"no-referrer\">"
                          "<title>%2</title><link rel=\"stylesheet\" href=\"/book/page.css\">"
                          "</head><body><header class=\"top\">")
               .arg(languageCode(frame.language), escape(frame.title));
    if (!frame.heroPicture.isEmpty())
        out += QStringLiteral("<img class=\"hero\" src=\"%1\" alt=\"\" width=\"800\" "
                              "height=\"450\">")
                   .arg(escape(pictureAddress(frame.heroPicture)));
    out += QStringLiteral("<div class=\"heading\"><h1>%1</h1>").arg(escape(frame.heading));
    if (!frame.subheading.isEmpty())
        out += QStringLiteral("<p class=\"sub\">%1</p>").arg(escape(frame.subheading));
    out += QStringLiteral("</div>");
    // The link's text is the "other-language" entry, which names the other language. Its lang
    // attribute is "sw" on an English page and "en" on any other.
    if (!frame.otherLanguageLink.isEmpty())
        out += QStringLiteral("<a class=\"lang\" href=\"%1\" lang=\"%3\">%2</a>")
                   .arg(escape(frame.otherLanguageLink),
                        escape(text(frame.language, u"other-language")),
                        frame.language == Language::English ? QStringLiteral("sw")
                                                            : QStringLiteral("en"));
    out += QStringLiteral("</header><main>");
    // The body is added without escaping; the caller has already written it as HTML.
    out += body;
    out += QStringLiteral("</main></body></html>\n");
    return out;
}

} // namespace web
