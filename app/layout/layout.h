// The responsive chooser: which form of a screen (mobile, tablet, desktop) fits a width.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Layout : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LayoutChooser)
    QML_SINGLETON

public:
    enum class Form { Mobile, Tablet, Desktop };

    /// Below 500 logical pixels mobile, below 1100 tablet, desktop otherwise.
    static Form formFor(qreal width);
    static QString formName(Form form);

    using QObject::QObject;
    /// "mobile", "tablet" or "desktop" for an available width.
    Q_INVOKABLE QString form(qreal width) const { return formName(formFor(width)); }
};
