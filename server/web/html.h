#pragma once
// Writing the booking page's HTML: escaping every text that is not the page's own, and the
// frame every page shares (head, header, language link).

#include "web/pagetexts.h"

#include <QString>
#include <QStringList>

namespace web {

/// The text with & < > " ' written as entities: safe inside elements and quoted attributes.
QString escape(const QString& text);

/// `pattern` with %1, %2 ... %99 replaced by `values` in one pass, so that a value holding "%1"
/// is never replaced again (QString::arg chains would).
QString fill(const QString& pattern, const QStringList& values);

/// What the frame of a page shows.
struct Frame {
    Language language = Language::English;
    QString title;             ///< the page's title (escaped here)
    QString heading;           ///< the facility's name, or the title (escaped here)
    QString subheading;        ///< kind and place (escaped here)
    QString heroPicture;       ///< a picture file name of /public/images/, or empty
    QString otherLanguageLink; ///< the same page in the other language, or empty
};

/// A whole page around `body` (HTML already written).
QString page(const Frame& frame, const QString& body);

/// The address of a picture of the images folder.
QString pictureAddress(const QString& fileName);

} // namespace web
