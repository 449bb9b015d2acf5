#pragma once

#include "bl/trading/marketdata/IndexInfoObject.h"
#include "bl/trading/marketdata/ScripKey.h"
#include "common/bus/DataManager.h"

#include <QObject>

class Session;
struct IndexObject;

/// Keeps one index up to date, from the index stream or from its touchline, as the broker has chosen.
class IndexTickerObjGCB : public QObject, public ResponseListener {
    Q_OBJECT

public:
    IndexTickerObjGCB(Session& session, const IndexObject& index);

    void start();
    void stopBroadcast();
    void processMessage(const QString& message) override;

    const IndexInfoObject& oIndexInfo() const { return m_info; }

signals:
    void changed();

private:
    void refresh();
    void applyIndexInfo(const QString& message);
    void applyTouchline(const QString& message);
    int decimals(bool sentWithFour) const;

    Session& m_session;
    ScripKey m_key;
    IndexInfoObject m_info;
    bool m_usesTouchline = false;
    bool m_touchlineStarted = false;
};
