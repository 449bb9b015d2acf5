#pragma once

#include "ui/components/Button.h"
#include "ui/components/TextInput.h"
#include "ui/trading/lookup/SymbolLookupGCB.h"

/// The layout of the symbol lookup's panel: the form, its buttons, and the results under them.
class SymbolLookupG : public SymbolLookupGCB {
    Q_OBJECT

public:
    SymbolLookupG(const LookupPurpose& purpose, Callback<> closeCallback);

private:
    QLayout* createForm();
    QLayout* createButtons();
};
