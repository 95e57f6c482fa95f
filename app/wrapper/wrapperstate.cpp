/*
 * Keeps the mobile form's page index, signalling only real changes, and maps any index to its
 * page, Home by default.
 */
#include "wrapperstate.h"

void WrapperState::changePage(int index) {
    if (m_pageIndex == index)
        return;
    m_pageIndex = index;
    Q_EMIT pageIndexChanged();
}

QString WrapperState::callPage(int index) {
    switch (index) {
    case 1:
        return QStringLiteral("Report");
    case 2:
        return QStringLiteral("Account");
    default:
        return QStringLiteral("Home");
    }
}
