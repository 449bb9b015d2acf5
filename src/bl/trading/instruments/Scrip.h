#pragma once

#include <QString>

#include <memory>
#include <optional>

class Scrip;

/// A watch-list row, an order made from it and the ticket hold the same record, and each sees the others' changes.
using ScripPtr = std::shared_ptr<Scrip>;

/// One tradable contract, or index, of one exchange segment. Setters derive nothing; only the builders fill in the
/// mapped segment id, the exchange name and the instrument id.
class Scrip {
public:
    /// Reads a record of tag=value fields.
    static ScripPtr createScrip(const QString& record, const QString& delimiter);
    /// A `segmentId` other than -1 overrides the record's own.
    static ScripPtr createScripFromString(const QString& record, const QString& delimiter, int segmentId = -1);
    /// Leaves `sScripDesc` empty until `getScripDesc` is called.
    static ScripPtr createScripFromDetails(int segmentId, int token, const QString& symbol, const QString& series,
                                           const QString& expiryDate, const QString& strikePrice,
                                           const QString& optionType, const QString& instrumentName,
                                           const QString& decimalLocator = QStringLiteral("100"),
                                           const QString& marketLot = QStringLiteral("0"),
                                           const QString& priceTick = QStringLiteral("0"));

    /// The instrument in one upper-case line, "ALPHA 260614 1500.00 CE NSE"; empty when a term it needs is absent.
    QString description() const;
    /// `description`, which it also leaves in `sScripDesc` as it stood before upper-casing.
    QString getScripDesc();
    void setScripDesc(const QString& text) { sScripDesc = text; }

    int getMarketSegmentId() const { return iMarketSegmentId; }
    int getMapMarketSegmentId() const { return iMapMarketSegmentId; }
    int getTokenNo() const { return iTokenNo; }
    /// The token of a derivative's underlying.
    int getAssetTokenNo() const { return iAssetTokenNo; }
    int getInstrumentId() const { return iInstrumentId; }
    QString getSymbol() const { return sSymbol.value_or(QString()); }
    QString getSeries() const { return sSeries; }
    QString getInstrumentName() const { return sInstrumentName.value_or(QString()); }
    QString getExpiryDate() const { return sExpiryDate.value_or(QString()); }
    /// In wire units, like the price tick.
    QString getStrikePrice() const { return sStrikePrice.value_or(QString()); }
    QString getOptionType() const { return sOptionType.value_or(QString()); }
    QString getMarketLot() const { return sMarketLot; }
    QString getPriceTick() const { return sPriceTick; }
    /// What a price is multiplied by on the wire; empty when the server sent none.
    QString getDecimalLocator() const { return sDecimalLocator; }
    QString getSecurityDesc() const { return sSecurityDesc.value_or(QString()); }
    QString getExchangeName() const { return sExchangeName; }
    QString getISIN() const { return sISIN; }
    /// 1 when the instrument trades in the special pre-open session.
    int getSPOS() const { return iSPOS; }
    /// 1 when it trades in the pre-open session.
    int getPOS() const { return iPOS; }
    /// 1 when it trades in the periodic call auction.
    int getPCA() const { return iPCA; }
    /// 1 when it is blocked for foreign participants.
    int getFII() const { return sFII; }

    // A lookup sends these three even when they are empty, and leaves them out only when they were never set.
    bool hasSymbol() const { return sSymbol.has_value(); }
    bool hasSecurityDesc() const { return sSecurityDesc.has_value(); }
    bool hasOptionType() const { return sOptionType.has_value(); }

    void setMarketSegmentId(int id) { iMarketSegmentId = id; }
    void setMapMarketSegmentId(int id) { iMapMarketSegmentId = id; }
    void setTokenNo(int token) { iTokenNo = token; }
    void setAssetTokenNo(int token) { iAssetTokenNo = token; }
    void setInstrumentId(int id) { iInstrumentId = id; }
    void setSymbol(const QString& symbol) { sSymbol = symbol; }
    void setSeries(const QString& series) { sSeries = series; }
    void setInstrumentName(const QString& name) { sInstrumentName = name; }
    void setExpiryDate(const QString& date) { sExpiryDate = date; }
    void setStrikePrice(const QString& price) { sStrikePrice = price; }
    void setOptionType(const QString& type) { sOptionType = type; }
    void setMarketLot(const QString& lot) { sMarketLot = lot; }
    void setPriceTick(const QString& tick) { sPriceTick = tick; }
    /// A locator of zero is stored as "100".
    void setDecimalLocator(const QString& locator);
    void setSecurityDesc(const QString& name) { sSecurityDesc = name; }
    void setExchangeName(const QString& name) { sExchangeName = name; }
    void setISIN(const QString& isin) { sISIN = isin; }
    void setSPOS(int flag) { iSPOS = flag; }
    void setPOS(int flag) { iPOS = flag; }
    void setPCA(int flag) { iPCA = flag; }
    void setFII(int flag) { sFII = flag; }

    std::optional<QString> sSymbol;
    /// The description as rows show it.
    QString sScripDesc;

private:
    void setTerms(const QString& series, const QString& expiryDate, const QString& strikePrice,
                  const QString& optionType, const QString& instrumentName);
    void deriveIds();
    std::optional<QString> descriptionLine() const;

    int iMarketSegmentId = 0;
    int iMapMarketSegmentId = -1;
    int iTokenNo = -1;
    int iAssetTokenNo = -1;
    int iInstrumentId = -1;
    QString sSeries;
    std::optional<QString> sInstrumentName;
    std::optional<QString> sExpiryDate;
    std::optional<QString> sStrikePrice;
    std::optional<QString> sOptionType;
    std::optional<QString> sSecurityDesc;
    QString sMarketLot;
    QString sPriceTick;
    QString sDecimalLocator;
    QString sExchangeName;
    QString sISIN;
    int iSPOS = 0;
    int iPOS = 0;
    int iPCA = 0;
    int sFII = 0;
};
