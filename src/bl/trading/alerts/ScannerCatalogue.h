#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

/// One of the events that the server can watch for.
struct EventScannnerCondition {
    QString sScannerId{};
    QString sCondition{};
    /// 1 when the condition takes a percentage, 0 when it takes none.
    std::optional<qint64> nPriceDisplay{};
    qint64 nReocurrance = 0;
    bool isAlertSet = false;
    /// The percentage; nothing for an empty box.
    std::optional<double> nPrice{};
};

struct EventScannerTable {
    QString tableName{};
    QList<EventScannnerCondition> conditions{};
};

/// The event scanner's state and conditions, as the server has them and as the user then edits them.
struct ScannerCatalogue {
    /// Nothing for an answer without tables.
    static std::optional<ScannerCatalogue> read(const QString& answer);

    /// Why the scanner cannot start with the conditions as they are ticked; empty when it can.
    QString refusal() const;
    QString startBody(const QString& profileId, int modes) const;

    bool isRunning = false;
    // These two are told only of a running scanner.
    QString profileId{};
    std::optional<int> modes{};
    /// Bullish, miscellaneous, pivot point and bearish. Only the first table of each counts for a start.
    std::array<QList<EventScannerTable>, 4> lists{};
};

namespace ScannerTexts {

inline constexpr QLatin1StringView messageBox{"Message Box"};
inline constexpr QLatin1StringView sms{"SMS"};
inline constexpr QLatin1StringView email{"e-mail"};

/// Names the modes of a running scanner; empty for a sum that is none of theirs.
QString runningModes(int modes);
/// What is left of an edited percentage: no leading zero or point, and at most three digits before the point.
QString normalisedPercentage(const QString& edited);

} // namespace ScannerTexts
