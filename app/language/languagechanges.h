// The process-wide notice that the interface's translators were swapped. Objects that make texts
// in C++ without an AppContext of their own (ticket cards, the mini-app launcher, a room's
// panel) listen to it and announce their texts again; the translators belong to the whole
// process, so one notice serves every window and test.
#pragma once

#include <QObject>

class LanguageChanges : public QObject {
    Q_OBJECT

public:
    static LanguageChanges* instance();

Q_SIGNALS:
    /// After the translators are swapped and the QML engines retranslated.
    void changed();

private:
    using QObject::QObject;
};
