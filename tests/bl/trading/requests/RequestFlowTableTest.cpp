// The table of a request's life in docs/architecture.md is the picture of RequestFlow::next: each of its cells is
// checked for every kind of request and every fact beside the sign that could change what the cell says, and for an
// order that is watched after its verdict as well as for one that is not.

#include "bl/trading/requests/RequestFlow.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "support/RequestLifeTesting.h"
#include "support/SampleOrders.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;
using namespace RequestFlow;
using Kind = RequestLife::Kind;
using Stage = RequestLife::Stage;

namespace {

const QList<std::pair<QString, Stage>> stageNames{
    {u"Awaited"_s, Stage::Awaited}, {u"Unknown"_s, Stage::Unknown},     {u"Accepted"_s, Stage::Accepted},
    {u"Settled"_s, Stage::Settled}, {u"NotPlaced"_s, Stage::NotPlaced}, {u"Withdrawn"_s, Stage::Withdrawn},
    {u"Lapsed"_s, Stage::Lapsed},
};

/// The columns, by their headers; one column may stand for signs that do the same.
const QList<std::pair<QString, QList<Sign>>> columns{
    {uR"(post answered "0")"_s, {Sign::Taken}},
    {u"post answered by its acknowledgement"_s, {Sign::Acknowledged}},
    {u"answer or stream word"_s, {Sign::Answered}},
    {u"listing or positions show it"_s, {Sign::Shown}},
    {u"refused"_s, {Sign::Refused}},
    {u"never left"_s, {Sign::NotSent}},
    {u"unclear answer, 30 s, socket lost"_s, {Sign::UnclearAnswer, Sign::AnswerOverdue, Sign::ConnectionLost}},
    {u"look-up time"_s, {Sign::LookUpDue}},
    {u"whole book without it, after the window"_s, {Sign::WholeBookWithout}},
    {u"session ends"_s, {Sign::SessionEnded}},
    {u"a login takes it over"_s, {Sign::TakenOver}},
    {u"a new trading day"_s, {Sign::NewDay}},
};

constexpr std::array kinds{Kind::Entry, Kind::SquareOff, Kind::Modification, Kind::Cancellation, Kind::Conversion};

/// One request of one kind, and what is known beside the sign.
struct Case {
    Kind kind;
    bool streaming;
    bool afterWindow;
    int mayBeFor;
    /// Told of its verdict, and watched for its listing.
    bool watched = false;
    /// The listing shows it rejected by the broker.
    bool rejected = false;
    /// At a login, its books show what it meant to do.
    bool shown = false;
    /// At a login, a look-up fell due while no session was there.
    bool lookUpDue = false;
};

const QList<std::pair<QString, QList<Kind>>> kindPhrases{
    {u"an order"_s, {Kind::Entry, Kind::SquareOff}}, {u"a change"_s, {Kind::Modification, Kind::Cancellation}},
    {u"a modification"_s, {Kind::Modification}},     {u"a cancellation"_s, {Kind::Cancellation}},
    {u"a conversion"_s, {Kind::Conversion}},
};

const QList<std::pair<QString, std::function<bool(const Case&)>>> factPhrases{
    {u"in Streaming mode"_s, [](const Case& c) { return c.streaming; }},
    {u"in Lite mode"_s, [](const Case& c) { return !c.streaming; }},
    {u"after the window"_s, [](const Case& c) { return c.afterWindow; }},
    {u"for one of several"_s, [](const Case& c) { return c.mayBeFor > 1; }},
    {u"listed as rejected"_s, [](const Case& c) { return c.rejected; }},
    {u"the books show it"_s, [](const Case& c) { return c.shown; }},
    {u"with a look-up due"_s, [](const Case& c) { return c.lookUpDue; }},
};

/// The kinds that "an order or a change" names: none for an empty text, nothing when a phrase names no kind.
std::optional<QList<Kind>> kindsNamed(const QString& text)
{
    QList<Kind> named;
    for (const QString& phrase : text.split(u" or "_s, Qt::SkipEmptyParts)) {
        const auto kind = std::ranges::find(kindPhrases, phrase.trimmed(), &std::pair<QString, QList<Kind>>::first);
        if (kind == kindPhrases.end())
            return std::nullopt;
        named << kind->second;
    }
    return named;
}

/// A row of the table: the stages that it stands for, whether their requests are watched after their verdicts, and
/// the kinds of request that it is for ("told and watched (an order)"); a row that names no kind is for every kind.
struct Row {
    QList<Stage> stages;
    bool watched = false;
    QList<Kind> kinds;
    QString error;
};

Row readRow(const QString& text)
{
    Row row;
    for (const QString& name : text.split(u", "_s)) {
        if (const auto stage = std::ranges::find(stageNames, name, &std::pair<QString, Stage>::first);
            stage != stageNames.end()) {
            row.stages << stage->second;
        } else if (name == u"not watched") {
            row.watched = false;
        } else if (const QString watched = u"told and watched"_s; name.startsWith(watched)) {
            row.watched = true;
            QString kinds = name.mid(watched.size()).trimmed();
            if (kinds.startsWith(u'(') && kinds.endsWith(u')'))
                kinds = kinds.mid(1, kinds.size() - 2);
            const std::optional<QList<Kind>> named = kindsNamed(kinds);
            if (!named) {
                row.error = u"\"%1\" names no kind of request"_s.arg(kinds);
                return row;
            }
            row.kinds = *named;
        } else {
            row.error = u"\"%1\" names no stage"_s.arg(name);
            return row;
        }
    }
    return row;
}

/// "new order", "square-off"...
QString nameOf(Kind kind)
{
    static const std::map<Kind, QString> names{
        {Kind::Entry, u"new order"_s},           {Kind::SquareOff, u"square-off"_s},
        {Kind::Modification, u"modification"_s}, {Kind::Cancellation, u"cancellation"_s},
        {Kind::Conversion, u"conversion"_s},
    };
    return names.at(kind);
}

QString describe(const Case& c)
{
    QString text = (c.watched ? u"a watched "_s : u"a "_s) + nameOf(c.kind)
                   + (c.streaming ? u" in Streaming mode"_s : u" in Lite mode"_s);
    if (c.afterWindow)
        text += u" after the window"_s;
    if (c.mayBeFor > 1)
        text += u" for one of several"_s;
    if (c.rejected)
        text += u" listed as rejected"_s;
    if (c.shown)
        text += u", the books show it"_s;
    if (c.lookUpDue)
        text += u", with a look-up due"_s;
    return text;
}

/// The cases that a sign can meet in a row. A message names an order's request by its number, so only changes and
/// conversions may be among several that a message may be for; a conversion is never accepted, as the consent to it
/// settles it; only a listing can show an order rejected; and a login's books show what a request meant to do, and
/// may find a look-up due, only as it takes the request over, and only the positions show a conversion.
QList<Case> casesOf(const Row& row, Stage stage, Sign sign)
{
    QList<Case> cases;
    for (const Kind kind : kinds) {
        if ((stage == Stage::Accepted && kind == Kind::Conversion)
            || (!row.kinds.isEmpty() && !row.kinds.contains(kind)))
            continue;
        const bool mayBeAmong =
            (sign == Sign::Answered || sign == Sign::Refused)
            && (kind == Kind::Modification || kind == Kind::Cancellation || kind == Kind::Conversion);
        const bool atLogin = sign == Sign::TakenOver;
        for (const bool streaming : {false, true}) {
            for (const bool afterWindow : {false, true}) {
                for (const bool shown : {false, true}) {
                    if (shown && (!atLogin || kind == Kind::Conversion))
                        continue;
                    for (const bool lookUpDue : {false, true}) {
                        if (lookUpDue && !atLogin)
                            continue;
                        for (const bool rejected : {false, true}) {
                            if (rejected && sign != Sign::Shown && !shown)
                                continue;
                            const Case c{kind, streaming, afterWindow, 1, row.watched, rejected, shown, lookUpDue};
                            cases << c;
                            if (mayBeAmong)
                                cases << Case{kind, streaming, afterWindow, 2, row.watched, rejected};
                        }
                    }
                }
            }
        }
    }
    return cases;
}

RequestLife lifeOf(const Case& c, Stage stage)
{
    const QDateTime sentAt(QDate(2024, 3, 5), QTime(10, 7, 3));
    const auto made = [&] {
        if (c.kind == Kind::Conversion)
            return RequestLife(1,
                               RequestLife::ConversionSent{
                                   .clientOrderId = 5, .position = {1, 1001, u"D"_s}, .side = 1, .quantity = 40},
                               sentAt);
        static const std::map<Kind, int> types{
            {Kind::Entry, Constants::C_V_ORDER_REQUEST_ENTRY},
            {Kind::SquareOff, Constants::C_V_ORDER_REQUEST_SQUAREOFF},
            {Kind::Modification, Constants::C_V_ORDER_REQUEST_MODIFY},
            {Kind::Cancellation, Constants::C_V_ORDER_REQUEST_CANCEL},
        };
        const OrderPtr order = sampleOrder(Constants::C_V_NSE_CASH, u"EQUITIES"_s, u"gateway=1100000000000001"_s);
        order->setOrderRequestType(types.at(c.kind));
        return RequestLife(1, *order, sentAt);
    };
    RequestLife life = made();
    RequestLifeTesting::move(life, stage);
    if (c.afterWindow)
        RequestLifeTesting::closeWindow(life);
    if (c.watched)
        RequestLifeTesting::watch(life);
    return life;
}

/// A step in the words of the table.
QString render(const RequestLife& life, const Step& step)
{
    QStringList words;
    if (step.stage != life.stage()) {
        for (const auto& [name, stage] : stageNames) {
            if (stage == step.stage)
                words << name;
        }
    }
    const unsigned usualLookUp = life.kind() == Kind::Conversion ? LookUpPositions : LookUpBook;
    const std::pair<unsigned, QString> effectWords[] = {
        {TellUnknown, u"notice"_s},
        {TellNotPlaced, u"told"_s},
        {TellLapsed, u"one box"_s},
        {TellPlacedAfterAll, u"placed after all"_s},
        {TakeBack, u"taken back"_s},
        {RemoveRow, u"row goes"_s},
        {RememberVerdict, u"verdict kept"_s},
        {ShowRow, u"row in sight"_s},
        {usualLookUp, u"look up"_s},
        {(LookUpBook | LookUpPositions) & ~usualLookUp,
         usualLookUp == LookUpBook ? u"look up the positions"_s : u"look up the book"_s},
        {StampWindow, u"books from now count"_s},
        {CountForThoseBefore, u"those before count it"_s},
        {Unwatch, u"no longer watched"_s},
    };
    unsigned left = step.effects;
    for (const auto& [effect, word] : effectWords) {
        if (left & effect)
            words << word;
        left &= ~effect;
    }
    if (left != 0)
        words << u"effects 0x%1"_s.arg(left, 0, 16);
    if (step.stage == life.stage() && step.doubt != life.doubt())
        words << u"another doubt"_s;
    return words.isEmpty() ? u"-"_s : words.join(u"; ");
}

/// "(a modification or a conversion for one of several: look up)": for whom a cell says something else.
struct Exception {
    QString text;
    QList<Kind> kinds;
    QList<std::function<bool(const Case&)>> facts;
    QString outcome;
    bool met = false;

    bool holdsFor(const Case& c) const
    {
        return (kinds.isEmpty() || kinds.contains(c.kind))
               && std::ranges::all_of(facts, [&c](const auto& fact) { return fact(c); });
    }
};

struct Cell {
    QString usual;
    QList<Exception> exceptions;
    QString error;

    /// The first exception that holds, or else the usual outcome.
    QString outcomeFor(const Case& c)
    {
        for (Exception& exception : exceptions) {
            if (exception.holdsFor(c)) {
                exception.met = true;
                return exception.outcome;
            }
        }
        return usual;
    }
};

Cell readCell(const QString& text)
{
    Cell cell;
    const qsizetype open = text.indexOf(u" (");
    cell.usual = text.left(open).trimmed();
    QString rest = open < 0 ? QString() : text.mid(open).trimmed();
    while (!rest.isEmpty()) {
        const qsizetype close = rest.indexOf(u')');
        const qsizetype colon = rest.indexOf(u": ");
        if (!rest.startsWith(u'(') || close < 0 || colon < 0 || colon > close) {
            cell.error = u"cannot read \"%1\""_s.arg(rest);
            return cell;
        }
        Exception exception{.text = rest.mid(1, colon - 1),
                            .outcome = rest.mid(colon + 2, close - colon - 2).trimmed()};
        QString condition = exception.text;
        for (const auto& [phrase, fact] : factPhrases) {
            if (condition.contains(phrase)) {
                exception.facts << fact;
                condition.remove(phrase);
            }
        }
        const std::optional<QList<Kind>> named = kindsNamed(condition.trimmed());
        if (!named) {
            cell.error = u"\"%1\" names no kind of request"_s.arg(condition.trimmed());
            return cell;
        }
        exception.kinds = *named;
        cell.exceptions << exception;
        rest = rest.mid(close + 1).trimmed();
    }
    return cell;
}

QStringList cellsOf(const QString& line)
{
    QStringList cells = line.trimmed().split(u'|');
    // The line starts and ends with a bar.
    cells = cells.mid(1, cells.size() - 2);
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

/// The lines of the table whose top left cell is `stage \ sign`.
QStringList tableLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (lines.isEmpty() && !line.startsWith(u"| stage \\ sign |"))
            continue;
        if (!line.startsWith(u'|'))
            break;
        lines << line;
    }
    return lines;
}

TEST(RequestFlow, TheTableOfTheArchitectureNotesIsWhatNextDoesInEveryCell)
{
    const QStringList lines = tableLines(QCoreApplication::applicationDirPath() + u"/architecture.md"_s);
    ASSERT_GT(lines.size(), 2) << "no table of a request's life in architecture.md beside the test program";

    QList<QList<Sign>> signsOfColumn;
    QList<Sign> signsSeen;
    for (const QString& header : cellsOf(lines[0]).mid(1)) {
        const auto column = std::ranges::find(columns, header, &std::pair<QString, QList<Sign>>::first);
        ASSERT_NE(column, columns.end()) << "the column \"" << header.toStdString() << "\" names no sign";
        signsOfColumn << column->second;
        signsSeen << column->second;
    }
    for (const auto& [header, signs] : columns) {
        for (const Sign sign : signs)
            EXPECT_EQ(signsSeen.count(sign), 1) << "the column \"" << header.toStdString() << "\", once";
    }

    QList<Stage> stagesSeen;
    // An order told of its verdict is watched in the stage it ended in: the watched rows stand for each of those once.
    QList<std::pair<Stage, Kind>> watchedSeen;
    std::set<std::pair<Stage, Kind>> watchedByNext;
    for (const QString& line : lines.mid(2)) {
        const QStringList cells = cellsOf(line);
        ASSERT_EQ(cells.size(), signsOfColumn.size() + 1) << line.toStdString();
        const Row row = readRow(cells[0]);
        ASSERT_TRUE(row.error.isEmpty()) << "the row \"" << cells[0].toStdString() << "\": " << row.error.toStdString();
        const QList<Stage>& stages = row.stages;
        for (const Stage stage : stages) {
            if (!row.watched) {
                stagesSeen << stage;
                continue;
            }
            for (const Kind kind : kinds) {
                if (row.kinds.isEmpty() || row.kinds.contains(kind))
                    watchedSeen << std::pair{stage, kind};
            }
        }

        for (qsizetype column = 0; column < signsOfColumn.size(); ++column) {
            const std::string where = cells[0].toStdString() + " x " + cellsOf(lines[0])[column + 1].toStdString();
            Cell cell = readCell(cells[column + 1]);
            if (!cell.error.isEmpty()) {
                ADD_FAILURE() << where << ": " << cell.error.toStdString();
                continue;
            }
            QStringList differences;
            for (const Stage stage : stages) {
                for (const Sign sign : signsOfColumn[column]) {
                    for (const Case& c : casesOf(row, stage, sign)) {
                        const RequestLife life = lifeOf(c, stage);
                        ASSERT_EQ(life.isWatched(), c.watched) << where << ": " << describe(c).toStdString();
                        const Step step = next(life, sign,
                                               {.streaming = c.streaming,
                                                .mayBeFor = c.mayBeFor,
                                                .rejected = c.rejected,
                                                .shown = c.shown,
                                                .lookUpDue = c.lookUpDue});
                        EXPECT_FALSE(c.kind == Kind::Conversion && step.stage == Stage::Accepted) << where;
                        if (step.effects & RememberVerdict)
                            watchedByNext.emplace(step.stage, c.kind);
                        const QString expected = cell.outcomeFor(c);
                        if (const QString done = render(life, step); done != expected) {
                            differences << u"%1: the table says \"%2\", next does \"%3\""_s.arg(describe(c), expected,
                                                                                                done);
                        }
                    }
                }
            }
            for (const Exception& exception : std::as_const(cell.exceptions)) {
                EXPECT_TRUE(exception.met)
                    << where << ": \"" << exception.text.toStdString() << "\" holds for no request here";
            }
            if (!differences.isEmpty()) {
                ADD_FAILURE() << where << ", " << differences.size() << " cases differ:\n  "
                              << differences.mid(0, 4).join(u"\n  "_s).toStdString();
            }
        }
    }
    for (const auto& [name, stage] : stageNames)
        EXPECT_EQ(stagesSeen.count(stage), 1) << "the row of " << name.toStdString() << ", once";
    const auto stageName = [](Stage stage) {
        return std::ranges::find(stageNames, stage, &std::pair<QString, Stage>::second)->first.toStdString();
    };
    for (const auto& [stage, kind] : watchedByNext) {
        EXPECT_EQ(watchedSeen.count(std::pair{stage, kind}), 1)
            << "a watched row of " << stageName(stage) << " for a " << nameOf(kind).toStdString() << ", once";
    }
    for (const auto& [stage, kind] : std::as_const(watchedSeen)) {
        EXPECT_TRUE(watchedByNext.contains(std::pair{stage, kind}))
            << "no verdict of next leaves a " << nameOf(kind).toStdString() << " watched in " << stageName(stage);
    }
}

} // namespace
