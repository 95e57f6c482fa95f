// Common shape of every screen's state object: the services it works with (`app`) and its
// loading flag. A view creates its state declaratively and hands in `app: App`; a test hands
// in its own AppContext.
#pragma once

#include "context/appcontext.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ScreenState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// The application's services; required before any operation.
    Q_PROPERTY(AppContext* app READ app WRITE setApp NOTIFY appChanged)
    /// True while a request of this screen is out.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    using QObject::QObject;

    AppContext* app() const { return m_app; }
    void setApp(AppContext* app);
    bool loading() const { return m_loading; }

Q_SIGNALS:
    void appChanged();
    void loadingChanged();

protected:
    /// After a change of language: a state whose texts are made in C++ announces them again.
    virtual void retranslate() {}
    void setLoading(bool loading);
    /// The loading callback handed to a request: clears the flag.
    Network::Loading loadingStatus();
    /// True when `app` is set; warns once per call otherwise.
    bool ready() const;

private:
    QPointer<AppContext> m_app;
    bool m_loading = false;
};
