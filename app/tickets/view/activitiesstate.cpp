/*
 * Fetches one booking's activities and turns each record into a tile map for the view. A list
 * answer replaces the stored tiles and emits activitiesChanged.
 */
#include "activitiesstate.h"

#include "format/format.h"
#include "ticketview.h"

#include <QJsonArray>

void ActivitiesState::getActivities(const QVariant& bookingId) {
    if (!ready())
        return;
    const QString id = format::valueText(bookingId);
    // A booking id that formats to empty text sends nothing and never sets loading.
    if (id.isEmpty())
        return;
    setLoading(true);
    app()->network()->getNetworkData(QStringLiteral("booking/activities/") + id, this,
                                     loadingStatus(), [this](const NetworkResult& result) {
                                         // Refusals, failures and non-array answers return early,
                                         // so the tiles already held stay and no change signal
                                         // fires.
                                         if (!result.isData() || !result.data.isArray())
                                             return;
                                         QVariantList tiles;
                                         for (const QJsonValue& value : result.list())
                                             tiles.append(
                                                 ticketview::activityTile(value.toObject()));
                                         m_activities = tiles;
                                         Q_EMIT activitiesChanged();
                                     });
}
