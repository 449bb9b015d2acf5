#pragma once

#include "bl/trading/marketdata/ScripKey.h"
#include "bl/trading/watch/MWRObject.h"
#include "common/Bindable.h"
#include "common/Clock.h"
#include "common/bus/DataManager.h"

class Session;

/// Follows the depth of the selected row of the watch list.
class BestFiveGroupGCB : public QObject, public ResponseListener {
    Q_OBJECT

public:
    explicit BestFiveGroupGCB(Session& session);

    /// Moves the stream to this row's instrument. One that has it already is left alone, unless it `mayHaveLapsed`.
    void selectedMWObj(const MWRObjectPtr& row, bool mayHaveLapsed);
    void sendBestFiveStartReq();
    void sendBestFiveStopReq();
    void onRefresh();
    void visibilityInterraction(bool visible);
    void processMessage(const QString& message) override;

    // What to show. All three are one row's: the row selected before, until the selected one has a depth.
    const B5Object& b5Data() const;
    QString scripDesc() const;
    bool bOIVisible() const;

    Bindable<bool> bBusy;
    Bindable<bool> isRefreshVisible;
    /// `errorMessage` takes the place of the depth.
    Bindable<bool> bIsNoData;
    Bindable<QString> errorMessage;

signals:
    void depthChanged();

private:
    void show(const MWRObjectPtr& row);
    void endWaiting(bool answered);

    Session& m_session;
    MWRObjectPtr oMWObj = std::make_shared<MWRObject>();
    /// Null, or a row with an instrument and a depth.
    MWRObjectPtr m_shown;
    std::optional<ScripKey> m_requested;
    Timer tB5Timer;
};
