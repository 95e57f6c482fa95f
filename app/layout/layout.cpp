/*
 * Sorts widths into three forms at 500 and 1100: 499 is mobile, 500 is tablet, 1100 is desktop.
 */
#include "layout.h"

Layout::Form Layout::formFor(qreal width) {
    if (width < 500)
        return Form::Mobile;
    if (width < 1100)
        return Form::Tablet;
    return Form::Desktop;
}

QString Layout::formName(Form form) {
    switch (form) {
    case Form::Mobile:
        return QStringLiteral("mobile");
    case Form::Tablet:
        return QStringLiteral("tablet");
    case Form::Desktop:
        break;
    }
    // Desktop's name also serves as the fallback.
    return QStringLiteral("desktop");
}
