#pragma once

#include "bl/trading/instruments/LookupRules.h"
#include "common/AllowedLists.h"
#include "common/bus/LatestRequest.h"
#include "ui/trading/lookup/ScripPick.h"

#include <QWidget>

class BusyIndicator;
class Button;
class CallDown;
class LookupResults;
class TextInput;
class ZunoCB;
struct CustomEvent;
struct LookupReply;

/// The behaviour of the symbol lookup's panel. `SymbolLookupG` makes the controls.
class SymbolLookupGCB : public QWidget {
    Q_OBJECT

public:
    /// Fills the drop-downs with what the user may look up.
    void createCompleteHandler();
    /// No pick and no reply is heard from now on.
    void removeEventListners();

    CallDown* ddlExch = nullptr;
    CallDown* ddlInstrument = nullptr;
    CallDown* ddlOptionType = nullptr;
    TextInput* txtName = nullptr;
    TextInput* txtSymbol = nullptr;
    TextInput* txtCode = nullptr;
    TextInput* txtExpiryDate = nullptr;
    TextInput* txtStrikePrice = nullptr;
    Button* btnSubmit = nullptr;
    Button* btnClear = nullptr;
    BusyIndicator* busyMark = nullptr;
    LookupResults* grList = nullptr;

protected:
    SymbolLookupGCB(const LookupPurpose& purpose, Callback<> closeCallback);

    void onExchangeChange();
    void onInstrumentChange();
    void onSearch();
    void onClear();
    /// Asks for a page, counted from 0, of the last search.
    void sendRequest(int page);

private:
    LookupInput input() const;
    void emptyFields();
    void setBusy(bool busy);
    void processMessage(const QString& message);
    void showPage(const LookupReply& reply);
    void endSearch();
    void endSearchWith(const QString& message);
    void onScripSelect(CustomEvent& event);

    ZunoCB* oZuno;
    LookupPurpose m_purpose;
    Callback<> oCallback;
    QList<AllowedExchange> m_exchanges;
    Scrip oInputScrip;
    LatestRequest m_latest;
};
