// The activities of one booking (check-in, check-out, changes), fetched once when the area is
// first shown and kept until the view closes.
#pragma once

#include "context/screenstate.h"

#include <QVariantList>

class ActivitiesState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// One map per activity, in the order received (see ticketview::activityTile).
    Q_PROPERTY(QVariantList activities READ activities NOTIFY activitiesChanged)

public:
    using ScreenState::ScreenState;

    QVariantList activities() const { return m_activities; }

    /// GET "booking/activities/" + the booking's id; a refusal or a failure leaves the list empty.
    Q_INVOKABLE void getActivities(const QVariant& bookingId);

Q_SIGNALS:
    void activitiesChanged();

private:
    QVariantList m_activities;
};
