#include "support/ui/Lookup.h"

#include "support/Eventually.h"
#include "support/ui/Gestures.h"
#include "ui/components/RowList.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"

using namespace Qt::StringLiterals;

testing::AssertionResult lookUp(QWidget* window, const QString& symbol, const QString& exchange,
                                const QString& instrument)
{
    if (!lookupResults(window))
        return testing::AssertionFailure() << "no lookup is open";
    pick(named(window, u"ddlExch"_s), exchange);
    pick(named(window, u"ddlInstrument"_s), instrument);
    typeInto(named(window, u"txtSymbol"_s), symbol);
    tapButton(window, u"Search"_s);
    if (!showsLookupResults(window))
        return testing::AssertionFailure() << "no results, but: " << popUpText(window).toStdString();
    return testing::AssertionSuccess();
}

bool showsLookupResults(QWidget* window)
{
    return eventually([window] {
        const RowList* list = lookupResults(window);
        return list && list->isVisible() && list->isEnabled();
    });
}

RowList* lookupResults(QWidget* window)
{
    const auto* lookup = window->findChild<SymbolLookupPopup*>();
    return lookup ? lookup->findChild<RowList*>() : nullptr;
}

void tapLookupResult(QWidget* window, int row, const QString& area)
{
    RowList* list = lookupResults(window);
    ASSERT_TRUE(list) << "no lookup is open";
    list->scrollTo(list->model()->index(row, 0));
    tap(list->viewport(), list->areaRect(row, area).center());
}
